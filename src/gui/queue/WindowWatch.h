#pragma once

#include <QObject>
#include <QSet>

class FolderWatch;
class QueueRunner;
struct WatchEvent;

// The window's side of the watched folders: while this window holds the queue it watches
// them itself (one holder at a time: `tessor watch` waits meanwhile), and tells once, in an
// alert, what keeps a folder from being watched.
class WindowWatch : public QObject
{
    Q_OBJECT
public:
    explicit WindowWatch(QueueRunner *runner);

    FolderWatch *watch() const { return m_watch; }

private:
    void tell(const WatchEvent &event);

    FolderWatch *m_watch;
    QSet<QString> m_told;
};
