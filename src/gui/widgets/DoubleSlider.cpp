#include "widgets/DoubleSlider.h"

#include <QHBoxLayout>
#include <QSlider>
#include <cmath>

DoubleSlider::DoubleSlider(double minimum, double maximum, double step, QWidget *parent)
    : QWidget(parent), m_slider(new QSlider(Qt::Horizontal, this)), m_minimum(minimum),
      m_maximum(maximum), m_step(step), m_value(minimum)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_slider);
    // A label's mnemonic and a click on the widget reach the slider inside.
    setFocusProxy(m_slider);
    // A label hands its mnemonic only to a buddy that takes the focus itself.
    setFocusPolicy(m_slider->focusPolicy());
    m_slider->setRange(0, positionFor(maximum));
    m_slider->setSingleStep(1);
    m_slider->setPageStep(std::max(1, positionFor(maximum) / 10));
    connect(m_slider, &QSlider::valueChanged, this, [this](int position) {
        if (m_settingValue)
            return;
        m_value = m_minimum + position * m_step;
        // Snap away the binary noise of the multiplication: 0.05 * 3 reads as 0.15.
        m_value = std::round(m_value / m_step) * m_step;
        if (std::fabs(m_value) < m_step / 2)
            m_value = 0.0;
        emit moved();
    });
}

int DoubleSlider::positionFor(double value) const
{
    return static_cast<int>(std::lround((value - m_minimum) / m_step));
}

void DoubleSlider::setPosition(int position)
{
    m_slider->setValue(position);
}

void DoubleSlider::setDoubleValue(double value)
{
    m_value = value;
    m_settingValue = true;
    m_slider->setValue(positionFor(value));
    m_settingValue = false;
}

QString DoubleSlider::stringValue() const
{
    if (std::isfinite(m_value) && m_value == std::trunc(m_value) && std::fabs(m_value) < 2e9)
        return QString::number(static_cast<long long>(m_value));
    return QString::number(m_value);
}

QString DoubleSlider::displayedValue() const
{
    // As many decimals as the step has: 0.05 steps read 0.60, whole steps read -2.
    int decimals = 0;
    while (decimals < 6 && std::fabs(m_step * std::pow(10.0, decimals) -
                                     std::round(m_step * std::pow(10.0, decimals))) > 1e-9)
        ++decimals;
    return QString::number(m_value, 'f', decimals);
}
