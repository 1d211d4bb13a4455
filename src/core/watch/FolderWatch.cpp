/*
 * Finds video files that turn up in the watched folders and adds them to the session's queue.
 * Scans and folder notices lead to considerFile(), which hands a new file to the tracker;
 * checkPending() moves it to the intake list once it has settled and nobody writes to it, and
 * takeNext() and intakeFinished() pass one file at a time through a BatchIntake. The memory,
 * m_decided and m_intakeKeys together keep a file from being taken twice. Nothing starts before
 * the session holds its queue.
 */
#include "watch/FolderWatch.h"

#include "queue/BatchIntake.h"
#include "queue/QueueSession.h"
#include "watch/OpenForWriting.h"
#include "watch/VideoFileTypes.h"
#include "watch/WatchList.h"
#include "watch/WatchedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace
{

// Both paths must be cleaned, without a slash at the end. The added slash keeps "/videos2" from
// passing as inside "/videos".
bool isInside(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

FolderWatch::FolderWatch(QueueSession &session, const QString &directory, QObject *parent)
    : QObject(parent), m_session(session), m_directory(directory), m_memory(directory)
{
    // Folder notices do the quick work; this slow round picks up what they miss, such as a watched
    // folder that was gone and is back.
    m_rescan.setInterval(60000);
    m_check.setInterval(1000);
    connect(&m_rescan, &QTimer::timeout, this, &FolderWatch::scanAll);
    connect(&m_check, &QTimer::timeout, this, &FolderWatch::checkPending);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FolderWatch::folderChanged);
    m_clock.start();
}

FolderWatch::~FolderWatch()
{
    stop();
}

void FolderWatch::emitEvent(WatchEvent::Kind kind, const QString &path, const QString &detail)
{
    emit event(WatchEvent{kind, path, detail});
}

// The order matters: the entries and the memory are read first, then the queued sources are added
// to that memory, and only then does a scan ask it which files are known.
void FolderWatch::start()
{
    if (m_active || !m_session.isAvailable())
        return;
    m_active = true;
    // The watcher cannot watch a folder that does not exist yet.
    QDir().mkpath(m_directory);
    // The list's own folder: a change of the list by the other front end shows there.
    m_watcher.addPath(m_directory);
    reloadEntries();
    rememberQueuedSources();
    rewatch();
    scanAll();
    m_rescan.start();
}

void FolderWatch::stop()
{
    if (!m_active)
        return;
    m_active = false;
    m_rescan.stop();
    m_check.stop();
    // Qt prints a warning when it is given an empty list to remove.
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_watched.clear();
    m_tracker.clear();
    // Files still waiting here were not written to the memory, so the next start() finds them
    // again.
    m_intake.clear();
    m_intakeKeys.clear();
    if (m_batch) {
        // Disconnected first, so that no finished signal sent during or after the cancelling
        // reaches intakeFinished().
        m_batch->disconnect(this);
        m_batch->cancel();
        m_batch->deleteLater();
    }
}

// Empty when there is no file to look at, so a list that appears or vanishes counts as changed
// too.
QString FolderWatch::listStamp() const
{
    const auto file = WatchedFile::of(WatchList(m_directory).filePath());
    return file ? QStringLiteral("%1:%2:%3").arg(file->key()).arg(file->modifiedMs) : QString();
}

bool FolderWatch::reloadEntries()
{
    // Taken before the list is read: if it is rewritten in between, the stamp no longer matches
    // and the next notice reads it again. Taken afterwards, it would hide that change.
    m_listStamp = listStamp();
    m_memory.reload();
    QString error;
    std::optional<QList<WatchEntry>> entries = WatchList(m_directory).load(&error);
    if (!entries) {
        emitEvent(WatchEvent::Kind::Problem, {},
                  tr("The list of watched folders could not be read (%1). Remove the file or "
                     "add the folders again.")
                      .arg(error));
        // An unreadable list counts as an empty one, so no folder is watched until the list
        // changes.
        entries.emplace();
    }
    const bool changed = m_entries.size() != entries->size() ||
                         WatchEntries::toDocument(m_entries) != WatchEntries::toDocument(*entries);
    m_entries = std::move(*entries);
    // Pending files hold an index into m_entries, which may now mean another entry, so they start
    // over. Clearing m_decided lets the new entries look at every file again; the memory still
    // stops those already dealt with.
    m_tracker.clear();
    m_decided.clear();
    m_missingTold.clear();
    for (const WatchEntry &entry : std::as_const(m_entries))
        emitEvent(WatchEvent::Kind::Watching, entry.folder, entry.destination);
    return changed;
}

// A folder notice does not say which file changed, so the stamp sorts out other writes in the data
// folder from a change of the list itself.
void FolderWatch::listMaybeChanged()
{
    if (listStamp() == m_listStamp)
        return;
    reloadEntries();
    rewatch();
    scanAll();
}

void FolderWatch::rememberQueuedSources()
{
    // A file added to the queue just before a crash, whose line in the memory was never
    // written, is still known by its job.
    for (const QueueJob &job : m_session.queue().jobs()) {
        const auto file = WatchedFile::of(job.source);
        // Another size or time means that the file now at this path is not the one that was
        // queued. A negative sourceModified holds no time, and then the size alone decides.
        if (!file || file->size != job.sourceSize ||
            (job.sourceModified >= 0 && file->modifiedMs != job.sourceModified))
            continue;
        if (!m_memory.knows(file->key()))
            m_memory.remember(file->key(), QStringLiteral("queued"), job.source);
    }
}

// Sets watches on the entries' top folders only. As m_watched starts empty, the scan that must
// follow sees each subfolder as new and watches it again.
void FolderWatch::rewatch()
{
    const QStringList old = m_watcher.directories();
    for (const QString &path : old) {
        if (path != m_directory)
            m_watcher.removePath(path);
    }
    m_watched.clear();
    for (const WatchEntry &entry : std::as_const(m_entries)) {
        const QString folder = QDir::cleanPath(entry.folder);
        if (!m_watched.contains(folder) && QFileInfo(folder).isDir() && m_watcher.addPath(folder))
            m_watched.insert(folder);
    }
}

// With "/in" watched and "/in/out" a destination, "/in/out" and "/in/out/a" are left out. A
// destination equal to the watched folder is not, as that would shut out the whole watch; there
// considerFile() knows the output by its path.
bool FolderWatch::isExcludedFolder(int entry, const QString &directory) const
{
    const QString root = QDir::cleanPath(m_entries.at(entry).folder);
    // Where an entry's encoded files go never feeds a watch, when it lies inside the folder
    // being watched (a destination outside holds no file of this folder anyway).
    for (const WatchEntry &other : m_entries) {
        const QString destination = QDir::cleanPath(other.destination);
        if (destination != root && isInside(destination, root) && isInside(directory, destination))
            return true;
    }
    return false;
}

void FolderWatch::scanAll()
{
    if (!m_active)
        return;
    // Rebuilt before any file is considered, so that the outputs of the jobs now in the queue are
    // recognised.
    m_destinations.clear();
    for (const QueueJob &job : m_session.queue().jobs())
        m_destinations.insert(QDir::cleanPath(job.destination));
    for (int i = 0; i < m_entries.size(); ++i) {
        const QString folder = QDir::cleanPath(m_entries.at(i).folder);
        if (!QFileInfo(folder).isDir()) {
            if (!m_missingTold.contains(folder)) {
                m_missingTold.insert(folder);
                emitEvent(WatchEvent::Kind::Problem, folder,
                          tr("The watched folder is not there; it is watched again once it "
                             "is."));
            }
            continue;
        }
        // remove() is true only for a folder reported missing earlier, so the watch is renewed
        // once, when the folder comes back.
        if (m_missingTold.remove(folder) && m_watcher.addPath(folder))
            m_watched.insert(folder);
        scanDirectory(i, folder, Recurse::All);
    }
    checkPending();
}

void FolderWatch::folderChanged(const QString &path)
{
    if (!m_active)
        return;
    if (path == m_directory) {
        listMaybeChanged();
        return;
    }
    m_destinations.clear();
    for (const QueueJob &job : m_session.queue().jobs())
        m_destinations.insert(QDir::cleanPath(job.destination));
    const QString changed = QDir::cleanPath(path);
    for (int i = 0; i < m_entries.size(); ++i) {
        const WatchEntry &entry = m_entries.at(i);
        const QString folder = QDir::cleanPath(entry.folder);
        // Several entries may cover the same folder, so the loop does not stop at the first. With
        // NewOnly, subfolders already watched are passed over, since they send notices of their
        // own.
        if (changed == folder || (entry.subfolders && isInside(changed, folder)))
            scanDirectory(i, changed, Recurse::NewOnly);
    }
    checkPending();
}

void FolderWatch::scanDirectory(int entry, const QString &directory, Recurse recurse)
{
    const WatchEntry &watch = m_entries.at(entry);
    // Symbolic links to folders are not followed: they could lead back up the tree.
    QDirIterator it(directory, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList subfolders;
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isDir()) {
            if (watch.subfolders && !info.isSymLink())
                subfolders << info.absoluteFilePath();
            continue;
        }
        considerFile(entry, info);
    }
    for (const QString &subfolder : std::as_const(subfolders)) {
        const QString clean = QDir::cleanPath(subfolder);
        if (isExcludedFolder(entry, clean))
            continue;
        const bool known = m_watched.contains(clean);
        // Watched before it is read, so a file that arrives during the scan is not lost. A new
        // subfolder is then read in full, as files may have landed in it before the watch was set.
        if (!known && m_watcher.addPath(clean))
            m_watched.insert(clean);
        if (recurse == Recurse::All || !known)
            scanDirectory(entry, clean, Recurse::All);
    }
}

void FolderWatch::considerFile(int entry, const QFileInfo &info)
{
    if (!VideoFileTypes::isVideoName(info.fileName()))
        return;
    const QString path = QDir::cleanPath(info.absoluteFilePath());
    const qint64 size = info.size();
    const qint64 modified = info.lastModified().toMSecsSinceEpoch();
    // The size and time are kept with the path, so a file replaced or written again under the same
    // name is considered anew.
    if (const auto decided = m_decided.constFind(path);
        decided != m_decided.cend() && *decided == qMakePair(size, modified))
        return;
    if (m_tracker.contains(path)) {
        m_tracker.observe(path, size, modified, m_clock.elapsed(), 0, entry);
        return;
    }
    const auto file = WatchedFile::of(path);
    if (!file)
        return;
    const QString key = file->key();
    if (m_destinations.contains(path)) {
        // A queued job's file: Tessor's own output, remembered as such so that it stays
        // ignored once its job has left the queue.
        if (!m_memory.knows(key))
            m_memory.remember(key, QStringLiteral("output"), path);
        m_decided.insert(path, {size, modified});
        return;
    }
    if (m_memory.knows(key) || m_intakeKeys.contains(key)) {
        m_decided.insert(path, {size, modified});
        return;
    }
    // Widened before multiplying, so a long settle time cannot overflow an int; 30 seconds become
    // 30000 ms.
    m_tracker.observe(path, file->size, file->modifiedMs, m_clock.elapsed(),
                      qint64(m_entries.at(entry).settleSeconds) * 1000, entry);
    emitEvent(WatchEvent::Kind::Arrived, path);
    // Runs only while files are pending; checkPending() stops it once the tracker is empty.
    if (!m_check.isActive())
        m_check.start();
}

void FolderWatch::checkPending()
{
    if (!m_active)
        return;
    const qint64 now = m_clock.elapsed();
    for (const QString &path : m_tracker.paths()) {
        const auto file = WatchedFile::of(path);
        if (!file) {
            m_tracker.forget(path);
            emitEvent(WatchEvent::Kind::Gone, path);
            continue;
        }
        // Every pending file is measured again before settled() is asked, so the answer rests on
        // its present size and time.
        m_tracker.observe(path, file->size, file->modifiedMs, now, 0, -1);
    }
    const QStringList settled = m_tracker.settled(now);
    if (!settled.isEmpty()) {
        QHash<QString, WatchedFile> files;
        QSet<OpenForWriting::FileId> ids;
        for (const QString &path : settled) {
            if (const auto file = WatchedFile::of(path)) {
                files.insert(path, *file);
                ids.insert({file->device, file->inode});
            }
        }
        // Asked once for all settled files together, by device and inode, so a writer that opened
        // the file under another name is found too.
        const QSet<OpenForWriting::FileId> writing = OpenForWriting::among(ids);
        for (const QString &path : settled) {
            SettleTracker::Pending *pending = m_tracker.find(path);
            if (!files.contains(path) || !pending)
                continue;
            const WatchedFile &file = files.value(path);
            if (writing.contains({file.device, file.inode})) {
                // Told once for each pending file. The file stays in the tracker and is asked
                // about again at the next check.
                if (!std::exchange(pending->toldWriting, true))
                    emitEvent(WatchEvent::Kind::Writing, path);
                continue;
            }
            // A writer that wrote its last bytes and closed the file while the processes were
            // being read is gone from them; the file then differs from what settled.
            const auto after = WatchedFile::of(path);
            if (!after || after->size != file.size || after->modifiedMs != file.modifiedMs)
                continue;
            // Copied out first, because forget() drops the record that pending points to.
            const int entry = pending->entry;
            m_tracker.forget(path);
            m_decided.insert(path, {file.size, file.modifiedMs});
            const QString key = file.key();
            // Renamed after it was queued, or found twice (two entries, a hard link).
            if (m_memory.knows(key) || m_intakeKeys.contains(key) || entry < 0 ||
                entry >= m_entries.size())
                continue;
            // Holds the file's place until its intake ends, as the memory learns of it only then.
            m_intakeKeys.insert(key);
            // The entry goes along as a copy, so a list reloaded while the file waits does not
            // change its settings.
            m_intake.append({path, key, m_entries.at(entry)});
        }
    }
    if (m_tracker.isEmpty())
        m_check.stop();
    takeNext();
}

// Takes one file at a time: while a batch is at work this returns, which makes extra calls
// harmless.
void FolderWatch::takeNext()
{
    if (m_batch || m_intake.isEmpty() || !m_active)
        return;
    m_current = m_intake.takeFirst();
    const WatchEntry &entry = m_current.entry;
    // A file in a subfolder goes to the same subfolder under the destination.
    const QString relative =
        QDir(entry.folder).relativeFilePath(QFileInfo(m_current.path).absolutePath());
    // For "/in" going to "/out", "/in/a/b.mkv" gives "a" and so "/out/a"; a file directly in "/in"
    // gives ".", which cleaning reduces to "/out".
    const QString folder = QDir::cleanPath(QDir(entry.destination).filePath(relative));
    if (!QDir().mkpath(folder)) {
        const QString why =
            tr("the destination folder %1 could not be made").arg(QDir::toNativeSeparators(folder));
        // Remembered as refused, so the same file is not tried again at every scan or after a
        // restart.
        m_memory.remember(m_current.key, QStringLiteral("refused"), m_current.path);
        m_intakeKeys.remove(m_current.key);
        emitEvent(WatchEvent::Kind::Skipped, m_current.path, why);
        // Goes through the event loop, so a row of failing files does not nest call in call.
        QTimer::singleShot(0, this, &FolderWatch::takeNext);
        return;
    }
    m_batch = new BatchIntake(m_session.queue(), entry.settings, entry.presetName, folder,
                              entry.extension, {m_current.path}, this);
    connect(m_batch, &BatchIntake::finished, this, &FolderWatch::intakeFinished);
    m_batch->start();
}

void FolderWatch::intakeFinished()
{
    BatchIntake *batch = m_batch;
    // Cleared so that takeNext() can go on. The batch itself stays readable below, because
    // deleteLater() waits for the event loop.
    m_batch = nullptr;
    batch->deleteLater();
    // A copy, because starting the queue below can open a question with its own event loop, in
    // which a check may take the next file and replace m_current.
    const Intake intake = m_current;
    m_intakeKeys.remove(intake.key);
    if (batch->outcomes().isEmpty())
        return;
    const BatchIntake::Outcome outcome = batch->outcomes().constFirst();
    const bool added = outcome.skipped.isEmpty();
    const QString failure = m_memory.remember(
        intake.key, added ? QStringLiteral("queued") : QStringLiteral("refused"), intake.path);
    if (added) {
        m_destinations.insert(QDir::cleanPath(outcome.destination));
        emitEvent(WatchEvent::Kind::Queued, intake.path, outcome.destination);
        // While a run is under way canStart() is false, and that run comes to the new job by
        // itself unless it is stopped first.
        if (intake.entry.startQueue && m_session.canStart()) {
            m_session.start();
            emitEvent(WatchEvent::Kind::Started, intake.path);
        }
    } else {
        emitEvent(WatchEvent::Kind::Skipped, intake.path, outcome.skipped);
    }
    if (!failure.isEmpty())
        emitEvent(WatchEvent::Kind::Problem, m_memory.filePath(),
                  tr("The watch's memory could not be written (%1): the file may be queued "
                     "again after a restart. Free some space in the data folder.")
                      .arg(failure));
    QTimer::singleShot(0, this, &FolderWatch::takeNext);
}

// Marks the videos already in the folder as known, so that only later arrivals are queued. It goes
// on after a failed write and returns the first failure, or an empty string when there was none.
// Like the scans, it does not enter symbolic links to folders.
QString FolderWatch::rememberPresentFiles(const WatchEntry &entry, WatchMemory &memory)
{
    QDirIterator it(entry.folder, QDir::Files,
                    entry.subfolders ? QDirIterator::Subdirectories
                                     : QDirIterator::NoIteratorFlags);
    QString failure;
    while (it.hasNext()) {
        it.next();
        if (!VideoFileTypes::isVideoName(it.fileName()))
            continue;
        const auto file = WatchedFile::of(it.filePath());
        if (!file || memory.knows(file->key()))
            continue;
        const QString why = memory.remember(file->key(), QStringLiteral("present"), it.filePath());
        if (failure.isEmpty())
            failure = why;
    }
    return failure;
}
