// The stand-in's vehicle records through CServiceManager: the demo's records, the
// queries and their conditions, paging, rights, the picture calls, the plate picture
// names tests set, and records kept over a restart.
#include <QtTest>
#include <set>

#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"
#include "vehicle_sim_fixture.h"
#include "zone_scope.h"

namespace tst_vehicle_sim_store {

namespace {

// Runs the vehicle record calls against a simulated site that init() sets up anew for each test
// function or data row and cleanup() takes down. A test first counts a query with Count(), which
// fixes the result set for that record type, and then reads the rows with All() or by page through
// VehicleRecordGetElement. Passing records are type 0 and alarms type 1, and the two results stand
// side by side. Tests that need special data change the store through StoreExec or SimControl
// first. Refusals are told apart by their codes: 2026 for a missing right, 2023 when logged out, 8
// for an unknown id.
const long long kLane1 = (1LL << 32) | 10;
// The LL suffix matters, since shifting a 32-bit 1 by 32 is undefined. The upper half differs from
// lane to lane and the lower half stays 10, so this value is 2 * 4294967296 + 10 = 8589934602.
const long long kLane2 = (2LL << 32) | 10;

// The stored record of that id as the picture calls see it (a bare record with its id).
CVehicleRecordLogInfo ById(int id)
{
    CVehicleRecordLogInfo rec;
    rec.nRecordId = id;
    return rec;
}

void Restart()
{
    // A check that fails in this helper returns from the helper only. The failure is recorded, but
    // the calling test runs on.
    SimControl::FlushEvents();
    QCOMPARE(RestartService(), 0);
}

}  // namespace

class TstVehicleSimStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void demoRecords();
    void provinces();
    // Qt Test pairs a slot with the slot of the same name ending in _data and runs it once per
    // row, with init() and cleanup() around each row. A row can therefore change the store without
    // touching the next one.
    void conditions_data();
    void conditions();
    void refusedConditions_data();
    void refusedConditions();
    void pagingPerType();
    void rightsPerType_data();
    void rightsPerType();
    void failedPositionsFillNothing();
    void pictureCallsFillCallersRecord();
    void picNamesAsGiven_data();
    void picNamesAsGiven();
    void recordsSurviveRestart();

private:
    TestSite* m_site = nullptr;
    ZoneScope* m_zone = nullptr;
};

void TstVehicleSimStore::init()
{
    // The zone is set before the site is built, and cleanup() undoes the two in reverse order, so
    // the site lives wholly within one zone. Login comes last because the record calls answer 2023
    // without a session.
    m_zone = new ZoneScope("UTC");
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    UseSmallMediaClips();
    SimControl::Freeze(true);
    QCOMPARE(m_site->Login(), 0);
}

void TstVehicleSimStore::cleanup()
{
    // Results forced by a test are cleared before the site goes, so they cannot reach into the
    // next test.
    SimControl::ClearForced();
    delete m_site;
    m_site = nullptr;
    delete m_zone;
    m_zone = nullptr;
}

void TstVehicleSimStore::demoRecords()
{
    int now = 0;
    CCommonUtil::GetCurTime(now);
    // Count() has to come before All() of the same type: the fetch reads the result of that type's
    // last accepted count.
    QCOMPARE(Count(Cond({}), 0), 200);
    const std::vector<CVehicleRecordLogInfo> passing = All(0);
    QCOMPARE(Count(Cond({}), 1), 30);
    const std::vector<CVehicleRecordLogInfo> alarms = All(1);
    QCOMPARE(int(passing.size()), 200);
    QCOMPARE(int(alarms.size()), 30);

    std::set<int> plateColours, vehicleColours, plateTypes, vehicleTypes, units, ids, both;
    std::set<long long> channels;
    int undecodable = 0, withoutPicture = 0, emptyName = 0, shared = 0;
    // Holds pointers into the two vectors above, so neither may be changed while this list is in
    // use. A record of both types is in it twice, once from each page.
    std::list<const CVehicleRecordLogInfo*> every;
    for (const auto& r : passing)
        every.push_back(&r);
    for (const auto& r : alarms)
        every.push_back(&r);
    // Starts at the largest int so that the newest record passes the first comparison of the order
    // check further down.
    int lastTime = INT_MAX;
    for (const auto& r : passing)
        QVERIFY(r.nKind & kVehicleKindPassing);
    for (const auto& r : alarms)
        QVERIFY(r.nKind & kVehicleKindAlarm);
    for (const CVehicleRecordLogInfo* r : every) {
        // The kind is a set of bits, 1 for passing and 2 for alarm, so 3 marks a record of both
        // types. The set keeps its id once although the record turns up on both pages.
        if ((r->nKind & 3) == 3)
            both.insert(r->nRecordId);
        plateColours.insert(r->nPlateColor);
        vehicleColours.insert(r->nVehicleColor);
        plateTypes.insert(r->nPlateType);
        vehicleTypes.insert(r->nVehicleType);
        units.insert(r->nSpeedUnit);
        QVERIFY(r->uSpeed > 0);
        ids.insert(r->nRecordId);
        QVERIFY(r->nRecordId > 0);  // below 2^31
        channels.insert(r->uChannel);
        QVERIFY(QString::fromStdString(r->strCamera).startsWith("Vehicle-Analyser-CH0"));
        // 31 * 86400 is 2678400 seconds: no record lies in the future, and the oldest is less than
        // 31 days old.
        QVERIFY(r->nTime <= now && r->nTime > now - 31 * 86400);
        // This is an equality and not a bit test, so a record of both kinds is exempt from the
        // seven-character rule, just as a pure alarm is.
        if (r->nKind == kVehicleKindPassing)
            QCOMPARE(QString::fromStdString(r->strPlate).size(), 7);  // alarms carry their task's
        // Fetches carry the plate picture and name, never the scene or photo.
        QVERIFY(r->baScenePic.isEmpty() && r->baVehiclePhoto.isEmpty());
        // The usual picture name is built from the id, so record 3 has "3_plate.jpg". The branches
        // below depend on their order: a missing picture is sorted out first, or it would count as
        // undecodable, and the special names are taken out before the last branch demands the
        // usual one.
        const std::string ownName = std::to_string(r->nRecordId) + "_plate.jpg";
        if (r->baPlatePic.isNull()) {
            ++withoutPicture;
            QCOMPARE(r->strPlatePicName, std::string());
        } else if (!Decodes(r->baPlatePic)) {
            ++undecodable;
            QCOMPARE(r->strPlatePicName, ownName);
        } else if (r->strPlatePicName.empty()) {
            ++emptyName;
        } else if (r->strPlatePicName == "shared_plate.jpg") {
            ++shared;
        } else {
            QCOMPARE(r->strPlatePicName, ownName);
        }
    }
    // Newest first within each type.
    for (const auto& r : passing) {
        QVERIFY(r.nTime <= lastTime);
        lastTime = r.nTime;
    }
    // These two figures belong together: 200 passing and 30 alarm rows make 230, and the 5 records
    // on both pages are counted once as ids, which leaves 225.
    QCOMPARE(int(both.size()), 5);
    QCOMPARE(int(ids.size()), 225);
    // A std::set is sorted, so rbegin() is the largest id. It has to lie close to 2147483647, the
    // top of a 32-bit int, so that ids that large are covered too.
    QVERIFY(*ids.rbegin() > 2147483600);
    QCOMPARE(channels, (std::set<long long>{kLane1, kLane2, (3LL << 32) | 10, (4LL << 32) | 10}));
    const std::set<int> colours{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 99};
    // Comparing whole sets fails on a missing colour and also on one outside the list.
    QCOMPARE(plateColours, colours);
    QCOMPARE(vehicleColours, colours);
    for (int code = 0; code <= 26; ++code)
        QVERIFY2(plateTypes.count(code), qPrintable(QString::number(code)));
    QVERIFY(plateTypes.count(99));
    QCOMPARE(vehicleTypes, (std::set<int>{0, 1, 999}));
    QCOMPARE(units, (std::set<int>{0, 1}));
    // Records of both types count on both pages: each odd one below is counted per page.
    QVERIFY(withoutPicture >= 10);
    QCOMPARE(undecodable, 2);   // one passing, one alarm
    QCOMPARE(emptyName, 2);     // one record of both types
    QCOMPARE(shared, 4);        // two records of both types
}

void TstVehicleSimStore::provinces()
{
    // The list starts with an entry of its own, so the size of 31 below also shows that the call
    // replaces the content and does not append to it.
    std::list<std::string> list{"stale"};
    QCOMPARE(Svc()->VehicleGetPlateProvince(list), 0);
    QCOMPARE(int(list.size()), 31);
    std::set<QString> seen;
    for (const std::string& p : list) {
        const QString text = QString::fromUtf8(p.c_str());
        // The size counts UTF-16 units, so each province must be one character of a single unit,
        // and the next check places it at or after 0x4e00, where the common Chinese characters
        // begin.
        QCOMPARE(text.size(), 1);
        QVERIFY(text.at(0).unicode() >= 0x4e00);
        seen.insert(text);
    }
    // The set drops duplicates, so 31 entries here mean that the 31 provinces all differ.
    QCOMPARE(int(seen.size()), 31);
    QCOMPARE(QString::fromUtf8(list.front().c_str()), QString::fromUtf8("\xe4\xba\xac"));
    // Every demo plate starts with one of them.
    Count(Cond({}), 0);
    for (const CVehicleRecordLogInfo& r : All(0))
        QVERIFY(seen.count(QString::fromUtf8(r.strPlate.c_str()).left(1)));
}

void TstVehicleSimStore::conditions_data()
{
    // Field and operator are the raw codes of a query item. In these rows field 0 is the camera, 1
    // the time, 15 the plate, 16 the vehicle type, 17 and 18 the plate and vehicle colour and 19
    // the cause. Operator 0 means equal, 3 from, 4 up to and 5 contains.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("rule");  // what the matches must satisfy, read below
    QTest::newRow("camera equal") << 0 << 0 << 0 << "Vehicle-Analyser-CH02" << "camera=Vehicle-Analyser-CH02";
    QTest::newRow("camera contains, other case") << 1 << 0 << 5 << "ch03" << "camera~CH03";
    QTest::newRow("plate contains") << 0 << 15 << 5 << "a" << "plate~A";
    QTest::newRow("vehicle type 999") << 0 << 16 << 0 << "999" << "vtype=999";
    QTest::newRow("plate colour 99") << 0 << 17 << 0 << "99" << "pcolour=99";
    QTest::newRow("vehicle colour 4") << 1 << 18 << 0 << "4" << "vcolour=4";
    // C stands for a value known only at run time: conditions() puts the cause of the newest alarm
    // in its place. T-10 in the time rows is replaced in the same way.
    QTest::newRow("cause of the newest") << 1 << 19 << 0 << "C" << "cause=C";
    QTest::newRow("cause 5 is every cause") << 1 << 19 << 0 << "5" << "all";
    QTest::newRow("from a time") << 0 << 1 << 3 << "T-10" << "time>=T-10";
    QTest::newRow("up to a time") << 1 << 1 << 4 << "T-10" << "time<=T-10";
    // Read as a LIKE pattern, X% would also find X_2, X\3 and XY1, which conditions() stores.
    // Taken literally it finds X%1 alone. The underscore row works the same way, as _ would stand
    // for any one character.
    QTest::newRow("percent literally") << 0 << 15 << 5 << "X%" << "plate=X%1";
    QTest::newRow("underscore literally") << 0 << 15 << 5 << "X_" << "plate=X_2";
    QTest::newRow("backslash literally") << 0 << 15 << 5 << "X\\" << "plate=X\\3";
    // No plate holds a quote, so the right answer is a count of 0. A quote that broke the
    // statement would not give that count.
    QTest::newRow("quote") << 0 << 15 << 5 << "'" << "none";
}

void TstVehicleSimStore::conditions()
{
    QFETCH(int, type);
    QFETCH(int, field);
    QFETCH(int, op);
    QFETCH(QString, value);
    QFETCH(QString, rule);
    // Plates holding the characters LIKE reads, and one each of them would match.
    QVERIFY(StoreExec("UPDATE vehicle_records SET plate = 'X%1' WHERE id = 3"));
    QVERIFY(StoreExec("UPDATE vehicle_records SET plate = 'X_2' WHERE id = 6"));
    // C++ turns the doubled backslash into one, so the stored plate is the three characters X\3.
    QVERIFY(StoreExec("UPDATE vehicle_records SET plate = 'X\\3' WHERE id = 7"));
    QVERIFY(StoreExec("UPDATE vehicle_records SET plate = 'XY1' WHERE id = 8"));
    QCOMPARE(Count(Cond({}), type), type == 0 ? 200 : 30);
    // The unfiltered fetch is the reference. The expected ids are picked from it by the rule in
    // this test, so the store's own filter is checked against separate code.
    const std::vector<CVehicleRecordLogInfo> every = All(type);
    // The 10th newest record's time, for the time rows.
    const int t = every[9].nTime;
    value.replace("T-10", QString::number(t));
    rule.replace("T-10", QString::number(t));
    // Taking the newest record's own cause ensures that at least one row matches. The rule has to
    // be final before matches() is called, because the lambda holds it by reference.
    if (value == "C") {
        value = QString::number(every[0].nCause);
        rule = "cause=" + value;
    }
    const auto matches = [&rule](const CVehicleRecordLogInfo& r) {
        const QString camera = QString::fromStdString(r.strCamera);
        const QString plate = QString::fromStdString(r.strPlate);
        // Cuts the argument out after the first operator sign and then drops a remaining equals
        // sign. "time>=1700" is cut after '>' to "=1700" and becomes "1700"; "camera~CH03" gives
        // "CH03". An argument must therefore hold no equals sign of its own.
        const QString arg = rule.mid(rule.indexOf(QRegularExpression("[=~<>]")) + 1).remove('=');
        if (rule == "all")
            return true;
        if (rule == "none")
            return false;
        if (rule.startsWith("camera="))
            return camera == arg;
        if (rule.startsWith("camera~"))
            return camera.contains(arg, Qt::CaseInsensitive);
        if (rule.startsWith("plate~"))
            return plate.contains(arg, Qt::CaseInsensitive);
        if (rule.startsWith("plate="))
            return plate == arg;
        if (rule.startsWith("vtype="))
            return r.nVehicleType == arg.toInt();
        if (rule.startsWith("pcolour="))
            return r.nPlateColor == arg.toInt();
        if (rule.startsWith("vcolour="))
            return r.nVehicleColor == arg.toInt();
        if (rule.startsWith("cause="))
            return r.nCause == arg.toInt();
        if (rule.startsWith("time>="))
            return r.nTime >= arg.toInt();
        if (rule.startsWith("time<="))
            return r.nTime <= arg.toInt();
        // A rule with an unknown prefix matches nothing, so a mistyped row fails the check for a
        // non-empty expectation instead of passing.
        return false;
    };
    std::vector<int> expected;
    for (const CVehicleRecordLogInfo& r : every)
        if (matches(r))
            expected.push_back(r.nRecordId);
    if (rule != "none")
        QVERIFY(!expected.empty());
    // The condition must also leave something out. Otherwise a store that ignored the condition
    // would give the same result.
    QVERIFY(rule == "all" || int(expected.size()) < int(every.size()));

    QCOMPARE(Count(Cond({Item(field, op, value.toStdString())}), type), int(expected.size()));
    std::vector<int> got;
    for (const CVehicleRecordLogInfo& r : All(type))
        got.push_back(r.nRecordId);
    // The vectors are compared in order, so a filtered fetch must keep the sequence of the
    // unfiltered one as well as its ids.
    QCOMPARE(got, expected);
}

void TstVehicleSimStore::refusedConditions_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("value");
    QTest::newRow("alarm type field") << 2 << 0 << "1";
    QTest::newRow("member name field") << 11 << 5 << "x";
    QTest::newRow("unknown field") << 20 << 0 << "1";
    QTest::newRow("in-list operator") << 16 << 9 << "0,1";
    QTest::newRow("unknown operator") << 15 << 1 << "x";
    // The text starts with a digit, so a conversion that stops at the first other character would
    // take it as 1. The whole value has to be a number.
    QTest::newRow("time not a number") << 1 << 3 << "1; DROP TABLE vehicle_records";
    QTest::newRow("cause not a number") << 19 << 0 << "all";
    QTest::newRow("colour empty") << 17 << 0 << "";
    QTest::newRow("contains on a number") << 17 << 5 << "1";
    QTest::newRow("from on a text") << 15 << 3 << "1";
    QTest::newRow("order with a value") << 1 << 7 << "1";
    QTest::newRow("order by the plate") << 15 << 7 << "";
}

void TstVehicleSimStore::refusedConditions()
{
    QFETCH(int, field);
    QFETCH(int, op);
    QFETCH(QString, value);
    // The filtered count has to lie strictly between 0 and 30. Only then does the fetch after the
    // refusal tell the kept query from an emptied result or an unfiltered one.
    const int first = Count(Cond({Item(0, 0, "Vehicle-Analyser-CH01")}), 1);
    QVERIFY(first > 0 && first < 30);
    QCOMPARE(Count(Cond({Item(field, op, value.toStdString())}), 1), -2);
    // The refused query kept nothing: the fetches read the earlier one.
    QCOMPARE(int(All(1).size()), first);
    QCOMPARE(Count(Cond({}), 1), 30);  // the store is whole
}

void TstVehicleSimStore::pagingPerType()
{
    QCOMPARE(Count(Cond({}), 0), 200);
    const std::vector<CVehicleRecordLogInfo> passing = All(0);
    QCOMPARE(Count(Cond({}), 1), 30);
    const std::vector<CVehicleRecordLogInfo> alarms = All(1);
    // Each type keeps its own count: pages of both, the list emptied first.
    std::list<CVehicleRecordLogInfo> page{CVehicleRecordLogInfo(), CVehicleRecordLogInfo()};
    // Each case gives the type, the start and count asked for, the index of the first row expected
    // and the size of the page. {0, 190, 20, 190, 10} asks for 20 rows from 190, and only 200 -
    // 190 = 10 are left. A start at or past the end succeeds with an empty page.
    const struct {
        int type, start, count, first, size;
    } cases[] = {{0, 0, 20, 0, 20}, {0, 180, 20, 180, 20}, {0, 190, 20, 190, 10}, {0, 200, 20, 0, 0},
        {0, 500, 5, 0, 0}, {1, 20, 20, 20, 10}, {1, 0, 0, 0, 0}, {1, 29, 1, 29, 1}};
    for (const auto& c : cases) {
        QCOMPARE(Svc()->VehicleRecordGetElement(c.start, c.count, c.type, page), 0);
        QCOMPARE(int(page.size()), c.size);
        const std::vector<CVehicleRecordLogInfo>& all = c.type == 0 ? passing : alarms;
        int i = c.first;
        for (const CVehicleRecordLogInfo& r : page)
            QCOMPARE(r.nRecordId, all[size_t(i++)].nRecordId);
        // Leaves three blank records in the list, so the next call has to clear them. The last
        // refill serves the refused call with a negative start below.
        page.assign(3, CVehicleRecordLogInfo());
    }
    // The last count of a type wins; the other type keeps its own.
    QCOMPARE(Count(Cond({Item(0, 0, "Vehicle-Analyser-CH01")}), 0), 50);
    // The filter leaves 50 of the 200 passing records, while the alarms still read 30 from their
    // count at the top of the test.
    QCOMPARE(int(All(0).size()), 50);
    QCOMPARE(int(All(1).size()), 30);
    // A fetch of a type never counted, and negative positions, are refused.
    QVERIFY(Svc()->VehicleRecordGetElement(-1, 5, 1, page) != 0);
    QVERIFY(page.empty());
    QCOMPARE(Svc()->VehicleRecordGetElement(0, 5, 2, page), 2);
    QCOMPARE(Count(Cond({}), 2), -2);
}

void TstVehicleSimStore::rightsPerType_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("refusedType");
    QTest::newRow("passing needs 25") << 25 << 0;
    QTest::newRow("alarms need 27") << 27 << 1;
}

void TstVehicleSimStore::rightsPerType()
{
    QFETCH(int, right);
    QFETCH(int, refusedType);
    const int otherType = 1 - refusedType;
    // The count is taken while the right is still held. The refusal of the fetch further down is
    // then due to the right and not to a type that was never counted.
    QVERIFY(Count(Cond({}), refusedType) > 0);
    SimControl::Grant(right, false);
    int count = -1;
    QCOMPARE(Svc()->VehicleRecordQueryElement(Cond({}), refusedType, count), 2026);
    // The -1 set beforehand is still there: a refused query does not write the caller's count.
    QCOMPARE(count, -1);
    std::list<CVehicleRecordLogInfo> list{CVehicleRecordLogInfo()};
    QCOMPARE(Svc()->VehicleRecordGetElement(0, 10, refusedType, list), 2026);
    QVERIFY(list.empty());
    QVERIFY(Count(Cond({}), otherType) > 0);
    QCOMPARE(Svc()->VehicleRecordGetElement(0, 10, otherType, list), 0);
    QCOMPARE(int(list.size()), 10);

    // The pictures: the live right or the record page's right of one of its kinds.
    CVehicleRecordLogInfo onlyRefused = ById(refusedType == 0 ? 1 : 5);   // kind 1 / kind 2
    // Record 1 is a passing record and record 5 an alarm, so each needs a different page right.
    // With right 24 still granted both can be read, and once it is withdrawn only the one whose
    // page right remains can.
    CVehicleRecordLogInfo other = ById(refusedType == 0 ? 5 : 1);
    QCOMPARE(Svc()->VehicleGetRecordPicSingle(other), 0);
    QCOMPARE(Svc()->VehicleGetRecordPicSingle(onlyRefused), 0);  // still right 24
    SimControl::Grant(24, false);
    // Starts from a bare record again, because the call above has filled the old one and its scene
    // would hide whether the refused call fills anything.
    onlyRefused = ById(onlyRefused.nRecordId);
    QCOMPARE(Svc()->VehicleGetRecordPicSingle(onlyRefused), 2026);
    QVERIFY(onlyRefused.baScenePic.isEmpty());
    QCOMPARE(Svc()->VehicleGetConPicSingle(onlyRefused), 2026);
    QCOMPARE(Svc()->VehicleGetRecordPicSingle(other), 0);
    // Logged out: nothing.
    QCOMPARE(Svc()->SessionLogout(), 0);
    QCOMPARE(Svc()->VehicleGetRecordPicSingle(other), 2023);
    QCOMPARE(Svc()->VehicleRecordQueryElement(Cond({}), otherType, count), 2023);
}

void TstVehicleSimStore::failedPositionsFillNothing()
{
    QCOMPARE(Count(Cond({}), 0), 200);
    // The set names start positions of a fetch, not rows. A page from 21 with 20 rows covers rows
    // 21 to 40 and still succeeds, although 40 is in the set.
    SimControl::FailItems("VehicleRecordGetElement", {20, 40}, 5003);
    std::list<CVehicleRecordLogInfo> list{CVehicleRecordLogInfo()};
    QCOMPARE(Svc()->VehicleRecordGetElement(20, 20, 0, list), 5003);
    QVERIFY(list.empty());
    QCOMPARE(Svc()->VehicleRecordGetElement(0, 20, 0, list), 0);
    QCOMPARE(int(list.size()), 20);
    QCOMPARE(Svc()->VehicleRecordGetElement(21, 20, 0, list), 0);  // start positions only
    QCOMPARE(Svc()->VehicleRecordGetElement(40, 20, 0, list), 5003);
    QVERIFY(list.empty());
    SimControl::ClearForced();
    // The same page that was refused above now succeeds, so the failure left the counted result
    // intact.
    QCOMPARE(Svc()->VehicleRecordGetElement(20, 20, 0, list), 0);
    QCOMPARE(int(list.size()), 20);
}

void TstVehicleSimStore::pictureCallsFillCallersRecord()
{
    // An alarm with its plate, fetched as the record page does; task photo from the store.
    QByteArray photo;
    {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QBuffer buffer(&photo);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    QVERIFY(StoreExec("UPDATE vehicle_records SET photo = ? WHERE id = 5", {photo}));
    QCOMPARE(Count(Cond({}), 1), 30);
    CVehicleRecordLogInfo alarm;
    for (const CVehicleRecordLogInfo& r : All(1))
        if (r.nRecordId == 5)
            alarm = r;
    QCOMPARE(alarm.nKind, 2);
    // An untouched copy to compare with, as the picture call writes into the record it is given.
    const CVehicleRecordLogInfo fetched = alarm;
    alarm.strCamera = "caller's own";
    QCOMPARE(Svc()->VehicleGetRecordPicSingle(alarm), 0);
    QCOMPARE(alarm.strCamera, std::string("caller's own"));  // only the pictures change
    QCOMPARE(alarm.baPlatePic, fetched.baPlatePic);
    const QImage scene = Picture(alarm.baScenePic);
    QCOMPARE(scene.size(), QSize(160, 120));  // the camera's picture
    // The first call fills the plate and scene pictures only. The vehicle photo comes from
    // VehicleGetConPicSingle, called next.
    QVERIFY(alarm.baVehiclePhoto.isEmpty());
    QCOMPARE(Svc()->VehicleGetConPicSingle(alarm), 0);
    QCOMPARE(alarm.baVehiclePhoto, photo);
    // A passing record has no vehicle photo; its old one goes.
    CVehicleRecordLogInfo passing = ById(1);
    // The photo is put in beforehand to show that the call clears the field; an empty field at the
    // start would prove nothing.
    passing.baVehiclePhoto = photo;
    QCOMPARE(Svc()->VehicleGetConPicSingle(passing), 0);
    QVERIFY(passing.baVehiclePhoto.isEmpty());
    QCOMPARE(Svc()->VehicleGetRecordPicSingle(passing), 0);
    QVERIFY(Decodes(passing.baPlatePic) && Decodes(passing.baScenePic));
    // A record without a plate picture still has its scene.
    CVehicleRecordLogInfo bare = ById(9);  // the ninth row has none
    QCOMPARE(Svc()->VehicleGetRecordPicSingle(bare), 0);
    QVERIFY(bare.baPlatePic.isNull());
    QVERIFY(Decodes(bare.baScenePic));

    // Forced failures and unknown ids leave the caller's record as it was.
    for (const char* op : {"VehicleGetRecordPicSingle", "VehicleGetConPicSingle"})
        SimControl::ForceResult(op, 5003, 1);
    CVehicleRecordLogInfo kept = ById(5);
    kept.baScenePic = "old scene";
    kept.baPlatePic = "old plate";
    kept.baVehiclePhoto = "old photo";
    QCOMPARE(Svc()->VehicleGetRecordPicSingle(kept), 5003);
    QCOMPARE(Svc()->VehicleGetConPicSingle(kept), 5003);
    CVehicleRecordLogInfo unknown = kept;
    unknown.nRecordId = 100000;
    // The forced result was meant for one call of each operation and is used up, so these calls
    // reach the store and get 8 for the unknown id.
    QCOMPARE(Svc()->VehicleGetRecordPicSingle(unknown), 8);
    QCOMPARE(Svc()->VehicleGetConPicSingle(unknown), 8);
    for (const CVehicleRecordLogInfo* r : {&kept, &unknown}) {
        QCOMPARE(r->baScenePic, QByteArray("old scene"));
        QCOMPARE(r->baPlatePic, QByteArray("old plate"));
        QCOMPARE(r->baVehiclePhoto, QByteArray("old photo"));
    }
}

void TstVehicleSimStore::picNamesAsGiven_data()
{
    // The column holds raw bytes and not a QString, because the row that is not valid UTF-8 would
    // not survive a conversion to text.
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("parent folder") << QByteArray("../x.jpg");
    QTest::newRow("separators") << QByteArray("a/b\\c.jpg");
    QTest::newRow("forbidden characters") << QByteArray("a:b*c?\"<>|.jpg");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("statement") << QByteArray("x'); DROP TABLE vehicle_records; --");
    QTest::newRow("not UTF-8") << QByteArray("\xff\xfe plate.jpg");
    QTest::newRow("line break") << QByteArray("two\nlines.jpg");
    QTest::newRow("shared") << QByteArray("shared_plate.jpg");
}

void TstVehicleSimStore::picNamesAsGiven()
{
    QFETCH(QByteArray, name);
    QVERIFY(SimControl::SetVehiclePicName(2, name.toStdString()));
    QVERIFY(!SimControl::SetVehiclePicName(100000, "x.jpg"));
    QCOMPARE(Count(Cond({}), 0), 200);
    int found = 0;
    for (const CVehicleRecordLogInfo& r : All(0)) {
        if (r.nRecordId == 2) {
            // Counted so that the test fails if record 2 is not in the list; the checks inside the
            // loop would then simply not run.
            ++found;
            QCOMPARE(QByteArray::fromStdString(r.strPlatePicName), name);
            QVERIFY(Decodes(r.baPlatePic));
        } else if (r.nRecordId == 3) {
            QCOMPARE(r.strPlatePicName, std::string("3_plate.jpg"));  // the others unchanged
        }
    }
    QCOMPARE(found, 1);
}

void TstVehicleSimStore::recordsSurviveRestart()
{
    const long long id = SimControl::InjectVehicle(kLane2, true, false);
    // The upper bound makes the casts to int below lossless, and being above 2 sets the new record
    // apart from the first demo ids.
    QVERIFY(id > 2 && id < (1LL << 31));
    QVERIFY(SimControl::SetVehiclePicName(id, "kept.jpg"));
    QVERIFY(SimControl::SetVehiclePicName(4, "renamed.jpg"));
    CVehicleRecordLogInfo before = ById(int(id));
    QCOMPARE(Svc()->VehicleGetRecordPicSingle(before), 0);
    // The injected record joins the 200 passing ones of the demo, which makes 201.
    QCOMPARE(Count(Cond({}), 0), 201);
    const std::vector<CVehicleRecordLogInfo> list = All(0);

    Restart();
    QCOMPARE(m_site->Login(), 0);
    QCOMPARE(Count(Cond({}), 0), 201);
    const std::vector<CVehicleRecordLogInfo> again = All(0);
    QCOMPARE(again.size(), list.size());
    // Both lists are walked by index, so the order has to survive the restart as well as the
    // fields. The size check above keeps the index within the second list.
    for (size_t i = 0; i < list.size(); ++i) {
        QCOMPARE(again[i].nRecordId, list[i].nRecordId);
        QCOMPARE(again[i].strPlate, list[i].strPlate);
        QCOMPARE(again[i].strPlatePicName, list[i].strPlatePicName);
        QCOMPARE(again[i].baPlatePic, list[i].baPlatePic);
        QCOMPARE(again[i].uChannel, list[i].uChannel);
    }
    CVehicleRecordLogInfo after = ById(int(id));
    QCOMPARE(Svc()->VehicleGetRecordPicSingle(after), 0);
    QCOMPARE(after.baScenePic, before.baScenePic);
    QCOMPARE(again.front().nRecordId, int(id));  // the newest
    QCOMPARE(again.front().strPlatePicName, std::string("kept.jpg"));
    QCOMPARE(again.front().uChannel, kLane2);
}

HALVERN_TEST_MAIN(TstVehicleSimStore)
#include "tst_vehicle_sim_store.moc"
} // namespace tst_vehicle_sim_store
