// The output classifier: what each chunk of encoder output asks the panel for (shown or not,
// progress, attention, the "Encode failed" alert), as a function of the chunk and the pass
// numbers, without a widget. The table of chunks is shared with the panel's parser test
// (OutputCases); here a small model of the panel takes the verdicts.

#include "job/EarlyEnd.h"
#include "job/OutputClassifier.h"
#include "job/ProgressPattern.h"

#include "OutputCases.h"

#include <QRandomGenerator>
#include <QTest>
#include <optional>
#include <unicode/uregex.h>

namespace
{

using OutputCases::Expected;

// The model starts from these marker values rather than from zero or empty ones, so a control that
// was left alone can be told from one that was cleared. compare() falls back to them where a row
// expects no change.
const double kBarBefore = 55.5;
const QString kCompleteBefore = QStringLiteral("before complete");
const QString kFpsBefore = QStringLiteral("before fps");
const QString kEtaBefore = QStringLiteral("before eta");
// Text already in the view must survive, so the tests expect this prefix in front of whatever a
// chunk adds.
const QString kViewBefore = QStringLiteral("earlier text|");

// The panel as the verdicts leave it: what the controls would read.
struct PanelModel {
    double bar = kBarBefore;
    QString complete = kCompleteBefore;
    QString fps = kFpsBefore;
    QString eta = kEtaBefore;
    QString view = kViewBefore;
    int attention = 0;
    QStringList alerts; // the whole error text of each
    // The start of an error line whose end has not come yet, handed back to classify() with the
    // next chunk. It is null when nothing is waiting.
    QString unfinishedError;

    // Classifies one chunk and applies the resulting actions in the order given. Chunks must be
    // fed in output order, because the unfinished error line of one call is an input of the next.
    void take(const QString &chunk, int pass, int passes)
    {
        using Kind = OutputClassifier::Action::Kind;
        const OutputClassifier::Verdict verdict =
            OutputClassifier::classify(chunk, pass, passes, unfinishedError);
        // Taken over even when null: keeping the old value would join an error line that has
        // already been completed to the next chunk.
        unfinishedError = verdict.unfinishedError;
        for (const OutputClassifier::Action &action : verdict.actions) {
            switch (action.kind) {
            case Kind::Show:
                view += action.text;
                break;
            case Kind::Progress:
                bar = action.percent;
                // For 12.5 percent in pass 1 of 2 this reads "12.5% Completed, Pass 1/2". The pass
                // numbers come from the caller, not from the action.
                complete = QString::asprintf("%.1f%% Completed, Pass %d/%d", bar, pass, passes);
                // A null rate leaves the earlier label standing, while an empty but non-null one
                // would still be written. The remaining time has no such test, so every progress
                // action rewrites it.
                if (!action.fps.isNull())
                    fps = QStringLiteral("FPS: ") + action.fps;
                eta = QStringLiteral("Remaining: ") + action.eta;
                break;
            case Kind::Attention:
                ++attention;
                break;
            case Kind::Alert:
                alerts << action.text;
                break;
            }
        }
    }

    // A negative bar or a null string in a row means "must be unchanged"; an empty, non-null
    // string is a real expectation. A failing QCOMPARE returns from this helper only, so the
    // calling test records the failure but runs on.
    void compare(const Expected &expected) const
    {
        QCOMPARE(bar, expected.bar < 0 ? kBarBefore : expected.bar);
        QCOMPARE(complete, expected.complete.isNull() ? kCompleteBefore : expected.complete);
        QCOMPARE(fps, expected.fps.isNull() ? kFpsBefore : expected.fps);
        QCOMPARE(eta, expected.eta.isNull() ? kEtaBefore : expected.eta);
    }
};

// The pattern's first match as plain ICU finds it over the whole text, with no limit: the
// reference the classifier's line-by-line search must agree with.
std::optional<QStringList> referenceMatch(const QString &text)
{
    // ICU calls do nothing when handed a status that already holds a failure, so one check after
    // the search covers opening the pattern and setting the text as well.
    UErrorCode status = U_ZERO_ERROR;
    // With no flags a dot does not match a line terminator, so a match lies within one line. The
    // groups are greedy: "[12.5%] 30/240 frames, 30.00 fps, 900.00 kb/s, eta 0:00:07" gives
    // "12.5", "30.00" and "0:00:07", the first dot having taken the bracket.
    URegularExpression *re = uregex_openC(".(.*)%.*, (.*) fps.*eta (.*)", 0, nullptr, &status);
    // ICU does not copy the text, so the string must stay alive and unmodified until the groups
    // are read. Its offsets count UTF-16 units, as QString does, which keeps mid() right for
    // characters outside the basic plane.
    uregex_setText(re, reinterpret_cast<const UChar *>(text.utf16()),
                   static_cast<int32_t>(text.size()), &status);
    std::optional<QStringList> result;
    if (uregex_findNext(re, &status) && U_SUCCESS(status)) {
        QStringList groups;
        // Group 0 would be the whole match. Groups 1 to 3 are percent, rate and remaining time,
        // the order in which the comparison below lists the fields of ProgressPattern's result.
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

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name without that ending. Rename both halves together, or QFETCH finds no columns.
class OutputClassifierTest : public QObject
{
    Q_OBJECT

private slots:
    // The shared tables must declare columns with exactly the names and types that the matching
    // test fetches.
    void chunkRules_data() { OutputCases::chunkRules(); }
    void chunkRules();
    void errorChunkRaisesItsAlert_data() { OutputCases::errorChunks(); }
    void errorChunkRaisesItsAlert();
    void everyErrorChunkRaisesItsOwnAlert_data() { OutputCases::splitErrors(); }
    void everyErrorChunkRaisesItsOwnAlert();
    void absentChunkAsksForNothing();
    void firstErrorLineOfAnAlert_data();
    void firstErrorLineOfAnAlert();
    void remuxLinesStayOutOfTheView_data();
    void remuxLinesStayOutOfTheView();
    void unexplainedLinesOfAFailure_data();
    void unexplainedLinesOfAFailure();
    void patternFindsWhatIcuFinds();
    void sourceEndedEarly_data();
    void sourceEndedEarly();
};

void OutputClassifierTest::chunkRules()
{
    QFETCH(QString, chunk);
    QFETCH(int, currentPass);
    QFETCH(int, totalPasses);
    QFETCH(bool, shown);
    QFETCH(Expected, expected);
    QFETCH(int, attention);

    PanelModel panel;
    panel.take(chunk, currentPass, totalPasses);
    // An ordinary chunk is shown whole or not at all; nothing is cut out of it.
    QCOMPARE(panel.view, shown ? kViewBefore + chunk : kViewBefore);
    panel.compare(expected);
    QCOMPARE(panel.attention, attention);
    QVERIFY(panel.alerts.isEmpty());
    QVERIFY(panel.unfinishedError.isNull());
    // The model does not keep this flag, so the chunk is classified once more, with no error line
    // waiting.
    QVERIFY(!OutputClassifier::classify(chunk, currentPass, totalPasses).reportsError);
}

// Whichever rule takes a chunk, an "[error]" in it raises the alert once, the chunk is shown
// once, and the rule's own effect on the progress still happens.
void OutputClassifierTest::errorChunkRaisesItsAlert()
{
    QFETCH(QString, chunk);
    QFETCH(int, currentPass);
    QFETCH(int, totalPasses);
    QFETCH(Expected, expected);
    QFETCH(QString, shown);

    PanelModel panel;
    panel.take(chunk, currentPass, totalPasses);
    // The action carries the bare chunk; the "Encode failed" wording is added only by alertText().
    QCOMPARE(panel.alerts, QStringList{chunk});
    QCOMPARE(OutputClassifier::alertText(panel.alerts.first()),
             QStringLiteral("Encode failed, error message was: ") + chunk);
    // A null text in the row means that the whole chunk is shown; otherwise the row spells out
    // what reaches the view.
    QCOMPARE(panel.view, kViewBefore + (shown.isNull() ? chunk : shown));
    QCOMPARE(panel.attention, 1);
    panel.compare(expected);
    QVERIFY(OutputClassifier::classify(chunk, currentPass, totalPasses).reportsError);
}

// Feeds all chunks of a row to one model, so an error line split between chunks is carried from
// call to call. At the end nothing may still be waiting.
void OutputClassifierTest::everyErrorChunkRaisesItsOwnAlert()
{
    QFETCH(QStringList, chunks);
    QFETCH(QStringList, alerts);
    // A "*" here stands for all chunks joined together. QFETCH makes a local copy, which is why it
    // can be overwritten below.
    QFETCH(QString, view);
    QFETCH(Expected, expected);

    PanelModel panel;
    for (const QString &chunk : chunks)
        panel.take(chunk, 1, 1);
    QCOMPARE(panel.alerts, alerts);
    // The error lines are in the view, once.
    if (view == QLatin1String("*"))
        view = chunks.join(QString());
    QCOMPARE(panel.view, kViewBefore + view);
    QCOMPARE(panel.bar, expected.bar < 0 ? kBarBefore : expected.bar);
    QCOMPARE(panel.complete, expected.complete.isNull() ? kCompleteBefore : expected.complete);
    QVERIFY(panel.unfinishedError.isNull());
}

void OutputClassifierTest::absentChunkAsksForNothing()
{
    const OutputClassifier::Verdict verdict = OutputClassifier::classify(QString(), 1, 1);
    QVERIFY(verdict.actions.isEmpty());
    QVERIFY(!verdict.reportsError);
    // An error line waiting for its end keeps waiting.
    const QString waiting = QStringLiteral("x264 [error]: ");
    // take() replaces its state with whatever the verdict returns, so a null result here would
    // lose the beginning of the error line.
    QCOMPARE(OutputClassifier::classify(QString(), 1, 1, waiting).unfinishedError, waiting);
}

void OutputClassifierTest::firstErrorLineOfAnAlert_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("one line") << "x264 [error]: could not open output file\n"
                              << "x264 [error]: could not open output file";
    // Both "\r" and "\n" end a line. The info line is passed over, the lavf line is returned
    // without its surrounding blanks, and the later x264 error is ignored.
    QTest::newRow("after other lines, ended by a carriage return")
        << "x264 [info]: profile High\r  lavf [error]: bad input  \rx264 [error]: next\n"
        << "lavf [error]: bad input";
    QTest::newRow("none") << "x264 [warning]: odd\n" << QString();
}

void OutputClassifierTest::firstErrorLineOfAnAlert()
{
    QFETCH(QString, text);
    QFETCH(QString, line);
    // A null and an empty QString compare equal, so the row without an error line accepts either.
    QCOMPARE(OutputClassifier::firstErrorLine(text), line);
}

void OutputClassifierTest::remuxLinesStayOutOfTheView_data()
{
    const QString closing = QString::fromUtf8(OutputCases::kClosingInfo);
    const QString encoded = QString::fromUtf8(OutputCases::kEncoded);
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QStringList>("alerts");
    QTest::newRow("the closing block with the first remux line")
        << closing + encoded + "x264 remux: 0%\n"
        << closing + encoded << QStringList();
    QTest::newRow("remux lines between info lines")
        << "x264 [info]: kb/s:183.88\nx264 remux: 0%\nx264 remux: 35%\nx264 [info]: last\n"
        << "x264 [info]: kb/s:183.88\nx264 [info]: last\n"
        << QStringList();
    // The remux line is left out at once, without waiting for its line end.
    QTest::newRow("a remux line with no end yet")
        << closing + "x264 remux: 0%" << closing << QStringList();
    // The alert keeps every word the tool wrote; only the view leaves the bar's lines out.
    QTest::newRow("an error after a remux line")
        << "x264 remux: 0%\nx264 [error]: writing 'out.mp4' failed\n"
        << "x264 [error]: writing 'out.mp4' failed\n"
        << QStringList{"x264 remux: 0%\nx264 [error]: writing 'out.mp4' failed\n"};
    // The word "remux:" further along in an info line must not get that line dropped.
    QTest::newRow("a line that only speaks of a remux stays")
        << "x264 [info]: remux: 10% of the file\n"
        << "x264 [info]: remux: 10% of the file\n"
        << QStringList();
}

void OutputClassifierTest::remuxLinesStayOutOfTheView()
{
    QFETCH(QString, chunk);
    QFETCH(QString, view);
    QFETCH(QStringList, alerts);
    PanelModel panel;
    panel.take(chunk, 1, 1);
    QCOMPARE(panel.view, kViewBefore + view);
    QCOMPARE(panel.alerts, alerts);
}

void OutputClassifierTest::unexplainedLinesOfAFailure_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QStringList>("unexplained");
    QTest::newRow("an option the encoder does not know")
        << "x264: unrecognized option '--frobnicate'"
        << QStringList{"x264: unrecognized option '--frobnicate'"};
    QTest::newRow("info, progress and remux lines say nothing new")
        << "x264 [info]: profile High, level 1.1\n[12.5%] 30/240 frames, 30.00 fps, 900.00 kb/s, "
           "eta 0:00:07\nencoded 240 frames\nx264 remux: 40%\nlavf [indexing] 50%"
        << QStringList();
    // Of these four lines, split at "\r" and "\n", the info line and the progress line drop out.
    // The other two come back in their order, trimmed.
    QTest::newRow("a warning and a line of a child among them")
        << "x264 [info]: profile High\nx264 [warning]: odd\r  [aac @ 0x1] bad frame  \n"
           "[4.5%] 9/200 frames, 17.57 fps, 1182.53 kb/s, eta 0:00:10  "
        << QStringList{"x264 [warning]: odd", "[aac @ 0x1] bad frame"};
    // No input must give an empty list, not a list holding one empty line.
    QTest::newRow("nothing at all") << QString() << QStringList();
}

void OutputClassifierTest::unexplainedLinesOfAFailure()
{
    QFETCH(QString, lines);
    QFETCH(QStringList, unexplained);
    QCOMPARE(OutputClassifier::unexplainedLines(lines), unexplained);
}

// The classifier searches line by line and skips lines that cannot match; the first match it
// finds, captures included, must be the one ICU finds over the whole text.
void OutputClassifierTest::patternFindsWhatIcuFinds()
{
    // The four pieces of a match come often, the rest stirs them up: line terminators of
    // every kind, near misses, and characters outside the basic plane.
    const QStringList pieces = {"%",    "%",   ", ",  ", ",     " fps",   " fps",   "eta ",
                                "eta ", "x",   "1",   " ",      "\r",     "\n",     "[",
                                ",",    "eta", "fps", "\u2028", "\u000b", "\u00e9", "\U0001F600"};
    // One object serves all rounds, so anything left over from an earlier search would show up as
    // a difference.
    ProgressPattern pattern;
    // The fixed seed produces the same texts on every run, so a failure can be repeated.
    QRandomGenerator random(20240613);
    int matched = 0;
    for (int round = 0; round < 20000; ++round) {
        QString text;
        // The upper bound is exclusive: a text has 1 to 19 pieces.
        const int count = random.bounded(1, 20);
        for (int i = 0; i < count; ++i)
            text += pieces[random.bounded(pieces.size())];
        const auto expected = referenceMatch(text);
        const auto actual = pattern.firstMatch(text);
        // Checked first, since the captures of both sides may only be read when both found a
        // match. The text is printed on failure.
        QVERIFY2(expected.has_value() == actual.has_value(), qPrintable(text));
        if (expected) {
            ++matched;
            const QStringList groups{actual->percent, actual->fps, actual->eta};
            QCOMPARE(groups, *expected);
        }
    }
    // Without this the test would also pass if neither side ever matched.
    QVERIFY(matched > 100); // the generator does reach the interesting cases
}

// x264's closing figures against the frame count the probe announced.
void OutputClassifierTest::sourceEndedEarly_data()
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
    // This row and the next pin the limit: 95 of 100 frames gives no note, 94 of 100 does.
    QTest::newRow("95 % is whole enough") << "encoded 95 frames, 90.1 fps, 800.00 kb/s\n"
                                          << qint64(100) << "";
    QTest::newRow("just under 95 %")
        << "encoded 94 frames, 90.1 fps, 800.00 kb/s\n"
        << qint64(100) << "Done, but the source ended early: 94 of 100 frames";
    QTest::newRow("more than announced") << "encoded 260 frames, 90.1 fps, 800.00 kb/s\n"
                                         << qint64(250) << "";
    // With several "encoded" lines the last one decides: 250 of 250 alone would give no note, but
    // 12 of 250 does.
    QTest::newRow("the last figures count")
        << "encoded 250 frames, 1 fps\nencoded 12 frames, 1 fps\n"
        << qint64(250) << "Done, but the source ended early: 12 of 250 frames";
    QTest::newRow("no figures at all") << "x264 [info]: profile High\n" << qint64(250) << "";
}

void OutputClassifierTest::sourceEndedEarly()
{
    QFETCH(QString, output);
    QFETCH(qint64, announced);
    QFETCH(QString, note);
    // Output without closing figures yields no count, which is passed on as -1. An unknown number
    // on either side must give an empty note.
    QCOMPARE(EarlyEnd::note(EarlyEnd::encodedFrames(output).value_or(-1), announced), note);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(OutputClassifierTest)
#include "tst_outputclassifier.moc"
