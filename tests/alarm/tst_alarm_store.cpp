// The stand-in's alarm store: raised alarms stored under their ids, acknowledgement
// rules, the demo alarms, and the snapshot lists and pictures of alarms.
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>

#include "svc_manager.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_alarm_store {

namespace {

// Exercises the alarm store through the service and checks the result in the store itself. Alarms
// are raised by the simulator, acknowledged or searched for pictures through the service, then
// read back by id. The tests share a fresh site with admin logged in, and those that compare times
// set and freeze the simulator's clock first. Pictures are looked up by source, time in seconds
// and alarm type, and saved by their address.
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// 2147483653, just past the largest signed 32-bit value, so an id held in an int would not come
// back equal.
const long long kBigId = (1LL << 31) + 5;
// The channel number sits in the upper 32 bits and the device id in the lower ones; a plain device
// id such as kDevice has zero in the upper half.
const long long kCamera = (3LL << 32) | 1; // "NVR-A" channel 3
const long long kDevice = 1; // "NVR-A"

// Acknowledgement fields and remarks keep their defaults, so a stored alarm can be compared whole
// with a second call for the same id.
CAlarmBean Alarm(long long id, long long source = kCamera, const std::string& time = "2026-03-04 05:06:07")
{
    CAlarmBean alarm;
    alarm.lAlarmId = id;
    alarm.nType = ALARM_TYPE_MOTION_START;
    alarm.nLevel = 2;
    alarm.lSrcId = source;
    alarm.strSrcName = "Gate";
    alarm.strTime = time;
    return alarm;
}

// Reads the text as local time, in the layout the alarms use; the result serves both as clock
// setting and as key for picture lookups.
int Secs(const std::string& time)
{
    return int(QDateTime::fromString(QString::fromStdString(time), "yyyy-MM-dd hh:mm:ss").toSecsSinceEpoch());
}

class Collector : public IObserver<CAlarmBean>
{
public:
    void Update(CAlarmBean& alarm) override
    {
        // The copy comes before the count, so whoever sees the new count also finds the alarm
        // complete.
        last = alarm;
        ++count;
    }
    std::atomic<int> count{0};
    CAlarmBean last;
};

} // namespace

class TstAlarmStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void raisedAlarmStored();
    void acknowledge();
    void acknowledgeRefused_data();
    void acknowledgeRefused();
    void survivesRestart();
    void demoAlarms();
    void snapshots();
    void snapshotFailures();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstAlarmStore::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstAlarmStore::cleanup()
{
    // Lets queued events be delivered while the site still exists.
    SimControl::FlushEvents();
    m_site.reset();
}

void TstAlarmStore::raisedAlarmStored()
{
    Collector seen;
    Svc()->AlarmAttachEvent(&seen);
    // Its own id above 2^31 is kept whole; id 0 takes the next free id, an empty time now.
    SimControl::RaiseAlarm(Alarm(kBigId));
    SimControl::SetNow(Secs("2026-05-06 07:08:09"));
    SimControl::Freeze(true);
    // With the clock frozen, the time filled in for the empty one is known to the second. The id
    // expected is 2147483654, one above the alarm raised before.
    SimControl::RaiseAlarm(Alarm(0, kCamera, ""));
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    Svc()->AlarmDetachEvent(&seen);
    QCOMPARE(seen.count.load(), 2);
    QCOMPARE(seen.last.lAlarmId, kBigId + 1);
    QCOMPARE(seen.last.strTime, std::string("2026-05-06 07:08:09"));
    CAlarmBean stored;
    QVERIFY(SimControl::StoredAlarm(kBigId, stored));
    QCOMPARE(stored, Alarm(kBigId));
    QVERIFY(SimControl::StoredAlarm(kBigId + 1, stored));
    // The observer was told the id and time that were filled in, not the 0 and empty text passed
    // in.
    QCOMPARE(stored, seen.last);
}

void TstAlarmStore::acknowledge()
{
    SimControl::RaiseAlarm(Alarm(kBigId));
    SimControl::RaiseAlarm(Alarm(kBigId + 1));
    SimControl::SetNow(Secs("2026-05-06 07:08:09"));
    SimControl::Freeze(true);
    // The second id belongs to no alarm; it is passed over and the call still returns 0.
    std::list<long long> ids{kBigId, 999999999};
    QCOMPARE(Svc()->AlarmCheck(ids, "Seen \xe4\xbd\xa0"), 0);
    CAlarmBean stored;
    QVERIFY(SimControl::StoredAlarm(kBigId, stored));
    QCOMPARE(stored.nAck, 1);
    QCOMPARE(stored.strAckUser, std::string("admin"));
    QCOMPARE(stored.strAckTime, std::string("2026-05-06 07:08:09"));
    QCOMPARE(stored.strRemarks, std::string("Seen \xe4\xbd\xa0"));
    // Raised but not listed, so it must stay unacknowledged.
    QVERIFY(SimControl::StoredAlarm(kBigId + 1, stored));
    QCOMPARE(stored.nAck, 0);

    // A second acknowledgement, by another user later, changes nothing.
    QCOMPARE(Svc()->SessionLogout(), 0);
    QCOMPARE(m_site->Login("manager1", kDemoPassword), 0);
    // Moves the clock to 07:09:09, so a rewritten acknowledgement time would show.
    SimControl::Advance(60);
    ids = {kBigId};
    QCOMPARE(Svc()->AlarmCheck(ids, "Again"), 0);
    QVERIFY(SimControl::StoredAlarm(kBigId, stored));
    QCOMPARE(stored.strAckUser, std::string("admin"));
    QCOMPARE(stored.strAckTime, std::string("2026-05-06 07:08:09"));
    QCOMPARE(stored.strRemarks, std::string("Seen \xe4\xbd\xa0"));
}

void TstAlarmStore::acknowledgeRefused_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<int>("code");
    QTest::newRow("no right 31") << "op-play" << false << 2026;
    QTest::newRow("empty list") << "admin" << true << 2;
}

void TstAlarmStore::acknowledgeRefused()
{
    QFETCH(QString, user);
    QFETCH(bool, empty);
    QFETCH(int, code);
    // Raised under the admin login from init; only then does the row's user take over.
    SimControl::RaiseAlarm(Alarm(kBigId));
    QCOMPARE(Svc()->SessionLogout(), 0);
    QCOMPARE(m_site->Login(user.toStdString(), user == "admin" ? kAdminPassword : kDemoPassword), 0);
    std::list<long long> ids;
    if (!empty)
        ids.push_back(kBigId);
    QCOMPARE(Svc()->AlarmCheck(ids, "x"), code);
    CAlarmBean stored;
    QVERIFY(SimControl::StoredAlarm(kBigId, stored));
    QCOMPARE(stored.nAck, 0);
    // A refusal leaves the alarm as it was: neither the flag nor the remark "x" is written.
    QCOMPARE(stored.strRemarks, std::string());
}

void TstAlarmStore::survivesRestart()
{
    SimControl::RaiseAlarm(Alarm(kBigId));
    std::list<long long> ids{kBigId};
    QCOMPARE(Svc()->AlarmCheck(ids, "Kept"), 0);
    // Pictures are set before the restart too, so both the acknowledgement and the picture list
    // have to come back, the latter in its order.
    SimControl::SetAlarmSnapshots(kCamera, 1000, 501, {"u://a", "u://b"});
    QCOMPARE(RestartService(), 0);
    CAlarmBean stored;
    QVERIFY(SimControl::StoredAlarm(kBigId, stored));
    QCOMPARE(stored.strRemarks, std::string("Kept"));
    std::list<CAlarmSnapshotPic> pictures;
    QCOMPARE(Svc()->AlarmFindAlarmSnapShotURL(kCamera, 1000, 501, pictures), 0);
    QCOMPARE(int(pictures.size()), 2);
    QCOMPARE(pictures.back().strUrl, std::string("u://b"));
}

void TstAlarmStore::demoAlarms()
{
    int stored = 0;
    int acknowledged = 0;
    int withPictures = 0;
    int devicePictures = 0;
    CAlarmBean alarm;
    // Ids are taken to run from 1 without a gap: the first missing id ends the loop, and a hole
    // would lower the count of 600.
    for (long long id = 1; SimControl::StoredAlarm(id, alarm); ++id) {
        ++stored;
        // The flag is 0 or 1, so the sum is the number of acknowledged alarms.
        acknowledged += alarm.nAck;
        QVERIFY(alarm.nLevel >= 0 && alarm.nLevel <= 4);
        std::list<CAlarmSnapshotPic> pictures;
        const int rc = Svc()->AlarmFindAlarmSnapShotURL(alarm.lSrcId, Secs(alarm.strTime), alarm.nType, pictures);
        // 2057 is the answer for an alarm without pictures, not a failure here.
        QVERIFY(rc == 0 || rc == 2057);
        if (rc == 0) {
            ++withPictures;
            // Upper 32 bits of zero mean the source is a device rather than one of its channels;
            // the comparison adds 1 or 0.
            devicePictures += (alarm.lSrcId >> 32) == 0;
        }
    }
    QCOMPARE(stored, 600);
    QCOMPARE(acknowledged, 200);
    QCOMPARE(withPictures, 20);
    QVERIFY(devicePictures > 0);
}

void TstAlarmStore::snapshots()
{
    QTemporaryDir dir;
    // A camera's picture is its synthetic clip's frame; a device's a drawn card.
    SimControl::SetAlarmSnapshots(kCamera, 1000, 501, {"u://cam"});
    SimControl::SetAlarmSnapshots(kDevice, 1000, 19, {"u://dev"});
    // The path is given without an extension; the saved file gets ".jpg" added, as the reads below
    // rely on.
    QCOMPARE(Svc()->AlarmSaveSnapshotFile("u://cam", (dir.path() + "/cam").toStdString()), 0);
    QCOMPARE(Svc()->AlarmSaveSnapshotFile("u://dev", (dir.path() + "/dev").toStdString()), 0);
    const QImage camera(dir.path() + "/cam.jpg");
    const QImage device(dir.path() + "/dev.jpg");
    QCOMPARE(camera.size(), QSize(160, 120));
    QVERIFY(!device.isNull());
    QVERIFY(device.size() != camera.size());
    // Masks out the owner's bits: neither the group nor others may read the saved picture.
    QCOMPARE(
        QFile(dir.path() + "/cam.jpg").permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    // An empty list: no picture from now on.
    SimControl::SetAlarmSnapshots(kCamera, 1000, 501, {});
    std::list<CAlarmSnapshotPic> pictures;
    QCOMPARE(Svc()->AlarmFindAlarmSnapShotURL(kCamera, 1000, 501, pictures), 2057);
    QVERIFY(pictures.empty());
}

void TstAlarmStore::snapshotFailures()
{
    QTemporaryDir dir;
    SimControl::SetAlarmSnapshots(kCamera, 1000, 501, {"u://cam"});
    // An unknown address gives 8 and leaves no file, while a known one aimed at a folder that does
    // not exist gives 6.
    QCOMPARE(Svc()->AlarmSaveSnapshotFile("u://unknown", (dir.path() + "/x").toStdString()), 8);
    QVERIFY(!QFile::exists(dir.path() + "/x.jpg"));
    QCOMPARE(Svc()->AlarmSaveSnapshotFile("u://cam", (dir.path() + "/missing/x").toStdString()), 6);
}

HALVERN_TEST_MAIN(TstAlarmStore)
#include "tst_alarm_store.moc"
} // namespace tst_alarm_store
