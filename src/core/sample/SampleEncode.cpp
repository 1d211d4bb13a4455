/*
 * Encodes stretches of a job's source with x264, one process run per pass, and reports the bytes,
 * frames and time they took. start() stores the request and launches pass 1; passFinished()
 * records each pass, then launches the next one or emits finished after the last. The static
 * arguments() derives a pass's command line from the job's own and needs no object. m_run changes
 * with each start and stop, so that a queued failure can tell whether its run is still the current
 * one.
 */
#include "sample/SampleEncode.h"

#include "encoder/CommandLine.h"
#include "encoder/DecodingPath.h"
#include "job/OutputClassifier.h"
#include "platform/AppTemporaryFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace
{

QString seconds(double value)
{
    // QString::number ignores the user's locale, so the decimal sign is a point and cannot be
    // confused with the commas that join the ranges.
    return QString::number(value, 'f', 3);
}

// "x264 samples: 25 25 25": the frames of each stretch, as the bundled x264 says them.
QList<qint64> sampleFramesIn(const QString &output)
{
    static const QRegularExpression line(QStringLiteral("x264 samples:((?: \\d+)+)"));
    QRegularExpressionMatch last;
    // A later report replaces an earlier one. For "x264 samples: 25 30" the capture is " 25 30";
    // SkipEmptyParts drops the empty piece before the first space.
    for (auto it = line.globalMatch(output); it.hasNext();)
        last = it.next();
    QList<qint64> frames;
    if (last.hasMatch()) {
        for (const QString &count : last.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            frames.append(count.toLongLong());
    }
    return frames;
}

} // namespace

QStringList SampleEncode::arguments(const EncodeSettings &settings, int pass,
                                    const SampleSpan &span, const QString &file, int width,
                                    int height, bool withSsim)
{
    return arguments(settings, pass, QList<SampleSpan>{span}, file, width, height, withSsim);
}

QStringList SampleEncode::arguments(const EncodeSettings &settings, int pass,
                                    const QList<SampleSpan> &spans, const QString &file, int width,
                                    int height, bool withSsim)
{
    if (spans.isEmpty())
        return {};
    // The video alone: the job's audio and other tracks are measured apart, and a sample
    // never needs the AAC the job converts.
    EncodeSettings sample = settings;
    sample.audioSource.clear();
    sample.tracks = TrackChoice{};
    sample.destination = file;
    // --sample is the decoding path, whose ffmpeg hands x264 the picture cut to even sides.
    QStringList vector =
        CommandLine::build(sample, pass, QString(), DecodingPath::decodedSide(width),
                           DecodingPath::decodedSide(height));
    if (vector.isEmpty())
        return {};
    // The program's name goes, since AsyncProcess is given it apart from the arguments.
    vector.removeFirst();
    // The options are put in front of the last "-o". Without one there is no known place for them,
    // and the empty list makes startPass() fail.
    const qsizetype output = vector.lastIndexOf(QStringLiteral("-o"));
    if (output < 0)
        return {};
    QStringList ranges;
    // Start and length alternate: stretches of 2 s at 10 s and 60 s become "--samples
    // 10.000,2.000,60.000,2.000".
    for (const SampleSpan &span : spans)
        ranges << seconds(span.start) << seconds(span.seconds);
    QStringList added{spans.size() == 1 ? QStringLiteral("--sample") : QStringLiteral("--samples"),
                      ranges.join(QLatin1Char(','))};
    if (withSsim && !vector.contains(QStringLiteral("--ssim")))
        added << QStringLiteral("--ssim");
    // Each insertion pushes "-o" one place to the right, so output + i keeps the option ahead of
    // its value.
    for (qsizetype i = 0; i < added.size(); ++i)
        vector.insert(output + i, added.at(i));
    return vector;
}

SampleEncode::SampleEncode(AppTemporaryFolder *folder, QObject *parent)
    : QObject(parent), m_folder(folder)
{
    connect(&m_process, &AsyncProcess::finished, this, &SampleEncode::passFinished);
}

SampleEncode::~SampleEncode()
{
    stop();
}

void SampleEncode::start(const EncodeSettings &settings, const SampleSpan &span,
                         const QString &file, int width, int height, bool withSsim)
{
    start(settings, QList<SampleSpan>{span}, file, width, height, withSsim);
}

void SampleEncode::start(const EncodeSettings &settings, const QList<SampleSpan> &spans,
                         const QString &file, int width, int height, bool withSsim)
{
    // Ends an earlier run and removes its file before the members that name it are overwritten.
    stop();
    ++m_run;
    m_settings = settings;
    m_spans = spans;
    m_file = file;
    m_width = width;
    m_height = height;
    m_withSsim = withSsim;
    m_pass = 1;
    m_result = {};
    m_result.file = file;
    m_running = true;
    // The two-pass statistics go into the app's folder, as a job's do.
    if (m_folder && m_folder->create())
        m_process.setEnvironmentVariable(QStringLiteral("TMPDIR"), m_folder->path());
    startPass();
}

void SampleEncode::startPass()
{
    const QStringList vector =
        arguments(m_settings, m_pass, m_spans, m_file, m_width, m_height, m_withSsim);
    if (vector.isEmpty()) {
        fail(QCoreApplication::translate("SampleEncode",
                                         "No x264 command could be built for the sample."));
        return;
    }
    m_passClock.start();
    m_process.start(m_settings.x264Path, vector, m_niceness);
}

void SampleEncode::passFinished(const SyncProcess::Result &run)
{
    const QString output = QString::fromUtf8(run.output);
    const EncoderSummary summary = EncoderSummary::read(output);
    if (!run.succeeded() || !summary.isComplete()) {
        QString error = OutputClassifier::firstErrorLine(output);
        // x264 tells an option it does not know without an "[error]": its own words still
        // say what to mend.
        if (const QStringList unexplained = OutputClassifier::unexplainedLines(output);
            error.isEmpty() && !unexplained.isEmpty())
            error = unexplained.constLast().trimmed();
        if (error.isEmpty())
            error = !run.started
                        ? QCoreApplication::translate("SampleEncode", "x264 could not start: %1")
                              .arg(run.error)
                        : QCoreApplication::translate("SampleEncode",
                                                      "x264 ended with status %1 on a sample.")
                              .arg(run.exitCode);
        fail(error);
        return;
    }
    m_result.passes.append(summary);
    m_result.passSeconds.append(static_cast<double>(m_passClock.nsecsElapsed()) / 1e9);
    // Passes count from 1: with two, the first to finish gives 1 < 2 and goes on, the second ends
    // the sample.
    if (m_pass < m_settings.passes()) {
        ++m_pass;
        startPass();
        return;
    }
    // Cleared before the signal: a slot that calls start() or stop() would otherwise have stop()
    // delete the file just finished.
    m_running = false;
    m_result.succeeded = true;
    m_result.bytes = QFileInfo(m_file).size();
    // One stretch is the whole file, so the summary's frame count is its own. Several need the
    // line that this last pass printed.
    m_result.sampleFrames =
        m_spans.size() == 1 ? QList<qint64>{summary.frames} : sampleFramesIn(output);
    emit finished(m_result);
}

void SampleEncode::fail(const QString &error)
{
    m_running = false;
    QFile::remove(m_file);
    // A copy goes into the queue with the passes already measured, because m_result may be reset
    // before it is delivered.
    Result result = m_result;
    result.succeeded = false;
    result.error = error;
    const quint64 run = m_run;
    // From the event loop, never from inside start().
    QMetaObject::invokeMethod(
        this,
        [this, result, run] {
            if (run == m_run)
                emit finished(result);
        },
        Qt::QueuedConnection);
}

void SampleEncode::stop()
{
    // Counted even when nothing runs: fail() has already cleared m_running, and its queued signal
    // must still be dropped.
    ++m_run;
    if (!m_running)
        return;
    m_running = false;
    m_process.stop();
    QFile::remove(m_file);
}
