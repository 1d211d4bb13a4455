/*
 * Builds the panel's window title from a phase, the progress bar and the controller's pass
 * counters. Signals from the controller move the phase through Starting and Running to Ended, and
 * each of these changes calls refresh, which works out the whole title again. No signal leads back
 * to Idle, so the outcome stays in the title until the next job starts.
 */
#include "desktop/PanelTitleProgress.h"

#include "controller/ControllerState.h"
#include "platform/DoubleProgressBar.h"

#include <QFileInfo>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace
{
const QString kSeparator = QStringLiteral(" \u00b7 ");
}

PanelTitleProgress::PanelTitleProgress(TessorController *controller)
    : QObject(controller), m_controller(controller),
      m_idleTitle(controller->encodePanel->windowTitle())
{
    connect(controller, &TessorController::jobStarted, this, [this] {
        m_destinationName = QFileInfo(m_controller->destFileBox->text()).fileName();
        m_phase = Phase::Starting;
        refresh();
    });
    connect(controller, &TessorController::jobPassStarted, this, [this] {
        m_phase = Phase::Running;
        refresh();
    });
    // The other phases do not use the bar, so its changes matter only while a pass runs.
    connect(controller->progBar, &QProgressBar::valueChanged, this, [this] {
        if (m_phase == Phase::Running)
            refresh();
    });
    connect(controller, &TessorController::jobEnded, this,
            [this](TessorController::JobOutcome outcome) {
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
        return QStringLiteral("Starting") + kSeparator + m_destinationName;
    case Phase::Running: {
        const ControllerState &state = controllerState();
        // Whole percents only, never rounded up: 100% is shown once the pass has finished.
        const double percent = m_controller->progBar->doubleValue();
        // 99.9 gives 99. A value that is not finite gives 0, since casting it to int would be
        // undefined.
        const int whole = std::isfinite(percent) ? static_cast<int>(std::floor(percent)) : 0;
        // The name is added with + after the numbers are filled in, so a "%1" in a file name stays
        // as it is.
        return QStringLiteral("%1%").arg(std::clamp(whole, 0, 100)) + kSeparator +
               QStringLiteral("Pass %1/%2").arg(state.currentPass).arg(state.totalPasses) +
               kSeparator + m_destinationName;
    }
    case Phase::Ended:
        switch (m_outcome) {
        case TessorController::JobOutcome::Done:
            return QStringLiteral("Done") + kSeparator + m_destinationName;
        case TessorController::JobOutcome::Failed:
            return QStringLiteral("Failed") + kSeparator + m_destinationName;
        case TessorController::JobOutcome::Cancelled:
            return QStringLiteral("Cancelled") + kSeparator + m_destinationName;
        }
    }
    return m_idleTitle;
}

void PanelTitleProgress::refresh()
{
    const QString text = title();
    // The bar can move several times within one percent; the title is set only when its text
    // differs.
    if (m_controller->encodePanel->windowTitle() != text)
        m_controller->encodePanel->setWindowTitle(text);
}
