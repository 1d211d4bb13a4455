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
// share of the file. A sample shorter than a second says more about x264's start than about
// the content (its first frame is a keyframe, its lookahead never fills), so a sample is at
// least one second long; one longer than five adds cost and little else.
namespace SamplePlan
{

inline constexpr int fewestSamples = 4;
inline constexpr int mostSamples = 24;
inline constexpr double shortestSample = 1.0;
inline constexpr double longestSample = 5.0;
// The share of the source the samples read together, before the bounds above.
inline constexpr double sampledShare = 0.03;

// N spans spread evenly, each in the middle of its Nth of the source: N grows with the
// square root of the duration (4 for a minute, 13 for ten, 24 from an hour and a half), their
// length with the share sampled. A source not much longer than the samples together is one
// span of the whole file; an unknown duration gives none.
QList<SampleSpan> spread(double durationSeconds);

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
