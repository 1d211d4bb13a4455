#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class SingleInstance;

// The desktop's interface of a running application on the session bus: a launcher, a file
// manager's Open With or a second `tessor` asks the running window to show itself or to open
// files. Calls are passed on to the single instance, which answers at once; the window takes
// the files at its next turn.
class ApplicationBusAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit ApplicationBusAdaptor(SingleInstance *instance);

public slots:
    void Activate(const QVariantMap &platformData);
    void Open(const QStringList &uris, const QVariantMap &platformData);
    // Tessor offers no actions of its own; asking for one shows the window.
    void ActivateAction(const QString &name, const QVariantList &parameter,
                        const QVariantMap &platformData);

private:
    SingleInstance *m_instance;
};
