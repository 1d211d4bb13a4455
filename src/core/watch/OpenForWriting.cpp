/*
 * Walks the numbered directories of /proc, then the fd directory of each process, and matches what
 * the descriptors point at with the wanted files by device and inode. The access mode is read from
 * fdinfo only after a match, so few descriptors need that extra read. What cannot be opened or
 * read on the way is passed over, and the walk goes on.
 */
#include "watch/OpenForWriting.h"

#include <QByteArray>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

bool isNumber(const char *name)
{
    // An empty name would run through the loop below without a mismatch and count as a number.
    if (!*name)
        return false;
    for (; *name; ++name) {
        if (*name < '0' || *name > '9')
            return false;
    }
    return true;
}

// The "flags:" line of a descriptor's fdinfo, in octal; -1 when it cannot be read.
long openFlags(const QByteArray &fdinfo)
{
    const int fd = ::open(fdinfo.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char buffer[512];
    // One byte is held back for the terminator written at buffer[got].
    const ssize_t got = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (got <= 0)
        return -1;
    buffer[got] = '\0';
    const QByteArray text(buffer, got);
    const qsizetype at = text.indexOf("flags:");
    if (at < 0)
        return -1;
    const QByteArray value = text.mid(at + 6).trimmed().split('\n').constFirst();
    bool ok = false;
    // Base 8: a value of "0100001" keeps 1 in its access bits, which is O_WRONLY.
    const long flags = value.toLong(&ok, 8);
    return ok ? flags : -1;
}

} // namespace

namespace OpenForWriting
{

QSet<FileId> among(const QSet<FileId> &files)
{
    QSet<FileId> writing;
    if (files.isEmpty())
        return writing;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return writing;
    while (const dirent *process = ::readdir(proc)) {
        if (!isNumber(process->d_name))
            continue;
        const QByteArray base = QByteArray("/proc/") + process->d_name;
        DIR *fds = ::opendir((base + "/fd").constData());
        if (!fds)
            continue; // gone, or another user's
        while (const dirent *fd = ::readdir(fds)) {
            if (!isNumber(fd->d_name))
                continue;
            struct stat target = {};
            // stat follows the descriptor's link to the open file itself, whatever its
            // name now.
            if (::stat((base + "/fd/" + fd->d_name).constData(), &target) != 0 ||
                !S_ISREG(target.st_mode))
                continue;
            const FileId id{static_cast<quint64>(target.st_dev),
                            static_cast<quint64>(target.st_ino)};
            // One writer is enough, so a file already found is not looked at again.
            if (!files.contains(id) || writing.contains(id))
                continue;
            const long flags = openFlags(base + "/fdinfo/" + fd->d_name);
            // The access mode is a value, not a set of single bits: O_RDONLY is 0 and cannot be
            // tested with a mask alone. O_WRONLY and O_RDWR both count as writing.
            if (flags >= 0 && (flags & O_ACCMODE) != O_RDONLY)
                writing.insert(id);
        }
        ::closedir(fds);
    }
    ::closedir(proc);
    return writing;
}

} // namespace OpenForWriting
