// Tessor without a window: `tessor encode` and `tessor queue` run as the real executable, as
// a user or a script runs them, against the form's own job and queue. Clips are made with
// ffmpeg; every encode runs the bundled tools for real.

#include "app/ApplicationBuilder.h"
#include "desktop/DesktopIntegration.h"
#include "encoder/EncodeSettings.h"
#include "encoder/EncoderChoices.h"
#include "encoder/FormDefaults.h"
#include "encoder/TrackChoice.h"
#include "form/TessorController.h"
#include "form/TracksSection.h"
#include "job/EncodeJob.h"
#include "job/JobRecord.h"
#include "media/VideoFacts.h"
#include "panel/PanelController.h"
#include "picture/PictureFilters.h"
#include "picture/PictureSection.h"
#include "platform/AppTemporaryFolder.h"
#include "platform/Bundle.h"
#include "platform/ShellQuoting.h"
#include "platform/WholeFile.h"
#include "presets/Preset.h"
#include "preview/FrameGrab.h"
#include "queue/QueueJob.h"
#include "queue/QueueLock.h"
#include "queue/QueueRunner.h"
#include "queue/QueueStore.h"
#include "watch/WatchList.h"
#include "widgets/PopUp.h"
#include "widgets/RadioGroup.h"

#include "ColourFixtures.h"
#include "EpisodeFixture.h"
#include "FakeTool.h"
#include "GatedEncoder.h"
#include "MediaFixtures.h"
#include "ModalAnswerer.h"
#include "PopUpChoice.h"
#include "ProcessTable.h"
#include "RealTools.h"
#include "SettingsFixtures.h"
#include "StreamProbe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <csignal>
#include <unistd.h>

namespace
{

// Five minutes, in milliseconds. It is the upper limit for waits on processes, signals and polled
// conditions. Each wait returns as soon as its condition holds, so the size of the limit costs
// time only when something hangs.
constexpr int kJobTimeout = 300000;

// The outcome of one finished command. The defaults double as the failure value: tessor() returns
// an untouched Run when the command could not be waited for, so no test that expects 0, 1 or 2 can
// pass by accident.
struct Run {
    // The exit code after a normal exit, and -1 after a crash or a timeout.
    int status = -1;
    QString out;
    QString err;
};

// The path comes from a definition the build sets. The Ctrl+Z test also compares it with the first
// argument of each child process to tell the app's own fork from the helpers, so it must be the
// exact string the process is started with.
QString appPath()
{
    return QString::fromUtf8(TESSOR_APP);
}

// The executable's own environment: no display, the test's data and temporary folders.
QProcessEnvironment cliEnvironment(const QString &data, const QString &tmp)
{
    // The system environment is the base, so PATH still leads to ffmpeg and the shell tools.
    // Removing the display variables and the platform choice keeps a run from borrowing the
    // display or the Qt platform this test process was started with.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // The commands get the same data home as this process. A queue or watch list saved by a
    // command is therefore the one QueueStore::defaultDirectory() finds here, and the other way
    // round. TMPDIR is the folder leftTemporaries() looks in.
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    env.insert(QStringLiteral("TMPDIR"), tmp);
    return env;
}

// Temporary names differ from one job to the next; everything else must not.
QString withoutRandomNames(QString text)
{
    // The pattern takes exactly six letters or digits between two dots, so "Tessor.a1B2c3.aiff"
    // becomes "Tessor.XXXXXX.aiff" while the extension and everything around it still take part in
    // the comparison. The expression is static so that it is compiled once, and the text arrives
    // by value, so the caller's string stays as it was.
    static const QRegularExpression random(QStringLiteral("Tessor\\.[A-Za-z0-9]{6}\\."));
    return text.replace(random, QStringLiteral("Tessor.XXXXXX."));
}

} // namespace

// Runs the command line tool as a child process and checks its status, its two output streams and
// what it leaves on the disk. Many cases also drive the form inside this process and demand the
// same commands from both. Each test makes its clips in m_media, runs tessor() or a QProcess of
// its own with cliEnvironment(), and ends by looking for leftovers. The data folder is shared by
// all the tests, so init() empties the queue's directory before each one, while the media and
// temporary folders are new every time.
class CliTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpValuesAreTheForms();
    void sameCommandsAsTheForm_data();
    void sameCommandsAsTheForm();
    void refusals_data();
    void refusals();
    void depthAndColoursAsTheForm_data();
    void depthAndColoursAsTheForm();
    void jsonEventsInOrder();
    void progressOnATerminalAndInAPipe_data();
    void progressOnATerminalAndInAPipe();
    void signalsStopTheJob_data();
    void signalsStopTheJob();
    void ctrlZStopsEveryHelperAndFgGoesOn();
    void helpListsEveryOptionWithItsDefault();
    void manualPageListsEveryOption_data();
    void manualPageListsEveryOption();
    void completionOffers_data();
    void completionOffers();
    void queueRunAgainstTheWindowsQueue();
    void queueRunAsksNobody();
    void queueRunStoppedBySignal();
    void queueExportGivesOneCommandPerWaitingJob();
    void presetFileAsSettings_data();
    void presetFileAsSettings();
    void unusableSettingsRecordRefused_data();
    void unusableSettingsRecordRefused();
    void settingsFileOfNoSaneSizeRefused_data();
    void settingsFileOfNoSaneSizeRefused();
    void queueListRemoveAndClear();
    void queueListAfterItsRunnerWasKilled();
    void lostOutputIsAFailure_data();
    void lostOutputIsAFailure();
    void sourceChangedDuringTheEncode_data();
    void sourceChangedDuringTheEncode();
    void twoJobsToOneDestination_data();
    void twoJobsToOneDestination();
    void pictureThroughTheFormAndTheLine();
    void decodingThroughTheFormAndTheLine();
    void oddSizeThroughTheFormAndTheLine();
    void signalWhileTheJobLooksAtItsSource();
    void previewAtWritesTheFrame();
    void watchAddListRemove();
    void watchAddRefusals_data();
    void watchAddRefusals();
    void watchCommandsDocumented();
    void watchStoppedBySignalMidJob();
    void watchWaitsForTheQueuesHolder();

private:
    Run tessor(const QStringList &arguments, const QString &directory = QString());
    QString clip(const QString &name, double seconds = 2.0, bool audio = true, bool video = true,
                 int width = 320, int height = 240);
    // Every temporary folder an app made in the test's TMPDIR.
    QStringList leftTemporaries() const;

    // Must stay above m_data, which is initialised from m_tools.dataFolder(): members are
    // constructed in the order of their declaration.
    RealTools m_tools;
    const QDir m_data{m_tools.dataFolder()};
    // Held by pointer so that init() can give each test an empty folder and cleanup() can delete
    // it with all it holds by a reset.
    std::unique_ptr<QTemporaryDir> m_media;
    std::unique_ptr<QTemporaryDir> m_tmp;
};

// Runs once before all the tests. The data home is redirected first, so no later step can reach
// the queue of the user who runs the tests.
void CliTest::initTestCase()
{
    QVERIFY(m_tools.useOwnDataHome());
    // Qt puts the application name into its standard data paths, so this process needs the name
    // set before any such path is asked for.
    QApplication::setApplicationName(QStringLiteral("Tessor"));
    // A skip here, in initTestCase(), skips every test of the class, since nearly all of them need
    // a clip made with ffmpeg.
    if (!RealTools::canMakeClips())
        QSKIP("ffmpeg is not installed");
}

// Gives each test an empty queue, empty folders and the built tools, whatever the test before it
// left.
void CliTest::init()
{
    // The watch list is kept in this directory too, so both lists start empty. The tests rely on
    // it when they look for fixed row numbers, such as a first row that starts with "1\twaiting".
    QDir(QueueStore::defaultDirectory()).removeRecursively();
    m_media = std::make_unique<QTemporaryDir>();
    m_tmp = std::make_unique<QTemporaryDir>();
    // Needed before each test because the bundle directory is one setting for the whole process,
    // and twoJobsToOneDestination() points it at its gated encoder without setting it back.
    RealTools::useBuiltBundle();
}

// Resetting the pointers runs the destructors of QTemporaryDir, which delete the folders with the
// clips, the outputs and any temporaries in them.
void CliTest::cleanup()
{
    m_media.reset();
    m_tmp.reset();
}

// Runs the executable to its end and collects what it printed. Without a directory it starts in
// m_media, which is why tests can pass relative names such as "frame.png" and find the file beside
// their clips. It blocks, so the event loop of this process does not turn meanwhile; tests that
// must act while the command runs use a QProcess of their own.
Run CliTest::tessor(const QStringList &arguments, const QString &directory)
{
    QProcess process;
    process.setProcessEnvironment(cliEnvironment(m_data.path(), m_tmp->path()));
    process.setWorkingDirectory(directory.isEmpty() ? m_media->path() : directory);
    process.start(appPath(), arguments);
    Run run;
    // False both when the time ran out and when the program never started. The process is killed
    // and waited for, so it does not outlive the test, and the Run goes back with status -1 and
    // empty texts.
    if (!process.waitForFinished(kJobTimeout)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // exitCode() means nothing after a crash, so a command that died from a signal reports -1
    // instead of a number that could look like a real status.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // QProcess kept reading both channels while it waited, so the command could not block on a
    // full pipe, and the two streams stay apart for the tests that check each one.
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// Makes a clip in m_media and returns its full path, or an empty string when it could not be made.
// Callers test for the empty string where a missing clip would otherwise show up as a confusing
// failure later on. With the defaults the clip has two seconds of 320x240 video with sound.
QString CliTest::clip(const QString &name, double seconds, bool audio, bool video, int width,
                      int height)
{
    const QString path = m_media->filePath(name);
    MediaFixtures::Clip c;
    c.seconds = seconds;
    c.audio = audio;
    c.video = video;
    c.width = width;
    c.height = height;
    if (!m_tools.makeClip(path, c))
        return {};
    return path;
}

// Names found at the top level of the TMPDIR that cliEnvironment() hands to the commands. Tests
// compare the result with an empty list, so a failure prints the names that were left behind.
QStringList CliTest::leftTemporaries() const
{
    return QDir(m_tmp->path())
        .entryList({QStringLiteral("Tessor*"), QStringLiteral("tessor*")},
                   QDir::AllEntries | QDir::NoDotAndDotDot);
}

// Guards the command line's defaults against drifting away from the form: both sides are turned
// into JSON and compared whole, so a field added to one of them only is noticed as well.
void CliTest::startUpValuesAreTheForms()
{
    Application app = buildApplication();
    // Copied out while the application still exists, since the controller is not to be used after
    // destroyApplication().
    EncodeSettings form = app.controller->encodeSettings();
    destroyApplication(app);
    // The form knows where its x264 is and the defaults do not have to, so this one field is taken
    // out of the comparison.
    form.x264Path.clear();
    QCOMPARE(FormDefaults::settings().toJson(), form.toJson());
}

// The same settings through the form and through the line give the same commands (Copy
// Command against --print-command) and a file that decodes.
void CliTest::sameCommandsAsTheForm_data()
{
    // Each row states the same job twice, once as options of the line and once as the tags and
    // texts of the form's controls, and the two halves must be edited together. A preset title or
    // a destination left empty means that the control is not touched.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<bool>("separateAudio");
    // The form's side: rate mode tag and value, tune tag, audio mode and quality tags,
    // preset title (empty: as it starts).
    QTest::addColumn<int>("rateMode");
    QTest::addColumn<QString>("rateValue");
    QTest::addColumn<int>("tune");
    QTest::addColumn<int>("audioMode");
    QTest::addColumn<int>("audioQuality");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QStringList>("streams");
    // The audio tracks kept of a source with two (the small episode); empty: a plain clip.
    QTest::addColumn<QString>("audioTracks");

    QTest::newRow("the form as it starts")
        << QStringList{} << QString() << false << 0 << QStringLiteral("20") << 0
        << tagOf(AudioMode::Mp3ByQuality) << EncoderChoices::defaultMp3QualityTag << QString()
        << QStringList{QStringLiteral("h264"), QStringLiteral("mp3")} << QString();
    // How the halves match here: "--bitrate 300" is rate mode tag 1 with the value "300", "--tune
    // film" is tune tag 2, and "aac-bitrate:128" is the AAC by bitrate mode with quality tag 2. A
    // bitrate job runs in two passes.
    QTest::newRow("tuned two-pass AAC")
        << QStringList{QStringLiteral("--bitrate"), QStringLiteral("300"),
                       QStringLiteral("--tune"),    QStringLiteral("film"),
                       QStringLiteral("--audio"),   QStringLiteral("aac-bitrate:128")}
        << QString() << false << 1 << QStringLiteral("300") << 2 << tagOf(AudioMode::AacByBitrate)
        << 2 << QString() << QStringList{QStringLiteral("h264"), QStringLiteral("aac")}
        << QString();
    QTest::newRow("MP3 from a separate audio file")
        << QStringList{QStringLiteral("--audio"), QStringLiteral("mp3-bitrate:192")} << QString()
        << true << 0 << QStringLiteral("20") << 0 << tagOf(AudioMode::Mp3ByBitrate) << 3
        << QString() << QStringList{QStringLiteral("h264"), QStringLiteral("mp3")} << QString();
    // The destination is a bare name that the test completes with the media folder. The sound is
    // copied, so the expected "aac" is the codec the clip itself came with, not one an encoder
    // chose.
    QTest::newRow("copy into MP4")
        << QStringList{QStringLiteral("--audio"), QStringLiteral("copy"),
                       QStringLiteral("--preset"), QStringLiteral("fast")}
        << QStringLiteral("copied.mp4") << false << 0 << QStringLiteral("20") << 0
        << tagOf(AudioMode::Copy) << 0 << QStringLiteral("Fast")
        << QStringList{QStringLiteral("h264"), QStringLiteral("aac")} << QString();
    // Each kept track is converted on its own, one after the other, before the passes; MP4
    // holds the chapters in a track of their own.
    QTest::newRow("two-pass AAC of both audio tracks")
        << QStringList{QStringLiteral("--bitrate"),      QStringLiteral("300"),
                       QStringLiteral("--audio"),        QStringLiteral("aac-quality:64"),
                       QStringLiteral("--audio-tracks"), QStringLiteral("all")}
        << QString() << false << 1 << QStringLiteral("300") << 0 << tagOf(AudioMode::AacByQuality)
        << 2 << QString() << QStringList{QStringLiteral("h264"),     QStringLiteral("aac"),
                                         QStringLiteral("aac"),      QStringLiteral("mov_text"),
                                         QStringLiteral("mov_text"), QStringLiteral("bin_data")}
        << QStringLiteral("all");
}

// Runs one job three ways: through the form in this process, as a printed command, and as a real
// encode by the executable. The commands of the first two must agree apart from temporary names,
// and the file of the third must hold the expected streams.
void CliTest::sameCommandsAsTheForm()
{
    QFETCH(QStringList, options);
    QFETCH(QString, destination);
    QFETCH(bool, separateAudio);
    QFETCH(int, rateMode);
    QFETCH(QString, rateValue);
    QFETCH(int, tune);
    QFETCH(int, audioMode);
    QFETCH(int, audioQuality);
    QFETCH(QString, preset);
    QFETCH(QStringList, streams);
    QFETCH(QString, audioTracks);

    QString source = clip(QStringLiteral("episode.mkv"));
    // A row that names audio tracks needs a source with several of them, so the episode fixture
    // takes the place of the plain clip.
    if (!audioTracks.isEmpty()) {
        source = m_media->filePath(QStringLiteral("two tracks.mkv"));
        QVERIFY(EpisodeFixture::make(source));
    }
    QVERIFY(!source.isEmpty());
    QString audio;
    // The separate sound is a clip without video. Its path goes into the options here and into the
    // form further down, so both sides convert the same file.
    if (separateAudio) {
        audio = clip(QStringLiteral("commentary.mka"), 2.0, true, false);
        QVERIFY(!audio.isEmpty());
        options << QStringLiteral("--audio-source") << audio;
    }
    // Completed to a full path before either side sees it, because the printed commands contain
    // the destination and are compared as text.
    if (!destination.isEmpty()) {
        destination = m_media->filePath(destination);
        options << QStringLiteral("-o") << destination;
    }

    // The form: the files chosen as the choosers choose them, the controls as a user sets
    // them, then Encode; Copy Command is the record of the job that ran.
    QString formCommands;
    {
        // The application lives only inside this block, so it is gone before the command line is
        // run against the same files. The DesktopIntegration is made by hand because its record
        // holds the commands of the job, and it is reset before the application it was built on is
        // destroyed.
        Application app = buildApplication();
        auto desktop = std::make_unique<DesktopIntegration>(app);
        TessorController *c = app.controller;
        // The source is opened before the other controls are set, because the form proposes a
        // destination for it. A destination from the row then replaces that proposal.
        c->openSource(source);
        if (!audio.isEmpty())
            c->openAudioSource(audio);
        if (!destination.isEmpty())
            c->destFileBox->setText(destination);
        // The mode comes before the value because one text box serves both modes: it takes "20" as
        // a CRF and "300" as a bitrate.
        chooseItem(c->encodeMode, rateMode);
        c->quantizer->setText(rateValue);
        chooseItem(c->tuneMode, tune);
        // The mode is chosen before the quality because the quality tags mean different things in
        // different modes: tag 2 is 128 for AAC by bitrate and 64 for AAC by quality.
        chooseItem(c->audioMode, audioMode);
        selectItem(c->audioQuality, audioQuality);
        if (!preset.isEmpty())
            selectItemTitled(c->presetMode, preset);
        if (!audioTracks.isEmpty())
            c->tracksSection->setChoice(TrackChoice{audioTracks, QStringLiteral("all"), true});
        // Attached before encode() so that an early end, such as a refusal at the start, is still
        // recorded.
        QSignalSpy ended(c, &TessorController::jobEnded);
        c->encode(nullptr);
        QVERIFY(ended.wait(kJobTimeout));
        QCOMPARE(ended.constFirst().constFirst().value<JobEnd>(), JobEnd::Done);
        // Read after the job has ended and before the application is torn down, as the record
        // belongs to both.
        formCommands = desktop->record().shellCommands();
        desktop.reset();
        destroyApplication(app);
    }
    // Without a destination the file lies beside the source under the form's proposed name, so
    // "episode.mkv" gives "episode-export.mp4". The same name is expected from the command line
    // later.
    const QString written =
        destination.isEmpty()
            ? QFileInfo(source).dir().filePath(QFileInfo(source).completeBaseName() +
                                               QStringLiteral("-export.mp4"))
            : destination;
    // The successful removal proves that the form's job wrote the file, and it makes the next
    // checks mean something: printing must not create the file, and the encode must create it
    // anew.
    QVERIFY(QFile::remove(written));

    const Run printed = tessor(
        QStringList{QStringLiteral("encode"), source, QStringLiteral("--print-command")} + options);
    QCOMPARE(printed.status, 0);
    QCOMPARE(withoutRandomNames(printed.out), withoutRandomNames(formCommands));
    // Nothing else: no file, no temporary left.
    QVERIFY(!QFile::exists(written));
    QCOMPARE(leftTemporaries(), QStringList());

    // With --quiet a successful encode says nothing at all, so both streams are checked and shown
    // if anything is in them.
    const Run encoded =
        tessor(QStringList{QStringLiteral("encode"), source, QStringLiteral("--quiet")} + options);
    QCOMPARE(encoded.status, 0);
    QVERIFY2(encoded.out.isEmpty(), qPrintable(encoded.out));
    QVERIFY2(encoded.err.isEmpty(), qPrintable(encoded.err));
    // One codec name a line, in the order of the streams, so the check covers the number and the
    // order of the tracks as well as their codecs.
    QCOMPARE(StreamProbe::streams(written, QString(), QStringLiteral("stream=codec_name"))
                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             streams);
    QCOMPARE(leftTemporaries(), QStringList());
}

// The depth and the source's colours reach x264 as the form gives them: the proposal for a
// 10-bit source, `--depth` over it, and the warning of an HDR source in 8 bits.
void CliTest::depthAndColoursAsTheForm_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("options");
    // A value other than 0 is chosen by hand after the source is opened, so it stands over the
    // depth the form proposed for that source.
    QTest::addColumn<int>("formDepth"); // 0: as the form proposes it
    QTest::addColumn<QString>("warning");

    QTest::newRow("--depth 10, BT.709 limited")
        << "bt709" << QStringList{"--depth", "10"} << 10 << QString();
    QTest::newRow("10-bit BT.709, proposed") << "tenbit709" << QStringList{} << 0 << QString();
    QTest::newRow("HDR10, --depth 10") << "hdr10" << QStringList{"--depth", "10"} << 0 << QString();
    // The form asks a question before such a job and the command line only warns, so the row's
    // text is looked for in the command's error output while the form's question is answered with
    // "Yes".
    QTest::newRow("HDR10, --depth 8: warned")
        << "hdr10" << QStringList{"--depth", "8"} << 8
        << "the picture will look washed out: Tessor does not tone-map";
}

// Encodes the fixture through the form, then asks the command line for its commands and compares
// the two, so that neither side can lose the depth or the colour description on its own.
void CliTest::depthAndColoursAsTheForm()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, options);
    QFETCH(int, formDepth);
    QFETCH(QString, warning);

    const QString source = m_media->filePath(fixture + QStringLiteral(".mkv"));
    QVERIFY(m_tools.makeClip(source, ColourFixtures::clip(fixture)));
    QString formCommands;
    {
        Application app = buildApplication();
        auto desktop = std::make_unique<DesktopIntegration>(app);
        TessorController *c = app.controller;
        c->openSource(source);
        if (formDepth != 0)
            chooseItem(c->depthPopUp, formDepth);
        // The question opens inside encode(), which would then wait for a user, so the answer is
        // queued beforehand. When no warning is expected nothing is queued.
        ModalAnswerer answerer;
        if (!warning.isEmpty())
            answerer.clickButton(QStringLiteral("Yes"));
        QSignalSpy ended(c, &TessorController::jobEnded);
        c->encode(nullptr);
        QVERIFY(ended.wait(kJobTimeout));
        QCOMPARE(ended.constFirst().constFirst().value<JobEnd>(), JobEnd::Done);
        // Zero here means that the queued answer was used, so the question really was asked.
        QCOMPARE(answerer.pending(), 0);
        formCommands = desktop->record().shellCommands();
        desktop.reset();
        destroyApplication(app);
    }
    QVERIFY(QFile::remove(m_media->filePath(fixture + QStringLiteral("-export.mp4"))));
    // Without this check two command lists that both lack the colour options would be equal and
    // pass.
    QVERIFY2(formCommands.contains(QStringLiteral("--colorprim")), qPrintable(formCommands));

    const Run printed = tessor(
        QStringList{QStringLiteral("encode"), source, QStringLiteral("--print-command")} + options);
    QCOMPARE(printed.status, 0);
    QCOMPARE(withoutRandomNames(printed.out), withoutRandomNames(formCommands));
    // A warning does not refuse the job: the status above is 0 in every row. Where no warning is
    // due, the error output must be empty.
    if (warning.isEmpty())
        QCOMPARE(printed.err, QString());
    else
        QVERIFY2(printed.err.startsWith(QStringLiteral("tessor: warning: ")) &&
                     printed.err.contains(warning),
                 qPrintable(printed.err));
}

void CliTest::refusals_data()
{
    // SOURCE and AUDIO stand for clips the test makes. Status 2 means that the line itself was
    // wrong, by an option or a value, and status 1 that a well-formed line asked for something
    // that could not be done.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("SOURCE"), QStringLiteral("--frobnicate")} << 2
        << QStringLiteral("Unknown option 'frobnicate'.");
    QTest::newRow("a depth x264 cannot write")
        << QStringList{QStringLiteral("SOURCE"), QStringLiteral("--depth"), QStringLiteral("12")}
        << 2 << QStringLiteral("--depth takes 8 or 10, not \"12\".");
    QTest::newRow("10 bits with Baseline")
        << QStringList{QStringLiteral("SOURCE"), QStringLiteral("--depth"), QStringLiteral("10"),
                       QStringLiteral("--level"), QStringLiteral("baseline-3.0")}
        << 2 << QStringLiteral("Baseline has no 10-bit");
    QTest::newRow("bad value") << QStringList{QStringLiteral("SOURCE"), QStringLiteral("--audio"),
                                              QStringLiteral("mp3-quality:11")}
                               << 2
                               << QStringLiteral("--audio mp3-quality:11 is not an audio mode");
    QTest::newRow("missing source") << QStringList{QStringLiteral("nothere.mkv")} << 1
                                    << QStringLiteral("The source file could not be found.");
    QTest::newRow("source without video")
        << QStringList{QStringLiteral("AUDIO")} << 1
        << QStringLiteral("No video stream was found in the file.");
    QTest::newRow("destination in a missing folder")
        << QStringList{QStringLiteral("SOURCE"), QStringLiteral("-o"),
                       QStringLiteral("missing/folder/out.mkv")}
        << 1 << QStringLiteral("cannot write in 'missing/folder'");
    QTest::newRow("wrong container")
        << QStringList{QStringLiteral("SOURCE"), QStringLiteral("-o"), QStringLiteral("out.avi")}
        << 1 << QStringLiteral("Destination filename must end in .mkv or .mp4");
    QTest::newRow("x264 error") << QStringList{QStringLiteral("SOURCE"), QStringLiteral("--extra"),
                                               QStringLiteral("--no-such-x264-option")}
                                << 1
                                << QStringLiteral("unrecognized option '--no-such-x264-option'");
    // The common start of the preview rows. Each row adds the time and the remaining options, so
    // the time must come first in what it adds.
    const QStringList preview{QStringLiteral("SOURCE"), QStringLiteral("--preview-at")};
    QTest::newRow("preview at no time")
        << preview +
               QStringList{QStringLiteral("1:75"), QStringLiteral("-o"), QStringLiteral("f.png")}
        << 2
        << QStringLiteral("--preview-at takes a time as HH:MM:SS[.s] or seconds, not \"1:75\".");
    QTest::newRow("preview without its file") << preview + QStringList{QStringLiteral("1")} << 2
                                              << QStringLiteral("--preview-at needs -o FILE.png");
    // The clip lasts two seconds, so this time is exactly its end. It is refused, which pins the
    // limit as exclusive: the last allowed time lies before the end.
    QTest::newRow("preview past the end")
        << preview +
               QStringList{QStringLiteral("0:00:02"), QStringLiteral("-o"), QStringLiteral("f.png")}
        << 1 << QStringLiteral("The source lasts 0:00:02.0; --preview-at must be earlier.");
    // The output names the clip itself, which is sure to exist, so the refusal to write over a
    // file is tested without making another one.
    QTest::newRow("preview over a file")
        << preview +
               QStringList{QStringLiteral("1"), QStringLiteral("-o"), QStringLiteral("SOURCE")}
        << 1 << QStringLiteral("exists. Add --overwrite to replace it.");
    QTest::newRow("preview with an x264 error")
        << preview + QStringList{QStringLiteral("1"), QStringLiteral("-o"), QStringLiteral("f.png"),
                                 QStringLiteral("--extra"), QStringLiteral("--no-such-x264-option")}
        << 1 << QStringLiteral("unrecognized option '--no-such-x264-option'");
}

// Checks status, message and leftovers of one refusal, then runs the same line again with --json
// when the line was understood, to see the refusal as an event.
void CliTest::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    const QString source = clip(QStringLiteral("clip.mkv"));
    const QString audio = clip(QStringLiteral("sound.mka"), 2.0, true, false);
    // The replacement works inside the arguments, so a placeholder may be part of a longer string.
    // Other arguments must not contain these words in capitals.
    arguments.replaceInStrings(QStringLiteral("SOURCE"), source);
    arguments.replaceInStrings(QStringLiteral("AUDIO"), audio);
    // Taken after both clips exist and before the command runs, so any difference afterwards is
    // the command's doing.
    const QStringList before =
        QDir(m_media->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const Run run = tessor(QStringList{QStringLiteral("encode")} + arguments);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // Leaves nothing: no file beside the sources, no temporary, no helper.
    QCOMPARE(QDir(m_media->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QCOMPARE(leftTemporaries(), QStringList());
    // The helpers get the source's path among their arguments, so a process that still mentions it
    // would be a helper left running.
    QCOMPARE(ProcessTable::mentioning(source), QList<qint64>());

    // A program that reads the JSON hears of a refusal too, as its last event.
    if (status == 2)
        return; // the line itself was not understood: no --json was read
    const Run json =
        tessor(QStringList{QStringLiteral("encode"), QStringLiteral("--json")} + arguments);
    QCOMPARE(json.status, status);
    const QStringList lines = json.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Must come before constLast(), which may not be called on an empty list.
    QVERIFY2(!lines.isEmpty(), qPrintable(json.err));
    const QJsonObject last = QJsonDocument::fromJson(lines.constLast().toUtf8()).object();
    QCOMPARE(last.value(QStringLiteral("event")).toString(), QStringLiteral("failed"));
    // A refusal may carry its text in the title or in the error, so the two are joined and
    // searched as one.
    const QString said = last.value(QStringLiteral("title")).toString() + QLatin1Char('\n') +
                         last.value(QStringLiteral("error")).toString();
    QVERIFY2(said.contains(message), qPrintable(said));
}

// Reads the whole event stream of a two-pass job with a sound conversion, and checks first the
// order of the events and then the figures in them.
void CliTest::jsonEventsInOrder()
{
    const QString source = clip(QStringLiteral("clip.mkv"), 3.0);
    const Run run = tessor({QStringLiteral("encode"), source, QStringLiteral("--json"),
                            QStringLiteral("--bitrate"), QStringLiteral("200"),
                            QStringLiteral("--audio"), QStringLiteral("aac-quality:64")});
    QCOMPARE(run.status, 0);
    // Runs of equal events are folded into one entry, so hundreds of progress events count once
    // and the order can be compared with a short list. The second "pass" stays separate because
    // progress events lie between the two.
    QStringList kinds;
    int pass = 0;
    // Starts below zero so that a first report of 0 percent still counts as an increase. It goes
    // back to -1 with each pass, since each pass counts from the beginning.
    double percent = -1;
    for (const QString &line : run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
        // Each line must be a complete JSON object by itself, so that a program can read the
        // output line by line without waiting for the end.
        QVERIFY2(document.isObject(),
                 qPrintable(line + QStringLiteral(": ") + error.errorString()));
        const QJsonObject event = document.object();
        const QString kind = event.value(QStringLiteral("event")).toString();
        if (kinds.isEmpty() || kinds.constLast() != kind)
            kinds << kind;
        if (kind == QLatin1String("pass")) {
            // The counter starts at 0, so the first pass event must say 1 and the next one 2; a
            // skipped or repeated pass fails here.
            QCOMPARE(event.value(QStringLiteral("pass")).toInt(), pass + 1);
            pass = event.value(QStringLiteral("pass")).toInt();
            percent = -1;
        } else if (kind == QLatin1String("progress")) {
            QCOMPARE(event.value(QStringLiteral("pass")).toInt(), pass);
            QCOMPARE(event.value(QStringLiteral("passes")).toInt(), 2);
            // Strictly greater, so the same percent reported twice within a pass is an error.
            QVERIFY(event.value(QStringLiteral("percent")).toDouble() > percent);
            percent = event.value(QStringLiteral("percent")).toDouble();
        }
    }
    QCOMPARE(kinds,
             (QStringList{QStringLiteral("start"), QStringLiteral("audio"), QStringLiteral("pass"),
                          QStringLiteral("progress"), QStringLiteral("pass"),
                          QStringLiteral("progress"), QStringLiteral("done")}));
    // The last value seen, which belongs to the second pass because the counter was reset when
    // that pass began.
    QCOMPARE(percent, 100.0);
    // Figures a program can count with: the time left in seconds, the whole job's percent,
    // and at the end the file's size and the time the job took.
    bool etaSeen = false;
    for (const QString &line : run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QJsonObject event = QJsonDocument::fromJson(line.toUtf8()).object();
        if (event.value(QStringLiteral("event")) != QLatin1String("progress"))
            continue;
        const int eventPass = event.value(QStringLiteral("pass")).toInt();
        const double eventPercent = event.value(QStringLiteral("percent")).toDouble();
        // The job's percent spreads evenly over the two passes. Pass 2 at 50 percent gives ((2 -
        // 1) * 100 + 50) / 2 = 75, and pass 1 at 50 percent gives 25.
        QCOMPARE(event.value(QStringLiteral("jobPercent")).toDouble(),
                 ((eventPass - 1) * 100.0 + eventPercent) / 2);
        // Not each progress event has to carry an estimate, but one that does must give a number
        // and not a formatted string, and at least one event must have it.
        if (event.contains(QStringLiteral("eta"))) {
            QVERIFY2(event.value(QStringLiteral("eta")).isDouble(), qPrintable(line));
            etaSeen = true;
        }
    }
    QVERIFY(etaSeen);
    // The closing event is the last line. The file is looked up under the name the event gives, so
    // its destination, its size and the file on the disk are checked against each other.
    const QJsonObject done =
        QJsonDocument::fromJson(
            run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).constLast().toUtf8())
            .object();
    const QFileInfo file(done.value(QStringLiteral("destination")).toString());
    QVERIFY(file.isFile());
    QCOMPARE(done.value(QStringLiteral("size")).toDouble(), double(file.size()));
    QVERIFY(done.value(QStringLiteral("elapsed")).isDouble());
    QVERIFY(done.value(QStringLiteral("elapsed")).toDouble() >= 0.0);
}

void CliTest::progressOnATerminalAndInAPipe_data()
{
    QTest::addColumn<bool>("terminal");
    QTest::newRow("terminal: one line redrawn") << true;
    QTest::newRow("pipe: one line per percent step") << false;
}

// Encodes once with standard output on a terminal or a pipe and checks the form of the progress
// text for each. The figures are the same in both; only the way one report follows another
// differs.
void CliTest::progressOnATerminalAndInAPipe()
{
    QFETCH(bool, terminal);
    const QString source = clip(QStringLiteral("clip.mkv"), 4.0);
    // Both script and sh take the command as one string, so the arguments are quoted for a shell
    // here, and a folder name with a space or a quote would still arrive whole.
    const QString encode =
        ShellQuoting::commandLine({appPath(), QStringLiteral("encode"), source,
                                   QStringLiteral("--audio"), QStringLiteral("none")});
    // A process of its own because tessor() starts the executable directly, with pipes for its
    // output. With script, -e passes on the exit status of the encode, without which the check of
    // the exit code would see only script's own status, and the transcript goes to /dev/null.
    QProcess process;
    process.setProcessEnvironment(cliEnvironment(m_data.path(), m_tmp->path()));
    process.setWorkingDirectory(m_media->path());
    // util-linux's script gives the encode a terminal of its own.
    if (terminal)
        process.start(QStringLiteral("script"),
                      {QStringLiteral("-qec"), encode, QStringLiteral("/dev/null")});
    else
        process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), encode});
    QVERIFY(process.waitForFinished(kJobTimeout));
    QCOMPARE(process.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    // Matches a report such as "12.5%  pass 1/1  43.21 fps  eta 0:00:03  est. size 1.2 MB". One
    // match anywhere is enough, because the first reports may come before there is anything to
    // estimate from.
    static const QRegularExpression figures(QStringLiteral(
        "\\d+\\.\\d%  pass 1/1  [0-9.]+ fps  eta \\d+:\\d\\d:\\d\\d  est\\. size [0-9.]+ [kMG]B"));
    QVERIFY2(figures.match(out).hasMatch(), qPrintable(out));
    if (terminal) {
        // The escape sequence clears the rest of the line and the carriage return goes back to its
        // start, so a shorter report leaves no tail of a longer one on the screen.
        QVERIFY2(out.contains(QStringLiteral("\x1b[K\r")), qPrintable(out));
    } else {
        // A log file or a program at the other end of the pipe gets plain lines, without any
        // control characters.
        QVERIFY(!out.contains(QLatin1Char('\r')));
        QVERIFY(!out.contains(QLatin1Char('\x1b')));
        // Each percent step once.
        QStringList steps;
        // The text before the first dot is the whole percent, so "12.5%  pass 1/1" counts as step
        // "12". A second line for the same step, say 12.9%, would give "12" again and be counted
        // by removeDuplicates().
        for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            steps << line.section(QLatin1Char('.'), 0, 0);
        QCOMPARE(steps.removeDuplicates(), 0);
    }
    QVERIFY(out.contains(QStringLiteral("Done: ")));
}

// A signal in pass 1 or while the audio is converted: the status a shell expects, and
// nothing left running or half-written.
void CliTest::signalsStopTheJob_data()
{
    // The signal and the phase are crossed because the job has a different process to stop in each
    // phase: the converter in one and x264 in the other.
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("inAudioStep");
    QTest::newRow("SIGINT in pass 1") << SIGINT << false;
    QTest::newRow("SIGTERM in pass 1") << SIGTERM << false;
    QTest::newRow("SIGINT during the AAC step") << SIGINT << true;
    QTest::newRow("SIGTERM during the AAC step") << SIGTERM << true;
}

// Starts a long job, waits until it is in the phase the row asks for, sends the signal, and checks
// the exit status, the last event, each child process and the folders.
void CliTest::signalsStopTheJob()
{
    QFETCH(int, signal);
    QFETCH(bool, inAudioStep);
    // Twenty seconds at 640x480, encoded with a very slow preset, so that the job is still far
    // from its end when the signal arrives.
    const QString source = clip(QStringLiteral("long.mkv"), 20.0, true, true, 640, 480);
    QVERIFY(!source.isEmpty());
    const QString destination = m_media->filePath(QStringLiteral("out.mkv"));
    QProcessEnvironment env = cliEnvironment(m_data.path(), m_tmp->path());
    // A converter on the PATH that says it started and then waits: the audio step lasts
    // until the signal comes.
    const QString marker = m_media->filePath(QStringLiteral("converter-started"));
    if (inAudioStep) {
        const QString tools = m_media->filePath(QStringLiteral("tools"));
        QVERIFY(QDir().mkpath(tools));
        // The stub touches the marker before it waits, so the marker proves that the conversion
        // has begun. With exec the sleep takes over the shell's process, so stopping the converter
        // leaves no sleep behind as a separate child.
        QVERIFY(writeExecutable(tools + QStringLiteral("/afconvert"),
                                QByteArray("#!/bin/sh\ntouch '") + QFile::encodeName(marker) +
                                    "'\nexec sleep 600\n"));
        // Placed in front of the inherited PATH so that this converter is found before any other
        // of that name, while all other tools are still found.
        env.insert(QStringLiteral("PATH"), tools + QLatin1Char(':') + env.value("PATH"));
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(m_media->path());
    process.start(appPath(),
                  {QStringLiteral("encode"), source, QStringLiteral("-o"), destination,
                   QStringLiteral("--json"), QStringLiteral("--preset"), QStringLiteral("veryslow"),
                   QStringLiteral("--bitrate"), QStringLiteral("500"), QStringLiteral("--audio"),
                   QStringLiteral("aac-quality:64")});
    QVERIFY(process.waitForStarted());
    // Until the step is under way: the converter has started, or pass 1 has said a percent.
    QTRY_VERIFY_WITH_TIMEOUT(inAudioStep ? QFile::exists(marker)
                                         : process.peek(1 << 20).contains("\"progress\""),
                             kJobTimeout);
    // Listed before the signal is sent: once the parent is gone its children get another parent,
    // and they could no longer be found from its process id.
    const QList<ProcessTable::Process> children = ProcessTable::descendants(process.processId());
    QVERIFY(!children.isEmpty());
    ::kill(static_cast<pid_t>(process.processId()), signal);
    QVERIFY(process.waitForFinished(kJobTimeout));
    // The process must handle the signal, tidy up and exit by itself. Death by the signal would be
    // a crash exit. The status follows the shell's habit: 128 + 2 = 130 for SIGINT and 128 + 15 =
    // 143 for SIGTERM.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 128 + signal);
    // The earlier wait only peeked at the output and left it in the buffer, so this is everything
    // from the first event on.
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(out.contains(QStringLiteral("\"event\":\"cancelled\"")), qPrintable(out));
    for (const ProcessTable::Process &child : children)
        QTRY_VERIFY(ProcessTable::hasEnded(child.pid));
    QVERIFY(!QFile::exists(destination));
    QCOMPARE(leftTemporaries(), QStringList());
    QStringList besideDestination =
        QDir(m_media->path()).entryList({QStringLiteral("out*")}, QDir::AllEntries);
    QCOMPARE(besideDestination, QStringList());
}

// The video stream's checksum, whatever the container says around it.
QByteArray videoChecksum(const QString &path)
{
    // The packets are copied into ffmpeg's md5 output without being decoded, so equal sums mean
    // equal encoded video. The result is empty on any failure, and a caller must check for that,
    // or two failures would compare as equal.
    QProcess ffmpeg;
    ffmpeg.start(MediaFixtures::ffmpegPath(),
                 {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                  QStringLiteral("-i"), path, QStringLiteral("-map"), QStringLiteral("0:v"),
                  QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-f"),
                  QStringLiteral("md5"), QStringLiteral("-")});
    if (!ffmpeg.waitForFinished(kJobTimeout) || ffmpeg.exitCode() != 0)
        return {};
    return ffmpeg.readAllStandardOutput().trimmed();
}

// Ctrl+Z on a terminal sends SIGTSTP to tessor alone (its helpers run in groups of their
// own): every helper stops with it, `fg` (SIGCONT) goes on, and the file is the one a run
// without the stop makes.
void CliTest::ctrlZStopsEveryHelperAndFgGoesOn()
{
    // Encodes the same clip twice, once straight through and once with a stop and a continue in
    // the middle, and compares the two video streams.
    const QString source = clip(QStringLiteral("long.mkv"), 5.0, true, true, 640, 480);
    QVERIFY(!source.isEmpty());
    // Shared by both runs, as the streams can be equal only if the settings are.
    const QStringList settings{QStringLiteral("--preset"), QStringLiteral("veryslow"),
                               QStringLiteral("--crf"), QStringLiteral("30")};
    const QString straight = m_media->filePath(QStringLiteral("straight.mp4"));
    const Run run = tessor(QStringList{QStringLiteral("encode"), source, QStringLiteral("-o"),
                                       straight, QStringLiteral("--quiet")} +
                           settings);
    QCOMPARE(run.status, 0);

    const QString stopped = m_media->filePath(QStringLiteral("stopped.mp4"));
    QProcess process;
    process.setProcessEnvironment(cliEnvironment(m_data.path(), m_tmp->path()));
    process.setWorkingDirectory(m_media->path());
    // A job of its own in the test's session, as a shell starts one: a stop is allowed.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    // The modifier runs in the child between fork and exec, so it has to be set before this start.
    // The new process group has its parent in another group of the same session, so it is not an
    // orphaned group, in which the default action of SIGTSTP would be ignored.
    process.start(appPath(), QStringList{QStringLiteral("encode"), source, QStringLiteral("-o"),
                                         stopped, QStringLiteral("--json")} +
                                 settings);
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(process.peek(1 << 20).contains("\"progress\""), kJobTimeout);
    const auto pid = static_cast<pid_t>(process.processId());
    ::kill(pid, SIGTSTP);
    // The state letter is the one Linux shows for a process, where T is stopped. The app itself is
    // waited for first; its helpers are looked at only after that.
    QTRY_COMPARE_WITH_TIMEOUT(ProcessTable::stateOf(pid), 'T', kJobTimeout);
    QStringList running, helpers;
    for (const ProcessTable::Process &helper : ProcessTable::descendants(pid)) {
        // The app's own fork that continues stopped groups should the app die stays awake.
        if (helper.arguments.value(0) == appPath())
            continue;
        // T is a stopped helper, which is what the test wants. Z is one that has ended but was not
        // yet collected, and 0 one that is gone; neither can do any work. Any other state, such as
        // R or S, counts as still running and is reported with its letter.
        const char state = ProcessTable::stateOf(helper.pid);
        const QString line = helper.arguments.join(' ');
        if (state == 'T')
            helpers << line;
        else if (state != 'Z' && state != 0)
            running << QStringLiteral("%1 (%2)").arg(line).arg(state);
    }
    // Without this, a job caught at a moment without helpers would pass although no stop had been
    // observed.
    QVERIFY(!helpers.isEmpty());
    QVERIFY2(running.isEmpty(), qPrintable(running.join(QLatin1Char('\n'))));

    ::kill(pid, SIGCONT);
    // After the continue the job must reach its normal end with status 0, not merely wake up.
    QVERIFY(process.waitForFinished(kJobTimeout));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    // Checked for emptiness first, because videoChecksum() gives an empty result on failure and
    // two empty results would be equal.
    const QByteArray expected = videoChecksum(straight);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(videoChecksum(stopped), expected);
    QCOMPARE(leftTemporaries(), QStringList());
}

// Checks the help text for a fixed list of options and for two defaults, the CRF of 20 and the
// medium preset. The names are plain C strings because each also serves as the message of its own
// failure.
void CliTest::helpListsEveryOptionWithItsDefault()
{
    const Run run = tessor({QStringLiteral("encode"), QStringLiteral("--help")});
    QCOMPARE(run.status, 0);
    for (const char *option : {"--output", "--settings", "--crf", "--bitrate", "--preset", "--tune",
                               "--level", "--audio", "--audio-source", "--sar", "--extra",
                               "--print-command", "--json", "--quiet", "--overwrite"})
        QVERIFY2(run.out.contains(QLatin1String(option)), option);
    QVERIFY(run.out.contains(QStringLiteral("Default: 20")));
    QVERIFY(run.out.contains(QStringLiteral("Default: medium")));
}

// The options --help lists, as "--name" (and "-o" for the short ones).
QStringList helpOptions(const QString &help)
{
    static const QRegularExpression option(QStringLiteral("^  (?:(-\\w), )?(--[\\w-]+)"),
                                           QRegularExpression::MultilineOption);
    QStringList names;
    for (auto it = option.globalMatch(help); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Empty when the line has no short form, since that group is optional.
        if (!match.captured(1).isEmpty())
            names << match.captured(1);
        names << match.captured(2);
    }
    return names;
}

void CliTest::manualPageListsEveryOption_data()
{
    QTest::addColumn<QStringList>("help");
    QTest::newRow("encode") << QStringList{QStringLiteral("encode"), QStringLiteral("--help")};
    QTest::newRow("queue add") << QStringList{QStringLiteral("queue"), QStringLiteral("add"),
                                              QStringLiteral("--help")};
}

// Takes the options from the running program's help and looks for each in the manual page, so an
// option added to the program without its documentation fails here.
void CliTest::manualPageListsEveryOption()
{
    QFETCH(QStringList, help);
    QFile page(QStringLiteral(TESSOR_SOURCE_DIR "/data/shell/tessor.1"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    // roff writes a hyphen as "\-".
    const QString text =
        QString::fromUtf8(page.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));
    const Run run = tessor(help);
    QCOMPARE(run.status, 0);
    const QStringList options = helpOptions(run.out);
    // Makes sure that options were found at all. If the layout of the help changed and the list
    // came out empty, the loop below would check nothing and pass.
    QVERIFY(options.contains(QStringLiteral("--crf")));
    for (const QString &option : options)
        QVERIFY2(text.contains(option), qPrintable(option));
}

void CliTest::completionOffers_data()
{
    // The last word of a row is the one being completed: an empty string asks for everything
    // possible at that place, and "-" asks for the options.
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("offered"); // empty: every option of the command's --help
    QTest::addColumn<QStringList>("help");
    QTest::newRow("subcommands") << QStringList{QString()}
                                 << QStringList{QStringLiteral("encode"), QStringLiteral("queue")}
                                 << QStringList{};
    QTest::newRow("queue commands") << QStringList{QStringLiteral("queue"), QString()}
                                    << QStringList{QStringLiteral("list"), QStringLiteral("add"),
                                                   QStringLiteral("run"), QStringLiteral("export")}
                                    << QStringList{};
    QTest::newRow("encode options")
        << QStringList{QStringLiteral("encode"), QStringLiteral("-")} << QStringList{}
        << QStringList{QStringLiteral("encode"), QStringLiteral("--help")};
    QTest::newRow("queue add options")
        << QStringList{QStringLiteral("queue"), QStringLiteral("add"), QStringLiteral("-")}
        << QStringList{}
        << QStringList{QStringLiteral("queue"), QStringLiteral("add"), QStringLiteral("--help")};
    QTest::newRow("tunes") << QStringList{QStringLiteral("encode"), QStringLiteral("--tune"),
                                          QString()}
                           << QStringList{QStringLiteral("film"), QStringLiteral("grain")}
                           << QStringList{};
    QTest::newRow("crops") << QStringList{QStringLiteral("encode"), QStringLiteral("--crop"),
                                          QString()}
                           << QStringList{QStringLiteral("auto"), QStringLiteral("none")}
                           << QStringList{};
    QTest::newRow("sizes") << QStringList{QStringLiteral("queue"), QStringLiteral("add"),
                                          QStringLiteral("--scale"), QString()}
                           << QStringList{QStringLiteral("source"), QStringLiteral("720")}
                           << QStringList{};
}

// Loads the completion script into a real bash, fills in the variables bash would set when Tab is
// pressed, calls the completion function and reads its reply.
void CliTest::completionOffers()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, help);
    // For the rows about options the expected list comes from the program's own help, so the
    // completion cannot fall behind when an option is added.
    if (!help.isEmpty()) {
        const Run run = tessor(help);
        QCOMPARE(run.status, 0);
        offered = helpOptions(run.out);
    }
    // The words become a bash array with the command at index 0, so the number of words is also
    // the index of the one being completed. {"queue", ""} gives COMP_WORDS=(tessor 'queue' '') and
    // COMP_CWORD=2. The quotes keep the empty word as an element of its own.
    QStringList quoted{QStringLiteral("tessor")};
    for (const QString &word : words)
        quoted << QStringLiteral("'") + word + QStringLiteral("'");
    QProcess bash;
    bash.setWorkingDirectory(m_media->path());
    // After bash -c and its script, the next argument is $0. The path of the completion file is
    // passed that way, so it needs no quoting inside the script.
    bash.start(QStringLiteral("bash"),
               {QStringLiteral("-c"),
                QStringLiteral("source \"$0\"; COMP_WORDS=(%1); COMP_CWORD=%2; _tessor; "
                               "printf '%s\\n' \"${COMPREPLY[@]}\"")
                    .arg(quoted.join(QLatin1Char(' ')))
                    .arg(words.size()),
                QStringLiteral(TESSOR_SOURCE_DIR "/data/shell/tessor.bash")});
    QVERIFY(bash.waitForFinished());
    QCOMPARE(bash.exitCode(), 0);
    const QStringList reply = QString::fromUtf8(bash.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Only the presence of the expected words is required; the completion may offer others besides
    // them.
    for (const QString &word : std::as_const(offered))
        QVERIFY2(reply.contains(word),
                 qPrintable(word + QStringLiteral(" not in ") + reply.join(QLatin1Char(' '))));
}

// A queue made by the window runs without it; while the window holds the queue, the run is
// refused and the window's queue stays as it is.
void CliTest::queueRunAgainstTheWindowsQueue()
{
    // The queue passes from this process to the command: a job is added through the form, a run is
    // refused while the form's application lives, and the same run succeeds once it is destroyed.
    const QString source = clip(QStringLiteral("queued.mkv"));
    const QString destination = m_media->filePath(QStringLiteral("queued-out.mp4"));
    Application app = buildApplication();
    TessorController *c = app.controller;
    // Opening makes this process the holder of the queue, which the next check confirms. The
    // refusal further down depends on it.
    c->queueRunner->open();
    QVERIFY(c->queueRunner->isAvailable());
    c->openSource(source);
    c->destFileBox->setText(destination);
    c->addToQueue(nullptr);
    QCOMPARE(c->queueRunner->queue().waitingCount(), 1);

    const Run refused = tessor({QStringLiteral("queue"), QStringLiteral("run")});
    QCOMPARE(refused.status, 1);
    // The message names the holder by its process id, which here is the id of this test, so the
    // text also proves that the refusal came from this holder and not from another cause.
    QVERIFY2(refused.err.contains(
                 QStringLiteral("Tessor (process %1) is using the job queue, so it is left alone.")
                     .arg(QCoreApplication::applicationPid())),
             qPrintable(refused.err));
    QVERIFY(!QFile::exists(destination));
    // Listing needs no hold on the queue, so it works while the window has it and shows the job
    // the window saved.
    const Run listed = tessor({QStringLiteral("queue"), QStringLiteral("list")});
    QCOMPARE(listed.status, 0);
    QVERIFY2(listed.out.startsWith(QStringLiteral("1\twaiting\t") + source),
             qPrintable(listed.out));
    // Destroying the application lets go of the queue; without it the next run would be refused
    // like the first.
    destroyApplication(app);

    const Run ran =
        tessor({QStringLiteral("queue"), QStringLiteral("run"), QStringLiteral("--quiet")});
    QCOMPARE(ran.status, 0);
    QCOMPARE(StreamProbe::streams(destination, QStringLiteral("v:0"),
                                  QStringLiteral("stream=codec_name")),
             QStringLiteral("h264"));
    const Run after = tessor({QStringLiteral("queue"), QStringLiteral("list")});
    QVERIFY2(after.out.startsWith(QStringLiteral("1\tdone\t")), qPrintable(after.out));
    QCOMPARE(leftTemporaries(), QStringList());
}

// Without a window nobody is asked: a source changed since it was added is left cancelled for
// the window's Retry, a missing one fails, each said on standard error with its row's line, and
// the run goes on with the next job.
void CliTest::queueRunAsksNobody()
{
    // Adds three jobs, spoils the second and third sources behind the queue's back, and runs the
    // queue. The good job comes first, so the output shows that it was encoded and the errors show
    // what became of the other two.
    const QString good = clip(QStringLiteral("good.mkv"));
    const QString changed = clip(QStringLiteral("changed.mkv"));
    const QString gone = clip(QStringLiteral("gone.mkv"));
    for (const QString &source : {good, changed, gone})
        QCOMPARE(tessor({QStringLiteral("queue"), QStringLiteral("add"), source,
                         QStringLiteral("--crf"), QStringLiteral("30")})
                     .status,
                 0);
    // Four more bytes at the end are enough to make the file differ from the one that was noted
    // when the job was added.
    QFile grown(changed);
    QVERIFY(grown.open(QIODevice::Append));
    grown.write("more");
    grown.close();
    QVERIFY(QFile::remove(gone));

    const Run ran = tessor({QStringLiteral("queue"), QStringLiteral("run")});
    // The status is 1 because a job failed. The closing message counts one failure only: the job
    // with the changed source is cancelled, not failed.
    QCOMPARE(ran.status, 1);
    const QString goodOut = FormDefaults::destinationFor(good, QStringLiteral(".mp4"));
    QVERIFY2(ran.out.startsWith(good + QStringLiteral(" -> ") + goodOut + QLatin1Char('\n')),
             qPrintable(ran.out));
    // Jobs that were not encoded are spoken of on standard error alone, so standard output holds
    // only what was really started.
    QVERIFY2(!ran.out.contains(changed) && !ran.out.contains(gone), qPrintable(ran.out));
    // In the queue's order, then the run's end.
    const QString said =
        QStringLiteral("tessor: %1: Not encoded: the source changed after the job was added.\n"
                       "tessor: %2: The source file could not be found.\n")
            .arg(changed, gone);
    QVERIFY2(ran.err.contains(said), qPrintable(ran.err));
    QVERIFY2(ran.err.endsWith(QStringLiteral("tessor: 1 of the jobs in this run failed; tessor "
                                             "queue list shows each one's error.\n")),
             qPrintable(ran.err));
    const QStringList rows = tessor({QStringLiteral("queue"), QStringLiteral("list")})
                                 .out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The rows keep the order in which the jobs were added, and each starts with its number and
    // state separated by a tab.
    QCOMPARE(rows.size(), 3);
    QVERIFY2(rows.at(0).startsWith(QStringLiteral("1\tdone\t")), qPrintable(rows.at(0)));
    QVERIFY2(rows.at(1).startsWith(QStringLiteral("2\tcancelled\t")), qPrintable(rows.at(1)));
    QVERIFY2(rows.at(2).startsWith(QStringLiteral("3\tfailed\t")), qPrintable(rows.at(2)));
    QVERIFY(!QFile::exists(FormDefaults::destinationFor(changed, QStringLiteral(".mp4"))));
    QCOMPARE(leftTemporaries(), QStringList());
}

// SIGTERM during a queued job: the job stops as the window's quit stops it and comes back
// interrupted, the next one still waits, and the status is the shell's 128 + the signal.
void CliTest::queueRunStoppedBySignal()
{
    // The first clip is long and slow to encode, so the signal comes while it is running. It has
    // no sound, so the job is soon in its pass. The second is there to show that the run does not
    // go on to it.
    const QString first = clip(QStringLiteral("first.mkv"), 20.0, false, true, 640, 480);
    const QString second = clip(QStringLiteral("second.mkv"));
    for (const QString &source : {first, second})
        QCOMPARE(tessor({QStringLiteral("queue"), QStringLiteral("add"), source,
                         QStringLiteral("--preset"), QStringLiteral("veryslow")})
                     .status,
                 0);
    QProcess process;
    process.setProcessEnvironment(cliEnvironment(m_data.path(), m_tmp->path()));
    process.setWorkingDirectory(m_media->path());
    process.start(appPath(),
                  {QStringLiteral("queue"), QStringLiteral("run"), QStringLiteral("--json")});
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(process.peek(1 << 20).contains("\"progress\""), kJobTimeout);
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(kJobTimeout));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // 128 + 15 = 143 for SIGTERM, with a normal exit: the run ended itself after the job had been
    // put back into the queue.
    QCOMPARE(process.exitCode(), 128 + SIGTERM);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(out.contains(QStringLiteral("\"event\":\"cancelled\"")), qPrintable(out));
    const QStringList rows = tessor({QStringLiteral("queue"), QStringLiteral("list")})
                                 .out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 2);
    // No tab is expected after the word, because an interrupted job may show how far it came in
    // brackets there, while "waiting" is followed directly by the tab.
    QVERIFY2(rows.at(0).startsWith(QStringLiteral("1\tinterrupted")), qPrintable(rows.at(0)));
    QVERIFY2(rows.at(1).startsWith(QStringLiteral("2\twaiting\t")), qPrintable(rows.at(1)));
    QVERIFY(!QFile::exists(FormDefaults::destinationFor(first, QStringLiteral(".mp4"))));
    QCOMPARE(leftTemporaries(), QStringList());
}

// Exports two waiting jobs as shell lines, then runs each line as a script would and checks that
// it gives that job's own file.
void CliTest::queueExportGivesOneCommandPerWaitingJob()
{
    const QString first = clip(QStringLiteral("one.mkv"));
    const QString second = clip(QStringLiteral("two.mkv"));
    for (const QString &source : {first, second}) {
        const Run added = tessor({QStringLiteral("queue"), QStringLiteral("add"), source,
                                  QStringLiteral("--crf"), QStringLiteral("30")});
        QCOMPARE(added.status, 0);
    }
    // The same destination twice is refused as the window refuses it.
    const Run clash = tessor({QStringLiteral("queue"), QStringLiteral("add"), first});
    // The command proposes the same destination for the same source, and the first job already has
    // it. The refused job must not enter the queue, which the count of two exported lines confirms
    // later.
    QCOMPARE(clash.status, 1);
    QVERIFY(!clash.err.isEmpty());

    // The folder does not exist yet; the export gets its name, and the lines it prints refer to
    // settings files.
    const QString folder = m_media->filePath(QStringLiteral("jobs"));
    const Run exported = tessor({QStringLiteral("queue"), QStringLiteral("export"), folder});
    QCOMPARE(exported.status, 0);
    const QStringList lines = exported.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    // Each line runs as it stands, through a shell, and gives that job's file.
    for (const QString &line : lines) {
        QVERIFY2(line.startsWith(QStringLiteral("tessor encode --settings ")), qPrintable(line));
        QProcess shell;
        QProcessEnvironment env = cliEnvironment(m_data.path(), m_tmp->path());
        // The lines start with the bare word "tessor", so the folder of the tested executable goes
        // first in PATH. Otherwise an installed copy could answer in its place.
        env.insert(QStringLiteral("PATH"),
                   QFileInfo(appPath()).absolutePath() + QLatin1Char(':') + env.value("PATH"));
        shell.setProcessEnvironment(env);
        shell.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"), line + QStringLiteral(" --quiet")});
        // The line is passed to the shell unchanged apart from --quiet at its end, so its own
        // quoting is tested too.
        QVERIFY(shell.waitForFinished(kJobTimeout));
        QCOMPARE(shell.exitCode(), 0);
    }
    for (const QString &source : {first, second})
        QCOMPARE(StreamProbe::streams(FormDefaults::destinationFor(source, QStringLiteral(".mp4")),
                                      QStringLiteral("v:0"), QStringLiteral("stream=codec_name")),
                 QStringLiteral("h264"));
}

// A preset the window saved or exported starts an encode as a settings record does: its
// choices and its container; a preset Tessor cannot read is refused, naming the key.
void CliTest::presetFileAsSettings_data()
{
    // The version and the rate are written over a good preset, so each row differs from a valid
    // file in one value at most.
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("rateValue");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expected"); // in the commands, or in the error
    QTest::newRow("a preset in Matroska") << 1 << "30" << 0 << "--crf 30 --preset ultrafast";
    QTest::newRow("a newer preset") << 2 << "30" << 2 << "\"version\"";
    QTest::newRow("a CRF past 51") << 1 << "60" << 2 << "\"rateValue\"";
}

// Makes a preset file, gives it to --settings with a source, and looks either for its choices in
// the printed commands or for the offending key in the error.
void CliTest::presetFileAsSettings()
{
    QFETCH(int, version);
    QFETCH(QString, rateValue);
    QFETCH(int, status);
    QFETCH(QString, expected);
    const QString source = clip(QStringLiteral("episode.mkv"));
    QVERIFY(!source.isEmpty());
    EncodeSettings settings = FormDefaults::settings();
    settings.presetTitle = QStringLiteral("Ultra Fast");
    Preset preset = Preset::fromSettings(QStringLiteral("Series"), settings);
    // The container differs from the .mp4 proposed by default, so the .mkv ending of the printed
    // destination shows that it came from the preset.
    preset.container = Container::Mkv;
    QJsonObject json = preset.toJson();
    // Put into the JSON after the class has written it, since the point is to have values in the
    // file that the class itself may never write.
    json.insert(QStringLiteral("version"), version);
    json.insert(QStringLiteral("rateValue"), rateValue);
    const QString file = m_media->filePath(QStringLiteral("series.json"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(json).toJson());
    out.close();

    const Run run = tessor({QStringLiteral("encode"), QStringLiteral("--settings"), file,
                            QStringLiteral("--print-command"), source});
    QCOMPARE(run.status, status);
    if (status == 0) {
        QVERIFY2(run.out.contains(expected), qPrintable(run.out));
        QVERIFY2(run.out.contains(QStringLiteral("episode-export.mkv")), qPrintable(run.out));
    } else {
        QVERIFY2(run.err.contains(expected), qPrintable(run.err));
    }
}

// A record with a value no control of the form holds is refused with the key named, as a
// preset is: through --settings (nothing runs), and in the queue's file, where the job is
// kept but failed with the reason.
void CliTest::unusableSettingsRecordRefused_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    // The rows come from a shared fixture of key and value pairs, so a value added there is tried
    // here without further work.
    for (const UnusableValue &unusable : unusableSettingsValues())
        QTest::newRow(unusable.row) << QString::fromLatin1(unusable.key) << unusable.value;
}

// Puts one bad value into an otherwise usable record and offers it twice: as a settings file,
// where the command refuses it with status 2, and as a waiting job in the saved queue, where the
// list shows it as failed.
void CliTest::unusableSettingsRecordRefused()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    const QString source = clip(QStringLiteral("episode.mkv"));
    QVERIFY(!source.isEmpty());
    EncodeSettings settings = FormDefaults::settings();
    // The source exists and the destination lies in a folder that exists, so the replaced value is
    // what the refusal has to be about.
    settings.source = source;
    settings.destination = m_media->filePath(QStringLiteral("episode-export.mp4"));
    settings.audioSource = source;
    QJsonObject record = settings.toJson();
    // Replaces the value if the record has the key already, and adds it if not.
    record.insert(key, value);
    const QString file = m_media->filePath(QStringLiteral("job.json"));
    {
        // The file object ends with this block, which writes out its buffer and closes it before
        // the command reads the record.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(record).toJson());
    }
    const Run run = tessor({QStringLiteral("encode"), QStringLiteral("--settings"), file});
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(QLatin1Char('"') + key + QLatin1Char('"')), qPrintable(run.err));
    QVERIFY(!QFile::exists(settings.destination));

    // The same record as a waiting job of the saved queue.
    QueueJob job = QueueJob::waitingFor(settings, false);
    job.id = QStringLiteral("unusable");
    // The raw record takes the place of the one made from the settings, so the bad value reaches
    // the queue's file without passing through EncodeSettings.
    job.settings = record;
    QString error;
    // Saved straight through the store and not with "queue add", which would be expected to refuse
    // such a record before it got there.
    QVERIFY2(QueueStore(QueueStore::defaultDirectory()).save({job}, &error), qPrintable(error));
    const Run listed = tessor({QStringLiteral("queue"), QStringLiteral("list")});
    // One bad job must not make the whole list unreadable: the command succeeds and the reason,
    // with its key, stands in the job's row.
    QCOMPARE(listed.status, 0);
    QVERIFY2(listed.out.contains(QStringLiteral("failed")), qPrintable(listed.out));
    QVERIFY2(listed.out.contains(QLatin1Char('"') + key + QLatin1Char('"')),
             qPrintable(listed.out));
    // A run leaves it alone: nothing is encoded from it.
    tessor({QStringLiteral("queue"), QStringLiteral("run"), QStringLiteral("--quiet")});
    QVERIFY(!QFile::exists(settings.destination));
    const Run after = tessor({QStringLiteral("queue"), QStringLiteral("list")});
    QVERIFY2(after.out.contains(QStringLiteral("failed")), qPrintable(after.out));
}

// A settings file is a regular file of a sane size, or it is refused at once, unread: a
// device that never ends and a file of 50 MB alike.
void CliTest::settingsFileOfNoSaneSizeRefused_data()
{
    // BIG stands for a file the test makes; the other path is used as it is.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("said");
    QTest::newRow("/dev/zero") << "/dev/zero"
                               << "not a regular file";
    QTest::newRow("50 MB") << "BIG"
                           << "50.0 MB";
}

// The status and the message show that the file was refused for its kind or its size. Reading an
// endless device would never finish, and tessor() would then return -1 after its timeout.
void CliTest::settingsFileOfNoSaneSizeRefused()
{
    QFETCH(QString, path);
    QFETCH(QString, said);
    if (path == QLatin1String("BIG")) {
        path = m_media->filePath(QStringLiteral("big.json"));
        QFile big(path);
        // Growing the empty file gives it its length without writing the content. 50 * 1000 * 1000
        // bytes are shown as "50.0 MB", so the message counts a megabyte as a million bytes.
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(50 * 1000 * 1000));
    }
    const QString source = clip(QStringLiteral("episode.mkv"));
    const Run run = tessor({QStringLiteral("encode"), QStringLiteral("--settings"), path, source});
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
}

// The queue's words without a window: an empty queue says so, a job's extra options are in
// its row, and jobs go one by one or all the done ones at once, their files left alone.
void CliTest::queueListRemoveAndClear()
{
    // An empty queue is no error. The remark goes to standard error and standard output stays
    // empty, so a script that counts rows gets none.
    const Run empty = tessor({QStringLiteral("queue"), QStringLiteral("list")});
    QCOMPARE(empty.status, 0);
    QCOMPARE(empty.out, QString());
    QVERIFY2(empty.err.contains(QStringLiteral("The queue is empty.")), qPrintable(empty.err));

    const QString first = clip(QStringLiteral("first.mkv"), 1.0);
    const QString second = clip(QStringLiteral("second.mkv"), 1.0);
    const QString third = clip(QStringLiteral("third.mkv"), 1.0);
    // Both jobs carry an extra x264 option, so that the check of the rows below has something to
    // find in each of them.
    for (const QString &source : {first, second}) {
        const Run added = tessor({QStringLiteral("queue"), QStringLiteral("add"), source,
                                  QStringLiteral("--crf"), QStringLiteral("30"),
                                  QStringLiteral("--extra"), QStringLiteral("--bframes 5")});
        QCOMPARE(added.status, 0);
    }
    Run listed = tessor({QStringLiteral("queue"), QStringLiteral("list")});
    QCOMPARE(listed.status, 0);
    QStringList rows = listed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 2);
    // Fields are counted from 0 and separated by tabs, so this is the fifth one, the summary of
    // the settings, with the extra options at its end.
    for (const QString &row : std::as_const(rows))
        QVERIFY2(
            row.section(QLatin1Char('\t'), 4, 4).endsWith(QStringLiteral(" · extra: --bframes 5")),
            qPrintable(row));

    struct Case {
        QStringList arguments;
        int status;
        QString said; // in its output, or its error
    };
    // Two jobs are in the queue, so number 3 is just past the end. A job that is not there gives
    // status 1, and a command used without its needed argument or option gives status 2.
    const Case refusals[] = {
        {{QStringLiteral("remove"), QStringLiteral("3")}, 1, QStringLiteral("no job 3")},
        {{QStringLiteral("remove"), QStringLiteral("one")}, 1, QStringLiteral("no job one")},
        {{QStringLiteral("remove")}, 2, QStringLiteral("queue remove takes")},
        {{QStringLiteral("clear")}, 2, QStringLiteral("queue clear takes --done")},
    };
    for (const Case &refused : refusals) {
        const Run run = tessor(QStringList{QStringLiteral("queue")} + refused.arguments);
        QCOMPARE(run.status, refused.status);
        QVERIFY2(run.err.contains(refused.said), qPrintable(run.err));
    }
    const Run removed =
        tessor({QStringLiteral("queue"), QStringLiteral("remove"), QStringLiteral("1")});
    QCOMPARE(removed.status, 0);
    // The answer names the source of the removed job. The source file itself must stay on the
    // disk.
    QVERIFY2(removed.out.contains(first), qPrintable(removed.out));
    QVERIFY(QFile::exists(first));

    // The one left runs to done; a new one waits; clear takes only the done one.
    QCOMPARE(
        tessor({QStringLiteral("queue"), QStringLiteral("run"), QStringLiteral("--quiet")}).status,
        0);
    // Added after the run, so it is still waiting when the done jobs are cleared.
    QCOMPARE(tessor({QStringLiteral("queue"), QStringLiteral("add"), third}).status, 0);
    const QString written = FormDefaults::destinationFor(second, QStringLiteral(".mp4"));
    QVERIFY(QFile::exists(written));
    const Run cleared =
        tessor({QStringLiteral("queue"), QStringLiteral("clear"), QStringLiteral("--done")});
    QCOMPARE(cleared.status, 0);
    listed = tessor({QStringLiteral("queue"), QStringLiteral("list")});
    rows = listed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 1);
    // The numbers are positions in the list, so the third clip's job, which stood second, is now
    // row 1.
    QVERIFY2(rows.constFirst().startsWith(QStringLiteral("1\twaiting\t") + third),
             qPrintable(listed.out));
    QVERIFY(QFile::exists(written));
}

// A job reads running only while its runner lives: after a kill -9 it reads interrupted, as
// the next run or the window will take it.
void CliTest::queueListAfterItsRunnerWasKilled()
{
    // Starts a long queued job, lists it while it runs, kills the runner in a way it cannot
    // handle, and lists again. The state must change although the runner had no chance to write
    // anything.
    const QString source = clip(QStringLiteral("long.mkv"), 20.0, false, true, 640, 480);
    QVERIFY(!source.isEmpty());
    QCOMPARE(tessor({QStringLiteral("queue"), QStringLiteral("add"), source,
                     QStringLiteral("--preset"), QStringLiteral("veryslow")})
                 .status,
             0);
    QProcess runner;
    runner.setProcessEnvironment(cliEnvironment(m_data.path(), m_tmp->path()));
    runner.setWorkingDirectory(m_media->path());
    runner.start(appPath(),
                 {QStringLiteral("queue"), QStringLiteral("run"), QStringLiteral("--json")});
    QVERIFY(runner.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(runner.peek(1 << 20).contains("\"progress\""), kJobTimeout);

    // The row shows the pass and the percent in brackets, as in "running (pass 1/1, 12.5%)". Only
    // the word may change in the second listing, so the progress last saved is kept.
    const QRegularExpression running(QStringLiteral("^1\trunning \\(pass 1/1, [0-9.]+%\\)\t"));
    Run listed = tessor({QStringLiteral("queue"), QStringLiteral("list")});
    QVERIFY2(running.match(listed.out).hasMatch(), qPrintable(listed.out));

    // Taken before the kill, because the helpers lose their parent with it and could not be found
    // afterwards.
    const QList<ProcessTable::Process> helpers = ProcessTable::descendants(runner.processId());
    ::kill(static_cast<pid_t>(runner.processId()), SIGKILL);
    QVERIFY(runner.waitForFinished(kJobTimeout));
    // The runner cannot stop its helpers after SIGKILL, so they have to end by another way, and
    // the test waits until each one has.
    for (const ProcessTable::Process &helper : helpers)
        QTRY_VERIFY_WITH_TIMEOUT(ProcessTable::hasEnded(helper.pid), kJobTimeout);
    listed = tessor({QStringLiteral("queue"), QStringLiteral("list")});
    const QRegularExpression interrupted(
        QStringLiteral("^1\tinterrupted \\(pass 1/1, [0-9.]+%\\)\t"));
    QVERIFY2(interrupted.match(listed.out).hasMatch(), qPrintable(listed.out));
}

void CliTest::lostOutputIsAFailure_data()
{
    QTest::addColumn<QStringList>("arguments"); // SOURCE: a clip
    // False for a command that only lists: it has no helpers to stop and no output file to look
    // for.
    QTest::addColumn<bool>("encodes");
    QTest::newRow("encode --json") << QStringList{"encode", "SOURCE", "--json"} << true;
    QTest::newRow("encode, lines") << QStringList{"encode", "SOURCE", "--audio", "none"} << true;
    QTest::newRow("queue list") << QStringList{"queue", "list"} << false;
    QTest::newRow("queue run --json") << QStringList{"queue", "run", "--json"} << true;
}

// Standard output on a full disk: whatever was printed is lost, so the status says so, and no
// file is claimed that nobody heard of.
void CliTest::lostOutputIsAFailure()
{
    // Runs the command with standard output on /dev/full, where each write fails for want of
    // space, and expects status 1 even though the work itself could have succeeded.
    QFETCH(QStringList, arguments);
    QFETCH(bool, encodes);
    const QString source = clip(QStringLiteral("clip.mkv"), 4.0);
    QVERIFY(!source.isEmpty());
    // Both queue commands need a job, one to have something to print and the other to have
    // something to run.
    if (arguments.constFirst() == QLatin1String("queue"))
        QCOMPARE(tessor({QStringLiteral("queue"), QStringLiteral("add"), source}).status, 0);
    arguments.replaceInStrings(QStringLiteral("SOURCE"), source);
    QProcess shell;
    shell.setProcessEnvironment(cliEnvironment(m_data.path(), m_tmp->path()));
    shell.setWorkingDirectory(m_media->path());
    // The arguments are passed as positional parameters, so none needs quoting. With exec the
    // command replaces the shell, which makes the exit code read below the command's own.
    shell.start(QStringLiteral("/bin/sh"),
                QStringList{QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" >/dev/full"),
                            appPath()} +
                    arguments);
    QVERIFY(shell.waitForFinished(kJobTimeout));
    const QString err = QString::fromLocal8Bit(shell.readAllStandardError());
    QCOMPARE(shell.exitCode(), 1);
    QVERIFY2(err.contains(QStringLiteral("Standard output could not be written (No space left on "
                                         "device)")),
             qPrintable(err));
    if (!encodes)
        return;
    // The stopped helpers end, and tidy up, after the command has.
    QTRY_COMPARE_WITH_TIMEOUT(ProcessTable::mentioning(source), QList<qint64>(), kJobTimeout);
    QVERIFY(!QFile::exists(FormDefaults::destinationFor(source, QStringLiteral(".mp4"))));
    // Polled and not checked once, since the folders may go only after the helpers have let go of
    // them.
    QTRY_COMPARE(leftTemporaries(), QStringList());
    if (arguments.constFirst() == QLatin1String("queue")) {
        // The job can run again: it was not done, nor failed by its own fault.
        const Run listed = tessor({QStringLiteral("queue"), QStringLiteral("list")});
        QVERIFY2(listed.out.startsWith(QStringLiteral("1\tinterrupted")), qPrintable(listed.out));
    }
}

// `tessor encode` whose source is cut short, replaced or removed while pass 1 runs: never
// "done", status 1 with the reason, no destination and nothing left.
void CliTest::sourceChangedDuringTheEncode_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("truncated") << "truncated";
    QTest::newRow("replaced") << "replaced";
    QTest::newRow("deleted") << "deleted";
}

// Waits until the first pass reports progress, changes the source in the way the row names, and
// expects the job to fail with that reason and to leave no trace of a destination.
void CliTest::sourceChangedDuringTheEncode()
{
    QFETCH(QString, change);
    // The second clip differs in length from the first, so the replacement is another video and
    // not an equal copy.
    const QString source = clip(QStringLiteral("s.mkv"), 10.0, true, true, 320, 240);
    const QString other = clip(QStringLiteral("other.mkv"), 12.0);
    QVERIFY(!source.isEmpty() && !other.isEmpty());
    const QString destination = m_media->filePath(QStringLiteral("s.mp4"));
    QProcess process;
    process.setProcessEnvironment(cliEnvironment(m_data.path(), m_tmp->path()));
    process.setWorkingDirectory(m_media->path());
    process.start(appPath(),
                  {QStringLiteral("encode"), source, QStringLiteral("-o"), destination,
                   QStringLiteral("--json"), QStringLiteral("--bitrate"), QStringLiteral("300"),
                   QStringLiteral("--preset"), QStringLiteral("slow"), QStringLiteral("--audio"),
                   QStringLiteral("aac-quality:64")});
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(process.peek(1 << 20).contains("\"progress\""), kJobTimeout);
    // Truncating keeps the same file and cuts it to a third. Replacing uses the system's rename
    // because it puts the new file over the old name in one step, whereas QFile::rename() does not
    // overwrite an existing file. Removing leaves programs that already opened the file able to
    // read on, so the job has to notice the change by itself.
    if (change == QLatin1String("truncated"))
        QVERIFY(QFile::resize(source, QFileInfo(source).size() / 3));
    else if (change == QLatin1String("replaced"))
        QVERIFY(::rename(QFile::encodeName(other).constData(),
                         QFile::encodeName(source).constData()) == 0);
    else
        QVERIFY(QFile::remove(source));
    QVERIFY(process.waitForFinished(kJobTimeout));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(!out.contains(QStringLiteral("\"event\":\"done\"")), qPrintable(out));
    // The message is searched in its JSON form, so it must come in the error field of an event.
    // The event "done" must not occur anywhere in the output.
    QVERIFY2(out.contains(QStringLiteral("\"error\":\"The source changed while it was being "
                                         "encoded\"")),
             qPrintable(out + err));
    QVERIFY(!QFile::exists(destination));
    QCOMPARE(leftTemporaries(), QStringList());
    // Hidden names are included because a job writes to a private file starting with ".tessor"
    // beside the destination until it is complete.
    QCOMPARE(QDir(m_media->path())
                 .entryList({QStringLiteral("s.mp4*"), QStringLiteral(".tessor*")},
                            QDir::AllEntries | QDir::Hidden),
             QStringList());
}

// Two jobs to one destination, the second started while the first runs: two `tessor encode`,
// or a job of this process (as the window runs one) and `tessor encode` either way round.
// The second is refused at its start; the first ends done and its file is the one kept.
void CliTest::twoJobsToOneDestination_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("command, then command") << "command"
                                           << "command";
    QTest::newRow("this process, then command") << "process"
                                                << "command";
    QTest::newRow("command, then this process") << "command"
                                                << "process";
}

// Holds the first job in its pass, starts the second to the same destination, checks that the
// second is refused, then lets the first finish and checks whose file is there.
void CliTest::twoJobsToOneDestination()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    // Six seconds for the first job and three for the second, so the length of the finished file
    // tells which of the two wrote it.
    const QString a = clip(QStringLiteral("a.mkv"), 6.0);
    const QString n = clip(QStringLiteral("n.mkv"), 3.0);
    QVERIFY(!a.isEmpty() && !n.isEmpty());
    const QString destination = m_media->filePath(QStringLiteral("same.mp4"));
    // The command names the destination relative to its working folder while the settings of this
    // process use the full path, so the clash has to be found for the file itself and not for the
    // spelling of its name.
    const auto command = [&](const QString &source, QProcess &process) {
        process.setProcessEnvironment(cliEnvironment(m_data.path(), m_tmp->path()));
        process.setWorkingDirectory(m_media->path());
        process.start(appPath(), {QStringLiteral("encode"), source, QStringLiteral("-o"),
                                  QStringLiteral("same.mp4"), QStringLiteral("--json"),
                                  QStringLiteral("--bitrate"), QStringLiteral("300"),
                                  QStringLiteral("--preset"), QStringLiteral("medium")});
    };
    // The job of this process, as the window makes it, held at its first pass.
    GatedEncoder encoder;
    // Declared before the job that gets a pointer to it, so it is destroyed after the job.
    AppTemporaryFolder folder;
    EncodeSettings settings;
    // If this process has the first job it encodes the longer clip; otherwise these settings serve
    // the second job with the shorter one.
    settings.source = first == QLatin1String("process") ? a : n;
    settings.destination = destination;
    settings.rateMode = RateMode::ConstantQuality;
    settings.rateValue = QStringLiteral("30");
    settings.presetTitle = QStringLiteral("Ultra Fast");
    settings.tuneTitle = QStringLiteral("Film");

    QProcess firstCommand;
    std::unique_ptr<EncodeJob> job;
    if (first == QLatin1String("process")) {
        // The bundle has to be switched before the path of x264 is asked for, or the job would get
        // the real encoder, which cannot be held at its pass.
        Bundle::setDirectory(encoder.directory());
        settings.x264Path = Bundle::pathForResource(QStringLiteral("x264"));
        job = std::make_unique<EncodeJob>(settings, &folder);
        job->start();
        // From here on the first job is in its pass and has its destination, and it stays there
        // until the encoder is released near the end.
        QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(1), kJobTimeout);
    } else {
        command(a, firstCommand);
        QVERIFY(firstCommand.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(firstCommand.peek(1 << 20).contains("\"progress\""), kJobTimeout);
    }

    QString refusal;
    if (second == QLatin1String("command")) {
        QProcess secondCommand;
        command(n, secondCommand);
        QVERIFY(secondCommand.waitForFinished(kJobTimeout));
        QCOMPARE(secondCommand.exitCode(), 1);
        refusal = QString::fromUtf8(secondCommand.readAllStandardOutput() +
                                    secondCommand.readAllStandardError());
    } else {
        settings.x264Path = Bundle::pathForResource(QStringLiteral("x264"));
        EncodeJob late(settings, &folder);
        late.start();
        // The refusal comes within start() itself: the phase is read directly afterwards, with no
        // event loop in between.
        QCOMPARE(late.phase(), JobPhase::Failed);
        refusal = late.errorLine();
    }
    QVERIFY2(refusal.contains(QLatin1String("same.mp4 is being written by another Tessor job")),
             qPrintable(refusal));

    if (job) {
        // Attached before the encoder is let go, so the end of the job cannot slip by unseen.
        QSignalSpy ended(job.get(), &EncodeJob::finished);
        encoder.release(1);
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, kJobTimeout);
        QCOMPARE(job->phase(), JobPhase::Done);
        QVERIFY(!QFile::exists(destination)); // the fake encoder writes nothing
    } else {
        QVERIFY(firstCommand.waitForFinished(kJobTimeout));
        QCOMPARE(firstCommand.exitCode(), 0);
        // The first job's file: the six seconds of a.mkv.
        QCOMPARE(qRound(VideoFacts::probe(destination).seconds), 6);
    }
    // The destination may exist only where the first job was a real encode. Private files of
    // either job, hidden ones included, must be gone in each row.
    QCOMPARE(QDir(m_media->path())
                 .entryList({QStringLiteral("same*"), QStringLiteral(".tessor*")},
                            QDir::AllEntries | QDir::Hidden),
             QStringList(job ? QStringList() : QStringList{QStringLiteral("same.mp4")}));
}

// The automatic crop and a size in lines, chosen on the form (the bars found in the background)
// and given on the line: the same one filter chain in Copy Command and --print-command, and a
// file of the cropped and resized picture.
void CliTest::pictureThroughTheFormAndTheLine()
{
    // Sets crop and size on the form, encodes, tries out the crop controls further, and then
    // compares the commands and the resulting picture size with those of the command line.
    const QString source = m_media->filePath(QStringLiteral("film.mkv"));
    MediaFixtures::Clip bars;
    bars.audio = false;
    bars.width = 320;
    bars.height = 180;
    // A 320x180 picture is set 30 rows down in a black frame of 320x240, which leaves bars of 30
    // rows above and below. The crop to be found is therefore 0, 30, 0, 30.
    bars.extraArguments = {QStringLiteral("-vf"), QStringLiteral("pad=320:240:0:30:black")};
    QVERIFY(m_tools.makeClip(source, bars));
    const QStringList options{QStringLiteral("--crop"), QStringLiteral("auto"),
                              QStringLiteral("--scale"), QStringLiteral("120")};

    QString formCommands;
    {
        Application app = buildApplication();
        auto desktop = std::make_unique<DesktopIntegration>(app);
        TessorController *c = app.controller;
        PictureSection *picture = c->pictureSection;
        // Attached before the source is opened, because with the automatic crop already chosen the
        // opening starts the search.
        QSignalSpy found(&picture->detection(), &CropDetection::finished);
        chooseItem(picture->cropPopUp, static_cast<int>(CropMode::Automatic));
        chooseItem(picture->sizePopUp, PictureSection::customSizeTag);
        // The form takes both numbers while the line gives only 120. The cropped picture is
        // 320x180, so 120 rows call for 120 * 320 / 180 = 213.3 columns, and the even width is
        // 214. The two sides agree only if the command line arrives at the same width.
        picture->scaleWidth->setValue(214);
        picture->scaleHeight->setValue(120);
        c->openSource(source);
        QVERIFY(found.wait(kJobTimeout));
        QCOMPARE(picture->cropEdges->text(), QStringLiteral("0, 30, 0, 30"));
        QSignalSpy ended(c, &TessorController::jobEnded);
        c->encode(nullptr);
        QVERIFY(ended.wait(kJobTimeout));
        QCOMPARE(ended.constFirst().constFirst().value<JobEnd>(), JobEnd::Done);
        formCommands = desktop->record().shellCommands();

        // What was found, edited, is the user's own crop, odd values given way to even ones.
        picture->cropEdges->setText(QStringLiteral("0, 32, 0,31"));
        // Setting the text from code does not send this signal, which a user's Return or a move to
        // another control would, so the test sends it.
        emit picture->cropEdges->editingFinished();
        QCOMPARE(picture->cropPopUp->selectedTag(), static_cast<int>(CropMode::Custom));
        // 32 is even and stays, and 31 is brought down to 30. The text box shows the corrected
        // values, and the settings below hold the same ones.
        QCOMPARE(picture->cropEdges->text(), QStringLiteral("0, 32, 0, 30"));
        QCOMPARE(c->encodeSettings().picture.appliedCrop(), std::optional(CropEdges{0, 32, 0, 30}));
        chooseItem(picture->cropPopUp, static_cast<int>(CropMode::None));
        QVERIFY(!c->encodeSettings().picture.appliedCrop());
        QVERIFY(!picture->cropEdges->isEnabled());
        // Automatic once more, then Stop: nothing found, the job will look for itself.
        chooseItem(picture->cropPopUp, static_cast<int>(CropMode::Automatic));
        // The result found before is not taken up again: choosing the automatic crop after another
        // mode starts a new search, which gives the Stop button something to stop.
        QVERIFY(picture->detection().isRunning());
        // Asks whether the button would show inside its window. The window is not on the screen in
        // this test, so isVisible() would be false in any case.
        QVERIFY(picture->cropStopButton->isVisibleTo(app.window));
        picture->cropStopButton->click();
        QVERIFY(!picture->detection().isRunning());
        QVERIFY(!picture->cropStopButton->isVisibleTo(app.window));
        // The settings still ask for the automatic crop but hold no result for this file, so the
        // search is left for the job to do.
        QVERIFY(c->encodeSettings().picture.needsDetection(FileIdentity::of(source)));
        desktop.reset();
        destroyApplication(app);
    }
    QVERIFY2(formCommands.contains(
                 QStringLiteral("--vf 'crop:0,30,0,30/resize:width=214,height=120,method=spline'")),
             qPrintable(formCommands));
    const QString written = m_media->filePath(QStringLiteral("film-export.mp4"));
    QVERIFY(QFile::remove(written));

    // The printing command has to find the bars by itself, as the line says only "auto", and it
    // must arrive at the same filter text.
    const Run printed = tessor(
        QStringList{QStringLiteral("encode"), source, QStringLiteral("--print-command")} + options);
    QCOMPARE(printed.status, 0);
    QCOMPARE(withoutRandomNames(printed.out), withoutRandomNames(formCommands));

    const Run encoded =
        tessor(QStringList{QStringLiteral("encode"), source, QStringLiteral("--quiet")} + options);
    QCOMPARE(encoded.status, 0);
    QCOMPARE(
        StreamProbe::streams(written, QStringLiteral("v:0"), QStringLiteral("stream=width,height")),
        QStringLiteral("214,120"));
}

namespace
{

// Fields of 50 pictures a second woven into 25 frames, top field first.
MediaFixtures::Clip interlaced(double seconds)
{
    // Two frames of the 50 are woven into each frame of the result, so the length in seconds stays
    // and the rate halves. The field order is marked on the frames, and the encoder flags make
    // MPEG-2 store them as interlaced, so both the pictures and their marks say the same.
    MediaFixtures::Clip clip;
    clip.audio = false;
    clip.seconds = seconds;
    clip.frameRate = 50;
    clip.videoCodec = QStringLiteral("mpeg2video");
    clip.extraArguments = {"-vf",      "tinterlace=interleave_top,setfield=tff",
                           "-flags",   "+ildct+ilme",
                           "-q:v",     "2",
                           "-pix_fmt", "yuv420p"};
    return clip;
}

} // namespace

// Deinterlace and a burned-in track chosen on the form: the job's commands (Copy Command)
// copy the track out and hand both to the bundled x264, and `tessor encode --print-command`
// with the same options prints the same commands.
void CliTest::decodingThroughTheFormAndTheLine()
{
    // Builds a source with interlaced video and one subtitle track, sets deinterlacing and burning
    // in on the form, and compares the commands with those of the line. Afterwards it checks how
    // the line refuses unusable values.
    const QString video = m_media->filePath(QStringLiteral("woven.mkv"));
    QVERIFY(m_tools.makeClip(video, interlaced(2)));
    const QString srt = m_media->filePath(QStringLiteral("words.srt"));
    QVERIFY(WholeFile::write(srt, "1\n00:00:00,500 --> 00:00:01,500\nWords\n").isNull());
    const QString source = m_media->filePath(QStringLiteral("episode.mkv"));
    QProcess mux;
    // Both inputs are copied into one Matroska file without encoding again, which keeps the fields
    // and their marks as interlaced() made them.
    mux.start(MediaFixtures::ffmpegPath(), {"-nostdin", "-v", "error", "-i", video, "-i", srt,
                                            "-map", "0", "-map", "1", "-c", "copy", source});
    QVERIFY(mux.waitForFinished(kJobTimeout));
    QCOMPARE(mux.exitCode(), 0);

    QString formCommands;
    {
        Application app = buildApplication();
        auto desktop = std::make_unique<DesktopIntegration>(app);
        TessorController *c = app.controller;
        PictureFilters *filters = c->pictureSection->filters;
        c->openSource(source);
        chooseItem(filters->deinterlacePopUp, static_cast<int>(DeinterlaceMode::Automatic));
        // The field order is found in the background and the list of tracks is filled there too,
        // so both are waited for before anything depends on them.
        QTRY_COMPARE_WITH_TIMEOUT(filters->fieldsStatus->text(),
                                  QStringLiteral("Interlaced, top field first"), kJobTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(filters->burnPopUp->findData(1) >= 0, kJobTimeout);
        // Tracks are counted from 1 here and with --burn-subtitles, while ffmpeg counts from 0, so
        // track 1 appears as 0:s:0 in the commands.
        chooseItem(filters->burnPopUp, 1);
        QSignalSpy ended(c, &TessorController::jobEnded);
        c->encode(nullptr);
        QVERIFY(ended.wait(kJobTimeout));
        QCOMPARE(ended.constFirst().constFirst().value<JobEnd>(), JobEnd::Done);
        formCommands = desktop->record().shellCommands();
        desktop.reset();
        destroyApplication(app);
    }
    // The track is copied out once, and each pass burns in the copy: the subtitles filter
    // would read the whole source for the track at every run.
    QVERIFY2(
        formCommands.contains(QStringLiteral(" -map 0:s:0 -c:s copy -f srt -y \"$tmp\"/Tessor.")),
        qPrintable(formCommands));
    QVERIFY2(formCommands.contains(
                 QStringLiteral(" --deinterlace tff --burn-subtitles \"$tmp\"/Tessor.")),
             qPrintable(formCommands));
    QVERIFY(QFile::remove(m_media->filePath(QStringLiteral("episode-export.mp4"))));

    const Run printed = tessor({QStringLiteral("encode"), source, QStringLiteral("--print-command"),
                                QStringLiteral("--deinterlace"), QStringLiteral("auto"),
                                QStringLiteral("--burn-subtitles"), QStringLiteral("1")});
    QCOMPARE(printed.status, 0);
    QCOMPARE(withoutRandomNames(printed.out), withoutRandomNames(formCommands));

    // What the line cannot take is said at once, with the status of a wrong value.
    for (const QStringList &wrong :
         {QStringList{QStringLiteral("--deinterlace"), QStringLiteral("yes")},
          QStringList{QStringLiteral("--burn-subtitles"), QStringLiteral("0")},
          QStringList{QStringLiteral("--burn-subtitles"), m_media->filePath("none.srt")}}) {
        // A word that is no mode, a track number below 1 and a file that does not exist. The error
        // must name the option, so that the user knows which of several was wrong.
        const Run refused = tessor(
            QStringList{QStringLiteral("encode"), source, QStringLiteral("--print-command")} +
            wrong);
        QCOMPARE(refused.status, 2);
        QVERIFY2(refused.err.contains(wrong.first()), qPrintable(refused.err));
    }
}

// An odd-sized 4:2:0 source, which x264 cannot read, is chosen without a word and encoded
// through ffmpeg's decoding path: the panel says what is cut, Copy Command and --print-command
// agree, and the form's and the line's files are even with the display aspect kept.
void CliTest::oddSizeThroughTheFormAndTheLine()
{
    // Follows a source of 321x241 through the form and the line: first the notes the form and the
    // panel give, then the commands, then the size and shape of both files.
    const QString source = m_media->filePath(QStringLiteral("odd.mkv"));
    MediaFixtures::Clip odd;
    odd.audio = false;
    odd.videoCodec = QStringLiteral("ffv1");
    // FFV1 can store an odd size with 4:2:0 colour, so the clip really has the dimensions the test
    // is about.
    odd.extraArguments = {"-vf", "scale=321:241,setsar=10/11", "-pix_fmt", "yuv420p"};
    QVERIFY(m_tools.makeClip(source, odd));
    // The four values are read together because the size alone would not show a changed shape.
    // With pixels of 10:11 the picture of 320x240 is displayed at 3200:2640, which reduces to
    // 40:33.
    const QString picture = QStringLiteral("stream=width,height,sample_aspect_ratio,"
                                           "display_aspect_ratio");
    // 321x241 at 10:11 is shown 3210:2651 wide; the even picture keeps that within a pixel.
    const QString even = QStringLiteral("320,240,10:11,40:33");

    QString formCommands;
    {
        Application app = buildApplication();
        auto desktop = std::make_unique<DesktopIntegration>(app);
        TessorController *c = app.controller;
        // An answer is kept ready so that an unexpected message box cannot hang the test. The
        // check after the opening then shows that no box came up.
        ModalAnswerer answerer;
        answerer.clickButton(QStringLiteral("OK"));
        c->openSource(source);
        QCOMPARE(answerer.seen().size(), 0);
        QCOMPARE(c->sourceFileBox->text(), source);
        QCOMPARE(c->pictureSection->sizeStatus->text(), QStringLiteral("320×240"));
        QVERIFY2(c->pictureSection->sizeStatus->toolTip().contains(
                     QStringLiteral("321×241, an odd size that x264 cannot read in 4:2:0 colour: "
                                    "ffmpeg decodes it")),
                 qPrintable(c->pictureSection->sizeStatus->toolTip()));
        QSignalSpy ended(c, &TessorController::jobEnded);
        c->encode(nullptr);
        QVERIFY(ended.wait(kJobTimeout));
        QCOMPARE(ended.constFirst().constFirst().value<JobEnd>(), JobEnd::Done);
        QVERIFY2(app.panel->textWindow->toPlainText().contains(
                     QStringLiteral("The source is 321x241, an odd size: ffmpeg decodes it for "
                                    "x264, its last column and row are cropped, and the video "
                                    "is 320x240.")),
                 qPrintable(app.panel->textWindow->toPlainText()));
        formCommands = desktop->record().shellCommands();
        desktop.reset();
        destroyApplication(app);
    }
    QVERIFY2(formCommands.contains(QStringLiteral(" --decode ")), qPrintable(formCommands));
    // The last column and row are cut on the decoding side, so x264 gets no filter option for
    // them.
    QVERIFY2(!formCommands.contains(QStringLiteral("--vf")), qPrintable(formCommands));
    const QString written = m_media->filePath(QStringLiteral("odd-export.mp4"));
    QCOMPARE(StreamProbe::streams(written, QStringLiteral("v:0"), picture), even);
    QVERIFY(QFile::remove(written));

    const Run printed =
        tessor({QStringLiteral("encode"), source, QStringLiteral("--print-command")});
    QCOMPARE(printed.status, 0);
    // Compared as they are, without hiding the temporary names: this job has neither sound nor
    // subtitles to put into a temporary file.
    QCOMPARE(printed.out, formCommands);
    const Run encoded = tessor({QStringLiteral("encode"), source, QStringLiteral("--quiet")});
    QCOMPARE(encoded.status, 0);
    QCOMPARE(StreamProbe::streams(written, QStringLiteral("v:0"), picture), even);
}

// `tessor encode` looks for the automatic crop and interlacing in its job's Starting phase,
// with its event loop turning: a signal meanwhile stops it there, before any pass, and the
// samples' ffmpeg goes with it.
void CliTest::signalWhileTheJobLooksAtItsSource()
{
    // A minute of interlaced video, so that looking at samples takes long enough for the signal to
    // arrive in the middle of it.
    const QString source = m_media->filePath(QStringLiteral("long woven.mkv"));
    QVERIFY(m_tools.makeClip(source, interlaced(60)));
    const QString destination = m_media->filePath(QStringLiteral("looked.mkv"));
    QProcess process;
    process.setProcessEnvironment(cliEnvironment(m_data.path(), m_tmp->path()));
    process.start(appPath(),
                  {QStringLiteral("encode"), source, QStringLiteral("-o"), destination,
                   QStringLiteral("--json"), QStringLiteral("--crop"), QStringLiteral("auto"),
                   QStringLiteral("--deinterlace"), QStringLiteral("auto")});
    QVERIFY(process.waitForStarted());
    // The helper gets the source with "file:" in front of it, while the command's own arguments
    // hold the bare path. Searching for the longer text finds the helper and not the command
    // itself.
    const QString sampled = QStringLiteral("file:") + source;
    QTRY_VERIFY_WITH_TIMEOUT(!ProcessTable::mentioning(sampled).isEmpty(), kJobTimeout);
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(kJobTimeout));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 128 + SIGTERM);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(out.contains(QStringLiteral("\"event\":\"cancelled\"")), qPrintable(out));
    // No pass may have been announced, which shows that the job was stopped while it was still
    // looking at its source.
    QVERIFY2(!out.contains(QStringLiteral("\"event\":\"pass\"")), qPrintable(out));
    QTRY_VERIFY(ProcessTable::mentioning(sampled).isEmpty());
    QVERIFY(!QFile::exists(destination));
    QCOMPARE(leftTemporaries(), QStringList());
}

// `tessor watch add`, `list` and `remove` change the list the window shows; a preset file
// gives the entry its settings and container, and videos already in the folder are noted.
// The frame at a time as the line's crop and size encode it, written as a PNG beside the
// source and nothing else: no sample, no temporary, no helper left.
void CliTest::previewAtWritesTheFrame()
{
    // Asks for one frame as a picture, first in words and then as JSON over the same file, and
    // checks that nothing but the picture is new in the folder.
    const QString source = clip(QStringLiteral("clip.mkv"), 3.0);
    // The crop takes 30 rows off the top and the bottom of the 320x240 clip and leaves 320x180. At
    // 120 rows the width is 213.3, made even as 214, which is the size expected in the text, in
    // the PNG and in the event.
    const QStringList arguments{QStringLiteral("encode"),       source,
                                QStringLiteral("--preview-at"), QStringLiteral("00:00:01.5"),
                                QStringLiteral("-o"),           QStringLiteral("frame.png"),
                                QStringLiteral("--crop"),       QStringLiteral("0,30,0,30"),
                                QStringLiteral("--scale"),      QStringLiteral("120"),
                                QStringLiteral("--preset"),     QStringLiteral("ultrafast")};
    const Run run = tessor(arguments);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.contains(QString::fromUtf8("frame.png: 214×120 at 0:00:01.5. 2-second "
                                                "sample: ")),
             qPrintable(run.out + run.err));
    QVERIFY2(run.out.contains(QString::fromUtf8(" for 0:00:03 of video")), qPrintable(run.out));
    QFile frame(m_media->filePath(QStringLiteral("frame.png")));
    QVERIFY(frame.open(QIODevice::ReadOnly));
    QCOMPARE(FrameGrab::pngSize(frame.readAll()), QSize(214, 120));
    // The full listing is compared, so any further file beside the source, whatever its name,
    // fails the test.
    QCOMPARE(QDir(m_media->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("clip.mkv"), QStringLiteral("frame.png")}));
    QCOMPARE(leftTemporaries(), QStringList());
    QCOMPARE(ProcessTable::mentioning(source), QList<qint64>());

    // Again over it, for a program: one event with the frame's size.
    const Run json =
        tessor(arguments + QStringList{QStringLiteral("--overwrite"), QStringLiteral("--json")});
    QCOMPARE(json.status, 0);
    // The whole output is parsed as one document, which works only if the command printed a single
    // object and nothing around it.
    const QJsonObject event = QJsonDocument::fromJson(json.out.toUtf8()).object();
    QCOMPARE(event.value(QStringLiteral("event")).toString(), QStringLiteral("preview"));
    QCOMPARE(event.value(QStringLiteral("width")).toInt(), 214);
    QCOMPARE(event.value(QStringLiteral("height")).toInt(), 120);
    QVERIFY(event.value(QStringLiteral("kilobitsPerSecond")).toDouble() > 0);
}

void CliTest::watchAddListRemove()
{
    // Adds two entries with different choices, compares the rows with exact text, reads the saved
    // list back, and removes entries by number.
    const QString in = m_media->filePath(QStringLiteral("in"));
    QVERIFY(QDir().mkpath(in));
    EncodeSettings slow = FormDefaults::settings();
    slow.presetTitle = QStringLiteral("Very Slow");
    // The name only serves its ending: the preset made from these settings takes its container
    // from it, and the saved entry is checked for ".mkv" below.
    slow.destination = QStringLiteral("x.mkv");
    const QString presetFile = m_media->filePath(QStringLiteral("series.json"));
    QVERIFY(WholeFile::write(presetFile,
                             Preset::fromSettings(QStringLiteral("Series"), slow).toDocument())
                .isEmpty());
    const Run added =
        tessor({QStringLiteral("watch"), QStringLiteral("add"), in, QStringLiteral("--to"),
                QStringLiteral("out"), QStringLiteral("--settings"), presetFile,
                QStringLiteral("--subfolders"), QStringLiteral("--settle"), QStringLiteral("5")});
    QCOMPARE(added.status, 0);
    // The destination was given as a relative name and is shown as a full path, so the entry does
    // not depend on the folder a later command runs in. The fields are separated by tabs, in the
    // order of the entry's choices.
    const QString row = QStringLiteral("1\t%1\twith subfolders\tPreset: Series\t%2\tjobs "
                                       "wait\tsettle 5 s\n")
                            .arg(in, m_media->filePath(QStringLiteral("out")));
    QCOMPARE(added.out, row);
    QVERIFY(QFileInfo(m_media->filePath(QStringLiteral("out"))).isDir());
    // This entry leaves out the settings, the subfolders and the settle time, so its row shows
    // what they are by default: the form's settings, this folder only and 30 seconds.
    const Run second = tessor({QStringLiteral("watch"), QStringLiteral("add"), m_media->path(),
                               QStringLiteral("--to"), in, QStringLiteral("--start")});
    QCOMPARE(second.status, 0);
    QCOMPARE(tessor({QStringLiteral("watch"), QStringLiteral("list")}).out,
             row + QStringLiteral("2\t%1\tthis folder only\tForm settings\t%2\tstarts the "
                                  "queue\tsettle 30 s\n")
                       .arg(m_media->path(), in));
    QString error;
    // The rows show only the preset's name, so the settings behind it are checked in the stored
    // list.
    const auto entries = WatchList(QueueStore::defaultDirectory()).load(&error);
    QVERIFY2(entries, qPrintable(error));
    QCOMPARE(entries->constFirst().settings.presetTitle, QStringLiteral("Very Slow"));
    QCOMPARE(entries->constFirst().extension, QStringLiteral(".mkv"));

    const Run removed =
        tessor({QStringLiteral("watch"), QStringLiteral("remove"), QStringLiteral("1")});
    QCOMPARE(removed.status, 0);
    // The second entry has moved up to number 1, so number 2 no longer exists and removing it
    // fails with status 1.
    QVERIFY(tessor({QStringLiteral("watch"), QStringLiteral("list")})
                .out.startsWith(QStringLiteral("1\t%1\t").arg(m_media->path())));
    QCOMPARE(
        tessor({QStringLiteral("watch"), QStringLiteral("remove"), QStringLiteral("2")}).status, 1);
}

void CliTest::watchAddRefusals_data()
{
    // "--again" is a mark for the test and never reaches the command. Status 2 is for a line that
    // is wrong in itself and status 1 for folders that cannot be used.
    QTest::addColumn<QStringList>("arguments"); // "IN" is a folder, "FILE" a file
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    QTest::newRow("no destination") << QStringList{"IN"} << 2 << "--to DESTFOLDER";
    QTest::newRow("no such folder") << QStringList{"missing", "--to", "out"} << 1
                                    << "is not a folder. Choose a folder that exists.";
    QTest::newRow("destination is a file")
        << QStringList{"IN", "--to", "FILE"} << 1 << "is not a folder. Choose the folder";
    QTest::newRow("settle of nothing") << QStringList{"IN", "--to", "out", "--settle", "0"} << 2
                                       << "--settle takes a whole number";
    QTest::newRow("settle in words") << QStringList{"IN", "--to", "out", "--settle", "soon"} << 2
                                     << "--settle takes a whole number";
    QTest::newRow("settings that are no settings")
        << QStringList{"IN", "--to", "out", "--settings", "FILE"} << 2
        << "is not a settings record";
    QTest::newRow("watched twice")
        << QStringList{"IN", "--to", "out", "--again"} << 1 << "is watched already";
}

// Replaces the placeholders, adds the entry once beforehand where the row asks for it, and checks
// the refusal and the list after it.
void CliTest::watchAddRefusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, said);
    const QString in = m_media->filePath(QStringLiteral("in"));
    QVERIFY(QDir().mkpath(in));
    const QString file = m_media->filePath(QStringLiteral("file.txt"));
    QVERIFY(WholeFile::write(file, "not json").isEmpty());
    // removeAll() gives the number of marks it took out, so the row's wish is read and the mark is
    // gone in one step.
    const bool again = arguments.removeAll(QStringLiteral("--again")) > 0;
    // The anchors make the whole argument match, so only an argument that is exactly "IN" or
    // "FILE" becomes a path.
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^IN$")), in);
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^FILE$")), file);
    const QStringList add{QStringLiteral("watch"), QStringLiteral("add")};
    if (again)
        QCOMPARE(tessor(add + arguments).status, 0);
    const Run run = tessor(add + arguments);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
    // A refused entry leaves the list as it was.
    const QString listed = tessor({QStringLiteral("watch"), QStringLiteral("list")}).out;
    // Each entry is one line. The row that adds the folder first leaves one, and the other rows
    // leave none.
    QVERIFY2(listed.count(QLatin1Char('\n')) <= 1, qPrintable(listed));
}

// Every option of `tessor watch --help` is in the manual page and offered by the completion,
// as are the watch commands themselves.
void CliTest::watchCommandsDocumented()
{
    // The program's own help gives the list of options, and the manual page and the completion are
    // measured against it.
    const Run help = tessor({QStringLiteral("watch"), QStringLiteral("--help")});
    QCOMPARE(help.status, 0);
    const QStringList options = helpOptions(help.out);
    QVERIFY(options.contains(QStringLiteral("--settle")));
    QFile page(QStringLiteral(TESSOR_SOURCE_DIR "/data/shell/tessor.1"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString manual =
        QString::fromUtf8(page.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));
    for (const QString &option : options)
        QVERIFY2(manual.contains(option), qPrintable(option));
    QVERIFY(manual.contains(QStringLiteral("tessor-watch.service")));

    // Sets up the words as bash would and returns one offered word per entry. An empty last word
    // asks for everything that can stand there.
    const auto complete = [this](const QStringList &words) {
        QStringList quoted{QStringLiteral("tessor")};
        for (const QString &word : words)
            quoted << QStringLiteral("'") + word + QStringLiteral("'");
        QProcess bash;
        bash.setWorkingDirectory(m_media->path());
        bash.start(QStringLiteral("bash"),
                   {QStringLiteral("-c"),
                    QStringLiteral("source \"$0\"; COMP_WORDS=(%1); COMP_CWORD=%2; _tessor; "
                                   "printf '%s\\n' \"${COMPREPLY[@]}\"")
                        .arg(quoted.join(QLatin1Char(' ')))
                        .arg(words.size()),
                    QStringLiteral(TESSOR_SOURCE_DIR "/data/shell/tessor.bash")});
        bash.waitForFinished();
        return QString::fromUtf8(bash.readAllStandardOutput())
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    // Completes the beginning of a word, so the matching of prefixes is covered as well as the
    // listing of all words.
    QVERIFY(complete({QStringLiteral("w")}).contains(QStringLiteral("watch")));
    const QStringList commands = complete({QStringLiteral("watch"), QString()});
    for (const char *command : {"add", "list", "remove", "--json"})
        QVERIFY2(commands.contains(QLatin1String(command)), command);
    const QStringList addOptions =
        complete({QStringLiteral("watch"), QStringLiteral("add"), QStringLiteral("-")});
    for (const QString &option : options) {
        // The --json option belongs to "watch" itself and was looked for there, so it is left out
        // when the options of "watch add" are checked.
        if (option != QLatin1String("--json"))
            QVERIFY2(addOptions.contains(option), qPrintable(option));
    }
}

// `tessor watch` under SIGTERM in the middle of the job a watched file became: the job comes
// back interrupted, nothing is left in the destination folder or the temporary folder, and
// the status is the shell's 128 + the signal.
void CliTest::watchStoppedBySignalMidJob()
{
    // Starts a watch, moves a long clip into the folder, waits until the resulting job is really
    // writing, and sends SIGTERM. The events, the queue and both folders are looked at afterwards.
    const QString in = m_media->filePath(QStringLiteral("in"));
    const QString out = m_media->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(in));
    EncodeSettings slow = FormDefaults::settings();
    slow.presetTitle = QStringLiteral("Very Slow");
    const QString presetFile = m_media->filePath(QStringLiteral("slow.json"));
    QVERIFY(WholeFile::write(presetFile,
                             Preset::fromSettings(QStringLiteral("Slow"), slow).toDocument())
                .isEmpty());
    // With --start the watch runs the job by itself, and a settle time of one second keeps the
    // wait for the file short.
    QCOMPARE(tessor({QStringLiteral("watch"), QStringLiteral("add"), in, QStringLiteral("--to"),
                     out, QStringLiteral("--settings"), presetFile, QStringLiteral("--start"),
                     QStringLiteral("--settle"), QStringLiteral("1")})
                 .status,
             0);
    // Made outside the watched folder, so the watch never sees the clip while ffmpeg is still
    // writing it.
    const QString made = clip(QStringLiteral("long.mkv"), 20.0, false, true, 640, 480);
    QVERIFY(!made.isEmpty());

    QProcess watch;
    watch.setProcessEnvironment(cliEnvironment(m_data.path(), m_tmp->path()));
    watch.start(appPath(), {QStringLiteral("watch"), QStringLiteral("--json")});
    QVERIFY(watch.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(watch.peek(1 << 20).contains("\"event\":\"watching\""), kJobTimeout);
    const QString source = QDir(in).filePath(QStringLiteral("recording.mkv"));
    // Done only after the event "watching", so the clip counts as a new arrival and not as a video
    // that was there before. The rename puts it into place complete and in one step.
    QVERIFY(QFile::rename(made, source));
    QTRY_VERIFY_WITH_TIMEOUT(watch.peek(1 << 20).contains("\"event\":\"encoding\""), kJobTimeout);
    // The pass is under way once x264 has its private file beside the destination.
    QTRY_VERIFY_WITH_TIMEOUT(
        !QDir(out).entryList({QStringLiteral(".tessor-*")}, QDir::Files | QDir::Hidden).isEmpty(),
        kJobTimeout);
    // Lock held: a queue run is refused meanwhile.
    QCOMPARE(tessor({QStringLiteral("queue"), QStringLiteral("run")}).status, 1);
    ::kill(static_cast<pid_t>(watch.processId()), SIGTERM);
    QVERIFY(watch.waitForFinished(kJobTimeout));
    QCOMPARE(watch.exitStatus(), QProcess::NormalExit);
    QCOMPARE(watch.exitCode(), 128 + SIGTERM);
    const QString log = QString::fromUtf8(watch.readAllStandardOutput());
    // Each stage of the file's way has to be in the log, from its arrival to the interrupted job.
    // The order of the events is not checked here.
    for (const char *event : {"arrived", "queued", "started", "encoding", "interrupted"})
        QVERIFY2(log.contains(QStringLiteral("\"event\":\"%1\"").arg(QLatin1String(event))),
                 qPrintable(event + QStringLiteral(" not in ") + log));
    const QStringList rows = tessor({QStringLiteral("queue"), QStringLiteral("list")})
                                 .out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 1);
    // The job goes back into the queue under the path the file has in the watched folder, so a
    // later run can take it up again.
    QVERIFY2(rows.at(0).startsWith(QStringLiteral("1\tinterrupted")), qPrintable(rows.at(0)));
    QVERIFY2(rows.at(0).contains(source), qPrintable(rows.at(0)));
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QCOMPARE(leftTemporaries(), QStringList());
}

// Only the holder of the queue watches: while another Tessor holds it (here this test, as the
// window would), `tessor watch` says so and waits, and it watches once the other lets go.
void CliTest::watchWaitsForTheQueuesHolder()
{
    // Takes the queue's lock in this process, starts a watch that has to wait for it, and then
    // lets go. The watch must go on by itself without being started again.
    const QString in = m_media->filePath(QStringLiteral("in"));
    QVERIFY(QDir().mkpath(in));
    QCOMPARE(tessor({QStringLiteral("watch"), QStringLiteral("add"), in, QStringLiteral("--to"),
                     m_media->filePath(QStringLiteral("out"))})
                 .status,
             0);
    // Held by pointer so that the lock can be released at a chosen moment by a reset, while the
    // test goes on.
    auto holder = std::make_unique<QueueLock>(QueueStore::defaultDirectory());
    QVERIFY(holder->acquire());
    QProcess watch;
    watch.setProcessEnvironment(cliEnvironment(m_data.path(), m_tmp->path()));
    watch.start(appPath(), {QStringLiteral("watch")});
    QVERIFY(watch.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(watch.peek(1 << 20).contains(" waiting: Tessor (process "),
                             kJobTimeout);
    // Checked once the waiting message is there, so the command has had its chance to begin
    // watching and did not use it.
    QVERIFY(!watch.peek(1 << 20).contains(" watching "));
    holder.reset();
    QTRY_VERIFY_WITH_TIMEOUT(watch.peek(1 << 20).contains(" watching "), kJobTimeout);
    ::kill(static_cast<pid_t>(watch.processId()), SIGINT);
    QVERIFY(watch.waitForFinished(kJobTimeout));
    QCOMPARE(watch.exitStatus(), QProcess::NormalExit);
    // 128 + 2 = 130: an interrupt ends the watch in an orderly way, by an exit and not by the
    // signal.
    QCOMPARE(watch.exitCode(), 128 + SIGINT);
}

// Supplies main() with the application object that the tests building the form in this process
// need for their widgets.
QTEST_MAIN(CliTest)
#include "tst_cli.moc"
