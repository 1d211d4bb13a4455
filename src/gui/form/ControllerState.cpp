#include "form/ControllerState.h"

#include "process/TaskWrapper.h"

ControllerState &controllerState()
{
    static ControllerState state;
    return state;
}
