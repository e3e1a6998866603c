// Check box widgets and the check-all header of the check table.
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "custom_check.h"
#include "custom_table_wdt.h"
#include "test_main.h"

namespace tst_custom_check {

// Exercises the two check widgets and the check table with simulated mouse clicks and direct
// calls, then compares getters and recorded signals with the expected state. The widget tests show
// which changes are reported and that the text beside a box is inert. The table tests build their
// rows first and then flip them through the header or by a direct call. Tests that click on the
// header show the table and wait for its window, because the click position depends on the
// laid-out sections.
class TstCustomCheck : public QObject
{
    Q_OBJECT
private slots:
    void checkSignals();
    void centerCheckTristate();
    void textDoesNotToggle();
    void headerChecksAndUnchecksAll();
    void headerIgnored_data();
    void headerIgnored();
    void foreignCellCountsAsUnchecked();
};

// Both check widgets forward the box's signals: a programmatic change only toggles,
// an operator's click also reports clicked() and clicked(bool) with the new state.
template <typename Check> void CheckSignals()
{
    Check check;
    check.show();
    QVERIFY(QTest::qWaitForWindowExposed(&check));
    QSignalSpy toggled(&check, &Check::toggled);
    QSignalSpy clicked(&check, QOverload<>::of(&Check::clicked));
    QSignalSpy clickedState(&check, QOverload<bool>::of(&Check::clicked));

    // A new box is unchecked, so this call changes nothing and must emit nothing. Only the next
    // call, from false to true, counts as the first toggle.
    check.SetChecked(false);
    QCOMPARE(toggled.count(), 0);
    check.SetChecked(true);
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.last().at(0).toBool(), true);
    QVERIFY(check.IsChecked());
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(clickedState.count(), 0);

    // The template keyword is required because the type of check depends on the template
    // parameter; without it the compiler reads the angle bracket as a less-than sign.
    QCheckBox* box = check.template findChild<QCheckBox*>();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QVERIFY(!check.IsChecked());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clickedState.count(), 1);
    QCOMPARE(clickedState.last().at(0).toBool(), false);
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.last().at(0).toBool(), false);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QCOMPARE(clickedState.last().at(0).toBool(), true);
}

void TstCustomCheck::checkSignals()
{
    CheckSignals<CustomCheck>();
    // A failed QVERIFY or QCOMPARE returns only from CheckSignals, not from this slot, so without
    // this test the second widget would still run after the first had failed.
    if (QTest::currentTestFailed())
        return;
    CheckSignals<CustomCenterCheck>();
}

void TstCustomCheck::centerCheckTristate()
{
    CustomCenterCheck center;
    QSignalSpy toggled(&center, &CustomCenterCheck::toggled);
    center.SetTristate(true);
    QVERIFY(center.IsTristate());
    center.SetCheckState(Qt::PartiallyChecked);
    QCOMPARE(center.CheckState(), Qt::PartiallyChecked);
    center.SetChecked(true);
    QCOMPARE(center.CheckState(), Qt::Checked);
    center.SetCheckState(Qt::Unchecked);
    QVERIFY(!center.IsChecked());
    // Three state changes give two signals: Qt treats a partial box as checked, so going from
    // partial to checked does not flip the boolean state.
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.at(0).at(0).toBool(), true);
    QCOMPARE(toggled.at(1).at(0).toBool(), false);
}

void TstCustomCheck::textDoesNotToggle()
{
    CustomCheck check;
    check.SetText("Auto Login");
    auto* label = check.findChild<QLabel*>("label");
    QVERIFY(label);
    QCOMPARE(label->text(), QString("Auto Login"));
    QVERIFY(!label->buddy());
    check.show();
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(!check.IsChecked());
    // Clicking the box itself is the counter-check: it proves the widget reacts to the mouse, so
    // the unchanged state after the label click means something.
    QTest::mouseClick(check.findChild<QCheckBox*>("checkBox"), Qt::LeftButton);
    QVERIFY(check.IsChecked());
}

static void FillRows(CustomTableWdt& table, const QList<bool>& states)
{
    // Rows and columns must exist before setCellWidget, which ignores positions outside the table.
    // Column 1 stays without boxes.
    table.setColumnCount(2);
    table.setRowCount(states.size());
    for (int row = 0; row < states.size(); ++row) {
        auto* box = new CustomCenterCheck;
        box->SetChecked(states[row]);
        table.setCellWidget(row, 0, box);
    }
}

void TstCustomCheck::headerChecksAndUnchecksAll()
{
    CustomTableWdt table;
    FillRows(table, {false, true, false});
    table.resize(300, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QHeaderView* header = table.horizontalHeader();
    // The centre of section 0 in the coordinates of the header's viewport, which is the widget the
    // clicks are sent to.
    const QPoint checkColumn(header->sectionViewportPosition(0) + header->sectionSize(0) / 2, header->height() / 2);
    auto* first = qobject_cast<CustomCenterCheck*>(table.cellWidget(0, 0));
    // Row 0 starts unchecked, so each header click flips it exactly once: false to true, then true
    // to false. Row 1 starts checked and would miss the first change.
    QSignalSpy firstToggled(first, &CustomCenterCheck::toggled);

    QVERIFY(!table.IsAllChecked());
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, checkColumn);
    QVERIFY(table.IsAllChecked());
    for (int row = 0; row < 3; ++row)
        QVERIFY(table.IsRowChecked(row));
    QCOMPARE(firstToggled.count(), 1);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, checkColumn);
    for (int row = 0; row < 3; ++row)
        QVERIFY(!table.IsRowChecked(row));
    QCOMPARE(firstToggled.count(), 2);

    CustomTableWdt empty;
    // With no rows there is no unchecked one, so the answer is true.
    QVERIFY(empty.IsAllChecked());
    empty.CheckAllTableRow(0);  // nothing to do, nothing breaks
}

void TstCustomCheck::headerIgnored_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("checkAll");
    QTest::newRow("column 1") << 1 << true;
    QTest::newRow("check-all off") << 0 << false;
}

void TstCustomCheck::headerIgnored()
{
    QFETCH(int, column);
    QFETCH(bool, checkAll);
    CustomTableWdt table;
    FillRows(table, {false, true, false});
    table.SetCheckAllEnable(checkAll);
    // Raising the header's signal directly needs no visible window. Had the click been obeyed, the
    // mixed rows false, true, false would all have become checked.
    table.horizontalHeader()->sectionClicked(column);
    QVERIFY(!table.IsRowChecked(0));
    QVERIFY(table.IsRowChecked(1));
    QVERIFY(!table.IsRowChecked(2));
}

void TstCustomCheck::foreignCellCountsAsUnchecked()
{
    CustomTableWdt table;
    table.setColumnCount(1);
    table.setRowCount(2);
    auto* plain = new QCheckBox;
    table.setCellWidget(0, 0, plain);
    // A label has no check state, so its row stays unchecked and keeps the whole table from
    // counting as all checked, even after row 0 is set.
    table.setCellWidget(1, 0, new QLabel("x"));
    QVERIFY(!table.IsRowChecked(1));
    table.CheckAllTableRow(0);
    QVERIFY(plain->isChecked());
    QVERIFY(!table.IsRowChecked(1));
    QVERIFY(!table.IsAllChecked());
}

HALVERN_TEST_MAIN(TstCustomCheck)
#include "tst_custom_check.moc"
} // namespace tst_custom_check
