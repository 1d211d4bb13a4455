// Add Files in the queue window with the real prober and encoder on small clips: one job per
// video with a preset's settings, each destination proposed in one folder; a file without
// video, a destination that exists, one a waiting job writes and two that would clash with
// each other are skipped and said in one summary; the added jobs encode; more can be added
// while a job runs; the multi-selection dialog and a drop of several files take the same way.

#include "app/ApplicationBuilder.h"
#include "encoder/FormDefaults.h"
#include "form/QuitGuard.h"
#include "form/TessorController.h"
#include "platform/Bundle.h"
#include "presets/Preset.h"
#include "presets/PresetStore.h"
#include "queue/QueueDocument.h"
#include "queue/QueueRunner.h"
#include "queue/QueueStore.h"
#include "queue/QueueTableModel.h"
#include "queue/QueueWindow.h"
#include "queue/WatchEntryDialog.h"
#include "queue/WatchFoldersDialog.h"
#include "watch/WatchList.h"

#include "queue/UnsavedQueueGuard.h"

#include <FakeTool.h>
#include <FileRightsDropped.h>
#include <MediaFixtures.h>
#include <ModalAnswerer.h>
#include <ProcessTable.h>
#include <RealTools.h>
#include <SmallDisk.h>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace
{

constexpr int kJobTimeout = 300000; // ms; a wait for the run's end, never a measure of speed
constexpr int kSettingsColumn = 2;

QStringList states(const JobQueue &queue)
{
    QStringList list;
    for (const QueueJob &job : queue.jobs())
        list << jobStateKey(job.state);
    return list;
}

} // namespace

class AddFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fiveFilesWithAPresetThenTheRun();
    void multiSelectionDialogWithTheFormsSettings();
    void dropOfSeveralFiles();
    void cancelLeavesTheRestOut();
    void cancelStopsTheProbeUnderWay_data();
    void cancelStopsTheProbeUnderWay();
    void fullDiskSaysWhatIsSavedAndQuitAsks();
    void windowWatchesTheDialogsFolders();

    void addFolderMirrorsItsTree();
    void addFolderInsideItsDestination();

private:
    QString clip(const QString &relative, bool video = true);
    QueueWindow &window() { return *static_cast<QueueWindow *>(m_app.queueWindow); }
    JobQueue &queue() { return m_app.controller->queueRunner->queue(); }
    QueueRunner &runner() { return *m_app.controller->queueRunner; }
    // Adds through the window, answering the folder panel and the summary; the summary seen.
    ModalAnswerer::Seen addFrom(const QStringList &paths, const QString &folder);

    // A bundle whose prober is `script` (the real tools beside it); `%LOG%` in the script is
    // replaced by a file each call appends a line to. Returns the log's path.
    QString fakeProber(const QByteArray &script);
    // `count` files that exist (their content is the fake prober's business).
    QStringList entries(const QString &folder, int count);

    RealTools m_tools;
    std::unique_ptr<QTemporaryDir> m_media;
    std::unique_ptr<QTemporaryDir> m_bundle;
    // Unmounted only once the app that keeps its files open on it is gone.
    std::unique_ptr<SmallDisk> m_disk;
    Application m_app;
};

void AddFilesTest::initTestCase()
{
    QVERIFY(m_tools.useOwnDataHome());
    if (!RealTools::canMakeClips())
        QSKIP("ffmpeg is not installed");
}

void AddFilesTest::init()
{
    QDir(QueueStore::defaultDirectory()).removeRecursively();
    m_media = std::make_unique<QTemporaryDir>();
    RealTools::useBuiltBundle();
    m_app = buildApplication();
    m_app.controller->queueRunner->open();
    window().show();
}

void AddFilesTest::cleanup()
{
    destroyApplication(m_app);
    m_disk.reset();
    m_media.reset();
    m_bundle.reset();
    RealTools::useBuiltBundle();
}

QString AddFilesTest::fakeProber(const QByteArray &script)
{
    m_bundle = std::make_unique<QTemporaryDir>();
    const QDir real(RealTools::bundleDirectory());
    for (const QString &tool : real.entryList(QDir::Files | QDir::Executable)) {
        if (tool != QLatin1String("mediainfo"))
            QFile::link(real.filePath(tool), m_bundle->filePath(tool));
    }
    const QString log = m_bundle->filePath(QStringLiteral("probes.log"));
    QByteArray text = script;
    text.replace("%LOG%", QFile::encodeName(log));
    text.replace("%REAL%", QFile::encodeName(real.filePath(QStringLiteral("mediainfo"))));
    if (!writeExecutable(m_bundle->filePath(QStringLiteral("mediainfo")), text))
        return {};
    Bundle::setDirectory(m_bundle->path());
    return log;
}

QStringList AddFilesTest::entries(const QString &folder, int count)
{
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path =
            QDir(folder).filePath(QStringLiteral("e%1.mkv").arg(i, 3, 10, QLatin1Char('0')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        paths << path;
    }
    return paths;
}

QString AddFilesTest::clip(const QString &relative, bool video)
{
    const QString path = QDir(m_media->path()).filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    MediaFixtures::Clip clip;
    clip.seconds = 1.0;
    clip.width = 160;
    clip.height = 96;
    clip.video = video;
    if (!m_tools.makeClip(path, clip))
        return {};
    return path;
}

ModalAnswerer::Seen AddFilesTest::addFrom(const QStringList &paths, const QString &folder)
{
    QSignalSpy added(&window(), &QueueWindow::filesAdded);
    ModalAnswerer answerer;
    answerer.chooseFile(folder);
    answerer.clickButton(QStringLiteral("OK"));
    window().addFilesFrom(paths);
    // The files are read from the event loop; the summary comes once all are.
    if (!added.wait(60000))
        return {};
    const QList<ModalAnswerer::Seen> &seen = answerer.seen();
    return seen.size() == 2 ? seen.at(1) : ModalAnswerer::Seen{};
}

void AddFilesTest::fiveFilesWithAPresetThenTheRun()
{
    const QString normal = clip(QStringLiteral("season/ep1.mkv"));
    const QString noVideo = clip(QStringLiteral("season/music.m4a"), false);
    const QString existing = clip(QStringLiteral("season/old.mkv"));
    const QString sameA = clip(QStringLiteral("season/same.mkv"));
    const QString sameB = clip(QStringLiteral("extras/same.mkv"));
    const QString queued = clip(QStringLiteral("season/queued.mkv"));
    const QString late = clip(QStringLiteral("season/late.mkv"));
    for (const QString &path : {normal, noVideo, existing, sameA, sameB, queued, late})
        QVERIFY(!path.isEmpty());
    const QDir out(QDir(m_media->path()).filePath(QStringLiteral("out")));
    QVERIFY(QDir().mkpath(out.path()));
    QFile old(out.filePath(QStringLiteral("old-export.mkv")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();
    // A waiting job already writes what queued.mkv would be given.
    QueueJob waiting;
    waiting.source = QDir(m_media->path()).filePath(QStringLiteral("elsewhere.mkv"));
    waiting.destination = out.filePath(QStringLiteral("queued-export.mkv"));
    waiting.settings = FormDefaults::settings().toJson();
    const QString waitingId = queue().add(waiting);

    EncodeSettings series = FormDefaults::settings();
    series.rateValue = QStringLiteral("40");
    series.presetTitle = QStringLiteral("Ultra Fast");
    Preset preset = Preset::fromSettings(QStringLiteral("Series"), series);
    preset.container = Container::Mkv;
    QString error;
    QVERIFY2(m_app.controller->presetStore().save(preset, &error), qPrintable(error));
    window().refreshPresetChoice();
    QComboBox *choice = window().presetChoice();
    choice->setCurrentIndex(choice->findText(QStringLiteral("Series")));
    QCOMPARE(choice->currentText(), QStringLiteral("Series"));

    const ModalAnswerer::Seen summary =
        addFrom({normal, noVideo, existing, sameA, sameB, queued}, out.path());
    QCOMPARE(summary.title, QStringLiteral("Added 2 of 6 files to the queue"));
    const QString text = summary.informativeText;
    const QString skipped = text.section(QStringLiteral("Skipped:\n"), 1);
    QVERIFY2(text.startsWith(QStringLiteral("Added:\n• ep1.mkv → ep1-export.mkv\n"
                                            "• same.mkv → same-export.mkv\n\nSkipped:\n")),
             qPrintable(text));
    QVERIFY2(skipped.contains(QStringLiteral("• music.m4a: No video stream was found")),
             qPrintable(text));
    QVERIFY2(skipped.contains(QStringLiteral("• old.mkv: ") +
                              QDir::toNativeSeparators(old.fileName()) + QStringLiteral(" exists")),
             qPrintable(text));
    QVERIFY2(skipped.contains(QStringLiteral("• same.mkv: ") +
                              QDir::toNativeSeparators(out.filePath("same-export.mkv")) +
                              QStringLiteral(" is the destination of same.mkv")),
             qPrintable(text));
    QVERIFY2(skipped.contains(QStringLiteral("• queued.mkv: ")), qPrintable(text));

    // Two jobs behind the waiting one, with the preset's settings and name.
    QCOMPARE(queue().jobs().size(), 3);
    const QueueJob &first = queue().jobs().at(1);
    QCOMPARE(first.source, normal);
    QCOMPARE(first.destination, out.filePath(QStringLiteral("ep1-export.mkv")));
    QCOMPARE(first.presetName, QStringLiteral("Series"));
    QCOMPARE(queue().jobs().at(2).source, sameA);
    const QString row = window().model()->text(1, kSettingsColumn);
    QVERIFY2(row.startsWith(QStringLiteral("Preset: Series · CRF 40 · ultrafast")),
             qPrintable(row));
    QVERIFY(row.endsWith(QStringLiteral(".mkv")));

    // The run: the waiting job has no source and fails; the added ones encode.
    queue().remove(waitingId);
    QPushButton *addButton = window().findChild<QPushButton *>(QStringLiteral("addFilesButton"));
    {
        ModalAnswerer endOfRun;
        window().startQueue();
        QVERIFY(runner().isRunning());
        // While a job runs, more come in the same way.
        QVERIFY(addButton->isEnabled());
        const ModalAnswerer::Seen more = addFrom({late}, out.path());
        QCOMPARE(more.title, QStringLiteral("Added 1 of 1 files to the queue"));
        // A run that ended before the last one was added is started again.
        if (!runner().isRunning() && queue().nextWaiting())
            window().startQueue();
        QTRY_VERIFY_WITH_TIMEOUT(!runner().isRunning(), kJobTimeout);
    }
    QCOMPARE(states(queue()), (QStringList{"done", "done", "done"}));
    for (const char *name : {"ep1-export.mkv", "same-export.mkv", "late-export.mkv"})
        QVERIFY2(QFileInfo(out.filePath(QLatin1String(name))).size() > 0, name);

    // The job's settings, not the form's, are the last used.
    const std::optional<Preset> last =
        m_app.controller->presetStore().load(PresetStore::lastUsedName, &error);
    QVERIFY2(last, qPrintable(error));
    QCOMPARE(last->settings.toJson(), preset.settings.toJson());
    QCOMPARE(last->container, Container::Mkv);
}

// A library of three levels below the folder chosen, with a link back to its top, files that
// are no videos, an audio file named as a video, and a folder that cannot be read: each video
// becomes a job whose destination mirrors its subfolder; the rest is said in one summary.
void AddFilesTest::addFolderMirrorsItsTree()
{
    const QDir root(QDir(m_media->path()).filePath(QStringLiteral("library")));
    for (const char *video : {"library/ep1.mkv", "library/S1/ep10.mkv", "library/S1/ep2.mkv",
                              "library/S1/Extras/bonus.mkv", "library/S1/Extras/Deep/deep.mkv",
                              "library/S2/locked/z.mkv"})
        QVERIFY(!clip(QLatin1String(video)).isEmpty());
    QVERIFY(!clip(QStringLiteral("library/S2/song.mkv"), false).isEmpty());
    for (const char *other : {"notes.txt", "cover.jpg"}) {
        QFile file(root.filePath(QLatin1String(other)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(root.path(), root.filePath(QStringLiteral("S1/loop"))));
    const QString locked = root.filePath(QStringLiteral("S2/locked"));
    QVERIFY(QFile::setPermissions(locked, {}));
    const QDir out(QDir(m_media->path()).filePath(QStringLiteral("out")));
    QVERIFY(QDir().mkpath(out.path()));

    QSignalSpy added(&window(), &QueueWindow::filesAdded);
    ModalAnswerer answerer;
    answerer.chooseFile(root.path());
    answerer.chooseFile(out.path());
    answerer.clickButton(QStringLiteral("OK"));
    {
        // The walk's thread starts in here, without the rights that pass over mode 000.
        FileRightsDropped dropped;
        QVERIFY(dropped.isInEffect());
        window().findChild<QPushButton *>(QStringLiteral("addFolderButton"))->click();
    }
    // The window stays in use while the folder is read and its files probed.
    QVERIFY(!window().findChild<QPushButton *>(QStringLiteral("addFolderButton"))->isEnabled());
    QVERIFY(added.wait(60000));
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(answerer.seen().size(), 3);
    QCOMPARE(answerer.seen().at(0).title,
             QStringLiteral("Choose a folder of videos to add to the queue"));
    QCOMPARE(answerer.seen().at(1).title,
             QStringLiteral("Choose the folder for the encoded videos"));
    const ModalAnswerer::Seen summary = answerer.seen().at(2);
    QCOMPARE(summary.title, QStringLiteral("Added 5 of 6 files to the queue"));
    const QString text = summary.informativeText;
    QVERIFY2(text.startsWith(QStringLiteral("Added:\n"
                                            "• ep1.mkv → ep1-export.mp4\n"
                                            "• S1/ep2.mkv → S1/ep2-export.mp4\n"
                                            "• S1/ep10.mkv → S1/ep10-export.mp4\n"
                                            "• S1/Extras/bonus.mkv → S1/Extras/bonus-export.mp4\n"
                                            "• S1/Extras/Deep/deep.mkv → "
                                            "S1/Extras/Deep/deep-export.mp4\n\n"
                                            "Skipped:\n"
                                            "• S2/song.mkv: No video stream was found")),
             qPrintable(text));
    QVERIFY2(text.contains(
                 QStringLiteral(
                     "\n• S1/loop/: a link to a folder read already; not read again\n"
                     "• S2/locked/: could not be read (Permission denied)\n"
                     "• other files, not videos by their names (pictures, subtitles, notes...): 2\n"
                     "\nThe encoded files go to ") +
                 QDir::toNativeSeparators(out.path()) + QLatin1Char('.')),
             qPrintable(text));

    // The rows, in the order of the summary, each written into its own subfolder.
    const QStringList expected{"ep1", "S1/ep2", "S1/ep10", "S1/Extras/bonus",
                               "S1/Extras/Deep/deep"};
    QCOMPARE(queue().jobs().size(), expected.size());
    for (int row = 0; row < expected.size(); ++row) {
        const QueueJob &job = queue().jobs().at(row);
        QCOMPARE(job.source, root.filePath(expected[row] + ".mkv"));
        QCOMPARE(job.destination, out.filePath(expected[row] + "-export.mp4"));
        QCOMPARE(job.state, JobState::Waiting);
        QCOMPARE(window().model()->text(row, QueueTableModel::DestinationColumn),
                 QFileInfo(job.destination).fileName());
        QVERIFY(QFileInfo(job.destination).absoluteDir().exists());
    }
    QVERIFY(!QFileInfo::exists(out.filePath(QStringLiteral("S2"))));
    QVERIFY(window().findChild<QPushButton *>(QStringLiteral("addFolderButton"))->isEnabled());

    // The deepest one encodes into its folder.
    window().startQueue();
    QTRY_VERIFY_WITH_TIMEOUT(!runner().isRunning(), kJobTimeout);
    QCOMPARE(states(queue()), QStringList(expected.size(), QStringLiteral("done")));
    QVERIFY(QFileInfo(out.filePath(QStringLiteral("S1/Extras/Deep/deep-export.mp4"))).size() > 0);
}

// A folder dropped on the window: the encoded files of an earlier run, in a destination folder
// inside it, are not taken for new sources; an empty folder says so instead of adding nothing
// in silence.
void AddFilesTest::addFolderInsideItsDestination()
{
    const QDir root(QDir(m_media->path()).filePath(QStringLiteral("season")));
    QVERIFY(!clip(QStringLiteral("season/ep1.mkv")).isEmpty());
    QVERIFY(!clip(QStringLiteral("season/encoded/ep0-export.mkv")).isEmpty());
    const QString out = root.filePath(QStringLiteral("encoded"));

    QSignalSpy added(&window(), &QueueWindow::filesAdded);
    {
        ModalAnswerer answerer;
        answerer.chooseFile(out);
        answerer.clickButton(QStringLiteral("OK"));
        // Dropped on the list, the folder is taken as Add Folder takes it.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(root.path())});
        QWidget *table = window().table()->viewport();
        const QPoint at = table->mapTo(&window(), table->rect().center());
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window(), &drop);
        QVERIFY(added.wait(60000));
        QCOMPARE(answerer.seen().size(), 2);
        QCOMPARE(answerer.seen().at(1).title, QStringLiteral("Added 1 of 1 files to the queue"));
        QVERIFY2(answerer.seen().at(1).informativeText.contains(
                     QStringLiteral("• encoded/: the folder the encoded files go to; its files "
                                    "are not added")),
                 qPrintable(answerer.seen().at(1).informativeText));
    }
    QCOMPARE(queue().jobs().size(), 1);
    QCOMPARE(queue().jobs().at(0).destination,
             QDir(out).filePath(QStringLiteral("ep1-export.mp4")));

    const QString empty = QDir(m_media->path()).filePath(QStringLiteral("empty"));
    QVERIFY(QDir().mkpath(empty));
    ModalAnswerer answerer;
    answerer.clickButton(QStringLiteral("OK"));
    window().addFolderFrom(empty);
    QVERIFY(added.wait(60000));
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().at(0).title, QStringLiteral("No videos were found"));
    QCOMPARE(queue().jobs().size(), 1);
}

void AddFilesTest::multiSelectionDialogWithTheFormsSettings()
{
    const QString one = clip(QStringLiteral("a/one.mkv"));
    const QString two = clip(QStringLiteral("a/two.mkv"));
    QVERIFY(!one.isEmpty() && !two.isEmpty());
    const QString out = QDir(m_media->path()).filePath(QStringLiteral("a"));

    QSignalSpy added(&window(), &QueueWindow::filesAdded);
    ModalAnswerer answerer;
    answerer.chooseFiles({one, two});
    answerer.chooseFile(out);
    answerer.clickButton(QStringLiteral("OK"));
    window().findChild<QPushButton *>(QStringLiteral("addFilesButton"))->click();
    QVERIFY(added.wait(60000));
    QCOMPARE(answerer.seen().size(), 3);
    QCOMPARE(answerer.seen().at(0).title, QStringLiteral("Choose the videos to add to the queue"));
    QCOMPARE(answerer.seen().at(1).title,
             QStringLiteral("Choose the folder for the encoded videos"));
    QCOMPARE(answerer.seen().at(2).title, QStringLiteral("Added 2 of 2 files to the queue"));
    // The form's settings and container: MP4, the form's own destination rule.
    QCOMPARE(queue().jobs().size(), 2);
    QCOMPARE(queue().jobs().at(0).destination, QDir(out).filePath("one-export.mp4"));
    QCOMPARE(queue().jobs().at(1).destination, QDir(out).filePath("two-export.mp4"));
    QVERIFY(queue().jobs().at(0).presetName.isEmpty());
    QVERIFY(window().model()->text(0, kSettingsColumn).startsWith("CRF 20 · medium"));
}

void AddFilesTest::dropOfSeveralFiles()
{
    const QString one = clip(QStringLiteral("x/same.mkv"));
    const QString two = clip(QStringLiteral("y/same.mkv"));
    QVERIFY(!one.isEmpty() && !two.isEmpty());
    const QString out = QDir(m_media->path()).filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));

    QSignalSpy added(&window(), &QueueWindow::filesAdded);
    ModalAnswerer answerer;
    answerer.chooseFile(out);
    answerer.clickButton(QStringLiteral("OK"));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(one), QUrl::fromLocalFile(two),
                  QUrl(QStringLiteral("https://example.invalid/clip.mkv"))});
    // Onto the list, as a user drops them; the window takes them.
    QWidget *table = window().table()->viewport();
    const QPoint at = table->mapTo(&window(), table->rect().center());
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window(), &drop);
    QVERIFY(drop.isAccepted());
    QVERIFY(added.wait(60000));
    QCOMPARE(answerer.seen().size(), 2);
    // The address is named too, as not taken.
    QCOMPARE(answerer.seen().at(1).title, QStringLiteral("Added 1 of 3 files to the queue"));
    QVERIFY2(answerer.seen().at(1).informativeText.contains(
                 QStringLiteral("• clip.mkv: not a file on this computer")),
             qPrintable(answerer.seen().at(1).informativeText));
    QCOMPARE(queue().jobs().size(), 1);
    QCOMPARE(queue().jobs().at(0).source, one);
}

// Cancel in the progress window: the file being read is still added, the rest are not read
// and the summary says so; the choice of settings follows presets saved meanwhile.
void AddFilesTest::cancelLeavesTheRestOut()
{
    QStringList paths;
    for (const char *name : {"c/one.mkv", "c/two.mkv", "c/three.mkv"}) {
        paths << clip(QLatin1String(name));
        QVERIFY(!paths.constLast().isEmpty());
    }
    const QString out = QDir(m_media->path()).filePath(QStringLiteral("c"));

    // Saved on the form while the window is open: offered at once.
    QCOMPARE(window().presetChoice()->count(), 1);
    {
        ModalAnswerer answerer;
        answerer.typeText(QStringLiteral("Kept"));
        m_app.controller->presetSaveAs(m_app.controller->presetsButton);
    }
    QCOMPARE(window().presetChoice()->findText(QStringLiteral("Kept")), 1);

    QSignalSpy added(&window(), &QueueWindow::filesAdded);
    ModalAnswerer answerer;
    answerer.chooseFile(out);
    answerer.clickButton(QStringLiteral("OK"));
    // Its Cancel pressed as soon as the first job is in: the other two are not read.
    connect(&queue(), &JobQueue::changed, this, [this] {
        if (auto *progress =
                window().findChild<QProgressDialog *>(QStringLiteral("addFilesProgress")))
            progress->findChild<QPushButton *>()->click();
    });
    window().addFilesFrom(paths);
    QVERIFY(added.wait(60000));
    disconnect(&queue(), nullptr, this, nullptr);
    const QList<ModalAnswerer::Seen> &seen = answerer.seen();
    QCOMPARE(seen.size(), 2);
    QCOMPARE(queue().jobs().size(), 1);
    QCOMPARE(seen.at(1).title, QStringLiteral("Added 1 of 3 files to the queue"));
    QCOMPARE(seen.at(1).informativeText.count(QStringLiteral("not looked at: cancelled")), 2);
    QVERIFY(window().findChild<QPushButton *>(QStringLiteral("addFilesButton"))->isEnabled());
}

// Cancel, Escape and the close box of the progress window, pressed as a user does while the
// prober reads the first of 300 files: the probe under way is stopped with the batch (this
// prober would take ten minutes), no other file is read, and the summary of 300 lines fits
// the screen with its OK button on it.
void AddFilesTest::cancelStopsTheProbeUnderWay_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close box") << "close";
}

void AddFilesTest::cancelStopsTheProbeUnderWay()
{
    QFETCH(QString, how);
    // The shell waits on a child of its own: a stop must reach the whole group.
    // It notes the file it was asked about: the last argument.
    const QString log = fakeProber(
        "#!/bin/sh\nfor file; do :; done\necho \"$file\" >> '%LOG%'\nsleep 613\nexit 0\n");
    QVERIFY(!log.isEmpty());
    const QStringList paths = entries(QDir(m_media->path()).filePath(QStringLiteral("many")), 300);
    QVERIFY(!paths.isEmpty());
    const QString out = QDir(m_media->path()).filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));

    QSignalSpy added(&window(), &QueueWindow::filesAdded);
    ModalAnswerer answerer;
    answerer.chooseFile(out);
    // The summary is looked at while it is open: where it is, and where its OK button is.
    QRect summary;
    QRect okButton;
    QRect screen;
    QString title;
    QTimer summaryWatch;
    connect(&summaryWatch, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->text().startsWith(QStringLiteral("Added")))
            return;
        summaryWatch.stop();
        title = box->text();
        summary = box->frameGeometry();
        screen = box->screen()->availableGeometry();
        QAbstractButton *ok = box->buttons().value(0);
        okButton = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        ok->click();
    });
    summaryWatch.start(10);
    window().addFilesFrom(paths);
    auto *progress = window().findChild<QProgressDialog *>(QStringLiteral("addFilesProgress"));
    QVERIFY(progress);
    // The first probe runs; the window takes input meanwhile.
    const auto probed = [&log] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QTRY_VERIFY_WITH_TIMEOUT(probed().endsWith('\n'), 30000);
    QTRY_VERIFY(progress->isVisible());
    if (how == QLatin1String("cancel"))
        QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(progress, Qt::Key_Escape);
    else
        progress->close();
    // Far less than the probe under way would take: it was stopped, not waited for.
    QVERIFY(added.wait(60000));
    QCOMPARE(title, QStringLiteral("Added 0 of 300 files to the queue"));
    QCOMPARE(probed(), QFile::encodeName(paths.first()) + '\n');
    QVERIFY(queue().jobs().isEmpty());
    QCOMPARE(ProcessTable::mentioning(paths.first()), QList<qint64>());
    const auto sleeping = [] {
        const QList<ProcessTable::Process> all = ProcessTable::all();
        return std::any_of(all.begin(), all.end(), [](const ProcessTable::Process &p) {
            return !p.zombie() && p.arguments == QStringList{"sleep", "613"};
        });
    };
    QTRY_VERIFY(!sleeping());
    QVERIFY2(screen.contains(summary), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                      .arg(summary.x())
                                                      .arg(summary.y())
                                                      .arg(summary.width())
                                                      .arg(summary.height())
                                                      .arg(screen.width())
                                                      .arg(screen.height())));
    QVERIFY(summary.contains(okButton));
}

// The data folder on a small disk that fills during the batch: the summary says how many of
// the added jobs are saved, and closing the window then asks; going back keeps the app,
// Export writes the whole queue elsewhere and lets it quit.
void AddFilesTest::fullDiskSaysWhatIsSavedAndQuitAsks()
{
    // A real probe of a real clip, given back at once for every file.
    const QString sample = clip(QStringLiteral("sample.mkv"));
    QVERIFY(!sample.isEmpty());
    QProcess probe;
    probe.start(QDir(QString::fromUtf8(TESSOR_BUNDLE_DIR)).filePath(QStringLiteral("mediainfo")),
                {QStringLiteral("--Output=XML"), sample});
    QVERIFY(probe.waitForFinished(60000));
    const QString canned = QDir(m_media->path()).filePath(QStringLiteral("probe.xml"));
    {
        QFile file(canned);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(probe.readAllStandardOutput());
    }
    QVERIFY(!fakeProber("#!/bin/sh\nexec cat '" + QFile::encodeName(canned) + "'\n").isEmpty());

    const QString folder = QueueStore::defaultDirectory();
    QVERIFY(QDir().mkpath(folder));
    destroyApplication(m_app);
    m_disk = std::make_unique<SmallDisk>(folder, 64);
    if (!m_disk->mounted())
        QSKIP("no small disk: mounting a tmpfs needs root");
    m_app = buildApplication();
    m_app.controller->queueRunner->open();
    m_app.window->show();
    window().show();
    // Room for the queue with a few jobs in it, not for 40.
    QVERIFY(m_disk->fill(8 * 1024));
    const QStringList paths = entries(QDir(m_media->path()).filePath(QStringLiteral("full")), 40);
    const QString out = QDir(m_media->path()).filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));

    const ModalAnswerer::Seen summary = addFrom(paths, out);
    QCOMPARE(summary.title, QStringLiteral("Added 40 of 40 files to the queue"));
    QCOMPARE(queue().jobs().size(), 40);
    const int saved = static_cast<int>(
        std::count_if(queue().jobs().begin(), queue().jobs().end(),
                      [this](const QueueJob &job) { return runner().isSaved(job.id); }));
    QVERIFY2(saved > 0 && saved < 40, qPrintable(QString::number(saved)));
    QVERIFY2(summary.informativeText.contains(
                 QStringLiteral("Only %1 of the 40 added jobs are saved.").arg(saved)),
             qPrintable(summary.informativeText));
    QVERIFY2(summary.informativeText.contains(QStringLiteral("No space left on device")),
             qPrintable(summary.informativeText));

    // Closing the window asks; Go Back keeps everything.
    {
        ModalAnswerer answerer;
        answerer.clickButton(UnsavedQueueGuard::goBackButton());
        QVERIFY(!m_app.window->close());
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().at(0).title, UnsavedQueueGuard::questionTitle());
        QVERIFY2(
            answerer.seen().at(0).informativeText.contains(
                QStringLiteral("%1 jobs in the queue are not in its saved file").arg(40 - saved)),
            qPrintable(answerer.seen().at(0).informativeText));
    }
    QVERIFY(m_app.window->isVisible());
    // Ctrl+Q asks the same, and Go Back keeps the app.
    {
        auto *quitGuard = m_app.controller->findChild<QuitGuard *>();
        QVERIFY(quitGuard);
        ModalAnswerer answerer;
        answerer.clickButton(UnsavedQueueGuard::goBackButton());
        quitGuard->quit();
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().at(0).title, UnsavedQueueGuard::questionTitle());
    }
    QVERIFY(m_app.window->isVisible());
    // Export writes the queue elsewhere, whole, and the window may close.
    const QString exported = QDir(m_media->path()).filePath(QStringLiteral("queue-copy.json"));
    {
        ModalAnswerer answerer;
        answerer.clickButton(UnsavedQueueGuard::exportButton());
        answerer.chooseFile(exported);
        answerer.clickButton(QStringLiteral("OK"));
        QVERIFY(m_app.window->close());
        QCOMPARE(answerer.seen().value(1).title, QStringLiteral("Export the queue as"));
    }
    QFile file(exported);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString error;
    const auto jobs = QueueDocument::fromJson(file.readAll(), &error);
    QVERIFY2(jobs, qPrintable(error));
    QCOMPARE(jobs->size(), 40);
    destroyApplication(m_app);
}

// An entry added in Watch Folders is watched by the window that holds the queue: a video moved
// into the folder becomes a waiting job with the form's settings, its destination in the
// entry's folder. The dialog's row shows the entry, and its check box and Remove change the
// shared list.
void AddFilesTest::windowWatchesTheDialogsFolders()
{
    const QString in = m_media->filePath(QStringLiteral("in"));
    const QString out = m_media->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(in));
    WatchFoldersDialog dialog(
        QueueStore::defaultDirectory(), &m_app.controller->presetStore(),
        [this] { return m_app.controller->formPreset(); }, true);
    WatchEntryDialog fields(&m_app.controller->presetStore(),
                            [this] { return m_app.controller->formPreset(); });
    fields.folderField()->setText(in);
    fields.destinationField()->setText(out);
    fields.settleField()->setValue(1);
    QString error;
    const std::optional<WatchEntry> entry = fields.entry(&error);
    QVERIFY2(entry, qPrintable(error));
    QVERIFY(dialog.addEntry(*entry));
    QTableWidget *table = dialog.table();
    QStringList row;
    for (int column = 0; column < 4; ++column)
        row << table->item(0, column)->text();
    QCOMPARE(row, (QStringList{in, QStringLiteral("No"), QStringLiteral("Form settings"), out}));
    QCOMPARE(table->item(0, 4)->checkState(), Qt::Unchecked);

    const QString arrived = QDir(in).filePath(QStringLiteral("recorded.mkv"));
    QVERIFY(QFile::rename(clip(QStringLiteral("made.mkv")), arrived));
    QTRY_VERIFY_WITH_TIMEOUT(!queue().jobs().isEmpty(), 60000);
    const QueueJob job = queue().jobs().constFirst();
    QCOMPARE(job.source, arrived);
    QCOMPARE(job.destination, QDir(out).filePath(QStringLiteral("recorded-export.mp4")));
    QCOMPARE(job.state, JobState::Waiting);
    EncodeSettings form = m_app.controller->encodeSettings();
    const std::optional<EncodeSettings> queued = job.settingsRecord(&error);
    QVERIFY2(queued, qPrintable(error));
    QCOMPARE(queued->rateValue, form.rateValue);
    QCOMPARE(queued->presetTitle, form.presetTitle);

    table->item(0, 4)->setCheckState(Qt::Checked);
    std::optional<QList<WatchEntry>> saved = WatchList(QueueStore::defaultDirectory()).load(&error);
    QVERIFY2(saved, qPrintable(error));
    QVERIFY(saved->constFirst().startQueue);
    QVERIFY(dialog.removeRow(0));
    saved = WatchList(QueueStore::defaultDirectory()).load(&error);
    QVERIFY2(saved, qPrintable(error));
    QVERIFY(saved->isEmpty());
    QCOMPARE(table->rowCount(), 0);
}

QTEST_MAIN(AddFilesTest)
#include "tst_addfiles.moc"
