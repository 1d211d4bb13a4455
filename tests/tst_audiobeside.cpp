// The AAC conversion runs beside the encoder, through the real form and the real bundled
// tools: x264 starts before the converters have ended, they run at a lower CPU priority, a
// pass that reaches its remux first waits there and the panel says so, and the file holds
// both streams whole. A converter that fails stops the running pass and fails the job at
// once in its own words; a cancel stops both. The bundle is the real one seen through small
// recording wrappers, which log each start and end in one events file: the order of its
// lines is the order things happened.

#include "app/ApplicationBuilder.h"
#include "form/ControllerState.h"
#include "form/TessorController.h"
#include "panel/PanelController.h"
#include "platform/Bundle.h"
#include "widgets/PopUp.h"

#include "FakeTool.h"
#include "JobEndWaiter.h"
#include "MediaFixtures.h"
#include "ModalAnswerer.h"
#include "ProcessTable.h"
#include "RealTools.h"
#include "StreamProbe.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <unistd.h>

namespace
{

constexpr int kJobTimeout = 180000; // ms; a wait for the job's end, never a measure of speed

// What the wrapped afconvert does once x264 has started.
enum class Converter {
    Converts, // converts at once
    Held,     // converts once the test lets it
    Fails,    // says why on standard error and exits 1
    Hangs,    // never ends
};

// The real bundle behind recording wrappers. Each logs "NAME start PID NICENESS" and "NAME
// end STATUS" in `events`; x264 also marks its start with a file, which the converters wait
// for (up to a minute) before they do their work, so that they end after x264 has started
// whenever the job lets them.
class RecordingBundle
{
public:
    RecordingBundle(Converter avconv, Converter afconvert)
    {
        const QByteArray real = QFile::encodeName(RealTools::bundleDirectory());
        const QByteArray dir = QFile::encodeName(m_dir.path());
        const QByteArray head = "D='" + dir + "'\nR='" + real + "'\n";
        const QByteArray log = "echo \"$N start $$ $(nice)\" >> \"$D/events\"\n";
        const QByteArray waitForEncoder =
            "i=0\nwhile [ ! -e \"$D/x264.started\" ] && [ $i -lt 1200 ]; do sleep 0.05; "
            "i=$((i + 1)); done\n";
        QVERIFY(writeExecutable(file("x264"), "#!/bin/sh\n" + head + "N=x264\n" + log +
                                                  ": > \"$D/x264.started\"\n"
                                                  "exec \"$R/x264\" \"$@\"\n"));
        QVERIFY(writeExecutable(file("mediainfo"),
                                "#!/bin/sh\n" + head + "exec \"$R/mediainfo\" \"$@\"\n"));
        for (const auto &[name, what] : {std::pair{QByteArray("avconv"), avconv},
                                         std::pair{QByteArray("afconvert"), afconvert}}) {
            QByteArray body = "#!/bin/sh\n" + head + "N=" + name + "\n" + log + waitForEncoder;
            switch (what) {
            case Converter::Held:
                body += "while [ ! -e \"$D/release\" ]; do sleep 0.05; done\n"
                        "echo \"$N converts $(nice)\" >> \"$D/events\"\n";
                [[fallthrough]];
            case Converter::Converts:
                body += "\"$R/" + name +
                        "\" \"$@\"\ns=$?\necho \"$N end $s\" >> \"$D/events\"\n"
                        "exit $s\n";
                break;
            case Converter::Fails:
                body += "echo \"" + name +
                        ": error: the soundtrack is on fire\" >&2\n"
                        "echo \"$N end 1\" >> \"$D/events\"\nexit 1\n";
                break;
            case Converter::Hangs:
                body += "exec sleep 600\n";
                break;
            }
            QVERIFY(writeExecutable(file(QString::fromLatin1(name)), body));
        }
        Bundle::setDirectory(m_dir.path());
    }
    ~RecordingBundle() { RealTools::useBuiltBundle(); }

    void release() const { QFile(file("release")).open(QIODevice::WriteOnly); }
    QStringList events() const
    {
        QFile log(file("events"));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(log.readAll()).split('\n');
        lines.removeAll(QString());
        return lines;
    }
    // The index of the first event starting with `prefix`, -1 when there is none.
    qsizetype indexOf(const QString &prefix) const
    {
        const QStringList all = events();
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (all.at(i).startsWith(prefix))
                return i;
        }
        return -1;
    }
    qsizetype count(const QString &prefix) const { return events().filter(prefix).size(); }
    // The pid and niceness logged by the first start of `name`.
    qint64 pid(const QString &name) const { return startField(name, 2).toLongLong(); }
    int niceness(const QString &name) const { return startField(name, 3).toInt(); }

private:
    QString file(const QString &name) const { return m_dir.filePath(name); }
    QString startField(const QString &name, int field) const
    {
        const qsizetype at = indexOf(name + QStringLiteral(" start "));
        return at < 0 ? QString() : events().at(at).section(QLatin1Char(' '), field, field);
    }

    QTemporaryDir m_dir;
};

// Durations of the first video and audio streams, and whether ffmpeg decodes the whole file
// without a complaint.
double streamSeconds(const QString &path, const QString &select)
{
    bool ok = false;
    const double seconds =
        StreamProbe::streams(path, select, QStringLiteral("stream=duration")).toDouble(&ok);
    return ok ? seconds : -1.0;
}

QString decodeErrors(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start(MediaFixtures::ffmpegPath(),
                 {"-nostdin", "-v", "error", "-i", path, "-f", "null", "-"});
    if (!ffmpeg.waitForFinished(kJobTimeout) || ffmpeg.exitCode() != 0)
        return QStringLiteral("ffmpeg could not decode it: ") +
               QString::fromLocal8Bit(ffmpeg.readAllStandardError());
    return QString::fromLocal8Bit(ffmpeg.readAllStandardError());
}

const QString waitingLine = QStringLiteral("Waiting for the audio conversion\u2026");
const QStringList audioLines{"Audio conversion pass 1...\n", "Pass 1 complete!\n",
                             "Audio conversion pass 2...\n", "Audio encoding complete!\n"};

} // namespace

Q_DECLARE_METATYPE(Converter)

class AudioBesideTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void convertsBesideTheEncoder_data();
    void convertsBesideTheEncoder();
    void failingConverterStopsThePass_data();
    void failingConverterStopsThePass();
    void cancelStopsBoth();
    void doomedJobFailsBeforeAnyFrame();

private:
    QString clip(const QString &name) const { return m_tools.clipPath(name); }
    // The app, started with the case's bundle, and an AAC job from `source` (its own
    // soundtrack) into `destination` at the form's preset or `preset`, Encode pressed.
    void encode(const QString &source, const QString &destination, bool twoPasses,
                const QString &preset = QString());
    // The files beside the destination besides it: none of the helper's may be left.
    QStringList besideDestination() const;

    RealTools m_tools;
    std::unique_ptr<QTemporaryDir> m_case;
    Application m_app;
    TessorController *c = nullptr;
    std::unique_ptr<ModalAnswerer> m_answerer;
    int m_seenBeforeEncode = 0;
};

void AudioBesideTest::initTestCase()
{
    RealTools::useBuiltBundle();
    QString missing;
    if (!RealTools::toolsBuilt(QStringLiteral("x264"), &missing))
        QSKIP(qPrintable(missing));
    // The app's and the tools' temporary files go here, so any left over would show.
    QVERIFY(m_tools.useOwnTmpdir());

    MediaFixtures::Clip short_;
    short_.seconds = 2;
    short_.width = 160;
    short_.height = 96;
    QVERIFY(!m_tools.clip("short.mkv", short_).isEmpty());
    // Long enough that x264 is still encoding when a converter gives up.
    MediaFixtures::Clip long_ = short_;
    long_.seconds = 20;
    long_.width = 640;
    long_.height = 360;
    QVERIFY(!m_tools.clip("long.mkv", long_).isEmpty());
}

void AudioBesideTest::init()
{
    m_case = std::make_unique<QTemporaryDir>();
    m_answerer = std::make_unique<ModalAnswerer>();
}

void AudioBesideTest::cleanup()
{
    destroyApplication(m_app);
    m_answerer.reset();
    m_case.reset();
    const QStringList left = m_tools.leftInTmpdir();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
}

void AudioBesideTest::cleanupTestCase()
{
    m_tools.tearDown();
}

void AudioBesideTest::encode(const QString &source, const QString &destination, bool twoPasses,
                             const QString &preset)
{
    // Made once the case's bundle is in place: the app finds its tools as it starts.
    m_app = buildApplication();
    c = m_app.controller;
    c->awakeFromNib();
    m_app.window->show();
    m_answerer->chooseFile(source);
    c->sourceBrowseButton->click();
    QCOMPARE(c->sourceFileBox->text(), source);
    QCOMPARE(c->audioSourceFileBox->text(), source);
    if (twoPasses) {
        c->encodeMode->selectItemWithTag(1);
        c->changeRateMode(c->encodeMode);
    }
    if (!preset.isEmpty())
        c->presetMode->setCurrentText(preset);
    c->audioMode->selectItemWithTag(0);
    c->changeAudioMode(c->audioMode);
    c->destFileBox->setText(destination);
    m_seenBeforeEncode = static_cast<int>(m_answerer->seen().size());
    auto *button = m_app.window->findChild<QPushButton *>(QStringLiteral("encodeButton"));
    QVERIFY(button);
    button->click();
    QVERIFY(m_app.encodePanel->isVisible());
}

QStringList AudioBesideTest::besideDestination() const
{
    QStringList files = QDir(m_case->path()).entryList(QDir::Files | QDir::Hidden);
    files.removeAll(QStringLiteral("out.mp4"));
    return files;
}

void AudioBesideTest::convertsBesideTheEncoder_data()
{
    QTest::addColumn<bool>("twoPasses");
    // afconvert is held until the pass that reads the AAC waits for it.
    QTest::addColumn<bool>("encoderWaits");
    QTest::newRow("CRF") << false << false;
    QTest::newRow("two passes") << true << false;
    QTest::newRow("CRF, its remux waits for the AAC") << false << true;
    QTest::newRow("two passes, pass 2's remux waits for the AAC") << true << true;
}

void AudioBesideTest::convertsBesideTheEncoder()
{
    QFETCH(bool, twoPasses);
    QFETCH(bool, encoderWaits);
    RecordingBundle bundle(Converter::Converts,
                           encoderWaits ? Converter::Held : Converter::Converts);
    const QString destination = m_case->filePath(QStringLiteral("out.mp4"));
    encode(clip("short.mkv"), destination, twoPasses);

    if (encoderWaits) {
        QTRY_VERIFY_WITH_TIMEOUT(m_app.panel->textWindow->toPlainText().contains(waitingLine),
                                 kJobTimeout);
        // The pass that reads the AAC is the last; it is still there, waiting.
        QCOMPARE(controllerState().currentPass, twoPasses ? 2 : 1);
        QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Cancel"));
        QCOMPARE(bundle.count(QStringLiteral("afconvert end")), 0);
        // The conversion's first line is there, once (the encoder may have come this far
        // before avconv ended); a second pass, whose start emptied the view, shows it again
        // first.
        const QString view = m_app.panel->textWindow->toPlainText();
        QVERIFY2(view.count(audioLines.first()) == 1, qPrintable(view));
        if (twoPasses)
            QVERIFY2(view.startsWith(audioLines.first()), qPrintable(view));
        bundle.release();
    }
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
    // No alert came (one would have held the job: none is answered here).
    QCOMPARE(m_answerer->seen().size(), m_seenBeforeEncode);

    // x264 started before the converters had ended. They ran below its priority beside a
    // pass that does not read their AAC (the first of two), and at the app's own beside the
    // pass that muxes it and would only wait for it longer.
    const qsizetype x264Start = bundle.indexOf(QStringLiteral("x264 start"));
    QVERIFY2(x264Start >= 0 && x264Start < bundle.indexOf(QStringLiteral("afconvert end 0")),
             qPrintable(bundle.events().join('\n')));
    const int x264Niceness = bundle.niceness(QStringLiteral("x264"));
    // Ten below, within the system's lowest priority (19).
    const int lowered = qMin(x264Niceness + 10, 19);
    QCOMPARE(bundle.niceness(QStringLiteral("avconv")), twoPasses ? lowered : x264Niceness);
    // afconvert starts at the app's priority once the last pass runs beside it.
    const int afconvertNiceness = bundle.niceness(QStringLiteral("afconvert"));
    QVERIFY2(afconvertNiceness == x264Niceness || (twoPasses && afconvertNiceness == lowered),
             qPrintable(bundle.events().join('\n')));
    if (encoderWaits) {
        // Once the encoder waited, the held converter was given the app's priority again
        // where the system allows that (a privilege); else it kept its own.
        const QString converts =
            bundle.events().filter(QStringLiteral("afconvert converts ")).value(0);
        QCOMPARE(converts.section(QLatin1Char(' '), 2).toInt(),
                 ::geteuid() == 0 ? x264Niceness : afconvertNiceness);
    }
    // The AAC was made once.
    QCOMPARE(bundle.count(QStringLiteral("avconv start")), 1);
    QCOMPARE(bundle.count(QStringLiteral("afconvert start")), 1);
    QCOMPARE(bundle.count(QStringLiteral("x264 start")), twoPasses ? 2 : 1);
    // The last pass's view holds the audio lines it saw, each on a line of its own among the
    // encoder's (a pass that reached its remux sooner may have waited too).
    const QString view = m_app.panel->textWindow->toPlainText();
    if (!twoPasses || encoderWaits) {
        for (const QString &line : audioLines)
            QVERIFY2(view.count(line) == 1, qPrintable(view));
    }

    // Both streams, whole: the file decodes without a complaint.
    QCOMPARE(StreamProbe::streams(destination, QString(), QStringLiteral("stream=codec_name")),
             QStringLiteral("h264\naac"));
    const double video = streamSeconds(destination, QStringLiteral("v:0"));
    const double audio = streamSeconds(destination, QStringLiteral("a:0"));
    QVERIFY2(std::abs(video - 2.0) < 0.1, qPrintable(QString::number(video)));
    QVERIFY2(std::abs(audio - 2.0) < 0.1, qPrintable(QString::number(audio)));
    QCOMPARE(decodeErrors(destination), QString());
    QCOMPARE(besideDestination(), {});
}

void AudioBesideTest::failingConverterStopsThePass_data()
{
    QTest::addColumn<bool>("twoPasses");
    QTest::addColumn<Converter>("avconv");
    QTest::addColumn<Converter>("afconvert");
    QTest::addColumn<QString>("converter");
    QTest::newRow("avconv fails during the only pass")
        << false << Converter::Fails << Converter::Converts << "avconv";
    QTest::newRow("afconvert fails during pass 1 of two")
        << true << Converter::Converts << Converter::Fails << "afconvert";
}

void AudioBesideTest::failingConverterStopsThePass()
{
    QFETCH(bool, twoPasses);
    QFETCH(Converter, avconv);
    QFETCH(Converter, afconvert);
    QFETCH(QString, converter);
    RecordingBundle bundle(avconv, afconvert);
    const QString destination = m_case->filePath(QStringLiteral("out.mp4"));
    // A preset slow enough that the pass is still running when the converter gives up.
    encode(clip("long.mkv"), destination, twoPasses, QStringLiteral("Placebo"));
    // Every alert is answered and recorded; a second one would show in the count.
    m_answerer->clickButton(QStringLiteral("OK"));
    m_answerer->clickButton(QStringLiteral("OK"));

    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Close"));
    // The job ended on the converter's failure, during the pass it stopped.
    QCOMPARE(m_app.panel->completeLabel->text(),
             QStringLiteral("Encode failed, Pass 1/%1").arg(twoPasses ? 2 : 1));
    const QList<ModalAnswerer::Seen> alerts = m_answerer->seen().mid(m_seenBeforeEncode);
    QCOMPARE(alerts.size(), 1);
    QCOMPARE(alerts.first().title, QStringLiteral("Audio conversion failed"));
    QVERIFY2(alerts.first().informativeText.startsWith(
                 QStringLiteral("The audio converter %1 could not convert ").arg(converter)),
             qPrintable(alerts.first().informativeText));
    QVERIFY2(alerts.first().informativeText.contains(
                 converter + QStringLiteral(": error: the soundtrack is on fire")),
             qPrintable(alerts.first().informativeText));
    QVERIFY2(m_app.panel->textWindow->toPlainText().contains(
                 QStringLiteral("the soundtrack is on fire")),
             qPrintable(m_app.panel->textWindow->toPlainText()));
    // x264 had started and was stopped: no second pass, nothing written, nothing left.
    const qint64 x264 = bundle.pid(QStringLiteral("x264"));
    QVERIFY(x264 > 0);
    QTRY_VERIFY(ProcessTable::hasEnded(x264));
    QCOMPARE(bundle.count(QStringLiteral("x264 start")), 1);
    QVERIFY(!QFileInfo::exists(destination));
    QCOMPARE(besideDestination(), {});
    QVERIFY(ProcessTable::mentioning(m_case->path()).isEmpty());
}

// Cancel, confirmed, while x264 encodes and afconvert still runs: both stop, nothing is left.
void AudioBesideTest::cancelStopsBoth()
{
    RecordingBundle bundle(Converter::Converts, Converter::Hangs);
    const QString destination = m_case->filePath(QStringLiteral("out.mp4"));
    encode(clip("long.mkv"), destination, false, QStringLiteral("Placebo"));
    QTRY_VERIFY_WITH_TIMEOUT(bundle.count(QStringLiteral("afconvert start")) == 1 &&
                                 bundle.count(QStringLiteral("x264 start")) == 1,
                             kJobTimeout);
    const qint64 x264 = bundle.pid(QStringLiteral("x264"));
    const qint64 afconvert = bundle.pid(QStringLiteral("afconvert"));
    QTRY_VERIFY(ProcessTable::isRunning(afconvert));

    m_answerer->clickButton(QStringLiteral("Yes"));
    m_app.panel->closePanelButton->click();
    QCOMPARE(m_answerer->seen().constLast().title, QStringLiteral("Confirm Cancel Encode"));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Close"));
    QCOMPARE(m_app.panel->completeLabel->text(), QStringLiteral("Cancelled, Pass 1/1"));
    QTRY_VERIFY(ProcessTable::hasEnded(x264));
    QTRY_VERIFY(ProcessTable::hasEnded(afconvert));
    QVERIFY(!QFileInfo::exists(destination));
    QCOMPARE(besideDestination(), {});
    QVERIFY(ProcessTable::mentioning(m_case->path()).isEmpty());
    QCOMPARE(QDir(c->temporaryFolder().path()).entryList(QDir::Files), QStringList{"lock"});
}

// A separate audio file without sound: the converter or the encoder's check of that file,
// whichever comes first, ends the job with one alert that names it, before any frame.
void AudioBesideTest::doomedJobFailsBeforeAnyFrame()
{
    MediaFixtures::Clip mute;
    mute.seconds = 1;
    mute.width = 160;
    mute.height = 96;
    mute.audio = false;
    const QString soundless = m_case->filePath(QStringLiteral("soundless.mkv"));
    QVERIFY(MediaFixtures::make(soundless, mute));
    const QString destination = m_case->filePath(QStringLiteral("out.mp4"));
    m_app = buildApplication();
    c = m_app.controller;
    c->awakeFromNib();
    m_app.window->show();
    m_answerer->chooseFile(clip("short.mkv"));
    c->sourceBrowseButton->click();
    c->audioSourceFileBox->setText(soundless);
    c->audioMode->selectItemWithTag(0);
    c->changeAudioMode(c->audioMode);
    c->destFileBox->setText(destination);
    const qsizetype before = m_answerer->seen().size();
    m_app.window->findChild<QPushButton *>(QStringLiteral("encodeButton"))->click();
    m_answerer->clickButton(QStringLiteral("OK"));
    m_answerer->clickButton(QStringLiteral("OK"));

    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Close"));
    QTRY_COMPARE(m_answerer->pending(), 1);
    const QList<ModalAnswerer::Seen> alerts = m_answerer->seen().mid(before);
    QCOMPARE(alerts.size(), 1);
    QVERIFY2(alerts.first().title == QStringLiteral("Audio conversion failed") ||
                 alerts.first().title == QStringLiteral("Encode failed"),
             qPrintable(alerts.first().title));
    qInfo("told by the alert \"%s\"", qPrintable(alerts.first().title));
    QVERIFY2(alerts.first().informativeText.contains(soundless),
             qPrintable(alerts.first().informativeText));
    // x264 never started encoding: not even its first "[info]" lines were written.
    QVERIFY2(!m_app.panel->textWindow->toPlainText().contains(QStringLiteral("x264 [info]")),
             qPrintable(m_app.panel->textWindow->toPlainText()));
    QVERIFY(!QFileInfo::exists(destination));
    QCOMPARE(besideDestination(), QStringList{"soundless.mkv"});
}

QTEST_MAIN(AudioBesideTest)
#include "tst_audiobeside.moc"
