// Device status of the simulated site: cameras of every device, recording flags and
// disk records, their test setters and what survives a restart.
#include <QtTest>

#include "control/sim_control.h"
#include "svc_manager.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_dev_status {

namespace {

// Checks what the service tells about cameras, recording flags and disks against the demo site,
// and that values set by a test are stored. Each test gets its own logged-in TestSite from init().
// SimControl changes the state from the side, and the service calls made through Svc() read it
// back, after RestartService() where storage is the point. Channels are addressed by a key built
// from device and channel number, and by a text code made from that key.
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

const long long kNvrA = 1;
const long long kNvrB = 2;
const long long kIpc = 3;
const long long kNvrOld = 17;

// The channel number goes in the upper 32 bits and the device in the lower: channel 16 of device 1
// is 68719476737. The cast comes before the shift because an int cannot be shifted by 32, and the
// device must be below 2^32 to leave the upper half alone.
long long Chn(long long device, int number)
{
    return (static_cast<long long>(number) << 32) | device;
}

// Channel 16 of device 1 gives "C68719476737". This holds for channels; a device's own code is
// read from its bean.
std::string Code(long long channel)
{
    return "C" + std::to_string(channel);
}

// Starts at -1, so a call that writes no answer cannot pass for either 0 or 1.
int Recording(const std::string& code)
{
    int recording = -1;
    Svc()->AvIsRecording(code, 0, recording);
    return recording;
}

} // namespace

class TstSimDevStatus : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cameraMap();
    void recordingFlags_data();
    void recordingFlags();
    void diskRecords();
    void settersSurviveRestart();
    void failures();

private:
    // Owned by the fixture, from init() to cleanup(), once for every test and data row.
    TestSite* m_site = nullptr;
};

void TstSimDevStatus::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstSimDevStatus::cleanup()
{
    delete m_site;
}

void TstSimDevStatus::cameraMap()
{
    std::map<long long, std::list<CCameraInfo>> map;
    // A planted entry for a device that does not exist: the call must replace the map, not add to
    // it.
    map[999].push_back(CCameraInfo());
    QCOMPARE(Svc()->DevGetAllDevAndCameraMap(map), 0);
    QVERIFY(!map.count(999));
    std::list<long long> encoders;
    QCOMPARE(Svc()->DevGetDeviceList(0, encoders), 0);
    for (long long id : encoders)
        QVERIFY2(map.count(id), qPrintable(QString::number(id)));
    // Devices without video channels are listed with no cameras.
    QVERIFY(map.count(20));
    QVERIFY(map[20].empty());

    const std::list<CCameraInfo>& cameras = map[kNvrA];
    QCOMPARE(int(cameras.size()), 16);
    // Channel numbers start at 1, and the cameras must come in channel order for the keys to
    // match.
    int number = 1;
    for (const CCameraInfo& camera : cameras) {
        const long long chn = Chn(kNvrA, number);
        QCOMPARE(camera.strId, std::to_string(chn));
        QCOMPARE(camera.strCode, Code(chn));
        CDeviceBean element;
        // Looked up by code, which ties the camera list to the same channel element, id and name
        // that the rest of the service gives.
        QCOMPARE(Svc()->DevGetElement(camera.strCode, element), 0);
        QCOMPARE(element.lId, chn);
        QCOMPARE(camera.strName, element.strName);
        QCOMPARE(camera.nState, number == 16 ? 0 : 1); // the 16th is offline (2005)
        ++number;
    }
}

void TstSimDevStatus::recordingFlags_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("recording");
    QTest::newRow("recorder channel online") << QString::fromStdString(Code(Chn(kNvrA, 1))) << 1;
    // Status 2014 does not stop a recorder channel from recording; the offline one in the next row
    // is not.
    QTest::newRow("recorder channel 2014") << QString::fromStdString(Code(Chn(kNvrA, 14))) << 1;
    QTest::newRow("recorder channel offline") << QString::fromStdString(Code(Chn(kNvrA, 16))) << 0;
    QTest::newRow("second recorder type") << QString::fromStdString(Code(Chn(kNvrB, 1))) << 1;
    QTest::newRow("camera channel") << QString::fromStdString(Code(Chn(kIpc, 1))) << 0;
}

void TstSimDevStatus::recordingFlags()
{
    QFETCH(QString, code);
    QFETCH(int, recording);
    QCOMPARE(Recording(code.toStdString()), recording);
    // Set to the opposite of the starting value, so every row sees a real change, in one direction
    // or the other.
    QVERIFY(SimControl::SetRecording(code.toStdString(), !recording));
    QCOMPARE(Recording(code.toStdString()), recording ? 0 : 1);
}

void TstSimDevStatus::diskRecords()
{
    CDiskListInfo disks;
    QCOMPARE(Svc()->DevGetDiskStatus(kNvrA, disks), 0);
    QCOMPARE(disks.nStatus, 1);
    QCOMPARE(int(disks.lstDisk.size()), 3);
    QList<int> states;
    for (const CDiskInfo& disk : disks.lstDisk)
        states << disk.nState;
    // The order counts too: the lists are compared element by element.
    QCOMPARE(states, QList<int>({3, 4, 5}));
    QVERIFY(disks.nTotalMB > disks.nUsedMB);

    CDiskListInfo none;
    // A value the call has to overwrite, so the 0 expected below cannot be a leftover.
    none.nStatus = 7;
    QCOMPARE(Svc()->DevGetDiskStatus(kNvrB, none), 0);
    QCOMPARE(none.nStatus, 0);
    QVERIFY(none.lstDisk.empty());
}

void TstSimDevStatus::settersSurviveRestart()
{
    // Here the code of the device itself is used, not that of its channel, so the flag is shown to
    // work for both kinds of code.
    const std::string device = [] {
        CDeviceBean dev;
        Svc()->DevGetElement(kIpc, dev);
        return dev.strCode;
    }();
    QVERIFY(!device.empty());
    // The starting value must be 0, or the 1 read after the restart would say nothing about the
    // setter.
    QCOMPARE(Recording(device), 0);
    QVERIFY(SimControl::SetRecording(device, true));
    // The opposite change, from 1 to 0, shows that a stored "off" also wins over the demo value.
    QVERIFY(SimControl::SetRecording(Code(Chn(kNvrA, 1)), false));

    CDiskListInfo set;
    set.nStatus = 2;
    set.nTotalMB = 512000;
    set.nUsedMB = 102400;
    // The numbers agree with the totals above: 512000 less 102400 used leaves 409600 free.
    set.lstDisk.push_back(CDiskInfo{7, 512000, 409600, 3});
    QVERIFY(SimControl::SetDiskStatus(kNvrB, set));

    QCOMPARE(RestartService(), 0);
    // The restart ends the session, so the reads below need a new login.
    QCOMPARE(m_site->Login(), 0);
    QCOMPARE(Recording(device), 1);
    QCOMPARE(Recording(Code(Chn(kNvrA, 1))), 0);
    CDiskListInfo read;
    QCOMPARE(Svc()->DevGetDiskStatus(kNvrB, read), 0);
    QCOMPARE(read.nStatus, 2);
    QCOMPARE(read.nTotalMB, 512000);
    QCOMPARE(read.nUsedMB, 102400);
    QCOMPARE(int(read.lstDisk.size()), 1);
    QCOMPARE(read.lstDisk.front().nNo, 7);
    QCOMPARE(read.lstDisk.front().nFreeMB, 409600);
    QCOMPARE(read.lstDisk.front().nState, 3);
}

void TstSimDevStatus::failures()
{
    CDiskListInfo disks;
    QCOMPARE(Svc()->DevGetDiskStatus(kNvrOld, disks), 2009);
    QCOMPARE(Svc()->DevGetDiskStatus(999, disks), 8);
    QVERIFY(!SimControl::SetRecording("no-such-code", true));
    QVERIFY(!SimControl::SetDiskStatus(999, disks));
    int recording = 0;
    QVERIFY(Svc()->AvIsRecording("no-such-code", 0, recording) != 0);
    // After a failed query the flag must read as not recording.
    QCOMPARE(recording, 0);

    // The demo site answers this call with 0, so the failure has to be forced to see that the map
    // stays empty with it.
    SimControl::ForceResult("DevGetAllDevAndCameraMap", 9, 1);
    std::map<long long, std::list<CCameraInfo>> map;
    QCOMPARE(Svc()->DevGetAllDevAndCameraMap(map), 9);
    QVERIFY(map.empty());
}

HALVERN_TEST_GUILESS_MAIN(TstSimDevStatus)
#include "tst_sim_dev_status.moc"
} // namespace tst_sim_dev_status
