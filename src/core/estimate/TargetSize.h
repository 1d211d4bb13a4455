#pragma once

#include "encoder/EncodeSettings.h"

#include <QString>
#include <optional>

// A target size: the whole file's bytes, of which the video gets what the audio and the
// container leave, spread over the duration as x264's average bitrate in two passes.
namespace TargetSize
{

// Below this the picture of any source falls apart; a target that leaves less is refused.
inline constexpr int lowestVideoKilobits = 100;

// "700M", "700 MB", "4.7G", "4.7GB" (a dot for decimals, case not minded): the bytes, 10^6
// and 10^9 a unit. Nothing for anything else, zero or less.
std::optional<qint64> parse(const QString &text);
// The text the record keeps for a number of megabytes or gigabytes as typed: "700M", "4.7G".
QString spelled(const QString &number, bool gigabytes);

struct Plan {
    int videoKilobits = 0; // kbit/s, 1000 bits
    QString refusal;       // why the target cannot be reached; empty when it can
};

// The video bitrate that makes `targetBytes` in all: what is left after `audioBytes` and
// `overheadBytes`, over `seconds` of video, rounded down so the file stays under its target.
// Refused, with the reason in words for the user, when the duration is unknown, when the audio
// and the container alone take the target, or when the video would get less than
// lowestVideoKilobits.
Plan plan(qint64 targetBytes, double seconds, qint64 audioBytes, qint64 overheadBytes);

// The record a target size's passes run as: two passes at `kilobits`, with x264's rate
// tolerance narrowed from its 1 % to a quarter of that unless the extra options set one. With
// its default, x264's second pass of a short or simple source misses the bitrate by 2 % (a
// 10-second clip at ultrafast, measured); at 0.25 by less than 0.5 %.
EncodeSettings resolved(EncodeSettings settings, int kilobits);

} // namespace TargetSize
