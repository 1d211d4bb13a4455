// An encode job run without any widget: the signals a client hears, in order, for a CRF job
// and a two-pass AAC job with the real bundled tools on small clips, and for a failed and a
// cancelled pass of a fake x264 the test holds while it runs.

#include "audio/AudioTemporaryFiles.h"
#include "job/EncodeJob.h"
#include "job/JobRunner.h"
#include "media/MediaProbe.h"
#include "platform/AppTemporaryFolder.h"
#include "platform/Bundle.h"
#include "process/OutputHold.h"
#include "process/TaskWrapper.h"

#include "FakeTool.h"
#include "GatedEncoder.h"
#include "MediaFixtures.h"
#include "RealTools.h"

#include <QDateTime>
#include <QDir>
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

// A bundle whose x264 ends one second after its progress line, by itself, whoever looks; its
// audio converters are the real ones, afconvert behind a wrapper that notes when it has
// started and ended. Both may be held (`hold`) until the test lets them go on.
class SelfEndingBundle
{
public:
    SelfEndingBundle()
    {
        const QByteArray dir = QFile::encodeName(m_dir.path());
        writeExecutable(
            m_dir.filePath(QStringLiteral("x264")),
            "#!/bin/sh\nD='" + dir +
                "'\n"
                "n=$(cat \"$D/count\" 2>/dev/null || echo 0)\nn=$((n + 1))\n"
                "echo \"$n\" > \"$D/count\"\n"
                "while [ -e \"$D/x264.held\" ]; do sleep 0.05; done\n"
                "printf '[50.0%%] 2/4 frames, 5.00 fps, 100.00 kb/s, eta 0:00:01  \\r'\n"
                "sleep 1\n"
                "printf 'encoded 4 frames, 5.00 fps, 100.00 kb/s\\n'\n"
                "touch \"$D/ended.$n\"\n");
        const QByteArray bundle = QFile::encodeName(RealTools::bundleDirectory());
        writeExecutable(m_dir.filePath(QStringLiteral("afconvert")),
                        "#!/bin/sh\nD='" + dir +
                            "'\ntouch \"$D/afconvert.started\"\n"
                            "while [ -e \"$D/afconvert.held\" ]; do sleep 0.05; done\n'" +
                            bundle +
                            "/afconvert' \"$@\"\ns=$?\ntouch \"$D/afconvert.ended\"\n"
                            "exit $s\n");
        for (const char *tool : {"avconv", "mediainfo"})
            QFile::link(QString::fromUtf8(bundle) + QLatin1Char('/') + QLatin1String(tool),
                        m_dir.filePath(QString::fromLatin1(tool)));
    }
    QString directory() const { return m_dir.path(); }
    int runs() const
    {
        QFile count(m_dir.filePath(QStringLiteral("count")));
        return count.open(QIODevice::ReadOnly) ? count.readAll().trimmed().toInt() : 0;
    }
    bool hasEnded(int run) const
    {
        return QFile::exists(m_dir.filePath(QStringLiteral("ended.%1").arg(run)));
    }
    // Holds afconvert before it starts, and x264 before its progress line, until released.
    void hold() const
    {
        for (const char *held : {"afconvert.held", "x264.held"})
            QFile(m_dir.filePath(QLatin1String(held))).open(QIODevice::WriteOnly);
    }
    void release() const
    {
        for (const char *held : {"afconvert.held", "x264.held"})
            QFile::remove(m_dir.filePath(QLatin1String(held)));
    }
    bool converter(const char *state) const
    {
        return QFile::exists(m_dir.filePath(QStringLiteral("afconvert.") + QLatin1String(state)));
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

class JobRunTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { RealTools::useBuiltBundle(); }

    void crfJobWithTheRealEncoder();
    void twoPassAacJobWithTheRealTools();
    void failedPass_data();
    void failedPass();
    void cancelledPass();
    void cancelConfirmedAfterTheStepEnded_data();
    void cancelConfirmedAfterTheStepEnded();
    void sourceChangesDuringTheJob_data();
    void sourceChangesDuringTheJob();
    void probedFactsHoldWhileTheFileIsTheSame_data();
    void probedFactsHoldWhileTheFileIsTheSame();
    void secondJobToOneDestinationIsRefused_data();
    void secondJobToOneDestinationIsRefused();
    void runnerRunsOneJobAtATime();

private:
    EncodeSettings settings(const QString &source, const QString &destination) const;
    QString clip(const QString &name) const { return m_tools.clipPath(name); }
    // The job's files in the app's folder: none once a job has ended.
    QStringList temporaries() const
    {
        if (m_folder.path().isEmpty())
            return {};
        return QDir(m_folder.path()).entryList({QStringLiteral("Tessor.*")}, QDir::Files);
    }

    RealTools m_tools;
    AppTemporaryFolder m_folder;
};

void JobRunTest::initTestCase()
{
    MediaFixtures::Clip silent;
    silent.seconds = 1.0;
    silent.width = 160;
    silent.height = 96;
    silent.audio = false;
    QVERIFY(!m_tools.clip("silent.mkv", silent).isEmpty());
    MediaFixtures::Clip withAudio = silent;
    withAudio.audio = true;
    QVERIFY(!m_tools.clip("sound.mkv", withAudio).isEmpty());
    // Long enough that x264's indexing lines are read before its closing block: a chunk that
    // holds "indexing" is never shown, and a one-second clip can come out in one read.
    MediaFixtures::Clip steady = silent;
    steady.seconds = 4.0;
    steady.width = 320;
    steady.height = 240;
    QVERIFY(!m_tools.clip("steady.mkv", steady).isEmpty());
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
    EncodeJob job(settings(clip("steady.mkv"), destination), &m_folder);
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
             (QStringList{"-o", destination, clip("steady.mkv")}));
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

// The step under way ends by itself while the cancel's question is open (its output waits in
// the pipe until the answer): Yes ends the job cancelled all the same, with no further pass,
// whether the step was pass 1 of 2, the last pass, or the audio conversion, queued or not.
void JobRunTest::cancelConfirmedAfterTheStepEnded_data()
{
    QTest::addColumn<int>("pass"); // the pass that ends under the question; 0: the audio step
    QTest::addColumn<bool>("queued");
    QTest::newRow("pass 1 of 2") << 1 << false;
    QTest::newRow("pass 2 of 2") << 2 << false;
    QTest::newRow("the audio step") << 0 << false;
    QTest::newRow("queued job, pass 1 of 2") << 1 << true;
    QTest::newRow("queued job, pass 2 of 2") << 2 << true;
}

void JobRunTest::cancelConfirmedAfterTheStepEnded()
{
    QFETCH(int, pass);
    QFETCH(bool, queued);
    SelfEndingBundle bundle;
    Bundle::setDirectory(bundle.directory());
    QTemporaryDir out;
    const QString destination = out.filePath(QStringLiteral("out.mp4"));
    EncodeSettings s = settings(clip("sound.mkv"), destination);
    s.rateMode = RateMode::Bitrate;
    s.rateValue = QStringLiteral("300");
    if (pass == 0) {
        s.audioSource = clip("sound.mkv");
        s.audioMode = AudioMode::AacByBitrate;
        s.audioQualityTitle = QStringLiteral("128");
        bundle.hold();
    }
    EncodeJob job(s, &m_folder);
    job.setQueued(queued);
    JobListener listener(&job);
    job.start();
    if (pass == 0)
        QTRY_VERIFY_WITH_TIMEOUT(bundle.converter("started"), kJobTimeout);
    else
        QTRY_VERIFY_WITH_TIMEOUT(
            listener.events.contains(QStringLiteral("progress %1/2").arg(pass)), kJobTimeout);
    {
        // The question is open: the job hears nothing while its step ends.
        OutputHold::Guard question;
        bundle.release();
        if (pass == 0)
            QTRY_VERIFY_WITH_TIMEOUT(bundle.converter("ended"), kJobTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(bundle.hasEnded(std::max(pass, 1)), kJobTimeout);
    }
    // Yes.
    job.cancel();
    QVERIFY(listener.ended);
    QCOMPARE(listener.events.last(), QStringLiteral("finished Cancelled"));
    QVERIFY(!listener.events.contains(QStringLiteral("finished Done")));
    QCOMPARE(job.phase(), JobPhase::Cancelled);
    QTest::qWait(300); // a pass that were to follow would have started by now
    QCOMPARE(bundle.runs(), std::max(pass, 1));
    QCOMPARE(temporaries(), QStringList());
    QVERIFY(!QFileInfo::exists(destination));
}

// The source is cut short, replaced or removed while a step of the job runs: the job fails
// with the source's change as its line, never "Done", starts nothing more and leaves nothing.
void JobRunTest::sourceChangesDuringTheJob_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("pass"); // the pass it happens in; 0: the audio step
    for (const char *change : {"truncated", "replaced", "deleted"}) {
        QTest::addRow("%s in pass 1", change) << QString::fromLatin1(change) << 1;
        QTest::addRow("%s in pass 2", change) << QString::fromLatin1(change) << 2;
        QTest::addRow("%s in the audio step", change) << QString::fromLatin1(change) << 0;
    }
}

void JobRunTest::sourceChangesDuringTheJob()
{
    QFETCH(QString, change);
    QFETCH(int, pass);
    GatedEncoder encoder;
    SelfEndingBundle converters;
    // The gated x264 with the converter the test holds.
    QFile::remove(encoder.directory() + QStringLiteral("/afconvert"));
    QVERIFY(QFile::link(converters.directory() + QStringLiteral("/afconvert"),
                        encoder.directory() + QStringLiteral("/afconvert")));
    Bundle::setDirectory(encoder.directory());
    QTemporaryDir out;
    const QString source = out.filePath(QStringLiteral("source.mkv"));
    QVERIFY(QFile::copy(clip("sound.mkv"), source));
    const QString destination = out.filePath(QStringLiteral("out.mkv"));
    EncodeSettings s = settings(source, destination);
    s.rateMode = RateMode::Bitrate;
    s.rateValue = QStringLiteral("300");
    if (pass == 0) {
        s.audioSource = source;
        s.audioMode = AudioMode::AacByBitrate;
        s.audioQualityTitle = QStringLiteral("128");
        converters.hold();
    }
    EncodeJob job(s, &m_folder);
    JobListener listener(&job);
    job.start();
    if (pass == 0) {
        QTRY_VERIFY_WITH_TIMEOUT(converters.converter("started"), kJobTimeout);
    } else {
        for (int earlier = 1; earlier < pass; ++earlier) {
            QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(earlier), kJobTimeout);
            encoder.release(earlier);
        }
        QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(pass), kJobTimeout);
    }
    if (change == QLatin1String("truncated")) {
        QVERIFY(QFile::resize(source, QFileInfo(source).size() / 3));
    } else if (change == QLatin1String("replaced")) {
        const QString other = out.filePath(QStringLiteral("other.mkv"));
        QVERIFY(QFile::copy(clip("silent.mkv"), other));
        QVERIFY(::rename(QFile::encodeName(other).constData(),
                         QFile::encodeName(source).constData()) == 0);
    } else {
        QVERIFY(QFile::remove(source));
    }
    converters.release();
    encoder.release(std::max(pass, 1));
    QTRY_VERIFY_WITH_TIMEOUT(listener.ended, kJobTimeout);

    QCOMPARE(job.phase(), JobPhase::Failed);
    QCOMPARE(listener.errorLine, QStringLiteral("The source changed while it was being encoded"));
    QVERIFY(!listener.events.contains(QStringLiteral("finished Done")));
    QCOMPARE(listener.events.count(QStringLiteral("alert The source changed")), 1);
    // No pass after the one the change happened in (the first pass runs beside the audio step).
    QTest::qWait(300);
    QVERIFY(!encoder.isWaiting(std::max(pass, 1) + 1));
    QCOMPARE(temporaries(), QStringList());
    QVERIFY(!QFileInfo::exists(destination));
}

// Two jobs to one destination: the second is refused at its start while the first runs, and
// the first goes on; once it has ended, the destination is free again.
// The record carries what the source's probe found; the job takes it instead of reading the
// file again only while the file is the one probed. The facts here announce more frames than
// the clip has, so a job that took them says its source ended early, and one that read the
// file itself does not.
void JobRunTest::probedFactsHoldWhileTheFileIsTheSame_data()
{
    QTest::addColumn<QString>("since"); // what happened to the file after its probe
    QTest::addColumn<bool>("taken");
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("touched") << "touched" << false;
    QTest::newRow("replaced by a copy") << "replaced" << false;
    QTest::newRow("facts of another file") << "other" << false;
}

void JobRunTest::probedFactsHoldWhileTheFileIsTheSame()
{
    QFETCH(QString, since);
    QFETCH(bool, taken);
    QTemporaryDir out;
    const QString source = out.filePath(QStringLiteral("source.mkv"));
    QVERIFY(QFile::copy(clip("silent.mkv"), source));
    const MediaProbe::Result probe =
        MediaProbe::probe(since == QLatin1String("other") ? clip("sound.mkv") : source);
    std::optional<SourceFacts> facts = probe.facts();
    QVERIFY2(facts, qPrintable(probe.failure));
    const qint64 frames = facts->video.frameCount;
    QVERIFY(frames > 0);
    facts->video.frameCount = frames * 2;
    if (since == QLatin1String("touched")) {
        QFile file(source);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    } else if (since == QLatin1String("replaced")) {
        QVERIFY(QFile::remove(source));
        QVERIFY(QFile::copy(clip("silent.mkv"), source));
    }

    EncodeSettings s = settings(source, out.filePath(QStringLiteral("out.mkv")));
    s.sourceFacts = facts;
    EncodeJob job(s, &m_folder);
    JobListener listener(&job);
    job.start();
    QTRY_VERIFY_WITH_TIMEOUT(listener.ended, kJobTimeout);
    QCOMPARE(job.phase(), JobPhase::Done);
    QCOMPARE(listener.errorLine,
             taken ? QStringLiteral("Done, but the source ended early: %1 of %2 frames")
                         .arg(frames)
                         .arg(frames * 2)
                   : QString());
}

void JobRunTest::secondJobToOneDestinationIsRefused_data()
{
    QTest::addColumn<bool>("queued");
    QTest::newRow("from the form") << false;
    QTest::newRow("queued") << true;
}

void JobRunTest::secondJobToOneDestinationIsRefused()
{
    QFETCH(bool, queued);
    GatedEncoder encoder;
    Bundle::setDirectory(encoder.directory());
    QTemporaryDir out;
    const QString destination = out.filePath(QStringLiteral("same.mkv"));
    EncodeJob first(settings(clip("silent.mkv"), destination), &m_folder);
    first.start();
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(1), kJobTimeout);

    // The same file by another name.
    EncodeJob second(settings(clip("sound.mkv"), out.path() + QStringLiteral("/./same.mkv")),
                     &m_folder);
    second.setQueued(queued);
    JobListener listener(&second);
    second.start();
    QVERIFY(listener.ended);
    QCOMPARE(second.phase(), JobPhase::Failed);
    QVERIFY2(listener.errorLine.contains(QLatin1String("is being written by another Tessor job")),
             qPrintable(listener.errorLine));
    QCOMPARE(listener.events.contains(QStringLiteral("alert Destination in use")), !queued);
    QCOMPARE(second.ranNoPass(), !queued);
    QVERIFY(!encoder.isWaiting(2));
    QVERIFY(first.isRunning());

    QSignalSpy ended(&first, &EncodeJob::finished);
    encoder.release(1);
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, kJobTimeout);
    EncodeJob third(settings(clip("sound.mkv"), destination), &m_folder);
    third.start();
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(2), kJobTimeout);
    encoder.release(2);
    QSignalSpy thirdEnded(&third, &EncodeJob::finished);
    QTRY_COMPARE_WITH_TIMEOUT(thirdEnded.size(), 1, kJobTimeout);
    QCOMPARE(third.phase(), JobPhase::Done);
}

// The runner announces a job before it starts, so a client hears all of it, and refuses a
// second job while one runs; a job with no encoder ends at once, telling why.
void JobRunTest::runnerRunsOneJobAtATime()
{
    GatedEncoder encoder;
    Bundle::setDirectory(encoder.directory());
    QTemporaryDir out;
    JobRunner runner(&m_folder);
    QStringList heard;
    QStringList endLines;
    connect(&runner, &JobRunner::jobStarted, this, [&](EncodeJob *job) {
        heard << QStringLiteral("started %1").arg(job->phase() == JobPhase::Starting);
        connect(job, &EncodeJob::passStarted, this, [&] { heard << QStringLiteral("pass"); });
        connect(job, &EncodeJob::finished, this,
                [&](JobEnd, const QString &line) { endLines << line; });
    });
    const EncodeSettings s = settings(clip("silent.mkv"), out.filePath(QStringLiteral("a.mkv")));
    EncodeJob *first = runner.start(s);
    QVERIFY(first);
    // The job reads its source's facts beside the event loop, then starts its pass.
    QTRY_COMPARE_WITH_TIMEOUT(heard, (QStringList{"started 1", "pass"}), kJobTimeout);
    QVERIFY(runner.isBusy());
    QCOMPARE(runner.job(), first);
    QVERIFY(!runner.start(s));
    QCOMPARE(runner.job(), first);

    QSignalSpy ended(first, &EncodeJob::finished);
    encoder.release(1);
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, kJobTimeout);
    QVERIFY(!runner.isBusy());

    EncodeSettings none = s;
    none.x264Path.clear();
    endLines.clear();
    QVERIFY(runner.start(none));
    QCOMPARE(endLines, QStringList{QStringLiteral("No pass could start.")});
    QVERIFY(runner.job()->ranNoPass());
    QVERIFY(!runner.isBusy());
}

QTEST_GUILESS_MAIN(JobRunTest)
#include "tst_jobrun.moc"
