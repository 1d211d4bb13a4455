#pragma once

#include "media/MediaProbe.h"
#include "process/AsyncProcess.h"

#include <QObject>
#include <QString>

// A file read through the bundled mediainfo while the event loop goes on: the same reading
// and the same failures as MediaProbe::probe, delivered by `finished`. For work that looks at
// many files while the window stays in use; stop() drops the file being read at once.
class BackgroundProbe : public QObject
{
    Q_OBJECT
public:
    explicit BackgroundProbe(QObject *parent = nullptr);

    // `finished` follows once, from the event loop, also when the tool is missing.
    void start(const QString &path);
    void stop();
    bool isRunning() const { return m_running; }

signals:
    void finished(const QString &path, const MediaProbe::Result &result);

private:
    AsyncProcess m_process;
    QString m_path;
    QString m_tool;
    std::optional<FileIdentity> m_identity;
    bool m_running = false;
    quint64 m_run = 0;
};
