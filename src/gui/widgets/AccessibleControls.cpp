/*
 * Gives assistive technology the value, range and step of the app's own controls by wrapping their
 * widgets in accessible interfaces. install() registers describe() with Qt, which then calls it
 * with a class name and an object whenever it needs an interface. describe() picks the wrapper,
 * and a null answer leaves the object to Qt's other factories. The wrappers keep no values of
 * their own: each call reads or drives the live widget, so describe()'s type checks are what make
 * their unchecked casts valid.
 */
#include "widgets/AccessibleControls.h"

#include "widgets/DoubleProgressBar.h"
#include "widgets/DoubleSlider.h"
#include "widgets/Stepper.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QSlider>
#include <cmath>

namespace
{

// Our value controls are widgets of their own, which Qt's factory does not know: each says
// its value, range and step through this.
class ValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    ValueAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt finds the value methods only through this cast. The pointer travels as void*, so it
        // must first be converted to the exact interface base, whose address differs from that of
        // the QAccessibleWidget part.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
};

// The QSlider inside a DoubleSlider: its values are the DoubleSlider's doubles.
class DoubleSliderAccessible : public ValueAccessible
{
public:
    explicit DoubleSliderAccessible(QSlider *slider) : ValueAccessible(slider, QAccessible::Slider)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return owner()->displayedValue();
        QString text = QAccessibleWidget::text(t);
        // The label names the DoubleSlider, which holds the slider.
        if (text.isEmpty() && t == QAccessible::Name) {
            // Reached only when the slider has no name of its own, so a name set directly on it
            // wins.
            if (QAccessibleInterface *outer = QAccessible::queryAccessibleInterface(owner()))
                text = outer->text(QAccessible::Name);
        }
        return text;
    }

    QVariant currentValue() const override { return owner()->doubleValue(); }
    void setCurrentValue(const QVariant &value) override
    {
        // The incoming double is in the DoubleSlider's units and has to be turned into a slider
        // position first.
        owner()->setPosition(owner()->positionFor(value.toDouble()));
    }
    QVariant maximumValue() const override { return owner()->maximum(); }
    QVariant minimumValue() const override { return owner()->minimum(); }
    QVariant minimumStepSize() const override { return owner()->step(); }

private:
    // Holds only while the slider's direct parent is the DoubleSlider, as describe() checked on
    // creation.
    DoubleSlider *owner() const { return static_cast<DoubleSlider *>(widget()->parentWidget()); }
};

class ProgressAccessible : public ValueAccessible
{
public:
    explicit ProgressAccessible(DoubleProgressBar *bar)
        : ValueAccessible(bar, QAccessible::ProgressBar)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return bar()->text();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override
    {
        // NaN or infinity is reported as 0, which is also how the bar draws it.
        const double value = bar()->doubleValue();
        return std::isfinite(value) ? value : 0.0;
    }
    // Progress is read-only from outside, but the interface requires the method.
    void setCurrentValue(const QVariant &) override {}
    // Percent, not the bar's inner range of 0 to 1000: position 370 is 37.0 here, and one position
    // is the 0.1 step below.
    QVariant maximumValue() const override { return 100.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 0.1; }

private:
    DoubleProgressBar *bar() const { return static_cast<DoubleProgressBar *>(widget()); }
};

class StepperAccessible : public ValueAccessible
{
public:
    explicit StepperAccessible(Stepper *stepper) : ValueAccessible(stepper, QAccessible::SpinBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(stepper()->intValue());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return stepper()->intValue(); }
    // A value set from outside goes through the steps, so the paired field follows.
    void setCurrentValue(const QVariant &value) override
    {
        const int target = value.toInt();
        // Fixed before the loop. When the target is already the current value this gives -1, but
        // no step is taken.
        const int direction = target > stepper()->intValue() ? 1 : -1;
        for (int guard = 0; guard < 100000 && stepper()->intValue() != target; ++guard) {
            const int before = stepper()->intValue();
            stepper()->stepBy(direction);
            // A step that changes nothing would repeat until the guard runs out.
            if (stepper()->intValue() == before)
                break;
        }
    }
    QVariant maximumValue() const override { return stepper()->maxValue(); }
    QVariant minimumValue() const override { return stepper()->minValue(); }
    QVariant minimumStepSize() const override { return stepper()->increment(); }

private:
    Stepper *stepper() const { return static_cast<Stepper *>(widget()); }
};

// Qt tries an object's own class name first, then its base classes' names, so subclasses of these
// controls match too. Qt owns the interface returned.
QAccessibleInterface *describe(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    // A QSlider with any other parent, or none, keeps Qt's own description.
    if (className == QLatin1String("QSlider") &&
        qobject_cast<DoubleSlider *>(widget->parentWidget()))
        return new DoubleSliderAccessible(static_cast<QSlider *>(widget));
    if (className == QLatin1String("DoubleProgressBar"))
        return new ProgressAccessible(static_cast<DoubleProgressBar *>(widget));
    if (className == QLatin1String("Stepper"))
        return new StepperAccessible(static_cast<Stepper *>(widget));
    // Qt describes a plain QWidget as a client area ("filler"), even when it is a window.
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void AccessibleControls::install()
{
    // The static's initialiser runs on the first call only, so later calls register nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(&describe);
        return true;
    }();
    Q_UNUSED(installed);
}
