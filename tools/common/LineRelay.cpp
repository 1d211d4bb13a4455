#include "LineRelay.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tool
{

namespace
{

bool sameFile(int a, int b)
{
    struct stat first {
    };
    struct stat second {
    };
    return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

} // namespace

void LineRelay::feed(std::string_view data)
{
    m_held.append(data);
    size_t start = 0;
    for (;;) {
        size_t end = m_held.find_first_of("\n\r", start);
        if (end == std::string::npos)
            break;
        // A carriage return with its line feed already here is one line end; one that ends
        // the data goes on at once, so that a progress line is never late.
        if (m_held[end] == '\r' && end + 1 < m_held.size() && m_held[end + 1] == '\n')
            ++end;
        write(std::string_view(m_held).substr(start, end + 1 - start));
        start = end + 1;
    }
    m_held.erase(0, start);
    if (m_held.size() >= holdLimit)
        flush();
}

void LineRelay::flush()
{
    if (m_held.empty())
        return;
    write(m_held);
    m_held.clear();
}

Reader LineRelay::reader(int fd)
{
    return {fd, [this](std::string_view data) { feed(data); }, [this] { flush(); }, pause};
}

void LineRelay::write(std::string_view text)
{
    // One write(2) for the whole piece when the reader takes it, so that it reads the line
    // in one read.
    while (!text.empty()) {
        const ssize_t n = ::write(m_fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return; // the reader is gone: nobody is left to tell
        }
        text.remove_prefix(static_cast<size_t>(n));
    }
}

namespace
{

std::optional<ChildStatus> relay(const std::string &program, const std::vector<std::string> &args,
                                 int input, Beside *beside, std::string &error,
                                 const std::string &argv0)
{
    const bool merged = sameFile(STDOUT_FILENO, STDERR_FILENO);
    int err[2];
    int out[2] = {-1, -1};
    if (::pipe2(err, O_CLOEXEC) < 0) {
        error = errnoText(errno);
        return std::nullopt;
    }
    if (!merged && ::pipe2(out, O_CLOEXEC) < 0) {
        error = errnoText(errno);
        ::close(err[0]);
        ::close(err[1]);
        return std::nullopt;
    }
    std::vector<Redirect> redirects{{merged ? err[1] : out[1], STDOUT_FILENO},
                                    {err[1], STDERR_FILENO}};
    if (input >= 0)
        redirects.push_back({input, STDIN_FILENO});
    const pid_t pid = spawn(program, args, redirects, error, argv0);
    // The child holds its input now; a copy here would keep its writer from ever learning
    // that the reader is gone.
    if (input >= 0)
        ::close(input);
    ::close(err[1]);
    if (!merged)
        ::close(out[1]);
    if (pid < 0) {
        ::close(err[0]);
        if (!merged)
            ::close(out[0]);
        return std::nullopt;
    }
    LineRelay toErr(STDERR_FILENO);
    LineRelay toOut(STDOUT_FILENO);
    std::vector<Reader> readers{toErr.reader(err[0])};
    if (!merged)
        readers.push_back(toOut.reader(out[0]));
    if (beside == nullptr)
        return waitChild(pid, std::move(readers), true);
    readers.insert(readers.end(), beside->readers.begin(), beside->readers.end());
    const std::vector<ChildStatus> statuses =
        waitChildren({pid, beside->pid}, std::move(readers), true);
    beside->status = statuses.back();
    return statuses.front();
}

} // namespace

std::optional<ChildStatus> runRelayed(const std::string &program,
                                      const std::vector<std::string> &args, std::string &error,
                                      const std::string &argv0)
{
    return relay(program, args, -1, nullptr, error, argv0);
}

std::optional<ChildStatus> runRelayedBeside(const std::string &program,
                                            const std::vector<std::string> &args, int input,
                                            Beside &beside, std::string &error,
                                            const std::string &argv0)
{
    return relay(program, args, input, &beside, error, argv0);
}

} // namespace tool
