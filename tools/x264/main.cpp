// The "x264" of the bundle: the encoder contract the form relies on, over Debian's x264 and
// ffmpeg.
//
// Debian's x264 cannot write .mp4, has no audio, rejects "--tune default" and knows no fade
// compensation. This program takes those options for itself and hands every other argument to
// x264 unchanged and in order. x264's own lines (progress, "[info]", "[error]", "encoded")
// reach the reader byte for byte and in order, but in whole lines: x264 writes its prefix and
// its message apart, and a reader that sorts each read by its keywords must see them together.
//
// Owned options:
//   --tune default              no tune at all
//   --fade-compensation V       not available here: one warning line, then the encode goes on
//   --acodec none|copy|mp3|alac audio; none when not given
//   --audiofile F               where the audio comes from (default: the source); given
//                               again, each file's audio is one more track, in order
//   --aquality Q                MP3 VBR quality, 0 (best) to 9
//   --abitrate N                MP3 bitrate in kbit/s
//   --audio-check F             the audio file is still being made from F: the checks before
//                               the first frame read F's audio instead
//   --audio-wait F              the audio file is complete once F is gone: the remux waits
//                               while F exists (a pass without a remux never waits)
//   --audio-tracks RULE         which of the source's audio tracks are kept: all, first (the
//                               default), none, or numbers and languages ("2", "eng,jpn");
//                               with --audiofile, the files are those tracks made into files
//                               of their own (the app's AAC of each), one per kept track in
//                               the source's order, and each takes its track's language,
//                               title and flags
//   --subtitle-tracks RULE      which of its subtitle tracks are kept: all (the default), none,
//                               first, or numbers and languages
//   --no-chapters               the source's chapters are left out
//   --sample START,LENGTH       the decoding path, LENGTH seconds from START, the picture alone
//   --samples S,L,S,L,...       the decoding path, several such stretches encoded as one
//                               stream, each from a keyframe; "x264 samples: N N ..." says
//                               the frames of each
//   --deinterlace [tff|bff]     the decoding path with ffmpeg's bwdif, in the field order
//                               given, else the one the source declares
//   --burn-subtitles N|FILE     the decoding path, a text subtitle track or file drawn in
//   --decode                    the decoding path with no filter of its own
//   -o / --output F             the destination, .mkv or .mp4 in any case
// The last argument is the source; on the decoding path ffmpeg reads it and x264 reads
// ffmpeg's pictures from a pipe (DecodePath). Into .mkv and .mp4 the source's title, chapters and
// kept tracks come along, each with its language, title and flags; an .mp4 cannot hold picture
// subtitles, so they are left out of it with an "[info]" line saying which.
//
// The destination only ever appears whole: x264 writes a private file beside it, ffmpeg muxes
// that with the audio into a second private file when audio or .mp4 is asked for, and the
// result is renamed over the destination, keeping the permission bits of a file it replaces;
// with TESSOR_NEW_DESTINATION=1 it never replaces a file, and a source that is no longer the
// file the run began with leaves the destination unwritten.
// Before x264 starts, in every pass, the audio, the destination folder and the destination
// name are checked, so that nothing fails only after a long encode. "--pass 1" writes only
// the stats file, which lives in a private directory of the temp directory (unless the user
// gave --stats) under a name made from the destination, and goes after pass 2.

#include "DecodePath.h"
#include "LineRelay.h"
#include "SourceTracks.h"
#include "ToolSupport.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace
{

const std::string x264Program = TESSOR_X264_EXE;
const std::string ffmpegProgram = TESSOR_FFMPEG_EXE;
const std::string ffprobeProgram = TESSOR_FFPROBE_EXE;

struct Request {
    std::vector<std::string> x264Args; // what x264 gets, before our -o and the source
    std::optional<std::string> output;
    std::optional<std::string> source;
    std::string acodec = "none";
    std::optional<std::string> audioFile;
    std::vector<std::string> moreAudioFiles; // a second --audiofile and after
    std::optional<std::string> audioQuality;
    std::optional<std::string> audioBitrate;
    std::optional<std::string> audioCheck;
    std::optional<std::string> audioWait;
    std::optional<std::string> audioTracks;
    std::optional<std::string> subtitleTracks;
    bool noChapters = false;
    std::string pass;
    std::optional<std::string> userStats;
    decode::Request decoding;
    std::optional<std::string> sample;
    std::optional<std::string> samples;
};

void error(const std::string &text)
{
    tool::say("x264 [error]: " + text);
}
void warning(const std::string &text)
{
    tool::say("x264 [warning]: " + text);
}

enum class Found { No, Value, Missing };

// Matches "--name value", "--name=value", and for a short name "-x value" or "-xvalue"; on a
// match `i` moves past the value.
Found option(const std::vector<std::string> &args, size_t &i, const std::string &longName,
             const std::string &shortName, std::string &value)
{
    const std::string &arg = args[i];
    if (arg == longName || (!shortName.empty() && arg == shortName)) {
        if (i + 1 >= args.size())
            return Found::Missing;
        value = args[++i];
        return Found::Value;
    }
    if (arg.rfind(longName + "=", 0) == 0) {
        value = arg.substr(longName.size() + 1);
        return Found::Value;
    }
    if (!shortName.empty() && arg.size() > 2 && arg.rfind(shortName, 0) == 0 && arg[1] != '-') {
        value = arg.substr(2);
        return Found::Value;
    }
    return Found::No;
}

// Sorts `options` (every argument but the source) into ours and x264's. Returns false after
// printing the error when they cannot work.
bool parseOptions(const std::vector<std::string> &options, Request &request)
{
    struct Owned {
        const char *longName;
        const char *shortName;
        std::optional<std::string> *target;
        const char *missing;
    };
    std::optional<std::string> acodec, fade;
    const Owned owned[] = {
        {"--output", "-o", &request.output,
         "-o needs a destination file, and the source file comes last"},
        {"--acodec", "", &acodec, "--acodec needs a value: none, copy, mp3 or alac"},
        {"--audiofile", "", &request.audioFile, "--audiofile needs a file"},
        {"--aquality", "", &request.audioQuality, "--aquality needs a value from 0 (best) to 9"},
        {"--abitrate", "", &request.audioBitrate, "--abitrate needs a bitrate in kbit/s"},
        {"--audio-check", "", &request.audioCheck, "--audio-check needs a file"},
        {"--audio-wait", "", &request.audioWait, "--audio-wait needs a file"},
        {"--fade-compensation", "", &fade, "--fade-compensation needs a value"},
        {"--audio-tracks", "", &request.audioTracks,
         "--audio-tracks needs a value: all, first, none, or track numbers and languages"},
        {"--subtitle-tracks", "", &request.subtitleTracks,
         "--subtitle-tracks needs a value: all, none, or track numbers and languages"},
        {"--sample", "", &request.sample, "--sample needs START,LENGTH in seconds"},
        {"--samples", "", &request.samples,
         "--samples needs START,LENGTH pairs in seconds, such as 60,1,300,1"},
        {"--burn-subtitles", "", &request.decoding.burnSubtitles,
         "--burn-subtitles needs a subtitle track number of the source or a subtitle file"},
    };

    for (size_t i = 0; i < options.size(); ++i) {
        const size_t at = i;
        std::string value;
        bool taken = false;
        if (options[i] == "--no-chapters") {
            request.noChapters = true;
            continue;
        }
        if (options[i] == "--decode") {
            request.decoding.decode = true;
            continue;
        }
        // The field order may follow; the source, which comes last, is never among `options`.
        if (options[i] == "--deinterlace" || options[i].rfind("--deinterlace=", 0) == 0) {
            request.decoding.deinterlace = true;
            std::string order = options[i].size() > 13 ? options[i].substr(14) : std::string();
            if (order.empty() && i + 1 < options.size() &&
                (options[i + 1] == "tff" || options[i + 1] == "bff"))
                order = options[++i];
            if (!order.empty() && order != "tff" && order != "bff") {
                error("--deinterlace takes tff or bff as its field order, not '" + order + "'");
                return false;
            }
            request.decoding.fieldOrder = order;
            continue;
        }
        for (const Owned &o : owned) {
            const Found found = option(options, i, o.longName, o.shortName, value);
            if (found == Found::Missing) {
                error(o.missing);
                return false;
            }
            if (found == Found::Value) {
                if (o.target == &request.audioFile && request.audioFile)
                    request.moreAudioFiles.push_back(value);
                else
                    *o.target = value;
                taken = true;
                break;
            }
        }
        if (taken) {
            if (options[at].rfind("--fade-compensation", 0) == 0)
                warning("--fade-compensation is not supported by this encoder; ignored (x264's "
                        "weighted prediction, --weightp, on by default in most presets, "
                        "handles fades)");
            continue;
        }
        // x264's own options: passed on as they stand, but some are worth knowing.
        bool pass = true;
        if (option(options, i, "--tune", {}, value) == Found::Value)
            pass = value != "default";
        else if (i = at; option(options, i, "--pass", "-p", value) == Found::Value)
            request.pass = value;
        else if (i = at; option(options, i, "--stats", {}, value) == Found::Value)
            request.userStats = value;
        else
            i = at;
        if (pass)
            request.x264Args.insert(request.x264Args.end(),
                                    options.begin() + static_cast<std::ptrdiff_t>(at),
                                    options.begin() + static_cast<std::ptrdiff_t>(i + 1));
    }
    if (acodec)
        request.acodec = *acodec;
    if (request.sample) {
        decode::Sample sample;
        std::string sampleError;
        if (!decode::parseSample(*request.sample, sample, sampleError)) {
            error(sampleError);
            return false;
        }
        request.decoding.sample = sample;
    }
    if (request.samples) {
        if (request.sample) {
            error("give --sample or --samples, not both");
            return false;
        }
        std::string samplesError;
        if (!decode::parseSamples(*request.samples, request.decoding.samples, samplesError)) {
            error(samplesError);
            return false;
        }
    }
    return true;
}

// With a destination the last argument is the source, whatever it looks like (a file name
// may begin with a dash). Without one, everything is x264's to judge (--help, --version).
bool parse(const std::vector<std::string> &args, Request &request)
{
    bool hasOutput = false;
    std::string value;
    for (size_t i = 0; i + 1 < args.size() && !hasOutput; ++i)
        hasOutput = option(args, i, "--output", "-o", value) != Found::No;
    if (!hasOutput)
        return parseOptions(args, request);
    request.source = args.back();
    return parseOptions(std::vector<std::string>(args.begin(), args.end() - 1), request);
}

bool isNumber(const std::string &text, double &value)
{
    if (text.empty())
        return false;
    char *end = nullptr;
    errno = 0;
    value = std::strtod(text.c_str(), &end);
    return errno == 0 && end != nullptr && *end == '\0';
}

bool isWholeNumber(const std::string &text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// ffmpeg's arguments for the audio mode; false (after the error line) for a value that cannot
// work, so that the user learns it before the encode rather than after.
bool audioCodecArgs(const Request &request, std::vector<std::string> &codecArgs)
{
    if (request.acodec == "copy") {
        codecArgs = {"-c:a", "copy"};
    } else if (request.acodec == "alac") {
        codecArgs = {"-c:a", "alac"};
    } else if (request.acodec == "mp3") {
        codecArgs = {"-c:a", "libmp3lame"};
        if (request.audioQuality && request.audioBitrate) {
            error("give --aquality or --abitrate for mp3 audio, not both");
            return false;
        }
        if (request.audioQuality) {
            double q = 0;
            if (!isNumber(*request.audioQuality, q) || q < 0 || q > 9) {
                error("--aquality '" + *request.audioQuality +
                      "' is not an MP3 quality from 0 (best) to 9");
                return false;
            }
            codecArgs.insert(codecArgs.end(), {"-q:a", *request.audioQuality});
        } else if (request.audioBitrate) {
            if (!isWholeNumber(*request.audioBitrate) ||
                std::atoi(request.audioBitrate->c_str()) <= 0) {
                error("--abitrate '" + *request.audioBitrate + "' is not a bitrate in kbit/s");
                return false;
            }
            codecArgs.insert(codecArgs.end(), {"-b:a", *request.audioBitrate + "k"});
        }
    } else {
        error("unknown --acodec '" + request.acodec + "': use none, copy, mp3 or alac");
        return false;
    }
    if (request.acodec != "mp3" && (request.audioQuality || request.audioBitrate))
        warning("--aquality and --abitrate apply to mp3 audio only; ignored");
    return true;
}

using Renames = tool::Renames;
using tool::errorLines;

std::string joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines) {
        if (!text.empty())
            text += "; ";
        text += line;
    }
    return text;
}

// Reads one audio frame through the real codec and muxer before the encode starts, so that a
// missing audio track, an unreadable audio file or a codec the container cannot hold is told
// at once instead of after a long encode.
bool checkAudio(const std::string &audioSource, const std::string &format,
                const std::vector<std::string> &codecArgs, int track = 0)
{
    std::vector<std::string> args = {"-nostdin",  "-hide_banner",
                                     "-loglevel", "repeat+level+error",
                                     "-i",        tool::ffmpegPath(audioSource),
                                     "-map",      "0:a:" + std::to_string(track)};
    args.insert(args.end(), codecArgs.begin(), codecArgs.end());
    args.insert(args.end(), {"-frames:a", "1", "-f", format, "-y", "/dev/null"});
    const tool::Captured run = tool::runCaptured(ffmpegProgram, args);
    if (!run.spawnError.empty()) {
        error("cannot run " + ffmpegProgram + ": " + run.spawnError);
        return false;
    }
    if (run.status.ok() || tool::stopSignal() != 0)
        return true;
    const std::vector<std::string> lines = errorLines(run.err, {{audioSource, audioSource}});
    const std::string first = lines.empty() ? std::string("ffmpeg failed") : lines.front();
    const std::string all = joined(lines);
    if (all.find("matches no streams") != std::string::npos) {
        error("'" + audioSource + "' has no audio track");
    } else if (all.find("not currently supported in container") != std::string::npos) {
        // "Could not find tag for codec pcm_s16le in stream #0, codec not currently ..."
        std::string codec;
        const size_t at = all.find("for codec ");
        if (at != std::string::npos)
            codec = " (" + all.substr(at + 10, all.find(' ', at + 10) - at - 10) + ")";
        error("the audio of '" + audioSource + "'" + codec +
              " cannot be copied into an .mp4 file; choose mp3 or alac audio, or an .mkv "
              "destination");
    } else {
        error("cannot use the audio of '" + audioSource + "': " + first);
    }
    return false;
}

// Where x264 keeps the first pass's analysis for this destination: the same name for both
// passes, different for every destination, in a directory only this user can enter.
std::optional<std::string> privateStatsPath(const std::string &destination)
{
    const std::string dir =
        tool::temporaryDirectory() + "/tessor-" + std::to_string(static_cast<long>(::getuid()));
    if (::mkdir(dir.c_str(), 0700) < 0 && errno != EEXIST) {
        error("cannot create the directory '" + dir +
              "' for the two-pass statistics: " + tool::errnoText(errno));
        return std::nullopt;
    }
    struct stat st {
    };
    if (::lstat(dir.c_str(), &st) < 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & 077) != 0) {
        error("'" + dir + "' is not a private directory of this user; remove it and try again");
        return std::nullopt;
    }

    std::string absolute;
    char resolved[PATH_MAX];
    if (::realpath(tool::directoryOf(destination).c_str(), resolved) != nullptr) {
        absolute = std::string(resolved) + "/" + tool::fileNameOf(destination);
    } else if (!destination.empty() && destination.front() == '/') {
        absolute = destination;
    } else {
        char cwd[PATH_MAX];
        absolute = (::getcwd(cwd, sizeof cwd) != nullptr ? std::string(cwd) : std::string()) + "/" +
                   destination;
    }
    // FNV-1a: a stable name from the destination's absolute path.
    unsigned long long hash = 1469598103934665603ULL;
    for (unsigned char c : absolute) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    char name[32];
    std::snprintf(name, sizeof name, "/x264-%016llx.stats", hash);
    return dir + name;
}

void removeStats(const std::string &stats, bool partialOnly)
{
    for (const char *suffix : {".temp", ".mbtree.temp"})
        ::unlink((stats + suffix).c_str());
    if (!partialOnly) {
        ::unlink(stats.c_str());
        ::unlink((stats + ".mbtree").c_str());
        ::unlink((stats + ".audio").c_str());
    }
}

// What the audio check of a first pass saw, so that the next pass of the same job need not
// read the same file again: the file's identity and contents' date, and how it was checked.
// Empty when the file cannot be read.
std::string audioCheckKey(const std::string &file, const std::string &format,
                          const std::vector<std::string> &codecArgs)
{
    struct stat st {
    };
    if (::stat(file.c_str(), &st) != 0)
        return {};
    std::string key = file + '\n' + std::to_string(st.st_dev) + ' ' + std::to_string(st.st_ino) +
                      ' ' + std::to_string(st.st_size) + ' ' + std::to_string(st.st_mtim.tv_sec) +
                      '.' + std::to_string(st.st_mtim.tv_nsec) + '\n' + format;
    for (const std::string &arg : codecArgs)
        key += ' ' + arg;
    return key + '\n';
}

bool audioCheckedBefore(const std::string &stats, const std::string &key)
{
    if (key.empty())
        return false;
    const int fd = ::open((stats + ".audio").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    std::string seen(key.size() + 1, '\0');
    const ssize_t n = ::read(fd, seen.data(), seen.size());
    ::close(fd);
    return n == static_cast<ssize_t>(key.size()) && seen.compare(0, key.size(), key) == 0;
}

void rememberAudioCheck(const std::string &stats, const std::string &key)
{
    const std::string path = stats + ".audio";
    ::unlink(path.c_str());
    if (key.empty())
        return;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const bool whole = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size());
    ::close(fd);
    if (!whole)
        ::unlink(path.c_str());
}

// The audio file is still being made: waits while `marker` exists, saying so once. False
// when a stop request came meanwhile.
bool waitForAudio(const std::string &marker)
{
    bool said = false;
    while (::access(marker.c_str(), F_OK) == 0) {
        if (tool::stopSignal() != 0)
            return false;
        if (!said) {
            tool::say("x264 audio: waiting");
            said = true;
        }
        ::usleep(50 * 1000);
    }
    return tool::stopSignal() == 0;
}

long long fileSize(const std::string &path)
{
    struct stat st {
    };
    return ::stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

// x264 tells its own errors, except one: when writing fails part-way (a full disk, say) it
// prints only "aborted at input frame" and its closing lines. A file it had begun to write is
// the sign of that case; a signal is one it never reports.
void reportEncoderFailure(const tool::ChildStatus &status, const std::string &written,
                          const std::string &destination)
{
    if (!status.exited) {
        error("the encoder stopped on signal " + std::to_string(status.signal) + " (" +
              strsignal(status.signal) + "); '" + destination + "' was not written");
        return;
    }
    if (written.empty() || fileSize(written) <= 0)
        return;
    std::string reason;
    struct statvfs fs {
    };
    if (::statvfs(tool::directoryOf(written).c_str(), &fs) == 0 && fs.f_bavail == 0)
        reason = ": the disk is full";
    error("the encode stopped before the end" + reason + "; '" + destination + "' was not written");
}

double parseDuration(const std::string &log)
{
    double longest = 0;
    size_t at = 0;
    while ((at = log.find("Duration: ", at)) != std::string::npos) {
        at += 10;
        int h = 0, m = 0;
        double s = 0;
        if (std::sscanf(log.c_str() + at, "%d:%d:%lf", &h, &m, &s) == 3)
            longest = std::max(longest, h * 3600.0 + m * 60.0 + s);
    }
    return longest;
}

// What the remux takes besides x264's video (its input 0): the further inputs, the maps, the
// codecs and the tags, as ffmpeg arguments.
struct RemuxPlan {
    std::vector<std::string> args;
    Renames renames;
};

// Muxes x264's video and what `plan` adds into `target`, printing "x264 remux: N%" lines as
// ffmpeg reports its progress.
bool remux(const std::string &video, const RemuxPlan &plan, const std::string &format,
           const std::string &target, const std::string &destination)
{
    std::vector<std::string> args = {"-nostdin",
                                     "-hide_banner",
                                     "-loglevel",
                                     "repeat+level+info",
                                     "-nostats",
                                     "-progress",
                                     "pipe:3",
                                     "-stats_period",
                                     "0.25",
                                     "-i",
                                     tool::ffmpegPath(video)};
    args.insert(args.end(), plan.args.begin(), plan.args.end());
    args.insert(args.end(), {"-f", format, "-y", tool::ffmpegPath(target)});

    int log[2], progress[2];
    if (::pipe2(log, O_CLOEXEC) < 0 || ::pipe2(progress, O_CLOEXEC) < 0) {
        error("cannot start the remux: " + tool::errnoText(errno));
        return false;
    }
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    tool::say("x264 remux: 0%");
    std::string spawnError;
    const pid_t pid =
        tool::spawn(ffmpegProgram, args,
                    {{devNull, 0}, {devNull, 1}, {log[1], 2}, {progress[1], 3}}, spawnError);
    ::close(devNull);
    ::close(log[1]);
    ::close(progress[1]);
    if (pid < 0) {
        ::close(log[0]);
        ::close(progress[0]);
        error("cannot run " + ffmpegProgram + ": " + spawnError);
        return false;
    }

    std::string logText, pending;
    int shown = 0;
    auto onProgress = [&](std::string_view data) {
        pending.append(data);
        size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line.rfind("out_time_us=", 0) != 0)
                continue;
            const double seconds = std::atof(line.c_str() + 12) / 1e6;
            const double total = parseDuration(logText);
            if (total <= 0)
                continue;
            const int percent = std::min(99, static_cast<int>(seconds * 100 / total));
            if (percent > shown) {
                shown = percent;
                tool::say("x264 remux: " + std::to_string(percent) + "%");
            }
        }
    };
    const tool::ChildStatus status = tool::waitChild(
        pid, {{log[0], [&](std::string_view s) { logText.append(s); }}, {progress[0], onProgress}});
    if (tool::stopSignal() != 0)
        return false;
    // ffmpeg 5.1 exits with 0 when the last writes fail (a full disk, say), having printed
    // one of these; the file it leaves is cut short.
    const bool lastWriteFailed = logText.find("Error writing trailer") != std::string::npos ||
                                 logText.find("Error closing file") != std::string::npos;
    if (!status.ok() || lastWriteFailed) {
        Renames renames = plan.renames;
        renames.insert(renames.begin(), {{target, destination}, {video, video}});
        const std::vector<std::string> lines = errorLines(logText, renames);
        error("writing '" + destination +
              "' failed: " + (lines.empty() ? std::string("ffmpeg stopped") : lines.front()));
        return false;
    }
    tool::say("x264 remux: 100%");
    return true;
}

// What tells one file from another at a path: a source that is cut short, replaced or removed
// while it is read differs in one of these, and the file made from it must not be taken for
// an encode of it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    long long modifiedSeconds = 0;
    long modifiedNanoseconds = 0;
    bool operator==(const FileIdentity &) const = default;
};

std::optional<FileIdentity> identityOf(const std::string &path)
{
    struct stat st {
    };
    // A pipe or a device changes its dates as it is read: only a file can be compared.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino, st.st_size, static_cast<long long>(st.st_mtim.tv_sec),
                        st.st_mtim.tv_nsec};
}

// Moves `from` to `to` unless `to` exists; a file system without the kernel's no-replace
// rename gets a hard link and an unlink, which refuse an existing name just as well.
bool renameWithoutReplacing(const std::string &from, const std::string &to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::link(from.c_str(), to.c_str()) != 0)
        return false;
    ::unlink(from.c_str());
    return true;
}

// "name (2).ext", "name (3).ext", ...: the first free name beside the destination, taken
// without replacing anything. Empty when none could be taken.
std::string keepBeside(const std::string &finished, const std::string &destination)
{
    const std::string directory = tool::directoryOf(destination);
    const std::string name = tool::fileNameOf(destination);
    const size_t dot = name.rfind('.');
    const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    const std::string ext = stem.size() == name.size() ? std::string() : name.substr(stem.size());
    for (int n = 2; n < 1000; ++n) {
        std::string candidate = directory == "." && destination.find('/') == std::string::npos
                                    ? std::string()
                                    : directory + "/";
        candidate += stem;
        candidate += " (";
        candidate += std::to_string(n);
        candidate += ')';
        candidate += ext;
        if (renameWithoutReplacing(finished, candidate))
            return candidate;
        if (errno != EEXIST)
            break;
    }
    return {};
}

// What would make the private files beside the destination impossible, or the final rename
// fail, told before the encode rather than after it, in the words those steps use.
bool destinationUsable(const std::string &destination, const std::string &directory)
{
    int problem = 0;
    struct stat st {
    };
    const long nameMax = ::pathconf(directory.c_str(), _PC_NAME_MAX);
    if (::lstat(destination.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        problem = EISDIR;
    else if (destination.size() >= PATH_MAX ||
             (nameMax > 0 && tool::fileNameOf(destination).size() > static_cast<size_t>(nameMax)))
        problem = ENAMETOOLONG;
    if (problem != 0) {
        error("cannot write '" + destination + "': " + tool::errnoText(problem));
        return false;
    }
    std::string createError;
    const std::optional<std::string> probe = tool::createTemporaryIn(directory, "", createError);
    if (!probe) {
        error("cannot write in '" + directory + "': " + createError +
              "; choose a destination in a folder you can write to");
        return false;
    }
    ::unlink(probe->c_str());
    tool::forgetTemporary(*probe);
    return true;
}

// Each stretch of --samples starts with a keyframe, as a stretch encoded alone would: x264's
// frame types file (--qpfile) forces an IDR frame at each start, unless the run has a frames
// file of its own. The frames of each stretch are said first, so that the reader can cut the
// output back into its stretches.
bool forceSampleKeyframes(decode::Plan &plan, const std::string &directory)
{
    std::string counts;
    std::string types;
    long long first = 0;
    for (const long long frames : plan.sampleFrames) {
        counts += ' ';
        counts += std::to_string(frames);
        if (frames > 0)
            types += std::to_string(first) + " I -1\n";
        first += frames;
    }
    tool::say("x264 samples:" + counts);
    if (std::any_of(plan.x264Args.begin(), plan.x264Args.end(), [](const std::string &arg) {
            return arg == "--qpfile" || arg.rfind("--qpfile=", 0) == 0;
        }))
        return true;
    std::string createError;
    const std::optional<std::string> file = tool::createTemporaryIn(directory, ".qp", createError);
    if (!file) {
        error("cannot write in '" + directory + "': " + createError +
              "; choose a destination in a folder you can write to");
        return false;
    }
    const int fd = ::open(file->c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    const bool whole =
        fd >= 0 && ::write(fd, types.data(), types.size()) == static_cast<ssize_t>(types.size());
    if (fd >= 0)
        ::close(fd);
    if (!whole) {
        error("cannot write '" + *file + "': " + tool::errnoText(errno));
        return false;
    }
    plan.x264Args.insert(plan.x264Args.end(), {"--qpfile", *file});
    return true;
}

// Stopped: the job is over, so its private statistics go with the temporary files.
[[noreturn]] void stop(int sig, const std::optional<std::string> &stats)
{
    if (stats)
        removeStats(*stats, false);
    tool::exitBySignal(sig);
}

int run(const std::string &argv0, const std::vector<std::string> &args)
{
    Request request;
    if (!parse(args, request))
        return 1;

    if (!request.output) {
        // Nothing to write (--help, --version, a mistake): x264 answers for itself.
        std::vector<std::string> x264Args = request.x264Args;
        if (request.source)
            x264Args.push_back(*request.source);
        std::string spawnError;
        tool::execInPlace(x264Program, x264Args, spawnError, argv0);
        error("cannot run " + x264Program + ": " + spawnError);
        return 127;
    }
    const std::string destination = *request.output;
    const std::string source = *request.source;
    const bool firstPass = request.pass == "1";
    const bool lastPass = !request.pass.empty() && request.pass != "1" && request.pass != "3";
    const bool decoding = request.decoding.wanted();
    // A sample is the picture alone: no audio, no other track, nothing to wait for.
    const bool sampleOnly =
        request.decoding.sample.has_value() || !request.decoding.samples.empty();
    if (sampleOnly) {
        request.acodec = "none";
        request.audioFile.reset();
        request.moreAudioFiles.clear();
        request.audioQuality.reset();
        request.audioBitrate.reset();
        request.audioCheck.reset();
        request.audioWait.reset();
    }

    std::vector<std::string> x264Args = request.x264Args;
    std::optional<std::string> stats;
    if (!request.pass.empty() && !request.userStats) {
        stats = privateStatsPath(destination);
        if (!stats)
            return 1;
        x264Args.insert(x264Args.end(), {"--stats", *stats});
    }

    // The decoding path's pipeline, once the source's facts are known; a decoder's failure is
    // told in its place, and x264's status then says only that the pass failed.
    std::optional<decode::Plan> decodePlan;
    bool decoderFailureTold = false;
    auto runX264 = [&](const std::string &output) {
        if (decodePlan) {
            const decode::Outcome outcome =
                decode::run(ffmpegProgram, x264Program, *decodePlan, {"-o", output, "-"}, argv0);
            if (!outcome.spawnError.empty()) {
                error(outcome.spawnError);
                decoderFailureTold = true;
                return tool::ChildStatus{true, 127, 0};
            }
            if (tool::stopSignal() != 0)
                return outcome.x264;
            const std::string failed = decode::failure(
                outcome, *decodePlan, source,
                std::any_of(request.x264Args.begin(), request.x264Args.end(),
                            [](const std::string &arg) {
                                return arg == "--frames" || arg.rfind("--frames=", 0) == 0;
                            }));
            if (!failed.empty()) {
                error(failed);
                decoderFailureTold = true;
                return tool::ChildStatus{true, 1, 0};
            }
            return outcome.x264;
        }
        std::vector<std::string> full = x264Args;
        full.insert(full.end(), {"-o", output, tool::plainPath(source)});
        std::string spawnError;
        // x264 names itself by argv[0] in some messages; they read as if it ran in our place.
        const std::optional<tool::ChildStatus> status =
            tool::runRelayed(x264Program, full, spawnError, argv0);
        if (!status) {
            error("cannot run " + x264Program + ": " + spawnError);
            return tool::ChildStatus{true, 127, 0};
        }
        return *status;
    };

    // The private statistics go whatever happens once pass 2 is over; a third pass (x264's
    // read-and-rewrite) keeps them for the next, and a first pass leaves only whole ones.
    auto finish = [&](int code) {
        tool::removeTemporaries();
        if (stats)
            removeStats(*stats, !lastPass);
        return code;
    };

    // Everything that would otherwise fail only after a long encode is checked before the
    // first frame, in both passes: the audio, the destination folder and the name.
    const std::string name = tool::fileNameOf(destination);
    if (name.empty() || name == "." || name == "..") {
        error("the destination '" + destination + "' is not a file name");
        return finish(1);
    }
    const std::string directory = tool::directoryOf(destination);
    // What an earlier run killed outright left beside its destination.
    tool::removeAbandonedTemporaries(directory);
    const std::string ext = tool::lowerExtension(destination);
    bool audio = request.acodec != "none";
    std::vector<std::string> codecArgs;
    if (audio && !audioCodecArgs(request, codecArgs))
        return finish(1);
    if (!audio && (request.audioFile || request.audioQuality || request.audioBitrate))
        warning("audio options without --acodec copy, mp3 or alac; no audio written");
    if (audio && ext != "mkv" && ext != "mp4") {
        error("audio needs an .mkv or .mp4 destination, not '" + destination + "'");
        return finish(1);
    }
    const std::string format = ext == "mp4" ? "mp4" : "matroska";

    // What else the source holds, and what of it the file keeps. A separate audio file
    // replaces the source's audio tracks; a rule that finds no track (a language the source
    // lacks) keeps none, and the job goes on without them.
    std::string ruleError;
    for (const auto &[name, rule] : {std::pair{"--audio-tracks", request.audioTracks},
                                     std::pair{"--subtitle-tracks", request.subtitleTracks}})
        if (rule && !tracks::validRule(*rule, ruleError)) {
            error(std::string(name) + " " + *rule + ": " + ruleError);
            return finish(1);
        }
    // Only a file can be read twice: ffprobe would take a pipe's first frames from x264. The
    // decoding path reads the same facts for its frame count and its subtitle track.
    const bool isFile = identityOf(tool::plainPath(source)).has_value();
    const bool container = (ext == "mkv" || ext == "mp4") && isFile;
    std::vector<std::string> audioFiles;
    if (request.audioFile)
        audioFiles.push_back(*request.audioFile);
    audioFiles.insert(audioFiles.end(), request.moreAudioFiles.begin(),
                      request.moreAudioFiles.end());
    const bool audioFromSource =
        audioFiles.empty() || (audioFiles.size() == 1 && audioFiles.front() == source);
    // With a rule, audio files are the source's kept tracks in files of their own.
    const bool tracksInFiles = audio && !audioFromSource && request.audioTracks;
    // The tracks are read before the first frame only where something decided or told before
    // it depends on them: the decoding path, an audio rule (it may keep no track, or fail), a
    // subtitle rule that names numbers (it may fail), and in an .mp4 a kept subtitle the file
    // cannot hold (told before the encode). Elsewhere the probe would hold x264 back by its
    // whole run for what only the remux needs: it runs beside x264 instead, and the first pass
    // of two, which never remuxes, goes without it. The temporary video of a ".mkv"
    // destination has that suffix whether it is remuxed or not, so it is known beforehand.
    const std::string suffix = ext.empty() ? std::string() : name.substr(name.rfind('.'));
    const bool wantsTracks = (container || decoding) && isFile;
    const bool tracksFirst =
        decoding || (audio && request.audioTracks && (audioFromSource || tracksInFiles)) ||
        (request.subtitleTracks && tracks::namesTrackNumbers(*request.subtitleTracks)) ||
        (!firstPass && suffix != ".mkv");
    std::optional<tracks::Source> held;
    if (wantsTracks && tracksFirst)
        held = tracks::probe(ffprobeProgram, tool::plainPath(source));
    const bool tracksBeside = wantsTracks && !tracksFirst && !firstPass;
    std::vector<int> keptAudio{0}, keptSubtitles;
    bool keepChapters = false, extras = false;
    // What of the source's tracks the file keeps; false once an error is told.
    auto keepTracks = [&] {
        if (!held || !container || sampleOnly)
            return true;
        if (audio && request.audioTracks && (audioFromSource || tracksInFiles)) {
            if (!tracks::select(*request.audioTracks, held->audio, keptAudio, ruleError)) {
                error("--audio-tracks " + *request.audioTracks + ": " + ruleError);
                return false;
            }
            if (audioFromSource) {
                audio = !keptAudio.empty();
            } else if (keptAudio.size() != audioFiles.size()) {
                // The files were made for another reading of the source: tagging them with
                // these tracks' languages would label a track as what it is not.
                error("--audio-tracks " + *request.audioTracks + " keeps " +
                      std::to_string(keptAudio.size()) + " audio track(s) of '" + source +
                      "', but " + std::to_string(audioFiles.size()) +
                      " audio files were given for them");
                return false;
            }
        }
        if (!tracks::select(request.subtitleTracks.value_or("all"), held->subtitles, keptSubtitles,
                            ruleError)) {
            error("--subtitle-tracks " + *request.subtitleTracks + ": " + ruleError);
            return false;
        }
        keepChapters = !request.noChapters && held->chapters > 0;
        const bool videoTags =
            !held->video.empty() &&
            ((!held->video.front().language.empty() && held->video.front().language != "und") ||
             !held->video.front().title.empty());
        extras = !keptSubtitles.empty() || keepChapters || !held->title.empty() || videoTags;
        return true;
    };
    if (!keepTracks())
        return finish(1);
    bool needsMux = audio || ext == "mp4" || extras;
    const std::optional<std::string> audioSource =
        audio ? std::optional<std::string>(request.audioFile.value_or(source)) : std::nullopt;
    // Files still being made from the source are checked through its first kept track.
    const bool checksSource = audioFromSource || (tracksInFiles && held && request.audioCheck);
    const int checkedTrack = checksSource ? keptAudio.front() : 0;

    const bool namesNoFile = std::any_of(audioFiles.begin(), audioFiles.end(),
                                         [](const std::string &file) { return file.empty(); });
    if (audioSource && (audioSource->empty() || namesNoFile)) {
        // What the app passes on when it could not make the AAC file it meant to hand over.
        error("--audiofile names no file: there is no audio to " +
              (request.acodec == "copy" ? std::string("copy") : "encode"));
        return finish(1);
    }
    // An audio file still being made is checked through what it is made from; the audio's
    // own check is made once per job, by its first pass.
    if (audioSource) {
        const std::string checked = request.audioCheck.value_or(*audioSource);
        const std::string checkFormat = request.audioCheck ? "null" : format;
        const std::vector<std::string> checkArgs =
            request.audioCheck ? std::vector<std::string>() : codecArgs;
        const std::string key =
            stats && !request.pass.empty()
                ? audioCheckKey(checked, checkFormat + " a:" + std::to_string(checkedTrack),
                                checkArgs)
                : std::string();
        if (!(!firstPass && stats && audioCheckedBefore(*stats, key))) {
            if (!checkAudio(checked, checkFormat, checkArgs, checkedTrack))
                return finish(1);
            if (firstPass && stats)
                rememberAudioCheck(*stats, key);
        }
        // The further tracks' files, once they are whole.
        for (size_t i = 1; i < audioFiles.size() && !request.audioCheck; ++i) {
            if (!checkAudio(audioFiles[i], format, codecArgs))
                return finish(1);
        }
    }
    if (const int sig = tool::stopSignal())
        stop(sig, stats);

    if (!destinationUsable(destination, directory))
        return finish(1);

    if (decoding) {
        // A later pass must read exactly the frames of the first, which its statistics count.
        const std::optional<std::string> statsFile = request.userStats ? request.userStats : stats;
        const long long knownFrames = !firstPass && !request.pass.empty() && statsFile
                                          ? decode::framesInStats(*statsFile)
                                          : -1;
        std::string planError;
        decodePlan =
            decode::makePlan(request.decoding, source, held, x264Args, knownFrames, planError);
        if (!decodePlan) {
            error(planError);
            return finish(1);
        }
        if (!decodePlan->sampleFrames.empty() && !forceSampleKeyframes(*decodePlan, directory))
            return finish(1);
    }

    // The remux's inputs: x264's video, then the source when anything of it is kept, then the
    // audio files.
    auto remuxPlan = [&] {
        RemuxPlan plan;
        const bool usesSource = extras || (audio && audioFromSource);
        const std::string sourceInput = "1";
        if (usesSource) {
            plan.args.insert(plan.args.end(), {"-i", tool::ffmpegPath(source)});
            plan.renames.emplace_back(source, source);
        }
        if (audioSource && !audioFromSource) {
            for (const std::string &file : audioFiles) {
                plan.args.insert(plan.args.end(), {"-i", tool::ffmpegPath(file)});
                plan.renames.emplace_back(file, file);
            }
        }
        plan.args.insert(plan.args.end(), {"-map", "0:v:0"});
        if (audio && audioFromSource) {
            for (const int track : keptAudio)
                plan.args.insert(plan.args.end(),
                                 {"-map", sourceInput + ":a:" + std::to_string(track)});
        } else if (audio) {
            const size_t first = usesSource ? 2 : 1;
            for (size_t i = 0; i < audioFiles.size(); ++i)
                plan.args.insert(plan.args.end(), {"-map", std::to_string(first + i) + ":a:0"});
        }
        std::vector<std::string> subtitleCodecs;
        std::vector<const tracks::Stream *> keptSubtitleStreams;
        for (const int track : keptSubtitles) {
            const tracks::Stream &stream = held->subtitles[static_cast<size_t>(track)];
            const std::string codec = tracks::subtitleCodecFor(stream.codec, format);
            if (codec.empty()) {
                // Not a failure: the rest of the file is what was asked for, and the user learns
                // what is missing before the encode rather than from the file.
                if (!firstPass)
                    tool::say(
                        "x264 [info]: subtitle track " + std::to_string(track + 1) + " (" +
                        stream.codec + (stream.language.empty() ? "" : ", " + stream.language) +
                        ") is left out: an ." + ext + " file cannot hold " +
                        (tracks::isImageSubtitle(stream.codec) ? "picture subtitles"
                                                               : stream.codec + " subtitles") +
                        "; choose an .mkv destination to keep it");
                continue;
            }
            subtitleCodecs.insert(subtitleCodecs.end(),
                                  {"-c:s:" + std::to_string(subtitleCodecs.size() / 2), codec});
            keptSubtitleStreams.push_back(&stream);
            plan.args.insert(plan.args.end(),
                             {"-map", sourceInput + ":s:" + std::to_string(track)});
        }
        if (usesSource) {
            plan.args.insert(plan.args.end(), {"-map_metadata", sourceInput, "-map_chapters",
                                               keepChapters ? sourceInput : "-1"});
            if (held && !held->video.empty()) {
                const tracks::Stream &picture = held->video.front();
                if (!picture.language.empty())
                    plan.args.insert(plan.args.end(),
                                     {"-metadata:s:v:0", "language=" + picture.language});
                if (!picture.title.empty())
                    plan.args.insert(plan.args.end(),
                                     {"-metadata:s:v:0", "title=" + picture.title});
            }
        }
        plan.args.insert(plan.args.end(), {"-c:v", "copy"});
        if (audio)
            plan.args.insert(plan.args.end(), codecArgs.begin(), codecArgs.end());
        plan.args.insert(plan.args.end(), subtitleCodecs.begin(), subtitleCodecs.end());
        // Matroska's muxer would otherwise mark the first track of each kind as the default one
        // where the source marked none. A separate audio file has no flags of its own: its one
        // track stays the default, as it always was.
        if (format == "matroska")
            plan.args.insert(plan.args.end(), {"-default_mode", "passthrough"});
        if (audio && tracksInFiles && held) {
            // A file made from a kept track knows nothing of it: it is told its track's tags.
            for (size_t i = 0; i < audioFiles.size(); ++i) {
                const tracks::Stream &track = held->audio[static_cast<size_t>(keptAudio[i])];
                const std::string stream = "a:" + std::to_string(i);
                if (!track.language.empty())
                    plan.args.insert(plan.args.end(),
                                     {"-metadata:s:" + stream, "language=" + track.language});
                if (!track.title.empty())
                    plan.args.insert(plan.args.end(),
                                     {"-metadata:s:" + stream, "title=" + track.title});
                plan.args.insert(plan.args.end(),
                                 {"-disposition:" + stream, tracks::dispositionOf(track)});
            }
        } else if (format == "matroska" && audio && !audioFromSource) {
            plan.args.insert(plan.args.end(), {"-disposition:a:0", "default"});
        }
        // ffmpeg itself makes the first of two or more tracks of a kind the default one where
        // none of them is, whatever the muxer is told: a player would then show subtitles
        // nobody asked for. Each kept track of the source is given its own flags.
        if (held && audio && audioFromSource)
            for (size_t i = 0; i < keptAudio.size(); ++i)
                if (static_cast<size_t>(keptAudio[i]) < held->audio.size())
                    plan.args.insert(
                        plan.args.end(),
                        {"-disposition:a:" + std::to_string(i),
                         tracks::dispositionOf(held->audio[static_cast<size_t>(keptAudio[i])])});
        for (size_t i = 0; i < keptSubtitleStreams.size(); ++i)
            plan.args.insert(plan.args.end(), {"-disposition:s:" + std::to_string(i),
                                               tracks::dispositionOf(*keptSubtitleStreams[i])});
        return plan;
    };
    RemuxPlan plan = tracksBeside ? RemuxPlan() : remuxPlan();
    // What the source was as this run began: it must still be that file, whole, when the
    // result is put in place.
    const std::optional<FileIdentity> sourceAtStart = identityOf(tool::plainPath(source));
    if (firstPass) {
        // Pass 2 needs the statistics alone: no audio, no container, nothing at the
        // destination.
        if (const int sig = tool::stopSignal())
            stop(sig, stats);
        const tool::ChildStatus status = runX264("/dev/null");
        if (const int sig = tool::stopSignal())
            stop(sig, stats);
        if (stats)
            removeStats(*stats, true);
        if (!status.exited && !decoderFailureTold)
            reportEncoderFailure(status, {}, destination);
        return status.exited ? status.code : 1;
    }

    std::string createError;
    const std::string videoSuffix = needsMux ? ".mkv" : suffix;
    const std::optional<std::string> video =
        tool::createTemporaryIn(directory, videoSuffix, createError);
    if (!video) {
        error("cannot write in '" + directory + "': " + createError +
              "; choose a destination in a folder you can write to");
        return finish(1);
    }

    // Started last, so that every way out before the encode has no probe to leave behind; it
    // is waited for, however x264 ended, before anything else is done.
    std::optional<tool::PendingCapture> probing;
    if (tracksBeside)
        probing = tracks::startProbe(ffprobeProgram, tool::plainPath(source));
    const tool::ChildStatus encoded = runX264(*video);
    if (probing)
        held = tracks::finishProbe(std::move(*probing));
    if (const int sig = tool::stopSignal())
        stop(sig, stats);
    if (!encoded.ok()) {
        if (!decoderFailureTold)
            reportEncoderFailure(encoded, *video, destination);
        return finish(encoded.exited && encoded.code != 0 ? encoded.code : 1);
    }
    if (tracksBeside) {
        if (!keepTracks())
            return finish(1);
        needsMux = audio || ext == "mp4" || extras;
        plan = remuxPlan();
    }

    std::string finished = *video;
    if (needsMux) {
        const std::optional<std::string> muxed =
            tool::createTemporaryIn(directory, "." + ext, createError);
        if (!muxed) {
            error("cannot write in '" + directory + "': " + createError +
                  "; choose a destination in a folder you can write to");
            return finish(1);
        }
        if (audioSource && request.audioWait && !waitForAudio(*request.audioWait))
            stop(tool::stopSignal(), stats);
        const bool ok = remux(*video, plan, format, *muxed, destination);
        if (const int sig = tool::stopSignal())
            stop(sig, stats);
        if (!ok)
            return finish(1);
        finished = *muxed;
    }

    if (const int sig = tool::stopSignal())
        stop(sig, stats);
    if (sourceAtStart && identityOf(tool::plainPath(source)) != sourceAtStart) {
        error("the source '" + source + "' changed while it was being encoded; '" + destination +
              "' was not written");
        return finish(1);
    }
    // A destination that did not exist when the job was checked is nobody's to replace: a
    // file that appeared there meanwhile (another job's, say) stays, and ours is kept beside
    // it.
    if (const char *isNew = std::getenv("TESSOR_NEW_DESTINATION"); isNew && *isNew == '1') {
        if (renameWithoutReplacing(finished, destination)) {
            tool::forgetTemporary(finished);
            return finish(0);
        }
        if (errno != EEXIST) {
            error("cannot write '" + destination + "': " + tool::errnoText(errno));
            return finish(1);
        }
        const std::string kept = keepBeside(finished, destination);
        if (kept.empty()) {
            error("'" + destination +
                  "' was created by something else while this job ran, and no other name "
                  "beside it could be taken; your file was not kept");
            return finish(1);
        }
        tool::forgetTemporary(finished);
        error("'" + destination + "' was created by something else while this job ran; your " +
              "file is kept as '" + kept + "'");
        return finish(1);
    }
    // A file that is replaced keeps its permission bits; a new one gets what the umask gives.
    struct stat replaced {
    };
    if (::stat(destination.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode))
        ::chmod(finished.c_str(), replaced.st_mode & 0777);
    if (::rename(finished.c_str(), destination.c_str()) < 0) {
        error("cannot write '" + destination + "': " + tool::errnoText(errno));
        return finish(1);
    }
    tool::forgetTemporary(finished);
    return finish(0);
}

} // namespace

int main(int argc, char **argv)
{
    tool::initSignals();
    // The name x264 gives itself in its messages: the user knows it as "x264", not by the
    // folder it is installed in ("x264: unrecognized option '--frobnicate'").
    std::string name = argc > 0 ? argv[0] : "x264";
    if (const std::string::size_type slash = name.rfind('/'); slash != std::string::npos)
        name.erase(0, slash + 1);
    return run(name.empty() ? "x264" : name, std::vector<std::string>(argv + 1, argv + argc));
}
