/*
 * Starts child programs, reads their pipes and waits for them, and keeps a list of temporary files
 * to delete. initSignals has to run first: it blocks the stop signals and SIGCHLD and opens the
 * signalfd that the poll loops watch, so a stop request becomes a number in pendingStop instead of
 * an interruption. A captured run goes from startCaptured through spawn to finishCaptured, which
 * reads both pipes in waitChildren until they end. The state at file level has no lock, so the
 * code counts on a single thread. The functions at the end work on log text and path strings
 * alone.
 */
#include "ToolSupport.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tool
{

namespace
{

// Stays -1 until initSignals. poll skips a negative descriptor, so without that call a child's
// exit would not wake a waiting loop.
int signalFd = -1;
// The first stop signal that was read, 0 while there is none. Later signals do not replace it and
// nothing resets it, so each later wait still sees the request.
int pendingStop = 0;
mode_t savedUmask = 022;
std::vector<std::string> temporaries;
// Our temporary files are named <prefix><pid>-XXXXXX<suffix>.
const std::string temporaryPrefix = ".tessor-";

// How long a child may take to leave after SIGTERM before it is killed. The app gives this
// program 3 s after its own SIGTERM, and everything here must be gone well before that.
constexpr std::chrono::milliseconds stopGrace{1000};

// Loops because write may take only part of the text. Any error but EINTR drops the rest silently:
// the text is itself a message for standard error, so there is nowhere left to report it.
void writeAll(int fd, const std::string &text)
{
    const char *data = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
}

// Reads every queued signal from the signalfd; returns whether a SIGCHLD was among them.
bool drainSignals()
{
    bool child = false;
    signalfd_siginfo info;
    // The descriptor is non-blocking, so the loop ends once the queue is empty. Several exits can
    // merge into one SIGCHLD, which is why waitChildren tries every child instead of counting
    // signals.
    while (::read(signalFd, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
        if (info.ssi_signo == SIGCHLD)
            child = true;
        else if (pendingStop == 0)
            pendingStop = static_cast<int>(info.ssi_signo);
    }
    return child;
}

// The pointers lead into the strings of `program` and `args`, so both must outlive the result. The
// two extra places are for argv[0] and the closing null that execv needs.
std::vector<char *> argvOf(const std::string &program, const std::vector<std::string> &args)
{
    std::vector<char *> argv;
    argv.reserve(args.size() + 2);
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// An ignored signal and the blocked mask both survive execv; without this a child would start deaf
// to SIGTERM. The mask is opened last, so a signal that was waiting meets the default action.
void restoreDefaultSignals()
{
    struct sigaction action {
    };
    action.sa_handler = SIG_DFL;
    for (int sig : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGCHLD})
        ::sigaction(sig, &action, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

// Never blocks: false while the child still runs, with `status` untouched. After true the pid is
// free for the system to use again, so it must not be signalled or waited for any more.
bool reap(pid_t pid, ChildStatus &status)
{
    int raw = 0;
    pid_t r;
    do
        r = ::waitpid(pid, &raw, WNOHANG);
    while (r < 0 && errno == EINTR);
    if (r != pid)
        return false;
    if (WIFEXITED(raw)) {
        status.exited = true;
        status.code = WEXITSTATUS(raw);
    } else if (WIFSIGNALED(raw)) {
        status.signal = WTERMSIG(raw);
    }
    return true;
}

} // namespace

std::string errnoText(int err)
{
    return std::strerror(err);
}

void say(std::string_view line)
{
    std::string text(line);
    if (text.empty() || text.back() != '\n')
        text.push_back('\n');
    writeAll(STDERR_FILENO, text);
}

// The signals are blocked before the signalfd is made, since one that is not blocked would take
// its default action instead of queueing there. Children inherit the mask until
// restoreDefaultSignals undoes it.
void initSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    sigaddset(&set, SIGCHLD);
    ::sigprocmask(SIG_BLOCK, &set, nullptr);
    signalFd = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    // A write to a closed pipe must come back as EPIPE so the cleanup still runs.
    ::signal(SIGPIPE, SIG_IGN);
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) < 0)
            ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    }
    // umask can only be read by setting it, so it is set to 0 and put back at once.
    savedUmask = ::umask(0);
    ::umask(savedUmask);
}

// Reads the queue before answering, so a signal that came while no loop was running is seen too.
// Does not wait.
int stopSignal()
{
    if (signalFd >= 0)
        drainSignals();
    return pendingStop;
}

void registerTemporary(const std::string &path)
{
    temporaries.push_back(path);
}

// Takes the path off the list and leaves the file on disk, so removeTemporaries no longer deletes
// it.
void forgetTemporary(const std::string &path)
{
    temporaries.erase(std::remove(temporaries.begin(), temporaries.end(), path), temporaries.end());
}

void removeTemporaries()
{
    for (const std::string &path : temporaries)
        ::unlink(path.c_str());
    temporaries.clear();
}

// Dies of the signal itself, so that the parent's wait reports a signal and not an exit code. The
// files go first because nothing runs after raise; the _exit is for a raise that returns, and
// gives 143 for SIGTERM (128 + 15).
void exitBySignal(int sig)
{
    removeTemporaries();
    restoreDefaultSignals();
    ::raise(sig);
    ::_exit(128 + sig);
}

std::optional<std::string> createTemporaryIn(const std::string &directory,
                                             const std::string &suffix, std::string &error)
{
    std::string name = directory;
    if (name.empty() || name.back() != '/')
        name += '/';
    name += temporaryPrefix + std::to_string(static_cast<long>(::getpid())) + "-XXXXXX" + suffix;
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    // Needs a writable buffer, as the six X are replaced in place; the suffix length tells where
    // they end. In "/tmp" with suffix ".wav", pid 1234 gives "/tmp/.tessor-1234-XXXXXX.wav".
    const int fd = ::mkostemps(buffer.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    if (fd < 0) {
        error = errnoText(errno);
        return std::nullopt;
    }
    std::string path(buffer.data());
    // Listed as soon as it exists, so that an exit by signal from here on removes it. The file is
    // created with mode 0600 and then gets what a plain open would give: 0644 under a umask of
    // 022.
    registerTemporary(path);
    ::fchmod(fd, 0666 & ~savedUmask);
    ::close(fd);
    return path;
}

// Deletes what processes that are gone left in `directory`, going by the pid in the name. Our own
// files and those of a pid still in use stay.
void removeAbandonedTemporaries(const std::string &directory)
{
    DIR *dir = ::opendir(directory.c_str());
    if (dir == nullptr)
        return;
    const pid_t self = ::getpid();
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.rfind(temporaryPrefix, 0) != 0)
            continue;
        // The pid, then "-" and the six characters mkstemps drew.
        const size_t digits = temporaryPrefix.size();
        // For ".tessor-1234-abcdef" the digits start at 8, the dash is at 12 and the name needs at
        // least 19 characters. At most nine digits are taken, so the number fits a pid_t and stol
        // cannot throw.
        const size_t dash = name.find('-', digits);
        if (dash == std::string::npos || dash == digits || dash - digits > 9 ||
            name.size() < dash + 7 || name.find_first_not_of("0123456789", digits) != dash)
            continue;
        const pid_t owner = static_cast<pid_t>(std::stol(name.substr(digits, dash - digits)));
        // A pid that is taken again keeps its files: when in doubt, nothing is removed.
        if (owner <= 0 || owner == self || ::kill(owner, 0) == 0 || errno != ESRCH)
            continue;
        // The entry itself is examined, not what it links to, so a symbolic link fails the
        // regular-file test and stays, as does another user's file.
        struct stat st {
        };
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// Returns once the program is really running, or -1 with `error` set when it could not be started.
// `program` is a path, as execv does not search PATH.
pid_t spawn(const std::string &program, const std::vector<std::string> &args,
            const std::vector<Redirect> &redirects, std::string &error, const std::string &argv0)
{
    // Built before the fork, because the child may not allocate memory.
    std::vector<char *> argv = argvOf(argv0.empty() ? program : argv0, args);
    // Tells the parent how execv went. Success closes the child's end through O_CLOEXEC and the
    // parent reads nothing; failure sends errno through it.
    int status[2];
    if (::pipe2(status, O_CLOEXEC) < 0) {
        error = errnoText(errno);
        return -1;
    }
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        error = errnoText(errno);
        ::close(status[0]);
        ::close(status[1]);
        return -1;
    }
    if (pid == 0) {
        // Only async-signal-safe calls from here to execv.
        restoreDefaultSignals();
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The death signal is only sent for a parent that dies after the prctl. One that died
        // between fork and prctl shows here as a changed parent pid.
        if (::getppid() != parent)
            ::_exit(127);
        // Move every source out of the way first so that no dup2 overwrites a later source.
        int moved[16];
        // At most 16 redirects are applied. The copies sit at 20 or above, clear of the standard
        // descriptors, and close at execv; dup2 makes targets that stay open.
        const size_t count = std::min<size_t>(redirects.size(), 16);
        for (size_t i = 0; i < count; ++i)
            moved[i] = ::fcntl(redirects[i].parentFd, F_DUPFD_CLOEXEC, 20);
        for (size_t i = 0; i < count; ++i)
            ::dup2(moved[i], redirects[i].childFd);
        ::execv(program.c_str(), argv.data());
        const int err = errno;
        [[maybe_unused]] ssize_t n = ::write(status[1], &err, sizeof err);
        ::_exit(127);
    }
    ::close(status[1]);
    int childErr = 0;
    ssize_t n;
    do
        n = ::read(status[0], &childErr, sizeof childErr);
    while (n < 0 && errno == EINTR);
    ::close(status[0]);
    // The program never ran, so the child is collected here and the caller has no pid to wait for.
    // reap does not block, hence the short sleep between tries.
    if (n == static_cast<ssize_t>(sizeof childErr)) {
        ChildStatus ignored;
        while (!reap(pid, ignored))
            ::usleep(1000);
        error = errnoText(childErr);
        return -1;
    }
    return pid;
}

// Returns only on failure. On success the new program keeps this pid, so signals meant for this
// process reach it directly. After a return the signals are back at their defaults, no longer as
// initSignals set them.
void execInPlace(const std::string &program, const std::vector<std::string> &args,
                 std::string &error, const std::string &argv0)
{
    std::vector<char *> argv = argvOf(argv0.empty() ? program : argv0, args);
    restoreDefaultSignals();
    ::execv(program.c_str(), argv.data());
    error = errnoText(errno);
}

ChildStatus waitChild(pid_t pid, std::vector<Reader> readers, bool untilExit)
{
    return waitChildren({pid}, std::move(readers), untilExit).front();
}

// One loop serves stop signals, exits and pipes. It normally ends when every child is collected
// and every pipe has ended; with `untilExit` the children are enough, so a grandchild that still
// holds a pipe cannot keep it waiting. Statuses come in the order of `pids`, and the readers'
// descriptors are closed here.
std::vector<ChildStatus> waitChildren(const std::vector<pid_t> &pids, std::vector<Reader> readers,
                                      bool untilExit)
{
    using Clock = std::chrono::steady_clock;
    std::vector<ChildStatus> statuses(pids.size());
    std::vector<bool> reaped(pids.size(), false);
    // An earlier stopSignal may already have taken a child's SIGCHLD off the queue, and then no
    // poll would wake for it.
    for (size_t c = 0; c < pids.size(); ++c)
        reaped[c] = reap(pids[c], statuses[c]);
    auto allReaped = [&] {
        return std::all_of(reaped.begin(), reaped.end(), [](bool r) { return r; });
    };
    bool signalled = false;
    Clock::time_point killAt{};
    // When each reader last got data that it has not yet been told a pause after.
    std::vector<std::optional<Clock::time_point>> lastData(readers.size());

    // Without O_NONBLOCK the read loop below would hang on a pipe that is empty but still open.
    for (Reader &reader : readers)
        ::fcntl(reader.fd, F_SETFL, ::fcntl(reader.fd, F_GETFL) | O_NONBLOCK);

    auto openReaders = [&] {
        return std::any_of(readers.begin(), readers.end(),
                           [](const Reader &r) { return r.fd >= 0; });
    };
    // The -1 takes the reader out of both polling and reading. The last onQuiet lets it pass on
    // what it still holds.
    auto end = [](Reader &reader) {
        ::close(reader.fd);
        reader.fd = -1;
        if (reader.onQuiet)
            reader.onQuiet();
    };
    auto signalAll = [&](int sig) {
        for (size_t c = 0; c < pids.size(); ++c)
            if (!reaped[c])
                ::kill(pids[c], sig);
    };

    while (!allReaped() || openReaders()) {
        // Whatever the stop signal was, the children get SIGTERM, and once only. A signal noted
        // before this call counts too.
        if (!allReaped() && pendingStop != 0 && !signalled) {
            signalAll(SIGTERM);
            signalled = true;
            killAt = Clock::now() + stopGrace;
        }
        std::vector<pollfd> fds;
        fds.push_back({signalFd, POLLIN, 0});
        for (const Reader &reader : readers) {
            if (reader.fd >= 0)
                fds.push_back({reader.fd, POLLIN, 0});
        }
        // The earliest moment that needs action without any event. With data at 0 ms, a pause of
        // 100 ms and SIGTERM sent at 20 ms, the kill is due at 1020 ms, so the loop wakes at 100
        // ms.
        std::optional<Clock::time_point> wakeAt;
        if (signalled && !allReaped())
            wakeAt = killAt;
        for (size_t i = 0; i < readers.size(); ++i) {
            if (lastData[i] && (!wakeAt || *lastData[i] + readers[i].quietAfter < *wakeAt))
                wakeAt = *lastData[i] + readers[i].quietAfter;
        }
        int timeout = -1;
        if (untilExit && allReaped())
            timeout = 0; // gone before the first look: read what is there, wait for nothing
        else if (wakeAt) {
            // With 99.4 ms left the cast gives 99 and the wait is 100; a time already past gives
            // 0.
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(*wakeAt - Clock::now());
            // Rounded up: a wake-up before the time would only poll again at once.
            timeout = static_cast<int>(std::max<long long>(0, left.count() + 1));
        }
        const int ready = ::poll(fds.data(), fds.size(), timeout);
        if (ready < 0 && errno != EINTR)
            break;
        if (signalled && !allReaped() && Clock::now() >= killAt) {
            signalAll(SIGKILL);
            // Moved far ahead, or the time already past would make every poll return at once and
            // send SIGKILL again on each turn.
            killAt = Clock::now() + std::chrono::hours(1);
        }
        // Children are collected before the pipes are read. The other way round, output written
        // between the read and the exit would be lost when `untilExit` ends the loop.
        drainSignals();
        for (size_t c = 0; c < pids.size(); ++c)
            if (!reaped[c])
                reaped[c] = reap(pids[c], statuses[c]);
        for (size_t i = 0; i < readers.size(); ++i) {
            Reader &reader = readers[i];
            if (reader.fd < 0)
                continue;
            char buffer[8192];
            for (;;) {
                const ssize_t n = ::read(reader.fd, buffer, sizeof buffer);
                if (n > 0) {
                    if (reader.onData)
                        reader.onData(std::string_view(buffer, static_cast<size_t>(n)));
                    // A time is kept only for readers with an onQuiet, which is why the call
                    // further down needs no check.
                    if (reader.onQuiet)
                        lastData[i] = Clock::now();
                    continue;
                }
                if (n < 0 && (errno == EINTR))
                    continue;
                // End of file and a real error both finish the reader. Its time is cleared because
                // `end` has just called onQuiet.
                if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                    end(reader);
                    lastData[i].reset();
                }
                break;
            }
            // Counted from the last data, and cleared before the call, so each pause is told once.
            if (lastData[i] && Clock::now() >= *lastData[i] + reader.quietAfter) {
                lastData[i].reset();
                reader.onQuiet();
            }
        }
        // Every child is gone and everything it wrote before it went has just been read.
        if (untilExit && allReaped())
            break;
    }
    // Pipes still open after an early end, such as one a grandchild holds, are closed here and
    // their held text passed on.
    for (Reader &reader : readers) {
        if (reader.fd >= 0)
            end(reader);
    }
    return statuses;
}

// True when `fd` has data or its writers are gone, false on a stop signal. Nothing is read from
// `fd`. A `logFd` of -1 means there is no log.
bool waitForInput(int fd, int logFd, const std::function<void(std::string_view)> &onLog)
{
    if (logFd >= 0)
        ::fcntl(logFd, F_SETFL, ::fcntl(logFd, F_GETFL) | O_NONBLOCK);
    for (;;) {
        if (stopSignal() != 0)
            return false;
        // A signal that arrives after the check above stays queued in the signalfd, so this poll
        // returns at once.
        pollfd fds[] = {{signalFd, POLLIN, 0}, {fd, POLLIN, 0}, {logFd, POLLIN, 0}};
        const nfds_t count = logFd >= 0 ? 3 : 2;
        if (::poll(fds, count, -1) < 0 && errno != EINTR)
            return true;
        if (count == 3 && fds[2].revents != 0) {
            char buffer[8192];
            ssize_t n;
            while ((n = ::read(logFd, buffer, sizeof buffer)) > 0)
                onLog(std::string_view(buffer, static_cast<size_t>(n)));
            // Only the local copy is changed, and the descriptor stays open for its owner. Left in
            // the set, the hang-up would wake every later poll.
            if (n == 0)
                logFd = -1; // the writer closed it: nothing more will come there
        }
        // Data, or every writer gone: a program that dies closes its end with it.
        if ((fds[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0)
            return true;
    }
}

Captured runCaptured(const std::string &program, const std::vector<std::string> &args)
{
    return finishCaptured(startCaptured(program, args));
}

// Does not wait, so the caller can work while the child runs. A child that fills a pipe stops
// until finishCaptured reads it, so each started capture has to be handed over there.
PendingCapture startCaptured(const std::string &program, const std::vector<std::string> &args)
{
    PendingCapture pending;
    int out[2], err[2];
    if (::pipe2(out, O_CLOEXEC) < 0) {
        pending.spawnError = errnoText(errno);
        return pending;
    }
    if (::pipe2(err, O_CLOEXEC) < 0) {
        pending.spawnError = errnoText(errno);
        ::close(out[0]);
        ::close(out[1]);
        return pending;
    }
    // An empty standard input keeps the child from reading what is meant for this program.
    const int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const pid_t pid =
        spawn(program, args, {{devNull, 0}, {out[1], 1}, {err[1], 2}}, pending.spawnError);
    ::close(devNull);
    ::close(out[1]);
    ::close(err[1]);
    if (pid < 0) {
        ::close(out[0]);
        ::close(err[0]);
        return pending;
    }
    pending.pid = pid;
    pending.out = out[0];
    pending.err = err[0];
    return pending;
}

// Both pipes are read in one loop, so a child that writes much to one while the other is quiet
// cannot block. A failed start comes back with only spawnError set.
Captured finishCaptured(PendingCapture pending)
{
    Captured result;
    result.spawnError = std::move(pending.spawnError);
    if (pending.pid < 0)
        return result;
    result.status =
        waitChild(pending.pid, {{pending.out, [&](std::string_view s) { result.out.append(s); }},
                                {pending.err, [&](std::string_view s) { result.err.append(s); }}});
    return result;
}

namespace
{

// ffmpeg writes "[context] [level] text" with "-loglevel level+..."; keep the text.
std::string messageText(const std::string &line)
{
    // "[aac @ 0x1] [error] bad input" gives "bad input"; a line without a level tag comes back
    // whole.
    for (const char *level : {"[fatal] ", "[error] ", "[warning] ", "[info] "}) {
        const size_t at = line.find(level);
        if (at != std::string::npos)
            return line.substr(at + std::strlen(level));
    }
    return line;
}

} // namespace

// Keeps the error and fatal lines of a log and puts the names from `renames` in place of the paths
// ffmpeg was given. With "/tmp/a.aiff" renamed to "film.mkv", "file:/tmp/a.aiff: Invalid data"
// becomes "film.mkv: Invalid data".
std::vector<std::string> errorLines(const std::string &log, const Renames &renames)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find('\n', start);
        if (end == std::string::npos)
            end = log.size();
        const std::string line = log.substr(start, end - start);
        if (line.find("[error] ") != std::string::npos ||
            line.find("[fatal] ") != std::string::npos) {
            std::string text = messageText(line);
            for (const auto &[from, to] : renames) {
                // The search goes on behind the inserted name, so a new name that contains the old
                // one cannot loop for ever.
                const std::string given = ffmpegPath(from);
                for (size_t at = text.find(given); at != std::string::npos;
                     at = text.find(given, at + to.size()))
                    text.replace(at, given.size(), to);
            }
            lines.push_back(text);
        }
        start = end + 1;
    }
    return lines;
}

// The prefix makes ffmpeg take the rest as a file name, even with a colon or a leading dash in it.
std::string ffmpegPath(const std::string &path)
{
    return "file:" + path;
}

// For programs that take no "file:" prefix. "-x.wav" becomes "./-x.wav" and "a:b.wav" becomes
// "./a:b.wav", so neither reads as an option or a protocol; in "dir/a:b.wav" the colon comes after
// a slash and the path stays as it is.
std::string plainPath(const std::string &path)
{
    if (path.empty() || path.front() == '/')
        return path;
    const size_t colon = path.find(':');
    if (path.front() == '-' || (colon != std::string::npos && colon < path.find('/')))
        return "./" + path;
    return path;
}

// Works on the text alone: "a.aiff" gives ".", "/a.aiff" gives "/" and "/tmp/a.aiff" gives "/tmp".
std::string directoryOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string fileNameOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "Film.AIFF" gives "aiff". Only the file name counts, so "a.b/c" has no extension, nor has
// ".hidden", whose one dot comes first.
std::string lowerExtension(const std::string &path)
{
    const std::string name = fileNameOf(path);
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return {};
    std::string ext = name.substr(dot + 1);
    // tolower is undefined for negative values, which a plain char above 127 may have, hence the
    // unsigned char.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// A TMPDIR that is unset, empty or relative is passed over, so the result is an absolute path.
std::string temporaryDirectory()
{
    const char *dir = std::getenv("TMPDIR");
    if (dir != nullptr && dir[0] == '/')
        return dir;
    return "/tmp";
}

} // namespace tool
