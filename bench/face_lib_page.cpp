// A page of 32 face photos, each about the costliest a face photo decodes, filling the
// face library's picture grid: the GUI thread's longest turn of its event loop (a 2 ms
// precise timer; each tick's lateness is one sample) from the click until every cell
// shows its photo, over several pages: turned to from the table view, and the page coming
// again in the picture view.
// Run: build/bin/bench/bench_face_lib_page [pages]   (offscreen unless QT_QPA_PLATFORM is set)

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_util.h"
#include "demo_site.h"
#include "face_lib_form.h"
#include "face_show_pictrue_wdt.h"
#include "heavy_pictures.h"
#include "loop_latency.h"
#include "pic_table_widget.h"

namespace {

bool CellShowsPhoto(FaceShowPictrueWdt* cell)
{
    auto* frame = cell ? cell->findChild<QFrame*>(QStringLiteral("frame")) : nullptr;
    auto* label = frame ? frame->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return label && label->pixmap(Qt::ReturnByValue).size() == QSize(154, 186);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QTemporaryDir home;
    if (!bench::StartDemoSite(home.path() + QStringLiteral("/svc")))
        return 1;
    CServiceManager* svc = CServiceManager::GetInstance();
    CFaceLibInfo lib;
    lib.nType = 0;
    lib.strName = "Large photos";
    if (svc->FaceAddLib(lib) != 0) {
        std::printf("library: could not add\n");
        return 1;
    }
    const QByteArray photo = heavy_pictures::HeavyPng(1448, 1448, 8, false);
    for (int i = 0; i < 32; ++i) {
        CFaceInfo m;
        m.strName = "Large " + std::to_string(i);
        m.strIdNo = "L" + std::to_string(i);
        m.baPic = photo;
        if (svc->FaceImport(lib.lId, m) != 0) {
            std::printf("member: could not add\n");
            return 1;
        }
    }
    SimControl::FlushEvents();

    FaceLibForm form;
    form.resize(1400, 900);
    form.findChild<QComboBox*>(QStringLiteral("perPageNumberCombo"))->setCurrentIndex(2);
    form.OnQueryLib(int(lib.lId));
    if (form.Members().size() != 32) {
        std::printf("page: %d members, not 32\n", form.Members().size());
        return 1;
    }
    form.show();
    bench::Wait(300);
    auto* grid = form.findChild<PicTableWidget*>(QStringLiteral("tableWidget"));
    // The cells keep the photos of the page before until the click has run.
    bool clicked = false;
    const auto filled = [grid, &clicked] {
        if (!clicked)
            return false;
        for (int i = 0; i < 32; ++i)
            if (!CellShowsPhoto(grid->PicAt(i / 8, i % 8)))
                return false;
        return true;
    };

    // One round per page: the click's turn and every turn until the photos show. With
    // switch, the click turns the table view to the picture view (the grid and its 32 cells
    // shown); otherwise the page comes again with the picture view shown (its cells reused).
    struct Figures {
        std::vector<double> longest;
        std::vector<double> fill;
        double mostCpu = 0;
        double firstClickCpu = 0;
        double clickCpu = 0;
    };
    const auto measure = [&](bool viewSwitch) -> bool {
        Figures f;
        for (int page = 0; page < pages; ++page) {
            if (viewSwitch)
                form.on_btnTable_clicked();
            bench::Settle();
            bench::LoopLatency latency;
            latency.Start();
            // Ticks sampled before the click, so that its turn counts too.
            bench::Wait(20);
            QElapsedTimer clock;
            clock.start();
            clicked = false;
            // The click as a queued event: its own turn is measured as the others are.
            QMetaObject::invokeMethod(
                &form,
                [&form, &f, &lib, &clicked, page, viewSwitch] {
                    const double cpu = bench::ThreadCpuMs();
                    if (viewSwitch)
                        form.on_btnPic_clicked();
                    else
                        form.OnQueryLib(int(lib.lId));
                    double& most = page == 0 ? f.firstClickCpu : f.clickCpu;
                    most = std::max(most, bench::ThreadCpuMs() - cpu);
                    clicked = true;
                },
                Qt::QueuedConnection);
            if (!bench::RunUntil(filled, 120000)) {
                std::printf("page %d: the photos never showed\n", page);
                return false;
            }
            f.fill.push_back(clock.elapsed());
            bench::Wait(20);
            const std::vector<double>& late = latency.Stop();
            f.longest.push_back(late.empty() ? 0.0 : late.back() + 2.0);
            f.mostCpu = std::max(f.mostCpu, latency.MostGapCpuMs());
        }
        std::sort(f.longest.begin(), f.longest.end());
        std::sort(f.fill.begin(), f.fill.end());
        std::printf("%s, %d pages of 32 photos of 1448 x 1448: filled in median %.0f ms; the GUI thread's longest"
                    " turn: median %.1f ms, worst %.1f ms; most CPU between two turns %.1f ms (the click: %.1f ms the"
                    " first time, at most %.1f ms on the later pages)\n",
            viewSwitch ? "From the table view to the picture view" : "The page again in the picture view", pages,
            bench::Percentile(f.fill, 0.5), bench::Percentile(f.longest, 0.5), f.longest.back(), f.mostCpu,
            f.firstClickCpu, f.clickCpu);
        return true;
    };
    if (!measure(true) || !measure(false))
        return 1;
    form.close();
    svc->CleanupService();
    return 0;
}
