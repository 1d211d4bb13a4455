// The picture's filters that only ffmpeg applies, deinterlacing and a burned-in subtitle, as
// the app asks for them: the record and preset that carry them, the vector that asks the
// bundled x264's decoding path only when they are wanted, idet's verdict on interlaced and
// progressive clips, a job that looks at its own source beside the event loop (and can be
// cancelled while it looks), and the form's Deinterlace and Burn in.

#include "app/ApplicationBuilder.h"
#include "encoder/CommandLine.h"
#include "encoder/EncodeSettings.h"
#include "encoder/FormDefaults.h"
#include "form/TessorController.h"
#include "job/EncodeJob.h"
#include "picture/InterlaceDetection.h"
#include "picture/PictureFilters.h"
#include "picture/PictureSection.h"
#include "platform/AppTemporaryFolder.h"
#include "platform/Bundle.h"
#include "presets/Preset.h"
#include "widgets/PopUp.h"

#include "MediaFixtures.h"
#include "PopUpChoice.h"
#include "ProcessTable.h"
#include "RealTools.h"
#include "StreamProbe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace
{

constexpr int kTimeout = 120000;

// Fields of 50 pictures a second woven into 25 frames, in the order given ("tff", "bff").
MediaFixtures::Clip interlacedClip(const QString &order, double seconds = 2.0)
{
    MediaFixtures::Clip clip;
    clip.audio = false;
    clip.seconds = seconds;
    clip.frameRate = 50;
    clip.videoCodec = QStringLiteral("mpeg2video");
    const bool top = order == QLatin1String("tff");
    clip.extraArguments = {
        "-vf",
        QStringLiteral("tinterlace=%1,setfield=%2")
            .arg(top ? QStringLiteral("interleave_top") : QStringLiteral("interleave_bottom"),
                 order),
        "-flags",
        "+ildct+ilme",
        "-top",
        top ? "1" : "0",
        "-q:v",
        "2",
        "-pix_fmt",
        "yuv420p"};
    return clip;
}

// 50 whole pictures a second, losslessly: what the woven clips below are made of.
MediaFixtures::Clip picturesClip()
{
    MediaFixtures::Clip clip;
    clip.audio = false;
    clip.frameRate = 50;
    clip.videoCodec = QStringLiteral("ffv1");
    return clip;
}

// picturesClip woven bottom field first (each frame's bottom field is the earlier picture),
// with no word of it in the file: its frames say they are whole.
MediaFixtures::Clip unflaggedBottomFirstClip()
{
    MediaFixtures::Clip clip = picturesClip();
    clip.extraArguments = {"-vf", "tinterlace=interleave_bottom,setfield=prog"};
    return clip;
}

// ffmpeg's PSNR, in dB, of each frame of `path` against the pictures of `pictures` of the
// same parity, the earlier (0) or the later (1) of the two woven into that frame.
double psnrAgainst(const QString &path, const QString &pictures, int parity)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(MediaFixtures::ffmpegPath(),
                 {"-nostdin", "-hide_banner", "-i", path, "-i", pictures, "-lavfi",
                  QStringLiteral("[1:v]select='eq(mod(n\\,2)\\,%1)',setpts=N/25/TB[p];"
                                 "[0:v]setpts=N/25/TB[e];[e][p]psnr")
                      .arg(parity),
                  "-f", "null", "-"});
    if (!ffmpeg.waitForFinished(kTimeout))
        return -1;
    static const QRegularExpression average(QStringLiteral("average:([0-9.]+)"));
    const QRegularExpressionMatch match = average.match(QString::fromUtf8(ffmpeg.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

// Whole frames that idet takes for whole: testsrc2's fine stripes, softened, which idet
// would otherwise read as woven.
MediaFixtures::Clip progressiveClip()
{
    MediaFixtures::Clip clip;
    clip.audio = false;
    clip.extraArguments = {"-vf", "scale=160:120,scale=320:240", "-q:v", "2"};
    return clip;
}

// idet's verdict over a whole file: "progressive", "tff" or "bff".
QString fieldsOf(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(MediaFixtures::ffmpegPath(),
                 {"-nostdin", "-hide_banner", "-i", path, "-vf", "idet", "-f", "null", "-"});
    if (!ffmpeg.waitForFinished(kTimeout))
        return QStringLiteral("ffmpeg did not finish");
    const FieldOrder order =
        InterlaceDetection::verdict(InterlaceDetection::readCounts(ffmpeg.readAll()));
    return order == FieldOrder::TopFirst      ? QStringLiteral("tff")
           : order == FieldOrder::BottomFirst ? QStringLiteral("bff")
                                              : QStringLiteral("progressive");
}

// The bundled x264's options for the decoding path in a vector.
QStringList decodingOptions(const QStringList &vector)
{
    QStringList found;
    for (qsizetype i = 0; i < vector.size(); ++i) {
        if (vector.at(i) == QLatin1String("--deinterlace")) {
            found << vector.at(i);
            if (vector.value(i + 1) == QLatin1String("tff") ||
                vector.value(i + 1) == QLatin1String("bff"))
                found << vector.at(i + 1);
        } else if (vector.at(i) == QLatin1String("--burn-subtitles"))
            found << vector.at(i) << vector.value(i + 1);
    }
    return found;
}

} // namespace

Q_DECLARE_METATYPE(PictureSettings)

class DecodingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_tools.tearDown(); }
    void init() { RealTools::useBuiltBundle(); }

    void recordAndPreset();
    void recordRefusesWhatNoFormHolds_data();
    void recordRefusesWhatNoFormHolds();
    void vectorAsksForTheDecoder_data();
    void vectorAsksForTheDecoder();
    void idetTellsTheFields_data();
    void idetTellsTheFields();
    void jobLooksAtItsOwnSource();
    void fieldOrderFoundIsTheOneDeinterlaced_data();
    void fieldOrderFoundIsTheOneDeinterlaced();
    void jobCancelledWhileItLooks();
    void trackBurnedInIsCopiedOnce_data();
    void trackBurnedInIsCopiedOnce();
    void formSaysWhatItFound();

private:
    QString clip(const QString &name) const { return m_tools.clipPath(name); }

    RealTools m_tools;
    AppTemporaryFolder m_folder;
    QTemporaryDir m_out;
};

void DecodingTest::initTestCase()
{
    QString why;
    for (const char *tool : {"ffmpeg", "x264", "mediainfo", "ffprobe"})
        if (!RealTools::toolsBuilt(QLatin1String(tool), &why))
            QSKIP(qPrintable(why));
    QVERIFY(m_tools.useOwnTmpdir());
    QVERIFY(m_tools.useOwnDataHome());
    QVERIFY(
        !m_tools.clip(QStringLiteral("tff.mkv"), interlacedClip(QStringLiteral("tff"))).isEmpty());
    QVERIFY(
        !m_tools.clip(QStringLiteral("bff.mkv"), interlacedClip(QStringLiteral("bff"))).isEmpty());
    QVERIFY(!m_tools.clip(QStringLiteral("progressive.mkv"), progressiveClip()).isEmpty());
    QVERIFY(!m_tools.clip(QStringLiteral("pictures.mkv"), picturesClip()).isEmpty());
    QVERIFY(
        !m_tools.clip(QStringLiteral("unflagged bff.mkv"), unflaggedBottomFirstClip()).isEmpty());
    // Long enough for ten samples spread over it, each its own ffmpeg run.
    QVERIFY(!m_tools.clip(QStringLiteral("long.mkv"), interlacedClip(QStringLiteral("tff"), 60))
                 .isEmpty());
}

void DecodingTest::recordAndPreset()
{
    // A record that asks for neither reads and writes as before: no new key, Off.
    EncodeSettings plain = FormDefaults::settings();
    QCOMPARE(plain.picture.deinterlace, DeinterlaceMode::Off);
    QVERIFY(!plain.toJson().contains(QStringLiteral("picture")));
    QJsonObject oldPicture{{"crop", QJsonObject{{"mode", "none"}}},
                           {"scale", QJsonObject{{"mode", "lines"}, {"height", 720}}}};
    QJsonObject older = plain.toJson();
    older.insert(QStringLiteral("picture"), oldPicture);
    QString error;
    const std::optional<EncodeSettings> read = EncodeSettings::fromJson(older, &error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(read->picture.deinterlace, DeinterlaceMode::Off);
    QCOMPARE(read->picture.burnSpec(), QString());

    EncodeSettings settings = plain;
    settings.source = QStringLiteral("/films/one.mkv");
    settings.picture.deinterlace = DeinterlaceMode::Automatic;
    settings.picture.fieldsFound = FieldOrder::BottomFirst;
    settings.picture.fieldsFoundFor = FileIdentity{1ULL << 63, 77, 123456789, 1700000000123456789};
    settings.picture.burnFile = QStringLiteral("/films/one, it's [fr].srt");
    const QByteArray document = QJsonDocument(settings.toJson()).toJson();
    const std::optional<EncodeSettings> back =
        EncodeSettings::fromJson(QJsonDocument::fromJson(document).object(), &error);
    QVERIFY2(back, qPrintable(error));
    QCOMPARE(back->picture, settings.picture);
    settings.picture.deinterlace = DeinterlaceMode::On;
    settings.picture.fieldsFound.reset();
    settings.picture.fieldsFoundFor.reset();
    settings.picture.burnFile.clear();
    settings.picture.burnTrack = 3;
    QCOMPARE(EncodeSettings::fromJson(settings.toJson(), &error)->picture, settings.picture);

    // A preset keeps "automatic", never what one film was found to be, and a track number,
    // but not one film's subtitle file.
    settings.picture.deinterlace = DeinterlaceMode::Automatic;
    settings.picture.fieldsFound = FieldOrder::TopFirst;
    settings.picture.fieldsFoundFor = FileIdentity{1, 2, 3, 4};
    const Preset preset = Preset::fromSettings(QStringLiteral("Archive"), settings);
    const std::optional<Preset> kept = Preset::fromDocument(preset.toDocument(), &error);
    QVERIFY2(kept, qPrintable(error));
    QCOMPARE(kept->settings.picture.deinterlace, DeinterlaceMode::Automatic);
    QVERIFY(!kept->settings.picture.fieldsFound);
    QCOMPARE(kept->settings.picture.burnTrack, 3);
    settings.picture.burnTrack = 0;
    settings.picture.burnFile = QStringLiteral("/films/one.srt");
    QCOMPARE(Preset::fromSettings(QStringLiteral("File"), settings).settings.picture.burnSpec(),
             QString());

    // What automatic found counts for its file only.
    QVERIFY(!settings.picture.needsFieldDetection(FileIdentity{1, 2, 3, 4}));
    QVERIFY(settings.picture.needsFieldDetection(FileIdentity{1, 2, 3, 5}));
    QVERIFY(settings.picture.needsFieldDetection(std::nullopt));
    QVERIFY(!PictureSettings().needsFieldDetection(FileIdentity{1, 2, 3, 4}));
}

void DecodingTest::recordRefusesWhatNoFormHolds_data()
{
    QTest::addColumn<QByteArray>("picture");
    const QByteArray none = R"("crop":{"mode":"none"},"scale":{"mode":"source"})";
    QTest::newRow("unknown deinterlace mode") << "{" + none + R"(,"deinterlace":{"mode":"x"}})";
    QTest::newRow("found without its file")
        << "{" + none + R"(,"deinterlace":{"mode":"auto","found":"tff"}})";
    QTest::newRow("found, not automatic")
        << "{" + none +
               R"(,"deinterlace":{"mode":"on","found":"tff","foundFor":{"device":"1",)"
               R"("inode":"2","size":"3","modifiedNanoseconds":"4"}}})";
    QTest::newRow("unknown field order")
        << "{" + none +
               R"(,"deinterlace":{"mode":"auto","found":"both","foundFor":{"device":"1",)"
               R"("inode":"2","size":"3","modifiedNanoseconds":"4"}}})";
    QTest::newRow("track 0") << "{" + none + R"(,"burnSubtitles":{"track":0}})";
    QTest::newRow("track and file")
        << "{" + none + R"(,"burnSubtitles":{"track":1,"file":"/a.srt"}})";
    QTest::newRow("empty file") << "{" + none + R"(,"burnSubtitles":{"file":""}})";
}

void DecodingTest::recordRefusesWhatNoFormHolds()
{
    QFETCH(QByteArray, picture);
    QJsonObject json = FormDefaults::settings().toJson();
    json.insert(QStringLiteral("picture"),
                QJsonDocument::fromJson("[" + picture + "]").array().first());
    QVERIFY2(json.value(QStringLiteral("picture")).isObject(), picture.constData());
    QString error;
    QVERIFY(!EncodeSettings::fromJson(json, &error));
    QVERIFY2(error.contains(QLatin1String("\"picture\"")), qPrintable(error));
}

void DecodingTest::vectorAsksForTheDecoder_data()
{
    QTest::addColumn<PictureSettings>("picture");
    QTest::addColumn<QStringList>("options");

    auto deinterlace = [](DeinterlaceMode mode, std::optional<FieldOrder> found = std::nullopt) {
        PictureSettings picture;
        picture.deinterlace = mode;
        picture.fieldsFound = found;
        if (found)
            picture.fieldsFoundFor = FileIdentity{1, 2, 3, 4};
        return picture;
    };
    QTest::newRow("nothing asked") << PictureSettings() << QStringList{};
    QTest::newRow("on") << deinterlace(DeinterlaceMode::On) << QStringList{"--deinterlace"};
    // The field order found is given: bwdif would take an unflagged source for top first.
    QTest::newRow("automatic, found bottom field first")
        << deinterlace(DeinterlaceMode::Automatic, FieldOrder::BottomFirst)
        << QStringList{"--deinterlace", "bff"};
    QTest::newRow("automatic, found top field first")
        << deinterlace(DeinterlaceMode::Automatic, FieldOrder::TopFirst)
        << QStringList{"--deinterlace", "tff"};
    QTest::newRow("automatic, found progressive")
        << deinterlace(DeinterlaceMode::Automatic, FieldOrder::Progressive) << QStringList{};
    // Not looked at yet: the job looks before its first pass.
    QTest::newRow("automatic, not looked at")
        << deinterlace(DeinterlaceMode::Automatic) << QStringList{};
    PictureSettings track;
    track.burnTrack = 2;
    QTest::newRow("a track burned in") << track << QStringList{"--burn-subtitles", "2"};
    PictureSettings file = deinterlace(DeinterlaceMode::On);
    file.burnFile = QStringLiteral("/films/12.srt");
    QTest::newRow("a file burned in, deinterlaced")
        << file << QStringList{"--deinterlace", "--burn-subtitles", "/films/12.srt"};
}

void DecodingTest::vectorAsksForTheDecoder()
{
    QFETCH(PictureSettings, picture);
    QFETCH(QStringList, options);
    EncodeSettings settings = FormDefaults::settings();
    settings.x264Path = QStringLiteral("/bundle/x264");
    settings.source = QStringLiteral("/films/one.mkv");
    settings.destination = QStringLiteral("/films/one-export.mkv");
    const QStringList plain = CommandLine::build(settings, 1, QString(), 720, 576);
    settings.picture = picture;
    const QStringList vector = CommandLine::build(settings, 1, QString(), 720, 576);
    QCOMPARE(decodingOptions(vector), options);
    // Everything else stays as it was.
    QStringList rest = vector;
    for (const QString &option : options)
        rest.removeOne(option);
    QCOMPARE(rest, plain);
}

void DecodingTest::idetTellsTheFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("fields");
    QTest::addColumn<QString>("said");
    QTest::newRow("top field first")
        << "tff.mkv" << int(FieldOrder::TopFirst) << "Interlaced, top field first";
    QTest::newRow("bottom field first")
        << "bff.mkv" << int(FieldOrder::BottomFirst) << "Interlaced, bottom field first";
    QTest::newRow("progressive") << "progressive.mkv" << int(FieldOrder::Progressive)
                                 << "Progressive";
}

void DecodingTest::idetTellsTheFields()
{
    QFETCH(QString, name);
    QFETCH(int, fields);
    QFETCH(QString, said);
    // Waited for, as printed commands do; then beside the event loop, as the form and a job do.
    const InterlaceDetection::Result waited = InterlaceDetection::detect(clip(name), 2.0);
    QVERIFY2(waited.found, qPrintable(waited.error));
    QCOMPARE(int(waited.fields), fields);
    InterlaceDetection detection;
    QSignalSpy finished(&detection, &InterlaceDetection::finished);
    detection.start(clip(name), 2.0);
    QVERIFY(detection.isRunning());
    QVERIFY(finished.wait(kTimeout));
    const auto result = finished.first().at(1).value<InterlaceDetection::Result>();
    QVERIFY(result.found);
    QCOMPARE(int(result.fields), fields);
    QCOMPARE(InterlaceDetection::describe(result.fields), said);
}

// A queued job whose record asks for automatic deinterlacing, found on no file yet, looks at
// its source in its Starting phase: start() returns at once, the event loop turns while the
// samples run, and the pass then deinterlaces what idet found interlaced.
void DecodingTest::jobLooksAtItsOwnSource()
{
    EncodeSettings settings = FormDefaults::settings();
    settings.x264Path = Bundle::pathForResource(QStringLiteral("x264"));
    settings.source = clip(QStringLiteral("tff.mkv"));
    settings.destination = m_out.filePath(QStringLiteral("looked.mkv"));
    settings.audioSource.clear();
    settings.presetTitle = QStringLiteral("Ultra Fast");
    settings.picture.deinterlace = DeinterlaceMode::Automatic;
    settings.picture.cropMode = CropMode::Automatic;
    EncodeJob job(settings, &m_folder);
    job.setQueued(true);
    QStringList heard;
    connect(&job, &EncodeJob::outputShown, this, [&](const QString &text) {
        if (text.contains(QLatin1String("Looking")))
            heard << QStringLiteral("looking");
    });
    connect(&job, &EncodeJob::passStarted, this, [&] { heard << QStringLiteral("pass"); });
    QStringList vector;
    connect(&job, &EncodeJob::commandStarting, this,
            [&](const QStringList &arguments) { vector = arguments; });
    QSignalSpy finished(&job, &EncodeJob::finished);
    QTimer::singleShot(0, this, [&] { heard << QStringLiteral("event loop"); });
    job.start();
    QCOMPARE(job.phase(), JobPhase::Starting);
    QVERIFY(job.isRunning());
    QCOMPARE(heard, QStringList{QStringLiteral("looking")});
    QVERIFY(vector.isEmpty()); // no program of the job's own has started yet
    QVERIFY(finished.wait(kTimeout));
    QCOMPARE(finished.first().at(0).value<JobEnd>(), JobEnd::Done);
    QCOMPARE(heard, (QStringList{"looking", "event loop", "pass"}));
    QVERIFY2(vector.contains(QStringLiteral("--deinterlace")), qPrintable(vector.join(' ')));
    QCOMPARE(job.settings().picture.fieldsFound, FieldOrder::TopFirst);
    QCOMPARE(job.settings().picture.fieldsFoundFor, FileIdentity::of(settings.source));
    QCOMPARE(fieldsOf(settings.destination), QStringLiteral("progressive"));
    QCOMPARE(StreamProbe::streams(settings.destination, QStringLiteral("v:0"),
                                  QStringLiteral("stream=width,height")),
             QStringLiteral("320,240"));
}

// A source woven bottom field first that does not say so: bwdif, left to the file's word,
// takes it for top field first and keeps each frame's later field; the order Automatic found
// is given, and the frame kept is the earlier picture, as it was filmed.
void DecodingTest::fieldOrderFoundIsTheOneDeinterlaced_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("parity"); // of the pictures the encoded frames are

    QTest::newRow("automatic: bottom field first, as idet found")
        << int(DeinterlaceMode::Automatic) << QStringList{"--deinterlace", "bff"} << 0;
    QTest::newRow("on: the file's word")
        << int(DeinterlaceMode::On) << QStringList{"--deinterlace"} << 1;
}

void DecodingTest::fieldOrderFoundIsTheOneDeinterlaced()
{
    QFETCH(int, mode);
    QFETCH(QStringList, options);
    QFETCH(int, parity);
    EncodeSettings settings = FormDefaults::settings();
    settings.x264Path = Bundle::pathForResource(QStringLiteral("x264"));
    settings.source = clip(QStringLiteral("unflagged bff.mkv"));
    settings.destination = m_out.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".mkv");
    settings.audioSource.clear();
    settings.presetTitle = QStringLiteral("Ultra Fast");
    settings.customFlags = QStringLiteral("--qp 0");
    settings.picture.deinterlace = static_cast<DeinterlaceMode>(mode);
    EncodeJob job(settings, &m_folder);
    QStringList vector;
    connect(&job, &EncodeJob::commandStarting, this,
            [&](const QStringList &arguments) { vector = arguments; });
    QSignalSpy finished(&job, &EncodeJob::finished);
    job.start();
    QVERIFY(finished.wait(kTimeout));
    QCOMPARE(finished.first().at(0).value<JobEnd>(), JobEnd::Done);
    QCOMPARE(decodingOptions(vector), options);
    const QString pictures = clip(QStringLiteral("pictures.mkv"));
    const double kept = psnrAgainst(settings.destination, pictures, parity);
    const double other = psnrAgainst(settings.destination, pictures, 1 - parity);
    QVERIFY2(kept > other + 2, qPrintable(QStringLiteral("%1 dB against the pictures kept, %2 "
                                                         "against the others")
                                              .arg(kept)
                                              .arg(other)));
}

// Cancelled from the panel while it looks: the job ends cancelled at once, without a pass,
// and no ffmpeg of its samples is left.
void DecodingTest::jobCancelledWhileItLooks()
{
    EncodeSettings settings = FormDefaults::settings();
    settings.x264Path = Bundle::pathForResource(QStringLiteral("x264"));
    settings.source = clip(QStringLiteral("long.mkv"));
    settings.destination = m_out.filePath(QStringLiteral("cancelled.mkv"));
    settings.audioSource.clear();
    settings.picture.deinterlace = DeinterlaceMode::Automatic;
    EncodeJob job(settings, &m_folder);
    QSignalSpy finished(&job, &EncodeJob::finished);
    QSignalSpy passes(&job, &EncodeJob::passStarted);
    job.start();
    // A sample's ffmpeg runs.
    QTRY_VERIFY_WITH_TIMEOUT(
        !ProcessTable::mentioning(QStringLiteral("file:") + settings.source).isEmpty(), kTimeout);
    job.cancel();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().at(0).value<JobEnd>(), JobEnd::Cancelled);
    QCOMPARE(passes.size(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(
        ProcessTable::mentioning(QStringLiteral("file:") + settings.source).isEmpty(), kTimeout);
    QVERIFY(!QFile::exists(settings.destination));
}

// The decoded frames of a file, one checksum each, in order.
QStringList frameSums(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start(MediaFixtures::ffmpegPath(),
                 {"-nostdin", "-v", "error", "-i", path, "-map", "0:v:0", "-f", "framemd5", "-"});
    if (!ffmpeg.waitForFinished(kTimeout))
        return {};
    QStringList sums;
    for (const QString &line : QString::fromUtf8(ffmpeg.readAllStandardOutput()).split('\n')) {
        if (!line.startsWith(QLatin1Char('#')) && !line.isEmpty())
            sums << line.section(QLatin1Char(','), -1).trimmed();
    }
    return sums;
}

// A track of the source burned in is copied out of it once, before both passes, which burn in
// the copy: the same picture as the track burned from the source, from a file whose times
// start 5 s in as from MP4's text, which is copied as ASS; and the copy goes with the job.
void DecodingTest::trackBurnedInIsCopiedOnce_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("muxing"); // ffmpeg's options for the source
    QTest::addColumn<QString>("copied");     // what the copy's ffmpeg is told
    QTest::newRow("SubRip, the file's times from 5 s")
        << "mkv" << QStringList{"-c", "copy", "-output_ts_offset", "5"} << "-c:s copy -f srt";
    QTest::newRow("MP4 text") << "mp4" << QStringList{"-c:v", "copy", "-c:s", "mov_text"}
                              << "-c:s ass -f ass";
}

void DecodingTest::trackBurnedInIsCopiedOnce()
{
    QFETCH(QString, container);
    QFETCH(QStringList, muxing);
    QFETCH(QString, copied);
    const QString srt = m_out.filePath(QStringLiteral("lines.srt"));
    {
        QFile file(srt);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1\n00:00:00,505 --> 00:00:01,495\nA line\n\n"
                   "2\n00:00:01,800 --> 00:00:02,700\nAnother\n");
    }
    const QString source = m_out.filePath(QStringLiteral("subtitled.") + container);
    QProcess mux;
    mux.start(MediaFixtures::ffmpegPath(), QStringList{"-nostdin", "-v", "error", "-y", "-i",
                                                       clip(QStringLiteral("progressive.mkv")),
                                                       "-i", srt, "-map", "0", "-map", "1"} +
                                               muxing + QStringList{source});
    QVERIFY(mux.waitForFinished(kTimeout));
    QCOMPARE(mux.exitCode(), 0);

    EncodeSettings settings = FormDefaults::settings();
    settings.x264Path = Bundle::pathForResource(QStringLiteral("x264"));
    settings.source = source;
    settings.destination = m_out.filePath(QStringLiteral("burned.mkv"));
    settings.audioSource.clear();
    settings.presetTitle = QStringLiteral("Ultra Fast");
    settings.rateMode = RateMode::Bitrate;
    settings.rateValue = QStringLiteral("800");
    settings.picture.burnTrack = 1;
    EncodeJob job(settings, &m_folder);
    QList<QStringList> commands;
    connect(&job, &EncodeJob::commandStarting, this,
            [&](const QStringList &arguments) { commands << arguments; });
    QStringList made;
    connect(&job, &EncodeJob::temporariesMade, this,
            [&](const QStringList &paths) { made << paths; });
    QSignalSpy finished(&job, &EncodeJob::finished);
    job.start();
    QVERIFY(finished.wait(kTimeout));
    QCOMPARE(finished.first().at(0).value<JobEnd>(), JobEnd::Done);
    QCOMPARE(commands.size(), 3);
    QCOMPARE(made.size(), 1);
    const QString copy = made.constFirst();
    QVERIFY2(commands.at(0).join(' ').contains(QStringLiteral("-map 0:s:0 ") + copied) &&
                 commands.at(0).last() == copy,
             qPrintable(commands.at(0).join(' ')));
    for (int pass = 1; pass <= 2; ++pass) {
        const QStringList &vector = commands.at(pass);
        QCOMPARE(vector.value(vector.indexOf(QStringLiteral("--burn-subtitles")) + 1), copy);
    }
    QVERIFY(!QFile::exists(copy));

    // The same passes given the source's track, as before the copy.
    const QString direct = m_out.filePath(QStringLiteral("direct.mkv"));
    QTemporaryDir stats;
    for (int pass = 1; pass <= 2; ++pass) {
        QStringList vector = commands.at(pass);
        vector.replace(vector.indexOf(copy), QStringLiteral("1"));
        vector.replace(vector.indexOf(settings.destination), direct);
        QProcess x264;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), stats.path());
        x264.setProcessEnvironment(environment);
        x264.setProcessChannelMode(QProcess::MergedChannels);
        x264.start(vector.takeFirst(), vector);
        QVERIFY(x264.waitForFinished(kTimeout));
        QVERIFY2(x264.exitCode() == 0, x264.readAll().constData());
    }
    const QStringList burned = frameSums(settings.destination);
    QCOMPARE(burned.size(), 50);
    QCOMPARE(burned, frameSums(direct));
}

// The form looks as soon as Automatic is chosen and a source is known, says what it found, and
// offers the source's text subtitle tracks to burn in; its record carries both.
void DecodingTest::formSaysWhatItFound()
{
    Application app = buildApplication();
    TessorController *c = app.controller;
    PictureFilters *filters = c->pictureSection->filters;
    QCOMPARE(filters->deinterlacePopUp->selectedTag(), int(DeinterlaceMode::Off));
    QCOMPARE(filters->fieldsStatus->text(), QString());

    // A source with a text subtitle track, in French.
    const QString source = m_tools.clipPath(QStringLiteral("with subtitles.mkv"));
    const QString srt = m_tools.clipPath(QStringLiteral("line.srt"));
    {
        QFile file(srt);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1\n00:00:00,500 --> 00:00:01,500\nA line\n");
    }
    QProcess mux;
    mux.start(MediaFixtures::ffmpegPath(),
              {"-nostdin", "-v", "error", "-i", clip(QStringLiteral("tff.mkv")), "-i", srt, "-map",
               "0", "-map", "1", "-c", "copy", "-metadata:s:s:0", "language=fra", source});
    QVERIFY(mux.waitForFinished(kTimeout));
    QCOMPARE(mux.exitCode(), 0);
    c->openSource(source);
    QTRY_COMPARE_WITH_TIMEOUT(filters->burnPopUp->count(), 3, kTimeout); // none, track, file…
    QCOMPARE(filters->burnPopUp->itemText(1), QStringLiteral("Track 1 (fra)"));

    chooseItem(filters->deinterlacePopUp, int(DeinterlaceMode::Automatic));
    QCOMPARE(filters->fieldsStatus->text(), QStringLiteral("Looking for interlacing…"));
    QTRY_COMPARE_WITH_TIMEOUT(filters->fieldsStatus->text(),
                              QStringLiteral("Interlaced, top field first"), kTimeout);
    chooseItem(filters->burnPopUp, 1);
    const EncodeSettings settings = c->encodeSettings();
    QCOMPARE(settings.picture.deinterlace, DeinterlaceMode::Automatic);
    QCOMPARE(settings.picture.fieldsFound, FieldOrder::TopFirst);
    QCOMPARE(settings.picture.fieldsFoundFor, FileIdentity::of(source));
    QCOMPARE(settings.picture.burnTrack, 1);
    QCOMPARE(decodingOptions(CommandLine::build(settings, 1, QString(), 320, 240)),
             (QStringList{"--deinterlace", "tff", "--burn-subtitles", "1"}));

    // Off says nothing; a record loaded onto the form brings its choices back.
    chooseItem(filters->deinterlacePopUp, int(DeinterlaceMode::Off));
    QCOMPARE(filters->fieldsStatus->text(), QString());
    PictureSettings loaded;
    loaded.deinterlace = DeinterlaceMode::On;
    loaded.burnFile = srt;
    c->pictureSection->setSettings(loaded);
    const EncodeSettings back = c->encodeSettings();
    QCOMPARE(back.picture.deinterlace, DeinterlaceMode::On);
    QCOMPARE(back.picture.burnFile, srt);
    QCOMPARE(filters->burnPopUp->currentText(), QStringLiteral("line.srt"));
    destroyApplication(app);
}

QTEST_MAIN(DecodingTest)
#include "tst_decoding.moc"
