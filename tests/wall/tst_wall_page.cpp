// The wall page on the stand-in: the event filter and dispatch, the operation tab's
// layout by rights, its wall list, scene commands and wall patrol.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "alarm_pz_wall_ini.h"
#include "client_codes.h"
#include "live_blocks.h"
#include "my_messag_box.h"
#include "next_dialog.h"
#include "notices.h"
#include "panelctrl_btn.h"
#include "patrol_panel.h"
#include "scene_fixture.h"
#include "svc_events.h"
#include "svc_result_codes.h"
#include "test_main.h"
#include "video_play.h"
#include "video_ptz.h"
#include "waitingdlg.h"
#include "wall_add_wall_btn.h"
#include "wall_area.h"
#include "wall_channel_panel.h"
#include "wall_chn_panel.h"
#include "wall_config_form.h"
#include "wall_custom_menu.h"
#include "wall_form.h"
#include "wall_operate_form.h"
#include "wall_pane.h"
#include "wall_patrol_progress.h"
#include "wall_scene_panel.h"
#include "wall_video_wall.h"

namespace tst_wall_page {

namespace {

// Ids of the demo site's walls as the cases use them. Several checks depend on what each wall
// holds: the DC wall must be named "DC Wall" and have at least two scenes.
const WALL_ID kPageDcWall = 1;
const WALL_ID kPagePzWall = 2;
const WALL_ID kPageCardWall = 3;

// Looks through all descendants by object name. A missing child ends the whole program through
// qFatal, so callers use the result without a null check.
template <class T> T* Child(QObject* parent, const char* name)
{
    T* w = parent->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

QTabWidget* PageTabs(WallForm& page)
{
    return Child<QTabWidget>(&page, "tabWidget");
}

WallArea* Area(WallOperateForm* op)
{
    return Child<WallArea>(op, "oWallArea");
}

// Calls of one operation since the log was cleared, as their argument texts.
QStringList CallArgs(const std::string& operation)
{
    // The texts keep the order of the log; sceneStateInListOrder relies on that to tell which wall
    // was read first.
    QStringList out;
    for (const SimControl::Call& c : SimControl::CallsOf(operation))
        out << QString::fromStdString(c.args);
    return out;
}

int CallCount(const std::string& operation)
{
    return int(SimControl::CallsOf(operation).size());
}

// The demo site with its walls replaced: one DC wall copied count times (ids from 100).
bool LoadManyWalls(const QTemporaryDir& dir, int count, int cardWalls)
{
    // The callback takes entry 0 as the DC template and entry 2 as the card template, so the
    // site's wall list needs at least three entries in that order.
    return LoadWallSite(dir, [count, cardWalls](QJsonArray& walls) {
        const QJsonObject dc = walls[0].toObject();
        const QJsonObject card = walls[2].toObject();
        QJsonArray out;
        for (int i = 0; i < count; ++i) {
            // Card walls come first, DC walls fill the rest: count 20 with cardWalls 0 gives
            // twenty DC walls, count 2 with cardWalls 2 gives two card walls with ids 100 and 101.
            QJsonObject w = i < cardWalls ? card : dc;
            w.insert("id", 100 + i);
            w.insert("name", QStringLiteral("Wall %1").arg(i));
            // Each copy gets an empty binding; otherwise all copies would carry the binding of the
            // one wall they were made from.
            w.insert("bind", QJsonObject());
            out.append(w);
        }
        walls = out;
    });
}

const int kTreeNodeChannel = 8;

COMMON_ID FirstSequence()
{
    // The query's result code is not looked at: a query that leaves the list empty gives -1, the
    // same as a site without sequences.
    std::list<CPatrolBean> seqs;
    Svc()->PatrolQueryElement(seqs, 1);
    return seqs.empty() ? -1 : seqs.front().lId;
}

// The "Edit" entry of a wall button's menu.
QAction* EditAction(WallAddWallBtn* button)
{
    // The entry is matched by its shown text and found even while hidden, which stopWait needs to
    // check that a patrol hides it. Without a match qFatal ends the program; the return after it
    // only completes the function.
    for (QAction* action : button->findChildren<QAction*>())
        if (action->text() == QStringLiteral("Edit"))
            return action;
    qFatal("no Edit entry");
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() before and cleanup()
// after each one and each data row. A slot ending in _data only supplies the rows for the slot of
// the same name.
class TstWallPage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    // The page
    void tabsByRight();
    void filter_data();
    void filter();
    void refreshCoalesced();
    void wallEventDispatch();
    void sceneStateInListOrder();
    void alarmLinkChannel();
    void alarmLinkBuildsWaitingPage();
    void detachedAndFreed();
    // The operation tab
    void layoutByRights_data();
    void layoutByRights();
    void sequenceButtonByRight();
    void playChannels();
    void ptzPanel();
    // Walls
    void wallLimits_data();
    void wallLimits();
    void addedWallIsCurrent();
    void deleteWalls();
    void deleteRefused();
    void editCancelled();
    void renamedByOtherClient();
    void unreadableWallChangesNothing();
    // Scenes and wall patrol
    void switchScene();
    void spliceReloads();
    void wallPatrol();
    void stopWait();
    void sceneEventOtherWall();
    void sequenceWithoutSelection();

private:
    // The demo site of the running case. init() makes a new one and cleanup() drops it, so walls
    // deleted or renamed in one case are not carried along in this object.
    std::unique_ptr<SceneSite> m_case;
};

void TstWallPage::init()
{
    m_case.reset(new SceneSite);
    QVERIFY(m_case->Start());
    SimControl::SetCallLogging(true);
    // An answer left in the queue would be taken by the next message box, whichever case opens it.
    MyMessagBox::ClearTestAnswers();
}

void TstWallPage::cleanup()
{
    // The result is kept and checked last because QVERIFY2 returns from the function on failure.
    // Checked here at once, it would skip clearing the answers and releasing the site.
    const bool dialogsCame = DisarmNextDialogs();
    MyMessagBox::ClearTestAnswers();
    m_case.reset();
    QVERIFY2(dialogsCame, "an awaited dialog never opened");
}

// ---------------------------------------------------------------- the page

void TstWallPage::tabsByRight()
{
    // The right is taken away before the page is made and given back afterwards. Calling InitPage
    // again on the same page must add the second tab without changing the current one.
    SimControl::Grant(WallOperateForm::kRightConfigure, false);
    WallForm page;
    page.InitPage();
    QTabWidget* tabs = PageTabs(page);
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Operation"));
    QVERIFY(page.ConfigForm()->isHidden());

    SimControl::Grant(WallOperateForm::kRightConfigure, true);
    page.InitPage();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(1), QStringLiteral("Screen Control"));
    QCOMPARE(tabs->widget(1), page.ConfigForm());
    QCOMPARE(tabs->currentIndex(), 0);
}

void TstWallPage::filter_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("copied");
    // The accepted event types. The rejected ones below include direct neighbours such as 34, 40,
    // 45 and 49, so a filter that tests a range instead of single values fails.
    for (int type : {24, 35, 41, 44, 46, 47, 48})
        QTest::addRow("%d", type) << type << true;
    for (int type : {0, 34, 40, 45, 49, 50, 87})
        QTest::addRow("%d", type) << type << false;
}

void TstWallPage::filter()
{
    QFETCH(int, type);
    QFETCH(bool, copied);
    WallForm page;
    QList<long long> copies;
    // The lambda runs directly while report_event is emitted, as sender and receiver live in one
    // thread, so the count can be checked right after Update(). It only notes w1 and does not take
    // over the copy.
    connect(&page, &WallForm::report_event, this, [&copies](CEventBean* copy) { copies << copy->w1; });
    std::list<CVideoWallEventItem> items(1);
    // The list's address travels as an integer in w1. The list is a local of this function, so a
    // queued event holding this same address would dangle once the function returns.
    CEventBean event(type, reinterpret_cast<long long>(&items), 2, 0);
    page.Update(&event);
    QCOMPARE(copies.size(), copied ? 1 : 0);
    // A list travels as a copy of its own.
    if (copied && (type == SvcEvent::Walls::kSceneState || type == SvcEvent::Walls::kWindows || type == SvcEvent::Walls::kLeds))
        QVERIFY(copies.first() != reinterpret_cast<long long>(&items));
    // The queued copies are handled (or freed with the page).
    QTest::qWait(0);
}

void TstWallPage::refreshCoalesced()
{
    WallForm page;
    for (int i = 0; i < 10; ++i)
        SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kChanged);
    QVERIFY(SimControl::FlushEvents());
    // Ten events must end in one refresh, which may still be waiting or may already have run. The
    // sum is 1 in both states, so the check does not depend on timing.
    QTRY_COMPARE_WITH_TIMEOUT(page.RefreshCount() + page.RefreshPending(), 1, kServiceWaitMs);
    RunTimersDueWithin(1000);
    QCOMPARE(page.RefreshCount(), 1);
    QCOMPARE(page.RefreshPending(), 0);
    // An event after the refresh schedules a new one.
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kChanged);
    QVERIFY(SimControl::FlushEvents());
    // This time the refresh itself must be seen waiting, which shows that the finished one did not
    // leave the page unable to schedule another.
    QTRY_COMPARE_WITH_TIMEOUT(page.RefreshPending(), 1, kServiceWaitMs);
    RunTimersDueWithin(1000);
    QCOMPARE(page.RefreshCount(), 2);
}

void TstWallPage::wallEventDispatch()
{
    WallForm page;
    page.InitPage();
    struct Case {
        long long id;
        int lists;
    };
    // Id 0 or -1 reloads both tabs; a positive id reads only that wall, in each tab.
    for (const Case& c : {Case{0, 2}, Case{-1, 2}, Case{kPagePzWall, 0}}) {
        // Clears the reads made by InitPage and by the round before, so the counts below belong to
        // this event alone.
        SimControl::ClearCalls();
        SimControl::RaiseEvent(SvcEvent::Walls::kGroup, SvcEvent::Walls::kWalls, c.id, 2);
        QVERIFY(SimControl::FlushEvents());
        if (c.lists > 0)
            QTRY_COMPARE_WITH_TIMEOUT(CallCount("VideoWallGetList"), c.lists, kServiceWaitMs);
        else
            QTRY_VERIFY_WITH_TIMEOUT(CallArgs("VideoWallGetWall").size() >= 2, kServiceWaitMs);
        // Both tabs' copies are handled by now; nothing more follows.
        QCoreApplication::sendPostedEvents();
        // Counted again after the posted events were delivered: the wait above ends as soon as the
        // number is reached and would miss a further read. Id -1 must end at two list reads, id 2
        // at none.
        QCOMPARE(CallCount("VideoWallGetList"), c.lists);
        if (c.lists == 0) {
            QVERIFY(CallArgs("VideoWallGetWall").size() >= 2);
            // The whole argument text must equal the id, so a read of any other wall fails here
            // even when the number of calls is right.
            for (const QString& args : CallArgs("VideoWallGetWall"))
                QCOMPARE(args, QString::number(c.id));
        }
    }
}

void TstWallPage::sceneStateInListOrder()
{
    WallForm page;
    page.InitPage();
    SimControl::ClearCalls();
    std::list<CVideoWallEventItem> items(2);
    // The list names wall 2 before wall 1, against the order of the ids. Handling that sorts by
    // id, or walks the page's own walls, would give the reads in the wrong order.
    items.front().lId = kPagePzWall;
    items.back().lId = kPageDcWall;
    CEventBean event(46, reinterpret_cast<long long>(&items), 2, 0);
    page.Update(&event);
    QTRY_COMPARE_WITH_TIMEOUT(CallCount("VideoWallGetCurScene") >= 2, true, kServiceWaitMs);
    const QStringList scenes = CallArgs("VideoWallGetCurScene");
    // The wait above accepts two or more calls; this line also rejects extra ones.
    QCOMPARE(scenes.size(), 2);
    QVERIFY(scenes[0].startsWith(QString::number(kPagePzWall)));
    QVERIFY(scenes[1].startsWith(QString::number(kPageDcWall)));
}

void TstWallPage::alarmLinkChannel()
{
    WallForm page;
    page.InitPage();
    CAlarmPZWallIni* ini = CAlarmPZWallIni::Instance();
    // Names the wall and window that linked alarms go to: window 1 of the PZ wall. The event
    // itself carries only the channel, so this must be saved before Update().
    ini->WndInfo.TVWallId = kPagePzWall;
    ini->WndInfo.WndId = 1;
    ini->SaveConfig(CAlarmPZWallIni::SECTION_WALL);
    // The event below puts 0x55 and 0x66 into the upper halves of w1 and w2. The channel comes out
    // right only if the page keeps the low 32 bits of each word before joining them.
    const CHN_ID chn = MakeChnId(3, 1);
    // The channel travels in two halves: low word in w1, high word in w2.
    CEventBean event(24, (chn & 0xffffffffLL) | (0x55LL << 32), (chn >> 32) | (0x66LL << 32), 0);
    page.Update(&event);
    // Update() only queues the work, so the window is polled until the link is on, and its channel
    // is read after that.
    WallScene* scene = Area(page.OperateForm())->GetWall(kPagePzWall)->GetScene();
    QTRY_VERIFY_WITH_TIMEOUT(scene->FindScreen(1)->IsAlarmLinkOn(), kServiceWaitMs);
    QCOMPARE(scene->FindScreen(1)->GetPanes().first()->GetSubWndInfo().lChnId, chn);
}

// A page that waits to be opened leaves wall changes for its build, which reads the walls
// as they are then; an alarm linked to a wall window makes the page and is shown at once.
void TstWallPage::alarmLinkBuildsWaitingPage()
{
    // Declared outside the block so that the page outlives the guard, which exists only while the
    // constructor runs.
    std::unique_ptr<WallForm> page;
    {
        const PageForm::DeferBuilding lazy;
        page.reset(new WallForm);
    }
    page->InitForUser();
    QVERIFY(!page->IsBuilt());
    std::list<CVideoWallEventItem> items(1);
    items.front().lId = kPagePzWall;
    // Scene and device changes are both sent, since they take different ways through the page: one
    // is handled from a queued copy, the other schedules a refresh.
    CEventBean scenes(46, reinterpret_cast<long long>(&items), 2, 0);
    page->Update(&scenes);
    CEventBean devices(SvcEvent::Devices::kChanged, 0, 0, 0);
    page->Update(&devices);
    // Delivers the calls queued for this page right now. Without it the page could look unbuilt
    // merely because nothing had been handled yet.
    QCoreApplication::sendPostedEvents(page.get(), QEvent::MetaCall);
    QVERIFY(!page->IsBuilt());
    // On a built page the same device event leaves a refresh waiting, as refreshCoalesced shows;
    // here none may be scheduled.
    QCOMPARE(page->RefreshPending(), 0);

    CAlarmPZWallIni* ini = CAlarmPZWallIni::Instance();
    ini->WndInfo.TVWallId = kPagePzWall;
    ini->WndInfo.WndId = 1;
    ini->SaveConfig(CAlarmPZWallIni::SECTION_WALL);
    const CHN_ID chn = MakeChnId(3, 1);
    CEventBean link(24, (chn & 0xffffffffLL), (chn >> 32), 0);
    page->Update(&link);
    QTRY_VERIFY_WITH_TIMEOUT(page->IsBuilt(), kServiceWaitMs);
    // The operation tab is asked for only once the page is built. The link is shown by the same
    // event that caused the build, so no second event is sent.
    WallScene* scene = Area(page->OperateForm())->GetWall(kPagePzWall)->GetScene();
    QTRY_VERIFY_WITH_TIMEOUT(scene->FindScreen(1)->IsAlarmLinkOn(), kServiceWaitMs);
    QCOMPARE(scene->FindScreen(1)->GetPanes().first()->GetSubWndInfo().lChnId, chn);
}

void TstWallPage::detachedAndFreed()
{
    // Other objects may be attached to the group as well, so the counts are compared with this
    // value and not with zero.
    const int before = SimControl::AttachedCount(SvcEvent::Walls::kGroup);
    auto* page = new WallForm;
    QVERIFY(SimControl::AttachedCount(SvcEvent::Walls::kGroup) > before);
    QVERIFY(SimControl::AttachedCount(SvcEvent::Decoders::kGroup) > 0);
    // Copies queued and never handled: the page frees them.
    const int rounds = 300;
    std::list<CVideoWallEventItem> items(3);
    // Watching starts after the page is made, so only blocks of an event's size allocated during
    // the loop and the deletion matter.
    LiveBlocks::Watch(sizeof(CEventBean));
    for (int i = 0; i < rounds; ++i) {
        for (int type : {46, 47, 48, 44, 35}) {
            CEventBean event(type, reinterpret_cast<long long>(&items), 2, 0);
            page->Update(&event);
        }
    }
    // The page goes before control returns to the event loop, so the copies queued for it were
    // never delivered and only its destruction can release them.
    delete page;
    const int left = LiveBlocks::Stop();
    // The loop sends 300 x 5 = 1500 events. Leaking the copies of just one type would leave about
    // 300 blocks, well above the limit of 150, while a few unrelated blocks of the same size do no
    // harm.
    QVERIFY2(left < rounds / 2, qPrintable(QString("%1 blocks left").arg(left)));
    QCOMPARE(SimControl::AttachedCount(SvcEvent::Walls::kGroup), before);
    // Raised with the page already gone: a receiver still registered would be called on freed
    // memory.
    SimControl::RaiseEvent(SvcEvent::Walls::kGroup, SvcEvent::Walls::kWalls, 0, 0);
    QVERIFY(SimControl::FlushEvents());
    QTest::qWait(0);
}

// ---------------------------------------------------------------- the operation tab

void TstWallPage::layoutByRights_data()
{
    // Three independent switches: the configure right shows the button for adding walls, the
    // presence of walls swaps the empty page for the wall view, and the control panel needs both
    // walls and the operate right.
    QTest::addColumn<bool>("configure");
    QTest::addColumn<bool>("operate");
    QTest::addColumn<bool>("walls");
    QTest::newRow("no rights, no walls") << false << false << false;
    QTest::newRow("configure, no walls") << true << false << false;
    QTest::newRow("walls, no operate") << true << false << true;
    QTest::newRow("walls, operate") << false << true << true;
}

void TstWallPage::layoutByRights()
{
    QFETCH(bool, configure);
    QFETCH(bool, operate);
    QFETCH(bool, walls);
    if (!walls)
        QVERIFY(LoadWallSite(m_case->dir, [](QJsonArray& w) { w = QJsonArray(); }));
    QVERIFY(m_case->site.Login() == 0);
    SimControl::Grant(WallOperateForm::kRightConfigure, configure);
    SimControl::Grant(WallOperateForm::kRightOperate, operate);
    WallOperateForm op;
    op.resize(1200, 700);
    // Shown at a fixed size before InitForm so that the splitter has real widths to share out; its
    // sizes are checked below.
    op.show();
    op.InitForm();
    // isHidden() tells whether the widget itself was hidden, whatever its parents do. isVisible()
    // would also be false because of a hidden parent.
    QCOMPARE(Child<QFrame>(&op, "AddWallPanel")->isHidden(), walls);
    QCOMPARE(Child<QPushButton>(&op, "btnAddWallKVJ")->isHidden(), !configure);
    QCOMPARE(Child<QWidget>(&op, "oMenuPanel")->isHidden(), !walls);
    QCOMPARE(Child<QWidget>(&op, "oCtrlPanel")->isHidden(), !(walls && operate));
    const QList<int> sizes = Child<QSplitter>(&op, "OperPanel")->sizes();
    if (walls && operate)
        QVERIFY(sizes[0] > 0);
    else
        QCOMPARE(sizes[0], 0);
}

void TstWallPage::sequenceButtonByRight()
{
    SimControl::Grant(WallOperateForm::kRightSequences, false);
    // Both sequence rights are taken away, but only the first is given back below: that one alone
    // must bring the button back when InitForm runs again.
    SimControl::Grant(WallOperateForm::kRightEditSequences, false);
    WallOperateForm op;
    op.InitForm();
    auto* sequences = Child<PanelCtrlBtn>(&op, "btnPatrol1");
    QVERIFY(sequences->isHidden());
    QVERIFY(!Child<PanelCtrlBtn>(&op, "btnScene")->isHidden());
    SimControl::Grant(WallOperateForm::kRightSequences, true);
    op.InitForm();
    QVERIFY(!sequences->isHidden());
}

void TstWallPage::playChannels()
{
    Notices notices;
    WallOperateForm op;
    op.InitForm();
    auto* tree = Child<WallChnPanel>(&op, "oGroup")->GetChannelPanel();
    // Nothing checked: the tree's own notice only.
    op.OnPlayToSelScreen();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Please select at least one channel."});

    QList<qlonglong> chans{MakeChnId(1, 1), MakeChnId(2, 1)};
    tree->SetCheckItems(chans, kTreeNodeChannel, true);
    notices.texts.clear();
    notices.types.clear();
    op.OnPlayToWall();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Please select a window."});
    QCOMPARE(notices.types, QList<int>{0});
    QList<CHN_ID> still;
    // A refused play keeps the checks in the tree, so the user can pick a window and try again
    // without choosing the channels anew.
    QVERIFY(tree->GetSelectChannels(still, false));
    QCOMPARE(still.size(), 2);

    // A sub-window selected; the stream dialog cancelled plays nothing.
    WallScene* scene = Area(&op)->GetCurWall()->GetScene();
    WallScreen* quad = scene->FindScreen(3);
    scene->OnScreenSelected(quad, false);
    quad->SetSelected(true);
    QVERIFY(Area(&op)->GetSelPane(false));
    SimControl::ClearCalls();
    // Armed before the call, because the dialog is handled while OnPlayToSelScreen is still
    // running; armed afterwards, the call would wait for an answer that never comes.
    OnNextDialog([](QDialog* dlg) { dlg->reject(); });
    op.OnPlayToSelScreen();
    QVERIFY(SimControl::CallsOf("VideoWallStartLive").empty() && SimControl::CallsOf("VideoWallRealPlay").empty());
    QVERIFY(tree->GetSelectChannels(still, false));

    // Accepted: "Play on Wall" hands false, "Play on Screen" true.
    for (bool selOnly : {false, true}) {
        // A new spy for each round, so its count starts at 0. Both channels must go out in one
        // batch_play signal, whose fourth argument (index 3) tells the two buttons apart.
        QSignalSpy batch(Area(&op)->GetSelPane(false), &WallPane::batch_play);
        // Checked again in every round: an accepted play clears the tree's checks, as the last
        // line of the loop verifies, while the cancelled one above left them set.
        tree->SetCheckItems(chans, kTreeNodeChannel, true);
        OnNextDialog([](QDialog* dlg) { dlg->accept(); });
        if (selOnly)
            op.OnPlayToSelScreen();
        else
            op.OnPlayToWall();
        QCOMPARE(batch.count(), 1);
        QCOMPARE(batch.at(0).at(3).toBool(), selOnly);
        QList<CHN_ID> none;
        QVERIFY(!tree->GetSelectChannels(none, false));
    }
}

void TstWallPage::ptzPanel()
{
    // PTZ cameras on "Quad" (its first sub-window) and on "Span" (placed here), a camera
    // without PTZ on "Quad"'s third; each sub-window with its local preview open.
    UseSmallMediaClips();
    const CHN_ID spanChn = MakeChnId(1, 2);
    for (const auto& place : {std::make_pair(1, spanChn), std::make_pair(3, MakeChnId(1, 3))}) {
        CVideoWallLiveParam live;
        live.lWallId = kPageDcWall;
        live.nWndId = place.first;
        // Sub-window ids count from 0: window 1 takes its camera in sub-window 0, window 3 in
        // sub-window 2, which is the pane read below with at(2).
        live.nSubId = place.first == 1 ? 0 : 2;
        live.lChnId = place.second;
        QCOMPARE(Svc()->VideoWallRealPlay(live), 0);
    }
    QWidget top;
    top.resize(1400, 900);
    auto* op = new WallOperateForm(&top);
    op->resize(1400, 900);
    top.show();
    op->InitForm();
    VideoPtz* ptz = op->PtzPanel();
    WallScene* scene = Area(op)->GetCurWall()->GetScene();
    WallScreen* quad = scene->FindScreen(3);
    WallScreen* span = scene->FindScreen(1);
    WallPane* quadPtz = quad->GetPanes().at(0);
    WallPane* plain = quad->GetPanes().at(2);
    WallPane* spanPtz = span->GetPanes().at(0);
    for (WallPane* pane : {quadPtz, plain, spanPtz})
        pane->OnPreview();
    QTRY_VERIFY_WITH_TIMEOUT(quadPtz->IsPtzEnabled() && spanPtz->IsPtzEnabled(), kServiceWaitMs);
    // The preview must be playing before the next line means anything; with no preview open, PTZ
    // would be off for the camera with PTZ as well.
    QTRY_VERIFY_WITH_TIMEOUT(plain->GetPreview()->GetPlayState().nPlaying, kServiceWaitMs);
    QVERIFY(!plain->IsPtzEnabled());

    // Opened from the sub-window's PTZ entry: at its window's bottom-left corner.
    QTest::mouseClick(quadPtz, Qt::LeftButton);
    QCOMPARE(Area(op)->GetSelPane(false), quadPtz);
    quadPtz->OnShowPtz();
    QVERIFY(ptz->isVisible());
    // m_bOpen holds the wish to have the panel open, apart from whether it can be seen now. The
    // steps below rely on the two being different.
    QVERIFY(ptz->m_bOpen);
    // The point (0, height) of the window, mapped into the form's coordinates, is its bottom-left
    // corner. It is taken from the whole window and not from the clicked sub-window.
    QCOMPARE(ptz->pos(), quad->mapTo(op, QPoint(0, quad->height())));
    // A sub-window without PTZ: hidden, the wish kept.
    QTest::mouseClick(plain, Qt::LeftButton);
    QCOMPARE(Area(op)->GetSelPane(false), plain);
    QVERIFY(!ptz->isVisible());
    QVERIFY(ptz->m_bOpen);
    // The next one with PTZ: back, bound to its camera at its own window's corner.
    QTest::mouseClick(spanPtz, Qt::LeftButton);
    QCOMPARE(Area(op)->GetSelPane(false), spanPtz);
    QVERIFY(ptz->isVisible());
    QCOMPARE(ptz->GetChnId(), spanChn);
    QCOMPARE(ptz->pos(), span->mapTo(op, QPoint(0, span->height())));
    // Shows that the panel really moved: were both windows' corners at the same place, the check
    // above could pass without a move.
    QVERIFY(ptz->pos() != quad->mapTo(op, QPoint(0, quad->height())));
    // Another page shown: closed.
    op->hide();
    QVERIFY(!ptz->m_bOpen);
    // Showing the form again must not bring the panel back, because hiding it dropped the wish
    // too, unlike selecting a sub-window without PTZ.
    op->show();
    QVERIFY(!ptz->isVisible());
}

// ---------------------------------------------------------------- walls

void TstWallPage::wallLimits_data()
{
    QTest::addColumn<int>("walls");
    QTest::addColumn<int>("cardWalls");
    // 0 adds a DC wall, 1 a PZ wall, 2 a card wall. An empty notice means that the dialog must
    // open.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("notice");
    QTest::newRow("20 walls, DC") << 20 << 0 << 0 << "No more video walls allowed.";
    QTest::newRow("20 walls, PZ") << 20 << 0 << 1 << "No more video walls allowed.";
    QTest::newRow("20 walls, card") << 20 << 0 << 2 << "No more video walls allowed.";
    // The second limit counts card walls only: with two of them a third is refused, while DC and
    // PZ walls can still be added. With 20 walls the general notice comes first, even for a card
    // wall.
    QTest::newRow("2 card walls, card") << 2 << 2 << 2 << "No more decoding card video walls allowed.";
    QTest::newRow("2 card walls, DC") << 2 << 2 << 0 << "";
    QTest::newRow("2 card walls, PZ") << 2 << 2 << 1 << "";
    QTest::newRow("19 walls, DC") << 19 << 0 << 0 << "";
}

void TstWallPage::wallLimits()
{
    QFETCH(int, walls);
    QFETCH(int, cardWalls);
    QFETCH(int, kind);
    QFETCH(QString, notice);
    QVERIFY(LoadManyWalls(m_case->dir, walls, cardWalls));
    // The login follows the change of the site and comes before InitForm, so the form reads the
    // replaced walls.
    QVERIFY(m_case->site.Login() == 0);
    Notices notices;
    WallOperateForm op;
    op.InitForm();
    QCOMPARE(op.WallButtonCount(), walls);
    bool opened = false;
    // Armed also for rows that expect a refusal: a dialog opened by mistake is then closed and
    // shows up in opened, and does not block the run.
    OnNextDialog([&opened](QDialog* dlg) {
        opened = true;
        dlg->reject();
    });
    if (kind == 0)
        op.OnAddWallDC();
    else if (kind == 1)
        op.OnAddWallPZ();
    else
        op.OnAddWallCard();
    // Must be checked before the spare dialog below, which runs the same job and sets opened to
    // true.
    QCOMPARE(opened, notice.isEmpty());
    if (!opened) {
        // The job still waits for a dialog: hand it one so no later case meets it.
        QDialog spare;
        // Using up the job also keeps cleanup() from failing the case over an awaited dialog that
        // never opened.
        spare.exec();
    }
    notices.Settle(notice.isEmpty() ? 0 : 1);
    QCOMPARE(notices.texts, notice.isEmpty() ? QStringList() : QStringList{notice});
    if (!notice.isEmpty())
        QCOMPARE(notices.types, QList<int>{1});
}

void TstWallPage::addedWallIsCurrent()
{
    WallForm page;
    page.InitPage();
    WallOperateForm* op = page.OperateForm();
    const int before = op->WallButtonCount();
    Notices notices;
    OnNextDialog([](QDialog* dlg) {
        // A resolution with free outputs, as the configuration dialog's own tests choose.
        auto* formats = Child<QComboBox>(dlg, "cbxResolution");
        // The entry is chosen by its data and not by its position. setCurrentIndex does not emit
        // activated(), which is meant for user choices, so the next line emits it by hand.
        formats->setCurrentIndex(formats->findData(2));
        emit formats->activated(formats->currentIndex());
        Child<QLineEdit>(dlg, "oNameEdit")->setText(QStringLiteral("Lobby wall"));
        QTest::mouseClick(Child<QPushButton>(dlg, "btnOk"), Qt::LeftButton);
        // A refusal keeps the dialog open: end it so that the check below tells.
        if (dlg->isVisible())
            dlg->reject();
    });
    op->OnAddWallDC();
    // The button is there as soon as the call returns; the form does not wait for the library's
    // event to add it.
    QCOMPARE(op->WallButtonCount(), before + 1);
    WallVideoWall* cur = Area(op)->GetCurWall();
    QVERIFY(cur);
    QCOMPARE(QString::fromStdString(cur->GetWallInfo().strName), QStringLiteral("Lobby wall"));
    QCOMPARE(op->CurWallId(), cur->GetWallId());
    // The library's add event that follows adds no second button.
    QVERIFY(SimControl::FlushEvents());
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QCOMPARE(op->WallButtonCount(), before + 1);
    // Buttons and wall pages are kept separately, so a doubled add could show up in just one of
    // them.
    QCOMPARE(Area(op)->GetWallCount(), before + 1);
}

void TstWallPage::deleteWalls()
{
    WallForm page;
    page.InitPage();
    WallOperateForm* op = page.OperateForm();
    // The wall to be deleted is made the current one first, so the form has to choose another.
    Area(op)->SetCurWall(kPagePzWall);
    QCOMPARE(op->CurWallId(), kPagePzWall);
    op->OnDelWall(kPagePzWall);
    QTRY_VERIFY_WITH_TIMEOUT(!op->WallButton(kPagePzWall), kServiceWaitMs);
    QVERIFY(!Area(op)->GetWall(kPagePzWall));
    QVERIFY(op->CurWallId() != kPagePzWall);
    QVERIFY(op->CurWallId() == kPageDcWall || op->CurWallId() == kPageCardWall);
    // The form and the area each know a current wall, and after the deletion both must name the
    // same one.
    QCOMPARE(Area(op)->GetCurWall()->GetWallId(), op->CurWallId());
    for (WALL_ID id : {kPageDcWall, kPageCardWall})
        op->OnDelWall(id);
    QTRY_COMPARE_WITH_TIMEOUT(op->WallButtonCount(), 0, kServiceWaitMs);
    // With the last wall gone the page falls back to the same empty view that layoutByRights
    // expects for a site without walls.
    QVERIFY(!Child<QFrame>(op, "AddWallPanel")->isHidden());
    QVERIFY(Child<QWidget>(op, "oVideoWallPanel")->isHidden());
}

void TstWallPage::deleteRefused()
{
    Notices notices;
    WallOperateForm op;
    op.InitForm();
    SimControl::ForceResult("VideoWallDelWall", SVC_ERR_FAILED, 1);
    op.OnDelWall(kPageDcWall);
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>{0});
    QVERIFY(!notices.texts.first().isEmpty());
    // Both the button and the wall page must still be there: they may go only once the library has
    // accepted the deletion.
    QVERIFY(op.WallButton(kPageDcWall));
    QVERIFY(Area(&op)->GetWall(kPageDcWall));
}

void TstWallPage::editCancelled()
{
    WallOperateForm op;
    op.InitForm();
    bool opened = false;
    OnNextDialog([&opened](QDialog* dlg) {
        opened = true;
        dlg->reject();
    });
    // Answer 0 declines the question before editing, answer 1 agrees. The dialog job stays armed
    // through the declined call and is used by the second one.
    MyMessagBox::QueueTestAnswer(0);
    op.OnEditWall(kPageDcWall);
    QVERIFY(!opened);
    MyMessagBox::QueueTestAnswer(1);
    op.OnEditWall(kPageDcWall);
    QVERIFY(opened);
}

void TstWallPage::renamedByOtherClient()
{
    WallForm page;
    page.InitPage();
    WallOperateForm* op = page.OperateForm();
    Area(op)->SetCurWall(kPageDcWall);
    CVideoWallInfo wall;
    QCOMPARE(Svc()->VideoWallGetWall(kPageDcWall, wall), 0);
    wall.strName = "Hall";
    QVERIFY(SimControl::ChangeByOtherClient(wall));
    QVERIFY(SimControl::FlushEvents());
    // The name is shown in three places: on the button, whose stored wall data is polled here, on
    // the wall's tab and in a tool tip. Each is checked, since a rename could reach one and miss
    // another.
    QTRY_COMPARE_WITH_TIMEOUT(op->WallButton(kPageDcWall)->WallInfo().strName, std::string("Hall"), kServiceWaitMs);
    auto* tabs = Area(op)->findChild<QTabWidget*>();
    QCOMPARE(tabs->tabText(tabs->indexOf(Area(op)->GetWall(kPageDcWall))), QStringLiteral("Hall"));
    QCOMPARE(
        Child<QPushButton>(op->WallButton(kPageDcWall), "btnWallOperategrond2")->toolTip(), QStringLiteral("Hall"));
}

void TstWallPage::unreadableWallChangesNothing()
{
    WallOperateForm op;
    op.InitForm();
    const int before = op.WallButtonCount();
    SimControl::ForceResult("VideoWallGetWall", SVC_ERR_NOT_FOUND);
    // One known wall and one unknown id, 77, while every read is made to fail. Neither may add,
    // remove or rename a button on the strength of data that was never read.
    op.OnWallChanged(kPageDcWall, 2);
    op.OnWallChanged(77, 0);
    SimControl::ClearForced();
    QCOMPARE(op.WallButtonCount(), before);
    QCOMPARE(op.WallButton(kPageDcWall)->WallInfo().strName, std::string("DC Wall"));
}

// ---------------------------------------------------------------- scenes and patrol

void TstWallPage::switchScene()
{
    Notices notices;
    // The main window is one of the windows the overlay covers.
    WaitTaskWidget top(nullptr, false, false);
    auto* op = new WallOperateForm(&top);
    top.resize(1200, 700);
    top.show();
    op->InitForm();
    Area(op)->SetCurWall(kPageDcWall);
    WallScene* scene = Area(op)->GetCurWall()->GetScene();
    std::list<CVideoWallSceneInfo> scenes;
    QCOMPARE(Svc()->VideoWallGetSceneList(kPageDcWall, scenes), 0);
    QVERIFY(scenes.size() >= 2);
    // The second scene of the list is the target, hence the check for at least two scenes above.
    const COMMON_ID other = std::next(scenes.begin())->lSceneId;
    const int shown = scene->GetScreens().size();

    // Refused: the text, the canvas unchanged.
    SimControl::ForceResult("VideoWallEnableScene", SVC_ERR_FAILED, 1);
    op->OnSwitchscene(other);
    // The switch runs as a task: the call returns while it is still going, and the result shows
    // only once IsTaskRunning() turns false.
    QVERIFY(op->IsTaskRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!op->IsTaskRunning(), kServiceWaitMs);
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>{0});
    QCOMPARE(scene->GetScreens().size(), shown);

    // Accepted: under the overlay until the library answered, then reloaded.
    SimControl::SetLatency("VideoWallEnableScene", 300);
    SimControl::ClearCalls();
    // The 300 ms answer time set above keeps the task alive long enough for the next line to find
    // the overlay on the screen.
    op->OnSwitchscene(other);
    QVERIFY(top.findChild<WaitWidget*>() && top.findChild<WaitWidget*>()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!op->IsTaskRunning(), kServiceWaitMs);
    // Exactly one read of the current scene: the accepted switch reloads the wall once.
    QCOMPARE(CallCount("VideoWallGetCurScene"), 1);
}

void TstWallPage::spliceReloads()
{
    WallOperateForm op;
    op.InitForm();
    Area(&op)->SetCurWall(kPageDcWall);
    SimControl::ClearCalls();
    OnNextDialog([](QDialog* dlg) { dlg->reject(); });
    op.OnSplitJoint();
    // A rejected dialog changes nothing, so no reload may follow. Result 1 below equals
    // QDialog::Accepted and must lead to exactly one.
    QCOMPARE(CallCount("VideoWallGetCurScene"), 0);
    OnNextDialog([](QDialog* dlg) { dlg->done(1); });
    op.OnSplitJoint();
    QCOMPARE(CallCount("VideoWallGetCurScene"), 1);
}

void TstWallPage::wallPatrol()
{
    Notices notices;
    WallOperateForm op;
    op.InitForm();
    Area(&op)->SetCurWall(kPageDcWall);
    auto* patrols = Child<PatrolPanel>(&op, "oPatrol");
    // A sequence is selected first, so that the missing windows are the only reason left for
    // refusing the patrol.
    patrols->SelectPatrol(FirstSequence());

    // A wall without windows.
    WallScene* scene = Area(&op)->GetCurWall()->GetScene();
    scene->CloseAllWnds();
    // Closing the windows takes effect later; starting the patrol before the scene is empty would
    // not reach the notice tested here.
    QTRY_VERIFY_WITH_TIMEOUT(scene->IsSceneEmpty(), kServiceWaitMs);
    op.OnPatrolToWall();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Please open window(s) first."});
    QVERIFY(!op.IsPatrolRunning());
}

void TstWallPage::stopWait()
{
    QWidget top;
    top.resize(1000, 700);
    auto* op = new WallOperateForm(&top);
    top.show();
    op->InitForm();
    Area(op)->SetCurWall(kPageDcWall);
    auto* patrols = Child<PatrolPanel>(op, "oPatrol");
    patrols->SelectPatrol(FirstSequence());

    // Started: the page lock, the current wall's Edit entry hidden.
    op->OnPatrolToWall();
    QVERIFY(op->IsPatrolRunning());
    QVERIFY(!Child<QWidget>(op, "oScene")->isEnabled());
    QVERIFY(!Child<QPushButton>(op, "btnScene")->isEnabled());
    QVERIFY(op->PatrolProgress()->isVisible());
    QAction* edit = EditAction(op->WallButton(kPageDcWall));
    QVERIFY(!edit->isVisible());
    // Only the wall the patrol runs on loses its Edit entry; the others can still be edited.
    QVERIFY(EditAction(op->WallButton(kPagePzWall))->isVisible());

    // Stopped: the main window covered, the scene reloaded after the wait.
    SimControl::ClearCalls();
    op->OnStopPatrol();
    QVERIFY(op->IsStopWaiting());
    QVERIFY(op->StopOverlay()->isVisible());
    // The overlay covers the whole top-level window, here 1000 x 700, and not just the form inside
    // it.
    QCOMPARE(op->StopOverlay()->geometry(), QRect(0, 0, top.width(), top.height()));
    QVERIFY(!op->IsPatrolRunning());
    QVERIFY(Child<QWidget>(op, "oScene")->isEnabled());
    QVERIFY(edit->isVisible());
    // A coarse timer may fire up to 5 % early or late.
    RunTimersDueWithin(WallOperateForm::kStopWaitMs * 9 / 10);
    QVERIFY(op->IsStopWaiting());
    QCOMPARE(CallCount("VideoWallGetCurScene"), 0);
    // The two steps add up to 9/10 + 1/5 = 110 % of the wait. The first ends before the earliest
    // firing at 95 %, this one after the latest at 105 %.
    RunTimersDueWithin(WallOperateForm::kStopWaitMs / 5);
    QVERIFY(!op->IsStopWaiting());
    QVERIFY(!op->StopOverlay()->isVisible());
    QCOMPARE(CallCount("VideoWallGetCurScene"), 1);

    // A scene-state report before the wait is over: the cover goes, no second reload.
    op->OnPatrolToWall();
    op->OnStopPatrol();
    QVERIFY(op->IsStopWaiting());
    op->OnSceneChanged(kPageDcWall, 2);
    QVERIFY(!op->IsStopWaiting());
    QVERIFY(!op->StopOverlay()->isVisible());
    // Cleared only now, because the scene report just handled reads the scene itself. What is
    // counted from here on could come only from the timer.
    SimControl::ClearCalls();
    // 120 % of the wait: a timer still running after the early report would have fired by then and
    // caused a second reload.
    RunTimersDueWithin(WallOperateForm::kStopWaitMs * 6 / 5);
    QCOMPARE(CallCount("VideoWallGetCurScene"), 0);

    // A refused start keeps the lock with the pause button disabled.
    SimControl::ForceResult("VideoWallStartSeqDisplay", SVC_ERR_FAILED, 1);
    op->OnPatrolToWall();
    QVERIFY(op->IsPatrolRunning());
    QVERIFY(op->PatrolProgress()->isVisible());
    QVERIFY(!Child<QPushButton>(op->PatrolProgress(), "btnPatrolPauseOrResume")->isEnabled());
}

void TstWallPage::sceneEventOtherWall()
{
    WallOperateForm op;
    op.InitForm();
    Area(&op)->SetCurWall(kPageDcWall);
    SimControl::ClearCalls();
    op.OnSceneChanged(kPagePzWall, 2);
    // The scene of a wall that is not the current one is still read again, so it is up to date
    // when the user turns to it; the patrol status is asked for only for the current wall.
    QCOMPARE(CallArgs("VideoWallGetCurScene").size(), 1);
    QVERIFY(CallArgs("VideoWallGetCurScene").first().startsWith(QString::number(kPagePzWall)));
    QCOMPARE(CallCount("GetPatrolStatus"), 0);
    op.OnSceneChanged(kPageDcWall, 2);
    QCOMPARE(CallCount("GetPatrolStatus"), 1);
    // Other operation codes change nothing.
    SimControl::ClearCalls();
    op.OnSceneChanged(kPageDcWall, 0);
    QCOMPARE(CallCount("VideoWallGetCurScene"), 0);
}

void TstWallPage::sequenceWithoutSelection()
{
    Notices notices;
    WallOperateForm op;
    op.InitForm();
    // No sequence was selected beforehand, so the call must stop at this notice.
    op.OnPatrolToSelScreen();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Please select one sequence resource."});
}

HALVERN_TEST_MAIN(TstWallPage)
#include "tst_wall_page.moc"
} // namespace tst_wall_page
