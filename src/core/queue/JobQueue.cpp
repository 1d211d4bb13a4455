/*
 * Keeps the jobs in one list whose order is the running order, and finds them by id, since rows
 * shift as jobs move or go. The methods that change one job look it up, leave the queue alone if
 * the id or the state does not fit, and otherwise edit the list before they signal, so a listener
 * sees the new state. A run passes through nextWaiting, markRunning, setProgress and finish, in
 * that order; keeping to one running job is up to the caller.
 */
#include "queue/JobQueue.h"

#include <QUuid>

JobQueue::JobQueue(QObject *parent) : QObject(parent) {}

int JobQueue::indexOf(const QString &id) const
{
    for (int i = 0; i < m_jobs.size(); ++i) {
        if (m_jobs.at(i).id == id)
            return i;
    }
    return -1;
}

// The pointer leads into the list itself: use it at once and do not keep it across a call that
// adds, removes, moves or restores jobs.
const QueueJob *JobQueue::job(const QString &id) const
{
    const int i = indexOf(id);
    return i < 0 ? nullptr : &m_jobs.at(i);
}

int JobQueue::waitingCount() const
{
    return static_cast<int>(std::count_if(m_jobs.cbegin(), m_jobs.cend(), [](const QueueJob &j) {
        return j.state == JobState::Waiting;
    }));
}

const QueueJob *JobQueue::nextWaiting() const
{
    for (const QueueJob &job : m_jobs) {
        if (job.state == JobState::Waiting)
            return &job;
    }
    return nullptr;
}

const QueueJob *JobQueue::running() const
{
    for (const QueueJob &job : m_jobs) {
        if (job.state == JobState::Running)
            return &job;
    }
    return nullptr;
}

// `restored` goes out first, so views have the new list before `changed` asks for a save. With no
// interrupted job the list is as it was read, and no save is asked for.
void JobQueue::restore(QList<QueueJob> jobs)
{
    bool interrupted = false;
    for (QueueJob &job : jobs) {
        if (job.state == JobState::Running) {
            job.state = JobState::Interrupted;
            interrupted = true;
        }
    }
    m_jobs = std::move(jobs);
    emit restored();
    // The file still says "running": write the truth at once, before anything else happens.
    if (interrupted)
        emit changed();
}

QString JobQueue::add(QueueJob job)
{
    // The id and the run fields of the job passed in are overwritten, so a copy of a finished job
    // can be added as a fresh one.
    job.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    job.state = JobState::Waiting;
    job.pass = 0;
    job.passes = 0;
    job.percent = 0.0;
    job.errorLine.clear();
    m_jobs.append(std::move(job));
    emit changed();
    return m_jobs.constLast().id;
}

bool JobQueue::remove(const QString &id)
{
    const int i = indexOf(id);
    if (i < 0 || m_jobs.at(i).state == JobState::Running)
        return false;
    m_jobs.removeAt(i);
    emit changed();
    return true;
}

bool JobQueue::swap(int from, int to)
{
    // `from` has no upper check because both callers take it from indexOf; `to` is a neighbour and
    // can fall off either end.
    if (from < 0 || to < 0 || to >= m_jobs.size() || m_jobs.at(from).state == JobState::Running ||
        m_jobs.at(to).state == JobState::Running)
        return false;
    m_jobs.swapItemsAt(from, to);
    emit changed();
    return true;
}

bool JobQueue::moveUp(const QString &id)
{
    // The first job gives swap(0, -1) and an unknown id swap(-1, -2); swap refuses both.
    const int i = indexOf(id);
    return swap(i, i - 1);
}

bool JobQueue::moveDown(const QString &id)
{
    const int i = indexOf(id);
    return i >= 0 && swap(i, i + 1);
}

bool JobQueue::replace(const QString &id, QueueJob job)
{
    const int i = indexOf(id);
    if (i < 0 || m_jobs.at(i).state != JobState::Waiting)
        return false;
    // The new job may carry another id or state; the old id is put back so that whoever holds it
    // still finds the job.
    job.id = id;
    job.state = JobState::Waiting;
    job.pass = 0;
    job.passes = 0;
    job.percent = 0.0;
    job.errorLine.clear();
    m_jobs[i] = std::move(job);
    emit changed();
    return true;
}

bool JobQueue::retry(const QString &id)
{
    const int i = indexOf(id);
    if (i < 0 || !m_jobs.at(i).canRetry())
        return false;
    // Edited in place: the job keeps its id, row, files and settings, and only the traces of the
    // last run are cleared.
    QueueJob &job = m_jobs[i];
    job.state = JobState::Waiting;
    job.pass = 0;
    job.passes = 0;
    job.percent = 0.0;
    job.errorLine.clear();
    emit changed();
    return true;
}

void JobQueue::markRunning(const QString &id)
{
    const int i = indexOf(id);
    if (i < 0)
        return;
    QueueJob &job = m_jobs[i];
    job.state = JobState::Running;
    job.pass = 0;
    job.percent = 0.0;
    job.errorLine.clear();
    emit changed();
}

void JobQueue::setProgress(const QString &id, int pass, int passes, double percent)
{
    const int i = indexOf(id);
    if (i < 0)
        return;
    QueueJob &job = m_jobs[i];
    // After markRunning has set pass to 0, a call with pass 1 of 2 emits `changed`; the next one
    // with the same 1 of 2 and a higher percent emits only `progressed`.
    const bool newPass = job.pass != pass || job.passes != passes;
    job.pass = pass;
    job.passes = passes;
    job.percent = percent;
    // A pass boundary is worth saving; the percent alone is not.
    if (newPass)
        emit changed();
    else
        emit progressed(id);
}

void JobQueue::finish(const QString &id, JobState state, const QString &errorLine)
{
    const int i = indexOf(id);
    if (i < 0)
        return;
    QueueJob &job = m_jobs[i];
    job.state = state;
    job.errorLine = errorLine;
    // Any other end keeps the last percent, which shows how far the job got.
    if (state == JobState::Done)
        job.percent = 100.0;
    emit changed();
}

void JobQueue::setEstimate(const QString &id, const std::optional<Estimate> &estimate)
{
    const int i = indexOf(id);
    // An equal estimate emits nothing, so working it out again does not cause another save.
    if (i < 0 || m_jobs[i].estimate == estimate)
        return;
    m_jobs[i].estimate = estimate;
    emit changed();
}
