#include "form/TessorController.h"

#include "encoder/EncodeSettings.h"
#include "form/ControllerState.h"
#include "job/EncodeJob.h"
#include "panel/PanelController.h"

// A chunk handed over here takes the one road encoder output takes: the running job reads it
// as its encoder's (OutputClassifier), and the panel shows what the job reports. With no job
// running, a job that never starts reads it as the output of the pass in ControllerState, and
// the panel shows its reports the same way.
void TessorController::parseOutput(const QString &chunk)
{
    if (EncodeJob *job = runningJob()) {
        job->appendOutput(chunk);
        return;
    }
    if (!m_outputReader) {
        m_outputReader = std::make_unique<EncodeJob>(EncodeSettings{}, &m_temporaryFolder);
        if (m_panel)
            m_panel->showOutputOf(m_outputReader.get());
    }
    const ControllerState &state = controllerState();
    m_outputReader->readOutputAs(state.currentPass, state.totalPasses);
    m_outputReader->appendOutput(chunk);
}
