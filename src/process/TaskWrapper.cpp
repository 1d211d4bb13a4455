/*
 * Construction only stores the controller and the arguments; startProcess and stopProcess do
 * nothing.
 */
#include "process/TaskWrapper.h"

#include "process/TaskWrapperController.h"

// Not built yet.
struct TaskWrapper::Impl {
};

TaskWrapper::TaskWrapper(TaskWrapperController *controller, QStringList arguments)
    : d(std::make_unique<Impl>()), m_controller(controller), m_arguments(std::move(arguments))
{
}

// Impl must be complete here for unique_ptr to delete it.
TaskWrapper::~TaskWrapper() = default;

void TaskWrapper::startProcess() {}

void TaskWrapper::stopProcess() {}
