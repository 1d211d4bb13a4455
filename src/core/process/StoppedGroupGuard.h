#pragma once

#include <sys/types.h>

// A paused helper must never outlive the app. Its parent-death signal (HelperLifetime) is
// SIGTERM, which a stopped process leaves pending until it is continued: a group the app
// stopped with SIGSTOP would stay behind, stopped, if the app were killed outright. The guard
// is a small process forked from the app, in a process group of its own so that no stop of
// ours reaches it, that is told which groups are stopped; when the app dies (its end of a
// socket closes), it continues each of them and sends it SIGTERM, so the helpers end as they
// do on any other death of the app, removing their temporary files.
namespace StoppedGroupGuard
{

// The group `group` is about to be stopped: the guard is started the first time. False when
// no guard could be started (the pause should then not be made).
bool stopping(pid_t group);
// The group was continued, or has ended: the guard forgets it.
void continued(pid_t group);
// The guard's process id, 0 while none runs (for tests).
pid_t guardPid();

} // namespace StoppedGroupGuard
