// Screens and saved views of the simulated site: the windows and layout registered per
// screen, the last screen state per user, the stored views and the pane count of a layout.
#include <QtTest>

#include "svc_common_util.h"
#include "svc_manager.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_sim_screens {

// Checks what the simulated service keeps for the display side, calling it through CServiceManager
// and reading some results back through SimControl. The tests that use the service each build
// their own TestSite and need a successful login before the first call. The pane count test needs
// neither, as it feeds table rows to a static function. QCOMPARE and QVERIFY leave the test
// function on failure, so later lines may rely on what earlier ones checked.
class TstSimScreens : public QObject
{
    Q_OBJECT
private slots:
    void viewsDefaultsFirst();
    void screenWindowsAndLayout();
    void lastScreenStatePerUser();
    void paneCountOfLayout_data();
    void paneCountOfLayout();
};

void TstSimScreens::viewsDefaultsFirst()
{
    TestSite site;
    QCOMPARE(site.Login(), 0);
    std::list<CViewBean> views;
    QCOMPARE(CServiceManager::GetInstance()->ViewQueryElement(views, 1), 0);
    QStringList summary;
    for (const CViewBean& v : views)
        summary << QStringLiteral("%1 %2 %3 %4").arg(v.lId).arg(QString::fromStdString(v.strName)).arg(v.nLayout).arg(v.nType);
    QCOMPARE(summary, (QStringList{"1 1-Split 0 0", "2 4-Split 3 0", "3 9-Split 11 0", "4 16-Split 15 0",
                          "5 25-Split 17 0", "6 Front Door 3 1", "7 Whole Site 11 1"}));
    // The sixth view; stepping five places is valid only because the comparison above has fixed
    // the list at seven entries.
    const CViewBean& door = *std::next(views.begin(), 5);
    QCOMPARE(int(door.mapRes.size()), 4);
    QCOMPARE(door.mapRes.at(1).lChnId, MakeChnId(3, 1));
    QCOMPARE(door.mapRes.at(1).nPreset, 1);
    QCOMPARE(door.mapRes.at(3).nType, 1);
    QCOMPARE(door.mapRes.at(3).nSeqId, 1LL);
    const CViewBean& whole = views.back();
    QCOMPARE(whole.mapRes.at(4).strDevCode, std::string("CLD-9"));
    QCOMPARE(whole.mapRes.at(8).nStream, 0);
    // The panes of a view may have gaps: 4 and 8 are filled here while 2 has no entry. Looking it
    // up with at() would throw, hence find().
    QVERIFY(whole.mapRes.find(2) == whole.mapRes.end());

    // A forced failure leaves the caller's list as it was.
    std::list<CViewBean> kept(1);
    SimControl::ForceResult("ViewQueryElement", 2);
    QCOMPARE(CServiceManager::GetInstance()->ViewQueryElement(kept, 1), 2);
    QCOMPARE(int(kept.size()), 1);
}

void TstSimScreens::screenWindowsAndLayout()
{
    TestSite site;
    QCOMPARE(site.Login(), 0);
    CServiceManager* svc = CServiceManager::GetInstance();
    N_HWND wnds[64] = {};
    // The two locals only lend distinct non-null addresses to serve as window handles; their
    // values play no part.
    int a = 0, b = 0;
    wnds[0] = &a;
    wnds[3] = &b;
    QCOMPARE(svc->AvSetScreenWnd(2, wnds), 0);
    QCOMPARE(svc->AvSetLayout(2, 15), 0);
    const std::vector<void*> registered = SimControl::ScreenWnds(2);
    QCOMPARE(int(registered.size()), 64);
    QCOMPARE(registered[0], static_cast<void*>(&a));
    QCOMPARE(registered[1], nullptr);
    QCOMPARE(registered[3], static_cast<void*>(&b));
    QCOMPARE(SimControl::ScreenLayout(2), 15);
    // A screen that was never set answers an empty list and -1, since 0 is itself a valid layout.
    QVERIFY(SimControl::ScreenWnds(0).empty());
    QCOMPARE(SimControl::ScreenLayout(0), -1);
    // A fresh site forgets them.
    QVERIFY(SimControl::ResetSite());
    QVERIFY(SimControl::ScreenWnds(2).empty());
    QCOMPARE(SimControl::ScreenLayout(2), -1);
}

void TstSimScreens::lastScreenStatePerUser()
{
    TestSite site;
    QCOMPARE(site.Login(), 0);
    CServiceManager* svc = CServiceManager::GetInstance();
    int layout = 3;
    long long view = 0;
    // Nothing stored: the caller's defaults stay.
    QVERIFY(svc->GetLastScreenState(0, layout, view) != 0);
    QCOMPARE(layout, 3);
    QCOMPARE(view, 0LL);
    QCOMPARE(svc->SetLastScreenState(0, 15, -1), 0);
    // A second save for the same screen replaces the first: 15 and -1 give way to 11 and 7, which
    // the read below returns.
    QCOMPARE(svc->SetLastScreenState(0, 11, 7), 0);
    QCOMPARE(svc->SetLastScreenState(2, 0, -1), 0);
    QCOMPARE(svc->GetLastScreenState(0, layout, view), 0);
    QCOMPARE(layout, 11);
    QCOMPARE(view, 7LL);

    // Another user has screens of their own; the first user's come back after a new login.
    QCOMPARE(site.Login("op-live", kDemoPassword), 0);
    // Both still hold 11 and 7 from the first user, so they are reset to show that the failed read
    // leaves them alone.
    layout = 3;
    view = 0;
    QVERIFY(svc->GetLastScreenState(0, layout, view) != 0);
    QCOMPARE(layout, 3);
    QCOMPARE(site.Login(), 0);
    // Screen 2 was saved as 0 and -1, which differ from the 3 and 0 held now, so a read that wrote
    // nothing would fail here.
    QCOMPARE(svc->GetLastScreenState(2, layout, view), 0);
    QCOMPARE(layout, 0);
    QCOMPARE(view, -1LL);
}

void TstSimScreens::paneCountOfLayout_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("count");
    // Indexed by layout number: 3 gives 4 panes, 11 gives 9 and 17 gives 25. The loop's upper
    // bound must stay at the last index, 20.
    const int counts[] = {1, 2, 3, 4, 4, 1, 5, 5, 6, 7, 8, 9, 10, 10, 13, 16, 17, 25, 32, 36, 64};
    for (int layout = 0; layout <= 20; ++layout)
        QTest::newRow(qPrintable(QString::number(layout))) << layout << counts[layout];
    // Numbers outside the table, above or below, count as a single pane.
    QTest::newRow("21") << 21 << 1;
    QTest::newRow("27") << 27 << 1;
    QTest::newRow("-1") << -1 << 1;
}

void TstSimScreens::paneCountOfLayout()
{
    QFETCH(int, layout);
    QFETCH(int, count);
    QCOMPARE(CCommonUtil::GetWndCountByViewLayout(layout), count);
}

HALVERN_TEST_GUILESS_MAIN(TstSimScreens)
#include "tst_sim_screens.moc"
} // namespace tst_sim_screens
