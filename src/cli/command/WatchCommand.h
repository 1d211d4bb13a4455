#pragma once

#include <QString>
#include <QStringList>

// `tessor watch`: the watched folders without a window. `tessor watch` runs them (and the
// queue when an entry says so) until SIGTERM or SIGINT; `add`, `list` and `remove` change
// the list the window's "Watch Folders…" dialog shows. Needs a QCoreApplication; returns the
// exit status.
namespace WatchCommand
{
int run(const QStringList &arguments, const QString &directory);
QString helpText();
} // namespace WatchCommand
