#include "sample/SamplePlan.h"

#include <algorithm>
#include <cmath>

namespace SamplePlan
{

QList<SampleSpan> spread(double duration)
{
    if (!std::isfinite(duration) || duration <= 0)
        return {};
    const int count = std::clamp(static_cast<int>(std::lround(std::sqrt(duration / 3.0))),
                                 fewestSamples, mostSamples);
    const double length =
        std::clamp(sampledShare * duration / count, shortestSample, longestSample);
    // Seeking to ten places of a short clip would cost more than reading it whole, and spans
    // that nearly touch sample nothing better.
    if (count * length * 2 >= duration)
        return {{0.0, duration}};
    QList<SampleSpan> spans;
    const double step = duration / count;
    for (int i = 0; i < count; ++i)
        spans.append({step * i + (step - length) / 2, length});
    return spans;
}

SampleSpan around(double at, double seconds, double duration)
{
    const double length = std::max(seconds, 0.0);
    if (!(duration > 0))
        return {std::max(at - length / 2, 0.0), length};
    if (length >= duration)
        return {0.0, duration};
    const double start = std::clamp(at - length / 2, 0.0, duration - length);
    return {start, length};
}

} // namespace SamplePlan
