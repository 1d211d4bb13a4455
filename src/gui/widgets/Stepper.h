#pragma once

#include <QWidget>

class QToolButton;

// Up and down arrows that step an integer between a minimum and a maximum; a click
// changes the value and then emits activated(), like a control sending its action.
class Stepper : public QWidget
{
    Q_OBJECT
public:
    explicit Stepper(QWidget *parent = nullptr);

    int intValue() const;
    void setIntValue(int value) { m_value = value; }
    double minValue() const { return m_min; }
    double maxValue() const { return m_max; }
    double increment() const { return m_increment; }
    void setMinValue(double value) { m_min = value; }
    void setMaxValue(double value) { m_max = value; }
    void setIncrement(double value) { m_increment = value; }

    // What a click on the arrows does; public so that keyboard handling and tests share it.
    void stepBy(int direction);

signals:
    // Before a step: whoever pairs the stepper with a field hands it a value typed there
    // and not yet taken, so the step starts from what the user sees.
    void aboutToStep();
    void activated();

private:
    QToolButton *m_up;
    QToolButton *m_down;
    double m_value = 0;
    double m_min = 0;
    double m_max = 100;
    double m_increment = 1;
};
