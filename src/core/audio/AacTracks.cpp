/*
 * Works out which of the source's audio tracks get an AAC of their own, and later places the
 * finished AACs in the encoder's arguments. plan() comes first, and its result is handed on to
 * failureText() or passArguments(), so the AAC paths must keep the order of its tracks.
 */
#include "audio/AacTracks.h"

#include "encoder/CommandLine.h"
#include "encoder/TrackSelection.h"
#include "media/TrackFacts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace AacTracks
{

Plan plan(const EncodeSettings &settings)
{
    // A pipe or a device is read once, by whoever reads it first: only a file is probed.
    if (!settings.needsAacPreEncode() || settings.tracks.audio == TrackChoice().audio ||
        settings.audioSource != settings.source || !QFileInfo(settings.source).isFile())
        return {};
    Plan plan;
    // Set before the probe, so a failed plan has no tracks and keepsNone() is true for it as well:
    // failed() has to be asked first, or an unreadable source passes for a silent one.
    plan.whole = false;
    const std::optional<TrackFacts> facts = TrackFacts::probe(settings.source, &plan.error);
    if (!facts)
        return plan;
    const QList<bool> kept = TrackSelection::kept(settings.tracks.audio, facts->audio);
    // The index is the track number: kept flags of yes, no, yes give tracks 0 and 2.
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (kept.at(i))
            plan.tracks << static_cast<int>(i);
    }
    return plan;
}

QString failureTitle()
{
    return QCoreApplication::translate("AacTracks", "Audio conversion failed");
}

QString failureText(const EncodeSettings &settings, const Plan &plan)
{
    return QCoreApplication::translate(
               "AacTracks", "The audio tracks of %1 could not be read: %2\n\nKeep only the first "
                            "audio track (Adjust Tracks…), or choose an audio mode other than AAC.")
        .arg(QDir::toNativeSeparators(settings.source), plan.error);
}

QStringList passArguments(const EncodeSettings &settings, const Plan &plan, int pass,
                          const QStringList &aacPaths, int sourceWidth, int sourceHeight)
{
    if (plan.keepsNone()) {
        // Nothing of the source's sound is kept: the pass is built as one without audio.
        EncodeSettings silent = settings;
        silent.audioSource.clear();
        return CommandLine::build(silent, pass, QString(), sourceWidth, sourceHeight);
    }
    // value(0) gives an empty path when the list is empty, where at(0) would assert.
    return CommandLine::build(settings, pass, aacPaths.value(0), sourceWidth, sourceHeight,
                              aacPaths.mid(1));
}

} // namespace AacTracks
