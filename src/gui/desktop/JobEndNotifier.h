#pragma once

#include "job/JobEnd.h"

#include <QObject>

class EncodeJob;
class JobRunner;
class QueueRunner;
class QWidget;

// A desktop notification (freedesktop Notifications on the session bus) when a job ends while
// its panel is not the active window: which file (the job's own destination), and whether it
// was done, failed or was cancelled. Without a session bus or a notification service nothing
// is shown and nothing else changes. A run of the queue that ended with failed jobs says so in
// one notification too, whichever window is active: the queue window's rows say which and why.
class JobEndNotifier : public QObject
{
    Q_OBJECT
public:
    JobEndNotifier(JobRunner *runner, QWidget *panel);

    // The summary line for an outcome ("Encode finished", ...).
    static QString summary(JobEnd outcome);

    // Follows the runs of this queue as well.
    void followQueue(QueueRunner *queue);

private:
    static void send(const QString &summary, const QString &body);
    void jobEnded(const QString &destination, JobEnd outcome, const QString &remark);

    QWidget *m_panel;
};
