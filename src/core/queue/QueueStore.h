#pragma once

#include "queue/QueueJob.h"

#include <QList>
#include <QString>

// The queue's file in the user's data folder: read once at start-up, rewritten whole after
// every change. A write goes to a new file renamed over the old one, so a crash at any moment
// leaves either the old queue or the new one, never half of each.
class QueueStore
{
public:
    // `directory` is where queue.json lives; the app passes its AppDataLocation.
    explicit QueueStore(QString directory);

    // The folder the app keeps its queue in (QStandardPaths::AppDataLocation).
    static QString defaultDirectory();

    QString filePath() const;

    struct Loaded {
        QList<QueueJob> jobs;
        // Set when the file could not be read as a queue: where it was kept, and why.
        QString keptAs;
        QString problem;
    };
    // No file gives an empty queue. A damaged file is renamed aside (never deleted: the user
    // may want it) and an empty queue is returned with the reason.
    Loaded load() const;

    // False with `error` set when the file could not be written; the old file then stays.
    bool save(const QList<QueueJob> &jobs, QString *error) const;

private:
    QString m_directory;
};
