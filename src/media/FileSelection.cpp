/*
 * These handlers ignore their argument and return without changing any state.
 */
#include "controller/TessorController.h"

// Not built yet.
void TessorController::sourceBrowse(QObject *) {}
void TessorController::audioSourceBrowse(QObject *) {}
void TessorController::destBrowse(QObject *) {}
void TessorController::changeContainer(QObject *) {}
