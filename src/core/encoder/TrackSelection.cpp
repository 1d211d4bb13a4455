/*
 * Translates between a rule and one tick per track, in both directions. kept expands a rule
 * against the track list; ruleFor picks the most portable rule for the ticks and calls kept to
 * prove that a language rule gives the same ticks back.
 */
#include "encoder/TrackSelection.h"

#include "encoder/TrackChoice.h"

#include <QStringList>

#include <algorithm>

namespace TrackSelection
{

QList<bool> kept(const QString &rule, const QList<TrackFacts::Track> &tracks)
{
    QList<bool> keep(tracks.size(), false);
    // A text that is no rule normalizes to empty and falls past every branch, keeping nothing, as
    // "none" does.
    const QString normal = TrackChoice::normalRule(rule, nullptr);
    if (normal == QLatin1String("all")) {
        keep.fill(true);
    } else if (normal == QLatin1String("first")) {
        if (!keep.isEmpty())
            keep[0] = true;
    } else if (!normal.isEmpty() && normal != QLatin1String("none")) {
        for (const QString &item : normal.split(QLatin1Char(','))) {
            bool isNumber = false;
            const int number = item.toInt(&isNumber);
            for (qsizetype i = 0; i < tracks.size(); ++i) {
                // Items add up and a language marks every track that has it: for eng, fra, eng the
                // rule "eng,2" keeps all three.
                if (isNumber ? number == i + 1
                             : tracks[i].language.compare(item, Qt::CaseInsensitive) == 0)
                    keep[i] = true;
            }
        }
    }
    return keep;
}

QString ruleFor(const QList<bool> &ticked, const QList<TrackFacts::Track> &tracks)
{
    const qsizetype count = std::min(ticked.size(), tracks.size());
    const qsizetype keptCount = std::count(ticked.begin(), ticked.begin() + count, true);
    if (keptCount == 0)
        return QStringLiteral("none");
    // Tested against the full track count, so a tick list shorter than the tracks cannot give
    // "all"; a lone ticked track gives "all", not "first".
    if (keptCount == tracks.size())
        return QStringLiteral("all");
    if (keptCount == 1 && ticked.value(0))
        return QStringLiteral("first");
    QStringList languages, numbers;
    for (qsizetype i = 0; i < count; ++i) {
        if (!ticked[i])
            continue;
        numbers << QString::number(i + 1);
        if (!tracks[i].language.isEmpty() && !languages.contains(tracks[i].language.toLower()))
            languages << tracks[i].language.toLower();
    }
    QString byLanguage = languages.join(QLatin1Char(','));
    // With tracks eng, fra, eng, ticking 1 and 3 gives "eng"; ticking only 3 gives "3", because
    // "eng" would bring track 1 back.
    if (languages.size() > 0 && kept(byLanguage, tracks) == ticked.mid(0, tracks.size()))
        return byLanguage;
    return numbers.join(QLatin1Char(','));
}

} // namespace TrackSelection
