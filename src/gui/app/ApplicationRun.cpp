#include "app/ApplicationRun.h"

#include "app/ApplicationBuilder.h"
#include "form/TessorController.h"
#include "platform/AppTemporaryFolder.h"
#include "platform/TerminationSignals.h"
#include "platform/UnexpectedExit.h"
#include "queue/UnsavedQueueGuard.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

int runApplication(const std::function<void(Application &)> &started,
                   const std::function<void()> &ending)
{
    AppTemporaryFolder::removeAbandoned();
    Application app = buildApplication();
    TessorController *controller = app.controller;
    // The session ends the app: the job stops, and the queue is saved once more, since nobody
    // can be asked about what its file does not hold.
    const QPointer<UnsavedQueueGuard> unsavedQueue = app.window->findChild<UnsavedQueueGuard *>();
    TerminationSignals::quitApplicationOnSignal([controller, unsavedQueue] {
        controller->quitOnSignal();
        if (unsavedQueue)
            unsavedQueue->saveWithoutAsking();
    });
    // Made now rather than at the first job, so that a second app starting meanwhile sees
    // this one as alive. When it cannot be made, the job that needs it says why.
    controller->temporaryFolder().create();
    if (started)
        started(app);
    app.window->show();
    int result = 0;
    {
        // Qt's X11 connection calls exit() when the display goes away; the job then stops
        // as it does for the session's signals, before the static objects of the start-up
        // go. Only while the controller lives.
        const UnexpectedExit::Guard onExit([controller] { controller->quitOnExit(); });
        result = QApplication::exec();
    }
    if (ending)
        ending();
    // Destroying the controller stops a job still running, so no encoder outlives the app.
    destroyApplication(app);
    return result;
}
