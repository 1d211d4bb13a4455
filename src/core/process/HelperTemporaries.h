#pragma once

#include <QString>
#include <QStringList>

struct ProcessOutcome;

// The private files a bundled tool writes beside its destination while it runs, named
// ".tessor-<pid>-XXXXXX<suffix>" with the tool's own pid. The tool removes them itself
// whenever it can; one killed outright cannot, and the app, which knows the pid, does it
// instead of leaving them to the next encode into that folder.
namespace HelperTemporaries
{

// The folder a tool run with `arguments` writes its private files in: that of its last
// "-o" value; null when it was given none.
QString folderOf(const QStringList &arguments);

// Removes from `folder` the regular files of this user named for `pid`, provided no process
// runs as `pid` any more (a pid taken again keeps its files). Gives the names removed.
QStringList removeLeftBy(const QString &folder, qint64 pid);

// After a helper run with `arguments` has ended as `outcome` says: when a signal ended it,
// its handlers may not have run, and what it left beside its destination goes.
QStringList removeAfterSignal(const QStringList &arguments, const ProcessOutcome &outcome);

} // namespace HelperTemporaries
