/*
 * Turns a job's track rules into encoder options, brings typed rules into one written form, and
 * stores them as JSON. Rules read from JSON pass through normalRule again, so a loaded choice
 * compares equal to a default one whatever its case or spacing was. An empty rule means a refused
 * one throughout.
 */
#include "encoder/TrackChoice.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace
{

// Shared by toJson and fromJson, so that what one writes the other finds.
const QLatin1String audioKey("audio");
const QLatin1String subtitlesKey("subtitles");
const QLatin1String chaptersKey("chapters");

} // namespace

QStringList TrackChoice::encoderArguments(bool audioRule) const
{
    QStringList args;
    // Only departures from the default are passed: audio "eng,2" without chapters gives
    // --audio-tracks eng,2 --no-chapters, and nothing about subtitles.
    if (audioRule && audio != TrackChoice().audio)
        args << QStringLiteral("--audio-tracks") << audio;
    if (subtitles != TrackChoice().subtitles)
        args << QStringLiteral("--subtitle-tracks") << subtitles;
    if (!chapters)
        args << QStringLiteral("--no-chapters");
    return args;
}

QString TrackChoice::normalRule(const QString &text, QString *error)
{
    QString rule = text.trimmed().toLower();
    if (rule == QLatin1String("all") || rule == QLatin1String("none") ||
        rule == QLatin1String("first"))
        return rule;
    // Numbers run from 1 to 99999 without leading zeros, so equal numbers are equal text and the
    // duplicate check below can compare strings.
    static const QRegularExpression number(QStringLiteral("^[1-9][0-9]{0,4}$"));
    static const QRegularExpression language(QStringLiteral("^[a-z][a-z-]{1,7}$"));
    QStringList items;
    // Empty text still yields one empty part, which fails both patterns, so it is refused too. One
    // bad item refuses the whole rule, while "eng, 2,ENG" becomes "eng,2".
    for (const QString &part : rule.split(QLatin1Char(','))) {
        const QString item = part.trimmed();
        if (!number.match(item).hasMatch() && !language.match(item).hasMatch()) {
            if (error)
                *error = QCoreApplication::translate(
                             "TrackChoice", "\"%1\" is neither a track number (1, 2, ...) nor a "
                                            "language (eng, fra, ...)")
                             .arg(item);
            return {};
        }
        if (!items.contains(item))
            items << item;
    }
    return items.join(QLatin1Char(','));
}

QJsonObject TrackChoice::toJson() const
{
    return {{audioKey, audio}, {subtitlesKey, subtitles}, {chaptersKey, chapters}};
}

std::optional<TrackChoice> TrackChoice::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject json = value.toObject();
    // Exactly these three keys: a missing, extra or mistyped one refuses the object instead of
    // falling back to defaults.
    if (json.size() != 3 || !json.value(audioKey).isString() ||
        !json.value(subtitlesKey).isString() || !json.value(chaptersKey).isBool())
        return std::nullopt;
    TrackChoice choice;
    choice.audio = normalRule(json.value(audioKey).toString(), nullptr);
    choice.subtitles = normalRule(json.value(subtitlesKey).toString(), nullptr);
    choice.chapters = json.value(chaptersKey).toBool();
    if (choice.audio.isEmpty() || choice.subtitles.isEmpty())
        return std::nullopt;
    return choice;
}
