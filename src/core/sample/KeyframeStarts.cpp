#include "sample/KeyframeStarts.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace KeyframeStarts
{

QStringList arguments(const QString &source, const QList<SampleSpan> &spans)
{
    QStringList intervals;
    for (const SampleSpan &span : spans)
        intervals << QString::number(span.start, 'f', 3) + QStringLiteral("%+#1");
    return {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-select_streams"),
            QStringLiteral("V:0"),
            QStringLiteral("-read_intervals"),
            intervals.join(QLatin1Char(',')),
            QStringLiteral("-show_entries"),
            QStringLiteral("packet=pts_time,flags"),
            QStringLiteral("-of"),
            QStringLiteral("csv=p=0"),
            QFileInfo(source).absoluteFilePath()};
}

QList<SampleSpan> snapped(const QList<SampleSpan> &spans, const QByteArray &output,
                          const QList<SampleSpan> &taken)
{
    QList<std::pair<double, bool>> found;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        bool ok = false;
        const double time = fields.value(0).toDouble(&ok);
        if (ok && fields.size() >= 2)
            found.append({time, fields.at(1).contains('K')});
    }
    if (found.size() != spans.size())
        return spans;
    QList<SampleSpan> others = spans + taken;
    QList<SampleSpan> result = spans;
    double previousEnd = 0.0;
    for (qsizetype i = 0; i < spans.size(); ++i) {
        const SampleSpan &span = spans.at(i);
        // The end of the nearest span before this one, where it stood.
        double before = 0.0;
        for (const SampleSpan &other : std::as_const(others)) {
            const double end = other.start + other.seconds;
            if (end <= span.start + 1e-9 && end > before)
                before = end;
        }
        const auto [keyframe, isKey] = found.at(i);
        const double start = std::ceil(keyframe * 1000.0 - 1e-6) / 1000.0;
        // No further back than its own length either: a sample moved always back stands for
        // an earlier part of its stretch than the one it was planned for, which a source that
        // grows busier (or calmer) over time would make too small (or too large).
        const double earliest = std::max((before + span.start) / 2, span.start - span.seconds);
        if (isKey && start <= span.start && start >= earliest && start >= previousEnd)
            result[i].start = start;
        previousEnd = result.at(i).start + result.at(i).seconds;
    }
    return result;
}

} // namespace KeyframeStarts
