#pragma once

#include "audio/AudioConversion.h"
#include "audio/AudioTemporaryFiles.h"
#include "encoder/EncodeSettings.h"
#include "process/SyncProcess.h"

#include <QString>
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
    AudioTemporaryFiles::Pair files;
    Failure failure;
};

// Finds both converters before anything runs, so a missing one costs no conversion of a
// whole soundtrack and leaves no file behind, and makes the step's files in the app's
// folder.
Prepared prepare(const EncodeSettings &settings, const QString &audioSourcePath,
                 AppTemporaryFolder &folder);

// After the converters: the AIFF goes; the AAC path, or empty with `failure` saying which
// converter could not start or failed, in its own words (its AAC goes too).
QString conclude(const AudioTemporaryFiles::Pair &files, const QString &audioSourcePath,
                 const QString &failedStep, const SyncProcess::Result &run, Failure *failure);

// Both files of a step that was stopped.
void discard(const AudioTemporaryFiles::Pair &files);

// afconvert's arguments for the audio mode and the selected quality item: the AIFF at
// `aiffPath` into the AAC at `aacPath` (an estimate's samples are converted so as well).
QStringList afconvertArguments(const EncodeSettings &settings, const QString &aacPath,
                               const QString &aiffPath);

} // namespace AacConversion
