// The operation log under use and under load. First 1,000 mixed operations, as admin and
// as an account without rights: logins and logouts, live views (refused ones asked again
// by the pane, calls not counted as operations), a copy of a schedule to 100,000 ids and
// to one channel, logins under names with line breaks, time syncs, snapshots and device
// deletions; it reports how many entries they wrote. Then the log is filled to
// the given number of entries (200,000 by default) and the log page's query is timed:
// all entries, a user filter and the failed ones, each with its first page shown.
// A third argument sets the number of mixed operations (1,000 by default).
//   QT_QPA_PLATFORM=offscreen build/bin/bench/bench_log_page [entries] [rounds] [operations]

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_util.h"
#include "control/sim_control.h"
#include "demo_site.h"
#include "log_form.h"
#include "svc_common_util.h"
#include "ui_log_form.h"

namespace {

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

unsigned int Total()
{
    unsigned int total = 0;
    return Svc()->LogQueryElement("", &total) == 0 ? total : 0;
}

void Login(const char* user)
{
    Svc()->SessionLogin("127.0.0.1", 8000, user, std::string(user) == "admin" ? "Admin#2026" : "Demo#2026");
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int entries = argc > 1 ? qMax(1000, atoi(argv[1])) : 200000;
    const int rounds = argc > 2 ? qMax(1, atoi(argv[2])) : 10;
    const int mixed = argc > 3 ? qMax(20, atoi(argv[3])) : 1000;
    QTemporaryDir home;
    if (!bench::StartDemoSite(home.path()))
        return 1;
    SimControl::SetCallLogging(false);

    // The mixed operations, ten kinds taking turns.
    QWidget pane;
    pane.setAttribute(Qt::WA_NativeWindow);
    pane.resize(160, 120);
    pane.show();
    const N_HWND wnd = reinterpret_cast<N_HWND>(pane.winId());
    const CHN_ID ch1 = MakeChnId(1, 1), ch2 = MakeChnId(1, 2), ch3 = MakeChnId(1, 3);
    std::list<CHN_ID> many(100000, ch1);
    CLocalRecordPlanBean plan;
    Svc()->CameraGetLocalRecordPlan(ch2, plan);
    const std::string forged = "Eve\r\nUser admin login, result: succeeded";
    const unsigned int before = Total();
    int operations = 0;
    int retries = 0;
    for (int i = 0; operations < mixed - 1; ++i) {
        const bool admin = (i / 8) % 2 == 0;  // each kind as both accounts
        Login(admin ? "admin" : "op-none");
        ++operations;  // the login
        switch (i % 8) {
        case 0:  // a live view, refused for op-none and then asked again by the pane nine times
            Svc()->AvPlayLive(admin ? ch1 : ch3, wnd, 1);
            ++operations;
            for (int retry = 0; !admin && retry < 9; ++retry, ++retries)
                Svc()->AvPlayLive(ch3, wnd, 1);
            if (operations < mixed - 1) {
                Svc()->AvStopPlay(wnd);
                ++operations;
            }
            break;
        case 1:
            Svc()->CopyRecplan(many, plan, 0);
            ++operations;
            break;
        case 2: {
            std::list<CHN_ID> one{ch1};
            Svc()->CopyRecplan(one, plan, 0);
            ++operations;
            break;
        }
        case 3:
            Svc()->SessionLogin("127.0.0.1", 8000, forged, "wrong");
            ++operations;
            break;
        case 4:
            Svc()->DevSyncTime(1);
            ++operations;
            break;
        case 5: {
            std::string file;
            Svc()->AvSnapshot(wnd, true, file);
            ++operations;
            break;
        }
        case 6: {
            std::list<long long> ids{1, 2, 3, 4, 5, 6};
            if (!admin)
                Svc()->DevDelElements(ids);
            ++operations;
            break;
        }
        default:
            Svc()->SessionLogout();
            ++operations;
            break;
        }
    }
    Login("admin");
    ++operations;
    const unsigned int grown = Total() - before;
    std::printf("growth: %u entries for %d operations and %d retries of a refused start (goal: at most %d)\n",
                grown, operations, retries, operations);

    // The log filled to the number of entries asked for.
    QElapsedTimer clock;
    clock.start();
    const QDateTime base = QDateTime::currentDateTime().addDays(-5);
    for (unsigned int n = Total(); n < unsigned(entries); ++n) {
        CLogBean log;
        log.nType = 1 + n % 2;
        log.nModule = n % 11;
        log.nResult = n % 7 == 0 ? 2026 : 0;
        log.nTextCode = 42;
        log.strUser = n % 3 == 0 ? "op-live" : "admin";
        log.strP1 = "NVR-A-CH" + std::to_string(n % 16 + 1);
        log.strTime = base.addSecs(n).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
        if (!SimControl::AddLogEntry(log, QStringLiteral("NVR-A"))) {
            std::printf("store: failed\n");
            return 1;
        }
    }
    std::printf("filled: %u entries in %.1f s\n", Total(), clock.elapsed() / 1000.0);

    LogForm page;
    page.resize(1200, 800);
    page.show();
    bench::Settle();
    struct Kind {
        const char* name;
        std::function<void()> set;
    };
    Ui::LogForm* ui = page.Form();
    const std::vector<Kind> kinds = {
        {"all", [ui] { ui->resetBtn->click(); }},
        {"user op-live", [ui] {
             ui->resetBtn->click();
             ui->userCheckBox->setChecked(true);
             ui->editUser->setText(QStringLiteral("op-live"));
         }},
        {"failed", [ui] {
             ui->resetBtn->click();
             ui->ResultCheckBox->setChecked(true);
             ui->cbxResult->setCurrentIndex(1);
         }},
    };
    for (const Kind& kind : kinds) {
        std::vector<double> times;
        for (int r = 0; r < rounds; ++r) {
            kind.set();
            QElapsedTimer t;
            t.start();
            ui->queryBtn->click();
            bench::Settle();
            times.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("query %-13s %u matching: median %.1f ms, longest %.1f ms\n", kind.name, page.Total(),
                    Median(times), *std::max_element(times.begin(), times.end()));
    }
    return 0;
}
