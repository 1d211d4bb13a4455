#include "picture/CropDetection.h"

#include "platform/Bundle.h"
#include "process/SyncProcess.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace
{

QString toolPath()
{
    return Bundle::pathForResource(QStringLiteral("ffmpeg"));
}

QString missingTool()
{
    return QCoreApplication::translate("CropDetection",
                                       "Tessor's ffmpeg helper is missing from its installation. "
                                       "Install Tessor again, or choose a custom crop.");
}

QString failedSample(const SyncProcess::Result &result)
{
    if (!result.started)
        return QCoreApplication::translate("CropDetection", "ffmpeg could not start: %1")
            .arg(result.error);
    const QString output = QString::fromUtf8(result.output).trimmed();
    const QString lastLine = output.section(QLatin1Char('\n'), -1).trimmed();
    return QCoreApplication::translate("CropDetection",
                                       "ffmpeg could not read the source's picture: %1")
        .arg(lastLine.isEmpty() ? QCoreApplication::translate("CropDetection", "exit status %1")
                                      .arg(result.exitCode)
                                : lastLine);
}

QString noPicture()
{
    return QCoreApplication::translate("CropDetection",
                                       "ffmpeg found no picture to look at in the source.");
}

} // namespace

QList<CropDetection::Sample> CropDetection::samples(double durationSeconds)
{
    const double together = sampleCount * sampleSeconds;
    if (!(durationSeconds > 0))
        return {{0.0, together}};
    // Seeking costs more than decoding a few seconds more.
    if (durationSeconds <= 2 * together)
        return {{0.0, 0.0}};
    QList<Sample> list;
    const double step = durationSeconds / sampleCount;
    for (int i = 0; i < sampleCount; ++i)
        list.append({step * i + (step - sampleSeconds) / 2, sampleSeconds});
    return list;
}

QStringList CropDetection::arguments(const QString &source, const Sample &sample)
{
    // "file:" and an absolute path: a name with a colon is never taken for a protocol, one
    // with a leading dash never for an option.
    QStringList args{QStringLiteral("-nostats"), QStringLiteral("-loglevel"),
                     QStringLiteral("info")};
    // A sample starts at the keyframe before its time: any frame there shows the bars as well,
    // and nothing is decoded only to be thrown away on the way to the exact time.
    if (sample.start > 0)
        args << QStringLiteral("-noaccurate_seek") << QStringLiteral("-ss")
             << QString::number(sample.start, 'f', 3);
    args << QStringLiteral("-i") << QStringLiteral("file:") + QFileInfo(source).absoluteFilePath();
    if (sample.seconds > 0)
        args << QStringLiteral("-t") << QString::number(sample.seconds, 'f', 3);
    // skip=0 and reset=0: every frame counts, and the extent only grows over the sample.
    args << QStringLiteral("-map") << QStringLiteral("0:v:0") << QStringLiteral("-vf")
         << QStringLiteral("cropdetect=limit=24:round=2:reset=0:skip=0") << QStringLiteral("-an")
         << QStringLiteral("-sn") << QStringLiteral("-dn") << QStringLiteral("-f")
         << QStringLiteral("null") << QStringLiteral("-");
    return args;
}

CropDetection::Extent CropDetection::Extent::united(const Extent &other) const
{
    if (!isKnown())
        return other;
    if (!other.isKnown())
        return *this;
    return {std::min(x1, other.x1), std::max(x2, other.x2), std::min(y1, other.y1),
            std::max(y2, other.y2)};
}

CropDetection::Extent CropDetection::readExtent(const QByteArray &output)
{
    static const QRegularExpression line(
        QStringLiteral("\\[Parsed_cropdetect[^\\]]*\\] x1:(\\d+) x2:(\\d+) y1:(\\d+) y2:(\\d+)"));
    Extent extent;
    auto matches = line.globalMatch(QString::fromUtf8(output));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        Extent seen{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                    match.captured(4).toInt()};
        // A wholly black frame leaves cropdetect's extent inside out: it saw no picture.
        if (seen.x1 > seen.x2 || seen.y1 > seen.y2)
            continue;
        extent = extent.united(seen);
    }
    return extent;
}

CropEdges CropDetection::edgesFor(const Extent &extent, int width, int height)
{
    if (!extent.isKnown() || width <= 0 || height <= 0)
        return {};
    auto evenDown = [](int value) { return std::max(0, value - value % 2); };
    return {evenDown(extent.x1), evenDown(extent.y1), evenDown(width - 1 - extent.x2),
            evenDown(height - 1 - extent.y2)};
}

CropDetection::Result CropDetection::detect(const QString &source, int width, int height,
                                            double durationSeconds)
{
    Result result;
    const QString tool = toolPath();
    if (tool.isNull()) {
        result.error = missingTool();
        return result;
    }
    Extent extent;
    for (const Sample &sample : samples(durationSeconds)) {
        const SyncProcess::Result run =
            SyncProcess::run(tool, arguments(source, sample), SyncProcess::Output::Capture);
        if (!run.succeeded()) {
            result.error = failedSample(run);
            return result;
        }
        extent = extent.united(readExtent(run.output));
    }
    if (!extent.isKnown()) {
        result.error = noPicture();
        return result;
    }
    result.found = true;
    result.crop = edgesFor(extent, width, height);
    return result;
}

QString CropDetection::findForJob(PictureSettings &picture, const QString &source,
                                  const std::optional<FileIdentity> &identity,
                                  const VideoFacts &facts)
{
    if (!picture.needsDetection(identity))
        return QString();
    picture.crop = CropEdges();
    picture.cropFoundFor.reset();
    const Result result = detect(source, facts.width, facts.height, facts.seconds);
    if (!result.found || !identity)
        return QCoreApplication::translate("CropDetection",
                                           "The automatic crop found nothing to crop: %1 The "
                                           "picture is encoded uncropped.\n")
            .arg(result.error);
    picture.crop = result.crop;
    picture.cropFoundFor = identity;
    return QString();
}

CropDetection::CropDetection(QObject *parent) : QObject(parent)
{
    connect(&m_process, &AsyncProcess::finished, this, &CropDetection::sampleFinished);
}

void CropDetection::start(const QString &source, int width, int height, double durationSeconds)
{
    stop();
    m_source = source;
    m_width = width;
    m_height = height;
    m_samples = samples(durationSeconds);
    m_next = 0;
    m_extent = Extent();
    m_running = true;
    startSample();
}

void CropDetection::stop()
{
    if (!m_running)
        return;
    m_running = false;
    m_process.stop();
}

void CropDetection::startSample()
{
    const QString tool = toolPath();
    // AsyncProcess reports a program that cannot start through `finished` as well; the
    // missing helper gets its own words.
    if (tool.isNull()) {
        m_process.start(QString(), {});
        return;
    }
    m_process.start(tool, arguments(m_source, m_samples.at(m_next)));
}

void CropDetection::sampleFinished(const SyncProcess::Result &run)
{
    if (!m_running)
        return;
    Result result;
    if (!run.succeeded()) {
        result.error = toolPath().isNull() ? missingTool() : failedSample(run);
    } else {
        m_extent = m_extent.united(readExtent(run.output));
        if (++m_next < m_samples.size()) {
            startSample();
            return;
        }
        if (m_extent.isKnown()) {
            result.found = true;
            result.crop = edgesFor(m_extent, m_width, m_height);
        } else {
            result.error = noPicture();
        }
    }
    m_running = false;
    emit finished(m_source, result);
}
