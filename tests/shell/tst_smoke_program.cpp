// The real program under Xvfb on a fresh demo site: the login dialog at start, and
// the main window titled with the product name after an automatic login.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "test_site.h"

class TstSmokeProgram : public QObject
{
    Q_OBJECT
private slots:
    void showsLoginDialog();
    void autoLoginShowsMainWindow();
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

QTEST_GUILESS_MAIN(TstSmokeProgram)
#include "tst_smoke_program.moc"
