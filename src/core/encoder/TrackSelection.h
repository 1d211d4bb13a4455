#pragma once

#include "media/TrackFacts.h"

#include <QList>
#include <QString>

// Between a rule of TrackChoice and the ticks of one source's tracks, the way the bundled
// encoder reads the rule: the form shows what a rule keeps of the chosen source, and turns
// the user's ticks back into a rule that a preset can carry to other sources.
namespace TrackSelection
{

// Which of `tracks` `rule` keeps; a number past the last track keeps nothing.
QList<bool> kept(const QString &rule, const QList<TrackFacts::Track> &tracks);

// The rule for the ticked tracks: "all", "none", "first", the languages of the ticked tracks
// when they keep exactly those, else their numbers.
QString ruleFor(const QList<bool> &ticked, const QList<TrackFacts::Track> &tracks);

} // namespace TrackSelection
