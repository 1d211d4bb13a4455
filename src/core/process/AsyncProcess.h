#pragma once

#include "process/SyncProcess.h"

#include <QObject>
#include <QProcess>

// A helper program run beside the event loop rather than waited for: the window keeps taking
// every click and key while it runs, and whoever started it can stop it at any moment. Work
// that reads many files one after another (Add Files' probes, and any later background
// reading) starts one of these per file and goes on from `finished`. The helper leads a
// process group of its own, so a stop reaches whatever it started too, and it dies with the
// app, as every helper does.
class AsyncProcess : public QObject
{
    Q_OBJECT
public:
    explicit AsyncProcess(QObject *parent = nullptr);
    // A helper still running is stopped: nothing outlives its owner.
    ~AsyncProcess() override;

    // Standard output and error merged, read as they come. `finished` follows once, from the
    // event loop, never from inside this call, also when the program could not start. At
    // most one program runs at a time: a second start while one runs stops the first.
    void start(const QString &program, const QStringList &arguments, int niceIncrement = 0);
    // Stops the running program and its group at once; no `finished` comes for it.
    void stop();
    // A variable of the environment the next programs start with, beside the app's own.
    void setEnvironmentVariable(const QString &name, const QString &value);

signals:
    void finished(const SyncProcess::Result &result);

private:
    void ended();

    QProcess *m_process = nullptr;
    QProcessEnvironment m_environment;
    SyncProcess::Result m_result;
    // Which start a late failure report belongs to: one of a stopped start is dropped.
    quint64 m_run = 0;
};
