/*
 * Gathers a video's colour tags, bit depth and HDR metadata in the spelling x264 takes, and stores
 * them as JSON. Reading starts from an existing mediainfo document: only when that shows a colour
 * tag does ffprobe run, and its JSON is then filtered against the name lists below. The depth
 * mediainfo reports wins over the one ffprobe's pixel format suggests. Records read back pass
 * through the same name lists, so a change to a list affects both fresh probes and stored records.
 * An empty text means that the fact is not known.
 */
#include "media/ColourFacts.h"

#include "media/FileIdentity.h"
#include "media/ProbeDocument.h"
#include "platform/Bundle.h"
#include "process/SyncProcess.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <cmath>

namespace
{

// ffmpeg's names that x264 takes as they are; anything else ("unknown", "reserved", a name
// x264 lacks) is no tag at all.
const QStringList x264Primaries{QStringLiteral("bt709"),     QStringLiteral("bt470m"),
                                QStringLiteral("bt470bg"),   QStringLiteral("smpte170m"),
                                QStringLiteral("smpte240m"), QStringLiteral("film"),
                                QStringLiteral("bt2020"),    QStringLiteral("smpte428"),
                                QStringLiteral("smpte431"),  QStringLiteral("smpte432")};
// fromJson checks stored records against this list as well, so removing a name makes a record that
// holds it unreadable, not just untagged.
const QStringList x264Transfers{
    QStringLiteral("bt709"),       QStringLiteral("bt470m"),       QStringLiteral("bt470bg"),
    QStringLiteral("smpte170m"),   QStringLiteral("smpte240m"),    QStringLiteral("linear"),
    QStringLiteral("log100"),      QStringLiteral("log316"),       QStringLiteral("iec61966-2-4"),
    QStringLiteral("bt1361e"),     QStringLiteral("iec61966-2-1"), QStringLiteral("bt2020-10"),
    QStringLiteral("bt2020-12"),   QStringLiteral("smpte2084"),    QStringLiteral("smpte428"),
    QStringLiteral("arib-std-b67")};
// "gbr" and "ycgco" are absent on purpose: x264Matrix translates them before it looks here, and
// fromJson accepts their translated forms separately.
const QStringList x264Matrices{QStringLiteral("bt709"),
                               QStringLiteral("fcc"),
                               QStringLiteral("bt470bg"),
                               QStringLiteral("smpte170m"),
                               QStringLiteral("smpte240m"),
                               QStringLiteral("bt2020nc"),
                               QStringLiteral("bt2020c"),
                               QStringLiteral("smpte2085"),
                               QStringLiteral("chroma-derived-nc"),
                               QStringLiteral("chroma-derived-c"),
                               QStringLiteral("ictcp")};
// ffmpeg's chroma locations in H.264's order of chroma_sample_loc_type, which x264 takes.
const QStringList chromaLocations{QStringLiteral("left"),       QStringLiteral("center"),
                                  QStringLiteral("topleft"),    QStringLiteral("top"),
                                  QStringLiteral("bottomleft"), QStringLiteral("bottom")};

// The comparison is exact, case included. A name that is not listed becomes a null string, which
// the callers store as "no tag".
QString known(const QString &name, const QStringList &names)
{
    return names.contains(name) ? name : QString();
}

QString x264Matrix(const QString &name)
{
    // The two spellings that differ between ffmpeg and x264.
    if (name == QLatin1String("gbr"))
        return QStringLiteral("GBR");
    if (name == QLatin1String("ycgco"))
        return QStringLiteral("YCgCo");
    return known(name, x264Matrices);
}

// "13250/50000" as a number; nothing for a text that is not such a fraction.
std::optional<double> fraction(const QJsonValue &value)
{
    // ffprobe may write a value as a number or as a text, so both are brought to text first. A
    // missing key gives an empty text, which fails the conversion below and yields nothing.
    const QString text = value.isDouble() ? QString::number(value.toDouble()) : value.toString();
    const QStringList parts = text.split(QLatin1Char('/'));
    bool ok = false;
    const double numerator = parts.value(0).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    if (parts.size() == 1)
        return numerator;
    const double denominator = parts.value(1).toDouble(&ok);
    // The size test refuses a text with a second slash, such as "1/2/3", whose first two parts
    // would otherwise pass as one half.
    if (parts.size() != 2 || !ok || denominator == 0)
        return std::nullopt;
    return numerator / denominator;
}

// x264's mastering display: chromaticities in steps of 0.00002, luminance in 0.0001 cd/m².
QString masteringDisplayOf(const QJsonObject &data)
{
    // The order follows the placeholders of the result, G, B, R, then WP, each with x before y.
    // point[i] is filled by position, so reordering this list would silently swap colours.
    const char *order[] = {"green_x", "green_y", "blue_x",        "blue_y",
                           "red_x",   "red_y",   "white_point_x", "white_point_y"};
    qint64 point[8];
    for (int i = 0; i < 8; ++i) {
        const std::optional<double> value = fraction(data.value(QLatin1String(order[i])));
        // A chromaticity lies between 0 and 1. One bad or missing coordinate drops the whole
        // mastering display, since x264's text has no form for a partial one.
        if (!value || *value < 0 || *value > 1)
            return {};
        // "13250/50000" is 0.265, and times 50000 gives 13250 again. Rounding matters because the
        // product of two doubles can land just below the whole number, and truncation would then
        // lose a step.
        point[i] = std::llround(*value * 50000);
    }
    const std::optional<double> maxLuminance = fraction(data.value(QLatin1String("max_luminance")));
    const std::optional<double> minLuminance = fraction(data.value(QLatin1String("min_luminance")));
    // The maximum must be above zero, while a minimum of exactly 0 is a valid black level. A
    // maximum of 1000 cd/m² is written as 10000000 below.
    if (!maxLuminance || !minLuminance || *maxLuminance <= 0 || *minLuminance < 0)
        return {};
    return QStringLiteral("G(%1,%2)B(%3,%4)R(%5,%6)WP(%7,%8)L(%9,%10)")
        .arg(point[0])
        .arg(point[1])
        .arg(point[2])
        .arg(point[3])
        .arg(point[4])
        .arg(point[5])
        .arg(point[6])
        .arg(point[7])
        .arg(std::llround(*maxLuminance * 10000))
        .arg(std::llround(*minLuminance * 10000));
}

QString contentLightOf(const QJsonObject &data)
{
    const QJsonValue maxContent = data.value(QLatin1String("max_content"));
    const QJsonValue maxAverage = data.value(QLatin1String("max_average"));
    // Both figures are needed, because the result is a pair such as "1000,400". With either one
    // missing or not a number, the text stays empty.
    if (!maxContent.isDouble() || !maxAverage.isDouble())
        return {};
    return QStringLiteral("%1,%2").arg(maxContent.toInteger()).arg(maxAverage.toInteger());
}

// The depth a pixel format names: "yuv420p10le" and "p010le" are 10; "yuv420p" and
// "yuvj420p", which name none, are 8.
int depthOfPixelFormat(const QString &format)
{
    // The digits count only right before a byte order suffix at the end. That keeps the 420 of
    // "yuv420p" from being taken for a depth.
    static const QRegularExpression bits(QStringLiteral("(\\d+)(le|be)$"));
    const QRegularExpressionMatch match = bits.match(format);
    if (match.hasMatch())
        return match.captured(1).toInt();
    // 0 says that there was no format to read at all; fromProbeOutput replaces it with its own
    // fallback.
    return format.isEmpty() ? 0 : 8;
}

QString primariesTitle(const QString &name)
{
    if (name == QLatin1String("bt709"))
        return QStringLiteral("BT.709");
    if (name == QLatin1String("bt2020"))
        return QStringLiteral("BT.2020");
    if (name == QLatin1String("bt470bg"))
        return QStringLiteral("BT.601 PAL");
    if (name == QLatin1String("smpte170m"))
        return QStringLiteral("BT.601 NTSC");
    if (name == QLatin1String("smpte432"))
        return QStringLiteral("Display P3");
    // Primaries without a title of their own still show up, in capitals: "smpte240m" reads
    // "SMPTE240M".
    return name.toUpper();
}

// toJson and fromJson share these keys. Renaming one makes records written under the old name
// unreadable, as fromJson then finds no text or number under the new one.
const QLatin1String bitDepthKey("bitDepth");
const QLatin1String primariesKey("primaries");
const QLatin1String transferKey("transfer");
const QLatin1String matrixKey("matrix");
const QLatin1String rangeKey("range");
const QLatin1String chromaLocationKey("chromaLocation");
const QLatin1String masteringDisplayKey("masteringDisplay");
const QLatin1String contentLightKey("contentLight");

} // namespace

bool ColourFacts::isHdr() const
{
    // Both tags are required: a PQ transfer with BT.709 primaries, or BT.2020 with an ordinary
    // transfer, does not count. Mastering display and light level are not consulted.
    return primaries == QLatin1String("bt2020") &&
           (transfer == QLatin1String("smpte2084") || transfer == QLatin1String("arib-std-b67"));
}

bool ColourFacts::wantsTenBits() const
{
    // An 8-bit source tagged as HDR also wants ten bits, so the depth alone does not decide.
    return bitDepth > 8 || isHdr();
}

QString ColourFacts::description() const
{
    QStringList parts{QCoreApplication::translate("ColourFacts", "%1-bit").arg(bitDepth)};
    if (isHdr()) {
        // isHdr lets only two transfers through, so whatever is not PQ here is HLG. A third HDR
        // transfer added there would be labelled HLG until this line knows it.
        const bool pq = transfer == QLatin1String("smpte2084");
        parts << (pq ? QCoreApplication::translate("ColourFacts", "HDR10 (BT.2020, PQ)")
                     : QCoreApplication::translate("ColourFacts", "HLG (BT.2020, HLG)"));
    } else if (!primaries.isEmpty()) {
        parts << primariesTitle(primaries);
    }
    if (range == QLatin1String("pc"))
        parts << QCoreApplication::translate("ColourFacts", "full range");
    return parts.join(QStringLiteral(", "));
}

bool ColourFacts::describedIn(const ProbeDocument &document)
{
    const QList<ProbeDocument::Node> video = document.nodesForXPath(ProbeQuery::videoTracks);
    if (video.isEmpty())
        return false;
    // Any one of these is a tag or HDR metadata mediainfo found in the stream or container.
    static const char *const tags[] = {
        "./colour_description_present",
        "./Color_range",
        "./Color_primaries",
        "./Transfer_characteristics",
        "./Matrix_coefficients",
        "./Mastering_display_color_primaries",
        "./Mastering_display_luminance",
        "./Maximum_Content_Light_Level",
        "./ChromaSubsampling_Position",
    };
    for (const char *tag : tags) {
        // Only the first video track is looked at, and the presence of the element is enough; its
        // value is left to ffprobe.
        if (!video.constFirst().nodesForXPath(QLatin1String(tag)).isEmpty())
            return true;
    }
    return false;
}

// Takes the first Bit_depth of the first video track that reads as a positive whole number. 0
// means unknown, and read then leaves the depth it already has alone.
int ColourFacts::bitDepthIn(const ProbeDocument &document)
{
    const QList<ProbeDocument::Node> video = document.nodesForXPath(ProbeQuery::videoTracks);
    if (video.isEmpty())
        return 0;
    for (const ProbeDocument::Node &node :
         video.constFirst().nodesForXPath(QStringLiteral("./Bit_depth"))) {
        bool ok = false;
        const int bits = node.stringValue().trimmed().toInt(&ok);
        if (ok && bits > 0)
            return bits;
    }
    return 0;
}

// The entries requested here are the keys fromProbeOutput looks up, so the two must change
// together. The read interval stops after one packet, which keeps the cost independent of the
// file's length.
QStringList ColourFacts::probeArguments(const QString &path)
{
    // The container's side data comes with the stream, an HEVC stream's with its first frame.
    return {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-select_streams"),
            QStringLiteral("v:0"),
            QStringLiteral("-show_entries"),
            QStringLiteral("stream=pix_fmt,color_range,color_space,color_transfer,"
                           "color_primaries,chroma_location:stream_side_data_list:"
                           "frame=side_data_list"),
            QStringLiteral("-read_intervals"),
            QStringLiteral("%+#1"),
            QStringLiteral("-show_frames"),
            QStringLiteral("-of"),
            QStringLiteral("json"),
            path};
}

ColourFacts ColourFacts::fromProbeOutput(const QByteArray &output, int bitDepth)
{
    ColourFacts facts;
    // Warnings share the pipe and come before the document.
    const qsizetype start = output.indexOf('{');
    // Without a "{" or with broken JSON the object is empty. Every lookup below then yields an
    // empty value, and the result is 8-bit with no tags instead of an error.
    const QJsonObject json =
        start < 0 ? QJsonObject() : QJsonDocument::fromJson(output.mid(start)).object();
    const QJsonObject stream = json.value(QLatin1String("streams")).toArray().first().toObject();
    facts.bitDepth = bitDepth > 0
                         ? bitDepth
                         : depthOfPixelFormat(stream.value(QLatin1String("pix_fmt")).toString());
    if (facts.bitDepth <= 0)
        facts.bitDepth = 8;
    facts.primaries =
        known(stream.value(QLatin1String("color_primaries")).toString(), x264Primaries);
    facts.transfer = known(stream.value(QLatin1String("color_transfer")).toString(), x264Transfers);
    facts.matrix = x264Matrix(stream.value(QLatin1String("color_space")).toString());
    const QString range = stream.value(QLatin1String("color_range")).toString();
    if (range == QLatin1String("tv") || range == QLatin1String("pc"))
        facts.range = range;
    // The index in chromaLocations is the number x264 takes: "topleft" gives 2. An unlisted or
    // missing name gives -1, which is raised to 0, the same as "left".
    facts.chromaLocation = static_cast<int>(std::max<qsizetype>(
        0, chromaLocations.indexOf(stream.value(QLatin1String("chroma_location")).toString())));

    // The container's metadata first, else what the first frame carries.
    QJsonArray sideData = stream.value(QLatin1String("side_data_list")).toArray();
    // Appending keeps the stream's entries ahead of the frames', and the loop below relies on that
    // order to prefer the container.
    for (const auto &frame : json.value(QLatin1String("frames")).toArray())
        for (const auto &data : frame.toObject().value(QLatin1String("side_data_list")).toArray())
            sideData.append(data);
    for (const auto &value : std::as_const(sideData)) {
        const QJsonObject data = value.toObject();
        const QString type = data.value(QLatin1String("side_data_type")).toString();
        // The first usable entry wins. One that masteringDisplayOf rejects leaves the text empty,
        // so a later entry of the same type still gets its chance.
        if (type == QLatin1String("Mastering display metadata") && facts.masteringDisplay.isEmpty())
            facts.masteringDisplay = masteringDisplayOf(data);
        else if (type == QLatin1String("Content light level metadata") &&
                 facts.contentLight.isEmpty())
            facts.contentLight = contentLightOf(data);
    }
    return facts;
}

ColourFacts ColourFacts::read(const QString &path, const ProbeDocument &document)
{
    const int depth = bitDepthIn(document);
    // With no colour tag in the document there is nothing for ffprobe to add, so the extra process
    // is spared and only the depth is filled in.
    if (!describedIn(document)) {
        ColourFacts facts;
        if (depth > 0)
            facts.bitDepth = depth;
        return facts;
    }
    ColourFacts facts = probe(path);
    if (depth > 0)
        facts.bitDepth = depth;
    return facts;
}

ColourFacts ColourFacts::probe(const QString &path)
{
    // A pipe or a device is read once, by x264: a probe would take what the encode needs,
    // or wait for ever on a writer that feeds one reader.
    const QString tool = Bundle::pathForResource(QStringLiteral("ffprobe"));
    if (tool.isNull() || path.isEmpty() || !FileIdentity::of(path))
        return {};
    const SyncProcess::Result run =
        SyncProcess::run(tool, probeArguments(path), SyncProcess::Output::Capture);
    // A failed run gives default facts, not an error; read still puts mediainfo's depth over them.
    if (!run.succeeded())
        return {};
    return fromProbeOutput(run.output);
}

QJsonObject ColourFacts::toJson() const
{
    return {
        {bitDepthKey, bitDepth},
        {primariesKey, primaries},
        {transferKey, transfer},
        {matrixKey, matrix},
        {rangeKey, range},
        {chromaLocationKey, chromaLocation},
        {masteringDisplayKey, masteringDisplay},
        {contentLightKey, contentLight},
    };
}

std::optional<ColourFacts> ColourFacts::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject json = value.toObject();
    // toJson writes eight keys, and each is checked below, so an exact count also refuses records
    // with extra ones. A new field has to raise this number, or fromJson rejects what toJson
    // writes.
    if (json.size() != 8)
        return std::nullopt;
    ColourFacts facts;
    const QJsonValue depth = json.value(bitDepthKey);
    const QJsonValue location = json.value(chromaLocationKey);
    // The comparison with trunc refuses fractions before toInt sees them: toInt turns 2.5 into 0,
    // which would pass as a valid chroma location. The upper bound 5 is the last index of
    // chromaLocations.
    if (!depth.isDouble() || depth.toDouble() != std::trunc(depth.toDouble()) ||
        depth.toInt() < 1 || depth.toInt() > 16 || !location.isDouble() ||
        location.toDouble() != std::trunc(location.toDouble()) || location.toInt() < 0 ||
        location.toInt() > 5)
        return std::nullopt;
    facts.bitDepth = depth.toInt();
    facts.chromaLocation = location.toInt();
    // Each text must be one x264 takes: a record is outside input, and these reach x264's
    // vector.
    const std::pair<QLatin1String, QString ColourFacts::*> texts[] = {
        {primariesKey, &ColourFacts::primaries},
        {transferKey, &ColourFacts::transfer},
        {matrixKey, &ColourFacts::matrix},
        {rangeKey, &ColourFacts::range},
        {masteringDisplayKey, &ColourFacts::masteringDisplay},
        {contentLightKey, &ColourFacts::contentLight}};
    // A missing key is not a string either, so this test also catches a record with eight keys of
    // which one has the wrong name.
    for (const auto &[key, member] : texts) {
        if (!json.value(key).isString())
            return std::nullopt;
        facts.*member = json.value(key).toString();
    }
    // Both patterns also match the empty text, which toJson writes when the source had no such
    // metadata. Otherwise they expect the forms masteringDisplayOf and contentLightOf build, for
    // instance "1000,400".
    static const QRegularExpression mastering(QStringLiteral(
        "^(G\\(\\d+,\\d+\\)B\\(\\d+,\\d+\\)R\\(\\d+,\\d+\\)WP\\(\\d+,\\d+\\)L\\(\\d+,"
        "\\d+\\))?$"));
    static const QRegularExpression light(QStringLiteral("^(\\d+,\\d+)?$"));
    // Stored matrices are already in x264's spelling, so "GBR" passes and ffmpeg's "gbr" does not.
    // A single text that does not fit discards the whole record.
    const bool fits =
        (facts.primaries.isEmpty() || x264Primaries.contains(facts.primaries)) &&
        (facts.transfer.isEmpty() || x264Transfers.contains(facts.transfer)) &&
        (facts.matrix.isEmpty() || x264Matrices.contains(facts.matrix) ||
         facts.matrix == QLatin1String("GBR") || facts.matrix == QLatin1String("YCgCo")) &&
        (facts.range.isEmpty() || facts.range == QLatin1String("tv") ||
         facts.range == QLatin1String("pc")) &&
        mastering.match(facts.masteringDisplay).hasMatch() &&
        light.match(facts.contentLight).hasMatch();
    if (!fits)
        return std::nullopt;
    return facts;
}
