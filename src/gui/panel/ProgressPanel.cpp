/*
 * Puts a job's reports into words on the panel controller's widgets. It keeps no state of its own
 * beyond the reference to the controller, so each call overwrites just the labels it names and
 * leaves the others as they stood. Calls that give a percent set the bar first and take the figure
 * in the text from it.
 */
#include "panel/ProgressPanel.h"

#include "panel/PanelController.h"
#include "widgets/DoubleProgressBar.h"
#include "widgets/TextView.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

const QString ProgressPanel::cancelTitle = QStringLiteral("Cancel");
const QString ProgressPanel::doneTitle = QStringLiteral("Done!");
const QString ProgressPanel::closeTitle = QStringLiteral("Close");

void ProgressPanel::showText(const QString &text)
{
    TextView::append(c.textWindow, text);
    PanelController *panel = &c;
    // The controller is the timer's context object, so the pending scroll is dropped if the
    // controller is destroyed first. The lambda captures the controller, not this object.
    QTimer::singleShot(0, panel, [panel] { panel->scrollToVisible(); });
}

void ProgressPanel::clearView()
{
    c.textWindow->clear();
}

void ProgressPanel::showJobStarting()
{
    c.progBar->setDoubleValue(0.0);
    c.completeLabel->setText(QStringLiteral("Starting…"));
    c.fpsLabel->clear();
    c.etaLabel->clear();
}

void ProgressPanel::showProgress(int pass, int passes, double percent, const QString &fps,
                                 const QString &eta)
{
    c.progBar->setDoubleValue(percent);
    // The completion text reads the bar back after it was set.
    c.completeLabel->setText(
        QString::asprintf("%.1f%% Completed, Pass %d/%d", c.progBar->doubleValue(), pass, passes));
    // The test is for null, not for empty: an empty but non-null string still replaces the old
    // speed, leaving just "FPS: ".
    if (!fps.isNull())
        c.fpsLabel->setText(QStringLiteral("FPS: ") + fps);
    c.etaLabel->setText(QStringLiteral("Remaining: ") + eta);
}

void ProgressPanel::showPaused(int pass, int passes, double percent)
{
    c.progBar->setDoubleValue(percent);
    c.completeLabel->setText(
        QString::asprintf("Paused at %.1f%%, Pass %d/%d", c.progBar->doubleValue(), pass, passes));
    c.fpsLabel->clear();
    c.etaLabel->clear();
}

void ProgressPanel::showResumed(int pass, int passes, double percent)
{
    c.progBar->setDoubleValue(percent);
    c.completeLabel->setText(
        QString::asprintf("%.1f%% Completed, Pass %d/%d", c.progBar->doubleValue(), pass, passes));
}

// The bar and the speed are not touched, so they go on showing where the pass broke off.
void ProgressPanel::showFailure(int pass, int passes)
{
    c.completeLabel->setText(QStringLiteral("Encode failed, Pass %1/%2").arg(pass).arg(passes));
    // Nothing remains to wait for.
    c.etaLabel->clear();
}

void ProgressPanel::showCancelled(int pass, int passes)
{
    c.completeLabel->setText(QStringLiteral("Cancelled, Pass %1/%2").arg(pass).arg(passes));
    c.etaLabel->clear();
}

void ProgressPanel::showRemark(const QString &remark)
{
    // Only the completion text is replaced; the bar, speed and remaining time stay as last set.
    c.completeLabel->setText(remark);
}

void ProgressPanel::setButton(const QString &title)
{
    c.closePanelButton->setText(title);
}
