// The wall canvas with a 4 x 4 wall of 16 windows split in 16 sub-windows each: the
// time to load the scene (every window and sub-window built and placed) and the time
// of one full repaint of the canvas with its windows. Goals: load under 500 ms, median
// repaint under 16 ms.
// Run under Xvfb: xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench/bench_wall_canvas

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "bench_util.h"
#include "demo_site.h"
#include "wall_scene.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir home;
    if (!bench::StartDemoSite(home.path()))
        return 1;
    CServiceManager* svc = CServiceManager::GetInstance();
    CVideoWallInfo wall;
    if (svc->VideoWallGetWall(1, wall) != 0)
        return 1;
    CKVJCapability cap;
    svc->VideoWallGetCap(wall, cap);
    // The demo DC wall's four outputs bound to 16 screens of a 4 x 4 wall.
    const std::map<long long, CVideoWallBindInfo> outputs = wall.mapBind;
    wall.nCols = 4;
    wall.nRows = 4;
    wall.mapBind.clear();
    for (int s = 1; s <= 16; ++s)
        wall.mapBind[s] = outputs.at((s - 1) % 4 + 1);
    CVideoWallScene scene;
    scene.lWallId = wall.lWallId;
    for (int i = 0; i < 16; ++i) {
        CVideoWallSceneWndBean w;
        w.nWndId = -(i + 1);
        w.nWndNo = i + 1;
        w.nLayer = 10 + i;
        w.nLayout = 15; // 16 sub-windows
        w.nLeft = (i % 4) * kWallUnitsPerScreen;
        w.nTop = (i / 4) * kWallUnitsPerScreen;
        w.nRight = w.nLeft + kWallUnitsPerScreen;
        w.nBottom = w.nTop + kWallUnitsPerScreen;
        scene.lstWnd.push_back(w);
    }

    WallScene canvas(false);
    canvas.SetMode(WALL_SCENE_MODE_ALARM_CFG);
    canvas.resize(1600, 900);
    canvas.SetWallInfo(wall, cap);
    canvas.show();
    bench::Settle();

    QVector<double> loads;
    for (int round = 0; round < 10; ++round) {
        QElapsedTimer t;
        t.start();
        CVideoWallScene copy = scene;
        canvas.SetScene(copy);
        canvas.repaint();
        loads << t.nsecsElapsed() / 1e6;
        bench::Settle();
    }
    int panes = 0;
    for (const auto& w : canvas.GetScene().lstWnd)
        panes += int(w.mapSub.size());
    QVector<double> paints;
    QVector<double> cpu;
    for (int round = 0; round < 200; ++round) {
        QElapsedTimer t;
        t.start();
        const double c0 = bench::ThreadCpuMs();
        canvas.repaint();
        paints << t.nsecsElapsed() / 1e6;
        cpu << bench::ThreadCpuMs() - c0;
    }
    // The canvas alone (screens, cells' texts, grid): the windows hidden, as in LED show type.
    canvas.SetShowType(WALL_SHOW_LEDS);
    bench::Settle();
    QVector<double> bare;
    for (int round = 0; round < 200; ++round) {
        QElapsedTimer t;
        t.start();
        canvas.repaint();
        bare << t.nsecsElapsed() / 1e6;
    }
    const bench::Stats b = bench::Summarise(bare);
    const bench::Stats l = bench::Summarise(loads);
    const bench::Stats p = bench::Summarise(paints);
    const bench::Stats c = bench::Summarise(cpu);
    std::printf("windows %d, sub-windows %d\n", canvas.GetScreens().size(), panes);
    std::printf("scene load ms: median %.1f, worst %.1f (goal < 500)\n", l.median, l.worst);
    std::printf("repaint ms: median %.2f, p95 %.2f, worst %.2f (goal median < 16); cpu median %.2f\n", p.median, p.p95,
        p.worst, c.median);
    std::printf("repaint of the canvas alone ms: median %.2f, p95 %.2f\n", b.median, b.p95);
    return 0;
}
