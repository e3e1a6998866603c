// The alarm linkage editor, its trigger-action table and the alarm configuration page
// against the demo site (and small sites where the demo has no such case): type menus,
// linkage keys, loading and saving, unsaved edits, the table's rows and the page.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "alarm_cfg_camera_panel.h"
#include "alarm_cfg_device_panel.h"
#include "alarm_config_link_cfg.h"
#include "alarmcfg_fixture.h"
#include "live_blocks.h"
#include "my_messag_box.h"
#include "svc_events.h"
#include "sys_config_dlg.h"
#include "test_main.h"
#include "txt_err_code.h"
#include "vex_alarm_config_form.h"

namespace tst_alarm_linkage {

using namespace PanelFixture;
using AlarmCfgFixture::CallArgs;

namespace {

// Matched word for word against the message box's labels by PromptLabel(), so it has to follow the
// editor's text exactly.
const QString kChanged
    = QStringLiteral("Settings of the current alarm-triggered action have changed. Save the settings?");
const QString kSucceeded = QStringLiteral("Configuration succeeded");
const CHN_ID kCam11 = MakeChnId(1, 1);
const CHN_ID kCam12 = MakeChnId(1, 2);
const CHN_ID kGate = MakeChnId(3, 1); // IPC-Gate's camera

// Two recorders of type 36869, the first with an alarm input, and a camera.
const char* const kTwinSite = R"({"orgs": [{"id": 100, "name": "Site"}],
    "devices": [
      {"id": 1, "org": 100, "name": "RecA", "type": 36869,
       "channels": [{"kind": 0, "count": 1, "cap": 8192}, {"kind": 2, "count": 1, "cap": 64}]},
      {"id": 2, "org": 100, "name": "RecB", "type": 36869, "channels": [{"kind": 0, "count": 1, "cap": 8192}]},
      {"id": 3, "org": 100, "name": "Cam", "type": 2, "channels": [{"kind": 0, "count": 1, "cap": 8192}]}]})";

// Builds the text under which a linkage call is logged, so a test can compare key, code, type and
// input in one string. LinkArgs(1, "", 501) gives "key=1 code= type=501 input=".
QString LinkArgs(long long key, const QString& code, int type, const QString& input = QString())
{
    return QStringLiteral("key=%1 code=%2 type=%3 input=%4").arg(key).arg(code).arg(type).arg(input);
}

// Reads a linkage past the editor, straight from the service. The result code is dropped: a tuple
// without a record simply shows as an empty mapAct, which several tests use to prove that nothing
// was stored.
CAlarmLinkActCfg StoredLink(long long key, const std::string& code, int type, const std::string& input = "")
{
    CAlarmLinkActCfg cfg;
    CServiceManager::GetInstance()->AlarmGetLink(key, code, type, input, cfg);
    return cfg;
}

// Gives the device's code as the service holds it now, so it needs a running site. For an id that
// fills in nothing the code stays empty.
std::string CodeOf(long long id)
{
    CDeviceBean device;
    CServiceManager::GetInstance()->DevGetElement(id, device);
    return device.strCode;
}

// Finds a button by its caption, for buttons that have no object name of their own. It returns the
// first match or null, so a changed caption shows up as a null pointer in the tests.
QPushButton* ButtonWithText(QWidget* parent, const QString& text)
{
    for (QPushButton* b : parent->findChildren<QPushButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Wraps a fresh linkage editor and looks up its child widgets once. The pointers belong to the
// editor and are valid only as long as this object. Tests select a source with Select() or the
// editor's own calls, then Choose() a type, which loads the linkage, and finally press the buttons
// as a user would.
class Editor
{
public:
    Editor()
    {
        table = editor.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        tabs = editor.findChild<QTabWidget*>(QStringLiteral("oAlarmTabWgt"));
        inputs = editor.findChild<QComboBox*>(QStringLiteral("oSwitchInCombo"));
        sendMail = editor.findChild<QCheckBox*>(QStringLiteral("checkSendMail"));
        add = editor.findChild<QPushButton*>(QStringLiteral("oAddBtn"));
        remove = editor.findChild<QPushButton*>(QStringLiteral("oDeleteBtn"));
        save = ButtonWithText(&editor, QStringLiteral("Save"));
        mail = ButtonWithText(&editor, QStringLiteral("Email Parameters"));
        config = ButtonWithText(&editor, QStringLiteral("Configuration"));
        copy = ButtonWithText(&editor, QStringLiteral("Copy To"));
        // The type button and the save button share the object name "btnPublic". Save was already
        // found by its caption, so the other one is the type button; this order of lookups
        // matters.
        for (QPushButton* b : editor.findChildren<QPushButton*>(QStringLiteral("btnPublic"))) {
            if (b != save)
                type = b;
        }
    }
    // "Title/Entry" per entry of the type menu, "Entry" for a flat menu.
    QStringList Menu() const
    {
        QStringList out;
        // No menu at all gives an empty list, the same as a menu without entries.
        if (!type->menu())
            return out;
        for (QAction* a : type->menu()->actions()) {
            if (a->menu()) {
                for (QAction* sub : a->menu()->actions())
                    out << a->text() + QLatin1Char('/') + sub->text();
            } else {
                out << a->text();
            }
        }
        return out;
    }
    // Triggers the type's action directly, even if the current menu does not show it. The type
    // must be among the ones the editor made actions for: GetTypeAction() returns null otherwise,
    // and the call would go through a null pointer.
    void Choose(int alarmType) { editor.GetTypeAction(alarmType)->trigger(); }
    // A device is selected after a device of another type, so that the device menu,
    // remembered by type for the whole program, is built for it.
    void Select(bool device, long long id, long long before = 1)
    {
        if (device) {
            // The detour loads the linkage of the other device as well, so the call log already
            // holds entries once Select() returns. Tests that count loads clear it afterwards.
            editor.OnSelDevice(before);
            editor.OnSelDevice(id);
        } else {
            editor.OnSelCamera(id);
        }
    }
    QString Name(int row) const { return table->item(row, 1)->text(); }
    // Null when the cell is empty or holds another kind of widget. Columns 2, 3 and 4 hold the
    // live view, preset and alarm output boxes.
    QComboBox* Box(int row, int column) const { return qobject_cast<QComboBox*>(table->cellWidget(row, column)); }
    // Column 0 is the row's tick, column 5 the video wall choice.
    QCheckBox* Check(int row, int column) const { return qobject_cast<QCheckBox*>(table->cellWidget(row, column)); }
    // Saving, the table and adding must all be enabled together; one of them disabled counts as
    // not editable.
    bool Editable() const { return save->isEnabled() && table->isEnabled() && add->isEnabled(); }

    AlarmConfigLinkCfg editor;
    QTableWidget* table;
    QTabWidget* tabs;
    QComboBox* inputs;
    QCheckBox* sendMail;
    QPushButton* add;
    QPushButton* remove;
    QPushButton* save;
    QPushButton* mail;
    QPushButton* config;
    QPushButton* copy;
    QPushButton* type = nullptr;
};

// Searches the shared message box for a label with the unsaved-changes question. Null means that
// it is not displaying that text, but a label from an earlier prompt can still carry it, so
// unsavedEdits() clears the text first.
QLabel* PromptLabel()
{
    for (QLabel* l : MyMessagBox::GetInstance()->findChildren<QLabel*>()) {
        if (l->text() == kChanged)
            return l;
    }
    return nullptr;
}

} // namespace

// Drives the editor through its widgets and checks the outcome in three places: the widgets, the
// logged service calls and the stored linkage read back by StoredLink(). Each test gets a newly
// created demo site; those needing another one load it into m_dir.
class TstAlarmLinkage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void standInLinkage();
    void typeMenus_data();
    void typeMenus();
    void menuTypeRemembered();
    void typesWithoutDefault();
    void keys_data();
    void keys();
    void camerasKeepOwnLinkage();
    void loadAndSave();
    void refusals_data();
    void refusals();
    void mailAndConfiguration();
    void inputSaveFailure();
    void unsavedEdits_data();
    void unsavedEdits();
    void reloadWithoutAsking();
    void emptyInputList();
    void tableRows();
    void tableRoundTrip();
    void tableTools();
    void page();
    void eventsFreedWithEditor();

private:
    TestSite* m_site = nullptr;
    QTemporaryDir* m_dir = nullptr;
};

void TstAlarmLinkage::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    m_dir = new QTemporaryDir;
    // Answers are queued in a program-wide message box. One left over from an earlier test would
    // answer the first prompt of this one.
    MyMessagBox::ClearTestAnswers();
}

void TstAlarmLinkage::cleanup()
{
    MyMessagBox::ClearTestAnswers();
    delete m_dir;
    m_dir = nullptr;
    delete m_site;
    m_site = nullptr;
}

void TstAlarmLinkage::standInLinkage()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // The demo's motion linkage of camera 1.1, under the camera's whole channel id.
    const CAlarmLinkActCfg demo = StoredLink(kCam11, "", 501);
    QCOMPARE(demo.nSendMail, 1);
    // The actions are keyed by the element they act on, so camera 1.2 is looked up by its own
    // channel id inside the linkage of camera 1.1.
    QCOMPARE(demo.mapAct.size(), size_t(3));
    QCOMPARE(demo.mapAct.at(kCam12).strPresetName, std::string("Door"));
    QCOMPARE(demo.mapAct.at(kCam12).nPreset, 2);
    // An alarm input linkage is stored under the device id plus the input's name, not under a
    // channel id.
    QCOMPARE(StoredLink(1, "", 601, "NVR-A-CH01").mapAct.size(), size_t(1));
    // The recorder itself has no motion linkage.
    QVERIFY(StoredLink(1, "", 501).mapAct.empty());

    // One record per tuple, ids above 32 bits whole, surviving a restart; copies too.
    CAlarmLinkActCfg cfg;
    cfg.nSendMail = 1;
    CAlarmLinkActBean act;
    // 5 x 2^40 + 7 = 5497558138887 does not fit in 32 bits; cut down to them it would become 7,
    // and the comparison after the restart would fail.
    act.lId = (5LL << 40) | 7;
    act.nAlarmOut = 1;
    act.strAlarmOutName = "Out [1]";
    cfg.mapAct[act.lId] = act;
    QCOMPARE(svc->AlarmSetLink(9, "X", 18, "in", cfg), 0);
    // One call copies the configuration to several keys, here a channel id and a plain device id,
    // each under type 22.
    QCOMPARE(svc->CopyAlarmCfg({kGate, 3}, 22, "", cfg), 0);
    QCOMPARE(RestartService(), 0);
    // Fetched again because the service was restarted since the pointer was taken.
    svc = CServiceManager::GetInstance();
    QVERIFY(StoredLink(9, "X", 18, "in") == cfg);
    // The code and the type are part of the key: the same id with an empty code, or with type 19,
    // finds nothing.
    QVERIFY(StoredLink(9, "", 18, "in").mapAct.empty());
    QVERIFY(StoredLink(9, "X", 19, "in").mapAct.empty());
    QVERIFY(StoredLink(kGate, "", 22) == cfg);
    QVERIFY(StoredLink(3, "", 22) == cfg);

    // Alarm outputs of the element's device, by device or channel.
    std::list<CResourceBean> outputs;
    // Asked with a camera's channel id, the service answers for the recorder the camera belongs
    // to.
    QCOMPARE(svc->DevGetSwitchOutList(kCam12, outputs), 0);
    QCOMPARE(outputs.size(), size_t(2));
    QCOMPARE(outputs.front().lNumber, 0LL);
    QCOMPARE(svc->DevGetSwitchOutList(3, outputs), 0);
    // The list held two outputs from the call before, so it must have been emptied.
    QVERIFY(outputs.empty());

    // A test's capability table, restored by a reset.
    const int count = ALARM_CAPABILITY_COUNT;
    // 150 entries of the same type are enough here, because only the size of the table is checked.
    std::vector<int> many(150, 501);
    SimControl::SetAlarmCapabilities(many);
    QCOMPARE(ALARM_CAPABILITY_COUNT, 150);
    QVERIFY(SimControl::ResetSite());
    QCOMPARE(ALARM_CAPABILITY_COUNT, count);
    QVERIFY(StoredLink(9, "X", 18, "in").mapAct.empty());
}

// Gives, for each kind of source, the complete menu in order and the type chosen on selection.
// Cameras get submenus, written "Title/Entry"; devices get a flat menu.
void TstAlarmLinkage::typeMenus_data()
{
    QTest::addColumn<bool>("device");
    QTest::addColumn<long long>("id");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("chosen");

    const QStringList vca{"VCA/Intrusion Detection", "VCA/Cross Line Detection", "VCA/Face Detection",
        "VCA/Defocus Detection Started", "VCA/Scene Change Detection", "VCA/Auto Tracking",
        "VCA/Auto Tracking Alarm Cleared"};
    const QStringList events{"Event/Motion Detection Started", "Event/Motion Detection Ended",
        "Event/Tampering Detection Started", "Event/Tampering Detection Ended", "Event/Alarm Input Started",
        "Event/Alarm Input Ended", "Event/Manual Alarm"};
    const QStringList audio{"Audio Detection Started", "Audio Detection Ended"};
    // Audio detection is listed under "VCA/" for a recorder's camera and under "Event/" for a
    // network camera, so its texts are kept bare and prefixed per row.
    auto prefixed = [](const QString& prefix, const QStringList& texts) {
        QStringList out;
        for (const QString& t : texts)
            out << prefix + t;
        return out;
    };
    // A recorder's camera offers only "Device Offline" in its first submenu and starts on it. The
    // network camera below also offers "Device Online", which then becomes the chosen type.
    QTest::newRow("recorder camera") << false << qlonglong(kCam11)
                                     << QStringList{"Online/Offline/Device Offline"} + vca + prefixed("VCA/", audio)
            + events << "Device Offline";
    QTest::newRow("network camera") << false << qlonglong(kGate)
                                    << QStringList{"Online/Offline/Device Online", "Online/Offline/Device Offline"}
            + vca + events + prefixed("Event/", audio)
                                    << "Device Online";
    const QStringList recorder{"Device Online", "Device Offline", "Disk Online", "Disk Offline", "Disk Abnormal",
        "Array Damaged", "Array Degraded", "Array Back to Normal"};
    QTest::newRow("recorder with inputs")
        << true << 1LL << recorder + QStringList{"Alarm Input Started", "Alarm Input Ended"} << "Device Online";
    // Device 2 has no alarm inputs, so the last two entries of the row above are missing.
    QTest::newRow("recorder without inputs") << true << 2LL << recorder << "Device Online";
    QTest::newRow("network camera device") << true << 3LL
                                           << QStringList{"High Temperature", "Low Temperature",
                                                  "Temperature Alarm Cleared", "Device Online", "Device Offline"}
                                           << "High Temperature";
}

void TstAlarmLinkage::typeMenus()
{
    QFETCH(bool, device);
    QFETCH(long long, id);
    QFETCH(QStringList, menu);
    QFETCH(QString, chosen);

    Editor e;
    e.Select(device, id); // a recorder of type 1 always builds its menu
    QCOMPARE(e.Menu(), menu);
    QCOMPARE(e.type->text(), chosen);
    QVERIFY(e.Editable());
}

void TstAlarmLinkage::menuTypeRemembered()
{
    QVERIFY(LoadSite(*m_dir, kTwinSite));
    Editor e;
    e.editor.OnSelDevice(3); // the remembered type is no longer 36869
    e.editor.OnSelDevice(1);
    // The type chosen on the first recorder is what the second one must start with.
    e.Choose(16);
    QVERIFY(e.Menu().contains("Alarm Input Started"));
    // The second recorder of the same type keeps the first one's menu and type.
    SimControl::ClearCalls();
    e.editor.OnSelDevice(2);
    // RecB has no alarm input, yet the entry stays, because the menu is remembered per device type
    // and not rebuilt for a device of the same type.
    QVERIFY(e.Menu().contains("Alarm Input Started"));
    QCOMPARE(e.type->text(), QStringLiteral("Disk Online"));
    // The remembered type 16 is loaded under the second recorder's own id and code, so only the
    // menu and type carry over, not the key.
    QCOMPARE(CallArgs("AlarmGetLink").last(), LinkArgs(2, QString::fromStdString(CodeOf(2)), 16));
    QVERIFY(e.Editable());
}

void TstAlarmLinkage::typesWithoutDefault()
{
    // None of these three types is a default for a camera, so selecting one leaves the type open.
    SimControl::SetAlarmCapabilities({501, 502, 22});
    Editor e;
    e.editor.OnSelCamera(kCam11);
    QCOMPARE(e.Menu(), QStringList({"Event/Motion Detection Started", "Event/Motion Detection Ended"}));
    QVERIFY(!e.Editable());
    // Without a type there is no complete key, so nothing may be read from the service.
    QVERIFY(CallArgs("AlarmGetLink").isEmpty());
    // The type menu stays offered; picking a type makes the source editable.
    QVERIFY(e.type->isEnabled());
    e.Choose(501);
    QVERIFY(e.Editable());
    // Choosing the type finally loads the linkage; the three rows are the demo's actions for
    // camera 1.1.
    QCOMPARE(e.table->rowCount(), 3);

    // The editor has room for the first 100 types; a type listed after them is not offered.
    std::vector<int> many(100, 501);
    // Type 19 becomes entry 101, just past the 100 the editor takes, so it gets no action. Without
    // it the camera has no default type either.
    many.push_back(19);
    SimControl::SetAlarmCapabilities(many);
    Editor beyond;
    QVERIFY(!beyond.editor.GetTypeAction(19));
    beyond.editor.OnSelCamera(kCam11);
    QVERIFY(!beyond.Editable());
    // Puts the short table back before the next editor is built, since the table is shared by the
    // whole program.
    SimControl::SetAlarmCapabilities({501, 502, 22});

    // A device type without a menu leaves no source, once or several times in a row.
    Editor d;
    for (int i = 0; i < 3; ++i) {
        d.editor.OnSelDevice(6); // Dome-R, 36865
        QVERIFY(!d.Editable());
    }
    // Counts over the whole test, as the log is never cleared: the one call is the load after
    // Choose(501). Neither the selections without a type nor the three of device 6 may add
    // another.
    QVERIFY(CallArgs("AlarmGetLink").size() == 1);
}

// Lists which key and code the editor uses for a source and type. Devices go under their own id;
// cameras go under the channel id, except in two online/offline rows.
void TstAlarmLinkage::keys_data()
{
    QTest::addColumn<bool>("device");
    QTest::addColumn<long long>("id");
    QTest::addColumn<int>("type");
    QTest::addColumn<long long>("key");
    QTest::addColumn<QString>("code");
    // The device whose code the key carries (read in the test, where the site is up), or 0.
    QTest::addColumn<long long>("codeOf");

    QTest::newRow("recorder 1 online") << true << 1LL << 18 << 1LL << "" << 0LL;
    // Here the key carries the device's code, while recorder 1 and device 3 leave it empty. The
    // codeOf column names the device to read it from.
    QTest::newRow("recorder 36869") << true << 2LL << 18 << 2LL << "" << 2LL;
    QTest::newRow("camera device 2") << true << 3LL << 22 << 3LL << "" << 0LL;
    QTest::newRow("camera device 36868 online") << true << 4LL << 18 << 4LL << "" << 4LL;
    QTest::newRow("camera device 36868 heat") << true << 4LL << 22 << 4LL << "" << 4LL;
    QTest::newRow("recorder camera") << false << qlonglong(kCam11) << 501 << qlonglong(kCam11) << "" << 0LL;
    // For this camera the online type goes under key 1008, while motion in the next row goes under
    // the channel id. The key therefore depends on the alarm type as well as on the source.
    QTest::newRow("36866 camera online") << false << qlonglong(MakeChnId(8, 1)) << 18 << 1008LL << "" << 0LL;
    QTest::newRow("36866 camera motion") << false << qlonglong(MakeChnId(8, 1)) << 501 << qlonglong(MakeChnId(8, 1))
                                         << "" << 0LL;
    // As with device 8, offline uses a separate key, 1009. The code differs too: "CLD" here and
    // "CLD-9" for motion on the same camera.
    QTest::newRow("36870 camera offline") << false << qlonglong(MakeChnId(9, 1)) << 19 << 1009LL << "CLD" << 0LL;
    QTest::newRow("36870 camera motion") << false << qlonglong(MakeChnId(9, 1)) << 501 << qlonglong(MakeChnId(9, 1))
                                         << "CLD-9" << 0LL;
    // This device type keeps the channel id even for the online type and adds the device's code.
    QTest::newRow("36871 camera") << false << qlonglong(MakeChnId(7, 1)) << 18 << qlonglong(MakeChnId(7, 1))
                                  << "" << 7LL;
    QTest::newRow("36868 camera motion") << false << qlonglong(MakeChnId(4, 1)) << 501 << qlonglong(MakeChnId(4, 1))
                                         << "" << 4LL;
}

void TstAlarmLinkage::keys()
{
    QFETCH(bool, device);
    QFETCH(long long, id);
    QFETCH(int, type);
    QFETCH(long long, key);
    QFETCH(QString, code);
    QFETCH(long long, codeOf);
    if (codeOf) {
        code = QString::fromStdString(CodeOf(codeOf));
        // An empty code would make the row pass without showing that a code was carried.
        QVERIFY(!code.isEmpty());
    }

    // Offline demo devices brought online.
    QVERIFY(SimControl::SetDeviceStatus(4, 0));
    QVERIFY(SimControl::SetDeviceStatus(9, 0));
    Editor e;
    e.Select(device, id);
    // Selecting a source loads linkages of its own, so the log is cleared here and the one load
    // compared below is that of Choose().
    SimControl::ClearCalls();
    e.Choose(type);
    QCOMPARE(CallArgs("AlarmGetLink"), QStringList{LinkArgs(key, code, type)});
    // Changes the linkage, so that saving has something to store.
    e.sendMail->setChecked(true);
    Notices notices;
    e.save->click();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{kSucceeded});
    // The save must use exactly the tuple that was loaded; a difference would write one linkage
    // and show another.
    QCOMPARE(CallArgs("AlarmSetLink"), QStringList{LinkArgs(key, code, type)});
}

void TstAlarmLinkage::camerasKeepOwnLinkage()
{
    Notices notices;
    Editor e;
    e.editor.OnSelCamera(kCam12);
    e.Choose(501);
    QCOMPARE(e.table->rowCount(), 0);
    // A row added as the picker's "Add" adds it.
    e.table->setRowCount(1);
    // The row must exist before AddActionRow() fills it, so setRowCount() goes first here and in
    // the other tests.
    e.editor.AddActionRow(0, kGate, std::string());
    // Entry 0 is blank and entry 1 is 10 seconds. Without some action the row would be refused on
    // saving.
    e.Box(0, 2)->setCurrentIndex(1);
    e.save->click();
    notices.Settle(1);
    // The new action is stored for camera 1.2 alone: camera 1.1 keeps its three, and the
    // recorder's own id, which both cameras share as their device, stays without a motion linkage.
    QCOMPARE(StoredLink(kCam12, "", 501).mapAct.size(), size_t(1));
    QCOMPARE(StoredLink(kCam11, "", 501).mapAct.size(), size_t(3));
    QVERIFY(StoredLink(1, "", 501).mapAct.empty());
    // Back on 1.1 the demo's three rows show.
    e.editor.OnSelCamera(kCam11);
    e.Choose(501);
    QCOMPARE(e.table->rowCount(), 3);
}

void TstAlarmLinkage::loadAndSave()
{
    Notices notices;
    Editor e;
    e.editor.OnSelCamera(kCam11);
    e.Choose(501);
    // Rows in ascending element id: the recorder, IPC-Gate's camera, camera 1.2.
    QCOMPARE(e.table->rowCount(), 3);
    QCOMPARE(e.table->item(0, 1)->data(Qt::UserRole).toLongLong(), 1LL);
    QCOMPARE(e.table->item(1, 1)->data(Qt::UserRole).toLongLong(), qlonglong(kGate));
    // Camera 1.2 comes after the camera of device 3, because the channel number weighs more than
    // the device number in the id.
    QCOMPARE(e.table->item(2, 1)->data(Qt::UserRole).toLongLong(), qlonglong(kCam12));
    QCOMPARE(e.Name(0), QStringLiteral("NVR-A"));
    QVERIFY(e.sendMail->isChecked());
    // The preset box holds just the stored entry until it is opened, with the name taken from the
    // stored record.
    QCOMPARE(e.Box(2, 3)->count(), 1);
    QCOMPARE(e.Box(2, 3)->currentText(), QStringLiteral("2[Door]"));
    QCOMPARE(e.Box(2, 2)->currentData().toInt(), 30);
    QVERIFY(e.Check(1, 5)->isChecked());
    QCOMPARE(e.Box(0, 4)->currentText(), QStringLiteral("0[NVR-A-CH01]"));

    // Saving unchanged rows stores the same record.
    const CAlarmLinkActCfg before = StoredLink(kCam11, "", 501);
    e.save->click();
    notices.Settle(1);
    // Notice type 1 accompanies success; failures and refusals carry 0.
    QCOMPARE(notices.types, QList<int>{1});
    QCOMPARE(notices.texts, QStringList{kSucceeded});
    QVERIFY(StoredLink(kCam11, "", 501) == before);

    // A row without any action is refused with its number; nothing is stored.
    e.table->setRowCount(4);
    // Row index 3 gets an element but no action. The message counts from 1 and therefore names row
    // 4.
    e.editor.AddActionRow(3, MakeChnId(5, 1), std::string());
    SimControl::ClearCalls();
    e.save->click();
    notices.Settle(2);
    QCOMPARE(notices.texts.last(), QStringLiteral("Please select the alarm-triggered action in row 4."));
    QCOMPARE(notices.types.last(), 0);
    QVERIFY(CallArgs("AlarmSetLink").isEmpty());
}

// The common result is an editor with nothing to edit; typeButton tells whether a type can still
// be chosen. The forced column holds an error code for the linkage read, or 0 for none.
void TstAlarmLinkage::refusals_data()
{
    QTest::addColumn<bool>("smallSite");
    QTest::addColumn<bool>("device");
    QTest::addColumn<long long>("id");
    QTest::addColumn<int>("forced");
    QTest::addColumn<bool>("typeButton");

    QTest::newRow("offline recorder") << false << true << 17LL << 0 << false;
    QTest::newRow("offline camera") << false << false << qlonglong(MakeChnId(4, 1)) << 0 << false;
    QTest::newRow("link read fails") << false << false << qlonglong(kCam11) << 2005 << false;
    // Without the capability bit the type stays choosable, the linkage is not.
    QTest::newRow("device without bit 14") << true << true << 5LL << 0 << true;
    QTest::newRow("camera without bit 13") << true << false << qlonglong(MakeChnId(1, 5)) << 0 << true;
}

void TstAlarmLinkage::refusals()
{
    QFETCH(bool, smallSite);
    QFETCH(bool, device);
    QFETCH(long long, id);
    QFETCH(int, forced);
    QFETCH(bool, typeButton);

    if (smallSite)
        QVERIFY(LoadSite(*m_dir, AlarmCfgFixture::Site()));
    if (forced)
        SimControl::ForceResult("AlarmGetLink", forced);
    Notices notices;
    Editor e;
    // For the device rows, device 3 is selected first, so a type menu and a linkage are in place
    // which the refused source must then clear away.
    e.Select(device, id, 3);
    // Choosing the camera's type loads, and so does the selection after it.
    notices.Settle(forced ? 2 : 0);
    QCOMPARE(notices.texts.size(), forced ? 2 : 0);
    for (const QString& text : notices.texts)
        QCOMPARE(text, TxtErrCode::GetInstance()->GetErrorText(forced));
    QVERIFY(!e.save->isEnabled());
    QVERIFY(!e.add->isEnabled());
    QVERIFY(!e.remove->isEnabled());
    QVERIFY(!e.table->isEnabled());
    QVERIFY(!e.sendMail->isEnabled());
    QVERIFY(!e.mail->isEnabled());
    // Rows of a linkage loaded earlier must not stay visible for a source that cannot be edited.
    QCOMPARE(e.table->rowCount(), 0);
    QCOMPARE(e.type->isEnabled(), typeButton);
}

void TstAlarmLinkage::mailAndConfiguration()
{
    // The mail button asks the session for right 32.
    QCOMPARE(m_site->Login(), 0);
    Notices notices;
    Editor e;
    e.editor.OnSelDevice(1);
    e.Choose(601);
    int page = -1;
    // Queued before the click because the dialog runs its own event loop inside click(). The timer
    // fires in that loop, notes the page and rejects the dialog; without it the click would not
    // return.
    QTimer::singleShot(0, [&page] {
        if (auto* dialog = qobject_cast<SysConfigDlg*>(QApplication::activeModalWidget())) {
            page = dialog->StartPage();
            dialog->reject();
        }
    });
    e.mail->click();
    QCOMPARE(page, 8);
    // Without right 32 the mail button opens nothing.
    SimControl::Grant(32, false);
    page = -1;
    // The same timer serves as a probe: if a dialog opened after all, it would note its page and
    // close it, so the test fails without hanging.
    QTimer::singleShot(0, [&page] {
        if (auto* dialog = qobject_cast<SysConfigDlg*>(QApplication::activeModalWidget())) {
            page = dialog->StartPage();
            dialog->reject();
        }
    });
    e.mail->click();
    // No dialog means no inner event loop, so the timer has not fired yet. It is run here, before
    // page is read, because it refers to that local variable.
    RunTimersDueWithin(0);
    QCOMPARE(page, -1);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"You do not have permission for this operation."});
    // Emptied so that the later Settle(1) and the comparison see only the notice of the
    // configuration button.
    notices.texts.clear();
    notices.types.clear();
    SimControl::Grant(32, true);

    SimControl::ClearCalls();
    e.config->click();
    QCOMPARE(CallArgs("DevGotoRemoteConfig").size(), 1);
    QVERIFY(CallArgs("DevGotoRemoteConfig").first().startsWith(QStringLiteral("1,0")));
    // The next click fails with 2005, and the service's error text is what the user must be told.
    SimControl::ForceResult("DevGotoRemoteConfig", 2005);
    e.config->click();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2005)});
}

void TstAlarmLinkage::inputSaveFailure()
{
    Notices notices;
    Editor e;
    e.editor.OnSelDevice(1);
    e.Choose(601);
    QCOMPARE(e.table->rowCount(), 1);
    QCOMPARE(e.inputs->currentText(), QStringLiteral("NVR-A-CH01"));
    // Makes the second part of the save fail: for type 601 the editor writes the input's own
    // settings as well as the linkage.
    SimControl::ForceResult("DevSetAlarmInputConfig", 2005);
    e.save->click();
    notices.Settle(1);
    // The linkage is stored, but the input's failure is told, not "succeeded".
    QCOMPARE(CallArgs("DevSetAlarmInputConfig").size(), 1);
    QCOMPARE(notices.types, QList<int>{0});
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2005)});
}

// Three ways of leaving a linkage, times two answers, give six rows. Answer 1 saves, 0 discards.
void TstAlarmLinkage::unsavedEdits_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("answer");
    for (const char* change : {"source", "type", "input"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 no").arg(change))) << change << 0;
        QTest::newRow(qPrintable(QStringLiteral("%1 yes").arg(change))) << change << 1;
    }
}

void TstAlarmLinkage::unsavedEdits()
{
    QFETCH(QString, change);
    QFETCH(int, answer);

    Notices notices;
    Editor e;
    e.editor.OnSelDevice(1);
    e.Choose(601);
    // Noted before the change, because the input's name is part of the key that the edited linkage
    // belongs to.
    const std::string input = e.inputs->currentText().toStdString();
    const CAlarmLinkActCfg before = StoredLink(1, "", 601, input);
    // The box has to start clear, otherwise setChecked(true) would not be an edit and nothing
    // would be asked.
    QVERIFY(!e.sendMail->isChecked());
    e.sendMail->setChecked(true);
    // A label from an earlier row may still hold the question. Once cleared, finding it again
    // proves that this change asked.
    if (PromptLabel())
        PromptLabel()->clear();
    // Has to be queued before the change below, since the editor asks while the change is being
    // made.
    MyMessagBox::QueueTestAnswer(answer);
    SimControl::ClearCalls();
    if (change == "source")
        e.editor.OnSelDevice(2);
    else if (change == "type")
        e.Choose(602);
    else
        e.inputs->setCurrentIndex(2);
    QVERIFY(PromptLabel());
    CAlarmLinkActCfg expected = before;
    if (answer == 1) {
        expected.nSendMail = 1;
        notices.Settle(1);
        QCOMPARE(notices.texts, QStringList{kSucceeded});
        // The save goes to the old type and input although the user is already moving to a new
        // one. Storing under the new key would overwrite another linkage.
        QCOMPARE(CallArgs("AlarmSetLink").first(), LinkArgs(1, "", 601, QString::fromStdString(input)));
    } else {
        QVERIFY(CallArgs("AlarmSetLink").isEmpty());
    }
    QVERIFY(StoredLink(1, "", 601, input) == expected);
    // The new linkage loaded after the answer: nothing is stored for it.
    QVERIFY(!e.sendMail->isChecked());
    // Type 601 on device 1 has one action row, so an empty table shows that the new linkage
    // replaced it.
    QCOMPARE(e.table->rowCount(), 0);
}

void TstAlarmLinkage::reloadWithoutAsking()
{
    Editor e;
    e.editor.OnSelCamera(kCam11);
    e.Choose(501);
    e.sendMail->setChecked(false);
    // Two edits, one in the mail box and one in the table, so that the reload has to restore both.
    e.table->removeRow(0);
    // An answer queued would show as a save if the editor asked.
    MyMessagBox::QueueTestAnswer(1);
    SimControl::ClearCalls();
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kLinkReload, 1);
    // The event reaches the editor later through its queue, so the test waits for the rows to
    // return instead of checking at once.
    QTRY_COMPARE_WITH_TIMEOUT(e.table->rowCount(), 3, kServiceWaitMs);
    QVERIFY(e.sendMail->isChecked());
    e.sendMail->setChecked(false);
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kStatus, 1);
    // A status event for the source's device reloads the linkage too, again discarding the edit.
    QTRY_VERIFY_WITH_TIMEOUT(e.sendMail->isChecked(), kServiceWaitMs);
    // Another device's event changes nothing.
    e.sendMail->setChecked(false);
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kLinkReload, 3);
    // That nothing changed can only be told once the event had its chance, so the events are
    // flushed and the due timers run before the check.
    QVERIFY(SimControl::FlushEvents());
    RunTimersDueWithin(0);
    QVERIFY(!e.sendMail->isChecked());
    // Had any of the reloads asked, the queued answer 1 would have led to a save here.
    QVERIFY(CallArgs("AlarmSetLink").isEmpty());
}

void TstAlarmLinkage::emptyInputList()
{
    Editor e;
    e.editor.OnSelDevice(1);
    e.editor.OnSelDevice(2); // NVR-B has no alarm inputs
    // The type is not in this recorder's menu, but its action exists and can be triggered. With no
    // input to name, there is no complete key, so the tabs and saving are switched off.
    e.Choose(601);
    QVERIFY(!e.tabs->isEnabled());
    QVERIFY(!e.save->isEnabled());
    e.Choose(19);
    // The lock belongs to that one type; going to 19, which needs no input, lifts it.
    QVERIFY(e.tabs->isEnabled());
    QVERIFY(e.save->isEnabled());
    // A type without alarm parameters: its tab never stays current.
    QVERIFY(!e.tabs->isTabEnabled(0));
    e.tabs->setCurrentIndex(0);
    QCOMPARE(e.tabs->currentIndex(), 1);
}

void TstAlarmLinkage::tableRows()
{
    // Device 9 is offline in the demo and is brought online before its row is added below.
    QVERIFY(SimControl::SetDeviceStatus(9, 0));
    Editor e;
    e.editor.OnSelCamera(kCam11);
    e.Choose(502);
    e.table->setRowCount(4);
    // Four elements that differ in what they allow: a recorder, a recorder's camera, a cloud
    // recorder and a network camera.
    e.editor.AddActionRow(0, 1, std::string());
    e.editor.AddActionRow(1, kCam12, std::string());
    e.editor.AddActionRow(2, 9, std::string()); // the cloud recorder
    e.editor.AddActionRow(3, kGate, std::string());

    // A recorder row: one blank, disabled live view and no preset editor.
    QCOMPARE(e.Box(0, 2)->count(), 1);
    QVERIFY(!e.Box(0, 2)->isEnabled());
    QVERIFY(!e.table->cellWidget(0, 3));
    // A recorder's camera: the eight stay times and a preset editor.
    QStringList live;
    for (int i = 0; i < e.Box(1, 2)->count(); ++i)
        live << QStringLiteral("%1=%2").arg(e.Box(1, 2)->itemText(i)).arg(e.Box(1, 2)->itemData(i).toInt());
    // The blank entry has the value -1, meaning no live view, and comes first; the rest are
    // seconds.
    QCOMPARE(live,
        QStringList({" =-1", "10 Second(s)=10", "30 Second(s)=30", "1 Minute=60", "5 Minute(s)=300", "15 Minute(s)=900",
            "30 Minute(s)=1800", "60 Minute(s)=3600"}));
    QVERIFY(e.Box(1, 3));
    // Outputs only where the element's device has some.
    QVERIFY(e.Box(1, 4)->isEnabled());
    QVERIFY(!e.Box(3, 4)->isEnabled());
    // The PZ video wall: not for cloud devices, and for one row at most.
    QVERIFY(!e.Check(2, 5)->isEnabled());
    // Clicking row 1 and then row 3 moves the choice, as the second click clears the first.
    // Clicking row 3 again leaves no row chosen; row 1 does not come back.
    e.Check(1, 5)->click();
    e.Check(3, 5)->click();
    QVERIFY(!e.Check(1, 5)->isChecked());
    QVERIFY(e.Check(3, 5)->isChecked());
    e.Check(3, 5)->click();
    QVERIFY(!e.Check(1, 5)->isChecked());

    // The "√" header checks all rows, or clears them when all were.
    e.Check(0, 0)->setChecked(true);
    // Only row 0 was ticked, so the first click ticks the rest. The second finds all rows ticked
    // and clears them.
    e.table->horizontalHeader()->sectionClicked(0);
    for (int r = 0; r < 4; ++r)
        QVERIFY(e.Check(r, 0)->isChecked());
    e.table->horizontalHeader()->sectionClicked(0);
    for (int r = 0; r < 4; ++r)
        QVERIFY(!e.Check(r, 0)->isChecked());
    // Row 0 was just cleared, so it stays so only if a click on another header is ignored.
    e.table->horizontalHeader()->sectionClicked(1);
    QVERIFY(!e.Check(0, 0)->isChecked());
}

void TstAlarmLinkage::tableRoundTrip()
{
    Notices notices;
    // A preset name with brackets and a stay time the list does not offer.
    CAlarmLinkActCfg cfg;
    CAlarmLinkActBean act;
    act.lId = kCam12;
    act.strCode = "C" + std::to_string(kCam12);
    act.nPreset = 4;
    // The name has brackets of its own, so the text "4[Gate [east]]" can be split correctly only
    // at the first opening and the last closing bracket.
    act.strPresetName = "Gate [east]";
    // 45 seconds is not among the offered times, yet the saves below are compared with a record
    // that still contains it.
    act.nLiveView = 45;
    act.nAlarmOut = 1;
    act.strAlarmOutName = "NVR-A-CH02";
    cfg.mapAct[kCam12] = act;
    QCOMPARE(CServiceManager::GetInstance()->AlarmSetLink(kCam11, "", 503, "", cfg), 0);

    Editor e;
    e.editor.OnSelCamera(kCam11);
    e.Choose(503);
    QCOMPARE(e.Box(0, 3)->currentText(), QStringLiteral("4[Gate [east]]"));
    // Opening and closing the lists without a choice keeps the stored entries.
    for (int column : {3, 4}) {
        e.Box(0, column)->showPopup();
        e.Box(0, column)->hidePopup();
    }
    QCOMPARE(e.Box(0, 4)->currentText(), QStringLiteral("1[NVR-A-CH02]"));
    // Opening the preset box replaced the single stored entry with the camera's list, which is why
    // the count has grown.
    QVERIFY(e.Box(0, 3)->count() > 1);
    QCOMPARE(e.Box(0, 3)->currentData().toInt(), 4);
    // The stored preset 4 is listed by the camera ("Hall"); the editor keeps its number.
    act.strPresetName = e.Box(0, 3)->currentText().mid(2, e.Box(0, 3)->currentText().size() - 3).toStdString();
    // The expected record takes over the name now displayed: "4[Hall]" has 7 characters, so mid(2,
    // 4) gives "Hall". The number 4 is unchanged.
    cfg.mapAct[kCam12] = act;

    // The same element on a second row: the first row's actions are saved.
    e.table->setRowCount(2);
    e.editor.AddActionRow(1, kCam12, std::string());
    // Gives the duplicate row a play time of 10 seconds. If the later row won, the stored record
    // would hold 10 instead of 45.
    e.Box(1, 2)->setCurrentIndex(1);
    e.save->click();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{kSucceeded});
    QVERIFY(StoredLink(kCam11, "", 503) == cfg);

    // Without a refill the bracketed name comes back whole.
    cfg.mapAct[kCam12].strPresetName = "Gate [east]";
    // Written past the editor, which still holds the older rows. Going to camera 1.2 and back
    // makes it load the new record.
    QCOMPARE(CServiceManager::GetInstance()->AlarmSetLink(kCam11, "", 503, "", cfg), 0);
    e.editor.OnSelCamera(kCam12);
    e.editor.OnSelCamera(kCam11);
    e.Choose(503);
    e.save->click();
    notices.Settle(2);
    // Here the boxes were not opened, so the saved name comes from splitting the box text and must
    // still contain its inner brackets.
    QVERIFY(StoredLink(kCam11, "", 503) == cfg);
}

void TstAlarmLinkage::tableTools()
{
    Editor e;
    e.editor.OnSelCamera(kCam11);
    e.Choose(501);
    e.Check(0, 0)->setChecked(true);
    e.Check(2, 0)->setChecked(true);
    e.remove->click();
    // Rows 0 and 2 go in one click. A loop deleting upwards without allowing for the shift would
    // hit the wrong row; the one left must be IPC-Gate's camera.
    QCOMPARE(e.table->rowCount(), 1);
    QCOMPARE(e.table->item(0, 1)->data(Qt::UserRole).toLongLong(), qlonglong(kGate));
    // Deleting changes only the table until it is saved.
    QCOMPARE(StoredLink(kCam11, "", 501).mapAct.size(), size_t(3));
    QVERIFY(e.editor.IsAllRowsChecked() == false);
    e.table->setRowCount(0);
    // An empty table counts as all ticked, as no row is unticked.
    QVERIFY(e.editor.IsAllRowsChecked());
    QString number;
    QString name;
    AlarmConfigLinkCfg::ParseNumberName(QStringLiteral("12[North]"), number, name);
    // The number and the name without its brackets come back as two separate texts.
    QCOMPARE(number + "|" + name, QStringLiteral("12|North"));
}

void TstAlarmLinkage::page()
{
    VexAlarmConfigForm form;
    auto editors = form.findChildren<AlarmConfigLinkCfg*>();
    QCOMPARE(editors.size(), 2);
    auto* cameraEditor = form.findChild<AlarmConfigLinkCfg*>(QStringLiteral("oCameraLinkCfg"));
    auto* deviceEditor = form.findChild<AlarmConfigLinkCfg*>(QStringLiteral("oDeviceLinkCfg"));
    QVERIFY(cameraEditor && deviceEditor);
    QCOMPARE(form.findChildren<QPushButton*>(QStringLiteral("PanelCtrl")).size(), 2);
    auto* tabs = form.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Camera Alarm"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Device Alarm"));

    auto* cameras = form.findChild<AlarmCfgCameraPanel*>();
    auto* devices = form.findChild<AlarmCfgDevicePanel*>();
    // The selection signals are raised directly, without clicking in the trees, so the test does
    // not depend on the trees being filled.
    emit cameras->select_chn(kCam11);
    emit devices->select_chn(1);
    auto* cameraSave = ButtonWithText(cameraEditor, QStringLiteral("Save"));
    auto* deviceSave = ButtonWithText(deviceEditor, QStringLiteral("Save"));
    QVERIFY(cameraSave->isEnabled());
    QVERIFY(deviceSave->isEnabled());
    // Switching tabs asks nothing and keeps each tab's source.
    MyMessagBox::QueueTestAnswer(1);
    // Leaves an unsaved edit in the camera editor. If switching tabs or hiding the page asked
    // about it, the queued answer 1 would save it and appear as an AlarmSetLink call.
    cameraEditor->findChild<QCheckBox*>(QStringLiteral("checkSendMail"))->toggle();
    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(0);
    form.hide();
    QVERIFY(cameraSave->isEnabled());
    QVERIFY(CallArgs("AlarmSetLink").isEmpty());
    QVERIFY(ButtonWithText(cameraEditor, QStringLiteral("Copy To"))->isHidden());
    // The queued answer was not used, so it is dropped before the page goes on to other steps.
    MyMessagBox::ClearTestAnswers();

    // After a login both editors are without a source; the trees reload 500 ms later.
    form.InitPage();
    QVERIFY(!cameraSave->isEnabled());
    QVERIFY(!deviceSave->isEnabled());
    SimControl::ClearCalls();
    RunTimersDueWithin(0);
    // The sources are cleared at once, but the trees must wait for their timer: with only the
    // timers due now run, no organisation list may have been asked for.
    QVERIFY(SimControl::CallsOf("OrgGetOrgList").empty());
    // Each tree rebuilds on its worker once its timer fired.
    RunTimersDueWithin(500);
    // At least two calls are expected, one for each tree. They come from worker threads, so the
    // test waits for them.
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::CallsOf("OrgGetOrgList").size() >= 2, kServiceWaitMs);
}

void TstAlarmLinkage::eventsFreedWithEditor()
{
    // The copies are queued to the editor; it goes before they are handled and frees them.
    const int copies = 4000;
    // Taken before the editor exists, so the same count after its destruction shows that it
    // detached itself from the service's events.
    const int before = SimControl::AttachedCount(0);
    auto editor = std::make_unique<AlarmConfigLinkCfg>();
    // Started after the editor is built, so that the blocks counted are of the size of an event
    // copy and come from the events raised below.
    LiveBlocks::Watch(sizeof(CEventBean));
    for (int i = 0; i < copies; ++i)
        SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Devices::kLinkReload, i);
    // The events must have reached the editor's queue before it is destroyed. No event loop of the
    // test runs in between, so they are still unhandled.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    editor.reset();
    QCOMPARE(SimControl::AttachedCount(0), before);
    // Runs what is left in the queue after the editor has gone; a call still aimed at it would
    // show up here.
    QCoreApplication::processEvents();
    const int left = LiveBlocks::Stop();
    // The limit is a tenth of the copies, 400 of 4000, and not zero. If the queued copies were
    // lost with the editor, the count would be near 4000.
    QVERIFY2(left < copies / 10, qPrintable(QString("%1 blocks left").arg(left)));
}

HALVERN_TEST_MAIN(TstAlarmLinkage)
#include "tst_alarm_linkage.moc"
} // namespace tst_alarm_linkage
