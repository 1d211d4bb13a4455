#pragma once

#include "encoder/EncodeSettings.h"

#include <QString>
#include <optional>

// `--crop`, `--scale`, `--deinterlace` and `--burn-subtitles` of `tessor encode` and `tessor
// queue add`, read into the record's picture settings.
namespace PictureOptions
{

// --crop auto|none|L,T,R,B (even pixels at each edge) and --scale source|LINES|WxH. False
// with `error` set when a value is none of these; options not given leave `picture` as it is.
bool apply(PictureSettings &picture, const std::optional<QString> &crop,
           const std::optional<QString> &scale, QString *error);

// --deinterlace auto|on|off and --burn-subtitles N|FILE (a track number from 1, or a file,
// made absolute). False with `error` set when a value is none of these.
bool applyDecoding(PictureSettings &picture, const std::optional<QString> &deinterlace,
                   const std::optional<QString> &burnSubtitles, QString *error);

// Looks for the automatic crop and deinterlace on the record's source now, when the record
// asks for them and they have not been found on this file, so that the printed commands show
// them. False with `error` set when the source's picture could not be read for the crop.
bool findAutomatic(EncodeSettings &settings, QString *error);

} // namespace PictureOptions
