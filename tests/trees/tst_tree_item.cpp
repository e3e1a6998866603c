// Tree node record and tree node: defaults, child access, rows, readings.
#include <QtTest>

#include "test_main.h"
#include "test_site.h"
#include "tree_item.h"

namespace tst_tree_item {

class TstTreeItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void beanDefaults();
    void idValue_data();
    void idValue();
    void childAccess();
    void rows();
    void removeChild();
    void removeNonChildLeavesIt();
    void setBeanRecomputesReadings();

private:
    TestSite m_site;
};

void TstTreeItem::initTestCase()
{
    QVERIFY(m_site.IsValid());
}

void TstTreeItem::beanDefaults()
{
    CTreeItemBean bean;
    QCOMPARE(bean.id, QVariant(0));
    // The type is checked separately because QVariant can call an int and a 64-bit zero equal.
    QCOMPARE(bean.id.type(), QVariant::Int);
    QVERIFY(bean.name.isEmpty());
    QCOMPARE(bean.status, 0);
    QCOMPARE(bean.number, 0);
    // QCOMPARE needs both sides to have the same type, so the enum value is cast to the int that
    // the bean stores.
    QCOMPARE(bean.nodeType, int(TREE_NODE_ANY));

    TreeItem item(nullptr);
    // Button positions start at 0, so -1 can mean that no button is hovered.
    QCOMPARE(item.hoveredButton, -1);
    QCOMPARE(item.buttonsLeft, TreeItem::kNoButtonsLeft);
    QVERIFY(!item.expanded);
    QVERIFY(item.rect.isNull());
    QCOMPARE(item.ColumnCount(), 1);
}

void TstTreeItem::idValue_data()
{
    QTest::addColumn<QVariant>("id");
    QTest::addColumn<qlonglong>("value");
    // 0x500000000 is 5 * 2^32, whose lower 32 bits are all zero. A conversion through int would
    // return 0 instead of the id.
    QTest::newRow("64-bit") << QVariant(qlonglong(0x500000000LL)) << qlonglong(0x500000000LL);
    QTest::newRow("int") << QVariant(42) << qlonglong(42);
    QTest::newRow("numeric text") << QVariant(QString("17")) << qlonglong(17);
    // Text that is no number and a null id both give 0, so a caller cannot tell them from a real
    // id 0.
    QTest::newRow("text") << QVariant(QString("abc")) << qlonglong(0);
    QTest::newRow("null") << QVariant() << qlonglong(0);
}

void TstTreeItem::idValue()
{
    QFETCH(QVariant, id);
    QFETCH(qlonglong, value);
    CTreeItemBean bean;
    bean.id = id;
    QCOMPARE(bean.IdValue(), value);
}

void TstTreeItem::childAccess()
{
    TreeItem root(nullptr);
    QVERIFY(!root.HasChildren());
    QVERIFY(!root.Child(0));
    // Passing the parent only sets the link back; AppendChild is the step that lists the node.
    // Listed nodes are made with new because the tree deletes them.
    TreeItem* a = new TreeItem(&root);
    TreeItem* b = new TreeItem(&root);
    QCOMPARE(root.ChildCount(), 0); // a node does not add itself
    root.AppendChild(a);
    root.AppendChild(b);
    QCOMPARE(root.ChildCount(), 2);
    QVERIFY(root.HasChildren());
    QCOMPARE(root.Child(0), a);
    QCOMPARE(root.Child(1), b);
    // One below and one above the valid range 0 to 1. Both give null, so callers may ask without
    // checking the index first.
    QVERIFY(!root.Child(-1));
    QVERIFY(!root.Child(root.ChildCount()));
    QCOMPARE(b->Parent(), &root);
}

// Row is the position in the parent's list. A node without parent reports 0, and one that its
// parent does not list reports -1.
void TstTreeItem::rows()
{
    TreeItem root(nullptr);
    QCOMPARE(root.Row(), 0);
    TreeItem* a = new TreeItem(&root);
    TreeItem* b = new TreeItem(&root);
    root.AppendChild(a);
    root.AppendChild(b);
    QCOMPARE(a->Row(), 0);
    QCOMPARE(b->Row(), 1);
    // May live on the stack because it is never appended, so root will not delete it. Declared
    // after root, it is destroyed before it.
    TreeItem orphan(&root); // names root as parent, but root does not list it
    QCOMPARE(orphan.Row(), -1);
}

void TstTreeItem::removeChild()
{
    TreeItem root(nullptr);
    TreeItem* a = new TreeItem(&root);
    root.AppendChild(a);
    // Builds a chain of 100 nodes below a, each the only child of the one before, to check that
    // removal reaches every level and not just the direct children.
    TreeItem* deep = a;
    for (int i = 0; i < 100; ++i) {
        TreeItem* child = new TreeItem(deep);
        deep->AppendChild(child);
        deep = child;
    }
    TreeItem* b = new TreeItem(&root);
    root.AppendChild(b);
    root.RemoveChild(a); // deletes the 101 nodes; the sanitizer build checks each goes once
    QCOMPARE(root.ChildCount(), 1);
    QCOMPARE(root.Child(0), b);
    // b was in row 1 and moves up to 0, so a row number kept from before a removal is no longer
    // valid.
    QCOMPARE(b->Row(), 0);
}

// Only a listed child is removed and deleted; anything else is left alone.
void TstTreeItem::removeNonChildLeavesIt()
{
    TreeItem root(nullptr);
    TreeItem* a = new TreeItem(&root);
    root.AppendChild(a);
    TreeItem* grandchild = new TreeItem(a);
    a->AppendChild(grandchild);
    TreeItem stranger(&root); // names root as parent, but root does not list it

    // This node lives on the stack, so deleting it would be an invalid free. RemoveChild has to
    // look in its own list and cannot rely on the node's parent link.
    root.RemoveChild(&stranger);
    // A grandchild is not in the root's own list, so removal does not search deeper levels.
    root.RemoveChild(grandchild);
    root.RemoveChild(nullptr);
    QCOMPARE(root.ChildCount(), 1);
    QCOMPARE(root.Child(0), a);
    QCOMPARE(a->Child(0), grandchild);
    QCOMPARE(stranger.Row(), -1);
}

// SetBean takes over the other fields but works the readings out anew from the name. Readings
// passed in by the caller are ignored, so the two cannot disagree.
void TstTreeItem::setBeanRecomputesReadings()
{
    CTreeItemBean source;
    source.id = qlonglong(7);
    source.name = "Cam-1";
    source.status = 2014;
    source.number = 3;
    source.texts = QStringList{"a", "b"};
    source.nodeType = TREE_NODE_CHN_VIDEO;
    source.pinyin = {PinyinChar{true, "stale"}}; // readings of another name

    TreeItem item(nullptr);
    item.SetBean(source);
    QCOMPARE(item.bean.id, QVariant(qlonglong(7)));
    QCOMPARE(item.bean.status, 2014);
    QCOMPARE(item.bean.number, 3);
    QCOMPARE(item.bean.texts, source.texts);
    QCOMPARE(item.bean.nodeType, int(TREE_NODE_CHN_VIDEO));
    // A node has one column, yet column 5 also returns the name: Data does not reject other column
    // numbers.
    QCOMPARE(item.Data(5), QVariant(QString("Cam-1")));
    // The stored readings are those of the stored name, lower-cased, one per character.
    QCOMPARE(item.bean.pinyin.size(), 5);
    // "Cam-1" has five characters and so five entries. The first is "c" with the flag off, because
    // a Latin letter has no reading; the entry passed in had it on.
    QCOMPARE(item.bean.pinyin.at(0).text, QString("c"));
    QVERIFY(!item.bean.pinyin.at(0).found);

    // The item still holds the five readings of the old name, so an empty name must clear them and
    // not leave them in place.
    source.name.clear();
    item.SetBean(source);
    QVERIFY(item.bean.pinyin.isEmpty());
}

HALVERN_TEST_GUILESS_MAIN(TstTreeItem)
#include "tst_tree_item.moc"
} // namespace tst_tree_item
