#include "controller/TessorController.h"

// Not built yet.
QStringList TessorController::buildCommandLine()
{
    return {};
}
