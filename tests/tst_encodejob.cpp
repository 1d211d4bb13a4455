// The encode job: the checks before a job, the switch to the progress panel, one pass in CRF
// mode and two in bitrate mode, "Done!", the cancel with "Close", and closing the panel.
// Jobs run a small fake x264 in a temporary bundle that replays real x264 output in chosen
// chunks and records its arguments; one job runs the real bundled x264 through the form.

#include "app/ApplicationBuilder.h"
#include "form/ControllerState.h"
#include "form/TessorController.h"
#include "job/EncodeJob.h"
#include "job/JobRunner.h"
#include "panel/PanelController.h"
#include "platform/Bundle.h"
#include "widgets/Dialogs.h"
#include "widgets/DoubleProgressBar.h"
#include "widgets/PopUp.h"

#include "FakeTool.h"
#include "JobEndWaiter.h"
#include "MediaFixtures.h"
#include "ModalAnswerer.h"
#include "ProcessTable.h"
#include "RealTools.h"
#include "StreamProbe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr int kJobTimeout = 30000;

// Real x264 0.164 output of a 50-frame encode, cut where its writes are.
const char kIndexing[] = "ffms [info]: indexing input file [32.9%]  \r";
const char kHeader[] = "ffms [info]: 160x120p 1:1 @ 25/1 fps (vfr)\n"
                       "x264 [info]: using SAR=1/1\n"
                       "x264 [info]: using cpu capabilities: MMX2 SSE2Fast SSSE3 SSE4.2 AVX\n"
                       "x264 [info]: profile High, level 1.1, 4:2:0, 8-bit\n";
const char kProgress1[] = "[24.0%] 12/50 frames, 29.79 fps, 1069.79 kb/s, eta 0:00:05  \r";
const char kProgress2[] = "[62.0%] 31/50 frames, 31.86 fps, 1062.65 kb/s, eta 0:00:02  \r";
const char kClosing[] =
    "                                                                               \r"
    "x264 [info]: frame I:1     Avg QP:18.10  size:  2904\n"
    "x264 [info]: frame P:22    Avg QP:22.92  size:  1304\n"
    "x264 [info]: frame B:27    Avg QP:28.17  size:   533\n"
    "x264 [info]: consecutive B-frames: 20.0% 12.0% 36.0% 32.0%\n"
    "x264 [info]: 8x8 transform intra:17.6% inter:45.4%\n"
    "x264 [info]: kb/s:183.88\n"
    "\n";
const char kEncoded[] = "encoded 50 frames, 766.48 fps, 186.76 kb/s\n";

// The text a whole pass leaves in the output view when each piece was its own chunk.
QString shownOfPass()
{
    return QString::fromUtf8(kHeader) + QString::fromUtf8(kClosing) + QString::fromUtf8(kEncoded);
}

// The view keeps a carriage return as a line break and gives it back as a line feed.
QString asShown(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// A fake x264 in a bundle directory of its own. Run n (counted from 1) records its arguments
// in args.n and its process id in pid.n, then replays the steps given for it; runs without
// steps write nothing and exit.
class FakeEncoder
{
public:
    FakeEncoder() { Bundle::setDirectory(m_dir.path()); }

    QString path() const { return m_dir.filePath(QStringLiteral("x264")); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

    // One write of exactly these bytes.
    void write(int run, const QByteArray &bytes)
    {
        const QString name = QStringLiteral("chunk.%1.%2").arg(run).arg(m_steps[run].size());
        QFile chunk(file(name));
        QVERIFY(chunk.open(QIODevice::WriteOnly));
        chunk.write(bytes);
        m_steps[run] << QStringLiteral("cat \"$D/%1\"; sleep 0.4").arg(name);
    }
    // Shell commands of its own.
    void step(int run, const QByteArray &commands) { m_steps[run] << QString::fromUtf8(commands); }
    // The whole real output of one pass, each piece its own write.
    void writePass(int run)
    {
        for (const char *piece : {kIndexing, kHeader, kProgress1, kProgress2, kClosing, kEncoded})
            write(run, piece);
    }
    // Waits, still running, until release(run) or until it is terminated.
    void block(int run)
    {
        m_steps[run] << QStringLiteral("touch \"$D/blocked.%1\"; while [ ! -e \"$D/release.%1\" ]; "
                                       "do sleep 0.05; done")
                            .arg(run);
    }
    void release(int run) const
    {
        QFile(file(QStringLiteral("release.%1").arg(run))).open(QIODevice::WriteOnly);
    }
    bool isBlocked(int run) const
    {
        return QFile::exists(file(QStringLiteral("blocked.%1").arg(run)));
    }
    // Written after the last step, just before the script exits.
    bool hasEnded(int run) const
    {
        return QFile::exists(file(QStringLiteral("ended.%1").arg(run)));
    }

    void install()
    {
        QString script = QStringLiteral("#!/bin/sh\nD='%1'\n").arg(m_dir.path());
        script += QStringLiteral(
            "n=$(cat \"$D/count\" 2>/dev/null || echo 0)\nn=$((n + 1))\necho \"$n\" > "
            "\"$D/count\"\n"
            "echo $$ > \"$D/pid.$n\"\n: > \"$D/args.$n\"\n"
            "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$D/args.$n\"; done\ncase $n in\n");
        for (auto it = m_steps.cbegin(); it != m_steps.cend(); ++it)
            script += QStringLiteral("%1)\n%2\n;;\n").arg(it.key()).arg(it.value().join('\n'));
        script += QStringLiteral("esac\ntouch \"$D/ended.$n\"\n");
        QVERIFY(writeExecutable(path(), script.toUtf8()));
    }

    int runs() const
    {
        QFile count(file(QStringLiteral("count")));
        return count.open(QIODevice::ReadOnly) ? count.readAll().trimmed().toInt() : 0;
    }
    QStringList arguments(int run) const
    {
        QFile args(file(QStringLiteral("args.%1").arg(run)));
        if (!args.open(QIODevice::ReadOnly))
            return {};
        QStringList list = QString::fromUtf8(args.readAll()).split('\n');
        list.removeLast();
        return list;
    }
    pid_t pid(int run) const
    {
        QFile pid(file(QStringLiteral("pid.%1").arg(run)));
        return pid.open(QIODevice::ReadOnly) ? pid.readAll().trimmed().toInt() : 0;
    }

private:
    QTemporaryDir m_dir;
    QMap<int, QStringList> m_steps;
};

// Answers the next message box with `button` only once `ready()` holds, and notes what the
// job looked like at that moment.
class LateAnswer : public QObject
{
public:
    LateAnswer(std::function<bool()> ready, QString button, std::function<void()> atAnswer)
        : m_ready(std::move(ready)), m_button(std::move(button)), m_atAnswer(std::move(atAnswer))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }
    bool answered() const { return m_answered; }
    QString title;

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (m_answered || !box || !box->isVisible() || !m_ready())
            return;
        title = box->text();
        m_answered = true;
        m_atAnswer();
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == m_button) {
                button->click();
                return;
            }
        }
    }
    std::function<bool()> m_ready;
    QString m_button;
    std::function<void()> m_atAnswer;
    QTimer m_timer;
    bool m_answered = false;
};

} // namespace

class EncodeJobTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusedBeforeTheJob_data();
    void refusedBeforeTheJob();
    void crfJob();
    void bitrateJobRunsTwoPasses();
    void cancel_data();
    void cancel();
    void outputEndsWhileCancelQuestionIsOpen_data();
    void outputEndsWhileCancelQuestionIsOpen();
    void encoderErrorEndsTheJob();
    void passOutcomeFromStatus_data();
    void passOutcomeFromStatus();
    void launchFailure();
    void nothingToRunGivesTheFormBack();
    void realEncoder();
    void helperKilledFromOutsideLeavesNothing_data();
    void helperKilledFromOutsideLeavesNothing();
    void secondJobStartsClean_data();
    void secondJobStartsClean();
    void panelFollowsEveryJobOfTheRunner();
    void parseOutputFeedsTheRunningJob();

private:
    // Fills the form as an accepted source would, shows the main window and presses Encode.
    void prepareForm(const QString &source, const QString &destination);
    void pressEncode();
    void useBitrateMode();
    void expectIdleWithForm();

    Application m_app;
    TessorController *c = nullptr;
    std::unique_ptr<QTemporaryDir> m_dir;
    QTemporaryDir &m_media() { return *m_dir; }
    QString m_source;
};

void EncodeJobTest::init()
{
    RealTools::useBuiltBundle();
    m_app = buildApplication();
    c = m_app.controller;
    m_dir = std::make_unique<QTemporaryDir>();
    m_source = m_media().filePath(QStringLiteral("source.mkv"));
    QFile source(m_source);
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("not really a video: the fake encoder never reads it");
}

void EncodeJobTest::cleanup()
{
    // A job a failed test left running must not outlive its fake bundle.
    if (auto task = controllerState().encoderTask) {
        c->findRunning = true;
        c->execx264();
    }
    destroyApplication(m_app);
    RealTools::useBuiltBundle();
}

void EncodeJobTest::prepareForm(const QString &source, const QString &destination)
{
    controllerState().sourceWidth = 160;
    controllerState().sourceHeight = 120;
    c->sourceFileBox->setText(source);
    c->destFileBox->setText(destination);
    c->audioSourceFileBox->clear();
    c->awakeFromNib(); // takes the x264 of the bundle now set
    controllerState().sourceWidth = 160;
    controllerState().sourceHeight = 120;
    m_app.window->show();
}

void EncodeJobTest::pressEncode()
{
    auto *button = m_app.window->findChild<QPushButton *>(QStringLiteral("encodeButton"));
    QVERIFY(button);
    button->click();
}

void EncodeJobTest::useBitrateMode()
{
    c->encodeMode->selectItemWithTag(1);
    c->changeRateMode(c->encodeMode);
}

void EncodeJobTest::expectIdleWithForm()
{
    QVERIFY(m_app.window->isVisible());
    QVERIFY(!m_app.encodePanel->isVisible());
    QCOMPARE(controllerState().currentPass, 0);
    QVERIFY(!c->findRunning);
    QVERIFY(!controllerState().encoderTask);
}

void EncodeJobTest::refusedBeforeTheJob_data()
{
    QTest::addColumn<bool>("sourceAccepted");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("audioSource");
    QTest::addColumn<bool>("encoderPresent");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer");

    const QString a1 = "No source file", a1t = "You have not selected a source file.";
    const QString a4 = "Invalid destination filename",
                  a4t = "Destination filename must end in .mkv or .mp4";
    const QString same = "Invalid destination file",
                  samet = "The destination is one of the source files. Choose another destination.";
    // $D is the media directory, $S the source file in it.
    QTest::newRow("typed path right after start") << false << "$S"
                                                  << "$D/out.mkv"
                                                  << "" << true << a1 << a1t << "OK";
    QTest::newRow("chosen source whose field was cleared") << true << ""
                                                           << "$D/out.mkv"
                                                           << "" << true << a1 << a1t << "OK";
    QTest::newRow("missing source") << true << "$D/missing.mkv"
                                    << "$D/out.mkv"
                                    << "" << true << "Source File Not Found"
                                    << "The source file could not be found."
                                    << "OK";
    QTest::newRow("a directory counts as existing, no destination")
        << true << "$D"
        << ""
        << "" << true << "No destination file"
        << "You have not chosen a destination file."
        << "OK";
    QTest::newRow("three characters") << true << "$S"
                                      << "a.m"
                                      << "" << true << a4 << a4t << "OK";
    QTest::newRow("other extension") << true << "$S"
                                     << "$D/out.avi"
                                     << "" << true << a4 << a4t << "OK";
    QTest::newRow("destination is the source") << true << "$S"
                                               << "$S"
                                               << "" << true << same << samet << "OK";
    QTest::newRow("destination links to the source") << true << "$S"
                                                     << "$D/link.mkv"
                                                     << "" << true << same << samet << "OK";
    QTest::newRow("destination is a hard link of the audio source")
        << true << "$S"
        << "$D/hard.mp4"
        << "$D/audio.m4a" << true << same << samet << "OK";
    QTest::newRow("no encoder in the bundle")
        << true << "$S"
        << "$D/out.mkv"
        << "" << false << "Encoder not found"
        << "Tessor's x264 encoder is missing from its installation. Reinstall Tessor."
        << "OK";
    QTest::newRow("existing destination, overwrite answered No")
        << true << "$S"
        << "$D/exists.mkv"
        << "" << true << "Confirm Overwrite"
        << "Destination file exists. Do you want to overwrite?\n\n$D/exists.mkv"
        << "No";
}

void EncodeJobTest::refusedBeforeTheJob()
{
    QFETCH(bool, sourceAccepted);
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, audioSource);
    QFETCH(bool, encoderPresent);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, answer);

    const QString dir = m_media().path();
    const auto expand = [&](QString s) { return s.replace("$S", m_source).replace("$D", dir); };
    const QByteArray sourceBytes = [&] {
        QFile f(m_source);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(QFile::link(m_source, expand("$D/link.mkv")));
    QFile audio(expand("$D/audio.m4a"));
    QVERIFY(audio.open(QIODevice::WriteOnly));
    audio.write("audio");
    audio.close();
    QCOMPARE(::link(QFile::encodeName(audio.fileName()).constData(),
                    QFile::encodeName(expand("$D/hard.mp4")).constData()),
             0);
    QFile exists(expand("$D/exists.mkv"));
    QVERIFY(exists.open(QIODevice::WriteOnly));
    exists.write("keep me");
    exists.close();

    FakeEncoder fake;
    if (encoderPresent)
        fake.install();
    if (!sourceAccepted) {
        c->awakeFromNib();
        c->sourceFileBox->setText(expand(source));
        c->destFileBox->setText(expand(destination));
        m_app.window->show();
    } else {
        prepareForm(expand(source), expand(destination));
    }
    c->audioSourceFileBox->setText(expand(audioSource));
    const QString before = m_app.panel->closePanelButton->text();

    ModalAnswerer answerer;
    answerer.clickButton(answer);
    pressEncode();

    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, title);
    QCOMPARE(answerer.seen().first().informativeText, expand(text));
    expectIdleWithForm();
    QCOMPARE(m_app.panel->closePanelButton->text(), before);
    QCOMPARE(fake.runs(), 0);
    QFile sourceAfter(m_source);
    QVERIFY(sourceAfter.open(QIODevice::ReadOnly));
    QCOMPARE(sourceAfter.readAll(), sourceBytes);
    QVERIFY(exists.open(QIODevice::ReadOnly));
    QCOMPARE(exists.readAll(), QByteArray("keep me"));
    for (const char *name : {"link.mkv", "audio.m4a", "hard.mp4", "exists.mkv"})
        QFile::remove(expand(QStringLiteral("$D/") + name));
}

// One pass, from the panel's first appearance to the form's return. The destination's
// capital extension passes the check and reaches the encoder unchanged.
void EncodeJobTest::crfJob()
{
    FakeEncoder fake;
    fake.write(1, kIndexing);
    fake.write(1, kHeader);
    fake.write(1, kProgress1);
    fake.block(1);
    fake.write(1, kProgress2);
    fake.write(1, kClosing);
    fake.write(1, kEncoded);
    fake.install();
    const QString destination = m_media().filePath(QStringLiteral("out.MP4"));
    prepareForm(m_source, destination);
    m_app.panel->textWindow->setPlainText(QStringLiteral("left over from the form"));
    const int attention = Dialogs::attentionRequestCount();

    ModalAnswerer answerer;
    pressEncode();
    QVERIFY(!m_app.window->isVisible());
    QVERIFY(m_app.encodePanel->isVisible());
    QCOMPARE(controllerState().currentPass, 1);
    QVERIFY(c->findRunning);
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Cancel"));
    QVERIFY(m_app.panel->textWindow->toPlainText().isEmpty());

    QTRY_VERIFY_WITH_TIMEOUT(fake.isBlocked(1), kJobTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(m_app.panel->progBar->doubleValue(), 24.0, kJobTimeout);
    QCOMPARE(m_app.panel->completeLabel->text(), QStringLiteral("24.0% Completed, Pass 1/1"));
    QCOMPARE(m_app.panel->fpsLabel->text(), QStringLiteral("FPS: 29.79"));
    QCOMPARE(m_app.panel->etaLabel->text(), QStringLiteral("Remaining: 0:00:05  "));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Cancel"));
    fake.release(1);

    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
    QCOMPARE(controllerState().currentPass, 0);
    QVERIFY(!c->findRunning);
    QVERIFY(!controllerState().encoderTask);
    QCOMPARE(m_app.panel->progBar->doubleValue(), 100.0);
    QCOMPARE(m_app.panel->completeLabel->text(), QStringLiteral("100.0% Completed, Pass 1/1"));
    QCOMPARE(m_app.panel->fpsLabel->text(), QStringLiteral("FPS: 31.86"));
    QCOMPARE(m_app.panel->etaLabel->text(), QStringLiteral("Remaining: 0:00:00"));
    QCOMPARE(m_app.panel->textWindow->toPlainText(), asShown(shownOfPass()));
    QCOMPARE(Dialogs::attentionRequestCount() - attention, 1);
    QVERIFY(answerer.seen().isEmpty());
    QVERIFY(m_app.encodePanel->isVisible());

    QCOMPARE(fake.runs(), 1);
    const QStringList args = fake.arguments(1);
    QCOMPARE(args.mid(0, 2), QStringList({"--crf", "20"}));
    QCOMPARE(args.mid(args.size() - 3), QStringList({"-o", destination, m_source}));

    m_app.panel->closePanelButton->click();
    expectIdleWithForm();
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Cancel"));
}

// Two passes with a fresh vector each; the view is emptied between them, and only the end of
// the second pass says "Done!". An existing destination answered "Yes" goes ahead.
void EncodeJobTest::bitrateJobRunsTwoPasses()
{
    FakeEncoder fake;
    fake.writePass(1);
    fake.write(2, kIndexing);
    fake.write(2, kHeader);
    fake.block(2);
    fake.write(2, kProgress1);
    fake.write(2, kClosing);
    fake.write(2, kEncoded);
    fake.install();
    const QString destination = m_media().filePath(QStringLiteral("out.mkv"));
    QFile existing(destination);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    prepareForm(m_source, destination);
    useBitrateMode();
    const int attention = Dialogs::attentionRequestCount();

    ModalAnswerer answerer;
    answerer.clickButton(QStringLiteral("Yes"));
    pressEncode();
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Confirm Overwrite"));
    QVERIFY(m_app.encodePanel->isVisible());

    QTRY_VERIFY_WITH_TIMEOUT(fake.isBlocked(2), kJobTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(m_app.panel->textWindow->toPlainText(), QString::fromUtf8(kHeader),
                              kJobTimeout);
    // Pass 1's encoded did not count as the end; the bar still shows pass 1's last percent.
    QCOMPARE(controllerState().currentPass, 2);
    QVERIFY(c->findRunning);
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Cancel"));
    QCOMPARE(m_app.panel->progBar->doubleValue(), 62.0);
    QCOMPARE(m_app.panel->completeLabel->text(), QStringLiteral("62.0% Completed, Pass 1/2"));
    QCOMPARE(Dialogs::attentionRequestCount(), attention);
    fake.release(2);

    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
    QCOMPARE(m_app.panel->completeLabel->text(), QStringLiteral("100.0% Completed, Pass 2/2"));
    QCOMPARE(m_app.panel->textWindow->toPlainText(), asShown(shownOfPass()));
    QCOMPARE(Dialogs::attentionRequestCount() - attention, 1);
    QCOMPARE(controllerState().currentPass, 0);
    QVERIFY(!controllerState().encoderTask);
    QCOMPARE(fake.runs(), 2);
    const QStringList pass1 = fake.arguments(1), pass2 = fake.arguments(2);
    QCOMPARE(pass1.mid(0, 4), QStringList({"--bitrate", "1000", "--pass", "1"}));
    QCOMPARE(pass2.mid(0, 4), QStringList({"--bitrate", "1000", "--pass", "2"}));
    QCOMPARE(pass1.mid(4), pass2.mid(4));

    // A second job shows none of the first one's figures, from its start until its own
    // progress arrives.
    FakeEncoder second;
    second.write(1, kHeader);
    second.block(1);
    second.install();
    m_app.panel->closePanelButton->click();
    expectIdleWithForm();
    c->setX264Path(second.path());
    c->encodeMode->selectItemWithTag(0);
    c->changeRateMode(c->encodeMode);
    answerer.clickButton(QStringLiteral("Yes"));
    pressEncode();
    QTRY_VERIFY_WITH_TIMEOUT(second.isBlocked(1), kJobTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(m_app.panel->textWindow->toPlainText(), QString::fromUtf8(kHeader),
                              kJobTimeout);
    QCOMPARE(m_app.panel->progBar->doubleValue(), 0.0);
    QCOMPARE(m_app.panel->completeLabel->text(), QStringLiteral("Starting…"));
    QCOMPARE(m_app.panel->fpsLabel->text(), QString());
    QCOMPARE(m_app.panel->etaLabel->text(), QString());
    second.release(1);
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
}

void EncodeJobTest::cancel_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("Yes") << "Yes";
    QTest::newRow("No") << "No";
}

// Cancel during pass 1 of a bitrate job. "Yes" stops the encoder, starts no second pass and
// leaves "Close"; "No" lets the job go on as if nothing happened.
void EncodeJobTest::cancel()
{
    QFETCH(QString, answer);
    FakeEncoder fake;
    fake.write(1, kHeader);
    fake.write(1, kProgress1);
    fake.block(1);
    fake.write(1, kClosing);
    fake.write(1, kEncoded);
    fake.writePass(2);
    fake.install();
    prepareForm(m_source, m_media().filePath(QStringLiteral("out.mkv")));
    useBitrateMode();
    pressEncode();
    QTRY_VERIFY_WITH_TIMEOUT(fake.isBlocked(1), kJobTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(m_app.panel->progBar->doubleValue(), 24.0, kJobTimeout);

    ModalAnswerer answerer;
    answerer.clickButton(answer);
    m_app.panel->closePanelButton->click();
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Confirm Cancel Encode"));
    QCOMPARE(answerer.seen().first().informativeText,
             QStringLiteral("Are you sure you want to cancel encoding?"));

    if (answer == QLatin1String("Yes")) {
        QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Close"));
        // No countdown is left of a pass that will not go on.
        QCOMPARE(m_app.panel->completeLabel->text(), QStringLiteral("Cancelled, Pass 1/2"));
        QCOMPARE(m_app.panel->etaLabel->text(), QString());
        QCOMPARE(controllerState().currentPass, 0);
        QVERIFY(!c->findRunning);
        QVERIFY(!controllerState().encoderTask);
        QVERIFY(m_app.encodePanel->isVisible());
        QTRY_VERIFY(ProcessTable::isGone(fake.pid(1)));
        QVERIFY(!fake.hasEnded(1));
        // No second pass began: its start would have emptied the view.
        QCOMPARE(m_app.panel->textWindow->toPlainText(), QString::fromUtf8(kHeader));
        QTest::qWait(500); // a second pass would have started by now
        QCOMPARE(fake.runs(), 1);
        QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Close"));
        m_app.panel->closePanelButton->click();
        expectIdleWithForm();
        QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Cancel"));
    } else {
        QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Cancel"));
        QCOMPARE(controllerState().currentPass, 1);
        QVERIFY(c->findRunning);
        QVERIFY(!ProcessTable::isGone(fake.pid(1)));
        fake.release(1);
        QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
        QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
        QCOMPARE(fake.runs(), 2);
        QCOMPARE(m_app.panel->completeLabel->text(), QStringLiteral("100.0% Completed, Pass 2/2"));
    }
}

void EncodeJobTest::outputEndsWhileCancelQuestionIsOpen_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("bitrate");
    QTest::newRow("No: the job goes on to pass 2") << "No" << true;
    QTest::newRow("Yes: a cancel") << "Yes" << true;
    // The work was done while the question was open: Yes is a cancel all the same.
    QTest::newRow("Yes after the last pass ended: a cancel") << "Yes" << false;
}

// The encoder writes its last chunks and exits while the question is up. Nothing of that is
// handled until the answer; then "No" goes on to the next pass and "Yes" ends as a cancel.
void EncodeJobTest::outputEndsWhileCancelQuestionIsOpen()
{
    QFETCH(QString, answer);
    QFETCH(bool, bitrate);
    FakeEncoder fake;
    fake.write(1, kHeader);
    fake.write(1, kProgress1);
    fake.block(1);
    fake.write(1, kProgress2);
    fake.write(1, kClosing);
    fake.write(1, kEncoded);
    fake.writePass(2);
    fake.install();
    prepareForm(m_source, m_media().filePath(QStringLiteral("out.mkv")));
    if (bitrate)
        useBitrateMode();
    pressEncode();
    QTRY_VERIFY_WITH_TIMEOUT(fake.isBlocked(1), kJobTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(m_app.panel->progBar->doubleValue(), 24.0, kJobTimeout);

    struct AtAnswer {
        bool findRunning = false;
        int currentPass = -1;
        double bar = -1;
        QString button;
    } atAnswer;
    bool released = false;
    LateAnswer late(
        [&] {
            if (!released) {
                fake.release(1);
                released = true;
            }
            return fake.hasEnded(1) && ProcessTable::hasEnded(fake.pid(1));
        },
        answer,
        [&] {
            atAnswer = {c->findRunning, controllerState().currentPass,
                        m_app.panel->progBar->doubleValue(), m_app.panel->closePanelButton->text()};
        });
    m_app.panel->closePanelButton->click();
    QVERIFY(late.answered());
    QCOMPARE(late.title, QStringLiteral("Confirm Cancel Encode"));
    // The end of output was held while the question was open.
    QVERIFY(atAnswer.findRunning);
    QCOMPARE(atAnswer.currentPass, 1);
    QCOMPARE(atAnswer.bar, 24.0);
    QCOMPARE(atAnswer.button, QStringLiteral("Cancel"));

    if (!bitrate) {
        // The held output is delivered on the way out, and the job ends as the cancel the
        // user confirmed, not "Done!".
        QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Close"));
        QCOMPARE(m_app.panel->completeLabel->text(), QStringLiteral("Cancelled, Pass 1/1"));
        QCOMPARE(controllerState().currentPass, 0);
        QVERIFY(!c->findRunning);
        QVERIFY(!controllerState().encoderTask);
        QVERIFY(m_app.panel->textWindow->toPlainText().endsWith(QString::fromUtf8(kEncoded)));
        m_app.panel->closePanelButton->click();
        expectIdleWithForm();
    } else if (answer == QLatin1String("Yes")) {
        // The held output is delivered on the way out, then the job ends as a cancel.
        QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Close"));
        QCOMPARE(controllerState().currentPass, 0);
        QVERIFY(!c->findRunning);
        QVERIFY(!controllerState().encoderTask);
        QVERIFY(m_app.panel->textWindow->toPlainText().endsWith(QString::fromUtf8(kEncoded)));
        QTest::qWait(500);
        QCOMPARE(fake.runs(), 1);
        QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Close"));
    } else {
        QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
        QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
        QCOMPARE(fake.runs(), 2);
        QCOMPARE(fake.arguments(2).mid(2, 2), QStringList({"--pass", "2"}));
        QCOMPARE(controllerState().currentPass, 0);
    }
}

// An "[error]" chunk raises its alert, and the pass it came from has failed: no second pass,
// "Close", the failure in the completion line.
void EncodeJobTest::encoderErrorEndsTheJob()
{
    const QByteArray error = "x264 [error]: could not open output file `/x/100%.mkv'\n";
    FakeEncoder fake;
    fake.write(1, kHeader);
    fake.write(1, error);
    fake.writePass(2);
    fake.install();
    prepareForm(m_source, m_media().filePath(QStringLiteral("out.mkv")));
    useBitrateMode();
    ModalAnswerer answerer;
    answerer.clickButton(QStringLiteral("OK"));
    answerer.clickButton(QStringLiteral("OK")); // a second alert would be recorded
    pressEncode();
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Close"));
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Encode failed"));
    QCOMPARE(answerer.seen().first().informativeText,
             QStringLiteral("Encode failed, error message was: ") + QString::fromUtf8(error));
    QCOMPARE(m_app.panel->textWindow->toPlainText(),
             QString::fromUtf8(kHeader) + QString::fromUtf8(error));
    QCOMPARE(m_app.panel->completeLabel->text(), QStringLiteral("Encode failed, Pass 1/2"));
    QCOMPARE(controllerState().currentPass, 0);
    QVERIFY(!c->findRunning);
    QVERIFY(!controllerState().encoderTask);
    QTest::qWait(500); // a second pass would have started by now
    QCOMPARE(fake.runs(), 1);
    m_app.panel->closePanelButton->click();
    expectIdleWithForm();
}

void EncodeJobTest::passOutcomeFromStatus_data()
{
    QTest::addColumn<QByteArray>("ending"); // shell commands after the replayed output
    QTest::addColumn<bool>("bitrate");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("complete");
    QTest::addColumn<QString>("alertEnd"); // how the alert's text ends; empty: no alert
    QTest::addColumn<int>("runs");

    QTest::newRow("non-zero status without an error line, pass 1 of 2")
        << QByteArray("exit 3") << true << "Close"
        << "Encode failed, Pass 1/2"
        << "x264 ended with status 3." << 1;
    QTest::newRow("killed by a signal nobody here sent")
        << QByteArray("kill -KILL $$") << false << "Close"
        << "Encode failed, Pass 1/1"
        << "x264 was stopped by signal 9 (Killed) from outside Tessor." << 1;
    QTest::newRow("clean end whose last read held info and encoded together")
        << QByteArray("exit 0") << false << "Done!"
        << "100.0% Completed, Pass 1/1" << QString() << 1;
}

// The pass's outcome comes from the encoder's wait status as well as from its output. The
// fake writes a progress line, then x264's closing block and "encoded" in one write.
void EncodeJobTest::passOutcomeFromStatus()
{
    QFETCH(QByteArray, ending);
    QFETCH(bool, bitrate);
    QFETCH(QString, button);
    QFETCH(QString, complete);
    QFETCH(QString, alertEnd);
    QFETCH(int, runs);

    FakeEncoder fake;
    fake.write(1, kHeader);
    fake.write(1, kProgress1);
    fake.write(1, QByteArray(kClosing) + kEncoded);
    fake.step(1, ending);
    fake.writePass(2);
    fake.install();
    prepareForm(m_source, m_media().filePath(QStringLiteral("out.mkv")));
    if (bitrate)
        useBitrateMode();
    ModalAnswerer answerer;
    answerer.clickButton(QStringLiteral("OK"));
    answerer.clickButton(QStringLiteral("OK"));
    pressEncode();
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), button);
    QCOMPARE(m_app.panel->completeLabel->text(), complete);
    QCOMPARE(controllerState().currentPass, 0);
    QVERIFY(!c->findRunning);
    QVERIFY(!controllerState().encoderTask);
    if (alertEnd.isEmpty()) {
        QVERIFY(answerer.seen().isEmpty());
        QCOMPARE(m_app.panel->progBar->doubleValue(), 100.0);
    } else {
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Encode failed"));
        // The last lines of the pass's output, then how the encoder ended.
        const QString text = answerer.seen().first().informativeText;
        QVERIFY2(text.startsWith(QStringLiteral("Encode failed, error message was: ")),
                 qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("\n") + QString::fromUtf8(kEncoded).trimmed() +
                               QStringLiteral("\n") + alertEnd),
                 qPrintable(text));
        // The alert is gone; the view still says how the pass ended, and no time is left.
        const QString view = m_app.panel->textWindow->toPlainText();
        QVERIFY2(view.endsWith(alertEnd + QStringLiteral("\n")), qPrintable(view));
        QCOMPARE(m_app.panel->etaLabel->text(), QString());
    }
    QTest::qWait(500); // a second pass would have started by now
    QCOMPARE(fake.runs(), runs);
}

// An encoder that cannot be started is reported through the "Encode failed" alert, and the
// job ends there.
void EncodeJobTest::launchFailure()
{
    FakeEncoder fake;
    fake.install();
    prepareForm(m_source, m_media().filePath(QStringLiteral("out.mkv")));
    useBitrateMode();
    QFile(fake.path()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    ModalAnswerer answerer;
    answerer.clickButton(QStringLiteral("OK"));
    answerer.clickButton(QStringLiteral("OK"));
    pressEncode();
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Close"));
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Encode failed"));
    QVERIFY2(answerer.seen().first().informativeText.contains(QStringLiteral("cannot start ") +
                                                              fake.path()),
             qPrintable(answerer.seen().first().informativeText));
    QCOMPARE(m_app.panel->completeLabel->text(), QStringLiteral("Encode failed, Pass 1/2"));
    QCOMPARE(controllerState().currentPass, 0);
    QVERIFY(!c->findRunning);
    QVERIFY(!controllerState().encoderTask);
    m_app.panel->closePanelButton->click();
    expectIdleWithForm();
}

// The builder gives nothing to run (here: the AAC pre-encode has no converter and says so).
// No process starts, and the form is back without a further click.
void EncodeJobTest::nothingToRunGivesTheFormBack()
{
    FakeEncoder fake; // a bundle with x264 alone
    fake.install();
    prepareForm(m_source, m_media().filePath(QStringLiteral("out.mkv")));
    c->audioSourceFileBox->setText(m_source);
    c->audioMode->selectItemWithTag(0);
    c->changeAudioMode(c->audioMode);
    ModalAnswerer answerer;
    answerer.clickButton(QStringLiteral("OK"));
    pressEncode();
    QCOMPARE(answerer.seen().size(), 1); // the builder's own explanation
    expectIdleWithForm();
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Cancel"));
    QCOMPARE(fake.runs(), 0);
}

// The real bundled x264 on a generated clip, chosen through the form's open panel.
void EncodeJobTest::realEncoder()
{
    const QString x264 = Bundle::pathForResource(QStringLiteral("x264"));
    if (x264.isEmpty() || MediaFixtures::ffmpegPath().isEmpty())
        QSKIP("the bundled tools or ffmpeg are not built here");
    const QString clip = m_media().filePath(QStringLiteral("clip.mkv"));
    MediaFixtures::Clip small;
    small.seconds = 1.0;
    small.width = 160;
    small.height = 96;
    QVERIFY(MediaFixtures::make(clip, small));
    c->awakeFromNib();
    m_app.window->show();

    ModalAnswerer answerer;
    answerer.chooseFile(clip);
    c->sourceBrowseButton->click();
    QCOMPARE(controllerState().sourceWidth, 160);
    const QString destination = c->destFileBox->text();
    QVERIFY(!destination.isEmpty());
    QVERIFY(!QFile::exists(destination));
    pressEncode();
    QVERIFY(m_app.encodePanel->isVisible());
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), 120000));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
    QCOMPARE(answerer.seen().size(), 1); // the open panel only: no alert
    QCOMPARE(m_app.panel->progBar->doubleValue(), 100.0);
    // x264's closing block is shown. (Its "encoded" line may share a read with the first
    // remux line on a busy machine, and such a chunk is a progress chunk, not shown.)
    QVERIFY(m_app.panel->textWindow->toPlainText().contains(QStringLiteral("x264 [info]: kb/s:")));

    QCOMPARE(StreamProbe::video(destination), QStringLiteral("h264,160,96"));
    m_app.panel->closePanelButton->click();
    expectIdleWithForm();
}

void EncodeJobTest::helperKilledFromOutsideLeavesNothing_data()
{
    QTest::addColumn<bool>("bitrate");
    QTest::newRow("pass 1 of 1") << false;
    QTest::newRow("pass 2 of 2") << true;
}

// The real bundled x264, killed outright while it writes beside the destination: the files
// it could not remove go as the pass ends, and only those; the job ends as any failure.
void EncodeJobTest::helperKilledFromOutsideLeavesNothing()
{
    QFETCH(bool, bitrate);
    const QString x264 = Bundle::pathForResource(QStringLiteral("x264"));
    const QString ffmpeg = MediaFixtures::ffmpegPath();
    if (x264.isEmpty() || ffmpeg.isEmpty())
        QSKIP("the bundled tools or ffmpeg are not built here");

    // The source is a pipe the test feeds: a first pass reads it to its end; the pass that
    // writes beside the destination gets a few frames and then waits for more, so it is
    // still running whenever the kill comes.
    const QString source = m_media().filePath(QStringLiteral("feed.y4m"));
    QCOMPARE(::mkfifo(QFile::encodeName(source).constData(), 0600), 0);
    const QString frames = QStringLiteral("\"$2\" -nostdin -v error -f lavfi -i "
                                          "testsrc=size=160x120:rate=25 -frames:v %1 "
                                          "-pix_fmt yuv420p -f yuv4mpegpipe -");
    auto feed = [&](QProcess &feeder, const QString &script) {
        // In a group of its own, so that the whole feed can be stopped at the end.
        feeder.setChildProcessModifier([] { ::setpgid(0, 0); });
        feeder.start(QStringLiteral("/bin/sh"),
                     {QStringLiteral("-c"), script, QStringLiteral("sh"), source, ffmpeg});
        QVERIFY(feeder.waitForStarted());
    };
    QProcess firstFeed;
    QProcess lastFeed;
    const auto stopFeeds = qScopeGuard([&] {
        for (QProcess *feeder : {&firstFeed, &lastFeed}) {
            if (feeder->processId() > 0)
                ::kill(-pid_t(feeder->processId()), SIGKILL);
            feeder->waitForFinished();
        }
    });

    QVERIFY(QDir(m_media().path()).mkdir(QStringLiteral("out")));
    const QDir out(m_media().filePath(QStringLiteral("out")));
    const QString destination = out.filePath(QStringLiteral("film.mkv"));
    // Files that must stay: another file, and one of a process that still runs (this one).
    const QString ofAliveProcess = QStringLiteral(".tessor-%1-abcdef.mkv").arg(::getpid());
    for (const QString &name : {QStringLiteral("keep.mkv"), ofAliveProcess})
        QVERIFY(QFile(out.filePath(name)).open(QIODevice::WriteOnly));

    prepareForm(source, destination);
    if (bitrate) {
        useBitrateMode();
        feed(firstFeed, frames.arg(25) + QStringLiteral(" > \"$1\""));
    }
    ModalAnswerer answerer;
    answerer.clickButton(QStringLiteral("OK"));
    pressEncode();
    // The first pass has gone (and closed the pipe) before the last one opens it.
    QTRY_COMPARE_WITH_TIMEOUT(controllerState().currentPass, bitrate ? 2 : 1, kJobTimeout);
    feed(lastFeed, QStringLiteral("{ %1; exec sleep 600; } > \"$1\"").arg(frames.arg(5)));

    static const QRegularExpression helperFile(QStringLiteral("^\\.tessor-(\\d+)-.*\\.mkv$"));
    // The helper's pid, from the name of the file it writes beside the destination.
    pid_t helper = 0;
    const auto helperWrites = [&] {
        const QStringList names =
            out.entryList({QStringLiteral(".tessor-*.mkv")}, QDir::Files | QDir::Hidden);
        for (const QString &name : names) {
            if (name != ofAliveProcess)
                helper = helperFile.match(name).captured(1).toInt();
        }
        return helper > 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(helperWrites(), kJobTimeout);
    QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/exe").arg(helper)).canonicalFilePath(),
             QFileInfo(x264).canonicalFilePath());
    // A longer pid beginning with the helper's, and the helper's pid in another folder.
    const QString longerPid = QStringLiteral(".tessor-%1%2-abcdef.mkv").arg(helper).arg(7);
    const QString elsewhere =
        m_media().filePath(QStringLiteral(".tessor-%1-abcdef.mkv").arg(helper));
    for (const QString &path : {out.filePath(longerPid), elsewhere})
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    // A link under the helper's own kind of name is not one of its files.
    const QString link = QStringLiteral(".tessor-%1-link00.mkv").arg(helper);
    QVERIFY(QFile::link(QStringLiteral("keep.mkv"), out.filePath(link)));
    QList<qint64> encoders;
    for (const ProcessTable::Process &process : ProcessTable::all()) {
        if (process.parent == helper)
            encoders << process.pid;
    }
    QCOMPARE(::kill(helper, SIGKILL), 0);

    const QString pass = bitrate ? QStringLiteral("2/2") : QStringLiteral("1/1");
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Close"));
    QCOMPARE(m_app.panel->completeLabel->text(), QStringLiteral("Encode failed, Pass ") + pass);
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Encode failed"));
    QVERIFY2(answerer.seen().first().informativeText.endsWith(
                 QStringLiteral("x264 was stopped by signal 9 (Killed) from outside Tessor.")),
             qPrintable(answerer.seen().first().informativeText));
    QStringList expected{QStringLiteral("keep.mkv"), ofAliveProcess, longerPid, link};
    expected.sort();
    QCOMPARE(out.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), expected);
    QVERIFY(QFile::exists(elsewhere));
    for (qint64 encoder : encoders)
        QTRY_VERIFY_WITH_TIMEOUT(ProcessTable::hasEnded(encoder), kJobTimeout);
    m_app.panel->closePanelButton->click();
    expectIdleWithForm();
}

// The panel follows whatever job the runner announces, not only Encode's: a job handed to the
// runner directly takes the form's place, shows its figures and ends "Done!". The button acts
// on the panel's own state, whatever its title has been made to read.
void EncodeJobTest::panelFollowsEveryJobOfTheRunner()
{
    FakeEncoder fake;
    fake.write(1, kHeader);
    fake.write(1, kProgress1);
    fake.block(1);
    fake.write(1, kClosing);
    fake.write(1, kEncoded);
    fake.install();
    const QString destination = m_media().filePath(QStringLiteral("runner.mkv"));
    prepareForm(m_source, destination);
    JobRunner::Options options;
    options.knownWidth = 160;
    options.knownHeight = 120;
    QVERIFY(c->jobRunner()->start(c->encodeSettings(), options));
    QVERIFY(!m_app.window->isVisible());
    QVERIFY(m_app.encodePanel->isVisible());

    QTRY_VERIFY_WITH_TIMEOUT(fake.isBlocked(1), kJobTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(m_app.panel->progBar->doubleValue(), 24.0, kJobTimeout);
    QCOMPARE(m_app.panel->state(), PanelController::State::Running);
    QVERIFY(c->findRunning);
    m_app.panel->closePanelButton->setText(QStringLiteral("Done!"));
    {
        ModalAnswerer answerer;
        answerer.clickButton(QStringLiteral("No"));
        m_app.panel->closePanelButton->click();
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Confirm Cancel Encode"));
    }
    QVERIFY(m_app.encodePanel->isVisible());
    fake.release(1);

    JobEndWaiter ended(c->jobRunner());
    QVERIFY(ended.wait(kJobTimeout) == JobEnd::Done);
    QCOMPARE(m_app.panel->state(), PanelController::State::Done);
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Done!"));
    QCOMPARE(m_app.panel->completeLabel->text(), QStringLiteral("100.0% Completed, Pass 1/1"));
    QVERIFY(QFileInfo(fake.file(QStringLiteral("ended.1"))).exists());
    m_app.panel->closePanelButton->click();
    expectIdleWithForm();
    QCOMPARE(m_app.panel->state(), PanelController::State::Idle);
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Cancel"));
}

// A chunk handed to parseOutput while a job runs is the job's own output: it moves the job's
// figures, and an error line in it fails the job as one its encoder printed would.
void EncodeJobTest::parseOutputFeedsTheRunningJob()
{
    FakeEncoder fake;
    fake.write(1, kHeader);
    fake.block(1);
    fake.install();
    prepareForm(m_source, m_media().filePath(QStringLiteral("handed.mkv")));
    ModalAnswerer answerer;
    answerer.clickButton(QStringLiteral("OK"));
    pressEncode();
    QTRY_VERIFY_WITH_TIMEOUT(fake.isBlocked(1), kJobTimeout);

    c->parseOutput(QString::fromUtf8(kProgress2));
    QCOMPARE(c->jobRunner()->job()->percent(), 62.0);
    QCOMPARE(m_app.panel->progBar->doubleValue(), 62.0);
    QCOMPARE(m_app.panel->completeLabel->text(), QStringLiteral("62.0% Completed, Pass 1/1"));
    QVERIFY(answerer.seen().isEmpty());

    c->parseOutput(QStringLiteral("x264 [error]: handed over\n"));
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Encode failed"));
    QVERIFY(m_app.panel->textWindow->toPlainText().endsWith(
        QStringLiteral("x264 [error]: handed over\n")));
    fake.release(1);

    JobEndWaiter ended(c->jobRunner());
    QVERIFY(ended.wait(kJobTimeout) == JobEnd::Failed);
    QCOMPARE(ended.errorLine(), QStringLiteral("x264 [error]: handed over"));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Close"));
    QCOMPARE(answerer.seen().size(), 1);
}

QTEST_MAIN(EncodeJobTest)
void EncodeJobTest::secondJobStartsClean_data()
{
    QTest::addColumn<bool>("cancelled"); // the first job is cancelled, else its encoder fails
    QTest::addColumn<QString>("firstComplete");
    QTest::newRow("after a failed job") << false << "Encode failed, Pass 1/1";
    QTest::newRow("after a cancelled job") << true << "Cancelled, Pass 1/1";
}

// A job's panel shows none of the job before it: not at its start, and not when it fails
// before its encoder reports anything.
void EncodeJobTest::secondJobStartsClean()
{
    QFETCH(bool, cancelled);
    QFETCH(QString, firstComplete);

    FakeEncoder fake;
    fake.write(1, kHeader);
    fake.write(1, kProgress1);
    if (cancelled)
        fake.block(1);
    else
        fake.step(1, "exit 3");
    fake.step(2, "exit 3"); // the second job fails before a word
    fake.install();
    prepareForm(m_source, m_media().filePath(QStringLiteral("out.mkv")));
    ModalAnswerer answerer;
    answerer.clickButton(cancelled ? QStringLiteral("Yes") : QStringLiteral("OK"));
    pressEncode();
    QTRY_COMPARE_WITH_TIMEOUT(m_app.panel->progBar->doubleValue(), 24.0, kJobTimeout);
    if (cancelled) {
        QTRY_VERIFY_WITH_TIMEOUT(fake.isBlocked(1), kJobTimeout);
        m_app.panel->closePanelButton->click();
    }
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Close"));
    QCOMPARE(m_app.panel->completeLabel->text(), firstComplete);
    QCOMPARE(m_app.panel->etaLabel->text(), QString());
    QCOMPARE(m_app.panel->fpsLabel->text(), QStringLiteral("FPS: 29.79"));
    m_app.panel->closePanelButton->click();
    expectIdleWithForm();

    struct Panel {
        double bar = -1.0;
        QString complete, fps, eta;
    };
    const auto panel = [this] {
        return Panel{m_app.panel->progBar->doubleValue(), m_app.panel->completeLabel->text(),
                     m_app.panel->fpsLabel->text(), m_app.panel->etaLabel->text()};
    };
    std::optional<Panel> atStart;
    const QMetaObject::Connection started = connect(c->jobRunner(), &JobRunner::jobStarted, this,
                                                    [&](EncodeJob *) { atStart = panel(); });
    const auto disconnect = qScopeGuard([&] { QObject::disconnect(started); });
    answerer.clickButton(QStringLiteral("OK"));
    pressEncode();
    QVERIFY(atStart);
    QCOMPARE(atStart->bar, 0.0);
    QCOMPARE(atStart->complete, QStringLiteral("Starting…"));
    QCOMPARE(atStart->fps, QString());
    QCOMPARE(atStart->eta, QString());
    QVERIFY(JobEndWaiter::waitFor(c->jobRunner(), kJobTimeout));
    QCOMPARE(m_app.panel->closePanelButton->text(), QStringLiteral("Close"));
    QCOMPARE(fake.runs(), 2);
    const Panel atEnd = panel();
    QCOMPARE(atEnd.bar, 0.0);
    QCOMPARE(atEnd.complete, QStringLiteral("Encode failed, Pass 1/1"));
    QCOMPARE(atEnd.fps, QString());
    QCOMPARE(atEnd.eta, QString());
    QCOMPARE(m_app.panel->textWindow->toPlainText(), QStringLiteral("x264 ended with status 3.\n"));
}

#include "tst_encodejob.moc"
