// The column recording-file tree over the stand-in's recordings: texts, check
// propagation, hiding, removal, the header, the painter and the download tooltip.
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStringListModel>
#include <QToolTip>
#include <QtTest>

#include "file_tree_delegate.h"
#include "file_tree_model.h"
#include "file_tree_view_ex.h"
#include "lists_fixture.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_file_tree {

using namespace lists;

namespace {
// The channel whose recordings init() fetches and "Day" shows. Recording() gives its made-up rows
// the same id.
const CHN_ID kNvr = MakeChnId(1, 1);

// Cuts the alpha byte off, because QColor::rgb() sets it to 0xff while the tests mask their pixels
// to 24 bits. "#dce1e4" therefore becomes 0x00dce1e4 and compares equal to image.pixel(x, y) &
// 0xffffff.
QRgb Rgb(const char* name)
{
    return QColor(name).rgb() & 0xffffff;
}

// Children of valid indexes whose parent index carries no item.
class OrphanModel : public QAbstractItemModel
{
public:
    // The internal pointer is just a tag for the level: null for a top-level index, the model's
    // own address for a child. It is no FileTreeItem, so code under test must not read it as one.
    // No range check is made, so a child can be had although rowCount() reports none.
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override
    {
        return createIndex(row, column, parent.isValid() ? const_cast<OrphanModel*>(this) : nullptr);
    }
    QModelIndex parent(const QModelIndex& child) const override
    {
        // The parent of a child is a valid index with a null internal pointer. That is the case
        // missingItems() needs: isValid() passes, yet no item can be reached through it.
        return child.internalPointer() ? createIndex(0, 0, nullptr) : QModelIndex();
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 1; }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return 1; }
    QVariant data(const QModelIndex&, int = Qt::DisplayRole) const override { return QVariant(); }
};
} // namespace

// QtTest runs initTestCase() once, then init() and cleanup() around each test function and each
// data row, so every run starts with its own site, view and model. init() also fetches the
// recordings; most tests then call Build() to turn them into rows and hand the model to the view.
// Tests address groups by their fixed positions: 0 "Day", 1 "Empty", 2 "Two".
class TstFileTree : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void texts_data();
    void texts();
    void siteRecordings();
    void checks();
    void hiddenRows();
    void hideEmptyTopLevel();
    void removal();
    void missingItems();
    void header();
    void painter();
    void downloadTooltip();
    void modelTester();

private:
    // Groups "Day" (the site's recordings of kNvr), "Empty" and "Two" (two made up).
    void Build();
    // Returns the model's own node, not the local source, so the result can be passed to AddItem()
    // as the parent of further rows.
    FileTreeItem* Group(const QString& name);
    // The caller owns the returned item and deletes it after AddItem(), which keeps a copy. With
    // the default download of 0 the row is not downloadable and gets no tooltip.
    FileTreeItem* Recording(int begin, int end, int type, int download = 0);
    TestSite* m_site = nullptr;
    FileTreeViewEx* m_view = nullptr;
    FileTreeModel* m_model = nullptr;
    // The order matters: Build() adds one row per entry, so row r of "Day" stands for entry r and
    // the tests find the expected record with std::next().
    RECORD_LIST m_records;
};

void TstFileTree::initTestCase()
{
    // At() converts local times, so the zone must be fixed before any test calls it. Asia/Shanghai
    // is UTC+8, which makes 00:00 of kDay 16:00 UTC of the day before, on whatever machine the
    // tests run.
    FixZone();
}

void TstFileTree::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    // Noon of the day after kDay, 20 March 2026, so the whole search window below lies in the
    // past.
    SimControl::SetNow(At(kDay.addDays(1), 12));
    m_view = new FileTreeViewEx;
    m_view->resize(600, 400);
    // The view is also the model's parent, which is why cleanup() deletes the view alone. The
    // model works with the view's hidden rows too: hiddenRows() and hideEmptyTopLevel() depend on
    // both knowing each other before setModel() is called.
    m_model = new FileTreeModel(m_view, m_view);
    m_records.clear();
    QCOMPARE(CServiceManager::GetInstance()->AvSearchRecord(
                 kNvr, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, At(kDay, 0), At(kDay, 23, 59, 59), m_records),
        0);
    // Three is the least the tests can work with: they address rows 0 to 2 of "Day", and removal()
    // takes two rows away and expects the third record to be left at row 0.
    QVERIFY(m_records.size() >= 3);
}

void TstFileTree::cleanup()
{
    // Detached first, because a child object is destroyed by the QObject base of the view, when
    // the tree-view part of it is already gone. The site goes last, after the view and model that
    // were built on top of it.
    m_view->setModel(nullptr);
    delete m_view; // the model with it
    m_view = nullptr;
    m_model = nullptr;
    delete m_site;
    m_site = nullptr;
}

FileTreeItem* TstFileTree::Group(const QString& name)
{
    // A local source is enough, since AddItem() copies it.
    FileTreeItem source;
    source.bean.nGroup = 1;
    source.bean.strName = name;
    return m_model->AddItem(&source);
}

FileTreeItem* TstFileTree::Recording(int begin, int end, int type, int download)
{
    auto* item = new FileTreeItem;
    item->bean.record.lChnId = kNvr;
    item->bean.record.nBegin = begin;
    item->bean.record.nEnd = end;
    item->bean.record.nType = type;
    item->bean.nDownload = download;
    return item;
}

// Builds "Day" with n downloadable recordings, "Empty" without children, and "Two" with recordings
// from 20:00 to 20:30 and from 21:00 to 21:30. The view gets the model when all rows are in place.
void TstFileTree::Build()
{
    FileTreeItem* day = Group("Day");
    for (const CRecordBean& rec : m_records) {
        FileTreeItem source;
        source.bean.record = rec;
        source.bean.nDownload = 1;
        // The button and its hover icon sit at the same position, 0, of two parallel lists.
        // downloadTooltip() expects hoveredButton to hold that position, 0, and not the button's
        // number, 3.
        source.buttons.append(TreeItemButton(3, ":/pic/button/play_normal.png"));
        source.buttonHoverIcons << ":/pic/button/play_active.png";
        m_model->AddItem(&source, day);
    }
    Group("Empty");
    FileTreeItem* two = Group("Two");
    for (int i = 0; i < 2; ++i) {
        // The loop index doubles as the record type, so the first row is type 0 and the second
        // type 1. Neither is downloadable, which downloadTooltip() relies on for its negative
        // case.
        FileTreeItem* rec = Recording(At(kDay, 20 + i), At(kDay, 20 + i, 30), i);
        m_model->AddItem(rec, two);
        delete rec;
    }
    m_view->setModel(m_model);
}

// The spans sit around the padding limits. 3725 s is 1 * 3600 + 2 * 60 + 5, shown as 01:02:05;
// 35999 s still needs a leading zero for the hours and 36000 s does not. 360000 s must read
// 100:00:00, so hours neither wrap at 24 nor stop at two digits. Among the types, 1 reads "Alarm"
// and 0, 2 and 4 read "General".
void TstFileTree::texts_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("spanText");
    QTest::addColumn<QString>("typeText");
    QTest::newRow("1 h 2 min 5 s, alarm") << 3725 << 1 << "01:02:05" << "Alarm";
    QTest::newRow("10 h") << 36000 << 0 << "10:00:00" << "General";
    QTest::newRow("100 h") << 360000 << 2 << "100:00:00" << "General";
    QTest::newRow("just below 10 h") << 35999 << 1 << "09:59:59" << "Alarm";
    QTest::newRow("10 min") << 600 << 4 << "00:10:00" << "General";
    QTest::newRow("nothing") << 0 << 0 << "00:00:00" << "General";
}

void TstFileTree::texts()
{
    QFETCH(int, span);
    QFETCH(int, type);
    QFETCH(QString, spanText);
    QFETCH(QString, typeText);
    FileTreeItem* group = Group("Day");
    const int begin = At(kDay, 8, 30, 15);
    // The end may fall on a later day, as the text depends on the difference alone: with the 100 h
    // span it is 12:30:15 on 23 March.
    FileTreeItem* source = Recording(begin, begin + span, type);
    m_model->AddItem(source, group);
    delete source;
    m_view->setModel(m_model);
    const QModelIndex g = m_model->index(0, 0);
    // Five columns, of which a recording fills the first three with text and a group just the
    // first. The others must answer an invalid QVariant rather than an empty string.
    QCOMPARE(m_model->columnCount(g), 5);
    QCOMPARE(g.data().toString(), QString("Day"));
    for (int c = 1; c < 5; ++c)
        QVERIFY(!m_model->index(0, c).data().isValid());
    QCOMPARE(m_model->index(0, 0, g).data().toString(),
        QString::fromStdString(CCommonUtil::GetLocalTimeString(begin)));
    QCOMPARE(m_model->index(0, 1, g).data().toString(), spanText);
    QCOMPARE(m_model->index(0, 2, g).data().toString(), typeText);
    QVERIFY(!m_model->index(0, 3, g).data().isValid());
    QVERIFY(!m_model->index(0, 4, g).data().isValid());
}

void TstFileTree::siteRecordings()
{
    Build();
    const QModelIndex day = m_model->index(0, 0);
    QCOMPARE(m_model->rowCount(day), int(m_records.size()));
    int row = 0;
    for (const CRecordBean& rec : m_records) {
        const QModelIndex first = m_model->index(row, 0, day);
        QCOMPARE(first.data().toString(), QString::fromStdString(CCommonUtil::GetLocalTimeString(rec.nBegin)));
        QCOMPARE(m_model->index(row, 1, day).data().toString(), FileTreeItem::SpanText(rec.nEnd - rec.nBegin));
        QCOMPARE(m_model->index(row, 2, day).data().toString(), QString(rec.nType == 1 ? "Alarm" : "General"));
        // The check box belongs to column 0; the other column tested can be selected but not
        // checked.
        QCOMPARE(m_model->flags(first), Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        QCOMPARE(m_model->flags(m_model->index(row, 1, day)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        ++row;
    }
    // Copies of the source rows, in tree order, each before its children.
    QList<FileTreeItem*> all;
    m_model->GetAllItems(nullptr, all);
    // Three groups, n recordings and the two rows of "Two". With n = 3 that is 8 items: "Day" at
    // 0, its recordings at 1 to 3, "Empty" at 4 and "Two" at 5. Hence "Empty" is looked up at n +
    // 1.
    QCOMPARE(all.size(), 3 + int(m_records.size()) + 2);
    QCOMPARE(all.at(0)->bean.strName, QString("Day"));
    QVERIFY(m_model->IsTopLevel(all.at(0)));
    QVERIFY(!m_model->IsTopLevel(all.at(1)));
    QCOMPARE(all.at(1)->bean.record, m_records.front());
    QCOMPARE(all.at(1)->buttons, QList<TreeItemButton>({TreeItemButton(3, ":/pic/button/play_normal.png")}));
    QCOMPARE(all.at(1)->buttonHoverIcons, QStringList{":/pic/button/play_active.png"});
    QCOMPARE(all.at(int(m_records.size()) + 1)->bean.strName, QString("Empty"));
    // The playing recording answers true for the user role.
    CRecordBean playing = *std::next(m_records.begin());
    m_model->SetCurrentRecord(playing);
    for (int r = 0; r < m_model->rowCount(day); ++r)
        QCOMPARE(m_model->index(r, 0, day).data(Qt::UserRole).toBool(), r == 1);
    QVERIFY(!m_model->index(1, 1, day).data(Qt::UserRole).isValid());
}

void TstFileTree::checks()
{
    Build();
    // The spy shows that one setData() call on a check box gives one signal, however many rows
    // change with it.
    QSignalSpy changed(m_model, &FileTreeModel::check_changed);
    const QModelIndex day = m_model->index(0, 0);
    const int rows = m_model->rowCount(day);
    QCOMPARE(day.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(m_model->setData(day, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(changed.count(), 1);
    for (int r = 0; r < rows; ++r)
        QCOMPARE(m_model->index(r, 0, day).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(day.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // Another group stays as it was.
    QCOMPARE(m_model->index(0, 0, m_model->index(2, 0)).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Unchecking one recording unchecks its group.
    QVERIFY(m_model->setData(m_model->index(1, 0, day), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(changed.count(), 2);
    // The group has no partial state: with one visible child unchecked and the others checked it
    // reads Unchecked.
    QCOMPARE(day.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(!m_model->AllChildrenChecked(day));
    // Checking it again completes the group; unchecking the group clears every row.
    m_model->setData(m_model->index(1, 0, day), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(day.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    m_model->setData(day, Qt::Unchecked, Qt::CheckStateRole);
    // Four calls, four signals: group checked, row unchecked, row checked, group unchecked. The
    // changes passed on to children and parent add none of their own.
    QCOMPARE(changed.count(), 4);
    for (int r = 0; r < rows; ++r)
        QCOMPARE(m_model->index(r, 0, day).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Other roles and columns check nothing.
    m_model->setData(m_model->index(0, 1, day), Qt::Checked, Qt::CheckStateRole);
    // The role is wrong here, as the column was in the call before; both must leave the check
    // state untouched.
    m_model->setData(m_model->index(0, 0, day), Qt::Checked, Qt::DisplayRole);
    QCOMPARE(m_model->index(0, 0, day).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void TstFileTree::hiddenRows()
{
    Build();
    const QModelIndex day = m_model->index(0, 0);
    // Hidden through the view, not the model: the model has to ask the view when it passes a check
    // on or works out a group's state.
    m_view->setRowHidden(2, day, true);
    // Checking the group leaves the hidden row alone.
    m_model->setData(day, Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(m_model->index(2, 0, day).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(m_model->index(1, 0, day).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // Its only unchecked child is hidden: the group reads checked.
    QCOMPARE(day.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    m_view->setRowHidden(2, day, false);
    // No setData() lies between this and the previous reading, so the group's state is worked out
    // from the visible children when it is read, not remembered.
    QCOMPARE(day.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void TstFileTree::hideEmptyTopLevel()
{
    Build();
    m_model->HideEmptyTopLevel();
    QVERIFY(!m_view->isRowHidden(0, QModelIndex()));
    QVERIFY(m_view->isRowHidden(1, QModelIndex()));
    QVERIFY(!m_view->isRowHidden(2, QModelIndex()));
    // A group that gets recordings shows again.
    QList<FileTreeItem*> all;
    m_model->GetAllItems(nullptr, all);
    FileTreeItem* empty = all.at(int(m_records.size()) + 1);
    FileTreeItem* rec = Recording(At(kDay, 1), At(kDay, 2), 0);
    m_model->AddItem(rec, empty);
    delete rec;
    // The call works in both directions: it hides a top-level row without children and shows one
    // that has gained some, so it has to be repeated after the tree is filled.
    m_model->HideEmptyTopLevel();
    QVERIFY(!m_view->isRowHidden(1, QModelIndex()));
}

void TstFileTree::removal()
{
    Build();
    const QModelIndex day = m_model->index(0, 0);
    const int rows = m_model->rowCount(day);
    QVERIFY(!m_model->removeRows(0, 0, day));
    QVERIFY(!m_model->removeRows(0, -1, day));
    QVERIFY(!m_model->removeRows(0, 1)); // top-level rows
    // With three rows this asks for rows 2 and 3. The request is refused as a whole; the row that
    // does exist is not removed either.
    QVERIFY(!m_model->removeRows(rows - 1, 2, day)); // past the end
    QCOMPARE(m_model->rowCount(day), rows);
    QCOMPARE(m_model->rowCount(), 3);
    const CRecordBean third = *std::next(m_records.begin(), 2);
    // Takes rows 0 and 1, so the third record moves up to row 0, where its bean is compared.
    QVERIFY(m_model->removeRows(0, 2, day));
    QCOMPARE(m_model->rowCount(day), rows - 2);
    QCOMPARE(static_cast<FileTreeItem*>(m_model->index(0, 0, day).internalPointer())->bean.record, third);
    m_model->ClearAll();
    QCOMPARE(m_model->rowCount(), 0);
    m_model->ClearAll(); // nothing left: no notification
    QCOMPARE(m_model->rowCount(), 0);
}

void TstFileTree::missingItems()
{
    QStringListModel other(QStringList{"x"});
    const QModelIndex foreign = other.index(0, 0);
    QVERIFY(foreign.isValid() && !foreign.internalPointer());
    // A string list model hands out valid indexes with a null internal pointer, so the model under
    // test has to check the pointer and not just isValid().
    m_model->setData(foreign, Qt::Checked, Qt::CheckStateRole);
    QVERIFY(TestSite::Logged(4, "pItem is null"));
    QVERIFY(!m_model->AllChildrenChecked(foreign));
    QVERIFY(!m_model->AllChildrenChecked(QModelIndex()));
    OrphanModel orphans;
    // The child carries a non-null pointer and its parent a null one, so UpdateParentCheck() gets
    // past the child and fails at the parent, which has its own log text.
    const QModelIndex child = orphans.index(0, 0, orphans.index(0, 0));
    QVERIFY(child.parent().isValid());
    // Makes sure the text is not in the log yet; otherwise the check after UpdateParentCheck()
    // would prove nothing.
    QVERIFY(!TestSite::Logged(4, "pFatherItem is null"));
    m_model->UpdateParentCheck(child);
    QVERIFY(TestSite::Logged(4, "pFatherItem is null"));
    // The painter logs and paints nothing.
    QImage image(100, 24, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 100, 24);
    m_model->Delegate()->paint(&painter, option, foreign);
    painter.end();
    QVERIFY(TestSite::Logged(4, "pTreeItem is null"));
    QCOMPARE(image.pixel(50, 12) & 0xffffff, 0u);
}

void TstFileTree::header()
{
    Build();
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    QHeaderView* header = m_view->header();
    QVERIFY(qobject_cast<FileTreeViewHeader*>(header));
    QCOMPARE(header->orientation(), Qt::Horizontal);
    QCOMPARE(header->height(), 30);
    const QImage image = header->grab().toImage();
    // Counts the sections found to have a title. Sections of 2 px or less are skipped, as the
    // sample at x0 + 2 would lie outside them, and the final count of 3 proves that no titled
    // section was among those skipped.
    int titled = 0;
    for (int section = 0; section < 5; ++section) {
        const int x0 = header->sectionViewportPosition(section);
        const int width = header->sectionSize(section);
        if (width <= 2)
            continue;
        QCOMPARE(image.pixel(x0 + 2, 3) & 0xffffff, Rgb("#dce1e4"));
        QCOMPARE(image.pixel(x0 + width / 2, 29) & 0xffffff, Rgb("#b2b6b9"));
        // The search ends above row 29, which holds the bottom line of the 30 px header.
        const bool text = LeftmostOf(image, QColor("#3f4447").rgb(), x0, x0 + width, 0, 29) >= 0;
        QCOMPARE(text, section < 3);
        titled += text;
    }
    QCOMPARE(titled, 3);
}

void TstFileTree::painter()
{
    Build();
    const QModelIndex day = m_model->index(0, 0);
    const QModelIndex first = m_model->index(0, 0, day);
    QStyleOptionViewItem option;
    option.initFrom(m_view->viewport());
    option.rect = QRect(60, 0, 200, 30);
    // The width comes from the option, while the height is 24 whatever the option says, here 30.
    QCOMPARE(m_model->Delegate()->sizeHint(option, first), QSize(200, 24));
    // Paints a 200 px cell at x = 60 into a wider black image, so that pixels left at 0 show where
    // the delegate did not paint.
    auto paint = [&](const QModelIndex& index, QStyle::State state) {
        QImage image(300, 24, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        QStyleOptionViewItem o = option;
        o.rect = QRect(60, 0, 200, 24);
        o.state = state | QStyle::State_Enabled;
        m_model->Delegate()->paint(&painter, o, index);
        return image;
    };
    // Column 0 reaches 50 px into the indentation; the line along the bottom.
    const QImage plain = paint(first, QStyle::State_None);
    // The cell starts at 60 and the background reaches 50 px to its left, so x = 10 is the first
    // painted column and x = 9 stays black.
    QCOMPARE(plain.pixel(10, 2) & 0xffffff, Rgb("#f4f5f7"));
    QCOMPARE(plain.pixel(9, 2) & 0xffffff, 0u);
    QCOMPARE(plain.pixel(150, 23) & 0xffffff, Rgb("#d5d9dc"));
    QCOMPARE(paint(first, QStyle::State_Selected).pixel(12, 5) & 0xffffff, Rgb("#b6d9e9"));
    QCOMPARE(paint(first, QStyle::State_MouseOver).pixel(12, 5) & 0xffffff, Rgb("#d4eaf4"));
    // Other columns stay in their cell.
    const QImage other = paint(m_model->index(0, 1, day), QStyle::State_None);
    QCOMPARE(other.pixel(59, 2) & 0xffffff, 0u);
    QCOMPARE(other.pixel(60, 2) & 0xffffff, Rgb("#f4f5f7"));
    // Black centred text, and the recording icon 20 px into the cell.
    QVERIFY(LeftmostOf(plain, qRgb(0, 0, 0), 100, 260, 4, 20) >= 0);
    const QImage icon(":/pic/status/record.png");
    QVERIFY(!icon.isNull());
    // The icon starts at x = 60 + 20 = 80 and y = 2, so its pixel (10, 10) lands on (90, 12) of
    // the row. The second column must not show that colour near its left edge.
    QCOMPARE(plain.pixel(80 + 10, 2 + 10) & 0xffffff, icon.pixel(10, 10) & 0xffffff);
    QVERIFY(LeftmostOf(other, icon.pixel(10, 10), 60, 120, 0, 24) < 0);
    // The playing sign over the icon of the recording that plays only.
    CRecordBean playing = m_records.front();
    m_model->SetCurrentRecord(playing);
    const QImage marked = paint(first, QStyle::State_None);
    const QImage sign(":/pic/status/playing_sign.png");
    QVERIFY(!sign.isNull());
    bool differs = false;
    for (int x = 80; x < 100; ++x)
        for (int y = 2; y < 22; ++y)
            differs = differs || marked.pixel(x, y) != plain.pixel(x, y);
    QVERIFY(differs);
    const QImage unmarked = paint(m_model->index(1, 0, day), QStyle::State_None);
    // Just the 20 x 20 icon square is compared, because the time texts of the two rows differ.
    QCOMPARE(unmarked.copy(80, 2, 20, 20), plain.copy(80, 2, 20, 20));
    // Rows of the view are 24 px high.
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    m_view->expandAll();
    QCOMPARE(m_view->visualRect(first).height(), 24);
    QCOMPARE(m_view->visualRect(day).height(), 24);
}

void TstFileTree::downloadTooltip()
{
    // Without the tooltip effects a tip shows within the move that asks for it.
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    Build();
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    m_view->expandAll();
    const QModelIndex day = m_model->index(0, 0);
    const QModelIndex two = m_model->index(2, 0);
    // Sends the move straight to the viewport, so the result does not depend on where the real
    // pointer is. The row must be expanded and laid out first, or visualRect() has no place to
    // give.
    auto moveTo = [this](const QModelIndex& index) {
        const QPoint at = m_view->visualRect(index).center();
        QMouseEvent move(QEvent::MouseMove, at, m_view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(m_view->viewport(), &move);
    };
    auto item = [](const QModelIndex& index) { return static_cast<FileTreeItem*>(index.internalPointer()); };
    // Over column 3 of a downloadable row.
    moveTo(m_model->index(0, 3, day));
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), kServiceWaitMs);
    QCOMPARE(QToolTip::text(), QString("Download"));
    // The hover state is kept on the node, which all columns of a row share, so it is read through
    // column 0 although the pointer is over column 3.
    QCOMPARE(item(m_model->index(0, 0, day))->hoveredButton, 0);
    // Another column of it: the tooltip goes with the cell.
    moveTo(m_model->index(0, 2, day));
    QCOMPARE(item(m_model->index(0, 0, day))->hoveredButton, -1);
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), kServiceWaitMs);
    // The hidden tip is deleted first: its late deletion would hide a new one from isVisible().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Column 3 of a row that is not downloadable, and of a group row.
    moveTo(m_model->index(1, 3, two));
    moveTo(m_model->index(0, 3));
    QVERIFY(!QToolTip::isVisible());
    QCOMPARE(item(m_model->index(1, 0, two))->hoveredButton, -1);
    // Expanding and collapsing is kept on the node.
    QVERIFY(item(day)->expanded);
    m_view->collapse(day);
    QVERIFY(!item(day)->expanded);
    m_view->setCurrentIndex(m_model->index(1, 0, two));
    QCOMPARE(m_view->CurrentItem(), item(m_model->index(1, 0, two)));
    QCOMPARE(m_view->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Without mouse tracking Qt delivers moves to a widget just while a button is held, and the
    // tooltip would not appear on plain hovering.
    QVERIFY(m_view->hasMouseTracking());
}

void TstFileTree::modelTester()
{
    Build();
    // The tester watches the model's signals and reports a broken rule as a test failure. The
    // edits after it cover checks passed down and up, a partial removal, a group emptied
    // completely and a full clear. It is local, so it is gone before cleanup() deletes the model.
    QAbstractItemModelTester tester(m_model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QModelIndex day = m_model->index(0, 0);
    m_model->setData(day, Qt::Checked, Qt::CheckStateRole);
    m_model->setData(m_model->index(0, 0, day), Qt::Unchecked, Qt::CheckStateRole);
    m_model->removeRows(0, 1, day);
    m_model->removeRows(0, 2, m_model->index(2, 0));
    m_model->ClearAll();
}

HALVERN_TEST_MAIN(TstFileTree)
#include "tst_file_tree.moc"
} // namespace tst_file_tree
