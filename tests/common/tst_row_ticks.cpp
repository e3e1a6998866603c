// The ticks the search hides, as a delete counts them before it asks.
#include <QStandardItemModel>
#include <QtTest>

#include "row_ticks.h"
#include "table_view_ex.h"
#include "test_main.h"

namespace tst_row_ticks {

class TstRowTicks : public QObject
{
    Q_OBJECT
private slots:
    void hiddenTicks_data();
    void hiddenTicks();
};

void TstRowTicks::hiddenTicks_data()
{
    QTest::addColumn<QList<long long>>("rows");
    QTest::addColumn<QList<int>>("hiddenRows");
    QTest::addColumn<QList<long long>>("ticks");
    QTest::addColumn<int>("expected");
    const QList<long long> rows{11, 12, 13, 14};
    QTest::newRow("nothing hidden") << rows << QList<int>{} << QList<long long>{11, 13} << 0;
    QTest::newRow("ticked rows hidden") << rows << QList<int>{0, 1, 2} << QList<long long>{13, 11, 14} << 2;
    QTest::newRow("hidden rows unticked") << rows << QList<int>{1, 3} << QList<long long>{11, 13} << 0;
    QTest::newRow("tick of a row no longer listed") << rows << QList<int>{0, 1, 2, 3} << QList<long long>{99, 12} << 1;
    QTest::newRow("no ticks") << rows << QList<int>{0, 1, 2, 3} << QList<long long>{} << 0;
    QTest::newRow("no rows") << QList<long long>{} << QList<int>{} << QList<long long>{11} << 0;
}

void TstRowTicks::hiddenTicks()
{
    QFETCH(QList<long long>, rows);
    QFETCH(QList<int>, hiddenRows);
    QFETCH(QList<long long>, ticks);
    QFETCH(int, expected);
    QStandardItemModel model(rows.size(), 1);
    TableViewEx view;
    view.setModel(&model);
    for (int row : hiddenRows)
        view.setRowHidden(row, true);
    const auto idOf = [](long long id) { return id; };
    QCOMPARE(RowTicks::HiddenTicks(ticks, rows, &view, idOf), expected);
    // Without a view nothing is hidden.
    QCOMPARE(RowTicks::HiddenTicks(ticks, rows, static_cast<TableViewEx*>(nullptr), idOf), 0);
}

HALVERN_TEST_MAIN(TstRowTicks)
#include "tst_row_ticks.moc"
} // namespace tst_row_ticks
