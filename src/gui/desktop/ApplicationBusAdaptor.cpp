/*
 * Forwards desktop D-Bus calls to the single instance by emitting its openRequested signal, with
 * an empty list when no file is named, so one receiver can serve showing the window and opening
 * files.
 */
#include "desktop/ApplicationBusAdaptor.h"

#include "desktop/SingleInstance.h"

#include <QUrl>

ApplicationBusAdaptor::ApplicationBusAdaptor(SingleInstance *instance)
    : QDBusAbstractAdaptor(instance), m_instance(instance)
{
}

void ApplicationBusAdaptor::Activate(const QVariantMap &)
{
    emit m_instance->openRequested({});
}

void ApplicationBusAdaptor::Open(const QStringList &uris, const QVariantMap &)
{
    QList<QUrl> urls;
    // An empty `uris` leaves the list empty, which makes the call equal to Activate.
    for (const QString &uri : uris)
        urls << QUrl(uri);
    emit m_instance->openRequested(urls);
}

void ApplicationBusAdaptor::ActivateAction(const QString &, const QVariantList &,
                                           const QVariantMap &)
{
    emit m_instance->openRequested({});
}
