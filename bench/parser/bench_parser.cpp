// parseOutput's hold on the main thread, and the main loop's longest stall during a real
// encode. Run by hand through bench_parser.sh.

#include "app/ApplicationBuilder.h"
#include "form/ControllerState.h"
#include "form/TessorController.h"
#include "panel/PanelController.h"
#include "widgets/DoubleProgressBar.h"
#include "widgets/PopUp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

// Counted in QString characters, not bytes: 65536 of them.
constexpr qsizetype kChunk = 64 * 1024;

// Adds whole pieces only and stops before one would pass kChunk. The 62-character progress line
// fits 1057 times, giving 65534 characters. The piece must not be empty, or the loop would not
// end.
QString fill(const QString &piece, const QString &prefix = {})
{
    QString text = prefix;
    while (text.size() + piece.size() <= kChunk)
        text += piece;
    return text;
}

struct Figures {
    double maxMs = 0;
    double medianMs = 0;
};

// The text view is emptied before each run and outside the timing, so no run pays for text left by
// the one before. The progress bar is not reset, so its value carries over from run to run and
// from case to case. Needs at least one run.
Figures timeParse(TessorController *c, PanelController *p, const QString &chunk, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        p->textWindow->clear();
        QElapsedTimer timer;
        timer.start();
        c->parseOutput(chunk);
        times.push_back(timer.nsecsElapsed() / 1e6);
        QCoreApplication::processEvents(); // the scheduled scroll, outside the timing
    }
    std::sort(times.begin(), times.end());
    // For 50 runs the median is element 25 of the sorted times, the upper of the two middle ones.
    return {times.back(), times[times.size() / 2]};
}

// Runs the app's event loop while the real x264 encodes a generated clip in two passes,
// with a 1 ms timer whose longest gap is the longest time the loop was held.
int realEncode(Application &app)
{
    TessorController *c = app.controller;
    PanelController *p = app.panel;
    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("clip.mkv"));
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    QProcess make;
    make.start(ffmpeg, {"-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                        "testsrc2=size=640x360:rate=25", "-f", "lavfi", "-i",
                        "sine=frequency=440:sample_rate=48000", "-t", "10", "-c:v", "mpeg4", "-c:a",
                        "aac", clip});
    // An empty path ends the test before any waiting; otherwise ffmpeg gets at most 120 s to make
    // the clip.
    if (ffmpeg.isEmpty() || !make.waitForFinished(120000) || make.exitCode() != 0) {
        std::fprintf(stderr, "could not make the clip with ffmpeg\n");
        return 1;
    }
    if (c->x264Path().isEmpty()) {
        std::fprintf(stderr, "no bundled x264: build the tessor_tools target\n");
        return 1;
    }
    // The clip's path is put straight into the boxes below, without openSource, so its size is
    // entered by hand. Both numbers must match the testsrc2 size above.
    controllerState().sourceWidth = 640;
    controllerState().sourceHeight = 360;
    c->sourceFileBox->setText(clip);
    c->audioSourceFileBox->setText(clip);
    c->destFileBox->setText(dir.filePath(QStringLiteral("clip-export.mp4")));
    c->encodeMode->selectItemWithTag(1);
    c->changeRateMode(c->encodeMode);
    app.window->show();

    QElapsedTimer clock;
    qint64 last = 0;
    int ticks = 0;
    // No pass has been seen yet; -1 makes the first tick record whichever pass is current then.
    int pass = -1;
    std::vector<std::pair<qint64, qint64>> gaps; // (length, end), ns
    std::vector<std::pair<qint64, int>> passes;  // (time, pass now running), ns
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    // A held loop delays the next tick, so the hold shows up as one long gap: ticks at 10 ms and
    // 52 ms store a length of 42 ms ending at 52 ms. A pass change carries the time of the tick
    // that noticed it, so it can be late by up to one gap.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        gaps.emplace_back(now - last, now);
        last = now;
        ++ticks;
        if (controllerState().currentPass != pass) {
            pass = controllerState().currentPass;
            passes.emplace_back(now, pass);
        }
    });
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (p->hasEnded())
            loop.quit();
    });
    // The clock must run before the ticker, whose handler reads it; the first gap is measured from
    // this point.
    clock.start();
    ticker.start();
    poll.start();
    auto *encode = app.window->findChild<QPushButton *>(QStringLiteral("encodeButton"));
    // The click is delivered from inside the loop, so the time its handler holds the loop is
    // measured as well.
    QTimer::singleShot(0, encode, &QPushButton::click);
    // A limit of five minutes, so that a job which doesn't end can't keep the benchmark waiting.
    // The state check at the end then decides the result.
    QTimer::singleShot(300000, &loop, &QEventLoop::quit);
    loop.exec();
    const double seconds = clock.nsecsElapsed() / 1e9;
    std::printf("real two-pass encode (640x360, 10 s, MP3 audio): %.1f s, %s, %d ticks\n", seconds,
                qPrintable(p->closePanelButton->text()), ticks);
    // Sorting through reverse iterators puts the longest gap first; gaps of equal length are
    // ordered by their end, latest first.
    std::sort(gaps.rbegin(), gaps.rend());
    std::printf("  longest main-loop stalls:");
    for (size_t i = 0; i < std::min<size_t>(5, gaps.size()); ++i)
        std::printf(" %.2f ms (ending at %.3f s)", gaps[i].first / 1e6, gaps[i].second / 1e9);
    std::printf("\n  pass changes seen:");
    for (const auto &[at, running] : passes)
        std::printf(" %d at %.3f s", running, at / 1e9);
    std::printf("\n");
    std::printf("  bar %.1f, \"%s\"\n", p->progBar->doubleValue(),
                qPrintable(p->completeLabel->text()));
    // Only Done counts as success. The value becomes the program's exit status.
    return p->state() == PanelController::State::Done ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    Application app = buildApplication();
    TessorController *c = app.controller;
    PanelController *p = app.panel;
    app.encodePanel->show();
    // The chunks are timed as if pass 1 of 1 were running. currentPass goes back to 0 before the
    // real encode, which starts from the same controller and panel.
    controllerState().currentPass = 1;
    controllerState().totalPasses = 1;

    const QString progress =
        QStringLiteral("[45.5%] 91/200 frames, 30.64 fps, 1073.14 kb/s, eta 0:00:03  \r");
    const QString closing = QStringLiteral(
        "x264 [info]: mb P  I16..4:  3.8%  1.3%  2.0%  P16..4: 25.9% 13.5% 13.2%  0.0%  0.0%    "
        "skip:40.2%\n");
    struct Case {
        const char *name;
        QString chunk;
    };
    // The cases share one controller and run in this order, so a chunk that doesn't move the bar
    // prints the value an earlier one left. In the fourth, "%, " fits 21845 times for 65535
    // characters, and " fps" brings it to 65539, slightly over kChunk.
    const std::vector<Case> cases = {
        {"real progress lines", fill(progress)},
        {"a progress line split at the chunk start, then real ones", fill(progress, "ames, 9\r")},
        {"real closing block ([info], shown)", fill(closing)},
        {"\"%, \" repeated, then \" fps\", no \"eta \"", fill("%, ") + " fps"},
        {"a match, then \"%, x fps\" repeated (ICU step limit)",
         fill("%, x fps", "[5.0%] 1/20 frames, 9 fps, eta 0:00:01")},
        {"\"%, 1 fps, %, eta\\r\" lines", fill("%, 1 fps, %, eta\r")},
        {"one line of 64 Ki \"x\" and a \"%\"", fill("x") + "%"},
    };
    std::printf("parseOutput on %lld-character chunks (max / median of 50 runs):\n",
                static_cast<long long>(kChunk));
    for (const Case &each : cases) {
        // The 50 is also written into the heading printed above; change both together.
        const Figures f = timeParse(c, p, each.chunk, 50);
        std::printf("  %-62s %8.3f ms / %8.3f ms  bar %.1f\n", each.name, f.maxMs, f.medianMs,
                    p->progBar->doubleValue());
    }
    app.encodePanel->hide();
    controllerState().currentPass = 0;
    const int status = realEncode(app);
    destroyApplication(app);
    return status;
}
