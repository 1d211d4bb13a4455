#include "controller/TessorController.h"

#include "controller/ControllerState.h"
#include "controller/EarlyEnd.h"
#include "encoder/EncodeSettings.h"
#include "encoder/OddSizeCrop.h"
#include "platform/Dialogs.h"
#include "platform/DoubleProgressBar.h"
#include "platform/TextReadings.h"
#include "process/HelperTemporaries.h"
#include "process/TaskWrapper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstring>
#include <sys/stat.h>

namespace
{

const QString kCancel = QStringLiteral("Cancel");
const QString kDone = QStringLiteral("Done!");
const QString kClose = QStringLiteral("Close");

// Whether both paths name one existing file, whatever links lead to it.
bool isSameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    struct stat sa {
    };
    struct stat sb {
    };
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 ||
        ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Enough of a pass's output for its last lines, however long the pass ran.
constexpr qsizetype kTailSize = 8192;
constexpr qsizetype kTailLines = 12;

// How the encoder ended, when no line of its own said so.
QString endingOf(const ProcessOutcome &outcome, const QString &program)
{
    if (!outcome.started)
        return QStringLiteral("%1 could not be started.").arg(program);
    if (outcome.exited)
        return QStringLiteral("%1 ended with status %2.").arg(program).arg(outcome.exitCode);
    return QStringLiteral("%1 was stopped by signal %2 (%3) from outside Tessor.")
        .arg(program)
        .arg(outcome.signal)
        .arg(QString::fromLocal8Bit(strsignal(outcome.signal)));
}

} // namespace

void TessorController::encode(QObject *)
{
    if (m_quitting || !passesEncodeChecks())
        return;
    if (QFileInfo::exists(destFileBox->text()) &&
        !Dialogs::question(QStringLiteral("Confirm Overwrite"),
                           QStringLiteral("Destination file exists. Do you want to overwrite?")))
        return;
    startJob();
}

bool TessorController::passesEncodeChecks()
{
    const ControllerState &state = controllerState();
    const QString source = sourceFileBox->text();
    const QString destination = destFileBox->text();

    // The size comes only from a source the probe accepted, so a typed path is not enough.
    if (state.sourceWidth < 1 || state.sourceHeight < 1 || source.isEmpty()) {
        Dialogs::alert(QStringLiteral("No source file"),
                       QStringLiteral("You have not selected a source file."));
        return false;
    }
    if (!QFileInfo::exists(source)) {
        Dialogs::alert(QStringLiteral("Source File Not Found"),
                       QStringLiteral("The source file could not be found."));
        return false;
    }
    if (destination.isEmpty()) {
        Dialogs::alert(QStringLiteral("No destination file"),
                       QStringLiteral("You have not chosen a destination file."));
        return false;
    }
    const QString extension = destination.right(4).toLower();
    if (destination.size() < 4 ||
        (extension != QLatin1String(".mkv") && extension != QLatin1String(".mp4"))) {
        Dialogs::alert(QStringLiteral("Invalid destination filename"),
                       QStringLiteral("Destination filename must end in .mkv or .mp4"));
        return false;
    }
    // A folder would only fail at the very end, after an overwrite question about it.
    if (QFileInfo(destination).isDir()) {
        Dialogs::alert(QStringLiteral("Destination is a folder"),
                       QStringLiteral("%1 is a folder, not a file. Choose a file name for the "
                                      "destination, ending in .mkv or .mp4.")
                           .arg(QDir::toNativeSeparators(destination)));
        return false;
    }
    // The encoder would truncate a file it is still reading, and the overwrite question
    // below speaks of the destination only: the original would be lost without warning.
    if (isSameFile(destination, source) || isSameFile(destination, audioSourceFileBox->text())) {
        Dialogs::alert(
            QStringLiteral("Invalid destination file"),
            QStringLiteral(
                "The destination is one of the source files. Choose another destination."));
        return false;
    }
    if (x264Path().isEmpty()) {
        Dialogs::alert(
            QStringLiteral("Encoder not found"),
            QStringLiteral(
                "Tessor's x264 encoder is missing from its installation. Reinstall Tessor."));
        return false;
    }
    return true;
}

void TessorController::startJob()
{
    if (m_quitting)
        return;
    m_cancelRequested = false;
    m_jobErrorLine.clear();
    // Read now, not when the source was chosen: a queued job may run days later, and the
    // file is what this job will encode.
    m_jobSource = probeVideoFacts(jobSettings().source);
    const OddSizeCrop crop =
        OddSizeCrop::forSource(jobSourceWidth(), jobSourceHeight(), jobSettings().customFlags);
    m_jobCropLine =
        crop.isNeeded() ? crop.panelLine(jobSourceWidth(), jobSourceHeight()) : QString();
    window()->setVisible(false);
    encodePanel->setVisible(true);
    controllerState().currentPass = 1;
    emit jobStarted();
    execx264();
}

void TessorController::execx264()
{
    ControllerState &state = controllerState();
    if (!findRunning) {
        startPass();
        return;
    }
    // A confirmed cancel: the stop delivers what is left of the output, then processFinished,
    // which sees the mark and ends the job. The local reference keeps the wrapper alive
    // until its stopProcess has returned.
    m_cancelRequested = true;
    if (m_audioStep) {
        // Cancelled while the audio was being converted: no pass has run.
        stopAudioStep();
        endJobCancelled();
        m_cancelRequested = false;
        return;
    }
    const std::shared_ptr<TaskWrapper> task = state.encoderTask;
    if (task)
        task->stopProcess();
    state.encoderTask.reset();
    m_cancelRequested = false;
}

void TessorController::startPass()
{
    if (m_quitting)
        return;
    ControllerState &state = controllerState();
    // The audio is converted once, before the first pass; every pass is given that file.
    if (m_jobAudioFile.isEmpty() && needsAudioStep()) {
        if (!startAudioStep())
            endJobWithoutPass();
        return;
    }
    QStringList arguments = buildCommandLine();
    if (arguments.isEmpty()) {
        endJobWithoutPass();
        return;
    }
    // Replacing encoderTask releases the wrapper of a finished pass; it keeps itself alive
    // until its own stopProcess, from which this may be called, has returned.
    emit jobCommandStarting(arguments);
    const auto task = std::make_shared<TaskWrapper>(this, std::move(arguments));
    // The encoder's own temporary files (the two-pass statistics) go into the app's folder
    // too, so that nothing of a job outlives the app.
    if (m_temporaryFolder.create())
        task->setEnvironmentVariable(QStringLiteral("TMPDIR"), m_temporaryFolder.path());
    state.encoderTask = task;
    task->startProcess();
}

void TessorController::endJobWithoutPass()
{
    // Nothing can run, and the user has already been told why: end the job and give the
    // form back rather than leave a panel whose only button has nothing to do.
    removeAudioTemporaries();
    findRunning = false;
    controllerState().currentPass = 0;
    controllerState().encoderTask.reset();
    forgetJobSource();
    closePanelAndShowForm();
    emit jobEnded(JobEnd::Failed, QStringLiteral("No pass could start."));
}

void TessorController::stopJobSilently()
{
    m_tearingDown = true;
    stopAudioStep();
    if (const std::shared_ptr<TaskWrapper> task = std::move(controllerState().encoderTask))
        task->stopProcess();
    removeAudioTemporaries();
    findRunning = false;
    controllerState().currentPass = 0;
    forgetJobSource();
}

void TessorController::forgetJobSource()
{
    m_jobSource = {};
    m_jobCropLine.clear();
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
    if (m_tearingDown)
        return;
    emit jobOutputReceived(chunk);
    if (!chunk.isNull()) {
        m_passOutputTail += chunk;
        if (m_passOutputTail.size() > kTailSize)
            m_passOutputTail.remove(0, m_passOutputTail.size() - kTailSize);
    }
    parseOutput(chunk);
}

void TessorController::processStarted()
{
    findRunning = true;
    m_passAlerted = false;
    m_unfinishedError = QString();
    m_passOutputTail.clear();
    textWindow->clear();
    if (!m_jobCropLine.isEmpty()) {
        textWindow->insertPlainText(m_jobCropLine);
        scheduleScroll();
    }
    closePanelButton->setText(kCancel);
    emit jobPassStarted();
}

void TessorController::processFinished()
{
    if (m_tearingDown)
        return;
    ControllerState &state = controllerState();
    // An error line the encoder never finished is shown as it stands.
    raiseUnfinishedError();
    const ProcessOutcome outcome =
        state.encoderTask ? state.encoderTask->outcome() : ProcessOutcome{};
    // An encoder killed outright (from outside, or by the stop's last resort) left its
    // private files beside the destination; nobody else would remove them before the next
    // encode into that folder.
    if (state.encoderTask)
        HelperTemporaries::removeAfterSignal(state.encoderTask->arguments(), outcome);
    const bool lastPass = state.currentPass == state.totalPasses;
    if (m_cancelRequested) {
        // A pass that had already ended when the cancel was confirmed is judged on its own
        // result, so a finished file is not called cancelled, nor a failure hidden.
        if (!outcome.endedBeforeStop || (!lastPass && !outcome.failed() && !m_passAlerted))
            endJobCancelled();
        else if (outcome.failed() || m_passAlerted)
            endJobFailed(outcome);
        else
            endJobDone();
        return;
    }
    if (outcome.failed() || m_passAlerted) {
        endJobFailed(outcome);
        return;
    }
    if (lastPass) {
        endJobDone();
        return;
    }
    ++state.currentPass;
    startPass();
}

void TessorController::endJobDone()
{
    // The job's AAC served its passes; nothing needs it any more.
    removeAudioTemporaries();
    ControllerState &state = controllerState();
    // The encoder's own last lines may have shared a read with others and set nothing.
    progBar->setDoubleValue(100.0);
    // A source cut short encodes without a complaint from x264: only its count tells.
    const QString endedEarly = EarlyEnd::note(
        EarlyEnd::encodedFrames(m_passOutputTail).value_or(-1), m_jobSource.frameCount);
    completeLabel->setText(endedEarly.isEmpty() ? completionText() : endedEarly);
    etaLabel->setText(QStringLiteral("Remaining: 0:00:00"));
    findRunning = false;
    closePanelButton->setText(kDone);
    state.currentPass = 0;
    state.encoderTask.reset();
    forgetJobSource();
    emit jobEnded(JobEnd::Done, endedEarly);
}

void TessorController::endJobCancelled()
{
    // The job's AAC served its passes; nothing needs it any more.
    removeAudioTemporaries();
    ControllerState &state = controllerState();
    findRunning = false;
    closePanelButton->setText(kClose);
    state.currentPass = 0;
    state.encoderTask.reset();
    forgetJobSource();
    emit jobEnded(JobEnd::Cancelled, QString());
}

void TessorController::endJobFailed(const ProcessOutcome &outcome)
{
    // The job's AAC served its passes; nothing needs it any more.
    removeAudioTemporaries();
    ControllerState &state = controllerState();
    completeLabel->setText(
        QStringLiteral("Encode failed, Pass %1/%2").arg(state.currentPass).arg(state.totalPasses));
    findRunning = false;
    closePanelButton->setText(kClose);
    state.currentPass = 0;
    state.encoderTask.reset();
    forgetJobSource();
    if (!m_passAlerted) {
        // Nothing the parser recognised said so: what the encoder last wrote, and how it
        // ended. A queued job keeps the ending for its row instead of holding the queue.
        m_passAlerted = true;
        const QString lines = TextReadings::lastLines(m_passOutputTail, kTailLines);
        const QString ending = endingOf(outcome, QStringLiteral("x264"));
        if (m_jobErrorLine.isEmpty())
            m_jobErrorLine = ending;
        // Told before the alert below, which waits for the user; the queue forgets the job
        // on hearing it, so whether it was queued is read first.
        const bool queued = m_queueJob;
        emit jobEnded(JobEnd::Failed, m_jobErrorLine);
        Dialogs::requestAttention();
        if (!queued)
            Dialogs::alert(QStringLiteral("Encode failed"),
                           QStringLiteral("Encode failed, error message was: ") +
                               (lines.isEmpty() ? ending : lines + QLatin1Char('\n') + ending));
        return;
    }
    emit jobEnded(JobEnd::Failed, m_jobErrorLine);
}

void TessorController::clickCancelButton(QObject *)
{
    if (closePanelButton->text() == kCancel) {
        if (m_queueJob) {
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
        // The job's end (cancelled, or done or failed when the pass had ended meanwhile)
        // sets the title; a job with no pass left to stop is simply cancelled.
        execx264();
        if (closePanelButton->text() == kCancel)
            endJobCancelled();
        return;
    }
    closePanelAndShowForm();
}

void TessorController::closePanelAndShowForm()
{
    encodePanel->setVisible(false);
    closePanelButton->setText(kCancel);
    window()->setVisible(true);
}
