#include "desktop/SingleInstance.h"

#include "BuildConfig.h"
#include "desktop/ApplicationBusAdaptor.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

const QString kBusName = QStringLiteral(TESSOR_APP_ID);
const QString kObjectPath = QStringLiteral("/io/github/tessor/Tessor");
const QString kInterface = QStringLiteral("org.freedesktop.Application");
// A running window answers at once and takes the file later; this only bounds a hung one.
constexpr int kAnswerTimeout = 10000;
// A request is one short line; anything longer is not ours.
constexpr qint64 kLongestRequest = qint64{64} * 1024;

const QByteArray kOpen = QByteArrayLiteral("open ");
const QByteArray kShow = QByteArrayLiteral("show");
const QByteArray kTaken = QByteArrayLiteral("ok\n");

bool peerIsThisUser(const QLocalSocket *socket)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED,
                     &credentials, &size) != 0)
        return false;
    return credentials.uid == ::getuid();
}

// The user's runtime folder only when it is the user's own and closed to everyone else:
// a socket or lock there cannot be planted or reached by another user.
QString privateRuntimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    struct stat info {
    };
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid() || (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return {};
    return folder;
}

} // namespace

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

SingleInstance::~SingleInstance()
{
    // A later start must not find a name nobody answers for.
    if (m_ownsBusName)
        QDBusConnection::sessionBus().unregisterService(kBusName);
}

QString SingleInstance::socketPath()
{
    const QString folder = privateRuntimeFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(kBusName + ".socket");
}

SingleInstance::Outcome SingleInstance::claim(const QUrl &file)
{
    if (claimBusName() == BusName::TakenByAnother && handOverByBus(file))
        return Outcome::HandedOver;

    // The socket serves starts without a bus, and finds a first Tessor that had none.
    const QString path = socketPath();
    if (path.isEmpty())
        return m_ownsBusName ? Outcome::Serving : Outcome::Alone;
    // Two starts at once must not both find no server and take the socket from each other.
    QLockFile lock(path + ".lock");
    lock.setStaleLockTime(0);
    if (!lock.tryLock(kAnswerTimeout))
        return m_ownsBusName ? Outcome::Serving : Outcome::Alone;
    switch (handOverBySocket(path, file)) {
    case SocketAnswer::Taken:
        return Outcome::HandedOver;
    case SocketAnswer::NoAnswer:
        // A Tessor that does not answer still holds the socket: leave it be.
        return m_ownsBusName ? Outcome::Serving : Outcome::Alone;
    case SocketAnswer::NoServer:
        break;
    }
    // What is there was left by a Tessor that died.
    QLocalServer::removeServer(path);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        qWarning("tessor: other starts cannot find this window: %s",
                 qPrintable(m_server->errorString()));
        delete m_server;
        m_server = nullptr;
        return m_ownsBusName ? Outcome::Serving : Outcome::Alone;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection())
            serve(socket);
    });
    return Outcome::Serving;
}

SingleInstance::BusName SingleInstance::claimBusName()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return BusName::Unavailable;
    // The object first, so that whoever sees the name finds it.
    new ApplicationBusAdaptor(this);
    if (!bus.registerObject(kObjectPath, this, QDBusConnection::ExportAdaptors))
        return BusName::Unavailable;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(kBusName, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    m_ownsBusName = reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
    if (m_ownsBusName)
        return BusName::Owned;
    bus.unregisterObject(kObjectPath);
    return reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceNotRegistered
               ? BusName::TakenByAnother
               : BusName::Unavailable;
}

bool SingleInstance::handOverByBus(const QUrl &file)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = file.isEmpty()
                            ? QDBusMessage::createMethodCall(kBusName, kObjectPath, kInterface,
                                                             QStringLiteral("Activate"))
                            : QDBusMessage::createMethodCall(kBusName, kObjectPath, kInterface,
                                                             QStringLiteral("Open"));
    if (!file.isEmpty())
        call << QStringList{QString::fromUtf8(file.toEncoded())};
    call << QVariantMap();
    // The name has an owner; should it go meanwhile, the bus must not start another Tessor
    // for this call, as the start that made the call then opens a window itself.
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kAnswerTimeout);
    return reply.type() == QDBusMessage::ReplyMessage;
}

SingleInstance::SocketAnswer SingleInstance::handOverBySocket(const QString &path, const QUrl &file)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kAnswerTimeout))
        return socket.error() == QLocalSocket::ServerNotFoundError ||
                       socket.error() == QLocalSocket::ConnectionRefusedError
                   ? SocketAnswer::NoServer
                   : SocketAnswer::NoAnswer;
    if (!peerIsThisUser(&socket))
        return SocketAnswer::NoAnswer;
    socket.write((file.isEmpty() ? kShow : kOpen + file.toEncoded()) + '\n');
    QByteArray answer;
    while (!answer.endsWith('\n') && socket.waitForReadyRead(kAnswerTimeout))
        answer += socket.readAll();
    return answer == kTaken ? SocketAnswer::Taken : SocketAnswer::NoAnswer;
}

void SingleInstance::serve(QLocalSocket *socket)
{
    socket->setParent(this);
    if (!peerIsThisUser(socket)) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > kLongestRequest)
                socket->abort();
            return;
        }
        const QByteArray line = socket->readLine(kLongestRequest).trimmed();
        if (line == kShow) {
            socket->write(kTaken);
            emit openRequested({});
        } else if (line.startsWith(kOpen)) {
            socket->write(kTaken);
            emit openRequested({QUrl::fromEncoded(line.mid(kOpen.size()))});
        }
        socket->disconnectFromServer();
    });
}
