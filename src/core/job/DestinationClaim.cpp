#include "job/DestinationClaim.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The destination as every process names it: the folder resolved, the file name as given (the
// file may not exist yet).
QString absoluteDestination(const QString &destination)
{
    const QFileInfo info(destination);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName();
}

// The process id written in a claim by its holder, 0 when it cannot be read.
qint64 holderOf(int fd)
{
    char text[32] = {};
    const ssize_t count = ::pread(fd, text, sizeof text - 1, 0);
    if (count <= 0)
        return 0;
    const QByteArray read(text, static_cast<qsizetype>(count));
    return read.left(read.indexOf('\n')).toLongLong();
}

} // namespace

QString DestinationClaim::folder()
{
    // Every process of the user must find the same folder, whatever TMPDIR each was given.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QString base = !runtime.isEmpty() && QDir::isAbsolutePath(QFile::decodeName(runtime)) &&
                                 QFileInfo(QFile::decodeName(runtime)).isDir()
                             ? QFile::decodeName(runtime)
                             : QStringLiteral("/tmp");
    QString path = QStringLiteral("%1/tessor-%2-claims").arg(base).arg(::getuid());
    const QByteArray encoded = QFile::encodeName(path);
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    // In a shared folder such as /tmp the name may have been taken by someone else first: only
    // a folder of ours that nobody else can write into holds claims.
    struct stat st {
    };
    if (::lstat(encoded.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & 0077) != 0)
        return {};
    return path;
}

bool DestinationClaim::claim(const QString &destination, QString *refusal)
{
    release();
    const QString claims = folder();
    if (claims.isEmpty())
        return true;
    const QString absolute = absoluteDestination(destination);
    const QString path = claims + QLatin1Char('/') +
                         QString::fromLatin1(QCryptographicHash::hash(QFile::encodeName(absolute),
                                                                      QCryptographicHash::Sha256)
                                                 .toHex()
                                                 .left(40)) +
                         QStringLiteral(".claim");
    const QByteArray encoded = QFile::encodeName(path);
    // The holder removes its file as it lets go; a claim taken on a file removed meanwhile is
    // taken again on the new one, so two jobs never hold two files of one name.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int fd = ::open(encoded.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return true;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const qint64 holder = holderOf(fd);
            ::close(fd);
            if (refusal)
                *refusal =
                    holder > 0
                        ? QCoreApplication::translate(
                              "DestinationClaim",
                              "%1 is being written by another Tessor job (process %2). Choose "
                              "another destination, or start this job again once that one "
                              "has ended.")
                              .arg(QDir::toNativeSeparators(destination))
                              .arg(holder)
                        : QCoreApplication::translate(
                              "DestinationClaim",
                              "%1 is being written by another Tessor job. Choose another "
                              "destination, or start this job again once that one has ended.")
                              .arg(QDir::toNativeSeparators(destination));
            return false;
        }
        struct stat held {
        }, named{};
        if (::fstat(fd, &held) != 0 || ::stat(encoded.constData(), &named) != 0 ||
            held.st_ino != named.st_ino || held.st_dev != named.st_dev) {
            ::close(fd);
            continue;
        }
        const QByteArray text = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                                QFile::encodeName(absolute) + '\n';
        if (::ftruncate(fd, 0) == 0) {
            [[maybe_unused]] const ssize_t written =
                ::pwrite(fd, text.constData(), static_cast<size_t>(text.size()), 0);
        }
        m_fd = fd;
        m_path = path;
        return true;
    }
    return true;
}

void DestinationClaim::release()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, so no one takes the claim on a file about to go.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}
