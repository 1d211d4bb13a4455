#pragma once

#include "encoder/EncodeSettings.h"
#include "process/AsyncProcess.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

// One short range of a source encoded with a job's settings, to see or measure what the job
// will make without encoding the whole file (the preview's frame; an estimate's samples). The
// vector is the job's own pass (CommandLine::build of its record), so every x264 option and
// the picture's filters are the job's, with these differences: the bundled x264 reads only the
// range (--sample START,LENGTH) and writes the video alone into the given .mkv, without audio
// or any other track; and a bitrate job's two passes become one pass at its bitrate (a first
// pass over a few seconds would teach the second nothing about the whole file).
class SampleEncode : public QObject
{
    Q_OBJECT
public:
    struct Range {
        double start = 0.0;   // seconds into the source
        double seconds = 2.0; // how much of it
    };

    struct Result {
        bool succeeded = false;
        QString error;                  // why not, in words for the user
        QString outputFile;             // the .mkv written; the caller's to remove
        qint64 bytes = 0;               // its size on disk
        qint64 frames = 0;              // how many frames x264 encoded
        double seconds = 0.0;           // how long they last (fewer than asked at the source's end)
        double kilobitsPerSecond = 0.0; // x264's bitrate of the video (1 kb/s = 1000 bit/s)
        double encodeFps = 0.0;         // how fast x264 went, frames per second
    };

    // What x264's last line says of an encode: "encoded 50 frames, 95.51 fps, 1510.43 kb/s".
    struct Summary {
        qint64 frames = 0;
        double fps = 0.0;
        double kilobitsPerSecond = 0.0;
    };
    static std::optional<Summary> readSummary(const QByteArray &output);

    // The record a sample is encoded with: the job's, writing `outputFile`, without audio and
    // without the source's other tracks. An automatic crop that has not been found on this
    // source yet is left out (the job looks for it when it starts), never one found on
    // another file.
    static EncodeSettings sampleSettings(const EncodeSettings &job, const QString &outputFile);
    // Whether the sample runs the job's passes as one: a bitrate job's two.
    static bool joinsPasses(const EncodeSettings &job) { return job.passes() > 1; }
    // The bundled x264's vector for the sample; empty when the job's cannot be built (no
    // encoder). `sourceWidth`/`sourceHeight` as CommandLine::build takes them.
    static QStringList arguments(const EncodeSettings &job, int sourceWidth, int sourceHeight,
                                 const Range &range, const QString &outputFile);

    explicit SampleEncode(QObject *parent = nullptr);
    // A sample still running is cancelled.
    ~SampleEncode() override;

    // Starts the encode beside the event loop; `finished` follows once, from the event loop,
    // also when it cannot start. A start while one runs cancels that one first.
    void start(const EncodeSettings &job, int sourceWidth, int sourceHeight, const Range &range,
               const QString &outputFile);
    // Stops the encode under way at once and removes what it wrote; no `finished` comes.
    void cancel();
    bool isRunning() const { return m_running; }

signals:
    void finished(const SampleEncode::Result &result);

private:
    void ended(const SyncProcess::Result &run);
    void removeOutput();

    AsyncProcess m_process;
    QString m_outputFile;
    double m_frameRate = 0.0;
    double m_rangeSeconds = 0.0;
    qint64 m_pid = 0;
    bool m_running = false;
};

Q_DECLARE_METATYPE(SampleEncode::Result)
