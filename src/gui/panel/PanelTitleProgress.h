#pragma once

#include "job/JobEnd.h"

#include <QObject>
#include <QPointer>
#include <QString>

class EncodeJob;
class JobRunner;
class QWidget;

// The progress panel's window title carries the job's progress ("37% · Pass 1/2 ·
// clip-export.mkv", "Paused · 37% · Pass 1/2 · clip-export.mkv" while paused) and then how it
// ended, so the task bar shows it while the panel is
// covered or minimised. It names the job's own destination, whatever the form shows.
class PanelTitleProgress : public QObject
{
    Q_OBJECT
public:
    PanelTitleProgress(JobRunner *runner, QWidget *panel);

    // The title for the job's current state; the panel carries it.
    QString title() const;

private:
    void follow(EncodeJob *job);
    void refresh();

    enum class Phase { Idle, Starting, Running, Ended };
    QWidget *m_panel;
    QPointer<EncodeJob> m_job;
    Phase m_phase = Phase::Idle;
    JobEnd m_outcome = JobEnd::Done;
    QString m_idleTitle;
    QString m_destinationName;
};
