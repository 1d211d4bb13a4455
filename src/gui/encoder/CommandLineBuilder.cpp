#include "controller/TessorController.h"

#include "controller/ControllerState.h"
#include "encoder/CommandLine.h"
#include "encoder/EncodeSettings.h"

// The passes are counted first, whatever follows; the x264 path is checked before any audio
// is converted, so nothing is converted for an encode that cannot run.
QStringList TessorController::buildCommandLine()
{
    // A queued job runs from the settings it was added with; the form may show another job.
    const EncodeSettings settings = m_queuedSettings ? *m_queuedSettings : encodeSettings();
    ControllerState &state = controllerState();
    state.totalPasses = settings.passes();
    if (settings.x264Path.isEmpty())
        return {};

    QString aacPath;
    if (settings.needsAacPreEncode()) {
        aacPath = audioEncode(settings.audioSource);
        // The conversion could not run and has told the user why; no pass can start.
        if (aacPath.isEmpty())
            return {};
    }
    return CommandLine::build(settings, state.currentPass, aacPath);
}
