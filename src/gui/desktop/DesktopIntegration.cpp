/*
 * Creates the desktop helpers around a built application, ties them to its window, encode panel
 * and job runner, and detaches them at the end. The constructor restores the remembered places and
 * the destructor saves them, so the windows must still exist when this object goes. In between,
 * openArgument() sends a named file through FileIntake to the controller, and
 * reportSettingsProblem() passes on what RememberedPlaces found wrong with its file.
 */
#include "desktop/DesktopIntegration.h"

#include "desktop/FileDropHandler.h"
#include "desktop/FileIntake.h"
#include "desktop/HandedOverFiles.h"
#include "desktop/JobEndNotifier.h"
#include "desktop/RememberedPlaces.h"
#include "desktop/SleepInhibitor.h"
#include "form/TessorController.h"
#include "job/JobRecord.h"
#include "job/JobRunner.h"
#include "panel/PanelActions.h"
#include "panel/PanelTitleProgress.h"
#include "widgets/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

// Members are initialised in the order the header declares them: m_record has to stay ahead of
// m_panelActions, which is given it.
DesktopIntegration::DesktopIntegration(const Application &app)
    : m_app(app), m_places(std::make_unique<RememberedPlaces>()),
      m_drops(new FileDropHandler(app.window, app.controller)),
      m_handedOver(new HandedOverFiles(app.window, app.queueWindow, app.controller)),
      m_record(new JobRecord(app.controller->jobRunner())),
      m_panelActions(new PanelActions(app.encodePanel, m_record, app.controller->jobRunner())),
      m_title(new PanelTitleProgress(app.controller->jobRunner(), app.encodePanel)),
      m_notifier(new JobEndNotifier(app.controller->jobRunner(), app.encodePanel)),
      m_inhibitor(new SleepInhibitor(app.controller->jobRunner()))
{
    // Only a plain pointer is lent here; m_places keeps the ownership, and the destructor takes
    // the pointer back.
    Dialogs::setPanelFolders(m_places.get());
    m_places->restoreWindow(app.window);
    if (app.queueWindow)
        m_places->restoreQueueWindowSize(app.queueWindow);
    // queueRunner may be null, as may queueWindow above; the notifier is then given no queue.
    if (app.controller->queueRunner)
        m_notifier->followQueue(app.controller->queueRunner);
}

DesktopIntegration::~DesktopIntegration()
{
    m_places->rememberWindow(m_app.window);
    if (m_app.queueWindow)
        m_places->rememberQueueWindowSize(m_app.queueWindow);
    // Has to happen in this body: m_places is freed right after it, and the dialogs would keep a
    // dangling pointer.
    Dialogs::setPanelFolders(nullptr);
    // The helpers are children of the window or the job runner and go with them; the sleep
    // lock, if a job is still running, is released now rather than with the process.
    delete m_inhibitor;
}

void DesktopIntegration::reportSettingsProblem()
{
    if (m_places->problem().isEmpty())
        return;
    const QString file = QDir::toNativeSeparators(m_places->fileName());
    // keptAs() tells the two outcomes apart: filled when the file was moved aside, empty when it
    // stayed in place. The values go into one arg() call, so a "%2" inside a file name is not
    // taken for a placeholder.
    if (!m_places->keptAs().isEmpty())
        Dialogs::alert(
            QCoreApplication::translate("DesktopIntegration",
                                        "Tessor's settings could not be read"),
            QCoreApplication::translate(
                "DesktopIntegration", "%1: %2. Tessor moved the file, unchanged, to %3 and starts "
                                      "a new one: the folders the file panels open in and the "
                                      "window's place are remembered again from now on.")
                .arg(file, m_places->problem(), QDir::toNativeSeparators(m_places->keptAs())));
    else
        Dialogs::alert(
            QCoreApplication::translate("DesktopIntegration",
                                        "Tessor's settings could not be read"),
            QCoreApplication::translate("DesktopIntegration",
                                        "%1: %2. Tessor could not move it aside either, so it "
                                        "leaves the file as it is and remembers no folders or "
                                        "window place this time. Make the file readable, or "
                                        "move it away, and start Tessor again.")
                .arg(file, m_places->problem()));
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
