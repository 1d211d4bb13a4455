/*
 * append edits through a cursor of its own, while scrollToEnd replaces the view's cursor and so
 * drops a selection the user had made.
 */
#include "widgets/TextView.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace TextView
{

void append(QPlainTextEdit *view, const QString &text)
{
    QTextCursor cursor(view->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

void scrollToEnd(QPlainTextEdit *view)
{
    QTextCursor cursor(view->document());
    cursor.movePosition(QTextCursor::End);
    view->setTextCursor(cursor);
    view->ensureCursorVisible();
}

} // namespace TextView
