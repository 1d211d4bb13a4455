/*
 * Offers a job's commands to the clipboard and its log to a file. The constructor places both
 * buttons and ties them to the record, whose changes run refresh(), so each button is enabled only
 * while it has something to give. Given a runner, each job start also leaves a destination from
 * which the log's name is proposed. Saving passes from the file dialog to writeLog(), and a reason
 * that comes back ends in an alert.
 */
#include "panel/PanelActions.h"

#include "job/EncodeJob.h"
#include "job/JobRecord.h"
#include "job/JobRunner.h"
#include "platform/WholeFile.h"
#include "widgets/Dialogs.h"
#include "widgets/LayoutRows.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

namespace
{

QString copyText()
{
    // Alt+C is the panel's own button ("Cancel", "Close").
    return QCoreApplication::translate("PanelActions", "Copy Co&mmand");
}

} // namespace

// The record is the parent, so this object is deleted with it at the latest and does not outlive
// m_record.
PanelActions::PanelActions(QWidget *panel, JobRecord *record, JobRunner *runner)
    : QObject(record), m_record(record), m_copy(new QPushButton(copyText())),
      m_save(new QPushButton(QCoreApplication::translate("PanelActions", "Save &Log\u2026")))
{
    m_copy->setObjectName(QStringLiteral("copyCommandButton"));
    m_copy->setToolTip(QCoreApplication::translate(
        "PanelActions",
        "Copy the job's command lines, quoted for a shell, to run the same job in a terminal"));
    m_save->setObjectName(QStringLiteral("saveLogButton"));
    m_save->setToolTip(QCoreApplication::translate(
        "PanelActions", "Save everything the programs printed during the job"));
    auto *panelButton = panel->findChild<QPushButton *>(QStringLiteral("closePanelButton"));
    // Positions 0 and 1 put the pair ahead of whatever the row already holds, Copy first; the
    // insertion also gives the buttons their parent.
    if (QBoxLayout *row = rowHolding(panel->layout(), panelButton)) {
        row->insertWidget(0, m_copy);
        row->insertWidget(1, m_save);
    } else {
        // Without a row the panel still owns the buttons, though no layout places them.
        m_copy->setParent(panel);
        m_save->setParent(panel);
    }
    connect(m_copy, &QPushButton::clicked, this, &PanelActions::copyCommand);
    connect(m_save, &QPushButton::clicked, this, &PanelActions::saveLog);
    connect(record, &JobRecord::changed, this, &PanelActions::refresh);
    if (runner)
        connect(runner, &JobRunner::jobStarted, this, &PanelActions::follow);
    // "Copied" is shorter than the button's own text, so the row does not move while it shows.
    m_copy->setMinimumWidth(m_copy->sizeHint().width());
    m_copiedShown.setSingleShot(true);
    m_copiedShown.setInterval(2000);
    // With m_copy as the context, the connection ends if the button is deleted first.
    connect(&m_copiedShown, &QTimer::timeout, m_copy, [this] { m_copy->setText(copyText()); });
    // Sets the enabled states at once, since the record may not change for a while.
    refresh();
}

void PanelActions::follow(EncodeJob *job)
{
    // Only the path is kept, not the job, so a name can still be proposed after the job is gone.
    m_destination = job->settings().destination;
}

QString PanelActions::proposedLogPath() const
{
    if (m_destination.isEmpty())
        return {};
    const QFileInfo destination(m_destination);
    // Only the last suffix is replaced: "film.part1.mp4" proposes "film.part1.log" in the same
    // folder.
    return destination.dir().filePath(destination.completeBaseName() + QStringLiteral(".log"));
}

void PanelActions::refresh()
{
    m_copy->setEnabled(!m_record->commands().isEmpty());
    m_save->setEnabled(!m_record->log().isEmpty());
}

void PanelActions::copyCommand()
{
    QApplication::clipboard()->setText(m_record->shellCommands());
    m_copy->setText(QCoreApplication::translate("PanelActions", "Copied"));
    // Starting a running timer restarts it: a second click after 1.5 seconds keeps "Copied" up
    // until 3.5 seconds after the first.
    m_copiedShown.start();
}

void PanelActions::saveLog()
{
    const QString path = Dialogs::saveFile(Dialogs::Panel::Log, proposedLogPath());
    if (path.isNull())
        return;
    // Asked before writing, because the alert must tell what stood there before the attempt.
    const bool replacing = QFileInfo::exists(path);
    const QString failure = writeLog(path);
    if (failure.isNull())
        return;
    // One arg() call fills all three places in a single pass, so a "%2" within the path itself is
    // shown as it is and not replaced by the reason.
    Dialogs::alert(
        QCoreApplication::translate("PanelActions", "Could not save the log"),
        QCoreApplication::translate("PanelActions",
                                    "%1: %2. %3 Free some space on that disk, or choose another "
                                    "folder or name.")
            .arg(path, failure,
                 replacing ? QCoreApplication::translate("PanelActions",
                                                         "The file that was there is unchanged.")
                           : QCoreApplication::translate("PanelActions", "No file was made.")));
}

QString PanelActions::writeLog(const QString &path) const
{
    // Written whole under a temporary name, then renamed: a full disk never leaves half a log,
    // or an empty one, in place of an earlier one.
    return WholeFile::write(path, m_record->log().text());
}
