// The "avconv" of the bundle: ffmpeg takes avconv's arguments, but without these flags it
// reads the terminal, and stops to ask before overwriting the empty file it is handed.
// Every input is read for its sound only: the app converts soundtracks to AIFF, and ffmpeg
// would otherwise decode each video frame and encode it as cover art, some twenty times the
// work of the conversion itself.

#include "ToolSupport.h"

#include <string>
#include <vector>

int main(int argc, char **argv)
{
    std::vector<std::string> args = {"-nostdin", "-y", "-hide_banner"};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-i")
            args.push_back("-vn");
        args.push_back(arg);
    }
    std::string error;
    tool::execInPlace(TESSOR_FFMPEG_EXE, args, error);
    tool::say(std::string("avconv: cannot run ") + TESSOR_FFMPEG_EXE + ": " + error);
    return 127;
}
