#pragma once

#include "command/ProgressReport.h"
#include "encoder/EncodeSettings.h"

#include <QStringList>
#include <functional>

class AppTemporaryFolder;
class EncodeJob;

// `tessor encode`: reads the line, checks as the form does, then prints the commands or runs
// the one job. Needs a QCoreApplication; returns the exit status.
namespace EncodeCommand
{

int run(const QStringList &arguments);

// Runs one job of these settings to its end in the event loop and reports it in `mode`:
// 0 done, 1 failed (or its report could not be written), 128 + the signal when SIGINT, SIGTERM or
// SIGHUP stopped it. The job's helpers are stopped and its files removed whichever way it ends.
// `follow`, when given, hears of the job before it starts, as the window's clients do.
struct Outcome {
    int status = 0;
    QString line; // the job's error line, or what a done job has to add
    // Standard output could not be written: the job was stopped (status 1), nothing kept.
    bool outputLost = false;
};
Outcome runJob(const EncodeSettings &settings, int sourceWidth, int sourceHeight, double frameRate,
               ProgressReport::Mode mode, AppTemporaryFolder &folder,
               const std::function<void(EncodeJob *)> &follow = {});

// The mode for standard output as it is: a terminal is redrawn, anything else gets lines.
ProgressReport::Mode modeFor(bool json, bool quiet);

} // namespace EncodeCommand
