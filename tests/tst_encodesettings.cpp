// The encode settings record without a form: the x264 vector it gives for every option, in
// order and under its conditions, and its JSON form with the documents it refuses.

#include "encoder/ColourOptions.h"
#include "encoder/CommandLine.h"
#include "encoder/EncodeSettings.h"
#include "media/ColourFacts.h"
#include "presets/Preset.h"
#include "queue/SettingsSummary.h"

#include <SettingsFixtures.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>

namespace
{

// The expected vectors are built from these constants. The source and destination names hold a
// blank on purpose: each has to come out as one argument, unsplit and unquoted.
const QString x264 = QStringLiteral("/opt/tessor/x264");
const QString source = QStringLiteral("/media/in clip.mov");
const QString dest = QStringLiteral("/media/in clip-export.mkv");
const QString audioFile = QStringLiteral("/media/score.m4a");
// Handed to CommandLine::build as its third argument, the file the audio was converted to. Rows
// that leave that argument out pass an empty path, which stands for no conversion done.
const QString aacFile = QStringLiteral("/tmp/Tessor.a1B2c3.aac");

using Change = std::function<void(EncodeSettings &)>;

// The settings of the plainest vector: what the form shows at start, with paths filled in.
EncodeSettings plain()
{
    // A fresh record on each call, so a test can change its copy freely. Many rows below rely on
    // these values without repeating them; a change here shifts the expected vectors of nearly the
    // whole table.
    EncodeSettings s;
    s.x264Path = x264;
    s.source = source;
    s.destination = dest;
    s.rateMode = RateMode::ConstantQuality;
    s.rateValue = "20";
    s.presetTitle = "Medium";
    s.tuneTitle = "Default";
    s.level = Level::Unrestricted;
    s.deblockA = "0";
    s.deblockB = "0";
    // A slider is held twice, as a number and as the text shown for it. The rows below pin who
    // does what: the number decides whether an option is given, the text is what x264 receives.
    s.vaqStrength = 1.0;
    s.vaqText = "1.000000";
    s.psyRDText = "1.000000";
    // "Off" is the text of a slider at zero. It must not reach x264 as a word; the psy rows expect
    // it as 0.
    s.psyTrellisText = "Off";
    s.fadeCompensation = 0.0;
    s.fadeCompensationText = "Off";
    s.sarX = "1";
    s.sarY = "1";
    // An audio mode is set but audioSource stays empty, and the empty source wins: the plain
    // vector ends in "--acodec none", with no quality option.
    s.audioMode = AudioMode::Mp3ByQuality;
    s.audioQualityTag = 0;
    s.audioQualityTitle = "0 (best)";
    return s;
}

// Everything between the encoder's path and the output pair.
QStringList argv(const QStringList &options)
{
    // The source comes last, as x264 takes its input file as a bare argument, while the
    // destination belongs to -o. Both are the constants above, so a row that changes either path
    // cannot use this helper.
    return QStringList{x264} + options + QStringList{"-o", dest, source};
}

// Six arguments; with the encoder's path in front they fill indexes 0 to 6. The odd-size tests
// splice at index 7 for that reason, so adding or removing a word here means changing their mid()
// calls too.
const QStringList plainOptions{"--crf", "20", "--preset", "medium", "--tune", "default"};

// The object is taken by value, so the caller's document stays whole and can serve the next row.
// An existing key is replaced, a missing one added, which lets the same helper make both wrong
// values and unknown keys.
QJsonObject withKey(QJsonObject json, const QString &key, const QJsonValue &value)
{
    json.insert(key, value);
    return json;
}

// Also works on a copy. Calls can be nested with withKey, innermost first: removing "sarX" and
// then adding "sarx" gives a document whose key differs in case alone.
QJsonObject withoutKey(QJsonObject json, const QString &key)
{
    json.remove(key);
    return json;
}

} // namespace

// QTest::addColumn and QFETCH need these types known to Qt's metatype system. The macro
// specialises a Qt template and has to stand at global scope, which is why the unnamed namespace
// closes before it and opens again after it. It must also come before the first use of the type in
// a column.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(EncodeSettings)
Q_DECLARE_METATYPE(ColourFacts)

namespace
{

// The HDR10 film's metadata as x264 takes it: Display P3 mastering at 1000 nits.
const QString masteringP3 =
    QStringLiteral("G(13250,34500)B(7500,3000)R(34000,16000)WP(15635,16450)L(10000000,1)");

// The bit depth is left at the record's default, which the source line test reads back as "8-bit,
// BT.709".
ColourFacts bt709Limited()
{
    ColourFacts c;
    c.primaries = c.transfer = c.matrix = QStringLiteral("bt709");
    c.range = QStringLiteral("tv");
    return c;
}

// Serves both as input for the command line and as the expected result of reading ffprobe's
// output, so the strings must be in the form x264 takes, not the one ffprobe prints.
ColourFacts hdr10()
{
    ColourFacts c;
    c.bitDepth = 10;
    c.primaries = QStringLiteral("bt2020");
    c.transfer = QStringLiteral("smpte2084");
    c.matrix = QStringLiteral("bt2020nc");
    c.range = QStringLiteral("tv");
    // Chromaticities count in steps of 1/50000 and luminance in steps of 1/10000 nit:
    // R(34000,16000) is 0.68, 0.32 and L(10000000,1) is 1000 nits down to 0.0001.
    c.masteringDisplay = masteringP3;
    // The maximum content light level first, then the maximum frame average, both in nits.
    c.contentLight = QStringLiteral("1000,400");
    return c;
}

// The settings of a source the form chose and probed, with these colour facts.
Change withColour(const ColourFacts &colour, int depth = 8, const QString &customFlags = {})
{
    // Captures by value, because the change is stored in the test's data table and runs long after
    // the arguments of this call are gone.
    return [=](EncodeSettings &s) {
        // sourceFacts is empty in the plain settings. It has to be given a value before the next
        // line reaches through it, so these two lines cannot be swapped.
        s.sourceFacts = SourceFacts{};
        s.sourceFacts->colour = colour;
        s.outputDepth = depth;
        s.customFlags = customFlags;
    };
}

} // namespace

// Qt Test calls the private slots itself. A slot ending in _data fills a table, and the slot of
// the same name without that ending then runs once for each row; a slot with no table, such as
// baselineHasNoTenBits, runs once. Nothing is carried between rows, since the tests start from
// plain() or from a record of their own.
class EncodeSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void vector_data();
    void vector();
    void passes_data();
    void passes();
    void oddSizeCrop_data();
    void oddSizeCrop();
    void oddSizeThroughTheDecoder_data();
    void oddSizeThroughTheDecoder();
    void jsonRoundTrip_data();
    void jsonRoundTrip();
    void jsonRefused_data();
    void jsonRefused();
    void colourOptions_data();
    void colourOptions();
    void colourFactsFromProbe_data();
    void colourFactsFromProbe();
    void depthKeyOnlyForTenBits();
    void summaryNamesPictureAndTracks_data();
    void summaryNamesPictureAndTracks();
    void baselineHasNoTenBits();
    void sourceLineAndWarning_data();
    void sourceLineAndWarning();
};

// Each row names one change to the plain settings and the complete vector expected for it, so an
// option that turns up unasked or in the wrong place fails the row as surely as a missing one.
void EncodeSettingsTest::vector_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("pass");
    QTest::addColumn<QString>("aacPath");
    QTest::addColumn<QStringList>("expected");

    // The pass and the converted audio file come last because most rows need neither: they get
    // pass 1 and an empty path.
    auto row = [](const char *name, Change change, const QStringList &expected, int pass = 1,
                  const QString &aac = {}) {
        QTest::newRow(name) << change << pass << aac << expected;
    };
    // For rows that leave rate, preset and tune alone. A row that changes one of those three has
    // to spell out its options through argv() instead.
    auto opts = [](const QStringList &more) { return argv(plainOptions + more); };

    // Spelled out without argv() and plainOptions, so a slip in those helpers shows up here rather
    // than being repeated on both sides of the comparison.
    row(
        "plain settings, word for word", [](EncodeSettings &) {},
        QStringList{x264, "--crf", "20", "--preset", "medium", "--tune", "default", "--acodec",
                    "none", "-o", dest, source});
    // The leading blank and the trailing letter both arrive untouched: the builder neither trims
    // nor checks the number, and x264 judges it.
    row(
        "rate value as typed", [](EncodeSettings &s) { s.rateValue = " 23.5x"; },
        argv({"--crf", " 23.5x", "--preset", "medium", "--tune", "default", "--acodec", "none"}));
    // The pass number follows the bitrate directly. Constant quality runs once and has no --pass
    // at all, as the plain row shows.
    row(
        "bitrate pass 1",
        [](EncodeSettings &s) {
            s.rateMode = RateMode::Bitrate;
            s.rateValue = "1000";
        },
        argv({"--bitrate", "1000", "--pass", "1", "--preset", "medium", "--tune", "default",
              "--acodec", "none"}));
    row(
        "bitrate pass 2",
        [](EncodeSettings &s) {
            s.rateMode = RateMode::Bitrate;
            s.rateValue = "1000";
        },
        argv({"--bitrate", "1000", "--pass", "2", "--preset", "medium", "--tune", "default",
              "--acodec", "none"}),
        2);
    // The rate value is still the plain "20", which now comes out as a bitrate. The fallback
    // matches passes(), where a tag outside the enum also counts as a bitrate and gives two
    // passes.
    row(
        "a rate tag outside the enum is a bitrate",
        [](EncodeSettings &s) { s.rateMode = static_cast<RateMode>(7); },
        argv({"--bitrate", "20", "--pass", "1", "--preset", "medium", "--tune", "default",
              "--acodec", "none"}));
    // The title is what the form shows; x264 wants it in lower case and without the blank.
    row(
        "preset Very Slow", [](EncodeSettings &s) { s.presetTitle = "Very Slow"; },
        argv({"--crf", "20", "--preset", "veryslow", "--tune", "default", "--acodec", "none"}));
    // The lookup goes by exact title, so x264's own spelling "medium" is unknown here. The option
    // is then left out, and x264 falls back on its own default.
    row(
        "unknown preset gives no --preset", [](EncodeSettings &s) { s.presetTitle = "medium"; },
        argv({"--crf", "20", "--tune", "default", "--acodec", "none"}));
    row(
        "no preset title gives no --preset", [](EncodeSettings &s) { s.presetTitle.clear(); },
        argv({"--crf", "20", "--tune", "default", "--acodec", "none"}));
    row(
        "tune Fastdecode", [](EncodeSettings &s) { s.tuneTitle = "Fastdecode"; },
        argv({"--crf", "20", "--preset", "medium", "--tune", "fastdecode", "--acodec", "none"}));
    // x264 does know a tune of this name, but it is not among the titles the record accepts, so it
    // is dropped and not passed through.
    row(
        "unknown tune gives no --tune", [](EncodeSettings &s) { s.tuneTitle = "Stillimage"; },
        argv({"--crf", "20", "--preset", "medium", "--acodec", "none"}));
    row(
        "level 4.1", [](EncodeSettings &s) { s.level = Level::Level41; },
        opts({"--level", "4.1", "--acodec", "none"}));
    // Baseline is the level choice that also sets a profile, and the profile comes before the
    // level.
    row(
        "baseline 3.0", [](EncodeSettings &s) { s.level = Level::Baseline30; },
        opts({"--profile", "baseline", "--level", "3.0", "--acodec", "none"}));
    row(
        "a level tag outside the enum restricts nothing",
        [](EncodeSettings &s) { s.level = static_cast<Level>(3); }, opts({"--acodec", "none"}));
    // First of three rows that pin the deblock rule: the flag alone is not enough, nor are the
    // values alone. --filter needs the flag set and at least one value other than 0.
    row(
        "deblock 0:0 changed: no --filter", [](EncodeSettings &s) { s.deblockChanged = true; },
        opts({"--acodec", "none"}));
    row(
        "deblock -2:-2 unchanged: no --filter",
        [](EncodeSettings &s) {
            s.deblockA = "-2";
            s.deblockB = "-2";
        },
        opts({"--acodec", "none"}));
    // One value away from 0 is enough, and the untouched one goes along with it as 0.
    row(
        "deblock 0:3 changed",
        [](EncodeSettings &s) {
            s.deblockB = "3";
            s.deblockChanged = true;
        },
        opts({"--filter", "0:3", "--acodec", "none"}));
    // Adaptive quantization does not depend on the deblock values (both 0 here).
    row(
        "auto AQ, slider 0, unchanged",
        [](EncodeSettings &s) {
            // The automatic mode outranks the slider: with the strength at 0 the plain rule would
            // give --aq-mode 0, yet mode 2 at strength 1 is expected. The changed flag is clear,
            // so it plays no part in this.
            s.vaqAuto = true;
            s.vaqStrength = 0.0;
            s.vaqText = "Off";
        },
        opts({"--aq-mode", "2", "--aq-strength", "1", "--acodec", "none"}));
    // Zero switches adaptive quantization off even when the slider was never moved, unlike other
    // strengths, which need the changed flag. The next row sets the flag and expects the same
    // vector.
    row(
        "AQ slider 0, unchanged",
        [](EncodeSettings &s) {
            s.vaqStrength = 0.0;
            s.vaqText = "Off";
        },
        opts({"--aq-mode", "0", "--acodec", "none"}));
    row(
        "AQ slider 0, changed",
        [](EncodeSettings &s) {
            s.vaqStrength = 0.0;
            s.vaqText = "Off";
            s.vaqChanged = true;
        },
        opts({"--aq-mode", "0", "--acodec", "none"}));
    // The text is still "1.000000" here, so the row also shows that the number decides and not its
    // label. -0.0 equals 0.0 in a comparison, though it would differ in a test of the sign or of
    // the printed text.
    row(
        "AQ slider at negative zero counts as zero",
        [](EncodeSettings &s) { s.vaqStrength = -0.0; },
        opts({"--aq-mode", "0", "--acodec", "none"}));
    row(
        "AQ 1.5 changed",
        [](EncodeSettings &s) {
            s.vaqStrength = 1.5;
            s.vaqText = "1.500000";
            s.vaqChanged = true;
        },
        opts({"--aq-strength", "1.500000", "--acodec", "none"}));
    // The same strength as in the row before with the flag clear: x264's own default stays in
    // force and nothing is said.
    row(
        "AQ 1.5 unchanged",
        [](EncodeSettings &s) {
            s.vaqStrength = 1.5;
            s.vaqText = "1.500000";
        },
        opts({"--acodec", "none"}));
    // Both labels differ from the plain ones and still give nothing, since --psy-rd hangs on its
    // changed flag.
    row(
        "psy labels set, flag clear",
        [](EncodeSettings &s) {
            s.psyRDText = "0.500000";
            s.psyTrellisText = "0.150000";
        },
        opts({"--acodec", "none"}));
    // The trellis label is "Off" already in the plain settings, so both halves become 0. The
    // option is still given: leaving it out would bring back x264's default strength instead of
    // none.
    row(
        "psy Off:Off",
        [](EncodeSettings &s) {
            s.psyRDText = "Off";
            s.psyRDChanged = true;
        },
        opts({"--psy-rd", "0:0", "--acodec", "none"}));
    row(
        "psy Off:0.15",
        [](EncodeSettings &s) {
            s.psyRDText = "Off";
            s.psyTrellisText = "0.150000";
            s.psyRDChanged = true;
        },
        opts({"--psy-rd", "0:0.150000", "--acodec", "none"}));
    // There is no changed flag for this slider. A number above 0 is enough, and its text is passed
    // on.
    row(
        "fade above 0, never moved",
        [](EncodeSettings &s) {
            s.fadeCompensation = 0.3;
            s.fadeCompensationText = "0.300000";
        },
        opts({"--fade-compensation", "0.300000", "--acodec", "none"}));
    // Any ordering comparison with NaN is false, so a test for "above 0" leaves the option out. A
    // test for "not equal to 0" would let it through and hand x264 the text "nan".
    row(
        "fade not a number: no --fade-compensation",
        [](EncodeSettings &s) {
            s.fadeCompensation = std::numeric_limits<double>::quiet_NaN();
            s.fadeCompensationText = "nan";
        },
        opts({"--acodec", "none"}));
    // An aspect of 0:0 is treated as unset and gives no --sar, the same result as the plain 1:1.
    row(
        "SAR 0:0",
        [](EncodeSettings &s) {
            s.sarX = "0";
            s.sarY = "0";
        },
        opts({"--acodec", "none"}));
    row(
        "SAR 1:2", [](EncodeSettings &s) { s.sarY = "2"; },
        opts({"--sar", "1:2", "--acodec", "none"}));
    // The blank stays inside the argument: "4 " and "1" are joined by the colon into the single
    // argument "4 :1".
    row(
        "SAR texts as typed", [](EncodeSettings &s) { s.sarX = "4 "; },
        opts({"--sar", "4 :1", "--acodec", "none"}));
    // Fixes the order of the tail: keyframes, statistics, custom flags, then audio. The flags are
    // one text in the record and have to become separate arguments, here "--ref" and "4".
    row(
        "custom flags after the statistics",
        [](EncodeSettings &s) {
            s.onlyKeyframes = true;
            s.displayStats = true;
            s.customFlags = "--ref 4";
        },
        opts({"--keyint", "1", "--psnr", "--ssim", "--ref", "4", "--acodec", "none"}));
    // Stray blanks give no empty argument, which x264 would read as an input file named ''.
    for (const char *flags : {"--ref  4 ", " --ref 4", "--ref\t4", " \t --ref \t 4\t"}) {
        // The flags go into the row's name in brackets, so a failure shows where the blanks were.
        // The four inputs differ in blanks and tabs alone and share one expected vector. The
        // captured pointer refers to a string literal, so it stays valid after the loop has ended.
        QTest::newRow(qPrintable(QStringLiteral("custom flags split at runs of blanks: [%1]")
                                     .arg(QString::fromLatin1(flags))))
            << Change([flags](EncodeSettings &s) { s.customFlags = flags; }) << 1 << QString()
            << opts({"--ref", "4", "--acodec", "none"});
    }
    row(
        "custom flags of blanks only give nothing",
        [](EncodeSettings &s) { s.customFlags = "   "; }, opts({"--acodec", "none"}));
    // The converted file is missing here as well, but with no audio source nothing needs
    // converting, so the build must not fail as it does in the row for AAC without a converted
    // file.
    row(
        "empty audio source, AAC mode: no conversion wanted",
        [](EncodeSettings &s) { s.audioMode = AudioMode::AacByQuality; },
        opts({"--acodec", "none"}));
    // x264 does not encode the AAC itself: it copies the track from the file converted beforehand,
    // and the original audio file is not named anywhere.
    row(
        "AAC by quality takes the converted file",
        [](EncodeSettings &s) {
            s.audioSource = audioFile;
            s.audioMode = AudioMode::AacByQuality;
        },
        opts({"--acodec", "copy", "--audiofile", aacFile}), 1, aacFile);
    row(
        "AAC by bitrate takes the converted file",
        [](EncodeSettings &s) {
            s.audioSource = audioFile;
            s.audioMode = AudioMode::AacByBitrate;
        },
        opts({"--acodec", "copy", "--audiofile", aacFile}), 1, aacFile);
    // An empty vector is how the builder says that it cannot make a command. Falling back on the
    // original audio or on no audio would give an export other than the one asked for.
    row("AAC without a converted file: no pass can start",
        [](EncodeSettings &s) {
            s.audioSource = audioFile;
            s.audioMode = AudioMode::AacByBitrate;
        },
        {});
    // A converted path left over from an earlier choice must not replace the chosen file once the
    // mode is no longer AAC.
    row(
        "a converted file is ignored outside the AAC modes",
        [](EncodeSettings &s) {
            s.audioSource = audioFile;
            s.audioMode = AudioMode::Alac;
        },
        opts({"--acodec", "alac", "--audiofile", audioFile}), 1, aacFile);
    row(
        "MP3 by quality",
        [](EncodeSettings &s) {
            s.audioSource = audioFile;
            s.audioQualityTag = 4;
            s.audioQualityTitle = "4";
        },
        opts({"--acodec", "mp3", "--aquality", "4", "--audiofile", audioFile}));
    // Tag and title differ here, which settles what is passed: the title "192" and not the tag 3.
    row(
        "MP3 by bitrate",
        [](EncodeSettings &s) {
            s.audioSource = audioFile;
            s.audioMode = AudioMode::Mp3ByBitrate;
            s.audioQualityTag = 3;
            s.audioQualityTitle = "192";
        },
        opts({"--acodec", "mp3", "--abitrate", "192", "--audiofile", audioFile}));
    row(
        "ALAC passes a separate file",
        [](EncodeSettings &s) {
            s.audioSource = audioFile;
            s.audioMode = AudioMode::Alac;
        },
        opts({"--acodec", "alac", "--audiofile", audioFile}));
    // When the audio comes from the source, x264 finds it in its own input, so --audiofile is left
    // out while the codec and quality stay.
    row(
        "MP3 from the source itself",
        [](EncodeSettings &s) {
            s.audioSource = source;
            s.audioQualityTag = 2;
            s.audioQualityTitle = "2";
        },
        opts({"--acodec", "mp3", "--aquality", "2"}));
    row(
        "ALAC from the source itself",
        [](EncodeSettings &s) {
            s.audioSource = source;
            s.audioMode = AudioMode::Alac;
        },
        opts({"--acodec", "alac"}));
    row(
        "copy from the source",
        [](EncodeSettings &s) {
            s.audioSource = source;
            s.audioMode = AudioMode::Copy;
        },
        opts({"--acodec", "copy"}));
    // The ending is compared with case: a .wmv source is named again as the audio file when its
    // track is copied, a .WMV source is not.
    for (const QString &wmv :
         {QStringLiteral("/media/clip.wmv"), QStringLiteral("/media/clip.WMV")}) {
        const bool named = wmv.endsWith(".wmv");
        // Built by hand because argv() ends in the constant source, while these rows have a source
        // of their own.
        QStringList expected{x264,     "--crf",   "20",       "--preset", "medium",
                             "--tune", "default", "--acodec", "copy"};
        if (named)
            expected << "--audiofile" << wmv;
        expected << "-o" << dest << wmv;
        row(
            named ? "copy from a .wmv source names it" : "copy from a .WMV source does not",
            [wmv](EncodeSettings &s) {
                s.source = wmv;
                s.audioSource = wmv;
                s.audioMode = AudioMode::Copy;
            },
            expected);
    }
    row(
        "copy from another file",
        [](EncodeSettings &s) {
            s.audioSource = audioFile;
            s.audioMode = AudioMode::Copy;
        },
        opts({"--acodec", "copy", "--audiofile", audioFile}));
    // With a mode outside the enum neither the codec nor the audio file is named, although a
    // source is set. The vector is the plain one without its "--acodec none".
    row(
        "unknown audio mode gives no --acodec",
        [](EncodeSettings &s) {
            s.audioSource = audioFile;
            s.audioMode = static_cast<AudioMode>(6);
        },
        opts({}));
    // Without a program there is no first argument, so the whole vector is empty and not merely
    // missing its head.
    row("no x264: nothing to run", [](EncodeSettings &s) { s.x264Path.clear(); }, {});
    // The rows above check options one at a time; this one fixes their order against each other.
    // The expected list comes from the shared fixtures, so the values set here have to stay in
    // step with everyOptionArguments.
    row(
        "every option, in order",
        [](EncodeSettings &s) {
            s.rateMode = RateMode::Bitrate;
            s.rateValue = "2500";
            s.presetTitle = "Ultra Fast";
            s.tuneTitle = "Grain";
            s.level = Level::Baseline30;
            s.deblockA = "-1";
            s.deblockB = "-1";
            s.vaqStrength = 0.5;
            s.vaqText = "0.500000";
            s.psyRDText = "1.000000";
            s.psyTrellisText = "0.150000";
            s.fadeCompensation = 0.6;
            s.fadeCompensationText = "0.600000";
            s.sarX = "4";
            s.sarY = "3";
            s.onlyKeyframes = true;
            s.displayStats = true;
            s.customFlags = "--ref 4";
            s.audioSource = audioFile;
            s.audioMode = AudioMode::Alac;
            // These three flags are needed, as the deblock, AQ and psy values above would
            // otherwise give no option.
            s.deblockChanged = s.vaqChanged = s.psyRDChanged = true;
        },
        argv(everyOptionArguments(audioFile)));
}

void EncodeSettingsTest::vector()
{
    QFETCH(Change, change);
    QFETCH(int, pass);
    QFETCH(QString, aacPath);
    QFETCH(QStringList, expected);
    // The change is applied to a new plain record for every row, so no row can see what another
    // one set.
    EncodeSettings settings = plain();
    change(settings);
    QCOMPARE(CommandLine::build(settings, pass, aacPath), expected);
}

void EncodeSettingsTest::oddSizeCrop_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("customFlags");
    QTest::addColumn<QStringList>("crop"); // between the tune and the custom flags

    QTest::newRow("even: nothing added") << 720 << 480 << "" << QStringList{};
    // -1 stands for a size nobody knows. It is odd by arithmetic, so a bare test of the remainder
    // would crop a picture of unknown size.
    QTest::newRow("unknown size: nothing added") << -1 << -1 << "" << QStringList{};
    // The four figures are what to cut at the left, top, right and bottom: one column at the right
    // and one line at the bottom turn 721x481 into 720x480.
    QTest::newRow("odd both") << 721 << 481 << "" << QStringList{"--vf", "crop:0,0,1,1"};
    QTest::newRow("odd width") << 721 << 480 << "" << QStringList{"--vf", "crop:0,0,1,0"};
    QTest::newRow("odd height, before the custom flags")
        << 720 << 481 << "--ref 4" << QStringList{"--vf", "crop:0,0,0,1"};
    // The cut leaves 2x2. With a height of 1 the same cut would leave no picture.
    QTest::newRow("2x3, the smallest that crops")
        << 2 << 3 << "" << QStringList{"--vf", "crop:0,0,0,1"};
    // In 4:4:4 every pixel has its own colour sample, so no side has to be even and nothing is
    // cut.
    QTest::newRow("4:4:4 output takes odd sizes")
        << 721 << 481 << "--output-csp i444" << QStringList{};
    // 4:2:2 halves the colour across but not down, so the odd height of 481 may stay. The option
    // is also written with an equals sign here, a form the builder has to recognise besides two
    // separate words.
    QTest::newRow("4:2:2 output crops the width only")
        << 721 << 481 << "--output-csp=i422" << QStringList{"--vf", "crop:0,0,1,0"};
    // Taking the first value, i444, would add no crop, and x264 would then get an odd size for
    // 4:2:0 output.
    QTest::newRow("the last --output-csp counts")
        << 721 << 481 << "--output-csp i444 --output-csp i420"
        << QStringList{"--vf", "crop:0,0,1,1"};
    // The size is odd, yet no crop is added: a second --vf would compete with the user's own,
    // whose chain may already bring the picture to an even size.
    QTest::newRow("a filter chain of the user's own is left alone")
        << 721 << 481 << "--vf resize:720,480" << QStringList{};
}

void EncodeSettingsTest::oddSizeCrop()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, customFlags);
    QFETCH(QStringList, crop);
    EncodeSettings settings = plain();
    settings.customFlags = customFlags;
    // The vector without a size is the base, and the test checks what giving the size adds to it.
    // Whether the base itself is right is the vector test's concern.
    QStringList expected = CommandLine::build(settings, 1, {});
    // The filter goes right before the custom flags, which come right after the tune here.
    expected = expected.mid(0, 7) + crop + expected.mid(7);
    QCOMPARE(CommandLine::build(settings, 1, {}, width, height), expected);
}

// Which sizes x264 reads itself (and crops, as above) and which go through ffmpeg: x264 turns
// 4:2:0 and 4:1:0 into 4:2:0 as it reads, which needs even sides, and 4:2:2 and 4:1:1 into
// 4:2:2, which needs an even width. On the decoding path x264 gets the picture ffmpeg cut to
// even sides, so nothing of x264's own is cut on top of it.
void EncodeSettingsTest::oddSizeThroughTheDecoder_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("subsampling"); // as the source's facts hold it
    QTest::addColumn<bool>("deinterlaced");
    QTest::addColumn<QStringList>("options"); // between the tune and the custom flags

    // This option sends the source through ffmpeg. It stands alone in the rows that use it: --vf
    // must not appear beside it.
    const QStringList decode{"--decode"};
    QTest::newRow("4:2:0, odd both") << 721 << 481 << "4:2:0" << false << decode;
    QTest::newRow("4:2:0, odd height") << 720 << 481 << "4:2:0" << false << decode;
    QTest::newRow("4:1:0, odd width") << 721 << 480 << "4:1:0" << false << decode;
    QTest::newRow("4:2:2, odd width") << 721 << 480 << "4:2:2" << false << decode;
    // The height is odd as well, but for 4:1:1 the width alone decides that x264 cannot read the
    // source.
    QTest::newRow("4:1:1, odd width") << 721 << 481 << "4:1:1" << false << decode;
    // Reading works, since 4:2:2 needs an even width and 720 is one. The output is still 4:2:0,
    // though, so the odd line has to be cut by x264's filter.
    QTest::newRow("4:2:2, odd height: read by x264")
        << 720 << 481 << "4:2:2" << false << QStringList{"--vf", "crop:0,0,0,1"};
    QTest::newRow("4:4:4, odd both: read by x264")
        << 721 << 481 << "4:4:4" << false << QStringList{"--vf", "crop:0,0,1,1"};
    QTest::newRow("4:2:0, even") << 720 << 480 << "4:2:0" << false << QStringList{};
    QTest::newRow("4:2:0, unknown size") << -1 << -1 << "4:2:0" << false << QStringList{};
    // An empty subsampling gives no reason to avoid x264's reader, so the source takes the
    // ordinary crop, the same as a record without any facts in the test above.
    QTest::newRow("no colour planes, odd: read by x264")
        << 721 << 481 << "" << false << QStringList{"--vf", "crop:0,0,1,1"};
    // Deinterlacing already takes the picture through ffmpeg, so --decode would be redundant.
    QTest::newRow("4:2:0, odd, deinterlaced: no second decode")
        << 721 << 481 << "4:2:0" << true << QStringList{"--deinterlace"};
    QTest::newRow("4:4:4, odd, deinterlaced: ffmpeg's crop alone")
        << 721 << 481 << "4:4:4" << true << QStringList{"--deinterlace"};
}

void EncodeSettingsTest::oddSizeThroughTheDecoder()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, subsampling);
    QFETCH(bool, deinterlaced);
    QFETCH(QStringList, options);
    EncodeSettings settings = plain();
    // The subsampling is read from the source's facts, which the plain settings lack; they are
    // created first so that the next line has something to write to.
    settings.sourceFacts = SourceFacts{};
    settings.sourceFacts->video.chromaSubsampling = subsampling;
    if (deinterlaced)
        settings.picture.deinterlace = DeinterlaceMode::On;
    // Built from plain() and not from the changed settings: those would already carry
    // --deinterlace, and the expected options would then hold it twice.
    QStringList expected = CommandLine::build(plain(), 1, {});
    expected = expected.mid(0, 7) + options + expected.mid(7);
    QCOMPARE(CommandLine::build(settings, 1, {}, width, height), expected);
}

void EncodeSettingsTest::passes_data()
{
    // The tag is held as an int, so a row can also give a number that no enumerator has, such as
    // the -1 at the end.
    QTest::addColumn<int>("rateTag");
    QTest::addColumn<int>("passes");
    QTest::newRow("constant quality") << tagOf(RateMode::ConstantQuality) << 1;
    QTest::newRow("bitrate") << tagOf(RateMode::Bitrate) << 2;
    QTest::newRow("a target size: two passes") << tagOf(RateMode::TargetSize) << 2;
    QTest::newRow("a target quality: one, at the CRF found") << tagOf(RateMode::TargetQuality) << 1;
    QTest::newRow("any other tag is a bitrate") << -1 << 2;
}

void EncodeSettingsTest::passes()
{
    QFETCH(int, rateTag);
    QFETCH(int, passes);
    EncodeSettings settings = plain();
    settings.rateMode = static_cast<RateMode>(rateTag);
    QCOMPARE(settings.passes(), passes);
}

void EncodeSettingsTest::jsonRoundTrip_data()
{
    QTest::addColumn<EncodeSettings>("settings");
    QTest::newRow("plain") << plain();
    // A record nobody has filled in must still be written and read back, whatever its defaults
    // are.
    QTest::newRow("a default record") << EncodeSettings{};
    QTest::newRow("every field set") << settingsWithEveryField();
    // Unknown tags are kept as the numbers they are, neither refused nor clamped. The command line
    // deals with them later, by its own fallbacks.
    EncodeSettings outside = settingsWithEveryField();
    outside.rateMode = static_cast<RateMode>(-3);
    outside.level = static_cast<Level>(99);
    outside.audioMode = static_cast<AudioMode>(6);
    outside.audioQualityTag = -1;
    QTest::newRow("tags outside their enums") << outside;
    // The CRF bounds are set away from the fixture's values by hand, so that losing them on the
    // way would show.
    EncodeSettings target = settingsWithEveryField();
    target.rateMode = RateMode::TargetQuality;
    target.rateValue = QStringLiteral("17.5");
    target.crfLow = 18;
    target.crfHigh = 28;
    QTest::newRow("a target quality with its CRF range") << target;
    // JSON has no way to write an infinite number, and Qt writes one as null. These rows pass only
    // if the sliders are stored in some other form.
    EncodeSettings extremes = settingsWithEveryField();
    extremes.vaqStrength = -std::numeric_limits<double>::infinity();
    extremes.fadeCompensation = std::numeric_limits<double>::infinity();
    extremes.audioQualityTag = std::numeric_limits<int>::min();
    QTest::newRow("infinite sliders, smallest tag") << extremes;
    // What a probe found: identity numbers past a JSON number's 53 bits survive exactly.
    EncodeSettings probed = settingsWithEveryField();
    SourceFacts facts;
    // (1 << 62) + 1 is a good probe: as a double it would round to 1 << 62 and lose the last unit.
    // The largest quint64 and the last figure are also past 2^53, so plain JSON numbers would
    // change them.
    facts.identity = {std::numeric_limits<quint64>::max(), (quint64(1) << 62) + 1,
                      (qint64(1) << 40) + 3, 1765000000123456789};
    // The frame rate uses the full precision of a double. The comparison at the end is exact, so a
    // value written with fewer digits would fail.
    facts.video = {1921, 1081, 172801, 23.976023976023978, 7207.2072, QStringLiteral("4:2:0")};
    facts.audioSeconds = 7207.168;
    probed.sourceFacts = facts;
    QTest::newRow("the source's probe facts") << probed;
    // Added to the record that already has the source's facts, so the two sets are stored side by
    // side and must not be mixed up. The negative figure has to survive as well.
    probed.audioSourceFacts = SourceFacts{};
    probed.audioSourceFacts->identity = {1, 2, 0, -5};
    QTest::newRow("and a separate audio source's, nothing known") << probed;
    EncodeSettings hdr = probed;
    hdr.sourceFacts->colour = hdr10();
    // Not the value hdr10() leaves, so that this field is carried through the file too.
    hdr.sourceFacts->colour->chromaLocation = 2;
    hdr.outputDepth = 10;
    QTest::newRow("10-bit, the source's HDR10 colours") << hdr;
    // Colour facts that are present but hold no tags are a state of their own: the source was
    // probed and said nothing about its colours.
    hdr.sourceFacts->colour = ColourFacts{};
    QTest::newRow("10-bit, an untagged source") << hdr;
}

void EncodeSettingsTest::jsonRoundTrip()
{
    QFETCH(EncodeSettings, settings);
    // Through the text a stored job would be, not just the object.
    const QByteArray text = QJsonDocument(settings.toJson()).toJson();
    const QJsonObject read = QJsonDocument::fromJson(text).object();
    // toInt() gives 0 for a missing key or a text, so this also proves that the version is there
    // and is a number.
    QCOMPARE(read.value("format").toInt(), EncodeSettings::formatVersion);
    QString error;
    const std::optional<EncodeSettings> back = EncodeSettings::fromJson(read, &error);
    // The test stops here if reading failed, with the reader's own message; going on would reach
    // through an empty optional.
    QVERIFY2(back, qPrintable(error));
    QCOMPARE(error, QString());
    QVERIFY(*back == settings);
    // Pass 2 and a converted file are given so that the bitrate and AAC modes also give a full
    // vector. With an empty path two AAC records would compare as two empty lists, which proves
    // nothing.
    QCOMPARE(CommandLine::build(*back, 2, aacFile), CommandLine::build(settings, 2, aacFile));
}

void EncodeSettingsTest::jsonRefused_data()
{
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<QString>("error");

    // A complete record that reads without error. Each row breaks one thing in a copy of it, so
    // the message can be tied to that fault; the expected texts are compared word for word.
    const QJsonObject good = settingsWithEveryField().toJson();
    QTest::newRow("no format") << withoutKey(good, "format")
                               << "The encode settings have no \"format\" key.";
    // A later format is refused as a whole before its keys are looked at, as its meaning is not
    // known here.
    QTest::newRow("a later format")
        << withKey(good, "format", 2)
        << "The encode settings are in format 2; this version of Tessor reads format 1 only.";
    QTest::newRow("format as text") << withKey(good, "format", "1")
                                    << "The encode settings' \"format\" must be a whole number.";
    QTest::newRow("a missing key")
        << withoutKey(good, "customFlags") << "The encode settings have no \"customFlags\" key.";
    QTest::newRow("an unknown key")
        << withKey(good, "twoPass", true) << "The encode settings have an unknown key \"twoPass\".";
    // This document has two faults, "sarX" missing and "sarx" unknown. The message names the
    // unknown key, which fixes the order: unknown keys are reported before missing ones.
    QTest::newRow("a key in another case") << withKey(withoutKey(good, "sarX"), "sarx", "1")
                                           << "The encode settings have an unknown key \"sarx\".";
    QTest::newRow("a CRF range upside down")
        << withKey(good, "crfRange", QJsonArray{30, 16})
        << "The encode settings' \"crfRange\" must be two whole numbers, the lower first, from 0 "
           "to 51.";
    QTest::newRow("a number for a text")
        << withKey(good, "rateValue", 20) << "The encode settings' \"rateValue\" must be a text.";
    // A null is not taken as a missing key or as an empty text; it gets the message for a wrong
    // type.
    QTest::newRow("null for a text") << withKey(good, "source", QJsonValue())
                                     << "The encode settings' \"source\" must be a text.";
    QTest::newRow("a text for a flag")
        << withKey(good, "vaqChanged", "true")
        << "The encode settings' \"vaqChanged\" must be true or false.";
    // Numbers are not converted to flags, just as the text "true" is not in the row above.
    QTest::newRow("1 for a flag")
        << withKey(good, "onlyKeyframes", 1)
        << "The encode settings' \"onlyKeyframes\" must be true or false.";
    QTest::newRow("a fraction for a tag")
        << withKey(good, "audioMode", 1.5)
        << "The encode settings' \"audioMode\" must be a whole number.";
    // 4294967296 is a whole number, 2 to the power of 32, but does not fit an int. Cut down to 32
    // bits it would become 0 and pass as a valid tag.
    QTest::newRow("a tag past the int range")
        << withKey(good, "audioQualityTag", 4294967296.0)
        << "The encode settings' \"audioQualityTag\" must be a whole number.";
    QTest::newRow("a text for a tag")
        << withKey(good, "level", "1") << "The encode settings' \"level\" must be a whole number.";
    // "Off" is what the form shows for a slider at zero; the record's number must not be given by
    // that label.
    QTest::newRow("an unknown word for a slider")
        << withKey(good, "vaqStrength", "Off")
        << "The encode settings' \"vaqStrength\" must be a number.";
    // Empty facts in their stored form are valid, so the rows below break them one key at a time.
    const QJsonObject facts = SourceFacts{}.toJson();
    // Whatever is wrong inside the facts, the message names the outer key and nothing deeper.
    // These rows therefore show that a document is refused, not which check refused it.
    const QString notFacts =
        "The encode settings' \"sourceFacts\" must be the facts of a probed file.";
    QTest::newRow("facts that are not an object")
        << withKey(good, "sourceFacts", "1920x1080") << notFacts;
    QTest::newRow("facts without a key")
        << withKey(good, "sourceFacts", withoutKey(facts, "inode")) << notFacts;
    QTest::newRow("facts with an unknown key")
        << withKey(good, "sourceFacts", withKey(facts, "tracks", 2)) << notFacts;
    // Identity numbers travel as text to keep all their digits, so a plain number is refused even
    // when it is as small as 12.
    QTest::newRow("an inode as a number")
        << withKey(good, "sourceFacts", withKey(facts, "inode", 12)) << notFacts;
    QTest::newRow("a fractional width")
        << withKey(good, "sourceFacts", withKey(facts, "width", 19.5)) << notFacts;
    // The same check serves both sets of facts; the message has to name the key it was found
    // under.
    QTest::newRow("audio facts with a text for a duration")
        << withKey(good, "audioSourceFacts", withKey(facts, "audioSeconds", "7 s"))
        << "The encode settings' \"audioSourceFacts\" must be the facts of a probed file.";
    // With everything missing, the format is what gets reported: it is checked before the other
    // keys.
    QTest::newRow("an empty document")
        << QJsonObject() << "The encode settings have no \"format\" key.";
    QTest::newRow("a depth x264 has no profile for")
        << withKey(good, "outputDepth", 9)
        << "The encode settings' \"outputDepth\" must be 8 or 10.";
    QTest::newRow("a depth as text") << withKey(good, "outputDepth", "10")
                                     << "The encode settings' \"outputDepth\" must be 8 or 10.";
    // The record is outside input: a tag must be a word x264 takes, never a further option.
    QJsonObject colour = bt709Limited().toJson();
    QTest::newRow("a tag that smuggles an option")
        << withKey(
               good, "sourceFacts",
               withKey(facts, "colour", withKey(colour, "primaries", "bt709 --dump-yuv /tmp/x")))
        << notFacts;
    // The value must have the form with G, B, R, WP and L that x264 parses, as in masteringP3.
    QTest::newRow("a mastering display in another form")
        << withKey(good, "sourceFacts",
                   withKey(facts, "colour", withKey(colour, "masteringDisplay", "P3,1000")))
        << notFacts;
    QTest::newRow("a subsampling that is no three figures")
        << withKey(good, "sourceFacts", withKey(facts, "chromaSubsampling", "4:2:0 --vf x"))
        << notFacts;
    // x264 numbers the chroma locations from 0 to 5, so 6 is the first value past the end.
    QTest::newRow("a chroma location past 5")
        << withKey(good, "sourceFacts",
                   withKey(facts, "colour", withKey(colour, "chromaLocation", 6)))
        << notFacts;
}

void EncodeSettingsTest::jsonRefused()
{
    QFETCH(QJsonObject, json);
    QFETCH(QString, error);
    QString said;
    // The reader has to return nothing and also fill in the message; the next line compares it in
    // full.
    QVERIFY(!EncodeSettings::fromJson(json, &said));
    QCOMPARE(said, error);
}

void EncodeSettingsTest::colourOptions_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("options"); // between the tune and "--acodec"

    QTest::newRow("8-bit, untagged: as always") << withColour(ColourFacts{}) << QStringList{};
    // Unlike the row above, the record has no source facts at all. Both cases must give the plain
    // vector.
    QTest::newRow("8-bit, not probed (a typed path): as always")
        << Change([](EncodeSettings &) {}) << QStringList{};
    // The depth comes from the output setting, not from the source's tags, so it is given without
    // any of them.
    QTest::newRow("10-bit, untagged")
        << withColour(ColourFacts{}, 10) << QStringList{"--output-depth", "10"};
    QTest::newRow("BT.709 limited") << withColour(bt709Limited())
                                    << QStringList{"--colorprim",   "bt709", "--transfer", "bt709",
                                                   "--colormatrix", "bt709", "--range",    "tv"};
    // The tags are independent: one that is known is passed even when the other three are not.
    ColourFacts full;
    full.range = "pc";
    QTest::newRow("full range alone") << withColour(full) << QStringList{"--range", "pc"};
    QTest::newRow("HDR10 in 10 bits")
        << withColour(hdr10(), 10)
        << QStringList{"--output-depth", "10",        "--colorprim",         "bt2020",
                       "--transfer",     "smpte2084", "--colormatrix",       "bt2020nc",
                       "--range",        "tv",        "--mastering-display", masteringP3,
                       "--cll",          "1000,400"};
    // Tessor does not tone-map: an 8-bit encode still says what its numbers mean.
    QTest::newRow("HDR10 in 8 bits keeps its description")
        << withColour(hdr10(), 8)
        << QStringList{"--colorprim",         "bt2020",    "--transfer", "smpte2084",
                       "--colormatrix",       "bt2020nc",  "--range",    "tv",
                       "--mastering-display", masteringP3, "--cll",      "1000,400"};
    // Left is the usual place and goes unsaid, as in the rows above; 2 is top left and has to be
    // told to x264.
    ColourFacts topLeft = bt709Limited();
    topLeft.chromaLocation = 2;
    QTest::newRow("a chroma location other than left")
        << withColour(topLeft)
        << QStringList{"--colorprim", "bt709",   "--transfer", "bt709",       "--colormatrix",
                       "bt709",       "--range", "tv",         "--chromaloc", "2"};
    // Range, depth and light level would come from the facts, but the user's flags name them too,
    // so the builder's own are left out. The tags the user did not mention stay. Both ways of
    // writing an option, with an equals sign and as two words, have to be recognised.
    QTest::newRow("the extra options' own tags and depth win")
        << withColour(hdr10(), 10, "--range=pc --output-depth 8 --cll 0,0")
        << QStringList{"--colorprim",
                       "bt2020",
                       "--transfer",
                       "smpte2084",
                       "--colormatrix",
                       "bt2020nc",
                       "--mastering-display",
                       masteringP3,
                       "--range=pc",
                       "--output-depth",
                       "8",
                       "--cll",
                       "0,0"};
}

void EncodeSettingsTest::colourOptions()
{
    QFETCH(Change, change);
    QFETCH(QStringList, options);
    EncodeSettings settings = plain();
    change(settings);
    QCOMPARE(CommandLine::build(settings, 1, {}),
             argv(plainOptions + options + QStringList{"--acodec", "none"}));
    // Whatever a record carries reaches x264 the same after a trip through the queue's file.
    const std::optional<EncodeSettings> stored =
        EncodeSettings::fromJson(settings.toJson(), nullptr);
    // Guards the next line, which reaches into the optional. No message is asked for here, as the
    // reader is given a null pointer for it.
    QVERIFY(stored);
    QCOMPARE(CommandLine::build(*stored, 1, {}), CommandLine::build(settings, 1, {}));
}

// Each row pairs ffprobe's raw output with the facts it should give. In the first row the
// fractions already have x264's denominators, so their numerators carry over, and the side data
// entry of another kind is passed over.
void EncodeSettingsTest::colourFactsFromProbe_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<ColourFacts>("facts");

    // What ffprobe prints for the HDR10 film: an HEVC stream whose first frame carries the
    // mastering display and light levels.
    QTest::newRow("HDR10 in the first frame") << QByteArray(R"({
        "frames": [{"pix_fmt": "yuv420p10le", "side_data_list": [
            {"side_data_type": "Mastering display metadata",
             "red_x": "34000/50000", "red_y": "16000/50000",
             "green_x": "13250/50000", "green_y": "34500/50000",
             "blue_x": "7500/50000", "blue_y": "3000/50000",
             "white_point_x": "15635/50000", "white_point_y": "16450/50000",
             "min_luminance": "1/10000", "max_luminance": "10000000/10000"},
            {"side_data_type": "Content light level metadata",
             "max_content": 1000, "max_average": 400},
            {"side_data_type": "H.26[45] User Data Unregistered SEI message"}]}],
        "streams": [{"pix_fmt": "yuv420p10le", "color_range": "tv",
                     "color_space": "bt2020nc", "color_transfer": "smpte2084",
                     "color_primaries": "bt2020", "chroma_location": "left"}]})")
                                              << hdr10();
    // A Matroska file's own metadata, in other units, comes with the stream.
    ColourFacts container = hdr10();
    // Starts from the HDR10 facts because the colour tags are the same; the depth, taken from the
    // pixel format yuv420p12le, and the light values differ.
    container.bitDepth = 12;
    // The fractions below have to be brought to x264's units: red x is 708/1000 of 50000, so
    // 35400; the darkest level 5/1000 nit is 50 ten-thousandths, and 4000 nits are 40000000.
    container.masteringDisplay =
        "G(8500,39850)B(6550,2300)R(35400,14600)WP(15635,16450)L(40000000,50)";
    container.contentLight = "4000,1000";
    // The frame is there but its side data list is empty, so the reader must go on to the stream's
    // list instead of stopping at the first one.
    QTest::newRow("HDR metadata of the container, 12 bits") << QByteArray(R"({
        "frames": [{"side_data_list": []}],
        "streams": [{"pix_fmt": "yuv420p12le", "color_range": "tv",
                     "color_space": "bt2020nc", "color_transfer": "smpte2084",
                     "color_primaries": "bt2020", "chroma_location": "left",
                     "side_data_list": [
            {"side_data_type": "Mastering display metadata",
             "red_x": "708/1000", "red_y": "292/1000", "green_x": "170/1000",
             "green_y": "797/1000", "blue_x": "131/1000", "blue_y": "46/1000",
             "white_point_x": "3127/10000", "white_point_y": "3290/10000",
             "min_luminance": "5/1000", "max_luminance": "4000/1"},
            {"side_data_type": "Content light level metadata",
             "max_content": 4000, "max_average": 1000}]}]})")
                                                            << container;
    // "left" is the default chroma location and leaves no mark in the facts, so the whole result
    // equals an empty record.
    QTest::newRow("untagged: ffprobe's unknowns are no tags") << QByteArray(R"({
        "streams": [{"pix_fmt": "yuv420p", "color_range": "unknown", "color_space": "unknown",
                     "color_transfer": "unknown", "color_primaries": "unknown",
                     "chroma_location": "left"}]})") << ColourFacts{};
    // "topleft" becomes the number 2, the form that --chromaloc takes. Missing keys simply leave
    // their tags empty.
    ColourFacts full;
    full.range = "pc";
    full.chromaLocation = 2;
    QTest::newRow("full-range JPEG colours, chroma top left") << QByteArray(R"({
        "streams": [{"pix_fmt": "yuvj420p", "color_range": "pc",
                     "chroma_location": "topleft"}]})") << full;
    // A name x264 does not know would make it reject the command, so such tags count as absent
    // while the matrix, which can be translated, is kept.
    ColourFacts renamed;
    renamed.matrix = "GBR";
    QTest::newRow("ffmpeg's gbr is x264's GBR; names x264 lacks are dropped")
        << QByteArray(R"({"streams": [{"pix_fmt": "gbrp", "color_space": "gbr",
                     "color_primaries": "jedec-p22", "color_transfer": "reserved"}]})")
        << renamed;
    // The warning itself holds a square bracket, so the start of the document cannot be found by
    // looking for the first bracket of any kind.
    ColourFacts warned = bt709Limited();
    QTest::newRow("a warning before the document")
        << QByteArray("[h264 @ 0x1] no frame!\n"
                      R"({"streams": [{"pix_fmt": "yuv420p", "color_range": "tv",
                     "color_space": "bt709", "color_transfer": "bt709",
                     "color_primaries": "bt709"}]})")
        << warned;
    // Output without JSON gives empty facts and not an error: the source is then treated as
    // untagged.
    QTest::newRow("no document at all") << QByteArray("Invalid data found") << ColourFacts{};
}

void EncodeSettingsTest::colourFactsFromProbe()
{
    QFETCH(QByteArray, output);
    QFETCH(ColourFacts, facts);
    const ColourFacts read = ColourFacts::fromProbeOutput(output);
    // Compares the stored forms, so it covers what toJson() writes.
    QCOMPARE(read.toJson(), facts.toJson());
}

void EncodeSettingsTest::depthKeyOnlyForTenBits()
{
    // An 8-bit record is word for word what it was, so an older Tessor reads it; one without
    // the key is 8-bit.
    EncodeSettings settings = plain();
    // Absence is the rule for 8 bits: writing the key with the value 8 would make a reader that
    // refuses unknown keys reject the record.
    QVERIFY(!settings.toJson().contains("outputDepth"));
    const std::optional<EncodeSettings> older =
        EncodeSettings::fromJson(settings.toJson(), nullptr);
    QVERIFY(older);
    QCOMPARE(older->outputDepth, 8);
    settings.outputDepth = 10;
    // Ten bits must be written, since a record without the key would come back as 8-bit.
    QCOMPARE(settings.toJson().value("outputDepth"), QJsonValue(10));
    // Its line in the queue says so, where 8 bits go unsaid as the default tune does.
    QCOMPARE(SettingsSummary::of(plain()), QStringLiteral("CRF 20 · medium · no audio · .mkv"));
    QCOMPARE(SettingsSummary::of(settings),
             QStringLiteral("CRF 20 · medium · 10-bit · no audio · .mkv"));
}

// The texts fix the order of the parts as well as their wording: rate, preset, depth, picture,
// audio, tracks, container.
void EncodeSettingsTest::summaryNamesPictureAndTracks_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("summary");
    // What asks nothing new reads as it always did.
    QTest::newRow("nothing asked")
        << Change([](EncodeSettings &) {}) << "CRF 20 · medium · no audio · .mkv";
    QTest::newRow("automatic crop") << Change([](EncodeSettings &s) {
        // The edges found automatically are set but do not show: the line says "crop auto" and
        // leaves the figures to the custom mode.
        s.picture.cropMode = CropMode::Automatic;
        s.picture.crop = CropEdges{0, 12, 0, 12};
    }) << "CRF 20 · medium · crop auto · no audio · .mkv";
    QTest::newRow("crop typed, 720 lines") << Change([](EncodeSettings &s) {
        s.picture.cropMode = CropMode::Custom;
        // The four edges appear in the line in the order in which the record holds them.
        s.picture.crop = CropEdges{8, 0, 8, 2};
        s.picture.scaleMode = ScaleMode::Lines;
        s.picture.scaleLines = 720;
    }) << "CRF 20 · medium · crop 8,0,8,2 · 720 lines · no audio · .mkv";
    QTest::newRow("a size typed, 10-bit") << Change([](EncodeSettings &s) {
        s.outputDepth = 10;
        s.picture.scaleMode = ScaleMode::Custom;
        s.picture.scaleWidth = 1280;
        s.picture.scaleHeight = 536;
    }) << "CRF 20 · medium · 10-bit · 1280×536 · no audio · .mkv";
    QTest::newRow("every audio track, AAC") << Change([](EncodeSettings &s) {
        // An audio source is needed here; without one the line would say "no audio" in place of
        // the codec and its title.
        s.audioSource = s.source;
        s.audioMode = AudioMode::AacByBitrate;
        s.audioQualityTitle = QStringLiteral("128");
        s.tracks.audio = QStringLiteral("all");
    }) << "CRF 20 · medium · AAC 128 · audio tracks: all · .mkv";
    QTest::newRow("languages, no subtitles, no chapters")
        << Change([](EncodeSettings &s) {
               // The last member is the choice to keep chapters, and false gives "no chapters".
               // The track choices are listed although no audio source is set, as the two parts do
               // not depend on each other.
               s.tracks = TrackChoice{QStringLiteral("eng,jpn"), QStringLiteral("none"), false};
           })
        << "CRF 20 · medium · no audio · audio tracks: eng,jpn · subtitles: none · no chapters · "
           ".mkv";
}

void EncodeSettingsTest::summaryNamesPictureAndTracks()
{
    QFETCH(Change, change);
    QFETCH(QString, summary);
    EncodeSettings settings = plain();
    change(settings);
    QCOMPARE(SettingsSummary::of(settings), summary);
    // The queue's file gives the same line.
    QCOMPARE(SettingsSummary::of(settings.toJson()), summary);
}

void EncodeSettingsTest::baselineHasNoTenBits()
{
    EncodeSettings settings = plain();
    settings.level = Level::Baseline30;
    // Baseline with 8 bits is fine. The refusal depends on the pair, which the test shows by
    // changing one half at a time.
    QVERIFY(!ColourOptions::depthRefusal(settings));
    settings.outputDepth = 10;
    const auto refused = ColourOptions::depthRefusal(settings);
    // Has to come before the two comparisons, which read through the optional.
    QVERIFY(refused);
    QCOMPARE(refused->title, QStringLiteral("Baseline has no 10-bit"));
    QVERIFY(refused->text.contains("Choose 8-bit depth"));
    // A preset, a queued record or a settings file cannot hold the pair either.
    QCOMPARE(Preset::check(settings),
             QStringLiteral("the \"outputDepth\" is 10, which the Baseline level (\"level\" 2) "
                            "cannot hold"));
    // The depth stays at 10 and the level alone changes, so the refusal must go away.
    settings.level = Level::Level41;
    QVERIFY(!ColourOptions::depthRefusal(settings));
}

void EncodeSettingsTest::sourceLineAndWarning_data()
{
    QTest::addColumn<ColourFacts>("facts");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("warned");

    // Ten bits by themselves are no HDR: the row expects no warning when this source is encoded in
    // 8 bits.
    ColourFacts tenBit709 = bt709Limited();
    tenBit709.bitDepth = 10;
    ColourFacts full;
    full.range = "pc";
    ColourFacts hlg = hdr10();
    hlg.transfer = "arib-std-b67";
    // Keeps the PQ transfer and the HDR metadata but not the BT.2020 primaries. Both have to be
    // present for a source to count as HDR, so this one is described as plain BT.709 and gives no
    // warning.
    ColourFacts pqIn709 = hdr10();
    pqIn709.primaries = "bt709";
    QTest::newRow("untagged") << ColourFacts{} << 8 << "8-bit" << false;
    QTest::newRow("BT.709") << bt709Limited() << 8 << "8-bit, BT.709" << false;
    QTest::newRow("full range") << full << 8 << "8-bit, full range" << false;
    QTest::newRow("10-bit BT.709 in 8 bits") << tenBit709 << 8 << "10-bit, BT.709" << false;
    QTest::newRow("HDR10 in 10 bits") << hdr10() << 10 << "10-bit, HDR10 (BT.2020, PQ)" << false;
    // The same source as in the row above with the same line. The output depth decides about the
    // warning, not the description.
    QTest::newRow("HDR10 in 8 bits") << hdr10() << 8 << "10-bit, HDR10 (BT.2020, PQ)" << true;
    QTest::newRow("HLG in 8 bits") << hlg << 8 << "10-bit, HLG (BT.2020, HLG)" << true;
    QTest::newRow("PQ over BT.709 primaries is no HDR10")
        << pqIn709 << 8 << "10-bit, BT.709" << false;
}

void EncodeSettingsTest::sourceLineAndWarning()
{
    QFETCH(ColourFacts, facts);
    QFETCH(int, depth);
    QFETCH(QString, line);
    QFETCH(bool, warned);
    QCOMPARE(facts.description(), line);
    EncodeSettings settings = plain();
    // withColour returns a change, which is applied on the spot. It also creates the source facts
    // that the warning is judged by.
    withColour(facts, depth)(settings);
    const QString warning = ColourOptions::hdrWarning(settings);
    // Checked in both directions, so a warning where none is due fails as well as a missing one.
    QCOMPARE(!warning.isEmpty(), warned);
    if (warned)
        QVERIFY2(warning.contains("the picture will look washed out: Tessor does not tone-map"),
                 qPrintable(warning));
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file included after it
// holds the generated code for the Q_OBJECT class, which has to be included here because the class
// is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(EncodeSettingsTest)
#include "tst_encodesettings.moc"
