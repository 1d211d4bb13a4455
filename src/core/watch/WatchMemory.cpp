/*
 * Holds the states in a hash and in a file of tab-separated lines: key, state, path. reload()
 * builds the hash anew from the file, where a later line for a key replaces an earlier one, and
 * remember() adds to both.
 */
#include "watch/WatchMemory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

WatchMemory::WatchMemory(const QString &directory)
    : m_path(QDir(directory).filePath(QStringLiteral("watch-files.tsv")))
{
    reload();
}

void WatchMemory::reload()
{
    m_states.clear();
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        // A line cut short by a crash has no line break: it is left out.
        if (!line.endsWith('\n'))
            break;
        const QList<QByteArray> fields = line.chopped(1).split('\t');
        // The path in the third field is not read back; key and state are enough.
        if (fields.size() >= 2)
            m_states.insert(QString::fromUtf8(fields.at(0)), QString::fromUtf8(fields.at(1)));
    }
}

QString WatchMemory::remember(const QString &key, const QString &state, const QString &path)
{
    m_states.insert(key, state);
    QString shown = path;
    // A tab or line break in a file name would otherwise split the record.
    shown.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray line =
        (key + QLatin1Char('\t') + state + QLatin1Char('\t') + shown).toUtf8() + '\n';
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    const int fd = ::open(QFile::encodeName(m_path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    const ssize_t written = ::write(fd, line.constData(), static_cast<size_t>(line.size()));
    // Saved at once, since close() may change errno.
    const int cause = errno;
    ::close(fd);
    // A short write sets no errno, so it is reported as a full disk.
    if (written != line.size())
        return QString::fromLocal8Bit(std::strerror(written < 0 ? cause : ENOSPC));
    return {};
}
