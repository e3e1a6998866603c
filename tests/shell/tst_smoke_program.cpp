// The real program under Xvfb: it starts on a fresh demo site, shows its window
// titled with the product name, and is ended.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TstSmokeProgram : public QObject
{
    Q_OBJECT
private slots:
    void showsWindow();
};

static QString TopLevelWindows()
{
    QProcess xwininfo;
    xwininfo.start("xwininfo", {"-root", "-tree"});
    xwininfo.waitForFinished(10000);
    return QString::fromUtf8(xwininfo.readAllStandardOutput());
}

void TstSmokeProgram::showsWindow()
{
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SVCSIM_HOME", home.path());
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(HALVERN_CLIENT_PATH), QStringList());
    QVERIFY(program.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(TopLevelWindows().contains("\"Demo VMS\""), 30000);
    QCOMPARE(program.state(), QProcess::Running);
    // Every signal is blocked in the program; only a kill ends it from outside.
    program.kill();
    QVERIFY(program.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(TstSmokeProgram)
#include "tst_smoke_program.moc"
