// Filtering a device tree of 10,000 channels from a search box: the time from a keystroke
// in the box until the tree is filtered, laid out and painted, per keystroke.
//   bench_tree_filter [rounds]
// TREE_BENCH_TRACE=1 prints every keystroke; TREE_BENCH_WORDS=a,b types other words.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "bench_util.h"
#include "search_edit.h"
#include "tree_model.h"
#include "tree_view_ex.h"

namespace {

// The product, 20 x 10 x 50, is the 10,000 channels printed with the results; the 200 devices and
// 20 sites come on top of that.
const int kOrgs = 20;
const int kDevicesPerOrg = 10;
const int kChannelsPerDevice = 50;
const char* const kPlaces[] = {"Gate", "Lobby", "Parking", "Corridor", "Stairs", "Entrance", "Yard", "Dock"};

// Fills the model top down, since AddItem returns the node that the next level needs as its
// parent. The adds all lie between BeginResetTree and EndResetTree, so the caller's build time
// covers the closing call too.
void BuildTree(TreeModel& model)
{
    model.BeginResetTree(false);
    for (int o = 0; o < kOrgs; ++o) {
        TreeItem org(nullptr);
        org.bean.id = qlonglong(o + 1);
        org.bean.name = QString("Site %1").arg(o + 1);
        org.bean.nodeType = TREE_NODE_ORG;
        TreeItem* orgNode = model.AddItem(&org);
        for (int d = 0; d < kDevicesPerOrg; ++d) {
            // Runs from 1000 to 1199, clear of the site ids 1 to 20.
            const qlonglong dev = 1000 + o * kDevicesPerOrg + d;
            TreeItem device(nullptr);
            device.bean.id = dev;
            device.bean.name = QString("NVR %1-%2").arg(o + 1).arg(d + 1);
            device.bean.nodeType = TREE_NODE_DEVICE;
            device.icon = ":/pic/tree_node/chn_video.png";
            TreeItem* devNode = model.AddItem(&device, orgNode);
            for (int c = 1; c <= kChannelsPerDevice; ++c) {
                TreeItem channel(nullptr);
                // The channel number sits above the low 32 bits, which hold the device id, so
                // channel 1 of two devices still gets two ids.
                channel.bean.id = (qlonglong(c) << 32) | dev;
                // The 8 must stay the length of kPlaces. Site 12, device 0, channel 4 gives 16 % 8
                // = 0 and so "Gate 1200 cam 4", a name that the typed word "gate 12" fits.
                channel.bean.name = QString("%1 %2 cam %3").arg(kPlaces[(o + d + c) % 8]).arg(o * 100 + d).arg(c);
                channel.bean.nodeType = TREE_NODE_CHN_VIDEO;
                channel.bean.number = c;
                channel.icon = ":/pic/tree_node/chn_video.png";
                model.AddItem(&channel, devNode);
            }
        }
    }
    model.EndResetTree(true, false);
}

} // namespace

using namespace bench;

int main(int argc, char** argv)
{
    // The platform plugin is picked while QApplication is constructed, so this has to come first;
    // a platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("SVCSIM_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    // Text that is no number reads as 0 and is raised to one round.
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    const bool trace = qEnvironmentVariableIsSet("TREE_BENCH_TRACE");

    QWidget window;
    window.resize(320, 800);
    QVBoxLayout* layout = new QVBoxLayout(&window);
    SearchEdit* search = new SearchEdit(&window);
    TreeViewEx* view = new TreeViewEx(&window);
    layout->addWidget(search);
    layout->addWidget(view);
    // On the stack and declared after the window, so it is destroyed before the view that the
    // window owns.
    TreeModel model(view, false, false, true, false, 0);
    view->setModel(&model);
    // The only path from the box to the filter here: main never calls SetFilter itself.
    QObject::connect(search, &SearchEdit::input_changed, &model, &TreeModel::SetFilter);

    // Stopped before the window is shown, so the first layout and paint are not part of the build
    // time.
    QElapsedTimer build;
    build.start();
    BuildTree(model);
    const qint64 buildMs = build.elapsed();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    Settle();

    QLineEdit* edit = search->findChild<QLineEdit*>();
    edit->setFocus();
    // Qt gives a widget keyboard focus only in an active window; sent directly, the event reaches
    // the box even if this one is not.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(edit, &focusIn);
    Settle();

    // Typing narrows the tree, erasing widens it again to every row.
    QStringList words{"gate 12", "yard", "cam 7", "nvr 3-"};
    if (qEnvironmentVariableIsSet("TREE_BENCH_WORDS"))
        words = qEnvironmentVariable("TREE_BENCH_WORDS").split(',');
    QVector<double> times, cpuTimes;
    // The callback reads the last entry of both vectors, so it counts on a keystroke's times being
    // stored before it is called.
    TypeAndErase(edit, words, rounds, times, cpuTimes, [&] {
        if (trace)
            std::printf("%-10s wall %7.2f ms  cpu %7.2f ms\n", qPrintable("\"" + edit->text() + "\""), times.last(),
                        cpuTimes.last());
    });
    if (!edit->text().isEmpty() || !model.FilterText().isEmpty()) {
        std::fprintf(stderr, "the search box did not drive the filter\n");
        return 1;
    }
    const Stats wall = Summarise(times);
    const Stats cpu = Summarise(cpuTimes);
    std::printf("tree_filter: %d channels, build %lld ms, %d keystrokes, each until filtered, laid out and painted\n"
                "  wall: median %.2f ms, p95 %.2f ms, max %.2f ms\n"
                "  cpu:  median %.2f ms, p95 %.2f ms, max %.2f ms\n",
        kOrgs * kDevicesPerOrg * kChannelsPerDevice, buildMs, int(times.size()), wall.median, wall.p95, wall.worst,
        cpu.median, cpu.p95, cpu.worst);
    return 0;
}
