#include "form/TessorController.h"

#include "encoder/CommandLine.h"
#include "encoder/EncodeSettings.h"
#include "form/ControllerState.h"
#include "job/EncodeJob.h"

// The passes are counted first, whatever follows; the x264 path is checked before any audio
// is converted, so nothing is converted for an encode that cannot run.
QStringList TessorController::buildCommandLine()
{
    const EncodeSettings settings = jobSettings();
    ControllerState &state = controllerState();
    state.totalPasses = settings.passes();
    if (settings.x264Path.isEmpty())
        return {};

    QString aacPath;
    if (settings.needsAacPreEncode()) {
        // Run on its own, the builder converts the audio itself; the running job converts
        // once, before its first pass, and gives every pass that file.
        aacPath = audioEncode(settings.audioSource);
        // The conversion could not run and has told the user why; no pass can start.
        if (aacPath.isEmpty())
            return {};
    }
    return CommandLine::build(settings, state.currentPass, aacPath, jobSourceWidth(),
                              jobSourceHeight());
}

int TessorController::jobSourceWidth() const
{
    if (const EncodeJob *job = runningJob())
        return job->pictureWidth();
    return controllerState().sourceWidth;
}

int TessorController::jobSourceHeight() const
{
    if (const EncodeJob *job = runningJob())
        return job->pictureHeight();
    return controllerState().sourceHeight;
}

EncodeSettings TessorController::jobSettings() const
{
    // A queued job runs from the settings it was added with; the form may show another job.
    if (const EncodeJob *job = runningJob())
        return job->settings();
    return encodeSettings();
}
