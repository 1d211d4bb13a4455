#include "XvfbServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <signal.h>

namespace
{
QString program()
{
    return QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
}

QString socketPath(int number)
{
    return QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
}

QString lockPath(int number)
{
    return QStringLiteral("/tmp/.X%1-lock").arg(number);
}

// A number is taken while the server named in its lock file lives. A server killed outright
// (as the tests kill one to take the display away) leaves its lock and socket behind: the
// next server given that number clears them itself.
bool taken(int number)
{
    QFile lock(lockPath(number));
    if (!lock.open(QIODevice::ReadOnly))
        return QFileInfo::exists(socketPath(number));
    bool isNumber = false;
    const qint64 pid = QString::fromLatin1(lock.readAll()).trimmed().toLongLong(&isNumber);
    return !isNumber || pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}
} // namespace

XvfbServer::~XvfbServer()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Asked to terminate, the server can remove its lock and socket files; killing is for one
    // still running after 10 seconds.
    m_process.terminate();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(-1);
    }
}

bool XvfbServer::isInstalled()
{
    return !program().isEmpty();
}

bool XvfbServer::start(QString *error)
{
    if (!isInstalled()) {
        *error = QStringLiteral("Xvfb is not installed");
        return false;
    }
    QString lastOutput;
    for (int number = 90; number < 190; ++number) {
        if (taken(number))
            continue;
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program(), {QStringLiteral(":%1").arg(number), QStringLiteral("-nolisten"),
                                    QStringLiteral("tcp"), QStringLiteral("-screen"),
                                    QStringLiteral("0"), QStringLiteral("1024x768x24")});
        if (!m_process.waitForStarted(30000)) {
            *error = m_process.errorString();
            return false;
        }
        // Up once its socket is there; a server that ends first lost the number to another
        // one starting at the same time.
        const QDeadlineTimer deadline(60000);
        while (!QFileInfo::exists(socketPath(number)) && !deadline.hasExpired() &&
               !m_process.waitForFinished(50)) {
        }
        if (m_process.state() == QProcess::Running && QFileInfo::exists(socketPath(number))) {
            m_number = number;
            return true;
        }
        lastOutput = QString::fromLocal8Bit(m_process.readAll());
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(-1);
        }
    }
    *error = QStringLiteral("no display number was free: %1").arg(lastOutput);
    return false;
}

void XvfbServer::kill()
{
    m_process.kill();
    m_process.waitForFinished(-1);
    // What a server would have removed on its way out.
    if (m_number >= 0) {
        QFile::remove(lockPath(m_number));
        QFile::remove(socketPath(m_number));
    }
}
