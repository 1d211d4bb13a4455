/*
 * Makes two pictures of one moment, the source's frame and the same frame out of a short encoded
 * sample, through a chain of asynchronous runs. start() records the request and arms a timer;
 * next() then walks m_step until a step needs a run, and that run's finished handler stores the
 * result, moves m_step on and calls next() again. The source's frame, its frame index and the
 * copied subtitles outlive a request, so a later one for the same file and moment can skip those
 * steps. A request ends in failed(), in encodedFrameReady() or silently in cancel(), and m_running
 * turns away results that arrive afterwards.
 */
#include "preview/PreviewRun.h"

#include "platform/AppTemporaryFolder.h"
#include "platform/Bundle.h"
#include "preview/FrameGrab.h"
#include "preview/PreviewTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace
{

QString ffmpegTool()
{
    return Bundle::pathForResource(QStringLiteral("ffmpeg"));
}

// What ffmpeg said last, or how it ended when it said nothing.
QString lastWords(const SyncProcess::Result &result)
{
    if (!result.started)
        return result.error;
    const QString output = QString::fromUtf8(result.output).trimmed();
    // The output is trimmed before it is split, so "a\nb\n" yields "b" and not the empty text
    // after the last line break.
    QString last = output.section(QLatin1Char('\n'), -1).trimmed();
    if (!last.isEmpty())
        return last;
    return QCoreApplication::translate("PreviewRun", "exit status %1").arg(result.exitCode);
}

// An empty file counts as none, so a run that exits well without writing a picture is still
// noticed.
bool hasFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}

} // namespace

// When the picture settings still need detection for this file, the sample is encoded with default
// crop edges instead of waiting for it. The job's own settings are not touched, as the change is
// made on a copy.
EncodeSettings PreviewRun::sampleSettings(const EncodeSettings &job)
{
    EncodeSettings sample = job;
    const std::optional<FileIdentity> identity =
        job.sourceFacts ? std::optional<FileIdentity>(job.sourceFacts->identity) : std::nullopt;
    if (sample.picture.needsDetection(identity)) {
        sample.picture.crop = CropEdges();
        sample.picture.cropFoundFor.reset();
    }
    return sample;
}

PreviewRun::PreviewRun(AppTemporaryFolder *folder, QObject *parent)
    : QObject(parent), m_folder(folder), m_sample(folder)
{
    // Someone is waiting to see it: the sample runs at the app's own priority.
    m_sample.setNiceness(0);
    m_deferred.setSingleShot(true);
    m_deferred.setInterval(0);
    connect(&m_deferred, &QTimer::timeout, this, &PreviewRun::resume);
    connect(&m_process, &AsyncProcess::finished, this, &PreviewRun::ffmpegFinished);
    connect(&m_sample, &SampleEncode::finished, this, &PreviewRun::sampleFinished);
    connect(&m_extraction, &SubtitleExtraction::finished, this, &PreviewRun::subtitlesCopied);
}

PreviewRun::~PreviewRun()
{
    // Runs are stopped first, because they write into the folder that is removed below.
    cancel();
    if (m_subtitles && !m_subtitles->file.isEmpty())
        QFile::remove(m_subtitles->file);
    // The folder goes with what it holds (QTemporaryDir removes it).
    m_work.reset();
}

QString PreviewRun::workFolder() const
{
    return m_work ? m_work->path() : QString();
}

// Needs m_work to exist. The counter goes on across requests, so a new file does not reuse an
// earlier one's name: after six files, "-sample.mkv" becomes "7-sample.mkv".
QString PreviewRun::newFile(const QString &suffix)
{
    // The folder is this run's alone, inside the app's private one: a counter is name enough.
    return QDir(m_work->path()).filePath(QStringLiteral("%1%2").arg(++m_files).arg(suffix));
}

void PreviewRun::start(const Request &request)
{
    // Comes before any state changes, since cancel() reads m_step and m_moment to tidy up after
    // the previous request.
    cancel();
    m_request = request;
    m_running = true;
    QString failure;
    if (m_request.settings.needsSamples())
        failure = QCoreApplication::translate("PreviewRun",
                                              "A target size or quality is turned into a "
                                              "bitrate or CRF when the job starts; choose a CRF "
                                              "or a bitrate to see the frame.");
    QString why;
    if (failure.isEmpty() && !m_work) {
        if (m_folder && m_folder->create(&why)) {
            auto work = std::make_unique<QTemporaryDir>(
                QDir(m_folder->path()).filePath(QStringLiteral("preview-XXXXXX")));
            if (work->isValid())
                m_work = std::move(work);
            else
                why = work->errorString();
        }
        if (!m_work)
            failure = QCoreApplication::translate("PreviewRun",
                                                  "The preview's temporary folder could not be "
                                                  "made: %1")
                          .arg(why);
    }
    // Never from inside start(): its caller has not finished setting up.
    m_pendingFailure = failure;
    // The timer fires only once control is back in the event loop, so the moment and the step set
    // below are in place when resume() runs.
    m_deferred.start();
    if (!failure.isEmpty())
        return;
    Moment moment;
    moment.source = QFileInfo(request.settings.source).absoluteFilePath();
    if (request.settings.sourceFacts)
        moment.identity = request.settings.sourceFacts->identity;
    moment.position = request.position;
    moment.start = FrameGrab::sampleStart(request.position, request.duration);
    // Without the file's identity a file replaced at the same path would show its old frame.
    const bool same = moment.identity && m_moment.source == moment.source &&
                      m_moment.identity == moment.identity &&
                      m_moment.position == moment.position && m_moment.start == moment.start;
    if (!same) {
        // The path given out by sourceFrameReady() stops being valid here, when a request for
        // another moment arrives.
        if (!m_moment.sourcePng.isEmpty())
            QFile::remove(m_moment.sourcePng);
        m_moment = moment;
        // A sample that starts on the frame itself has none before it, so the counting run is
        // skipped. Position 0 is such a case, as sampleSpan() keeps the start between 0 and the
        // position.
        if (moment.start == moment.position)
            m_moment.frameIndex = 0;
    }
    m_step = Step::SourceFrame;
}

void PreviewRun::resume()
{
    if (!m_running)
        return;
    if (!m_pendingFailure.isEmpty())
        fail(m_pendingFailure);
    else
        next();
}

void PreviewRun::cancel()
{
    // An idle run may still hold the encoded picture of its last request, so a path from
    // encodedFrameReady() is good only until the next start() or cancel().
    if (!m_running) {
        removeLookFiles();
        return;
    }
    // Cleared before the runs are stopped, so that a finished signal sent while stopping is
    // ignored.
    m_running = false;
    m_deferred.stop();
    m_process.stop();
    m_sample.stop();
    m_extraction.stop();
    // A source's frame that was being made is not kept half-written.
    if (m_step == Step::SourceFrame && !m_moment.sourcePng.isEmpty() &&
        !hasFile(m_moment.sourcePng)) {
        QFile::remove(m_moment.sourcePng);
        m_moment.sourcePng.clear();
    }
    removeLookFiles();
}

// The paths are cleared along with the files because next() takes an empty m_samplePath to mean
// that the sample is still to be made.
void PreviewRun::removeLookFiles()
{
    for (QString *path : {&m_samplePath, &m_encodedPng}) {
        if (!path->isEmpty())
            QFile::remove(*path);
        path->clear();
    }
}

// Everything is stopped and the sample's files are gone before the signal, so a receiver finds an
// idle run. What m_moment and m_subtitles hold is kept for the next request.
void PreviewRun::fail(const QString &error)
{
    m_running = false;
    m_deferred.stop();
    m_process.stop();
    m_sample.stop();
    m_extraction.stop();
    removeLookFiles();
    emit failed(error);
}

// Each case either starts its work and returns, or finds the result at hand and falls through to
// the next. The order matters: the encoded frame can be picked only with both the index and the
// sample known.
void PreviewRun::next()
{
    const QString tool = ffmpegTool();
    if (tool.isNull()) {
        fail(QCoreApplication::translate("PreviewRun", "Tessor's ffmpeg helper is missing from its "
                                                       "installation. Install Tessor again."));
        return;
    }
    const QString &source = m_request.settings.source;
    switch (m_step) {
    case Step::SourceFrame:
        if (m_request.sourceFrame) {
            if (m_moment.sourcePng.isEmpty()) {
                m_moment.sourcePng = newFile(QStringLiteral("-source.png"));
                ffmpeg(Step::SourceFrame, FrameGrab::sourceFrameArguments(source, m_moment.position,
                                                                          m_moment.sourcePng));
                return;
            }
            emit sourceFrameReady(m_moment.sourcePng);
            // A receiver may have called cancel() during the signal; going on would start a run
            // nobody wants.
            if (!m_running)
                return;
        }
        m_step = Step::FramePlace;
        [[fallthrough]];
    case Step::FramePlace:
        if (!m_moment.frameIndex) {
            ffmpeg(Step::FramePlace,
                   FrameGrab::frameCountArguments(source, m_moment.start, m_moment.position));
            return;
        }
        m_step = Step::Subtitles;
        [[fallthrough]];
    case Step::Subtitles:
        if (const int track = m_request.settings.picture.burnTrack; track > 0) {
            SubtitleCopy wanted;
            wanted.source = m_moment.source;
            wanted.identity = m_moment.identity;
            wanted.track = track;
            // Without the file's identity a file replaced at the same path would keep its
            // old lines.
            if (!m_subtitles || !wanted.identity || m_subtitles->source != wanted.source ||
                m_subtitles->identity != wanted.identity || m_subtitles->track != track) {
                if (m_subtitles && !m_subtitles->file.isEmpty())
                    QFile::remove(m_subtitles->file);
                // Emptied before the new copy starts and filled again by subtitlesCopied() only on
                // success, so a failed or cancelled copy is not taken for a usable one later.
                m_subtitles.reset();
                emit stepStarted(Step::Subtitles);
                if (m_running)
                    m_extraction.start(source, track, m_work->path());
                m_pendingCopy = wanted;
                return;
            }
        }
        m_step = Step::Sample;
        [[fallthrough]];
    case Step::Sample:
        if (m_samplePath.isEmpty()) {
            m_samplePath = newFile(QStringLiteral("-sample.mkv"));
            emit stepStarted(Step::Sample);
            EncodeSettings sample = sampleSettings(m_request.settings);
            if (sample.picture.burnTrack > 0 && m_subtitles && !m_subtitles->file.isEmpty())
                sample = SubtitleExtraction::burning(sample, m_subtitles->file);
            // Uses the same position and duration as sampleStart() in start(), so the sample
            // begins at the very millisecond the frames were counted from.
            m_sample.start(sample, FrameGrab::sampleSpan(m_request.position, m_request.duration),
                           m_samplePath, m_request.width, m_request.height);
            return;
        }
        m_step = Step::EncodedFrame;
        [[fallthrough]];
    case Step::EncodedFrame: {
        m_encodedPng = newFile(QStringLiteral("-encoded.png"));
        // A sample cut short by the source's end holds fewer frames than the count says.
        const qint64 index = std::clamp<qint64>(*m_moment.frameIndex, 0,
                                                std::max<qint64>(m_sampleResult.frames - 1, 0));
        ffmpeg(Step::EncodedFrame,
               FrameGrab::numberedFrameArguments(m_samplePath, index, m_encodedPng));
        return;
    }
    }
}

void PreviewRun::ffmpeg(Step step, const QStringList &arguments)
{
    // Set before the process starts, because ffmpegFinished() has only m_step to tell which run
    // has ended.
    m_step = step;
    emit stepStarted(step);
    if (m_running)
        m_process.start(ffmpegTool(), arguments);
}

void PreviewRun::ffmpegFinished(const SyncProcess::Result &result)
{
    if (!m_running)
        return;
    const QString at = PreviewTexts::positionText(m_request.position);
    switch (m_step) {
    case Step::SourceFrame:
        // A run that succeeds without a picture means no frame at or after the position, so it
        // gets its own message. The path is cleared either way, or a later request for this moment
        // would take the picture as made.
        if (!result.succeeded() || !hasFile(m_moment.sourcePng)) {
            QFile::remove(m_moment.sourcePng);
            m_moment.sourcePng.clear();
            fail(result.succeeded()
                     ? QCoreApplication::translate("PreviewRun", "The source has no frame at %1.")
                           .arg(at)
                     : QCoreApplication::translate("PreviewRun",
                                                   "ffmpeg could not read the source's frame "
                                                   "at %1: %2")
                           .arg(at, lastWords(result)));
            return;
        }
        emit sourceFrameReady(m_moment.sourcePng);
        if (!m_running)
            return;
        m_step = Step::FramePlace;
        break;
    case Step::FramePlace: {
        const std::optional<qint64> count = FrameGrab::readFrameCount(result.output);
        if (!result.succeeded() || !count) {
            fail(QCoreApplication::translate("PreviewRun",
                                             "ffmpeg could not read the source before %1: %2")
                     .arg(at, lastWords(result)));
            return;
        }
        // The count of earlier frames is the wanted frame's number from 0: with a start at 9000
        // ms, a position of 10000 ms and 25 frames a second, frames 0 to 24 come before and the
        // wanted one is 25.
        m_moment.frameIndex = *count;
        m_step = Step::Subtitles;
        break;
    }
    case Step::EncodedFrame: {
        if (!result.succeeded() || !hasFile(m_encodedPng)) {
            fail(QCoreApplication::translate("PreviewRun",
                                             "ffmpeg could not read the encoded sample: %1")
                     .arg(lastWords(result)));
            return;
        }
        // The sample itself is no longer needed; its frame is.
        QFile::remove(m_samplePath);
        m_samplePath.clear();
        // Set before the signal, so a receiver that calls start() at once begins from an idle run.
        m_running = false;
        emit encodedFrameReady(m_encodedPng, m_sampleResult);
        return;
    }
    // These steps run in m_extraction and m_sample, whose own handlers carry the chain on.
    case Step::Subtitles:
    case Step::Sample:
        return;
    }
    next();
}

void PreviewRun::subtitlesCopied(const QString &file, const QString &error)
{
    if (!m_running)
        return;
    if (!error.isEmpty()) {
        fail(QCoreApplication::translate("PreviewRun",
                                         "The subtitles to burn in could not be read: %1")
                 .arg(error));
        return;
    }
    m_subtitles = m_pendingCopy;
    m_subtitles->file = file;
    m_step = Step::Sample;
    next();
}

void PreviewRun::sampleFinished(const SampleEncode::Result &result)
{
    if (!m_running)
        return;
    if (!result.succeeded || result.passes.isEmpty()) {
        m_samplePath.clear();
        fail(QCoreApplication::translate("PreviewRun", "The sample could not be encoded: %1")
                 .arg(result.error));
        return;
    }
    // The last pass describes the finished sample when there are several; the check above
    // guarantees there is one.
    const EncoderSummary &last = result.passes.constLast();
    m_sampleResult = Sample{};
    m_sampleResult.frames = last.frames;
    m_sampleResult.kilobitsPerSecond = last.kilobitsPerSecond;
    m_sampleResult.encodeFps = last.fps;
    m_sampleResult.bytes = result.bytes;
    // 48 frames at 24 a second give 2 seconds. With no frame rate known, 500000 video bytes at
    // 2000 kbit/s give 4000000 / 2000000, also 2 seconds; with neither figure the length stays 0,
    // which avoids a division by zero.
    const double frameRate =
        m_request.settings.sourceFacts ? m_request.settings.sourceFacts->video.frameRate : 0.0;
    // x264's bitrate is over the frames' own time: their bytes at that rate give it back.
    m_sampleResult.seconds = frameRate > 0 ? static_cast<double>(last.frames) / frameRate
                             : last.kilobitsPerSecond > 0
                                 ? last.videoBytes() * 8.0 / (last.kilobitsPerSecond * 1000.0)
                                 : 0.0;
    m_step = Step::EncodedFrame;
    next();
}
