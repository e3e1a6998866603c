// The first live screen's grid on a real X server with the shipped style sheet: a
// camera group opened, then a default view sequence stepped over the groups' live
// channels, with decoded video in every shown pane; the picture is kept with the others.
#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

#include "live_grid_fixture.h"
#include "screen_shot.h"
#include "svc_group.h"
#include "test_main.h"
#include "video_types.h"

namespace tst_live_grid_screen {

using namespace live_test;

class TstLiveGridScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void groupThenViewSequence();

private:
    std::unique_ptr<TestSite> m_site;
};

namespace {

bool ShowsVideo(const LiveGrid& g, int pane, CHN_ID chn)
{
    const N_HWND wnd = g.Wnd(pane);
    return QTest::qWaitFor(
        [&] { return LastLive(wnd) == Live(chn, 255) && SimControl::RenderedFrames(wnd) > 0; }, kServiceWaitMs);
}

} // namespace

void TstLiveGridScreen::initTestCase()
{
    RegisterVideoTypes();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
}

void TstLiveGridScreen::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstLiveGridScreen::cleanup()
{
    SimControl::FlushEvents();
    m_site.reset();
}

void TstLiveGridScreen::groupThenViewSequence()
{
    // The yard camera is offline in the demo site; bring it up so that every pane decodes.
    QVERIFY(SimControl::SetDeviceStatus(4, 0));
    QVERIFY(SimControl::SetChannelStatus(kYard, 0));
    LiveGrid g(0);
    g.host.move(40, 40);
    g.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g.host));

    CGroupBean gate;
    QCOMPARE(CServiceManager::GetInstance()->GroupGetElement(2, gate), 0);
    std::list<CHN_ID> channels = gate.lstChannel;
    QCOMPARE(int(channels.size()), 3);
    SimControl::ClearCalls();
    g.grid->OnPlayGroup(channels);
    int pane = 0;
    for (CHN_ID chn : channels)
        QVERIFY(ShowsVideo(g, pane++, chn));

    CViewBean view = View(kViewFourSplit);
    g.grid->OnPlayDefaultViewSeq(view, 5);
    g.Default()->OnTimeout(); // second page: 7.1, then the first three again
    const QList<CHN_ID> page{kCloudCam, kGate, kYard, kGate};
    for (int i = 0; i < page.size(); ++i)
        QVERIFY2(ShowsVideo(g, i, page.at(i)), qPrintable(QStringLiteral("pane %1").arg(i)));
    QCOMPARE(g.grid->GetCurLayout(), VIDEO_LAYOUT_3);
    QVERIFY(HasContent(ShootScreen(&g.host, QStringLiteral(HALVERN_SCREENSHOT_DIR),
                                   QStringLiteral("live_grid_view_sequence"))));
}

HALVERN_TEST_MAIN(TstLiveGridScreen)
#include "tst_live_grid_screen.moc"
} // namespace tst_live_grid_screen
