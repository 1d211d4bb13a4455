#pragma once

#include "encoder/EncodeSettings.h"

#include <QString>
#include <optional>

// `--crop` and `--scale` of `tessor encode` and `tessor queue add`, read into the record's
// picture settings.
namespace PictureOptions
{

// --crop auto|none|L,T,R,B (even pixels at each edge) and --scale source|LINES|WxH. False
// with `error` set when a value is none of these; options not given leave `picture` as it is.
bool apply(PictureSettings &picture, const std::optional<QString> &crop,
           const std::optional<QString> &scale, QString *error);

// Looks for the automatic crop on the record's source now, when the record asks for one that
// has not been found on this file, so that the printed commands and the job show it. False
// with `error` set when the source's picture could not be read.
bool findCrop(EncodeSettings &settings, QString *error);

} // namespace PictureOptions
