/*
 * Runs the system's mount and umount programs to give a test a real file system of limited size,
 * which a filler file can then exhaust.
 */
#include "SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <unistd.h>

SmallDisk::SmallDisk(const QString &dir, int kib) : m_dir(dir)
{
    if (::geteuid() != 0)
        return;
    QProcess mount;
    mount.start("mount", {"-t", "tmpfs", "-o", QString("size=%1k").arg(kib), "tmpfs", dir});
    // A mount that fails or takes over 20 seconds leaves this false, and the destructor then
    // unmounts nothing.
    m_mounted = mount.waitForFinished(20000) && mount.exitCode() == 0;
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        QProcess::execute("umount", {m_dir});
}

bool SmallDisk::fill(qint64 leaveBytes)
{
    QFile filler(QDir(m_dir).filePath(fillerName()));
    // Append lets a second call extend the filler; Unbuffered makes each write report at once how
    // much fitted.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, '\0');
    while (filler.write(block) == block.size()) {
    }
    // Whatever part of the last block went in stays: the disk is full to its last byte.
    return leaveBytes <= 0 || filler.resize(std::max<qint64>(0, filler.size() - leaveBytes));
}

void SmallDisk::unfill()
{
    QFile::remove(QDir(m_dir).filePath(fillerName()));
}

bool SmallDisk::makeReadOnly()
{
    return m_mounted && QProcess::execute("mount", {"-o", "remount,ro", m_dir}) == 0;
}
