// The pane's mouse handler against the stand-in's call log: regions and cursors, mouse
// PTZ, the wheel with its deferred zoom stop, digital zoom, 3D positioning and fisheye
// steps. The handler runs on a pane's status record and window; the clock is the test's.
#include <QImage>
#include <QPixmap>
#include <QtTest>
#include <memory>

#include "notices.h"
#include "svc_settings.h"
#include "test_main.h"
#include "tst_pane_mouse_support.h"
#include "txt_err_code.h"
#include "video_play_status_bean.h"
#include "video_ptz_manager.h"

namespace tst_ptz_input {

using namespace panemouse;

namespace {

// Both sizes divide by four, so the region borders fall on whole pixels: 200 and 600 across, 150
// and 450 down.
const int kW = 800;
const int kH = 600;

// Reads the whole video parameter block and changes one field before writing it back, so the other
// video settings keep their values.
void SetMousePtzSetting(bool on)
{
    CVideoParam video;
    Svc()->GetSysConfig(SYS_CFG_VIDEO, &video);
    video.nShortPtzCtrl = on ? 1 : 0;
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_VIDEO, &video), 0);
}

// Arguments of the calls of an operation, in order.
QStringList ArgsOf(const std::string& operation)
{
    QStringList out;
    for (const SimControl::Call& call : SimControl::CallsOf(operation))
        out << QString::fromStdString(call.args);
    return out;
}

// The PTZ command codes sent, in order.
QStringList Commands()
{
    QStringList out;
    // Takes everything after "cmd=", so the code has to be the last argument in the log entry for
    // a comparison with "770" to hold.
    for (const QString& args : ArgsOf("PtzSetCommand"))
        out << args.section(QStringLiteral("cmd="), 1);
    return out;
}

// Formats a rectangle the way the call log writes it: (100, 50, 200 x 150) becomes
// "100,50,200x150".
QString RectArg(const QRectF& r)
{
    return QStringLiteral("%1,%2,%3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// Each test function, and each data row, gets a new site, pane and handler from init(). Tests feed
// mouse events straight to the handler and then check two sides: its own state, and the calls that
// reached the log. The helpers that arm a mode clear the log last, so a test counts just the calls
// it caused itself.
class TstPtzInput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();
    void regions_data();
    void regions();
    void cursorWithoutMousePtz_data();
    void cursorWithoutMousePtz();
    void mousePtzSwitch_data();
    void mousePtzSwitch();
    void pressAndRelease_data();
    void pressAndRelease();
    void dragKeepsDirection();
    void idlePaneIgnoresPress();
    void wheelStop_data();
    void wheelStop();
    void wheelFailureNotice();
    void mousePtzNeedsTheChannelsRight();
    void leavingSendsOwedStop();
    void rectangleZoom_data();
    void rectangleZoom();
    void pan_data();
    void pan();
    void wheelZoom();
    void threeDAction_data();
    void threeDAction();
    void threeDRubberBand();
    void threeDRefused();
    void fisheyePoint_data();
    void fisheyePoint();
    void fisheyeSteps();
    void closeDigitalZoomWhenOff();

private:
    // A handler over a fresh pane's status record, with pane rectangle and size kW x kH.
    void MakeHandler();
    CPlayStatusBean& Status() { return m_pane->GetStatusBean()->status; }
    // Mouse PTZ armed on the PTZ camera.
    void ArmMousePtz();
    // Digital zoom on, at full view.
    void DigitalOn();
    // Digital zoom on and zoomed into (100, 50, 200 x 150), factor 4.
    void DigitalZoomedIn();

    // Declared in order of dependence. Members are destroyed in reverse, so the handler goes
    // before the pane and the site goes last, as in cleanup().
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<Notices> m_notices;
    std::unique_ptr<VideoPlay> m_pane;
    std::unique_ptr<VideoPtzManager> m_mgr;
    // Milliseconds, handed to the handler as its clock. A test moves time by assigning here
    // instead of waiting.
    qint64 m_now = 0;
};

// The login comes before the pane and the handler are made, so both start with a session in place.
void TstPtzInput::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices.reset(new Notices());
    MakeHandler();
}

// The handler goes first because it was given the pane's status record and window. Events are
// flushed once handler, pane and notices are gone, but while the site still exists.
void TstPtzInput::cleanup()
{
    m_mgr.reset();
    m_pane.reset();
    m_notices.reset();
    SimControl::FlushEvents();
    m_site.reset();
}

// Sets the starting state the tests rely on: the PTZ camera playing, PTZ available, and digital
// zoom, 3D positioning and fisheye all off. A test then changes just the flags it is about.
void TstPtzInput::MakeHandler()
{
    m_pane.reset(new VideoPlay(true, 0, 0));
    VideoPlayStatusBean* bean = m_pane->GetStatusBean();
    bean->simplePane = false;
    bean->ptzAvailable = true;
    bean->fisheyeAvailable = false;
    bean->fisheyeMode = false;
    Status().lChnId = kPtzCamera;
    Status().nPlaying = 1;
    Status().nDigitalZoom = 0;
    Status().n3DPos = 0;
    m_mgr.reset(new VideoPtzManager(bean, m_pane->GetPlayWnd(), 0));
    m_now = 1000;
    // The lambda captures this and reads m_now at each call, so later assignments reach the
    // handler without setting the clock again.
    m_mgr->SetClock([this] { return m_now; });
    // Rectangle and size are separate inputs. regions() replaces the rectangle alone to move the
    // direction borders, and fisheyeSteps() replaces the size alone to change the fisheye scale.
    m_mgr->SetPaneRect(QRect(0, 0, kW, kH));
    m_mgr->SetPaneSize(kW, kH);
}

void TstPtzInput::ArmMousePtz()
{
    // The setting is stored before UpdateMousePtz(), which takes it into account: with it off,
    // mouse PTZ stays off, as the last row of mousePtzSwitch_data() shows.
    SetMousePtzSetting(true);
    m_mgr->UpdateMousePtz();
    QVERIFY(m_mgr->IsMousePtzOn());
    // Drops the calls made while arming, so Commands() starts out empty for the test.
    SimControl::ClearCalls();
}

// Sets the status flag directly and resets the area, so no digital zoom call to the service is
// needed to get into this mode.
void TstPtzInput::DigitalOn()
{
    Status().nDigitalZoom = 1;
    m_mgr->ResetZoomArea();
    QVERIFY(m_mgr->IsFullView());
    SimControl::ClearCalls();
}

void TstPtzInput::DigitalZoomedIn()
{
    DigitalOn();
    // The drag is 200 x 100, but the area keeps the pane's 4:3 shape: width 200 gives factor 800 /
    // 200 = 4, and the height becomes 600 / 4 = 150.
    m_mgr->OnMousePress(QPoint(100, 50));
    m_mgr->OnMouseRelease(QPoint(300, 150));
    QCOMPARE(m_mgr->GetZoomArea(), QRectF(100, 50, 200, 150));
    QCOMPARE(m_mgr->GetZoomFactor(), 4.0f);
    SimControl::ClearCalls();
}

// The outer quarters of the pane form eight direction regions around a middle of half the width
// and height. The rows probe the last pixel of one region and the first of the next, so a border
// that is off by one fails.
void TstPtzInput::regions_data()
{
    QTest::addColumn<QSize>("pane");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("picture"); // empty: the open hand
    const QSize p(kW, kH);
    QTest::newRow("left-up corner") << p << QPoint(0, 0) << 1794 << "ptz_leftup";
    QTest::newRow("left-up inner edge") << p << QPoint(199, 149) << 1794 << "ptz_leftup";
    QTest::newRow("up") << p << QPoint(200, 149) << 1026 << "ptz_up";
    QTest::newRow("up right edge") << p << QPoint(599, 0) << 1026 << "ptz_up";
    QTest::newRow("right-up") << p << QPoint(600, 0) << 2050 << "ptz_rightup";
    QTest::newRow("left") << p << QPoint(0, 150) << 1284 << "ptz_left";
    QTest::newRow("left lower edge") << p << QPoint(199, 449) << 1284 << "ptz_left";
    QTest::newRow("left-down") << p << QPoint(199, 450) << 1796 << "ptz_leftbottom";
    QTest::newRow("down") << p << QPoint(400, 599) << 1028 << "ptz_bottom";
    QTest::newRow("right-down") << p << QPoint(799, 599) << 2052 << "ptz_rightbottom";
    QTest::newRow("right") << p << QPoint(600, 300) << 1282 << "ptz_right";
    QTest::newRow("middle") << p << QPoint(400, 300) << 2312 << "";
    QTest::newRow("middle corner") << p << QPoint(599, 449) << 2312 << "";
    // A point outside the pane is not pulled to the nearest region; it counts as having no
    // direction, like the middle.
    QTest::newRow("outside right") << p << QPoint(800, 300) << 2312 << "";
    QTest::newRow("outside above") << p << QPoint(100, -1) << 2312 << "";
    // 7 x 7: columns 0, 1-3 and 5; rows 0, 1-3 and 5; 4 and 6 lie in no region.
    const QSize odd(7, 7);
    // Whole-number division explains the gaps: 7 / 4 is 1 and 7 / 2 is 3, so the middle covers 1
    // to 3, while 7 * 3 / 4 is 5, which leaves 4 unclaimed.
    QTest::newRow("gap column in top row") << odd << QPoint(4, 0) << 2312 << "";
    QTest::newRow("gap row in left column") << odd << QPoint(0, 4) << 2312 << "";
    QTest::newRow("last column") << odd << QPoint(6, 2) << 2312 << "";
    QTest::newRow("small right") << odd << QPoint(5, 2) << 1282 << "ptz_right";
    QTest::newRow("small down") << odd << QPoint(3, 5) << 1028 << "ptz_bottom";
}

void TstPtzInput::regions()
{
    QFETCH(QSize, pane);
    QFETCH(QPoint, point);
    QFETCH(int, command);
    QFETCH(QString, picture);
    // Set before arming, so the borders already belong to this row's pane when the first point is
    // looked up.
    m_mgr->SetPaneRect(QRect(QPoint(0, 0), pane));
    ArmMousePtz();
    QCOMPARE(m_mgr->GetPtzCmdByPos(point), command);
    const QCursor cursor = m_mgr->GetCursor(point);
    if (picture.isEmpty()) {
        QCOMPARE(cursor.shape(), Qt::OpenHandCursor);
    } else {
        const QPixmap expected(QStringLiteral(":/pic/ptz/%1.png").arg(picture));
        // A picture missing from the resources would load as a null pixmap of size 0 x 0, and the
        // comparisons below would then say nothing about the cursor.
        QVERIFY(!expected.isNull());
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.pixmap().toImage(), expected.toImage());
        QCOMPARE(cursor.hotSpot(), QPoint(expected.width() / 2, expected.height() / 2));
    }
    // Only a point with a direction sends one.
    QCOMPARE(m_mgr->SendPtzCmdByPos(point), command != 2312);
    QCOMPARE(Commands(), command != 2312 ? QStringList{QString::number(command)} : QStringList());
}

// The rows also fix which state wins. Zoomed in with fisheye mode on still gives the open hand, so
// digital zoom goes before fisheye; fisheye in turn goes before plain playing, which would give
// the hand.
void TstPtzInput::cursorWithoutMousePtz_data()
{
    QTest::addColumn<bool>("digital");
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<bool>("threeD");
    QTest::addColumn<bool>("fisheyeMode");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<int>("shape");
    QTest::newRow("digital zoomed in") << true << true << false << true << true << int(Qt::OpenHandCursor);
    QTest::newRow("digital whole") << true << false << false << false << true << int(Qt::ArrowCursor);
    QTest::newRow("fisheye mode") << false << false << false << true << true << int(Qt::ArrowCursor);
    QTest::newRow("playing") << false << false << false << false << true << int(Qt::OpenHandCursor);
    QTest::newRow("playing 3D") << false << false << true << false << true << int(Qt::ArrowCursor);
    QTest::newRow("idle") << false << false << false << false << false << int(Qt::ArrowCursor);
}

void TstPtzInput::cursorWithoutMousePtz()
{
    QFETCH(bool, digital);
    QFETCH(bool, zoomed);
    QFETCH(bool, threeD);
    QFETCH(bool, fisheyeMode);
    QFETCH(bool, playing);
    QFETCH(int, shape);
    // The zoom is made first, by a drag on a pane still in its starting state. The flags set
    // afterwards then affect just the cursor lookup.
    if (digital)
        zoomed ? DigitalZoomedIn() : DigitalOn();
    Status().n3DPos = threeD ? 1 : 0;
    Status().nPlaying = playing ? 1 : 0;
    m_pane->GetStatusBean()->fisheyeMode = fisheyeMode;
    // With mouse PTZ on, the region pictures would apply and the row would test something else.
    QVERIFY(!m_mgr->IsMousePtzOn());
    QCOMPARE(int(m_mgr->GetCursor(QPoint(10, 10)).shape()), shape);
}

// The first row meets all the conditions, and each later row breaks exactly one, so a failing row
// names the condition that is no longer checked.
void TstPtzInput::mousePtzSwitch_data()
{
    QTest::addColumn<bool>("restricted");
    QTest::addColumn<bool>("ptz");
    QTest::addColumn<bool>("digital");
    QTest::addColumn<bool>("threeD");
    QTest::addColumn<bool>("setting");
    QTest::addColumn<bool>("on");
    QTest::newRow("all met") << false << true << false << false << true << true;
    QTest::newRow("restricted screen") << true << true << false << false << true << false;
    QTest::newRow("no PTZ") << false << false << false << false << true << false;
    QTest::newRow("digital zoom") << false << true << true << false << true << false;
    QTest::newRow("3D positioning") << false << true << false << true << true << false;
    QTest::newRow("short PTZ off") << false << true << false << false << false << false;
}

void TstPtzInput::mousePtzSwitch()
{
    QFETCH(bool, restricted);
    QFETCH(bool, ptz);
    QFETCH(bool, digital);
    QFETCH(bool, threeD);
    QFETCH(bool, setting);
    QFETCH(bool, on);
    m_pane->GetStatusBean()->simplePane = restricted;
    m_pane->GetStatusBean()->ptzAvailable = ptz;
    Status().nDigitalZoom = digital ? 1 : 0;
    Status().n3DPos = threeD ? 1 : 0;
    SetMousePtzSetting(setting);
    QVERIFY(!m_mgr->IsTimerActive());
    // Entering the pane evaluates the conditions and starts the timer. The timer runs even in the
    // rows where mouse PTZ stays off, and leaving the pane stops it.
    m_mgr->OnEnterPane();
    QCOMPARE(m_mgr->IsMousePtzOn(), on);
    QVERIFY(m_mgr->IsTimerActive());
    m_mgr->DisableMousePtz();
    QVERIFY(!m_mgr->IsMousePtzOn());
    m_mgr->OnLeavePane();
    QVERIFY(!m_mgr->IsTimerActive());
}

// 2312 is the stop. A running patrol holds it back, so a click in the middle does not interrupt
// the patrol, while a direction is sent regardless.
void TstPtzInput::pressAndRelease_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("patrol");
    QTest::addColumn<QStringList>("commands");
    QTest::newRow("middle") << QPoint(400, 300) << false << QStringList{"2312"};
    QTest::newRow("middle, patrol runs") << QPoint(400, 300) << true << QStringList();
    QTest::newRow("up") << QPoint(400, 10) << false << QStringList{"1026", "2312"};
    QTest::newRow("up, patrol runs") << QPoint(400, 10) << true << QStringList{"1026"};
}

void TstPtzInput::pressAndRelease()
{
    QFETCH(QPoint, press);
    QFETCH(bool, patrol);
    QFETCH(QStringList, commands);
    // The route is registered before it is started by its number. All this happens ahead of
    // ArmMousePtz(), which clears the log, so the start is not counted below.
    if (patrol) {
        CCruiseBean route;
        route.nNumber = 1;
        route.strName = "Route 1";
        SimControl::SetPtzRoutes(kPtzCamera, {route});
        QCOMPARE(Svc()->PtzStartCruise(kPtzCamera, 1), 0);
    }
    ArmMousePtz();
    m_mgr->OnMousePress(press);
    m_mgr->OnMouseRelease(press);
    QCOMPARE(Commands(), commands);
    // The patrol state is asked for once per press and release together, also when the press had
    // no direction.
    QCOMPARE(int(SimControl::CallsOf("PtzGetCruiseStatus").size()), 1);
}

// While the button is down, each move inside a direction region sends the command again, even a
// move of one pixel: the press and two moves give three times 1284.
void TstPtzInput::dragKeepsDirection()
{
    ArmMousePtz();
    m_mgr->OnMousePress(QPoint(10, 300));
    QVERIFY(m_mgr->OnMouseMove(QPoint(100, 300)));
    QVERIFY(m_mgr->OnMouseMove(QPoint(100, 301)));
    // Into the middle: nothing sent, not handled (the pane may drag), the camera keeps left.
    QVERIFY(!m_mgr->OnMouseMove(QPoint(400, 300)));
    QCOMPARE(Commands(), (QStringList{"1284", "1284", "1284"}));
    QVERIFY(SimControl::PtzHeadOf(kPtzCamera).moving);
    // Going from left to up sends 1026 with no stop between the two. The stop comes with the
    // release, although that happens in the middle.
    QVERIFY(m_mgr->OnMouseMove(QPoint(400, 10)));
    m_mgr->OnMouseRelease(QPoint(400, 300));
    QCOMPARE(Commands(), (QStringList{"1284", "1284", "1284", "1026", "2312"}));
    QVERIFY(!SimControl::PtzHeadOf(kPtzCamera).moving);
}

void TstPtzInput::idlePaneIgnoresPress()
{
    Status().lChnId = -1;
    Status().nPlaying = 0;
    // Mouse PTZ can be armed without a playing channel, so it is the idle state, not the mode,
    // that keeps the press from sending a command.
    ArmMousePtz();
    m_mgr->OnMousePress(QPoint(10, 300));
    QVERIFY(Commands().isEmpty());
    // The press point is recorded even when the press is otherwise ignored.
    QCOMPARE(m_mgr->GetPressPoint(), QPoint(10, 300));
    m_mgr->OnMouseRelease(QPoint(10, 300));
    QCOMPARE(m_mgr->Scheduled3DActions(), 0);
    // A playing pane schedules the 3D check on every release, in any mode.
    Status().lChnId = kPtzCamera;
    Status().nPlaying = 1;
    // No new press comes before this release, so the release alone does the scheduling.
    m_mgr->OnMouseRelease(QPoint(10, 300));
    QCOMPARE(m_mgr->Scheduled3DActions(), 1);
}

// A wheel step sends 770 for a positive delta or 772 for a negative one, and a timer tick sends
// the stop, 2313, once 400 ms have passed since the last step. The rows put one tick just before
// the limit and one on it.
void TstPtzInput::wheelStop_data()
{
    // Steps "w<delta>@<ms>" and timer ticks "t@<ms>"; the result lists what each step
    // sent ("-" nothing).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("sent");
    // The last step is at 200, so the stop is due at 600: the tick at 599 sends nothing, the one
    // at 600 sends it, and the one at 700 shows that it is not repeated.
    QTest::newRow("three steps 100 ms apart")
        << QStringList{"w120@0", "w120@100", "w120@200", "t@300", "t@599", "t@600", "t@700"}
        << "770 770 770 - - 2313 -";
    QTest::newRow("zoom out") << QStringList{"w-120@0", "t@399", "t@400"} << "772 - 2313";
    // A step without a direction sends no zoom command but still sets the 400 ms running.
    QTest::newRow("zero delta owes the stop") << QStringList{"w0@0", "t@399", "t@400"} << "- - 2313";
    // The step at 300 moves the due time from 400 to 700, so the tick at 400 stays silent.
    QTest::newRow("timed from the last step")
        << QStringList{"w120@0", "w-240@300", "t@400", "t@699", "t@700"} << "770 772 - - 2313";
    QTest::newRow("no wheel, no stop") << QStringList{"t@0", "t@1000"} << "- -";
    // 23:59:59.900 and 00:00:00.300 as times of day.
    QTest::newRow("across midnight")
        << QStringList{"w120@86399900", "t@86400200", "t@86400300"} << "770 - 2313";
}

void TstPtzInput::wheelStop()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, sent);
    ArmMousePtz();
    QStringList got;
    for (const QString& step : steps) {
        // "w-240@300" sets the clock to 300 and, below, turns the wheel by -240. The clock is set
        // first because the handler reads it while handling the step.
        m_now = step.section('@', 1).toLongLong();
        const int before = Commands().size();
        if (step.startsWith('w'))
            m_mgr->OnWheel(QPoint(400, 300), step.mid(1).section('@', 0, 0).toInt());
        else
            m_mgr->OnTimeOut();
        const QStringList all = Commands();
        // Everything logged since the count was taken belongs to this step; two commands from one
        // step would show up joined by a comma.
        got << (all.size() > before ? all.mid(before).join(',') : QStringLiteral("-"));
    }
    QCOMPARE(got.join(' '), sent);
    // Where the final step sent the stop, none may be owed any longer. For the other rows the
    // check passes whatever the state is.
    QVERIFY(!m_mgr->IsZoomStopOwed() || !sent.endsWith("2313"));
}

void TstPtzInput::wheelFailureNotice()
{
    ArmMousePtz();
    SimControl::ForceResult("PtzSetCommand", 2020, 1);
    m_mgr->OnWheel(QPoint(1, 1), 120);
    m_notices->Settle();
    QCOMPARE(m_notices->types, QList<int>{0});
    // A failed command is reported with the error text for its code and notice type 0, unlike a
    // missing right, which gives type 1.
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2020)});
    // Not playing: the wheel does nothing at all.
    Status().nPlaying = 0;
    // The failed wheel step may have left a command in the log, so counting starts again here.
    SimControl::ClearCalls();
    m_mgr->OnWheel(QPoint(1, 1), 120);
    QVERIFY(Commands().isEmpty());
}

// An operator with live view but no PTZ control of the camera: a press and a wheel turn
// each show the notice; the drag and the release send nothing.
void TstPtzInput::mousePtzNeedsTheChannelsRight()
{
    // Ends the session opened by init(), so that the operator's rights are the ones that apply.
    Svc()->SessionLogout();
    QCOMPARE(m_site->LoginAsOperator("no-ptz", {{0, {kPtzCamera}}}), 0);
    // Arming works without the right; the refusal comes with the press and the wheel step, not
    // with switching the mode on.
    ArmMousePtz();
    m_mgr->OnMousePress(QPoint(10, 300));
    QVERIFY(m_mgr->OnMouseMove(QPoint(100, 300)));
    m_mgr->OnMouseRelease(QPoint(100, 300));
    m_mgr->OnWheel(QPoint(400, 300), 120);
    m_notices->Settle(2);
    const QString refused = QStringLiteral("You do not have permission for this operation.");
    QCOMPARE(m_notices->texts, (QStringList{refused, refused}));
    QCOMPARE(m_notices->types, (QList<int>{1, 1}));
    QVERIFY(Commands().isEmpty());
    QVERIFY(SimControl::CallsOf("PtzGetCruiseStatus").empty());
    // A refused step started no zoom. If it left a stop owed, a later tick would send 2313 to a
    // camera this user may not control.
    QVERIFY(!m_mgr->IsZoomStopOwed());
}

void TstPtzInput::leavingSendsOwedStop()
{
    ArmMousePtz();
    m_mgr->OnWheel(QPoint(400, 300), 120);
    QVERIFY(m_mgr->IsZoomStopOwed());
    // The clock has not moved since the wheel step, so the stop goes out on leaving, without
    // waiting for the 400 ms.
    m_mgr->OnLeavePane();
    QCOMPARE(Commands(), (QStringList{"770", "2313"}));
    QVERIFY(!m_mgr->IsTimerActive());
    QVERIFY(!SimControl::PtzHeadOf(kPtzCamera).moving);
    // Neither a second leave nor a tick long after the limit may send the stop again, so the count
    // stays at two.
    m_mgr->OnLeavePane();
    m_now += 1000;
    m_mgr->OnTimeOut();
    QCOMPARE(Commands().size(), 2);
}

// The drawn rectangle is widened or heightened to the pane's 4:3 shape, limited to factor 20 and
// then cut at the pane's edges. The factor is the pane width divided by the width that remains.
void TstPtzInput::rectangleZoom_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<QRectF>("area");   // null: unchanged, nothing sent
    QTest::addColumn<double>("factor");
    QTest::newRow("proportional") << QPoint(100, 50) << QPoint(300, 150) << QRectF(100, 50, 200, 150) << 4.0;
    // The corners are put in order first, so the result equals the row above.
    QTest::newRow("drawn backwards") << QPoint(300, 150) << QPoint(100, 50) << QRectF(100, 50, 200, 150) << 4.0;
    // The drag is 90 x 90, which 4:3 widens to 120 x 90. From x = 700 just 100 fit, and the factor
    // is 800 / 100 = 8.
    QTest::newRow("cut at the right") << QPoint(700, 500) << QPoint(790, 590) << QRectF(700, 500, 100, 90) << 8.0;
    // The release is first moved to (800, 600), giving 100 x 100. The widened 133 is cut back to
    // 100, so the factor is again 8.
    QTest::newRow("release beyond the pane") << QPoint(700, 500) << QPoint(900, 700)
                                             << QRectF(700, 500, 100, 100) << 8.0;
    // Width 80 asks for height 60, of which 10 are left below y = 590. The factor follows the
    // width: 800 / 80 = 10.
    QTest::newRow("cut at the bottom") << QPoint(0, 590) << QPoint(80, 600) << QRectF(0, 590, 80, 10) << 10.0;
    // A drag of 10 x 10 would zoom further than 20, so the area grows to 800 / 20 by 600 / 20,
    // that is 40 x 30.
    QTest::newRow("factor cap") << QPoint(10, 10) << QPoint(20, 20) << QRectF(10, 10, 40, 30) << 20.0;
    // A line without width or height is no rectangle: the view stays whole and no zoom call is
    // made.
    QTest::newRow("no width") << QPoint(10, 10) << QPoint(10, 200) << QRectF() << 1.0;
    QTest::newRow("no height") << QPoint(10, 10) << QPoint(300, 10) << QRectF() << 1.0;
}

void TstPtzInput::rectangleZoom()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(QRectF, area);
    QFETCH(double, factor);
    DigitalOn();
    m_mgr->OnMousePress(press);
    QVERIFY(m_mgr->OnMouseMove(release));
    m_mgr->OnMouseRelease(release);
    QCOMPARE(ArgsOf("AvMouseLBtnDown").size(), 1);
    QCOMPARE(ArgsOf("AvMouseMove").size(), 1);
    // The window is told the release point limited to the pane: (900, 700) is logged as "
    // 800,600". The leading space keeps a longer number from matching by its tail.
    const QPoint clamped(qBound(0, release.x(), kW), qBound(0, release.y(), kH));
    QVERIFY(ArgsOf("AvMouseLBtnUp").value(0).endsWith(
        QStringLiteral(" %1,%2").arg(clamped.x()).arg(clamped.y())));
    QCOMPARE(double(m_mgr->GetZoomFactor()), factor);
    if (area.isNull()) {
        QVERIFY(m_mgr->IsFullView());
        QVERIFY(m_mgr->IsZoomAreaWhole());
        QVERIFY(ArgsOf("AvDigitalZoom").isEmpty());
        return;
    }
    QCOMPARE(m_mgr->GetZoomArea(), area);
    QVERIFY(!m_mgr->IsFullView());
    QCOMPARE(ArgsOf("AvDigitalZoom"),
        QStringList{QString::fromStdString(Wnd(*m_pane)) + " " + RectArg(area) + " " + RectArg(QRectF(0, 0, kW, kH))});
}

// The area moves against the pointer by the distance divided by the factor of 4, and is then kept
// inside the pane.
void TstPtzInput::pan_data()
{
    QTest::addColumn<QPoint>("to");     // from (400, 300), zoomed 4x into (100, 50, 200 x 150)
    QTest::addColumn<QPointF>("origin");
    // The step is rounded, not the origin: -10 / 4 = -2.5 becomes -3 and x goes to 103; 6 / 4 =
    // 1.5 becomes 2 and y goes to 48.
    QTest::newRow("halves away from zero") << QPoint(390, 306) << QPointF(103, 48);
    QTest::newRow("small step rounds to nothing") << QPoint(399, 299) << QPointF(100, 50);
    QTest::newRow("past the left and top") << QPoint(1000, 600) << QPointF(0, 0);
    // The steps lead to x = 100 + 600 and y = 50 + 575, but a 200 x 150 area may start at 600, 450
    // at most.
    QTest::newRow("past the right and bottom") << QPoint(-2000, -2000) << QPointF(600, 450);
}

void TstPtzInput::pan()
{
    QFETCH(QPoint, to);
    QFETCH(QPointF, origin);
    DigitalZoomedIn();
    m_mgr->OnMousePress(QPoint(400, 300));
    // On a zoomed picture the press starts a pan, so no rubber band is begun in the window.
    QVERIFY(ArgsOf("AvMouseLBtnDown").isEmpty());
    QVERIFY(m_mgr->OnMouseMove(to));
    const QRectF expected(origin, QSizeF(200, 150));
    QCOMPARE(m_mgr->GetZoomArea(), expected);
    // A move sends the area even if the step rounds to nothing, as the second row requires.
    QCOMPARE(ArgsOf("AvDigitalZoom").size(), 1);
    QVERIFY(ArgsOf("AvDigitalZoom").value(0).contains(" " + RectArg(expected) + " "));
    // The release of a pan draws no new rectangle.
    m_mgr->OnMouseRelease(to);
    QCOMPARE(m_mgr->GetZoomArea(), expected);
}

// A wheel step changes the factor by 0.07, whatever the size of the delta; a negative delta zooms
// in, and zero counts as zooming out.
void TstPtzInput::wheelZoom()
{
    DigitalOn();
    // At full view, zooming out keeps the whole pane.
    m_mgr->OnWheel(QPoint(400, 300), 120);
    m_mgr->OnWheel(QPoint(400, 300), 0);
    QVERIFY(m_mgr->IsFullView());
    QCOMPARE(m_mgr->GetZoomArea(), QRectF(0, 0, kW, kH));
    // The steps at full view change nothing but still send the area, so two calls are logged.
    QCOMPARE(ArgsOf("AvDigitalZoom").size(), 2);
    // Zooming in about (200, 450) keeps the picture point under the pointer.
    const QPointF pointer(200, 450);
    for (int i = 1; i <= 5; ++i) {
        m_mgr->OnWheel(pointer.toPoint(), -120);
        const double f = m_mgr->GetZoomFactor();
        QVERIFY(qAbs(f - (1.0 + 0.07 * i)) < 1e-4);
        const QRectF a = m_mgr->GetZoomArea();
        QVERIFY(qAbs(a.width() - kW / f) < 1e-3);
        // The picture point under the pointer is x + 200 / f. At the fifth step f is 1.35, so x is
        // 200 - 148.15 = 51.85.
        QVERIFY(qAbs(a.x() + pointer.x() / f - 200) < 1e-3);
        QVERIFY(qAbs(a.y() + pointer.y() / f - 450) < 1e-3);
    }
    QVERIFY(!m_mgr->IsFullView());
    // Two calls at full view plus five zooming in.
    QCOMPARE(ArgsOf("AvDigitalZoom").size(), 7);
    QVERIFY(ArgsOf("AvDigitalZoom").last().contains(" " + RectArg(m_mgr->GetZoomArea()) + " 0,0,800x600"));
    // No upper bound.
    for (int i = 0; i < 300; ++i)
        m_mgr->OnWheel(QPoint(799, 599), -120);
    // 305 steps in make about 1 + 305 * 0.07 = 22.35, past the limit of 20 that holds for drawn
    // rectangles.
    QVERIFY(m_mgr->GetZoomFactor() > 21.0f);
    QVERIFY(QRectF(0, 0, kW, kH).contains(m_mgr->GetZoomArea()));
    // Back out to 1.0: the whole pane at full view.
    for (int i = 0; i < 320 && !m_mgr->IsFullView(); ++i)
        m_mgr->OnWheel(QPoint(10, 10), 120);
    // About 305 steps lead back, and the loop allows a few more for float rounding. The last one
    // has to land on exactly 1.0, not slightly beside it.
    QVERIFY(m_mgr->IsFullView());
    QCOMPARE(m_mgr->GetZoomFactor(), 1.0f);
    QVERIFY(m_mgr->IsZoomAreaWhole());
}

// The centre is the midpoint of press and release with halves dropped: (1, 2) to (4, 7) gives 2,4
// and size 3x5. A plain click is sent too, with size 0x0.
void TstPtzInput::threeDAction_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<QString>("sent");
    QTest::newRow("click") << QPoint(200, 100) << QPoint(200, 100) << "up=0 centre=200,100 size=0x0 pane=800x600";
    QTest::newRow("downward drag") << QPoint(1, 2) << QPoint(4, 7) << "up=0 centre=2,4 size=3x5 pane=800x600";
    QTest::newRow("upward drag") << QPoint(300, 400) << QPoint(100, 200)
                                 << "up=1 centre=200,300 size=200x200 pane=800x600";
}

void TstPtzInput::threeDAction()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(QString, sent);
    Status().n3DPos = 1;
    // The status flag alone is not enough; after ptzClosedSlot() the same gestures send nothing,
    // as threeDRubberBand() shows.
    m_mgr->ptzOpenedSlot();
    SimControl::ClearCalls();
    m_mgr->OnMousePress(press);
    m_mgr->OnMouseRelease(release);
    // The release merely schedules the action, so nothing is sent until the event loop runs in the
    // wait below.
    QVERIFY(ArgsOf("AvAreaZoom").isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(ArgsOf("AvAreaZoom").size(), 1, kServiceWaitMs);
    QCOMPARE(ArgsOf("AvAreaZoom").value(0), QString::fromStdString(Wnd(*m_pane)) + " " + sent);
    QCOMPARE(ArgsOf("AvGetAreaZoomStatus").size(), 1);
    QVERIFY(Commands().isEmpty());
}

void TstPtzInput::threeDRubberBand()
{
    Status().n3DPos = 1;
    m_mgr->ptzOpenedSlot();
    SimControl::ClearCalls();
    // A double click: press, release, double click, release; only the first schedules.
    m_mgr->OnMousePress(QPoint(100, 100));
    QVERIFY(m_mgr->OnMouseMove(QPoint(900, -20)));
    m_mgr->OnMouseRelease(QPoint(900, -20));
    m_mgr->OnDoubleClick();
    // The release after the double click still reaches the window but schedules no second action.
    m_mgr->OnMouseRelease(QPoint(100, 100));
    QCOMPARE(m_mgr->Scheduled3DActions(), 1);
    const QString wnd = QString::fromStdString(Wnd(*m_pane));
    QCOMPARE(ArgsOf("AvMouseLBtnDown"), QStringList{wnd + " 100,100"});
    // Points outside are limited to the pane before they are passed on: (900, -20) becomes 800,0.
    QCOMPARE(ArgsOf("AvMouseMove"), QStringList{wnd + " 800,0"});
    QCOMPARE(ArgsOf("AvMouseLBtnUp"), (QStringList{wnd + " 800,0", wnd + " 100,100"}));
    QTRY_COMPARE_WITH_TIMEOUT(ArgsOf("AvAreaZoom").size(), 1, kServiceWaitMs);
    // The panel closed: the rubber band is not drawn and the action sends nothing.
    m_mgr->ptzClosedSlot();
    SimControl::ClearCalls();
    m_mgr->OnMousePress(QPoint(10, 10));
    QVERIFY(m_mgr->OnMouseMove(QPoint(20, 20)));
    m_mgr->OnMouseRelease(QPoint(20, 20));
    // Called directly, so the checks below need not wait for the scheduled one.
    m_mgr->do3DAction();
    QVERIFY(ArgsOf("AvMouseLBtnDown").isEmpty());
    QVERIFY(ArgsOf("AvMouseMove").isEmpty());
    QVERIFY(ArgsOf("AvAreaZoom").isEmpty());
    // The action asks for the window's area zoom state even with the panel closed, and gives up
    // afterwards.
    QCOMPARE(ArgsOf("AvGetAreaZoomStatus").size(), 1);
}

void TstPtzInput::threeDRefused()
{
    Status().n3DPos = 1;
    m_mgr->ptzOpenedSlot();
    // Area zoom on in the window: no action, no notice.
    SimControl::SetAreaZoom(m_pane->GetPlayWnd(), true);
    m_mgr->do3DAction();
    // Switched off again so that the second action is stopped by the forced error alone. One
    // notice after both calls shows that the first gave none.
    SimControl::SetAreaZoom(m_pane->GetPlayWnd(), false);
    SimControl::ForceResult("AvGetAreaZoomStatus", 2020, 1);
    m_mgr->do3DAction();
    m_notices->Settle();
    QCOMPARE(m_notices->types, QList<int>{0});
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2020)});
    QVERIFY(ArgsOf("AvAreaZoom").isEmpty());
}

// Pane coordinates are scaled to 0 to 10000 on both axes, fractions are dropped and the result is
// limited to that range: 1 * 10000 / 800 = 12.5 gives 12, and 1 * 10000 / 600 gives 16.
void TstPtzInput::fisheyePoint_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("fisheye");
    QTest::newRow("centre") << QPoint(400, 300) << QPoint(5000, 5000);
    QTest::newRow("truncated") << QPoint(1, 1) << QPoint(12, 16);
    QTest::newRow("right and bottom edge") << QPoint(800, 600) << QPoint(10000, 10000);
    QTest::newRow("beyond") << QPoint(900, 601) << QPoint(10000, 10000);
    QTest::newRow("negative") << QPoint(-5, -1) << QPoint(0, 0);
}

void TstPtzInput::fisheyePoint()
{
    QFETCH(QPoint, point);
    QFETCH(QPoint, fisheye);
    // No row expects -1, so a point left unwritten fails the comparison.
    QPoint out(-1, -1);
    m_mgr->ToFisheyePoint(point, out);
    QCOMPARE(out, fisheye);
}

void TstPtzInput::fisheyeSteps()
{
    VideoPlayStatusBean* bean = m_pane->GetStatusBean();
    bean->fisheyeAvailable = true;
    bean->fisheyeMode = true;
    // With 400 x 200, the point (100, 50) is a quarter of the way on both axes, hence 2500,2500 in
    // the first entry below.
    m_mgr->SetPaneSize(400, 200);
    SimControl::ClearCalls();
    m_mgr->OnMousePress(QPoint(100, 50));
    QVERIFY(m_mgr->OnMouseMove(QPoint(200, 100)));
    m_mgr->OnMouseRelease(QPoint(400, 200));
    m_mgr->OnWheel(QPoint(0, 0), -240);
    const QString wnd = QString::fromStdString(Wnd(*m_pane));
    // Press, move, release and wheel are logged as modes 1, 0, 2 and 3. The wheel's delta is
    // passed on unchanged as the value.
    QCOMPARE(ArgsOf("AvFishEyeOnMouseEvent"),
        (QStringList{wnd + " mode=1 0 value=0 2500,2500", wnd + " mode=0 0 value=0 5000,5000",
            wnd + " mode=2 0 value=0 10000,10000", wnd + " mode=3 0 value=-240 0,0"}));
    // Fisheye input neither steers the camera nor schedules a 3D action.
    QVERIFY(Commands().isEmpty());
    // The pane is playing, so outside fisheye mode this release would have scheduled an action.
    QCOMPARE(m_mgr->Scheduled3DActions(), 0);
}

// MakeHandler() leaves digital zoom off, so closing it ends with a log line; the service is
// neither asked for the digital zoom state nor told to change it.
void TstPtzInput::closeDigitalZoomWhenOff()
{
    m_mgr->CloseDigitalZoom();
    QVERIFY(TestSite::Logged(3, "Digital not open"));
    QVERIFY(ArgsOf("AvGetDigitalStatus").isEmpty());
    QVERIFY(ArgsOf("AvSetDigitalStatus").isEmpty());
}

HALVERN_TEST_MAIN(TstPtzInput)
#include "tst_ptz_input.moc"
} // namespace tst_ptz_input
