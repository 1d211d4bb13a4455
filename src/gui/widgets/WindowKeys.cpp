/*
 * Answers Return, Enter and Escape through an event filter on the window. A key is consumed only
 * when a button was clicked or the escape action ran; with a hidden or disabled button, or an
 * Escape that is refused, it goes on to the usual handling.
 */
#include "widgets/WindowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

WindowKeys::WindowKeys(QWidget *window) : QObject(window), m_window(window)
{
    // Keys a control ignores are handed on to its parents, the window last: the window sees
    // only what no control took.
    window->installEventFilter(this);
}

void WindowKeys::setDefaultButton(QPushButton *button)
{
    m_default = button;
    button->setDefault(true);
}

void WindowKeys::setEscape(std::function<bool()> allowed, std::function<void()> action)
{
    m_escapeAllowed = std::move(allowed);
    m_escape = std::move(action);
}

bool WindowKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Enter on the number pad carries this flag and would fail the test for no modifiers.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        modifiers == Qt::NoModifier) {
        auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
        // The focus widget is the application's, so a button focused in another window must not be
        // pressed from here.
        QPushButton *button = focused && focused->window() == m_window ? focused : m_default;
        if (button && button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    } else if (key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier && m_escape) {
        // An empty `allowed` counts as yes.
        if (!m_escapeAllowed || m_escapeAllowed()) {
            m_escape();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
