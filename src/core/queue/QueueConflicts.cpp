/*
 * Compares the destination of a new job with the files of each job still to run and puts a clash
 * into words. find goes through the queue and asks sameFile about each pair of paths; message then
 * takes the conflict and the job at its row. Existing files are compared by identity on disk, the
 * others by a normalised path.
 */
#include "queue/QueueConflicts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace QueueConflicts
{

namespace
{

// The folder's real path (links resolved when it exists) joined with the name; a file that
// does not exist yet is still compared by where it will be.
QString normalised(const QString &path)
{
    const QFileInfo info(path);
    // If /v is a link to /data/v, then /v/out.mkv becomes /data/v/out.mkv even before out.mkv
    // exists. canonicalFilePath is empty for a missing folder, hence the fallback to the absolute
    // path.
    const QFileInfo folder(info.absolutePath());
    const QString dir = folder.exists() ? folder.canonicalFilePath() : folder.absoluteFilePath();
    return QDir::cleanPath(dir + QLatin1Char('/') + info.fileName());
}

} // namespace

bool sameFile(const QString &a, const QString &b)
{
    // An empty path names no file, so two empty ones do not count as the same.
    if (a.isEmpty() || b.isEmpty())
        return false;
    struct stat sa {
    };
    struct stat sb {
    };
    // Device and inode decide only when both files exist; if either is missing, the paths are
    // compared instead.
    if (::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
        ::stat(QFile::encodeName(b).constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return normalised(a) == normalised(b);
}

std::optional<Conflict> find(const QList<QueueJob> &jobs, const QString &destination)
{
    for (int row = 0; row < jobs.size(); ++row) {
        const QueueJob &job = jobs.at(row);
        // A job that is no longer pending will neither read nor write again, so its files are free
        // to use.
        if (!job.isPending())
            continue;
        // The lowest row wins, and within a row a shared destination is reported before a source.
        // The row is only valid for the list passed in, until that list changes.
        if (sameFile(destination, job.destination))
            return Conflict{Conflict::SameDestination, row};
        if (sameFile(destination, job.source))
            return Conflict{Conflict::DestinationIsSource, row};
    }
    return std::nullopt;
}

Message message(const Conflict &conflict, const QueueJob &other)
{
    // Rows count from 0 and people from 1: row 2 reads "job 3". Both names go in with one arg
    // call, so a file name that contains "%3" is not taken for a place marker.
    const QString job =
        QCoreApplication::translate("QueueConflicts", "job %1 (%2 → %3)")
            .arg(conflict.row + 1)
            .arg(QFileInfo(other.source).fileName(), QFileInfo(other.destination).fileName());
    if (conflict.kind == Conflict::SameDestination)
        return {QCoreApplication::translate("QueueConflicts", "Destination already queued"),
                QCoreApplication::translate(
                    "QueueConflicts", "Queued %1 already writes this destination. Choose another "
                                      "destination, or remove that job from the queue.")
                    .arg(job)};
    return {QCoreApplication::translate("QueueConflicts", "Destination is a queued source"),
            QCoreApplication::translate(
                "QueueConflicts",
                "This destination is the source of queued %1, which would read it "
                "after this job had replaced it. Choose another destination.")
                .arg(job)};
}

} // namespace QueueConflicts
