#pragma once

#include "watch/SettleTracker.h"
#include "watch/WatchEntry.h"
#include "watch/WatchEvent.h"
#include "watch/WatchMemory.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

class BatchIntake;
class QFileInfo;
class QueueSession;

// The watched folders at work for the holder of the queue (the window or `tessor watch`):
// each new video in an entry's folder is followed until it is complete (its size and time
// unchanged for the entry's settle time, and no process holding it open for writing), then
// probed and added to the queue as Add Files adds a file, with the entry's settings, and
// remembered so that it is never queued again. The system's notifications say when a folder
// changed; a rescan at a longer interval finds what a network folder never announces.
// Never taken: hidden files (Tessor's temporaries), files that are a queued job's
// destination, and the destination folder of an entry where it lies inside a watched folder.
class FolderWatch : public QObject
{
    Q_OBJECT
public:
    // `directory` holds the queue, the watch list and the watch's memory.
    FolderWatch(QueueSession &session, const QString &directory, QObject *parent = nullptr);
    ~FolderWatch() override;

    // Reads the entries and starts watching; only while the session holds the queue.
    void start();
    void stop();
    bool isActive() const { return m_active; }
    const QList<WatchEntry> &entries() const { return m_entries; }
    // Reads every folder now, as the periodic rescan does.
    void rescan() { scanAll(); }

    // How often every folder is read again (60 s) and how often the files that have not
    // settled yet are looked at (1 s).
    void setRescanInterval(int ms) { m_rescan.setInterval(ms); }
    void setCheckInterval(int ms) { m_check.setInterval(ms); }

    // Notes the videos already in the entry's folder as there before the entry, so that only
    // files that arrive later are queued (Add Folder is for those already there). A file
    // still growing is no such file: it is queued once it settles. Empty, or why the memory
    // could not be written.
    static QString rememberPresentFiles(const WatchEntry &entry, WatchMemory &memory);

signals:
    void event(const WatchEvent &event);

private:
    enum class Recurse { All, NewOnly };
    struct Intake {
        QString path;
        QString key;
        WatchEntry entry;
    };
    void emitEvent(WatchEvent::Kind kind, const QString &path, const QString &detail = {});
    bool reloadEntries();
    void listMaybeChanged();
    void rewatch();
    void scanAll();
    void folderChanged(const QString &path);
    void scanDirectory(int entry, const QString &directory, Recurse recurse);
    void considerFile(int entry, const QFileInfo &info);
    bool isExcludedFolder(int entry, const QString &directory) const;
    void checkPending();
    void takeNext();
    void intakeFinished();
    void rememberQueuedSources();
    QString listStamp() const;

    QueueSession &m_session;
    QString m_directory;
    WatchMemory m_memory;
    QList<WatchEntry> m_entries;
    QString m_listStamp;
    bool m_active = false;
    QFileSystemWatcher m_watcher;
    QSet<QString> m_watched;
    QTimer m_rescan;
    QTimer m_check;
    QElapsedTimer m_clock;
    SettleTracker m_tracker;
    // Files looked at and left alone (remembered, a job's destination), with the size and
    // time they had then: a rescan passes them by without reading them again.
    QHash<QString, QPair<qint64, qint64>> m_decided;
    // The destinations of the queue's jobs, read again at each scan.
    QSet<QString> m_destinations;
    QSet<QString> m_missingTold;
    QList<Intake> m_intake;
    QSet<QString> m_intakeKeys;
    QPointer<BatchIntake> m_batch;
    Intake m_current;
};
