// The main window's pages make their contents when first opened: a window made before
// the login holds pages without widgets, trees or pane workers; opening one builds it,
// with what the login before it asked of it.
#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include "alarm_view_widget.h"
#include "control/sim_control.h"
#include "custom_tab_widget.h"
#include "frame_fixture.h"
#include "frame_statue.h"
#include "live_form.h"
#include "login_dlg.h"
#include "module_btn.h"
#include "multi_download_window.h"
#include "svc_manager.h"
#include "test_main.h"
#include "test_site.h"
#include "video_play.h"

namespace tst_frame_lazy_pages {

class TstFrameLazyPages : public QObject
{
    Q_OBJECT

private slots:
    void pagesWaitUntilOpened();
    void pageOpenedAfterLoginIsSetUpForTheUser();
    void pagesInsideOtherWidgetsBuildAtOnce();
};

namespace {

const int kLazyPages[] = {TAB_LIVE_1, TAB_LIVE_2, TAB_LIVE_3, TAB_LIVE_4, TAB_PLAYBACK, TAB_ALARM_CONFIG,
    TAB_PASSENGER, TAB_DEVICE, TAB_EMAP, TAB_ALARM_RECORD, TAB_WALL, TAB_AUDIO, TAB_VIEW, TAB_SEQUENCE, TAB_USER,
    TAB_OPERATION_LOG};

// The window's page of that number as any top level sees it, without building it: pages
// are made without parent and join a page stack when opened.
PageForm* FindPage(int id)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* page = qobject_cast<PageForm*>(widget);
        if (page && page->PageNumber() == id)
            return page;
    }
    return nullptr;
}

int Panes(QWidget* page) { return page->findChildren<VideoPlay*>().size(); }

int AlarmViews()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<AlarmViewWidget*>(widget) ? 1 : 0;
    return count;
}

}  // namespace

void TstFrameLazyPages::pagesWaitUntilOpened()
{
    FrameFixture f;
    QVERIFY(f.IsValid());
    Frame& frame = *f.frame;
    for (int id : kLazyPages) {
        PageForm* page = FindPage(id);
        QVERIFY2(page, qPrintable(QString::number(id)));
        QVERIFY(!page->IsBuilt());
        QCOMPARE(page->findChildren<QWidget*>().size(), 0);
    }
    // The status bar's download and task windows, the alarm view and its panes wait as well.
    QCOMPARE(AlarmViews(), 0);
    FrameStatue* bar = frame.findChild<FrameStatue*>();
    QVERIFY(bar && !bar->HasMultiDownloadWindow());
    QVERIFY(!bar->HasTaskWindow());
    QCOMPARE(Panes(frame.AlarmView()), 0);
    bar->MultiDownloadButton()->click();
    QVERIFY(bar->HasMultiDownloadWindow());
    QVERIFY(bar->GetMultiDownloadWindow()->isVisible());
    frame.AlarmView()->show();
    QVERIFY(Panes(frame.AlarmView()) > 0);
    frame.AlarmView()->hide();

    // Live view opens the first live page: it alone is built, before it is shown.
    frame.showTab_slot(BTN_LIVE);
    auto* live1 = qobject_cast<LiveForm*>(FindPage(TAB_LIVE_1));
    QVERIFY(live1 && live1->IsBuilt());
    QCOMPARE(frame.MainTabBar()->CurrentPage(), int(TAB_LIVE_1));
    QVERIFY(Panes(live1) > 0);
    QVERIFY(live1->findChild<QWidget*>("oGroup")->isVisibleTo(live1));
    for (int id : {TAB_LIVE_2, TAB_PLAYBACK, TAB_ALARM_CONFIG, TAB_PASSENGER})
        QVERIFY(!FindPage(id)->IsBuilt());

    // Asking the window for a page hands it over built.
    PageForm* playback = frame.Page(TAB_PLAYBACK);
    QVERIFY(playback->IsBuilt());
    QVERIFY(Panes(playback) > 0);
}

// A page built after the login gets the login's set-up: its InitPage, and the favourites
// root the login dialog announced to the pages built before.
void TstFrameLazyPages::pageOpenedAfterLoginIsSetUpForTheUser()
{
    FrameFixture f;
    QVERIFY(f.IsValid());
    Frame& frame = *f.frame;
    QCOMPARE(AlarmViews(), 0);
    frame.RestoreState();
    // The login makes the alarm view and the task window: linked alarms and the session's
    // tasks may show them from now on.
    QCOMPARE(AlarmViews(), 1);
    QVERIFY(frame.findChild<FrameStatue*>()->HasTaskWindow());
    LoginDlg::GetInstance()->CheckCollectRoot();
    ORG_ID root = -1;
    QCOMPARE(CServiceManager::GetInstance()->GetCollectRoot(root), 0);

    frame.showTab_slot(BTN_LIVE);
    frame.showTab_slot(BTN_LIVE);
    auto* live2 = qobject_cast<LiveForm*>(FindPage(TAB_LIVE_2));
    QVERIFY(live2 && live2->IsBuilt());
    QCOMPARE(frame.MainTabBar()->CurrentPage(), int(TAB_LIVE_2));
    // Hidden by the form until the login dialog says the favourites root exists.
    QVERIFY(live2->findChild<QWidget*>("btnCollect")->isVisibleTo(live2));
    // InitPage ran: the channel tree holds the site's channels.
    auto* tree = live2->findChild<QWidget*>("oGroup")->findChild<QAbstractItemView*>();
    QVERIFY(tree && tree->model());
    QTRY_VERIFY_WITH_TIMEOUT(tree->model()->rowCount() > 0, kServiceWaitMs);

    // The operation log opened after the login lists the entries this user may see.
    PageForm* log = frame.Page(TAB_OPERATION_LOG);
    auto* entries = log->findChild<QAbstractItemView*>("logTableView");
    QVERIFY(entries && entries->model());
    QTRY_VERIFY_WITH_TIMEOUT(entries->model()->rowCount() > 0, kServiceWaitMs);

    // So does the status bar's download window, made after the login.
    FrameStatue* bar = frame.findChild<FrameStatue*>();
    QVERIFY(!bar->HasMultiDownloadWindow());
    QWidget* window = bar->GetMultiDownloadWindow();
    QVERIFY(window->findChild<QWidget*>("btnCollect")->isVisibleTo(window));

    // And the wall page, here after a login that found no favourites root.
    SimControl::ForceResult("GetCollectRoot", 1);
    PageForm* walls = frame.Page(TAB_WALL);
    QVERIFY(!walls->findChild<QWidget*>("btnCollect")->isVisibleTo(walls));
    SimControl::ClearForced();
}

void TstFrameLazyPages::pagesInsideOtherWidgetsBuildAtOnce()
{
    TestSite site;
    QVERIFY(site.IsValid());
    QWidget holder;
    const PageForm::DeferBuilding lazy;
    LiveForm inside(0, &holder);
    QVERIFY(inside.IsBuilt());
    QVERIFY(Panes(&inside) > 0);
    LiveForm alone(2);
    QVERIFY(!alone.IsBuilt());
    alone.EnsureBuilt();
    QVERIFY(Panes(&alone) > 0);
}

HALVERN_TEST_MAIN(TstFrameLazyPages)
#include "tst_frame_lazy_pages.moc"
} // namespace tst_frame_lazy_pages
