// The "afconvert" of the bundle, for the one conversion the app asks of it:
//
//   afconvert -d aac [-q 0..127 | -b BITS_PER_SECOND] -o OUT IN
//
// writes the first audio track of IN as AAC in ADTS framing at OUT, with ffmpeg's AAC encoder.
//
// -b is the bitrate in bits per second, as given.
// -q is a quality from 0 (smallest) to 127 (best). ffmpeg's AAC encoder is at its best at a
// set bitrate (its own quality mode is experimental), so the quality chooses the bitrate per
// channel, in a straight line from 32 kbit/s at 0 to 128 kbit/s at 127:
//     kbit/s per channel = 32 + round(q * 96 / 127)
// so for stereo 0 -> 64, 32 -> 112, 64 -> 160, 96 -> 208, 127 -> 256 kbit/s.
// With neither, ffmpeg's default bitrate applies (128 kbit/s).
//
// A bad argument, a missing input or an input without audio gives one "afconvert: error:"
// line and exit status 1.

#include "ToolSupport.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace
{

const char usage[] = "usage: afconvert -d aac [-q 0..127 | -b bits_per_second] -o OUT IN\n"
                     "  -q picks the AAC bitrate per channel: 32 + q * 96 / 127 kbit/s\n";

int fail(const std::string &text)
{
    tool::say("afconvert: error: " + text);
    return 1;
}

bool wholeNumber(const std::string &text, long &value)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
        text.size() > 12)
        return false;
    value = std::atol(text.c_str());
    return true;
}

// The channel count of an AIFF or AIFF-C file, read from its COMM chunk: what avconv hands
// over is always one, and reading its header spares a run of ffprobe. 0 when `path` is not
// such a file, or its header cannot be read.
long aiffChannels(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    auto readExactly = [fd](unsigned char *into, size_t size) {
        size_t done = 0;
        while (done < size) {
            const ssize_t n = ::read(fd, into + done, size - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            done += static_cast<size_t>(n);
        }
        return true;
    };
    auto bigEndian = [](const unsigned char *bytes, int count) {
        unsigned long value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 8) | bytes[i];
        return value;
    };
    long channels = 0;
    unsigned char header[12];
    if (readExactly(header, sizeof header) && std::memcmp(header, "FORM", 4) == 0 &&
        (std::memcmp(header + 8, "AIFF", 4) == 0 || std::memcmp(header + 8, "AIFC", 4) == 0)) {
        // Chunks up to COMM; a writer that could not seek leaves its sizes at 0, which only the
        // sound data's chunk may have, and that comes after COMM.
        unsigned char chunk[8];
        for (int seen = 0; seen < 64 && readExactly(chunk, sizeof chunk); ++seen) {
            const unsigned long size = bigEndian(chunk + 4, 4);
            if (std::memcmp(chunk, "COMM", 4) == 0) {
                unsigned char count[2];
                if (size >= 2 && readExactly(count, sizeof count))
                    channels = static_cast<long>(bigEndian(count, 2));
                break;
            }
            if (std::memcmp(chunk, "SSND", 4) == 0 ||
                ::lseek(fd, static_cast<off_t>(size + (size & 1)), SEEK_CUR) < 0)
                break;
        }
    }
    ::close(fd);
    return channels;
}

} // namespace

int main(int argc, char **argv)
{
    tool::initSignals();
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string format, quality, bitrate, output;
    std::vector<std::string> inputs;
    bool optionsDone = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (optionsDone || arg.empty() || arg[0] != '-' || arg == "-") {
            inputs.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsDone = true;
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            tool::say(usage);
            return 0;
        }
        std::string *target = arg == "-d"   ? &format
                              : arg == "-q" ? &quality
                              : arg == "-b" ? &bitrate
                              : arg == "-o" ? &output
                                            : nullptr;
        if (target == nullptr)
            return fail("unknown option '" + arg + "' (" +
                        "afconvert -d aac [-q 0..127 | -b bits_per_second] -o OUT IN)");
        if (i + 1 >= args.size())
            return fail("option " + arg + " needs a value");
        *target = args[++i];
    }

    if (format.empty())
        return fail("no data format given; use -d aac");
    if (format != "aac")
        return fail("data format '" + format + "' is not supported; only -d aac is");
    if (!quality.empty() && !bitrate.empty())
        return fail("give -q or -b, not both");
    long q = 0, bits = 0;
    if (!quality.empty() && (!wholeNumber(quality, q) || q > 127))
        return fail("quality '" + quality + "' is not a whole number from 0 to 127");
    if (!bitrate.empty() && (!wholeNumber(bitrate, bits) || bits == 0))
        return fail("bitrate '" + bitrate + "' is not a positive number of bits per second");
    if (output.empty())
        return fail("no output file given; use -o OUT");
    if (inputs.size() != 1)
        return fail(inputs.empty()
                        ? std::string("no input file given")
                        : "one input file expected, got " + std::to_string(inputs.size()));
    const std::string &input = inputs.front();
    if (::access(input.c_str(), R_OK) != 0)
        return fail("cannot read input file '" + input + "': " + tool::errnoText(errno));

    // The AIFF avconv wrote says its channel count in its header; anything else is asked of
    // ffprobe.
    long channels = aiffChannels(input);
    if (channels <= 0) {
        const tool::Captured probe = tool::runCaptured(
            TESSOR_FFPROBE_EXE,
            {"-v", "error", "-select_streams", "a:0", "-show_entries", "stream=channels", "-of",
             "default=noprint_wrappers=1:nokey=1", tool::ffmpegPath(input)});
        if (const int sig = tool::stopSignal())
            tool::exitBySignal(sig);
        if (!probe.spawnError.empty())
            return fail(std::string("cannot run ") + TESSOR_FFPROBE_EXE + ": " + probe.spawnError);
        if (!probe.status.ok()) {
            std::string text = probe.err.substr(0, probe.err.find('\n'));
            return fail("cannot read '" + input + "': " + (text.empty() ? "ffprobe failed" : text));
        }
        channels = std::atol(probe.out.c_str());
        if (channels <= 0)
            return fail("'" + input + "' has no audio track");
    }

    std::vector<std::string> ffmpegArgs = {
        "-nostdin", "-hide_banner", "-loglevel", "error", "-i", tool::ffmpegPath(input),
        "-map",     "0:a:0",        "-c:a",      "aac"};
    if (!quality.empty()) {
        const long perChannel = 32 + std::lround(static_cast<double>(q) * 96.0 / 127.0);
        ffmpegArgs.insert(ffmpegArgs.end(), {"-b:a", std::to_string(perChannel * channels * 1000)});
    } else if (!bitrate.empty()) {
        ffmpegArgs.insert(ffmpegArgs.end(), {"-b:a", bitrate});
    }
    ffmpegArgs.insert(ffmpegArgs.end(), {"-f", "adts", "-y", tool::ffmpegPath(output)});
    std::string error;
    tool::execInPlace(TESSOR_FFMPEG_EXE, ffmpegArgs, error);
    return fail(std::string("cannot run ") + TESSOR_FFMPEG_EXE + ": " + error);
}
