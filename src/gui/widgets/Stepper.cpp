/*
 * Steps a number held as a double, by mouse or by key. Arrow clicks, the stepper's own key presses
 * and those filtered from an attached field all end in stepBy(), which emits aboutToStep(),
 * changes the value within its limits and emits activated(). The stepper never writes to the
 * field: listeners carry values both ways.
 */
#include "widgets/Stepper.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

Stepper::Stepper(QWidget *parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    auto *layout = new QVBoxLayout(this);
    // The buttons cover the rest of the widget, so this margin is where the focus frame of
    // paintEvent() can show.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    for (QToolButton *button : {m_up, m_down}) {
        // Holding an arrow down repeats clicked(), and each repeat is a full step with both
        // signals.
        button->setAutoRepeat(true);
        button->setFixedSize(18, 12);
        // The stepper as a whole takes the focus; the arrows are for the mouse.
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    connect(m_up, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { stepBy(-1); });
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int Stepper::intValue() const
{
    // Converting a double outside the int range is undefined, so the ends are handled first; in
    // between, the fraction is dropped (2.7 gives 2).
    if (m_value >= 2147483647.0)
        return 2147483647;
    if (m_value <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(m_value);
}

void Stepper::stepBy(int direction)
{
    emit aboutToStep();
    // Read only after aboutToStep(), whose listener may have called setIntValue(). From 98 with
    // increment 5 and maximum 100, a step up gives 100. std::clamp needs its low bound not above
    // the high one, hence the std::min: a minimum above the maximum yields the maximum.
    m_value = std::clamp(m_value + direction * m_increment, std::min(m_min, m_max), m_max);
    emit activated();
}

void Stepper::attachField(QLineEdit *field)
{
    field->installEventFilter(this);
}

void Stepper::setSubject(const QString &subject)
{
    setAccessibleName(QCoreApplication::translate("Stepper", "Step %1").arg(subject));
    m_up->setAccessibleName(QCoreApplication::translate("Stepper", "Step %1 up").arg(subject));
    m_down->setAccessibleName(QCoreApplication::translate("Stepper", "Step %1 down").arg(subject));
}

int Stepper::directionOf(const QKeyEvent *event)
{
    // Arrow keys may carry the keypad modifier, which is let through; Shift+Up or Ctrl+Down is
    // left to the focused widget.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return 0;
    if (event->key() == Qt::Key_Up)
        return 1;
    if (event->key() == Qt::Key_Down)
        return -1;
    return 0;
}

bool Stepper::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        if (const int direction = directionOf(static_cast<QKeyEvent *>(event))) {
            stepBy(direction);
            // Consumes the key, so the field does not act on it too.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Stepper::keyPressEvent(QKeyEvent *event)
{
    if (const int direction = directionOf(event)) {
        stepBy(direction);
        return;
    }
    QWidget::keyPressEvent(event);
}

void Stepper::paintEvent(QPaintEvent *)
{
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
