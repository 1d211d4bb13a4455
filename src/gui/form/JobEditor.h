#pragma once

#include "form/JobEditBar.h"
#include "media/SourceFacts.h"
#include "presets/Preset.h"
#include "queue/QueueEdit.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class QPushButton;
class QueueWindow;
class TessorController;
class WindowKeys;

// Edit in the queue window: a waiting job's files and settings go onto the form, which says
// that it edits job N; "Update Job" puts the job back in its place with what the form then
// holds, after the checks of Add to Queue; "Cancel Edit" leaves the queue as it was. Either
// way the form then comes back as it was before the edit. While the job is on the form it
// stays in the queue and may still start; then it is not changed and the form says so.
// Meanwhile Encode steps aside: Return presses Update Job and Escape Cancel Edit.
class JobEditor : public QObject
{
    Q_OBJECT
public:
    JobEditor(TessorController *controller, QueueWindow *queueWindow);
    ~JobEditor() override;

    bool isEditing() const { return m_edit.isActive(); }
    const QueueEdit &edit() const { return m_edit; }
    // The bar on the form while a job is edited; null otherwise.
    JobEditBar *bar() const { return m_bar; }

    // Puts the waiting job onto the form and shows the form; false, with an alert, when it
    // cannot (the queue is not this app's, the job is not waiting, its settings do not fit
    // the form, or the user keeps an edit under way).
    bool editJob(const QString &id);
    void updateJob();
    void cancelEdit();

signals:
    // The job was put back with the form's settings.
    void jobUpdated(const QString &id);

private:
    // What the form held before the edit, to give it back.
    struct FormBefore {
        Preset preset;
        QString source;
        QString audioSource;
        QString destination;
        // The chosen files' probes, as ControllerState keeps them.
        int sourceWidth = 0;
        int sourceHeight = 0;
        QString probedSource;
        std::optional<SourceFacts> sourceFacts;
        QString probedAudioSource;
        std::optional<SourceFacts> audioSourceFacts;
    };
    FormBefore formNow() const;
    void putBack(const FormBefore &before);
    bool loadJob(const QueueJob &job);
    void showBar();
    void followEdit();
    void endEdit();
    QString barText() const;
    QString overtakenText() const;

    TessorController *m_controller;
    QueueWindow *m_queueWindow;
    QueueEdit m_edit;
    QPointer<JobEditBar> m_bar;
    std::optional<FormBefore> m_before;
    // The job's place when last seen, for the words said after it left the queue.
    int m_place = 0;
    QPushButton *m_encodeButton = nullptr;
    WindowKeys *m_keys = nullptr;
};
