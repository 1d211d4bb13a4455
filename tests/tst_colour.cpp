// The depth of the encode and the colours of the source, through the real form, probe, job and
// tools: clips made with ffmpeg in the ways sources come (untagged, BT.709, full range, 10-bit,
// HDR10 with its mastering display and light levels), encoded as a user would, and the files
// read back with ffprobe and ffmpeg's own reading of the H.264 headers.

#include "app/ApplicationBuilder.h"
#include "encoder/EncoderChoices.h"
#include "form/TessorController.h"
#include "job/JobRunner.h"
#include "platform/Bundle.h"
#include "presets/Preset.h"
#include "widgets/PopUp.h"

#include "ColourFixtures.h"
#include "JobEndWaiter.h"
#include "MediaFixtures.h"
#include "ModalAnswerer.h"
#include "PopUpChoice.h"
#include "RealTools.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace
{

constexpr int kJobTimeout = 300000; // ms; a wait for the job's end, never a measure of speed

const QString &mastering = ColourFixtures::hdr10Mastering;

// The mastering display and light levels the H.264 stream itself carries (its SEI), in x264's
// own form, as ffmpeg's reading of the headers shows them. ffprobe 5.1 does not export them
// from an H.264 stream, which is what Tessor writes.
struct HdrMetadata {
    QString masteringDisplay;
    QString contentLight;
};

HdrMetadata hdrMetadataOf(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(MediaFixtures::ffmpegPath(),
                 {"-nostdin", "-hide_banner", "-loglevel", "trace", "-i", path, "-map", "0:v:0",
                  "-frames:v", "1", "-c", "copy", "-bsf:v", "trace_headers", "-f", "null", "-"});
    if (!ffmpeg.waitForFinished(60000))
        return {};
    QMap<QString, QString> field;
    static const QRegularExpression line(
        QStringLiteral("trace_headers @ [^\\]]+\\]\\s+\\d+\\s+(\\S+)\\s+[01]+ = (\\d+)"));
    for (const QString &text : QString::fromUtf8(ffmpeg.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch() && !field.contains(match.captured(1)))
            field.insert(match.captured(1), match.captured(2));
    }
    HdrMetadata metadata;
    if (field.contains(QStringLiteral("white_point_x")))
        metadata.masteringDisplay =
            QStringLiteral("G(%1,%2)B(%3,%4)R(%5,%6)WP(%7,%8)L(%9,%10)")
                .arg(field.value("display_primaries_x[0]"), field.value("display_primaries_y[0]"),
                     field.value("display_primaries_x[1]"), field.value("display_primaries_y[1]"),
                     field.value("display_primaries_x[2]"), field.value("display_primaries_y[2]"),
                     field.value("white_point_x"), field.value("white_point_y"),
                     field.value("max_display_mastering_luminance"))
                .arg(field.value("min_display_mastering_luminance"));
    if (field.contains(QStringLiteral("max_content_light_level")))
        metadata.contentLight = field.value("max_content_light_level") + QLatin1Char(',') +
                                field.value("max_pic_average_light_level");
    return metadata;
}

// What ffprobe says of the first video stream: "pix_fmt,profile,primaries,transfer,matrix,range",
// "unknown" for a tag it leaves out.
QString streamTags(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
                  {"-v", "error", "-select_streams", "v:0", "-show_entries",
                   "stream=pix_fmt,profile,color_primaries,color_transfer,color_space,color_range",
                   "-of", "json", path});
    if (!ffprobe.waitForFinished(60000))
        return QStringLiteral("ffprobe did not finish");
    const QJsonObject stream = QJsonDocument::fromJson(ffprobe.readAllStandardOutput())
                                   .object()
                                   .value("streams")
                                   .toArray()
                                   .first()
                                   .toObject();
    QStringList values;
    for (const char *key :
         {"pix_fmt", "profile", "color_primaries", "color_transfer", "color_space", "color_range"})
        values << stream.value(QLatin1String(key)).toString(QStringLiteral("unknown"));
    return values.join(QLatin1Char(','));
}

} // namespace

class ColourTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void outputTags_data();
    void outputTags();
    void untaggedDefaultVectorAsAlways();
    void proposalFollowsTheSource();
    void baselineWithTenBitsRefused();
    void hdrToEightBitsWarnsBeforeEncode();
    void presetCarriesTheDepth();

private:
    QString source(const QString &name);

    RealTools m_tools;
    Application m_app;
    TessorController *c = nullptr;
};

void ColourTest::initTestCase()
{
    RealTools::useBuiltBundle();
    QString missing;
    for (const char *tool : {"mediainfo", "ffprobe", "x264"})
        if (!RealTools::toolsBuilt(QLatin1String(tool), &missing))
            QSKIP(qPrintable(missing));
    QVERIFY(m_tools.useOwnTmpdir());
    QVERIFY(m_tools.useOwnDataHome());
}

void ColourTest::init()
{
    m_app = buildApplication();
    c = m_app.controller;
}

void ColourTest::cleanup()
{
    destroyApplication(m_app);
}

// A copy of its own for each case, so that the destination beside it is new.
QString ColourTest::source(const QString &name)
{
    const QString path =
        m_tools.clipPath(name + QLatin1Char('-') + QTest::currentDataTag() + ".mkv")
            .replace(QLatin1Char(' '), QLatin1Char('_'));
    return m_tools.makeClip(path, ColourFixtures::clip(name)) ? path : QString();
}

void ColourTest::outputTags_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("depth");      // 0: as the form proposes it
    QTest::addColumn<QString>("stream"); // ffprobe's pix_fmt,profile,primaries,transfer,space,range
    QTest::addColumn<bool>("hdrMetadata"); // the HDR10 film's mastering display and CLL

    const QString none = QStringLiteral("unknown,unknown,unknown,unknown");
    QTest::newRow("8-bit untagged") << "untagged" << 0 << "yuv420p,High," + none << false;
    QTest::newRow("8-bit untagged, 10-bit chosen")
        << "untagged" << 10 << "yuv420p10le,High 10," + none << false;
    QTest::newRow("8-bit BT.709 limited")
        << "bt709" << 0 << "yuv420p,High,bt709,bt709,bt709,tv" << false;
    QTest::newRow("8-bit full range")
        << "full" << 0 << "yuvj420p,High,unknown,unknown,unknown,pc" << false;
    QTest::newRow("10-bit BT.709, proposed 10-bit")
        << "tenbit709" << 0 << "yuv420p10le,High 10,bt709,bt709,bt709,tv" << false;
    QTest::newRow("10-bit BT.709, 8-bit chosen")
        << "tenbit709" << 8 << "yuv420p,High,bt709,bt709,bt709,tv" << false;
    QTest::newRow("HDR10, proposed 10-bit")
        << "hdr10" << 0 << "yuv420p10le,High 10,bt2020,smpte2084,bt2020nc,tv" << true;
    // Warned, then encoded: not tone-mapped, but still saying what its numbers are.
    QTest::newRow("HDR10, 8-bit chosen")
        << "hdr10" << 8 << "yuv420p,High,bt2020,smpte2084,bt2020nc,tv" << true;
}

void ColourTest::outputTags()
{
    QFETCH(QString, fixture);
    QFETCH(int, depth);
    QFETCH(QString, stream);
    QFETCH(bool, hdrMetadata);

    const QString path = source(fixture);
    QVERIFY(!path.isEmpty());
    c->openSource(path);
    QCOMPARE(c->sourceFileBox->text(), path);
    if (depth != 0)
        chooseItem(c->depthPopUp, depth);
    ModalAnswerer answerer;
    if (fixture == QLatin1String("hdr10") && depth == 8)
        answerer.clickButton(QStringLiteral("Yes"));
    JobEndWaiter waiter(c->jobRunner());
    c->encode(nullptr);
    QCOMPARE(waiter.wait(kJobTimeout), std::optional(JobEnd::Done));
    QCOMPARE(answerer.pending(), 0);

    const QString written = c->destFileBox->text();
    QCOMPARE(streamTags(written), stream);
    const HdrMetadata metadata = hdrMetadataOf(written);
    QCOMPARE(metadata.masteringDisplay, hdrMetadata ? mastering : QString());
    QCOMPARE(metadata.contentLight, hdrMetadata ? QStringLiteral("1000,400") : QString());
}

void ColourTest::untaggedDefaultVectorAsAlways()
{
    const QString path = source(QStringLiteral("untagged"));
    QVERIFY(!path.isEmpty());
    c->openSource(path);
    QCOMPARE(c->depthPopUp->selectedTag(), 8);
    QCOMPARE(c->buildCommandLine(),
             (QStringList{Bundle::pathForResource(QStringLiteral("x264")), "--crf", "20",
                          "--preset", "medium", "--tune", "default", "--acodec", "none", "-o",
                          c->destFileBox->text(), path}));
}

void ColourTest::proposalFollowsTheSource()
{
    auto open = [this](const QString &name) {
        const QString path = source(name);
        QVERIFY(!path.isEmpty());
        c->openSource(path);
        QCOMPARE(c->sourceFileBox->text(), path);
    };
    QCOMPARE(c->sourceColourLabel->text(), QString());
    open(QStringLiteral("untagged"));
    QCOMPARE(c->depthPopUp->selectedTag(), 8);
    QCOMPARE(c->sourceColourLabel->text(), QStringLiteral("Source picture: 8-bit"));

    open(QStringLiteral("tenbit709"));
    QCOMPARE(c->depthPopUp->selectedTag(), 10);
    QCOMPARE(c->sourceColourLabel->text(),
             QStringLiteral("Source picture: 10-bit, BT.709 — 10-bit proposed to keep it"));

    // The proposal was for that source: an 8-bit one goes back to 8 bits.
    open(QStringLiteral("bt709"));
    QCOMPARE(c->depthPopUp->selectedTag(), 8);
    QCOMPARE(c->sourceColourLabel->text(), QStringLiteral("Source picture: 8-bit, BT.709"));
    open(QStringLiteral("full"));
    QCOMPARE(c->sourceColourLabel->text(), QStringLiteral("Source picture: 8-bit, full range"));

    open(QStringLiteral("hdr10"));
    QCOMPARE(c->depthPopUp->selectedTag(), 10);
    QCOMPARE(
        c->sourceColourLabel->text(),
        QStringLiteral("Source picture: 10-bit, HDR10 (BT.2020, PQ) — 10-bit proposed for HDR"));

    // The user's choice wins, over this source and the next.
    chooseItem(c->depthPopUp, 8);
    QCOMPARE(
        c->sourceColourLabel->text(),
        QStringLiteral("Source picture: 10-bit, HDR10 (BT.2020, PQ) — 8 bits will wash it out"));
    open(QStringLiteral("tenbit709"));
    QCOMPARE(c->depthPopUp->selectedTag(), 8);
    QCOMPARE(c->sourceColourLabel->text(), QStringLiteral("Source picture: 10-bit, BT.709"));
}

void ColourTest::baselineWithTenBitsRefused()
{
    const int baseline = tagOf(Level::Baseline30);
    const int level41 = tagOf(Level::Level41);
    ModalAnswerer answerer;

    // 10-bit picked while Baseline is chosen: refused, 8 bits stay.
    chooseItem(c->levelPopUp, baseline);
    answerer.clickButton(QStringLiteral("OK"));
    chooseItem(c->depthPopUp, 10);
    QTRY_COMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().constLast().title, QStringLiteral("Baseline has no 10-bit"));
    QVERIFY(answerer.seen().constLast().informativeText.contains(QStringLiteral("8-bit")));
    QCOMPARE(c->depthPopUp->selectedTag(), 8);

    // Baseline picked while 10-bit is chosen: refused, the level before it comes back.
    chooseItem(c->levelPopUp, level41);
    chooseItem(c->depthPopUp, 10);
    answerer.clickButton(QStringLiteral("OK"));
    chooseItem(c->levelPopUp, baseline);
    QTRY_COMPARE(answerer.seen().size(), 2);
    QCOMPARE(answerer.seen().constLast().title, QStringLiteral("Baseline has no 10-bit"));
    QCOMPARE(c->levelPopUp->selectedTag(), level41);
    QCOMPARE(c->depthPopUp->selectedTag(), 10);

    // With Baseline chosen, a 10-bit source is not given 10 bits, and the line says why.
    chooseItem(c->depthPopUp, 8);
    chooseItem(c->levelPopUp, baseline);
    const QString path = source(QStringLiteral("tenbit709"));
    QVERIFY(!path.isEmpty());
    c->openSource(path);
    QCOMPARE(c->depthPopUp->selectedTag(), 8);
    QCOMPARE(c->sourceColourLabel->text(),
             QStringLiteral("Source picture: 10-bit, BT.709 — 8-bit: Baseline has no 10-bit"));
    QCOMPARE(answerer.seen().size(), 2);
}

void ColourTest::hdrToEightBitsWarnsBeforeEncode()
{
    const QString path = source(QStringLiteral("hdr10"));
    QVERIFY(!path.isEmpty());
    c->openSource(path);
    chooseItem(c->depthPopUp, 8);
    ModalAnswerer answerer;
    answerer.clickButton(QStringLiteral("No"));
    c->encode(nullptr);
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().constFirst().title,
             QStringLiteral("The picture will look washed out"));
    QVERIFY2(answerer.seen().constFirst().informativeText.contains(
                 QStringLiteral("This source is 10-bit, HDR10 (BT.2020, PQ). Encoded in 8 bits, "
                                "the picture will look washed out: Tessor does not tone-map.")),
             qPrintable(answerer.seen().constFirst().informativeText));
    // "No" goes back to the form: nothing started.
    QVERIFY(!c->findRunning);
    QVERIFY(!QFile::exists(c->destFileBox->text()));
    // In 10 bits nothing is asked.
    chooseItem(c->depthPopUp, 10);
    JobEndWaiter waiter(c->jobRunner());
    c->encode(nullptr);
    QCOMPARE(waiter.wait(kJobTimeout), std::optional(JobEnd::Done));
    QCOMPARE(answerer.seen().size(), 1);
}

// A preset keeps the depth it was saved with and gives it back; the next source that needs 10
// bits is still given them.
void ColourTest::presetCarriesTheDepth()
{
    chooseItem(c->depthPopUp, 10);
    Preset tenBits = c->formPreset();
    tenBits.name = QStringLiteral("Ten bits");
    QCOMPARE(tenBits.settings.outputDepth, 10);
    QString error;
    const std::optional<Preset> read = Preset::fromDocument(tenBits.toDocument(), &error);
    QVERIFY2(read, qPrintable(error));
    chooseItem(c->depthPopUp, 8);
    QVERIFY(c->applyPreset(*read));
    QCOMPARE(c->depthPopUp->selectedTag(), 10);
    QCOMPARE(c->encodeSettings().outputDepth, 10);

    // A preset of an 8-bit form, as every preset made before there was a depth.
    Preset eightBits = *read;
    eightBits.settings.outputDepth = 8;
    QVERIFY(c->applyPreset(eightBits));
    QCOMPARE(c->depthPopUp->selectedTag(), 8);
    const QString path = source(QStringLiteral("tenbit709"));
    QVERIFY(!path.isEmpty());
    c->openSource(path);
    QCOMPARE(c->depthPopUp->selectedTag(), 10);
}

QTEST_MAIN(ColourTest)
#include "tst_colour.moc"
