// The stand-in's face store through CServiceManager: libraries, members, attributes,
// tasks and face records, their events, refusals, restarts, a killed writer and
// concurrent callers.
#include <QBuffer>
#include <QProcess>
#include <QtTest>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <set>
#include <thread>

#include "face_sink.h"
#include "second_program.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"
#include "zone_scope.h"

namespace tst_face_sim_store {

namespace {

const long long kFaceChn1 = (1LL << 32) | 11;
const long long kFaceChn2 = (2LL << 32) | 11;
const long long kLiveChn = (1LL << 32) | 12;

// Takes a snapshot of one kind's libraries as id and name pairs, which compare with ==. Tests take
// it before and after a refused call to show that nothing moved.
std::vector<std::pair<long long, std::string>> Libs(int type)
{
    std::list<CFaceLibInfo> libs;
    Svc()->FaceGetLib(type, libs);
    std::vector<std::pair<long long, std::string>> out;
    for (const CFaceLibInfo& l : libs)
        out.emplace_back(l.lId, l.strName);
    return out;
}

// Builds a query from the given items and ends it with the closing item. Cond({}) therefore holds
// the closing item alone and matches all records of the kind asked for.
CAlarmQueryCond Cond(std::initializer_list<CAlarmQueryCondItem> items, int pageSize = 16)
{
    CAlarmQueryCond cond;
    cond.nPageSize = pageSize;
    for (const CAlarmQueryCondItem& i : items)
        cond.lstCondItem.push_back(i);
    // The closing item has to come last, so it is added here and callers pass just their own
    // criteria.
    CAlarmQueryCondItem closing;
    closing.nField = 1;
    closing.nOperator = 7;
    cond.lstCondItem.push_back(closing);
    return cond;
}

// Values travel as text even for numeric fields. Item(2, 0, "909") picks the blacklist alarms, for
// instance, and a time is passed through std::to_string.
CAlarmQueryCondItem Item(int field, int op, const std::string& value)
{
    CAlarmQueryCondItem i;
    i.nField = field;
    i.nOperator = op;
    i.strValue = value;
    return i;
}

// Returns the number of matches, or the negated error code, so a query refused with 2 gives -2.
// The call also selects the records that later FaceAlarmGetElement calls read, which is why tests
// call it before fetching.
int Count(const CAlarmQueryCond& cond, tagFaceRecordType kind)
{
    int count = -1;
    const int rc = Svc()->FaceAlarmQueryElement(cond, kind, count);
    return rc == 0 ? count : -rc;
}

// Looks for the member in the first 100 of the library. When it is not there, the result is a
// default record with lId -1, which tests use to show that a member is gone.
CFaceInfo Member(long long lib, long long id)
{
    CFaceMemberQueryCond cond;
    cond.nPageSize = 100;
    int total = 0;
    std::list<CFaceInfo> members;
    Svc()->FaceQueryLib(lib, cond, total, members);
    for (const CFaceInfo& m : members)
        if (m.lId == id)
            return m;
    return CFaceInfo();
}

// Restarts the service after the queued events are delivered. The session does not outlast it, so
// callers log in again. A failed QCOMPARE here returns from this helper, not from the calling
// test.
void Restart()
{
    SimControl::FlushEvents();
    QCOMPARE(RestartService(), 0);
}

// A small grey PNG, a photo the library takes.
QByteArray GrayPng()
{
    QImage image(40, 50, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled to give the same photo on each call.
    image.fill(Qt::gray);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Shared by the parent, which passes it to the child, and by RunFaceSimStore, which recognises it
// there.
const char* const kImportUntilKilled = "--import-until-killed";

// The child of importsAnsweredSurviveKill: adds members to library 1 of the site in
// SVCSIM_HOME, one call each, and prints each ID number the library took, until killed.
int ImportUntilKilled()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // The one way out of this function: if the site cannot be opened or the login fails, the child
    // exits with 1 and the parent sees that it stopped running.
    if (svc->StartupService() != 0 || svc->SessionLogin(kSiteAddress, kSitePort, "admin", kAdminPassword) != 0)
        return 1;
    const QByteArray png = GrayPng();
    for (int n = 0;; ++n) {
        CFaceInfo m;
        m.strName = "Kept " + std::to_string(n);
        // The ID numbers run K0, K1, K2 and so on, because a library refuses a number it already
        // holds.
        m.strIdNo = "K" + std::to_string(n);
        m.baPic = png;
        // A number is printed after the import was answered with 0, never before, so a printed
        // number is a promise that the member is stored.
        if (svc->FaceImport(1, m) == 0) {
            std::printf("%s\n", m.strIdNo.c_str());
            // Output to a pipe is buffered in blocks. Without the flush the parent would wait for
            // numbers that are still in this process, and the kill would lose them.
            std::fflush(stdout);
        }
    }
}

}  // namespace

// The tests assert exact numbers of the site that init() creates: three libraries, 15 members in
// library 1, 10 in library 2, 300 pass-through records and 60 alarms. A change to that starting
// data shows up here.
class TstFaceSimStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void libraryChangesRaiseOneEventEach();
    void libraryRefusalsChangeNothing_data();
    void libraryRefusalsChangeNothing();
    void memberPagesAndAttributes();
    void editKeepsWhatItDoesNotName();
    void importChecksAndEvents_data();
    void importChecksAndEvents();
    void attributesSeededOnce();
    void taskValidation_data();
    void taskValidation();
    void taskUseBlocksLibraryAndChannel();
    void recordCountsByKind();
    void fetchEmptiesListAndPictures();
    void textCriteriaMatchLiterally_data();
    void textCriteriaMatchLiterally();
    void refusedConditions_data();
    void refusedConditions();
    void passingRecordsNeedRight23();
    void failedItemsAndForcedResultsChangeNothing();
    void fixtureIdsInRange();
    void workersBesideGuiThreadKeepStoreConsistent();
    void importsAnsweredSurviveKill();

private:
    TestSite* m_site = nullptr;
    ZoneScope* m_zone = nullptr;
};

void TstFaceSimStore::init()
{
    // The zone is set before the site is created; cleanup() deletes the site first and the zone
    // last.
    m_zone = new ZoneScope("UTC");
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    UseSmallMediaClips();
    SimControl::Freeze(true);
    QCOMPARE(m_site->Login(), 0);
}

void TstFaceSimStore::cleanup()
{
    // Forced results and failing items are set through static calls and not through the site
    // object, so they are cleared here even when a test stopped at a failed check.
    SimControl::ClearForced();
    delete m_site;
    m_site = nullptr;
    delete m_zone;
    m_zone = nullptr;
}

void TstFaceSimStore::libraryChangesRaiseOneEventEach()
{
    FaceSink sink;
    CFaceLibInfo added;
    QVERIFY(added.lId <= 0);  // a fresh record is one to add
    added.nType = FACE_LIB_WHITE;
    added.strName = "Visitors";
    QCOMPARE(Svc()->FaceAddLib(added), 0);
    QVERIFY(added.lId > 3 && added.lId < (1LL << 31));
    // FaceAddLib wrote the new id into added, so the copy already names the library to edit.
    CFaceLibInfo renamed = added;
    renamed.strName = "Guests";
    QCOMPARE(Svc()->FaceEditLib(renamed), 0);
    QVERIFY(SimControl::FlushEvents());
    auto libs = sink.OfType(79);
    QCOMPARE(int(libs.size()), 2);
    // Type 79 carries the library id in w1 and the sort of change in w2: 0 for added, 2 for edited
    // and, further down, 1 for deleted.
    QCOMPARE(libs[0].w1, added.lId);
    QCOMPARE(libs[0].w2, 0LL);
    QCOMPARE(libs[1].w2, 2LL);

    // Kept over a restart, with its kind.
    Restart();
    QCOMPARE(m_site->Login(), 0);
    QCOMPARE(Libs(FACE_LIB_WHITE).back(), std::make_pair(added.lId, std::string("Guests")));
    CFaceLibInfo read;
    QCOMPARE(Svc()->FaceGetLibInfo(added.lId, read), 0);
    QCOMPARE(read.nType, int(FACE_LIB_WHITE));

    // A second sink starts from nothing, so the delete is the one event it should hold.
    FaceSink after;
    QCOMPARE(Svc()->FaceDeleteLib(added.lId), 0);
    QVERIFY(SimControl::FlushEvents());
    libs = after.OfType(79);
    QCOMPARE(int(libs.size()), 1);
    QCOMPARE(libs[0].w1, added.lId);
    QCOMPARE(libs[0].w2, 1LL);
    QCOMPARE(Svc()->FaceGetLibInfo(added.lId, read), 8);
}

// Each row is one call that must be refused. The codes tell the reasons apart: 2 for bad input, 7
// for a name in use, 8 for an unknown id, 2100 for too many libraries and 2106 for a library that
// a task uses.
void TstFaceSimStore::libraryRefusalsChangeNothing_data()
{
    QTest::addColumn<int>("op");  // 0 add, 1 edit, 2 delete
    QTest::addColumn<qlonglong>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("add: name taken by a library of the other kind") << 0 << qlonglong(0) << "Staff Whitelist" << 7;
    // FULL is a mark for the test function, which fills the site up to the limit before it tries
    // this name.
    QTest::newRow("add: a ninth library") << 0 << qlonglong(0) << "FULL" << 2100;
    QTest::newRow("add: empty name") << 0 << qlonglong(0) << "" << 2;
    QTest::newRow("add: id already set") << 0 << qlonglong(5) << "New" << 2;
    QTest::newRow("edit: name of another library") << 1 << qlonglong(1) << "Blacklist B" << 7;
    QTest::newRow("edit: unknown library") << 1 << qlonglong(99) << "X" << 8;
    QTest::newRow("delete: library of a task") << 2 << qlonglong(1) << "" << 2106;
    QTest::newRow("delete: unknown library") << 2 << qlonglong(-1) << "" << 8;
}

void TstFaceSimStore::libraryRefusalsChangeNothing()
{
    QFETCH(int, op);
    QFETCH(qlonglong, id);
    QFETCH(QString, name);
    QFETCH(int, code);
    if (name == "FULL") {
        // The site starts with three libraries. Adding five, numbered 4 to 8, reaches the limit of
        // eight, so the next add is the ninth.
        for (int i = 4; i <= 8; ++i) {
            CFaceLibInfo lib;
            lib.strName = "Lib " + std::to_string(i);
            QCOMPARE(Svc()->FaceAddLib(lib), 0);
        }
    }
    // The events of the filling loop are delivered before the sink exists; otherwise the check
    // that a refusal raises none would fail.
    QVERIFY(SimControl::FlushEvents());
    const auto black = Libs(FACE_LIB_BLACK);
    const auto white = Libs(FACE_LIB_WHITE);
    FaceSink sink;
    CFaceLibInfo lib;
    lib.lId = id;
    lib.strName = name.toStdString();
    int rc = -1;
    if (op == 0)
        rc = Svc()->FaceAddLib(lib);
    else if (op == 1)
        rc = Svc()->FaceEditLib(lib);
    else
        rc = Svc()->FaceDeleteLib(id);
    QCOMPARE(rc, code);
    QVERIFY(SimControl::FlushEvents());
    QVERIFY(sink.Events().empty());
    QCOMPARE(Libs(FACE_LIB_BLACK), black);
    QCOMPARE(Libs(FACE_LIB_WHITE), white);
}

void TstFaceSimStore::memberPagesAndAttributes()
{
    CFaceMemberQueryCond cond;
    cond.nPageSize = 10;
    // Paging starts at index 10 of 15 members, so a page of ten holds the five with ids 11 to 15,
    // while total still reports all 15.
    cond.nStartIndex = 10;
    int total = 0;
    // The list goes in with an entry already in it. The size check below fails if the call appends
    // to it instead of replacing it.
    std::list<CFaceInfo> members{CFaceInfo()};
    QCOMPARE(Svc()->FaceQueryLib(1, cond, total, members), 0);
    QCOMPARE(total, 15);
    QCOMPARE(int(members.size()), 5);
    QCOMPARE(members.front().lId, 11LL);
    for (const CFaceInfo& m : members) {
        QCOMPARE(int(m.mapProperty.size()), 5);  // every key, empty where none
        QVERIFY(Decodes(m.baPic));
    }
    bool someEmpty = false;
    for (const CFaceInfo& m : members)
        for (const auto& p : m.mapProperty)
            someEmpty = someEmpty || p.second.empty();
    // Guards the check above: without an empty attribute in the page, it would not show that unset
    // keys are listed too.
    QVERIFY(someEmpty);
    // The same photo each time it is read.
    QCOMPARE(Member(1, 11).baPic, members.front().baPic);

    members.assign(2, CFaceInfo());
    QCOMPARE(Svc()->FaceQueryLib(-1, cond, total, members), 8);
    QCOMPARE(Svc()->FaceQueryLib(77, cond, total, members), 8);
}

void TstFaceSimStore::editKeepsWhatItDoesNotName()
{
    const CFaceInfo before = Member(1, 3);
    QVERIFY(!before.baPic.isEmpty());
    FaceSink sink;
    // The edit carries no photo, and attribute 2 is the one attribute it names. The checks below
    // show that the stored photo, its name and the other four attributes stay.
    CFaceInfo edit;
    edit.lId = 3;
    edit.strName = "Renamed";
    edit.strIdNo = before.strIdNo;
    edit.mapProperty[2] = "Badge 7";
    QCOMPARE(Svc()->FaceEditInfo(1, edit), 0);
    QVERIFY(SimControl::FlushEvents());
    const CFaceInfo after = Member(1, 3);
    QCOMPARE(after.strName, std::string("Renamed"));
    QCOMPARE(after.baPic, before.baPic);
    QCOMPARE(after.strPicName, before.strPicName);
    QCOMPARE(after.mapProperty.at(2), std::string("Badge 7"));
    for (long long id : {1LL, 3LL, 4LL, 5LL})
        QCOMPARE(after.mapProperty.at(id), before.mapProperty.at(id));
    const auto members = sink.OfType(81);
    QCOMPARE(int(members.size()), 1);
    QCOMPARE(members[0].libs, std::list<long long>{1});

    // A member of another library, or of none, is not found there.
    QCOMPARE(Svc()->FaceEditInfo(2, edit), 8);
    edit.lId = 999;
    QCOMPARE(Svc()->FaceEditInfo(1, edit), 8);
}

void TstFaceSimStore::importChecksAndEvents_data()
{
    // processed: the photo FaceProcessPic was given before (its result processCode);
    // photo: the one FaceImport is given.
    QTest::addColumn<QByteArray>("processed");
    QTest::addColumn<int>("processCode");
    QTest::addColumn<QByteArray>("photo");
    QTest::addColumn<QString>("idNo");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("name");  // null: "Imported"
    const QByteArray png = GrayPng();
    const QByteArray notPicture("not a picture");
    // A valid PNG with 524288 bytes of filler behind it, so it exceeds 512 KiB by the length of
    // the PNG. It is refused for its size with 2097, not with the 2 that an unreadable picture
    // gets.
    const QByteArray tooLarge = png + QByteArray(524288, 'x');
    QTest::newRow("taken") << png << 0 << png << "X-1" << 0 << QByteArray();
    QTest::newRow("empty ID number") << png << 0 << png << "" << 2103 << QByteArray();
    QTest::newRow("ID number the library holds") << png << 0 << png << "DUP" << 2104 << QByteArray();
    QTest::newRow("no photo") << QByteArray() << 2 << QByteArray() << "X-2" << 2 << QByteArray();
    QTest::newRow("not a picture") << notPicture << 2 << notPicture << "X-3" << 2 << QByteArray();
    QTest::newRow("photo over 512 KiB") << tooLarge << 2097 << tooLarge << "X-4" << 2097 << QByteArray();
    // The photo FaceProcessPic passed does not vouch for another one.
    QTest::newRow("other photo than processed, not a picture") << png << 0 << notPicture << "X-5" << 2 << QByteArray();
    // The last 12 bytes of a PNG are its closing IEND chunk. The header stays intact, so a check
    // that looked at the start of the data alone would let this photo through.
    QTest::newRow("other photo than processed, cut off") << png << 0 << png.left(png.size() - 12) << "X-6" << 2 << QByteArray();
    QTest::newRow("photo refused when processed, then taken") << notPicture << 2 << png << "X-7" << 0 << QByteArray();
    // Names the member dialog refuses.
    QTest::newRow("empty name") << png << 0 << png << "X-8" << 2 << QByteArray("");
    // The length is given because the constructor would otherwise stop at the NUL and hand over
    // plain "Ann".
    QTest::newRow("name holding NUL") << png << 0 << png << "X-9" << 2 << QByteArray("Ann\0Lee", 7);
    QTest::newRow("name holding a line break") << png << 0 << png << "X-10" << 2 << QByteArray("Ann\nLee");
    // The bytes C2 85 are U+0085 in UTF-8, a control character outside ASCII, so a check for bytes
    // below 0x20 would miss it.
    QTest::newRow("name holding U+0085") << png << 0 << png << "X-11" << 2 << QByteArray("Ann\xc2\x85Lee");
    QTest::newRow("name with a space and an accent") << png << 0 << png << "X-12" << 0 << QByteArray("Zoë Lee");
}

void TstFaceSimStore::importChecksAndEvents()
{
    QFETCH(QByteArray, processed);
    QFETCH(int, processCode);
    QFETCH(QByteArray, photo);
    QFETCH(QString, idNo);
    QFETCH(int, code);
    QFETCH(QByteArray, name);
    CFaceInfo m;
    m.strName = name.isNull() ? std::string("Imported") : name.toStdString();
    // "DUP": the ID number of the library's first member.
    m.strIdNo = idNo == "DUP" ? Member(1, 1).strIdNo : idNo.toStdString();
    // If the first member had no ID number, the DUP row would be refused for an empty number,
    // 2103, instead of a duplicate, 2104.
    QVERIFY(idNo != "DUP" || !m.strIdNo.empty());
    // The same record goes through both calls with its photo swapped in between, so the import has
    // to judge the photo it is given and not the earlier answer.
    m.baPic = processed;
    QCOMPARE(Svc()->FaceProcessPic(m), processCode);
    m.baPic = photo;
    FaceSink sink;
    QCOMPARE(Svc()->FaceImport(1, m), code);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(int(sink.OfType(81).size()), code == 0 ? 1 : 0);
    CFaceMemberQueryCond cond;
    int total = 0;
    std::list<CFaceInfo> members;
    QCOMPARE(Svc()->FaceQueryLib(1, cond, total, members), 0);
    // The library starts with 15 members. An import that is taken makes 16; a refused one leaves
    // the count alone and, as checked above, raises no event.
    QCOMPARE(total, code == 0 ? 16 : 15);
}

void TstFaceSimStore::attributesSeededOnce()
{
    FaceSink sink;
    CCustomProperty badge;
    badge.lId = 2;
    badge.nEnable = 0;
    badge.strName = "Badge";
    // Attribute 2 is renamed and switched off before the defaults are offered, so the test can see
    // whether seeding overwrites a user's change.
    QCOMPARE(Svc()->FaceEditProperty(badge), 0);
    std::list<CCustomProperty> defaults;
    for (int i = 1; i <= 5; ++i) {
        CCustomProperty p;
        p.lId = i;
        p.strName = "Default" + std::to_string(i);
        defaults.push_back(p);
    }
    // All five attributes exist already, so neither call has anything to add. Both answer 0 and
    // neither raises an event of type 80.
    QCOMPARE(Svc()->InitCustomProperty(defaults), 0);
    QCOMPARE(Svc()->InitCustomProperty(defaults), 0);
    QVERIFY(SimControl::FlushEvents());
    CCustomProperty read;
    QCOMPARE(Svc()->FaceGetPropertyInfo(2, read), 0);
    QCOMPARE(read.strName, std::string("Badge"));
    QCOMPARE(read.nEnable, 0);
    QCOMPARE(int(sink.OfType(80).size()), 1);  // the edit; nothing was missing
    std::list<CCustomProperty> all;
    QCOMPARE(Svc()->GetAllCustomProperty(all), 0);
    QCOMPARE(int(all.size()), 5);
    // The first attribute still has the name the site gave it, not Default1 from the list above.
    QCOMPARE(all.front().strName, std::string("Attribute1"));
    // The attributes are a fixed set with ids 1 to 5; 6 can be neither read nor edited.
    QCOMPARE(Svc()->FaceGetPropertyInfo(6, read), 8);
    badge.lId = 6;
    QCOMPARE(Svc()->FaceEditProperty(badge), 8);
}

// The change column names the one field the test function spoils in an otherwise valid task. The
// empty string spoils nothing.
void TstFaceSimStore::taskValidation_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("code");
    QTest::newRow("valid") << "" << 0;
    QTest::newRow("empty name") << "name" << 2;
    QTest::newRow("no channel") << "channels" << 2;
    // The test sets the end to 1000, equal to the start, so this row covers the boundary: a period
    // of no length is refused as well.
    QTest::newRow("start not before end") << "period" << 2;
    QTest::newRow("library of the other kind") << "kind" << 2;
    QTest::newRow("unknown library") << "library" << 2;
    QTest::newRow("threshold 0") << "threshold" << 2;
}

void TstFaceSimStore::taskValidation()
{
    QFETCH(QString, change);
    QFETCH(int, code);
    CFaceTaskInfo t;
    QCOMPARE(t.lId, -1LL);
    QCOMPARE(t.nThreshold, 90);
    // Library 2 is a blacklist and so fits the task's kind. The kind row changes nLibType alone,
    // which makes the two disagree.
    t.lLibId = 2;
    t.nLibType = FACE_LIB_BLACK;
    t.strName = "Night watch";
    t.lstChnId = {kLiveChn};
    t.nStartTime = 1000;
    t.nEndTime = 2000;
    if (change == "name")
        t.strName.clear();
    else if (change == "channels")
        t.lstChnId.clear();
    else if (change == "period")
        t.nEndTime = 1000;
    else if (change == "kind")
        t.nLibType = FACE_LIB_WHITE;
    else if (change == "library")
        t.lLibId = 42;
    else if (change == "threshold")
        t.nThreshold = 0;
    // The sink is in place before the add, so it counts the add and the later modify together.
    FaceSink sink;
    QCOMPARE(Svc()->FaceAddTaskInfo(t), code);
    std::list<CFaceTaskInfo> tasks;
    QCOMPARE(Svc()->FaceGetTaskList(FACE_LIB_BLACK, tasks), 0);
    // The site has one blacklist task, so a task that is taken makes two.
    QCOMPARE(int(tasks.size()), code == 0 ? 2 : 1);
    // A modify is checked alike and leaves the stored task as it was.
    CFaceTaskInfo first = tasks.front();
    CFaceTaskInfo changed = t;
    // The same data, spoiled or not, now goes to the existing task. Add and modify must answer
    // with the same code.
    changed.lId = first.lId;
    QCOMPARE(Svc()->FaceModifyTaskInfo(changed), code);
    CFaceTaskInfo read;
    QCOMPARE(Svc()->FaceGetTaskInfo(first.lId, read), 0);
    QCOMPARE(read.strName, code == 0 ? std::string("Night watch") : first.strName);
    QVERIFY(SimControl::FlushEvents());
    // A valid row raises two events, one for the add and one for the modify. A refused row raises
    // none.
    QCOMPARE(int(sink.OfType(82).size()), code == 0 ? 2 : 0);
}

void TstFaceSimStore::taskUseBlocksLibraryAndChannel()
{
    // Both functions answer 1 while a task uses the library or channel and 0 when none does.
    QCOMPARE(Svc()->isFaceLibMonitor(1), 1);
    QCOMPARE(Svc()->isFaceLibMonitor(2), 0);
    QCOMPARE(Svc()->isFaceChnMonitor(kFaceChn2), 1);
    QCOMPARE(Svc()->isFaceChnMonitor((1LL << 32) | 1), 0);
    // The call itself answers 0 even though one entry fails. Each entry has its own result,
    // starting at -1 here: task 1 is deleted with 0 and the unknown task 55 gets 8.
    std::list<CBatchTaskResult> items{CBatchTaskResult(1, -1), CBatchTaskResult(55, -1)};
    QCOMPARE(Svc()->FaceDeleteTaskInfoList(items), 0);
    QCOMPARE(items.front().nResult, 0);
    QCOMPARE(items.back().nResult, 8);
    QCOMPARE(Svc()->isFaceLibMonitor(1), 0);
    QCOMPARE(Svc()->isFaceChnMonitor(kFaceChn2), 0);
    FaceSink sink;
    // This delete is refused with 2106 while task 1 exists. With the task gone it succeeds, and
    // the library's members can no longer be queried.
    QCOMPARE(Svc()->FaceDeleteLib(1), 0);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(int(sink.OfType(79).size()), 1);
    CFaceMemberQueryCond cond;
    int total = 0;
    std::list<CFaceInfo> members;
    QCOMPARE(Svc()->FaceQueryLib(1, cond, total, members), 8);
}

void TstFaceSimStore::recordCountsByKind()
{
    const CAlarmQueryCond all = Cond({});
    const int passing = Count(all, FACE_RECORD_PASSING);
    const int alarms = Count(all, FACE_RECORD_ALARM);
    QCOMPARE(passing, 300);
    QCOMPARE(alarms, 60);
    const int black = Count(Cond({Item(2, 0, "909")}), FACE_RECORD_ALARM);
    const int white = Count(Cond({Item(2, 0, "911")}), FACE_RECORD_ALARM);
    QVERIFY(black > 0 && white > 0);
    // 909 selects blacklist alarms and 911 whitelist ones. Together they must account for all 60,
    // so no alarm falls outside both or is counted twice.
    QCOMPARE(black + white, alarms);
    // A new pass-through record or whitelist alarm does not count as a blacklist alarm.
    QVERIFY(SimControl::InjectFaceCapture(kFaceChn1) > 0);
    QVERIFY(SimControl::InjectFaceAlarm(kFaceChn1, FACE_LIB_WHITE) > 0);
    QCOMPARE(Count(Cond({Item(2, 0, "909")}), FACE_RECORD_ALARM), black);
    QVERIFY(SimControl::InjectFaceAlarm(kFaceChn1, FACE_LIB_BLACK) > 0);
    QCOMPARE(Count(Cond({Item(2, 0, "909")}), FACE_RECORD_ALARM), black + 1);
    QCOMPARE(Count(all, FACE_RECORD_PASSING), passing + 1);
    // A time window and a source narrow the count; the newest comes first.
    int now = 0;
    CCommonUtil::GetCurTime(now);
    // Items of one query are combined: a lower bound (operator 3) and an upper bound (operator 4)
    // on the time field leave the last 604800 seconds.
    const int lastWeek = Count(Cond({Item(1, 3, std::to_string(now - 7 * 86400)), Item(1, 4, std::to_string(now))}),
        FACE_RECORD_PASSING);
    QVERIFY(lastWeek > 0 && lastWeek < passing);
    // Operator 5 looks for the text anywhere in the field without regard to case, so the
    // lower-case value finds sources such as Face-Live-Cam-CH01.
    QCOMPARE(Count(Cond({Item(3, 5, "face-live")}), FACE_RECORD_PASSING) > 0, true);
}

void TstFaceSimStore::fetchEmptiesListAndPictures()
{
    // This query selects the records the fetches below read by position, until the next Count
    // replaces it.
    QCOMPARE(Count(Cond({}), FACE_RECORD_PASSING), 300);
    CFaceAlarmLogInfo stale;
    stale.lId = 123456;
    // Two made-up entries go in; none of them may be left among the 24 that come back.
    std::list<CFaceAlarmLogInfo> list{stale, stale};
    QCOMPARE(Svc()->FaceAlarmGetElement(0, 24, FACE_RECORD_PASSING, list), 0);
    QCOMPARE(int(list.size()), 24);
    for (const CFaceAlarmLogInfo& r : list) {
        QVERIFY(r.lId != 123456);
        QVERIFY(r.baBigPic.isEmpty());  // fetched apart
        QVERIFY(r.nFaceLeft < r.nFaceRight && r.nFaceTop < r.nFaceBottom && r.nFaceBottom <= 10000);
    }
    QVERIFY(list.front().nTime >= list.back().nTime);
    // Past the end: an empty list.
    QCOMPARE(Svc()->FaceAlarmGetElement(300, 24, FACE_RECORD_PASSING, list), 0);
    QVERIFY(list.empty());
    // From position 290 of 300 there are ten records left, so a request for 24 returns ten and is
    // not an error.
    QCOMPARE(Svc()->FaceAlarmGetElement(290, 24, FACE_RECORD_PASSING, list), 0);
    QCOMPARE(int(list.size()), 10);

    // A copy, because the fetches below refill the list. It keeps the scene of record 290 for
    // comparison.
    CFaceAlarmLogInfo one = list.front();
    QCOMPARE(Svc()->FaceGetBigPicSingle(one), 0);
    QVERIFY(Decodes(one.baBigPic));
    // A fetch of one record carries its scene, drawn the same each time.
    QCOMPARE(Svc()->FaceAlarmGetElement(290, 1, FACE_RECORD_PASSING, list), 0);
    QCOMPARE(list.front().baBigPic, one.baBigPic);
    // Without a setting, a fetch of one record carries its scene and the page of 24 did not. Set
    // to false, even the single record comes without; set to true, a page of two has both.
    SimControl::SetFaceBigPicInQuery(false);
    QCOMPARE(Svc()->FaceAlarmGetElement(290, 1, FACE_RECORD_PASSING, list), 0);
    QVERIFY(list.front().baBigPic.isEmpty());
    SimControl::SetFaceBigPicInQuery(true);
    QCOMPARE(Svc()->FaceAlarmGetElement(290, 2, FACE_RECORD_PASSING, list), 0);
    QCOMPARE(list.front().baBigPic, one.baBigPic);
    QVERIFY(Decodes(list.back().baBigPic));

    // Alarm records carry every picture, blacklist ones their member with its photo.
    QCOMPARE(Count(Cond({Item(2, 0, "909")}), FACE_RECORD_ALARM), 40);
    QCOMPARE(Svc()->FaceAlarmGetElement(0, 40, FACE_RECORD_ALARM, list), 0);
    int withFace = 0;
    for (const CFaceAlarmLogInfo& r : list) {
        QVERIFY(Decodes(r.baBigPic));
        QVERIFY(r.nSimilarity > 90);
        QVERIFY(!r.stFaceInfo.strName.empty());
        QVERIFY(Decodes(r.stFaceInfo.baPic));
        withFace += Decodes(r.baFacePic) ? 1 : 0;
    }
    QVERIFY(withFace > 0 && withFace < 40);  // some without face picture
    CFaceAlarmLogInfo detail;
    QCOMPARE(Svc()->FaceGetAlarmDetial(list.front().lId, FACE_LIB_BLACK, detail), 0);
    QCOMPARE(detail.stFaceInfo.strName, list.front().stFaceInfo.strName);
    // The kind is part of the lookup: a blacklist alarm asked for as a whitelist one is not found,
    // although the id exists.
    QCOMPARE(Svc()->FaceGetAlarmDetial(list.front().lId, FACE_LIB_WHITE, detail), 8);
}

// The searched member is named 50%_off. As SQL wildcards % and _ would match other names too, so a
// count of 1 shows they are taken as plain characters. Backslash and quote occur in no name and
// must give 0, not an error.
void TstFaceSimStore::textCriteriaMatchLiterally_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("percent") << "%" << 1;
    QTest::newRow("underscore") << "_" << 1;
    QTest::newRow("backslash") << "\\" << 0;
    QTest::newRow("whole name, other case") << "50%_OFF" << 1;
    QTest::newRow("quote") << "'" << 0;
}

void TstFaceSimStore::textCriteriaMatchLiterally()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    // The first blacklist member, whom an injected blacklist alarm matches, renamed.
    CFaceInfo m = Member(1, 1);
    m.strName = "50%_off";
    // An edit without a photo keeps the stored one, so there is no need to send it back.
    m.baPic.clear();
    QCOMPARE(Svc()->FaceEditInfo(1, m), 0);
    QVERIFY(SimControl::InjectFaceAlarm(kFaceChn1, FACE_LIB_BLACK) > 0);
    // Field 11 is searched with operator 5, contains. Count would return a negative number if the
    // text broke the query.
    QCOMPARE(Count(Cond({Item(11, 5, text.toStdString())}), FACE_RECORD_ALARM), count);
}

void TstFaceSimStore::refusedConditions_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("value");
    QTest::newRow("camera name field") << 0 << 5 << "x";
    QTest::newRow("level field") << 4 << 0 << "1";
    // The value begins with a digit, so a check that reads just the leading number would accept
    // it. The whole text has to be a number.
    QTest::newRow("time not a number") << 1 << 3 << "1; DROP TABLE face_records";
    QTest::newRow("gender not a number") << 13 << 0 << "male";
    // Operator 5 searches inside text and has no meaning for a numeric field, so it is refused
    // even with a valid number.
    QTest::newRow("contains on a number") << 13 << 5 << "1";
    QTest::newRow("unknown operator") << 11 << 8 << "x";
}

void TstFaceSimStore::refusedConditions()
{
    QFETCH(int, field);
    QFETCH(int, op);
    QFETCH(QString, value);
    // A good query comes first, so that the fetch at the end can show whether the refused one
    // disturbed it.
    QCOMPARE(Count(Cond({}), FACE_RECORD_ALARM), 60);
    QCOMPARE(Count(Cond({Item(field, op, value.toStdString())}), FACE_RECORD_ALARM), -2);
    // The refused query kept nothing: the fetches read the earlier one.
    std::list<CFaceAlarmLogInfo> list;
    QCOMPARE(Svc()->FaceAlarmGetElement(0, 100, FACE_RECORD_ALARM, list), 0);
    QCOMPARE(int(list.size()), 60);
}

void TstFaceSimStore::passingRecordsNeedRight23()
{
    QCOMPARE(Svc()->SessionLogout(), 0);
    QCOMPARE(m_site->Login("op-live", kDemoPassword), 0);
    int count = -1;
    QCOMPARE(Svc()->FaceAlarmQueryElement(Cond({}), FACE_RECORD_PASSING, count), 2026);
    // The refused call left the count as it was.
    QCOMPARE(count, -1);
    // A refused fetch still empties the list it is given, so a caller cannot mistake old entries
    // for an answer.
    std::list<CFaceAlarmLogInfo> list{CFaceAlarmLogInfo()};
    QCOMPARE(Svc()->FaceAlarmGetElement(0, 10, FACE_RECORD_PASSING, list), 2026);
    QVERIFY(list.empty());
    // Alarm records need 21 alone.
    QCOMPARE(Svc()->FaceAlarmQueryElement(Cond({}), FACE_RECORD_ALARM, count), 2026);
    // With right 21 but not 23, alarm records open up while pass-through records stay refused.
    SimControl::Grant(21, true);
    QCOMPARE(Svc()->FaceAlarmQueryElement(Cond({}), FACE_RECORD_PASSING, count), 2026);
    QCOMPARE(Svc()->FaceAlarmQueryElement(Cond({}), FACE_RECORD_ALARM, count), 0);
    QCOMPARE(count, 60);
    QCOMPARE(Svc()->SessionLogout(), 0);
    QCOMPARE(m_site->Login(), 0);
    // The reverse case: a login that had the right loses 23 alone, and that is enough to refuse
    // pass-through records.
    SimControl::Grant(23, false);
    QCOMPARE(Svc()->FaceAlarmQueryElement(Cond({}), FACE_RECORD_PASSING, count), 2026);
}

void TstFaceSimStore::failedItemsAndForcedResultsChangeNothing()
{
    FaceSink sink;
    // Member 2 is set to fail with 2005. The batch goes on past it: member 1 is deleted, 2 stays,
    // and 30 gets its own 8.
    SimControl::FailItems("FaceDelete", {2}, 2005);
    std::list<CBatchTaskResult> items{CBatchTaskResult(1, -1), CBatchTaskResult(2, -1), CBatchTaskResult(30, -1)};
    QCOMPARE(Svc()->FaceDelete(1, items), 0);
    QCOMPARE(items.front().nResult, 0);
    QCOMPARE(std::next(items.begin())->nResult, 2005);
    QCOMPARE(items.back().nResult, 8);  // a member of another library
    QCOMPARE(Member(1, 2).lId, 2LL);
    QCOMPARE(Member(1, 1).lId, -1LL);

    SimControl::FailItems("FaceDeleteTaskInfoList", {1}, 5023);
    std::list<CBatchTaskResult> tasks{CBatchTaskResult(1, -1)};
    QCOMPARE(Svc()->FaceDeleteTaskInfoList(tasks), 0);
    QCOMPARE(tasks.front().nResult, 5023);
    // The failed delete left task 1 in place, so its library is still in use.
    QCOMPARE(Svc()->isFaceLibMonitor(1), 1);

    // Fetch positions: a call at a failing start answers the code and fills nothing.
    QCOMPARE(Count(Cond({}), FACE_RECORD_ALARM), 60);
    // For this call the item is the start position, so a fetch at 16 fails while one at 0 still
    // reads the same query.
    SimControl::FailItems("FaceAlarmGetElement", {16}, 6);
    std::list<CFaceAlarmLogInfo> list{CFaceAlarmLogInfo()};
    QCOMPARE(Svc()->FaceAlarmGetElement(16, 16, FACE_RECORD_ALARM, list), 6);
    QVERIFY(list.empty());
    QCOMPARE(Svc()->FaceAlarmGetElement(0, 16, FACE_RECORD_ALARM, list), 0);
    QCOMPARE(int(list.size()), 16);

    // A forced write does nothing.
    SimControl::ForceResult("FaceAddLib", 1);
    SimControl::ForceResult("FaceEditInfo", 1);
    CFaceLibInfo lib;
    lib.strName = "Forced";
    QCOMPARE(Svc()->FaceAddLib(lib), 1);
    CFaceInfo m = Member(1, 3);
    m.strName = "Forced";
    QCOMPARE(Svc()->FaceEditInfo(1, m), 1);
    // Read back through FaceQueryLib, which is not forced, so this shows the stored name.
    QVERIFY(Member(1, 3).strName != "Forced");
    QCOMPARE(int(Libs(FACE_LIB_BLACK).size()), 2);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(int(sink.OfType(79).size()), 0);
    QCOMPARE(int(sink.OfType(81).size()), 1);  // the one member deleted

    // ClearForced forgets the items too.
    SimControl::ClearForced();
    // Member 2, which failed with 2005 above, can now be deleted.
    items = {CBatchTaskResult(2, -1)};
    QCOMPARE(Svc()->FaceDelete(1, items), 0);
    QCOMPARE(items.front().nResult, 0);
}

void TstFaceSimStore::fixtureIdsInRange()
{
    QCOMPARE(Count(Cond({}), FACE_RECORD_PASSING), 300);
    std::list<CFaceAlarmLogInfo> list;
    QCOMPARE(Svc()->FaceAlarmGetElement(0, 300, FACE_RECORD_PASSING, list), 0);
    long long top = 0;
    for (const CFaceAlarmLogInfo& r : list) {
        // Ids must fit a signed 32-bit integer, whose largest value is 2147483647.
        QVERIFY(r.lId >= 1 && r.lId <= 2147483647LL);
        top = qMax(top, r.lId);
        if (r.strBigPicName.empty())
            continue;
        QCOMPARE(QString::fromStdString(r.strBigPicName), QStringLiteral("%1_scene.jpg").arg(r.lId));
    }
    // At least one seeded id lies within 47 of the limit. Taking the highest id plus one for new
    // records would soon run past it, which the last check rules out.
    QVERIFY(top > 2147483600LL);
    // New records take small ids, never past 2^31 - 1.
    const long long id = SimControl::InjectFaceCapture(kFaceChn1);
    QVERIFY(id > 0 && id < 100000);
}

void TstFaceSimStore::workersBesideGuiThreadKeepStoreConsistent()
{
    // The workers count what went wrong instead of using QCOMPARE, which in a thread would just
    // return from the lambda. The main thread checks the totals after joining them.
    std::atomic<int> imported{0};
    std::atomic<int> failures{0};
    std::thread importer([&] {
        const QByteArray png = GrayPng();
        for (int i = 0; i < 40; ++i) {
            CFaceInfo m;
            m.strName = "Worker " + std::to_string(i);
            m.strIdNo = "W" + std::to_string(i);
            m.baPic = png;
            if (Svc()->FaceImport(2, m) == 0)
                ++imported;
            else
                ++failures;
        }
    });
    // Queries and then fetches by position, so another thread's work must not replace its
    // selection in between. The captures it injects are pass-through records and leave the alarm
    // count alone.
    std::thread exporter([&] {
        for (int i = 0; i < 20; ++i) {
            int count = 0;
            std::list<CFaceAlarmLogInfo> list;
            if (Svc()->FaceAlarmQueryElement(Cond({}, 1), FACE_RECORD_ALARM, count) != 0
                || Svc()->FaceAlarmGetElement(i, 1, FACE_RECORD_ALARM, list) != 0 || list.size() != 1)
                ++failures;
            SimControl::InjectFaceCapture(kFaceChn2);
        }
    });
    for (int i = 0; i < 20; ++i) {
        CFaceMemberQueryCond cond;
        cond.nPageSize = 32;
        int total = 0;
        std::list<CFaceInfo> members;
        QCOMPARE(Svc()->FaceQueryLib(2, cond, total, members), 0);
        // A page holds at most 32 members. While the importer adds to the library, the page and
        // its total must still come from the same state.
        QCOMPARE(int(members.size()), qMin(total, 32));
        CFaceLibInfo lib;
        lib.strName = "Gui " + std::to_string(i);
        // Five new libraries beside the existing three reach the limit of eight; a sixth would be
        // refused.
        if (i < 5)
            QCOMPARE(Svc()->FaceAddLib(lib), 0);
    }
    // Both threads have to end before the totals are read, since they write to the counters and
    // the store until then.
    importer.join();
    exporter.join();
    QCOMPARE(failures.load(), 0);
    QCOMPARE(imported.load(), 40);
    CFaceMemberQueryCond cond;
    cond.nPageSize = 100;
    int total = 0;
    std::list<CFaceInfo> members;
    QCOMPARE(Svc()->FaceQueryLib(2, cond, total, members), 0);
    // Library 2 had 10 members and gains 40. The set below shows that no two of the 50 were given
    // the same id.
    QCOMPARE(total, 50);
    std::set<long long> ids;
    for (const CFaceInfo& m : members)
        ids.insert(m.lId);
    QCOMPARE(int(ids.size()), 50);
    // 300 records at the start plus one capture from each of the exporter's 20 rounds.
    QCOMPARE(Count(Cond({}), FACE_RECORD_PASSING), 320);
    // Two blacklists at the start plus the five added here, which have the default kind.
    QCOMPARE(int(Libs(FACE_LIB_BLACK).size()), 7);
}

void TstFaceSimStore::importsAnsweredSurviveKill()
{
    // The site is the child's while it runs: this process lets go of it first.
    SimControl::FlushEvents();
    // Drops this process's service, so that the child alone works on the site until it is killed.
    CServiceManager::DelInstance();
    QProcess child;
    SecondProgram::Start(child, {QString::fromLatin1(kImportUntilKilled)}, m_site->Path());
    QVERIFY(child.waitForStarted());
    QStringList answered;
    while (answered.size() < 40) {
        // A child that has exited or stays silent too long ends the loop with the last 2000 bytes
        // of its error output, instead of waiting for ever.
        QVERIFY2(child.state() == QProcess::Running && child.waitForReadyRead(kServiceWaitMs),
            child.readAllStandardError().right(2000).constData());
        // Takes whole lines only; the start of an unfinished line stays buffered until the rest
        // arrives.
        while (child.canReadLine())
            answered << QString::fromLatin1(child.readLine()).trimmed();
    }
    // Killed in the middle of its calls: every member it was told of is kept.
    QVERIFY(SecondProgram::Kill(child));
    QVERIFY(SecondProgram::WaitExit(child));
    // Numbers printed between the last read and the kill are still in the pipe. They were promised
    // as well, so they join the list.
    for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            answered << QString::fromLatin1(line.trimmed());

    QCOMPARE(RestartService(), 0);
    QCOMPARE(m_site->Login(), 0);
    CFaceMemberQueryCond cond;
    cond.nPageSize = 1000;
    int total = 0;
    std::list<CFaceInfo> members;
    QCOMPARE(Svc()->FaceQueryLib(1, cond, total, members), 0);
    QSet<QString> stored;
    for (const CFaceInfo& m : members)
        stored.insert(QString::fromStdString(m.strIdNo));
    // Checked in one direction only. The kill can fall between storing a member and printing its
    // number, so the store may hold a member that was never announced.
    for (const QString& idNo : answered)
        QVERIFY2(stored.contains(idNo), qPrintable(idNo));
}

// The killed child of importsAnsweredSurviveKill is this program started again with one
// argument; otherwise the test runs as under HALVERN_TEST_MAIN.
static int RunFaceSimStore(int argc, char** argv)
{
    // Created for both roles, before the child or the tests touch the service.
    QApplication app(argc, argv);
    // Asks for exactly one argument that equals the switch, so the usual QtTest arguments still
    // reach qExec.
    if (argc == 2 && qstrcmp(argv[1], kImportUntilKilled) == 0)
        return ImportUntilKilled();
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstFaceSimStore test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
HALVERN_TEST_RUN(RunFaceSimStore)
#include "tst_face_sim_store.moc"
} // namespace tst_face_sim_store
