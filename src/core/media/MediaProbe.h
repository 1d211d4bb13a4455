#pragma once

#include "media/FileIdentity.h"
#include "media/ProbeDocument.h"
#include "media/SourceFacts.h"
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
    // The file as it was just before the tool read it; none when it is not a regular file.
    std::optional<FileIdentity> identity;

    // What a job and the estimate need of the file, for as long as it stays the one read;
    // none without a document or an identity.
    std::optional<SourceFacts> facts() const;
};

// The one reading of a chosen file: mediainfo's full description, which holds the checks'
// fields and also the bare numbers a job reads (frame count, duration in milliseconds), so
// that nothing runs the tool on the file again. Waits for the tool; see BackgroundProbe for
// the form that does not.
Result probe(const QString &path);

// The parts of a probe, for a run that is not waited for: the bundled tool (null, with
// `failure` said, when it is missing), its arguments, and the reading of what it printed
// (the caller notes the identity before the run).
QString toolFor(QString *failure);
QStringList argumentsFor(const QString &path);
Result fromRun(const QString &tool, const SyncProcess::Result &run);

} // namespace MediaProbe
