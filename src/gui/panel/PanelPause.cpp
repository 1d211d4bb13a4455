/*
 * Ties one push button to whichever job the runner last started. A click asks the job to pause or
 * resume and leaves the title alone; the panel's text and the button change when the job reports
 * back through pausedChanged. Phase changes and the job's end also lead to refresh(), which works
 * out title and enabled state from the job afresh, so no copy of the paused state is kept here.
 */
#include "panel/PanelPause.h"

#include "job/EncodeJob.h"
#include "job/JobRunner.h"
#include "panel/PanelController.h"
#include "widgets/Dialogs.h"

#include <QCoreApplication>
#include <QPushButton>

// QT_TRANSLATE_NOOP only marks the text for the translation tools; the lookup happens in
// shownTitle(), whose context must stay "PanelPause" to match.
const QString PanelPause::pauseTitle = QStringLiteral(QT_TRANSLATE_NOOP("PanelPause", "&Pause"));
const QString PanelPause::resumeTitle = QStringLiteral(QT_TRANSLATE_NOOP("PanelPause", "R&esume"));

QString PanelPause::shownTitle(const QString &title)
{
    return QCoreApplication::translate("PanelPause", title.toUtf8().constData());
}

PanelPause::PanelPause(JobRunner *runner, PanelController *panel, QPushButton *button)
    : QObject(runner), m_panel(panel), m_button(button)
{
    m_button->setToolTip(QCoreApplication::translate(
        "PanelPause", "Stop the encode where it stands and go on later; nothing is lost"));
    connect(runner, &JobRunner::jobStarted, this, &PanelPause::follow);
    connect(m_button, &QPushButton::clicked, this, &PanelPause::toggle);
    // With no job yet, this leaves the button disabled and titled as pause.
    refresh();
}

void PanelPause::follow(EncodeJob *job)
{
    m_job = job;
    connect(job, &EncodeJob::phaseChanged, this, &PanelPause::refresh);
    connect(job, &EncodeJob::passStarted, this, [this, job] {
        // A pass that started as the pause came is paused too: the panel keeps saying so.
        if (job->isPaused())
            m_panel->view().showPaused(job->pass(), job->passes(), job->percent());
    });
    connect(job, &EncodeJob::pausedChanged, this, [this, job](bool paused) {
        if (paused)
            m_panel->view().showPaused(job->pass(), job->passes(), job->percent());
        else
            m_panel->view().showResumed(job->pass(), job->passes(), job->percent());
        refresh();
    });
    connect(job, &EncodeJob::finished, this, &PanelPause::refresh);
    refresh();
}

void PanelPause::toggle()
{
    // m_job is a QPointer, so it turns null if the job is deleted while the button remains.
    if (!m_job || !m_job->isRunning())
        return;
    if (m_job->isPaused()) {
        m_job->resume();
        return;
    }
    if (!m_job->pause())
        Dialogs::alert(
            QCoreApplication::translate("PanelPause", "The encode could not be paused"),
            QCoreApplication::translate("PanelPause",
                                        "Tessor could not stop the programs of this job safely, so "
                                        "it lets them run on. Cancel the job if you need the "
                                        "computer's full power now."));
}

void PanelPause::refresh()
{
    const bool paused = m_job && m_job->isPaused();
    const bool pausable = m_job && m_job->isRunning() &&
                          (m_job->phase() == JobPhase::Audio || m_job->phase() == JobPhase::Pass);
    m_button->setText(shownTitle(paused ? resumeTitle : pauseTitle));
    // A paused job keeps the button enabled whatever its phase, or it could not be resumed.
    m_button->setEnabled(paused || pausable);
}
