#pragma once

#include <QString>
#include <optional>

struct EncodeSettings;

// How big an encode's file will be, in bytes; a megabyte is 10^6 bytes and a kilobit 1000
// bits, as in x264's and the audio encoders' "kb/s".
namespace SizeEstimate
{

// Before the job: the video bitrate of a bitrate-mode job plus the audio bitrate where its
// mode has one (AAC and MP3 by bitrate), over the source's duration. The audio of the other
// modes (by quality, copied, ALAC) has no size known beforehand and is left out, which the
// text says.
struct Planned {
    qint64 bytes = 0;
    double seconds = 0.0;
    bool audioLeftOut = false;
};
// None unless the job runs by bitrate with a bitrate that is a positive number and the
// duration is known (positive). `audioSeconds`, when positive, is how long a separate audio
// source lasts: its audio is counted over that time, and the file lasts as long as the longer
// of the two.
std::optional<Planned> planned(const EncodeSettings &settings, double seconds,
                               double audioSeconds = 0.0);
// The audio bitrate the settings ask for in kbit/s: 0 without audio, none where the mode has
// no set bitrate.
std::optional<int> audioKilobits(const EncodeSettings &settings);
// "≈ 742 MB for 1:32:10", with " (video only)" when the audio was left out.
QString plannedText(const Planned &planned);

// While a pass runs: x264's average bitrate of the output so far (its progress line's "kb/s")
// over the whole source, the frame count of the line divided by `frameRate`. None without a
// progress line in `chunk` or without a frame rate; the newest line of the chunk counts.
std::optional<qint64> running(const QString &chunk, double frameRate);

// Three significant figures: "812 kB", "10.6 MB", "742 MB", "1.23 GB".
QString sizeText(qint64 bytes);
// "1:32:10", hours not padded; whole seconds, rounded.
QString durationText(double seconds);

} // namespace SizeEstimate
