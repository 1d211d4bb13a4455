#pragma once

#include "queue/QueueJob.h"

#include <QString>

// What stands between a waiting job and its start, looked at just before it runs: its files
// may have changed since it was added.
namespace QueuePreflight
{

enum class Finding {
    Ready,
    SourceMissing,       // the job fails
    SourceChanged,       // another size or time: ask, or leave it cancelled
    DestinationFolder,   // the job fails
    DestinationAppeared, // not there when added: ask, or leave it cancelled
};

// The first finding, in the order the queue asks about them.
Finding check(const QueueJob &job);

// The line a job skipped for `finding` keeps in its row.
QString skipLine(Finding finding);

} // namespace QueuePreflight
