#pragma once

#include <QHash>
#include <QString>

// The files the watch has dealt with (queued, refused, found there when a folder was added,
// written by Tessor itself), by their WatchedFile key, kept across restarts in
// `watch-files.tsv` beside the queue. A file once in it is never queued again, whatever
// became of its job (done, failed, removed). The file only grows, one line per file, each
// line written in one append, so a crash loses at most the line being written and two
// writers never mix their lines.
class WatchMemory
{
public:
    explicit WatchMemory(const QString &directory);

    QString filePath() const { return m_path; }
    // Reads the file again (another process may have added to it).
    void reload();
    bool knows(const QString &key) const { return m_states.contains(key); }
    QString stateOf(const QString &key) const { return m_states.value(key); }
    // Notes the file under `state` ("queued", "refused", "present", "output"); an empty
    // text when it was written, else why not (it is then remembered until the app ends).
    QString remember(const QString &key, const QString &state, const QString &path);
    qsizetype size() const { return m_states.size(); }

private:
    QString m_path;
    QHash<QString, QString> m_states;
};
