#include "process/HelperTemporaries.h"

#include "process/TaskWrapper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace HelperTemporaries
{

QString folderOf(const QStringList &arguments)
{
    const qsizetype at = arguments.lastIndexOf(QStringLiteral("-o"));
    if (at < 1 || at + 1 >= arguments.size() || arguments.at(at + 1).isEmpty())
        return {};
    return QFileInfo(arguments.at(at + 1)).absolutePath();
}

QStringList removeLeftBy(const QString &folder, qint64 pid)
{
    if (folder.isEmpty() || pid <= 0)
        return {};
    // A process that runs as this pid now is a later one that may own such files itself;
    // when in doubt nothing is removed.
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
        return {};
    // mkstemps draws the six characters from letters and digits; the suffix is the
    // destination's extension, or none for the check of the folder.
    const QRegularExpression ours(
        QStringLiteral("^\\.tessor-%1-[A-Za-z0-9]{6}(\\.[^/]*)?$").arg(pid));
    const QDir dir(folder);
    QStringList removed;
    const QStringList names =
        dir.entryList({QStringLiteral(".tessor-%1-*").arg(pid)},
                      QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (!ours.match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        // Never through a link, never a file of another user.
        struct stat st {
        };
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        if (::unlink(path.constData()) == 0)
            removed << name;
    }
    return removed;
}

QStringList removeAfterSignal(const QStringList &arguments, const ProcessOutcome &outcome)
{
    if (outcome.signal == 0)
        return {};
    return removeLeftBy(folderOf(arguments), outcome.pid);
}

} // namespace HelperTemporaries
