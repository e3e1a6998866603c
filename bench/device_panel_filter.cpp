// The tree-filter benchmark on a real device tree panel over a generated site of 10,000
// channels in the stand-in: per keystroke in the panel's search box, the time until the
// tree is filtered, laid out and painted; the time of a full event rebuild (every
// organisation, device and channel kind queried again, view state and filter kept); and
// what a device status change, a device added and a device removed cost the GUI thread
// with the filter typed (the longest turn of its event loop until the panel settled).
//   bench_device_panel_filter [rounds]
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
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

    // Device events, each until the panel has settled: the longest event-loop turn.
    auto longestTurn = [](const std::function<void()>& change) {
        QElapsedTimer clock;
        qint64 last = -1;
        qint64 worst = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            if (last >= 0)
                worst = qMax(worst, now - last);
            last = now;
        });
        clock.start();
        tick.start(1);
        change();
        QTest::qWait(900); // the panel refreshes 500 ms after a burst
        tick.stop();
        return qMax(0.0, worst / 1e6 - 1);
    };
    QVector<double> statusTurns, addTurns, removeTurns;
    for (int i = 0; i < 10; ++i) {
        statusTurns.append(longestTurn([i] { SimControl::SetDeviceStatus(1 + i * 7, i % 2 ? 0 : 2005); }));
        long long added = -1;
        addTurns.append(longestTurn(
            [i, &added] { added = SimControl::AddDevice(100 + i, QStringLiteral("Annex %1").arg(i), 50); }));
        removeTurns.append(longestTurn([&added] { SimControl::RemoveDevice(added); }));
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
    const Stats status = Summarise(statusTurns);
    const Stats add = Summarise(addTurns);
    const Stats remove = Summarise(removeTurns);
    std::printf("  device events with a filter, longest GUI-thread turn until settled (10 each):\n"
                "    status change median %.1f ms, max %.1f ms; device added median %.1f ms, max %.1f ms;"
                " device removed median %.1f ms, max %.1f ms\n",
        status.median, status.worst, add.median, add.worst, remove.median, remove.worst);
    return 0;
}
