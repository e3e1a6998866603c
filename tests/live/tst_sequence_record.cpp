// The sequence record and the stream names, and the stand-in's sequence operations with
// their change event and refusals.
#include <QAtomicInt>
#include <QtTest>

#include "patrol_list.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sequence_record {

namespace {

// Stores, reads, changes and deletes sequences through the service manager and compares whole
// records as text. Sequence() builds a record with varied content, Describe() flattens it for
// comparison, and Stored() counts what the site holds. PatrolEvents counts change events, so a
// test can tell a call that changed something from one that was refused. Each test starts from a
// new TestSite with three demo sequences, which is where the expected counts and ids come from.
CServiceManager* Svc() { return CServiceManager::GetInstance(); }

// Attached for its whole lifetime, so it must exist before the operation whose event is counted.
class PatrolEvents : public IObserver<CEventBean>
{
public:
    PatrolEvents() { Svc()->AttachServiceEvent(this, SvcEvent::Sequences::kGroup); }
    ~PatrolEvents() override { Svc()->DetachServiceEvent(this, SvcEvent::Sequences::kGroup); }
    void Update(CEventBean& event) override
    {
        if (event.nType == SvcEvent::Sequences::kChanged)
            ++count;
    }
    // Pending events are flushed before the read. The total covers everything since construction,
    // so each further successful operation is expected to add one.
    int Settled()
    {
        SimControl::FlushEvents(kServiceWaitMs);
        return count.loadAcquire();
    }
    QAtomicInt count;
};

// An empty code leaves chn to name the channel; a test of the device code passes 0 as chn and
// fills code instead.
CPatrolRes Item(CHN_ID chn, int stream, int preset, const std::string& code = std::string())
{
    CPatrolRes res;
    res.lChnId = chn;
    res.nStream = stream;
    res.nPreset = preset;
    res.strDevCode = code;
    return res;
}

// The items mix streams, include a preset and are not sorted by channel, so a reordered or dropped
// field shows up after a round trip. The quotes in the remarks must survive as well. lId is left
// at its default for PatrolAddElement() to fill.
CPatrolBean Sequence(const std::string& name)
{
    CPatrolBean patrol;
    patrol.strName = name;
    patrol.strRemarks = "Night round, \"east\" side";
    patrol.nInterval = 300;
    patrol.nEnable = 0;
    patrol.vecRes = {Item(MakeChnId(1, 5), 2, 0), Item(MakeChnId(3, 1), 255, 7), Item(MakeChnId(1, 2), 0, 0),
                     Item(0, 1, 0, "C" + std::to_string(MakeChnId(6, 1)))};
    return patrol;
}

// Puts every compared field into one string, so that a failed QCOMPARE prints both records in
// full. An item reads channel/stream/preset/code, for example "0/1/0/C5" for one named by code
// alone.
QString Describe(const CPatrolBean& p)
{
    QStringList items;
    for (const CPatrolRes& r : p.vecRes)
        items << QString("%1/%2/%3/%4").arg(r.lChnId).arg(r.nStream).arg(r.nPreset).arg(QString::fromStdString(r.strDevCode));
    return QString("%1|%2|%3|%4|%5|%6")
        .arg(p.lId)
        .arg(QString::fromStdString(p.strName), QString::fromStdString(p.strRemarks))
        .arg(p.nInterval)
        .arg(p.nEnable)
        .arg(items.join(','));
}

int Stored()
{
    std::list<CPatrolBean> all;
    Svc()->PatrolQueryElement(all, 1);
    return int(all.size());
}

}  // namespace

class TstSequenceRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void streamNames_data();
    void streamNames();
    void newRecordsFitTheEditor();
    void demoSequencesListed();
    void readBackKeepsItemsInOrder();
    void deviceCodeNamesTheChannel();
    void operationsAnswerAndRaiseEvent();
    void badRecordsRefused_data();
    void badRecordsRefused();
    void idsAbove32Bits();

private:
    TestSite* m_site = nullptr;
};

void TstSequenceRecord::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstSequenceRecord::cleanup()
{
    // Switched off here and not at the end of the test that sets it, because a failed check
    // returns from that test early.
    SimControl::SetBigIds(false);
    delete m_site;
}

void TstSequenceRecord::streamNames_data()
{
    QTest::addColumn<int>("stream");
    QTest::addColumn<QString>("name");
    QTest::newRow("main") << 0 << "Main";
    QTest::newRow("sub") << 1 << "Sub";
    QTest::newRow("third") << 2 << "Third";
    QTest::newRow("automatic") << 255 << "Auto";
    // A stream number outside the known four gives an empty name, not a fallback such as "Main".
    QTest::newRow("unknown") << 3 << "";
    QTest::newRow("negative") << -1 << "";
}

void TstSequenceRecord::streamNames()
{
    QFETCH(int, stream);
    QFETCH(QString, name);
    // Held across a second call for a different stream: a name that pointed into a shared buffer
    // would change under the caller.
    const QString first = PatrolList::GetStreamName(stream);
    QCOMPARE(first, name);
    // A later call does not change a name already taken.
    PatrolList::GetStreamName(stream == 0 ? 1 : 0);
    QCOMPARE(first, name);
}

// A default record has to be acceptable to the editor as it stands: an id that marks it as not
// stored, an interval within 5 to 300, no items, and a known stream for a new item.
void TstSequenceRecord::newRecordsFitTheEditor()
{
    const CPatrolBean patrol;
    QVERIFY(patrol.lId <= 0);
    QVERIFY(patrol.nInterval >= 5 && patrol.nInterval <= 300);
    QVERIFY(patrol.vecRes.empty());
    const CPatrolRes res;
    QVERIFY(res.nStream == 0 || res.nStream == 1 || res.nStream == 2 || res.nStream == 255);
    QCOMPARE(res.nPreset, 0);
    QVERIFY(res.strDevCode.empty());
    const CBatchTaskResult batch(5, 2);
    QCOMPARE(batch.lId, 5LL);
}

void TstSequenceRecord::demoSequencesListed()
{
    std::list<CPatrolBean> all;
    QCOMPARE(Svc()->PatrolQueryElement(all, 1), 0);
    QStringList seen;
    for (const CPatrolBean& p : all)
        seen << QString("%1 %2 %3 %4 %5")
                    .arg(p.lId)
                    .arg(QString::fromStdString(p.strName))
                    .arg(p.nEnable)
                    .arg(p.nInterval)
                    .arg(p.vecRes.size());
    // Each entry reads id, name, enabled, interval, number of items. Other tests rely on these
    // three, for example on ids 1 and 2 and on the name "Spare" being taken.
    QCOMPARE(seen, (QStringList{"1 Entrance 1 5 4", "2 Yard 1 10 3", "3 Spare 0 30 1"}));
    QCOMPARE(all.front().vecRes[1].nPreset, 1);
}

void TstSequenceRecord::readBackKeepsItemsInOrder()
{
    CPatrolBean patrol = Sequence("Night");
    QCOMPARE(Svc()->PatrolAddElement(patrol), 0);
    // The add writes the new id into the caller's record; ids 1 to 3 belong to the demo sequences.
    // The comparison below includes that id.
    QVERIFY(patrol.lId > 3);
    CPatrolBean back;
    QCOMPARE(Svc()->PatrolGetElement(patrol.lId, back), 0);
    QCOMPARE(Describe(back), Describe(patrol));

    std::list<CPatrolBean> all;
    QCOMPARE(Svc()->PatrolQueryElement(all, 1), 0);
    QCOMPARE(Describe(all.back()), Describe(patrol));

    // Modify replaces the whole record, items included.
    back.vecRes = {back.vecRes[3], back.vecRes[0]};
    back.nInterval = 5;
    back.nEnable = 1;
    back.strName = "Night 2";
    QCOMPARE(Svc()->PatrolModifyElement(back), 0);
    CPatrolBean again;
    // Four items were cut to the former fourth and first, in that order, so a merge with the old
    // items or a sort would show here.
    QCOMPARE(Svc()->PatrolGetElement(patrol.lId, again), 0);
    QCOMPARE(Describe(again), Describe(back));
}

void TstSequenceRecord::deviceCodeNamesTheChannel()
{
    CPatrolBean yard;
    QCOMPARE(Svc()->PatrolGetElement(2, yard), 0);
    const CPatrolRes& byCode = yard.vecRes.back();
    QVERIFY(!byCode.strDevCode.empty());
    CDeviceBean element;
    // Looking up a channel's code yields the channel itself as an element, with the channel id in
    // lId, and not its device.
    QCOMPARE(Svc()->DevGetElement(byCode.strDevCode, element), 0);
    QCOMPARE(element.lId, MakeChnId(6, 1));
    QCOMPARE(element.strName, std::string("Dome-R-CH01"));

    CDeviceBean device;
    QCOMPARE(Svc()->DevGetElement(std::string("CLD-9"), device), 0);
    QCOMPARE(device.lId, 9LL);
    CDeviceBean untouched;
    // A failed lookup must leave the output record alone; the name set here has to survive both
    // the empty and the unknown code.
    untouched.strName = "kept";
    QVERIFY(Svc()->DevGetElement(std::string(), untouched) != 0);
    QCOMPARE(Svc()->DevGetElement(std::string("C999"), untouched), 8);
    QCOMPARE(untouched.strName, std::string("kept"));
}

void TstSequenceRecord::operationsAnswerAndRaiseEvent()
{
    PatrolEvents events;
    CPatrolBean added = Sequence("Dock");
    QCOMPARE(Svc()->PatrolAddElement(added), 0);
    QCOMPARE(events.Settled(), 1);

    added.strRemarks = "changed";
    QCOMPARE(Svc()->PatrolModifyElement(added), 0);
    QCOMPARE(events.Settled(), 2);

    // The -1 marks a result not yet written. One unknown id does not fail the batch: the call
    // returns 0, entry 2 gets 0 and entry 99 gets 8.
    std::list<CBatchTaskResult> enable{{2, -1}, {99, -1}};
    QCOMPARE(Svc()->PatrolEnable(0, enable), 0);
    QCOMPARE(enable.front().nResult, 0);
    QCOMPARE(enable.back().nResult, 8);
    CPatrolBean yard;
    QCOMPARE(Svc()->PatrolGetElement(2, yard), 0);
    QCOMPARE(yard.nEnable, 0);
    // A batch raises one event however many entries it has, so the total goes from 2 to 3 here and
    // to 4 after the delete.
    QCOMPARE(events.Settled(), 3);

    std::list<CBatchTaskResult> remove{{1, -1}, {98, -1}, {added.lId, -1}};
    QCOMPARE(Svc()->PatrolDelElements(remove), 0);
    QCOMPARE((QList<int>{remove.front().nResult, std::next(remove.begin())->nResult, remove.back().nResult}),
             (QList<int>{0, 8, 0}));
    QCOMPARE(events.Settled(), 4);
    // Three demo sequences plus the added one, less the two deleted.
    QCOMPARE(Stored(), 2);

    // Calls that change nothing raise nothing.
    CPatrolBean missing = Sequence("Missing");
    missing.lId = 77;
    QCOMPARE(Svc()->PatrolModifyElement(missing), 8);
    CPatrolBean kept;
    kept.strName = "kept";
    QCOMPARE(Svc()->PatrolGetElement(77, kept), 8);
    QCOMPARE(kept.strName, std::string("kept"));
    std::list<CBatchTaskResult> unknown{{97, -1}};
    QCOMPARE(Svc()->PatrolDelElements(unknown), 0);
    QCOMPARE(unknown.front().nResult, 8);
    // The first argument accepts 0 for off, but 2 is refused with code 2 for the call as a whole.
    QCOMPARE(Svc()->PatrolEnable(2, unknown), 2);
    // "Spare" is the name of demo sequence 3, and a name already in use is answered with 2033.
    CPatrolBean clash = Sequence("Spare");
    QCOMPARE(Svc()->PatrolAddElement(clash), 2033);
    QCOMPARE(events.Settled(), 4);
}

void TstSequenceRecord::badRecordsRefused_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("code");
    // Each refused row breaks one limit and keeps the other values valid, so code 2 can be traced
    // to that limit. The last row sits exactly on the limits and passes.
    QTest::newRow("emptied interval") << 0 << 2 << 0 << 2;
    QTest::newRow("interval 4") << 4 << 2 << 0 << 2;
    QTest::newRow("interval 301") << 301 << 2 << 0 << 2;
    QTest::newRow("257 items") << 10 << 257 << 0 << 2;
    QTest::newRow("stream 3") << 10 << 2 << 3 << 2;
    QTest::newRow("limits: 5 s, 256 items") << 5 << 256 << 255 << 0;
}

void TstSequenceRecord::badRecordsRefused()
{
    QFETCH(int, interval);
    QFETCH(int, items);
    QFETCH(int, stream);
    QFETCH(int, code);
    PatrolEvents events;
    CPatrolBean patrol;
    patrol.strName = "Checked";
    patrol.nInterval = interval;
    // The channel number runs from 1 to 16 and starts over, so item 17 repeats item 1: a sequence
    // may hold the same channel more than once.
    for (int i = 0; i < items; ++i)
        patrol.vecRes.push_back(Item(MakeChnId(1, 1 + i % 16), stream, 0));
    QCOMPARE(Svc()->PatrolAddElement(patrol), code);
    QCOMPARE(Stored(), code == 0 ? 4 : 3);

    // Modifying a stored sequence that way leaves it as it was.
    CPatrolBean before;
    QCOMPARE(Svc()->PatrolGetElement(1, before), 0);
    patrol.lId = 1;
    // In the accepted row "Checked" was stored by the add above, so sequence 1 keeps its own name
    // to avoid a clash.
    patrol.strName = "Entrance";
    QCOMPARE(Svc()->PatrolModifyElement(patrol), code);
    CPatrolBean after;
    QCOMPARE(Svc()->PatrolGetElement(1, after), 0);
    QCOMPARE(Describe(after), Describe(code == 0 ? patrol : before));
    // One event for the add and one for the modify, or none when both were refused.
    QCOMPARE(events.Settled(), code == 0 ? 2 : 0);
}

void TstSequenceRecord::idsAbove32Bits()
{
    SimControl::SetBigIds(true);
    CPatrolBean patrol = Sequence("Far");
    QCOMPARE(Svc()->PatrolAddElement(patrol), 0);
    // 2147483648 is the first value that a signed 32-bit integer cannot hold; the read and the
    // delete below must find the record by the full id.
    QVERIFY(patrol.lId >= (1LL << 31));
    CPatrolBean back;
    QCOMPARE(Svc()->PatrolGetElement(patrol.lId, back), 0);
    QCOMPARE(back.lId, patrol.lId);
    std::list<CBatchTaskResult> remove{{patrol.lId, -1}};
    QCOMPARE(Svc()->PatrolDelElements(remove), 0);
    QCOMPARE(remove.front().nResult, 0);
}

HALVERN_TEST_MAIN(TstSequenceRecord)
#include "tst_sequence_record.moc"
} // namespace tst_sequence_record
