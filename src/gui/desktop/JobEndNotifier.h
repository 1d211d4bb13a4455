#pragma once

#include "controller/TessorController.h"

#include <QObject>

// A desktop notification (freedesktop Notifications on the session bus) when a job ends while
// its panel is not the active window: which file, and whether it was done, failed or was
// cancelled. Without a session bus or a notification service nothing is shown and nothing
// else changes.
class JobEndNotifier : public QObject
{
    Q_OBJECT
public:
    explicit JobEndNotifier(TessorController *controller);

    // The summary line for an outcome ("Encode finished", ...).
    static QString summary(TessorController::JobEnd outcome);

private:
    void jobEnded(TessorController::JobEnd outcome, const QString &remark);

    TessorController *m_controller;
};
