/*
 * Whatever the path, probeMedia gives null and micheck gives false.
 */
#include "controller/TessorController.h"

// Not built yet.
#include "media/ProbeDocument.h"

std::shared_ptr<ProbeDocument> TessorController::probeMedia(const QString &)
{
    return nullptr;
}
bool TessorController::micheck(const QString &)
{
    return false;
}
