/*
 * Lists a file's audio and subtitle tracks, with its title and chapter count, by running ffprobe
 * once and parsing the JSON it prints. The parsing is separate from the run, so it works on any
 * bytes of that form. The result can then be rendered as indented text for people or as JSON for
 * programs, and both show the same track numbers.
 */
#include "media/TrackFacts.h"

#include "process/SyncProcess.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

namespace
{

// The two kinds of track share every key but the last: audio carries its channel count, subtitles
// whether they are pictures.
QJsonArray tracksJson(const QList<TrackFacts::Track> &tracks, bool audio)
{
    QJsonArray array;
    for (const TrackFacts::Track &track : tracks) {
        QJsonObject object{
            {QStringLiteral("number"), track.number},     {QStringLiteral("codec"), track.codec},
            {QStringLiteral("language"), track.language}, {QStringLiteral("title"), track.title},
            {QStringLiteral("default"), track.isDefault}, {QStringLiteral("forced"), track.forced}};
        if (audio)
            object.insert(QStringLiteral("channels"), track.channels);
        else
            object.insert(QStringLiteral("picture"), track.picture);
        array.append(object);
    }
    return array;
}

} // namespace

// These are ffmpeg's codec names for subtitles stored as bitmaps. The comparison is exact, and any
// other name, "subrip" for instance, counts as not a picture.
bool TrackFacts::isPictureSubtitle(const QString &codec)
{
    return codec == QLatin1String("hdmv_pgs_subtitle") || codec == QLatin1String("dvd_subtitle") ||
           codec == QLatin1String("dvb_subtitle") || codec == QLatin1String("xsub");
}

// `error` may be null. It is written only when nothing is returned, so a caller should look at the
// result first and not at the text.
std::optional<TrackFacts> TrackFacts::probe(const QString &path, QString *error)
{
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (ffprobe.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate(
                "TrackFacts", "No program named ffprobe was found on the PATH; install ffmpeg.");
        return std::nullopt;
    }
    // "file:" keeps a name with a colon from being read as a protocol.
    const SyncProcess::Result run = SyncProcess::run(
        ffprobe,
        {QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-print_format"),
         QStringLiteral("json"), QStringLiteral("-show_streams"), QStringLiteral("-show_chapters"),
         QStringLiteral("-show_format"), QStringLiteral("file:") + path},
        SyncProcess::Output::Capture);
    std::optional<TrackFacts> facts;
    // Output is parsed only after a run that succeeded; whatever a failed one printed is ignored.
    if (run.succeeded())
        facts = fromProbeJson(run.output);
    // A program that never started has its own reason in run.error. One that ran gets the same
    // message whether it failed or printed something that is not a JSON object.
    if (!facts && error)
        *error = run.started
                     ? QCoreApplication::translate("TrackFacts", "ffprobe could not read \"%1\".")
                           .arg(path)
                     : run.error;
    return facts;
}

// Only a top level that is not an object fails. Absent keys read as empty or 0 along the way, so
// "{}" gives facts with no tracks, no chapters and no title.
std::optional<TrackFacts> TrackFacts::fromProbeJson(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    TrackFacts facts;
    // Tracks are numbered from 1 within their own kind, in stream order: video, audio, audio,
    // subtitle gives audio 1 and 2 and subtitle 1. These are therefore not ffprobe's stream
    // indexes. Streams of other kinds are read but not kept.
    for (const auto &value : root.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject stream = value.toObject();
        const QString type = stream.value(QStringLiteral("codec_type")).toString();
        const QJsonObject tags = stream.value(QStringLiteral("tags")).toObject();
        const QJsonObject disposition = stream.value(QStringLiteral("disposition")).toObject();
        Track track;
        track.codec = stream.value(QStringLiteral("codec_name")).toString();
        track.channels = stream.value(QStringLiteral("channels")).toInt();
        track.language = tags.value(QStringLiteral("language")).toString();
        // "und" is the language code for undetermined; clearing it makes it the same as a missing
        // tag, so describe() says "no language" for both.
        if (track.language == QLatin1String("und"))
            track.language.clear();
        track.title = tags.value(QStringLiteral("title")).toString();
        track.isDefault = disposition.value(QStringLiteral("default")).toInt() == 1;
        track.forced = disposition.value(QStringLiteral("forced")).toInt() == 1;
        if (type == QLatin1String("audio")) {
            // The size is taken before the track is appended, hence the 1 added.
            track.number = static_cast<int>(facts.audio.size()) + 1;
            facts.audio << track;
        } else if (type == QLatin1String("subtitle")) {
            track.number = static_cast<int>(facts.subtitles.size()) + 1;
            track.picture = isPictureSubtitle(track.codec);
            facts.subtitles << track;
        }
    }
    facts.chapters = static_cast<int>(root.value(QStringLiteral("chapters")).toArray().size());
    facts.title = root.value(QStringLiteral("format"))
                      .toObject()
                      .value(QStringLiteral("tags"))
                      .toObject()
                      .value(QStringLiteral("title"))
                      .toString();
    return facts;
}

// Gives one line such as "2  aac, 6 channels, eng, default". The language always has its place,
// even when unknown, while the other details after the codec appear only when they apply. A
// channel count of 0 is left out, as for a subtitle stream that states none.
QString TrackFacts::describe(const Track &track)
{
    QStringList parts{track.codec};
    if (track.channels > 0)
        parts
            << (track.channels == 1
                    ? QCoreApplication::translate("TrackFacts", "1 channel")
                    : QCoreApplication::translate("TrackFacts", "%1 channels").arg(track.channels));
    if (track.picture)
        parts << QCoreApplication::translate("TrackFacts", "picture");
    parts << (track.language.isEmpty() ? QCoreApplication::translate("TrackFacts", "no language")
                                       : track.language);
    if (!track.title.isEmpty())
        //: A track's title, in the quotation marks of the language
        parts << QCoreApplication::translate("TrackFacts", "\u201c%1\u201d").arg(track.title);
    if (track.isDefault)
        parts << QCoreApplication::translate("TrackFacts", "default");
    if (track.forced)
        parts << QCoreApplication::translate("TrackFacts", "forced");
    // The joined text goes in last, so a percent sign and digit in a title are not taken for a
    // place marker by a later arg().
    return QStringLiteral("%1  %2").arg(track.number).arg(parts.join(QStringLiteral(", ")));
}

// The headings with their counts are printed even when there are no tracks, and the last line ends
// in a newline as well.
QString TrackFacts::text() const
{
    QStringList lines;
    lines << QCoreApplication::translate("TrackFacts", "Title: %1")
                 .arg(title.isEmpty() ? QCoreApplication::translate("TrackFacts", "none") : title);
    lines << QCoreApplication::translate("TrackFacts", "Chapters: %1").arg(chapters);
    lines << QCoreApplication::translate("TrackFacts", "Audio tracks: %1").arg(audio.size());
    for (const Track &track : audio)
        lines << QStringLiteral("  ") + describe(track);
    lines << QCoreApplication::translate("TrackFacts", "Subtitle tracks: %1").arg(subtitles.size());
    for (const Track &track : subtitles)
        lines << QStringLiteral("  ") + describe(track);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Title and chapters are written even when empty or 0, and a kind without tracks becomes an empty
// array, so a reader finds the same four keys each time.
QJsonObject TrackFacts::toJson() const
{
    return {{QStringLiteral("title"), title},
            {QStringLiteral("chapters"), chapters},
            {QStringLiteral("audio"), tracksJson(audio, true)},
            {QStringLiteral("subtitles"), tracksJson(subtitles, false)}};
}
