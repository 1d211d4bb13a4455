// Runs the app's own start-up (QApplication, the form, the controller's start-up step,
// show) and prints the wall-clock time, in ns since the epoch, at which the main window
// was first exposed. bench_startup.sh subtracts the time it launched the process.
#include "app/ApplicationBuilder.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Application app = buildApplication();
    // The first expose is when the window can be seen; report once the event loop is idle.
    class ExposeWatcher : public QObject
    {
    public:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Expose && !reported) {
                reported = true;
                QTimer::singleShot(0, [] {
                    timespec now{};
                    clock_gettime(CLOCK_REALTIME, &now);
                    std::printf("%lld\n",
                                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                    std::fflush(stdout);
                    QApplication::quit();
                });
            }
            return false;
        }
        bool reported = false;
    } watcher;
    app.window->winId(); // creates the native window so the filter sees its first expose
    app.window->windowHandle()->installEventFilter(&watcher);
    app.window->show();
    const int result = QApplication::exec();
    destroyApplication(app);
    return result;
}
