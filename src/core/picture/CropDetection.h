#pragma once

#include "media/VideoFacts.h"
#include "picture/PictureSettings.h"
#include "process/AsyncProcess.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// Finds the black bars around a source's picture with ffmpeg's cropdetect on about ten short
// samples spread over the source (a film's opening or credits alone would mislead). The crop
// it gives holds for every frame of every sample: a single bright scene that reaches into a
// bar keeps that bar, so no picture is ever cut. Edges are even, as 4:2:0 needs.
class CropDetection : public QObject
{
    Q_OBJECT
public:
    static constexpr int sampleCount = 10;
    static constexpr double sampleSeconds = 2.0;

    struct Sample {
        double start = 0.0;
        double seconds = 0.0; // 0: to the end of the file
    };
    // Where the samples are taken in a source of this duration: ten spread evenly (each in
    // the middle of its tenth), or the whole file at once when it is not much longer than the
    // samples together; the first samples' worth when the duration is unknown.
    static QList<Sample> samples(double durationSeconds);
    // The bundled ffmpeg's arguments that print cropdetect's findings for one sample.
    static QStringList arguments(const QString &source, const Sample &sample);

    // The extent of picture cropdetect saw in its output so far, in pixels of the source
    // (first and last column and row that are not black); empty when it saw none.
    struct Extent {
        int x1 = -1;
        int x2 = -1;
        int y1 = -1;
        int y2 = -1;
        bool isKnown() const { return x1 >= 0; }
        // The extent that holds what both hold.
        Extent united(const Extent &other) const;
    };
    static Extent readExtent(const QByteArray &output);
    // The edges outside the extent for a picture of this size, rounded to even towards less
    // cut. No crop when no picture was seen at all (a black source has no bars to find).
    static CropEdges edgesFor(const Extent &extent, int width, int height);

    struct Result {
        bool found = false;
        CropEdges crop;
        QString error; // why nothing was found, for the user
    };
    // Runs the samples one after another and waits (the command line, and a job that starts
    // without the crop its settings ask for).
    static Result detect(const QString &source, int width, int height, double durationSeconds);

    // A job's automatic crop found on another file, or on none yet (a queued job, a preset
    // given to many files), is looked for on its source now, and `picture` holds it for the
    // file with `identity`. A line for the job's view when nothing could be found (the
    // picture is then encoded uncropped); empty otherwise.
    static QString findForJob(PictureSettings &picture, const QString &source,
                              const std::optional<FileIdentity> &identity, const VideoFacts &facts);

    explicit CropDetection(QObject *parent = nullptr);
    // Runs the samples beside the event loop; `finished` follows once, from the event loop.
    // A start while one runs drops the earlier one.
    void start(const QString &source, int width, int height, double durationSeconds);
    // Drops the detection under way at once: its sample's ffmpeg is stopped, no `finished`.
    void stop();
    bool isRunning() const { return m_running; }

signals:
    void finished(const QString &source, const CropDetection::Result &result);

private:
    void startSample();
    void sampleFinished(const SyncProcess::Result &result);

    AsyncProcess m_process;
    QString m_source;
    int m_width = -1;
    int m_height = -1;
    QList<Sample> m_samples;
    qsizetype m_next = 0;
    Extent m_extent;
    bool m_running = false;
};

Q_DECLARE_METATYPE(CropDetection::Result)
