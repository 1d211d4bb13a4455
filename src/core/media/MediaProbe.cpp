#include "media/MediaProbe.h"

#include "platform/Bundle.h"
#include "process/SyncProcess.h"

#include <QCoreApplication>
#include <QDir>

namespace MediaProbe
{

QString toolFor(QString *failure)
{
    QString tool = Bundle::pathForResource(QStringLiteral("mediainfo"));
    if (tool.isNull())
        *failure = QCoreApplication::translate(
                       "MediaProbe", "The helper program \"mediainfo\" is missing from %1 or "
                                     "is not executable. Reinstall Tessor to restore it.")
                       .arg(QDir::toNativeSeparators(Bundle::directory()));
    return tool;
}

QStringList argumentsFor(const QString &path)
{
    // The path is one argument of its own, never seen by a shell. The full description
    // gives each field first as a bare number, then in the words the checks have always read.
    return {QStringLiteral("--Full"), QStringLiteral("--Output=XML"), path};
}

Result fromRun(const QString &tool, const SyncProcess::Result &run)
{
    Result result;
    if (!run.started) {
        result.failure = QCoreApplication::translate(
                             "MediaProbe", "The helper program \"mediainfo\" (%1) could not be "
                                           "started: %2. Reinstall Tessor to restore it.")
                             .arg(QDir::toNativeSeparators(tool), run.error);
        return result;
    }
    // Error output shares the pipe, so whatever the tool complains about is part of what
    // gets parsed. A tool that fails but prints a usable description is believed. One that
    // fails and prints no description at all (our helper that cannot run Debian's
    // mediainfo, say) is a broken installation, not a file without video.
    std::shared_ptr<ProbeDocument> document = ProbeDocument::fromData(run.output);
    if (!run.succeeded() && document->nodesForXPath(QStringLiteral("./Mediainfo")).isEmpty()) {
        const QString said = QString::fromLocal8Bit(run.output).trimmed();
        result.failure =
            QCoreApplication::translate("MediaProbe",
                                        "The helper program \"mediainfo\" (%1) failed: %2. "
                                        "Reinstall Tessor, or install Debian's mediainfo "
                                        "package.")
                .arg(QDir::toNativeSeparators(tool),
                     said.isEmpty()
                         ? (run.crashed ? QCoreApplication::translate("MediaProbe", "it crashed")
                                        : QCoreApplication::translate("MediaProbe",
                                                                      "it ended with status %1")
                                              .arg(run.exitCode))
                         : said);
        return result;
    }
    result.document = std::move(document);
    return result;
}

std::optional<SourceFacts> Result::facts() const
{
    if (!document || !identity)
        return std::nullopt;
    return SourceFacts::read(*identity, *document);
}

Result probe(const QString &path)
{
    Result result;
    QString tool = toolFor(&result.failure);
    if (tool.isNull())
        return result;
    // Taken before the tool reads the file, so that a change during the read shows later.
    const std::optional<FileIdentity> identity = FileIdentity::of(path);
    result =
        fromRun(tool, SyncProcess::run(tool, argumentsFor(path), SyncProcess::Output::Capture));
    result.identity = identity;
    return result;
}

} // namespace MediaProbe
