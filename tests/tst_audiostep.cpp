// The AAC pre-encode as a step of the encode job: the panel is up with its lines while the
// converters run beside x264 and the form stays hidden, Cancel asks the usual question and
// "Yes" stops the converter and x264 and removes their files, and a two-pass job converts
// once and hands the same file to both passes. Recording converters and a recording x264 in a
// bundle of the test's own; the converter can be held until the test lets it go.

#include "app/ApplicationBuilder.h"
#include "form/ControllerState.h"
#include "form/TessorController.h"
#include "panel/PanelController.h"
#include "platform/Bundle.h"
#include "widgets/PopUp.h"

#include "GatedEncoder.h"
#include "JobEndWaiter.h"
#include "ModalAnswerer.h"
#include "ProcessTable.h"
#include "RealTools.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace
{

constexpr int kTimeout = 30000;

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The bundle: every program records its runs as <name>.<n>.args (one argument a line) and
// its pid as <name>.<n>.pid. avconv waits for a file "release" before it writes; x264 notes
// what the file after --audiofile held once the conversion had ended.
class FakeBundle
{
public:
    FakeBundle()
    {
        Bundle::setDirectory(m_dir.path());
        const QByteArray record = "D='" + QFile::encodeName(m_dir.path()) +
                                  "'\n"
                                  "n=$(ls \"$D\" | grep -c \"^$NAME\\..*\\.pid$\")\n"
                                  "n=$((n + 1))\n"
                                  ": > \"$D/$NAME.$n.args\"\n"
                                  "for a in \"$@\"; do printf '%s\\n' \"$a\" >> "
                                  "\"$D/$NAME.$n.args\"; done\n"
                                  "echo $$ > \"$D/$NAME.$n.pid\"\n";
        write("avconv", "NAME=avconv\n" + record +
                            "while [ ! -e \"$D/release\" ]; do sleep 0.05; done\n"
                            "eval out=\\${$#}\nprintf FORM > \"$out\"\n");
        write("afconvert", "NAME=afconvert\n" + record +
                               "while [ $# -gt 0 ]; do [ \"$1\" = -o ] && out=$2; shift; done\n"
                               "printf AAC > \"$out\"\n");
        // Like the bundled x264, it reads the AAC only once the mark after --audio-wait is gone.
        write("x264", "NAME=x264\n" + record +
                          "while [ $# -gt 0 ]; do [ \"$1\" = --audiofile ] && a=$2; "
                          "[ \"$1\" = --audio-wait ] && w=$2; shift; done\n"
                          "while [ -n \"$w\" ] && [ -e \"$w\" ]; do sleep 0.05; done\n"
                          "[ -n \"$a\" ] && cat \"$a\" > \"$D/x264.$n.audio\"\n"
                          "echo 'encoded 50 frames, 766.48 fps, 186.76 kb/s'\n");
    }
    ~FakeBundle() { RealTools::useBuiltBundle(); }

    void release() const { QFile(file("release")).open(QIODevice::WriteOnly); }
    int runs(const QString &name) const
    {
        return QDir(m_dir.path()).entryList({name + ".*.pid"}).size();
    }
    QStringList arguments(const QString &name, int run) const
    {
        QStringList lines =
            readAll(file(QStringLiteral("%1.%2.args").arg(name).arg(run))).split('\n');
        lines.removeLast();
        return lines;
    }
    qint64 pid(const QString &name, int run) const
    {
        return readAll(file(QStringLiteral("%1.%2.pid").arg(name).arg(run))).trimmed().toLongLong();
    }
    QString audioSeen(int run) const
    {
        return readAll(file(QStringLiteral("x264.%1.audio").arg(run)));
    }

private:
    QString file(const QString &name) const { return m_dir.filePath(name); }
    void write(const QString &name, const QByteArray &body)
    {
        QFile script(file(name));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n" + body);
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    QTemporaryDir m_dir;
};

// Answers the next question with `button` once `ready()` holds, then runs `after`.
class HeldAnswer : public QObject
{
public:
    HeldAnswer(std::function<bool()> ready, QString button)
        : m_ready(std::move(ready)), m_button(std::move(button))
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }
    std::function<void()> onOpen; // once, when the question is first seen
    QString title;

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (title.isEmpty()) {
            title = box->text();
            if (onOpen)
                onOpen();
        }
        if (!m_ready())
            return;
        m_timer.stop();
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == m_button)
                button->click();
        }
    }
    std::function<bool()> m_ready;
    QString m_button;
    QTimer m_timer;
};

} // namespace

class AudioStepTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void panelIsUpWhileConverting();
    void cancelWhileConverting_data();
    void cancelWhileConverting();
    void twoPassJobConvertsOnce();
    void cancelConfirmedAfterAPassEnded_data();
    void cancelConfirmedAfterAPassEnded();

private:
    // An AAC job (bitrate or CRF) from an accepted source with a separate audio file.
    void prepareForm(bool twoPasses);
    void pressEncode();
    // The files in the app's folder besides its lock.
    QStringList inFolder() const;

    Application m_app;
    TessorController *c = nullptr;
    std::unique_ptr<QTemporaryDir> m_media;
    RealTools m_tools;
};

void AudioStepTest::init()
{
    m_media = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tools.useOwnTmpdir());
}

void AudioStepTest::cleanup()
{
    destroyApplication(m_app);
    // Whatever a case did, the app's folder went with it.
    QCOMPARE(m_tools.leftInTmpdir(), {});
    m_tools.restoreTmpdir();
}

void AudioStepTest::prepareForm(bool twoPasses)
{
    m_app = buildApplication();
    c = m_app.controller;
    const QString source = m_media->filePath("source.mkv");
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("the fake encoder never reads it");
    file.close();
    c->sourceFileBox->setText(source);
    c->audioSourceFileBox->setText(m_media->filePath("sound track.wav"));
    c->destFileBox->setText(m_media->filePath("out.mkv"));
    controllerState().sourceWidth = 160;
    controllerState().sourceHeight = 120;
    c->encodeMode->selectItemWithTag(twoPasses ? 1 : 0);
    c->changeRateMode(c->encodeMode);
    c->audioMode->selectItemWithTag(0);
    c->changeAudioMode(c->audioMode);
    c->audioQuality->selectItemWithTag(3);
    m_app.window->show();
}

void AudioStepTest::pressEncode()
{
    auto *button = m_app.window->findChild<QPushButton *>(QStringLiteral("encodeButton"));
    QVERIFY(button);
    button->click();
}

QStringList AudioStepTest::inFolder() const
{
    const QString folder = c->temporaryFolder().path();
    if (folder.isEmpty())
        return {};
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    files.removeOne(QStringLiteral("lock"));
    return files;
}

// While avconv runs, the event loop goes on: the panel shows the line of the running pass,
// the form is hidden, the button reads "Cancel" for a job that is under way, and x264 runs
// beside the conversion, told to wait for the AAC.
void AudioStepTest::panelIsUpWhileConverting()
{
    FakeBundle bundle;
    prepareForm(false);
    pressEncode();
    QTRY_COMPARE_WITH_TIMEOUT(bundle.runs("avconv"), 1, kTimeout);
    QVERIFY(m_app.encodePanel->isVisible());
    QVERIFY(!m_app.window->isVisible());
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Cancel"));
    QVERIFY(c->findRunning);
    QCOMPARE(controllerState().currentPass, 1);
    QCOMPARE(m_app.panel->textWindow->toPlainText(),
             QStringLiteral("Audio conversion pass 1...\n"));
    QTRY_COMPARE_WITH_TIMEOUT(bundle.runs("x264"), 1, kTimeout);
    const QStringList x264 = bundle.arguments("x264", 1);
    const qsizetype audio = x264.indexOf("--audiofile");
    QVERIFY(audio > 0);
    const QString aac = x264.value(audio + 1);
    QCOMPARE(x264.mid(audio, 6),
             QStringList({"--audiofile", aac, "--audio-check", c->audioSourceFileBox->text(),
                          "--audio-wait", aac.chopped(4) + ".converting"}));

    bundle.release();
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
    QCOMPARE(bundle.runs("afconvert"), 1);
    QCOMPARE(bundle.runs("x264"), 1);
    QCOMPARE(bundle.audioSeen(1), QStringLiteral("AAC"));
    QCOMPARE(inFolder(), {});
}

void AudioStepTest::cancelWhileConverting_data()
{
    QTest::addColumn<QString>("answer");
    // avconv ends while the question is open: nothing moves on until the answer.
    QTest::addColumn<bool>("endsUnderQuestion");
    QTest::newRow("Yes") << "Yes" << false;
    QTest::newRow("No") << "No" << false;
    QTest::newRow("Yes, avconv ended under the question") << "Yes" << true;
    QTest::newRow("No, avconv ended under the question") << "No" << true;
}

void AudioStepTest::cancelWhileConverting()
{
    QFETCH(QString, answer);
    QFETCH(bool, endsUnderQuestion);
    FakeBundle bundle;
    prepareForm(false);
    pressEncode();
    QTRY_COMPARE_WITH_TIMEOUT(bundle.runs("avconv"), 1, kTimeout);
    const qint64 avconv = bundle.pid("avconv", 1);
    // avconv was handed an AIFF in the app's folder, which exists while it runs.
    const QString aiff = bundle.arguments("avconv", 1).value(2);
    QCOMPARE(QFileInfo(aiff).path(), c->temporaryFolder().path());
    // The AIFF, the AAC reserved beside it and the mark of the conversion under way.
    QCOMPARE(inFolder().size(), 3);

    HeldAnswer question([&] { return !endsUnderQuestion || !ProcessTable::isRunning(avconv); },
                        answer);
    if (endsUnderQuestion)
        question.onOpen = [&] { bundle.release(); };
    m_app.panel->closePanelButton->click();
    QCOMPARE(question.title, QStringLiteral("Confirm Cancel Encode"));

    if (answer == QLatin1String("Yes")) {
        QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Close"));
        QVERIFY(!c->findRunning);
        QCOMPARE(controllerState().currentPass, 0);
        QVERIFY(m_app.encodePanel->isVisible());
        QTRY_VERIFY(ProcessTable::isGone(avconv));
        // x264, which ran beside it waiting for the AAC, was stopped too.
        QCOMPARE(bundle.runs("x264"), 1);
        QTRY_VERIFY(ProcessTable::hasEnded(bundle.pid("x264", 1)));
        QCOMPARE(inFolder(), {});
        QTest::qWait(500); // a next step would have started by now
        QCOMPARE(bundle.runs("afconvert"), 0);
        QCOMPARE(bundle.runs("x264"), 1);
        QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Close"));
        m_app.panel->closePanelButton->click();
        QVERIFY(m_app.window->isVisible());
        QVERIFY(!m_app.encodePanel->isVisible());
        return;
    }
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Cancel"));
    QVERIFY(c->findRunning);
    bundle.release();
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
    QCOMPARE(bundle.runs("afconvert"), 1);
    QCOMPARE(bundle.runs("x264"), 1);
    QCOMPARE(bundle.audioSeen(1), QStringLiteral("AAC"));
    QCOMPARE(inFolder(), {});
}

// Pass 1 and pass 2 get the one AAC made beside pass 1: avconv and afconvert run once.
void AudioStepTest::twoPassJobConvertsOnce()
{
    FakeBundle bundle;
    bundle.release();
    prepareForm(true);
    pressEncode();
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
    QCOMPARE(bundle.runs("avconv"), 1);
    QCOMPARE(bundle.runs("afconvert"), 1);
    QCOMPARE(bundle.runs("x264"), 2);
    const QStringList pass1 = bundle.arguments("x264", 1), pass2 = bundle.arguments("x264", 2);
    QCOMPARE(pass1.mid(0, 4), QStringList({"--bitrate", "1000", "--pass", "1"}));
    QCOMPARE(pass2.mid(0, 4), QStringList({"--bitrate", "1000", "--pass", "2"}));
    // Pass 1 started beside the conversion; pass 2 may have too. Besides that word, the
    // passes are given the same vector, and the same AAC.
    const auto withoutPending = [](QStringList arguments) {
        const qsizetype at = arguments.indexOf("--audio-check");
        if (at >= 0)
            arguments.remove(at, 4);
        return arguments;
    };
    QVERIFY(pass1.contains("--audio-wait"));
    QCOMPARE(withoutPending(pass1).mid(4), withoutPending(pass2).mid(4));
    const QString aac = pass2.value(pass2.indexOf("--audiofile") + 1);
    QCOMPARE(bundle.arguments("afconvert", 1),
             QStringList({"-d", "aac", "-q", "96", "-o", aac, aac.chopped(4) + ".aiff"}));
    QCOMPARE(bundle.audioSeen(1), QStringLiteral("AAC"));
    QCOMPARE(bundle.audioSeen(2), QStringLiteral("AAC"));
    // The job's file goes with the job.
    QVERIFY(!QFile::exists(aac));
    QCOMPARE(inFolder(), {});
}

// A pass ends by itself while "Are you sure you want to cancel encoding?" is open: Yes ends
// the job cancelled ("Close"), with no further pass; No lets it go on to "Done!".
void AudioStepTest::cancelConfirmedAfterAPassEnded_data()
{
    QTest::addColumn<int>("pass");
    QTest::addColumn<QString>("answer");
    QTest::newRow("Yes, pass 1 of 2") << 1 << "Yes";
    QTest::newRow("Yes, pass 2 of 2") << 2 << "Yes";
    QTest::newRow("No, pass 1 of 2") << 1 << "No";
}

void AudioStepTest::cancelConfirmedAfterAPassEnded()
{
    QFETCH(int, pass);
    QFETCH(QString, answer);
    GatedEncoder encoder;
    Bundle::setDirectory(encoder.directory());
    prepareForm(true);
    // No audio step: the passes alone.
    c->audioSourceFileBox->clear();
    pressEncode();
    for (int earlier = 1; earlier < pass; ++earlier) {
        QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(earlier), kTimeout);
        encoder.release(earlier);
    }
    QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(pass), kTimeout);
    QCOMPARE(controllerState().currentPass, pass);

    HeldAnswer question([&] { return encoder.hasEnded(pass); }, answer);
    question.onOpen = [&] { encoder.release(pass); };
    m_app.panel->closePanelButton->click();
    QCOMPARE(question.title, QStringLiteral("Confirm Cancel Encode"));
    if (answer == QLatin1String("No")) {
        QTRY_VERIFY_WITH_TIMEOUT(encoder.isWaiting(2), kTimeout);
        encoder.release(2);
        QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kTimeout));
        QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
    } else {
        QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Close"));
        QVERIFY(!c->findRunning);
        QCOMPARE(controllerState().currentPass, 0);
        QTest::qWait(300); // a next pass would have started by now
        QVERIFY(!encoder.isWaiting(pass + 1));
        QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Close"));
    }
    QCOMPARE(inFolder(), {});
    Bundle::setDirectory(QString::fromUtf8(TESSOR_BUNDLE_DIR));
}

QTEST_MAIN(AudioStepTest)
#include "tst_audiostep.moc"
