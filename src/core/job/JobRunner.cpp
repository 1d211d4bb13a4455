#include "job/JobRunner.h"

#include "job/EncodeJob.h"

JobRunner::JobRunner(QObject *parent) : QObject(parent) {}

JobRunner::~JobRunner()
{
    stopSilently();
}

bool JobRunner::isBusy() const
{
    return m_job && m_job->isRunning();
}

bool JobRunner::run(std::unique_ptr<EncodeJob> job, int firstPass)
{
    if (!job || isBusy())
        return false;
    // The previous job has ended; it may still be on the stack of its own last signal (a
    // queue starts its next job from the event loop, but a client need not), so it goes
    // from the event loop too.
    if (m_job)
        m_job.release()->deleteLater();
    m_job = std::move(job);
    EncodeJob *started = m_job.get();
    emit jobStarted(started);
    // A receiver may have stopped everything (the app is ending).
    if (m_job.get() == started)
        started->start(firstPass);
    return true;
}

void JobRunner::stopSilently()
{
    if (m_job)
        m_job->stopSilently();
}
