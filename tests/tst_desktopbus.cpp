// What the session is told over D-Bus: the notification when a job ends unseen, logind's
// sleep lock while passes run (not while paused), and logind's Suspend and PowerOff once the
// queue is done and its countdown has run out; the first two name the job's own file (a queued
// job's, whatever the form shows meanwhile), as the panel's title does. A private dbus-daemon
// started here serves as both the session and the system bus, and a recording stand-in of the two
// services (a separate program) owns their names and prints every call it gets.

#include "BuildConfig.h"
#include "app/ApplicationBuilder.h"
#include "desktop/DesktopIntegration.h"
#include "desktop/HandedOverFiles.h"
#include "desktop/SingleInstance.h"
#include "desktop/SleepInhibitor.h"
#include "form/ControllerState.h"
#include "form/TessorController.h"
#include "job/EncodeJob.h"
#include "job/JobRunner.h"
#include "panel/PanelController.h"
#include "platform/Bundle.h"
#include "queue/AfterQueue.h"
#include "queue/QueueRunner.h"
#include "queue/QueueStore.h"
#include "queue/QueueTableModel.h"
#include "queue/QueueWindow.h"
#include "widgets/PopUp.h"

#include "GatedEncoder.h"
#include "JobEndWaiter.h"
#include "MediaFixtures.h"
#include "ModalAnswerer.h"
#include "RealTools.h"

#include <QApplication>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <memory>

namespace
{

constexpr int kTimeout = 120000;

// dbus-daemon with the session configuration, started before anything may touch a bus.
struct PrivateBus {
    FILE *daemon = nullptr;
    pid_t pid = 0;
    QByteArray address;

    bool start()
    {
        daemon =
            ::popen("exec dbus-daemon --session --nofork --print-address=1 --print-pid=1", "r");
        if (!daemon)
            return false;
        char line[1024];
        if (!std::fgets(line, sizeof line, daemon))
            return false;
        address = QByteArray(line).trimmed();
        if (!std::fgets(line, sizeof line, daemon))
            return false;
        pid = QByteArray(line).trimmed().toInt();
        return !address.isEmpty() && pid > 0;
    }
    ~PrivateBus()
    {
        if (pid > 0)
            ::kill(pid, SIGTERM);
        if (daemon)
            ::pclose(daemon);
    }
};

// The app as a user starts it, beside the test in the build tree.
QString tessorExecutable()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tessor"));
}

QString recorderExecutable()
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("tessor_desktop_services_recorder"));
}

} // namespace

class DesktopBusTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void jobEnd_data();
    void jobEnd();
    void lockGoesWithTheAppMidJob();
    void lockLetGoWhilePaused();
    void queueWindowPausesTheRunningJob();
    void servicesAbsentFromTheBus();
    void whenQueueDone_data();
    void whenQueueDone();
    void whenQueueDoneQuits();
    void secondStartHandsItsFileOver_data();
    void secondStartHandsItsFileOver();

private:
    void startRecorder(const QStringList &arguments = {});
    AfterQueue *afterQueue() const
    {
        return static_cast<QueueWindow *>(m_app.queueWindow)->afterQueue();
    }
    QStringList events(const QString &kind) const;
    // A Notify of the test's own on the connection the app uses: once it has arrived, any
    // notification the app sent before it has arrived too.
    void sendMarker();
    void prepareJob(const QString &destination, bool bitrate);

    QProcess m_recorder;
    QStringList m_lines;
    RealTools m_tools;
    QString m_clip;
    // 25 frames, of which the gated encoder says it encoded 4: a source that ended early.
    QString m_longClip;
    Application m_app;
    TessorController *c = nullptr;
    std::unique_ptr<DesktopIntegration> m_desktop;
};

void DesktopBusTest::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "the private bus is not there");
    QVERIFY(QDBusConnection::systemBus().isConnected());
    QVERIFY(QDBusConnection::systemBus().connectionCapabilities() &
            QDBusConnection::UnixFileDescriptorPassing);
    // The queue of the queued job lives here, not in the user's data folder.
    QVERIFY(m_tools.useOwnDataHome(QStringLiteral("data")));
    QVERIFY(QueueStore::defaultDirectory().startsWith(m_tools.dataHome()));
    MediaFixtures::Clip clip;
    clip.seconds = 0.16; // the four frames the gated encoder reports having encoded
    clip.audio = false;
    m_clip = m_tools.clip(QStringLiteral("clip.mkv"), clip);
    QVERIFY(!m_clip.isEmpty());
    clip.seconds = 1.0;
    m_longClip = m_tools.clip(QStringLiteral("long.mkv"), clip);
    QVERIFY(!m_longClip.isEmpty());
    connect(&m_recorder, &QProcess::readyReadStandardOutput, this, [this] {
        while (m_recorder.canReadLine())
            m_lines << QString::fromUtf8(m_recorder.readLine()).chopped(1);
    });
    startRecorder();
}

void DesktopBusTest::startRecorder(const QStringList &arguments)
{
    m_lines.clear();
    m_recorder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_recorder.start(recorderExecutable(), arguments);
    QTRY_VERIFY_WITH_TIMEOUT(m_lines.contains(QStringLiteral("ready")), 30000);
}

void DesktopBusTest::cleanupTestCase()
{
    m_recorder.terminate();
    m_recorder.waitForFinished(10000);
    m_tools.tearDown();
}

void DesktopBusTest::init()
{
    m_app = buildApplication();
    c = m_app.controller;
    m_desktop = std::make_unique<DesktopIntegration>(m_app);
    m_app.window->show();
    m_lines.removeIf([](const QString &line) { return line != QLatin1String("ready"); });
}

void DesktopBusTest::cleanup()
{
    m_desktop.reset();
    destroyApplication(m_app);
    c = nullptr;
    RealTools::useBuiltBundle();
}

QStringList DesktopBusTest::events(const QString &kind) const
{
    QStringList found;
    for (const QString &line : m_lines) {
        if (line == kind || line.startsWith(kind + QLatin1Char('\t')))
            found << line;
    }
    return found;
}

void DesktopBusTest::sendMarker()
{
    QDBusMessage marker = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    marker << QStringLiteral("test") << uint(0) << QString() << QStringLiteral("marker")
           << QString() << QStringList() << QVariantMap() << int(0);
    QDBusConnection::sessionBus().asyncCall(marker);
    QTRY_VERIFY_WITH_TIMEOUT(
        events(QStringLiteral("notify")).filter(QStringLiteral("\tmarker\t")).size() == 1,
        kTimeout);
}

void DesktopBusTest::prepareJob(const QString &destination, bool bitrate)
{
    c->awakeFromNib();
    c->sourceFileBox->setText(m_clip);
    c->audioSourceFileBox->clear();
    c->destFileBox->setText(destination);
    controllerState().sourceWidth = 320;
    controllerState().sourceHeight = 240;
    if (bitrate) {
        c->encodeMode->selectItemWithTag(1);
        c->changeRateMode(c->encodeMode);
    }
}

void DesktopBusTest::jobEnd_data()
{
    QTest::addColumn<bool>("bitrate");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<bool>("panelActive");
    QTest::addColumn<QString>("summary"); // empty: no notification
    // Run from the queue while the form names another destination.
    QTest::addColumn<bool>("queued");

    QTest::newRow("done, panel covered")
        << false << false << false << false << "Encode finished" << false;
    QTest::newRow("two passes done, panel covered")
        << true << false << false << false << "Encode finished" << false;
    QTest::newRow("cancelled, panel covered")
        << true << true << false << false << "Encode cancelled" << false;
    QTest::newRow("failed, panel covered")
        << false << false << true << false << "Encode failed" << false;
    QTest::newRow("done, panel watched") << false << false << false << true << "" << false;
    QTest::newRow("done, the source ended early, panel covered")
        << false << false << false << false << "Done, but the source ended early: 4 of 25 frames"
        << false;
    QTest::newRow("queued, the form showing another file")
        << true << false << false << false << "Encode finished" << true;
}

void DesktopBusTest::jobEnd()
{
    QFETCH(bool, bitrate);
    QFETCH(bool, cancel);
    QFETCH(bool, fail);
    QFETCH(bool, panelActive);
    QFETCH(QString, summary);
    QFETCH(bool, queued);
    GatedEncoder encoder;
    Bundle::setDirectory(encoder.directory());
    QTemporaryDir out;
    const QString destination = out.filePath(QStringLiteral("my \"clip\"-export.mkv"));
    prepareJob(destination, bitrate);
    if (summary.startsWith(QLatin1String("Done, but")))
        c->sourceFileBox->setText(m_longClip);
    if (queued) {
        c->queueRunner->open();
        QVERIFY(c->queueRunner->isAvailable());
        c->addToQueue(nullptr);
        QCOMPARE(c->queueRunner->queue().waitingCount(), 1);
        // The form has moved on to the next episode when the queue starts.
        c->destFileBox->setText(out.filePath(QStringLiteral("episode-2.mkv")));
        c->queueRunner->start();
    } else {
        m_app.window->findChild<QPushButton *>(QStringLiteral("encodeButton"))->click();
    }

    // One lock for the whole job, taken while the first pass runs.
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(1), kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(
        m_app.encodePanel->windowTitle(),
        bitrate ? QStringLiteral("50% · Pass 1/2 · 25 % of the job · my \"clip\"-export.mkv")
                : QStringLiteral("50% · Pass 1/1 · my \"clip\"-export.mkv"),
        kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(m_desktop->sleepInhibitor().isHeld(), kTimeout);
    QCOMPARE(events(QStringLiteral("inhibit")),
             QStringList{"inhibit\tsleep\tTessor\tEncoding my \"clip\"-export.mkv\tblock"});
    if (bitrate && !cancel) {
        encoder.release(1);
        QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(2), kTimeout);
        QVERIFY(m_desktop->sleepInhibitor().isHeld());
        QCOMPARE(events(QStringLiteral("inhibit")).size(), 1);
        QVERIFY(events(QStringLiteral("released")).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(
            m_app.encodePanel->windowTitle(),
            QStringLiteral("50% · Pass 2/2 · 75 % of the job · my \"clip\"-export.mkv"), kTimeout);
    }

    QWidget elsewhere;
    QWidget *active = panelActive ? m_app.encodePanel : &elsewhere;
    active->show();
    active->activateWindow();
    QTRY_VERIFY(active->isActiveWindow());

    if (cancel) {
        ModalAnswerer answerer;
        answerer.clickButton(QStringLiteral("Yes"));
        m_app.panel->closePanelButton->click();
        QCOMPARE(answerer.seen().size(), 1);
    } else if (fail) {
        ModalAnswerer answerer;
        answerer.clickButton(QStringLiteral("OK"));
        encoder.failWhenReleased(1);
        encoder.release(1);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.seen().size(), 1, kTimeout);
        QCOMPARE(answerer.seen()[0].title, QStringLiteral("Encode failed"));
    } else {
        encoder.release(bitrate ? 2 : 1);
    }
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kTimeout));
    QTRY_COMPARE_WITH_TIMEOUT(events(QStringLiteral("released")).size(), 1, kTimeout);
    QVERIFY(!m_desktop->sleepInhibitor().isHeld());
    QVERIFY(m_app.encodePanel->windowTitle().endsWith(QStringLiteral(" · my \"clip\"-export.mkv")));
    if (queued)
        QTRY_VERIFY_WITH_TIMEOUT(!c->queueRunner->isRunning(), kTimeout);

    sendMarker();
    const QStringList notes = events(QStringLiteral("notify"));
    QStringList expected;
    if (!summary.isEmpty())
        expected << QStringLiteral("notify\tTessor\t0\t" TESSOR_APP_ID "\t%1\t"
                                   "my \"clip\"-export.mkv\\nin %2\t\t" TESSOR_APP_ID "\t-1")
                        .arg(summary, out.path());
    expected << notes.last(); // the marker
    QCOMPARE(notes, expected);
}

void DesktopBusTest::lockGoesWithTheAppMidJob()
{
    GatedEncoder encoder;
    Bundle::setDirectory(encoder.directory());
    QTemporaryDir out;
    prepareJob(out.filePath(QStringLiteral("out.mkv")), false);
    m_app.window->findChild<QPushButton *>(QStringLiteral("encodeButton"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_desktop->sleepInhibitor().isHeld(), kTimeout);
    // The app quits with the job still running.
    cleanup();
    QTRY_COMPARE_WITH_TIMEOUT(events(QStringLiteral("released")).size(), 1, kTimeout);
    init();
}

// A paused job does not keep the machine awake: the lock goes with the pause and comes back
// with the resume.
void DesktopBusTest::lockLetGoWhilePaused()
{
    GatedEncoder encoder;
    Bundle::setDirectory(encoder.directory());
    QTemporaryDir out;
    prepareJob(out.filePath(QStringLiteral("out.mkv")), false);
    m_app.window->findChild<QPushButton *>(QStringLiteral("encodeButton"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(1), kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(m_app.encodePanel->windowTitle(),
                              QStringLiteral("50% · Pass 1/1 · out.mkv"), kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(m_desktop->sleepInhibitor().isHeld(), kTimeout);
    auto *pause = m_app.encodePanel->findChild<QPushButton *>(QStringLiteral("pausePanelButton"));
    pause->click();
    QVERIFY(!m_desktop->sleepInhibitor().isHeld());
    QTRY_COMPARE_WITH_TIMEOUT(events(QStringLiteral("released")).size(), 1, kTimeout);
    QCOMPARE(m_app.encodePanel->windowTitle(), QStringLiteral("Paused · 50% · Pass 1/1 · out.mkv"));
    pause->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_desktop->sleepInhibitor().isHeld(), kTimeout);
    QCOMPARE(events(QStringLiteral("inhibit")).size(), 2);
    encoder.release(1);
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
    QTRY_COMPARE_WITH_TIMEOUT(events(QStringLiteral("released")).size(), 2, kTimeout);
}

// The queue window's Pause pauses the queue's running job, as the panel's does: its row, the
// panel and the sleep lock follow.
void DesktopBusTest::queueWindowPausesTheRunningJob()
{
    GatedEncoder encoder;
    Bundle::setDirectory(encoder.directory());
    QTemporaryDir out;
    prepareJob(out.filePath(QStringLiteral("queued.mkv")), false);
    c->queueRunner->open();
    QVERIFY(c->queueRunner->isAvailable());
    c->addToQueue(nullptr);
    auto *window = static_cast<QueueWindow *>(m_app.queueWindow);
    auto *pause = window->findChild<QPushButton *>(QStringLiteral("pauseQueueButton"));
    QVERIFY(!pause->isEnabled());
    c->queueRunner->start();
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(1), kTimeout);
    // The queue keeps the jobs of the tests before: this one's row is the running one.
    const int row = c->queueRunner->queue().indexOf(c->queueRunner->currentId());
    QVERIFY(row >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(window->model()->text(row, 3),
                              QStringLiteral("Running, pass 1/1, 50.0 %"), kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(m_desktop->sleepInhibitor().isHeld(), kTimeout);
    QVERIFY(pause->isEnabled());
    QCOMPARE(pause->text(), QStringLiteral("P&ause"));

    pause->click();
    QVERIFY(c->jobRunner()->job()->isPaused());
    QCOMPARE(pause->text(), QStringLiteral("R&esume"));
    QCOMPARE(window->model()->text(row, 3), QStringLiteral("Paused, pass 1/1, 50.0 %"));
    QCOMPARE(m_app.panel->completeLabel->text(), QStringLiteral("Paused at 50.0%, Pass 1/1"));
    QVERIFY(!m_desktop->sleepInhibitor().isHeld());

    pause->click();
    QVERIFY(!c->jobRunner()->job()->isPaused());
    QCOMPARE(pause->text(), QStringLiteral("P&ause"));
    QCOMPARE(window->model()->text(row, 3), QStringLiteral("Running, pass 1/1, 50.0 %"));
    encoder.release(1);
    QTRY_VERIFY_WITH_TIMEOUT(!c->queueRunner->isRunning(), kTimeout);
    QCOMPARE(window->model()->text(row, 3), QStringLiteral("Done"));
    QVERIFY(!pause->isEnabled());
}

// A bus without a notification service or logind: the calls fail quietly, the job is the same.
void DesktopBusTest::servicesAbsentFromTheBus()
{
    m_recorder.terminate();
    QVERIFY(m_recorder.waitForFinished(10000));
    GatedEncoder encoder;
    Bundle::setDirectory(encoder.directory());
    QTemporaryDir out;
    prepareJob(out.filePath(QStringLiteral("out.mkv")), false);
    QWidget elsewhere;
    m_app.window->findChild<QPushButton *>(QStringLiteral("encodeButton"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(1), kTimeout);
    elsewhere.show();
    elsewhere.activateWindow();
    encoder.release(1);
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
    QCOMPARE(m_app.encodePanel->windowTitle(), QStringLiteral("Done · out.mkv"));
    QVERIFY(!m_desktop->sleepInhibitor().isHeld());
    startRecorder();
}

namespace
{
enum class Logind { There, Refusing, Absent };
}
Q_DECLARE_METATYPE(AfterQueue::Choice)
Q_DECLARE_METATYPE(Logind)

void DesktopBusTest::whenQueueDone_data()
{
    QTest::addColumn<AfterQueue::Choice>("choice");
    // How the queue's run goes, one word a job: "done", "failed", "stop-queue" (the panel's
    // Cancel, then Stop Queue), "stop-after" (Stop After This Job while it runs) or "waits"
    // (a job the run leaves waiting); empty: the countdown starts by itself.
    QTest::addColumn<QStringList>("run");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<Logind>("logind");
    QTest::addColumn<QString>("call");    // logind's call, as the recorder saw it; empty: none
    QTest::addColumn<QString>("message"); // what the dialog says at the end; empty: it is gone

    using Choice = AfterQueue::Choice;
    const QStringList none;
    QTest::newRow("suspend once every queued job is done")
        << Choice::Suspend << QStringList{"done", "done"} << false << Logind::There
        << "suspend	false"
        << "";
    // Nobody is at the keyboard: nothing waits for an answer, the countdown runs out.
    QTest::newRow("one failed, the rest done") << Choice::PowerOff << QStringList{"failed", "done"}
                                               << false << Logind::There << "poweroff	false"
                                               << "";
    QTest::newRow("a queue with no job done does nothing")
        << Choice::Suspend << QStringList{"failed"} << false << Logind::There << ""
        << "";
    QTest::newRow("Stop Queue") << Choice::Suspend << QStringList{"stop-queue", "waits"} << false
                                << Logind::There << ""
                                << "";
    QTest::newRow("Stop After This Job with jobs waiting")
        << Choice::PowerOff << QStringList{"stop-after", "waits", "waits", "waits"} << false
        << Logind::There << ""
        << "";
    QTest::newRow("power off") << Choice::PowerOff << none << false << Logind::There
                               << "poweroff	false"
                               << "";
    QTest::newRow("the countdown cancelled")
        << Choice::Suspend << QStringList{"done"} << true << Logind::There << ""
        << "";
    QTest::newRow("logind refuses")
        << Choice::PowerOff << none << false << Logind::Refusing << "poweroff	false"
        << "The computer could not be powered off: logind refused: Access denied. Tessor did "
           "nothing else.";
    QTest::newRow("logind absent")
        << Choice::Suspend << none << false << Logind::Absent << ""
        << "The computer could not be suspended: logind is not running on this system. Tessor "
           "did nothing else.";
}

void DesktopBusTest::whenQueueDone()
{
    QFETCH(AfterQueue::Choice, choice);
    QFETCH(QStringList, run);
    QFETCH(bool, cancel);
    QFETCH(Logind, logind);
    QFETCH(QString, call);
    QFETCH(QString, message);

    if (logind != Logind::There) {
        m_recorder.terminate();
        QVERIFY(m_recorder.waitForFinished(10000));
        if (logind == Logind::Refusing)
            startRecorder({QStringLiteral("refuse-power")});
    }
    // A long countdown when the test cancels it; a short one that runs out by itself.
    afterQueue()->setCountdownSeconds(cancel ? 3600 : 1);
    auto *choiceBox = m_app.queueWindow->findChild<QComboBox *>(QStringLiteral("afterQueueChoice"));
    QVERIFY(choiceBox);
    choiceBox->setCurrentIndex(choiceBox->findText(AfterQueue::title(choice)));
    emit choiceBox->activated(choiceBox->currentIndex());
    QCOMPARE(afterQueue()->choice(), choice);

    GatedEncoder encoder;
    QTemporaryDir out;
    const bool stopped =
        run.contains(QStringLiteral("stop-queue")) || run.contains(QStringLiteral("stop-after"));
    const bool failed = run.contains(QStringLiteral("failed"));
    bool counts = true;
    if (run.isEmpty()) {
        afterQueue()->begin();
    } else {
        Bundle::setDirectory(encoder.directory());
        prepareJob(out.filePath(QStringLiteral("night.mkv")), false);
        c->queueRunner->open();
        QVERIFY(c->queueRunner->isAvailable());
        // The jobs of the rows before are not this night's.
        const QList<QueueJob> before = c->queueRunner->queue().jobs();
        for (const QueueJob &job : before)
            c->queueRunner->queue().remove(job.id);
        for (int n = 0; n < run.size(); ++n) {
            c->destFileBox->setText(out.filePath(QStringLiteral("night-%1.mkv").arg(n + 1)));
            c->addToQueue(nullptr);
        }
        QCOMPARE(c->queueRunner->queue().waitingCount(), run.size());
        ModalAnswerer answerer; // answers nothing it is not told to: nobody is there
        c->queueRunner->start();
        for (int n = 0; n < run.size() && run.at(n) != QLatin1String("waits"); ++n) {
            QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(n + 1), kTimeout);
            const QString &how = run.at(n);
            if (how == QLatin1String("stop-queue")) {
                answerer.clickButton(QStringLiteral("Stop Queue"));
                m_app.panel->closePanelButton->click();
                QCOMPARE(answerer.pending(), 0);
                continue;
            }
            if (how == QLatin1String("stop-after"))
                m_app.queueWindow->findChild<QPushButton *>(QStringLiteral("stopAfterJobButton"))
                    ->click();
            if (how == QLatin1String("failed"))
                encoder.failWhenReleased(n + 1);
            encoder.release(n + 1);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!c->queueRunner->isRunning(), kTimeout);
        // No question or alert was asked at the end of the run: only the panel's own Cancel.
        QCOMPARE(answerer.seen().size(), run.contains(QStringLiteral("stop-queue")) ? 1 : 0);
        QCOMPARE(c->queueRunner->queue().waitingCount(), run.count(QStringLiteral("waits")));
        counts = !stopped && run.contains(QStringLiteral("done"));
        // The failures are in the queue window, shown with the first one selected.
        QCOMPARE(m_app.queueWindow->isVisible(), failed);
        if (failed)
            QVERIFY(static_cast<QueueWindow *>(m_app.queueWindow)
                        ->details()
                        ->toPlainText()
                        .startsWith(QStringLiteral("Failed")));
    }
    QCOMPARE(afterQueue()->dialog() != nullptr, counts);
    if (counts) {
        auto *text =
            afterQueue()->dialog()->findChild<QLabel *>(QStringLiteral("afterQueueMessage"));
        QVERIFY(text->text().startsWith(QStringLiteral("The queue is done. ")));
    }
    if (cancel)
        afterQueue()
            ->dialog()
            ->findChild<QPushButton *>(QStringLiteral("afterQueueCancelButton"))
            ->click();

    if (message.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(!afterQueue()->dialog(), kTimeout);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(
            afterQueue()->dialog() &&
                afterQueue()
                        ->dialog()
                        ->findChild<QLabel *>(QStringLiteral("afterQueueMessage"))
                        ->text() == message,
            kTimeout);
        auto *close = afterQueue()->dialog()->findChild<QPushButton *>(
            QStringLiteral("afterQueueCancelButton"));
        QCOMPARE(close->text(), QStringLiteral("Close"));
        close->click();
        QVERIFY(!afterQueue()->dialog());
    }
    if (logind != Logind::Absent) {
        // Anything the app sent before it has arrived by the time the marker has.
        sendMarker();
        QStringList calls = events(QStringLiteral("suspend")) + events(QStringLiteral("poweroff"));
        QCOMPARE(calls, call.isEmpty() ? QStringList() : QStringList{call});
        // One notification tells of the run's failures, whatever window is in front.
        const QStringList told =
            events(QStringLiteral("notify")).filter(QStringLiteral("\tQueued jobs failed\t"));
        QCOMPARE(told,
                 failed ? QStringList{QStringLiteral(
                              "notify\tTessor\t0\t" TESSOR_APP_ID "\tQueued jobs failed\t"
                              "1 of the jobs in this run failed. The queue window shows "
                              "each one's error; Retry puts a job back in line.\t\t" TESSOR_APP_ID
                              "\t-1")}
                        : QStringList());
    }
    // Used or cancelled, the choice is gone; a queue that did nothing keeps it.
    QCOMPARE(afterQueue()->choice(), counts ? AfterQueue::Choice::Nothing : choice);
    QCOMPARE(choiceBox->currentText(), AfterQueue::title(afterQueue()->choice()));
    if (logind == Logind::Refusing) {
        m_recorder.terminate();
        QVERIFY(m_recorder.waitForFinished(10000));
    }
    if (logind != Logind::There)
        startRecorder();
}

// "Quit Tessor" ends the app's event loop once the countdown has run out.
void DesktopBusTest::whenQueueDoneQuits()
{
    afterQueue()->setChoice(AfterQueue::Choice::Quit);
    afterQueue()->setCountdownSeconds(1);
    QTimer::singleShot(0, afterQueue(), [this] { afterQueue()->begin(); });
    // A quit that never came ends the loop with another code.
    QTimer::singleShot(kTimeout, qApp, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!afterQueue()->dialog());
    QCOMPARE(afterQueue()->choice(), AfterQueue::Choice::Nothing);
}

// `tessor FILE` while a window runs: the file goes to that window, by the bus, and the second
// start ends without a window of its own. Idle, the file becomes the source as if chosen;
// during a job the window offers to add it to the queue, which takes it as Add Files does.
void DesktopBusTest::secondStartHandsItsFileOver_data()
{
    QTest::addColumn<bool>("duringJob");
    QTest::newRow("idle: the file becomes the source") << false;
    QTest::newRow("during a job: offered to the queue") << true;
}

void DesktopBusTest::secondStartHandsItsFileOver()
{
    QFETCH(bool, duringJob);
    SingleInstance instance;
    QCOMPARE(instance.claim({}), SingleInstance::Outcome::Serving);
    QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QStringLiteral(TESSOR_APP_ID)));
    connect(&instance, &SingleInstance::openRequested, &m_desktop->handedOver(),
            &HandedOverFiles::take);
    QSignalSpy handled(&m_desktop->handedOver(), &HandedOverFiles::handled);
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("second clip.mkv"));
    QVERIFY(QFile::copy(m_clip, file));

    GatedEncoder encoder;
    ModalAnswerer answerer;
    if (duringJob) {
        Bundle::setDirectory(encoder.directory());
        c->queueRunner->open();
        QVERIFY(c->queueRunner->isAvailable());
        prepareJob(out.filePath(QStringLiteral("running.mkv")), false);
        m_app.window->findChild<QPushButton *>(QStringLiteral("encodeButton"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(1), kTimeout);
        // Yes to the queue, the file's own folder for the destination, OK to the summary.
        answerer.clickButton(QStringLiteral("Yes"));
        answerer.chooseFile(out.path());
        answerer.clickButton(QStringLiteral("OK"));
    }
    const QString formSource = c->sourceFileBox->text();

    // A path relative to where the second start was made. The window's socket is out of
    // its reach: the bus alone can bring the file over.
    QTemporaryDir otherRuntime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime.path());
    QProcess second;
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(out.path());
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(tessorExecutable(), {QStringLiteral("second clip.mkv")});
    // The test's own loop must turn meanwhile: it is the window that answers.
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, kTimeout);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(handled.size(), 1, kTimeout);

    if (!duringJob) {
        QCOMPARE(c->sourceFileBox->text(), file);
        QCOMPARE(c->destFileBox->text(), out.filePath(QStringLiteral("second clip-export.mp4")));
        QVERIFY(answerer.seen().isEmpty());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(answerer.pending(), 0, kTimeout);
    QCOMPARE(answerer.seen().constFirst().title, QStringLiteral("Add to the queue?"));
    QVERIFY(answerer.seen().constLast().title.startsWith(QStringLiteral("Added 1 of 1")));
    QCOMPARE(c->sourceFileBox->text(), formSource);
    // The queue may hold the jobs of the tests before; one more came, for the file.
    QStringList queued;
    for (const QueueJob &job : c->queueRunner->queue().jobs()) {
        if (job.source == file)
            queued << job.source;
    }
    QCOMPARE(queued, QStringList{file});
    encoder.release(1);
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kTimeout));
}

int main(int argc, char *argv[])
{
    // The one-window socket goes to a runtime folder of the test's own.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    PrivateBus bus;
    if (!bus.start()) {
        std::fprintf(stderr, "dbus-daemon could not be started (package dbus)\n");
        return 1;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address);
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address);
    QApplication app(argc, argv);
    DesktopBusTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktopbus.moc"
