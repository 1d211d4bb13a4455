#include "form/ControllerState.h"

#include "process/TaskWrapper.h"

ControllerState &controllerState()
{
    // Never destroyed: an exit() from inside Qt (the display went away) runs the destructors
    // of static objects while the controller and the event loop are still there, and a
    // wrapper released then would report its pass as ended, end the job as done or start
    // the next pass, among objects that are already gone. The app stops its job before
    // (UnexpectedExit); a program left running gets its parent-death signal.
    static ControllerState *const state = new ControllerState;
    return *state;
}
