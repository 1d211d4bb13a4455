#include "job/StandaloneScript.h"

#include "platform/ShellQuoting.h"

#include <QFileInfo>

namespace StandaloneScript
{

namespace
{

// The folder is made private by mktemp (mode 0700); every name in it is one of ours. A
// signal ends the subshell through exit, which runs the EXIT trap; on its own a shell
// killed by a signal would skip it.
const QString prologue =
    QStringLiteral("(\n"
                   "tmp=$(mktemp -d \"${TMPDIR:-/tmp}/tessor.XXXXXX\") || exit\n"
                   "trap 'rm -rf -- \"$tmp\"' EXIT\n"
                   "trap 'exit 129' HUP\n"
                   "trap 'exit 130' INT\n"
                   "trap 'exit 143' TERM\n");
const QString epilogue = QStringLiteral(")\n");

QString inFolder(const QString &temporary)
{
    return QStringLiteral("\"$tmp\"/") + ShellQuoting::quote(QFileInfo(temporary).fileName());
}

} // namespace

QString build(const QList<QStringList> &commands, const QStringList &temporaries)
{
    if (commands.isEmpty())
        return {};
    QStringList lines;
    for (qsizetype i = 0; i < commands.size(); ++i) {
        QStringList words;
        for (const QString &argument : commands.at(i))
            words << (temporaries.contains(argument) ? inFolder(argument)
                                                     : ShellQuoting::quote(argument));
        lines << words.join(QLatin1Char(' '));
        if (i + 1 == commands.size())
            break;
        // The uncompressed audio can be as large as the whole soundtrack: it should not sit
        // in the temporary folder through a long encode that no longer reads it.
        for (const QString &temporary : temporaries) {
            const auto namedLater = [&](qsizetype from) {
                for (qsizetype j = from; j < commands.size(); ++j) {
                    if (commands.at(j).contains(temporary))
                        return true;
                }
                return false;
            };
            if (commands.at(i).contains(temporary) && !namedLater(i + 1))
                lines << QStringLiteral("rm -f -- ") + inFolder(temporary);
        }
    }
    return prologue + lines.join(QStringLiteral(" &&\n")) + QLatin1Char('\n') + epilogue;
}

QString shellText(const QList<QStringList> &commands, const QStringList &temporaries)
{
    if (!temporaries.isEmpty())
        return build(commands, temporaries);
    QStringList lines;
    for (const QStringList &command : commands)
        lines << ShellQuoting::commandLine(command);
    if (lines.isEmpty())
        return {};
    return lines.join(QStringLiteral(" &&\n")) + QLatin1Char('\n');
}

} // namespace StandaloneScript
