/*
 * Turns editing of the source field into calls on the controller: each change of text reports
 * itself, and leaving the field or pressing Return commits the path.
 */
#include "form/TypedSourceField.h"

#include "form/TessorController.h"

#include <QKeyEvent>
#include <QLineEdit>

TypedSourceField::TypedSourceField(TessorController *controller)
    : QObject(controller), m_controller(controller)
{
    QLineEdit *field = controller->sourceFileBox;
    field->installEventFilter(this);
    connect(field, &QLineEdit::textChanged, controller, &TessorController::sourceFieldChanged);
    connect(field, &QLineEdit::editingFinished, controller, &TessorController::commitTypedSource);
    // Called once by hand, as no signal comes for text already in the field.
    controller->sourceFieldChanged();
}

bool TypedSourceField::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The number pad's Enter carries the keypad flag, which must not count as a held modifier.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            modifiers == Qt::NoModifier) {
            // Taken here, before the field hands the key on to the window's default button.
            m_controller->commitTypedSource();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
