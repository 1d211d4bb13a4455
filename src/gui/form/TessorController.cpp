#include "form/TessorController.h"

#include "encoder/EncoderChoices.h"

#include "form/ControllerState.h"
#include "job/EncodeJob.h"
#include "job/JobRunner.h"
#include "panel/PanelController.h"
#include "platform/Bundle.h"
#include "presets/PresetStore.h"
#include "process/TaskWrapper.h"
#include "widgets/Menu.h"
#include "widgets/PopUp.h"

#include <QLabel>

TessorController::TessorController(QObject *parent)
    : QObject(parent), m_runner(new JobRunner(&m_temporaryFolder, this))
{
    // The runner's first client: a job a front end starts while the app is ending (the queue
    // between two jobs) never starts.
    connect(m_runner, &JobRunner::jobStarted, this, [this](EncodeJob *job) {
        if (m_quitting)
            job->stopSilently();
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
    state.savedTargetSize = QStringLiteral("700");
    state.savedTargetQuality = QString::fromLatin1(
        EncoderChoices::qualityLevels[EncoderChoices::defaultQualityLevelTag].decibels);
    state.deblockChanged = false;
    state.vaqChanged = false;
    state.sarXValue = 1;
    state.sarYValue = 1;
    state.psyRDChanged = false;
    state.totalPasses = 1;
    state.currentPass = 0;
    audioQuality->setMenu(mp3QualityMenu);
    audioQualityLabel->setText(tr("Quality:"));
    audioQuality->setAccessibleName(tr("Audio quality"));
}

void TessorController::setX264Path(const QString &path)
{
    m_x264Path = path;
    m_runner->setEncoderPath(path);
}

void TessorController::scrollToVisible(QObject *)
{
    if (m_panel)
        m_panel->scrollToVisible();
}
