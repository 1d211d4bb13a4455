#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

class TaskWrapperController;

// Runs one program with its standard output and error merged into one pipe and hands the
// output to its controller chunk by chunk, on the main thread. See TaskWrapperController.
class TaskWrapper : public QObject, public std::enable_shared_from_this<TaskWrapper>
{
    Q_OBJECT
public:
    // arguments[0] is the program, the rest its arguments, passed as they are.
    TaskWrapper(TaskWrapperController *controller, QStringList arguments);
    ~TaskWrapper() override;

    void startProcess();
    void stopProcess();

    const QStringList &arguments() const { return m_arguments; }

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    TaskWrapperController *m_controller;
    QStringList m_arguments;
};
