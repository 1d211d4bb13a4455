// Start-up: the form and panel exist with every control under its name, the controller's
// state starts where the rest of the app expects it, and the app refuses to run headless.

#include "app/ApplicationBuilder.h"
#include "form/ControllerState.h"
#include "form/TessorController.h"
#include "platform/Bundle.h"
#include "platform/TextReadings.h"
#include "widgets/DoubleProgressBar.h"
#include "widgets/DoubleSlider.h"
#include "widgets/Menu.h"
#include "widgets/PopUp.h"
#include "widgets/RadioGroup.h"
#include "widgets/Stepper.h"

#include "FakeTool.h"
#include "ModalAnswerer.h"
#include "RealTools.h"

#include "widgets/Dialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Builds the real form and panel inside the test process and reads them back, and starts the
// tessor program as a child where the behaviour is that of a whole process: its refusal without a
// display and its exit on a signal. Tests that need the form keep what buildApplication() returns
// in m_app, so cleanup() can destroy it even when a failed check leaves the test early. The bundle
// directory and controllerState() are shared by the whole process, so a test that needs them
// otherwise sets them before it builds.
class FoundationTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every data row, so the empty bundle that
    // missingEncoderStartsNormally() sets does not reach the test after it.
    void init() { RealTools::useBuiltBundle(); }
    // Also runs after tests that built nothing, such as headlessStartSaysWhy(), and after
    // closingTheFormStopsARunningEncoder(), which has already torn its form down.
    // destroyApplication() therefore has to accept an m_app in either state.
    void cleanup() { destroyApplication(m_app); }

    void everyControlIsThereUnderItsName_data();
    void everyControlIsThereUnderItsName();
    void startValues();
    void itemListsCarryTheirTags();
    void formOpensInCrfModeWithConsistentLabels();
    void missingEncoderStartsNormally();
    void encodeRightAfterStartIsRefused();
    void headlessStartSaysWhy();
    void terminationSignalQuitsCleanly();
    void alertsShowTextAsPlainText();
    void closingTheFormStopsARunningEncoder();

private:
    Application m_app;
};

void FoundationTest::everyControlIsThereUnderItsName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    const QList<QPair<const char *, const char *>> controls = {
        {"sourceFileBox", "QLineEdit"},
        {"audioSourceFileBox", "QLineEdit"},
        {"destFileBox", "QLineEdit"},
        {"sourceBrowseButton", "QPushButton"},
        {"audioSourceBrowseButton", "QPushButton"},
        {"destBrowseButton", "QPushButton"},
        {"containerRadio", "RadioGroup"},
        {"encodeMode", "PopUp"},
        {"quantLabel", "QLabel"},
        {"quantizer", "QLineEdit"},
        {"quantStepper", "Stepper"},
        {"presetMode", "PopUp"},
        {"tuneMode", "PopUp"},
        {"audioMode", "PopUp"},
        {"audioQuality", "PopUp"},
        {"mp3QualityMenu", "Menu"},
        {"mp3bitrateMenu", "Menu"},
        {"aacbitrateMenu", "Menu"},
        {"aacqualityMenu", "Menu"},
        {"audioQualityLabel", "QLabel"},
        {"deblockASlider", "DoubleSlider"},
        {"deblockALabel", "QLabel"},
        {"deblockBSlider", "DoubleSlider"},
        {"deblockBLabel", "QLabel"},
        {"SARXField", "QLineEdit"},
        {"SARXStepper", "Stepper"},
        {"SARYField", "QLineEdit"},
        {"SARYStepper", "Stepper"},
        {"ARAutoCalc", "PopUp"},
        {"VAQSlider", "DoubleSlider"},
        {"VAQAutoCheckBox", "QCheckBox"},
        {"VAQLabel", "QLabel"},
        {"RDSlider", "DoubleSlider"},
        {"RDLabel", "QLabel"},
        {"TrellisSlider", "DoubleSlider"},
        {"TrellisLabel", "QLabel"},
        {"fadeCompensationSlider", "DoubleSlider"},
        {"fadeCompLabel", "QLabel"},
        {"displayStatsCheckBox", "QCheckBox"},
        {"onlyKeyframesCheckBox", "QCheckBox"},
        {"levelPopUp", "PopUp"},
        {"customFlags", "QLineEdit"},
        {"textLabel", "QLabel"},
        {"closePanelButton", "QPushButton"},
        {"textWindow", "QPlainTextEdit"},
        {"progBar", "DoubleProgressBar"},
        {"completeLabel", "QLabel"},
        {"fpsLabel", "QLabel"},
        {"etaLabel", "QLabel"},
    };
    // One row for each control, tagged with its name: a missing control fails its own row and the
    // others are still checked.
    for (const auto &[name, kind] : controls)
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind);
}

void FoundationTest::everyControlIsThereUnderItsName()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    m_app = buildApplication();
    QObject *found = m_app.window->findChild<QObject *>(name);
    if (!found)
        found = m_app.encodePanel->findChild<QObject *>(name);
    // Has to come before the kind check, which dereferences found; a failed QVERIFY2 returns from
    // the test.
    QVERIFY2(found, qPrintable(name));
    // A control of that kind, or one made from it that only sizes itself differently.
    QVERIFY2(found->inherits(kind.toLatin1().constData()),
             qPrintable(name + QStringLiteral(" is a ") +
                        QString::fromLatin1(found->metaObject()->className())));

    // Progress controls live on the panel, which stays up while the form is hidden.
    const QStringList onPanel = {"closePanelButton", "textWindow", "progBar",
                                 "completeLabel",    "fpsLabel",   "etaLabel"};
    // Checks both directions: "fpsLabel" must be found on the panel, and "quantizer" must not be,
    // so a control that moves to the other window fails here although the search above still finds
    // it.
    QCOMPARE(m_app.encodePanel->findChild<QObject *>(name) != nullptr, onPanel.contains(name));
}

void FoundationTest::startValues()
{
    // The state outlives each form, so values left by an earlier test are dropped first. What is
    // compared below is then the struct's defaults plus whatever building the form changes.
    controllerState() = ControllerState{};
    m_app = buildApplication();
    const ControllerState &s = controllerState();
    TessorController *c = m_app.controller;
    QCOMPARE(s.currentPass, 0);
    QCOMPARE(s.totalPasses, 1);
    QVERIFY(!s.encoderTask);
    QVERIFY(!c->findRunning);
    QCOMPARE(s.sourceWidth, -1);
    QCOMPARE(s.sourceHeight, -1);
    QCOMPARE(s.quantStepperValue, 20);
    QCOMPARE(s.savedQuantizer, 20);
    QCOMPARE(s.savedBitrate, 1000);
    QCOMPARE(s.sarXValue, 1);
    QCOMPARE(s.sarYValue, 1);
    QVERIFY(!s.deblockChanged && !s.vaqChanged && !s.psyRDChanged);
    QCOMPARE(c->window(), m_app.window);
    QCOMPARE(c->x264Path(), QString::fromUtf8(TESSOR_BUNDLE_DIR) + "/x264");

    // Whatever the audio popup shows, the quality popup starts on the MP3 quality menu.
    QCOMPARE(c->audioQuality->menu(), c->mp3QualityMenu);
    // The same menu pointer does not show that the popup was filled from it, so the number of
    // items is compared too.
    QCOMPARE(c->audioQuality->count(), c->mp3QualityMenu->items().size());
    QCOMPARE(c->audioQualityLabel->text(), QStringLiteral("Quality:"));
    // Tags 0 to 5 are all that audioMode carries, as itemListsCarryTheirTags() checks. The state
    // is reset in each round so that awakeFromNib(), called again by hand, starts from the
    // defaults and not from the round before.
    for (int tag = 0; tag <= 5; ++tag) {
        controllerState() = ControllerState{};
        c->audioMode->selectItemWithTag(tag);
        c->awakeFromNib();
        QCOMPARE(c->audioQuality->menu(), c->mp3QualityMenu);
        QCOMPARE(c->audioQualityLabel->text(), QStringLiteral("Quality:"));
    }
}

void FoundationTest::itemListsCarryTheirTags()
{
    m_app = buildApplication();
    TessorController *c = m_app.controller;
    auto titles = [](PopUp *p) {
        QStringList t;
        for (int i = 0; i < p->count(); ++i)
            t << p->itemText(i);
        return t;
    };
    // An item without data reads as 0, so a tuneMode that lost its tags would give 0, 0, 0, 0, 0
    // and fail against 0 to 4.
    auto tags = [](PopUp *p) {
        QList<int> t;
        for (int i = 0; i < p->count(); ++i)
            t << p->itemData(i).toInt();
        return t;
    };
    // These titles are values as well as labels: an encode's settings carry the preset and the
    // tune by title, so a changed word matters beyond the form.
    QCOMPARE(titles(c->presetMode),
             QStringList({"Placebo", "Very Slow", "Slower", "Slow", "Medium", "Fast", "Faster",
                          "Very Fast", "Super Fast", "Ultra Fast"}));
    QCOMPARE(c->presetMode->titleOfSelectedItem(), QStringLiteral("Medium"));
    QCOMPARE(titles(c->tuneMode),
             QStringList({"Default", "Animation", "Film", "Grain", "Fastdecode"}));
    QCOMPARE(tags(c->tuneMode), QList<int>({0, 1, 2, 3, 4}));
    // The tags select the rate mode: tst_filesize.cpp picks constant quality with 0 and bitrate
    // with 1.
    QCOMPARE(tags(c->encodeMode), QList<int>({0, 1, 2, 3}));
    QCOMPARE(c->encodeMode->selectedTag(), 0);
    QCOMPARE(tags(c->levelPopUp), QList<int>({0, 1, 2}));
    QCOMPARE(tags(c->audioMode), QList<int>({0, 1, 2, 3, 4, 5}));
    QCOMPARE(tags(c->ARAutoCalc), QList<int>({0, 1, 2, 3, 4, 5}));

    QList<int> aacQualityTags;
    for (const Menu::Item &item : c->aacqualityMenu->items())
        aacQualityTags << item.tag;
    QCOMPARE(aacQualityTags, QList<int>({0, 1, 2, 3, 4}));
    QList<int> mp3QualityTags;
    for (const Menu::Item &item : c->mp3QualityMenu->items())
        mp3QualityTags << item.tag;
    QCOMPARE(mp3QualityTags, QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Bitrate titles are whole kbit/s: they reach the converters as numbers.
    for (Menu *m : {c->aacbitrateMenu, c->mp3bitrateMenu}) {
        // Without this an empty menu would pass, since the loop below would check nothing.
        QVERIFY(!m->items().isEmpty());
        for (const Menu::Item &item : m->items()) {
            bool ok = false;
            // toInt() runs first and sets ok, which the right side of && then reads. "128" passes;
            // "128k" gives 0 with ok false and fails.
            QVERIFY2(item.title.toInt(&ok) > 0 && ok, qPrintable(item.title));
        }
    }
    QCOMPARE(c->containerRadio->group()->buttons().size(), 2);
    // button() looks a button up by its id and gives null for an unknown one, so the two buttons
    // must have exactly the ids 1 and 2.
    QVERIFY(c->containerRadio->group()->button(1));
    QVERIFY(c->containerRadio->group()->button(2));
}

void FoundationTest::formOpensInCrfModeWithConsistentLabels()
{
    m_app = buildApplication();
    TessorController *c = m_app.controller;
    QCOMPARE(c->quantLabel->text(), QStringLiteral("Quantizer:"));
    QCOMPARE(c->quantizer->text(), QStringLiteral("20"));
    QCOMPARE(c->quantStepper->intValue(), 20);
    // The stepper's limits are doubles while intValue() is an int; QCOMPARE wants the same type on
    // both sides, hence 0.0 and 51.0 here.
    QCOMPARE(c->quantStepper->minValue(), 0.0);
    QCOMPARE(c->quantStepper->maxValue(), 51.0);
    QCOMPARE(c->quantStepper->increment(), 1.0);
    QCOMPARE(c->SARXField->text(), QStringLiteral("1"));
    QCOMPARE(c->SARYField->text(), QStringLiteral("1"));

    // Each label shows what its slider's rule gives for the start position.
    const QList<QPair<DoubleSlider *, QLabel *>> pairs = {
        {c->VAQSlider, c->VAQLabel},
        {c->RDSlider, c->RDLabel},
        {c->TrellisSlider, c->TrellisLabel},
        {c->fadeCompensationSlider, c->fadeCompLabel}};
    for (const auto &[slider, label] : pairs) {
        const double v = slider->doubleValue();
        // Only a slider at exactly zero reads "Off"; any other position is written by
        // formatFixed(), the rule this check shares with the form.
        QCOMPARE(label->text(), v == 0.0 ? QStringLiteral("Off") : TextReadings::formatFixed(v));
    }
    // The deblock labels have no "Off": zero is an ordinary value between negative and positive
    // ones, so they show the slider's own text.
    QCOMPARE(c->deblockALabel->text(), c->deblockASlider->stringValue());
    QCOMPARE(c->deblockBLabel->text(), c->deblockBSlider->stringValue());

    // Every value a tune loads fits its slider.
    const QList<QPair<DoubleSlider *, QList<double>>> tuneValues = {
        {c->deblockASlider, {0, 1, -1, -2, 0}},
        {c->deblockBSlider, {0, 1, -1, -2, 0}},
        {c->VAQSlider, {1.0, 0.6, 1.0, 0.5, 0.6}},
        {c->RDSlider, {1.0, 0.4, 1.0, 1.0, 0.4}},
        {c->TrellisSlider, {0.0, 0.0, 0.15, 0.25, 0.0}}};
    // Each list holds one value per tune, in the order of tuneMode's items. Grain is the fourth,
    // so it loads -2, -2, 0.5, 1.0 and 0.25.
    for (const auto &[slider, values] : tuneValues) {
        for (double v : values) {
            QVERIFY(v >= slider->minimum() && v <= slider->maximum());
            slider->setDoubleValue(v);
            // Being in range is not enough: a slider that moved in steps of 0.1 could not hold
            // Film's trellis of 0.15 and would read back something else.
            QCOMPARE(slider->doubleValue(), v);
        }
    }
}

void FoundationTest::missingEncoderStartsNormally()
{
    QTemporaryDir emptyBundle;
    // Must come before buildApplication(), so that the form starts up with no encoder to be found.
    Bundle::setDirectory(emptyBundle.path());
    m_app = buildApplication();
    QVERIFY(m_app.controller->x264Path().isNull());
    QCOMPARE(controllerState().totalPasses, 1);
}

void FoundationTest::encodeRightAfterStartIsRefused()
{
    m_app = buildApplication();
    TessorController *c = m_app.controller;
    m_app.window->show();
    // The test's own binary serves as a path that surely exists, so the refusal cannot come from
    // an empty field or a missing file. Text put into the field does not count as a selected
    // source.
    c->sourceFileBox->setText(QCoreApplication::applicationFilePath()); // exists
    c->destFileBox->setText(QDir::tempPath() + "/out.mkv");
    // Set up before encode(), because the alert is modal and would otherwise wait for a click that
    // never comes.
    ModalAnswerer answerer;
    answerer.clickButton("OK");
    c->encode(nullptr);
    // Guards the index below and also shows that one refusal raises one alert, not several.
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen()[0].title, QStringLiteral("No source file"));
    QCOMPARE(answerer.seen()[0].informativeText,
             QStringLiteral("You have not selected a source file."));
    QVERIFY(m_app.window->isVisible());
    QVERIFY(!m_app.encodePanel->isVisible());
}

void FoundationTest::headlessStartSaysWhy()
{
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt chooses its platform from these. A test run with QT_QPA_PLATFORM set to "offscreen" would
    // pass it on, and the child would start instead of refusing.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    app.setProcessEnvironment(env);
    app.start(QCoreApplication::applicationDirPath() + "/tessor", {});
    QVERIFY(app.waitForFinished(30000));
    // Tells a deliberate exit from an abort: Qt's own reaction to a missing display is a fatal
    // error, which would end the process as a crash.
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QVERIFY(app.exitCode() != 0);
    // Trimming keeps the final newline from counting as a second, empty line. split() returns at
    // least one element, so lines[0] exists even if nothing was printed.
    const QList<QByteArray> lines = app.readAllStandardError().trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines[0].contains("needs a graphical session"));
}

void FoundationTest::terminationSignalQuitsCleanly()
{
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // A folder and a bus of its own, so that a Tessor already running for this user (another
    // test's, say) does not take this start over as a second window, which would hand over
    // and end at once.
    QTemporaryDir runtime;
    // Owner-only access is what a runtime directory must have; Qt complains about one with other
    // permissions.
    QVERIFY(QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner));
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("XDG_DATA_HOME", runtime.filePath(QStringLiteral("data")));
    // Names a socket that does not exist, so the child reaches no session bus.
    env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime.filePath(QStringLiteral("none")));
    app.setProcessEnvironment(env);
    app.start(QCoreApplication::applicationDirPath() + "/tessor", {});
    QVERIFY(app.waitForStarted());
    // A signal that came before the program had its handler in place would kill it by default, and
    // exitStatus() would then be CrashExit.
    QTest::qWait(1500); // let it reach its event loop
    app.terminate();
    QVERIFY(app.waitForFinished(30000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
}

void FoundationTest::alertsShowTextAsPlainText()
{
    // Encoder output is put into alerts as data; a tag-like line must not become markup.
    QString informative;
    // No text format has the value -1, while Qt::PlainText is 0. If the label is never found, the
    // comparison below fails instead of passing by chance.
    int informativeFormat = -1;
    // alert() does not return until its box is closed, so the box can only be examined from a
    // timer that fires in the alert's own event loop.
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The object name is the one Qt gives the label inside QMessageBox; it is not set by
        // Tessor.
        if (auto *label = box->findChild<QLabel *>("qt_msgbox_informativelabel")) {
            informative = label->text();
            informativeFormat = label->textFormat();
        }
        // Accepted even if the label was not found, since otherwise alert() would never return and
        // the test would hang.
        box->accept();
    });
    poll.start();
    // The "%@" is there for the same reason as the tag: the text must arrive unchanged, neither
    // rendered nor used as a format.
    Dialogs::alert("Encode failed", "Encode failed, error message was: <b>x264</b> [error] %@");
    QCOMPARE(informativeFormat, int(Qt::PlainText));
    QCOMPARE(informative,
             QStringLiteral("Encode failed, error message was: <b>x264</b> [error] %@"));
}

void FoundationTest::closingTheFormStopsARunningEncoder()
{
    // An encoder that reports an error when told to stop and leaves a child behind, as a
    // careless tool might: tearing down must neither show that error nor leave a process.
    QTemporaryDir dir;
    const QString script = dir.filePath("x264");
    // The marker file is written only after the trap is set and the child started, so once it
    // exists the script is ready to be stopped. The loop sleeps in short steps because a shell
    // runs a trap only when its foreground command has ended; one long sleep would delay the
    // answer to TERM.
    QVERIFY(writeExecutable(script, "#!/bin/sh\n"
                                    "trap 'echo \"x264 [error]: stopped\"; exit 1' TERM\n"
                                    "sleep 300 &\n"
                                    "echo started > \"$0.started\"\n"
                                    "while :; do sleep 0.1; done\n"));

    m_app = buildApplication();
    TessorController *c = m_app.controller;
    c->setX264Path(script);
    c->sourceFileBox->setText(dir.filePath("in.mkv"));
    c->destFileBox->setText(dir.filePath("out.mkv"));
    // Set by hand because execx264() is called directly. encode() would refuse here, as no source
    // was selected through the form.
    controllerState().currentPass = 1;
    // Declared outside the teardown so that it is still watching while destroyApplication() runs
    // and would record any alert raised then.
    ModalAnswerer answerer;
    answerer.clickButton("OK");
    c->execx264();
    // Stopping the script before its trap is set would end it silently and prove nothing about the
    // error it prints.
    QTRY_VERIFY(QFile::exists(script + ".started"));
    QVERIFY(c->findRunning);

    destroyApplication(m_app);
    QVERIFY(!controllerState().encoderTask);
    QCOMPARE(answerer.seen().size(), 0);
    QProcess pgrep;
    // -f matches the whole command line, where the shell running the script has the script's path.
    // The temporary directory makes that path unique, and pgrep leaves itself out, so empty output
    // means the script is gone.
    pgrep.start("pgrep", {"-f", script});
    QVERIFY(pgrep.waitForFinished());
    QCOMPARE(pgrep.readAll(), QByteArray());
}

// Creates a QApplication, which the widgets built here need; tst_jobrun.cpp does without one.
QTEST_MAIN(FoundationTest)
#include "tst_foundation.moc"
