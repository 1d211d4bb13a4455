#pragma once

#include "process/AsyncProcess.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// Looks at a source's picture through one of ffmpeg's detecting filters (cropdetect, idet) on
// short samples spread over the source, one ffmpeg run per sample: a film's opening or credits
// alone would mislead. The detections differ only in their filter and in how they read what
// it printed; where the samples lie, how they run (beside the event loop and stoppable, or
// waited for) and what a failure says are this one class's.
class SampleRunner : public QObject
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
    // The bundled ffmpeg's arguments that run `filter` over one sample and print its findings.
    static QStringList arguments(const QString &source, const Sample &sample,
                                 const QString &filter);

    // What each sample's output is given to.
    using Reader = std::function<void(const QByteArray &output)>;

    // Runs every sample one after another and waits (a command that prints the commands it
    // would run). The reason nothing could be read, for the user, or empty.
    static QString runAll(const QString &source, double durationSeconds, const QString &filter,
                          const Reader &read);

    explicit SampleRunner(QObject *parent = nullptr);
    // Runs the samples beside the event loop, handing each output to `read`; `finished`
    // follows once, from the event loop. A start while one runs drops the earlier one.
    void start(const QString &source, double durationSeconds, const QString &filter, Reader read);
    // Drops the run under way at once: its sample's ffmpeg is stopped, no `finished`.
    void stop();
    bool isRunning() const { return m_running; }
    const QString &source() const { return m_source; }

signals:
    // Every sample was read (`error` empty), or one could not be, and `error` says why.
    void finished(const QString &error);

private:
    void startSample();
    void sampleFinished(const SyncProcess::Result &result);

    AsyncProcess m_process;
    QString m_source;
    QString m_filter;
    Reader m_read;
    QList<Sample> m_samples;
    qsizetype m_next = 0;
    bool m_running = false;
};
