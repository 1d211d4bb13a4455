/*
 * Runs a function without root's rights by forking, dropping to another user in the child and
 * passing the result back as an exit status.
 */
#include "OtherUser.h"

#include <QFile>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace OtherUser
{

namespace
{
constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;
} // namespace

int runUnprivileged(const std::function<int()> &body)
{
    if (::geteuid() != 0)
        return body();
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // Groups are dropped before the user: once the uid is not 0, the process may no longer
        // change them.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(kNogroup, kNogroup, kNogroup) != 0 ||
            ::setresuid(kNobody, kNobody, kNobody) != 0)
            ::_exit(125);
        // No destructors or exit handlers of the parent's objects run in the child.
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    // An exit status keeps 8 bits, so after a fork a body returning 256 reads as 0, and 125 reads
    // as -1.
    return WEXITSTATUS(status) == 125 ? -1 : WEXITSTATUS(status);
}

bool giveAway(const QString &path)
{
    if (::geteuid() != 0)
        return true;
    return ::chown(QFile::encodeName(path).constData(), kNobody, kNogroup) == 0;
}

} // namespace OtherUser
