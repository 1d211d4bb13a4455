#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The files that have appeared and are not yet complete: a file is settled once its size and
// modification time were seen unchanged for the whole settle time. Times are the caller's
// clock in milliseconds, so the rule can be driven without waiting.
class SettleTracker
{
public:
    struct Pending {
        qint64 size = -1;
        qint64 modifiedMs = 0;
        qint64 stableSinceMs = 0;
        qint64 settleMs = 0;
        int entry = -1; // the watch entry that found the file
        bool toldWriting = false;
    };

    // Notes what the file looks like at `nowMs`; true when it is new to the tracker. A
    // change of size or time starts its settle time again.
    bool observe(const QString &path, qint64 size, qint64 modifiedMs, qint64 nowMs, qint64 settleMs,
                 int entry);
    bool contains(const QString &path) const { return m_pending.contains(path); }
    Pending *find(const QString &path);
    void forget(const QString &path) { m_pending.remove(path); }
    void clear() { m_pending.clear(); }
    bool isEmpty() const { return m_pending.isEmpty(); }
    QStringList paths() const { return m_pending.keys(); }
    // The files unchanged for their settle time at `nowMs`.
    QStringList settled(qint64 nowMs) const;

private:
    QHash<QString, Pending> m_pending;
};
