#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// Up and down arrows that step an integer between a minimum and a maximum; a click
// changes the value and then emits activated(), like a control sending its action. It takes
// the keyboard focus and steps with Up and Down, and so does the field it is attached to.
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

    // Up and Down in `field` step as the arrows do.
    void attachField(QLineEdit *field);
    // What the stepper steps, for those who cannot see it: "the rate value" names the
    // stepper "Step the rate value" and its arrows "... up" and "... down".
    void setSubject(const QString &subject);

signals:
    // Before a step: whoever pairs the stepper with a field hands it a value typed there
    // and not yet taken, so the step starts from what the user sees.
    void aboutToStep();
    void activated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The step an Up or Down key asks for; 0 for any other key.
    static int directionOf(const QKeyEvent *event);

    QToolButton *m_up;
    QToolButton *m_down;
    double m_value = 0;
    double m_min = 0;
    double m_max = 100;
    double m_increment = 1;
};
