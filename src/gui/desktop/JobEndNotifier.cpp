#include "desktop/JobEndNotifier.h"

#include "BuildConfig.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QFileInfo>
#include <QLineEdit>
#include <QVariantMap>
#include <QWidget>

JobEndNotifier::JobEndNotifier(TessorController *controller)
    : QObject(controller), m_controller(controller)
{
    connect(controller, &TessorController::jobEnded, this, &JobEndNotifier::jobEnded);
}

QString JobEndNotifier::summary(TessorController::JobEnd outcome)
{
    switch (outcome) {
    case TessorController::JobEnd::Done:
        return QStringLiteral("Encode finished");
    case TessorController::JobEnd::Failed:
        return QStringLiteral("Encode failed");
    case TessorController::JobEnd::Cancelled:
        return QStringLiteral("Encode cancelled");
    }
    return {};
}

void JobEndNotifier::jobEnded(TessorController::JobEnd outcome, const QString &remark)
{
    // The user watching the panel sees the end there.
    if (m_controller->encodePanel->isActiveWindow())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    const QFileInfo destination(m_controller->destFileBox->text());
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral(TESSOR_APP_ID)}};
    notify << QStringLiteral("Tessor") << uint(0)
           << QStringLiteral(TESSOR_APP_ID)
           // A done job that has more to say (a source that ended early) says it instead.
           << (outcome == TessorController::JobEnd::Done && !remark.isEmpty() ? remark
                                                                              : summary(outcome))
           << QStringLiteral("%1\nin %2").arg(destination.fileName(), destination.absolutePath())
           << QStringList() << hints << int(-1);
    // Not waited for: a missing notification service answers with an error nobody needs.
    bus.asyncCall(notify);
}
