/*
 * Keeps the queue in one file, turning jobs to and from JSON through QueueDocument. load() settles
 * whether save() may write: when the existing file can be neither read nor renamed aside,
 * m_leaveFileAlone is set and save() refuses until another load() clears it. Call load() before
 * the first save(), since save() does not itself look at what the file holds.
 */
#include "queue/QueueStore.h"

#include "platform/WholeFile.h"
#include "queue/QueueDocument.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QueueStore::QueueStore(QString directory) : m_directory(std::move(directory)) {}

QString QueueStore::defaultDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString QueueStore::filePath() const
{
    return QDir(m_directory).filePath(QStringLiteral("queue.json"));
}

QString QueueStore::asideName(const QString &prefix) const
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QDir dir(m_directory);
    QString aside = dir.filePath(QStringLiteral("%1-%2.json").arg(prefix, stamp));
    // The stamp counts whole seconds, so a second file kept within the same second would get the
    // same name; the loop then tries -2, -3 and so on until one is free.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = dir.filePath(QStringLiteral("%1-%2-%3.json").arg(prefix, stamp).arg(n));
    return aside;
}

QueueStore::Loaded QueueStore::load()
{
    Loaded loaded;
    m_leaveFileAlone = false;
    QFile file(filePath());
    if (!file.exists())
        return loaded;
    QString aside;
    if (!file.open(QIODevice::ReadOnly)) {
        // Not damaged as far as anyone knows, only closed to us: the jobs in it may be fine,
        // so it goes aside whole before the first save could write over it.
        loaded.problem = file.errorString();
        loaded.unreadable = true;
        aside = asideName(QStringLiteral("queue-unreadable"));
    } else {
        const QByteArray bytes = file.readAll();
        file.close();
        QString problem;
        if (auto jobs = QueueDocument::fromJson(bytes, &problem)) {
            loaded.jobs = std::move(*jobs);
            return loaded;
        }
        loaded.problem = problem;
        aside = asideName(QStringLiteral("queue-damaged"));
    }
    // QFile::rename does not overwrite, so a name taken since asideName() looked makes it fail
    // like any other error, and the file stays under its own name.
    if (QFile::rename(filePath(), aside))
        loaded.keptAs = aside;
    else
        m_leaveFileAlone = true;
    return loaded;
}

// `error` must not be null: each failure writes through it unchecked, and success leaves it as it
// was.
bool QueueStore::save(const QList<QueueJob> &jobs, QString *error) const
{
    if (m_leaveFileAlone) {
        *error = QCoreApplication::translate(
            "QueueStore", "the saved queue there could not be read, so Tessor does not "
                          "write over it");
        return false;
    }
    if (!QDir().mkpath(m_directory)) {
        *error = QCoreApplication::translate("QueueStore", "cannot create the folder %1")
                     .arg(m_directory);
        return false;
    }
    const QString failure = WholeFile::write(filePath(), QueueDocument::toJson(jobs));
    // Only a null string means success; an empty one that is not null still counts as a failure.
    if (!failure.isNull()) {
        *error = failure;
        return false;
    }
    return true;
}
