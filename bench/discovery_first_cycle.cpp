// The discovery panel while 200 devices answer in its first cycle: every answer lists a
// row and refreshes the title, which asks the library whether each listed row is added.
// Reports the GUI thread's longest stall and the time until all rows are listed.
#include <QApplication>
#include <QTemporaryDir>
#include <QThreadPool>
#include <cstdio>

#include "demo_site.h"
#include "dev_search_form.h"
#include "loop_latency.h"
#include "table_view_ex.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir home;
    if (!bench::StartDemoSite(home.path()))
        return 1;
    const int kDevices = 200;
    std::list<CDiscoveryBean> network;
    for (int i = 0; i < kDevices; ++i) {
        CDiscoveryBean b;
        b.strAddress = "10.7." + std::to_string(i / 200) + "." + std::to_string(1 + i % 200);
        b.strSerial = "S" + std::to_string(i);
        b.strModel = "IPC";
        b.nPort = 80;
        network.push_back(b);
    }
    SimControl::SetDiscoveryNetwork(network);

    DevSearchForm panel(nullptr);
    panel.SetMode(0);
    panel.SetCycleInterval(3600000);
    panel.resize(1000, 400);
    QAbstractItemModel* model = panel.findChild<TableViewEx*>("oOnlineEnctableView")->model();
    bench::LoopLatency latency;
    latency.Start();
    panel.show();
    while (model->rowCount() < kDevices && latency.Elapsed() < 120000)
        bench::Wait(5);
    const qint64 listedMs = latency.Elapsed();
    const std::vector<double>& lateness = latency.Stop();
    std::printf("rows %d of %d listed after %lld ms; GUI stall median %.2f ms, 99th %.2f ms, worst %.2f ms\n",
        model->rowCount(), kDevices, static_cast<long long>(listedMs), bench::Percentile(lateness, 0.5),
        bench::Percentile(lateness, 0.99), lateness.empty() ? 0.0 : lateness.back());
    QThreadPool::globalInstance()->waitForDone();
    SimControl::FlushEvents();
    return model->rowCount() == kDevices ? 0 : 1;
}
