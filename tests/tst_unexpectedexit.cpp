// An exit() called while the app runs (Qt's X11 connection calls it when the display goes
// away) first runs the stop of the guard that lives then, before the static objects of the
// start-up go; it runs nothing once the guard has gone, nor for an exit() on another thread.
// Each case is this executable run again as a child that makes a guard and calls exit().

#include "platform/UnexpectedExit.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace
{

void say(const char *text)
{
    [[maybe_unused]] const ssize_t n = ::write(STDOUT_FILENO, text, std::strlen(text));
}

// Made before the guard, as the app's start-up makes its static objects.
struct StartUpObject {
    ~StartUpObject() { say("static gone\n"); }
};

int runChild(const char *mode)
{
    static StartUpObject startUp;
    auto *guard = new UnexpectedExit::Guard([] { say("stopped\n"); });
    if (std::strcmp(mode, "released") == 0)
        delete guard;
    if (std::strcmp(mode, "other-thread") == 0) {
        std::thread([] { std::exit(3); }).join();
    }
    std::exit(3);
}

} // namespace

class UnexpectedExitTest : public QObject
{
    Q_OBJECT

private slots:
    void exitRunsTheLivingGuardsStop_data();
    void exitRunsTheLivingGuardsStop();
};

void UnexpectedExitTest::exitRunsTheLivingGuardsStop_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("exit while the guard lives")
        << "guarded" << QByteArray("stopped\nstatic gone\n");
    QTest::newRow("exit after the guard has gone") << "released" << QByteArray("static gone\n");
    QTest::newRow("exit on another thread") << "other-thread" << QByteArray("static gone\n");
}

void UnexpectedExitTest::exitRunsTheLivingGuardsStop()
{
    QFETCH(QString, mode);
    QFETCH(QByteArray, output);

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--child", mode});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 3);
    QCOMPARE(child.readAllStandardOutput(), output);
}

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argv[2]);
    QCoreApplication app(argc, argv);
    UnexpectedExitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_unexpectedexit.moc"
