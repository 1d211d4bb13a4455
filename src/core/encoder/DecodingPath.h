#pragma once

#include <QString>

struct EncodeSettings;

// Which passes the bundled x264 runs through its decoding path (ffmpeg decodes the source and
// hands x264 its pictures through a pipe) and the picture x264 then gets. x264 cannot
// deinterlace or draw subtitles, and it reads subsampled colour only at the sizes the
// subsampling allows; everything else it reads itself, unchanged, on the direct path.
namespace DecodingPath
{

// Whether x264 reads a picture of this size in this subsampling ("4:2:0", ... as mediainfo
// says it) itself. It turns 4:2:0 and 4:1:0 into 4:2:0 as it reads, which needs even sides,
// and 4:2:2 and 4:1:1 into 4:2:2, which needs an even width; any other colour, an unknown
// subsampling or an unknown size it reads as before (an odd side is then cropped by x264,
// OddSizeCrop).
bool readsDirectly(int width, int height, const QString &chromaSubsampling);

// The subsampling the record's facts give its source; empty when unknown.
QString sourceSubsampling(const EncodeSettings &settings);

// Whether a pass of `settings` for a source of this size goes through ffmpeg: a filter only
// ffmpeg applies (deinterlace, a subtitle burned in), or a size x264 cannot read.
bool isTaken(const EncodeSettings &settings, int width, int height);

// The decoding path without a filter of its own: a source x264 cannot read at its size.
bool decodesForSize(const EncodeSettings &settings, int width, int height);

// A side of the pictures ffmpeg hands x264 on that path: an odd one loses its last column or
// row (x264's YUV4MPEG reader takes no odd subsampled size). An unknown side stays unknown.
int decodedSide(int side);

} // namespace DecodingPath
