/*
 * Scales the running pass's percentage and time left to the whole job, clamping percentages and
 * pass numbers that are out of range.
 */
#include "job/JobPercent.h"

#include <algorithm>
#include <cmath>

double wholeJobPercent(int pass, int passes, double percent)
{
    // Also guards the clamp below, which needs an upper bound of at least 1.
    if (passes < 1 || !std::isfinite(percent))
        return 0.0;
    const int done = std::clamp(pass, 1, passes) - 1;
    const double share = std::clamp(percent, 0.0, 100.0);
    return std::clamp((done * 100.0 + share) / passes, 0.0, 100.0);
}

std::optional<double> wholeJobSecondsLeft(int pass, int passes, double percent,
                                          double passSecondsLeft)
{
    if (!std::isfinite(percent) || !std::isfinite(passSecondsLeft) || passSecondsLeft < 0)
        return std::nullopt;
    const int later = std::max(passes - std::max(pass, 1), 0);
    if (later == 0)
        return passSecondsLeft;
    const double toDo = 1.0 - std::clamp(percent, 0.0, 100.0) / 100.0;
    // Below a thousandth of the pass still to do, its length would be a guess.
    if (toDo < 0.001)
        return std::nullopt;
    // Pass 1 of 2 at 75% with 30 seconds left: a pass takes 30 / 0.25 = 120, so 150 remain.
    return passSecondsLeft + later * (passSecondsLeft / toDo);
}
