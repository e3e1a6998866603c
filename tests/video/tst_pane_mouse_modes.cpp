// A pane's display ratio, digital zoom, fisheye mode, smart areas and hand-over to a
// video wall, against the stand-in and its media engine; the ratio's pictures on an
// X screen.
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

#include "action_manager.h"
#include "next_dialog.h"
#include "notices.h"
#include "pane_page_hooks.h"
#include "smart_search.h"
#include "svc_settings.h"
#include "test_main.h"
#include "tst_pane_mouse_support.h"
#include "tst_playback_mgr_ts.h"
#include "txt_err_code.h"
#include "ui_video_play_ctrl.h"
#include "video_play_ctrl.h"
#include "video_play_status_bean.h"
#include "video_ptz_manager.h"
#include "wall_pane.h"
#include "wall_scene.h"
#include "wall_screen.h"
#include "wall_select_dlg.h"
#include "wall_types.h"

namespace tst_pane_mouse_modes {

using namespace panemouse;

namespace {

// Reads the whole video configuration, changes one field and writes it back, so the other settings
// survive. The tests call it before they create a pane. A failed QCOMPARE marks the test as failed
// but returns only from this helper.
void SetMousePtz(bool on)
{
    CVideoParam video;
    Svc()->GetSysConfig(SYS_CFG_VIDEO, &video);
    video.nShortPtzCtrl = on ? 1 : 0;
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_VIDEO, &video), 0);
}

} // namespace

class TstPaneMouseModes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();
    void displayRatio_data();
    void displayRatio();
    void displayRatioFailure();
    void ratioPictures();
    void digitalZoomToggles();
    void digitalZoomEndsThreeD();
    void digitalOff_data();
    void digitalOff();
    void fisheyeMode_data();
    void fisheyeMode();
    void fisheyeFailureNotice();
    void releaseFisheyeMouse();
    void smartAreasWithoutGrid();
    void smartAreaDrawing();
    void handOverToWall();
    void handOverWithoutChoice();

private:
    std::unique_ptr<TestSite> m_site;
    // Created after the site and released before it, so it records only while the site is there.
    std::unique_ptr<Notices> m_notices;
};

void TstPaneMouseModes::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    // Comes last, so notices raised while the site starts and logs in are not mixed with those of
    // the test.
    m_notices.reset(new Notices());
}

void TstPaneMouseModes::cleanup()
{
    // The result is kept and checked at the very end. A failing QVERIFY2 returns at once and would
    // otherwise skip the teardown below.
    const bool dialogsCame = DisarmNextDialogs();
    m_notices.reset();
    // An empty opener takes away the one that the hand-over tests install, so it does not carry
    // over into the next test.
    PanePageHooks::InstallWallPicker(PanePageHooks::WallPickerOpener());
    SimControl::FlushEvents();
    m_site.reset();
    QVERIFY2(dialogsCame, "an awaited dialog never opened");
}

// The scale column is the mode passed to the library: 1 keeps the picture's proportions, 0 fills
// the pane.
void TstPaneMouseModes::displayRatio_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("scale");
    QTest::newRow("Scale") << "Scale" << 1;
    QTest::newRow("Stretch") << "Stretch" << 0;
}

void TstPaneMouseModes::displayRatio()
{
    QFETCH(QString, entry);
    QFETCH(int, scale);
    VideoPlay pane(true, 0, 0);
    pane.resize(400, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QVERIFY(PlayLive(pane, kGate));
    // Start from the other ratio, with digital zoom on and zoomed in.
    QCOMPARE(Svc()->AvSetRenderScale(pane.GetPlayWnd(), 1 - scale), 0);
    QVERIFY(QMetaObject::invokeMethod(&pane, "onClickZoom"));
    QVERIFY(pane.GetPtzManager()->IsFullView());
    SimControl::ClearCalls();

    ActionManager* actions = pane.GetActions();
    (entry == "Scale" ? actions->actScale : actions->actStretch)->trigger();
    // The mode is part of the match, so a call with the wrong ratio does not count.
    QCOMPARE(int(CallsWith("AvSetRenderScale", Wnd(pane) + " mode=" + std::to_string(scale)).size()), 1);
    QCOMPARE(pane.GetPlayState().nDisplayRatio, scale);
    // Changing the ratio must also end digital zoom, once in the library and with the pane's own
    // zoom area back at full size.
    QCOMPARE(CountOf("AvStopDigital", pane), 1);
    QCOMPARE(SimControl::ViewOf(pane.GetPlayWnd()).digitalStatus, 0);
    // The expected area starts at (0, 0) and has the size of the pane rectangle, so no zoomed part
    // is left over.
    QCOMPARE(pane.GetPtzManager()->GetZoomArea(),
        QRectF(0, 0, pane.GetPtzManager()->GetPaneRect().width(), pane.GetPtzManager()->GetPaneRect().height()));
    // The next menu checks the entry, as the library reports it.
    MenuOf(&pane);
    // Read only after the menu has been built again, since that is when the check marks are
    // brought up to date.
    QCOMPARE(actions->actScale->isChecked(), scale == 1);
    QCOMPARE(actions->actStretch->isChecked(), scale == 0);
    QVERIFY(m_notices->texts.isEmpty());
}

void TstPaneMouseModes::displayRatioFailure()
{
    VideoPlay pane(true, 0, 0);
    QVERIFY(PlayLive(pane, kGate));
    // Makes the library answer the ratio call with 2020, so the pane has to deal with a refusal.
    SimControl::ForceResult("AvSetRenderScale", 2020, 1);
    SimControl::ClearCalls();
    QVERIFY(QMetaObject::invokeMethod(&pane, "onScale"));
    m_notices->Settle();
    QCOMPARE(m_notices->types, QList<int>{0});
    // The expected text is looked up by code, so the test does not depend on its wording.
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2020)});
    // A successful Scale would have recorded 1. After the refusal the record stays at 0 and
    // digital zoom is left alone.
    QCOMPARE(pane.GetPlayState().nDisplayRatio, 0);
    QCOMPARE(CountOf("AvStopDigital", pane), 0);
}

void TstPaneMouseModes::ratioPictures()
{
    // A 4:3 picture in a wide pane: bars beside it in Scale, the whole pane in Stretch.
    QTemporaryDir dir;
    const QString file = dir.filePath("ratio.ts");
    QVERIFY(pbmgr::WriteTestTs(file, 30));
    VideoPlay pane(true, 0, 0);
    // At 120 high a 4:3 picture is 160 wide, so in Scale it covers x from 160 to 320, with a bar
    // 160 wide on either side. The side sample at 480 / 16 = 30 falls well inside the left bar.
    pane.resize(480, 120);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QCOMPARE(Svc()->AvFilePlay(pane.GetPlayWnd(), file.toLocal8Bit().constData()), 0);
    // Samples at mid height: beside the picture and in its middle, on a bright frame.
    auto samples = [&](QRgb& side, QRgb& middle) {
        QWidget* surface = pane.findChild<QWidget*>("mediaSurface");
        if (!surface)
            return false;
        const QImage shot = surface->grab().toImage();
        const int y = shot.height() / 2;
        side = shot.pixel(shot.width() / 16, y);
        middle = shot.pixel(shot.width() / 2, y);
        return qGray(middle) > 60;
    };
    QRgb side = 0;
    QRgb middle = 0;

    QVERIFY(QMetaObject::invokeMethod(&pane, "onScale"));
    // A grey value below 8 counts as black, which leaves room for small rendering differences.
    QTRY_VERIFY_WITH_TIMEOUT(samples(side, middle) && qGray(side) < 8, kServiceWaitMs);
    QVERIFY(QMetaObject::invokeMethod(&pane, "OnStretch"));
    // In Stretch the picture reaches the side sample, so side and middle must be about equally
    // bright; up to 11 grey levels of difference pass.
    QTRY_VERIFY_WITH_TIMEOUT(samples(side, middle) && qAbs(qGray(side) - qGray(middle)) < 12, kServiceWaitMs);

    // The window keeps its ratio for the next play.
    QVERIFY(QMetaObject::invokeMethod(&pane, "onScale"));
    QCOMPARE(Svc()->AvStopPlay(pane.GetPlayWnd()), 0);
    // Waits until the old surface is gone, so the samples that follow cannot come from the first
    // play.
    QTRY_VERIFY_WITH_TIMEOUT(pane.findChild<QWidget*>("mediaSurface") == nullptr, kServiceWaitMs);
    QCOMPARE(Svc()->AvFilePlay(pane.GetPlayWnd(), file.toLocal8Bit().constData()), 0);
    // No ratio is set between the two plays, so the black bar here must come from the setting that
    // was kept.
    QTRY_VERIFY_WITH_TIMEOUT(samples(side, middle) && qGray(side) < 8, kServiceWaitMs);
}

void TstPaneMouseModes::digitalZoomToggles()
{
    // Mouse PTZ has to be on in the settings, otherwise its switching off and on again could not
    // be observed.
    SetMousePtz(true);
    VideoPlay pane(true, 0, 0);
    QVERIFY(PlayLive(pane, kPtzCamera));
    // Brings the pane in line with what is playing; the check after it makes sure that mouse PTZ
    // is armed before the first click.
    pane.RefreshPlayStatus();
    QVERIFY(pane.GetPtzManager()->IsMousePtzOn());
    QPushButton* zoom = pane.GetCtrl()->ui->btnZoom;
    SimControl::ClearCalls();

    QVERIFY(QMetaObject::invokeMethod(&pane, "onClickZoom"));
    SimControl::PaneView view = SimControl::ViewOf(pane.GetPlayWnd());
    QCOMPARE(view.digitalStatus, 1);
    QCOMPARE(view.digitalZoom, 1);
    // Turning zoom on also switches 3D positioning off, since both would use the same mouse input.
    QCOMPARE(int(CallsWith("AvSet3DPosition", Wnd(pane) + " on=0").size()), 1);
    QVERIFY(zoom->isChecked());
    // The tooltip names what the next click will do, not the current state.
    QCOMPARE(zoom->toolTip(), QString("Disable Digital Zoom"));
    QVERIFY(!pane.GetPtzManager()->IsMousePtzOn());
    QVERIFY(pane.GetPtzManager()->IsFullView());

    QVERIFY(QMetaObject::invokeMethod(&pane, "onClickZoom"));
    view = SimControl::ViewOf(pane.GetPlayWnd());
    QCOMPARE(view.digitalStatus, 0);
    QCOMPARE(view.digitalZoom, 0);
    // Matches calls with either value. The total is still 1, so turning zoom off made no further
    // 3D call and did not bring 3D back.
    QCOMPARE(int(CallsWith("AvSet3DPosition", Wnd(pane)).size()), 1);
    QVERIFY(!zoom->isChecked());
    QCOMPARE(zoom->toolTip(), QString("Enable Digital Zoom"));
    // Closing zoom gives the mouse back to PTZ and has its timer running again, without a new
    // play.
    QVERIFY(pane.GetPtzManager()->IsMousePtzOn());
    QVERIFY(pane.GetPtzManager()->IsTimerActive());
}

void TstPaneMouseModes::digitalZoomEndsThreeD()
{
    VideoPlay pane(true, 0, 0);
    QVERIFY(PlayLive(pane, kPtzCamera));
    // 3D is switched on directly in the library, so the pane learns of it only through the refresh
    // that follows.
    QCOMPARE(Svc()->AvSet3DPosition(pane.GetPlayWnd(), 1), 0);
    pane.RefreshPlayStatus();
    QCOMPARE(pane.GetPlayState().n3DPos, 1);
    QVERIFY(QMetaObject::invokeMethod(&pane, "onClickZoom"));
    // 3D positioning stays off with digital zoom on.
    QCOMPARE(SimControl::ViewOf(pane.GetPlayWnd()).threeD, 0);
    QCOMPARE(SimControl::ViewOf(pane.GetPlayWnd()).digitalStatus, 1);
    // Both sides must agree: the library's view above and the pane's own record here.
    QCOMPARE(pane.GetPlayState().n3DPos, 0);
}

// What each mode ends: 0 closes zoom and 3D but keeps mouse PTZ armed, 1 disarms it and closes
// zoom, 2 disarms it and closes 3D, 3 does all of it. Values outside that range, such as 4 and -1,
// change nothing.
void TstPaneMouseModes::digitalOff_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("disarmed");
    QTest::addColumn<bool>("zoomClosed");
    QTest::addColumn<bool>("threeDClosed");
    QTest::newRow("0") << 0 << false << true << true;
    QTest::newRow("1") << 1 << true << true << false;
    QTest::newRow("2") << 2 << true << false << true;
    QTest::newRow("3") << 3 << true << true << true;
    QTest::newRow("4") << 4 << false << false << false;
    QTest::newRow("-1") << -1 << false << false << false;
}

void TstPaneMouseModes::digitalOff()
{
    QFETCH(int, mode);
    QFETCH(bool, disarmed);
    QFETCH(bool, zoomClosed);
    QFETCH(bool, threeDClosed);
    SetMousePtz(true);
    VideoPlay pane(true, 0, 0);
    QVERIFY(PlayLive(pane, kPtzCamera));
    pane.RefreshPlayStatus();
    QVERIFY(pane.GetPtzManager()->IsMousePtzOn());
    // Zoom and 3D come on in the library and the record, mouse PTZ still armed.
    QCOMPARE(Svc()->AvSetDigitalStatus(pane.GetPlayWnd()), 0);
    QCOMPARE(Svc()->AvSetDigitalZoom(pane.GetPlayWnd(), 1), 0);
    QCOMPARE(Svc()->AvSet3DPosition(pane.GetPlayWnd(), 1), 0);
    // The library was changed without the pane taking part, so its record and button are set by
    // hand to match.
    pane.GetStatusBean()->status.nDigitalZoom = 1;
    pane.GetStatusBean()->status.n3DPos = 1;
    pane.GetCtrl()->ui->btnZoom->setChecked(true);

    pane.SetDigitalOff(mode);
    const SimControl::PaneView view = SimControl::ViewOf(pane.GetPlayWnd());
    // The columns say what is ended, so each expected state is the opposite of its column.
    QCOMPARE(pane.GetPtzManager()->IsMousePtzOn(), !disarmed);
    QCOMPARE(view.digitalStatus, zoomClosed ? 0 : 1);
    QCOMPARE(view.digitalZoom, zoomClosed ? 0 : 1);
    QCOMPARE(pane.GetCtrl()->ui->btnZoom->isChecked(), !zoomClosed);
    QCOMPARE(view.threeD, threeDClosed ? 0 : 1);
}

// The pane under test has id 2. The last row addresses pane 5 and must leave it untouched.
void TstPaneMouseModes::fisheyeMode_data()
{
    QTest::addColumn<int>("pane");
    QTest::addColumn<bool>("on");
    QTest::newRow("on") << 2 << true;
    QTest::newRow("off") << 2 << false;
    QTest::newRow("another pane") << 5 << true;
}

void TstPaneMouseModes::fisheyeMode()
{
    QFETCH(int, pane);
    QFETCH(bool, on);
    SetMousePtz(true);
    VideoPlay video(true, 2, 0);
    QVERIFY(PlayLive(video, kFisheye));
    QVERIFY(QMetaObject::invokeMethod(&video, "onClickZoom"));
    // Evaluates mouse PTZ again after the zoom click. The result is stored, not assumed, because
    // the off row expects exactly this state to remain.
    video.GetPtzManager()->UpdateMousePtz();
    const bool armedBefore = video.GetPtzManager()->IsMousePtzOn();
    QPushButton* zoom = video.GetCtrl()->ui->btnZoom;
    zoom->setVisible(!on);
    QSignalSpy style(&video, &VideoPlay::set_panestyle);
    SimControl::ClearCalls();

    // The second argument is the fix mode and the third the PTZ mode, while the library call
    // checked below lists ptz=9 before fix=2.
    video.SetFisheyePtzFixMode(pane, 2, 9, on);
    // A call meant for another pane must end early: no signal, no library call and no change to
    // the fisheye flag.
    if (pane != 2) {
        QCOMPARE(style.count(), 0);
        QVERIFY(SimControl::Calls().empty());
        QCOMPARE(video.GetStatusBean()->fisheyeMode, false);
        return;
    }
    QCOMPARE(style.count(), 1);
    QCOMPARE(style.at(0).at(0).toInt(), 2);
    QCOMPARE(int(CallsWith("AvSetFishEyePtzFixMode", Wnd(video) + " ptz=9 fix=2").size()), 1);
    QCOMPARE(video.GetStatusBean()->fisheyeMode, on);
    QCOMPARE(video.IsFisheyeActive(), on);
    // isHidden tells whether the button itself was hidden. isVisible would be false in any case,
    // as this pane is never shown.
    QCOMPARE(zoom->isHidden(), on);
    // Turning on ends digital zoom and mouse PTZ; turning off leaves them.
    QCOMPARE(SimControl::ViewOf(video.GetPlayWnd()).digitalStatus, on ? 0 : 1);
    QCOMPARE(video.GetPtzManager()->IsMousePtzOn(), on ? false : armedBefore);
    QVERIFY(m_notices->texts.isEmpty());
}

void TstPaneMouseModes::fisheyeFailureNotice()
{
    VideoPlay pane(true, 0, 0);
    QVERIFY(PlayLive(pane, kFisheye));
    // The library refuses the mode with 2020. The style signal is still expected once, along with
    // a single notice carrying the error text.
    SimControl::ForceResult("AvSetFishEyePtzFixMode", 2020, 1);
    QSignalSpy style(&pane, &VideoPlay::set_panestyle);
    pane.SetFisheyePtzFixMode(0, 0, 1, true);
    QCOMPARE(style.count(), 1);
    m_notices->Settle();
    QCOMPARE(m_notices->types, QList<int>{0});
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2020)});
}

// The release goes out only if the camera is capable of fisheye and the mode is on. The first pane
// covers the mode missing, the second the capability missing.
void TstPaneMouseModes::releaseFisheyeMouse()
{
    VideoPlay pane(true, 0, 0);
    QVERIFY(PlayLive(pane, kFisheye));
    SimControl::ClearCalls();
    // Capable but not in fisheye mode: nothing.
    pane.ReleaseFisheyeMouse();
    QCOMPARE(CountOf("AvFishEyeOnMouseEvent", pane), 0);
    pane.SetFisheyeMode(true);
    pane.ReleaseFisheyeMouse();
    // Exactly one event with mode, value and position all zero; the earlier call outside fisheye
    // mode added none.
    QCOMPARE(int(CallsWith("AvFishEyeOnMouseEvent", Wnd(pane) + " mode=0 0 value=0 0,0").size()), 1);

    // In fisheye mode without the capability: nothing.
    VideoPlay plain(true, 1, 0);
    QVERIFY(PlayLive(plain, kGate));
    plain.SetFisheyeMode(true);
    plain.ReleaseFisheyeMouse();
    QCOMPARE(CountOf("AvFishEyeOnMouseEvent", plain), 0);
}

void TstPaneMouseModes::smartAreasWithoutGrid()
{
    VideoPlay pane(false, 0, 1);
    SimControl::ClearCalls();
    // With no grid attached the request stops at a log entry, before any smart area call reaches
    // the library.
    pane.SetSmartAreaDrawing(true);
    QVERIFY(TestSite::Logged(3, "SmartSearch is null"));
    QCOMPARE(CountOf("AvSetSmartAreaStatus", pane), 0);
    // Without clearing, the message from the first request would satisfy the second check as well.
    SimControl::ClearLog();
    QVERIFY(QMetaObject::invokeMethod(&pane, "OnOpenSmartAreaDrea"));
    QVERIFY(TestSite::Logged(3, "SmartSearch is null"));
}

void TstPaneMouseModes::smartAreaDrawing()
{
    VideoPlay pane(false, 0, 1);
    pane.resize(440, 360);
    QVERIFY(PlayRecording(pane));
    CSmartSearch grid;
    pane.AttachSmartSearch(true, &grid);
    QVERIFY(pane.GetStatusBean()->smartSearchAttached);
    // Zoom is on beforehand, so the check after drawing starts can show that drawing closes it.
    QVERIFY(QMetaObject::invokeMethod(&pane, "onClickZoom"));
    QCOMPARE(pane.GetPlayState().nDigitalZoom, 1);
    SimControl::ClearCalls();

    pane.SetSmartAreaDrawing(true);
    QCOMPARE(SimControl::ViewOf(pane.GetPlayWnd()).digitalStatus, 0);
    QVERIFY(grid.IsDrawEnabled());
    QCOMPARE(int(CallsWith("AvSetSmartAreaStatus", Wnd(pane) + " on=1").size()), 1);
    // A QRect built from two points includes both corners. For 440 by 360 they are (0, 0) and
    // (439, 359), which covers the whole pane.
    QCOMPARE(grid.GetArea(), QRect(QPoint(0, 0), QPoint(pane.width() - 1, pane.height() - 1)));

    pane.SetSmartAreaDrawing(false);
    QVERIFY(!grid.IsDrawEnabled());
    QCOMPARE(int(CallsWith("AvSetSmartAreaStatus", Wnd(pane) + " on=0").size()), 1);

    // Detaching clears both the flag and the pointer, so the pane no longer refers to the local
    // grid when that is destroyed.
    pane.AttachSmartSearch(false, nullptr);
    QVERIFY(!pane.GetStatusBean()->smartSearchAttached);
    QVERIFY(pane.GetSmartSearch() == nullptr);
}

void TstPaneMouseModes::handOverToWall()
{
    // Connects the pane's hook to the real picker; cleanup removes it again.
    WallSelectDlg::InstallPaneOpener();
    VideoPlay pane(true, 0, 0);
    QVERIFY(PlayLive(pane, kGate));
    bool refused = false;
    bool picked = false;
    // Has to be registered before the action is triggered, because the dialog is handled while
    // trigger is still running. A failed check in here leaves only the lambda, so the two flags
    // are checked again outside.
    OnNextDialog([&](QDialog* dialog) {
        auto* picker = qobject_cast<WallSelectDlg*>(dialog);
        QVERIFY(picker);
        QCOMPARE(picker->windowTitle(), QString("Select Video Wall"));
        // OK without a chosen sub-window keeps the picker open.
        picker->findChild<QPushButton*>("btnOk")->click();
        refused = picker->isVisible();
        // Sub-window 2 of the demo DC wall's four-way window 3.
        auto* walls = picker->findChild<QComboBox*>("cbxWall");
        walls->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
        // the signal is sent by hand.
        emit walls->activated(0);
        WallScreen* screen = picker->GetScene()->FindScreen(3);
        QVERIFY(screen);
        WallPane* target = screen->GetPanes().value(2);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // Confirms that the click selected this very sub-window before OK is pressed for the
        // second time.
        picked = picker->GetScene()->GetSelPane() == target;
        picker->findChild<QPushButton*>("btnOk")->click();
    });
    SimControl::ClearCalls();
    pane.GetActions()->actPlayToWall->trigger();
    QVERIFY(refused);
    QVERIFY(picked);
    const auto calls = CallsWith("AvPlayTransByWnd", Wnd(pane));
    QCOMPARE(int(calls.size()), 1);
    // Wall 1, window 3, sub-window 2: the choice made in the picker must arrive unchanged.
    QCOMPARE(QString::fromStdString(calls.front().args), QString::fromStdString(Wnd(pane) + " wall=1 window=3 sub=2"));
    QCOMPARE(calls.front().result, 0);
    CVideoWallSceneWndBean wnd;
    // Reads the window back from the service, so the test also covers the result on the wall and
    // not just the call.
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetSceneWnd(1, 3, wnd), 0);
    QCOMPARE(wnd.mapSub[2].lChnId, kGate);
    m_notices->Settle();
    // The one notice comes from the first OK, pressed without a selection. The successful
    // hand-over adds none.
    QCOMPARE(m_notices->texts, QStringList{"Please select a window that is bound to a decoding channel."});
}

void TstPaneMouseModes::handOverWithoutChoice()
{
    WallSelectDlg::InstallPaneOpener();
    VideoPlay pane(true, 0, 0);
    // Accepted without a sub-window: only logged.
    OnNextDialog([](QDialog* dialog) { dialog->accept(); });
    SimControl::ClearCalls();
    QVERIFY(QMetaObject::invokeMethod(&pane, "OnPlayToVideoWall"));
    QVERIFY(TestSite::Logged(4, "Select pane is null"));
    // Accepting the dialog is not enough: without a chosen sub-window no hand-over may reach the
    // library.
    QVERIFY(SimControl::CallsOf("AvPlayTransByWnd").empty());

    // Cancelled: nothing at all.
    SimControl::ClearLog();
    OnNextDialog([](QDialog* dialog) { dialog->findChild<QPushButton*>("btnCancel")->click(); });
    QVERIFY(QMetaObject::invokeMethod(&pane, "OnPlayToVideoWall"));
    // The log was cleared after the first part, so an entry found now could only come from the
    // cancelled dialog.
    QVERIFY(!TestSite::Logged(4, "Select pane is null"));
}

HALVERN_TEST_MAIN(TstPaneMouseModes)
#include "tst_pane_mouse_modes.moc"
} // namespace tst_pane_mouse_modes
