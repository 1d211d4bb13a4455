// The bundled tools run for real on tiny clips: every kind of vector the command-line builder
// makes gives a playable file (checked with mediainfo), refusals come as one "[error]" line
// and leave nothing behind, a stop leaves no process and no temporary file, odd file names
// get through, and the probe, avconv and afconvert keep their contracts.

#include "job/ProgressPattern.h"

#include <FakeTool.h>
#include <MediaFixtures.h>
#include <RealTools.h>
#include <SmallDisk.h>
#include <StreamProbe.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

QString tool(const QString &name)
{
    return QDir(RealTools::bundleDirectory()).filePath(name);
}

struct Run {
    int exitCode = -1;
    bool crashed = false;
    QByteArray output; // standard output and error merged, as the app reads them
    QByteArray err;    // standard error alone, when asked to keep it apart
};

Run runProgram(const QString &program, const QStringList &args, const QString &workDir = {},
               bool separateChannels = false)
{
    QProcess process;
    if (!separateChannels)
        process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    process.start(program, args);
    Run run;
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
        qWarning() << "did not finish:" << program << args;
        return run;
    }
    run.exitCode = process.exitCode();
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.output = process.readAllStandardOutput();
    if (separateChannels)
        run.err = process.readAllStandardError();
    return run;
}

Run runTool(const QString &name, const QStringList &args, const QString &workDir = {})
{
    return runProgram(tool(name), args, workDir);
}

// One mediainfo field through the bundled tool (which passes --Inform through unchanged).
QString info(const QString &file, const QString &field)
{
    return QString::fromUtf8(runTool("mediainfo", {"--Inform=" + field, file}).output).trimmed();
}

// Everything this layer might leave behind in `dir`.
QStringList leftovers(const QString &dir)
{
    return QDir(dir).entryList({".tessor-*"}, QDir::Files | QDir::Hidden | QDir::System);
}

QStringList allEntries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                               QDir::NoDotAndDotDot);
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

int count(const QByteArray &haystack, const QByteArray &needle)
{
    return static_cast<int>(haystack.count(needle));
}

// The x264 tool built over a program of the test's own at `behindToolUnderTest`, in place of
// Debian's x264 (tools/CMakeLists.txt).
const QString toolUnderTest = QStringLiteral(TESSOR_BUNDLE_DIR "-under-test/x264");
const QString behindToolUnderTest = QStringLiteral(TESSOR_BUNDLE_DIR "-under-test/behind/x264");

// Runs the x264 tool under test with a sequenced-packet socket as its standard output and
// error: each write it makes arrives as one message, so the messages show exactly how it cut
// what it passed on, however late this side reads. One line goes to its standard input (where
// the program behind it may wait) once its output so far is `releaseAfter`. Empty when the
// output never ended.
QList<QByteArray> writesOfToolUnderTest(const QStringList &args, const QByteArray &releaseAfter)
{
    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sockets) != 0)
        return {};
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    const int out = sockets[1];
    process.setChildProcessModifier([out] {
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
    });
    process.start(toolUnderTest, args);
    ::close(sockets[1]);
    QList<QByteArray> writes;
    QByteArray all;
    bool ended = false;
    if (process.waitForStarted()) {
        QByteArray buffer(256 * 1024, Qt::Uninitialized);
        for (;;) {
            if (!releaseAfter.isEmpty() && all == releaseAfter) {
                process.write("go\n");
                process.waitForBytesWritten();
            }
            // Only a guard against a hang, never a measure.
            pollfd readable{sockets[0], POLLIN, 0};
            if (::poll(&readable, 1, 120000) <= 0)
                break;
            const ssize_t n = ::recv(sockets[0], buffer.data(), buffer.size(), 0);
            if (n <= 0) {
                ended = n == 0;
                break;
            }
            writes << buffer.left(n);
            all += writes.last();
        }
    }
    ::close(sockets[0]);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return ended ? writes : QList<QByteArray>{};
}

// The lines of the merged output that hold `needle` (x264's progress ends in a carriage
// return, so both breaks split).
QList<QByteArray> linesWith(const QByteArray &output, const QByteArray &needle)
{
    QList<QByteArray> found;
    QByteArray text = output;
    text.replace('\r', '\n');
    for (const QByteArray &line : text.split('\n')) {
        if (line.contains(needle))
            found << line;
    }
    return found;
}

} // namespace

class ToolsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void encode_data();
    void encode();
    void twoPassFromReadOnlyDirectory();
    void x264ArgumentsPassUnchanged();
    void x264OutputInWholeLines_data();
    void x264OutputInWholeLines();
    void refusals_data();
    void refusals();
    void checkedBeforeAnyFrame_data();
    void checkedBeforeAnyFrame();
    void tracksKeptWhenReadBesideTheEncode_data();
    void tracksKeptWhenReadBesideTheEncode();
    void audioBetweenPasses_data();
    void audioBetweenPasses();
    void audioStillBeingMade();
    void changesWhileTheRemuxWaits_data();
    void changesWhileTheRemuxWaits();
    void overwriteKeepsPermissionBits_data();
    void overwriteKeepsPermissionBits();
    void fullDisk_data();
    void fullDisk();
    void stop_data();
    void stop();
    void decodingStopsWithItsParent();
    void abandonedTemporaries();
    void hostileNames_data();
    void hostileNames();
    void decodedPicture_data();
    void decodedPicture();
    void burnedSubtitlesKeepTheirTimes_data();
    void burnedSubtitlesKeepTheirTimes();
    void samplesStartWithKeyframes();

    void mediainfoPrintsTheProbeShape();
    void avconvOverwritesWithoutAsking();
    void avconvRefusesToFillTheDisk();
    void afconvert_data();
    void afconvert();
    void afconvertRefusals_data();
    void afconvertRefusals();

private:
    QString path(const QString &name) const { return m_tools.clipPath(name); }
    // A fresh directory for one case's destinations.
    QString freshDir();
    // The per-user directory the two-pass statistics go to.
    QString statsDir() const
    {
        return QDir(m_tools.tmpdir())
            .filePath(QString("tessor-%1").arg(static_cast<long>(getuid())));
    }

    RealTools m_tools;
    int m_fresh = 0;
    QString m_source;     // 320x240, 2 s, MPEG-4 video and AAC audio
    QString m_silent;     // video only
    QString m_pcmSource;  // PCM audio in Matroska: not allowed in .mp4
    QString m_wav;        // audio only, PCM
    QString m_aac;        // AAC (ADTS) made by the bundled afconvert
    QString m_longWav;    // ten minutes of low-rate audio: a remux long enough to stop
    QString m_interlaced; // 352x288 at 12:11 (4:3), 2 s of interlaced MPEG-2, top field first
    QString m_oddSize;    // 321x241, 4:2:0
    QString m_srt;        // one subtitle, from 0.5 s to 1.5 s
    QString m_subtitled;  // m_silent with m_srt as its subtitle track
};

void ToolsTest::initTestCase()
{
    // The tools put their private files in TMPDIR: a directory of our own shows any left.
    QVERIFY(m_tools.useOwnTmpdir());

    using MediaFixtures::Clip;
    m_source = m_tools.clip("source.mp4", Clip{});
    QVERIFY(!m_source.isEmpty());
    Clip silent;
    silent.audio = false;
    m_silent = m_tools.clip("silent.mp4", silent);
    QVERIFY(!m_silent.isEmpty());
    Clip pcm;
    pcm.audioCodec = "pcm_s16le";
    m_pcmSource = m_tools.clip("pcm.mkv", pcm);
    QVERIFY(!m_pcmSource.isEmpty());
    Clip wav;
    wav.video = false;
    wav.audioCodec = "pcm_s16le";
    m_wav = m_tools.clip("audio.wav", wav);
    QVERIFY(!m_wav.isEmpty());
    Clip longWav;
    longWav.video = false;
    longWav.seconds = 600;
    longWav.sampleRate = 8000;
    longWav.audioChannels = 1;
    longWav.audioCodec = "pcm_u8";
    m_longWav = m_tools.clip("long.wav", longWav);
    QVERIFY(!m_longWav.isEmpty());

    m_aac = path("audio.aac");
    const Run made = runTool("afconvert", {"-d", "aac", "-q", "64", "-o", m_aac, m_wav});
    QVERIFY2(made.exitCode == 0, made.output.constData());

    // Fields of 50 pictures a second woven into 25 frames: combing idet sees on every frame.
    Clip interlaced;
    interlaced.audio = false;
    interlaced.width = 352;
    interlaced.height = 288;
    interlaced.frameRate = 50;
    interlaced.videoCodec = "mpeg2video";
    interlaced.extraArguments = {"-vf",      "tinterlace=interleave_top,setfield=tff,setsar=12/11",
                                 "-flags",   "+ildct+ilme",
                                 "-q:v",     "2",
                                 "-pix_fmt", "yuv420p"};
    m_interlaced = m_tools.clip("interlaced.mkv", interlaced);
    QVERIFY(!m_interlaced.isEmpty());
    Clip odd;
    odd.audio = false;
    odd.extraArguments = {"-vf", "scale=321:241", "-pix_fmt", "yuv420p"};
    m_oddSize = m_tools.clip("odd.mkv", odd);
    QVERIFY(!m_oddSize.isEmpty());
    m_srt = path("subtitles.srt");
    QVERIFY(writeText(m_srt, "1\n00:00:00,500 --> 00:00:01,500\nBurned in\n"));
    m_subtitled = path("subtitled.mkv");
    const Run muxed =
        runProgram(MediaFixtures::ffmpegPath(),
                   {"-nostdin", "-loglevel", "error", "-i", m_silent, "-i", m_srt, "-map", "0",
                    "-map", "1", "-c:v", "copy", "-c:s", "srt", m_subtitled});
    QVERIFY2(muxed.exitCode == 0, muxed.output.constData());
}

void ToolsTest::cleanup()
{
    // Whatever a case did, the private statistics never outlive it.
    const QStringList stats = QDir(statsDir()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(stats.isEmpty(), qPrintable(stats.join(", ")));
}

void ToolsTest::cleanupTestCase()
{
    m_tools.tearDown();
}

QString ToolsTest::freshDir()
{
    const QString dir = path(QString("case%1").arg(++m_fresh));
    QDir().mkpath(dir);
    return dir;
}

void ToolsTest::encode_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("audioFormat"); // empty: no audio track

    const QString aac = path("audio.aac"), wav = path("audio.wav");
    QTest::newRow("mkv, no audio option") << "out.mkv" << QStringList{} << "";
    QTest::newRow("mkv, none") << "out.mkv" << QStringList{"--acodec", "none"} << "";
    QTest::newRow("mp4, none") << "out.mp4" << QStringList{"--acodec", "none"} << "";
    QTest::newRow("MP4 in capitals") << "OUT.MP4" << QStringList{"--acodec", "none"} << "";
    QTest::newRow("mkv, copy from source") << "out.mkv" << QStringList{"--acodec", "copy"} << "AAC";
    QTest::newRow("mp4, copy from source") << "out.mp4" << QStringList{"--acodec", "copy"} << "AAC";
    QTest::newRow("mkv, copy of afconvert's AAC")
        << "out.mkv" << QStringList{"--acodec", "copy", "--audiofile", aac} << "AAC";
    QTest::newRow("mp4, copy of afconvert's AAC")
        << "out.mp4" << QStringList{"--acodec", "copy", "--audiofile", aac} << "AAC";
    QTest::newRow("mkv, copy of a PCM file")
        << "out.mkv" << QStringList{"--acodec", "copy", "--audiofile", wav} << "PCM";
    QTest::newRow("mkv, mp3 by quality")
        << "out.mkv" << QStringList{"--acodec", "mp3", "--aquality", "4"} << "MPEG Audio";
    QTest::newRow("mp4, mp3 by quality")
        << "out.mp4" << QStringList{"--acodec", "mp3", "--aquality", "0"} << "MPEG Audio";
    QTest::newRow("mkv, mp3 by bitrate")
        << "out.mkv" << QStringList{"--acodec", "mp3", "--abitrate", "96"} << "MPEG Audio";
    QTest::newRow("mp4, mp3 by bitrate from another file")
        << "out.Mp4" << QStringList{"--acodec", "mp3", "--abitrate", "128", "--audiofile", wav}
        << "MPEG Audio";
    QTest::newRow("mkv, alac") << "out.mkv" << QStringList{"--acodec", "alac"} << "ALAC";
    QTest::newRow("mp4, alac") << "out.mp4" << QStringList{"--acodec", "alac"} << "ALAC";
}

void ToolsTest::encode()
{
    QFETCH(QString, destination);
    QFETCH(QStringList, options);
    QFETCH(QString, audioFormat);

    const QString dir = freshDir();
    const QString dest = dir + "/" + destination;
    QVERIFY(writeText(dest, "an earlier encode")); // replaced only by a whole new file
    const QStringList args =
        QStringList{"--crf", "30", "--preset", "ultrafast", "--tune", "default"} + options +
        QStringList{"-o", dest, m_source};
    const Run run = runTool("x264", args);
    QVERIFY2(run.exitCode == 0, run.output.constData());
    QVERIFY(run.output.contains("encoded 50 frames"));
    QCOMPARE(count(run.output, "[error]"), 0);

    QCOMPARE(info(dest, "Video;%Format% %Width%x%Height%"), QString("AVC 320x240"));
    const int duration = info(dest, "General;%Duration%").toInt();
    QVERIFY2(duration >= 1900 && duration <= 2200, qPrintable(QString::number(duration)));
    QCOMPARE(info(dest, "Audio;%Format%"), audioFormat);
    QCOMPARE(info(dest, "General;%AudioCount%"), audioFormat.isEmpty() ? "" : "1");
    const QString container = destination.endsWith("mkv") ? "Matroska" : "MPEG-4";
    QCOMPARE(info(dest, "General;%Format%"), container);

    // The remux speaks in its own progress lines, never as "[info]".
    const bool remuxed = !audioFormat.isEmpty() || container == "MPEG-4";
    const QList<QByteArray> remuxLines = linesWith(run.output, "remux");
    QCOMPARE(remuxLines.isEmpty(), !remuxed);
    for (const QByteArray &line : remuxLines) {
        QVERIFY2(line.contains('%'), line.constData());
        QVERIFY2(!line.contains("[info]"), line.constData());
    }
    QCOMPARE(leftovers(dir), QStringList{});
    QCOMPARE(QFileInfo(dest).permissions() & QFile::ReadOther, QFile::ReadOther);
}

void ToolsTest::twoPassFromReadOnlyDirectory()
{
    const QString dir = freshDir();
    const QString readOnly = freshDir();
    QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                QFile::ExeOther));
    const QString dest = dir + "/two pass.mp4";
    auto pass = [&](const char *n) {
        return runTool("x264",
                       {"--bitrate", "200", "--pass", n, "--preset", "ultrafast", "--tune", "film",
                        "--acodec", "mp3", "--abitrate", "96", "-o", dest, m_source},
                       readOnly);
    };

    const Run first = pass("1");
    QVERIFY2(first.exitCode == 0, first.output.constData());
    QVERIFY(first.output.contains("encoded 50 frames"));
    // The first pass writes only its statistics, in its private place.
    QCOMPARE(allEntries(dir), QStringList{});
    QVERIFY(linesWith(first.output, "remux").isEmpty());
    // The statistics, and the note of the audio the pass checked.
    QCOMPARE(QDir(statsDir()).entryList(QDir::Files).size(), 2);

    const Run second = pass("2");
    QVERIFY2(second.exitCode == 0, second.output.constData());
    QCOMPARE(count(second.output, "[error]"), 0);
    QCOMPARE(allEntries(dir), QStringList{"two pass.mp4"});
    QCOMPARE(info(dest, "Video;%Format% %Width%x%Height%"), QString("AVC 320x240"));
    QCOMPARE(info(dest, "Audio;%Format%"), QString("MPEG Audio"));
    // Nothing was written where the app happened to run; cleanup() checks the statistics went.
    QCOMPARE(allEntries(readOnly), QStringList{});

    // A second pass with no first one is x264's own complaint, and leaves nothing either.
    const Run orphan = pass("2");
    QVERIFY(orphan.output.contains("[error]"));
    QCOMPARE(allEntries(dir), QStringList{"two pass.mp4"});

    // Statistics the user placed stay where they were put, after both passes.
    const QString userStats = freshDir() + "/mine.log";
    for (const char *n : {"1", "2"}) {
        const Run run = runTool("x264", {"--bitrate", "200", "--pass", n, "--stats", userStats,
                                         "--preset", "ultrafast", "-o", dest, m_source});
        QVERIFY2(run.exitCode == 0, run.output.constData());
    }
    QVERIFY(QFileInfo(userStats).size() > 0);
    QCOMPARE(QDir(statsDir()).entryList(QDir::Files), QStringList{});
}

void ToolsTest::x264ArgumentsPassUnchanged()
{
    // x264's own messages come through byte for byte.
    const QString debianX264 = QStandardPaths::findExecutable("x264");
    QVERIFY(!debianX264.isEmpty());
    const QString dest = freshDir() + "/out.mkv";
    for (const QStringList &bad : {QStringList{"--crf", "abc"}, QStringList{"--preset", "nope"}}) {
        const QStringList args = bad + QStringList{"-o", dest, m_source};
        const Run ours = runTool("x264", args);
        const Run theirs = runProgram(debianX264, args);
        QCOMPARE(ours.output, theirs.output);
        QCOMPARE(ours.exitCode, theirs.exitCode);
        QVERIFY(!QFile::exists(dest));
    }

    // Options reach x264 in their order (the later --keyint wins), custom ones included; a real
    // tune is x264's; fade compensation is one warning line and the encode goes on.
    const Run run = runTool("x264", {"--crf", "30", "--preset", "ultrafast", "--tune", "grain",
                                     "--fade-compensation", "0.500000", "--keyint", "10",
                                     "--keyint", "20", "--acodec", "none", "-o", dest, m_source});
    QVERIFY2(run.exitCode == 0, run.output.constData());
    QCOMPARE(linesWith(run.output, "fade-compensation"),
             QList<QByteArray>{"x264 [warning]: --fade-compensation is not supported by this "
                               "encoder; ignored (x264's weighted prediction, --weightp, on by "
                               "default in most presets, handles fades)"});
    const QString settings = info(dest, "Video;%Encoded_Library_Settings%");
    QVERIFY2(settings.contains("keyint=20 "), qPrintable(settings));
    QVERIFY2(settings.contains("deadzone=6,6"), qPrintable(settings)); // grain's

    // Without a destination x264 answers for itself.
    const Run version = runTool("x264", {"--version"});
    QCOMPARE(version.exitCode, 0);
    QVERIFY(version.output.startsWith("x264 0."));
}

void ToolsTest::x264OutputInWholeLines_data()
{
    // What the program behind the tool runs: each printf is one write(2).
    QTest::addColumn<QByteArray>("script");
    // The tool's standard input gets one line once it has passed this on; empty: never.
    QTest::addColumn<QByteArray>("releaseAfter");
    // The tool's writes, each whole; with `longLine`, the pieces of a line that does not end
    // within the hold limit may come in writes of their own, in order.
    QTest::addColumn<QList<QByteArray>>("writes");
    QTest::addColumn<bool>("longLine");

    QTest::newRow("prefix and message written apart")
        << QByteArray("printf 'x264 [info]: '\n"
                      "printf 'using cpu capabilities: none!\\n'\n")
        << QByteArray() << QList<QByteArray>{"x264 [info]: using cpu capabilities: none!\n"}
        << false;
    // The progress line goes on at once: the piece after it, held for its line end, never
    // joins it. That piece goes on after a pause, while the program waits to be released.
    QTest::newRow("progress line ending in a carriage return, then a pause")
        << QByteArray("printf '[50.0%%] 1/2 frames, 9.00 fps, 9.00 kb/s, eta 0:00:01\\r'\n"
                      "printf 'x264 [info]: '\n"
                      "read go\n"
                      "printf 'frame I:1\\n'\n")
        << QByteArray("[50.0%] 1/2 frames, 9.00 fps, 9.00 kb/s, eta 0:00:01\rx264 [info]: ")
        << QList<QByteArray>{"[50.0%] 1/2 frames, 9.00 fps, 9.00 kb/s, eta 0:00:01\r",
                             "x264 [info]: ", "frame I:1\n"}
        << false;
    QTest::newRow("a line with no end, then the end")
        << QByteArray("printf 'x264 [info]: '\n"
                      "printf 'last words'\n")
        << QByteArray() << QList<QByteArray>{"x264 [info]: last words"} << false;
    QTest::newRow("two lines in one write")
        << QByteArray("printf 'x264 [info]: one\\nx264 [info]: two\\n'\n") << QByteArray()
        << QList<QByteArray>{"x264 [info]: one\n", "x264 [info]: two\n"} << false;
    QTest::newRow("standard output and error in the order written")
        << QByteArray("printf 'x264 [info]: to error\\n' >&2\n"
                      "printf 'to output\\n'\n"
                      "printf 'x264 [info]: ' >&2\n"
                      "printf 'from both\\n'\n")
        << QByteArray()
        << QList<QByteArray>{"x264 [info]: to error\n", "to output\n", "x264 [info]: from both\n"}
        << false;
    QTest::newRow("a line of 100 KiB")
        << QByteArray("head -c 102400 /dev/zero | tr '\\0' x\n"
                      "printf '\\nx264 [info]: after it\\n'\n")
        << QByteArray()
        << QList<QByteArray>{QByteArray(102400, 'x') + "\n", "x264 [info]: after it\n"} << true;
    // What the program leaves running holds only the pipe between the two: the tool's own
    // output ends with the tool.
    QTest::newRow("a straggler left holding the output")
        << QByteArray("sleep 600 &\n"
                      "echo $! > \"$0.straggler\"\n"
                      "printf 'x264 [info]: gone\\n'\n")
        << QByteArray() << QList<QByteArray>{"x264 [info]: gone\n"} << false;
}

void ToolsTest::x264OutputInWholeLines()
{
    QFETCH(QByteArray, script);
    QFETCH(QByteArray, releaseAfter);
    QFETCH(QList<QByteArray>, writes);
    QFETCH(bool, longLine);

    QVERIFY(QDir().mkpath(QFileInfo(behindToolUnderTest).path()));
    QVERIFY(writeExecutable(behindToolUnderTest, "#!/bin/sh\n" + script));
    const QString straggler = behindToolUnderTest + ".straggler";
    QFile::remove(straggler);
    const QString dir = freshDir();

    QList<QByteArray> got =
        writesOfToolUnderTest({"--crf", "30", "-o", dir + "/out.mkv", m_silent}, releaseAfter);
    if (QFile::exists(straggler)) {
        ::kill(readText(straggler).trimmed().toInt(), SIGKILL);
        QFile::remove(straggler);
    }
    QVERIFY2(!got.isEmpty(), "the tool's output did not end, or the tool failed");
    if (longLine) {
        // Pieces of one line, joined again: nothing lost, nothing out of order.
        QList<QByteArray> lines;
        bool open = false;
        for (const QByteArray &piece : std::as_const(got)) {
            if (open)
                lines.last() += piece;
            else
                lines << piece;
            open = !piece.endsWith('\n') && !piece.endsWith('\r');
        }
        got = lines;
    }
    QCOMPARE(got, writes);
    QCOMPARE(leftovers(dir), QStringList{});
}

void ToolsTest::refusals_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination"); // in a fresh directory, unless absolute
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");

    QTest::newRow("copy from a source without audio")
        << m_silent << "out.mkv" << QStringList{"--acodec", "copy"} << "has no audio track";
    QTest::newRow("PCM copied into mp4")
        << m_pcmSource << "out.mp4" << QStringList{"--acodec", "copy"}
        << "(pcm_s16le) cannot be copied into an .mp4 file; choose mp3 or alac audio, or an "
           ".mkv destination";
    QTest::newRow("audio file without audio")
        << m_source << "out.mp4" << QStringList{"--acodec", "mp3", "--audiofile", m_silent}
        << "has no audio track";
    QTest::newRow("missing audio file")
        << m_source << "out.mkv"
        << QStringList{"--acodec", "copy", "--audiofile", path("no such.wav")}
        << "cannot use the audio of '" + path("no such.wav") + "': " + path("no such.wav") +
               ": No such file or directory";
    QTest::newRow("empty audio file name")
        << m_source << "out.mp4" << QStringList{"--acodec", "copy", "--audiofile", ""}
        << "--audiofile names no file";
    QTest::newRow("unknown audio codec")
        << m_source << "out.mkv" << QStringList{"--acodec", "aac"} << "unknown --acodec 'aac'";
    QTest::newRow("mp3 quality out of range")
        << m_source << "out.mkv" << QStringList{"--acodec", "mp3", "--aquality", "12"}
        << "--aquality '12' is not an MP3 quality";
    QTest::newRow("audio into a raw stream")
        << m_source << "out.264" << QStringList{"--acodec", "copy"}
        << "audio needs an .mkv or .mp4 destination";
    QTest::newRow("missing source")
        << path("no such.mp4") << "out.mp4" << QStringList{"--acodec", "none"} << "via any method";
    QTest::newRow("source that is no video")
        << path("audio.wav.txt") << "out.mkv" << QStringList{} << "via any method";
    QTest::newRow("destination directory missing")
        << m_source << "no such dir/out.mkv" << QStringList{} << "cannot write in";
    // The decoding path's own options.
    QTest::newRow("sample without a length")
        << m_source << "out.mkv" << QStringList{"--sample", "12"}
        << "--sample 12: give START,LENGTH";
    QTest::newRow("sample with a decimal comma")
        << m_source << "out.mkv" << QStringList{"--sample", "1,5,2"}
        << "--sample 1,5,2: give START,LENGTH";
    QTest::newRow("sample of no length")
        << m_source << "out.mkv" << QStringList{"--sample", "1,0"} << "--sample 1,0: give";
    QTest::newRow("samples without the last length")
        << m_source << "out.mkv" << QStringList{"--samples", "0,1,1"}
        << "--samples 0,1,1: give START,LENGTH pairs";
    QTest::newRow("a sample and samples")
        << m_source << "out.mkv" << QStringList{"--sample", "0,1", "--samples", "0,1,1,1"}
        << "give --sample or --samples, not both";
    QTest::newRow("a field order of no name")
        << m_interlaced << "out.mkv" << QStringList{"--deinterlace=top"}
        << "--deinterlace takes tff or bff as its field order, not 'top'";
    QTest::newRow("burning a subtitle track the source lacks")
        << m_subtitled << "out.mkv" << QStringList{"--burn-subtitles", "2"}
        << "--burn-subtitles 2: there is no subtitle track 2 (the source has 1)";
}

void ToolsTest::refusals()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QStringList, options);
    QFETCH(QString, message);

    if (source.endsWith(".txt"))
        QVERIFY(writeText(source, "not a video at all\n"));
    const QString dir = freshDir();
    const QString dest = dir + "/" + destination;
    const QString earlier = dir + "/out.mkv";
    QVERIFY(writeText(earlier, "an earlier encode"));
    const Run run = runTool("x264", QStringList{"--crf", "30", "--preset", "ultrafast"} + options +
                                        QStringList{"-o", dest, source});
    QVERIFY(run.exitCode != 0);
    // One error, said once: ours where x264 would have nothing to say, x264's own otherwise.
    QCOMPARE(count(run.output, message.toUtf8()), 1);
    QCOMPARE(linesWith(run.output, "x264 [error]").size(), 1);
    QCOMPARE(readText(earlier), QString("an earlier encode"));
    QCOMPARE(leftovers(dir), QStringList{});
    QCOMPARE(allEntries(dir), QStringList{"out.mkv"});
}

// What would fail only at the end (the audio, the destination folder, the final rename) is
// told before x264 starts, in the first pass as in the second and in a one-pass encode.
void ToolsTest::checkedBeforeAnyFrame_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination"); // in a fresh directory
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message"); // $P is the destination path

    const struct {
        const char *name;
        QString source;
        QString destination;
        QStringList options;
        QString message;
    } cases[] = {
        {"destination is a folder", m_source, "out.mkv", {}, "cannot write '$P': Is a directory"},
        {"destination name of 256 bytes",
         m_source,
         QString(252, QLatin1Char('n')) + ".mkv",
         {},
         "cannot write '$P': File name too long"},
        {"destination folder missing",
         m_source,
         "no such dir/out.mkv",
         {},
         "cannot write in '$D/no such dir': No such file or directory; choose a destination in a "
         "folder you can write to"},
        {"source without audio", m_silent, "out.mkv", {"--acodec", "copy"}, "has no audio track"},
        {"audio an .mp4 cannot hold",
         m_pcmSource,
         "out.mp4",
         {"--acodec", "copy"},
         "cannot be copied into an .mp4 file"},
        // The decoder fails before its first picture: x264 never starts.
        {"decoding a missing source",
         path("no such.mkv"),
         "out.mkv",
         {"--deinterlace"},
         "decoding '" + path("no such.mkv") + "' failed: " + path("no such.mkv") +
             ": No such file or directory"},
        {"burning a missing subtitle file",
         m_source,
         "out.mkv",
         {"--burn-subtitles", path("no such.srt")},
         "cannot read the subtitle file '" + path("no such.srt") + "': No such file or directory"},
        {"burning a file that holds no subtitles",
         m_source,
         "out.mkv",
         {"--burn-subtitles", m_wav},
         "'" + m_wav + "' is not a subtitle file ffmpeg can read"},
        // A rule that names a track is read against the source before the encode, in the
        // first pass too, which otherwise goes without reading the tracks.
        {"keeping a subtitle track the source lacks",
         m_subtitled,
         "out.mkv",
         {"--subtitle-tracks", "2"},
         "--subtitle-tracks 2: there is no track 2 (the source has 1)"},
    };
    const struct {
        const char *name;
        QStringList options;
    } passes[] = {{"one pass", {"--crf", "30"}},
                  {"pass 1", {"--bitrate", "300", "--pass", "1"}},
                  {"pass 2", {"--bitrate", "300", "--pass", "2"}}};
    for (const auto &c : cases) {
        for (const auto &pass : passes)
            QTest::addRow("%s, %s", c.name, pass.name)
                << c.source << c.destination << pass.options + c.options << c.message;
    }
}

void ToolsTest::checkedBeforeAnyFrame()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QStringList, options);
    QFETCH(QString, message);

    const QString dir = freshDir();
    const QString dest = dir + "/" + destination;
    if (message.contains("Is a directory"))
        QVERIFY(QDir().mkdir(dest));
    const Run run = runTool("x264", QStringList{"--preset", "ultrafast"} + options +
                                        QStringList{"-o", dest, source});
    QVERIFY(run.exitCode != 0);
    const QString expected = QString(message).replace("$P", dest).replace("$D", dir);
    QVERIFY2(run.output.contains(expected.toUtf8()), run.output.constData());
    QCOMPARE(linesWith(run.output, "[error]").size(), 1);
    // x264 never started: none of its lines, not even the first "[info]" ones.
    QCOMPARE(linesWith(run.output, "[info]"), QList<QByteArray>{});
    QCOMPARE(leftovers(dir), QStringList{});
}

// Into .mkv, the tracks are read beside x264 unless a rule needs them first (here one that keeps
// the same track): the file keeps the same tracks either way, in one pass or two.
void ToolsTest::tracksKeptWhenReadBesideTheEncode_data()
{
    QTest::addColumn<QStringList>("rule");
    QTest::addColumn<bool>("twoPasses");
    QTest::newRow("beside x264, one pass") << QStringList{} << false;
    QTest::newRow("beside x264, two passes") << QStringList{} << true;
    QTest::newRow("before x264, one pass") << QStringList{"--subtitle-tracks", "1"} << false;
    QTest::newRow("before x264, two passes") << QStringList{"--subtitle-tracks", "1"} << true;
}

void ToolsTest::tracksKeptWhenReadBesideTheEncode()
{
    QFETCH(QStringList, rule);
    QFETCH(bool, twoPasses);

    const QString dir = freshDir();
    const QString dest = dir + "/out.mkv";
    const QStringList common = QStringList{"--preset", "ultrafast"} + rule;
    QStringList passes = {"--crf", "30"};
    if (twoPasses) {
        const Run first = runTool("x264", QStringList{"--bitrate", "200", "--pass", "1"} + common +
                                              QStringList{"-o", dest, m_subtitled});
        QVERIFY2(first.exitCode == 0, first.output.constData());
        passes = {"--bitrate", "200", "--pass", "2"};
    }
    const Run run = runTool("x264", passes + common + QStringList{"-o", dest, m_subtitled});
    QVERIFY2(run.exitCode == 0, run.output.constData());
    QCOMPARE(count(run.output, "[error]"), 0);
    QCOMPARE(info(dest, "General;%Format% %VideoCount% %TextCount%"), QString("Matroska 1 1"));
    QCOMPARE(info(dest, "Text;%Format%"), QString("UTF-8"));
    QCOMPARE(info(dest, "Video;%FrameCount%"), QString("50"));
    QCOMPARE(leftovers(dir), QStringList{});
}

// Pass 2 does not check again the audio pass 1 checked, but a file changed between the passes
// is checked again; an audio file still being made is checked through what it is made from.
void ToolsTest::audioBetweenPasses_data()
{
    QTest::addColumn<QStringList>("audio");  // audio options of both passes; $A the audio file
    QTest::addColumn<bool>("silentBetween"); // the audio file is replaced by one without audio
    QTest::addColumn<QString>("pass1Error");
    QTest::addColumn<QString>("pass2Error");
    const QStringList copy{"--acodec", "copy", "--audiofile", "$A"};
    QTest::newRow("the same file") << copy << false << ""
                                   << "";
    QTest::newRow("replaced between the passes") << copy << true << ""
                                                 << "'$A' has no audio track";
    QTest::newRow("being made from a soundtrack")
        << copy + QStringList{"--audio-check", "$W"} << false << ""
        << "";
    QTest::newRow("being made from a file without audio")
        << copy + QStringList{"--audio-check", "$S"} << false << "'$S' has no audio track"
        << "";
}

void ToolsTest::audioBetweenPasses()
{
    QFETCH(QStringList, audio);
    QFETCH(bool, silentBetween);
    QFETCH(QString, pass1Error);
    QFETCH(QString, pass2Error);
    const QString dir = freshDir();
    const QString dest = dir + "/out.mkv";
    const QString file = freshDir() + "/sound.aac";
    QVERIFY(QFile::copy(m_aac, file));
    const auto expand = [&](QString text) {
        return text.replace("$A", file).replace("$W", m_wav).replace("$S", m_silent);
    };
    QStringList options;
    for (const QString &option : audio)
        options << expand(option);
    auto pass = [&](const char *n) {
        return runTool("x264",
                       QStringList{"--bitrate", "200", "--pass", n, "--preset", "ultrafast"} +
                           options + QStringList{"-o", dest, m_source});
    };
    const Run first = pass("1");
    if (!pass1Error.isEmpty()) {
        QVERIFY(first.exitCode != 0);
        QVERIFY2(first.output.contains(expand(pass1Error).toUtf8()), first.output.constData());
        QCOMPARE(linesWith(first.output, "[info]"), QList<QByteArray>{});
        return;
    }
    QVERIFY2(first.exitCode == 0, first.output.constData());
    if (silentBetween) {
        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::copy(m_silent, file));
    }
    const Run second = pass("2");
    if (!pass2Error.isEmpty()) {
        QVERIFY(second.exitCode != 0);
        QVERIFY2(second.output.contains(expand(pass2Error).toUtf8()), second.output.constData());
        // Told before x264 started.
        QCOMPARE(linesWith(second.output, "[info]"), QList<QByteArray>{});
        QVERIFY(!QFileInfo::exists(dest));
    } else {
        QVERIFY2(second.exitCode == 0, second.output.constData());
        QCOMPARE(info(dest, "Audio;%Format%"), QString("AAC"));
    }
    QCOMPARE(leftovers(dir), QStringList{});
}

// With --audio-wait, the remux waits while the mark is there, says so once, and goes on with
// the audio file as it is once the mark has gone; a pass 1 never waits.
void ToolsTest::audioStillBeingMade()
{
    const QString dir = freshDir();
    const QString work = freshDir();
    const QString dest = dir + "/out.mp4";
    const QString aac = work + "/sound.aac";
    const QString mark = work + "/sound.converting";
    QVERIFY(writeText(aac, ""));
    QVERIFY(writeText(mark, ""));
    const QStringList options{
        "--preset",      "ultrafast", "--acodec",     "copy", "--audiofile", aac,
        "--audio-check", m_wav,       "--audio-wait", mark,   "-o",          dest};

    const Run first = runTool("x264", QStringList{"--bitrate", "200", "--pass", "1"} + options +
                                          QStringList{m_source});
    QVERIFY2(first.exitCode == 0, first.output.constData());
    QVERIFY(!first.output.contains("x264 audio: waiting"));

    QProcess second;
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(tool("x264"),
                 QStringList{"--bitrate", "200", "--pass", "2"} + options + QStringList{m_source});
    QByteArray output;
    const auto waiting = [&] {
        output += second.readAllStandardOutput();
        return output.contains("x264 audio: waiting\n");
    };
    QTRY_VERIFY_WITH_TIMEOUT(waiting(), 60000);
    // x264 is done; nothing is at the destination yet. The AAC is written, then the mark goes.
    QVERIFY(output.contains("encoded 50 frames"));
    QVERIFY(!QFileInfo::exists(dest));
    QVERIFY(QFile::remove(aac));
    QVERIFY(QFile::copy(m_aac, aac));
    QVERIFY(QFile::remove(mark));
    QVERIFY(second.waitForFinished(60000));
    output += second.readAllStandardOutput();
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(count(output, "x264 audio: waiting"), 1);
    QCOMPARE(info(dest, "Audio;%Format%"), QString("AAC"));
    QCOMPARE(leftovers(dir), QStringList{});
}

// What happens to the source or the destination while the run waits for its audio at the
// remux, the last step before the result is put in place: a source that is no longer the file
// the run began with is not written at all; a destination that appeared meanwhile is replaced
// only when the job allows it (it existed when the job was checked), else it stays and ours
// is kept beside it.
void ToolsTest::changesWhileTheRemuxWaits_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("newDestination"); // the job found no file at the destination
    QTest::addColumn<QString>("said");        // in the error line; empty: the run succeeds
    QTest::newRow("source truncated")
        << "truncate" << true << "changed while it was being encoded; '%1' was not written";
    QTest::newRow("source replaced")
        << "replace" << true << "changed while it was being encoded; '%1' was not written";
    QTest::newRow("source deleted")
        << "delete" << false << "changed while it was being encoded; '%1' was not written";
    QTest::newRow("destination appeared") << "destination" << true
                                          << "'%1' was created by something else while this job "
                                             "ran; your file is kept as '%2'";
    QTest::newRow("destination appeared, overwrite confirmed")
        << "destination" << false << QString();
}

void ToolsTest::changesWhileTheRemuxWaits()
{
    QFETCH(QString, change);
    QFETCH(bool, newDestination);
    QFETCH(QString, said);
    const QString dir = freshDir();
    const QString source = dir + "/source.mp4";
    QVERIFY(QFile::copy(m_source, source));
    const QString dest = dir + "/out.mp4";
    const QString kept = dir + "/out (2).mp4";
    const QString mark = dir + "/sound.converting";
    QVERIFY(writeText(mark, ""));

    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (newDestination)
        env.insert("TESSOR_NEW_DESTINATION", "1");
    run.setProcessEnvironment(env);
    run.start(tool("x264"), {"--crf", "30", "--preset", "ultrafast", "--acodec", "copy",
                             "--audiofile", m_aac, "--audio-wait", mark, "-o", dest, source});
    QByteArray output;
    const auto waiting = [&] {
        output += run.readAllStandardOutput();
        return output.contains("x264 audio: waiting\n");
    };
    QTRY_VERIFY_WITH_TIMEOUT(waiting(), 60000);
    if (change == "truncate")
        QVERIFY(QFile::resize(source, QFileInfo(source).size() / 2));
    else if (change == "replace")
        QVERIFY(QFile::copy(m_silent, dir + "/other.mp4") &&
                ::rename(QFile::encodeName(dir + "/other.mp4").constData(),
                         QFile::encodeName(source).constData()) == 0);
    else if (change == "delete")
        QVERIFY(QFile::remove(source));
    else
        QVERIFY(writeText(dest, "theirs"));
    QVERIFY(QFile::remove(mark));
    QVERIFY(run.waitForFinished(60000));
    output += run.readAllStandardOutput();

    if (said.isEmpty()) {
        QVERIFY2(run.exitCode() == 0, output.constData());
        QCOMPARE(info(dest, "Video;%Format%"), QString("AVC"));
    } else {
        QCOMPARE(run.exitCode(), 1);
        QVERIFY2(output.contains(("x264 [error]: " + said.arg(dest, kept)).toUtf8()) ||
                     output.contains(said.arg(dest, kept).toUtf8()),
                 output.constData());
        if (change == "destination") {
            QCOMPARE(readText(dest), QString("theirs"));
            QCOMPARE(info(kept, "Video;%Format%"), QString("AVC"));
        } else {
            QVERIFY(!QFileInfo::exists(dest));
        }
    }
    QVERIFY(!QFileInfo::exists(kept) || change == "destination");
    QCOMPARE(leftovers(dir), QStringList{});
}

void ToolsTest::overwriteKeepsPermissionBits_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("before"); // -1: no file there
    QTest::addColumn<int>("after");

    const QStringList mux{"--acodec", "copy"};
    QTest::newRow("mkv written by x264 over 0640") << "out.mkv" << QStringList{} << 0640 << 0640;
    QTest::newRow("mp4 remuxed over 0604") << "out.mp4" << QStringList{} << 0604 << 0604;
    QTest::newRow("mkv with audio over 0755") << "out.mkv" << mux << 0755 << 0755;
    QTest::newRow("new file: what the umask gives") << "out.mkv" << QStringList{} << -1 << 0644;
}

void ToolsTest::overwriteKeepsPermissionBits()
{
    QFETCH(QString, destination);
    QFETCH(QStringList, options);
    QFETCH(int, before);
    QFETCH(int, after);

    const mode_t mask = ::umask(022);
    const QString dest = freshDir() + "/" + destination;
    if (before >= 0) {
        QVERIFY(writeText(dest, "an earlier encode"));
        QCOMPARE(::chmod(QFile::encodeName(dest).constData(), static_cast<mode_t>(before)), 0);
    }
    const Run run = runTool("x264", QStringList{"--crf", "30", "--preset", "ultrafast"} + options +
                                        QStringList{"-o", dest, m_source});
    ::umask(mask);
    QVERIFY2(run.exitCode == 0, run.output.constData());
    struct stat st {
    };
    QCOMPARE(::stat(QFile::encodeName(dest).constData(), &st), 0);
    QCOMPARE(static_cast<int>(st.st_mode & 07777), after);
    QVERIFY(readText(dest) != QString("an earlier encode"));
}

void ToolsTest::fullDisk_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<bool>("roomForVideo"); // the disk fills during the remux, not the encode
    QTest::addColumn<QString>("message");
    QTest::newRow("during the encode")
        << "out.mkv" << false << "the encode stopped before the end: the disk is full";
    QTest::newRow("during the remux") << "out.mp4" << true << "No space left on device";
}

void ToolsTest::fullDisk()
{
    QFETCH(QString, destination);
    QFETCH(bool, roomForVideo);
    QFETCH(QString, message);

    const QStringList options{"--crf", "30", "--preset", "ultrafast", "--acodec", "none"};
    int kib = 64;
    if (roomForVideo) {
        // Room for x264's file and a little more, not for the remuxed copy beside it.
        const QString probe = freshDir() + "/size.mkv";
        QCOMPARE(runTool("x264", options + QStringList{"-o", probe, m_source}).exitCode, 0);
        kib = static_cast<int>(QFileInfo(probe).size() * 3 / 2 / 1024) + 8;
    }
    const QString dir = freshDir();
    SmallDisk disk(dir, kib);
    if (!disk.mounted())
        QSKIP("needs root to mount a small tmpfs");
    const QString dest = dir + "/" + destination;
    QVERIFY(writeText(dest, "old"));

    const Run run = runTool("x264", options + QStringList{"-o", dest, m_source});
    QVERIFY(run.exitCode != 0);
    const QList<QByteArray> errors = linesWith(run.output, "[error]");
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(message.toUtf8()), errors.first().constData());
    QCOMPARE(readText(dest), QString("old"));
    QCOMPARE(allEntries(dir), QStringList{destination});
}

void ToolsTest::stop_data()
{
    QTest::addColumn<bool>("duringRemux");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("wholeGroup");      // as the app stops it; else the wrapper alone
    QTest::addColumn<QStringList>("decoding"); // through ffmpeg into x264
    QTest::addColumn<bool>("paused");          // the group stopped first, as Pause does

    const QStringList direct;
    const QStringList deinterlace{"--deinterlace"};
    QTest::newRow("encode, SIGTERM to the group")
        << false << int(SIGTERM) << true << direct << false;
    QTest::newRow("first pass, SIGINT to the wrapper")
        << false << int(SIGINT) << false << direct << false;
    QTest::newRow("remux, SIGTERM to the group") << true << int(SIGTERM) << true << direct << false;
    QTest::newRow("remux, SIGTERM to the wrapper")
        << true << int(SIGTERM) << false << direct << false;
    QTest::newRow("remux, SIGHUP to the wrapper")
        << true << int(SIGHUP) << false << direct << false;
    QTest::newRow("decoding, SIGTERM to the group")
        << false << int(SIGTERM) << true << deinterlace << false;
    QTest::newRow("decoding a first pass, SIGTERM to the wrapper")
        << false << int(SIGTERM) << false << deinterlace << false;
    QTest::newRow("decoding, paused, SIGTERM and SIGCONT to the group")
        << false << int(SIGTERM) << true << deinterlace << true;
}

void ToolsTest::stop()
{
    QFETCH(bool, duringRemux);
    QFETCH(int, signal);
    QFETCH(bool, wholeGroup);
    QFETCH(QStringList, decoding);
    QFETCH(bool, paused);

    const QString dir = freshDir();
    const QString dest = dir + "/out.mkv";
    QVERIFY(writeText(dest, "an earlier encode"));
    // A slow encode (a first pass, whose statistics must go too, or a whole one), or a quick
    // one followed by a long MP3 remux.
    const QStringList rate = QByteArray(QTest::currentDataTag()).contains("first pass")
                                 ? QStringList{"--bitrate", "300", "--pass", "1"}
                                 : QStringList{"--crf", "20"};
    const QStringList args =
        duringRemux
            ? QStringList{"--crf",       "30",      "--preset", "ultrafast", "--acodec", "mp3",
                          "--audiofile", m_longWav, "-o",       dest,        m_source}
            : rate + decoding + QStringList{"--preset", "placebo", "-o", dest, m_source};
    const QByteArray marker = duringRemux ? "remux" : " frames, ";

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(tool("x264"), args);
    QVERIFY(process.waitForStarted());
    const qint64 pid = process.processId();
    QByteArray output;
    while (!output.contains(marker) && process.state() == QProcess::Running) {
        process.waitForReadyRead(1000);
        output += process.readAll();
    }
    QVERIFY2(output.contains(marker), output.constData());
    // Its temporary files carry its pid, so that the next run can tell them from a live one's.
    for (const QString &name : leftovers(dir))
        QVERIFY2(name.startsWith(QString(".tessor-%1-").arg(pid)), qPrintable(name));
    if (paused)
        QCOMPARE(::kill(-pid, SIGSTOP), 0);
    QCOMPARE(wholeGroup ? ::kill(-pid, signal) : ::kill(pid, signal), 0);
    if (paused)
        QCOMPARE(::kill(-pid, SIGCONT), 0);
    QVERIFY(process.waitForFinished(30000));
    output += process.readAll();

    QCOMPARE(process.exitStatus(), QProcess::CrashExit); // it stopped by the signal
    QVERIFY2(!output.contains("[error]"), output.constData());
    errno = 0;
    QCOMPARE(::kill(-pid, 0), -1); // nobody of its group is left to hold the pipe
    QCOMPARE(errno, ESRCH);
    QCOMPARE(readText(dest), QString("an earlier encode"));
    QCOMPARE(allEntries(dir), QStringList{"out.mkv"});
}

// The app starts its helpers with SIGTERM as their parent-death signal: a killed app's x264
// stops its decoder and its encoder, and removes its files, as for a stop on request.
void ToolsTest::decodingStopsWithItsParent()
{
    const QString dir = freshDir();
    const QString dest = dir + "/out.mkv";
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (setpriv.isEmpty())
        QSKIP("setpriv (util-linux) is not installed");
    // A shell stands for the app: killed outright, its child hears SIGTERM.
    QProcess parent;
    parent.setProcessChannelMode(QProcess::MergedChannels);
    parent.setChildProcessModifier([] { ::setpgid(0, 0); });
    parent.start("/bin/sh",
                 {"-c", "\"$@\" & wait", "sh", setpriv, "--pdeathsig", "TERM", "--", tool("x264"),
                  "--crf", "20", "--preset", "placebo", "--deinterlace", "-o", dest, m_interlaced});
    QVERIFY(parent.waitForStarted());
    const qint64 group = parent.processId();
    QByteArray output;
    while (!output.contains(" frames, ") && parent.state() == QProcess::Running) {
        parent.waitForReadyRead(1000);
        output += parent.readAll();
    }
    QVERIFY2(output.contains(" frames, "), output.constData());
    QVERIFY(leftovers(dir).size() == 1); // x264's file beside the destination
    QCOMPARE(::kill(static_cast<pid_t>(group), SIGKILL), 0);
    QVERIFY(parent.waitForFinished(30000));
    // A bound for a hung helper only, never a measure.
    QTRY_VERIFY_WITH_TIMEOUT(::kill(-static_cast<pid_t>(group), 0) == -1 && errno == ESRCH, 30000);
    QCOMPARE(allEntries(dir), QStringList{});
}

// A helper killed outright leaves its temporary files; the next one writing to that folder
// removes them, and only them: those of a running helper, and other files, stay.
void ToolsTest::abandonedTemporaries()
{
    const QString dir = freshDir();
    QProcess ended;
    ended.start("true");
    QVERIFY(ended.waitForStarted());
    const qint64 dead = ended.processId();
    QVERIFY(ended.waitForFinished());
    const qint64 live = QCoreApplication::applicationPid();
    struct {
        QString name;
        bool kept;
    } const files[] = {
        {QString(".tessor-%1-aB3xYz.mkv").arg(dead), false},
        {QString(".tessor-%1-Qw9Rt2.mp4").arg(dead), false},
        {QString(".tessor-%1-aB3xYz.mkv").arg(live), true},
        {".tessor-aB3xYz.mkv", true},    // no pid: not ours to judge
        {".tessor--aB3xYz.mkv", true},   // no pid either
        {"notes.tessor-1-aB3xYz", true}, // not one of our names
        {QString("tessor-%1-aB3xYz.mkv").arg(dead), true},
    };
    for (const auto &file : files)
        QVERIFY(writeText(dir + '/' + file.name, "x"));
    // A folder and a link with a dead helper's name are not files it made.
    QVERIFY(QDir().mkpath(dir + QString("/.tessor-%1-Folder.mkv").arg(dead)));
    QVERIFY(QFile::link(m_source, dir + QString("/.tessor-%1-Linked.mkv").arg(dead)));

    const Run run =
        runTool("x264", {"--crf", "30", "--preset", "ultrafast", "-o", dir + "/out.mkv", m_silent});
    QVERIFY2(run.exitCode == 0, run.output.constData());

    QStringList expected{"out.mkv", QString(".tessor-%1-Folder.mkv").arg(dead),
                         QString(".tessor-%1-Linked.mkv").arg(dead)};
    for (const auto &file : files) {
        if (file.kept)
            expected << file.name;
    }
    expected.sort();
    QStringList found = allEntries(dir);
    found.sort();
    QCOMPARE(found, expected);
}

void ToolsTest::hostileNames_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<bool>("relative"); // given relative to the working directory

    QTest::newRow("blanks and quotes") << "my \"clip\" it's" << false;
    QTest::newRow("shell characters") << "$HOME `id` ; & | * ?" << false;
    QTest::newRow("line break") << "two\nlines" << false;
    QTest::newRow("non-ASCII letters") << "Ünïcødé ñame 日本" << false;
    QTest::newRow("leading dash") << "-clip" << true;
    QTest::newRow("colon like a protocol") << "file:clip" << true;
    QTest::newRow("leading dash, two dashes") << "--help" << true;
}

void ToolsTest::hostileNames()
{
    QFETCH(QString, stem);
    QFETCH(bool, relative);

    const QString dir = freshDir();
    const QString source = dir + "/" + stem + ".mp4";
    const QString audio = dir + "/" + stem + " audio.wav";
    QVERIFY(QFile::copy(m_source, source));
    QVERIFY(QFile::copy(m_wav, audio));
    auto given = [&](const QString &p) { return relative ? QFileInfo(p).fileName() : p; };
    const QString dest = dir + "/" + stem + " out.mp4";

    // Source, audio file and destination each pass through x264, ffmpeg and a rename.
    const Run run = runTool("x264",
                            {"--crf", "30", "--preset", "ultrafast", "--acodec", "mp3",
                             "--audiofile", given(audio), "-o", given(dest), given(source)},
                            dir);
    QVERIFY2(run.exitCode == 0, run.output.constData());
    QCOMPARE(info(dest, "Video;%Format% %Width%x%Height%"), QString("AVC 320x240"));
    QCOMPARE(info(dest, "Audio;%Format%"), QString("MPEG Audio"));
    const Run copy = runTool("x264",
                             {"--crf", "30", "--preset", "ultrafast", "--acodec", "copy", "-o",
                              given(dest), given(source)},
                             dir);
    QVERIFY2(copy.exitCode == 0, copy.output.constData());
    QCOMPARE(info(dest, "Audio;%Format%"), QString("AAC"));
    QCOMPARE(leftovers(dir), QStringList{});

    // Through the decoder, whose filter graph reads the subtitle file's name as a value.
    const QString srt = dir + "/" + stem + ".srt";
    QVERIFY(QFile::copy(m_srt, srt));
    const Run burned = runTool("x264",
                               {"--crf", "30", "--preset", "ultrafast", "--burn-subtitles",
                                given(srt), "-o", given(dest), given(source)},
                               dir);
    QVERIFY2(burned.exitCode == 0, burned.output.constData());
    QCOMPARE(info(dest, "Video;%Format% %Width%x%Height%"), QString("AVC 320x240"));
    QCOMPARE(leftovers(dir), QStringList{});

    // An error names the file as it was given.
    const Run refused = runTool("x264",
                                {"--crf", "30", "--acodec", "copy", "--audiofile",
                                 given(dest + ".none"), "-o", given(dest), given(source)},
                                dir);
    QVERIFY(refused.output.contains("'" + given(dest + ".none").toUtf8() + "'"));

    // The probe and the converters take such names too, as the app gives them: whole paths.
    const Run probe = runTool("mediainfo", {"--Output=XML", source});
    QVERIFY(probe.output.contains("<Width>320 pixels</Width>"));
    const QString aac = dir + "/" + stem + ".aac";
    const QString aiff = dir + "/" + stem + ".aiff";
    QVERIFY(writeText(aiff, ""));
    const Run decoded = runTool("avconv", {"-i", source, aiff});
    QVERIFY2(decoded.exitCode == 0, decoded.output.constData());
    const Run converted = runTool("afconvert", {"-d", "aac", "-b", "64000", "-o", aac, aiff});
    QVERIFY2(converted.exitCode == 0, converted.output.constData());
    QCOMPARE(info(aac, "Audio;%Format%"), QString("AAC"));
}

// The decoding path: ffmpeg decodes, deinterlaces or cuts a range, x264 encodes from the pipe
// and still says how far it is, and what is written is the picture asked for, SAR and display
// aspect kept.
void ToolsTest::decodedPicture_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("passes");
    QTest::addColumn<QString>("picture"); // width, height, SAR, display aspect
    QTest::addColumn<int>("frames");
    QTest::addColumn<QString>("streams"); // the kinds of streams written, in order
    // As idet finds the result: "progressive", "interlaced", or empty where it is not asked
    // (testsrc2's fine moving stripes look woven to it in any case).
    QTest::addColumn<QString>("fields");

    const QStringList deinterlace{"--deinterlace"};
    QTest::newRow("interlaced, deinterlaced")
        << m_interlaced << "out.mkv" << deinterlace << 1 << "352,288,12:11,4:3" << 50 << "video"
        << "progressive";
    QTest::newRow("interlaced, deinterlaced in two passes")
        << m_interlaced << "out.mp4" << deinterlace << 2 << "352,288,12:11,4:3" << 50 << "video"
        << "progressive";
    QTest::newRow("interlaced, decoded alone: still interlaced")
        << m_interlaced << "out.mkv" << QStringList{"--decode"} << 1 << "352,288,12:11,4:3" << 50
        << "video"
        << "interlaced";
    // x264's own crop and resize apply to the decoded frames, as on the direct path.
    QTest::newRow("deinterlaced, cropped and resized by x264")
        << m_interlaced << "out.mkv"
        << QStringList{"--deinterlace", "--vf",
                       "crop:0,24,0,24/resize:width=176,height=120,method=spline"}
        << 1 << "176,120,12:11,8:5" << 50 << "video"
        << "progressive";
    QTest::newRow("odd size, cropped even by the decoder")
        << m_oddSize << "out.mkv" << QStringList{"--decode"} << 1 << "320,240,1:1,4:3" << 50
        << "video"
        << "";
    // A sample is the picture alone, whatever the audio options say.
    QTest::newRow("sample into mp4, audio asked for")
        << m_source << "out.mp4" << QStringList{"--sample", "0.5,1", "--acodec", "copy"} << 1
        << "320,240,1:1,4:3" << 25 << "video"
        << "";
    QTest::newRow("sample of the end of a file with subtitles")
        << m_subtitled << "out.mkv" << QStringList{"--sample", "1.5,10"} << 1 << "320,240,1:1,4:3"
        << 13 << "video"
        << "";
    QTest::newRow("decoded, the subtitle track kept")
        << m_subtitled << "out.mkv" << QStringList{"--decode"} << 1 << "320,240,1:1,4:3" << 50
        << "video,subtitle"
        << "";
}

void ToolsTest::decodedPicture()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QStringList, options);
    QFETCH(int, passes);
    QFETCH(QString, picture);
    QFETCH(int, frames);
    QFETCH(QString, streams);
    QFETCH(QString, fields);

    const QString dir = freshDir();
    const QString dest = dir + "/" + destination;
    const ProgressPattern progress;
    for (int pass = 1; pass <= passes; ++pass) {
        const QStringList rate =
            passes == 1 ? QStringList{"--crf", "24"}
                        : QStringList{"--bitrate", "400", "--pass", QString::number(pass)};
        const Run run = runTool("x264", rate + QStringList{"--preset", "ultrafast"} + options +
                                            QStringList{"-o", dest, source});
        QVERIFY2(run.exitCode == 0, run.output.constData());
        QCOMPARE(count(run.output, "[error]"), 0);
        QVERIFY2(
            run.output.contains(QByteArray("encoded ") + QByteArray::number(frames) + " frames"),
            run.output.constData());
        // The panel's pattern finds its percent, speed and time left in what x264 says.
        bool matched = false;
        for (const QByteArray &line : linesWith(run.output, " frames, "))
            matched = matched || progress.firstMatch(QString::fromUtf8(line)).has_value();
        QVERIFY2(matched, run.output.constData());
    }
    QCOMPARE(StreamProbe::streams(dest, "", "stream=codec_type").split('\n').join(','), streams);
    QCOMPARE(StreamProbe::streams(dest, "v:0",
                                  "stream=width,height,sample_aspect_ratio,display_aspect_ratio"),
             picture);
    const Run counted =
        runProgram(QStandardPaths::findExecutable("ffprobe"),
                   {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                    "stream=nb_read_frames", "-of", "csv=p=0", dest});
    QCOMPARE(counted.output.trimmed().toInt(), frames);

    QCOMPARE(leftovers(dir), QStringList{});
    if (fields.isEmpty())
        return;
    // idet counts, over the frames, those it finds woven from two fields and those it finds
    // whole.
    const Run idet =
        runProgram(MediaFixtures::ffmpegPath(),
                   {"-nostdin", "-hide_banner", "-i", dest, "-vf", "idet", "-f", "null", "-"});
    const QRegularExpression multi(
        "Multi frame detection: TFF: *(\\d+) BFF: *(\\d+) Progressive: *(\\d+)");
    const QRegularExpressionMatch found = multi.match(QString::fromUtf8(idet.output));
    QVERIFY2(found.hasMatch(), idet.output.constData());
    const int woven = found.captured(1).toInt() + found.captured(2).toInt();
    const int whole = found.captured(3).toInt();
    if (fields == "progressive")
        QVERIFY2(whole > 4 * woven, qPrintable(found.captured(0)));
    else
        QVERIFY2(woven > 4 * whole, qPrintable(found.captured(0)));
}

// A burned-in subtitle changes the picture where it stands and only while it is shown, from
// the source's own track or from a file, in a whole encode or in a sample that starts later:
// the frames are compared with the same encode without it, both lossless.
void ToolsTest::burnedSubtitlesKeepTheirTimes_data()
{
    QTest::addColumn<QString>("subtitles");
    // START,LENGTH of each stretch encoded; none: the whole source.
    QTest::addColumn<QList<double>>("stretches");

    QTest::newRow("the source's track") << "1" << QList<double>{};
    QTest::newRow("a subtitle file") << m_srt << QList<double>{};
    QTest::newRow("the source's track, in a sample from 1 s") << "1" << QList<double>{1.0, 1.0};
    QTest::newRow("a subtitle file, in a sample from 1 s") << m_srt << QList<double>{1.0, 1.0};
    // Each stretch of several keeps its own times.
    QTest::newRow("the source's track, in samples from 0.2 and 1.2 s")
        << "1" << QList<double>{0.2, 0.6, 1.2, 0.6};
    QTest::newRow("a subtitle file, in samples from 0 and 1.4 s")
        << m_srt << QList<double>{0.0, 0.8, 1.4, 0.4};
}

void ToolsTest::burnedSubtitlesKeepTheirTimes()
{
    QFETCH(QString, subtitles);
    QFETCH(QList<double>, stretches);

    const QString dir = freshDir();
    QStringList ranges;
    for (const double value : stretches)
        ranges << QString::number(value);
    const QStringList sample = stretches.isEmpty()     ? QStringList{}
                               : stretches.size() == 2 ? QStringList{"--sample", ranges.join(',')}
                                                       : QStringList{"--samples", ranges.join(',')};
    // The source's time of each frame encoded.
    QList<double> times;
    if (stretches.isEmpty())
        stretches = {0.0, 2.0};
    for (qsizetype i = 0; i + 1 < stretches.size(); i += 2) {
        for (int frame = 0; frame < qRound(stretches.at(i + 1) * 25); ++frame)
            times << stretches.at(i) + frame / 25.0;
    }
    // The luma of every frame, in order.
    auto frames = [&](const QStringList &options, const QString &name) {
        const QString dest = dir + "/" + name;
        const Run run = runTool("x264", QStringList{"--qp", "0", "--preset", "ultrafast"} + sample +
                                            options + QStringList{"-o", dest, m_subtitled});
        if (run.exitCode != 0)
            qWarning() << run.output;
        const Run raw = runProgram(MediaFixtures::ffmpegPath(),
                                   {"-nostdin", "-loglevel", "error", "-i", dest, "-f", "rawvideo",
                                    "-pix_fmt", "gray", "-"},
                                   {}, true);
        QList<QByteArray> list;
        constexpr int size = 320 * 240;
        for (qsizetype at = 0; at + size <= raw.output.size(); at += size)
            list << raw.output.mid(at, size);
        return list;
    };
    const QList<QByteArray> plain = frames({}, "plain.mkv");
    const QList<QByteArray> burned = frames({"--burn-subtitles", subtitles}, "burned.mkv");
    QCOMPARE(plain.size(), times.size());
    QCOMPARE(burned.size(), plain.size());
    constexpr int subtitleRows = 60; // the bottom quarter, where the line stands
    for (int i = 0; i < plain.size(); ++i) {
        const double at = times.at(i);
        const bool shown = at >= 0.5 - 1e-9 && at < 1.5 - 1e-9;
        const qsizetype split = 320 * (240 - subtitleRows);
        QVERIFY2(plain[i].left(split) == burned[i].left(split), qPrintable(QString::number(i)));
        QVERIFY2((plain[i].mid(split) != burned[i].mid(split)) == shown,
                 qPrintable(QString("frame %1 at %2 s").arg(i).arg(at)));
    }
}

// Several stretches are one stream: each exactly its frames at the source's rate, said in
// one line, and each begins with a keyframe, in both passes of a two-pass encode.
void ToolsTest::samplesStartWithKeyframes()
{
    const QString dir = freshDir();
    const QString dest = dir + "/samples.mp4";
    for (const char *pass : {"1", "2"}) {
        const Run run =
            runTool("x264", {"--bitrate", "300", "--pass", pass, "--preset", "ultrafast",
                             "--samples", "0.2,0.4,1.0,0.6", "-o", dest, m_source});
        QVERIFY2(run.exitCode == 0, run.output.constData());
        QCOMPARE(linesWith(run.output, "x264 samples:"), QList<QByteArray>{"x264 samples: 10 15"});
        QVERIFY2(run.output.contains("encoded 25 frames"), run.output.constData());
    }
    const Run packets = runProgram(QStandardPaths::findExecutable("ffprobe"),
                                   {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                    "packet=pts_time,flags", "-of", "csv=p=0", dest});
    QList<std::pair<double, bool>> frames;
    for (const QByteArray &line : packets.output.trimmed().split('\n'))
        frames.append(
            {line.split(',').value(0).toDouble(), line.split(',').value(1).contains('K')});
    std::sort(frames.begin(), frames.end());
    QCOMPARE(frames.size(), 25);
    QList<int> keyframes;
    for (int i = 0; i < frames.size(); ++i) {
        if (frames.at(i).second)
            keyframes << i;
    }
    QCOMPARE(keyframes, (QList<int>{0, 10}));
    QCOMPARE(leftovers(dir), QStringList{});
}

void ToolsTest::mediainfoPrintsTheProbeShape()
{
    MediaFixtures::Clip clip;
    clip.width = 720;
    clip.height = 480;
    clip.seconds = 1;
    const QString file = path("dvd size.mkv");
    QVERIFY(MediaFixtures::make(file, clip));

    const Run run = runTool("mediainfo", {"--Output=XML", file});
    QCOMPARE(run.exitCode, 0);
    xmlDocPtr doc = xmlReadMemory(run.output.constData(), static_cast<int>(run.output.size()),
                                  nullptr, nullptr, XML_PARSE_RECOVER | XML_PARSE_NONET);
    QVERIFY(doc != nullptr);
    xmlXPathContextPtr context = xmlXPathNewContext(doc);
    auto text = [&](const char *query) {
        QStringList values;
        xmlXPathObjectPtr found = xmlXPathEvalExpression(BAD_CAST query, context);
        if (found != nullptr && found->nodesetval != nullptr) {
            for (int i = 0; i < found->nodesetval->nodeNr; ++i) {
                xmlChar *content = xmlNodeGetContent(found->nodesetval->nodeTab[i]);
                values << QString::fromUtf8(reinterpret_cast<const char *>(content));
                xmlFree(content);
            }
        }
        xmlXPathFreeObject(found);
        return values;
    };
    const QStringList width = text("/Mediainfo/File/track[@type='Video']/Width");
    const QStringList height = text("/Mediainfo/File/track[@type='Video']/Height");
    const QStringList audio = text("/Mediainfo/File/track[@type='Audio']");
    xmlXPathFreeContext(context);
    xmlFreeDoc(doc);
    QCOMPARE(width, QStringList{"720 pixels"});
    QCOMPARE(height, QStringList{"480 pixels"});
    QCOMPARE(audio.size(), 1);

    // Other arguments are mediainfo's own, unchanged.
    QCOMPARE(info(file, "Video;%Width%"), QString("720"));
}

void ToolsTest::avconvOverwritesWithoutAsking()
{
    // The pipeline hands avconv an empty AIFF that already exists; ffmpeg alone would stop and
    // ask on the terminal. Standard input stays an open pipe here, as in the app.
    const QString aiff = freshDir() + "/Tessor.abcdef.aiff";
    QVERIFY(writeText(aiff, ""));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool("avconv"), {"-i", m_source, aiff});
    QVERIFY(process.waitForFinished(60000));
    const QByteArray output = process.readAll();
    QCOMPARE(process.exitCode(), 0);
    QVERIFY2(!output.contains("ffmpeg version"), output.constData());
    // The source's video is never decoded: only its sound is mapped to the AIFF.
    QVERIFY2(!output.contains("-> png"), output.constData());
    QVERIFY2(output.contains("(aac (native) -> pcm_s16be (native))"), output.constData());
    QCOMPARE(info(aiff, "General;%Format%"), QString("AIFF"));
    const int duration = info(aiff, "General;%Duration%").toInt();
    QVERIFY2(duration >= 1900 && duration <= 2100, qPrintable(QString::number(duration)));
}

// The AIFF of a ten-minute soundtrack (about 10 MB at 8 kHz mono) does not fit on a disk
// of 8 MB: avconv says so at once and writes nothing; a two-second one (about 0.4 MB) fits.
void ToolsTest::avconvRefusesToFillTheDisk()
{
    const QString dir = freshDir();
    SmallDisk disk(dir, 8192);
    if (!disk.mounted())
        QSKIP("needs root to mount a small tmpfs");
    const QString aiff = dir + "/Tessor.abcdef.aiff";
    QVERIFY(writeText(aiff, ""));
    const Run refused = runTool("avconv", {"-i", m_longWav, aiff});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.output.startsWith("avconv: error: the uncompressed audio of '" +
                                       m_longWav.toUtf8() + "' needs about "),
             refused.output.constData());
    QVERIFY2(refused.output.contains("free; make room there, or set TMPDIR"),
             refused.output.constData());
    QCOMPARE(QFileInfo(aiff).size(), 0);

    // The track the app picks is the one measured: of 200 s at 8 kHz (3.2 MB) and at 48 kHz
    // (19 MB), the first fits and the second does not.
    const QString twoTracks = path("two tracks.mka");
    QProcess mux;
    mux.start(MediaFixtures::ffmpegPath(),
              {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
               "sine=frequency=440:sample_rate=8000:duration=200", "-f", "lavfi", "-i",
               "sine=frequency=660:sample_rate=48000:duration=200", "-map", "0", "-map", "1",
               "-c:a", "pcm_u8", twoTracks});
    QVERIFY(mux.waitForFinished(60000) && mux.exitCode() == 0);
    const Run second = runTool("avconv", {"-i", twoTracks, "-map", "0:a:1", aiff});
    QCOMPARE(second.exitCode, 1);
    QVERIFY2(second.output.contains("needs about 19 MB"), second.output.constData());
    QCOMPARE(QFileInfo(aiff).size(), 0);
    const Run first = runTool("avconv", {"-i", twoTracks, "-map", "0:a:0", aiff});
    QVERIFY2(first.exitCode == 0, first.output.constData());
    QFile::remove(twoTracks);

    const Run fits = runTool("avconv", {"-i", m_wav, aiff});
    QVERIFY2(fits.exitCode == 0, fits.output.constData());
    QCOMPARE(info(aiff, "General;%Format%"), QString("AIFF"));
}

void ToolsTest::afconvert_data()
{
    QTest::addColumn<QStringList>("rate");
    QTest::addColumn<int>("minKbps");
    QTest::addColumn<int>("maxKbps");
    // A 440 Hz tone needs few bits; the bitrate asked for is a ceiling it may stay under.
    QTest::newRow("quality 0") << QStringList{"-q", "0"} << 20 << 80;
    QTest::newRow("quality 127") << QStringList{"-q", "127"} << 80 << 300;
    QTest::newRow("96000 bits per second") << QStringList{"-b", "96000"} << 40 << 120;
    QTest::newRow("default rate") << QStringList{} << 40 << 160;
}

void ToolsTest::afconvert()
{
    QFETCH(QStringList, rate);
    QFETCH(int, minKbps);
    QFETCH(int, maxKbps);

    const QString out = freshDir() + "/out.aac";
    const Run run =
        runTool("afconvert", QStringList{"-d", "aac"} + rate + QStringList{"-o", out, m_wav});
    QVERIFY2(run.exitCode == 0, run.output.constData());
    QCOMPARE(run.output, QByteArray());
    QCOMPARE(info(out, "General;%Format%"), QString("ADTS"));
    QCOMPARE(info(out, "Audio;%Format%"), QString("AAC"));
    const qint64 kbps = QFileInfo(out).size() * 8 / 2 / 1000;
    QVERIFY2(kbps >= minKbps && kbps <= maxKbps, qPrintable(QString::number(kbps)));
}

void ToolsTest::afconvertRefusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QString out = "@OUT@";
    QTest::newRow("missing input")
        << QStringList{"-d", "aac", "-o", out, path("nothing.aiff")} << "cannot read input file";
    QTest::newRow("input without audio")
        << QStringList{"-d", "aac", "-o", out, m_silent} << "has no audio track";
    QTest::newRow("other format") << QStringList{"-d", "mp3", "-o", out, m_wav} << "only -d aac is";
    QTest::newRow("no format") << QStringList{"-o", out, m_wav} << "no data format";
    QTest::newRow("no output") << QStringList{"-d", "aac", m_wav} << "no output file";
    QTest::newRow("quality above 127")
        << QStringList{"-d", "aac", "-q", "128", "-o", out, m_wav} << "from 0 to 127";
    QTest::newRow("quality not a number")
        << QStringList{"-d", "aac", "-q", "high", "-o", out, m_wav} << "from 0 to 127";
    QTest::newRow("zero bitrate") << QStringList{"-d", "aac", "-b", "0", "-o", out, m_wav}
                                  << "positive number of bits";
    QTest::newRow("quality and bitrate")
        << QStringList{"-d", "aac", "-q", "1", "-b", "64000", "-o", out, m_wav} << "not both";
    QTest::newRow("unknown option")
        << QStringList{"-d", "aac", "-x", "-o", out, m_wav} << "unknown option '-x'";
    QTest::newRow("value missing")
        << QStringList{"-d", "aac", "-o", out, m_wav, "-q"} << "needs a value";
    QTest::newRow("two inputs") << QStringList{"-d", "aac", "-o", out, m_wav, m_wav}
                                << "one input file expected";
}

void ToolsTest::afconvertRefusals()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const QString out = freshDir() + "/out.aac";
    args.replaceInStrings("@OUT@", out);
    const Run run = runProgram(tool("afconvert"), args, {}, true);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.output, QByteArray());
    QVERIFY2(run.err.startsWith("afconvert: error: ") && run.err.count('\n') == 1 &&
                 run.err.endsWith('\n'),
             run.err.constData());
    QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
    QVERIFY(!QFile::exists(out));
}

QTEST_GUILESS_MAIN(ToolsTest)
#include "tst_tools.moc"
