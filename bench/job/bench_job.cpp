// A job with AAC audio through the real form and the bundled tools, against the same work
// typed by hand, run alternately, by hand, through bench_job.sh:
// - "twopass": a two-pass job at a bitrate against Debian's x264 pass 1 and pass 2, then
//   ffmpeg muxing the video with the source's audio encoded as AAC into an .mp4;
// - "crf": a CRF 20 job into an .mp4 against x264 at CRF 20, then the same ffmpeg mux.
// Prints each pair's wall times, the medians and their ratio (job / by hand).
// - "firstframe": the job alone (CRF, AAC, .mkv); prints the seconds from Encode to the first
//   line x264 writes once its encoder is open ("x264 [info]: profile ..."), which comes as the
//   first frame is encoded, and their median.
// - "jobonly": the CRF job alone, to its end, for counting what it runs (strace, perf stat).
//
//   bench_job SOURCE [runs, 3] [preset title, "Very Fast"] [kbit/s, 2000]
//             [twopass|crf|firstframe|jobonly]

#include "app/ApplicationBuilder.h"
#include "form/TessorController.h"
#include "panel/PanelController.h"
#include "widgets/PopUp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QStandardPaths::findExecutable(program), arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// The job as a user runs it: bitrate mode (or CRF, at the form's default), the preset, AAC by
// bitrate at 128 kbit/s from the source's own audio; Encode, then wait for "Done!" (or, with
// `untilFirstFrame`, for x264's first line after its encoder opened, and stop the job there).
double jobSeconds(const QString &source, const QString &destination, const QString &preset,
                  const QString &bitrate, bool twoPasses, bool untilFirstFrame = false)
{
    Application app = buildApplication();
    TessorController *c = app.controller;
    // Chosen as a user chooses it: the form's one probe, whose facts the job then takes.
    c->openSource(source);
    c->destFileBox->setText(destination);
    if (twoPasses) {
        c->encodeMode->selectItemWithTag(1);
        c->changeRateMode(c->encodeMode);
        c->quantizer->setText(bitrate);
    } else {
        c->quantizer->setText(QStringLiteral("20"));
    }
    c->presetMode->setCurrentText(preset);
    c->audioMode->selectItemWithTag(1);
    c->changeAudioMode(c->audioMode);
    c->audioQuality->setCurrentText(QStringLiteral("128"));
    app.window->show();

    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    double seconds = -1;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (untilFirstFrame &&
            app.panel->textWindow->toPlainText().contains("x264 [info]: profile")) {
            seconds = clock.nsecsElapsed() / 1e9;
            loop.quit();
        }
        if (!c->findRunning && app.panel->hasEnded())
            loop.quit();
    });
    QTimer::singleShot(0, c, [c] { c->encode(nullptr); });
    poll.setInterval(untilFirstFrame ? 5 : 20);
    poll.start();
    loop.exec();
    if (seconds < 0)
        seconds = clock.nsecsElapsed() / 1e9;
    // Stops whatever still runs, without a word.
    destroyApplication(app);
    if (!untilFirstFrame && !QFile::exists(destination))
        std::fprintf(stderr, "the job wrote no file\n");
    return seconds;
}

double byHandSeconds(const QString &source, const QString &work, const QString &destination,
                     const QString &preset, const QString &bitrate, bool twoPasses)
{
    static const QHash<QString, QString> keywords{{"Ultra Fast", "ultrafast"},
                                                  {"Super Fast", "superfast"},
                                                  {"Very Fast", "veryfast"},
                                                  {"Faster", "faster"},
                                                  {"Fast", "fast"},
                                                  {"Medium", "medium"},
                                                  {"Slow", "slow"},
                                                  {"Slower", "slower"},
                                                  {"Very Slow", "veryslow"}};
    const QString stats = work + "/hand.stats";
    const QString video = work + "/hand.mkv";
    const QStringList common{"--bitrate", bitrate, "--preset", keywords.value(preset, "medium"),
                             "--stats",   stats};
    QElapsedTimer clock;
    clock.start();
    bool ok = true;
    if (twoPasses) {
        ok = run("x264", common + QStringList{"--pass", "1", "-o", "/dev/null", source});
        ok = ok && run("x264", common + QStringList{"--pass", "2", "-o", video, source});
    } else {
        // The job's CRF, 20.
        ok = run("x264", {"--crf", "20", "--preset", keywords.value(preset, "medium"), "-o", video,
                          source});
    }
    ok = ok && run("ffmpeg", {"-nostdin", "-y", "-loglevel", "error", "-i", video, "-i", source,
                              "-map", "0:v:0", "-map", "1:a:0", "-c:v", "copy", "-c:a", "aac",
                              "-b:a", "128k", destination});
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (!ok)
        std::fprintf(stderr, "the typed commands failed\n");
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fputs("usage: bench_job SOURCE [runs] [preset title] [kbit/s] "
                   "[twopass|crf|firstframe|jobonly]\n",
                   stderr);
        return 2;
    }
    const QString mode = args.value(5, "twopass");
    const bool twoPasses = mode == "twopass";
    const QString source = args[1];
    const int runs = std::max(1, args.value(2, "3").toInt());
    const QString preset = args.value(3, "Very Fast");
    const QString bitrate = args.value(4, "2000");
    QTemporaryDir work;

    std::vector<double> job, hand;
    if (mode == "jobonly") {
        for (int i = 0; i < runs; ++i) {
            job.push_back(jobSeconds(source, work.filePath("only.mp4"), preset, bitrate, false));
            std::printf("run %d: job %.2f s\n", i + 1, job.back());
            QFile::remove(work.filePath("only.mp4"));
        }
        return 0;
    }
    if (mode == "firstframe") {
        for (int i = 0; i < runs; ++i) {
            job.push_back(
                jobSeconds(source, work.filePath("first.mkv"), preset, bitrate, false, true));
            std::printf("run %d: first frame after %.2f s\n", i + 1, job.back());
            std::fflush(stdout);
        }
        std::printf("median: first frame after %.2f s\n", median(job));
        return 0;
    }
    for (int i = 0; i < runs; ++i) {
        const QString jobOut = work.filePath(QString("job%1.mp4").arg(i));
        const QString handOut = work.filePath(QString("hand%1.mp4").arg(i));
        // Alternating which goes first, so that neither always meets a warm cache.
        if (i % 2 == 0) {
            job.push_back(jobSeconds(source, jobOut, preset, bitrate, twoPasses));
            hand.push_back(byHandSeconds(source, work.path(), handOut, preset, bitrate, twoPasses));
        } else {
            hand.push_back(byHandSeconds(source, work.path(), handOut, preset, bitrate, twoPasses));
            job.push_back(jobSeconds(source, jobOut, preset, bitrate, twoPasses));
        }
        std::printf("run %d: job %.2f s, by hand %.2f s\n", i + 1, job.back(), hand.back());
        std::fflush(stdout);
        QFile::remove(jobOut);
        QFile::remove(handOut);
    }
    const double jobMedian = median(job), handMedian = median(hand);
    std::printf("median: job %.2f s, by hand %.2f s, ratio %.3f\n", jobMedian, handMedian,
                jobMedian / handMedian);
    return 0;
}
