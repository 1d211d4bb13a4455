/*
 * Maps job states to saved words and back, records how a job's source looked when the job was
 * made, and reads its stored JSON back as checked settings. The size and time taken by waitingFor
 * are what sourceChangedSince compares with a later look at the file. The bulk check at the end
 * runs settingsRecord on a list and changes the jobs in place.
 */
#include "queue/QueueJob.h"

#include "encoder/EncodeSettings.h"
#include "presets/Preset.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <array>
#include <utility>

namespace
{
// Both lookups walk this table: a state without a row here would get an empty key, which reads
// back as nothing.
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
    // With equal sizes, 5000 recorded and 6000 now is a change; -1 recorded is not.
    return sourceModified != -1 && modified != sourceModified;
}

QueueJob QueueJob::waitingFor(const EncodeSettings &settings, bool overwriteConfirmed)
{
    // The id and preset name stay empty, and the state stays at its default, Waiting.
    QueueJob job;
    job.source = settings.source;
    job.destination = settings.destination;
    const QFileInfo sourceInfo(settings.source);
    job.sourceSize = sourceInfo.size();
    job.sourceModified = sourceInfo.lastModified().toMSecsSinceEpoch();
    job.settings = settings.toJson();
    job.overwriteConfirmed = overwriteConfirmed;
    return job;
}

// `error` must point to a string, since both failures write through it; success leaves it
// untouched.
std::optional<EncodeSettings> QueueJob::settingsRecord(QString *error) const
{
    QString why;
    std::optional<EncodeSettings> read = EncodeSettings::fromJson(settings, &why);
    if (!read) {
        *error = QCoreApplication::translate("QueueJob", "The saved settings could not be read: %1")
                     .arg(why);
        return std::nullopt;
    }
    // The queue file can be edited, or come from elsewhere: a value no control could hold
    // would reach x264 as it stands, or silently drop an option.
    if (const QString unfit = Preset::check(*read); !unfit.isEmpty()) {
        *error = QCoreApplication::translate("QueueJob", "The saved settings cannot be used: %1.")
                     .arg(unfit);
        return std::nullopt;
    }
    return read;
}

int failWaitingWithUnusableSettings(QList<QueueJob> &jobs)
{
    int failed = 0;
    for (QueueJob &job : jobs) {
        // Jobs in other states keep their outcome and error line, even with unreadable settings.
        if (job.state != JobState::Waiting)
            continue;
        QString why;
        if (!job.settingsRecord(&why)) {
            job.state = JobState::Failed;
            job.errorLine = why;
            ++failed;
        }
    }
    return failed;
}
