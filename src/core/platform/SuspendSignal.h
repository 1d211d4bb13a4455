#pragma once

#include <functional>

// Ctrl+Z on a terminal (SIGTSTP) stops only the processes of the terminal's foreground
// group; helpers in groups of their own would run on. A front end without a window turns it
// into a call of `handler` on the main thread instead, which stops its helpers and then
// itself with stopUntilContinued(). Installed once per process; a later call changes nothing.
namespace SuspendSignal
{
void handleOnMainThread(std::function<void()> handler);
// Stops this process as SIGTSTP's default would, and returns once it is continued (`fg`,
// `bg`, SIGCONT). Returns at once where a stop is not allowed (an orphaned process group).
void stopUntilContinued();
} // namespace SuspendSignal
