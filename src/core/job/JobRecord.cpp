#include "job/JobRecord.h"

#include "job/EncodeJob.h"
#include "job/JobRunner.h"
#include "job/StandaloneScript.h"
#include "platform/ShellQuoting.h"

JobRecord::JobRecord(JobRunner *runner) : QObject(runner)
{
    connect(runner, &JobRunner::jobStarted, this, &JobRecord::follow);
}

void JobRecord::follow(EncodeJob *job)
{
    m_job = job;
    m_commands.clear();
    m_temporaries.clear();
    m_log.clear();
    emit changed();
    connect(job, &EncodeJob::temporariesMade, this,
            [this](const QStringList &paths) { m_temporaries << paths; });
    connect(job, &EncodeJob::commandStarting, this, [this](const QStringList &arguments) {
        m_commands.append(arguments);
        // Each program's output is preceded by the command that printed it.
        m_log.append(QStringLiteral("$ ") + ShellQuoting::commandLine(arguments) +
                     QLatin1Char('\n'));
        emit changed();
    });
    connect(job, &EncodeJob::outputReceived, this, [this](const QString &chunk) {
        m_log.append(chunk);
        emit changed();
    });
    connect(job, &EncodeJob::logged, this, [this](const QString &text) {
        m_log.append(text);
        emit changed();
    });
    connect(job, &EncodeJob::converterOutput, this, [this](const QString &text) {
        m_log.append(text);
        emit changed();
    });
}

QString JobRecord::shellCommands() const
{
    // The script runs its programs one after another, so a pass never starts beside the
    // audio conversion there; the log keeps the commands as they ran.
    QList<QStringList> commands;
    for (const QStringList &arguments : m_commands)
        commands.append(EncodeJob::withoutAudioInProgress(arguments));
    if (m_job && m_job->isRunning() && m_job->pass() < m_job->passes()) {
        // A job's settings do not change while it runs, so a later pass differs from the
        // running one only in its pass number.
        const QList<QStringList> ran = commands;
        for (auto it = ran.crbegin(); it != ran.crend(); ++it) {
            const qsizetype at = it->indexOf(QStringLiteral("--pass"));
            if (at < 0 || at + 1 >= it->size())
                continue;
            for (int pass = m_job->pass() + 1; pass <= m_job->passes(); ++pass) {
                QStringList next = *it;
                next[at + 1] = QString::number(pass);
                commands.append(next);
            }
            break;
        }
    }
    return StandaloneScript::shellText(commands, m_temporaries);
}
