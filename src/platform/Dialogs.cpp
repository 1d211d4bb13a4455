/*
 * Shows message boxes and file panels and blocks until the user has answered. The four functions
 * that do so take a ModalState::Guard before they build the dialog, so the modal counts as open
 * until the dialog is gone, on early returns too. requestAttention stands apart: it opens nothing
 * and returns at once.
 */
#include "platform/Dialogs.h"

#include "platform/ModalState.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace Dialogs
{

namespace
{
// Null when none of the app's windows is active; the dialog then has no parent.
QWidget *activeWindow()
{
    return QApplication::activeWindow();
}
} // namespace

void alert(const QString &title, const QString &informativeText)
{
    ModalState::Guard guard;
    QMessageBox box(activeWindow());
    box.setWindowTitle(title);
    box.setText(title);
    box.setInformativeText(informativeText);
    box.setIcon(QMessageBox::Warning);
    // A "<" in a file name must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.exec();
}

bool question(const QString &title, const QString &informativeText)
{
    ModalState::Guard guard;
    QMessageBox box(activeWindow());
    box.setWindowTitle(title);
    box.setText(title);
    box.setInformativeText(informativeText);
    box.setIcon(QMessageBox::Question);
    box.setTextFormat(Qt::PlainText);
    QPushButton *no = box.addButton(QStringLiteral("No"), QMessageBox::RejectRole);
    QPushButton *yes = box.addButton(QStringLiteral("Yes"), QMessageBox::AcceptRole);
    // Return and Escape both mean No, so agreeing takes a deliberate choice of Yes.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

QString openFile()
{
    ModalState::Guard guard;
    QFileDialog dialog(activeWindow());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A cancelled panel gives a null string, which callers must check for.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString saveFile()
{
    ModalState::Guard guard;
    QFileDialog dialog(activeWindow());
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The encode job asks about overwriting itself, once the job is about to start.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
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
    // Counted even when no visible window is found below.
    ++attentionRequests;
    const auto windows = QApplication::topLevelWidgets();
    // The first visible window is enough; hidden ones are passed over.
    for (QWidget *w : windows) {
        if (w->isVisible()) {
            QApplication::alert(w);
            return;
        }
    }
}

} // namespace Dialogs
