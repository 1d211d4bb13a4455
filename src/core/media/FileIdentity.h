#pragma once

#include <QString>
#include <optional>

// What tells one file from another at a path, as far as an encode cares: a source cut short,
// replaced or removed while it is read differs in one of these.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNanoseconds = 0;

    bool operator==(const FileIdentity &) const = default;

    // The file at `path` now (a link is followed); none when there is no regular file there
    // (a pipe or a device is never compared).
    static std::optional<FileIdentity> of(const QString &path);
};
