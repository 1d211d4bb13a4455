#pragma once

#include <QLineEdit>

// A field whose placeholder says something worth reading whole (what an automatic choice is
// doing): it asks for room for its placeholder where the window has it, but gives way to less
// on a small screen, as any field does.
class PlaceholderField : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    QSize sizeHint() const override;
};
