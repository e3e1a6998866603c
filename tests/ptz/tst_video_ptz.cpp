// The PTZ panel against the simulated site: its form and construction, the commands
// it sends, binding, 3D positioning, presets, patrol routes and recorded patrols,
// library events and moving the panel by its title band.
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include "live_add_preset.h"
#include "live_patrol_route.h"
#include "my_messag_box.h"
#include "notices.h"
#include "ptz_patrol_combo_box.h"
#include "ptz_preset_combo_box.h"
#include "svc_events.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"
#include "video_ptz.h"

namespace tst_video_ptz {

namespace {
// Operates the PTZ panel like a user and compares three views of the result: the panel's widgets,
// the service calls that SimControl recorded and the state of the simulated head. Most tests build
// a Panel, bind it to a channel, often clear the recorded calls, and then press buttons or choose
// list entries. Notices must be settled before they are read, and changes driven by events need a
// wait, since they do not happen within the triggering call. Message box answers are shared
// between tests and are cleared around each one.
const CHN_ID kDome = MakeChnId(1, 1);      // PTZ, five presets, routes 1 to 3
const CHN_ID kRecorder = MakeChnId(1, 2);  // PTZ with a recorded patrol, records patrols
const CHN_ID kPlain = MakeChnId(1, 14);    // no PTZ

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// A button found by its style name when that is unique, else by its tooltip.
QPushButton* Button(QWidget* panel, const QString& key)
{
    // Style names can repeat: PtzAdd is carried by two buttons, so those are looked up as "Add
    // Preset" and "Add Patrol". The search by tooltip takes the first match, and null is returned
    // when neither way finds a button.
    const QList<QPushButton*> named = panel->findChildren<QPushButton*>(key);
    if (named.size() == 1)
        return named.first();
    for (QPushButton* b : panel->findChildren<QPushButton*>())
        if (b->toolTip() == key)
            return b;
    return nullptr;
}

QList<int> SentCodes()
{
    QList<int> codes;
    // The code is the text after "cmd=" in the recorded arguments, so "cmd=1026" at their end
    // yields 1026. The list keeps the order in which the commands were sent.
    for (const SimControl::Call& c : SimControl::CallsOf("PtzSetCommand"))
        codes << QString::fromStdString(c.args).section(QStringLiteral("cmd="), 1).toInt();
    return codes;
}

QStringList Items(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// A window handle of the stand-in's pane model; nothing plays in it.
struct FakeWindow {
    int storage = 0;
    // The address of the member serves as the handle, so it identifies this window only while the
    // FakeWindow lives, and two instances never share one at the same time.
    N_HWND Handle() { return &storage; }
};

// Bundles what a panel test needs. The order of the members matters: the site is built first and
// the panel last, so on destruction the panel goes first and can detach from the service while the
// site and the window still exist.
struct Panel {
    TestSite site;
    Notices notices;
    FakeWindow window;
    VideoPtz ptz;

    PresetComboBoxInPtz* Presets() { return ptz.findChild<PresetComboBoxInPtz*>(); }
    PatrolComboBoxInPtz* Patrols() { return ptz.findChild<PatrolComboBoxInPtz*>(); }
    QPushButton* B(const QString& key) { return Button(&ptz, key); }
    // The pane index counts from zero and the window name from one: the default pane 2 is bound as
    // "Window3".
    void Bind(CHN_ID chn, int pane = 2) { ptz.SetChannel(QStringLiteral("Window%1").arg(pane + 1), chn, pane, window.Handle()); }
    // Press and release are separate helpers, so a test can look at the head while a button is
    // held down.
    void Press(const QString& key)
    {
        QPushButton* b = B(key);
        QTest::mousePress(b, Qt::LeftButton, {}, b->rect().center());
    }
    void Release(const QString& key)
    {
        QPushButton* b = B(key);
        QTest::mouseRelease(b, Qt::LeftButton, {}, b->rect().center());
    }
    void OpenPatrolView()
    {
        B(QStringLiteral("btnPatrol"))->click();
    }
    // Opens and closes a list as the operator does, which reloads it.
    void OpenList(QComboBox* box)
    {
        box->showPopup();
        box->hidePopup();
    }
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex. The
    // signal is therefore emitted by hand, so that code listening to it sees the choice.
    void Choose(QComboBox* box, int index)
    {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
};

// Builds consecutive routes beginning at the given number: Routes(16) yields 0 to 15 with the
// recorded patrol as route 0, while Routes(2, 1) yields routes 1 and 2 without it.
std::list<CCruiseBean> Routes(int count, int first = 0)
{
    std::list<CCruiseBean> routes;
    for (int i = first; i < first + count; ++i) {
        CCruiseBean r(i, i == 0 ? "Recorded Patrol" : "Route " + std::to_string(i));
        r.lstTrack.resize(2);
        routes.push_back(r);
    }
    return routes;
}
}  // namespace

class TstVideoPtz : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void formAtConstruction();
    void styleNamesKeepByNameSlots_data();
    void styleNamesKeepByNameSlots();
    void padMasksTakeOnlyTheDrawnShape();
    void lowerPartAndObserver();

    void pressAndReleaseSendCodes_data();
    void pressAndReleaseSendCodes();
    void focusReleaseWinsOverZoom();
    void auxiliaryPairsSwapEvenOnFailure_data();
    void auxiliaryPairsSwapEvenOnFailure();

    void invalidChannelChangesNothing();
    void channelWithoutPtzHidesAndEnds3D();
    void storedSpeedIsSentOnlyWhenChanged_data();
    void storedSpeedIsSentOnlyWhenChanged();
    void threeDOnAsksDigitalOffFirst();
    void threeDOffEndsGpuDrawingFirst_data();
    void threeDOffEndsGpuDrawingFirst();

    void presetListGotoAndDelete();
    void addedPresetKeepsHeadPosition();
    void refusedPresetKeepsList();

    void recordedPatrolListedFirst();
    void addingAtRouteLimit_data();
    void addingAtRouteLimit();
    void unparsableRoutesCannotStart();
    void startedPatrolEndsByItself();
    void stopKeepsOrClearsSelection();
    void recordingLocksControls();
    void patrolEventsRefreshOnlyThePatrolView();
    void openRouteDialogHearsStop();

    void titleBandMovesPanel_data();
    void titleBandMovesPanel();
};

void TstVideoPtz::init()
{
    // An answer left in the queue by one test would otherwise be given to a message box of the
    // next.
    MyMessagBox::ClearTestAnswers();
}

void TstVideoPtz::cleanup()
{
    MyMessagBox::ClearTestAnswers();
}

// ---- Form and construction ----

void TstVideoPtz::formAtConstruction()
{
    Panel p;
    QCOMPARE(p.ptz.size(), QSize(411, 153));
    QCOMPARE(int(p.ptz.windowFlags()), 0x40C0B);
    QCOMPARE(p.ptz.GetView(), 0);
    // The panel is not shown in this test, so isVisible() would be false for each child.
    // isVisibleTo() and isHidden() tell what would appear if it were shown.
    QVERIFY(p.Presets()->isVisibleTo(&p.ptz));
    QVERIFY(!p.Patrols()->isVisibleTo(&p.ptz));
    // These keys are tooltips. Of each auxiliary pair, only the button that switches on is offered
    // at the start.
    for (const char* on : {"Light On", "Wiper On", "IR On", "Heater On", "Snow Removal On"})
        QVERIFY2(!p.B(QString::fromLatin1(on))->isHidden(), on);
    for (const char* off : {"Light Off", "Wiper Off", "IR Off", "Heater Off", "Snow Removal Off"})
        QVERIFY2(p.B(QString::fromLatin1(off))->isHidden(), off);
    QVERIFY(p.B(QStringLiteral("Auto Guard"))->isHidden());
    QVERIFY(!p.B(QStringLiteral("3DPosition"))->isHidden());
    QVERIFY(p.B(QStringLiteral("3DPositionOff"))->isHidden());
    QCOMPARE(p.ptz.findChild<QSlider*>(QStringLiteral("sldSpeed"))->minimum(), 1);
    QCOMPARE(p.ptz.findChild<QSlider*>(QStringLiteral("sldSpeed"))->maximum(), 9);
    // Never narrower than 411.
    p.ptz.resize(300, 153);
    QCOMPARE(p.ptz.width(), 411);
    // Building the panel and setting up the slider must not send a speed to the service.
    QVERIFY(SimControl::CallsOf("PtzSetSpeed").empty());
}

void TstVideoPtz::styleNamesKeepByNameSlots_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("count");
    // Each entry gives a style name and how many widgets carry it, the panel included. A count
    // above one also means that Button() cannot use the name and needs the tooltip.
    const std::pair<const char*, int> names[] = {
        {"PopWindBackgroud", 5}, {"PopWindTitle", 1}, {"CloseBtn4", 1}, {"3DPosition", 1},
        {"3DPositionOff", 1}, {"PtzAdd", 2}, {"PtzDel", 2}, {"PtzEdit", 1}, {"GotoPreset", 1}, {"North", 1},
        {"NorthEast", 1}, {"East", 1}, {"SouthEast", 1}, {"South", 1}, {"SouthWest", 1}, {"West", 1},
        {"NorthWest", 1}, {"PtzStop", 1}, {"PatrolPlan", 1}, {"PatrolRecord", 1}, {"PatrolStart", 1},
        {"PatrolRecordStop", 2}, {"PtzFocus", 1}, {"PtzZoom", 1}, {"PtzIncrease", 2}, {"PtzDecrease", 2},
        {"LightOff", 1}, {"LightOn", 1}, {"WiperOff", 1}, {"WiperOn", 1}, {"IROff", 1}, {"IROn", 1},
        {"HeatOff", 1}, {"HeatOn", 1}, {"WipeSnowOff", 1}, {"WipeSnowOn", 1}, {"SpilitLabel", 3},
        {"PatrolComboBoxInPtz", 2}, {"TimelineScrollbarVertical", 2}};
    for (const auto& n : names)
        QTest::newRow(n.first) << QString::fromLatin1(n.first) << n.second;
}

void TstVideoPtz::styleNamesKeepByNameSlots()
{
    QFETCH(QString, style);
    QFETCH(int, count);
    Panel p;
    // The panel itself carries one of the background names.
    const int own = p.ptz.objectName() == style ? 1 : 0;
    // findChildren() searches below the panel and leaves the panel itself out, hence the
    // correction by one for the name it carries.
    QCOMPARE(p.ptz.findChildren<QWidget*>(style).size() + own, count);
    // The form's names are gone, yet the by-name slots still fire.
    QVERIFY(!p.ptz.findChild<QWidget*>(QStringLiteral("btnStop")));
    QVERIFY(!p.ptz.findChild<QWidget*>(QStringLiteral("cbxPreset")));
    p.Bind(kDome);
    SimControl::ClearCalls();
    p.B(QStringLiteral("PtzStop"))->click();
    p.B(QStringLiteral("Light On"))->click();
    // 2312 comes from the stop button and 2817 from the light, in the order of the clicks. An
    // extra entry would mean that a slot is connected twice.
    QCOMPARE(SentCodes(), (QList<int>{2312, 2817}));
}

void TstVideoPtz::padMasksTakeOnlyTheDrawnShape()
{
    Panel p;
    // The panel is never shown here, so the layout is run by hand; without it the geometry used
    // below would not be settled.
    p.ptz.layout()->activate();
    QWidget* area = p.B(QStringLiteral("North"))->parentWidget();
    for (const char* name : {"North", "NorthEast", "East", "SouthEast", "South", "SouthWest", "West", "NorthWest",
                             "PtzStop"}) {
        QPushButton* b = p.B(QString::fromLatin1(name));
        QVERIFY2(!b->mask().isEmpty(), name);
        // The centre is the button's own; its top-left corner lies outside its shape.
        QCOMPARE(area->childAt(b->geometry().center()), static_cast<QWidget*>(b));
        // Without the cut-off corner, a click near the edge of one pad button could land on it
        // where its neighbour is drawn.
        QVERIFY2(!b->mask().contains(QPoint(0, 0)), name);
    }
}

void TstVideoPtz::lowerPartAndObserver()
{
    TestSite site;
    // Counts are compared with this starting value, so observers that are already attached do not
    // matter.
    const int attached = SimControl::AttachedCount(SvcEvent::Ptz::kGroup);
    {
        // The inner scope destroys the panel before the last check, which proves that its
        // destructor detaches the observer.
        VideoPtz ptz;
        QCOMPARE(SimControl::AttachedCount(SvcEvent::Ptz::kGroup), attached + 1);
        Button(&ptz, QStringLiteral("btnShowPtz"))->click();
        // Opening the lower part adds 90 pixels of height, 153 to 243, and closing it takes the
        // same amount away, with the width unchanged.
        QCOMPARE(ptz.size(), QSize(411, 243));
        QVERIFY(ptz.findChild<QSlider*>(QStringLiteral("sldSpeed"))->isVisibleTo(&ptz));
        Button(&ptz, QStringLiteral("btnHidePtz"))->click();
        QCOMPARE(ptz.size(), QSize(411, 153));
        QVERIFY(!ptz.findChild<QSlider*>(QStringLiteral("sldSpeed"))->isVisibleTo(&ptz));
    }
    QCOMPARE(SimControl::AttachedCount(SvcEvent::Ptz::kGroup), attached);
}

// ---- Commands ----

void TstVideoPtz::pressAndReleaseSendCodes_data()
{
    // The release code depends on the group and not on the button: the eight directions share
    // 2312, both zoom buttons 2313 and both focus buttons 513.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("released");
    QTest::newRow("N") << "North" << 1026 << 2312;
    QTest::newRow("S") << "South" << 1028 << 2312;
    QTest::newRow("E") << "East" << 1282 << 2312;
    QTest::newRow("W") << "West" << 1284 << 2312;
    QTest::newRow("NW") << "NorthWest" << 1794 << 2312;
    QTest::newRow("SW") << "SouthWest" << 1796 << 2312;
    QTest::newRow("NE") << "NorthEast" << 2050 << 2312;
    QTest::newRow("SE") << "SouthEast" << 2052 << 2312;
    QTest::newRow("zoom +") << "Zoom +" << 770 << 2313;
    QTest::newRow("zoom -") << "Zoom -" << 772 << 2313;
    QTest::newRow("focus +") << "Focus +" << 516 << 513;
    QTest::newRow("focus -") << "Focus -" << 514 << 513;
}

void TstVideoPtz::pressAndReleaseSendCodes()
{
    QFETCH(QString, button);
    QFETCH(int, pressed);
    QFETCH(int, released);
    Panel p;
    p.Bind(kDome);
    SimControl::ClearCalls();
    p.Press(button);
    // Checked before the release: pressing must send one code at once and leave the head moving.
    QCOMPARE(SentCodes(), QList<int>{pressed});
    QVERIFY(SimControl::PtzHeadOf(kDome).moving);
    p.Release(button);
    QCOMPARE(SentCodes(), (QList<int>{pressed, released}));
    QVERIFY(!SimControl::PtzHeadOf(kDome).moving);
    // A plain release after that stops the pad again.
    p.B(QStringLiteral("PtzStop"))->click();
    // The stop button sends the pad's code even when the last movement was zoom or focus.
    QCOMPARE(SentCodes().last(), 2312);
}

void TstVideoPtz::focusReleaseWinsOverZoom()
{
    Panel p;
    p.Bind(kDome);
    SimControl::ClearCalls();
    // Zoom and focus are held together, then released in reverse order. Each release must send its
    // own stop, 513 and then 2313, and the pad movement that follows must end with 2312, so
    // nothing of the earlier groups may linger.
    p.Press(QStringLiteral("Zoom +"));
    p.Press(QStringLiteral("Focus +"));
    p.Release(QStringLiteral("Focus +"));
    p.Release(QStringLiteral("Zoom +"));
    p.Press(QStringLiteral("East"));
    p.Release(QStringLiteral("East"));
    QCOMPARE(SentCodes(), (QList<int>{770, 516, 513, 2313, 1282, 2312}));
}

void TstVideoPtz::auxiliaryPairsSwapEvenOnFailure_data()
{
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("off");
    QTest::addColumn<int>("onCode");
    QTest::addColumn<int>("offCode");
    // In each row the code for off is the code for on plus one, for example 2817 and 2818 for the
    // light.
    QTest::newRow("light") << "Light On" << "Light Off" << 2817 << 2818;
    QTest::newRow("wiper") << "Wiper On" << "Wiper Off" << 2561 << 2562;
    QTest::newRow("infrared") << "IR On" << "IR Off" << 3329 << 3330;
    QTest::newRow("heater") << "Heater On" << "Heater Off" << 3073 << 3074;
    QTest::newRow("snow") << "Snow Removal On" << "Snow Removal Off" << 4865 << 4866;
}

void TstVideoPtz::auxiliaryPairsSwapEvenOnFailure()
{
    QFETCH(QString, on);
    QFETCH(QString, off);
    QFETCH(int, onCode);
    QFETCH(int, offCode);
    Panel p;
    p.Bind(kDome);
    SimControl::ClearCalls();
    p.B(on)->click();
    QVERIFY(p.B(on)->isHidden());
    QVERIFY(!p.B(off)->isHidden());
    p.B(off)->click();
    QVERIFY(!p.B(on)->isHidden());
    QCOMPARE(SentCodes(), (QList<int>{onCode, offCode}));
    // After on and off the head's switch bits are back at 0, so both codes reached the same
    // switch.
    QCOMPARE(SimControl::PtzHeadOf(kDome).aux, 0);

    // A refused command still swaps the pair, with a notice of the code's text.
    SimControl::ForceResult("PtzSetCommand", SVC_ERR_DISCONNECTED, 1);
    p.B(on)->click();
    QVERIFY(!p.B(off)->isHidden());
    // Settling lets the notice arrive before the lists are read. Type 0 is expected for a refused
    // command, whereas the hints and success messages in other tests have type 1.
    p.notices.Settle();
    QCOMPARE(p.notices.types, QList<int>{0});
    QCOMPARE(p.notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_DISCONNECTED)});
    // Binding again shows every pair off.
    p.B(QStringLiteral("Light On"))->click();
    p.Bind(kDome);
    // In the rows other than the light two pairs are swapped by now, and the new binding has to
    // restore both.
    QVERIFY(!p.B(on)->isHidden());
    QVERIFY(p.B(off)->isHidden());
    QVERIFY(!p.B(QStringLiteral("Light On"))->isHidden());
}

// ---- Binding, speed and 3D positioning ----

void TstVideoPtz::invalidChannelChangesNothing()
{
    Panel p;
    p.Bind(kDome, 4);
    p.ptz.show();
    // The bad call passes a different pane and a null window as well, so the checks below show
    // that none of its arguments was taken over.
    p.ptz.SetChannel(QStringLiteral("Window1"), -5, 0, nullptr);
    // The refusal is reported in the log, with the offending number in the text.
    QVERIFY(TestSite::Logged(3, QStringLiteral("Invalid Chn [-5]")));
    QVERIFY(p.ptz.isVisible());
    QCOMPARE(p.ptz.GetChnId(), kDome);
    QCOMPARE(p.ptz.m_lWndId, 4);
    QCOMPARE(p.ptz.GetPlayWnd(), p.window.Handle());
}

void TstVideoPtz::channelWithoutPtzHidesAndEnds3D()
{
    Panel p;
    p.Bind(kDome, 4);
    p.ptz.m_bOpen = true;
    p.ptz.show();
    // 3D positioning has to be running on the old window, or its end could not be observed after
    // the switch.
    p.B(QStringLiteral("3DPosition"))->click();
    QVERIFY(SimControl::ViewOf(p.window.Handle()).threeD);
    QVERIFY(!p.B(QStringLiteral("3DPositionOff"))->isHidden());

    FakeWindow other;
    p.ptz.SetChannel(QStringLiteral("Window2"), kPlain, 1, other.Handle());
    QVERIFY(p.ptz.isHidden());
    // The old window is the one that must leave 3D positioning. The panel keeps its former
    // channel, pane and window although it was asked for new ones.
    QVERIFY(!SimControl::ViewOf(p.window.Handle()).threeD);
    QVERIFY(!p.B(QStringLiteral("3DPosition"))->isHidden());
    QCOMPARE(p.ptz.GetChnId(), kDome);
    QCOMPARE(p.ptz.m_lWndId, 4);
    QCOMPARE(p.ptz.GetPlayWnd(), p.window.Handle());
    // Hiding for a channel without PTZ leaves the open flag set, so the flag does not mean that
    // the panel is visible now.
    QVERIFY(p.ptz.m_bOpen);
}

void TstVideoPtz::storedSpeedIsSentOnlyWhenChanged_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("sent");
    // The slider starts at 1.
    QTest::newRow("equal") << 1 << 1 << QStringList();
    QTest::newRow("other") << 7 << 7 << QStringList{"speed=7"};
    // The stored speed is limited to the slider's range of 1 to 9 and sent only if the slider
    // moves. In the row above range, 12 becomes 9 and is sent once, and the second binding finds
    // the slider at 9 already. In the row below range, 4 is sent, then -2 becomes 1 and is sent.
    QTest::newRow("changed") << 4 << 6 << QStringList{"speed=4", "speed=6"};
    QTest::newRow("above range") << 12 << 12 << QStringList{"speed=9"};
    QTest::newRow("below range") << 4 << -2 << QStringList{"speed=4", "speed=1"};
}

void TstVideoPtz::storedSpeedIsSentOnlyWhenChanged()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QStringList, sent);
    Panel p;
    SimControl::SetPtzSpeed(kDome, first);
    p.Bind(kDome);
    // The stored speed changes behind the panel's back, so the panel can learn of it only by
    // binding again.
    SimControl::SetPtzSpeed(kDome, second);
    p.Bind(kDome);
    QStringList calls;
    for (const SimControl::Call& c : SimControl::CallsOf("PtzSetSpeed"))
        calls << QString::fromStdString(c.args).section(QLatin1Char(' '), 1);
    QCOMPARE(calls, sent);
}

void TstVideoPtz::threeDOnAsksDigitalOffFirst()
{
    Panel p;
    p.Bind(kDome, 5);
    // The value -1 stands for a signal that never came, which keeps it apart from the valid count
    // 0.
    int opticsCallsAtSignal = -1;
    connect(&p.ptz, &PtzPanelBase::setDigitalOffSig, this,
            [&](int) { opticsCallsAtSignal = int(SimControl::CallsOf("AvSetOpticsStatus").size()); });
    QSignalSpy digitalOff(&p.ptz, &PtzPanelBase::setDigitalOffSig);

    SimControl::ForceResult("AvSetOpticsStatus", SVC_ERR_FAILED, 1);
    p.B(QStringLiteral("3DPosition"))->click();
    QCOMPARE(digitalOff.count(), 1);
    QCOMPARE(digitalOff.at(0).at(0).toInt(), 5);
    // At the signal no optics call had been recorded, so the request to end digital zoom goes out
    // before the optics status is changed.
    QCOMPARE(opticsCallsAtSignal, 0);
    QVERIFY(!p.B(QStringLiteral("3DPosition"))->isHidden());
    // After the refused optics call the sequence stops: no 3D call follows and the button for
    // switching on stays.
    QVERIFY(SimControl::CallsOf("AvSet3DPosition").empty());
    p.notices.Settle();
    QCOMPARE(p.notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_FAILED)});

    p.B(QStringLiteral("3DPosition"))->click();
    QCOMPARE(digitalOff.count(), 2);
    // The count is 1 because the refused call of the first attempt was recorded too; the second
    // attempt has not made its own call yet when the signal arrives.
    QCOMPARE(opticsCallsAtSignal, 1);
    QVERIFY(SimControl::ViewOf(p.window.Handle()).threeD);
    QVERIFY(!p.B(QStringLiteral("3DPositionOff"))->isHidden());
    QVERIFY(p.B(QStringLiteral("3DPosition"))->isHidden());
}

void TstVideoPtz::threeDOffEndsGpuDrawingFirst_data()
{
    QTest::addColumn<int>("gpuMode");
    QTest::addColumn<int>("gpuDraw");
    QTest::addColumn<bool>("drawingEnds");
    // GPU drawing is ended only if the configured mode and the window's own flag are both set.
    // With just one of them the flag is left as it was.
    QTest::newRow("GPU mode and drawing") << 1 << 1 << true;
    QTest::newRow("GPU mode, no GPU drawing") << 1 << 0 << false;
    QTest::newRow("GPU drawing without the mode") << 0 << 1 << false;
}

void TstVideoPtz::threeDOffEndsGpuDrawingFirst()
{
    QFETCH(int, gpuMode);
    QFETCH(int, gpuDraw);
    QFETCH(bool, drawingEnds);
    Panel p;
    CVideoParam video;
    QCOMPARE(Svc()->GetSysConfig(SYS_CFG_VIDEO, &video), 0);
    video.nGpuMode = gpuMode;
    // The mode and the window's flag are set before the panel is bound, so they are in place when
    // the buttons are clicked.
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_VIDEO, &video), 0);
    QCOMPARE(Svc()->AvSetGpuDraw(p.window.Handle(), gpuDraw), 0);
    p.Bind(kDome);
    p.B(QStringLiteral("3DPosition"))->click();
    // Switching on makes some of the same calls; clearing them here leaves just the sequence for
    // switching off.
    SimControl::ClearCalls();
    p.B(QStringLiteral("3DPositionOff"))->click();
    QStringList order;
    // Other calls may occur in between; only the order of these three is compared.
    for (const SimControl::Call& c : SimControl::Calls())
        if (c.name == "AvSetGpuDraw" || c.name == "AvSet3DPosition" || c.name == "AvSetOpticsStatus")
            order << QString::fromStdString(c.name);
    const QStringList off{"AvSet3DPosition", "AvSetOpticsStatus"};
    QCOMPARE(order, drawingEnds ? QStringList{"AvSetGpuDraw"} + off : off);
    int draw = -1;
    Svc()->AvGetGpuDraw(p.window.Handle(), draw);
    // In the row with GPU drawing but without the mode, the window must still report 1 here.
    QCOMPARE(draw, drawingEnds ? 0 : gpuDraw);
    // 3D positioning has ended on the window and the panel offers it again.
    int optics = -1;
    QCOMPARE(Svc()->AvGetOpticsStatus(p.window.Handle(), optics), 0);
    QCOMPARE(optics, 0);
    QCOMPARE(SimControl::ViewOf(p.window.Handle()).threeD, 0);
    QVERIFY(!p.B(QStringLiteral("3DPosition"))->isHidden());
    QVERIFY(p.B(QStringLiteral("3DPositionOff"))->isHidden());
}

// ---- Presets ----

void TstVideoPtz::presetListGotoAndDelete()
{
    Panel p;
    p.Bind(kDome);
    // Binding does not load the presets; the list is read when it is opened.
    QCOMPARE(p.Presets()->count(), 0);
    p.OpenList(p.Presets());
    QCOMPARE(Items(p.Presets()), (QStringList{"1[Gate]", "2[Door]", "3[Yard]", "4[Hall]", "5[Lobby]"}));
    // Loading selects nothing, so the click on the goto button that follows must give a hint
    // instead of a command.
    QCOMPARE(p.Presets()->currentIndex(), -1);
    p.B(QStringLiteral("GotoPreset"))->click();
    p.notices.Settle();
    QCOMPARE(p.notices.types, QList<int>{1});
    QCOMPARE(p.notices.texts, QStringList{"Please select a preset."});
    QVERIFY(SimControl::CallsOf("PtzGotoPreset").empty());

    // Going to a preset moves the head to where the preset was stored.
    QCOMPARE(Svc()->PtzSetCommand(kDome, PTZ_CMD_RIGHT), 0);
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::PtzHeadOf(kDome).pan > 3, kServiceWaitMs);
    QCOMPARE(Svc()->PtzSetCommand(kDome, PTZ_CMD_STOP), 0);
    CResourceBean door(2, "Door");
    // Storing number 2 again moves the existing preset to the present position. This gives a pan
    // value that differs from that of preset 1.
    QCOMPARE(Svc()->PtzSetPreset(kDome, door), 0);
    const double doorPan = SimControl::PtzHeadOf(kDome).pan;
    QCOMPARE(Svc()->PtzGotoPreset(kDome, 1), 0);
    // Without this difference the goto check below could pass although the head never moved.
    QVERIFY(SimControl::PtzHeadOf(kDome).pan != doorPan);
    // List index 1 is preset 2, because list positions count from zero and preset numbers from
    // one.
    p.Presets()->setCurrentIndex(1);
    p.B(QStringLiteral("GotoPreset"))->click();
    QCOMPARE(SimControl::PtzHeadOf(kDome).pan, doorPan);

    // Deleting asks nothing, clears the selection and keeps the item until the next opening.
    p.Presets()->setCurrentIndex(2);
    p.B(QStringLiteral("Delete Preset"))->click();
    QCOMPARE(p.Presets()->currentIndex(), -1);
    QCOMPARE(p.Presets()->count(), 5);
    std::list<CResourceBean> presets;
    QCOMPARE(Svc()->PtzGetPresetList(kDome, presets), 0);
    // The service has dropped the preset at once, while the list on screen still shows five
    // entries until it is opened again.
    QCOMPARE(int(presets.size()), 4);
    p.OpenList(p.Presets());
    QCOMPARE(Items(p.Presets()), (QStringList{"1[Gate]", "2[Door]", "4[Hall]", "5[Lobby]"}));
    // The reload left nothing selected, so deleting now ends in the same hint as the goto button
    // did.
    p.B(QStringLiteral("Delete Preset"))->click();
    p.notices.Settle();
    QCOMPARE(p.notices.texts.last(), QStringLiteral("Please select a preset."));
}

namespace {
// Fills the add-preset dialog once it runs, and accepts it.
void AnswerAddPreset(const QString& number, const QString& name)
{
    // The dialog's modal loop blocks the click that opens it, so this must be called before that
    // click; the timer then fires inside the loop. The strings are captured by value because the
    // caller's arguments may be gone by then.
    QTimer::singleShot(0, [number, name] {
        auto* dlg = qobject_cast<LiveAddPreset*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        dlg->findChild<QLineEdit*>(QStringLiteral("oNumber"))->setText(number);
        dlg->findChild<QLineEdit*>(QStringLiteral("oName"))->setText(name);
        dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
}
}  // namespace

void TstVideoPtz::addedPresetKeepsHeadPosition()
{
    Panel p;
    p.Bind(kDome);
    // The list is filled with the demo presets first, so the single entry expected later shows
    // that its contents were replaced.
    p.OpenList(p.Presets());
    QCOMPARE(Svc()->PtzSetCommand(kDome, PTZ_CMD_LEFT_UP), 0);
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::PtzHeadOf(kDome).tilt > 3, kServiceWaitMs);
    QCOMPARE(Svc()->PtzSetCommand(kDome, PTZ_CMD_STOP), 0);
    // The position is taken while the head stands still; it is what the new preset has to bring
    // back.
    const SimControl::PtzHead here = SimControl::PtzHeadOf(kDome);

    AnswerAddPreset(QStringLiteral("6"), QStringLiteral("Porch"));
    p.B(QStringLiteral("Add Preset"))->click();
    // Right after adding, the list holds the new preset alone, already selected and with its
    // number as item data, so it can be used without opening the list.
    QCOMPARE(Items(p.Presets()), QStringList{"6[Porch]"});
    QCOMPARE(p.Presets()->currentIndex(), 0);
    QCOMPARE(p.Presets()->currentData().toInt(), 6);

    // Moves the head away first, so the return to the stored pan and tilt is the work of the new
    // preset.
    QCOMPARE(Svc()->PtzGotoPreset(kDome, 1), 0);
    p.B(QStringLiteral("GotoPreset"))->click();
    QCOMPARE(SimControl::PtzHeadOf(kDome).pan, here.pan);
    QCOMPARE(SimControl::PtzHeadOf(kDome).tilt, here.tilt);
}

void TstVideoPtz::refusedPresetKeepsList()
{
    Panel p;
    p.Bind(kDome);
    p.OpenList(p.Presets());
    p.Presets()->setCurrentIndex(3);
    const QStringList before = Items(p.Presets());
    // Only the next call is refused. The dialog is still filled in and accepted, so the failure
    // comes from the service and not from the input.
    SimControl::ForceResult("PtzSetPreset", SVC_ERR_DISCONNECTED, 1);
    AnswerAddPreset(QStringLiteral("7"), QStringLiteral("Roof"));
    p.B(QStringLiteral("Add Preset"))->click();
    p.notices.Settle();
    QCOMPARE(p.notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_DISCONNECTED)});
    QCOMPARE(Items(p.Presets()), before);
    // The earlier selection has to survive too, not just the entries.
    QCOMPARE(p.Presets()->currentIndex(), 3);
}

// ---- Patrol routes ----

void TstVideoPtz::recordedPatrolListedFirst()
{
    Panel p;
    p.Bind(kRecorder);
    p.OpenPatrolView();
    QCOMPARE(p.ptz.GetView(), 1);
    QVERIFY(p.Patrols()->isVisibleTo(&p.ptz));
    // Opening the patrol view loads the routes by itself, unlike the preset list, which waits
    // until it is opened.
    QCOMPARE(Items(p.Patrols()), (QStringList{"0[Recorded Patrol]", "1[Perimeter]", "2[Entrance]", "3[Parking]"}));
    QCOMPARE(p.Patrols()->currentIndex(), -1);
    // The item data carries the route number. Here it equals the index because route 0 is present;
    // on a channel without a recording, index 0 holds route 1.
    QCOMPARE(p.Patrols()->itemData(0).toInt(), 0);
    QCOMPARE(p.Patrols()->itemData(0, Qt::ToolTipRole).toString(), QStringLiteral("0[Recorded Patrol]"));
    p.Choose(p.Patrols(), 0);
    QCOMPARE(p.ptz.GetCurrentCruiseId(), 0);
    // The recorded patrol cannot be edited; choosing an ordinary route enables the button again.
    QVERIFY(!p.B(QStringLiteral("PtzEdit"))->isEnabled());
    p.Choose(p.Patrols(), 2);
    QCOMPARE(p.ptz.GetCurrentCruiseId(), 2);
    QCOMPARE(p.ptz.GetCurrentCruiseName(), QStringLiteral("Entrance"));
    QVERIFY(p.B(QStringLiteral("PtzEdit"))->isEnabled());
    // Recording is offered only where the channel supports it.
    QVERIFY(p.B(QStringLiteral("PatrolRecord"))->isEnabled());
    p.Bind(kDome);
    QVERIFY(!p.B(QStringLiteral("PatrolRecord"))->isEnabled());
}

void TstVideoPtz::addingAtRouteLimit_data()
{
    QTest::addColumn<int>("routes");
    QTest::addColumn<bool>("opens");
    // The limit counts listed routes: 16 entries are the numbers 0 to 15, so no number up to 15 is
    // free, while 15 entries leave one.
    QTest::newRow("16 listed, recorded patrol included") << 16 << false;
    QTest::newRow("15 listed") << 15 << true;
}

void TstVideoPtz::addingAtRouteLimit()
{
    QFETCH(int, routes);
    QFETCH(bool, opens);
    Panel p;
    SimControl::SetPtzRoutes(kRecorder, Routes(routes));
    p.Bind(kRecorder);
    p.OpenPatrolView();
    p.B(QStringLiteral("Add Patrol"))->click();
    p.notices.Settle();
    LivePatrolRoute* dlg = p.ptz.GetPatrolRouteDlg();
    // The dialog pointer stays null when the limit is reached, and a notice appears instead.
    QCOMPARE(dlg != nullptr, opens);
    if (!opens) {
        QCOMPARE(p.notices.texts, QStringList{"The patrol route number should not be greater than 15."});
        return;
    }
    QVERIFY(p.notices.texts.isEmpty());
    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->GetChannel(), kRecorder);
    QCOMPARE(dlg->GetEditMode(), 0);
    // A second request brings the open dialog forward and opens no other.
    p.B(QStringLiteral("Add Patrol"))->click();
    p.Choose(p.Patrols(), 1);
    // Asking to edit while the dialog for adding is open must return the same dialog.
    p.B(QStringLiteral("PtzEdit"))->click();
    QCOMPARE(p.ptz.GetPatrolRouteDlg(), dlg);
    int dialogs = 0;
    // Counting the application's windows also finds a second dialog to which the panel holds no
    // pointer.
    for (QWidget* w : QApplication::topLevelWidgets())
        dialogs += qobject_cast<LivePatrolRoute*>(w) ? 1 : 0;
    QCOMPARE(dialogs, 1);
    // The QPointer becomes null when the dialog is deleted. The panel forgets the dialog
    // immediately on closeDlg, but the deletion may come later, so it is awaited with the event
    // loop running.
    QPointer<LivePatrolRoute> watched(dlg);
    emit dlg->closeDlg();
    QVERIFY(!p.ptz.GetPatrolRouteDlg());
    QTRY_VERIFY_WITH_TIMEOUT(watched.isNull(), kServiceWaitMs);
    // Editing hands the dialog the chosen route.
    p.Choose(p.Patrols(), 1);
    p.B(QStringLiteral("PtzEdit"))->click();
    QVERIFY(p.ptz.GetPatrolRouteDlg());
    QCOMPARE(p.ptz.GetPatrolRouteDlg()->GetRouteText(), p.Patrols()->itemText(1));
    QCOMPARE(p.ptz.GetPatrolRouteDlg()->GetEditMode(), 1);
}

void TstVideoPtz::unparsableRoutesCannotStart()
{
    Panel p;
    std::list<CCruiseBean> routes = Routes(2, 1);
    // The extra bracket makes the entry read "3[Gate[2]", which the panel does not accept as a
    // route to start. The empty name on the next line gives "4[]", which is turned down as well.
    routes.emplace_back(3, "Gate[2");
    routes.emplace_back(4, "");
    SimControl::SetPtzRoutes(kDome, routes);
    p.Bind(kDome);
    p.OpenPatrolView();
    QCOMPARE(Items(p.Patrols()), (QStringList{"1[Route 1]", "2[Route 2]", "3[Gate[2]", "4[]"}));
    SimControl::ClearCalls();
    // Index -1 stands for no selection and must give the same notice as the two bad entries, hence
    // three equal texts.
    for (int index : {2, 3, -1}) {
        p.Choose(p.Patrols(), index);
        p.B(QStringLiteral("PatrolStart"))->click();
    }
    p.notices.Settle();
    const QString invalid = QStringLiteral("Please select a valid patrol route.");
    QCOMPARE(p.notices.texts, (QStringList{invalid, invalid, invalid}));
    QVERIFY(SimControl::CallsOf("PtzStartCruise").empty());
    // The route with the empty name can still be deleted, after the question.
    p.Choose(p.Patrols(), 3);
    MyMessagBox::QueueTestAnswer(0);
    p.B(QStringLiteral("Delete Patrol Route"))->click();
    // Answer 0 declines the question, so nothing may be deleted yet; answer 1 confirms it.
    QVERIFY(SimControl::CallsOf("PtzDelCruise").empty());
    MyMessagBox::QueueTestAnswer(1);
    p.B(QStringLiteral("Delete Patrol Route"))->click();
    QCOMPARE(SimControl::CallsOf("PtzDelCruise").size(), size_t(1));
    // The number comes through although the name is empty, so deleting does not need a valid entry
    // text as starting does.
    QVERIFY(SimControl::CallsOf("PtzDelCruise").front().args.find("route=4") != std::string::npos);
    QCOMPARE(p.Patrols()->currentIndex(), -1);
}

void TstVideoPtz::startedPatrolEndsByItself()
{
    Panel p;
    // The short duration lets the patrol run out within the test's waiting time.
    SimControl::SetPatrolDuration(1);
    p.Bind(kDome);
    p.OpenPatrolView();
    p.Choose(p.Patrols(), 1);
    p.B(QStringLiteral("PatrolStart"))->click();
    // List index 1 is route 2 on this channel, and the head reports the number of the running
    // route.
    QCOMPARE(SimControl::PtzHeadOf(kDome).running, 2);
    QVERIFY(p.B(QStringLiteral("PatrolStart"))->isHidden());
    QVERIFY(!p.B(QStringLiteral("Stop Patrol"))->isHidden());
    // While a patrol runs, the list and the button for adding are locked, so the route shown
    // cannot be changed.
    QVERIFY(!p.Patrols()->isEnabled());
    QVERIFY(!p.B(QStringLiteral("Add Patrol"))->isEnabled());
    // The stand-in ends the patrol by itself; its event returns the idle look.
    QTRY_VERIFY_WITH_TIMEOUT(!p.B(QStringLiteral("PatrolStart"))->isHidden(), kServiceWaitMs);
    QVERIFY(p.B(QStringLiteral("Stop Patrol"))->isHidden());
    QVERIFY(p.Patrols()->isEnabled());
    QVERIFY(p.B(QStringLiteral("Add Patrol"))->isEnabled());
    // The head reports -1 when no route runs, as 0 is the number of the recorded patrol.
    QCOMPARE(SimControl::PtzHeadOf(kDome).running, -1);
    QVERIFY(!SimControl::CallsOf("UpdateCruiseStatus").empty());
}

void TstVideoPtz::stopKeepsOrClearsSelection()
{
    Panel p;
    // A long duration keeps patrols from ending by themselves, so each stop in this test is an
    // explicit one.
    SimControl::SetPatrolDuration(600);
    p.Bind(kDome);
    p.OpenPatrolView();
    // Started here: stopping keeps the route selected.
    p.Choose(p.Patrols(), 1);
    p.B(QStringLiteral("PatrolStart"))->click();
    p.B(QStringLiteral("Stop Patrol"))->click();
    QCOMPARE(SimControl::PtzHeadOf(kDome).running, -1);
    // Index 1 was chosen before the start, and its route number 2 must still be selected after the
    // stop.
    QCOMPARE(p.Patrols()->currentData().toInt(), 2);
    QVERIFY(!p.B(QStringLiteral("PatrolStart"))->isHidden());

    // A preview stop of another route than the running one clears the selection.
    QVERIFY(p.ptz.OnStartPatrol(3));
    p.Choose(p.Patrols(), 0);
    // Route 3 is running and route 1 is selected when the stop for 1 arrives. The numbers do not
    // match, so the selection is cleared, and route 3 keeps running for the next step.
    p.ptz.OnStopPatrol(1, true);
    QCOMPARE(p.Patrols()->currentIndex(), -1);
    // Started elsewhere and stopped while it runs: cleared, then selected again.
    p.Choose(p.Patrols(), 0);
    p.ptz.OnStopPatrol(3, true);
    // The selection moves from route 1 to route 3, the one that was really stopped.
    QCOMPARE(p.Patrols()->currentData().toInt(), 3);
    QCOMPARE(SimControl::PtzHeadOf(kDome).running, -1);
    // A refused stop changes nothing.
    QVERIFY(p.ptz.OnStartPatrol(1));
    SimControl::ForceResult("PtzStopCruise", SVC_ERR_FAILED, 1);
    p.B(QStringLiteral("Stop Patrol"))->click();
    // With the stop refused, the stop button has to remain so that the operator can try again; the
    // head still runs route 1.
    QVERIFY(!p.B(QStringLiteral("Stop Patrol"))->isHidden());
    QCOMPARE(SimControl::PtzHeadOf(kDome).running, 1);
}

void TstVideoPtz::recordingLocksControls()
{
    Panel p;
    p.Bind(kRecorder);
    p.OpenPatrolView();
    p.B(QStringLiteral("PatrolRecord"))->click();
    QVERIFY(SimControl::PtzHeadOf(kRecorder).recording);
    QVERIFY(!p.B(QStringLiteral("Finish Recording"))->isHidden());
    QVERIFY(p.B(QStringLiteral("PatrolRecord"))->isHidden());
    // These controls are locked while recording. The button for the preset view is among them, so
    // the patrol view cannot be left before the recording is finished.
    for (const char* locked : {"PatrolStart", "Add Patrol", "PtzEdit", "Light On", "3DPosition", "Zoom +", "Focus -",
                               "btnPreset"})
        QVERIFY2(!p.B(QString::fromLatin1(locked))->isEnabled(), locked);
    QVERIFY(!p.Patrols()->isEnabled());
    for (const char* free : {"North", "SouthWest", "Finish Recording"})
        QVERIFY2(p.B(QString::fromLatin1(free))->isEnabled(), free);
    // The speed slider stays usable because it belongs to steering, which is what is being
    // recorded.
    QVERIFY(p.ptz.findChild<QSlider*>(QStringLiteral("sldSpeed"))->isEnabled());
    // Steering while recording reaches the head.
    SimControl::ClearCalls();
    p.Press(QStringLiteral("North"));
    p.Release(QStringLiteral("North"));
    QCOMPARE(SentCodes(), (QList<int>{1026, 2312}));

    p.B(QStringLiteral("Finish Recording"))->click();
    p.notices.Settle();
    QCOMPARE(p.notices.types, QList<int>{1});
    QCOMPARE(p.notices.texts, QStringList{"Patrol route recorded successfully."});
    QVERIFY(!SimControl::PtzHeadOf(kRecorder).recording);
    QVERIFY(!p.B(QStringLiteral("PatrolRecord"))->isHidden());
    QVERIFY(p.B(QStringLiteral("Light On"))->isEnabled());
    // Finishing selects the new recording, and the list shows it at once without being opened.
    QCOMPARE(p.Patrols()->currentData().toInt(), 0);
    QCOMPARE(p.Patrols()->currentText(), QStringLiteral("0[Recorded Patrol]"));
    QCOMPARE(p.ptz.GetCurrentCruiseId(), 0);
    // The event of the finished recording leaves route 0 chosen.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // This read is the panel's reaction to the event, so it shows that the event was handled
    // before the list is checked again.
    QTRY_VERIFY_WITH_TIMEOUT(!SimControl::CallsOf("UpdateCruiseStatus").empty(), kServiceWaitMs);
    p.OpenList(p.Patrols());
    QCOMPARE(Items(p.Patrols()).first(), QStringLiteral("0[Recorded Patrol]"));
}

void TstVideoPtz::patrolEventsRefreshOnlyThePatrolView()
{
    Panel p;
    p.Bind(kDome);
    SimControl::ClearCalls();
    SimControl::RaiseEvent(SvcEvent::Ptz::kGroup, SvcEvent::Ptz::kPatrolStarted, kDome);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // Flushing delivers the events from the service, and this call lets the panel work off what
    // was queued for it. Without it the checks for no calls could pass too early.
    QCoreApplication::processEvents();
    QVERIFY(SimControl::CallsOf("UpdateCruiseStatus").empty());
    // In the preset view a patrol event leads to no status read of either kind.
    QVERIFY(SimControl::CallsOf("GetCruiseStatus").empty());

    p.OpenPatrolView();
    SimControl::ClearCalls();
    SimControl::RaiseEvent(SvcEvent::Ptz::kGroup, SvcEvent::Ptz::kPatrolStarted, kDome);
    // A neighbouring event type of the same group is raised as well; the panel must ignore it, so
    // the count below stays at one.
    SimControl::RaiseEvent(SvcEvent::Ptz::kGroup, SvcEvent::Ptz::kPatrolStarted - 1, kDome);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(SimControl::CallsOf("UpdateCruiseStatus").size(), size_t(1), kServiceWaitMs);
    QCoreApplication::processEvents();
    // Checked again after processing more events, since the wait above ends as soon as the first
    // read arrives and would miss a second one.
    QCOMPARE(SimControl::CallsOf("UpdateCruiseStatus").size(), size_t(1));
    QVERIFY(SimControl::CallsOf("GetCruiseStatus").empty());
    // The event-driven read fails silently.
    SimControl::ForceResult("UpdateCruiseStatus", SVC_ERR_FAILED, 1);
    SimControl::RaiseEvent(SvcEvent::Ptz::kGroup, SvcEvent::Ptz::kPatrolStopped, kDome);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // The refused read is recorded too, so the count reaches two and proves that the failure was
    // met before notices are checked.
    QTRY_COMPARE_WITH_TIMEOUT(SimControl::CallsOf("UpdateCruiseStatus").size(), size_t(2), kServiceWaitMs);
    p.notices.Settle();
    QVERIFY(p.notices.texts.isEmpty());
}

void TstVideoPtz::openRouteDialogHearsStop()
{
    Panel p;
    SimControl::SetPatrolDuration(600);
    p.Bind(kDome);
    p.OpenPatrolView();
    p.B(QStringLiteral("Add Patrol"))->click();
    QVERIFY(p.ptz.GetPatrolRouteDlg());
    QSignalSpy stopped(&p.ptz, &VideoPtz::lStopPreview);
    // The patrol is started and stopped through the service and not through the panel, so the
    // panel can learn of both only from events.
    QCOMPARE(Svc()->PtzStartCruise(kDome, 2), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!p.B(QStringLiteral("Stop Patrol"))->isHidden(), kServiceWaitMs);
    // A start must not emit the signal; the stop below emits it once, with the number of the route
    // that ended.
    QCOMPARE(stopped.count(), 0);
    QCOMPARE(Svc()->PtzStopCruise(kDome, 2), 0);
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, kServiceWaitMs);
    QCOMPARE(stopped.at(0).at(0).toInt(), 2);
}

// ---- Moving ----

void TstVideoPtz::titleBandMovesPanel_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("moves");
    // The band excludes its borders: row 0 and column 0 do not move the panel, and neither does x
    // = 395, which lies just past its right end. A press at y = 30 is already below it.
    QTest::newRow("inside the band") << QPoint(60, 8) << true;
    QTest::newRow("close-button area") << QPoint(398, 8) << false;
    QTest::newRow("band's right end") << QPoint(395, 8) << false;
    QTest::newRow("top border") << QPoint(60, 0) << false;
    QTest::newRow("left border") << QPoint(0, 8) << false;
    QTest::newRow("below the head") << QPoint(60, 30) << false;
}

void TstVideoPtz::titleBandMovesPanel()
{
    QFETCH(QPoint, press);
    QFETCH(bool, moves);
    Panel p;
    p.ptz.move(200, 150);
    p.ptz.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.ptz));
    // The position is read back after showing and not assumed to be 200, 150, since the window
    // system may have placed the panel elsewhere.
    const QPoint start = p.ptz.pos();
    QMouseEvent down(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&p.ptz, &down);
    // The drag goes 30 right and 20 down from the press, so the panel must shift by exactly that
    // amount, or stay put if the press was outside the band.
    const QPoint to = press + QPoint(30, 20);
    QMouseEvent drag(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&p.ptz, &drag);
    QCOMPARE(p.ptz.pos(), moves ? start + QPoint(30, 20) : start);
    QMouseEvent up(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&p.ptz, &up);
    // After the release a move without a press moves nothing.
    const QPoint after = p.ptz.pos();
    // The move still reports the left button as held, so the panel has to remember that the
    // release ended the drag and cannot rely on the button state.
    QMouseEvent again(QEvent::MouseMove, to + QPoint(10, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&p.ptz, &again);
    QCOMPARE(p.ptz.pos(), after);
}

HALVERN_TEST_MAIN(TstVideoPtz)
#include "tst_video_ptz.moc"
} // namespace tst_video_ptz
