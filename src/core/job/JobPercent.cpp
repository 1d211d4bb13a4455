#include "job/JobPercent.h"

#include <algorithm>

double wholeJobPercent(int pass, int passes, double percent)
{
    const double within = std::clamp(percent, 0.0, 100.0);
    if (passes <= 1)
        return within;
    const int done = std::clamp(pass, 1, passes) - 1;
    return (done * 100.0 + within) / passes;
}
