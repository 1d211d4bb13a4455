// The "mediainfo" of the bundle. Debian's mediainfo answers "--Output=XML" with its newer
// schema; the shape the probe reads (Mediainfo/File/track, "720 pixels") is what it calls
// OLDXML. Every other argument goes through unchanged.

#include "ToolSupport.h"

#include <string>
#include <vector>

int main(int argc, char **argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::string &arg : args) {
        if (arg == "--Output=XML")
            arg = "--Output=OLDXML";
    }
    std::string error;
    tool::execInPlace(TESSOR_MEDIAINFO_EXE, args, error);
    tool::say(std::string("mediainfo: cannot run ") + TESSOR_MEDIAINFO_EXE + ": " + error);
    return 127;
}
