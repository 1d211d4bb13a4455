#pragma once

#include <QString>
#include <functional>

// Permission bits do not stop root, and the tests run as root. To see what a user sees when a
// file or folder is closed to them, a test runs that step as the unprivileged user "nobody"
// in a child process of its own; the files it needs are given to that user first.
namespace OtherUser
{

// Runs `body` in a forked child with nobody's user and group (no supplementary groups) and
// returns what it returned, or -1 when the child could not drop its rights or died. Without
// root the test's own user is already unprivileged: `body` then runs here, in this process.
int runUnprivileged(const std::function<int()> &body);

// Gives `path` to the user the body runs as (a no-op without root).
bool giveAway(const QString &path);

} // namespace OtherUser
