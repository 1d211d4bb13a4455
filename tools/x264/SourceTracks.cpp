/*
 * Turns what ffprobe prints about a media file into lists of video, audio and subtitle streams,
 * and decides which of them a user's rule keeps. probe fills a Source; select then answers with
 * positions in one of its lists, not with whole-file stream indexes, so a caller must index the
 * same list it passed in. The last functions translate a kept stream's codec and flags into values
 * for ffmpeg's command line. Nothing is shared between calls: results go out through return values
 * and reference parameters, and missing or unreadable numbers become 0, meaning unknown.
 */
#include "SourceTracks.h"

#include "ToolSupport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace tracks
{

namespace
{

std::string lower(std::string text)
{
    // tolower is undefined for negative values other than EOF, hence the cast for bytes above 127,
    // such as those of UTF-8 text.
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// ffprobe's "flat" form: one `section.N.key=value` per line, strings in double quotes with
// backslash escapes.
std::string unquoted(const std::string &value)
{
    // Numbers come without quotes and pass through unchanged.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        return value;
    std::string text;
    for (size_t i = 1; i + 1 < value.size(); ++i) {
        // The backslash is dropped and the next character taken as it is, so an escaped quote
        // inside a title does not end it. The bound keeps the closing quote from being taken as an
        // escaped character.
        if (value[i] == '\\' && i + 2 < value.size())
            ++i;
        text += value[i];
    }
    return text;
}

std::vector<std::string> items(const std::string &rule)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // The comparison includes the end of the string so that an empty last item is kept: "eng,"
    // gives "eng" and "", and validRule then rejects the empty one. An empty rule likewise gives
    // one empty item.
    while (start <= rule.size()) {
        size_t end = rule.find(',', start);
        if (end == std::string::npos)
            end = rule.size();
        std::string part = rule.substr(start, end - start);
        // For a blank item the search gives npos, which erases everything; the next line then adds
        // 1 to npos, wraps to 0 and erases from the start of an empty string.
        part.erase(0, part.find_first_not_of(' '));
        part.erase(part.find_last_not_of(' ') + 1);
        parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

bool isNumber(const std::string &item)
{
    // At most five digits, so the later atoi cannot overflow. Zero passes here and is refused by
    // validRule.
    return !item.empty() && item.size() < 6 &&
           std::all_of(item.begin(), item.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isLanguage(const std::string &item)
{
    // Only the shape is tested, so "pt-br" passes and so does a code that no track carries.
    return item.size() >= 2 && item.size() <= 8 &&
           std::all_of(item.begin(), item.end(), [](char c) {
               return std::isalpha(static_cast<unsigned char>(c)) || c == '-';
           });
}

// A number as ffprobe prints it (C locale); 0 for "N/A" and the like.
double number(const std::string &text)
{
    char *end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // An unmoved end pointer means no digits were read. strtod also accepts "inf" and "nan", which
    // would spoil later comparisons, so they count as 0 too.
    return end != text.c_str() && std::isfinite(value) ? value : 0;
}

// "25/1", "30000/1001"; 0 for "0/0".
double rate(const std::string &text)
{
    const size_t slash = text.find('/');
    if (slash == std::string::npos)
        return number(text);
    const double denominator = number(text.substr(slash + 1));
    return denominator > 0 ? number(text.substr(0, slash)) / denominator : 0;
}

// Matroska's DURATION tag: "00:59:59.960000000".
double clockTime(const std::string &text)
{
    int hours = 0, minutes = 0;
    double seconds = 0;
    // All three parts must be read: "00:59:59.96" gives 0 + 3540 + 59.96 = 3599.96, while an empty
    // tag gives 0.
    return std::sscanf(text.c_str(), "%d:%d:%lf", &hours, &minutes, &seconds) == 3
               ? hours * 3600.0 + minutes * 60.0 + seconds
               : 0;
}

} // namespace

std::optional<Source> probe(const std::string &ffprobe, const std::string &path)
{
    // One -show_entries value: the file's title, start and length, each stream's kind, codec,
    // channels, picture, language, title and flags, and the chapters.
    const std::string entries =
        std::string("format=start_time,duration:format_tags=title:stream=index,codec_type,") +
        "codec_name,channels,width,height,pix_fmt,r_frame_rate,avg_frame_rate,duration," +
        "nb_frames:stream_tags=language,title,DURATION:" +
        "stream_disposition=default,forced,attached_pic:chapter=id";
    const tool::Captured run = tool::runCaptured(
        ffprobe, {"-v", "error", "-show_entries", entries, "-of", "flat", tool::ffmpegPath(path)});
    if (!run.spawnError.empty() || !run.status.ok())
        return std::nullopt;

    // A stream's fields are spread over many lines, so they are gathered by stream number first
    // and interpreted after the last line.
    std::map<int, std::map<std::string, std::string>> streams;
    Source source;
    double fileDuration = 0;
    size_t start = 0;
    while (start < run.out.size()) {
        size_t end = run.out.find('\n', start);
        if (end == std::string::npos)
            end = run.out.size();
        const std::string line = run.out.substr(start, end - start);
        start = end + 1;
        // The split is at the first equals sign, so a title may contain others.
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        const std::string value = unquoted(line.substr(equals + 1));
        static const std::string streamKey = "streams.stream.";
        if (key.rfind(streamKey, 0) == 0) {
            const size_t dot = key.find('.', streamKey.size());
            if (dot == std::string::npos)
                continue;
            // For "streams.stream.1.tags.language" this gives n = 1 and the field name
            // "tags.language".
            const int n = std::atoi(key.substr(streamKey.size(), dot - streamKey.size()).c_str());
            streams[n][key.substr(dot + 1)] = value;
        } else if (key.rfind("chapters.chapter.", 0) == 0 && key.size() > 3 &&
                   key.compare(key.size() - 3, 3, ".id") == 0) {
            ++source.chapters;
        } else if (key == "format.tags.title") {
            source.title = value;
        } else if (key == "format.start_time") {
            source.picture.startTime = number(value);
        } else if (key == "format.duration") {
            fileDuration = number(value);
        }
    }
    // The map is ordered by number, so each list keeps the source's order. Asking for a field that
    // was not printed adds an empty string, which reads as 0 or unset.
    for (auto &[n, fields] : streams) {
        Stream stream;
        stream.index = std::atoi(fields["index"].c_str());
        stream.codec = fields["codec_name"];
        stream.channels = std::atoi(fields["channels"].c_str());
        stream.language = fields["tags.language"];
        stream.title = fields["tags.title"];
        stream.isDefault = fields["disposition.default"] == "1";
        stream.forced = fields["disposition.forced"] == "1";
        // This reference stays valid although later lookups may insert fields: std::map never
        // moves its elements.
        const std::string &type = fields["codec_type"];
        // A cover picture is a video stream of one frame: not the film.
        if (type == "video" && fields["disposition.attached_pic"] == "1")
            continue;
        if (type == "video" && source.video.empty()) {
            Picture &picture = source.picture;
            picture.width = std::atoi(fields["width"].c_str());
            picture.height = std::atoi(fields["height"].c_str());
            picture.pixelFormat = fields["pix_fmt"];
            // ffmpeg's guess of a stream's rate: the real base rate unless the average is
            // much lower (a stream whose timestamps are finer than its frames).
            const double base = rate(fields["r_frame_rate"]);
            const double average = rate(fields["avg_frame_rate"]);
            // With a base of 90000 and an average of 25, 90000 exceeds 37.5 and the average is
            // used; with 30 and 24, 30 is within 36 and the base stays.
            picture.frameRate =
                base > 0 && (average <= 0 || base <= average * 1.5) ? base : average;
            picture.duration = std::max(
                {number(fields["duration"]), clockTime(fields["tags.DURATION"]), fileDuration});
            picture.frames = std::atoll(fields["nb_frames"].c_str());
        }
        // This must come after the block above, which recognises the first video stream by the
        // list still being empty. Other kinds, such as attachments, go into no list.
        if (type == "video")
            source.video.push_back(stream);
        else if (type == "audio")
            source.audio.push_back(stream);
        else if (type == "subtitle")
            source.subtitles.push_back(stream);
    }
    return source;
}

bool validRule(const std::string &rule, std::string &error)
{
    const std::string r = lower(rule);
    // These words count only as the whole rule; inside a list, "all" has the shape of a language
    // and is taken as one.
    if (r == "all" || r == "none" || r == "first")
        return true;
    for (const std::string &item : items(r)) {
        if (isNumber(item) && std::atoi(item.c_str()) >= 1)
            continue;
        if (isLanguage(item))
            continue;
        error =
            "'" + item + "' is neither a track number (1, 2, ...) nor a language (eng, fra, ...)";
        return false;
    }
    return true;
}

bool select(const std::string &rule, const std::vector<Stream> &streams, std::vector<int> &kept,
            std::string &error)
{
    kept.clear();
    // Besides reporting errors, this guarantees that each number below is at least 1, so
    // subtracting 1 cannot wrap.
    if (!validRule(rule, error))
        return false;
    const std::string r = lower(rule);
    const int count = static_cast<int>(streams.size());
    if (r == "none")
        return true;
    if (r == "first") {
        if (count > 0)
            kept.push_back(0);
        return true;
    }
    // Marking tracks first and collecting them afterwards gives source order without duplicates:
    // "3,1,3" keeps positions 0 and 2. An error on the way leaves kept empty.
    std::vector<bool> chosen(streams.size(), false);
    if (r == "all") {
        chosen.assign(streams.size(), true);
    } else {
        for (const std::string &item : items(r)) {
            if (isNumber(item)) {
                const int number = std::atoi(item.c_str());
                if (number > count) {
                    error = "there is no track " + item + " (the source has " +
                            std::to_string(count) + ")";
                    return false;
                }
                chosen[static_cast<size_t>(number - 1)] = true;
            } else {
                // One language may keep several tracks. The codes must match in full apart from
                // case: "en" does not find "eng".
                for (size_t i = 0; i < streams.size(); ++i)
                    if (lower(streams[i].language) == item)
                        chosen[i] = true;
            }
        }
    }
    for (size_t i = 0; i < chosen.size(); ++i)
        if (chosen[i])
            kept.push_back(static_cast<int>(i));
    return true;
}

std::string dispositionOf(const Stream &stream)
{
    std::string flags = stream.isDefault ? "default" : "";
    if (stream.forced)
        flags += flags.empty() ? "forced" : "+forced";
    return flags.empty() ? "0" : flags;
}

bool isImageSubtitle(const std::string &codec)
{
    return codec == "hdmv_pgs_subtitle" || codec == "dvd_subtitle" || codec == "dvb_subtitle" ||
           codec == "xsub";
}

std::string subtitleCodecFor(const std::string &codec, const std::string &format)
{
    static const char *const text[] = {"subrip",   "ass",       "ssa",     "webvtt",   "mov_text",
                                       "text",     "subviewer", "jacosub", "microdvd", "mpl2",
                                       "realtext", "sami",      "stl",     "vplayer"};
    const bool isText = std::any_of(std::begin(text), std::end(text),
                                    [&](const char *name) { return codec == name; });
    // Text is converted to MP4's own format; pictures and unknown codecs give an empty string, on
    // which the remux leaves the track out. Every other format value is treated as Matroska below.
    if (format == "mp4")
        return isText ? "mov_text" : std::string();
    // Matroska holds every text format ffmpeg writes as text, and the picture ones as they are;
    // MP4's own text format has no Matroska form.
    if (codec == "mov_text")
        return "srt";
    // So "sami" becomes "srt", while "ass" and "hdmv_pgs_subtitle" are copied.
    if (isText && codec != "subrip" && codec != "ass" && codec != "ssa" && codec != "webvtt")
        return "srt";
    return "copy";
}

} // namespace tracks
