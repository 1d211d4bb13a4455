#pragma once

#include <QMetaType>

// Where an encode job stands. A job made but not started is Starting; Sampling while a target
// size or quality measures samples of the source before anything else runs; Audio from the start
// of the AAC step until the first pass's encoder starts beside it; Pass while the encoder
// runs the pass the job names (pass k of N), the AAC step perhaps still beside it; Stopping while a
// confirmed cancel waits for the encoder to end; then one of the three ends, which it keeps.
// Sampling comes last among the values only because it came last: the order of the values is
// not the order of the phases.
enum class JobPhase { Starting, Audio, Pass, Stopping, Done, Failed, Cancelled, Sampling };

Q_DECLARE_METATYPE(JobPhase)
