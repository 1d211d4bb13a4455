// The encoder's argument vector built from the real form: option order and conditions, the
// two passes of a bitrate job, and what happens when no pass can start.

#include "app/ApplicationBuilder.h"
#include "controller/ControllerState.h"
#include "controller/TessorController.h"
#include "platform/Bundle.h"
#include "platform/DoubleSlider.h"
#include "platform/Menu.h"
#include "platform/PopUp.h"

#include <ModalAnswerer.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace
{

const QString x264 = QStringLiteral("/opt/tessor/x264");
const QString source = QStringLiteral("/media/in clip.mov");
const QString dest = QStringLiteral("/media/in clip-export.mkv");
const QString audioFile = QStringLiteral("/media/score.m4a");

using FormSetup = std::function<void(TessorController *)>;

// Everything between the encoder's path and the output pair.
QStringList argv(const QStringList &options)
{
    return QStringList{x264} + options + QStringList{"-o", dest, source};
}

const QStringList plainOptions{"--crf", "20", "--preset", "medium", "--tune", "default"};

void select(PopUp *popup, int tag)
{
    QVERIFY2(popup->selectItemWithTag(tag), qPrintable(QString("no item with tag %1").arg(tag)));
}

void selectTitle(PopUp *popup, const QString &title)
{
    const int index = popup->findText(title);
    QVERIFY2(index >= 0, qPrintable("no item " + title));
    popup->setCurrentIndex(index);
}

// A user's choice of audio mode: the item, then the popup's action.
void chooseAudioMode(TessorController *c, int tag)
{
    select(c->audioMode, tag);
    c->changeAudioMode(c->audioMode);
}

void setSlider(DoubleSlider *slider, QLabel *label, double value, const QString &text)
{
    slider->setDoubleValue(value);
    label->setText(text);
}

// A bundle of two small converters that write their output files and nothing else.
void writeScript(const QString &path, const QByteArray &body)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

} // namespace

Q_DECLARE_METATYPE(FormSetup)

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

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
    TessorController *c = nullptr;
    QTemporaryDir m_bundle;
    QTemporaryDir m_tmp;
};

void CommandLineTest::initTestCase()
{
    QVERIFY(m_bundle.isValid());
    QVERIFY(m_tmp.isValid());
    writeScript(m_bundle.filePath("avconv"), "eval out=\\${$#}\nprintf FORM > \"$out\"\n");
    writeScript(m_bundle.filePath("afconvert"),
                "while [ $# -gt 0 ]; do [ \"$1\" = -o ] && out=$2; shift; done\n"
                "printf AAC > \"$out\"\n");
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
}

void CommandLineTest::init()
{
    Bundle::setDirectory(m_bundle.path());
    m_app = buildApplication();
    c = m_app.controller;
    c->setX264Path(x264);
    resetForm();
}

void CommandLineTest::cleanup()
{
    c->removeAudioTemporaries();
    if (const QString folder = c->temporaryFolder().path(); !folder.isEmpty())
        QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), {"lock"});
    destroyApplication(m_app);
    // The app's own folder goes with it.
    QCOMPARE(QDir(m_tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), {});
    Bundle::setDirectory({});
}

void CommandLineTest::resetForm()
{
    ControllerState &state = controllerState();
    state.currentPass = 1;
    state.totalPasses = 0;
    state.deblockChanged = state.vaqChanged = state.psyRDChanged = false;
    c->sourceFileBox->setText(source);
    c->destFileBox->setText(dest);
    c->audioSourceFileBox->clear();
    select(c->encodeMode, 0);
    c->quantizer->setText("20");
    selectTitle(c->presetMode, "Medium");
    selectTitle(c->tuneMode, "Default");
    select(c->levelPopUp, 0);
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
    chooseAudioMode(c, 2);
}

void CommandLineTest::vector_data()
{
    QTest::addColumn<FormSetup>("setup");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("totalPasses");

    auto row = [](const char *name, FormSetup setup, const QStringList &expected, int passes = 1) {
        QTest::newRow(name) << setup << expected << passes;
    };
    auto opts = [](const QStringList &more) { return argv(plainOptions + more); };
    ControllerState &state = controllerState();

    row(
        "plain form, word for word", [](TessorController *) {},
        QStringList{x264, "--crf", "20", "--preset", "medium", "--tune", "default", "--acodec",
                    "none", "-o", dest, source});
    row(
        "rate value as typed", [](TessorController *c) { c->quantizer->setText(" 23.5x"); },
        argv({"--crf", " 23.5x", "--preset", "medium", "--tune", "default", "--acodec", "none"}));
    row(
        "bitrate pass 1",
        [](TessorController *c) {
            select(c->encodeMode, 1);
            c->quantizer->setText("1000");
        },
        argv({"--bitrate", "1000", "--pass", "1", "--preset", "medium", "--tune", "default",
              "--acodec", "none"}),
        2);
    row(
        "preset Very Slow", [](TessorController *c) { selectTitle(c->presetMode, "Very Slow"); },
        argv({"--crf", "20", "--preset", "veryslow", "--tune", "default", "--acodec", "none"}));
    row(
        "unknown preset gives no --preset",
        [](TessorController *c) {
            c->presetMode->addItem("medium", 99);
            select(c->presetMode, 99);
        },
        argv({"--crf", "20", "--tune", "default", "--acodec", "none"}));
    row(
        "tune Fastdecode", [](TessorController *c) { selectTitle(c->tuneMode, "Fastdecode"); },
        argv({"--crf", "20", "--preset", "medium", "--tune", "fastdecode", "--acodec", "none"}));
    row(
        "unknown tune gives no --tune",
        [](TessorController *c) {
            c->tuneMode->addItem("Stillimage", 99);
            select(c->tuneMode, 99);
        },
        argv({"--crf", "20", "--preset", "medium", "--acodec", "none"}));
    row(
        "level 4.1", [](TessorController *c) { select(c->levelPopUp, 1); },
        opts({"--level", "4.1", "--acodec", "none"}));
    row(
        "baseline 3.0", [](TessorController *c) { select(c->levelPopUp, 2); },
        opts({"--profile", "baseline", "--level", "3.0", "--acodec", "none"}));
    row(
        "deblock 0:0 changed: no --filter",
        [&](TessorController *) { state.deblockChanged = true; }, opts({"--acodec", "none"}));
    row(
        "deblock -2:-2 unchanged: no --filter",
        [](TessorController *c) {
            c->deblockALabel->setText("-2");
            c->deblockBLabel->setText("-2");
        },
        opts({"--acodec", "none"}));
    row(
        "deblock 0:3 changed",
        [&](TessorController *c) {
            c->deblockBLabel->setText("3");
            state.deblockChanged = true;
        },
        opts({"--filter", "0:3", "--acodec", "none"}));
    // Adaptive quantization does not depend on the deblock values (both 0 here).
    row(
        "auto AQ, slider 0, unchanged",
        [](TessorController *c) {
            c->VAQAutoCheckBox->setCheckState(Qt::Checked);
            setSlider(c->VAQSlider, c->VAQLabel, 0.0, "Off");
        },
        opts({"--aq-mode", "2", "--aq-strength", "1", "--acodec", "none"}));
    row(
        "AQ slider 0, unchanged",
        [](TessorController *c) { setSlider(c->VAQSlider, c->VAQLabel, 0.0, "Off"); },
        opts({"--aq-mode", "0", "--acodec", "none"}));
    row(
        "AQ slider 0, changed",
        [&](TessorController *c) {
            setSlider(c->VAQSlider, c->VAQLabel, 0.0, "Off");
            state.vaqChanged = true;
        },
        opts({"--aq-mode", "0", "--acodec", "none"}));
    row(
        "AQ 1.5 changed",
        [&](TessorController *c) {
            setSlider(c->VAQSlider, c->VAQLabel, 1.5, "1.500000");
            state.vaqChanged = true;
        },
        opts({"--aq-strength", "1.500000", "--acodec", "none"}));
    row(
        "AQ 1.5 unchanged",
        [](TessorController *c) { setSlider(c->VAQSlider, c->VAQLabel, 1.5, "1.500000"); },
        opts({"--acodec", "none"}));
    row(
        "psy labels set, flag clear",
        [](TessorController *c) {
            c->RDLabel->setText("0.500000");
            c->TrellisLabel->setText("0.150000");
        },
        opts({"--acodec", "none"}));
    row(
        "psy Off:Off",
        [&](TessorController *c) {
            c->RDLabel->setText("Off");
            state.psyRDChanged = true;
        },
        opts({"--psy-rd", "0:0", "--acodec", "none"}));
    row(
        "psy Off:0.15",
        [&](TessorController *c) {
            c->RDLabel->setText("Off");
            c->TrellisLabel->setText("0.150000");
            state.psyRDChanged = true;
        },
        opts({"--psy-rd", "0:0.150000", "--acodec", "none"}));
    row(
        "fade above 0, never moved",
        [](TessorController *c) {
            setSlider(c->fadeCompensationSlider, c->fadeCompLabel, 0.3, "0.300000");
        },
        opts({"--fade-compensation", "0.300000", "--acodec", "none"}));
    row(
        "SAR 0:0",
        [](TessorController *c) {
            c->SARXField->setText("0");
            c->SARYField->setText("0");
        },
        opts({"--acodec", "none"}));
    row(
        "SAR 1:2", [](TessorController *c) { c->SARYField->setText("2"); },
        opts({"--sar", "1:2", "--acodec", "none"}));
    row(
        "SAR texts as typed", [](TessorController *c) { c->SARXField->setText("4 "); },
        opts({"--sar", "4 :1", "--acodec", "none"}));
    row(
        "partly checked box is not ticked",
        [](TessorController *c) { c->onlyKeyframesCheckBox->setCheckState(Qt::PartiallyChecked); },
        opts({"--acodec", "none"}));
    row(
        "custom flags after the statistics",
        [](TessorController *c) {
            c->onlyKeyframesCheckBox->setCheckState(Qt::Checked);
            c->displayStatsCheckBox->setCheckState(Qt::Checked);
            c->customFlags->setText("--ref 4");
        },
        opts({"--keyint", "1", "--psnr", "--ssim", "--ref", "4", "--acodec", "none"}));
    row(
        "custom flags split at every blank",
        [](TessorController *c) { c->customFlags->setText("--ref  4 "); },
        opts({"--ref", "", "4", "", "--acodec", "none"}));
    row(
        "empty audio source, AAC mode: no conversion",
        [](TessorController *c) { chooseAudioMode(c, 0); }, opts({"--acodec", "none"}));
    row(
        "MP3 by quality",
        [](TessorController *c) {
            c->audioSourceFileBox->setText(audioFile);
            select(c->audioQuality, 4);
        },
        opts({"--acodec", "mp3", "--aquality", "4"}));
    row(
        "MP3 by bitrate",
        [](TessorController *c) {
            c->audioSourceFileBox->setText(audioFile);
            chooseAudioMode(c, 3);
            selectTitle(c->audioQuality, "192");
        },
        opts({"--acodec", "mp3", "--abitrate", "192"}));
    row(
        "ALAC does not pass a separate file",
        [](TessorController *c) {
            c->audioSourceFileBox->setText(audioFile);
            chooseAudioMode(c, 4);
        },
        opts({"--acodec", "alac"}));
    row(
        "copy from the source",
        [](TessorController *c) {
            c->audioSourceFileBox->setText(source);
            chooseAudioMode(c, 5);
        },
        opts({"--acodec", "copy"}));
    for (const QString &wmv :
         {QStringLiteral("/media/clip.wmv"), QStringLiteral("/media/clip.WMV")}) {
        const bool named = wmv.endsWith(".wmv");
        QStringList expected{x264,     "--crf",   "20",       "--preset", "medium",
                             "--tune", "default", "--acodec", "copy"};
        if (named)
            expected << "--audiofile" << wmv;
        expected << "-o" << dest << wmv;
        row(
            named ? "copy from a .wmv source names it" : "copy from a .WMV source does not",
            [wmv](TessorController *c) {
                c->sourceFileBox->setText(wmv);
                c->audioSourceFileBox->setText(wmv);
                chooseAudioMode(c, 5);
            },
            expected);
    }
    row(
        "copy from another file",
        [](TessorController *c) {
            c->audioSourceFileBox->setText(audioFile);
            chooseAudioMode(c, 5);
        },
        opts({"--acodec", "copy", "--audiofile", audioFile}));
    row(
        "unknown audio mode gives no --acodec",
        [](TessorController *c) {
            c->audioSourceFileBox->setText(audioFile);
            c->audioMode->addItem("Opus", 6);
            chooseAudioMode(c, 6);
        },
        opts({}));
    row(
        "every option, in order",
        [&](TessorController *c) {
            select(c->encodeMode, 1);
            c->quantizer->setText("2500");
            selectTitle(c->presetMode, "Ultra Fast");
            selectTitle(c->tuneMode, "Grain");
            select(c->levelPopUp, 2);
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
            chooseAudioMode(c, 4);
            state.deblockChanged = state.vaqChanged = state.psyRDChanged = true;
        },
        argv({"--bitrate",
              "2500",
              "--pass",
              "1",
              "--preset",
              "ultrafast",
              "--tune",
              "grain",
              "--profile",
              "baseline",
              "--level",
              "3.0",
              "--filter",
              "-1:-1",
              "--aq-strength",
              "0.500000",
              "--psy-rd",
              "1.000000:0.150000",
              "--fade-compensation",
              "0.600000",
              "--sar",
              "4:3",
              "--keyint",
              "1",
              "--psnr",
              "--ssim",
              "--ref",
              "4",
              "--acodec",
              "alac"}),
        2);
}

void CommandLineTest::vector()
{
    QFETCH(FormSetup, setup);
    QFETCH(QStringList, expected);
    QFETCH(int, totalPasses);
    setup(c);
    QCOMPARE(c->buildCommandLine(), expected);
    QCOMPARE(controllerState().totalPasses, totalPasses);
    // Only the AAC modes convert, and none of these rows is one.
    QCOMPARE(c->textWindow->toPlainText(), QString());
}

void CommandLineTest::bitratePassesDifferOnlyInPass_data()
{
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
    select(c->encodeMode, 1);
    c->quantizer->setText("800");
    c->audioSourceFileBox->setText(audioFile);
    chooseAudioMode(c, audioMode);

    controllerState().currentPass = 1;
    const QStringList first = c->buildCommandLine();
    QCOMPARE(controllerState().totalPasses, 2);
    // The encode job clears the first pass's audio before it builds the second vector.
    c->removeAudioTemporaries();
    controllerState().currentPass = 2;
    const QStringList second = c->buildCommandLine();
    QCOMPARE(controllerState().totalPasses, 2);

    QCOMPARE(first.size(), second.size());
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
        QVERIFY(!QFile::exists(first.at(audio)));
        QVERIFY(QFile::exists(second.at(audio)));
    }
}

void CommandLineTest::noPassCanStart_data()
{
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
    select(c->encodeMode, 1);
    c->audioSourceFileBox->setText(audioFile);
    chooseAudioMode(c, 1);

    ModalAnswerer answerer;
    for (int i = 0; i < alerts; ++i)
        answerer.clickButton("OK");
    QCOMPARE(c->buildCommandLine(), QStringList());
    QCOMPARE(controllerState().totalPasses, 2);
    QCOMPARE(answerer.seen().size(), alerts);
    if (alerts)
        QCOMPARE(answerer.seen().constFirst().title, "Audio conversion failed");
    QCOMPARE(c->textWindow->toPlainText(), QString());
}

QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
