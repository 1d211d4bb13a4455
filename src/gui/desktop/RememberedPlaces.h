#pragma once

#include "widgets/Dialogs.h"

#include <QSettings>

class QWidget;

// Where the user works, kept between runs in the user's configuration folder
// ($XDG_CONFIG_HOME/tessor/tessor.ini): the folder each file panel was last used in, and the
// main window's size and place. Only these: the form's values start afresh every time. A
// file that cannot be read or is damaged is renamed aside, whole, and a fresh one is started;
// one that cannot even be renamed is left alone and nothing is remembered this time.
class RememberedPlaces : public Dialogs::PanelFolders
{
public:
    RememberedPlaces();

    QString folderFor(Dialogs::Panel panel) const override;
    void chosen(Dialogs::Panel panel, const QString &path) override;

    // Gives the window its last size and place, brought wholly onto the screen it comes back
    // on (WindowPlacement); false when none is remembered or what is remembered cannot be
    // used: the window then has its first size (WindowPlacement::firstSize) on the primary
    // screen, and the window manager places it.
    bool restoreWindow(QWidget *window) const;
    void rememberWindow(const QWidget *window);
    // The queue window keeps only its size (the window manager places it): the size it had
    // when Tessor last quit, no larger than its screen now; false when none is remembered.
    bool restoreQueueWindowSize(QWidget *window) const;
    void rememberQueueWindowSize(const QWidget *window);

    QString fileName() const { return m_settings.fileName(); }

    // What the start found wrong with the file, for the user: empty when nothing was wrong.
    // `keptAs()` is where the file was moved, empty when it stayed where it was.
    QString problem() const { return m_problem; }
    QString keptAs() const { return m_keptAs; }

private:
    bool restoreSavedWindow(QWidget *window) const;
    void write(const QString &key, const QVariant &value);

    QSettings m_settings;
    bool m_damaged = false;
    QString m_problem;
    QString m_keptAs;
};
