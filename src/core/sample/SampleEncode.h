#pragma once

#include "encoder/EncodeSettings.h"
#include "process/AsyncProcess.h"
#include "sample/EncoderSummary.h"
#include "sample/SamplePlan.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class AppTemporaryFolder;

// Samples of a job encoded as the job would encode them: the vector of each of the job's
// passes (CommandLine::build of its record, so its options and filters are the job's), with
// the bundled x264's --sample reading only that stretch of the source, the video alone, into
// a file of the caller's. Several stretches are one run of x264 (--samples): they follow each
// other in the file, each from a keyframe, so x264 starts and fills its lookahead once for
// all of them. Runs beside the event loop at a lower priority, and stops at once when asked;
// the file is the caller's to keep or remove (a stopped or failed sample leaves none).
class SampleEncode : public QObject
{
    Q_OBJECT
public:
    struct Result {
        bool succeeded = false;
        QString error; // the encoder's first error line, or how it ended, when it failed
        // x264's summary of each pass that ran, in order.
        QList<EncoderSummary> passes;
        QString file;
        qint64 bytes = 0; // the file's size
        // The frames of each stretch, in order, as they follow each other in the file.
        QList<qint64> sampleFrames;
        // Each pass's time as it ran, its start and x264's included.
        QList<double> passSeconds;
    };

    // The arguments after the program of one pass of the sample of `settings` (whose rate
    // mode is constant quality or bitrate: a target is resolved first) over `span` into
    // `file`, the picture `width` by `height` as the job crops it. Empty when no pass could
    // be built. `withSsim` asks x264 for the SSIM of the sample as well.
    static QStringList arguments(const EncodeSettings &settings, int pass, const SampleSpan &span,
                                 const QString &file, int width, int height, bool withSsim);
    // The same over several stretches, one after the other.
    static QStringList arguments(const EncodeSettings &settings, int pass,
                                 const QList<SampleSpan> &spans, const QString &file, int width,
                                 int height, bool withSsim);

    // `folder` holds x264's two-pass statistics while a sample runs; it outlives this.
    explicit SampleEncode(AppTemporaryFolder *folder, QObject *parent = nullptr);
    ~SampleEncode() override;

    // 10 unless told: an estimate in the background leaves the machine to what the user does.
    void setNiceness(int niceness) { m_niceness = niceness; }
    // Runs every pass of `settings` on `span` into `file`; `finished` follows once, from the
    // event loop. A start while one runs drops the earlier one.
    void start(const EncodeSettings &settings, const SampleSpan &span, const QString &file,
               int width, int height, bool withSsim = false);
    void start(const EncodeSettings &settings, const QList<SampleSpan> &spans, const QString &file,
               int width, int height, bool withSsim = false);
    // Drops the sample under way: its encoder stops, its file goes, no `finished`.
    void stop();
    bool isRunning() const { return m_running; }

signals:
    void finished(const SampleEncode::Result &result);

private:
    void startPass();
    void passFinished(const SyncProcess::Result &run);
    void fail(const QString &error);

    AppTemporaryFolder *m_folder;
    AsyncProcess m_process;
    int m_niceness = 10;
    EncodeSettings m_settings;
    QList<SampleSpan> m_spans;
    QElapsedTimer m_passClock;
    QString m_file;
    int m_width = -1;
    int m_height = -1;
    bool m_withSsim = false;
    int m_pass = 0;
    bool m_running = false;
    // Which start a queued failure belongs to: one of a stopped start is dropped.
    quint64 m_run = 0;
    Result m_result;
};

Q_DECLARE_METATYPE(SampleEncode::Result)
