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
    // A tool that fails but prints a usable description is believed. One that fails and
    // prints no description at all (our helper that cannot run Debian's mediainfo, say) is
    // a broken installation, not a file without video.
    std::shared_ptr<ProbeDocument> document = ProbeDocument::fromData(result.output);
    if (!result.succeeded() && document->nodesForXPath(QStringLiteral("./Mediainfo")).isEmpty()) {
        const QString said = QString::fromLocal8Bit(result.output).trimmed();
        m_probeFailure =
            QStringLiteral("The helper program \"mediainfo\" (%1) failed: %2. "
                           "Reinstall Tessor, or install Debian's mediainfo "
                           "package.")
                .arg(QDir::toNativeSeparators(tool),
                     said.isEmpty()
                         ? (result.crashed
                                ? QStringLiteral("it crashed")
                                : QStringLiteral("it ended with status %1").arg(result.exitCode))
                         : said);
        return nullptr;
    }
    return document;
}

bool TessorController::micheck(const QString &path)
{
    const std::shared_ptr<ProbeDocument> document = probeMedia(path);
    if (!document)
        return false;
    return !document->nodesForXPath(ProbeQuery::videoTracks).isEmpty();
}

VideoFacts TessorController::probeVideoFacts(const QString &path)
{
    const QString tool = Bundle::pathForResource(QStringLiteral("mediainfo"));
    if (tool.isNull() || path.isEmpty())
        return {};
    const SyncProcess::Result result =
        SyncProcess::run(tool, {VideoFacts::informArgument(), path}, SyncProcess::Output::Capture);
    if (!result.started)
        return {};
    return VideoFacts::fromInform(QString::fromUtf8(result.output));
}
