// Nothing of a job outlives the app. The app (the job driver: the real start-up, the real
// form, the real bundled tools over x264 and ffmpeg) is killed outright or sent the session's
// signals during the AAC conversion (with x264 beside it), during pass 1 and during the remux,
// and killed outright during a pass on the decoding path (ffmpeg decoding into x264's pipe);
// afterwards no process of ours runs, no file of ours is left beside the destination, and the
// temporary directory holds only the folder of a second app that is still running (after a fresh
// start, for a killed app). The same when the display goes away during pass 1 of a queued job: the
// app runs on an X server of its own, which is killed; the app must end without a crash, and the
// job must come back as interrupted. And the start-up sweep of temporary folders, case by
// case.

#include "platform/AppTemporaryFolder.h"
#include "queue/JobQueue.h"
#include "queue/QueueStore.h"

#include <MediaFixtures.h>
#include <ProcessTable.h>
#include <RealTools.h>
#include <XvfbServer.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

constexpr int kPhaseTimeout = 60000;
// Generous bounds for a busy machine: the figures that matter are logged and measured by hand.
constexpr int kGoneTimeout = 20000;
// In place of a signal: the user closes the main window, or presses Ctrl+Q.
constexpr int kCloseWindow = -1;
constexpr int kQuitKey = -2;

using ProcessTable::Process;

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                               QDir::System);
}

// The app's folders in a temporary directory.
QStringList appFolders(const QString &tmp)
{
    return QDir(tmp).entryList({QStringLiteral("Tessor.*")}, QDir::Dirs | QDir::NoDotAndDotDot);
}

// Files and bytes under a directory, for the log.
QString inventory(const QString &dir)
{
    qint64 bytes = 0;
    int files = 0;
    QStringList names;
    QDir::Filters filter = QDir::Files | QDir::Hidden | QDir::System;
    std::function<void(const QString &)> walk = [&](const QString &path) {
        for (const QFileInfo &info :
             QDir(path).entryInfoList(filter | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (info.isDir()) {
                walk(info.filePath());
            } else {
                ++files;
                bytes += info.size();
                names << QDir(dir).relativeFilePath(info.filePath());
            }
        }
    };
    walk(dir);
    return QStringLiteral("%1 files, %2 bytes (%3)").arg(files).arg(bytes).arg(names.join(", "));
}

// DecodingPass: a one-pass job on the decoding path, ffmpeg decoding into the pipe x264 reads.
enum class Phase { AacPreEncode, FirstPass, OnlyPass, Remux, DecodingPass };

bool isEncoder(const Process &process)
{
    return process.arguments.value(0).endsWith(QLatin1String("x264"));
}

// Whether the process is the work of the phase: a converter writing the AIFF, x264's first
// pass of two, x264 of a one-pass job, ffmpeg muxing with its progress on descriptor 3.
bool isPhase(Phase phase, const Process &process)
{
    const QStringList &args = process.arguments;
    switch (phase) {
    case Phase::AacPreEncode:
        return !isEncoder(process) && std::any_of(args.cbegin(), args.cend(), [](const QString &a) {
            return a.endsWith(QLatin1String(".aiff"));
        });
    case Phase::FirstPass: {
        const qsizetype pass = args.indexOf(QStringLiteral("--pass"));
        return args.value(0).endsWith(QLatin1String("x264")) && pass > 0 &&
               args.value(pass + 1) == QLatin1String("1");
    }
    case Phase::OnlyPass:
        return args.value(0).endsWith(QLatin1String("x264")) &&
               !args.contains(QStringLiteral("--pass"));
    case Phase::Remux:
        return args.contains(QStringLiteral("-progress"));
    case Phase::DecodingPass:
        // x264 starts once ffmpeg has written its first picture into the pipe.
        return args.value(0).endsWith(QLatin1String("x264")) &&
               args.value(args.indexOf(QStringLiteral("--demuxer")) + 1) == QLatin1String("y4m");
    }
    return false;
}

// The app's processes once one of them does the work of the phase; empty when the app ended
// or the phase never came.
QList<Process> waitForPhase(QProcess &app, Phase phase)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kPhaseTimeout && app.state() == QProcess::Running) {
        const QList<Process> ours = ProcessTable::descendants(app.processId());
        // The AAC step runs beside the encoder: both are there to be stopped.
        const bool encoderToo =
            phase != Phase::AacPreEncode || std::any_of(ours.cbegin(), ours.cend(), isEncoder);
        if (encoderToo && std::any_of(ours.cbegin(), ours.cend(),
                                      [phase](const Process &p) { return isPhase(phase, p); }))
            return ours;
        QTest::qWait(20);
    }
    return {};
}

// Processes of ours still running: any of `ours`, and any working on a file under `dirs`.
QStringList leftOver(const QList<Process> &ours, const QStringList &dirs)
{
    QStringList found;
    for (const Process &process : ours) {
        if (ProcessTable::isRunning(process.pid))
            found << process.arguments.join(' ');
    }
    for (const Process &process : ProcessTable::all()) {
        const QString line = process.arguments.join(' ');
        if (!process.zombie() && std::any_of(dirs.cbegin(), dirs.cend(), [&](const QString &dir) {
                return line.contains(dir);
            }))
            found << line;
    }
    return found;
}

} // namespace

Q_DECLARE_METATYPE(Phase)

class AppLifetimeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void abandonedFolders_data();
    void abandonedFolders();
    void jobStopsWithTheApp_data();
    void jobStopsWithTheApp();
    void jobStopsWithTheDisplay_data();
    void jobStopsWithTheDisplay();

private:
    QString program(const QString &name) const
    {
        return QCoreApplication::applicationDirPath() + '/' + name;
    }
    // Starts an app with TMPDIR set, offscreen unless `environment` says otherwise; its own
    // output goes to the test log.
    void startApp(QProcess &process, const QString &tmp, const QString &name,
                  const QStringList &arguments = {},
                  const QProcessEnvironment &environment = {}) const;

    RealTools m_tools;
    QTemporaryDir m_runtime;
    QString m_video;          // 320x240, 30 s, no audio: long enough for a slow first pass
    QString m_shortWav;       // 2 s
    QString m_longWav;        // ten minutes of low-rate sound: a long conversion
    QString m_videoWithSound; // the video with that sound as its own: a long MP3 remux
};

void AppLifetimeTest::initTestCase()
{
    // The helpers of a killed app come to this test, in the app's session, not to init: their
    // process groups are then not orphaned, and the kernel does not continue a stopped one
    // (with SIGHUP and SIGCONT) as it would under init. A paused job must end all the same.
    QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    using MediaFixtures::Clip;
    Clip video;
    video.seconds = 30;
    video.audio = false;
    m_video = m_tools.clip("video.mkv", video);
    QVERIFY(!m_video.isEmpty());
    Clip shortWav;
    shortWav.video = false;
    shortWav.audioCodec = "pcm_s16le";
    m_shortWav = m_tools.clip("short.wav", shortWav);
    QVERIFY(!m_shortWav.isEmpty());
    Clip longWav;
    longWav.video = false;
    longWav.seconds = 600;
    longWav.sampleRate = 8000;
    longWav.audioChannels = 1;
    longWav.audioCodec = "pcm_u8";
    m_longWav = m_tools.clip("long.wav", longWav);
    QVERIFY(!m_longWav.isEmpty());
    // The video with the long soundtrack as its own audio: MP3 audio is made from the source.
    m_videoWithSound = m_tools.clipPath("video with sound.mkv");
    QProcess mux;
    mux.start(MediaFixtures::ffmpegPath(),
              QStringList{"-nostdin", "-loglevel", "error", "-i", m_video, "-i", m_longWav, "-map",
                          "0:v", "-map", "1:a", "-c", "copy", m_videoWithSound});
    QVERIFY(mux.waitForFinished(120000) && mux.exitCode() == 0);
}

void AppLifetimeTest::startApp(QProcess &process, const QString &tmp, const QString &name,
                               const QStringList &arguments,
                               const QProcessEnvironment &environment) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TMPDIR", tmp);
    // Qt would make its runtime directory in TMPDIR when the session names none.
    env.insert("XDG_RUNTIME_DIR", m_runtime.path());
    for (const QString &variable : environment.keys())
        env.insert(variable, environment.value(variable));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program(name), arguments);
    QVERIFY2(process.waitForStarted(30000), qPrintable(process.errorString()));
}

void AppLifetimeTest::abandonedFolders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("lock"); // "none", "empty", "pid", "held"
    QTest::addColumn<bool>("ownerRunning");
    QTest::addColumn<bool>("removed");

    QTest::newRow("dead app, lock free") << "Tessor.%1.aB3xYz"
                                         << "pid" << false << true;
    QTest::newRow("pid taken again, lock free") << "Tessor.%1.aB3xYz"
                                                << "pid" << true << true;
    QTest::newRow("live app, lock held") << "Tessor.%1.aB3xYz"
                                         << "held" << true << false;
    QTest::newRow("lock held, pid gone") << "Tessor.%1.aB3xYz"
                                         << "held" << false << false;
    // An app between making its folder and locking it.
    QTest::newRow("no lock yet, app running") << "Tessor.%1.aB3xYz"
                                              << "none" << true << false;
    QTest::newRow("no lock, app gone") << "Tessor.%1.aB3xYz"
                                       << "none" << false << true;
    QTest::newRow("empty lock, app running") << "Tessor.%1.aB3xYz"
                                             << "empty" << true << false;
    QTest::newRow("empty lock, app gone") << "Tessor.%1.aB3xYz"
                                          << "empty" << false << true;
    QTest::newRow("not our name") << "Tessor.%1.short"
                                  << "pid" << false << false;
    QTest::newRow("no pid in the name") << "Tessor.app.aB3xYz"
                                        << "pid" << false << false;
}

// The folders of apps that are no longer running go, with what they hold; a folder of a live
// app, one that may be being made, and anything not named as ours stay.
void AppLifetimeTest::abandonedFolders()
{
    QFETCH(QString, name);
    QFETCH(QString, lock);
    QFETCH(bool, ownerRunning);
    QFETCH(bool, removed);

    QTemporaryDir tmp;
    // A pid that ran and ended, or one that runs: this test's own.
    qint64 owner = QCoreApplication::applicationPid();
    if (!ownerRunning) {
        QProcess ended;
        ended.start("true");
        QVERIFY(ended.waitForStarted());
        owner = ended.processId();
        QVERIFY(ended.waitForFinished());
        QVERIFY(owner > 0 && !ProcessTable::isRunning(owner));
    }
    const QString folder = tmp.filePath(name.arg(owner));
    QVERIFY(QDir().mkpath(folder + "/tessor-1000"));
    QVERIFY(QFile(folder + "/Tessor.abcdef.aac").open(QIODevice::WriteOnly));
    int held = -1;
    if (lock != "none") {
        QFile file(folder + "/lock");
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (lock != "empty")
            file.write(QByteArray::number(owner) + '\n');
    }
    if (lock == "held") {
        // Held through a descriptor of its own, as another app holds its lock.
        held = ::open(QFile::encodeName(folder + "/lock").constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
    }
    // A link that looks like a dead app's folder is never followed.
    const QString target = tmp.filePath("elsewhere");
    QVERIFY(QDir().mkpath(target));
    QVERIFY(QFile(target + "/keep").open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(target, tmp.filePath("Tessor.999999999.aB3xYz")));

    AppTemporaryFolder::removeAbandoned(tmp.path());
    if (held >= 0)
        ::close(held);

    QCOMPARE(!QFileInfo::exists(folder), removed);
    QVERIFY(QFile::exists(target + "/keep"));
    QVERIFY(QFileInfo(tmp.filePath("Tessor.999999999.aB3xYz")).isSymLink());
}

void AppLifetimeTest::jobStopsWithTheApp_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<int>("signal");
    // The job was paused with the panel's Pause first: its processes are stopped (SIGSTOP),
    // and a stopped process does not hear SIGTERM, its parent-death signal.
    QTest::addColumn<bool>("paused");

    const struct {
        const char *name;
        Phase phase;
    } phases[] = {{"AAC conversion beside the encoder", Phase::AacPreEncode},
                  {"pass 1", Phase::FirstPass},
                  {"remux", Phase::Remux}};
    const struct {
        const char *name;
        int signal;
    } stops[] = {
        {"kill -9", SIGKILL}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};
    for (const auto &phase : phases) {
        for (const auto &signal : stops)
            QTest::addRow("%s, %s", phase.name, signal.name)
                << phase.phase << signal.signal << false;
        // Killed outright, and quit as the session asks, while paused.
        for (int signal : {SIGKILL, SIGTERM})
            QTest::addRow("%s, paused, %s", phase.name, signal == SIGKILL ? "kill -9" : "SIGTERM")
                << phase.phase << signal << true;
    }
    // On the decoding path: the bundled x264 with ffmpeg and x264 beside it, killed outright
    // running and paused.
    for (bool paused : {false, true})
        QTest::addRow("decoding path, %skill -9", paused ? "paused, " : "")
            << Phase::DecodingPass << SIGKILL << paused;
    // The user ends the app, answering Yes to the question: the main window's close box and
    // Ctrl+Q, with the job running and paused.
    for (bool paused : {false, true}) {
        QTest::addRow("pass 1, %smain window closed", paused ? "paused, " : "")
            << Phase::FirstPass << kCloseWindow << paused;
        QTest::addRow("pass 1, %sCtrl+Q", paused ? "paused, " : "")
            << Phase::FirstPass << kQuitKey << paused;
    }
}

void AppLifetimeTest::jobStopsWithTheApp()
{
    QFETCH(Phase, phase);
    QFETCH(int, signal);
    QFETCH(bool, paused);

    QTemporaryDir tmp;
    QTemporaryDir out;
    QVERIFY(tmp.isValid() && out.isValid());
    const QString destination = out.filePath("result.mkv");

    // A second app, idle, whose folder must survive everything below. It is of another
    // session (its own runtime folder, no bus): in this one, the fresh start below would hand
    // itself over to it instead of starting, and sweep nothing.
    QTemporaryDir otherRuntime;
    QVERIFY(otherRuntime.isValid());
    QProcessEnvironment otherSession;
    otherSession.insert("XDG_RUNTIME_DIR", otherRuntime.path());
    otherSession.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + otherRuntime.filePath("no-bus"));
    QProcess other;
    startApp(other, tmp.path(), "tessor", {}, otherSession);
    QTRY_COMPARE_WITH_TIMEOUT(appFolders(tmp.path()).size(), 1, 30000);
    const QString otherFolder = appFolders(tmp.path()).constFirst();

    // The job of the phase: an AAC conversion of a long soundtrack; a slow two-pass or
    // one-pass AAC encode; a quick encode followed by a long MP3 remux.
    QStringList job;
    switch (phase) {
    case Phase::AacPreEncode:
        job = {m_video, m_longWav, destination, "crf", "Ultra Fast", "0"};
        break;
    case Phase::FirstPass:
        job = {m_video, m_shortWav, destination, "bitrate", "Placebo", "0"};
        break;
    case Phase::OnlyPass:
        job = {m_video, m_shortWav, destination, "crf", "Placebo", "0"};
        break;
    case Phase::Remux:
        job = {m_videoWithSound, m_videoWithSound, destination, "crf", "Ultra Fast", "2"};
        break;
    case Phase::DecodingPass:
        job = {m_video, m_shortWav, destination, "crf", "Placebo", "0", "deinterlace"};
        break;
    }
    QProcess app;
    startApp(app, tmp.path(), "tessor_jobdriver", job);
    const qint64 pid = app.processId();
    const QList<Process> ours = waitForPhase(app, phase);
    QVERIFY2(!ours.isEmpty(), "the job never reached the phase");
    if (phase == Phase::DecodingPass)
        QVERIFY(std::any_of(ours.cbegin(), ours.cend(), [](const Process &p) {
            return p.arguments.contains(QStringLiteral("yuv4mpegpipe"));
        }));
    if (paused) {
        QVERIFY(app.write("pause\n") == 6);
        // Every helper at work is stopped: state T. The app's own guard of stopped groups,
        // a fork of the app, runs on: it is what ends them once the app is gone.
        QByteArray appName;
        for (const Process &p : ProcessTable::all()) {
            if (p.pid == pid)
                appName = p.name;
        }
        const auto allStopped = [&] {
            int stopped = 0;
            for (const Process &p : ProcessTable::descendants(pid)) {
                if (p.zombie() || p.name == appName)
                    continue;
                if (p.state != 'T')
                    return false;
                ++stopped;
            }
            return stopped > 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(allStopped(), kPhaseTimeout);
    }

    // Everything of the app's at the signal, its guard of stopped groups included: what is
    // left when the app has gone is this test's to reap.
    const QList<Process> adopted = ProcessTable::descendants(pid);
    QElapsedTimer sinceSignal;
    sinceSignal.start();
    if (signal == kCloseWindow)
        QVERIFY(app.write("close\n") == 6);
    else if (signal == kQuitKey)
        QVERIFY(app.write("quit\n") == 5);
    else
        QCOMPARE(::kill(static_cast<pid_t>(pid), signal), 0);
    QVERIFY(app.waitForFinished(kGoneTimeout));
    const qint64 exitMs = sinceSignal.elapsed();
    if (signal == SIGKILL) {
        QCOMPARE(app.exitStatus(), QProcess::CrashExit);
    } else {
        // The session's signals stop the job without a question and quit normally, as the
        // user's quit does once its question is answered.
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
    }

    // No process of ours is left: none of those that ran at the signal, and none working on
    // this job's files.
    const QStringList dirs{out.path(), tmp.path()};
    QTRY_VERIFY2_WITH_TIMEOUT(leftOver(ours, dirs).isEmpty(),
                              qPrintable(leftOver(ours, dirs).join('\n')), kGoneTimeout);
    qInfo("%s: app ended %lld ms after the signal, its last helper %lld ms after",
          QTest::currentDataTag(), exitMs, sinceSignal.elapsed());
    for (const Process &process : adopted)
        ::waitpid(static_cast<pid_t>(process.pid), nullptr, WNOHANG);

    if (signal == SIGKILL) {
        qInfo("left by the killed app in the temporary directory: %s",
              qPrintable(inventory(tmp.path())));
        // A fresh start removes what the killed app left, and only that.
        QProcess fresh;
        startApp(fresh, tmp.path(), "tessor");
        const QString killed = QStringLiteral("Tessor.%1.").arg(pid);
        auto swept = [&] {
            const QStringList folders = appFolders(tmp.path());
            return folders.size() == 2 && folders.contains(otherFolder) &&
                   std::none_of(folders.cbegin(), folders.cend(),
                                [&](const QString &folder) { return folder.startsWith(killed); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(swept(), 30000);
        fresh.terminate();
        QVERIFY(fresh.waitForFinished(30000));
    }

    // Beside the destination: nothing, not even the destination.
    QCOMPARE(entries(out.path()), {});
    // In the temporary directory: the other app's folder, untouched.
    QCOMPARE(entries(tmp.path()), {otherFolder});
    QVERIFY(QFile::exists(tmp.filePath(otherFolder + "/lock")));
    other.terminate();
    QVERIFY(other.waitForFinished(30000));
    QCOMPARE(entries(tmp.path()), {});
}

void AppLifetimeTest::jobStopsWithTheDisplay_data()
{
    QTest::addColumn<QString>("rateMode");
    QTest::addColumn<bool>("longSound");
    QTest::addColumn<Phase>("phase");

    QTest::newRow("CRF job, its one pass") << "crf" << false << Phase::OnlyPass;
    QTest::newRow("two-pass job, pass 1") << "bitrate" << false << Phase::FirstPass;
    QTest::newRow("CRF job, its AAC step") << "crf" << true << Phase::AacPreEncode;
}

// The display goes away (the session ends, the X server dies) while a queued AAC job encodes:
// Qt's X11 connection then ends the app through exit(). The app must end without a crash and
// leave nothing running and nothing beside the destination; the job must not be taken as
// done, no further pass may start, and the queue must bring the job back as interrupted.
void AppLifetimeTest::jobStopsWithTheDisplay()
{
    QFETCH(QString, rateMode);
    QFETCH(bool, longSound);
    QFETCH(Phase, phase);
    if (!XvfbServer::isInstalled())
        QSKIP("Xvfb is not installed: the app cannot be given a display of its own");

    QTemporaryDir tmp;
    QTemporaryDir out;
    QTemporaryDir home; // the app's data and settings folders
    QVERIFY(tmp.isValid() && out.isValid() && home.isValid());
    const QString destination = out.filePath("result.mkv");

    XvfbServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    QProcessEnvironment environment;
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", server.display());
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    // No session bus, and none started for the display.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-bus"));

    QProcess app;
    startApp(app, tmp.path(), "tessor_jobdriver",
             {m_video, longSound ? m_longWav : m_shortWav, destination, rateMode, "Placebo", "0",
              "queue"},
             environment);
    const QList<Process> ours = waitForPhase(app, phase);
    QVERIFY2(!ours.isEmpty(), "the job never reached the phase");

    server.kill();
    QVERIFY(app.waitForFinished(kGoneTimeout));
    // QProcess says CrashExit for any death by a signal, SIGSEGV and SIGABRT included.
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    qInfo("%s: the app exited with status %d", QTest::currentDataTag(), app.exitCode());

    const QStringList dirs{out.path(), tmp.path()};
    QTRY_VERIFY2_WITH_TIMEOUT(leftOver(ours, dirs).isEmpty(),
                              qPrintable(leftOver(ours, dirs).join('\n')), kGoneTimeout);
    // Not done: no destination, and nothing of the helpers beside it. The app's temporary
    // folder went with it.
    QCOMPARE(entries(out.path()), {});
    QCOMPARE(entries(tmp.path()), {});

    // What the next start reads: the job was still running, so it comes back interrupted, at
    // the pass it had reached.
    const QueueStore::Loaded loaded = QueueStore(home.filePath("data/Tessor")).load();
    QVERIFY2(loaded.problem.isEmpty(), qPrintable(loaded.problem));
    QCOMPARE(loaded.jobs.size(), 1);
    JobQueue queue;
    queue.restore(loaded.jobs);
    const QueueJob &job = queue.jobs().constFirst();
    QCOMPARE(job.state, JobState::Interrupted);
    QVERIFY2(job.pass <= 1,
             qPrintable(QStringLiteral("pass %1 of %2").arg(job.pass).arg(job.passes)));
}

QTEST_MAIN(AppLifetimeTest)
#include "tst_applifetime.moc"
