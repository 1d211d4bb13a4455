/*
 * Exits with status 1 when no display is configured; otherwise the event loop's result becomes the
 * exit status.
 */
#include "app/ApplicationRun.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace
{
// Without a display Qt aborts; say what is missing instead.
bool hasGraphicalSession()
{
    auto set = [](const char *name) {
        const char *value = std::getenv(name);
        // A variable set to an empty string counts as unset.
        return value && *value;
    };
    // QT_QPA_PLATFORM alone is enough, because a platform such as offscreen needs no display.
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}
} // namespace

int main(int argc, char *argv[])
{
    // Must come before QApplication, whose constructor is what aborts.
    if (!hasGraphicalSession()) {
        std::fputs("Tessor needs a graphical session: no X11 or Wayland display was found.\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessor"));
    return runApplication();
}
