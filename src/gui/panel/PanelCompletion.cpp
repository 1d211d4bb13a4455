/*
 * Times each job and presents its end on the panel. A started job resets the clock and hides what
 * the last one left; its finished signal then fills in the elapsed time, offers the folder if a
 * file was made, and hands focus and screen reader to the completion line. The line's text is not
 * set here, only announced.
 */
#include "panel/PanelCompletion.h"

#include "job/EncodeJob.h"
#include "job/JobRunner.h"
#include "widgets/Dialogs.h"
#include "widgets/LayoutRows.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QWidget>

PanelCompletion::PanelCompletion(JobRunner *runner, QWidget *panel, QLabel *statusLine)
    : QObject(runner), m_panel(panel), m_statusLine(statusLine), m_elapsed(new QLabel),
      m_openFolder(new QPushButton(tr("Open &Folder")))
{
    m_elapsed->setObjectName(QStringLiteral("elapsedLabel"));
    m_openFolder->setObjectName(QStringLiteral("openFolderButton"));
    m_openFolder->setToolTip(tr("Show the folder of the encoded file"));
    m_openFolder->setVisible(false);
    m_statusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (QBoxLayout *figures = rowHolding(panel->layout(), statusLine))
        figures->addWidget(m_elapsed, 1);
    else
        m_elapsed->setParent(panel);
    auto *panelButton = panel->findChild<QPushButton *>(QStringLiteral("closePanelButton"));
    // Inserting at the panel button's own index puts the new button directly before it.
    if (QBoxLayout *buttons = rowHolding(panel->layout(), panelButton))
        buttons->insertWidget(buttons->indexOf(panelButton), m_openFolder);
    else
        m_openFolder->setParent(panel);
    connect(m_openFolder, &QPushButton::clicked, this, &PanelCompletion::openFolder);
    connect(runner, &JobRunner::jobStarted, this, &PanelCompletion::follow);
}

QString PanelCompletion::elapsedText(qint64 milliseconds)
{
    // Part seconds are dropped and a negative time counts as zero: 83456 ms is 83 s, shown as
    // "0:01:23". Hours are neither padded nor wrapped, so 90000 s reads "25:00:00".
    const qint64 seconds = std::max<qint64>(milliseconds, 0) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void PanelCompletion::follow(EncodeJob *job)
{
    m_clock.start();
    // The last job's folder must not stay on offer while a new job runs, nor after one that fails.
    m_folder.clear();
    m_elapsed->clear();
    m_openFolder->setVisible(false);
    connect(job, &EncodeJob::finished, this, [this, job](JobEnd end) { jobEnded(job, end); });
}

void PanelCompletion::jobEnded(EncodeJob *job, JobEnd end)
{
    m_elapsed->setText(tr("Took %1").arg(elapsedText(m_clock.elapsed())));
    const QFileInfo destination(job->settings().destination);
    // The end alone is not enough: the file must also be on disk, or the button would point to a
    // folder without it. A cancelled or failed job gets its time but no button.
    if (end == JobEnd::Done && destination.exists()) {
        m_folder = destination.absolutePath();
        m_openFolder->setVisible(true);
    }
    // A job that could not start at all has given the form back: nothing to announce here.
    if (!m_panel->isVisible())
        return;
    // Once a job has ended the completion line holds the focus: the end has a place to land
    // that says what happened, and Tab comes back to it. Before, it would be a stop without
    // words.
    m_statusLine->setFocusPolicy(Qt::StrongFocus);
    m_statusLine->setFocus(Qt::OtherFocusReason);
    // Focus moves first, then the new name is reported, then the alert, all on the same widget.
    QAccessibleEvent changed(m_statusLine, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent alert(m_statusLine, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void PanelCompletion::openFolder()
{
    // The folder is set only by a job that made its file, so before that a call does nothing.
    if (m_folder.isEmpty())
        return;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(m_folder)))
        Dialogs::alert(tr("Could not open the folder"),
                       tr("No file manager could be started for %1. Open the folder from "
                          "your file manager.")
                           .arg(m_folder));
}
