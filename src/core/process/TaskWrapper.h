#pragma once

#include <QMap>
#include <QObject>
#include <QStringList>
#include <memory>

class TaskWrapperController;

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
// (HelperLifetime). A program that cannot be launched gives one chunk "<name> [error]: cannot start
// <path>: <reason>" and then ends as at end of output.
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

    const QStringList &arguments() const { return m_arguments; }
    // The program gets `value` for the environment variable `name` instead of the app's;
    // set before startProcess.
    void setEnvironmentVariable(const QString &name, const QString &value)
    {
        m_environment.insert(name, value);
    }

private:
    struct Impl;

    void launch();
    void readOnce();
    void deliverLaunchFailure();
    void resumeDelivery();
    void deliver(const char *bytes, qsizetype size);
    void drain();
    void reap();

    std::unique_ptr<Impl> d;
    TaskWrapperController *m_controller;
    QStringList m_arguments;
    QMap<QString, QString> m_environment;
};
