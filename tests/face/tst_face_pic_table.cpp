// The picture cell and the picture grid: sizes, frames, check boxes, texts, clicks,
// highlight and the check-box operations over grids of mixed cells.
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "face_pictures.h"
#include "face_show_pictrue_wdt.h"
#include "pic_table_widget.h"
#include "test_main.h"

namespace tst_face_pic_table {

namespace {

// The tests compare this with the cell's whole style sheet, so a change of one space or colour in
// the cell's text must be made here as well.
const QString kGrey = QStringLiteral("#picFrame{border:2px solid rgb(224, 227, 230); background-color: #ffffff;}");
const QString kOrange = QStringLiteral("#picFrame{border:2px solid rgb(255, 153, 51); background-color: #ffffff;}");

// A grid from a plan: rows split by "|", "c" a cell with a box, "n" one without, "." no
// cell. Ids run from 10 in walk order; every cell's checkStateChanged lands in spies.
PicTableWidget* MakeGrid(const QString& plan, QList<QSignalSpy*>& spies)
{
    auto* grid = new PicTableWidget;
    // Splitting an empty string gives one empty part, which would make a grid of one row. The
    // check keeps "" a grid with no rows at all.
    const QStringList rows = plan.isEmpty() ? QStringList() : plan.split(QLatin1Char('|'));
    // The longest row sets the column count, so a shorter row ends in places without a cell:
    // "cn|c" has two columns and nothing at row 1, column 1.
    int columns = 0;
    for (const QString& r : rows)
        columns = std::max(columns, int(r.size()));
    grid->setRowCount(rows.size());
    grid->setColumnCount(columns);
    // Only real cells use up an id. In "c.c|.c" the cells get 10 at (0, 0), 11 at (0, 2) and 12 at
    // (1, 1).
    int id = 10;
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row].size(); ++column) {
            const QChar kind = rows[row][column];
            if (kind == QLatin1Char('.'))
                continue;
            auto* cell = new FaceShowPictrueWdt(id++, kind == QLatin1Char('c'), grid);
            // The spies have no parent, so the caller must delete them. The table takes over the
            // cells through setCellWidget.
            spies << new QSignalSpy(cell, &FaceShowPictrueWdt::checkStateChanged);
            grid->setCellWidget(row, column, cell);
        }
    }
    return grid;
}

QList<QLabel*> LabelsIn(QLayout* layout)
{
    QList<QLabel*> labels;
    // A null layout gives an empty list, so a failed lookup shows up as a wrong count and not as a
    // crash. Spacers and nested layouts have no widget and are skipped.
    for (int i = 0; layout && i < layout->count(); ++i)
        if (auto* label = qobject_cast<QLabel*>(layout->itemAt(i)->widget()))
            labels << label;
    return labels;
}

}  // namespace

// QtTest runs the private slots as tests in the order of their declaration. A slot ending in _data
// fills the table for the slot of the same name, which then runs once for each row.
class TstFacePicTable : public QObject
{
    Q_OBJECT

private slots:
    void cellSizes_data();
    void cellSizes();
    void cellFrameAndBox();
    void picturesAndTexts();
    void captionRows_data();
    void captionRows();
    void checkOperations_data();
    void checkOperations();
    void clicksAndHighlight();
};

void TstFacePicTable::cellSizes_data()
{
    QTest::addColumn<QSize>("pic");
    QTest::addColumn<QSize>("cell");
    // An invalid QSize stands for a cell on which SetPicSize is never called. In each row the cell
    // is 2 pixels wider and higher than the picture size: the default 180 x 186 gives 182 x 188,
    // and 220 x 270 gives 222 x 272.
    QTest::newRow("default") << QSize() << QSize(182, 188);
    QTest::newRow("pass-through") << QSize(220, 270) << QSize(222, 272);
    QTest::newRow("alarm records") << QSize(154, 186) << QSize(156, 188);
}

void TstFacePicTable::cellSizes()
{
    QFETCH(QSize, pic);
    QFETCH(QSize, cell);
    FaceShowPictrueWdt w(1, false);
    if (pic.isValid())
        w.SetPicSize(pic.width(), pic.height());
    // Two pictures and a long text ask for more room than one cell has, so a cell that grew with
    // its content would fail the size checks below.
    w.SetPicture({QPixmap::fromImage(Filled(300, 300, Qt::blue)), QPixmap::fromImage(Filled(10, 10, Qt::red))},
                 {QStringLiteral("A long line of text that is wider than any cell")});
    w.SetAlarmSource(QStringLiteral("Gate"));
    // Equal minimum and maximum sizes fix the cell, so no layout around it can stretch or squeeze
    // it.
    QCOMPARE(w.minimumSize(), cell);
    QCOMPARE(w.maximumSize(), cell);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.size(), cell);
    // The cell keeps its size: its pictures take the room it leaves them, never more than
    // the picture size, and lie inside it, so that nothing is cut off.
    const QSize label = pic.isValid() ? pic : QSize(180, 186);
    const QList<QLabel*> labels = LabelsIn(w.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout")));
    QCOMPARE(labels.size(), 2);
    for (QLabel* l : labels) {
        // The hint stays the full picture size even where the label gets less. In the default cell
        // two hints of 180 add up to 360 in a width of 182, so the real widths are only bounded
        // from above.
        QCOMPARE(l->sizeHint(), label);
        QVERIFY(l->width() <= label.width() && l->height() <= label.height());
        QVERIFY(l->width() > 0 && l->height() > 0);
        // The label's rectangle is moved into the cell's coordinates first, because its own
        // position is relative to its direct parent.
        QVERIFY(w.rect().contains(QRect(l->mapTo(&w, QPoint(0, 0)), l->size())));
    }
}

void TstFacePicTable::cellFrameAndBox()
{
    FaceShowPictrueWdt plain(3, false);
    QCOMPARE(plain.GetId(), 3);
    QVERIFY(!plain.GetCheckBox());
    QVERIFY(!plain.findChild<QCheckBox*>());
    QCOMPARE(plain.styleSheet(), kGrey);
    plain.SetSelected(true);
    QCOMPARE(plain.styleSheet(), kOrange);
    plain.SetSelected(false);
    QCOMPARE(plain.styleSheet(), kGrey);

    FaceShowPictrueWdt boxed(-7, true);
    // A negative id comes back unchanged, so the cell gives no special meaning to the sign.
    QCOMPARE(boxed.GetId(), -7);
    QCheckBox* box = boxed.GetCheckBox();
    QVERIFY(box);
    QCOMPARE(box->parentWidget(), &boxed);
    QCOMPARE(box->pos(), QPoint(15, 15));
    QVERIFY(!box->isChecked());
    QSignalSpy spy(&boxed, &FaceShowPictrueWdt::checkStateChanged);
    box->setChecked(true);
    box->setChecked(false);
    // Changing the box from code must stay silent: checkStateChanged reports the user's clicks
    // only. The grid operations in checkOperations depend on the same rule.
    QCOMPARE(spy.count(), 0);
    boxed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&boxed));
    // The box was left unchecked above, so this one click must check it and send exactly one
    // signal.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(spy.count(), 1);
    QVERIFY(box->isChecked());
}

void TstFacePicTable::picturesAndTexts()
{
    FaceShowPictrueWdt w(1, false);
    w.SetPicSize(50, 60);
    const QImage first = Filled(50, 60, Qt::blue);
    const QImage second = Filled(50, 60, Qt::green);
    // Empty texts get no label. Of the four entries only the second and fourth remain, which gives
    // two labels in their given order.
    w.SetPicture({QPixmap::fromImage(first), QPixmap::fromImage(second)},
                 {QString(), QStringLiteral("Zhang Wei"), QString(), QStringLiteral("Male")});
    const QList<QLabel*> pics = LabelsIn(w.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout")));
    QCOMPARE(pics.size(), 2);
    // The pictures already have the label's size, so no scaling blends the colours, and the two
    // colours prove that the order is kept.
    QCOMPARE(pics[0]->pixmap(Qt::ReturnByValue).toImage().pixelColor(1, 1), QColor(Qt::blue));
    QCOMPARE(pics[1]->pixmap(Qt::ReturnByValue).toImage().pixelColor(1, 1), QColor(Qt::green));
    for (QLabel* pic : pics) {
        QCOMPARE(pic->sizeHint(), QSize(50, 60));
        QCOMPARE(pic->maximumSize(), QSize(50, 60));
        QCOMPARE(pic->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }
    const QList<QLabel*> texts = LabelsIn(w.findChild<QVBoxLayout*>(QStringLiteral("verticalLayout")));
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts[0]->text(), QStringLiteral("Zhang Wei"));
    QCOMPARE(texts[1]->text(), QStringLiteral("Male"));
}

void TstFacePicTable::captionRows_data()
{
    QTest::addColumn<QSize>("pic");
    QTest::addColumn<bool>("beside");
    // A value beside its caption while the cell's width holds both, else under it.
    QTest::newRow("wide cell") << QSize(400, 300) << true;
    // The default cell is 182 pixels wide, too narrow for a caption and its value side by side, so
    // each value goes under its caption.
    QTest::newRow("default cell") << QSize() << false;
}

void TstFacePicTable::captionRows()
{
    QFETCH(QSize, pic);
    QFETCH(bool, beside);
    FaceShowPictrueWdt w(1, false);
    if (pic.isValid())
        w.SetPicSize(pic.width(), pic.height());
    auto* column = w.findChild<QVBoxLayout*>(QStringLiteral("verticalLayout"));
    QCOMPARE(column->count(), 0);
    // The time is set before the source, yet the source is expected in the first row below. The
    // place of a row must not depend on the order of the calls.
    w.SetAlarmTime(QStringLiteral("2031/03/15"));
    w.SetAlarmSource(QStringLiteral("Gate 1"));
    // A second value for the same caption replaces the first. Were it added as a new row, the grid
    // would hold six labels and not four.
    w.SetAlarmSource(QStringLiteral("Gate 2"));
    // One caption grid, placed once.
    QCOMPARE(column->count(), 1);
    auto* grid = qobject_cast<QGridLayout*>(column->itemAt(0)->layout());
    QVERIFY(grid);
    auto text = [grid](int row, int col) {
        QLayoutItem* item = grid->itemAtPosition(row, col);
        auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
        return label ? label->text() : QStringLiteral("<none>");
    };
    QCOMPARE(w.findChildren<QLabel*>().size(), 4);
    // Shown, every text whole in the room it has.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QString rows[][2] = {{"Alarm Source", "Gate 2"}, {"Time", "2031/03/15"}};
    for (int row = 0; row < 2; ++row) {
        // With the value beside its caption, row r uses (r, 0) and (r, 1). With the value below,
        // it uses (2r, 0) and (2r + 1, 0), so "Time" is at row 2 and its value at row 3.
        QCOMPARE(text(beside ? row : 2 * row, 0), rows[row][0]);
        QCOMPARE(text(beside ? row : 2 * row + 1, beside ? 1 : 0), rows[row][1]);
    }
    for (QLabel* label : w.findChildren<QLabel*>()) {
        // This needs the shown window, since the labels get their final widths when the layout
        // runs. The message names the text that does not fit.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
            qPrintable(label->text()));
    }
}

void TstFacePicTable::checkOperations_data()
{
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("allChecked");
    QTest::addColumn<QList<int>>("checked");  // after a seed of 99
    // Steps: "all1"/"all0" SetAllChecked, "ids:a,b" SetCheckedIds ("ids:" empty).
    QTest::newRow("empty grid") << "" << QStringList{"all1"} << true << QList<int>{99};
    QTest::newRow("empty cells only") << "..|." << QStringList{"all1"} << true << QList<int>{99};
    // A cell without a box counts as not checked, so IsAllChecked is false here, while a grid with
    // no cells at all counts as all checked.
    QTest::newRow("no boxes") << "nn|n" << QStringList{"all1", "ids:10,11"} << false << QList<int>{99};
    QTest::newRow("untouched boxes") << "cc" << QStringList{} << false << QList<int>{99};
    QTest::newRow("all set, gaps skipped") << "c.c|.c" << QStringList{"all1"} << true << QList<int>{99, 10, 11, 12};
    QTest::newRow("all set, then cleared") << "cc|c" << QStringList{"all1", "all0"} << false << QList<int>{99};
    // The boxless cell still uses id 11, so the checked ids are 10 and 12, and that one cell keeps
    // IsAllChecked false.
    QTest::newRow("one cell without box") << "cn|c" << QStringList{"all1"} << false << QList<int>{99, 10, 12};
    QTest::newRow("ids add to the checked") << "ccc|cc" << QStringList{"ids:13", "ids:10,99"} << false
                                            << QList<int>{99, 10, 13};
    // The ids come back in walk order, whatever the order in which they were set.
    QTest::newRow("ids of every cell") << "cc|c" << QStringList{"ids:12,11,10"} << true << QList<int>{99, 10, 11, 12};
    QTest::newRow("empty id list") << "cc" << QStringList{"ids:10", "ids:"} << false << QList<int>{99, 10};
    QTest::newRow("ids skip boxless") << "nc" << QStringList{"ids:10,11"} << false << QList<int>{99, 11};
}

void TstFacePicTable::checkOperations()
{
    QFETCH(QString, plan);
    QFETCH(QStringList, steps);
    QFETCH(bool, allChecked);
    QFETCH(QList<int>, checked);
    QList<QSignalSpy*> spies;
    // The grid goes away at the end of the function, after the spies on its cells have been
    // deleted.
    std::unique_ptr<PicTableWidget> grid(MakeGrid(plan, spies));
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1String("all"))) {
            grid->SetAllChecked(step == QLatin1String("all1"));
        } else {
            QList<int> ids;
            // mid(4) drops "ids:". Without SkipEmptyParts the bare step "ids:" would leave one
            // empty part, which toInt turns into the id 0.
            for (const QString& id : step.mid(4).split(QLatin1Char(','), Qt::SkipEmptyParts))
                ids << id.toInt();
            grid->SetCheckedIds(ids);
        }
    }
    QCOMPARE(grid->IsAllChecked(), allChecked);
    // The seed shows that GetCheckedIds appends to the caller's list: 99 must still be there, and
    // first.
    QList<int> got{99};
    grid->GetCheckedIds(got);
    QCOMPARE(got, checked);
    for (QSignalSpy* spy : spies)
        QCOMPARE(spy->count(), 0);
    qDeleteAll(spies);
}

void TstFacePicTable::clicksAndHighlight()
{
    QList<QSignalSpy*> spies;
    std::unique_ptr<PicTableWidget> grid(MakeGrid(QStringLiteral("nn|n"), spies));
    qDeleteAll(spies);
    // Columns of 190 and rows of 200 hold the default cell of 182 x 188 whole, and all of them,
    // 380 x 400, fit into the grid's 420 x 430, so the clicks below reach their cells.
    for (int c = 0; c < 2; ++c)
        grid->setColumnWidth(c, 190);
    for (int r = 0; r < 2; ++r)
        grid->setRowHeight(r, 200);
    grid->resize(420, 430);
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    QSignalSpy clicked(grid.get(), &PicTableWidget::picClicked);
    FaceShowPictrueWdt* a = grid->PicAt(0, 1);
    FaceShowPictrueWdt* b = grid->PicAt(1, 0);
    QCOMPARE(a->GetId(), 11);

    // Nothing current yet; an unknown id changes nothing.
    grid->SetCurrentPic(55);
    QCOMPARE(grid->currentRow(), -1);

    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(clicked.count(), 1);
    // takeFirst also empties the spy, so each later count covers only what has happened since.
    QCOMPARE(clicked.takeFirst().at(0).toInt(), 11);
    QCOMPARE(a->styleSheet(), kOrange);

    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(clicked.takeFirst().at(0).toInt(), 12);
    // Only one cell is highlighted at a time: choosing the next one must turn the last one grey
    // again.
    QCOMPARE(a->styleSheet(), kGrey);
    QCOMPARE(b->styleSheet(), kOrange);

    // The empty part of the last row.
    const QRect empty = grid->visualRect(grid->model()->index(1, 1));
    // Row 1 of "nn|n" has no cell in column 1, so the click goes to the viewport itself, in whose
    // coordinates visualRect answers. The count of 0 also shows that the click on b sent one
    // signal and no more.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, empty.center());
    QCOMPARE(clicked.count(), 0);

    // A choice made from code moves the current cell and the highlight as a click does, but sends
    // no picClicked, as the last count confirms.
    grid->SetCurrentPic(10);
    QCOMPARE(grid->currentRow(), 0);
    QCOMPARE(grid->currentColumn(), 0);
    QCOMPARE(grid->PicAt(0, 0)->styleSheet(), kOrange);
    QCOMPARE(b->styleSheet(), kGrey);
    // An unknown id leaves the present choice alone and does not clear it.
    grid->SetCurrentPic(77);
    QCOMPARE(grid->currentColumn(), 0);
    QCOMPARE(clicked.count(), 0);
}

// The moc include after this line is needed because the Q_OBJECT class is declared in a source
// file and not in a header.
HALVERN_TEST_MAIN(TstFacePicTable)
#include "tst_face_pic_table.moc"
} // namespace tst_face_pic_table
