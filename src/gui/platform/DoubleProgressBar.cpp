/*
 * Draws a percentage on an integer bar in tenths of a percent while keeping the double unrounded.
 */
#include "platform/DoubleProgressBar.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kResolution = 10; // tenths of a percent
}

DoubleProgressBar::DoubleProgressBar(QWidget *parent) : QProgressBar(parent)
{
    setRange(0, 100 * kResolution);
    setValue(0);
}

void DoubleProgressBar::setDoubleValue(double value)
{
    m_value = value;
    // NaN has no valid integer rounding, so non-finite values draw as 0; 12.34 becomes 123.
    const double clamped = std::isfinite(value) ? std::clamp(value, 0.0, 100.0) : 0.0;
    setValue(static_cast<int>(std::lround(clamped * kResolution)));
    emit doubleValueSet(value);
}

QString DoubleProgressBar::text() const
{
    return QString::asprintf("%.1f%%", m_value);
}
