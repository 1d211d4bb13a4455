#include "queue/QueueRunner.h"

#include "queue/QueuePreflight.h"

#include "form/TessorController.h"
#include "job/EncodeJob.h"
#include "job/JobRunner.h"
#include "widgets/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

QueueRunner::QueueRunner(TessorController *controller, const QString &directory, QObject *parent)
    : QObject(parent), m_controller(controller), m_store(directory), m_lock(directory)
{
    connect(&m_queue, &JobQueue::changed, this, &QueueRunner::save);
    connect(controller->jobRunner(), &JobRunner::jobStarted, this, &QueueRunner::followJob);
    connect(controller, &TessorController::queueStopRequested, this,
            [this] { m_stopRequested = true; });
}

void QueueRunner::followJob(EncodeJob *job)
{
    if (m_currentId.isEmpty() || !job->isQueued())
        return; // a job started with Encode
    const QString id = m_currentId;
    // The row follows the job itself: each pass from 0 % as it starts (the encoder has not
    // said anything of it yet), then each progress line.
    connect(job, &EncodeJob::passStarted, this,
            [this, id](int pass, int passes) { m_queue.setProgress(id, pass, passes, 0.0); });
    connect(job, &EncodeJob::progress, this, [this, id](int pass, int passes, double percent) {
        m_queue.setProgress(id, pass, passes, percent);
    });
    connect(job, &EncodeJob::finished, this, &QueueRunner::jobEnded);
    connect(job, &EncodeJob::pausedChanged, this, [this, id] {
        emit runStateChanged();
        emit m_queue.progressed(id);
    });
    m_job = job;
}

bool QueueRunner::pauseCurrent()
{
    return m_job && !m_currentId.isEmpty() && m_job->pause();
}

void QueueRunner::resumeCurrent()
{
    if (m_job)
        m_job->resume();
}

bool QueueRunner::isPaused() const
{
    return m_job && !m_currentId.isEmpty() && m_job->isPaused();
}

void QueueRunner::open()
{
    m_available = m_lock.acquire();
    emit opened();
    if (!m_available) {
        Dialogs::alert(m_lock.refusalTitle(), m_lock.refusal());
        return;
    }
    const QueueStore::Loaded loaded = m_store.load();
    const QString saved = QDir::toNativeSeparators(m_store.filePath());
    if (!loaded.keptAs.isEmpty() && loaded.unreadable) {
        Dialogs::alert(QStringLiteral("The saved queue could not be read"),
                       QStringLiteral("%1: %2. Tessor moved the file, unchanged, to %3 and "
                                      "starts with an empty queue. To get those jobs back, quit "
                                      "Tessor, make that file readable and rename it to %4.")
                           .arg(saved, loaded.problem, QDir::toNativeSeparators(loaded.keptAs),
                                QFileInfo(saved).fileName()));
    } else if (!loaded.keptAs.isEmpty()) {
        Dialogs::alert(QStringLiteral("The saved queue could not be read"),
                       QStringLiteral("Tessor kept the file as %1 and starts with an empty "
                                      "queue. What was wrong: %2.")
                           .arg(QDir::toNativeSeparators(loaded.keptAs), loaded.problem));
    } else if (m_store.leavesFileAlone()) {
        // Told now, once: the saves that fail because of it stay quiet.
        m_saveFailureShown = true;
        Dialogs::alert(QStringLiteral("The saved queue could not be read"),
                       QStringLiteral("%1: %2. Tessor could not move it aside either, so it "
                                      "leaves the file as it is and starts with an empty queue "
                                      "that is not saved: jobs added now are lost when Tessor "
                                      "quits. Make the file readable, or move it away, and start "
                                      "Tessor again.")
                           .arg(saved, loaded.problem));
    }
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

QString QueueRunner::unavailableReason() const
{
    if (m_available)
        return {};
    return m_lock.refusal().isEmpty() ? QStringLiteral("The job queue has not been opened yet.")
                                      : m_lock.refusal();
}

void QueueRunner::save()
{
    saveNow();
}

bool QueueRunner::saveNow()
{
    // Only the app holding the lock ever writes the queue.
    if (!m_available)
        return true;
    QString error;
    if (m_store.save(m_queue.jobs(), &error)) {
        m_saveFailureShown = false;
        m_saveError.clear();
        m_savedIds.clear();
        for (const QueueJob &job : m_queue.jobs())
            m_savedIds.insert(job.id);
        return true;
    }
    m_saveError = error;
    if (m_saveAlertsHeld)
        m_saveFailureShown = true;
    if (m_saveFailureShown)
        return false;
    m_saveFailureShown = true;
    Dialogs::alert(QStringLiteral("The queue could not be saved"),
                   QStringLiteral("%1: %2. The saved file was left as it was. Free some space on "
                                  "that disk or make the folder "
                                  "writable: the next change then saves the whole queue. Until "
                                  "a save succeeds, changes are lost if Tessor stops.")
                       .arg(QDir::toNativeSeparators(m_store.filePath()), error));
    return false;
}

int QueueRunner::unsavedJobCount() const
{
    if (!m_available)
        return 0;
    return static_cast<int>(
        std::count_if(m_queue.jobs().begin(), m_queue.jobs().end(),
                      [this](const QueueJob &job) { return !m_savedIds.contains(job.id); }));
}

void QueueRunner::holdSaveAlerts(bool hold)
{
    m_saveAlertsHeld = hold;
}

QString QueueRunner::unavailableTitle() const
{
    return m_lock.refusalTitle().isEmpty() ? QStringLiteral("The job queue is not available")
                                           : m_lock.refusalTitle();
}

bool QueueRunner::canStart() const
{
    return m_available && !m_running && m_queue.waitingCount() > 0 &&
           !m_controller->jobRunner()->isBusy();
}

void QueueRunner::start()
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

void QueueRunner::setStopAfterCurrent(bool stop)
{
    if (m_stopAfterCurrent == stop)
        return;
    m_stopAfterCurrent = stop;
    emit runStateChanged();
}

void QueueRunner::runNext()
{
    m_currentId.clear();
    if (!m_running)
        return;
    const QueueJob *next = m_queue.nextWaiting();
    const bool stopped = m_stopAfterCurrent || m_stopRequested;
    if (stopped || !next) {
        // A run the user stopped never counts as finished, even with nothing left waiting.
        endRun(!stopped && !next);
        return;
    }
    const QueueJob job = *next;
    const auto skip = [this, &job](JobState state, const QString &why) {
        if (state == JobState::Failed)
            ++m_failedInRun;
        m_queue.finish(job.id, state, why);
        QTimer::singleShot(0, this, &QueueRunner::runNext);
    };
    using QueuePreflight::Finding;
    // A changed source or an appeared destination is the user's call; the rest fail the job.
    const auto accepts = [&job](Finding finding) {
        if (finding == Finding::SourceChanged)
            return Dialogs::question(
                QStringLiteral("Confirm Changed Source"),
                QStringLiteral("%1 changed after this job was added to the queue: it may be "
                               "another video now. Do you want to encode it as it is now?")
                    .arg(QDir::toNativeSeparators(job.source)));
        if (finding == Finding::DestinationAppeared)
            return Dialogs::question(QStringLiteral("Confirm Overwrite"),
                                     QStringLiteral("%1 appeared after this job was added to the "
                                                    "queue. Do you want to overwrite it?")
                                         .arg(QDir::toNativeSeparators(job.destination)));
        return false;
    };
    for (Finding finding = QueuePreflight::check(job); finding != Finding::Ready;
         finding = QueuePreflight::check(job, finding)) {
        if (accepts(finding))
            continue;
        const bool asked =
            finding == Finding::SourceChanged || finding == Finding::DestinationAppeared;
        skip(asked ? JobState::Cancelled : JobState::Failed, QueuePreflight::skipLine(finding));
        return;
    }
    // The queue could change while the question was open.
    if (const QueueJob *still = m_queue.job(job.id); !still || still->state != JobState::Waiting) {
        QTimer::singleShot(0, this, &QueueRunner::runNext);
        return;
    }

    m_currentId = job.id;
    m_queue.markRunning(job.id);
    QString error;
    if (!m_controller->startQueuedJob(job, &error) && m_currentId == job.id) {
        // The job's settings could not be used; nothing was started.
        m_currentId.clear();
        skip(JobState::Failed, error);
    }
}

void QueueRunner::jobEnded(JobEnd end, const QString &errorLine)
{
    if (m_currentId.isEmpty())
        return;
    const QString id = m_currentId;
    m_currentId.clear();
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
    // Out of the finished wrapper's stop before the next job starts its own.
    QTimer::singleShot(0, this, &QueueRunner::runNext);
}

void QueueRunner::endRun(bool complete)
{
    m_running = false;
    m_stopRequested = false;
    m_stopAfterCurrent = false;
    emit runStateChanged();
    // Nobody may be at the keyboard: the failures are told without waiting for an answer, so
    // that what follows the run (a suspend, a power off) still happens.
    if (m_failedInRun > 0)
        Dialogs::requestAttention();
    emit runEnded(m_doneInRun, m_failedInRun, complete);
}

QString QueueRunner::failuresTitle()
{
    return QCoreApplication::translate("QueueRunner", "Queued jobs failed");
}

QString QueueRunner::failuresText(int failed)
{
    return QCoreApplication::translate("QueueRunner",
                                       "%1 of the jobs in this run failed. The queue window shows "
                                       "each one's error; Retry puts a job back in line.")
        .arg(failed);
}
