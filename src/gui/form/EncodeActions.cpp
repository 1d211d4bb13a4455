#include "form/TessorController.h"

#include "encoder/EncodeChecks.h"
#include "form/ControllerState.h"
#include "job/EncodeJob.h"
#include "job/JobPercent.h"
#include "job/JobRunner.h"
#include "job/PausedTime.h"
#include "job/SizeEstimate.h"
#include "panel/ProgressPanel.h"
#include "process/TaskWrapper.h"
#include "widgets/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

void TessorController::encode(QObject *)
{
    if (m_quitting || !passesEncodeChecks())
        return;
    if (QFileInfo::exists(destFileBox->text()) &&
        !Dialogs::question(QStringLiteral("Confirm Overwrite"),
                           overwriteQuestion(destFileBox->text())))
        return;
    startJob();
}

bool TessorController::passesEncodeChecks()
{
    const ControllerState &state = controllerState();
    EncodeChecks::Request request;
    request.source = sourceFileBox->text();
    request.destination = destFileBox->text();
    request.audioSource = audioSourceFileBox->text();
    request.x264Path = x264Path();
    // The size comes only from a source the probe accepted, so a typed path is not enough.
    request.sourceAccepted = state.sourceWidth >= 1 && state.sourceHeight >= 1;
    if (const auto refusal = EncodeChecks::check(request)) {
        Dialogs::alert(refusal->title, refusal->text);
        return false;
    }
    return passesValueChecks();
}

// The number fields refuse letters as they are typed, but a field can still be left empty or
// out of its range; such a value is never read as 0 and sent to the encoder.
bool TessorController::passesValueChecks()
{
    if (!quantizer->hasAcceptableInput()) {
        const bool bitrate = quantLabel->text() == QLatin1String("Bitrate:");
        Dialogs::alert(bitrate ? QStringLiteral("No valid bitrate")
                               : QStringLiteral("No valid quantizer"),
                       bitrate ? QStringLiteral("The bitrate is a whole number of kbit/s from 1 "
                                                "to 1000000. Enter one and try again.")
                               : QStringLiteral("The quantizer (the constant rate factor) is a "
                                                "number from 0 to 51; lower is better, 18 to 28 "
                                                "is usual. Enter one and try again."));
        quantizer->setFocus();
        return false;
    }
    for (QLineEdit *field : {SARXField, SARYField}) {
        if (!field->hasAcceptableInput()) {
            Dialogs::alert(QStringLiteral("No valid sample aspect ratio"),
                           QStringLiteral("Both terms of the sample aspect ratio are whole "
                                          "numbers from 1 to 65535 (1:1 for square pixels). "
                                          "Enter them and try again."));
            field->setFocus();
            return false;
        }
    }
    return true;
}

void TessorController::startJob()
{
    if (m_quitting)
        return;
    window()->setVisible(false);
    encodePanel->setVisible(true);
    controllerState().currentPass = 1;
    execx264();
}

EncodeJob *TessorController::runningJob() const
{
    EncodeJob *job = m_runner->job();
    return job && job->isRunning() ? job : nullptr;
}

void TessorController::execx264()
{
    ControllerState &state = controllerState();
    if (!findRunning) {
        if (m_quitting)
            return;
        JobRunner::Options options;
        options.firstPass = state.currentPass;
        // The size stored when the source was chosen, for a source the job cannot read.
        options.knownWidth = state.sourceWidth;
        options.knownHeight = state.sourceHeight;
        // The form follows the job as the runner announces it (see the constructor).
        m_runner->start(encodeSettings(), options);
        return;
    }
    // A confirmed cancel: the job stops its step and ends cancelled, whatever ended while the
    // question was open.
    if (EncodeJob *job = runningJob())
        job->cancel();
    state.encoderTask.reset();
}

void TessorController::followJob(EncodeJob *job)
{
    m_panel->showJobStarting();
    connect(job, &EncodeJob::phaseChanged, this, [this](JobPhase phase) {
        if (phase == JobPhase::Audio)
            jobStepStarted();
    });
    connect(job, &EncodeJob::passStarted, this, [this, job] { jobPassStarted(job); });
    connect(job, &EncodeJob::outputShown, this,
            [this](const QString &text) { m_panel->showText(text); });
    connect(job, &EncodeJob::progress, this,
            [this](int pass, int passes, double percent, const QString &fps, const QString &eta) {
                m_panel->showProgress(pass, passes, percent, fps,
                                      timeLeftOfJob(pass, passes, percent, eta));
            });
    connect(job, &EncodeJob::attentionRequested, this, [] { Dialogs::requestAttention(); });
    connect(job, &EncodeJob::alertRequested, this,
            [](const QString &title, const QString &text) { Dialogs::alert(title, text); });
    connect(job, &EncodeJob::finished, this, [this, job](JobEnd end, const QString &errorLine) {
        jobFinished(job, end, errorLine);
    });
}

QString TessorController::timeLeftOfJob(int pass, int passes, double percent, const QString &eta)
{
    // x264 knows only the pass it runs: before the last pass, its time left would be read as
    // the job's, and the job would end a whole pass later than it said.
    if (pass >= passes)
        return eta;
    const std::optional<double> passLeft = PausedTime::etaSeconds(eta.trimmed());
    if (!passLeft)
        return eta;
    const std::optional<double> jobLeft = wholeJobSecondsLeft(pass, passes, percent, *passLeft);
    if (!jobLeft)
        return eta;
    return tr("%1 for both passes").arg(SizeEstimate::durationText(*jobLeft));
}

void TessorController::jobStepStarted()
{
    // The job is under way from its audio step on: the panel's button cancels it.
    findRunning = true;
    m_panel->setButton(ProgressPanel::cancelTitle);
}

void TessorController::jobPassStarted(EncodeJob *job)
{
    if (m_tearingDown)
        return;
    ControllerState &state = controllerState();
    findRunning = true;
    state.currentPass = job->pass();
    state.totalPasses = job->passes();
    state.encoderTask = job->task();
    m_panel->clearView();
    m_panel->setButton(ProgressPanel::cancelTitle);
}

void TessorController::jobFinished(EncodeJob *job, JobEnd end, const QString &errorLine)
{
    if (m_tearingDown)
        return;
    removeAudioTemporaries();
    ControllerState &state = controllerState();
    findRunning = false;
    switch (end) {
    case JobEnd::Done:
        // A source cut short says so in place of the completion.
        if (!errorLine.isEmpty())
            m_panel->showRemark(errorLine);
        m_panel->setButton(ProgressPanel::doneTitle);
        break;
    case JobEnd::Cancelled:
        m_panel->showCancelled(job->pass(), job->passes());
        m_panel->setButton(ProgressPanel::closeTitle);
        break;
    case JobEnd::Failed:
        if (job->ranNoPass()) {
            // Nothing could run, and the user has already been told why: the form comes
            // back rather than a panel whose only button has nothing to do.
            closePanelAndShowForm();
        } else {
            m_panel->showFailure(job->pass(), job->passes());
            m_panel->setButton(ProgressPanel::closeTitle);
        }
        break;
    }
    state.currentPass = 0;
    state.encoderTask.reset();
    emit jobEnded(end, errorLine);
}

void TessorController::endJobCancelled()
{
    removeAudioTemporaries();
    findRunning = false;
    if (controllerState().currentPass > 0)
        m_panel->showCancelled(controllerState().currentPass, controllerState().totalPasses);
    m_panel->setButton(ProgressPanel::closeTitle);
    controllerState().currentPass = 0;
    controllerState().encoderTask.reset();
    emit jobEnded(JobEnd::Cancelled, QString());
}

void TessorController::stopJobSilently()
{
    m_tearingDown = true;
    m_runner->stopSilently();
    controllerState().encoderTask.reset();
    removeAudioTemporaries();
    findRunning = false;
    controllerState().currentPass = 0;
}

bool TessorController::jobInProgress() const
{
    return findRunning || runningJob() != nullptr;
}

bool TessorController::confirmQuit()
{
    if (!jobInProgress())
        return true;
    const EncodeJob *job = runningJob();
    const bool paused = job && job->isPaused();
    return Dialogs::question(
        tr("Quit Tessor?"),
        paused ? tr("A job is paused. Quitting stops it for good, and its file is not made. "
                    "Quit anyway?")
               : tr("A job is running. Quitting stops it, and its file is not made. Quit "
                    "anyway?"));
}

QString TessorController::overwriteQuestion(const QString &destination)
{
    // The described question first, then the file it is about, on a line of its own.
    return QStringLiteral("Destination file exists. Do you want to overwrite?") +
           QStringLiteral("\n\n") + QFileInfo(destination).absoluteFilePath();
}

void TessorController::quitOnSignal()
{
    m_quitting = true;
    // Every event loop ends, the modal ones included, and none runs again: an open question
    // counts as answered "No", and an alert raised while the job stops closes at once.
    QCoreApplication::exit(0);
    stopJobSilently();
}

void TessorController::quitOnExit()
{
    m_quitting = true;
    stopJobSilently();
    // Its destructor, which would remove it, does not run on this road.
    m_temporaryFolder.remove();
}

void TessorController::appendOutput(const QString &chunk)
{
    if (EncodeJob *job = runningJob())
        job->appendOutput(chunk);
}

void TessorController::processStarted()
{
    if (EncodeJob *job = runningJob())
        job->processStarted();
}

void TessorController::processFinished()
{
    if (EncodeJob *job = runningJob())
        job->processFinished();
}

void TessorController::clickCancelButton(QObject *)
{
    if (m_panel->button() == ProgressPanel::cancelTitle) {
        const EncodeJob *job = runningJob();
        if (job && job->isQueued()) {
            // A queued job: the user may want the rest of the queue to go on without it.
            const int answer = Dialogs::choice(
                QStringLiteral("Confirm Cancel Encode"),
                QStringLiteral("Cancel only this job and go on with the queue, or stop the "
                               "queue too?"),
                {QStringLiteral("Keep Encoding"), QStringLiteral("Cancel This Job"),
                 QStringLiteral("Stop Queue")});
            if (answer == 0)
                return;
            if (answer == 2)
                emit queueStopRequested();
        } else if (!Dialogs::question(
                       QStringLiteral("Confirm Cancel Encode"),
                       QStringLiteral("Are you sure you want to cancel encoding?"))) {
            return;
        }
        // The job's end sets the title; a panel with no job left to stop is simply
        // cancelled.
        execx264();
        if (m_panel->button() == ProgressPanel::cancelTitle)
            endJobCancelled();
        return;
    }
    closePanelAndShowForm();
}

void TessorController::closePanelAndShowForm()
{
    encodePanel->setVisible(false);
    m_panel->setButton(ProgressPanel::cancelTitle);
    window()->setVisible(true);
}
