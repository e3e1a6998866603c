#pragma once
// The client's application object: keeps a second copy of the client of the same
// user from running. The first instance listens on a local socket; a later one
// that reaches it gives up.

#include <QApplication>
#include <QPointer>

class QLocalServer;

class SingleApplication : public QApplication
{
    Q_OBJECT
public:
    SingleApplication(int& argc, char** argv);

    bool isRunning() const { return m_running; }
    QString serverName() const { return m_serverName; }

    // The socket name of a program file for the current user.
    static QString ServerNameFor(const QString& programFile);
    // Whether a leftover socket of that name belongs to the current user.
    static bool IsOwnSocket(const QString& serverName);

private slots:
    void newLocalConnection();

private:
    QPointer<QWidget> m_activationWindow;  // none is set by the client
    bool m_running = false;
    QLocalServer* m_server = nullptr;
    QString m_serverName;
};
