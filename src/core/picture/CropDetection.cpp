/*
 * Turns cropdetect's log lines into crop edges. Both detect, which waits, and start, which answers
 * through finished, pass the samples' output to readExtent and merge the extents, and edgesFor
 * turns the merged extent into distances from the borders. applyToJob then stores the outcome in a
 * job's settings beside the identity of the file it belongs to.
 */
#include "picture/CropDetection.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace
{

QString noPicture()
{
    return QCoreApplication::translate("CropDetection",
                                       "ffmpeg found no picture to look at in the source.");
}

} // namespace

CropDetection::Extent CropDetection::Extent::united(const Extent &other) const
{
    // An unknown extent holds -1, which std::min would take for the smallest edge, so it has to be
    // passed over and not merged.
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
    // The extent names the last column and row inside the picture, hence the extra 1. Rows 139 to
    // 940 of 1080 give a top of 139 and a bottom of 1080 - 1 - 940 = 139, both cut as 138. An
    // extent beyond the given size would go negative and becomes 0.
    auto evenDown = [](int value) { return std::max(0, value - value % 2); };
    return {evenDown(extent.x1), evenDown(extent.y1), evenDown(width - 1 - extent.x2),
            evenDown(height - 1 - extent.y2)};
}

CropDetection::Result CropDetection::detect(const QString &source, int width, int height,
                                            double durationSeconds)
{
    Result result;
    Extent extent;
    result.error = SampleRunner::runAll(
        source, durationSeconds, filter(),
        [&extent](const QByteArray &output) { extent = extent.united(readExtent(output)); });
    if (!result.error.isEmpty())
        return result;
    if (!extent.isKnown()) {
        result.error = noPicture();
        return result;
    }
    result.found = true;
    result.crop = edgesFor(extent, width, height);
    return result;
}

QString CropDetection::applyToJob(PictureSettings &picture,
                                  const std::optional<FileIdentity> &identity, const Result &result)
{
    // Cleared first, so that a failed detection leaves no crop from an earlier file behind.
    picture.crop = CropEdges();
    picture.cropFoundFor.reset();
    if (!result.found || !identity)
        return QCoreApplication::translate("CropDetection",
                                           "The automatic crop found nothing to crop: %1 The "
                                           "picture is encoded uncropped.\n")
            .arg(result.error);
    picture.crop = result.crop;
    // cropFor gives an automatic crop out only when this identity matches the source, so the two
    // are set together.
    picture.cropFoundFor = identity;
    return QString();
}

CropDetection::CropDetection(QObject *parent) : QObject(parent)
{
    connect(&m_runner, &SampleRunner::finished, this, &CropDetection::samplesRead);
}

void CropDetection::start(const QString &source, int width, int height, double durationSeconds)
{
    m_width = width;
    m_height = height;
    // The extent only grows while samples are merged, so one left from an earlier source would
    // hide bars in this one.
    m_extent = Extent();
    m_runner.start(source, durationSeconds, filter(), [this](const QByteArray &output) {
        m_extent = m_extent.united(readExtent(output));
    });
}

void CropDetection::stop()
{
    m_runner.stop();
}

void CropDetection::samplesRead(const QString &error)
{
    Result result;
    result.error = error;
    // The runner's own error wins; an unknown extent gets the noPicture message only without one,
    // as in detect.
    if (error.isEmpty() && m_extent.isKnown()) {
        result.found = true;
        result.crop = edgesFor(m_extent, m_width, m_height);
    } else if (error.isEmpty()) {
        result.error = noPicture();
    }
    emit finished(m_runner.source(), result);
}
