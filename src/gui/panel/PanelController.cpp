#include "panel/PanelController.h"

#include "job/EncodeJob.h"
#include "job/JobPercent.h"
#include "job/JobRunner.h"
#include "job/PausedTime.h"
#include "job/SizeEstimate.h"
#include "panel/PanelPause.h"
#include "widgets/Dialogs.h"
#include "widgets/DoubleProgressBar.h"
#include "widgets/TextView.h"
#include "widgets/WindowKeys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace
{

// The panel's own close box behaves like its button, so a running job can never be left
// without a window to control it.
class PanelCloseFilter : public QObject
{
public:
    explicit PanelCloseFilter(PanelController *panel) : QObject(panel), m_panel(panel) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            m_panel->clickButton();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    PanelController *m_panel;
};

template <typename T> T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

} // namespace

PanelController::PanelController(JobRunner *runner) : m_view(*this)
{
    build();
    setParent(encodePanel);
    connect(runner, &JobRunner::jobStarted, this, &PanelController::follow);
}

void PanelController::build()
{
    auto *panel = named(new QWidget(nullptr, Qt::Window), "encodePanel");
    encodePanel = panel;
    panel->setWindowTitle(QCoreApplication::translate("PanelController", "Tessor — Encoding"));
    auto *layout = new QVBoxLayout(panel);
    panel->setWindowRole("encodePanel");
    progBar = named(new DoubleProgressBar, "progBar");
    progBar->setAccessibleName(QCoreApplication::translate("PanelController", "Encoding progress"));
    completeLabel = named(new QLabel(" "), "completeLabel");
    fpsLabel = named(new QLabel(" "), "fpsLabel");
    etaLabel = named(new QLabel(" "), "etaLabel");
    QFont bold = completeLabel->font();
    bold.setBold(true);
    completeLabel->setFont(bold);
    layout->addWidget(progBar);
    auto *figures = new QHBoxLayout;
    figures->addWidget(completeLabel, 2);
    figures->addWidget(fpsLabel, 1);
    figures->addWidget(etaLabel, 1);
    figures->addWidget(named(new QLabel(" "), "sizeLabel"), 1);
    layout->addLayout(figures);
    textWindow = named(new QPlainTextEdit, "textWindow");
    textWindow->setReadOnly(true);
    textWindow->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    textWindow->setMaximumBlockCount(0);
    textWindow->setAccessibleName(QCoreApplication::translate("PanelController", "Encoder output"));
    // Nothing is typed into the output: Tab moves on, as everywhere else.
    textWindow->setTabChangesFocus(true);
    layout->addWidget(textWindow, 1);
    closePanelButton = named(new QPushButton(ProgressPanel::shownTitle(ProgressPanel::cancelTitle)),
                             "closePanelButton");
    closePanelButton->setToolTip(QCoreApplication::translate(
        "ProgressPanel", "Cancel the job (it asks first), or close the panel once the job has "
                         "ended; Alt+C or Escape"));
    connect(closePanelButton, &QPushButton::clicked, this, &PanelController::clickButton);
    // Shown while the queue runs: the form, which opens the queue window, is hidden then.
    auto *showQueue =
        named(new QPushButton(QCoreApplication::translate("PanelController", "Show &Queue")),
              "queuePanelButton");
    showQueue->setToolTip(
        QCoreApplication::translate("PanelController", "Show the queue this job belongs to"));
    showQueue->setVisible(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(showQueue);
    buttons->addStretch(1);
    buttons->addWidget(
        named(new QPushButton(PanelPause::shownTitle(PanelPause::pauseTitle)), "pausePanelButton"));
    buttons->addWidget(closePanelButton);
    layout->addLayout(buttons);
    panel->resize(640, 420);
    panel->installEventFilter(new PanelCloseFilter(this));
    // Escape does what the panel's button does: closes a finished panel, and asks the cancel
    // question (default No) while a job runs. Before the job is under way the button has
    // nothing to cancel yet, and Escape does nothing.
    auto *keys = new WindowKeys(panel);
    keys->setEscape([this] { return isUnderWay() || hasEnded(); }, [this] { clickButton(); });
    // The button keeps its given titles ("Cancel", "Done!", "Close"), so its Alt key is a
    // shortcut of the panel rather than a marked letter.
    auto *buttonKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_C), panel);
    connect(buttonKey, &QShortcut::activated, this, [this] {
        if (closePanelButton->isEnabled())
            closePanelButton->click();
    });
}

void PanelController::setForm(QWidget *form)
{
    m_form = form;
}

bool PanelController::hasEnded() const
{
    return m_state == State::Done || m_state == State::Cancelled || m_state == State::Failed;
}

void PanelController::setState(State state)
{
    m_state = state;
    switch (state) {
    case State::Idle:
    case State::Starting:
    case State::Running:
        m_view.setButton(ProgressPanel::cancelTitle);
        break;
    case State::Done:
        m_view.setButton(ProgressPanel::doneTitle);
        break;
    case State::Cancelled:
    case State::Failed:
        m_view.setButton(ProgressPanel::closeTitle);
        break;
    }
}

void PanelController::follow(EncodeJob *job)
{
    // Nothing shows itself any more once the app is ending.
    if (appEnding())
        return;
    if (m_form)
        m_form->setVisible(false);
    encodePanel->setVisible(true);
    m_job = job;
    // The button cancels the job from its announcement on, even where the last job's end
    // still stood on it.
    setState(State::Starting);
    m_view.showJobStarting();
    connect(job, &EncodeJob::phaseChanged, this, [this](JobPhase phase) {
        if (phase == JobPhase::Sampling || phase == JobPhase::Audio)
            jobUnderWay();
    });
    connect(job, &EncodeJob::passStarted, this, &PanelController::jobPassStarted);
    connect(job, &EncodeJob::progress, this,
            [this](int pass, int passes, double percent, const QString &fps, const QString &eta) {
                m_view.showProgress(pass, passes, percent, fps,
                                    timeLeftOfJob(pass, passes, percent, eta));
            });
    connect(job, &EncodeJob::outputShown, this,
            [this](const QString &text) { m_view.showText(text); });
    connect(job, &EncodeJob::attentionRequested, this, [] { Dialogs::requestAttention(); });
    connect(job, &EncodeJob::alertRequested, this,
            [](const QString &title, const QString &text) { Dialogs::alert(title, text); });
    connect(job, &EncodeJob::finished, this, [this, job](JobEnd end, const QString &errorLine) {
        jobFinished(job, end, errorLine);
    });
}

void PanelController::showOutputOf(EncodeJob *reader)
{
    connect(reader, &EncodeJob::outputShown, this,
            [this](const QString &text) { m_view.showText(text); });
    connect(reader, &EncodeJob::progress, this,
            [this](int pass, int passes, double percent, const QString &fps, const QString &eta) {
                m_view.showProgress(pass, passes, percent, fps, eta);
            });
    connect(reader, &EncodeJob::attentionRequested, this, [] { Dialogs::requestAttention(); });
    connect(reader, &EncodeJob::alertRequested, this,
            [](const QString &title, const QString &text) { Dialogs::alert(title, text); });
}

QString PanelController::timeLeftOfJob(int pass, int passes, double percent, const QString &eta)
{
    // x264 knows only the pass it runs: before the last pass, its time left would be read as
    // the job's, and the job would end a whole pass later than it said.
    if (pass >= passes)
        return eta;
    const std::optional<double> passLeft = PausedTime::etaSeconds(eta.trimmed());
    if (!passLeft)
        return eta;
    const std::optional<double> jobLeft = wholeJobSecondsLeft(pass, passes, percent, *passLeft);
    if (!jobLeft)
        return eta;
    return tr("%1 for both passes").arg(SizeEstimate::durationText(*jobLeft));
}

void PanelController::jobUnderWay()
{
    // The job is under way from its audio step on: the panel's button cancels it.
    setState(State::Running);
}

void PanelController::jobPassStarted()
{
    if (appEnding())
        return;
    m_view.clearView();
    setState(State::Running);
}

void PanelController::jobFinished(EncodeJob *job, JobEnd end, const QString &errorLine)
{
    if (appEnding())
        return;
    switch (end) {
    case JobEnd::Done:
        // A source cut short says so in place of the completion.
        if (!errorLine.isEmpty())
            m_view.showRemark(errorLine);
        setState(State::Done);
        break;
    case JobEnd::Cancelled:
        m_view.showCancelled(job->pass(), job->passes());
        setState(State::Cancelled);
        break;
    case JobEnd::Failed:
        if (job->ranNoPass()) {
            // Nothing could run, and the user has already been told why: the form comes
            // back rather than a panel whose only button has nothing to do.
            closePanelAndShowForm();
        } else {
            m_view.showFailure(job->pass(), job->passes());
            setState(State::Failed);
        }
        break;
    }
}

void PanelController::clickButton()
{
    if (hasEnded()) {
        closePanelAndShowForm();
        return;
    }
    EncodeJob *job = m_job && m_job->isRunning() ? m_job.data() : nullptr;
    if (job && job->isQueued()) {
        // A queued job: the user may want the rest of the queue to go on without it.
        const int answer = Dialogs::choice(
            QCoreApplication::translate("PanelController", "Confirm Cancel Encode"),
            QCoreApplication::translate(
                "PanelController", "Cancel only this job and go on with the queue, or stop the "
                                   "queue too?"),
            {QCoreApplication::translate("PanelController", "Keep Encoding"),
             QCoreApplication::translate("PanelController", "Cancel This Job"),
             QCoreApplication::translate("PanelController", "Stop Queue")});
        if (answer == 0)
            return;
        if (answer == 2)
            emit queueStopRequested();
    } else if (!Dialogs::question(
                   QCoreApplication::translate("PanelController", "Confirm Cancel Encode"),
                   QCoreApplication::translate("PanelController",
                                               "Are you sure you want to cancel encoding?"))) {
        return;
    }
    // A confirmed cancel: the job stops its step and ends cancelled, whatever ended while the
    // question was open; its end sets the title. The question may have outlived the job.
    if (m_job && m_job->isRunning())
        m_job->cancel();
    // A panel with no job left to stop is simply cancelled.
    if (!hasEnded())
        setState(State::Cancelled);
}

void PanelController::closePanelAndShowForm()
{
    encodePanel->setVisible(false);
    setState(State::Idle);
    if (m_form)
        m_form->setVisible(true);
}

void PanelController::scrollToVisible()
{
    TextView::scrollToEnd(textWindow);
}
