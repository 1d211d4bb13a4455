/*
 * Keeps the list of watched folders in one file and lets several processes change it. Nothing is
 * cached: each load reads the disk again, and every change runs lock, load, edit, write in that
 * order. Adding an entry is one such change, with the check for duplicates made inside it.
 */
#include "watch/WatchList.h"

#include "platform/WholeFile.h"
#include "presets/Preset.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

WatchList::WatchList(QString directory) : m_directory(std::move(directory)) {}

QString WatchList::filePath() const
{
    return QDir(m_directory).filePath(QStringLiteral("watch.json"));
}

std::optional<QList<WatchEntry>> WatchList::load(QString *error) const
{
    if (!QFileInfo::exists(filePath()))
        return QList<WatchEntry>();
    // Takes the reason from either step, reading or parsing, so both failures get the file's path
    // in front below.
    QString why;
    // A list of folders is small; anything larger is no list of ours.
    const std::optional<QByteArray> bytes =
        WholeFile::readSmall(filePath(), Preset::largestFile * 10, &why);
    std::optional<QList<WatchEntry>> entries;
    if (bytes)
        entries = WatchEntries::fromDocument(*bytes, &why);
    if (!entries)
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(filePath()), why);
    return entries;
}

bool WatchList::change(const std::function<void(QList<WatchEntry> &)> &change, QString *error) const
{
    // The lock file lies in this folder too, so the folder must exist before the lock is tried.
    if (!QDir().mkpath(m_directory)) {
        *error = QCoreApplication::translate("WatchList", "the folder %1 could not be made")
                     .arg(QDir::toNativeSeparators(m_directory));
        return false;
    }
    QLockFile lock(filePath() + QStringLiteral(".lock"));
    // Waits up to five seconds for another holder. The lock is released when `lock` goes out of
    // scope, on each way out below.
    if (!lock.tryLock(5000)) {
        *error = QCoreApplication::translate("WatchList", "%1 is being changed by another Tessor")
                     .arg(QDir::toNativeSeparators(filePath()));
        return false;
    }
    // Read only once the lock is held, so the edit starts from what the last writer left.
    std::optional<QList<WatchEntry>> entries = load(error);
    if (!entries)
        return false;
    change(*entries);
    const QString failure = WholeFile::write(filePath(), WatchEntries::toDocument(*entries));
    if (!failure.isEmpty()) {
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(filePath()), failure);
        return false;
    }
    return true;
}

int WatchList::add(const WatchEntry &entry, QString *error) const
{
    int place = 0;
    bool watched = false;
    const bool changed = change(
        [&](QList<WatchEntry> &entries) {
            for (const WatchEntry &other : std::as_const(entries)) {
                // Cleaned paths make /v/in/ and /v/in the same folder.
                if (QDir::cleanPath(other.folder) == QDir::cleanPath(entry.folder))
                    watched = true;
            }
            // Leaves the list as it was, yet change() still writes it back and returns true;
            // `watched` is what tells the two outcomes apart.
            if (watched)
                return;
            entries.append(entry);
            place = static_cast<int>(entries.size());
        },
        error);
    // When change() itself failed, `error` already holds its reason and must not be replaced. For
    // a duplicate, `place` is still 0.
    if (changed && watched)
        *error = QCoreApplication::translate("WatchList", "%1 is watched already.")
                     .arg(QDir::toNativeSeparators(entry.folder));
    return changed ? place : 0;
}
