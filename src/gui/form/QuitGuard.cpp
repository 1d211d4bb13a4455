#include "form/QuitGuard.h"

#include "form/TessorController.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

QuitGuard::QuitGuard(TessorController *controller, QWidget *window, QWidget *panel)
    : QObject(controller), m_controller(controller), m_window(window)
{
    window->installEventFilter(this);
    for (QWidget *top : {window, panel}) {
        auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), top);
        connect(shortcut, &QShortcut::activated, this, &QuitGuard::quit);
    }
}

void QuitGuard::quit()
{
    if (!m_controller->confirmQuit())
        return;
    if (m_alsoAsk && !m_alsoAsk())
        return;
    m_controller->quitOnSignal();
}

void QuitGuard::setAlsoAsk(std::function<bool()> ask)
{
    m_alsoAsk = std::move(ask);
}

bool QuitGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::Close)
        return QObject::eventFilter(watched, event);
    if (!m_controller->jobInProgress())
        return false;
    // The form closes while a job runs behind the panel, paused or not: a "Yes" ends the app
    // with the job, since nothing would be left to control it from; a "No" keeps both.
    // The queue's question, if any, was asked by its own filter on this close before this one.
    event->ignore();
    if (m_controller->confirmQuit())
        m_controller->quitOnSignal();
    return true;
}
