// The live face tab under a storm of face analysis: four panes play face channels of the
// demo site while 1,000 captures (20/83) and 1,000 face alarms (20/84, blacklist and
// whitelist in turn) a second reach it on the library's notifier thread for the given
// seconds (10 by default). The records are the stand-in's own (pictures drawn by it),
// each with its own id and time; "stored" as second argument has the stand-in store and
// draw every one (InjectFaceCapture, InjectFaceAlarm), which is slower than the target.
// Reports the rates reached, the GUI thread's event-loop latency (a 2 ms precise timer;
// each tick's lateness is one sample) with the longest stall, and whether the snapshot
// list and the four alarm lists end holding exactly the newest entries, in order.
// Run under Xvfb: xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench/bench_face_live_burst [seconds] [stored]

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "control/sim_control.h"
#include "custom_list_widget_item.h"
#include "demo_site.h"
#include "face_live_form.h"
#include "live_video_manager.h"
#include "loop_latency.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "ui_face_live_form.h"
#include "video_play.h"
#include "video_types.h"

namespace {

const int kRatePerSecond = 1000;
const int kBaseTime = 1800000000;

// Keeps the first capture and alarm of each kind the stand-in reports.
class FirstRecords : public IObserver<CEventBean>
{
public:
    FirstRecords() { CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::FaceLive::kGroup); }
    ~FirstRecords() override { CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::FaceLive::kGroup); }
    void Update(CEventBean* event) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (event->nType == SvcEvent::FaceLive::kCapture && event->w2)
            snap = *reinterpret_cast<CFaceSnapLogInfo*>(event->w2);
        if (event->nType == SvcEvent::FaceLive::kAlarm && event->w2)
            alarms[reinterpret_cast<CFaceAlarmLogInfo*>(event->w2)->nLibType ? 1 : 0]
                = *reinterpret_cast<CFaceAlarmLogInfo*>(event->w2);
    }
    std::mutex mutex;
    CFaceSnapLogInfo snap;
    CFaceAlarmLogInfo alarms[2];
};

// Runs job(n) for n = 0 .. count-1 at rate a second; the ms it took.
qint64 Paced(int count, const std::function<void(int)>& job, std::atomic<int>& done)
{
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < count; ++n) {
        const qint64 due = qint64(n) * 1000 / kRatePerSecond;
        if (clock.elapsed() < due)
            QThread::msleep(static_cast<unsigned long>(due - clock.elapsed()));
        job(n);
        ++done;
    }
    return clock.elapsed();
}

template <typename Entry> bool HoldsNewest(const QList<Entry>& list, const std::vector<long long>& ids)
{
    const size_t want = std::min<size_t>(FaceLiveForm::kMaxAlarms, ids.size());
    if (size_t(list.size()) != want)
        return false;
    for (size_t i = 0; i < want; ++i)
        if (list.at(int(i)).lAlarmId != ids[ids.size() - 1 - i])
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    RegisterVideoTypes();
    const int seconds = argc > 1 ? qMax(2, atoi(argv[1])) : 10;
    const int count = seconds * kRatePerSecond;
    const bool stored = argc > 2 && std::strcmp(argv[2], "stored") == 0;
    QTemporaryDir home;
    for (int stream = 0; stream < 3; ++stream)
        SimControl::SetMediaStreamSize(stream, 160, 120);
    SimControl::SetMediaClipSeconds(2);
    if (!bench::StartDemoSite(home.path()))
        return 1;
    SimControl::Freeze(true);
    SimControl::SetNow(kBaseTime);
    // Records as the stand-in reports them, pictures included (shared by the copies).
    FirstRecords first;
    SimControl::InjectFaceCapture(MakeChnId(11, 1));
    SimControl::InjectFaceAlarm(MakeChnId(11, 1), 0);
    SimControl::InjectFaceAlarm(MakeChnId(11, 1), 1);
    SimControl::FlushEvents(60000);

    FaceLiveForm form;
    form.resize(1400, 800);
    form.show();
    form.ResetData();
    // Four face channels, one a pane, as a double-clicked group plays them.
    const std::vector<CHN_ID> channels{MakeChnId(11, 1), MakeChnId(11, 2), MakeChnId(12, 1), MakeChnId(1, 1)};
    std::list<CHN_ID> group(channels.begin(), channels.end());
    emit form.ui->oGroup->play_group(group);
    QElapsedTimer waited;
    waited.start();
    while (form.SubscribedChannels().size() < 4 && waited.elapsed() < 60000)
        bench::Wait(50);
    int playing = 0;
    for (VideoPlay* pane : form.ui->oVideoPlay->GetPanes())
        playing += pane && pane->GetPlayState().nPlayType == VIDEO_PLAY_LIVE ? 1 : 0;
    std::printf("panes playing: %d, channels subscribed: %d\n", playing, int(form.SubscribedChannels().size()));
    bench::Wait(500);

    bench::LoopLatency loop;
    loop.Start();
    std::vector<long long> captureIds(count), blackIds, whiteIds;
    std::atomic<int> captured{0}, alarmed{0};
    qint64 captureMs = 0, alarmMs = 0;
    // Raised records live until every observer returned: kept to the end.
    std::vector<std::unique_ptr<CFaceSnapLogInfo>> snaps(stored ? 0 : count);
    std::vector<std::unique_ptr<CFaceAlarmLogInfo>> raisedAlarms(stored ? 0 : count);
    const long long firstId = 1LL << 40;
    // Each capture a second later: the list's time texts differ.
    std::thread captures([&] {
        captureMs = Paced(
            count,
            [&](int n) {
                if (stored) {
                    SimControl::SetNow(kBaseTime + n);
                    captureIds[n] = SimControl::InjectFaceCapture(channels[n % 4]);
                    return;
                }
                snaps[n] = std::make_unique<CFaceSnapLogInfo>(first.snap);
                snaps[n]->lId = captureIds[n] = firstId + n;
                snaps[n]->nTime = kBaseTime + n;
                SimControl::RaiseEvent(SvcEvent::FaceLive::kGroup, SvcEvent::FaceLive::kCapture, 0,
                    reinterpret_cast<long long>(snaps[n].get()));
            },
            captured);
    });
    std::thread alarms([&] {
        alarmMs = Paced(
            count,
            [&](int n) {
                const int kind = n % 2;
                long long id = 0;
                if (stored) {
                    id = SimControl::InjectFaceAlarm(channels[n % 4], kind);
                } else {
                    raisedAlarms[n] = std::make_unique<CFaceAlarmLogInfo>(first.alarms[kind]);
                    raisedAlarms[n]->lId = id = firstId + count + n;
                    raisedAlarms[n]->lChnId = channels[n % 4];
                    raisedAlarms[n]->nTime = kBaseTime + n;
                    SimControl::RaiseEvent(SvcEvent::FaceLive::kGroup, SvcEvent::FaceLive::kAlarm, 0,
                        reinterpret_cast<long long>(raisedAlarms[n].get()));
                }
                (kind == 0 ? blackIds : whiteIds).push_back(id);
            },
            alarmed);
    });
    while (captured.load() < count || alarmed.load() < count)
        bench::Wait(100);
    captures.join();
    alarms.join();
    SimControl::FlushEvents(60000);
    bench::Wait(1500);
    const std::vector<double>& lateness = loop.Stop();

    // The snapshot list: the ten latest captures, latest first.
    QListWidget* list = form.ui->listWidget;
    bool snapsNewest = list->count() == FaceLiveForm::kMaxSnapshots;
    for (int row = 0; snapsNewest && row < list->count(); ++row) {
        auto* item = dynamic_cast<CustomListWidgetItem*>(list->item(row));
        snapsNewest = item && item->SnapInfo().lId == captureIds[size_t(count - 1 - row)];
    }
    const bool alarmsNewest = HoldsNewest(form.AllBlackAlarms(), blackIds)
        && HoldsNewest(form.ShownBlackAlarms(), blackIds) && HoldsNewest(form.AllWhiteAlarms(), whiteIds)
        && HoldsNewest(form.ShownWhiteAlarms(), whiteIds);
    std::printf("records %s\n", stored ? "stored and drawn by the stand-in one by one" : "raised through the notifier");
    std::printf("captures raised: %d in %.1f s (%.0f a second); alarms raised: %d in %.1f s (%.0f a second); "
                "target %d a second each for %d s\n",
        captured.load(), captureMs / 1000.0, captured.load() * 1000.0 / qMax<qint64>(1, captureMs), alarmed.load(),
        alarmMs / 1000.0, alarmed.load() * 1000.0 / qMax<qint64>(1, alarmMs), kRatePerSecond, seconds);
    std::printf(
        "snapshot list holds the newest %d in order: %s; alarm lists hold the newest %d of each kind in order: %s\n",
        list->count(), snapsNewest ? "yes" : "no", int(form.AllBlackAlarms().size()), alarmsNewest ? "yes" : "no");
    std::printf("event-loop latency over %zu samples: median %.2f ms, p99 %.2f ms, longest stall %.2f ms "
                "(GUI thread CPU in it %.2f ms, most CPU between two samples %.2f ms)\n",
        lateness.size(), bench::Percentile(lateness, 0.5), bench::Percentile(lateness, 0.99), lateness.back(),
        loop.WorstGapCpuMs(), loop.MostGapCpuMs());
    form.StopMonitor();
    return 0;
}
