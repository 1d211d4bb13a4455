#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class EncodeJob;
class JobRecord;
class JobRunner;
class QPushButton;
class QWidget;

// The progress panel's "Copy Command" and "Save Log…" buttons, placed beside its own button;
// both serve the record of the job on the panel.
class PanelActions : public QObject
{
    Q_OBJECT
public:
    // With a runner, Save Log… offers a name after the destination of the job it started last.
    PanelActions(QWidget *panel, JobRecord *record, JobRunner *runner = nullptr);

    QPushButton *copyCommandButton() const { return m_copy; }
    QPushButton *saveLogButton() const { return m_save; }

    // Puts the job's commands on the clipboard; the button says "Copied" for two seconds.
    void copyCommand();
    // Asks where, then writes the log there; an alert says why when it cannot.
    void saveLog();
    // Writes the log to `path`; the reason when it could not, else a null string.
    QString writeLog(const QString &path) const;
    // The path Save Log… offers: the destination's, ending in ".log"; empty without a job.
    QString proposedLogPath() const;

private:
    void refresh();
    void follow(EncodeJob *job);

    JobRecord *m_record;
    QPushButton *m_copy;
    QPushButton *m_save;
    QTimer m_copiedShown;
    QString m_destination;
};
