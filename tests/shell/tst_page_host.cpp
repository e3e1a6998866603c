// The page hosts (the programs that show a page the main window does not create): ended
// through their close path by a signal, and a notice's History button opening the notice
// history as over the main window.
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/types.h>

#include "page_host.h"
#include "screen_shot.h"
#include "test_main.h"

namespace tst_page_host {

// Tests the page hosts in two ways. The first test runs in this process: it wraps a plain widget
// as a host window, raises a notice, clicks the notice's button and checks the content and
// placement of the history that appears. The second starts each real host program on a prepared
// data folder, waits for its window, sends it a signal and expects an ordinary exit. Its data
// function supplies one row per run, giving program, argument, window title and signal.
class TstPageHost : public QObject
{
    Q_OBJECT
private slots:
    void historyButtonOpensTheHistory();
    void signalClosesTheHost_data();
    void signalClosesTheHost();
};

// The History button of a notice over the host's window shows the notice history, with
// the notice in it, along the window's bottom.
void TstPageHost::historyButtonOpensTheHistory()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    QWidget page;
    page.setGeometry(100, 100, 1200, 700);
    ShowInHost(&page, 0);
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Declared after the page, so it runs before the page is destroyed, also when a failing check
    // returns early.
    const auto leave = qScopeGuard([] { LeaveHost(); });
    QVERIFY(ApplyShippedStyleSheet());
    PopInfo* notice = PopInfo::GetInstance();
    notice->SetIntervalForTest(60000);
    // A snapshot's notice, its file name wider than the notice.
    const QString text = QCoreApplication::translate("VideoPlay", "Snapshot succeeded (%1).")
                             .arg(QStringLiteral("NVR-A-CH01_Lobby_Entrance_North_20261219141523.jpg"));
    notice->ShowMsg(PopMsg(2, text, "/tmp", -1, "/tmp/NVR-A-CH01_Lobby_Entrance_North_20261219141523.jpg"));
    QVERIFY(notice->isVisible());
    ShootScreen(notice, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("notice_long_file_name"));
    FramePop* history = HostPopWindow();
    QVERIFY(history);
    // Hidden up to here, so the later visibility can only follow from the click.
    QVERIFY(!history->isVisible());
    notice->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(history->isVisible(), kServiceWaitMs);
    QCOMPARE(history->CurrentPage(), 1);
    QAbstractItemModel* rows = history->findChild<QTableView*>(QStringLiteral("tableView"))->model();
    QCOMPARE(rows->rowCount(), 1);
    QCOMPARE(rows->index(0, 2).data(Qt::ToolTipRole).toString(), text);
    const QRect window = page.frameGeometry();
    // Built from global coordinates so that it can be compared with the page's frame, whatever the
    // history's parent is.
    const QRect shown(history->mapToGlobal(QPoint(0, 0)), history->size());
    QVERIFY2(window.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                    .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
    // QRect::bottom() is top + height - 1, so the page's last row is height - 1: 699 for a page
    // 700 high.
    QCOMPARE(shown.bottom(), page.mapToGlobal(QPoint(0, page.height() - 1)).y());
    notice->on_btnClose_clicked();
    ShootScreen(&page, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("host_notice_history"));
}

void TstPageHost::signalClosesTheHost_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("signo");
    QTest::newRow("face, SIGTERM") << HALVERN_FACE_HOST_PATH << QString() << "\"Face Page\"" << int(SIGTERM);
    QTest::newRow("vehicle, SIGTERM") << HALVERN_VEHICLE_HOST_PATH << QString() << "\"Vehicle Page\"" << int(SIGTERM);
    // The same program serves this row and the next; the argument picks the page.
    QTest::newRow("alarm host, SIGTERM")
        << HALVERN_ACCESS_HOST_PATH << "alarmhost" << "\"Alarm Host Page\"" << int(SIGTERM);
    QTest::newRow("access, SIGINT") << HALVERN_ACCESS_HOST_PATH << "access" << "\"Access Control Page\"" << int(SIGINT);
}

void TstPageHost::signalClosesTheHost()
{
    QFETCH(QString, program);
    QFETCH(QString, argument);
    QFETCH(QString, window);
    QFETCH(int, signo);
    QTemporaryDir home;
    const QProcessEnvironment env = ProgramEnvironment(home.path(), QStringLiteral("xcb"));
    // Must come before the start: the host gets the same environment and so finds this folder
    // already prepared.
    QVERIFY(PrepareAutoLogin(env.value(QStringLiteral("SVCSIM_HOME"))));
    QProcess host;
    host.setProcessEnvironment(env);
    host.setProgram(program);
    // An empty string in the list would still reach the program as an argument, so none is set.
    if (!argument.isEmpty())
        host.setArguments({argument});
    QByteArray output;
    const auto stop = qScopeGuard([&host, &output] {
        if (QTest::currentTestFailed())
            qInfo("host output:\n%s%s", output.constData(), host.readAll().constData());
        // After a passing run the host has already ended and this is skipped; after an early
        // return it keeps the process from outliving the test.
        if (host.state() != QProcess::NotRunning) {
            host.kill();
            host.waitForFinished(10000);
        }
    });
    QVERIFY2(StartUntilWindow(host, window, &output), "the host's window never appeared");
    QCOMPARE(::kill(pid_t(host.processId()), signo), 0);
    // Generous: a loaded sanitized build ends slowly.
    QVERIFY(host.waitForFinished(60000));
    // Qt reports a process ended by a signal's default action as CrashExit, so NormalExit with
    // code 0 shows that the host handled the signal and left by itself.
    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    QCOMPARE(host.exitCode(), 0);
}

HALVERN_TEST_MAIN(TstPageHost)
#include "tst_page_host.moc"
} // namespace tst_page_host
