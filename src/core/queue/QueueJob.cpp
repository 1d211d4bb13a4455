#include "queue/QueueJob.h"

#include <array>
#include <utility>

namespace
{
const std::array<std::pair<JobState, const char *>, 6> kStateKeys{{
    {JobState::Waiting, "waiting"},
    {JobState::Running, "running"},
    {JobState::Done, "done"},
    {JobState::Failed, "failed"},
    {JobState::Cancelled, "cancelled"},
    {JobState::Interrupted, "interrupted"},
}};
} // namespace

QString jobStateKey(JobState state)
{
    for (const auto &[value, key] : kStateKeys) {
        if (value == state)
            return QString::fromLatin1(key);
    }
    return {};
}

std::optional<JobState> jobStateFromKey(const QString &key)
{
    for (const auto &[value, name] : kStateKeys) {
        if (key == QLatin1String(name))
            return value;
    }
    return std::nullopt;
}

bool QueueJob::canRetry() const
{
    return state == JobState::Failed || state == JobState::Cancelled ||
           state == JobState::Interrupted;
}

bool QueueJob::isPending() const
{
    return state == JobState::Waiting || state == JobState::Running;
}

bool QueueJob::sourceChangedSince(qint64 size, qint64 modified) const
{
    if (size != sourceSize)
        return true;
    return sourceModified != -1 && modified != sourceModified;
}
