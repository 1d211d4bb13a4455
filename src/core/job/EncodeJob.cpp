#include "job/EncodeJob.h"

#include "audio/AacConversion.h"
#include "audio/AacTracks.h"
#include "audio/AudioConversion.h"
#include "audio/AudioTemporaryFiles.h"
#include "encoder/CommandLine.h"
#include "encoder/DecodingPath.h"
#include "encoder/OddSizeCrop.h"
#include "estimate/SampleEstimation.h"
#include "estimate/TargetSize.h"
#include "job/DestinationClaim.h"
#include "job/EarlyEnd.h"
#include "job/JobPreparation.h"
#include "job/OutputClassifier.h"
#include "job/PausedTime.h"
#include "job/SizeEstimate.h"
#include "media/FileIdentity.h"
#include "media/VideoFacts.h"
#include "picture/CropDetection.h"
#include "picture/InterlaceDetection.h"
#include "picture/SubtitleExtraction.h"
#include "platform/AppTemporaryFolder.h"
#include "platform/TextReadings.h"
#include "process/HelperTemporaries.h"
#include "process/TaskWrapper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cstring>
#include <optional>
#include <utility>

namespace
{

// Enough of a pass's output for its last lines, however long the pass ran.
constexpr qsizetype kTailSize = 8192;
constexpr qsizetype kTailLines = 12;

// How the encoder ended, when no line of its own said so.
QString endingOf(const ProcessOutcome &outcome, const QString &program)
{
    if (!outcome.started)
        return QCoreApplication::translate("EncodeJob", "%1 could not be started.").arg(program);
    if (outcome.exited)
        return QCoreApplication::translate("EncodeJob", "%1 ended with status %2.")
            .arg(program)
            .arg(outcome.exitCode);
    return QCoreApplication::translate("EncodeJob",
                                       "%1 was stopped by signal %2 (%3) from outside Tessor.")
        .arg(program)
        .arg(outcome.signal)
        .arg(QString::fromLocal8Bit(strsignal(outcome.signal)));
}

bool hasEnded(JobPhase phase)
{
    return phase == JobPhase::Done || phase == JobPhase::Failed || phase == JobPhase::Cancelled;
}

// The bundled encoder's line as it waits for the AAC before its remux.
const QString encoderWaitsLine = QStringLiteral("x264 audio: waiting\n");
// A function, not a constant: a translation is loaded after static initialisation.
QString waitingLine()
{
    return QCoreApplication::translate("EncodeJob", "Waiting for the audio conversion\u2026\n");
}

const QString audioCheckOption = QStringLiteral("--audio-check");
const QString audioWaitOption = QStringLiteral("--audio-wait");

// A pass started while its AACs are still being made: the encoder checks the audio source
// before its first frame, and waits for the AACs (while `pendingPath` exists) only where it
// reads them, at its remux. Told after the last of them.
QStringList withAudioInProgress(QStringList arguments, const QString &audioSource,
                                const QString &pendingPath)
{
    const qsizetype at = arguments.lastIndexOf(QStringLiteral("--audiofile"));
    if (at < 0 || at + 2 > arguments.size())
        return arguments;
    arguments.insert(at + 2, audioCheckOption);
    arguments.insert(at + 3, audioSource);
    arguments.insert(at + 4, audioWaitOption);
    arguments.insert(at + 5, pendingPath);
    return arguments;
}

// The converter's failure as one line for the job's end: the text up to its advice.
QString failureLine(const QString &text)
{
    return text.section(QStringLiteral("\n\n"), 0, 0).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

struct EncodeJob::Held {
    // The source as read when the job started.
    VideoFacts source;
    // The source and a separate audio source as they were when the job started: a file cut
    // short, replaced or removed meanwhile does not end in "Done".
    std::optional<FileIdentity> sourceIdentity;
    std::optional<FileIdentity> audioSourceIdentity;
    // The destination is this job's while it runs.
    DestinationClaim claim;
    // Which of the source's tracks the AAC modes convert.
    AacTracks::Plan aacPlan;
    QList<AudioTemporaryFiles::Pair> audioStepFiles;
    // The subtitle track burned in, copied out of the source once for every pass, and its
    // copy while it is made.
    QString subtitleCopy;
    std::unique_ptr<SubtitleExtraction> subtitleExtraction;
};

QStringList EncodeJob::withoutAudioInProgress(QStringList arguments)
{
    for (const QString &option : {audioCheckOption, audioWaitOption}) {
        const qsizetype at = arguments.indexOf(option);
        if (at >= 0 && at + 1 < arguments.size())
            arguments.remove(at, 2);
    }
    return arguments;
}

EncodeJob::EncodeJob(EncodeSettings settings, AppTemporaryFolder *folder, QObject *parent)
    : QObject(parent), m_settings(std::move(settings)), m_folder(folder),
      m_passes(m_settings.passes()), m_held(std::make_unique<Held>())
{
}

EncodeJob::~EncodeJob()
{
    stopSilently();
}

bool EncodeJob::isRunning() const
{
    return m_pass > 0 && !hasEnded(m_phase);
}

void EncodeJob::setPhase(JobPhase phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    emit phaseChanged(phase);
}

int EncodeJob::pictureWidth() const
{
    return m_held->source.width > 0 && m_held->source.height > 0 ? m_held->source.width
                                                                 : m_knownWidth;
}

int EncodeJob::pictureHeight() const
{
    return m_held->source.width > 0 && m_held->source.height > 0 ? m_held->source.height
                                                                 : m_knownHeight;
}

void EncodeJob::start(int firstPass)
{
    if (m_pass > 0 || m_silent)
        return;
    m_pass = firstPass;
    QString refusal;
    if (!m_held->claim.claim(m_settings.destination, &refusal)) {
        endRefused(QCoreApplication::translate("EncodeJob", "Destination in use"), refusal);
        return;
    }
    const QFileInfo destination(m_settings.destination);
    m_destinationIsNew = !destination.exists() && !destination.isSymLink();
    // Taken before the source is read for its facts, so that any change after it shows.
    m_held->sourceIdentity = FileIdentity::of(m_settings.source);
    if (!m_settings.audioSource.isEmpty() && m_settings.audioSource != m_settings.source)
        m_held->audioSourceIdentity = FileIdentity::of(m_settings.audioSource);
    // The probe made when the source was chosen holds while the file is the one it read: a
    // file replaced or changed since (a queued job may run days later) is read again now, and
    // so is what an automatic crop or deinterlace found on another file, or on none yet. That
    // reading runs beside the event loop: the window stays in use, and the job can be
    // cancelled, while the source is looked at.
    const std::optional<SourceFacts> &known = m_settings.sourceFacts;
    const bool factsHeld =
        known && m_held->sourceIdentity && known->identity == *m_held->sourceIdentity;
    JobPreparation::Needs wanted;
    wanted.facts = !factsHeld;
    // The colour the vector keeps is the file's as it is now: read once here when the choice's
    // probe did not read it or read another file.
    wanted.colour = !(factsHeld && known->colour);
    wanted.crop = m_settings.picture.needsDetection(m_held->sourceIdentity);
    wanted.fields = m_settings.picture.needsFieldDetection(m_held->sourceIdentity);
    // A job without an encoder ends as it starts, telling why: there is nothing to read for.
    const JobPreparation::Needs needs = m_settings.x264Path.isEmpty()
                                            ? JobPreparation::Needs()
                                            : JobPreparation::runnable(wanted, m_settings.source);
    if (!needs.any()) {
        // What cannot be read is unknown, as a reading that found nothing leaves it.
        m_held->source = factsHeld ? known->video : VideoFacts();
        if (wanted.colour) {
            SourceFacts now = known ? *known : SourceFacts{};
            now.identity = m_held->sourceIdentity.value_or(FileIdentity{});
            now.video = m_held->source;
            now.colour = ColourFacts();
            m_settings.sourceFacts = now;
        }
        startSteps();
        return;
    }
    m_preparation = std::make_unique<JobPreparation>();
    connect(m_preparation.get(), &JobPreparation::ready, this, [this, needs = wanted] {
        // Destroyed from the event loop, not from inside its own signal.
        JobPreparation *done = m_preparation.release();
        done->deleteLater();
        const std::optional<SourceFacts> &held = m_settings.sourceFacts;
        m_held->source = needs.facts ? done->facts() : held->video;
        if (needs.colour) {
            SourceFacts now = held ? *held : SourceFacts{};
            now.identity = m_held->sourceIdentity.value_or(FileIdentity{});
            now.video = m_held->source;
            now.colour = done->colour();
            m_settings.sourceFacts = now;
        }
        if (needs.crop)
            m_detectionLines +=
                CropDetection::applyToJob(m_settings.picture, m_held->sourceIdentity, done->crop());
        if (needs.fields)
            m_detectionLines += InterlaceDetection::applyToJob(
                m_settings.picture, m_held->sourceIdentity, done->fields());
        startSteps();
    });
    if (needs.crop || needs.fields)
        emit outputShown(
            QCoreApplication::translate("EncodeJob", "Looking at the source's picture\u2026\n"));
    m_preparation->start(m_settings.source, needs, factsHeld ? known->video : VideoFacts());
}

void EncodeJob::startSteps()
{
    // An odd side is cut by x264's crop, or on the decoding path by ffmpeg before x264 reads
    // the picture.
    const int width = pictureWidth();
    const int height = pictureHeight();
    const bool decoding = DecodingPath::isTaken(m_settings, width, height);
    const OddSizeCrop crop = decoding
                                 ? OddSizeCrop::decoded(width, height)
                                 : OddSizeCrop::forSource(width, height, m_settings.customFlags);
    m_cropLine = !crop.isNeeded() ? QString()
                 : decoding       ? crop.decodedPanelLine(width, height)
                                  : crop.panelLine(width, height);
    m_cropLine += std::exchange(m_detectionLines, QString());
    // A track of the source burned in is copied out first: the subtitles filter would read
    // the whole source for it in every pass and every sample.
    if (m_settings.picture.burnTrack > 0 && !m_settings.x264Path.isEmpty() && m_folder &&
        m_folder->create()) {
        auto extraction = std::make_unique<SubtitleExtraction>();
        connect(extraction.get(), &SubtitleExtraction::copying, this,
                [this](const QStringList &command, const QString &file) {
                    emit temporariesMade({file});
                    emit commandStarting(command);
                });
        connect(extraction.get(), &SubtitleExtraction::finished, this, &EncodeJob::subtitlesCopied);
        m_held->subtitleExtraction = std::move(extraction);
        m_held->subtitleExtraction->start(m_settings.source, m_settings.picture.burnTrack,
                                          m_folder->path());
        return;
    }
    startSamplingOrPasses();
}

void EncodeJob::startSamplingOrPasses()
{
    if (m_settings.needsSamples() && !m_resolvedRate) {
        startSampling();
        return;
    }
    startAudioAndPasses();
}

void EncodeJob::subtitlesCopied(const QString &file, const QString &error)
{
    // Destroyed from the event loop, not from inside its own signal.
    m_held->subtitleExtraction.release()->deleteLater();
    if (!error.isEmpty()) {
        emit alertRequested(
            QCoreApplication::translate("EncodeJob", "The subtitles could not be read"),
            QCoreApplication::translate("EncodeJob",
                                        "%1\n\nCheck that the source is whole and that "
                                        "there is room in the temporary folder, then try again.")
                .arg(error));
        endWithoutPass();
        return;
    }
    // Nothing to copy (no such text track): the encoder is given the track and says why.
    m_held->subtitleCopy = file;
    startSamplingOrPasses();
}

EncodeSettings EncodeJob::withSubtitleCopy(const EncodeSettings &settings) const
{
    return m_held->subtitleCopy.isEmpty()
               ? settings
               : SubtitleExtraction::burning(settings, m_held->subtitleCopy);
}

void EncodeJob::setEstimate(const Estimate &estimate, const std::optional<EncodeSettings> &resolved)
{
    if (m_pass > 0)
        return;
    m_estimate = estimate;
    if (resolved && resolved->passes() == m_settings.passes() && !resolved->needsSamples())
        m_resolvedRate = std::pair{resolved->rateMode, resolved->rateValue};
}

void EncodeJob::startAudioAndPasses()
{
    // The audio is converted once, beside the passes: no pass reads it before its remux, and
    // the one that does waits there for it. A choice that keeps no track converts nothing.
    if (m_settings.needsAacPreEncode()) {
        m_held->aacPlan = AacTracks::plan(m_settings);
        if (m_held->aacPlan.failed()) {
            emit alertRequested(AacTracks::failureTitle(),
                                AacTracks::failureText(m_settings, m_held->aacPlan));
            endWithoutPass();
            return;
        }
        if (!m_held->aacPlan.keepsNone() && !startAudioStep()) {
            endWithoutPass();
            return;
        }
    }
    startPass();
}

void EncodeJob::note(const QString &line)
{
    emit outputShown(line + QLatin1Char('\n'));
    emit logged(line + QLatin1Char('\n'));
}

void EncodeJob::startSampling()
{
    setPhase(JobPhase::Sampling);
    note(m_settings.rateMode == RateMode::TargetSize
             ? QCoreApplication::translate("EncodeJob",
                                           "Measuring samples of the source for the target "
                                           "size of %1\u2026")
                   .arg(m_settings.rateValue)
             : QCoreApplication::translate("EncodeJob",
                                           "Searching the CRF for an SSIM of %1 dB on samples "
                                           "of the source (CRF %2 to %3)\u2026")
                   .arg(m_settings.rateValue)
                   .arg(m_settings.crfLow)
                   .arg(m_settings.crfHigh));
    // Part of the job: at the job's own priority, not an estimate's in the background.
    m_sampling = std::make_unique<SampleEstimation>(m_folder);
    m_sampling->setNiceness(0);
    connect(m_sampling.get(), &SampleEstimation::finished, this,
            [this](const SampleEstimation::Result &result) {
                samplingFinished(result.succeeded, result.error, result.estimate,
                                 result.resolved.rateMode, result.resolved.rateValue);
            });
    m_sampling->start(withSubtitleCopy(m_settings));
}

void EncodeJob::samplingFinished(bool succeeded, const QString &error, const Estimate &estimate,
                                 RateMode mode, const QString &value)
{
    // Destroyed from the event loop, not from inside its own signal.
    m_sampling.release()->deleteLater();
    if (m_silent)
        return;
    if (!succeeded) {
        endRefused(
            m_settings.rateMode == RateMode::TargetSize
                ? QCoreApplication::translate("EncodeJob", "The target size cannot be met")
                : QCoreApplication::translate("EncodeJob", "The target quality cannot be searched"),
            error);
        return;
    }
    m_resolvedRate = std::pair{mode, value};
    m_estimate = estimate;
    emit estimated(estimate);
    if (m_settings.rateMode == RateMode::TargetSize)
        note(QCoreApplication::translate("EncodeJob",
                                         "Target size %1: %2 kbit/s for the video; the audio "
                                         "(%3) and the container (%4) measured on %5 samples")
                 .arg(EstimateTexts::size(estimate.bytes), value,
                      EstimateTexts::size(estimate.audioBytes),
                      EstimateTexts::size(estimate.overheadBytes))
                 .arg(estimate.samples));
    else
        note(QCoreApplication::translate("EncodeJob",
                                         "Target SSIM %1 dB: CRF %2 (%3 dB on %4 samples, %5 "
                                         "encodes each), %6")
                 .arg(m_settings.rateValue, value,
                      QLocale().toString(estimate.ssimDecibels.value_or(0), 'f', 2))
                 .arg(estimate.samples)
                 .arg(estimate.encodes)
                 .arg(estimate.text()));
    startAudioAndPasses();
}

void EncodeJob::startPass()
{
    if (m_silent)
        return;
    // A target's passes run at the rate its samples settled.
    EncodeSettings pass = m_settings;
    if (m_resolvedRate && m_settings.rateMode == RateMode::TargetSize) {
        pass = TargetSize::resolved(m_settings, m_resolvedRate->second.toInt());
    } else if (m_resolvedRate) {
        pass.rateMode = m_resolvedRate->first;
        pass.rateValue = m_resolvedRate->second;
    }
    QStringList arguments =
        pass.x264Path.isEmpty()
            ? QStringList()
            : AacTracks::passArguments(withSubtitleCopy(pass), m_held->aacPlan, m_pass,
                                       m_audioFiles, pictureWidth(), pictureHeight());
    if (arguments.isEmpty()) {
        endWithoutPass();
        return;
    }
    // Every pass is given the job's AACs; while they are being made, the pass is told so.
    if (m_audioStep) {
        arguments = withAudioInProgress(std::move(arguments), m_settings.audioSource,
                                        m_held->audioStepFiles.value(0).pendingPath);
        // The last pass muxes the AAC and waits for it at its end: a conversion kept below
        // the encoder's priority would only lengthen that wait, and a busy machine would
        // starve it until then. It gets the app's priority, as the same commands typed one
        // after another would. The encoder of an earlier pass keeps the CPU first.
        if (m_pass == m_passes)
            m_audioStep->setNiceness(0);
    }
    emit commandStarting(arguments);
    // Replacing m_task releases the wrapper of a finished pass; it keeps itself alive until
    // its own stopProcess, from which this may be called, has returned.
    const auto task = std::make_shared<TaskWrapper>(this, std::move(arguments));
    // The encoder's own temporary files (the two-pass statistics) go into the app's folder
    // too, so that nothing of a job outlives the app.
    if (m_folder && m_folder->create())
        task->setEnvironmentVariable(QStringLiteral("TMPDIR"), m_folder->path());
    // The encoder then puts its result in place only where no file has appeared meanwhile.
    if (m_destinationIsNew)
        task->setEnvironmentVariable(QStringLiteral("TESSOR_NEW_DESTINATION"), QStringLiteral("1"));
    m_task = task;
    task->startProcess();
    // The pass that follows one paused at its very end waits for the resume too.
    if (m_paused && m_task == task && !task->pause())
        resume();
}

bool EncodeJob::startAudioStep()
{
    if (!m_folder) {
        emit alertRequested(QCoreApplication::translate("EncodeJob", "Audio conversion failed"),
                            QCoreApplication::translate(
                                "EncodeJob", "Tessor has no folder for its temporary files."));
        return false;
    }
    AacConversion::Prepared prepared = AacConversion::prepare(m_settings, m_settings.audioSource,
                                                              *m_folder, m_held->aacPlan.tracks);
    if (!prepared.conversion) {
        emit alertRequested(prepared.failure.title, prepared.failure.text);
        return false;
    }
    emit temporariesMade(prepared.paths());
    m_audioStep = std::move(prepared.conversion);
    m_audioStep->setErrorsEchoed(m_converterErrorsEchoed);
    m_held->audioStepFiles = prepared.files;
    for (const AudioTemporaryFiles::Pair &pair : std::as_const(prepared.files))
        m_audioFiles << pair.aacPath;
    m_audioLines.clear();
    // The job is under way from here: it can be cancelled.
    setPhase(JobPhase::Audio);
    // The converters are told before the first pass's encoder, in the order they run: a
    // record of the job's commands then reads as a script that works.
    for (const AudioConversion::Step &step : m_audioStep->steps())
        emit commandStarting(QStringList{step.program} + step.arguments);
    connect(m_audioStep.get(), &AudioConversion::outputRead, this, &EncodeJob::converterOutput);
    connect(m_audioStep.get(), &AudioConversion::progress, this, [this](const QString &line) {
        // The encoder's lines come between the step's: each of its lines ends as a line, or
        // the next would run on after "Audio conversion pass 2...".
        const QString whole = line.endsWith(QLatin1Char('\n')) ? line : line + QLatin1Char('\n');
        m_audioLines += whole;
        emit outputShown(whole);
    });
    connect(m_audioStep.get(), &AudioConversion::finished, this, &EncodeJob::audioStepFinished);
    m_audioStep->start();
    return true;
}

void EncodeJob::audioStepFinished(const QString &failedStep)
{
    // Destroyed from the event loop, not from inside its own signal.
    AudioConversion *finished = m_audioStep.release();
    finished->deleteLater();
    m_audioLines.clear();
    // A failed conversion stops the pass before its files go: the encoder waits for the mark
    // among them to go, and must not take that for a whole AAC.
    if (!failedStep.isEmpty()) {
        m_audioFailed = true;
        if (const std::shared_ptr<TaskWrapper> task = std::exchange(m_task, nullptr))
            task->stopProcess();
    }
    // On success the mark goes here, and a pass waiting for the AACs goes on.
    AacConversion::Failure failure;
    const QStringList aacs =
        AacConversion::conclude(std::exchange(m_held->audioStepFiles, {}), m_settings.audioSource,
                                failedStep, finished->lastRun(), &failure);
    if (aacs.isEmpty()) {
        // A converter whose file was cut short, replaced or removed under it failed because
        // of that change, and the change is what the user must hear of.
        if (sourceChanged())
            endSourceChanged();
        else
            endAudioFailed(failure);
        return;
    }
    // An AAC made from a file that changed as it was read is not the source's sound.
    if (sourceChanged()) {
        if (const std::shared_ptr<TaskWrapper> task = std::exchange(m_task, nullptr)) {
            m_audioFailed = true;
            task->stopProcess();
        }
        endSourceChanged();
    }
}

void EncodeJob::stopAudioStep()
{
    if (!m_audioStep)
        return;
    m_audioStep->stop();
    m_audioStep.reset();
    m_audioLines.clear();
    AacConversion::discard(std::exchange(m_held->audioStepFiles, {}));
}

void EncodeJob::removeJobFiles()
{
    // The job's AACs and its copy of the subtitles served its passes; nothing needs them any
    // more.
    for (const QString &aac : std::exchange(m_audioFiles, {}))
        AudioTemporaryFiles::remove(aac);
    if (const QString copy = std::exchange(m_held->subtitleCopy, QString()); !copy.isEmpty())
        QFile::remove(copy);
}

void EncodeJob::readOutputAs(int pass, int passes)
{
    if (m_task || m_audioStep || m_phase != JobPhase::Starting)
        return;
    m_pass = pass;
    m_passes = passes;
}

void EncodeJob::cancel()
{
    if (!isRunning())
        return;
    // The stop delivers what is left of the output, then processFinished, which sees the
    // mark and ends the job. The local reference keeps the wrapper alive until its
    // stopProcess has returned.
    m_cancelRequested = true;
    setPhase(JobPhase::Stopping);
    // Still looking at the source: nothing has run yet that needs stopping but the look.
    stopPreparation();
    // Only the pipe has been held while the question was open: the pass may have ended meanwhile,
    // and its end is read below as the cancel's.
    // The encoder first: the converters' files go with them, and an encoder waiting for the
    // AAC would take the mark's going for a whole file.
    if (const std::shared_ptr<TaskWrapper> task = m_task)
        task->stopProcess();
    m_task.reset();
    stopAudioStep();
    // Samples under way stop where they stand, and their files go.
    m_sampling.reset();
    m_cancelRequested = false;
    // No pass was left to stop: the job is simply cancelled.
    if (isRunning())
        endCancelled();
}

bool EncodeJob::pause()
{
    if (m_paused)
        return true;
    if (!isRunning() || (m_phase != JobPhase::Audio && m_phase != JobPhase::Pass))
        return false;
    bool stopped = false;
    if (m_task) {
        if (!m_task->pause())
            return false;
        stopped = true;
    }
    if (m_audioStep) {
        if (!m_audioStep->pause()) {
            if (m_task)
                m_task->resume();
            return false;
        }
        stopped = true;
    }
    if (!stopped)
        return false;
    m_paused = true;
    m_pausedSince.start();
    emit pausedChanged(true);
    return true;
}

void EncodeJob::resume()
{
    if (!m_paused)
        return;
    m_passPausedMs += m_pausedSince.elapsed();
    m_paused = false;
    if (m_task)
        m_task->resume();
    if (m_audioStep)
        m_audioStep->resume();
    emit pausedChanged(false);
}

double EncodeJob::pausedSeconds() const
{
    return static_cast<double>(m_passPausedMs + (m_paused ? m_pausedSince.elapsed() : 0)) / 1000.0;
}

void EncodeJob::forgetPause()
{
    // The processes are continued by their stops; the job's end is what its clients hear.
    m_paused = false;
}

void EncodeJob::stopPreparation()
{
    if (JobPreparation *preparation = m_preparation.release()) {
        preparation->stop();
        preparation->deleteLater();
    }
    if (SubtitleExtraction *extraction = m_held->subtitleExtraction.release()) {
        extraction->stop();
        extraction->deleteLater();
    }
}

void EncodeJob::stopSilently()
{
    m_silent = true;
    forgetPause();
    stopPreparation();
    if (const std::shared_ptr<TaskWrapper> task = std::exchange(m_task, nullptr))
        task->stopProcess();
    stopAudioStep();
    removeJobFiles();
    m_sampling.reset();
    m_held->claim.release();
    if (isRunning())
        m_phase = JobPhase::Cancelled;
}

void EncodeJob::processStarted()
{
    if (m_silent)
        return;
    m_passAlerted = false;
    m_unfinishedError = QString();
    m_passOutputTail.clear();
    // x264's clock starts with the pass: only its own paused time is taken out of it.
    m_passPausedMs = 0;
    if (m_paused)
        m_pausedSince.start();
    setPhase(JobPhase::Pass);
    emit passStarted(m_pass, m_passes);
    // The view is emptied for the pass; the lines of a conversion still under way stay.
    if (!m_audioLines.isEmpty())
        emit outputShown(m_audioLines);
    if (!m_cropLine.isEmpty())
        emit outputShown(m_cropLine);
}

void EncodeJob::appendOutput(const QString &chunk)
{
    if (m_silent)
        return;
    emit outputReceived(chunk);
    if (const std::optional<qint64> bytes =
            SizeEstimate::running(chunk, m_held->source.frameRate)) {
        m_estimatedBytes = *bytes;
        emit sizeEstimated(*bytes);
    }
    // The pass stopped for a failed conversion says nothing more: the converter's failure is
    // the job's, and its one alert.
    if (m_audioFailed)
        return;
    if (!chunk.isNull()) {
        m_passOutputTail += chunk;
        if (m_passOutputTail.size() > kTailSize)
            m_passOutputTail.remove(0, m_passOutputTail.size() - kTailSize);
    }
    // The encoder's own word that it waits for the AAC is said in the panel's words; the
    // conversion is all that is left to wait for, and takes the CPU the encoder left.
    if (chunk.contains(encoderWaitsLine)) {
        if (m_audioStep)
            m_audioStep->setNiceness(0);
        const QString rest = QString(chunk).remove(encoderWaitsLine);
        if (!rest.isEmpty())
            handleOutput(rest);
        emit outputShown(waitingLine());
        return;
    }
    handleOutput(chunk);
}

void EncodeJob::handleOutput(const QString &chunk)
{
    using Kind = OutputClassifier::Action::Kind;
    const OutputClassifier::Verdict verdict =
        OutputClassifier::classify(chunk, m_pass, m_passes, m_unfinishedError);
    m_unfinishedError = verdict.unfinishedError;
    if (verdict.reportsError)
        m_passAlerted = true;
    for (const OutputClassifier::Action &action : verdict.actions) {
        switch (action.kind) {
        case Kind::Show:
            emit outputShown(action.text);
            break;
        case Kind::Progress:
            reportProgress(chunk, action.percent, action.fps, action.eta);
            break;
        case Kind::Attention:
            emit attentionRequested();
            break;
        case Kind::Alert:
            reportEncoderFailure(action.text);
            break;
        }
    }
}

void EncodeJob::reportProgress(const QString &chunk, double percent, QString fps, QString eta)
{
    m_percent = percent;
    // What was still in the pipe at the pause is kept for the resume, not shown as running.
    if (m_paused)
        return;
    const double paused = pausedSeconds();
    if (paused > 0 && !fps.isNull()) {
        const std::optional<qint64> frames = PausedTime::framesDone(chunk);
        const std::optional<double> left = PausedTime::etaSeconds(eta);
        bool ok = false;
        const double speed = fps.trimmed().toDouble(&ok);
        const std::optional<PausedTime::Figures> figures =
            frames && left && ok ? PausedTime::corrected(*frames, speed, *left, paused)
                                 : std::nullopt;
        if (figures) {
            fps = QString::number(figures->fps, 'f', 2);
            eta = SizeEstimate::durationText(figures->etaSeconds);
        }
    }
    emit progress(m_pass, m_passes, percent, fps, eta);
}

void EncodeJob::raiseUnfinishedError()
{
    if (m_unfinishedError.isNull())
        return;
    reportEncoderFailure(std::exchange(m_unfinishedError, QString()));
}

void EncodeJob::reportEncoderFailure(const QString &text)
{
    if (m_errorLine.isEmpty())
        m_errorLine = OutputClassifier::firstErrorLine(text);
    // A queued job does not hold the queue on a modal alert: its row shows the error line
    // and the queue goes on; the end of the queue says how many jobs failed.
    if (m_queued)
        return;
    emit alertRequested(OutputClassifier::alertTitle(), OutputClassifier::alertText(text));
}

void EncodeJob::processFinished()
{
    // A job that ended meanwhile (a cancel that found its wrapper already stopping) has
    // nothing left to decide.
    if (m_silent || hasEnded(m_phase) || m_audioFailed)
        return;
    // An error line the encoder never finished is shown as it stands.
    raiseUnfinishedError();
    const ProcessOutcome outcome = m_task ? m_task->outcome() : ProcessOutcome{};
    // An encoder killed outright (from outside, or by the stop's last resort) left its
    // private files beside the destination; nobody else would remove them before the next
    // encode into that folder.
    if (m_task)
        HelperTemporaries::removeAfterSignal(m_task->arguments(), outcome);
    const bool lastPass = m_pass == m_passes;
    // The user said Yes to the cancel: whatever the pass did while the question was open
    // (ended, failed, finished its file), the job ends cancelled and nothing more starts.
    if (m_cancelRequested) {
        endCancelled();
        return;
    }
    // Whatever the encoder made of a source that changed under it is not an encode of it.
    if (sourceChanged()) {
        endSourceChanged();
        return;
    }
    if (outcome.failed() || m_passAlerted) {
        endFailed(outcome);
        return;
    }
    if (lastPass) {
        endDone();
        return;
    }
    ++m_pass;
    startPass();
}

void EncodeJob::endWithoutPass()
{
    forgetPause();
    m_held->claim.release();
    // Nothing can run, and the user has already been told why.
    stopAudioStep();
    removeJobFiles();
    m_task.reset();
    m_ranNoPass = true;
    setPhase(JobPhase::Failed);
    emit finished(JobEnd::Failed, QCoreApplication::translate("EncodeJob", "No pass could start."));
}

void EncodeJob::endDone()
{
    forgetPause();
    m_held->claim.release();
    stopAudioStep();
    removeJobFiles();
    // The encoder's own last lines may have shared a read with others and set nothing.
    m_percent = 100.0;
    emit progress(m_pass, m_passes, 100.0, QString(), QStringLiteral("0:00:00"));
    // A source cut short encodes without a complaint from x264: only its count tells.
    m_errorLine = EarlyEnd::note(EarlyEnd::encodedFrames(m_passOutputTail).value_or(-1),
                                 m_held->source.frameCount);
    m_task.reset();
    // What the estimate said, against what came of it.
    if (const QFileInfo file(m_settings.destination); m_estimate && file.isFile())
        note(EstimateTexts::predictedAgainstActual(m_estimate->bytes, file.size()));
    setPhase(JobPhase::Done);
    emit finished(JobEnd::Done, m_errorLine);
}

void EncodeJob::endCancelled()
{
    forgetPause();
    m_held->claim.release();
    stopAudioStep();
    removeJobFiles();
    m_task.reset();
    setPhase(JobPhase::Cancelled);
    emit finished(JobEnd::Cancelled, QString());
}

void EncodeJob::endFailed(const ProcessOutcome &outcome)
{
    forgetPause();
    m_held->claim.release();
    stopAudioStep();
    removeJobFiles();
    m_task.reset();
    setPhase(JobPhase::Failed);
    if (m_passAlerted) {
        emit finished(JobEnd::Failed, m_errorLine);
        return;
    }
    // Nothing the classifier recognised said so: what the encoder last wrote, and how it
    // ended. A queued job keeps both for its row instead of holding the queue.
    m_passAlerted = true;
    const QString lines = TextReadings::lastLines(m_passOutputTail, kTailLines);
    const QString ending = endingOf(outcome, QStringLiteral("x264"));
    // The lines no rule showed are the ones that say why; the status alone does not.
    const QStringList unexplained = OutputClassifier::unexplainedLines(lines);
    if (m_errorLine.isEmpty())
        m_errorLine =
            unexplained.isEmpty() ? ending : unexplained.last() + QStringLiteral(" — ") + ending;
    // The view keeps them once the alert is gone, and a queued job, which has no alert, shows
    // them there too.
    emit outputShown((unexplained + QStringList{ending}).join(QLatin1Char('\n')) +
                     QLatin1Char('\n'));
    // Told before the alert, which waits for the user.
    emit finished(JobEnd::Failed, m_errorLine);
    emit attentionRequested();
    if (!m_queued)
        emit alertRequested(OutputClassifier::alertTitle(),
                            OutputClassifier::alertText(
                                lines.isEmpty() ? ending : lines + QLatin1Char('\n') + ending));
}

void EncodeJob::endAudioFailed(const AacConversion::Failure &failure)
{
    forgetPause();
    m_held->claim.release();
    // The pass was stopped for the converter's failure, which is the job's: told in the
    // converter's own words, at once.
    removeJobFiles();
    m_task.reset();
    // The encoder may have said first why the pass cannot go on (the same file without sound):
    // that alert was the job's one, and its line stays the job's.
    const bool alerted = std::exchange(m_passAlerted, true);
    if (!alerted || m_errorLine.isEmpty())
        m_errorLine = failureLine(failure.text);
    setPhase(JobPhase::Failed);
    emit outputShown(failureLine(failure.text) + QLatin1Char('\n'));
    // Told before the alert, which waits for the user.
    emit finished(JobEnd::Failed, m_errorLine);
    emit attentionRequested();
    if (!alerted)
        emit alertRequested(failure.title, failure.text);
}

void EncodeJob::endRefused(const QString &title, const QString &text)
{
    forgetPause();
    m_held->claim.release();
    m_task.reset();
    setPhase(JobPhase::Failed);
    // A queued job says why in its row, without an alert that would hold the queue; the
    // window's own job tells it in the alert, and the form comes back.
    m_ranNoPass = !m_queued;
    m_errorLine = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!m_queued)
        emit alertRequested(title, text);
    emit finished(JobEnd::Failed, m_errorLine);
}

bool EncodeJob::sourceChanged() const
{
    const auto differs = [](const std::optional<FileIdentity> &atStart, const QString &path) {
        return atStart && FileIdentity::of(path) != atStart;
    };
    return differs(m_held->sourceIdentity, m_settings.source) ||
           differs(m_held->audioSourceIdentity, m_settings.audioSource);
}

void EncodeJob::endSourceChanged()
{
    forgetPause();
    m_held->claim.release();
    stopAudioStep();
    removeJobFiles();
    m_task.reset();
    m_errorLine =
        QCoreApplication::translate("EncodeJob", "The source changed while it was being encoded");
    // The bundled encoder may have seen it first and said so in its own alert.
    const bool alerted = std::exchange(m_passAlerted, true);
    setPhase(JobPhase::Failed);
    emit outputShown(m_errorLine + QLatin1Char('\n'));
    emit finished(JobEnd::Failed, m_errorLine);
    emit attentionRequested();
    if (!m_queued && !alerted)
        emit alertRequested(
            QCoreApplication::translate("EncodeJob", "The source changed"),
            QCoreApplication::translate(
                "EncodeJob",
                "The source changed while it was being encoded: %1 was cut short, replaced or "
                "removed after the encode began, so what was encoded is not that file.\n\nWait "
                "until the source is complete and in place, then encode it again.")
                .arg(QDir::toNativeSeparators(m_settings.source)));
}
