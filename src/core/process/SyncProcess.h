#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs a helper program to its end while the caller waits (the probe, the audio converters).
// The wait turns an event loop that excludes user input, so delayed calls such as a
// scheduled scroll still run but the form takes no clicks meanwhile.
namespace SyncProcess
{

enum class Output {
    Capture, // standard output and error merged, read to end of file, then the exit awaited
    Inherit, // the application's own standard output and error
    // The application's standard output; standard error is captured into `errors` and then
    // passed on to the application's own.
    InheritCaptureErrors,
};

struct Result {
    bool started = false;
    QString error;     // why it could not start, when it did not
    QByteArray output; // with Output::Capture
    QByteArray errors; // with Output::InheritCaptureErrors
    // How it ended, once started: its exit status, or crashed when a signal ended it.
    int exitCode = 0;
    bool crashed = false;
    bool succeeded() const { return started && !crashed && exitCode == 0; }
};

Result run(const QString &program, const QStringList &arguments, Output mode);

} // namespace SyncProcess
