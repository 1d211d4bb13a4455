// The job queue through the real form, the real panel and the real bundled tools: what Add to
// Queue refuses and what it stores, a queue of real encodes (order, states, a failure in the
// middle, cancelling one job and the whole queue, "Stop After This Job", a destination that
// appeared after adding), and what survives the app: quitting, a kill -9 during a job, a
// damaged file and a second app kept away by the lock. The queue lives under a private
// XDG_DATA_HOME; the "other app" is this executable run again in a host mode of its own.

#include "app/ApplicationBuilder.h"
#include "app/ApplicationRun.h"
#include "encoder/CommandLine.h"
#include "encoder/EncodeSettings.h"
#include "encoder/FormDefaults.h"
#include "form/ControllerState.h"
#include "form/JobEditBar.h"
#include "form/JobEditor.h"
#include "form/TessorController.h"
#include "panel/PanelController.h"
#include "platform/Bundle.h"
#include "queue/AfterQueue.h"
#include "queue/QueueRunner.h"
#include "queue/QueueStore.h"
#include "queue/QueueTableModel.h"
#include "queue/QueueWindow.h"
#include "queue/UnsavedQueueGuard.h"
#include "widgets/DoubleProgressBar.h"
#include "widgets/PopUp.h"
#include "widgets/RadioGroup.h"

#include "GatedEncoder.h"
#include "MediaFixtures.h"
#include "ModalAnswerer.h"
#include "PopUpChoice.h"
#include "ProcessTable.h"
#include "RealTools.h"
#include "SmallDisk.h"
#include "StreamProbe.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace
{

constexpr int kJobTimeout = 180000;
// Host modes of this executable, chosen by this variable: "run" opens the saved queue and
// starts it, printing "running" once a job is under way; "hold" opens it and waits.
const char kHostVariable[] = "TST_QUEUEJOBS_HOST";

// The first audio stream's codec and bit rate in bits per second.
QStringList ffprobeAudio(const QString &path)
{
    return StreamProbe::streams(path, QStringLiteral("a:0"),
                                QStringLiteral("stream=codec_name,bit_rate"))
        .split(QLatin1Char(','));
}

// Files the tools leave while they work: ".tessor-XXXXXX.mkv" beside the destination.
QStringList toolTemporaries(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".tessor-*")},
                                  QDir::Files | QDir::Hidden | QDir::System);
}

// Whether any process still has `path` among its arguments.
bool processMentions(const QString &path)
{
    return !ProcessTable::mentioning(path).isEmpty();
}

// Kills the one bundled x264 writing `destination` and the encoder it runs, together, as
// something outside the app would (its children are read before it goes). False when there is
// not exactly one such helper.
bool killHelperWriting(const QString &destination)
{
    const QList<qint64> tools = ProcessTable::mentioning(destination);
    if (tools.size() != 1)
        return false;
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(tools.at(0)));
    if (!children.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> childPids = children.readAll().trimmed().split(' ');
    ::kill(tools.at(0), SIGKILL);
    for (const QByteArray &child : childPids)
        ::kill(child.toInt(), SIGKILL);
    return true;
}

// Empty when the answerer saw no dialog and `title` is empty, or exactly one whose title is
// `title` and whose informative text holds `text`; otherwise what it saw instead.
QString oneAlertOrNone(const ModalAnswerer &answerer, const QString &title, const QString &text)
{
    const QList<ModalAnswerer::Seen> &seen = answerer.seen();
    if (title.isEmpty())
        return seen.isEmpty() ? QString() : QStringLiteral("unexpected: ") + seen.at(0).title;
    if (seen.size() != 1)
        return QStringLiteral("%1 dialogs instead of one").arg(seen.size());
    if (seen.at(0).title != title)
        return QStringLiteral("title %1 instead of %2").arg(seen.at(0).title, title);
    if (!seen.at(0).informativeText.contains(text))
        return QStringLiteral("no \"%1\" in: %2").arg(text, seen.at(0).informativeText);
    return QString();
}

QStringList states(const JobQueue &queue)
{
    QStringList list;
    for (const QueueJob &job : queue.jobs())
        list << jobStateKey(job.state);
    return list;
}

} // namespace

// Stands in for the desktop's file manager: Qt hands it the URLs it would have opened.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

class QueueJobsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void addRefusals_data();
    void addRefusals();
    void addStoresTheFormsRecord();
    void windowActions();

    void realQueueOfThree();
    void encoderKilledFromOutside();
    void failedRowSaysWhy_data();
    void failedRowSaysWhy();
    void cancelOneJobThenTheQueue();
    void stopAfterThisJob();
    void destinationThatAppearedIsNotOverwrittenUnasked();
    void sourcesThatAreNotWhatTheySeem_data();
    void sourcesThatAreNotWhatTheySeem();
    void queuedAacJobConvertsWithItsOwnSettings();

    void quitAndStartAgain();
    void killDuringAJobThenStartAgain();
    void damagedFileIsKeptAsideOnce();
    void secondAppIsRefusedByTheLock();
    void readOnlyDataFolderIsNamedAsSuch();
    void fullDiskKeepsTheSavedQueue();
    void whenDoneQuitSavesOrAsks_data();
    void whenDoneQuitSavesOrAsks();
    void signalSavesOrSaysWhy_data();
    void signalSavesOrSaysWhy();
    void savedPercentStartsAtZeroEachPass();

    void editChangesCrfAndContainerInPlace();
    void editOfAJobThatStartsMeanwhile();
    void cancelledEditLeavesQueueAndForm();

private:
    void startApp();
    void stopApp();
    // A real clip, chosen through the open panel: the form is filled as a user's would be.
    void chooseSource(const QString &clip);
    void addToQueue(const QString &destination);
    // Three jobs of the clip "a.mkv" (out-1.mp4 .. out-3.mp4, CRF 20), then the form holds
    // "b.mkv" at CRF 24 for the next one; returns their ids.
    QStringList queueThreeThenPrepareAnother();
    void activate(QWidget *window);
    JobEditor *editor() { return c->findChild<JobEditor *>(QStringLiteral("jobEditor")); }
    // The form's own side while it is not editing: its caption, Encode and its fields.
    QString formSummary() const;
    QString makeClip(const QString &name, double seconds = 1.0);
    QueueRunner &runner() { return *c->queueRunner; }
    JobQueue &queue() { return c->queueRunner->queue(); }
    QueueWindow &window() { return *static_cast<QueueWindow *>(m_app.queueWindow); }
    QString dataFolder() const { return QueueStore::defaultDirectory(); }

    RealTools m_tools;
    std::unique_ptr<QTemporaryDir> m_media;
    Application m_app;
    TessorController *c = nullptr;
};

void QueueJobsTest::initTestCase()
{
    // The user's data folder of every app in this test, the hosts included.
    QVERIFY(m_tools.useOwnDataHome());
    QVERIFY(QueueStore::defaultDirectory().startsWith(m_tools.dataHome()));
    if (!RealTools::canMakeClips())
        QSKIP("ffmpeg is not installed");
}

void QueueJobsTest::init()
{
    QDir(dataFolder()).removeRecursively();
    m_media = std::make_unique<QTemporaryDir>();
    RealTools::useBuiltBundle();
    startApp();
}

void QueueJobsTest::cleanup()
{
    stopApp();
    m_media.reset();
}

void QueueJobsTest::cleanupTestCase()
{
    m_tools.tearDown();
}

void QueueJobsTest::startApp()
{
    m_app = buildApplication();
    c = m_app.controller;
    m_app.window->show();
    c->queueRunner->open();
}

void QueueJobsTest::stopApp()
{
    if (c)
        destroyApplication(m_app);
    c = nullptr;
}

QString QueueJobsTest::makeClip(const QString &name, double seconds)
{
    const QString path = m_media->filePath(name);
    MediaFixtures::Clip clip;
    clip.seconds = seconds;
    clip.width = 160;
    clip.height = 96;
    if (!m_tools.makeClip(path, clip))
        return {};
    return path;
}

void QueueJobsTest::chooseSource(const QString &clip)
{
    ModalAnswerer answerer;
    answerer.chooseFile(clip);
    c->sourceBrowseButton->click();
    QCOMPARE(answerer.pending(), 0);
    QCOMPARE(c->sourceFileBox->text(), clip);
}

void QueueJobsTest::addToQueue(const QString &destination)
{
    c->destFileBox->setText(destination);
    const int before = static_cast<int>(queue().jobs().size());
    m_app.window->findChild<QPushButton *>(QStringLiteral("addToQueueButton"))->click();
    QCOMPARE(queue().jobs().size(), before + 1);
}

void QueueJobsTest::activate(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

QStringList QueueJobsTest::queueThreeThenPrepareAnother()
{
    const QString a = makeClip(QStringLiteral("a.mkv"));
    const QString b = makeClip(QStringLiteral("b.mkv"));
    if (a.isEmpty() || b.isEmpty())
        return {};
    chooseSource(a);
    for (const char *name : {"out-1.mp4", "out-2.mp4", "out-3.mp4"})
        addToQueue(m_media->filePath(QLatin1String(name)));
    chooseSource(b);
    c->quantizer->setText(QStringLiteral("24"));
    c->quantStepperSet(c->quantizer);
    QStringList ids;
    for (const QueueJob &job : queue().jobs())
        ids << job.id;
    return ids;
}

QString QueueJobsTest::formSummary() const
{
    const auto *encode = m_app.window->findChild<QPushButton *>(QStringLiteral("encodeButton"));
    return QStringList{c->sourceFileBox->text(),
                       c->destFileBox->text(),
                       c->audioSourceFileBox->text(),
                       c->quantizer->text(),
                       c->textLabel->isVisible() ? "caption" : "no caption",
                       encode->isVisible() ? "Encode" : "no Encode",
                       QString::number(controllerState().sourceWidth)}
        .join(QLatin1Char('|'));
}

void QueueJobsTest::addRefusals_data()
{
    QTest::addColumn<QString>("source");      // "" none chosen; "missing": chosen, then gone
    QTest::addColumn<QString>("destination"); // relative to the media folder; "=source"
    QTest::addColumn<QString>("answer");      // the button pressed on the alert or question
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("added");

    // In the queue before each row: job 1 a.mkv → out-a.mp4 (waiting), job 2 b.mkv →
    // out-b.mp4 (done), job 3 c.mkv → out-c.mkv (waiting). existing.mp4 exists.
    QTest::newRow("no source") << ""
                               << "new.mp4"
                               << "OK"
                               << "No source file"
                               << "You have not selected a source file." << false;
    QTest::newRow("source gone") << "missing"
                                 << "new.mp4"
                                 << "OK"
                                 << "Source File Not Found"
                                 << "The source file could not be found." << false;
    QTest::newRow("no destination") << "clip.mkv"
                                    << ""
                                    << "OK"
                                    << "No destination file"
                                    << "You have not chosen a destination file." << false;
    QTest::newRow("wrong extension") << "clip.mkv"
                                     << "new.avi"
                                     << "OK"
                                     << "Invalid destination filename"
                                     << "Destination filename must end in .mkv or .mp4" << false;
    QTest::newRow("destination is the source")
        << "clip.mkv"
        << "=source"
        << "OK"
        << "Invalid destination file"
        << "The destination is one of the source files." << false;
    QTest::newRow("a waiting job's destination")
        << "clip.mkv"
        << "out-a.mp4"
        << "OK"
        << "Destination already queued"
        << "Queued job 1 (a.mkv → out-a.mp4) already writes this destination." << false;
    QTest::newRow("a waiting job's source")
        << "clip.mkv"
        << "c.mkv"
        << "OK"
        << "Destination is a queued source"
        << "This destination is the source of queued job 3 (c.mkv → out-c.mkv)" << false;
    QTest::newRow("a folder as destination: refused before any question")
        << "clip.mkv"
        << "folder.mkv"
        << "OK"
        << "Destination is a folder"
        << "folder.mkv is a folder, not a file. Choose a file name" << false;
    QTest::newRow("existing destination, not overwritten")
        << "clip.mkv"
        << "existing.mp4"
        << "No"
        << "Confirm Overwrite"
        << "Destination file exists. Do you want to overwrite?\n\n$M/existing.mp4" << false;
    QTest::newRow("existing destination, overwritten")
        << "clip.mkv"
        << "existing.mp4"
        << "Yes"
        << "Confirm Overwrite"
        << "Destination file exists. Do you want to overwrite?\n\n$M/existing.mp4" << true;
    QTest::newRow("a done job's destination is free again") << "clip.mkv"
                                                            << "out-b.mp4"
                                                            << ""
                                                            << ""
                                                            << "" << true;
}

void QueueJobsTest::addRefusals()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, answer);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, added);

    QDir media(m_media->path());
    for (const char *name : {"a.mkv", "b.mkv", "c.mkv", "existing.mp4"}) {
        QFile file(media.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    QVERIFY(media.mkdir(QStringLiteral("folder.mkv")));
    const auto queued = [&](const char *from, const char *to, JobState state) {
        QueueJob job;
        job.source = media.filePath(QLatin1String(from));
        job.destination = media.filePath(QLatin1String(to));
        const QString id = queue().add(job);
        if (state != JobState::Waiting) {
            queue().markRunning(id);
            queue().finish(id, state);
        }
    };
    queued("a.mkv", "out-a.mp4", JobState::Waiting);
    queued("b.mkv", "out-b.mp4", JobState::Done);
    queued("c.mkv", "out-c.mkv", JobState::Waiting);

    if (!source.isEmpty()) {
        const QString clip = makeClip(QStringLiteral("clip.mkv"));
        QVERIFY(!clip.isEmpty());
        chooseSource(clip);
        if (source == QLatin1String("missing"))
            QVERIFY(QFile::remove(clip));
    }
    c->destFileBox->setText(destination == QLatin1String("=source") ? c->sourceFileBox->text()
                            : destination.isEmpty()                 ? QString()
                                                                    : media.filePath(destination));
    const QString formDestination = c->destFileBox->text();

    ModalAnswerer answerer;
    if (!answer.isEmpty())
        answerer.clickButton(answer);
    m_app.window->findChild<QPushButton *>(QStringLiteral("addToQueueButton"))->click();

    QCOMPARE(answerer.pending(), 0);
    // The overwrite question names the file it is about.
    text.replace(QStringLiteral("$M"), media.path());
    const QString seen = oneAlertOrNone(answerer, title, text);
    QVERIFY2(seen.isEmpty(), qPrintable(seen));
    QCOMPARE(queue().jobs().size(), added ? 4 : 3);
    // The form stays as it was, for the next job or to mend this one.
    QCOMPARE(c->destFileBox->text(), formDestination);
    QVERIFY(m_app.window->isVisible());
    QVERIFY(!m_app.encodePanel->isVisible());
    if (added) {
        const QueueJob &job = queue().jobs().constLast();
        QCOMPARE(job.overwriteConfirmed, destination == QLatin1String("existing.mp4"));
    }
}

void QueueJobsTest::addStoresTheFormsRecord()
{
    const QString clip = makeClip(QStringLiteral("holiday clip.mkv"));
    QVERIFY(!clip.isEmpty());
    chooseSource(clip);
    c->tuneMode->selectItemWithTag(2); // Film
    c->changeTune(c->tuneMode);
    const QString before = c->destFileBox->text();

    // A relative destination is stored as the file it names now.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(m_media->path());
    addToQueue(QStringLiteral("relative-export.mkv"));
    QDir::setCurrent(cwd);

    const QueueJob &job = queue().jobs().constFirst();
    QCOMPARE(job.state, JobState::Waiting);
    QCOMPARE(job.source, clip);
    QCOMPARE(job.destination, m_media->filePath(QStringLiteral("relative-export.mkv")));
    QCOMPARE(job.sourceSize, QFileInfo(clip).size());
    QVERIFY(!job.overwriteConfirmed);
    QString error;
    const auto settings = EncodeSettings::fromJson(job.settings, &error);
    QVERIFY2(settings, qPrintable(error));
    EncodeSettings expected = c->encodeSettings();
    expected.destination = job.destination;
    QCOMPARE(*settings, expected);

    // The row, the form's queue button, and the file in the data folder.
    QCOMPARE(window().model()->rowCount(), 1);
    QCOMPARE(window().model()->text(0, 0), QStringLiteral("holiday clip.mkv"));
    QCOMPARE(window().model()->text(0, 1), QStringLiteral("relative-export.mkv"));
    QCOMPARE(window().model()->text(0, 2),
             QStringLiteral("CRF 20 · medium · film · MP3 q2 · .mkv"));
    QCOMPARE(window().model()->text(0, 3), QStringLiteral("Waiting"));
    QCOMPARE(m_app.window->findChild<QPushButton *>("queueButton")->text(),
             QStringLiteral("Q&ueue (1)"));
    QVERIFY(QFile::exists(QDir(dataFolder()).filePath("queue.json")));
    c->destFileBox->setText(before);
}

void QueueJobsTest::windowActions()
{
    QDir media(m_media->path());
    QStringList ids;
    for (const char *name : {"a", "b", "c"}) {
        QueueJob job;
        job.source = media.filePath(QStringLiteral("%1.mkv").arg(QLatin1String(name)));
        job.destination = media.filePath(QStringLiteral("%1.mp4").arg(QLatin1String(name)));
        ids << queue().add(job);
    }
    QueueWindow &w = window();
    auto *up = w.findChild<QPushButton *>("moveJobUpButton");
    auto *down = w.findChild<QPushButton *>("moveJobDownButton");
    auto *remove = w.findChild<QPushButton *>("removeJobButton");
    auto *retry = w.findChild<QPushButton *>("retryJobButton");
    auto *open = w.findChild<QPushButton *>("openJobFolderButton");
    auto *start = w.findChild<QPushButton *>("startQueueButton");
    const auto sources = [&] {
        QStringList list;
        for (int row = 0; row < w.model()->rowCount(); ++row)
            list << w.model()->text(row, 0);
        return list;
    };
    QVERIFY(start->isEnabled());

    // The selection follows the job it is on.
    w.selectJob(ids[0]);
    QVERIFY(!up->isEnabled());
    QVERIFY(down->isEnabled());
    QVERIFY(!retry->isEnabled());
    QVERIFY(!open->isEnabled());
    down->click();
    QCOMPARE(sources(), (QStringList{"b.mkv", "a.mkv", "c.mkv"}));
    QCOMPARE(w.selectedId(), ids[0]);
    down->click();
    QCOMPARE(sources(), (QStringList{"b.mkv", "c.mkv", "a.mkv"}));
    QVERIFY(!down->isEnabled());
    up->click();
    QCOMPARE(sources(), (QStringList{"b.mkv", "a.mkv", "c.mkv"}));

    // Remove takes the job out and touches no file.
    w.selectJob(ids[2]);
    remove->click();
    QCOMPARE(sources(), (QStringList{"b.mkv", "a.mkv"}));
    QCOMPARE(m_app.window->findChild<QPushButton *>("queueButton")->text(),
             QStringLiteral("Q&ueue (2)"));

    // A failed job can be retried; a done one opens its folder through the desktop.
    queue().markRunning(ids[1]);
    queue().finish(ids[1], JobState::Failed, QStringLiteral("x264 [error]: boom"));
    w.selectJob(ids[1]);
    QCOMPARE(w.model()->text(0, 3), QStringLiteral("Failed: x264 [error]: boom"));
    QVERIFY(retry->isEnabled());
    retry->click();
    QCOMPARE(w.model()->text(0, 3), QStringLiteral("Waiting"));
    QVERIFY(!retry->isEnabled());

    UrlCatcher opened;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    queue().markRunning(ids[0]);
    queue().finish(ids[0], JobState::Done);
    w.selectJob(ids[0]);
    QVERIFY(open->isEnabled());
    QVERIFY(!retry->isEnabled());
    open->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(m_media->path())});

    // A running job can be neither moved, nor removed, nor jumped over.
    queue().markRunning(ids[1]);
    w.selectJob(ids[1]);
    QVERIFY(!remove->isEnabled());
    QVERIFY(!down->isEnabled());
    w.selectJob(ids[0]);
    QVERIFY(!up->isEnabled());
}

void QueueJobsTest::realQueueOfThree()
{
    const QString one = makeClip(QStringLiteral("one.mkv"));
    const QString two = makeClip(QStringLiteral("two.mkv"));
    const QString three = makeClip(QStringLiteral("three.mkv"));
    QVERIFY(!one.isEmpty() && !two.isEmpty() && !three.isEmpty());
    QDir media(m_media->path());

    chooseSource(one);
    addToQueue(media.filePath("one-out.mp4"));
    // The middle job asks x264 for something it refuses: it fails at its start.
    chooseSource(two);
    c->customFlags->setText(QStringLiteral("--me bogus"));
    addToQueue(media.filePath("two-out.mkv"));
    c->customFlags->clear();
    chooseSource(three);
    addToQueue(media.filePath("three-out.mkv"));

    // What the app looked like each time a job started or ended.
    QStringList started;
    QList<bool> formHiddenPanelUp;
    connect(&queue(), &JobQueue::changed, this, [&] {
        if (const QueueJob *job = queue().running(); job && !started.contains(job->id))
            started << job->id;
    });
    // At the end of each job (the next one starts from the event loop, after this).
    connect(c, &TessorController::jobEnded, this, [&] {
        formHiddenPanelUp << (!m_app.window->isVisible() && m_app.encodePanel->isVisible());
    });

    ModalAnswerer answerer;
    window().findChild<QPushButton *>("startQueueButton")->click();
    QVERIFY(runner().isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!runner().isRunning(), kJobTimeout);
    disconnect(&queue(), nullptr, this, nullptr);
    disconnect(c, nullptr, this, nullptr);

    const QList<QueueJob> &jobs = queue().jobs();
    QCOMPARE(states(queue()), (QStringList{"done", "failed", "done"}));
    QCOMPARE(started, (QStringList{jobs[0].id, jobs[1].id, jobs[2].id}));
    QVERIFY2(jobs[1].errorLine.contains("[error]"), qPrintable(jobs[1].errorLine));
    QVERIFY(window().model()->text(1, 3).startsWith("Failed: "));
    QCOMPARE(window().model()->text(0, 3), QStringLiteral("Done"));
    // No alert stopped the queue at the failure, nor waits at its end: the queue window
    // shows it, the failed job chosen.
    QCOMPARE(answerer.seen().size(), 0);
    QVERIFY(window().isVisible());
    QCOMPARE(window().selectedId(), jobs[1].id);
    // The panel stayed up through the whole run; the form came back only when asked.
    QCOMPARE(formHiddenPanelUp, (QList<bool>{true, true, true}));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));

    QCOMPARE(StreamProbe::video(media.filePath("one-out.mp4")), QStringLiteral("h264,160,96"));
    QVERIFY(!QFile::exists(media.filePath("two-out.mkv")));
    QCOMPARE(StreamProbe::video(media.filePath("three-out.mkv")), QStringLiteral("h264,160,96"));
    QVERIFY(toolTemporaries(media.path()).isEmpty());

    m_app.panel->closePanelButton->click();
    QVERIFY(m_app.window->isVisible());
    QVERIFY(!m_app.encodePanel->isVisible());
    // The saved queue says the same.
    const QueueStore::Loaded saved = QueueStore(dataFolder()).load();
    QCOMPARE(saved.jobs.size(), 3);
    QCOMPARE(saved.jobs.at(1).state, JobState::Failed);
    QCOMPARE(saved.jobs.at(1).errorLine, jobs[1].errorLine);
}

void QueueJobsTest::encoderKilledFromOutside()
{
    // The encoder dies without a line of its own: the job still fails, with how it ended on
    // its row, no alert holds the queue, and the next job runs.
    const QString slow = makeClip(QStringLiteral("slow.mkv"), 12.0);
    const QString quick = makeClip(QStringLiteral("quick.mkv"));
    QVERIFY(!slow.isEmpty() && !quick.isEmpty());
    QDir media(m_media->path());
    chooseSource(slow);
    c->presetMode->selectItemWithTag(0); // Placebo
    addToQueue(media.filePath("killed.mkv"));
    c->presetMode->selectItemWithTag(4);
    chooseSource(quick);
    addToQueue(media.filePath("after.mkv"));

    ModalAnswerer answerer;
    window().findChild<QPushButton *>("startQueueButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(c->findRunning && m_app.panel->progBar->doubleValue() > 0.0,
                             kJobTimeout);
    QVERIFY(killHelperWriting(media.filePath("killed.mkv")));
    QTRY_VERIFY_WITH_TIMEOUT(!runner().isRunning(), kJobTimeout);

    QCOMPARE(states(queue()), (QStringList{"failed", "done"}));
    const QString why = queue().jobs().at(0).errorLine;
    QVERIFY2(why.contains("x264 was stopped by signal 9"), qPrintable(why));
    QVERIFY(window().model()->text(0, 3).startsWith("Failed: x264 was stopped"));
    QCOMPARE(answerer.seen().size(), 0);
    QVERIFY(!QFile::exists(media.filePath("killed.mkv")));
    QCOMPARE(StreamProbe::video(media.filePath("after.mkv")), QStringLiteral("h264,160,96"));
}

void QueueJobsTest::failedRowSaysWhy_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<bool>("killed"); // the bundled x264 and its encoder, from outside
    QTest::addColumn<QString>("why"); // the row's line, and what the panel's view keeps
    QTest::newRow("an option x264 does not know")
        << "--frobnicate 3" << false
        << "x264: unrecognized option '--frobnicate' — x264 ended with status 255.";
    QTest::newRow("an error line")
        << "--bframes abc" << false << "x264 [error]: invalid argument: bframes = abc";
    QTest::newRow("the helper killed from outside")
        << "--preset placebo" << true
        << "x264 was stopped by signal 9 (Killed) from outside Tessor.";
}

// A queued job that fails shows no alert: its row and the panel's view are where the user
// learns why, so both carry the encoder's own words, not only its exit status.
void QueueJobsTest::failedRowSaysWhy()
{
    QFETCH(QString, flags);
    QFETCH(bool, killed);
    QFETCH(QString, why);

    const QString clip = makeClip(QStringLiteral("clip.mkv"), killed ? 12.0 : 1.0);
    QVERIFY(!clip.isEmpty());
    const QString destination = m_media->filePath(QStringLiteral("out.mkv"));
    chooseSource(clip);
    c->customFlags->setText(flags);
    addToQueue(destination);

    ModalAnswerer answerer;
    window().findChild<QPushButton *>("startQueueButton")->click();
    if (killed) {
        QTRY_VERIFY_WITH_TIMEOUT(c->findRunning && m_app.panel->progBar->doubleValue() > 0.0,
                                 kJobTimeout);
        QVERIFY(killHelperWriting(destination));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!runner().isRunning(), kJobTimeout);

    QCOMPARE(states(queue()), QStringList{"failed"});
    QCOMPARE(queue().jobs().at(0).errorLine, why);
    QCOMPARE(window().model()->text(0, 3), QStringLiteral("Failed: ") + why);
    // Nothing waits for an answer: the row and the details below it say why, whole, and
    // the view kept the line meanwhile.
    QCOMPARE(answerer.seen().size(), 0);
    QVERIFY(window().details()->toPlainText().startsWith(QStringLiteral("Failed: ") + why));
    const QString view = m_app.panel->textWindow->toPlainText();
    QVERIFY2(view.contains(why.section(QStringLiteral(" — "), 0, 0)), qPrintable(view));
    QCOMPARE(m_app.panel->etaLabel->text(), QString());
    QCOMPARE(m_app.panel->completeLabel->text(), QStringLiteral("Encode failed, Pass 1/1"));
}

void QueueJobsTest::cancelOneJobThenTheQueue()
{
    // Long enough at the slowest preset that each job is still encoding when cancelled.
    const QString clip = makeClip(QStringLiteral("long.mkv"), 12.0);
    QVERIFY(!clip.isEmpty());
    chooseSource(clip);
    c->presetMode->selectItemWithTag(0); // Placebo
    QDir media(m_media->path());
    for (const char *name : {"1.mkv", "2.mkv", "3.mkv"})
        addToQueue(media.filePath(QLatin1String(name)));
    const QList<QueueJob> jobs = queue().jobs();

    const auto waitEncoding = [&](const QString &id) {
        QTRY_VERIFY_WITH_TIMEOUT(queue().job(id)->state == JobState::Running && c->findRunning &&
                                     m_app.panel->progBar->doubleValue() > 0.0 &&
                                     m_app.panel->progBar->doubleValue() < 50.0,
                                 kJobTimeout);
    };
    window().findChild<QPushButton *>("startQueueButton")->click();
    waitEncoding(jobs[0].id);

    ModalAnswerer answerer;
    // "Keep Encoding" changes nothing.
    answerer.clickButton(QStringLiteral("Keep Encoding"));
    m_app.panel->closePanelButton->click();
    QCOMPARE(answerer.seen().constLast().title, QStringLiteral("Confirm Cancel Encode"));
    QCOMPARE(queue().job(jobs[0].id)->state, JobState::Running);
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Cancel"));

    // Only this job: the next one starts by itself.
    answerer.clickButton(QStringLiteral("Cancel This Job"));
    m_app.panel->closePanelButton->click();
    QCOMPARE(queue().job(jobs[0].id)->state, JobState::Cancelled);
    waitEncoding(jobs[1].id);
    QVERIFY(!m_app.window->isVisible());

    // The queue too: the running job is cancelled, the third one waits.
    answerer.clickButton(QStringLiteral("Stop Queue"));
    m_app.panel->closePanelButton->click();
    QCOMPARE(queue().job(jobs[1].id)->state, JobState::Cancelled);
    QTest::qWait(500); // a next job would start from the event loop
    QCOMPARE(queue().job(jobs[2].id)->state, JobState::Waiting);
    QVERIFY(!runner().isRunning());
    QVERIFY(!c->findRunning);
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Close"));
    QCOMPARE(answerer.seen().size(), 3);

    for (const char *name : {"1.mkv", "2.mkv", "3.mkv"})
        QVERIFY(!QFile::exists(media.filePath(QLatin1String(name))));
    QTRY_VERIFY_WITH_TIMEOUT(toolTemporaries(media.path()).isEmpty(), 10000);
    m_app.panel->closePanelButton->click();
    QVERIFY(m_app.window->isVisible());
}

void QueueJobsTest::stopAfterThisJob()
{
    const QString clip = makeClip(QStringLiteral("clip.mkv"), 6.0);
    QVERIFY(!clip.isEmpty());
    chooseSource(clip);
    c->presetMode->selectItemWithTag(0); // Placebo: still running when the button is pressed
    QDir media(m_media->path());
    addToQueue(media.filePath("first.mkv"));
    addToQueue(media.filePath("second.mkv"));

    auto *stopAfter = window().findChild<QPushButton *>("stopAfterJobButton");
    QVERIFY(!stopAfter->isEnabled());
    window().findChild<QPushButton *>("startQueueButton")->click();
    QVERIFY(stopAfter->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(c->findRunning, kJobTimeout);
    stopAfter->click();
    QVERIFY(stopAfter->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(!runner().isRunning(), kJobTimeout);
    QCOMPARE(states(queue()), (QStringList{"done", "waiting"}));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
    QVERIFY(!stopAfter->isChecked()); // the next run goes to the end again
    QCOMPARE(StreamProbe::video(media.filePath("first.mkv")), QStringLiteral("h264,160,96"));
    QVERIFY(!QFile::exists(media.filePath("second.mkv")));
}

void QueueJobsTest::destinationThatAppearedIsNotOverwrittenUnasked()
{
    const QString clip = makeClip(QStringLiteral("clip.mkv"));
    QVERIFY(!clip.isEmpty());
    chooseSource(clip);
    QDir media(m_media->path());
    addToQueue(media.filePath("kept.mkv"));
    addToQueue(media.filePath("replaced.mkv"));
    for (const char *name : {"kept.mkv", "replaced.mkv"}) {
        QFile file(media.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("written by someone else after the jobs were added");
    }

    ModalAnswerer answerer;
    answerer.clickButton(QStringLiteral("No"));
    answerer.clickButton(QStringLiteral("Yes"));
    window().findChild<QPushButton *>("startQueueButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!runner().isRunning(), kJobTimeout);
    QCOMPARE(answerer.seen().size(), 2);
    QCOMPARE(answerer.seen().at(0).title, QStringLiteral("Confirm Overwrite"));
    QVERIFY(answerer.seen().at(0).informativeText.contains("kept.mkv appeared after this job"));
    QCOMPARE(states(queue()), (QStringList{"cancelled", "done"}));
    QVERIFY(queue().jobs().at(0).errorLine.startsWith("Not overwritten"));
    QFile kept(media.filePath("kept.mkv"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("written by someone else after the jobs were added"));
    QCOMPARE(StreamProbe::video(media.filePath("replaced.mkv")), QStringLiteral("h264,160,96"));

    // Agreed to at add time: the same file is replaced without a second question.
    ModalAnswerer again;
    again.clickButton(QStringLiteral("Yes"));
    addToQueue(media.filePath("kept.mkv"));
    QCOMPARE(again.seen().size(), 1);
    window().findChild<QPushButton *>("startQueueButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!runner().isRunning(), kJobTimeout);
    QCOMPARE(again.seen().size(), 1);
    QCOMPARE(queue().jobs().constLast().state, JobState::Done);
    QCOMPARE(StreamProbe::video(media.filePath("kept.mkv")), QStringLiteral("h264,160,96"));
}

void QueueJobsTest::sourcesThatAreNotWhatTheySeem_data()
{
    QTest::addColumn<QString>("kind");
    // The alert or question the user meets, at choice or when the queue starts the job;
    // empty for none.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("state"); // the job's end; empty: refused at choice, no job
    QTest::addColumn<QString>("stateText");
    QTest::addColumn<QString>("panelLine"); // in the panel's output at the end
    QTest::addColumn<QString>("video");     // codec, width, height of the destination

    QTest::newRow("replaced after it was queued, not encoded")
        << "replaced"
        << "Confirm Changed Source"
        << "source.mkv changed after this job was added to the queue"
        << "cancelled"
        << "Cancelled: Not encoded: the source changed after the job was added."
        << ""
        << "";
    QTest::newRow("truncated: frames short") << "truncated"
                                             << ""
                                             << ""
                                             << "done"
                                             << "Done, but the source ended early: %1 of 250 frames"
                                             << ""
                                             << "h264,320,240";
    QTest::newRow("721x481: the odd column and row are cropped")
        << "721x481"
        << ""
        << ""
        << "done"
        << "Done"
        << "The source is 721x481, an odd size x264 cannot encode in 4:2:0: its last column and "
           "row are cropped, and the video is 720x480."
        << "h264,720,480";
    QTest::newRow("721x481 in 4:2:0, which x264 cannot read: decoded and cropped by ffmpeg")
        << "721x481 4:2:0"
        << ""
        << ""
        << "done"
        << "Done"
        << "The source is 721x481, an odd size: ffmpeg decodes it for x264, its last column and "
           "row are cropped, and the video is 720x480."
        << "h264,720,480";
    QTest::newRow("1x1, refused at choice")
        << "1x1"
        << "Picture too small"
        << "source.mkv is 1x1 pixels. x264 needs a picture of at least 2x2 pixels"
        << ""
        << ""
        << ""
        << "";
}

void QueueJobsTest::sourcesThatAreNotWhatTheySeem()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, state);
    QFETCH(QString, stateText);
    QFETCH(QString, panelLine);
    QFETCH(QString, video);

    QDir media(m_media->path());
    const QString source = media.filePath(QStringLiteral("source.mkv"));
    MediaFixtures::Clip clip;
    clip.seconds = 1.0;
    clip.width = 160;
    clip.height = 96;
    clip.audio = false;
    if (kind == QLatin1String("truncated")) {
        // Ten seconds whose index comes first, as a download cut short keeps it: the probe
        // still announces 250 frames, 100 KB hold a few of them.
        clip.seconds = 10.0;
        clip.width = 320;
        clip.height = 240;
        clip.extraArguments = {"-q:v", "1", "-f", "mp4", "-movflags", "+faststart"};
    } else if (kind == QLatin1String("721x481")) {
        // ffmpeg's test pattern rounds its own size to even: the odd one is scaled to.
        clip.videoCodec = QStringLiteral("ffv1");
        clip.extraArguments = {"-vf", "scale=721:481", "-pix_fmt", "yuv444p"};
    } else if (kind == QLatin1String("721x481 4:2:0")) {
        clip.videoCodec = QStringLiteral("ffv1");
        clip.extraArguments = {"-vf", "scale=721:481", "-pix_fmt", "yuv420p"};
    } else if (kind == QLatin1String("1x1")) {
        clip.videoCodec = QStringLiteral("ffv1");
        clip.extraArguments = {"-vf", "scale=1:1"};
    }
    QVERIFY(MediaFixtures::make(source, clip));
    if (kind == QLatin1String("truncated")) {
        QFile file(source);
        QVERIFY(file.resize(100 * 1000));
    }

    if (state.isEmpty()) {
        // Refused at choice: the form keeps what it had, nothing can be queued from it.
        ModalAnswerer answerer;
        answerer.chooseFile(source);
        answerer.clickButton(QStringLiteral("OK"));
        c->sourceBrowseButton->click();
        QCOMPARE(answerer.pending(), 0);
        QCOMPARE(answerer.seen().size(), 2);
        QCOMPARE(answerer.seen().at(1).title, title);
        QVERIFY2(answerer.seen().at(1).informativeText.contains(text),
                 qPrintable(answerer.seen().at(1).informativeText));
        QCOMPARE(c->sourceFileBox->text(), QString());
        QCOMPARE(controllerState().sourceWidth, -1);
        return;
    }

    chooseSource(source);
    const QString destination = media.filePath(QStringLiteral("out.mkv"));
    addToQueue(destination);
    if (kind == QLatin1String("replaced")) {
        // Another video in its place: another size, another time.
        MediaFixtures::Clip other = clip;
        other.seconds = 2.0;
        other.width = 320;
        other.height = 240;
        const QString elsewhere = media.filePath(QStringLiteral("other.mkv"));
        QVERIFY(MediaFixtures::make(elsewhere, other));
        QVERIFY(QFile::remove(source));
        QVERIFY(QFile::rename(elsewhere, source));
    }

    ModalAnswerer answerer;
    if (!title.isEmpty())
        answerer.clickButton(QStringLiteral("No"));
    window().findChild<QPushButton *>("startQueueButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!runner().isRunning(), kJobTimeout);
    QCOMPARE(answerer.pending(), 0);
    const QString seen = oneAlertOrNone(answerer, title, text);
    QVERIFY2(seen.isEmpty(), qPrintable(seen));
    QCOMPARE(states(queue()), QStringList{state});
    const QueueJob &job = queue().jobs().constFirst();
    if (kind == QLatin1String("truncated")) {
        // The real count of what x264 encoded, clearly short of the 250 announced.
        static const QRegularExpression early(
            QStringLiteral("^Done, but the source ended early: (\\d+) of 250 frames$"));
        const QRegularExpressionMatch match = early.match(QueueWindow::stateText(job));
        QVERIFY2(match.hasMatch(), qPrintable(QueueWindow::stateText(job)));
        QVERIFY(match.captured(1).toInt() < 237);
        QCOMPARE(QueueWindow::stateText(job), stateText.arg(match.captured(1)));
        QCOMPARE(m_app.panel->completeLabel->text(), QueueWindow::stateText(job));
        QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
    } else {
        QCOMPARE(QueueWindow::stateText(job), stateText);
    }
    if (!panelLine.isEmpty()) {
        const QStringList lines = m_app.panel->textWindow->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.count(panelLine), 1);
    }
    if (video.isEmpty())
        QVERIFY(!QFileInfo::exists(destination));
    else
        QCOMPARE(StreamProbe::video(destination), video);
}

void QueueJobsTest::queuedAacJobConvertsWithItsOwnSettings()
{
    // The audio step of a queued job converts at the bitrate the job was added with, even
    // when the form shows another job's audio settings by the time it runs.
    const QString clip = makeClip(QStringLiteral("talk.mkv"), 4.0);
    QVERIFY(!clip.isEmpty());
    QDir media(m_media->path());
    chooseSource(clip);
    chooseItem(c->audioMode, 1);    // AAC by bitrate
    chooseItem(c->audioQuality, 0); // 64 kbit/s
    addToQueue(media.filePath("talk-out.mp4"));
    chooseItem(c->audioQuality, 6); // 320 kbit/s, for a job never queued

    window().findChild<QPushButton *>("startQueueButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!runner().isRunning(), kJobTimeout);
    QCOMPARE(states(queue()), (QStringList{"done"}));
    const QStringList audio = ffprobeAudio(media.filePath("talk-out.mp4"));
    QCOMPARE(audio.value(0), QStringLiteral("aac"));
    const int bitRate = audio.value(1).toInt();
    QVERIFY2(bitRate > 32000 && bitRate < 120000, qPrintable(audio.join(' ')));
}

void QueueJobsTest::quitAndStartAgain()
{
    const QString clip = makeClip(QStringLiteral("clip.mkv"));
    QVERIFY(!clip.isEmpty());
    chooseSource(clip);
    QDir media(m_media->path());
    addToQueue(media.filePath("a.mkv"));
    c->encodeMode->selectItemWithTag(1);
    c->changeRateMode(c->encodeMode);
    addToQueue(media.filePath("b.mp4"));
    const QList<QueueJob> before = queue().jobs();
    queue().moveDown(before[0].id);
    queue().markRunning(before[1].id);
    queue().finish(before[1].id, JobState::Failed, QStringLiteral("x264 [error]: sample"));

    stopApp();
    startApp();
    const QList<QueueJob> &after = queue().jobs();
    QCOMPARE(after.size(), 2);
    QCOMPARE(after[0].id, before[1].id);
    QCOMPARE(after[0].state, JobState::Failed);
    QCOMPARE(after[0].errorLine, QStringLiteral("x264 [error]: sample"));
    QCOMPARE(after[0].settings, before[1].settings);
    QCOMPARE(after[1].id, before[0].id);
    QCOMPARE(after[1].state, JobState::Waiting);
    QCOMPARE(window().model()->text(0, 2),
             QStringLiteral("1000 kbit/s, 2 passes · medium · MP3 q2 · .mp4"));
    QCOMPARE(m_app.window->findChild<QPushButton *>("queueButton")->text(),
             QStringLiteral("Q&ueue (1)"));
}

void QueueJobsTest::killDuringAJobThenStartAgain()
{
    // Slow enough at the slowest preset to be killed in the middle, short enough to retry.
    const QString clip = makeClip(QStringLiteral("long.mkv"), 6.0);
    QVERIFY(!clip.isEmpty());
    chooseSource(clip);
    c->presetMode->selectItemWithTag(0); // Placebo
    const QString destination = m_media->filePath(QStringLiteral("killed.mp4"));
    addToQueue(destination);
    const QString id = queue().jobs().constFirst().id;
    stopApp(); // the other app takes the queue

    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kHostVariable, QStringLiteral("run"));
    host.setProcessEnvironment(env);
    host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    host.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(host.waitForStarted(30000));
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += host.readAllStandardOutput()).contains("running"),
                             kJobTimeout);
    QCOMPARE(QueueStore(dataFolder()).load().jobs.at(0).state, JobState::Running);
    ::kill(static_cast<pid_t>(host.processId()), SIGKILL);
    QVERIFY(host.waitForFinished(30000));

    // The encoder loses its reader and stops; what it wrote beside the destination goes.
    QTRY_VERIFY_WITH_TIMEOUT(!processMentions(destination), 60000);
    QVERIFY(!QFile::exists(destination));
    QVERIFY(toolTemporaries(m_media->path()).isEmpty());

    startApp();
    QCOMPARE(queue().job(id)->state, JobState::Interrupted);
    QCOMPARE(window().model()->text(0, 3), QStringLiteral("Interrupted"));
    // The file says so too, before anything else happens.
    QCOMPARE(QueueStore(dataFolder()).load().jobs.at(0).state, JobState::Interrupted);

    // Retry runs it again, to the end this time.
    window().selectJob(id);
    window().findChild<QPushButton *>("retryJobButton")->click();
    QCOMPARE(queue().job(id)->state, JobState::Waiting);
    window().findChild<QPushButton *>("startQueueButton")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!runner().isRunning(), kJobTimeout);
    QCOMPARE(queue().job(id)->state, JobState::Done);
    QCOMPARE(StreamProbe::video(destination), QStringLiteral("h264,160,96"));
}

void QueueJobsTest::damagedFileIsKeptAsideOnce()
{
    stopApp();
    QDir().mkpath(dataFolder());
    const QString file = QDir(dataFolder()).filePath("queue.json");
    QFile damaged(file);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(R"({"format": "tessor-queue", "version": 1, "jobs": [{"id": )");
    damaged.close();

    {
        ModalAnswerer answerer;
        answerer.clickButton(QStringLiteral("OK"));
        startApp();
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().at(0).title, QStringLiteral("The saved queue could not be read"));
        QVERIFY2(answerer.seen().at(0).informativeText.contains(
                     QDir(dataFolder()).filePath("queue-damaged-")),
                 qPrintable(answerer.seen().at(0).informativeText));
        QVERIFY(queue().jobs().isEmpty());
        QCOMPARE(QDir(dataFolder()).entryList({"queue-damaged-*.json"}).size(), 1);
    }
    // Told once: the next start says nothing, and the queue works.
    stopApp();
    ModalAnswerer quiet;
    startApp();
    QTest::qWait(100);
    QVERIFY(quiet.seen().isEmpty());
    QVERIFY(runner().isAvailable());
}

void QueueJobsTest::secondAppIsRefusedByTheLock()
{
    stopApp();
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kHostVariable, QStringLiteral("hold"));
    host.setProcessEnvironment(env);
    host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    host.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(host.waitForReadyRead(60000));
    QCOMPARE(host.readLine().trimmed(), QByteArray("open"));
    const QByteArray fileBefore = [&] {
        QFile f(QDir(dataFolder()).filePath("queue.json"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    ModalAnswerer answerer;
    answerer.clickButton(QStringLiteral("OK"));
    startApp();
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().at(0).title, QStringLiteral("The job queue is in use"));
    QVERIFY2(answerer.seen().at(0).informativeText.contains(
                 QStringLiteral("process %1").arg(host.processId())),
             qPrintable(answerer.seen().at(0).informativeText));
    QVERIFY(!runner().isAvailable());
    QVERIFY(!m_app.window->findChild<QPushButton *>("addToQueueButton")->isEnabled());
    QVERIFY(!m_app.window->findChild<QPushButton *>("queueButton")->isEnabled());
    QVERIFY(!window().findChild<QPushButton *>("startQueueButton")->isEnabled());

    // Nothing this app does reaches the other one's file.
    queue().add(QueueJob{});
    QFile after(QDir(dataFolder()).filePath("queue.json"));
    QCOMPARE(after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray(), fileBefore);

    host.terminate();
    QVERIFY(host.waitForFinished(30000));
}

void QueueJobsTest::readOnlyDataFolderIsNamedAsSuch()
{
    stopApp();
    QVERIFY(QDir().mkpath(dataFolder()));
    // A disk the system made read-only under root; a folder without write permission otherwise.
    SmallDisk disk(dataFolder(), 64);
    if (disk.mounted())
        QVERIFY(disk.makeReadOnly());
    else
        QVERIFY(QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::ExeOwner));

    ModalAnswerer answerer;
    answerer.clickButton(QStringLiteral("OK"));
    startApp();
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().at(0).title, QStringLiteral("The job queue cannot be saved"));
    QVERIFY2(answerer.seen().at(0).informativeText.startsWith(
                 QStringLiteral("The folder %1, where Tessor keeps the job queue, cannot be "
                                "written to. This window can still encode one file at a time.")
                     .arg(dataFolder())),
             qPrintable(answerer.seen().at(0).informativeText));
    QVERIFY(!runner().isAvailable());
    stopApp();
    QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void QueueJobsTest::fullDiskKeepsTheSavedQueue()
{
    stopApp();
    QVERIFY(QDir().mkpath(dataFolder()));
    SmallDisk disk(dataFolder(), 64);
    if (!disk.mounted())
        QSKIP("needs root to mount a small tmpfs");
    startApp();
    const QString clip = makeClip(QStringLiteral("episode.mkv"));
    QVERIFY(!clip.isEmpty());
    chooseSource(clip);
    const QString queueFile = QDir(dataFolder()).filePath(QStringLiteral("queue.json"));
    const auto saved = [&] {
        QFile file(queueFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (int i = 1; i <= 6; ++i)
        addToQueue(m_media->filePath(QStringLiteral("out %1.mkv").arg(i)));
    const QByteArray six = saved();
    QCOMPARE(QueueStore(dataFolder()).load().jobs.size(), 6);
    QVERIFY(disk.fill());

    {
        // The seventh and eighth job do not fit: one alert says so, the file keeps the six.
        ModalAnswerer answerer;
        answerer.clickButton(QStringLiteral("OK"));
        addToQueue(m_media->filePath(QStringLiteral("out 7.mkv")));
        addToQueue(m_media->filePath(QStringLiteral("out 8.mkv")));
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().at(0).title, QStringLiteral("The queue could not be saved"));
        const QString text = answerer.seen().at(0).informativeText;
        QVERIFY2(text.startsWith(queueFile + QStringLiteral(": No space left on device. The "
                                                            "saved file was left as it was.")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Free some space")), qPrintable(text));
        QCOMPARE(saved(), six);
        QCOMPARE(queue().jobs().size(), 8);
    }

    // Room again: the next change writes the whole queue, the two jobs not saved included.
    disk.unfill();
    ModalAnswerer quiet;
    addToQueue(m_media->filePath(QStringLiteral("out 9.mkv")));
    QVERIFY(quiet.seen().isEmpty());
    const QueueStore::Loaded loaded = QueueStore(dataFolder()).load();
    QVERIFY2(loaded.problem.isEmpty(), qPrintable(loaded.problem));
    QCOMPARE(loaded.jobs.size(), 9);
    QCOMPARE(loaded.jobs.at(7).destination, m_media->filePath(QStringLiteral("out 8.mkv")));
    // The app lets go of its lock file before the disk goes.
    stopApp();
}

// "Quit Tessor" once the queue is done, with a job the full disk kept out of the queue's file
// and the form behind the panel (where Qt's own quit would close only the windows on screen):
// the quit saves once more, and when that fails too it asks as the close box does. Jobs are
// never lost unasked.
void QueueJobsTest::whenDoneQuitSavesOrAsks_data()
{
    QTest::addColumn<bool>("roomAgain");
    QTest::newRow("room again by the end: saved, and the app quits") << true;
    QTest::newRow("still full: asked, and Go Back keeps the app") << false;
}

void QueueJobsTest::whenDoneQuitSavesOrAsks()
{
    QFETCH(bool, roomAgain);
    stopApp();
    QVERIFY(QDir().mkpath(dataFolder()));
    SmallDisk disk(dataFolder(), 64);
    if (!disk.mounted())
        QSKIP("needs root to mount a small tmpfs");
    // The app lets go of its lock file before the disk goes, whatever the test's end.
    const auto appFirst = qScopeGuard([this] { stopApp(); });
    startApp();
    const QString clip = makeClip(QStringLiteral("night.mkv"));
    QVERIFY(!clip.isEmpty());
    chooseSource(clip);
    addToQueue(m_media->filePath(QStringLiteral("night 1.mkv")));
    QVERIFY(disk.fill());
    {
        ModalAnswerer answerer;
        answerer.clickButton(QStringLiteral("OK"));
        addToQueue(m_media->filePath(QStringLiteral("night 2.mkv")));
        QCOMPARE(answerer.seen().size(), 1);
    }
    QCOMPARE(runner().unsavedJobCount(), 1);
    AfterQueue *after = window().afterQueue();
    after->setCountdownSeconds(0);
    after->setChoice(AfterQueue::Choice::Quit);
    // The room comes back once the run has written its last change, before the quit.
    connect(&runner(), &QueueRunner::runEnded, this, [&] {
        if (roomAgain)
            disk.unfill();
    });
    ModalAnswerer answerer; // answers only what it is told: nobody is at the keyboard
    if (!roomAgain)
        answerer.clickButton(UnsavedQueueGuard::goBackButton());
    // A quit ends the loop with 0; the test ends it with 5 once the question has its answer
    // and nothing more happens, with 7 if nothing ever came.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (!roomAgain && answerer.pending() == 0 && !QApplication::activeModalWidget() &&
            !runner().isRunning())
            QCoreApplication::exit(5);
    });
    watch.start(50);
    QTimer never;
    never.setSingleShot(true);
    connect(&never, &QTimer::timeout, this, [] { QCoreApplication::exit(7); });
    never.start(kJobTimeout);
    QTimer::singleShot(0, this, [this] {
        window().findChild<QPushButton *>(QStringLiteral("startQueueButton"))->click();
    });
    const int ended = QCoreApplication::exec();
    QCOMPARE(states(queue()), (QStringList{"done", "done"}));
    if (roomAgain) {
        QCOMPARE(ended, 0);
        QVERIFY(answerer.seen().isEmpty());
        const QueueStore::Loaded saved = QueueStore(dataFolder()).load();
        QCOMPARE(saved.jobs.size(), 2);
        QCOMPARE(saved.jobs.at(1).state, JobState::Done);
    } else {
        QCOMPARE(ended, 5);
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().at(0).title, UnsavedQueueGuard::questionTitle());
        QVERIFY(!c->isEnding());
    }
}

// The session's signal (SIGTERM) ends the app while a job is in no saved file: it saves once
// more, and, since a signal cannot ask, says on standard error what is lost and why when that
// fails too. The app is a host of this executable started as the real app starts.
void QueueJobsTest::signalSavesOrSaysWhy_data()
{
    QTest::addColumn<bool>("roomAgain");
    QTest::newRow("room again: saved") << true;
    QTest::newRow("still full: said on standard error") << false;
}

void QueueJobsTest::signalSavesOrSaysWhy()
{
    QFETCH(bool, roomAgain);
    stopApp();
    QVERIFY(QDir().mkpath(dataFolder()));
    SmallDisk disk(dataFolder(), 64);
    if (!disk.mounted())
        QSKIP("needs root to mount a small tmpfs");
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kHostVariable, QStringLiteral("signal"));
    host.setProcessEnvironment(env);
    host.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(host.waitForStarted(30000));
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += host.readAllStandardOutput()).contains('\n'), kJobTimeout);
    QCOMPARE(said, QByteArray("open\n"));
    QVERIFY(disk.fill());
    host.write("add\n");
    said.clear();
    QTRY_VERIFY_WITH_TIMEOUT((said += host.readAllStandardOutput()).contains('\n'), kJobTimeout);
    QCOMPARE(said, QByteArray("unsaved 2\n"));
    if (roomAgain)
        disk.unfill();
    ::kill(static_cast<pid_t>(host.processId()), SIGTERM);
    QVERIFY(host.waitForFinished(30000));
    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    const QString errors = QString::fromLocal8Bit(host.readAllStandardError());
    const QueueStore::Loaded saved = QueueStore(dataFolder()).load();
    if (roomAgain) {
        QCOMPARE(saved.jobs.size(), 2);
        QVERIFY2(!errors.contains(QLatin1String("not in its saved file")), qPrintable(errors));
    } else {
        QCOMPARE(saved.jobs.size(), 0);
        const QString file = QDir(dataFolder()).filePath(QStringLiteral("queue.json"));
        QVERIFY2(errors.contains(QStringLiteral("tessor: 2 jobs in the queue are not in its saved "
                                                "file (%1: No space left on device)")
                                     .arg(file)),
                 qPrintable(errors));
    }
}

void QueueJobsTest::savedPercentStartsAtZeroEachPass()
{
    // Each run prints 37.5 % and waits; the file is read while a run waits, so what it holds
    // is what was saved when that pass began.
    GatedEncoder encoder(37.5);
    stopApp();
    Bundle::setDirectory(encoder.directory());
    startApp();
    const QString clip = makeClip(QStringLiteral("two pass.mkv"));
    QVERIFY(!clip.isEmpty());
    chooseSource(clip);
    c->encodeMode->selectItemWithTag(1); // bitrate: two passes
    c->changeRateMode(c->encodeMode);
    addToQueue(m_media->filePath(QStringLiteral("first.mkv")));
    addToQueue(m_media->filePath(QStringLiteral("second.mkv")));
    const QString first = queue().jobs().at(0).id;
    const QString second = queue().jobs().at(1).id;
    const auto savedJob = [&](int row) { return QueueStore(dataFolder()).load().jobs.at(row); };

    runner().start();
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(1), 60000);
    QTRY_COMPARE_WITH_TIMEOUT(queue().job(first)->percent, 37.5, 60000);
    QCOMPARE(savedJob(0).pass, 1);
    QCOMPARE(savedJob(0).percent, 0.0);
    encoder.release(1);

    // Pass 2 begins with pass 1's 37.5 % (or its end) still on the panel's bar.
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(2), 60000);
    QCOMPARE(savedJob(0).pass, 2);
    QCOMPARE(savedJob(0).percent, 0.0);
    // Its own reading is taken, although it repeats the figure the bar already showed.
    QTRY_COMPARE_WITH_TIMEOUT(queue().job(first)->pass, 2, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(queue().job(first)->percent, 37.5, 60000);
    encoder.release(2);

    // The next job begins with the first one's 100 % on the bar.
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(3), 60000);
    QCOMPARE(queue().job(first)->state, JobState::Done);
    QCOMPARE(savedJob(1).pass, 1);
    QCOMPARE(savedJob(1).percent, 0.0);
    QTRY_COMPARE_WITH_TIMEOUT(queue().job(second)->percent, 37.5, 60000);
    encoder.release(3);
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(4), 60000);
    encoder.release(4);
    QTRY_VERIFY_WITH_TIMEOUT(!runner().isRunning(), 60000);
    QCOMPARE(queue().job(second)->state, JobState::Done);
    stopApp();
    Bundle::setDirectory(QString::fromUtf8(TESSOR_BUNDLE_DIR));
}

// Return on a waiting row brings the job onto the form, which says so; a new CRF and container
// are put back in the job's place, in its row and in the vector its run gets, and the form
// comes back as it was.
void QueueJobsTest::editChangesCrfAndContainerInPlace()
{
    GatedEncoder encoder(50.0);
    stopApp();
    Bundle::setDirectory(encoder.directory());
    startApp();
    const QStringList ids = queueThreeThenPrepareAnother();
    QCOMPARE(ids.size(), 3);
    const QString before = formSummary();
    QVERIFY2(before.startsWith(m_media->filePath("b.mkv")), qPrintable(before));

    activate(&window());
    window().selectJob(ids[1]);
    window().table()->setFocus();
    QTest::keyClick(window().table(), Qt::Key_Return);
    QVERIFY(editor()->isEditing());
    JobEditBar *bar = editor()->bar();
    QVERIFY(bar && bar->isVisible());
    QCOMPARE(bar->text(), QStringLiteral("Editing job 2: a.mkv → out-2.mp4"));
    QCOMPARE(c->sourceFileBox->text(), m_media->filePath("a.mkv"));
    QCOMPARE(c->destFileBox->text(), m_media->filePath("out-2.mp4"));
    QCOMPARE(c->quantizer->text(), QStringLiteral("20"));
    QVERIFY(!m_app.window->findChild<QPushButton *>("encodeButton")->isVisible());

    // Meanwhile the job moves up a place: the form follows it.
    QVERIFY(queue().moveUp(ids[1]));
    QCOMPARE(bar->text(), QStringLiteral("Editing job 1: a.mkv → out-2.mp4"));

    c->quantizer->setText(QStringLiteral("30"));
    c->quantStepperSet(c->quantizer);
    const QList<QRadioButton *> radios = c->containerRadio->findChildren<QRadioButton *>();
    const auto mkv = std::find_if(radios.begin(), radios.end(), [](QRadioButton *r) {
        return r->text() == QStringLiteral("MK&V");
    });
    QVERIFY(mkv != radios.end());
    (*mkv)->click();
    QCOMPARE(c->destFileBox->text(), m_media->filePath("out-2.mkv"));
    {
        // Return in a field presses Update Job now, not Encode.
        ModalAnswerer none;
        activate(m_app.window);
        c->quantizer->setFocus();
        QTest::keyClick(c->quantizer, Qt::Key_Return);
        QCOMPARE(none.seen().size(), 0);
    }
    QVERIFY(!editor()->isEditing());

    // Same job, same place (the one it moved to), waiting, with the new settings.
    QCOMPARE(queue().jobs().size(), 3);
    QCOMPARE(queue().jobs().at(0).id, ids[1]);
    const QueueJob &job = queue().jobs().at(0);
    QCOMPARE(job.state, JobState::Waiting);
    QCOMPARE(job.destination, m_media->filePath("out-2.mkv"));
    const QString row = window().model()->text(0, QueueTableModel::SettingsColumn);
    QVERIFY2(row.startsWith(QStringLiteral("CRF 30 · medium")), qPrintable(row));
    QVERIFY2(row.endsWith(QStringLiteral(".mkv")), qPrintable(row));
    QCOMPARE(window().model()->text(0, QueueTableModel::DestinationColumn),
             QStringLiteral("out-2.mkv"));
    QCOMPARE(window().selectedId(), ids[1]);
    // Saved as it stands.
    QCOMPARE(QueueStore(dataFolder()).load().jobs.at(0).destination, job.destination);
    // The form is the one the user left for the edit.
    QCOMPARE(formSummary(), before);

    // The run gets the new vector; the others theirs.
    runner().start();
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(1), 60000);
    const QStringList arguments = encoder.arguments(1);
    const int crf = static_cast<int>(arguments.indexOf(QStringLiteral("--crf")));
    QVERIFY2(crf >= 0 && arguments.value(crf + 1) == QStringLiteral("30"),
             qPrintable(arguments.join(' ')));
    QVERIFY2(arguments.contains(m_media->filePath("out-2.mkv")), qPrintable(arguments.join(' ')));
    QString why;
    const std::optional<EncodeSettings> settings = job.settingsRecord(&why);
    QVERIFY2(settings, qPrintable(why));
    QCOMPARE(arguments, CommandLine::build(*settings, 1, {}).mid(1));
    encoder.release(1);
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(2), 60000);
    const QStringList other = encoder.arguments(2);
    QVERIFY2(other.contains(QStringLiteral("20")) && other.contains(m_media->filePath("out-1.mp4")),
             qPrintable(other.join(' ')));
    encoder.release(2);
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(3), 60000);
    encoder.release(3);
    QTRY_VERIFY_WITH_TIMEOUT(!runner().isRunning(), 60000);
    stopApp();
    Bundle::setDirectory(QString::fromUtf8(TESSOR_BUNDLE_DIR));
}

// The job starts while it is on the form: it runs with the settings it had, the form says so
// and Update Job changes nothing; the changes stay on the form until Cancel Edit.
void QueueJobsTest::editOfAJobThatStartsMeanwhile()
{
    GatedEncoder encoder(50.0);
    stopApp();
    Bundle::setDirectory(encoder.directory());
    startApp();
    const QStringList ids = queueThreeThenPrepareAnother();
    QCOMPARE(ids.size(), 3);
    const QString before = formSummary();

    window().show();
    window().selectJob(ids[0]);
    window().findChild<QPushButton *>(QStringLiteral("editJobButton"))->click();
    QVERIFY(editor()->isEditing());
    c->quantizer->setText(QStringLiteral("35"));
    c->quantStepperSet(c->quantizer);
    runner().start();
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(1), 60000);
    JobEditBar *bar = editor()->bar();
    QVERIFY(bar);
    QTRY_VERIFY(bar->text().startsWith(
        QStringLiteral("Job 1 started before you updated it, so it runs with the settings it "
                       "had and was not changed.")));
    QVERIFY(!bar->updateButton()->isEnabled());
    // The form stays in view beside the panel, with the changes.
    QVERIFY(m_app.window->isVisible());
    QCOMPARE(c->quantizer->text(), QStringLiteral("35"));
    {
        // Update Job, pressed anyway, says why nothing changed.
        ModalAnswerer answerer;
        answerer.clickButton(QStringLiteral("OK"));
        editor()->updateJob();
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().at(0).title, QStringLiteral("The job was not changed"));
    }
    const QStringList arguments = encoder.arguments(1);
    const int crf = static_cast<int>(arguments.indexOf(QStringLiteral("--crf")));
    QCOMPARE(arguments.value(crf + 1), QStringLiteral("20"));
    QCOMPARE(queue().job(ids[0])->settings.value("rateValue").toString(), QStringLiteral("20"));
    QCOMPARE(queue().job(ids[0])->state, JobState::Running);

    // It ends, and is put back in line: still not changed by this edit.
    encoder.release(1);
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(2), 60000);
    runner().setStopAfterCurrent(true);
    encoder.release(2);
    QTRY_VERIFY_WITH_TIMEOUT(!runner().isRunning(), 60000);
    QCOMPARE(queue().job(ids[0])->state, JobState::Done);
    QVERIFY(!bar->updateButton()->isEnabled());
    QVERIFY2(bar->text().startsWith(QStringLiteral("Job 1 ran while you edited it")),
             qPrintable(bar->text()));

    QTest::keyClick(c->quantizer, Qt::Key_Escape);
    QVERIFY(!editor()->isEditing());
    QCOMPARE(queue().job(ids[0])->settings.value("rateValue").toString(), QStringLiteral("20"));
    m_app.panel->closePanelButton->click();
    QCOMPARE(formSummary(), before);
    stopApp();
    Bundle::setDirectory(QString::fromUtf8(TESSOR_BUNDLE_DIR));
}

// Cancel Edit after changing files and settings: the saved queue is the same byte for byte,
// and the form is the one left for the edit. Keys only: Return on the row, Alt+E.
void QueueJobsTest::cancelledEditLeavesQueueAndForm()
{
    const QStringList ids = queueThreeThenPrepareAnother();
    QCOMPARE(ids.size(), 3);
    const QString before = formSummary();
    QFile file(QueueStore(dataFolder()).filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();

    activate(&window());
    window().selectJob(ids[2]);
    window().table()->setFocus();
    QTest::keyClick(window().table(), Qt::Key_Return);
    QVERIFY(editor()->isEditing());
    activate(m_app.window);
    c->destFileBox->setText(m_media->filePath("elsewhere.mkv"));
    c->quantizer->setText(QStringLiteral("40"));
    c->quantStepperSet(c->quantizer);
    // The key presses the button; its click follows.
    QTest::keyClick(m_app.window, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(!editor()->isEditing());
    QVERIFY(!editor()->bar());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saved);
    QCOMPARE(formSummary(), before);
    QCOMPARE(queue().jobs().size(), 3);
    QCOMPARE(queue().jobs().at(2).settings.value("rateValue").toString(), QStringLiteral("20"));
}

namespace
{

// The other app of the persistence tests: the real form over the queue in this test's data
// folder.
int runHost(int argc, char *argv[], const QByteArray &mode)
{
    QApplication application(argc, argv);
    RealTools::useBuiltBundle();
    if (mode == "signal") {
        // Started as the app starts, with the session's signals. It opens the queue and says
        // so; a line on its standard input (the disk has been filled meanwhile) adds two jobs,
        // which go in no file.
        return runApplication([](Application &started) {
            QueueRunner *runner = started.controller->queueRunner;
            runner->open();
            std::printf("open\n");
            std::fflush(stdout);
            auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, runner);
            QObject::connect(input, &QSocketNotifier::activated, runner, [input, runner] {
                char line[16];
                if (::read(STDIN_FILENO, line, sizeof line) <= 0)
                    return;
                input->setEnabled(false);
                runner->holdSaveAlerts(true);
                EncodeSettings settings = FormDefaults::settings();
                settings.source = QStringLiteral("/films/night.mkv");
                for (int n = 1; n <= 2; ++n) {
                    settings.destination = QStringLiteral("/films/night %1.mkv").arg(n);
                    runner->queue().add(QueueJob::waitingFor(settings, false));
                }
                std::printf("unsaved %d\n", runner->unsavedJobCount());
                std::fflush(stdout);
            });
        });
    }
    Application app = buildApplication();
    app.window->show();
    QueueRunner *runner = app.controller->queueRunner;
    runner->open();
    if (!runner->isAvailable())
        return 3;
    if (mode == "hold") {
        std::printf("open\n");
        std::fflush(stdout);
    } else {
        bool told = false;
        QObject::connect(&runner->queue(), &JobQueue::progressed, &application, [&] {
            const QueueJob *job = runner->queue().running();
            if (!told && job && job->percent > 2.0) {
                told = true;
                std::printf("running\n");
                std::fflush(stdout);
            }
        });
        runner->start();
    }
    const int result = QApplication::exec();
    destroyApplication(app);
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray host = qgetenv(kHostVariable);
    if (!host.isEmpty())
        return runHost(argc, argv, host);
    QApplication application(argc, argv);
    QueueJobsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_queuejobs.moc"
