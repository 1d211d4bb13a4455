#include "command/EncodeCommand.h"

#include "command/EncodeOptions.h"
#include "command/EncodeSetup.h"
#include "command/JobCommands.h"
#include "job/EncodeJob.h"
#include "platform/AppTemporaryFolder.h"
#include "platform/SuspendSignal.h"
#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace
{

// The stop and the suspension of the job running now; the signals are turned into calls
// once per process.
std::function<void()> stopRunningJob;
std::function<void()> suspendRunningJob;

void printError(const QString &title, const QString &text)
{
    std::fprintf(stderr, "tessor: %s\n%s\n", title.toLocal8Bit().constData(),
                 text.toLocal8Bit().constData());
}

} // namespace

namespace EncodeCommand
{

ProgressReport::Mode modeFor(bool json, bool quiet)
{
    if (json)
        return ProgressReport::Mode::Json;
    if (quiet)
        return ProgressReport::Mode::Quiet;
    return ::isatty(STDOUT_FILENO) ? ProgressReport::Mode::Terminal : ProgressReport::Mode::Plain;
}

Outcome runJob(const EncodeSettings &settings, int sourceWidth, int sourceHeight, double frameRate,
               ProgressReport::Mode mode, AppTemporaryFolder &folder,
               const std::function<void(EncodeJob *)> &follow)
{
    ProgressReport report(mode, stdout, stderr);
    EncodeJob job(settings, &folder);
    // The encoder's errors end the job with its line; no alert waits for anyone.
    job.setQueued(true);
    // The report speaks for the job, a converter's failure included; avconv's banner would
    // only break the progress line, and --quiet promises errors alone.
    job.setConverterErrorsEchoed(false);
    job.setKnownPictureSize(sourceWidth, sourceHeight);
    report.follow(&job, frameRate);
    // Nobody can read what the job would report: it does not start.
    if (report.outputLost())
        return {1, {}, true};
    if (follow)
        follow(&job);

    QEventLoop loop;
    int status = -1;
    QString line;
    bool outputLost = false;
    QObject::connect(&job, &EncodeJob::finished, &loop,
                     [&status, &line, &loop, &outputLost](JobEnd end, const QString &errorLine) {
                         // A done file whose end could not be reported is kept, not claimed.
                         status = end == JobEnd::Done && !outputLost ? 0 : 1;
                         line = errorLine;
                         // After the alert that may follow the end.
                         QMetaObject::invokeMethod(
                             &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
                     });
    // The window's quit: the job's helpers stop and its files go, nothing is reported.
    stopRunningJob = [&job, &status, &loop, &report] {
        const int signal = TerminationSignals::lastSignal();
        job.stopSilently();
        report.stoppedBySignal(signal);
        status = 128 + signal;
        loop.quit();
    };
    // A report that cannot be written stops the job as a quit does: a caller that lost the
    // output cannot tell a finished file from a broken one, so none is left half-made.
    QObject::connect(&report, &ProgressReport::outputFailed, &loop,
                     [&job, &status, &loop, &outputLost] {
                         outputLost = true;
                         const JobPhase phase = job.phase();
                         if (status >= 0 || phase == JobPhase::Done || phase == JobPhase::Failed ||
                             phase == JobPhase::Cancelled)
                             return;
                         job.stopSilently();
                         status = 1;
                         loop.quit();
                     });
    TerminationSignals::quitApplicationOnSignal([] {
        if (stopRunningJob)
            stopRunningJob();
    });
    // Ctrl+Z: the job's helpers, in groups of their own, stop as the window's Pause stops
    // them, then this process; `fg` or `bg` goes on with both, the paused time left out of
    // the speed and time left.
    suspendRunningJob = [&job] {
        const bool pausedHere = !job.isPaused() && job.pause();
        SuspendSignal::stopUntilContinued();
        if (pausedHere)
            job.resume();
    };
    SuspendSignal::handleOnMainThread([] {
        if (suspendRunningJob)
            suspendRunningJob();
        else
            SuspendSignal::stopUntilContinued();
    });
    job.start();
    if (status < 0)
        loop.exec();
    stopRunningJob = nullptr;
    suspendRunningJob = nullptr;
    return {status, line, outputLost};
}

int run(const QStringList &arguments)
{
    const EncodeOptions::Parsed parsed = EncodeOptions::parse(arguments, QStringLiteral("encode"));
    if (parsed.result == EncodeOptions::Result::Help) {
        std::fputs(EncodeOptions::helpText(QStringLiteral("encode")).toLocal8Bit().constData(),
                   stdout);
        return 0;
    }
    if (parsed.result == EncodeOptions::Result::Error) {
        std::fprintf(stderr, "tessor encode: %s\nTry 'tessor encode --help'.\n",
                     parsed.error.toLocal8Bit().constData());
        return 2;
    }
    const EncodeSetup::Result setup = EncodeSetup::prepare(parsed.options);
    if (setup.status != 0) {
        if (parsed.options.json)
            ProgressReport(ProgressReport::Mode::Json, stdout, stderr)
                .refused(setup.title, setup.text);
        else
            printError(setup.title, setup.text);
        return setup.status;
    }
    AppTemporaryFolder::removeAbandoned();
    AppTemporaryFolder folder;
    if (parsed.options.printCommand) {
        const JobCommands::Text text =
            JobCommands::shellText(setup.settings, setup.width, setup.height, folder);
        if (text.commands.isEmpty()) {
            printError(text.title, text.text);
            return 1;
        }
        std::fputs(text.commands.toLocal8Bit().constData(), stdout);
        return 0;
    }
    // Made now, so that another Tessor starting meanwhile sees this one alive.
    folder.create();
    return runJob(setup.settings, setup.width, setup.height, setup.frameRate,
                  modeFor(parsed.options.json, parsed.options.quiet), folder)
        .status;
}

} // namespace EncodeCommand
