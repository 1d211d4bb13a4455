#include "platform/UnexpectedExit.h"

#include <cstdlib>
#include <pthread.h>

namespace UnexpectedExit
{

namespace
{
// Plain data only: nothing here may have a destructor of its own that runs during exit().
const std::function<void()> *current = nullptr;
pthread_t owner;
bool registered = false;

// Registered once the app's start-up has made its static objects, so it runs before their
// destructors; those made later are already gone by then.
void onExit()
{
    if (!current || !pthread_equal(pthread_self(), owner))
        return;
    const std::function<void()> *stop = current;
    current = nullptr;
    if (*stop)
        (*stop)();
}
} // namespace

Guard::Guard(std::function<void()> stop) : m_stop(std::move(stop))
{
    owner = pthread_self();
    current = &m_stop;
    if (!registered)
        registered = std::atexit(onExit) == 0;
}

Guard::~Guard()
{
    if (current == &m_stop)
        current = nullptr;
}

} // namespace UnexpectedExit
