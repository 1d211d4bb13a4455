#include "queue/QueueLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <QCoreApplication>
#include <cerrno>
#include <csignal>

namespace
{
// `tessor queue ...` holds the lock too, and has no window to add jobs in: the first argument
// after the program tells it from the window, which main() never starts with "queue".
bool isQueueCommand(qint64 pid)
{
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!cmdline.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> arguments = cmdline.readAll().split('\0');
    return arguments.size() > 1 && arguments.at(1) == "queue";
}
} // namespace

QueueLock::QueueLock(const QString &directory)
    : m_directory(directory), m_lock(QDir(directory).filePath(QStringLiteral("queue.lock")))
{
    // A live holder is never stale however long it runs: only a dead process frees the lock.
    m_lock.setStaleLockTime(0);
}

bool QueueLock::acquire()
{
    if (m_lock.isLocked())
        return true;
    QDir().mkpath(m_directory);
    m_holder = 0;
    if (m_lock.tryLock(0)) {
        m_refusalTitle.clear();
        m_refusal.clear();
        return true;
    }
    if (m_lock.error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString application;
        m_lock.getLockInfo(&pid, &host, &application);
        m_holder = pid;
        m_refusalTitle = QCoreApplication::translate("QueueLock", "The job queue is in use");
        m_refusal =
            isQueueCommand(pid)
                ? QCoreApplication::translate(
                      "QueueLock", "A tessor queue command (process %1) is using the job queue. "
                                   "This window can still encode one file at a time; add jobs "
                                   "to the queue when the command has ended.")
                      .arg(pid)
                : QCoreApplication::translate(
                      "QueueLock", "Another Tessor window (process %1) is using the job queue. "
                                   "This window can still encode one file at a time; add jobs "
                                   "to the queue in the other window.")
                      .arg(pid);
        return false;
    }
    // Nobody else has the queue: its folder is read-only, missing or not ours.
    const QString folder = QDir::toNativeSeparators(m_directory);
    const QFileInfo info(m_directory);
    QString what;
    if (!info.exists())
        what = QCoreApplication::translate(
                   "QueueLock", "The folder %1, where Tessor keeps the job queue, does not exist "
                                "and could not be created.")
                   .arg(folder);
    else if (!info.isDir())
        what = QCoreApplication::translate(
                   "QueueLock", "%1, where Tessor keeps the job queue, is a file, not a folder.")
                   .arg(folder);
    else
        what = QCoreApplication::translate(
                   "QueueLock", "The folder %1, where Tessor keeps the job queue, cannot be "
                                "written to.")
                   .arg(folder);
    m_refusalTitle = QCoreApplication::translate("QueueLock", "The job queue cannot be saved");
    m_refusal = what + QCoreApplication::translate(
                           "QueueLock", " This window can still encode one file at a time. To use "
                                        "the queue, make the folder writable and start Tessor "
                                        "again.");
    return false;
}

bool QueueLock::isHeldByLiveProcess(const QString &directory)
{
    const QLockFile lock(QDir(directory).filePath(QStringLiteral("queue.lock")));
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0)
        return false;
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return true;
    // EPERM: the process is there, only not ours to signal.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}
