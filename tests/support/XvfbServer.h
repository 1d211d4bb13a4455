#pragma once

#include <QProcess>
#include <QString>

// An X server of a test's own: Xvfb on the first free display number from 90 up, reached
// through its local socket only (-nolisten tcp). It ends with the object; kill() takes it
// away at once, as a crash or the end of a session does.
class XvfbServer
{
public:
    XvfbServer() = default;
    ~XvfbServer();
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    static bool isInstalled();
    // False, with `error` saying why, when no server came up.
    bool start(QString *error);
    // ":N", for DISPLAY.
    QString display() const { return QStringLiteral(":%1").arg(m_number); }
    void kill();

private:
    QProcess m_process;
    int m_number = -1;
};
