// Add Files in the queue window with the real prober and encoder on small clips: one job per
// video with a preset's settings, each destination proposed in one folder; a file without
// video, a destination that exists, one a waiting job writes and two that would clash with
// each other are skipped and said in one summary; the added jobs encode; more can be added
// while a job runs; the multi-selection dialog and a drop of several files take the same way.

#include "app/ApplicationBuilder.h"
#include "encoder/FormDefaults.h"
#include "form/TessorController.h"
#include "platform/Bundle.h"
#include "presets/Preset.h"
#include "presets/PresetStore.h"
#include "queue/QueueRunner.h"
#include "queue/QueueStore.h"
#include "queue/QueueWindow.h"

#include <MediaFixtures.h>
#include <ModalAnswerer.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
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

private:
    QString clip(const QString &relative, bool video = true);
    QueueWindow &window() { return *static_cast<QueueWindow *>(m_app.queueWindow); }
    JobQueue &queue() { return m_app.controller->queueRunner->queue(); }
    QueueRunner &runner() { return *m_app.controller->queueRunner; }
    // Adds through the window, answering the folder panel and the summary; the summary seen.
    ModalAnswerer::Seen addFrom(const QStringList &paths, const QString &folder);

    QTemporaryDir m_data;
    std::unique_ptr<QTemporaryDir> m_media;
    Application m_app;
};

void AddFilesTest::initTestCase()
{
    QVERIFY(m_data.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    if (MediaFixtures::ffmpegPath().isEmpty())
        QSKIP("ffmpeg is not installed");
}

void AddFilesTest::init()
{
    QDir(QueueStore::defaultDirectory()).removeRecursively();
    m_media = std::make_unique<QTemporaryDir>();
    Bundle::setDirectory(QString::fromUtf8(TESSOR_BUNDLE_DIR));
    m_app = buildApplication();
    m_app.controller->queueRunner->open();
    window().show();
}

void AddFilesTest::cleanup()
{
    destroyApplication(m_app);
    m_media.reset();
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
    if (!MediaFixtures::make(path, clip))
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
    const QString row = window().table()->item(1, kSettingsColumn)->text();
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
    QVERIFY(window().table()->item(0, kSettingsColumn)->text().startsWith("CRF 20 · medium"));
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
    QCOMPARE(answerer.seen().at(1).title, QStringLiteral("Added 1 of 2 files to the queue"));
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

QTEST_MAIN(AddFilesTest)
#include "tst_addfiles.moc"
