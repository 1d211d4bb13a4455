#include "queue/QueueStore.h"

#include "queue/QueueDocument.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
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

QueueStore::Loaded QueueStore::load() const
{
    Loaded loaded;
    QFile file(filePath());
    if (!file.exists())
        return loaded;
    QString problem;
    if (!file.open(QIODevice::ReadOnly)) {
        // Unreadable is not damaged: moving it could lose a queue that is fine.
        loaded.problem = file.errorString();
        return loaded;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (auto jobs = QueueDocument::fromJson(bytes, &problem)) {
        loaded.jobs = std::move(*jobs);
        return loaded;
    }

    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = QDir(m_directory).filePath(QStringLiteral("queue-damaged-%1.json").arg(stamp));
    for (int n = 2; QFile::exists(aside); ++n)
        aside = QDir(m_directory)
                    .filePath(QStringLiteral("queue-damaged-%1-%2.json").arg(stamp).arg(n));
    loaded.problem = problem;
    if (QFile::rename(filePath(), aside))
        loaded.keptAs = aside;
    else
        loaded.problem += QStringLiteral("; it could not be moved aside and will be replaced");
    return loaded;
}

bool QueueStore::save(const QList<QueueJob> &jobs, QString *error) const
{
    if (!QDir().mkpath(m_directory)) {
        *error = QStringLiteral("cannot create the folder %1").arg(m_directory);
        return false;
    }
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    const QByteArray bytes = QueueDocument::toJson(jobs);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
