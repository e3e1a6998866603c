// The saved-view tree of a live page over the demo views on a real X server with the
// shipped style sheet: one view current and the buttons of a hovered node, kept as a PNG
// for people to look at.
#include <QDir>
#include <QtTest>

#include "screen_shot.h"
#include "test_main.h"
#include "view_panel_fixture.h"
#include "test_site.h"

namespace tst_view_panel_screen {

using namespace ViewPanelFixture;

class TstViewPanelScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void liveTree();

private:
    TestSite* m_site = nullptr;
};

void TstViewPanelScreen::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstViewPanelScreen::cleanupTestCase()
{
    delete m_site;
}

void TstViewPanelScreen::liveTree()
{
    ViewPanel panel;
    panel.resize(300, 420);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    CViewBean view;
    QCOMPARE(Svc()->ViewGetElement(6, view), 0);  // "Front Door"
    panel.setCurView(view);
    MakeCurrent(panel, 6);
    // The pointer over the 9-Split node brings its buttons out.
    TreeViewEx* tree = View(panel);
    const QRect row = tree->visualRect(IndexOf(panel, 3));
    QVERIFY(row.isValid());
    QTest::mouseMove(tree->viewport(), row.center());
    QTRY_VERIFY_WITH_TIMEOUT(Node(panel, 3)->buttonsLeft != TreeItem::kNoButtonsLeft, kServiceWaitMs);
    QTest::qWait(300);
    const QImage shot = ShootScreen(&panel, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("view_panel_live"));
    QVERIFY(HasContent(shot));
    QCOMPARE(Node(panel, 6)->icon, QString(":/pic/custom_view/custom_view_sel.png"));
}

HALVERN_TEST_MAIN(TstViewPanelScreen)
#include "tst_view_panel_screen.moc"
} // namespace tst_view_panel_screen
