#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The machine's processes as /proc shows them at the moment of the call, for tests that must
// see which children of the app still run.
namespace ProcessTable
{

struct Process {
    qint64 pid = 0;
    qint64 parent = 0;
    char state = 0;  // as in /proc/<pid>/stat: 'R', 'S', 'Z', ...
    QByteArray name; // the command name in /proc/<pid>/stat
    QStringList arguments;
    bool zombie() const { return state == 'Z'; }
};

QList<Process> all();
// Every process below `root`: its children, theirs, and so on.
QList<Process> descendants(qint64 root);
// The process's state, or 0 when there is no such process.
char stateOf(qint64 pid);
// There is such a process and it is not a zombie.
bool isRunning(qint64 pid);
// No such process at all (reaped).
bool isGone(qint64 pid);
// A process that was there has ended: gone, or a zombie nobody has reaped yet.
bool hasEnded(qint64 pid);
// The processes that have `path` among their arguments.
QList<qint64> mentioning(const QString &path);

} // namespace ProcessTable
