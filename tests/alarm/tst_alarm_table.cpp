// The alarm table shared by the alarm lists: the model's columns, checks and level
// filter, the view's preview button, double click and hiding, and the delegate's level
// cell.
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include "alarm_delegate.h"
#include "alarm_record_model_ex.h"
#include "alarm_record_view_ex.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_alarm_table {

namespace {

CAlarmBean Alarm(long long id, int level)
{
    CAlarmBean a;
    a.lAlarmId = id;
    a.nLevel = level;
    a.strSrcName = "Cam " + std::to_string(id);
    a.strTime = "2026-12-14 10:20:0" + std::to_string(id % 10);
    return a;
}

// A table as the alarm lists build it: view, model over the owner's list, delegate.
struct Table {
    QList<CAlarmBean> records;
    AlarmRecordViewEx view;
    ALarmRecordModelEx model{&view, &records};
    AlarmDelegate delegate{nullptr, &view, &records};

    explicit Table(const QList<int>& levels)
    {
        for (int i = 0; i < levels.size(); ++i)
            records << Alarm(i + 1, levels.at(i));
        model.SetShownLevels({0, 1, 2, 3, 4});
        view.setModel(&model);
        view.setItemDelegate(&delegate);
        view.resize(900, 300);
        model.RefreshModel();
    }
    QList<int> HiddenRows() const
    {
        QList<int> rows;
        for (int row = 0; row < records.size(); ++row)
            if (view.isRowHidden(row))
                rows << row;
        return rows;
    }
    void Check(int row, Qt::CheckState state)
    {
        QVERIFY(model.setData(model.index(row, ALarmRecordModelEx::ColCheck), int(state), Qt::CheckStateRole));
    }
    // Sends a mouse event to the view's viewport at pos.
    void Mouse(QEvent::Type type, const QPoint& pos, Qt::MouseButton button = Qt::NoButton)
    {
        QMouseEvent e(type, pos, view.viewport()->mapToGlobal(pos), button,
            type == QEvent::MouseMove ? Qt::MouseButtons() : Qt::MouseButtons(button), Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &e);
    }
    // Paints the preview cell of row, which records the row's button rectangle.
    QRect PaintPreview(int row)
    {
        const QRect cell = view.visualRect(model.index(row, ALarmRecordModelEx::ColPreview));
        view.viewport()->repaint(cell);
        return cell;
    }
};

} // namespace

class TstAlarmTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void columns();
    void outsideTheRecords();
    void levelFilter_data();
    void levelFilter();
    void checkedOnceByWholeId();
    void checkAllFollowsTheFilter();
    void sortReordersOwnersList();
    void previewButton();
    void doubleClickAndHide();
    void levelCell_data();
    void levelCell();

private:
    TestSite* m_site = nullptr;
};

void TstAlarmTable::initTestCase()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstAlarmTable::cleanupTestCase()
{
    delete m_site;
}

void TstAlarmTable::columns()
{
    Table t({2});
    QCOMPARE(t.model.columnCount(), 7);
    QStringList headers;
    for (int c = 0; c < t.model.columnCount(); ++c)
        headers << t.model.headerData(c, Qt::Horizontal).toString();
    QCOMPARE(
        headers, (QStringList{"√", "Alarm Time", "Alarm Source", "Alarm Type", "Alarm Level", "Remarks", "Preview"}));
    QStringList shown;
    for (int c = 0; c < t.model.columnCount(); ++c)
        shown << t.model.index(0, c).data().toString();
    // The type text stays empty until the alarm type texts exist; level and preview are painted.
    QCOMPARE(shown, (QStringList{"", "2026-12-14 10:20:01", "Cam 1", "", "", "", ""}));
    QCOMPARE(t.model.index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

// An index outside the records, or a model without records or view, answers nothing
// and changes nothing.
void TstAlarmTable::outsideTheRecords()
{
    Table t({0, 1});
    // The owner shortened its list since the index was made.
    const QModelIndex beyond = t.model.index(1, 1);
    t.records.removeLast();
    QVERIFY(!t.model.data(beyond).isValid());
    QVERIFY(!t.model.data(beyond, Qt::CheckStateRole).isValid());
    QVERIFY(!t.model.data(QModelIndex()).isValid());
    QVERIFY(!t.model.setData(QModelIndex(), int(Qt::Checked), Qt::CheckStateRole));
    QVERIFY(t.model.setData(beyond, int(Qt::Checked), Qt::CheckStateRole));
    // Other columns and roles are taken and ignored.
    QVERIFY(t.model.setData(t.model.index(0, 1), int(Qt::Checked), Qt::CheckStateRole));
    QVERIFY(t.model.setData(t.model.index(0, 0), QStringLiteral("x"), Qt::EditRole));
    QVERIFY(t.model.Ticks().Ids().isEmpty());

    ALarmRecordModelEx bare(nullptr, nullptr);
    QCOMPARE(bare.rowCount(), 0);
    bare.SetShownLevels({});
    bare.RefreshModel();
    bare.CheckAllRows();
    QVERIFY(bare.Ticks().Ids().isEmpty());
}

void TstAlarmTable::levelFilter_data()
{
    QTest::addColumn<QList<int>>("shownLevels");
    QTest::addColumn<QList<int>>("hidden"); // rows of levels 0, 1, 2, 3, 4 and 7
    QTest::newRow("all five levels") << QList<int>{0, 1, 2, 3, 4} << QList<int>{5};
    QTest::newRow("none") << QList<int>{} << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("levels 2 and 4") << QList<int>{4, 2} << QList<int>{0, 1, 3, 5};
}

void TstAlarmTable::levelFilter()
{
    QFETCH(QList<int>, shownLevels);
    QFETCH(QList<int>, hidden);
    Table t({0, 1, 2, 3, 4, 7});
    t.model.SetShownLevels(shownLevels);
    t.model.RefreshModel();
    QCOMPARE(t.HiddenRows(), hidden);
    QCOMPARE(t.model.rowCount(), 6);
    // Shown again at the next refresh with every level.
    t.model.SetShownLevels({0, 1, 2, 3, 4});
    t.model.RefreshModel();
    QCOMPARE(t.HiddenRows(), QList<int>{5});
}

// Checked twice, an id is kept once: one uncheck unchecks the row. Ids are whole.
void TstAlarmTable::checkedOnceByWholeId()
{
    Table t({0, 1});
    t.Check(1, Qt::Checked);
    t.Check(1, Qt::Checked);
    QCOMPARE(t.model.Ticks().Ids(), QList<long long>{2});
    t.Check(1, Qt::Unchecked);
    QVERIFY(t.model.Ticks().Ids().isEmpty());
    QCOMPARE(t.model.index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    t.records[0].lAlarmId = 0x700000009LL;
    t.Check(0, Qt::Checked);
    QCOMPARE(t.model.Ticks().Ids(), QList<long long>{0x700000009LL});
}

void TstAlarmTable::checkAllFollowsTheFilter()
{
    Table t({0, 1, 2, 3, 4});
    t.Check(0, Qt::Checked);
    t.Check(2, Qt::Checked);
    t.Check(4, Qt::Checked);
    t.model.CheckAllRows();
    QCOMPARE(t.model.Ticks().Ids(), (QList<long long>{1, 2, 3, 4, 5}));
    t.model.CheckAllRows();
    QVERIFY(t.model.Ticks().Ids().isEmpty());

    // With a row hidden the counts differ: every press checks the visible rows.
    t.model.SetShownLevels({0, 1, 3, 4});
    t.model.RefreshModel();
    t.model.CheckAllRows();
    QCOMPARE(t.model.Ticks().Ids(), (QList<long long>{1, 2, 4, 5}));
    t.model.CheckAllRows();
    QCOMPARE(t.model.Ticks().Ids(), (QList<long long>{1, 2, 4, 5}));
}

// Sorting moves the owner's records themselves.
void TstAlarmTable::sortReordersOwnersList()
{
    Table t({0, 1, 2});
    t.model.sort(ALarmRecordModelEx::ColTime, Qt::DescendingOrder);
    QList<long long> ids;
    for (const CAlarmBean& a : t.records)
        ids << a.lAlarmId;
    QCOMPARE(ids, (QList<long long>{3, 2, 1}));
    QCOMPARE(t.model.index(0, ALarmRecordModelEx::ColSource).data().toString(), QStringLiteral("Cam 3"));
}

// Only the painted row's 16-pixel button hovers and opens a preview.
void TstAlarmTable::previewButton()
{
    Table t({0, 1, 2});
    t.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.view));
    QSignalSpy preview(&t.view, &AlarmRecordViewEx::openPreviewSig);
    const QRect cell = t.PaintPreview(1);
    QVERIFY(cell.isValid());
    const QPoint button(cell.left() + 34, cell.center().y());
    const QPoint beside(cell.left() + 10, cell.center().y());

    t.Mouse(QEvent::MouseMove, button);
    QCOMPARE(t.view.HoverButtonRow(), 1);
    QCOMPARE(t.view.cursor().shape(), Qt::PointingHandCursor);
    t.Mouse(QEvent::MouseMove, beside);
    QCOMPARE(t.view.HoverButtonRow(), -1);
    QCOMPARE(t.view.cursor().shape(), Qt::ArrowCursor);

    t.Mouse(QEvent::MouseButtonPress, beside, Qt::LeftButton);
    t.Mouse(QEvent::MouseButtonRelease, beside, Qt::LeftButton);
    QCOMPARE(preview.count(), 0);
    t.PaintPreview(1);
    t.Mouse(QEvent::MouseButtonPress, button, Qt::LeftButton);
    t.Mouse(QEvent::MouseButtonRelease, button, Qt::LeftButton);
    QCOMPARE(preview.count(), 1);
    QCOMPARE(preview.at(0).at(0).toInt(), 1);

    // Painting another row's button takes the rectangle from row 1.
    const QRect other = t.PaintPreview(2);
    t.Mouse(QEvent::MouseButtonPress, button, Qt::LeftButton);
    t.Mouse(QEvent::MouseButtonRelease, button, Qt::LeftButton);
    QCOMPARE(preview.count(), 1);
    t.Mouse(QEvent::MouseMove, QPoint(other.left() + 34, other.center().y()));
    QCOMPARE(t.view.HoverButtonRow(), 2);
}

void TstAlarmTable::doubleClickAndHide()
{
    Table t({0, 1});
    t.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.view));
    QSignalSpy listWanted(&t.view, &AlarmRecordViewEx::hiddenAlarmList);
    QSignalSpy hidden(&t.view, &AlarmRecordViewEx::hideViewSig);
    const QPoint inRow = t.view.visualRect(t.model.index(0, 1)).center();
    t.Mouse(QEvent::MouseButtonDblClick, inRow, Qt::RightButton);
    QCOMPARE(listWanted.count(), 0);
    t.Mouse(QEvent::MouseButtonDblClick, inRow, Qt::LeftButton);
    QCOMPARE(listWanted.count(), 1);
    QCOMPARE(hidden.count(), 0);
    t.view.hide();
    QCOMPARE(hidden.count(), 1);
}

void TstAlarmTable::levelCell_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QColor>("square");
    QTest::addColumn<bool>("logged");
    QTest::newRow("level 0: red") << 0 << QColor(255, 0, 0) << false;
    QTest::newRow("level 4") << 4 << QColor(255, 206, 57) << false;
    QTest::newRow("level outside 0 to 4: white") << 9 << QColor(Qt::white) << true;
}

// The level square is centred in the Level cell, its text to its left.
void TstAlarmTable::levelCell()
{
    QFETCH(int, level);
    QFETCH(QColor, square);
    QFETCH(bool, logged);
    Table t({level});
    t.model.SetShownLevels({level});
    t.model.RefreshModel();
    t.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.view));
    SimControl::ClearLog();
    const QRect cell = t.view.visualRect(t.model.index(0, ALarmRecordModelEx::ColLevel));
    const QImage shot = t.view.viewport()->grab(cell).toImage();
    const int cx = (cell.width() - 1) / 2;
    const int y0 = (cell.height() - 1 - 11) / 2;
    QCOMPARE(QColor(shot.pixel(cx, y0 + 6)), square);
    // Some text is drawn left of the square only when the level has one.
    bool text = false;
    for (int x = 0; x < cx - 8 && !text; ++x)
        for (int y = y0; y <= y0 + 11 && !text; ++y)
            text = QColor(shot.pixel(x, y)) != QColor(shot.pixel(0, 1));
    QCOMPARE(text, !logged);
    QCOMPARE(TestSite::Logged(4, QStringLiteral("Invalid alarm level [%1]").arg(level)), logged);
}

HALVERN_TEST_MAIN(TstAlarmTable)
#include "tst_alarm_table.moc"
} // namespace tst_alarm_table
