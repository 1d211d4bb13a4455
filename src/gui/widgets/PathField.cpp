#include "widgets/PathField.h"

#include <QFontMetrics>
#include <algorithm>

QSize PathField::sizeHint() const
{
    const QSize hint = QLineEdit::sizeHint();
    // About thirty characters: a folder and a name.
    return {std::max(hint.width(), fontMetrics().averageCharWidth() * 30), hint.height()};
}
