#include "queue/QueuePreflight.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace QueuePreflight
{

Finding check(const QueueJob &job, Finding accepted)
{
    if (accepted == Finding::Ready) {
        const QFileInfo source(job.source);
        if (!source.exists())
            return Finding::SourceMissing;
        // Another file put in the source's place since the job was added would be encoded
        // under the job's name without anyone noticing.
        if (job.sourceChangedSince(source.size(), source.lastModified().toMSecsSinceEpoch()))
            return Finding::SourceChanged;
    }
    if (accepted != Finding::DestinationAppeared) {
        if (QFileInfo(job.destination).isDir())
            return Finding::DestinationFolder;
        // The user agreed to replace only what existed when the job was added.
        if (QFileInfo::exists(job.destination) && !job.overwriteConfirmed)
            return Finding::DestinationAppeared;
    }
    return Finding::Ready;
}

QString skipLine(Finding finding)
{
    switch (finding) {
    case Finding::SourceMissing:
        return QCoreApplication::translate("QueuePreflight", "The source file could not be found.");
    case Finding::SourceChanged:
        return QCoreApplication::translate(
            "QueuePreflight", "Not encoded: the source changed after the job was added.");
    case Finding::DestinationFolder:
        return QCoreApplication::translate("QueuePreflight", "The destination is a folder.");
    case Finding::DestinationAppeared:
        return QCoreApplication::translate(
            "QueuePreflight", "Not overwritten: the destination appeared after the job was added.");
    case Finding::Ready:
        break;
    }
    return {};
}

} // namespace QueuePreflight
