#pragma once

#include <QObject>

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TessorController *m_controller;
    QWidget *m_window;
};
