#pragma once

#include "job/JobEnd.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class EncodeJob;
class JobRunner;
class QLabel;
class QPushButton;
class QWidget;

// How the progress panel ends a job: it says how long the job took ("Took 0:01:23"), offers
// "Open Folder" once the file is made, moves the focus to the completion line (not the log,
// where a screen reader would start reading x264's output) and tells screen readers that
// the line changed, so the end is heard without looking.
class PanelCompletion : public QObject
{
    Q_OBJECT
public:
    // `statusLine` is the panel's completion line; the elapsed label and the button are made
    // here, beside the panel's other figures and buttons.
    PanelCompletion(JobRunner *runner, QWidget *panel, QLabel *statusLine);

    // Shows the folder in the desktop's file manager; an alert says so when none could.
    void openFolder();
    // "0:01:23" for the time between a job's start and its end.
    static QString elapsedText(qint64 milliseconds);

private:
    void follow(EncodeJob *job);
    void jobEnded(EncodeJob *job, JobEnd end);

    QWidget *m_panel;
    QLabel *m_statusLine;
    QLabel *m_elapsed;
    QPushButton *m_openFolder;
    QElapsedTimer m_clock;
    QString m_folder;
};
