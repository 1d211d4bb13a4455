#pragma once

#include <QString>
#include <optional>

// x264 reckons its speed and the time left from the wall-clock time since its start, so a
// pass that was paused reports a speed too low and a time left too long by the pause. These
// take the pause back out of its figures.
namespace PausedTime
{

struct Figures {
    double fps = 0.0;
    double etaSeconds = 0.0;
};

// x264's figures with `pausedSeconds` of the pass taken out: its elapsed time is
// `framesDone / fps`, of which only the rest was spent encoding. None when the figures
// cannot say (no frame or speed yet, or a pause as long as all the time x264 counted).
std::optional<Figures> corrected(qint64 framesDone, double fps, double etaSeconds,
                                 double pausedSeconds);

// The frames done of x264's newest progress line in `chunk` ("42/100 frames"); none without.
std::optional<qint64> framesDone(const QString &chunk);
// x264's "h:mm:ss"; none for anything else.
std::optional<double> etaSeconds(const QString &eta);

} // namespace PausedTime
