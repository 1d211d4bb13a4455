#include "desktop/RememberedPlaces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace
{

QString panelKey(Dialogs::Panel panel)
{
    switch (panel) {
    case Dialogs::Panel::Source:
        return QStringLiteral("panels/source");
    case Dialogs::Panel::AudioSource:
        return QStringLiteral("panels/audioSource");
    case Dialogs::Panel::Destination:
        return QStringLiteral("panels/destination");
    case Dialogs::Panel::Log:
        return QStringLiteral("panels/log");
    }
    return {};
}

const QString kWindowKey = QStringLiteral("window/geometry");

} // namespace

RememberedPlaces::RememberedPlaces()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tessor"),
                 QStringLiteral("tessor"))
{
    m_damaged = m_settings.status() != QSettings::NoError;
}

QString RememberedPlaces::folderFor(Dialogs::Panel panel) const
{
    if (m_damaged)
        return {};
    const QVariant value = m_settings.value(panelKey(panel));
    if (value.typeId() != QMetaType::QString)
        return {};
    // A folder that has gone since (an unplugged disk) is passed over, not shown as an error.
    const QFileInfo folder(value.toString());
    if (!folder.isAbsolute() || !folder.isDir())
        return {};
    return folder.absoluteFilePath();
}

void RememberedPlaces::chosen(Dialogs::Panel panel, const QString &path)
{
    write(panelKey(panel), QFileInfo(path).absolutePath());
}

bool RememberedPlaces::restoreWindow(QWidget *window) const
{
    if (m_damaged)
        return false;
    const QVariant value = m_settings.value(kWindowKey);
    if (value.typeId() != QMetaType::QByteArray)
        return false;
    return window->restoreGeometry(value.toByteArray());
}

void RememberedPlaces::rememberWindow(const QWidget *window)
{
    write(kWindowKey, window->saveGeometry());
}

void RememberedPlaces::write(const QString &key, const QVariant &value)
{
    if (m_damaged) {
        // Nothing in it could be read: start a fresh file rather than write into the damage.
        m_settings.clear();
        QFile::remove(m_settings.fileName());
        m_damaged = false;
    }
    m_settings.setValue(key, value);
    m_settings.sync();
}
