#pragma once

#include "encoder/EncodeSettings.h"

#include <QStringList>

namespace CommandLine
{

// The x264 argument vector of one pass: element 0 is settings.x264Path, then the options in
// their fixed order, then "-o", the destination and the source. `pass` is written after
// "--pass" in bitrate mode; `aacPath` is the converted audio the AAC modes hand to x264.
// Runs nothing and reads nothing but its arguments. Empty when no pass can start: no x264
// path, or an AAC mode that needs a converted file and was given none. A source size with an
// odd side adds x264's crop filter (OddSizeCrop); an unknown or even size adds nothing. The
// picture's own crop and size join it in one filter chain (PictureGeometry). A pass through
// the bundled x264's decoding path (DecodingPath: deinterlace, burn-in, or an odd size in a
// subsampling x264 cannot read, which adds "--decode") plans them for the even picture
// ffmpeg hands x264. Where the AAC
// modes convert several of the source's tracks (AacTracks), `aacPath` is the first one's and
// `moreAacPaths` the others', in the source's order: each comes after its own "--audiofile".
QStringList build(const EncodeSettings &settings, int pass, const QString &aacPath,
                  int sourceWidth = -1, int sourceHeight = -1,
                  const QStringList &moreAacPaths = {});

} // namespace CommandLine
