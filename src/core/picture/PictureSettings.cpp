/*
 * Decides which crop and deinterlacing a job's picture settings stand for, and writes the settings
 * to JSON and reads them back. Automatic results are kept beside the identity of the file they
 * were found on; cropFor, needsDetection and needsFieldDetection compare it with the source at
 * hand, so a result from another file leads to a new detection. toJson leaves out results that
 * have no identity, and fromJson checks each part in turn and refuses the whole value at the first
 * one that does not fit.
 */
#include "picture/PictureSettings.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// These words are the stored format, written by toJson and compared by fromJson. Changing one
// makes existing records fail to read or lose that setting.
const QLatin1String cropKey("crop");
const QLatin1String edgesKey("edges");
const QLatin1String foundForKey("foundFor");
const QLatin1String scaleKey("scale");
const QLatin1String widthKey("width");
const QLatin1String heightKey("height");

const QLatin1String none("none");
const QLatin1String automatic("auto");
const QLatin1String custom("custom");
const QLatin1String source("source");
const QLatin1String lines("lines");
const QLatin1String deinterlaceKey("deinterlace");
const QLatin1String burnKey("burnSubtitles");
const QLatin1String on("on");
const QLatin1String fieldsKey("found");

// toJson indexes this list with the FieldOrder value and fromJson casts the position back, so its
// order has to follow the enum's.
const QLatin1String fieldNames[] = {QLatin1String("progressive"), QLatin1String("tff"),
                                    QLatin1String("bff")};

// The largest side x264 takes; nothing bigger is a size anybody means.
constexpr int largestSide = 16384;

// A whole JSON number from `lowest` to largestSide, both included. 1080 passes, while 1080.5, the
// string "1080" and a missing value give nothing.
std::optional<int> sideFromJson(const QJsonValue &value, int lowest)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range is checked on the double, before the cast, because converting a double that does
    // not fit an int is undefined.
    if (number != std::trunc(number) || number < lowest || number > largestSide)
        return std::nullopt;
    return static_cast<int>(number);
}

QJsonObject identityToJson(const FileIdentity &identity)
{
    // As decimal text: a JSON number holds 53 bits, an inode or a time in nanoseconds may
    // need 64.
    return {{QStringLiteral("device"), QString::number(identity.device)},
            {QStringLiteral("inode"), QString::number(identity.inode)},
            {QStringLiteral("size"), QString::number(identity.size)},
            {QStringLiteral("modifiedNanoseconds"), QString::number(identity.modifiedNanoseconds)}};
}

std::optional<FileIdentity> identityFromJson(const QJsonValue &value)
{
    const QJsonObject json = value.toObject();
    // toObject gives an empty object for other kinds of value, so reading before this check does
    // no harm. Exactly four members are wanted; an extra one is refused too.
    if (!value.isObject() || json.size() != 4)
        return std::nullopt;
    // A misspelt or missing key reads as an empty string, whose conversion sets its flag to false.
    // One false flag refuses the whole identity, since a partly read one could match no file
    // properly.
    bool ok[4] = {};
    FileIdentity identity;
    identity.device = json.value(QStringLiteral("device")).toString().toULongLong(&ok[0]);
    identity.inode = json.value(QStringLiteral("inode")).toString().toULongLong(&ok[1]);
    identity.size = json.value(QStringLiteral("size")).toString().toLongLong(&ok[2]);
    identity.modifiedNanoseconds =
        json.value(QStringLiteral("modifiedNanoseconds")).toString().toLongLong(&ok[3]);
    if (!std::all_of(std::begin(ok), std::end(ok), [](bool each) { return each; }))
        return std::nullopt;
    return identity;
}

} // namespace

QString CropEdges::text() const
{
    return QStringLiteral("%1,%2,%3,%4").arg(left).arg(top).arg(right).arg(bottom);
}

std::optional<CropEdges> CropEdges::fromText(const QString &text)
{
    const QStringList terms = text.split(QLatin1Char(','));
    if (terms.size() != 4)
        return std::nullopt;
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const QString term = terms.at(i).trimmed();
        // toInt would take "+5" or "-5", which is why the first character has to be a digit.
        // Blanks around a term are trimmed, so "0, 140, 0, 140" is read as left 0, top 140, right
        // 0, bottom 140.
        values[i] = term.toInt(&ok);
        // Digits only: no sign, no blank inside.
        if (!ok || term.isEmpty() || !term.front().isDigit() || values[i] > largestSide)
            return std::nullopt;
    }
    return CropEdges{values[0], values[1], values[2], values[3]};
}

std::optional<CropEdges> PictureSettings::cropFor(const std::optional<FileIdentity> &source) const
{
    switch (cropMode) {
    case CropMode::Custom:
        return crop;
    case CropMode::Automatic:
        // Both identities have to be known and equal. An automatic crop found on another file, or
        // a source that could not be identified, gives no crop.
        if (cropFoundFor && source && *cropFoundFor == *source)
            return crop;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<CropEdges> PictureSettings::appliedCrop() const
{
    // Unlike cropFor, this compares no files: an automatic crop counts as soon as it has been
    // found on some file. Use cropFor where the crop must belong to a given source.
    if (cropMode == CropMode::Custom || (cropMode == CropMode::Automatic && cropFoundFor))
        return crop;
    return std::nullopt;
}

bool PictureSettings::needsDetection(const std::optional<FileIdentity> &source) const
{
    // Only the automatic mode can need a detection. Without a source identity cropFor gives
    // nothing, so the answer is then yes.
    return cropMode == CropMode::Automatic && !cropFor(source);
}

bool PictureSettings::deinterlaces() const
{
    // Automatic mode without a result yet counts as no deinterlacing. The file the result came
    // from is not compared here, so a stale result has to be ruled out with needsFieldDetection
    // first.
    return deinterlace == DeinterlaceMode::On ||
           (deinterlace == DeinterlaceMode::Automatic && fieldsFound &&
            *fieldsFound != FieldOrder::Progressive);
}

bool PictureSettings::needsFieldDetection(const std::optional<FileIdentity> &source) const
{
    // A progressive result is an answer like the others: with a matching identity it prevents
    // another detection, although deinterlaces then says no.
    return deinterlace == DeinterlaceMode::Automatic &&
           !(fieldsFound && fieldsFoundFor && source && *fieldsFoundFor == *source);
}

QString PictureSettings::burnSpec() const
{
    // A track number wins over a file, in the same order as toJson. With neither set the result is
    // the empty burnFile.
    if (burnTrack > 0)
        return QString::number(burnTrack);
    return burnFile;
}

PictureSettings PictureSettings::forAnyFile() const
{
    PictureSettings settings = *this;
    // Typed edges are the user's choice and stay; edges found automatically belong to one file and
    // go together with its identity. burnTrack also stays, as a mere number, while burnFile is
    // cleared.
    if (cropMode != CropMode::Custom)
        settings.crop = CropEdges();
    settings.cropFoundFor.reset();
    settings.fieldsFound.reset();
    settings.fieldsFoundFor.reset();
    settings.burnFile.clear();
    return settings;
}

QJsonObject PictureSettings::toJson() const
{
    QJsonObject json;
    QJsonObject cropJson;
    cropJson.insert(QStringLiteral("mode"), cropMode == CropMode::Automatic ? automatic
                                            : cropMode == CropMode::Custom  ? custom
                                                                            : none);
    // Custom edges are written even when they are all 0, because fromJson refuses a custom crop
    // without them. Automatic edges go out only with their file, since fromJson would drop them
    // otherwise.
    if (cropMode != CropMode::None && (cropMode == CropMode::Custom || cropFoundFor)) {
        cropJson.insert(edgesKey, QJsonObject{{QStringLiteral("left"), crop.left},
                                              {QStringLiteral("top"), crop.top},
                                              {QStringLiteral("right"), crop.right},
                                              {QStringLiteral("bottom"), crop.bottom}});
        // The condition around this guarantees an identity in automatic mode, so cropFoundFor can
        // be dereferenced.
        if (cropMode == CropMode::Automatic)
            cropJson.insert(foundForKey, identityToJson(*cropFoundFor));
    }
    json.insert(cropKey, cropJson);
    QJsonObject scaleJson;
    switch (scaleMode) {
    case ScaleMode::Lines:
        scaleJson.insert(QStringLiteral("mode"), lines);
        scaleJson.insert(heightKey, scaleLines);
        break;
    case ScaleMode::Custom:
        scaleJson.insert(QStringLiteral("mode"), custom);
        scaleJson.insert(widthKey, scaleWidth);
        scaleJson.insert(heightKey, scaleHeight);
        break;
    default:
        scaleJson.insert(QStringLiteral("mode"), source);
        break;
    }
    json.insert(scaleKey, scaleJson);
    // Written only when asked for, so that a record without them reads as before.
    if (deinterlace != DeinterlaceMode::Off) {
        QJsonObject fields{
            {QStringLiteral("mode"), deinterlace == DeinterlaceMode::On ? on : automatic}};
        // The order and its file are written as a pair or not at all: fromJson refuses one without
        // the other. On its own, the mode reads back as a detection still to be made.
        if (deinterlace == DeinterlaceMode::Automatic && fieldsFound && fieldsFoundFor) {
            fields.insert(fieldsKey, fieldNames[static_cast<int>(*fieldsFound)]);
            fields.insert(foundForKey, identityToJson(*fieldsFoundFor));
        }
        json.insert(deinterlaceKey, fields);
    }
    // Only one of the two keys is written, as fromJson accepts an object with a single member.
    if (burnTrack > 0)
        json.insert(burnKey, QJsonObject{{QStringLiteral("track"), burnTrack}});
    else if (!burnFile.isEmpty())
        json.insert(burnKey, QJsonObject{{QStringLiteral("file"), burnFile}});
    return json;
}

std::optional<PictureSettings> PictureSettings::fromJson(const QJsonValue &value, QString *error)
{
    // Puts the reason into the common sentence and returns nothing, so that `return refuse(...)`
    // ends the reading. `error` may be null when the caller does not want the text.
    auto refuse = [error](const QString &why) {
        if (error)
            *error = QCoreApplication::translate("PictureSettings",
                                                 "The encode settings' \"picture\" %1.")
                         .arg(why);
        return std::nullopt;
    };
    if (!value.isObject())
        return refuse(QCoreApplication::translate("PictureSettings", "must be an object"));
    const QJsonObject json = value.toObject();
    PictureSettings settings;

    // A missing or wrong "crop" becomes an empty object whose mode is an empty string, and that is
    // refused below. So "crop" and "scale" are required, while "deinterlace" and "burnSubtitles"
    // may be absent.
    const QJsonObject cropJson = json.value(cropKey).toObject();
    const QString cropMode = cropJson.value(QStringLiteral("mode")).toString();
    if (cropMode == automatic)
        settings.cropMode = CropMode::Automatic;
    else if (cropMode == custom)
        settings.cropMode = CropMode::Custom;
    else if (cropMode != none)
        return refuse(QCoreApplication::translate(
            "PictureSettings", "crop must have a \"mode\" of none, auto or custom"));
    // Edges are checked in whatever mode they appear, so a bad number is refused even when the
    // mode would not use it.
    if (cropJson.contains(edgesKey)) {
        const QJsonObject edges = cropJson.value(edgesKey).toObject();
        // Targets and names are paired by index, so both arrays have to keep the order left, top,
        // right, bottom.
        int *targets[] = {&settings.crop.left, &settings.crop.top, &settings.crop.right,
                          &settings.crop.bottom};
        const char *names[] = {"left", "top", "right", "bottom"};
        for (int i = 0; i < 4; ++i) {
            const std::optional<int> side = sideFromJson(edges.value(QLatin1String(names[i])), 0);
            if (!side)
                return refuse(
                    QCoreApplication::translate("PictureSettings",
                                                "crop's \"%1\" must be a whole number from 0 to %2")
                        .arg(QLatin1String(names[i]))
                        .arg(largestSide));
            *targets[i] = *side;
        }
    } else if (settings.cropMode == CropMode::Custom) {
        return refuse(QCoreApplication::translate("PictureSettings", "crop has no \"edges\""));
    }
    if (cropJson.contains(foundForKey)) {
        settings.cropFoundFor = identityFromJson(cropJson.value(foundForKey));
        // Two cases are refused: an identity that cannot be read, and one given with a mode other
        // than automatic.
        if (!settings.cropFoundFor || settings.cropMode != CropMode::Automatic)
            return refuse(QCoreApplication::translate(
                "PictureSettings", "crop's \"foundFor\" must be a file's identity, with an "
                                   "automatic crop"));
    } else if (settings.cropMode == CropMode::Automatic) {
        // Edges without the file they were found on belong to no file.
        settings.crop = CropEdges();
    }

    const QJsonObject scaleJson = json.value(scaleKey).toObject();
    const QString scaleMode = scaleJson.value(QStringLiteral("mode")).toString();
    if (scaleMode == lines) {
        settings.scaleMode = ScaleMode::Lines;
        // The lowest height is 2, the smallest side that is even.
        const std::optional<int> height = sideFromJson(scaleJson.value(heightKey), 2);
        if (!height)
            return refuse(
                QCoreApplication::translate(
                    "PictureSettings", "scale's \"height\" must be a whole number from 2 to %1")
                    .arg(largestSide));
        settings.scaleLines = *height;
    } else if (scaleMode == custom) {
        settings.scaleMode = ScaleMode::Custom;
        const std::optional<int> width = sideFromJson(scaleJson.value(widthKey), 2);
        const std::optional<int> height = sideFromJson(scaleJson.value(heightKey), 2);
        // Both sides are read before the check, so one message covers either being wrong.
        if (!width || !height)
            return refuse(QCoreApplication::translate(
                              "PictureSettings",
                              "scale's \"width\" and \"height\" must be whole numbers "
                              "from 2 to %1")
                              .arg(largestSide));
        settings.scaleWidth = *width;
        settings.scaleHeight = *height;
    } else if (scaleMode != source) {
        return refuse(QCoreApplication::translate(
            "PictureSettings", "scale must have a \"mode\" of source, lines or custom"));
    }

    if (json.contains(deinterlaceKey)) {
        const QJsonObject fields = json.value(deinterlaceKey).toObject();
        const QString mode = fields.value(QStringLiteral("mode")).toString();
        if (mode == automatic)
            settings.deinterlace = DeinterlaceMode::Automatic;
        else if (mode == on)
            settings.deinterlace = DeinterlaceMode::On;
        else if (mode != QLatin1String("off"))
            return refuse(QCoreApplication::translate(
                "PictureSettings", "deinterlace must have a \"mode\" of off, auto or on"));
        // Either key calls for both, and for automatic mode. An automatic record with neither is
        // accepted and leaves the result unset.
        if (fields.contains(fieldsKey) || fields.contains(foundForKey)) {
            const QString found = fields.value(fieldsKey).toString();
            const auto *name = std::find(std::begin(fieldNames), std::end(fieldNames), found);
            settings.fieldsFoundFor = identityFromJson(fields.value(foundForKey));
            if (name == std::end(fieldNames) || !settings.fieldsFoundFor ||
                settings.deinterlace != DeinterlaceMode::Automatic)
                return refuse(QCoreApplication::translate(
                    "PictureSettings", "deinterlace's \"found\" must be progressive, tff "
                                       "or bff, with the \"foundFor\" file's identity, "
                                       "when automatic"));
            // The position in the list is the enum's value: "bff" is found at index 2 and becomes
            // the FieldOrder with value 2.
            settings.fieldsFound = static_cast<FieldOrder>(name - std::begin(fieldNames));
        }
    }
    if (json.contains(burnKey)) {
        const QJsonObject burn = json.value(burnKey).toObject();
        const std::optional<int> track = sideFromJson(burn.value(QStringLiteral("track")), 1);
        const QJsonValue file = burn.value(QStringLiteral("file"));
        // The size check keeps a track and a file from being given together, and refuses a value
        // that is no object, which has size 0. sideFromJson would let a track up to largestSide
        // through, hence the limit of 99 here.
        if (burn.size() == 1 && track && *track <= 99)
            settings.burnTrack = *track;
        else if (burn.size() == 1 && file.isString() && !file.toString().isEmpty())
            settings.burnFile = file.toString();
        else
            return refuse(QCoreApplication::translate(
                "PictureSettings", "burnSubtitles must hold a \"track\" (1 to 99) or a "
                                   "\"file\""));
    }
    return settings;
}
