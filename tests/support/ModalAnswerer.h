#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

// Answers the real modal dialogs the app opens (alerts, questions, file panels), one queued
// answer per dialog, and records what each dialog said. Create it before the action that
// opens the dialogs; it polls the application's active modal widget.
class ModalAnswerer : public QObject
{
    Q_OBJECT
public:
    struct Seen {
        QString kind;            // "message", "file" or "input"
        QString title;           // message box text (our alerts put the title there)
        QString informativeText; // message box informative text
        QString directory;       // the folder a file dialog opened in
        QStringList nameFilters; // a file dialog's filters, the one it starts with first
        QString proposed;        // the file a file dialog offered, empty when none
    };

    explicit ModalAnswerer(QObject *parent = nullptr);

    // Queue: press the button with this text in the next message box.
    void clickButton(const QString &buttonText);
    // Queue: press the next message box's button that accepts (a question's "Yes", whatever
    // language it is shown in).
    void clickAccept();
    // Queue: choose this path in the next file dialog.
    void chooseFile(const QString &path);
    // Queue: choose these files together in the next file dialog (one folder's files).
    void chooseFiles(const QStringList &paths);
    // Queue: type this text in the next input dialog and press OK.
    void typeText(const QString &text);
    // Queue: cancel the next dialog, of any kind.
    void cancel();

    // Called with every modal dialog as it opens, before it is answered (an unanswered one
    // too), for a test that reads all of a dialog.
    void setInspector(std::function<void(QWidget *)> inspector)
    {
        m_inspector = std::move(inspector);
    }

    const QList<Seen> &seen() const { return m_seen; }
    int pending() const { return static_cast<int>(m_queue.size()); }

private:
    struct Answer {
        enum Kind { Button, Accept, File, Files, Text, Cancel } kind;
        QString value;
        QStringList values;
    };
    void poll();

    QTimer m_timer;
    QList<Answer> m_queue;
    QList<Seen> m_seen;
    QList<QPointer<QWidget>> m_handled;
    QList<QPointer<QWidget>> m_inspected;
    std::function<void(QWidget *)> m_inspector;
};
