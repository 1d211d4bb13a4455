// What a screen reader hears of every control, what the keyboard alone reaches, and whether
// the windows fit the screens people have: the form, the progress panel and the queue window,
// built as the app builds them and walked offscreen.

#include "app/ApplicationBuilder.h"
#include "desktop/WindowPlacement.h"
#include "form/TessorController.h"
#include "job/JobRecord.h"
#include "panel/PanelActions.h"
#include "panel/PanelController.h"
#include "panel/ProgressPanel.h"
#include "queue/QueueRunner.h"
#include "queue/QueueStore.h"
#include "queue/QueueWindow.h"
#include "widgets/DoubleProgressBar.h"
#include "widgets/DoubleSlider.h"
#include "widgets/PopUp.h"
#include "widgets/Stepper.h"

#include <ModalAnswerer.h>
#include <PopUpChoice.h>
#include <RealTools.h>
#include <ShownTexts.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

namespace
{

QString describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("(nothing)");
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()),
                                       w->objectName());
}

QString accessibleName(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Everything in the window that Tab or a click can give the focus to, shown or not: a
// control hidden now (the audio quality in ALAC mode) is heard once it shows.
QList<QWidget *> focusableControls(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            controls.append(w);
    }
    return controls;
}

// The box a control sits in, or the control itself when it sits in none: the form is read
// box by box, each box row by row.
QWidget *sectionOf(QWidget *w)
{
    for (QWidget *p = w; p && !p->isWindow(); p = p->parentWidget()) {
        if (qobject_cast<QGroupBox *>(p))
            return p;
    }
    return w;
}

QRect placeInWindow(QWidget *w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// Reading order: what shares a line is read left to right, otherwise top to bottom.
bool readBefore(const QRect &a, const QRect &b)
{
    const bool sameLine = a.top() <= b.bottom() && b.top() <= a.bottom();
    return sameLine ? a.left() < b.left() : a.top() < b.top();
}

bool visuallyBefore(QWidget *a, QWidget *b)
{
    QWidget *sa = sectionOf(a);
    QWidget *sb = sectionOf(b);
    if (sa != sb)
        return readBefore(placeInWindow(sa), placeInWindow(sb));
    return readBefore(placeInWindow(a), placeInWindow(b));
}

void activate(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void valuesAsShown();
    void keyboard_data();
    void keyboard();
    void mnemonics_data();
    void mnemonics();
    void tabOrder_data();
    void tabOrder();
    void formFitsSmallScreens_data();
    void formFitsSmallScreens();
    void placement_data();
    void placement();

private:
    QWidget *windowNamed(const QString &which) const;
    // Puts the app in one of the states the tables name.
    void arrange(const QString &state);
    // A job of the queue in `state`, straight into the queue: nothing is encoded.
    void addJob(const QString &name, JobState state);

    RealTools m_tools;
    const QDir m_data{m_tools.dataFolder()};
    Application m_app;
    TessorController *c = nullptr;
};

void TestAccessibility::initTestCase()
{
    QVERIFY(m_tools.useOwnDataHome());
}

void TestAccessibility::init()
{
    QDir(QueueStore::defaultDirectory()).removeRecursively();
    m_app = buildApplication();
    c = m_app.controller;
    c->queueRunner->open();
    // The panel's Copy Command and Save Log, as the desktop side adds them.
    new PanelActions(m_app.encodePanel, new JobRecord(c->jobRunner()), c->jobRunner());
}

void TestAccessibility::cleanup()
{
    destroyApplication(m_app);
    c = nullptr;
}

QWidget *TestAccessibility::windowNamed(const QString &which) const
{
    if (which == QLatin1String("panel"))
        return m_app.encodePanel;
    if (which == QLatin1String("queue"))
        return m_app.queueWindow;
    return m_app.window;
}

void TestAccessibility::addJob(const QString &name, JobState state)
{
    JobQueue &queue = c->queueRunner->queue();
    QueueJob job;
    job.source = QDir(m_data.path()).filePath(name + QStringLiteral(".mkv"));
    job.destination = QDir(m_data.path()).filePath(name + QStringLiteral(".mp4"));
    const QString id = queue.add(job);
    if (state != JobState::Waiting)
        queue.finish(id, state, QStringLiteral("x264 [error]: invalid argument"));
}

void TestAccessibility::arrange(const QString &state)
{
    if (state == QLatin1String("bitrate, AAC by bitrate")) {
        // Both values are captioned "Bitrate:" now.
        chooseItem(c->encodeMode, 1);
        chooseItem(c->audioMode, 1);
    } else if (state == QLatin1String("finished")) {
        m_app.encodePanel->show();
        m_app.panel->setState(PanelController::State::Done);
    } else if (state == QLatin1String("jobs")) {
        addJob(QStringLiteral("waiting"), JobState::Waiting);
        addJob(QStringLiteral("failed"), JobState::Failed);
        addJob(QStringLiteral("done"), JobState::Done);
        auto *queue = static_cast<QueueWindow *>(m_app.queueWindow);
        queue->selectJob(c->queueRunner->queue().jobs().at(1).id);
    }
}

void TestAccessibility::everyControlIsNamed_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("state");
    QTest::newRow("form") << "form"
                          << "";
    QTest::newRow("form, bitrate and AAC by bitrate") << "form"
                                                      << "bitrate, AAC by bitrate";
    QTest::newRow("panel") << "panel"
                           << "";
    QTest::newRow("queue window with jobs") << "queue"
                                            << "jobs";
}

// A control added without a name fails here, whichever window it is put in.
void TestAccessibility::everyControlIsNamed()
{
    QFETCH(QString, window);
    QFETCH(QString, state);
    arrange(state);
    QWidget *top = windowNamed(window);

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(top);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Window);
    QVERIFY(!iface->text(QAccessible::Name).isEmpty());
    QVERIFY(!top->windowRole().isEmpty());

    QStringList unnamed;
    QMap<QString, QString> names; // name -> the control that has it
    const QList<QWidget *> controls = focusableControls(top);
    QVERIFY(!controls.isEmpty());
    for (QWidget *control : controls) {
        const QString name = accessibleName(control).trimmed();
        if (name.isEmpty()) {
            unnamed << describe(control);
            continue;
        }
        QVERIFY2(!names.contains(name),
                 qPrintable(QStringLiteral("\"%1\" names both %2 and %3")
                                .arg(name, names.value(name), describe(control))));
        names.insert(name, describe(control));
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("unnamed: ") + unnamed.join(", ")));
    // The arrows of the steppers take no focus, but a screen reader lists them all the same.
    for (Stepper *stepper : top->findChildren<Stepper *>()) {
        for (QAbstractButton *arrow : stepper->findChildren<QAbstractButton *>())
            QVERIFY2(!accessibleName(arrow).isEmpty(), qPrintable(describe(stepper)));
    }
}

void TestAccessibility::valuesAsShown()
{
    // The sliders hold doubles on integer positions; each says the double.
    chooseItem(c->tuneMode, 3); // Grain: deblock -2, AQ 0.5, psy-RD 1.0, psy-trellis 0.25
    const QList<DoubleSlider *> sliders = m_app.window->findChildren<DoubleSlider *>();
    QCOMPARE(sliders.size(), 6);
    for (DoubleSlider *slider : sliders) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(slider->slider());
        QVERIFY(iface);
        QAccessibleValueInterface *value = iface->valueInterface();
        QVERIFY2(value, qPrintable(slider->objectName()));
        QCOMPARE(value->currentValue().toDouble(), slider->doubleValue());
        QCOMPARE(value->minimumValue().toDouble(), slider->minimum());
        QCOMPARE(value->maximumValue().toDouble(), slider->maximum());
        QCOMPARE(iface->text(QAccessible::Value), slider->displayedValue());
        // The name comes from the slider's caption.
        QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(slider->objectName()));
    }
    QAccessibleInterface *aq = QAccessible::queryAccessibleInterface(c->VAQSlider->slider());
    QCOMPARE(aq->text(QAccessible::Value), QStringLiteral("0.50"));
    QCOMPARE(aq->text(QAccessible::Name), QStringLiteral("AQ strength:"));
    // Set from outside, as a screen reader may, the slider moves as under the mouse.
    aq->valueInterface()->setCurrentValue(0.6);
    QCOMPARE(c->VAQSlider->doubleValue(), 0.6);
    QCOMPARE(c->VAQLabel->text(), QStringLiteral("0.600000"));

    m_app.panel->progBar->setDoubleValue(37.0);
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(m_app.panel->progBar);
    QCOMPARE(bar->role(), QAccessible::ProgressBar);
    QCOMPARE(bar->valueInterface()->currentValue().toDouble(), 37.0);
    QCOMPARE(bar->valueInterface()->maximumValue().toDouble(), 100.0);
    QCOMPARE(bar->text(QAccessible::Value), QStringLiteral("37.0%"));
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Encoding progress"));

    QAccessibleInterface *stepper = QAccessible::queryAccessibleInterface(c->quantStepper);
    QCOMPARE(stepper->valueInterface()->currentValue().toInt(), 20);
    QCOMPARE(stepper->valueInterface()->maximumValue().toDouble(), 51.0);
    stepper->valueInterface()->setCurrentValue(23);
    QCOMPARE(c->quantizer->text(), QStringLiteral("23"));
    QCOMPARE(stepper->text(QAccessible::Value), QStringLiteral("23"));
}

void TestAccessibility::keyboard_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus"); // object name of the control the key goes to
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("expected");

    // Encode's first check answers: no source was chosen. So the key pressed Encode.
    QTest::newRow("Return in the rate field presses Encode")
        << "form"
        << "quantizer" << int(Qt::Key_Return) << ""
        << "encode";
    // There it takes the typed path as a chosen one, and starts nothing in the same press.
    QTest::newRow("Enter in the source field starts nothing")
        << "form"
        << "sourceFileBox" << int(Qt::Key_Enter) << ""
        << "nothing";
    QTest::newRow("Return on a popup presses Encode") << "form"
                                                      << "presetMode" << int(Qt::Key_Return) << ""
                                                      << "encode";
    QTest::newRow("Return on a Choose button presses that button")
        << "form"
        << "destBrowseButton" << int(Qt::Key_Return) << ""
        << "save panel";
    QTest::newRow("Escape closes a finished panel")
        << "panel"
        << "textWindow" << int(Qt::Key_Escape) << "finished"
        << "form back";
    QTest::newRow("Escape on a running job asks first, No by default")
        << "panel"
        << "textWindow" << int(Qt::Key_Escape) << "running"
        << "panel stays";
    QTest::newRow("Up in the rate field steps it") << "form"
                                                   << "quantizer" << int(Qt::Key_Up) << ""
                                                   << "rate 21";
    QTest::newRow("Down in the rate field steps it") << "form"
                                                     << "quantizer" << int(Qt::Key_Down) << ""
                                                     << "rate 19";
    QTest::newRow("Up on the rate stepper steps it") << "form"
                                                     << "quantStepper" << int(Qt::Key_Up) << ""
                                                     << "rate 21";
    QTest::newRow("Up steps what was typed") << "form"
                                             << "quantizer" << int(Qt::Key_Up) << "typed 30"
                                             << "rate 31";
    QTest::newRow("Up in an emptied field steps what was shown")
        << "form"
        << "quantizer" << int(Qt::Key_Up) << "typed "
        << "rate 21";
    QTest::newRow("Up in a SAR field steps it") << "form"
                                                << "SARYField" << int(Qt::Key_Up) << ""
                                                << "sary 2";
}

void TestAccessibility::keyboard()
{
    QFETCH(QString, window);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, state);
    QFETCH(QString, expected);

    QWidget *top = windowNamed(window);
    activate(top);
    auto *target = top->findChild<QWidget *>(focus);
    QVERIFY(target);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    if (state.startsWith(QLatin1String("typed "))) {
        auto *field = qobject_cast<QLineEdit *>(target);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, state.mid(6));
    } else if (state == QLatin1String("finished")) {
        m_app.panel->setState(PanelController::State::Done);
    } else if (state == QLatin1String("running")) {
        m_app.panel->setState(PanelController::State::Running);
    }

    ModalAnswerer answerer;
    if (expected == QLatin1String("encode"))
        answerer.clickButton(QStringLiteral("OK"));
    else if (expected == QLatin1String("save panel"))
        answerer.cancel();
    else if (expected == QLatin1String("panel stays"))
        answerer.clickButton(QStringLiteral("No"));
    else if (expected == QLatin1String("nothing"))
        answerer.clickButton(QStringLiteral("OK")); // an alert would be answered, and seen
    QTest::keyClick(target, Qt::Key(key));

    if (expected == QLatin1String("encode") || expected == QLatin1String("save panel")) {
        QTRY_COMPARE(answerer.seen().size(), 1);
        const ModalAnswerer::Seen seen = answerer.seen().first();
        if (expected == QLatin1String("encode")) {
            QCOMPARE(seen.title, QStringLiteral("No source file"));
        } else {
            QCOMPARE(seen.kind, QStringLiteral("file"));
        }
    } else if (expected == QLatin1String("form back")) {
        QTRY_VERIFY(m_app.window->isVisible());
        QVERIFY(!m_app.encodePanel->isVisible());
        QCOMPARE(m_app.panel->closePanelButton->text(), ProgressPanel::cancelTitle);
    } else if (expected == QLatin1String("panel stays")) {
        // The cancel question, answered No (its default): nothing closed.
        QTRY_COMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Confirm Cancel Encode"));
        QVERIFY(m_app.encodePanel->isVisible());
        QCOMPARE(m_app.panel->closePanelButton->text(), ProgressPanel::cancelTitle);
        m_app.panel->setState(PanelController::State::Idle);
    } else if (expected == QLatin1String("nothing")) {
        // The key is handled as it arrives: an alert would have opened in it.
        QVERIFY(answerer.seen().isEmpty());
        QVERIFY(m_app.window->isVisible());
        QVERIFY(!m_app.encodePanel->isVisible());
    } else {
        const auto [which, number] =
            std::pair(expected.section(' ', 0, 0), expected.section(' ', 1).toInt());
        QLineEdit *field = which == QLatin1String("rate") ? c->quantizer : c->SARYField;
        Stepper *stepper = which == QLatin1String("rate") ? c->quantStepper : c->SARYStepper;
        QCOMPARE(field->text(), QString::number(number));
        QCOMPARE(stepper->intValue(), number);
    }
}

void TestAccessibility::mnemonics_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("state");
    QTest::newRow("form") << "form"
                          << "";
    QTest::newRow("panel") << "panel"
                           << "";
    QTest::newRow("queue window") << "queue"
                                  << "jobs";
}

// Each Alt key of a window is its own, and it reaches its control: a caption's reaches the
// field it names, a button's presses the button (their actions are held back here).
void TestAccessibility::mnemonics()
{
    QFETCH(QString, window);
    QFETCH(QString, state);
    arrange(state);
    QWidget *top = windowNamed(window);
    activate(top);

    struct Target {
        QKeySequence key;
        QWidget *widget;  // what the key reaches
        QWidget *carrier; // what shows the key
    };
    QList<Target> targets;
    for (QLabel *label : top->findChildren<QLabel *>()) {
        const QKeySequence key = QKeySequence::mnemonic(label->text());
        if (!key.isEmpty()) {
            QVERIFY2(label->buddy(), qPrintable(label->text()));
            targets.append({key, label->buddy(), label});
        }
    }
    QStringList buttonsWithout;
    for (QAbstractButton *button : top->findChildren<QAbstractButton *>()) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        if (!key.isEmpty())
            targets.append({key, button, button});
        else if (qobject_cast<QPushButton *>(button) && button != m_app.panel->closePanelButton)
            buttonsWithout << button->objectName();
    }
    // The panel's one button keeps its given titles; Escape closes a finished panel instead.
    QVERIFY2(buttonsWithout.isEmpty(), qPrintable(buttonsWithout.join(", ")));
    QVERIFY(targets.size() >= 3);

    QMap<QKeySequence, QString> seen;
    for (const Target &t : targets) {
        QVERIFY2(!seen.contains(t.key),
                 qPrintable(QStringLiteral("%1 is the key of \"%2\" and of \"%3\"")
                                .arg(t.key.toString(), seen.value(t.key), describe(t.carrier))));
        seen.insert(t.key, describe(t.carrier));
    }

    // The buttons' own actions would open panels and start jobs: only the keys are tried.
    std::vector<QSignalBlocker> quiet;
    for (QAbstractButton *button : top->findChildren<QAbstractButton *>())
        quiet.emplace_back(button);
    const auto reached = [](QWidget *target) {
        QWidget *focused = QApplication::focusWidget();
        return focused && (focused == target || target->isAncestorOf(focused));
    };
    for (const Target &t : targets) {
        // Buttons that wait for a job or a selection are tried all the same.
        t.widget->setEnabled(true);
        t.widget->setVisible(true);
        top->setFocus();
        const bool checkable = qobject_cast<QAbstractButton *>(t.widget) &&
                               static_cast<QAbstractButton *>(t.widget)->isCheckable();
        const bool checked = checkable && static_cast<QAbstractButton *>(t.widget)->isChecked();
        QTest::keySequence(top, t.key);
        // A button's key presses it at once (the click follows); a caption's moves the focus.
        if (auto *button = qobject_cast<QAbstractButton *>(t.widget)) {
            QVERIFY2(button->isDown(), qPrintable(t.key.toString() + " " + describe(button)));
            QTRY_VERIFY(!button->isDown());
        } else {
            QTRY_VERIFY2(
                reached(t.widget),
                qPrintable(QStringLiteral("%1 went to %2, not %3")
                               .arg(t.key.toString(), describe(QApplication::focusWidget()),
                                    describe(t.widget))));
        }
        if (checkable && !qobject_cast<QRadioButton *>(t.widget)) {
            QTRY_COMPARE(static_cast<QAbstractButton *>(t.widget)->isChecked(), !checked);
            static_cast<QAbstractButton *>(t.widget)->setChecked(checked);
        }
    }
}

void TestAccessibility::tabOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("state");
    QTest::newRow("form") << "form"
                          << "";
    QTest::newRow("finished panel") << "panel"
                                    << "finished";
    QTest::newRow("queue window") << "queue"
                                  << "jobs";
}

// Tab goes round every control that can be used, each step forward in reading order.
void TestAccessibility::tabOrder()
{
    QFETCH(QString, window);
    QFETCH(QString, state);
    arrange(state);
    QWidget *top = windowNamed(window);
    activate(top);

    QList<QWidget *> usable;
    for (QWidget *w : focusableControls(top)) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        // One stop per group of radio buttons: its chosen one; arrows move inside.
        auto *radio = qobject_cast<QRadioButton *>(w);
        if (radio && !radio->isChecked())
            continue;
        usable.append(w);
    }
    QWidget *first = usable.first();
    for (QWidget *w : usable) {
        if (visuallyBefore(w, first))
            first = w;
    }
    first->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), first);

    QList<QWidget *> walk{first};
    for (int step = 0; step <= usable.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        if (now == first)
            break;
        QVERIFY2(!walk.contains(now), qPrintable(describe(now) + " twice"));
        QVERIFY2(visuallyBefore(walk.last(), now),
                 qPrintable(QStringLiteral("Tab went back from %1 to %2")
                                .arg(describe(walk.last()), describe(now))));
        walk.append(now);
    }
    QCOMPARE(QApplication::focusWidget(), first);
    QStringList missed;
    for (QWidget *w : usable) {
        if (!walk.contains(w))
            missed << describe(w);
    }
    QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("never reached: ") + missed.join(", ")));
}

void TestAccessibility::formFitsSmallScreens_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("line");
    QTest::newRow("constant quality") << 0 << QString();
    // Its unit beside the bitrate, and the longest estimate a source may give.
    QTest::newRow("bitrate with its estimate")
        << 1 << QString::fromUtf8("≈ 999 MB for 10:00:00 (video only)");
    // Its level and CRF range beside the SSIM, and the longest estimate by samples.
    QTest::newRow("target quality with its estimate")
        << 3 << QString::fromUtf8("≈ 999 MB (888–999), ≈ 10 h 59 min");
}

void TestAccessibility::formFitsSmallScreens()
{
    QFETCH(int, mode);
    QFETCH(QString, line);
    if (mode != 0) {
        m_app.controller->encodeMode->selectItemWithTag(mode);
        m_app.controller->changeRateMode(m_app.controller->encodeMode);
        m_app.controller->sizeEstimateLabel->setText(line);
        m_app.controller->sizeEstimateLabel->setVisible(true);
    }
    // Logical pixels: at twice the scale a 1600x1000 screen has 800x500 of them, less than a
    // 1366x768 one at scale 1. Room is left for the window manager's frame and title bar.
    const QSize room(800 - 16, 500 - 36);
    QWidget *form = m_app.window;
    const QSize least = form->minimumSizeHint();
    QVERIFY2(least.width() <= room.width() && least.height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2").arg(least.width()).arg(least.height())));

    // At that size, nothing is cut: every caption and button has the width its text needs.
    form->resize(least);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const QStringList cut = ShownTexts::cut(form);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
}

void TestAccessibility::placement_data()
{
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QString>("savedScreen");
    QTest::addColumn<QRect>("expected");

    // Two screens now: a 1366x768 one with a 32 px panel at the top, and a 1920x1080 one to
    // its right. The frame is 1 px wide with a 20 px title bar.
    QTest::newRow("where it was") << QRect(100, 100, 800, 500) << "laptop"
                                  << QRect(100, 100, 800, 500);
    QTest::newRow("off the right edge, from a wider screen")
        << QRect(700, 200, 800, 500) << "laptop" << QRect(565, 200, 800, 500);
    QTest::newRow("below the bottom, from a taller screen")
        << QRect(100, 500, 800, 500) << "laptop" << QRect(100, 267, 800, 500);
    QTest::newRow("title bar under the top panel")
        << QRect(100, 10, 800, 500) << "laptop" << QRect(100, 53, 800, 500);
    QTest::newRow("larger than the screen")
        << QRect(0, 0, 1600, 1000) << "laptop" << QRect(1, 53, 1364, 714);
    QTest::newRow("on the other screen, partly off it")
        << QRect(3000, 100, 800, 500) << "monitor" << QRect(2485, 100, 800, 500);
    QTest::newRow("on a screen that is gone")
        << QRect(4000, 1200, 800, 500) << "projector" << QRect(565, 267, 800, 500);
    QTest::newRow("screen not known, centre on the monitor")
        << QRect(1500, 100, 800, 500) << "" << QRect(1500, 100, 800, 500);
    QTest::newRow("screen not known, centre on no screen")
        << QRect(-2000, -2000, 800, 500) << "" << QRect(1, 53, 800, 500);
}

void TestAccessibility::placement()
{
    QFETCH(QRect, saved);
    QFETCH(QString, savedScreen);
    QFETCH(QRect, expected);
    const WindowPlacement::Screen laptop{QStringLiteral("laptop"), QRect(0, 32, 1366, 736)};
    const WindowPlacement::Screen monitor{QStringLiteral("monitor"), QRect(1366, 0, 1920, 1080)};
    const QMargins frame(1, 21, 1, 1);
    const WindowPlacement::Saved place{saved, frame, savedScreen};

    const WindowPlacement::Screen screen =
        WindowPlacement::screenFor(place, {laptop, monitor}, laptop);
    const QRect fitted = WindowPlacement::fit(place, screen, QSize(600, 400));
    QCOMPARE(fitted, expected);
    QVERIFY2(screen.available.contains(fitted.marginsAdded(frame)),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(fitted.x())
                            .arg(fitted.y())
                            .arg(fitted.width())
                            .arg(fitted.height())));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
