// The "avconv" of the bundle: ffmpeg takes avconv's arguments, but without these flags it
// reads the terminal, and stops to ask before overwriting the empty file it is handed.

#include "ToolSupport.h"

#include <string>
#include <vector>

int main(int argc, char **argv)
{
    std::vector<std::string> args = {"-nostdin", "-y", "-hide_banner"};
    args.insert(args.end(), argv + 1, argv + argc);
    std::string error;
    tool::execInPlace(TESSOR_FFMPEG_EXE, args, error);
    tool::say(std::string("avconv: cannot run ") + TESSOR_FFMPEG_EXE + ": " + error);
    return 127;
}
