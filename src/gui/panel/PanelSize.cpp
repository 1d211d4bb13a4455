/*
 * Keeps one label in step with the job the runner started last: estimates overwrite each other
 * while it runs, and its end replaces them with a size read from the disk.
 */
#include "panel/PanelSize.h"

#include "job/EncodeJob.h"
#include "job/JobRunner.h"
#include "job/SizeEstimate.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>

PanelSize::PanelSize(JobRunner *runner, QLabel *label) : QObject(runner), m_label(label)
{
    connect(runner, &JobRunner::jobStarted, this, &PanelSize::follow);
}

void PanelSize::follow(EncodeJob *job)
{
    // The last job's size stays readable after its end and goes only here, when the next one
    // starts.
    m_label->clear();
    connect(job, &EncodeJob::sizeEstimated, this, [this](qint64 bytes) {
        m_label->setText(QCoreApplication::translate("PanelSize", "Estimated size: ") +
                         SizeEstimate::sizeText(bytes));
    });
    connect(job, &EncodeJob::finished, this, [this, job](JobEnd end) {
        // A job that ended Done but has no ordinary file at its destination falls through to the
        // clearing branch, so no estimate is left standing as a result.
        const QFileInfo file(job->settings().destination);
        // A job that had an estimate by samples tells it against the file.
        if (end == JobEnd::Done && file.isFile() && job->estimate())
            m_label->setText(
                EstimateTexts::predictedAgainstActual(job->estimate()->bytes, file.size()));
        else if (end == JobEnd::Done && file.isFile())
            m_label->setText(QCoreApplication::translate("PanelSize", "Size: ") +
                             SizeEstimate::sizeText(file.size()));
        else
            m_label->clear();
    });
}
