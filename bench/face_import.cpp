// A member import of many rows (100,000 by default) into a face library through the import
// dialog, as an operator starts it: the rows a second the import reaches and the GUI
// thread's event-loop latency meanwhile (a 2 ms precise timer; each tick's lateness is one
// sample) with the longest stall. "fail" as second argument makes every row fail (an ID
// number the library holds), which fills the dialog's failure table instead.
// Run under Xvfb: xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench/bench_face_import [rows] [fail]

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <list>

#include "control/sim_control.h"
#include "demo_site.h"
#include "face_import_dlg.h"
#include "face_lib_form.h"
#include "loop_latency.h"
#include "svc_manager.h"

namespace {

long long MemberCount(long long lib)
{
    CFaceMemberQueryCond cond;
    cond.nPageSize = 1;
    int total = -1;
    std::list<CFaceInfo> members;
    CServiceManager::GetInstance()->FaceQueryLib(lib, cond, total, members);
    return total;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 100000;
    const bool fail = argc > 2 && std::strcmp(argv[2], "fail") == 0;
    QTemporaryDir home;
    if (!bench::StartDemoSite(home.path() + QStringLiteral("/svc")))
        return 1;
    CFaceLibInfo lib;
    lib.strName = "Import bench";
    lib.nType = FACE_LIB_WHITE;
    if (CServiceManager::GetInstance()->FaceAddLib(lib) != 0) {
        std::printf("library: could not add\n");
        return 1;
    }

    // One small photo beside the file, named relatively by every row.
    QImage photo(64, 80, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    photo.save(home.filePath(QStringLiteral("photo.jpg")), "JPG");
    QByteArray csv;
    QStringList header;
    for (int col = 0; col < 9; ++col)
        header << FaceLibForm::GetTemplateColName(col);
    csv += header.join(QLatin1Char(',')).toUtf8() + '\n';
    for (int n = 0; n < rows; ++n)
        csv += QStringLiteral("\"Member, %1\",0,1990/1/2,CN,GD,SZ,0,ID%2,photo.jpg\n")
                   .arg(n)
                   .arg(fail ? 0 : n)
                   .toUtf8();
    const QString path = home.filePath(QStringLiteral("members.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size())
        return 1;
    file.close();
    if (fail) {
        CFaceInfo held;
        held.strName = "Held";
        held.strIdNo = "ID0";
        QBuffer buffer(&held.baPic);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "JPG");
        CServiceManager::GetInstance()->FaceImport(lib.lId, held);
    }
    const long long before = MemberCount(lib.lId);

    FaceImportDlg dlg(int(lib.lId), nullptr);
    dlg.show();
    bench::Wait(500);
    auto* progress = dlg.findChild<QWidget*>(QStringLiteral("oProgress"));
    dlg.findChild<QLineEdit*>()->setText(path);
    bench::LoopLatency latency;
    latency.Start();
    QElapsedTimer clock;
    clock.start();
    dlg.findChild<QPushButton*>(QStringLiteral("btnUpload"))->click();
    while (progress->isVisible())
        bench::Wait(50);
    const double seconds = clock.elapsed() / 1000.0;
    const std::vector<double>& late = latency.Stop();
    const long long added = MemberCount(lib.lId) - before;
    const int failed = dlg.findChild<QTableView*>(QStringLiteral("tableWidget"))->model()->rowCount();
    std::printf("rows %d: %lld added, %d failed rows listed, %.1f s, %.0f rows a second\n", rows, added, failed,
        seconds, rows / seconds);
    std::printf("GUI thread latency: median %.2f ms, 99th percentile %.2f ms, longest stall %.1f ms (its CPU %.1f ms,"
                " waiting for a core %.1f ms); most CPU between two turns of the loop %.1f ms\n",
        bench::Percentile(late, 0.5), bench::Percentile(late, 0.99), late.empty() ? 0.0 : late.back(),
        latency.WorstGapCpuMs(), latency.WorstGapCoreWaitMs(), latency.MostGapCpuMs());
    dlg.close();
    CServiceManager::GetInstance()->CleanupService();
    return 0;
}
