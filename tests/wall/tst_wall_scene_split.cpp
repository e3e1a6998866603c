// The wall canvas's split templates on the stand-in: every layout's cells, order,
// numbers and lock in one library call, the window limit, the ignored layouts, local
// ids, the custom grid and its dialog.
#include <QPushButton>
#include <QtTest>

#include "client_codes.h"
#include "custom_edit.h"
#include "custom_wall.h"
#include "next_dialog.h"
#include "notices.h"
#include "scene_fixture.h"
#include "svc_common_util.h"
#include "svc_result_codes.h"
#include "test_main.h"

namespace tst_wall_scene_split {

namespace {

// Zero-based row and column of a cell's top-left corner, then the rows and columns it spans, in
// the order templates() hands them to CalcSplitRect.
struct Cell {
    int r, c, rs, cs;
};

// "r,c,rs,cs r,c ..." with "*" + a row for every cell of the rows from there on.
QList<Cell> Cells(const QString& spec, int rows, int cols)
{
    // The list keeps the order of the spec, which templates() takes as the window numbering: entry
    // 0 is window 1. For layout 10, "0,0,3,3 0,3 1,3 2,3 *3" on 4 x 4 gives one 3 x 3 cell, three
    // single cells and the four cells of row 3, 8 in all.
    QList<Cell> out;
    for (const QString& item : spec.split(' ', Qt::SkipEmptyParts)) {
        if (item.startsWith('*')) {
            // The rows argument ends the run, so Cells("*0", 1, 5) yields row 0 alone, five cells.
            for (int r = item.mid(1).toInt(); r < rows; ++r)
                for (int c = 0; c < cols; ++c)
                    out.append({r, c, 1, 1});
            continue;
        }
        const QStringList v = item.split(',');
        // Row and column must both be given, as they are read without a check. A left-out span
        // counts as 1, so "0,3" is a single cell.
        out.append({v[0].toInt(), v[1].toInt(), v.size() > 2 ? v[2].toInt() : 1, v.size() > 3 ? v[3].toInt() : 1});
    }
    return out;
}

} // namespace

class TstWallSceneSplit : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void templates_data();
    void templates();
    void screensCovered();
    void refusedAndIgnored();
    void localIds();
    void customGrid();
    void customDialog();

private:
    // The site of the running test. init() makes a new one and cleanup() frees it, so windows and
    // settings changed by one test don't reach the next through it.
    std::unique_ptr<SceneSite> m_case;
};

void TstWallSceneSplit::init()
{
    m_case.reset(new SceneSite);
    QVERIFY(m_case->Start());
    SimControl::SetCallLogging(true);
}

void TstWallSceneSplit::cleanup()
{
    // The verdict is kept and checked last because QVERIFY2 returns from the function on failure,
    // which would leave the site standing if it came before the reset.
    const bool dialogsCame = DisarmNextDialogs();
    m_case.reset();
    QVERIFY2(dialogsCame, "an awaited dialog never opened");
}

void TstWallSceneSplit::templates_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<QString>("cells");
    QTest::newRow("0") << 0 << 1 << 1 << "*0";
    QTest::newRow("1") << 1 << 1 << 2 << "*0";
    QTest::newRow("2") << 2 << 1 << 3 << "*0";
    QTest::newRow("3") << 3 << 2 << 2 << "*0";
    // The spans have to fill the grid exactly. Here the left column takes 3 cells, the 2 x 2 block
    // 4 and the two single cells 2, which makes the 9 of a 3 x 3 grid.
    QTest::newRow("4") << 4 << 3 << 3 << "0,0,3,1 0,1,2,2 2,1 2,2";
    QTest::newRow("6") << 6 << 3 << 3 << "0,0,3,1 0,1 0,2,3,1 1,1 2,1";
    QTest::newRow("7") << 7 << 3 << 3 << "0,0,3,1 0,1,3,1 0,2 1,2 2,2";
    QTest::newRow("8") << 8 << 3 << 3 << "0,0,2,2 0,2 1,2 2,0 2,1 2,2";
    QTest::newRow("9") << 9 << 3 << 3 << "0,0,3,1 0,1 0,2 1,1 1,2 2,1 2,2";
    QTest::newRow("10") << 10 << 4 << 4 << "0,0,3,3 0,3 1,3 2,3 *3";
    QTest::newRow("11") << 11 << 3 << 3 << "*0";
    QTest::newRow("12") << 12 << 5 << 5 << "0,0,4,4 0,4 1,4 2,4 3,4 *4";
    QTest::newRow("13") << 13 << 4 << 4 << "0,0,2,2 0,2,2,2 *2";
    QTest::newRow("14") << 14 << 4 << 4 << "0,0 0,1 0,2 0,3 1,0 1,1,2,2 1,3 2,0 2,3 *3";
    QTest::newRow("15") << 15 << 4 << 4 << "*0";
    QTest::newRow("16") << 16 << 5 << 5 << QString(); // built below
    QTest::newRow("17") << 17 << 5 << 5 << "*0";
    // Around the 3 x 3 block at 2,2 lie three 2 x 2 blocks and single cells: 9 + 12 + 28 = 49
    // cells of the 7 x 7 grid, in 32 windows.
    QTest::newRow("18") << 18 << 7 << 7
                        << "0,0,2,2 0,2,2,2 0,4 0,5 0,6 1,4 1,5 1,6 2,0,2,2 2,2,3,3 2,5 2,6 3,5 3,6 4,0 4,1 4,5 4,6 *5";
    QTest::newRow("19") << 19 << 6 << 6 << "*0";
    QTest::newRow("20") << 20 << 8 << 8 << "*0";
}

void TstWallSceneSplit::templates()
{
    QFETCH(int, layout);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(QString, cells);
    QList<Cell> list;
    // A "*" entry runs to the last row, so a full row in front of a larger block can't be written
    // that way in one spec. Three calls are joined instead: 5 cells, then 7 with the block second
    // among them, then 5, giving 17 windows.
    if (layout == 16) {
        // Row 0, then the ring around the 3 x 3 block, then row 4.
        list = Cells("*0", 1, 5);
        list << Cells("1,0 1,1,3,3 1,4 2,0 2,4 3,0 3,4", 5, 5) << Cells("*4", 5, 5);
    } else {
        list = Cells(cells, rows, cols);
    }
    // Comparing the table with the library-side count first means a wrong row in the data shows up
    // here, before any window is made.
    QCOMPARE(list.size(), CCommonUtil::GetWndCountByViewLayout(layout));
    SceneFixture f;
    QVERIFY(f.Load(kScenePzWall));
    // Cleared after Load, so the count of one below belongs to the split alone: all windows of a
    // layout go to the library together.
    SimControl::ClearCalls();
    f.scene.SplitScene(layout);
    QCOMPARE(int(SimControl::CallsOf("VideoWallAddSceneWnds").size()), 1);
    QCOMPARE(f.scene.GetScreens().size(), list.size());
    QVERIFY(!f.scene.GetCurScreen());
    std::list<CVideoWallSceneWndBean> stored;
    QCOMPARE(Svc()->VideoWallGetSceneWndList(kScenePzWall, stored), 0);
    QCOMPARE(int(stored.size()), list.size());
    for (int i = 0; i < list.size(); ++i) {
        const Cell& c = list[i];
        // The expected rectangle comes from the canvas's own grid arithmetic, so this loop checks
        // which cell each window gets. The checks after the loop tie that arithmetic to the wall's
        // origin and far edges.
        const QRect want = f.scene.CalcSplitRect(rows, cols, c.r, c.c, c.rs, c.cs);
        // Looked up by window number and not by position, so the order in which the library
        // returns its list doesn't matter.
        auto it = std::find_if(
            stored.begin(), stored.end(), [i](const CVideoWallSceneWndBean& w) { return w.nWndNo == i + 1; });
        QVERIFY(it != stored.end());
        // Built from two points, QRect keeps right and bottom exactly as given, so wall
        // coordinates can be compared without the off-by-one of a width and height.
        QCOMPARE(QRect(QPoint(it->nLeft, it->nTop), QPoint(it->nRight, it->nBottom)), want);
        QCOMPARE(it->nLocked, 1);
        WallScreen* p = f.scene.FindScreen(it->nWndId);
        QVERIFY(p);
        QVERIFY(p->IsLocked());
    }
    // Cells of the grid in wall units: the first cell starts at the origin and a full-span
    // cell reaches the wall's far edge.
    const QRect whole = f.scene.CalcSplitRect(rows, cols, 0, 0, rows, cols);
    QCOMPARE(whole.topLeft(), QPoint(0, 0));
    QCOMPARE(whole.right(), *f.scene.MaxXPos());
    QCOMPARE(whole.bottom(), *f.scene.MaxYPos());
}

void TstWallSceneSplit::screensCovered()
{
    // Layout 3 on the 2 x 2 DC wall: one window per screen, numbered row by row.
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    f.scene.SplitScene(VIDEO_LAYOUT_3);
    std::list<CVideoWallSceneWndBean> stored;
    Svc()->VideoWallGetSceneWndList(kSceneDcWall, stored);
    QCOMPARE(int(stored.size()), 4);
    // Neighbouring rectangles share their edge: 10080 is the right side of the first and the left
    // side of the second. The list runs row by row, so window 3 is entry 2, the lower left screen.
    const QList<QRect> screens{QRect(QPoint(0, 0), QPoint(10080, 10080)), QRect(QPoint(10080, 0), QPoint(20160, 10080)),
        QRect(QPoint(0, 10080), QPoint(10080, 20160)), QRect(QPoint(10080, 10080), QPoint(20160, 20160))};
    for (const CVideoWallSceneWndBean& w : stored)
        QCOMPARE(QRect(QPoint(w.nLeft, w.nTop), QPoint(w.nRight, w.nBottom)), screens[w.nWndNo - 1]);
}

void TstWallSceneSplit::refusedAndIgnored()
{
    Notices notices;
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    const int before = f.scene.GetScreens().size();
    SimControl::ClearCalls();
    // 17 windows on a wall of 16: refused before anything closes.
    f.scene.SplitScene(VIDEO_LAYOUT_16);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"No more windows allowed."});
    QCOMPARE(notices.types, QList<int>{1});
    // Layout 5 and values above 21 do nothing at all.
    f.scene.SplitScene(VIDEO_LAYOUT_5);
    f.scene.SplitScene(22);
    f.scene.SplitScene(26);
    // The count is unchanged after the refusal and the ignored layouts together, and the missing
    // delete call shows that no window was closed and put back in between.
    QCOMPARE(f.scene.GetScreens().size(), before);
    QVERIFY(SimControl::CallsOf("VideoWallDelSceneWnd").empty());
    QVERIFY(SimControl::CallsOf("VideoWallAddSceneWnds").empty());

    // A refused add leaves the wall without windows and the canvas without new ones.
    SimControl::ForceResult("VideoWallAddSceneWnds", SVC_ERR_NOT_SUPPORTED, 1);
    notices.texts.clear();
    f.scene.SplitScene(VIDEO_LAYOUT_3);
    notices.Settle(1);
    QVERIFY(f.scene.GetScreens().isEmpty());
}

void TstWallSceneSplit::localIds()
{
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall, QSize(900, 450), WALL_SCENE_MODE_ALARM_CFG));
    f.SetWnds({});
    // Asking for an id uses it up, and ids count downwards. If this call returns L, the four new
    // windows get L-1 to L-4.
    const int last = WallScene::NextLocalWndId();
    SimControl::ClearCalls();
    f.scene.SplitScene(VIDEO_LAYOUT_3);
    QCOMPARE(f.scene.GetScreens().size(), 4);
    for (int i = 0; i < 4; ++i)
        QVERIFY(f.scene.FindScreen(last - 1 - i));
    // In the alarm configuration mode the split stays inside the canvas, and the library isn't
    // told of the new windows.
    QVERIFY(SimControl::CallsOf("VideoWallAddSceneWnds").empty());
    // This call takes an id itself, so it returns the one after the four windows, L-5.
    QCOMPARE(WallScene::NextLocalWndId(), last - 5);
}

void TstWallSceneSplit::customGrid()
{
    Notices notices;
    // A 4 x 4 wall of 1080p screens, a minimum window of a quarter screen, 8 windows.
    QTemporaryDir dir;
    QVERIFY(LoadWallSite(dir, [](QJsonArray& walls) {
        QJsonObject wall = walls[0].toObject();
        wall.insert("cols", 4);
        wall.insert("rows", 4);
        wall.insert("windows", QJsonArray());
        // toObject() returned a copy, so the changed wall has to be put back into the array.
        walls[0] = wall;
        SetWallCap(walls, 0, {{"wndLimit", 8}, {"minW", 960}, {"minH", 540}});
    }));
    SceneFixture f;
    QVERIFY(f.Load(kSceneDcWall));
    QString rowMax;
    QString colMax;
    // Must be called before SplitScene, since the handler waits for the next dialog to open. It
    // runs after this lambda has returned, which is why rows and cols are captured by value, while
    // rowMax and colMax outlive it and can be written by reference.
    auto answer = [&](const QString& rows, const QString& cols) {
        OnNextDialog([&, rows, cols](QDialog* dialog) {
            auto* oRow = dialog->findChild<CustomEdit*>("oRow");
            auto* oCol = dialog->findChild<CustomEdit*>("oCol");
            // The maxima show by clamping an entry above them.
            oRow->setText("99");
            // setText doesn't emit editingFinished, so the test does it by hand to make the field
            // clamp its value.
            emit oRow->editingFinished();
            rowMax = oRow->text();
            oCol->setText("99");
            emit oCol->editingFinished();
            colMax = oCol->text();
            // The wanted numbers go in after both maxima have been read, replacing the clamped
            // entries before OK is clicked.
            oRow->setText(rows);
            oCol->setText(cols);
            dialog->findChild<QPushButton*>("btnOk")->click();
        });
    };
    // 3 x 3 is within the maxima of 8 but asks for 9 windows, one over the wall's limit of 8.
    answer("3", "3");
    SimControl::ClearCalls();
    f.scene.SplitScene(VIDEO_LAYOUT_GRID);
    // Four screens of 1920 x 1080 in each direction, divided by the 960 x 540 minimum, allow 7680
    // / 960 = 8 columns and 4320 / 540 = 8 rows.
    QCOMPARE(rowMax, QString("8"));
    QCOMPARE(colMax, QString("8"));
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"The number of windows exceeds the upper limit."});
    QVERIFY(SimControl::CallsOf("VideoWallAddSceneWnds").empty());

    // 2 x 4 is exactly 8 windows: reaching the limit is allowed, passing it isn't.
    answer("2", "4");
    f.scene.SplitScene(VIDEO_LAYOUT_GRID);
    QCOMPARE(f.scene.GetScreens().size(), 8);
    QVERIFY(f.scene.FindScreen(f.scene.GetScreens().first()->GetWndId()));

    // Without a minimum window size the custom choice does nothing.
    QTemporaryDir dir2;
    QVERIFY(LoadWallSite(dir2, [](QJsonArray& walls) { SetWallCap(walls, 0, {{"minW", 0}}); }));
    SceneFixture g;
    QVERIFY(g.Load(kSceneDcWall));
    const int before = g.scene.GetScreens().size();
    g.scene.SplitScene(VIDEO_LAYOUT_GRID);
    QCOMPARE(g.scene.GetScreens().size(), before);
    QVERIFY(!QApplication::activeModalWidget());
}

void TstWallSceneSplit::customDialog()
{
    Notices notices;
    CustomWall dlg(2, 3, 8, 6);
    QCOMPARE(dlg.windowTitle(), QString("Custom"));
    auto* oRow = dlg.findChild<CustomEdit*>("oRow");
    auto* oCol = dlg.findChild<CustomEdit*>("oCol");
    QCOMPARE(oRow->text(), QString("2"));
    QCOMPARE(oCol->text(), QString("3"));
    QCOMPARE(oRow->width(), 160);
    // An entry below the range is raised to 1. This value stays in the field and is what GetRowCol
    // reports at the end, in place of the 3 given at construction.
    oCol->setText("0");
    emit oCol->editingFinished();
    QCOMPARE(oCol->text(), QString("1"));
    dlg.show();
    oRow->clear();
    dlg.findChild<QPushButton*>("btnOk")->click();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"The row or column cannot be empty."});
    QVERIFY(dlg.isVisible());
    // 0 is also the value of QDialog::Rejected, so the result alone couldn't tell an open dialog
    // from a cancelled one; the visibility check above does.
    QCOMPARE(dlg.result(), 0);
    oRow->setText("5");
    dlg.findChild<QPushButton*>("btnOk")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    int rows = 0;
    int cols = 0;
    dlg.GetRowCol(rows, cols);
    QCOMPARE(rows, 5);
    QCOMPARE(cols, 1);
}

HALVERN_TEST_MAIN(TstWallSceneSplit)
#include "tst_wall_scene_split.moc"
} // namespace tst_wall_scene_split
