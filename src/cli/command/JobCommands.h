#pragma once

#include "encoder/EncodeSettings.h"

#include <QString>

class AppTemporaryFolder;

// The commands a job of these settings will run, in the text Copy Command gives once the job
// has run them: the audio step's converters (with its files in a folder of the script's
// own), then every pass's encoder. Nothing runs; the audio step's files are made in
// `folder` to be named, and removed again.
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
