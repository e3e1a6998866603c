#pragma once
// The client's application object: keeps a second copy of the client of the same
// user from running. The first instance listens on a local socket in a folder of the
// user's own; a later one that reaches it, and finds it run by the same user, gives up.
// A socket or listener of another user is never trusted and never removed.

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

    // The user's runtime folder: XDG_RUNTIME_DIR when it is the user's and closed to
    // others, else a folder of the user's own (mode 0700) in the temporary folder.
    // Empty when neither can be had.
    static QString RuntimeFolder();
    // Full path of the socket of a program file for the current user; empty without
    // a runtime folder.
    static QString ServerNameFor(const QString& programFile);
    // Whether the socket at that path is a socket owned by the current user.
    static bool IsOwnSocket(const QString& serverName);
    // Whether an instance of the current user listens there: the socket is checked
    // before connecting and the peer's user id after.
    static bool OwnInstanceAnswers(const QString& serverName, int timeoutMs = 500);

private slots:
    void newLocalConnection();

private:
    QPointer<QWidget> m_activationWindow;  // none is set by the client
    bool m_running = false;
    QLocalServer* m_server = nullptr;
    QString m_serverName;
};
