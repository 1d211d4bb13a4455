#pragma once

#include <functional>

struct Application;

// The life of the app around its form, for main() and for the test driver that starts the
// app as a user would: what dead apps left in the temporary directory goes, the app's own
// temporary folder is made, the session's signals stop a job and quit, `started` (when
// given) runs, the window shows, then the event loop; `ending` (when given) runs before the
// teardown that stops whatever still runs. Needs a QApplication; returns the event loop's
// result.
int runApplication(const std::function<void(Application &)> &started = {},
                   const std::function<void()> &ending = {});
