// The "ffmpeg" of the bundle: Debian's ffmpeg, for the app's own looks at a source's picture
// (the automatic crop's samples). Without these flags ffmpeg reads the terminal, and prints
// its banner into the output the app reads. Every argument goes through unchanged.

#include "ToolSupport.h"

#include <string>
#include <vector>

int main(int argc, char **argv)
{
    std::vector<std::string> args{"-nostdin", "-hide_banner"};
    args.insert(args.end(), argv + 1, argv + argc);
    std::string error;
    tool::execInPlace(TESSOR_FFMPEG_EXE, args, error);
    tool::say(std::string("ffmpeg: cannot run ") + TESSOR_FFMPEG_EXE + ": " + error);
    return 127;
}
