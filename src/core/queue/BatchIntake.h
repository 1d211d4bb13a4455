#pragma once

#include "encoder/EncodeSettings.h"
#include "media/MediaProbe.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class BackgroundProbe;
class JobQueue;

// Many sources into the queue at once, each as one waiting job with the same settings: a
// preset's or the form's. The files are probed one after another beside the event loop,
// never waited for, so the window that asked takes every click and key meanwhile and a
// Cancel stops the batch in the file it is reading; what could not be added, and why, is
// kept for one summary at the end rather than an alert per file.
class BatchIntake : public QObject
{
    Q_OBJECT
public:
    struct Outcome {
        QString source;
        QString destination; // the one proposed; empty when the file was not looked at
        QString skipped;     // why it was not added; empty for an added job
        QString id;          // the added job's id in the queue
    };

    // `settings` give everything but the files; `extension` (".mp4", ".mkv") is the
    // container of every destination, proposed in `folder` by the form's rule for one source.
    BatchIntake(JobQueue &queue, EncodeSettings settings, QString presetName, QString folder,
                QString extension, QStringList sources, QObject *parent = nullptr);

    // The destination the form would propose for `source`, moved into `folder`.
    static QString destinationIn(const QString &folder, const QString &source,
                                 const QString &extension);

    // A picked item that cannot be looked at at all (an address that is no local file): it
    // counts among the files and the summary names it with `why`. Before start().
    void refuse(const QString &source, const QString &why);

    // Add Folder: each destination goes into the subfolder of `folder` that mirrors the
    // source's subfolder of `root` (made when its job is added), and the summary names the
    // files by their path below `root`. Before start().
    void mirrorFolders(const QString &root);
    // A folder of the tree that was not read (`why`), and how many files in it were no
    // videos: said in the summary, not counted among the files. Before start().
    void noteFolder(const QString &folder, const QString &why);
    void noteOtherFiles(int count) { m_otherFiles = count; }

    // Starts with the first file at the next turn of the event loop.
    void start();
    // The file being read and those not yet looked at are left out and said to be.
    void cancel();

    const QList<Outcome> &outcomes() const { return m_outcomes; }
    int total() const { return static_cast<int>(m_sources.size()); }
    int addedCount() const;
    // "Added 3 of 5 files to the queue" and the files, added first, then skipped with why.
    QString summaryTitle() const;
    QString summaryText() const;

signals:
    // Before each file is looked at: how many are done, and the next one.
    void progressed(int done, int total, const QString &source);
    void finished();

private:
    void step();
    void probed(const QString &source, const MediaProbe::Result &probe);
    // The source as an absolute path and its proposed destination; skipped when it is no file.
    Outcome look(const QString &path) const;
    // The checks after the probe, and the job added when they pass.
    Outcome takeProbed(Outcome outcome, const MediaProbe::Result &probe);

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
    QList<Outcome> m_refused; // said at the end, in the order they were picked
    // Add Folder's tree: the chosen folder, the folders not read and the files left out.
    QString m_root;
    QList<Outcome> m_folderNotes;
    int m_otherFiles = 0;
    // How a file is named in the summary: its name, or its path below the chosen folder.
    QString shownName(const QString &path, const QString &base) const;
    BackgroundProbe *m_probe;
};
