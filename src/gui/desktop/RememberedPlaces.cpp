#include "desktop/RememberedPlaces.h"

#include <QDateTime>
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
    const QSettings::Status status = m_settings.status();
    if (status == QSettings::NoError)
        return;
    m_damaged = true;
    const bool unreadable = status == QSettings::AccessError;
    m_problem = unreadable ? QStringLiteral("it could not be read (check its permissions)")
                           : QStringLiteral("it is not a settings file Tessor can read");
    // Kept aside before anything is written: the user may want what is in it.
    const QFileInfo file(m_settings.fileName());
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString prefix = unreadable ? QStringLiteral("unreadable") : QStringLiteral("damaged");
    QString aside = file.dir().filePath(
        QStringLiteral("%1-%2-%3.%4").arg(file.completeBaseName(), prefix, stamp, file.suffix()));
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = file.dir().filePath(QStringLiteral("%1-%2-%3-%4.%5")
                                        .arg(file.completeBaseName(), prefix, stamp)
                                        .arg(n)
                                        .arg(file.suffix()));
    if (QFile::rename(file.filePath(), aside))
        m_keptAs = aside;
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
        // A file that could not be moved aside is never written over.
        if (m_keptAs.isEmpty())
            return;
        // The old file is kept aside: start a fresh one rather than carry over what was read.
        m_settings.clear();
        m_damaged = false;
    }
    m_settings.setValue(key, value);
    m_settings.sync();
}
