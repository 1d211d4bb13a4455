/*
 * Checks how a video encode is predicted, and how the rate to reach a wanted size or quality is
 * found, at two levels. The first tests give made-up numbers, packet lists and keyframe lists to
 * the planning and statistics functions and compare exact results. The later ones run
 * `SampleEstimation` and `EncodeJob` on short generated clips and hold the finished files against
 * the prediction. `initTestCase()` makes the clips and the app's folder and notes what that folder
 * holds; both the estimations and the jobs work in it, and the later tests end by checking that
 * nothing was left there.
 */
#include "encoder/EncodeSettings.h"
#include "encoder/FormDefaults.h"
#include "estimate/CrfSearch.h"
#include "estimate/EstimateStatistics.h"
#include "estimate/SampleEstimation.h"
#include "estimate/TargetSize.h"
#include "job/EncodeJob.h"
#include "platform/AppTemporaryFolder.h"
#include "platform/Bundle.h"
#include "sample/KeyframeStarts.h"
#include "sample/SampleMux.h"
#include "sample/SamplePlan.h"

#include "MediaFixtures.h"
#include "RealTools.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <optional>
#include <unistd.h>

namespace
{

// Milliseconds for a single wait, so a test that estimates and then encodes may take several times
// this before it gives up.
constexpr int kTimeout = 180000;

// An empty `picture` goes on to the fixture as it is; static.mkv and short.mkv are made that way,
// the others name a picture of their own.
MediaFixtures::Clip clipOf(const QString &picture, double seconds)
{
    MediaFixtures::Clip clip;
    clip.seconds = seconds;
    clip.picture = picture;
    clip.extraArguments = {QStringLiteral("-q:v"), QStringLiteral("3")};
    return clip;
}

// The settings of a quick job on `source`: CRF 23 at a fast preset, the source's own audio in
// `audio` mode (none when negative) into `destination`.
EncodeSettings quick(const QString &source, const QString &destination, int audio = -1)
{
    // The form's defaults come first, so that a field not set below has the value a user would
    // start with.
    EncodeSettings s = FormDefaults::settings();
    s.x264Path = Bundle::pathForResource(QStringLiteral("x264"));
    s.source = source;
    s.destination = destination;
    s.presetTitle = QStringLiteral("Very Fast");
    // A negative `audio` leaves the audio source and mode at the form's defaults. Any other number
    // is cast unchecked, so callers pass a real `AudioMode` as an int.
    if (audio >= 0) {
        s.audioSource = source;
        s.audioMode = static_cast<AudioMode>(audio);
        // Both AAC modes need a tag and its title together. The 128 kbit/s here is also what the
        // refusal test's size arithmetic counts on.
        if (s.audioMode == AudioMode::AacByBitrate) {
            s.audioQualityTag = 2;
            s.audioQualityTitle = QStringLiteral("128");
        } else if (s.audioMode == AudioMode::AacByQuality) {
            s.audioQualityTag = EncoderChoices::defaultAacQualityTag;
            s.audioQualityTitle = QStringLiteral("High");
        }
    }
    return s;
}

// Four samples of 1 s of a minute, each 25 frames from a keyframe of 20 kB, of `bytes` each.
QList<EstimateStatistics::Sample> stillSamples(const QList<qint64> &bytes)
{
    // One sample is made for each entry of `bytes`, starting at 7, 22, 37 and 52 s for four of
    // them, which is one in each quarter of a minute.
    QList<EstimateStatistics::Sample> samples;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        EstimateStatistics::Sample sample;
        sample.span = {15.0 * static_cast<double>(i) + 7.0, 1.0};
        sample.frames = 25;
        sample.firstFrameBytes = 20000;
        sample.videoBytes = bytes.at(i);
        samples.append(sample);
    }
    return samples;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and calls a test once for each
// row its `_data` slot adds. The group after the blank line is the one that encodes, and relies on
// the clips made in `initTestCase()`.
class EstimateTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_tools.tearDown(); }
    // Runs before every test row, so no row depends on the bundle setting another one left behind.
    void init() { RealTools::useBuiltBundle(); }

    void samplesSpreadOverTheSource_data();
    void samplesSpreadOverTheSource();
    void targetSizeArithmetic_data();
    void targetSizeArithmetic();
    void crfSearchFindsTheHighestCrfThatPasses_data();
    void crfSearchFindsTheHighestCrfThatPasses();
    void samplesKeyframeCountsOnceForTheFile();
    void bandNeverBelowTheSamples();
    void samplesMoveToNearbyKeyframes_data();
    void samplesMoveToNearbyKeyframes();
    void moreSamplesWhereNeighboursDiffer();
    void packetsCutIntoTheirStretches();

    void wholeFileWithinItsBand_data();
    void wholeFileWithinItsBand();
    void targetSizeMet_data();
    void targetSizeMet();
    void unreachableTargetIsRefused_data();
    void unreachableTargetIsRefused();
    void targetQualityReachesItsSsim_data();
    void targetQualityReachesItsSsim();
    void stopAndCancelLeaveNothing();

private:
    // The estimate of `settings`, or nothing (its error in the log).
    std::optional<SampleEstimation::Result> estimate(const EncodeSettings &settings);
    // Runs the job; its end, and what its encoder printed.
    JobEnd run(const EncodeSettings &settings, QString *output = nullptr,
               QString *errorLine = nullptr, const std::optional<Estimate> &known = {});
    // What the app's folder holds beyond what it held at the start.
    QStringList leftInFolder() const;

    // Members are destroyed from the last to the first, so the output directory goes before the
    // app's folder, and that before the tools.
    RealTools m_tools;
    AppTemporaryFolder m_folder;
    // Names only, taken once at the end of `initTestCase()`; `leftInFolder()` subtracts them from
    // what it finds later.
    QStringList m_folderAtStart;
    QTemporaryDir m_out;
};

void EstimateTest::initTestCase()
{
    QString why;
    // A skip in `initTestCase()` skips the whole test class, the plain arithmetic included, and
    // not just the tests that encode.
    if (!RealTools::toolsBuilt(QStringLiteral("x264"), &why))
        QSKIP(qPrintable(why));
    QVERIFY(m_tools.useOwnTmpdir());
    // An empty path from `clip()` means the clip could not be made, which ends the setup here and
    // not in some later test. The lengths matter: the refusal rows work out their sizes from the
    // 10 s of short.mkv.
    QVERIFY(!m_tools.clip(QStringLiteral("static.mkv"), clipOf(QString(), 15)).isEmpty());
    QVERIFY(!m_tools.clip(QStringLiteral("zoom.mkv"), clipOf(QStringLiteral("mandelbrot"), 15))
                 .isEmpty());
    QVERIFY(!m_tools
                 .clip(QStringLiteral("noise.mkv"),
                       clipOf(QStringLiteral("color=c=gray,noise=alls=40:allf=t+u"), 10))
                 .isEmpty());
    QVERIFY(!m_tools.clip(QStringLiteral("short.mkv"), clipOf(QString(), 10)).isEmpty());
    // Created after the tools have set up their own temporary directory, and listed only once it
    // exists, so that what is there from the start is not taken for something a test left.
    QVERIFY(m_folder.create());
    m_folderAtStart = QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

QStringList EstimateTest::leftInFolder() const
{
    QStringList left = QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Compares names at the top level only: a change inside an entry that was there from the start
    // does not show.
    for (const QString &name : m_folderAtStart)
        left.removeAll(name);
    // The bundled x264's own folder for two-pass statistics, which it empties; it goes with
    // the app's folder.
    const QString statistics = QStringLiteral("tessor-%1").arg(::getuid());
    // Only an empty statistics folder is forgiven. One that still holds a file stays in the list
    // and fails the test that called this.
    if (left.contains(statistics) && QDir(m_folder.path() + QLatin1Char('/') + statistics)
                                         .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                                         .isEmpty())
        left.removeAll(statistics);
    return left;
}

// Nothing comes back only when the wait times out. An estimate that fails still returns a
// `Result`, with `succeeded` false and its `error` set, so callers check both.
std::optional<SampleEstimation::Result> EstimateTest::estimate(const EncodeSettings &settings)
{
    SampleEstimation estimation(&m_folder);
    // The spy is in place before `start()`, and `wait()` runs the event loop in which the
    // estimation does its work. The result is the first argument of the signal.
    QSignalSpy finished(&estimation, &SampleEstimation::finished);
    estimation.start(settings);
    if (!finished.wait(kTimeout))
        return std::nullopt;
    return finished.first().first().value<SampleEstimation::Result>();
}

// Runs one job from start to end and blocks in a local event loop meanwhile. `known` is an
// estimate made earlier, which the job can then compare with the file it wrote; without one the
// job starts with no estimate.
JobEnd EstimateTest::run(const EncodeSettings &settings, QString *output, QString *errorLine,
                         const std::optional<Estimate> &known)
{
    EncodeJob job(settings, &m_folder);
    // The queue mark and the estimate are both set before `start()`, so the job has them from its
    // first step.
    job.setQueued(true);
    if (known)
        job.setEstimate(*known);
    QString printed;
    connect(&job, &EncodeJob::outputReceived, this,
            [&printed](const QString &chunk) { printed += chunk; });
    // The job's own lines for its log come in between.
    connect(&job, &EncodeJob::logged, this, [&printed](const QString &line) { printed += line; });
    QSignalSpy finished(&job, &EncodeJob::finished);
    job.start();
    // A timeout also reads as `Failed`, with `output` and `errorLine` left untouched. A test that
    // expects `Failed` must therefore check the error text as well.
    if (!finished.wait(kTimeout))
        return JobEnd::Failed;
    if (output)
        *output = printed;
    // The signal carries the job's end first and its error text second.
    if (errorLine)
        *errorLine = finished.first().at(1).toString();
    return finished.first().at(0).value<JobEnd>();
}

// Where the length is written with `SamplePlan`'s constants the row follows a change to them, but
// the counts are fixed numbers and must be changed by hand. Two hours give 24 samples of 5 s, 120
// s in all.
void EstimateTest::samplesSpreadOverTheSource_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("length");
    // No duration means no samples at all, so the loops in the test have nothing to go through and
    // only the count is checked.
    QTest::newRow("unknown") << 0.0 << 0 << 0.0;
    QTest::newRow("a short clip, read whole") << 7.0 << 1 << 7.0;
    QTest::newRow("a test clip") << 15.0 << 4 << SamplePlan::shortestSample;
    QTest::newRow("a minute") << 60.0 << 4 << SamplePlan::shortestSample;
    QTest::newRow("three minutes") << 180.0 << 8 << 180.0 * SamplePlan::sampledShare / 8;
    QTest::newRow("ten minutes") << 600.0 << 14 << 600.0 * SamplePlan::sampledShare / 14;
    QTest::newRow("two hours") << 7200.0 << 24 << 5.0;
}

void EstimateTest::samplesSpreadOverTheSource()
{
    QFETCH(double, duration);
    QFETCH(int, count);
    QFETCH(double, length);
    const QList<SampleSpan> spans = SamplePlan::spread(duration);
    QCOMPARE(spans.size(), count);
    for (qsizetype i = 0; i < spans.size(); ++i) {
        QCOMPARE(spans.at(i).seconds, length);
        // Each in the middle of its share of the file, none reaching past its end.
        const double middle = duration / count * (i + 0.5);
        // For a minute in four shares the middles are 7.5, 22.5, 37.5 and 52.5 s. The 7 s clip has
        // its one middle at 3.5 s, so its sample starts at 0 and covers it all. The tiny tolerance
        // takes up floating-point rounding.
        QVERIFY(std::abs(spans.at(i).start + length / 2 - middle) < 1e-9);
        QVERIFY(spans.at(i).start >= 0 && spans.at(i).start + length <= duration + 1e-9);
    }
    // A target quality's samples: a second each at least, as many.
    const QList<SampleSpan> quality = SamplePlan::spread(duration, SamplePlan::shortSample);
    // Asking for longer samples must not change how many there are. The minimum below allows for a
    // source shorter than a single sample, which can give no more than its own length.
    QCOMPARE(quality.size(), count);
    for (const SampleSpan &span : quality)
        QVERIFY(span.seconds >= std::min(SamplePlan::shortSample, duration));
    // A single look at one place keeps within the file.
    QCOMPARE(SamplePlan::around(9.5, 2.0, 10.0), (SampleSpan{8.0, 2.0}));
    // More is asked for than the file holds, so the span becomes the whole file, 0 to 10 s. In the
    // line before, 2 s at 9.5 would run past the end, and the span slides back to 8 with its
    // length kept.
    QCOMPARE(SamplePlan::around(3.0, 20.0, 10.0), (SampleSpan{0.0, 10.0}));
}

void EstimateTest::targetSizeArithmetic_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<qint64>("audio");
    QTest::addColumn<qint64>("overhead");
    QTest::addColumn<int>("kilobits"); // 0: refused
    QTest::addColumn<QString>("reason");

    // 700 MB over 90 minutes, 128 kbit/s of audio, 2 MB of container.
    QTest::newRow("a film on a CD")
        << "700M" << 5400.0 << qint64(86'400'000) << qint64(2'000'000) << 906 << QString();
    // 4,700,000,000 bytes times 8 over 7200 s is 5222.2 kbit/s, so the space before the unit and
    // the spelled-out "GB" change nothing.
    QTest::newRow("gigabytes with decimals, a unit spelled out")
        << "4.7 GB" << 7200.0 << qint64(0) << qint64(0) << 5222 << QString();
    QTest::newRow("below the audio alone")
        << "50M" << 3600.0 << qint64(57'600'000) << qint64(100'000) << 0
        << "the audio alone takes 57.6 MB";
    // 40 MB over an hour is 88.9 kbit/s, under the floor of 100 even with no audio and no
    // container to pay for.
    QTest::newRow("under the video's floor")
        << "40M" << 3600.0 << qint64(0) << qint64(0) << 0 << "under the 100 kbit/s";
    QTest::newRow("no duration") << "700M" << 0.0 << qint64(0) << qint64(0) << 0
                                 << "duration is not known";
    // The -1 stands for text that does not parse, as opposed to 0 for a size that parses and is
    // then refused.
    QTest::newRow("not a size") << "700 apples" << 60.0 << qint64(0) << qint64(0) << -1
                                << QString();
}

void EstimateTest::targetSizeArithmetic()
{
    QFETCH(QString, target);
    QFETCH(double, seconds);
    QFETCH(qint64, audio);
    QFETCH(qint64, overhead);
    QFETCH(int, kilobits);
    QFETCH(QString, reason);
    const std::optional<qint64> bytes = TargetSize::parse(target);
    // `kilobits` holds three cases: above 0 a plan, 0 a refusal, -1 no size at all. The last ends
    // here, as there are no bytes to plan with.
    QCOMPARE(bytes.has_value(), kilobits >= 0);
    if (!bytes)
        return;
    const TargetSize::Plan plan = TargetSize::plan(*bytes, seconds, audio, overhead);
    QCOMPARE(plan.videoKilobits, kilobits);
    // An empty `reason` is contained in any text, so for the accepted rows this line proves
    // nothing; the next one checks that their refusal is empty.
    QVERIFY2(plan.refusal.contains(reason), qPrintable(plan.refusal));
    QCOMPARE(plan.refusal.isEmpty(), kilobits > 0);
}

// In the first row CRF 24.5 gives 30 - 9.8 - 0.009 = 20.19 dB, and 25 gives 19.98, already under
// 20. In the same way 19.5 gives 12.40 against 11.96 at 20, and 21.5 gives 27.84 against 27.796 at
// 22.
void EstimateTest::crfSearchFindsTheHighestCrfThatPasses_data()
{
    QTest::addColumn<double>("slope"); // dB lost per CRF
    QTest::addColumn<double>("target");
    QTest::addColumn<double>("chosen");
    QTest::addColumn<bool>("reached");
    // SSIM dB = 30 - slope * CRF, with a bend, as real content has.
    QTest::newRow("x264's usual slope") << 0.4 << 20.0 << 24.5 << true;
    QTest::newRow("a steep one") << 0.9 << 12.0 << 19.5 << true;
    QTest::newRow("a flat one") << 0.1 << 27.8 << 21.5 << true;
    // At CRF 30 the curve still gives 17.8 dB, well over 10, so the search stops at the end of its
    // range.
    QTest::newRow("met at the top of the range") << 0.4 << 10.0 << 30.0 << true;
    // Even CRF 16 gives only 23.4 dB. The search then answers with the lowest CRF it may use and
    // says that the target was not reached.
    QTest::newRow("missed at the bottom") << 0.4 << 25.0 << 16.0 << false;
}

void EstimateTest::crfSearchFindsTheHighestCrfThatPasses()
{
    QFETCH(double, slope);
    QFETCH(double, target);
    QFETCH(double, chosen);
    QFETCH(bool, reached);
    // Stands in for encoding and measuring. From 16 to 30 the curve falls throughout, even at the
    // flattest slope of 0.1, so one CRF that misses the target means all higher ones miss it too.
    const auto decibels = [slope](double crf) {
        return 30.0 - slope * crf - 0.004 * (crf - 23) * (crf - 23);
    };
    // `CrfSearch::next()` is handed all trials so far and either names the CRF to try next or,
    // with `next` empty, gives its final choice. The loop measures each CRF it names and adds it
    // to the list.
    const auto search = [&] {
        QList<CrfSearch::Trial> trials;
        for (;;) {
            const CrfSearch::Step step = CrfSearch::next(trials, target, 16, 30);
            if (!step.next)
                return std::pair{trials, step};
            trials.append({*step.next, decibels(*step.next)});
        }
    };
    const auto [trials, step] = search();
    QVERIFY(trials.size() <= CrfSearch::mostTrials);
    QCOMPARE(step.chosen, chosen);
    QCOMPARE(step.reached, reached);
    if (reached) {
        QVERIFY(decibels(chosen) >= target);
        // Shows that the choice is the highest one that passes: one step further up must miss the
        // target. The top of the range has no step above it.
        QVERIFY(chosen == 30.0 || decibels(chosen + CrfSearch::resolution) < target);
    }
    // The same measures give the same steps.
    const auto again = search();
    // The search is run anew from an empty list, so an equal result shows that its steps hang on
    // the measures alone.
    QCOMPARE(again.first.size(), trials.size());
    QCOMPARE(again.second.chosen, step.chosen);
}

// Each sample is 20000 + 24 x 500 = 32000 bytes. Scaled plainly from 4 s to 60 s they would give
// 1,920,000 bytes, more than twice the right size, because each sample opens with a keyframe the
// file would not have there.
void EstimateTest::samplesKeyframeCountsOnceForTheFile()
{
    // A still picture: each 1 s sample starts with a keyframe of 20 kB, then 24 frames of
    // 500 bytes. The whole 60 s file has a keyframe every 250 frames: about 1500 x 500 bytes
    // plus six keyframes, not sixty.
    const QList<EstimateStatistics::Sample> samples = stillSamples({32000, 32000, 32000, 32000});
    // One run of x264 over the four: 100 frames at 100 fps once it ran, and half a second
    // before its first frame came out, which the whole encode spends once.
    const QList<EstimateStatistics::Run> runs{{1, 100, 0.01, 1.5}};
    EstimateStatistics::Whole whole;
    whole.seconds = 60;
    whole.frames = 1500;
    const std::optional<Estimate> estimate = EstimateStatistics::combine(samples, runs, {}, whole);
    QVERIFY(estimate);
    // All 1500 frames are counted at 500 bytes, so each of the six keyframes adds only the 19,500
    // it has beyond that: 750,000 + 117,000 = 867,000 bytes.
    const double expected = 1500 * 500.0 + 6 * 19500.0;
    QVERIFY2(std::abs(estimate->videoBytes - expected) < 0.02 * expected,
             qPrintable(QString::number(estimate->videoBytes)));
    // Four equal samples have no spread among them, yet the band must still have some width on
    // both sides.
    QVERIFY(estimate->lowBytes < estimate->bytes && estimate->bytes < estimate->highBytes);
    QCOMPARE(estimate->seconds, 15.5); // 1500 frames at 100 fps, and the start once
}

void EstimateTest::packetsCutIntoTheirStretches()
{
    // Two stretches of two frames and a second of audio each: as ffprobe reads a Matroska file
    // (its audio blocks without a duration), and as the mux lists what it wrote (framecrc,
    // times in each stream's time base, ", F=0x0" on a frame that is not a keyframe).
    const QByteArray json = R"({"streams": [{"index": 0, "codec_type": "video"},
                                           {"index": 1, "codec_type": "audio"}],
        "packets": [
            {"stream_index": 0, "pts_time": "0.0", "duration_time": "0.5", "size": "900", "flags": "K_"},
            {"stream_index": 1, "pts_time": "0.0", "size": "40"},
            {"stream_index": 0, "pts_time": "0.5", "duration_time": "0.5", "size": "100", "flags": "__"},
            {"stream_index": 1, "pts_time": "0.5", "size": "40"},
            {"stream_index": 0, "pts_time": "1.0", "duration_time": "0.5", "size": "800", "flags": "K_"},
            {"stream_index": 1, "pts_time": "1.0", "size": "30"},
            {"stream_index": 0, "pts_time": "1.5", "duration_time": "0.5", "size": "200", "flags": "K_"},
            {"stream_index": 1, "pts_time": "1.5", "size": "30"}]})";
    // The same packets as in the JSON, with times in ticks: 500 at 1/1000 and 24000 at 1/48000 are
    // both half a second. Here the audio at time 0 is listed before the video, so a reader must go
    // by stream number and not by order.
    const QByteArray list = "#extradata 0:       37, 0xd9e90aed\n"
                            "#tb 0: 1/1000\n#media_type 0: video\n#codec_id 0: h264\n"
                            "#tb 1: 1/48000\n#media_type 1: audio\n#codec_id 1: mp3\n"
                            "1,          0,          0,    24000,       40, 0x0cca54c1, S=1, 10\n"
                            "0,          0,          0,      500,      900, 0xdf4ee8d9\n"
                            "0,        500,        500,      500,      100, 0xa4d414de, F=0x0\n"
                            "1,      24000,      24000,    24000,       40, 0x0fa85a69\n"
                            "0,       1000,       1000,      500,      800, 0xfa04f9cb\n"
                            "1,      48000,      48000,    24000,       30, 0x282a568e\n"
                            "0,       1500,       1500,      500,      200, 0xfa04f9cc\n"
                            "1,      72000,      72000,    24000,       30, 0x921e58fc\n";
    // Both readers must give the same parts. They get the file's size of 2500 bytes, the frames of
    // each stretch and the seconds of each stretch, and the stretches lie one after the other from
    // time 0.
    for (const SampleMux::Result &result :
         {SampleMux::readPackets(json, 2500, {2, 2}, {1.0, 1.0}),
          SampleMux::readPacketList(list, 2500, {2, 2}, {1.0, 1.0})}) {
        QVERIFY(result.succeeded);
        QCOMPARE(result.parts.size(), 2);
        const SampleMux::Part &first = result.parts.at(0);
        const SampleMux::Part &second = result.parts.at(1);
        QCOMPARE(first.frames, 2);
        QCOMPARE(first.videoBytes, 1000);
        QCOMPARE(first.firstFrameBytes, 900);
        // The first packet is flagged as a keyframe and still not counted: a stretch always opens
        // with one, so only those after its first frame count.
        QCOMPARE(first.keyframes, 0);
        QCOMPARE(second.videoBytes, 1000);
        QCOMPARE(second.keyframes, 1); // a scene cut after its first frame
        QCOMPARE(first.audioBytes, 80);
        QCOMPARE(second.audioBytes, 60);
        // Each block lasts until the next; the last as long as the one before it.
        QCOMPARE(first.audioSeconds, 1.0);
        QCOMPARE(second.audioSeconds, 1.0);
        // The last video frame starts at 1.5 s and lasts 0.5 s.
        QCOMPARE(result.seconds, 2.0);
        // The packets hold 2000 bytes of video and 140 of audio. The other 360 are the
        // container's, among them the 37 bytes of extradata in the list.
        QCOMPARE(result.overheadBytes, 2500 - 2140);
    }
}

void EstimateTest::bandNeverBelowTheSamples()
{
    // Three still stretches and one of noise: a spread that would reach below nothing, where
    // the file holds at least what its samples hold.
    const QList<EstimateStatistics::Sample> samples =
        stillSamples({32000, 32000, 32000, 5'000'000});
    EstimateStatistics::Whole whole;
    whole.seconds = 60;
    whole.frames = 1500;
    // No encoder run is passed, so this test looks at the sizes only.
    const std::optional<Estimate> estimate = EstimateStatistics::combine(samples, {}, {}, whole);
    QVERIFY(estimate);
    double held = 0;
    // The factor 25 is the number of frames `stillSamples()` gives each sample, and must change
    // with it.
    for (const double perFrame : EstimateStatistics::bytesPerFrame(samples))
        held += perFrame * 25;
    QVERIFY2(estimate->lowBytes >= held && estimate->lowBytes < estimate->bytes,
             qPrintable(QStringLiteral("%1 below %2").arg(estimate->lowBytes).arg(held)));
}

// Each sample takes two lines of the four, in the order of the samples. In the first row the
// second sample can go back 0.96 s to 21.04 or on 2 s to 24, and goes to 21.04.
void EstimateTest::samplesMoveToNearbyKeyframes_data()
{
    // Two samples of 1 s at 7 and 22 s of a 30-second source: the first may move from 3.5 to
    // 14.5 s, the second from 14.5 to 25.5 s. ffprobe's lines: the keyframe before each
    // start, then the one before the furthest it may go.
    QTest::addColumn<QByteArray>("found");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::newRow("back to keyframes just before")
        << QByteArray("6.5,K_\n6.5,K_\n21.04,K_\n24,K_\n") << 6.5 << 21.04;
    // For the first sample the keyframe at 0 lies before its limit of 3.5 s, so it moves on to the
    // one at 10 s, which is within 14.5.
    QTest::newRow("on to the nearer keyframe after")
        << QByteArray("0,K_\n10,K_\n20,K_\n20,K_\n") << 10.0 << 20.0;
    // The first sample's only keyframe is out of reach at 0. The second one's lines lack the K
    // flag, and 12 s is below its limit of 14.5 too. A sample with nowhere to go keeps its place.
    QTest::newRow("keyframes out of reach, or none")
        << QByteArray("0,K_\n0,K_\n12,__\n12,__\n") << 7.0 << 22.0;
    // Cut down to milliseconds the start would be 6.999 s, just before the keyframe; rounded up,
    // it is not before it.
    QTest::newRow("a time between two milliseconds, rounded up")
        << QByteArray("6.9994,K_\n6.9994,K_\n22,K_\n22,K_\n") << 7.0 << 22.0;
    // With lines missing they can't be matched to their samples, so no sample moves, not even the
    // first, whose one line would be usable.
    QTest::newRow("ffprobe found fewer lines") << QByteArray("6.5,K_\n") << 7.0 << 22.0;
}

void EstimateTest::samplesMoveToNearbyKeyframes()
{
    QFETCH(QByteArray, found);
    QFETCH(double, first);
    QFETCH(double, second);
    const QList<SampleSpan> spans{{7.0, 1.0}, {22.0, 1.0}};
    // The empty list says that no samples were taken in an earlier round; 30.0 is the length of
    // the source.
    const QList<SampleSpan> moved = KeyframeStarts::snapped(spans, found, {}, 30.0);
    QCOMPARE(moved, (QList<SampleSpan>{{first, 1.0}, {second, 1.0}}));
    // A second round keeps clear of the first: a sample at 15 s between them reaches from 11.5
    // to 18.5 s only.
    const QList<SampleSpan> more =
        KeyframeStarts::snapped({{15.0, 1.0}}, "10,K_\n18,K_\n", spans, 30.0);
    // The keyframe at 10 s lies before the 11.5 s this sample may go back to, so it moves on to
    // 18.
    QCOMPARE(more, (QList<SampleSpan>{{18.0, 1.0}}));
}

void EstimateTest::moreSamplesWhereNeighboursDiffer()
{
    // Four samples, the picture busier from the third on: one more goes between the second
    // and the third, and none where nothing changes.
    const QList<SampleSpan> spans{{0.0, 1.0}, {10.0, 1.0}, {20.0, 1.0}, {30.0, 1.0}};
    // Up to two more are allowed, but only one pair of neighbours differs. The new sample starts
    // halfway between their starts, at 15 s.
    QCOMPARE(SamplePlan::between(spans, {1, 1, 5, 5}, 2), (QList<SampleSpan>{{15.0, 1.0}}));
    // The neighbours differ by 1, 3 and 4, so the two samples allowed go into the second and third
    // gaps. They come back in the order of time, not of difference.
    QCOMPARE(SamplePlan::between(spans, {1, 2, 5, 9}, 2),
             (QList<SampleSpan>{{15.0, 1.0}, {25.0, 1.0}}));
    QVERIFY(SamplePlan::between(spans, {3, 3, 3, 3}, 3).isEmpty());
}

void EstimateTest::wholeFileWithinItsBand_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<int>("audio");
    QTest::newRow("a still test picture, MP3 by quality")
        << "static.mkv" << int(AudioMode::Mp3ByQuality);
    QTest::newRow("a Mandelbrot zoom, AAC by bitrate")
        << "zoom.mkv" << int(AudioMode::AacByBitrate);
    QTest::newRow("noise, no audio") << "noise.mkv" << -1;
    // Matroska's audio blocks tell no duration of their own.
    QTest::newRow("a still test picture, ALAC") << "static.mkv" << int(AudioMode::Alac);
}

// Estimates first, then encodes with the same settings, so the file's real size can be held
// against the predicted band.
void EstimateTest::wholeFileWithinItsBand()
{
    QFETCH(QString, clip);
    QFETCH(int, audio);
    const EncodeSettings settings =
        quick(m_tools.clipPath(clip), m_out.filePath(clip + QStringLiteral(".mkv")), audio);
    const std::optional<SampleEstimation::Result> result = estimate(settings);
    QVERIFY(result);
    QVERIFY2(result->succeeded, qPrintable(result->error));
    const Estimate &e = result->estimate;
    QVERIFY(e.samples >= 1);
    QString output;
    // The estimate goes along with the job because the job's log line about prediction and result,
    // looked for below, needs it.
    QCOMPARE(run(settings, &output, nullptr, e), JobEnd::Done);
    const qint64 size = QFileInfo(settings.destination).size();
    QVERIFY2(e.lowBytes <= size && size <= e.highBytes,
             qPrintable(QStringLiteral("%1 not in %2 (%3-%4)")
                            .arg(size)
                            .arg(e.bytes)
                            .arg(e.lowBytes)
                            .arg(e.highBytes)));
    // The times are checked only for order among themselves; how long the encode really took
    // depends on the machine.
    QVERIFY(e.seconds > 0 && e.lowSeconds <= e.seconds && e.seconds <= e.highSeconds);
    // The job tells its estimate against the file in its log.
    QVERIFY(output.contains(EstimateTexts::predictedAgainstActual(e.bytes, size)));
    QVERIFY2(leftInFolder().isEmpty(), qPrintable(leftInFolder().join(QStringLiteral(", "))));
}

void EstimateTest::targetSizeMet_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<int>("audio");
    QTest::addColumn<QString>("target");
    const QList<std::pair<const char *, int>> audios{
        {"no audio", -1},
        {"AAC by bitrate", int(AudioMode::AacByBitrate)},
        {"AAC by quality", int(AudioMode::AacByQuality)},
        {"copied", int(AudioMode::Copy)}};
    // Two containers, four kinds of audio and two targets make 16 rows.
    for (const char *container : {"mkv", "mp4"}) {
        for (const auto &[name, audio] : audios) {
            // Over 10 s, 0.6M is 480 kbit/s in all. With 128 kbit/s of AAC about 350 are left for
            // the video, well above the floor that would refuse the target.
            for (const char *target : {"0.6M", "1.2M"})
                QTest::addRow("%s, %s, %s", container, name, target)
                    << QString::fromLatin1(container) << audio << QString::fromLatin1(target);
        }
    }
}

void EstimateTest::targetSizeMet()
{
    QFETCH(QString, container);
    QFETCH(int, audio);
    QFETCH(QString, target);
    EncodeSettings settings = quick(m_tools.clipPath(QStringLiteral("short.mkv")),
                                    m_out.filePath(QStringLiteral("target.") + container), audio);
    settings.presetTitle = QStringLiteral("Ultra Fast");
    // No estimate is made beforehand here: the job gets the size as text and has to find the
    // video's bitrate itself.
    settings.rateMode = RateMode::TargetSize;
    settings.rateValue = target;
    // Rows with the same container share one path, so an earlier row's file must be gone before
    // this one's size is read.
    QFile::remove(settings.destination);
    QString output;
    QString errorLine;
    QCOMPARE(run(settings, &output, &errorLine), JobEnd::Done);
    const double size = static_cast<double>(QFileInfo(settings.destination).size());
    const double wanted = static_cast<double>(*TargetSize::parse(target));
    // Two percent either way: 12,000 bytes for 0.6M and 24,000 for 1.2M.
    QVERIFY2(
        std::abs(size - wanted) <= 0.02 * wanted,
        qPrintable(QStringLiteral("%1 bytes for %2: %3").arg(size).arg(wanted).arg(errorLine)));
    QVERIFY2(leftInFolder().isEmpty(), qPrintable(leftInFolder().join(QStringLiteral(", "))));
}

void EstimateTest::unreachableTargetIsRefused_data()
{
    QTest::addColumn<int>("audio");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    // Ten seconds: 128 kbit/s of AAC take 160 kB; 100 kbit/s of video 125 kB.
    QTest::newRow("below the audio alone") << int(AudioMode::AacByBitrate) << "0.1M"
                                           << "the audio alone takes";
    // 0.1M over ten seconds is 80 kbit/s, below the floor of 100 before any container is counted.
    QTest::newRow("under the video's floor") << -1 << "0.1M"
                                             << "under the 100 kbit/s";
}

void EstimateTest::unreachableTargetIsRefused()
{
    QFETCH(int, audio);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    EncodeSettings settings = quick(m_tools.clipPath(QStringLiteral("short.mkv")),
                                    m_out.filePath(QStringLiteral("refused.mp4")), audio);
    settings.rateMode = RateMode::TargetSize;
    settings.rateValue = target;
    QString errorLine;
    // `run()` also gives `Failed` on a timeout, so the reason in the error line is what shows a
    // real refusal. The missing file shows that the refusal left no output behind.
    QCOMPARE(run(settings, nullptr, &errorLine), JobEnd::Failed);
    QVERIFY2(errorLine.contains(reason), qPrintable(errorLine));
    QVERIFY(!QFileInfo::exists(settings.destination));
    QVERIFY2(leftInFolder().isEmpty(), qPrintable(leftInFolder().join(QStringLiteral(", "))));
}

void EstimateTest::targetQualityReachesItsSsim_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("target");
    QTest::newRow("a still test picture") << "static.mkv"
                                          << "20";
    QTest::newRow("a Mandelbrot zoom") << "zoom.mkv"
                                       << "17";
}

void EstimateTest::targetQualityReachesItsSsim()
{
    QFETCH(QString, clip);
    QFETCH(QString, target);
    EncodeSettings settings =
        quick(m_tools.clipPath(clip), m_out.filePath(clip + QStringLiteral("-ssim.mkv")));
    settings.rateMode = RateMode::TargetQuality;
    settings.rateValue = target;
    // x264's own SSIM of the whole file, in its last lines.
    settings.displayStats = true;
    // Two separate estimations of the same settings, each with its own object, so nothing is
    // carried over from the first to the second.
    const std::optional<SampleEstimation::Result> first = estimate(settings);
    const std::optional<SampleEstimation::Result> second = estimate(settings);
    QVERIFY(first && second);
    QVERIFY2(first->succeeded, qPrintable(first->error));
    // Must hold before the CRF is dereferenced below.
    QVERIFY(first->estimate.crf);
    // The same samples give the same search, and the same CRF.
    QCOMPARE(second->estimate.crf, first->estimate.crf);
    // A quality target ends as a plain constant-quality encode: `resolved` holds the mode and the
    // CRF found, written as text.
    QCOMPARE(first->resolved.rateMode, RateMode::ConstantQuality);
    QCOMPARE(first->resolved.rateValue.toDouble(), *first->estimate.crf);

    QString output;
    // The job gets the original target and no estimate, so it goes through its own search and does
    // not reuse the CRF found above.
    QCOMPARE(run(settings, &output), JobEnd::Done);
    // Takes the decibels in the brackets, not the SSIM value before them; spaces may stand ahead
    // of the number.
    static const QRegularExpression ssim(
        QStringLiteral("SSIM Mean Y:[0-9.]+ \\(\\s*([0-9.]+)db\\)"));
    const QRegularExpressionMatch match = ssim.match(output);
    QVERIFY2(match.hasMatch(), qPrintable(output.right(2000)));
    const double whole = match.captured(1).toDouble();
    // The CRF was chosen on samples, and the whole file may come out slightly worse, so for a
    // target of 20 dB a measured 19.7 still passes.
    QVERIFY2(whole >= target.toDouble() - 0.3,
             qPrintable(QStringLiteral("%1 dB at CRF %2").arg(whole).arg(*first->estimate.crf)));
    QVERIFY2(leftInFolder().isEmpty(), qPrintable(leftInFolder().join(QStringLiteral(", "))));
}

// Interrupts the work at two levels: first a bare estimation through `stop()`, then a whole job
// through `cancel()` while it is sampling.
void EstimateTest::stopAndCancelLeaveNothing()
{
    const EncodeSettings settings =
        quick(m_tools.clipPath(QStringLiteral("zoom.mkv")),
              m_out.filePath(QStringLiteral("stopped.mp4")), int(AudioMode::AacByQuality));
    {
        SampleEstimation estimation(&m_folder);
        QSignalSpy progressed(&estimation, &SampleEstimation::progressed);
        QSignalSpy finished(&estimation, &SampleEstimation::finished);
        estimation.start(settings);
        // Waits for the first progress, so that `stop()` interrupts work that has really begun.
        QVERIFY(progressed.wait(kTimeout));
        estimation.stop();
        // `stop()` has taken effect by the time it returns. A stopped estimation does not report
        // an end either, which the 300 ms of event loop after this check.
        QVERIFY(!estimation.isRunning());
        QVERIFY(!finished.wait(300));
        QVERIFY2(leftInFolder().isEmpty(), qPrintable(leftInFolder().join(", ")));
    }
    // A target's job cancelled while its samples run.
    EncodeSettings target = settings;
    // A size target makes the job take samples before it encodes, which gives the cancel below a
    // sampling phase to fall into.
    target.rateMode = RateMode::TargetSize;
    target.rateValue = QStringLiteral("2M");
    EncodeJob job(target, &m_folder);
    job.setQueued(true);
    QSignalSpy phases(&job, &EncodeJob::phaseChanged);
    QSignalSpy finished(&job, &EncodeJob::finished);
    job.start();
    // After the job's look at its source, beside the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(job.phase(), JobPhase::Sampling, kTimeout);
    job.cancel();
    // The end may be signalled within `cancel()` or later from the event loop. `wait()` counts
    // only new signals, so one that has already come must be looked for first.
    QVERIFY(finished.count() == 1 || finished.wait(kTimeout));
    QCOMPARE(finished.first().at(0).value<JobEnd>(), JobEnd::Cancelled);
    QVERIFY(!QFileInfo::exists(target.destination));
    QVERIFY2(leftInFolder().isEmpty(), qPrintable(leftInFolder().join(", ")));
}

// Brings a `QCoreApplication` without a GUI, whose event loop the spies wait in. The moc file is
// included below because the `Q_OBJECT` class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(EstimateTest)
#include "tst_estimate.moc"
