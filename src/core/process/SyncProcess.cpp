/*
 * Runs one helper and returns only once it has ended or failed to start. A local event loop turns
 * meanwhile, and its handlers append output to the Result as it arrives. After the loop, what is
 * still buffered is read and the exit status is taken.
 */
#include "process/SyncProcess.h"

#include "process/HelperLifetime.h"

#include <QEventLoop>
#include <QProcess>

#include <cstdio>

namespace SyncProcess
{

Result run(const QString &program, const QStringList &arguments, Output mode)
{
    Result result;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    HelperLifetime::tieToApp(process);
    process.setProcessChannelMode(mode == Output::Capture ? QProcess::MergedChannels
                                  : mode == Output::InheritCaptureErrors
                                      ? QProcess::ForwardedOutputChannel
                                      : QProcess::ForwardedChannels);
    // Declared after the process, so it is destroyed first and takes the connections below with
    // it.
    QEventLoop loop;
    bool failedToStart = false;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop,
                     [&] { result.output += process.readAllStandardOutput(); });
    QObject::connect(&process, &QProcess::readyReadStandardError, &loop,
                     [&] { result.errors += process.readAllStandardError(); });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError e) {
        // A crash still emits finished(), which ends the loop; a failed start does not, so it
        // quits here.
        if (e == QProcess::FailedToStart) {
            failedToStart = true;
            loop.quit();
        }
    });
    process.start(QIODevice::ReadOnly);
    // The failure can be reported inside start(); a quit() before exec() has no effect, so
    // entering the loop then would wait forever.
    if (!failedToStart && process.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (failedToStart) {
        result.error = process.errorString();
        return result;
    }
    result.started = true;
    result.output += process.readAllStandardOutput();
    // Merged channels have no error channel of their own; Qt warns on every such read.
    if (mode != Output::Capture)
        result.errors += process.readAllStandardError();
    result.exitCode = process.exitCode();
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    if (mode == Output::InheritCaptureErrors && !result.errors.isEmpty()) {
        // Passed on in one piece, only after the helper has ended.
        std::fwrite(result.errors.constData(), 1, static_cast<size_t>(result.errors.size()),
                    stderr);
        std::fflush(stderr);
    }
    return result;
}

} // namespace SyncProcess
