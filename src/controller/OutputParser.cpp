#include "controller/TessorController.h"

// Not built yet.
void TessorController::parseOutput(const QString &) {}
