// The alarm type and user pickers, alarm source names and the sub-type dialog.
#include <QApplication>
#include <QHeaderView>
#include <QTreeWidget>
#include <QtTest>

#include "alarm_sub_type.h"
#include "alarm_type_combo_box.h"
#include "control/sim_control.h"
#include "notices.h"
#include "svc_manager.h"
#include "table_view_ex.h"
#include "test_main.h"
#include "test_site.h"
#include "tree_model.h"

namespace tst_alarm_pickers {

namespace {

// Group code -> its type codes, as the tree shows them.
QMap<int, QList<int>> TreeCodes(AlarmTypeComboBox& combo, QList<int>* topCodes = nullptr)
{
    // The map sorts by group code and so loses the tree's order; topCodes keeps it. Codes are
    // appended to topCodes, so callers clear the list before using it again.
    QMap<int, QList<int>> groups;
    QTreeWidget* tree = combo.Tree();
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = tree->topLevelItem(g);
        const int code = group->data(0, Qt::UserRole).toInt();
        if (topCodes)
            *topCodes << code;
        // Taking the reference creates the entry, so a group without children appears with an
        // empty list.
        QList<int>& types = groups[code];
        for (int t = 0; t < group->childCount(); ++t)
            types << group->child(t)->data(0, Qt::UserRole).toInt();
    }
    return groups;
}

QStringList Items(QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

// Checks the tree node of a sub-type id.
void CheckSubType(AlarmSubType& dlg, qlonglong id)
{
    // Searched by id and node type, then ticked through the model with the check state role,
    // without any mouse event. The id must still be in the tree; one already moved to the table is
    // not found.
    const QModelIndex index = dlg.Tree()->FindIndex(id, TREE_NODE_ALARM_TYPE);
    QVERIFY(index.isValid());
    QVERIFY(dlg.Tree()->setData(index, Qt::Checked, Qt::CheckStateRole));
}

QList<long long> Selected(AlarmSubType& dlg)
{
    QList<long long> ids;
    dlg.GetSelected(ids);
    return ids;
}

} // namespace

// Qt Test calls init() before and cleanup() after each test and data row, so picks, forced results
// and logins start from a new site each time. The tests call the pickers and the dialog's slots
// directly and compare what the tree, the table and the notice collector hold afterwards.
class TstAlarmPickers : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typeTree();
    void users_data();
    void users();
    void sourceNames();
    void subTypeTree();
    void subTypeLimit();
    void subTypeRemoveAndSort();

private:
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<Notices> m_notices;
};

void TstAlarmPickers::init()
{
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices.reset(new Notices);
}

void TstAlarmPickers::cleanup()
{
    // Reverse order of init(): the collector goes before the site it was created on.
    m_notices.reset();
    m_site.reset();
}

void TstAlarmPickers::typeTree()
{
    std::list<long long> panel{100101, 100102};
    std::list<long long> door;
    // Has to come before the combo box is built, since its tree is already filled on construction;
    // the two ids turn up under group 5005.
    QCOMPARE(CServiceManager::GetInstance()->InitAlarmSubType(panel, door), 0);
    AlarmTypeComboBox combo;
    QList<int> top;
    QMap<int, QList<int>> groups = TreeCodes(combo, &top);
    // No bells group; every group the library fills, in code order.
    QCOMPARE(top, (QList<int>{5000, 5001, 5002, 5003, 5004, 5005, 5006, 5008}));
    QCOMPARE(groups.value(5002), (QList<int>{501, 502, 503, 504, 505, 506, 507, 508}));
    QCOMPARE(groups.value(5005), (QList<int>{100101, 100102}));
    QCOMPARE(combo.Tree()->topLevelItem(2)->text(0), QStringLiteral("Video Channel"));
    QCOMPARE(combo.Tree()->topLevelItem(2)->child(0)->text(0), QStringLiteral("Motion Detection Started"));
    // The first group is the current choice from the start.
    QCOMPARE(combo.currentData().toInt(), 5000);

    // Query mode: "All" first, recovery types out of their groups.
    combo.SetQueryMode(1);
    top.clear();
    groups = TreeCodes(combo, &top);
    // Code 1202 stands for "All" and has no counterpart in the normal mode.
    QCOMPARE(top.first(), 1202);
    QCOMPARE(combo.Tree()->topLevelItem(0)->text(0), QStringLiteral("All"));
    // Of 501 to 508 the recovery types 502, 504, 506 and 507 are gone.
    QCOMPARE(groups.value(5002), (QList<int>{501, 503, 505, 508}));
    QCOMPARE(groups.value(5004), QList<int>{601});
    QVERIFY(!groups.value(5003).contains(902));

    // A group the library leaves empty gets no item.
    SimControl::ForceResult("GetAlarmType", 8, 1);
    combo.SetQueryMode(0);
    top.clear();
    TreeCodes(combo, &top);
    QCOMPARE(top, (QList<int>{5001, 5002, 5003, 5004, 5005, 5006, 5008}));
}

// Each account sees itself and the ranks below it: manager1 does not see manager2, and an operator
// sees only its own name.
void TstAlarmPickers::users_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("super administrator") << "admin"
                                         << QStringList{
                                                "admin", "manager1", "manager2", "op-live", "op-play", "op-none"};
    QTest::newRow("administrator") << "manager1" << QStringList{"manager1", "op-live", "op-play", "op-none"};
    QTest::newRow("operator") << "op-play" << QStringList{"op-play"};
}

void TstAlarmPickers::users()
{
    QFETCH(QString, user);
    QFETCH(QStringList, names);
    // init() has already logged in; this login replaces that user with the row's.
    QCOMPARE(m_site->Login(user.toStdString(), user == "admin" ? kAdminPassword : kDemoPassword), 0);
    UserComboBox combo;
    QVERIFY(combo.FillUsers());
    QCOMPARE(Items(combo), names);
    QCOMPARE(combo.currentIndex(), 0);
    // Moved to the last name so that the return to index 0 after reopening is visible. For the
    // operator's single entry both are the same.
    combo.setCurrentIndex(combo.count() - 1);
    // Refilled at each opening, the first name current again.
    combo.showPopup();
    combo.hidePopup();
    QCOMPARE(Items(combo), names);
    QCOMPARE(combo.currentIndex(), 0);
    // A failed query empties the list instead of leaving the previous names, and raises one
    // notice.
    SimControl::ForceResult("UserQueryElement", 2026, 1);
    QVERIFY(!combo.FillUsers());
    QCOMPARE(combo.count(), 0);
    m_notices->Settle(1);
    QCOMPARE(m_notices->types, QList<int>{0});
}

void TstAlarmPickers::sourceNames()
{
    CAlarmSrcBean device;
    device.nAlarmType = ALARM_TYPE_DEVICE_OFFLINE;
    // For a device alarm the source is the plain device id, and the name is the device's alone.
    device.lSrcId = 1;
    CDeviceBean dev;
    QCOMPARE(CServiceManager::GetInstance()->DevGetElement(1, dev), 0);
    QCOMPARE(GetAlarmSourceName(device), QString::fromStdString(dev.strName));
    CAlarmSrcBean camera;
    camera.nAlarmType = ALARM_TYPE_MOTION_START;
    // A channel id holds the device in its upper 32 bits and the channel in the lower ones: here
    // channel 1 of device 1, shown as "device:channel".
    camera.lSrcId = (1LL << 32) | 1;
    CChannelBean chn;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(camera.lSrcId, chn), 0);
    QCOMPARE(
        GetAlarmSourceName(camera), QString::fromStdString(dev.strName) + ":" + QString::fromStdString(chn.strName));
    // Device 77 is unknown, and the result is an empty name rather than a lone colon.
    camera.lSrcId = (77LL << 32) | 1;
    QCOMPARE(GetAlarmSourceName(camera), QString());
}

void TstAlarmPickers::subTypeTree()
{
    AlarmSubType dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Alarm Sub Type"));
    const QModelIndex panel = dlg.Tree()->index(0, 0);
    const QModelIndex door = dlg.Tree()->index(1, 0);
    QCOMPARE(panel.data().toString(), QStringLiteral("Alarm Control Panel"));
    QCOMPARE(door.data().toString(), QStringLiteral("Door Access Control"));
    QCOMPARE(dlg.Tree()->rowCount(panel), 2);
    QCOMPARE(dlg.Tree()->rowCount(door), 2);
    // Passing the group as parent limits the search to it, which proves that 100401 sits under the
    // door group.
    QVERIFY(dlg.Tree()->FindIndex(qlonglong(100401), TREE_NODE_ALARM_TYPE, door).isValid());
    // The caller's picks stay out of the tree; Cancel leaves the caller's list.
    QList<long long> mine{100101};
    dlg.SetSelected(mine);
    // The group had two types; 100101 is now in the table, so one is left.
    QCOMPARE(dlg.Tree()->rowCount(dlg.Tree()->index(0, 0)), 1);
    CheckSubType(dlg, 100402);
    dlg.on_btnAdd_clicked();
    // New picks go behind the caller's, so 100402 is row 1 of the table, with its name in column 1
    // and its group in column 2.
    QCOMPARE(Selected(dlg), (QList<long long>{100101, 100402}));
    QCOMPARE(dlg.Table()->data(dlg.Table()->index(1, 1)).toString(), QStringLiteral("Door held open"));
    QCOMPARE(dlg.Table()->data(dlg.Table()->index(1, 2)).toString(), QStringLiteral("Door Access Control"));
    dlg.on_btnCancel_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // The dialog worked on its own copy; the caller gets the picks only by asking GetSelected().
    QCOMPARE(mine, QList<long long>{100101});
    // Nothing checked.
    dlg.on_btnAdd_clicked();
    dlg.on_btnDel_clicked();
    m_notices->Settle(2);
    QCOMPARE(m_notices->texts, (QStringList{"Please select at least one item.", "Please select at least one item."}));
    QCOMPARE(m_notices->types, (QList<int>{1, 0}));
}

void TstAlarmPickers::subTypeLimit()
{
    AlarmSubType dlg;
    QList<long long> fifteen;
    // Plus binds tighter than the stream operator, so the value added is (1 << 40) + id. These ids
    // are not in the tree and merely fill 15 of the 16 places.
    for (long long id = 1; id <= 15; ++id)
        fifteen << (1LL << 40) + id;
    dlg.SetSelected(fifteen);
    CheckSubType(dlg, 100101);
    CheckSubType(dlg, 100102);
    CheckSubType(dlg, 100401);
    dlg.on_btnAdd_clicked();
    // Three are ticked but one place is free: 100101, the first in tree order, gets it.
    QCOMPARE(Selected(dlg).size(), 16);
    QCOMPARE(Selected(dlg).last(), 100101LL);
    // What did not fit stays in the tree.
    QCOMPARE(dlg.Tree()->rowCount(dlg.Tree()->index(0, 0)), 1);
    QCOMPARE(dlg.Tree()->rowCount(dlg.Tree()->index(1, 0)), 2);
    // With the table full, nothing is added and the limit is reported a second time.
    CheckSubType(dlg, 100402);
    dlg.on_btnAdd_clicked();
    QCOMPARE(Selected(dlg).size(), 16);
    m_notices->Settle(2);
    const QString limit = QStringLiteral("The number of selected alarm sub types reached the upper limit.");
    QCOMPARE(m_notices->texts, (QStringList{limit, limit}));
    // Ids past 32 bits stay whole.
    QCOMPARE(Selected(dlg).first(), (1LL << 40) + 1);
}

void TstAlarmPickers::subTypeRemoveAndSort()
{
    AlarmSubType dlg;
    dlg.SetSelected({100401, 100101, 100402});
    // The filter is set before the removal to show that putting types back into the tree does not
    // reset it.
    dlg.on_FilterAlarm(QStringLiteral("Door"));
    // Ticking the same row twice must count once: with row 2 that makes two ids, not three.
    QVERIFY(dlg.Table()->setData(dlg.Table()->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(dlg.Table()->setData(dlg.Table()->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(dlg.Table()->setData(dlg.Table()->index(2, 0), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(dlg.Table()->Ticks().Ids().size(), 2);
    dlg.on_btnDel_clicked();
    QCOMPARE(Selected(dlg), QList<long long>{100101});
    // Back in the tree under their group, the filter still on.
    const QModelIndex door = dlg.Tree()->index(1, 0);
    QCOMPARE(dlg.Tree()->rowCount(door), 2);
    QCOMPARE(dlg.Tree()->FilterText(), QStringLiteral("Door"));
    // Sorting the table reorders what GetSelected gives.
    dlg.SetSelected({100401, 100101, 100402});
    // Column 1 holds the names, so the order follows the text: both door types come before 100101
    // although their ids are larger.
    dlg.Table()->sort(1, Qt::AscendingOrder);
    QCOMPARE(Selected(dlg), (QList<long long>{100401, 100402, 100101}));
    dlg.Table()->sort(1, Qt::DescendingOrder);
    QCOMPARE(Selected(dlg), (QList<long long>{100101, 100402, 100401}));
    // Header of the check column: all, then none.
    dlg.onTableViewHeaderClicked(0);
    QCOMPARE(dlg.Table()->Ticks().Ids().size(), 3);
    dlg.onTableViewHeaderClicked(0);
    QVERIFY(dlg.Table()->Ticks().Ids().isEmpty());
}

HALVERN_TEST_MAIN(TstAlarmPickers)
#include "tst_alarm_pickers.moc"
} // namespace tst_alarm_pickers
