#include "widgets/Stepper.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

Stepper::Stepper(QWidget *parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton *button : {m_up, m_down}) {
        button->setAutoRepeat(true);
        button->setFixedSize(18, 12);
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    connect(m_up, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { stepBy(-1); });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int Stepper::intValue() const
{
    if (m_value >= 2147483647.0)
        return 2147483647;
    if (m_value <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(m_value);
}

void Stepper::stepBy(int direction)
{
    emit aboutToStep();
    m_value = std::clamp(m_value + direction * m_increment, std::min(m_min, m_max), m_max);
    emit activated();
}
