// The bind and splice bar and the splice dialog on the stand-in: which buttons show, the
// tip, splicing and unsplicing through the bar, OK in both modes and after a failure,
// and a scene without a wall.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "control/sim_control.h"
#include "notices.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"
#include "wall_binding_fixture.h"
#include "wall_cfg_pane.h"
#include "wall_layout.h"
#include "wall_pane_status.h"
#include "wall_split_dlg.h"
#include "wall_wnd.h"

namespace tst_wall_split_dlg {

namespace {

const WALL_ID kDcWall = 1; // open mode 0: no splicing
const WALL_ID kCardWall = 3; // open mode 2, windows follow the screens

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// The result code of the read is dropped, so a scene that could not be read shows up only in the
// checks of the test that asked for it.
CVideoWallScene Scene(WALL_ID wall)
{
    CVideoWallScene scene;
    Svc()->VideoWallGetCurScene(wall, 0, scene);
    return scene;
}

// Which of the bar's buttons show, in bar order: Unbind All, Bind All, Splice, Unsplice.
QString Shown(const WallLayout& bar)
{
    // One character a button: '-' hidden, 'E' shown and enabled, 'd' shown but disabled, so "--d-"
    // is a lone, greyed Splice. isHidden() looks at the button's own flag, not at whether it is on
    // screen, so this also works on a bar or dialog that was not shown.
    QString out;
    for (const char* name : {"Unbind", "BindAll", "splice", "unsplice"}) {
        const auto* btn = bar.findChild<QPushButton*>(QLatin1String(name));
        out += btn->isHidden() ? '-' : (btn->isEnabled() ? 'E' : 'd');
    }
    return out;
}

// Looks at what the call log holds since it was last cleared, so a test clears the log just before
// the step it wants to judge.
bool WallCallsMade()
{
    for (const SimControl::Call& c : SimControl::Calls())
        if (QString::fromStdString(c.name).startsWith(QLatin1String("VideoWall")))
            return true;
    return false;
}

} // namespace

class TstWallSplitDlg : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void bar();
    void notOfferedWithoutOpenMode2();
    void spliceThroughBar();
    void localMode();
    void failedUpdateStillCloses();
    void sceneWithoutWall();
    void cancel();

private:
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

void TstWallSplitDlg::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices = new Notices;
}

void TstWallSplitDlg::cleanup()
{
    // Taken down in the reverse order of init(), so the notices go while the site is still there.
    delete m_notices;
    m_notices = nullptr;
    delete m_site;
    m_site = nullptr;
}

// Runs on a bar of its own, without a dialog. The order of the calls matters, since each check
// starts from the state the one before left. ShowSpliceButtons also hides the bind pair ("EEEE"
// becomes "----"), and a false first argument hides both splice buttons whatever the other two
// say.
void TstWallSplitDlg::bar()
{
    WallLayout bar;
    QCOMPARE(bar.objectName(), QStringLiteral("walllayout_background"));
    QCOMPARE(Shown(bar), QStringLiteral("EEEE"));
    QStringList tips;
    for (const char* name : {"Unbind", "BindAll", "splice", "unsplice"}) {
        const auto* btn = bar.findChild<QPushButton*>(QLatin1String(name));
        QVERIFY(btn->text().isEmpty());
        tips << btn->toolTip();
    }
    QCOMPARE(tips, (QStringList{"Unbind All", "Bind All", "Splice", "Unsplice"}));
    bar.ShowSpliceButtons(false, true, true);
    QCOMPARE(Shown(bar), QStringLiteral("----"));
    bar.ShowBindButtons();
    QCOMPARE(Shown(bar), QStringLiteral("EE--"));
    bar.ShowSpliceButtons(true, false, false);
    QCOMPARE(Shown(bar), QStringLiteral("--d-"));
    bar.ShowSpliceButtons(true, true, true);
    QCOMPARE(Shown(bar), QStringLiteral("---E"));
    // Not supported: both hidden, their enabled state as it was.
    bar.ShowSpliceButtons(false, false, false);
    QCOMPARE(Shown(bar), QStringLiteral("----"));
    // The (true, true, true) call left Unsplice enabled. Had the last call applied its two false
    // flags as well, the button would now be disabled.
    QVERIFY(bar.findChild<QPushButton*>(QStringLiteral("unsplice"))->isEnabled());
}

void TstWallSplitDlg::notOfferedWithoutOpenMode2()
{
    CVideoWallScene scene = Scene(kDcWall);
    WallSplitDlg dlg(scene, 1);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Splice Screens"));
    auto* tip = dlg.findChild<QLabel*>(QStringLiteral("TipText"));
    QVERIFY(tip);
    QCOMPARE(tip->text(), QStringLiteral("Note: Press Ctrl or drag your mouse to select."));
    QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("btnOk")));
    // Set up by the constructor alone, as the dialog is not shown here. A wall that does allow
    // splicing starts with "--d-" instead, as spliceThroughBar() checks.
    QCOMPARE(Shown(*dlg.findChild<WallLayout*>()), QStringLiteral("----"));
    // The DC wall's windows are placed freely: none of them is shown spliced.
    auto* grid = dlg.findChild<WallWnd*>();
    QVERIFY(grid->Cell(0, 0)->m_lstSpliced.isEmpty());
}

void TstWallSplitDlg::spliceThroughBar()
{
    CVideoWallScene scene = Scene(kCardWall);
    WallSplitDlg dlg(scene, 1);
    dlg.show();
    // The clicks below go to real positions in the cells, so the window has to be laid out and
    // exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg, kServiceWaitMs));
    auto* grid = dlg.findChild<WallWnd*>();
    auto* bar = dlg.findChild<WallLayout*>();
    QCOMPARE(Shown(*bar), QStringLiteral("--d-"));
    // Window 1 covers screens 1 and 2: shown spliced; its close button stays hidden.
    WallCfgPane* spliced = grid->Cell(0, 0);
    QCOMPARE(spliced->m_nColSpan, 2);
    QVERIFY(grid->Cell(0, 1)->isHidden());
    QVERIFY(spliced->m_pStatus->findChild<QPushButton*>(QStringLiteral("CloseBtn3"))->isHidden());
    QTest::mouseClick(spliced, Qt::LeftButton);
    QCOMPARE(Shown(*bar), QStringLiteral("---E"));
    QTest::mouseClick(bar->findChild<QPushButton*>(QStringLiteral("unsplice")), Qt::LeftButton);
    // Unsplicing also clears the selection, which is why the bar falls back to a disabled Splice
    // and not to an enabled one.
    QCOMPARE(Shown(*bar), QStringLiteral("--d-"));
    QVERIFY(spliced->m_lstSpliced.isEmpty());
    QVERIFY(!grid->Cell(0, 1)->isHidden());
    QVERIFY(grid->SelectedCells().isEmpty());
    // Two screens selected enable Splice.
    QTest::mouseClick(grid->Cell(1, 0), Qt::LeftButton);
    QCOMPARE(Shown(*bar), QStringLiteral("--d-"));
    // Cells (1, 0) and (1, 1) are screens 3 and 4 of the 2 x 2 wall. Control adds the second to
    // the selection; a plain click would replace the first and leave Splice disabled.
    QTest::mouseClick(grid->Cell(1, 1), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(Shown(*bar), QStringLiteral("--E-"));
    QTest::mouseClick(bar->findChild<QPushButton*>(QStringLiteral("splice")), Qt::LeftButton);
    QCOMPARE(grid->Cell(1, 0)->m_nColSpan, 2);
    QCOMPARE(Shown(*bar), QStringLiteral("--d-"));
    // OK makes one window of each bound single or spliced screen.
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // A screen is 10080 units wide and high. Screens 1 and 2 are single again and get windows 1
    // and 2; the splice of 3 and 4 becomes window 3, 20160 wide, with the output of its first
    // screen, 3.
    QCOMPARE(StoredWindows(kCardWall),
        (QStringList{QStringLiteral("1 0,0,10080,10080 %1").arg(MakeChnId(22, 1)),
            QStringLiteral("2 10080,0,20160,10080 %1").arg(MakeChnId(22, 2)),
            QStringLiteral("3 0,10080,20160,20160 %1").arg(MakeChnId(22, 3))}));
    m_notices->Settle();
    QVERIFY(m_notices->texts.isEmpty());
}

void TstWallSplitDlg::localMode()
{
    CVideoWallScene scene = Scene(kCardWall);
    const QStringList before = StoredWindows(kCardWall);
    // The scene's own windows, not the library's: one window over screens 3 and 4.
    scene.lstWnd.clear();
    // Only the edges that matter are set; the check on cell (1, 0) relies on nLeft defaulting to
    // 0. The window then runs over 0 to 20160 across and 10080 to 20160 down: the lower row, both
    // columns.
    CVideoWallSceneWndBean wnd;
    wnd.nWndNo = 1;
    wnd.nTop = 10080;
    wnd.nRight = 20160;
    wnd.nBottom = 20160;
    scene.lstWnd.push_back(wnd);
    // Cleared after the test's own reads and before the constructor, so a window list fetched by
    // the dialog would be counted.
    SimControl::ClearCalls();
    WallSplitDlg dlg(scene, 2);
    QCOMPARE(SimControl::CallsOf("VideoWallGetSceneWndList").size(), size_t(0));
    auto* grid = dlg.findChild<WallWnd*>();
    QCOMPARE(grid->Cell(1, 0)->m_nColSpan, 2);
    QVERIFY(grid->Cell(0, 0)->m_lstSpliced.isEmpty());
    dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // In mode 2 the outcome is handed over through GetSceneWnds() alone: the wall's stored windows
    // stay as they were, and no close or open is sent.
    QCOMPARE(SimControl::CallsOf("VideoWallDelSceneWnd").size(), size_t(0));
    QCOMPARE(SimControl::CallsOf("VideoWallAddSceneWnds").size(), size_t(0));
    QCOMPARE(StoredWindows(kCardWall), before);
    QCOMPARE(DescribeWindows(dlg.GetSceneWnds()),
        (QStringList{QStringLiteral("1 0,0,10080,10080 %1").arg(MakeChnId(22, 1)),
            QStringLiteral("2 10080,0,20160,10080 %1").arg(MakeChnId(22, 2)),
            QStringLiteral("3 0,10080,20160,20160 %1").arg(MakeChnId(22, 3))}));
}

void TstWallSplitDlg::failedUpdateStillCloses()
{
    const int code = 14;
    // Just the opening of windows fails; the close before it still succeeds, which leaves the save
    // half done.
    SimControl::ForceResult("VideoWallAddSceneWnds", code);
    CVideoWallScene scene = Scene(kCardWall);
    WallSplitDlg dlg(scene, 1);
    dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // Waits for the one expected notice, so the two comparisons below do not run ahead of it.
    m_notices->Settle(1);
    QCOMPARE(m_notices->types, QList<int>{0});
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(code)});
    // The close that came first went through: the wall page reloads what the wall has.
    QCOMPARE(SimControl::CallsOf("VideoWallDelSceneWnd").size(), size_t(1));
}

void TstWallSplitDlg::sceneWithoutWall()
{
    CVideoWallScene scene;
    SimControl::ClearCalls();
    WallSplitDlg dlg(scene, 1);
    auto* grid = dlg.findChild<WallWnd*>();
    QVERIFY(!grid->Cell(0, 0));
    // Without a wall the bar keeps the look it has when built, the same "EEEE" that bar() starts
    // from.
    QCOMPARE(Shown(*dlg.findChild<WallLayout*>()), QStringLiteral("EEEE"));
    dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // Covers the constructor and OK together, as the log was cleared before the dialog was made.
    QVERIFY(!WallCallsMade());
    QVERIFY(dlg.GetSceneWnds().empty());
}

void TstWallSplitDlg::cancel()
{
    CVideoWallScene scene = Scene(kCardWall);
    const QStringList before = StoredWindows(kCardWall);
    WallSplitDlg dlg(scene, 1);
    auto* grid = dlg.findChild<WallWnd*>();
    // Unsplices screens 1 and 2 directly on the grid, so there is a pending change for Cancel to
    // drop.
    grid->RestoreSplicedScreen(grid->Cell(0, 0));
    dlg.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(StoredWindows(kCardWall), before);
}

HALVERN_TEST_MAIN(TstWallSplitDlg)
#include "tst_wall_split_dlg.moc"
} // namespace tst_wall_split_dlg
