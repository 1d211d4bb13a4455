#pragma once

#include <QObject>

class EncodeJob;
class JobRunner;
class QLabel;

// The progress panel's size of the file: while a job runs, the size x264's figures so far
// promise ("Estimated size: 312 MB"); once it is done, the real size of the file written
// ("Size: 318 MB"), or, for a job that had an estimate by samples, the two together
// ("Estimated 1.21 GB, got 1.18 GB"). Empty for a job that failed or was cancelled, and
// before any estimate.
class PanelSize : public QObject
{
    Q_OBJECT
public:
    PanelSize(JobRunner *runner, QLabel *label);

private:
    void follow(EncodeJob *job);

    QLabel *m_label;
};
