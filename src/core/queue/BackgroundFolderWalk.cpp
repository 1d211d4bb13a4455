/*
 * Runs one FolderWalk::walk per object on a worker thread; the worker fills a shared result, and
 * the finished signal hands it over once the thread has ended.
 */
#include "queue/BackgroundFolderWalk.h"

#include <QThread>

BackgroundFolderWalk::BackgroundFolderWalk(QString root, FolderWalk::Options options,
                                           QObject *parent)
    : QObject(parent), m_root(std::move(root)), m_options(std::move(options)),
      m_cancelled(std::make_shared<std::atomic_bool>(false))
{
}

BackgroundFolderWalk::~BackgroundFolderWalk()
{
    if (!m_thread)
        return;
    m_cancelled->store(true);
    m_thread->wait();
    delete m_thread;
}

void BackgroundFolderWalk::start()
{
    if (m_thread)
        return;
    FolderWalk::Options options = m_options;
    // The walk gets a raw pointer, so the lambda's own copy of the shared flag is what keeps its
    // target alive.
    options.cancelled = m_cancelled.get();
    auto result = std::make_shared<FolderWalk::Result>();
    // The thread owns copies of everything it reads (the flag it watches included); only the
    // result crosses back, once the thread has ended.
    m_thread = QThread::create([root = m_root, options, result, flag = m_cancelled] {
        *result = FolderWalk::walk(root, options);
        // A cancel that came after the walk's last check is reported as well.
        result->cancelled = result->cancelled || flag->load();
    });
    // Connected before the thread starts, so even a walk that ends at once is heard.
    connect(m_thread, &QThread::finished, this, [this, result] { emit finished(*result); });
    m_thread->start();
}

void BackgroundFolderWalk::cancel()
{
    m_cancelled->store(true);
}

bool BackgroundFolderWalk::isRunning() const
{
    return m_thread && m_thread->isRunning();
}
