#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <optional>

// Which of the source's tracks besides its video a job keeps: rules, never stream numbers of
// one file, so that a preset or a queued job means the same on every source. A rule is "all",
// "none", "first", or a comma list of 1-based track numbers (in the order `tessor encode
// --probe` prints) and languages ("eng,jpn"). The bundled encoder applies the rules to the
// file as it finds it: a language the source lacks keeps nothing, and the job still runs.
// The title, the languages, titles and flags of the kept tracks always come along.
struct TrackChoice {
    QString audio = QStringLiteral("first");
    QString subtitles = QStringLiteral("all");
    bool chapters = true;

    bool operator==(const TrackChoice &) const = default;

    // The choice a job makes when nobody chose: the first audio track as the audio mode says,
    // every subtitle track and the chapters. It adds nothing to the encoder's vector.
    bool isDefault() const { return *this == TrackChoice(); }

    // The bundled encoder's options for this choice, empty for the default; without the audio
    // rule unless `audioRule` (a separate audio file has no tracks of the source to pick).
    QStringList encoderArguments(bool audioRule = true) const;

    // A rule in its written form ("All" → "all", " eng , 2" → "eng,2"); empty when it is not a
    // rule, with `error` saying why.
    static QString normalRule(const QString &text, QString *error);

    // {"audio": RULE, "subtitles": RULE, "chapters": BOOL}; nothing when `value` is not that.
    QJsonObject toJson() const;
    static std::optional<TrackChoice> fromJson(const QJsonValue &value);
};
