#pragma once

#include <QObject>

class JobRecord;
class QPushButton;
class QWidget;

// The progress panel's "Copy Command" and "Save Log…" buttons, placed beside its own button;
// both serve the record of the job on the panel.
class PanelActions : public QObject
{
    Q_OBJECT
public:
    PanelActions(QWidget *panel, JobRecord *record);

    QPushButton *copyCommandButton() const { return m_copy; }
    QPushButton *saveLogButton() const { return m_save; }

    // Puts the job's commands on the clipboard.
    void copyCommand();
    // Asks where, then writes the log there; an alert says why when it cannot.
    void saveLog();
    // Writes the log to `path`; the reason when it could not, else a null string.
    QString writeLog(const QString &path) const;

private:
    void refresh();

    JobRecord *m_record;
    QPushButton *m_copy;
    QPushButton *m_save;
};
