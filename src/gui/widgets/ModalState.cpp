/*
 * Guards may nest: only the one that brings the shared depth back to zero emits ended().
 */
#include "widgets/ModalState.h"

ModalState &ModalState::instance()
{
    static ModalState state;
    return state;
}

ModalState::Guard::Guard()
{
    ++instance().m_depth;
}

ModalState::Guard::~Guard()
{
    if (--instance().m_depth == 0)
        emit instance().ended();
}
