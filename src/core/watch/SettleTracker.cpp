/*
 * Keeps one record for each path with the moment its size or time was last seen to change, which
 * settled() measures against the caller's clock. A settled file stays in the tracker and is named
 * again at each call until forget() or clear() drops it.
 */
#include "watch/SettleTracker.h"

bool SettleTracker::observe(const QString &path, qint64 size, qint64 modifiedMs, qint64 nowMs,
                            qint64 settleMs, int entry)
{
    auto found = m_pending.find(path);
    if (found == m_pending.end()) {
        m_pending.insert(path, Pending{size, modifiedMs, nowMs, settleMs, entry, false});
        return true;
    }
    if (found->size != size || found->modifiedMs != modifiedMs) {
        found->size = size;
        found->modifiedMs = modifiedMs;
        // With settleMs at 30000, a change seen at 12000 settles the file from 42000 on.
        found->stableSinceMs = nowMs;
        found->toldWriting = false;
    }
    return false;
}

// The pointer leads into the hash, so it must not be kept across an insertion or removal.
SettleTracker::Pending *SettleTracker::find(const QString &path)
{
    auto found = m_pending.find(path);
    return found == m_pending.end() ? nullptr : &*found;
}

QStringList SettleTracker::settled(qint64 nowMs) const
{
    QStringList paths;
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        if (nowMs - it->stableSinceMs >= it->settleMs)
            paths << it.key();
    }
    paths.sort();
    return paths;
}
