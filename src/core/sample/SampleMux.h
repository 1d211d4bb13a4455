#pragma once

#include "encoder/EncodeSettings.h"
#include "process/AsyncProcess.h"
#include "sample/SamplePlan.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class AppTemporaryFolder;

// What the rest of a job's file takes beside x264's video, measured on one sample: the
// sample's video and the job's audio over the same stretch, in the job's audio mode, muxed
// into the job's container as the bundled x264 muxes the whole file (an AAC mode converts
// the stretch with the job's own afconvert first). The muxed file's packets are then counted
// with ffprobe: the audio's bytes and length, and what the container added around them. A
// Matroska file without audio is x264's own, which needs no mux and is counted as it is.
// `headersOnly` muxes the first few frames alone, for what a container adds whatever the
// length of the file.
class SampleMux : public QObject
{
    Q_OBJECT
public:
    struct Result {
        bool succeeded = false;
        QString error;
        qint64 fileBytes = 0;
        qint64 videoBytes = 0;
        qint64 audioBytes = 0;
        double seconds = 0.0; // the video's length in the muxed sample
        double audioSeconds = 0.0;
        qint64 overheadBytes = 0; // the file less its packets
    };

    // One program of the measure: the bundled helper's name and its arguments.
    struct Command {
        QString program;
        QStringList arguments;
    };
    // Every program the measure runs, in order, the last being ffprobe on `muxed` (which is
    // the video file itself when no mux is needed). `audioRange` is the AAC an AAC mode's
    // stretch is converted to, with `aiffRange` the AIFF before it.
    static QList<Command> commands(const EncodeSettings &settings, const SampleSpan &span,
                                   const QString &videoFile, const QString &muxed,
                                   const QString &aiffRange, const QString &audioRange,
                                   bool headersOnly);
    // Whether the job's file is muxed by ffmpeg rather than written by x264 alone.
    static bool needsMux(const EncodeSettings &settings);
    // ffprobe's JSON of packets and streams, for a file of `fileBytes`.
    static Result readPackets(const QByteArray &json, qint64 fileBytes);

    explicit SampleMux(AppTemporaryFolder *folder, QObject *parent = nullptr);
    ~SampleMux() override;

    void setNiceness(int niceness) { m_niceness = niceness; }
    // `finished` follows once, from the event loop; the files it made are gone by then.
    void start(const EncodeSettings &settings, const SampleSpan &span, const QString &videoFile,
               bool headersOnly = false);
    // Drops the measure under way, with its files; no `finished`.
    void stop();
    bool isRunning() const { return m_running; }

signals:
    void finished(const SampleMux::Result &result);
    // The measure's end, heard again from the event loop as `finished`.
    void ended(quint64 run, const SampleMux::Result &result);

private:
    void runNext();
    void stepFinished(const SyncProcess::Result &run);
    void removeFiles();
    void end(const Result &result);

    AppTemporaryFolder *m_folder;
    AsyncProcess m_process;
    int m_niceness = 10;
    QList<Command> m_commands;
    qsizetype m_next = 0;
    QString m_muxed;
    QStringList m_made;
    bool m_running = false;
    quint64 m_run = 0;
};

Q_DECLARE_METATYPE(SampleMux::Result)
