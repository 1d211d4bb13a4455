#include "platform/ShellQuoting.h"

namespace ShellQuoting
{

QString quote(const QString &word)
{
    // '=' is left out: a first word holding it would be taken for an assignment. '~' and
    // '#' are special only at the start of a word, but are quoted everywhere for simplicity.
    static const QString plain =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-+.,/:@%");
    bool needsQuotes = word.isEmpty();
    for (const QChar c : word) {
        if (!plain.contains(c)) {
            needsQuotes = true;
            break;
        }
    }
    if (!needsQuotes)
        return word;
    QString quoted = word;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString commandLine(const QStringList &arguments)
{
    QStringList words;
    words.reserve(arguments.size());
    for (const QString &argument : arguments)
        words << quote(argument);
    return words.join(QLatin1Char(' '));
}

} // namespace ShellQuoting
