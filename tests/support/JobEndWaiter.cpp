/*
 * Records how one job of a runner ends, whether it has ended already, is running or has yet to
 * start. The constructor picks the case, and wait() then runs the event loop until the end is
 * known.
 */
#include "JobEndWaiter.h"

#include "job/EncodeJob.h"
#include "job/JobRunner.h"

#include <QTest>

namespace
{

// No value means that the phase is not an end.
std::optional<JobEnd> endOf(JobPhase phase)
{
    switch (phase) {
    case JobPhase::Done:
        return JobEnd::Done;
    case JobPhase::Failed:
        return JobEnd::Failed;
    case JobPhase::Cancelled:
        return JobEnd::Cancelled;
    default:
        return std::nullopt;
    }
}

} // namespace

JobEndWaiter::JobEndWaiter(JobRunner *runner)
{
    if (EncodeJob *job = runner->job()) {
        m_end = endOf(job->phase());
        if (m_end) {
            m_errorLine = job->errorLine();
            return;
        }
        if (job->isRunning()) {
            follow(job);
            return;
        }
    }
    // No job is running or ended, so the next one to start is followed.
    connect(runner, &JobRunner::jobStarted, this, &JobEndWaiter::follow);
}

void JobEndWaiter::follow(EncodeJob *job)
{
    // The first job followed is kept; later ones are ignored.
    if (m_job)
        return;
    m_job = job;
    connect(job, &EncodeJob::finished, this, [this](JobEnd end, const QString &errorLine) {
        m_end = end;
        m_errorLine = errorLine;
    });
}

std::optional<JobEnd> JobEndWaiter::wait(int timeoutMs)
{
    // Events are processed while waiting, so that the job's signals can arrive; a timeout gives no
    // value.
    if (!QTest::qWaitFor([this] { return m_end.has_value(); }, timeoutMs))
        return std::nullopt;
    return m_end;
}

std::optional<JobEnd> JobEndWaiter::waitFor(JobRunner *runner, int timeoutMs)
{
    JobEndWaiter waiter(runner);
    return waiter.wait(timeoutMs);
}
