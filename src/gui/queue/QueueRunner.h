#pragma once

#include "queue/JobQueue.h"
#include "queue/QueueSession.h"
#include "queue/QueueStore.h"

#include <QObject>

class JobRunner;

// The window's side of the queue's session: it opens the queue with alerts for what went
// wrong, answers the session's questions with dialogs, and says a failed run's end. The run
// loop, the lock, the file and the jobs' rows are the session's (queue/QueueSession in the
// core); the jobs run on the app's job runner, whose clients (the panel among them) follow
// each one.
class QueueRunner : public QObject, private QueueSessionClient
{
    Q_OBJECT
public:
    QueueRunner(JobRunner *runner, const QString &directory, QObject *parent = nullptr);

    // Takes the lock and reads the saved queue. Whatever the user must hear (another app
    // holds the queue, the file was damaged) is shown as an alert, once.
    void open();
    // False when another app holds the queue: this one only encodes single jobs.
    bool isAvailable() const { return m_session.isAvailable(); }
    QString unavailableReason() const;
    // The title of the alert that says so: "in use" only when another app holds the queue.
    QString unavailableTitle() const;

    JobQueue &queue() { return m_session.queue(); }
    QueueSession &session() { return m_session; }

    // Whether the last save of the queue failed: changes since are only in memory.
    bool hasUnsavedChanges() const { return m_session.hasUnsavedChanges(); }
    // Why the last save failed; empty when it did not.
    QString saveError() const { return m_session.saveError(); }
    // Whether the saved file holds the job with this id.
    bool isSaved(const QString &id) const { return m_session.isSaved(id); }
    // The jobs the saved file does not hold at all.
    int unsavedJobCount() const { return m_session.unsavedJobCount(); }
    // Saves now, as after a change; true when the file holds the queue as it is.
    bool saveNow() { return m_session.saveNow(); }
    // While held, a failed save is only remembered, and counts as told: whoever holds the
    // alerts (a batch) says it in its own words at its end, not in an alert amid its work.
    void holdSaveAlerts(bool hold) { m_session.holdSaveAlerts(hold); }
    const QueueStore &store() const { return m_session.store(); }

    // A run of the queue is under way: a job runs or the next one is about to start.
    bool isRunning() const { return m_session.isRunning(); }
    // Whether Start can begin a run now: the queue is ours, has waiting jobs, and neither a
    // run nor a single encode is on screen.
    bool canStart() const { return m_session.canStart(); }
    // Starts a run with the first waiting job. Nothing when canStart() is false.
    void start() { m_session.start(); }
    // "Stop after this job": the running job finishes, no further job starts.
    void setStopAfterCurrent(bool stop) { m_session.setStopAfterCurrent(stop); }
    bool stopAfterCurrent() const { return m_session.stopAfterCurrent(); }
    // The queue's running job, paused or resumed as with the panel's button; false when no
    // queued job runs or it could not be paused.
    bool pauseCurrent() { return m_session.pauseCurrent(); }
    void resumeCurrent() { m_session.resumeCurrent(); }
    bool isPaused() const { return m_session.isPaused(); }
    // What is said of a run that ended with `failed` failed jobs ("Queued jobs failed").
    static QString failuresTitle();
    static QString failuresText(int failed);

    // The id of the job running, empty between jobs.
    QString currentId() const { return m_session.currentId(); }

public slots:
    // The user cancelled the running queued job and chose to stop the queue too.
    void requestStop() { m_session.requestStop(); }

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
    bool confirmChangedSource(const QueueJob &job) override;
    bool confirmAppearedDestination(const QueueJob &job) override;
    void tellSaveFailed(const QString &filePath, const QString &error) override;

    QueueSession m_session;
};
