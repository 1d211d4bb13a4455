// The job queue without the form: its saved document and what it refuses to read, the rules
// of adding, removing, moving and retrying, the file in the data folder (written whole,
// damaged files kept aside), the lock that keeps a second app away, and the add-time clashes
// between a new destination and the jobs still to run.

#include "encoder/FormDefaults.h"
#include "queue/FolderWalk.h"
#include "queue/JobQueue.h"
#include "queue/QueueConflicts.h"
#include "queue/QueueDocument.h"
#include "queue/QueueEdit.h"
#include "queue/QueueLock.h"
#include "queue/QueueStore.h"

#include "OtherUser.h"
#include "SettingsFixtures.h"
#include "SmallDisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace
{

// Child mode: hold the queue lock of the folder named in this variable until killed.
const char kHoldLockVariable[] = "TST_QUEUE_HOLD_LOCK";

QueueJob sampleJob(const QString &source, const QString &destination,
                   JobState state = JobState::Waiting)
{
    QueueJob job;
    job.source = source;
    job.destination = destination;
    job.sourceSize = 123456;
    job.settings = QJsonObject{{"version", 1}, {"rateMode", "crf"}, {"quantizer", "20"}};
    job.state = state;
    return job;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `count` jobs whose document is several blocks long, so a save can run out of room midway.
// Six of them stay under the 16 KiB a buffered Qt file holds back until it is closed: the
// size of a real queue, and the one at which an unchecked flush once emptied the file.
QList<QueueJob> bulkyJobs(int count)
{
    QList<QueueJob> jobs;
    for (int i = 0; i < count; ++i) {
        QueueJob job = sampleJob(QStringLiteral("/v/episode %1.mov").arg(i),
                                 QStringLiteral("/v/episode %1.mp4").arg(i));
        job.id = QString::number(i);
        job.settings.insert("extraFlags", QString(1500, QLatin1Char('x')));
        jobs << job;
    }
    return jobs;
}

QStringList fileNames(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// One valid saved job, as the document holds it, for refusal rows to spoil.
QJsonObject validJobObject()
{
    return QJsonObject{{"id", "a"},
                       {"source", "/v/a.mov"},
                       {"destination", "/v/a.mp4"},
                       {"sourceSize", 10},
                       {"settings", QJsonObject{}},
                       {"overwriteConfirmed", false},
                       {"state", "waiting"},
                       {"pass", 0},
                       {"passes", 0},
                       {"percent", 0},
                       {"error", ""}};
}

QByteArray documentWith(const QJsonArray &jobs, int version = QueueDocument::kFormatVersion)
{
    return QJsonDocument(
               QJsonObject{{"format", "tessor-queue"}, {"version", version}, {"jobs", jobs}})
        .toJson();
}

} // namespace

class TestQueue : public QObject
{
    Q_OBJECT

private slots:
    void documentRoundTrip();
    void documentRefusals_data();
    void documentRefusals();
    void unusableSettingsFailTheWaitingJob_data();
    void unusableSettingsFailTheWaitingJob();
    void queueSavedBeforeModifiedTimesStillReads();
    void sourceChange_data();
    void sourceChange();

    void addRemoveMoveRetry();
    void restoreInterruptsRunningJob();
    void progressIsNotAChange();

    void storeRoundTripLeavesOneFile();
    void storeWithoutFile();
    void damagedFileKeptAsideOnce_data();
    void damagedFileKeptAsideOnce();
    void storeSaveFailureKeepsOldFile();
    void fullDiskKeepsTheSavedQueue_data();
    void fullDiskKeepsTheSavedQueue();
    void unreadableFileIsNeverWrittenOver_data();
    void unreadableFileIsNeverWrittenOver();

    void lockRefusesSecondHolder();
    void lockRefusalNamesWhatHoldsIt_data();
    void lockRefusalNamesWhatHoldsIt();
    void lockOfKilledAppIsTakenOver();
    void lockInAFolderThatCannotBeWrittenSaysSo();

    void conflicts_data();
    void conflicts();
    void conflictMessagesNameTheOtherJob();

    void editKeepsWhatChangedMeanwhile();
    void editOfAJobThatLeftTheLine_data();
    void editOfAJobThatLeftTheLine();
    void cancelledEditChangesNothing();
    void folderWalk_data();
    void folderWalk();
};

void TestQueue::documentRoundTrip()
{
    QList<QueueJob> jobs;
    const JobState states[] = {JobState::Waiting, JobState::Running,   JobState::Done,
                               JobState::Failed,  JobState::Cancelled, JobState::Interrupted};
    int n = 0;
    for (JobState state : states) {
        QueueJob job = sampleJob(QStringLiteral("/films/é \"%1\" $(x).mov").arg(n),
                                 QStringLiteral("/out/%1-export.mp4").arg(n), state);
        job.id = QStringLiteral("id-%1").arg(n);
        job.pass = n % 3;
        job.passes = 2;
        job.percent = 12.5 * n;
        job.overwriteConfirmed = n % 2;
        job.errorLine = state == JobState::Failed ? QStringLiteral("x264 [error]: could not open "
                                                                   "input file 'a.mov'")
                                                  : QString();
        job.sourceSize = n == 0 ? -1 : qint64(5) * 1000 * 1000 * 1000 * n; // above 32 bits
        job.sourceModified = n == 0 ? -1 : qint64(1765000000123) + n;      // milliseconds
        job.settings.insert("nested", QJsonObject{{"list", QJsonArray{1, "two"}}});
        jobs << job;
        ++n;
    }
    QString error;
    const auto back = QueueDocument::fromJson(QueueDocument::toJson(jobs), &error);
    QVERIFY2(back, qPrintable(error));
    QCOMPARE(back->size(), jobs.size());
    for (int i = 0; i < jobs.size(); ++i) {
        const QueueJob &a = jobs.at(i);
        const QueueJob &b = back->at(i);
        QCOMPARE(b.id, a.id);
        QCOMPARE(b.source, a.source);
        QCOMPARE(b.destination, a.destination);
        QCOMPARE(b.sourceSize, a.sourceSize);
        QCOMPARE(b.sourceModified, a.sourceModified);
        QCOMPARE(b.settings, a.settings);
        QCOMPARE(b.overwriteConfirmed, a.overwriteConfirmed);
        QCOMPARE(b.state, a.state);
        QCOMPARE(b.pass, a.pass);
        QCOMPARE(b.passes, a.passes);
        QCOMPARE(b.percent, a.percent);
        QCOMPARE(b.errorLine, a.errorLine);
    }
    QVERIFY(QueueDocument::toJson({}).contains("\"version\": 1"));
}

// A queue saved before the modification time was recorded reads whole, its jobs without one;
// a mistyped time is refused like any other field.
void TestQueue::queueSavedBeforeModifiedTimesStillReads()
{
    QString error;
    const auto jobs = QueueDocument::fromJson(documentWith(QJsonArray{validJobObject()}), &error);
    QVERIFY2(jobs, qPrintable(error));
    QCOMPARE(jobs->size(), 1);
    QCOMPARE(jobs->at(0).sourceSize, qint64(10));
    QCOMPARE(jobs->at(0).sourceModified, qint64(-1));

    QJsonObject mistyped = validJobObject();
    mistyped.insert("sourceModified", "yesterday");
    QVERIFY(!QueueDocument::fromJson(documentWith(QJsonArray{mistyped}), &error));
    QCOMPARE(error, QStringLiteral("job 1: field \"sourceModified\" has the wrong type"));
}

void TestQueue::sourceChange_data()
{
    QTest::addColumn<qint64>("recordedModified"); // -1: an older queue recorded none
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("modified");
    QTest::addColumn<bool>("changed");

    // The job recorded a size of 1000.
    QTest::newRow("same size and time") << qint64(5000) << qint64(1000) << qint64(5000) << false;
    QTest::newRow("another size") << qint64(5000) << qint64(2000) << qint64(5000) << true;
    QTest::newRow("same size, another time")
        << qint64(5000) << qint64(1000) << qint64(9000) << true;
    QTest::newRow("no time recorded, same size")
        << qint64(-1) << qint64(1000) << qint64(9000) << false;
    QTest::newRow("no time recorded, another size")
        << qint64(-1) << qint64(2000) << qint64(9000) << true;
    QTest::newRow("gone (size -1)") << qint64(5000) << qint64(-1) << qint64(5000) << true;
}

void TestQueue::sourceChange()
{
    QFETCH(qint64, recordedModified);
    QFETCH(qint64, size);
    QFETCH(qint64, modified);
    QFETCH(bool, changed);
    QueueJob job = sampleJob("/v/a.mov", "/v/a.mp4");
    job.sourceSize = 1000;
    job.sourceModified = recordedModified;
    QCOMPARE(job.sourceChangedSince(size, modified), changed);
}

void TestQueue::documentRefusals_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("error");

    const auto withJob = [](const std::function<void(QJsonObject &)> &spoil) {
        QJsonObject job = validJobObject();
        spoil(job);
        return documentWith(QJsonArray{job});
    };

    QTest::newRow("empty file") << QByteArray() << "not valid JSON";
    QTest::newRow("cut short") << documentWith(QJsonArray{validJobObject()}).chopped(20)
                               << "not valid JSON";
    QTest::newRow("zero bytes of a crashed write") << QByteArray(64, '\0') << "not valid JSON";
    QTest::newRow("an array") << QByteArray("[]") << "not a Tessor queue";
    QTest::newRow("another program's JSON")
        << QByteArray(R"({"jobs": []})") << "not a Tessor queue";
    QTest::newRow("no version") << QByteArray(R"({"format": "tessor-queue", "jobs": []})")
                                << "no format version";
    QTest::newRow("newer version")
        << documentWith({}, 2) << "format version 2, this Tessor reads version 1";
    QTest::newRow("unknown top-level field")
        << QByteArray(R"({"format": "tessor-queue", "version": 1, "jobs": [], "x": 1})")
        << "unknown field \"x\"";
    QTest::newRow("jobs not a list")
        << QByteArray(R"({"format": "tessor-queue", "version": 1, "jobs": {}})")
        << "no list of jobs";
    QTest::newRow("job not an object") << documentWith(QJsonArray{1}) << "job 1: is not an object";
    QTest::newRow("missing settings")
        << withJob([](QJsonObject &j) { j.remove("settings"); }) << "missing field \"settings\"";
    QTest::newRow("unknown job field")
        << withJob([](QJsonObject &j) { j.insert("priority", 1); }) << "unknown field \"priority\"";
    QTest::newRow("unknown state")
        << withJob([](QJsonObject &j) { j["state"] = "paused"; }) << "unknown state \"paused\"";
    QTest::newRow("state as a number")
        << withJob([](QJsonObject &j) { j["state"] = 1; }) << "field \"state\" has the wrong type";
    QTest::newRow("negative pass")
        << withJob([](QJsonObject &j) { j["pass"] = -1; }) << "field \"pass\" has the wrong type";
    QTest::newRow("fractional passes") << withJob([](QJsonObject &j) { j["passes"] = 1.5; })
                                       << "field \"passes\" has the wrong type";
    QTest::newRow("size as text") << withJob([](QJsonObject &j) { j["sourceSize"] = "10"; })
                                  << "field \"sourceSize\" has the wrong type";
    QTest::newRow("settings as text") << withJob([](QJsonObject &j) { j["settings"] = "{}"; })
                                      << "field \"settings\" has the wrong type";
    QTest::newRow("overwrite as a number")
        << withJob([](QJsonObject &j) { j["overwriteConfirmed"] = 1; })
        << "field \"overwriteConfirmed\" has the wrong type";
    QTest::newRow("empty id") << withJob([](QJsonObject &j) { j["id"] = ""; }) << "empty id";
    QTest::newRow("two jobs with one id")
        << documentWith(QJsonArray{validJobObject(), validJobObject()})
        << "job 2: the id of an earlier job";
}

void TestQueue::documentRefusals()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, error);
    QString why;
    QVERIFY(!QueueDocument::fromJson(document, &why));
    QVERIFY2(why.contains(error), qPrintable(why));
}

// A waiting job whose settings no control could hold is kept, failed with the key named;
// a job that is not waiting keeps its state and line, and good settings stay waiting.
void TestQueue::unusableSettingsFailTheWaitingJob_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    for (const UnusableValue &unusable : unusableSettingsValues())
        QTest::newRow(unusable.row) << QString::fromLatin1(unusable.key) << unusable.value;
}

void TestQueue::unusableSettingsFailTheWaitingJob()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QueueJob good = sampleJob("/v/good.mov", "/v/good.mp4");
    good.settings = FormDefaults::settings().toJson();
    QueueJob bad = good;
    bad.settings.insert(key, value);
    QueueJob done = bad;
    done.state = JobState::Done;
    done.errorLine = QStringLiteral("Done, but the source ended early: 3 of 250 frames");
    QList<QueueJob> jobs{good, bad, done};
    QCOMPARE(failWaitingWithUnusableSettings(jobs), 1);
    QCOMPARE(jobs.at(0).state, JobState::Waiting);
    QCOMPARE(jobs.at(1).state, JobState::Failed);
    QVERIFY2(jobs.at(1).errorLine.contains(QLatin1Char('"') + key + QLatin1Char('"')),
             qPrintable(jobs.at(1).errorLine));
    QCOMPARE(jobs.at(1).settings, bad.settings); // kept as it was, for the user to mend
    QCOMPARE(jobs.at(2).state, JobState::Done);
    QCOMPARE(jobs.at(2).errorLine, done.errorLine);
}

void TestQueue::addRemoveMoveRetry()
{
    JobQueue queue;
    QSignalSpy changes(&queue, &JobQueue::changed);
    const QString a = queue.add(sampleJob("/v/a.mov", "/v/a.mp4"));
    const QString b = queue.add(sampleJob("/v/b.mov", "/v/b.mp4"));
    const QString c = queue.add(sampleJob("/v/c.mov", "/v/c.mp4"));
    QCOMPARE(changes.size(), 3);
    QVERIFY(a != b && b != c && !a.isEmpty());
    QCOMPARE(queue.waitingCount(), 3);
    QCOMPARE(queue.nextWaiting()->id, a);

    // Moving stops at both ends and reorders what runs next.
    QVERIFY(!queue.moveUp(a));
    QVERIFY(!queue.moveDown(c));
    QVERIFY(queue.moveDown(a));
    QCOMPARE(queue.nextWaiting()->id, b);
    QVERIFY(queue.moveUp(c));
    QCOMPARE(queue.jobs().at(0).id, b);
    QCOMPARE(queue.jobs().at(1).id, c);
    QCOMPARE(queue.jobs().at(2).id, a);

    // The running job stays where it is and cannot be removed or jumped over.
    queue.markRunning(b);
    QCOMPARE(queue.running()->id, b);
    QCOMPARE(queue.waitingCount(), 2);
    QCOMPARE(queue.nextWaiting()->id, c);
    QVERIFY(!queue.remove(b));
    QVERIFY(!queue.moveUp(c));
    QVERIFY(!queue.moveDown(b));
    QVERIFY(!queue.retry(b));
    const int beforeRefusals = static_cast<int>(changes.size());
    QVERIFY(!queue.remove(QStringLiteral("no-such-id")));
    QCOMPARE(changes.size(), beforeRefusals);

    // Only failed, cancelled and interrupted jobs come back, cleared of what they reached.
    queue.setProgress(b, 2, 2, 40.0);
    queue.finish(b, JobState::Failed, QStringLiteral("x264 [error]: oops"));
    QVERIFY(!queue.running());
    QVERIFY(queue.retry(b));
    const QueueJob *retried = queue.job(b);
    QCOMPARE(retried->state, JobState::Waiting);
    QCOMPARE(retried->pass, 0);
    QCOMPARE(retried->percent, 0.0);
    QVERIFY(retried->errorLine.isEmpty());
    queue.markRunning(b);
    queue.finish(b, JobState::Done);
    QCOMPARE(queue.job(b)->percent, 100.0);
    QVERIFY(!queue.retry(b));
    QVERIFY(!queue.retry(c));

    // A finished job can be cleared away; removing a waiting one leaves the rest in order.
    QVERIFY(queue.remove(b));
    QVERIFY(queue.remove(c));
    QCOMPARE(queue.jobs().size(), 1);
    QCOMPARE(queue.jobs().at(0).id, a);
}

void TestQueue::restoreInterruptsRunningJob()
{
    QueueJob running = sampleJob("/v/a.mov", "/v/a.mp4", JobState::Running);
    running.id = "r";
    running.pass = 2;
    running.passes = 2;
    running.percent = 37.0;
    QueueJob done = sampleJob("/v/b.mov", "/v/b.mp4", JobState::Done);
    done.id = "d";

    JobQueue queue;
    QSignalSpy changes(&queue, &JobQueue::changed);
    queue.restore({running, done});
    QCOMPARE(queue.job("r")->state, JobState::Interrupted);
    QCOMPARE(queue.job("r")->pass, 2); // where it got is still shown
    QCOMPARE(queue.job("d")->state, JobState::Done);
    QCOMPARE(changes.size(), 1); // saved at once, so the file no longer says running

    JobQueue quiet;
    QSignalSpy none(&quiet, &JobQueue::changed);
    quiet.restore({done});
    QCOMPARE(none.size(), 0);
}

void TestQueue::progressIsNotAChange()
{
    JobQueue queue;
    const QString id = queue.add(sampleJob("/v/a.mov", "/v/a.mp4"));
    queue.markRunning(id);
    QSignalSpy changes(&queue, &JobQueue::changed);
    QSignalSpy progress(&queue, &JobQueue::progressed);
    queue.setProgress(id, 1, 2, 0.0);  // a new pass: saved
    queue.setProgress(id, 1, 2, 10.0); // percent only: shown, not saved
    queue.setProgress(id, 1, 2, 55.5);
    queue.setProgress(id, 2, 2, 0.0); // the next pass: saved
    QCOMPARE(changes.size(), 2);
    QCOMPARE(progress.size(), 2);
    QCOMPARE(queue.job(id)->pass, 2);
}

void TestQueue::storeRoundTripLeavesOneFile()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("data/Tessor"); // not there yet: made on first save
    QueueStore store(folder);
    QList<QueueJob> jobs{sampleJob("/v/a.mov", "/v/a.mp4"),
                         sampleJob("/v/b.mov", "/v/b.mkv", JobState::Failed)};
    jobs[0].id = "one";
    jobs[1].id = "two";
    QString error;
    QVERIFY2(store.save(jobs, &error), qPrintable(error));
    jobs[1].errorLine = "changed";
    QVERIFY2(store.save(jobs, &error), qPrintable(error));
    // The save is a rename over the old file: nothing else is left in the folder.
    QCOMPARE(fileNames(folder), QStringList{"queue.json"});

    const QueueStore::Loaded loaded = store.load();
    QVERIFY(loaded.problem.isEmpty());
    QCOMPARE(loaded.jobs.size(), 2);
    QCOMPARE(loaded.jobs.at(1).id, QStringLiteral("two"));
    QCOMPARE(loaded.jobs.at(1).errorLine, QStringLiteral("changed"));
}

void TestQueue::storeWithoutFile()
{
    QTemporaryDir dir;
    const QueueStore::Loaded loaded = QueueStore(dir.path()).load();
    QVERIFY(loaded.jobs.isEmpty());
    QVERIFY(loaded.problem.isEmpty());
    QVERIFY(loaded.keptAs.isEmpty());
    QVERIFY(fileNames(dir.path()).isEmpty());
}

void TestQueue::damagedFileKeptAsideOnce_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n not a queue");
    QTest::newRow("half written") << documentWith(QJsonArray{validJobObject()}).left(40);
    QTest::newRow("newer format") << documentWith({}, 7);
}

void TestQueue::damagedFileKeptAsideOnce()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QueueStore store(dir.path());
    writeFile(store.filePath(), content);

    const QueueStore::Loaded first = store.load();
    QVERIFY(first.jobs.isEmpty());
    QVERIFY(!first.problem.isEmpty());
    QVERIFY(first.keptAs.startsWith(dir.path() + "/queue-damaged-"));
    QVERIFY(first.keptAs.endsWith(".json"));
    QFile kept(first.keptAs);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), content); // kept byte for byte, for the user to look at
    QVERIFY(!QFile::exists(store.filePath()));

    // Told once: the next start finds no file and nothing to report.
    const QueueStore::Loaded second = store.load();
    QVERIFY(second.problem.isEmpty());

    // A second damaged file on the same second does not replace the first one kept.
    writeFile(store.filePath(), content);
    const QueueStore::Loaded third = store.load();
    QVERIFY(!third.keptAs.isEmpty());
    QVERIFY(third.keptAs != first.keptAs);
    QVERIFY(QFile::exists(first.keptAs));
}

void TestQueue::storeSaveFailureKeepsOldFile()
{
    // The data folder's place is taken by a file: the save says why it failed, and the
    // queue already in memory is not thrown away by the caller.
    QTemporaryDir dir;
    writeFile(dir.filePath("Tessor"), "not a folder");
    QueueStore store(dir.filePath("Tessor"));
    QString error;
    QVERIFY(!store.save({sampleJob("/v/a.mov", "/v/a.mp4")}, &error));
    QVERIFY2(error.contains("cannot create the folder"), qPrintable(error));

    // A queue.json that cannot be replaced (here: a folder of that name) leaves it as it is.
    QTemporaryDir other;
    QVERIFY(QDir(other.path()).mkdir("queue.json"));
    QueueStore blocked(other.path());
    QVERIFY(!blocked.save({sampleJob("/v/a.mov", "/v/a.mp4")}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(blocked.filePath()).isDir());
}

void TestQueue::fullDiskKeepsTheSavedQueue_data()
{
    QTest::addColumn<qint64>("leftFree");
    QTest::newRow("full to the last block") << qint64(0);
    QTest::newRow("one block left") << qint64(4096);
}

void TestQueue::fullDiskKeepsTheSavedQueue()
{
    QFETCH(qint64, leftFree);
    QTemporaryDir dir;
    SmallDisk disk(dir.path(), 64);
    if (!disk.mounted())
        QSKIP("needs root to mount a small tmpfs");
    QueueStore store(dir.path());
    QString error;
    QVERIFY2(store.save(bulkyJobs(6), &error), qPrintable(error));
    const QByteArray saved = readAll(store.filePath());
    QVERIFY(saved.size() > 2 * 4096 && saved.size() < 16 * 1024);
    QVERIFY(disk.fill(leftFree));

    // The one more job does not fit: the old queue stays, byte for byte, and the failure
    // says why.
    QVERIFY(!store.save(bulkyJobs(7), &error));
    QVERIFY2(error.contains("No space left on device"), qPrintable(error));
    QCOMPARE(readAll(store.filePath()), saved);
    QCOMPARE(fileNames(dir.path()), (QStringList{SmallDisk::fillerName(), "queue.json"}));

    // Room again: the next save writes the whole queue.
    disk.unfill();
    QVERIFY2(store.save(bulkyJobs(7), &error), qPrintable(error));
    const QueueStore::Loaded loaded = store.load();
    QVERIFY2(loaded.problem.isEmpty(), qPrintable(loaded.problem));
    QCOMPARE(loaded.jobs.size(), 7);
    QCOMPARE(fileNames(dir.path()), QStringList{"queue.json"});
}

void TestQueue::unreadableFileIsNeverWrittenOver_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::newRow("kept aside") << true;
    QTest::newRow("folder closed too: left alone") << false;
}

void TestQueue::unreadableFileIsNeverWrittenOver()
{
    QFETCH(bool, folderWritable);
    // A queue of six jobs the user can write but not read (mode 0200). Under root the load
    // and the save run as an unprivileged user, for whom the permission bits hold.
    QTemporaryDir dir;
    const QString queueFile = QDir(dir.path()).filePath("queue.json");
    const QByteArray six = QueueDocument::toJson(bulkyJobs(6));
    writeFile(queueFile, six);
    QVERIFY(QFile::setPermissions(queueFile, QFile::WriteOwner));
    QVERIFY(OtherUser::giveAway(queueFile));
    if (folderWritable) {
        QVERIFY(OtherUser::giveAway(dir.path()));
    } else {
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
    }

    const int result = OtherUser::runUnprivileged([&] {
        QueueStore store(dir.path());
        const QueueStore::Loaded loaded = store.load();
        if (!loaded.jobs.isEmpty() || !loaded.unreadable ||
            !loaded.problem.contains("Permission denied"))
            return 1;
        if (folderWritable != !loaded.keptAs.isEmpty() || folderWritable == store.leavesFileAlone())
            return 2;
        // The first Add after such a start.
        QString error;
        const bool saved = store.save(bulkyJobs(1), &error);
        return saved == folderWritable ? 0 : 3;
    });
    QCOMPARE(result, 0);

    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QStringList kept = QDir(dir.path()).entryList({"queue-unreadable-*.json"});
    if (folderWritable) {
        // The six jobs kept whole beside the new queue of one.
        QCOMPARE(kept.size(), 1);
        QCOMPARE(readAll(QDir(dir.path()).filePath(kept.first())), six);
        QCOMPARE(QueueStore(dir.path()).load().jobs.size(), 1);
    } else {
        QVERIFY(kept.isEmpty());
        QCOMPARE(readAll(queueFile), six);
    }
}

void TestQueue::lockRefusesSecondHolder()
{
    QTemporaryDir dir;
    {
        QueueLock first(dir.path());
        QVERIFY(first.acquire());
        QVERIFY(first.acquire()); // asking again is harmless

        // Another app: a real process of its own takes the same lock.
        QProcess other;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kHoldLockVariable, dir.path());
        other.setProcessEnvironment(env);
        other.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(other.waitForFinished(30000));
        QCOMPARE(other.exitCode(), 3);
        QVERIFY2(other.readAllStandardOutput().contains("Another Tessor window (process " +
                                                        QByteArray::number(::getpid()) + ")"),
                 "the refusal names the holder");
    }
    // Released when the holder goes.
    QueueLock later(dir.path());
    QVERIFY(later.acquire());
}

void TestQueue::lockRefusalNamesWhatHoldsIt_data()
{
    QTest::addColumn<QStringList>("holderArguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("a window") << QStringList()
                              << QStringLiteral("Another Tessor window (process %1)");
    QTest::newRow("tessor queue run")
        << QStringList{"queue", "run"} << QStringLiteral("A tessor queue command (process %1)");
}

void TestQueue::lockRefusalNamesWhatHoldsIt()
{
    QFETCH(QStringList, holderArguments);
    QFETCH(QString, named);
    QTemporaryDir dir;
    QProcess holder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kHoldLockVariable, dir.path());
    holder.setProcessEnvironment(env);
    holder.start(QCoreApplication::applicationFilePath(), holderArguments);
    QVERIFY(holder.waitForReadyRead(30000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("holding"));

    QueueLock mine(dir.path());
    QVERIFY(!mine.acquire());
    QVERIFY2(mine.refusal().contains(named.arg(holder.processId())), qPrintable(mine.refusal()));
    holder.kill();
    QVERIFY(holder.waitForFinished(30000));
}

void TestQueue::lockOfKilledAppIsTakenOver()
{
    QTemporaryDir dir;
    QProcess holder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kHoldLockVariable, dir.path());
    holder.setProcessEnvironment(env);
    holder.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(holder.waitForReadyRead(30000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("holding"));

    QueueLock mine(dir.path());
    QVERIFY(!mine.acquire());
    QCOMPARE(mine.refusalTitle(), QStringLiteral("The job queue is in use"));
    QVERIFY(mine.refusal().contains(QString::number(holder.processId())));
    QVERIFY(QueueLock::isHeldByLiveProcess(dir.path()));

    ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
    QVERIFY(holder.waitForFinished(30000));
    // The lock file is still there, but its process is gone: nobody holds the queue.
    QVERIFY(QFile::exists(dir.filePath("queue.lock")));
    QVERIFY(!QueueLock::isHeldByLiveProcess(dir.path()));
    QVERIFY2(mine.acquire(), qPrintable(mine.refusal()));
}

void TestQueue::lockInAFolderThatCannotBeWrittenSaysSo()
{
    // A data folder the user may read but not write: nobody holds the queue, and the refusal
    // says what is wrong instead of calling the queue busy.
    QTemporaryDir dir;
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadOther | QFile::ExeOther));
    const int result = OtherUser::runUnprivileged([&] {
        QueueLock lock(dir.path());
        if (lock.acquire())
            return 1;
        if (lock.refusalTitle() != "The job queue cannot be saved")
            return 2;
        return lock.refusal().contains(dir.path() + ", where Tessor keeps the job queue, cannot "
                                                    "be written to.")
                   ? 0
                   : 3;
    });
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(result, 0);
}

void TestQueue::conflicts_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<int>("kind"); // -1: no conflict
    QTest::addColumn<int>("row");

    using C = QueueConflicts::Conflict;
    // Rows of the queue built in conflicts(): 0 waiting a→out/a.mp4, 1 running b→out/b.mkv,
    // 2 done c→out/c.mp4, 3 failed d→out/d.mp4, 4 waiting src/e.mov→out/e.mp4.
    QTest::newRow("a waiting job's destination") << "out/a.mp4" << int(C::SameDestination) << 0;
    QTest::newRow("the running job's destination") << "out/b.mkv" << int(C::SameDestination) << 1;
    QTest::newRow("through a dot-dot") << "src/../out/a.mp4" << int(C::SameDestination) << 0;
    QTest::newRow("through a link to the folder")
        << "linked-out/a.mp4" << int(C::SameDestination) << 0;
    QTest::newRow("a waiting job's source") << "src/e.mov" << int(C::DestinationIsSource) << 4;
    QTest::newRow("a hard link to a queued source")
        << "src/e-hardlink.mov" << int(C::DestinationIsSource) << 4;
    QTest::newRow("a done job's destination") << "out/c.mp4" << -1 << -1;
    QTest::newRow("a failed job's destination") << "out/d.mp4" << -1 << -1;
    QTest::newRow("another case is another file") << "out/A.mp4" << -1 << -1;
    QTest::newRow("another extension") << "out/a.mkv" << -1 << -1;
    QTest::newRow("a new file") << "out/new.mp4" << -1 << -1;
}

void TestQueue::conflicts()
{
    QFETCH(QString, destination);
    QFETCH(int, kind);
    QFETCH(int, row);

    QTemporaryDir dir;
    QDir root(dir.path());
    QVERIFY(root.mkpath("out") && root.mkpath("src"));
    writeFile(root.filePath("src/e.mov"), "movie");
    QVERIFY(::link(QFile::encodeName(root.filePath("src/e.mov")).constData(),
                   QFile::encodeName(root.filePath("src/e-hardlink.mov")).constData()) == 0);
    QVERIFY(QFile::link(root.filePath("out"), root.filePath("linked-out")));

    // Queue paths are absolute, as the form stores them; the new one is relative to the
    // working directory, as a typed path can be.
    QList<QueueJob> jobs{
        sampleJob(root.filePath("src/a.mov"), root.filePath("out/a.mp4")),
        sampleJob(root.filePath("src/b.mov"), root.filePath("out/b.mkv"), JobState::Running),
        sampleJob(root.filePath("src/c.mov"), root.filePath("out/c.mp4"), JobState::Done),
        sampleJob(root.filePath("src/d.mov"), root.filePath("out/d.mp4"), JobState::Failed),
        sampleJob(root.filePath("src/e.mov"), root.filePath("out/e.mp4")),
    };
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const auto conflict = QueueConflicts::find(jobs, destination);
    QDir::setCurrent(cwd);
    if (kind < 0) {
        QVERIFY(!conflict);
        return;
    }
    QVERIFY(conflict);
    QCOMPARE(int(conflict->kind), kind);
    QCOMPARE(conflict->row, row);
}

void TestQueue::conflictMessagesNameTheOtherJob()
{
    const QueueJob other = sampleJob("/films/Episode 02.mkv", "/out/Episode 02-export.mp4");
    using C = QueueConflicts::Conflict;
    const auto same = QueueConflicts::message(C{C::SameDestination, 1}, other);
    QCOMPARE(same.title, QStringLiteral("Destination already queued"));
    QVERIFY2(same.text.contains("job 2 (Episode 02.mkv → Episode 02-export.mp4)"),
             qPrintable(same.text));
    const auto source = QueueConflicts::message(C{C::DestinationIsSource, 0}, other);
    QCOMPARE(source.title, QStringLiteral("Destination is a queued source"));
    QVERIFY2(source.text.contains("job 1 (Episode 02.mkv"), qPrintable(source.text));
}

void TestQueue::editKeepsWhatChangedMeanwhile()
{
    // The queue is saved after every change, as its session does; the file is what counts.
    QTemporaryDir dir;
    QueueStore store(dir.path());
    JobQueue queue;
    connect(&queue, &JobQueue::changed, this, [&] {
        QString error;
        QVERIFY2(store.save(queue.jobs(), &error), qPrintable(error));
    });
    const QString a = queue.add(sampleJob("/v/a.mov", "/v/a.mp4"));
    const QString b = queue.add(sampleJob("/v/b.mov", "/v/b.mp4"));
    const QString c = queue.add(sampleJob("/v/c.mov", "/v/c.mp4"));

    QueueEdit edit(queue);
    QVERIFY(edit.begin(b));
    QCOMPARE(edit.place(), 2);
    // The job keeps its own destination; another waiting job's is refused, named by place.
    QVERIFY(!edit.conflict("/v/b.mp4"));
    const auto clash = edit.conflict("/v/c.mp4");
    QVERIFY(clash);
    QCOMPARE(clash->row, 2);

    // Meanwhile: the job moves up, another goes, a new one comes, the first one runs.
    QSignalSpy placeChanges(&edit, &QueueEdit::changed);
    QVERIFY(queue.moveUp(b));
    QVERIFY(queue.remove(c));
    const QString d = queue.add(sampleJob("/v/d.mov", "/v/d.mp4"));
    queue.markRunning(a);
    QCOMPARE(edit.place(), 1);
    QVERIFY(!placeChanges.isEmpty());
    QVERIFY(!edit.isOvertaken());

    QueueJob changed = sampleJob("/v/b.mov", "/v/b.mkv");
    changed.settings.insert("quantizer", "30");
    changed.presetName = QStringLiteral("Series");
    QSignalSpy ended(&edit, &QueueEdit::ended);
    QCOMPARE(edit.update(changed), QueueEdit::Outcome::Updated);
    QCOMPARE(ended.size(), 1);
    QVERIFY(!edit.isActive());

    // Everything done meanwhile is still there, in memory and in the file.
    for (const QList<QueueJob> &jobs : {queue.jobs(), store.load().jobs}) {
        QCOMPARE(jobs.size(), 3);
        QCOMPARE(jobs.at(0).id, b);
        QCOMPARE(jobs.at(0).state, JobState::Waiting);
        QCOMPARE(jobs.at(0).destination, QStringLiteral("/v/b.mkv"));
        QCOMPARE(jobs.at(0).settings.value("quantizer").toString(), QStringLiteral("30"));
        QCOMPARE(jobs.at(0).presetName, QStringLiteral("Series"));
        QCOMPARE(jobs.at(1).id, a);
        QCOMPARE(jobs.at(1).state, JobState::Running);
        QCOMPARE(jobs.at(2).id, d);
    }
}

void TestQueue::editOfAJobThatLeftTheLine_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<int>("stateNow"); // -1: gone
    QTest::newRow("it started") << "run" << int(JobState::Running);
    QTest::newRow("it ran, failed and was put back in line") << "retry" << int(JobState::Waiting);
    QTest::newRow("it was removed") << "remove" << -1;
}

void TestQueue::editOfAJobThatLeftTheLine()
{
    QFETCH(QString, meanwhile);
    QFETCH(int, stateNow);
    JobQueue queue;
    const QString a = queue.add(sampleJob("/v/a.mov", "/v/a.mp4"));
    queue.add(sampleJob("/v/b.mov", "/v/b.mp4"));
    QueueEdit edit(queue);
    QVERIFY(edit.begin(a));
    if (meanwhile == QLatin1String("remove")) {
        QVERIFY(queue.remove(a));
    } else {
        queue.markRunning(a);
        if (meanwhile == QLatin1String("retry")) {
            queue.finish(a, JobState::Failed, QStringLiteral("x264 [error]: oops"));
            QVERIFY(queue.retry(a));
        }
    }
    QVERIFY(edit.isOvertaken());
    QCOMPARE(edit.stateNow() ? int(*edit.stateNow()) : -1, stateNow);

    // The job runs, or ran, with the settings it had: they are not changed under it.
    const QByteArray before = QueueDocument::toJson(queue.jobs());
    QSignalSpy changes(&queue, &JobQueue::changed);
    QueueJob changed = sampleJob("/v/a.mov", "/v/a.mkv");
    changed.settings.insert("quantizer", "30");
    QCOMPARE(edit.update(changed), QueueEdit::Outcome::Overtaken);
    QVERIFY(changes.isEmpty());
    QCOMPARE(QueueDocument::toJson(queue.jobs()), before);
    // The edit stays open, for the form to say so, until it is cancelled.
    QVERIFY(edit.isActive());
    edit.cancel();
    QVERIFY(!edit.isActive());
    // A job that is not waiting cannot be edited at all.
    if (stateNow == int(JobState::Running))
        QVERIFY(!edit.begin(a));
}

void TestQueue::cancelledEditChangesNothing()
{
    JobQueue queue;
    const QString a = queue.add(sampleJob("/v/a.mov", "/v/a.mp4"));
    const QByteArray before = QueueDocument::toJson(queue.jobs());
    QSignalSpy changes(&queue, &JobQueue::changed);
    QueueEdit edit(queue);
    QVERIFY(edit.begin(a));
    QSignalSpy ended(&edit, &QueueEdit::ended);
    edit.cancel();
    QCOMPARE(ended.size(), 1);
    QVERIFY(changes.isEmpty());
    QCOMPARE(QueueDocument::toJson(queue.jobs()), before);
    // Nothing is left to update.
    QCOMPARE(edit.update(sampleJob("/v/a.mov", "/v/x.mp4")), QueueEdit::Outcome::NotEditing);
    QCOMPARE(QueueDocument::toJson(queue.jobs()), before);
}

void TestQueue::folderWalk_data()
{
    QTest::addColumn<int>("maxDepth");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("skipped");

    // The tree of folderWalk(), three levels deep. "S1/loop" links back to the top, "locked"
    // cannot be read, "out" is where the encoded files go.
    const QStringList top{"a.mkv"};
    const QStringList level1{"S1/ep2.mp4", "S1/ep10.mp4"};
    const QStringList level2{"S1/Extras/x.webm"};
    const QStringList level3{"S1/Extras/Deep/d.mkv"};
    const QStringList s2{"S2/e1.MKV"};
    const QString locked = "locked: could not be read (Permission denied)";
    const QString out = "out: the folder the encoded files go to; not read";
    const QString loop = "S1/loop: a link to a folder read already; not read again";
    const QString tooDeep = ": below the depth limit (0 levels under the chosen folder); not read";
    QTest::newRow("three levels") << 3 << (top + level1 + level2 + level3 + s2)
                                  << QStringList{locked, out, loop};
    QTest::newRow("two levels") << 2 << (top + level1 + level2 + s2)
                                << QStringList{
                                       locked, out,
                                       "S1/Extras/Deep: below the depth limit (2 levels under "
                                       "the chosen folder); not read",
                                       loop};
    QTest::newRow("the folder alone")
        << 0 << top << QStringList{"locked" + tooDeep, out, "S1" + tooDeep, "S2" + tooDeep};
}

void TestQueue::folderWalk()
{
    QFETCH(int, maxDepth);
    QFETCH(QStringList, files);
    QFETCH(QStringList, skipped);

    QTemporaryDir dir;
    const QDir root(dir.path());
    for (const char *folder : {"S1/Extras/Deep", "S2", "locked", "out"})
        QVERIFY(root.mkpath(QLatin1String(folder)));
    for (const char *file : {"a.mkv", "notes.txt", "cover.jpg", ".hidden.mkv", "S1/ep10.mp4",
                             "S1/ep2.mp4", "S1/ep2.srt", "S1/Extras/x.webm", "S1/Extras/Deep/d.mkv",
                             "S2/e1.MKV", "locked/z.mkv", "out/old-export.mp4"})
        writeFile(root.filePath(QLatin1String(file)), "x");
    QVERIFY(QFile::link(root.path(), root.filePath("S1/loop")));
    QVERIFY(QFile::setPermissions(root.filePath("locked"), {}));
    // Permission bits do not stop root: the walk runs as a user they stop, and writes what
    // it found to a file for this process to read.
    QVERIFY(OtherUser::giveAway(root.path()));
    const QString report = root.filePath("report.txt");
    const int result = OtherUser::runUnprivileged([&] {
        FolderWalk::Options options;
        options.patterns = FolderWalk::videoPatterns();
        options.maxDepth = maxDepth;
        options.excluded = root.filePath("out");
        const FolderWalk::Result found = FolderWalk::walk(root.path(), options);
        QStringList lines;
        for (const QString &file : found.files)
            lines << "file " + root.relativeFilePath(file);
        for (const FolderWalk::Skipped &folder : found.skipped)
            lines << "skipped " + root.relativeFilePath(folder.folder) + ": " + folder.why;
        lines << QStringLiteral("other %1").arg(found.otherFiles);
        QFile file(report);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(lines.join('\n').toUtf8());
        return 0;
    });
    QFile::setPermissions(root.filePath("locked"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(result, 0);
    const QStringList lines = QString::fromUtf8(readAll(report)).split('\n');
    QStringList foundFiles;
    QStringList foundSkipped;
    int other = -1;
    for (const QString &line : lines) {
        if (line.startsWith("file "))
            foundFiles << line.mid(5);
        else if (line.startsWith("skipped "))
            foundSkipped << line.mid(8);
        else if (line.startsWith("other "))
            other = line.mid(6).toInt();
    }
    // Each folder's videos in the order of their numbers, then its subfolders; a link back
    // up the tree is read once; the unreadable folder is said and the rest still read.
    QCOMPARE(foundFiles, files);
    QCOMPARE(foundSkipped, skipped);
    // notes.txt and cover.jpg at the top, the subtitle where S1 is read; hidden files are
    // not counted.
    QCOMPARE(other, maxDepth == 0 ? 2 : 3);
}

namespace
{
// The other app of the lock tests: takes the lock and says so, or prints why it could not.
int holdLock(const QString &directory)
{
    QueueLock lock(directory);
    if (!lock.acquire()) {
        std::printf("%s\n", qPrintable(lock.refusal()));
        return 3;
    }
    std::printf("holding\n");
    std::fflush(stdout);
    for (;;)
        ::pause();
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(kHoldLockVariable))
        return holdLock(qEnvironmentVariable(kHoldLockVariable));
    QCoreApplication app(argc, argv);
    TestQueue test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_queue.moc"
