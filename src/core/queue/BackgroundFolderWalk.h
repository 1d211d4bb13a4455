#pragma once

#include "queue/FolderWalk.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

class QThread;

// A FolderWalk on a thread of its own, so that a large or slow tree (a network share) never
// holds the window: `finished` comes on this object's thread with what was found. Cancel
// ends the walk at its next folder; destroying the object cancels it and waits for the
// thread, so no walk outlives whoever asked for it.
class BackgroundFolderWalk : public QObject
{
    Q_OBJECT
public:
    BackgroundFolderWalk(QString root, FolderWalk::Options options, QObject *parent = nullptr);
    ~BackgroundFolderWalk() override;

    QString root() const { return m_root; }
    void start();
    void cancel();
    bool isRunning() const;

signals:
    void finished(const FolderWalk::Result &result);

private:
    QString m_root;
    FolderWalk::Options m_options;
    std::shared_ptr<std::atomic_bool> m_cancelled;
    QThread *m_thread = nullptr;
};
