/*
 * Turns the text x264 prints during a run into numbers and derives the video's size and the
 * encoding speed from them. read() goes over the whole output once for each kind of line, and the
 * other methods compute from the fields it filled. Fields whose line was absent keep their
 * defaults, so check isComplete() before relying on the totals. SSIM conversion to and from
 * decibels stands apart from the parsing.
 */
#include "sample/EncoderSummary.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace
{

// The last match of `pattern` in `text`.
QRegularExpressionMatch lastMatch(const QRegularExpression &pattern, const QString &text)
{
    // A default match reports hasMatch() as false, which is how callers learn that nothing was
    // found.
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

double EncoderSummary::steadySecondsPerFrame() const
{
    // Past this point frames and fps are both above zero, so the divisions below have a divisor.
    if (!isComplete())
        return 0.0;
    QList<Progress> inside;
    // Points at or beyond the end are dropped, by frames and by time, so the one-point case below
    // divides a positive time by a positive frame count.
    for (const Progress &point : progress) {
        if (point.frames > 0 && point.frames < frames && point.seconds < encodeSeconds())
            inside.append(point);
    }
    // Between two progress lines x264 runs as it does through a whole file, its lookahead
    // ahead of the frames it writes; its last frames come out faster, the lookahead having
    // looked at them already.
    if (inside.size() >= 2 && inside.last().frames > inside.first().frames)
        return (inside.last().seconds - inside.first().seconds) /
               static_cast<double>(inside.last().frames - inside.first().frames);
    // With a single point the stretch runs from it to the end: 100 frames at 4 s in a run of 250
    // frames and 7 s gives 3 / 150 = 0.02 s per frame.
    if (inside.size() == 1)
        return (encodeSeconds() - inside.first().seconds) /
               static_cast<double>(frames - inside.first().frames);
    return encodeSeconds() / static_cast<double>(frames);
}

EncoderSummary EncoderSummary::read(const QString &output)
{
    EncoderSummary summary;
    // "[4.0%] 10/250 frames, 21.86 fps, ..." with a known length, "10 frames: 21.86 fps, ..."
    // without.
    static const QRegularExpression progressLine(
        QStringLiteral("(?:\\] (\\d+)/\\d+ frames, |(?:^|[\\r\\n])(\\d+) frames: )([0-9.]+) fps"));
    for (auto it = progressLine.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Only one of the two groups takes part in a match; the other has length zero, which tells
        // the two line forms apart.
        const qint64 frames =
            (match.capturedLength(1) > 0 ? match.captured(1) : match.captured(2)).toLongLong();
        const double fps = match.captured(3).toDouble();
        // The line gives a speed, not a time, so the time is worked back from it: 30 frames at
        // 61.23 fps is about 0.49 s. A speed of zero would divide by zero, so such lines are
        // skipped.
        if (frames > 0 && fps > 0)
            summary.progress.append({frames, static_cast<double>(frames) / fps});
    }
    static const QRegularExpression frameType(
        QStringLiteral("x264 \\[info\\]: frame ([IPB]):(\\d+)\\s+Avg QP:\\s*[0-9.]+\\s+size:\\s*"
                       "([0-9.]+)"));
    for (auto it = frameType.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // The pattern admits only I, P and B, so the last branch is B. A later line for the same
        // type overwrites the earlier one.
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
    // At exactly 1 the logarithm's argument is zero, and above 1 it would be negative and give
    // NaN. Otherwise 0.99 gives 20 dB.
    if (ssim >= 1.0)
        return std::numeric_limits<double>::infinity();
    return -10.0 * std::log10(1.0 - ssim);
}

double toSsim(double decibels)
{
    // Infinity comes back as 1, since the power becomes zero, so the two functions undo each other
    // there too.
    return 1.0 - std::pow(10.0, -decibels / 10.0);
}

} // namespace SsimDecibels
