#include "media/MediaProbe.h"

#include "platform/Bundle.h"
#include "process/SyncProcess.h"

#include <QDir>

namespace MediaProbe
{

Result probe(const QString &path)
{
    Result result;
    const QString tool = Bundle::pathForResource(QStringLiteral("mediainfo"));
    if (tool.isNull()) {
        result.failure = QStringLiteral("The helper program \"mediainfo\" is missing from %1 or "
                                        "is not executable. Reinstall Tessor to restore it.")
                             .arg(QDir::toNativeSeparators(Bundle::directory()));
        return result;
    }
    // The path is one argument of its own, never seen by a shell. Error output shares the
    // pipe, so whatever the tool complains about is part of what gets parsed.
    const SyncProcess::Result run = SyncProcess::run(tool, {QStringLiteral("--Output=XML"), path},
                                                     SyncProcess::Output::Capture);
    if (!run.started) {
        result.failure = QStringLiteral("The helper program \"mediainfo\" (%1) could not be "
                                        "started: %2. Reinstall Tessor to restore it.")
                             .arg(QDir::toNativeSeparators(tool), run.error);
        return result;
    }
    // A tool that fails but prints a usable description is believed. One that fails and
    // prints no description at all (our helper that cannot run Debian's mediainfo, say) is
    // a broken installation, not a file without video.
    std::shared_ptr<ProbeDocument> document = ProbeDocument::fromData(run.output);
    if (!run.succeeded() && document->nodesForXPath(QStringLiteral("./Mediainfo")).isEmpty()) {
        const QString said = QString::fromLocal8Bit(run.output).trimmed();
        result.failure =
            QStringLiteral("The helper program \"mediainfo\" (%1) failed: %2. "
                           "Reinstall Tessor, or install Debian's mediainfo "
                           "package.")
                .arg(QDir::toNativeSeparators(tool),
                     said.isEmpty()
                         ? (run.crashed
                                ? QStringLiteral("it crashed")
                                : QStringLiteral("it ended with status %1").arg(run.exitCode))
                         : said);
        return result;
    }
    result.document = std::move(document);
    return result;
}

} // namespace MediaProbe
