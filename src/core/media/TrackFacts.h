#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// The tracks a source holds besides its video, as the form's track list and `tessor encode
// --probe` show them: each audio and subtitle track with its codec, channels, language,
// title and flags, the chapters and the file's title. mediainfo's old XML gives languages
// as names and no flags, so these come from one ffprobe run per chosen source.
struct TrackFacts {
    struct Track {
        int number = 0; // 1-based among the tracks of its kind, as the rules count them
        QString codec;
        int channels = 0; // audio only
        QString language; // as tagged ("eng"); empty when untagged or "und"
        QString title;
        bool isDefault = false;
        bool forced = false;
        bool picture = false; // a picture subtitle (PGS, VobSub, DVB): no place in an .mp4

        bool operator==(const Track &) const = default;
    };
    QList<Track> audio;
    QList<Track> subtitles;
    int chapters = 0;
    QString title;

    bool operator==(const TrackFacts &) const = default;

    // A subtitle codec of pictures (PGS, VobSub, DVB), which ffmpeg's subtitles filter cannot
    // draw and an .mp4 cannot hold.
    static bool isPictureSubtitle(const QString &codec);

    // Runs ffprobe on `path`; nothing, with `error` set, when it cannot be read.
    static std::optional<TrackFacts> probe(const QString &path, QString *error);
    // The facts in ffprobe's JSON ("-show_streams -show_chapters -show_format").
    static std::optional<TrackFacts> fromProbeJson(const QByteArray &json);

    // One line per track, for a person: "2  aac, 2 channels, fra, “Commentary”, default".
    static QString describe(const Track &track);
    // The whole source as `tessor encode --probe` prints it.
    QString text() const;
    QJsonObject toJson() const;
};
