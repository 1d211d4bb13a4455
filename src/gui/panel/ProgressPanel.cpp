/*
 * Turns a job's reports into the panel's texts, writing straight to the controls that
 * PanelController owns. It holds no state besides the reference to that controller: each call
 * overwrites the labels it concerns and leaves the others as they were. What remains on the panel
 * therefore depends on the order of calls, with showJobStarting() as the one that resets the bar
 * and all three labels.
 */
#include "panel/ProgressPanel.h"

#include "panel/PanelController.h"
#include "platform/ShownNumbers.h"
#include "widgets/DoubleProgressBar.h"
#include "widgets/TextView.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

// These English texts are the keys for shownTitle(), which looks them up at run time in the same
// "ProgressPanel" context. Changing one here without its translations makes the button fall back
// to English.
const QString ProgressPanel::cancelTitle =
    QStringLiteral(QT_TRANSLATE_NOOP("ProgressPanel", "Cancel"));
const QString ProgressPanel::doneTitle =
    QStringLiteral(QT_TRANSLATE_NOOP("ProgressPanel", "Done!"));
const QString ProgressPanel::closeTitle =
    QStringLiteral(QT_TRANSLATE_NOOP("ProgressPanel", "Close"));

QString ProgressPanel::shownTitle(const QString &title)
{
    return QCoreApplication::translate("ProgressPanel", title.toUtf8().constData());
}

void ProgressPanel::showText(const QString &text)
{
    TextView::append(c.textWindow, text);
    PanelController *panel = &c;
    // The zero timer lets the view take in the new text before it scrolls. The controller is the
    // timer's context object, so a call still pending when the controller is destroyed is dropped.
    QTimer::singleShot(0, panel, [panel] { panel->scrollToVisible(); });
}

void ProgressPanel::clearView()
{
    c.textWindow->clear();
}

void ProgressPanel::showJobStarting()
{
    c.progBar->setDoubleValue(0.0);
    c.completeLabel->setText(QCoreApplication::translate("ProgressPanel", "Starting…"));
    c.fpsLabel->clear();
    c.etaLabel->clear();
}

void ProgressPanel::showProgress(int pass, int passes, double percent, const QString &fps,
                                 const QString &eta)
{
    c.progBar->setDoubleValue(percent);
    // The completion text reads the bar back after it was set.
    c.completeLabel->setText(
        QCoreApplication::translate("ProgressPanel", "%1% Completed, Pass %2/%3")
            .arg(ShownNumbers::decimal(c.progBar->doubleValue(), 1))
            .arg(pass)
            .arg(passes));
    // Null and empty differ here: a null string leaves the last speed standing, while an empty one
    // would replace it.
    if (!fps.isNull())
        c.fpsLabel->setText(
            QCoreApplication::translate("ProgressPanel", "FPS: %1").arg(ShownNumbers::fromC(fps)));
    c.etaLabel->setText(QCoreApplication::translate("ProgressPanel", "Remaining: %1").arg(eta));
}

void ProgressPanel::showPaused(int pass, int passes, double percent)
{
    c.progBar->setDoubleValue(percent);
    c.completeLabel->setText(
        QCoreApplication::translate("ProgressPanel", "Paused at %1%, Pass %2/%3")
            .arg(ShownNumbers::decimal(c.progBar->doubleValue(), 1))
            .arg(pass)
            .arg(passes));
    c.fpsLabel->clear();
    c.etaLabel->clear();
}

void ProgressPanel::showResumed(int pass, int passes, double percent)
{
    // The speed and time-left labels were emptied by showPaused() and are not filled here, as the
    // figures from before the pause no longer hold.
    c.progBar->setDoubleValue(percent);
    c.completeLabel->setText(
        QCoreApplication::translate("ProgressPanel", "%1% Completed, Pass %2/%3")
            .arg(ShownNumbers::decimal(c.progBar->doubleValue(), 1))
            .arg(pass)
            .arg(passes));
}

void ProgressPanel::showFailure(int pass, int passes)
{
    // The bar and the speed keep their last values, so the panel still shows how far the pass
    // came.
    c.completeLabel->setText(
        QCoreApplication::translate("ProgressPanel", "Encode failed, Pass %1/%2")
            .arg(pass)
            .arg(passes));
    // Nothing remains to wait for.
    c.etaLabel->clear();
}

void ProgressPanel::showCancelled(int pass, int passes)
{
    c.completeLabel->setText(QCoreApplication::translate("ProgressPanel", "Cancelled, Pass %1/%2")
                                 .arg(pass)
                                 .arg(passes));
    c.etaLabel->clear();
}

void ProgressPanel::showRemark(const QString &remark)
{
    // Replaces the completion text alone; the bar, speed and time left stay as the last report set
    // them.
    c.completeLabel->setText(remark);
}

void ProgressPanel::setButton(const QString &title)
{
    // Expects one of the English title constants; a text with no translation is shown as it is
    // given.
    c.closePanelButton->setText(shownTitle(title));
}
