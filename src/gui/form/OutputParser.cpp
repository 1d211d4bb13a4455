#include "form/TessorController.h"

#include "form/ControllerState.h"
#include "job/EncodeJob.h"
#include "job/OutputClassifier.h"
#include "panel/ProgressPanel.h"
#include "widgets/Dialogs.h"

// The rules live in OutputClassifier, which the running job applies to its encoder's output;
// here a chunk handed over directly is read the same way and shown on the panel with the
// pass numbers of ControllerState.
void TessorController::parseOutput(const QString &chunk)
{
    using Kind = OutputClassifier::Action::Kind;
    const ControllerState &state = controllerState();
    const OutputClassifier::Verdict verdict =
        OutputClassifier::classify(chunk, state.currentPass, state.totalPasses, m_unfinishedError);
    m_unfinishedError = verdict.unfinishedError;
    for (const OutputClassifier::Action &action : verdict.actions) {
        switch (action.kind) {
        case Kind::Show:
            m_panel->showText(action.text);
            break;
        case Kind::Progress:
            m_panel->showProgress(state.currentPass, state.totalPasses, action.percent, action.fps,
                                  action.eta);
            break;
        case Kind::Attention:
            Dialogs::requestAttention();
            break;
        case Kind::Alert:
            reportEncodeFailure(action.text);
            break;
        }
    }
}

void TessorController::reportEncodeFailure(const QString &text)
{
    // A queued job does not hold the queue on a modal alert: its row shows the error line.
    if (const EncodeJob *job = runningJob(); job && job->isQueued())
        return;
    Dialogs::alert(OutputClassifier::alertTitle(), OutputClassifier::alertText(text));
}
