#include "app/ApplicationRun.h"

#include "app/ApplicationBuilder.h"
#include "form/TessorController.h"
#include "platform/AppTemporaryFolder.h"
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QWidget>

int runApplication(const std::function<void(Application &)> &started,
                   const std::function<void()> &ending)
{
    AppTemporaryFolder::removeAbandoned();
    Application app = buildApplication();
    TessorController *controller = app.controller;
    TerminationSignals::quitApplicationOnSignal([controller] { controller->quitOnSignal(); });
    // Made now rather than at the first job, so that a second app starting meanwhile sees
    // this one as alive. When it cannot be made, the job that needs it says why.
    controller->temporaryFolder().create();
    if (started)
        started(app);
    app.window->show();
    const int result = QApplication::exec();
    if (ending)
        ending();
    // Destroying the controller stops a job still running, so no encoder outlives the app.
    destroyApplication(app);
    return result;
}
