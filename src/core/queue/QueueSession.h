#pragma once

#include "queue/JobQueue.h"
#include "queue/QueueLock.h"
#include "queue/QueueStore.h"

#include "job/JobEnd.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class EncodeJob;
class JobRunner;

// What a queue session needs from its front end: where a person must decide or be told, the
// window asks with its dialogs and the command line answers by its own rules.
class QueueSessionClient
{
public:
    virtual ~QueueSessionClient() = default;

    // The job's source has another size or time than when it was added: encode it as it is?
    // A refusal leaves the job cancelled.
    virtual bool confirmChangedSource(const QueueJob &job) = 0;
    // The job's destination was not there when it was added and is now: overwrite it? A
    // refusal leaves the job cancelled.
    virtual bool confirmAppearedDestination(const QueueJob &job) = 0;
    // A save of the queue's file failed (`error` says why); said once until a save succeeds.
    virtual void tellSaveFailed(const QString &filePath, const QString &error) = 0;
    // A waiting job ended without running, with the line its row keeps.
    virtual void jobSkipped(const QueueJob &job, const QString &line)
    {
        Q_UNUSED(job);
        Q_UNUSED(line);
    }
    // The job is marked running and is handed to the runner next.
    virtual void jobStarting(const QueueJob &job) { Q_UNUSED(job); }
};

// One holder of the saved queue: its lock, its file saved after every change, the checks a
// waiting job passes just before it runs, and the run loop, which hands each waiting job in
// turn to the app's runner and follows it to its row's end. The window and `tessor queue` are
// its front ends.
class QueueSession : public QObject
{
    Q_OBJECT
public:
    QueueSession(JobRunner *runner, const QString &directory, QueueSessionClient *client,
                 QObject *parent = nullptr);

    // Opening, in three steps so that a front end can tell each of them as it happens: takes
    // the lock (false when another app holds it; the lock says why), reads the saved file
    // (a damaged one is moved aside), and makes the queue what was read.
    bool acquire();
    QueueStore::Loaded load();
    void restore(const QueueStore::Loaded &loaded);
    // This session holds the queue: it was acquired.
    bool isAvailable() const { return m_available; }
    const QueueLock &lock() const { return m_lock; }
    const QueueStore &store() const { return m_store; }
    JobQueue &queue() { return m_queue; }
    const JobQueue &queue() const { return m_queue; }

    // Whether the last save of the queue failed: changes since are only in memory.
    bool hasUnsavedChanges() const { return !m_saveError.isEmpty(); }
    QString saveError() const { return m_saveError; }
    bool isSaved(const QString &id) const { return m_savedIds.contains(id); }
    // The jobs the saved file does not hold at all.
    int unsavedJobCount() const;
    // Saves now, as after a change; true when the file holds the queue as it is.
    bool saveNow();
    // While held, a failed save is only remembered, and counts as told: whoever holds it
    // says it in its own words at its end.
    void holdSaveAlerts(bool hold) { m_saveAlertsHeld = hold; }

    // A run is under way: a job runs or the next one is about to start.
    bool isRunning() const { return m_running; }
    // The queue is held, has waiting jobs, and neither a run nor another job is under way.
    bool canStart() const;
    // Starts a run with the first waiting job; nothing when canStart() is false.
    void start();
    // "Stop after this job": the running job finishes, no further job starts.
    void setStopAfterCurrent(bool stop);
    bool stopAfterCurrent() const { return m_stopAfterCurrent; }
    // The user cancelled the running job and asked for the rest of the run to stop too.
    void requestStop() { m_stopRequested = true; }
    // Stops the running job without a word; its row comes back interrupted (it can run
    // again) and the run ends. Between jobs, the run ends before the next one.
    void interrupt();
    // SIGTERM, SIGINT and SIGHUP interrupt the run (interruptedBySignal first), for a front
    // end without a window; the window's quit stops its job itself.
    void interruptOnTerminationSignals();

    bool pauseCurrent();
    void resumeCurrent();
    bool isPaused() const;
    // The id of the job running, empty between jobs.
    QString currentId() const { return m_currentId; }

signals:
    // A run started or ended, "Stop after this job" changed, or the running job was paused
    // or resumed.
    void runStateChanged();
    // A termination signal arrived during a run; the run is interrupted next.
    void interruptedBySignal(int signal);
    // A run has ended: `done` and `failed` of its jobs ended so. `complete` when no job was
    // left waiting, not because the run was stopped.
    void runEnded(int done, int failed, bool complete);

private:
    void runNext();
    void runNextLater();
    void skip(const QueueJob &job, JobState state, const QString &line);
    void endRun(bool complete);
    void followJob(EncodeJob *job);
    void jobEnded(JobEnd end, const QString &errorLine);

    JobRunner *m_runner;
    QueueSessionClient *m_client;
    JobQueue m_queue;
    QueueStore m_store;
    QueueLock m_lock;
    bool m_available = false;
    bool m_running = false;
    bool m_stopAfterCurrent = false;
    bool m_stopRequested = false;
    // Set while the session hands a job to the runner: the job announced then is its own.
    bool m_starting = false;
    // While a job is being started, its changes (running, then its first pass) are written
    // as one save once it has started.
    bool m_savesHeld = false;
    bool m_saveDue = false;
    // A failed save was told; cleared by the next good save.
    bool m_saveFailureTold = false;
    bool m_saveAlertsHeld = false;
    QString m_saveError;
    QSet<QString> m_savedIds;
    QString m_currentId;
    int m_failedInRun = 0;
    int m_doneInRun = 0;
    QPointer<EncodeJob> m_job;
};
