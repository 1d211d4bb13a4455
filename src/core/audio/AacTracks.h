#pragma once

#include "encoder/EncodeSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

// Which of the source's audio tracks the AAC modes convert, one AAC each, and the pass's vector
// once they are made. The default choice (the first track) converts the audio source as it
// stands, with the same commands and files as ever; so does a separate audio file, which
// replaces the source's audio. Any other choice reads the source's tracks (one ffprobe run)
// and converts each track it keeps, in the source's order; the bundled encoder gives each AAC
// its track's language, title and flags.
namespace AacTracks
{

struct Plan {
    // The audio source as it stands: one AAC, no track named.
    bool whole = true;
    // Otherwise the kept tracks, 0-based among the source's audio tracks, in its order; none
    // when the choice keeps no track of this source (the file then has no audio).
    QList<int> tracks;
    // Why the source's tracks could not be read; no pass can start then.
    QString error;

    bool keepsNone() const { return !whole && tracks.isEmpty(); }
    bool failed() const { return !error.isEmpty(); }
};

// The plan for a job of these settings; reads the source only when the choice needs it.
Plan plan(const EncodeSettings &settings);

// The alert's texts for a plan that failed.
QString failureTitle();
QString failureText(const EncodeSettings &settings, const Plan &plan);

// Pass `pass`'s vector with the AACs made for the plan (`aacPaths` in its order; none when it
// keeps no track, and then none is written): CommandLine::build's.
QStringList passArguments(const EncodeSettings &settings, const Plan &plan, int pass,
                          const QStringList &aacPaths, int sourceWidth, int sourceHeight);

} // namespace AacTracks
