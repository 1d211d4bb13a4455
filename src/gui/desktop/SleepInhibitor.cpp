#include "desktop/SleepInhibitor.h"

#include "job/EncodeJob.h"
#include "job/JobRunner.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>

SleepInhibitor::SleepInhibitor(JobRunner *runner) : QObject(runner)
{
    // From the start of the job, so the audio pre-encode before the first pass is covered too.
    connect(runner, &JobRunner::jobStarted, this, [this](EncodeJob *job) {
        const QString destination = job->settings().destination;
        connect(job, &EncodeJob::passStarted, this, [this, job, destination] {
            if (!job->isPaused())
                acquire(destination);
        });
        connect(job, &EncodeJob::finished, this, &SleepInhibitor::release);
        // A paused job does not keep the machine awake: the lid may close on it.
        connect(job, &EncodeJob::pausedChanged, this, [this, destination](bool paused) {
            if (paused)
                release();
            else
                acquire(destination);
        });
        acquire(destination);
    });
}

void SleepInhibitor::acquire(const QString &destination)
{
    m_wanted = true;
    if (m_lock.isValid() || m_asking)
        return;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    QDBusMessage inhibit = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    const QString name = QFileInfo(destination).fileName();
    inhibit << QStringLiteral("sleep") << QStringLiteral("Tessor")
            << QCoreApplication::translate("SleepInhibitor", "Encoding %1").arg(name)
            << QStringLiteral("block");
    // Asked without waiting, so a slow or absent logind never holds up the pass.
    m_asking = true;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(inhibit), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                m_asking = false;
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *call;
                if (reply.isError() || !reply.value().isValid())
                    return;
                // A job that ended while the question was out lets the lock go at once.
                if (!m_wanted)
                    return;
                m_lock = reply.value();
            });
}

void SleepInhibitor::release()
{
    m_wanted = false;
    if (!m_lock.isValid())
        return;
    m_lock = QDBusUnixFileDescriptor(); // closes our descriptor: logind lifts the lock
}
