// The link source picker and the copy dialog over a small site: which sources their
// trees offer, what OK needs, and the ids they hand back.
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "add_alarm_source_dlg.h"
#include "alarm_cfg_camera_panel.h"
#include "alarm_cfg_device_panel.h"
#include "alarmcfg_fixture.h"
#include "copy_alarm_cfg_dlg.h"
#include "test_main.h"

namespace tst_alarm_source_dialogs {

using namespace PanelFixture;
using namespace AlarmCfgFixture;

namespace {

// Both dialogs show this same text when OK finds nothing ticked, so one constant serves the picker
// tests and the copy tests.
const char* const kNoRecord = "Please select at least one record.";

// Finds the two trees and the OK button of either dialog by widget type and object name; both
// dialogs name that button btnPublic. findChild gives null when nothing matches, so a renamed
// button shows up here as a null ok. The template keyword is needed because Dialog is a dependent
// type.
template <class Dialog> struct Trees {
    explicit Trees(Dialog& dialog)
        : cameras(dialog.template findChild<AlarmCfgCameraPanel*>()),
          devices(dialog.template findChild<AlarmCfgDevicePanel*>()),
          ok(dialog.template findChild<QPushButton*>(QStringLiteral("btnPublic")))
    {
    }
    // These pointers are borrowed: the widgets belong to the dialog, so a Trees must not be used
    // once its dialog is gone.
    AlarmCfgCameraPanel* cameras;
    AlarmCfgDevicePanel* devices;
    QPushButton* ok;
};

} // namespace

class TstAlarmSourceDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pickerTrees_data();
    void pickerTrees();
    void pickerNeedsOneTick();
    void pickerResult();
    void copyTrees();
    void copyTargets_data();
    void copyTargets();

private:
    TestSite* m_site = nullptr;
    QTemporaryDir* m_dir = nullptr;
};

// Qt Test runs this before each test function and again before each data row, so a row starts from
// a freshly loaded site and not from what the row before it left.
void TstAlarmSourceDialogs::init()
{
    m_site = new TestSite;
    m_dir = new QTemporaryDir;
    QVERIFY(m_site->IsValid());
    QVERIFY(LoadSite(*m_dir, Site()));
}

void TstAlarmSourceDialogs::cleanup()
{
    // Deleted in the reverse order of creation, so the directory goes while the site still stands.
    delete m_dir;
    delete m_site;
}

// Two spaces in a dumped line mark one level, and the counts are online cameras over the total.
// Site(6/7) adds NVR 1/2, Cloud 2/2, Plain 1/1 and Box 2/2; the logical group is not added in,
// although NVR-CH01 appears there a second time.
void TstAlarmSourceDialogs::pickerTrees_data()
{
    // Device ids and camera ids share this list. A camera id carries its channel number above the
    // low 32 bits and its device id within them, so 1 is the recorder while MakeChnId(2, 1) is
    // channel 1 of device 2.
    QTest::addColumn<QList<long long>>("linked");
    QTest::addColumn<QStringList>("cameras");
    QTest::addColumn<QStringList>("devices");

    // Network cameras (Cam, Gate) and the offline recorder are never offered.
    QTest::newRow("nothing linked") << QList<long long>()
                                    << QStringList{"Site(6/7)", "  NVR(1/2)", "    NVR-CH01", "    NVR-CH02",
                                           "  Cloud(2/2)", "    Cloud-CH01", "    Cloud-CH02", "  Plain(1/1)",
                                           "    Plain-CH01", "  Box(2/2)", "    Box-CH01", "    Box-CH02", "Group(2/2)",
                                           "  Doors(2/2)", "    NVR-CH01"}
                                    << QStringList{"Site", "  NVR", "  Cloud", "  Box"};
    // A device row hides the device with its cameras; a camera row hides nothing.
    QTest::newRow("recorder and a camera linked")
        << QList<long long>{1, MakeChnId(2, 1)}
        << QStringList{"Site(5/5)", "  Cloud(2/2)", "    Cloud-CH01", "    Cloud-CH02", "  Plain(1/1)",
               "    Plain-CH01", "  Box(2/2)", "    Box-CH01", "    Box-CH02"}
        << QStringList{"Site", "  Cloud", "  Box"};
}

void TstAlarmSourceDialogs::pickerTrees()
{
    QFETCH(QList<long long>, linked);
    QFETCH(QStringList, cameras);
    QFETCH(QStringList, devices);

    // The exclusions are those of the newest dialog.
    AddAlarmSourceDlg earlier(QList<long long>{2, 9}, nullptr);
    // The earlier dialog is still alive here and excludes devices 2 and 9. Both rows expect Cloud
    // and Box, which are those two devices, so exclusions carried over from it would fail the
    // comparison.
    AddAlarmSourceDlg dialog(linked, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Camera/Device to Link"));
    Trees<AddAlarmSourceDlg> trees(dialog);
    QVERIFY(Model(trees.cameras)->IsCheckable());
    QVERIFY(Model(trees.devices)->IsCheckable());
    QCOMPARE(Dump(trees.cameras), cameras);
    QCOMPARE(Dump(trees.devices), devices);

    QTabWidget* tabs = dialog.findChild<QTabWidget*>();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Camera"));
    QCOMPARE(tabs->widget(0), static_cast<QWidget*>(trees.cameras));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Device"));
    QCOMPARE(tabs->currentIndex(), 0);
}

// The dialog is never shown, so visibility would prove nothing. Its result starts as Rejected and
// turns to Accepted only through accept(), which makes result() the way to see that OK was
// refused.
void TstAlarmSourceDialogs::pickerNeedsOneTick()
{
    Notices notices;
    AddAlarmSourceDlg dialog({}, nullptr);
    Trees<AddAlarmSourceDlg> trees(dialog);
    QVERIFY(trees.ok);
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("btnCancel")));
    trees.ok->click();
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>{0});
    QCOMPARE(notices.texts, QStringList{kNoRecord});
    QVERIFY(dialog.result() != QDialog::Accepted);
}

// Ticks are made out of order and one camera is ticked in two places, to pin down the shape of the
// answer: cameras come first, then devices, each id once. Devices ticked as 9, 2 come back as 2,
// 9.
void TstAlarmSourceDialogs::pickerResult()
{
    AddAlarmSourceDlg dialog({}, nullptr);
    Trees<AddAlarmSourceDlg> trees(dialog);
    // 1.1 is ticked twice: in its recorder and in the logical group.
    Tick(trees.cameras, MakeChnId(1, 1), TREE_NODE_CHN_VIDEO);
    Tick(trees.cameras, MakeChnId(9, 2), TREE_NODE_CHN_VIDEO);
    Tick(trees.devices, 9, TREE_NODE_DEVICE);
    Tick(trees.devices, 2, TREE_NODE_DEVICE);
    trees.ok->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The 5 must be gone afterwards: GetSelectSources replaces the contents of the list and does
    // not append.
    QList<long long> ids{5};
    dialog.GetSelectSources(ids);
    QCOMPARE(ids, (QList<long long>{MakeChnId(1, 1), MakeChnId(9, 2), 2, 9}));

    // Devices ticked on the hidden tab alone are enough.
    AddAlarmSourceDlg devicesOnly({}, nullptr);
    Trees<AddAlarmSourceDlg> other(devicesOnly);
    Tick(other.devices, 1, TREE_NODE_DEVICE);
    other.ok->click();
    QCOMPARE(devicesOnly.result(), int(QDialog::Accepted));
    devicesOnly.GetSelectSources(ids);
    QCOMPARE(ids, QList<long long>{1});
}

// The site count adds NVR 1/2, Cam 2/2, Plain 1/1 and Gate's one online camera, giving 5/6. Gate
// has a single camera and so appears as that camera, without a device node, while the device tree
// still lists it as a device.
void TstAlarmSourceDialogs::copyTrees()
{
    CopyAlarmCfgDlg dialog({}, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Copy To"));
    Trees<CopyAlarmCfgDlg> trees(dialog);
    QVERIFY(trees.ok);
    // Offline and cloud devices are absent; network cameras may be targets.
    QCOMPARE(Dump(trees.cameras),
        (QStringList{"Site(5/6)", "  NVR(1/2)", "    NVR-CH01", "    NVR-CH02", "  Cam(2/2)", "    Cam-CH01",
            "    Cam-CH02", "  Plain(1/1)", "    Plain-CH01", "  Gate-CH01", "Group(2/2)", "  Doors(2/2)",
            "    NVR-CH01", "    Cam-CH01"}));
    QCOMPARE(Dump(trees.devices), (QStringList{"Site", "  NVR", "  Cam", "  Gate"}));
    // isHidden() reports an explicit hide even though the dialog itself was never shown;
    // isVisible() would be false for both trees here and could not tell them apart.
    QVERIFY(!trees.cameras->isHidden());
    QVERIFY(trees.devices->isHidden());
    dialog.SetCopyMode(true, 1);
    QVERIFY(trees.cameras->isHidden());
    QVERIFY(!trees.devices->isHidden());
}

// An empty target list means that OK must refuse. The devices row expects 3, 8 although the test
// ticks 8 before 3, so the order of ticking does not reach the result.
void TstAlarmSourceDialogs::copyTargets_data()
{
    QTest::addColumn<bool>("deviceMode");
    QTest::addColumn<bool>("tickCameras");
    QTest::addColumn<bool>("tickDevices");
    QTest::addColumn<QList<long long>>("targets");

    // Whatever the hidden tree holds, only the shown tree's ticks count.
    QTest::newRow("cameras") << false << true << true << QList<long long>{MakeChnId(1, 1), MakeChnId(3, 2)};
    QTest::newRow("devices") << true << true << true << QList<long long>{3, 8};
    QTest::newRow("cameras, only devices ticked") << false << false << true << QList<long long>();
    QTest::newRow("devices, only cameras ticked") << true << true << false << QList<long long>();
}

void TstAlarmSourceDialogs::copyTargets()
{
    QFETCH(bool, deviceMode);
    QFETCH(bool, tickCameras);
    QFETCH(bool, tickDevices);
    QFETCH(QList<long long>, targets);

    Notices notices;
    CopyAlarmCfgDlg dialog({1, 2}, nullptr);
    Trees<CopyAlarmCfgDlg> trees(dialog);
    // The mode is set before the ticks, so in the rows that tick both trees one of them receives
    // its ticks while hidden.
    dialog.SetCopyMode(deviceMode, 1);
    if (tickCameras) {
        // 1.1 twice: in its recorder and in the logical group.
        Tick(trees.cameras, MakeChnId(1, 1), TREE_NODE_CHN_VIDEO);
        Tick(trees.cameras, MakeChnId(3, 2), TREE_NODE_CHN_VIDEO);
    }
    if (tickDevices) {
        Tick(trees.devices, 8, TREE_NODE_DEVICE);
        Tick(trees.devices, 3, TREE_NODE_DEVICE);
    }

    trees.ok->click();
    // The 42 must vanish in the refused rows too, where the expected list is empty: GetCopyTargets
    // clears the list even when it has nothing to put in.
    QList<long long> ids{42};
    dialog.GetCopyTargets(ids);
    QCOMPARE(ids, targets);
    // Ties the two outcomes together: the dialog is accepted exactly when there is a target to
    // hand back, and otherwise one notice explains the refusal.
    QCOMPARE(dialog.result() == QDialog::Accepted, !targets.isEmpty());
    if (targets.isEmpty()) {
        notices.Settle(1);
        QCOMPARE(notices.texts, QStringList{kNoRecord});
    }
}

HALVERN_TEST_MAIN(TstAlarmSourceDialogs)
#include "tst_alarm_source_dialogs.moc"
} // namespace tst_alarm_source_dialogs
