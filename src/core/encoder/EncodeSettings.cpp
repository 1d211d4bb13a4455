/*
 * Turns an encode's settings into a JSON record and back, and answers the questions about passes,
 * samples and audio conversion that follow from its modes. One table of keys and member pointers
 * drives both directions, so a field listed there is written, required and type-checked without
 * code of its own. The parts outside the table are written under their own keys and may be absent
 * on reading. Reading checks the format first, then looks for unknown keys, then fills a local
 * object that is returned only once every part has been accepted.
 */
#include "encoder/EncodeSettings.h"

#include "encoder/ColourOptions.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonValue>
#include <QSet>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>
#include <variant>

namespace
{

using Field =
    std::variant<QString EncodeSettings::*, bool EncodeSettings::*, double EncodeSettings::*,
                 int EncodeSettings::*, RateMode EncodeSettings::*, Level EncodeSettings::*,
                 AudioMode EncodeSettings::*>;

// Ties a JSON key to a member of EncodeSettings without naming an object, so the same entry serves
// for reading and writing. The variant's alternative carries the member's type, and std::visit
// picks the conversion from it at compile time; a field of a new type needs an alternative in
// Field first.
struct Key {
    const char *name;
    Field field;
};

// Every field under its key, in the order the document lists them.
const Key keys[] = {
    {"x264Path", &EncodeSettings::x264Path},
    {"source", &EncodeSettings::source},
    {"destination", &EncodeSettings::destination},
    {"audioSource", &EncodeSettings::audioSource},
    {"rateMode", &EncodeSettings::rateMode},
    {"rateValue", &EncodeSettings::rateValue},
    {"presetTitle", &EncodeSettings::presetTitle},
    {"tuneTitle", &EncodeSettings::tuneTitle},
    {"level", &EncodeSettings::level},
    {"deblockA", &EncodeSettings::deblockA},
    {"deblockB", &EncodeSettings::deblockB},
    {"deblockChanged", &EncodeSettings::deblockChanged},
    {"vaqAuto", &EncodeSettings::vaqAuto},
    {"vaqStrength", &EncodeSettings::vaqStrength},
    {"vaqText", &EncodeSettings::vaqText},
    {"vaqChanged", &EncodeSettings::vaqChanged},
    {"psyRDText", &EncodeSettings::psyRDText},
    {"psyTrellisText", &EncodeSettings::psyTrellisText},
    {"psyRDChanged", &EncodeSettings::psyRDChanged},
    {"fadeCompensation", &EncodeSettings::fadeCompensation},
    {"fadeCompensationText", &EncodeSettings::fadeCompensationText},
    {"sarX", &EncodeSettings::sarX},
    {"sarY", &EncodeSettings::sarY},
    {"onlyKeyframes", &EncodeSettings::onlyKeyframes},
    {"displayStats", &EncodeSettings::displayStats},
    {"customFlags", &EncodeSettings::customFlags},
    {"audioMode", &EncodeSettings::audioMode},
    {"audioQualityTag", &EncodeSettings::audioQualityTag},
    {"audioQualityTitle", &EncodeSettings::audioQualityTitle},
};

const QLatin1String formatKey("format");
// The probe's facts: optional, unlike every key above.
const QLatin1String sourceFactsKey("sourceFacts");
const QLatin1String audioSourceFactsKey("audioSourceFacts");
const QLatin1String pictureKey("picture");
const QLatin1String tracksKey("tracks");
// One key for two members, crfLow and crfHigh, which is why it cannot be an entry of the table.
const QLatin1String crfRangeKey("crfRange");

// JSON has no NaN or infinity; a slider can still hold one, so those travel as text.
QJsonValue doubleToJson(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    return value;
}

// Reverses doubleToJson: a plain number is taken as it is, and of the texts only "nan", "inf" and
// "-inf" are accepted. A number written as text, such as "1.5", is refused, as is a value of any
// other type.
std::optional<double> doubleFromJson(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    const QString text = value.toString();
    if (text == QLatin1String("nan"))
        return std::numeric_limits<double>::quiet_NaN();
    if (text == QLatin1String("inf"))
        return std::numeric_limits<double>::infinity();
    if (text == QLatin1String("-inf"))
        return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

// A whole number that fits an int; 3.0 is one, 3.5 and 1e10 are not.
std::optional<int> intFromJson(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range is tested before the cast because converting a double outside int's range is
    // undefined behaviour. 2147483647.0 passes and 2147483648.0 does not.
    if (number != std::trunc(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

} // namespace

int EncodeSettings::passes() const
{
    return rateMode == RateMode::ConstantQuality || rateMode == RateMode::TargetQuality ? 1 : 2;
}

bool EncodeSettings::needsSamples() const
{
    return rateMode == RateMode::TargetSize || rateMode == RateMode::TargetQuality;
}

// When this holds, CommandLine::build returns an empty vector unless it is given the converted
// file's path, so the conversion has to come before the vector is built.
bool EncodeSettings::needsAacPreEncode() const
{
    return !audioSource.isEmpty() &&
           (audioMode == AudioMode::AacByQuality || audioMode == AudioMode::AacByBitrate);
}

QJsonObject EncodeSettings::toJson() const
{
    QJsonObject json{{formatKey, formatVersion}};
    for (const Key &key : keys) {
        std::visit(
            [&](auto member) {
                using Value = std::remove_cvref_t<decltype(this->*member)>;
                // Each type gets the form its reader expects: enums go out as their integer tags,
                // doubles through doubleToJson, and texts, booleans and ints directly.
                const Value &value = this->*member;
                if constexpr (std::is_enum_v<Value>)
                    json.insert(QLatin1String(key.name), tagOf(value));
                else if constexpr (std::is_same_v<Value, double>)
                    json.insert(QLatin1String(key.name), doubleToJson(value));
                else
                    json.insert(QLatin1String(key.name), value);
            },
            key.field);
    }
    // From here on a key appears only when there is something to say, and fromJson accepts its
    // absence. Writing a default here would alter records that have so far been written without
    // the key.
    if (sourceFacts)
        json.insert(sourceFactsKey, sourceFacts->toJson());
    if (audioSourceFacts)
        json.insert(audioSourceFactsKey, audioSourceFacts->toJson());
    if (!picture.isDefault())
        json.insert(pictureKey, picture.toJson());
    if (!tracks.isDefault())
        json.insert(tracksKey, tracks.toJson());
    // Both limits are written when either differs: 16 and 26 give [16, 26], although 16 is the
    // default.
    if (crfLow != defaultCrfLow || crfHigh != defaultCrfHigh)
        json.insert(crfRangeKey, QJsonArray{crfLow, crfHigh});
    ColourOptions::writeDepth(json, outputDepth);
    return json;
}

std::optional<EncodeSettings> EncodeSettings::fromJson(const QJsonObject &json, QString *error)
{
    // Returns std::nullopt, so a check can report and leave in one statement; a caller that passes
    // a null `error` gets the refusal without its text.
    auto refuse = [error](const QString &why) {
        if (error)
            *error = why;
        return std::nullopt;
    };

    // The format is settled before any other key, so a record in another format is refused for
    // that and not for a key this one does not know.
    if (!json.contains(formatKey))
        return refuse(QCoreApplication::translate("EncodeSettings",
                                                  "The encode settings have no \"format\" key."));
    const std::optional<int> format = intFromJson(json.value(formatKey));
    if (!format)
        return refuse(QCoreApplication::translate(
            "EncodeSettings", "The encode settings' \"format\" must be a whole number."));
    if (*format != formatVersion)
        return refuse(QCoreApplication::translate(
                          "EncodeSettings", "The encode settings are in format %1; this version of "
                                            "Tessor reads format %2 only.")
                          .arg(*format)
                          .arg(formatVersion));

    // The optional keys have to be listed by hand, since the table does not hold them. One that
    // toJson writes but this set lacks would make fromJson refuse the program's own records.
    QSet<QString> known{formatKey,
                        sourceFactsKey,
                        audioSourceFactsKey,
                        pictureKey,
                        tracksKey,
                        crfRangeKey,
                        QLatin1String(ColourOptions::depthKey)};
    for (const Key &key : keys)
        known.insert(QLatin1String(key.name));
    for (const QString &name : json.keys()) {
        if (!known.contains(name))
            return refuse(QCoreApplication::translate(
                              "EncodeSettings", "The encode settings have an unknown key \"%1\".")
                              .arg(name));
    }

    EncodeSettings settings;
    for (const Key &key : keys) {
        const QString name = QLatin1String(key.name);
        if (!json.contains(name))
            return refuse(QCoreApplication::translate("EncodeSettings",
                                                      "The encode settings have no \"%1\" key.")
                              .arg(name));
        const QJsonValue value = json.value(name);
        // The visitor cannot return from fromJson, so it reports through this text: still empty
        // means the value fitted, otherwise it names the type that was wanted.
        QString expected;
        std::visit(
            [&](auto member) {
                using Value = std::remove_cvref_t<decltype(settings.*member)>;
                Value &target = settings.*member;
                if constexpr (std::is_same_v<Value, QString>) {
                    if (value.isString())
                        target = value.toString();
                    else
                        expected = QCoreApplication::translate("EncodeSettings", "a text");
                } else if constexpr (std::is_same_v<Value, bool>) {
                    if (value.isBool())
                        target = value.toBool();
                    else
                        expected = QCoreApplication::translate("EncodeSettings", "true or false");
                } else if constexpr (std::is_same_v<Value, double>) {
                    if (const std::optional<double> number = doubleFromJson(value))
                        target = *number;
                    else
                        expected = QCoreApplication::translate("EncodeSettings", "a number");
                } else {
                    // Ints and enums share this branch. The number is not compared with the
                    // enumerators, so a tag outside them is loaded and not refused.
                    if (const std::optional<int> number = intFromJson(value))
                        target = static_cast<Value>(*number);
                    else
                        expected = QCoreApplication::translate("EncodeSettings", "a whole number");
                }
            },
            key.field);
        if (!expected.isEmpty())
            return refuse(QCoreApplication::translate("EncodeSettings",
                                                      "The encode settings' \"%1\" must be %2.")
                              .arg(name, expected));
    }
    for (const auto &[name, facts] :
         {std::pair{sourceFactsKey, &EncodeSettings::sourceFacts},
          std::pair{audioSourceFactsKey, &EncodeSettings::audioSourceFacts}}) {
        // An absent key leaves the facts unset, which is valid; a key that is present but cannot
        // be read as facts refuses the whole record.
        if (!json.contains(name))
            continue;
        settings.*facts = SourceFacts::fromJson(json.value(name));
        if (!(settings.*facts))
            return refuse(
                QCoreApplication::translate("EncodeSettings",
                                            "The encode settings' \"%1\" must be the facts of a "
                                            "probed file.")
                    .arg(name));
    }
    if (json.contains(pictureKey)) {
        // PictureSettings::fromJson is handed `error` itself, so a failure returns directly and no
        // second text is put over it.
        const std::optional<PictureSettings> picture =
            PictureSettings::fromJson(json.value(pictureKey), error);
        if (!picture)
            return std::nullopt;
        settings.picture = *picture;
    }
    if (json.contains(tracksKey)) {
        const std::optional<TrackChoice> tracks = TrackChoice::fromJson(json.value(tracksKey));
        if (!tracks)
            return refuse(QCoreApplication::translate(
                "EncodeSettings", "The encode settings' \"tracks\" must hold the audio "
                                  "and subtitle rules and whether chapters are kept."));
        settings.tracks = *tracks;
    }
    if (json.contains(crfRangeKey)) {
        const QJsonArray range = json.value(crfRangeKey).toArray();
        // Anything but a whole number in an array of exactly two becomes -1, which the single test
        // below catches along with the range and the order. [18, 26] is accepted; [26, 18], [20,
        // 20] and [18, 60] are refused, and so is [18, 26.5], whose upper limit turns into -1.
        const int low = range.size() == 2 ? intFromJson(range.at(0)).value_or(-1) : -1;
        const int high = range.size() == 2 ? intFromJson(range.at(1)).value_or(-1) : -1;
        if (low < 0 || high > 51 || low >= high)
            return refuse(QStringLiteral("The encode settings' \"crfRange\" must be two whole "
                                         "numbers, the lower first, from 0 to 51."));
        settings.crfLow = low;
        settings.crfHigh = high;
    }
    // A local text gives readDepth somewhere to write even when the caller passed no `error`;
    // refuse then hands it on if it can.
    QString depthError;
    const std::optional<int> depth = ColourOptions::readDepth(json, &depthError);
    if (!depth)
        return refuse(depthError);
    settings.outputDepth = *depth;
    return settings;
}
