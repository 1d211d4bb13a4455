#pragma once

#include "media/VideoFacts.h"
#include "picture/PictureSettings.h"
#include "picture/SampleRunner.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// Finds the black bars around a source's picture with ffmpeg's cropdetect on the samples of
// SampleRunner. The crop it gives holds for every frame of every sample: a single bright scene
// that reaches into a bar keeps that bar, so no picture is ever cut. Edges are even, as 4:2:0
// needs.
class CropDetection : public QObject
{
    Q_OBJECT
public:
    // skip=0 and reset=0: every frame counts, and the extent only grows over a sample.
    static QString filter() { return QStringLiteral("cropdetect=limit=24:round=2:reset=0:skip=0"); }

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
    // given to many files), is what `result` found on its source (the file with `identity`)
    // now. A line for the job's view when nothing could be found (the picture is then encoded
    // uncropped); empty otherwise.
    static QString applyToJob(PictureSettings &picture, const std::optional<FileIdentity> &identity,
                              const Result &result);

    explicit CropDetection(QObject *parent = nullptr);
    // Runs the samples beside the event loop; `finished` follows once, from the event loop.
    // A start while one runs drops the earlier one.
    void start(const QString &source, int width, int height, double durationSeconds);
    // Drops the detection under way at once: its sample's ffmpeg is stopped, no `finished`.
    void stop();
    bool isRunning() const { return m_runner.isRunning(); }

signals:
    void finished(const QString &source, const CropDetection::Result &result);

private:
    void samplesRead(const QString &error);

    SampleRunner m_runner;
    int m_width = -1;
    int m_height = -1;
    Extent m_extent;
};

Q_DECLARE_METATYPE(CropDetection::Result)
