#pragma once

#include <QObject>
#include <QString>

// Suspends or powers off the computer through logind (org.freedesktop.login1.Manager's
// Suspend and PowerOff on the system bus, not interactive: logind's policy decides, and no
// password is asked in the middle of the night). Without a system bus or logind, or when
// logind refuses, nothing happens and `failed` says why.
class SystemPower : public QObject
{
    Q_OBJECT
public:
    enum class Action { Suspend, PowerOff };

    explicit SystemPower(QObject *parent = nullptr) : QObject(parent) {}

    // Asks logind without waiting; one of the signals follows.
    void request(Action action);

signals:
    void accepted();
    // The reason, in words for the user.
    void failed(const QString &reason);
};
