// The real program under Xvfb on a fresh demo site that logs in by itself: an alarm
// linking four cameras (raised by the stand-in after the login, SVCSIM_LINK_LIVE)
// brings up "Alarm Triggered Live Video" with video in its four panes; the window's
// picture is kept under artifacts/.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "screen_shot.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_program_alarm_view {

namespace {

QString Xdotool(const QStringList& args)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), args);
    if (!tool.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The program's visible window 1160 pixels wide: the alarm view.
WId FindAlarmView()
{
    const QStringList ids
        = Xdotool({"search", "--onlyvisible", "--class", "^HalvernClient$"}).split('\n', Qt::SkipEmptyParts);
    for (const QString& id : ids)
        if (Xdotool({"getwindowgeometry", "--shell", id}).contains(QStringLiteral("WIDTH=1160\n")))
            return id.toULongLong();
    return 0;
}

// The four panes of the grid (right of the lists, above the bar) each show a picture.
bool FourPanesShowVideo(const QImage& window)
{
    const QRect grid(610, 40, 540, 590);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            const QRect pane(grid.x() + column * grid.width() / 2 + 20, grid.y() + row * grid.height() / 2 + 40,
                grid.width() / 2 - 40, grid.height() / 2 - 80);
            if (!HasContent(window.copy(pane)))
                return false;
        }
    return true;
}

} // namespace

class TstProgramAlarmView : public QObject
{
    Q_OBJECT
private slots:
    void linkedAlarmShowsFourPanes();
};

void TstProgramAlarmView::linkedAlarmShowsFourPanes()
{
    QTemporaryDir home;
    QProcessEnvironment env = ProgramEnvironment(home.path(), "xcb");
    QVERIFY(PrepareAutoLogin(env.value("SVCSIM_HOME")));
    QStringList channels;
    for (int number = 1; number <= 4; ++number)
        channels << QString::number(MakeChnId(1, number));
    env.insert(QStringLiteral("SVCSIM_LINK_LIVE"), channels.join(','));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(HALVERN_CLIENT_PATH), QStringList());
    QVERIFY(program.waitForStarted(10000));
    auto stop = qScopeGuard([&program] {
        program.kill();
        program.waitForFinished(10000);
    });

    WId view = 0;
    QTRY_VERIFY_WITH_TIMEOUT((view = FindAlarmView()) != 0, kServiceWaitMs);
    QVERIFY(XWindowTree().contains(QStringLiteral("\"Alarm Triggered Live Video\"")));
    // Judged once per grab: a second grab (as QTRY_VERIFY's last check makes) may catch a
    // pane between two pictures.
    QImage picture;
    QVERIFY(QTest::qWaitFor(
        [&] { return FourPanesShowVideo(picture = QGuiApplication::primaryScreen()->grabWindow(view).toImage()); },
        kServiceWaitMs));
    QDir().mkpath(HALVERN_ARTIFACTS_DIR);
    QVERIFY(picture.save(HALVERN_ARTIFACTS_DIR "/program_alarm_view.png"));
    QCOMPARE(program.state(), QProcess::Running);
}

HALVERN_TEST_MAIN(TstProgramAlarmView)
#include "tst_program_alarm_view.moc"
} // namespace tst_program_alarm_view
