// Live vehicle analysis of the stand-in: injected and generated records, their event
// payloads and threads, alarms for the tasks watching now, the picture of the playing
// window, and right 24.
#include <QBuffer>
#include <QWidget>
#include <QtTest>
#include <chrono>
#include <thread>

#include "native_pane.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"
#include "vehicle_sim_fixture.h"
#include "zone_scope.h"
#include "svc_events.h"

namespace tst_vehicle_sim_live {

namespace {

const long long kLane1 = (1LL << 32) | 10;
const long long kLane2 = (2LL << 32) | 10;
const long long kFaceChn = (1LL << 32) | 11;
N_HWND Wnd(long long n) { return reinterpret_cast<N_HWND>(n); }

using Pane = NativePane;

// Takes its time in Update: the next observer reads the payload after this one returned.
class SlowSink : public VehicleSink
{
public:
    void Update(CEventBean* event) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        VehicleSink::Update(event);
    }
};

QByteArray Png(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

const QString kWatched = QString::fromUtf8("\xe4\xba\xac" "AW0001");    // enabled, watching now
const QString kDisabled = QString::fromUtf8("\xe6\xb2\xaa" "BD0002");   // disabled
const QString kLater = QString::fromUtf8("\xe7\xb2\xa4" "CL0003");      // enabled, span to come

}  // namespace

class TstVehicleSimLive : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void injectedPayloadsOutliveUpdate();
    void generatorAlarmsOnlyForWatchingTasks();
    void sceneIsWindowsLatestPicture();
    void withoutRight24NothingSubscribedOrRaised();

private:
    TestSite* m_site = nullptr;
    ZoneScope* m_zone = nullptr;
    int m_now = 0;
    QByteArray m_photo;
};

void TstVehicleSimLive::init()
{
    m_zone = new ZoneScope("UTC");
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    UseSmallMediaClips();
    SimControl::Freeze(true);
    QCOMPARE(m_site->Login(), 0);
    CCommonUtil::GetCurTime(m_now);
    m_photo = Png(48, 36, Qt::darkMagenta);
    QVERIFY(SetTasks({{1, 1, m_now - 3600, m_now + 3600, 3, kWatched, m_photo},
        {2, 0, m_now - 3600, m_now + 3600, 1, kDisabled, QByteArray()},
        {3, 1, m_now + 3600, m_now + 7200, 2, kLater, QByteArray()}}));
}

void TstVehicleSimLive::cleanup()
{
    SimControl::SetCaptureInterval(0);
    Svc()->SmartSubscribeClear();
    delete m_site;
    m_site = nullptr;
    delete m_zone;
    m_zone = nullptr;
}

void TstVehicleSimLive::injectedPayloadsOutliveUpdate()
{
    SlowSink first;
    VehicleSink second;
    // Any channel, subscribed or not; a passing record, an alarm, and both.
    const long long passing = SimControl::InjectVehicle(kLane1, true, false);
    const long long alarm = SimControl::InjectVehicle(kFaceChn, false, true);
    const long long both = SimControl::InjectVehicle(kLane2, true, true);
    QCOMPARE(SimControl::InjectVehicle(kLane2, false, false), -1LL);
    QVERIFY(passing > 0 && alarm > passing && both > alarm && both < (1LL << 31));
    QVERIFY(SimControl::FlushEvents());
    const struct {
        long long id;
        int kind;
        long long chn;
    } expected[] = {{passing, 1, kLane1}, {alarm, 2, kFaceChn}, {both, 3, kLane2}};
    for (VehicleSink* sink : {static_cast<VehicleSink*>(&first), &second}) {
        const std::vector<VehicleEventCopy> events = sink->Events();
        QCOMPARE(int(events.size()), 3);
        for (size_t i = 0; i < 3; ++i) {
            const CVehicleRecordLogInfo& r = events[i].record;
            QCOMPARE(events[i].type, SvcEvent::VehicleRecords::kRecord);
            QVERIFY(events[i].thread != QThread::currentThreadId());  // the notifier thread
            QCOMPARE(r.nRecordId, int(expected[i].id));
            QCOMPARE(r.nKind, expected[i].kind);
            QCOMPARE(r.uChannel, expected[i].chn);  // the whole channel id
            QCOMPARE(r.nTime, m_now);
            QVERIFY(Decodes(r.baPlatePic));
            QCOMPARE(r.strPlatePicName, std::to_string(r.nRecordId) + "_plate.jpg");
            QVERIFY(r.baScenePic.isEmpty() && r.baVehiclePhoto.isEmpty());
            QVERIFY(!r.strCamera.empty());
        }
        // Alarms carry the plate and cause of the task watching now.
        for (size_t i : {1, 2}) {
            QCOMPARE(QString::fromStdString(events[i].record.strPlate), kWatched);
            QCOMPARE(events[i].record.nCause, 3);
        }
        QVERIFY(QString::fromStdString(events[0].record.strPlate) != kWatched);
        QCOMPARE(events[1].record.strCamera, std::string("Face-Cam-CH01"));
    }
    // Stored first: the pictures and the task's photo read back.
    CVehicleRecordLogInfo rec = second.Events()[2].record;
    QCOMPARE(Svc()->VehicleGetRecordPicSingle(rec), 0);
    QVERIFY(Decodes(rec.baScenePic));
    QCOMPARE(Svc()->VehicleGetConPicSingle(rec), 0);
    QCOMPARE(rec.baVehiclePhoto, m_photo);
    CVehicleRecordLogInfo pass = second.Events()[0].record;
    QCOMPARE(Svc()->VehicleGetConPicSingle(pass), 0);
    QVERIFY(pass.baVehiclePhoto.isEmpty());
    QCOMPARE(Count(Cond({}), 1), 32);
    QCOMPARE(Count(Cond({}), 0), 202);
}

void TstVehicleSimLive::generatorAlarmsOnlyForWatchingTasks()
{
    QVERIFY(Svc()->SmartSubscribe(1, kLane1, Wnd(1)) != 0);
    QVERIFY(Svc()->SmartSubscribe(1, kLane1, Wnd(2)) != 0);  // one channel, two windows
    QVERIFY(Svc()->SmartSubscribe(1, kLane2, Wnd(3)) != 0);
    QVERIFY(Svc()->SmartSubscribe(0, (2LL << 32) | 11, Wnd(4)) != 0);  // faces: no vehicles
    VehicleSink sink;
    RunTimersDueWithin(50);
    QVERIFY(SimControl::FlushEvents());
    QVERIFY(sink.Events().empty());  // off until an interval is set
    SimControl::SetCaptureInterval(20);
    QTRY_VERIFY_WITH_TIMEOUT(sink.Events().size() >= 30, kServiceWaitMs);
    SimControl::SetCaptureInterval(0);
    QVERIFY(SimControl::FlushEvents());
    const std::vector<VehicleEventCopy> events = sink.Events();

    std::map<long long, int> perChannel;
    std::map<QString, int> taskPlates;
    int alarms = 0;
    for (const VehicleEventCopy& e : events) {
        const CVehicleRecordLogInfo& r = e.record;
        QVERIFY(e.thread != QThread::currentThreadId());
        QVERIFY(r.uChannel == kLane1 || r.uChannel == kLane2);
        ++perChannel[r.uChannel];
        QVERIFY(r.nKind & kVehicleKindPassing);
        QVERIFY(Decodes(r.baPlatePic));
        const QString plate = QString::fromStdString(r.strPlate);
        if (plate == kWatched || plate == kDisabled || plate == kLater)
            ++taskPlates[plate];
        // An alarm exactly when the plate is the watching task's.
        QCOMPARE(bool(r.nKind & kVehicleKindAlarm), plate == kWatched);
        if (r.nKind & kVehicleKindAlarm) {
            ++alarms;
            QCOMPARE(r.nCause, 3);
        }
    }
    // One record per channel and round, whatever the number of windows.
    QVERIFY(qAbs(perChannel[kLane1] - perChannel[kLane2]) <= 1);
    // Every task's plate passed by, but only the watching task's raised alarms.
    QVERIFY(taskPlates[kWatched] > 0 && taskPlates[kDisabled] > 0 && taskPlates[kLater] > 0);
    QCOMPARE(alarms, taskPlates[kWatched]);

    // Stored.
    QCOMPARE(Count(Cond({}), 0), 200 + int(events.size()));
    QCOMPARE(Count(Cond({}), 1), 30 + alarms);

    // Switched off: nothing more; unsubscribed channels analyse nothing.
    RunTimersDueWithin(100);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(sink.Events().size(), events.size());
    QCOMPARE(Svc()->SmartSubscribeClear(), 0);
    SimControl::SetCaptureInterval(10);
    RunTimersDueWithin(100);
    SimControl::SetCaptureInterval(0);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(sink.Events().size(), events.size());
}

void TstVehicleSimLive::sceneIsWindowsLatestPicture()
{
    // The window plays pictures of a size of their own; the camera's pictures are smaller.
    for (int stream = 0; stream < 3; ++stream)
        SimControl::SetMediaStreamSize(stream, 176, 144);
    Pane pane;
    QCOMPARE(Svc()->AvPlayLive(kLane1, pane.Handle(), 1), 0);
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(pane.Handle()) >= 2, kServiceWaitMs);
    UseSmallMediaClips();
    QVERIFY(Svc()->SmartSubscribe(1, kLane1, pane.Handle()) != 0);
    VehicleSink sink;
    const long long id = SimControl::InjectVehicle(kLane1, true, false);
    const long long elsewhere = SimControl::InjectVehicle(kLane2, true, false);
    QVERIFY(SimControl::FlushEvents());
    CVehicleRecordLogInfo rec;
    rec.nRecordId = int(id);
    QCOMPARE(Svc()->VehicleGetRecordPicSingle(rec), 0);
    const QImage scene = Picture(rec.baScenePic);
    QCOMPARE(scene.size(), QSize(176, 144));
    // The vehicle boxed and its plate drawn in.
    const QImage plate = Picture(rec.baPlatePic);
    QVERIFY(!plate.isNull());
    bool boxed = false;
    for (int x = 176 * 3 / 10 - 2; x <= 176 * 3 / 10 + 2; ++x) {
        const QRgb box = scene.pixel(x, 144 / 2);
        boxed = boxed || (qGreen(box) > 150 && qRed(box) < 100 && qBlue(box) < 150);
    }
    QVERIFY(boxed);
    // A channel no window plays, and a window subscribed to a channel it no longer plays:
    // the camera's picture.
    QVERIFY(Svc()->SmartSubscribe(1, kLane2, Wnd(7)) != 0);
    QVERIFY(Svc()->SmartSubscribe(1, kFaceChn, pane.Handle()) != 0);
    QCOMPARE(Svc()->SmartSubscribe(1, kLane1, Wnd(8)), 1);
    const long long moved = SimControl::InjectVehicle(kFaceChn, true, false);
    for (long long other : {elsewhere, moved}) {
        rec.nRecordId = int(other);
        QCOMPARE(Svc()->VehicleGetRecordPicSingle(rec), 0);
        QCOMPARE(Picture(rec.baScenePic).size(), QSize(160, 120));
    }
    QCOMPARE(Svc()->AvStopPlay(pane.Handle()), 0);
}

void TstVehicleSimLive::withoutRight24NothingSubscribedOrRaised()
{
    VehicleSink sink;
    QVERIFY(Svc()->SmartSubscribe(1, kLane1, Wnd(1)) != 0);
    SimControl::Grant(24, false);
    // Subscribes nothing more, answers 0.
    QCOMPARE(Svc()->SmartSubscribe(1, kLane2, Wnd(2)), 0);
    std::list<long long> chns;
    QCOMPARE(Svc()->SmartSubscribeGetList(1, chns), 0);
    QCOMPARE(chns, std::list<long long>{kLane1});
    QVERIFY(Svc()->SmartSubscribe(0, (1LL << 32) | 11, Wnd(3)) != 0);  // faces need right 21
    // Neither the generator on the channel subscribed before nor an injection raises 85.
    SimControl::SetCaptureInterval(10);
    const long long injected = SimControl::InjectVehicle(kLane1, true, true);
    QVERIFY(injected > 0);
    RunTimersDueWithin(150);
    SimControl::SetCaptureInterval(0);
    QVERIFY(SimControl::FlushEvents());
    QVERIFY(sink.Events().empty());
    QCOMPARE(Count(Cond({}), 0), 201);  // the injected record alone was stored

    // The right back: raised again.
    SimControl::Grant(24, true);
    QVERIFY(SimControl::InjectVehicle(kLane1, true, false) > injected);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(int(sink.Events().size()), 1);
    // Logged out: nothing.
    QCOMPARE(Svc()->SessionLogout(), 0);
    QVERIFY(SimControl::InjectVehicle(kLane1, true, false) > 0);
    QVERIFY(SimControl::FlushEvents());
    QCOMPARE(int(sink.Events().size()), 1);
}

HALVERN_TEST_MAIN(TstVehicleSimLive)
#include "tst_vehicle_sim_live.moc"
} // namespace tst_vehicle_sim_live
