// The tree-filter benchmark on a real device tree panel over a generated site of 10,000
// channels in the stand-in: per keystroke in the panel's search box, the time until the
// tree is filtered, laid out and painted; and the time of a full event rebuild (every
// organisation, device and channel kind queried again, view state and filter kept).
//   bench_device_panel_filter [rounds]
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "bench_util.h"
#include "device_panel.h"
#include "search_edit.h"
#include "sim_control.h"
#include "tree_view_ex.h"

namespace {

// The panel with its event rebuild reachable.
class BenchPanel : public DevicePanel
{
public:
    void Rebuild() { LoadTree(false); }
};

}  // namespace

using namespace bench;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("SVCSIM_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    if (!SimControl::StartFresh(home.path()) || !SimControl::GenerateSite()) {
        std::fprintf(stderr, "could not generate the site\n");
        return 1;
    }

    QElapsedTimer build;
    build.start();
    BenchPanel panel;
    panel.InitTree(false, true, false, false);
    const qint64 buildMs = build.elapsed();
    panel.resize(320, 800);
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel))
        return 1;
    QTest::qWait(50);  // the rebuild of the show
    Settle();

    SearchEditBox* edit = panel.findChild<SearchEditBox*>();
    edit->setFocus();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(edit, &focusIn);
    Settle();

    const QStringList words{"gate 12", "yard", "cam 7", "nvr 3-"};
    QVector<double> times, cpuTimes;
    TypeAndErase(edit, words, rounds, times, cpuTimes);
    if (!edit->text().isEmpty()) {
        std::fprintf(stderr, "the search box did not empty\n");
        return 1;
    }

    // Event rebuilds with a filter typed, as after a burst of device events.
    QTest::keyClicks(edit, "gate 1");
    Settle();
    QVector<double> rebuilds;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer t;
        t.start();
        panel.Rebuild();
        Settle();
        rebuilds.append(t.nsecsElapsed() / 1e6);
    }

    const Stats wall = Summarise(times);
    const Stats cpu = Summarise(cpuTimes);
    const Stats rebuild = Summarise(rebuilds);
    std::printf("device_panel_filter: 10,000 channels from the stand-in, first build %lld ms, %d keystrokes,"
                " each until filtered, laid out and painted\n"
                "  wall: median %.2f ms, p95 %.2f ms, max %.2f ms\n"
                "  cpu:  median %.2f ms, p95 %.2f ms, max %.2f ms\n"
                "  event rebuild with a filter: median %.0f ms, max %.0f ms\n",
                buildMs, int(times.size()), wall.median, wall.p95, wall.worst, cpu.median, cpu.p95, cpu.worst,
                rebuild.median, rebuild.worst);
    return 0;
}
