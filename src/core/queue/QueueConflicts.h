#pragma once

#include "queue/QueueJob.h"

#include <QList>
#include <QString>
#include <optional>

// Add-time checks of a new job against the jobs still to run.
namespace QueueConflicts
{

struct Conflict {
    enum Kind {
        SameDestination,     // another pending job already writes this file
        DestinationIsSource, // the new destination is what another pending job reads
    } kind;
    int row; // index of the other job in the queue
};

// The first pending (waiting or running) job the new one would clash with. Paths are
// compared as the files they name: relative or absolute, through links to the folder, and
// through links or hard links to an existing file.
std::optional<Conflict> find(const QList<QueueJob> &jobs, const QString &destination);

// Whether two paths name the same file, existing or not (see above).
bool sameFile(const QString &a, const QString &b);

// The alert for a conflict: a title and a text naming the other job by its place in the
// queue and its files.
struct Message {
    QString title;
    QString text;
};
Message message(const Conflict &conflict, const QueueJob &other);

} // namespace QueueConflicts
