#pragma once

#include <functional>

// SIGTERM, SIGINT and SIGHUP are the session asking the app to end. They are turned into a
// call of `handler` on the main thread, from whatever event loop runs, a modal one included.
// Without a handler they end the event loop, and the app's own teardown stops what runs.
namespace TerminationSignals
{
void quitApplicationOnSignal(std::function<void()> handler = {});
// The last of those signals that arrived, 0 before any: a front end without a window ends
// with the status a shell expects of it (128 + the signal).
int lastSignal();
} // namespace TerminationSignals
