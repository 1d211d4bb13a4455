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
        // The file could not even be opened (its permissions), as opposed to read and found
        // damaged: what is in it may be a good queue.
        bool unreadable = false;
    };
    // No file gives an empty queue. A file that cannot be opened or is damaged is renamed
    // aside (never deleted: the user may want it) and an empty queue is returned with the
    // reason. When it cannot be renamed either, it stays where it is and this store refuses
    // every save from then on: a queue nobody could read is never written over.
    Loaded load();

    // False with `error` set when the file could not be written; the old file then stays,
    // byte for byte.
    bool save(const QList<QueueJob> &jobs, QString *error) const;

    // load() found a file it could not read and could not move aside.
    bool leavesFileAlone() const { return m_leaveFileAlone; }

private:
    // A free name beside the queue for a file kept aside: `<prefix>-<date and time>.json`.
    QString asideName(const QString &prefix) const;

    QString m_directory;
    bool m_leaveFileAlone = false;
};
