#pragma once

#include "encoder/EncodeSettings.h"
#include "estimate/Estimate.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class AppTemporaryFolder;
class EncodeJob;
struct QueueJob;

// How a job is to run, beyond its settings.
struct JobStartOptions {
    // The pass it starts from.
    int firstPass = 1;
    // A queued job keeps its encoder's errors for its row (or a report): no alert waits.
    bool queued = false;
    // The picture size known of the source before the job reads it (the form's, stored when
    // the source was chosen); -1 when unknown.
    int knownWidth = -1;
    int knownHeight = -1;
    // Whether the audio converters' own chatter also goes to the app's standard error.
    bool converterErrorsEchoed = false;
    // An estimate made by samples for these very settings: its file's size is told against
    // the one made. With `resolved`, the record a target's samples settled on (its bitrate
    // or CRF), so the job does not measure them again.
    std::optional<Estimate> estimate;
    std::optional<EncodeSettings> resolved;
};

// The one way a job starts: every front end (the form's Encode, the queue, `tessor encode`)
// hands a settings record over here, and the runner builds the job, announces it and starts
// it. At most one runs at a time. The last job stays (its clients may still read it) until the
// next one starts.
class JobRunner : public QObject
{
    Q_OBJECT
public:
    using Options = JobStartOptions;

    // The jobs' temporary files go into `folder`, which outlives the runner.
    explicit JobRunner(AppTemporaryFolder *folder, QObject *parent = nullptr);
    ~JobRunner() override;

    // This installation's encoder, which a queued job runs whatever encoder it was saved with.
    void setEncoderPath(const QString &x264) { m_encoderPath = x264; }
    const QString &encoderPath() const { return m_encoderPath; }

    // Builds the job, tells the clients (jobStarted), then starts it. Null, and nothing is
    // made, while another job runs. A job that cannot run ends at once, through its signals.
    EncodeJob *start(EncodeSettings settings, const Options &options = {});
    // A queued job from its queue entry: its saved record, this installation's encoder,
    // queued. Null with `error` set, and nothing started, when the record cannot be used or
    // the encoder is missing.
    EncodeJob *startQueued(const QueueJob &entry, QString *error);
    // The running job, or the last one; null before the first.
    EncodeJob *job() const { return m_job.get(); }
    bool isBusy() const;
    // Stops the running job without a word and lets it go: the app is ending.
    void stopSilently();

signals:
    // A job was made and is about to start: its clients connect to it now. A client that
    // stops it silently here keeps it from starting.
    void jobStarted(EncodeJob *job);

private:
    AppTemporaryFolder *m_folder;
    QString m_encoderPath;
    std::unique_ptr<EncodeJob> m_job;
};
