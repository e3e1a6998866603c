// The vehicle realtime tab under a storm of vehicle analysis: four panes play the demo
// site's vehicle lanes while 1,000 vehicle records a second (24/85, each a passing and an
// alarm, with its plate picture) reach it on the library's notifier thread for the given
// seconds (10 by default). The records are copies of one the stand-in recognised (its
// drawn plate picture), each with its own id and a time a second after the last.
// Reports the rate reached, the GUI thread's event-loop latency (a 2 ms precise timer;
// each tick's lateness is one sample) with the longest stall, and whether the snapshot
// list and both alarm lists end holding exactly the newest entries, in order.
// Run under Xvfb: xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench/bench_vehicle_live_burst [seconds]

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "control/sim_control.h"
#include "custom_vehicle_list_widget_item.h"
#include "demo_site.h"
#include "live_video_manager.h"
#include "loop_latency.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "ui_vehicle_live_form.h"
#include "vehicle_live_form.h"
#include "video_play.h"
#include "video_types.h"

namespace {

const int kRatePerSecond = 1000;
const int kBaseTime = 1800000000;

// Keeps the first vehicle record the stand-in reports.
class FirstRecord : public IObserver<CEventBean>
{
public:
    FirstRecord() { CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::VehicleRecords::kGroup); }
    ~FirstRecord() override
    {
        CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::VehicleRecords::kGroup);
    }
    void Update(CEventBean* event) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (event->nType == SvcEvent::VehicleRecords::kRecord && event->w2 && !seen) {
            record = *reinterpret_cast<CVehicleRecordLogInfo*>(event->w2);
            seen = true;
        }
    }
    std::mutex mutex;
    bool seen = false;
    CVehicleRecordLogInfo record;
};

bool HoldsNewest(const QList<CVehicleRecordLogInfo>& list, int firstId, int count)
{
    const int want = std::min(VehicleLiveForm::kMaxAlarms, count);
    if (list.size() != want)
        return false;
    for (int i = 0; i < want; ++i)
        if (list.at(i).nRecordId != firstId + count - 1 - i)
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
    QTemporaryDir home;
    for (int stream = 0; stream < 3; ++stream)
        SimControl::SetMediaStreamSize(stream, 160, 120);
    SimControl::SetMediaClipSeconds(2);
    if (!bench::StartDemoSite(home.path()))
        return 1;
    SimControl::Freeze(true);
    SimControl::SetNow(kBaseTime);
    FirstRecord first;
    SimControl::InjectVehicle(MakeChnId(10, 1), true, true);
    SimControl::FlushEvents(60000);
    if (!first.seen || first.record.baPlatePic.isEmpty()) {
        std::printf("site: no vehicle record with a plate picture\n");
        return 1;
    }

    VehicleLiveForm form;
    form.resize(1500, 900);
    form.show();
    form.ResetData();
    // The four lanes, one a pane, as a double-clicked group plays them.
    std::vector<CHN_ID> channels;
    for (int n = 1; n <= 4; ++n)
        channels.push_back(MakeChnId(10, n));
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
    std::atomic<int> raised{0};
    qint64 raiseMs = 0;
    // Raised records live until every observer returned: kept to the end.
    std::vector<std::unique_ptr<CVehicleRecordLogInfo>> records(count);
    const int firstId = 1 << 24;
    std::thread raiser([&] {
        QElapsedTimer clock;
        clock.start();
        for (int n = 0; n < count; ++n) {
            const qint64 due = qint64(n) * 1000 / kRatePerSecond;
            if (clock.elapsed() < due)
                QThread::msleep(static_cast<unsigned long>(due - clock.elapsed()));
            records[n] = std::make_unique<CVehicleRecordLogInfo>(first.record);
            records[n]->nKind = kVehicleKindPassing | kVehicleKindAlarm;
            records[n]->nRecordId = firstId + n;
            records[n]->uChannel = channels[size_t(n % 4)];
            records[n]->nTime = kBaseTime + n;
            SimControl::RaiseEvent(SvcEvent::VehicleRecords::kGroup, SvcEvent::VehicleRecords::kRecord, 0,
                reinterpret_cast<long long>(records[n].get()));
            ++raised;
        }
        raiseMs = clock.elapsed();
    });
    while (raised.load() < count)
        bench::Wait(100);
    raiser.join();
    SimControl::FlushEvents(60000);
    bench::Wait(1500);
    const std::vector<double>& lateness = loop.Stop();

    // The snapshot list: the 20 latest passings, latest first.
    QListWidget* list = form.ui->listWidget;
    bool passingsNewest = list->count() == VehicleLiveForm::kMaxPassings;
    for (int row = 0; passingsNewest && row < list->count(); ++row) {
        auto* item = dynamic_cast<CustomVehicleListWidgetItem*>(list->item(row));
        passingsNewest = item && item->Record().nRecordId == firstId + count - 1 - row;
    }
    const bool alarmsNewest = HoldsNewest(form.AllAlarms(), firstId, count) && HoldsNewest(form.ShownAlarms(), firstId, count);
    std::printf("records raised: %d in %.1f s (%.0f a second), each a passing and an alarm; target %d a second for %d s\n",
        raised.load(), raiseMs / 1000.0, raised.load() * 1000.0 / qMax<qint64>(1, raiseMs), kRatePerSecond, seconds);
    std::printf("snapshot list holds the newest %d in order: %s; alarm lists hold the newest %d in order: %s\n",
        list->count(), passingsNewest ? "yes" : "no", int(form.AllAlarms().size()), alarmsNewest ? "yes" : "no");
    std::printf("event-loop latency over %zu samples: median %.2f ms, p99 %.2f ms, longest stall %.2f ms "
                "(GUI thread CPU in it %.2f ms, most CPU between two samples %.2f ms)\n",
        lateness.size(), bench::Percentile(lateness, 0.5), bench::Percentile(lateness, 0.99), lateness.back(),
        loop.WorstGapCpuMs(), loop.MostGapCpuMs());
    form.StopMonitor();
    return 0;
}
