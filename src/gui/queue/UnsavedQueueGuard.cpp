/*
 * Stands between a request to end and the loss of queue changes the file lacks. A window close
 * reaches the event filter first, which asks mayQuit; that retries the save before it puts any
 * question, and a refusal leaves the window open. saveWithoutAsking is the path without a user:
 * one retry, then a line on standard error. Both take their wording from unsavedText once a save
 * has failed, since it quotes the runner's save error.
 */
#include "queue/UnsavedQueueGuard.h"

#include "platform/WholeFile.h"
#include "queue/QueueDocument.h"
#include "queue/QueueRunner.h"
#include "widgets/Dialogs.h"

#include <QCloseEvent>
#include <QDir>
#include <QWidget>

#include <cstdio>

UnsavedQueueGuard::UnsavedQueueGuard(QWidget *window, QueueRunner *runner)
    : QObject(window), m_runner(runner)
{
    window->installEventFilter(this);
}

QString UnsavedQueueGuard::questionTitle()
{
    return tr("The queue is not saved");
}

QString UnsavedQueueGuard::goBackButton()
{
    return tr("Go Back");
}

QString UnsavedQueueGuard::exportButton()
{
    return tr("Export Queue…");
}

QString UnsavedQueueGuard::quitButton()
{
    return tr("Quit Without Saving");
}

bool UnsavedQueueGuard::eventFilter(QObject *watched, QEvent *event)
{
    // Both steps are needed: a close event starts out accepted, so without ignore() the window
    // would still close, and true keeps the event from the window's own handler.
    if (event->type() == QEvent::Close && !mayQuit()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool UnsavedQueueGuard::mayQuit()
{
    // The disk may have room again: then nothing needs asking.
    if (!m_runner->hasUnsavedChanges() || m_runner->saveNow())
        return true;
    for (;;) {
        // The answer is the button's place in the list: 0 goes back, 2 quits, 1 falls through to
        // the export. Go Back stands first because Dialogs::choice gives the first button to Enter
        // and Escape.
        const int answer = Dialogs::choice(
            questionTitle(),
            tr("%1. What is not saved is lost if Tessor quits now. Export the queue to a file "
               "on another disk, or go back and free some space first.")
                .arg(unsavedText()),
            {goBackButton(), exportButton(), quitButton()});
        if (answer == 0)
            return false;
        if (answer == 2)
            return true;
        // A cancelled or failed export comes round to the question again.
        if (exportQueue())
            return true;
    }
}

bool UnsavedQueueGuard::saveWithoutAsking()
{
    if (!m_runner->hasUnsavedChanges())
        return true;
    // A failure is said below, not in an alert that nobody would see.
    m_runner->holdSaveAlerts(true);
    const bool saved = m_runner->saveNow();
    // Undone before the result is looked at, so both returns leave the hold off.
    m_runner->holdSaveAlerts(false);
    if (saved)
        return true;
    const QByteArray line =
        (QStringLiteral("tessor: ") +
         tr("%1. Tessor was told to end, so what is not saved is lost.").arg(unsavedText()) +
         QLatin1Char('\n'))
            .toLocal8Bit();
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    return false;
}

QString UnsavedQueueGuard::unsavedText() const
{
    const int unsaved = m_runner->unsavedJobCount();
    // 3 gives "3 jobs in the queue", 1 the singular, and 0 the wording for changes that leave no
    // job out.
    const QString what =
        unsaved > 1    ? tr("%1 jobs in the queue are not in its saved file").arg(unsaved)
        : unsaved == 1 ? tr("One job in the queue is not in its saved file")
                       : tr("The latest changes to the queue are not in its saved file");
    // One arg call with three texts fills the markers in a single pass, so a path that itself
    // holds "%2" stays as it is.
    return tr("%1 (%2: %3)")
        .arg(what, QDir::toNativeSeparators(m_runner->store().filePath()), m_runner->saveError());
}

bool UnsavedQueueGuard::exportQueue()
{
    const QString path =
        Dialogs::saveFile(Dialogs::Panel::QueueExport, QStringLiteral("queue.json"));
    if (path.isNull())
        return false;
    // A null string is success here; any other is the reason shown to the user.
    const QString failure = WholeFile::write(path, QueueDocument::toJson(m_runner->queue().jobs()));
    if (!failure.isNull()) {
        Dialogs::alert(tr("The queue was not exported"),
                       tr("%1 could not be written: %2. Choose another place.")
                           .arg(QDir::toNativeSeparators(path), failure));
        return false;
    }
    Dialogs::inform(tr("The queue was exported"),
                    tr("It is in %1. To take those jobs up again, quit Tessor, put that file in "
                       "place of %2, and start Tessor.")
                        .arg(QDir::toNativeSeparators(path),
                             QDir::toNativeSeparators(m_runner->store().filePath())));
    return true;
}
