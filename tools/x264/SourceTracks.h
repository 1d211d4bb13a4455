#pragma once

// What a source holds besides its first video track, and which of it reaches the destination:
// audio tracks, subtitles, chapters, the file's title and each track's language, title and
// flags. The remux keeps them; this part says what to map and how.

#include <optional>
#include <string>
#include <vector>

namespace tracks
{

struct Stream {
    int index = 0; // in the whole file, as ffprobe and ffmpeg's "-map 1:N" count
    std::string codec;
    int channels = 0;
    std::string language;
    std::string title;
    bool isDefault = false;
    bool forced = false;
};

// What the decoding path needs of the first video track: how many frames a range holds, and
// whether its size suits 4:2:0.
struct Picture {
    int width = 0;
    int height = 0;
    std::string pixelFormat;
    double frameRate = 0; // frames per second as ffmpeg's decoder sets its output; 0: unknown
    double duration = 0;  // seconds, the longer of the stream's and the file's; 0: unknown
    long long frames = 0; // as the container counts them; 0: unknown
    double startTime = 0; // the file's first timestamp, in seconds
};

struct Source {
    Picture picture;
    std::vector<Stream> video;
    std::vector<Stream> audio;
    std::vector<Stream> subtitles;
    int chapters = 0;
    std::string title;
};

// Reads the source's tracks with ffprobe; nothing when ffprobe cannot read it (x264 then
// tells its own error about the source).
std::optional<Source> probe(const std::string &ffprobe, const std::string &path);

// The tracks a rule keeps, as positions among `streams` in the source's order: "all", "none",
// "first", or a comma list of 1-based numbers and languages ("2", "eng,jpn", "1,fra"). A
// language the source lacks keeps nothing; a number past the last track, or an item that is
// neither, is an error (false, with `error` set).
bool select(const std::string &rule, const std::vector<Stream> &streams, std::vector<int> &kept,
            std::string &error);

// Whether a rule is one `select` understands; the error names the bad item.
bool validRule(const std::string &rule, std::string &error);

// Subtitle codecs that are pictures (Blu-ray PGS, DVD VobSub, DVB): an .mp4 file cannot hold
// them.
bool isImageSubtitle(const std::string &codec);

// The subtitle codec a container gets for a kept track ("copy", "mov_text", "srt"), or empty
// when the container cannot hold it.
std::string subtitleCodecFor(const std::string &codec, const std::string &format);

// A track's flags as ffmpeg's -disposition takes them: "default", "forced", both joined with
// "+", or "0" for none.
std::string dispositionOf(const Stream &stream);

} // namespace tracks
