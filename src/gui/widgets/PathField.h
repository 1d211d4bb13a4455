#pragma once

#include <QLineEdit>

// A field that holds a file's path: it asks for room for a path of some length where the
// window has it (a path is read from its end, and the default field shows barely a name), but
// gives way to less on a small screen, as any field does.
class PathField : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    QSize sizeHint() const override;
};
