#pragma once

// What the four small programs behind the outside-tool names share: running a child from an
// argument vector (never a shell), stopping it cleanly on SIGTERM or SIGINT, temporary files
// that never outlive the run, and the path forms that keep odd file names from being read as
// options or protocols.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace tool
{

// Writes `line` and a line break to standard error with one write(2), so that a reader of a
// merged pipe never sees it interleaved with a child's output.
void say(std::string_view line);

// Call first in main(): blocks SIGINT, SIGTERM, SIGHUP and SIGCHLD (they are read from a
// signalfd instead, so none can arrive between two checks), ignores SIGPIPE, makes sure
// descriptors 0 to 2 are open and notes the umask.
void initSignals();

// The signal (SIGINT, SIGTERM or SIGHUP) that asked this program to stop, 0 while none has.
// Looks at pending signals without waiting. The app starts its helpers with SIGTERM as their
// parent-death signal, so this also tells when the app is gone.
int stopSignal();

// Removes every registered temporary file, then ends this program by `sig` so the parent
// sees why it stopped.
[[noreturn]] void exitBySignal(int sig);

// Temporary files are registered here as soon as they exist and removed by
// removeTemporaries(), exitBySignal() or forgetTemporary() after a successful rename.
void registerTemporary(const std::string &path);
void forgetTemporary(const std::string &path);
void removeTemporaries();

// Creates an empty private file named ".tessor-<pid>-XXXXXX<suffix>" in `directory`, <pid>
// being this program's, and registers it. Its mode is what a new file would get under the
// current umask, since it becomes the user's file by a rename. On failure returns nothing and
// sets `error` to strerror text.
std::optional<std::string> createTemporaryIn(const std::string &directory,
                                             const std::string &suffix, std::string &error);

// Removes from `directory` the temporary files of ours whose program is no longer running:
// a helper killed outright cannot clean up after itself, and the next one to write there
// does it. Files of running programs, and every other file, stay.
void removeAbandonedTemporaries(const std::string &directory);

// A descriptor of this process that becomes descriptor `childFd` of the child.
struct Redirect {
    int parentFd;
    int childFd;
};

// Starts `program` (an absolute path) with `args` as argv[1..]. Descriptors not redirected are
// inherited, except ours marked close-on-exec. The child gets default signal handling and is
// killed if this program dies. `argv0`, when given, is the name the child sees for itself.
// Returns the pid, or -1 with `error` set when it could not run.
pid_t spawn(const std::string &program, const std::vector<std::string> &args,
            const std::vector<Redirect> &redirects, std::string &error,
            const std::string &argv0 = {});

// Runs execv in place of this program, with default signal handling restored. Returns only on
// failure, with `error` set.
void execInPlace(const std::string &program, const std::vector<std::string> &args,
                 std::string &error, const std::string &argv0 = {});

// A pipe end to read while a child runs; `onData` gets each read as it comes. A reader that
// holds part of what it got is given `onQuiet` once no data has come for `quietAfter` since
// the last, and when its pipe is done with.
struct Reader {
    int fd;
    std::function<void(std::string_view)> onData;
    std::function<void()> onQuiet = {};
    std::chrono::milliseconds quietAfter{0};
};

struct ChildStatus {
    bool exited = false; // exited by itself; `code` holds its status
    int code = 0;
    int signal = 0; // the signal that ended it, when it did not exit
    bool ok() const { return exited && code == 0; }
};

// Waits for `pid`, reading `readers` until their end of file (the descriptors are closed).
// A stop request (see stopSignal) passes SIGTERM on to the child and SIGKILL a second later,
// so the child is always gone when this returns.
// With `untilExit`, reading ends once the child is gone and what it wrote has been read:
// a descendant it left behind holding the pipe does not keep this program waiting.
ChildStatus waitChild(pid_t pid, std::vector<Reader> readers, bool untilExit = false);
// The same for children that run side by side (the two ends of a pipeline): a stop request
// reaches each, and with `untilExit` reading ends once every one is gone. One status each, in
// the order of `pids`.
std::vector<ChildStatus> waitChildren(const std::vector<pid_t> &pids, std::vector<Reader> readers,
                                      bool untilExit = false);

// Waits until `fd` (a pipe's read end) has data or its writers are gone, without reading it,
// passing on what arrives at `logFd` (-1: none) meanwhile. False when a stop request came
// first. A program whose first words decide whether the next one starts is waited for so.
bool waitForInput(int fd, int logFd, const std::function<void(std::string_view)> &onLog);

// Runs `program` to the end and collects its standard output and standard error separately.
struct Captured {
    ChildStatus status;
    std::string out;
    std::string err;
    std::string spawnError; // non-empty when it could not be started
};
Captured runCaptured(const std::string &program, const std::vector<std::string> &args);

// The same in two steps, for a child that runs beside other work (a probe beside the encoder):
// startCaptured starts it with its output held in pipes, finishCaptured reads them and waits
// for its end. A child still running when this program ends is killed with it.
struct PendingCapture {
    pid_t pid = -1;
    int out = -1;
    int err = -1;
    std::string spawnError; // non-empty when it could not be started
};
PendingCapture startCaptured(const std::string &program, const std::vector<std::string> &args);
Captured finishCaptured(PendingCapture pending);

// A path as ffmpeg must be given it so that no part of the name is read as a protocol.
std::string ffmpegPath(const std::string &path);

// The error lines of an ffmpeg log run with "-loglevel level+...", each without its context
// and level, and with the paths handed to ffmpeg as "file:..." (each pair's first) told the
// way the user knows them (its second).
using Renames = std::vector<std::pair<std::string, std::string>>;
std::vector<std::string> errorLines(const std::string &log, const Renames &renames);

// A relative path that x264 or another getopt program would take for an option (a leading
// dash) or a URL (a colon before the first slash) gets "./" in front; other paths unchanged.
std::string plainPath(const std::string &path);

// The directory part ("." when there is none) and the last part of a path.
std::string directoryOf(const std::string &path);
std::string fileNameOf(const std::string &path);

// The extension after the last dot of the file name, in lower case; empty when none.
std::string lowerExtension(const std::string &path);

// The user's temporary directory: TMPDIR when it is an absolute path, else /tmp.
std::string temporaryDirectory();

std::string errnoText(int err);

} // namespace tool
