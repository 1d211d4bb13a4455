#pragma once

#include "watch/WatchEntry.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The watched folders' file, `watch.json` beside the queue. The window and `tessor watch`
// read and change the same file: each change reads it, changes it and writes it back whole
// (a new file renamed over the old one) under a lock file, so two changes at once never
// lose one of them and a reader never sees half a list.
class WatchList
{
public:
    explicit WatchList(QString directory);

    QString directory() const { return m_directory; }
    QString filePath() const;

    // No file is an empty list; a file that cannot be read gives nothing and `error` says why.
    std::optional<QList<WatchEntry>> load(QString *error) const;
    // Reads the list, lets `change` alter it and writes it back; false with `error` set when
    // the file could not be read, locked or written (the old file then stays as it was).
    bool change(const std::function<void(QList<WatchEntry> &)> &change, QString *error) const;
    // Appends the entry; its place in the list (from 1), or 0 with `error` saying why not: the
    // folder is watched already, or the list could not be changed.
    int add(const WatchEntry &entry, QString *error) const;

private:
    QString m_directory;
};
