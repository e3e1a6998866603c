// Start-up steps of the program and its exit codes.
#include <QApplication>
#include <QProcess>
#include <QTemporaryFile>
#include <QtTest>

#include "app_startup.h"
#include "test_site.h"

class TstAppStartup : public QObject
{
    Q_OBJECT
private slots:
    void font_data();
    void font();
    void styleSheetStopsAtNul();
    void idTypesRegistered();
    void exitCodes_data();
    void exitCodes();
};

void TstAppStartup::font_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("family");
    QTest::newRow("Chs") << "Chs" << QString::fromUtf8("微软雅黑");
    QTest::newRow("chs") << "chs" << "Arial";
    QTest::newRow("Eng") << "Eng" << "Arial";
    QTest::newRow("empty") << "" << "Arial";
}

void TstAppStartup::font()
{
    QFETCH(QString, code);
    QFETCH(QString, family);
    const QFont f = AppStartup::ChooseFont(code);
    QCOMPARE(f.family(), family);
    QCOMPARE(f.pointSize(), 12);
    QVERIFY(!f.italic());
    QCOMPARE(f.weight(), int(QFont::Normal));
}

void TstAppStartup::styleSheetStopsAtNul()
{
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(QByteArray("QWidget { color: red; }\0QLabel { color: blue; }", 48));
    file.close();
    QCOMPARE(AppStartup::ReadStyleSheet(file.fileName()), QString("QWidget { color: red; }"));
    QCOMPARE(AppStartup::ReadStyleSheet(file.fileName() + ".missing"), QString());
}

void TstAppStartup::idTypesRegistered()
{
    AppStartup::RegisterIdTypes();
    QCOMPARE(QMetaType::type("CHN_ID"), int(QMetaType::LongLong));
    QCOMPARE(QMetaType::type("N_TIME_T"), int(QMetaType::Int));
    QCOMPARE(QMetaType::type("COMMON_ID"), int(QMetaType::LongLong));
    QCOMPARE(QMetaType::type("N_HWND"), int(QMetaType::VoidStar));
    QCOMPARE(QMetaType::type("DEV_ID"), int(QMetaType::LongLong));
}

void TstAppStartup::exitCodes_data()
{
    QTest::addColumn<QString>("env");
    QTest::addColumn<int>("code");
    QTest::newRow("no library instance") << "SVCSIM_NO_INSTANCE=1" << 1;
    QTest::newRow("service fails to start") << "SVCSIM_FORCE=StartupService:13" << 13;
}

void TstAppStartup::exitCodes()
{
    QFETCH(QString, env);
    QFETCH(int, code);
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment e = ProgramEnvironment(home.path());
    e.insert(env.section('=', 0, 0), env.section('=', 1));
    program.setProcessEnvironment(e);
    program.start(QStringLiteral(HALVERN_CLIENT_PATH), QStringList());
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), code);
    if (code == 13) {
        QFile log(home.path() + "/svc/log/service.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("L5 main.cpp"));
    }
}

QTEST_MAIN(TstAppStartup)
#include "tst_app_startup.moc"
