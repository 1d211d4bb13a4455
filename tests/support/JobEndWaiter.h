#pragma once

#include "job/JobEnd.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class EncodeJob;
class JobRunner;

// Waits for a job's end as the job itself tells it (EncodeJob::finished), never from what a
// widget shows: the runner's job in hand when the waiter is made (one that has already ended
// counts at once), else the next one the runner announces.
class JobEndWaiter : public QObject
{
    Q_OBJECT
public:
    explicit JobEndWaiter(JobRunner *runner);

    // The end, once the job has ended within `timeoutMs`; nothing when it has not.
    std::optional<JobEnd> wait(int timeoutMs);
    // The job's line at its end (EncodeJob::finished), empty before.
    const QString &errorLine() const { return m_errorLine; }

    // One wait for the end of the runner's job in hand or its next.
    static std::optional<JobEnd> waitFor(JobRunner *runner, int timeoutMs);

private:
    void follow(EncodeJob *job);

    QPointer<EncodeJob> m_job;
    std::optional<JobEnd> m_end;
    QString m_errorLine;
};
