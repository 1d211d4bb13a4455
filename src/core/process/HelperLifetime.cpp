#include "process/HelperLifetime.h"

#include <QProcess>

#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace HelperLifetime
{

bool tieToApp(pid_t app)
{
    // The app's handlers of these only wake its event loop; until exec they would wake the
    // app's loop from the child.
    struct sigaction action {
    };
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0)
        return false;
    // The signal is only sent for a death after this point; an app that died before it has
    // left us to another parent.
    return ::getppid() == app;
}

void tieToApp(QProcess &process, int niceIncrement, bool ownGroup)
{
    const pid_t app = ::getpid();
    process.setChildProcessModifier([app, niceIncrement, ownGroup] {
        if (ownGroup)
            ::setpgid(0, 0);
        if (!tieToApp(app))
            ::_exit(127);
        // A priority that cannot be lowered (a limit of the system) leaves the helper at the
        // app's: it still runs, only less politely.
        if (niceIncrement > 0) {
            errno = 0;
            [[maybe_unused]] const int niceness = ::nice(niceIncrement);
        }
    });
}

} // namespace HelperLifetime
