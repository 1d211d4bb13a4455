// The AAC pre-encode (avconv to AIFF, then afconvert to AAC) against one direct ffmpeg AAC
// encode of the same source, run alternately. Run by hand through bench_audio.sh; see there
// for the arguments. Reports the median times, their ratio and the most the temporary
// directory held at any moment of a pre-encode.

#include "app/ApplicationBuilder.h"
#include "form/TessorController.h"
#include "platform/Bundle.h"
#include "widgets/PopUp.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

// Waits without a time limit and returns true only for a normal exit with code 0, so a crash or an
// ffmpeg that can't be started counts as failure. -y lets every round write over the same
// direct.aac.
bool runFfmpeg(const QStringList &arguments)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.start(QStandardPaths::findExecutable("ffmpeg"),
                 QStringList{"-nostdin", "-y", "-hide_banner", "-loglevel", "error"} + arguments);
    return ffmpeg.waitForFinished(-1) && ffmpeg.exitStatus() == QProcess::NormalExit &&
           ffmpeg.exitCode() == 0;
}

// Adds up only the files directly in the directory, hidden ones included; files inside
// subdirectories are not counted. An empty directory gives 0.
qint64 directorySize(const QString &dir)
{
    qint64 total = 0;
    for (const QFileInfo &info : QDir(dir).entryInfoList(QDir::Files | QDir::Hidden))
        total += info.size();
    return total;
}

// Takes its own copy, so sorting leaves the caller's order alone. Needs at least one value: {3, 1,
// 2} gives 2, {4, 1, 3, 2} gives 2.5.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before QApplication is constructed, because that is when Qt picks its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int seconds = args.value(1, "60").toInt();
    // Text that isn't a number becomes 0 and is raised to 1, so the medians have at least one
    // value.
    const int runs = std::max(1, args.value(2, "5").toInt());

    QTemporaryDir work;
    const QString source = work.filePath("source.m4a");
    const QString direct = work.filePath("direct.aac");
    // Kept apart from the source and the direct output, so that neither is counted in the
    // temporary size.
    const QString tmp = work.filePath("tmp");
    // Two tones with some noise, so the encoder has real work on both channels.
    if (!runFfmpeg({"-f", "lavfi", "-i",
                    QString("aevalsrc=0.4*sin(440*2*PI*t)+0.05*(random(0)-0.5)|"
                            "0.4*sin(660*2*PI*t)+0.05*(random(1)-0.5):s=48000:d=%1")
                        .arg(seconds),
                    "-c:a", "aac", "-b:a", "192k", source})) {
        std::fprintf(stderr, "could not make the source\n");
        return 1;
    }
    QDir().mkpath(tmp);
    // Set before the app is built, so that Qt's temporary path and the child processes started
    // later point at this directory.
    qputenv("TMPDIR", QFile::encodeName(tmp));

    Application app = buildApplication();
    TessorController *c = app.controller;
    c->audioMode->selectItemWithTag(1);
    c->changeAudioMode(c->audioMode);
    // 128 kbit/s, ffmpeg's own default for the direct run.
    c->audioQuality->setCurrentIndex(c->audioQuality->findText("128"));

    qint64 peak = 0;
    // The sampler can fire only while audioEncode lets events be processed. Its readings cover the
    // warm-up round too.
    QTimer sampler;
    sampler.setInterval(2);
    QObject::connect(&sampler, &QTimer::timeout,
                     [&] { peak = std::max(peak, directorySize(tmp)); });

    std::vector<double> pipeline, straight;
    qint64 pipelineBytes = 0;
    for (int run = -1; run < runs; ++run) { // run -1 warms the caches and is not counted
        QElapsedTimer timer;
        timer.start();
        if (!runFfmpeg({"-i", source, "-c:a", "aac", direct}))
            return 1;
        const double directMs = timer.nsecsElapsed() / 1e6;

        sampler.start();
        timer.restart();
        const QString aac = c->audioEncode(source);
        const double pipelineMs = timer.nsecsElapsed() / 1e6;
        sampler.stop();
        // Timing is already over here. This last reading catches what the pre-encode holds at its
        // end, which may have appeared since the last tick.
        peak = std::max(peak, directorySize(tmp));
        if (aac.isEmpty() || QFileInfo(aac).size() == 0) {
            std::fprintf(stderr, "the pre-encode made no AAC\n");
            return 1;
        }
        // Read before the clean-up on the next line, which may take the file away.
        pipelineBytes = QFileInfo(aac).size();
        c->removeAudioTemporaries();
        if (run >= 0) {
            straight.push_back(directMs);
            pipeline.push_back(pipelineMs);
        }
    }
    const double p = median(pipeline), d = median(straight);
    // Bytes plus number of entries, so that an empty leftover file still shows: it gives 0 + 1 =
    // 1, and one file of 500 bytes gives 501.
    const qint64 left =
        directorySize(tmp) + QDir(tmp).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size();
    std::printf("source: %d s stereo 48 kHz AAC, %d runs each, medians\n", seconds, runs);
    std::printf("pre-encode (avconv + afconvert, 128 kbit/s): %.0f ms\n", p);
    std::printf("direct ffmpeg -c:a aac:                      %.0f ms\n", d);
    // Above 1 means the pre-encode is slower: 300 ms against 200 ms prints 1.50.
    std::printf("ratio: %.2f\n", p / d);
    std::printf("largest temporary size held: %lld bytes (%.1f MB)\n", static_cast<long long>(peak),
                peak / 1e6);
    std::printf("AAC sizes: pre-encode %lld bytes, direct %lld bytes\n",
                static_cast<long long>(pipelineBytes),
                static_cast<long long>(QFileInfo(direct).size()));
    std::printf("left in the temporary directory afterwards: %lld\n", static_cast<long long>(left));
    destroyApplication(app);
    return 0;
}
