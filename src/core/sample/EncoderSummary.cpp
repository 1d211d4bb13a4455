#include "sample/EncoderSummary.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace
{

// The last match of `pattern` in `text`.
QRegularExpressionMatch lastMatch(const QRegularExpression &pattern, const QString &text)
{
    QRegularExpressionMatch last;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        last = it.next();
    return last;
}

} // namespace

double EncoderSummary::videoBytes() const
{
    return intra.count * intra.averageBytes + predicted.count * predicted.averageBytes +
           bidirectional.count * bidirectional.averageBytes;
}

EncoderSummary EncoderSummary::read(const QString &output)
{
    EncoderSummary summary;
    static const QRegularExpression frameType(
        QStringLiteral("x264 \\[info\\]: frame ([IPB]):(\\d+)\\s+Avg QP:\\s*[0-9.]+\\s+size:\\s*"
                       "([0-9.]+)"));
    for (auto it = frameType.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        FrameType &type = match.captured(1) == QLatin1String("I")   ? summary.intra
                          : match.captured(1) == QLatin1String("P") ? summary.predicted
                                                                    : summary.bidirectional;
        type.count = match.captured(2).toLongLong();
        type.averageBytes = match.captured(3).toDouble();
    }
    static const QRegularExpression encoded(
        QStringLiteral("encoded (\\d+) frames, ([0-9.]+) fps, ([0-9.]+) kb/s"));
    if (const QRegularExpressionMatch match = lastMatch(encoded, output); match.hasMatch()) {
        summary.frames = match.captured(1).toLongLong();
        summary.fps = match.captured(2).toDouble();
        summary.kilobitsPerSecond = match.captured(3).toDouble();
    }
    static const QRegularExpression ssim(QStringLiteral("SSIM Mean Y:([0-9.]+)"));
    if (const QRegularExpressionMatch match = lastMatch(ssim, output); match.hasMatch())
        summary.ssim = match.captured(1).toDouble();
    return summary;
}

namespace SsimDecibels
{

double fromSsim(double ssim)
{
    if (ssim >= 1.0)
        return std::numeric_limits<double>::infinity();
    return -10.0 * std::log10(1.0 - ssim);
}

double toSsim(double decibels)
{
    return 1.0 - std::pow(10.0, -decibels / 10.0);
}

} // namespace SsimDecibels
