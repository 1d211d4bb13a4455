#include "controller/TessorController.h"

#include "controller/ControllerState.h"
#include "platform/Dialogs.h"
#include "process/TaskWrapper.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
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

} // namespace

void TessorController::encode(QObject *)
{
    if (m_quitting)
        return;
    ControllerState &state = controllerState();
    const QString source = sourceFileBox->text();
    const QString destination = destFileBox->text();

    // The size comes only from a source the probe accepted, so a typed path is not enough.
    if (state.sourceWidth < 1 || state.sourceHeight < 1 || source.isEmpty()) {
        Dialogs::alert(QStringLiteral("No source file"),
                       QStringLiteral("You have not selected a source file."));
        return;
    }
    if (!QFileInfo::exists(source)) {
        Dialogs::alert(QStringLiteral("Source File Not Found"),
                       QStringLiteral("The source file could not be found."));
        return;
    }
    if (destination.isEmpty()) {
        Dialogs::alert(QStringLiteral("No destination file"),
                       QStringLiteral("You have not chosen a destination file."));
        return;
    }
    const QString extension = destination.right(4).toLower();
    if (destination.size() < 4 ||
        (extension != QLatin1String(".mkv") && extension != QLatin1String(".mp4"))) {
        Dialogs::alert(QStringLiteral("Invalid destination filename"),
                       QStringLiteral("Destination filename must end in .mkv or .mp4"));
        return;
    }
    // The encoder would truncate a file it is still reading, and the overwrite question
    // below speaks of the destination only: the original would be lost without warning.
    if (isSameFile(destination, source) || isSameFile(destination, audioSourceFileBox->text())) {
        Dialogs::alert(
            QStringLiteral("Invalid destination file"),
            QStringLiteral(
                "The destination is one of the source files. Choose another destination."));
        return;
    }
    if (x264Path().isEmpty()) {
        Dialogs::alert(
            QStringLiteral("Encoder not found"),
            QStringLiteral(
                "Tessor's x264 encoder is missing from its installation. Reinstall Tessor."));
        return;
    }
    if (QFileInfo::exists(destination) &&
        !Dialogs::question(QStringLiteral("Confirm Overwrite"),
                           QStringLiteral("Destination file exists. Do you want to overwrite?")))
        return;

    m_cancelRequested = false;
    window()->setVisible(false);
    encodePanel->setVisible(true);
    state.currentPass = 1;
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
        removeAudioTemporaries();
        findRunning = false;
        closePanelButton->setText(kDone);
        state.currentPass = 0;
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
    closePanelAndShowForm();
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
}

void TessorController::quitOnSignal()
{
    m_quitting = true;
    // Every event loop ends, the modal ones included, and none runs again: an open question
    // counts as answered "No", and an alert raised while the job stops closes at once.
    QCoreApplication::exit(0);
    stopJobSilently();
}

void TessorController::appendOutput(const QString &chunk)
{
    if (m_tearingDown)
        return;
    parseOutput(chunk);
}

void TessorController::processStarted()
{
    findRunning = true;
    textWindow->clear();
    closePanelButton->setText(kCancel);
}

void TessorController::processFinished()
{
    if (m_tearingDown)
        return;
    ControllerState &state = controllerState();
    if (m_cancelRequested || state.currentPass == state.totalPasses) {
        removeAudioTemporaries();
        findRunning = false;
        closePanelButton->setText(kDone);
        state.currentPass = 0;
        state.encoderTask.reset();
        return;
    }
    ++state.currentPass;
    startPass();
}

void TessorController::clickCancelButton(QObject *)
{
    if (closePanelButton->text() == kCancel) {
        if (!Dialogs::question(QStringLiteral("Confirm Cancel Encode"),
                               QStringLiteral("Are you sure you want to cancel encoding?")))
            return;
        execx264();
        closePanelButton->setText(kClose);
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
