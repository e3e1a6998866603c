// The wall page's Screen Control tab and the screen power control on the stand-in.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

#include "client_codes.h"
#include "custom_check.h"
#include "custom_edit.h"
#include "notices.h"
#include "scene_fixture.h"
#include "svc_result_codes.h"
#include "test_main.h"
#include "wall_add_wall_btn.h"
#include "wall_config_form.h"
#include "wall_contral.h"
#include "wall_custom_menu.h"
#include "wall_wnd.h"

namespace tst_wall_screen_control {

namespace {

// These are the ids the library knows the demo's walls by, not positions: in the site's JSON array
// the DC wall is walls[0] and the PZ wall is walls[1].
const WALL_ID kCtrlPzWall = 2;
const WALL_ID kCtrlDcWall = 1;

// Searches the whole subtree by object name and type, so a widget of another type counts as
// missing. qFatal ends the program, which is why callers use the result without a null check.
template <class T> T* Child(QObject* parent, const char* name)
{
    T* w = parent->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// Returns the recorded argument strings of one operation in log order. Comparing the whole list
// checks the number of calls and their arguments at once.
QStringList CallArgs(const std::string& operation)
{
    QStringList out;
    for (const SimControl::Call& c : SimControl::CallsOf(operation))
        out << QString::fromStdString(c.args);
    return out;
}

// Joins label and data of each entry, as in "COM2=9", so one comparison covers texts, stored
// values and order.
QStringList Items(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i) + QLatin1Char('=') + box->itemData(i).toString();
    return out;
}

// The demo's PZ wall copied under the given ids, in this order, with its name "PZ <id>".
bool LoadPzWalls(const QTemporaryDir& dir, const QList<int>& ids)
{
    // The list is captured by value, and the array comes in by reference, so what the lambda
    // assigns to it becomes the site's wall list.
    return LoadWallSite(dir, [ids](QJsonArray& walls) {
        // Both walls are copied out before the array is replaced at the end. The DC wall stays in
        // front, so the site keeps a wall that the tab must leave out.
        QJsonObject pz = walls[1].toObject();
        const QJsonObject dc = walls[0].toObject();
        QJsonArray out{dc};
        for (int id : ids) {
            QJsonObject w = pz;
            w.insert("id", id);
            w.insert("name", QStringLiteral("PZ %1").arg(id));
            // Each copy starts with an empty binding instead of sharing the one of the demo wall
            // it was made from.
            w.insert("bind", QJsonObject());
            // Tell the walls apart by their ports.
            w.insert("ports", QJsonArray{id, id + 1});
            out.append(w);
        }
        walls = out;
    });
}

// The selection is visible only through the button's style sheet, so this compares its beginning
// literally. Changing even the spacing or the colour's case in that style breaks the tests that
// use it.
bool Highlighted(WallAddWallBtn* btn)
{
    return btn->styleSheet().startsWith(QLatin1String("QPushButton{background-color: #0089fa;"));
}

} // namespace

// QtTest runs init and cleanup around each slot, so every test starts from a new site and none
// sees another's saved times or walls. The first group drives WallContral by calling its slots and
// reads the outcome from widgets, notices and the call log. The second group feeds wall events to
// WallConfigForm by hand and checks that its buttons, grid and power control stay on the same
// wall.
class TstWallScreenControl : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    // Power control
    void portsByPosition();
    void saveEqualTimes();
    void savePortFailure();
    void saveUncheckedSide();
    void delayedSwitchOff();
    void switchOffWhilePending();
    void cancel();
    void readBack();
    // The tab
    void onlyPzWalls();
    void addEvents();
    void selectionFollowsWallId();
    void deleteSelected();
    void modifiedStaysReadOnly();

private:
    // Owned by the fixture. It must outlive the widgets under test, which holds because they are
    // locals of the test slots and are gone before cleanup runs.
    std::unique_ptr<SceneSite> m_case;
};

void TstWallScreenControl::init()
{
    // The new site is built before reset would delete an old one, so cleanup has to empty the
    // pointer first to keep two sites from existing together.
    m_case.reset(new SceneSite);
    QVERIFY(m_case->Start());
    // CallArgs and the direct CallsOf checks read this log, so it is switched on before the test
    // body starts.
    SimControl::SetCallLogging(true);
}

void TstWallScreenControl::cleanup()
{
    m_case.reset();
}

// ---------------------------------------------------------------- power control

void TstWallScreenControl::portsByPosition()
{
    // The ports are deliberately unsorted and the chosen port 9 differs from its position, so
    // mixing up port numbers and list positions shows.
    QVERIFY(LoadWallSite(m_case->dir, [](QJsonArray& walls) {
        QJsonObject pz = walls[1].toObject();
        pz.insert("ports", QJsonArray{5, 9, 2});
        pz.insert("port", 9);
        pz.insert("protocol", 2);
        walls[1] = pz;
    }));
    QVERIFY(m_case->site.Login() == 0);
    WallContral ctrl(kCtrlPzWall);
    auto* ports = Child<QComboBox>(&ctrl, "oCOM");
    // Labels count positions from 1 while the item data holds the port number. Port 9 is second in
    // 5, 9, 2, which gives "COM2=9" and current index 1.
    QCOMPARE(Items(ports), QStringList({"COM1=5", "COM2=9", "COM3=2"}));
    QCOMPARE(ports->currentIndex(), 1);
    QCOMPARE(Child<QComboBox>(&ctrl, "oProtocal")->currentText(), QStringLiteral("MODBUS"));
    // The demo's times: both switches on, at 8:00 and 20:00.
    QVERIFY(Child<QCheckBox>(&ctrl, "oOnChk")->isChecked());
    QCOMPARE(Child<QTimeEdit>(&ctrl, "closeTimeEdit")->time(), QTime(20, 0));
    QVERIFY(Child<QTimeEdit>(&ctrl, "closeTimeEdit")->isEnabled());
    // The minutes already hold 10 but cannot be edited until the delayed check box is ticked, see
    // delayedSwitchOff.
    QVERIFY(!Child<CustomEdit>(&ctrl, "oDelayTime")->isEnabled());
    QCOMPARE(Child<CustomEdit>(&ctrl, "oDelayTime")->text(), QStringLiteral("10"));
    // The control is not shown in these tests, so isVisible would be false for any child. isHidden
    // tells whether the panel itself was hidden.
    QVERIFY(Child<QFrame>(&ctrl, "pop_delayclose")->isHidden());
}

void TstWallScreenControl::saveEqualTimes()
{
    Notices notices;
    WallContral ctrl(kCtrlPzWall);
    Child<QCheckBox>(&ctrl, "oOnChk")->setChecked(false);
    Child<QCheckBox>(&ctrl, "oOffChk")->setChecked(false);
    QVERIFY(!Child<QTimeEdit>(&ctrl, "openTimeEdit")->isEnabled());
    // A disabled field still accepts setTime from code; disabling blocks user input alone.
    Child<QTimeEdit>(&ctrl, "openTimeEdit")->setTime(QTime(7, 30));
    Child<QTimeEdit>(&ctrl, "closeTimeEdit")->setTime(QTime(7, 30));
    // Clears the log just before the save, so the empty checks below speak of OnSaveConfig and not
    // of what building the control asked for.
    SimControl::ClearCalls();
    ctrl.OnSaveConfig();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"The turn on/off times must be different."});
    QCOMPARE(notices.types, QList<int>{1});
    // Neither the port nor the times are sent, so a refused save leaves nothing half stored. The
    // refusal applies although both switches are unticked.
    QVERIFY(SimControl::CallsOf("VideoWallSetScreenCtrlInfo").empty());
    QVERIFY(SimControl::CallsOf("VideoWallSetTimingSwitchInfo").empty());
}

void TstWallScreenControl::savePortFailure()
{
    Notices notices;
    WallContral ctrl(kCtrlPzWall);
    // The last argument limits the forced failure to one call.
    SimControl::ForceResult("VideoWallSetScreenCtrlInfo", SVC_ERR_FAILED, 1);
    ctrl.OnSaveConfig();
    notices.Settle(2);
    // Two notices in order: type 0 for the refused port setting, then type 1 for the times. A
    // failure of the first step does not stop the second.
    QCOMPARE(notices.types, QList<int>({0, 1}));
    QCOMPARE(notices.texts.last(), QStringLiteral("Operation succeeded."));
    QCOMPARE(CallArgs("VideoWallSetTimingSwitchInfo").size(), 1);
}

void TstWallScreenControl::saveUncheckedSide()
{
    Notices notices;
    WallContral ctrl(kCtrlPzWall);
    Child<QCheckBox>(&ctrl, "oOnChk")->setChecked(false);
    Child<QComboBox>(&ctrl, "oCOM")->setCurrentIndex(2);
    Child<QComboBox>(&ctrl, "oProtocal")->setCurrentIndex(1);
    ctrl.OnSaveConfig();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Operation succeeded."});
    QCOMPARE(CallArgs("VideoWallSetScreenCtrlInfo"), QStringList{"2,1,2"});
    // The fields are the wall, the on switch, the off switch, the on time and the off time. The
    // unticked on side goes out as 0 with an empty time, while the off side keeps the demo's
    // 20:00:00.
    QCOMPARE(CallArgs("VideoWallSetTimingSwitchInfo"), QStringList{"2,0,1,,20:00:00"});
}

void TstWallScreenControl::delayedSwitchOff()
{
    Notices notices;
    WallContral ctrl(kCtrlPzWall);
    auto* delayed = Child<CustomCheck>(&ctrl, "delayedCheckBox");
    auto* minutes = Child<CustomEdit>(&ctrl, "oDelayTime");
    auto* panel = Child<QFrame>(&ctrl, "pop_delayclose");
    delayed->SetChecked(true);
    QVERIFY(minutes->isEnabled());
    // With the delay ticked, an empty minutes field must be refused before the library is asked.
    minutes->clear();
    SimControl::ClearCalls();
    ctrl.OnSwitchOffAll();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Please set a timer to turn off the screen."});
    QVERIFY(SimControl::CallsOf("VideoWallDelaySwitchPower").empty());

    minutes->setText(QStringLiteral("10"));
    ctrl.OnSwitchOffAll();
    // The last field carries the minutes from the edit.
    QCOMPARE(CallArgs("VideoWallDelaySwitchPower"), QStringList{"2,1,10"});
    QVERIFY(!panel->isHidden());
    QCOMPARE(Child<QLabel>(&ctrl, "delaylabel")->text(), QStringLiteral("A timer has been set."));
    QVERIFY(ctrl.DelayTimer()->isActive());
    // Ten minutes in milliseconds: 10 * 60 * 1000 = 600000.
    QCOMPARE(ctrl.DelayTimer()->interval(), 600000);
    // The timeout slot is called directly, since waiting for the real timer would take ten
    // minutes.
    ctrl.OnDelayTimeOut();
    QVERIFY(panel->isHidden());

    // A refused delay: its text, no panel.
    SimControl::ForceResult("VideoWallDelaySwitchPower", SVC_ERR_FAILED, 1);
    notices.texts.clear();
    // Stopped by hand, so the inactive timer checked below shows that the refused request did not
    // start it again.
    ctrl.DelayTimer()->stop();
    ctrl.OnSwitchOffAll();
    notices.Settle(1);
    QVERIFY(panel->isHidden());
    QVERIFY(!ctrl.DelayTimer()->isActive());
}

void TstWallScreenControl::switchOffWhilePending()
{
    Notices notices;
    WallContral ctrl(kCtrlPzWall);
    // Turns the simulated screens on first, otherwise the later check that they are off would
    // prove nothing.
    ctrl.OnSwitchOnAll();
    QVERIFY(SimControl::WallScreensOn(kCtrlPzWall));
    Child<CustomCheck>(&ctrl, "delayedCheckBox")->SetChecked(true);
    ctrl.OnSwitchOffAll();
    QVERIFY(ctrl.DelayTimer()->isActive());
    // Unticking the box leaves the earlier timer running but makes the next switch-off an
    // immediate one.
    Child<CustomCheck>(&ctrl, "delayedCheckBox")->SetChecked(false);
    SimControl::ClearCalls();
    ctrl.OnSwitchOffAll();
    // An immediate switch-off replaces the pending one: the timer stops and the panel goes,
    // without a separate cancel call to the library.
    QVERIFY(!ctrl.DelayTimer()->isActive());
    QVERIFY(Child<QFrame>(&ctrl, "pop_delayclose")->isHidden());
    QVERIFY(SimControl::CallsOf("VideoWallDelDelaySwitchPower").empty());
    QCOMPARE(CallArgs("VideoWallManualSwitchPower"), QStringList{"2,1"});
    QVERIFY(!SimControl::WallScreensOn(kCtrlPzWall));
    ctrl.OnSwitchOnAll();
    QVERIFY(SimControl::WallScreensOn(kCtrlPzWall));
    notices.Settle(3);
    // Four requests but three success texts, because the delayed one answers with its panel.
    QCOMPARE(notices.texts.count(QStringLiteral("Operation succeeded.")), 3);
}

void TstWallScreenControl::cancel()
{
    Notices notices;
    WallContral ctrl(kCtrlPzWall);
    // Nothing pending: the library is asked all the same.
    ctrl.OnCanelSwitchOff();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Operation succeeded."});
    // The single argument is the wall id.
    QCOMPARE(CallArgs("VideoWallDelDelaySwitchPower"), QStringList{"2"});

    Child<CustomCheck>(&ctrl, "delayedCheckBox")->SetChecked(true);
    ctrl.OnSwitchOffAll();
    auto* panel = Child<QFrame>(&ctrl, "pop_delayclose");
    QVERIFY(!panel->isHidden());
    // Fails once, so the first cancel below is refused and the second goes through.
    SimControl::ForceResult("VideoWallDelDelaySwitchPower", SVC_ERR_FAILED, 1);
    notices.texts.clear();
    notices.types.clear();
    ctrl.OnCanelSwitchOff();
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>{0});
    // After a refused cancel the switch-off is still pending, so the panel has to stay and offer
    // another try.
    QVERIFY(!panel->isHidden());
    ctrl.OnCanelSwitchOff();
    QVERIFY(panel->isHidden());
    QVERIFY(!ctrl.DelayTimer()->isActive());
}

void TstWallScreenControl::readBack()
{
    {
        // The inner scope destroys the first control before the second is built, so the values
        // read back come from the library and not from a living widget.
        WallContral ctrl(kCtrlPzWall);
        Child<QComboBox>(&ctrl, "oCOM")->setCurrentIndex(1);
        Child<QComboBox>(&ctrl, "oProtocal")->setCurrentIndex(2);
        Child<QCheckBox>(&ctrl, "oOffChk")->setChecked(false);
        Child<QTimeEdit>(&ctrl, "openTimeEdit")->setTime(QTime(6, 45));
        ctrl.OnSaveConfig();
    }
    WallContral again(kCtrlPzWall);
    QCOMPARE(Child<QComboBox>(&again, "oCOM")->currentIndex(), 1);
    QCOMPARE(Child<QComboBox>(&again, "oProtocal")->currentText(), QStringLiteral("MODBUS"));
    QVERIFY(Child<QCheckBox>(&again, "oOnChk")->isChecked());
    QVERIFY(!Child<QCheckBox>(&again, "oOffChk")->isChecked());
    // The unticked off side is restored together with its effect: the close time is disabled
    // again.
    QVERIFY(!Child<QTimeEdit>(&again, "closeTimeEdit")->isEnabled());
    QCOMPARE(Child<QTimeEdit>(&again, "openTimeEdit")->time(), QTime(6, 45));
}

// ---------------------------------------------------------------- the tab

void TstWallScreenControl::onlyPzWalls()
{
    WallConfigForm tab;
    tab.InitForm();
    QCOMPARE(tab.WallCount(), 1);
    QVERIFY(tab.WallButton(kCtrlPzWall));
    // InitForm also selects a wall, so the power control is filled without a click.
    QCOMPARE(tab.CurControl()->WallId(), kCtrlPzWall);
    QVERIFY(!Child<QWidget>(&tab, "oMenuPanel")->isHidden());

    // Removes the PZ wall and leaves the DC wall, so the site still has a wall but none for this
    // tab.
    QVERIFY(LoadWallSite(m_case->dir, [](QJsonArray& walls) { walls.removeAt(1); }));
    tab.RefreshWalls();
    QCOMPARE(tab.WallCount(), 0);
    QVERIFY(Child<QWidget>(&tab, "oMenuPanel")->isHidden());
    QVERIFY(Child<QWidget>(&tab, "WalltabWidget")->isHidden());
    QVERIFY(Child<QWidget>(&tab, "oCfgTabWidget")->isHidden());
}

void TstWallScreenControl::addEvents()
{
    WallConfigForm tab;
    tab.InitForm();
    // The second argument is the kind of change: 0 added, 1 deleted, 2 modified. The DC wall is
    // ignored, and the PZ wall, already listed, is not added twice.
    tab.OnWallChanged(kCtrlDcWall, 0);
    tab.OnWallChanged(kCtrlPzWall, 0);
    QCOMPARE(tab.WallCount(), 1);
    QCOMPARE(Child<QTabWidget>(&tab, "WalltabWidget")->count(), 1);
    QCOMPARE(Child<QTabWidget>(&tab, "oCfgTabWidget")->count(), 1);
    // An added wall that cannot be read: logged only.
    tab.OnWallChanged(77, 0);
    QVERIFY(TestSite::Logged(4, QStringLiteral("Failed to get added wall 77 info")));
    QCOMPARE(tab.WallCount(), 1);
}

void TstWallScreenControl::selectionFollowsWallId()
{
    QVERIFY(LoadPzWalls(m_case->dir, {10, 20, 30}));
    QVERIFY(m_case->site.Login() == 0);
    WallConfigForm tab;
    tab.InitForm();
    // Walls arriving out of id order: the tabs run 30, 20, 10.
    tab.OnWallChanged(10, 1);
    tab.OnWallChanged(20, 1);
    // From 10, 20, 30 the two deletions leave 30, and the additions append 20 and then 10. Tab
    // positions now disagree with id order, so a lookup by position would pick the wrong wall.
    tab.OnWallChanged(20, 0);
    tab.OnWallChanged(10, 0);
    QCOMPARE(tab.WallCount(), 3);
    // Selects each wall in turn and checks that grid, power control and button agree on its id. A
    // failed QCOMPARE returns from the lambda, not from the test.
    auto check = [&tab](const QList<int>& ids) {
        for (int id : ids) {
            emit tab.WallButton(id)->sig_SelWall(tab.WallButton(id)->WallInfo());
            QCOMPARE(tab.CurGrid()->GetWallInfo().lWallId, WALL_ID(id));
            QCOMPARE(tab.CurControl()->WallId(), qint64(id));
            // LoadPzWalls gives wall 20 the ports 20 and 21, so the first port proves whose
            // settings the control loaded.
            QCOMPARE(Child<QComboBox>(tab.CurControl(), "oCOM")->itemData(0).toInt(), id);
            QVERIFY(Highlighted(tab.WallButton(id)));
        }
    };
    check({10, 20, 30});
    tab.OnWallChanged(10, 1);
    check({20, 30});
    CVideoWallInfo wall;
    QCOMPARE(Svc()->VideoWallGetWall(30, wall), 0);
    wall.strName = "Renamed";
    // The rename is made in the library first, because the event carries just the id and the form
    // has to read the new data itself.
    QVERIFY(SimControl::ChangeByOtherClient(wall));
    tab.OnWallChanged(30, 2);
    check({30, 20});
    // Wall 20 is selected last. Its unchanged name shows that the update of wall 30 did not land
    // on another tab.
    QCOMPARE(tab.CurGrid()->GetWallInfo().strName, std::string("PZ 20"));
    emit tab.WallButton(30)->sig_SelWall(tab.WallButton(30)->WallInfo());
    QCOMPARE(tab.CurGrid()->GetWallInfo().strName, std::string("Renamed"));
}

void TstWallScreenControl::deleteSelected()
{
    QVERIFY(LoadPzWalls(m_case->dir, {10, 20, 30}));
    QVERIFY(m_case->site.Login() == 0);
    WallConfigForm tab;
    tab.InitForm();
    tab.OnWallChanged(10, 1);
    // Deleting and adding wall 10 moves it to the end, so the selected tab deleted below is the
    // last one.
    tab.OnWallChanged(10, 0);
    emit tab.WallButton(10)->sig_SelWall(tab.WallButton(10)->WallInfo());
    tab.OnWallChanged(10, 1);
    QVERIFY(!tab.WallButton(10));
    // Which neighbour takes over is left open. The checks ask that grid, control and highlight all
    // name the same remaining wall.
    const WALL_ID now = tab.CurGrid()->GetWallInfo().lWallId;
    QCOMPARE(tab.CurControl()->WallId(), now);
    QVERIFY(Highlighted(tab.WallButton(now)));
    for (int id : {20, 30})
        if (id != now)
            QVERIFY(!Highlighted(tab.WallButton(id)));
    tab.OnWallChanged(20, 1);
    tab.OnWallChanged(30, 1);
    QCOMPARE(tab.WallCount(), 0);
    QVERIFY(Child<QWidget>(&tab, "oMenuPanel")->isHidden());
    QVERIFY(Child<QWidget>(&tab, "oCfgTabWidget")->isHidden());
}

void TstWallScreenControl::modifiedStaysReadOnly()
{
    // Windows that follow the screens: the grid shows their spliced screens.
    QVERIFY(LoadWallSite(m_case->dir, [](QJsonArray& walls) { SetWallCap(walls, 1, {{"roaming", 0}}); }));
    QVERIFY(m_case->site.Login() == 0);
    WallConfigForm tab;
    tab.InitForm();
    // Counts close buttons that are not explicitly hidden; isHidden works although the form itself
    // is not shown.
    auto closeButtonsShown = [&tab] {
        int shown = 0;
        for (QPushButton* b : tab.CurGrid()->findChildren<QPushButton*>(QStringLiteral("btnClose")))
            shown += b->isHidden() ? 0 : 1;
        return shown;
    };
    QCOMPARE(closeButtonsShown(), 0);
    SimControl::ClearCalls();
    tab.OnWallChanged(kCtrlPzWall, 2);
    QCOMPARE(closeButtonsShown(), 0);
    // The modified event reads the window list again exactly once, and the rebuilt grid still
    // offers no close buttons.
    QCOMPARE(CallArgs("VideoWallGetSceneWndList").size(), 1);
}

HALVERN_TEST_MAIN(TstWallScreenControl)
#include "tst_wall_screen_control.moc"
} // namespace tst_wall_screen_control
