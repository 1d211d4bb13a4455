#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

#include "encoder/EncodeSettings.h"
#include "estimate/Estimate.h"

// Where a queued job stands. A job found running when a saved queue is read back was cut
// short by a crash or a kill and becomes Interrupted.
enum class JobState { Waiting, Running, Done, Failed, Cancelled, Interrupted };

// The word a state is saved as ("waiting", "running", ...) and shown as.
QString jobStateKey(JobState state);
std::optional<JobState> jobStateFromKey(const QString &key);

// One encode waiting in, running from or finished in the queue.
struct QueueJob {
    QString id; // stable across saves, moves and retries
    QString source;
    QString destination;
    qint64 sourceSize = -1;
    // The source's modification time when the job was added, in milliseconds since the
    // epoch; -1 when it was not recorded (queues saved by earlier versions).
    qint64 sourceModified = -1;
    // The form's encode settings when the job was added, as their own JSON document.
    QJsonObject settings;
    // The preset the settings came from, for the row to name; empty when they are the form's.
    QString presetName;
    // The user agreed at add time to replace a destination that existed then; a destination
    // that appears later is not overwritten without asking again.
    bool overwriteConfirmed = false;
    JobState state = JobState::Waiting;
    int pass = 0;   // the pass running or reached, 1-based; 0 before the first
    int passes = 0; // the job's number of passes once known
    double percent = 0.0;
    // What an estimate by samples said of the job's file (the queue window's, or the job's own
    // for a target), kept to set against the file once it is made.
    std::optional<Estimate> estimate;
    // Why a failed or cancelled job ended, or what a done one has to add ("Done, but the
    // source ended early: ..."), as the user was told.
    QString errorLine;

    // Failed, cancelled and interrupted jobs can be put back in line.
    bool canRetry() const;
    // Waiting or running: the job will still write its destination and read its source.
    bool isPending() const;
    // Whether the source now has another size, or another modification time where one was
    // recorded, than when the job was added: it may be another video altogether.
    bool sourceChangedSince(qint64 size, qint64 modified) const;

    // The settings, read and checked as a preset's are; nothing, with `error` the line the
    // job fails with (naming the key), when they cannot be used.
    std::optional<EncodeSettings> settingsRecord(QString *error) const;

    // A waiting job for these settings, with the source's size and modification time as
    // they are now, so that a later change of the source can be seen.
    static QueueJob waitingFor(const EncodeSettings &settings, bool overwriteConfirmed);
};

// A queue read from its file keeps every job, but a waiting one whose settings cannot be used
// (see settingsRecord) is marked failed with the reason, so that it never runs as it stands
// and its row says why. Returns how many were.
int failWaitingWithUnusableSettings(QList<QueueJob> &jobs);
