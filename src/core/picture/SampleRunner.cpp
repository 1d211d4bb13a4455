/*
 * Runs ffmpeg with a detecting filter over samples of a source and hands each run's output to a
 * reader. Both ways of running share the sample plan and the argument builder: `runAll` waits in a
 * loop, while `start` goes through `startSample` and `sampleFinished`, which take turns until the
 * samples run out or one fails. `m_running` marks a run as still wanted, and a result that comes
 * when it is false is dropped.
 */
#include "picture/SampleRunner.h"

#include "platform/Bundle.h"
#include "process/SyncProcess.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace
{

QString toolPath()
{
    return Bundle::pathForResource(QStringLiteral("ffmpeg"));
}

QString missingTool()
{
    return QCoreApplication::translate("SampleRunner",
                                       "Tessor's ffmpeg helper is missing from its installation. "
                                       "Install Tessor again.");
}

// Only the last line of the output goes to the user, as the info log level prints much before it.
// The output is trimmed first, since a closing newline would make the last section empty.
QString failedSample(const SyncProcess::Result &result)
{
    if (!result.started)
        return QCoreApplication::translate("SampleRunner", "ffmpeg could not start: %1")
            .arg(result.error);
    const QString output = QString::fromUtf8(result.output).trimmed();
    const QString lastLine = output.section(QLatin1Char('\n'), -1).trimmed();
    return QCoreApplication::translate("SampleRunner",
                                       "ffmpeg could not read the source's picture: %1")
        .arg(
            lastLine.isEmpty()
                ? QCoreApplication::translate("SampleRunner", "exit status %1").arg(result.exitCode)
                : lastLine);
}

} // namespace

QList<SampleRunner::Sample> SampleRunner::samples(double durationSeconds)
{
    const double together = sampleCount * sampleSeconds;
    // Written as a negation so that NaN lands here too, along with zero and negative durations.
    if (!(durationSeconds > 0))
        return {{0.0, together}};
    // Seeking costs more than decoding a few seconds more.
    if (durationSeconds <= 2 * together)
        return {{0.0, 0.0}};
    QList<Sample> list;
    // For 100 seconds the step is 10 and the samples start at 4, 14 and so on up to 94, 2 seconds
    // each. Durations up to 40 seconds have returned above, so the step is over 4 and no start is
    // negative.
    const double step = durationSeconds / sampleCount;
    for (int i = 0; i < sampleCount; ++i)
        list.append({step * i + (step - sampleSeconds) / 2, sampleSeconds});
    return list;
}

QStringList SampleRunner::arguments(const QString &source, const Sample &sample,
                                    const QString &filter)
{
    // "file:" and an absolute path: a name with a colon is never taken for a protocol, one
    // with a leading dash never for an option.
    QStringList args{QStringLiteral("-nostats"), QStringLiteral("-loglevel"),
                     QStringLiteral("info")};
    // A sample starts at the keyframe before its time: any frame there shows the picture as
    // well, and nothing is decoded only to be thrown away on the way to the exact time.
    if (sample.start > 0)
        args << QStringLiteral("-noaccurate_seek") << QStringLiteral("-ss")
             << QString::number(sample.start, 'f', 3);
    args << QStringLiteral("-i") << QStringLiteral("file:") + QFileInfo(source).absoluteFilePath();
    // Zero seconds leaves out the limit, so ffmpeg reads to the end.
    if (sample.seconds > 0)
        args << QStringLiteral("-t") << QString::number(sample.seconds, 'f', 3);
    args << QStringLiteral("-map") << QStringLiteral("0:v:0") << QStringLiteral("-vf") << filter
         << QStringLiteral("-an") << QStringLiteral("-sn") << QStringLiteral("-dn")
         << QStringLiteral("-f") << QStringLiteral("null") << QStringLiteral("-");
    return args;
}

QString SampleRunner::runAll(const QString &source, double durationSeconds, const QString &filter,
                             const Reader &read)
{
    const QString tool = toolPath();
    if (tool.isNull())
        return missingTool();
    for (const Sample &sample : samples(durationSeconds)) {
        const SyncProcess::Result run =
            SyncProcess::run(tool, arguments(source, sample, filter), SyncProcess::Output::Capture);
        // The first failure ends the loop, but what `read` was given before it stays with the
        // caller.
        if (!run.succeeded())
            return failedSample(run);
        read(run.output);
    }
    return QString();
}

SampleRunner::SampleRunner(QObject *parent) : QObject(parent)
{
    connect(&m_process, &AsyncProcess::finished, this, &SampleRunner::sampleFinished);
}

void SampleRunner::start(const QString &source, double durationSeconds, const QString &filter,
                         Reader read)
{
    stop();
    m_source = source;
    m_filter = filter;
    m_read = std::move(read);
    m_samples = samples(durationSeconds);
    m_next = 0;
    m_running = true;
    startSample();
}

void SampleRunner::stop()
{
    if (!m_running)
        return;
    // Cleared before the process is stopped, so that a result arriving from the stop is ignored by
    // `sampleFinished`.
    m_running = false;
    m_process.stop();
}

void SampleRunner::startSample()
{
    const QString tool = toolPath();
    // AsyncProcess reports a program that cannot start through `finished` as well; the
    // missing helper gets its own words.
    if (tool.isNull()) {
        m_process.start(QString(), {});
        return;
    }
    m_process.start(tool, arguments(m_source, m_samples.at(m_next), m_filter));
}

void SampleRunner::sampleFinished(const SyncProcess::Result &run)
{
    if (!m_running)
        return;
    if (run.succeeded()) {
        m_read(run.output);
        // `samples` gives at least one entry, so index 0 is valid at the start. After the last
        // sample the count is reached and control falls through to the successful end.
        if (++m_next < m_samples.size()) {
            startSample();
            return;
        }
    }
    // Cleared before the signal, so that a receiver can call `start` again from it.
    m_running = false;
    emit finished(run.succeeded()       ? QString()
                  : toolPath().isNull() ? missingTool()
                                        : failedSample(run));
}
