/*
 * Builds the form for one new watch entry and turns its fields into a WatchEntry. entry() does all
 * the reading and checking, stopping at the first problem with a text for the user. accept() calls
 * it to decide whether the dialog may close and drops the value, so the caller calls entry() again
 * afterwards to get the result. The dialog does not add the entry to any list itself.
 */
#include "queue/WatchEntryDialog.h"

#include "presets/PresetStore.h"
#include "widgets/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace
{

// A path field with its Choose… button, which fills it with a folder.
QWidget *folderRow(QLineEdit *field, const QString &buttonText, const QString &buttonName,
                   const QString &buttonAccessibleName)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    auto *choose = new QPushButton(buttonText);
    choose->setObjectName(buttonName);
    choose->setAccessibleName(buttonAccessibleName);
    layout->addWidget(choose);
    // The field is the connection's context, so the captured pointer is not used once the field is
    // destroyed.
    QObject::connect(choose, &QPushButton::clicked, field, [field] {
        const QString folder =
            Dialogs::chooseFolder(Dialogs::Panel::DestinationFolder, field->text());
        // A null folder means none was chosen, and the typed text stays. The path is shown with
        // the platform's separators, which entry() turns back.
        if (!folder.isNull())
            field->setText(QDir::toNativeSeparators(folder));
    });
    return row;
}

} // namespace

WatchEntryDialog::WatchEntryDialog(const PresetStore *presets, std::function<Preset()> formPreset,
                                   QWidget *parent)
    : QDialog(parent), m_presets(presets), m_formPreset(std::move(formPreset)),
      m_folder(new QLineEdit), m_destination(new QLineEdit),
      m_subfolders(new QCheckBox(tr("Also watch its s&ubfolders"))),
      m_start(new QCheckBox(tr("S&tart the queue when a file is queued"))),
      m_settings(new QComboBox), m_settle(new QSpinBox)
{
    setObjectName(QStringLiteral("watchEntryDialog"));
    setWindowTitle(tr("Watch a Folder"));
    m_folder->setObjectName(QStringLiteral("watchFolderField"));
    m_destination->setObjectName(QStringLiteral("watchDestinationField"));
    m_subfolders->setObjectName(QStringLiteral("watchSubfoldersBox"));
    m_start->setObjectName(QStringLiteral("watchStartBox"));
    m_settings->setObjectName(QStringLiteral("watchSettingsChoice"));
    m_settle->setObjectName(QStringLiteral("watchSettleField"));
    // The item's data, not its label, tells entry() where the settings come from: empty data
    // stands for the form, anything else is the name of a preset to load. Without a preset store
    // this is the only choice.
    m_settings->addItem(tr("The form as it stands now"), QString());
    if (m_presets) {
        for (const Preset &preset : m_presets->list().presets)
            m_settings->addItem(tr("Preset: %1").arg(preset.name), preset.name);
    }
    // The range comes before the value because a spin box cuts a value to its current range, which
    // ends at 99 until it is set.
    m_settle->setRange(1, WatchEntry::longestSettleSeconds);
    m_settle->setValue(WatchEntry::defaultSettleSeconds);
    m_settle->setSuffix(tr(" s"));
    m_settle->setToolTip(tr("How long a new file's size and time must hold still before it "
                            "counts as complete"));

    // Each caption's key reaches its own field, also where the field shares its row with a
    // button.
    const auto caption = [](const QString &text, QWidget *field) {
        auto *label = new QLabel(text);
        label->setBuddy(field);
        return label;
    };
    auto *form = new QFormLayout;
    form->addRow(caption(tr("&Folder:"), m_folder),
                 folderRow(m_folder, tr("C&hoose…"), QStringLiteral("watchFolderChooser"),
                           tr("Choose the watched folder")));
    form->addRow(QString(), m_subfolders);
    form->addRow(caption(tr("&Settings:"), m_settings), m_settings);
    form->addRow(caption(tr("&Encoded files go to:"), m_destination),
                 folderRow(m_destination, tr("Ch&oose…"), QStringLiteral("watchDestinationChooser"),
                           tr("Choose the folder the encoded files go to")));
    form->addRow(QString(), m_start);
    form->addRow(caption(tr("Sett&le time:"), m_settle), m_settle);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Watch"));
    // OK leads to this class's accept(), which can refuse, while Cancel closes without checking
    // anything.
    connect(buttons, &QDialogButtonBox::accepted, this, &WatchEntryDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(560);
}

std::optional<WatchEntry> WatchEntryDialog::entry(QString *error) const
{
    // `error` is written only on failure and without a null test, so callers must pass a valid
    // pointer. Nothing in the dialog changes here, so the method may be called repeatedly; each
    // call reads the fields, and the form or the stored preset, afresh.
    WatchEntry entry;
    // Gives one spelling for a typed path: " /videos/in/../new/ " becomes "/videos/new". A
    // relative path is resolved against the application's current directory. Blank text stays
    // empty so that the test below can catch it.
    const auto absolute = [](const QString &text) {
        return text.trimmed().isEmpty()
                   ? QString()
                   : QDir::cleanPath(
                         QFileInfo(QDir::fromNativeSeparators(text.trimmed())).absoluteFilePath());
    };
    entry.folder = absolute(m_folder->text());
    entry.destination = absolute(m_destination->text());
    if (entry.folder.isEmpty() || entry.destination.isEmpty()) {
        *error = tr("Choose the folder to watch and the folder the encoded files go to.");
        return std::nullopt;
    }
    // Only the two paths are filled in at this point, so this check can judge them but not the
    // settings.
    if (const QString problem = entry.folderProblem(); !problem.isEmpty()) {
        *error = problem;
        return std::nullopt;
    }
    entry.subfolders = m_subfolders->isChecked();
    entry.startQueue = m_start->isChecked();
    entry.settleSeconds = m_settle->value();
    const QString presetName = m_settings->currentData().toString();
    Preset preset;
    if (presetName.isEmpty()) {
        // Calling an empty std::function throws, so without a form the default Preset is used.
        if (m_formPreset)
            preset = m_formPreset();
    } else {
        QString why;
        // m_presets needs no null test here, since names enter the choice only when there is a
        // store. The preset is read now, not when the choice was filled, so one that can no longer
        // be loaded is reported here.
        const std::optional<Preset> stored = m_presets->load(presetName, &why);
        if (!stored) {
            *error = tr("The preset could not be read: %1").arg(why);
            return std::nullopt;
        }
        preset = *stored;
    }
    // Settings from the form and from a preset both pass this check, so a stored preset is not
    // taken on trust.
    if (const QString unfit = Preset::check(preset.settings); !unfit.isEmpty()) {
        *error = tr("In these settings, %1. Correct them, then add the folder again.").arg(unfit);
        return std::nullopt;
    }
    // The settings as they stand now, without any file's names or facts, as a preset keeps them.
    entry.settings = Preset::fromSettings(presetName, preset.settings).settings;
    // Taken from the preset as loaded or handed over by the form, because the entry keeps only the
    // settings and not the Preset itself.
    entry.extension = preset.extension();
    entry.presetName = presetName;
    return entry;
}

void WatchEntryDialog::accept()
{
    QString error;
    // On a problem the dialog stays open with the fields as they were, so the user can correct
    // them. Only QDialog::accept() below makes exec() return Accepted.
    if (!entry(&error)) {
        Dialogs::alert(tr("The folder cannot be watched"), error);
        return;
    }
    QDialog::accept();
}
