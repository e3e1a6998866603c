// Tree view and row painter: item-button hit testing, presses, double clicks, hover,
// row geometry, painting, and the drags that start from the view.
#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QToolTip>
#include <QtTest>

#include "test_main.h"
#include "test_site.h"
#include "tree_fixture.h"
#include "tree_item_delegate.h"

namespace tst_tree_view {

using namespace TreeFixture;

namespace {
// Paths run from the top level down, one shown name for each level.
const QStringList kHq{"Headquarters"};
const QStringList kNvrA{"Headquarters", "NVR-A"};
const QStringList kGate1{"Headquarters", "NVR-A", "Gate 1"};
const QString kIcon = ":/pic/tree_node/chn_video.png";
// The painter puts one of these two into the node's icon; folderIcons compares against them.
const QString kFolderClosed = ":/pic/widget/folder_unexpand.png";
const QString kFolderOpen = ":/pic/widget/folder_expand.png";

// Works only for indexes of a TreeModel, whose internal pointer is the node. An invalid index
// gives null.
TreeItem* Node(const QModelIndex& index)
{
    return static_cast<TreeItem*>(index.internalPointer());
}

// Two item buttons (ids 7 and 9) on every device, hover images for both.
void AddButtons(TreeModel& model)
{
    // A null start collects every node in the tree. The helper changes existing nodes, so it has
    // to run after Build.
    QList<TreeItem*> all;
    model.GetAllChildren(nullptr, all);
    for (TreeItem* node : qAsConst(all)) {
        node->icon = kIcon;
        if (node->bean.nodeType == TREE_NODE_DEVICE) {
            // The place in the list is the button's index and the number is its id: index 0 has id
            // 7, index 1 has id 9. The hover images are matched by the same index.
            node->SetButtons({{7, ":/pic/button/add_normal.png"}, {9, ":/pic/button/add_normal.png"}});
            node->SetButtonHoverIcons({":/pic/button/add_active.png", ":/pic/button/add_active.png"});
        }
    }
}

// Makes the option a view would normally pass to the delegate. Font and metrics are set together,
// so widths that the tests compute from the application font agree with what is painted.
QStyleOptionViewItem Option(const QRect& rect, QStyle::State state)
{
    QStyleOptionViewItem option;
    option.rect = rect;
    option.state = QStyle::State_Enabled | state;
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    return option;
}

// Paints one row off screen, with no window and no filter involved. The row starts at x 40 on
// black, so a pixel further left shows whether anything was painted outside the row. Painting also
// updates the node: its rect, the left edge of its buttons and its folder icon.
QImage Paint(const TreeModel& model, const QModelIndex& index, QStyle::State state, int width = 300)
{
    QImage image(width, 28, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    model.Delegate()->paint(&painter, Option(QRect(40, 0, width - 40, 28), state), index);
    return image;
}

// Sends the move straight to the viewport, so it is handled before the call returns and the real
// pointer plays no part. A drag needs the held button in buttons; for a move event the single
// button stays NoButton.
void MoveMouse(QWidget* viewport, const QPoint& pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

// The view is the parent of the drags it starts, and children are listed in the order they were
// added, so the last is the newest. An old drag that was not deleted would be found again.
QDrag* LastDrag(QWidget* view)
{
    const QList<QDrag*> drags = view->findChildren<QDrag*>();
    return drags.isEmpty() ? nullptr : drags.last();
}
} // namespace

// Geometry and colours are tested on images or bare nodes; presses, hover and drags need a shown
// window, because they depend on the real row positions.
class TstTreeView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void construction();
    void buttonIndex_data();
    void buttonIndex();
    void pressOnButtons();
    void pressOnNullIdNode();
    void clickExpand();
    void rightClick();
    void doubleClickDoesNotExpand();
    void checkBoxClick();
    void hover();
    void rowGeometry();
    void fitWidth();
    void colours();
    void buttonsOnlyOnActiveRows();
    void folderIcons();
    void foldMarks();
    void drags();
    void dragTakesThePressedRow_data();
    void dragTakesThePressedRow();
    void dragOfCheckedChannels();
    void dragFailures();

private:
    // Shared by all slots and checked once in initTestCase; each test makes its own view and
    // model.
    TestSite m_site;
};

void TstTreeView::initTestCase()
{
    QVERIFY(m_site.IsValid());
}

void TstTreeView::construction()
{
    // Check boxes are off, fit width and lines are on.
    Tree tree(false, true, true);
    TreeViewEx& view = *tree.view;
    QVERIFY(view.isHeaderHidden());
    QVERIFY(view.hasMouseTracking());
    QVERIFY(!view.hasAutoScroll());
    // Gives the branch area of a selected row the same colour that colours() expects for a plain
    // row, so the selection colour does not run to the left of the row.
    QCOMPARE(view.styleSheet(), QString("QTreeView::branch:selected{background-color:#252f3f;}"));
    QCOMPARE(view.objectName(), QString("TreeShowLine"));
    QVERIFY(qobject_cast<TreeItemDelegate*>(view.itemDelegate()));
    QCOMPARE(view.itemDelegate(), static_cast<QAbstractItemDelegate*>(tree.model->Delegate()));
    QCOMPARE(view.horizontalScrollMode(), QAbstractItemView::ScrollPerPixel);
    // The column takes the width of its contents and is not stretched to the view, so long names
    // can make the tree scroll sideways.
    QCOMPARE(view.header()->sectionResizeMode(0), QHeaderView::ResizeToContents);
    QVERIFY(!view.header()->stretchLastSection());
    // Dragging is off until SetDragMode turns it on; drags() relies on the same default.
    QCOMPARE(view.dragDropMode(), QAbstractItemView::NoDragDrop);
    view.SetDragMode(true, false, false);
    QCOMPARE(view.dragDropMode(), QAbstractItemView::DragDrop);

    TreeViewEx other;
    // With these arguments the model makes no painter of its own, so the view must keep Qt's
    // default delegate and get no object name.
    TreeModel none(&other, false, false, false, false, 3);
    QVERIFY(!none.Delegate());
    QVERIFY(!qobject_cast<TreeItemDelegate*>(other.itemDelegate()));
    QVERIFY(other.objectName().isEmpty());
}

// Each button is 24 pixels wide. From the left the index is (x - buttonsLeft) / 24, from the right
// it is (right edge - x) / 24, both rounded down. The index is not limited to the number of
// buttons; GetButtonId turns one past the end into -1.
void TstTreeView::buttonIndex_data()
{
    QTest::addColumn<bool>("fromRight");
    QTest::addColumn<int>("buttonsLeft");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("id");
    QTest::newRow("left of the strip") << false << 100 << 60 << -1 << -1;
    // The column at buttonsLeft itself does not count as a button, so the first one reacts only
    // from 101 to 123.
    QTest::newRow("first pixel column") << false << 100 << 100 << -1 << -1;
    QTest::newRow("first button") << false << 100 << 101 << 0 << 7;
    QTest::newRow("end of first") << false << 100 << 123 << 0 << 7;
    // (124 - 100) / 24 = 1, the first pixel of the second button.
    QTest::newRow("start of second") << false << 100 << 124 << 1 << 9;
    QTest::newRow("end of second") << false << 100 << 147 << 1 << 9;
    // (148 - 100) / 24 = 2, and there are only two buttons, so the index has no id.
    QTest::newRow("right of last") << false << 100 << 148 << 2 << -1;
    // The marker value means that the row has no painted buttons, so no x can hit one.
    QTest::newRow("never painted") << false << int(TreeItem::kNoButtonsLeft) << 101 << -1 << -1;
    QTest::newRow("from right, last pixel") << true << 0 << 299 << 0 << 7;
    // (299 - 275) / 24 = 1. Counted from the right, buttonsLeft is not used; 0 is only a filler
    // here.
    QTest::newRow("from right, next") << true << 0 << 275 << 1 << 9;
    // (299 - 200) / 24 = 4, far beyond the last button.
    QTest::newRow("from right, beyond") << true << 0 << 200 << 4 << -1;
}

void TstTreeView::buttonIndex()
{
    QFETCH(bool, fromRight);
    QFETCH(int, buttonsLeft);
    QFETCH(int, x);
    QFETCH(int, index);
    QFETCH(int, id);
    TreeViewEx view;
    view.SetButtonsRight(fromRight);
    // Hit testing reads nothing but the buttons and the geometry stored in the node, so no model
    // and no painting are needed.
    TreeItem node(nullptr);
    node.SetButtons({{7, "a"}, {9, "b"}});
    node.buttonsLeft = buttonsLeft;
    node.rect = QRect(0, 0, 300, 28); // right edge 299
    QCOMPARE(view.ButtonIndexAt(&node, x), index);
    QCOMPARE(TreeViewEx::GetButtonId(&node, index), id);
}

// A left press reports the button under the pointer, or -1 where there is none, and the view
// remembers that id. The hit test uses the geometry left by the last painting, so the row has to
// be painted first.
void TstTreeView::pressOnButtons()
{
    Tree tree(false);
    Build(*tree.model, SiteSpec());
    AddButtons(*tree.model);
    tree.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree.view.data()));
    QWidget* viewport = tree.view->viewport();
    const QModelIndex device = At(*tree.model, kNvrA);
    // Only a selected or hovered row gets its buttons painted; without this the node would have no
    // button positions.
    tree.view->setCurrentIndex(device);
    // Renders at once, without waiting for a paint event.
    viewport->grab(); // paints the selected row with its buttons
    TreeItem* node = Node(device);
    QVERIFY(node->buttonsLeft != TreeItem::kNoButtonsLeft);
    QCOMPARE(node->rect, tree.view->visualRect(device));

    QList<long> ids;
    QList<QModelIndex> indexes;
    connect(tree.view.data(), &TreeViewEx::click_left_button, this, [&](long id, QModelIndex& index) {
        ids << id;
        indexes << index;
    });
    const int y = node->rect.center().y();
    const int left = node->buttonsLeft;
    // With 24 pixels for each button, offsets 0, 1, 24, 47 and 48 from the left edge are just
    // before the first button, in the first, at both ends of the second, and past it. The last
    // point is at the start of the row.
    for (int x : {left, left + 1, left + 24, left + 47, left + 48, node->rect.left() + 2})
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(x, y));
    // Every press emits the signal, including those beside the buttons, which carry -1.
    QCOMPARE(ids, (QList<long>{-1, 7, 9, 9, -1, -1}));
    QCOMPARE(indexes.first(), device);
    QCOMPARE(tree.view->LastButtonId(), -1);
}

// A node without an id takes no part in the view's own click handling: no signal for either button
// and no expanding by click. Plain selection still works.
void TstTreeView::pressOnNullIdNode()
{
    Tree tree(false);
    tree.view->SetClickExpand(true);
    // The tree is put together by hand so that the ids can be null variants.
    tree.model->BeginResetTree(false);
    TreeItem item(nullptr);
    item.bean.id = QVariant();
    item.bean.name = "No id";
    TreeItem* parent = tree.model->AddItem(&item);
    // Without a child the node could never expand, and the last check would prove nothing.
    item.bean.name = "Child";
    tree.model->AddItem(&item, parent);
    tree.model->EndResetTree(false, false);
    // A rebuild leaves top-level nodes expanded; collapsing first means that a wrong toggle would
    // show.
    tree.view->collapseAll();
    tree.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree.view.data()));
    int emitted = 0;
    connect(tree.view.data(), &TreeViewEx::click_left_button, this, [&] { ++emitted; });
    connect(tree.view.data(), &TreeViewEx::click_right_button, this, [&] { ++emitted; });
    const QModelIndex top = tree.model->index(0, 0);
    const QPoint at = tree.view->visualRect(top).center();
    QTest::mouseClick(tree.view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseClick(tree.view->viewport(), Qt::RightButton, {}, at);
    QCOMPARE(emitted, 0);
    QCOMPARE(tree.view->currentIndex(), top); // the view's own handling selects it
    QVERIFY(!tree.view->isExpanded(top));
}

// One click on a row expands it and the next collapses it, and the node's own flag has to follow
// the view each time, because the painter picks the folder icon from it.
void TstTreeView::clickExpand()
{
    Tree tree(false);
    tree.view->SetClickExpand(true);
    Build(*tree.model, SiteSpec());
    // The view's built-in expanding is off in this mode, so a single click is not acted on twice.
    QVERIFY(!tree.view->itemsExpandable());
    tree.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree.view.data()));
    const QModelIndex device = At(*tree.model, kNvrA);
    QVERIFY(!tree.view->isExpanded(device));
    QTest::mouseClick(tree.view->viewport(), Qt::LeftButton, {}, tree.view->visualRect(device).center());
    QVERIFY(tree.view->isExpanded(device));
    QVERIFY(Node(device)->expanded);
    QTest::mouseClick(tree.view->viewport(), Qt::LeftButton, {}, tree.view->visualRect(device).center());
    QVERIFY(!tree.view->isExpanded(device));
    QVERIFY(!Node(device)->expanded);
}

// A right press reports id, type and screen position, which is what a context menu needs.
void TstTreeView::rightClick()
{
    Tree tree(false);
    Build(*tree.model, SiteSpec());
    tree.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree.view.data()));
    QVariant id;
    TREE_NODE_TYPE_E type = TREE_NODE_ANY;
    QPoint global;
    int lefts = 0;
    connect(tree.view.data(), &TreeViewEx::click_right_button, this, [&](QVariant i, TREE_NODE_TYPE_E t, QPoint p) {
        id = i;
        type = t;
        global = p;
    });
    // Counts left signals, to show that a right press does not set off the left handler as well.
    connect(tree.view.data(), &TreeViewEx::click_left_button, this, [&] { ++lefts; });
    // visualRect is in viewport coordinates, so the expected screen position has to be mapped from
    // the viewport, not from the view.
    const QPoint at = tree.view->visualRect(At(*tree.model, kNvrA)).center();
    QTest::mouseClick(tree.view->viewport(), Qt::RightButton, {}, at);
    QCOMPARE(id, QVariant(qlonglong(10)));
    QCOMPARE(type, TREE_NODE_DEVICE);
    QCOMPARE(global, tree.view->viewport()->mapToGlobal(at));
    QCOMPARE(lefts, 0);
}

// A double click only emits its signal. It must neither toggle the row nor start an edit.
void TstTreeView::doubleClickDoesNotExpand()
{
    Tree tree(false);
    Build(*tree.model, SiteSpec());
    tree.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree.view.data()));
    QList<QModelIndex> clicked;
    connect(tree.view.data(), &TreeViewEx::mouse_double_click, this, [&](QModelIndex& index) { clicked << index; });
    const QModelIndex device = At(*tree.model, kNvrA);
    QTest::mouseDClick(tree.view->viewport(), Qt::LeftButton, {}, tree.view->visualRect(device).center());
    // A double click is also made up of presses and releases, yet the signal must come exactly
    // once.
    QCOMPARE(clicked, QList<QModelIndex>{device});
    QVERIFY(!tree.view->isExpanded(device));
    // The nodes carry the editable flag, and a double click is one of Qt's default edit triggers,
    // so an editor would open here if the view did not prevent it.
    QVERIFY(!tree.view->isPersistentEditorOpen(device));
    QVERIFY(!tree.view->indexWidget(device));
}

void TstTreeView::checkBoxClick()
{
    Tree tree(true);
    Build(*tree.model, SiteSpec());
    tree.view->expandAll();
    tree.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree.view.data()));
    QSignalSpy checks(tree.model.data(), &TreeModel::check_changed);
    const QModelIndex device = At(*tree.model, kNvrA);
    const QRect row = tree.view->visualRect(device);
    // Follows the painted layout, with the box starting 3 pixels inside the row. If the painter
    // moves the box, the area that reacts to clicks and this point must move with it.
    const QPoint box(row.left() + 3 + 8, row.center().y()); // centre of the painted box
    QTest::mouseClick(tree.view->viewport(), Qt::LeftButton, {}, box);
    QCOMPARE(checks.count(), 1);
    // The click takes the same route as a check from code, so it reaches the channels too.
    QCOMPARE(tree.model->data(At(*tree.model, kGate1), Qt::CheckStateRole).toInt(), 2);
    QTest::mouseClick(tree.view->viewport(), Qt::LeftButton, {}, row.center() + QPoint(40, 0));
    QCOMPARE(checks.count(), 1); // a click on the text does not toggle
    QTest::mouseClick(tree.view->viewport(), Qt::LeftButton, {}, box);
    QVERIFY(tree.model->CheckedIndexes().isEmpty());
}

// Hovering looks up the button under the pointer in the painted geometry, stores its index in the
// node and emits its id. Beside the buttons it resets both the index and the cursor and offers the
// name as a tool tip.
void TstTreeView::hover()
{
    Tree tree(false);
    QList<NodeSpec> specs = SiteSpec();
    // Far wider than the 200 pixel view, so the name has to be shortened and the buttons compete
    // with it for room.
    specs[1].path.last() = "NVR-A with a name far too long to be shown whole in the narrow tree on the left";
    Build(*tree.model, specs);
    AddButtons(*tree.model);
    tree.view->resize(200, 300);
    tree.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree.view.data()));
    QWidget* viewport = tree.view->viewport();
    // Found by row, because the name in kNvrA's path has just been replaced.
    const QModelIndex device = tree.model->index(0, 0, tree.model->index(0, 0));
    TreeItem* node = Node(device);
    // Makes the row active, so the painting below also places its buttons.
    tree.view->setCurrentIndex(device);
    viewport->grab();
    QVERIFY(node->buttonsLeft != TreeItem::kNoButtonsLeft);
    QVERIFY(node->buttonsLeft + 48 <= node->rect.right() + 7); // the text made room for the buttons

    QSignalSpy over(tree.view.data(), &TreeViewEx::mouse_over_button);
    const int y = node->rect.center().y();
    // 30 / 24 = 1, so the pointer is over the second button, id 9.
    MoveMouse(viewport, QPoint(node->buttonsLeft + 30, y));
    QCOMPARE(over.count(), 1);
    QCOMPARE(over.at(0).at(0).toInt(), 9);
    // The node stores the button's index, 1, while the signal carries its id, 9.
    QCOMPARE(node->hoveredButton, 1);
    QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);

    MoveMouse(viewport, QPoint(node->rect.left() + 40, y));
    // Leaving the buttons emits nothing; the count stays at the one signal from before.
    QCOMPARE(over.count(), 1);
    QCOMPARE(node->hoveredButton, -1);
    QCOMPARE(viewport->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(QToolTip::text(), node->bean.name); // the full name, not the elided one
    // The tool tip is shared by the whole application and would otherwise stay up into the next
    // test.
    QToolTip::hideText();
}

void TstTreeView::rowGeometry()
{
    Tree tree(false);
    Build(*tree.model, SiteSpec());
    tree.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree.view.data()));
    QCOMPARE(tree.view->visualRect(At(*tree.model, kHq)).height(), 28);
    QCOMPARE(tree.view->visualRect(At(*tree.model, kNvrA)).height(), 28);
    // The option is only 10 high, which shows that the row height of 28 is fixed and not taken
    // from it.
    const QSize hint = tree.model->Delegate()->sizeHint(Option(QRect(0, 0, 120, 10), {}), At(*tree.model, kNvrA));
    QCOMPARE(hint, QSize(119, 28)); // without fit width: the option's width, right minus left
}

// With fit width, the hint is the larger of the row's content and the space offered, so long names
// widen the column and the view can scroll sideways.
void TstTreeView::fitWidth()
{
    Tree tree(true, true);
    QList<NodeSpec> specs = SiteSpec();
    const QString longName(120, QChar('W'));
    specs[2].path.last() = longName;
    Build(*tree.model, specs);
    AddButtons(*tree.model);
    TreeModel& m = *tree.model;
    const QFontMetrics fm(QApplication::font());
    // Only 40 wide, so that the content decides the hint.
    const QStyleOptionViewItem option = Option(QRect(0, 0, 40, 28), {});
    // A device with children and two buttons, in a tree with check boxes.
    const QModelIndex device = At(m, kNvrA);
    // The second 48 is the two buttons at 24 each. The text width comes from the same font that
    // the option carries.
    QCOMPARE(m.Delegate()->sizeHint(option, device), QSize(48 + 20 + fm.boundingRect("NVR-A").width() + 48 + 2, 28));
    // Reached by row, since this channel's name was replaced by the long one.
    const QModelIndex channel = m.index(0, 0, device);
    // A channel has no buttons here, so their 48 is missing; the part before the text is 34
    // instead of 48, 14 less than for the device with children.
    QCOMPARE(m.Delegate()->sizeHint(option, channel), QSize(34 + 20 + fm.boundingRect(longName).width() + 2, 28));
    // The space offered is wider than the content, so the hint is its right edge minus its left:
    // 4999.
    QCOMPARE(m.Delegate()->sizeHint(Option(QRect(0, 0, 5000, 28), {}), channel), QSize(4999, 28));

    tree.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree.view.data()));
    tree.view->expandAll();
    // The column is resized in a later layout pass, so the scroll range is polled instead of read
    // at once.
    QTRY_VERIFY_WITH_TIMEOUT(tree.view->horizontalScrollBar()->maximum() > 0, kServiceWaitMs);
}

// Selection wins over hover, and the whole row is filled, which the two sample points near
// opposite ends check.
void TstTreeView::colours()
{
    Tree tree(false);
    Build(*tree.model, SiteSpec());
    const QModelIndex channel = At(*tree.model, kGate1);
    const struct {
        QStyle::State state;
        QColor colour;
    } cases[] = {
        {QStyle::State_Selected, QColor("#339cff")},
        {QStyle::State_MouseOver, QColor("#4cafff")},
        {QStyle::State_Selected | QStyle::State_MouseOver, QColor("#339cff")},
        {QStyle::State_None, QColor("#252f3f")},
    };
    for (const auto& c : cases) {
        const QImage image = Paint(*tree.model, channel, c.state);
        QCOMPARE(image.pixelColor(290, 14), c.colour);
        QCOMPARE(image.pixelColor(41, 1), c.colour);
        QCOMPARE(image.pixelColor(20, 14), QColor(Qt::black)); // nothing left of the row without lines
        // The text is light on the row colour.
        int lightest = 0;
        // Looks for the brightest grey in the text area. The row colours alone come to about 46,
        // 135 and 153 in qGray's weighting, so a value above 200 must come from the text.
        for (int x = 40; x < 140; ++x) {
            for (int y = 4; y < 24; ++y)
                lightest = qMax(lightest, qGray(image.pixel(x, y)));
        }
        QVERIFY(lightest > 200);
    }
    // Painting stores the row's rectangle in the node, where the button hit test picks it up.
    QCOMPARE(Node(channel)->rect, QRect(40, 0, 260, 28));
}

// Buttons appear on selected or hovered rows only, unless the tree is set to show them always. An
// inactive row keeps the marker value, so a press there cannot hit a button that is not visible.
void TstTreeView::buttonsOnlyOnActiveRows()
{
    Tree tree(false);
    Build(*tree.model, SiteSpec());
    AddButtons(*tree.model);
    const QModelIndex device = At(*tree.model, kNvrA);
    TreeItem* node = Node(device);
    Paint(*tree.model, device, QStyle::State_None);
    QCOMPARE(node->buttonsLeft, TreeItem::kNoButtonsLeft);
    Paint(*tree.model, device, QStyle::State_MouseOver);
    const QFontMetrics fm(QApplication::font());
    // The row starts at 40, the text 24 further in, and the buttons follow 6 pixels after the
    // text.
    QCOMPARE(node->buttonsLeft, 40 + 24 + fm.horizontalAdvance("NVR-A") + 6);

    // The hovered button is filled with the selection colour under its hover image.
    node->SetButtons({{7, QString()}, {9, QString()}});
    // With no images to paint, the samples below see the fill itself.
    node->SetButtonHoverIcons({QString(), QString()});
    node->SetHoveredButton(1);
    const QImage image = Paint(*tree.model, device, QStyle::State_MouseOver);
    // Button 1 covers offsets 24 to 47 from buttonsLeft. Offsets 25 and 46 are just inside its two
    // ends, and offset 1 below is in the button that is not hovered.
    QCOMPARE(image.pixelColor(node->buttonsLeft + 24 + 1, 3), QColor("#339cff"));
    QCOMPARE(image.pixelColor(node->buttonsLeft + 24 + 22, 24), QColor("#339cff"));
    QCOMPARE(image.pixelColor(node->buttonsLeft + 1, 3), QColor("#4cafff"));

    // The fourth flag keeps buttons on every row, so even a row without any state has them.
    Tree always(false, false, false, true);
    Build(*always.model, SiteSpec());
    AddButtons(*always.model);
    Paint(*always.model, At(*always.model, kNvrA), QStyle::State_None);
    QVERIFY(Node(At(*always.model, kNvrA))->buttonsLeft != TreeItem::kNoButtonsLeft);
}

// The folder icon is chosen while painting, from the node's expanded flag and whether it has
// children, and is then stored in the node. It changes only with the next painting.
void TstTreeView::folderIcons()
{
    Tree tree(false);
    Build(*tree.model,
        {{{"Fav"}, 1, TREE_NODE_FOLDER}, {{"Fav", "Cam"}, 2, TREE_NODE_CHN_VIDEO}, {{"Empty"}, 3, TREE_NODE_FOLDER}});
    TreeModel& m = *tree.model;
    TreeItem* fav = Node(At(m, {"Fav"}));
    TreeItem* empty = Node(At(m, {"Empty"}));
    // Sets the node's flag directly, without the view, to show that the flag alone drives the
    // icon.
    fav->SetExpanded(true);
    empty->SetExpanded(true);
    Paint(m, At(m, {"Fav"}), {});
    Paint(m, At(m, {"Empty"}), {});
    QCOMPARE(fav->icon, kFolderOpen);
    QCOMPARE(empty->icon, kFolderClosed); // no children: closed even when expanded
    fav->SetExpanded(false);
    Paint(m, At(m, {"Fav"}), {});
    QCOMPARE(fav->icon, kFolderClosed);
}

// With lines on, a top-level row also fills an area to its left, and a mark is drawn there if the
// node has children.
void TstTreeView::foldMarks()
{
    Tree lines(false, false, true);
    Build(*lines.model,
        {{{"Org"}, 1, TREE_NODE_ORG}, {{"Org", "Dev"}, 2, TREE_NODE_DEVICE}, {{"Leaf"}, 3, TREE_NODE_ORG}});
    TreeModel& m = *lines.model;
    const QColor row("#252f3f");
    // The mark sits in the fold-mark area left of the row: x 21 to 59 in this image.
    const QImage withMark = Paint(m, At(m, {"Org"}), {});
    // A top-level node without children: the area is filled, but its centre shows only the row
    // colour.
    const QImage leaf = Paint(m, At(m, {"Leaf"}), {});
    QCOMPARE(leaf.pixelColor(21 + 9, 14), row);
    QCOMPARE(leaf.pixelColor(22, 3), row);
    QCOMPARE(withMark.pixelColor(22, 3), row);
    // The same centre point differs once there is a child, so something was drawn over the fill.
    QVERIFY(withMark.pixelColor(21 + 9, 14) != row);
    // Only top-level rows get the area.
    const QImage child = Paint(m, At(m, {"Org", "Dev"}), {});
    QCOMPARE(child.pixelColor(22, 3), QColor(Qt::black));

    // Without lines even a top-level row with children leaves this area alone.
    Tree plain(false);
    Build(*plain.model, {{{"Org"}, 1, TREE_NODE_ORG}, {{"Org", "Dev"}, 2, TREE_NODE_DEVICE}});
    QCOMPARE(Paint(*plain.model, At(*plain.model, {"Org"}), {}).pixelColor(22, 3), QColor(Qt::black));
}

// A drag carries its data as properties of the mime data. By default only channels that are online
// can be dragged; the further flags of SetDragMode admit offline channels and nodes with children.
void TstTreeView::drags()
{
    Tree tree(false);
    QList<NodeSpec> specs = SiteSpec();
    // Entry 4 of the site's list. A status other than the default makes the channel count as
    // offline.
    specs[4].status = 1; // Gate 3 offline
    Build(*tree.model, specs);
    AddButtons(*tree.model);
    tree.view->expandAll();
    tree.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree.view.data()));
    QWidget* viewport = tree.view->viewport();
    auto dragFrom = [&](const QStringList& path) -> QDrag* {
        // Deletes earlier drags, so a null result really means that this attempt started none.
        qDeleteAll(tree.view->findChildren<QDrag*>());
        const QPoint at = tree.view->visualRect(At(*tree.model, path)).center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, at);
        // Qt treats a shorter movement as a click, so the pointer goes just past the start
        // distance with the left button held.
        MoveMouse(viewport, at + QPoint(QApplication::startDragDistance() + 2, 0), Qt::LeftButton);
        // Ends the press, so the next attempt does not begin with a button still down.
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
        return LastDrag(tree.view.data());
    };

    QVERIFY(!dragFrom(kGate1)); // drags are off until asked for
    tree.view->SetDragMode(true, false, false);
    QDrag* drag = dragFrom(kGate1);
    QVERIFY(drag);
    // 1002 is the type for a drag of one node; dragOfCheckedChannels expects 1004 for a set of
    // checked channels.
    QCOMPARE(drag->mimeData()->property("type"), QVariant(1002));
    QCOMPARE(drag->mimeData()->property("id"), QVariant(Chn(10, 1)));
    QCOMPARE(drag->mimeData()->property("nCount"), QVariant(0));
    QCOMPARE(drag->mimeData()->property("lNodeType"), QVariant(int(TREE_NODE_CHN_VIDEO)));
    QVERIFY(drag->mimeData()->property("chnList").toList().isEmpty());
    // No format is offered, so a drop target has to read the properties, which works only within
    // this program.
    QVERIFY(drag->mimeData()->formats().isEmpty());

    QVERIFY(!dragFrom({"Headquarters", "NVR-A", "Gate 3"})); // offline
    QVERIFY(!dragFrom(kNvrA)); // has children
    tree.view->SetDragMode(true, true, true);
    QVERIFY(dragFrom({"Headquarters", "NVR-A", "Gate 3"}));

    tree.model->SetFilter("gate"); // a device sends only its shown video channels
    drag = dragFrom(kNvrA);
    QVERIFY(drag);
    // Still 3, though the list below holds only the two shown channels. The count must not be
    // taken for the length of chnList.
    QCOMPARE(drag->mimeData()->property("nCount"), QVariant(3));
    QCOMPARE(drag->mimeData()->property("lNodeType"), QVariant(int(TREE_NODE_DEVICE)));
    QCOMPARE(
        drag->mimeData()->property("chnList").toList(), (QVariantList{QVariant(Chn(10, 1)), QVariant(Chn(10, 3))}));
    // The ids stay 64-bit integers inside the variants and are not turned into text or int.
    QCOMPARE(drag->mimeData()->property("chnList").toList().first().type(), QVariant::LongLong);
}

void TstTreeView::dragTakesThePressedRow_data()
{
    QTest::addColumn<QStringList>("pressed");
    QTest::addColumn<int>("dy"); // from the row's edge the press is near, towards the next row
    QTest::addColumn<qlonglong>("dragged");
    // Pressed near an edge of Lobby's row; the pointer is over the neighbour when the drag starts.
    QTest::newRow("down into the next row") << QStringList{"Headquarters", "NVR-A", "Lobby"} << 1 << qlonglong(Chn(10, 2));
    QTest::newRow("up into the row above") << QStringList{"Headquarters", "NVR-A", "Lobby"} << -1 << qlonglong(Chn(10, 2));
    QTest::newRow("along the row") << QStringList{"Headquarters", "NVR-A", "Lobby"} << 0 << qlonglong(Chn(10, 2));
}

// A real press, move and release: the drag carries the row pressed, whatever row the
// pointer has reached when the drag starts.
void TstTreeView::dragTakesThePressedRow()
{
    // dy is the direction towards the neighbouring row, 0 for a move along the row itself.
    QFETCH(QStringList, pressed);
    QFETCH(int, dy);
    QFETCH(qlonglong, dragged);
    Tree tree(false);
    Build(*tree.model, SiteSpec());
    tree.view->expandAll();
    tree.view->SetDragMode(true, false, false);
    tree.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree.view.data()));
    QWidget* viewport = tree.view->viewport();
    const QRect row = tree.view->visualRect(At(*tree.model, pressed));
    const int distance = QApplication::startDragDistance() + 2;
    // The press point lies one pixel inside the row's edge, which needs a row of some height to
    // stay clear of the other edge.
    QVERIFY(row.height() > 4);
    const QPoint at(row.center().x(), dy > 0 ? row.bottom() - 1 : dy < 0 ? row.top() + 1 : row.center().y());
    // Just past the start distance, straight across the near edge or along the row.
    const QPoint to = at + (dy == 0 ? QPoint(distance, 0) : QPoint(0, dy * distance));
    // Checks the premise: the pointer must end on another real row, or the test would pass without
    // testing anything.
    if (dy != 0)
        QVERIFY(tree.view->indexAt(to) != At(*tree.model, pressed) && tree.view->indexAt(to).isValid());
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    // On its way the pointer crosses into the neighbour before the drag distance is reached.
    MoveMouse(viewport, at + QPoint(0, dy * 3), Qt::LeftButton);
    MoveMouse(viewport, to, Qt::LeftButton);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    const QList<QDrag*> drags = tree.view->findChildren<QDrag*>();
    // Two moves were sent, but one press may start only one drag.
    QCOMPARE(drags.size(), 1);
    QCOMPARE(drags.first()->mimeData()->property("id").toLongLong(), dragged);
    // Moving with the button down must not pass the current row on to the neighbour.
    QCOMPARE(tree.view->currentIndex(), At(*tree.model, pressed));
}

// In a tree with check boxes a drag sends the checked channels, wherever the press was, and clears
// all checks afterwards. With nothing checked it falls back to the single node.
void TstTreeView::dragOfCheckedChannels()
{
    Tree tree(true);
    Build(*tree.model, SiteSpec());
    tree.view->expandAll();
    tree.view->SetDragMode(true, false, false);
    tree.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree.view.data()));
    QWidget* viewport = tree.view->viewport();
    // Well to the right of the check box, so that the press does not toggle it.
    const QPoint at = tree.view->visualRect(At(*tree.model, kGate1)).center() + QPoint(60, 0);

    // Nothing checked: the current node drags as in any tree.
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    MoveMouse(viewport, at + QPoint(20, 0), Qt::LeftButton);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    QDrag* drag = LastDrag(tree.view.data());
    QVERIFY(drag);
    QCOMPARE(drag->mimeData()->property("type"), QVariant(1002));
    // Otherwise a second attempt that started no drag would find this one and look successful.
    delete drag;

    // The device brings its three channels; Yard below makes four, which is the count expected in
    // the drag.
    tree.model->setData(At(*tree.model, kNvrA), Qt::Checked, Qt::CheckStateRole);
    tree.model->setData(At(*tree.model, {"Branch", "DVR-C", "Yard"}), Qt::Checked, Qt::CheckStateRole);
    // Created after the checks are set, so the one signal counted below comes from the clearing
    // after the drag.
    QSignalSpy checks(tree.model.data(), &TreeModel::check_changed);
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    MoveMouse(viewport, at + QPoint(20, 0), Qt::LeftButton);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    drag = LastDrag(tree.view.data());
    QVERIFY(drag);
    QCOMPARE(drag->mimeData()->property("type"), QVariant(1004));
    QCOMPARE(drag->mimeData()->property("nCount"), QVariant(4));
    // The channels come from different devices, so no single node type describes the drag.
    QCOMPARE(drag->mimeData()->property("lNodeType"), QVariant(int(TREE_NODE_ANY)));
    // Only tested for not being 0, because the value is not tied to one node here.
    QVERIFY(drag->mimeData()->property("id").toLongLong() != 0);
    // After the drag the tree has nothing checked.
    QCOMPARE(checks.count(), 1);
    QVERIFY(tree.model->CheckedIndexes().isEmpty());
    QCOMPARE(tree.model->data(At(*tree.model, kNvrA), Qt::CheckStateRole).toInt(), 0);
}

// StartDrag gives up with a log entry, and without starting a drag, when the view has a foreign
// model or no current node.
void TstTreeView::dragFailures()
{
    TreeViewEx view;
    // A model that is not a TreeModel, so the view cannot treat its indexes as nodes.
    QStandardItemModel other;
    other.appendRow(new QStandardItem("row"));
    view.setModel(&other);
    view.StartDrag();
    QVERIFY(TestSite::Logged(4, "pModel is null"));

    Tree tree(false);
    Build(*tree.model, SiteSpec());
    tree.view->StartDrag(); // no current node
    QVERIFY(TestSite::Logged(4, "pTreeItem is null"));
    QVERIFY(!LastDrag(tree.view.data()));
}

// The moc output is included right after this because the class with Q_OBJECT is declared in a
// source file; its definitions must come after the class and in the same namespace.
HALVERN_TEST_MAIN(TstTreeView)
#include "tst_tree_view.moc"
} // namespace tst_tree_view
