// Watched folders in the core, with no window: real files written by a slow writer (chunks
// with pauses, the file held open as a recorder holds it), probed by the bundled mediainfo
// and queued through the queue's session; what is never taken; and the file of a real job
// that lands in the watched folder.

#include "encoder/FormDefaults.h"
#include "job/JobRunner.h"
#include "platform/AppTemporaryFolder.h"
#include "platform/Bundle.h"
#include "queue/QueueSession.h"
#include "watch/FolderWatch.h"
#include "watch/WatchList.h"
#include "watch/WatchMemory.h"

#include "MediaFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace
{
constexpr int kSettleTimeout = 60000;
constexpr int kJobTimeout = 120000;

class QuietClient : public QueueSessionClient
{
public:
    bool confirmChangedSource(const QueueJob &) override { return false; }
    bool confirmAppearedDestination(const QueueJob &) override { return false; }
    void tellSaveFailed(const QString &, const QString &) override {}
};

// One holder of the queue with its watch, as the window or `tessor watch` has them.
struct Holder {
    Holder(JobRunner *runner, const QString &directory)
        : session(runner, directory, &client), watch(session, directory)
    {
        QObject::connect(&watch, &FolderWatch::event, &watch,
                         [this](const WatchEvent &event) { events.append(event); });
    }
    bool open()
    {
        if (!session.acquire())
            return false;
        session.restore(session.load());
        watch.setCheckInterval(100);
        watch.start();
        return true;
    }
    bool saw(WatchEvent::Kind kind, const QString &path) const
    {
        return std::any_of(events.begin(), events.end(), [&](const WatchEvent &event) {
            return event.kind == kind && event.path == path;
        });
    }
    QStringList jobSources() const
    {
        QStringList sources;
        for (const QueueJob &job : session.queue().jobs())
            sources << job.source;
        return sources;
    }

    QuietClient client;
    QueueSession session;
    FolderWatch watch;
    QList<WatchEvent> events;
};

// Copies `from` to `to` in `chunks` pieces with `pauseSeconds` between them, holding the file
// open the whole time, as a recorder or a download does.
void startSlowWriter(QProcess &writer, const QString &from, const QString &to, int chunks,
                     double pauseSeconds)
{
    const QString script = QStringLiteral(
        "size=$(stat -c %s \"$1\"); chunk=$(( (size + $3 - 1) / $3 )); exec 3>\"$2\"; i=0; "
        "while [ $i -lt $3 ]; do dd if=\"$1\" bs=$chunk skip=$i count=1 status=none >&3; "
        "i=$((i + 1)); [ $i -lt $3 ] && sleep $4; done; exec 3>&-");
    writer.start(QStringLiteral("sh"),
                 {QStringLiteral("-c"), script, QStringLiteral("writer"), from, to,
                  QString::number(chunks), QString::number(pauseSeconds)});
}

// A complete file appears at once, as a move into the folder makes it appear.
bool placeWhole(const QString &from, const QString &to)
{
    const QString hidden = QFileInfo(to).dir().filePath(QStringLiteral(".placing"));
    QFile::remove(hidden);
    return QFile::copy(from, hidden) && QFile::rename(hidden, to);
}

} // namespace

class WatchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void slowlyWrittenFiles_data();
    void slowlyWrittenFiles();
    void neverTaken_data();
    void neverTaken();
    void outputOfARealJobIsIgnored_data();
    void outputOfARealJobIsIgnored();
    void listSharedAndDamagedListRefused();

private:
    QString clip() const { return m_clips.filePath(QStringLiteral("clip.mkv")); }
    QString in(const QString &name = QString()) const
    {
        return QDir::cleanPath(m_work->filePath(QStringLiteral("in/") + name));
    }
    QString data() const { return m_work->filePath(QStringLiteral("data")); }
    WatchEntry entry(const QString &destination, bool subfolders = false, bool start = false) const;
    void addEntry(const WatchEntry &entry);

    QTemporaryDir m_clips;
    std::unique_ptr<QTemporaryDir> m_work;
    AppTemporaryFolder m_folder;
};

void WatchTest::initTestCase()
{
    QVERIFY(m_clips.isValid());
    MediaFixtures::Clip tiny;
    tiny.seconds = 0.5;
    tiny.width = 160;
    tiny.height = 96;
    tiny.audio = false;
    QVERIFY(MediaFixtures::make(clip(), tiny));
    m_folder.create();
}

void WatchTest::init()
{
    Bundle::setDirectory(QString::fromUtf8(TESSOR_BUNDLE_DIR));
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    QVERIFY(QDir().mkpath(in()));
}

WatchEntry WatchTest::entry(const QString &destination, bool subfolders, bool start) const
{
    WatchEntry e;
    e.folder = in();
    e.destination = destination;
    e.subfolders = subfolders;
    e.startQueue = start;
    e.settleSeconds = 1;
    e.settings = FormDefaults::settings();
    e.settings.presetTitle = QStringLiteral("Ultra Fast");
    e.settings.rateValue = QStringLiteral("30");
    e.extension = QStringLiteral(".mkv");
    return e;
}

void WatchTest::addEntry(const WatchEntry &e)
{
    QString error;
    QVERIFY2(
        WatchList(data()).change([&](QList<WatchEntry> &entries) { entries.append(e); }, &error),
        qPrintable(error));
}

// A file written in chunks, with pauses longer than the settle time while the writer holds it
// open, is queued once it is whole, and once only: not again at a rescan, after a rename, or
// after a restart even once its job has left the queue. One deleted before it settles is
// never queued.
void WatchTest::slowlyWrittenFiles_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("left as it is") << QStringLiteral("rescan");
    QTest::newRow("renamed after it was queued") << QStringLiteral("rename");
    QTest::newRow("restart after its job was removed") << QStringLiteral("restart");
    QTest::newRow("deleted before it settled") << QStringLiteral("delete");
}

void WatchTest::slowlyWrittenFiles()
{
    QFETCH(QString, then);
    addEntry(entry(m_work->filePath(QStringLiteral("out"))));
    JobRunner idle(nullptr);
    auto holder = std::make_unique<Holder>(&idle, data());
    QVERIFY(holder->open());

    const QString file = in(QStringLiteral("show.mkv"));
    QProcess writer;
    startSlowWriter(writer, clip(), file, 4, 1.5);
    QVERIFY(writer.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(holder->saw(WatchEvent::Kind::Arrived, file), kSettleTimeout);

    if (then == QLatin1String("delete")) {
        QVERIFY(QFile::remove(file));
        QTRY_VERIFY_WITH_TIMEOUT(holder->saw(WatchEvent::Kind::Gone, file), kSettleTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(writer.state() == QProcess::NotRunning, kSettleTimeout);
        holder->watch.rescan();
        QVERIFY(!holder->saw(WatchEvent::Kind::Queued, file));
        QCOMPARE(holder->jobSources(), QStringList());
        return;
    }

    // The watch works on while the writer writes: the wait runs the event loop.
    QTRY_VERIFY_WITH_TIMEOUT(writer.state() == QProcess::NotRunning, kSettleTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(holder->saw(WatchEvent::Kind::Queued, file), kSettleTimeout);
    QCOMPARE(holder->jobSources(), QStringList{file});
    // Queued whole: the pauses of the open file were not taken for its end.
    QCOMPARE(holder->session.queue().jobs().constFirst().sourceSize, QFileInfo(clip()).size());
    QCOMPARE(holder->session.queue().jobs().constFirst().destination,
             m_work->filePath(QStringLiteral("out/show-export.mkv")));

    QString again = file;
    holder->events.clear();
    if (then == QLatin1String("rename")) {
        again = in(QStringLiteral("show, renamed.mkv"));
        QVERIFY(QFile::rename(file, again));
        // The same file, touched: still the same.
        QFile touched(again);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                    QFileDevice::FileModificationTime));
        touched.close();
    } else if (then == QLatin1String("restart")) {
        QVERIFY(holder->session.queue().remove(holder->session.queue().jobs().constFirst().id));
        holder.reset();
        holder = std::make_unique<Holder>(&idle, data());
        QVERIFY(holder->open());
    }
    holder->watch.rescan();
    QVERIFY(!holder->saw(WatchEvent::Kind::Arrived, again));
    QCOMPARE(holder->jobSources(),
             then == QLatin1String("restart") ? QStringList() : QStringList{file});
}

// Files a watch never takes. A video placed after them shows the watch is at work.
void WatchTest::neverTaken_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Tessor's hidden temporary") << QStringLiteral(".tessor-4242-AbCdEf.mkv");
    QTest::newRow("no video type") << QStringLiteral("notes.txt");
    QTest::newRow("inside the entry's destination folder")
        << QStringLiteral("encoded/show-export.mkv");
    QTest::newRow("a queued job's destination") << QStringLiteral("other-export.mkv");
    QTest::newRow("there before the entry was made") << QStringLiteral("old.mkv");
}

void WatchTest::neverTaken()
{
    QFETCH(QString, name);
    const QString path = in(name);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    const bool before = name == QLatin1String("old.mkv");
    if (before)
        QVERIFY(placeWhole(clip(), path));
    const WatchEntry e = entry(in(QStringLiteral("encoded")), true);
    addEntry(e);
    WatchMemory memory(data());
    QCOMPARE(FolderWatch::rememberPresentFiles(e, memory), QString());
    JobRunner idle(nullptr);
    Holder holder(&idle, data());
    QVERIFY(holder.session.acquire());
    holder.session.restore(holder.session.load());
    EncodeSettings other = e.settings;
    other.source = m_clips.filePath(QStringLiteral("elsewhere.mkv"));
    other.destination = in(QStringLiteral("other-export.mkv"));
    holder.session.queue().add(QueueJob::waitingFor(other, false));
    holder.watch.setCheckInterval(100);
    holder.watch.start();
    if (!before)
        QVERIFY(placeWhole(clip(), path));

    const QString control = in(QStringLiteral("new.mkv"));
    QVERIFY(placeWhole(clip(), control));
    QTRY_VERIFY_WITH_TIMEOUT(holder.saw(WatchEvent::Kind::Queued, control), kSettleTimeout);
    holder.watch.rescan();
    QVERIFY(!holder.saw(WatchEvent::Kind::Arrived, path));
    QVERIFY(!holder.jobSources().contains(path));
}

// The file a watched job writes into the watched folder, or into a subfolder of it, is never
// taken for a new video: not while its job is in the queue, nor after a restart once the job
// has left it.
void WatchTest::outputOfARealJobIsIgnored_data()
{
    QTest::addColumn<QString>("destination");
    QTest::newRow("the watched folder itself") << QString();
    QTest::newRow("a subfolder of it") << QStringLiteral("encoded");
}

void WatchTest::outputOfARealJobIsIgnored()
{
    QFETCH(QString, destination);
    addEntry(entry(in(destination), true, true));
    JobRunner runner(&m_folder);
    runner.setEncoderPath(Bundle::pathForResource(QStringLiteral("x264")));
    auto holder = std::make_unique<Holder>(&runner, data());
    QVERIFY(holder->open());

    const QString source = in(QStringLiteral("episode.mkv"));
    QVERIFY(placeWhole(clip(), source));
    QTRY_VERIFY_WITH_TIMEOUT(holder->saw(WatchEvent::Kind::Started, source), kSettleTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(!holder->session.isRunning(), kJobTimeout);
    const QueueJob job = holder->session.queue().jobs().constFirst();
    QCOMPARE(job.state, JobState::Done);
    const QString output = QDir::cleanPath(job.destination);
    QCOMPARE(QFileInfo(output).absolutePath(), in(destination));
    QVERIFY(QFileInfo(output).size() > 0);

    holder->watch.rescan();
    QVERIFY(!holder->saw(WatchEvent::Kind::Arrived, output));
    QVERIFY(holder->session.queue().remove(job.id));
    holder.reset();
    holder = std::make_unique<Holder>(&runner, data());
    QVERIFY(holder->open());
    holder->watch.rescan();
    QVERIFY(!holder->saw(WatchEvent::Kind::Arrived, output));
    QCOMPARE(holder->jobSources(), QStringList());
}

// The list is one file the window and the command change in turn; a damaged one is said to
// be damaged and watches nothing rather than being written over.
void WatchTest::listSharedAndDamagedListRefused()
{
    const WatchEntry first = entry(m_work->filePath(QStringLiteral("out")));
    addEntry(first);
    WatchEntry second = first;
    second.folder = m_work->filePath(QStringLiteral("other"));
    second.presetName = QStringLiteral("Series");
    addEntry(second);
    QString error;
    const std::optional<QList<WatchEntry>> read = WatchList(data()).load(&error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(WatchEntries::toDocument(*read), WatchEntries::toDocument({first, second}));

    QFile file(WatchList(data()).filePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{\"format\": \"tessor-watch\", \"version\": 1, \"entries\": [{\"folder\": 3}]}");
    file.close();
    QVERIFY(!WatchList(data()).load(&error));
    QVERIFY2(error.contains(QStringLiteral("entry 1")), qPrintable(error));
    QVERIFY(!WatchList(data()).change([](QList<WatchEntry> &) {}, &error));
    JobRunner idle(nullptr);
    Holder holder(&idle, data());
    QVERIFY(holder.open());
    QVERIFY(holder.saw(WatchEvent::Kind::Problem, QString()));
    QVERIFY(holder.watch.entries().isEmpty());
}

QTEST_GUILESS_MAIN(WatchTest)
#include "tst_watch.moc"
