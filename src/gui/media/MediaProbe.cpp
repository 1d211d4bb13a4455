#include "controller/TessorController.h"
#include "media/ProbeDocument.h"
#include "platform/Bundle.h"
#include "process/SyncProcess.h"

#include <QDir>

std::shared_ptr<ProbeDocument> TessorController::probeMedia(const QString &path)
{
    m_probeFailure.clear();
    const QString tool = Bundle::pathForResource(QStringLiteral("mediainfo"));
    if (tool.isNull()) {
        m_probeFailure = QStringLiteral("The helper program \"mediainfo\" is missing from %1 or is "
                                        "not executable. Reinstall Tessor to restore it.")
                             .arg(QDir::toNativeSeparators(Bundle::directory()));
        return nullptr;
    }
    // The path is one argument of its own, never seen by a shell. Error output shares the
    // pipe, so whatever the tool complains about is part of what gets parsed.
    const SyncProcess::Result result = SyncProcess::run(
        tool, {QStringLiteral("--Output=XML"), path}, SyncProcess::Output::Capture);
    if (!result.started) {
        m_probeFailure = QStringLiteral("The helper program \"mediainfo\" (%1) could not be "
                                        "started: %2. Reinstall Tessor to restore it.")
                             .arg(QDir::toNativeSeparators(tool), result.error);
        return nullptr;
    }
    // The exit status says nothing the document does not: a tool that fails but prints a
    // usable description is believed.
    return ProbeDocument::fromData(result.output);
}

bool TessorController::micheck(const QString &path)
{
    const std::shared_ptr<ProbeDocument> document = probeMedia(path);
    if (!document)
        return false;
    return !document->nodesForXPath(ProbeQuery::videoTracks).isEmpty();
}
