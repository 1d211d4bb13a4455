#include "controller/TessorController.h"

#include "controller/ControllerState.h"
#include "controller/ProgressPattern.h"
#include "platform/Dialogs.h"
#include "platform/DoubleProgressBar.h"
#include "platform/TextReadings.h"
#include "platform/TextView.h"

#include <QLabel>
#include <QRegularExpression>
#include <utility>

namespace
{

const ProgressPattern &progressPattern()
{
    static const ProgressPattern pattern;
    return pattern;
}

} // namespace

QString TessorController::completionText() const
{
    const ControllerState &state = controllerState();
    return QString::asprintf("%.1f%% Completed, Pass %d/%d", progBar->doubleValue(),
                             state.currentPass, state.totalPasses);
}

// Sorts one chunk of encoder output by the first keyword it holds. The order matters: x264's
// closing block holds "[info]" and many "%", its progress lines "%", and the tool's muxing
// lines "%" and "remux". An "[error]" is looked for whichever rule took the chunk, since a
// read may hold an error together with any of those lines.
void TessorController::parseOutput(const QString &chunk)
{
    if (chunk.isNull())
        return; // bytes that were not UTF-8: nothing to show

    if (!m_unfinishedError.isNull()) {
        // x264 writes "x264 [error]: " and its message in two writes, which a busy reader
        // may get in two reads: the rest of that line belongs to the error's alert.
        static const QRegularExpression lineEnd(QStringLiteral("[\\r\\n]"));
        const qsizetype end = chunk.indexOf(lineEnd);
        const QString rest = end < 0 ? chunk : chunk.left(end + 1);
        TextView::append(textWindow, rest);
        scheduleScroll();
        m_unfinishedError += rest;
        if (end < 0)
            return;
        raiseUnfinishedError();
        if (end + 1 < chunk.size())
            parseOutput(chunk.mid(end + 1));
        return;
    }

    const ControllerState &state = controllerState();
    bool shown = false;
    bool attention = false;
    const auto show = [&] {
        TextView::append(textWindow, chunk);
        scheduleScroll();
        shown = true;
    };
    const auto requestAttention = [&] {
        Dialogs::requestAttention();
        attention = true;
    };

    // The rules proper; each may show the chunk and set the progress controls.
    [&] {
        if (chunk.contains(QLatin1String("indexing")))
            return;
        if (chunk.contains(QLatin1String("[info]"))) {
            show();
            return;
        }
        if (chunk.contains(QLatin1Char('%'))) {
            if (chunk.contains(QLatin1String("remux"))) {
                progBar->setDoubleValue(100.0);
                completeLabel->setText(completionText());
                etaLabel->setText(QStringLiteral("Remaining: 0:00:00"));
                return;
            }
            if (const auto match = progressPattern().firstMatch(chunk)) {
                progBar->setDoubleValue(TextReadings::doubleValue(match->percent));
                completeLabel->setText(completionText());
                fpsLabel->setText(QStringLiteral("FPS: ") + match->fps);
                etaLabel->setText(QStringLiteral("Remaining: ") + match->eta);
                return;
            }
            // No progress line in it (one split across two reads, or an error naming a file
            // such as "100%.mov"): the tests below still apply.
        }
        if (chunk.contains(QLatin1String("encoded"))) {
            if (state.currentPass == state.totalPasses) {
                progBar->setDoubleValue(100.0);
                completeLabel->setText(completionText());
                etaLabel->setText(QStringLiteral("Remaining: 0:00:00"));
                show();
                requestAttention();
            }
            return;
        }
    }();

    if (!chunk.contains(QLatin1String("[error]")))
        return;
    if (!shown)
        show();
    if (!attention)
        requestAttention();
    m_passAlerted = true;
    m_unfinishedError = chunk;
    // An error line that has not ended yet waits for the rest of its text.
    const QString lastError = chunk.mid(chunk.lastIndexOf(QLatin1String("[error]")));
    if (!lastError.contains(QLatin1Char('\n')) && !lastError.contains(QLatin1Char('\r')))
        return;
    raiseUnfinishedError();
}

void TessorController::raiseUnfinishedError()
{
    if (m_unfinishedError.isNull())
        return;
    const QString text = std::exchange(m_unfinishedError, QString());
    // The text is data: joined, never used as a format.
    Dialogs::alert(QStringLiteral("Encode failed"),
                   QStringLiteral("Encode failed, error message was: ") + text);
}
