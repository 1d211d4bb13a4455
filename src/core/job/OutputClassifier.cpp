/*
 * Turns what the encoder prints, one chunk at a time, into the ordered actions its panel carries
 * out. classify first completes an error line left open by the previous chunk, then lets at most
 * one keyword rule take the text, and looks for "[error]" last. It remembers nothing itself, so
 * the caller must pass each verdict's unfinishedError into the next call. The remaining functions
 * work on a failure's text: they pick its key line, find lines no rule accounts for, and word the
 * alert.
 */
#include "job/OutputClassifier.h"

#include "job/ProgressPattern.h"
#include "platform/TextReadings.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace
{

using Action = OutputClassifier::Action;

const ProgressPattern &progressPattern()
{
    // Built at first use and shared by later calls. firstMatch sets its text on this one ICU
    // handle, so two threads must not classify at once.
    static const ProgressPattern pattern;
    return pattern;
}

Action make(Action::Kind kind, const QString &text = QString())
{
    Action action;
    action.kind = kind;
    action.text = text;
    return action;
}

// The bundled encoder's own progress through its remux, a line to itself.
const QRegularExpression &remuxProgressLine()
{
    // MultilineOption lets the anchors match at lines inside a chunk. The line end is matched too,
    // so removing a line leaves no blank one behind.
    static const QRegularExpression line(QStringLiteral("^x264 remux: \\d+%\\r?(\\n|$)"),
                                         QRegularExpression::MultilineOption);
    return line;
}

Action show(const QString &text)
{
    return make(Action::Kind::Show, QString(text).remove(remuxProgressLine()));
}

bool isProgressLine(const QString &line)
{
    return line.contains(QLatin1Char('%')) &&
           (line.contains(QLatin1String("remux")) || progressPattern().firstMatch(line));
}

// The pass has run to its end: the bar full, nothing left to wait for.
Action passEnd()
{
    return Action{Action::Kind::Progress, {}, 100.0, QString(), QStringLiteral("0:00:00")};
}

} // namespace

namespace OutputClassifier
{

Verdict classify(const QString &chunk, int pass, int passes, const QString &unfinishedError)
{
    Verdict verdict;
    // Copied before the null test, so an undecodable chunk leaves an open error waiting.
    verdict.unfinishedError = unfinishedError;
    if (chunk.isNull())
        return verdict; // bytes that were not UTF-8: nothing to show

    if (!unfinishedError.isNull()) {
        static const QRegularExpression lineEnd(QStringLiteral("[\\r\\n]"));
        const qsizetype end = chunk.indexOf(lineEnd);
        // The terminator stays with the error: after "x264 [error]: ", the chunk "bad\nfoo"
        // completes the alert with "bad\n", and "foo" is classified afresh. With "\r\n" the
        // leftover "\n" matches no rule.
        const QString rest = end < 0 ? chunk : chunk.left(end + 1);
        verdict.actions << show(rest);
        verdict.unfinishedError += rest;
        if (end < 0)
            return verdict;
        verdict.actions << make(Action::Kind::Alert, verdict.unfinishedError);
        verdict.unfinishedError = QString();
        if (end + 1 < chunk.size()) {
            // No open error is passed on, so this call skips the branch it is made from and the
            // recursion goes one level deep.
            const Verdict next = classify(chunk.mid(end + 1), pass, passes);
            verdict.actions << next.actions;
            verdict.unfinishedError = next.unfinishedError;
            verdict.reportsError = next.reportsError;
        }
        return verdict;
    }

    bool shown = false;
    // These two flags keep the error test below from repeating a Show or Attention that a rule has
    // already added.
    bool attention = false;
    // The rules proper; each may show the chunk and set the progress.
    [&] {
        // A return here leaves only the lambda; the "[error]" test after it still runs.
        if (chunk.contains(QLatin1String("indexing")))
            return;
        if (chunk.contains(QLatin1String("[info]"))) {
            verdict.actions << show(chunk);
            shown = true;
            return;
        }
        if (chunk.contains(QLatin1Char('%'))) {
            if (chunk.contains(QLatin1String("remux"))) {
                verdict.actions << passEnd();
                return;
            }
            if (const auto match = progressPattern().firstMatch(chunk)) {
                // From "[12.5%] 30/240 frames, 30.00 fps, 900.00 kb/s, eta 0:00:07" the match
                // gives "12.5", "30.00" and "0:00:07".
                verdict.actions << Action{Action::Kind::Progress,
                                          {},
                                          TextReadings::doubleValue(match->percent),
                                          match->fps,
                                          match->eta};
                return;
            }
            // No progress line in it (one split across two reads, or an error naming a file
            // such as "100%.mov"): the tests below still apply.
        }
        if (chunk.contains(QLatin1String("encoded"))) {
            if (pass == passes) {
                verdict.actions << passEnd() << show(chunk) << make(Action::Kind::Attention);
                shown = true;
                attention = true;
            }
            return;
        }
    }();

    if (!chunk.contains(QLatin1String("[error]")))
        return verdict;
    if (!shown)
        verdict.actions << show(chunk);
    if (!attention)
        verdict.actions << make(Action::Kind::Attention);
    verdict.reportsError = true;
    // An error line that has not ended yet waits for the rest of its text.
    const QString lastError = chunk.mid(chunk.lastIndexOf(QLatin1String("[error]")));
    if (!lastError.contains(QLatin1Char('\n')) && !lastError.contains(QLatin1Char('\r'))) {
        // The whole chunk is held, not just its last error, so "x264 [error]: a\nx264 [error]: b"
        // ends in one alert with both lines.
        verdict.unfinishedError = chunk;
        return verdict;
    }
    verdict.actions << make(Action::Kind::Alert, chunk);
    return verdict;
}

QString firstErrorLine(const QString &text)
{
    // Works on a copy, since replace edits in place. "\r\n" becomes two line feeds, and
    // SkipEmptyParts drops the empty piece between them.
    const QStringList lines = QString(text)
                                  .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (line.contains(QLatin1String("[error]")))
            return line.trimmed();
    }
    return {};
}

QStringList unexplainedLines(const QString &lines)
{
    QStringList unexplained;
    const QStringList all = QString(lines)
                                .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : all) {
        // These keywords must stay in step with the rules in classify. An "[error]" line is not
        // skipped for being one, so it can be returned here too.
        if (line.trimmed().isEmpty() || line.contains(QLatin1String("indexing")) ||
            line.contains(QLatin1String("[info]")) || line.contains(QLatin1String("encoded")) ||
            isProgressLine(line))
            continue;
        unexplained << line.trimmed();
    }
    return unexplained;
}

QString alertTitle()
{
    return QCoreApplication::translate("OutputClassifier", "Encode failed");
}

QString alertText(const QString &errorText)
{
    // The text is data: joined, never used as a format.
    return QCoreApplication::translate("OutputClassifier", "Encode failed, error message was: ") +
           errorText;
}

} // namespace OutputClassifier
