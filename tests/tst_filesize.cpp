// What Tessor says of the size of the file, through the real form, panel and tools: the
// estimate beside the bitrate (from the source's duration, the bitrate and the audio's where
// its mode has one), the bitrate's unit, and the panel's running estimate from x264's own
// figures, which ends as the real size of the file.

#include "app/ApplicationBuilder.h"
#include "form/TessorController.h"
#include "job/EncodeJob.h"
#include "job/JobRunner.h"
#include "job/SizeEstimate.h"
#include "panel/PanelController.h"
#include "platform/Bundle.h"
#include "widgets/PopUp.h"

#include "JobEndWaiter.h"
#include "MediaFixtures.h"
#include "ModalAnswerer.h"
#include "RealTools.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace
{
constexpr int kJobTimeout = 300000; // ms; a wait for the job's end, never a measure of speed
}

class FileSizeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formEstimate_data();
    void formEstimate();
    void formEstimateWithALongerAudioFile();
    void runningEstimate();

private:
    QString clip(const QString &name) const { return m_tools.clipPath(name); }

    RealTools m_tools;
    QTemporaryDir m_out;
    Application m_app;
    TessorController *c = nullptr;
};

void FileSizeTest::initTestCase()
{
    RealTools::useBuiltBundle();
    QString missing;
    if (!RealTools::toolsBuilt(QStringLiteral("mediainfo"), &missing))
        QSKIP(qPrintable(missing));
    using MediaFixtures::Clip;
    Clip forty; // 40 s with its own soundtrack
    forty.seconds = 40;
    forty.width = 160;
    forty.height = 96;
    QVERIFY(!m_tools.clip("forty.mkv", forty).isEmpty());
    // A CRF job long enough for its estimate to settle. x264 prints a line four times a second
    // at most, so the job must last a while even on a fast machine to be seen past half-way.
    Clip moving;
    moving.seconds = 20;
    moving.width = 960;
    moving.height = 540;
    moving.audio = false;
    QVERIFY(!m_tools.clip("moving.mkv", moving).isEmpty());
    Clip longSound; // a soundtrack four times as long as "forty.mkv"
    longSound.video = false;
    longSound.seconds = 160;
    longSound.sampleRate = 8000;
    longSound.audioChannels = 1;
    longSound.audioCodec = QStringLiteral("pcm_u8");
    QVERIFY(!m_tools.clip("long.wav", longSound).isEmpty());
}

void FileSizeTest::init()
{
    RealTools::useBuiltBundle();
    m_app = buildApplication();
    c = m_app.controller;
    m_app.window->show();
}

void FileSizeTest::cleanup()
{
    destroyApplication(m_app);
}

void FileSizeTest::formEstimate_data()
{
    QTest::addColumn<bool>("bitrate");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("withAudio");
    QTest::addColumn<int>("audioMode");
    QTest::addColumn<QString>("audioTitle"); // the quality menu's item
    QTest::addColumn<QString>("estimate");   // empty: none shown

    QTest::newRow("2000 kbit/s, no audio")
        << true << "2000" << false << 1 << "128" << QString::fromUtf8("≈ 10.0 MB for 0:00:40");
    QTest::newRow("2000 kbit/s, AAC 128")
        << true << "2000" << true << 1 << "128" << QString::fromUtf8("≈ 10.6 MB for 0:00:40");
    QTest::newRow("MP3 320") << true << "1000" << true << 3 << "320"
                             << QString::fromUtf8("≈ 6.60 MB for 0:00:40");
    QTest::newRow("AAC by quality: the video alone")
        << true << "2000" << true << 0 << "High"
        << QString::fromUtf8("≈ 10.0 MB for 0:00:40 (video only)");
    QTest::newRow("constant quality: no estimate")
        << false << "20" << true << 1 << "128" << QString();
}

void FileSizeTest::formEstimate()
{
    QFETCH(bool, bitrate);
    QFETCH(QString, value);
    QFETCH(bool, withAudio);
    QFETCH(int, audioMode);
    QFETCH(QString, audioTitle);
    QFETCH(QString, estimate);

    ModalAnswerer answerer;
    answerer.chooseFile(clip("forty.mkv"));
    c->sourceBrowseButton->click();
    QCOMPARE(c->sourceFileBox->text(), clip("forty.mkv"));
    if (!withAudio)
        c->audioSourceFileBox->clear();
    c->encodeMode->selectItemWithTag(bitrate ? 1 : 0);
    c->changeRateMode(c->encodeMode);
    c->audioMode->selectItemWithTag(audioMode);
    c->changeAudioMode(c->audioMode);
    c->audioQuality->setCurrentText(audioTitle);
    c->quantizer->setText(value);

    QCOMPARE(c->rateUnitLabel->isVisibleTo(m_app.window), bitrate);
    QCOMPARE(c->rateUnitLabel->text(), QStringLiteral("kbit/s"));
    QCOMPARE(c->sizeEstimateLabel->isVisibleTo(m_app.window), !estimate.isEmpty());
    if (!estimate.isEmpty())
        QCOMPARE(c->sizeEstimateLabel->text(), estimate);

    if (!bitrate)
        return;
    // It follows the value as it is typed, and the audio mode.
    c->quantizer->setText(QStringLiteral("4000"));
    QVERIFY(c->sizeEstimateLabel->text().startsWith(QString::fromUtf8("≈ 2")));
    c->quantizer->setText(QStringLiteral("abc"));
    QVERIFY(!c->sizeEstimateLabel->isVisibleTo(m_app.window));
}

// A separate audio file longer than the video: its audio runs to its end, and the file with it.
void FileSizeTest::formEstimateWithALongerAudioFile()
{
    ModalAnswerer answerer;
    answerer.chooseFile(clip("forty.mkv"));
    c->sourceBrowseButton->click();
    c->encodeMode->selectItemWithTag(1);
    c->changeRateMode(c->encodeMode);
    c->audioMode->selectItemWithTag(1);
    c->changeAudioMode(c->audioMode);
    c->audioQuality->setCurrentText(QStringLiteral("128"));
    c->quantizer->setText(QStringLiteral("2000"));
    QCOMPARE(c->sizeEstimateLabel->text(), QString::fromUtf8("≈ 10.6 MB for 0:00:40"));
    // 10.0 MB of video over 40 s and 2.56 MB of audio over 160 s.
    c->audioSourceFileBox->setText(clip("long.wav"));
    QCOMPARE(c->sizeEstimateLabel->text(), QString::fromUtf8("≈ 12.6 MB for 0:02:40"));
    c->audioSourceFileBox->setText(clip("forty.mkv"));
    QCOMPARE(c->sizeEstimateLabel->text(), QString::fromUtf8("≈ 10.6 MB for 0:00:40"));
}

// A CRF job's size is unknown beforehand: the panel estimates it from x264's bitrate so far.
// Past half-way it is within 15 % of the file's real size, which the panel shows at the end.
void FileSizeTest::runningEstimate()
{
    if (Bundle::pathForResource(QStringLiteral("x264")).isEmpty())
        QSKIP("the bundled x264 is not built here");
    ModalAnswerer answerer;
    answerer.chooseFile(clip("moving.mkv"));
    c->sourceBrowseButton->click();
    c->encodeMode->selectItemWithTag(0);
    c->changeRateMode(c->encodeMode);
    c->presetMode->setCurrentText(QStringLiteral("Medium"));
    const QString destination = m_out.filePath(QStringLiteral("crf.mkv"));
    c->destFileBox->setText(destination);

    // The first estimate read from a line at or past 50 %. A chunk's estimate is heard before its
    // progress, so it waits for that progress to tell where the line stood: a fast machine
    // prints only a few lines, and the one past half-way may be the last before the end.
    qint64 atHalf = -1;
    qint64 pending = -1;
    double percentAtHalf = 0;
    QObject::connect(c->jobRunner(), &JobRunner::jobStarted, this, [&](EncodeJob *job) {
        QObject::connect(job, &EncodeJob::sizeEstimated, this,
                         [&](qint64 bytes) { pending = bytes; });
        QObject::connect(job, &EncodeJob::progress, this, [&](int, int, double percent) {
            if (atHalf < 0 && pending > 0 && percent >= 50.0) {
                atHalf = pending;
                percentAtHalf = percent;
            }
            pending = -1;
        });
    });
    m_app.window->findChild<QPushButton *>(QStringLiteral("encodeButton"))->click();
    auto *sizeLabel = m_app.encodePanel->findChild<QLabel *>(QStringLiteral("sizeLabel"));
    QVERIFY(sizeLabel);
    QTRY_VERIFY_WITH_TIMEOUT(sizeLabel->text().startsWith(QStringLiteral("Estimated size: ")) ||
                                 !c->findRunning,
                             kJobTimeout);
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
    const qint64 real = QFileInfo(destination).size();
    QVERIFY(real > 0);
    QCOMPARE(sizeLabel->text(), QStringLiteral("Size: ") + SizeEstimate::sizeText(real));
    QVERIFY2(atHalf > 0, "no estimate came past half-way");
    const double error = std::abs(double(atHalf) - double(real)) / double(real);
    qInfo("estimate at %.1f %%: %lld bytes; the file: %lld bytes (%.1f %% off)", percentAtHalf,
          atHalf, real, error * 100);
    QVERIFY2(error <= 0.15, qPrintable(QStringLiteral("%1 against %2").arg(atHalf).arg(real)));
}

QTEST_MAIN(FileSizeTest)
#include "tst_filesize.moc"
