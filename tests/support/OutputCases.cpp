/*
 * Fills QTest data tables that pair encoder output with its expected effect on the bar, the texts,
 * the view and the alerts. Each function declares its columns first and then streams rows in that
 * same order, so adding or moving a column means editing all rows of that function. Many rows come
 * in near pairs that differ in one condition, such as the pass number, and so fix which rule wins
 * when a chunk fits several. The raw strings are reused across rows, so changing a figure in one
 * also changes what those rows must expect.
 */
#include "OutputCases.h"

#include <QStringList>
#include <QTest>

namespace OutputCases
{

// Full of percent signs that are statistics, not progress, and without the word "encoded".
const char kClosingInfo[] = "x264 [info]: frame I:1     Avg QP:18.10  size:  2904\n"
                            "x264 [info]: frame P:22    Avg QP:22.92  size:  1304\n"
                            "x264 [info]: frame B:27    Avg QP:28.17  size:   533\n"
                            "x264 [info]: consecutive B-frames: 20.0% 12.0% 36.0% 32.0%\n"
                            "x264 [info]: mb I  I16..4: 38.8% 15.0% 46.2%\n"
                            "x264 [info]: 8x8 transform intra:17.6% inter:45.4%\n"
                            "x264 [info]: kb/s:183.88\n"
                            "\n";
const char kEncoded[] = "encoded 50 frames, 766.48 fps, 186.76 kb/s\n";
// The two blanks before the carriage return matter: rows built on this string expect them at the
// end of the remaining time.
const char kProgress[] = "[4.5%] 9/200 frames, 17.57 fps, 1182.53 kb/s, eta 0:00:10  \r";

void chunkRules()
{
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<int>("currentPass");
    QTest::addColumn<int>("totalPasses");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<Expected>("expected");
    QTest::addColumn<int>("attention");

    const QString closing = QString::fromUtf8(kClosingInfo);
    const QString encoded = QString::fromUtf8(kEncoded);
    // Left at its defaults, a bar of -1 and null texts, this stands for a chunk that moves
    // nothing.
    const Expected unchanged;
    // The null third member says that finishing leaves the FPS text as it was.
    const Expected done2of2{100.0, "100.0% Completed, Pass 2/2", {}, "Remaining: 0:00:00"};

    // The same "encoded" line alone in a last pass asks for attention; together with [info] lines
    // it does not, and the bar stays put.
    QTest::newRow("closing block and encoded in one chunk: an info chunk")
        << closing + encoded << 1 << 1 << true << unchanged << 0;
    // Figures such as 38.8% must not reach the bar.
    QTest::newRow("[info] with a percent") << closing << 1 << 1 << true << unchanged << 0;
    // The bar goes to 100, not to the 40 in the text, even in pass 1 of 2.
    QTest::newRow("remux with a percent")
        << "x264 [remux]: muxing audio and video 40%\n"
        << 1 << 2 << false
        << Expected{100.0, "100.0% Completed, Pass 1/2", {}, "Remaining: 0:00:00"} << 0;
    QTest::newRow("progress line in a CRF job")
        << "[12.5%] 30/240 frames, 30.00 fps, 900.00 kb/s, eta 0:00:07" << 1 << 1 << false
        << Expected{12.5, "12.5% Completed, Pass 1/1", "FPS: 30.00", "Remaining: 0:00:07"} << 0;
    // The blanks stay in the remaining time while the carriage return goes.
    QTest::newRow("real progress line keeps its trailing blanks")
        << QString::fromUtf8(kProgress) << 1 << 2 << false
        << Expected{4.5, "4.5% Completed, Pass 1/2", "FPS: 17.57", "Remaining: 0:00:10  "} << 0;
    // Expects 4.5 and 17.57 from the first line, not 9.0 and 23.57 from the second. The pass shown
    // comes from the columns, as the chunk holds none.
    QTest::newRow("two progress lines: the first one counts")
        << QString::fromUtf8(kProgress) +
               "[9.0%] 18/200 frames, 23.57 fps, 1094.11 kb/s, eta 0:00:07  \r"
        << 2 << 2 << false
        << Expected{4.5, "4.5% Completed, Pass 2/2", "FPS: 17.57", "Remaining: 0:00:10  "} << 0;
    // The leading blank costs only the percentage: 12.5 reads as 0.0, while FPS and remaining time
    // are still found.
    QTest::newRow("one blank before the bracket reads 0")
        << " [12.5%] 30/240 frames, 30.00 fps, 900.00 kb/s, eta 0:00:07" << 1 << 1 << false
        << Expected{0.0, "0.0% Completed, Pass 1/1", "FPS: 30.00", "Remaining: 0:00:07"} << 0;
    // The leftover "ames, 9.9" of a cut line must not supply a figure; 50.0 and 30.92 come from
    // the line after it.
    QTest::newRow("progress line after a partial one ending in a line feed")
        << "ames, 9.9\n[50.0%] 100/200 frames, 30.92 fps, 1072.57 kb/s, eta 0:00:03  \r" << 1 << 1
        << false
        << Expected{50.0, "50.0% Completed, Pass 1/1", "FPS: 30.92", "Remaining: 0:00:03  "} << 0;
    // Pair with the next row: the same text in pass 2 of 2 fills the bar, is shown and asks for
    // attention.
    QTest::newRow("encoded in pass 1 of 2: nothing")
        << encoded << 1 << 2 << false << unchanged << 0;
    QTest::newRow("encoded in the last pass") << encoded << 2 << 2 << true << done2of2 << 1;
    // Although this is the last pass, the progress line wins: the bar stops at 97.0 and no
    // attention is asked for.
    QTest::newRow("percent and encoded: the percent rule")
        << "[97.0%] 194/200 frames, 31.00 fps, 1000.00 kb/s, eta 0:00:00  \r\n" + encoded << 1 << 1
        << false
        << Expected{97.0, "97.0% Completed, Pass 1/1", "FPS: 31.00", "Remaining: 0:00:00  "} << 0;
    QTest::newRow("a warning line is dropped")
        << "x264 [warning]: VBV is incompatible with constant QP, ignored.\n"
        << 1 << 1 << false << unchanged << 0;
    // This row and the next fix that the words are matched with their case.
    QTest::newRow("Encoded with a capital E") << "Encoded 50 frames\n"
                                              << 1 << 1 << false << unchanged << 0;
    QTest::newRow("[ERROR] in capitals") << "x264 [ERROR]: upper\n"
                                         << 1 << 1 << false << unchanged << 0;
    // A percentage without the rest of its line is not enough to move the bar to 99.5.
    QTest::newRow("a progress line split across reads: first half")
        << "[99.5%] 199/200 fra" << 1 << 1 << false << unchanged << 0;
    // Here 3% is not progress, so the "encoded" rule applies, unlike in the row where a real
    // progress line comes first.
    QTest::newRow("percent without a progress line, then encoded in the last pass")
        << "x264 [warning]: 3% of frames dropped\n" + encoded << 2 << 2 << true << done2of2 << 1;
}

// An error does not replace the other rules: the expected column holds what the rest of the same
// chunk still does to the bar.
void errorChunks()
{
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<int>("currentPass");
    QTest::addColumn<int>("totalPasses");
    QTest::addColumn<Expected>("expected");
    QTest::addColumn<QString>("shown"); // added to the view; null: the whole chunk

    const Expected unchanged;
    // Holds neither a percent sign nor "encoded", so in the rows that append it a change of the
    // bar comes from the text before it.
    const QString error = QStringLiteral("x264 [error]: writing '/m/out.mkv' failed: No space "
                                         "left on device\n");
    QTest::newRow("error line") << "x264 [error]: could not open output file `/nope/out.mkv'\n"
                                << 1 << 1 << unchanged << QString();
    // Format characters in the chunk are text, not directives.
    QTest::newRow("error with format characters") << "x264 [error]: bad value %@ %d %1 %s\n"
                                                  << 1 << 1 << unchanged << QString();
    // The 100% belongs to a file name and must not fill the bar. Two error lines in one read make
    // one alert.
    QTest::newRow("error naming a file with a percent in its name")
        << "lavf [error]: could not open input file `/media/100%.mov'\nx264 [error]: could not "
           "open input file `/media/100%.mov'\n"
        << 1 << 1 << unchanged << QString();
    QTest::newRow("failed launch") << "x264 [error]: cannot start /x/x264: Permission denied\n"
                                   << 1 << 1 << unchanged << QString();
    // The bracketed 32.9% is indexing, not encoding, so the bar stays unchanged.
    QTest::newRow("shares a read with an indexing line")
        << "ffms [info]: indexing input file [32.9%]  \r" + error << 1 << 1 << unchanged
        << QString();
    QTest::newRow("shares a read with [info] lines")
        << "x264 [info]: profile High, level 1.1\n" + error << 1 << 1 << unchanged << QString();
    QTest::newRow("shares a read with remux lines")
        << "x264 remux: 37%\nx264 remux: 61%\n" + error << 1 << 1
        << Expected{100.0, "100.0% Completed, Pass 1/1", {}, "Remaining: 0:00:00"}
        << error; // the remux's progress lines are the bar's, not the view's
    // Unlike the remux lines above, the progress line is shown along with the error, hence the
    // null last column.
    QTest::newRow("shares a read with a progress line")
        << QString::fromUtf8(kProgress) + error << 1 << 2
        << Expected{4.5, "4.5% Completed, Pass 1/2", "FPS: 17.57", "Remaining: 0:00:10  "}
        << QString();
    // In the last pass the word inside the path is enough to fill the bar, error or not.
    QTest::newRow("names a folder called encoded, last pass")
        << "x264 [error]: cannot write in '/m/encoded': No such file or directory\n"
        << 1 << 1 << Expected{100.0, "100.0% Completed, Pass 1/1", {}, "Remaining: 0:00:00"}
        << QString();
    // Pass 1 of 2 is not the end, so "encoded" leaves the bar alone here.
    QTest::newRow("shares a read with encoded in a non-final pass")
        << "x264 [error]: oops\n" + QString::fromUtf8(kEncoded) << 1 << 2 << unchanged << QString();
}

// Each row is a sequence of reads into one parser, to fix where an error line starts and ends when
// reads cut it.
void splitErrors()
{
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<QStringList>("alerts");
    QTest::addColumn<QString>("view");
    // There are no pass columns, yet a row expects "Pass 1/1", so these rows must run as a
    // single-pass job.
    QTest::addColumn<Expected>("expected");

    const Expected unchanged;
    QTest::newRow("two error chunks, two alerts")
        << QStringList{"x264 [error]: first\n", "x264 [error]: second\n"}
        << QStringList{"x264 [error]: first\n", "x264 [error]: second\n"} << "*" << unchanged;
    // x264 writes its prefix and its message in two writes.
    QTest::newRow("an error line split across reads: one alert with the whole line")
        << QStringList{"x264 [error]: ", "invalid argument: me = foo\n"}
        << QStringList{"x264 [error]: invalid argument: me = foo\n"} << "*" << unchanged;
    // The line feed ends the error: the progress text after it stays out of both alert and view
    // but still sets the bar to 12.5.
    QTest::newRow("the rest of the line, then a progress line in the same read")
        << QStringList{"lavf [error]: could not", " open input\n[12.5%] 30/240 frames, 30.00 fps, "
                                                  "900.00 kb/s, eta 0:00:07"}
        << QStringList{"lavf [error]: could not open input\n"}
        << "lavf [error]: could not open input\n"
        << Expected{12.5, "12.5% Completed, Pass 1/1", "FPS: 30.00", "Remaining: 0:00:07"};
    // A carriage return ends an error line too and stays in its alert; what follows in that read
    // starts the second alert.
    QTest::newRow("a line over three reads, the last holding another error")
        << QStringList{"x264 [error]: a long", " message", " ends here\rx264 [error]: next\n"}
        << QStringList{"x264 [error]: a long message ends here\r", "x264 [error]: next\n"} << "*"
        << unchanged;
}

} // namespace OutputCases
