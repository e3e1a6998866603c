// A pane on screen, under X, with the shipped style sheet: it asks for live video of a
// demo channel on its own thread and follows the player's events of its window. The
// picture is kept for people to look at.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStyleFactory>
#include <QtTest>

#include "screen_shot.h"
#include "test_main.h"
#include "test_site.h"
#include "video_play.h"

namespace tst_video_play_screen {

namespace {
const CHN_ID kOnline = MakeChnId(1, 1);
const CHN_ID kOffline = MakeChnId(4, 1); // its camera reports 2005

// The player's events of one window, as the pane hands them to the GUI thread.
struct Received {
    QList<int> types;
    QList<long long> codes;
};

} // namespace

class TstVideoPlayScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void playLive_data();
    void playLive();
};

void TstVideoPlayScreen::initTestCase()
{
    RegisterVideoTypes();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir(QStringLiteral(HALVERN_SCREENSHOT_DIR)).mkpath(QStringLiteral(".")));
}

void TstVideoPlayScreen::playLive_data()
{
    QTest::addColumn<qlonglong>("channel");
    QTest::addColumn<QString>("shot");
    QTest::newRow("online") << qlonglong(kOnline) << "video_pane_live";
    QTest::newRow("offline") << qlonglong(kOffline) << "video_pane_offline";
}

void TstVideoPlayScreen::playLive()
{
    QFETCH(qlonglong, channel);
    QFETCH(QString, shot);
    TestSite site;
    QCOMPARE(site.Login(), 0);
    VideoPlay pane(true, 0, 0);
    pane.resize(480, 300);
    Received received;
    connect(
        &pane, &VideoPlay::report_event, this,
        [&](CEventBean* event) {
            received.types << event->nType;
            received.codes << (event->w2 & 0xFFFFFFFF);
        },
        Qt::DirectConnection);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane, 120000));

    SimControl::ClearCalls();
    emit pane.play_live(pane.GetPlayWnd(), channel, 1);
    QTRY_COMPARE_WITH_TIMEOUT(int(SimControl::CallsOf("AvPlayLive").size()), 1, 60000);
    const SimControl::Call live = SimControl::CallsOf("AvPlayLive")[0];
    QVERIFY(live.thread != QThread::currentThreadId());
    QVERIFY(
        live.args.find("wnd=" + std::to_string(reinterpret_cast<quintptr>(pane.GetPlayWnd()))) != std::string::npos);
    if (channel == kOnline) {
        QTRY_VERIFY_WITH_TIMEOUT(received.types.contains(62), kServiceWaitMs);
        auto playType = [&] {
            CPlayStatusBean status;
            CServiceManager::GetInstance()->AvPlayGetStatus(pane.GetPlayWnd(), status);
            return status.nPlayType;
        };
        QTRY_COMPARE_WITH_TIMEOUT(playType(), int(VIDEO_PLAY_LIVE), kServiceWaitMs);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(received.types.contains(63), kServiceWaitMs);
        QCOMPARE(received.codes.at(received.types.indexOf(63)), 2020LL);
    }
    QTest::qWait(500);
    if (channel == kOnline)
        QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(pane.GetPlayWnd()) > 0, kServiceWaitMs);
    const QString file = QDir(QStringLiteral(HALVERN_SCREENSHOT_DIR)).filePath(shot + QStringLiteral(".png"));
    // From the screen: the picture lies in the pane's native window.
    const QRect area(pane.mapToGlobal(QPoint(0, 0)), pane.size());
    QVERIFY(pane.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(file));
}

HALVERN_TEST_MAIN(TstVideoPlayScreen)
#include "tst_video_play_screen.moc"
} // namespace tst_video_play_screen
