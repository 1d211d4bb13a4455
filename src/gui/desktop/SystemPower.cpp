/*
 * Sends one power request to logind and turns its answer into a signal. request returns before the
 * outcome is known: accepted or failed is emitted later from the event loop, even when there is no
 * bus, so a caller never gets a signal from inside its own call. No state is kept between
 * requests.
 */
#include "desktop/SystemPower.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

void SystemPower::request(Action action)
{
    const QString method =
        action == Action::Suspend ? QStringLiteral("Suspend") : QStringLiteral("PowerOff");
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        // Reported from the event loop, as an answer of logind would be.
        QMetaObject::invokeMethod(
            this,
            [this] {
                emit failed(QCoreApplication::translate("SystemPower",
                                                        "there is no system bus to reach logind"));
            },
            Qt::QueuedConnection);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), method);
    call << false; // not interactive
    // Owned by this object, so destroying it drops a pending answer along with the watcher.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *answer) {
                answer->deleteLater();
                const QDBusPendingReply<> reply = *answer;
                // No error means logind took the call, not that the computer has already gone
                // down.
                if (!reply.isError()) {
                    emit accepted();
                    return;
                }
                const QDBusError error = reply.error();
                // This error comes from the bus itself when nobody provides the service; other
                // errors are shown with their own message.
                if (error.type() == QDBusError::ServiceUnknown)
                    emit failed(QCoreApplication::translate(
                        "SystemPower", "logind is not running on this system"));
                else
                    emit failed(QCoreApplication::translate("SystemPower", "logind refused: %1")
                                    .arg(error.message()));
            });
}
