// The encoder output parser on the panel: which chunks reach the output view, how progress
// lines drive the bar and the three labels, the last pass's completion, and the "Encode failed"
// alert. The table of chunks is the classifier's (OutputCases), here seen through the
// controller's controls; chunks are real x264 output where it matters.

#include "app/ApplicationBuilder.h"
#include "form/ControllerState.h"
#include "form/TessorController.h"
#include "panel/PanelController.h"
#include "platform/Bundle.h"
#include "widgets/Dialogs.h"
#include "widgets/DoubleProgressBar.h"

#include "ModalAnswerer.h"
#include "OutputCases.h"
#include "RealTools.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

namespace
{

using OutputCases::Expected;
using OutputCases::kClosingInfo;
using OutputCases::kProgress;

const double kBarBefore = 55.5;
const QString kCompleteBefore = QStringLiteral("before complete");
const QString kFpsBefore = QStringLiteral("before fps");
const QString kEtaBefore = QStringLiteral("before eta");
const QString kViewBefore = QStringLiteral("earlier text|");

} // namespace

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
    void longHostileLinesAreHandled_data();
    void longHostileLinesAreHandled();

private:
    void setPasses(int current, int total);
    Application m_app;
    TessorController *c = nullptr;
};

void OutputParserTest::init()
{
    RealTools::useBuiltBundle();
    m_app = buildApplication();
    c = m_app.controller;
    m_app.panel->progBar->setDoubleValue(kBarBefore);
    m_app.panel->completeLabel->setText(kCompleteBefore);
    m_app.panel->fpsLabel->setText(kFpsBefore);
    m_app.panel->etaLabel->setText(kEtaBefore);
    m_app.panel->textWindow->setPlainText(kViewBefore);
    setPasses(1, 1);
}

void OutputParserTest::setPasses(int current, int total)
{
    controllerState().currentPass = current;
    controllerState().totalPasses = total;
}

void OutputParserTest::chunkRules_data()
{
    OutputCases::chunkRules();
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

    QCOMPARE(m_app.panel->textWindow->toPlainText(), shown ? kViewBefore + chunk : kViewBefore);
    QCOMPARE(m_app.panel->progBar->doubleValue(), expected.bar < 0 ? kBarBefore : expected.bar);
    QCOMPARE(m_app.panel->completeLabel->text(),
             expected.complete.isNull() ? kCompleteBefore : expected.complete);
    QCOMPARE(m_app.panel->fpsLabel->text(), expected.fps.isNull() ? kFpsBefore : expected.fps);
    QCOMPARE(m_app.panel->etaLabel->text(), expected.eta.isNull() ? kEtaBefore : expected.eta);
    QCOMPARE(Dialogs::attentionRequestCount() - attentionBefore, attention);
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(controllerState().currentPass, currentPass);
    QCOMPARE(controllerState().totalPasses, totalPasses);
}

// Whichever rule takes a chunk, an "[error]" in it raises the alert once, the chunk is shown
// once, and the rule's own effect on the progress controls still happens.
void OutputParserTest::errorChunkRaisesItsAlert_data()
{
    OutputCases::errorChunks();
}

void OutputParserTest::errorChunkRaisesItsAlert()
{
    QFETCH(QString, chunk);
    QFETCH(int, currentPass);
    QFETCH(int, totalPasses);
    QFETCH(Expected, expected);
    QFETCH(QString, shown);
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
    QCOMPARE(
        m_app.panel->textWindow->toPlainText(),
        kViewBefore +
            QString(shown.isNull() ? chunk : shown).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    QCOMPARE(Dialogs::attentionRequestCount() - attentionBefore, 1);
    QCOMPARE(m_app.panel->progBar->doubleValue(), expected.bar < 0 ? kBarBefore : expected.bar);
    QCOMPARE(m_app.panel->completeLabel->text(),
             expected.complete.isNull() ? kCompleteBefore : expected.complete);
    QCOMPARE(m_app.panel->fpsLabel->text(), expected.fps.isNull() ? kFpsBefore : expected.fps);
    QCOMPARE(m_app.panel->etaLabel->text(), expected.eta.isNull() ? kEtaBefore : expected.eta);
}

void OutputParserTest::everyErrorChunkRaisesItsOwnAlert_data()
{
    OutputCases::splitErrors();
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
    QCOMPARE(m_app.panel->textWindow->toPlainText(),
             kViewBefore + view.replace(QLatin1Char('\r'), QLatin1Char('\n')));
    QCOMPARE(m_app.panel->progBar->doubleValue(), expected.bar < 0 ? kBarBefore : expected.bar);
    QCOMPARE(m_app.panel->completeLabel->text(),
             expected.complete.isNull() ? kCompleteBefore : expected.complete);
}

void OutputParserTest::absentChunkIsIgnored()
{
    ModalAnswerer answerer;
    c->parseOutput(QString());
    QCOMPARE(m_app.panel->textWindow->toPlainText(), kViewBefore);
    QCOMPARE(m_app.panel->progBar->doubleValue(), kBarBefore);
    QCOMPARE(m_app.panel->completeLabel->text(), kCompleteBefore);
    QVERIFY(answerer.seen().isEmpty());
}

// Shown chunks go in as they are, without a separator, and the view is scrolled only once
// the event loop runs again, never from inside the parser.
void OutputParserTest::viewGetsChunksUnchangedAndScrollsLater()
{
    m_app.panel->textWindow->clear();
    m_app.encodePanel->show();
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QString::fromUtf8(kClosingInfo);
    c->parseOutput(text);
    c->parseOutput(QStringLiteral("x264 [info]: no line end"));
    QCOMPARE(m_app.panel->textWindow->toPlainText(),
             text + QStringLiteral("x264 [info]: no line end"));
    QScrollBar *bar = m_app.panel->textWindow->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    QTRY_COMPARE(bar->value(), bar->maximum());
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
    QCOMPARE(m_app.panel->textWindow->toPlainText(), kViewBefore);
    QVERIFY(answerer.seen().isEmpty());
    if (!hasMatch) {
        QCOMPARE(m_app.panel->progBar->doubleValue(), kBarBefore);
        QCOMPARE(m_app.panel->fpsLabel->text(), kFpsBefore);
    }
    // Whatever the engine made of it, the next real line is read as usual.
    c->parseOutput(QString::fromUtf8(kProgress));
    QCOMPARE(m_app.panel->progBar->doubleValue(), 4.5);
    QCOMPARE(m_app.panel->etaLabel->text(), QStringLiteral("Remaining: 0:00:10  "));
}

QTEST_MAIN(OutputParserTest)
#include "tst_outputparser.moc"
