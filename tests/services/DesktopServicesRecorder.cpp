// Stands in for the desktop's notification service and for logind on a private bus that a
// test started. It owns their bus names, answers their calls as they do (Notify gives an id,
// Inhibit a file descriptor that holds the lock until every copy of it is closed, Suspend and
// PowerOff nothing, or logind's refusal when started with "refuse-power") and prints one line
// per event on standard output, fields separated by tabs, so that the test sees exactly what
// the app asked over the real protocol.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QSocketNotifier>
#include <QStringList>
#include <QVariantMap>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace
{
void report(const QStringList &fields)
{
    QStringList escaped;
    for (QString field : fields)
        escaped << field.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                       .replace(QLatin1Char('\n'), QLatin1String("\\n"))
                       .replace(QLatin1Char('\t'), QLatin1String("\\t"));
    std::printf("%s\n", escaped.join(QLatin1Char('\t')).toUtf8().constData());
    std::fflush(stdout);
}
} // namespace

class Notifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int expireTimeout)
    {
        report({QStringLiteral("notify"), appName, QString::number(replacesId), appIcon, summary,
                body, actions.join(QLatin1Char(',')),
                hints.value(QStringLiteral("desktop-entry")).toString(),
                QString::number(expireTimeout)});
        return ++m_lastId;
    }
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }

private:
    uint m_lastId = 0;
};

class LoginManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    explicit LoginManager(bool refusePower) : m_refusePower(refusePower) {}

public slots:
    void Suspend(bool interactive) { power(QStringLiteral("suspend"), interactive); }
    void PowerOff(bool interactive) { power(QStringLiteral("poweroff"), interactive); }
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why,
                                    const QString &mode)
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            qFatal("pipe2 failed");
        report({QStringLiteral("inhibit"), what, who, why, mode});
        // As logind does: the lock lasts until the caller's end of the pipe is closed.
        auto *watch = new QSocketNotifier(ends[0], QSocketNotifier::Read, this);
        connect(watch, &QSocketNotifier::activated, this, [watch, readEnd = ends[0]] {
            char byte;
            if (::read(readEnd, &byte, 1) > 0)
                return;
            report({QStringLiteral("released")});
            watch->setEnabled(false);
            watch->deleteLater();
            ::close(readEnd);
        });
        const QDBusUnixFileDescriptor handed(ends[1]); // a copy of its own
        ::close(ends[1]);
        return handed;
    }

private:
    void power(const QString &what, bool interactive)
    {
        report({what, interactive ? QStringLiteral("true") : QStringLiteral("false")});
        // What logind answers a user its policy does not allow.
        if (m_refusePower)
            sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                           QStringLiteral("Access denied"));
    }

    bool m_refusePower;
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    Notifications notifications;
    LoginManager login(app.arguments().contains(QStringLiteral("refuse-power")));
    if (!bus.isConnected() ||
        !bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerObject(QStringLiteral("/org/freedesktop/login1"), &login,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications")) ||
        !bus.registerService(QStringLiteral("org.freedesktop.login1"))) {
        std::fprintf(stderr, "cannot serve on the bus: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    report({QStringLiteral("ready")});
    return app.exec();
}

#include "DesktopServicesRecorder.moc"
