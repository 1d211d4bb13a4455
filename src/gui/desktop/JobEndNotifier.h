#pragma once

#include "job/JobEnd.h"

#include <QObject>

class EncodeJob;
class JobRunner;
class QWidget;

// A desktop notification (freedesktop Notifications on the session bus) when a job ends while
// its panel is not the active window: which file (the job's own destination), and whether it
// was done, failed or was cancelled. Without a session bus or a notification service nothing
// is shown and nothing else changes.
class JobEndNotifier : public QObject
{
    Q_OBJECT
public:
    JobEndNotifier(JobRunner *runner, QWidget *panel);

    // The summary line for an outcome ("Encode finished", ...).
    static QString summary(JobEnd outcome);

private:
    void jobEnded(const QString &destination, JobEnd outcome, const QString &remark);

    QWidget *m_panel;
};
