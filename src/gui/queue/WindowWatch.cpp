#include "queue/WindowWatch.h"

#include "queue/QueueRunner.h"
#include "queue/QueueStore.h"
#include "watch/FolderWatch.h"
#include "widgets/Dialogs.h"

#include <QDir>
#include <QFileInfo>

WindowWatch::WindowWatch(QueueRunner *runner)
    : QObject(runner),
      m_watch(new FolderWatch(runner->session(),
                              QFileInfo(runner->session().store().filePath()).absolutePath(), this))
{
    // Once the saved queue is read: the watch knows the files its jobs hold.
    connect(&runner->session().queue(), &JobQueue::restored, m_watch, &FolderWatch::start);
    connect(m_watch, &FolderWatch::event, this, &WindowWatch::tell);
}

void WindowWatch::tell(const WatchEvent &event)
{
    if (event.kind != WatchEvent::Kind::Problem)
        return;
    const QString text =
        event.path.isEmpty()
            ? event.detail
            : QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(event.path), event.detail);
    // A folder that stays away is said once, not at every rescan.
    if (m_told.contains(text))
        return;
    m_told.insert(text);
    Dialogs::alert(tr("A watched folder needs attention"), text);
}
