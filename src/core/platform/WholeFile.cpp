#include "platform/WholeFile.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace WholeFile
{

QString write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered on purpose. A buffered QSaveFile keeps small writes in memory and only hands
    // them to the system when commit() closes the file; a failure there (a full disk) is not
    // seen by commit(), which then renames the empty temporary file over the old one and
    // returns true. Written straight through, the failure happens in write(), QSaveFile
    // remembers it, and commit() throws the temporary file away instead.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // A write the disk takes only part of reports no error; the next one, for the rest, gets
    // the system's reason (ENOSPC) and makes QSaveFile refuse to commit.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            QString why = file.errorString();
            file.cancelWriting();
            return why;
        }
        written += n;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

std::optional<QByteArray> readSmall(const QString &path, qint64 limit, QString *error)
{
    const auto refuse = [error](const QString &why) {
        *error = why;
        return std::nullopt;
    };
    // Not blocking: opening a pipe nobody writes to would otherwise wait for ever. The type
    // and size are those of what was opened, not of a name that may change meanwhile.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return refuse(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info {
    };
    if (::fstat(fd, &info) != 0) {
        const int saved = errno;
        ::close(fd);
        return refuse(QString::fromLocal8Bit(std::strerror(saved)));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse(S_ISDIR(info.st_mode)
                          ? QCoreApplication::translate("WholeFile", "it is a folder")
                          : QCoreApplication::translate(
                                "WholeFile", "it is not a regular file (a device or a pipe, say)"));
    }
    const auto tooLarge = [&](qint64 size) {
        const QLocale locale;
        return refuse(QCoreApplication::translate(
                          "WholeFile", "it is %1, and a file of this kind may have %2 at most")
                          .arg(locale.formattedDataSize(size, 1, QLocale::DataSizeSIFormat),
                               locale.formattedDataSize(limit, 1, QLocale::DataSizeSIFormat)));
    };
    if (info.st_size > limit) {
        ::close(fd);
        return tooLarge(info.st_size);
    }
    // One byte more than the limit tells a file that grew since it was measured.
    QByteArray bytes(static_cast<qsizetype>(limit + 1), Qt::Uninitialized);
    qint64 filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got =
            ::read(fd, bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int saved = errno;
            ::close(fd);
            return refuse(QString::fromLocal8Bit(std::strerror(saved)));
        }
        if (got == 0)
            break;
        filled += got;
    }
    ::close(fd);
    if (filled > limit)
        return tooLarge(filled);
    bytes.truncate(static_cast<qsizetype>(filled));
    return bytes;
}

} // namespace WholeFile
