// The control panel's window page on the demo walls: the buttons with nothing selected,
// the four displays over sub-window states, modes and rights, layouts, the speed slider,
// the lock tooltip, the layout pop-up and the sequence list's requests.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTableView>
#include <QTimeEdit>
#include <QtTest>

#include "common_constants.h"
#include "next_dialog.h"
#include "notices.h"
#include "patrol_list.h"
#include "play_ctrl_layout.h"
#include "playback_timeline_form.h"
#include "sim_control.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"
#include "video_play.h"
#include "wall_ctrl_window.h"
#include "wall_pane.h"
#include "wall_test_fixture.h"

namespace tst_wall_ctrl_window {

namespace {

// Finds a button at any depth by its object name and returns null for an unknown one. The callers
// use the result unchecked, so the names here must match those in the window page exactly.
QPushButton* Btn(WallCtrlWindow& w, const char* name)
{
    return w.findChild<QPushButton*>(QString::fromLatin1(name));
}

// Several buttons share the object name "WallbtnPlayback", so the visible text has to tell them
// apart. Returns null when none carries the text.
QPushButton* TextBtn(WallCtrlWindow& w, const QString& text)
{
    for (QPushButton* b : w.findChildren<QPushButton*>(QStringLiteral("WallbtnPlayback"))) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Plays the backup recording at 08:30 today on the sub-window through the search dialog,
// choosing the backup row of its timeline.
void PlayBackupOnWall(WallPane* pane)
{
    const QDate day = QDate::currentDate();
    const int at = int(QDateTime(day, QTime(8, 30)).toSecsSinceEpoch());
    // The handler has to be in place before OnSearchRecord() opens the dialog at the end of this
    // function.
    OnNextDialog([at](QDialog* dialog) {
        auto* timeline = dialog->findChild<PlayBackTimelineForm*>("oSearchResult");
        // The search results arrive later than the dialog. value() gives an empty list for a
        // source that has no entry yet, so the wait covers that case too.
        if (!QTest::qWaitFor(
                [&] { return !timeline->GetRecords().value(RECORD_SRC_BACKUP).empty(); }, kServiceWaitMs)) {
            // Closing the dialog lets the caller continue. It then fails on the record source,
            // which has not become the backup.
            dialog->reject();
            return;
        }
        emit timeline->playRecord(at, RECORD_SRC_BACKUP);
        dialog->findChild<QWidget*>("PanelBackgroud1")->findChild<QPushButton*>("btnOk")->click();
        // If OK did not close the dialog, it is dismissed here so that it cannot hold up the test.
        if (dialog->isVisible())
            dialog->reject();
    });
    pane->OnSearchRecord();
}

} // namespace

// Each test function works on a fresh, logged-in demo site. Most of them open one wall window with
// WallFixture, hand a sub-window to a separate WallCtrlWindow and check its buttons and signals.
class TstWallCtrlWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void nothingSelected();
    void displays_data();
    void displays();
    void layouts();
    void splitTips_data();
    void splitTips();
    void demoWindowsOfferTheirSplits();
    void layoutPopup();
    void playbackWithVisiblePlayer_data();
    void playbackWithVisiblePlayer();
    void speed_data();
    void speed();
    void lockTooltip();
    void sequenceListRequests();

private:
    TestSite* m_site = nullptr;
};

void TstWallCtrlWindow::init()
{
    UseSmallMediaClips();
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstWallCtrlWindow::cleanup()
{
    // The result is kept and checked last. QVERIFY2 returns from the function on failure, so
    // checking it here would leave the site undeleted.
    const bool dialogsCame = DisarmNextDialogs();
    delete m_site;
    m_site = nullptr;
    QVERIFY2(dialogsCame, "an awaited dialog never opened");
}

// With no sub-window the commands stay in view but disabled, while Status, the timeline and the
// speed controls are hidden altogether.
void TstWallCtrlWindow::nothingSelected()
{
    WallCtrlWindow w;
    w.SetCtrlVisible(true, true, 1);
    w.SetCurPane(nullptr);
    for (const char* name : {"WallScreen1", "WallScreen4", "WallScreen9", "WallScreen16", "WallScreenLayout",
             "WallBtnPlay", "WallBtnStop", "WallBtnBottom", "WallBtnLock", "WallFullScreen"})
        QVERIFY2(!Btn(w, name)->isEnabled(), name);
    QVERIFY(!Btn(w, "WallBtnLock")->isChecked());
    QVERIFY(!Btn(w, "WallFullScreen")->isChecked());
    QVERIFY(!TextBtn(w, "Close Window")->isEnabled());
    QPushButton* playback = TextBtn(w, "Playback");
    QVERIFY(!playback->isHidden());
    // Shown and disabled is a case of its own: in displays_data() it is playback value 0, as
    // opposed to -1 for hidden.
    QVERIFY(!playback->isEnabled());
    QVERIFY(TextBtn(w, "Status")->isHidden());
    QVERIFY(w.findChild<PlayBackTimelineForm*>("oTimeline")->isHidden());
    QVERIFY(w.findChild<QSlider*>("PlaybackSpeed")->isHidden());
    QVERIFY(w.findChild<QLabel*>("WallPlayBackSpeed")->isHidden());
}

// A row describes a sub-window and what the page must make of it. The "idle" row, for instance,
// takes window 3 in state 0 and mode 1 and expects Playback enabled, Play enabled as "Start
// Decoding", Stop disabled and live_view on a click.
void TstWallCtrlWindow::displays_data()
{
    QTest::addColumn<int>("wnd"); // 3 split, 4 sequence display
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("rights");
    QTest::addColumn<bool>("live"); // "Live View" shown
    QTest::addColumn<int>("playback"); // -1 hidden, 0 shown disabled, 1 shown enabled
    QTest::addColumn<bool>("playOn");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("stopOn");
    QTest::addColumn<QString>("click"); // signal of a Play click
    QTest::newRow("idle") << 3 << 0 << 1 << 3 << false << 1 << true << false << "Start Decoding" << false
                          << "live_view";
    // The rights decide whether Play and Playback are enabled; with these neither is, though both
    // stay in view.
    QTest::newRow("idle no rights") << 3 << 0 << 1 << 0x100 << false << 0 << false << false << "Start Decoding" << false
                                    << "";
    // In mode 2 the Playback button is hidden instead of disabled, while Play works as in mode 1.
    QTest::newRow("idle mode 2") << 3 << 0 << 2 << 3 << false << -1 << true << false << "Start Decoding" << false
                                 << "live_view";
    // State 10 gives the same buttons as idle, but a click on Play must not emit live_view.
    QTest::newRow("alarm live looks idle")
        << 3 << 10 << 1 << 3 << false << 1 << true << false << "Start Decoding" << false << "";
    QTest::newRow("live") << 3 << 2 << 1 << 3 << false << 1 << false << false << "Start Decoding" << true << "";
    QTest::newRow("live mode 2") << 3 << 2 << 2 << 1 << false << -1 << false << false << "Start Decoding" << true << "";
    // The sub-window plays a recording but has no player to follow, so the page offers the way
    // back to live view and Stop, and leaves Play disabled.
    QTest::newRow("playback without player")
        << 3 << 4 << 1 << 3 << true << -1 << false << false << "Play" << true << "";
    // On a sequence display Play becomes a checkable Pause button. The two rows differ in state
    // and mode and expect the same display.
    QTest::newRow("sequence") << 4 << 2 << 1 << 3 << false << 0 << true << true << "Pause" << true << "pause";
    QTest::newRow("sequence mode 2") << 4 << 4 << 2 << 3 << false << 0 << true << true << "Pause" << true << "pause";
}

void TstWallCtrlWindow::displays()
{
    QFETCH(int, wnd);
    QFETCH(int, state);
    QFETCH(int, mode);
    QFETCH(int, rights);
    QFETCH(bool, live);
    QFETCH(int, playback);
    QFETCH(bool, playOn);
    QFETCH(bool, checkable);
    QFETCH(QString, tip);
    QFETCH(bool, stopOn);
    QFETCH(QString, click);
    const CHN_ID chn = MakeChnId(3, 1);
    // The rights are set before the wall is opened, so everything that follows sees them.
    SimControl::SetChannelRights(chn, rights);
    WallFixture f;
    QVERIFY(f.Open(kDcWall, wnd, mode));
    WallPane* pane = f.Pane(0);
    // Only the channel and the state of the stored record are replaced; the rest stays as the demo
    // wall has it.
    CVideoWallSceneSubWndInfo sub = pane->GetSubWndInfo();
    sub.lChnId = chn;
    sub.nState = state;
    pane->SetSubWndInfo(sub);
    WallCtrlWindow w;
    w.SetCtrlVisible(true, true, mode);
    w.SetCurPane(pane);
    QCOMPARE(!TextBtn(w, "Live View")->isHidden(), live);
    QPushButton* pb = TextBtn(w, "Playback");
    // Folds two properties into one number: -1 for hidden, otherwise 0 or 1 for disabled or
    // enabled.
    QCOMPARE(pb->isHidden() ? -1 : int(pb->isEnabled()), playback);
    QPushButton* play = Btn(w, "WallBtnPlay");
    QCOMPARE(play->isEnabled(), playOn);
    QCOMPARE(play->isCheckable(), checkable);
    QCOMPARE(play->toolTip(), tip);
    QCOMPARE(Btn(w, "WallBtnStop")->isEnabled(), stopOn);
    QVERIFY(w.findChild<PlayBackTimelineForm*>("oTimeline")->isHidden());
    QVERIFY(w.findChild<QSlider*>("PlaybackSpeed")->isHidden());

    QSignalSpy lives(&w, &WallCtrlWindow::live_view);
    QSignalSpy pauses(&w, &WallCtrlWindow::pause_play);
    if (play->isEnabled())
        play->click();
    // Stays empty when neither signal came, which is what rows with an empty click column expect.
    QString emitted;
    if (lives.size())
        emitted = "live_view";
    if (pauses.size())
        emitted = pauses[0][0].toBool() ? "pause" : "resume";
    QCOMPARE(emitted, click);
    // The click has unchecked the button, so its tooltip must now offer the opposite action.
    if (checkable)
        QCOMPARE(play->toolTip(), QStringLiteral("Play"));
    SimControl::SetChannelRights(chn, -1);
}

// Compares the split buttons with the layouts that the screen itself offers, so the test holds for
// whatever the demo wall allows. The buttons stand for layouts 0, 3, 11 and 15.
void TstWallCtrlWindow::layouts()
{
    WallFixture f;
    QVERIFY(f.Open(kPzWall, 2));
    WallCtrlWindow w;
    w.SetCurPane(f.Pane(0));
    std::list<tagVideoLayout> items;
    QVERIFY(f.screen->GetLayoutItems(items));
    const QList<VIDEO_LAYOUT_E> offered(items.begin(), items.end());
    QCOMPARE(Btn(w, "WallScreen1")->isEnabled(), offered.contains(VIDEO_LAYOUT_0));
    QCOMPARE(Btn(w, "WallScreen4")->isEnabled(), offered.contains(VIDEO_LAYOUT_3));
    QCOMPARE(Btn(w, "WallScreen9")->isEnabled(), offered.contains(VIDEO_LAYOUT_11));
    QCOMPARE(Btn(w, "WallScreen16")->isEnabled(), offered.contains(VIDEO_LAYOUT_15));
    QCOMPARE(Btn(w, "WallScreenLayout")->isEnabled(), !offered.isEmpty());

    QList<int> spy;
    connect(&w, &WallCtrlWindow::set_layout, this, [&](VIDEO_LAYOUT_E l) { spy << int(l); });
    // The signal is raised through the meta-object, which works for disabled buttons too. All four
    // assignments are thus checked even if the wall does not offer each split.
    for (const char* name : {"WallScreen1", "WallScreen4", "WallScreen9", "WallScreen16"})
        QMetaObject::invokeMethod(Btn(w, name), "clicked");
    QCOMPARE(spy.size(), 4);
    QCOMPARE(spy[0], int(VIDEO_LAYOUT_0));
    QCOMPARE(spy[1], int(VIDEO_LAYOUT_3));
    QCOMPARE(spy[2], int(VIDEO_LAYOUT_11));
    QCOMPARE(spy[3], int(VIDEO_LAYOUT_15));

    // A capability without layouts disables all five.
    f.cap.nLayoutMode = 0;
    // The changed capability shows once the sub-window is set again; setting the same one must not
    // be skipped as no change.
    w.SetCurPane(f.Pane(0));
    for (const char* name : {"WallScreen1", "WallScreen4", "WallScreen9", "WallScreen16", "WallScreenLayout"})
        QVERIFY2(!Btn(w, name)->isEnabled(), name);
}

// A disabled split says why; an offered one has no tooltip.
void TstWallCtrlWindow::splitTips_data()
{
    // Layout mode 0 offers no splits, 1 offers them to windows of one screen, and 2 goes by the
    // decoder's list. An empty tip also means that the buttons are enabled.
    QTest::addColumn<int>("layoutMode");
    QTest::addColumn<int>("wnd"); // 0: no window selected
    QTest::addColumn<qlonglong>("bind"); // the window's decoding channel, 0: as stored
    QTest::addColumn<QString>("tip");
    const QString large = QStringLiteral("A window larger than one screen cannot be split on this wall.");
    // The demo's outputs offer every split; window 1 spans two screens, window 3 one.
    QTest::newRow("nothing selected") << 2 << 0 << 0LL << "Select a window on the wall first.";
    QTest::newRow("decoder offers none") << 0 << 3 << 0LL << "The wall's decoder offers no split layouts.";
    QTest::newRow("one-screen rule, one screen") << 1 << 3 << 0LL << "";
    // Window 1 spans two screens, so mode 1 refuses it. The next row takes the same window in mode
    // 2, where its size no longer matters.
    QTest::newRow("one-screen rule, two screens") << 1 << 1 << 0LL << large;
    QTest::newRow("decoder's list") << 2 << 1 << 0LL << "";
    QTest::newRow("channel without splits")
        << 2 << 3 << qlonglong(MakeChnId(1, 1)) << "The window's decoder does not offer this split.";
}

void TstWallCtrlWindow::splitTips()
{
    QFETCH(int, layoutMode);
    QFETCH(int, wnd);
    QFETCH(qlonglong, bind);
    QFETCH(QString, tip);
    WallFixture f;
    // The fixture needs a window to open even when the row selects none; window 3 then stands in,
    // and the page is given a null sub-window below.
    QVERIFY(f.Open(kDcWall, wnd ? wnd : 3));
    f.cap.nLayoutMode = layoutMode;
    // A row with its own decoding channel replaces the window's binding before the page looks at
    // it. 0 keeps the stored one.
    if (bind) {
        CVideoWallSceneWndBean rec = f.screen->GetWndInfo();
        rec.lBindChn = bind;
        f.screen->SetWndInfo(rec);
    }
    WallCtrlWindow w;
    w.SetCurPane(wnd ? f.Pane(0) : nullptr);
    for (const char* name : {"WallScreen1", "WallScreen4", "WallScreen9", "WallScreen16"}) {
        // Enabled and without a tooltip, or disabled with the reason: the two must go together on
        // each of the four buttons.
        QCOMPARE(Btn(w, name)->isEnabled(), tip.isEmpty());
        QCOMPARE(Btn(w, name)->toolTip(), tip);
    }
    QPushButton* more = Btn(w, "WallScreenLayout");
    // The fifth button keeps its own name and adds the reason on a second line.
    QCOMPARE(more->toolTip(), tip.isEmpty() ? QStringLiteral("More Layout") : "More Layout\n" + tip);
}

// Every window of every demo scene offers the split it holds: the demo and the rule agree
// (the DC wall's "Night" holds a nine-way window over the whole wall).
void TstWallCtrlWindow::demoWindowsOfferTheirSplits()
{
    // Collects notices from the beginning, so that the last check covers the opening of every
    // window visited.
    Notices notices;
    CServiceManager* svc = CServiceManager::GetInstance();
    int windows = 0;
    for (WALL_ID wallId : {kDcWall, kPzWall, WALL_ID(3)}) {
        std::list<CVideoWallSceneInfo> scenes;
        QCOMPARE(svc->VideoWallGetSceneList(wallId, scenes), 0);
        for (const CVideoWallSceneInfo& info : scenes) {
            // The scene is made the current one first, since the window list below is read from
            // the current scene.
            QCOMPARE(svc->VideoWallEnableScene(wallId, info.lSceneId), 0);
            CVideoWallScene scene;
            QCOMPARE(svc->VideoWallGetCurScene(wallId, -1, scene), 0);
            for (const CVideoWallSceneWndBean& rec : scene.lstWnd) {
                // An unsplit window holds no split that would have to be offered.
                if (rec.nLayout == VIDEO_LAYOUT_0)
                    continue;
                WallFixture f;
                // Opened anew for each window, because a fixture shows one window at a time.
                QVERIFY(f.Open(wallId, rec.nWndId));
                std::list<tagVideoLayout> items;
                QVERIFY(f.screen->GetLayoutItems(items));
                const QString where
                    = QStringLiteral("wall %1 scene %2 window %3")
                          .arg(wallId)
                          .arg(QString::fromStdString(info.strName), QString::fromStdString(rec.strName));
                QVERIFY2(std::find(items.begin(), items.end(), rec.nLayout) != items.end(), qPrintable(where));
                // For nine-way windows the check goes one step further, from the offered list to
                // the button that stands for it.
                if (rec.nLayout == VIDEO_LAYOUT_11) {
                    WallCtrlWindow w;
                    w.SetCurPane(f.Pane(0));
                    QVERIFY2(Btn(w, "WallScreen9")->isEnabled(), qPrintable(where));
                }
                ++windows;
            }
        }
    }
    // Without this the test would pass if the loops had met no split window at all.
    QVERIFY(windows >= 3);
    notices.Settle();
    QCOMPARE(notices.texts, QStringList());
}

// Opens the layout pop-up from its button, checks where it appears, passes a choice through it and
// closes it with the same button.
void TstWallCtrlWindow::layoutPopup()
{
    WallFixture f;
    QVERIFY(f.Open(kPzWall, 2));
    WallCtrlWindow w;
    w.resize(816, 161);
    // Low on the screen: the pop-up above the button fits there.
    w.move(0, 400);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.SetCurPane(f.Pane(0));
    QPushButton* more = Btn(w, "WallScreenLayout");
    QVERIFY(more->isEnabled());
    PlayCtrlLayout* pop = w.GetLayoutPopup();
    more->click();
    QVERIFY(pop->isVisible());
    QCOMPARE(pop->mapToGlobal(QPoint(0, 0)).x(), more->mapToGlobal(QPoint(0, 0)).x());
    // The pop-up's lower edge must lie at or above the button's upper edge, so it does not cover
    // the button that closes it.
    QVERIFY(pop->mapToGlobal(QPoint(0, pop->height())).y() <= more->mapToGlobal(QPoint(0, 0)).y());
    QList<int> spy;
    connect(&w, &WallCtrlWindow::set_layout, this, [&](VIDEO_LAYOUT_E l) { spy << int(l); });
    emit pop->OnClickLayout(VIDEO_LAYOUT_11);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy[0], int(VIDEO_LAYOUT_11));
    // The test leaves open whether a choice closes the pop-up. It is opened again if needed, so
    // that the next click has to close it.
    if (!pop->isVisible())
        more->click();
    more->click();
    QVERIFY(!pop->isVisible());
}

// The rows separate a playback with a known record source from one without. The first must bring
// up the timeline; the other two must leave its visibility as it was.
void TstWallCtrlWindow::playbackWithVisiblePlayer_data()
{
    QTest::addColumn<bool>("searched"); // played through the search dialog, else a record in state 4
    QTest::addColumn<bool>("shownBefore"); // the timeline's visibility before the sub-window is shown
    QTest::addColumn<bool>("shownAfter");
    QTest::newRow("backup source") << true << false << true;
    QTest::newRow("no source, timeline hidden") << false << false << false;
    QTest::newRow("no source, timeline shown") << false << true << true;
}

// Shows a sub-window in playback whose player is visible and checks that the page takes over its
// speed, its play state and its records.
void TstWallCtrlWindow::playbackWithVisiblePlayer()
{
    QFETCH(bool, searched);
    QFETCH(bool, shownBefore);
    QFETCH(bool, shownAfter);
    const QDate day = QDate::currentDate();
    auto at = [&](int h) { return int(QDateTime(day, QTime(h, 0)).toSecsSinceEpoch()); };
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    WallPane* pane = f.Pane(0);
    const CHN_ID chn = pane->GetSubWndInfo().lChnId;
    // The one recording runs from 08:00 to 09:00, so the 08:30 that PlayBackupOnWall() picks lies
    // inside it.
    QVERIFY(SimControl::SetRecordings(chn, RECORD_SRC_BACKUP, at(0), at(23), {{at(8), at(9), 18}}));
    SimControl::SetNow(at(12));  // the recording is over, at whatever hour the test runs
    // The player is the sub-window's preview, opened while it played live.
    pane->OnPreview();
    VideoPlay* player = pane->GetPreview();
    QVERIFY(player);
    if (searched) {
        PlayBackupOnWall(pane);
        QCOMPARE(pane->GetRecordSrc(), int(RECORD_SRC_BACKUP));
    } else {
        // Writing the state alone gives a playback that no search has started, so the record
        // source stays 0.
        CVideoWallSceneSubWndInfo sub = pane->GetSubWndInfo();
        sub.nState = WALL_SUBWND_PLAYBACK;
        pane->SetSubWndInfo(sub);
        QCOMPARE(pane->GetRecordSrc(), 0);
    }
    QCOMPARE(pane->GetSubWndInfo().nState, int(WALL_SUBWND_PLAYBACK));
    // Starting the wall playback took the preview out; shown again as a visible player.
    player->show();
    // A new wall playback runs at normal speed: code 3, slider position 7, "1x".
    const int code = pane->GetPlaySpeed();
    QCOMPARE(code, 3);
    const int pos = 7;

    WallCtrlWindow w;
    w.SetCtrlVisible(true, true, 1);
    auto* slider = w.findChild<QSlider*>("PlaybackSpeed");
    // Moves the slider away from 7 while nothing is connected yet. Setting the sub-window must
    // then really move it, and this first change is not recorded.
    slider->setValue(0);
    auto* timeline = w.findChild<PlayBackTimelineForm*>("oTimeline");
    timeline->setVisible(shownBefore);
    QList<int> speeds;
    connect(&w, &WallCtrlWindow::speed_play, this, [&](tagPlaybackSpeed v) { speeds << int(v); });
    w.SetCurPane(pane);
    QCOMPARE(slider->value(), pos);
    QVERIFY(!slider->isHidden());
    QCOMPARE(w.findChild<QLabel*>("WallPlayBackSpeed")->text(), QStringLiteral("1x"));
    // Moving the slider to the current speed emits that speed once. A second entry would mean that
    // the page had passed through another position.
    QCOMPARE(speeds, QList<int>{code});
    QPushButton* play = Btn(w, "WallBtnPlay");
    QVERIFY(play->isEnabled());
    QVERIFY(play->isCheckable());
    QVERIFY(play->isChecked());
    QCOMPARE(play->toolTip(), QStringLiteral("Pause"));
    QCOMPARE(timeline->Channel(), chn);
    const RECORD_LIST shownRecords = timeline->GetRecords().value(RECORD_SRC_BACKUP);
    QCOMPARE(shownRecords.size(), pane->GetRecords()->value(RECORD_SRC_BACKUP).size());
    // A playback that did not come from the search has no records, and the timeline must show none
    // instead of inventing some.
    QCOMPARE(shownRecords.empty(), !searched);
    QCOMPARE(!timeline->isHidden(), shownAfter);
    if (searched) {
        auto* rows = timeline->findChild<QTableView*>("tableView");
        // Only the row of the source being played remains: the first two are hidden and the third
        // is shown.
        QVERIFY(rows->isRowHidden(0));
        QVERIFY(rows->isRowHidden(1));
        QVERIFY(!rows->isRowHidden(2));
    }
}

// The slider position is the index into both lists, so they must keep the same order and length.
// Position 7, for example, reads "1x" and sends code 3.
void TstWallCtrlWindow::speed_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    // The wall's own codes: "-4" is 302 and "4" is 202 here.
    const QStringList texts{"-16x", "-8x", "-4x", "-2x", "-1x", "1/4x", "1/2x", "1x", "2x", "4x", "8x", "16x"};
    const QList<int> codes{304, 303, 302, 104, 103, 1, 2, 3, 4, 202, 203, 204};
    for (int i = 0; i < texts.size(); ++i)
        QTest::addRow("%s", qPrintable(texts[i])) << i << texts[i] << codes[i];
}

void TstWallCtrlWindow::speed()
{
    QFETCH(int, pos);
    QFETCH(QString, text);
    QFETCH(int, code);
    WallCtrlWindow w;
    auto* slider = w.findChild<QSlider*>("PlaybackSpeed");
    // Twelve entries in the table make 11 the last position.
    QCOMPARE(slider->maximum(), 11);
    // setValue() signals nothing when the value stays the same, so the slider starts somewhere
    // else: at 11 for position 0, at 0 for the others. The connection follows afterwards and sees
    // just the move under test.
    slider->setValue(pos == 0 ? 11 : 0);
    QList<int> spy;
    connect(&w, &WallCtrlWindow::speed_play, this, [&](tagPlaybackSpeed v) { spy << int(v); });
    slider->setValue(pos);
    QCOMPARE(w.findChild<QLabel*>("WallPlayBackSpeed")->text(), text);
    QCOMPARE(spy, QList<int>{code});
    // Positions outside the table change nothing.
    spy.clear();
    // The slot is called directly because the slider would limit the value to its own range and 12
    // would never get through.
    w.OnSpeedChanged(12);
    w.OnSpeedChanged(-1);
    QCOMPARE(spy.size(), 0);
    QCOMPARE(w.findChild<QLabel*>("WallPlayBackSpeed")->text(), text);
}

// The tooltip names what a click would do, not the present state: a checked lock button says
// "Unlock".
void TstWallCtrlWindow::lockTooltip()
{
    WallFixture f;
    QVERIFY(f.Open(kPzWall, 1));
    WallCtrlWindow w;
    w.SetCtrlVisible(true, true, 1);
    w.SetCurPane(f.Pane(0));
    QPushButton* lock = Btn(w, "WallBtnLock");
    QVERIFY(lock->isEnabled());
    // The starting state comes from the demo wall, so the expectations are written for both cases.
    const bool was = lock->isChecked();
    QCOMPARE(lock->toolTip(), was ? QStringLiteral("Unlock") : QStringLiteral("Lock"));
    QSignalSpy spy(&w, &WallCtrlWindow::set_lock);
    lock->click();
    QCOMPARE(spy.size(), 1);
    // The tooltip turns over with the click itself; no answer from the wall is awaited.
    QCOMPARE(lock->toolTip(), was ? QStringLiteral("Lock") : QStringLiteral("Unlock"));
    // Window operations off: Bottom, Lock and Close Window go; full screen stays.
    w.SetCtrlVisible(true, false, 1);
    QVERIFY(lock->isHidden());
    QVERIFY(Btn(w, "WallBtnBottom")->isHidden());
    QVERIFY(TextBtn(w, "Close Window")->isHidden());
    QVERIFY(!Btn(w, "WallFullScreen")->isHidden());
}

// Sends the sequence list's signals as if its rows had been used and follows each request to the
// service or back into the sub-window.
void TstWallCtrlWindow::sequenceListRequests()
{
    const CHN_ID chn = MakeChnId(3, 1);
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    WallPane* pane = f.Pane(1);
    CVideoWallSceneSubWndInfo sub = pane->GetSubWndInfo();
    sub.lChnId = chn;
    sub.nState = WALL_SUBWND_LIVE;
    pane->SetSubWndInfo(sub);
    WallCtrlWindow w;
    w.SetCurPane(pane);
    auto* list = w.findChild<PatrolList*>("oPatrolList");
    // Calls made while opening the wall and filling the page must not count as preset requests.
    SimControl::ClearCalls();
    emit list->change_preset(pane, chn, 4);
    emit list->change_preset(f.Pane(2), chn, 5); // not the shown sub-window
    const auto presets = SimControl::CallsOf("PtzGotoPreset");
    // Two requests were sent, but the one for another sub-window has to be dropped, which leaves a
    // single call.
    QCOMPARE(int(presets.size()), 1);
    // The preset number ends the recorded arguments, so this shows that the request for 4 went
    // through and not the one for 5.
    QVERIFY2(QString::fromStdString(presets[0].args).endsWith("=4"), presets[0].args.c_str());
    emit list->change_stream(pane, 1);
    // The new stream reaches the sub-window's record some time after the signal, so the value is
    // polled.
    QTRY_COMPARE_WITH_TIMEOUT(pane->GetSubWndInfo().nStream, 1, kServiceWaitMs);
    emit list->delete_all(pane);
    // An emptied sub-window has channel 0, and this too arrives with a delay.
    QTRY_COMPARE_WITH_TIMEOUT(pane->GetSubWndInfo().lChnId, 0LL, kServiceWaitMs);
}

HALVERN_TEST_MAIN(TstWallCtrlWindow)
#include "tst_wall_ctrl_window.moc"
} // namespace tst_wall_ctrl_window
