#include "single_application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder (not a link) of the current user that no one else may enter.
bool IsPrivateFolder(const QString& path)
{
    struct stat info;
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

}  // namespace

SingleApplication::SingleApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    m_serverName = ServerNameFor(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    // Without a folder of our own no socket is trusted or made: the client runs.
    if (m_serverName.isEmpty())
        return;
    m_running = OwnInstanceAnswers(m_serverName);
    if (m_running)
        return;

    struct stat info;
    if (::lstat(QFile::encodeName(m_serverName).constData(), &info) == 0) {
        // Another user's file is left alone (listening would replace it); our own
        // socket was left behind by an instance that ended abnormally.
        if (!IsOwnSocket(m_serverName))
            return;
        QLocalServer::removeServer(m_serverName);
    }
    m_server = new QLocalServer(this);
    connect(m_server, &QLocalServer::newConnection, this, &SingleApplication::newLocalConnection);
    // Only this user may connect.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->listen(m_serverName);
}

QString SingleApplication::RuntimeFolder()
{
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (IsPrivateFolder(runtime))
        return QDir::cleanPath(runtime);
    const QString own = QDir::cleanPath(QDir::tempPath() + QStringLiteral("/halvern-%1").arg(::getuid()));
    if (::mkdir(QFile::encodeName(own).constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    // A folder of that name made by someone else is not ours to use.
    return IsPrivateFolder(own) ? own : QString();
}

QString SingleApplication::ServerNameFor(const QString& programFile)
{
    const QString folder = RuntimeFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + programFile + QStringLiteral(".socket");
}

bool SingleApplication::IsOwnSocket(const QString& serverName)
{
    struct stat info;
    if (::lstat(QFile::encodeName(serverName).constData(), &info) != 0)
        return false;
    return S_ISSOCK(info.st_mode) && info.st_uid == ::getuid();
}

bool SingleApplication::OwnInstanceAnswers(const QString& serverName, int timeoutMs)
{
    if (!IsOwnSocket(serverName))
        return false;
    QLocalSocket socket;
    socket.connectToServer(serverName, QIODevice::ReadWrite);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    ucred peer{};
    socklen_t size = sizeof(peer);
    const bool own = ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
        && peer.uid == ::getuid();
    socket.abort();
    return own;
}

void SingleApplication::newLocalConnection()
{
    QLocalSocket* socket = m_server->nextPendingConnection();
    if (!socket)
        return;
    socket->waitForReadyRead(1000);
    delete socket;
    if (m_activationWindow)
        m_activationWindow->activateWindow();
}
