#include "controller/TessorController.h"

#include "controller/ControllerState.h"
#include "encoder/CommandLine.h"
#include "encoder/EncodeSettings.h"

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
        // A job converts once, before its first pass, and gives every pass that file.
        aacPath = m_jobAudioFile.isEmpty() ? audioEncode(settings.audioSource) : m_jobAudioFile;
        // The conversion could not run and has told the user why; no pass can start.
        if (aacPath.isEmpty())
            return {};
    }
    return CommandLine::build(settings, state.currentPass, aacPath, jobSourceWidth(),
                              jobSourceHeight());
}

int TessorController::jobSourceWidth() const
{
    if (m_jobSource.width > 0 && m_jobSource.height > 0)
        return m_jobSource.width;
    return m_queuedSettings ? -1 : controllerState().sourceWidth;
}

int TessorController::jobSourceHeight() const
{
    if (m_jobSource.width > 0 && m_jobSource.height > 0)
        return m_jobSource.height;
    return m_queuedSettings ? -1 : controllerState().sourceHeight;
}

EncodeSettings TessorController::jobSettings() const
{
    // A queued job runs from the settings it was added with; the form may show another job.
    return m_queuedSettings ? *m_queuedSettings : encodeSettings();
}
