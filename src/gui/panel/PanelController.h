#pragma once

#include "job/JobEnd.h"
#include "panel/ProgressPanel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class DoubleProgressBar;
class EncodeJob;
class JobRunner;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The progress panel, a window of its own: it follows every job the app's runner announces,
// the form's and the queue's alike, stands in for the form while the job is on it, shows the
// job's output, progress and end, and answers its one button (cancel with its question,
// then close). It knows the form only as the window it gives back.
class PanelController : public QObject
{
    Q_OBJECT
public:
    // Where the panel stands; the button's title follows it ("Cancel" until the job has ended,
    // then "Done!" or "Close").
    enum class State {
        Idle,      // no job on the panel
        Starting,  // a job was announced; nothing of it runs yet
        Running,   // its audio step or a pass is under way
        Done,      // ended, and the file is made
        Cancelled, // ended on the user's cancel
        Failed,    // ended on a failure
    };

    // Builds the panel's window (encodePanel), hidden, and follows the runner's jobs. The
    // panel's window owns this controller.
    explicit PanelController(JobRunner *runner);

    // The panel's controls; their objectName is their field's name.
    QWidget *encodePanel = nullptr;
    QPushButton *closePanelButton = nullptr;
    QPlainTextEdit *textWindow = nullptr;
    DoubleProgressBar *progBar = nullptr;
    QLabel *completeLabel = nullptr;
    QLabel *fpsLabel = nullptr;
    QLabel *etaLabel = nullptr;

    // The window the panel stands in for: hidden while a job is on the panel, shown again
    // when the panel closes.
    void setForm(QWidget *form);
    // Asked as a job is announced: true once the app is ending, when no window changes any
    // more and the job's last reports are not shown.
    void setAppEnding(std::function<bool()> ending) { m_appEnding = std::move(ending); }

    State state() const { return m_state; }
    // Puts the panel in `state`; the button's title follows. The job's own reports do this.
    void setState(State state);
    // A job's audio step or pass is under way.
    bool isUnderWay() const { return m_state == State::Running; }
    // The job on the panel has ended: the button closes the panel.
    bool hasEnded() const;

    // What the button does: while the job has not ended, asks whether to cancel it (a queued
    // job's question offers to stop the queue as well) and cancels it on Yes; once it has
    // ended, closes the panel and gives the form back.
    void clickButton();
    // Scrolls the output view to its end.
    void scrollToVisible();
    // The view the job's reports reach.
    ProgressPanel &view() { return m_view; }
    // Shows what `reader` makes of output handed to it: its text, progress, attention
    // requests and alerts reach the panel as a running job's do. For a job that never runs,
    // whose progress is shown with x264's own time left.
    void showOutputOf(EncodeJob *reader);

    // The time left the panel shows: x264's for the last pass, the whole job's before it.
    static QString timeLeftOfJob(int pass, int passes, double percent, const QString &eta);

signals:
    // The user cancelled a queued job and asked for the rest of the queue to stop as well.
    void queueStopRequested();

private:
    void build();
    void follow(EncodeJob *job);
    void jobUnderWay();
    void jobPassStarted();
    void jobFinished(EncodeJob *job, JobEnd end, const QString &errorLine);
    // The panel goes, its button reads "Cancel" for the next job, and the form comes back.
    void closePanelAndShowForm();
    bool appEnding() const { return m_appEnding && m_appEnding(); }

    ProgressPanel m_view;
    QPointer<QWidget> m_form;
    std::function<bool()> m_appEnding;
    QPointer<EncodeJob> m_job;
    State m_state = State::Idle;
};
