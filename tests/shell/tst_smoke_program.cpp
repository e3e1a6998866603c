// The real program under Xvfb on a fresh demo site: the login dialog at start, and
// the main window titled with the product name after an automatic login.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "test_main.h"
#include "test_site.h"

namespace tst_smoke_program {

class TstSmokeProgram : public QObject
{
    Q_OBJECT
private slots:
    void showsLoginDialog();
    void autoLoginShowsMainWindow();
    void corruptStoreSaysWhy();
};

static void Stop(QProcess& program)
{
    program.kill();
    program.waitForFinished(10000);
}

void TstSmokeProgram::showsLoginDialog()
{
    QTemporaryDir home;
    QProcess program;
    program.setProcessEnvironment(ProgramEnvironment(home.path(), "xcb"));
    program.setProgram(QStringLiteral(HALVERN_CLIENT_PATH));
    QByteArray output;
    // The login dialog: 550 pixels wide, untitled (X shows the program's name).
    QVERIFY2(StartUntilWindow(program, "\"HalvernClient\": (\"HalvernClient\" \"HalvernClient\")  550x", &output),
             output.constData());
    QVERIFY(!XWindowTree().contains("\"Demo VMS            \""));
    QCOMPARE(program.state(), QProcess::Running);
    Stop(program);
}

void TstSmokeProgram::autoLoginShowsMainWindow()
{
    QTemporaryDir home;
    const QProcessEnvironment env = ProgramEnvironment(home.path(), "xcb");
    // The site the program will use: automatic login as admin.
    QVERIFY(PrepareAutoLogin(env.value("SVCSIM_HOME")));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProgram(QStringLiteral(HALVERN_CLIENT_PATH));
    QByteArray output;
    QVERIFY2(StartUntilWindow(program, "\"Demo VMS            \"", &output), output.constData());
    QCOMPARE(program.state(), QProcess::Running);
    Stop(program);
}

// A store that is not a database: the program says why and where its data folder is in
// a box, and waits for it, instead of ending without a word.
void TstSmokeProgram::corruptStoreSaysWhy()
{
    QTemporaryDir home;
    const QProcessEnvironment env = ProgramEnvironment(home.path(), "xcb");
    const QString svcHome = env.value("SVCSIM_HOME");
    QVERIFY(QDir().mkpath(svcHome));
    QFile store(svcHome + "/store.sqlite");
    QVERIFY(store.open(QIODevice::WriteOnly));
    store.write(QByteArray(64 * 1024, '\x5a'));
    store.close();
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProgram(QStringLiteral(HALVERN_CLIENT_PATH));
    QByteArray output;
    // The message box; never the login dialog.
    QVERIFY2(StartUntilWindow(program, "\"Message\": (\"HalvernClient\" \"HalvernClient\")", &output),
        output.constData());
    QVERIFY(!XWindowTree().contains("\"HalvernClient\")  550x"));
    QCOMPARE(program.state(), QProcess::Running);
    Stop(program);
}

HALVERN_TEST_GUILESS_MAIN(TstSmokeProgram)
#include "tst_smoke_program.moc"
} // namespace tst_smoke_program
