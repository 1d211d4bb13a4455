#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class QLocalServer;
class QLocalSocket;

// One window per user. The first Tessor to start serves: it owns the app's name on the
// session bus with the desktop's org.freedesktop.Application interface, and listens on a
// socket in the user's private runtime folder for starts that have no bus. A later start
// (`tessor FILE`, the file manager's Open With) hands its file to the first and ends, so no
// second window opens with the queue locked. Only the same user is served: the bus is the
// user's own, the socket sits in a folder only the user can enter, and each peer's
// credentials are checked on both ends.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Outcome {
        Serving,    // this is the first: requests come as openRequested
        HandedOver, // a running Tessor took the request; this one ends
        Alone,      // neither a bus nor a private runtime folder: runs without serving
    };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // Hands `file` (empty: only show the window) to a running Tessor, or else starts serving.
    Outcome claim(const QUrl &file);

    // The socket's path in the user's runtime folder; empty when that folder is missing or
    // others could enter it.
    static QString socketPath();

signals:
    // Files a later start asked to open; empty when it only asked for the window.
    void openRequested(const QList<QUrl> &urls);

private:
    enum class SocketAnswer { Taken, NoServer, NoAnswer };
    enum class BusName { Owned, TakenByAnother, Unavailable };

    BusName claimBusName();
    bool handOverByBus(const QUrl &file);
    SocketAnswer handOverBySocket(const QString &path, const QUrl &file);
    void serve(QLocalSocket *socket);

    QLocalServer *m_server = nullptr;
    bool m_ownsBusName = false;
};
