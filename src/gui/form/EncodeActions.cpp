#include "form/TessorController.h"

#include "encoder/EncodeChecks.h"
#include "form/ControllerState.h"
#include "form/DepthSection.h"
#include "form/OutcomeSection.h"
#include "job/EncodeJob.h"
#include "job/JobRunner.h"
#include "panel/PanelController.h"
#include "process/TaskWrapper.h"
#include "widgets/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

void TessorController::encode(QObject *)
{
    if (m_quitting || !passesEncodeChecks())
        return;
    if (QFileInfo::exists(destFileBox->text()) &&
        !Dialogs::question(tr("Confirm Overwrite"), overwriteQuestion(destFileBox->text())))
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
    return passesValueChecks() && (!depthSection || depthSection->passesChecks(encodeSettings()));
}

// The number fields refuse letters as they are typed, but a field can still be left empty or
// out of its range; such a value is never read as 0 and sent to the encoder.
bool TessorController::passesValueChecks()
{
    if (!quantizer->hasAcceptableInput()) {
        const bool bitrate = quantLabel->text() == tr("Bitrate:");
        Dialogs::alert(bitrate ? tr("No valid bitrate") : tr("No valid quantizer"),
                       bitrate ? tr("The bitrate is a whole number of kbit/s from 1 "
                                    "to 1000000. Enter one and try again.")
                               : tr("The quantizer (the constant rate factor) is a "
                                    "number from 0 to 51; lower is better, 18 to 28 "
                                    "is usual. Enter one and try again."));
        quantizer->setFocus();
        return false;
    }
    for (QLineEdit *field : {SARXField, SARYField}) {
        if (!field->hasAcceptableInput()) {
            Dialogs::alert(tr("No valid sample aspect ratio"),
                           tr("Both terms of the sample aspect ratio are whole "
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
        const EncodeSettings settings = encodeSettings();
        // The estimate made for the form as it stands goes with the job, with the rate a
        // target's samples settled.
        if (outcomeSection) {
            options.estimate = outcomeSection->estimateFor(settings);
            options.resolved = outcomeSection->resolvedFor(settings);
        }
        // The panel and the form's view follow the job as the runner announces it.
        m_runner->start(settings, options);
        return;
    }
    // A confirmed cancel: the job stops its step and ends cancelled, whatever ended while the
    // question was open.
    if (EncodeJob *job = runningJob())
        job->cancel();
    state.encoderTask.reset();
}

void TessorController::setPanel(PanelController *panel)
{
    m_panel = panel;
    connect(m_runner, &JobRunner::jobStarted, this, &TessorController::followJob);
}

void TessorController::followJob(EncodeJob *job)
{
    connect(job, &EncodeJob::phaseChanged, this, [this](JobPhase phase) {
        // The job is under way from its samples or its audio step on.
        if (phase == JobPhase::Sampling || phase == JobPhase::Audio)
            findRunning = true;
    });
    connect(job, &EncodeJob::passStarted, this, [this, job] { jobPassStarted(job); });
    connect(job, &EncodeJob::finished, this, &TessorController::jobFinished);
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
}

void TessorController::jobFinished(JobEnd end, const QString &errorLine)
{
    if (m_tearingDown)
        return;
    removeAudioTemporaries();
    ControllerState &state = controllerState();
    findRunning = false;
    state.currentPass = 0;
    state.encoderTask.reset();
    emit jobEnded(end, errorLine);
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
    return tr("Destination file exists. Do you want to overwrite?") + QStringLiteral("\n\n") +
           QFileInfo(destination).absoluteFilePath();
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

void TessorController::clickCancelButton(QObject *)
{
    if (m_panel)
        m_panel->clickButton();
}
