/*
 * Shows the watched folders in a table and writes each change to the shared list at once, with no
 * step to confirm or undo it. A change goes through WatchList, then reload reads the list back and
 * fill rebuilds the rows, so the table shows what is stored even after a change was refused. Row
 * numbers index m_entries, which holds the entries in the order of the rows. While fill works,
 * m_filling keeps its own check marks from being taken for the user's.
 */
#include "queue/WatchFoldersDialog.h"

#include "queue/WatchEntryDialog.h"
#include "watch/FolderWatch.h"
#include "watch/WatchList.h"
#include "watch/WatchMemory.h"
#include "widgets/Dialogs.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
// The order is that of the header labels, and the table is made with 5 columns: a new column needs
// this, the labels, the count and fill changed together.
enum Column { FolderColumn, SubfoldersColumn, SettingsColumn, DestinationColumn, StartColumn };
} // namespace

WatchFoldersDialog::WatchFoldersDialog(QString directory, const PresetStore *presets,
                                       std::function<Preset()> formPreset, bool watching,
                                       QWidget *parent)
    : QDialog(parent), m_directory(std::move(directory)), m_presets(presets),
      m_formPreset(std::move(formPreset)), m_table(new QTableWidget(0, 5)),
      m_add(new QPushButton(tr("&Add Folder…"))), m_remove(new QPushButton(tr("&Remove")))
{
    setObjectName(QStringLiteral("watchFoldersDialog"));
    setWindowTitle(tr("Watch Folders"));
    m_table->setObjectName(QStringLiteral("watchFoldersTable"));
    m_table->setAccessibleName(tr("Watched folders"));
    m_table->setHorizontalHeaderLabels({tr("Folder"), tr("Subfolders"), tr("Settings"),
                                        tr("Encoded files go to"), tr("Start by itself")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(FolderColumn, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(DestinationColumn, QHeaderView::Stretch);
    // A long path is shortened in its middle on one line; its tooltip has it whole.
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideMiddle);
    m_add->setObjectName(QStringLiteral("watchAddButton"));
    m_add->setToolTip(tr("Watch another folder"));
    m_remove->setObjectName(QStringLiteral("watchRemoveButton"));
    m_remove->setToolTip(tr("Stop watching the selected folder; no file is touched"));

    auto *caption = new QLabel(tr("&Folders whose new videos become waiting jobs once they are "
                                  "complete:"));
    // The & in the caption is a shortcut that moves the focus to the table; a label needs a buddy
    // for that.
    caption->setBuddy(m_table);
    caption->setWordWrap(true);
    auto *status = new QLabel(
        watching ? tr("This window watches these folders while it is open; with it closed, "
                      "'tessor watch' (the tessor-watch service) does.")
                 : tr("Another Tessor holds the job queue and watches these folders; changes "
                      "made here reach it."));
    status->setObjectName(QStringLiteral("watchStatusLabel"));
    status->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The action role neither accepts nor rejects, so the dialog stays open after a click. Close
    // has the reject role and ends it through the connection below.
    buttons->addButton(m_add, QDialogButtonBox::ActionRole);
    buttons->addButton(m_remove, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_add, &QPushButton::clicked, this, &WatchFoldersDialog::addFolder);
    connect(m_remove, &QPushButton::clicked, this, [this] { removeRow(m_table->currentRow()); });
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &WatchFoldersDialog::updateButtons);
    // Ticks by the user and items set by fill arrive through the same signal. setStartQueue ends
    // in a refill that replaces this item, so nothing may use the pointer after the call.
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!m_filling && item->column() == StartColumn)
            setStartQueue(item->row(), item->checkState() == Qt::Checked);
    });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(m_table, 1);
    layout->addWidget(status);
    layout->addWidget(buttons);
    // Room for the folders' paths, but no more than the screen has (at twice the scale a
    // 1600x1000 one has 800x500), with room for the window manager's frame.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // With 800x500 available, taking off 16x36 leaves 784x464, and 960x420 becomes 784x420.
    QSize size(960, 420);
    if (screen)
        size = size.boundedTo(screen->availableSize() - QSize(16, 36));
    // The minimum size hint has the last word, even over the screen's limit, so that the contents
    // are not squeezed.
    resize(size.expandedTo(minimumSizeHint()));
    reload();
}

void WatchFoldersDialog::reload()
{
    QString error;
    const std::optional<QList<WatchEntry>> entries = WatchList(m_directory).load(&error);
    // Only an unreadable list gives nothing here; a list without folders is a value and raises no
    // alert. After a failure the table is emptied, so old rows cannot be changed.
    if (!entries)
        Dialogs::alert(
            tr("The watched folders could not be read"),
            tr("%1. Remove the file or correct it; until then no folder is watched.").arg(error));
    m_entries = entries.value_or(QList<WatchEntry>());
    fill();
}

void WatchFoldersDialog::fill()
{
    // Set before the first setItem, which already emits itemChanged. Without it each filled row
    // would write the list and start another refill.
    m_filling = true;
    const int selected = m_table->currentRow();
    m_table->setRowCount(static_cast<int>(m_entries.size()));
    for (int row = 0; row < m_entries.size(); ++row) {
        const WatchEntry &entry = m_entries.at(row);
        // The table owns the items it is given and deletes the ones they replace, so a refill
        // needs no clearing first.
        const auto text = [&](int column, const QString &value) {
            auto *item = new QTableWidgetItem(value);
            item->setToolTip(value);
            m_table->setItem(row, column, item);
        };
        text(FolderColumn, QDir::toNativeSeparators(entry.folder));
        text(SubfoldersColumn, entry.subfolders ? tr("Yes") : tr("No"));
        text(SettingsColumn, entry.settingsLabel());
        text(DestinationColumn, QDir::toNativeSeparators(entry.destination));
        auto *start = new QTableWidgetItem;
        start->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        start->setCheckState(entry.startQueue ? Qt::Checked : Qt::Unchecked);
        start->setToolTip(tr("Start the queue by itself when a file of this folder is queued"));
        m_table->setItem(row, StartColumn, start);
    }
    // The row number is kept, not the folder: with row 1 of three removed, row 1 is selected again
    // and now holds the former row 2. With the last one, row 2, removed, the number is out of
    // range and is not selected again.
    if (selected >= 0 && selected < m_table->rowCount())
        m_table->selectRow(selected);
    m_filling = false;
    // Called outright, since a refill that leaves the selection as it was sends no signal.
    updateButtons();
}

void WatchFoldersDialog::updateButtons()
{
    // A table can have a current row with nothing selected, so both are asked.
    m_remove->setEnabled(m_table->currentRow() >= 0 && !m_table->selectedItems().isEmpty());
}

bool WatchFoldersDialog::addEntry(const WatchEntry &entry)
{
    // The videos there now are left alone: noted before the list names the folder.
    WatchMemory memory(m_directory);
    const QString noted = FolderWatch::rememberPresentFiles(entry, memory);
    QString error;
    const int place = WatchList(m_directory).add(entry, &error);
    // The place counts from 1, and 0 means the list refused the entry. The reload then still
    // brings the table in step with the list.
    if (place == 0) {
        Dialogs::alert(tr("The folder was not added"), error);
        reload();
        return false;
    }
    // A failed note does not take the new entry back: the user is told what may follow, and the
    // result is still true.
    if (!noted.isEmpty())
        Dialogs::alert(tr("The videos already in the folder could not be noted"),
                       tr("%1. They may be queued as if they were new. Free some space in the "
                          "data folder.")
                           .arg(noted));
    reload();
    // Only after the reload does the new row exist; place 3 is row 2.
    m_table->selectRow(place - 1);
    return true;
}

bool WatchFoldersDialog::removeRow(int row)
{
    if (row < 0 || row >= m_entries.size())
        return false;
    // A copy, since reload replaces m_entries. The folder, not the row, finds the entry below: the
    // list that change hands over need not match the rows shown.
    const QString folder = m_entries.at(row).folder;
    QString error;
    const bool changed =
        WatchList(m_directory)
            .change(
                [&folder](QList<WatchEntry> &entries) {
                    // Each entry with this folder goes; when none has it, the list stays as it is.
                    entries.removeIf([&folder](const WatchEntry &e) { return e.folder == folder; });
                },
                &error);
    if (!changed)
        Dialogs::alert(tr("The folder is still watched"), error);
    reload();
    return changed;
}

bool WatchFoldersDialog::setStartQueue(int row, bool start)
{
    if (row < 0 || row >= m_entries.size())
        return false;
    const QString folder = m_entries.at(row).folder;
    QString error;
    const bool changed = WatchList(m_directory)
                             .change(
                                 [&](QList<WatchEntry> &entries) {
                                     for (WatchEntry &e : entries) {
                                         if (e.folder == folder)
                                             e.startQueue = start;
                                     }
                                 },
                                 &error);
    if (!changed)
        Dialogs::alert(tr("The change was not saved"), error);
    // Needed after a failure too: the box already shows the user's click, and the refill puts back
    // the stored state.
    reload();
    return changed;
}

void WatchFoldersDialog::addFolder()
{
    WatchEntryDialog dialog(m_presets, m_formPreset, this);
    // Cancelling leaves both the list and the table untouched, so no reload is needed.
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString error;
    if (const std::optional<WatchEntry> entry = dialog.entry(&error))
        addEntry(*entry);
}
