// Throughput and main-loop hold of TaskWrapper reading a child that writes as fast as it can.
// Run by hand through bench_taskwrapper.sh; see there for the arguments.
//
// The same executable is the child: "--write BYTES" writes that many bytes of encoder-like
// progress lines to standard output in 1 MiB writes.

#include "process/TaskWrapper.h"
#include "process/TaskWrapperController.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <unistd.h>

namespace
{

// Writes exactly the requested number of bytes. The last block is cut to what remains, so the
// output may end in the middle of a line. A failed write ends the child with 1.
int writeBytes(long long total)
{
    const char line[] = "[12.5%] 30/240 frames, 30.00 fps, 900.00 kb/s, eta 0:00:07\n";
    QByteArray block;
    // Only whole lines are added, without the string's closing zero byte, so the block ends
    // slightly above 1 MiB: 17773 lines of 59 bytes make 1048607.
    while (block.size() < 1024 * 1024)
        block.append(line, sizeof line - 1);
    while (total > 0) {
        const qsizetype size = std::min<long long>(total, block.size());
        const char *data = block.constData();
        qsizetype left = size;
        while (left > 0) {
            // A pipe may take only part of the data; the pointer and the remaining count move on
            // by what was taken.
            const ssize_t written = ::write(STDOUT_FILENO, data, left);
            if (written <= 0)
                return 1;
            data += written;
            left -= written;
        }
        total -= size;
    }
    return 0;
}

// Takes the number from a line such as "VmRSS: 12345 kB", here 12345. Returns -1 if the file can't
// be opened or has no such line.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Counts only the calling thread's CPU time, so just the difference between two readings from the
// same thread has a meaning.
qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Times every event the main loop hands out: the longest one is the longest time the loop
// was held. Wall time counts time the scheduler gave to other processes; CPU time does not.
class TimedApplication : public QCoreApplication
{
public:
    using QCoreApplication::QCoreApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        // A handler can send further events, which come back through here. Their time is already
        // part of the outer event, so only the outermost is measured: a 3 ms handler that spends 2
        // ms in a nested event records 3 ms.
        if (++depth > 1) {
            const bool handled = QCoreApplication::notify(receiver, event);
            --depth;
            return handled;
        }
        QElapsedTimer wall;
        wall.start();
        const qint64 cpu = threadCpuNs();
        const bool handled = QCoreApplication::notify(receiver, event);
        longestCpuNs = std::max(longestCpuNs, threadCpuNs() - cpu);
        longestWallNs = std::max(longestWallNs, wall.nsecsElapsed());
        --depth;
        return handled;
    }
    void reset() { longestWallNs = longestCpuNs = 0; }

    qint64 longestWallNs = 0;
    qint64 longestCpuNs = 0;

private:
    int depth = 0;
};

// Points at the object on main's stack and is set before runToEnd uses it.
TimedApplication *app = nullptr;

class Counter : public TaskWrapperController
{
public:
    // Counts characters, which equal bytes here because the child writes plain ASCII. A null
    // chunk, reported as not UTF-8, adds no characters but still counts as a chunk.
    void appendOutput(const QString &chunk) override
    {
        if (chunk.isNull())
            ++nullChunks;
        characters += chunk.size();
        ++chunks;
        if (onOutput)
            onOutput();
    }
    void processStarted() override {}
    // Ends the exec() in both runToEnd and cancelMidway, so each depends on this call to go on.
    void processFinished() override
    {
        finished = true;
        QCoreApplication::quit();
    }

    long long characters = 0;
    long long chunks = 0;
    long long nullChunks = 0;
    bool finished = false;
    // Left empty by runToEnd. It runs after the counts are updated, so the callback sees the
    // current chunk included.
    std::function<void()> onOutput;
};

// Must stay where it is once started, since the timer's handler keeps a pointer to it.
struct LoopWatch {
    // A 1 ms timer: the longest gap between two of its ticks bounds the longest time the
    // loop was held by anything, the wrapper included.
    QTimer timer;
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longestGapNs = 0;
    long long gapsOver5ms = 0;
    long peakResidentKiB = 0;
    int ticks = 0;

    void start()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.nsecsElapsed();
            const qint64 gap = now - lastTick;
            lastTick = now;
            longestGapNs = std::max(longestGapNs, gap);
            if (gap > 5'000'000)
                ++gapsOver5ms;
            // Reading /proc on the loop takes time itself, so memory is sampled only on every
            // 100th tick, roughly every 100 ms. A run with fewer ticks leaves the peak at 0.
            if (++ticks % 100 == 0)
                peakResidentKiB = std::max(peakResidentKiB, residentKiB());
        });
        clock.start();
        timer.start();
    }
};

void runToEnd(long long bytes)
{
    const long startResident = residentKiB();
    Counter counter;
    auto wrapper = std::make_shared<TaskWrapper>(
        &counter, QStringList{QCoreApplication::applicationFilePath(), QStringLiteral("--write"),
                              QString::number(bytes)});
    LoopWatch watch;
    watch.start();
    // Clears what earlier events left, so that the longest event belongs to this run.
    app->reset();
    QElapsedTimer elapsed;
    elapsed.start();
    wrapper->startProcess();
    QCoreApplication::exec();
    // Taken before the wrapper is released, so its teardown isn't part of the throughput. The
    // final memory figure is read after the release.
    const double seconds = elapsed.nsecsElapsed() / 1e9;
    wrapper.reset();

    std::printf("read to end: %lld bytes in %lld chunks (%lld not UTF-8), %.3f s\n",
                counter.characters, counter.chunks, counter.nullChunks, seconds);
    std::printf("  throughput: %.0f MB/s (1 MB = 10^6 bytes)\n",
                counter.characters / seconds / 1e6);
    std::printf("  longest gap between 1 ms timer ticks: %.2f ms; gaps over 5 ms: %lld of %d\n",
                watch.longestGapNs / 1e6, watch.gapsOver5ms, watch.ticks);
    std::printf("  longest single event (the wrapper's reads among them): %.3f ms wall, %.3f ms "
                "on the CPU\n",
                app->longestWallNs / 1e6, app->longestCpuNs / 1e6);
    std::printf("  resident memory: %ld KiB before, %ld KiB peak, %ld KiB after\n", startResident,
                watch.peakResidentKiB, residentKiB());
}

void cancelMidway(long long bytes, long long cancelAt)
{
    Counter counter;
    auto wrapper = std::make_shared<TaskWrapper>(
        &counter, QStringList{QCoreApplication::applicationFilePath(), QStringLiteral("--write"),
                              QString::number(bytes)});
    bool stopped = false;
    qint64 stopNs = 0;
    counter.onOutput = [&] {
        // More chunks can arrive before the queued stop runs; the flag keeps it to a single stop.
        if (stopped || counter.characters < cancelAt)
            return;
        stopped = true;
        // Put off to the event loop, so that stopProcess isn't called from inside the wrapper's
        // own appendOutput call.
        QTimer::singleShot(0, [&] {
            QElapsedTimer stop;
            stop.start();
            wrapper->stopProcess();
            stopNs = stop.nsecsElapsed();
        });
    };
    wrapper->startProcess();
    QCoreApplication::exec();
    wrapper.reset();
    std::printf("stop while the child writes (after %lld bytes): stopProcess took %.2f ms\n",
                counter.characters, stopNs / 1e6);
}

} // namespace

int main(int argc, char **argv)
{
    // Handled before any Qt application exists: as the child, the program only writes and exits.
    if (argc == 3 && std::strcmp(argv[1], "--write") == 0)
        return writeBytes(std::atoll(argv[2]));

    TimedApplication application(argc, argv);
    app = &application;
    const long long megabytes = argc > 1 ? std::atoll(argv[1]) : 500;
    runToEnd(megabytes * 1'000'000);
    // Stops after a fifth of the data, with the child still having most of it to write: for 500 MB
    // the stop is queued once 100,000,000 characters have arrived.
    cancelMidway(megabytes * 1'000'000, megabytes * 1'000'000 / 5);
    return 0;
}
