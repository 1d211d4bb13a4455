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

// The first finding, in the order the queue asks about them; after the user accepted
// `accepted` (SourceChanged or DestinationAppeared), the first finding that follows it. The
// files are looked at anew each time: a question may have stayed open for a while.
Finding check(const QueueJob &job, Finding accepted = Finding::Ready);

// The line a job skipped for `finding` keeps in its row.
QString skipLine(Finding finding);

} // namespace QueuePreflight
