#include "app/ApplicationBuilder.h"
#include "controller/TessorController.h"
#include "platform/TerminationSignals.h"
#include "queue/QueueRunner.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace
{
// Without a display Qt aborts; say what is missing instead.
bool hasGraphicalSession()
{
    auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}
} // namespace

int main(int argc, char *argv[])
{
    if (!hasGraphicalSession()) {
        std::fputs("Tessor needs a graphical session: no X11 or Wayland display was found.\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessor"));
    TerminationSignals::quitApplicationOnSignal();
    Application app = buildApplication();
    app.window->show();
    // After the form is up, so what the user must hear about the saved queue has a window.
    app.controller->queueRunner->open();
    const int result = QApplication::exec();
    // Destroying the controller stops a job still running, so no encoder outlives the app.
    destroyApplication(app);
    return result;
}
