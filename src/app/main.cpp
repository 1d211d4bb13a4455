#include "app/ApplicationBuilder.h"
#include "controller/ControllerState.h"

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
    Application app = buildApplication();
    app.window->show();
    const int result = QApplication::exec();
    // A job still running when the app quits is stopped here, so no encoder outlives us.
    controllerState().encoderTask.reset();
    destroyApplication(app);
    return result;
}
