#include "form/JobEditor.h"

#include "encoder/EncodeSettings.h"
#include "form/ControllerState.h"
#include "form/JobEditBar.h"
#include "form/TessorController.h"
#include "job/EncodeJob.h"
#include "job/JobRunner.h"
#include "media/FileIdentity.h"
#include "media/ProbeDocument.h"
#include "media/SourceChecks.h"
#include "panel/PanelController.h"
#include "queue/QueueRunner.h"
#include "queue/QueueWindow.h"
#include "widgets/Dialogs.h"
#include "widgets/WindowKeys.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace
{

QString absolute(const QString &path)
{
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

// The row of the form's layout that holds `widget`, searched from `layout` down.
QBoxLayout *rowOf(QLayout *layout, QWidget *widget)
{
    if (!layout)
        return nullptr;
    if (layout->indexOf(widget) >= 0)
        return qobject_cast<QBoxLayout *>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        if (QBoxLayout *row = rowOf(layout->itemAt(i)->layout(), widget))
            return row;
    }
    return nullptr;
}

} // namespace

JobEditor::JobEditor(TessorController *controller, QueueWindow *queueWindow)
    : QObject(controller), m_controller(controller), m_queueWindow(queueWindow),
      m_edit(controller->queueRunner->queue())
{
    setObjectName(QStringLiteral("jobEditor"));
    QWidget *form = controller->window();
    m_encodeButton = form->findChild<QPushButton *>(QStringLiteral("encodeButton"));
    m_keys = form->findChild<WindowKeys *>(QString(), Qt::FindDirectChildrenOnly);
    connect(queueWindow, &QueueWindow::editRequested, this, &JobEditor::editJob);
    connect(&m_edit, &QueueEdit::changed, this, &JobEditor::followEdit);
    // The panel takes the form's place for every job that starts, the queue's next one too:
    // while a job is being edited the form comes back beside it, without taking the keys.
    connect(controller->jobRunner(), &JobRunner::jobStarted, this, [this] {
        QTimer::singleShot(0, this, [this] {
            QWidget *form = m_controller->window();
            if (!isEditing() || form->isVisible())
                return;
            form->setAttribute(Qt::WA_ShowWithoutActivating, true);
            form->show();
            form->setAttribute(Qt::WA_ShowWithoutActivating, false);
        });
    });
}

JobEditor::~JobEditor() = default;

bool JobEditor::editJob(const QString &id)
{
    QueueRunner *runner = m_controller->queueRunner;
    if (!runner->isAvailable()) {
        Dialogs::alert(runner->unavailableTitle(), runner->unavailableReason());
        return false;
    }
    const QueueJob *job = runner->queue().job(id);
    if (!job || job->state != JobState::Waiting) {
        Dialogs::alert(tr("The job cannot be edited"),
                       tr("Only a waiting job can be edited; this one has started or ended. "
                          "Retry puts a failed, cancelled or interrupted job back in line."));
        return false;
    }
    if (m_edit.isActive()) {
        if (m_edit.jobId() == id) {
            showBar();
            return true;
        }
        if (!Dialogs::question(tr("Leave the job being edited?"),
                               tr("The form holds job %1, being edited. Leave it as it is in "
                                  "the queue and edit this one instead?")
                                   .arg(m_place)))
            return false;
        cancelEdit();
    }
    // Begun before the form is filled: the probe that may fill it lets the queue's timers run,
    // and a job that starts then is seen as started while edited.
    m_edit.begin(id);
    m_place = m_edit.place();
    FormBefore before = formNow();
    if (!loadJob(m_edit.original())) {
        m_edit.cancel();
        putBack(before);
        return false;
    }
    m_before = std::move(before);
    showBar();
    return true;
}

JobEditor::FormBefore JobEditor::formNow() const
{
    const TessorController *c = m_controller;
    const ControllerState &state = controllerState();
    FormBefore before;
    before.preset = c->formPreset();
    before.source = c->sourceFileBox->text();
    before.audioSource = c->audioSourceFileBox->text();
    before.destination = c->destFileBox->text();
    before.sourceWidth = state.sourceWidth;
    before.sourceHeight = state.sourceHeight;
    before.probedSource = state.probedSource;
    before.sourceFacts = state.sourceFacts;
    before.probedAudioSource = state.probedAudioSource;
    before.audioSourceFacts = state.audioSourceFacts;
    return before;
}

void JobEditor::putBack(const FormBefore &before)
{
    TessorController *c = m_controller;
    // Values a control could not take (a rate field left empty, say) cannot be set again
    // through the controls' actions: the form then keeps the job's choices and only its
    // files come back.
    if (Preset::check(before.preset.settings).isEmpty())
        c->applyPreset(before.preset);
    ControllerState &state = controllerState();
    state.sourceWidth = before.sourceWidth;
    state.sourceHeight = before.sourceHeight;
    state.probedSource = before.probedSource;
    state.sourceFacts = before.sourceFacts;
    state.probedAudioSource = before.probedAudioSource;
    state.audioSourceFacts = before.audioSourceFacts;
    c->sourceFileBox->setText(before.source);
    c->audioSourceFileBox->setText(before.audioSource);
    c->destFileBox->setText(before.destination);
}

bool JobEditor::loadJob(const QueueJob &job)
{
    TessorController *c = m_controller;
    QString why;
    const std::optional<EncodeSettings> settings = job.settingsRecord(&why);
    if (!settings) {
        Dialogs::alert(tr("The job cannot be edited"), why);
        return false;
    }
    if (!c->applyPreset(Preset::fromSettings(QString(), *settings)))
        return false;

    // The source's picture size is what the form's checks and vectors need: from what the
    // probe at the job's adding found while the file is still that one, else read again.
    ControllerState &state = controllerState();
    state.probedSource = settings->source;
    state.sourceFacts = settings->sourceFacts;
    state.probedAudioSource = settings->audioSource;
    state.audioSourceFacts = settings->audioSourceFacts;
    state.sourceWidth = 0;
    state.sourceHeight = 0;
    if (settings->sourceFacts && settings->sourceFacts->describe(settings->source) &&
        settings->sourceFacts->video.width > 0 && settings->sourceFacts->video.height > 0) {
        state.sourceWidth = settings->sourceFacts->video.width;
        state.sourceHeight = settings->sourceFacts->video.height;
    } else {
        const std::optional<FileIdentity> identity = FileIdentity::of(settings->source);
        const std::shared_ptr<ProbeDocument> document = c->probeMedia(settings->source);
        if (document) {
            const SourceChecks::VideoSource video =
                SourceChecks::readVideoSource(settings->source, *document);
            // A source that is gone or no longer a video is said by Update Job's checks.
            if (!video.refusal) {
                state.sourceWidth = video.width;
                state.sourceHeight = video.height;
                state.sourceFacts = identity
                                        ? std::optional(SourceFacts::read(*identity, *document))
                                        : std::nullopt;
                if (settings->audioSource == settings->source)
                    state.audioSourceFacts = state.sourceFacts;
            }
        }
    }
    c->sourceFileBox->setText(settings->source);
    c->audioSourceFileBox->setText(settings->audioSource);
    c->destFileBox->setText(settings->destination);
    return true;
}

void JobEditor::showBar()
{
    QWidget *form = m_controller->window();
    if (!m_bar) {
        m_bar = new JobEditBar;
        QLabel *caption = m_controller->textLabel;
        if (QBoxLayout *row = rowOf(form->layout(), caption)) {
            row->insertWidget(row->indexOf(caption), m_bar, 1);
            caption->hide();
        } else {
            static_cast<QBoxLayout *>(form->layout())->insertWidget(0, m_bar);
        }
        m_bar->show();
        connect(m_bar->updateButton(), &QPushButton::clicked, this, &JobEditor::updateJob);
        connect(m_bar->cancelButton(), &QPushButton::clicked, this, &JobEditor::cancelEdit);
        if (m_encodeButton) {
            m_encodeButton->hide();
            m_encodeButton->setDefault(false);
        }
        if (m_keys) {
            m_keys->setDefaultButton(m_bar->updateButton());
            m_keys->setEscape([this] { return isEditing(); }, [this] { cancelEdit(); });
        }
    }
    followEdit();
    form->show();
    form->raise();
    form->activateWindow();
}

QString JobEditor::barText() const
{
    if (m_edit.isOvertaken())
        return overtakenText();
    const QueueJob &job = m_edit.original();
    return tr("Editing job %1: %2 → %3")
        .arg(m_place)
        .arg(QFileInfo(job.source).fileName(), QFileInfo(job.destination).fileName());
}

QString JobEditor::overtakenText() const
{
    const std::optional<JobState> now = m_edit.stateNow();
    if (!now)
        return tr("Job %1 was removed from the queue while you edited it. Your changes are "
                  "still here: Add to Queue makes a new job of them.")
            .arg(m_place);
    if (*now == JobState::Running)
        return tr("Job %1 started before you updated it, so it runs with the settings it had "
                  "and was not changed. Your changes are still here: Add to Queue makes a new "
                  "job of them.")
            .arg(m_place);
    return tr("Job %1 ran while you edited it, so it was not changed. Your changes are still "
              "here: Add to Queue makes a new job of them.")
        .arg(m_place);
}

void JobEditor::followEdit()
{
    if (!m_edit.isActive() || !m_bar)
        return;
    if (m_edit.place() > 0)
        m_place = m_edit.place();
    m_bar->setText(barText());
    m_bar->updateButton()->setEnabled(!m_edit.isOvertaken());
    if (m_edit.isOvertaken() && m_keys)
        m_keys->setDefaultButton(m_bar->cancelButton());
}

void JobEditor::updateJob()
{
    if (!m_edit.isActive())
        return;
    TessorController *c = m_controller;
    if (m_edit.isOvertaken()) {
        Dialogs::alert(tr("The job was not changed"), overtakenText());
        return;
    }
    if (!c->passesEncodeChecks())
        return;
    const QString destination = c->destFileBox->text();
    if (const auto conflict = m_edit.conflict(destination)) {
        const QList<QueueJob> &jobs = c->queueRunner->queue().jobs();
        const QueueConflicts::Message message =
            QueueConflicts::message(*conflict, jobs.at(conflict->row));
        Dialogs::alert(message.title, message.text);
        return;
    }
    // The user agreed to replace the file when the job was added; a new destination, or one
    // that appeared since, is asked about as Add to Queue asks.
    const bool exists = QFileInfo::exists(destination);
    if (exists && !m_edit.overwriteAgreed(destination) &&
        !Dialogs::question(tr("Confirm Overwrite"),
                           TessorController::overwriteQuestion(destination)))
        return;

    EncodeSettings settings = c->encodeSettings();
    settings.source = absolute(settings.source);
    settings.destination = absolute(settings.destination);
    settings.audioSource = absolute(settings.audioSource);
    QueueJob job = QueueJob::waitingFor(settings, exists);
    // The job keeps the name of the preset it came from while its choices are still that
    // preset's; changed ones are the form's own, unless they are another chosen preset.
    const Preset now = c->formPreset();
    job.presetName = now.name;
    QString why;
    if (const auto was = m_edit.original().settingsRecord(&why); was && now.name.isEmpty()) {
        const Preset before = Preset::fromSettings(QString(), *was);
        if (before.settings == now.settings && before.container == now.container)
            job.presetName = m_edit.original().presetName;
    }
    const QString id = m_edit.jobId();
    if (m_edit.update(std::move(job)) == QueueEdit::Outcome::Overtaken) {
        followEdit();
        Dialogs::alert(tr("The job was not changed"), overtakenText());
        return;
    }
    endEdit();
    emit jobUpdated(id);
    // Back where the edit started, the job in view.
    m_queueWindow->show();
    m_queueWindow->raise();
    m_queueWindow->selectJob(id);
}

void JobEditor::cancelEdit()
{
    if (!m_edit.isActive())
        return;
    m_edit.cancel();
    endEdit();
}

void JobEditor::endEdit()
{
    if (m_bar) {
        m_bar->hide();
        m_bar->deleteLater();
        m_bar = nullptr;
    }
    m_controller->textLabel->show();
    if (m_encodeButton) {
        m_encodeButton->show();
        if (m_keys)
            m_keys->setDefaultButton(m_encodeButton);
    }
    if (m_keys)
        m_keys->setEscape(nullptr, nullptr);
    if (m_before) {
        const FormBefore before = *std::exchange(m_before, std::nullopt);
        putBack(before);
        // The panel has the form's place while it shows a job: it gets it back.
        if (m_controller->panel() && m_controller->panel()->encodePanel->isVisible())
            m_controller->window()->hide();
    }
}
