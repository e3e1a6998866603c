// Under a real X server with the shipped style sheet: page 11 of the main window lists the
// demo sequences, and the sequence tree shows the enabled ones. The screenshots are kept
// under the build tree.
#include <QtTest>

#include "frame_fixture.h"
#include "patrol_form.h"
#include "patrol_panel.h"
#include "screen_shot.h"
#include "table_view_ex.h"
#include "test_main.h"
#include "tree_view_ex.h"

namespace tst_patrol_seq_screens {

// Checks the sequence rows shown by the main window's page and by a standalone sequence tree, then
// stores a picture of each view. Both tests compare model data before shooting, so a picture is
// taken only once the rows match. The style sheet is applied once up front, while each test builds
// its own fixture and waits for its window to be exposed before reading from it.
class TstPatrolSeqScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageOfTheMainWindow();
    void treeOfEnabledSequences();
};

void TstPatrolSeqScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
}

void TstPatrolSeqScreens::pageOfTheMainWindow()
{
    FrameFixture fx;
    QVERIFY(fx.IsValid());
    Frame& frame = *fx.frame;
    frame.InitAfterLogin();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.OpenPage(TAB_SEQUENCE);
    auto* page = qobject_cast<PatrolForm*>(frame.Page(TAB_SEQUENCE));
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT(page->isVisible(), kServiceWaitMs);
    QAbstractItemModel* model = page->findChild<TableViewEx*>("oTableView")->model();
    QStringList names;
    // Column 1 gives the name and column 3 the state text, so the first row reads "Entrance:"
    // followed by the translated word for enabled.
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 1).data().toString() + ":" + model->index(row, 3).data().toString();
    const QString on = QCoreApplication::translate("PatrolModel", "Enabled");
    const QString off = QCoreApplication::translate("PatrolModel", "Disabled");
    QCOMPARE(names, QStringList({"Entrance:" + on, "Yard:" + on, "Spare:" + off}));
    // Ticks the second row, Yard, before the picture is taken. The wait below runs the event loop
    // for 200 ms so that the change can be painted.
    model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    QTest::qWait(200);
    QVERIFY(HasContent(ShootScreen(&frame, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("patrol_form_page"))));
    QVERIFY(fx.notices.isEmpty());
}

void TstPatrolSeqScreens::treeOfEnabledSequences()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    PatrolPanel panel;
    panel.resize(260, 320);
    panel.AddBindPatrol(2);
    panel.ResetModel();
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QAbstractItemModel* model = panel.findChild<TreeViewEx*>("treeView")->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString();
    // Spare, which the page test lists as disabled, must not appear here.
    QCOMPARE(names, QStringList({"Entrance", "Yard"}));
    QTest::qWait(200);
    QVERIFY(HasContent(ShootScreen(&panel, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("patrol_panel_tree"))));
}

HALVERN_TEST_MAIN(TstPatrolSeqScreens)
#include "tst_patrol_seq_screens.moc"
} // namespace tst_patrol_seq_screens
