// The live channel tree (playing marks, stars, refresh buttons) and the name dialog on a
// real X server with the shipped style sheet, kept as PNGs for people to look at.
#include <QDir>
#include <QtTest>
#include <memory>

#include "live_fixture.h"
#include "live_video_chn_panel.h"
#include "screen_shot.h"
#include "test_main.h"
#include "tree_view_ex.h"

namespace tst_live_chn_screens {

using namespace PanelFixture;
using namespace LiveFixture;

// Builds real panels on a simulated site, lets each one be exposed and settle, then saves a PNG
// and checks that it has content. One site is created and logged in for the whole class, and Qt
// runs the slots in the order declared here, so what one test changes is still there for the next.
// The playing mark and the refreshing recorder of the first tree shot therefore carry over until
// cleanupTestCase().
class TstLiveChnScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void channelTree();
    void treeAfterChanges();
    void nameDialog();

private:
    TestSite* m_site = nullptr;
};

void TstLiveChnScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstLiveChnScreens::cleanupTestCase()
{
    // The mark was registered through a static call and outlives the panel that showed it. The
    // handle 1 is the made-up one that channelTree() passed.
    LiveVideoChnPanel::RemovePlayingWnd(reinterpret_cast<N_HWND>(1));
    delete m_site;
}

void TstLiveChnScreens::channelTree()
{
    // Both states are set before the panel exists, so the tree is built with them.
    QVERIFY(SimControl::SetDeviceRefreshing(2, true));
    LiveVideoChnPanel::AddPlayingWnd(MakeChnId(1, 2), reinterpret_cast<N_HWND>(1));
    LiveVideoChnPanel panel;
    panel.resize(300, 560);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.ReloadTree();
    View(&panel)->expandAll();
    View(&panel)->setCurrentIndex(IndexOf(&panel, MakeChnId(1, 3), TREE_NODE_CHN_VIDEO));
    QTest::qWait(300);
    const QImage shot = ShootScreen(&panel, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("live_channel_tree"));
    QVERIFY(HasContent(shot));

    // A refreshing recorder's button, on the current row.
    View(&panel)->collapse(IndexOf(&panel, 1, TREE_NODE_DEVICE));
    // With device 1 collapsed, its channel rows take no room in the 560-pixel panel.
    View(&panel)->setCurrentIndex(IndexOf(&panel, 2, TREE_NODE_DEVICE));
    QTest::qWait(300);
    const QImage refreshing =
        ShootScreen(&panel, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("live_channel_tree_refreshing"));
    QVERIFY(HasContent(refreshing));
}

// The tree shown while the site changes: a camera added and the one-channel camera
// Dome-R gone offline, without a reload by hand.
void TstLiveChnScreens::treeAfterChanges()
{
    LiveVideoChnPanel panel;
    panel.resize(300, 560);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    SettleRefresh(&panel, 50); // the show's rebuild
    // Checked before the change, so that a missing node is reported here and not as a timeout of
    // the offline wait.
    const CHN_ID dome = MakeChnId(6, 1);
    QVERIFY(Node(&panel, dome, TREE_NODE_CHN_VIDEO));
    CDeviceBean camera;
    camera.strName = "IPC-Porch";
    camera.strAddress = "192.168.1.77";
    camera.nPort = 80;
    // This has to run before porch is built: MakeChnId() takes camera.lId, which nothing above has
    // set.
    QCOMPARE(CServiceManager::GetInstance()->DevAddElement(camera, -1), 0);
    QVERIFY(SimControl::SetDeviceStatus(6, 2005));
    const CHN_ID porch = MakeChnId(camera.lId, 1);
    // The node is looked up again at each try, so no pointer is held across a rebuild.
    QTRY_VERIFY_WITH_TIMEOUT(Node(&panel, porch, TREE_NODE_CHN_VIDEO), kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(Node(&panel, dome, TREE_NODE_CHN_VIDEO)
            && !DevicePanel::IsOnline(Node(&panel, dome, TREE_NODE_CHN_VIDEO)->bean.status),
        kServiceWaitMs);
    // The view is arranged only when no rebuild is running, so the indexes below belong to the
    // finished tree.
    QTRY_VERIFY_WITH_TIMEOUT(!panel.IsRebuilding(), kServiceWaitMs);
    View(&panel)->expandAll();
    View(&panel)->collapse(IndexOf(&panel, 101, TREE_NODE_ORG)); // Building A: nothing changed there
    View(&panel)->setCurrentIndex(IndexOf(&panel, porch, TREE_NODE_CHN_VIDEO));
    QTest::qWait(300);
    const QImage shot
        = ShootScreen(&panel, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("live_channel_tree_after_changes"));
    QVERIFY(HasContent(shot));
}

void TstLiveChnScreens::nameDialog()
{
    GroupInfo dlg;
    dlg.setWindowTitle(QStringLiteral("Camera Info"));
    dlg.SetGroupName(QStringLiteral("IPC-Gate-CH01"));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Time for the dialog to paint before it is grabbed.
    QTest::qWait(200);
    const QImage shot = ShootScreen(&dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("live_name_dialog"));
    QVERIFY(HasContent(shot));
}

HALVERN_TEST_MAIN(TstLiveChnScreens)
#include "tst_live_chn_screens.moc"
} // namespace tst_live_chn_screens
