#include "controller/TessorController.h"

// Not built yet.
void TessorController::changeSAR(QObject *) {}
