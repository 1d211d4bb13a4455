#pragma once

#include "queue/QueueJob.h"

#include <QList>
#include <QObject>

// The jobs in the order they run. Every change that must survive a crash emits `changed`,
// which the store answers by saving; progress within a pass emits only `progressed`, so a
// busy encode does not rewrite the file many times a second.
class JobQueue : public QObject
{
    Q_OBJECT
public:
    explicit JobQueue(QObject *parent = nullptr);

    const QList<QueueJob> &jobs() const { return m_jobs; }
    int indexOf(const QString &id) const; // -1 when no job has this id
    const QueueJob *job(const QString &id) const;
    int waitingCount() const;
    // The first waiting job in order, or nullptr.
    const QueueJob *nextWaiting() const;
    // The running job, or nullptr.
    const QueueJob *running() const;

    // Replaces every job, as read from the saved queue: a job still marked running was cut
    // short and becomes interrupted (its progress is kept, so the user sees where it got).
    void restore(QList<QueueJob> jobs);

    // Appends a waiting job with a new id; returns the id.
    QString add(QueueJob job);
    // Removes a job that is not running. False when it runs or does not exist.
    bool remove(const QString &id);
    // Swaps a job that is not running with its neighbour. False at either end or when either
    // of the two is running.
    bool moveUp(const QString &id);
    bool moveDown(const QString &id);
    // Gives a waiting job new files and settings (`job`'s), keeping its id and its place;
    // it stays waiting. False when the job is not waiting (it started meanwhile) or is gone.
    bool replace(const QString &id, QueueJob job);
    // Puts a failed, cancelled or interrupted job back in line, as if just added. False for
    // any other state.
    bool retry(const QString &id);

    // The runner's steps.
    void markRunning(const QString &id);
    void setProgress(const QString &id, int pass, int passes, double percent);
    void finish(const QString &id, JobState state, const QString &errorLine = {});
    // The estimate of a job (none drops it); a waiting job's row shows it.
    void setEstimate(const QString &id, const std::optional<Estimate> &estimate);

signals:
    void changed();
    // Every job was replaced by restore(): views read the queue again.
    void restored();
    void progressed(const QString &id);

private:
    bool swap(int from, int to);
    QList<QueueJob> m_jobs;
};
