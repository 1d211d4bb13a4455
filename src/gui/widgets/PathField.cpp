#include "widgets/PathField.h"

#include <QFontMetrics>
#include <algorithm>

QSize PathField::sizeHint() const
{
    const QSize hint = QLineEdit::sizeHint();
    // About thirty characters: a folder and a name.
    return {std::max(hint.width(), fontMetrics().averageCharWidth() * 30), hint.height()};
}

QSize PathField::minimumSizeHint() const
{
    const QSize least = QLineEdit::minimumSizeHint();
    // About ten: the end of a name and its extension, on the smallest screen.
    return {std::max(least.width(), fontMetrics().averageCharWidth() * 10), least.height()};
}
