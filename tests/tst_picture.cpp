// The picture's crop and size: the plan that becomes x264's one filter chain, the record and
// preset that carry it, the automatic crop found by ffmpeg on a clip with black bars, and
// what the real x264 writes (size, sample and display aspect, as ffprobe reads them).

#include "encoder/CommandLine.h"
#include "encoder/FormDefaults.h"
#include "job/EncodeJob.h"
#include "media/MediaProbe.h"
#include "picture/CropDetection.h"
#include "picture/PictureGeometry.h"
#include "picture/SampleRunner.h"
#include "platform/AppTemporaryFolder.h"
#include "platform/Bundle.h"
#include "presets/Preset.h"

#include "MediaFixtures.h"
#include "RealTools.h"
#include "StreamProbe.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace
{

constexpr int kTimeout = 120000;

PictureSettings crop(CropMode mode, CropEdges edges = {})
{
    PictureSettings picture;
    picture.cropMode = mode;
    picture.crop = edges;
    return picture;
}

PictureSettings lines(int height, PictureSettings picture = {})
{
    picture.scaleMode = ScaleMode::Lines;
    picture.scaleLines = height;
    return picture;
}

PictureSettings sized(int width, int height, PictureSettings picture = {})
{
    picture.scaleMode = ScaleMode::Custom;
    picture.scaleWidth = width;
    picture.scaleHeight = height;
    return picture;
}

// 320x180 of picture in black bars of 30 rows above and below, 2 s at 25 fps. With `flash`,
// frame 25 alone is white over its top 40 rows: a bright scene that reaches into the top bar.
MediaFixtures::Clip barsClip(bool flash)
{
    MediaFixtures::Clip clip;
    clip.audio = false;
    clip.width = 320;
    clip.height = 180;
    QString filter = QStringLiteral("pad=320:240:0:30:black");
    if (flash)
        filter += QStringLiteral(",drawbox=x=0:y=0:w=320:h=40:color=white:t=fill:"
                                 "enable='eq(n\\,25)'");
    clip.extraArguments = {QStringLiteral("-vf"), filter};
    return clip;
}

// The first video stream's "width,height,sar,dar" as ffprobe reads the file.
QString pictureOf(const QString &path)
{
    return StreamProbe::streams(path, QStringLiteral("v:0"),
                                QStringLiteral("stream=width,height,sample_aspect_ratio,"
                                               "display_aspect_ratio"));
}

// Every decoded frame's checksum, for comparing two encodes picture by picture.
QByteArray frameSums(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start(MediaFixtures::ffmpegPath(),
                 {"-v", "error", "-i", path, "-map", "0:v:0", "-f", "framemd5", "-"});
    if (!ffmpeg.waitForFinished(kTimeout))
        return {};
    QByteArray sums;
    for (const QByteArray &line : ffmpeg.readAllStandardOutput().split('\n')) {
        if (!line.startsWith('#'))
            sums += line.mid(line.lastIndexOf(',') + 1).trimmed() + '\n';
    }
    return sums;
}

} // namespace

Q_DECLARE_METATYPE(PictureSettings)
Q_DECLARE_METATYPE(CropEdges)

class PictureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_tools.tearDown(); }
    void init() { RealTools::useBuiltBundle(); }

    void plan_data();
    void plan();
    void recordAndPreset();
    void recordRefusesWhatNoFormHolds_data();
    void recordRefusesWhatNoFormHolds();
    void samplesSpreadOverTheSource();
    void automaticCropHoldsForEveryFrame_data();
    void automaticCropHoldsForEveryFrame();
    void backgroundDetectionIsDroppedOnStop();
    void encodedPicture_data();
    void encodedPicture();
    void jobFindsTheAutomaticCropOnItsOwnFile();
    void defaultsEncodeAsBareX264();

private:
    QString encode(const EncodeSettings &settings, const QString &name);

    RealTools m_tools;
    AppTemporaryFolder m_folder;
    QTemporaryDir m_out;
};

void PictureTest::initTestCase()
{
    QString why;
    if (!RealTools::toolsBuilt(QStringLiteral("ffmpeg"), &why))
        QSKIP(qPrintable(why));
    QVERIFY(!m_tools.clip(QStringLiteral("bars.mkv"), barsClip(false)).isEmpty());
    QVERIFY(!m_tools.clip(QStringLiteral("flash.mkv"), barsClip(true)).isEmpty());
    MediaFixtures::Clip full;
    full.audio = false;
    full.seconds = 0.4;
    full.width = 1920;
    full.height = 1080;
    QVERIFY(!m_tools.clip(QStringLiteral("1080p.mkv"), full).isEmpty());
}

void PictureTest::plan_data()
{
    QTest::addColumn<PictureSettings>("picture");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("chain");
    QTest::addColumn<QSize>("encoded");

    const QString none;
    QTest::newRow("nothing asked")
        << PictureSettings() << 1920 << 1080 << none << QString() << QSize(1920, 1080);
    // The odd-size crop as it has always been, alone.
    QTest::newRow("odd source alone")
        << PictureSettings() << 321 << 241 << none << "crop:0,0,1,1" << QSize(320, 240);
    QTest::newRow("custom crop") << crop(CropMode::Custom, {10, 20, 30, 40}) << 1920 << 1080 << none
                                 << "crop:10,20,30,40" << QSize(1880, 1020);
    // Odd edges give way towards less cut.
    QTest::newRow("odd edges") << crop(CropMode::Custom, {11, 21, 3, 1}) << 1920 << 1080 << none
                               << "crop:10,20,2,0" << QSize(1908, 1060);
    // One chain: the user's crop and the odd side's together.
    QTest::newRow("crop of an odd source") << crop(CropMode::Custom, {2, 2, 2, 2}) << 321 << 241
                                           << none << "crop:2,2,3,3" << QSize(316, 236);
    QTest::newRow("automatic, not found yet") << crop(CropMode::Automatic, {0, 140, 0, 140}) << 1920
                                              << 1080 << none << QString() << QSize(1920, 1080);
    PictureSettings found = crop(CropMode::Automatic, {0, 140, 0, 140});
    found.cropFoundFor = FileIdentity{1, 2, 3, 4};
    QTest::newRow("automatic, found")
        << found << 1920 << 1080 << none << "crop:0,140,0,140" << QSize(1920, 800);
    QTest::newRow("720 lines of 1080p")
        << lines(720) << 1920 << 1080 << none << "resize:width=1280,height=720,method=spline"
        << QSize(1280, 720);
    // Cropped first: the bars do not count in the width the lines give.
    QTest::newRow("crop then 720 lines")
        << lines(720, crop(CropMode::Custom, {0, 140, 0, 140})) << 1920 << 1080 << none
        << "crop:0,140,0,140/resize:width=1728,height=720,method=spline" << QSize(1728, 720);
    // Never larger than the source unless typed.
    QTest::newRow("1080 lines of 720p")
        << lines(1080) << 1280 << 720 << none << QString() << QSize(1280, 720);
    QTest::newRow("as many lines as the source")
        << lines(720) << 1280 << 720 << none << QString() << QSize(1280, 720);
    QTest::newRow("typed larger") << sized(1920, 1080) << 1280 << 720 << none
                                  << "resize:width=1920,height=1080,method=spline"
                                  << QSize(1920, 1080);
    // 4:2:0 sides: a width of 853 would be odd.
    QTest::newRow("480 lines of 1280x720")
        << lines(480) << 1280 << 720 << none << "resize:width=854,height=480,method=spline"
        << QSize(854, 480);
    QTest::newRow("odd typed size")
        << sized(641, 359) << 1280 << 720 << none << "resize:width=642,height=360,method=spline"
        << QSize(642, 360);
    // A crop that leaves nothing is not applied; the odd side still is.
    QTest::newRow("crop of everything") << crop(CropMode::Custom, {200, 0, 200, 0}) << 321 << 240
                                        << none << "crop:0,0,1,0" << QSize(320, 240);
    // The user's own filter chain is the one x264 takes: nothing of ours beside it.
    QTest::newRow("own chain") << lines(720, crop(CropMode::Custom, {0, 140, 0, 140})) << 1921
                               << 1080 << "--vf crop:0,0,1,0" << QString() << QSize(-1, -1);
    QTest::newRow("unknown size") << lines(720, crop(CropMode::Custom, {0, 2, 0, 2})) << -1 << -1
                                  << none << "crop:0,2,0,2" << QSize(-1, -1);
}

void PictureTest::plan()
{
    QFETCH(PictureSettings, picture);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, flags);
    QFETCH(QString, chain);
    QFETCH(QSize, encoded);
    const PictureGeometry geometry =
        PictureGeometry::plan(picture, picture.appliedCrop(), width, height, flags);
    QCOMPARE(geometry.filterChain(), chain);
    QCOMPARE(QSize(geometry.width, geometry.height), encoded);

    // In the vector, once, where the odd-size crop has always been: before the custom flags.
    EncodeSettings settings = FormDefaults::settings();
    settings.x264Path = QStringLiteral("x264");
    settings.source = QStringLiteral("in.mkv");
    settings.destination = QStringLiteral("out.mkv");
    settings.customFlags = flags;
    settings.picture = picture;
    const QStringList vector = CommandLine::build(settings, 1, QString(), width, height);
    if (chain.isEmpty()) {
        QCOMPARE(vector.count(QStringLiteral("--vf")), flags.isEmpty() ? 0 : 1);
    } else {
        QCOMPARE(vector.count(QStringLiteral("--vf")), 1);
        QCOMPARE(vector.at(vector.indexOf(QStringLiteral("--vf")) + 1), chain);
        QCOMPARE(vector.at(vector.indexOf(QStringLiteral("--vf")) + 2), QStringLiteral("--acodec"));
    }
}

void PictureTest::recordAndPreset()
{
    // A record that asks nothing of the picture reads and writes as before: no new key.
    EncodeSettings plain = FormDefaults::settings();
    QVERIFY(!plain.toJson().contains(QStringLiteral("picture")));
    QString error;
    QCOMPARE(EncodeSettings::fromJson(plain.toJson(), &error), plain);

    EncodeSettings settings = plain;
    settings.source = QStringLiteral("/films/one.mkv");
    settings.picture = lines(720, crop(CropMode::Automatic, {0, 140, 0, 138}));
    settings.picture.cropFoundFor = FileIdentity{1ULL << 63, 77, 123456789, 1700000000123456789};
    const QByteArray document = QJsonDocument(settings.toJson()).toJson();
    const std::optional<EncodeSettings> back =
        EncodeSettings::fromJson(QJsonDocument::fromJson(document).object(), &error);
    QVERIFY2(back, qPrintable(error));
    QCOMPARE(back->picture, settings.picture);
    QCOMPARE(*back, settings);

    // A preset keeps "automatic", never one film's bars, and the size; a custom crop stays.
    const Preset preset = Preset::fromSettings(QStringLiteral("Tablet"), settings);
    const std::optional<Preset> read = Preset::fromDocument(preset.toDocument(), &error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(read->settings.picture.cropMode, CropMode::Automatic);
    QVERIFY(!read->settings.picture.appliedCrop());
    QCOMPARE(read->settings.picture.scaleLines, 720);
    settings.picture.cropMode = CropMode::Custom;
    QCOMPARE(Preset::fromSettings(QStringLiteral("Fixed"), settings).settings.picture.crop,
             (CropEdges{0, 140, 0, 138}));

    // The automatic crop found on a file counts for that file only.
    QVERIFY(!settings.picture.needsDetection(settings.picture.cropFoundFor));
    const std::optional<FileIdentity> other = FileIdentity{1, 2, 3, 4};
    PictureSettings automatic = settings.picture;
    automatic.cropMode = CropMode::Automatic;
    QVERIFY(automatic.needsDetection(other));
    QVERIFY(automatic.needsDetection(std::nullopt));
    QVERIFY(!PictureSettings().needsDetection(other));
}

void PictureTest::recordRefusesWhatNoFormHolds_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::newRow("not an object") << QByteArray("\"auto\"");
    QTest::newRow("unknown crop mode") << QByteArray(R"({"crop":{"mode":"some"}})");
    QTest::newRow("custom without edges") << QByteArray(R"({"crop":{"mode":"custom"}})");
    QTest::newRow("negative edge") << QByteArray(
        R"({"crop":{"mode":"custom","edges":{"left":-2,"top":0,"right":0,"bottom":0}}})");
    QTest::newRow("found for, not automatic")
        << QByteArray(R"({"crop":{"mode":"none","foundFor":{"device":"1","inode":"2","size":"3",)"
                      R"("modifiedNanoseconds":"4"}}})");
    QTest::newRow("lines of nothing")
        << QByteArray(R"({"crop":{"mode":"none"},"scale":{"mode":"lines","height":0}})");
    QTest::newRow("size in text") << QByteArray(
        R"({"crop":{"mode":"none"},"scale":{"mode":"custom","width":"1280","height":720}})");
    QTest::newRow("unknown scale mode")
        << QByteArray(R"({"crop":{"mode":"none"},"scale":{"mode":"double"}})");
}

void PictureTest::recordRefusesWhatNoFormHolds()
{
    QFETCH(QByteArray, picture);
    QJsonObject json = FormDefaults::settings().toJson();
    json.insert(QStringLiteral("picture"),
                QJsonDocument::fromJson("[" + picture + "]").array().first());
    QString error;
    QVERIFY(!EncodeSettings::fromJson(json, &error));
    QVERIFY2(error.contains(QLatin1String("\"picture\"")), qPrintable(error));
}

void PictureTest::samplesSpreadOverTheSource()
{
    // A short source is read whole, in one go.
    QCOMPARE(SampleRunner::samples(2.0).size(), 1);
    QCOMPARE(SampleRunner::samples(2.0).first().seconds, 0.0);
    // An hour: ten samples, one in the middle of each tenth, none past the end.
    const QList<SampleRunner::Sample> hour = SampleRunner::samples(3600);
    QCOMPARE(hour.size(), SampleRunner::sampleCount);
    for (int i = 0; i < hour.size(); ++i) {
        const double middle = hour.at(i).start + hour.at(i).seconds / 2;
        QCOMPARE(middle, 360.0 * i + 180.0);
    }
    // Unknown duration: the samples' worth from the start.
    QCOMPARE(SampleRunner::samples(0).size(), 1);
    QVERIFY(SampleRunner::samples(0).first().seconds > 0);
}

void PictureTest::automaticCropHoldsForEveryFrame_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<CropEdges>("expected");
    QTest::newRow("bars") << "bars.mkv" << CropEdges{0, 30, 0, 30};
    // The one bright frame reaches the top edge: the top bar is picture there, and stays.
    QTest::newRow("bright frame in the top bar") << "flash.mkv" << CropEdges{0, 0, 0, 30};
    QTest::newRow("no bars") << "1080p.mkv" << CropEdges{};
}

void PictureTest::automaticCropHoldsForEveryFrame()
{
    QFETCH(QString, clip);
    QFETCH(CropEdges, expected);
    const QString path = m_tools.clipPath(clip);
    const MediaProbe::Result probe = MediaProbe::probe(path);
    QVERIFY(probe.document);
    QVERIFY(probe.facts());
    const VideoFacts video = probe.facts()->video;
    const CropDetection::Result result =
        CropDetection::detect(path, video.width, video.height, video.seconds);
    QVERIFY2(result.found, qPrintable(result.error));
    QCOMPARE(result.crop, expected);

    // The same in the background, as the form runs it.
    CropDetection detection;
    QSignalSpy finished(&detection, &CropDetection::finished);
    detection.start(path, video.width, video.height, video.seconds);
    QVERIFY(detection.isRunning());
    QVERIFY(finished.wait(kTimeout));
    QCOMPARE(finished.first().at(0).toString(), path);
    const auto background = finished.first().at(1).value<CropDetection::Result>();
    QVERIFY(background.found);
    QCOMPARE(background.crop, expected);
    QVERIFY(!detection.isRunning());
}

void PictureTest::backgroundDetectionIsDroppedOnStop()
{
    CropDetection detection;
    QSignalSpy finished(&detection, &CropDetection::finished);
    detection.start(m_tools.clipPath(QStringLiteral("bars.mkv")), 320, 240, 3600);
    detection.stop();
    QVERIFY(!detection.isRunning());
    // A file that is not there: the failure is said in words, not a crop of nothing.
    detection.start(m_out.filePath(QStringLiteral("missing.mkv")), 320, 240, 2);
    QVERIFY(finished.wait(kTimeout));
    QCOMPARE(finished.size(), 1);
    const auto result = finished.first().at(1).value<CropDetection::Result>();
    QVERIFY(!result.found);
    QVERIFY2(result.error.contains(QLatin1String("ffmpeg")), qPrintable(result.error));
}

QString PictureTest::encode(const EncodeSettings &input, const QString &name)
{
    EncodeSettings settings = input;
    settings.destination = m_out.filePath(name);
    EncodeJob job(settings, &m_folder);
    QSignalSpy finished(&job, &EncodeJob::finished);
    job.start();
    if (!finished.wait(kTimeout) || finished.first().at(0).value<JobEnd>() != JobEnd::Done) {
        qWarning() << "the job did not end done:" << finished;
        return {};
    }
    return settings.destination;
}

void PictureTest::encodedPicture_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<PictureSettings>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("sampleAspect");
    QTest::addColumn<double>("displayAspect");

    QTest::newRow("1080p to 720 lines")
        << "1080p.mkv" << lines(720) << QSize(1280, 720) << 1.0 << 16.0 / 9;
    QTest::newRow("576 lines of 1080p: 4:2:0 width")
        << "1080p.mkv" << lines(576) << QSize(1024, 576) << 1.0 << 16.0 / 9;
    QTest::newRow("bars cropped") << "bars.mkv" << crop(CropMode::Custom, {0, 30, 0, 30})
                                  << QSize(320, 180) << 1.0 << 16.0 / 9;
    // A typed size of another shape: the samples widen, the display stays 16:9.
    QTest::newRow("cropped, then a typed 4:3 size")
        << "bars.mkv" << sized(160, 120, crop(CropMode::Custom, {0, 30, 0, 30})) << QSize(160, 120)
        << 4.0 / 3 << 16.0 / 9;
    QTest::newRow("more lines than the source")
        << "bars.mkv" << lines(480) << QSize(320, 240) << 1.0 << 4.0 / 3;
}

void PictureTest::encodedPicture()
{
    QFETCH(QString, clip);
    QFETCH(PictureSettings, picture);
    QFETCH(QSize, size);
    QFETCH(double, sampleAspect);
    QFETCH(double, displayAspect);
    EncodeSettings settings = FormDefaults::settings();
    settings.x264Path = Bundle::pathForResource(QStringLiteral("x264"));
    settings.source = m_tools.clipPath(clip);
    settings.presetTitle = QStringLiteral("Ultra Fast");
    settings.picture = picture;
    const QString name =
        QString::fromUtf8(QTest::currentDataTag())
            .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("-"));
    const QString out = encode(settings, name + QStringLiteral(".mkv"));
    QVERIFY(!out.isEmpty());
    const QStringList read = pictureOf(out).split(QLatin1Char(','));
    QCOMPARE(read.size(), 4);
    QCOMPARE(QSize(read.at(0).toInt(), read.at(1).toInt()), size);
    // Matroska keeps the display size in whole pixels (x264's 4:3 is written as 213x120), so
    // the ratios are read to within that rounding.
    const auto ratio = [](const QString &text) {
        return text.section(QLatin1Char(':'), 0, 0).toDouble() /
               text.section(QLatin1Char(':'), 1, 1).toDouble();
    };
    QVERIFY2(qAbs(ratio(read.at(2)) - sampleAspect) < 0.01, qPrintable(read.join(',')));
    QVERIFY2(qAbs(ratio(read.at(3)) - displayAspect) < 0.01, qPrintable(read.join(',')));
}

void PictureTest::jobFindsTheAutomaticCropOnItsOwnFile()
{
    // As a queued job or a preset given to many files has it: automatic, found on no file or
    // on another one. The job looks at its own source.
    EncodeSettings settings = FormDefaults::settings();
    settings.x264Path = Bundle::pathForResource(QStringLiteral("x264"));
    settings.source = m_tools.clipPath(QStringLiteral("bars.mkv"));
    settings.presetTitle = QStringLiteral("Ultra Fast");
    settings.picture = crop(CropMode::Automatic, {0, 60, 0, 60});
    settings.picture.cropFoundFor = FileIdentity{1, 2, 3, 4};
    const QString out = encode(settings, QStringLiteral("automatic.mkv"));
    QVERIFY(!out.isEmpty());
    QCOMPARE(pictureOf(out), QStringLiteral("320,180,1:1,16:9"));
}

void PictureTest::defaultsEncodeAsBareX264()
{
    // The form's defaults ask nothing of the picture: the job's video is, frame for frame,
    // what Debian's x264 makes of the source with the same options and no filter at all.
    EncodeSettings settings = FormDefaults::settings();
    settings.x264Path = Bundle::pathForResource(QStringLiteral("x264"));
    settings.source = m_tools.clipPath(QStringLiteral("bars.mkv"));
    settings.presetTitle = QStringLiteral("Ultra Fast");
    const QStringList vector = CommandLine::build(settings, 1, QString(), 320, 240);
    QVERIFY(!vector.contains(QStringLiteral("--vf")));
    const QString out = encode(settings, QStringLiteral("defaults.mkv"));
    QVERIFY(!out.isEmpty());

    const QString bare = m_out.filePath(QStringLiteral("bare.mkv"));
    QStringList options = vector.mid(1, vector.indexOf(QStringLiteral("--acodec")) - 1);
    options.removeAll(QStringLiteral("--tune"));
    options.removeAll(QStringLiteral("default"));
    QProcess x264;
    x264.start(QStringLiteral("/usr/bin/x264"), options + QStringList{"-o", bare, settings.source});
    QVERIFY(x264.waitForFinished(kTimeout));
    QCOMPARE(x264.exitCode(), 0);
    const QByteArray sums = frameSums(out);
    QVERIFY(!sums.isEmpty());
    QCOMPARE(sums, frameSums(bare));
}

QTEST_GUILESS_MAIN(PictureTest)
#include "tst_picture.moc"
