#pragma once

#include <sys/types.h>

class QProcess;

// Every helper program the app starts dies with it: its parent-death signal is SIGTERM, so
// the bundled tools stop their own children and remove their temporary files when the app is
// killed outright, and never finish a result for an app that is gone.
namespace HelperLifetime
{

// To be called in a freshly forked child before exec, with the app's pid taken before the
// fork; async-signal-safe. Sets the parent-death signal and gives the session's signals their
// default action. Returns false when the app died before the signal was set: the child must
// then leave at once.
bool tieToApp(pid_t app);

// The same set-up for a helper run through QProcess. A positive `niceIncrement` lowers the
// helper's CPU priority by that much below the app's (nice), so that work beside an encode
// never takes CPU from the encoder. With `ownGroup` the helper leads a process group of its
// own, so that it can be paused and continued with whatever it starts, as a pass is.
void tieToApp(QProcess &process, int niceIncrement = 0, bool ownGroup = false);

} // namespace HelperLifetime
