/*
 * Runs a sample estimation for one waiting job and writes the result back to the queue under the
 * job's id, which is looked up again at the end because the queue may have changed meanwhile.
 */
#include "queue/QueueEstimate.h"

#include "queue/JobQueue.h"

QueueEstimate::QueueEstimate(JobQueue &queue, QObject *parent)
    : QObject(parent), m_queue(queue), m_estimation(&m_folder)
{
    connect(&m_estimation, &SampleEstimation::progressed, this,
            [this](int done, int total) { emit progressed(m_id, done, total); });
    connect(&m_estimation, &SampleEstimation::finished, this,
            [this](const SampleEstimation::Result &result) {
                // A copy, so finished names the right job even if a listener starts another
                // estimate during setEstimate.
                const QString id = m_id;
                // A job removed or started meanwhile keeps nothing.
                const QueueJob *job = m_queue.job(id);
                if (result.succeeded && job && job->state == JobState::Waiting)
                    m_queue.setEstimate(id, result.estimate);
                emit finished(id, result.succeeded ? QString() : result.error);
            });
}

bool QueueEstimate::start(const QString &id, const QString &x264, QString *error)
{
    const QueueJob *job = m_queue.job(id);
    if (!job || job->state != JobState::Waiting) {
        *error = tr("Only a waiting job can be estimated.");
        return false;
    }
    std::optional<EncodeSettings> settings = job->settingsRecord(error);
    if (!settings)
        return false;
    // Changes only this copy of the settings; the job's own record keeps its path.
    settings->x264Path = x264;
    m_id = id;
    m_estimation.start(*settings);
    return true;
}

void QueueEstimate::stop()
{
    m_estimation.stop();
}
