#pragma once

class QPlainTextEdit;
class QString;

namespace TextView
{

// Inserts the text at the very end, unchanged: no line break is added (appendPlainText would).
void append(QPlainTextEdit *view, const QString &text);

// Brings the end of the text into sight.
void scrollToEnd(QPlainTextEdit *view);

} // namespace TextView
