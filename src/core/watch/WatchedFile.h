#pragma once

#include <QString>
#include <optional>

// A file as the watch remembers it: the same file whatever its name, so a rename is no new
// video, and another file when its content may differ. Its device and inode name it, its
// size and its birth time (the modification time where the file system keeps no birth time)
// tell a new file that reuses a freed inode from the old one. A `touch` changes neither.
struct WatchedFile {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedMs = 0; // what the settle time watches
    qint64 bornNs = 0;     // birth time, else modification time, in nanoseconds

    // Nothing when the path names no regular file (gone, a folder, unreadable).
    static std::optional<WatchedFile> of(const QString &path);
    // "device:inode:size:time", the key of the watch's memory.
    QString key() const;
};
