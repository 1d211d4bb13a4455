#pragma once

#include "presets/Preset.h"
#include "watch/WatchEntry.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class PresetStore;

// One new watch entry: the folder, whether its subfolders count, the settings (the form as it
// stands or one of the user's presets), where the encoded files go, whether the queue starts
// by itself, and the settle time.
class WatchEntryDialog : public QDialog
{
    Q_OBJECT
public:
    WatchEntryDialog(const PresetStore *presets, std::function<Preset()> formPreset,
                     QWidget *parent = nullptr);

    QLineEdit *folderField() const { return m_folder; }
    QLineEdit *destinationField() const { return m_destination; }
    QCheckBox *subfoldersBox() const { return m_subfolders; }
    QCheckBox *startBox() const { return m_start; }
    QComboBox *settingsChoice() const { return m_settings; }
    QSpinBox *settleField() const { return m_settle; }

    // The entry the fields describe; nothing, with `error` the alert's text, when a folder
    // will not do or the chosen preset cannot be read.
    std::optional<WatchEntry> entry(QString *error) const;

private:
    void accept() override;

    const PresetStore *m_presets;
    std::function<Preset()> m_formPreset;
    QLineEdit *m_folder;
    QLineEdit *m_destination;
    QCheckBox *m_subfolders;
    QCheckBox *m_start;
    QComboBox *m_settings;
    QSpinBox *m_settle;
};
