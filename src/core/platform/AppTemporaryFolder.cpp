#include "platform/AppTemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace
{

const char lockName[] = "lock";

const QRegularExpression &folderName()
{
    static const QRegularExpression name(QStringLiteral("^Tessor\\.(\\d{1,9})\\.[A-Za-z0-9]{6}$"));
    return name;
}

bool isRunning(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

// Whether the folder's app has stopped running: nobody holds its lock. An app writes its pid
// into the lock file once it holds the lock, so a free lock with nothing in it may belong to
// an app that is still making its folder: then the pid in the folder's name decides.
bool isAbandoned(const QString &folder, pid_t owner)
{
    const QByteArray lockPath = QFile::encodeName(QDir(folder).filePath(lockName));
    const int lock = ::open(lockPath.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (lock < 0)
        return errno == ENOENT && !isRunning(owner);
    bool abandoned = false;
    if (::flock(lock, LOCK_EX | LOCK_NB) == 0) {
        char byte = 0;
        abandoned = ::read(lock, &byte, 1) == 1 || !isRunning(owner);
    }
    ::close(lock);
    return abandoned;
}

} // namespace

AppTemporaryFolder::~AppTemporaryFolder()
{
    remove();
}

void AppTemporaryFolder::remove()
{
    if (!m_path.isEmpty())
        QDir(std::exchange(m_path, QString())).removeRecursively();
    if (m_lock >= 0)
        ::close(std::exchange(m_lock, -1));
}

bool AppTemporaryFolder::create(QString *error)
{
    if (!m_path.isEmpty())
        return true;
    const QString directory = temporaryDirectory();
    QByteArray name = QFile::encodeName(
        QDir(directory).filePath(QStringLiteral("Tessor.%1.XXXXXX").arg(::getpid())));
    // mkdtemp makes it 0700 whatever the umask.
    if (::mkdtemp(name.data()) == nullptr) {
        if (error)
            *error = qt_error_string(errno);
        return false;
    }
    const QString path = QFile::decodeName(name);
    const int lock = ::open(QFile::encodeName(QDir(path).filePath(lockName)).constData(),
                            O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock < 0 || ::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        if (error)
            *error = qt_error_string(errno);
        if (lock >= 0)
            ::close(lock);
        QDir(path).removeRecursively();
        return false;
    }
    const QByteArray pid = QByteArray::number(::getpid()) + '\n';
    [[maybe_unused]] const ssize_t written = ::write(lock, pid.constData(), pid.size());
    m_lock = lock;
    m_path = path;
    return true;
}

QString AppTemporaryFolder::temporaryDirectory()
{
    QString directory = QDir::tempPath();
    // Qt gives an empty path when TMPDIR names no existing directory; files must then fail
    // to be made there rather than land in the working directory.
    if (directory.isEmpty())
        return QDir::cleanPath(qEnvironmentVariable("TMPDIR", QStringLiteral("/tmp")));
    return directory;
}

void AppTemporaryFolder::removeAbandoned(const QString &directory)
{
    const QDir dir(directory);
    const QStringList entries = dir.entryList({QStringLiteral("Tessor.*")},
                                              QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &entry : entries) {
        const QRegularExpressionMatch match = folderName().match(entry);
        if (!match.hasMatch())
            continue;
        const QString folder = dir.filePath(entry);
        struct stat st {
        };
        // Only real folders of this user: never through a link, never someone else's.
        if (::lstat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        if (isAbandoned(folder, static_cast<pid_t>(match.captured(1).toLong())))
            QDir(folder).removeRecursively();
    }
}
