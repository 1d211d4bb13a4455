/*
 * Carries out the `tessor queue` commands on the saved queue and returns their exit status. run()
 * hands the words to dispatch(), which picks a function by the first one. list and export read the
 * file through readJobs() without taking the queue's lock; remove, clear, add and run go through
 * OpenQueue, whose open() must succeed before the queue is used. Answers go through out(), which
 * notes the first failed write in lostOutput, and run() then turns a status of 0 into 1.
 */
#include "command/QueueCommand.h"

#include "command/EncodeCommand.h"
#include "command/EncodeOptions.h"
#include "command/EncodeSetup.h"
#include "encoder/EncodeSettings.h"
#include "job/JobRunner.h"
#include "platform/AppTemporaryFolder.h"
#include "platform/Bundle.h"
#include "platform/ShellQuoting.h"
#include "platform/ShownNumbers.h"
#include "platform/TerminationSignals.h"
#include "platform/WholeFile.h"
#include "queue/JobQueue.h"
#include "queue/QueueConflicts.h"
#include "queue/QueueDocument.h"
#include "queue/QueueLock.h"
#include "queue/QueueSession.h"
#include "queue/QueueStore.h"
#include "queue/SettingsSummary.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace
{

// Declared ahead because out() reports its own failure through it.
void err(const QString &text);

// The cause of the first write to standard output that failed; 0 while all arrived.
int lostOutput = 0;

// After the first failure later texts are still tried, but nothing more is said about them.
void out(const QString &text)
{
    errno = 0;
    if ((std::fputs(text.toLocal8Bit().constData(), stdout) >= 0 && std::fflush(stdout) == 0) ||
        lostOutput != 0)
        return;
    // EIO stands in when errno was left at 0, because 0 in lostOutput means that nothing was lost.
    lostOutput = errno ? errno : EIO;
    err(QCoreApplication::translate("QueueCommand",
                                    "tessor: Standard output could not be written (%1).\n")
            .arg(QString::fromLocal8Bit(std::strerror(lostOutput))));
}

void err(const QString &text)
{
    // A failure here is ignored: standard error is the last place to tell anything.
    std::fputs(text.toLocal8Bit().constData(), stderr);
}

// Returns the status for bad usage, so that callers can refuse and leave in one statement.
int usage(const QString &why)
{
    err(QCoreApplication::translate("QueueCommand",
                                    "tessor queue: %1\nTry 'tessor queue --help'.\n")
            .arg(why));
    return 2;
}

// The saved jobs, read without moving a damaged file aside: that is for the app that
// holds the queue.
bool readJobs(const QString &directory, QList<QueueJob> *jobs)
{
    const QString path = QueueStore(directory).filePath();
    QFile file(path);
    // A queue that was never saved is an empty one, not an error.
    if (!file.exists()) {
        jobs->clear();
        return true;
    }
    // Filled either by the parser or by the failed open, so both end in the one message below.
    QString problem;
    if (file.open(QIODevice::ReadOnly)) {
        if (auto read = QueueDocument::fromJson(file.readAll(), &problem)) {
            *jobs = std::move(*read);
            // This changes the list in memory; nothing here writes it back to the file.
            failWaitingWithUnusableSettings(*jobs);
            return true;
        }
    } else {
        problem = file.errorString();
    }
    err(QCoreApplication::translate("QueueCommand",
                                    "tessor: The saved queue could not be read\n%1: %2.\n")
            .arg(QDir::toNativeSeparators(path), problem));
    return false;
}

// The command line's side of the queue's session: it opens the queue as the window does (its
// lock first, then the file) but refuses a damaged file rather than starting empty, and
// nobody is asked anything: a changed file is left for the window, where Retry puts the job
// back in line.
struct OpenQueue : QueueSessionClient {
    // The session is built before the members declared below it, so its constructor must not call
    // back into this client. It also gets the runner's address: the callers declare the runner
    // first, so that it outlives the session.
    OpenQueue(const QString &directory, JobRunner *runner) : session(runner, directory, this) {}
    QueueSession session;
    // Each job's "source -> destination" line, before its report.
    bool announceJobs = false;
    // Keeps tellSaveFailed() to one message.
    bool saveFailureTold = false;

    JobQueue &queue() { return session.queue(); }
    // remove, clear and add ask this right after their change, before they print that it was done.
    bool saveFailed() const { return session.hasUnsavedChanges(); }

    // Takes the lock, loads the file, then restores the jobs, in that order. On false the reason
    // has already been told, and the caller just returns 1.
    bool open()
    {
        if (!session.acquire()) {
            // With a known holder the message names its process; otherwise the lock's own words
            // are used.
            const QueueLock &lock = session.lock();
            // The window's words speak of encoding in this window; here there is none.
            const QString why =
                lock.holder() > 0 ? QCoreApplication::translate(
                                        "QueueCommand",
                                        "Tessor (process %1) is using the job queue, so it is left "
                                        "alone. Run the queue in Tessor's window, or quit Tessor "
                                        "and run this command again.")
                                        .arg(lock.holder())
                                  : lock.refusal();
            err(QStringLiteral("tessor: %1\n%2\n").arg(lock.refusalTitle(), why));
            return false;
        }
        const QueueStore::Loaded loaded = session.load();
        // Either sign means that the file was not read as a queue: it was kept under another name,
        // or the store is leaving it alone. Stopping before restore() keeps the command from going
        // on with an empty queue in its place.
        if (!loaded.keptAs.isEmpty() || session.store().leavesFileAlone()) {
            err(QCoreApplication::translate(
                    "QueueCommand", "tessor: The saved queue could not be read\n%1: %2.%3\n")
                    .arg(QDir::toNativeSeparators(session.store().filePath()), loaded.problem,
                         loaded.keptAs.isEmpty()
                             ? QString()
                             : QCoreApplication::translate("QueueCommand",
                                                           " Tessor kept the file as %1.")
                                   .arg(QDir::toNativeSeparators(loaded.keptAs))));
            return false;
        }
        session.restore(loaded);
        return true;
    }

    bool confirmChangedSource(const QueueJob &) override { return false; }
    bool confirmAppearedDestination(const QueueJob &) override { return false; }

    void tellSaveFailed(const QString &filePath, const QString &error) override
    {
        // Said once in a command's life, however many saves fail.
        if (std::exchange(saveFailureTold, true))
            return;
        err(QCoreApplication::translate(
                "QueueCommand", "tessor: The queue could not be saved\n%1: %2. The saved file was "
                                "left as it was.\n")
                .arg(QDir::toNativeSeparators(filePath), error));
    }

    void jobSkipped(const QueueJob &job, const QString &line) override
    {
        // Goes to standard error whatever the output mode, so a skipped job is told under --quiet
        // and --json as well.
        err(QStringLiteral("tessor: %1: %2\n").arg(job.source, line));
    }

    void jobStarting(const QueueJob &job) override
    {
        // runQueue() turns this on when neither --json nor --quiet was given; JSON readers would
        // stumble over a plain line.
        if (announceJobs)
            out(QStringLiteral("%1 -> %2\n").arg(job.source, job.destination));
    }
};

// Makes the row that list and add print: five fields separated by tabs, and a sixth when the job
// has an error line. A running or interrupted job also shows in its state field how far it came.
QString rowText(int row, const QueueJob &job)
{
    QString state = jobStateKey(job.state);
    if (job.state == JobState::Running || job.state == JobState::Interrupted)
        state += QCoreApplication::translate("QueueCommand", " (pass %1/%2, %3%)")
                     .arg(job.pass)
                     .arg(job.passes)
                     .arg(ShownNumbers::decimal(job.percent, 1));
    // The four texts go into one arg() call, which fills its places in a single pass: a file name
    // that contains "%4" stays as it is. Chained calls would replace it.
    QString line = QStringLiteral("%1\t%2\t%3\t%4\t%5")
                       .arg(row)
                       .arg(state, job.source, job.destination,
                            SettingsSummary::of(job.settings, job.presetName));
    if (!job.errorLine.isEmpty())
        line += QLatin1Char('\t') + job.errorLine;
    return line + QLatin1Char('\n');
}

int list(const QString &directory)
{
    QList<QueueJob> jobs;
    if (!readJobs(directory, &jobs))
        return 1;
    // An empty queue is a valid answer, so the status stays 0.
    if (jobs.isEmpty()) {
        // On standard error: a script reading the rows still gets none.
        err(QCoreApplication::translate(
            "QueueCommand",
            "tessor: The queue is empty. Add jobs with 'tessor queue add' or in Tessor's "
            "queue window.\n"));
        return 0;
    }
    // A job is only running while a live app or command holds the queue; one left marked
    // running by a killed holder is what the next holder will find: interrupted.
    if (!QueueLock::isHeldByLiveProcess(directory)) {
        // The states are changed in this copy for display; the file keeps what it says.
        for (QueueJob &job : jobs) {
            if (job.state == JobState::Running)
                job.state = JobState::Interrupted;
        }
    }
    // Counts every job from 1, whatever its state. place() and the file names of export use the
    // same count, so the three must change together.
    int row = 1;
    for (const QueueJob &job : std::as_const(jobs))
        out(rowText(row++, job));
    return 0;
}

// The place of a job as `list` numbers it; 0 when the word is not one.
int place(const QString &word, qsizetype count)
{
    bool number = false;
    // toInt() reports a word that is no number, or one too large for an int, through the flag.
    // With 3 jobs, "3" gives 3, while "0", "4" and "x" give 0.
    const int n = word.toInt(&number);
    return number && n >= 1 && n <= count ? n : 0;
}

int remove(const QStringList &arguments, const QString &directory)
{
    // A word with a leading dash is taken for an option, so "-1" is bad usage (2), while a number
    // without a job is a failure (1).
    if (arguments.size() != 1 || arguments.constFirst().startsWith(QLatin1Char('-')))
        return usage(QCoreApplication::translate(
            "QueueCommand", "queue remove takes the number of one job, as queue list shows it."));
    // Only the queue changes: the runner starts no job.
    JobRunner idle(nullptr);
    OpenQueue open(directory, &idle);
    if (!open.open())
        return 1;
    // Checked after open(), against the jobs as loaded under the lock. The queue may have changed
    // since the user looked at list.
    const int n = place(arguments.constFirst(), open.queue().jobs().size());
    if (n == 0) {
        err(QCoreApplication::translate(
                "QueueCommand",
                "tessor: There is no job %1 in the queue; tessor queue list shows their "
                "numbers.\n")
                .arg(arguments.constFirst()));
        return 1;
    }
    // A copy, because the source is still printed after the job has left the queue.
    const QueueJob job = open.queue().jobs().at(n - 1);
    // The files are the user's: only the job goes.
    open.queue().remove(job.id);
    // Without a save the job would be back at the next load, so no success is printed.
    if (open.saveFailed())
        return 1;
    out(QCoreApplication::translate("QueueCommand", "Removed job %1: %2\n").arg(n).arg(job.source));
    return 0;
}

int clear(const QStringList &arguments, const QString &directory)
{
    // The option has to be there, alone: a bare clear is refused and removes nothing.
    if (arguments != QStringList{QStringLiteral("--done")})
        return usage(QCoreApplication::translate(
            "QueueCommand", "queue clear takes --done: it removes the jobs that are done."));
    // Only the queue changes: the runner starts no job.
    JobRunner idle(nullptr);
    OpenQueue open(directory, &idle);
    if (!open.open())
        return 1;
    // The ids are collected first, since removing jobs while looping over the same list would
    // upset the loop.
    QStringList done;
    for (const QueueJob &job : open.queue().jobs()) {
        if (job.state == JobState::Done)
            done << job.id;
    }
    for (const QString &id : std::as_const(done))
        open.queue().remove(id);
    if (open.saveFailed())
        return 1;
    // With no done job this says 0 and still ends with status 0.
    out(QCoreApplication::translate("QueueCommand", "Removed %1 done jobs; %2 left in the queue.\n")
            .arg(done.size())
            .arg(open.queue().jobs().size()));
    return 0;
}

// The options are parsed and the setup prepared before the queue is opened, so a bad command line
// neither takes the lock nor touches the file.
int add(const QStringList &arguments, const QString &directory)
{
    const EncodeOptions::Parsed parsed = EncodeOptions::parse(arguments, QStringLiteral("add"));
    if (parsed.result == EncodeOptions::Result::Help) {
        out(EncodeOptions::helpText(QStringLiteral("add")));
        return 0;
    }
    if (parsed.result == EncodeOptions::Result::Error) {
        err(QCoreApplication::translate("QueueCommand",
                                        "tessor queue add: %1\nTry 'tessor queue add --help'.\n")
                .arg(parsed.error));
        return 2;
    }
    const EncodeSetup::Result setup = EncodeSetup::prepare(parsed.options);
    // The setup brings its own exit status, which is passed on unchanged.
    if (setup.status != 0) {
        err(QStringLiteral("tessor: %1\n%2\n").arg(setup.title, setup.text));
        return setup.status;
    }
    // A warning does not stop the job from being added.
    if (!setup.warning.isEmpty())
        err(QCoreApplication::translate("QueueCommand", "tessor: warning: %1\n")
                .arg(setup.warning));
    // Only the queue changes: the runner starts no job.
    JobRunner idle(nullptr);
    OpenQueue open(directory, &idle);
    if (!open.open())
        return 1;
    EncodeSettings settings = setup.settings;
    // The job runs later, maybe from another working directory.
    auto absolute = [](const QString &path) {
        return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
    };
    settings.source = absolute(settings.source);
    settings.destination = absolute(settings.destination);
    settings.audioSource = absolute(settings.audioSource);
    // Comes after the paths were made absolute, so the destination is compared in the form in
    // which it will be saved, and after open(), so the jobs are the current ones.
    if (const auto conflict = QueueConflicts::find(open.queue().jobs(), settings.destination)) {
        const QueueConflicts::Message message =
            QueueConflicts::message(*conflict, open.queue().jobs().at(conflict->row));
        err(QStringLiteral("tessor: %1\n%2\n").arg(message.title, message.text));
        return 1;
    }
    // Whether the destination exists is looked up now and goes into the job with its settings.
    open.queue().add(QueueJob::waitingFor(settings, QFileInfo::exists(settings.destination)));
    if (open.saveFailed())
        return 1;
    // Prints the last row, numbered by the length of the list, in the form list gives it.
    out(rowText(int(open.queue().jobs().size()), open.queue().jobs().constLast()));
    return 0;
}

// Runs the waiting jobs inside a local event loop. The objects are declared in order of need: the
// folder before the runner that points to it, the runner before the report and the session. They
// go away in reverse.
int runQueue(const QStringList &arguments, const QString &directory)
{
    bool json = false;
    bool quiet = false;
    // Both options may be given together; modeFor() then decides which one counts.
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--json"))
            json = true;
        else if (argument == QLatin1String("--quiet"))
            quiet = true;
        else
            return usage(QCoreApplication::translate(
                             "QueueCommand", "queue run takes --json or --quiet, not \"%1\".")
                             .arg(argument));
    }
    // The report is the runner's first client, so that it hears each job before the queue's
    // row does.
    AppTemporaryFolder folder;
    JobRunner runner(&folder);
    EncodeCommand::ReportedJobs reported(&runner, EncodeCommand::modeFor(json, quiet));
    OpenQueue open(directory, &runner);
    open.announceJobs = !quiet && !json;
    // Comes before the temporary folder is created, so a refused run does not make one.
    if (!open.open())
        return 1;
    runner.setEncoderPath(Bundle::pathForResource(QStringLiteral("x264")));
    AppTemporaryFolder::removeAbandoned();
    folder.create();
    QueueSession &session = open.session;
    bool outputLost = false;
    // Its course went nowhere: the job can be run again, the run ends here.
    QObject::connect(&reported, &EncodeCommand::ReportedJobs::outputLost, &session,
                     [&session, &outputLost] {
                         outputLost = true;
                         session.interrupt();
                     });
    // Stopped as the window's quit stops it: the job comes back interrupted.
    QObject::connect(&session, &QueueSession::interruptedBySignal, &reported,
                     &EncodeCommand::ReportedJobs::stopBySignal);
    // Turned on after the connection above, so that a signal finds the report already listening.
    session.interruptOnTerminationSignals();
    int failed = 0;
    QEventLoop loop;
    QObject::connect(&session, &QueueSession::runEnded, &loop,
                     [&loop, &failed](int, int failedInRun, bool) {
                         failed = failedInRun;
                         loop.quit();
                     });
    session.start();
    // start() may end the run at once, for example when no job is waiting. The quit() from
    // runEnded then comes before exec() and has no effect, so entering the loop would wait
    // forever.
    if (session.isRunning())
        loop.exec();
    // Checked first, because lost output also interrupts the run and decides the status by itself.
    if (outputLost)
        return 1;
    // SIGINT is 2 and gives 130, SIGTERM is 15 and gives 143. A signal outranks jobs that failed
    // earlier in the run.
    if (const int signal = TerminationSignals::lastSignal())
        return 128 + signal;
    if (failed > 0) {
        err(QCoreApplication::translate(
                "QueueCommand",
                "tessor: %1 of the jobs in this run failed; tessor queue list shows "
                "each one's error.\n")
                .arg(failed));
        return 1;
    }
    return 0;
}

// A path for a table other machines read: relative to the current folder, inside it, and
// without the tab or line break that would split its row. Empty when it is not one.
QString tablePath(const QString &path)
{
    // In /work, "/work/in/a.mkv" becomes "in/a.mkv", while "/media/a.mkv" becomes "../media/a.mkv"
    // and is refused. The test looks for "../" with its slash, so a file named "..a" inside the
    // folder passes. An absolute result is what Qt returns for another drive.
    QString relative = QDir::current().relativeFilePath(path);
    if (relative.startsWith(QLatin1String("../")) || relative == QLatin1String("..") ||
        QDir::isAbsolutePath(relative) || relative.contains(QLatin1Char('\t')) ||
        relative.contains(QLatin1Char('\n')))
        return {};
    return relative;
}

// Works in two rounds: the first gathers and checks the rows, the second writes and prints them. A
// job that cannot go into the table thus stops the export before any folder or file is made.
int exportJobs(const QStringList &arguments, const QString &directory)
{
    QStringList rest = arguments;
    // removeAll() finds --table before or after the folder, and accepts it more than once.
    const bool table = rest.removeAll(QStringLiteral("--table")) > 0;
    if (rest.size() != 1 || rest.constFirst().startsWith(QLatin1Char('-')))
        return usage(QCoreApplication::translate(
            "QueueCommand", "queue export takes one folder for the jobs' settings "
                            "files, and --table."));
    const QString folder = rest.constFirst();
    QList<QueueJob> jobs;
    if (!readJobs(directory, &jobs))
        return 1;
    // `job` points into the list read above, which must stay unchanged while the rows are in use.
    struct Row {
        QString settingsFile;
        const QueueJob *job;
        QStringList columns;
    };
    QList<Row> rows;
    int place = 0;
    for (const QueueJob &job : std::as_const(jobs)) {
        // Counted before the state is checked, so skipped jobs leave gaps and a file carries the
        // job's number in list.
        ++place;
        if (job.state != JobState::Waiting)
            continue;
        // Three digits are the least, not the most: place 7 gives job-007.json, place 1000 gives
        // job-1000.json. The path starts with FOLDER as typed, so a relative one holds for the
        // current folder alone.
        Row row{QDir(folder).filePath(
                    QStringLiteral("job-%1.json").arg(place, 3, 10, QLatin1Char('0'))),
                &job,
                {}};
        if (table) {
            // Other machines get the files under these names, inside their work folder.
            row.columns = {tablePath(row.settingsFile), tablePath(job.source),
                           tablePath(job.destination)};
            // tablePath() returns an empty text for a path it refuses, and one such column is
            // enough to stop.
            if (row.columns.contains(QString())) {
                err(QCoreApplication::translate(
                        "QueueCommand",
                        "tessor: Job %1 (%2) has a file outside the current folder. "
                        "Run the export from a folder that holds the jobs' sources, "
                        "destinations and FOLDER.\n")
                        .arg(place)
                        .arg(job.source));
                return 1;
            }
        }
        rows.append(row);
    }
    // A folder that already exists is fine. It is made even when no job is waiting; the command
    // then prints nothing and returns 0.
    if (!QDir().mkpath(folder)) {
        err(QCoreApplication::translate("QueueCommand",
                                        "tessor: The folder %1 could not be made.\n")
                .arg(folder));
        return 1;
    }
    for (const Row &row : std::as_const(rows)) {
        // An empty text means success. A failure stops here, and files and lines from earlier rows
        // remain.
        const QString failure = WholeFile::write(
            row.settingsFile, QJsonDocument(row.job->settings).toJson(QJsonDocument::Indented));
        if (!failure.isEmpty()) {
            err(QCoreApplication::translate("QueueCommand",
                                            "tessor: %1 could not be written: %2.\n")
                    .arg(row.settingsFile, failure));
            return 1;
        }
        // Printed after the file is written, so a printed line refers to a file that is there.
        if (table)
            out(row.columns.join(QLatin1Char('\t')) + QLatin1Char('\n'));
        else
            out(ShellQuoting::commandLine({QStringLiteral("tessor"), QStringLiteral("encode"),
                                           QStringLiteral("--settings"), row.settingsFile}) +
                QLatin1Char('\n'));
    }
    return 0;
}

// Declared here because run() calls it, while its body further down needs helpText(), which is
// defined in between.
int dispatch(const QStringList &arguments, const QString &directory);

} // namespace

namespace QueueCommand
{

int run(const QStringList &arguments, const QString &directory)
{
    // The variable lives as long as the process, so a loss in an earlier call must not count
    // against this one.
    lostOutput = 0;
    const int status = dispatch(arguments, directory);
    // What a command printed is its answer: lost, the command did not do its part.
    return status == 0 && lostOutput != 0 ? 1 : status;
}

// The statuses listed here are a promise to scripts: a change to what the commands return belongs
// in this text too.
QString helpText()
{
    return QCoreApplication::translate(
        "QueueCommand",
        "Usage: tessor queue list\n"
        "       tessor queue add [options] SOURCE\n"
        "       tessor queue remove N\n"
        "       tessor queue clear --done\n"
        "       tessor queue run [--json|--quiet]\n"
        "       tessor queue export [--table] FOLDER\n"
        "The saved queue the window uses.\n\n"
        "  list     One job a line: its place, state, source, destination, settings and,\n"
        "           for a failed job, x264's error line (fields separated by tabs).\n"
        "           An empty queue is said on standard error.\n"
        "  add      Add a job, with the options of tessor encode (tessor queue add --help).\n"
        "  remove   Take job N (its place in list) out of the queue; no file is touched.\n"
        "  clear    With --done: take every done job out of the queue.\n"
        "  run      Run the waiting jobs without a window, one at a time, from the top.\n"
        "           Refused while Tessor's window holds the queue.\n"
        "  export   Write each waiting job's settings into FOLDER and print one\n"
        "           'tessor encode --settings FILE' line per job. With --table, one line\n"
        "           per job instead: the settings file, the source and the destination,\n"
        "           separated by tabs and relative to the current folder (for GNU parallel).\n\n"
        "Exit status: 0 done; 1 a job failed or the queue could not be used; 2 bad usage;\n"
        "130 or 143 stopped by SIGINT or SIGTERM (the running job comes back interrupted).\n"
        "Standard output that cannot be written ends the command with status 1 (a running\n"
        "job is stopped and comes back interrupted).\n");
}

} // namespace QueueCommand

namespace
{

// Help is recognised here as the first word alone. After "add" it is left to that command's own
// parser; "list --help" is bad usage, since list takes no arguments.
int dispatch(const QStringList &arguments, const QString &directory)
{
    using QueueCommand::helpText;
    if (arguments.isEmpty())
        return usage(QCoreApplication::translate("QueueCommand", "No queue command was given."));
    const QString &command = arguments.constFirst();
    const QStringList rest = arguments.mid(1);
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        out(helpText());
        return 0;
    }
    if (command == QLatin1String("list"))
        return rest.isEmpty() ? list(directory)
                              : usage(QCoreApplication::translate(
                                    "QueueCommand", "queue list takes no arguments."));
    if (command == QLatin1String("add"))
        return add(rest, directory);
    if (command == QLatin1String("run"))
        return runQueue(rest, directory);
    if (command == QLatin1String("export"))
        return exportJobs(rest, directory);
    if (command == QLatin1String("remove"))
        return remove(rest, directory);
    if (command == QLatin1String("clear"))
        return clear(rest, directory);
    return usage(
        QCoreApplication::translate("QueueCommand", "\"%1\" is not a queue command.").arg(command));
}

} // namespace
