/*
 * Gives these controller methods empty bodies, so calls to them link and return at once, ignoring
 * their arguments.
 */
#include "controller/TessorController.h"

// Not built yet.
void TessorController::encode(QObject *) {}
void TessorController::clickCancelButton(QObject *) {}
void TessorController::execx264() {}
void TessorController::appendOutput(const QString &) {}
void TessorController::processStarted() {}
void TessorController::processFinished() {}
