#pragma once

#include <QString>

// Something the watch did or found, for a log line or the window's status.
struct WatchEvent {
    enum class Kind {
        Watching, // an entry's folder is watched (detail: where its files go)
        Arrived,  // a new video appeared; it is queued once it settles
        Writing,  // it holds still but a process still has it open for writing
        Gone,     // it went (deleted or renamed) before it settled
        Queued,   // it became a waiting job (detail: its destination)
        Skipped,  // it was complete but not queued (detail: why)
        Started,  // the queue started by itself for it
        Problem   // the watch could not do its part (detail: what and what to do)
    };
    Kind kind = Kind::Problem;
    QString path;
    QString detail;

    // The event's name in a log line and in JSON ("arrived", "queued", ...).
    static QString name(Kind kind);
};
