#pragma once
// A fresh demo site in a temporary folder for one test case, and what tests
// commonly ask of the stand-in.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest/qtestcase.h>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>

#include "control/sim_control.h"
#include "svc_manager.h"

// Passwords of the demo accounts (fixture data, documented in the README).
inline const char* kAdminPassword = "Admin#2026";
inline const char* kDemoPassword = "Demo#2026";
inline const char* kSiteAddress = "127.0.0.1";
inline const int kSitePort = 8000;
// How long a test waits for the site's threads, the media engine or the program.
// Generous: a loaded two-core machine running the sanitized build is many times
// slower than a desktop, and a wait costs only when it fails.
inline const int kServiceWaitMs = 120000;

// A QTRY_* wait that runs out fails then. Qt's own macros wait twice the timeout again
// first, to tell whether a longer one would have done: a wait of kServiceWaitMs then
// outlasts CTest's limit, and the program is killed without a word of what failed.
#undef QTRY_TIMEOUT_DEBUG_IMPL
#define QTRY_TIMEOUT_DEBUG_IMPL(expr, timeoutValue, step)

// Runs this thread's events until a timer of ms, started now, has fired. Timers fire
// in the order they fall due, so every timer of this thread due within ms has fired
// first: a check that something did not happen is made after it would have.
void RunTimersDueWithin(int ms);

// Waits until at least count notices went through (seen() tells how many did) and the
// notice window is idle. A notice that a worker's result brings needs its count; with
// none expected, the caller first waits for the work to end.
void WaitForNotices(const std::function<int()>& seen, const std::function<bool()>& idle, int count);

// Turns the stand-in's call log on (SimControl::Calls), starts a fresh site and logs in
// as admin.
class TestSite
{
public:
    TestSite();
    ~TestSite();

    bool IsValid() const { return m_ok; }
    QString Path() const { return m_dir.path(); }
    // Logs in to the demo site; returns the library's result.
    int Login(const std::string& user = "admin", const std::string& password = kAdminPassword);
    // Adds an operator (level 2, password kDemoPassword) holding the given stored right
    // numbers, each narrowed to the listed channel or device ids, and logs in as him;
    // returns the login's result (the add's when it failed).
    int LoginAsOperator(const std::string& name, const std::map<int, std::list<long long>>& rights);
    // Ends the session the site started with; the call log starts empty again.
    void Logout();
    // Renames an account in the store itself, as a store written before the name rule
    // may hold it; false when no account was renamed.
    static bool StoreAccountName(const std::string& name, const std::string& stored);
    // Whether a SysLog line "L<level> <text>" was written since the site was fresh.
    static bool Logged(int level, const QString& text);

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

// Runs one statement on the store file as another program would (waiting up to 10 s for
// its locks) and prints "ok" or the error; 0 when it ran. For a test's child process.
int ExecStoreSql(const QString& store, const QString& sql);

// The session entries of the operation log in a store file (logins, failed logins and
// logouts, oldest first), each "<text code> <user>": 0 a login, 1 a failed one, 2 a logout.
// Read as another program would; empty when the store cannot be read.
QStringList SessionLogEntries(const QString& store);

// Restarts the library in this process (the instance deleted and started again) and, as
// a new instance has no session, logs in again as the demo account logged in before, if
// any. The start's result, or the login's when that fails.
int RestartService();

// The demo site's "Depot" devices (a recorder and its cameras).
inline const std::set<long long> kDepotDevices = {3, 4, 5, 6};
// op-live's live view as "User Info" saves it: the video channels of every device it
// offers (no cloud device's), without Depot's unless withDepot. The save's result.
int SetOpLiveLiveView(bool withDepot);

// Environment for running the real program in a test: its own data folder, temporary
// folder and runtime folder (XDG_RUNTIME_DIR, which scopes the single-instance socket),
// on the given platform.
QProcessEnvironment ProgramEnvironment(const QString& home, const QString& platform = QStringLiteral("offscreen"));

// A fresh site in svcHome whose start-up settings log in automatically as admin; the
// library instance is deleted again so that a program started next opens the site itself.
bool PrepareAutoLogin(const QString& svcHome);

// The window tree of the test's X display (xwininfo -root -tree).
QString XWindowTree();

// Starts the program set on the process (its channels merged) and waits, by the clock,
// until a line of the window tree contains window. False when the program ended or the
// wait passed, with what it printed added to output.
bool StartUntilWindow(QProcess& program, const QString& window, QByteArray* output, int ms = kServiceWaitMs);

// Synthetic cameras of 160 x 120 pixels on every stream and 2-second clips: encoding
// full-size clips dominates a loaded sanitized run.
void UseSmallMediaClips();
