#pragma once

#include "encoder/EncodeSettings.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class JobQueue;

// Many sources into the queue at once, each as one waiting job with the same settings: a
// preset's or the form's. The files are probed one per turn of the event loop, so the
// window that asked stays alive and can show where the batch is; what could not be added,
// and why, is kept for one summary at the end rather than an alert per file.
class BatchIntake : public QObject
{
    Q_OBJECT
public:
    struct Outcome {
        QString source;
        QString destination; // the one proposed; empty when the file was not looked at
        QString skipped;     // why it was not added; empty for an added job
    };

    // `settings` give everything but the files; `extension` (".mp4", ".mkv") is the
    // container of every destination, proposed in `folder` by the form's rule for one source.
    BatchIntake(JobQueue &queue, EncodeSettings settings, QString presetName, QString folder,
                QString extension, QStringList sources, QObject *parent = nullptr);

    // The destination the form would propose for `source`, moved into `folder`.
    static QString destinationIn(const QString &folder, const QString &source,
                                 const QString &extension);

    // Starts with the first file at the next turn of the event loop.
    void start();
    // The files not yet looked at are left out and said to be.
    void cancel();
    bool isFinished() const { return m_finished; }

    const QList<Outcome> &outcomes() const { return m_outcomes; }
    int total() const { return static_cast<int>(m_sources.size()); }
    int addedCount() const;
    // "Added 3 of 5 files to the queue" and the files, added first, then skipped with why.
    QString summaryTitle() const;
    QString summaryText() const;

    // Looks at one file now: probe, checks, and the job added when it passes.
    Outcome take(const QString &source);

signals:
    // Before each file is looked at: how many are done, and the next one.
    void progressed(int done, int total, const QString &source);
    void finished();

private:
    void step();

    JobQueue &m_queue;
    EncodeSettings m_settings;
    QString m_presetName;
    QString m_folder;
    QString m_extension;
    QStringList m_sources;
    int m_next = 0;
    bool m_cancelled = false;
    bool m_finished = false;
    QList<Outcome> m_outcomes;
};
