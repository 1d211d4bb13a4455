#pragma once

#include <memory>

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
    int savedQuantizer = 0;
    int savedBitrate = 0;
    int quantStepperValue = 0;
    int sarXValue = 0;
    int sarYValue = 0;
    bool deblockChanged = false;
    bool vaqChanged = false;
    bool psyRDChanged = false;
};

ControllerState &controllerState();
