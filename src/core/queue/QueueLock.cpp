#include "queue/QueueLock.h"

#include <QDir>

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
    if (m_lock.tryLock(0)) {
        m_refusal.clear();
        return true;
    }
    if (m_lock.error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString application;
        m_lock.getLockInfo(&pid, &host, &application);
        m_refusal = QStringLiteral("Another Tessor window (process %1) is using the job queue. "
                                   "This window can still encode one file at a time; add jobs "
                                   "to the queue in the other window.")
                        .arg(pid);
    } else {
        m_refusal = QStringLiteral("The job queue's lock file in %1 could not be created. "
                                   "Check that the folder can be written to.")
                        .arg(QDir::toNativeSeparators(m_directory));
    }
    return false;
}
