// The live page offscreen: live-page events and their notices, saving the grid as a
// view, what a login and a closed tab do to the page.
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "collect_panel.h"
#include "live_form_fixture.h"
#include "live_grid_fixture.h"
#include "live_video_chn_panel.h"
#include "login_dlg.h"
#include "panel_fixture.h"
#include "patrol_panel.h"
#include "search_edit.h"
#include "svc_events.h"
#include "svc_group.h"
#include "test_main.h"
#include "tree_item.h"
#include "tree_model.h"
#include "tree_view_ex.h"
#include "txt_err_code.h"
#include "video_types.h"
#include "view_panel.h"

namespace tst_live_form {

using namespace live_form_test;
using live_test::kGate;
using live_test::kHall;
using live_test::kViewFourSplit;
using live_test::kViewFrontDoor;

// Drives the page through its buttons, panels and signals, and checks the outcome on the grid, in
// the simulated service and in the notices. init() gives every test a fresh site and notice log,
// but no login: the tests log in themselves, because some of them build the page first. Events and
// notices arrive later than the call that causes them, so a test flushes the events or settles the
// log before it compares. cleanup() drains what is still queued while the log and the site exist.
class TstLiveForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void recordEvents_data();
    void recordEvents();
    void localRecordingNotice();

    void saveOffers_data();
    void saveOffers();
    void saveAsThenSave();
    void refusedSaveKeepsView();

    void sequenceControls();

    void rightsAtLogin_data();
    void rightsAtLogin();
    void lastScreenState_data();
    void lastScreenState();
    void historyRecovered();
    void favouritesFollowLoginDialog_data();
    void favouritesFollowLoginDialog();
    void deviceRefreshShown();
    void closeResetsPage();
    void favouriteDoubleClickPlays_data();
    void favouriteDoubleClickPlays();

private:
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<NoticeLog> m_notices;
};

namespace {

// Gives the page a size without showing it. A test that checks isVisible() has to show the page
// itself, since a child of an unshown page is never visible.
std::unique_ptr<LiveForm> NewPage(int screen = 0)
{
    std::unique_ptr<LiveForm> page(new LiveForm(screen));
    page->resize(1200, 800);
    return page;
}

// Reads the view back from the service, not from the page, so a check sees what was really stored.
// A failed read gives the id -100, which cannot be mistaken for the page's -1 for "no view".
CViewBean StoredView(long long id)
{
    CViewBean view;
    if (CServiceManager::GetInstance()->ViewGetElement(id, view) != 0)
        view.lId = -100;
    return view;
}

// Lists the used panes of a view as "pane:id" strings, which makes two views easy to compare. An
// entry of type 1 gives its sequence id, another one its channel id; entries with neither are left
// out. A sequence 5 in pane 2 becomes "2:5".
QStringList Panes(const CViewBean& view)
{
    QStringList panes;
    for (const auto& entry : view.mapRes)
        if (entry.second.nType == 1 || entry.second.lChnId > 0)
            panes << QStringLiteral("%1:%2").arg(entry.first).arg(entry.second.nType == 1 ? entry.second.nSeqId
                                                                                         : entry.second.lChnId);
    return panes;
}

// Waits until pane i plays this channel live, or gives up after kServiceWaitMs. The status is
// refreshed at each try, because the play state is read right after it. The channel is compared
// too, so a pane still live with its previous channel does not pass.
bool ShowsLive(LiveVideoManager* grid, int i, CHN_ID chn)
{
    VideoPlay* pane = grid->GetPanes().at(i);
    return QTest::qWaitFor(
        [&] {
            pane->RefreshPlayStatus();
            return pane->GetPlayState().nPlayType == VIDEO_PLAY_LIVE && pane->GetPlayState().lChnId == chn;
        },
        kServiceWaitMs);
}

// Runs the page's save with the answer; returns what the dialog offered.
SaveOffer Save(LiveForm* page, const QString& name)
{
    // The answer has to be set up before the click, because offer is filled in while the click
    // runs and is returned straight after it. An empty name saves over the current view, any other
    // name adds a new view.
    SaveOffer offer;
    AnswerSaveDialog(&offer, name);
    BarButton(page, "SaveViewAs")->click();
    return offer;
}

} // namespace

void TstLiveForm::initTestCase()
{
    RegisterVideoTypes();
    UseSmallMediaClips();
}

void TstLiveForm::init()
{
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    m_notices.reset(new NoticeLog);
}

void TstLiveForm::cleanup()
{
    // Queued library events and posted Qt events are run first, while a late notice still has a
    // log to go to. The log and the site then go in the reverse order of init().
    SimControl::FlushEvents();
    QCoreApplication::sendPostedEvents();
    m_notices.reset();
    m_site.reset();
}

// ---------------------------------------------------------------- library events

void TstLiveForm::recordEvents_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("path");
    // The type and the text of the notice joined by a colon, in the form that Texts() gives.
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("folder");
    QTest::newRow("file written") << SvcEvent::LivePage::kLocalRecordStopped << "/data/rec/Gate_20261215.mp4"
                                  << "2:Recording succeeded (Gate_20261215.mp4)."
                                  << "/data/rec";
    // The notice text has a blank before each dollar sign, so "a$b$.mp4" reads "a $b $.mp4". The
    // file kept with the notice must still be the unchanged path.
    QTest::newRow("dollar signs") << SvcEvent::LivePage::kLocalRecordStopped << "/data/rec/a$b$.mp4"
                                  << "2:Recording succeeded (a $b $.mp4)." << "/data/rec";
    // toStdString() hands the path over as UTF-8, so the name has to survive the way to bytes and
    // back.
    QTest::newRow("UTF-8 name") << SvcEvent::LivePage::kLocalRecordStopped << QString::fromUtf8("/data/rec/\xe5\xa4\xa7\xe9\x97\xa8.mp4")
                                << QString::fromUtf8("2:Recording succeeded (\xe5\xa4\xa7\xe9\x97\xa8.mp4).")
                                << "/data/rec";
    // This event has no path: the payload is 0, and the folder and the file of the notice stay
    // empty.
    QTest::newRow("central recording") << SvcEvent::LivePage::kCentralRecordStopped << QString() << "1:Central recording stopped." << QString();
}

void TstLiveForm::recordEvents()
{
    QFETCH(int, type);
    QFETCH(QString, path);
    QFETCH(QString, notice);
    QFETCH(QString, folder);
    QCOMPARE(m_site->Login(), 0);
    // All four pages observe group 14; one notice comes, from the page of screen 0.
    std::unique_ptr<LiveForm> pages[] = {NewPage(2), NewPage(0), NewPage(3), NewPage(4)};
    // Without this check a single notice could simply mean that a single page was listening.
    // Screen 0 is built second, so being first in the list cannot be what makes it answer.
    QCOMPARE(SimControl::AttachedCount(14), 4);

    std::string payload = path.toStdString();
    // The payload travels as the address of a local string, so the string has to live until
    // FlushEvents() has delivered the event.
    SimControl::RaiseEvent(SvcEvent::LivePage::kGroup, type, type == SvcEvent::LivePage::kLocalRecordStopped ? reinterpret_cast<long long>(&payload) : 0, 5);
    QVERIFY(SimControl::FlushEvents());
    // The library's payload is gone once the notification returned.
    payload.assign("/gone/overwritten.mp4");
    // A notice that read the payload only now would show the overwritten name.
    m_notices->Settle(1);
    QCOMPARE(m_notices->Texts(), QStringList{notice});
    const NoticeLog::Item item = m_notices->items.value(0);
    // cleanPath() drops a trailing slash, so "/data/rec/" and "/data/rec" both match.
    QVERIFY(QDir::cleanPath(item.folder) == folder || (folder.isEmpty() && item.folder.isEmpty()));
    QCOMPARE(item.file, path.isNull() ? QString() : path);
}

void TstLiveForm::localRecordingNotice()
{
    QCOMPARE(m_site->Login(), 0);
    std::unique_ptr<LiveForm> pages[] = {NewPage(0), NewPage(2)};
    pages[0]->show();
    QVERIFY(QTest::qWaitForWindowExposed(pages[0].get()));
    VideoPlay* pane = Grid(pages[0].get())->GetPanes().at(0);
    QVERIFY(live_test::PlayAndWait(pane, kGate));
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->AvStartRecord(pane->GetPlayWnd()), 0);
    // The recording is stopped only after more than ten frames, so that it has had pictures to
    // write.
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(pane->GetPlayWnd()) > 10, kServiceWaitMs);
    QCOMPARE(svc->AvStopRecord(pane->GetPlayWnd()), 0);
    m_notices->Settle(1);
    // The second page got the same event: every page has been told by now.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCoreApplication::sendPostedEvents();
    // The first Settle(1) may return with the first notice. Settling again after the flush gives a
    // second one time to turn up before the count is taken.
    m_notices->Settle();
    QCOMPARE(m_notices->items.size(), 1);
    const NoticeLog::Item item = m_notices->items.first();
    const QFileInfo file(item.file);
    QVERIFY2(file.isFile(), qPrintable(item.file));
    QCOMPARE(item.type, 2);
    QCOMPARE(item.text, QStringLiteral("Recording succeeded (%1).").arg(file.fileName()));
    // Canonical paths are compared, so a symbolic link or a relative part in the folder makes no
    // difference.
    QCOMPARE(QFileInfo(item.folder).canonicalFilePath(), file.canonicalPath());
}

// ---------------------------------------------------------------- saving the grid

void TstLiveForm::saveOffers_data()
{
    QTest::addColumn<long long>("played");   // view played before, -1: none
    QTest::addColumn<bool>("deleted");       // the view tree deleted it then
    QTest::addColumn<QString>("save");       // "Save (<name>)" offered, or empty
    // The LL is needed: a value in a row must have exactly the type of its column, here long long.
    QTest::newRow("no view") << -1LL << false << QString();
    // A default view becomes the current view when it is played, yet it is not offered for
    // overwriting.
    QTest::newRow("default view") << kViewFourSplit << false << QString();
    QTest::newRow("custom view") << kViewFrontDoor << false << "Save (Front Door)";
    QTest::newRow("custom view deleted") << kViewFrontDoor << true << QString();
}

void TstLiveForm::saveOffers()
{
    QFETCH(long long, played);
    QFETCH(bool, deleted);
    QFETCH(QString, save);
    QCOMPARE(m_site->Login(), 0);
    auto page = NewPage();
    if (played != -1) {
        CViewBean view = StoredView(played);
        page->OnPlayView(view);
        QCOMPARE(page->GetCurViewId(), qint64(played));
    }
    // The signals are emitted straight from the view panel and nothing is deleted in the service,
    // so this tests the page's reaction alone. A foreign id comes first, to show that the page
    // compares ids and does not drop its view at any deletion.
    if (deleted) {
        // Another view's deletion leaves the current one.
        emit Child<ViewPanel>(page.get(), "oView")->delete_view(kViewFourSplit);
        QCOMPARE(page->GetCurViewId(), qint64(played));
        emit Child<ViewPanel>(page.get(), "oView")->delete_view(played);
        QCOMPARE(page->GetCurViewId(), qint64(-1));
    }
    SaveOffer offer;
    AnswerSaveDialog(&offer, QString(), true);
    BarButton(page.get(), "SaveViewAs")->click();
    QVERIFY(offer.seen);
    // The two go in opposite directions. With a view to overwrite, Save is enabled and Save As is
    // not preselected; without one it is the other way round.
    QCOMPARE(offer.saveEnabled, !save.isEmpty());
    QCOMPARE(offer.saveAsChecked, save.isEmpty());
    if (!save.isEmpty())
        QCOMPARE(offer.saveText, save);
    // The dialog was only looked at, so neither way of writing a view may have reached the
    // service.
    QVERIFY(SimControl::CallsOf("ViewAddElement").empty() && SimControl::CallsOf("ViewModifyElement").empty());
}

void TstLiveForm::saveAsThenSave()
{
    QCOMPARE(m_site->Login(), 0);
    auto page = NewPage();
    LiveVideoManager* grid = Grid(page.get());
    grid->PlayChannelList({kGate, kHall});
    // The save takes what the panes play, so both have to be live before the button is clicked.
    QVERIFY(ShowsLive(grid, 0, kGate) && ShowsLive(grid, 1, kHall));

    // Save As: a new custom view with the grid's layout and panes becomes current.
    const SaveOffer first = Save(page.get(), QString::fromUtf8("Lobby \xe2\x82\xac"));
    QVERIFY(first.seen && !first.saveEnabled);
    const qint64 id = page->GetCurViewId();
    QVERIFY(id > 7);
    CViewBean saved = StoredView(id);
    QCOMPARE(QString::fromStdString(saved.strName), QString::fromUtf8("Lobby \xe2\x82\xac"));
    QCOMPARE(saved.nType, 1);
    QCOMPARE(saved.nLayout, int(VIDEO_LAYOUT_3));
    // Idle panes are left out by Panes(), so two playing channels give exactly two strings, for
    // panes 0 and 1.
    QCOMPARE(Panes(saved), (QStringList{QString("0:%1").arg(kGate), QString("1:%1").arg(kHall)}));
    m_notices->Settle();
    QCOMPARE(m_notices->Texts(), QStringList{"1:View saved successfully."});

    // The next save overwrites it: same id and name, the grid's new layout and panes.
    grid->SetPaneLayout(VIDEO_LAYOUT_11);
    grid->PlayChannelList({kHall});
    // Pane 1 played the hall until now. If the save did not wait for it to stop, the stored view
    // could hold the hall twice, in pane 0 and in pane 1.
    QVERIFY(ShowsLive(grid, 0, kHall) && live_test::StoppedSoon(grid->GetPanes().at(1)));
    const SaveOffer second = Save(page.get(), QString());
    QCOMPARE(second.saveText, QString::fromUtf8("Save (Lobby \xe2\x82\xac)"));
    QCOMPARE(page->GetCurViewId(), id);
    // The bean is a copy from before the second save and has to be read again.
    saved = StoredView(id);
    QCOMPARE(QString::fromStdString(saved.strName), QString::fromUtf8("Lobby \xe2\x82\xac"));
    QCOMPARE(saved.nLayout, int(VIDEO_LAYOUT_11));
    QCOMPARE(Panes(saved), QStringList{QString("0:%1").arg(kHall)});

    // A demo view keeps its remarks when overwritten.
    CViewBean door = StoredView(kViewFrontDoor);
    // Playing this view makes it the current one, so the next save with an empty name goes to it
    // and no longer to the Lobby view.
    page->OnPlayView(door);
    grid->SetPaneLayout(VIDEO_LAYOUT_0);
    Save(page.get(), QString());
    saved = StoredView(kViewFrontDoor);
    QCOMPARE(QString::fromStdString(saved.strRemarks), QString("Gate cameras and the entrance sequence"));
    QCOMPARE(QString::fromStdString(saved.strName), QString("Front Door"));
    QCOMPARE(saved.nLayout, int(VIDEO_LAYOUT_0));
    QCOMPARE(page->GetCurViewId(), qint64(kViewFrontDoor));
}

void TstLiveForm::refusedSaveKeepsView()
{
    QCOMPARE(m_site->Login(), 0);
    auto page = NewPage();
    CViewBean door = StoredView(kViewFrontDoor);
    page->OnPlayView(door);
    // Makes the adding of a view fail. The save below gives a name so that it takes this path and
    // not the overwriting one.
    SimControl::ForceResult("ViewAddElement", 2026);
    const SaveOffer offer = Save(page.get(), QStringLiteral("Other"));
    QVERIFY(offer.seen);
    // The current view changes only with a successful save; after a refusal it is still the one
    // played before.
    QCOMPARE(page->GetCurViewId(), qint64(kViewFrontDoor));
    m_notices->Settle();
    // The expected text is looked up by the error code, so the test does not depend on its
    // wording.
    QCOMPARE(m_notices->Texts(), QStringList{"0:" + TxtErrCode::GetInstance()->GetErrorText(2026)});
}

// ---------------------------------------------------------------- sequences

void TstLiveForm::sequenceControls()
{
    QCOMPARE(m_site->Login(), 0);
    auto page = NewPage();
    LiveVideoManager* grid = Grid(page.get());
    QPushButton* next = BarButton(page.get(), "Next");
    QPushButton* prev = BarButton(page.get(), "Previous");
    QPushButton* pause = BarButton(page.get(), "Pause");
    QPushButton* resume = BarButton(page.get(), "Resume");
    // The buttons follow this signal. Emitting it by hand brings them up to date at once, here for
    // a pane without a sequence, where all four are disabled.
    emit grid->sel_pane_refresh();
    QVERIFY(!next->isEnabled() && !prev->isEnabled() && !pause->isEnabled() && !resume->isEnabled());

    // The selected pane's channel sequence.
    grid->OnPlayPatrol(live_test::kSeqEntrance);
    VideoSeqDisplay* seq = grid->GetSelPlay()->GetSeqDisplay();
    QCOMPARE(seq->GetSeqId(), live_test::kSeqEntrance);
    emit grid->sel_pane_refresh();
    QVERIFY(next->isEnabled() && prev->isEnabled() && pause->isEnabled() && resume->isEnabled());
    // Both buttons are enabled while a sequence is loaded, so which of them is hidden tells
    // whether it runs or is paused.
    QVERIFY(!pause->isHidden() && resume->isHidden());
    next->click();
    // The index starts at 0, so Next gives 1 and Previous leads back to 0.
    QCOMPARE(seq->GetIndex(), 1);
    prev->click();
    QCOMPARE(seq->GetIndex(), 0);
    pause->click();
    QVERIFY(seq->IsPaused());
    emit grid->sel_pane_refresh();
    QVERIFY(pause->isHidden() && !resume->isHidden());
    resume->click();
    QVERIFY(!seq->IsPaused());

    // A running view sequence comes first.
    CViewBean four = live_test::View(kViewFourSplit);
    grid->OnPlayDefaultViewSeq(four, 5);
    // Started again after the view sequence, so that both kinds run at once and the buttons have
    // to choose between them. The display is fetched anew on the next line.
    grid->GetSelPlay()->StartSeqDisplay(live_test::kSeqEntrance);
    seq = grid->GetSelPlay()->GetSeqDisplay();
    // Only a change of this position is asked for, whatever it starts from. The pane's own index
    // has to stay 0, which shows that the click went to one of the two and not to both.
    const int position = grid->GetDefaultSeq()->GetPosition();
    next->click();
    QVERIFY(grid->GetDefaultSeq()->GetPosition() != position);
    QCOMPARE(seq->GetIndex(), 0);
    pause->click();
    QVERIFY(grid->GetDefaultSeq()->IsPaused());
    // The pane's sequence keeps running, although Pause now shows as pressed for the page as a
    // whole.
    QVERIFY(!seq->IsPaused());
    emit grid->sel_pane_refresh();
    QVERIFY(pause->isHidden() && !resume->isHidden());
}

// ---------------------------------------------------------------- login and close

void TstLiveForm::rightsAtLogin_data()
{
    // The rights taken away. The other columns say what must still be shown without them.
    QTest::addColumn<QList<int>>("denied");
    QTest::addColumn<bool>("viewTab");
    QTest::addColumn<bool>("sequenceTab");
    QTest::addColumn<bool>("lowerGroup");
    QTest::addColumn<bool>("sequenceBar");
    QTest::addColumn<bool>("saveView");
    QTest::newRow("all rights") << QList<int>{} << true << true << true << true << true;
    QTest::newRow("no 9") << QList<int>{9} << true << true << true << true << false;
    QTest::newRow("no 10") << QList<int>{10} << false << true << true << true << true;
    // Right 11 takes away only the bar of the sequence panel; the tab to open the panel stays.
    QTest::newRow("no 11") << QList<int>{11} << true << true << true << false << true;
    QTest::newRow("no 12") << QList<int>{12} << true << false << true << true << true;
    // The group around the two tabs goes only when both are gone. With 10 or 12 denied alone, one
    // tab is left and the group stays.
    QTest::newRow("no 10 and 12") << QList<int>{10, 12} << false << false << false << true << true;
}

void TstLiveForm::rightsAtLogin()
{
    QFETCH(QList<int>, denied);
    QFETCH(bool, viewTab);
    QFETCH(bool, sequenceTab);
    QFETCH(bool, lowerGroup);
    QFETCH(bool, sequenceBar);
    QFETCH(bool, saveView);
    // The page is built before the login, as the main window builds it.
    auto page = NewPage();
    QCOMPARE(m_site->Login(), 0);
    // The rights are changed after the login and before InitPage(), which applies them to the
    // page.
    for (int right : denied)
        SimControl::Grant(right, false);
    page->InitPage();
    page->show();
    QCOMPARE(Child(page.get(), "btnView")->isVisible(), viewTab);
    QCOMPARE(Child(page.get(), "btnPatrol1")->isVisible(), sequenceTab);
    QCOMPARE(Child(page.get(), "btnView")->parentWidget()->isVisible(), lowerGroup);
    // isHidden() is used here because the panel itself may be closed. Its children are then not
    // visible whatever their own state, and isVisible() would prove nothing.
    QCOMPARE(Child<PatrolPanel>(page.get(), "oPatrol")->findChild<QWidget*>("ScenePanelFrame")->isHidden(),
             !sequenceBar);
    QCOMPARE(BarButton(page.get(), "SaveViewAs")->isVisible(), saveView);
    // View writes need right 9 too: the view tree's bar follows "SaveViewAs".
    QCOMPARE(Child<ViewPanel>(page.get(), "oView")->findChild<QWidget*>("ScenePanelFrame")->isHidden(), !saveView);

    // The next login with every right brings everything back.
    SimControl::ResetSite();
    QCOMPARE(m_site->Login(), 0);
    // The same page is used again, so whatever the first round hid has to be shown explicitly.
    page->InitPage();
    QVERIFY(Child(page.get(), "btnView")->isVisible() && Child(page.get(), "btnPatrol1")->isVisible());
    QVERIFY(BarButton(page.get(), "SaveViewAs")->isVisible());
}

void TstLiveForm::lastScreenState_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("storedLayout");  // -1: nothing stored
    QTest::addColumn<long long>("storedView");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<int>("layout");
    QTest::addColumn<long long>("view");
    QTest::newRow("open, layout and view") << true << 11 << kViewFrontDoor << QString() << 11 << kViewFrontDoor;
    // Layout and view are restored separately: the stored layout 15 is used, while view 99, which
    // no longer exists, turns into -1.
    QTest::newRow("open, view deleted") << true << 15 << 99LL << QString() << 15 << -1LL;
    QTest::newRow("open, nothing stored") << true << -1 << 0LL << QString() << 3 << -1LL;
    // A failed read ends like an empty store, with layout 3 and no view, although 11 and a valid
    // view were stored.
    QTest::newRow("open, read fails") << true << 11 << kViewFrontDoor << "GetLastScreenState" << 3 << -1LL;
    // A page that is not open ignores the stored 11 and keeps the layout 0 that the test gave it
    // before the login.
    QTest::newRow("not open") << false << 11 << kViewFrontDoor << QString() << 0 << -1LL;
}

void TstLiveForm::lastScreenState()
{
    QFETCH(bool, open);
    QFETCH(int, storedLayout);
    QFETCH(long long, storedView);
    QFETCH(QString, failing);
    QFETCH(int, layout);
    QFETCH(long long, view);
    m_site->Logout();
    auto page = NewPage(3);
    // 0 differs from the 11, 15 and 3 expected of an open page, so a page that restored nothing is
    // noticed.
    Grid(page.get())->SetPaneLayout(VIDEO_LAYOUT_0);  // before the login: not stored
    QCOMPARE(m_site->Login(), 0);
    // Stored under screen 3, the number the page was built with. A negative layout skips the write
    // and leaves the store empty.
    if (storedLayout >= 0)
        QCOMPARE(CServiceManager::GetInstance()->SetLastScreenState(3, storedLayout, storedView), 0);
    if (!failing.isEmpty())
        SimControl::ForceResult(failing.toStdString(), 8);
    // This has to come before InitPage(), which restores the last state only for an open page.
    page->SetOpen(open);
    page->InitPage();
    QCOMPARE(int(Grid(page.get())->GetCurLayout()), layout);
    QCOMPARE(page->GetCurViewId(), qint64(view));
}

void TstLiveForm::historyRecovered()
{
    QCOMPARE(m_site->Login(), 0);
    auto page = NewPage();
    std::list<CHN_ID> ids{kHall, kGate};
    page->RecoverHistory(ids);
    std::list<long long> history;
    CServiceManager::GetInstance()->HisGetHistoryList(history);
    // Only the presence of the ids is checked, not their order in the history.
    for (CHN_ID id : ids)
        QVERIFY(std::find(history.begin(), history.end(), id) != history.end());
}

void TstLiveForm::favouritesFollowLoginDialog_data()
{
    QTest::addColumn<bool>("rootReadable");
    QTest::newRow("favourites root") << true;
    QTest::newRow("no favourites root") << false;
}

void TstLiveForm::favouritesFollowLoginDialog()
{
    QFETCH(bool, rootReadable);
    auto page = NewPage();
    // Connected before the login, so that the page hears the result of CheckCollectRoot() further
    // down.
    page->ConnectLoginDialog(LoginDlg::GetInstance());
    QCOMPARE(m_site->Login(), 0);
    page->InitPage();
    QWidget* favourites = Child(page.get(), "btnCollect");
    // InitPage() alone does not bring up the favourites button; that takes a readable root.
    QVERIFY(favourites->isHidden());
    if (!rootReadable)
        SimControl::ForceResult("GetCollectRoot", 8);
    LoginDlg::GetInstance()->CheckCollectRoot();
    QCOMPARE(favourites->isHidden(), !rootReadable);
    // The channel tree's stars follow from its next rebuild.
    auto* tree = Child<LiveVideoChnPanel>(page.get(), "oGroup");
    // The tree does not change its stars by itself when the root is found, so it is rebuilt before
    // its node is looked at.
    tree->ReloadTree();
    TreeItem* node = PanelFixture::Node(tree, MakeChnId(1, 1), TREE_NODE_CHN_VIDEO);
    QVERIFY(node);
    QCOMPARE(node->buttons.isEmpty(), !rootReadable);
}

void TstLiveForm::deviceRefreshShown()
{
    QCOMPARE(m_site->Login(), 0);
    auto page = NewPage();
    page->InitPage();
    page->show();
    auto* tree = Child<LiveVideoChnPanel>(page.get(), "oGroup");
    // The delay keeps the device refreshing for 300 ms, long enough for the polling below to catch
    // the waiting icon.
    SimControl::SetRefreshDelay(300);
    SimControl::ClearCalls();
    emit tree->refresh_device_chn(1);
    QCOMPARE(int(SimControl::CallsOf("DevRefreshElements").size()), 1);
    // Looks up the node anew at each call, since a rebuild may have replaced it. A missing node or
    // one without buttons gives an empty string, so the polling simply goes on.
    const auto refreshIcon = [tree]() {
        TreeItem* node = PanelFixture::Node(tree, 1, TREE_NODE_DEVICE);
        return node && !node->buttons.isEmpty() ? node->buttons.first().second : QString();
    };
    // The waiting icon has to be seen first. The normal icon is also there before the refresh
    // starts, so waiting for that one alone would prove nothing.
    QTRY_COMPARE_WITH_TIMEOUT(refreshIcon(), QString(":/pichalvern/button/refresh_dev_wait.png"), kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(refreshIcon(), QString(":/pichalvern/button/refresh_dev.png"), kServiceWaitMs);
}

void TstLiveForm::closeResetsPage()
{
    QCOMPARE(m_site->Login(), 0);
    auto page = NewPage();
    page->InitPage();
    page->show();
    CViewBean door = StoredView(kViewFrontDoor);
    page->OnPlayView(door);
    LiveVideoManager* grid = Grid(page.get());
    grid->SetPaneLayout(VIDEO_LAYOUT_11);
    VideoPlay* pane = grid->GetPanes().at(4);
    QVERIFY(live_test::PlayAndWait(pane, kHall));
    auto* search = Child<LiveVideoChnPanel>(page.get(), "oGroup")->findChild<SearchEditBox*>();
    // Focus is sent by hand, so the test does not depend on the page being the active window. The
    // same event serves both search boxes.
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(search, &focusIn);
    QTest::keyClicks(search, "Gate");
    // Makes sure that the box really holds text. Otherwise the check after the close would pass
    // with nothing reset.
    QVERIFY(!search->IsPlaceholder());
    auto* viewSearch = Child<ViewPanel>(page.get(), "oView")->findChild<SearchEditBox*>();
    QApplication::sendEvent(viewSearch, &focusIn);
    QTest::keyClicks(viewSearch, "Door");
    QVERIFY(!viewSearch->IsPlaceholder());

    page->OnPageClose();
    // Stopping a pane takes time and is waited for; the search boxes and the current view must be
    // reset when OnPageClose() returns.
    QVERIFY(live_test::StoppedSoon(pane));
    QVERIFY(search->IsPlaceholder());
    QVERIFY(viewSearch->IsPlaceholder());
    QCOMPARE(page->GetCurViewId(), qint64(-1));
}

void TstLiveForm::favouriteDoubleClickPlays_data()
{
    QTest::addColumn<qlonglong>("node");
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<QList<CHN_ID>>("panes");  // what the panes play from the first one used
    QTest::addColumn<int>("first");
    // Pane 2 selected; "Entrances and Gates" lists the gate, the hall and NVR-A's channels 1 and 3.
    QTest::newRow("a channel plays in the selected pane") << qlonglong(kHall) << int(TREE_NODE_CHN_VIDEO)
                                                         << QList<CHN_ID>{kHall} << 2;
    // A folder starts at pane 0 although pane 2 is selected: the gate goes to pane 0, the hall to
    // 1 and the two recorder channels to 2 and 3.
    QTest::newRow("a folder plays its channels") << qlonglong(201) << int(TREE_NODE_FOLDER)
                                                << QList<CHN_ID>{kGate, kHall, MakeChnId(1, 1), MakeChnId(1, 3)} << 0;
}

// A double-click on a favourite plays as the device tree's does.
void TstLiveForm::favouriteDoubleClickPlays()
{
    QFETCH(qlonglong, node);
    QFETCH(int, nodeType);
    QFETCH(QList<CHN_ID>, panes);
    QFETCH(int, first);
    QCOMPARE(m_site->Login(), 0);
    auto page = NewPage();
    page->InitPage();
    // Brings up the favourites button directly. No login dialog is connected here, and InitPage()
    // leaves the button hidden.
    page->OnHideShowCollectPanel(true);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    LiveVideoManager* grid = Grid(page.get());
    grid->SetSelPane(2);
    Child<QPushButton>(page.get(), "btnCollect")->click();
    auto* favourites = Child<CollectPanel>(page.get(), "oCollect");
    QTRY_VERIFY_WITH_TIMEOUT(favourites->isVisible(), kServiceWaitMs);
    TreeViewEx* view = favourites->findChild<TreeViewEx*>();
    auto* model = qobject_cast<TreeModel*>(view->model());
    // The favourites may be filled in after the panel opens, so the node is waited for. Its index
    // is taken only afterwards, as an index should not be kept across changes of the model.
    QTRY_VERIFY_WITH_TIMEOUT(model->FindIndex(QVariant(node), nodeType).isValid(), kServiceWaitMs);
    const QModelIndex index = model->FindIndex(QVariant(node), nodeType);
    // A row outside the viewport would have its centre outside too, and the double-click would
    // miss it.
    view->scrollTo(index);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
    // The list counts from the first pane used: with first = 2 and one channel only pane 2 is
    // checked, with first = 0 and four channels panes 0 to 3.
    for (int i = 0; i < panes.size(); ++i)
        QVERIFY2(ShowsLive(grid, first + i, panes.at(i)), qPrintable(QStringLiteral("pane %1").arg(first + i)));
}

HALVERN_TEST_MAIN(TstLiveForm)
#include "tst_live_form.moc"
} // namespace tst_live_form
