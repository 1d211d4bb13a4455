// The encoder's argument vector built from the real form: option order and conditions, the
// two passes of a bitrate job, and what happens when no pass can start.

#include "app/ApplicationBuilder.h"
#include "encoder/EncodeSettings.h"
#include "form/ControllerState.h"
#include "form/TessorController.h"
#include "panel/PanelController.h"
#include "platform/Bundle.h"
#include "widgets/DoubleSlider.h"
#include "widgets/Menu.h"
#include "widgets/PopUp.h"

#include <FakeTool.h>
#include <ModalAnswerer.h>
#include <PopUpChoice.h>
#include <RealTools.h>
#include <SettingsFixtures.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace
{

// These paths are only written into text fields and compared as strings, so none of them has to
// exist. The blanks in the source and destination names show that a path stays one element of the
// vector, without quotes and without being split.
const QString x264 = QStringLiteral("/opt/tessor/x264");
const QString source = QStringLiteral("/media/in clip.mov");
const QString dest = QStringLiteral("/media/in clip-export.mkv");
const QString audioFile = QStringLiteral("/media/score.m4a");

using FormSetup = std::function<void(TessorController *)>;

// Everything between the encoder's path and the output pair.
QStringList argv(const QStringList &options)
{
    // The tail is fixed: the destination follows -o and the source comes last. Options of --crf 20
    // give x264, --crf, 20, -o, dest, source.
    return QStringList{x264} + options + QStringList{"-o", dest, source};
}

// What resetForm() leads to, without the --acodec pair: that depends on the audio controls, so
// rows add it themselves. A change to the start values in resetForm() has to be made here too.
const QStringList plainOptions{"--crf", "20", "--preset", "medium", "--tune", "default"};

void setSlider(DoubleSlider *slider, QLabel *label, double value, const QString &text)
{
    // The label is written after the slider, so the text given here is what stands there even if
    // moving the slider rewrites it.
    slider->setDoubleValue(value);
    label->setText(text);
}

} // namespace

// A table column of this type is stored in a QVariant, which needs the type declared as a
// metatype. The macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(FormSetup)

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formReadsEveryField();
    void vector_data();
    void vector();
    void bitratePassesDifferOnlyInPass_data();
    void bitratePassesDifferOnlyInPass();
    void noPassCanStart_data();
    void noPassCanStart();

private:
    // The state of the form that gives the plainest vector, set on every control read.
    void resetForm();

    Application m_app;
    // Points into m_app. init() sets it anew for each data row, so nothing may keep it from one
    // row to the next.
    TessorController *c = nullptr;
    QTemporaryDir m_bundle;
    RealTools m_tools;
};

void CommandLineTest::initTestCase()
{
    QVERIFY(m_bundle.isValid());
    // A bundle of two small converters that write their output files and nothing else.
    QVERIFY(writeExecutable(m_bundle.filePath("avconv"),
                            "#!/bin/sh\neval out=\\${$#}\nprintf FORM > \"$out\"\n"));
    // The output is the word after -o, wherever it stands, so the loop shifts through the
    // arguments one at a time. For avconv it is simply the last argument, which the script above
    // finds through the argument count.
    QVERIFY(writeExecutable(m_bundle.filePath("afconvert"),
                            "#!/bin/sh\n"
                            "while [ $# -gt 0 ]; do [ \"$1\" = -o ] && out=$2; shift; done\n"
                            "printf AAC > \"$out\"\n"));
    QVERIFY(m_tools.useOwnTmpdir());
}

void CommandLineTest::init()
{
    Bundle::setDirectory(m_bundle.path());
    m_app = buildApplication();
    c = m_app.controller;
    // The bundle holds only the two converters, so the encoder's path is given by hand after the
    // application is built.
    c->setX264Path(x264);
    resetForm();
}

void CommandLineTest::cleanup()
{
    // The order matters: once the temporaries are removed, the app's folder may hold nothing but
    // its lock, and only then is the application destroyed and the whole temporary folder checked.
    // A row that leaves a converted file behind fails here, not in its own body.
    c->removeAudioTemporaries();
    if (const QString folder = c->temporaryFolder().path(); !folder.isEmpty())
        QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), {"lock"});
    destroyApplication(m_app);
    // The app's own folder goes with it.
    QCOMPARE(m_tools.leftInTmpdir(QDir::NoDotAndDotDot | QDir::AllEntries), {});
    Bundle::setDirectory({});
}

void CommandLineTest::resetForm()
{
    ControllerState &state = controllerState();
    // The pass counters and the three flags live outside the widgets, so a row's changes to them
    // have to be undone separately. No row expects 0 total passes, so a builder that does not set
    // the number is noticed.
    state.currentPass = 1;
    state.totalPasses = 0;
    state.deblockChanged = state.vaqChanged = state.psyRDChanged = false;
    c->sourceFileBox->setText(source);
    c->destFileBox->setText(dest);
    c->audioSourceFileBox->clear();
    selectItem(c->encodeMode, 0);
    c->quantizer->setText("20");
    selectItemTitled(c->presetMode, "Medium");
    selectItemTitled(c->tuneMode, "Default");
    selectItem(c->levelPopUp, 0);
    c->deblockALabel->setText("0");
    c->deblockBLabel->setText("0");
    c->VAQAutoCheckBox->setCheckState(Qt::Unchecked);
    setSlider(c->VAQSlider, c->VAQLabel, 1.0, "1.000000");
    setSlider(c->RDSlider, c->RDLabel, 1.0, "1.000000");
    setSlider(c->TrellisSlider, c->TrellisLabel, 0.0, "Off");
    setSlider(c->fadeCompensationSlider, c->fadeCompLabel, 0.0, "Off");
    c->SARXField->setText("1");
    c->SARYField->setText("1");
    c->onlyKeyframesCheckBox->setCheckState(Qt::Unchecked);
    c->displayStatsCheckBox->setCheckState(Qt::Unchecked);
    c->customFlags->clear();
    // Mode 2 is MP3 by quality. With the audio field cleared the vector still says --acodec none,
    // as the plain row shows.
    chooseItem(c->audioMode, 2);
}

// Every control the builder depends on lands in its own field of the settings: the form is
// given the values of settingsWithEveryField, none of them a start value.
void CommandLineTest::formReadsEveryField()
{
    ControllerState &state = controllerState();
    // The same values are written a second time in settingsWithEveryField(), so the two have to be
    // changed together. Quotes, a line break, blanks and non-ASCII letters are there to show that
    // the texts arrive unaltered.
    c->setX264Path("/opt/x264 \"beta\"");
    c->sourceFileBox->setText("/m/ünïcode $(source).mov");
    c->destFileBox->setText("/m/out\nline.mkv");
    c->audioSourceFileBox->setText("/m/a'udio.flac");
    selectItem(c->encodeMode, 1);
    c->quantizer->setText(" 2500kbit");
    selectItemTitled(c->presetMode, "Very Slow");
    selectItemTitled(c->tuneMode, "Grain");
    selectItem(c->levelPopUp, 2);
    c->deblockALabel->setText("-2");
    c->deblockBLabel->setText("3");
    state.deblockChanged = true;
    c->VAQAutoCheckBox->setCheckState(Qt::Checked);
    setSlider(c->VAQSlider, c->VAQLabel, 0.15, "0.150000");
    state.vaqChanged = true;
    // These two get a new label only. The RD slider still stands at 1.0 from resetForm() while its
    // label says Off, so the comparison tells which of the two the form reads.
    c->RDLabel->setText("Off");
    c->TrellisLabel->setText("0.250000");
    state.psyRDChanged = true;
    setSlider(c->fadeCompensationSlider, c->fadeCompLabel, 0.6, "0.600000");
    c->SARXField->setText("40");
    c->SARYField->setText("33");
    c->onlyKeyframesCheckBox->setCheckState(Qt::Checked);
    c->displayStatsCheckBox->setCheckState(Qt::Checked);
    c->customFlags->setText("--ref  4 ");
    chooseItem(c->audioMode, 3);
    selectItem(c->audioQuality, 5);

    const EncodeSettings expected = settingsWithEveryField();
    const EncodeSettings read = c->encodeSettings();
    // Key by key first, so a failure names the field.
    const QJsonObject readJson = read.toJson();
    const QJsonObject expectedJson = expected.toJson();
    for (auto it = expectedJson.begin(); it != expectedJson.end(); ++it)
        QVERIFY2(readJson.value(it.key()) == it.value(), qPrintable(it.key()));
    // The loop walks the expected keys only. A key that only the read record has, or a field that
    // toJson() leaves out, is left to this comparison.
    QVERIFY(read == expected);
}

void CommandLineTest::vector_data()
{
    // QtTest calls this function before init() has run for the first row, so the member c cannot
    // be used here. Each row stores a function instead, and vector() calls it later with the live
    // controller.
    QTest::addColumn<FormSetup>("setup");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("totalPasses");

    // Each option's rule is checked on settings records (tst_encodesettings); these rows go
    // through the real form, so a control read wrongly or not at all shows here too.
    auto row = [](const char *name, FormSetup setup, const QStringList &expected, int passes = 1) {
        QTest::newRow(name) << setup << expected << passes;
    };
    auto opts = [](const QStringList &more) { return argv(plainOptions + more); };
    ControllerState &state = controllerState();

    // Written out in full, without argv() and plainOptions, so a mistake in those helpers cannot
    // hide itself.
    row(
        "plain form, word for word", [](TessorController *) {},
        QStringList{x264, "--crf", "20", "--preset", "medium", "--tune", "default", "--acodec",
                    "none", "-o", dest, source});
    // The added item's title reads like a real preset but its tag, 99, is unknown. The pair must
    // be dropped, not filled in from the title.
    row(
        "unknown preset gives no --preset",
        [](TessorController *c) {
            c->presetMode->addItem("medium", 99);
            selectItem(c->presetMode, 99);
        },
        argv({"--crf", "20", "--tune", "default", "--acodec", "none"}));
    row(
        "unknown tune gives no --tune",
        [](TessorController *c) {
            c->tuneMode->addItem("Stillimage", 99);
            selectItem(c->tuneMode, 99);
        },
        argv({"--crf", "20", "--preset", "medium", "--acodec", "none"}));
    // Qt::PartiallyChecked is not zero, so a plain truth test of the check state would take the
    // box for ticked.
    row(
        "partly checked box is not ticked",
        [](TessorController *c) { c->onlyKeyframesCheckBox->setCheckState(Qt::PartiallyChecked); },
        opts({"--acodec", "none"}));
    row(
        "MP3 by quality",
        [](TessorController *c) {
            c->audioSourceFileBox->setText(audioFile);
            selectItem(c->audioQuality, 4);
        },
        opts({"--acodec", "mp3", "--aquality", "4", "--audiofile", audioFile}));
    row(
        "MP3 by bitrate",
        [](TessorController *c) {
            c->audioSourceFileBox->setText(audioFile);
            chooseItem(c->audioMode, 3);
            selectItemTitled(c->audioQuality, "192");
        },
        opts({"--acodec", "mp3", "--abitrate", "192", "--audiofile", audioFile}));
    // Although an audio file is set, an unknown mode drops the --audiofile pair along with
    // --acodec.
    row(
        "unknown audio mode gives no --acodec",
        [](TessorController *c) {
            c->audioSourceFileBox->setText(audioFile);
            c->audioMode->addItem("Opus", 6);
            chooseItem(c->audioMode, 6);
        },
        opts({}));
    // Encode mode 1 asks for a bitrate, which takes two passes, hence the 2 at the end. The pass
    // being built is still 1, from resetForm().
    row(
        "every option, in order",
        [&](TessorController *c) {
            selectItem(c->encodeMode, 1);
            c->quantizer->setText("2500");
            selectItemTitled(c->presetMode, "Ultra Fast");
            selectItemTitled(c->tuneMode, "Grain");
            selectItem(c->levelPopUp, 2);
            c->deblockALabel->setText("-1");
            c->deblockBLabel->setText("-1");
            setSlider(c->VAQSlider, c->VAQLabel, 0.5, "0.500000");
            c->RDLabel->setText("1.000000");
            c->TrellisLabel->setText("0.150000");
            setSlider(c->fadeCompensationSlider, c->fadeCompLabel, 0.6, "0.600000");
            c->SARXField->setText("4");
            c->SARYField->setText("3");
            c->onlyKeyframesCheckBox->setCheckState(Qt::Checked);
            c->displayStatsCheckBox->setCheckState(Qt::Checked);
            c->customFlags->setText("--ref 4");
            c->audioSourceFileBox->setText(audioFile);
            chooseItem(c->audioMode, 4);
            state.deblockChanged = state.vaqChanged = state.psyRDChanged = true;
        },
        argv(everyOptionArguments(audioFile)), 2);
}

void CommandLineTest::vector()
{
    QFETCH(FormSetup, setup);
    QFETCH(QStringList, expected);
    QFETCH(int, totalPasses);
    setup(c);
    QCOMPARE(c->buildCommandLine(), expected);
    // The number of passes is a side effect of buildCommandLine(), so it can only be checked after
    // the call.
    QCOMPARE(controllerState().totalPasses, totalPasses);
    // Only the AAC modes convert, and none of these rows is one.
    QCOMPARE(m_app.panel->textWindow->toPlainText(), QString());
}

void CommandLineTest::bitratePassesDifferOnlyInPass_data()
{
    // The AAC modes convert the sound into a temporary file anew for each build, so its path
    // differs between the passes. MP3 and copy hand x264 the user's own file, the same both times.
    QTest::addColumn<int>("audioMode");
    QTest::addColumn<bool>("audioPathDiffers");
    QTest::newRow("AAC by quality") << 0 << true;
    QTest::newRow("AAC by bitrate") << 1 << true;
    QTest::newRow("MP3 by quality") << 2 << false;
    QTest::newRow("copy") << 5 << false;
}

void CommandLineTest::bitratePassesDifferOnlyInPass()
{
    QFETCH(int, audioMode);
    QFETCH(bool, audioPathDiffers);
    selectItem(c->encodeMode, 1);
    c->quantizer->setText("800");
    c->audioSourceFileBox->setText(audioFile);
    chooseItem(c->audioMode, audioMode);

    controllerState().currentPass = 1;
    const QStringList first = c->buildCommandLine();
    QCOMPARE(controllerState().totalPasses, 2);
    // The encode job clears the first pass's audio before it builds the second vector.
    c->removeAudioTemporaries();
    controllerState().currentPass = 2;
    const QStringList second = c->buildCommandLine();
    QCOMPARE(controllerState().totalPasses, 2);

    QCOMPARE(first.size(), second.size());
    // indexOf() gives -1 for a missing option, so the sum is 0, the place of the encoder's path. A
    // value above 0 therefore means the option was found, and is the index of its argument.
    const qsizetype pass = first.indexOf("--pass") + 1;
    QVERIFY(pass > 0);
    QCOMPARE(first.at(pass), "1");
    QCOMPARE(second.at(pass), "2");
    const qsizetype audio = first.indexOf("--audiofile") + 1;
    if (audioPathDiffers)
        QVERIFY(audio > 0);
    for (qsizetype i = 0; i < first.size(); ++i) {
        if (i == pass || (audioPathDiffers && i == audio))
            continue;
        QCOMPARE(second.at(i), first.at(i));
    }
    if (audioPathDiffers) {
        QVERIFY(first.at(audio) != second.at(audio));
        // The first AAC was removed between the two builds. The second has to exist as soon as
        // buildCommandLine() returns, since x264 would be started next.
        QVERIFY(!QFile::exists(first.at(audio)));
        QVERIFY(QFile::exists(second.at(audio)));
    }
}

void CommandLineTest::noPassCanStart_data()
{
    // A missing encoder ends the build without an alert; a missing converter shows one.
    QTest::addColumn<bool>("hasX264");
    QTest::addColumn<bool>("hasAvconv");
    QTest::addColumn<int>("alerts");
    QTest::newRow("no x264: nothing converted") << false << true << 0;
    QTest::newRow("audio conversion cannot run") << true << false << 1;
}

void CommandLineTest::noPassCanStart()
{
    QFETCH(bool, hasX264);
    QFETCH(bool, hasAvconv);
    QFETCH(int, alerts);
    QTemporaryDir emptyBundle;
    if (!hasAvconv)
        Bundle::setDirectory(emptyBundle.path());
    if (!hasX264)
        c->setX264Path({});
    selectItem(c->encodeMode, 1);
    c->audioSourceFileBox->setText(audioFile);
    chooseItem(c->audioMode, 1);

    // An alert runs its own event loop inside buildCommandLine(), so the answers have to be queued
    // before the call or it would never return.
    ModalAnswerer answerer;
    for (int i = 0; i < alerts; ++i)
        answerer.clickButton("OK");
    QCOMPARE(c->buildCommandLine(), QStringList());
    // Even when the vector comes back empty, the bitrate mode has already set the number of passes
    // to 2.
    QCOMPARE(controllerState().totalPasses, 2);
    QCOMPARE(answerer.seen().size(), alerts);
    if (alerts)
        QCOMPARE(answerer.seen().constFirst().title, "Audio conversion failed");
    QCOMPARE(m_app.panel->textWindow->toPlainText(), QString());
}

QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
