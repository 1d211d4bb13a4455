#pragma once

#include <QList>
#include <optional>

// The search of a target quality: the highest CRF (the smallest file) whose samples still
// reach an SSIM, in as few encodes of the samples as it takes. SSIM in dB falls about
// steadily as the CRF rises, so each step interpolates between the nearest CRFs known to pass
// and to fail (or, before one of each is known, steps by x264's usual slope), on a grid of
// half a CRF. The same trials give the same steps: the search is reproducible.
namespace CrfSearch
{

inline constexpr double resolution = 0.5;
// Enough for a range of 0 to 51 in practice: the first two trials bracket the answer, the
// others halve what is left at worst.
inline constexpr int mostTrials = 6;
// Where the first trial goes, when the range holds it: x264's own default CRF.
inline constexpr double firstCrf = 23.0;
// About what one step of CRF costs in SSIM dB on ordinary content; only the first step leans
// on it, every later one on what the trials measured.
inline constexpr double typicalSlope = 0.3;
// What the samples aim above the target: each begins with a keyframe, which x264 gives more
// bits than the frames after it, so the samples' SSIM runs a little above the whole file's
// (0.1 to 0.35 dB on a still picture of 10 to 15 s, measured on two and on fifteen cores).
inline constexpr double sampleMargin = 0.25;

struct Trial {
    double crf = 0.0;
    double decibels = 0.0; // the samples' SSIM at that CRF
};

struct Step {
    // The CRF to try next; none when the search is over.
    std::optional<double> next;
    // Once over: the CRF chosen, and whether its samples reached the target (the lowest CRF
    // of the range may not).
    double chosen = 0.0;
    bool reached = false;
};

// The next step after `trials` (in the order they ran) for `target` dB within [low, high].
Step next(const QList<Trial> &trials, double target, int low, int high);

} // namespace CrfSearch
