#pragma once

#include "estimate/SampleEstimation.h"
#include "platform/AppTemporaryFolder.h"

#include <QObject>
#include <QString>

class JobQueue;

// The queue window's Estimate: a waiting job's size and time by samples of its source, in the
// background at a low priority, one job at a time. The estimate is kept with the job (its row's
// Size column shows it, and the file made is told against it); Stop drops the one under way.
class QueueEstimate : public QObject
{
    Q_OBJECT
public:
    QueueEstimate(JobQueue &queue, QObject *parent = nullptr);

    // Starts on the job with `id` with this installation's `x264`; false, with `error` in
    // words for the user, when its settings cannot be used or it is not waiting.
    bool start(const QString &id, const QString &x264, QString *error);
    void stop();
    bool isRunning() const { return m_estimation.isRunning(); }
    const QString &jobId() const { return m_id; }

signals:
    // Encodes of the samples done so far of those planned.
    void progressed(const QString &id, int done, int total);
    // The estimate under way has ended: kept with its job, or `error` says why not.
    void finished(const QString &id, const QString &error);

private:
    JobQueue &m_queue;
    AppTemporaryFolder m_folder;
    SampleEstimation m_estimation;
    QString m_id;
};
