#include "sample/SampleEncode.h"

#include "encoder/CommandLine.h"
#include "encoder/DecodingPath.h"
#include "job/OutputClassifier.h"
#include "platform/AppTemporaryFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

QStringList SampleEncode::arguments(const EncodeSettings &settings, int pass,
                                    const SampleSpan &span, const QString &file, int width,
                                    int height, bool withSsim)
{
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
    vector.removeFirst();
    const qsizetype output = vector.lastIndexOf(QStringLiteral("-o"));
    if (output < 0)
        return {};
    QStringList added{QStringLiteral("--sample"), QString::number(span.start, 'f', 3) +
                                                      QLatin1Char(',') +
                                                      QString::number(span.seconds, 'f', 3)};
    if (withSsim && !vector.contains(QStringLiteral("--ssim")))
        added << QStringLiteral("--ssim");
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
    stop();
    ++m_run;
    m_settings = settings;
    m_span = span;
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
        arguments(m_settings, m_pass, m_span, m_file, m_width, m_height, m_withSsim);
    if (vector.isEmpty()) {
        fail(QCoreApplication::translate("SampleEncode",
                                         "No x264 command could be built for the sample."));
        return;
    }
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
    if (m_pass < m_settings.passes()) {
        ++m_pass;
        startPass();
        return;
    }
    m_running = false;
    m_result.succeeded = true;
    m_result.bytes = QFileInfo(m_file).size();
    emit finished(m_result);
}

void SampleEncode::fail(const QString &error)
{
    m_running = false;
    QFile::remove(m_file);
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
    ++m_run;
    if (!m_running)
        return;
    m_running = false;
    m_process.stop();
    QFile::remove(m_file);
}
