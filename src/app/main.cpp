#include "BuildConfig.h"
#include "app/ApplicationBuilder.h"
#include "app/ApplicationRun.h"
#include "command/CommandLineFront.h"
#include "desktop/CommandLine.h"
#include "desktop/DesktopIntegration.h"
#include "desktop/FileIntake.h"
#include "desktop/HandedOverFiles.h"
#include "desktop/SingleInstance.h"
#include "form/TessorController.h"
#include "platform/Translations.h"
#include "queue/QueueRunner.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>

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

QStringList rawArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
} // namespace

int main(int argc, char *argv[])
{
    // The window-less commands decide before any GUI application object exists.
    if (CommandLineFront::handles(argc, argv))
        return CommandLineFront::run(argc, argv);
    // --help and --version answer before anything needs a display, in the user's language.
    const CommandLine::Request early = CommandLine::parse(rawArguments(argc, argv));
    if (early.action == CommandLine::Request::Action::Help ||
        early.action == CommandLine::Request::Action::Version || !hasGraphicalSession()) {
        const QCoreApplication core(argc, argv);
        Translations::install();
        if (early.action == CommandLine::Request::Action::Help) {
            std::fputs(CommandLine::helpText().toLocal8Bit().constData(), stdout);
            return 0;
        }
        if (early.action == CommandLine::Request::Action::Version) {
            std::fputs(CommandLine::versionText().toLocal8Bit().constData(), stdout);
            return 0;
        }
        std::fputs(QCoreApplication::translate("main", "Tessor needs a graphical session: no "
                                                       "X11 or Wayland display was found.\n")
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    Translations::install();
    QApplication::setApplicationName(QStringLiteral("Tessor"));
    QApplication::setApplicationVersion(QStringLiteral(TESSOR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSOR_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(
        QStringLiteral(TESSOR_APP_ID), QIcon(QStringLiteral(":/icons/" TESSOR_APP_ID "-256.png"))));
    // Qt has taken its own options (-platform, -style, ...) out of the list by now.
    const CommandLine::Request request = CommandLine::parse(QApplication::arguments());
    if (request.action == CommandLine::Request::Action::Error) {
        std::fputs(QCoreApplication::translate("main", "tessor: %1\nTry 'tessor --help'.\n")
                       .arg(request.message)
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 2;
    }
    // One window per user: a later start hands its file to the first window and ends, so
    // that no second window opens with the queue locked.
    SingleInstance instance;
    const QUrl file = request.file.isEmpty()
                          ? QUrl()
                          : FileIntake::urlFromArgument(request.file, QDir::currentPath());
    if (instance.claim(file) == SingleInstance::Outcome::HandedOver)
        return 0;
    std::unique_ptr<DesktopIntegration> desktop;
    // Requests that come while the window is being built wait for it.
    QList<QList<QUrl>> beforeWindow;
    QObject::connect(&instance, &SingleInstance::openRequested, &instance,
                     [&desktop, &beforeWindow](const QList<QUrl> &urls) {
                         if (desktop)
                             desktop->handedOver().take(urls);
                         else
                             beforeWindow << urls;
                     });
    return runApplication(
        [&desktop, &request, &beforeWindow](Application &app) {
            desktop = std::make_unique<DesktopIntegration>(app);
            for (const QList<QUrl> &urls : std::as_const(beforeWindow))
                desktop->handedOver().take(urls);
            beforeWindow.clear();
            // After the form is up, so what the user must hear about the saved queue has a
            // window.
            QTimer::singleShot(0, app.window,
                               [queue = app.controller->queueRunner] { queue->open(); });
            QTimer::singleShot(0, app.window, [&desktop] { desktop->reportSettingsProblem(); });
            if (!request.file.isEmpty()) {
                // Once the window is up, so that an alert about the file has a window to sit
                // on.
                QTimer::singleShot(0, app.window, [&desktop, file = request.file] {
                    desktop->openArgument(file, QDir::currentPath());
                });
            }
        },
        [&desktop] { desktop.reset(); });
}
