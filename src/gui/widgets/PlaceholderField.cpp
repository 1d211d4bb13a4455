#include "widgets/PlaceholderField.h"

#include <algorithm>

QSize PlaceholderField::sizeHint() const
{
    const QSize hint = QLineEdit::sizeHint();
    // QLineEdit's hint is room for seventeen x's and its frame and margins: the same frame
    // and margins around the placeholder, and a few pixels that the text's drawing keeps
    // clear at its ends.
    const int around = hint.width() - fontMetrics().horizontalAdvance(QLatin1Char('x')) * 17;
    const int width = fontMetrics().horizontalAdvance(placeholderText()) + around + 4;
    return {std::max(hint.width(), width), hint.height()};
}
