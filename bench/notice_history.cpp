// Adding a notice to the notice history after the operator has clicked one of its
// headers: the time from the notice reaching the history until the history is laid
// out and painted, at several lengths of the history.
//   bench_notice_history [longest]     (default 10000)
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "bench_util.h"
#include "pop_info.h"

using namespace bench;

namespace {

const int kSamples = 50;

double Median(QVector<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

PopMsg Notice(int n)
{
    return PopMsg(n % 3 == 0 ? 0 : 1, QStringLiteral("Channel %1 of NVR %2: recording stopped").arg(n % 64).arg(n % 17));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("SVCSIM_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    const int longest = argc > 1 ? qMax(10, atoi(argv[1])) : 10000;

    int added = 0;
    {
        PopInfoList history(nullptr);
        history.resize(720, 400);
        history.show();
        if (!QTest::qWaitForWindowExposed(&history))
            return 1;
        QTableView* view = history.findChild<QTableView*>(QStringLiteral("tableView"));
        for (; added < 10; ++added) {
            PopMsg msg = Notice(added);
            history.OnShowMsg(msg);
        }
        Settle();
        // The click that used to make every later notice sort the whole history.
        QHeaderView* header = view->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
            QPoint(header->sectionViewportPosition(2) + 10, 5));
        Settle();

        std::printf("notice_history: one notice added to the history after a header click, until laid out and "
                    "painted; median of %d\n",
            kSamples);
        for (int length = 10; length <= longest; length *= 10) {
            for (; added < length; ++added) {
                PopMsg msg = Notice(added);
                history.OnShowMsg(msg);
            }
            Settle();
            QVector<double> wall, cpu;
            for (int i = 0; i < kSamples; ++i) {
                PopMsg msg = Notice(added++);
                QElapsedTimer t;
                t.start();
                const double cpu0 = ThreadCpuMs();
                history.OnShowMsg(msg);
                Settle();
                wall.append(t.nsecsElapsed() / 1e6);
                cpu.append(ThreadCpuMs() - cpu0);
            }
            std::printf("  %6d entries: wall %7.3f ms  cpu %7.3f ms\n", length, Median(wall), Median(cpu));
        }
        if (view->model()->rowCount() != added) {
            std::fprintf(stderr, "the history lost notices\n");
            return 1;
        }
    }
    PopInfo::ReleaseInstance();
    return 0;
}
