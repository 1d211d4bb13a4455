#include "widgets/PlaceholderField.h"

#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

QSize PlaceholderField::sizeHint() const
{
    const QSize hint = QLineEdit::sizeHint();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins margins = textMargins();
    const QSize text(fontMetrics().horizontalAdvance(placeholderText()) + margins.left() +
                         margins.right() + 4,
                     fontMetrics().height());
    const int width = style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this).width();
    return {std::max(hint.width(), width), hint.height()};
}
