#pragma once

#include "audio/AudioConversion.h"
#include "audio/AudioTemporaryFiles.h"
#include "encoder/EncodeSettings.h"
#include "process/SyncProcess.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class AppTemporaryFolder;

// The AAC pre-encode of one job: avconv turns the audio source into an AIFF, afconvert that
// into the AAC the encoder is given. Both run as the steps of an AudioConversion; what can go
// wrong is said as an alert (title and text) the caller shows.
namespace AacConversion
{

struct Failure {
    QString title;
    QString text;
    bool isNull() const { return title.isNull(); }
};

// The steps and their files, ready to start.
struct Prepared {
    std::unique_ptr<AudioConversion> conversion; // null when it cannot run: `failure` says why
    // An AIFF and an AAC for each track converted, in the order they are converted; the
    // first pair also holds the step's mark, which goes once every AAC is whole.
    QList<AudioTemporaryFiles::Pair> files;
    Failure failure;

    // Every file made, in that order: each pair's AIFF and AAC, then the mark.
    QStringList paths() const;
};

// Finds both converters before anything runs, so a missing one costs no conversion of a
// whole soundtrack and leaves no file behind, and makes the step's files in the app's
// folder. With no `tracks`, the audio source's sound as ffmpeg picks it is converted into
// one AAC, as always; else each of those tracks (0-based among its audio tracks) into an AAC
// of its own, one after another in the order given, avconv then afconvert for each.
Prepared prepare(const EncodeSettings &settings, const QString &audioSourcePath,
                 AppTemporaryFolder &folder, const QList<int> &tracks = {});

// After the converters: the AIFFs go; the AAC paths in the order of `files`, or none with
// `failure` saying which converter could not start or failed, in its own words (the AACs go
// too).
QStringList conclude(const QList<AudioTemporaryFiles::Pair> &files, const QString &audioSourcePath,
                     const QString &failedStep, const SyncProcess::Result &run, Failure *failure);

// Every file of a step that was stopped.
void discard(const QList<AudioTemporaryFiles::Pair> &files);

// afconvert's arguments for the audio mode and the selected quality item: the AIFF at
// `aiffPath` into the AAC at `aacPath` (an estimate's samples are converted so as well).
QStringList afconvertArguments(const EncodeSettings &settings, const QString &aacPath,
                               const QString &aiffPath);

} // namespace AacConversion
