// Start-up steps of the program and its exit codes.
#include <QApplication>
#include <QFrame>
#include <QProcess>
#include <QTemporaryFile>
#include <QtTest>

#include "app_startup.h"
#include "splash_screen.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_app_startup {

// Checks the start-up helpers and the splash screen inside the test process, then the client
// itself as a child process. A child gets its own temporary home, so runs share no store or log.
// Failures are brought about through SVCSIM_ environment variables or by a damaged store file laid
// down before the start. The outcome is read from the exit code and from service.log under that
// home.
class TstAppStartup : public QObject
{
    Q_OBJECT
private slots:
    void font_data();
    void font();
    void styleSheetStopsAtNul();
    void idTypesRegistered();
    void splashScreen();
    void exitCodes_data();
    void exitCodes();
    void importFailureTold();
    void brokenStoreNamed_data();
    void brokenStoreNamed();
};

void TstAppStartup::font_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("family");
    // The code is matched with its case: "Chs" selects the Chinese font, while "chs" falls back to
    // Arial like an unknown code.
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
    // QFont reports the family that was asked for, so this holds on machines where the font is not
    // installed.
    QCOMPARE(f.family(), family);
    QCOMPARE(f.pointSize(), 12);
    QVERIFY(!f.italic());
    QCOMPARE(f.weight(), int(QFont::Normal));
}

void TstAppStartup::styleSheetStopsAtNul()
{
    QTemporaryFile file;
    QVERIFY(file.open());
    // The length is given because the constructor would otherwise stop at the NUL. 23 bytes of the
    // first rule, the NUL, 23 bytes of the second and the literal's terminator make 48.
    file.write(QByteArray("QWidget { color: red; }\0QLabel { color: blue; }", 48));
    file.close();
    QCOMPARE(AppStartup::ReadStyleSheet(file.fileName()), QString("QWidget { color: red; }"));
    // A file that cannot be opened gives an empty style sheet.
    QCOMPARE(AppStartup::ReadStyleSheet(file.fileName() + ".missing"), QString());
}

void TstAppStartup::idTypesRegistered()
{
    AppStartup::RegisterIdTypes();
    // An alias resolves to the id of the type behind it; a name that was not registered would give
    // UnknownType. Queued connections look up argument types by such names.
    QCOMPARE(QMetaType::type("CHN_ID"), int(QMetaType::LongLong));
    QCOMPARE(QMetaType::type("N_TIME_T"), int(QMetaType::Int));
    QCOMPARE(QMetaType::type("COMMON_ID"), int(QMetaType::LongLong));
    QCOMPARE(QMetaType::type("N_HWND"), int(QMetaType::VoidStar));
    QCOMPARE(QMetaType::type("DEV_ID"), int(QMetaType::LongLong));
}

// Frameless, out of the window manager's hands, its picture drawn by the style sheet.
void TstAppStartup::splashScreen()
{
    SplashScreen splash;
    QCOMPARE(splash.objectName(), QString("SplashScreen"));
    QVERIFY(splash.isWindow());
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(splash.windowFlags().testFlag(Qt::BypassWindowManagerHint));
    QCOMPARE(splash.size(), QSize(500, 200));
    QFrame* picture = splash.findChild<QFrame*>("LoadingPic");
    QVERIFY(picture);
    QCOMPARE(picture->parentWidget(), &splash);

    // The colour is bound to the picture's object name, so finding it in the grab proves that the
    // frame paints its style sheet background.
    splash.setStyleSheet("#LoadingPic { background: #123456; }");
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QCOMPARE(QColor(splash.grab().toImage().pixel(5, 5)), QColor("#123456"));
}

void TstAppStartup::exitCodes_data()
{
    QTest::addColumn<QString>("env");
    QTest::addColumn<int>("code");
    QTest::newRow("no library instance") << "SVCSIM_NO_INSTANCE=1" << 1;
    // The forced result code of the service start becomes the exit code of the program.
    QTest::newRow("service fails to start") << "SVCSIM_FORCE=StartupService:13" << 13;
}

void TstAppStartup::exitCodes()
{
    QFETCH(QString, env);
    QFETCH(int, code);
    // Declared before the process and therefore destroyed after it, so the folder is still there
    // while the program runs.
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment e = ProgramEnvironment(home.path());
    // Splits at the first equals sign: "SVCSIM_FORCE=StartupService:13" gives the name
    // SVCSIM_FORCE and the value "StartupService:13".
    e.insert(env.section('=', 0, 0), env.section('=', 1));
    program.setProcessEnvironment(e);
    program.start(QStringLiteral(HALVERN_CLIENT_PATH), QStringList());
    QVERIFY(program.waitForFinished(30000));
    // The exit code has a meaning only after a normal exit, so a crash must be ruled out first.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), code);
    if (code == 13) {
        QFile log(home.path() + "/svc/log/service.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = log.readAll().split('\n');
        // The text is matched as the program logs it, spelling included; a correction there has to
        // be made here too.
        const auto failure = std::find_if(lines.begin(), lines.end(),
            [](const QByteArray& line) { return line.contains(" L5 ") && line.endsWith(" service starup failed"); });
        QVERIFY2(failure != lines.end(), "no level-5 line \"service starup failed\"");
    }
}

// An import the library could not apply is told with its result-code text, not passed over.
void TstAppStartup::importFailureTold()
{
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment e = ProgramEnvironment(home.path());
    e.insert("SVCSIM_FORCE", "TakeImportCfgEffect:1000");
    program.setProcessEnvironment(e);
    program.start(QStringLiteral(HALVERN_CLIENT_PATH), QStringList());
    // Waits for the start and not for the end, because a failed import does not stop the program.
    QVERIFY(program.waitForStarted(30000));
    // Opens the log anew on each poll and answers false while the file does not exist yet.
    const auto logged = [&home] {
        QFile log(home.path() + "/svc/log/service.log");
        if (!log.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& line : log.readAll().split('\n'))
            if (line.contains(" L4 ")
                && line.endsWith(" Imported configuration not applied: failed to connect to database (1000)"))
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(logged(), kServiceWaitMs);
    // The program is still running at this point, so it is ended and waited for before its home
    // folder is removed.
    program.kill();
    program.waitForFinished(10000);
}

void TstAppStartup::brokenStoreNamed_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("reason");
    QTest::newRow("random bytes") << false << "file is not a database";
    QTest::newRow("a folder in its place") << true << "store.sqlite is not a regular file";
}

// A store the service cannot use: the start-up failure names the store file and the
// reason, not only the client's data folder.
void TstAppStartup::brokenStoreNamed()
{
    QFETCH(bool, folder);
    QFETCH(QString, reason);
    QTemporaryDir home;
    const QString store = home.path() + "/svc/store.sqlite";
    // The folder has to exist before the program starts, so that the service meets the damaged
    // store instead of creating a new one.
    QVERIFY(QDir().mkpath(home.path() + "/svc"));
    if (folder) {
        QVERIFY(QDir().mkpath(store));
    } else {
        QFile file(store);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray bytes(64 * 1024, 0);
        // A fixed seed gives the same bytes in each run, and unsigned overflow wraps by
        // definition. The first byte comes out as 211, so the file cannot begin with the header of
        // an SQLite database.
        quint32 x = 12345;
        for (char& c : bytes)
            c = char((x = x * 1103515245u + 12345u) >> 24);
        file.write(bytes);
    }
    QProcess program;
    program.setProcessEnvironment(ProgramEnvironment(home.path()));
    program.start(QStringLiteral(HALVERN_CLIENT_PATH), QStringList());
    QVERIFY(program.waitForFinished(30000));
    // The code's low byte: 1000, failed to connect to the database.
    QCOMPARE(program.exitCode(), 1000 & 0xff);
    QFile log(home.path() + "/svc/log/service.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    // arg with two strings fills both places in one pass, so a percent sign in the path is not
    // taken for a placeholder.
    const QString expected = QStringLiteral("Start-up failed (1000): The client cannot start: "
                                            "Failed to connect to database.; Store file: %1; Reason: %2")
                                 .arg(store, reason);
    const QString text = QString::fromUtf8(log.readAll());
    // On failure the last 2000 characters of the log are printed.
    QVERIFY2(text.contains(expected), qPrintable(text.right(2000)));
}

HALVERN_TEST_MAIN(TstAppStartup)
#include "tst_app_startup.moc"
} // namespace tst_app_startup
