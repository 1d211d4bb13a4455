/*
 * Empty handlers for the rate value and the sample aspect terms: a call changes no field, stepper
 * or state.
 */
#include "controller/TessorController.h"

// Not built yet.
void TessorController::changeRateMode(QObject *) {}
void TessorController::updateQuantStepper() {}
void TessorController::quantStepperSet(QObject *) {}
void TessorController::sarxStepperSet(QObject *) {}
void TessorController::updateSARXStepper() {}
void TessorController::saryStepperSet(QObject *) {}
void TessorController::updateSARYStepper() {}
