/*
 * Runs the watch subcommand: the first argument picks one of three short commands on the stored
 * list of watched folders, and anything else goes to the long-running watch. That watch takes the
 * queue's lock, loads and restores the queue, prepares the encoder and its temporary folder, and
 * only then starts the folder watcher, because a new file may start a job at once. Events from the
 * watcher, the session and the running job all end up as lines of one log on stdout, while usage
 * errors and failed commands go to stderr. While another process holds the lock, a timer tries
 * again until the queue is free. Signals end the event loop with a status of their own.
 */
#include "command/WatchCommand.h"

#include "encoder/FormDefaults.h"
#include "job/EncodeJob.h"
#include "job/JobRunner.h"
#include "platform/AppTemporaryFolder.h"
#include "platform/Bundle.h"
#include "platform/TerminationSignals.h"
#include "platform/WholeFile.h"
#include "presets/Preset.h"
#include "queue/QueueSession.h"
#include "watch/FolderWatch.h"
#include "watch/WatchList.h"
#include "watch/WatchMemory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <cstdio>

namespace
{

// Flushes after each text: stdout is buffered in blocks when it is a pipe or a file, and without
// the flush a program reading the log would see events late and in bunches.
void out(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

void err(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stderr);
}

// Returns the status for bad usage, so that callers can write `return usage(...)` in one step. The
// reason is expected to be a translated, complete sentence.
int usage(const QString &why)
{
    err(QCoreApplication::translate("WatchCommand",
                                    "tessor watch: %1\nTry 'tessor watch --help'.\n")
            .arg(why));
    return 2;
}

// One line per event: the time, the event's name, the file and what there is to add; with
// --json one object a line with the same fields.
class EventLog
{
public:
    explicit EventLog(bool json) : m_json(json) {}

    // Empty fields are left out in both forms, so a reader of the JSON must not count on `path`,
    // `destination` or `detail` being there. As text, a job's start reads `TIME encoding /in/a.mov
    // -> /out/a.mp4`, and a detail would follow after a colon.
    void write(const QString &event, const QString &path, const QString &detail = {},
               const QString &destination = {}) const
    {
        const QString time = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
        if (m_json) {
            QJsonObject object{{QStringLiteral("time"), time}, {QStringLiteral("event"), event}};
            if (!path.isEmpty())
                object.insert(QStringLiteral("path"), path);
            if (!destination.isEmpty())
                object.insert(QStringLiteral("destination"), destination);
            if (!detail.isEmpty())
                object.insert(QStringLiteral("detail"), detail);
            // The compact form writes no line breaks of its own and escapes those inside strings,
            // which is what keeps one event on one line even when a detail spans several.
            out(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) +
                QLatin1Char('\n'));
            return;
        }
        QString line = time + QLatin1Char(' ') + event;
        if (!path.isEmpty())
            line += QLatin1Char(' ') + path;
        if (!destination.isEmpty())
            line += QStringLiteral(" -> ") + destination;
        if (!detail.isEmpty())
            line += QStringLiteral(": ") + detail;
        out(line + QLatin1Char('\n'));
    }

private:
    bool m_json;
};

// `tessor watch`'s side of the queue's session: nobody is asked, as in `tessor queue run`,
// and whatever happens to a job is one line of the log.
struct WatchClient : QueueSessionClient {
    WatchClient(const EventLog &log, JobRunner *runner, const QString &directory)
        : log(log), session(runner, directory, this)
    {
    }
    // Held by reference, so the log must outlive the client; runWatch declares it first for that
    // reason.
    const EventLog &log;
    QueueSession session;
    bool saveFailureTold = false;

    bool confirmChangedSource(const QueueJob &) override { return false; }
    bool confirmAppearedDestination(const QueueJob &) override { return false; }
    void tellSaveFailed(const QString &filePath, const QString &error) override
    {
        // exchange() hands back the old value while setting the flag, so the first failure is
        // logged and later ones are not. Nothing resets the flag: a queue that fails to save on
        // each change gives one line per run, not a flood.
        if (std::exchange(saveFailureTold, true))
            return;
        log.write(QStringLiteral("problem"), filePath,
                  QCoreApplication::translate(
                      "WatchCommand",
                      "The queue could not be saved: %1. Free some space in the data folder.")
                      .arg(error));
    }
    void jobSkipped(const QueueJob &job, const QString &line) override
    {
        // Logged under the same name as a job that ran and failed, so a reader of the log finds
        // one event for both; the detail tells them apart.
        log.write(QStringLiteral("failed"), job.source, line);
    }
    void jobStarting(const QueueJob &job) override
    {
        // Only the start is told here. The line for the job's end comes from the connection to
        // EncodeJob::finished that runWatch makes.
        log.write(QStringLiteral("encoding"), job.source, {}, job.destination);
    }
};

QString entryRow(int place, const WatchEntry &entry)
{
    // The number is filled in first and the six texts in a single call, which replaces their
    // places in one pass. Chained calls would go wrong on a folder whose name holds something like
    // `%4`, since a later call would fill it in.
    return QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\n")
        .arg(place)
        .arg(entry.folder,
             entry.subfolders ? QCoreApplication::translate("WatchCommand", "with subfolders")
                              : QCoreApplication::translate("WatchCommand", "this folder only"),
             entry.settingsLabel(), entry.destination,
             entry.startQueue ? QCoreApplication::translate("WatchCommand", "starts the queue")
                              : QCoreApplication::translate("WatchCommand", "jobs wait"),
             QCoreApplication::translate("WatchCommand", "settle %1 s").arg(entry.settleSeconds));
}

// A settings record or a preset file, read as `tessor encode --settings` reads it.
bool readSettingsFile(const QString &path, WatchEntry *entry, QString *error)
{
    QString unread;
    const std::optional<QByteArray> bytes =
        WholeFile::readSmall(path, Preset::largestFile, &unread);
    if (!bytes) {
        *error = QCoreApplication::translate("WatchCommand", "%1 could not be read: %2.")
                     .arg(path, unread);
        return false;
    }
    QJsonParseError parseError;
    // Bytes that are no JSON give a null document, for which isObject() is false; both object
    // branches are then passed over and the parser's own message is used further down.
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &parseError);
    QString why;
    // Asked first because a preset and a settings record are both JSON objects. Only an object
    // that is no preset document is tried as a record.
    if (document.isObject() && Preset::isPresetDocument(document.object())) {
        const std::optional<Preset> preset = Preset::fromJson(document.object(), &why);
        if (!preset) {
            *error = QCoreApplication::translate("WatchCommand",
                                                 "%1 is not a preset Tessor can use: %2.")
                         .arg(path, why);
            return false;
        }
        // Laid over the form's defaults, so whatever the preset does not set has the value a fresh
        // form would have.
        entry->settings = preset->appliedTo(FormDefaults::settings());
        entry->extension = preset->extension();
        entry->presetName = preset->name;
        return true;
    }
    std::optional<EncodeSettings> read;
    if (document.isObject()) {
        read = EncodeSettings::fromJson(document.object(), &why);
        if (read) {
            // A record can be read and still hold values that do not fit. Emptying `read` sends
            // this case through the same error exit as a record that could not be read.
            if (const QString unfit = Preset::check(*read); !unfit.isEmpty()) {
                read.reset();
                why = unfit + QLatin1Char('.');
            }
        }
    } else {
        // Two cases meet here: broken text gives the parser's error, while valid JSON of another
        // kind, such as `[1, 2]`, has no parse error and needs a message of its own.
        why = parseError.error != QJsonParseError::NoError
                  ? parseError.errorString()
                  : QCoreApplication::translate("WatchCommand", "it holds no JSON object");
    }
    if (!read) {
        *error = QCoreApplication::translate("WatchCommand", "%1 is not a settings record: %2")
                     .arg(path, why);
        return false;
    }
    // The record's container is that of its destination; its files are not the watch's.
    entry->extension = Preset::fromSettings(QString(), *read).extension();
    entry->settings = Preset::fromSettings(QString(), *read).appliedTo(FormDefaults::settings());
    // The presets built here have no name, so the file's name without its folder stands in:
    // `/home/a/small.json` gives `small.json`.
    entry->presetName = QFileInfo(path).fileName();
    return true;
}

// Reads and checks the whole line before it changes anything; then come the destination folder,
// the note of present files and the list, in that order. A bad option or settings file ends with
// 2, a folder or list that cannot be used with 1.
int add(const QStringList &arguments, const QString &directory)
{
    WatchEntry entry;
    entry.settings = FormDefaults::settings();
    entry.extension = QString::fromLatin1(FormDefaults::containerExtension);
    QString folder;
    QString destination;
    QString settingsFile;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Takes the argument after the option and moves the loop's index past it, so the loop does
        // not read it again as a folder or an option. At the end of the line it returns false and
        // leaves the target as it was.
        const auto value = [&](QString *into) {
            if (i + 1 >= arguments.size())
                return false;
            *into = arguments.at(++i);
            return true;
        };
        if (argument == QLatin1String("--to")) {
            if (!value(&destination))
                return usage(QCoreApplication::translate(
                    "WatchCommand", "--to takes the folder the encoded files go to."));
        } else if (argument == QLatin1String("--settings")) {
            if (!value(&settingsFile))
                return usage(QCoreApplication::translate(
                    "WatchCommand", "--settings takes a preset or settings file."));
        } else if (argument == QLatin1String("--subfolders")) {
            entry.subfolders = true;
        } else if (argument == QLatin1String("--start")) {
            entry.startQueue = true;
        } else if (argument == QLatin1String("--settle")) {
            QString seconds;
            bool number = false;
            // A missing value and a text such as `30s` both leave `number` false, and `0` is a
            // number but below the range, so the one test that follows refuses all three.
            if (value(&seconds))
                entry.settleSeconds = seconds.toInt(&number);
            if (!number || entry.settleSeconds < 1 ||
                entry.settleSeconds > WatchEntry::longestSettleSeconds)
                return usage(
                    QCoreApplication::translate(
                        "WatchCommand", "--settle takes a whole number of seconds from 1 to %1.")
                        .arg(WatchEntry::longestSettleSeconds));
        } else if (argument.startsWith(QLatin1Char('-'))) {
            return usage(
                QCoreApplication::translate("WatchCommand", "\"%1\" is not an option of watch add.")
                    .arg(argument));
        } else if (folder.isEmpty()) {
            // An empty `folder` means none was given yet, so a second plain argument is refused. A
            // folder whose name begins with a dash has to be written as `./-name`, or it is taken
            // for an option.
            folder = argument;
        } else {
            return usage(
                QCoreApplication::translate("WatchCommand", "watch add takes one folder."));
        }
    }
    if (folder.isEmpty() || destination.isEmpty())
        return usage(QCoreApplication::translate("WatchCommand",
                                                 "watch add takes a FOLDER and --to DESTFOLDER."));
    // Made absolute now, because the list is read later by processes that may have another current
    // directory. From `/home/a/x`, `../in/` is stored as `/home/a/in`.
    entry.folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    entry.destination = QDir::cleanPath(QFileInfo(destination).absoluteFilePath());
    if (const QString problem = entry.folderProblem(); !problem.isEmpty()) {
        err(QStringLiteral("tessor: %1\n").arg(problem));
        return 1;
    }
    if (!settingsFile.isEmpty()) {
        QString why;
        if (!readSettingsFile(settingsFile, &entry, &why)) {
            err(QStringLiteral("tessor: %1\n").arg(why));
            return 2;
        }
    }
    if (!QDir().mkpath(entry.destination)) {
        err(QCoreApplication::translate("WatchCommand",
                                        "tessor: The folder %1 could not be made.\n")
                .arg(entry.destination));
        return 1;
    }
    // The videos there now are noted before the list names the folder, so that a watch that
    // reads the new list at once does not take them for new ones.
    WatchMemory memory(directory);
    const QString failure = FolderWatch::rememberPresentFiles(entry, memory);
    // Only a warning: the folder is still added, and the command can still end with 0.
    if (!failure.isEmpty())
        err(QCoreApplication::translate(
                "WatchCommand",
                "tessor: The files already in the folder could not be noted (%1): they may be "
                "queued too.\n")
                .arg(failure));
    QString error;
    // Places count from 1, as in the printed list, which leaves 0 to mean that nothing was added.
    const int place = WatchList(directory).add(entry, &error);
    if (place == 0) {
        err(QCoreApplication::translate("WatchCommand", "tessor: The folder was not added\n%1\n")
                .arg(error));
        return 1;
    }
    out(entryRow(place, entry));
    return 0;
}

int list(const QString &directory)
{
    QString error;
    const std::optional<QList<WatchEntry>> entries = WatchList(directory).load(&error);
    if (!entries) {
        err(QCoreApplication::translate(
                "WatchCommand", "tessor: The list of watched folders could not be read\n%1.\n")
                .arg(error));
        return 1;
    }
    if (entries->isEmpty()) {
        // Said on stderr with status 0: an empty list is no failure, and a script reading stdout
        // gets no rows rather than a sentence it would take for one.
        err(QCoreApplication::translate(
            "WatchCommand",
            "tessor: No folder is watched. Add one with 'tessor watch add' or in the queue "
            "window's Watch Folders.\n"));
        return 0;
    }
    // The number is just the position in the list, so removing an entry moves those after it up by
    // one. A script that removes several should go from the highest number down.
    int place = 0;
    for (const WatchEntry &entry : *entries)
        out(entryRow(++place, entry));
    return 0;
}

int remove(const QStringList &arguments, const QString &directory)
{
    bool number = false;
    // Anything but exactly one argument leaves `number` false and ends as bad usage. A whole
    // number outside the list, such as 0, passes here and ends below with status 1.
    const int n = arguments.size() == 1 ? arguments.constFirst().toInt(&number) : 0;
    if (!number)
        return usage(QCoreApplication::translate(
            "WatchCommand", "watch remove takes the number of one entry, as watch list shows it."));
    QString error;
    QString removed;
    const bool changed = WatchList(directory).change(
        [&](QList<WatchEntry> &entries) {
            // The range is checked inside the change, against the very list being edited, not one
            // loaded earlier. With three entries, 2 takes index 1, the middle one; 4 takes nothing
            // and leaves `removed` empty, which is how the code below knows.
            if (n >= 1 && n <= entries.size())
                removed = entries.takeAt(n - 1).folder;
        },
        &error);
    if (!changed) {
        err(QCoreApplication::translate(
                "WatchCommand", "tessor: The list of watched folders could not be changed\n%1.\n")
                .arg(error));
        return 1;
    }
    if (removed.isEmpty()) {
        err(QCoreApplication::translate(
                "WatchCommand",
                "tessor: There is no entry %1; tessor watch list shows their numbers.\n")
                .arg(arguments.constFirst()));
        return 1;
    }
    out(QCoreApplication::translate("WatchCommand", "No longer watched: %1\n").arg(removed));
    return 0;
}

int runWatch(const QStringList &arguments, const QString &directory)
{
    bool json = false;
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--json"))
            json = true;
        else
            return usage(QCoreApplication::translate(
                             "WatchCommand",
                             "watch takes --json, or one of add, list and remove, not \"%1\".")
                             .arg(argument));
    }
    // The order of these declarations matters: each object is used by later ones through a
    // reference or pointer, and locals are destroyed in reverse, so the watcher goes first and the
    // log last.
    const EventLog log(json);
    AppTemporaryFolder folder;
    JobRunner runner(&folder);
    WatchClient client(log, &runner, directory);
    QueueSession &session = client.session;
    FolderWatch watch(session, directory);
    QObject::connect(&watch, &FolderWatch::event, &watch, [&log](const WatchEvent &event) {
        // For these two kinds the event's detail is a destination, so it moves to that field and
        // is shown after an arrow; for other kinds it stays a detail.
        const bool queued = event.kind == WatchEvent::Kind::Queued;
        const bool watching = event.kind == WatchEvent::Kind::Watching;
        log.write(WatchEvent::name(event.kind), event.path,
                  queued || watching ? QString() : event.detail,
                  queued || watching ? event.detail : QString());
    });
    QObject::connect(&runner, &JobRunner::jobStarted, &watch, [&log](EncodeJob *job) {
        // Copied into the handler, so the closing line names the file the job started with. The
        // connection is made anew for each job as it starts and ends with that job object.
        const QString source = job->settings().source;
        QObject::connect(
            job, &EncodeJob::finished, job, [&log, source](JobEnd end, const QString &line) {
                // Every end other than Done and Failed is logged as cancelled.
                const QString event = end == JobEnd::Done     ? QStringLiteral("done")
                                      : end == JobEnd::Failed ? QStringLiteral("failed")
                                                              : QStringLiteral("cancelled");
                log.write(event, source, line);
            });
    });

    QEventLoop loop;
    int status = 0;
    // Stopped as the window's quit stops it: the running job comes back interrupted.
    TerminationSignals::quitApplicationOnSignal([&] {
        const int signal = TerminationSignals::lastSignal();
        const QueueJob *running = session.queue().running();
        if (running) {
            // Copied before interrupt(), which works on the queue that `running` points into; the
            // pointer should not be used after that call.
            const QString source = running->source;
            session.interrupt();
            log.write(QStringLiteral("interrupted"), source);
        }
        watch.stop();
        // The shell's convention for a process ended by a signal: SIGINT is 2 and gives 130,
        // SIGTERM is 15 and gives 143.
        status = 128 + signal;
        loop.quit();
    });

    // Returns false only when the lock was not obtained and another try makes sense. True means
    // there is nothing left to retry, which includes a queue that could not be read; `status`
    // tells that case from success.
    const auto open = [&]() -> bool {
        if (!session.acquire())
            return false;
        const QueueStore::Loaded loaded = session.load();
        // The watch goes no further with a queue it could not read: restoring nothing and then
        // queuing new files would put an almost empty queue in place of the saved one.
        if (!loaded.keptAs.isEmpty() || session.store().leavesFileAlone()) {
            log.write(QStringLiteral("problem"), session.store().filePath(),
                      QCoreApplication::translate(
                          "WatchCommand",
                          "The saved queue could not be read (%1). Open Tessor's window, which "
                          "keeps it aside and starts an empty queue.")
                          .arg(loaded.problem));
            // The status has to be set along with quit(): on the first call the loop is not
            // running yet and quit() has no effect, so the test before exec() is what ends the
            // run. On a retry, quit() does it.
            status = 1;
            loop.quit();
            return true;
        }
        session.restore(loaded);
        runner.setEncoderPath(Bundle::pathForResource(QStringLiteral("x264")));
        AppTemporaryFolder::removeAbandoned();
        folder.create();
        // Last of these steps, because an entry with `startQueue` can start a job as soon as a
        // file is queued, and that job needs the restored queue, the encoder's path and the
        // temporary folder.
        watch.start();
        if (watch.entries().isEmpty())
            log.write(QStringLiteral("problem"), QString(),
                      QCoreApplication::translate(
                          "WatchCommand",
                          "No folder is watched yet. Add one with 'tessor watch add FOLDER --to "
                          "DESTFOLDER'; this watch takes it up then."));
        return true;
    };
    QTimer retry;
    // In milliseconds: the watch takes over within about five seconds of the lock being released.
    retry.setInterval(5000);
    QObject::connect(&retry, &QTimer::timeout, &loop, [&] {
        if (open())
            retry.stop();
    });
    if (!open()) {
        const QueueLock &lock = session.lock();
        // A positive holder is the process that has the queue, and waiting for it makes sense.
        // Without one the lock failed for another reason, so the command gives that reason and
        // ends.
        if (lock.holder() <= 0) {
            err(QStringLiteral("tessor: %1\n%2\n").arg(lock.refusalTitle(), lock.refusal()));
            return 1;
        }
        // Only the holder of the queue watches: this one takes over when the other lets go.
        log.write(QStringLiteral("waiting"), QString(),
                  QCoreApplication::translate(
                      "WatchCommand",
                      "Tessor (process %1) holds the job queue and watches the folders while it "
                      "runs; this watch starts when it ends.")
                      .arg(lock.holder()));
        retry.start();
    }
    // Skipped when the first open() already failed to read the queue; entering the loop then would
    // wait with nothing watched and no timer running.
    if (status == 0)
        loop.exec();
    // Reached after a signal too, whose handler has already called stop(), so stop() must bear
    // being called twice.
    watch.stop();
    return status;
}

int dispatch(const QStringList &arguments, const QString &directory)
{
    // Must come before constFirst(), which may not be called on an empty list.
    if (arguments.isEmpty())
        return runWatch(arguments, directory);
    const QString &command = arguments.constFirst();
    const QStringList rest = arguments.mid(1);
    // Help is recognised only as the first argument; `watch add --help` reaches add(), which
    // refuses it as an unknown option.
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        out(WatchCommand::helpText());
        return 0;
    }
    if (command == QLatin1String("add"))
        return add(rest, directory);
    if (command == QLatin1String("list"))
        return rest.isEmpty() ? list(directory)
                              : usage(QCoreApplication::translate(
                                    "WatchCommand", "watch list takes no arguments."));
    if (command == QLatin1String("remove"))
        return remove(rest, directory);
    // Gets the full arguments, not `rest`, as the first one may be `--json`. A mistyped command
    // such as `watch lst` also lands here and is refused by name.
    return runWatch(arguments, directory);
}

} // namespace

namespace WatchCommand
{

int run(const QStringList &arguments, const QString &directory)
{
    return dispatch(arguments, directory);
}

QString helpText()
{
    // The whole text is one translation key, so changing a single word drops its translations
    // until they are updated. Options, exit statuses and the default of 30 seconds are written out
    // by hand and have to be kept in step with the code.
    return QCoreApplication::translate(
        "WatchCommand",
        "Usage: tessor watch [--json]\n"
        "       tessor watch add FOLDER --to DESTFOLDER [--settings FILE] [--subfolders]\n"
        "                        [--start] [--settle SECONDS]\n"
        "       tessor watch list\n"
        "       tessor watch remove N\n"
        "Watched folders: a new video in one becomes a waiting job once it is complete\n"
        "(its size and time unchanged for the settle time, no process writing to it).\n\n"
        "  (none)   Watch the folders until SIGTERM or SIGINT, holding the job queue as\n"
        "           tessor queue run does, and run the queue for entries made with\n"
        "           --start. One line per event (time, event, file). While Tessor's\n"
        "           window holds the queue, the window watches and this waits for it.\n"
        "  add      Watch FOLDER. Videos already in it are left alone: only new files\n"
        "           are queued.\n"
        "  list     One entry a line: its number, folder, subfolders, settings,\n"
        "           destination, start, settle time (fields separated by tabs).\n"
        "  remove   Stop watching entry N (its number in list); no file is touched.\n\n"
        "Options of tessor watch:\n"
        "  --json              One JSON object a line per event.\n"
        "Options of tessor watch add:\n"
        "  --to DESTFOLDER     Where the encoded files go; a file in a subfolder goes to\n"
        "                      the same subfolder there.\n"
        "  --settings FILE     A preset or settings file (default: the form's start-up\n"
        "                      settings).\n"
        "  --subfolders        Watch the subfolders too.\n"
        "  --start             Start the queue by itself when a file is queued.\n"
        "  --settle SECONDS    How long a new file must hold still (default 30).\n\n"
        "A file is queued once, ever: renamed, touched, or after its job was done,\n"
        "failed or removed, it is not queued again.\n"
        "Exit status: 0 done; 1 the list or the queue could not be used; 2 bad usage;\n"
        "130 or 143 after SIGINT or SIGTERM (the running job comes back interrupted).\n");
}

} // namespace WatchCommand
