/*
 * Turns encode settings into a named preset that holds no files, applies one to other settings,
 * and writes and reads presets as JSON. The JSON is the settings record with its paths taken out
 * and the preset's own keys put in; fromJson() undoes that exchange and hands the result to the
 * record's reader. What comes back must still pass check(), which accepts only values the form
 * could show. Failures travel as text through `error`, and the first one found ends the reading.
 */
#include "presets/Preset.h"

#include "encoder/ColourOptions.h"
#include "encoder/EncoderChoices.h"
#include "encoder/FormDefaults.h"
#include "estimate/TargetSize.h"
#include "platform/TextReadings.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <cmath>

// Written under "format" and compared exactly by isPresetDocument(), so changing it makes presets
// already saved unreadable.
const QString Preset::formatName = QStringLiteral("tessor-preset");

namespace
{

// The settings record's keys a preset leaves out, and its own format key.
const QStringList &pathKeys()
{
    // toJson() drops these keys; fromJson() refuses a file that has one, then adds them empty for
    // the record's reader. A further path in the settings needs an entry here and a line in both
    // fromSettings() and appliedTo(), or it would travel with the preset.
    static const QStringList keys{QStringLiteral("x264Path"), QStringLiteral("source"),
                                  QStringLiteral("destination"), QStringLiteral("audioSource")};
    return keys;
}

const QLatin1String nameKey("name");
const QLatin1String containerKey("container");
const QLatin1String formatKey("format");
const QLatin1String versionKey("version");

// `why` continues the sentence: "level" with "must be 0, 1 or 2" gives: the "level" must be 0, 1
// or 2. Both texts go in through one arg() call, so a percent sign in `why` is not taken for a
// placeholder.
QString keyError(const char *key, const QString &why)
{
    return QCoreApplication::translate("Preset", "the \"%1\" %2").arg(QLatin1String(key), why);
}

// Digits only, as the form's number fields take them (no sign, no blanks).
bool wholeNumberIn(const QString &text, qint64 minimum, qint64 maximum)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
    if (!digits.match(text).hasMatch())
        return false;
    // Ten digits at most always fit a qint64, so the conversion cannot overflow. Leading zeros are
    // let through: "007" counts as 7.
    const qint64 value = text.toLongLong();
    return value >= minimum && value <= maximum;
}

bool decimalIn(const QString &text, double minimum, double maximum)
{
    // Takes "23", "23.", "23.5" and ".5", but not ".", "-1", "1e2" or "23,5": a preset holds the C
    // locale's point whatever the user's locale is.
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,3}(\\.[0-9]*)?$|^\\.[0-9]+$"));
    if (!number.match(text).hasMatch())
        return false;
    const double value = text.toDouble();
    return value >= minimum && value <= maximum;
}

// A slider's value must lie on it, and its label read as the form writes it.
QString checkStrength(const char *valueKey, double value, const char *textKey, const QString &text,
                      double maximum)
{
    // The finite test is needed: a NaN is neither below 0 nor above the maximum and would pass the
    // two comparisons.
    if (!std::isfinite(value) || value < 0 || value > maximum)
        return keyError(valueKey,
                        QCoreApplication::translate("Preset", "must be from 0 to %1").arg(maximum));
    // The file holds the strength twice, as number and as label. Making the label again from the
    // number keeps the two from disagreeing.
    if (text != FormDefaults::strengthText(value))
        return keyError(textKey, QCoreApplication::translate("Preset", "must read \"%1\"")
                                     .arg(FormDefaults::strengthText(value)));
    return {};
}

// A strength label's value: "Off" or six decimals.
std::optional<double> strengthOf(const QString &text, double maximum)
{
    if (text == QLatin1String("Off"))
        return 0.0;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Formatting the value again and comparing allows one spelling for each strength. With a
    // maximum of 1, "0.600000" gives 0.6, while "0.6" is refused; "0.000000" is refused too, since
    // zero is spelled "Off".
    if (!ok || !std::isfinite(value) || value <= 0 || value > maximum ||
        text != TextReadings::formatFixed(value))
        return std::nullopt;
    return value;
}

// The titles of the quality menu an audio mode shows; empty for the modes without one.
QStringList qualityTitles(AudioMode mode)
{
    // The order of the titles matters, as qualityInMenu() takes an item's position for its tag.
    QStringList titles;
    switch (mode) {
    case AudioMode::AacByQuality:
        for (const auto &quality : EncoderChoices::aacQualities)
            titles << QString::fromLatin1(quality.title);
        break;
    case AudioMode::AacByBitrate:
        for (const char *title : EncoderChoices::aacBitrates)
            titles << QString::fromLatin1(title);
        break;
    case AudioMode::Mp3ByQuality:
        for (const char *title : EncoderChoices::mp3Qualities)
            titles << QString::fromLatin1(title);
        break;
    case AudioMode::Mp3ByBitrate:
        for (const char *title : EncoderChoices::mp3Bitrates)
            titles << QString::fromLatin1(title);
        break;
    case AudioMode::Alac:
    case AudioMode::Copy:
        break;
    }
    return titles;
}

bool qualityInMenu(AudioMode mode, int tag, const QString &title)
{
    const QStringList titles = qualityTitles(mode);
    // The range is tested first because at() must not be given an index outside the list. Tag and
    // title have to name the same item, so a preset saved before a menu was reordered or retitled
    // can be refused afterwards.
    return tag >= 0 && tag < titles.size() && titles.at(tag) == title;
}

} // namespace

Preset Preset::fromSettings(const QString &name, const EncodeSettings &settings)
{
    Preset preset;
    preset.name = name;
    preset.settings = settings;
    // Only the copy is emptied; the caller's settings keep their paths and facts.
    preset.settings.x264Path.clear();
    preset.settings.source.clear();
    preset.settings.destination.clear();
    preset.settings.audioSource.clear();
    // What a probe found belongs to the files, not to a way of encoding them.
    preset.settings.sourceFacts.reset();
    preset.settings.audioSourceFacts.reset();
    preset.settings.picture = settings.picture.forAnyFile();
    // Read from the caller's settings, because the copy's destination is already empty here.
    // "/m/Film.MKV" gives Mkv; any other ending, or no destination at all, gives Mp4.
    preset.container = settings.destination.endsWith(QLatin1String(".mkv"), Qt::CaseInsensitive)
                           ? Container::Mkv
                           : Container::Mp4;
    return preset;
}

EncodeSettings Preset::appliedTo(const EncodeSettings &settings) const
{
    // Starts from the preset, so a setting not named below is replaced by the preset's value. The
    // destination is kept as it stands, even when its ending differs from extension().
    EncodeSettings applied = this->settings;
    applied.x264Path = settings.x264Path;
    applied.source = settings.source;
    applied.destination = settings.destination;
    applied.audioSource = settings.audioSource;
    applied.sourceFacts = settings.sourceFacts;
    applied.audioSourceFacts = settings.audioSourceFacts;
    return applied;
}

QString Preset::extension() const
{
    return container == Container::Mkv ? QStringLiteral(".mkv") : QStringLiteral(".mp4");
}

QJsonObject Preset::toJson() const
{
    QJsonObject json = settings.toJson();
    for (const QString &key : pathKeys())
        json.remove(key);
    // The record's own format number is this file's version's business.
    json.remove(formatKey);
    json.insert(formatKey, formatName);
    // The preset's own version, counted apart from the record's: fromJson() refuses a file with a
    // higher one than this.
    json.insert(versionKey, formatVersion);
    json.insert(nameKey, name);
    json.insert(containerKey,
                container == Container::Mkv ? QStringLiteral("mkv") : QStringLiteral("mp4"));
    return json;
}

QByteArray Preset::toDocument() const
{
    return QJsonDocument(toJson()).toJson(QJsonDocument::Indented);
}

bool Preset::isPresetDocument(const QJsonObject &json)
{
    // A missing key, or a value that is not a text, reads as an empty string and so does not
    // match.
    return json.value(formatKey).toString() == formatName;
}

std::optional<Preset> Preset::fromJson(const QJsonObject &json, QString *error)
{
    // Stands in when the caller passes no `error`, so that the code below can write the reason
    // without testing the pointer.
    QString ignored;
    if (!error)
        error = &ignored;
    const auto refuse = [error](const QString &why) {
        *error = why;
        return std::nullopt;
    };
    if (!isPresetDocument(json))
        return refuse(QCoreApplication::translate(
                          "Preset", "the \"format\" key does not say \"%1\": this is not a "
                                    "Tessor preset")
                          .arg(formatName));
    const QJsonValue version = json.value(versionKey);
    // JSON numbers are read as doubles, so whole numbers have to be asked for: 1 passes, while
    // 1.5, 0 and the text "1" are refused.
    if (!version.isDouble() || version.toDouble() != std::trunc(version.toDouble()) ||
        version.toDouble() < 1)
        return refuse(keyError(
            "version", QCoreApplication::translate("Preset", "must be a whole number from 1")));
    // Tested ahead of the other keys, so that a preset from a newer version gets the advice to
    // update rather than a complaint about a key whose rules have changed.
    if (version.toDouble() > formatVersion)
        return refuse(QCoreApplication::translate(
                          "Preset", "the \"version\" is %1, made by a newer Tessor; this one "
                                    "reads version %2. Update Tessor to use this preset")
                          .arg(version.toDouble())
                          .arg(formatVersion));
    // Blanks are trimmed for this test only; the name is kept below exactly as the file has it.
    if (!json.value(nameKey).isString() || json.value(nameKey).toString().trimmed().isEmpty())
        return refuse(keyError(
            "name", QCoreApplication::translate("Preset", "must be a text that is not empty")));
    const QString container = json.value(containerKey).toString();
    if (container != QLatin1String("mp4") && container != QLatin1String("mkv"))
        return refuse(keyError(
            "container", QCoreApplication::translate("Preset", "must be \"mp4\" or \"mkv\"")));
    // The key's presence is enough for a refusal, even with an empty value.
    for (const QString &key : pathKeys()) {
        if (json.contains(key))
            return refuse(QCoreApplication::translate(
                              "Preset", "the \"%1\" key names a file; a preset holds none")
                              .arg(key));
    }

    // The rest is a settings record without its paths: read by the record's own reader.
    QJsonObject record = json;
    // Rebuilds the form that the settings' toJson() gave: the preset's three keys go, "format"
    // holds the record's number again instead of the preset's name, and the paths return empty.
    // Unknown keys stay in, for the record's reader to judge.
    record.remove(nameKey);
    record.remove(containerKey);
    record.remove(versionKey);
    record.insert(formatKey, EncodeSettings::formatVersion);
    for (const QString &key : pathKeys())
        record.insert(key, QString());
    QString why;
    std::optional<EncodeSettings> settings = EncodeSettings::fromJson(record, &why);
    if (!settings) {
        // The record's words, with the preset's name for the thing read.
        // Each pair is the start of the record's messages (EncodeSettings) and the preset's
        // own words for it: a translation keeps the first as the record's translation has it.
        why.replace(QCoreApplication::translate("Preset", "The encode settings' "),
                    QCoreApplication::translate("Preset", "the "));
        why.replace(QCoreApplication::translate("Preset", "The encode settings have"),
                    QCoreApplication::translate("Preset", "the preset has"));
        // The reasons given here end without a full stop, so the record's is taken off to match
        // them.
        if (why.endsWith(QLatin1Char('.')))
            why.chop(1);
        return refuse(why);
    }
    // A record that reads well may still hold values the form cannot show, so it becomes a preset
    // only after this test.
    const QString unfit = check(*settings);
    if (!unfit.isEmpty())
        return refuse(unfit);

    Preset preset;
    preset.name = json.value(nameKey).toString();
    preset.settings = std::move(*settings);
    preset.container = container == QLatin1String("mkv") ? Container::Mkv : Container::Mp4;
    return preset;
}

std::optional<Preset> Preset::fromDocument(const QByteArray &document, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(document, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // Here `error` may still be null; fromJson() makes its own provision for that.
        if (error)
            *error = QCoreApplication::translate(
                         "Preset", "the file is damaged: it is not valid JSON (%1 at byte %2)")
                         .arg(parseError.errorString())
                         .arg(parseError.offset);
        return std::nullopt;
    }
    // Valid JSON can also be an array, such as [], which has no keys to read.
    if (!json.isObject()) {
        if (error)
            *error = QCoreApplication::translate("Preset",
                                                 "the file is damaged: it holds no JSON object");
        return std::nullopt;
    }
    return fromJson(json.object(), error);
}

QString Preset::check(const EncodeSettings &s)
{
    // The rate is one text whose meaning hangs on the mode: "23.5" is a good CRF but no bitrate.
    // The default case catches a mode number that names none of the four. As in the whole
    // function, the first misfit is returned, and an empty string at the end means that the
    // settings fit.
    switch (s.rateMode) {
    case RateMode::ConstantQuality:
        if (!decimalIn(s.rateValue, 0, 51))
            return keyError("rateValue",
                            QCoreApplication::translate("Preset", "must be a CRF from 0 to 51"));
        break;
    case RateMode::Bitrate:
        if (!wholeNumberIn(s.rateValue, 1, 1000000))
            return keyError("rateValue", QCoreApplication::translate(
                                             "Preset", "must be a bitrate from 1 to 1000000"));
        break;
    case RateMode::TargetSize:
        if (!TargetSize::parse(s.rateValue))
            return keyError("rateValue", QCoreApplication::translate(
                                             "Preset", "must be a size such as 700M or 4.7G"));
        break;
    case RateMode::TargetQuality:
        if (!decimalIn(s.rateValue, 1, 100))
            return keyError("rateValue", QCoreApplication::translate(
                                             "Preset", "must be an SSIM from 1 to 100 dB"));
        break;
    default:
        return keyError("rateMode", QCoreApplication::translate(
                                        "Preset", "must be 0 (constant quality), 1 (bitrate), "
                                                  "2 (target size) or 3 (target quality)"));
    }
    if (!EncoderChoices::presetWithTitle(s.presetTitle))
        return keyError("presetTitle",
                        QCoreApplication::translate("Preset", "names no x264 preset of the form"));
    // The pointer is kept, not just tested, because the tune's position is worked out from it
    // further down.
    const EncoderChoices::Tune *tune = EncoderChoices::tuneWithTitle(s.tuneTitle);
    if (!tune)
        return keyError("tuneTitle",
                        QCoreApplication::translate("Preset", "names no tune of the form"));
    if (s.level != Level::Unrestricted && s.level != Level::Level41 && s.level != Level::Baseline30)
        return keyError("level", QCoreApplication::translate("Preset", "must be 0, 1 or 2"));

    for (const auto &[key, text] : {std::pair{"deblockA", s.deblockA}, {"deblockB", s.deblockB}}) {
        static const QRegularExpression integer(QStringLiteral("^-?[0-9]$"));
        // The pattern allows one digit with an optional minus, which rules out "+3", "03" and
        // "10". It still lets 7 to 9 through, so the size is tested too, and "-0" is refused by
        // itself as a second spelling of 0.
        if (!integer.match(text).hasMatch() || std::abs(text.toInt()) > 6 ||
            text == QLatin1String("-0"))
            return keyError(
                key, QCoreApplication::translate("Preset", "must be a whole number from -6 to 6"));
    }
    if (QString why = checkStrength("vaqStrength", s.vaqStrength, "vaqText", s.vaqText, 2);
        !why.isEmpty())
        return why;
    // Only whether the text can be read matters for the two psy values; the numbers are not used
    // further, as the settings keep the texts.
    const std::optional<double> psyRD = strengthOf(s.psyRDText, 2);
    if (!psyRD)
        return keyError("psyRDText", QCoreApplication::translate(
                                         "Preset", "must be \"Off\" or a value up to 2 with "
                                                   "six decimals"));
    const std::optional<double> psyTrellis = strengthOf(s.psyTrellisText, 1);
    if (!psyTrellis)
        return keyError("psyTrellisText",
                        QCoreApplication::translate("Preset", "must be \"Off\" or a value up to 1 "
                                                              "with six decimals"));
    if (QString why = checkStrength("fadeCompensation", s.fadeCompensation, "fadeCompensationText",
                                    s.fadeCompensationText, 1);
        !why.isEmpty())
        return why;
    // Values the user did not move are the tune's own: anything else could not be shown.
    EncodeSettings tuned = s;
    // `tune` points into the array of tunes, so the subtraction gives its index: 2 for the third
    // entry. The tune is applied to a copy, which then holds the values to compare with, while `s`
    // stays as it was read.
    FormDefaults::applyTune(tuned, static_cast<int>(tune - EncoderChoices::tunes));
    if (!s.deblockChanged && (s.deblockA != tuned.deblockA || s.deblockB != tuned.deblockB))
        return keyError("deblockChanged",
                        QCoreApplication::translate("Preset", "is false, but the deblocking values "
                                                              "are not the tune's"));
    if (!s.vaqChanged && (s.vaqStrength != tuned.vaqStrength || s.vaqText != tuned.vaqText))
        return keyError("vaqChanged",
                        QCoreApplication::translate(
                            "Preset", "is false, but the AQ strength is not the tune's"));
    // One flag covers both psy texts, so moving either of them frees the pair from this
    // comparison. A value whose flag is set may equal the tune's; that is not refused.
    if (!s.psyRDChanged &&
        (s.psyRDText != tuned.psyRDText || s.psyTrellisText != tuned.psyTrellisText))
        return keyError("psyRDChanged",
                        QCoreApplication::translate(
                            "Preset", "is false, but the psy values are not the tune's"));

    if (!wholeNumberIn(s.sarX, 1, 65535))
        return keyError("sarX", QCoreApplication::translate(
                                    "Preset", "must be a whole number from 1 to 65535"));
    if (!wholeNumberIn(s.sarY, 1, 65535))
        return keyError("sarY", QCoreApplication::translate(
                                    "Preset", "must be a whole number from 1 to 65535"));
    // Only line breaks are looked for; what the flags say is not examined here.
    if (s.customFlags.contains(QLatin1Char('\n')) || s.customFlags.contains(QLatin1Char('\r')))
        return keyError("customFlags", QCoreApplication::translate("Preset", "must be one line"));
    if (ColourOptions::depthRefusal(s))
        return keyError(ColourOptions::depthKey,
                        QCoreApplication::translate(
                            "Preset", "is 10, which the Baseline level (\"level\" 2) cannot hold"));

    // Has to come before the quality test: a mode outside the range has no menu, and the preset
    // would be refused for its quality instead of its mode. The comparison relies on AacByQuality
    // being the first mode and Copy the last.
    if (s.audioMode < AudioMode::AacByQuality || s.audioMode > AudioMode::Copy)
        return keyError("audioMode", QCoreApplication::translate(
                                         "Preset", "must be a whole number from 0 to 5"));
    // ALAC and copy show no quality; the popup keeps the one of the menu shown before.
    bool quality = qualityInMenu(s.audioMode, s.audioQualityTag, s.audioQualityTitle);
    // These two modes have no titles of their own, so `quality` is false on arrival and becomes
    // true when tag and title fit any one menu. The loop ends at Mp3ByBitrate; a mode with a menu
    // numbered after it would not be tried.
    if (s.audioMode == AudioMode::Alac || s.audioMode == AudioMode::Copy)
        for (int mode = 0; mode <= tagOf(AudioMode::Mp3ByBitrate); ++mode)
            quality = quality || qualityInMenu(static_cast<AudioMode>(mode), s.audioQualityTag,
                                               s.audioQualityTitle);
    if (!quality)
        return keyError("audioQualityTag",
                        QCoreApplication::translate(
                            "Preset", "and \"audioQualityTitle\" name no item of the audio "
                                      "quality menu"));
    return {};
}
