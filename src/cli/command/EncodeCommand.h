#pragma once

#include "command/ProgressReport.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

class EncodeJob;
class JobRunner;

// `tessor encode`: reads the line, checks as the form does, then prints the commands or runs
// the one job. Needs a QCoreApplication; returns the exit status.
namespace EncodeCommand
{

int run(const QStringList &arguments);

// How a job followed without a window ended: 0 done, 1 failed (or its report could not be
// written), 128 + the signal when SIGINT, SIGTERM or SIGHUP stopped it; -1 while it runs.
struct Outcome {
    int status = -1;
    QString line; // the job's error line, or what a done job has to add
    // Standard output could not be written: the job was stopped (status 1), nothing kept.
    bool outputLost = false;
};

// Follows each job the runner announces with a progress report of its own in `mode`, as
// `tessor encode` follows its one job and `tessor queue run` each of its jobs. Ctrl+Z pauses
// the job's helpers, then this process; a report that cannot be written stops the job as a
// quit does, since a caller that lost the output cannot tell a finished file from a broken
// one. Made before the runner starts a job; the job's helpers are stopped and its files
// removed whichever way it ends.
class ReportedJobs : public QObject
{
    Q_OBJECT
public:
    // `frameRate` (of the source, 0 when unknown) turns the encoder's bitrate into a size.
    ReportedJobs(JobRunner *runner, ProgressReport::Mode mode, double frameRate = 0.0,
                 QObject *parent = nullptr);
    ~ReportedJobs() override;

    // How the job followed last has ended so far.
    const Outcome &outcome() const { return m_outcome; }
    // The window's quit: the running job's helpers stop and its files go; the report says it
    // was stopped by `signal`. Nothing when no job runs.
    void stopBySignal(int signal);

signals:
    // The job followed ended, after what it reported at its end.
    void ended();
    // Its report could not be written: the job was stopped, unless it had ended already.
    void outputLost();

private:
    void follow(EncodeJob *job);
    void end(int status, const QString &line);

    ProgressReport::Mode m_mode;
    double m_frameRate;
    std::unique_ptr<ProgressReport> m_report;
    QPointer<EncodeJob> m_job;
    Outcome m_outcome;
};

// The mode for standard output as it is: a terminal is redrawn, anything else gets lines.
ProgressReport::Mode modeFor(bool json, bool quiet);

} // namespace EncodeCommand
