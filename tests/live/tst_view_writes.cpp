// The stand-in's saved-view reads and writes: new ids, the default views, the change
// event after each successful write, and the right that guards writes.
#include <QAtomicInt>
#include <QtTest>

#include "svc_events.h"
#include "svc_manager.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_view_writes {

namespace {

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

// Taken away and given back in writesWithoutRightRefused(); it guards adding, changing and
// deleting views, but not reading them.
const int kRightViewWrite = 9;

// Counts the view events from its construction to its destruction. As a local of the test it
// detaches before cleanup() deletes the site. The counters are atomic, so Update() need not run on
// the thread that reads them.
class ViewEvents : public IObserver<CEventBean>
{
public:
    ViewEvents() { Svc()->AttachServiceEvent(this, SvcEvent::Views::kGroup); }
    ~ViewEvents() override { Svc()->DetachServiceEvent(this, SvcEvent::Views::kGroup); }
    void Update(CEventBean& event) override
    {
        if (event.nType == SvcEvent::Views::kChanged)
            ++count;
        else
            ++others;
    }
    // Waits before it reads, so that a late or surplus event is counted as well. The result is a
    // running total since construction, not the number since the last call.
    int Settled()
    {
        SimControl::FlushEvents(kServiceWaitMs);
        return count.loadAcquire();
    }
    QAtomicInt count;
    QAtomicInt others;
};

// Fills one pane with a live channel, one with a sequence and one with a device code, at the
// scattered indexes 0, 5 and 63, so that lost fields or renumbered panes show. The id stays at the
// constructor's -1.
CViewBean NewView(const std::string& name)
{
    CViewBean view;
    view.strName = name;
    view.nLayout = 11;
    view.strRemarks = "lobby";
    CViewRes live;
    live.lChnId = MakeChnId(1, 3);
    live.nStream = 1;
    live.nPreset = 2;
    view.mapRes[0] = live;
    CViewRes seq;
    seq.nType = 1;
    seq.nSeqId = 1;
    view.mapRes[5] = seq;
    CViewRes code;
    code.lChnId = MakeChnId(9, 1);
    code.strDevCode = "CLD-9";
    view.mapRes[63] = code;
    return view;
}

// Every view as "id:type:name".
QStringList Listed()
{
    std::list<CViewBean> views;
    Svc()->ViewQueryElement(views, 1);
    QStringList out;
    for (const CViewBean& v : views)
        out << QString("%1:%2:%3").arg(v.lId).arg(v.nType).arg(QString::fromStdString(v.strName));
    return out;
}

// Puts the whole record into one string, so a single comparison covers each listed field and
// prints the difference. mapRes is sorted by pane index, so equal views give equal text whatever
// order the panes were added in.
QString Describe(const CViewBean& v)
{
    QStringList panes;
    for (const auto& e : v.mapRes)
        panes << QString("%1=%2/%3/%4/%5/%6/%7")
                     .arg(e.first)
                     .arg(e.second.nType)
                     .arg(e.second.nSeqId)
                     .arg(e.second.lChnId)
                     .arg(e.second.nStream)
                     .arg(e.second.nPreset)
                     .arg(QString::fromStdString(e.second.strDevCode));
    return QString("%1|%2|%3|%4|%5|%6")
        .arg(v.lId)
        .arg(v.nLayout)
        .arg(QString::fromStdString(v.strName))
        .arg(v.nType)
        .arg(QString::fromStdString(v.strRemarks))
        .arg(panes.join(','));
}

}  // namespace

// Every test starts on a fresh site with the default views 1 to 5 and the custom views 6 and 7.
// The expected results are 0 for success, 4 for a default view, 8 for an id that names no view and
// 2026 for the missing right. Writes are checked twice: by reading back and by the number of
// change events.
class TstViewWrites : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newRecordDefaults();
    void addWritesIdAndStoresCustom();
    void getRefusesGroupAndUnknownIds_data();
    void getRefusesGroupAndUnknownIds();
    void modifyReplacesTheView();
    void deleteGivesPerItemResults();
    void writesWithoutRightRefused();

private:
    // Owned by the class: created in init() and deleted in cleanup() for each test function or
    // data row.
    TestSite* m_site = nullptr;
};

void TstViewWrites::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstViewWrites::cleanup() { delete m_site; }

void TstViewWrites::newRecordDefaults()
{
    // A view built by the constructor is new, custom and opens on four panes.
    const CViewBean view;
    QCOMPARE(view.lId, -1LL);
    QCOMPARE(view.nType, 1);
    QCOMPARE(view.nLayout, 3);
    QVERIFY(view.mapRes.empty());
    const CViewRes res;
    QCOMPARE(res.nType, 0);
    // Type 0 with a channel id below 1 is how a pane without any resource looks.
    QVERIFY(res.lChnId < 1);
}

void TstViewWrites::addWritesIdAndStoresCustom()
{
    ViewEvents events;
    CViewBean view = NewView("Lobby");
    view.nType = 0;  // the library stores custom views whatever the record says
    QCOMPARE(Svc()->ViewAddElement(view), 0);
    // The site's own views end at 7, so a new id has to lie above them.
    QVERIFY(view.lId > 7);
    QCOMPARE(events.Settled(), 1);
    QCOMPARE(events.others.loadAcquire(), 0);
    QCOMPARE(Listed().last(), QString("%1:1:Lobby").arg(view.lId));

    CViewBean read;
    QCOMPARE(Svc()->ViewGetElement(view.lId, read), 0);
    // Copied after the add, so it carries the id the service wrote back; only the type differs
    // from what was sent.
    CViewBean expected = view;
    expected.nType = 1;
    QCOMPARE(Describe(read), Describe(expected));

    // A second view gets another id and comes after the first.
    CViewBean second = NewView("Yard");
    QCOMPARE(Svc()->ViewAddElement(second), 0);
    QVERIFY(second.lId != view.lId);
    QCOMPARE(Listed().mid(Listed().size() - 2),
             QStringList({QString("%1:1:Lobby").arg(view.lId), QString("%1:1:Yard").arg(second.lId)}));
    QCOMPARE(events.Settled(), 2);
}

void TstViewWrites::getRefusesGroupAndUnknownIds_data()
{
    QTest::addColumn<qlonglong>("id");
    QTest::newRow("default group node") << qlonglong(-1);
    QTest::newRow("custom group node") << qlonglong(-2);
    QTest::newRow("unknown") << qlonglong(999);
    // 2^32 + 6 is 4294967302, whose low 32 bits are 6, the id of "Front Door". A lookup that cut
    // the id would return that view instead of 8.
    QTest::newRow("custom id cut to 32 bits would not name it") << qlonglong((1LL << 32) + 6);
}

void TstViewWrites::getRefusesGroupAndUnknownIds()
{
    QFETCH(qlonglong, id);
    // A filled record, so that any field written by a refused read would change its description.
    CViewBean view = NewView("untouched");
    const QString before = Describe(view);
    QCOMPARE(Svc()->ViewGetElement(id, view), 8);
    QCOMPARE(Describe(view), before);
}

void TstViewWrites::modifyReplacesTheView()
{
    ViewEvents events;
    CViewBean view;
    QCOMPARE(Svc()->ViewGetElement(6, view), 0);
    QCOMPARE(QString::fromStdString(view.strName), QString("Front Door"));
    QCOMPARE(int(view.mapRes.size()), 4);

    // The stored view has four panes and this one three, so a write that merged panes instead of
    // replacing them would leave extra entries in the comparison below.
    CViewBean changed = NewView("Front Door 2");
    changed.lId = 6;
    QCOMPARE(Svc()->ViewModifyElement(changed), 0);
    CViewBean read;
    QCOMPARE(Svc()->ViewGetElement(6, read), 0);
    QCOMPARE(Describe(read), Describe(changed));
    QCOMPARE(events.Settled(), 1);

    // Unknown ids and the default views are refused and raise nothing.
    changed.lId = 999;
    QCOMPARE(Svc()->ViewModifyElement(changed), 8);
    changed.lId = 2;
    QCOMPARE(Svc()->ViewModifyElement(changed), 4);
    QCOMPARE(events.Settled(), 1);
    // The refused record was still named "Front Door 2", so the old name proves that nothing of it
    // was stored.
    QCOMPARE(Svc()->ViewGetElement(2, read), 0);
    QCOMPARE(QString::fromStdString(read.strName), QString("4-Split"));
}

void TstViewWrites::deleteGivesPerItemResults()
{
    ViewEvents events;
    // The results start at -1, so each item shows that the service filled it in. Default views,
    // custom views and an unknown id are mixed to show that a refused item doesn't stop the ones
    // after it.
    std::list<CBatchTaskResult> batch = {{1, -1}, {6, -1}, {999, -1}, {5, -1}, {7, -1}};
    QCOMPARE(Svc()->ViewDelElements(batch), 0);
    QStringList results;
    for (const CBatchTaskResult& r : batch)
        results << QString("%1=%2").arg(r.lId).arg(r.nResult);
    QCOMPARE(results, QStringList({"1=4", "6=0", "999=8", "5=4", "7=0"}));
    QCOMPARE(Listed(), QStringList({"1:0:1-Split", "2:0:4-Split", "3:0:9-Split", "4:0:16-Split", "5:0:25-Split"}));
    CViewBean gone;
    QCOMPARE(Svc()->ViewGetElement(6, gone), 8);
    // Two views were deleted but one event came: it is raised per batch, not per item.
    QCOMPARE(events.Settled(), 1);

    // A batch that deletes nothing raises nothing.
    std::list<CBatchTaskResult> none = {{3, -1}, {998, -1}};
    QCOMPARE(Svc()->ViewDelElements(none), 0);
    QCOMPARE(none.front().nResult, 4);
    QCOMPARE(none.back().nResult, 8);
    QCOMPARE(events.Settled(), 1);
}

void TstViewWrites::writesWithoutRightRefused()
{
    ViewEvents events;
    SimControl::Grant(kRightViewWrite, false);
    const QStringList before = Listed();

    CViewBean added = NewView("Denied");
    QCOMPARE(Svc()->ViewAddElement(added), 2026);
    QCOMPARE(added.lId, -1LL);
    CViewBean changed = NewView("Denied");
    // An existing custom view, so the missing right is the only reason left to refuse the change;
    // the batch below uses 6 and 7 for the same reason.
    changed.lId = 6;
    QCOMPARE(Svc()->ViewModifyElement(changed), 2026);
    std::list<CBatchTaskResult> batch = {{6, -1}, {7, -1}};
    QCOMPARE(Svc()->ViewDelElements(batch), 2026);

    QCOMPARE(Listed(), before);
    CViewBean read;
    QCOMPARE(Svc()->ViewGetElement(6, read), 0);  // reading needs no right
    QCOMPARE(QString::fromStdString(read.strName), QString("Front Door"));
    QCOMPARE(events.Settled(), 0);

    // Given back, the same write goes through.
    SimControl::Grant(kRightViewWrite, true);
    // The refused add left the record with id -1, so it can be sent again as it is.
    QCOMPARE(Svc()->ViewAddElement(added), 0);
    QCOMPARE(events.Settled(), 1);
}

HALVERN_TEST_GUILESS_MAIN(TstViewWrites)
#include "tst_view_writes.moc"
} // namespace tst_view_writes
