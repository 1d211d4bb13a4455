#pragma once

#include <QObject>
#include <memory>

class EncodeJob;

// Owns the running encode job: the form's Encode and the queue each build a job from a
// settings record and hand it over here, and at most one runs at a time. The last job stays
// (its clients may still read it) until the next one is handed over.
class JobRunner : public QObject
{
    Q_OBJECT
public:
    explicit JobRunner(QObject *parent = nullptr);
    ~JobRunner() override;

    // Takes the job, tells the clients, then starts it from pass `firstPass`. False, and the
    // job is dropped unstarted, while another job runs.
    bool run(std::unique_ptr<EncodeJob> job, int firstPass = 1);
    // The running job, or the last one; null before the first.
    EncodeJob *job() const { return m_job.get(); }
    bool isBusy() const;
    // Stops the running job without a word and lets it go: the app is ending.
    void stopSilently();

signals:
    // A job was handed over and is about to start: its clients connect to it now.
    void jobStarted(EncodeJob *job);

private:
    std::unique_ptr<EncodeJob> m_job;
};
