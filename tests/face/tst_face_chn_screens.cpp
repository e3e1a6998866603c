// The live face tab's channel tree with a playing channel on a real X server with the
// shipped style sheet, kept as a PNG for people to look at.
#include <QDir>
#include <QtTest>

#include "face_live_chn_panel.h"
#include "panel_fixture.h"
#include "screen_shot.h"
#include "test_main.h"
#include "test_site.h"
#include "tree_view_ex.h"

namespace tst_face_chn_screens {

using namespace PanelFixture;

class TstFaceChnScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void channelTree();

private:
    TestSite* m_site = nullptr;
};

void TstFaceChnScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstFaceChnScreens::cleanupTestCase()
{
    FaceLiveChnPanel::RemovePlayingWnd(reinterpret_cast<N_HWND>(1));
    delete m_site;
}

void TstFaceChnScreens::channelTree()
{
    const CHN_ID playing = MakeChnId(11, 2);
    FaceLiveChnPanel panel;
    FaceLiveChnPanel::SetFacePanel(&panel);
    FaceLiveChnPanel::AddPlayingWnd(playing, reinterpret_cast<N_HWND>(1));
    panel.resize(300, 560);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.ReloadTree();
    View(&panel)->expandAll();
    View(&panel)->collapse(IndexOf(&panel, 1, TREE_NODE_DEVICE));  // the recorder's 16 channels
    View(&panel)->setCurrentIndex(IndexOf(&panel, MakeChnId(11, 1), TREE_NODE_CHN_VIDEO));
    View(&panel)->scrollTo(IndexOf(&panel, playing, TREE_NODE_CHN_VIDEO));
    TreeItem* node = Node(&panel, playing, TREE_NODE_CHN_VIDEO);
    QVERIFY(node && node->marks.contains(QStringLiteral(":/pic/status/playing_sign.png")));
    const QImage shot = ShootScreen(&panel, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("face_channel_tree"));
    QVERIFY(HasContent(shot));
    // The marked row is drawn inside the picture, and so is the face camera holding it.
    const QRect row = View(&panel)->visualRect(IndexOf(&panel, playing, TREE_NODE_CHN_VIDEO));
    const QRect inShot(View(&panel)->viewport()->mapTo(&panel, row.topLeft()), row.size());
    QVERIFY(row.isValid() && shot.rect().contains(inShot.center() * shot.devicePixelRatio()));
    QVERIFY(HasContent(shot.copy(QRect(inShot.topLeft() * shot.devicePixelRatio(), inShot.size() * shot.devicePixelRatio()))));
}

HALVERN_TEST_MAIN(TstFaceChnScreens)
#include "tst_face_chn_screens.moc"
} // namespace tst_face_chn_screens
