#include "command/EncodeCommand.h"

#include "command/EncodeOptions.h"
#include "command/EncodeSetup.h"
#include "command/JobCommands.h"
#include "command/PreviewFrameCommand.h"
#include "command/TrackOptions.h"
#include "job/EncodeJob.h"
#include "job/JobRunner.h"
#include "platform/AppTemporaryFolder.h"
#include "platform/SuspendSignal.h"
#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <cstdio>
#include <unistd.h>

namespace
{

// The follower of the job running now, for Ctrl+Z and the termination signals, which are
// turned into calls once per process.
QPointer<EncodeCommand::ReportedJobs> current;

void printError(const QString &title, const QString &text)
{
    std::fprintf(stderr, "tessor: %s\n%s\n", title.toLocal8Bit().constData(),
                 text.toLocal8Bit().constData());
}

bool hasEnded(const EncodeJob *job)
{
    const JobPhase phase = job->phase();
    return phase == JobPhase::Done || phase == JobPhase::Failed || phase == JobPhase::Cancelled;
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

ReportedJobs::ReportedJobs(JobRunner *runner, ProgressReport::Mode mode, double frameRate,
                           QObject *parent)
    : QObject(parent), m_mode(mode), m_frameRate(frameRate)
{
    connect(runner, &JobRunner::jobStarted, this, &ReportedJobs::follow);
    current = this;
    // Ctrl+Z: the job's helpers, in groups of their own, stop as the window's Pause stops
    // them, then this process; `fg` or `bg` goes on with both, the paused time left out of
    // the speed and time left.
    SuspendSignal::handleOnMainThread([] {
        EncodeJob *job = current && current->m_outcome.status < 0 ? current->m_job.data() : nullptr;
        if (!job) {
            SuspendSignal::stopUntilContinued();
            return;
        }
        const bool pausedHere = !job->isPaused() && job->pause();
        SuspendSignal::stopUntilContinued();
        if (pausedHere)
            job->resume();
    });
}

ReportedJobs::~ReportedJobs()
{
    if (current == this)
        current = nullptr;
}

void ReportedJobs::follow(EncodeJob *job)
{
    m_report = std::make_unique<ProgressReport>(m_mode, stdout, stderr);
    m_job = job;
    m_outcome = Outcome{};
    m_report->follow(job, m_frameRate);
    // Nobody can read what the job would report: it does not start.
    if (m_report->outputLost()) {
        job->stopSilently();
        m_outcome = {1, {}, true};
        emit outputLost();
        emit ended();
        return;
    }
    connect(job, &EncodeJob::finished, this, [this](JobEnd end, const QString &errorLine) {
        // A done file whose end could not be reported is kept, not claimed.
        m_outcome.status = end == JobEnd::Done && !m_outcome.outputLost ? 0 : 1;
        m_outcome.line = errorLine;
        // After the alert that may follow the end.
        QMetaObject::invokeMethod(this, &ReportedJobs::ended, Qt::QueuedConnection);
    });
    connect(m_report.get(), &ProgressReport::outputFailed, this, [this, job] {
        m_outcome.outputLost = true;
        if (m_outcome.status < 0 && !hasEnded(job)) {
            job->stopSilently();
            m_outcome.status = 1;
            emit outputLost();
            emit ended();
            return;
        }
        emit outputLost();
    });
}

void ReportedJobs::stopBySignal(int signal)
{
    if (!m_job || m_outcome.status >= 0)
        return;
    m_job->stopSilently();
    m_report->stoppedBySignal(signal);
    m_outcome.status = 128 + signal;
    emit ended();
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
        std::fputs(QCoreApplication::translate("EncodeCommand",
                                               "tessor encode: %1\nTry 'tessor encode --help'.\n")
                       .arg(parsed.error)
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 2;
    }
    if (parsed.options.probe)
        return TrackOptions::printProbe(parsed.options.source, parsed.options.json, stdout, stderr);
    const EncodeSetup::Result setup = EncodeSetup::prepare(parsed.options);
    if (setup.status != 0) {
        if (parsed.options.json)
            ProgressReport(ProgressReport::Mode::Json, stdout, stderr)
                .refused(setup.title, setup.text);
        else
            printError(setup.title, setup.text);
        return setup.status;
    }
    if (!setup.warning.isEmpty() && !parsed.options.quiet)
        std::fputs(QCoreApplication::translate("EncodeCommand", "tessor: warning: %1\n")
                       .arg(setup.warning)
                       .toLocal8Bit()
                       .constData(),
                   stderr);
    if (parsed.options.previewAt)
        return PreviewFrameCommand::run(parsed.options, setup);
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
    JobRunner runner(&folder);
    ReportedJobs reported(&runner, modeFor(parsed.options.json, parsed.options.quiet),
                          setup.frameRate);
    // The window's quit: the job's helpers stop and its files go, nothing is reported.
    TerminationSignals::quitApplicationOnSignal([] {
        if (current)
            current->stopBySignal(TerminationSignals::lastSignal());
    });
    QEventLoop loop;
    QObject::connect(&reported, &ReportedJobs::ended, &loop, &QEventLoop::quit);
    JobRunner::Options options;
    // The encoder's errors end the job with its line; no alert waits for anyone.
    options.queued = true;
    // The report speaks for the job, a converter's failure included; avconv's banner would
    // only break the progress line, and --quiet promises errors alone.
    options.converterErrorsEchoed = false;
    options.knownWidth = setup.width;
    options.knownHeight = setup.height;
    runner.start(setup.settings, options);
    if (reported.outcome().status < 0)
        loop.exec();
    return reported.outcome().status;
}

} // namespace EncodeCommand
