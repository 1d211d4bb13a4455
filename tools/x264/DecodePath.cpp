#include "DecodePath.h"

#include "LineRelay.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace decode
{

namespace
{

bool parseNumber(const std::string &text, double &value)
{
    // Digits and one dot only: no sign, exponent, "inf" or locale's comma.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos ||
        std::count(text.begin(), text.end(), '.') > 1 || text == ".")
        return false;
    value = std::strtod(text.c_str(), nullptr);
    return std::isfinite(value);
}

// A number for an ffmpeg argument, in the C locale whatever the user's is.
std::string decimal(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

bool isTextSubtitle(const std::string &codec)
{
    return !codec.empty() && !tracks::isImageSubtitle(codec);
}

// The value of the one --vf (or --video-filter) among x264's arguments and where it stands:
// the index of its value. -1 when there is none or more than one (x264 takes the last; the
// chain is then left alone).
long filterChainAt(const std::vector<std::string> &args, bool &joined)
{
    long at = -1;
    int found = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        for (const char *name : {"--vf", "--video-filter"}) {
            const std::string option = name;
            if (args[i] == option && i + 1 < args.size()) {
                ++found;
                at = static_cast<long>(i + 1);
                joined = false;
            } else if (args[i].rfind(option + "=", 0) == 0) {
                ++found;
                at = static_cast<long>(i);
                joined = true;
            }
        }
    }
    return found == 1 ? at : -1;
}

// x264's "crop:L,T,R,B" as ffmpeg's crop filter, when all four are even (x264 refuses odd
// ones for 4:2:0, and so does this path: nothing moves that x264 would not take).
std::optional<std::string> ffmpegCrop(const std::string &x264Crop)
{
    int edge[4];
    char tail = 0;
    if (std::sscanf(x264Crop.c_str(), "crop:%d,%d,%d,%d%c", &edge[0], &edge[1], &edge[2], &edge[3],
                    &tail) != 4)
        return std::nullopt;
    for (const int value : edge)
        if (value < 0 || value % 2 != 0)
            return std::nullopt;
    return "crop=iw-" + std::to_string(edge[0] + edge[2]) + ":ih-" +
           std::to_string(edge[1] + edge[3]) + ":" + std::to_string(edge[0]) + ":" +
           std::to_string(edge[1]);
}

bool hasOption(const std::vector<std::string> &args, const std::string &name)
{
    return std::any_of(args.begin(), args.end(), [&](const std::string &arg) {
        return arg == name || arg.rfind(name + "=", 0) == 0;
    });
}

// Formats x264 reads from YUV4MPEG; ffmpeg converts anything else to the nearest of them.
const char *const y4mFormats = "yuv420p|yuvj420p|yuv422p|yuvj422p|yuv444p|yuvj444p|"
                               "yuv420p10le|yuv422p10le|yuv444p10le|yuv420p12le|yuv422p12le|"
                               "yuv444p12le|yuv420p16le|yuv422p16le|yuv444p16le";

// The subtitle file must be one ffmpeg reads as text subtitles: ffmpeg 5.1's subtitles
// filter, given a file it cannot use, fails again at every frame and never ends.
bool checkSubtitleFile(const std::string &file, std::string &error)
{
    struct stat st {
    };
    if (::stat(file.c_str(), &st) != 0) {
        error = "cannot read the subtitle file '" + file + "': " + tool::errnoText(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode) || ::access(file.c_str(), R_OK) != 0) {
        error = "cannot read the subtitle file '" + file +
                "': " + tool::errnoText(S_ISREG(st.st_mode) ? EACCES : EISDIR);
        return false;
    }
    const tool::Captured probe =
        tool::runCaptured(TESSOR_FFPROBE_EXE, {"-v", "error", "-show_entries", "stream=codec_type",
                                               "-of", "csv=p=0", tool::ffmpegPath(file)});
    if (!probe.spawnError.empty()) {
        error = std::string("cannot run ") + TESSOR_FFPROBE_EXE + ": " + probe.spawnError;
        return false;
    }
    if (!probe.status.ok() || probe.out.rfind("subtitle", 0) != 0) {
        error = "'" + file + "' is not a subtitle file ffmpeg can read (.srt, .ass, .ssa, .vtt)";
        return false;
    }
    return true;
}

} // namespace

bool parseSample(const std::string &text, Sample &sample, std::string &error)
{
    const size_t comma = text.find(',');
    error = "--sample " + text + ": give START,LENGTH in seconds, such as 600,2 or 12.5,2.5";
    if (comma == std::string::npos)
        return false;
    sample.startText = text.substr(0, comma);
    sample.lengthText = text.substr(comma + 1);
    if (!parseNumber(sample.startText, sample.start) ||
        !parseNumber(sample.lengthText, sample.length) || sample.length <= 0)
        return false;
    error.clear();
    return true;
}

bool parseSamples(const std::string &text, std::vector<Sample> &samples, std::string &error)
{
    samples.clear();
    const std::string usage =
        "--samples " + text + ": give START,LENGTH pairs in seconds, such as 60,1,300,1";
    size_t at = 0;
    while (at <= text.size()) {
        const size_t first = text.find(',', at);
        if (first == std::string::npos) {
            error = usage;
            return false;
        }
        const size_t second = text.find(',', first + 1);
        const size_t end = second == std::string::npos ? text.size() : second;
        Sample sample;
        if (!parseSample(text.substr(at, end - at), sample, error)) {
            error = usage;
            return false;
        }
        samples.push_back(sample);
        if (second == std::string::npos)
            break;
        at = second + 1;
    }
    error.clear();
    return !samples.empty();
}

bool namesTrack(const std::string &choice)
{
    return !choice.empty() && choice.size() < 6 &&
           choice.find_first_not_of("0123456789") == std::string::npos;
}

std::string filterValue(const std::string &text)
{
    // Every ASCII character that is not a letter, a digit or one of a few safe ones gets a
    // backslash: the option's parser and then the graph's each take one away.
    auto escaped = [](const std::string &in) {
        std::string out;
        for (const char c : in) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x80 && !std::isalnum(u) && std::strchr("/._-+", c) == nullptr)
                out += '\\';
            out += c;
        }
        return out;
    };
    return escaped(escaped(text));
}

std::optional<Plan> makePlan(const Request &request, const std::string &source,
                             const std::optional<tracks::Source> &facts,
                             const std::vector<std::string> &x264Args, long long knownFrames,
                             std::string &error)
{
    Plan plan;
    plan.x264Args = x264Args;
    plan.renames.emplace_back(source, source);
    // What comes before the subtitles, and after them, on every stretch alike.
    std::vector<std::string> before;
    std::vector<std::string> after;

    // An odd size is cut to the even one below, which x264 reads (its YUV4MPEG reader takes
    // only even sizes of subsampled pictures). An unknown size is cut the same way: for an
    // even one the crop changes nothing.
    const tracks::Picture *picture = facts ? &facts->picture : nullptr;
    if (!picture || picture->width % 2 != 0 || picture->height % 2 != 0 || picture->width == 0)
        before.emplace_back("crop=trunc(iw/2)*2:trunc(ih/2)*2:0:0");

    if (request.deinterlace)
        before.emplace_back(
            "bwdif=mode=send_frame:parity=" +
            (request.fieldOrder.empty() ? std::string("auto") : request.fieldOrder) + ":deint=all");

    // The subtitles' filter and how far the stretch's frames are from the subtitles' own
    // clock; the shift is added to each stretch's own start.
    std::string subtitles;
    double subtitleClock = 0;
    if (request.burnSubtitles) {
        const std::string &choice = *request.burnSubtitles;
        std::string file = source;
        std::string trackOption;
        if (namesTrack(choice)) {
            const int number = std::atoi(choice.c_str());
            if (!facts) {
                error = "--burn-subtitles " + choice +
                        ": the source is not a file whose tracks can be read; give a subtitle "
                        "file instead";
                return std::nullopt;
            }
            const int count = static_cast<int>(facts->subtitles.size());
            if (number < 1 || number > count) {
                error = "--burn-subtitles " + choice + ": there is no subtitle track " + choice +
                        " (the source has " + std::to_string(count) + ")";
                return std::nullopt;
            }
            const tracks::Stream &stream = facts->subtitles[static_cast<size_t>(number - 1)];
            if (!isTextSubtitle(stream.codec)) {
                error = "--burn-subtitles " + choice + ": subtitle track " + choice + " (" +
                        stream.codec +
                        ") is a picture subtitle; only text subtitles can be burned in";
                return std::nullopt;
            }
            trackOption = ":si=" + std::to_string(number - 1);
            // The track's times are the file's own; the decoded frames' start at its start.
            subtitleClock = facts->picture.startTime;
        } else {
            file = choice;
            if (!checkSubtitleFile(file, error))
                return std::nullopt;
            plan.renames.emplace_back(file, file);
        }

        // A crop of x264's moves here, so that the subtitles are placed on the picture that is
        // kept rather than in bars that go.
        bool joined = false;
        const long chainAt = filterChainAt(plan.x264Args, joined);
        if (chainAt >= 0) {
            std::string &argument = plan.x264Args[static_cast<size_t>(chainAt)];
            const size_t valueAt = joined ? argument.find('=') + 1 : 0;
            const std::string chain = argument.substr(valueAt);
            const size_t slash = chain.find('/');
            const std::string first = chain.substr(0, slash);
            if (const std::optional<std::string> crop = ffmpegCrop(first)) {
                before.push_back(*crop);
                if (slash != std::string::npos) {
                    argument = argument.substr(0, valueAt) + chain.substr(slash + 1);
                } else if (joined) {
                    plan.x264Args.erase(plan.x264Args.begin() + chainAt);
                } else {
                    plan.x264Args.erase(plan.x264Args.begin() + chainAt - 1,
                                        plan.x264Args.begin() + chainAt + 1);
                }
            }
        }
        subtitles = "subtitles=filename=" + filterValue(tool::ffmpegPath(file)) + trackOption;
    }
    after.push_back(std::string("format=pix_fmts=") + y4mFormats);

    // The chain of one stretch that starts `start` seconds into the source.
    auto chainFrom = [&](double start) {
        std::vector<std::string> filters = before;
        if (!subtitles.empty()) {
            // The subtitles filter compares each frame's time with the subtitles' own; ffmpeg
            // starts the frames' times at 0 after a seek and without the file's start time,
            // so they are put back for the filter, and taken off again after it.
            const double offset = start + subtitleClock;
            const std::string shift =
                offset > 0 ? "round(" + decimal(offset) + "/TB)" : std::string();
            if (!shift.empty())
                filters.push_back("setpts=PTS+" + shift);
            filters.push_back(subtitles);
            if (!shift.empty())
                filters.push_back("setpts=PTS-" + shift);
        }
        filters.insert(filters.end(), after.begin(), after.end());
        std::string chain;
        for (const std::string &filter : filters)
            chain += (chain.empty() ? "" : ",") + filter;
        return chain;
    };

    // The seconds of a stretch the source holds.
    auto heldOf = [picture](const Sample &sample) {
        if (!picture || picture->duration <= 0)
            return sample.length;
        return std::min(sample.length, std::max(0.0, picture->duration - sample.start));
    };

    std::vector<std::string> &args = plan.ffmpegArgs;
    args = {"-nostdin", "-hide_banner", "-nostats", "-loglevel", "level+error"};
    long long rangeFrames = -1;
    int inputs = 0;
    if (!request.samples.empty()) {
        // Each stretch exactly its frames at the source's rate, so that the keyframes forced
        // at their starts fall where they begin and the output can be cut back into them.
        if (!picture || !(picture->frameRate > 0)) {
            error = "--samples: the frame rate of '" + source + "' cannot be read";
            return std::nullopt;
        }
        std::string graph;
        std::string joinedInputs;
        rangeFrames = 0;
        for (const Sample &sample : request.samples) {
            const long long frames = std::llround(heldOf(sample) * picture->frameRate);
            plan.sampleFrames.push_back(std::max(frames, 0LL));
            if (frames <= 0)
                continue;
            rangeFrames += frames;
            // Two frames more than the stretch's length let the trim count exactly.
            args.insert(args.end(), {"-accurate_seek", "-ss", sample.startText, "-t",
                                     decimal(sample.length + 2.0 / picture->frameRate), "-i",
                                     tool::ffmpegPath(source)});
            const std::string in = std::to_string(inputs);
            graph += "[" + in + ":V:0]";
            graph += chainFrom(sample.start);
            graph += ",trim=end_frame=" + std::to_string(frames);
            graph += ",setpts=PTS-STARTPTS[s" + in + "];";
            joinedInputs += "[s" + in + "]";
            ++inputs;
        }
        if (inputs > 0) {
            graph += joinedInputs + "concat=n=" + std::to_string(inputs) + ":v=1:a=0[out]";
            // Every frame as it comes: a frame doubled or dropped for a steady rate would move
            // the stretches' starts.
            args.insert(args.end(),
                        {"-filter_complex", graph, "-map", "[out]", "-fps_mode", "passthrough",
                         "-strict", "-1", "-f", "yuv4mpegpipe", "pipe:1"});
        }
    }
    if (inputs == 0) {
        // One stretch, or none of several within the source: read as --sample reads (a
        // stretch past the end gives no frame at all, and no error).
        const Sample *stretch = request.sample             ? &*request.sample
                                : !request.samples.empty() ? &request.samples.front()
                                                           : nullptr;
        if (stretch)
            args.insert(args.end(), {"-accurate_seek", "-ss", stretch->startText});
        args.insert(args.end(), {"-i", tool::ffmpegPath(source)});
        if (stretch)
            args.insert(args.end(), {"-t", stretch->lengthText});
        // The first video track that is not a cover picture, and nothing else.
        args.insert(args.end(), {"-map", "0:V:0", "-an", "-sn", "-dn", "-vf",
                                 chainFrom(stretch ? stretch->start : 0), "-strict", "-1", "-f",
                                 "yuv4mpegpipe", "pipe:1"});
    }

    // x264 knows the length of a pipe only from --frames, and shows no percent without it.
    plan.x264Args.insert(plan.x264Args.end(), {"--demuxer", "y4m"});
    if (!hasOption(plan.x264Args, "--frames")) {
        long long frames = knownFrames;
        if (frames < 0 && rangeFrames >= 0)
            frames = rangeFrames;
        if (frames < 0 && picture && picture->frameRate > 0 && picture->duration > 0) {
            const double seconds = request.sample ? heldOf(*request.sample) : picture->duration;
            // Too few would cut the video short; a few more cost only a percent that stops
            // short of 100 at the end.
            frames = std::llround(std::ceil(seconds * picture->frameRate)) + 2;
            if (!request.sample)
                frames = std::max(frames, picture->frames + 2);
        }
        if (frames > 0)
            plan.x264Args.insert(plan.x264Args.end(), {"--frames", std::to_string(frames)});
    }
    return plan;
}

long long framesInStats(const std::string &stats)
{
    const int fd = ::open(stats.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    long long frames = 0;
    bool lineStart = true;
    // Each frame is one line that starts "in:".
    std::string head;
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
        for (ssize_t i = 0; i < n; ++i) {
            const char c = buffer[i];
            if (lineStart || !head.empty()) {
                head += c;
                if (head.size() == 3) {
                    if (head == "in:")
                        ++frames;
                    head.clear();
                }
                lineStart = false;
            }
            if (c == '\n') {
                lineStart = true;
                head.clear();
            }
        }
    }
    ::close(fd);
    return n < 0 ? -1 : frames;
}

Outcome run(const std::string &ffmpegProgram, const std::string &x264Program, const Plan &plan,
            const std::vector<std::string> &x264Tail, const std::string &argv0)
{
    Outcome outcome;
    int video[2], log[2];
    if (::pipe2(video, O_CLOEXEC) < 0) {
        outcome.spawnError = "cannot start the decoder: " + tool::errnoText(errno);
        return outcome;
    }
    if (::pipe2(log, O_CLOEXEC) < 0) {
        outcome.spawnError = "cannot start the decoder: " + tool::errnoText(errno);
        ::close(video[0]);
        ::close(video[1]);
        return outcome;
    }
    const int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    std::string spawnError;
    const pid_t decoder = tool::spawn(ffmpegProgram, plan.ffmpegArgs,
                                      {{devNull, 0}, {video[1], 1}, {log[1], 2}}, spawnError);
    ::close(devNull);
    ::close(video[1]);
    ::close(log[1]);
    if (decoder < 0) {
        ::close(video[0]);
        ::close(log[0]);
        outcome.spawnError = "cannot run " + ffmpegProgram + ": " + spawnError;
        return outcome;
    }
    auto appendLog = [&outcome](std::string_view data) { outcome.ffmpegLog.append(data); };
    auto finishDecoder = [&] {
        ::close(video[0]);
        outcome.ffmpeg = tool::waitChild(decoder, {{log[0], appendLog}});
    };

    // x264 starts once there is a picture for it: a decoder that fails first (an unreadable
    // source, a filter that cannot start) is then the one thing to tell.
    if (!tool::waitForInput(video[0], log[0], appendLog)) {
        finishDecoder(); // a stop request: waitChild passes it on
        return outcome;
    }
    pollfd ready{video[0], POLLIN, 0};
    if (::poll(&ready, 1, 0) <= 0 || (ready.revents & POLLIN) == 0) {
        finishDecoder();
        return outcome;
    }

    tool::Beside beside;
    beside.pid = decoder;
    beside.readers.push_back({log[0], appendLog});
    std::vector<std::string> args = plan.x264Args;
    args.insert(args.end(), x264Tail.begin(), x264Tail.end());
    const std::optional<tool::ChildStatus> encoder =
        tool::runRelayedBeside(x264Program, args, video[0], beside, spawnError, argv0);
    if (!encoder) {
        ::kill(decoder, SIGTERM);
        outcome.ffmpeg = tool::waitChild(decoder, {{log[0], appendLog}});
        outcome.spawnError = "cannot run " + x264Program + ": " + spawnError;
        return outcome;
    }
    outcome.started = true;
    outcome.x264 = *encoder;
    outcome.ffmpeg = beside.status;
    return outcome;
}

std::string failure(const Outcome &outcome, const Plan &plan, const std::string &source,
                    bool x264HadItsFrames)
{
    if (outcome.ffmpeg.ok())
        return {};
    const bool brokenPipe = outcome.ffmpegLog.find("Broken pipe") != std::string::npos ||
                            (!outcome.ffmpeg.exited && outcome.ffmpeg.signal == SIGPIPE);
    if (outcome.started && !outcome.x264.ok())
        return {}; // x264 stopped first and has said why; the decoder only lost its reader
    if (outcome.started && brokenPipe) {
        if (x264HadItsFrames)
            return {};
        return "the source '" + source +
               "' holds more frames than its length gives; it was not encoded whole";
    }
    const std::vector<std::string> lines = tool::errorLines(outcome.ffmpegLog, plan.renames);
    if (!outcome.ffmpeg.exited)
        return "decoding '" + source + "' failed: ffmpeg stopped on signal " +
               std::to_string(outcome.ffmpeg.signal);
    return "decoding '" + source +
           "' failed: " + (lines.empty() ? std::string("ffmpeg stopped") : lines.front());
}

} // namespace decode
