#pragma once

#include <QList>
#include <QString>

// What one chunk of the encoder's output asks for, one step after another in the order the
// panel must take them. The rules, first holding keyword first: "indexing" is ignored;
// "[info]" is shown; a "%" with "remux" ends the pass's progress, else the progress line's
// first match sets it (a chunk with no match falls through); "encoded" ends the last pass
// (shown, with the user's attention) and is nothing in an earlier pass. An "[error]" is
// looked for whichever rule took the chunk, since a read may hold an error together with any
// of those lines: it is shown (once), asks for attention (once) and raises the failure alert.
// The bundled encoder's own remux progress lines ("x264 remux: 40%") are the bar's, never
// the view's, even in a read they share with "[info]" lines: a job would otherwise end on
// "x264 remux: 0%".
namespace OutputClassifier
{

struct Action {
    enum class Kind {
        // Append `text` to the output view as it stands.
        Show,
        // The running pass stands at `percent`, with `fps` and `eta` as the encoder wrote
        // them. A null `fps` leaves the frames per second as they were: the pass has ended
        // (percent 100, eta "0:00:00").
        Progress,
        // Ask for the user's attention (informational).
        Attention,
        // The encoder reported a failure: `text` is the whole error text for the alert.
        Alert,
    };
    Kind kind = Kind::Show;
    QString text;
    double percent = 0.0;
    QString fps;
    QString eta;

    bool operator==(const Action &) const = default;
};

struct Verdict {
    QList<Action> actions;
    // An "[error]" line whose end has not arrived yet: the start of its alert's text, which
    // the next chunk completes. Null when there is none.
    QString unfinishedError;
    // The chunk holds an "[error]": the pass counts as failed.
    bool reportsError = false;
};

// The verdict on `chunk` during pass `pass` of `passes`. `unfinishedError` is the previous
// verdict's: x264 writes "x264 [error]: " and its message in two writes, which a busy reader
// may get in two reads, so the rest of that line belongs to the same alert. A null chunk
// (bytes that were not UTF-8) asks for nothing.
Verdict classify(const QString &chunk, int pass, int passes,
                 const QString &unfinishedError = QString());

// The first "[error]" line of an alert's text, trimmed: the line a user needs, the rest is
// context. Empty when there is none.
QString firstErrorLine(const QString &text);

// The lines of a failed pass's last output (as the failure's alert shows them) that no rule
// above shows or reads as progress: what the encoder said of its end without an "[error]",
// such as "x264: unrecognized option '--frobnicate'". Empty when the view or the bar took
// every one of them.
QStringList unexplainedLines(const QString &lines);

// The alert of an encoder failure: its title and the text that carries the encoder's words.
QString alertTitle();
QString alertText(const QString &errorText);

} // namespace OutputClassifier
