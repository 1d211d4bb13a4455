#pragma once

#include <QString>
#include <optional>

// The preview's words and numbers for people, and the time a person types.
namespace PreviewTexts
{

// "0:01:23.4": hours, minutes, seconds and tenths of a second (rounded down, so that the
// time shown is never after the frame's).
QString positionText(qint64 milliseconds);
// A time as a person writes it: "1:23:45.5", "00:10:00", "12:30" (minutes and seconds) or
// "95.25" (seconds), with a dot before the fraction. Nothing for anything else.
std::optional<qint64> readPosition(const QString &text);

// "2-second sample: 2.4 Mbit/s ≈ 540 MB for 0:30:00 of video": the video bitrate x264 gave a
// sample of `sampleSeconds`, and the video size that bitrate gives the whole source
// (`sourceSeconds`; without it, the bitrate alone). A plain product of the two, not an estimate of
// the file.
QString sampleFigures(double sampleSeconds, double kilobitsPerSecond, double sourceSeconds);
// "2.4 Mbit/s", "850 kbit/s".
QString bitrateText(double kilobitsPerSecond);

} // namespace PreviewTexts
