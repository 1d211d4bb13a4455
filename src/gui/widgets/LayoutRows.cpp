/*
 * Tries a box layout's own items before going deeper; a widget held directly by another kind of
 * layout gives null.
 */
#include "widgets/LayoutRows.h"

#include <QBoxLayout>

QBoxLayout *rowHolding(QLayout *layout, QWidget *widget)
{
    if (!layout)
        return nullptr;
    if (auto *box = qobject_cast<QBoxLayout *>(layout); box && box->indexOf(widget) >= 0)
        return box;
    for (int i = 0; i < layout->count(); ++i) {
        if (QBoxLayout *found = rowHolding(layout->itemAt(i)->layout(), widget))
            return found;
    }
    return nullptr;
}
