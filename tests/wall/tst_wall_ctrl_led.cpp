// The wall control panel's LED list: rows from a list, the enable button's state and
// request, multi-line texts, and the ids the row buttons emit.
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QtTest>

#include "test_main.h"
#include "wall_ctrl_led.h"

namespace tst_wall_ctrl_led {

namespace {

CVideoWallLEDBean Led(COMMON_ID id, int enabled, const std::string& text)
{
    // Fields that are not set here keep the bean's defaults; the list tests depend only on id,
    // enabled state and text.
    CVideoWallLEDBean led;
    led.lLedId = id;
    led.nEnabled = enabled;
    led.strText = text;
    return led;
}

QPushButton* RowButton(WallCtrlLed& page, int row, int which)
{
    auto* t = page.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    QWidget* cell = t->cellWidget(row, 1);
    // Column 1 holds one widget with the row's buttons, in the order 0 edit, 1 delete, 2 enable or
    // disable. A row without that widget, or a number past the last button, gives null.
    return cell ? cell->findChildren<QPushButton*>().value(which) : nullptr;
}

} // namespace

class TstWallCtrlLed : public QObject
{
    Q_OBJECT
private slots:
    void names();
    void rows();
    void enableButton_data();
    void enableButton();
    void editAndDeleteEmitRowId();
    void emptyListClears();
    void editDelegate();
};

void TstWallCtrlLed::names()
{
    WallCtrlLed page;
    QVERIFY(page.findChild<QWidget*>(QStringLiteral("Ledframe1")));
    QVERIFY(page.findChild<QWidget*>(QStringLiteral("Ledlabel")));
    auto* add = page.findChild<QPushButton*>(QStringLiteral("LEDadd"));
    QVERIFY(add);
    QSignalSpy spy(&page, &WallCtrlLed::sig_AddLed);
    add->click();
    QCOMPARE(spy.count(), 1);
    auto* t = page.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    QCOMPARE(t->columnCount(), 2);
    // Rows change only through their buttons and a new list, so the table itself must allow
    // neither editing nor selecting.
    QCOMPARE(t->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(t->selectionMode(), QAbstractItemView::NoSelection);
    QVERIFY(qobject_cast<WallLedDelegate*>(t->itemDelegate()));
}

void TstWallCtrlLed::rows()
{
    WallCtrlLed page;
    page.show();
    // The second id needs more than 32 bits: cut to an int it would read back as 2. Its text has a
    // bare carriage return, which the table must turn into a line feed in both cell and tool tip.
    page.SetLedList({Led(1, 1, "One"), Led(0x100000002LL, 0, "Line 1\rLine 2")});
    auto* t = page.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    QCOMPARE(t->rowCount(), 2);
    QCOMPARE(t->item(1, 0)->text(), QStringLiteral("Line 1\nLine 2"));
    QCOMPARE(t->item(1, 0)->toolTip(), QStringLiteral("Line 1\nLine 2"));
    QCOMPARE(t->item(1, 0)->data(Qt::UserRole).toLongLong(), 0x100000002LL);
    QCOMPARE(RowButton(page, 0, 0)->objectName(), QStringLiteral("ScenebtnEdit"));
    QCOMPARE(RowButton(page, 0, 0)->toolTip(), QStringLiteral("Edit"));
    QCOMPARE(RowButton(page, 0, 1)->objectName(), QStringLiteral("ScenebtnDel"));
    QCOMPARE(RowButton(page, 0, 1)->toolTip(), QStringLiteral("Delete"));
}

void TstWallCtrlLed::enableButton_data()
{
    QTest::addColumn<int>("enabled");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("request");
    QTest::newRow("enabled") << 1 << "Disable"
                             << ":/pic/button/disable_normal.png" << false;
    QTest::newRow("disabled") << 0 << "Enable"
                              << ":/pic/button/enable_normal.png" << true;
    // Only the value 1 counts as enabled. With 2 the button still offers Enable and requests true,
    // just as with 0.
    QTest::newRow("other value") << 2 << "Enable"
                                 << ":/pic/button/enable_normal.png" << true;
}

void TstWallCtrlLed::enableButton()
{
    QFETCH(int, enabled);
    QFETCH(QString, tip);
    QFETCH(QString, picture);
    QFETCH(bool, request);
    WallCtrlLed page;
    page.show();
    // The button under test sits in the second row, so a handler that used the first row's id
    // would send 5 and fail.
    page.SetLedList({Led(5, 1, "Top"), Led(0x200000007LL, enabled, "Bottom")});
    QPushButton* btn = RowButton(page, 1, 2);
    QCOMPARE(btn->toolTip(), tip);
    QVERIFY(btn->styleSheet().contains(picture));
    QList<QPair<COMMON_ID, bool>> spy;
    connect(&page, &WallCtrlLed::sig_EnableLed, this, [&](COMMON_ID id, bool on) { spy << qMakePair(id, on); });
    btn->click();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy[0].first, COMMON_ID(0x200000007LL));
    QCOMPARE(spy[0].second, request);
    // The row keeps its state until a new list comes.
    QCOMPARE(RowButton(page, 1, 2)->toolTip(), tip);
}

void TstWallCtrlLed::editAndDeleteEmitRowId()
{
    WallCtrlLed page;
    page.resize(600, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The clicks go to different rows, and each list must end with exactly one id. This shows that
    // edit and delete each send their own row's id and do not set off the other signal.
    page.SetLedList({Led(11, 1, "A"), Led(12, 1, "B"), Led(0x300000013LL, 1, "C")});
    QList<COMMON_ID> edits;
    QList<COMMON_ID> dels;
    connect(&page, &WallCtrlLed::sig_EditLed, this, [&](COMMON_ID id) { edits << id; });
    connect(&page, &WallCtrlLed::sig_DelLed, this, [&](COMMON_ID id) { dels << id; });
    RowButton(page, 2, 0)->click();
    RowButton(page, 1, 1)->click();
    QCOMPARE(edits, QList<COMMON_ID>{0x300000013LL});
    QCOMPARE(dels, QList<COMMON_ID>{12});
}

void TstWallCtrlLed::emptyListClears()
{
    WallCtrlLed page;
    page.SetLedList({Led(1, 1, "A")});
    // An empty list must remove the old rows and also clear what GetLedList returns, not just
    // leave the table as it was.
    page.SetLedList({});
    QCOMPARE(page.findChild<QTableWidget*>(QStringLiteral("tableWidget"))->rowCount(), 0);
    QVERIFY(page.GetLedList().empty());
}

void TstWallCtrlLed::editDelegate()
{
    EditDelegate d;
    QWidget parent;
    QStyleOptionViewItem opt;
    opt.rect = QRect(3, 4, 120, 30);
    // An invalid index has no cell to edit, so the delegate must return null here and not an
    // editor.
    QVERIFY(!d.createEditor(&parent, opt, QModelIndex()));
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("Lobby"));
    // The editor is a child of parent, which deletes it at the end of the test.
    auto* edit = qobject_cast<QLineEdit*>(d.createEditor(&parent, opt, model.index(0, 0)));
    QVERIFY(edit);
    QCOMPARE(edit->maxLength(), 32);
    QCOMPARE(edit->height(), 30);
    d.setEditorData(edit, model.index(0, 0));
    QCOMPARE(edit->text(), QStringLiteral("Lobby"));
    // Editing the field alone does not touch the model; the text gets there only through
    // setModelData below.
    edit->setText(QStringLiteral("Gate"));
    d.setModelData(edit, &model, model.index(0, 0));
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Gate"));
    // The editor must cover the cell's whole rectangle, position included; after createEditor only
    // its height was checked.
    d.updateEditorGeometry(edit, opt, model.index(0, 0));
    QCOMPARE(edit->geometry(), opt.rect);
}

HALVERN_TEST_MAIN(TstWallCtrlLed)
#include "tst_wall_ctrl_led.moc"
} // namespace tst_wall_ctrl_led
