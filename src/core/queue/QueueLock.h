#pragma once

#include <QLockFile>
#include <QString>

// One Tessor at a time owns the queue. The lock is a file beside the queue; one left by an
// app that was killed is recognised as stale (its process is gone) and taken over.
class QueueLock
{
public:
    explicit QueueLock(const QString &directory);

    // True when this app now holds the queue. Otherwise `refusalTitle()` and `refusal()`
    // say why, in words for the user: another app holds it, or the folder cannot be written.
    bool acquire();
    QString refusalTitle() const { return m_refusalTitle; }
    QString refusal() const { return m_refusal; }
    // The process that holds the queue when acquire() found it in use; 0 otherwise.
    qint64 holder() const { return m_holder; }
    // Whether a live process holds the queue of `directory` now, asked without taking the
    // lock: a lock file left by a killed process does not count. A holder on another host
    // (a shared home folder) cannot be asked and counts as live.
    static bool isHeldByLiveProcess(const QString &directory);

private:
    QString m_directory;
    QLockFile m_lock;
    QString m_refusalTitle;
    QString m_refusal;
    qint64 m_holder = 0;
};
