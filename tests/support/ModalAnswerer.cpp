/*
 * Runs from a 5 ms timer that keeps firing inside a modal dialog's own event loop, so a dialog is
 * answered while the code that opened it is still blocked. Each tick looks at the active modal
 * widget, shows it to the inspector once, then takes the front of the queue and acts by dialog
 * type. Answers are used in order whatever kind of dialog turns up, so they must be queued in the
 * order the dialogs open.
 */
#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

ModalAnswerer::ModalAnswerer(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    m_timer.start();
}

void ModalAnswerer::clickButton(const QString &buttonText)
{
    m_queue.append(Answer{Answer::Button, buttonText, {}});
}

void ModalAnswerer::clickAccept()
{
    m_queue.append(Answer{Answer::Accept, {}, {}});
}

void ModalAnswerer::chooseFile(const QString &path)
{
    m_queue.append(Answer{Answer::File, path, {}});
}

void ModalAnswerer::chooseFiles(const QStringList &paths)
{
    m_queue.append(Answer{Answer::Files, {}, paths});
}

void ModalAnswerer::typeText(const QString &text)
{
    m_queue.append(Answer{Answer::Text, text, {}});
}

void ModalAnswerer::cancel()
{
    m_queue.append(Answer{Answer::Cancel, {}, {}});
}

void ModalAnswerer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    // A dialog can stay active for several ticks after its answer. The QPointer goes null when the
    // dialog dies, so a new one at the same address is not taken for handled.
    if (!modal || !modal->isVisible() || m_handled.contains(QPointer<QWidget>(modal)))
        return;
    if (m_inspector && !m_inspected.contains(QPointer<QWidget>(modal))) {
        // Marked before the call, so an inspector that runs an event loop is not called again for
        // the same dialog.
        m_inspected.append(modal);
        m_inspector(modal);
    }
    // The dialog is not marked as handled here, so an answer queued later still reaches it.
    if (m_queue.isEmpty())
        return;
    // Marked and dequeued before acting, because a click or accept can open another dialog and
    // bring poll() back in before this call returns.
    m_handled.append(modal);
    const Answer answer = m_queue.takeFirst();
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        m_seen.append({QStringLiteral("message"), box->text(), box->informativeText(), {}, {}, {}});
        if (answer.kind == Answer::Button) {
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == answer.value) {
                    button->click();
                    return;
                }
            }
            // A text that matches no button, compared exactly with any '&' included, ends in the
            // reject() below, so the box does not stay open.
            qWarning("ModalAnswerer: no button %s", qPrintable(answer.value));
        }
        if (answer.kind == Answer::Accept) {
            for (QAbstractButton *button : box->buttons()) {
                if (box->buttonRole(button) == QMessageBox::AcceptRole ||
                    box->buttonRole(button) == QMessageBox::YesRole) {
                    button->click();
                    return;
                }
            }
        }
        box->reject();
        return;
    }
    if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
        // Moves the selected filter to the front: with A and B offered and B selected, the record
        // reads B, A.
        QStringList filters = dialog->nameFilters();
        filters.removeAll(dialog->selectedNameFilter());
        filters.prepend(dialog->selectedNameFilter());
        const QStringList offered = dialog->selectedFiles();
        // With no file selected Qt can return the folder itself, which does not count as a
        // proposal.
        const QString proposed =
            offered.isEmpty() || QFileInfo(offered.first()).isDir() ? QString() : offered.first();
        m_seen.append({QStringLiteral("file"),
                       dialog->windowTitle(),
                       {},
                       dialog->directory().absolutePath(),
                       filters,
                       proposed});
        if (answer.kind == Answer::File) {
            dialog->selectFile(answer.value);
            static_cast<QDialog *>(dialog)->accept(); // public through the base
            if (dialog->isVisible()) {
                // The dialog's own look at its folder, still running on a busy machine, can
                // put its name field back after the choice: the same answer again next time.
                m_handled.removeAll(QPointer<QWidget>(modal));
                // The record and the answer go back too, or the retry would list the dialog twice
                // and use up the next answer.
                m_seen.removeLast();
                m_queue.prepend(answer);
            }
        } else if (answer.kind == Answer::Files && !answer.values.isEmpty()) {
            // Typed as a user types several names: each in quotes, in the folder shown.
            dialog->setDirectory(QFileInfo(answer.values.first()).absolutePath());
            // Names lose their folder here, so "/d/a.mp4" and "/d/b.mp4" are typed as "a.mp4"
            // "b.mp4"; they are looked up in the first path's folder.
            QStringList quoted;
            for (const QString &path : answer.values)
                quoted << u'"' + QFileInfo(path).fileName() + u'"';
            if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                edit->setText(quoted.join(u' '));
            static_cast<QDialog *>(dialog)->accept();
        } else {
            dialog->reject();
        }
        return;
    }
    if (auto *input = qobject_cast<QInputDialog *>(modal)) {
        m_seen.append({QStringLiteral("input"),
                       input->windowTitle(),
                       input->labelText(),
                       {},
                       {},
                       input->textValue()});
        if (answer.kind == Answer::Text) {
            input->setTextValue(answer.value);
            input->accept();
        } else {
            input->reject();
        }
        return;
    }
    // Any other dialog (the Watch Folders list, the track list) can be cancelled.
    if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && answer.kind == Answer::Cancel) {
        dialog->reject();
        return;
    }
    // The answer is already spent and the widget marked, so the dialog stays open until something
    // else closes it.
    qWarning("ModalAnswerer: unknown modal %s", modal->metaObject()->className());
}
