/*
 * Runs mediainfo on one file at a time and reports through finished, keeping the path, tool and
 * file identity in members until the process ends. Starting again abandons the previous file.
 */
#include "media/BackgroundProbe.h"

#include <QTimer>

BackgroundProbe::BackgroundProbe(QObject *parent) : QObject(parent)
{
    connect(&m_process, &AsyncProcess::finished, this, [this](const SyncProcess::Result &run) {
        m_running = false;
        MediaProbe::Result result = MediaProbe::fromRun(m_tool, run);
        result.identity = m_identity;
        emit finished(m_path, result);
    });
}

void BackgroundProbe::start(const QString &path)
{
    stop();
    m_path = path;
    m_running = true;
    QString failure;
    m_tool = MediaProbe::toolFor(&failure);
    if (m_tool.isNull()) {
        MediaProbe::Result result;
        result.failure = failure;
        // stop() raises m_run, so a failure still queued from an earlier start finds a different
        // number and is not emitted.
        const quint64 run = m_run;
        QTimer::singleShot(0, this, [this, path, result, run] {
            if (run != m_run)
                return;
            m_running = false;
            emit finished(path, result);
        });
        return;
    }
    m_identity = FileIdentity::of(path);
    m_process.start(m_tool, MediaProbe::argumentsFor(path));
}

void BackgroundProbe::stop()
{
    ++m_run;
    m_running = false;
    m_process.stop();
}
