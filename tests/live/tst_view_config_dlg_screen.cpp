// Under a real X server with the shipped style sheet: the view editor on a view of nine
// panes with three channels and one sequence bound and one pane selected. The screenshot
// is kept under the build tree.
#include <QLabel>
#include <QtTest>

#include "screen_shot.h"
#include "test_main.h"
#include "view_editor_fixture.h"

namespace tst_view_config_dlg_screen {

using namespace EditorFixture;

class TstViewConfigDlgScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void editorWithBoundPanes();
};

void TstViewConfigDlgScreen::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
}

void TstViewConfigDlgScreen::editorWithBoundPanes()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QTemporaryDir dir;
    QVERIFY(LoadSite(dir));
    QCOMPARE(site.Login(), 0);

    CViewBean view;
    view.strName = "Entrance hall";
    view.strRemarks = "Ground floor, day shift";
    view.nLayout = VIDEO_LAYOUT_11;
    view.mapRes[0] = ChannelRes(Chn(kNvr, 1));
    view.mapRes[1] = ChannelRes(Chn(kNvr, 3), 1);
    view.mapRes[2] = SequenceRes(kEntrance);
    view.mapRes[4] = ChannelRes(Chn(kIpc, 1), 0);
    QCOMPARE(Svc()->ViewAddElement(view), 0);

    ViewConfigDlg dlg(&view);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(ShownPanes(dlg).size(), 9);
    QTRY_COMPARE_WITH_TIMEOUT(Marked(Tree(dlg)), (QList<qlonglong>{Chn(kNvr, 1), Chn(kIpc, 1), Chn(kNvr, 3)}),
                              kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(Marked(Sequences(dlg)), QList<qlonglong>{kEntrance}, kServiceWaitMs);
    PanelFixture::View(Tree(dlg))->expandAll();
    // After the rebuilds: a rebuild of a tree with check boxes keeps the checks, not the
    // current node.
    QTest::mousePress(Pane(dlg, 4), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));

    QCOMPARE(Pane(dlg, 0)->GetCaption(), QCoreApplication::translate("ViewConfigPane", "Live: %1").arg("NVR-CH01"));
    QCOMPARE(Pane(dlg, 1)->GetCaption(), QCoreApplication::translate("ViewConfigPane", "Live: %1").arg("NVR-CH03"));
    QCOMPARE(Pane(dlg, 2)->GetCaption(), QCoreApplication::translate("ViewConfigPane", "Sequence: %1").arg("Entrance"));
    QCOMPARE(Pane(dlg, 4)->GetCaption(), QCoreApplication::translate("ViewConfigPane", "Live: %1").arg("IPC-CH01"));
    QCOMPARE(SelectedPanes(dlg), QList<int>{4});
    // Each caption fits its label whole: nothing clipped at the label's edges.
    for (int i : {0, 1, 2, 4}) {
        const QLabel* label = Pane(dlg, i)->findChild<QLabel*>(QStringLiteral("label_textcolor"));
        QVERIFY(label);
        QCOMPARE(label->text(), Pane(dlg, i)->GetCaption());
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()), qPrintable(label->text()));
    }
    QVERIFY(Pane(dlg, 4)->styleSheet().contains("#ff9933"));
    QCOMPARE(CurrentId(Tree(dlg)), qlonglong(Chn(kIpc, 1)));

    QTest::qWait(200);
    QVERIFY(HasContent(ShootScreen(&dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("view_config_dlg"))));
}

HALVERN_TEST_MAIN(TstViewConfigDlgScreen)
#include "tst_view_config_dlg_screen.moc"
} // namespace tst_view_config_dlg_screen
