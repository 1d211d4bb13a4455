#include "form/TessorController.h"

#include "encoder/EncodeSettings.h"
#include "form/OutcomeSection.h"
#include "presets/Preset.h"
#include "queue/QueueConflicts.h"
#include "queue/QueueRunner.h"
#include "widgets/Dialogs.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>
#include <QWidget>

namespace
{
QString absolute(const QString &path)
{
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}
} // namespace

void TessorController::addToQueue(QObject *)
{
    if (!queueRunner || !queueRunner->isAvailable()) {
        Dialogs::alert(queueRunner ? queueRunner->unavailableTitle()
                                   : tr("The job queue is not available"),
                       queueRunner ? queueRunner->unavailableReason() : QString());
        return;
    }
    if (!passesEncodeChecks())
        return;
    JobQueue &queue = queueRunner->queue();
    const QString destination = destFileBox->text();
    // Before the overwrite question: nobody is asked about a file the queue then refuses.
    if (const auto conflict = QueueConflicts::find(queue.jobs(), destination)) {
        const QueueConflicts::Message message =
            QueueConflicts::message(*conflict, queue.jobs().at(conflict->row));
        Dialogs::alert(message.title, message.text);
        return;
    }
    const bool exists = QFileInfo::exists(destination);
    if (exists && !Dialogs::question(tr("Confirm Overwrite"), overwriteQuestion(destination)))
        return;

    // The job runs later, maybe after a restart from another working directory: its paths
    // are made absolute now, in the record as in the row.
    EncodeSettings settings = encodeSettings();
    settings.source = absolute(settings.source);
    settings.destination = absolute(settings.destination);
    settings.audioSource = absolute(settings.audioSource);
    QueueJob job = QueueJob::waitingFor(settings, exists);
    // An estimate made for the form as it stands goes with the job.
    if (outcomeSection)
        job.estimate = outcomeSection->estimateFor(settings);
    job.presetName = formPreset().name;
    queue.add(std::move(job));
}

void TessorController::showQueue(QObject *)
{
    if (!queueWindow)
        return;
    queueWindow->show();
    queueWindow->raise();
    queueWindow->activateWindow();
}
