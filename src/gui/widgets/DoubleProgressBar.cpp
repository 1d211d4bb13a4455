#include "widgets/DoubleProgressBar.h"
#include "platform/ShownNumbers.h"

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
    const bool textChanges = text() != ShownNumbers::percent(value, 1);
    m_value = value;
    const double clamped = std::isfinite(value) ? std::clamp(value, 0.0, 100.0) : 0.0;
    setValue(static_cast<int>(std::lround(clamped * kResolution)));
    // QProgressBar repaints only once the bar has grown by a chunk's width (about 1.5 % of
    // the panel's), which would leave our tenths behind, stale while a job is paused.
    if (textChanges)
        update();
}

QString DoubleProgressBar::text() const
{
    return ShownNumbers::percent(m_value, 1);
}
