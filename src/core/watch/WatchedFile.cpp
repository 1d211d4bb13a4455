/*
 * Takes one statx reading of a path and turns it into the identity and times by which a watched
 * file is recognised; what is no regular file gives nothing.
 */
#include "watch/WatchedFile.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

std::optional<WatchedFile> WatchedFile::of(const QString &path)
{
    struct statx info = {};
    const QByteArray name = QFile::encodeName(path);
    if (::statx(AT_FDCWD, name.constData(), AT_STATX_SYNC_AS_STAT, STATX_BASIC_STATS | STATX_BTIME,
                &info) != 0 ||
        !S_ISREG(info.stx_mode))
        return std::nullopt;
    WatchedFile file;
    file.device = makedev(info.stx_dev_major, info.stx_dev_minor);
    file.inode = info.stx_ino;
    file.size = static_cast<qint64>(info.stx_size);
    file.modifiedMs = info.stx_mtime.tv_sec * 1000LL + info.stx_mtime.tv_nsec / 1000000;
    // A file system without birth times leaves this bit out of stx_mask, so the mask decides, not
    // the value in stx_btime.
    const struct statx_timestamp &born =
        (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_mtime;
    file.bornNs = born.tv_sec * 1000000000LL + born.tv_nsec;
    return file;
}

QString WatchedFile::key() const
{
    return QStringLiteral("%1:%2:%3:%4").arg(device).arg(inode).arg(size).arg(bornNs);
}
