// The "avconv" of the bundle: ffmpeg takes avconv's arguments, but without these flags it
// reads the terminal, and stops to ask before overwriting the empty file it is handed.
// Every input is read for its sound only: the app converts soundtracks to AIFF, and ffmpeg
// would otherwise decode each video frame and encode it as cover art, some twenty times the
// work of the conversion itself.
//
// An uncompressed soundtrack is large (a two-hour film in stereo at 48 kHz is 1.4 GB), and
// its AIFF goes to the temporary directory: before writing it, the room it needs there is
// compared with what is free, and a conversion that would fill the disk is refused at once,
// with one "avconv: error:" line, rather than after it has filled it.

#include "ToolSupport.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/statvfs.h>

namespace
{

// What the AIFF of `input`'s audio track `track` ("a:0", its first) will take: 16-bit samples
// (the AIFF writer's format) for its duration, rate and channels. 0 when ffprobe cannot tell;
// ffmpeg then says what is wrong with the input itself.
double aiffBytes(const std::string &input, const std::string &track)
{
    const tool::Captured probe = tool::runCaptured(
        TESSOR_FFPROBE_EXE, {"-v", "error", "-select_streams", track, "-show_entries",
                             "stream=channels,sample_rate:format=duration", "-of",
                             "default=noprint_wrappers=1", tool::ffmpegPath(input)});
    if (!probe.spawnError.empty() || !probe.status.ok())
        return 0;
    double channels = 0, rate = 0, seconds = 0;
    size_t at = 0;
    while (at < probe.out.size()) {
        const size_t end = probe.out.find('\n', at);
        const std::string line = probe.out.substr(at, end - at);
        at = end == std::string::npos ? probe.out.size() : end + 1;
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        const double value = std::atof(line.c_str() + equals + 1);
        if (key == "channels")
            channels = value;
        else if (key == "sample_rate")
            rate = value;
        else if (key == "duration")
            seconds = value;
    }
    return channels > 0 && rate > 0 && seconds > 0 ? seconds * rate * channels * 2 : 0;
}

std::string megabytes(double bytes)
{
    return std::to_string(std::llround(bytes / 1e6)) + " MB";
}

} // namespace

int main(int argc, char **argv)
{
    tool::initSignals();
    std::vector<std::string> args = {"-nostdin", "-y", "-hide_banner"};
    std::vector<std::string> inputs;
    std::string track = "a:0";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-i") {
            args.push_back("-vn");
            if (i + 1 < argc)
                inputs.push_back(argv[i + 1]);
        }
        // One of the source's audio tracks, chosen by the app: "-map 0:a:N".
        if (arg == "-map" && i + 1 < argc && std::string(argv[i + 1]).rfind("0:a:", 0) == 0)
            track = std::string(argv[i + 1]).substr(2);
        args.push_back(arg);
    }
    // The app's conversion of a soundtrack: "-i SOURCE [-map 0:a:N] AIFF".
    const std::string output = argc > 1 ? argv[argc - 1] : std::string();
    if (inputs.size() == 1 && tool::lowerExtension(output) == "aiff") {
        const double needed = aiffBytes(inputs.front(), track);
        if (const int sig = tool::stopSignal())
            tool::exitBySignal(sig);
        const std::string directory = tool::directoryOf(output);
        struct statvfs fs {
        };
        if (needed > 0 && ::statvfs(directory.c_str(), &fs) == 0) {
            const double free = static_cast<double>(fs.f_bavail) * static_cast<double>(fs.f_frsize);
            if (needed > free) {
                tool::say("avconv: error: the uncompressed audio of '" + inputs.front() +
                          "' needs about " + megabytes(needed) + " in '" + directory +
                          "', which has " + megabytes(free) +
                          " free; make room there, or set TMPDIR to a folder with more room "
                          "and start Tessor again");
                return 1;
            }
        }
    }
    std::string error;
    tool::execInPlace(TESSOR_FFMPEG_EXE, args, error);
    tool::say(std::string("avconv: cannot run ") + TESSOR_FFMPEG_EXE + ": " + error);
    return 127;
}
