/*
 * Empty handlers for the tune, the tuning sliders and the AQ checkbox: a call updates no label and
 * sets no flag.
 */
#include "controller/TessorController.h"

// Not built yet.
void TessorController::changeTune(QObject *) {}
void TessorController::updateVAQSlider(QObject *) {}
void TessorController::updateRDSlider(QObject *) {}
void TessorController::updateTrellisSlider(QObject *) {}
void TessorController::updateFadeCompSlider(QObject *) {}
void TessorController::updateDeblockSlider(QObject *) {}
void TessorController::vaqCheck(QObject *) {}
