/*
 * Puts the user's side on a QueueSession: it passes on the session's signals and turns its lock,
 * its loaded file and its failures into dialogs and texts. Opening goes in a fixed order: take the
 * lock, announce it, load the saved queue, tell what was wrong with it, then restore. The
 * remaining methods word questions and messages from what they are handed and change no state of
 * their own.
 */
#include "queue/QueueRunner.h"

#include "widgets/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QueueRunner::QueueRunner(JobRunner *runner, const QString &directory, QObject *parent)
    : QObject(parent), m_session(runner, directory, this)
{
    connect(&m_session, &QueueSession::runStateChanged, this, &QueueRunner::runStateChanged);
    connect(&m_session, &QueueSession::runEnded, this, [this](int done, int failed, bool complete) {
        // Nobody may be at the keyboard: the failures are told without waiting for an
        // answer, so that what follows the run (a suspend, a power off) still happens.
        if (failed > 0)
            Dialogs::requestAttention();
        emit runEnded(done, failed, complete);
    });
}

// The opened signal goes out whether or not the lock was obtained, and before any alert, so a
// listener can already ask unavailableReason. Without the lock the saved queue is neither loaded
// nor restored.
void QueueRunner::open()
{
    const bool available = m_session.acquire();
    emit opened();
    if (!available) {
        Dialogs::alert(m_session.lock().refusalTitle(), m_session.lock().refusal());
        return;
    }
    const QueueStore::Loaded loaded = m_session.load();
    const QString saved = QDir::toNativeSeparators(m_session.store().filePath());
    // There are three outcomes to tell apart: the file was moved because it could not be read, it
    // was kept under another name because its content was wrong, or it could not be moved and
    // stays where it is. When none applies, nothing is said.
    if (!loaded.keptAs.isEmpty() && loaded.unreadable) {
        Dialogs::alert(
            QCoreApplication::translate("QueueRunner", "The saved queue could not be read"),
            QCoreApplication::translate("QueueRunner",
                                        "%1: %2. Tessor moved the file, unchanged, to %3 and "
                                        "starts with an empty queue. To get those jobs back, quit "
                                        "Tessor, make that file readable and rename it to %4.")
                .arg(saved, loaded.problem, QDir::toNativeSeparators(loaded.keptAs),
                     QFileInfo(saved).fileName()));
    } else if (!loaded.keptAs.isEmpty()) {
        Dialogs::alert(
            QCoreApplication::translate("QueueRunner", "The saved queue could not be read"),
            QCoreApplication::translate("QueueRunner",
                                        "Tessor kept the file as %1 and starts with an empty "
                                        "queue. What was wrong: %2.")
                .arg(QDir::toNativeSeparators(loaded.keptAs), loaded.problem));
    } else if (m_session.store().leavesFileAlone()) {
        // Told now, once: the saves that fail because of it stay quiet.
        Dialogs::alert(
            QCoreApplication::translate("QueueRunner", "The saved queue could not be read"),
            QCoreApplication::translate("QueueRunner",
                                        "%1: %2. Tessor could not move it aside either, so it "
                                        "leaves the file as it is and starts with an empty queue "
                                        "that is not saved: jobs added now are lost when Tessor "
                                        "quits. Make the file readable, or move it away, and start "
                                        "Tessor again.")
                .arg(saved, loaded.problem));
    }
    // Reached after each of the messages above as well as after a clean load, so the session gets
    // its restore in every case where the lock is held.
    m_session.restore(loaded);
}

// Empty means the queue can be used. Otherwise it gives the lock's own words, and when the lock
// has none, nothing has been refused and the queue simply has not been opened.
QString QueueRunner::unavailableReason() const
{
    if (isAvailable())
        return {};
    return m_session.lock().refusal().isEmpty()
               ? QCoreApplication::translate("QueueRunner",
                                             "The job queue has not been opened yet.")
               : m_session.lock().refusal();
}

// Unlike unavailableReason, this does not check availability and returns a title even when the
// queue is usable, so ask for the reason first.
QString QueueRunner::unavailableTitle() const
{
    return m_session.lock().refusalTitle().isEmpty()
               ? QCoreApplication::translate("QueueRunner", "The job queue is not available")
               : m_session.lock().refusalTitle();
}

// True means go on with the source as it now is; the answer is only returned, and the job is left
// untouched.
bool QueueRunner::confirmChangedSource(const QueueJob &job)
{
    return Dialogs::question(
        QCoreApplication::translate("QueueRunner", "Confirm Changed Source"),
        QCoreApplication::translate(
            "QueueRunner", "%1 changed after this job was added to the queue: it may be another "
                           "video now. Do you want to encode it as it is now?")
            .arg(QDir::toNativeSeparators(job.source)));
}

// True means the file now at the destination may be overwritten. As with the source, the caller
// has to act on the answer.
bool QueueRunner::confirmAppearedDestination(const QueueJob &job)
{
    return Dialogs::question(
        QCoreApplication::translate("QueueRunner", "Confirm Overwrite"),
        QCoreApplication::translate("QueueRunner", "%1 appeared after this job was added to the "
                                                   "queue. Do you want to overwrite it?")
            .arg(QDir::toNativeSeparators(job.destination)));
}

void QueueRunner::tellSaveFailed(const QString &filePath, const QString &error)
{
    // Path and error go into one arg call, which fills both places in a single pass: a path that
    // itself contains "%2" is shown as it is and not replaced by the error.
    Dialogs::alert(
        QCoreApplication::translate("QueueRunner", "The queue could not be saved"),
        QCoreApplication::translate("QueueRunner",
                                    "%1: %2. The saved file was left as it was. Free some space on "
                                    "that disk or make the folder "
                                    "writable: the next change then saves the whole queue. Until "
                                    "a save succeeds, changes are lost if Tessor stops.")
            .arg(QDir::toNativeSeparators(filePath), error));
}

QString QueueRunner::failuresTitle()
{
    return QCoreApplication::translate("QueueRunner", "Queued jobs failed");
}

// Takes just the count, so 3 gives "3 of the jobs in this run failed"; the single errors are left
// to the queue window.
QString QueueRunner::failuresText(int failed)
{
    return QCoreApplication::translate("QueueRunner",
                                       "%1 of the jobs in this run failed. The queue window shows "
                                       "each one's error; Retry puts a job back in line.")
        .arg(failed);
}
