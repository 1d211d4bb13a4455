#pragma once

#include "encoder/EncodeSettings.h"

#include <QString>

// The form as it stands when Tessor starts, as a settings record, and the form's own way of
// loading a tune: the starting point of an encode that no form describes (the command line).
namespace FormDefaults
{

// The rate values the two rate modes start with.
inline constexpr int quantizer = 20;
inline constexpr int bitrate = 1000;
// The destination the form proposes for a chosen source: its name without the extension,
// then this suffix and the container's extension.
inline constexpr char destinationSuffix[] = "-export";
// The container chosen when Tessor starts: MP4, the first of the form's choices.
inline constexpr char containerExtension[] = ".mp4";

// Every control at its start-up value; no files and no encoder path.
EncodeSettings settings();

// What choosing the tune with tag `tag` does to the form: its title, and its deblocking, AQ
// and psy values loaded as the tune's baseline (the changed-flags cleared, so they are left
// to x264). False, and nothing changed, for a tag without a row.
bool applyTune(EncodeSettings &settings, int tag);

// A strength slider's label: "Off" at zero, else the value with six decimals.
QString strengthText(double value);

// The form's proposal for a source's destination in the given container extension
// (".mkv", ".mp4").
QString destinationFor(const QString &source, const QString &extension);

} // namespace FormDefaults
