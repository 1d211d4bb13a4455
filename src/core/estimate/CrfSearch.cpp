#include "estimate/CrfSearch.h"

#include <algorithm>
#include <cmath>

namespace CrfSearch
{

namespace
{

double onGrid(double crf)
{
    return std::round(crf / resolution) * resolution;
}

} // namespace

Step next(const QList<Trial> &trials, double target, int low, int high)
{
    const double lowest = low;
    const double highest = high;
    Step step;
    if (trials.isEmpty()) {
        step.next = onGrid(std::clamp(firstCrf, lowest, highest));
        return step;
    }
    // The highest CRF known to pass and the lowest known to fail.
    std::optional<Trial> pass;
    std::optional<Trial> fail;
    for (const Trial &trial : trials) {
        if (trial.decibels >= target) {
            if (!pass || trial.crf > pass->crf)
                pass = trial;
        } else if (!fail || trial.crf < fail->crf) {
            fail = trial;
        }
    }
    const auto tried = [&trials](double crf) {
        return std::any_of(trials.begin(), trials.end(),
                           [crf](const Trial &t) { return std::abs(t.crf - crf) < 1e-9; });
    };
    const auto over = [&](bool reached, double chosen) {
        step.next.reset();
        step.reached = reached;
        step.chosen = chosen;
        return step;
    };
    // Nothing higher passes, or nothing lower can be tried: the ends of the range.
    if (pass && pass->crf >= highest)
        return over(true, pass->crf);
    if (fail && fail->crf <= lowest)
        return over(false, lowest);
    if (pass && fail && fail->crf - pass->crf <= resolution + 1e-9)
        return over(true, pass->crf);
    if (static_cast<int>(trials.size()) >= mostTrials)
        return pass ? over(true, pass->crf) : over(false, fail->crf);

    double guess = 0.0;
    if (pass && fail) {
        // Between the two, where the line through them meets the target, kept a step inside.
        const double span = fail->crf - pass->crf;
        const double fall = pass->decibels - fail->decibels;
        const double at =
            fall > 0 ? pass->crf + span * (pass->decibels - target) / fall : pass->crf + span / 2;
        guess = std::clamp(onGrid(at), pass->crf + resolution, fail->crf - resolution);
    } else {
        // One side only: the slope of the two last trials where they tell one, else x264's
        // usual one, and never further than the range.
        const Trial &last = trials.last();
        double slope = typicalSlope;
        if (trials.size() >= 2) {
            const Trial &before = trials.at(trials.size() - 2);
            const double measured = (before.decibels - last.decibels) / (last.crf - before.crf);
            if (std::isfinite(measured) && measured > 0.05)
                slope = measured;
        }
        const double at = last.crf + (last.decibels - target) / slope;
        guess = onGrid(std::clamp(at, lowest, highest));
        // At least a step beyond the known side, towards the other.
        if (pass)
            guess = std::max(guess, pass->crf + resolution);
        else
            guess = std::min(guess, fail->crf - resolution);
        guess = std::clamp(guess, lowest, highest);
    }
    if (tried(guess))
        return pass ? over(true, pass->crf) : over(false, fail ? fail->crf : guess);
    step.next = guess;
    return step;
}

} // namespace CrfSearch
