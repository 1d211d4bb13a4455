#include "widgets/Dialogs.h"

#include "widgets/ModalState.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace Dialogs
{

namespace
{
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
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(title);
    box.setInformativeText(informativeText);
    // setTextFormat reaches only the title's label.
    if (auto *informative = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    box.setIcon(icon);
}
} // namespace

void alert(const QString &title, const QString &informativeText)
{
    ModalState::Guard guard;
    QMessageBox box(activeWindow());
    prepare(box, title, informativeText, QMessageBox::Warning);
    box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    box.exec();
}

bool question(const QString &title, const QString &informativeText)
{
    ModalState::Guard guard;
    QMessageBox box(activeWindow());
    prepare(box, title, informativeText, QMessageBox::Question);
    QPushButton *no = box.addButton(QStringLiteral("No"), QMessageBox::RejectRole);
    QPushButton *yes = box.addButton(QStringLiteral("Yes"), QMessageBox::AcceptRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

int choice(const QString &title, const QString &informativeText, const QStringList &buttons)
{
    ModalState::Guard guard;
    QMessageBox box(activeWindow());
    prepare(box, title, informativeText, QMessageBox::Question);
    QList<QPushButton *> added;
    for (const QString &text : buttons)
        added << box.addButton(text,
                               added.isEmpty() ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    if (!added.isEmpty()) {
        box.setDefaultButton(added.constFirst());
        box.setEscapeButton(added.constFirst());
    }
    box.exec();
    const int index = static_cast<int>(added.indexOf(box.clickedButton()));
    return index < 0 ? 0 : index;
}

namespace
{
PanelFolders *panelFolders = nullptr;

// Runs the panel in its remembered folder and remembers where the chosen file is.
QString runPanel(QFileDialog &dialog, Panel panel)
{
    if (panelFolders) {
        const QString folder = panelFolders->folderFor(panel);
        if (!folder.isEmpty())
            dialog.setDirectory(folder);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    if (panelFolders)
        panelFolders->chosen(panel, path);
    return path;
}
} // namespace

void setPanelFolders(PanelFolders *folders)
{
    panelFolders = folders;
}

QString openFile(Panel panel)
{
    ModalState::Guard guard;
    QFileDialog dialog(activeWindow());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return runPanel(dialog, panel);
}

QString saveFile(Panel panel)
{
    ModalState::Guard guard;
    QFileDialog dialog(activeWindow());
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The encode job asks about overwriting itself, once the job is about to start.
    if (panel == Panel::Destination)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return runPanel(dialog, panel);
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
    ++attentionRequests;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w->isVisible()) {
            QApplication::alert(w);
            return;
        }
    }
}

} // namespace Dialogs
