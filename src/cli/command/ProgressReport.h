#pragma once

#include "job/JobEnd.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <cstdio>
#include <optional>

class EncodeJob;

// How `tessor encode` tells a job's course: one line redrawn on a terminal, one plain line
// per percent step otherwise, one JSON object per event for programs, or errors only. Errors
// and alerts go to standard error in every mode; the rest to standard output.
class ProgressReport : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Terminal, Plain, Json, Quiet };

    ProgressReport(Mode mode, std::FILE *out, std::FILE *err, QObject *parent = nullptr);

    // Follows the job from its start; `frameRate` (of the source, 0 when unknown) turns the
    // encoder's bitrate into an estimated size.
    void follow(EncodeJob *job, double frameRate);
    // The job was stopped by a signal.
    void stoppedBySignal(int signal);
    // A refusal before any job was made (a missing source, a bad settings file): the error
    // on standard error, and a "failed" event for a program that reads the JSON.
    void refused(const QString &title, const QString &text);
    // A write to standard output failed (a full disk, a closed pipe): what it printed is
    // lost, so the run must not end as if it had been read. Said once, on standard error.
    bool outputLost() const { return m_outputLost; }

    // The pieces, for the tests.
    struct Figures {
        int pass = 0;
        int passes = 0;
        double percent = 0.0;
        QString fps;
        QString eta;
        std::optional<qint64> estimatedBytes;
    };
    static QString line(const Figures &figures);
    // The size the pass's file will reach at the rate the encoder reports, from one of its
    // progress lines ("[42.0%] 42/100 frames, 80.00 fps, 1200.50 kb/s, eta 0:00:01").
    static std::optional<qint64> estimatedBytes(const QString &chunk, double frameRate);
    static QString sizeText(qint64 bytes);
    static QJsonObject progressEvent(const Figures &figures);

signals:
    // The first failed write to standard output.
    void outputFailed();

private:
    void print(std::FILE *stream, const QString &text);
    void event(const QJsonObject &object);
    void endLine();
    void error(const QString &text);

    Mode m_mode;
    std::FILE *m_out;
    std::FILE *m_err;
    Figures m_figures;
    double m_frameRate = 0.0;
    int m_lastStep = -1;
    bool m_lineOpen = false;
    bool m_outputLost = false;
    QElapsedTimer m_elapsed;
};
