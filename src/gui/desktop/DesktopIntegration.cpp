#include "desktop/DesktopIntegration.h"

#include "desktop/FileDropHandler.h"
#include "desktop/FileIntake.h"
#include "desktop/JobEndNotifier.h"
#include "desktop/RememberedPlaces.h"
#include "desktop/SleepInhibitor.h"
#include "form/TessorController.h"
#include "job/JobRecord.h"
#include "job/JobRunner.h"
#include "panel/PanelActions.h"
#include "panel/PanelTitleProgress.h"
#include "widgets/Dialogs.h"

#include <QWidget>

DesktopIntegration::DesktopIntegration(const Application &app)
    : m_app(app), m_places(std::make_unique<RememberedPlaces>()),
      m_drops(new FileDropHandler(app.window, app.controller)),
      m_record(new JobRecord(app.controller->jobRunner())),
      m_panelActions(new PanelActions(app.encodePanel, m_record)),
      m_title(new PanelTitleProgress(app.controller->jobRunner(), app.encodePanel)),
      m_notifier(new JobEndNotifier(app.controller->jobRunner(), app.encodePanel)),
      m_inhibitor(new SleepInhibitor(app.controller->jobRunner()))
{
    Dialogs::setPanelFolders(m_places.get());
    m_places->restoreWindow(app.window);
}

DesktopIntegration::~DesktopIntegration()
{
    m_places->rememberWindow(m_app.window);
    Dialogs::setPanelFolders(nullptr);
    // The helpers are children of the window or the job runner and go with them; the sleep
    // lock, if a job is still running, is released now rather than with the process.
    delete m_inhibitor;
}

void DesktopIntegration::openArgument(const QString &argument, const QString &workingDirectory)
{
    const FileIntake::Intake intake = FileIntake::fromArgument(argument, workingDirectory);
    if (!intake.accepted()) {
        Dialogs::alert(intake.refusalTitle, intake.refusalText);
        return;
    }
    m_app.controller->openSource(intake.path);
}
