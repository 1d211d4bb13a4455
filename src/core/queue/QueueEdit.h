#pragma once

#include "queue/QueueConflicts.h"
#include "queue/QueueJob.h"

#include <QObject>
#include <QString>
#include <optional>

class JobQueue;

// One waiting job being changed on the form. The job stays in the queue as it is, where it
// can still be moved, removed or run, until the new files and settings are put back: then
// only that job changes, found by its id wherever it is by then, so nothing done to the queue
// meanwhile is lost. A job that leaves the waiting state while it is edited (it started,
// or was removed) is never changed afterwards, even if it waits again later: the user
// edited a job that has run since.
class QueueEdit : public QObject
{
    Q_OBJECT
public:
    explicit QueueEdit(JobQueue &queue, QObject *parent = nullptr);

    // Starts editing the job; false when it is not waiting (or not there). An edit under way
    // is left for this one.
    bool begin(const QString &id);
    bool isActive() const { return !m_id.isEmpty(); }
    QString jobId() const { return m_id; }
    // The job as it was when the edit began.
    const QueueJob &original() const { return m_original; }
    // The job's place in the queue now, from 1; 0 when it is gone.
    int place() const;
    // The job left the waiting state since the edit began: its new settings cannot be put
    // back. `stateNow` says where it went (nothing: it was removed).
    bool isOvertaken() const { return m_overtaken; }
    std::optional<JobState> stateNow() const;

    // The job another pending job would clash with if the edited one wrote `destination`, as
    // Add to Queue sees it (the edited job itself left out).
    std::optional<QueueConflicts::Conflict> conflict(const QString &destination) const;
    // Whether the user agreed, when the job was added, to replace the file at `destination`.
    bool overwriteAgreed(const QString &destination) const;

    enum class Outcome { Updated, Overtaken, NotEditing };
    // Puts the job back with `job`'s files and settings, in its place, still waiting, and ends
    // the edit. An overtaken edit changes nothing and stays open (the form keeps the changes).
    Outcome update(QueueJob job);
    // Ends the edit; the queue is left as it is.
    void cancel();

signals:
    // The job's place or state changed (it was overtaken).
    void changed();
    // The edit ended, by update or cancel.
    void ended();

private:
    void followQueue();

    JobQueue &m_queue;
    QString m_id;
    QueueJob m_original;
    bool m_overtaken = false;
    int m_place = 0;
    std::optional<JobState> m_state;
};
