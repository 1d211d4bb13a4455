#pragma once

#include "encoder/EncodeSettings.h"
#include "picture/SubtitleExtraction.h"
#include "process/AsyncProcess.h"
#include "sample/SampleEncode.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

class AppTemporaryFolder;

// One look at a moment of the source: ffmpeg's own frame at that time, and the same frame as
// the job's settings encode it (a sample around it encoded by the real x264, decoded back).
// The steps run one after another beside the event loop: the source's frame, the place of
// the frame in the sample, the copy of a subtitle track burned in, the sample, its frame. A
// new start drops the look under way; the source's frame and the frame's place in the sample
// are kept for the next look at the same moment of the same file, and the subtitles' copy for
// every look at the same track of that file, so a changed setting costs the sample alone. Every
// file is made in a folder of its own inside the app's temporary folder, which goes with the run.
class PreviewRun : public QObject
{
    Q_OBJECT
public:
    struct Request {
        EncodeSettings settings; // the job's, as the form or the command line holds it
        int width = -1;          // the source's picture, as CommandLine::build takes it
        int height = -1;
        qint64 position = 0;     // ms into the source
        qint64 duration = 0;     // the source's, ms; 0 when unknown
        bool sourceFrame = true; // whether the source's own frame is wanted too
    };

    // Subtitles: the subtitle track burned in, copied out of the source once for every look
    // at that source (SubtitleExtraction).
    enum class Step { SourceFrame, FramePlace, Subtitles, Sample, EncodedFrame };

    // What the sample's encode came to: x264's summary of its last pass, and its file.
    struct Sample {
        qint64 frames = 0;
        double seconds = 0.0; // how long its frames last (less than asked at the source's end)
        double kilobitsPerSecond = 0.0;
        double encodeFps = 0.0;
        qint64 bytes = 0;
    };

    // The record the sample is encoded with: the job's, but an automatic crop that has not
    // been found on this source yet is left out (the job looks for it when it starts), never
    // one found on another file. Every pass of the job runs over the sample.
    static EncodeSettings sampleSettings(const EncodeSettings &job);

    // `folder` is the app's temporary folder; it outlives the run.
    explicit PreviewRun(AppTemporaryFolder *folder, QObject *parent = nullptr);
    // Whatever runs is stopped and every file goes.
    ~PreviewRun() override;

    void start(const Request &request);
    // Stops the step under way at once; nothing more is reported for that look.
    void cancel();
    bool isRunning() const { return m_running; }
    // The folder the run's files are in; empty until the first start made it.
    QString workFolder() const;

signals:
    void stepStarted(PreviewRun::Step step);
    // The source's frame at the position; the file stays until the next look at another
    // moment, or the run's end.
    void sourceFrameReady(const QString &png);
    // The encoded frame, with what the sample's encode reported; the file stays until the
    // next start.
    void encodedFrameReady(const QString &png, const PreviewRun::Sample &sample);
    // The look could not be finished; `error` says why, for the user. Nothing follows.
    void failed(const QString &error);

private:
    void resume();
    void next();
    void ffmpeg(Step step, const QStringList &arguments);
    void ffmpegFinished(const SyncProcess::Result &result);
    void sampleFinished(const SampleEncode::Result &result);
    void subtitlesCopied(const QString &file, const QString &error);
    QString newFile(const QString &suffix);
    void fail(const QString &error);
    void removeLookFiles();

    AppTemporaryFolder *m_folder;
    std::unique_ptr<QTemporaryDir> m_work;
    AsyncProcess m_process;
    SampleEncode m_sample;
    Request m_request;
    Step m_step = Step::SourceFrame;
    bool m_running = false;
    quint64 m_files = 0;
    // The first step, or a failure found at the start, runs from the event loop.
    QTimer m_deferred;
    QString m_pendingFailure;

    // What is known of the moment looked at last: its source (path and identity), time, the
    // source's frame and the frame's number in its sample.
    struct Moment {
        QString source;
        std::optional<FileIdentity> identity;
        qint64 position = -1;
        qint64 start = -1;
        QString sourcePng;
        std::optional<qint64> frameIndex;
        bool operator==(const Moment &) const = default;
    };
    Moment m_moment;
    // The subtitle track copied out: of which file, which track, and where.
    struct SubtitleCopy {
        QString source;
        std::optional<FileIdentity> identity;
        int track = 0;
        QString file; // empty when there was nothing to copy: the track is burned from the source
        bool operator==(const SubtitleCopy &) const = default;
    };
    std::optional<SubtitleCopy> m_subtitles;
    SubtitleCopy m_pendingCopy; // the one being made
    SubtitleExtraction m_extraction;
    QString m_samplePath;
    QString m_encodedPng;
    Sample m_sampleResult;
};

Q_DECLARE_METATYPE(PreviewRun::Step)
Q_DECLARE_METATYPE(PreviewRun::Sample)
