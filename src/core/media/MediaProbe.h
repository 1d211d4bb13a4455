#pragma once

#include "media/ProbeDocument.h"
#include "process/SyncProcess.h"

#include <QString>
#include <QStringList>
#include <memory>

// A chosen file read through the bundled mediainfo, for the form's browse actions and the
// command line alike. A missing or broken tool is a fault of the installation the user can
// repair, so it is said (`failure`) rather than taken for a file without video.
namespace MediaProbe
{

struct Result {
    std::shared_ptr<ProbeDocument> document; // null when the tool could not tell
    QString failure;                         // why, in words for the user
};

// Waits for the tool; see BackgroundProbe for the form that does not.
Result probe(const QString &path);

// The parts of a probe, for a run that is not waited for: the bundled tool (null, with
// `failure` said, when it is missing), its arguments, and the reading of what it printed.
QString toolFor(QString *failure);
QStringList argumentsFor(const QString &path);
Result fromRun(const QString &tool, const SyncProcess::Result &run);

} // namespace MediaProbe
