#pragma once

#include <QMap>
#include <QObject>
#include <QStringList>
#include <memory>

class TaskWrapperController;

// How the program of a wrapper ended, from its wait status. Complete once processFinished
// has been called.
struct ProcessOutcome {
    bool started = false; // false when it could not be launched (or never was)
    // The program's process id once launched; free for another process once it has ended.
    qint64 pid = 0;
    bool exited = false; // ended by itself through exit(); exitCode holds the status
    int exitCode = 0;
    int signal = 0; // the signal that ended it, when it did not exit
    // The wrapper had signalled the program's group before the program ended: a stop on
    // request, or one that outlived its own end of output.
    bool signalledByUs = false;
    // With neither exited nor a signal the status is unknown (reaped elsewhere): no failure.
    // The program had already ended when its stop began (a stop on request that came too
    // late to matter, or the normal end of output).
    bool endedBeforeStop = false;

    // Could not start, exited with a non-zero status, or died by a signal nobody here sent.
    bool failed() const
    {
        return !started || (exited && exitCode != 0) || (signal != 0 && !signalledByUs);
    }
};

// Runs one program with its standard output and error merged into one pipe and hands the
// output to its controller chunk by chunk, on the main thread. See TaskWrapperController.
//
// Callbacks, all on the thread that created the wrapper (the main thread):
// - processStarted: once, first thing in startProcess, before the program is launched.
// - appendOutput: once per read of the pipe (at most 64 KiB), in order, one at a time; the
//   next read starts only after the call has returned. Never while delivery is held
//   (OutputHold, held while one of our alerts or questions is open): the output waits in
//   the pipe until the hold is released.
// - processFinished: once, last, from inside stopProcess (at end of output, on request, or
//   on destruction). The controller may drop its reference to the wrapper inside it.
// The program runs in its own process group and gets SIGTERM when the app dies
// (HelperLifetime), also while paused (StoppedGroupGuard). A program that cannot be launched gives
// one chunk "<name> [error]: cannot start <path>: <reason>" and then ends as at end of output.
class TaskWrapper : public QObject, public std::enable_shared_from_this<TaskWrapper>
{
    Q_OBJECT
public:
    // arguments[0] is the program, the rest its arguments, passed as they are.
    TaskWrapper(TaskWrapperController *controller, QStringList arguments);
    ~TaskWrapper() override;

    void startProcess();
    // Stops reading, terminates the program's process group, delivers the output still in
    // the pipe and calls processFinished (the first time only). Holds the calling thread
    // until end of output; a group that ignores the request is killed after 3 s.
    void stopProcess();
    // Stops the program's whole process group where it stands (SIGSTOP), and continues it
    // (SIGCONT). A stop on request continues a paused group after terminating it, so the
    // request is heard at once. False when nothing runs, or when the group could not be
    // guarded against outliving the app (StoppedGroupGuard): it is then not stopped.
    bool pause();
    void resume();
    bool isPaused() const;

    const QStringList &arguments() const { return m_arguments; }
    // The program gets `value` for the environment variable `name` instead of the app's;
    // set before startProcess.
    void setEnvironmentVariable(const QString &name, const QString &value)
    {
        m_environment.insert(name, value);
    }
    // How the program ended; read it in or after processFinished.
    const ProcessOutcome &outcome() const { return m_outcome; }

private:
    struct Impl;

    void launch();
    void readOnce();
    void deliverLaunchFailure();
    void resumeDelivery();
    void deliver(const char *bytes, qsizetype size);
    void finish(bool atEndOfOutput);
    bool hasEnded(bool wait);
    void drain();
    void reap();

    std::unique_ptr<Impl> d;
    TaskWrapperController *m_controller;
    QStringList m_arguments;
    QMap<QString, QString> m_environment;
    ProcessOutcome m_outcome;
};
