#include "queue/QueueSession.h"

#include "job/EncodeJob.h"
#include "job/JobRunner.h"
#include "platform/TerminationSignals.h"
#include "queue/QueuePreflight.h"

#include <QTimer>
#include <algorithm>

namespace
{
// The session a termination signal interrupts; the handler is installed once per process.
QPointer<QueueSession> interruptedOnSignal;
} // namespace

QueueSession::QueueSession(JobRunner *runner, const QString &directory, QueueSessionClient *client,
                           QObject *parent)
    : QObject(parent), m_runner(runner), m_client(client), m_store(directory), m_lock(directory)
{
    connect(&m_queue, &JobQueue::changed, this, [this] {
        if (m_savesHeld)
            m_saveDue = true;
        else
            saveNow();
    });
    connect(runner, &JobRunner::jobStarted, this, &QueueSession::followJob);
}

bool QueueSession::acquire()
{
    m_available = m_lock.acquire();
    return m_available;
}

QueueStore::Loaded QueueSession::load()
{
    QueueStore::Loaded loaded = m_store.load();
    // Whoever opened the queue tells of a file left alone once: the saves that fail because
    // of it stay quiet.
    if (m_store.leavesFileAlone())
        m_saveFailureTold = true;
    return loaded;
}

void QueueSession::restore(const QueueStore::Loaded &loaded)
{
    QList<QueueJob> jobs = loaded.jobs;
    failWaitingWithUnusableSettings(jobs);
    // What was read is what the file holds (a file left alone holds nothing of ours).
    m_savedIds.clear();
    if (!m_store.leavesFileAlone()) {
        for (const QueueJob &job : loaded.jobs)
            m_savedIds.insert(job.id);
    }
    m_queue.restore(std::move(jobs));
}

bool QueueSession::saveNow()
{
    // Only the holder of the lock ever writes the queue.
    if (!m_available)
        return true;
    QString error;
    if (m_store.save(m_queue.jobs(), &error)) {
        m_saveFailureTold = false;
        m_saveError.clear();
        m_savedIds.clear();
        for (const QueueJob &job : m_queue.jobs())
            m_savedIds.insert(job.id);
        return true;
    }
    m_saveError = error;
    if (m_saveAlertsHeld)
        m_saveFailureTold = true;
    if (m_saveFailureTold)
        return false;
    m_saveFailureTold = true;
    m_client->tellSaveFailed(m_store.filePath(), error);
    return false;
}

int QueueSession::unsavedJobCount() const
{
    if (!m_available)
        return 0;
    return static_cast<int>(
        std::count_if(m_queue.jobs().begin(), m_queue.jobs().end(),
                      [this](const QueueJob &job) { return !m_savedIds.contains(job.id); }));
}

bool QueueSession::canStart() const
{
    return m_available && !m_running && m_queue.waitingCount() > 0 && !m_runner->isBusy();
}

void QueueSession::start()
{
    if (!canStart())
        return;
    m_running = true;
    m_stopRequested = false;
    m_failedInRun = 0;
    m_doneInRun = 0;
    emit runStateChanged();
    runNext();
}

void QueueSession::setStopAfterCurrent(bool stop)
{
    if (m_stopAfterCurrent == stop)
        return;
    m_stopAfterCurrent = stop;
    emit runStateChanged();
}

void QueueSession::runNextLater()
{
    // Out of the finished wrapper's stop, or the question's loop, before the next job starts.
    QTimer::singleShot(0, this, &QueueSession::runNext);
}

void QueueSession::skip(const QueueJob &job, JobState state, const QString &line)
{
    if (state == JobState::Failed)
        ++m_failedInRun;
    m_queue.finish(job.id, state, line);
    m_client->jobSkipped(job, line);
    runNextLater();
}

void QueueSession::runNext()
{
    m_currentId.clear();
    if (!m_running)
        return;
    const QueueJob *next = m_queue.nextWaiting();
    const bool stopped = m_stopAfterCurrent || m_stopRequested;
    if (stopped || !next) {
        // A run that was stopped never counts as finished, even with nothing left waiting.
        endRun(!stopped && !next);
        return;
    }
    const QueueJob job = *next;
    using QueuePreflight::Finding;
    // A changed source or an appeared destination is the user's call; the rest fail the job.
    const auto accepts = [this, &job](Finding finding) {
        if (finding == Finding::SourceChanged)
            return m_client->confirmChangedSource(job);
        if (finding == Finding::DestinationAppeared)
            return m_client->confirmAppearedDestination(job);
        return false;
    };
    for (Finding finding = QueuePreflight::check(job); finding != Finding::Ready;
         finding = QueuePreflight::check(job, finding)) {
        if (accepts(finding))
            continue;
        const bool asked =
            finding == Finding::SourceChanged || finding == Finding::DestinationAppeared;
        skip(job, asked ? JobState::Cancelled : JobState::Failed,
             QueuePreflight::skipLine(finding));
        return;
    }
    // The queue, or the run, could change while a question was open.
    if (const QueueJob *still = m_queue.job(job.id);
        !still || still->state != JobState::Waiting || !m_running) {
        runNextLater();
        return;
    }

    m_currentId = job.id;
    // One write for "running" and the first pass's start, which follows at once: the file is
    // what it would be after the two, and a queue of short jobs is not slowed by the other.
    m_savesHeld = true;
    m_queue.markRunning(job.id);
    m_client->jobStarting(job);
    QString error;
    m_starting = true;
    const EncodeJob *started = m_runner->startQueued(job, &error);
    m_starting = false;
    m_savesHeld = false;
    if (std::exchange(m_saveDue, false))
        saveNow();
    if (!started && m_currentId == job.id) {
        // The job's settings could not be used; nothing was started.
        m_currentId.clear();
        skip(job, JobState::Failed, error);
    }
}

void QueueSession::followJob(EncodeJob *job)
{
    if (!m_starting || m_currentId.isEmpty())
        return; // not a job of this session's
    const QString id = m_currentId;
    // The row follows the job itself: each pass from 0 % as it starts (the encoder has not
    // said anything of it yet), then each progress line.
    connect(job, &EncodeJob::passStarted, this,
            [this, id](int pass, int passes) { m_queue.setProgress(id, pass, passes, 0.0); });
    connect(job, &EncodeJob::progress, this, [this, id](int pass, int passes, double percent) {
        m_queue.setProgress(id, pass, passes, percent);
    });
    // A target's own estimate, kept for the row's size against the file's.
    connect(job, &EncodeJob::estimated, this,
            [this, id](const Estimate &estimate) { m_queue.setEstimate(id, estimate); });
    connect(job, &EncodeJob::finished, this, &QueueSession::jobEnded);
    connect(job, &EncodeJob::pausedChanged, this, [this, id] {
        emit runStateChanged();
        emit m_queue.progressed(id);
    });
    m_job = job;
}

void QueueSession::jobEnded(JobEnd end, const QString &errorLine)
{
    if (m_currentId.isEmpty())
        return;
    const QString id = std::exchange(m_currentId, QString());
    JobState state = JobState::Done;
    if (end == JobEnd::Cancelled)
        state = JobState::Cancelled;
    else if (end == JobEnd::Failed)
        state = JobState::Failed;
    if (state == JobState::Failed)
        ++m_failedInRun;
    if (state == JobState::Done)
        ++m_doneInRun;
    // A failed job keeps its error line, a done one what it has to say about the source
    // ("Done, but the source ended early: ...").
    m_queue.finish(id, state, state == JobState::Cancelled ? QString() : errorLine);
    runNextLater();
}

void QueueSession::interrupt()
{
    if (!m_running)
        return;
    m_stopRequested = true;
    if (m_currentId.isEmpty())
        return; // the run ends before its next job
    const QString id = std::exchange(m_currentId, QString());
    if (m_job)
        m_job->stopSilently();
    m_queue.finish(id, JobState::Interrupted);
    endRun(false);
}

void QueueSession::interruptOnTerminationSignals()
{
    interruptedOnSignal = this;
    TerminationSignals::quitApplicationOnSignal([] {
        if (!interruptedOnSignal || !interruptedOnSignal->isRunning())
            return;
        emit interruptedOnSignal->interruptedBySignal(TerminationSignals::lastSignal());
        if (interruptedOnSignal)
            interruptedOnSignal->interrupt();
    });
}

void QueueSession::endRun(bool complete)
{
    m_running = false;
    m_stopRequested = false;
    m_stopAfterCurrent = false;
    emit runStateChanged();
    emit runEnded(m_doneInRun, m_failedInRun, complete);
}

bool QueueSession::pauseCurrent()
{
    return m_job && !m_currentId.isEmpty() && m_job->pause();
}

void QueueSession::resumeCurrent()
{
    if (m_job)
        m_job->resume();
}

bool QueueSession::isPaused() const
{
    return m_job && !m_currentId.isEmpty() && m_job->isPaused();
}
