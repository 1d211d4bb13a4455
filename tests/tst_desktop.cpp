// Tessor on the desktop, with no session or system bus at all: the command line, files
// opened from outside the panels (argument and drops), remembered folders and window place,
// the panel's title, Copy Command and Save Log.

#include "BuildConfig.h"
#include "app/ApplicationBuilder.h"
#include "desktop/CommandLine.h"
#include "desktop/DesktopIntegration.h"
#include "desktop/FileDropHandler.h"
#include "desktop/HandedOverFiles.h"
#include "desktop/RememberedPlaces.h"
#include "desktop/SingleInstance.h"
#include "desktop/SleepInhibitor.h"
#include "form/ControllerState.h"
#include "form/TessorController.h"
#include "job/EncodeJob.h"
#include "job/JobLog.h"
#include "job/JobRecord.h"
#include "job/JobRunner.h"
#include "panel/PanelActions.h"
#include "panel/PanelController.h"
#include "platform/Bundle.h"
#include "platform/ShellQuoting.h"
#include "widgets/PopUp.h"
#include "widgets/RadioGroup.h"

#include "FormSnapshot.h"
#include "GatedEncoder.h"
#include "JobEndWaiter.h"
#include "MediaFixtures.h"
#include "ModalAnswerer.h"
#include "OtherUser.h"
#include "RealTools.h"
#include "SmallDisk.h"
#include "StreamProbe.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDir>
#include <QDirIterator>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

// Milliseconds, so two minutes: the ceiling for waits on an encoder, a shell or a second program.
// The waits end as soon as their condition holds, so a passing run does not pay for a large value;
// it is there for a loaded machine.
constexpr int kJobTimeout = 120000;

// The bundle with the real tools. init() and cleanup() both set it, because several tests point
// Bundle at a GatedEncoder's directory instead.
QString realBundle()
{
    return RealTools::bundleDirectory();
}

using Form = FormSnapshot;

// Where a file comes from when it does not come through a panel.
enum class Route { Argument, DropOnForm, DropOnSourceField, DropOnAudioField, DropOnAudioButton };
// What is handed over. intake_data() uses the value as an index into its itemNames array, so the
// order here and the order there must stay the same: Item::Folder is 3 and picks "folder".
enum class Item { Video, AudioOnly, Missing, Folder, Remote, Several };

// Gives the first half of a row name in intake_data(). The switch has no default, so a compiler
// can warn when a Route is added without a name; the empty string after it serves a value outside
// the enumerators.
const char *routeName(Route r)
{
    switch (r) {
    case Route::Argument:
        return "argument";
    case Route::DropOnForm:
        return "drop on form";
    case Route::DropOnSourceField:
        return "drop on source field";
    case Route::DropOnAudioField:
        return "drop on audio field";
    case Route::DropOnAudioButton:
        return "drop on audio button";
    }
    return "";
}

// Decides which browse button intake() presses for its comparison: a file dropped on the audio
// field or on its button is held against the audio panel, the other routes against the source
// panel.
bool isAudioRoute(Route r)
{
    return r == Route::DropOnAudioField || r == Route::DropOnAudioButton;
}

// A drag of `mime` that ends on `target`, delivered as Qt delivers it: to the nearest
// widget from the target upwards that takes drops, at the target's centre.
void dragAndDrop(QWidget *target, QMimeData *mime)
{
    // Climbs from the target to the first widget that takes drops, so a test can aim at a plain
    // label or button inside an area that accepts them. If no parent does, receiver ends as null
    // and the next check reports it.
    QWidget *receiver = target;
    while (receiver && !receiver->acceptDrops())
        receiver = receiver->parentWidget();
    // A failed check in a helper like this one returns from the helper alone. The test is marked
    // failed, but its caller goes on, so handOver() would still wait for a drop that was never
    // sent.
    QVERIFY2(receiver, "nothing under the target takes drops");
    // The position goes through the window, because mapTo() and mapFrom() need an ancestor and the
    // receiver may be the target itself or any of its parents. The point stays at the target's
    // centre, now in the receiver's own coordinates, which is what a drag event carries.
    const QPoint at = target->mapTo(receiver->window(), target->rect().center());
    const QPoint inReceiver = receiver->mapFrom(receiver->window(), at);
    // Enter, move and drop must come in this order: QApplication passes the move and the drop on
    // to the widget that accepted the enter. Checking after each event shows which stage turned
    // the drag away.
    QDragEnterEvent enter(inReceiver, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(inReceiver, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &move);
    QVERIFY(move.isAccepted());
    QDropEvent drop(QPointF(inReceiver), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &drop);
    QVERIFY(drop.isAccepted());
}

// The program is looked for beside the test binary, so both must be built into the same folder.
// The tests that start it run it as a separate process.
QString tessorExecutable()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tessor"));
}

// A file that cannot be opened gives the same empty result as an empty file. Callers for whom that
// matters check the size or the existence as well, as copiedCommandMakesTheSameFile() does with
// its lower limit of 1000 bytes.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly cuts an existing file to nothing first, so the file holds exactly `bytes`
// afterwards. damagedSettingsAreIgnored() needs this to replace whatever an earlier start may have
// saved there.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The codec of each stream of a media file, one per line, as ffprobe names them.
QString streamCodecs(const QString &path)
{
    return StreamProbe::streams(path, QString(), QStringLiteral("stream=codec_name"));
}

// Every file under `folder`, hidden ones included, relative to it.
QStringList filesUnder(const QString &folder)
{
    // Hidden and system entries are asked for by name, since QDirIterator leaves them out
    // otherwise and a leftover temporary file with a leading dot would go unseen. Folders are not
    // listed, so a tree of empty folders gives an empty list.
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    return files;
}

} // namespace

// QTest runs the private slots in the order declared, with init() before and cleanup() after each
// one and each data row. The tests share one application through m_app, c and m_desktop. A test
// that calls cleanup() itself has to build the application again before it ends, because the
// cleanup() that follows takes one down once more.
class DesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandLine_data();
    void commandLine();
    void programWithoutDisplay_data();
    void programWithoutDisplay();

    void intake_data();
    void intake();
    void textDraggedIntoAFieldStaysText();
    void secondStartWithoutABus_data();
    void secondStartWithoutABus();
    void runtimeFolderOfAnotherUserIsNotUsed_data();
    void runtimeFolderOfAnotherUserIsNotUsed();

    void secondStartOpensPanelsWhereTheUserWas();
    void filePanelsSayWhatTheyAreFor();
    void damagedSettingsAreIgnored_data();
    void damagedSettingsAreIgnored();
    void unreadableSettingsAreKeptAside();

    void panelTitleFollowsTheJob_data();
    void panelTitleFollowsTheJob();

    void copiedCommandMakesTheSameFile();
    void copiedCommandOfATwoPassJobWithAac();
    void copiedAacJobRunsAfterTheApp_data();
    void copiedAacJobRunsAfterTheApp();
    void saveLogKeepsEverythingPrinted();
    void saveLogIntoAMissingFolderSaysWhy();
    void saveLogOntoAFullDiskLeavesNoEmptyLog();
    void jobLogSettlesRedrawnLines_data();
    void jobLogSettlesRedrawnLines();
    void jobLogBound_data();
    void jobLogBound();
    void shellQuotingSurvivesTheShell_data();
    void shellQuotingSurvivesTheShell();

private:
    // Quits and starts again with the settings file left in place, which is how a test sees what
    // was remembered. init() differs in that it deletes that file first.
    void restart();
    Form form() const;
    void setForm(const Form &f);
    // Fills the form for a video-only job on the silent clip; `bitrate` turns it into a job of two
    // passes. Bundle must already point at the encoder to be used.
    void prepareJob(const QString &destination, bool bitrate);
    void pressEncode();
    // Runs one way of handing the form a file; gives the form afterwards and the alerts.
    QList<ModalAnswerer::Seen> handOver(Route route, const QList<QUrl> &urls,
                                        const QString &argument);
    // Chooses `path` in the source or the audio panel and returns the alerts that followed.
    // intake() uses the result as its yardstick for files that arrive by other ways.
    QList<ModalAnswerer::Seen> throughPanel(bool audio, const QString &path);

    RealTools m_tools;
    // Initialised from m_tools, so it has to stay declared after it: members are built in the
    // order of their declaration.
    const QDir m_files{m_tools.clipFolder()};
    // Paths of clips made once in initTestCase() and used by all tests after it. A test that wants
    // to delete or rename a source works on a copy, as copiedAacJobRunsAfterTheApp() does.
    QString m_video, m_audioOnly, m_silentVideo;
    // The application under test, filled by buildApplication() and emptied by
    // destroyApplication(). m_desktop is built on it and has to go first.
    Application m_app;
    // Borrowed from m_app and not owned. It is null between cleanup() and the next build, and it
    // changes with each build, so a test must not keep a copy of it across restart().
    TessorController *c = nullptr;
    std::unique_ptr<DesktopIntegration> m_desktop;
};

void DesktopTest::initTestCase()
{
    // main() points both bus addresses at sockets that do not exist. This makes sure that took
    // effect, since a test that reached the developer's real bus would prove nothing about running
    // without one.
    QVERIFY2(!QDBusConnection::sessionBus().isConnected(), "these tests run without a bus");
    QVERIFY2(!QDBusConnection::systemBus().isConnected(), "these tests run without a bus");
    QVERIFY2(RealTools::canMakeClips(), "ffmpeg is needed to make the test clips");
    // One second at 160 by 96 keeps the encodes short. The name holds a blank and an apostrophe,
    // so a path that is split at blanks or quoted badly on its way to the form does not arrive
    // whole.
    MediaFixtures::Clip video;
    video.seconds = 1.0;
    video.width = 160;
    video.height = 96;
    m_video = m_tools.clip(QStringLiteral("my clip's take 1.mov"), video);
    QVERIFY(!m_video.isEmpty());
    // The same description is used again with its sound switched off, so the silent clip has the
    // size and length of the first one.
    video.audio = false;
    m_silentVideo = m_tools.clip(QStringLiteral("silent.mkv"), video);
    QVERIFY(!m_silentVideo.isEmpty());
    MediaFixtures::Clip sound;
    sound.video = false;
    sound.seconds = 1.0;
    m_audioOnly = m_tools.clip(QStringLiteral("song.m4a"), sound);
    QVERIFY(!m_audioOnly.isEmpty());
    // A folder with the name of a video. A check that went by the file extension would let it
    // through, so the refusal intake() expects has to come from looking at what the path is.
    QVERIFY(QDir(m_files.path()).mkdir(QStringLiteral("a folder.mov")));
}

void DesktopTest::init()
{
    // Set before buildApplication(), so the new application starts with the real tools whichever
    // bundle was in use before.
    Bundle::setDirectory(realBundle());
    // Removes what an earlier test had remembered before anything can read it. Without this, panel
    // folders and window sizes would carry over from test to test and results would depend on
    // their order.
    QFile::remove(RememberedPlaces().fileName());
    m_app = buildApplication();
    c = m_app.controller;
    m_desktop = std::make_unique<DesktopIntegration>(m_app);
    m_app.window->show();
}

// Takes the application down in the reverse order of init(): the desktop part first, as it was
// built on m_app, then the application. c is cleared because the controller it pointed to belonged
// to that application.
void DesktopTest::cleanup()
{
    m_desktop.reset();
    destroyApplication(m_app);
    c = nullptr;
    // A test may have pointed the bundle at a GatedEncoder that was local to it and no longer
    // exists by now, so the real bundle is put back.
    Bundle::setDirectory(realBundle());
}

void DesktopTest::restart()
{
    cleanup();
    m_app = buildApplication();
    c = m_app.controller;
    m_desktop = std::make_unique<DesktopIntegration>(m_app);
    m_app.window->show();
}

Form DesktopTest::form() const
{
    return formSnapshot(c);
}

// Writes the fields directly and opens no panel, so nothing looks at whether the paths exist.
// intake() relies on that to give the form paths under /nowhere and to return to the same starting
// point twice.
void DesktopTest::setForm(const Form &f)
{
    c->sourceFileBox->setText(f.source);
    c->audioSourceFileBox->setText(f.audio);
    c->destFileBox->setText(f.dest);
    // The picture size is not in a field of its own; it lives in the shared controller state and
    // has to be set along with the paths, or a snapshot of the form would not match `f`.
    controllerState().sourceWidth = f.width;
    controllerState().sourceHeight = f.height;
}

// --- the command line ---------------------------------------------------------------------

void DesktopTest::commandLine_data()
{
    using A = CommandLine::Request::Action;
    // `message` is compared on all rows, so a row that is not an error also states that no message
    // is given.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");

    QTest::newRow("nothing") << QStringList{} << int(A::Run) << ""
                             << "";
    QTest::newRow("one file") << QStringList{"clip.mov"} << int(A::Run) << "clip.mov"
                              << "";
    QTest::newRow("a file address")
        << QStringList{"file:///m/clip.mov"} << int(A::Run) << "file:///m/clip.mov"
        << "";
    QTest::newRow("--help") << QStringList{"--help"} << int(A::Help) << ""
                            << "";
    // A request for help drops the file named before it: the expected file is empty although
    // clip.mov was given.
    QTest::newRow("-h after a file") << QStringList{"clip.mov", "-h"} << int(A::Help) << ""
                                     << "";
    QTest::newRow("--version") << QStringList{"--version"} << int(A::Version) << ""
                               << "";
    QTest::newRow("-v") << QStringList{"-v"} << int(A::Version) << ""
                        << "";
    // Help is found wherever it stands, so an unknown option ahead of it does not turn the request
    // into an error.
    QTest::newRow("help wins over an unknown option")
        << QStringList{"--frobnicate", "--help"} << int(A::Help) << ""
        << "";
    // The row is run with --version: it wins over the two files in the same way, and the action
    // expected is Version.
    QTest::newRow("help wins over two files")
        << QStringList{"a.mov", "b.mov", "--version"} << int(A::Version) << ""
        << "";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << int(A::Error) << ""
                                    << "unknown option '--frobnicate'";
    QTest::newRow("two files") << QStringList{"a.mov", "b.mov"} << int(A::Error) << ""
                               << "one file at a time, 2 were given";
    // After "--" a leading dash has no meaning any more, which is how a file called -clip.mov can
    // be opened at all. The "--" itself is not taken for the file.
    QTest::newRow("a file after --") << QStringList{"--", "-clip.mov"} << int(A::Run) << "-clip.mov"
                                     << "";
    QTest::newRow("--help after -- is a file")
        << QStringList{"--", "--help"} << int(A::Run) << "--help"
        << "";
    QTest::newRow("a lone dash is a file") << QStringList{"-"} << int(A::Run) << "-"
                                           << "";
}

void DesktopTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, file);
    QFETCH(QString, message);
    // parse() expects the program's own name in front, as in argv, so one is added here. Without
    // it the first real argument would sit in that place.
    const CommandLine::Request request =
        CommandLine::parse(QStringList{QStringLiteral("tessor")} + arguments);
    QCOMPARE(int(request.action), action);
    QCOMPARE(request.file, file);
    QCOMPARE(request.message, message);
}

// The real program, started as a user would, with or without a display.
void DesktopTest::programWithoutDisplay_data()
{
    // `out` is the whole standard output, except for the usage text, where it is just the
    // beginning. `err` is how the error output ends. Exit code 1 stands for a missing display and
    // 2 for a command line that is refused.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("--help") << QStringList{"--help"} << false << 0 << "Usage: tessor [FILE]\n"
                            << "";
    QTest::newRow("-h with a file")
        << QStringList{"clip.mov", "-h"} << false << 0 << "Usage: tessor [FILE]\n"
        << "";
    QTest::newRow("--version") << QStringList{"--version"} << false << 0
                               << "Tessor " TESSOR_VERSION "\n"
                               << "";
    QTest::newRow("a file, no display")
        << QStringList{"clip.mov"} << false << 1 << ""
        << "Tessor needs a graphical session: no X11 or Wayland display was found.\n";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << true << 2 << ""
                                    << "tessor: unknown option '--frobnicate'\n"
                                       "Try 'tessor --help'.\n";
    // Qt's -platform option and its value are not counted as files. Of the four words given, two
    // are left over as files, hence "2 were given".
    QTest::newRow("Qt's own option is not ours to refuse, two files are")
        << QStringList{"-platform", "offscreen", "a.mov", "b.mov"} << true << 2 << ""
        << "tessor: one file at a time, 2 were given\nTry 'tessor --help'.\n";
}

void DesktopTest::programWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // The environment is inherited and then loses the three variables through which a display
    // could be found. Otherwise the rows without a display would behave differently on a desktop
    // and on a build machine.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    // The offscreen platform stands in for a display, so no X11 or Wayland server is needed for
    // these rows.
    if (display)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess tessor;
    tessor.setProcessEnvironment(env);
    tessor.start(tessorExecutable(), arguments);
    QVERIFY2(tessor.waitForFinished(60000), "tessor did not end");
    QCOMPARE(tessor.exitStatus(), QProcess::NormalExit);
    const QString stdOut = QString::fromLocal8Bit(tessor.readAllStandardOutput());
    QCOMPARE(tessor.exitCode(), exitCode);
    // For the usage text the opening line is enough, so the list of options below it can change
    // without touching this test. All other output has to match to the last character, which
    // includes being empty.
    if (out.startsWith(QLatin1String("Usage")))
        QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
    else
        QCOMPARE(stdOut, out);
    // Qt may say something of its own first (a missing runtime folder, for one).
    const QString stdErr = QString::fromLocal8Bit(tessor.readAllStandardError());
    // With a message expected, the error output has to end with it and may begin with words from
    // Qt. With none expected, it may hold something, as long as "tessor" is not mentioned in it.
    QVERIFY2(err.isEmpty() ? stdErr.isEmpty() || !stdErr.contains(QLatin1String("tessor"))
                           : stdErr.endsWith(err),
             qPrintable(stdErr));
}

// --- open with and drops ------------------------------------------------------------------

QList<ModalAnswerer::Seen> DesktopTest::throughPanel(bool audio, const QString &path)
{
    // The answers are queued before the click, because the click opens a modal panel and does not
    // return until that is closed. The first answer is for the panel, and the OK is there for an
    // alert that may follow it.
    ModalAnswerer answerer;
    answerer.chooseFile(path);
    answerer.clickButton(QStringLiteral("OK"));
    (audio ? c->audioSourceBrowseButton : c->sourceBrowseButton)->click();
    QList<ModalAnswerer::Seen> alerts = answerer.seen();
    // Dropping the first entry leaves a list that can be compared with the one from handOver(),
    // where no panel opens. It relies on the panel having been seen; the list must not be empty
    // here.
    alerts.removeFirst(); // the panel itself
    return alerts;
}

// Drives the real entry points: openArgument() for the command line and drag events for the drops.
// `urls` matters to the drops alone and `argument` to the command line alone.
QList<ModalAnswerer::Seen> DesktopTest::handOver(Route route, const QList<QUrl> &urls,
                                                 const QString &argument)
{
    ModalAnswerer answerer;
    answerer.clickButton(QStringLiteral("OK"));
    if (route == Route::Argument) {
        // The clip folder is passed as the working folder, so a bare file name such as "song.m4a"
        // is resolved against it. The alerts are read as soon as the call returns.
        m_desktop->openArgument(argument, m_files.path());
        return answerer.seen();
    }
    QWidget *target = nullptr;
    // Argument has returned above and is listed so that the switch names all routes. The three
    // fields and the button are direct targets, while the label stands for any spot on the form.
    switch (route) {
    case Route::DropOnForm:
        target = c->textLabel;
        break;
    case Route::DropOnSourceField:
        target = c->sourceFileBox;
        break;
    case Route::DropOnAudioField:
        target = c->audioSourceFileBox;
        break;
    case Route::DropOnAudioButton:
        target = c->audioSourceBrowseButton;
        break;
    case Route::Argument:
        break;
    }
    QSignalSpy handled(&m_desktop->drops(), &FileDropHandler::dropHandled);
    auto *mime = new QMimeData;
    mime->setUrls(urls);
    // The drag events just point to the mime data and do not own it, so it has to live until the
    // drop has been handled. The unique_ptr frees it when the function ends.
    std::unique_ptr<QMimeData> owner(mime);
    dragAndDrop(target, mime);
    // wait() counts signals that arrive after it is called, so this depends on the drop being
    // handled from the event loop and not inside sendEvent(). When the time runs out there is a
    // warning, and the comparison in intake() gives the verdict.
    if (!handled.wait(60000))
        qWarning("the drop was not handled");
    return answerer.seen();
}

void DesktopTest::intake_data()
{
    // Route and Item travel as plain int, which QTest can store without either enum being
    // registered as a meta type. intake() casts them back.
    QTest::addColumn<int>("route");
    QTest::addColumn<int>("item");
    // Empty: the same fields and alerts as choosing the file in the panel.
    QTest::addColumn<QString>("refusal");

    const QList<QPair<Item, QString>> items = {
        {Item::Video, {}},
        {Item::AudioOnly, {}},
        {Item::Missing, QStringLiteral("File not found")},
        {Item::Folder, QStringLiteral("A folder cannot be encoded")},
        {Item::Remote, QStringLiteral("Not a local file")},
        {Item::Several, QStringLiteral("Only one file at a time")},
    };
    // In the order of the Item enumerators, since the row names are looked up with int(item).
    const char *itemNames[] = {"video",  "audio only",     "missing file",
                               "folder", "remote address", "several files"};
    // Five routes times six items, less the one pair skipped below, make 29 rows.
    for (Route route : {Route::Argument, Route::DropOnForm, Route::DropOnSourceField,
                        Route::DropOnAudioField, Route::DropOnAudioButton}) {
        for (const auto &[item, refusal] : items) {
            // A command line names one file; several are refused before any window exists.
            if (route == Route::Argument && item == Item::Several)
                continue;
            QTest::addRow("%s, %s", routeName(route), itemNames[int(item)])
                << int(route) << int(item) << refusal;
        }
    }
}

// A file that is accepted must leave the same form and the same alerts as choosing it in a panel,
// so the panel is run first and its result becomes the expectation. A file that is refused must
// leave the form as it was and raise one alert.
void DesktopTest::intake()
{
    QFETCH(int, route);
    QFETCH(int, item);
    QFETCH(QString, refusal);
    const Route r = Route(route);

    QString path, argument;
    QList<QUrl> urls;
    switch (Item(item)) {
    case Item::Video:
        path = m_video;
        break;
    case Item::AudioOnly:
        path = m_audioOnly;
        break;
    case Item::Missing:
        path = m_files.filePath(QStringLiteral("gone.mov"));
        break;
    case Item::Folder:
        path = m_files.filePath(QStringLiteral("a folder.mov"));
        break;
    // Leaves `path` empty, as does the case of several files, so the block after the switch does
    // not replace the addresses set here.
    case Item::Remote:
        urls = {QUrl(QStringLiteral("https://example.org/clip.mov"))};
        argument = QStringLiteral("https://example.org/clip.mov");
        break;
    case Item::Several:
        urls = {QUrl::fromLocalFile(m_video), QUrl::fromLocalFile(m_silentVideo)};
        break;
    }
    if (!path.isEmpty()) {
        urls = {QUrl::fromLocalFile(path)};
        // A relative path on the command line is taken from the working folder.
        argument = QFileInfo(path).fileName();
    }

    // All five values differ from what any of the clips would give, so a field that is changed,
    // cleared or left behind by mistake shows up in the comparison.
    const Form before{QStringLiteral("/nowhere/earlier.mkv"),
                      QStringLiteral("/nowhere/earlier sound.m4a"),
                      QStringLiteral("/nowhere/earlier-export.mkv"), 640, 480};
    QList<ModalAnswerer::Seen> expectedAlerts;
    Form expected = before;
    if (refusal.isEmpty()) {
        setForm(before);
        // The panel is used on the same starting form as the hand-over below. The form is then set
        // back, so the second run starts from `before` and not from the panel's result.
        expectedAlerts = throughPanel(isAudioRoute(r), path);
        expected = form();
    }

    setForm(before);
    const QList<ModalAnswerer::Seen> alerts = handOver(r, urls, argument);
    QCOMPARE(form(), expected);
    if (refusal.isEmpty()) {
        QCOMPARE(alerts.size(), expectedAlerts.size());
        for (qsizetype i = 0; i < alerts.size(); ++i) {
            QCOMPARE(alerts[i].title, expectedAlerts[i].title);
            QCOMPARE(alerts[i].informativeText, expectedAlerts[i].informativeText);
        }
    } else {
        // One alert and no more, with a title for the reason. Only the closing sentence of its
        // text is compared, so the part before it is free to differ from case to case.
        QCOMPARE(alerts.size(), 1);
        QCOMPARE(alerts[0].title, refusal);
        QVERIFY2(alerts[0].informativeText.endsWith(
                     QLatin1String("Tessor takes one video file on this computer as the source, "
                                   "or one file with sound dropped on the audio source.")),
                 qPrintable(alerts[0].informativeText));
    }
}

void DesktopTest::textDraggedIntoAFieldStaysText()
{
    // The field is emptied first, so the text found afterwards can have come from the drop alone.
    c->customFlags->clear();
    auto mime = std::make_unique<QMimeData>();
    mime->setText(QStringLiteral("--ref 4"));
    // These events go straight to the line edit without dragAndDrop(), which would follow up with
    // a wait for nobody: no file is involved. The source field must stay empty, as text is not a
    // file handed over.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c->customFlags, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c->customFlags, &drop);
    QCOMPARE(c->customFlags->text(), QStringLiteral("--ref 4"));
    QCOMPARE(c->sourceFileBox->text(), QString());
}

// --- remembered places --------------------------------------------------------------------

void DesktopTest::secondStartOpensPanelsWhereTheUserWas()
{
    // Three separate folders, so a panel that came back with the folder of another one would be
    // noticed.
    QTemporaryDir sources, sounds, outputs;
    const QString video = sources.filePath(QStringLiteral("clip.mov"));
    const QString sound = sounds.filePath(QStringLiteral("song.m4a"));
    QVERIFY(QFile::copy(m_video, video));
    QVERIFY(QFile::copy(m_audioOnly, sound));
    {
        // The answers are used up in the order queued, which has to match the order of the three
        // clicks below. The inner block ends this answerer before a new one is made after the
        // restart.
        ModalAnswerer answerer;
        answerer.chooseFile(video);
        answerer.chooseFile(sound);
        answerer.chooseFile(outputs.filePath(QStringLiteral("out.mkv")));
        c->sourceBrowseButton->click();
        c->audioSourceBrowseButton->click();
        c->destBrowseButton->click();
        QCOMPARE(answerer.pending(), 0);
        // The source clip has sound too, and secondStartWithoutABus() shows that opening it fills
        // the audio field as well. The audio panel, used second, has the last word.
        QCOMPARE(c->audioSourceFileBox->text(), sound);
    }
    // The user changes the form and the window, then quits.
    // A size that fits the screen: a larger one comes back shrunk onto it.
    c->quantizer->setText(QStringLiteral("31"));
    const QRect room = m_app.window->screen()->availableGeometry();
    const QSize least = m_app.window->minimumSizeHint();
    // Wanted is 913 by 707, cut down to the room less a margin, but not below the window's
    // minimum. In a room of 800 by 800 with a smaller minimum, the width becomes min(913, 780) =
    // 780 and the height min(707, 740) = 707.
    const QSize size(qMax(least.width(), qMin(913, room.width() - 20)),
                     qMax(least.height(), qMin(707, room.height() - 60)));
    m_app.window->resize(size);
    // An offset within the margins left above: 11 of the 20 pixels in width and 17 of the 60 in
    // height. The window therefore still ends inside the room unless its minimum size was larger.
    m_app.window->move(room.topLeft() + QPoint(11, 17));
    // The queue window was made larger than it starts, to read long names.
    const QSize queueSize = m_app.queueWindow->size() + QSize(23, 19);
    // A precondition of the test and not a result: if the enlarged queue window did not fit the
    // screen, its size could not be expected to come back unchanged.
    QVERIFY(QRect(QPoint(), room.size()).contains(QRect(QPoint(), queueSize)));
    m_app.queueWindow->resize(queueSize);

    restart();
    QCOMPARE(m_app.window->size(), size);
    QCOMPARE(m_app.queueWindow->size(), queueSize);
    // Cancelling closes the panels without choosing, so the three clicks below merely record where
    // each panel opened.
    ModalAnswerer answerer;
    answerer.cancel();
    answerer.cancel();
    answerer.cancel();
    c->sourceBrowseButton->click();
    c->audioSourceBrowseButton->click();
    c->destBrowseButton->click();
    QCOMPARE(answerer.seen().size(), 3);
    QCOMPARE(answerer.seen()[0].directory, sources.path());
    QCOMPARE(answerer.seen()[1].directory, sounds.path());
    QCOMPARE(answerer.seen()[2].directory, outputs.path());
    // Only places are remembered: the form starts as it always does.
    QCOMPARE(form(), (Form{QString(), QString(), QString(), -1, -1}));
    // The 31 typed before the restart is gone and the field and the state behind it agree on 20
    // again.
    QCOMPARE(c->quantizer->text(), QStringLiteral("20"));
    QCOMPARE(controllerState().quantStepperValue, 20);
}

void DesktopTest::filePanelsSayWhatTheyAreFor()
{
    ModalAnswerer answerer;
    for (int i = 0; i < 3; ++i)
        answerer.cancel();
    c->sourceBrowseButton->click();
    c->audioSourceBrowseButton->click();
    c->destBrowseButton->click();
    QCOMPARE(answerer.pending(), 0);
    const QList<ModalAnswerer::Seen> &seen = answerer.seen();
    QCOMPARE(seen[0].title, QStringLiteral("Choose the source video"));
    QCOMPARE(seen[1].title, QStringLiteral("Choose the audio source"));
    QCOMPARE(seen[2].title, QStringLiteral("Save the encoded video as"));

    // The open panels start on the types the desktop entry names, and offer every file too.
    const auto patterns = [](const QString &filter) {
        // Takes a filter such as "Videos (*.mp4 *.mkv)" apart: everything after the bracket is
        // "*.mp4 *.mkv)", without its last character "*.mp4 *.mkv", and split at the blank it
        // gives two patterns. They are compared whole, so "*.ts" is not found inside "*.m2ts".
        const qsizetype open = filter.indexOf(u'(');
        return filter.mid(open + 1).chopped(1).split(u' ');
    };
    const QString all = QStringLiteral("All Files (*)");
    QCOMPARE(seen[0].nameFilters.size(), 2);
    QVERIFY(seen[0].nameFilters.first().startsWith(QStringLiteral("Videos (")));
    const QStringList videos = patterns(seen[0].nameFilters.first());
    for (const char *pattern : {"*.mp4", "*.mkv", "*.mov", "*.webm", "*.avi", "*.ts", "*.m2ts"})
        QVERIFY2(videos.contains(QLatin1String(pattern)), pattern);
    // An audio-only type has no place among the videos. The audio panel below does offer *.mkv and
    // *.mp4, because a video file can serve as the source of the sound.
    QVERIFY(!videos.contains(QStringLiteral("*.m4a")));
    QCOMPARE(seen[0].nameFilters.last(), all);
    const QStringList sounds = patterns(seen[1].nameFilters.first());
    for (const char *pattern : {"*.m4a", "*.aac", "*.mp3", "*.flac", "*.wav", "*.mkv", "*.mp4"})
        QVERIFY2(sounds.contains(QLatin1String(pattern)), pattern);
    QCOMPARE(seen[1].nameFilters.last(), all);
}

void DesktopTest::damagedSettingsAreIgnored_data()
{
    QTest::addColumn<QByteArray>("contents");
    // The length is given because the bytes begin with a zero: without it QByteArray would stop
    // there and the row would test an empty file.
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[\x01\x02=\x80\n\x00", 10);
    QTest::newRow("half a section header") << QByteArray("[panels\nsource=/tmp\n");
    // The doubled backslashes put the escapes themselves into the file, as text, in the form
    // QSettings uses in its ini files. The section and the keys are sound here; the values are
    // what cannot be used.
    QTest::newRow("values of the wrong kind")
        << QByteArray("[panels]\nsource=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"
                      "[window]\ngeometry=not a geometry\n");
    QTest::newRow("a geometry that is not one")
        << QByteArray("[window]\ngeometry=@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3)\n");
    // The first folder does not exist and the second is a relative path, which would depend on the
    // folder the program was started from. Neither may be handed to a panel.
    QTest::newRow("a folder that has gone")
        << QByteArray("[panels]\nsource=/nowhere/gone\naudioSource=relative/folder\n");
    // The path exists but is a file. The check against "/etc" below makes sure its parent folder
    // is not used in its place either.
    QTest::newRow("a file where a folder was") << QByteArray("[panels]\nsource=/etc/hostname\n");
}

void DesktopTest::damagedSettingsAreIgnored()
{
    QFETCH(QByteArray, contents);
    // Asked for before cleanup(), because the object that knows the name goes away with m_desktop.
    const QString settings = m_desktop->places().fileName();
    cleanup();
    QVERIFY(QDir().mkpath(QFileInfo(settings).path()));

    // The size a window seen for the first time takes, without a settings file.
    QFile::remove(settings);
    // A complete first start without settings, run to learn the window's natural size on this
    // screen and style. That size cannot be written down as a number, as it depends on fonts and
    // platform.
    Application plain = buildApplication();
    auto firstStart = std::make_unique<DesktopIntegration>(plain);
    plain.window->show();
    const QSize fresh = plain.window->size();
    firstStart.reset();
    destroyApplication(plain);
    // Written after that application has gone, so the damaged contents replace anything it may
    // have saved on its way out.
    writeFile(settings, contents);

    // Built by hand and not through init(), which would delete the settings file that was just
    // written.
    m_app = buildApplication();
    c = m_app.controller;
    m_desktop = std::make_unique<DesktopIntegration>(m_app);
    m_app.window->show();
    QCOMPARE(form(), (Form{QString(), QString(), QString(), -1, -1}));
    // Nothing of it is used: each panel opens where Qt puts it, the window keeps its size.
    for (auto panel : {Dialogs::Panel::Source, Dialogs::Panel::AudioSource,
                       Dialogs::Panel::Destination, Dialogs::Panel::Log})
        QCOMPARE(m_desktop->places().folderFor(panel), QString());
    QCOMPARE(m_app.window->size(), fresh);
    {
        ModalAnswerer answerer;
        // A panel must still work after the damaged start. Choosing the clip also gives the
        // restart below something new to remember.
        answerer.chooseFile(m_video);
        c->sourceBrowseButton->click();
        QCOMPARE(answerer.seen().size(), 1);
        QVERIFY(answerer.seen()[0].directory != QLatin1String("/etc"));
        QCOMPARE(c->sourceFileBox->text(), m_video);
    }

    // What is chosen now is remembered again.
    restart();
    ModalAnswerer answerer;
    answerer.cancel();
    c->sourceBrowseButton->click();
    // The folder of m_video, chosen before the restart: the damaged file did not stop new choices
    // from being saved.
    QCOMPARE(answerer.seen()[0].directory, m_files.path());
}

void DesktopTest::unreadableSettingsAreKeptAside()
{
    // A settings file the user cannot read (mode 000). Under root the start runs as an
    // unprivileged user, for whom the permission bits hold; the folders above the settings
    // let that user through.
    const QString settings = m_desktop->places().fileName();
    cleanup();
    const QString folder = QFileInfo(settings).path();
    QVERIFY(QDir().mkpath(folder));
    // The folder named here exists, so if the file could be read after all, folderFor() would
    // return it and the start below would end with 3. An invalid folder would hide that.
    const QByteArray contents = "[panels]\nsource=" + QFile::encodeName(m_files.path()) + "\n";
    writeFile(settings, contents);
    QVERIFY(QFile::setPermissions(settings, {}));
    QVERIFY(OtherUser::giveAway(settings));
    // The folder is given away along with the file, since moving the old file aside and creating a
    // new one need write permission on the folder, not on the file.
    QVERIFY(OtherUser::giveAway(folder));
    QList<QPair<QString, QFile::Permissions>> opened;
    // cdUp() comes before the first use, so the settings folder itself is left out and the walk
    // covers its parents up to, but not including, the root. Execute permission for others lets a
    // user pass through a folder without listing it. Each change is noted with the old
    // permissions, to be undone below.
    for (QDir up(folder); up.cdUp() && !up.isRoot();) {
        const QFile::Permissions was = QFile(up.path()).permissions();
        if (!(was & QFile::ExeOther)) {
            opened.append({up.path(), was});
            QVERIFY(QFile::setPermissions(up.path(), was | QFile::ExeOther));
        }
    }
    QTemporaryDir outputs;
    const QString chosen = outputs.filePath(QStringLiteral("out.mkv"));

    // The checks inside return a number instead of using QVERIFY, which cannot be used in a
    // function with a return value. 1 means the problem was not reported, 2 the old file was not
    // kept under the expected name, 3 a folder was offered all the same, and 0 that all held.
    const int result = OtherUser::runUnprivileged([&] {
        RememberedPlaces places;
        if (!places.problem().contains(QLatin1String("could not be read")))
            return 1;
        if (!places.keptAs().startsWith(folder + QStringLiteral("/tessor-unreadable-")))
            return 2;
        if (!places.folderFor(Dialogs::Panel::Source).isEmpty())
            return 3;
        // The first choice of a folder after such a start starts a new file.
        places.chosen(Dialogs::Panel::Destination, chosen);
        return 0;
    });
    // Done before the result is compared, because a failing QCOMPARE returns at once and would
    // leave the folders open to others.
    for (const auto &[path, permissions] : opened)
        QFile::setPermissions(path, permissions);
    QCOMPARE(result, 0);

    // Exactly one copy was set aside, and its bytes are the ones written above: the user's old
    // settings are moved and not lost.
    const QStringList kept = QDir(folder).entryList({QStringLiteral("tessor-unreadable-*.ini")});
    QCOMPARE(kept.size(), 1);
    QCOMPARE(readAll(QDir(folder).filePath(kept.first())), contents);
    QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner);
    RememberedPlaces again;
    QVERIFY(again.problem().isEmpty());
    QCOMPARE(again.folderFor(Dialogs::Panel::Destination), outputs.path());
    QDir(folder).remove(kept.first());
    // cleanup() was called near the top, so the application is built again here for the cleanup()
    // that QTest runs after the test.
    init();
}

// --- the job: title, commands, log ------------------------------------------------------

void DesktopTest::prepareJob(const QString &destination, bool bitrate)
{
    c->awakeFromNib(); // takes the x264 of the bundle now set
    // The clip without sound and an empty audio field keep the converters out of the job. The
    // tests about AAC set an audio source themselves afterwards.
    c->sourceFileBox->setText(m_silentVideo);
    c->audioSourceFileBox->clear();
    c->destFileBox->setText(destination);
    // Choosing a file would fill in the size, but the path was set directly, so it is given by
    // hand. It has to be the real size of the clips, 160 by 96.
    controllerState().sourceWidth = 160;
    controllerState().sourceHeight = 96;
    if (bitrate) {
        // The item is selected from code, so the handler for a change of mode is called explicitly
        // after it.
        c->encodeMode->selectItemWithTag(1);
        c->changeRateMode(c->encodeMode);
    }
}

void DesktopTest::pressEncode()
{
    // Looks the button up by its object name, as it is not reached through the controller.
    // Renaming it in the form breaks this lookup, and the check says so.
    auto *button = m_app.window->findChild<QPushButton *>(QStringLiteral("encodeButton"));
    QVERIFY(button);
    button->click();
}

void DesktopTest::panelTitleFollowsTheJob_data()
{
    // `titles` holds one title for each pass that is watched, and the final one at the end.
    // Percentages are cut and not rounded: in pass 1 of 2, 37.9% is 18.95% of the job and reads
    // 18.
    QTest::addColumn<bool>("bitrate");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("one pass") << false << false << false
                              << QStringList{"37% · Pass 1/1 · out.mkv", "Done · out.mkv"};
    // A two-pass job's title also gives the whole job's percent: 37.9% of pass 2 is 68% of it.
    QTest::newRow("two passes") << true << false << false
                                << QStringList{"37% · Pass 1/2 · 18 % of the job · out.mkv",
                                               "37% · Pass 2/2 · 68 % of the job · out.mkv",
                                               "Done · out.mkv"};
    QTest::newRow("cancelled") << true << true << false
                               << QStringList{"37% · Pass 1/2 · 18 % of the job · out.mkv",
                                              "Cancelled · out.mkv"};
    QTest::newRow("failed in pass 1")
        << true << false << true
        << QStringList{"37% · Pass 1/2 · 18 % of the job · out.mkv", "Failed · out.mkv"};
}

void DesktopTest::panelTitleFollowsTheJob()
{
    QFETCH(bool, bitrate);
    QFETCH(bool, cancel);
    QFETCH(bool, fail);
    QFETCH(QStringList, titles);
    GatedEncoder encoder(37.9); // whole percents, never rounded up
    // Has to come before prepareJob(), which makes the controller take up the x264 of the current
    // bundle.
    Bundle::setDirectory(encoder.directory());
    QTemporaryDir out;
    prepareJob(out.filePath(QStringLiteral("out.mkv")), bitrate);
    // Kept for the last check, which shows that the final title really was set by the job and is
    // not simply the one the panel had at the start.
    const QString idle = m_app.encodePanel->windowTitle();
    pressEncode();
    // The last title belongs to the end of the job, so there is one run fewer than titles: one for
    // a single pass, two for two passes, and one for the rows that are cancelled or fail in pass
    // 1. The encoder stays at its gate while the title and the label are checked.
    for (int run = 1; run <= titles.size() - 1; ++run) {
        QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(run), kJobTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(m_app.encodePanel->windowTitle(), titles[run - 1], kJobTimeout);
        // x264's 1 s left of pass 1 at 37.9% is a pass of 1.6 s: pass 2 is counted in. The
        // label may follow the title a little later on a busy machine.
        QTRY_COMPARE_WITH_TIMEOUT(m_app.panel->etaLabel->text(),
                                  bitrate && run == 1
                                      ? QStringLiteral("Remaining: 0:00:03 for both passes")
                                      : QStringLiteral("Remaining: 0:00:01  "),
                                  kJobTimeout);
        // Without a system bus the sleep lock is not taken, and nothing else minds.
        QVERIFY(!m_desktop->sleepInhibitor().isHeld());
        if (cancel) {
            // The answer is queued before the click, since the same button that closes a finished
            // panel asks a question while the job runs. The encoder is not released: the cancel
            // has to end it while it waits.
            ModalAnswerer answerer;
            answerer.clickButton(QStringLiteral("Yes"));
            m_app.panel->closePanelButton->click();
            break;
        }
        if (fail) {
            ModalAnswerer answerer;
            answerer.clickButton(QStringLiteral("OK"));
            // The failure is arranged before the release, because once the gate opens the encoder
            // goes on to its end on its own.
            encoder.failWhenReleased(run);
            encoder.release(run);
            QTRY_COMPARE_WITH_TIMEOUT(answerer.seen().size(), 1, kJobTimeout);
            break;
        }
        encoder.release(run);
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_app.encodePanel->windowTitle(), titles.last(), kJobTimeout);
    QCOMPARE(m_app.panel->closePanelButton->text(),
             cancel || fail ? QStringLiteral("Close") : QStringLiteral("Done!"));
    QVERIFY(idle != titles.last());
}

void DesktopTest::copiedCommandMakesTheSameFile()
{
    const QString x264 = Bundle::pathForResource(QStringLiteral("x264"));
    QVERIFY2(!x264.isEmpty(), "the bundled x264 is not built");
    QTemporaryDir out;
    // An apostrophe, double quotes, a dollar sign and blanks, each of which a shell would act on
    // if the copied command did not quote it.
    const QString destination = out.filePath(QStringLiteral("it's a \"test\" $clip.mkv"));
    prepareJob(destination, false);
    c->containerRadio->selectTag(2);
    pressEncode();
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
    const QByteArray encoded = readAll(destination);
    // Makes the comparison at the end mean something: readAll() gives nothing for a missing file,
    // and two empty results would be equal.
    QVERIFY(encoded.size() > 1000);

    QPushButton *copy = m_desktop->panelActions().copyCommandButton();
    QVERIFY(copy->isVisible() && copy->isEnabled());
    // Emptied first, so the text read after the click cannot be left over from before.
    QApplication::clipboard()->clear();
    const QString copyText = copy->text();
    copy->click();
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied.count(QLatin1Char('\n')), 1); // one pass, no audio pre-encode
    // The button says it was done, then is itself again.
    QCOMPARE(copy->text(), QStringLiteral("Copied"));
    QTRY_COMPARE_WITH_TIMEOUT(copy->text(), copyText, 10000);
    QVERIFY2(copied.startsWith(x264 + QLatin1Char(' ')), qPrintable(copied));

    // With the first file gone, the one compared at the end must have been written by the shell.
    QVERIFY(QFile::remove(destination));
    QProcess shell;
    // Started from the root folder, so a relative path in the copied command would not lead to the
    // source or the destination.
    shell.setWorkingDirectory(QDir::rootPath());
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), copied});
    QVERIFY(shell.waitForFinished(kJobTimeout));
    QVERIFY2(shell.exitCode() == 0, shell.readAllStandardError().constData());
    QVERIFY2(readAll(destination) == encoded, "the copied command wrote another file");
}

void DesktopTest::copiedCommandOfATwoPassJobWithAac()
{
    GatedEncoder encoder;
    Bundle::setDirectory(encoder.directory());
    QTemporaryDir out;
    prepareJob(out.filePath(QStringLiteral("out.mp4")), true);
    c->audioSourceFileBox->setText(m_audioOnly);
    c->audioMode->selectItemWithTag(1); // AAC by bitrate
    c->changeAudioMode(c->audioMode);
    pressEncode();
    // The job's first pass is held at the gate from here on. The command is copied and run by a
    // shell while the job stands still, which fixes the numbers of the runs below.
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(1), kJobTimeout);

    m_desktop->panelActions().copyCommandButton()->click();
    const QString copied = QApplication::clipboard()->text();
    // The converters, the uncompressed audio's removal, then the passes still to come.
    const QStringList lines = copied.split(QStringLiteral(" &&\n"));
    // Five steps: the two converters, the removal, and the two passes. The first one also carries
    // the lines that set up the script's folder, which is why avconv is looked for after a line
    // break and not at the beginning.
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[0].contains(QLatin1Char('\n') + QDir(encoder.directory()).filePath("avconv") +
                              " -i "));
    QVERIFY(lines[1].startsWith(QDir(encoder.directory()).filePath("afconvert") + " -d aac"));
    QVERIFY(lines[2].startsWith(QStringLiteral("rm -f -- \"$tmp\"/")));

    // Run by a shell, the copied passes reach x264 word for word as the job's did, the
    // second one with its own pass number, except for the AAC: the converters make one of
    // the script's own, there while the passes run and gone afterwards.
    QTemporaryDir scratch;
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Gives the script a temporary folder of the test's own, so that its files can be recognised
    // by their path.
    environment.insert(QStringLiteral("TMPDIR"), scratch.path());
    shell.setProcessEnvironment(environment);
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), copied});
    const QStringList pass1 = encoder.arguments(1);
    // The position of the value after the option. When the option is missing, indexOf() gives -1
    // and the sum is 0, which the next line catches.
    const qsizetype audioAt = pass1.indexOf(QStringLiteral("--audiofile")) + 1;
    QVERIFY(audioAt > 0);
    // The job's pass started beside the converters; the script's start after them.
    const QStringList copiedPass1 = EncodeJob::withoutAudioInProgress(pass1);
    QVERIFY(copiedPass1.size() < pass1.size());
    QString aac;
    // Run 1 is the job's own pass, still waiting, so the script's two passes are runs 2 and 3.
    // What is expected of them is the job's first pass with the path of the AAC exchanged and, for
    // run 3, the pass number set to 2.
    for (int run = 2; run <= 3; ++run) {
        QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(run), kJobTimeout);
        QStringList expected = copiedPass1;
        aac = encoder.arguments(run).value(audioAt);
        QVERIFY2(aac.startsWith(scratch.path() + QStringLiteral("/tessor.")), qPrintable(aac));
        QVERIFY(QFileInfo(aac).size() > 0);
        expected[audioAt] = aac;
        if (run == 3)
            expected[expected.indexOf(QStringLiteral("--pass")) + 1] = QStringLiteral("2");
        QCOMPARE(encoder.arguments(run), expected);
        encoder.release(run);
    }
    QVERIFY(shell.waitForFinished(kJobTimeout));
    QVERIFY2(shell.exitCode() == 0, shell.readAllStandardError().constData());
    // The folder that held the script's AAC is gone, not just the file.
    QVERIFY(!QFileInfo::exists(QFileInfo(aac).path()));
    // The job's own AAC is untouched by the script's; its converters run at a lower priority
    // beside the passes, so on a busy machine it may still be in the making.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pass1.value(audioAt)).size() > 0, kJobTimeout);

    // Now the job itself may go on. The script has used up runs 2 and 3, so the job's second pass
    // arrives as run 4.
    encoder.release(1);
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(4), kJobTimeout);
    encoder.release(4);
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
    // Afterwards the copy holds what ran: the AAC made once, then both passes.
    m_desktop->panelActions().copyCommandButton()->click();
    // Four joints between five steps, the same count as while the job was running.
    QCOMPARE(QApplication::clipboard()->text().count(QLatin1String(" &&\n")), 4);
}

void DesktopTest::copiedAacJobRunsAfterTheApp_data()
{
    QTest::addColumn<bool>("sourceKept");
    QTest::newRow("makes the file") << true;
    QTest::newRow("fails without its source") << false;
}

// The copy of a real two-pass job with AAC audio, run by sh once the app has gone and with
// it every file the app made for the job: the script makes its own, and leaves none of them
// behind whether it succeeds or fails.
void DesktopTest::copiedAacJobRunsAfterTheApp()
{
    QFETCH(bool, sourceKept);
    QTemporaryDir work;
    // Quotes, a dollar sign and blanks in the source, and below that a folder called "out $HOME"
    // and a line break in the destination's name. The script has to carry all of them unharmed
    // through sh.
    const QString source = work.filePath(QStringLiteral("it's a \"clip\" $x.mov"));
    QVERIFY(QFile::copy(m_video, source));
    QVERIFY(QDir(work.path()).mkdir(QStringLiteral("out $HOME")));
    const QString destination = work.filePath(QStringLiteral("out $HOME/the 'AAC'\njob.mp4"));
    prepareJob(destination, true);
    // Replaces the silent clip set by prepareJob(). The same file serves as picture and sound, and
    // its size is the one prepareJob() put in.
    c->sourceFileBox->setText(source);
    c->audioSourceFileBox->setText(source);
    c->audioMode->selectItemWithTag(0); // AAC by quality
    c->changeAudioMode(c->audioMode);
    // The files the job made in the app's folder, as the job announced them.
    QList<QStringList> temporaries;
    // Connected before the job starts, because the job is created by pressing Encode and announces
    // its files while it runs. The inner connection can be made just when the job is there.
    connect(c->jobRunner(), &JobRunner::jobStarted, this, [&](EncodeJob *job) {
        connect(job, &EncodeJob::temporariesMade, this,
                [&](const QStringList &paths) { temporaries << paths; });
    });
    pressEncode();
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
    QCOMPARE(streamCodecs(destination), QStringLiteral("h264\naac"));
    m_desktop->panelActions().copyCommandButton()->click();
    const QString copied = QApplication::clipboard()->text();
    // The lambda refers to the local list, while the connection has the test object as its context
    // and would outlive this function. It is cut once the list is complete.
    disconnect(c->jobRunner(), nullptr, this, nullptr);
    QCOMPARE(temporaries.size(), 1);
    // The AIFF, the AAC, and the mark that the AAC is still being made.
    const QStringList appFiles = temporaries.first();
    QCOMPARE(appFiles.size(), 3);
    // The application goes away here, and with it the files it made for the job. What follows
    // works from the copied text alone.
    cleanup();
    for (const QString &file : appFiles) {
        QVERIFY2(!copied.contains(file), qPrintable(copied));
        QVERIFY(!QFile::exists(file));
    }

    // Without this, the file from the application's own job could be taken for the script's work.
    QVERIFY(QFile::remove(destination));
    if (!sourceKept)
        QVERIFY(QFile::remove(source));
    // Run from a file this time and not with -c, which is the other way a user would use the
    // copied text.
    const QString script = work.filePath(QStringLiteral("job.sh"));
    writeFile(script, copied.toUtf8());
    QTemporaryDir scratch;
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), scratch.path());
    shell.setProcessEnvironment(environment);
    shell.setWorkingDirectory(QDir::rootPath());
    shell.start(QStringLiteral("/bin/sh"), {script});
    QVERIFY(shell.waitForFinished(kJobTimeout));
    // Read once and kept, as reading empties the buffer and both branches want the text for their
    // message.
    const QByteArray errors = shell.readAllStandardError();
    if (sourceKept) {
        QVERIFY2(shell.exitCode() == 0, errors.constData());
        QCOMPARE(streamCodecs(destination), QStringLiteral("h264\naac"));
    } else {
        QVERIFY2(shell.exitCode() != 0, errors.constData());
    }
    // Beside the destination: the destination alone, or nothing.
    const QStringList beside =
        QDir(QFileInfo(destination).path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Hidden entries are counted too, so a partly written file under a temporary name would be
    // found. After a failure the folder has to be empty.
    QCOMPARE(beside, sourceKept ? QStringList{QFileInfo(destination).fileName()} : QStringList{});
    // The script's folder is gone; x264's own folder for its statistics may stay, empty.
    QCOMPARE(filesUnder(scratch.path()), QStringList{});
    QCOMPARE(QDir(scratch.path())
                 .entryList({QStringLiteral("tessor.*")}, QDir::AllEntries | QDir::Hidden),
             QStringList{});
    // The application was taken down in the middle of the test, so a new one is built for the
    // cleanup() that follows.
    init();
}

void DesktopTest::saveLogKeepsEverythingPrinted()
{
    GatedEncoder encoder;
    Bundle::setDirectory(encoder.directory());
    QTemporaryDir out;
    prepareJob(out.filePath(QStringLiteral("out.mkv")), true);
    // No job has run in this application yet, so there is nothing to save and the button is off.
    QVERIFY(!m_desktop->panelActions().saveLogButton()->isEnabled());
    pressEncode();
    for (int run = 1; run <= 2; ++run) {
        QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(run), kJobTimeout);
        encoder.release(run);
    }
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));

    const QString logPath = out.filePath(QStringLiteral("job.log"));
    ModalAnswerer answerer;
    answerer.chooseFile(logPath);
    m_desktop->panelActions().saveLogButton()->click();
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen()[0].title, QStringLiteral("Save the job's log as"));
    // The name offered is that of the destination with another ending: out.mkv gives out.log.
    QCOMPARE(QFileInfo(answerer.seen()[0].proposed).fileName(), QStringLiteral("out.log"));
    const QString log = QString::fromUtf8(readAll(logPath));
    // Both passes, each after its command, including the progress lines the view never shows:
    // each as it last stood, on a line of its own, as a terminal would have left it.
    QVERIFY(!log.contains(QLatin1Char('\r')));
    // The line a GatedEncoder prints when made without a percentage. It has to be in the log
    // twice, once for each pass, which shows that neither pass overwrote the other.
    const QString progress =
        QStringLiteral("[50.0%] 1/4 frames, 5.00 fps, 100.00 kb/s, eta 0:00:01\n");
    const QString encoded = QStringLiteral("encoded 4 frames, 5.00 fps, 100.00 kb/s\n");
    const QString x264 = QDir(encoder.directory()).filePath(QStringLiteral("x264"));
    QCOMPARE(log.count(progress), 2);
    QCOMPARE(log.count(encoded), 2);
    // The first command stands before the first progress line. Two lines further down the same is
    // checked from the end, for the second pass.
    QVERIFY(log.indexOf(QStringLiteral("$ ") + x264) < log.indexOf(progress));
    QVERIFY(log.contains(QLatin1String("--pass 2")));
    QVERIFY(log.lastIndexOf(QLatin1String("--pass 2")) < log.lastIndexOf(progress));
    QVERIFY(!m_app.panel->textWindow->toPlainText().contains(QLatin1String("[50.0%]")));
}

void DesktopTest::saveLogIntoAMissingFolderSaysWhy()
{
    GatedEncoder encoder;
    Bundle::setDirectory(encoder.directory());
    QTemporaryDir out;
    prepareJob(out.filePath(QStringLiteral("out.mkv")), false);
    pressEncode();
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(1), kJobTimeout);
    const QString path = out.filePath(QStringLiteral("log.txt"));
    // writeLog() returns the reason for a failure as text and a null string on success, so
    // isNull() is the test for success.
    QVERIFY(!m_desktop->panelActions().writeLog(out.filePath("no such folder/log.txt")).isNull());
    // The log can be saved while the job runs; it holds what was printed so far (the encoder
    // waits once it has printed its progress line, which the app may not have read yet).
    QVERIFY(m_desktop->panelActions().writeLog(path).isNull());
    // Each try writes the file anew, so the loop ends with the first log that holds the progress
    // line.
    QTRY_VERIFY_WITH_TIMEOUT(m_desktop->panelActions().writeLog(path).isNull() &&
                                 readAll(path).contains("[50.0%]"),
                             kJobTimeout);
    encoder.release(1);
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));

    // A folder nobody can create files in, root included.
    const QString refused = QStringLiteral("/proc/tessor.log");
    ModalAnswerer answerer;
    // The panel takes the first answer and the alert about the failure takes the second, so two
    // windows are seen in all.
    answerer.chooseFile(refused);
    answerer.clickButton(QStringLiteral("OK"));
    m_desktop->panelActions().saveLogButton()->click();
    QCOMPARE(answerer.seen().size(), 2);
    QCOMPARE(answerer.seen()[1].title, QStringLiteral("Could not save the log"));
    QVERIFY(answerer.seen()[1].informativeText.startsWith(refused + QStringLiteral(": ")));
    QVERIFY(!QFile::exists(refused));
}

void DesktopTest::saveLogOntoAFullDiskLeavesNoEmptyLog()
{
    QTemporaryDir logs;
    // Declared after `logs`, whose folder it is mounted on, and therefore destroyed before that
    // folder is.
    SmallDisk disk(logs.path(), 64);
    if (!disk.mounted())
        QSKIP("needs root to mount a small tmpfs");
    GatedEncoder encoder;
    Bundle::setDirectory(encoder.directory());
    QTemporaryDir out;
    prepareJob(out.filePath(QStringLiteral("out.mkv")), false);
    pressEncode();
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(1), kJobTimeout);
    encoder.release(1);
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));

    // The write itself, as Save Log… does it after its panel: over an earlier log and under a
    // new name, a full disk leaves no file empty or half written, and says why.
    const QString earlier = logs.filePath(QStringLiteral("job.log"));
    const QString fresh = logs.filePath(QStringLiteral("new.log"));
    writeFile(earlier, "the log of an earlier job\n");
    // Filled after the earlier log has been written and before anything is saved, so the failure
    // comes from the lack of space and not from a missing file.
    QVERIFY(disk.fill());
    QCOMPARE(m_desktop->panelActions().writeLog(earlier),
             QStringLiteral("No space left on device"));
    QCOMPARE(m_desktop->panelActions().writeLog(fresh), QStringLiteral("No space left on device"));
    // The old log is still whole: a save that fails may not touch the file it was going to
    // replace.
    QCOMPARE(readAll(earlier), QByteArray("the log of an earlier job\n"));
    QVERIFY(!QFile::exists(fresh));
    // Hidden files are included, so a temporary file left beside the logs would be found if its
    // name has "log" in it. The filter leaves out other entries, such as what takes up the space.
    QCOMPARE(QDir(logs.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("log")),
             QStringList{QStringLiteral("job.log")});

    // With room again, the same call succeeds and replaces the earlier log by the whole text of
    // the record.
    disk.unfill();
    QVERIFY(m_desktop->panelActions().writeLog(earlier).isNull());
    QCOMPARE(readAll(earlier), m_desktop->record().log().text());
    QVERIFY(readAll(earlier).contains("encoded 4 frames"));
}

void DesktopTest::jobLogSettlesRedrawnLines_data()
{
    QTest::addColumn<QByteArray>("printed");
    QTest::addColumn<QByteArray>("saved");
    // The first state is replaced by the second. The blanks that wipe the line do not count as a
    // state, so the 2% line stays as the last one seen, loses its trailing blanks and gets a line
    // break before the closing words.
    QTest::newRow("progress, blanked, then the closing words")
        << QByteArray("[1.0%] 1/100 frames  \r[2.0%] 2/100 frames  \r          \r"
                      "encoded 100 frames\n")
        << QByteArray("[2.0%] 2/100 frames\nencoded 100 frames\n");
    // The output stops after a carriage return with no line break, so the last state is kept and
    // no line break is made up for it.
    QTest::newRow("progress cut off by a cancel")
        << QByteArray("x264 [info]: profile High\n[1.0%] 1/9  \r[5.0%] 5/9  \r")
        << QByteArray("x264 [info]: profile High\n[5.0%] 5/9");
    // A carriage return directly before a line break belongs to the line's ending and does not
    // redraw anything.
    QTest::newRow("a CRLF line ending") << QByteArray("one\r\ntwo\r\n") << QByteArray("one\ntwo\n");
    QTest::newRow("nothing redrawn") << QByteArray("a\n\nb") << QByteArray("a\n\nb");
}

void DesktopTest::jobLogSettlesRedrawnLines()
{
    QFETCH(QByteArray, printed);
    QFETCH(QByteArray, saved);
    // The rows are plain ASCII, so cutting them every seven bytes cannot split a character before
    // it is decoded.
    JobLog log;
    // In pieces that split a state, as the pipe delivers them.
    for (qsizetype at = 0; at < printed.size(); at += 7)
        log.append(QString::fromUtf8(printed.mid(at, 7)));
    QCOMPARE(log.text(), saved);
}

void DesktopTest::jobLogBound_data()
{
    QTest::addColumn<QList<int>>("pieces"); // sizes in KiB, each piece filled with its index
    QTest::addColumn<qsizetype>("dropped");
    QTest::addColumn<int>("firstKeptTailPiece");

    // In KiB, so the rows follow the limits of JobLog when those are changed.
    const int head = int(JobLog::kHeadBytes / 1024);
    const int tail = int(JobLog::kTailBytes / 1024);
    QTest::newRow("all of it fits") << QList<int>{head, tail} << qsizetype(0) << 1;
    // The log is 1 KiB over its limit, yet half a tail is dropped: the oldest piece of the tail
    // goes as a whole. Piece 2 is then the first one kept.
    QTest::newRow("one piece too many")
        << QList<int>{head, tail / 2, tail / 2, 1} << qsizetype(tail / 2) * 1024 << 2;
    // A single piece that is larger than the tail is cut instead. It keeps its newest part, and
    // the 5 KiB at its beginning are dropped.
    QTest::newRow("a piece larger than the tail")
        << QList<int>{head, tail + 5} << qsizetype(5) * 1024 << 1;
    // The head has 1 KiB free, but the next piece has 2 and goes to the tail whole. The tail is
    // then full with 2 and tail - 2, and the last 1 KiB pushes out the oldest piece, which is 2
    // KiB.
    QTest::newRow("a head that never filled")
        << QList<int>{head - 1, 2, tail - 2, 1} << qsizetype(2) * 1024 << 2;
}

void DesktopTest::jobLogBound()
{
    QFETCH(QList<int>, pieces);
    QFETCH(qsizetype, dropped);
    QFETCH(int, firstKeptTailPiece);
    JobLog log;
    QByteArray expectedTail;
    for (int i = 0; i < pieces.size(); ++i) {
        // Each piece has a letter of its own, 'a' for the first, so the comparison shows which
        // piece a kept byte came from.
        const QByteArray piece(pieces[i] * 1024, char('a' + i));
        log.append(QString::fromLatin1(piece));
        if (i >= firstKeptTailPiece)
            expectedTail += piece;
    }
    const QByteArray text = log.text();
    QVERIFY(text.startsWith(QByteArray(pieces[0] * 1024, 'a')));
    // The 100 bytes on top of the two limits are room for the line that says how much was left
    // out.
    QVERIFY(text.size() <= JobLog::kHeadBytes + JobLog::kTailBytes + 100);
    if (dropped == 0) {
        QVERIFY(!text.contains("left out"));
        return;
    }
    QVERIFY(text.contains("[... " + QByteArray::number(dropped) +
                          " bytes of output left out here ...]\n"));
    // What is kept of the tail is its newest part, whole up to the end.
    QVERIFY(text.endsWith("left out here ...]\n" + expectedTail.right(JobLog::kTailBytes)));
}

void DesktopTest::shellQuotingSurvivesTheShell_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::newRow("plain") << QStringList{"--crf", "20", "/m/clip.mkv", "a,b:c@d%e+f"};
    QTest::newRow("blanks") << QStringList{"my clip.mov", " lead", "trail ", "tab\there"};
    QTest::newRow("quotes") << QStringList{"it's", "\"quoted\"", "''", "'"};
    QTest::newRow("expansions") << QStringList{"$HOME", "$(id)", "`id`", "${x:-y}", "~",
                                               "~/x",   "*",     "?",    "[ab]",    "!"};
    QTest::newRow("control") << QStringList{"a\nb", "a;b", "a&b", "a|b", "a>b", "#x", "\\"};
    // An empty word has to survive as an argument of its own, and words that look like options
    // must not be swallowed.
    QTest::newRow("empty and dashes") << QStringList{"", "-", "--", "-n", "-e"};
    QTest::newRow("assignment-like") << QStringList{"a=b", "=x"};
    QTest::newRow("non-ASCII") << QStringList{"Été à Zürich.mov", "日本.mkv"};
}

void DesktopTest::shellQuotingSurvivesTheShell()
{
    QFETCH(QStringList, words);
    // printf as the first word so nothing is taken for an option of a shell builtin.
    const QString line = ShellQuoting::commandLine(QStringList{"printf", "%s\\0"} + words);
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), line});
    QVERIFY(shell.waitForFinished(30000));
    QCOMPARE(shell.exitCode(), 0);
    // printf repeats its format for each argument left over and ends each with a zero byte. No
    // argument can contain that byte, so blanks and line breaks inside a word cannot blur where it
    // ends: "a" and "b c" come back as a, zero, b c, zero.
    QByteArray expected;
    for (const QString &word : words)
        expected += word.toUtf8() + '\0';
    QCOMPARE(shell.readAllStandardOutput(), expected);
}

// `tessor FILE` with a window running and no session bus: the file goes to the window over the
// socket in the user's runtime folder, also when a Tessor that died left its socket behind.
void DesktopTest::secondStartWithoutABus_data()
{
    QTest::addColumn<bool>("deadSocket");
    QTest::newRow("a window listening") << false;
    QTest::newRow("the socket of a Tessor that died in the way") << true;
}

void DesktopTest::secondStartWithoutABus()
{
    QFETCH(bool, deadSocket);
    const QString path = SingleInstance::socketPath();
    QVERIFY(!path.isEmpty());
    if (deadSocket) {
        // Bound and never listened on, then closed: what a killed app leaves.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), name.size());
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        ::close(fd);
        // Closing a bound socket does not remove its file, which is why a dead program leaves one
        // in the way.
        QVERIFY(QFileInfo(path).exists());
    }
    SingleInstance instance;
    // Expected in both rows: the socket left behind must not be mistaken for a window that
    // answers.
    QCOMPARE(instance.claim({}), SingleInstance::Outcome::Serving);
    connect(&instance, &SingleInstance::openRequested, &m_desktop->handedOver(),
            &HandedOverFiles::take);
    QSignalSpy handled(&m_desktop->handedOver(), &HandedOverFiles::handled);

    QProcess second;
    // The program is given a bare file name and started in the clip's folder, while this process
    // has another working folder. The name can be found just when the second start resolves it or
    // sends its folder along.
    second.setWorkingDirectory(QFileInfo(m_video).absolutePath());
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(tessorExecutable(), {QFileInfo(m_video).fileName()});
    // The test's own loop must turn meanwhile: it is the window that answers.
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, kJobTimeout);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(handled.size(), 1, kJobTimeout);
    // The clip has sound, so opening it fills both fields, as choosing it in the source panel
    // does.
    QCOMPARE(c->sourceFileBox->text(), m_video);
    QCOMPARE(c->audioSourceFileBox->text(), m_video);
}

// Where the runtime folder could be reached by someone else, the socket is not put there:
// another user could then hand files to the window or pose as it.
void DesktopTest::runtimeFolderOfAnotherUserIsNotUsed_data()
{
    QTest::addColumn<bool>("givenAway");
    QTest::addColumn<int>("permissions");
    QTest::newRow("another user's folder") << true << 0700;
    QTest::newRow("open to everyone") << false << 0777;
}

void DesktopTest::runtimeFolderOfAnotherUserIsNotUsed()
{
    QFETCH(bool, givenAway);
    QFETCH(int, permissions);
    if (givenAway && ::getuid() != 0)
        QSKIP("only root can give a folder to another user");
    QTemporaryDir runtime;
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(), permissions) == 0);
    if (givenAway)
        QVERIFY(OtherUser::giveAway(runtime.path()));
    const QString path = SingleInstance::socketPath();
    // Put back as soon as the path is known and before the early return below, because later code
    // in this process reads the same variable.
    qputenv("XDG_RUNTIME_DIR", saved);
    // Qt may close an open folder, or pass over another user's, before handing one out;
    // never is the socket put where others can enter or own it.
    if (!path.startsWith(runtime.path() + QLatin1Char('/')))
        return;
    // Reached when the path does lie in the folder offered. That is allowed if the folder is this
    // user's own and closed to group and others, so the row of the folder given away must not get
    // here.
    const QFileInfo folder(runtime.path());
    QVERIFY(!givenAway);
    QCOMPARE(folder.ownerId(), ::getuid());
    QCOMPARE(int(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                         QFile::ReadOther | QFile::WriteOther | QFile::ExeOther)),
             0);
}

int main(int argc, char *argv[])
{
    // The one-window socket goes to a runtime folder of the test's own.
    QTemporaryDir runtime;
    // The variables are set before QApplication and DesktopTest exist, so nothing can have read
    // the user's own values by then. QTemporaryDir makes the folder for its owner alone, which is
    // what a place for the socket needs.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // No bus of any kind: the desktop features must stay silent and everything else work.
    // Settings go to a folder of the test's own.
    QTemporaryDir home;
    // init() deletes the settings file before each test. With this variable pointing to a
    // temporary folder, the file it deletes is not the one of the person running the tests.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            "unix:path=" + QFile::encodeName(home.filePath(QStringLiteral("no-session-bus"))));
    qputenv("DBUS_SYSTEM_BUS_ADDRESS",
            "unix:path=" + QFile::encodeName(home.filePath(QStringLiteral("no-system-bus"))));
    QApplication app(argc, argv);
    // Built after the application object and destroyed before it, since its members include
    // widgets. The temporary folders above outlive both.
    DesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop.moc"
