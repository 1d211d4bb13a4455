#pragma once

#include "command/EncodeOptions.h"
#include "encoder/EncodeSettings.h"

#include <QString>

// From a command line to the settings record of one encode, through the same readings and
// checks as the form: the settings file or the form's start-up values, then the line's
// options, then the source and audio source read as the choosers read them, then Encode's
// own checks.
namespace EncodeSetup
{

struct Result {
    EncodeSettings settings;
    int width = -1; // the source's picture, as the job will crop it
    int height = -1;
    double frameRate = 0.0; // of the source's video, 0 when unknown
    // 0 when the encode can start; 2 for a value the line got wrong; 1 for a refusal of the
    // files (the form's alert: title and text).
    int status = 0;
    QString title;
    QString text;
    // For an encode that may start: what the user should know first (an HDR source encoded
    // in 8 bits), in words for the user; empty when nothing.
    QString warning;
};

// Reads the files and runs the checks. The destination must not exist unless the options
// allow it (`--overwrite`) or only the commands or a preview's frame are wanted (-o is then
// the frame's file, and the job's destination the one proposed).
Result prepare(const EncodeOptions &options);

// The values the options give, written over `settings`; reads no file. False, with `error`
// saying which value is wrong, when one cannot be taken.
bool applyValues(EncodeSettings &settings, const EncodeOptions &options, QString *error);

} // namespace EncodeSetup
