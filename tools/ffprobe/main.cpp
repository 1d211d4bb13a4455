// The "ffprobe" of the bundle: Debian's ffprobe, with the last argument taken as the file to
// read. A file name is outside input: given to ffprobe as it stands, "http:..." or
// "concat:..." would be read as a protocol and fetch or open something else, so it is handed
// over in the form that names a local file only. Every other argument goes through unchanged.

#include "ToolSupport.h"

#include <string>
#include <vector>

int main(int argc, char **argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        tool::say("ffprobe: no file to read");
        return 2;
    }
    args.back() = tool::ffmpegPath(args.back());
    args.insert(args.begin(), "-hide_banner");
    std::string error;
    tool::execInPlace(TESSOR_FFPROBE_EXE, args, error);
    tool::say(std::string("ffprobe: cannot run ") + TESSOR_FFPROBE_EXE + ": " + error);
    return 127;
}
