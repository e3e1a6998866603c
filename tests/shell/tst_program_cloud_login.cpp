// The real program under Xvfb on a fresh demo site whose start-up settings name the
// cloud account: Return logs in to the account, a double click on the site's device in
// the device list logs in to it, and the main window shows. The pointer and the keys go
// through xdotool; the device list's picture is kept under artifacts/.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "test_main.h"
#include "test_site.h"

namespace tst_program_cloud_login {

namespace {

QString Xdotool(const QStringList& args)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), args);
    if (!tool.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The program's first visible window of the given width (its windows share one class;
// the titles are UTF-8 properties xdotool does not match).
WId FindWindow(int width)
{
    const QStringList ids =
        Xdotool({"search", "--onlyvisible", "--class", "^HalvernClient$"}).split('\n', Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        const QString geometry = Xdotool({"getwindowgeometry", "--shell", id});
        if (geometry.contains(QString("WIDTH=%1\n").arg(width)))
            return id.toULongLong();
    }
    return 0;
}

QPoint WindowPosition(WId window)
{
    int x = 0;
    int y = 0;
    for (const QString& line : Xdotool({"getwindowgeometry", "--shell", QString::number(window)}).split('\n')) {
        if (line.startsWith("X="))
            x = line.mid(2).toInt();
        else if (line.startsWith("Y="))
            y = line.mid(2).toInt();
    }
    return QPoint(x, y);
}

// The first pixel of the online device icon's status light: a point on the first
// online device's row.
QPoint OnlineRow(const QImage& list)
{
    for (int y = 0; y < list.height(); ++y)
        for (int x = 0; x < list.width(); ++x) {
            const QColor c = list.pixelColor(x, y);
            if (qAbs(c.red() - 0x5f) < 12 && qAbs(c.green() - 0xd3) < 12 && qAbs(c.blue() - 0x5f) < 12)
                return QPoint(x, y);
        }
    return QPoint(-1, -1);
}

// A fresh site in svcHome whose start-up settings log in by cloud account, password saved.
bool PrepareCloudLogin(const QString& svcHome)
{
    if (!SimControl::StartFresh(svcHome))
        return false;
    CServiceManager* svc = CServiceManager::GetInstance();
    CStartupParam startup;
    svc->GetSysConfig(SYS_CFG_STARTUP, &startup);
    startup.nLoginType = 1;
    startup.nServiceArea = 1;
    startup.nSavePassword = 1;
    startup.strCloudUser = "demo@cloud";
    startup.strCloudPassword = kDemoPassword;
    const bool ok = svc->SetSysConfig(SYS_CFG_STARTUP, &startup) == 0;
    CServiceManager::DelInstance();
    return ok;
}

}  // namespace

class TstProgramCloudLogin : public QObject
{
    Q_OBJECT
private slots:
    void logsInThroughCloudAccount();
};

void TstProgramCloudLogin::logsInThroughCloudAccount()
{
    QTemporaryDir home;
    const QProcessEnvironment env = ProgramEnvironment(home.path(), "xcb");
    QVERIFY(PrepareCloudLogin(env.value("SVCSIM_HOME")));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(HALVERN_CLIENT_PATH), QStringList());
    QVERIFY(program.waitForStarted(10000));
    auto stop = qScopeGuard([&program] {
        program.kill();
        program.waitForFinished(10000);
    });

    WId login = 0;
    QTRY_VERIFY_WITH_TIMEOUT((login = FindWindow(550)) != 0, kServiceWaitMs);
    // No window manager runs: the focus is given straight to the dialog, then the key
    // goes to it through the X test extension.
    Xdotool({"windowfocus", "--sync", QString::number(login)});
    Xdotool({"key", "Return"});

    WId list = 0;
    QTRY_VERIFY_WITH_TIMEOUT((list = FindWindow(338)) != 0, kServiceWaitMs);
    QImage picture;
    QPoint row(-1, -1);
    // Until painted, the window shows nothing of its rows.
    QTRY_VERIFY_WITH_TIMEOUT(
        (picture = QGuiApplication::primaryScreen()->grabWindow(list).toImage(), row = OnlineRow(picture)).x() >= 0,
        kServiceWaitMs);
    QDir().mkpath(HALVERN_ARTIFACTS_DIR);
    QVERIFY(picture.save(HALVERN_ARTIFACTS_DIR "/program_cloud_device_list.png"));

    const QPoint at = WindowPosition(list) + row;
    Xdotool({"mousemove", "--sync", QString::number(at.x() + 40), QString::number(at.y())});
    Xdotool({"click", "--repeat", "2", "--delay", "60", "1"});

    QTRY_VERIFY_WITH_TIMEOUT(XWindowTree().contains("\"Demo VMS            \""), kServiceWaitMs);
    QCOMPARE(program.state(), QProcess::Running);
    QVERIFY(FindWindow(338) == 0);
}

HALVERN_TEST_MAIN(TstProgramCloudLogin)
#include "tst_program_cloud_login.moc"
} // namespace tst_program_cloud_login
