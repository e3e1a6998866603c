// Builds the recording-file list from an event-search result of 16 channels with 500
// segments each, then reports play positions inside the marked segment as the page's
// clock does. Prints the build times and how many of those reports rebuilt the tree.
//   bench_playback_file_list [rounds]
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "bench_util.h"
#include "control/sim_control.h"
#include "playback_file_view.h"
#include "svc_manager.h"
#include "tree_model.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("SVCSIM_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    // The channels' records are read in a session.
    if (!SimControl::StartFresh(home.path())
        || CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 8000, "admin", "Admin#2026") != 0) {
        std::fprintf(stderr, "could not start the site\n");
        return 1;
    }

    // The 16 video channels of the first recorder, 500 event segments of 60 s each.
    const int dayBegin = 1773849600;
    ChannelRecordMap result;
    for (int c = 1; c <= 16; ++c) {
        const CHN_ID chn = MakeChnId(c, 1);
        RECORD_LIST& list = result[chn][RECORD_SRC_CENTER];
        for (int s = 0; s < 500; ++s) {
            CRecordBean rec;
            rec.lChnId = chn;
            rec.nBegin = dayBegin + s * 150;
            rec.nEnd = rec.nBegin + 60;
            rec.nSource = RECORD_SRC_CENTER;
            rec.nType = 1;
            list.push_back(rec);
        }
    }

    PlaybackFileView view;
    view.resize(270, 800);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return 1;
    view.SetPlaySource(RECORD_SRC_CENTER);
    int rebuilds = 0;
    QObject::connect(view.Model(), &QAbstractItemModel::modelReset, [&rebuilds] { ++rebuilds; });

    QVector<double> buildMs;
    QVector<double> buildCpuMs;
    int reportRebuilds = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer t;
        t.start();
        const double cpu0 = bench::ThreadCpuMs();
        view.SetRecordMap(result);
        bench::Settle();
        buildMs.append(t.nsecsElapsed() / 1e6);
        buildCpuMs.append(bench::ThreadCpuMs() - cpu0);
        // Play segment 250 of the last channel: one report marks it, the next 59 stay inside.
        const int begin = dayBegin + 250 * 150;
        view.SetPlayTime(begin);
        const int before = rebuilds;
        for (int s = 1; s < 60; ++s)
            view.SetPlayTime(begin + s);
        reportRebuilds += rebuilds - before;
    }
    const bench::Stats wall = bench::Summarise(buildMs);
    const bench::Stats cpu = bench::Summarise(buildCpuMs);
    std::printf("file list of 16 x 500 segments: build median %.1f ms, worst %.1f ms (CPU median %.1f ms; goal under"
                " 200 ms)\n",
        wall.median, wall.worst, cpu.median);
    std::printf("play reports inside the marked segment: %d, rebuilds: %d\n", rounds * 59, reportRebuilds);
    view.close();
    CServiceManager::GetInstance()->CleanupService();
    // A rebuild inside the marked segment is a fault; the time is the machine's.
    return reportRebuilds == 0 ? 0 : 2;
}
