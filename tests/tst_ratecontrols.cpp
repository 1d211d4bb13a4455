// The rate-mode switch, the stepper pairs and what their fields take, the tune defaults and
// slider labels, the VAQ auto box, the SAR auto-calculation and the audio quality menus'
// first choices, driven through the real form's widgets.

#include "app/ApplicationBuilder.h"
#include "form/ControllerState.h"
#include "form/TessorController.h"
#include "widgets/DoubleSlider.h"
#include "widgets/PopUp.h"
#include "widgets/Stepper.h"

#include <PopUpChoice.h>

#include <ModalAnswerer.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <cmath>

namespace
{

// Collects the diagnostic log lines written while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        // The list is static and outlives each capture, so it is emptied here. Otherwise the lines
        // of an earlier test row would show up in the next comparison.
        s_lines.clear();
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    // Puts back the handler that was active before, so captures have to end in the reverse order
    // of their creation. A capture left installed would keep swallowing the messages of later
    // tests.
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return s_lines; }

private:
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // Info messages are kept; warnings and the other severities are dropped, because nothing
        // is passed on to the previous handler while a capture lives.
        if (type == QtInfoMsg)
            s_lines << message;
    }
    // Qt takes a plain function as message handler, with no pointer to an object, so the lines
    // have to sit in static storage. Two captures alive at once would share this list, and the
    // second would clear what the first had gathered.
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

// Types into a field and leaves it with Tab, which sends the pair's action (Return would
// also press Encode).
void typeAndCommit(QLineEdit *field, const QString &text)
{
    field->setFocus();
    // Focus can arrive a few event loop turns after setFocus(), so this waits for it. A failed
    // wait returns from this helper, not from the test that called it.
    QTRY_COMPARE(QApplication::focusWidget(), field);
    // With everything selected, the first accepted key replaces the old text instead of adding to
    // it.
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

// Moves a slider with the keyboard as a user would: to its left end, then step by step.
void moveSliderTo(DoubleSlider *slider, double value, double step)
{
    // The keys go to the inner QSlider, which is the widget that handles them, while the minimum
    // is read from the outer slider in the units of the shown value.
    QSlider *s = slider->slider();
    QTest::keyClick(s, Qt::Key_Home);
    // Rounding matters here. With a minimum of 0, 0.6 / 0.05 comes out just below 12 in binary
    // floating point, and a plain cast would press Right 11 times. The step passed in must equal
    // what one key press moves the slider, or the target is missed.
    const int steps = static_cast<int>(std::lround((value - slider->minimum()) / step));
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(s, Qt::Key_Right);
}

// A copy of the three "changed by the user" marks at one moment, so that a test can compare them
// together.
struct Flags {
    bool deblock, vaq, psyRD;
};

Flags flags()
{
    // The state is one object shared with the form, so the marks are copied out by value. A result
    // kept by the caller does not follow later changes.
    const ControllerState &state = controllerState();
    return {state.deblockChanged, state.vaqChanged, state.psyRDChanged};
}

} // namespace

// Each private slot is a test, and a slot with the same name plus _data fills its table. Qt Test
// runs init() and cleanup() around every row, so each row starts from a newly built form and
// depends on no earlier row.
class TestRateControls : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rateModeRoundTrip();
    void rateModeNoSwitch_data();
    void rateModeNoSwitch();
    void stepperPairs_data();
    void stepperPairs();
    void numberFields_data();
    void numberFields();
    void emptiedRateFieldKeepsItsValue();
    void defaultQualityItems_data();
    void defaultQualityItems();
    void tuneDefaults_data();
    void tuneDefaults();
    void sliderLabels_data();
    void sliderLabels();
    void vaqAutoBox_data();
    void vaqAutoBox();
    void autoSAR_data();
    void autoSAR();

private:
    Application m_app;
    // Borrowed from m_app and valid from init() to cleanup(); the tests must not delete it or keep
    // it.
    TessorController *c = nullptr;
};

void TestRateControls::init()
{
    // The tests count on the values of a newly built form: CRF mode with a quantizer of 20, a
    // saved bitrate of 1000 and an SAR of 1:1.
    m_app = buildApplication();
    c = m_app.controller;
    m_app.window->show();
    QApplication::setActiveWindow(m_app.window);
    // Typed keys and focus checks need an active window. If the window does not become active, the
    // test fails here instead of in some later focus comparison.
    QVERIFY(QTest::qWaitForWindowActive(m_app.window));
}

void TestRateControls::cleanup()
{
    destroyApplication(m_app);
    // The pointer came from the application just destroyed, so it is cleared rather than left
    // dangling until the next init().
    c = nullptr;
}

void TestRateControls::rateModeRoundTrip()
{
    ControllerState &state = controllerState();
    LogCapture log;

    // 23 differs from the starting 20, so the value that comes back later can't be mistaken for
    // the default.
    typeAndCommit(c->quantizer, "23");
    QCOMPARE(state.quantStepperValue, 23);

    chooseItem(c->encodeMode, 1);
    // The whole list is compared, character for character, so this also proves that the switch ran
    // exactly once.
    QCOMPARE(log.lines(), QStringList{"Shifing to Bitrate Mode..."});
    QCOMPARE(c->quantLabel->text(), QString("Bitrate:"));
    // Nothing has been typed in bitrate mode yet, so the field shows the starting value of
    // savedBitrate.
    QCOMPARE(c->quantizer->text(), QString("1000"));
    QCOMPARE(c->quantStepper->intValue(), 1000);
    QCOMPARE(c->quantStepper->minValue(), 0.0);
    // One field and one stepper serve both modes, so the stepper's range has to change together
    // with the caption: up to 1000000 for a bitrate, up to 51 for a CRF.
    QCOMPARE(c->quantStepper->maxValue(), 1000000.0);
    QCOMPARE(c->quantStepper->increment(), 1.0);
    // The quantizer is put aside in savedQuantizer at the moment of leaving CRF mode. That is the
    // value the way back restores.
    QCOMPARE(state.savedQuantizer, 23);
    QCOMPARE(state.quantStepperValue, 23); // the switch leaves it alone

    // Committed in bitrate mode, so the next switch must store it in savedBitrate and leave the 23
    // in savedQuantizer alone.
    typeAndCommit(c->quantizer, "2500");
    chooseItem(c->encodeMode, 0);
    QCOMPARE(log.lines(), (QStringList{"Shifing to Bitrate Mode...", "Shifing to CRF Mode..."}));
    QCOMPARE(c->quantLabel->text(), QString("Quantizer:"));
    QCOMPARE(c->quantizer->text(), QString("23"));
    QCOMPARE(c->quantStepper->intValue(), 23);
    QCOMPARE(c->quantStepper->maxValue(), 51.0);
    QCOMPARE(c->quantStepper->minValue(), 0.0);
    QCOMPARE(state.savedBitrate, 2500);

    // The bitrate left behind comes back.
    chooseItem(c->encodeMode, 1);
    QCOMPARE(c->quantizer->text(), QString("2500"));
    QCOMPARE(c->quantStepper->intValue(), 2500);
}

void TestRateControls::rateModeNoSwitch_data()
{
    // The caption is what tells the form which mode it shows. A switch needs the caption of the
    // one mode and the menu choice of the other; each of these rows breaks that pairing, so
    // nothing may change.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("tag");

    QTest::newRow("CRF shown, CRF chosen") << "Quantizer:" << 0;
    QTest::newRow("bitrate shown, bitrate chosen") << "Bitrate:" << 1;
    QTest::newRow("caption names neither, CRF chosen") << "Rate:" << 0;
    QTest::newRow("caption names neither, bitrate chosen") << "Rate:" << 1;
    // With "Quantizer:" this choice would switch to bitrate. The small q alone prevents it, which
    // pins an exact comparison.
    QTest::newRow("caption differs in case") << "quantizer:" << 1;
    QTest::newRow("empty caption") << "" << 1;
}

void TestRateControls::rateModeNoSwitch()
{
    QFETCH(QString, caption);
    QFETCH(int, tag);
    ControllerState &state = controllerState();
    // Set directly on the label, behind the form's back, so the caption can disagree with the real
    // mode. The form is still in CRF mode here, with CRF limits on the field.
    c->quantLabel->setText(caption);
    typeAndCommit(c->quantizer, "31");
    // Read before the menu choice and compared afterwards, so the row checks that the range is
    // unchanged, whatever it is.
    const double maximum = c->quantStepper->maxValue();

    // Created after the typing, so that it records just what the menu choice logs.
    LogCapture log;
    chooseItem(c->encodeMode, tag);

    QVERIFY(log.lines().isEmpty());
    QCOMPARE(c->quantLabel->text(), caption);
    QCOMPARE(c->quantizer->text(), QString("31"));
    QCOMPARE(c->quantStepper->intValue(), 31);
    QCOMPARE(c->quantStepper->maxValue(), maximum);
    // These are the starting values. A switch by mistake would have put the 31 aside in one of
    // them.
    QCOMPARE(state.savedQuantizer, 20);
    QCOMPARE(state.savedBitrate, 1000);
}

void TestRateControls::stepperPairs_data()
{
    QTest::addColumn<QString>("pair");
    // A row fills at most one of "typed" and "put". With both empty, the arrow acts on the value
    // the form started with.
    QTest::addColumn<QString>("typed"); // typed into the field, if anything
    QTest::addColumn<QString>("put");   // or put there by the program, marked as edited
    QTest::addColumn<QString>("arrow"); // then: "up" or "down" clicked; empty: the field is left
    QTest::addColumn<int>("expected");

    // The fraction is cut off, not rounded: 23.9 becomes 23 in the state, the stepper and the
    // field's own text.
    QTest::newRow("rate field 23.9") << "quant"
                                     << "23.9"
                                     << ""
                                     << "" << 23;
    // The field starts at 20, so one click gives 21.
    QTest::newRow("rate stepper up") << "quant"
                                     << ""
                                     << ""
                                     << "up" << 21;
    QTest::newRow("SAR x stepper up") << "sarx"
                                      << ""
                                      << ""
                                      << "up" << 2;
    QTest::newRow("SAR y field 33") << "sary"
                                    << "33"
                                    << ""
                                    << "" << 33;
    QTest::newRow("SAR y stepper up") << "sary"
                                      << ""
                                      << ""
                                      << "up" << 2;
    // The field's own action reads any text the way the form reads numbers, whatever put it
    // there; typing cannot put these in (the fields' validators refuse them).
    QTest::newRow("rate field with blanks and sign") << "quant"
                                                     << ""
                                                     << "  -7kbit"
                                                     << "" << -7;
    // A text without a leading number reads as 0, and the 0 is written back over "abc".
    QTest::newRow("rate field without digits") << "quant"
                                               << ""
                                               << "abc"
                                               << "" << 0;
    QTest::newRow("SAR x field 40.5") << "sarx"
                                      << ""
                                      << "40.5"
                                      << "" << 40;
    // The arrow steps from what was typed and not yet committed, not from the old value.
    QTest::newRow("rate 30 typed, then up") << "quant"
                                            << "30"
                                            << ""
                                            << "up" << 31;
    // 29 is one below the typed 30. Stepping from the committed 20 would give 19.
    QTest::newRow("rate 30 typed, then down") << "quant"
                                              << "30"
                                              << ""
                                              << "down" << 29;
    QTest::newRow("SAR x 4 typed, then up") << "sarx"
                                            << "4"
                                            << ""
                                            << "up" << 5;
    QTest::newRow("SAR y 9 typed, then down") << "sary"
                                              << "9"
                                              << ""
                                              << "down" << 8;
    // A text that is no term at all is not taken: the step starts from the value shown.
    QTest::newRow("SAR y 7.5 put in, then up") << "sary"
                                               << ""
                                               << "7.5"
                                               << "up" << 2;
}

void TestRateControls::stepperPairs()
{
    QFETCH(QString, pair);
    QFETCH(QString, typed);
    QFETCH(QString, put);
    QFETCH(QString, arrow);
    QFETCH(int, expected);
    ControllerState &state = controllerState();

    QLineEdit *field = pair == "quant"  ? c->quantizer
                       : pair == "sarx" ? c->SARXField
                                        : c->SARYField;
    Stepper *stepper = pair == "quant"  ? c->quantStepper
                       : pair == "sarx" ? c->SARXStepper
                                        : c->SARYStepper;
    // A pointer into the live state, read again after the action, so the comparison below sees
    // what the form wrote.
    int *stored = pair == "quant"  ? &state.quantStepperValue
                  : pair == "sarx" ? &state.sarXValue
                                   : &state.sarYValue;
    // A pointer to the action itself, so the third path below can call it directly. The three
    // actions need the same signature for this expression to compile.
    const auto action = pair == "quant"  ? &TessorController::quantStepperSet
                        : pair == "sarx" ? &TessorController::sarxStepperSet
                                         : &TessorController::saryStepperSet;

    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field);
    if (!typed.isEmpty()) {
        field->selectAll();
        QTest::keyClicks(field, typed);
        // Checks that the validator let every key through. Without it, a refused key would look
        // like a fault in the stepper.
        QCOMPARE(field->text(), typed);
    }
    if (!put.isEmpty()) {
        field->setText(put);
        // setText() clears the modified mark that real typing sets, so it is set again by hand to
        // make the text count as edited.
        field->setModified(true);
    }
    if (!arrow.isEmpty()) {
        // The arrows are found by object name, so "up" and "down" in the table must match the
        // names of the stepper's buttons.
        auto *button = stepper->findChild<QToolButton *>(arrow);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (!put.isEmpty()) {
        // As the field sends it when left; a text the validator refuses is never left so.
        (c->*action)(field);
    } else {
        // Reached when text was typed and no arrow is given: leaving the field is what commits it.
        QTest::keyClick(field, Qt::Key_Tab);
    }

    // State, field and stepper hold the value separately, and all three have to agree after either
    // way of changing it.
    QCOMPARE(*stored, expected);
    QCOMPARE(field->text(), QString::number(expected));
    QCOMPARE(stepper->intValue(), expected);
}

void TestRateControls::numberFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("bitrate");    // the form in bitrate mode
    // The text is typed key by key, and the validator judges each key against what the field would
    // then hold. A refused key is skipped and the next one is tried.
    QTest::addColumn<QString>("typed");   // over the selected text; "(erased)": Backspace
    QTest::addColumn<QString>("shown");   // what the field holds then
    QTest::addColumn<QString>("refusal"); // the alert Encode's value check shows, if any

    // Refused keys leave the field as it was: a letter typed over "20" keeps "20".
    QTest::newRow("letters") << "quant" << false << "abc"
                             << "20"
                             << "";
    // The 2 goes in, the x is refused and the 5 follows, which leaves 25.
    QTest::newRow("letters among digits") << "quant" << false << "2x5"
                                          << "25"
                                          << "";
    QTest::newRow("empty") << "quant" << false << "(erased)"
                           << ""
                           << "No valid quantizer";
    // The 6 is a valid start. The 0 would make 60, above 51, so it is refused and a valid CRF of 6
    // remains.
    QTest::newRow("CRF above 51") << "quant" << false << "60"
                                  << "6"
                                  << "";
    QTest::newRow("a decimal CRF") << "quant" << false << "23.5"
                                   << "23.5"
                                   << "";
    QTest::newRow("a second point") << "quant" << false << "2.3.5"
                                    << "2.35"
                                    << "";
    // A point can be typed, since digits may follow it, but alone it is not a finished number. The
    // field accepts the key and the value check refuses the result.
    QTest::newRow("a lone point") << "quant" << false << "."
                                  << "."
                                  << "No valid quantizer";
    QTest::newRow("a negative bitrate") << "quant" << true << "-500"
                                        << "500"
                                        << "";
    // The 0 stays in the field although the stepper's range begins at 0. The value check turns it
    // down as a bitrate.
    QTest::newRow("a bitrate of 0") << "quant" << true << "0"
                                    << "0"
                                    << "No valid bitrate";
    QTest::newRow("a decimal bitrate") << "quant" << true << "2500.5"
                                       << "25005"
                                       << "";
    // Six digits give 200000. The seventh would make 2000000, past the limit of 1000000, and is
    // refused.
    QTest::newRow("a bitrate past the stepper's range") << "quant" << true << "2000000"
                                                        << "200000"
                                                        << "";
    QTest::newRow("SAR letters") << "sarx" << false << "x"
                                 << "1"
                                 << "";
    QTest::newRow("SAR term 0") << "sary" << false << "0"
                                << "0"
                                << "No valid sample aspect ratio";
    QTest::newRow("SAR term empty") << "sarx" << false << "(erased)"
                                    << ""
                                    << "No valid sample aspect ratio";
    // 7000 is within the limit; the last 0 would make 70000, above 65535, so it does not go in.
    QTest::newRow("SAR term past 65535") << "sary" << false << "70000"
                                         << "7000"
                                         << "";
    QTest::newRow("SAR decimal") << "sarx" << false << "1.5"
                                 << "15"
                                 << "";
}

void TestRateControls::numberFields()
{
    QFETCH(QString, field);
    QFETCH(bool, bitrate);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, refusal);
    // The mode is switched before anything is typed, because the rules for the rate field depend
    // on it.
    if (bitrate)
        chooseItem(c->encodeMode, 1);
    QLineEdit *edit = field == "quant"  ? c->quantizer
                      : field == "sarx" ? c->SARXField
                                        : c->SARYField;
    edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    edit->selectAll();
    if (typed == QLatin1String("(erased)"))
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
    // The validator and the value check must agree: the input is acceptable exactly when no alert
    // is expected.
    QCOMPARE(edit->hasAcceptableInput(), refusal.isEmpty());

    // Set up before the check runs, because a modal alert holds up the call until it is answered.
    // The click has to be arranged beforehand or the test would hang.
    ModalAnswerer answerer;
    if (!refusal.isEmpty())
        answerer.clickButton(QStringLiteral("OK"));
    QCOMPARE(c->passesValueChecks(), refusal.isEmpty());
    if (!refusal.isEmpty()) {
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, refusal);
        // Nothing was put in its place: the field holds what the user left there, and is
        // where the typing goes on once the window is back.
        QCOMPARE(edit->text(), shown);
        // Asks the window rather than the application. The window remembers its focus child even
        // while it is not active, which can be the case just after an alert closes.
        QCOMPARE(m_app.window->focusWidget(), edit);
    }
}

// A field left empty holds no value: a mode switch puts aside the value it showed before,
// never a 0 read from nothing (a CRF of 0 is lossless).
void TestRateControls::emptiedRateFieldKeepsItsValue()
{
    ControllerState &state = controllerState();
    typeAndCommit(c->quantizer, "23");
    // typeAndCommit() left the field with Tab, so the focus has to return before Backspace can
    // erase the text.
    c->quantizer->setFocus();
    c->quantizer->selectAll();
    QTest::keyClick(c->quantizer, Qt::Key_Backspace);
    QCOMPARE(c->quantizer->text(), QString());

    chooseItem(c->encodeMode, 1);
    // The last committed 23 is saved, neither 0 from the empty text nor the starting 20, and the
    // switch back below shows it again.
    QCOMPARE(state.savedQuantizer, 23);
    QCOMPARE(c->quantizer->text(), QString("1000"));
    chooseItem(c->encodeMode, 0);
    QCOMPARE(c->quantizer->text(), QString("23"));
}

void TestRateControls::defaultQualityItems_data()
{
    QTest::addColumn<int>("mode"); // -1: as the form starts
    QTest::addColumn<QString>("title");

    QTest::newRow("at start, MP3 by quality") << -1 << "2";
    QTest::newRow("AAC by quality") << 0 << "High";
    QTest::newRow("AAC by bitrate") << 1 << "160";
    QTest::newRow("MP3 by quality") << 2 << "2";
    QTest::newRow("MP3 by bitrate") << 3 << "192";
}

void TestRateControls::defaultQualityItems()
{
    QFETCH(int, mode);
    QFETCH(QString, title);
    // The row with -1 skips all this and reads the menu as the form was built.
    if (mode >= 0) {
        // From another menu and through a mode without one, as a user would come.
        chooseItem(c->audioMode, mode == 1 ? 3 : 1);
        // A choice made in another mode's menu must not carry over. The detour uses mode 1, or
        // mode 3 when mode 1 is the one under test, so that it never starts in the tested mode.
        selectItem(c->audioQuality, 0);
        chooseItem(c->audioMode, 4);
        chooseItem(c->audioMode, mode);
    }
    QCOMPARE(c->audioQuality->titleOfSelectedItem(), title);
    // "High" is a word rather than a number, so the tag is checked as well as the title.
    if (mode == 0) // the encoder's quality 96 of 127
        QCOMPARE(c->audioQuality->selectedTag(), 3);
}

void TestRateControls::tuneDefaults_data()
{
    QTest::addColumn<int>("tag");
    // Deblock labels are whole numbers and show zero as "0". The other labels have six decimals
    // and show zero as "Off".
    QTest::addColumn<QStringList>("labels"); // deblock A, deblock B, VAQ, RD, trellis
    QTest::addColumn<QList<double>>("values");

    QTest::newRow("Default") << 0 << QStringList{"0", "0", "1.000000", "1.000000", "Off"}
                             << QList<double>{0, 0, 1.0, 1.0, 0.0};
    QTest::newRow("Animation") << 1 << QStringList{"1", "1", "0.600000", "0.400000", "Off"}
                               << QList<double>{1, 1, 0.6, 0.4, 0.0};
    QTest::newRow("Film") << 2 << QStringList{"-1", "-1", "1.000000", "1.000000", "0.150000"}
                          << QList<double>{-1, -1, 1.0, 1.0, 0.15};
    QTest::newRow("Grain") << 3 << QStringList{"-2", "-2", "0.500000", "1.000000", "0.250000"}
                           << QList<double>{-2, -2, 0.5, 1.0, 0.25};
    QTest::newRow("Fastdecode") << 4 << QStringList{"0", "0", "0.600000", "0.400000", "Off"}
                                << QList<double>{0, 0, 0.6, 0.4, 0.0};
    // No row: the sliders keep where the user left them (see the moves below).
    QTest::newRow("tag without a row") << 9 << QStringList{"3", "-4", "Off", "1.500000", "0.350000"}
                                       << QList<double>{3, -4, 0.0, 1.5, 0.35};
}

void TestRateControls::tuneDefaults()
{
    QFETCH(int, tag);
    QFETCH(QStringList, labels);
    QFETCH(QList<double>, values);
    // Gives the menu an entry whose tag has no tune defaults, so the last row can be chosen
    // through the menu like the others.
    c->tuneMode->addItem("Custom", 9);

    // These positions differ from the defaults of every tune in the table, so a slider that the
    // choice fails to move is noticed.
    moveSliderTo(c->deblockASlider, 3, 1);
    moveSliderTo(c->deblockBSlider, -4, 1);
    moveSliderTo(c->VAQSlider, 0.0, 0.05);
    moveSliderTo(c->RDSlider, 1.5, 0.05);
    moveSliderTo(c->TrellisSlider, 0.35, 0.05);
    // Not a tune setting; it is moved so that the checks below can show the choice leaves it
    // alone.
    moveSliderTo(c->fadeCompensationSlider, 0.5, 0.05);
    // Checked after the VAQ slider has been moved, because the box disables that slider and a
    // disabled slider takes no keys.
    c->VAQAutoCheckBox->setCheckState(Qt::Checked);
    // All three marks have to be set at this point, or finding them clear after the tune choice
    // would prove nothing.
    QVERIFY(flags().deblock && flags().vaq && flags().psyRD);
    // Stale texts show that the tune choice refreshes every label itself.
    const QList<QLabel *> tuned = {c->deblockALabel, c->deblockBLabel, c->VAQLabel, c->RDLabel,
                                   c->TrellisLabel};
    for (QLabel *label : tuned)
        label->setText("stale");

    chooseItem(c->tuneMode, tag);

    // The order must match the label list above and the columns of the table, since one index runs
    // through all of them.
    const QList<DoubleSlider *> sliders = {c->deblockASlider, c->deblockBSlider, c->VAQSlider,
                                           c->RDSlider, c->TrellisSlider};
    for (int i = 0; i < sliders.size(); ++i) {
        QCOMPARE(tuned[i]->text(), labels[i]);
        // Exact: these reach the encoder, so no rounding noise may creep in.
        QVERIFY2(std::fabs(sliders[i]->doubleValue() - values[i]) < 1e-12,
                 qPrintable(sliders[i]->objectName()));
    }
    // Choosing a tune clears the marks even for the tag without a row, where the sliders stay put.
    QVERIFY(!flags().deblock && !flags().vaq && !flags().psyRD);
    QCOMPARE(c->fadeCompLabel->text(), QString("0.500000"));
    QCOMPARE(c->fadeCompensationSlider->doubleValue(), 0.5);
    // The tune sets the VAQ value without releasing the auto box.
    QCOMPARE(c->VAQAutoCheckBox->checkState(), Qt::Checked);

    // Each tune value sits on a stop of its slider: one step away and back shows it again.
    c->VAQAutoCheckBox->setCheckState(Qt::Unchecked);
    // The auto box was unchecked just above because the VAQ slider has to take keys in this loop.
    for (int i = 0; i < sliders.size(); ++i) {
        QSlider *s = sliders[i]->slider();
        // At the right end a Right press does nothing, and the Left after it would leave the
        // slider one step too low. There the pair of keys is sent the other way round.
        const bool atEnd = s->value() == s->maximum();
        QTest::keyClick(s, atEnd ? Qt::Key_Left : Qt::Key_Right);
        QTest::keyClick(s, atEnd ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(tuned[i]->text(), labels[i]);
    }
}

void TestRateControls::sliderLabels_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("label");
    // Empty means the row does not check the other label.
    QTest::addColumn<QString>("otherDeblockLabel"); // for the deblock rows
    // Empty means that all three marks must stay clear, as for fade compensation.
    QTest::addColumn<QString>("flag");              // the one flag that must be set

    QTest::newRow("VAQ at zero") << "VAQSlider" << 0.0 << 0.05 << "Off"
                                 << ""
                                 << "vaq";
    QTest::newRow("VAQ at 0.6") << "VAQSlider" << 0.6 << 0.05 << "0.600000"
                                << ""
                                << "vaq";
    QTest::newRow("VAQ at 2") << "VAQSlider" << 2.0 << 0.05 << "2.000000"
                              << ""
                              << "vaq";
    // The first stop above zero must show a number, so "Off" belongs to zero itself and not to
    // small values.
    QTest::newRow("RD at 0.05") << "RDSlider" << 0.05 << 0.05 << "0.050000"
                                << ""
                                << "psyRD";
    QTest::newRow("RD at zero") << "RDSlider" << 0.0 << 0.05 << "Off"
                                << ""
                                << "psyRD";
    // Trellis has no mark of its own: moving it sets the same one as the RD slider.
    QTest::newRow("trellis at 0.15") << "TrellisSlider" << 0.15 << 0.05 << "0.150000"
                                     << ""
                                     << "psyRD";
    QTest::newRow("fade at zero") << "fadeCompensationSlider" << 0.0 << 0.05 << "Off"
                                  << ""
                                  << "";
    QTest::newRow("fade at 0.7") << "fadeCompensationSlider" << 0.7 << 0.05 << "0.700000"
                                 << ""
                                 << "";
    // Film sets both deblock values to -1; moving one refreshes both labels.
    QTest::newRow("only deblock B to -3") << "deblockBSlider" << -3.0 << 1.0 << "-3"
                                          << "-1"
                                          << "deblock";
    QTest::newRow("only deblock A to 6") << "deblockASlider" << 6.0 << 1.0 << "6"
                                         << "-1"
                                         << "deblock";
    QTest::newRow("deblock A to 0") << "deblockASlider" << 0.0 << 1.0 << "0"
                                    << "-1"
                                    << "deblock";
}

void TestRateControls::sliderLabels()
{
    QFETCH(QString, slider);
    QFETCH(double, value);
    QFETCH(double, step);
    QFETCH(QString, label);
    QFETCH(QString, otherDeblockLabel);
    QFETCH(QString, flag);

    chooseItem(c->tuneMode, 2); // Film: every flag clear, deblock labels "-1"
    // Looked up by object name, so the names in the table must match those the form gives its
    // sliders.
    auto *s = m_app.window->findChild<DoubleSlider *>(slider);
    QVERIFY(s);
    QLabel *own = slider == "VAQSlider"                ? c->VAQLabel
                  : slider == "RDSlider"               ? c->RDLabel
                  : slider == "TrellisSlider"          ? c->TrellisLabel
                  : slider == "fadeCompensationSlider" ? c->fadeCompLabel
                  : slider == "deblockASlider"         ? c->deblockALabel
                                                       : c->deblockBLabel;

    // For trellis at 0.15 the target equals Film's own value. The slider still goes to its left
    // end first and comes back, so it counts as moved and its mark is set.
    moveSliderTo(s, value, step);

    QCOMPARE(own->text(), label);
    if (!otherDeblockLabel.isEmpty()) {
        // The own label is one of the two deblock labels in these rows, so the other one is
        // whichever it is not.
        QLabel *other = own == c->deblockALabel ? c->deblockBLabel : c->deblockALabel;
        QCOMPARE(other->text(), otherDeblockLabel);
    }
    const Flags f = flags();
    // Each mark is compared whether or not it is expected, so a slider that sets a wrong or an
    // extra one fails too.
    QCOMPARE(f.deblock, flag == "deblock");
    QCOMPARE(f.vaq, flag == "vaq");
    QCOMPARE(f.psyRD, flag == "psyRD");
}

void TestRateControls::vaqAutoBox_data()
{
    // Differs from "state" in each row, because a check box reports a change of state and setting
    // the same state again would trigger nothing.
    QTest::addColumn<Qt::CheckState>("before");
    QTest::addColumn<Qt::CheckState>("state");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("unchecked") << Qt::Checked << Qt::Unchecked << true;
    // The mixed state counts as automatic and locks the slider, just as checked does.
    QTest::newRow("mixed") << Qt::Unchecked << Qt::PartiallyChecked << false;
    QTest::newRow("checked") << Qt::Unchecked << Qt::Checked << false;
}

void TestRateControls::vaqAutoBox()
{
    QFETCH(Qt::CheckState, before);
    QFETCH(Qt::CheckState, state);
    QFETCH(bool, enabled);

    chooseItem(c->tuneMode, 1); // Animation: VAQ 0.6, flags clear
    // Brings the box into its starting state. In the "unchecked" row this disables the slider
    // first, so the next call has something to enable.
    c->VAQAutoCheckBox->setCheckState(before);
    c->VAQAutoCheckBox->setCheckState(state);

    QCOMPARE(c->VAQSlider->isEnabled(), enabled);
    // The inner slider is what the user drags, so it has to follow the outer widget.
    QCOMPARE(c->VAQSlider->slider()->isEnabled(), enabled);
    QCOMPARE(c->VAQAutoCheckBox->checkState(), state);
    QCOMPARE(c->VAQSlider->doubleValue(), 0.6);
    QCOMPARE(c->VAQLabel->text(), QString("0.600000"));
    // Locking or releasing the slider is not a change of the VAQ value, so its mark stays clear.
    QVERIFY(!controllerState().vaqChanged);
}

void TestRateControls::autoSAR_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("dest");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("x"); // -1: the SAR must stay as it was, fields untouched
    QTest::addColumn<int>("y");

    const QString src = "/videos/clip.mov";
    const QString dst = "/videos/clip-export.mkv";
    // Indexed by menu tag. The SAR is the display ratio times height over width, in lowest terms:
    // for tag 1, 4*480 : 3*720 = 1920:2160 = 8:9. Tag 0 gives 1:1 whatever the size.
    const int expected480[][2] = {{1, 1}, {8, 9}, {32, 27}, {89, 75}, {47, 30}, {2, 3}};
    for (int tag = 0; tag <= 5; ++tag)
        QTest::addRow("720x480 tag %d", tag)
            << 720 << 480 << src << dst << tag << expected480[tag][0] << expected480[tag][1];
    // 4*576 : 3*720 = 2304:2160, which reduces by 144 to 16:15.
    QTest::newRow("720x576 4:3") << 720 << 576 << src << dst << 1 << 16 << 15;
    QTest::newRow("720x576 16:9") << 720 << 576 << src << dst << 2 << 64 << 45;

    // No source probed yet: the placeholder -1 x -1 gives the display ratio's own terms.
    const int expectedUnknown[][2] = {{4, 3}, {16, 9}, {89, 50}, {47, 20}, {1, 1}};
    // Tag 0 is left out, so the table above starts at tag 1 and is read with tag - 1. The two
    // factors of -1 cancel, which leaves 4:3 for tag 1.
    for (int tag = 1; tag <= 5; ++tag)
        QTest::addRow("no source size tag %d", tag)
            << -1 << -1 << src << dst << tag << expectedUnknown[tag - 1][0]
            << expectedUnknown[tag - 1][1];

    // A width of 0 would make the second term 0, which is no ratio, so nothing is changed.
    QTest::newRow("width 0") << 0 << 480 << src << dst << 1 << -1 << -1;
    // Unlike the width, a height of 0 does go through: 4*0 : 3*720 = 0:2160 reduces to 0:1. The
    // expected 0 is therefore a real value and not the -1 that means "unchanged".
    QTest::newRow("height 0") << 720 << 0 << src << dst << 1 << 0 << 1;
    // Tag 0 needs no size at all, yet with an empty path even its 1:1 is not applied.
    QTest::newRow("empty destination, tag 0") << 720 << 480 << src << "" << 0 << -1 << -1;
    QTest::newRow("empty source") << 720 << 480 << "" << dst << 2 << -1 << -1;

    // 89*1081 : 50*1921 = 96209:96050 is already in lowest terms; one halving rounds
    // 48104.5 up. 2161/3841 needs two halvings, the second with two halves to round.
    QTest::newRow("halved once") << 1921 << 1081 << src << dst << 3 << 48105 << 48025;
    // 89*2161 : 50*3841 = 192329:192050 has no common factor. The first halving gives 96165:96025,
    // the second 48083:48013. The 5 shared by the middle pair is not taken out, so the ratio is
    // not reduced again between halvings.
    QTest::newRow("halved twice") << 3841 << 2161 << src << dst << 3 << 48083 << 48013;
    // Products beyond 32 bits still reduce to the ratio itself.
    QTest::newRow("huge square source 2.35:1")
        << 100000000 << 100000000 << src << dst << 4 << 47 << 20;
    // 89 * 50000000 is 4450000000, too large even for an unsigned 32-bit number, while 50 *
    // 50000000 is too large just for a signed one.
    QTest::newRow("huge square source 1.78:1")
        << 50000000 << 50000000 << src << dst << 3 << 89 << 50;
}

void TestRateControls::autoSAR()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, source);
    QFETCH(QString, dest);
    QFETCH(int, tag);
    QFETCH(int, x);
    QFETCH(int, y);
    ControllerState &state = controllerState();

    // Commits 7:5, a ratio none of the rows expects, so an SAR that was left alone can be told
    // from one that was worked out.
    typeAndCommit(c->SARXField, "7");
    typeAndCommit(c->SARYField, "5");
    // Typed but not committed: a refresh would replace these texts.
    c->SARXField->setText("7.0");
    // setText() bypasses the validator, which would refuse the point. "5.0" is the same number as
    // the committed 5 but a different text, so rewriting the field would show.
    c->SARYField->setText("5.0");
    c->sourceFileBox->setText(source);
    c->destFileBox->setText(dest);
    state.sourceWidth = width;
    state.sourceHeight = height;

    // Comes last, since the calculation runs when the menu entry is chosen and uses the paths and
    // the size set above.
    chooseItem(c->ARAutoCalc, tag);

    // Tests for a negative x rather than for zero, because the row with height 0 expects a real x
    // of 0.
    if (x < 0) {
        QCOMPARE(state.sarXValue, 7);
        QCOMPARE(state.sarYValue, 5);
        QCOMPARE(c->SARXField->text(), QString("7.0"));
        QCOMPARE(c->SARYField->text(), QString("5.0"));
        QCOMPARE(c->SARXStepper->intValue(), 7);
        QCOMPARE(c->SARYStepper->intValue(), 5);
        return;
    }
    QCOMPARE(state.sarXValue, x);
    QCOMPARE(state.sarYValue, y);
    QCOMPARE(c->SARXField->text(), QString::number(x));
    QCOMPARE(c->SARYField->text(), QString::number(y));
    QCOMPARE(c->SARXStepper->intValue(), x);
    QCOMPARE(c->SARYStepper->intValue(), y);
}

// Supplies main() with a QApplication, which the widgets need. The include after it brings in the
// moc output, required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestRateControls)
#include "tst_ratecontrols.moc"
