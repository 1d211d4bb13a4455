#include "SmallDisk.h"

#include <QProcess>
#include <unistd.h>

SmallDisk::SmallDisk(const QString &dir, int kib) : m_dir(dir)
{
    if (::geteuid() != 0)
        return;
    QProcess mount;
    mount.start("mount", {"-t", "tmpfs", "-o", QString("size=%1k").arg(kib), "tmpfs", dir});
    m_mounted = mount.waitForFinished(20000) && mount.exitCode() == 0;
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        QProcess::execute("umount", {m_dir});
}
