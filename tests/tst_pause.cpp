// Pause and resume of a whole job through the real form, the panel's button and the real
// bundled tools, at each step a job has: pass 1 and pass 2 of a bitrate job, the AAC made
// beside the encoder, and the remux of the encoder's video with the audio. While paused every
// program of the job is stopped (state T in /proc), the panel and its title say so, and the
// resumed job writes what an unpaused one writes. A cancel while paused ends the job, its
// programs and its files.

#include "app/ApplicationBuilder.h"
#include "form/TessorController.h"
#include "job/EncodeJob.h"
#include "job/JobPercent.h"
#include "job/JobRunner.h"
#include "panel/PanelController.h"
#include "panel/PanelTitleProgress.h"
#include "platform/Bundle.h"
#include "process/StoppedGroupGuard.h"
#include "widgets/DoubleProgressBar.h"
#include "widgets/PopUp.h"

#include "JobEndWaiter.h"
#include "MediaFixtures.h"
#include "ModalAnswerer.h"
#include "ProcessTable.h"
#include "RealTools.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>
#include <unistd.h>

namespace
{

constexpr int kJobTimeout = 300000; // ms; a wait for the job's end, never a measure of speed

using ProcessTable::Process;

// The step of the job to pause in.
enum class Step { Pass1, Pass2, AacStep, Remux };

struct PauseCase {
    Step step = Step::Pass1;
    bool bitrate = false;
    QString source; // a clip of initTestCase
    QString audio;  // audio source, a clip of initTestCase; empty: the source's own
    int audioMode = 5;
    QString destination = QStringLiteral("out.mkv");
    // The video alone, written by x264 itself: the same bytes. A file muxed by ffmpeg
    // carries a random segment id, so its streams are compared instead, packet by packet.
    bool sameBytes = true;
};

// The programs of ours this test runs (every descendant but the guard of stopped groups, a
// fork of this process that is never stopped), zombies left out.
QList<Process> helpers()
{
    QList<Process> found;
    for (const Process &p : ProcessTable::descendants(::getpid())) {
        if (!p.zombie() && p.pid != StoppedGroupGuard::guardPid())
            found << p;
    }
    return found;
}

bool anyHelper(const std::function<bool(const QStringList &)> &doing)
{
    const QList<Process> running = helpers();
    return std::any_of(running.cbegin(), running.cend(),
                       [&](const Process &p) { return doing(p.arguments); });
}

// Every helper is stopped, and there is at least one.
bool allStopped()
{
    const QList<Process> running = helpers();
    return !running.isEmpty() && std::all_of(running.cbegin(), running.cend(),
                                             [](const Process &p) { return p.state == 'T'; });
}

QString describe(const QList<Process> &processes)
{
    QStringList lines;
    for (const Process &p : processes)
        lines << QStringLiteral("%1 %2").arg(QLatin1Char(p.state)).arg(p.arguments.join(' '));
    return lines.join('\n');
}

// Each stream's packets, hashed: equal for two files that hold the same encoded streams.
QString streamHashes(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start(MediaFixtures::ffmpegPath(),
                 {"-nostdin", "-loglevel", "error", "-i", path, "-map", "0", "-c", "copy", "-f",
                  "streamhash", "-hash", "md5", "-"});
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0)
        return QStringLiteral("ffmpeg failed on ") + path;
    return QString::fromUtf8(ffmpeg.readAllStandardOutput());
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(PauseCase)

class PauseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pauseAndResume_data();
    void pauseAndResume();
    void cancelWhilePaused();

private:
    QString clip(const QString &name) const { return m_tools.clipPath(name); }
    // Fills the form for the case and presses Encode.
    void startJob(const PauseCase &job, const QString &destination);
    // Waits until the job has ended; its end as the panel's button says it.
    void waitForEnd();
    // Whether the job is in the case's step now.
    bool inStep(Step step) const;

    RealTools m_tools;
    QTemporaryDir m_case;
    Application m_app;
    TessorController *c = nullptr;
    PanelTitleProgress *m_title = nullptr;
    std::unique_ptr<ModalAnswerer> m_answerer;
};

void PauseTest::initTestCase()
{
    RealTools::useBuiltBundle();
    QString missing;
    if (!RealTools::toolsBuilt(QStringLiteral("x264"), &missing))
        QSKIP(qPrintable(missing));
    using MediaFixtures::Clip;
    Clip video; // long enough to be caught in each pass
    video.seconds = 8;
    video.width = 480;
    video.height = 272;
    video.audio = false;
    QVERIFY(!m_tools.clip("video.mkv", video).isEmpty());
    Clip sound; // a long, cheap soundtrack: its conversion and its remux take a while
    sound.video = false;
    sound.seconds = 300;
    sound.sampleRate = 8000;
    sound.audioChannels = 1;
    sound.audioCodec = QStringLiteral("pcm_u8");
    QVERIFY(!m_tools.clip("sound.wav", sound).isEmpty());
    QProcess mux;
    mux.start(MediaFixtures::ffmpegPath(),
              {"-nostdin", "-loglevel", "error", "-i", clip("video.mkv"), "-i", clip("sound.wav"),
               "-map", "0:v", "-map", "1:a", "-c", "copy", clip("with sound.mkv")});
    QVERIFY(mux.waitForFinished(120000) && mux.exitCode() == 0);
}

void PauseTest::init()
{
    RealTools::useBuiltBundle();
    m_app = buildApplication();
    c = m_app.controller;
    m_title = new PanelTitleProgress(c->jobRunner(), m_app.encodePanel);
    m_app.window->show();
    m_answerer = std::make_unique<ModalAnswerer>();
}

void PauseTest::cleanup()
{
    m_answerer.reset();
    destroyApplication(m_app);
    // Nothing of the job runs on, stopped or not.
    QTRY_VERIFY2_WITH_TIMEOUT(helpers().isEmpty(), qPrintable(describe(helpers())), 20000);
}

void PauseTest::startJob(const PauseCase &job, const QString &destination)
{
    m_answerer->chooseFile(clip(job.source));
    c->sourceBrowseButton->click();
    QCOMPARE(c->sourceFileBox->text(), clip(job.source));
    if (!job.audio.isEmpty()) {
        m_answerer->chooseFile(clip(job.audio));
        c->audioSourceBrowseButton->click();
    }
    c->audioMode->selectItemWithTag(job.audioMode);
    c->changeAudioMode(c->audioMode);
    c->encodeMode->selectItemWithTag(job.bitrate ? 1 : 0);
    c->changeRateMode(c->encodeMode);
    c->presetMode->setCurrentText(QStringLiteral("Slow"));
    c->destFileBox->setText(destination);
    m_app.window->findChild<QPushButton *>(QStringLiteral("encodeButton"))->click();
    QVERIFY(m_app.encodePanel->isVisible());
}

void PauseTest::waitForEnd()
{
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
}

bool PauseTest::inStep(Step step) const
{
    const EncodeJob *job = c->jobRunner()->job();
    if (!job || !job->isRunning())
        return false;
    switch (step) {
    case Step::Pass1:
    case Step::Pass2:
        return job->phase() == JobPhase::Pass && job->pass() == (step == Step::Pass1 ? 1 : 2) &&
               job->percent() > 0;
    case Step::AacStep:
        // A converter at work on the AIFF it makes or reads.
        return anyHelper([](const QStringList &args) {
            return !args.value(0).endsWith(QLatin1String("x264")) &&
                   std::any_of(args.cbegin(), args.cend(),
                               [](const QString &a) { return a.endsWith(QLatin1String(".aiff")); });
        });
    case Step::Remux:
        // ffmpeg muxing, with its progress on descriptor 3.
        return anyHelper(
            [](const QStringList &args) { return args.contains(QStringLiteral("-progress")); });
    }
    return false;
}

void PauseTest::pauseAndResume_data()
{
    QTest::addColumn<PauseCase>("job");

    PauseCase pass1;
    pass1.step = Step::Pass1;
    pass1.bitrate = true;
    pass1.source = QStringLiteral("video.mkv");
    QTest::newRow("pass 1") << pass1;

    PauseCase pass2 = pass1;
    pass2.step = Step::Pass2;
    QTest::newRow("pass 2") << pass2;

    PauseCase aac;
    aac.step = Step::AacStep;
    aac.source = QStringLiteral("video.mkv");
    aac.audio = QStringLiteral("sound.wav");
    aac.audioMode = 1; // AAC by bitrate
    aac.sameBytes = false;
    QTest::newRow("the AAC step") << aac;

    PauseCase remux;
    remux.step = Step::Remux;
    remux.source = QStringLiteral("with sound.mkv");
    remux.audioMode = 2; // MP3 by quality, made by the encoder's remux
    remux.sameBytes = false;
    QTest::newRow("the remux") << remux;
}

void PauseTest::pauseAndResume()
{
    QFETCH(PauseCase, job);
    auto *pause = m_app.encodePanel->findChild<QPushButton *>(QStringLiteral("pausePanelButton"));
    QVERIFY(pause);

    // The same job without a pause, for what a resumed job must write.
    const QString reference = m_case.filePath(QStringLiteral("reference-") + job.destination);
    startJob(job, reference);
    QVERIFY(!QTest::currentTestFailed());
    waitForEnd();
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
    m_app.panel->closePanelButton->click();

    const QString destination = m_case.filePath(job.destination);
    startJob(job, destination);
    QVERIFY(!QTest::currentTestFailed());
    QTRY_VERIFY_WITH_TIMEOUT(inStep(job.step), kJobTimeout);
    QCOMPARE(pause->text(), QStringLiteral("&Pause"));
    pause->click();
    EncodeJob *running = c->jobRunner()->job();
    QVERIFY(running->isPaused());
    QTRY_VERIFY2_WITH_TIMEOUT(allStopped(), qPrintable(describe(helpers())), 20000);
    // Still in the step: the pause came before it ended.
    QVERIFY(inStep(job.step));

    QCOMPARE(pause->text(), QStringLiteral("R&esume"));
    QCOMPARE(m_app.panel->completeLabel->text(),
             QString::asprintf("Paused at %.1f%%, Pass %d/%d", m_app.panel->progBar->doubleValue(),
                               running->pass(), running->passes()));
    QCOMPARE(m_app.panel->fpsLabel->text(), QString());
    QCOMPARE(m_app.panel->etaLabel->text(), QString());
    // A two-pass job's title also gives the whole job's percent.
    const QString ofTheJob =
        running->passes() > 1 ? QStringLiteral("%1 % of the job \u00b7 ")
                                    .arg(static_cast<int>(std::floor(wholeJobPercent(
                                        running->pass(), running->passes(), running->percent()))))
                              : QString();
    QCOMPARE(m_app.encodePanel->windowTitle(),
             QStringLiteral("Paused \u00b7 %1% \u00b7 Pass %2/%3 \u00b7 %4%5")
                 .arg(static_cast<int>(std::floor(running->percent())))
                 .arg(running->pass())
                 .arg(running->passes())
                 .arg(ofTheJob, job.destination));
    // Output still in the pipe at the pause does not bring the running figures back.
    QTest::qWait(300);
    QVERIFY(m_app.panel->completeLabel->text().startsWith(QStringLiteral("Paused at ")));
    QVERIFY(allStopped());

    pause->click();
    QVERIFY(!running->isPaused());
    QCOMPARE(pause->text(), QStringLiteral("&Pause"));
    QVERIFY(!m_app.panel->completeLabel->text().startsWith(QStringLiteral("Paused")));
    QVERIFY(!m_app.encodePanel->windowTitle().startsWith(QStringLiteral("Paused")));
    waitForEnd();
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));

    if (job.sameBytes) {
        const QByteArray written = contentsOf(destination);
        QVERIFY(!written.isEmpty());
        QVERIFY2(written == contentsOf(reference), "the resumed job wrote other bytes");
    } else {
        QCOMPARE(streamHashes(destination), streamHashes(reference));
    }
    // Nothing but the two results beside them.
    QCOMPARE(QDir(m_case.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({job.destination, QStringLiteral("reference-") + job.destination}));
    QVERIFY(QFile::remove(destination) && QFile::remove(reference));
}

void PauseTest::cancelWhilePaused()
{
    PauseCase job;
    job.bitrate = true;
    job.source = QStringLiteral("video.mkv");
    const QString destination = m_case.filePath(QStringLiteral("cancelled.mkv"));
    startJob(job, destination);
    QVERIFY(!QTest::currentTestFailed());
    QTRY_VERIFY_WITH_TIMEOUT(inStep(Step::Pass1), kJobTimeout);
    m_app.encodePanel->findChild<QPushButton *>(QStringLiteral("pausePanelButton"))->click();
    QTRY_VERIFY2_WITH_TIMEOUT(allStopped(), qPrintable(describe(helpers())), 20000);

    m_answerer->clickButton(QStringLiteral("Yes"));
    m_app.panel->closePanelButton->click();
    QCOMPARE(m_answerer->pending(), 0);
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
    QCOMPARE(m_app.panel->completeLabel->text(), QStringLiteral("Cancelled, Pass 1/2"));
    QVERIFY(!c->jobRunner()->job()->isPaused());
    QTRY_VERIFY2_WITH_TIMEOUT(helpers().isEmpty(), qPrintable(describe(helpers())), 20000);
    QCOMPARE(QDir(m_case.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

QTEST_MAIN(PauseTest)
#include "tst_pause.moc"
