// The map canvas with 500 hot spots on the stand-in: the time of rebuilding the items
// (LoadItems), of one zoom step until the view is painted, and of a channel-state
// refresh of every item (OnRefreshChn), each in review mode with every kind shown; then
// the map tree (MapRelation) rebuilt over 50 maps of 20 spots each.
//   bench_emap_items [rounds] [zoom]
// With "zoom" only the zoom steps run (for a profile of them).
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "bench_util.h"
#include "control/sim_control.h"
#include "map_graphics_item.h"
#include "map_relation.h"
#include "map_widget.h"
#include "svc_manager.h"

using namespace bench;

namespace {

const int kSpots = 500;

// One recorder of 500 cameras, a 2000 x 1500 map and a spot per camera on a grid.
bool WriteSite(const QString& path)
{
    QByteArray spots;
    for (int i = 0; i < kSpots; ++i) {
        spots += QStringLiteral(R"(, {"id": %1, "parent": 1, "name": "Spot %2", "spot": true, "chn": [1, %2],)"
                                R"( "x": %3, "y": %4, "color": %5})")
                     .arg(100 + i)
                     .arg(i + 1)
                     .arg(-950 + (i % 25) * 76)
                     .arg(-700 + (i / 25) * 70)
                     .arg(i % 7)
                     .toUtf8();
    }
    const QByteArray json = R"({"orgs": [{"id": 100, "name": "Site"}],
        "devices": [{"id": 1, "org": 100, "name": "NVR", "type": 1, "status": 0,
                     "channels": [{"kind": 0, "count": 500, "cap": 14343}]}],
        "emap": {"pictures": [{"id": 1, "name": "Plant", "width": 2000, "height": 1500}],
                 "elements": [{"id": 1, "parent": 0, "name": "Plant", "pic": 1})"
        + spots + "]}}";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(json) == json.size();
}

const int kTreeMaps = 50;
const int kTreeSpotsPerMap = 20;

// The same recorder; map 1 with 49 zones below it, each of the 50 holding 20 spots.
bool WriteTreeSite(const QString& path)
{
    QByteArray elements = R"({"id": 1, "parent": 0, "name": "Plant", "pic": 1})";
    for (int m = 0; m < kTreeMaps; ++m) {
        const int map = m == 0 ? 1 : 1 + m;
        if (m > 0)
            elements += QStringLiteral(R"(, {"id": %1, "parent": 1, "name": "Zone %1", "pic": 1})").arg(map).toUtf8();
        for (int i = 0; i < kTreeSpotsPerMap; ++i) {
            const int n = m * kTreeSpotsPerMap + i;
            elements += QStringLiteral(R"(, {"id": %1, "parent": %2, "name": "Spot %1", "spot": true, "chn": [1, %3]})")
                            .arg(10000 + n)
                            .arg(map)
                            .arg(n % kSpots + 1)
                            .toUtf8();
        }
    }
    const QByteArray json = R"({"orgs": [{"id": 100, "name": "Site"}],
        "devices": [{"id": 1, "org": 100, "name": "NVR", "type": 1, "status": 0,
                     "channels": [{"kind": 0, "count": 500, "cap": 14343}]}],
        "emap": {"pictures": [{"id": 1, "name": "Plant", "width": 2000, "height": 1500}],
                 "elements": [)"
        + elements + "]}}";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(json) == json.size();
}

void Report(const char* what, QVector<double> times, double bound)
{
    const Stats s = Summarise(times);
    std::printf("%-22s median %7.2f ms  p95 %7.2f ms  worst %7.2f ms  (bound %.0f ms)\n", what, s.median, s.p95,
        s.worst, bound);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("SVCSIM_HOME", home.path().toUtf8());
    // No video plays here: the stand-in's clips are not encoded ahead, on these cores.
    if (qEnvironmentVariableIsEmpty("HALVERN_CLIP_CACHE"))
        qputenv("HALVERN_CLIP_CACHE", (home.path() + QStringLiteral("/clips")).toUtf8());
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 20;
    const QString site = home.path() + QStringLiteral("/site.json");
    // The map's records are read in a session.
    if (!SimControl::StartFresh(home.path())
        || CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 8000, "admin", "Admin#2026") != 0
        || !WriteSite(site) || !SimControl::LoadSite(site)) {
        std::fprintf(stderr, "could not load the site\n");
        return 1;
    }

    MapWidget canvas;
    canvas.resize(1280, 800);
    canvas.show();
    if (!QTest::qWaitForWindowExposed(&canvas)) {
        std::fprintf(stderr, "the canvas never showed\n");
        return 1;
    }
    if (!canvas.LoadRootMap()) {
        std::fprintf(stderr, "no root map\n");
        return 1;
    }
    canvas.SetReviewMode(true);
    // The map decodes on the pictures' workers; its spots come with it.
    bench::RunUntil([&canvas] { return canvas.Items().size() == kSpots; }, 120000);
    Settle();
    if (canvas.Items().size() != kSpots) {
        std::fprintf(stderr, "%d items instead of %d\n", int(canvas.Items().size()), kSpots);
        return 1;
    }

    const bool zoomOnly = argc > 2 && qstrcmp(argv[2], "zoom") == 0;
    QVector<double> loads, zooms, refreshes, loadsCpu, zoomsCpu, refreshesCpu;
    for (int i = 0; i < rounds && !zoomOnly; ++i) {
        QElapsedTimer t;
        t.start();
        const double cpu = ThreadCpuMs();
        canvas.LoadItems();
        loads << t.nsecsElapsed() / 1e6;
        loadsCpu << ThreadCpuMs() - cpu;
        Settle();
    }
    QSlider* slider = canvas.ZoomSlider();
    for (int i = 0; i < rounds; ++i) {
        const int next = slider->value() >= 440 ? 360 : slider->value() + 8;
        QElapsedTimer t;
        t.start();
        const double cpu = ThreadCpuMs();
        slider->setValue(next);
        canvas.viewport()->repaint();
        zooms << t.nsecsElapsed() / 1e6;
        zoomsCpu << ThreadCpuMs() - cpu;
    }
    if (zoomOnly) {
        Report("zoom step + paint", zooms, 16);
        Report("  thread CPU", zoomsCpu, 16);
        return 0;
    }
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        const double cpu = ThreadCpuMs();
        canvas.OnRefreshChn();
        refreshes << t.nsecsElapsed() / 1e6;
        refreshesCpu << ThreadCpuMs() - cpu;
        Settle();
    }
    // What the library's calls alone take: the channel read of each spot and its alarms.
    QVector<double> reads, readsCpu;
    CServiceManager* svc = CServiceManager::GetInstance();
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        const double cpu = ThreadCpuMs();
        for (MapGraphicsItem* item : canvas.Items()) {
            CChannelBean channel;
            svc->GetChnInfo(item->Element().lLinkId, channel);
        }
        reads << t.nsecsElapsed() / 1e6;
        readsCpu << ThreadCpuMs() - cpu;
    }
    // The map tree in edit mode: every map's children read from the library.
    const QString treeSite = home.path() + QStringLiteral("/tree_site.json");
    if (!WriteTreeSite(treeSite) || !SimControl::LoadSite(treeSite)) {
        std::fprintf(stderr, "could not load the tree site\n");
        return 1;
    }
    MapRelation tree;
    QVector<double> trees, treesCpu;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        const double cpu = ThreadCpuMs();
        tree.SetReviewMode(false);
        trees << t.nsecsElapsed() / 1e6;
        treesCpu << ThreadCpuMs() - cpu;
        Settle();
    }
    std::printf("map canvas, %d spots, %d rounds\n", kSpots, rounds);
    Report("LoadItems", loads, 200);
    Report("  thread CPU", loadsCpu, 200);
    Report("zoom step + paint", zooms, 16);
    Report("  thread CPU", zoomsCpu, 16);
    Report("OnRefreshChn", refreshes, 50);
    Report("  thread CPU", refreshesCpu, 50);
    Report("500 GetChnInfo alone", reads, 0);
    Report("  thread CPU", readsCpu, 0);
    std::printf("map tree, %d maps of %d spots\n", kTreeMaps, kTreeSpotsPerMap);
    Report("MapRelation rebuild", trees, 0);
    Report("  thread CPU", treesCpu, 0);
    return 0;
}
