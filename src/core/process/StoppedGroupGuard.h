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

// Stops the process group `group` with SIGSTOP, told to the guard first (started the first
// time). False, and nothing stopped, when no guard could be started or the stop failed.
bool stopGroup(pid_t group);
// Continues the group with SIGCONT and has the guard forget it; harmless for a group that has
// ended meanwhile.
void continueGroup(pid_t group);
// The guard's process id, 0 while none runs (for tests).
pid_t guardPid();

} // namespace StoppedGroupGuard
