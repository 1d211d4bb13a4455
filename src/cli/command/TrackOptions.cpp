/*
 * Turns the track options into rules in the encode settings, and prints what tracks a source
 * holds. apply() checks each given rule before storing it, while printProbe() reads a source and
 * writes to the streams its caller passes.
 */
#include "command/TrackOptions.h"

#include "media/TrackFacts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <tuple>

namespace TrackOptions
{

bool apply(EncodeSettings &settings, const std::optional<QString> &audioTracks,
           const std::optional<QString> &subtitles, bool noChapters, QString *error)
{
    // Both options go through the same check in turn. A refused --subtitles comes after the audio
    // rule was stored, so the settings are not to be used after false.
    for (const auto &[option, given, target] :
         {std::tuple{"--audio-tracks", audioTracks, &settings.tracks.audio},
          std::tuple{"--subtitles", subtitles, &settings.tracks.subtitles}}) {
        // An option that was not given leaves the rule already in the settings.
        if (!given)
            continue;
        QString why;
        const QString rule = TrackChoice::normalRule(*given, &why);
        if (rule.isEmpty()) {
            *error = QCoreApplication::translate("TrackOptions",
                                                 "%1 takes all, none, first, or track numbers and "
                                                 "languages separated by commas: %2.")
                         .arg(QLatin1String(option), why);
            return false;
        }
        *target = rule;
    }
    if (noChapters)
        settings.tracks.chapters = false;
    return true;
}

int printProbe(const QString &source, bool json, FILE *out, FILE *err)
{
    QString error;
    std::optional<TrackFacts> facts;
    if (!QFileInfo(source).isFile())
        error = QCoreApplication::translate("TrackOptions", "The source %1 could not be found.")
                    .arg(source);
    else
        facts = TrackFacts::probe(source, &error);
    if (!facts) {
        std::fprintf(err, "tessor encode: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    // Compact JSON has no line end of its own, so one is added.
    const QByteArray text =
        json ? QJsonDocument(facts->toJson()).toJson(QJsonDocument::Compact) + '\n'
             : facts->text().toLocal8Bit();
    std::fputs(text.constData(), out);
    return 0;
}

} // namespace TrackOptions
