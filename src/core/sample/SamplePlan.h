#pragma once

#include <QList>

// A stretch of the source a sample encode reads: from `start` for `seconds`, both in seconds
// of the source's own time.
struct SampleSpan {
    double start = 0.0;
    double seconds = 0.0;
    bool operator==(const SampleSpan &) const = default;
};

// Where the samples of an estimate are taken. More and longer samples over a longer source:
// the error of the mean of N samples falls with the square root of N, and the cost is their
// share of the file. The samples' frames cost what the file's frames cost, and the estimate's
// own start comes on top, so they read 3 % of the source and no more until each would be
// shorter than half a second (12 frames at 25 fps): a shorter one says more about x264's
// start than about the content (its first frame is a keyframe, which EstimateStatistics counts
// as one of its other frames). One longer than five seconds adds cost and little else.
namespace SamplePlan
{

inline constexpr int fewestSamples = 4;
inline constexpr int mostSamples = 24;
inline constexpr double shortestSample = 0.5;
inline constexpr double longestSample = 5.0;
// A target quality's samples, and those that make seeking worth it rather than reading a
// short source whole.
inline constexpr double shortSample = 1.0;
// The share of the source the samples read together, before the bounds above.
inline constexpr double sampledShare = 0.03;

// N spans spread evenly, each in the middle of its Nth of the source: N grows with the
// square root of the duration (4 for a minute, 13 for ten, 24 from an hour and a half), their
// length with the share sampled (half a second each for a minute, 0.68 s for three, a second
// from six minutes on, five from three hours). A source not much longer than seconds-long
// samples together is one span of the whole file; an unknown duration gives none.
// A target quality's search measures its samples' SSIM, which their keyframes lift the more
// the shorter they are, so it takes `shortest` = `shortSample`: they are never under a second.
QList<SampleSpan> spread(double durationSeconds, double shortest = shortestSample);

// Up to `count` spans more, each halfway between two neighbours of `spans` whose `values`
// differ most for the room between them (the difference times the distance, which is what
// that pair adds to a band read from neighbours), as long as the shorter of the two, and only
// where it stays clear of both by half its length. In the order of the source.
QList<SampleSpan> between(const QList<SampleSpan> &spans, const QList<double> &values, int count);

// One span of `seconds` centred on `at`, kept inside a source of `durationSeconds` (the whole
// file when it is shorter); a duration of 0 or less is taken as unknown and the span starts
// at `at` less half its length. For a single look at one place of the source.
SampleSpan around(double at, double seconds, double durationSeconds);

} // namespace SamplePlan
