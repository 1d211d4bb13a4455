/*
 * Shows the app's message boxes, its text prompt and its file panels, each of which blocks its
 * caller until the user has answered. Message boxes get their texts from prepare, which keeps them
 * plain, and their width from widen, except for the scrolling list. File panels go through
 * runPanel, which opens them in a remembered folder and reports the choice back; chooseFolder does
 * this itself. Cancelling gives a null string, an empty list, false or button 0, depending on the
 * call. The folder memory and the attention count are plain variables without a lock, so these
 * functions belong on the GUI thread.
 */
#include "widgets/Dialogs.h"

#include "process/OutputHold.h"
#include "widgets/FileFilters.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>

namespace Dialogs
{

namespace
{
// Null when none of the app's windows is active; the dialog then opens without a parent.
QWidget *activeWindow()
{
    return QApplication::activeWindow();
}
} // namespace

namespace
{
// Title and informative text shown as plain text: the encoder's output is put in alerts as
// data, and a line holding something tag-like must not turn into markup.
void prepare(QMessageBox &box, const QString &title, const QString &informativeText,
             QMessageBox::Icon icon)
{
    // The title is set twice because macOS does not show a message box's window title; the bold
    // text carries it there.
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(title);
    // Must come before the search below: Qt makes this label only when a text is set, and for an
    // empty one there is none, hence the test for null. The label is found by Qt's internal object
    // name.
    box.setInformativeText(informativeText);
    // setTextFormat reaches only the title's label.
    if (auto *informative = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    box.setIcon(icon);
}

// Qt sizes a message box to its longest word, and wraps an option such as --psy-rd or a path
// at its hyphens and slashes. A floor on its width keeps them whole in the common case: about
// 60 characters of the box's font, never under 420 pixels. Added last, since setting the
// texts rebuilds the box's layout.
void widen(QMessageBox &box)
{
    // The grid is how Qt builds the box inside. Should the layout be another kind, the box keeps
    // Qt's own width.
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    // At 9 pixels a character this gives 540; at 6 it gives 360, and the floor of 420 holds. The
    // screen's limit comes after the floor and may go below it: 480 pixels of screen allow 360.
    int width = std::max(420, box.fontMetrics().averageCharWidth() * 60);
    // On a small screen the box still fits.
    if (const QScreen *screen = box.screen())
        width = std::min(width, screen->availableGeometry().width() * 3 / 4);
    // An empty item of no height in a new last row, across all columns, holds the grid open to
    // this width. The grid owns it.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// Texts and buttons must be in place by now, as widen's row has to be added after them.
void run(QMessageBox &box)
{
    widen(box);
    box.exec();
}
} // namespace

void alert(const QString &title, const QString &informativeText)
{
    // Declared before the box and so destroyed after it: the hold lasts until the box is gone. The
    // other dialogs here keep this order.
    OutputHold::Guard guard;
    QMessageBox box(activeWindow());
    prepare(box, title, informativeText, QMessageBox::Warning);
    box.setDefaultButton(
        box.addButton(QCoreApplication::translate("Dialogs", "OK"), QMessageBox::AcceptRole));
    run(box);
}

void inform(const QString &title, const QString &informativeText)
{
    OutputHold::Guard guard;
    QMessageBox box(activeWindow());
    prepare(box, title, informativeText, QMessageBox::Information);
    box.setDefaultButton(
        box.addButton(QCoreApplication::translate("Dialogs", "OK"), QMessageBox::AcceptRole));
    run(box);
}

void informList(const QString &title, const QString &informativeText)
{
    OutputHold::Guard guard;
    QMessageBox box(activeWindow());
    prepare(box, title, informativeText, QMessageBox::Information);
    box.setDefaultButton(
        box.addButton(QCoreApplication::translate("Dialogs", "OK"), QMessageBox::AcceptRole));
    // The text goes into a scrolling area in the label's own place: a list of hundreds of
    // lines would otherwise make the box taller than any screen, with OK off its bottom.
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
    // An empty text has no label, and then, as with a layout that is no grid, -1 leaves the box as
    // Qt built it.
    const int index = grid && label ? grid->indexOf(label) : -1;
    if (index >= 0) {
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        // Read before removeWidget, after which the index no longer stands for the label.
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        grid->removeWidget(label);
        auto *area = new QScrollArea(&box);
        area->setObjectName(QStringLiteral("informativeScroll"));
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // The area takes the label over as its child and deletes it with itself.
        area->setWidget(label);
        const QScreen *screen = box.screen();
        const QSize room = screen ? screen->availableGeometry().size() : QSize(800, 600);
        // Wide enough for a path, and at most half the screen's height: the title, the
        // button and the window's frame fit in the rest.
        const QFontMetrics metrics(label->font());
        area->setMinimumWidth(std::min(metrics.averageCharWidth() * 70, room.width() * 3 / 4));
        // On a screen with 1000 pixels of height, a text 300 high gets an area of at least 300,
        // and one 5000 high gets exactly 500 and scrolls.
        area->setMinimumHeight(std::min(label->sizeHint().height(), room.height() / 2));
        area->setMaximumHeight(room.height() / 2);
        grid->addWidget(area, row, column, rows, columns);
    }
    // Not through run: the area's minimum width does the work of widen's spacer.
    box.exec();
}

QString askText(const QString &title, const QString &label, const QString &initial)
{
    OutputHold::Guard guard;
    QInputDialog dialog(activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(initial);
    // Callers tell a cancelled prompt from an empty answer with isNull; isEmpty is true for both.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // Never null once accepted, even when nothing was typed.
    const QString text = dialog.textValue();
    return text.isNull() ? QStringLiteral("") : text;
}

bool question(const QString &title, const QString &informativeText, const QString &details)
{
    OutputHold::Guard guard;
    QMessageBox box(activeWindow());
    prepare(box, title, informativeText, QMessageBox::Question);
    if (!details.isEmpty())
        box.setDetailedText(details);
    QPushButton *no =
        box.addButton(QCoreApplication::translate("Dialogs", "No"), QMessageBox::RejectRole);
    QPushButton *yes =
        box.addButton(QCoreApplication::translate("Dialogs", "Yes"), QMessageBox::AcceptRole);
    // Enter, Escape and closing the box all come out as No, so only a deliberate Yes gives true.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    run(box);
    return box.clickedButton() == yes;
}

int choice(const QString &title, const QString &informativeText, const QStringList &buttons)
{
    OutputHold::Guard guard;
    QMessageBox box(activeWindow());
    prepare(box, title, informativeText, QMessageBox::Question);
    QList<QPushButton *> added;
    // The platform orders buttons by role, so they may stand in another order on screen. The
    // result counts in the caller's order, which is that of this list.
    for (const QString &text : buttons)
        added << box.addButton(text,
                               added.isEmpty() ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    if (!added.isEmpty()) {
        box.setDefaultButton(added.constFirst());
        box.setEscapeButton(added.constFirst());
    }
    run(box);
    // With "Go Back", "Export Queue…" and "Quit Without Saving", the last gives 2. A button not in
    // the list is -1 and counts as 0, so the first text must be the harmless answer.
    const int index = static_cast<int>(added.indexOf(box.clickedButton()));
    return index < 0 ? 0 : index;
}

namespace
{
// Not owned. Null means that no folders are remembered, so each use tests it first.
PanelFolders *panelFolders = nullptr;

QStringList presetFilters()
{
    return {QCoreApplication::translate("Dialogs", "Tessor presets (*.json)"),
            QCoreApplication::translate("Dialogs", "All Files (*)")};
}

// Runs the panel in its remembered folder, or else the proposed path's, offers the proposed
// name and remembers where the chosen file is.
QString runPanel(QFileDialog &dialog, Panel panel, const QString &proposed = {})
{
    dialog.setWindowTitle(panelTitle(panel));
    const QString folder = panelFolders ? panelFolders->folderFor(panel) : QString();
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    // For "/videos/a.mkv" with nothing remembered, the panel opens in /videos and offers a.mkv;
    // with /out remembered it opens there and offers the same name. A bare "queue.json" sets no
    // folder. The name is selected after the folder is set, as it is taken relative to it.
    if (!proposed.isEmpty()) {
        const QFileInfo info(proposed);
        if (folder.isEmpty() && info.isAbsolute())
            dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString path = dialog.selectedFiles().constFirst();
    if (panelFolders)
        panelFolders->chosen(panel, path);
    return path;
}
} // namespace

void setPanelFolders(PanelFolders *folders)
{
    // The object must outlive every later panel, or null must be set before it goes.
    panelFolders = folders;
}

QString panelTitle(Panel panel)
{
    // Without a default case the compiler can warn when a new panel has no title here.
    switch (panel) {
    case Panel::Source:
        return QCoreApplication::translate("Dialogs", "Choose the source video");
    case Panel::AudioSource:
        return QCoreApplication::translate("Dialogs", "Choose the audio source");
    case Panel::Destination:
        return QCoreApplication::translate("Dialogs", "Save the encoded video as");
    case Panel::Log:
        return QCoreApplication::translate("Dialogs", "Save the job's log as");
    case Panel::Sources:
        return QCoreApplication::translate("Dialogs", "Choose the videos to add to the queue");
    case Panel::DestinationFolder:
        return QCoreApplication::translate("Dialogs", "Choose the folder for the encoded videos");
    case Panel::Preset:
        return QCoreApplication::translate("Dialogs", "Choose a preset file");
    case Panel::PresetExport:
        return QCoreApplication::translate("Dialogs", "Export the preset as");
    case Panel::QueueExport:
        return QCoreApplication::translate("Dialogs", "Export the queue as");
    case Panel::SourceFolder:
        return QCoreApplication::translate("Dialogs",
                                           "Choose a folder of videos to add to the queue");
    case Panel::Subtitles:
        return QCoreApplication::translate("Dialogs", "Choose the subtitles to burn in");
    }
    return {};
}

QString openFile(Panel panel)
{
    OutputHold::Guard guard;
    QFileDialog dialog(activeWindow());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A panel not named here gets the video filters, so a new kind of file needs its own branch.
    if (panel == Panel::Preset)
        dialog.setNameFilters(presetFilters());
    else if (panel == Panel::Subtitles)
        dialog.setNameFilters(
            {QCoreApplication::translate("Dialogs", "Subtitles (*.srt *.ass *.ssa *.vtt)"),
             QCoreApplication::translate("Dialogs", "All Files (*)")});
    else
        dialog.setNameFilters(panel == Panel::AudioSource ? FileFilters::audioSources()
                                                          : FileFilters::videos());
    return runPanel(dialog, panel);
}

QStringList openFiles(Panel panel)
{
    OutputHold::Guard guard;
    QFileDialog dialog(activeWindow());
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(FileFilters::videos());
    // runPanel returns just the first file, which serves here to tell a choice from a cancel. The
    // whole selection is then read from the dialog, and the folder remembered is the first file's.
    if (runPanel(dialog, panel).isNull())
        return {};
    return dialog.selectedFiles();
}

QString chooseFolder(Panel panel, const QString &proposed)
{
    OutputHold::Guard guard;
    QFileDialog dialog(activeWindow());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setWindowTitle(panelTitle(panel));
    // Not through runPanel, which would split the proposal into a folder and a file name. Here it
    // is itself the folder to open, used when none is remembered.
    const QString folder = panelFolders ? panelFolders->folderFor(panel) : QString();
    dialog.setDirectory(!folder.isEmpty() ? folder : proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString path = dialog.selectedFiles().constFirst();
    // Remembered as itself: the folder chosen, not the one holding it.
    if (panelFolders)
        panelFolders->chosen(panel, path + QLatin1Char('/'));
    return path;
}

QString saveFile(Panel panel, const QString &proposed)
{
    OutputHold::Guard guard;
    QFileDialog dialog(activeWindow());
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The encode job asks about overwriting itself, once the job is about to start.
    if (panel == Panel::Destination)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (panel == Panel::Preset || panel == Panel::PresetExport) {
        dialog.setNameFilters(presetFilters());
        // A name typed without an extension gets this one: "fast" is returned as "fast.json".
        dialog.setDefaultSuffix(QStringLiteral("json"));
    }
    if (panel == Panel::QueueExport) {
        dialog.setNameFilters({QCoreApplication::translate("Dialogs", "Tessor queues (*.json)"),
                               QCoreApplication::translate("Dialogs", "All Files (*)")});
        dialog.setDefaultSuffix(QStringLiteral("json"));
    }
    return runPanel(dialog, panel, proposed);
}

namespace
{
int attentionRequests = 0;
}

int attentionRequestCount()
{
    return attentionRequests;
}

void requestAttention()
{
    // Counted before a window is looked for, so a request counts even when none is visible.
    ++attentionRequests;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w->isVisible()) {
            // One window is enough, the first visible one in Qt's list. Qt does nothing if it is
            // already active, and otherwise marks it until it becomes so.
            QApplication::alert(w);
            return;
        }
    }
}

} // namespace Dialogs
