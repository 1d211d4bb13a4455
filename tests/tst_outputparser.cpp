// The encoder output parser: which chunks reach the output view, how progress lines drive the
// bar and the three labels, the last pass's completion, and the "Encode failed" alert. Chunks
// are real x264 output where it matters.

#include "app/ApplicationBuilder.h"
#include "controller/ControllerState.h"
#include "controller/EarlyEnd.h"
#include "controller/ProgressPattern.h"
#include "controller/TessorController.h"
#include "platform/Bundle.h"
#include "platform/Dialogs.h"
#include "platform/DoubleProgressBar.h"

#include "ModalAnswerer.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>
#include <unicode/uregex.h>

namespace
{

// x264 0.164's closing block, byte for byte (a 50-frame CRF encode).
const char kClosingInfo[] = "x264 [info]: frame I:1     Avg QP:18.10  size:  2904\n"
                            "x264 [info]: frame P:22    Avg QP:22.92  size:  1304\n"
                            "x264 [info]: frame B:27    Avg QP:28.17  size:   533\n"
                            "x264 [info]: consecutive B-frames: 20.0% 12.0% 36.0% 32.0%\n"
                            "x264 [info]: mb I  I16..4: 38.8% 15.0% 46.2%\n"
                            "x264 [info]: 8x8 transform intra:17.6% inter:45.4%\n"
                            "x264 [info]: kb/s:183.88\n"
                            "\n";
const char kEncoded[] = "encoded 50 frames, 766.48 fps, 186.76 kb/s\n";
// A progress line as x264 writes it to a pipe: two blanks and a carriage return.
const char kProgress[] = "[4.5%] 9/200 frames, 17.57 fps, 1182.53 kb/s, eta 0:00:10  \r";

// What parseOutput is expected to leave. A null text means "unchanged", a negative bar too.
struct Expected {
    double bar = -1;
    QString complete;
    QString fps;
    QString eta;
};

const double kBarBefore = 55.5;
const QString kCompleteBefore = QStringLiteral("before complete");
const QString kFpsBefore = QStringLiteral("before fps");
const QString kEtaBefore = QStringLiteral("before eta");
const QString kViewBefore = QStringLiteral("earlier text|");

// The pattern's first match as plain ICU finds it over the whole text, with no limit: the
// reference the parser's line-by-line search must agree with.
std::optional<QStringList> referenceMatch(const QString &text)
{
    UErrorCode status = U_ZERO_ERROR;
    URegularExpression *re = uregex_openC(".(.*)%.*, (.*) fps.*eta (.*)", 0, nullptr, &status);
    uregex_setText(re, reinterpret_cast<const UChar *>(text.utf16()),
                   static_cast<int32_t>(text.size()), &status);
    std::optional<QStringList> result;
    if (uregex_findNext(re, &status) && U_SUCCESS(status)) {
        QStringList groups;
        for (int g = 1; g <= 3; ++g) {
            const int64_t from = uregex_start64(re, g, &status);
            groups << text.mid(from, uregex_end64(re, g, &status) - from);
        }
        result = groups;
    }
    uregex_close(re);
    return result;
}

} // namespace

Q_DECLARE_METATYPE(Expected)

class OutputParserTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { destroyApplication(m_app); }

    void chunkRules_data();
    void chunkRules();
    void errorChunkRaisesItsAlert_data();
    void errorChunkRaisesItsAlert();
    void everyErrorChunkRaisesItsOwnAlert_data();
    void everyErrorChunkRaisesItsOwnAlert();
    void absentChunkIsIgnored();
    void viewGetsChunksUnchangedAndScrollsLater();
    void patternFindsWhatIcuFinds();
    void longHostileLinesAreHandled_data();
    void longHostileLinesAreHandled();
    void sourceEndedEarly_data();
    void sourceEndedEarly();

private:
    void setPasses(int current, int total);
    Application m_app;
    TessorController *c = nullptr;
};

void OutputParserTest::init()
{
    Bundle::setDirectory(QString::fromUtf8(TESSOR_BUNDLE_DIR));
    m_app = buildApplication();
    c = m_app.controller;
    c->progBar->setDoubleValue(kBarBefore);
    c->completeLabel->setText(kCompleteBefore);
    c->fpsLabel->setText(kFpsBefore);
    c->etaLabel->setText(kEtaBefore);
    c->textWindow->setPlainText(kViewBefore);
    setPasses(1, 1);
}

void OutputParserTest::setPasses(int current, int total)
{
    controllerState().currentPass = current;
    controllerState().totalPasses = total;
}

void OutputParserTest::chunkRules_data()
{
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<int>("currentPass");
    QTest::addColumn<int>("totalPasses");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<Expected>("expected");
    QTest::addColumn<int>("attention");

    const QString closing = QString::fromUtf8(kClosingInfo);
    const QString encoded = QString::fromUtf8(kEncoded);
    const Expected unchanged;
    const Expected done2of2{100.0, "100.0% Completed, Pass 2/2", {}, "Remaining: 0:00:00"};

    QTest::newRow("closing block and encoded in one chunk: an info chunk")
        << closing + encoded << 1 << 1 << true << unchanged << 0;
    QTest::newRow("[info] with a percent") << closing << 1 << 1 << true << unchanged << 0;
    QTest::newRow("remux with a percent")
        << "x264 [remux]: muxing audio and video 40%\n"
        << 1 << 2 << false
        << Expected{100.0, "100.0% Completed, Pass 1/2", {}, "Remaining: 0:00:00"} << 0;
    QTest::newRow("progress line in a CRF job")
        << "[12.5%] 30/240 frames, 30.00 fps, 900.00 kb/s, eta 0:00:07" << 1 << 1 << false
        << Expected{12.5, "12.5% Completed, Pass 1/1", "FPS: 30.00", "Remaining: 0:00:07"} << 0;
    QTest::newRow("real progress line keeps its trailing blanks")
        << QString::fromUtf8(kProgress) << 1 << 2 << false
        << Expected{4.5, "4.5% Completed, Pass 1/2", "FPS: 17.57", "Remaining: 0:00:10  "} << 0;
    QTest::newRow("two progress lines: the first one counts")
        << QString::fromUtf8(kProgress) +
               "[9.0%] 18/200 frames, 23.57 fps, 1094.11 kb/s, eta 0:00:07  \r"
        << 2 << 2 << false
        << Expected{4.5, "4.5% Completed, Pass 2/2", "FPS: 17.57", "Remaining: 0:00:10  "} << 0;
    QTest::newRow("one blank before the bracket reads 0")
        << " [12.5%] 30/240 frames, 30.00 fps, 900.00 kb/s, eta 0:00:07" << 1 << 1 << false
        << Expected{0.0, "0.0% Completed, Pass 1/1", "FPS: 30.00", "Remaining: 0:00:07"} << 0;
    QTest::newRow("progress line after a partial one ending in a line feed")
        << "ames, 9.9\n[50.0%] 100/200 frames, 30.92 fps, 1072.57 kb/s, eta 0:00:03  \r" << 1 << 1
        << false
        << Expected{50.0, "50.0% Completed, Pass 1/1", "FPS: 30.92", "Remaining: 0:00:03  "} << 0;
    QTest::newRow("encoded in pass 1 of 2: nothing")
        << encoded << 1 << 2 << false << unchanged << 0;
    QTest::newRow("encoded in the last pass") << encoded << 2 << 2 << true << done2of2 << 1;
    QTest::newRow("percent and encoded: the percent rule")
        << "[97.0%] 194/200 frames, 31.00 fps, 1000.00 kb/s, eta 0:00:00  \r\n" + encoded << 1 << 1
        << false
        << Expected{97.0, "97.0% Completed, Pass 1/1", "FPS: 31.00", "Remaining: 0:00:00  "} << 0;
    QTest::newRow("a warning line is dropped")
        << "x264 [warning]: VBV is incompatible with constant QP, ignored.\n"
        << 1 << 1 << false << unchanged << 0;
    QTest::newRow("Encoded with a capital E") << "Encoded 50 frames\n"
                                              << 1 << 1 << false << unchanged << 0;
    QTest::newRow("[ERROR] in capitals") << "x264 [ERROR]: upper\n"
                                         << 1 << 1 << false << unchanged << 0;
    QTest::newRow("a progress line split across reads: first half")
        << "[99.5%] 199/200 fra" << 1 << 1 << false << unchanged << 0;
    QTest::newRow("percent without a progress line, then encoded in the last pass")
        << "x264 [warning]: 3% of frames dropped\n" + encoded << 2 << 2 << true << done2of2 << 1;
}

void OutputParserTest::chunkRules()
{
    QFETCH(QString, chunk);
    QFETCH(int, currentPass);
    QFETCH(int, totalPasses);
    QFETCH(bool, shown);
    QFETCH(Expected, expected);
    QFETCH(int, attention);

    setPasses(currentPass, totalPasses);
    const int attentionBefore = Dialogs::attentionRequestCount();
    ModalAnswerer answerer; // no alert is expected; one would be recorded, then dismissed
    answerer.clickButton(QStringLiteral("OK"));
    c->parseOutput(chunk);

    QCOMPARE(c->textWindow->toPlainText(), shown ? kViewBefore + chunk : kViewBefore);
    QCOMPARE(c->progBar->doubleValue(), expected.bar < 0 ? kBarBefore : expected.bar);
    QCOMPARE(c->completeLabel->text(),
             expected.complete.isNull() ? kCompleteBefore : expected.complete);
    QCOMPARE(c->fpsLabel->text(), expected.fps.isNull() ? kFpsBefore : expected.fps);
    QCOMPARE(c->etaLabel->text(), expected.eta.isNull() ? kEtaBefore : expected.eta);
    QCOMPARE(Dialogs::attentionRequestCount() - attentionBefore, attention);
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(controllerState().currentPass, currentPass);
    QCOMPARE(controllerState().totalPasses, totalPasses);
}

// Whichever rule takes a chunk, an "[error]" in it raises the alert once, the chunk is shown
// once, and the rule's own effect on the progress controls still happens.
void OutputParserTest::errorChunkRaisesItsAlert_data()
{
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<int>("currentPass");
    QTest::addColumn<int>("totalPasses");
    QTest::addColumn<Expected>("expected");

    const Expected unchanged;
    const QString error = QStringLiteral("x264 [error]: writing '/m/out.mkv' failed: No space "
                                         "left on device\n");
    QTest::newRow("error line") << "x264 [error]: could not open output file `/nope/out.mkv'\n"
                                << 1 << 1 << unchanged;
    // Format characters in the chunk are text, not directives.
    QTest::newRow("error with format characters") << "x264 [error]: bad value %@ %d %1 %s\n"
                                                  << 1 << 1 << unchanged;
    QTest::newRow("error naming a file with a percent in its name")
        << "lavf [error]: could not open input file `/media/100%.mov'\nx264 [error]: could not "
           "open input file `/media/100%.mov'\n"
        << 1 << 1 << unchanged;
    QTest::newRow("failed launch") << "x264 [error]: cannot start /x/x264: Permission denied\n"
                                   << 1 << 1 << unchanged;
    QTest::newRow("shares a read with an indexing line")
        << "ffms [info]: indexing input file [32.9%]  \r" + error << 1 << 1 << unchanged;
    QTest::newRow("shares a read with [info] lines")
        << "x264 [info]: profile High, level 1.1\n" + error << 1 << 1 << unchanged;
    QTest::newRow("shares a read with remux lines")
        << "x264 remux: 37%\nx264 remux: 61%\n" + error << 1 << 1
        << Expected{100.0, "100.0% Completed, Pass 1/1", {}, "Remaining: 0:00:00"};
    QTest::newRow("shares a read with a progress line")
        << QString::fromUtf8(kProgress) + error << 1 << 2
        << Expected{4.5, "4.5% Completed, Pass 1/2", "FPS: 17.57", "Remaining: 0:00:10  "};
    QTest::newRow("names a folder called encoded, last pass")
        << "x264 [error]: cannot write in '/m/encoded': No such file or directory\n"
        << 1 << 1 << Expected{100.0, "100.0% Completed, Pass 1/1", {}, "Remaining: 0:00:00"};
    QTest::newRow("shares a read with encoded in a non-final pass")
        << "x264 [error]: oops\n" + QString::fromUtf8(kEncoded) << 1 << 2 << unchanged;
}

void OutputParserTest::errorChunkRaisesItsAlert()
{
    QFETCH(QString, chunk);
    QFETCH(int, currentPass);
    QFETCH(int, totalPasses);
    QFETCH(Expected, expected);
    setPasses(currentPass, totalPasses);
    const int attentionBefore = Dialogs::attentionRequestCount();
    ModalAnswerer answerer;
    answerer.clickButton(QStringLiteral("OK"));
    answerer.clickButton(QStringLiteral("OK")); // a second alert would be recorded, then fail
    c->parseOutput(chunk);

    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Encode failed"));
    QCOMPARE(answerer.seen().first().informativeText,
             QStringLiteral("Encode failed, error message was: ") + chunk);
    // The view keeps a carriage return as a line break.
    QCOMPARE(c->textWindow->toPlainText(),
             kViewBefore + QString(chunk).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    QCOMPARE(Dialogs::attentionRequestCount() - attentionBefore, 1);
    QCOMPARE(c->progBar->doubleValue(), expected.bar < 0 ? kBarBefore : expected.bar);
    QCOMPARE(c->completeLabel->text(),
             expected.complete.isNull() ? kCompleteBefore : expected.complete);
    QCOMPARE(c->fpsLabel->text(), expected.fps.isNull() ? kFpsBefore : expected.fps);
    QCOMPARE(c->etaLabel->text(), expected.eta.isNull() ? kEtaBefore : expected.eta);
}

void OutputParserTest::everyErrorChunkRaisesItsOwnAlert_data()
{
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<QStringList>("alerts"); // the text after "error message was: "
    QTest::addColumn<QString>("view");       // added to the view; "*": every chunk
    QTest::addColumn<Expected>("expected");

    const Expected unchanged;
    QTest::newRow("two error chunks, two alerts")
        << QStringList{"x264 [error]: first\n", "x264 [error]: second\n"}
        << QStringList{"x264 [error]: first\n", "x264 [error]: second\n"} << "*" << unchanged;
    // x264 writes its prefix and its message in two writes.
    QTest::newRow("an error line split across reads: one alert with the whole line")
        << QStringList{"x264 [error]: ", "invalid argument: me = foo\n"}
        << QStringList{"x264 [error]: invalid argument: me = foo\n"} << "*" << unchanged;
    QTest::newRow("the rest of the line, then a progress line in the same read")
        << QStringList{"lavf [error]: could not", " open input\n[12.5%] 30/240 frames, 30.00 fps, "
                                                  "900.00 kb/s, eta 0:00:07"}
        << QStringList{"lavf [error]: could not open input\n"}
        << "lavf [error]: could not open input\n"
        << Expected{12.5, "12.5% Completed, Pass 1/1", "FPS: 30.00", "Remaining: 0:00:07"};
    QTest::newRow("a line over three reads, the last holding another error")
        << QStringList{"x264 [error]: a long", " message", " ends here\rx264 [error]: next\n"}
        << QStringList{"x264 [error]: a long message ends here\r", "x264 [error]: next\n"} << "*"
        << unchanged;
}

void OutputParserTest::everyErrorChunkRaisesItsOwnAlert()
{
    QFETCH(QStringList, chunks);
    QFETCH(QStringList, alerts);
    QFETCH(QString, view);
    QFETCH(Expected, expected);
    ModalAnswerer answerer;
    for (int i = 0; i < chunks.size() + 1; ++i)
        answerer.clickButton(QStringLiteral("OK"));
    for (const QString &chunk : chunks)
        c->parseOutput(chunk);

    QStringList seen;
    for (const ModalAnswerer::Seen &alert : answerer.seen())
        seen << alert.informativeText.mid(
            QStringLiteral("Encode failed, error message was: ").size());
    QCOMPARE(seen, alerts);
    // The error lines are in the view, once.
    if (view == QLatin1String("*"))
        view = chunks.join(QString());
    QCOMPARE(c->textWindow->toPlainText(),
             kViewBefore + view.replace(QLatin1Char('\r'), QLatin1Char('\n')));
    QCOMPARE(c->progBar->doubleValue(), expected.bar < 0 ? kBarBefore : expected.bar);
    QCOMPARE(c->completeLabel->text(),
             expected.complete.isNull() ? kCompleteBefore : expected.complete);
}

void OutputParserTest::absentChunkIsIgnored()
{
    ModalAnswerer answerer;
    c->parseOutput(QString());
    QCOMPARE(c->textWindow->toPlainText(), kViewBefore);
    QCOMPARE(c->progBar->doubleValue(), kBarBefore);
    QCOMPARE(c->completeLabel->text(), kCompleteBefore);
    QVERIFY(answerer.seen().isEmpty());
}

// Shown chunks go in as they are, without a separator, and the view is scrolled only once
// the event loop runs again, never from inside the parser.
void OutputParserTest::viewGetsChunksUnchangedAndScrollsLater()
{
    c->textWindow->clear();
    m_app.encodePanel->show();
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QString::fromUtf8(kClosingInfo);
    c->parseOutput(text);
    c->parseOutput(QStringLiteral("x264 [info]: no line end"));
    QCOMPARE(c->textWindow->toPlainText(), text + QStringLiteral("x264 [info]: no line end"));
    QScrollBar *bar = c->textWindow->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    QTRY_COMPARE(bar->value(), bar->maximum());
}

// The parser searches line by line and skips lines that cannot match; the first match it
// finds, captures included, must be the one ICU finds over the whole text.
void OutputParserTest::patternFindsWhatIcuFinds()
{
    // The four pieces of a match come often, the rest stirs them up: line terminators of
    // every kind, near misses, and characters outside the basic plane.
    const QStringList pieces = {"%",    "%",   ", ",  ", ",     " fps",   " fps",   "eta ",
                                "eta ", "x",   "1",   " ",      "\r",     "\n",     "[",
                                ",",    "eta", "fps", "\u2028", "\u000b", "\u00e9", "\U0001F600"};
    ProgressPattern pattern;
    QRandomGenerator random(20240613);
    int matched = 0;
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int count = random.bounded(1, 20);
        for (int i = 0; i < count; ++i)
            text += pieces[random.bounded(pieces.size())];
        const auto expected = referenceMatch(text);
        const auto actual = pattern.firstMatch(text);
        QVERIFY2(expected.has_value() == actual.has_value(), qPrintable(text));
        if (expected) {
            ++matched;
            const QStringList groups{actual->percent, actual->fps, actual->eta};
            QCOMPARE(groups, *expected);
        }
    }
    QVERIFY(matched > 100); // the generator does reach the interesting cases
}

// A chunk of up to 64 KiB in one line, built so that a backtracking engine runs through
// every combination of its pieces. The parser must come back, leave the progress controls
// alone when there is no match, and still read the next real progress line.
void OutputParserTest::longHostileLinesAreHandled_data()
{
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<bool>("hasMatch");
    QString noEta;
    while (noEta.size() < 65536 - 8)
        noEta += QStringLiteral("%, ");
    noEta += QStringLiteral(" fps");
    QTest::newRow("percent, comma, fps and no eta") << noEta << false;

    QString matchThenNoise = QStringLiteral("[5.0%] 1/20 frames, 9 fps, eta 0:00:01");
    while (matchThenNoise.size() < 65536 - 8)
        matchThenNoise += QStringLiteral("%, x fps");
    QTest::newRow("a match followed by pieces in a failing order") << matchThenNoise << true;

    QString manyLines;
    while (manyLines.size() < 65536 - 80)
        manyLines += QStringLiteral("%, 1 fps, %, eta\r");
    QTest::newRow("many short lines without a match") << manyLines << false;
}

void OutputParserTest::longHostileLinesAreHandled()
{
    QFETCH(QString, chunk);
    QFETCH(bool, hasMatch);
    ModalAnswerer answerer;
    c->parseOutput(chunk);
    QCOMPARE(c->textWindow->toPlainText(), kViewBefore);
    QVERIFY(answerer.seen().isEmpty());
    if (!hasMatch) {
        QCOMPARE(c->progBar->doubleValue(), kBarBefore);
        QCOMPARE(c->fpsLabel->text(), kFpsBefore);
    }
    // Whatever the engine made of it, the next real line is read as usual.
    c->parseOutput(QString::fromUtf8(kProgress));
    QCOMPARE(c->progBar->doubleValue(), 4.5);
    QCOMPARE(c->etaLabel->text(), QStringLiteral("Remaining: 0:00:10  "));
}

QTEST_MAIN(OutputParserTest)
// x264's closing figures against the frame count the probe announced.
void OutputParserTest::sourceEndedEarly_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<qint64>("announced"); // -1: the probe announced none
    QTest::addColumn<QString>("note");

    const QString three = QStringLiteral("x264 [info]: kb/s:1047.31\n"
                                         "encoded 3 frames, 31.25 fps, 1047.31 kb/s\n");
    QTest::newRow("3 of 250") << three << qint64(250)
                              << "Done, but the source ended early: 3 of 250 frames";
    QTest::newRow("nothing announced") << three << qint64(-1) << "";
    QTest::newRow("whole") << "encoded 250 frames, 90.1 fps, 800.00 kb/s\n" << qint64(250) << "";
    QTest::newRow("95 % is whole enough") << "encoded 95 frames, 90.1 fps, 800.00 kb/s\n"
                                          << qint64(100) << "";
    QTest::newRow("just under 95 %")
        << "encoded 94 frames, 90.1 fps, 800.00 kb/s\n"
        << qint64(100) << "Done, but the source ended early: 94 of 100 frames";
    QTest::newRow("more than announced") << "encoded 260 frames, 90.1 fps, 800.00 kb/s\n"
                                         << qint64(250) << "";
    QTest::newRow("the last figures count")
        << "encoded 250 frames, 1 fps\nencoded 12 frames, 1 fps\n"
        << qint64(250) << "Done, but the source ended early: 12 of 250 frames";
    QTest::newRow("no figures at all") << "x264 [info]: profile High\n" << qint64(250) << "";
}

void OutputParserTest::sourceEndedEarly()
{
    QFETCH(QString, output);
    QFETCH(qint64, announced);
    QFETCH(QString, note);
    QCOMPARE(EarlyEnd::note(EarlyEnd::encodedFrames(output).value_or(-1), announced), note);
}

#include "tst_outputparser.moc"
