#pragma once

#include <QString>
#include <QStringList>

// `tessor queue list|add|run|export` on the saved queue the window uses (queue.json in
// `directory`). `add` and `run` change it and hold its lock, as the window does, so the two
// never work on one queue at once; `list` and `export` only read the file. Needs a
// QCoreApplication; returns the exit status.
namespace QueueCommand
{

int run(const QStringList &arguments, const QString &directory);

QString helpText();

} // namespace QueueCommand
