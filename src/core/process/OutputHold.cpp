/*
 * Counts live guards in one shared object; only the last to go emits released().
 */
#include "process/OutputHold.h"

OutputHold &OutputHold::instance()
{
    static OutputHold hold;
    return hold;
}

OutputHold::Guard::Guard()
{
    ++instance().m_depth;
}

OutputHold::Guard::~Guard()
{
    if (--instance().m_depth == 0)
        emit instance().released();
}
