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

private:
    QString m_dir;
    bool m_mounted = false;
};
