#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A job's commands as a POSIX shell script that runs on its own, long after the app has
// quit: the files the app made for the job in its own temporary folder (which goes with the
// app) are made again in a folder of the script's own, and that folder goes when the script
// ends, whether it succeeded, failed or was interrupted.
namespace StandaloneScript
{

// `commands` quoted and joined as ShellQuoting does, each running only if the one before
// succeeded, with every argument equal to one of `temporaries` naming a file of the same
// name in a folder mktemp makes. A temporary goes as soon as no later command names it.
// The whole runs in a subshell, so that pasted into an interactive shell its traps and
// exits stay its own. Empty when there are no commands.
QString build(const QList<QStringList> &commands, const QStringList &temporaries);

// What Copy Command gives for these commands: this script when they name temporaries, else
// the commands quoted one per line, each running only if the one before succeeded. Empty
// when there are no commands.
QString shellText(const QList<QStringList> &commands, const QStringList &temporaries);

} // namespace StandaloneScript
