/*
 * Reduces a probe document to the few values worth keeping, turns them into a JSON record and
 * reads such a record back. Facts are tied to the identity the caller passes in, and describe()
 * compares it with the file now at a path to tell whether they still hold. The writer and the
 * reader share one set of keys and must change together, because fromJson() rejects a record with
 * a missing, extra or wrongly typed entry as a whole instead of filling gaps.
 */
#include "media/SourceFacts.h"

#include "media/ProbeDocument.h"

#include <QStringList>
#include <cmath>
#include <limits>

namespace
{

// The first of the elements at `path` under `track` whose text is a bare number: mediainfo's
// full description gives each field first as such (a duration in milliseconds, a rate in
// frames per second), then in words for people.
std::optional<double> firstNumber(const ProbeDocument::Node &track, const char *path)
{
    // The whole trimmed text has to convert, so "5400500" is taken while "1 h 30 min" is passed
    // over and the next element tried.
    for (const ProbeDocument::Node &node : track.nodesForXPath(QLatin1String(path))) {
        bool ok = false;
        const double number = node.stringValue().trimmed().toDouble(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

// A missing element, text without a number and a size of 0 all come back as -1, the value
// fromJson() also admits for an unknown side.
int firstPixelSize(const ProbeDocument::Node &track, const char *path)
{
    const QList<ProbeDocument::Node> nodes = track.nodesForXPath(QLatin1String(path));
    // Read as the source checks read it, so the job crops what the form accepted.
    const int size = nodes.isEmpty() ? 0 : pixelSize(nodes.constFirst().stringValue());
    return size > 0 ? size : -1;
}

// These spellings are the stored format: with one renamed, records written earlier no longer read
// back.
const QLatin1String deviceKey("device");
const QLatin1String inodeKey("inode");
const QLatin1String sizeKey("size");
const QLatin1String modifiedKey("modifiedNanoseconds");
const QLatin1String widthKey("width");
const QLatin1String heightKey("height");
const QLatin1String frameCountKey("frameCount");
const QLatin1String frameRateKey("frameRate");
const QLatin1String secondsKey("seconds");
const QLatin1String audioSecondsKey("audioSeconds");
// Only in records made since the colour was read.
const QLatin1String colourKey("colour");
// Only when known, in records made since it was read.
const QLatin1String subsamplingKey("chromaSubsampling");

// The value has to be a JSON string holding a whole decimal number within 64 bits. A JSON number
// is refused even when it would fit, since toJson() writes these fields as text.
std::optional<qint64> signedFromText(const QJsonValue &value)
{
    bool ok = false;
    const qint64 number = value.toString().toLongLong(&ok);
    return value.isString() && ok ? std::optional<qint64>(number) : std::nullopt;
}

std::optional<quint64> unsignedFromText(const QJsonValue &value)
{
    bool ok = false;
    const quint64 number = value.toString().toULongLong(&ok);
    return value.isString() && ok ? std::optional<quint64>(number) : std::nullopt;
}

} // namespace

// Only the first video and the first audio track count. Each field is set on its own when its
// element gives a usable value and otherwise keeps its default, so a sparse document yields
// partial facts, not a failure. The colour is left unset here.
SourceFacts SourceFacts::read(const FileIdentity &identity, const ProbeDocument &document)
{
    SourceFacts facts;
    facts.identity = identity;
    const QList<ProbeDocument::Node> video = document.nodesForXPath(ProbeQuery::videoTracks);
    if (!video.isEmpty()) {
        const ProbeDocument::Node &track = video.constFirst();
        // Both sides or neither, as the job's own reading gives them.
        const int width = firstPixelSize(track, ProbeQuery::width);
        const int height = firstPixelSize(track, ProbeQuery::height);
        if (width > 0 && height > 0) {
            facts.video.width = width;
            facts.video.height = height;
        }
        if (const auto frames = firstNumber(track, "./Frame_count"); frames && *frames > 0)
            facts.video.frameCount = static_cast<qint64>(*frames);
        if (const auto rate = firstNumber(track, "./Frame_rate"); rate && *rate > 0)
            facts.video.frameRate = *rate;
        // mediainfo's bare duration is in milliseconds: 5400500 becomes 5400.5 seconds.
        if (const auto milliseconds = firstNumber(track, "./Duration");
            milliseconds && *milliseconds > 0)
            facts.video.seconds = *milliseconds / 1000.0;
        if (const QList<ProbeDocument::Node> chroma =
                track.nodesForXPath(QStringLiteral("./Chroma_subsampling"));
            !chroma.isEmpty())
            facts.video.chromaSubsampling =
                VideoFacts::subsamplingOf(chroma.constFirst().stringValue());
    }
    const QList<ProbeDocument::Node> audio = document.nodesForXPath(ProbeQuery::audioTracks);
    if (!audio.isEmpty()) {
        if (const auto milliseconds = firstNumber(audio.constFirst(), "./Duration");
            milliseconds && *milliseconds > 0)
            facts.audioSeconds = *milliseconds / 1000.0;
    }
    return facts;
}

bool SourceFacts::describe(const QString &path) const
{
    // A file that is gone, or is no longer a regular file, has no identity and so never matches.
    const std::optional<FileIdentity> now = FileIdentity::of(path);
    return now && *now == identity;
}

// The ten entries of the initialiser are written every time, even for unknown values; fromJson()
// counts on that number. The two optional ones are added only when there is something to say.
QJsonObject SourceFacts::toJson() const
{
    QJsonObject json{
        {deviceKey, QString::number(identity.device)},
        {inodeKey, QString::number(identity.inode)},
        {sizeKey, QString::number(identity.size)},
        {modifiedKey, QString::number(identity.modifiedNanoseconds)},
        {widthKey, video.width},
        {heightKey, video.height},
        {frameCountKey, QString::number(video.frameCount)},
        {frameRateKey, video.frameRate},
        {secondsKey, video.seconds},
        {audioSecondsKey, audioSeconds},
    };
    if (colour)
        json.insert(colourKey, colour->toJson());
    if (!video.chromaSubsampling.isEmpty())
        json.insert(subsamplingKey, video.chromaSubsampling);
    return json;
}

std::optional<SourceFacts> SourceFacts::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject json = value.toObject();
    // Ten fixed entries plus whichever optional ones are present, so a record with both has
    // twelve. An unknown key makes the total too large; one standing in for a fixed key passes
    // here but fails the type checks below, where the absent key reads as undefined.
    if (json.size() !=
        10 + (json.contains(colourKey) ? 1 : 0) + (json.contains(subsamplingKey) ? 1 : 0))
        return std::nullopt;
    const auto device = unsignedFromText(json.value(deviceKey));
    const auto inode = unsignedFromText(json.value(inodeKey));
    const auto size = signedFromText(json.value(sizeKey));
    const auto modified = signedFromText(json.value(modifiedKey));
    const auto frameCount = signedFromText(json.value(frameCountKey));
    if (!device || !inode || !size || !modified || !frameCount)
        return std::nullopt;
    for (const QLatin1String &key :
         {widthKey, heightKey, frameRateKey, secondsKey, audioSecondsKey}) {
        if (!json.value(key).isDouble())
            return std::nullopt;
    }
    const double width = json.value(widthKey).toDouble();
    const double height = json.value(heightKey).toDouble();
    // JSON numbers arrive as doubles, so each side is proved whole and within int before the casts
    // below: 1920 and -1 pass, 1920.5 and 3000000000 do not. Converting a double that int cannot
    // hold would be undefined.
    for (const double side : {width, height}) {
        if (side != std::trunc(side) || side < -1 || side > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    SourceFacts facts;
    // The order follows the declaration of FileIdentity's fields; reordering them there would
    // silently mix up the values here.
    facts.identity = {*device, *inode, *size, *modified};
    facts.video.width = static_cast<int>(width);
    facts.video.height = static_cast<int>(height);
    facts.video.frameCount = *frameCount;
    facts.video.frameRate = json.value(frameRateKey).toDouble();
    facts.video.seconds = json.value(secondsKey).toDouble();
    facts.audioSeconds = json.value(audioSecondsKey).toDouble();
    if (json.contains(colourKey)) {
        // An entry that is present but unreadable spoils the whole record. Dropping just the
        // colour would pass it off as never read.
        facts.colour = ColourFacts::fromJson(json.value(colourKey));
        if (!facts.colour)
            return std::nullopt;
    }
    if (json.contains(subsamplingKey)) {
        // Three figures as read, nothing else: the record is outside input.
        const QString subsampling = json.value(subsamplingKey).toString();
        // The text must come through subsamplingOf() unchanged, so only its own output form is
        // accepted. An entry that is not a string reads as empty and is refused too, as toJson()
        // leaves the key out when the value is unknown.
        if (subsampling.isEmpty() || VideoFacts::subsamplingOf(subsampling) != subsampling)
            return std::nullopt;
        facts.video.chromaSubsampling = subsampling;
    }
    return facts;
}
