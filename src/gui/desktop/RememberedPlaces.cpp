/*
 * Stores folders and window geometry in an INI file and checks each value again on the way back,
 * because disks, screens and the file itself may have changed between runs. The constructor
 * decides whether the file is usable. If it is not, m_damaged makes the readers return nothing
 * until the first write starts afresh, or for the whole run when the file could not be moved.
 * Every setter goes through write, which holds that rule in one place. Window geometry passes
 * through WindowPlacement before it reaches a widget.
 */
#include "desktop/RememberedPlaces.h"

#include "desktop/WindowPlacement.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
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
    case Dialogs::Panel::Sources:
        return QStringLiteral("panels/sources");
    case Dialogs::Panel::DestinationFolder:
        return QStringLiteral("panels/destinationFolder");
    case Dialogs::Panel::Preset:
    case Dialogs::Panel::PresetExport:
        // Where presets are shared from is where they are shared to.
        return QStringLiteral("panels/preset");
    case Dialogs::Panel::QueueExport:
        return QStringLiteral("panels/queueExport");
    case Dialogs::Panel::SourceFolder:
        return QStringLiteral("panels/sourceFolder");
    case Dialogs::Panel::Subtitles:
        return QStringLiteral("panels/subtitles");
    }
    return {};
}

// Written by earlier versions, still read when nothing newer is there.
const QString kWindowKey = QStringLiteral("window/geometry");
// These four keys are written together by rememberWindow. The place alone decides whether
// restoreWindow uses them; the other three have harmless defaults when absent.
const QString kPlaceKey = QStringLiteral("window/place");
const QString kFrameKey = QStringLiteral("window/frame");
const QString kScreenKey = QStringLiteral("window/screen");
const QString kMaximizedKey = QStringLiteral("window/maximized");
const QString kQueueSizeKey = QStringLiteral("queueWindow/size");

WindowPlacement::Screen screenOf(const QScreen *screen)
{
    return {screen->name(), screen->availableGeometry()};
}

// Puts the window on the screen it comes back on, whole, whatever screens there are now.
void place(QWidget *window, const WindowPlacement::Saved &saved)
{
    QList<WindowPlacement::Screen> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screenOf(screen));
    const WindowPlacement::Screen screen =
        WindowPlacement::screenFor(saved, screens, screenOf(QGuiApplication::primaryScreen()));
    // minimumSize is 0x0 unless someone set it, so the larger of it and the layout's hint counts,
    // separately for width and height.
    const QSize minimum = window->minimumSize().expandedTo(window->minimumSizeHint());
    window->setGeometry(WindowPlacement::fit(saved, screen, minimum));
}

} // namespace

RememberedPlaces::RememberedPlaces()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tessor"),
                 QStringLiteral("tessor"))
{
    // A file that does not exist yet is no error, so a first run leaves here with empty settings.
    const QSettings::Status status = m_settings.status();
    if (status == QSettings::NoError)
        return;
    // From here the readers ignore whatever QSettings managed to parse, until write clears it.
    m_damaged = true;
    const bool unreadable = status == QSettings::AccessError;
    m_problem = unreadable
                    ? QCoreApplication::translate("RememberedPlaces",
                                                  "it could not be read (check its permissions)")
                    : QCoreApplication::translate("RememberedPlaces",
                                                  "it is not a settings file Tessor can read");
    // Kept aside before anything is written: the user may want what is in it.
    const QFileInfo file(m_settings.fileName());
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString prefix = unreadable ? QStringLiteral("unreadable") : QStringLiteral("damaged");
    QString aside = file.dir().filePath(
        QStringLiteral("%1-%2-%3.%4").arg(file.completeBaseName(), prefix, stamp, file.suffix()));
    // A name already taken gets -2 before the suffix, then -3 and so on, so an earlier kept file
    // is not touched.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = file.dir().filePath(QStringLiteral("%1-%2-%3-%4.%5")
                                        .arg(file.completeBaseName(), prefix, stamp)
                                        .arg(n)
                                        .arg(file.suffix()));
    // If the rename fails, m_keptAs stays empty, and that is what makes write refuse to touch the
    // file.
    if (QFile::rename(file.filePath(), aside))
        m_keptAs = aside;
}

QString RememberedPlaces::folderFor(Dialogs::Panel panel) const
{
    if (m_damaged)
        return {};
    // A missing key gives an invalid variant and a hand-edited one may give a list; the type check
    // turns both away.
    const QVariant value = m_settings.value(panelKey(panel));
    if (value.typeId() != QMetaType::QString)
        return {};
    // A folder that has gone since (an unplugged disk) is passed over, not shown as an error.
    const QFileInfo folder(value.toString());
    // A relative path would depend on the directory Tessor was started from, so it is refused.
    if (!folder.isAbsolute() || !folder.isDir())
        return {};
    return folder.absoluteFilePath();
}

void RememberedPlaces::chosen(Dialogs::Panel panel, const QString &path)
{
    // Keeps the folder that holds the path: /videos/clip.mkv is stored as /videos. A relative path
    // is made absolute here, as folderFor accepts no other kind.
    write(panelKey(panel), QFileInfo(path).absolutePath());
}

bool RememberedPlaces::restoreWindow(QWidget *window) const
{
    if (m_damaged)
        return false;
    // The newer keys come first; the older geometry value is tried only when they hold no valid
    // rectangle.
    const QVariant placed = m_settings.value(kPlaceKey);
    if (placed.typeId() == QMetaType::QRect && placed.toRect().isValid()) {
        // Not a real rectangle: its width and height are the right and bottom margins, as
        // rememberWindow packed them. A missing value reads as four zeros, meaning no frame.
        const QRect frame = m_settings.value(kFrameKey).toRect();
        place(window,
              {placed.toRect(), QMargins(frame.left(), frame.top(), frame.width(), frame.height()),
               m_settings.value(kScreenKey).toString()});
        // Set after the normal geometry, which is what the window goes back to when it leaves the
        // maximized state.
        if (m_settings.value(kMaximizedKey).toBool())
            window->setWindowState(window->windowState() | Qt::WindowMaximized);
        return true;
    }
    const QVariant value = m_settings.value(kWindowKey);
    if (value.typeId() != QMetaType::QByteArray)
        return false;
    if (!window->restoreGeometry(value.toByteArray()))
        return false;
    // The older value was applied by restoreGeometry, and its normal geometry is now fitted like a
    // newer one. With no screen name, screenFor goes by the rectangle's centre.
    place(window, {window->normalGeometry(), QMargins(), QString()});
    return true;
}

void RememberedPlaces::rememberWindow(const QWidget *window)
{
    // With the contents at 104,130 and the frame at 100,100, the left and top margins are 4 and
    // 30. Right and bottom are taken the other way round, so all four come out positive.
    const QRect inside = window->geometry();
    const QRect outside = window->frameGeometry();
    // The frame's four widths, kept in a rectangle's four numbers.
    const QRect frame(inside.left() - outside.left(), inside.top() - outside.top(),
                      outside.right() - inside.right(), outside.bottom() - inside.bottom());
    // The unmaximized geometry, so a window closed while maximized still remembers its ordinary
    // size.
    write(kPlaceKey, window->normalGeometry());
    write(kFrameKey, frame);
    write(kScreenKey, window->screen() ? window->screen()->name() : QString());
    write(kMaximizedKey, window->isMaximized());
}

bool RememberedPlaces::restoreQueueWindowSize(QWidget *window) const
{
    if (m_damaged)
        return false;
    const QVariant value = m_settings.value(kQueueSizeKey);
    if (value.typeId() != QMetaType::QSize || !value.toSize().isValid())
        return false;
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // The screen limit is applied last and wins over the minimum: 1200x900 on a screen with
    // 1024x768 available becomes 1024x768.
    window->resize(
        value.toSize().expandedTo(window->minimumSizeHint()).boundedTo(screen->availableSize()));
    return true;
}

void RememberedPlaces::rememberQueueWindowSize(const QWidget *window)
{
    write(kQueueSizeKey, window->size());
}

void RememberedPlaces::write(const QString &key, const QVariant &value)
{
    // Only the first write after a damaged start comes through here; clearing the flag also lets
    // the readers work again.
    if (m_damaged) {
        // A file that could not be moved aside is never written over.
        if (m_keptAs.isEmpty())
            return;
        // The old file is kept aside: start a fresh one rather than carry over what was read.
        m_settings.clear();
        m_damaged = false;
    }
    m_settings.setValue(key, value);
    // Written out now rather than at the next automatic sync, so a later crash does not take the
    // value with it.
    m_settings.sync();
}
