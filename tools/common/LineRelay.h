#pragma once

// Passes a child's output on in whole lines. A program that writes a line in pieces (x264
// writes "x264 [info]: " and its message with two writes to an unbuffered stderr) would
// otherwise reach a reader that sorts what it reads by keywords as a prefix without its
// message and a message without its prefix.

#include "ToolSupport.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tool
{

class LineRelay
{
public:
    // How long a piece without a line end is held for the rest of its line: long enough to
    // join two writes made one after the other, short enough that a line the program never
    // ends (a prompt, a last line without a break) is not held back noticeably.
    static constexpr std::chrono::milliseconds pause{100};
    // A line longer than this goes on in pieces, in order: nothing a program writes may
    // hold this program's memory or its reader without bound.
    static constexpr size_t holdLimit = size_t{64} * 1024;

    // Writes to `fd`, which stays open and blocking.
    explicit LineRelay(int fd) : m_fd(fd) {}

    // Writes each whole line in `data` and what was held before it at once, one write per
    // line; holds the rest. A line ends at a line feed, or at a carriage return (x264's
    // progress line), a carriage return and line feed together counting as one end.
    void feed(std::string_view data);
    // Writes what is held: after a pause, and when the program's output ends.
    void flush();

    // A reader of `fd` (a pipe the child writes to) for waitChild that relays through this.
    Reader reader(int fd);

private:
    void write(std::string_view text);

    int m_fd;
    std::string m_held;
};

// Runs `program` like spawn() and waitChild(), its standard output and error passed on
// through LineRelays to ours. When ours are one file (the app reads one pipe), the child gets
// one pipe for both, so that what it writes to either keeps its order; else one each. The
// child never holds our descriptors, so nothing it leaves behind keeps our reader waiting.
// Nothing when it could not run, with `error` set.
std::optional<ChildStatus> runRelayed(const std::string &program,
                                      const std::vector<std::string> &args, std::string &error,
                                      const std::string &argv0 = {});

// A child already running that the relayed one works with (the decoder that feeds it), waited
// for with it: its readers are read meanwhile, and its status is filled in.
struct Beside {
    pid_t pid = -1;
    std::vector<Reader> readers;
    ChildStatus status;
};

// runRelayed with `input` as the child's standard input (closed here once the child has it,
// or could not run), and `beside` waited for too: this returns once both are gone. When the
// child cannot run, `beside` is not waited for.
std::optional<ChildStatus> runRelayedBeside(const std::string &program,
                                            const std::vector<std::string> &args, int input,
                                            Beside &beside, std::string &error,
                                            const std::string &argv0 = {});

} // namespace tool
