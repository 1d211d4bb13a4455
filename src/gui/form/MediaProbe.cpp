/*
 * Probes a media file and answers whether it has video tracks; both calls overwrite
 * m_probeFailure, so it tells of the latest probe only.
 */
#include "media/MediaProbe.h"
#include "form/TessorController.h"
#include "media/ProbeDocument.h"

std::shared_ptr<ProbeDocument> TessorController::probeMedia(const QString &path)
{
    MediaProbe::Result result = MediaProbe::probe(path);
    m_probeFailure = result.failure;
    return std::move(result.document);
}

bool TessorController::micheck(const QString &path)
{
    const std::shared_ptr<ProbeDocument> document = probeMedia(path);
    if (!document)
        return false;
    return !document->nodesForXPath(ProbeQuery::videoTracks).isEmpty();
}
