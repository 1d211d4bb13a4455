#pragma once

#include "media/FileIdentity.h"
#include "picture/PictureSettings.h"
#include "picture/SampleRunner.h"

#include <QObject>
#include <QString>

struct VideoFacts;

// Tells an interlaced source from a progressive one with ffmpeg's idet on the samples of
// SampleRunner: idet judges each frame from its two fields and their neighbours, and the
// counts of all samples together decide. A source whose frames are mostly woven from two
// fields is interlaced, in the field order most of them show.
class InterlaceDetection : public QObject
{
    Q_OBJECT
public:
    static QString filter() { return QStringLiteral("idet"); }

    // idet's counts over the frames, from its "Multi frame detection" line (the judgement
    // that also weighs the neighbouring frames).
    struct Counts {
        qint64 topFirst = 0;
        qint64 bottomFirst = 0;
        qint64 progressive = 0;
        qint64 undetermined = 0;
        Counts plus(const Counts &other) const;
        bool any() const { return topFirst + bottomFirst + progressive + undetermined > 0; }
    };
    static Counts readCounts(const QByteArray &output);
    // What the counts say: interlaced when more frames are woven than whole, in the order of
    // the most; progressive otherwise (also when no frame could be judged: a still picture
    // shows no combing to remove).
    static FieldOrder verdict(const Counts &counts);

    struct Result {
        bool found = false;
        FieldOrder fields = FieldOrder::Progressive;
        QString error; // why nothing was found, for the user
    };
    // Runs the samples one after another and waits (a command that prints the commands).
    static Result detect(const QString &source, double durationSeconds);

    // A job's automatic deinterlace looked for on another file, or on none yet, is what
    // `result` found on its source (the file with `identity`) now. A line for the job's view
    // when nothing could be found (the picture is then encoded as it is); empty otherwise.
    static QString applyToJob(PictureSettings &picture, const std::optional<FileIdentity> &identity,
                              const Result &result);
    // What was found, in the form's words ("Interlaced, top field first").
    static QString describe(FieldOrder fields);

    explicit InterlaceDetection(QObject *parent = nullptr);
    // Runs the samples beside the event loop; `finished` follows once, from the event loop.
    // A start while one runs drops the earlier one.
    void start(const QString &source, double durationSeconds);
    // Drops the detection under way at once; no `finished`.
    void stop();
    bool isRunning() const { return m_runner.isRunning(); }

signals:
    void finished(const QString &source, const InterlaceDetection::Result &result);

private:
    void samplesRead(const QString &error);

    SampleRunner m_runner;
    Counts m_counts;
};

Q_DECLARE_METATYPE(InterlaceDetection::Result)
