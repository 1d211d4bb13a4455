#pragma once

#include <QString>

// A tmpfs of `kib` KiB mounted on an existing directory for the life of this object, when the
// system lets us (root only); tests that need a disk that fills skip without one.
class SmallDisk
{
public:
    SmallDisk(const QString &dir, int kib);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }

    // Takes every free block with a filler file, then gives `leaveBytes` back (rounded by the
    // file system to whole blocks): the disk is as full as a user's disk that just ran out.
    bool fill(qint64 leaveBytes = 0);
    // Removes the filler: the space is there again.
    void unfill();
    // Mounts the disk again read-only, as a folder on a disk the system made read-only.
    bool makeReadOnly();
    // The filler's name inside the directory, for tests that list what is there.
    static QString fillerName() { return QStringLiteral(".small-disk-filler"); }

private:
    QString m_dir;
    bool m_mounted = false;
};
