/*
 * Answers questions about processes by reading /proc anew on each call, with nothing kept in
 * between. Lists are built from one parsed stat line per numeric entry, and the single-process
 * checks are built on the same parser or on whether the entry exists. Processes come and go during
 * a scan, so an answer holds only for its moment, and a test waiting for a change has to ask
 * again.
 */
#include "ProcessTable.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace
{

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One process from its stat line; pid 0 when it has gone or the line cannot be read. The
// name is in parentheses and may hold blanks and parentheses itself: the fields after it
// start after the last ')'.
ProcessTable::Process read(qint64 pid)
{
    ProcessTable::Process process;
    const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype open = stat.indexOf('('), close = stat.lastIndexOf(')');
    if (open < 0 || close < 0)
        return process;
    // Skips the parenthesis and the blank after it: "12 (a b) S 1 ..." gives "S" as the state and
    // "1" as the parent.
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    if (fields.size() < 2 || fields[0].isEmpty())
        return process;
    process.pid = pid;
    process.state = fields[0].at(0);
    process.parent = fields[1].toLongLong();
    process.name = stat.mid(open + 1, close - open - 1);
    QList<QByteArray> arguments = readFile(QStringLiteral("/proc/%1/cmdline").arg(pid)).split('\0');
    // Arguments in cmdline each end in a NUL, so the split leaves an empty last piece. A zombie's
    // cmdline is empty and gives no arguments.
    if (!arguments.isEmpty() && arguments.last().isEmpty())
        arguments.removeLast();
    for (const QByteArray &argument : arguments)
        process.arguments << QString::fromLocal8Bit(argument);
    return process;
}

} // namespace

namespace ProcessTable
{

QList<Process> all()
{
    QList<Process> list;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        // Leaves out entries such as "self" and "sys".
        if (!number)
            continue;
        if (const Process process = read(pid); process.pid > 0)
            list << process;
    }
    return list;
}

QList<Process> descendants(qint64 root)
{
    const QList<Process> everyone = all();
    QSet<qint64> family{root};
    QList<Process> found;
    // A child may be listed before its parent, so passes repeat until one adds nothing. With root
    // 10 and the list 30 (parent 20), 20 (parent 10), the first pass finds 20, the second 30, and
    // the third ends the loop.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Process &process : everyone) {
            if (!family.contains(process.pid) && family.contains(process.parent)) {
                family.insert(process.pid);
                found << process;
                grew = true;
            }
        }
    }
    return found;
}

char stateOf(qint64 pid)
{
    return pid > 0 ? read(pid).state : 0;
}

bool isRunning(qint64 pid)
{
    const char state = stateOf(pid);
    return state != 0 && state != 'Z';
}

bool isGone(qint64 pid)
{
    // A zombie keeps its /proc entry, so this stays false until its parent reaps it.
    return pid > 0 && !QFile::exists(QStringLiteral("/proc/%1").arg(pid));
}

bool hasEnded(qint64 pid)
{
    // A pid of 0 or less, as from a process that never started, does not count as ended.
    return pid > 0 && !isRunning(pid);
}

QList<qint64> mentioning(const QString &path)
{
    QList<qint64> found;
    for (const Process &process : all()) {
        // Compares whole arguments: a path inside "--output=/m/a.mkv" is not found.
        if (process.arguments.contains(path))
            found << process.pid;
    }
    return found;
}

} // namespace ProcessTable
