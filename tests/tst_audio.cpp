// The AAC pre-encode through avconv and afconvert, the files it leaves (and stops leaving),
// its failures, and the audio mode popup's quality menus.

#include "app/ApplicationBuilder.h"
#include "form/TessorController.h"
#include "panel/PanelController.h"
#include "platform/Bundle.h"
#include "widgets/Menu.h"
#include "widgets/PopUp.h"

#include <FakeTool.h>
#include <MediaFixtures.h>
#include <ModalAnswerer.h>
#include <PopUpChoice.h>
#include <RealTools.h>
#include <StreamProbe.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <unistd.h>

namespace
{

// Runs the controller's audioEncode on converters placed in a temporary bundle, then checks the
// arguments they got, the files left, the alerts and the panel's text. Each case starts from an
// init that makes a new bundle, log folder and application, and ends in a cleanup that takes the
// application down and looks for leftovers. Between the two, a test has install write shell
// scripts under the converters' names; these note their arguments in the log folder, and recorded
// reads them back. PATH and TMPDIR belong to the whole process, so what a case changes there has
// to be put back before the next one.
const QString progressLines = QStringLiteral("Audio conversion pass 1...\nPass 1 complete!\n"
                                             "Audio conversion pass 2...Audio encoding complete!");

enum class Tool {
    Fake,    // records its arguments and writes a small output file
    Real,    // records its arguments, then runs the real converter of the build
    Broken,  // an executable file the system cannot start
    Missing, // not in the bundle at all
};

// Arguments a recording tool received, in order.
QStringList recorded(const QString &log)
{
    // A missing log gives an empty list here, so tests that ask whether a tool ran look for the
    // log file itself.
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList args;
    const QList<QByteArray> parts = file.readAll().split('\0');
    // A NUL follows every argument, so the split ends in an empty piece that the loop leaves out:
    // "-i", NUL, "a b", NUL splits into three pieces and gives two arguments. Blanks and quotes
    // within an argument survive.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i)
        args << QString::fromUtf8(parts[i]);
    return args;
}

// Trimming drops the newline that stat writes, so a logged line compares equal to plain text such
// as "600 0". A file that cannot be opened gives an empty string.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// Hidden files and subdirectories count too, so a leftover folder or dot file fails a comparison
// with an empty list.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
}

} // namespace

// Lets the data tables carry Tool values, which Qt Test stores in QVariant. The macro specialises
// a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Tool)

class AudioTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, and init and cleanup around every data row, so no row sees
    // the application or bundle of another.
    void initTestCase();
    void init();
    void cleanup();

    void converterArguments_data();
    void converterArguments();
    void realConverters_data();
    void realConverters();
    void twoCallsTwoFiles();
    void cannotConvert_data();
    void cannotConvert();
    void converterFails_data();
    void converterFails();
    void failureAdviceFitsTheCause_data();
    void failureAdviceFitsTheCause();
    void afconvertFoundOnPathFirst();
    void scrollRunsWhileConvertersRun();
    void changeAudioMode_data();
    void changeAudioMode();

private:
    // Puts a tool of the given kind at dir/name; a recording one logs to <logs>/<name>.args.
    void install(const QString &dir, const QString &name, Tool kind);
    // The shell creates this file as soon as the script's first redirection runs, so its existence
    // alone proves that the tool started.
    QString log(const QString &name) const { return m_logs->filePath(name + ".args"); }
    QString tmp() const { return m_tools.tmpdir(); }
    // What the conversions left in the app's private folder (its lock aside).
    QStringList inFolder() const
    {
        // Without this check an empty path would make QDir list the current working directory, and
        // its files would pass for leftovers. The path is empty while the app has no folder.
        if (c->temporaryFolder().path().isEmpty())
            return {};
        QStringList files = entries(c->temporaryFolder().path());
        files.removeOne(QStringLiteral("lock"));
        return files;
    }

    Application m_app;
    // Borrowed from m_app; valid from init until destroyApplication in cleanup.
    TessorController *c = nullptr;
    RealTools m_tools;
    // The PATH from before the first test, put back after each row because some tests replace it.
    QByteArray m_originalPath;
    std::unique_ptr<QTemporaryDir> m_bundle;
    // Holds the argument logs and the source. It is apart from the bundle and from tmp(), so these
    // files never count as leftovers.
    std::unique_ptr<QTemporaryDir> m_logs;
    // A source whose name holds blanks and both kinds of quote.
    QString m_source;
};

void AudioTest::initTestCase()
{
    m_originalPath = qgetenv("PATH");
}

void AudioTest::init()
{
    // The order matters: the bundle and log folders are made before useOwnTmpdir, so they lie
    // outside the directory that cleanup requires to be empty. They live on until the next init
    // replaces them and would fail that check if they were inside.
    m_tools.restoreTmpdir();
    m_bundle = std::make_unique<QTemporaryDir>();
    m_logs = std::make_unique<QTemporaryDir>();
    QVERIFY(m_bundle->isValid() && m_logs->isValid());
    // Only a path so far. The fake converters never open it, and the tests that run a real one
    // create the file themselves.
    m_source = m_logs->filePath("my \"clip\" it's here.mka");
    QVERIFY(m_tools.useOwnTmpdir());
    // The directory is set before the app is built, but still empty: each test installs its tools
    // afterwards and relies on audioEncode looking for them when it is called.
    Bundle::setDirectory(m_bundle->path());
    m_app = buildApplication();
    c = m_app.controller;
}

void AudioTest::cleanup()
{
    // Some tests have already made this call, so it must also work when there is nothing left to
    // remove.
    c->removeAudioTemporaries();
    QCOMPARE(inFolder(), {});
    // Has to come before the last check below, since the app's private folder and its lock lie
    // inside tmp().
    destroyApplication(m_app);
    Bundle::setDirectory({});
    qputenv("PATH", m_originalPath);
    // Whatever happened, the temporary directory holds nothing of ours afterwards.
    // The app's folder went with it: the temporary directory holds nothing of ours.
    QCOMPARE(entries(tmp()), {});
    m_tools.restoreTmpdir();
}

void AudioTest::install(const QString &dir, const QString &name, Tool kind)
{
    // With no file written, the app's search for the tool finds nothing, which differs from
    // finding one that will not start.
    if (kind == Tool::Missing)
        return;
    QByteArray script = "#!/bin/sh\n";
    if (kind == Tool::Broken) {
        // The file exists and is executable, so a search accepts it, but the system cannot run it
        // because its interpreter does not exist. The failure comes at the start, not as an exit
        // status.
        script = "#!/nonexistent/interpreter\n";
    } else {
        // The path is placed between single quotes in the script, so it must hold none itself. The
        // quotes in the source's name do no harm, as that name reaches the script only as an
        // argument.
        const QByteArray logPath = QFile::encodeName(log(name));
        // The shell's printf repeats its format for every argument, so each one is written with a
        // NUL after it.
        script += "printf '%s\\0' \"$@\" > '" + logPath + "'\n";
        // What the output file looked like when the tool started.
        script += "eval last=\\${$#}\n";
        // The eval line turns the argument count into the last argument: with three arguments it
        // runs last=${3}. For avconv that is the AIFF, whose mode and size are noted here before
        // anything writes to it.
        script += "stat -c '%a %s' \"$last\" > '" + logPath + ".stat'\n";
        if (kind == Tool::Real) {
            const QString real = QDir(RealTools::bundleDirectory()).filePath(name);
            // A failed check returns only from install; the calling test goes on, already marked
            // as failed.
            QVERIFY2(QFileInfo(real).isExecutable(), qPrintable(real + " has not been built"));
            // The shell is replaced by the real converter, so the app deals with that process
            // directly and sees its own exit status and error output.
            script += "exec '" + QFile::encodeName(real) + "' \"$@\"\n";
        } else if (name == "avconv") {
            // Four bytes are enough for the checks on arguments and files, yet no readable AIFF;
            // converterFails uses that to make the real afconvert fail.
            script += "printf FORM > \"$last\"\n";
        } else {
            // The output of afconvert is not its last argument, so the loop shifts through them
            // until "-o" and takes the next one: "-d aac -o x.aac x.aiff" gives x.aac.
            script += "while [ $# -gt 0 ]; do [ \"$1\" = -o ] && out=$2; shift; done\n"
                      "printf AAC > \"$out\"\n";
        }
    }
    QVERIFY(writeExecutable(QDir(dir).filePath(name), script));
}

void AudioTest::converterArguments_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("qualityTag");
    QTest::addColumn<QStringList>("options");

    // The AAC quality menu's tags and afconvert's "-q" values.
    const char *values[] = {"0", "32", "64", "96", "127"};
    // The tag is the index into values, so item 3 must give "-q 96".
    for (int tag = 0; tag < 5; ++tag)
        QTest::addRow("quality item %d", tag)
            << 0 << tag << QStringList{"-d", "aac", "-q", values[tag]};
    // Bitrate items are titled in kbit/s (tag 0 is "64", tag 6 "320").
    QTest::newRow("bitrate 64") << 1 << 0 << QStringList{"-d", "aac", "-b", "64000"};
    // The title in kbit/s becomes bits per second: 320 gives "320000".
    QTest::newRow("bitrate 320") << 1 << 6 << QStringList{"-d", "aac", "-b", "320000"};
    // Quality item 7 of the MP3 menu has no AAC value: no lone "-q".
    QTest::newRow("quality outside the table") << 0 << 7 << QStringList{"-d", "aac"};
    // No options are expected, but both converters still run; afconvert then gets just "-o", the
    // AAC and the AIFF.
    QTest::newRow("not an AAC mode") << 2 << 3 << QStringList{};
}

void AudioTest::converterArguments()
{
    QFETCH(int, mode);
    QFETCH(int, qualityTag);
    QFETCH(QStringList, options);
    install(m_bundle->path(), "avconv", Tool::Fake);
    install(m_bundle->path(), "afconvert", Tool::Fake);
    // Tag 7 lies beyond the five AAC qualities, 0 to 4. It can be selected only while the popup
    // still has its first menu, so the mode is set without the menu change that chooseItem brings.
    if (qualityTag == 7) {
        selectItem(c->audioMode, mode); // the quality popup keeps the MP3 menu it started with
    } else {
        chooseItem(c->audioMode, mode);
    }
    selectItem(c->audioQuality, qualityTag);

    const QString aac = c->audioEncode(m_source);
    // In the app's own folder, whose name carries the app's pid.
    const QRegularExpression name("^" + QRegularExpression::escape(tmp()) + "/Tessor\\." +
                                  QString::number(::getpid()) +
                                  "\\.[A-Za-z0-9]{6}/Tessor\\.[A-Za-z0-9]{6}\\.aac$");
    // With pid 1234 a matching path is tmp() followed by /Tessor.1234.a1B2c3/Tessor.Xy9Zk0.aac.
    // The directory is escaped because its dots would otherwise match any character.
    QVERIFY2(name.match(aac).hasMatch(), qPrintable(aac));
    // Both files share one base name: cutting the four characters of ".aac" from Tessor.Xy9Zk0.aac
    // and adding ".aiff" gives the file between the two passes.
    const QString aiff = aac.chopped(4) + ".aiff";

    QCOMPARE(recorded(log("avconv")), (QStringList{"-i", m_source, aiff}));
    // avconv was given a new, empty file that only this user can read.
    QCOMPARE(readAll(log("avconv") + ".stat"), "600 0");
    QCOMPARE(recorded(log("afconvert")), (options + QStringList{"-o", aac, aiff}));
    QCOMPARE(m_app.panel->textWindow->toPlainText(), progressLines);

    // The AIFF is gone as soon as afconvert is done; the AAC waits for the encoder.
    QCOMPARE(inFolder(), {QFileInfo(aac).fileName()});
    // Only this user can enter the folder.
    QCOMPARE(QFileInfo(c->temporaryFolder().path()).permissions(),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                 QFile::WriteUser | QFile::ExeUser);
    c->removeAudioTemporaries();
    QCOMPARE(inFolder(), {});
}

void AudioTest::realConverters_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("qualityTag");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("AAC by quality") << 0 << 3 << QStringList{"-d", "aac", "-q", "96"};
    QTest::newRow("AAC by bitrate") << 1 << 2 << QStringList{"-d", "aac", "-b", "128000"};
}

void AudioTest::realConverters()
{
    QFETCH(int, mode);
    QFETCH(int, qualityTag);
    QFETCH(QStringList, options);
    // One second of sound without a picture, written under the awkward file name, so the real
    // avconv has to cope with that name too.
    MediaFixtures::Clip clip;
    clip.video = false;
    clip.seconds = 1.0;
    QVERIFY(MediaFixtures::make(m_source, clip));
    install(m_bundle->path(), "avconv", Tool::Real);
    install(m_bundle->path(), "afconvert", Tool::Real);
    chooseItem(c->audioMode, mode);
    selectItem(c->audioQuality, qualityTag);

    const QString aac = c->audioEncode(m_source);
    QVERIFY(!aac.isEmpty());
    const QString aiff = aac.chopped(4) + ".aiff";
    QCOMPARE(recorded(log("avconv")), (QStringList{"-i", m_source, aiff}));
    QCOMPARE(recorded(log("afconvert")), (options + QStringList{"-o", aac, aiff}));

    // One line with one codec and channel count also shows that the file holds a single audio
    // stream.
    QCOMPARE(StreamProbe::streams(aac, QStringLiteral("a"),
                                  QStringLiteral("stream=codec_name,channels")),
             QStringLiteral("aac,2"));
    QCOMPARE(inFolder(), {QFileInfo(aac).fileName()});
}

// Source and settings are the same in both calls, so only the name made for each call keeps the
// files apart. The second call must leave the first file alone, and one removal must take both.
void AudioTest::twoCallsTwoFiles()
{
    install(m_bundle->path(), "avconv", Tool::Fake);
    install(m_bundle->path(), "afconvert", Tool::Fake);
    chooseItem(c->audioMode, 0);
    const QString first = c->audioEncode(m_source);
    const QString second = c->audioEncode(m_source);
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    QVERIFY(first != second);
    QVERIFY(QFile::exists(first) && QFile::exists(second));
    QCOMPARE(inFolder().size(), 2);
    c->removeAudioTemporaries();
    QCOMPARE(inFolder(), {});
}

void AudioTest::cannotConvert_data()
{
    QTest::addColumn<Tool>("avconv");
    QTest::addColumn<Tool>("afconvert");
    QTest::addColumn<bool>("tmpMissing");
    QTest::addColumn<QString>("mentioned");
    QTest::addColumn<QString>("view");
    QTest::addColumn<bool>("avconvRan");

    QTest::newRow("avconv missing") << Tool::Missing << Tool::Fake << false << "avconv"
                                    << "" << false;
    // The missing afconvert is noticed before any work starts: the view stays empty and avconv has
    // not run, although it is there.
    QTest::newRow("no afconvert anywhere") << Tool::Fake << Tool::Missing << false << "afconvert"
                                           << "" << false;
    // The search succeeds here, so the line for pass 1 is already shown when the start fails. The
    // log stays absent because the script's body never runs.
    QTest::newRow("avconv cannot start") << Tool::Broken << Tool::Fake << false << "avconv"
                                         << "Audio conversion pass 1...\n"
                                         << false;
    // The text for pass 2 ends without a newline, because the completion message would follow on
    // the same line.
    QTest::newRow("afconvert cannot start")
        << Tool::Fake << Tool::Broken << false << "afconvert"
        << "Audio conversion pass 1...\nPass 1 complete!\nAudio conversion pass 2..." << true;
    QTest::newRow("temporary directory missing")
        << Tool::Fake << Tool::Fake << true << "No such file or directory"
        << "" << false;
}

void AudioTest::cannotConvert()
{
    QFETCH(Tool, avconv);
    QFETCH(Tool, afconvert);
    QFETCH(bool, tmpMissing);
    QFETCH(QString, mentioned);
    QFETCH(QString, view);
    QFETCH(bool, avconvRan);
    install(m_bundle->path(), "avconv", avconv);
    install(m_bundle->path(), "afconvert", afconvert);
    // Only standard directories on the path, so the bare name finds no other afconvert.
    qputenv("PATH", "/usr/bin:/bin");
    const QString gone = QDir(tmp()).filePath("gone");
    // The app was built while TMPDIR was still good, so this row relies on the private folder
    // being made only when audioEncode needs it. The directory named here is never created.
    if (tmpMissing)
        qputenv("TMPDIR", QFile::encodeName(gone));
    chooseItem(c->audioMode, 1);

    ModalAnswerer answerer;
    // The answer is queued before the call because the alert is modal: audioEncode does not return
    // until it is closed.
    answerer.clickButton("OK");
    const QString aac = c->audioEncode(m_source);
    QVERIFY(aac.isEmpty());
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().constFirst().title, "Audio conversion failed");
    const QString informative = answerer.seen().constFirst().informativeText;
    QVERIFY2(informative.contains(mentioned), qPrintable(informative));
    if (tmpMissing)
        QVERIFY2(informative.contains(gone), qPrintable(informative));
    QCOMPARE(m_app.panel->textWindow->toPlainText(), view);
    QCOMPARE(QFile::exists(log("avconv")), avconvRan);
    // Holds for every row: afconvert is missing, cannot start, or is never reached.
    QVERIFY(!QFile::exists(log("afconvert")));

    qputenv("TMPDIR", QFile::encodeName(tmp()));
    QCOMPARE(inFolder(), {});
}

// A converter that runs but fails is told at once, in its own words; nothing is handed on.
void AudioTest::converterFails_data()
{
    QTest::addColumn<Tool>("avconv");
    QTest::addColumn<QString>("mentioned"); // the converter's own last error words
    QTest::addColumn<QString>("view");

    QTest::newRow("avconv cannot read the source")
        << Tool::Real << "Invalid data found when processing input"
        << "Audio conversion pass 1...\n";
    // The fake avconv leaves a file that is no AIFF at all.
    QTest::newRow("afconvert cannot read what avconv wrote")
        << Tool::Fake << "afconvert: error:"
        << "Audio conversion pass 1...\nPass 1 complete!\nAudio conversion pass 2...";
}

void AudioTest::converterFails()
{
    QFETCH(Tool, avconv);
    QFETCH(QString, mentioned);
    QFETCH(QString, view);
    QFile source(m_source);
    QVERIFY(source.open(QIODevice::WriteOnly));
    // Only the real avconv reads this text and rejects it. The fake one ignores its input, which
    // moves the failure on to afconvert.
    source.write("not a sound file at all\n");
    source.close();
    install(m_bundle->path(), "avconv", avconv);
    install(m_bundle->path(), "afconvert", Tool::Real);
    chooseItem(c->audioMode, 0);

    ModalAnswerer answerer;
    answerer.clickButton("OK");
    QCOMPARE(c->audioEncode(m_source), QString());
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().constFirst().title, "Audio conversion failed");
    const QString informative = answerer.seen().constFirst().informativeText;
    // The real avconv fails first, on the text file; with the fake one the real afconvert is the
    // one to fail. The row's Tool therefore also tells which name the alert must give.
    const QString converter = avconv == Tool::Real ? "avconv" : "afconvert";
    QVERIFY2(informative.startsWith("The audio converter " + converter + " could not convert " +
                                    m_source + " (it ended with status 1):\n"),
             qPrintable(informative));
    QVERIFY2(informative.contains(mentioned), qPrintable(informative));
    QCOMPARE(m_app.panel->textWindow->toPlainText(), view);
    // A failed pass 1 must end the conversion, so a log from afconvert may exist only where avconv
    // was the fake.
    QCOMPARE(QFile::exists(log("afconvert")), avconv != Tool::Real);
    QCOMPARE(inFolder(), {});
}

// The advice after a failed conversion fits its cause: a full disk and a converter killed
// from outside have nothing to do with the audio source.
void AudioTest::failureAdviceFitsTheCause_data()
{
    QTest::addColumn<QByteArray>("avconv"); // a script's body; empty: the real one
    QTest::addColumn<QByteArray>("afconvert");
    QTest::addColumn<QString>("advice");

    QTest::newRow("a source that cannot be read")
        << QByteArray() << QByteArray()
        << "Choose another audio source, or choose an audio mode other than AAC.";
    // The disk is not really full, and status 1 is also what an unreadable source gives. Only the
    // words on standard error can lead to this advice.
    QTest::newRow("a full disk")
        << QByteArray("echo 'Error writing trailer of out.aiff: No space left on device' >&2\n"
                      "exit 1\n")
        << QByteArray() << "is full. Make room there";
    // The first script leaves an output file so that pass 1 succeeds. The second kills its own
    // shell, $$ being that shell's pid, so it ends by a signal and not with an exit status.
    QTest::newRow("a converter killed from outside")
        << QByteArray("eval last=\\${$#}\nprintf FORM > \"$last\"\n")
        << QByteArray("kill -KILL $$\n") << "was stopped from outside Tessor";
}

void AudioTest::failureAdviceFitsTheCause()
{
    QFETCH(QByteArray, avconv);
    QFETCH(QByteArray, afconvert);
    QFETCH(QString, advice);
    QFile source(m_source);
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("not a sound file at all\n");
    source.close();
    for (const auto &[name, body] :
         {std::pair{"avconv", avconv}, std::pair{"afconvert", afconvert}}) {
        // An empty body stands for the real converter behind its recording script; any other body
        // becomes the whole script and logs nothing.
        if (body.isEmpty())
            install(m_bundle->path(), name, Tool::Real);
        else
            QVERIFY(writeExecutable(QDir(m_bundle->path()).filePath(name), "#!/bin/sh\n" + body));
    }
    chooseItem(c->audioMode, 0);

    ModalAnswerer answerer;
    answerer.clickButton("OK");
    QCOMPARE(c->audioEncode(m_source), QString());
    QCOMPARE(answerer.seen().size(), 1);
    const QString informative = answerer.seen().constFirst().informativeText;
    QVERIFY2(informative.contains(advice), qPrintable(informative));
    // Only the first row's advice begins with "Choose". In the others the alert must not blame the
    // audio source as well.
    if (!advice.startsWith(QLatin1String("Choose")))
        QVERIFY2(!informative.contains(QLatin1String("Choose another audio source")),
                 qPrintable(informative));
    QCOMPARE(inFolder(), {});
}

// The bundle gets avconv alone and afconvert lies in a directory on the PATH, so the conversion
// can succeed only if the app searches there too.
void AudioTest::afconvertFoundOnPathFirst()
{
    QTemporaryDir onPath;
    install(m_bundle->path(), "avconv", Tool::Fake);
    install(onPath.path(), "afconvert", Tool::Fake);
    // The directory goes in front of the old PATH, not in its place, so the scripts still find
    // stat and any other afconvert comes later.
    qputenv("PATH", QFile::encodeName(onPath.path()) + ':' + m_originalPath);
    chooseItem(c->audioMode, 0);
    ModalAnswerer answerer;
    answerer.clickButton("OK");
    const QString aac = c->audioEncode(m_source);
    QCOMPARE(answerer.seen().size(), 0);
    QVERIFY(!aac.isEmpty());
    // Skips the four option arguments, "-d", "aac", "-q" and its value, which converterArguments
    // covers.
    QCOMPARE(recorded(log("afconvert")).mid(4), (QStringList{"-o", aac, aac.chopped(4) + ".aiff"}));
}

void AudioTest::scrollRunsWhileConvertersRun()
{
    install(m_bundle->path(), "avconv", Tool::Fake);
    install(m_bundle->path(), "afconvert", Tool::Fake);
    chooseItem(c->audioMode, 0);
    // The view has to be on screen and laid out for its scroll bar to have a real range.
    m_app.encodePanel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_app.encodePanel));
    for (int i = 0; i < 300; ++i)
        m_app.panel->textWindow->appendPlainText(QString("earlier line %1").arg(i));
    QScrollBar *bar = m_app.panel->textWindow->verticalScrollBar();
    // Starting at the top makes the final position meaningful. The check on the maximum makes sure
    // that there is something to scroll, as 0 would otherwise equal 0.
    bar->setValue(0);
    QVERIFY(bar->maximum() > 0);

    QVERIFY(!c->audioEncode(m_source).isEmpty());
    // The scroll asked for after the first lines ran while the converters did.
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(m_app.panel->textWindow->toPlainText().endsWith("earlier line 299" + progressLines));
    m_app.encodePanel->hide();
}

void AudioTest::changeAudioMode_data()
{
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");

    QTest::newRow("0") << QList<int>{0} << false << "aacqualityMenu"
                       << "Quality:";
    QTest::newRow("1") << QList<int>{1} << false << "aacbitrateMenu"
                       << "Bitrate:";
    // Mode 1 comes first because the popup already starts with the MP3 quality menu; choosing 2
    // alone would pass even if nothing changed.
    QTest::newRow("2") << QList<int>{1, 2} << false << "mp3QualityMenu"
                       << "Quality:";
    QTest::newRow("3") << QList<int>{3} << false << "mp3bitrateMenu"
                       << "Bitrate:";
    // Mode 4 only hides the quality popup and its label; the menu and caption stay as mode 0 left
    // them.
    QTest::newRow("4 after 0") << QList<int>{0, 4} << true << "aacqualityMenu"
                               << "Quality:";
    QTest::newRow("5 after 3") << QList<int>{3, 5} << true << "mp3bitrateMenu"
                               << "Bitrate:";
    QTest::newRow("0 to 5 and back to 0")
        << QList<int>{0, 1, 2, 3, 4, 5, 0} << false << "aacqualityMenu"
        << "Quality:";
    QTest::newRow("4 back to 1") << QList<int>{4, 1} << false << "aacbitrateMenu"
                                 << "Bitrate:";
    QTest::newRow("unknown tag changes nothing") << QList<int>{1, 9} << false << "aacbitrateMenu"
                                                 << "Bitrate:";
    // An unknown tag must not bring the hidden popup back either.
    QTest::newRow("unknown tag keeps hidden") << QList<int>{3, 4, 9} << true << "mp3bitrateMenu"
                                              << "Bitrate:";
}

void AudioTest::changeAudioMode()
{
    QFETCH(QList<int>, modes);
    QFETCH(bool, hidden);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    // The mode popup has no item for tag 9, so one is added to reach the unknown case the way a
    // user's choice would.
    c->audioMode->addItem("Unknown", 9);
    for (int mode : modes)
        chooseItem(c->audioMode, mode);

    // isHidden tells whether the widget itself was hidden. The window is never shown in this test,
    // so isVisible would be false in every row.
    QCOMPARE(c->audioQuality->isHidden(), hidden);
    QCOMPARE(c->audioQualityLabel->isHidden(), hidden);
    QCOMPARE(c->audioQualityLabel->text(), caption);
    QVERIFY(c->audioQuality->menu());
    QCOMPARE(c->audioQuality->menu()->objectName(), menu);
    const QList<Menu::Item> &items = c->audioQuality->menu()->items();
    // Comparing the counts first keeps the loop within both lists, since a failed comparison
    // leaves the function.
    QCOMPARE(c->audioQuality->count(), items.size());
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(c->audioQuality->itemText(i), items[i].title);
}

// Supplies a main with the QApplication that widgets need. The class is declared in a .cpp file,
// so its moc output has to be included below.
QTEST_MAIN(AudioTest)
#include "tst_audio.moc"
