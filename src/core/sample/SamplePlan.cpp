/*
 * Works out which stretches of a source to sample, from numbers alone and with no state kept
 * between calls. The spans of spread can go to between with one value for each, which returns only
 * the additional spans. around stands apart and places a single span.
 */
#include "sample/SamplePlan.h"

#include <algorithm>
#include <cmath>

namespace SamplePlan
{

QList<SampleSpan> spread(double duration, double floor)
{
    if (!std::isfinite(duration) || duration <= 0)
        return {};
    const int count = std::clamp(static_cast<int>(std::lround(std::sqrt(duration / 3.0))),
                                 fewestSamples, mostSamples);
    // std::clamp needs its lower bound no higher than its upper, so a floor above longestSample is
    // cut to it.
    const double shortest = std::min(floor, longestSample);
    const double length = std::clamp(sampledShare * duration / count, shortest, longestSample);
    // Seeking to ten places of a short clip would cost more than reading it whole, and spans
    // that nearly touch sample nothing better.
    if (count * std::max(length, shortSample) * 2 >= duration)
        return {{0.0, duration}};
    QList<SampleSpan> spans;
    // For 60 s, four spans of 0.5 s sit in steps of 15 s, the first at 7.25 s.
    const double step = duration / count;
    for (int i = 0; i < count; ++i)
        spans.append({step * i + (step - length) / 2, length});
    return spans;
}

QList<SampleSpan> between(const QList<SampleSpan> &spans, const QList<double> &values, int count)
{
    struct Gap {
        double score;
        SampleSpan span;
    };
    QList<qsizetype> order;
    for (qsizetype i = 0; i < std::min(spans.size(), values.size()); ++i)
        order.append(i);
    // Indices are sorted rather than spans, so each value stays paired with its span.
    std::sort(order.begin(), order.end(),
              [&spans](qsizetype a, qsizetype b) { return spans.at(a).start < spans.at(b).start; });
    QList<Gap> gaps;
    for (qsizetype k = 0; k + 1 < order.size(); ++k) {
        const SampleSpan &left = spans.at(order.at(k));
        const SampleSpan &right = spans.at(order.at(k + 1));
        const double length = std::min(left.seconds, right.seconds);
        const double from = left.start + left.seconds;
        const double room = right.start - from;
        if (room < 2 * length)
            continue;
        const double distance = right.start + right.seconds / 2 - (left.start + left.seconds / 2);
        // Values 3 and 5 with centres 10 s apart give 20, scored as 400; squaring drops the sign.
        const double difference = (values.at(order.at(k + 1)) - values.at(order.at(k))) * distance;
        gaps.append(Gap{difference * difference, SampleSpan{from + (room - length) / 2, length}});
    }
    std::stable_sort(gaps.begin(), gaps.end(),
                     [](const Gap &a, const Gap &b) { return a.score > b.score; });
    QList<SampleSpan> chosen;
    for (qsizetype i = 0; i < gaps.size() && i < count; ++i) {
        // Scores descend, so the first zero ends the search: equal neighbours get no span between
        // them.
        if (gaps.at(i).score <= 0)
            break;
        chosen.append(gaps.at(i).span);
    }
    std::sort(chosen.begin(), chosen.end(),
              [](const SampleSpan &a, const SampleSpan &b) { return a.start < b.start; });
    return chosen;
}

SampleSpan around(double at, double seconds, double duration)
{
    const double length = std::max(seconds, 0.0);
    // Written as a negation so that NaN also counts as unknown.
    if (!(duration > 0))
        return {std::max(at - length / 2, 0.0), length};
    if (length >= duration)
        return {0.0, duration};
    // The return above keeps the upper bound positive. With 4 s around 9.5 in a 10 s source, 7.5
    // becomes 6.
    const double start = std::clamp(at - length / 2, 0.0, duration - length);
    return {start, length};
}

} // namespace SamplePlan
