/*
 * Keeps the commands, temporary paths and output of the latest job, and turns the commands into
 * shell text on request. The controller's signals fill the members as they arrive, and a new start
 * empties them, so the record of an ended job stays readable until then.
 */
#include "desktop/JobRecord.h"

#include "controller/ControllerState.h"
#include "controller/TessorController.h"
#include "desktop/ShellQuoting.h"
#include "desktop/StandaloneScript.h"

JobRecord::JobRecord(TessorController *controller) : QObject(controller), m_controller(controller)
{
    connect(controller, &TessorController::jobStarted, this, [this] {
        m_commands.clear();
        m_temporaries.clear();
        m_log.clear();
        emit changed();
    });
    connect(controller, &TessorController::jobTemporariesMade, this,
            [this](const QStringList &paths) { m_temporaries << paths; });
    connect(controller, &TessorController::jobCommandStarting, this,
            [this](const QStringList &arguments) {
                m_commands.append(arguments);
                // Each program's output is preceded by the command that printed it.
                m_log.append(QStringLiteral("$ ") + ShellQuoting::commandLine(arguments) +
                             QLatin1Char('\n'));
                emit changed();
            });
    connect(controller, &TessorController::jobOutputReceived, this, [this](const QString &chunk) {
        m_log.append(chunk);
        emit changed();
    });
}

QString JobRecord::shellCommands() const
{
    QList<QStringList> commands = m_commands;
    const ControllerState &state = controllerState();
    // While a job runs, the passes still to come are added too. With pass 1 of 3 running, the
    // newest command holding "--pass 1" is copied twice, as "--pass 2" and "--pass 3".
    if (m_controller->findRunning && state.currentPass < state.totalPasses) {
        // The form does not change during a job, so a later pass differs from the running
        // one only in its pass number.
        for (auto it = m_commands.crbegin(); it != m_commands.crend(); ++it) {
            // A command without --pass, or with nothing after it, cannot serve as the model; the
            // search goes on to the one before.
            const qsizetype at = it->indexOf(QStringLiteral("--pass"));
            if (at < 0 || at + 1 >= it->size())
                continue;
            for (int pass = state.currentPass + 1; pass <= state.totalPasses; ++pass) {
                QStringList next = *it;
                next[at + 1] = QString::number(pass);
                // Appended to the copy, so the iterators over m_commands stay valid.
                commands.append(next);
            }
            break;
        }
    }
    if (!m_temporaries.isEmpty())
        return StandaloneScript::build(commands, m_temporaries);
    QStringList lines;
    for (const QStringList &command : commands)
        lines << ShellQuoting::commandLine(command);
    if (lines.isEmpty())
        return {};
    // Joined with && so that a command runs only if the one before it succeeded.
    return lines.join(QStringLiteral(" &&\n")) + QLatin1Char('\n');
}
