#pragma once

#include <QObject>
#include <QPointer>

class EncodeJob;
class JobRunner;
class PanelController;
class QPushButton;

// The progress panel's "Pause" button, which reads "Resume" while the job is paused: it
// stops and continues everything of the running job (EncodeJob::pause). It can be pressed
// while a job's audio step or a pass runs. While paused, the panel says so in place of the
// completion, with no speed and no time left.
class PanelPause : public QObject
{
    Q_OBJECT
public:
    PanelPause(JobRunner *runner, PanelController *panel, QPushButton *button);

    // What the button does: pauses the running job, or resumes it.
    void toggle();

    // The titles in English; the button shows them in the user's language.
    static const QString pauseTitle;
    static const QString resumeTitle;
    static QString shownTitle(const QString &title);

private:
    void follow(EncodeJob *job);
    void refresh();

    PanelController *m_panel;
    QPushButton *m_button;
    QPointer<EncodeJob> m_job;
};
