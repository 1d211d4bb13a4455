#pragma once

#include <optional>

// x264 reports each pass on its own, from 0 to 100. A job of several passes is read as one
// piece of work whose passes weigh the same: pass 1 of 2 at 50% is a quarter of the job.
// `pass` counts from 1; the result lies in 0..100.
double wholeJobPercent(int pass, int passes, double percent);

// The time left for the whole job from x264's time left for the running pass, taking each
// later pass as long as this one: the pass's whole length is what is left over what is still
// to do. None when the pass is (nearly) at its end and its length can no longer be told.
std::optional<double> wholeJobSecondsLeft(int pass, int passes, double percent,
                                          double passSecondsLeft);
