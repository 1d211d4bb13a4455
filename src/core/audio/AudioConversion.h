#pragma once

#include "process/SyncProcess.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;

// Runs the converters of the audio step one after another as children that the event loop
// waits for, so the progress panel stays live while they run and the step can be stopped.
// Each step is announced by a line before its converter starts and another once it has
// exited; what they say is the caller's. Every outcome is reported from the event loop,
// never from inside start(), and never while child output is held (OutputHold: one of the
// app's alerts or questions is open).
class AudioConversion : public QObject
{
    Q_OBJECT
public:
    struct Step {
        QString name; // the converter as the user knows it ("avconv")
        QString program;
        QStringList arguments;
        QString announce; // appended before it starts
        QString done;     // appended once it has exited
        // A file no later step reads, removed once this step has succeeded: a conversion of
        // several tracks then holds one uncompressed soundtrack on disk at a time, not all.
        QString spentFile;
    };

    explicit AudioConversion(QList<Step> steps, QObject *parent = nullptr);
    // Stops a converter that still runs.
    ~AudioConversion() override;

    void start();
    // Kills the running converter and waits until it has gone; nothing is reported after.
    void stop();
    bool isRunning() const { return m_running; }
    // Stops the running converter with whatever it started (each converter leads a process
    // group of its own) and continues it; a step that starts while paused is stopped at once.
    // False when the group could not be guarded against outliving the app: nothing is
    // stopped then.
    bool pause();
    void resume();
    // How far below the app's CPU priority the converters run (10 unless told otherwise):
    // low while an encoder that does not need their file runs beside them, the app's own
    // beside the one that will wait for it. Applies to the steps still to start, and to the
    // running one (its whole process group) where the system lets a priority be raised again.
    void setNiceness(int niceness);
    // Whether what the converters write on standard error also goes on to the app's own (it
    // does not unless told so: it is the job log's, through outputRead); it is kept for
    // `lastRun` either way.
    void setErrorsEchoed(bool echoed) { m_errorsEchoed = echoed; }
    // The converters in the order they run, as they will be started.
    const QList<Step> &steps() const { return m_steps; }
    // Runs the event loop, user input excluded, until the steps have finished.
    void waitForFinished();

    // How the last step that ran went: not started (with the reason), or its exit status and
    // what it wrote on standard error (which also goes on to the app's own).
    const SyncProcess::Result &lastRun() const { return m_lastRun; }

signals:
    void progress(const QString &line);
    // What the running converter printed, standard output and error alike, as it comes.
    void outputRead(const QString &text);
    // Every step ran and succeeded (failedStep empty), or the step named `failedStep` could
    // not start or failed (lastRun() says which), and none after it ran.
    void finished(const QString &failedStep);

private:
    void startStep();
    void whenNoModalIsOpen(void (AudioConversion::*next)());
    void stepEnded();
    void stepFailedToStart();
    bool stopRunningStep();
    void continueRunningStep();

    QList<Step> m_steps;
    qsizetype m_next = 0;
    QProcess *m_process = nullptr;
    bool m_running = false;
    bool m_errorsEchoed = false;
    bool m_paused = false;
    // The group of the running converter while it is stopped.
    qint64 m_stoppedGroup = 0;
    int m_niceness;
    SyncProcess::Result m_lastRun;
};
