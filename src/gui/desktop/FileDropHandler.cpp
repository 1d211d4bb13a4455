#include "desktop/FileDropHandler.h"

#include "desktop/FileIntake.h"
#include "form/TessorController.h"
#include "widgets/Dialogs.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

FileDropHandler::FileDropHandler(QWidget *window, TessorController *controller)
    : QObject(window), m_window(window), m_controller(controller)
{
    m_window->setAcceptDrops(true);
    m_window->installEventFilter(this);
    // The fields take drops of their own (text); a dragged file must reach us instead.
    const QList<QLineEdit *> fields = m_window->findChildren<QLineEdit *>();
    for (QLineEdit *field : fields)
        field->installEventFilter(this);
}

bool FileDropHandler::isAudioTarget(QWidget *receiver, const QDropEvent *event) const
{
    QWidget *target = receiver;
    if (receiver == m_window)
        target = m_window->childAt(event->position().toPoint());
    for (QWidget *w = target; w && w != m_window; w = w->parentWidget()) {
        if (w == m_controller->audioSourceFileBox || w == m_controller->audioSourceBrowseButton)
            return true;
    }
    return false;
}

bool FileDropHandler::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto *drop = static_cast<QDropEvent *>(event);
    if (!drop->mimeData() || !drop->mimeData()->hasUrls())
        return QObject::eventFilter(watched, event);

    // Every list of addresses is accepted here, so that what cannot be taken is explained
    // on the drop rather than silently shown as forbidden.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type != QEvent::Drop)
        return true;

    const bool audio = isAudioTarget(qobject_cast<QWidget *>(watched), drop);
    const FileIntake::Intake intake = FileIntake::fromUrls(drop->mimeData()->urls());
    // The alerts and the probe wait for the user or a child: let the drag end first.
    QTimer::singleShot(0, this, [this, intake, audio] {
        if (!intake.accepted())
            Dialogs::alert(intake.refusalTitle, intake.refusalText);
        else if (audio)
            m_controller->openAudioSource(intake.path);
        else
            m_controller->openSource(intake.path);
        emit dropHandled();
    });
    return true;
}
