#pragma once

#include "controller/TessorController.h"

#include <QObject>
#include <QString>

// The progress panel's window title carries the job's progress ("37% · Pass 1/2 ·
// clip-export.mkv") and then how it ended, so the task bar shows it while the panel is
// covered or minimised.
class PanelTitleProgress : public QObject
{
    Q_OBJECT
public:
    explicit PanelTitleProgress(TessorController *controller);

    // The title for the job's current state; the panel carries it.
    QString title() const;

private:
    void refresh();

    enum class Phase { Idle, Starting, Running, Ended };
    TessorController *m_controller;
    Phase m_phase = Phase::Idle;
    TessorController::JobOutcome m_outcome = TessorController::JobOutcome::Done;
    QString m_idleTitle;
    QString m_destinationName;
};
