// The ticks the search hides, as a delete counts them before it asks, and the ticks a
// reload keeps where a deleted row's id may come back on another row.
#include <QLabel>
#include <QStandardItemModel>
#include <QtTest>

#include "dev_ticks.h"
#include "my_messag_box.h"
#include "row_ticks.h"
#include "table_view_ex.h"
#include "test_main.h"

namespace tst_row_ticks {

namespace {

struct Row {
    long long id;
    QString name;
};

// "id:name" rows.
QList<Row> Rows(const QStringList& texts)
{
    QList<Row> rows;
    for (const QString& text : texts)
        rows.append(Row{text.section(QLatin1Char(':'), 0, 0).toLongLong(), text.section(QLatin1Char(':'), 1)});
    return rows;
}

} // namespace

class TstRowTicks : public QObject
{
    Q_OBJECT
private slots:
    void hiddenTicks_data();
    void hiddenTicks();
    void keepSame_data();
    void keepSame();
    void goOnWithHidden_data();
    void goOnWithHidden();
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

void TstRowTicks::keepSame_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QList<long long>>("ticks");
    QTest::addColumn<QList<long long>>("kept");
    const QStringList three{"1:Lobby", "2:Yard", "3:Dock"};
    QTest::newRow("all still listed, tick order") << three << three << QList<long long>{3, 1} << QList<long long>{3, 1};
    QTest::newRow("row gone") << three << QStringList{"1:Lobby", "2:Yard"} << QList<long long>{3, 2}
                              << QList<long long>{2};
    QTest::newRow("id back on another row")
        << three << QStringList{"1:Lobby", "2:Yard", "3:Pier"} << QList<long long>{1, 3} << QList<long long>{1};
    QTest::newRow("rows moved, a new one")
        << three << QStringList{"4:Gate", "3:Dock", "2:Yard"} << QList<long long>{2, 3} << QList<long long>{2, 3};
    QTest::newRow("tick of a row not listed before")
        << three << QStringList{"1:Lobby", "9:Roof"} << QList<long long>{9, 1} << QList<long long>{1};
    QTest::newRow("list emptied") << three << QStringList{} << QList<long long>{1} << QList<long long>{};
}

void TstRowTicks::keepSame()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QList<long long>, ticks);
    QFETCH(QList<long long>, kept);
    const auto idOf = [](const Row& row) { return row.id; };
    const auto nameOf = [](const Row& row) { return row.name; };
    const QHash<long long, QString> keys = RowTicks::TickedKeys(ticks, Rows(before), idOf, nameOf);
    RowTicks::KeepSame(ticks, keys, Rows(after), idOf, nameOf);
    QCOMPARE(ticks, kept);
}

// Batch edit and time sync go on unasked only when the search hides no ticked device.
void TstRowTicks::goOnWithHidden_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("none hidden") << 3 << 0 << 0 << false << true;
    QTest::newRow("one hidden, No") << 3 << 1 << 0 << true << false;
    QTest::newRow("one hidden, Yes") << 3 << 1 << 1 << true << true;
    QTest::newRow("the only tick hidden, No") << 1 << 1 << 0 << true << false;
    QTest::newRow("two hidden, No") << 4 << 2 << 0 << true << false;
}

void TstRowTicks::goOnWithHidden()
{
    QFETCH(int, count);
    QFETCH(int, hidden);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, goesOn);
    auto* label = MyMessagBox::GetInstance()->findChild<QLabel*>(QStringLiteral("Poplabel"));
    QVERIFY(label);
    label->clear();
    MyMessagBox::QueueTestAnswer(answer);
    QCOMPARE(DevTicks::GoOnWithHidden(count, hidden), goesOn);
    MyMessagBox::ClearTestAnswers();
    QCOMPARE(label->text(), asked ? DevTicks::HiddenQuestion(count, hidden) : QString());
}

HALVERN_TEST_MAIN(TstRowTicks)
#include "tst_row_ticks.moc"
} // namespace tst_row_ticks
