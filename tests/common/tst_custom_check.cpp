// Check box widgets and the check-all header of the check table.
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "custom_check.h"
#include "custom_table_wdt.h"

class TstCustomCheck : public QObject
{
    Q_OBJECT
private slots:
    void checkEmitsToggledOnlyOnChange();
    void textDoesNotToggle();
    void headerChecksAndUnchecksAll();
    void headerIgnored_data();
    void headerIgnored();
    void foreignCellCountsAsUnchecked();
};

void TstCustomCheck::checkEmitsToggledOnlyOnChange()
{
    CustomCheck check;
    QSignalSpy toggled(&check, &CustomCheck::toggled);
    QSignalSpy clicked(&check, QOverload<>::of(&CustomCheck::clicked));
    check.SetChecked(false);
    QCOMPARE(toggled.count(), 0);
    check.SetChecked(true);
    QCOMPARE(toggled.count(), 1);
    QVERIFY(check.IsChecked());
    QCOMPARE(clicked.count(), 0);

    CustomCenterCheck center;
    QSignalSpy centerToggled(&center, &CustomCenterCheck::toggled);
    center.SetTristate(true);
    center.SetCheckState(Qt::PartiallyChecked);
    QCOMPARE(center.CheckState(), Qt::PartiallyChecked);
    QVERIFY(center.IsTristate());
    center.SetChecked(true);
    QCOMPARE(center.CheckState(), Qt::Checked);
    QVERIFY(centerToggled.count() >= 1);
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
    QTest::mouseClick(check.findChild<QCheckBox*>("checkBox"), Qt::LeftButton);
    QVERIFY(check.IsChecked());
}

static void FillRows(CustomTableWdt& table, const QList<bool>& states)
{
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
    QVERIFY(!table.IsAllChecked());
    table.horizontalHeader()->sectionClicked(0);
    QVERIFY(table.IsAllChecked());
    for (int row = 0; row < 3; ++row)
        QVERIFY(table.IsRowChecked(row));
    table.horizontalHeader()->sectionClicked(0);
    for (int row = 0; row < 3; ++row)
        QVERIFY(!table.IsRowChecked(row));

    CustomTableWdt empty;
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
    table.setCellWidget(1, 0, new QLabel("x"));
    QVERIFY(!table.IsRowChecked(1));
    table.CheckAllTableRow(0);
    QVERIFY(plain->isChecked());
    QVERIFY(!table.IsRowChecked(1));
    QVERIFY(!table.IsAllChecked());
}

QTEST_MAIN(TstCustomCheck)
#include "tst_custom_check.moc"
