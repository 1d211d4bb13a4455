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
};

struct Result {
    bool started = false;
    QString error;     // why it could not start, when it did not
    QByteArray output; // with Output::Capture
};

Result run(const QString &program, const QStringList &arguments, Output mode);

} // namespace SyncProcess
