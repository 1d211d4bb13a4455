#pragma once

#include <QProgressBar>

// A progress bar from 0 to 100 that keeps the double it was given: 12.5 reads back 12.5.
class DoubleProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit DoubleProgressBar(QWidget *parent = nullptr);

    double doubleValue() const { return m_value; }
    void setDoubleValue(double value);
    QString text() const override;

signals:
    // Every setDoubleValue(), also one that repeats the value shown: a new pass's first
    // reading may equal the last one of the pass before.
    void doubleValueSet(double value);

private:
    double m_value = 0.0;
};
