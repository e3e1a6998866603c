// The stand-in's queries of stored alarms: the condition grammar with bound values,
// the count-then-page queries and the slice query of the export.
#include <QtTest>

#include "control/sim_control.h"
#include "svc_manager.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_alarm_query {

namespace {

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

void Raise(long long id, const std::string& source, int level = 2, int ack = 0)
{
    CAlarmBean alarm;
    alarm.lAlarmId = id;
    alarm.nType = ALARM_TYPE_MOTION_START;
    alarm.nLevel = level;
    alarm.lSrcId = (3LL << 32) | 1;
    alarm.strSrcName = source;
    alarm.strTime = "2026-03-04 05:06:" + std::to_string(10 + id % 40);
    alarm.nAck = ack;
    SimControl::RaiseAlarm(alarm);
}

// Each tuple is field, operator and value, and the items keep the order given. Page size and
// offset stay at their defaults, so a caller of the slice query sets them afterwards.
CAlarmQueryCond Cond(const QList<std::tuple<int, int, std::string>>& items)
{
    CAlarmQueryCond cond;
    for (const auto& i : items) {
        CAlarmQueryCondItem item;
        item.nField = std::get<0>(i);
        item.nOperator = std::get<1>(i);
        item.strValue = std::get<2>(i);
        cond.lstCondItem.push_back(item);
    }
    return cond;
}

// Keeps the order of the list, so comparing the result checks the order of the alarms as well as
// their number.
QList<long long> Ids(const std::list<CAlarmBean>& alarms)
{
    QList<long long> ids;
    for (const CAlarmBean& a : alarms)
        ids << a.lAlarmId;
    return ids;
}

// n levels 0 to 4 over and over, joined by ",".
QString NumberList(int n)
{
    QStringList values;
    for (int i = 0; i < n; ++i)
        values << QString::number(i % 5);
    // Joining leaves no comma at the end, which the grammar would refuse: NumberList(7) gives
    // "0,1,2,3,4,0,1".
    return values.join(',');
}

} // namespace

} // namespace tst_alarm_query
// The macro specialises a Qt template and has to stand at global scope, so the namespace is closed
// before it and opened again after. The cond column of limits_data needs the type registered.
Q_DECLARE_METATYPE(CAlarmQueryCond)
namespace tst_alarm_query {

// QtTest runs init and cleanup around each data row, so every row starts with a new site and the
// same six alarms. Expected ids and counts depend on exactly that set.
class TstAlarmQuery : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void condition_data();
    void condition();
    void paging();
    void sliceQuery();
    void limits_data();
    void limits();
    void channelAndSourceNames_data();
    void channelAndSourceNames();
    void scanOfManyAlarms();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstAlarmQuery::init()
{
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    // Empties the store first, because the tests expect exactly the six alarms that follow.
    SimControl::ClearAlarms();
    // The names come in pairs that differ only if wildcards are taken literally: "50% off" with
    // "500 off", and "a_b" with "axb". Levels run 0, 1, 2, 3, 4, 4, and only alarm 3 is
    // acknowledged.
    Raise(1, "50% off", 0);
    Raise(2, "500 off", 1);
    Raise(3, "a_b", 2, 1);
    Raise(4, "axb", 3);
    Raise(5, "O'Brien", 4);
    Raise(6, "back\\slash", 4);
}

void TstAlarmQuery::cleanup()
{
    m_site.reset();
}

// Judging by the rows, field 3 is the source name, 4 the level and 5 the acknowledge state.
// Operator 0 is equality, 5 contains, 9 a list of numbers, and 7 on field 1 an order with no
// value. Result 0 is an accepted query and 2 a refused one.
void TstAlarmQuery::condition_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<long long>>("ids");
    using L = QList<long long>;
    // If the percent sign worked as a wildcard, "500 off" would match too and alarm 2 would join
    // the result.
    QTest::newRow("percent plain") << 3 << 5 << "0%" << 0 << L{1};
    QTest::newRow("underscore plain") << 3 << 5 << "a_b" << 0 << L{3};
    QTest::newRow("quote") << 3 << 5 << "O'B" << 0 << L{5};
    // The C++ literal is the three characters k, backslash, s, which must be found inside the
    // stored name with its single backslash.
    QTest::newRow("backslash") << 3 << 5 << "k\\s" << 0 << L{6};
    QTest::newRow("contains ignores case") << 3 << 5 << "OFF" << 0 << L{1, 2};
    QTest::newRow("level list") << 4 << 9 << "0,3" << 0 << L{1, 4};
    // An empty list is a valid query with no matches, unlike the malformed lists below, which give
    // 2.
    QTest::newRow("empty list matches nothing") << 4 << 9 << "" << 0 << L{};
    QTest::newRow("acknowledged") << 5 << 0 << "1" << 0 << L{3};
    QTest::newRow("list with text") << 4 << 9 << "1,x" << 2 << L{};
    QTest::newRow("list with sql") << 4 << 9 << "1) OR (1=1" << 2 << L{};
    QTest::newRow("list with blank") << 4 << 9 << "1, 2" << 2 << L{};
    QTest::newRow("list trailing comma") << 4 << 9 << "1," << 2 << L{};
    QTest::newRow("number not a number") << 1 << 3 << "soon" << 2 << L{};
    QTest::newRow("order with value") << 1 << 7 << "x" << 2 << L{};
    QTest::newRow("unknown field") << 42 << 0 << "1" << 2 << L{};
    QTest::newRow("unknown operator") << 3 << 8 << "a" << 2 << L{};
}

// Runs an accepted query over all six alarms first, so that there is a former query to fall back
// on when the row's own query is refused.
void TstAlarmQuery::condition()
{
    QFETCH(int, field);
    QFETCH(int, op);
    QFETCH(QString, value);
    QFETCH(int, result);
    QFETCH(QList<long long>, ids);
    int count = -1;
    QCOMPARE(Svc()->AlarmQueryElement(Cond({{1, 7, ""}}), count), 0);
    QCOMPARE(count, 6);
    // -1 is no possible count, so it shows whether a refused query wrote to the output.
    count = -1;
    const CAlarmQueryCond cond = Cond({{field, op, value.toStdString()}});
    QCOMPARE(Svc()->AlarmQueryElement(cond, count), result);
    std::list<CAlarmBean> alarms;
    if (result != 0) {
        // A refused query keeps the former one.
        QCOMPARE(count, -1);
        // Six alarms can only come from the first query, since a refused row expects no ids of its
        // own.
        QCOMPARE(Svc()->AlarmGetElement(0, 100, alarms), 0);
        QCOMPARE(alarms.size(), size_t(6));
        return;
    }
    QCOMPARE(count, ids.size());
    QCOMPARE(Svc()->AlarmGetElement(0, 100, alarms), 0);
    QCOMPARE(Ids(alarms), ids);
}

void TstAlarmQuery::paging()
{
    int count = 0;
    QCOMPARE(Svc()->AlarmQueryElement(Cond({{1, 7, ""}}), count), 0);
    QCOMPARE(count, 6);
    std::list<CAlarmBean> alarms(3);
    // Newest first the order is 6, 5, 4, 3, 2, 1. Starting at index 4 leaves two alarms, and
    // asking for ten is no error.
    QCOMPARE(Svc()->AlarmGetElement(4, 10, alarms), 0);
    // Newest first; the list was cleared first.
    QCOMPARE(Ids(alarms), (QList<long long>{2, 1}));
    QCOMPARE(alarms.front().strSrcName, std::string("500 off"));
    // A start equal to the count is just past the end and gives an empty page with result 0. Only
    // the negative start below is refused.
    QCOMPARE(Svc()->AlarmGetElement(6, 10, alarms), 0);
    QVERIFY(alarms.empty());
    QCOMPARE(Svc()->AlarmGetElement(0, 0, alarms), 0);
    QVERIFY(alarms.empty());
    QCOMPARE(Svc()->AlarmGetElement(-1, 2, alarms), 2);
}

// This overload takes the condition and returns the page in one call. Levels 0 to 3 match alarms 1
// to 4, ordered 4, 3, 2, 1, so offset 1 with page size 2 gives 3 and 2.
void TstAlarmQuery::sliceQuery()
{
    CAlarmQueryCond cond = Cond({{4, 9, "0,1,2,3"}, {1, 7, ""}});
    cond.nPageSize = 2;
    cond.nOffset = 1;
    std::list<CAlarmBean> alarms(5);
    QCOMPARE(Svc()->AlarmQueryElement(cond, alarms), 0);
    QCOMPARE(Ids(alarms), (QList<long long>{3, 2}));
    // Four alarms match, so offset 4 lies just past the last one and the list comes back empty.
    cond.nOffset = 4;
    QCOMPARE(Svc()->AlarmQueryElement(cond, alarms), 0);
    QVERIFY(alarms.empty());
    // The front item is the level list. A semicolon does not separate numbers, so the whole query
    // is refused.
    cond.lstCondItem.front().strValue = "0;1";
    QCOMPARE(Svc()->AlarmQueryElement(cond, alarms), 2);
}

// Conditions over the documented limits are the caller's fault: 2, whatever their size.
void TstAlarmQuery::limits_data()
{
    QTest::addColumn<CAlarmQueryCond>("cond");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("matches");
    using Items = QList<std::tuple<int, int, std::string>>;
    const std::string list1000 = NumberList(1000).toStdString();
    // The repeated levels 0 to 4 cover every stored alarm, hence six matches. A refused row has 0
    // in this column, meaning that the list stays empty.
    QTest::newRow("1,000 listed") << Cond({{4, 9, list1000}}) << 0 << 6;
    QTest::newRow("1,001 listed") << Cond({{4, 9, NumberList(1001).toStdString()}}) << 2 << 0;
    // Each list alone is under 1,000 entries. Together they hold 1,200, so the limit counts the
    // entries of all items.
    QTest::newRow("two lists of 600") << Cond({{4, 9, NumberList(600).toStdString()}, {2, 9, NumberList(600).toStdString()}})
                                      << 2 << 0;
    QTest::newRow("40,000 listed") << Cond({{2, 9, NumberList(40000).toStdString()}}) << 2 << 0;
    QTest::newRow("contains 1,024 bytes") << Cond({{3, 5, std::string(1024, 'x')}}) << 0 << 0;
    QTest::newRow("contains 1,025 bytes") << Cond({{3, 5, std::string(1025, 'x')}}) << 2 << 0;
    QTest::newRow("contains 10 MB") << Cond({{3, 5, std::string(10 << 20, 'x')}}) << 2 << 0;
    QTest::newRow("equal 10 MB") << Cond({{6, 0, std::string(10 << 20, 'x')}}) << 2 << 0;
    Items items;
    for (int i = 0; i < 32; ++i)
        items << Items::value_type{4, 9, "0,1,2,3,4"};
    QTest::newRow("32 items") << Cond(items) << 0 << 6;
    // The item that tips the condition over the limit is an order, so orders count as items too.
    items << Items::value_type{1, 7, ""};
    QTest::newRow("33 items") << Cond(items) << 2 << 0;
    Items many;
    for (int i = 0; i < 5000; ++i)
        many << Items::value_type{1, 3, "0"};
    QTest::newRow("5,000 items") << Cond(many) << 2 << 0;
}

// Sends the same condition through both overloads, which must agree on the result and on the
// number of matches.
void TstAlarmQuery::limits()
{
    QFETCH(CAlarmQueryCond, cond);
    QFETCH(int, result);
    QFETCH(int, matches);
    int count = -1;
    QCOMPARE(Svc()->AlarmQueryElement(cond, count), result);
    QCOMPARE(count, result == 0 ? matches : -1);
    std::list<CAlarmBean> alarms;
    // A page size of -1 asks for every match, so the size of the list can be compared with the
    // count.
    cond.nPageSize = -1;
    QCOMPARE(Svc()->AlarmQueryElement(cond, alarms), result);
    QCOMPARE(int(alarms.size()), matches);
}

// Field 0 is the alarm's channel name (the first text), field 3 its source name.
void TstAlarmQuery::channelAndSourceNames_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<long long>>("ids");
    using L = QList<long long>;
    QTest::newRow("channel name") << 0 << 0 << "chan-plain" << L{7};
    QTest::newRow("source name as channel") << 0 << 0 << "plain" << L{};
    QTest::newRow("channel contains") << 0 << 5 << "CHAN-" << L{7};
    QTest::newRow("source name") << 3 << 0 << "plain" << L{7};
    QTest::newRow("channel name as source") << 3 << 0 << "chan-plain" << L{};
}

// Adds alarm 7 to the six of init. Those have no channel name set, so a query on field 0 can find
// only this one.
void TstAlarmQuery::channelAndSourceNames()
{
    QFETCH(int, field);
    QFETCH(int, op);
    QFETCH(QString, value);
    QFETCH(QList<long long>, ids);
    CAlarmBean alarm;
    alarm.lAlarmId = 7;
    alarm.nType = ALARM_TYPE_MOTION_START;
    alarm.lSrcId = (3LL << 32) | 1;
    alarm.strText1 = "chan-plain";
    alarm.strSrcName = "plain";
    alarm.strTime = "2026-03-04 05:07:00";
    SimControl::RaiseAlarm(alarm);
    std::list<CAlarmBean> alarms;
    CAlarmQueryCond cond = Cond({{field, op, value.toStdString()}});
    cond.nPageSize = -1;
    QCOMPARE(Svc()->AlarmQueryElement(cond, alarms), 0);
    QCOMPARE(Ids(alarms), ids);
}

// A store of many alarms under sparse ids is read in parts: every match, in order.
void TstAlarmQuery::scanOfManyAlarms()
{
    std::list<CAlarmBean> stored;
    QList<long long> expected;
    // More than one part of the scan (20,000 rows).
    const int stores = 20100;
    for (int i = 0; i < stores; ++i) {
        CAlarmBean a;
        // Ids lie 7919 apart and start at 1000, clear of the ids 1 to 6 from init.
        a.lAlarmId = 1000 + (long long)i * 7919;
        a.nType = ALARM_TYPE_MOTION_START;
        // Level 1 and name "odd" meet when i % 6 is 1, as for 1, 7 and 13, which gives 3,350
        // matches spread over the whole store.
        a.nLevel = i % 3;
        a.lSrcId = (3LL << 32) | 1;
        a.strSrcName = i % 2 ? "odd" : "even";
        // Times do not follow the ids and repeat every 3,000 alarms. Alarms 1 and 3001 both get
        // 00:00:37 and both match, so the order within one second is tested too.
        a.strTime = QDateTime(QDate(2026, 3, 5), QTime(0, 0)).addSecs((i * 37) % 3000).toString("yyyy-MM-dd hh:mm:ss").toStdString();
        stored.push_back(a);
    }
    QVERIFY(SimControl::StoreAlarms(stored));
    std::vector<std::pair<QString, long long>> order;
    for (const CAlarmBean& a : stored)
        if (a.nLevel == 1 && a.strSrcName == "odd")
            order.push_back({QString::fromStdString(a.strTime), a.lAlarmId});
    // Pairs compare by time first and by id on equal times, both descending. The fixed-width time
    // text sorts like the time itself.
    std::sort(order.begin(), order.end(), [](const auto& x, const auto& y) { return x > y; });
    for (const auto& o : order)
        expected << o.second;
    int count = 0;
    const CAlarmQueryCond cond = Cond({{4, 9, "1"}, {3, 0, "odd"}, {1, 7, ""}});
    QCOMPARE(Svc()->AlarmQueryElement(cond, count), 0);
    QCOMPARE(count, expected.size());
    std::list<CAlarmBean> alarms;
    QCOMPARE(Svc()->AlarmGetElement(0, unsigned(stores), alarms), 0);
    QCOMPARE(Ids(alarms), expected);
    QCOMPARE(Svc()->AlarmQueryElement(Cond({{1, 7, ""}}), count), 0);
    // Includes the six alarms of init, so 20,106 in all.
    QCOMPARE(count, stores + 6);
}

HALVERN_TEST_MAIN(TstAlarmQuery)
#include "tst_alarm_query.moc"
} // namespace tst_alarm_query
