// An encode job run without any widget: the signals a client hears, in order, for a CRF job
// and a two-pass AAC job with the real bundled tools on small clips, and for a failed and a
// cancelled pass of a fake x264 the test holds while it runs.

#include "audio/AudioTemporaryFiles.h"
#include "job/EncodeJob.h"
#include "job/JobRunner.h"
#include "platform/AppTemporaryFolder.h"
#include "platform/Bundle.h"
#include "process/TaskWrapper.h"

#include "GatedEncoder.h"
#include "MediaFixtures.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace
{

constexpr int kJobTimeout = 60000;

// Every signal of a job as one line: "command x264 --pass 1", "phase Pass", "pass 1/2",
// "progress 1/2 37.9", "shown", "attention", "alert Encode failed", "finished Done".
class JobListener : public QObject
{
public:
    explicit JobListener(EncodeJob *job)
    {
        connect(job, &EncodeJob::phaseChanged, this, [this](JobPhase phase) {
            static const char *names[] = {"Starting", "Audio",  "Pass",     "Stopping",
                                          "Done",     "Failed", "Cancelled"};
            events << QStringLiteral("phase ") + QLatin1String(names[int(phase)]);
        });
        connect(job, &EncodeJob::commandStarting, this, [this](const QStringList &arguments) {
            QString line = QStringLiteral("command ") + QFileInfo(arguments.value(0)).fileName();
            if (const qsizetype at = arguments.indexOf(QStringLiteral("--pass")); at > 0)
                line += QStringLiteral(" --pass ") + arguments.value(at + 1);
            events << line;
            commands << arguments;
        });
        connect(job, &EncodeJob::passStarted, this, [this](int pass, int passes) {
            events << QStringLiteral("pass %1/%2").arg(pass).arg(passes);
        });
        connect(job, &EncodeJob::outputShown, this, [this](const QString &text) {
            shown += text;
            if (events.value(events.size() - 1) != QLatin1String("shown"))
                events << QStringLiteral("shown");
        });
        connect(job, &EncodeJob::progress, this,
                [this](int pass, int passes, double percent, const QString &fps) {
                    const QString line = QStringLiteral("progress %1/%2").arg(pass).arg(passes);
                    lastProgress = {percent, fps};
                    if (events.value(events.size() - 1) != line)
                        events << line;
                });
        connect(job, &EncodeJob::attentionRequested, this,
                [this] { events << QStringLiteral("attention"); });
        connect(job, &EncodeJob::alertRequested, this,
                [this](const QString &title, const QString &text) {
                    events << QStringLiteral("alert ") + title;
                    alertText = text;
                });
        connect(job, &EncodeJob::finished, this, [this](JobEnd end, const QString &errorLine) {
            static const char *names[] = {"Done", "Failed", "Cancelled"};
            events << QStringLiteral("finished ") + QLatin1String(names[int(end)]);
            this->errorLine = errorLine;
            ended = true;
        });
    }

    // The events without the output and progress between them. The real x264 may write its
    // "encoded" line in one read with its closing block, which asks for no attention, so
    // the attention requests can be left out as well.
    QStringList milestones(bool attention = true) const
    {
        QStringList list;
        for (const QString &event : events) {
            if (event != QLatin1String("shown") && !event.startsWith(QLatin1String("progress")) &&
                (attention || event != QLatin1String("attention")))
                list << event;
        }
        return list;
    }

    QStringList events;
    QList<QStringList> commands;
    QString shown;
    QPair<double, QString> lastProgress{-1.0, {}};
    QString alertText;
    QString errorLine;
    bool ended = false;
};

} // namespace

class JobRunTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { Bundle::setDirectory(QString::fromUtf8(TESSOR_BUNDLE_DIR)); }

    void crfJobWithTheRealEncoder();
    void twoPassAacJobWithTheRealTools();
    void failedPass_data();
    void failedPass();
    void cancelledPass();
    void runnerRunsOneJobAtATime();

private:
    EncodeSettings settings(const QString &source, const QString &destination) const;
    QString clip(const QString &name) const { return m_clips.filePath(name); }

    QTemporaryDir m_clips;
    AppTemporaryFolder m_folder;
};

void JobRunTest::initTestCase()
{
    QVERIFY(m_clips.isValid());
    MediaFixtures::Clip silent;
    silent.seconds = 1.0;
    silent.width = 160;
    silent.height = 96;
    silent.audio = false;
    QVERIFY(MediaFixtures::make(clip("silent.mkv"), silent));
    MediaFixtures::Clip withAudio = silent;
    withAudio.audio = true;
    QVERIFY(MediaFixtures::make(clip("sound.mkv"), withAudio));
}

EncodeSettings JobRunTest::settings(const QString &source, const QString &destination) const
{
    EncodeSettings s;
    s.x264Path = Bundle::pathForResource(QStringLiteral("x264"));
    s.source = source;
    s.destination = destination;
    s.rateMode = RateMode::ConstantQuality;
    s.rateValue = QStringLiteral("30");
    s.presetTitle = QStringLiteral("Ultra Fast");
    s.tuneTitle = QStringLiteral("Film");
    s.vaqStrength = 1.0;
    s.vaqText = QStringLiteral("1.000000");
    return s;
}

void JobRunTest::crfJobWithTheRealEncoder()
{
    QVERIFY2(!Bundle::pathForResource(QStringLiteral("x264")).isEmpty(), "no bundled x264");
    QTemporaryDir out;
    const QString destination = out.filePath(QStringLiteral("out.mkv"));
    EncodeJob job(settings(clip("silent.mkv"), destination), &m_folder);
    JobListener listener(&job);
    QCOMPARE(job.passes(), 1);
    job.start();
    QVERIFY(job.isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(listener.ended, kJobTimeout);

    QCOMPARE(listener.milestones(false), (QStringList{"command x264", "phase Pass", "pass 1/1",
                                                      "phase Done", "finished Done"}));
    // Its own output reached the view: the closing block and the last pass's "encoded".
    QVERIFY2(listener.shown.contains(QLatin1String("encoded")), qPrintable(listener.shown));
    // The last progress a client hears is the pass's end: full, nothing left, speed kept.
    QCOMPARE(listener.lastProgress.first, 100.0);
    QVERIFY(listener.lastProgress.second.isNull());
    QCOMPARE(listener.events.at(listener.events.size() - 3), QStringLiteral("progress 1/1"));
    QCOMPARE(listener.commands.first().mid(listener.commands.first().size() - 3),
             (QStringList{"-o", destination, clip("silent.mkv")}));
    QVERIFY(QFileInfo(destination).size() > 1000);
    QCOMPARE(job.phase(), JobPhase::Done);
    QVERIFY(!job.isRunning());
    QVERIFY(!job.task());
    QVERIFY(job.errorLine().isEmpty());
}

void JobRunTest::twoPassAacJobWithTheRealTools()
{
    QTemporaryDir out;
    const QString destination = out.filePath(QStringLiteral("out.mp4"));
    EncodeSettings s = settings(clip("sound.mkv"), destination);
    s.rateMode = RateMode::Bitrate;
    s.rateValue = QStringLiteral("300");
    s.audioSource = clip("sound.mkv");
    s.audioMode = AudioMode::AacByBitrate;
    s.audioQualityTitle = QStringLiteral("128");
    EncodeJob job(s, &m_folder);
    JobListener listener(&job);
    QCOMPARE(job.passes(), 2);
    job.start();
    QTRY_VERIFY_WITH_TIMEOUT(listener.ended, kJobTimeout);

    QCOMPARE(listener.milestones(false),
             (QStringList{"phase Audio", "command avconv", "command afconvert",
                          "command x264 --pass 1", "phase Pass", "pass 1/2",
                          "command x264 --pass 2", "pass 2/2", "phase Done", "finished Done"}));
    // The audio step's lines are the job's own output, beside the first pass's.
    QVERIFY(listener.shown.contains(QLatin1String("Audio conversion pass 1...\n")));
    // Both passes were given the one AAC the step made, and it went with the job.
    const QStringList first = listener.commands.at(2);
    const QStringList second = listener.commands.at(3);
    const QString aac = first.value(first.indexOf(QStringLiteral("--audiofile")) + 1);
    QVERIFY(aac.endsWith(QLatin1String(".aac")));
    QCOMPARE(second.value(second.indexOf(QStringLiteral("--audiofile")) + 1), aac);
    QCOMPARE(listener.commands.at(1).value(listener.commands.at(1).indexOf("-o") + 1), aac);
    QVERIFY(!QFileInfo::exists(aac));
    QVERIFY(QFileInfo(destination).size() > 1000);
}

// A pass that fails without an error line of its own: the clients hear of the end first,
// then the attention request and the alert with how the encoder ended; a queued job keeps
// that for its row and raises no alert.
void JobRunTest::failedPass_data()
{
    QTest::addColumn<bool>("queued");
    QTest::newRow("from the form") << false;
    QTest::newRow("queued") << true;
}

void JobRunTest::failedPass()
{
    QFETCH(bool, queued);
    GatedEncoder encoder(37.9);
    Bundle::setDirectory(encoder.directory());
    QTemporaryDir out;
    EncodeJob job(settings(clip("silent.mkv"), out.filePath(QStringLiteral("out.mkv"))), &m_folder);
    job.setQueued(queued);
    JobListener listener(&job);
    job.start();
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(1), kJobTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(job.percent(), 37.9, kJobTimeout);
    encoder.failWhenReleased(1);
    encoder.release(1);
    QTRY_VERIFY_WITH_TIMEOUT(listener.ended || !listener.alertText.isEmpty(), kJobTimeout);

    QStringList expected{"command x264", "phase Pass",      "pass 1/1",
                         "phase Failed", "finished Failed", "attention"};
    if (!queued)
        expected << "alert Encode failed";
    QCOMPARE(listener.milestones(), expected);
    QCOMPARE(listener.events.at(3), QStringLiteral("progress 1/1"));
    QCOMPARE(listener.errorLine, QStringLiteral("x264 ended with status 3."));
    QCOMPARE(job.errorLine(), listener.errorLine);
    if (!queued)
        QVERIFY2(listener.alertText.startsWith(
                     QLatin1String("Encode failed, error message was: [37.9%] 1/4 frames")) &&
                     listener.alertText.endsWith(QLatin1String("\nx264 ended with status 3.")),
                 qPrintable(listener.alertText));
    QCOMPARE(job.phase(), JobPhase::Failed);
    QVERIFY(!job.ranNoPass());
}

void JobRunTest::cancelledPass()
{
    GatedEncoder encoder(37.9);
    Bundle::setDirectory(encoder.directory());
    QTemporaryDir out;
    EncodeJob job(settings(clip("silent.mkv"), out.filePath(QStringLiteral("out.mkv"))), &m_folder);
    JobListener listener(&job);
    job.start();
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(1), kJobTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(listener.events.contains("progress 1/1"), kJobTimeout);
    const std::weak_ptr<TaskWrapper> task = job.task();
    QVERIFY(!task.expired());

    // The stop happens inside cancel(): the job has ended when it returns.
    job.cancel();
    QVERIFY(listener.ended);
    QCOMPARE(listener.milestones(),
             (QStringList{"command x264", "phase Pass", "pass 1/1", "phase Stopping",
                          "phase Cancelled", "finished Cancelled"}));
    QVERIFY(listener.errorLine.isEmpty());
    QVERIFY(!job.isRunning());
    // Nothing holds the stopped pass's wrapper any more.
    QVERIFY(task.expired());
    // A second cancel of an ended job changes nothing.
    job.cancel();
    QCOMPARE(listener.events.last(), QStringLiteral("finished Cancelled"));
}

// The runner announces a job before it starts, so a client hears all of it, and refuses a
// second job while one runs; a job with no encoder ends at once, telling why.
void JobRunTest::runnerRunsOneJobAtATime()
{
    GatedEncoder encoder;
    Bundle::setDirectory(encoder.directory());
    QTemporaryDir out;
    JobRunner runner;
    QStringList heard;
    connect(&runner, &JobRunner::jobStarted, this, [&](EncodeJob *job) {
        heard << QStringLiteral("started %1").arg(job->phase() == JobPhase::Starting);
        connect(job, &EncodeJob::passStarted, this, [&] { heard << QStringLiteral("pass"); });
    });
    const EncodeSettings s = settings(clip("silent.mkv"), out.filePath(QStringLiteral("a.mkv")));
    QVERIFY(runner.run(std::make_unique<EncodeJob>(s, &m_folder)));
    QCOMPARE(heard, (QStringList{"started 1", "pass"}));
    QVERIFY(runner.isBusy());
    EncodeJob *first = runner.job();
    QVERIFY(!runner.run(std::make_unique<EncodeJob>(s, &m_folder)));
    QCOMPARE(runner.job(), first);

    QSignalSpy ended(first, &EncodeJob::finished);
    encoder.release(1);
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, kJobTimeout);
    QVERIFY(!runner.isBusy());

    EncodeSettings none = s;
    none.x264Path.clear();
    auto job = std::make_unique<EncodeJob>(none, &m_folder);
    QSignalSpy noPass(job.get(), &EncodeJob::finished);
    QVERIFY(runner.run(std::move(job)));
    QCOMPARE(noPass.size(), 1);
    QCOMPARE(noPass.first().at(1).toString(), QStringLiteral("No pass could start."));
    QVERIFY(runner.job()->ranNoPass());
    QVERIFY(!runner.isBusy());
}

QTEST_GUILESS_MAIN(JobRunTest)
#include "tst_jobrun.moc"
