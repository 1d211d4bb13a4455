// The preview's core: the times people type and the figures they read, the sample's vector
// (the job's own, for one range and one pass), where the frame at a time stands in a sample
// that starts before it, and the real x264's encoded frame following the settings; cancelling
// leaves no process and no file.

#include "encoder/CommandLine.h"
#include "encoder/FormDefaults.h"
#include "media/MediaProbe.h"
#include "platform/AppTemporaryFolder.h"
#include "platform/Bundle.h"
#include "preview/FrameGrab.h"
#include "preview/PreviewRun.h"
#include "preview/PreviewTexts.h"
#include "sample/SampleEncode.h"

#include "MediaFixtures.h"
#include "ProcessTable.h"
#include "RealTools.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

namespace
{

constexpr int kTimeout = 120000;

// 6 s of moving picture at 23.976 frames a second with B-frames: a second before a time is
// not a whole number of frames, so only counting finds the frame's place.
MediaFixtures::Clip movingClip()
{
    MediaFixtures::Clip clip;
    clip.seconds = 6.0;
    clip.audio = false;
    clip.extraArguments = {"-r", "24000/1001", "-bf", "2", "-g", "48", "-q:v", "3"};
    return clip;
}

// The pixels of an image file as ffmpeg decodes them to RGB, hashed: two files hold the same
// picture when the hashes are equal, whatever their PNG compression.
QByteArray pixelsOf(const QString &file, const QStringList &before = {},
                    const QString &filter = QString())
{
    QStringList args{"-v", "error"};
    args << before << "-i" << file << "-map"
         << "0:v:0";
    if (!filter.isEmpty())
        args << "-vf" << filter;
    args << "-frames:v"
         << "1"
         << "-pix_fmt"
         << "rgb24"
         << "-f"
         << "rawvideo"
         << "-";
    QProcess ffmpeg;
    ffmpeg.start(MediaFixtures::ffmpegPath(), args);
    if (!ffmpeg.waitForFinished(kTimeout) || ffmpeg.exitCode() != 0)
        return {};
    const QByteArray raw = ffmpeg.readAllStandardOutput();
    return raw.isEmpty() ? QByteArray() : QCryptographicHash::hash(raw, QCryptographicHash::Md5);
}

// ffmpeg's SSIM of two pictures of the same size ("All:0.93...").
double ssim(const QString &a, const QString &b)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(MediaFixtures::ffmpegPath(),
                 {"-hide_banner", "-i", a, "-i", b, "-lavfi", "ssim", "-f", "null", "-"});
    if (!ffmpeg.waitForFinished(kTimeout))
        return -1;
    static const QRegularExpression all(QStringLiteral("All:([0-9.]+)"));
    const QRegularExpressionMatch match = all.match(QString::fromUtf8(ffmpeg.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool ok = process.waitForFinished(kTimeout) &&
                    process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (output)
        *output = process.readAll();
    return ok;
}

EncodeSettings recordFor(const QString &source)
{
    EncodeSettings settings = FormDefaults::settings();
    settings.x264Path = Bundle::pathForResource(QStringLiteral("x264"));
    settings.source = source;
    settings.destination = source + QStringLiteral("-export.mkv");
    settings.presetTitle = QStringLiteral("Ultra Fast");
    const MediaProbe::Result probe = MediaProbe::probe(source);
    if (probe.document)
        settings.sourceFacts = probe.facts();
    return settings;
}

} // namespace

Q_DECLARE_METATYPE(PictureSettings)

class PreviewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_tools.tearDown(); }
    void init() { RealTools::useBuiltBundle(); }

    void positionsAsPeopleWriteThem_data();
    void positionsAsPeopleWriteThem();
    void sampleFigures_data();
    void sampleFigures();
    void sampleCropIsTheJobs_data();
    void sampleCropIsTheJobs();
    void framePlaceInItsSample_data();
    void framePlaceInItsSample();
    void qualityFollowsTheRate();
    void pictureFollowsTheCropAndSize_data();
    void pictureFollowsTheCropAndSize();
    void subtitlesCopiedOnceForEveryLook();
    void cancelLeavesNothing_data();
    void cancelLeavesNothing();

private:
    struct Look {
        QString error;
        QString sourcePng; // copies in the test's folder: the run's own go with the next look
        QString encodedPng;
        PreviewRun::Sample sample;
    };
    Look look(const EncodeSettings &settings, qint64 position, const QString &name,
              PreviewRun *reused = nullptr);

    RealTools m_tools;
    AppTemporaryFolder m_folder;
    QTemporaryDir m_out;
    QString m_moving;
};

PreviewTest::Look PreviewTest::look(const EncodeSettings &settings, qint64 position,
                                    const QString &name, PreviewRun *reused)
{
    Look seen;
    PreviewRun own(&m_folder);
    PreviewRun &run = reused ? *reused : own;
    QObject::connect(&run, &PreviewRun::sourceFrameReady, &run, [&](const QString &png) {
        seen.sourcePng = m_out.filePath(name + QStringLiteral("-source.png"));
        QFile::remove(seen.sourcePng);
        QFile::copy(png, seen.sourcePng);
    });
    QObject::connect(&run, &PreviewRun::encodedFrameReady, &run,
                     [&](const QString &png, const PreviewRun::Sample &sample) {
                         seen.encodedPng = m_out.filePath(name + QStringLiteral("-encoded.png"));
                         QFile::remove(seen.encodedPng);
                         QFile::copy(png, seen.encodedPng);
                         seen.sample = sample;
                     });
    QObject::connect(&run, &PreviewRun::failed, &run,
                     [&](const QString &error) { seen.error = error; });
    PreviewRun::Request request;
    request.settings = settings;
    request.width = settings.sourceFacts->video.width;
    request.height = settings.sourceFacts->video.height;
    request.position = position;
    request.duration = static_cast<qint64>(settings.sourceFacts->video.seconds * 1000);
    run.start(request);
    if (!QTest::qWaitFor([&] { return !seen.encodedPng.isEmpty() || !seen.error.isEmpty(); },
                         kTimeout))
        seen.error = QStringLiteral("no end of the look");
    // The next look at a run kept is heard by its own connections.
    if (reused)
        QObject::disconnect(reused, nullptr, reused, nullptr);
    return seen;
}

void PreviewTest::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    QString why;
    if (!RealTools::toolsBuilt(QStringLiteral("ffmpeg"), &why))
        QSKIP(qPrintable(why));
    QVERIFY(m_tools.useOwnTmpdir());
    QVERIFY(m_folder.create());
    m_moving = m_tools.clip(QStringLiteral("moving.mp4"), movingClip());
    QVERIFY(!m_moving.isEmpty());
}

void PreviewTest::positionsAsPeopleWriteThem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("milliseconds"); // -1: not a time
    QTest::newRow("hours") << "00:10:00" << qint64(600000);
    QTest::newRow("tenths") << "1:23:45.5" << qint64(5025500);
    QTest::newRow("minutes and seconds") << "12:30" << qint64(750000);
    QTest::newRow("seconds alone") << "95.25" << qint64(95250);
    QTest::newRow("beyond milliseconds") << "0:00:01.23456" << qint64(1234);
    QTest::newRow("blanks around") << " 7 " << qint64(7000);
    QTest::newRow("60 seconds after a colon") << "1:60" << qint64(-1);
    QTest::newRow("60 minutes after hours") << "1:60:00" << qint64(-1);
    QTest::newRow("a comma") << "1,5" << qint64(-1);
    QTest::newRow("negative") << "-3" << qint64(-1);
    QTest::newRow("four fields") << "1:2:3:4" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
}

void PreviewTest::positionsAsPeopleWriteThem()
{
    QFETCH(QString, text);
    QFETCH(qint64, milliseconds);
    const std::optional<qint64> read = PreviewTexts::readPosition(text);
    QCOMPARE(read.value_or(-1), milliseconds);
    if (read)
        QCOMPARE(PreviewTexts::readPosition(PreviewTexts::positionText(*read)), *read / 100 * 100);
}

void PreviewTest::sampleFigures_data()
{
    QTest::addColumn<double>("sampleSeconds");
    QTest::addColumn<double>("kilobits");
    QTest::addColumn<double>("sourceSeconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("half an hour")
        << 2.0 << 2400.0 << 1800.0
        << QString::fromUtf8("2-second sample: 2.4 Mbit/s ≈ 540 MB for 0:30:00 of video");
    QTest::newRow("low bitrate, cut short at the end")
        << 1.44 << 850.4 << 95.0
        << QString::fromUtf8("1.4-second sample: 850 kbit/s ≈ 10.1 MB for 0:01:35 of video");
    QTest::newRow("unknown duration")
        << 2.0 << 12345.0 << 0.0 << QStringLiteral("2-second sample: 12.3 Mbit/s");
}

void PreviewTest::sampleFigures()
{
    QFETCH(double, sampleSeconds);
    QFETCH(double, kilobits);
    QFETCH(double, sourceSeconds);
    QFETCH(QString, text);
    QCOMPARE(PreviewTexts::sampleFigures(sampleSeconds, kilobits, sourceSeconds), text);
}

void PreviewTest::sampleCropIsTheJobs_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("foundHere"); // an automatic crop found on this very file
    QTest::addColumn<QString>("chain");
    const QString cut =
        QStringLiteral("crop:0,140,0,140/resize:width=1152,height=480,method=spline");
    const QString uncut = QStringLiteral("resize:width=854,height=480,method=spline");
    QTest::newRow("typed") << int(CropMode::Custom) << false << cut;
    QTest::newRow("found on this file") << int(CropMode::Automatic) << true << cut;
    QTest::newRow("found on another file") << int(CropMode::Automatic) << false << uncut;
}

// The sample's picture is the job's: its crop and size in one chain, but never an automatic
// crop that was found on another file (the job looks again on its own).
void PreviewTest::sampleCropIsTheJobs()
{
    QFETCH(int, mode);
    QFETCH(bool, foundHere);
    QFETCH(QString, chain);
    EncodeSettings job = FormDefaults::settings();
    job.x264Path = QStringLiteral("/bundle/x264");
    job.source = QStringLiteral("/films/one.mkv");
    job.destination = QStringLiteral("/films/one-export.mp4");
    job.sourceFacts = SourceFacts{};
    job.sourceFacts->identity = FileIdentity{1, 2, 3, 4};
    job.picture.cropMode = static_cast<CropMode>(mode);
    job.picture.crop = {0, 140, 0, 140};
    if (job.picture.cropMode == CropMode::Automatic)
        job.picture.cropFoundFor = foundHere ? job.sourceFacts->identity : FileIdentity{1, 2, 3, 5};
    job.picture.scaleMode = ScaleMode::Lines;
    job.picture.scaleLines = 480;

    const QStringList sample =
        SampleEncode::arguments(PreviewRun::sampleSettings(job), 1, FrameGrab::sampleSpan(83250, 0),
                                "s.mkv", 1920, 1080, false);
    QCOMPARE(sample.at(sample.indexOf(QStringLiteral("--vf")) + 1), chain);
    QCOMPARE(sample.at(sample.indexOf(QStringLiteral("--sample")) + 1),
             QStringLiteral("82.250,2.000"));
}

void PreviewTest::framePlaceInItsSample_data()
{
    QTest::addColumn<qint64>("position");
    QTest::newRow("first frame") << qint64(0);
    QTest::newRow("within the first second") << qint64(500);
    QTest::newRow("between frames") << qint64(2043);
    QTest::newRow("on a frame's time") << qint64(3003);
    QTest::newRow("near the end") << qint64(5800);
}

// The frame ffmpeg gives at a time is the frame the sample holds at the place counted: the
// same picture, pixel for pixel, decoded from a sample read from the sample's start.
void PreviewTest::framePlaceInItsSample()
{
    QFETCH(qint64, position);
    const QString ffmpeg = Bundle::pathForResource(QStringLiteral("ffmpeg"));
    const qint64 start = FrameGrab::sampleStart(position, 6000);
    QVERIFY(start <= position && start >= 0);
    QVERIFY(position - start <= 1000 || start == 6000 - 2000);

    const QString png = m_out.filePath(QStringLiteral("source.png"));
    QVERIFY(run(ffmpeg, FrameGrab::sourceFrameArguments(m_moving, position, png)));
    QFile file(png);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(FrameGrab::pngSize(file.readAll()), QSize(320, 240));

    QByteArray output;
    QVERIFY(run(ffmpeg, FrameGrab::frameCountArguments(m_moving, start, position), &output));
    const std::optional<qint64> count = FrameGrab::readFrameCount(output);
    QVERIFY2(count, output.constData());
    // Within a frame of 24000/1001 a second.
    QVERIFY2(qAbs(*count - (position - start) * 24 / 1001) <= 1,
             qPrintable(QString::number(*count)));

    const QByteArray atTime = pixelsOf(png);
    QVERIFY(!atTime.isEmpty());
    const QByteArray inSample =
        pixelsOf(m_moving, {"-ss", FrameGrab::secondsText(start), "-t", "2"},
                 QStringLiteral("select=eq(n\\,%1)").arg(*count));
    QCOMPARE(inSample, atTime);
}

// The encoded frame is the source's frame at the time, encoded: losslessly (x264's --qp 0) it
// is that frame pixel for pixel, and at CRF 45 it is clearly further from it than at CRF 18
// (ffmpeg's SSIM), with a far lower bitrate.
void PreviewTest::qualityFollowsTheRate()
{
    EncodeSettings settings = recordFor(m_moving);
    QVERIFY(settings.sourceFacts);
    settings.customFlags = QStringLiteral("--qp 0");
    const Look lossless = look(settings, 3003, QStringLiteral("lossless"));
    QVERIFY2(lossless.error.isEmpty(), qPrintable(lossless.error));
    QCOMPARE(pixelsOf(lossless.encodedPng), pixelsOf(lossless.sourcePng));

    settings.customFlags.clear();
    settings.rateValue = QStringLiteral("18");
    const Look fine = look(settings, 3003, QStringLiteral("crf18"));
    QVERIFY2(fine.error.isEmpty(), qPrintable(fine.error));
    settings.rateValue = QStringLiteral("45");
    const Look coarse = look(settings, 3003, QStringLiteral("crf45"));
    QVERIFY2(coarse.error.isEmpty(), qPrintable(coarse.error));
    QCOMPARE(pixelsOf(fine.sourcePng), pixelsOf(coarse.sourcePng));

    const double fineSsim = ssim(fine.encodedPng, fine.sourcePng);
    const double coarseSsim = ssim(coarse.encodedPng, coarse.sourcePng);
    QVERIFY2(fineSsim > 0.9 && coarseSsim + 0.1 < fineSsim,
             qPrintable(
                 QStringLiteral("SSIM %1 at CRF 18, %2 at CRF 45").arg(fineSsim).arg(coarseSsim)));
    QVERIFY(fine.sample.kilobitsPerSecond > 2 * coarse.sample.kilobitsPerSecond);
    // Two seconds of 24000/1001 frames a second: 47 or 48 of them, as the seek falls.
    QVERIFY2(fine.sample.frames == 47 || fine.sample.frames == 48,
             qPrintable(QString::number(fine.sample.frames)));
    QVERIFY(qAbs(fine.sample.seconds - 2.0) < 0.05);
    QVERIFY(fine.sample.bytes > 0);
}

void PreviewTest::pictureFollowsTheCropAndSize_data()
{
    QTest::addColumn<QString>("source"); // a pixel format for a 321x241 clip; empty: moving.mp4
    QTest::addColumn<PictureSettings>("picture");
    QTest::addColumn<QSize>("encoded");
    PictureSettings cropped;
    cropped.cropMode = CropMode::Custom;
    cropped.crop = {0, 30, 0, 30};
    QTest::newRow("crop") << QString() << cropped << QSize(320, 180);
    PictureSettings lines;
    lines.scaleMode = ScaleMode::Lines;
    lines.scaleLines = 120;
    QTest::newRow("120 lines") << QString() << lines << QSize(160, 120);
    PictureSettings both = cropped;
    both.scaleMode = ScaleMode::Custom;
    both.scaleWidth = 200;
    both.scaleHeight = 100;
    QTest::newRow("crop, then a typed size") << QString() << both << QSize(200, 100);
    // The sample's ffmpeg hands x264 an odd picture cut even: nothing more is cut of it, in a
    // colour x264 reads at an odd size or not.
    QTest::newRow("odd 4:2:0") << "yuv420p" << PictureSettings() << QSize(320, 240);
    PictureSettings edges;
    edges.cropMode = CropMode::Custom;
    edges.crop = {2, 2, 2, 2};
    QTest::newRow("odd 4:4:4, cropped") << "yuv444p" << edges << QSize(316, 236);
}

void PreviewTest::pictureFollowsTheCropAndSize()
{
    QFETCH(QString, source);
    QFETCH(PictureSettings, picture);
    QFETCH(QSize, encoded);
    QString file = m_moving;
    if (!source.isEmpty()) {
        MediaFixtures::Clip odd;
        odd.audio = false;
        odd.videoCodec = QStringLiteral("ffv1");
        odd.extraArguments = {"-vf", "scale=321:241", "-pix_fmt", source};
        file = m_tools.clip(QStringLiteral("odd %1.mkv").arg(source), odd);
        QVERIFY(!file.isEmpty());
    }
    EncodeSettings settings = recordFor(file);
    settings.picture = picture;
    const Look seen = look(settings, 1500, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY2(seen.error.isEmpty(), qPrintable(seen.error));
    QFile png(seen.encodedPng);
    QVERIFY(png.open(QIODevice::ReadOnly));
    QCOMPARE(FrameGrab::pngSize(png.readAll()), encoded);
}

// A subtitle track burned in is copied out of the source at the first look and burned from
// that copy at every look of the same file, as the track itself would be; the copy goes with
// the run.
void PreviewTest::subtitlesCopiedOnceForEveryLook()
{
    const QString srt = m_out.filePath(QStringLiteral("words.srt"));
    {
        QFile file(srt);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1\n00:00:00,500 --> 00:00:05,500\nWords on the picture\n");
    }
    const QString source = m_out.filePath(QStringLiteral("subtitled.mkv"));
    QVERIFY(run(MediaFixtures::ffmpegPath(), {"-nostdin", "-v", "error", "-i", m_moving, "-i", srt,
                                              "-map", "0", "-map", "1", "-c", "copy", source}));
    EncodeSettings settings = recordFor(source);
    settings.customFlags = QStringLiteral("--qp 0");
    settings.picture.burnTrack = 1;

    auto reused = std::make_unique<PreviewRun>(&m_folder);
    QSignalSpy steps(reused.get(), &PreviewRun::stepStarted);
    const Look first = look(settings, 2000, QStringLiteral("track first"), reused.get());
    QVERIFY2(first.error.isEmpty(), qPrintable(first.error));
    const QStringList copies =
        QDir(reused->workFolder()).entryList({QStringLiteral("Tessor.*.srt")}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    const Look second = look(settings, 3000, QStringLiteral("track second"), reused.get());
    QVERIFY2(second.error.isEmpty(), qPrintable(second.error));
    int copied = 0;
    for (const QList<QVariant> &step : std::as_const(steps))
        copied += step.at(0).value<PreviewRun::Step>() == PreviewRun::Step::Subtitles ? 1 : 0;
    QCOMPARE(copied, 1);

    // The lines where the track has them: as the same lines burned from a file of their own.
    settings.picture.burnTrack = 0;
    settings.picture.burnFile = srt;
    const Look fromFile = look(settings, 2000, QStringLiteral("file"));
    QVERIFY2(fromFile.error.isEmpty(), qPrintable(fromFile.error));
    QCOMPARE(pixelsOf(first.encodedPng), pixelsOf(fromFile.encodedPng));
    QVERIFY(pixelsOf(first.encodedPng) != pixelsOf(first.sourcePng));
    const QString folder = reused->workFolder();
    reused.reset();
    QVERIFY(!QFileInfo::exists(folder));
}

void PreviewTest::cancelLeavesNothing_data()
{
    QTest::addColumn<bool>("destroy");
    QTest::newRow("a newer look's cancel") << false;
    QTest::newRow("the run's end") << true;
}

// Stopped while x264 encodes the sample: no process is left and no file, and the run's folder
// goes with the run.
void PreviewTest::cancelLeavesNothing()
{
    QFETCH(bool, destroy);
    MediaFixtures::Clip large;
    large.seconds = 4;
    large.width = 1280;
    large.height = 720;
    large.audio = false;
    const QString source = m_tools.clip(QStringLiteral("large.mkv"), large);
    QVERIFY(!source.isEmpty());
    EncodeSettings settings = recordFor(source);
    // Slow enough that the sample is still being encoded when it is stopped.
    settings.presetTitle = QStringLiteral("Placebo");

    auto run = std::make_unique<PreviewRun>(&m_folder);
    QSignalSpy steps(run.get(), &PreviewRun::stepStarted);
    QSignalSpy ends(run.get(), &PreviewRun::encodedFrameReady);
    QSignalSpy failures(run.get(), &PreviewRun::failed);
    PreviewRun::Request request;
    request.settings = settings;
    request.width = 1280;
    request.height = 720;
    request.position = 1000;
    request.duration = 4000;
    run->start(request);
    QTRY_VERIFY_WITH_TIMEOUT(!steps.isEmpty() &&
                                 steps.constLast().at(0).value<PreviewRun::Step>() ==
                                     PreviewRun::Step::Sample,
                             kTimeout);
    const QString folder = run->workFolder();
    QVERIFY(!folder.isEmpty());
    // The bundled x264 at work on the sample (the look's second file).
    const QString sample = QDir(folder).filePath(QStringLiteral("2-sample.mkv"));
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessTable::mentioning(sample).isEmpty(), kTimeout);
    if (destroy)
        run.reset();
    else
        run->cancel();
    QVERIFY(ProcessTable::descendants(QCoreApplication::applicationPid()).isEmpty());
    if (destroy) {
        QVERIFY(!QFileInfo::exists(folder));
        // Nothing else of the preview's either, in the app's folder: its lock alone is left.
        QCOMPARE(
            QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("lock")});
    } else {
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("1-source.png")});
        QTest::qWait(200);
        QVERIFY(ends.isEmpty() && failures.isEmpty());
    }
}

QTEST_GUILESS_MAIN(PreviewTest)
#include "tst_preview.moc"
