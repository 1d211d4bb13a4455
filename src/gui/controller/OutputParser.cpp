#include "controller/TessorController.h"

#include "controller/ControllerState.h"
#include "controller/ProgressPattern.h"
#include "platform/Dialogs.h"
#include "platform/DoubleProgressBar.h"
#include "platform/TextReadings.h"
#include "platform/TextView.h"

#include <QLabel>

namespace
{

const ProgressPattern &progressPattern()
{
    static const ProgressPattern pattern;
    return pattern;
}

} // namespace

// Sorts one chunk of encoder output by the first keyword it holds. The order matters: x264's
// closing block holds "[info]" and many "%", its progress lines "%", and the tool's muxing
// lines "%" and "remux".
void TessorController::parseOutput(const QString &chunk)
{
    if (chunk.isNull())
        return; // bytes that were not UTF-8: nothing to show

    const ControllerState &state = controllerState();
    const auto completion = [&] {
        return QString::asprintf("%.1f%% Completed, Pass %d/%d", progBar->doubleValue(),
                                 state.currentPass, state.totalPasses);
    };
    const auto show = [&] {
        TextView::append(textWindow, chunk);
        scheduleScroll();
    };

    if (chunk.contains(QLatin1String("indexing")))
        return;
    if (chunk.contains(QLatin1String("[info]"))) {
        show();
        return;
    }
    if (chunk.contains(QLatin1Char('%'))) {
        if (chunk.contains(QLatin1String("remux"))) {
            progBar->setDoubleValue(100.0);
            completeLabel->setText(completion());
            etaLabel->setText(QStringLiteral("Remaining: 0:00:00"));
            return;
        }
        if (const auto match = progressPattern().firstMatch(chunk)) {
            progBar->setDoubleValue(TextReadings::doubleValue(match->percent));
            completeLabel->setText(completion());
            fpsLabel->setText(QStringLiteral("FPS: ") + match->fps);
            etaLabel->setText(QStringLiteral("Remaining: ") + match->eta);
            return;
        }
        // No progress line in it (one split across two reads, or an error naming a file
        // such as "100%.mov"): the tests below still apply, so an error is not lost.
    }
    if (chunk.contains(QLatin1String("encoded"))) {
        if (state.currentPass == state.totalPasses) {
            progBar->setDoubleValue(100.0);
            completeLabel->setText(completion());
            etaLabel->setText(QStringLiteral("Remaining: 0:00:00"));
            show();
            Dialogs::requestAttention();
        }
        return;
    }
    if (chunk.contains(QLatin1String("[error]"))) {
        show();
        Dialogs::requestAttention();
        // The chunk is data: joined, never used as a format.
        Dialogs::alert(QStringLiteral("Encode failed"),
                       QStringLiteral("Encode failed, error message was: ") + chunk);
    }
}
