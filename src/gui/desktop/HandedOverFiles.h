#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

class QWidget;
class TessorController;

// What a later start of Tessor handed to the running window: the window comes forward, and
// a file is taken as the source exactly as if chosen in the open panel, or, while a job
// runs, offered to the queue. Requests wait while an alert or question is open, and are
// taken one at a time in the order they came.
class HandedOverFiles : public QObject
{
    Q_OBJECT
public:
    HandedOverFiles(QWidget *window, QWidget *queueWindow, TessorController *controller);

    // `urls` empty: only show the window.
    void take(const QList<QUrl> &urls);

signals:
    // One request has been dealt with: taken, refused or declined, its dialogs answered.
    void handled();

private:
    void takeNext();
    void bringForward();
    void offerToQueue(const QStringList &paths);

    QWidget *m_window;
    QWidget *m_queueWindow;
    TessorController *m_controller;
    QList<QList<QUrl>> m_pending;
    bool m_scheduled = false;
};
