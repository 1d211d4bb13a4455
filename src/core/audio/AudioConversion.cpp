#include "audio/AudioConversion.h"

#include "audio/AudioTemporaryFiles.h"

#include "process/HelperLifetime.h"
#include "process/OutputHold.h"
#include "process/StoppedGroupGuard.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

namespace
{
// How far below the app's (and so the encoder's) CPU priority the converters run.
constexpr int kConverterNiceness = 10;
} // namespace

AudioConversion::AudioConversion(QList<Step> steps, QObject *parent)
    : QObject(parent), m_steps(std::move(steps)), m_niceness(kConverterNiceness)
{
}

void AudioConversion::setNiceness(int niceness)
{
    m_niceness = niceness;
    if (!m_process || m_process->processId() <= 0)
        return;
    // The converter leads a group of its own: whatever it started (the decoder it runs
    // before it becomes ffmpeg) is given the new priority with it. Raising a priority again
    // needs a privilege most users lack: the step then keeps its own, and only the next
    // starts at the new one.
    errno = 0;
    const int app = ::getpriority(PRIO_PROCESS, 0);
    if (errno == 0)
        ::setpriority(PRIO_PGRP, static_cast<id_t>(m_process->processId()), app + niceness);
}

AudioConversion::~AudioConversion()
{
    stop();
}

void AudioConversion::start()
{
    if (m_running || m_next != 0)
        return;
    m_running = true;
    QTimer::singleShot(0, this, &AudioConversion::startStep);
}

void AudioConversion::startStep()
{
    if (!m_running)
        return;
    if (m_next >= m_steps.size()) {
        m_running = false;
        emit finished({});
        return;
    }
    const Step &step = m_steps.at(m_next);
    emit progress(step.announce);
    if (!m_running)
        return; // stopped by a receiver of the line
    m_process = new QProcess(this);
    m_process->setProgram(step.program);
    m_process->setArguments(step.arguments);
    // The converters' chatter (ffmpeg's stream list, its size lines) belongs in the job's
    // log, not on the terminal the app was started from; their standard error is kept as
    // well, for the alert of a conversion that fails.
    m_process->setInputChannelMode(QProcess::ForwardedInputChannel);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_lastRun = {};
    connect(m_process, &QProcess::readyReadStandardOutput, this,
            [this] { emit outputRead(QString::fromUtf8(m_process->readAllStandardOutput())); });
    connect(m_process, &QProcess::readyReadStandardError, this, [this] {
        const QByteArray errors = m_process->readAllStandardError();
        m_lastRun.errors += errors;
        emit outputRead(QString::fromUtf8(errors));
    });
    // The converters run beside the encoder, which must never wait for CPU they hold.
    HelperLifetime::tieToApp(*m_process, m_niceness, true);
    // Queued, so that an outcome reaches us from the event loop even when QProcess reports
    // it from inside start().
    connect(
        m_process, &QProcess::finished, this,
        [this] { whenNoModalIsOpen(&AudioConversion::stepEnded); }, Qt::QueuedConnection);
    connect(
        m_process, &QProcess::errorOccurred, this,
        [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                whenNoModalIsOpen(&AudioConversion::stepFailedToStart);
        },
        Qt::QueuedConnection);
    m_process->start(QIODevice::ReadOnly);
    // A step that follows one paused at its very end waits for the resume like the rest.
    if (m_paused && !stopRunningStep())
        m_paused = false;
}

bool AudioConversion::pause()
{
    if (m_paused)
        return true;
    if (!m_running)
        return false;
    if (m_process && !stopRunningStep())
        return false;
    m_paused = true;
    return true;
}

void AudioConversion::resume()
{
    if (!m_paused)
        return;
    m_paused = false;
    continueRunningStep();
}

bool AudioConversion::stopRunningStep()
{
    const qint64 pid = m_process ? m_process->processId() : 0;
    if (pid <= 0)
        return true; // not started, or already reaped: nothing to stop
    if (!StoppedGroupGuard::stopGroup(static_cast<pid_t>(pid)))
        return false;
    m_stoppedGroup = pid;
    return true;
}

void AudioConversion::continueRunningStep()
{
    StoppedGroupGuard::continueGroup(static_cast<pid_t>(std::exchange(m_stoppedGroup, 0)));
}

void AudioConversion::whenNoModalIsOpen(void (AudioConversion::*next)())
{
    // Like the encoder's output, the step's progress waits while one of our alerts or
    // questions is open, and goes on once the answer has been handled: a cancel answered
    // "Yes" then finds the step still running and stops it.
    OutputHold &hold = OutputHold::instance();
    if (!hold.isHeld()) {
        (this->*next)();
        return;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(&hold, &OutputHold::released, this, [this, connection, next] {
        disconnect(*connection);
        QTimer::singleShot(0, this, [this, next] { whenNoModalIsOpen(next); });
    });
}

void AudioConversion::stepEnded()
{
    if (!m_running || !m_process)
        return;
    // Its group is gone with it (or continues now, what is left of it).
    continueRunningStep();
    m_lastRun.started = true;
    const QByteArray output = m_process->readAllStandardOutput();
    const QByteArray errors = m_process->readAllStandardError();
    m_lastRun.errors += errors;
    for (const QByteArray &rest : {output, errors}) {
        if (!rest.isEmpty())
            emit outputRead(QString::fromUtf8(rest));
    }
    m_lastRun.crashed = m_process->exitStatus() != QProcess::NormalExit;
    m_lastRun.exitCode = m_process->exitCode();
    m_process->deleteLater();
    m_process = nullptr;
    if (m_errorsEchoed && !m_lastRun.errors.isEmpty()) {
        std::fwrite(m_lastRun.errors.constData(), 1, static_cast<size_t>(m_lastRun.errors.size()),
                    stderr);
        std::fflush(stderr);
    }
    if (!m_lastRun.succeeded()) {
        m_running = false;
        emit finished(m_steps.at(m_next).name);
        return;
    }
    AudioTemporaryFiles::remove(m_steps.at(m_next).spentFile);
    emit progress(m_steps.at(m_next).done);
    ++m_next;
    startStep();
}

void AudioConversion::stepFailedToStart()
{
    if (!m_running || !m_process)
        return;
    m_lastRun = {};
    m_lastRun.error = m_process->errorString();
    m_process->deleteLater();
    m_process = nullptr;
    m_running = false;
    emit finished(m_steps.at(m_next).name);
}

void AudioConversion::stop()
{
    m_running = false;
    m_paused = false;
    if (!m_process)
        return;
    QProcess *process = std::exchange(m_process, nullptr);
    process->disconnect(this);
    // A stopped converter's own children would hold their parent-death signal pending: the
    // group runs on to hear it.
    continueRunningStep();
    if (process->state() != QProcess::NotRunning) {
        // The converters write only into the app's own temporary files, which the caller
        // removes: nothing of theirs is worth a graceful end.
        process->kill();
        process->waitForFinished(-1);
    }
    delete process;
}

void AudioConversion::waitForFinished()
{
    if (!m_running)
        return;
    QEventLoop loop;
    connect(this, &AudioConversion::finished, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
