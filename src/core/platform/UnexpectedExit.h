#pragma once

#include <functional>

// exit() called while the app runs ends it without returning to main(): Qt's X11 connection
// does so when the display goes away (the session ended, the X server died). The event loop,
// the teardown after it and the destructors of what main() holds never run then; only the
// atexit handlers and the destructors of static objects do, and by then some of those
// objects are gone. While a Guard lives, such an exit first calls its `stop`, so the app can
// stop what it runs the way it does for the session's signals. `stop` runs once, on the
// thread that made the guard, and only for an exit() called on that thread: from another
// thread the main thread may be anywhere, and the helpers' parent-death signal stops them
// when the process ends.
namespace UnexpectedExit
{

class Guard
{
public:
    explicit Guard(std::function<void()> stop);
    ~Guard();
    Guard(const Guard &) = delete;
    Guard &operator=(const Guard &) = delete;

private:
    std::function<void()> m_stop;
};

} // namespace UnexpectedExit
