#include "queue/QueueEdit.h"

#include "queue/JobQueue.h"

QueueEdit::QueueEdit(JobQueue &queue, QObject *parent) : QObject(parent), m_queue(queue)
{
    // Every change of state is a `changed` of the queue, so a job that runs and is put back
    // in line between two looks is still seen running.
    connect(&m_queue, &JobQueue::changed, this, &QueueEdit::followQueue);
    connect(&m_queue, &JobQueue::restored, this, &QueueEdit::followQueue);
}

bool QueueEdit::begin(const QString &id)
{
    const QueueJob *job = m_queue.job(id);
    if (!job || job->state != JobState::Waiting)
        return false;
    m_id = id;
    m_original = *job;
    m_overtaken = false;
    m_place = place();
    m_state = JobState::Waiting;
    emit changed();
    return true;
}

int QueueEdit::place() const
{
    return m_id.isEmpty() ? 0 : m_queue.indexOf(m_id) + 1;
}

std::optional<JobState> QueueEdit::stateNow() const
{
    const QueueJob *job = m_queue.job(m_id);
    return job ? std::optional(job->state) : std::nullopt;
}

void QueueEdit::followQueue()
{
    if (!isActive())
        return;
    const QueueJob *job = m_queue.job(m_id);
    const bool overtaken = m_overtaken || !job || job->state != JobState::Waiting;
    const int now = place();
    const std::optional<JobState> state = stateNow();
    if (overtaken == m_overtaken && now == m_place && state == m_state)
        return;
    m_overtaken = overtaken;
    m_place = now;
    m_state = state;
    emit changed();
}

std::optional<QueueConflicts::Conflict> QueueEdit::conflict(const QString &destination) const
{
    // The edited job may keep its own destination: it is left out by counting it as ended,
    // which keeps every other job at the place the alert names.
    QList<QueueJob> others = m_queue.jobs();
    const int own = m_queue.indexOf(m_id);
    if (own >= 0)
        others[own].state = JobState::Done;
    return QueueConflicts::find(others, destination);
}

bool QueueEdit::overwriteAgreed(const QString &destination) const
{
    return m_original.overwriteConfirmed &&
           QueueConflicts::sameFile(destination, m_original.destination);
}

QueueEdit::Outcome QueueEdit::update(QueueJob job)
{
    if (!isActive())
        return Outcome::NotEditing;
    if (m_overtaken || !m_queue.replace(m_id, std::move(job))) {
        m_overtaken = true;
        return Outcome::Overtaken;
    }
    m_id.clear();
    m_place = 0;
    emit ended();
    return Outcome::Updated;
}

void QueueEdit::cancel()
{
    if (!isActive())
        return;
    m_id.clear();
    m_overtaken = false;
    m_place = 0;
    emit ended();
}
