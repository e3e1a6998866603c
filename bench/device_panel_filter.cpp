// The tree-filter benchmark on a real device tree panel over a generated site of 10,000
// channels in the stand-in: per keystroke in the panel's search box, the time until the
// tree is filtered, laid out and painted; the time of a full event rebuild (every
// organisation, device and channel kind queried again, view state and filter kept); and
// what a device status change, a device added and a device removed cost the GUI thread
// with the filter typed (the longest turn of its event loop until the panel settled);
// and the same for a full rebuild asked for as by a change that names no device (built
// on a worker, swapped in on the GUI thread), with the filter typed and without one, with
// the GUI thread's CPU time in that turn; the event rebuild above is that rebuild run on
// the GUI thread, as it was before.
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
#include "control/sim_control.h"
#include "device_panel.h"
#include "loop_latency.h"
#include "search_edit.h"
#include "tree_view_ex.h"

namespace {

// The panel with its event rebuild reachable; a device it leaves out of its builds, so
// that a full rebuild can change the tree's shape.
class BenchPanel : public DevicePanel
{
public:
    ~BenchPanel() override { StopRebuilds(); }
    void Rebuild() { LoadTree(false); }
    long long dropped = -1;

protected:
    struct Snapshot : BuildState {
        long long dropped = -1;
    };
    std::shared_ptr<const BuildState> SnapshotState() const override
    {
        auto state = std::make_shared<Snapshot>();
        state->dropped = dropped;
        return state;
    }
    bool FilterDevice(const CDeviceBean& device, bool& keepEmpty) override
    {
        return device.lId != State<Snapshot>().dropped && DevicePanel::FilterDevice(device, keepEmpty);
    }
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
    // Rebuilds and device events timed: ten from five rounds on, fewer for a short run.
    const int events = qMin(10, 2 * rounds);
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
    for (int i = 0; i < events; ++i) {
        QElapsedTimer t;
        t.start();
        panel.Rebuild();
        Settle();
        rebuilds.append(t.nsecsElapsed() / 1e6);
    }

    // Device events, each until the panel has settled: the longest event-loop turn.
    // The longest turn in wall time; cpuWorst (when given) gets the most GUI-thread CPU
    // time one turn took.
    auto longestTurnUntil = [](const std::function<void()>& change, const std::function<void()>& settle,
                                double* cpuWorst = nullptr) {
        QElapsedTimer clock;
        qint64 last = -1;
        qint64 worst = 0;
        double lastCpu = -1;
        double worstCpu = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            const double cpu = ThreadCpuMs();
            if (last >= 0) {
                worst = qMax(worst, now - last);
                worstCpu = qMax(worstCpu, cpu - lastCpu);
            }
            last = now;
            lastCpu = cpu;
        });
        clock.start();
        tick.start(1);
        change();
        settle();
        tick.stop();
        if (cpuWorst)
            *cpuWorst = worstCpu;
        return qMax(0.0, worst / 1e6 - 1);
    };
    auto longestTurn = [&longestTurnUntil](const std::function<void()>& change) {
        return longestTurnUntil(change, [] { Wait(900); }); // the panel refreshes 500 ms after a burst
    };
    QVector<double> statusTurns, addTurns, removeTurns;
    for (int i = 0; i < events; ++i) {
        statusTurns.append(longestTurn([i] { SimControl::SetDeviceStatus(1 + i * 7, i % 2 ? 0 : 2005); }));
        long long added = -1;
        addTurns.append(longestTurn(
            [i, &added] { added = SimControl::AddDevice(100 + i, QStringLiteral("Annex %1").arg(i), 50); }));
        removeTurns.append(longestTurn([&added] { SimControl::RemoveDevice(added); }));
    }

    // Full rebuilds, each from the request until the new tree is shown and painted: with
    // the filter typed and nothing changed (the tree is merged in place), with the filter
    // and a device left out or back in each time (the new tree is swapped in), then the
    // same without a filter.
    QVector<double> fullTurns, fullCpus, fullTimes, shapeTurns, shapeCpus, plainTurns, plainCpus;
    auto fullRebuilds = [&](QVector<double>& turns, QVector<double>& cpus, QVector<double>* shownAfter,
                            bool reshape) {
        for (int i = 0; i < events; ++i) {
            if (reshape)
                panel.dropped = panel.dropped < 0 ? 1 : -1;
            QElapsedTimer t;
            double cpu = 0;
            turns.append(longestTurnUntil([&panel, &t] { t.start(); panel.RefreshTreeLater(); },
                [&panel, &t, shownAfter] {
                    Wait(550); // the refresh delay
                    if (!RunUntil([&panel] { return !panel.IsRebuilding(); }, 60000))
                        std::fprintf(stderr, "a rebuild did not finish\n");
                    if (shownAfter)
                        shownAfter->append(t.nsecsElapsed() / 1e6 - 500);
                    Wait(100); // its layout and painting
                },
                &cpu));
            cpus.append(cpu);
        }
    };
    fullRebuilds(fullTurns, fullCpus, &fullTimes, false);
    fullRebuilds(shapeTurns, shapeCpus, nullptr, true);
    while (!edit->text().isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    Settle();
    fullRebuilds(plainTurns, plainCpus, nullptr, true);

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
    std::printf("  device events with a filter, longest GUI-thread turn until settled (%d each):\n"
                "    status change median %.1f ms, max %.1f ms; device added median %.1f ms, max %.1f ms;"
                " device removed median %.1f ms, max %.1f ms\n",
        events, status.median, status.worst, add.median, add.worst, remove.median, remove.worst);
    const Stats fullTurn = Summarise(fullTurns);
    const Stats fullCpu = Summarise(fullCpus);
    const Stats fullTime = Summarise(fullTimes);
    const Stats shapeTurn = Summarise(shapeTurns);
    const Stats shapeCpu = Summarise(shapeCpus);
    const Stats plainTurn = Summarise(plainTurns);
    const Stats plainCpu = Summarise(plainCpus);
    std::printf("  full rebuild with a filter, nothing changed (%d): longest GUI-thread turn median %.1f ms,"
                " max %.1f ms (its CPU time median %.1f ms, max %.1f ms); shown after median %.0f ms,"
                " max %.0f ms from the refresh\n"
                "  full rebuild with a filter, a device out or in (%d): longest turn median %.1f ms,"
                " max %.1f ms (CPU median %.1f ms, max %.1f ms)\n"
                "  full rebuild without a filter, a device out or in (%d): longest turn median %.1f ms,"
                " max %.1f ms (CPU median %.1f ms, max %.1f ms)\n",
        events, fullTurn.median, fullTurn.worst, fullCpu.median, fullCpu.worst, fullTime.median, fullTime.worst,
        events, shapeTurn.median, shapeTurn.worst, shapeCpu.median, shapeCpu.worst, events, plainTurn.median,
        plainTurn.worst, plainCpu.median, plainCpu.worst);
    return 0;
}
