#include "job/JobRunner.h"

#include "job/EncodeJob.h"
#include "queue/QueueJob.h"

#include <QCoreApplication>

JobRunner::JobRunner(AppTemporaryFolder *folder, QObject *parent)
    : QObject(parent), m_folder(folder)
{
}

JobRunner::~JobRunner()
{
    stopSilently();
}

bool JobRunner::isBusy() const
{
    return m_job && m_job->isRunning();
}

EncodeJob *JobRunner::start(EncodeSettings settings, const Options &options)
{
    if (isBusy())
        return nullptr;
    // The previous job has ended; it may still be on the stack of its own last signal (a
    // queue starts its next job from the event loop, but a client need not), so it goes
    // from the event loop too.
    if (m_job)
        m_job.release()->deleteLater();
    m_job = std::make_unique<EncodeJob>(std::move(settings), m_folder);
    EncodeJob *started = m_job.get();
    started->setQueued(options.queued);
    started->setConverterErrorsEchoed(options.converterErrorsEchoed);
    started->setKnownPictureSize(options.knownWidth, options.knownHeight);
    if (options.estimate)
        started->setEstimate(*options.estimate, options.resolved);
    emit jobStarted(started);
    // A receiver may have stopped everything (the app is ending); a job stopped silently
    // does not start.
    if (m_job.get() == started)
        started->start(options.firstPass);
    return started;
}

EncodeJob *JobRunner::startQueued(const QueueJob &entry, QString *error)
{
    std::optional<EncodeSettings> settings = entry.settingsRecord(error);
    if (!settings)
        return nullptr;
    if (m_encoderPath.isEmpty()) {
        *error = QCoreApplication::translate(
            "JobRunner",
            "Tessor's x264 encoder is missing from its installation. Reinstall Tessor.");
        return nullptr;
    }
    if (isBusy()) {
        *error = QCoreApplication::translate("JobRunner",
                                             "Another job was running, so this one did not start.");
        return nullptr;
    }
    // This installation's encoder, wherever the one of the day the job was added lived.
    settings->x264Path = m_encoderPath;
    Options options;
    options.queued = true;
    // The estimate the queue window made of it, for its row's size against the file's.
    options.estimate = entry.estimate;
    return start(std::move(*settings), options);
}

void JobRunner::stopSilently()
{
    if (m_job)
        m_job->stopSilently();
}
