// The ticks of a table's rows (TickedRows): one tick per id, the tick-all toggles over
// the rows the search shows, the ticks the search hides, as a delete counts them before it
// asks, the ticks as they stand at the answer, and the ticks a reload keeps where a deleted
// row's id may come back on another row.
#include <QLabel>
#include <QStandardItemModel>
#include <QtTest>

#include "dev_ticks.h"
#include "my_messag_box.h"
#include "table_view_ex.h"
#include "test_main.h"
#include "ticked_rows.h"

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

using Ticks = TickedRows<long long, long long>;

long long Same(const long long& id)
{
    return id;
}

// A view over rows rows with the rows hidden hidden.
struct View {
    QStandardItemModel model;
    TableViewEx view;
    View(int rows, const QList<int>& hidden) : model(rows, 1)
    {
        view.setModel(&model);
        for (int row : hidden)
            view.setRowHidden(row, true);
    }
};

void TickAll(Ticks& ticks, const QList<long long>& ids)
{
    for (long long id : ids)
        ticks.Tick(id, true);
}

} // namespace

class TstRowTicks : public QObject
{
    Q_OBJECT
private slots:
    void tickedOnce();
    void toggles_data();
    void toggles();
    void keepListedAndUntickHidden();
    void byRowNumberStaysOnItsPlace();
    void atAnswer_data();
    void atAnswer();
    void hiddenTicks_data();
    void hiddenTicks();
    void keepSame_data();
    void keepSame();
    void reloadThatCouldNotRead();
    void goOnWithHidden_data();
    void goOnWithHidden();
};

// An id is ticked once however often it is ticked; a row outside the list ticks nothing.
void TstRowTicks::tickedOnce()
{
    QList<long long> rows{11, 12, 13};
    Ticks ticks(&rows, Same);
    ticks.Tick(12, true);
    ticks.TickRow(2, true);
    ticks.Tick(12, true);
    ticks.TickRow(2, true);
    ticks.TickRow(3, true);
    ticks.TickRow(-1, true);
    QCOMPARE(ticks.Ids(), QList<long long>({12, 13}));
    QVERIFY(ticks.IsRowTicked(1) && ticks.IsRowTicked(2));
    QVERIFY(!ticks.IsRowTicked(0) && !ticks.IsRowTicked(3));
    ticks.Tick(12, false);
    QCOMPARE(ticks.Ids(), QList<long long>({13}));
    ticks.TickRow(2, false);
    QVERIFY(ticks.IsEmpty());
}

// Toggle goes by the count of all rows; ToggleShown by the ticks of the rows shown.
void TstRowTicks::toggles_data()
{
    QTest::addColumn<QList<long long>>("rows");
    QTest::addColumn<QList<int>>("hiddenRows");
    QTest::addColumn<QList<long long>>("ticks");
    QTest::addColumn<QList<long long>>("toggled");
    QTest::addColumn<QList<long long>>("toggledShown");
    const QList<long long> rows{11, 12, 13, 14};
    using L = QList<long long>;
    QTest::newRow("none ticked") << rows << QList<int>{} << L{} << L{11, 12, 13, 14} << L{11, 12, 13, 14};
    QTest::newRow("some ticked") << rows << QList<int>{} << L{13} << L{11, 12, 13, 14} << L{11, 12, 13, 14};
    QTest::newRow("all ticked") << rows << QList<int>{} << L{14, 11, 12, 13} << L{} << L{};
    QTest::newRow("hidden rows left out") << rows << QList<int>{1, 2} << L{} << L{11, 14} << L{11, 14};
    QTest::newRow("the shown ticked, others hidden")
        << rows << QList<int>{1, 2} << L{11, 14} << L{11, 14} << L{};
    QTest::newRow("all ticked, some hidden") << rows << QList<int>{1} << L{11, 12, 13, 14} << L{} << L{};
    QTest::newRow("none shown") << rows << QList<int>{0, 1, 2, 3} << L{12} << L{} << L{};
    QTest::newRow("an id on two rows") << L{11, 12, 11} << QList<int>{} << L{} << L{11, 12} << L{11, 12};
    QTest::newRow("no rows") << L{} << QList<int>{} << L{} << L{} << L{};
}

void TstRowTicks::toggles()
{
    QFETCH(QList<long long>, rows);
    QFETCH(QList<int>, hiddenRows);
    QFETCH(QList<long long>, ticks);
    QFETCH(QList<long long>, toggled);
    QFETCH(QList<long long>, toggledShown);
    View shown(rows.size(), hiddenRows);
    Ticks byCount(&rows, Same, &shown.view);
    TickAll(byCount, ticks);
    byCount.Toggle();
    QCOMPARE(byCount.Ids(), toggled);
    Ticks byShown(&rows, Same, &shown.view);
    TickAll(byShown, ticks);
    byShown.ToggleShown();
    QCOMPARE(byShown.Ids(), toggledShown);
}

void TstRowTicks::keepListedAndUntickHidden()
{
    QList<long long> rows{11, 12, 13, 14};
    View shown(rows.size(), {1, 3});
    Ticks ticks(&rows, Same, &shown.view);
    TickAll(ticks, {14, 99, 11, 12});
    ticks.KeepListed();
    QCOMPARE(ticks.Ids(), QList<long long>({14, 11, 12}));
    ticks.UntickHidden();
    QCOMPARE(ticks.Ids(), QList<long long>({11}));
    rows.removeFirst();
    ticks.KeepListed();
    QVERIFY(ticks.IsEmpty());
}

// Ticks by row number stay on their rows when the rows are sorted.
void TstRowTicks::byRowNumberStaysOnItsPlace()
{
    QList<QString> rows{"b", "a", "c"};
    TickedRows<int, QString> ticks(&rows, TickedRows<int, QString>::ByRowNumber());
    ticks.TickRow(0, true);
    ticks.TickRow(2, true);
    std::sort(rows.begin(), rows.end());
    QCOMPARE(ticks.Ids(), QList<int>({0, 2}));
    QVERIFY(ticks.IsRowTicked(0) && !ticks.IsRowTicked(1) && ticks.IsRowTicked(2));
    ticks.Toggle();
    QCOMPARE(ticks.Ids(), QList<int>({0, 1, 2}));
    rows.removeLast();
    ticks.KeepListed();
    QCOMPARE(ticks.Ids(), QList<int>({0, 1}));
}

// The question is asked with the count and the hidden ticks; the answer takes the ticks as
// they stand then (here a row leaves with its tick while the question is open).
void TstRowTicks::atAnswer_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QList<long long>>("taken");
    QTest::newRow("Yes") << true << QList<long long>({13, 11});
    QTest::newRow("No") << false << QList<long long>();
}

void TstRowTicks::atAnswer()
{
    QFETCH(bool, yes);
    QFETCH(QList<long long>, taken);
    QList<long long> rows{11, 12, 13};
    View shown(rows.size(), {0, 1});
    Ticks ticks(&rows, Same, &shown.view);
    TickAll(ticks, {13, 12, 11});
    QList<int> asked;
    const QList<long long> answer = ticks.AtAnswer([&](int count, int hidden) {
        asked << count << hidden;
        ticks.Tick(12, false);
        return yes;
    });
    QCOMPARE(asked, QList<int>({3, 2}));
    QCOMPARE(answer, taken);
}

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
    View shown(rows.size(), hiddenRows);
    Ticks counted(&rows, Same, &shown.view);
    TickAll(counted, ticks);
    QCOMPARE(counted.Hidden(), expected);
    // Without a view nothing is hidden.
    Ticks unseen(&rows, Same);
    TickAll(unseen, ticks);
    QCOMPARE(unseen.Hidden(), 0);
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
    QList<Row> rows = Rows(before);
    TickedRows<long long, Row> ticked(&rows, [](const Row& row) { return row.id; });
    for (long long id : ticks)
        ticked.Tick(id, true);
    // The reload may empty the ticks itself (a page that clears them as it lists again).
    ticked.ReloadKeepingSame([](const Row& row) { return row.name; }, [&] {
        rows = Rows(after);
        ticked.Clear();
        return true;
    });
    QCOMPARE(ticked.Ids(), kept);
}

// A list that could not be read keeps every tick, whatever the reload did to them.
void TstRowTicks::reloadThatCouldNotRead()
{
    QList<Row> rows = Rows({"1:Lobby", "2:Yard"});
    TickedRows<long long, Row> ticked(&rows, [](const Row& row) { return row.id; });
    ticked.Tick(2, true);
    ticked.Tick(1, true);
    ticked.ReloadKeepingSame([](const Row& row) { return row.name; }, [&] {
        rows.clear();
        ticked.Clear();
        return false;
    });
    QCOMPARE(ticked.Ids(), QList<long long>({2, 1}));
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
