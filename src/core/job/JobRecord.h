#pragma once

#include "job/JobLog.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class EncodeJob;
class JobRunner;

// What the current (or last) job ran and printed: the exact vector of every program it
// started, in order, and the log of their output. Kept from the start of one job to the
// start of the next.
class JobRecord : public QObject
{
    Q_OBJECT
public:
    explicit JobRecord(JobRunner *runner);

    // The job's commands quoted for a POSIX shell, one per line, each running only if the one
    // before succeeded. Passes that have not started yet are included: they run the vector of
    // the pass before with their own pass number, as the job will. A job that named files of
    // the app's temporary folder (the AAC step's) gives a script that makes its own instead,
    // since the app's go when it quits. A job that named files of
    // the app's temporary folder (the AAC step's) gives a script that makes its own instead,
    // since the app's go when it quits.
    QString shellCommands() const;
    const QList<QStringList> &commands() const { return m_commands; }
    const JobLog &log() const { return m_log; }

signals:
    void changed();

private:
    void follow(EncodeJob *job);

    QPointer<EncodeJob> m_job;
    QList<QStringList> m_commands;
    QStringList m_temporaries;
    JobLog m_log;
};
