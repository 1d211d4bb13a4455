// The figures a user reads about the size of the file and the time left: the form's estimate
// from the bitrate and the source's duration, the running estimate from x264's progress line,
// their texts, and x264's speed and time left with a pause taken out. Pure arithmetic, driven
// with given numbers.

#include "encoder/EncodeSettings.h"
#include "job/PausedTime.h"
#include "job/SizeEstimate.h"

#include <QTest>
#include <optional>

// Most tests here are tables: a slot ending in _data fills named columns, and Qt Test then runs
// its partner once per row, which fetches those columns, calls the estimator and compares. The
// estimators return an empty optional when a figure can't be had, and a row says so with a
// sentinel, -1 bytes or 0 fps. The two enums are declared as metatypes because test columns travel
// through QVariant. No state is shared between rows, so their order doesn't matter.
Q_DECLARE_METATYPE(AudioMode)
Q_DECLARE_METATYPE(RateMode)

class SizeEstimateTest : public QObject
{
    Q_OBJECT

private slots:
    void planned_data();
    void planned();
    void plannedWithASeparateAudioFile_data();
    void plannedWithASeparateAudioFile();
    void running_data();
    void running();
    void sizeText_data();
    void sizeText();
    void pausedTime_data();
    void pausedTime();
    void pausedTimeReadings();
};

void SizeEstimateTest::planned_data()
{
    QTest::addColumn<RateMode>("rateMode");
    QTest::addColumn<QString>("rateValue");
    QTest::addColumn<QString>("audioSource");
    QTest::addColumn<AudioMode>("audioMode");
    QTest::addColumn<QString>("audioTitle");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<qint64>("bytes"); // -1: no estimate
    QTest::addColumn<QString>("text");

    const QString none;
    const QString wav = QStringLiteral("/clips/sound.wav");
    // 2000 kbit/s is 250,000 bytes a second, times 40 s gives 10,000,000. The audio title says
    // 128, but with no audio source it adds nothing.
    QTest::newRow("2000 kbit/s, 40 s, no audio")
        << RateMode::Bitrate << "2000" << none << AudioMode::AacByBitrate << "128" << 40.0
        << qint64(10'000'000) << QString::fromUtf8("≈ 10.0 MB for 0:00:40");
    // Audio bitrate is added to the video's: (2000 + 128) × 125 bytes × 40 s = 10,640,000.
    QTest::newRow("with AAC 128") << RateMode::Bitrate << "2000" << wav << AudioMode::AacByBitrate
                                  << "128" << 40.0 << qint64(10'640'000)
                                  << QString::fromUtf8("≈ 10.6 MB for 0:00:40");
    // (1000 + 320) × 125 × 5530 s = 912,450,000, and 5530 s reads as 1:32:10.
    QTest::newRow("with MP3 320, a film")
        << RateMode::Bitrate << "1000" << wav << AudioMode::Mp3ByBitrate << "320" << 5530.0
        << qint64(912'450'000) << QString::fromUtf8("≈ 912 MB for 1:32:10");
    // A quality title such as "High" gives no bitrate to count, so the bytes cover the video alone
    // and the text must say so.
    QTest::newRow("AAC by quality: video only")
        << RateMode::Bitrate << "2000" << wav << AudioMode::AacByQuality << "High" << 40.0
        << qint64(10'000'000) << QString::fromUtf8("≈ 10.0 MB for 0:00:40 (video only)");
    QTest::newRow("copied audio: video only")
        << RateMode::Bitrate << "2000" << wav << AudioMode::Copy << "" << 40.0 << qint64(10'000'000)
        << QString::fromUtf8("≈ 10.0 MB for 0:00:40 (video only)");
    QTest::newRow("bitrate with spaces around")
        << RateMode::Bitrate << " 800 " << none << AudioMode::Copy << "" << 3600.0
        << qint64(360'000'000) << QString::fromUtf8("≈ 360 MB for 1:00:00");
    // 8000 × 125 × 7200 s is past what 32 bits hold, so this row also guards the 64-bit
    // arithmetic.
    QTest::newRow("gigabytes") << RateMode::Bitrate << "8000" << none << AudioMode::Copy << ""
                               << 7200.0 << qint64(7'200'000'000)
                               << QString::fromUtf8("≈ 7.20 GB for 2:00:00");
    QTest::newRow("constant quality: none")
        << RateMode::ConstantQuality << "20" << none << AudioMode::Copy << "" << 40.0 << qint64(-1)
        << QString();
    QTest::newRow("unknown duration: none")
        << RateMode::Bitrate << "2000" << none << AudioMode::Copy << "" << 0.0 << qint64(-1)
        << QString();
    // The rate must be a number as a whole: "2000k" is rejected, not read as 2000.
    QTest::newRow("not a number: none") << RateMode::Bitrate << "2000k" << none << AudioMode::Copy
                                        << "" << 40.0 << qint64(-1) << QString();
    QTest::newRow("zero: none") << RateMode::Bitrate << "0" << none << AudioMode::Copy << "" << 40.0
                                << qint64(-1) << QString();
}

void SizeEstimateTest::planned()
{
    QFETCH(RateMode, rateMode);
    QFETCH(QString, rateValue);
    QFETCH(QString, audioSource);
    QFETCH(AudioMode, audioMode);
    QFETCH(QString, audioTitle);
    QFETCH(double, seconds);
    QFETCH(qint64, bytes);
    QFETCH(QString, text);

    EncodeSettings settings;
    settings.rateMode = rateMode;
    settings.rateValue = rateValue;
    settings.audioSource = audioSource;
    settings.audioMode = audioMode;
    settings.audioQualityTitle = audioTitle;
    const std::optional<SizeEstimate::Planned> planned = SizeEstimate::planned(settings, seconds);
    // Presence is checked against the sentinel first, so that a row without an estimate returns
    // before the optional is dereferenced.
    QCOMPARE(planned.has_value(), bytes >= 0);
    if (!planned)
        return;
    QCOMPARE(planned->bytes, bytes);
    QCOMPARE(SizeEstimate::plannedText(*planned), text);
}

// A separate audio file lasts as long as it lasts: its audio is counted over its own
// duration, and the file runs as long as the longer of the two.
void SizeEstimateTest::plannedWithASeparateAudioFile_data()
{
    QTest::addColumn<AudioMode>("audioMode");
    QTest::addColumn<QString>("audioTitle");
    QTest::addColumn<double>("audioSeconds");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");

    // 2000 kbit/s of video over 40 s: 10.0 MB.
    QTest::newRow("AAC 128 over 230 s")
        << AudioMode::AacByBitrate << "128" << 230.0 << qint64(13'680'000)
        << QString::fromUtf8("≈ 13.7 MB for 0:03:50");
    // The sound ends first: 320 × 125 × 20 s adds 800,000 bytes, while the length shown stays the
    // video's 40 s.
    QTest::newRow("MP3 320 over 20 s")
        << AudioMode::Mp3ByBitrate << "320" << 20.0 << qint64(10'800'000)
        << QString::fromUtf8("≈ 10.8 MB for 0:00:40");
    // Audio that can't be counted still sets the length: the bytes stay at the video's 10,000,000,
    // but the text shows 230 s.
    QTest::newRow("AAC by quality over 230 s: video only, the file's whole length")
        << AudioMode::AacByQuality << "High" << 230.0 << qint64(10'000'000)
        << QString::fromUtf8("≈ 10.0 MB for 0:03:50 (video only)");
    // An audio duration of 0 means unknown, and the audio is then counted over the video's 40 s:
    // 128 × 125 × 40 = 640,000 bytes more.
    QTest::newRow("duration unknown: the video's")
        << AudioMode::AacByBitrate << "128" << 0.0 << qint64(10'640'000)
        << QString::fromUtf8("≈ 10.6 MB for 0:00:40");
}

void SizeEstimateTest::plannedWithASeparateAudioFile()
{
    QFETCH(AudioMode, audioMode);
    QFETCH(QString, audioTitle);
    QFETCH(double, audioSeconds);
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    EncodeSettings settings;
    settings.rateMode = RateMode::Bitrate;
    settings.rateValue = QStringLiteral("2000");
    settings.audioSource = QStringLiteral("/clips/long.wav");
    settings.audioMode = audioMode;
    settings.audioQualityTitle = audioTitle;
    const std::optional<SizeEstimate::Planned> planned =
        SizeEstimate::planned(settings, 40.0, audioSeconds);
    // Each row of this table expects an estimate, so an empty one fails here and ends the test
    // before the dereferences below.
    QVERIFY(planned);
    QCOMPARE(planned->bytes, bytes);
    QCOMPARE(SizeEstimate::plannedText(*planned), text);
}

void SizeEstimateTest::running_data()
{
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<double>("frameRate");
    QTest::addColumn<qint64>("bytes"); // -1: none

    // The estimate is for the finished file, so it uses the total of 1000 frames, not the 420
    // done: 1000 / 25 = 40 s, at 250,000 bytes a second.
    QTest::newRow("1000 frames at 25 fps, 2000 kb/s")
        << "[42.0%] 420/1000 frames, 80.00 fps, 2000.00 kb/s, eta 0:00:07\r" << 25.0
        << qint64(10'000'000);
    // The last line's 1000 kb/s over 40 s gives 5,000,000; taking the first line's 4000 would give
    // 20,000,000.
    QTest::newRow("the newest line of a chunk counts")
        << "[10.0%] 100/1000 frames, 80.00 fps, 4000.00 kb/s, eta 0:00:11\r"
           "[20.0%] 200/1000 frames, 80.00 fps, 1000.00 kb/s, eta 0:00:10\r"
        << 25.0 << qint64(5'000'000);
    // 3000 / 29.97 is about 100.1 s, times 100,000 bytes a second. The line has no closing
    // carriage return and must still be read.
    QTest::newRow("NTSC rate") << "[1.0%] 30/3000 frames, 9.99 fps, 800.00 kb/s, eta 0:05:00"
                               << 29.97 << qint64(10'010'010);
    QTest::newRow("no progress line") << "x264 [info]: profile High, level 3.0\n"
                                      << 25.0 << qint64(-1);
    // The length comes from dividing by the frame rate, so a rate of 0 must give no estimate.
    QTest::newRow("unknown frame rate")
        << "[42.0%] 420/1000 frames, 80.00 fps, 2000.00 kb/s, eta 0:00:07\r" << 0.0 << qint64(-1);
}

void SizeEstimateTest::running()
{
    QFETCH(QString, chunk);
    QFETCH(double, frameRate);
    QFETCH(qint64, bytes);

    const std::optional<qint64> estimate = SizeEstimate::running(chunk, frameRate);
    QCOMPARE(estimate.value_or(-1), bytes);
}

// Units are decimal, and the texts keep three significant digits from 1 kB up: two decimals below
// 10, one below 100, none above.
void SizeEstimateTest::sizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("bytes") << qint64(512) << "0.51 kB";
    QTest::newRow("kilobytes") << qint64(812'400) << "812 kB";
    // 999.6 kB would round to "1000 kB", so the unit has to be chosen with rounding in mind.
    QTest::newRow("just under a megabyte") << qint64(999'600) << "1.00 MB";
    QTest::newRow("megabytes, one decimal") << qint64(10'640'000) << "10.6 MB";
    QTest::newRow("megabytes, whole") << qint64(742'499'999) << "742 MB";
    QTest::newRow("just under a gigabyte") << qint64(999'700'000) << "1.00 GB";
    QTest::newRow("gigabytes") << qint64(1'234'000'000) << "1.23 GB";
}

void SizeEstimateTest::sizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(SizeEstimate::sizeText(bytes), text);
}

void SizeEstimateTest::pausedTime_data()
{
    QTest::addColumn<qint64>("frames");
    QTest::addColumn<double>("fps");
    QTest::addColumn<double>("eta");
    QTest::addColumn<double>("paused");
    QTest::addColumn<double>("expectedFps"); // 0: no figures
    QTest::addColumn<double>("expectedEta");

    // 600 frames in 60 s x264 counted, 30 s of them paused: 20 fps for real, not 10, and the
    // 900 frames left take 45 s, not 90.
    QTest::newRow("half the time paused") << qint64(600) << 10.0 << 90.0 << 30.0 << 20.0 << 45.0;
    QTest::newRow("no pause") << qint64(600) << 10.0 << 90.0 << 0.0 << 10.0 << 90.0;
    // 1000 frames at 25 fps make 40 s; less 8 s paused, 32 s remain, so the speed is 1000 / 32 =
    // 31.25 and the time left 60 × 32 / 40 = 48 s.
    QTest::newRow("a short pause") << qint64(1000) << 25.0 << 60.0 << 8.0 << 31.25 << 48.0;
    QTest::newRow("nothing left") << qint64(600) << 10.0 << 0.0 << 30.0 << 20.0 << 0.0;
    // 600 frames at 10 fps are 60 s, all of them paused: no working time remains to divide by.
    QTest::newRow("paused all along: unknown") << qint64(600) << 10.0 << 90.0 << 60.0 << 0.0 << 0.0;
    // With no frames and no speed, the elapsed time can't be worked out from the progress figures.
    QTest::newRow("no frame yet: unknown") << qint64(0) << 0.0 << 0.0 << 5.0 << 0.0 << 0.0;
}

void SizeEstimateTest::pausedTime()
{
    QFETCH(qint64, frames);
    QFETCH(double, fps);
    QFETCH(double, eta);
    QFETCH(double, paused);
    QFETCH(double, expectedFps);
    QFETCH(double, expectedEta);

    const std::optional<PausedTime::Figures> figures =
        PausedTime::corrected(frames, fps, eta, paused);
    QCOMPARE(figures.has_value(), expectedFps > 0);
    if (!figures)
        return;
    // QCOMPARE allows doubles a tiny relative difference, but none around zero, so the "nothing
    // left" row needs a time left of exactly 0.
    QCOMPARE(figures->fps, expectedFps);
    QCOMPARE(figures->etaSeconds, expectedEta);
}

void SizeEstimateTest::pausedTimeReadings()
{
    const QString chunk =
        QStringLiteral("[10.0%] 100/1000 frames, 9.50 fps, 900.00 kb/s, eta 0:01:35\r"
                       "[20.0%] 200/1000 frames, 9.80 fps, 910.00 kb/s, eta 1:02:03\r");
    // The newest line wins here too, and the count is the frames done (200), not the total after
    // the slash.
    QCOMPARE(PausedTime::framesDone(chunk), std::optional<qint64>(200));
    QCOMPARE(PausedTime::framesDone(QStringLiteral("x264 [info]: started\n")),
             std::optional<qint64>());
    QCOMPARE(PausedTime::etaSeconds(QStringLiteral("1:02:03")), std::optional<double>(3723));
    // A trailing space after the time is tolerated, while text that isn't a time gives an empty
    // optional rather than 0.
    QCOMPARE(PausedTime::etaSeconds(QStringLiteral("0:00:07 ")), std::optional<double>(7));
    QCOMPARE(PausedTime::etaSeconds(QStringLiteral("soon")), std::optional<double>());
    QCOMPARE(SizeEstimate::durationText(3723.4), QStringLiteral("1:02:03"));
    // Rounding comes before the split into minutes and seconds: 59.6 becomes 60 s and carries
    // over, instead of showing 0:00:60.
    QCOMPARE(SizeEstimate::durationText(59.6), QStringLiteral("0:01:00"));
}

// The guiless main creates a QCoreApplication, so this test runs without a display.
QTEST_GUILESS_MAIN(SizeEstimateTest)
#include "tst_sizeestimate.moc"
