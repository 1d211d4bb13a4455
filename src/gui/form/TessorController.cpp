#include "form/TessorController.h"

#include "form/ControllerState.h"
#include "job/EncodeJob.h"
#include "job/JobRunner.h"
#include "panel/ProgressPanel.h"
#include "platform/Bundle.h"
#include "presets/PresetStore.h"
#include "process/TaskWrapper.h"
#include "widgets/Menu.h"
#include "widgets/PopUp.h"
#include "widgets/TextView.h"

#include <QLabel>
#include <QPlainTextEdit>

TessorController::TessorController(QObject *parent)
    : QObject(parent), m_runner(new JobRunner(&m_temporaryFolder, this)),
      m_panel(std::make_unique<ProgressPanel>(*this))
{
    // The first of the runner's clients: the form's view and the panel hear each job before
    // anything else does, whoever started it.
    connect(m_runner, &JobRunner::jobStarted, this, [this](EncodeJob *job) {
        if (m_quitting) {
            job->stopSilently();
            return;
        }
        // bridge until the panel follows the runner
        if (job->isQueued()) {
            window()->setVisible(false);
            encodePanel->setVisible(true);
            controllerState().currentPass = 1;
        }
        followJob(job);
    });
}

TessorController::~TessorController()
{
    // The form goes while a pass runs (the app quits, a test tears down): stop the encoder
    // and its children now, without reporting to controls that are being destroyed.
    stopJobSilently();
}

void TessorController::awakeFromNib()
{
    ControllerState &state = controllerState();
    setX264Path(Bundle::pathForResource(QStringLiteral("x264")));
    findRunning = false;
    state.sourceHeight = -1;
    state.sourceWidth = -1;
    state.quantStepperValue = 20;
    state.savedQuantizer = 20;
    state.savedBitrate = 1000;
    state.deblockChanged = false;
    state.vaqChanged = false;
    state.sarXValue = 1;
    state.sarYValue = 1;
    state.psyRDChanged = false;
    state.totalPasses = 1;
    state.currentPass = 0;
    audioQuality->setMenu(mp3QualityMenu);
    audioQualityLabel->setText(QStringLiteral("Quality:"));
    audioQuality->setAccessibleName(QStringLiteral("Audio quality"));
}

void TessorController::setX264Path(const QString &path)
{
    m_x264Path = path;
    m_runner->setEncoderPath(path);
}

void TessorController::scrollToVisible(QObject *)
{
    if (textWindow)
        TextView::scrollToEnd(textWindow);
}
