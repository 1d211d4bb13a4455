// The queue's session in the core, with no window: its run loop over real jobs of the bundled
// tools on tiny clips, the questions it asks its front end (answered here from a table), its
// stops, a termination signal in the middle of a job, and a save that fails.

#include "encoder/FormDefaults.h"
#include "job/EncodeJob.h"
#include "job/JobRunner.h"
#include "platform/AppTemporaryFolder.h"
#include "platform/Bundle.h"
#include "queue/QueueSession.h"

#include "GatedEncoder.h"
#include "MediaFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <unistd.h>

namespace
{
constexpr int kRunTimeout = 120000;

// A front end that answers from its table and writes down what it was asked and told.
class AnsweringClient : public QueueSessionClient
{
public:
    bool acceptChangedSource = false;
    bool acceptAppearedDestination = false;
    QStringList asked;
    QStringList told;
    QStringList skipped;
    QStringList starting;

    bool confirmChangedSource(const QueueJob &) override
    {
        asked << QStringLiteral("changed source");
        return acceptChangedSource;
    }
    bool confirmAppearedDestination(const QueueJob &) override
    {
        asked << QStringLiteral("appeared destination");
        return acceptAppearedDestination;
    }
    void tellSaveFailed(const QString &filePath, const QString &error) override
    {
        told << filePath + QStringLiteral(": ") + error;
    }
    void jobSkipped(const QueueJob &job, const QString &line) override
    {
        skipped << QFileInfo(job.source).fileName() + QStringLiteral(": ") + line;
    }
    void jobStarting(const QueueJob &job) override
    {
        starting << QFileInfo(job.destination).fileName();
    }
};

struct RunEnd {
    int done = -1;
    int failed = -1;
    bool complete = false;
};
} // namespace

class QueueSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void waitingJobsRunInOrder();
    void jobsThatCannotRun_data();
    void jobsThatCannotRun();
    void stopsBeforeTheNextJob_data();
    void stopsBeforeTheNextJob();
    void failedSaveIsToldOnce();
    // Last: the signal ends every event loop of this process from then on.
    void terminationSignalLeavesTheJobInterrupted();

private:
    QString clip(const QString &name) const { return m_clips.filePath(name); }
    // A waiting job of `source` into a new file of the test's folder.
    QueueJob waitingJob(const QString &source, const QString &destinationName) const;
    // A session over a fresh queue folder, opened, with `jobs` added.
    void open(QueueSession &session, const QList<QueueJob> &jobs);
    // Starts the run and waits for its end.
    static void run(QueueSession &session, RunEnd *end);
    static QueueJob entry(QueueSession &session, int row) { return session.queue().jobs().at(row); }

    QTemporaryDir m_clips;
    std::unique_ptr<QTemporaryDir> m_work;
    AppTemporaryFolder m_folder;
};

void QueueSessionTest::initTestCase()
{
    QVERIFY(m_clips.isValid());
    MediaFixtures::Clip tiny;
    tiny.seconds = 0.5;
    tiny.width = 160;
    tiny.height = 96;
    tiny.audio = false;
    QVERIFY(MediaFixtures::make(clip("a.mkv"), tiny));
    QVERIFY(MediaFixtures::make(clip("b.mkv"), tiny));
    QVERIFY(MediaFixtures::make(clip("c.mkv"), tiny));
}

void QueueSessionTest::init()
{
    Bundle::setDirectory(QString::fromUtf8(TESSOR_BUNDLE_DIR));
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
}

QueueJob QueueSessionTest::waitingJob(const QString &source, const QString &destinationName) const
{
    EncodeSettings s = FormDefaults::settings();
    s.source = source;
    s.destination = m_work->filePath(destinationName);
    s.presetTitle = QStringLiteral("Ultra Fast");
    s.rateValue = QStringLiteral("30");
    return QueueJob::waitingFor(s, false);
}

void QueueSessionTest::open(QueueSession &session, const QList<QueueJob> &jobs)
{
    QVERIFY(session.acquire());
    session.restore(session.load());
    for (const QueueJob &job : jobs)
        session.queue().add(job);
}

void QueueSessionTest::run(QueueSession &session, RunEnd *end)
{
    QObject::connect(&session, &QueueSession::runEnded, &session,
                     [end](int done, int failed, bool complete) {
                         *end = {done, failed, complete};
                     });
    session.start();
    QTRY_VERIFY_WITH_TIMEOUT(!session.isRunning(), kRunTimeout);
}

// Each waiting job runs in turn through the runner, queued and with this installation's
// encoder; the rows end done and the file says so.
void QueueSessionTest::waitingJobsRunInOrder()
{
    JobRunner runner(&m_folder);
    runner.setEncoderPath(Bundle::pathForResource(QStringLiteral("x264")));
    AnsweringClient client;
    QStringList started;
    connect(&runner, &JobRunner::jobStarted, this, [&](EncodeJob *job) {
        started << QStringLiteral("%1 queued %2 encoder %3")
                       .arg(QFileInfo(job->settings().destination).fileName())
                       .arg(job->isQueued())
                       .arg(job->settings().x264Path == runner.encoderPath());
    });
    const QString queueFolder = m_work->filePath(QStringLiteral("queue"));
    QueueSession session(&runner, queueFolder, &client);
    QueueJob first = waitingJob(clip("a.mkv"), QStringLiteral("1.mkv"));
    // Saved on another machine with its own encoder: this one's runs it.
    QJsonObject elsewhere = first.settings;
    elsewhere.insert(QStringLiteral("x264Path"), QStringLiteral("/nowhere/x264"));
    first.settings = elsewhere;
    open(session, {first, waitingJob(clip("b.mkv"), QStringLiteral("2.mkv")),
                   waitingJob(clip("c.mkv"), QStringLiteral("3.mkv"))});

    RunEnd end;
    run(session, &end);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(started, (QStringList{"1.mkv queued 1 encoder 1", "2.mkv queued 1 encoder 1",
                                   "3.mkv queued 1 encoder 1"}));
    QCOMPARE(client.starting, (QStringList{"1.mkv", "2.mkv", "3.mkv"}));
    QCOMPARE(end.done, 3);
    QCOMPARE(end.failed, 0);
    QVERIFY(end.complete);
    QVERIFY(client.asked.isEmpty());
    QVERIFY(client.skipped.isEmpty());
    const QList<QueueJob> saved = QueueStore(queueFolder).load().jobs;
    QCOMPARE(saved.size(), 3);
    for (const QueueJob &job : saved) {
        QCOMPARE(job.state, JobState::Done);
        QVERIFY(QFileInfo(job.destination).size() > 0);
    }
}

// What stops a waiting job before it starts: a question the front end answers, or a fault
// that fails the job with the line its row keeps.
void QueueSessionTest::jobsThatCannotRun_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("line");

    const QStringList none;
    const QStringList source{QStringLiteral("changed source")};
    const QStringList destination{QStringLiteral("appeared destination")};
    QTest::newRow("changed source, refused")
        << "touch source" << false << source << "cancelled"
        << "Not encoded: the source changed after the job was added.";
    QTest::newRow("changed source, accepted") << "touch source" << true << source << "done"
                                              << "";
    QTest::newRow("missing source") << "remove source" << false << none << "failed"
                                    << "The source file could not be found.";
    QTest::newRow("destination is a folder") << "destination folder" << false << none << "failed"
                                             << "The destination is a folder.";
    QTest::newRow("destination appeared, refused")
        << "destination appears" << false << destination << "cancelled"
        << "Not overwritten: the destination appeared after the job was added.";
    QTest::newRow("destination appeared, accepted")
        << "destination appears" << true << destination << "done"
        << "";
    QTest::newRow("settings unreadable")
        << "bad settings" << false << none << "failed"
        << "The saved settings could not be read: The encode settings have no \"format\" key.";
    QTest::newRow("encoder missing")
        << "no encoder" << false << none << "failed"
        << "Tessor's x264 encoder is missing from its installation. Reinstall Tessor.";
}

void QueueSessionTest::jobsThatCannotRun()
{
    QFETCH(QString, change);
    QFETCH(bool, answer);
    QFETCH(QStringList, asked);
    QFETCH(QString, state);
    QFETCH(QString, line);

    JobRunner runner(&m_folder);
    runner.setEncoderPath(Bundle::pathForResource(QStringLiteral("x264")));
    AnsweringClient client;
    client.acceptChangedSource = answer;
    client.acceptAppearedDestination = answer;
    QueueSession session(&runner, m_work->filePath(QStringLiteral("queue")), &client);
    const QString source = m_work->filePath(QStringLiteral("source.mkv"));
    QVERIFY(QFile::copy(clip("a.mkv"), source));
    QueueJob job = waitingJob(source, QStringLiteral("out.mkv"));
    if (change == QLatin1String("bad settings"))
        job.settings.remove(QStringLiteral("format"));
    open(session, {job});

    if (change == QLatin1String("touch source")) {
        QFile grown(source);
        QVERIFY(grown.open(QIODevice::Append));
        grown.write("more");
    } else if (change == QLatin1String("remove source")) {
        QVERIFY(QFile::remove(source));
    } else if (change == QLatin1String("destination folder")) {
        QVERIFY(QDir(m_work->path()).mkdir(QStringLiteral("out.mkv")));
    } else if (change == QLatin1String("destination appears")) {
        QFile appeared(m_work->filePath(QStringLiteral("out.mkv")));
        QVERIFY(appeared.open(QIODevice::WriteOnly));
    } else if (change == QLatin1String("no encoder")) {
        runner.setEncoderPath(QString());
    }

    RunEnd end;
    run(session, &end);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(client.asked, asked);
    const QueueJob ended = entry(session, 0);
    QCOMPARE(jobStateKey(ended.state), state);
    QCOMPARE(ended.errorLine, line);
    const bool done = state == QLatin1String("done");
    QCOMPARE(end.done, done ? 1 : 0);
    QCOMPARE(end.failed, state == QLatin1String("failed") ? 1 : 0);
    QVERIFY(end.complete);
    // A job that never ran is told to the front end with its line; one that ran is not.
    QCOMPARE(client.skipped,
             done ? QStringList() : QStringList{QStringLiteral("source.mkv: ") + line});
    // Nothing of a job that did not run was started or left behind.
    QCOMPARE(client.starting.size(), done || change == QLatin1String("bad settings") ||
                                             change == QLatin1String("no encoder")
                                         ? 1
                                         : 0);
    if (!done && change != QLatin1String("destination appears") &&
        change != QLatin1String("destination folder"))
        QVERIFY(!QFileInfo::exists(m_work->filePath(QStringLiteral("out.mkv"))));
}

// "Stop after this job" and the panel's "Stop Queue" both let the running job end as it
// would, then start no other: the run ends incomplete with the rest still waiting.
void QueueSessionTest::stopsBeforeTheNextJob_data()
{
    QTest::addColumn<bool>("afterCurrent");
    QTest::newRow("stop after this job") << true;
    QTest::newRow("stop requested") << false;
}

void QueueSessionTest::stopsBeforeTheNextJob()
{
    QFETCH(bool, afterCurrent);
    GatedEncoder encoder;
    Bundle::setDirectory(encoder.directory());
    JobRunner runner(&m_folder);
    runner.setEncoderPath(Bundle::pathForResource(QStringLiteral("x264")));
    AnsweringClient client;
    QueueSession session(&runner, m_work->filePath(QStringLiteral("queue")), &client);
    open(session, {waitingJob(clip("a.mkv"), QStringLiteral("1.mkv")),
                   waitingJob(clip("b.mkv"), QStringLiteral("2.mkv"))});
    QSignalSpy stateChanges(&session, &QueueSession::runStateChanged);
    RunEnd end;
    connect(&session, &QueueSession::runEnded, this, [&end](int done, int failed, bool complete) {
        end = {done, failed, complete};
    });
    session.start();
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(1), kRunTimeout);
    QCOMPARE(session.currentId(), entry(session, 0).id);
    QCOMPARE(entry(session, 0).state, JobState::Running);
    if (afterCurrent)
        session.setStopAfterCurrent(true);
    else
        session.requestStop();
    encoder.release(1);
    QTRY_VERIFY_WITH_TIMEOUT(!session.isRunning(), kRunTimeout);
    QCOMPARE(end.done, 1);
    QCOMPARE(end.failed, 0);
    QVERIFY(!end.complete);
    QCOMPARE(entry(session, 0).state, JobState::Done);
    QCOMPARE(entry(session, 1).state, JobState::Waiting);
    QVERIFY(!encoder.isWaiting(2));
    QVERIFY(session.currentId().isEmpty());
    // The stop is for that run only: the next one starts clean.
    QVERIFY(!session.stopAfterCurrent());
    QVERIFY(stateChanges.size() >= 2);
}

// A queue whose folder cannot be written keeps its changes in memory and says so once, not at
// every change; a good save clears it, and the next failure is said again.
void QueueSessionTest::failedSaveIsToldOnce()
{
    JobRunner runner(&m_folder);
    AnsweringClient client;
    const QString queueFolder = m_work->filePath(QStringLiteral("queue"));
    QueueSession session(&runner, queueFolder, &client);
    open(session, {});
    // Even root cannot write into a folder that has become a plain file.
    const auto breakFolder = [&] {
        QVERIFY(QDir(queueFolder).removeRecursively());
        QFile blocker(queueFolder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    };
    breakFolder();
    const QString first = session.queue().add(waitingJob(clip("a.mkv"), QStringLiteral("1.mkv")));
    session.queue().add(waitingJob(clip("b.mkv"), QStringLiteral("2.mkv")));
    QCOMPARE(client.told.size(), 1);
    QVERIFY(client.told.first().startsWith(QueueStore(queueFolder).filePath() + ": "));
    QVERIFY(session.hasUnsavedChanges());
    QCOMPARE(session.unsavedJobCount(), 2);
    QVERIFY(!session.isSaved(first));

    QVERIFY(QFile::remove(queueFolder));
    QVERIFY(QDir().mkpath(queueFolder));
    QVERIFY(session.saveNow());
    QVERIFY(!session.hasUnsavedChanges());
    QVERIFY(session.isSaved(first));
    breakFolder();
    session.queue().remove(first);
    QCOMPARE(client.told.size(), 2);

    // While held (a batch says it in its own words at its end), a failure is not told.
    QVERIFY(QFile::remove(queueFolder));
    QVERIFY(QDir().mkpath(queueFolder));
    QVERIFY(session.saveNow());
    breakFolder();
    session.holdSaveAlerts(true);
    session.queue().add(waitingJob(clip("c.mkv"), QStringLiteral("3.mkv")));
    session.holdSaveAlerts(false);
    QCOMPARE(client.told.size(), 2);
    QVERIFY(session.hasUnsavedChanges());
}

// SIGTERM during a job, for a front end that lets the session hear it: the job stops, its row
// comes back interrupted (it can run again) in the file too, and no other job starts.
void QueueSessionTest::terminationSignalLeavesTheJobInterrupted()
{
    GatedEncoder encoder;
    Bundle::setDirectory(encoder.directory());
    JobRunner runner(&m_folder);
    runner.setEncoderPath(Bundle::pathForResource(QStringLiteral("x264")));
    AnsweringClient client;
    const QString queueFolder = m_work->filePath(QStringLiteral("queue"));
    QueueSession session(&runner, queueFolder, &client);
    open(session, {waitingJob(clip("a.mkv"), QStringLiteral("1.mkv")),
                   waitingJob(clip("b.mkv"), QStringLiteral("2.mkv"))});
    session.interruptOnTerminationSignals();
    QList<int> heard;
    connect(&session, &QueueSession::interruptedBySignal, this,
            [&](int signal) { heard << signal; });
    RunEnd end;
    connect(&session, &QueueSession::runEnded, this, [&end](int done, int failed, bool complete) {
        end = {done, failed, complete};
    });
    session.start();
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(1), kRunTimeout);
    QCOMPARE(::kill(::getpid(), SIGTERM), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!session.isRunning(), kRunTimeout);
    QCOMPARE(heard, QList<int>{SIGTERM});
    QCOMPARE(end.done, 0);
    QCOMPARE(end.failed, 0);
    QVERIFY(!end.complete);
    QCOMPARE(entry(session, 0).state, JobState::Interrupted);
    QCOMPARE(entry(session, 1).state, JobState::Waiting);
    const QList<QueueJob> saved = QueueStore(queueFolder).load().jobs;
    QCOMPARE(saved.at(0).state, JobState::Interrupted);
    QVERIFY(!runner.isBusy());
    // The encoder was stopped, never released to its end.
    QVERIFY(!encoder.hasEnded(1));
}

QTEST_GUILESS_MAIN(QueueSessionTest)
#include "tst_queuesession.moc"
