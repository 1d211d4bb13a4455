/*
 * Turns the end of a job into a desktop notification. The constructor hooks each job as it starts,
 * and the job's finished signal leads to jobEnded, which picks the wording and passes it to send
 * unless the panel's window is active. Queue runs take a second path, from followQueue straight to
 * send.
 */
#include "desktop/JobEndNotifier.h"

#include "BuildConfig.h"
#include "job/EncodeJob.h"
#include "job/JobRunner.h"
#include "queue/QueueRunner.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QFileInfo>
#include <QVariantMap>
#include <QWidget>

// The runner owns the notifier; the panel is only borrowed and must still exist whenever a job
// ends.
JobEndNotifier::JobEndNotifier(JobRunner *runner, QWidget *panel) : QObject(runner), m_panel(panel)
{
    connect(runner, &JobRunner::jobStarted, this, [this](EncodeJob *job) {
        // Captured by value below, so the message does not have to ask the job for its path when
        // it ends.
        const QString destination = job->settings().destination;
        connect(job, &EncodeJob::finished, this,
                [this, destination](JobEnd outcome, const QString &remark) {
                    jobEnded(destination, outcome, remark);
                });
    });
}

QString JobEndNotifier::summary(JobEnd outcome)
{
    switch (outcome) {
    case JobEnd::Done:
        return QCoreApplication::translate("JobEndNotifier", "Encode finished");
    case JobEnd::Failed:
        return QCoreApplication::translate("JobEndNotifier", "Encode failed");
    case JobEnd::Cancelled:
        return QCoreApplication::translate("JobEndNotifier", "Encode cancelled");
    }
    return {};
}

void JobEndNotifier::jobEnded(const QString &destinationPath, JobEnd outcome, const QString &remark)
{
    // The user watching the panel sees the end there.
    if (m_panel->isActiveWindow())
        return;
    // /videos/clip.mkv gives "clip.mkv", then "in /videos" on the next line. Both go into one arg
    // call, so a "%2" inside a file name is not taken for a placeholder.
    const QFileInfo destination(destinationPath);
    // A done job that has more to say (a source that ended early) says it instead.
    send(outcome == JobEnd::Done && !remark.isEmpty() ? remark : summary(outcome),
         QCoreApplication::translate("JobEndNotifier", "%1\nin %2")
             .arg(destination.fileName(), destination.absolutePath()));
}

void JobEndNotifier::followQueue(QueueRunner *queue)
{
    connect(queue, &QueueRunner::runEnded, this, [](int, int failed, bool) {
        if (failed > 0)
            send(QueueRunner::failuresTitle(), QueueRunner::failuresText(failed));
    });
}

void JobEndNotifier::send(const QString &summary, const QString &body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral(TESSOR_APP_ID)}};
    // Notify checks argument types, hence the explicit uint and int: 0 replaces no earlier
    // notification, and -1 leaves the display time to the service.
    notify << QStringLiteral("Tessor") << uint(0) << QStringLiteral(TESSOR_APP_ID) << summary
           << body << QStringList() << hints << int(-1);
    // Not waited for: a missing notification service answers with an error nobody needs.
    bus.asyncCall(notify);
}
