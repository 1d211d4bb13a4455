#pragma once

#include "media/SourceFacts.h"

#include <QString>
#include <memory>
#include <optional>

class TaskWrapper;

// The program-wide variables the controller's operations share. One set per process,
// touched only on the main thread; zero, false or none until the start-up step runs. It is
// never destroyed, so nothing here runs while the process exits.
struct ControllerState {
    int currentPass = 0;
    int totalPasses = 0;
    std::shared_ptr<TaskWrapper> encoderTask;
    int sourceWidth = 0;
    int sourceHeight = 0;
    // What the probes of the chosen source and audio source found, and the paths they read:
    // the settings record carries them while the fields still name those files.
    QString probedSource;
    std::optional<SourceFacts> sourceFacts;
    QString probedAudioSource;
    std::optional<SourceFacts> audioSourceFacts;
    int savedQuantizer = 0;
    int savedBitrate = 0;
    // The target size (in the unit beside it) and the target SSIM put aside while another
    // rate mode shows, as typed.
    QString savedTargetSize;
    QString savedTargetQuality;
    int quantStepperValue = 0;
    int sarXValue = 0;
    int sarYValue = 0;
    bool deblockChanged = false;
    bool vaqChanged = false;
    bool psyRDChanged = false;
};

ControllerState &controllerState();
