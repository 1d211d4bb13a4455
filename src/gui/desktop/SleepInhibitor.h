#pragma once

#include <QDBusUnixFileDescriptor>
#include <QObject>

class EncodeJob;
class JobRunner;

// Keeps the session from suspending while a job runs (its passes and the audio pre-encode), not
// while it is paused:
// logind's Inhibit("sleep") on the system bus hands out a file descriptor that holds the lock until
// it is closed, so the lock goes when the job ends, and with the process if it crashes. The reason
// names the job's own destination. Without a system bus or logind nothing happens.
class SleepInhibitor : public QObject
{
    Q_OBJECT
public:
    explicit SleepInhibitor(JobRunner *runner);

    bool isHeld() const { return m_lock.isValid(); }

private:
    void acquire(const QString &destination);
    void release();

    QDBusUnixFileDescriptor m_lock;
    bool m_wanted = false;
    bool m_asking = false;
};
