// Media intake: what the probe reads out of mediainfo's description of a file, and how the
// browse actions and the container choice fill the form from it. Fixture documents come from a
// fake mediainfo in a temporary bundle; real clips go through the real bundled tool.

#include "app/ApplicationBuilder.h"
#include "form/ControllerState.h"
#include "form/TessorController.h"
#include "media/AudioDuration.h"
#include "media/MediaProbe.h"
#include "media/ProbeDocument.h"
#include "media/SourceFacts.h"
#include "media/VideoFacts.h"
#include "platform/Bundle.h"
#include "platform/TextReadings.h"
#include "widgets/RadioGroup.h"

#include "FakeTool.h"
#include "FormSnapshot.h"
#include "MediaFixtures.h"
#include "ModalAnswerer.h"
#include "RealTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <climits>

namespace
{

// A null argument leaves the element out altogether, while an empty but non-null one would still
// print an empty element. That is how the tests build a video track without Width or without
// Height. The aspect ratio is printed either way, so such a track still has content besides its
// format.
QByteArray videoTrack(const QByteArray &width, const QByteArray &height)
{
    QByteArray track = "<track type=\"Video\">\n<Format>MPEG-4 Visual</Format>\n";
    if (!width.isNull())
        track += "<Width>" + width + "</Width>\n";
    if (!height.isNull())
        track += "<Height>" + height + "</Height>\n";
    return track + "<Display_aspect_ratio>4:3</Display_aspect_ratio>\n</track>\n";
}

// Holds neither Width nor Height, so joining it to a video track changes the audio count and
// leaves the sizes as they were.
const QByteArray audioTrack =
    "<track type=\"Audio\">\n<Format>AAC LC</Format>\n<Channel_s_>2 channels</Channel_s_>\n"
    "</track>\n";

// The shape Debian's mediainfo prints with --Output=OLDXML.
QByteArray document(const QByteArray &tracks)
{
    // The General track comes first, as in a real report, so a query that ignored the type
    // attribute would count one track too many. The caller's tracks land beside it under
    // Mediainfo/File, the one place where the probe is expected to look for them.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Mediainfo version=\"23.04\">\n<File>\n"
           "<track type=\"General\">\n<Complete_name>clip.mov</Complete_name>\n</track>\n" +
           tracks + "</File>\n</Mediainfo>\n";
}

// A mediainfo that prints what the test hands it and writes down the arguments it got.
class FakeMediainfo
{
public:
    // The script finds its own directory through $0 and keeps its data there, so it needs no
    // environment or fixed path. printf ends each argument with a zero byte, which cannot occur
    // inside an argument, so blanks, quotes and line breaks in a path can be told from the border
    // between two arguments.
    FakeMediainfo()
    {
        if (!writeExecutable(m_dir.filePath("mediainfo"),
                             "#!/bin/sh\n"
                             "here=$(dirname \"$0\")\n"
                             "printf '%s\\0' \"$@\" > \"$here/arguments\"\n"
                             "cat \"$here/stdout\"\n"
                             "cat \"$here/stderr\" >&2\n"))
            qFatal("cannot write the fake mediainfo");
        // Both files must exist before the script runs, or cat would print its own complaint to
        // standard error. A test that serves nothing thus gets empty output.
        serve({});
        // The bundle directory is shared by the whole process and this class has no destructor to
        // put it back. Once the object is gone the directory it names is removed too, so
        // MediaTest::cleanup() has to point the bundle at the real one again.
        Bundle::setDirectory(m_dir.path());
    }

    // Replaces both streams at once: leaving out err empties what an earlier call put there,
    // because write() opens the files truncated.
    void serve(const QByteArray &out, const QByteArray &err = {})
    {
        write("stdout", out);
        write("stderr", err);
    }

    // Gives the arguments of the latest run, since the script's redirection overwrites the file,
    // and an empty list when the tool has not run yet. Three arguments leave three zero bytes,
    // which split into four pieces, the last one empty; that piece is dropped below.
    QStringList arguments() const
    {
        QFile file(m_dir.filePath("arguments"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList list;
        for (const QByteArray &a : file.readAll().split('\0'))
            list << QString::fromUtf8(a);
        list.removeLast(); // after the last terminator
        return list;
    }

private:
    void write(const char *name, const QByteArray &bytes)
    {
        // Failure ends the program through qFatal, because QVERIFY would return from this helper
        // alone and let the test go on with a half-written fixture. The destructor of QFile
        // flushes and closes the file before the tool can read it.
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", name);
    }

    // Owns the script and its data files; they are deleted together with this object, so it has to
    // outlive each probe that is meant to reach it.
    QTemporaryDir m_dir;
};

QString realBundle()
{
    return RealTools::bundleDirectory();
}

using Form = FormSnapshot;

// Text of the first element the path selects from the track, null when there is none.
QString firstText(const ProbeDocument::Node &track, const char *path)
{
    // The path is evaluated relative to the track, so with two video tracks the size comes from
    // the node handed in and not from the other one.
    const QList<ProbeDocument::Node> nodes = track.nodesForXPath(path);
    return nodes.isEmpty() ? QString() : nodes.first().stringValue();
}

// Leaves a file of zero bytes, and empties one that already exists. That is enough for the browse
// tests, where the fake tool answers without opening the file.
void touch(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot create %s", qPrintable(path));
}

} // namespace

// QtTest runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row, with init() before and
// cleanup() after it. Rows therefore share the clips and m_files, but each has an application of
// its own.
class MediaTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // How texts become numbers and paths.
    void leadingInteger_data();
    void leadingInteger();
    void pathWithoutExtension_data();
    void pathWithoutExtension();
    void lastLines_data();
    void lastLines();
    void pixelSize_data();
    void pixelSize();

    // The probe on fixture documents.
    void probeReadsOnlyTheDocumentShape_data();
    void probeReadsOnlyTheDocumentShape();
    void pathReachesToolAsOneArgument();
    void toolThatCannotStartGivesNoDocument_data();
    void toolThatCannotStartGivesNoDocument();

    // The probe on real clips through the bundled tool.
    void realClips_data();
    void realClips();

    // The browse actions and the container choice.
    void sourceBrowse_data();
    void sourceBrowse();
    void sourceRefused_data();
    void sourceRefused();
    void audioSourceBrowse_data();
    void audioSourceBrowse();
    void browseWithoutProbeToolChangesNothing_data();
    void browseWithoutProbeToolChangesNothing();
    void destBrowse_data();
    void destBrowse();
    void changeContainer_data();
    void changeContainer();
    void realHdSourceWithAudioFillsTheForm();

private:
    Form form() const;
    void setForm(const Form &f);

    RealTools m_tools;
    // Initialised from m_tools, so it must stay declared after it: members are constructed in the
    // order of declaration.
    const QDir m_clips{m_tools.clipFolder()};
    // Stands for the folder the user picks from. It is not emptied between rows, so files touched
    // by earlier rows are still there; the tests do not depend on its listing.
    QTemporaryDir m_files;
    // Built in init() and destroyed in cleanup(), so it must not be used from initTestCase() or
    // from the _data slots.
    Application m_app;
};

// Clips made once: ffmpeg is the slow part.
void MediaTest::initTestCase()
{
    // A failed check in initTestCase() makes QtTest skip the remaining test functions, so a
    // missing tool is reported once with its reason and not as a failure in row after row.
    QVERIFY2(RealTools::canMakeClips(), "ffmpeg is needed to make the test clips");
    QVERIFY2(QFileInfo(QDir(realBundle()).filePath("mediainfo")).isExecutable(),
             "the bundled mediainfo has not been built");
    // The defaults give a short, small clip. The large one passes 0.2 seconds to keep the encoding
    // time down, as its pixel size is what counts there.
    auto clip = [](bool video, bool audio, int w = 320, int h = 240, double seconds = 1.0) {
        MediaFixtures::Clip c;
        c.video = video;
        c.audio = audio;
        c.width = w;
        c.height = h;
        c.seconds = seconds;
        return c;
    };
    const QDir dir(m_clips.path());
    QVERIFY(!m_tools.clip("va.mkv", clip(true, true)).isEmpty());
    QVERIFY(!m_tools.clip("v.mkv", clip(true, false)).isEmpty());
    QVERIFY(!m_tools.clip("a.m4a", clip(false, true)).isEmpty());
    QVERIFY(!m_tools.clip("hd.mkv", clip(true, true, 1920, 1080, 0.2)).isEmpty());

    // The clip with two video tracks is derived from v.mkv, so it has to come after it. Mapping
    // the same stream twice and copying it gives two identical tracks without encoding again;
    // -nostdin keeps ffmpeg from waiting for the terminal.
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(MediaFixtures::ffmpegPath(),
                 {"-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-i",
                  dir.filePath("v.mkv"), "-map", "0:v", "-map", "0:v", "-c", "copy",
                  dir.filePath("vv.mkv")});
    // False both when ffmpeg could not be started and when it runs longer than two minutes. The
    // exit code means something only after this has succeeded.
    QVERIFY(ffmpeg.waitForFinished(120000));
    // With the channels merged, readAll() also holds what ffmpeg wrote to standard error, so the
    // failure message carries its own explanation.
    QVERIFY2(ffmpeg.exitCode() == 0, ffmpeg.readAll().constData());

    // Two files that exist but hold no media: one has no bytes at all, the other has plain text
    // under a name that does not claim to be a video. The row for missing.mkv covers the remaining
    // case and must not get a file here.
    touch(dir.filePath("empty.mkv"));
    QFile text(dir.filePath("notes.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Shot list\n1. the harbour at dawn\n");
}

// Runs before each data row, so what a browse action left in the widgets cannot reach the next
// row. Tests that want a fake or broken bundle switch to it afterwards, in their own body.
void MediaTest::init()
{
    Bundle::setDirectory(realBundle());
    m_app = buildApplication();
}

// QtTest calls this even when a check in the row has failed and returned early, so a bundle
// directory set by a fake tool does not leak into later tests.
void MediaTest::cleanup()
{
    destroyApplication(m_app);
    Bundle::setDirectory(realBundle());
}

Form MediaTest::form() const
{
    return formSnapshot(m_app.controller);
}

// Puts known values into the form before an action, so that an untouched field can be told from
// one that was written. The size has no text box here: it lives in controllerState(), outside the
// application object, and has to be set separately.
void MediaTest::setForm(const Form &f)
{
    TessorController *c = m_app.controller;
    c->sourceFileBox->setText(f.source);
    c->audioSourceFileBox->setText(f.audio);
    c->destFileBox->setText(f.dest);
    controllerState().sourceWidth = f.width;
    controllerState().sourceHeight = f.height;
}

// The rows fix the reading rule: skip leading blanks, take one sign, then digits up to the first
// other character, and give 0 when no digit follows. Values outside int stop at its limits instead
// of wrapping: 2147483648 is one more than INT_MAX and comes back as INT_MAX.
void MediaTest::leadingInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("digits") << "720" << 720;
    QTest::newRow("stops at the first non-digit") << "23.9" << 23;
    QTest::newRow("leading blanks") << " \t\n42x" << 42;
    QTest::newRow("plus sign") << "+7" << 7;
    QTest::newRow("minus sign") << "-12" << -12;
    QTest::newRow("no digits") << "pixels" << 0;
    QTest::newRow("sign without digits") << "-x" << 0;
    QTest::newRow("blank between sign and digits") << "- 5" << 0;
    QTest::newRow("empty") << "" << 0;
    // The contrast to pixelSize(), which reads the same text as 1920. The two readings must not be
    // swapped for each other.
    QTest::newRow("grouping space ends the number") << "1 920" << 1;
    QTest::newRow("greatest int") << "2147483647" << INT_MAX;
    QTest::newRow("overflow upwards") << "2147483648" << INT_MAX;
    QTest::newRow("far overflow upwards") << "99999999999999999999999" << INT_MAX;
    QTest::newRow("least int") << "-2147483648" << INT_MIN;
    QTest::newRow("overflow downwards") << "-99999999999999999999" << INT_MIN;
}

void MediaTest::leadingInteger()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(TextReadings::intValue(text), expected);
}

// The end of a program's output as an alert shows it.
void MediaTest::lastLines_data()
{
    // The rows expect that a line ends at a line feed or a carriage return, that lines of nothing
    // but blanks are dropped before counting, and that the rest is joined with line feeds and
    // without one at the end. Asking for more lines than there are gives what there is.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fewer lines than asked") << "one\ntwo\n" << 3 << "one\ntwo";
    QTest::newRow("the last ones") << "one\ntwo\nthree\nfour" << 2 << "three\nfour";
    // ffmpeg-style progress overwrites itself with carriage returns. If these did not end a line,
    // both progress reports and the text after them would count as few long lines; here the text
    // has three lines and the last two are kept.
    QTest::newRow("progress lines end in a carriage return")
        << "[1.0%] 1/9 frames\r[2.0%] 2/9 frames\rx264 [info]: done\n"
        << 2 << "[2.0%] 2/9 frames\nx264 [info]: done";
    // Had the blank lines been counted, the last two would have been empty and the alert would
    // have shown nothing useful.
    QTest::newRow("blank lines and a line of blanks say nothing") << "one\r\n\n   \n\t\ntwo\n\n"
                                                                  << 2 << "one\ntwo";
    QTest::newRow("a partial last line counts") << "one\ntw" << 1 << "tw";
    QTest::newRow("nothing") << "" << 4 << "";
    QTest::newRow("only blanks") << " \r\n \n" << 4 << "";
}

void MediaTest::lastLines()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(TextReadings::lastLines(text, count), expected);
}

// What is cut is the part from the last dot of the last path component. Trailing slashes go first,
// so "/m/clip.mov//" becomes "/m/clip.mov" and then "/m/clip". A dot that begins the name marks a
// hidden file and stays, and dots in directory names do not count.
void MediaTest::pathWithoutExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("extension") << "/m/clip.mov"
                               << "/m/clip";
    QTest::newRow("none") << "/m/clip"
                          << "/m/clip";
    QTest::newRow("last of two dots") << "/m/my.clip.mov"
                                      << "/m/my.clip";
    QTest::newRow("two extensions") << "/m/out.tar.gz"
                                    << "/m/out.tar";
    QTest::newRow("hidden file") << "/m/.hidden"
                                 << "/m/.hidden";
    QTest::newRow("dot in a directory") << "/m.d/clip"
                                        << "/m.d/clip";
    QTest::newRow("trailing slashes") << "/m/clip.mov//"
                                      << "/m/clip";
    QTest::newRow("trailing dot") << "/m/clip."
                                  << "/m/clip";
    QTest::newRow("relative") << "clip.mov"
                              << "clip";
    QTest::newRow("root") << "/"
                          << "/";
    QTest::newRow("blanks in the name") << "/m/my clip.mov"
                                        << "/m/my clip";
}

void MediaTest::pathWithoutExtension()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(TextReadings::pathWithoutExtension(path), expected);
}

// A space joins two groups of digits only if exactly three digits follow it, as in "12 345 678",
// which gives 12345678. Text without leading digits gives 0.
void MediaTest::pixelSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("three digits") << "720 pixels" << 720;
    QTest::newRow("grouped width") << "1 920 pixels" << 1920;
    QTest::newRow("grouped height") << "1 080 pixels" << 1080;
    QTest::newRow("two groups") << "12 345 678 pixels" << 12345678;
    QTest::newRow("digits alone") << "576" << 576;
    QTest::newRow("grouped digits alone") << "3 840" << 3840;
    QTest::newRow("no digits") << "unknown" << 0;
    QTest::newRow("empty") << "" << 0;
    // One digit after the space is no group, so reading ends before it and gives 720, not 7201.
    QTest::newRow("a space that is no grouping") << "720 1 pixels" << 720;
    // Four digits after the space are no group either. Taking the first three of them would give
    // 1920, a believable but wrong width.
    QTest::newRow("four digits after a space") << "1 9200 pixels" << 1;
}

void MediaTest::pixelSize()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    // The leading colons are needed: inside this class the plain name means the test slot, which
    // hides the free function.
    QCOMPARE(::pixelSize(text), expected);
}

// A track counts only at Mediainfo/File/track, with the names in exactly this case. Rows that bend
// the shape expect zero tracks and still a document. The rows marked "recover" expect damaged XML
// to give up whatever can still be read from it.
void MediaTest::probeReadsOnlyTheDocumentShape_data()
{
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<int>("videoTracks");
    QTest::addColumn<int>("audioTracks");
    QTest::addColumn<QString>("firstWidth"); // text of the first video track's Width

    const QByteArray hd = videoTrack("1 920 pixels", "1 080 pixels");
    QTest::newRow("video and audio")
        << document(hd + audioTrack) << QByteArray() << 1 << 1 << "1 920 pixels";
    QTest::newRow("two video tracks, first in document order")
        << document(videoTrack("720 pixels", "576 pixels") + audioTrack + hd) << QByteArray() << 2
        << 1 << "720 pixels";
    QTest::newRow("audio only") << document(audioTrack) << QByteArray() << 0 << 1 << QString();
    QTest::newRow("type differs in case")
        << document("<track type=\"video\"><Width>720 pixels</Width></track>"
                    "<track type=\"VIDEO\"/><track type=\"audio\"/>")
        << QByteArray() << 0 << 0 << QString();
    // The replacement hits the start tag and the end tag alike, so the document stays well formed
    // and the name of the root is the one difference from the first row.
    QTest::newRow("root named MediaInfo")
        << QByteArray(document(hd + audioTrack)).replace("Mediainfo", "MediaInfo") << QByteArray()
        << 0 << 0 << QString();
    QTest::newRow("newer schema")
        << QByteArray("<?xml version=\"1.0\"?><MediaInfo><media><track type=\"Video\">"
                      "<Width>1920</Width></track></media></MediaInfo>")
        << QByteArray() << 0 << 0 << QString();
    QTest::newRow("tracks directly under the root")
        << QByteArray("<Mediainfo>" + hd + audioTrack + "</Mediainfo>") << QByteArray() << 0 << 0
        << QString();
    QTest::newRow("File not directly under the root")
        << QByteArray("<Mediainfo><Files><File>" + hd + "</File></Files></Mediainfo>")
        << QByteArray() << 0 << 0 << QString();
    QTest::newRow("root under a wrapper")
        << QByteArray("<Report><Mediainfo><File>" + hd + "</File></Mediainfo></Report>")
        << QByteArray() << 0 << 0 << QString();
    // The text ends inside Height, with four elements still open. The track and its complete Width
    // have to survive that.
    QTest::newRow("recover: document cut short")
        << QByteArray("<Mediainfo><File><track type=\"Video\"><Width>720 pixels</Width>"
                      "<Height>576 pixels")
        << QByteArray() << 1 << 0 << "720 pixels";
    QTest::newRow("recover: bare ampersand, misspelt end tag")
        << QByteArray("<Mediainfo><File><track type=\"General\"><Complete_name>Tom & Jerry.mkv"
                      "</Complete_name></track><track type=\"Video\"><Width>720 pixels</Widht>"
                      "</track><track type=\"Audio\"/></File></Mediainfo>")
        << QByteArray() << 1 << 1 << "720 pixels";
    // Empty output is not the same as a tool that could not start: this row still gets a document,
    // with no tracks in it, whereas toolThatCannotStartGivesNoDocument() expects a null pointer.
    QTest::newRow("no output") << QByteArray() << QByteArray() << 0 << 0 << QString();
    QTest::newRow("not XML") << QByteArray("General\nComplete name : clip.mov\n") << QByteArray()
                             << 0 << 0 << QString();
    // Nothing comes on standard output here, so the track can be found only if the probe reads
    // standard error as well.
    QTest::newRow("document on standard error")
        << QByteArray() << document(hd) << 1 << 0 << "1 920 pixels";
    // Both references stand for a space, one written in decimal and one in hexadecimal, and the
    // last two for angle brackets. The text read from Width is therefore "1 920 pixels<>".
    QTest::newRow("character references are text")
        << document(videoTrack("1&#32;920&#x20;pixels&lt;&gt;", "576 pixels")) << QByteArray() << 1
        << 0 << "1 920 pixels<>";
    // One entity is defined inside the document, the other names a local file. Width has to come
    // out empty, so neither the replacement text nor anything from that file may turn up in it.
    QTest::newRow("entities left unexpanded")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE Mediainfo [\n"
                      "<!ENTITY w \"1 920 pixels\">\n"
                      "<!ENTITY x SYSTEM \"file:///etc/hostname\">\n]>\n"
                      "<Mediainfo><File><track type=\"Video\"><Width>&w;&x;</Width>"
                      "</track></File></Mediainfo>")
        << QByteArray() << 1 << 0 << "";
}

void MediaTest::probeReadsOnlyTheDocumentShape()
{
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QFETCH(int, videoTracks);
    QFETCH(int, audioTracks);
    QFETCH(QString, firstWidth);

    // The fake prints its text whatever path it is given, so /m/clip.mov does not have to exist.
    FakeMediainfo tool;
    tool.serve(out, err);
    TessorController *c = m_app.controller;
    const std::shared_ptr<ProbeDocument> doc = c->probeMedia("/m/clip.mov");
    QVERIFY(doc);
    const QList<ProbeDocument::Node> video = doc->nodesForXPath(ProbeQuery::videoTracks);
    QCOMPARE(video.size(), videoTracks);
    QCOMPARE(doc->nodesForXPath(ProbeQuery::audioTracks).size(), audioTracks);
    // Rows without a video track have no node to ask; their firstWidth is a mere placeholder.
    if (!video.isEmpty())
        QCOMPARE(firstText(video.first(), ProbeQuery::width), firstWidth);
    // micheck() has to agree with the query: true with at least one video track, however many
    // audio tracks there are.
    QCOMPARE(c->micheck("/m/clip.mov"), videoTracks > 0);
}

// The name holds blanks, both kinds of quotes, a command substitution, backticks, wildcards and a
// semicolon. A shell between the application and the tool would split or expand it; the recorded
// list must hold the path as the third and last argument, unchanged.
void MediaTest::pathReachesToolAsOneArgument()
{
    FakeMediainfo tool;
    tool.serve(document(videoTrack("720 pixels", "576 pixels")));
    const QString path = QStringLiteral("/m/it's a \"clip\" $(touch pwned) `id` *; ?.mov");
    // This call is what runs the tool, so it has to come before arguments() is read.
    QVERIFY(m_app.controller->micheck(path));
    QCOMPARE(tool.arguments(), QStringList({"--Full", "--Output=XML", path}));
}

void MediaTest::toolThatCannotStartGivesNoDocument_data()
{
    QTest::addColumn<QByteArray>("script"); // null: no mediainfo in the bundle
    QTest::addColumn<bool>("executable");
    QTest::newRow("missing") << QByteArray() << false;
    // Had this script been run after all, for instance by handing it to a shell, it would print a
    // root element and the result would not be null.
    QTest::newRow("not executable") << QByteArray("#!/bin/sh\necho '<Mediainfo/>'\n") << false;
    // The file exists and may be executed, yet the system refuses to start it because the
    // interpreter named in its first line is not there. A check for the executable bit alone would
    // not notice.
    QTest::newRow("interpreter missing")
        << QByteArray("#!/nonexistent/sh\necho '<Mediainfo/>'\n") << true;
}

void MediaTest::toolThatCannotStartGivesNoDocument()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, executable);
    QTemporaryDir bundle;
    // The block also limits the life of the QFile, so the script is flushed and closed before the
    // probe tries it. Linux refuses to execute a file that is still open for writing, which would
    // hide the reason the row is about.
    if (!script.isNull()) {
        QFile file(bundle.filePath("mediainfo"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(script);
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            (executable ? QFileDevice::Permissions(QFileDevice::ExeOwner)
                                        : QFileDevice::Permissions()));
    }
    Bundle::setDirectory(bundle.path());
    // The clip is a real one with video and audio, so a null result can come only from the tool.
    QCOMPARE(m_app.controller->probeMedia(m_clips.filePath("va.mkv")), nullptr);
    QVERIFY(!m_app.controller->micheck(m_clips.filePath("va.mkv")));
}

void MediaTest::realClips_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("videoTracks");
    QTest::addColumn<int>("audioTracks");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("video with audio") << "va.mkv" << 1 << 1 << 320 << 240;
    QTest::newRow("video only") << "v.mkv" << 1 << 0 << 320 << 240;
    QTest::newRow("audio only") << "a.m4a" << 0 << 1 << 0 << 0;
    QTest::newRow("two video tracks") << "vv.mkv" << 2 << 0 << 320 << 240;
    QTest::newRow("1920x1080") << "hd.mkv" << 1 << 1 << 1920 << 1080;
    // For this row and the two below it the tool still has to give a non-empty document, only one
    // without tracks. Their width and height are not compared, as there is no video node to read
    // them from.
    QTest::newRow("empty file") << "empty.mkv" << 0 << 0 << 0 << 0;
    QTest::newRow("text file") << "notes.txt" << 0 << 0 << 0 << 0;
    QTest::newRow("no such file") << "missing.mkv" << 0 << 0 << 0 << 0;
}

void MediaTest::realClips()
{
    QFETCH(QString, file);
    QFETCH(int, videoTracks);
    QFETCH(int, audioTracks);
    QFETCH(int, width);
    QFETCH(int, height);
    const QString path = m_clips.filePath(file);
    const std::shared_ptr<ProbeDocument> doc = m_app.controller->probeMedia(path);
    QVERIFY(doc);
    QVERIFY(!doc->isEmpty());
    const QList<ProbeDocument::Node> video = doc->nodesForXPath(ProbeQuery::videoTracks);
    QCOMPARE(video.size(), videoTracks);
    QCOMPARE(doc->nodesForXPath(ProbeQuery::audioTracks).size(), audioTracks);
    QCOMPARE(m_app.controller->micheck(path), videoTracks > 0);
    if (!video.isEmpty()) {
        QCOMPARE(::pixelSize(firstText(video.first(), ProbeQuery::width)), width);
        QCOMPARE(::pixelSize(firstText(video.first(), ProbeQuery::height)), height);
    }

    // The one probe holds what a job and the estimate otherwise read on their own, through
    // mediainfo's templates, to the last digit; and the file's identity from before the read.
    const MediaProbe::Result probe = MediaProbe::probe(path);
    const std::optional<SourceFacts> facts = probe.facts();
    // The facts depend on the file and not on its content: empty.mkv and notes.txt have them,
    // missing.mkv does not.
    QCOMPARE(facts.has_value(), QFileInfo(path).isFile());
    if (!facts)
        return;
    // Turning the facts into one text lets a single comparison show all five values when it fails.
    // Seventeen significant digits are enough to tell any two different doubles apart, so equal
    // texts mean equal numbers.
    const auto text = [](const VideoFacts &v) {
        return QStringLiteral("%1x%2, %3 frames at %4 fps, %5 s")
            .arg(v.width)
            .arg(v.height)
            .arg(v.frameCount)
            .arg(v.frameRate, 0, 'g', 17)
            .arg(v.seconds, 0, 'g', 17);
    };
    QCOMPARE(text(facts->video), text(VideoFacts::probe(path)));
    QCOMPARE(facts->audioSeconds, AudioDuration::probe(path));
    // Taking the value out of the optional without a check is possible because this point is
    // reached only for a path that is an existing file.
    QVERIFY(facts->identity == *FileIdentity::of(path));
    QVERIFY(facts->describe(path));
}

// The rows fix what an accepted source does to the form: the proposed name is the chosen one
// without its last extension, plus "-export" and the extension of the selected container. So
// "my.clip.mov" with tag 1 gives "my.clip-export.mp4". The audio field takes the path only when
// the file has an audio track.
void MediaTest::sourceBrowse_data()
{
    QTest::addColumn<QByteArray>("out");      // what the fake mediainfo prints
    QTest::addColumn<QString>("chosen");      // file chosen in the panel; null: cancelled
    QTest::addColumn<int>("containerTag");    // 1 MP4, 2 MKV
    QTest::addColumn<QString>("audioBefore"); // the audio field before the action
    QTest::addColumn<bool>("audioFollows");   // the audio field takes the chosen path
    QTest::addColumn<QString>("dest");        // proposed name, beside the chosen file
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    const QByteArray hdWithAudio =
        document(videoTrack("1 920 pixels", "1 080 pixels") + audioTrack);
    const QByteArray sdVideo = document(videoTrack("720 pixels", "576 pixels"));
    const QString earlier = "/earlier/music.m4a";

    QTest::newRow("video and audio, MP4")
        << hdWithAudio << "clip.mov" << 1 << earlier << true << "clip-export.mp4" << 1920 << 1080;
    QTest::newRow("video and audio, MKV") << hdWithAudio << "clip.mov" << 2 << QString("") << true
                                          << "clip-export.mkv" << 1920 << 1080;
    QTest::newRow("video only keeps the earlier audio")
        << sdVideo << "clip.mov" << 1 << earlier << false << "clip-export.mp4" << 720 << 576;
    QTest::newRow("video only keeps an empty audio field")
        << sdVideo << "clip.mov" << 2 << QString("") << false << "clip-export.mkv" << 720 << 576;
    QTest::newRow("no extension") << sdVideo << "clip" << 2 << earlier << false << "clip-export.mkv"
                                  << 720 << 576;
    QTest::newRow("dots in the name")
        << sdVideo << "my.clip.mov" << 1 << earlier << false << "my.clip-export.mp4" << 720 << 576;
    QTest::newRow("digits alone") << document(videoTrack("640", "480")) << "clip.mov" << 2
                                  << earlier << false << "clip-export.mkv" << 640 << 480;
    // A Width element that is present but unreadable is accepted and stored as 0. A missing
    // element is refused instead, as sourceRefused_data() shows.
    QTest::newRow("size without digits stores 0")
        << document(videoTrack("unknown", "576 pixels")) << "clip.mov" << 2 << earlier << false
        << "clip-export.mkv" << 0 << 576;
    QTest::newRow("first video track gives the size")
        << document(videoTrack("720 pixels", "576 pixels") +
                    videoTrack("1 920 pixels", "1 080 pixels"))
        << "clip.mov" << 2 << earlier << false << "clip-export.mkv" << 720 << 576;
}

void MediaTest::sourceBrowse()
{
    QFETCH(QByteArray, out);
    QFETCH(QString, chosen);
    QFETCH(int, containerTag);
    QFETCH(QString, audioBefore);
    QFETCH(bool, audioFollows);
    QFETCH(QString, dest);
    QFETCH(int, width);
    QFETCH(int, height);

    FakeMediainfo tool;
    tool.serve(out);
    const QString path = m_files.filePath(chosen);
    touch(path);
    TessorController *c = m_app.controller;
    // Selected before the browse, since the proposed name takes its extension from the current
    // container.
    c->containerRadio->selectTag(containerTag);
    // The earlier values differ from what the rows expect, so a field the action forgot to write
    // would show up in the comparison.
    setForm({"/earlier/source.mov", audioBefore, "/earlier/out.mkv", 640, 360});

    ModalAnswerer answerer;
    answerer.chooseFile(path);
    answerer.clickButton("OK"); // stays unused unless an alert comes
    c->sourceBrowse(c->sourceBrowseButton);

    // One dialog means the file panel alone, so no alert was shown.
    QCOMPARE(answerer.seen().size(), 1);
    // The extra parentheses keep the macro from taking the commas inside the braces for separators
    // between its own arguments.
    QCOMPARE(form(), (Form{path, audioFollows ? path : audioBefore, m_files.filePath(dest), width,
                           height}));
}

// Each row must leave the whole form as it was. A null title means that no alert is expected,
// which is right only for the cancelled panel: backing out is no error.
void MediaTest::sourceRefused_data()
{
    QTest::addColumn<QByteArray>("out"); // what the fake mediainfo prints
    QTest::addColumn<bool>("choose");    // false: the panel is cancelled
    QTest::addColumn<QString>("title");  // the alert's; null for none
    QTest::addColumn<QString>("informative");

    const QString noVideo = "No video stream found";
    const QString noVideoText = "No video stream was found in the file.";
    const QString noSize = "No video size found";
    const QString noSizeText = "The size of the video stream could not be read.";
    QTest::newRow("cancelled") << document(videoTrack("720 pixels", "576 pixels") + audioTrack)
                               << false << QString() << QString();
    // The file does have an audio track, but the video check comes first in effect: a refused
    // source must not fill the audio field in passing.
    QTest::newRow("audio only, not even the audio field changes")
        << document(audioTrack) << true << noVideo << noVideoText;
    QTest::newRow("unparsable output")
        << QByteArray("mediainfo: cannot open the file\n") << true << noVideo << noVideoText;
    QTest::newRow("video track without Height")
        << document(videoTrack("720 pixels", QByteArray()) + audioTrack) << true << noSize
        << noSizeText;
    QTest::newRow("video track without Width")
        << document(videoTrack(QByteArray(), "576 pixels")) << true << noSize << noSizeText;
}

void MediaTest::sourceRefused()
{
    QFETCH(QByteArray, out);
    QFETCH(bool, choose);
    QFETCH(QString, title);
    QFETCH(QString, informative);

    FakeMediainfo tool;
    tool.serve(out);
    const QString path = m_files.filePath("clip.mov");
    touch(path);
    TessorController *c = m_app.controller;
    const Form before{"/earlier/source.mov", "/earlier/music.m4a", "/earlier/out.mkv", 640, 360};
    setForm(before);

    ModalAnswerer answerer;
    // The answers are prepared before the action, because the dialogs are modal and sourceBrowse()
    // returns only after they are closed. The OK that follows is for the alert and stays unused
    // when the panel is cancelled.
    if (choose)
        answerer.chooseFile(path);
    else
        answerer.cancel();
    answerer.clickButton("OK");
    c->sourceBrowse(c->sourceBrowseButton);

    QCOMPARE(form(), before);
    // The file panel always counts as one; an alert after it makes two.
    QCOMPARE(answerer.seen().size(), title.isNull() ? 1 : 2);
    QCOMPARE(answerer.seen().first().kind, QString("file"));
    if (!title.isNull()) {
        QCOMPARE(answerer.seen().last().title, title);
        QCOMPARE(answerer.seen().last().informativeText, informative);
    }
}

// Acceptance depends on an audio track alone. A video track without any size is no obstacle here,
// although sourceBrowse() refuses a video track that lacks Width or Height.
void MediaTest::audioSourceBrowse_data()
{
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<bool>("choose");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("cancelled") << document(audioTrack) << false << false;
    QTest::newRow("audio only") << document(audioTrack) << true << true;
    QTest::newRow("audio without a video size")
        << document(videoTrack(QByteArray(), QByteArray()) + audioTrack) << true << true;
    QTest::newRow("video only") << document(videoTrack("720 pixels", "576 pixels")) << true
                                << false;
    QTest::newRow("unparsable output") << QByteArray("\x89PNG\r\n") << true << false;
}

void MediaTest::audioSourceBrowse()
{
    QFETCH(QByteArray, out);
    QFETCH(bool, choose);
    QFETCH(bool, accepted);

    FakeMediainfo tool;
    tool.serve(out);
    const QString chosen = m_files.filePath("music.m4a");
    touch(chosen);
    TessorController *c = m_app.controller;
    const Form before{"/earlier/source.mov", "/earlier/music.m4a", "/earlier/out.mkv", 640, 360};
    setForm(before);

    ModalAnswerer answerer;
    if (choose)
        answerer.chooseFile(chosen);
    else
        answerer.cancel();
    answerer.clickButton("OK");
    c->audioSourceBrowse(c->audioSourceBrowseButton);

    // Starting from a copy of the earlier form makes the comparison prove two things: the audio
    // field changed, and the destination, source and size did not.
    Form expected = before;
    if (accepted)
        expected.audio = chosen;
    QCOMPARE(form(), expected);
    const bool alerted = choose && !accepted;
    QCOMPARE(answerer.seen().size(), alerted ? 2 : 1);
    if (alerted) {
        QCOMPARE(answerer.seen().last().title, QString("No audio stream found"));
        QCOMPARE(answerer.seen().last().informativeText,
                 QString("No audio stream was found in the file."));
    }
}

void MediaTest::browseWithoutProbeToolChangesNothing_data()
{
    QTest::addColumn<bool>("source"); // sourceBrowse, else audioSourceBrowse
    // The bundled helper is there and starts, but Debian's mediainfo cannot run.
    QTest::addColumn<bool>("helperStarts");
    QTest::newRow("source") << true << false;
    QTest::newRow("audio source") << false << false;
    QTest::newRow("source, Debian's mediainfo cannot run") << true << true;
    QTest::newRow("audio source, Debian's mediainfo cannot run") << false << true;
}

// A bundle without a working mediainfo is something the user can repair: it is said, and the
// form stays as it was.
void MediaTest::browseWithoutProbeToolChangesNothing()
{
    QFETCH(bool, source);
    QFETCH(bool, helperStarts);
    QTemporaryDir emptyBundle;
    // The bundle stays empty unless helperStarts is set, so in the first two rows there is no
    // mediainfo to start at all.
    Bundle::setDirectory(emptyBundle.path());
    if (helperStarts) {
        // The real helper, with a library Debian's mediainfo needs made unloadable.
        QVERIFY(QDir(emptyBundle.path()).mkdir("lib"));
        // An empty file under the library's name cannot be loaded. The loader searches
        // LD_LIBRARY_PATH before the system's directories, so it meets this file first and gives
        // up.
        touch(emptyBundle.filePath("lib/libmediainfo.so.0"));
        QFile wrapper(emptyBundle.filePath("mediainfo"));
        QVERIFY(wrapper.open(QIODevice::WriteOnly));
        // The single quotes keep blanks in the two paths intact, and "$@" hands the arguments on
        // unchanged. With exec the helper takes the place of the shell, so its exit status and
        // messages reach the application directly.
        wrapper.write("#!/bin/sh\nLD_LIBRARY_PATH='" +
                      QFile::encodeName(emptyBundle.filePath("lib")) + "' exec '" +
                      QFile::encodeName(QDir(realBundle()).filePath("mediainfo")) + "' \"$@\"\n");
        // Closing flushes the script and ends the write access; it could not be executed while
        // still open for writing.
        wrapper.close();
        QVERIFY(wrapper.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    TessorController *c = m_app.controller;
    const Form before{"/earlier/source.mov", "/earlier/music.m4a", "/earlier/out.mkv", 640, 360};
    setForm(before);

    ModalAnswerer answerer;
    answerer.chooseFile(m_clips.filePath("va.mkv"));
    answerer.clickButton("OK");
    if (source)
        c->sourceBrowse(c->sourceBrowseButton);
    else
        c->audioSourceBrowse(c->audioSourceBrowseButton);

    QCOMPARE(form(), before);
    // The panel and then one alert: the failure must be reported once, not again for a later step
    // of the same action.
    QCOMPARE(answerer.seen().size(), 2);
    QCOMPARE(answerer.seen().last().title, QString("Could not read the file"));
    QVERIFY2(answerer.seen().last().informativeText.contains("\"mediainfo\""),
             qPrintable(answerer.seen().last().informativeText));
    // The message has to name the directory searched, so that the user knows which installation
    // needs repair.
    QVERIFY(answerer.seen().last().informativeText.contains(emptyBundle.path()));
    if (helperStarts) // in the words of the failure itself
        QVERIFY2(
            answerer.seen().last().informativeText.contains("error while loading shared libraries"),
            qPrintable(answerer.seen().last().informativeText));
}

// The chosen name is taken as it stands: "film.avi" and "film" stay so although the container is
// MP4. No extension is added or replaced, and the container does not change to suit the name.
void MediaTest::destBrowse_data()
{
    QTest::addColumn<QString>("chosen"); // null: cancelled
    QTest::newRow("cancelled") << QString();
    QTest::newRow("neither mkv nor mp4") << "film.avi";
    QTest::newRow("no extension") << "film";
}

void MediaTest::destBrowse()
{
    QFETCH(QString, chosen);
    TessorController *c = m_app.controller;
    c->containerRadio->selectTag(1);
    const Form before{"/earlier/source.mov", "", "/earlier/out.mp4", 640, 360};
    setForm(before);

    ModalAnswerer answerer;
    if (chosen.isNull())
        answerer.cancel();
    else
        answerer.chooseFile(m_files.filePath(chosen));
    // No answer for an alert was prepared, and the count below allows for the panel alone.
    c->destBrowse(c->destBrowseButton);

    Form expected = before;
    if (!chosen.isNull())
        expected.dest = m_files.filePath(chosen);
    QCOMPARE(form(), expected);
    QCOMPARE(c->containerRadio->selectedTag(), 1);
    QCOMPARE(answerer.seen().size(), 1);
}

// The last extension is cut and the container's is put in its place: "/m/out.tar.gz" becomes
// "/m/out.tar" and then "/m/out.tar.mp4". An empty field is left empty, as it would otherwise turn
// into a bare extension. Choosing the same container again changes nothing.
void MediaTest::changeContainer_data()
{
    QTest::addColumn<QString>("dest");
    QTest::addColumn<int>("containerTag");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty stays empty") << "" << 1 << "";
    QTest::newRow("mp4 to mkv") << "/m/out.mp4" << 2 << "/m/out.mkv";
    QTest::newRow("mkv to mp4") << "/m/out.mkv" << 1 << "/m/out.mp4";
    QTest::newRow("no extension gains one") << "/m/out" << 1 << "/m/out.mp4";
    QTest::newRow("last extension only") << "/m/out.tar.gz" << 1 << "/m/out.tar.mp4";
    QTest::newRow("dot in a directory") << "/m.d/out" << 2 << "/m.d/out.mkv";
    QTest::newRow("hidden name") << "/m/.out" << 2 << "/m/.out.mkv";
    QTest::newRow("same container again") << "/m/out.mkv" << 2 << "/m/out.mkv";
}

void MediaTest::changeContainer()
{
    QFETCH(QString, dest);
    QFETCH(int, containerTag);
    QFETCH(QString, expected);
    TessorController *c = m_app.controller;
    c->destFileBox->setText(dest);
    c->containerRadio->selectTag(containerTag);
    // The action is called directly with the radio group as its sender, after the tag is set,
    // because the new extension follows from the selected tag.
    c->changeContainer(c->containerRadio);
    QCOMPARE(c->destFileBox->text(), expected);
}

// The whole path without a fake: init() has set the real bundle, so the size and the audio track
// come from the tool's own report on a clip made by ffmpeg. It would catch a real report that
// differs from the fixture documents above.
void MediaTest::realHdSourceWithAudioFillsTheForm()
{
    TessorController *c = m_app.controller;
    c->containerRadio->selectTag(1);
    ModalAnswerer answerer;
    const QString path = m_clips.filePath("hd.mkv");
    answerer.chooseFile(path);
    answerer.clickButton("OK");
    c->sourceBrowse(c->sourceBrowseButton);

    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(c->sourceFileBox->text(), path);
    QCOMPARE(c->audioSourceFileBox->text(), path);
    QCOMPARE(c->destFileBox->text(), m_clips.filePath("hd-export.mp4"));
    QCOMPARE(controllerState().sourceWidth, 1920);
    QCOMPARE(controllerState().sourceHeight, 1080);
}

// Supplies main() with the application object that the widgets need. The generated code is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(MediaTest)
#include "tst_media.moc"
