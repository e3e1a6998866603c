#include "single_application.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <sys/stat.h>
#include <unistd.h>

SingleApplication::SingleApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    m_serverName = ServerNameFor(QFileInfo(QCoreApplication::applicationFilePath()).fileName());

    QLocalSocket* socket = new QLocalSocket;
    socket->connectToServer(m_serverName, QIODevice::ReadWrite);
    m_running = socket->waitForConnected(500);
    delete socket;
    if (m_running)
        return;

    m_server = new QLocalServer(this);
    connect(m_server, &QLocalServer::newConnection, this, &SingleApplication::newLocalConnection);
    // Only this user may connect.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverName) && m_server->serverError() == QAbstractSocket::AddressInUseError) {
        // Left behind by an instance that ended abnormally; never take over another user's socket.
        if (IsOwnSocket(m_serverName)) {
            QLocalServer::removeServer(m_serverName);
            m_server->listen(m_serverName);
        }
    }
}

QString SingleApplication::ServerNameFor(const QString& programFile)
{
    return QStringLiteral("%1-%2").arg(programFile).arg(::getuid());
}

bool SingleApplication::IsOwnSocket(const QString& serverName)
{
    const QString path = QDir::cleanPath(QDir::tempPath() + QLatin1Char('/') + serverName);
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISSOCK(info.st_mode) && info.st_uid == ::getuid();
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
