#include "platform/SuspendSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
int suspendPipe[2] = {-1, -1};

void onSuspend(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(suspendPipe[1], &byte, 1);
}

void install()
{
    struct sigaction action {
    };
    action.sa_handler = onSuspend;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTSTP, &action, nullptr);
}
} // namespace

namespace SuspendSignal
{

void handleOnMainThread(std::function<void()> handler)
{
    if (suspendPipe[0] >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, suspendPipe) != 0)
        return;
    auto *notifier =
        new QSocketNotifier(suspendPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [handler = std::move(handler)] {
                         char buffer[16];
                         while (::read(suspendPipe[0], buffer, sizeof buffer) > 0) {
                         }
                         if (handler)
                             handler();
                     });
    install();
}

void stopUntilContinued()
{
    // The default action, so that the shell sees a stop by SIGTSTP and says "Stopped"; the
    // process is stopped before raise() returns, and goes on from here once continued.
    struct sigaction byDefault {
    };
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(SIGTSTP, &byDefault, nullptr);
    ::raise(SIGTSTP);
    if (suspendPipe[0] >= 0)
        install();
}

} // namespace SuspendSignal
