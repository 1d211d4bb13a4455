#pragma once

#include "queue/JobQueue.h"
#include "queue/QueueLock.h"
#include "queue/QueueStore.h"

#include "job/JobEnd.h"

#include <QObject>
#include <QPointer>
#include <QSet>

class EncodeJob;
class TessorController;

// Runs the queue's waiting jobs one at a time, in order, through the form's own panel and
// the app's job runner, follows each job's progress and end from the job itself, and keeps
// the queue's file up to date. Owns the queue, its file and its lock.
class QueueRunner : public QObject
{
    Q_OBJECT
public:
    QueueRunner(TessorController *controller, const QString &directory, QObject *parent = nullptr);

    // Takes the lock and reads the saved queue. Whatever the user must hear (another app
    // holds the queue, the file was damaged) is shown as an alert, once.
    void open();
    // False when another app holds the queue: this one only encodes single jobs.
    bool isAvailable() const { return m_available; }
    QString unavailableReason() const;
    // The title of the alert that says so: "in use" only when another app holds the queue.
    QString unavailableTitle() const;

    JobQueue &queue() { return m_queue; }

    // Whether the last save of the queue failed: changes since are only in memory.
    bool hasUnsavedChanges() const { return !m_saveError.isEmpty(); }
    // Why the last save failed; empty when it did not.
    QString saveError() const { return m_saveError; }
    // Whether the saved file holds the job with this id.
    bool isSaved(const QString &id) const { return m_savedIds.contains(id); }
    // The jobs the saved file does not hold at all.
    int unsavedJobCount() const;
    // Saves now, as after a change; true when the file holds the queue as it is.
    bool saveNow();
    // While held, a failed save is only remembered, and counts as told: whoever holds the
    // alerts (a batch) says it in its own words at its end, not in an alert amid its work.
    void holdSaveAlerts(bool hold);
    const QueueStore &store() const { return m_store; }

    // A run of the queue is under way: a job runs or the next one is about to start.
    bool isRunning() const { return m_running; }
    // Whether Start can begin a run now: the queue is ours, has waiting jobs, and neither a
    // run nor a single encode is on screen.
    bool canStart() const;
    // Starts a run with the first waiting job. Nothing when canStart() is false.
    void start();
    // "Stop after this job": the running job finishes, no further job starts.
    void setStopAfterCurrent(bool stop);
    bool stopAfterCurrent() const { return m_stopAfterCurrent; }
    // The queue's running job, paused or resumed as with the panel's button; false when no
    // queued job runs or it could not be paused.
    bool pauseCurrent();
    void resumeCurrent();
    bool isPaused() const;
    // What is said of a run that ended with `failed` failed jobs ("Queued jobs failed").
    static QString failuresTitle();
    static QString failuresText(int failed);

    // The id of the job running, empty between jobs.
    QString currentId() const { return m_currentId; }

signals:
    // open() is done: isAvailable() says whether this app holds the queue.
    void opened();
    // A run started or ended, "Stop after this job" changed, or the running job was paused or
    // resumed.
    void runStateChanged();
    // A run has ended: `done` and `failed` of its jobs ended so (a failure is said by the
    // job's row and the end's notification; nothing waits for an answer). `complete` when it
    // ended because no job was left waiting, not because the user stopped it.
    void runEnded(int done, int failed, bool complete);

private:
    void save();
    void runNext();
    void endRun(bool complete);
    void followJob(EncodeJob *job);
    void jobEnded(JobEnd end, const QString &errorLine);

    TessorController *m_controller;
    JobQueue m_queue;
    QueueStore m_store;
    QueueLock m_lock;
    bool m_available = false;
    bool m_running = false;
    bool m_stopAfterCurrent = false;
    bool m_stopRequested = false;
    // A save failed and the user was told; cleared by the next good save.
    bool m_saveFailureShown = false;
    bool m_saveAlertsHeld = false;
    QString m_saveError;
    QSet<QString> m_savedIds;
    QString m_currentId;
    int m_failedInRun = 0;
    int m_doneInRun = 0;
    QPointer<EncodeJob> m_job;
};
