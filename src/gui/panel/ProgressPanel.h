#pragma once

#include <QString>

class PanelController;

// The progress panel as a job shows itself there: the output view, the bar, the completion,
// speed and remaining-time labels, and the one button. Works on the panel controller's
// controls; only the panel's own texts are here.
class ProgressPanel
{
public:
    explicit ProgressPanel(PanelController &panel) : c(panel) {}

    // Appends the text to the output view as it stands and scrolls to it once the event loop
    // runs again (PanelController::scrollToVisible, never from here).
    void showText(const QString &text);
    // Empties the view for the next pass.
    void clearView();
    // A new job: nothing of the previous one's figures stays (bar 0, "Starting…", no speed,
    // no time left) until its own first pass reports. The view is the pass's to clear.
    void showJobStarting();
    // The pass stands at `percent`; a null `fps` keeps the label's text.
    void showProgress(int pass, int passes, double percent, const QString &fps, const QString &eta);
    // "Paused at 37.0%, Pass k/N" in the completion label; no speed, no time left: neither
    // means anything while nothing runs.
    void showPaused(int pass, int passes, double percent);
    // The completion as it stood; the speed and the time left come with the next progress.
    void showResumed(int pass, int passes, double percent);
    // "Encode failed, Pass k/N" in the completion label, and no time left.
    void showFailure(int pass, int passes);
    // "Cancelled, Pass k/N" in the completion label, and no time left.
    void showCancelled(int pass, int passes);
    // What a job that ended done has to say instead of its completion.
    void showRemark(const QString &remark);
    // The button's title: "Cancel" while a job runs, "Done!" or "Close" once it has ended. It
    // is only shown: the panel's state is PanelController's, never read back from here.
    void setButton(const QString &title);

    // The button's titles in English, as the panel's state names them; the button shows
    // them in the user's language (shownTitle).
    static const QString cancelTitle;
    static const QString doneTitle;
    static const QString closeTitle;
    static QString shownTitle(const QString &title);

private:
    PanelController &c;
};
