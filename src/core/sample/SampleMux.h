#pragma once

#include "encoder/EncodeSettings.h"
#include "process/AsyncProcess.h"
#include "sample/SamplePlan.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class AppTemporaryFolder;

// What the samples of an estimate hold, and what the rest of a job's file takes beside x264's
// video, measured once for all of them: the samples' video (one file, the stretches one after
// the other, as SampleEncode writes them) and the job's audio over the same stretches, in the
// job's audio mode, muxed into the job's container as the bundled x264 muxes the whole file.
// The stretches' audio is encoded first, into a file of its own (an AAC mode with the job's
// own afconvert, MP3 and ALAC by ffmpeg into the job's container), which needs nothing of the
// video: `prepare` runs it while x264 encodes the samples, on the core x264's start leaves
// free. The mux lists the packets it writes (ffmpeg's framecrc of the same copies, beside the
// file), and they are cut back into the stretches: each one's video and audio, and what the
// container added around them all; a mux of a frame alone tells what a container adds
// whatever the length of the file. A Matroska file without audio is x264's own, which needs no
// mux and is counted as it is, with ffprobe. Copied audio cannot be cut and joined, so its
// stretches are counted in the source itself, and the mux takes as much of it in one piece;
// as a container may rewrite a copied codec's packets, its muxes are counted with ffprobe.
// The mux of one frame needs nothing of the mux of the stretches, so it runs beside it: each
// is a short program of one core's work.
class SampleMux : public QObject
{
    Q_OBJECT
public:
    // One stretch as the muxed file holds it.
    struct Part {
        qint64 frames = 0;
        qint64 videoBytes = 0;
        qint64 firstFrameBytes = 0; // the keyframe it starts with
        qint64 keyframes = 0;       // those after the first: x264's own scene cuts
        qint64 audioBytes = 0;
        double audioSeconds = 0.0;
    };
    struct Result {
        bool succeeded = false;
        QString error;
        QList<Part> parts; // in the order of the stretches
        qint64 fileBytes = 0;
        double seconds = 0.0;          // the video's length in the muxed file
        qint64 overheadBytes = 0;      // the file less its packets
        qint64 fixedOverheadBytes = 0; // the same of a mux of one frame
        // The mux's own pace, for the time a job's remux takes: ffmpeg's start (the mux of
        // one frame took it), and the seconds of file it muxed per second once it ran.
        double muxStartSeconds = 0.0;
        double muxSpeed = 0.0; // 0: no mux, or not known
    };

    // One program of the measure: the bundled helper's name and its arguments.
    struct Command {
        enum class Step { Audio, EncodedAudio, CopiedAudio, Mux, Probe, HeadersMux, HeadersProbe };
        QString program;
        QStringList arguments;
        Step step = Step::Probe;
        bool operator==(const Command &) const = default;
    };
    // Every program the measure runs, in order: the stretches' audio as the mode encodes it,
    // into `audio` (an AAC mode: ffmpeg to `aiff`, then afconvert; MP3 and ALAC: ffmpeg),
    // copied audio's count, the mux into `muxed` (listing its packets beside it, in `muxed`
    // with ".packets" added; copied audio's: its ffprobe after it), or the ffprobe of the video
    // file itself when no mux is needed, then the mux of one frame into `headers` (the same),
    // which starts with the mux of the stretches, beside it. Those before the mux need no video.
    // `videoOnly` counts the video file alone.
    static QList<Command> commands(const EncodeSettings &settings, const QList<SampleSpan> &spans,
                                   const QString &videoFile, const QString &muxed,
                                   const QString &headers, const QString &aiff,
                                   const QString &audio, bool videoOnly);
    // Whether the job's file is muxed by ffmpeg rather than written by x264 alone.
    static bool needsMux(const EncodeSettings &settings);
    // ffprobe's JSON of packets and streams of a file of `fileBytes`, cut into stretches of
    // `frames` video frames and `seconds` of audio each.
    static Result readPackets(const QByteArray &json, qint64 fileBytes, const QList<qint64> &frames,
                              const QList<double> &seconds);
    // The same of ffmpeg's framecrc list of the packets it muxed.
    static Result readPacketList(const QByteArray &list, qint64 fileBytes,
                                 const QList<qint64> &frames, const QList<double> &seconds);
    // ffprobe's JSON of the packets of copied audio read over several stretches, one after
    // the other: each stretch's bytes and seconds, where the packets' times jump.
    static QList<Part> readCopiedAudio(const QByteArray &json, qsizetype stretches);

    explicit SampleMux(AppTemporaryFolder *folder, QObject *parent = nullptr);
    ~SampleMux() override;

    void setNiceness(int niceness) { m_niceness = niceness; }
    // Starts what needs no video (the stretches' audio) while the samples are found and
    // encoded; the `start` that follows with the same settings and as many stretches as long
    // goes on from it, any other start drops it. The audio then stays that of these
    // stretches, also where the video's moved to a keyframe: a sample of the audio as good,
    // and as long. Nothing is said until that start's `finished`, but a failure, which is
    // said at once.
    void prepare(const EncodeSettings &settings, const QList<SampleSpan> &spans);
    // `finished` follows once, from the event loop; the files it made are gone by then.
    // `sampleFrames` are the frames of each stretch in `videoFile`.
    void start(const EncodeSettings &settings, const QList<SampleSpan> &spans,
               const QString &videoFile, const QList<qint64> &sampleFrames, bool videoOnly = false);
    // Drops the measure under way, with its files; no `finished`.
    void stop();
    bool isRunning() const { return m_running; }

signals:
    void finished(const SampleMux::Result &result);
    // The measure's end, heard again from the event loop as `finished`.
    void ended(quint64 run, const SampleMux::Result &result);

private:
    // The files' names and the state of a new measure; false (and ended) without a folder.
    bool begin(const EncodeSettings &settings, const QList<SampleSpan> &spans);
    QList<Command> commandsFor(const EncodeSettings &settings, const QList<SampleSpan> &spans,
                               const QString &videoFile, bool videoOnly) const;
    static bool needsVideo(const Command &command);
    // The installed helper of `command`; empty (and the measure ended) when it is missing.
    QString programOf(const Command &command);
    void runNext();
    void runBeside();
    void stepFinished(const SyncProcess::Result &run);
    void besideFinished(const SyncProcess::Result &run);
    // What `command` found; false once the measure has ended on its failure.
    bool take(const Command &command, const SyncProcess::Result &run, double took);
    void endIfDone();
    // The job's remux's pace from the mux's report: it encodes the audio as it muxes, so the
    // samples' audio encode and their mux one after the other.
    double muxSpeedOf(const QByteArray &output) const;
    void removeFiles();
    void end(const Result &result);

    AppTemporaryFolder *m_folder;
    AsyncProcess m_process;
    AsyncProcess m_beside; // the mux of one frame and its count
    int m_niceness = 10;
    QList<Command> m_commands; // those that run one after the other
    QList<Command> m_besideCommands;
    qsizetype m_next = 0;
    qsizetype m_besideNext = 0;
    QElapsedTimer m_besideClock;
    // The stretches' audio encoded by `prepare`, waiting for the video; the program of the
    // chain in order is running.
    bool m_waitsForVideo = false;
    bool m_busy = false;
    QList<SampleSpan> m_preparedSpans; // the stretches whose audio `prepare` encodes
    QString m_stem;
    QString m_extension;
    double m_audioSpeed = 0.0; // the stretches' audio encoded per second, 0 when not
    QList<qint64> m_sampleFrames;
    QList<double> m_sampleSeconds;
    QString m_muxed;
    QString m_headers;
    QStringList m_made;
    QElapsedTimer m_stepClock;
    Result m_result;
    // What the chain beside found, kept apart until both chains are done.
    qint64 m_fixedOverheadBytes = 0;
    double m_muxStartSeconds = 0.0;
    QList<Part> m_copiedAudio;
    bool m_running = false;
    quint64 m_run = 0;
};

Q_DECLARE_METATYPE(SampleMux::Result)
