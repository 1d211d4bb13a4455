#pragma once

#include <QWidget>

class QSlider;

// A slider of doubles. QSlider is int only, so the positions are steps of `step` from
// `minimum`; the value last given to setDoubleValue reads back exactly (0.15 stays 0.15,
// not 0.1500000001), while a user's move reads as minimum + position * step.
class DoubleSlider : public QWidget
{
    Q_OBJECT
public:
    DoubleSlider(double minimum, double maximum, double step, QWidget *parent = nullptr);

    double doubleValue() const { return m_value; }
    void setDoubleValue(double value);
    void setIntValue(int value) { setDoubleValue(value); }
    // Whole numbers read as plain decimal digits ("-2"), others in shortest form.
    QString stringValue() const;
    // The value as a person reads it, with the decimals of the step: "0.60", "-2".
    QString displayedValue() const;
    double step() const { return m_step; }
    // Moves the slider as a user would (moved() follows), to the position `positionFor` gives.
    void setPosition(int position);
    int positionFor(double value) const;

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    QSlider *slider() const { return m_slider; }

signals:
    // The user moved the slider (never emitted for setDoubleValue).
    void moved();

private:
    QSlider *m_slider;
    double m_minimum;
    double m_maximum;
    double m_step;
    double m_value;
    bool m_settingValue = false;
};
