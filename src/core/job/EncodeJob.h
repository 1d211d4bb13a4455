#pragma once

#include "encoder/EncodeSettings.h"
#include "estimate/Estimate.h"
#include "job/JobEnd.h"
#include "job/JobPhase.h"
#include "process/TaskWrapperController.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class AppTemporaryFolder;
class AudioConversion;
class SampleEstimation;
class JobPreparation;
class TaskWrapper;
struct ProcessOutcome;
namespace AacConversion
{
struct Failure;
}

// One encode: made from a settings record (source, destination, audio source and every
// option), it converts the audio when an AAC mode asks for it, beside the passes (the pass
// that reads the AAC waits for it at its remux), and runs each pass's encoder, reads the encoder's
// output (OutputClassifier) and ends done, failed or cancelled. It owns its pass count, its audio
// step, the task wrapper of the running pass and the AAC files every pass is given (one per
// converted track); the AACs and the step's files go when the job ends, whichever way. It knows no
// widget: its clients (the panel, the queue, the title, the notification, the sleep inhibitor, the
// job's record) follow its signals, which all describe this job.
//
// Signals in the order a job gives them: outputShown("Looking at the source's picture…") from
// start() when its Starting phase must detect an automatic crop or deinterlace (that phase
// reads the source beside the event loop, JobPreparation); temporariesMade once the copy of a
// subtitle track burned in, and once the audio step, has made its files; commandStarting before
// each program (the subtitle track's copy at the end of the Starting phase, the audio
// converters as their step starts, avconv and afconvert for each converted track, then each
// pass's encoder, which burns in that copy); phaseChanged
// on every change of phase; passStarted as a pass's encoder starts; for each chunk of its output
// outputReceived, then what the chunk asks for (outputShown, progress, attentionRequested,
// alertRequested); the audio step's lines and the crop of an odd-sized source as outputShown;
// finished once, last but for the alert of a failure that printed no error line of its own or of
// a failed audio conversion, which follows it (the clients hear of the end before an alert waits
// for the user). sizeEstimated follows outputReceived for a chunk with a progress line, before
// what the chunk asks for. pausedChanged comes whenever the user pauses or resumes, between any
// two of the others; no progress is reported while paused, and a job that ends while paused ends
// without a pausedChanged(false).
class EncodeJob : public QObject, public TaskWrapperController
{
    Q_OBJECT
public:
    // `folder` is the app's folder for temporary files; it outlives the job.
    EncodeJob(EncodeSettings settings, AppTemporaryFolder *folder, QObject *parent = nullptr);
    // A job still running is stopped without a word: the app or its owner is going.
    ~EncodeJob() override;

    // A pass's arguments as they would run after the audio conversion had ended, one program
    // after another: without the options that let a pass start beside the converters.
    static QStringList withoutAudioInProgress(QStringList arguments);

    const EncodeSettings &settings() const { return m_settings; }
    JobPhase phase() const { return m_phase; }
    // The pass running, or the last one that ran (0 before the first); the job's pass count.
    int pass() const { return m_pass; }
    int passes() const { return m_passes; }
    // The last percent the encoder reported for the running pass, 0 before any.
    double percent() const { return m_percent; }
    // From start() until the job has ended.
    bool isRunning() const;
    // Ended without a pass having started: the user has been told why.
    bool ranNoPass() const { return m_ranNoPass; }
    // The first "[error]" line of the encoder, or how the pass ended when it printed none;
    // for a job done from a source cut short, "Done, but the source ended early: E of A
    // frames"; empty otherwise.
    const QString &errorLine() const { return m_errorLine; }
    // The running pass's wrapper; null between passes and after the end.
    const std::shared_ptr<TaskWrapper> &task() const { return m_task; }

    // A queued job keeps its encoder's errors for its row: no alert holds the queue.
    void setQueued(bool queued) { m_queued = queued; }
    bool isQueued() const { return m_queued; }
    // Whether the audio converters' own chatter goes on to the app's standard error (it does
    // not unless told so: it comes as converterOutput); a failure's words reach the job's end
    // either way.
    void setConverterErrorsEchoed(bool echoed) { m_converterErrorsEchoed = echoed; }
    // The picture size known of the source before the job starts (the form's, stored when
    // the source was chosen); the job's own reading of the source at its start wins over it.
    // Unknown (-1) for a queued job, whose source may have changed since.
    void setKnownPictureSize(int width, int height)
    {
        m_knownWidth = width;
        m_knownHeight = height;
    }
    // What an estimate by samples said of this job's file, to be told against the file made
    // ("Estimated 1.21 GB, got 1.18 GB"). With `resolved`, the rate a target's samples
    // settled on for these very settings (its bitrate or CRF), so the job need not measure
    // them again. Before start().
    void setEstimate(const Estimate &estimate, const std::optional<EncodeSettings> &resolved = {});
    const std::optional<Estimate> &estimate() const { return m_estimate; }

    // The picture size the job's vectors are built for (an odd side is cropped).
    int pictureWidth() const;
    int pictureHeight() const;

    // A target size or quality first measures samples of the source (phase Sampling), which
    // settle the bitrate or the CRF of its passes, or refuse the target with the reason (the
    // job then fails, as a refused start does).
    // Takes the source's size and frame count from the record's facts while the file is the
    // one they were read from, else reads them now (a queued job may run days later, and the
    // file is what this job will encode), then runs the
    // job from pass `firstPass`, its audio step beside the passes when it needs one. Every outcome,
    // an immediate failure included, is reported through the signals.
    void start(int firstPass = 1);
    // A confirmed cancel: stops the audio step or the running encoder and ends the job
    // cancelled, with no further step, whatever ended while the question was open.
    void cancel();
    // Stops whatever runs and removes the job's files without reporting anything: the app
    // is ending.
    void stopSilently();

    // Stops everything of the job that runs at the moment where it stands (the pass's
    // encoder with whatever it started, the audio converters), and continues it. A pass or a
    // converter that starts while the job is paused is stopped at once. A cancel or a silent
    // stop while paused continues the processes so that they hear it. pause() is false when
    // the job is not under way, is stopping, or nothing of it could be stopped.
    bool pause();
    void resume();
    bool isPaused() const { return m_paused; }
    // The time the running pass has spent paused so far, in seconds (0 before a pass).
    double pausedSeconds() const;
    // The size of the file expected from the running pass's progress (x264's bitrate so far
    // over the source's duration), in bytes; -1 before any, or when the source's frame rate is
    // unknown.
    qint64 estimatedBytes() const { return m_estimatedBytes; }

    // Output handed to a job that never started (appendOutput) is read as that of pass `pass`
    // of `passes`: the form shows a chunk given to it directly so, through the same reading
    // and signals as a pass's. The job can no longer start; nothing once it has.
    void readOutputAs(int pass, int passes);

    // TaskWrapperController: the wrapper of the running pass reports here.
    void processStarted() override;
    void appendOutput(const QString &chunk) override;
    void processFinished() override;

signals:
    void phaseChanged(JobPhase phase);
    // A program of the job is about to start with this exact vector.
    void commandStarting(const QStringList &arguments);
    // Files made for the job in the app's own temporary folder, which the commands name (the
    // audio step's AIFF and AAC); none of them outlives the job or the app.
    void temporariesMade(const QStringList &paths);
    // The encoder of pass `pass` of `passes` has started.
    void passStarted(int pass, int passes);
    // What an audio converter printed, as it came: for the job's log, never shown or read.
    void converterOutput(const QString &text);
    // One chunk of the encoder's output as it came, before it is read.
    void outputReceived(const QString &chunk);
    // Text for the output view, appended as it stands.
    void outputShown(const QString &text);
    // The user paused the job, or resumed it.
    void pausedChanged(bool paused);
    // A new estimate of the output's final size, in bytes (estimatedBytes()).
    void sizeEstimated(qint64 bytes);
    // A target's samples have settled its rate, with this estimate of the file (estimate()).
    void estimated(const Estimate &estimate);
    // A line of the job's own for its log, besides the programs' output: what a target's
    // samples settled, the estimate against the file made. Each also comes as outputShown.
    void logged(const QString &text);
    // The running pass's progress; a null `fps` leaves the last one standing. The speed and
    // the time left leave out the time the pass was paused.
    void progress(int pass, int passes, double percent, const QString &fps, const QString &eta);
    void attentionRequested();
    // An alert the user must see: what went wrong and what to do.
    void alertRequested(const QString &title, const QString &text);
    // The job is over; `errorLine` as errorLine() (a done job's remark included), or "No pass
    // could start." when none did.
    void finished(JobEnd end, const QString &errorLine);

private:
    void setPhase(JobPhase phase);
    void startSteps();
    void subtitlesCopied(const QString &file, const QString &error);
    void startSamplingOrPasses();
    // The record a pass or a sample is built from: with the subtitle track's copy in its place.
    EncodeSettings withSubtitleCopy(const EncodeSettings &settings) const;
    void startAudioAndPasses();
    void stopPreparation();
    void forgetPause();
    void reportProgress(const QString &chunk, double percent, QString fps, QString eta);
    void startPass();
    void startSampling();
    void samplingFinished(bool succeeded, const QString &error, const Estimate &estimate,
                          RateMode mode, const QString &value);
    void note(const QString &line);
    bool startAudioStep();
    void audioStepFinished(const QString &failedStep);
    void stopAudioStep();
    void removeJobFiles();
    void handleOutput(const QString &chunk);
    void raiseUnfinishedError();
    void reportEncoderFailure(const QString &text);
    void endWithoutPass();
    void endDone();
    void endCancelled();
    void endFailed(const ProcessOutcome &outcome);
    void endAudioFailed(const AacConversion::Failure &failure);
    void endRefused(const QString &title, const QString &text);
    bool sourceChanged() const;
    void endSourceChanged();

    EncodeSettings m_settings;
    AppTemporaryFolder *m_folder;
    JobPhase m_phase = JobPhase::Starting;
    int m_pass = 0;
    int m_passes = 1;
    double m_percent = 0.0;
    bool m_queued = false;
    bool m_converterErrorsEchoed = false;
    int m_knownWidth = -1;
    int m_knownHeight = -1;
    // What the job takes hold of as it starts (the source's facts and identity, the
    // destination's claim, the audio step's files): its types are the job's own business, so
    // they stay out of this header, which a score of clients include for the signals alone.
    struct Held;
    std::unique_ptr<Held> m_held;
    // The destination did not exist at the start: nothing the job did not write may be
    // replaced by its result.
    bool m_destinationIsNew = false;
    // Said in the panel at the start of every pass when the source's odd size is cropped, or an
    // automatic crop or deinterlace could not look at the source.
    QString m_cropLine;
    QString m_detectionLines;
    // Reads the source before the first step when the record does not hold what it needs.
    std::unique_ptr<JobPreparation> m_preparation;
    bool m_ranNoPass = false;
    // Set by stopSilently: nothing more is reported.
    bool m_silent = false;
    // Marks a stop asked for by a confirmed cancel, so processFinished ends the job.
    bool m_cancelRequested = false;
    // The running pass reported an error (its alert raised or waiting for its line's end).
    bool m_passAlerted = false;
    QString m_unfinishedError;
    // The end of the running pass's output, for the alert of a failure that wrote no error.
    QString m_passOutputTail;
    QString m_errorLine;
    std::shared_ptr<TaskWrapper> m_task;
    std::unique_ptr<AudioConversion> m_audioStep;
    std::unique_ptr<SampleEstimation> m_sampling;
    std::optional<Estimate> m_estimate;
    // The rate the passes run at when it is not the record's: a target's, once settled.
    std::optional<std::pair<RateMode, QString>> m_resolvedRate;
    // The AACs made for this job, one per converted track: every pass is given these files,
    // which are whole once the audio step has ended.
    QStringList m_audioFiles;
    // The audio step's lines so far while it runs: a pass's start empties the view, and
    // they are shown again after it.
    QString m_audioLines;
    // The audio step failed: the pass stopped for it ends nothing of its own.
    bool m_audioFailed = false;
    bool m_paused = false;
    // Since when the job has been paused, while it is.
    QElapsedTimer m_pausedSince;
    // The running pass's paused time before the current pause, in milliseconds.
    qint64 m_passPausedMs = 0;
    qint64 m_estimatedBytes = -1;
};
