#pragma once

#include "presets/Preset.h"
#include "watch/WatchEntry.h"

#include <QDialog>
#include <QList>
#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;
class PresetStore;

// "Watch Folders…": the watched folders, one row each (the folder, its subfolders or not,
// the settings, where the encoded files go, and whether the queue starts by itself), read
// from and written to the list `tessor watch` shares. The window's own watch follows each
// change of the list.
class WatchFoldersDialog : public QDialog
{
    Q_OBJECT
public:
    // `directory` holds the list; `watching` says whether this window holds the queue (and
    // so watches) or another Tessor does.
    WatchFoldersDialog(QString directory, const PresetStore *presets,
                       std::function<Preset()> formPreset, bool watching,
                       QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    const QList<WatchEntry> &entries() const { return m_entries; }

    // Reads the list again; an alert says when it cannot be read.
    void reload();
    // The list's changes, for the buttons and for tests; an alert says what went wrong.
    bool addEntry(const WatchEntry &entry);
    bool removeRow(int row);
    bool setStartQueue(int row, bool start);
    // Asks for a new entry, then adds it.
    void addFolder();

private:
    void fill();
    void updateButtons();

    QString m_directory;
    const PresetStore *m_presets;
    std::function<Preset()> m_formPreset;
    QList<WatchEntry> m_entries;
    QTableWidget *m_table;
    QPushButton *m_add;
    QPushButton *m_remove;
    bool m_filling = false;
};
