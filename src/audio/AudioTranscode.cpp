/*
 * Audio encoding returns an empty string here, and the other two calls do nothing.
 */
#include "controller/TessorController.h"

// Not built yet.
QString TessorController::audioEncode(const QString &)
{
    return {};
}
void TessorController::changeAudioMode(QObject *) {}
void TessorController::removeAudioTemporaries() {}
