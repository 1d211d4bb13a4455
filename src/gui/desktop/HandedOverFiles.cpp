#include "desktop/HandedOverFiles.h"

#include "desktop/FileIntake.h"
#include "form/TessorController.h"
#include "job/JobRunner.h"
#include "queue/QueueWindow.h"
#include "widgets/Dialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

namespace
{
// How often a request waiting for an open dialog looks again.
constexpr int kDialogPollMs = 200;
} // namespace

HandedOverFiles::HandedOverFiles(QWidget *window, QWidget *queueWindow,
                                 TessorController *controller)
    : QObject(window), m_window(window), m_queueWindow(queueWindow), m_controller(controller)
{
}

void HandedOverFiles::take(const QList<QUrl> &urls)
{
    m_pending.append(urls);
    if (m_scheduled)
        return;
    m_scheduled = true;
    // Never inside the call that brought the request: its sender waits for the answer.
    QTimer::singleShot(0, this, &HandedOverFiles::takeNext);
}

void HandedOverFiles::takeNext()
{
    // A file taken under an open question would change the form the question is about.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(kDialogPollMs, this, &HandedOverFiles::takeNext);
        return;
    }
    m_scheduled = false;
    if (m_pending.isEmpty())
        return;
    const QList<QUrl> urls = m_pending.takeFirst();
    bringForward();
    if (!urls.isEmpty()) {
        const FileIntake::Intake intake = FileIntake::fromUrls(urls);
        if (!intake.accepted())
            Dialogs::alert(intake.refusalTitle, intake.refusalText);
        else if (m_controller->jobRunner()->isBusy())
            offerToQueue({intake.path});
        else
            m_controller->openSource(intake.path);
    }
    emit handled();
    if (!m_pending.isEmpty()) {
        m_scheduled = true;
        QTimer::singleShot(0, this, &HandedOverFiles::takeNext);
    }
}

void HandedOverFiles::bringForward()
{
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void HandedOverFiles::offerToQueue(const QStringList &paths)
{
    // The form belongs to the running job until it ends; the queue takes the file now.
    if (!Dialogs::question(
            tr("Add to the queue?"),
            tr("A job is running, so \u201c%1\u201d cannot become the source now. Do you want "
               "to add it to the queue instead? You choose the folder for its destination, as "
               "with Add Files.")
                .arg(QFileInfo(paths.constFirst()).fileName())))
        return;
    auto *queue = qobject_cast<QueueWindow *>(m_queueWindow);
    if (!queue)
        return;
    m_controller->showQueue(nullptr);
    queue->addFilesFrom(paths);
}
