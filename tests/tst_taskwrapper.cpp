/*
 * Runs TaskWrapper against real child processes, mostly small /bin/sh scripts, and checks the
 * callbacks its controller gets, the way children are stopped and reaped, and the outcome it
 * reports. A Recorder plays the controller and logs the callbacks; a test starts a wrapper on it,
 * turns the Qt event loop with the QTRY macros until the log shows what it waits for, then
 * examines the log. Scripts and tests keep in step through files in one temporary directory and
 * through pids the scripts print. The setup slot must run first, because the child checks rely on
 * the process being a subreaper and two rows run files it creates. The code needs Linux, for prctl
 * and /proc.
 */
#include "FakeTool.h"
#include "ModalAnswerer.h"
#include "process/OutputHold.h"
#include "process/StoppedGroupGuard.h"
#include "process/TaskWrapper.h"
#include "process/TaskWrapperController.h"
#include "widgets/Dialogs.h"

#include "ProcessTable.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace
{

// Records the callbacks in order, and whether one of our modals was open at each.
class Recorder : public TaskWrapperController
{
public:
    enum Kind { Started, Output, Finished };
    struct Event {
        Kind kind;
        QString text;
        bool duringModal;
    };

    // Logs the chunk before calling the hook, so a hook that looks at the events finds the current
    // one already there. An unset hook is skipped, since calling an empty std::function throws.
    void appendOutput(const QString &chunk) override
    {
        record(Output, chunk);
        if (onOutput)
            onOutput(chunk);
    }
    void processStarted() override { record(Started, {}); }
    // The hook comes last on purpose: it may drop the last reference to the wrapper that is making
    // this call, as releasedInsideProcessFinished does.
    void processFinished() override
    {
        record(Finished, {});
        if (onFinished)
            onFinished();
    }

    int count(Kind kind) const
    {
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [kind](const Event &e) { return e.kind == kind; }));
    }
    bool finished() const { return count(Finished) > 0; }
    // Keeps null strings and the borders between calls, both of which output() loses by joining.
    // Tests that care about either must use this list.
    QStringList chunks() const
    {
        QStringList result;
        for (const Event &e : events) {
            if (e.kind == Output)
                result.append(e.text);
        }
        return result;
    }
    QString output() const { return chunks().join(QString()); }
    // Started first, Finished exactly once and last, nothing while a modal was open.
    bool wellFormed() const
    {
        // The size test protects first() and last(), which must not be called on an empty list. A
        // silent program passes with exactly two events; a wrapper that never started logs no
        // Started and fails here, so withoutStart() checks its events directly.
        if (events.size() < 2 || events.first().kind != Started || events.last().kind != Finished)
            return false;
        if (count(Started) != 1 || count(Finished) != 1)
            return false;
        return std::none_of(events.begin(), events.end(),
                            [](const Event &e) { return e.duringModal; });
    }

    QList<Event> events;
    std::function<void(const QString &)> onOutput;
    std::function<void()> onFinished;

private:
    void record(Kind kind, const QString &text)
    {
        // The hold is sampled during the callback, because it may be released long before the test
        // reads the log.
        events.append({kind, text, OutputHold::instance().isHeld()});
    }
};

// Builds the command line for a script. After -c and the script, sh takes the next word as $0, so
// the fixed "sh" fills that place and the arguments begin at $1: shell(s, {dir}) runs /bin/sh -c s
// sh dir, and the script sees dir as "$1".
QStringList shell(const QString &script, const QStringList &arguments = {})
{
    return QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"), script,
                       QStringLiteral("sh")} +
           arguments;
}

// No child of the test process is left, running or zombie. The test is the subreaper of
// its descendants, so this covers orphaned grandchildren too.
bool noChildLeft()
{
    // With WNOHANG, waitpid gives 0 while children still run and a pid when it collects a zombie;
    // -1 with ECHILD is the one answer that means there are none. A zombie found here is reaped by
    // the call, so asking again can give a different answer.
    errno = 0;
    return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

// The figure includes the descriptor that reading the directory itself opens, so it means
// something just as a difference between two calls.
int openDescriptors()
{
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd"))
                                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                                .size());
}

// Opening for writing creates the file, and the destructor closes it. The scripts poll with [ -e
// ], so its existence is the whole signal.
bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// The pids a child script printed as its first line ("<pid> [<pid>]").
QList<pid_t> pidsFrom(const QString &output)
{
    // "12 34\nmore" gives 12 and 34. A word that is not a number becomes 0, and empty output
    // yields a single 0, because splitting an empty string leaves one empty word; hence the child
    // > 0 checks in the callers that take one pid.
    QList<pid_t> pids;
    const QStringList words = output.section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(' '));
    for (const QString &word : words)
        pids.append(static_cast<pid_t>(word.toInt()));
    return pids;
}

constexpr int Patience = 60000; // ms; a wait for an event, never a measure of speed

} // namespace

// Qt Test calls the private slots in the order they are declared, with initTestCase ahead of the
// tests, and a slot ending in _data fills the table of rows for the slot it is named after.
class TestTaskWrapper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void output_data();
    void output();
    void invalidUtf8ChunksAreNullEachOnItsOwn();
    void largeOutputArrivesWholeWhileTheLoopRuns();
    void stopDeliversWhatIsLeftThenFinishes();
    void withoutStart_data();
    void withoutStart();
    void destroyedWhileRunning();
    void releasedInsideProcessFinished_data();
    void releasedInsideProcessFinished();
    void endOfOutputWaitsForOpenQuestion();
    void stopReturnsWhenTheGroupHoldsOn_data();
    void stopReturnsWhenTheGroupHoldsOn();
    void outcome_data();
    void outcome();
    void pauseStopsTheWholeGroup();

private:
    // Shared by the tests, so the signal files "a", "b" and "go" must be removed between uses: a
    // script that finds its file already there does not wait.
    QTemporaryDir m_dir;
};

void TestTaskWrapper::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Orphans are handed to the nearest subreaper among their ancestors. Without this call
    // grandchildren would go elsewhere, and the waitpid calls on them would fail with ECHILD.
    QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);

    QVERIFY(writeExecutable(m_dir.filePath(QStringLiteral("count-arguments")),
                            "#!/bin/sh\necho \"$#\"\n"));

    // The content is a valid script, so the missing execute permission alone is what makes
    // starting it fail.
    QFile plain(m_dir.filePath(QStringLiteral("not-executable")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("#!/bin/sh\necho never\n");
    plain.close();
    QVERIFY(plain.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
}

void TestTaskWrapper::output_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    // Set for the rows where the program cannot start, whose message must come in one call.
    // Ordinary output may be split wherever a read happens to end, so the other rows compare the
    // joined text.
    QTest::addColumn<bool>("oneChunk");

    QTest::newRow("standard output")
        << shell(QStringLiteral("printf 'one\\ntwo\\n'")) << QStringLiteral("one\ntwo\n") << false;
    QTest::newRow("standard error only")
        << shell(QStringLiteral("printf 'oops\\n' >&2")) << QStringLiteral("oops\n") << false;
    // The letters alternate between the two streams. "abcd" can be relied on when both go into the
    // same pipe; two separate pipes would lose the order between them.
    QTest::newRow("both merged in order")
        << shell(QStringLiteral("printf a; printf b >&2; printf c; printf d >&2"))
        << QStringLiteral("abcd") << false;
    QTest::newRow("nothing, exits at once")
        << shell(QStringLiteral("exit 3")) << QString() << false;
    QTest::newRow("one element: no arguments")
        << QStringList{m_dir.filePath(QStringLiteral("count-arguments"))} << QStringLiteral("0\n")
        << false;
    // The script puts brackets around each argument it receives. If the wrapper passed the command
    // through another shell, "a b" would split and $HOME and * could expand. The last argument is
    // a null QString and must still arrive, as the empty "[]".
    QTest::newRow("arguments passed as they are, no shell")
        << shell(QStringLiteral("printf '[%s]' \"$@\""),
                 {QStringLiteral("a b"), QStringLiteral("$HOME"), QStringLiteral("*"),
                  QStringLiteral(";"), QString()})
        << QStringLiteral("[a b][$HOME][*][;][]") << false;

    // The prefix of the expected message is the last component of the path, here "x264", while the
    // full path appears later in the text.
    const QString missing = QStringLiteral("/nonexistent/tessor/x264");
    QTest::newRow("missing program")
        << QStringList{missing, QStringLiteral("--version")}
        << QStringLiteral("x264 [error]: cannot start %1: No such file or directory\n").arg(missing)
        << true;
    const QString plain = m_dir.filePath(QStringLiteral("not-executable"));
    QTest::newRow("program not executable")
        << QStringList{plain}
        << QStringLiteral("not-executable [error]: cannot start %1: Permission denied\n").arg(plain)
        << true;
}

void TestTaskWrapper::output()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QFETCH(bool, oneChunk);

    // Taken before the wrapper exists and compared after it has been destroyed, so descriptors it
    // holds during its lifetime do not count as leaks.
    const int descriptors = openDescriptors();
    Recorder recorder;
    auto wrapper = std::make_shared<TaskWrapper>(&recorder, arguments);
    wrapper->startProcess();
    // This covers the rows that cannot start as well: their error text and the finish must come
    // later, from the event loop.
    QCOMPARE(recorder.events.size(), 1); // processStarted at once, nothing else inline
    QCOMPARE(recorder.events.first().kind, Recorder::Started);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.finished(), Patience);

    QVERIFY(recorder.wellFormed());
    QCOMPARE(recorder.output(), expected);
    // A null QString equals an empty one, so this rejects empty chunks too.
    QVERIFY(!recorder.chunks().contains(QString())); // no null chunk
    if (oneChunk)
        QCOMPARE(recorder.chunks().size(), 1);

    // Destruction stops once more, silently.
    const auto before = recorder.events.size();
    wrapper.reset();
    QCOMPARE(recorder.events.size(), before);
    QVERIFY(noChildLeft());
    QCOMPARE(openDescriptors(), descriptors);
}

void TestTaskWrapper::invalidUtf8ChunksAreNullEachOnItsOwn()
{
    // "é" is C3 A9: its two bytes arrive in two reads, then a valid line. The test lets
    // the child go on only once the previous read has been delivered.
    Recorder recorder;
    // \303 and \251 are octal for C3 and A9. Each wait for a file keeps the next bytes out of the
    // pipe until the test has seen the previous chunk; if both bytes came in one read they would
    // decode as a valid character.
    auto wrapper = std::make_shared<TaskWrapper>(
        &recorder,
        shell(QStringLiteral("printf '\\303'; until [ -e \"$1/a\" ]; do sleep 0.01; done;"
                             "printf '\\251'; until [ -e \"$1/b\" ]; do sleep 0.01; done;"
                             "printf 'fine\\n'"),
              {m_dir.path()}));
    wrapper->startProcess();
    // Counts events rather than looking at the text, because a null chunk adds nothing to
    // output().
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(Recorder::Output), 1, Patience);
    QVERIFY(touch(m_dir.filePath(QStringLiteral("a"))));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(Recorder::Output), 2, Patience);
    QVERIFY(touch(m_dir.filePath(QStringLiteral("b"))));
    QTRY_VERIFY_WITH_TIMEOUT(recorder.finished(), Patience);

    QVERIFY(recorder.wellFormed());
    const QStringList chunks = recorder.chunks();
    QCOMPARE(chunks.size(), 3);
    QVERIFY(chunks.at(0).isNull()); // ends inside a character
    QVERIFY(chunks.at(1).isNull()); // starts with a continuation byte: nothing carried over
    QCOMPARE(chunks.at(2), QStringLiteral("fine\n"));
    QFile::remove(m_dir.filePath(QStringLiteral("a")));
    QFile::remove(m_dir.filePath(QStringLiteral("b")));
}

void TestTaskWrapper::largeOutputArrivesWholeWhileTheLoopRuns()
{
    const QString line = QStringLiteral("0123456789abcdef\n");
    const int lines = 1 << 20; // 17 MB
    // A timer with interval 0 fires whenever the loop gets a turn, so the counter stands still for
    // as long as the wrapper keeps control.
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start();

    Recorder recorder;
    int ticksAtFirst = -1;
    int ticksAtLast = -1;
    // -1 marks "no chunk yet": the first chunk fixes ticksAtFirst, and every chunk overwrites
    // ticksAtLast.
    recorder.onOutput = [&](const QString &) {
        if (ticksAtFirst < 0)
            ticksAtFirst = ticks;
        ticksAtLast = ticks;
    };
    auto wrapper = std::make_shared<TaskWrapper>(
        &recorder, shell(QStringLiteral("yes 0123456789abcdef | head -n %1").arg(lines)));
    wrapper->startProcess();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.finished(), Patience);

    QVERIFY(recorder.wellFormed());
    // With a single chunk both tick values would come from the same callback, and the last check
    // could not hold.
    QVERIFY(recorder.chunks().size() > 1);
    QVERIFY(recorder.output() == line.repeated(lines)); // QCOMPARE would print 34 MB
    QVERIFY2(ticksAtLast > ticksAtFirst, "timers must run between chunks");
}

void TestTaskWrapper::stopDeliversWhatIsLeftThenFinishes()
{
    Recorder recorder;
    // A shell runs a trap after its foreground command has ended, so the short sleep in the loop
    // bounds the time before "terminated" is written.
    auto wrapper = std::make_shared<TaskWrapper>(
        &recorder, shell(QStringLiteral("trap 'echo terminated; exit 0' TERM; echo ready;"
                                        "while :; do sleep 0.05; done")));
    wrapper->startProcess();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.output().contains(QStringLiteral("ready")), Patience);
    QVERIFY(!recorder.finished());

    // No loop turn lies between this call and the checks, so the remaining output, the finish and
    // the reaping must all happen before it returns.
    wrapper->stopProcess();
    QVERIFY(recorder.wellFormed());
    // What it wrote after the request arrives before the end (the shell may also report
    // its sleep as "Terminated").
    QVERIFY(recorder.output().startsWith(QStringLiteral("ready\n")));
    QVERIFY(recorder.output().endsWith(QStringLiteral("terminated\n")));
    QVERIFY(noChildLeft());

    // A second stop and then the destruction must add no event, least of all another Finished.
    const auto before = recorder.events.size();
    wrapper->stopProcess();
    wrapper.reset();
    QCOMPARE(recorder.events.size(), before);
}

void TestTaskWrapper::withoutStart_data()
{
    QTest::addColumn<bool>("stopFirst");
    QTest::newRow("stopped, then destroyed") << true;
    QTest::newRow("destroyed") << false;
}

// A wrapper that never ran still owes its controller one Finished, with no Started before it. In
// the first row the stop or the destruction may deliver it, but not both.
void TestTaskWrapper::withoutStart()
{
    QFETCH(bool, stopFirst);
    Recorder recorder;
    auto wrapper = std::make_shared<TaskWrapper>(&recorder, shell(QStringLiteral("echo never")));
    if (stopFirst)
        wrapper->stopProcess();
    wrapper.reset();
    QCOMPARE(recorder.events.size(), 1);
    QCOMPARE(recorder.events.first().kind, Recorder::Finished);
}

void TestTaskWrapper::destroyedWhileRunning()
{
    Recorder recorder;
    // exec replaces the shell with sleep, so the pid the wrapper started is the long-running
    // program and no grandchild is involved.
    auto wrapper = std::make_shared<TaskWrapper>(
        &recorder, shell(QStringLiteral("echo ready; exec sleep 300")));
    wrapper->startProcess();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.output(), QStringLiteral("ready\n"), Patience);
    // Destruction has to end the child, reap it and deliver Finished by itself, as the loop does
    // not run again before the checks.
    wrapper.reset();
    QVERIFY(recorder.wellFormed());
    QVERIFY(noChildLeft());
}

void TestTaskWrapper::releasedInsideProcessFinished_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("end of output") << false;
    QTest::newRow("stop requested") << true;
}

void TestTaskWrapper::releasedInsideProcessFinished()
{
    // The controller's pattern: processFinished gives up the only reference, the next pass
    // starts a new wrapper. Nothing of the old one may be touched after that.
    QFETCH(bool, cancel);
    Recorder recorder;
    Recorder next;
    // When cancelling, the program would sleep far beyond Patience, so the end has to come from
    // stopProcess. The other script ends by itself.
    std::shared_ptr<TaskWrapper> task = std::make_shared<TaskWrapper>(
        &recorder, shell(cancel ? QStringLiteral("echo ready; exec sleep 300")
                                : QStringLiteral("echo ready")));
    recorder.onFinished = [&] {
        // The new wrapper is fully built before the assignment lets go of the old one, whose
        // processFinished call is still on the stack at that moment.
        task = std::make_shared<TaskWrapper>(&next, shell(QStringLiteral("echo pass 2")));
        task->startProcess();
    };
    task->startProcess();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.output().contains(QStringLiteral("ready")), Patience);
    // The hook runs within this call, so task already points at the second wrapper when it
    // returns.
    if (cancel)
        task->stopProcess();
    QTRY_VERIFY_WITH_TIMEOUT(next.finished(), Patience);
    QVERIFY(recorder.wellFormed());
    QVERIFY(next.wellFormed());
    QCOMPARE(next.output(), QStringLiteral("pass 2\n"));
    task.reset();
    QVERIFY(noChildLeft());
}

void TestTaskWrapper::endOfOutputWaitsForOpenQuestion()
{
    Recorder recorder;
    // The first line is the shell's own pid, which lets the test watch for its exit. "last" is
    // written once the go file exists.
    auto wrapper = std::make_shared<TaskWrapper>(
        &recorder, shell(QStringLiteral("echo $$; until [ -e \"$1/go\" ]; do sleep 0.01; done;"
                                        "echo last"),
                         {m_dir.path()}));
    wrapper->startProcess();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(Recorder::Output), 1, Patience);
    const pid_t child = pidsFrom(recorder.output()).value(0);
    QVERIFY(child > 0);

    // While the question is open: let the child write its last line and exit, give the
    // loop some more turns, and only then answer "No".
    ModalAnswerer answerer;
    bool released = false;
    bool exited = false;
    // Dialogs::question blocks the test function, so this timer, fired by the dialog's own event
    // loop, is what moves the child along meanwhile. Ticks before the hold is in place do nothing.
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (!OutputHold::instance().isHeld())
            return;
        if (!released)
            released = touch(m_dir.filePath(QStringLiteral("go")));
        // With WNOHANG waitid also returns 0 when nothing has ended, leaving si_pid at 0, so the
        // pid must be compared. WNOWAIT leaves the zombie in place; without it the test would take
        // the exit status the wrapper has to collect. The exited flag keeps the answer from being
        // scheduled twice.
        siginfo_t info{};
        if (!exited && ::waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == child) {
            exited = true;
            QTimer::singleShot(200, [&answerer] { answerer.clickButton(QStringLiteral("No")); });
        }
    });
    watcher.start();
    const auto before = recorder.events.size();
    const bool yes = Dialogs::question(QStringLiteral("Confirm Cancel Encode"),
                                       QStringLiteral("Are you sure you want to cancel encoding?"));
    watcher.stop();
    QVERIFY(!yes);
    QVERIFY(exited);
    QCOMPARE(recorder.events.size(), before); // nothing while it was open

    QTRY_VERIFY_WITH_TIMEOUT(recorder.finished(), Patience);
    QVERIFY(recorder.wellFormed());
    QCOMPARE(recorder.chunks().constLast(), QStringLiteral("last\n"));
    wrapper.reset();
    QVERIFY(noChildLeft());
    QFile::remove(m_dir.filePath(QStringLiteral("go")));
}

void TestTaskWrapper::stopReturnsWhenTheGroupHoldsOn_data()
{
    // Each script prints "<its pid> <grandchild pid>" first.
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("leavesGroup");
    // An ignored signal stays ignored across fork and exec, so the trap in the shell makes both
    // sleeps deaf to the terminate.
    QTest::newRow("child and grandchild ignore the terminate")
        << QStringLiteral("trap '' TERM; sleep 300 & echo \"$$ $!\"; exec sleep 300") << false;
    // In a subshell $$ is still the pid of the main shell, so the grandchild takes its own from
    // the first field of /proc/self/stat. read is a builtin, so the process opening that file is
    // the subshell itself.
    QTest::newRow("grandchild ignores it and keeps the pipe")
        // The grandchild reports itself only once it ignores the terminate.
        << QStringLiteral("(trap '' TERM; read -r me _ < /proc/self/stat; echo \"$$ $me\";"
                          " exec sleep 300) & wait")
        << false;
    // The pipe reaches its end while both processes still run, so the end of output alone must not
    // be taken for the end of the program.
    QTest::newRow("both ignore it and have closed their output")
        << QStringLiteral("trap '' TERM; sleep 300 >/dev/null 2>&1 & echo \"$$ $!\";"
                          "exec sleep 300 >/dev/null 2>&1")
        << false;
    // setsid puts the sleep in a new session and process group, where a signal to the child's
    // group cannot reach it, yet it inherits the open pipe. A background job of a non-interactive
    // shell leads no group, so setsid does not fork and $! remains the pid of the sleep.
    QTest::newRow("grandchild in a session of its own keeps the pipe")
        << QStringLiteral("setsid sleep 300 & echo \"$$ $!\"; exec sleep 300") << true;
}

void TestTaskWrapper::stopReturnsWhenTheGroupHoldsOn()
{
    QFETCH(QString, script);
    QFETCH(bool, leavesGroup);

    const int descriptors = openDescriptors();
    Recorder recorder;
    auto wrapper = std::make_shared<TaskWrapper>(&recorder, shell(script));
    wrapper->startProcess();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.output().contains(QLatin1Char('\n')), Patience);
    const QList<pid_t> pids = pidsFrom(recorder.output());
    QCOMPARE(pids.size(), 2);
    const pid_t grandchild = pids.at(1);

    wrapper->stopProcess(); // must return
    QVERIFY(recorder.wellFormed());
    errno = 0;
    // -1 with ECHILD shows the direct child is already collected. A 0 would mean it still runs,
    // and its own pid that it was left as a zombie.
    QCOMPARE(::waitpid(pids.at(0), nullptr, WNOHANG), -1); // reaped by the wrapper
    QCOMPARE(errno, ECHILD);

    int status = 0;
    if (leavesGroup) {
        // Out of the wrapper's reach; it only stopped waiting for it.
        QCOMPARE(::kill(grandchild, 0), 0);
        ::kill(grandchild, SIGKILL);
        // Collects the process the test has just killed; left as a zombie it would make
        // noChildLeft() fail.
        QCOMPARE(::waitpid(grandchild, &status, 0), grandchild);
    } else {
        // Killed with its group; the test, as subreaper, collects it.
        QCOMPARE(::waitpid(grandchild, &status, 0), grandchild);
        QVERIFY(WIFSIGNALED(status));
        // In these rows the grandchild ignores SIGTERM, so its status shows that the stop went on
        // to SIGKILL for the whole group and not just for the direct child.
        QCOMPARE(WTERMSIG(status), SIGKILL);
    }
    wrapper.reset();
    QVERIFY(noChildLeft());
    QCOMPARE(openDescriptors(), descriptors);
}

// How the program ended, as its wait status told; the stop is one of: none (it ends by
// itself), on request while it runs, or on request once it has already exited while delivery
// was held (a cancel answered after the work was done).
void TestTaskWrapper::outcome_data()
{
    QTest::addColumn<QString>("script"); // prints its pid, waits for the go file, then this
    QTest::addColumn<QString>("stop");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("exited");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("signalledByUs");
    QTest::addColumn<bool>("endedBeforeStop");
    QTest::addColumn<bool>("failed");

    // In these rows code stays 0 when a signal ended the program, and signal stays 0 when it
    // exited. Neither an exit with 0 nor our own stop of a running program counts as failed; a
    // nonzero exit, a foreign signal or a failed start does.
    QTest::newRow("exits 0") << "exit 0"
                             << "none" << true << true << 0 << 0 << false << true << false;
    QTest::newRow("exits 3") << "exit 3"
                             << "none" << true << true << 3 << 0 << false << true << true;
    QTest::newRow("killed by a signal we did not send")
        << "kill -KILL $$"
        << "none" << true << false << 0 << int(SIGKILL) << false << true << true;
    // The output ends before the exit status exists, so the wrapper has to wait further to learn
    // the 5.
    QTest::newRow("closes its output, then exits 5")
        << "exec >/dev/null 2>&1; exit 5"
        << "none" << true << true << 5 << 0 << false << true << true;
    QTest::newRow("stopped on request while it runs")
        << "exec sleep 300"
        << "running" << true << false << 0 << int(SIGTERM) << true << false << false;
    QTest::newRow("stopped on request after it had exited 0")
        << "exit 0"
        << "exited" << true << true << 0 << 0 << false << true << false;
    // The exit with 2 came before the stop, so the request must not hide it: the run still counts
    // as failed and not as signalled by us.
    QTest::newRow("stopped on request after it had exited 2")
        << "exit 2"
        << "exited" << true << true << 2 << 0 << false << true << true;
    QTest::newRow("cannot be started")
        << QString() << "none" << false << false << 0 << 0 << false << false << true;
}

void TestTaskWrapper::outcome()
{
    QFETCH(QString, script);
    QFETCH(QString, stop);
    QFETCH(bool, started);
    QFETCH(bool, exited);
    QFETCH(int, code);
    QFETCH(int, signal);
    QFETCH(bool, signalledByUs);
    QFETCH(bool, endedBeforeStop);
    QFETCH(bool, failed);

    const QString go = m_dir.filePath(QStringLiteral("go"));
    // An earlier row leaves its go file behind; with it in place the script would run on without
    // waiting for the test.
    QFile::remove(go);
    const QStringList arguments =
        started
            ? shell(QStringLiteral("echo $$; until [ -e \"$1\" ]; do sleep 0.01; done; ") + script,
                    {go})
            : QStringList{QStringLiteral("/nonexistent/tessor/x264")};
    Recorder recorder;
    auto wrapper = std::make_shared<TaskWrapper>(&recorder, arguments);
    wrapper->startProcess();
    if (started) {
        QTRY_VERIFY_WITH_TIMEOUT(recorder.output().contains(QLatin1Char('\n')), Patience);
        const pid_t child = pidsFrom(recorder.output()).value(0);
        QVERIFY(child > 0);
        if (stop == QLatin1String("running")) {
            QVERIFY(touch(go));
            // The comm entry changes from the shell's name to "sleep" at the exec, which proves
            // the script is past its wait loop when the stop arrives.
            const auto runsSleep = [child] {
                QFile comm(QStringLiteral("/proc/%1/comm").arg(child));
                return comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("sleep");
            };
            QTRY_VERIFY_WITH_TIMEOUT(runsSleep(), Patience);
            wrapper->stopProcess();
        } else if (stop == QLatin1String("exited")) {
            // Delivery is held, as under an open question, while the child ends; the
            // question closes and the stop comes before the loop turns again.
            auto hold = std::make_unique<OutputHold::Guard>();
            QVERIFY(touch(go));
            // The lambda is called inside the macro's expression, so each retry asks waitid
            // afresh. WNOWAIT again leaves the status for the wrapper.
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    siginfo_t info{};
                    return ::waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                           info.si_pid == child;
                }(),
                Patience);
            QVERIFY(!recorder.finished());
            // Nothing may turn the loop between these two calls, or the wrapper could notice the
            // exit by itself and the row would no longer test a late stop.
            hold.reset();
            wrapper->stopProcess();
        } else {
            QVERIFY(touch(go));
        }
    }
    QTRY_VERIFY_WITH_TIMEOUT(recorder.finished(), Patience);
    QVERIFY(recorder.wellFormed());

    // This is a reference into the wrapper, so it must not be read after the reset below.
    const ProcessOutcome &outcome = wrapper->outcome();
    QCOMPARE(outcome.started, started);
    QCOMPARE(outcome.exited, exited);
    QCOMPARE(outcome.exitCode, code);
    QCOMPARE(outcome.signal, signal);
    QCOMPARE(outcome.signalledByUs, signalledByUs);
    QCOMPARE(outcome.endedBeforeStop, endedBeforeStop);
    QCOMPARE(outcome.failed(), failed);
    wrapper.reset();
    QVERIFY(noChildLeft());
}

// A pause stops the program and what it started (state T), a resume continues both, and a stop
// while paused is heard at once: the group ends by the terminate, not by the kill that would
// follow a group that ignores it.
void TestTaskWrapper::pauseStopsTheWholeGroup()
{
    Recorder recorder;
    // The shell stays in wait while its background sleep runs, which gives the group two members
    // whose states can be compared.
    auto wrapper = std::make_shared<TaskWrapper>(
        &recorder, shell(QStringLiteral("sleep 300 & echo \"$$ $!\"; wait")));
    QVERIFY(!wrapper->pause()); // nothing runs yet
    wrapper->startProcess();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.output().contains(QLatin1Char('\n')), Patience);
    const QList<pid_t> pids = pidsFrom(recorder.output());
    QCOMPARE(pids.size(), 2);
    // One letter for the shell, then one for its sleep: "TT" means both are stopped.
    const auto states = [&pids] {
        return QString(QLatin1Char(ProcessTable::stateOf(pids.at(0)))) +
               QLatin1Char(ProcessTable::stateOf(pids.at(1)));
    };

    QVERIFY(wrapper->pause());
    QVERIFY(wrapper->isPaused());
    // Signals take effect some time after they are sent, so the state is polled instead of read
    // once.
    QTRY_COMPARE_WITH_TIMEOUT(states(), QStringLiteral("TT"), Patience);
    // The guard that would end the group if this process died runs, never stopped.
    QVERIFY(StoppedGroupGuard::guardPid() > 0);
    QVERIFY(ProcessTable::isRunning(StoppedGroupGuard::guardPid()));
    QVERIFY(ProcessTable::stateOf(StoppedGroupGuard::guardPid()) != 'T');

    wrapper->resume();
    QVERIFY(!wrapper->isPaused());
    QTRY_VERIFY_WITH_TIMEOUT(!states().contains(QLatin1Char('T')), Patience);

    QVERIFY(wrapper->pause());
    QTRY_COMPARE_WITH_TIMEOUT(states(), QStringLiteral("TT"), Patience);
    // A stopped process does not act on SIGTERM until it is continued, whereas SIGKILL ends it
    // even while stopped. SIGTERM in both statuses below therefore shows that the group was
    // continued as part of the stop.
    wrapper->stopProcess();
    QVERIFY(recorder.finished());
    QVERIFY(!wrapper->isPaused());
    QCOMPARE(wrapper->outcome().signal, SIGTERM);
    QVERIFY(wrapper->outcome().signalledByUs);
    int status = 0;
    // The sleep was orphaned when its shell ended, so it falls to the test, as subreaper, to
    // collect it and read how it died.
    QCOMPARE(::waitpid(pids.at(1), &status, 0), pids.at(1));
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGTERM);
    wrapper.reset();
    QVERIFY(ProcessTable::isGone(pids.at(0)));
}

// Supplies main() with the application object that the event loop and the dialog need. The moc
// output is included after it because the Q_OBJECT class is defined in a source file, not a
// header.
QTEST_MAIN(TestTaskWrapper)
#include "tst_taskwrapper.moc"
