#pragma once

#include <QObject>

class QueueRunner;
class QWidget;

// Stands at every way out of the app: while the queue holds jobs its file does not (a disk
// that filled up, a folder made read-only), ending would lose them without a word. It tries
// one more save, and when that fails too it says how many jobs would be lost and offers to
// write the queue elsewhere (Export), to go back, or to quit all the same: at the main
// window's close, at Ctrl+Q and at the queue's "Quit Tessor" (both through QuitGuard). The
// session's signals cannot wait for an answer: saveWithoutAsking.
class UnsavedQueueGuard : public QObject
{
    Q_OBJECT
public:
    // Watches `window`'s close; owned by it.
    UnsavedQueueGuard(QWidget *window, QueueRunner *runner);

    // Whether the app may end now: nothing unsaved, or the user chose to export or to quit
    // without saving. False when they went back.
    bool mayQuit();
    // The app ends now and nobody can be asked (the session's signal): one more save, and when
    // that fails too, what is lost and why on standard error. True when the file holds the
    // queue.
    bool saveWithoutAsking();

    // The question's texts, for tests that read what was said.
    static QString questionTitle();
    static QString exportButton();
    static QString goBackButton();
    static QString quitButton();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Writes the whole queue where the user chooses; false when nothing was written.
    bool exportQueue();
    // What is not in the file, and where and why it could not be written.
    QString unsavedText() const;

    QueueRunner *m_runner;
};
