#pragma once

#include <QString>
#include <QStringList>

// Command lines written for a POSIX shell: pasted into a terminal, each word reaches the
// program exactly as in the argument vector.
namespace ShellQuoting
{

// The word as is when it holds only characters no shell treats specially, else in single
// quotes (a quote inside becomes '\'').
QString quote(const QString &word);

// The words quoted and joined by blanks.
QString commandLine(const QStringList &arguments);

} // namespace ShellQuoting
