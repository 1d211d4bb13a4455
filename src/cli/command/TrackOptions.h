#pragma once

#include "encoder/EncodeSettings.h"

#include <QString>
#include <cstdio>
#include <optional>

// `tessor encode`'s track options: --audio-tracks, --subtitles, --no-chapters, and --probe,
// which prints what a source holds, numbered as the rules count.
namespace TrackOptions
{

// Writes the line's rules into `settings`; false with `error` set for a rule that is none.
bool apply(EncodeSettings &settings, const std::optional<QString> &audioTracks,
           const std::optional<QString> &subtitles, bool noChapters, QString *error);

// Prints the tracks of `source` as text or one JSON object; the exit status (0, or 1 after an
// error line on `err`).
int printProbe(const QString &source, bool json, FILE *out, FILE *err);

} // namespace TrackOptions
