/*
 * Recovers the elapsed time from x264's own figures, takes the pause out and rescales speed and
 * time left, with helpers that read those figures from its text.
 */
#include "job/PausedTime.h"

#include <QRegularExpression>
#include <cmath>

namespace PausedTime
{

std::optional<Figures> corrected(qint64 framesDone, double fps, double etaSeconds,
                                 double pausedSeconds)
{
    // Written as a negation so that a NaN speed is refused too.
    if (framesDone <= 0 || !(fps > 0.0) || !std::isfinite(fps) || !std::isfinite(etaSeconds) ||
        etaSeconds < 0.0 || !std::isfinite(pausedSeconds))
        return std::nullopt;
    const double elapsed = static_cast<double>(framesDone) / fps;
    const double working = elapsed - std::max(pausedSeconds, 0.0);
    if (working <= 0.0)
        return std::nullopt;
    const double share = working / elapsed;
    // 300 frames at 10 fps are 30 seconds; with 10 paused the share is 2/3, giving 15 fps and 60
    // seconds left becoming 40.
    return Figures{fps / share, etaSeconds * share};
}

std::optional<qint64> framesDone(const QString &chunk)
{
    static const QRegularExpression frames(QStringLiteral("(\\d+)/\\d+ frames"));
    std::optional<qint64> done;
    // Each match overwrites the one before, so the last wins.
    for (auto it = frames.globalMatch(chunk); it.hasNext();)
        done = it.next().captured(1).toLongLong();
    return done;
}

std::optional<double> etaSeconds(const QString &eta)
{
    static const QRegularExpression clock(QStringLiteral("^\\s*(\\d+):(\\d\\d):(\\d\\d)\\s*$"));
    const QRegularExpressionMatch match = clock.match(eta);
    if (!match.hasMatch())
        return std::nullopt;
    // "1:02:03" gives 3723.
    return match.captured(1).toDouble() * 3600 + match.captured(2).toDouble() * 60 +
           match.captured(3).toDouble();
}

} // namespace PausedTime
