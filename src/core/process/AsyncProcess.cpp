#include "process/AsyncProcess.h"

#include "process/HelperLifetime.h"

#include <QTimer>

#include <csignal>
#include <sys/wait.h>

AsyncProcess::AsyncProcess(QObject *parent) : QObject(parent) {}

void AsyncProcess::setEnvironmentVariable(const QString &name, const QString &value)
{
    if (m_environment.isEmpty())
        m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(name, value);
}

AsyncProcess::~AsyncProcess()
{
    stop();
}

void AsyncProcess::start(const QString &program, const QStringList &arguments, int niceIncrement)
{
    stop();
    ++m_run;
    m_result = {};
    m_process = new QProcess(this);
    QProcess *process = m_process;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::MergedChannels);
    if (!m_environment.isEmpty())
        process->setProcessEnvironment(m_environment);
    // Nothing of the terminal: a helper that asks would wait for ever.
    process->setStandardInputFile(QProcess::nullDevice());
    HelperLifetime::tieToApp(*process, niceIncrement, true);
    connect(process, &QProcess::readyReadStandardOutput, this,
            [this, process] { m_result.output += process->readAllStandardOutput(); });
    connect(process, &QProcess::finished, this, &AsyncProcess::ended);
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return;
        m_result.started = false;
        m_result.error = process->errorString();
        process->deleteLater();
        m_process = nullptr;
        // Never from inside start(): the caller has not finished setting up yet.
        const SyncProcess::Result result = m_result;
        const quint64 run = m_run;
        QTimer::singleShot(0, this, [this, result, run] {
            if (run == m_run)
                emit finished(result);
        });
    });
    process->start(QIODevice::ReadOnly);
}

void AsyncProcess::ended()
{
    QProcess *process = m_process;
    if (!process)
        return;
    m_process = nullptr;
    m_result.started = true;
    m_result.output += process->readAllStandardOutput();
    m_result.exitCode = process->exitCode();
    m_result.crashed = process->exitStatus() == QProcess::CrashExit;
    process->disconnect(this);
    process->deleteLater();
    emit finished(m_result);
}

void AsyncProcess::stop()
{
    ++m_run;
    QProcess *process = m_process;
    if (!process)
        return;
    m_process = nullptr;
    process->disconnect(this);
    const qint64 pid = process->processId();
    if (pid > 0) {
        // The whole group: a wrapper script's children go with it. SIGCONT after, so that
        // a stopped helper hears it too.
        ::kill(static_cast<pid_t>(-pid), SIGTERM);
        ::kill(static_cast<pid_t>(-pid), SIGCONT);
        // A probe ends at once on SIGTERM; one that does not is killed, so that the wait
        // for it cannot hold the window.
        if (!process->waitForFinished(2000)) {
            ::kill(static_cast<pid_t>(-pid), SIGKILL);
            process->waitForFinished(2000);
        }
    }
    delete process;
}
