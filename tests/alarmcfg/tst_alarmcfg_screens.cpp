// The alarm source trees, the alarm input panel, the link source picker, the copy dialog
// and the plan wizard's pieces on a real X server with the shipped style sheet, over the
// demo site, kept as PNGs for people to look at. Fails when a visible button is blank.
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "add_alarm_source_dlg.h"
#include "alarm_cfg_camera_panel.h"
#include "alarm_cfg_device_panel.h"
#include "alarm_config_link_info.h"
#include "alarm_config_link_live.h"
#include "alarm_config_link_preset.h"
#include "alarm_config_link_switch.h"
#include "alarm_config_source.h"
#include "alarm_config_sub_type.h"
#include "alarm_input.h"
#include "alarmcfg_fixture.h"
#include "copy_alarm_cfg_dlg.h"
#include "screen_shot.h"
#include "search_edit.h"
#include "shot_checks.h"
#include "sound_text_edit.h"
#include "test_main.h"

namespace tst_alarmcfg_screens {

using namespace PanelFixture;
using namespace AlarmCfgFixture;

// Each data row names one picture and a text that must be readable in it. For that name, shots
// builds a single widget, fills it with demo ids and ticks, then runs the closing steps common to
// every row: expand the trees, show, wait for painting, shoot, check. One logged-in site, made
// before the first row and deleted after the last, serves all rows. A row whose tree is only ready
// once shown leaves its remaining steps in a callback that runs between showing and shooting.
class TstAlarmCfgScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shots_data();
    void shots();

private:
    TestSite* m_site = nullptr;
};

void TstAlarmCfgScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    // mkpath also succeeds when the folder already exists, so a repeated run passes here.
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    // A failed check returns from this function, so no login is tried on an invalid site, and
    // QtTest then runs none of the rows.
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstAlarmCfgScreens::cleanupTestCase()
{
    // The widgets are gone by now, as each row's window is local to shots. The pointer is still
    // null if setup stopped before making the site, and deleting null does nothing.
    delete m_site;
}

void TstAlarmCfgScreens::shots_data()
{
    // The name does double duty: it picks the branch in shots and names the picture. A name that
    // no branch there matches ends in the last else and gets the copy dialog.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // a text the shot shows
    QTest::newRow("camera tree") << "alarmcfg_camera_tree"
                    << "Cloud-NVR-CH01";
    QTest::newRow("device tree") << "alarmcfg_device_tree"
                    << "NVR-A";
    QTest::newRow("alarm input") << "alarmcfg_alarm_input"
                    << "Back Door";
    QTest::newRow("picker, cameras") << "alarmcfg_picker_cameras"
                    << "OK";
    QTest::newRow("picker, devices") << "alarmcfg_picker_devices"
                    << "OK";
    QTest::newRow("copy, cameras") << "alarmcfg_copy_cameras"
                    << "OK";
    QTest::newRow("copy, devices") << "alarmcfg_copy_devices"
                    << "OK";
    QTest::newRow("sub-type dialog") << "alarmcfg_sub_type"
                    << "OK";
    QTest::newRow("source step") << "alarmcfg_source_step"
                    << "NVR-A";
    QTest::newRow("basic info step") << "alarm_plan_basic_info"
                    << "Name";
    // The expected text goes through the panel's translation context, so it follows a loaded
    // translation. The 30 is the play time of the first action given to that panel.
    QTest::newRow("live view panel") << "alarm_plan_link_live"
                    << QCoreApplication::translate("AlarmConfigLinkLive", "%1 Second(s)").arg(30);
    QTest::newRow("goto preset panel") << "alarm_plan_link_preset"
                    << "2";
    QTest::newRow("alarm output panel") << "alarm_plan_link_switch"
                    << "Alarm Output";
}

void TstAlarmCfgScreens::shots()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    // Every branch hands its widget over right after creating it, so a check that returns early
    // still frees it. The raw pointer captured by afterShow stays valid for as long as window
    // holds the widget.
    std::unique_ptr<QWidget> window;
    std::function<void()> afterShow;
    if (name == QLatin1String("alarmcfg_camera_tree")) {
        auto* panel = new AlarmCfgCameraPanel;
        window.reset(panel);
        panel->resize(280, 460);
        // The cloud cameras with their marks, once the tree the show brings is built.
        afterShow = [panel] {
            // On a timeout this returns from the lambda only: the row is marked as failed and the
            // typing below is skipped, but shots goes on and still takes the picture.
            QTRY_VERIFY_WITH_TIMEOUT(IndexOf(panel, MakeChnId(9, 1), TREE_NODE_CHN_VIDEO).isValid(), kServiceWaitMs);
            // Typed as the operator types it, so that a later rebuild keeps it.
            SearchEditBox* box = panel->findChild<SearchEditBox*>();
            // sendEvent delivers at once, so the box has handled the focus before the first key
            // arrives, whether or not the window manager gives the window focus.
            QFocusEvent in(QEvent::FocusIn);
            QApplication::sendEvent(box, &in);
            QTest::keyClicks(box, QStringLiteral("Cloud"));
            // The expansion common to all rows ran before the window was shown, too early for this
            // tree. The index is looked up afresh because one taken before the typing may not
            // survive a change of the model.
            View(panel)->expandAll();
            View(panel)->setCurrentIndex(IndexOf(panel, MakeChnId(9, 1), TREE_NODE_CHN_VIDEO));
        };
    } else if (name == QLatin1String("alarmcfg_device_tree")) {
        auto* panel = new AlarmCfgDevicePanel;
        window.reset(panel);
        panel->resize(280, 360);
        View(panel)->setCurrentIndex(IndexOf(panel, 1, TREE_NODE_DEVICE));
    } else if (name == QLatin1String("alarmcfg_alarm_input")) {
        auto* panel = new AlarmInput;
        window.reset(panel);
        QCOMPARE(panel->LoadAlarmInput(1), 0);
        panel->findChild<QComboBox*>(QStringLiteral("oSwitchInIdCombo"))->setCurrentIndex(1);
        panel->resize(320, 200);
    } else if (name.startsWith(QLatin1String("alarmcfg_picker"))) {
        // Both picker rows come here and tick a node in each panel; only the name ending in
        // "devices" turns to the second tab.
        auto* dialog = new AddAlarmSourceDlg(QList<long long>{2}, nullptr);
        window.reset(dialog);
        Tick(dialog->findChild<AlarmCfgCameraPanel*>(), MakeChnId(1, 3), TREE_NODE_CHN_VIDEO);
        Tick(dialog->findChild<AlarmCfgDevicePanel*>(), 1, TREE_NODE_DEVICE);
        if (name.endsWith(QLatin1String("devices")))
            dialog->findChild<QTabWidget*>()->setCurrentIndex(1);
    } else if (name == QLatin1String("alarmcfg_sub_type")) {
        std::list<long long> panel{100102};
        std::list<long long> door{801};
        QCOMPARE(CServiceManager::GetInstance()->InitAlarmSubType(panel, door), 0);
        window.reset(new AlarmConfigSubType(true, nullptr));
    } else if (name == QLatin1String("alarmcfg_source_step")) {
        auto* page = new AlarmConfigSource;
        window.reset(page);
        std::list<CAlarmLinkRule> rules(3);
        const long long sources[] = {1, MakeChnId(1, 1), MakeChnId(1, 2)};
        const int types[] = {19, 501, 503};
        auto rule = rules.begin();
        // The iterator and i advance together over three entries, so the rule list and both arrays
        // must keep the same length. The second rule, for example, gets type 501 on MakeChnId(1,
        // 1).
        for (int i = 0; i < 3; ++i, ++rule) {
            rule->stSrc.nAlarmType = types[i];
            rule->stSrc.lSrcId = sources[i];
        }
        page->SetLinkRules(rules);
        TreeModel* types2 = page->TypeTree();
        // The group is found first and passed to the second lookup, so that type 501 is taken from
        // under node 5002.
        const QModelIndex group = types2->FindIndex(QVariant(qlonglong(5002)), TREE_NODE_ANY);
        const QModelIndex motion = types2->FindIndex(QVariant(qlonglong(501)), TREE_NODE_ALARM_TYPE, group);
        page->findChild<TreeViewEx*>(QStringLiteral("oAlarmTypeTree"))->setCurrentIndex(motion);
        // Setting the current index is not a click, so the click handler is called by hand, with a
        // non-const copy of the index. The tick follows it and so is made with type 501 chosen.
        QModelIndex clicked = motion;
        page->OnClickAlarmTypeTree(-1, clicked);
        Tick(page->findChild<AlarmSrcPanel*>(), MakeChnId(1, 3), TREE_NODE_CHN_VIDEO);
        page->resize(1044, 577);
    } else if (name == QLatin1String("alarm_plan_basic_info")) {
        auto* page = new AlarmConfigLinkInfo;
        window.reset(page);
        CAlarmPlanInfo plan;
        plan.lId = 1;
        plan.lTemplateId = 3;
        plan.nSound = 1;
        plan.nEnable = 1;
        plan.strName = "Entrance alarms";
        plan.strSoundText = "${4} at ${1}, ${3}";
        plan.strRemarks = "Gate camera and front door";
        page->SetPlanInfo(plan);
        page->findChild<SoundTextEdit*>()->setCursorPosition(0);
    } else if (name == QLatin1String("alarm_plan_link_live")) {
        auto* panel = new AlarmConfigLinkLive;
        window.reset(panel);
        // A stored play time of 20 s matches no entry.
        std::list<CLinkLiveBean> actions{CLinkLiveBean(MakeChnId(1, 1), 30), CLinkLiveBean(MakeChnId(2, 1), 300),
            CLinkLiveBean(MakeChnId(1, 5), 20)};
        panel->SetLinkActions(actions);
        panel->resize(720, 394);
    } else if (name == QLatin1String("alarm_plan_link_preset")) {
        auto* panel = new AlarmConfigLinkPreset;
        window.reset(panel);
        std::list<CLinkPresetBean> actions(2);
        actions.front().lChnId = MakeChnId(1, 1);
        actions.front().nPreset = 2;
        // This action's nPreset is not set, so the panel is also given an action with the bean's
        // default.
        actions.back().lChnId = MakeChnId(1, 2);
        panel->SetLinkActions(actions);
        panel->resize(640, 300);
    } else if (name == QLatin1String("alarm_plan_link_switch")) {
        auto* panel = new AlarmConfigLinkSwitch;
        window.reset(panel);
        std::list<CLinkSwitchBean> actions(2);
        actions.front().lOutChn = MakeChnId(1, 23);
        actions.back().lOutChn = MakeChnId(1, 24);
        panel->SetLinkActions(actions);
        panel->resize(640, 300);
    } else {
        auto* dialog = new CopyAlarmCfgDlg({}, nullptr);
        window.reset(dialog);
        // Only the mode differs between the two copy rows: false for "alarmcfg_copy_cameras", true
        // for "alarmcfg_copy_devices". Both trees get their tick either way.
        const bool devices = name.endsWith(QLatin1String("devices"));
        dialog->SetCopyMode(devices, 1);
        Tick(dialog->findChild<AlarmCfgCameraPanel*>(), MakeChnId(1, 2), TREE_NODE_CHN_VIDEO);
        Tick(dialog->findChild<AlarmCfgDevicePanel*>(), 8, TREE_NODE_DEVICE);
    }
    // This reaches the trees at any depth below the window, but only nodes that exist before it is
    // shown.
    for (TreeViewEx* view : window->findChildren<TreeViewEx*>())
        view->expandAll();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (afterShow)
        afterShow();
    // Waiting for the paint comes after afterShow, so that what the callback changed is in the
    // picture too.
    QVERIFY(WaitPainted(window.get()));

    // The picture is taken before the checks on it, so a row that fails them still leaves
    // something to look at.
    const QImage shot = ShootScreen(window.get(), QStringLiteral(HALVERN_SCREENSHOT_DIR), name);
    QVERIFY(HasContent(shot));
    // An empty string means nothing was found wrong. Comparing strings, rather than testing a
    // bool, puts the missing text or the blank button in the failure message.
    QCOMPARE(MissingText(shot, window.get(), {text}), QString());
    QCOMPARE(FirstBlankButton(window.get()), QString());
}

HALVERN_TEST_MAIN(TstAlarmCfgScreens)
#include "tst_alarmcfg_screens.moc"
} // namespace tst_alarmcfg_screens
