#pragma once

#include <QObject>

#include <functional>

class QWidget;
class TessorController;

// The ways out of the app a user takes: the main window's close box and Ctrl+Q, on the form
// and on the progress panel. While a job runs or is paused, both ask first; a quit then stops
// the job and everything it started, stopped helpers included, and the app ends. Without a
// job, the close box closes the form as before and Ctrl+Q quits.
class QuitGuard : public QObject
{
    Q_OBJECT
public:
    QuitGuard(TessorController *controller, QWidget *window, QWidget *panel);

    // What Ctrl+Q does.
    void quit();

    // Asked once the user has agreed to end the job, before the app ends: false keeps the app
    // (the queue's own question at quitting, whose Go Back must hold for Ctrl+Q as for the
    // close box).
    void setAlsoAsk(std::function<bool()> ask);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TessorController *m_controller;
    QWidget *m_window;
    std::function<bool()> m_alsoAsk;
};
