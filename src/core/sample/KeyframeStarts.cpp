/*
 * Builds the ffprobe command that looks up two packets for each span, then reads its answer and
 * moves the span starts onto keyframes. arguments() and snapped() must be given the same spans in
 * the same order, with the same `taken` and duration: the answer carries no span names, so lines
 * are paired with spans by position alone, and both work out the permitted range through
 * reachOf().
 */
#include "sample/KeyframeStarts.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <optional>

namespace KeyframeStarts
{

namespace
{

// Bounds on a span's start, in seconds; its length never changes.
struct Reach {
    double earliest = 0.0;
    double latest = 0.0;
};

// How far each span may move: half the room to its neighbours on either side.
QList<Reach> reachOf(const QList<SampleSpan> &spans, const QList<SampleSpan> &taken,
                     double duration)
{
    const QList<SampleSpan> all = spans + taken;
    QList<Reach> reach;
    for (const SampleSpan &span : spans) {
        const double end = span.start + span.seconds;
        double before = 0.0;
        // Without a known duration, a span with no neighbour after it gets no room to move later.
        double after = duration > 0 ? duration : end;
        for (const SampleSpan &other : all) {
            const double otherEnd = other.start + other.seconds;
            if (otherEnd <= span.start + 1e-9)
                before = std::max(before, otherEnd);
            else if (other.start >= end - 1e-9)
                after = std::min(after, other.start);
        }
        // A span from 10 to 20 s, with neighbours ending at 4 and starting at 30, may start
        // between 10 - 6 / 2 = 7 and 10 + 10 / 2 = 15. As each side gives up only half the gap,
        // two neighbours moving towards each other meet at most in its middle.
        reach.append({span.start - std::max(span.start - before, 0.0) / 2,
                      span.start + std::max(after - end, 0.0) / 2});
    }
    return reach;
}

QString time(double seconds)
{
    return QString::number(seconds, 'f', 3);
}

} // namespace

QStringList arguments(const QString &source, const QList<SampleSpan> &spans,
                      const QList<SampleSpan> &taken, double duration)
{
    QStringList intervals;
    for (const Reach &reach : reachOf(spans, taken, duration))
        intervals << time(reach.earliest) + QStringLiteral("%+#1")
                  << time(reach.latest) + QStringLiteral("%+#1");
    // The spans' own starts in between: the keyframe before each.
    QStringList ordered;
    // Each span asks for two seeks, reading one packet after each: a start of 10 and a latest of
    // 15 give "10.000%+#1,15.000%+#1". snapped() relies on this order.
    for (qsizetype i = 0; i < spans.size(); ++i)
        ordered << time(spans.at(i).start) + QStringLiteral("%+#1") << intervals.at(2 * i + 1);
    return {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-select_streams"),
            QStringLiteral("V:0"),
            QStringLiteral("-read_intervals"),
            ordered.join(QLatin1Char(',')),
            QStringLiteral("-show_entries"),
            QStringLiteral("packet=pts_time,flags"),
            QStringLiteral("-of"),
            QStringLiteral("csv=p=0"),
            QFileInfo(source).absoluteFilePath()};
}

QList<SampleSpan> snapped(const QList<SampleSpan> &spans, const QByteArray &output,
                          const QList<SampleSpan> &taken, double duration)
{
    QList<std::pair<double, bool>> found;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        bool ok = false;
        const double time = fields.value(0).toDouble(&ok);
        // Blank lines and packets without a numeric time are dropped here, which then shows in the
        // count below.
        if (ok && fields.size() >= 2)
            found.append({time, fields.at(1).contains('K')});
    }
    // With a line too few or too many, later pairs would belong to the wrong spans, so no span is
    // moved at all.
    if (found.size() != 2 * spans.size())
        return spans;
    const QList<Reach> reach = reachOf(spans, taken, duration);
    QList<SampleSpan> result = spans;
    // Spans are expected in ascending order: a start before the end of the span ahead, wherever
    // that one ended up, is refused.
    double previousEnd = 0.0;
    for (qsizetype i = 0; i < spans.size(); ++i) {
        const SampleSpan &span = spans.at(i);
        std::optional<double> best;
        for (const auto &[keyframe, isKey] : {found.at(2 * i), found.at(2 * i + 1)}) {
            // A keyframe at 12.3456 s gives 12.346. The small subtraction keeps a time already on
            // a whole millisecond from being pushed to the next one by floating-point error.
            const double start = std::ceil(keyframe * 1000.0 - 1e-6) / 1000.0;
            if (!isKey || start < reach.at(i).earliest - 1e-9 ||
                start > reach.at(i).latest + 1e-9 || start < previousEnd)
                continue;
            // On a tie the first candidate stays, the one found by seeking to the span's own
            // start.
            if (!best || std::abs(start - span.start) < std::abs(*best - span.start))
                best = start;
        }
        if (best)
            result[i].start = *best;
        previousEnd = result.at(i).start + result.at(i).seconds;
    }
    return result;
}

} // namespace KeyframeStarts
