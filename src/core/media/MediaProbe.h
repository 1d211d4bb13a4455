#pragma once

#include "media/ProbeDocument.h"

#include <QString>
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

Result probe(const QString &path);

} // namespace MediaProbe
