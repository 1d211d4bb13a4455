#include "process/StoppedGroupGuard.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// One message on the guard's socket: a group and whether it is stopped now. Small enough
// that each write arrives whole.
struct Message {
    pid_t group;
    int stopped;
};

// More groups than a job ever stops at once (its pass and its two converters).
constexpr int kMaxGroups = 64;

int guardFd = -1;
pid_t guard = 0;

// The guard's whole life, in the forked child: only async-signal-safe calls, since the app's
// other threads (and whatever locks they held) did not come along.
[[noreturn]] void watch(int readFd)
{
    // Out of the app's group and session signals: a terminal's Ctrl+C or Ctrl+Z, or a stop
    // of ours, never reaches it.
    ::setpgid(0, 0);
    struct sigaction ignore {
    };
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (int signal : {SIGINT, SIGHUP, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE})
        ::sigaction(signal, &ignore, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // None of the app's descriptors stays open here: a pipe of a helper held by the guard
    // would keep its reader waiting, and the app's own end of ours would hide its death.
    if (readFd != 3) {
        ::dup2(readFd, 3);
        readFd = 3;
    }
    ::syscall(SYS_close_range, 4U, ~0U, 0U);
    for (int fd = 0; fd < 3; ++fd)
        ::close(fd);

    std::array<pid_t, kMaxGroups> stopped{};
    Message message{};
    for (;;) {
        const ssize_t n = ::read(readFd, &message, sizeof message);
        if (n < 0 && errno == EINTR)
            continue;
        if (n != static_cast<ssize_t>(sizeof message))
            break; // the app has gone
        pid_t *slot = nullptr;
        for (pid_t &entry : stopped) {
            // Its own entry, else the first free one for a group newly stopped.
            if (entry == message.group || (!slot && entry == 0 && message.stopped))
                slot = &entry;
        }
        if (slot)
            *slot = message.stopped ? message.group : 0;
    }
    // The app died: each stopped group ends as its helpers end on the app's death. SIGTERM
    // first, so that it is pending when the group continues and nothing runs on meanwhile.
    for (pid_t group : stopped) {
        if (group > 0) {
            ::kill(-group, SIGTERM);
            ::kill(-group, SIGCONT);
        }
    }
    ::_exit(0);
}

bool startGuard()
{
    if (guard > 0) {
        // A guard that died (killed from outside) is reaped and replaced.
        if (::waitpid(guard, nullptr, WNOHANG) == 0)
            return true;
        ::close(guardFd);
        guardFd = -1;
        guard = 0;
    }
    int ends[2];
    // Closed on exec, so that no helper holds the app's end and hides its death. A socket
    // rather than a pipe: a write to a guard that is gone fails instead of raising SIGPIPE.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    sigset_t all;
    sigfillset(&all);
    sigset_t previous;
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t pid = ::fork();
    if (pid == 0)
        watch(ends[0]);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    ::close(ends[0]);
    if (pid < 0) {
        ::close(ends[1]);
        return false;
    }
    // Set here too, so the guard is in its own group before any group is stopped.
    ::setpgid(pid, pid);
    guard = pid;
    guardFd = ends[1];
    return true;
}

bool send(pid_t group, bool stopped)
{
    const Message message{group, stopped ? 1 : 0};
    ssize_t n;
    do
        n = ::send(guardFd, &message, sizeof message, MSG_NOSIGNAL);
    while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(sizeof message);
}

// The group is about to be stopped: the guard hears it first.
bool stopping(pid_t group)
{
    if (group <= 0 || !startGuard())
        return false;
    // A guard gone meanwhile is a failed write: a new one is started.
    if (send(group, true))
        return true;
    return startGuard() && send(group, true);
}

// The group was continued, or has ended: the guard forgets it.
void continued(pid_t group)
{
    if (group > 0 && guardFd >= 0)
        send(group, false);
}

} // namespace

namespace StoppedGroupGuard
{

bool stopGroup(pid_t group)
{
    if (!stopping(group))
        return false;
    if (::kill(-group, SIGSTOP) != 0) {
        continued(group);
        return false;
    }
    return true;
}

void continueGroup(pid_t group)
{
    if (group <= 0)
        return;
    ::kill(-group, SIGCONT);
    continued(group);
}

pid_t guardPid()
{
    return guard;
}

} // namespace StoppedGroupGuard
