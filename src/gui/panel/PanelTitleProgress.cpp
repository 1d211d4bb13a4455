/*
 * Builds the panel window's title from a small phase machine: Idle, Starting, Running, Ended. The
 * job's signals move the phase and call refresh(), which asks title() for the whole text again and
 * hands it to the window. While a pass runs, the figures are read from the job itself; the
 * destination's name and the outcome are kept here, so the closing title does not need the job any
 * more.
 */
#include "panel/PanelTitleProgress.h"

#include "job/EncodeJob.h"
#include "job/JobPercent.h"
#include "job/JobRunner.h"
#include "platform/ShownNumbers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace
{
const QString kSeparator = QStringLiteral(" \u00b7 ");
}

// The idle title is whatever the window carries at this moment, so the window must have its title
// before this object is made.
PanelTitleProgress::PanelTitleProgress(JobRunner *runner, QWidget *panel)
    : QObject(runner), m_panel(panel), m_idleTitle(panel->windowTitle())
{
    connect(runner, &JobRunner::jobStarted, this, &PanelTitleProgress::follow);
}

void PanelTitleProgress::follow(EncodeJob *job)
{
    m_job = job;
    m_destinationName = QFileInfo(job->settings().destination).fileName();
    m_phase = Phase::Starting;
    refresh();
    connect(job, &EncodeJob::passStarted, this, [this] {
        m_phase = Phase::Running;
        refresh();
    });
    connect(job, &EncodeJob::progress, this, [this] {
        // Progress reported before the first pass starts leaves "Starting" in place, as there is
        // no pass to name yet.
        if (m_phase == Phase::Running)
            refresh();
    });
    connect(job, &EncodeJob::pausedChanged, this, [this] {
        if (m_phase == Phase::Running)
            refresh();
    });
    connect(job, &EncodeJob::finished, this, [this](JobEnd outcome) {
        m_outcome = outcome;
        m_phase = Phase::Ended;
        refresh();
    });
}

QString PanelTitleProgress::title() const
{
    switch (m_phase) {
    case Phase::Idle:
        return m_idleTitle;
    case Phase::Starting:
        return QCoreApplication::translate("PanelTitleProgress", "Starting") + kSeparator +
               m_destinationName;
    case Phase::Running: {
        if (!m_job)
            return m_idleTitle;
        // Whole percents only, never rounded up: 100% is shown once the pass has finished.
        const double percent = m_job->percent();
        // Converting NaN or infinity to int is undefined, so such a percent counts as 0. Otherwise
        // 99.96 gives 99, and the clamp below turns -1 into 0 and 101 into 100.
        const int whole = std::isfinite(percent) ? static_cast<int>(std::floor(percent)) : 0;
        QString title =
            (m_job->isPaused()
                 ? QCoreApplication::translate("PanelTitleProgress", "Paused") + kSeparator
                 : QString()) +
            ShownNumbers::percent(std::clamp(whole, 0, 100), 0) + kSeparator +
            QCoreApplication::translate("PanelTitleProgress", "Pass %1/%2")
                .arg(m_job->pass())
                .arg(m_job->passes()) +
            kSeparator;
        // The pass's own percent starts again at 0 for pass 2: the job's tells how far it is.
        if (m_job->passes() > 1) {
            // Takes the unrounded percent, so rounding down happens once, on the job's figure. A
            // job of one pass skips this part, since the pass's percent already is the job's.
            const double job = wholeJobPercent(m_job->pass(), m_job->passes(), percent);
            title += tr("%1 % of the job").arg(static_cast<int>(std::floor(job))) + kSeparator;
        }
        return title + m_destinationName;
    }
    case Phase::Ended:
        switch (m_outcome) {
        case JobEnd::Done:
            return QCoreApplication::translate("PanelTitleProgress", "Done") + kSeparator +
                   m_destinationName;
        case JobEnd::Failed:
            return QCoreApplication::translate("PanelTitleProgress", "Failed") + kSeparator +
                   m_destinationName;
        case JobEnd::Cancelled:
            return QCoreApplication::translate("PanelTitleProgress", "Cancelled") + kSeparator +
                   m_destinationName;
        }
    }
    return m_idleTitle;
}

void PanelTitleProgress::refresh()
{
    const QString text = title();
    // Several reports can fall within one whole percent: 37.2 and 37.8 in a single pass give the
    // same text, and the window is then left alone.
    if (m_panel->windowTitle() != text)
        m_panel->setWindowTitle(text);
}
