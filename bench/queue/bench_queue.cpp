// One run of a queue of N jobs through the real app (form, queue, panel, bundled tools), or
// the same jobs' command lines written out for a shell loop. bench_queue.sh alternates the
// two and compares.
//
//   bench_queue queue N CLIP OUTDIR     runs the queue; prints "wall_ms rss1_kb rssN_kb"
//   bench_queue script N CLIP OUTDIR    prints the bash script of the same command lines
//
// The queue's file lives under XDG_DATA_HOME, which the script points at a scratch folder.
#include "app/ApplicationBuilder.h"
#include "encoder/CommandLine.h"
#include "encoder/EncodeSettings.h"
#include "form/TessorController.h"
#include "queue/QueueRunner.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <cstdio>

namespace
{

long rssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

QString shellQuoted(const QString &word)
{
    QString quoted = word;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: bench_queue queue|script N CLIP OUTDIR\n");
        return 2;
    }
    const QByteArray mode = argv[1];
    const int count = QByteArray(argv[2]).toInt();
    const QString clip = QFile::decodeName(argv[3]);
    const QDir out(QFile::decodeName(argv[4]));

    Application app = buildApplication();
    TessorController *c = app.controller;
    QueueRunner *runner = c->queueRunner;
    runner->open();
    if (!runner->isAvailable())
        return 3;
    // Chosen as a user chooses it, through the form's one probe: each job carries what it
    // found. The clip has no audio track to carry.
    c->openSource(clip);
    c->audioSourceFileBox->clear();
    for (int i = 1; i <= count; ++i) {
        c->destFileBox->setText(out.filePath(QStringLiteral("job%1.mkv").arg(i)));
        QFile::remove(c->destFileBox->text());
        c->addToQueue(nullptr);
    }
    if (runner->queue().waitingCount() != count)
        return 4;

    if (mode == "script") {
        std::printf("#!/bin/bash\nset -e\n");
        for (const QueueJob &job : runner->queue().jobs()) {
            const auto settings = EncodeSettings::fromJson(job.settings, nullptr);
            QStringList words;
            for (const QString &word : CommandLine::build(*settings, 1, QString()))
                words << shellQuoted(word);
            std::printf("%s >/dev/null 2>&1\n", qPrintable(words.join(QLatin1Char(' '))));
        }
        destroyApplication(app);
        return 0;
    }

    long rssFirst = -1;
    long rssLast = -1;
    int ended = 0;
    QObject::connect(c, &TessorController::jobEnded, &application, [&] {
        ++ended;
        if (ended == 1)
            rssFirst = rssKb();
        if (ended == count)
            rssLast = rssKb();
    });
    QElapsedTimer timer;
    QObject::connect(runner, &QueueRunner::runStateChanged, &application, [&] {
        if (!runner->isRunning())
            QCoreApplication::exit(0); // quit() would first ask the panel to close
    });
    timer.start();
    runner->start();
    QApplication::exec();
    const qint64 wall = timer.elapsed();
    int done = 0;
    for (const QueueJob &job : runner->queue().jobs())
        done += job.state == JobState::Done;
    std::printf("%lld %ld %ld %d\n", static_cast<long long>(wall), rssFirst, rssLast, done);
    destroyApplication(app);
    return done == count ? 0 : 5;
}
