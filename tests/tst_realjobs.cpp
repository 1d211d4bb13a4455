// Whole jobs through the real form, the real bundled tools and the real x264, ffmpeg and
// mediainfo, on small clips made here: how a job ends (done, or failed with what the user is
// told), and which soundtrack ends up in the file.

#include "app/ApplicationBuilder.h"
#include "form/ControllerState.h"
#include "form/TessorController.h"
#include "panel/PanelController.h"
#include "platform/Bundle.h"
#include "widgets/DoubleProgressBar.h"
#include "widgets/PopUp.h"

#include "JobEndWaiter.h"
#include "MediaFixtures.h"
#include "ModalAnswerer.h"
#include "ProcessTable.h"
#include "RealTools.h"
#include "SmallDisk.h"
#include "StreamProbe.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <csignal>
#include <functional>
#include <unistd.h>

namespace
{

constexpr int kJobTimeout = 120000; // ms; a wait for the job's end, never a measure of speed

// One whole "[info]" line: the prefix once (x264's indexing progress names no program), then
// its message.
const QRegularExpression infoLine(QStringLiteral("^(\\S+ )?\\[info\\]: (?!.*\\[info\\]).*\\S"));

// The bundled x264 this test started (0 when there is none), and whether it now runs a
// child of the given name.
pid_t helperPid()
{
    for (const ProcessTable::Process &p : ProcessTable::all()) {
        if (p.parent == ::getpid() && p.name == "x264")
            return p.pid;
    }
    return 0;
}
bool helperRuns(pid_t helper, const QByteArray &child)
{
    for (const ProcessTable::Process &p : ProcessTable::all()) {
        if (p.parent == helper && p.name == child && p.state != 'Z')
            return true;
    }
    return false;
}

// The audio streams of a file as "sample rate,channels" lines; empty when it has none.
QString audioOf(const QString &path)
{
    return StreamProbe::streams(path, QStringLiteral("a"),
                                QStringLiteral("stream=channels,sample_rate"));
}

// What happens to the running job from outside, besides the form.
enum class During {
    Nothing,
    // The helper is killed with SIGKILL while x264 encodes.
    HelperKilled,
    // The disk fills once x264 is done; the remux then fails, and everything the helper writes
    // from x264's closing lines (which pass through it) to its error arrives in one read.
    DiskFillsBeforeRemux,
};

struct JobCase {
    bool bitrate = false;
    QString source = QStringLiteral("silent");       // a clip of initTestCase
    QString destination = QStringLiteral("out.mkv"); // in the case's folder
    QString flags;
    QString audio;     // audio source, a clip of initTestCase; empty: none
    int audioMode = 5; // with an audio source
    During during = During::Nothing;
    QString complete; // completeLabel at the end
    QString alert;    // what the one "Encode failed" alert says; empty: no alert
    QString view;     // what the view still holds once that alert is gone; null: the alert's words
    bool beforeAnyFrame = false; // x264 itself never starts
};

} // namespace

Q_DECLARE_METATYPE(JobCase)

class RealJobsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void passOutcomes_data();
    void passOutcomes();
    void folderAsDestinationIsRefusedAtOnce();
    void soundtrack_data();
    void soundtrack();
    void typedSource_data();
    void typedSource();

private:
    QString clip(const QString &name) const { return m_tools.clipPath(name); }
    void chooseSource(ModalAnswerer &answerer, const QString &path);
    void pressEncode();

    RealTools m_tools;
    std::unique_ptr<QTemporaryDir> m_case;
    Application m_app;
    TessorController *c = nullptr;
};

void RealJobsTest::initTestCase()
{
    RealTools::useBuiltBundle();
    QString missing;
    if (!RealTools::toolsBuilt(QStringLiteral("x264"), &missing))
        QSKIP(qPrintable(missing));
    // The app's and the tools' temporary files go here, so any left over would show.
    QVERIFY(m_tools.useOwnTmpdir());

    using MediaFixtures::Clip;
    Clip withAudio; // its own soundtrack: mono, 44.1 kHz
    withAudio.seconds = 1;
    withAudio.width = 160;
    withAudio.height = 96;
    withAudio.audioChannels = 1;
    withAudio.sampleRate = 44100;
    QVERIFY(!m_tools.clip("clip.mkv", withAudio).isEmpty());
    Clip silent = withAudio;
    silent.audio = false;
    QVERIFY(!m_tools.clip("silent.mkv", silent).isEmpty());
    Clip music; // the soundtrack chosen apart: stereo, 48 kHz
    music.video = false;
    music.seconds = 1;
    music.audioCodec = QStringLiteral("flac");
    QVERIFY(!m_tools.clip("music.mka", music).isEmpty());
    Clip wav = music;
    wav.audioCodec = QStringLiteral("pcm_s16le");
    QVERIFY(!m_tools.clip("pcm.wav", wav).isEmpty());
    Clip slow = silent; // long enough to be caught encoding
    slow.seconds = 20;
    slow.width = 640;
    slow.height = 360;
    QVERIFY(!m_tools.clip("long.mkv", slow).isEmpty());
    Clip other; // another source with a soundtrack of its own: stereo, 48 kHz, longer
    other.seconds = 3;
    other.width = 192;
    other.height = 108;
    QVERIFY(!m_tools.clip("other.mkv", other).isEmpty());
}

void RealJobsTest::init()
{
    RealTools::useBuiltBundle();
    m_app = buildApplication();
    c = m_app.controller;
    c->awakeFromNib();
    m_app.window->show();
    m_case = std::make_unique<QTemporaryDir>();
}

void RealJobsTest::cleanup()
{
    if (controllerState().encoderTask) {
        c->findRunning = true;
        c->execx264();
    }
    destroyApplication(m_app);
    m_case.reset();
    const QStringList left =
        m_tools.leftInTmpdir(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
}

void RealJobsTest::cleanupTestCase()
{
    m_tools.tearDown();
}

void RealJobsTest::chooseSource(ModalAnswerer &answerer, const QString &path)
{
    answerer.chooseFile(path);
    c->sourceBrowseButton->click();
    QCOMPARE(c->sourceFileBox->text(), path);
}

void RealJobsTest::pressEncode()
{
    auto *button = m_app.window->findChild<QPushButton *>(QStringLiteral("encodeButton"));
    QVERIFY(button);
    button->click();
}

void RealJobsTest::passOutcomes_data()
{
    QTest::addColumn<JobCase>("job");
    const auto row = [](const char *name, JobCase job) { QTest::newRow(name) << job; };

    JobCase clean;
    clean.complete = QStringLiteral("100.0% Completed, Pass 1/1");
    row("a clean job", clean);

    JobCase cleanMp4 = clean; // remuxed by the bundled x264, with its own progress lines
    cleanMp4.destination = QStringLiteral("out.mp4");
    row("a clean job into an mp4", cleanMp4);

    JobCase pass1;
    pass1.bitrate = true;
    pass1.flags = QStringLiteral("--me foo");
    pass1.complete = QStringLiteral("Encode failed, Pass 1/2");
    pass1.alert = QStringLiteral("x264 [error]: invalid argument: me = foo");
    row("an error in pass 1 of a bitrate job", pass1);

    JobCase crf;
    crf.flags = QStringLiteral("--bframes abc");
    crf.complete = QStringLiteral("Encode failed, Pass 1/1");
    crf.alert = QStringLiteral("x264 [error]: invalid argument: bframes = abc");
    row("an error in a CRF job", crf);

    // getopt's complaint carries no "[error]": only the exit status would say anything.
    JobCase unknown;
    unknown.flags = QStringLiteral("--frobnicate 3");
    unknown.complete = QStringLiteral("Encode failed, Pass 1/1");
    unknown.alert =
        QStringLiteral("x264: unrecognized option '--frobnicate'\nx264 ended with status 255.");
    unknown.beforeAnyFrame = true;
    row("an option x264 does not know", unknown);

    JobCase killed;
    killed.source = QStringLiteral("long");
    killed.flags = QStringLiteral("--preset placebo");
    killed.during = During::HelperKilled;
    killed.complete = QStringLiteral("Encode failed, Pass 1/1");
    killed.alert = QStringLiteral("x264 was stopped by signal 9 (Killed) from outside Tessor.");
    row("the helper killed from outside", killed);

    JobCase remux;
    remux.source = QStringLiteral("long"); // x264 must still be running when the test looks
    remux.destination = QStringLiteral("out.mp4");
    remux.during = During::DiskFillsBeforeRemux;
    remux.complete = QStringLiteral("Encode failed, Pass 1/1");
    remux.alert = QStringLiteral("x264 remux: 0%\nx264 [error]: writing '$P' failed: ");
    remux.view =
        QStringLiteral("x264 [error]: writing '$P' failed: "); // the remux line is the bar's
    row("an error that shares a read with remux lines", remux);

    JobCase encoded;
    encoded.destination = QStringLiteral("encoded/out.mkv");
    encoded.complete = QStringLiteral("Encode failed, Pass 1/1");
    encoded.alert = QStringLiteral("x264 [error]: cannot write in '$D/encoded': No such file or "
                                   "directory; choose a destination in a folder you can write to");
    encoded.beforeAnyFrame = true;
    row("a destination in a missing folder named encoded", encoded);

    JobCase longName;
    longName.destination = QString(252, QLatin1Char('n')) + QStringLiteral(".mkv");
    longName.complete = QStringLiteral("Encode failed, Pass 1/1");
    longName.alert = QStringLiteral("x264 [error]: cannot write '$P': File name too long");
    longName.beforeAnyFrame = true;
    row("a 256-byte destination name", longName);

    JobCase badAudio;
    badAudio.bitrate = true;
    badAudio.destination = QStringLiteral("out.mp4");
    badAudio.audio = QStringLiteral("pcm.wav");
    badAudio.audioMode = 5;
    badAudio.complete = QStringLiteral("Encode failed, Pass 1/2");
    badAudio.alert = QStringLiteral("x264 [error]: the audio of '$A' (pcm_s16le) cannot be copied "
                                    "into an .mp4 file");
    badAudio.beforeAnyFrame = true;
    row("a two-pass job with an unusable audio source", badAudio);

    JobCase missingFolder;
    missingFolder.bitrate = true;
    missingFolder.destination = QStringLiteral("gone/out.mkv");
    missingFolder.complete = QStringLiteral("Encode failed, Pass 1/2");
    missingFolder.alert = QStringLiteral("x264 [error]: cannot write in '$D/gone'");
    missingFolder.beforeAnyFrame = true;
    row("a two-pass job with a missing destination folder", missingFolder);
}

// A folder named like a video would have been met with the overwrite question, then x264's
// "Is a directory": it is refused before either, and stays as it was.
void RealJobsTest::folderAsDestinationIsRefusedAtOnce()
{
    const QString destination = m_case->path() + QStringLiteral("/out.mkv");
    QVERIFY(QDir().mkdir(destination));
    QVERIFY(QFile(destination + QStringLiteral("/inside")).open(QIODevice::WriteOnly));
    ModalAnswerer answerer;
    chooseSource(answerer, clip(QStringLiteral("silent.mkv")));
    c->destFileBox->setText(destination);
    const int panels = static_cast<int>(answerer.seen().size());
    answerer.clickButton(QStringLiteral("OK"));
    pressEncode();
    QCOMPARE(answerer.pending(), 0);
    QCOMPARE(answerer.seen().size(), panels + 1);
    QCOMPARE(answerer.seen().constLast().title, QStringLiteral("Destination is a folder"));
    QCOMPARE(answerer.seen().constLast().informativeText,
             destination + QStringLiteral(" is a folder, not a file. Choose a file name for the "
                                          "destination, ending in .mkv or .mp4."));
    QVERIFY(!m_app.encodePanel->isVisible());
    QVERIFY(m_app.window->isVisible());
    QCOMPARE(QDir(destination).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{"inside"});
}

void RealJobsTest::passOutcomes()
{
    QFETCH(JobCase, job);

    const QString dir = m_case->path();
    const QString destination = dir + QLatin1Char('/') + job.destination;
    std::unique_ptr<SmallDisk> disk;
    if (job.during == During::DiskFillsBeforeRemux) {
        disk = std::make_unique<SmallDisk>(dir, 4096);
        if (!disk->mounted())
            QSKIP("needs root to mount a small tmpfs");
    }
    ModalAnswerer answerer;
    chooseSource(answerer, clip(job.source + QStringLiteral(".mkv")));
    if (!job.audio.isEmpty()) {
        answerer.chooseFile(clip(job.audio));
        c->audioSourceBrowseButton->click();
        QCOMPARE(c->audioSourceFileBox->text(), clip(job.audio));
        c->audioMode->selectItemWithTag(job.audioMode);
        c->changeAudioMode(c->audioMode);
    }
    if (job.bitrate) {
        c->encodeMode->selectItemWithTag(1);
        c->changeRateMode(c->encodeMode);
    }
    c->customFlags->setText(job.flags);
    c->destFileBox->setText(destination);
    // Every alert is answered and recorded; a second one would show in the count.
    answerer.clickButton(QStringLiteral("OK"));
    answerer.clickButton(QStringLiteral("OK"));
    const int panelsAndQuestions = static_cast<int>(answerer.seen().size());
    pressEncode();
    QVERIFY(m_app.encodePanel->isVisible());

    if (job.during == During::HelperKilled) {
        pid_t helper = 0;
        QTRY_VERIFY_WITH_TIMEOUT((helper = helperPid()) > 0 && helperRuns(helper, "x264"),
                                 kJobTimeout);
        QCOMPARE(::kill(helper, SIGKILL), 0);
    } else if (job.during == During::DiskFillsBeforeRemux) {
        // Hold the helper once x264 runs, let x264 finish (its output waits in the helper,
        // which passes it on), fill the disk, then let the helper go on without reading its
        // output until it has ended.
        // Once seen running it counts as seen: the macro looks again after its wait, and a
        // quick x264 may have ended by then.
        pid_t helper = 0;
        bool seen = false;
        QTRY_VERIFY_WITH_TIMEOUT(
            seen || (seen = (helper = helperPid()) > 0 && helperRuns(helper, "x264")), kJobTimeout);
        QCOMPARE(::kill(helper, SIGSTOP), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!helperRuns(helper, "x264"), kJobTimeout);
        QFile filler(dir + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(64 * 1024, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        QCOMPARE(::kill(helper, SIGCONT), 0);
        for (int i = 0; i < 6000 && ProcessTable::stateOf(helper) != 'Z'; ++i)
            QThread::msleep(10); // no event is handled meanwhile, so nothing is read
        QCOMPARE(ProcessTable::stateOf(helper), 'Z');
        QFile::remove(dir + QStringLiteral("/filler"));
    }

    const QString button = job.alert.isEmpty() ? QStringLiteral("Done!") : QStringLiteral("Close");
    // Waited for in an event loop that sleeps until output comes, as the app's does, so that
    // each write reaches the panel in a read of its own as it would there. (The test macros
    // sleep between their looks and would join the pieces themselves.)
    QEventLoop loop;
    QTimer look;
    connect(&look, &QTimer::timeout, &loop, [&] {
        if (m_app.panel->closePanelButton->text() == button)
            loop.quit();
    });
    look.start(20);
    QTimer::singleShot(kJobTimeout, &loop, &QEventLoop::quit);
    loop.exec();
    QCOMPARE(m_app.panel->closePanelButton->text(), button);
    QCOMPARE(m_app.panel->completeLabel->text(), job.complete);
    QCOMPARE(controllerState().currentPass, 0);
    QVERIFY(!c->findRunning);
    QVERIFY(!controllerState().encoderTask);

    const QList<ModalAnswerer::Seen> alerts = answerer.seen().mid(panelsAndQuestions);
    const auto expand = [&](QString text) {
        return text.replace("$P", destination).replace("$D", dir).replace("$A", clip(job.audio));
    };
    const QString view = m_app.panel->textWindow->toPlainText();
    if (job.alert.isEmpty()) {
        QVERIFY2(alerts.isEmpty(), qPrintable(alerts.value(0).informativeText));
        // The job ends on x264's own words, not on the remux's first progress line.
        QVERIFY2(!view.trimmed().endsWith(QStringLiteral("remux: 0%")), qPrintable(view));
        QCOMPARE(m_app.panel->progBar->doubleValue(), 100.0);
        QCOMPARE(audioOf(destination), QString());
        QVERIFY(QFileInfo(destination).isFile());
    } else {
        QCOMPARE(alerts.size(), 1);
        QCOMPARE(alerts.first().title, QStringLiteral("Encode failed"));
        QVERIFY2(alerts.first().informativeText.contains(expand(job.alert)),
                 qPrintable(alerts.first().informativeText));
        // The alert is gone: the view still says why, and no time is left to wait.
        QVERIFY2(view.contains(expand(job.view.isNull() ? job.alert : job.view)), qPrintable(view));
        QCOMPARE(m_app.panel->etaLabel->text(), QString());
        // No destination.
        QVERIFY(!QFileInfo::exists(destination));
    }
    // x264 writes its "[info]" prefix and the message apart; the view holds them together.
    const QStringList viewLines =
        m_app.panel->textWindow->toPlainText().split(QRegularExpression("[\r\n]"));
    for (const QString &line : viewLines) {
        if (line.contains(QStringLiteral("[info]")))
            QVERIFY2(infoLine.match(line).hasMatch(),
                     qPrintable(m_app.panel->textWindow->toPlainText()));
    }
    if (job.alert.isEmpty())
        QVERIFY2(viewLines.filter(QStringLiteral("x264 [info]: ")).size() >= 3,
                 qPrintable(m_app.panel->textWindow->toPlainText()));
    if (job.beforeAnyFrame) {
        // x264 never started: not even its first "[info]" lines were written.
        QVERIFY2(!m_app.panel->textWindow->toPlainText().contains(QStringLiteral("[info]")),
                 qPrintable(m_app.panel->textWindow->toPlainText()));
    }
    // Nothing of the helper's is left beside the destination, unless it was killed, which
    // it cannot clean up after.
    if (job.during != During::HelperKilled) {
        const QStringList left =
            QDir(dir).entryList({QStringLiteral(".tessor-*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
    }

    m_app.panel->closePanelButton->click();
    QVERIFY(m_app.window->isVisible());
    QVERIFY(!m_app.encodePanel->isVisible());
}

void RealJobsTest::soundtrack_data()
{
    // Steps, in order: "source:NAME" and "audio:NAME" choose a clip through the open panel.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("audioMode");
    QTest::addColumn<QString>("audioField"); // the audio-source field before Encode
    QTest::addColumn<QString>("written");    // the audio streams of the result

    const QString music = QStringLiteral("48000,2"); // music.mka
    const QStringList separate{"source:clip.mkv", "audio:music.mka"};
    QTest::newRow("MP3 from a separate file") << separate << 2 << "music.mka" << music;
    QTest::newRow("ALAC from a separate file") << separate << 4 << "music.mka" << music;
    QTest::newRow("copy from a separate file") << separate << 5 << "music.mka" << music;
    QTest::newRow("AAC from a separate file") << separate << 0 << "music.mka" << music;
    QTest::newRow("MP3 from the source itself") << QStringList{"source:clip.mkv"} << 2 << "clip.mkv"
                                                << "44100,1";
    QTest::newRow("a new source without audio drops the previous source's")
        << QStringList{"source:clip.mkv", "source:silent.mkv"} << 2 << ""
        << "";
    QTest::newRow("a new source without audio keeps a file chosen apart")
        << QStringList{"source:clip.mkv", "audio:music.mka", "source:silent.mkv"} << 2
        << "music.mka" << music;
}

void RealJobsTest::soundtrack()
{
    QFETCH(QStringList, steps);
    QFETCH(int, audioMode);
    QFETCH(QString, audioField);
    QFETCH(QString, written);

    ModalAnswerer answerer;
    for (const QString &step : steps) {
        const QString name = step.section(QLatin1Char(':'), 1);
        if (step.startsWith(QLatin1String("source:"))) {
            chooseSource(answerer, clip(name));
        } else {
            answerer.chooseFile(clip(name));
            c->audioSourceBrowseButton->click();
        }
    }
    QCOMPARE(c->audioSourceFileBox->text(), audioField.isEmpty() ? QString() : clip(audioField));
    c->audioMode->selectItemWithTag(audioMode);
    c->changeAudioMode(c->audioMode);
    const QString destination = m_case->filePath(QStringLiteral("out.mkv"));
    c->destFileBox->setText(destination);
    answerer.clickButton(QStringLiteral("OK")); // an alert would be recorded
    const int panels = static_cast<int>(answerer.seen().size());
    pressEncode();
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
    QCOMPARE(answerer.seen().size(), panels);
    QCOMPARE(audioOf(destination), written);
}

void RealJobsTest::typedSource_data()
{
    QTest::addColumn<QString>("chosen"); // chosen first through the open panel; empty: none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("commit");  // "Return", or "Tab" to leave the field
    QTest::addColumn<QString>("refusal"); // the alert the typed path gets; empty: none
    QTest::addColumn<QString>("encoded"); // the clip whose video and sound the file holds

    QTest::newRow("in a fresh form, Return") << ""
                                             << "clip.mkv"
                                             << "Return"
                                             << ""
                                             << "clip.mkv";
    QTest::newRow("over a chosen source, Return") << "other.mkv"
                                                  << "clip.mkv"
                                                  << "Return"
                                                  << ""
                                                  << "clip.mkv";
    QTest::newRow("over a chosen source, the field left") << "other.mkv"
                                                          << "clip.mkv"
                                                          << "Tab"
                                                          << ""
                                                          << "clip.mkv";
    QTest::newRow("a file without video, refused: the chosen source stays")
        << "other.mkv"
        << "music.mka"
        << "Return"
        << "No video stream found"
        << "other.mkv";
}

// A path typed into the source field is taken as a chosen one: probed, its own soundtrack in
// the audio field, a destination beside it. Return there commits the path and starts nothing;
// the job then writes the typed source's video with its own sound.
void RealJobsTest::typedSource()
{
    QFETCH(QString, chosen);
    QFETCH(QString, typed);
    QFETCH(QString, commit);
    QFETCH(QString, refusal);
    QFETCH(QString, encoded);

    ModalAnswerer answerer;
    if (!chosen.isEmpty())
        chooseSource(answerer, clip(chosen));
    const qsizetype panels = answerer.seen().size();
    // Typed as a user types, into the active window (the open panel took it away).
    m_app.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_app.window));

    QLineEdit *field = c->sourceFileBox;
    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field);
    field->selectAll();
    QTest::keyClicks(field, clip(typed));
    answerer.clickButton(QStringLiteral("OK")); // the refusal, or an alert that should not come
    QTest::keyClick(field, commit == QLatin1String("Tab") ? Qt::Key_Tab : Qt::Key_Return);
    QVERIFY(m_app.window->isVisible());
    QVERIFY(!m_app.encodePanel->isVisible());
    if (refusal.isEmpty()) {
        QCOMPARE(answerer.seen().size(), panels);
    } else {
        QCOMPARE(answerer.seen().size(), panels + 1);
        QCOMPARE(answerer.seen().constLast().title, refusal);
    }
    QCOMPARE(field->text(), clip(encoded));
    QCOMPARE(c->audioSourceFileBox->text(), clip(encoded));
    QCOMPARE(c->destFileBox->text(),
             clip(QFileInfo(encoded).completeBaseName() + QStringLiteral("-export.mp4")));

    c->audioMode->selectItemWithTag(5); // copy: the sound as it is in its file
    c->changeAudioMode(c->audioMode);
    const QString destination = m_case->filePath(QStringLiteral("out.mkv"));
    c->destFileBox->setText(destination);
    pressEncode();
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
    const bool clipEncoded = encoded == QLatin1String("clip.mkv");
    QCOMPARE(StreamProbe::video(destination),
             clipEncoded ? QStringLiteral("h264,160,96") : QStringLiteral("h264,192,108"));
    QCOMPARE(audioOf(destination),
             clipEncoded ? QStringLiteral("44100,1") : QStringLiteral("48000,2"));
    // The sound lasts as long as the picture: none of the other source's is left over.
    const double seconds =
        StreamProbe::streams(destination, QString(), QStringLiteral("format=duration"))
            .section(QLatin1Char(','), 0, 0)
            .toDouble();
    QVERIFY2(std::abs(seconds - (clipEncoded ? 1.0 : 3.0)) < 0.3,
             qPrintable(QString::number(seconds)));
}

QTEST_MAIN(RealJobsTest)
#include "tst_realjobs.moc"
