#include "sample/SampleEncode.h"

#include "encoder/CommandLine.h"
#include "job/OutputClassifier.h"
#include "process/HelperTemporaries.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

SampleEncode::SampleEncode(QObject *parent) : QObject(parent)
{
    connect(&m_process, &AsyncProcess::finished, this, &SampleEncode::ended);
}

SampleEncode::~SampleEncode()
{
    cancel();
}

std::optional<SampleEncode::Summary> SampleEncode::readSummary(const QByteArray &output)
{
    static const QRegularExpression line(
        QStringLiteral("encoded (\\d+) frames?, ([0-9.]+) fps, ([0-9.]+) kb/s"));
    const QRegularExpressionMatch match = line.match(QString::fromUtf8(output));
    if (!match.hasMatch())
        return std::nullopt;
    // x264 writes its numbers in the C locale, as QString's own readings take them.
    return Summary{match.captured(1).toLongLong(), match.captured(2).toDouble(),
                   match.captured(3).toDouble()};
}

EncodeSettings SampleEncode::sampleSettings(const EncodeSettings &job, const QString &outputFile)
{
    EncodeSettings sample = job;
    sample.destination = outputFile;
    // No audio source gives "--acodec none"; the tracks' rules keep nothing else.
    sample.audioSource.clear();
    sample.audioSourceFacts.reset();
    sample.tracks = TrackChoice{QStringLiteral("none"), QStringLiteral("none"), false};
    const std::optional<FileIdentity> identity =
        job.sourceFacts ? std::optional<FileIdentity>(job.sourceFacts->identity) : std::nullopt;
    if (sample.picture.needsDetection(identity)) {
        sample.picture.crop = CropEdges();
        sample.picture.cropFoundFor.reset();
    }
    return sample;
}

QStringList SampleEncode::arguments(const EncodeSettings &job, int sourceWidth, int sourceHeight,
                                    const Range &range, const QString &outputFile)
{
    QStringList args = CommandLine::build(sampleSettings(job, outputFile), 1, QString(),
                                          sourceWidth, sourceHeight);
    if (args.isEmpty())
        return args;
    if (joinsPasses(job)) {
        // CommandLine writes "--bitrate N --pass 1" in that order; the pass goes, the bitrate
        // stays.
        const qsizetype pass = args.indexOf(QStringLiteral("--pass"));
        if (pass > 0 && pass + 1 < args.size())
            args.remove(pass, 2);
    }
    // The bundled encoder's own option, before the destination and the source that end the
    // vector. Seconds with a dot, whatever the user's locale.
    const qsizetype output = args.lastIndexOf(QStringLiteral("-o"));
    args.insert(output, QStringLiteral("--sample"));
    args.insert(output + 1, QString::number(range.start, 'f', 3) + QLatin1Char(',') +
                                QString::number(range.seconds, 'f', 3));
    return args;
}

void SampleEncode::start(const EncodeSettings &job, int sourceWidth, int sourceHeight,
                         const Range &range, const QString &outputFile)
{
    cancel();
    const QStringList args = arguments(job, sourceWidth, sourceHeight, range, outputFile);
    m_outputFile = outputFile;
    m_frameRate = job.sourceFacts ? job.sourceFacts->video.frameRate : 0.0;
    m_rangeSeconds = range.seconds;
    m_running = true;
    if (args.isEmpty()) {
        // Reported as any program that cannot start is: from the event loop.
        m_process.start(QString(), {});
        m_pid = 0;
        return;
    }
    m_process.start(args.constFirst(), args.mid(1));
    m_pid = m_process.processId();
}

void SampleEncode::cancel()
{
    if (!m_running)
        return;
    m_running = false;
    m_process.stop();
    removeOutput();
}

void SampleEncode::removeOutput()
{
    if (m_outputFile.isEmpty())
        return;
    QFile::remove(m_outputFile);
    // The encoder's private files beside it, when it was killed before it could remove them.
    HelperTemporaries::removeLeftBy(QFileInfo(m_outputFile).absolutePath(), m_pid);
}

void SampleEncode::ended(const SyncProcess::Result &run)
{
    if (!m_running)
        return;
    m_running = false;
    Result result;
    result.outputFile = m_outputFile;
    const QString output = QString::fromUtf8(run.output);
    const std::optional<Summary> summary = readSummary(run.output);
    const QFileInfo written(m_outputFile);
    if (!run.started) {
        result.error =
            QCoreApplication::translate("SampleEncode", "x264 could not start: %1")
                .arg(run.error.isEmpty()
                         ? QCoreApplication::translate("SampleEncode", "no encoder is set")
                         : run.error);
    } else if (const QString line = OutputClassifier::firstErrorLine(output); !line.isEmpty()) {
        result.error = line;
    } else if (!run.succeeded() || !summary || !written.isFile()) {
        const QStringList unexplained = OutputClassifier::unexplainedLines(output);
        const QString last = unexplained.isEmpty() ? QString() : unexplained.constLast().trimmed();
        result.error = last.isEmpty()
                           ? QCoreApplication::translate(
                                 "SampleEncode", "x264 ended without encoding the sample (exit "
                                                 "status %1).")
                                 .arg(run.exitCode)
                           : last;
    } else if (summary->frames < 1) {
        result.error =
            QCoreApplication::translate("SampleEncode", "The source has no frames at that time.");
    }
    if (!result.error.isEmpty()) {
        removeOutput();
        result.outputFile.clear();
        emit finished(result);
        return;
    }
    result.succeeded = true;
    result.bytes = written.size();
    result.frames = summary->frames;
    result.kilobitsPerSecond = summary->kilobitsPerSecond;
    result.encodeFps = summary->fps;
    if (m_frameRate > 0)
        result.seconds = static_cast<double>(summary->frames) / m_frameRate;
    else if (summary->kilobitsPerSecond > 0)
        result.seconds =
            static_cast<double>(result.bytes) * 8.0 / (summary->kilobitsPerSecond * 1000.0);
    else
        result.seconds = m_rangeSeconds;
    emit finished(result);
}
