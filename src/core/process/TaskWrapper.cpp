#include "process/TaskWrapper.h"

#include "process/HelperLifetime.h"
#include "process/OutputHold.h"
#include "process/StoppedGroupGuard.h"
#include "process/TaskWrapperController.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStringDecoder>
#include <QTimer>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace
{

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// One read per notification. Large enough to empty a full default pipe in one go, small
// enough that decoding and handing over a chunk stays well under a millisecond.
constexpr qsizetype ReadSize = qsizetype{64} * 1024;

// How long a terminated process group may keep the pipe open or stay alive before it is
// killed, and how long the pipe may stay open after the kill (a descendant that left the
// group) before we stop waiting for end of file.
constexpr auto TerminateGrace = 3s;
constexpr auto KillGrace = 1s;
// How long a program that has closed its output may take to exit before it is terminated.
// Its descriptors close as it exits, so this is normally a matter of microseconds.
constexpr auto ExitGrace = 1s;

// Each chunk is decoded on its own: no bytes carry over, and a chunk that is not valid
// UTF-8 as a whole, including one that ends inside a character, gives a null text.
QString decodeChunk(const char *bytes, qsizetype size)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(QByteArrayView(bytes, size));
    if (decoder.hasError())
        return QString();
    return text;
}

int millisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

} // namespace

struct TaskWrapper::Impl {
    enum class State { Created, Running, Stopping, Stopped };

    State state = State::Created;
    // The child, also the id of its process group; -1 when there is none or once reaped.
    // The group is signalled only while the child is unreaped, so its id cannot have been
    // reused by then.
    pid_t pid = -1;
    int readFd = -1;
    QSocketNotifier *notifier = nullptr;
    // Inside appendOutput: no further read may start, even from a nested event loop.
    bool delivering = false;
    // The chunk that reports a failed launch, until it is delivered.
    QString launchFailure;
    Clock::time_point terminatedAt;
    bool killed = false;
    // The group was stopped by pause() and not continued since.
    bool paused = false;
    std::array<char, ReadSize> buffer;
};

TaskWrapper::TaskWrapper(TaskWrapperController *controller, QStringList arguments)
    : d(std::make_unique<Impl>()), m_controller(controller), m_arguments(std::move(arguments))
{
}

TaskWrapper::~TaskWrapper()
{
    stopProcess();
}

void TaskWrapper::startProcess()
{
    if (d->state != Impl::State::Created)
        return;
    auto self = weak_from_this().lock();
    d->state = Impl::State::Running;
    if (m_controller)
        m_controller->processStarted();
    if (d->state != Impl::State::Running)
        return; // stopped from inside processStarted
    connect(&OutputHold::instance(), &OutputHold::released, this, &TaskWrapper::resumeDelivery);
    launch();
}

void TaskWrapper::launch()
{
    const QString path = m_arguments.value(0);
    const QByteArray program = QFile::encodeName(path);
    std::vector<QByteArray> encoded;
    encoded.reserve(m_arguments.size() + 1);
    encoded.push_back(program);
    for (qsizetype i = 1; i < m_arguments.size(); ++i)
        encoded.push_back(m_arguments.at(i).toLocal8Bit());
    std::vector<char *> argv;
    argv.reserve(encoded.size() + 1);
    for (QByteArray &argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The environment, with the variables this wrapper was given in place of the app's.
    std::vector<QByteArray> environment;
    for (char **entry = environ; *entry != nullptr; ++entry) {
        const QByteArray variable(*entry);
        const QByteArray name = variable.left(variable.indexOf('='));
        if (!m_environment.contains(QString::fromLocal8Bit(name)))
            environment.push_back(variable);
    }
    for (auto it = m_environment.cbegin(); it != m_environment.cend(); ++it)
        environment.push_back(it.key().toLocal8Bit() + '=' + QFile::encodeName(it.value()));
    std::vector<char *> envp;
    envp.reserve(environment.size() + 1);
    for (QByteArray &variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    // Both ends close on exec, so no other child of ours inherits them; the child gives the
    // write end to the program as its descriptors 1 and 2 only. A second pipe carries the
    // reason of a failed exec back.
    int fds[2];
    int status[2];
    int error = 0;
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error = errno;
    } else if (pipe2(status, O_CLOEXEC) != 0) {
        error = errno;
        ::close(fds[0]);
        ::close(fds[1]);
    } else {
        const pid_t app = ::getpid();
        sigset_t all;
        sigfillset(&all);
        sigset_t none;
        sigemptyset(&none);
        sigset_t previous;
        // No handler of the app may run in the child before exec.
        pthread_sigmask(SIG_SETMASK, &all, &previous);
        const pid_t pid = ::fork();
        if (pid == 0) {
            // Only async-signal-safe calls from here to exec. Its own process group, so that
            // a stop reaches whatever the program starts; the parent-death signal, so that
            // it stops when the app dies. An ignored signal would survive exec: SIGPIPE is
            // reset so that a writer whose reader we gave up on ends instead of writing on.
            ::setpgid(0, 0);
            struct sigaction action {
            };
            action.sa_handler = SIG_DFL;
            ::sigaction(SIGPIPE, &action, nullptr);
            int failure = 0;
            if (!HelperLifetime::tieToApp(app)) {
                failure = ESRCH;
            } else {
                const int out = ::fcntl(fds[1], F_DUPFD_CLOEXEC, 3);
                if (out < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(out, STDERR_FILENO) < 0) {
                    failure = errno;
                } else {
                    ::sigprocmask(SIG_SETMASK, &none, nullptr);
                    ::execve(program.constData(), argv.data(), envp.data());
                    failure = errno;
                }
            }
            [[maybe_unused]] const ssize_t n = ::write(status[1], &failure, sizeof failure);
            ::_exit(127);
        }
        if (pid < 0)
            error = errno;
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        ::close(fds[1]);
        ::close(status[1]);
        if (pid > 0) {
            int childError = 0;
            ssize_t n;
            do
                n = ::read(status[0], &childError, sizeof childError);
            while (n < 0 && errno == EINTR);
            if (n == static_cast<ssize_t>(sizeof childError)) {
                error = childError;
                while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
                }
            } else {
                d->pid = pid;
                d->readFd = fds[0];
                m_outcome.started = true;
                m_outcome.pid = pid;
                // A spurious wake-up must never block the main thread in read().
                fcntl(d->readFd, F_SETFL, fcntl(d->readFd, F_GETFL) | O_NONBLOCK);
            }
        }
        ::close(status[0]);
        if (d->pid <= 0)
            ::close(fds[0]);
    }

    if (error != 0) {
        // In the encoder's own line form: "[error]" is what the output classifier looks for.
        d->launchFailure = QFileInfo(path).fileName() + QStringLiteral(" [error]: ") +
                           QCoreApplication::translate("TaskWrapper", "cannot start %1: %2")
                               .arg(path, QString::fromLocal8Bit(std::strerror(error))) +
                           QLatin1Char('\n');
        // Delivered from the event loop like any output, never from inside the caller's
        // startProcess.
        QTimer::singleShot(0, this, &TaskWrapper::deliverLaunchFailure);
        return;
    }

    d->notifier = new QSocketNotifier(d->readFd, QSocketNotifier::Read, this);
    d->notifier->setEnabled(!OutputHold::instance().isHeld());
    connect(d->notifier, &QSocketNotifier::activated, this, &TaskWrapper::readOnce);
}

void TaskWrapper::readOnce()
{
    if (d->state != Impl::State::Running || d->delivering)
        return;
    if (OutputHold::instance().isHeld()) {
        // A modal's nested loop: leave the output in the pipe until the modal closes.
        d->notifier->setEnabled(false);
        return;
    }
    const ssize_t count = ::read(d->readFd, d->buffer.data(), d->buffer.size());
    if (count < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (count <= 0) {
        finish(true);
        return;
    }
    auto self = weak_from_this().lock();
    d->notifier->setEnabled(false);
    deliver(d->buffer.data(), count);
    resumeDelivery();
}

void TaskWrapper::deliverLaunchFailure()
{
    if (d->state != Impl::State::Running || d->delivering || d->launchFailure.isNull())
        return;
    if (OutputHold::instance().isHeld())
        return; // resumeDelivery schedules us again
    auto self = weak_from_this().lock();
    const QString text = std::exchange(d->launchFailure, QString());
    d->delivering = true;
    if (m_controller)
        m_controller->appendOutput(text);
    d->delivering = false;
    if (d->state == Impl::State::Running)
        stopProcess();
}

void TaskWrapper::resumeDelivery()
{
    if (d->state != Impl::State::Running || d->delivering || OutputHold::instance().isHeld())
        return;
    if (d->notifier)
        d->notifier->setEnabled(true);
    else if (!d->launchFailure.isNull())
        QTimer::singleShot(0, this, &TaskWrapper::deliverLaunchFailure);
}

void TaskWrapper::deliver(const char *bytes, qsizetype size)
{
    if (!m_controller)
        return;
    d->delivering = true;
    m_controller->appendOutput(decodeChunk(bytes, size));
    d->delivering = false;
}

void TaskWrapper::stopProcess()
{
    finish(false);
}

bool TaskWrapper::pause()
{
    if (d->state != Impl::State::Running || d->pid <= 0 || d->paused)
        return d->paused;
    if (!StoppedGroupGuard::stopGroup(d->pid))
        return false;
    d->paused = true;
    return true;
}

void TaskWrapper::resume()
{
    if (!d->paused)
        return;
    d->paused = false;
    StoppedGroupGuard::continueGroup(d->pid);
}

bool TaskWrapper::isPaused() const
{
    return d->paused;
}

void TaskWrapper::finish(bool atEndOfOutput)
{
    // processFinished may drop the controller's reference; stay alive until we return.
    auto self = weak_from_this().lock();
    if (d->state == Impl::State::Stopping)
        return; // called again from a callback of this very stop
    d->state = Impl::State::Stopping;
    if (d->notifier)
        d->notifier->setEnabled(false);
    if (d->pid > 0) {
        // Whether the program ended by itself or by our terminate is part of its outcome:
        // at end of output it gets a moment to exit first, and a stop on request looks
        // before it signals. The group is signalled either way, for what is left of it.
        if (!m_outcome.endedBeforeStop)
            m_outcome.endedBeforeStop = hasEnded(atEndOfOutput);
        if (!m_outcome.endedBeforeStop)
            m_outcome.signalledByUs = true;
        ::kill(-d->pid, SIGTERM);
        // A stopped group hears the request only once continued; it is pending by then, so
        // nothing of the program runs on before it.
        resume();
        d->terminatedAt = Clock::now();
    }
    drain();
    reap();
    d->state = Impl::State::Stopped;
    if (TaskWrapperController *controller = std::exchange(m_controller, nullptr))
        controller->processFinished();
}

// Whether the child has exited, without reaping it: while it is a zombie its pid, and so its
// group id, cannot be reused, and the group can still be signalled safely.
bool TaskWrapper::hasEnded(bool wait)
{
    const auto deadline = Clock::now() + ExitGrace;
    auto pause = 50us;
    for (;;) {
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(d->pid), &info, WEXITED | WNOHANG | WNOWAIT) < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (info.si_pid == d->pid)
            return true;
        if (!wait || Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pause);
        pause = std::min<std::chrono::microseconds>(pause * 2, 10ms);
    }
}

void TaskWrapper::drain()
{
    if (!d->launchFailure.isNull() && m_controller) {
        d->delivering = true;
        m_controller->appendOutput(std::exchange(d->launchFailure, QString()));
        d->delivering = false;
    }
    if (d->readFd < 0)
        return;
    auto deadline = d->terminatedAt + TerminateGrace;
    for (;;) {
        pollfd readable{d->readFd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, millisecondsUntil(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            break;
        if (ready == 0) {
            // The group ignores the request, or a descendant holds the pipe open.
            if (d->killed || d->pid <= 0)
                break; // one that left the group: stop waiting for it
            ::kill(-d->pid, SIGKILL);
            d->killed = true;
            deadline = Clock::now() + KillGrace;
            continue;
        }
        const ssize_t count = ::read(d->readFd, d->buffer.data(), d->buffer.size());
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (count <= 0)
            break;
        deliver(d->buffer.data(), count);
    }
    ::close(d->readFd);
    d->readFd = -1;
}

void TaskWrapper::reap()
{
    if (d->pid <= 0)
        return;
    int status = 0;
    bool reaped = false;
    bool lost = false; // reaped by someone else: no status to read
    // End of output normally means the program has exited, or is about to.
    auto pause = 50us;
    while (!d->killed && !reaped && !lost && Clock::now() < d->terminatedAt + TerminateGrace) {
        const pid_t done = ::waitpid(d->pid, &status, WNOHANG);
        reaped = done == d->pid;
        lost = done < 0 && errno != EINTR;
        if (!reaped && !lost) {
            std::this_thread::sleep_for(pause);
            pause = std::min<std::chrono::microseconds>(pause * 2, 10ms);
        }
    }
    if (!reaped && !lost) {
        // It closed its output but ignores the request: kill its group and wait for it.
        if (!d->killed) {
            ::kill(-d->pid, SIGKILL);
            d->killed = true;
        }
        pid_t done;
        while ((done = ::waitpid(d->pid, &status, 0)) < 0 && errno == EINTR) {
        }
        reaped = done == d->pid;
    }
    d->pid = -1;
    // Without a status (someone else reaped the child) the outcome says neither exit nor
    // signal, which counts as no failure.
    if (!reaped)
        return;
    if (WIFEXITED(status)) {
        m_outcome.exited = true;
        m_outcome.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        m_outcome.signal = WTERMSIG(status);
    }
}
