#pragma once

#include "encoder/EncodeSettings.h"

#include <QString>

class AppTemporaryFolder;

// The commands a job of these settings will run, in the text Copy Command gives once the job
// has run them: the copy of a subtitle track burned in, the audio step's converters (with
// their files in a folder of the script's own), then every pass's encoder. Nothing runs but
// the probe of the track's codec; the files are made in `folder` to be named, and removed
// again.
namespace JobCommands
{

struct Text {
    QString commands; // empty when the job could not start
    QString title;    // else why, as the job would say it
    QString text;
};

Text shellText(const EncodeSettings &settings, int sourceWidth, int sourceHeight,
               AppTemporaryFolder &folder);

} // namespace JobCommands
