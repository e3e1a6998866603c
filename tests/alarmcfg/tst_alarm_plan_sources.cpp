// The plan wizard's source pieces on the demo site: the sub-type dialog, the selected
// source list and the alarm source step.
#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "alarm_config_source.h"
#include "alarm_config_src_list.h"
#include "alarm_config_sub_type.h"
#include "alarmcfg_fixture.h"
#include "svc_settings.h"
#include "test_main.h"
#include "txt_err_code.h"
#include "ui_alarm_config_source.h"
#include "ui_alarm_config_src_list.h"

namespace tst_alarm_plan_sources {

using namespace PanelFixture;
using namespace AlarmCfgFixture;

} // namespace tst_alarm_plan_sources
// The macro specialises a Qt template and has to stand at global scope, which is why the test
// namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(CAlarmSrcBean)
namespace tst_alarm_plan_sources {

namespace {

// The tests compare these three texts with the shown notices letter for letter.
const char* const kNoChannel = "Please select at least one channel.";
const char* const kNoDevice = "Please select at least one device.";
const char* const kLimit = "The number of selected alarm sources reached the upper limit.";
const int kTypeNode = TREE_NODE_ALARM_TYPE;

// A sub-type of 0 stands for a source without one. The sub-type counts when sources are compared,
// so two beans that differ only there are two sources.
CAlarmSrcBean Src(int type, long long source, long long subType = 0)
{
    CAlarmSrcBean bean;
    bean.nAlarmType = type;
    bean.lSrcId = source;
    bean.lSubType = subType;
    return bean;
}

QList<CAlarmSrcBean> Sources(AlarmConfigSrcList& list)
{
    QList<CAlarmSrcBean> out;
    list.GetAlarmSrcList(out);
    return out;
}

// Top-level names of a tree model, and each node's ticked state by id.
QStringList TopNames(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex())
{
    // With a group's index as parent this gives the names of the types below it. An invalid parent
    // gives the top level.
    QStringList out;
    for (int row = 0; row < model->rowCount(parent); ++row)
        out << model->index(row, 0, parent).data().toString();
    return out;
}

QList<qlonglong> Ticked(TreeModel* model)
{
    QList<qlonglong> ids;
    model->GetCheckedIds(ids, kTypeNode, true, true);
    return ids;
}

// Rows the view shows, as "No." texts.
QStringList ShownRows(AlarmConfigSrcList& list)
{
    // A search hides rows in the view and leaves them in the model, so the numbers are those of
    // the full list. If only the last of four rows matches, the result is "4", not "1".
    QStringList out;
    for (int row = 0; row < list.GetAlarmSrcCount(); ++row)
        if (!list.Form()->oAlarmSrcTable->isRowHidden(row))
            out << list.Model()->index(row, 1).data().toString();
    return out;
}

// Chooses the entry with that code in the type combo box (a tree of groups and types).
bool ChooseType(AlarmConfigSrcList& list, int code)
{
    QComboBox* box = list.Form()->oAlarmTypeCbx;
    const QModelIndexList found
        = box->model()->match(box->model()->index(0, 0), Qt::UserRole, code, 1, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        return false;
    // A combo box picks its current entry by row below its root index. The root therefore has to
    // move to the parent of the found entry first; otherwise the row would be counted among the
    // top-level groups.
    box->setRootModelIndex(found.first().parent());
    box->setCurrentIndex(found.first().row());
    // Reads the code back, so the caller learns whether the box really stands on the wanted entry.
    return box->currentData(Qt::UserRole).toInt() == code;
}

// Gives the ids in the service's order. The result is empty when the device has no channel of that
// kind, so callers that take the first id depend on the demo site having one.
std::list<long long> ChannelsOf(long long device, int kind)
{
    std::list<CChannelBean> channels;
    CServiceManager::GetInstance()->DevGetChannelList(device, kind, 0, channels);
    std::list<long long> ids;
    for (const CChannelBean& channel : channels)
        ids.push_back(channel.lId);
    return ids;
}

// Looks through the channels of kind 9 on device 1, the bells of the demo recorder. It gives -1
// when no bell has the wanted kind, which stepSources catches with its check that the id is above
// zero.
long long BellOfKind(int bellKind)
{
    std::list<CChannelBean> channels;
    CServiceManager::GetInstance()->DevGetChannelList(1, 9, 0, channels);
    for (const CChannelBean& channel : channels)
        if (channel.nBellKind == bellKind)
            return channel.lId;
    return -1;
}

// Ticks a node as a click on its box does.
void Press(DevicePanel* panel, qlonglong id, int nodeType)
{
    Model(panel)->setData(IndexOf(panel, id, nodeType), Qt::Checked, Qt::CheckStateRole);
}

// The dumped lines carry white space around the names. Without it a line can be compared as a
// whole, so "NVR-A" does not match "NVR-A(15/16)".
QStringList Trimmed(const QStringList& lines)
{
    QStringList out;
    for (const QString& line : lines)
        out << line.trimmed();
    return out;
}

// Makes the node current, as a press does, and hands the click to the page.
void ClickType(AlarmConfigSource& page, const QModelIndex& index, long button = -1)
{
    // The node becomes current before the page hears of the click, in the order a real press has.
    // The button is -1 for a click on the node itself; the tests pass 100 for the add button of a
    // group and 101 for the delete button of a type.
    page.Form()->oAlarmTypeTree->setCurrentIndex(index);
    QModelIndex clicked = index;
    page.OnClickAlarmTypeTree(button, clicked);
}

// Finds the group first and looks for the type from there, so a type that sits in another group is
// not taken for one of this group. The index is invalid when there is no such node.
QModelIndex TypeIndex(AlarmConfigSource& page, int group, long long type)
{
    const QModelIndex parent = page.TypeTree()->FindIndex(QVariant(qlonglong(group)), TREE_NODE_ANY);
    return page.TypeTree()->FindIndex(QVariant(qlonglong(type)), kTypeNode, parent);
}

// The type tree stays empty until the page is given its rules, so even a new plan without sources
// has to pass an empty list.
void OpenPage(AlarmConfigSource& page)
{
    std::list<CAlarmLinkRule> none;
    page.SetLinkRules(none);
}

} // namespace

// The tests go from the inside out: the service's sub-types and bells, then the sub-type dialog,
// then the list of selected sources, and last the wizard step that joins them. The later ones use
// data the earlier ones check, so when several fail, the first is the place to start.
class TstAlarmPlanSources : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void standInSubTypesAndBells();
    void subTypeTree_data();
    void subTypeTree();
    void subTypeOk_data();
    void subTypeOk();
    void subTypeRefusedOrCancelled();

    void listKeys();
    void listDeleteAndNumbers();
    void listAnnounces_data();
    void listAnnounces();
    void listSearch_data();
    void listSearch();
    void listHeaderAndSort();

    void stepTypeTree();
    void stepNothingChosen();
    void stepSources_data();
    void stepSources();
    void stepLimit();
    void stepSubTypeButtons();
    void stepInvalidAddButton();

private:
    TestSite* m_site = nullptr;
};

// Qt runs this before each data row too, so sub-types changed by one row are gone in the next. The
// _data functions run before it, which is why they cannot ask the service for ids.
void TstAlarmPlanSources::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstAlarmPlanSources::cleanup()
{
    delete m_site;
}

void TstAlarmPlanSources::standInSubTypesAndBells()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> panel{100101, 100102};
    std::list<long long> door{100401};
    // Sets the members of both groups in one call: the first list goes to the control panel group
    // 5005, the second to the door group 5006.
    QCOMPARE(svc->InitAlarmSubType(panel, door), 0);
    QCOMPARE(svc->CheckAlarmSubType(100101), 0);
    QCOMPARE(svc->RemoveAlarmSubType(100101), 0);
    // The first removal took the sub-type away, so the second finds nothing and answers 8.
    QCOMPARE(svc->RemoveAlarmSubType(100101), 8);
    std::list<long long> ids;
    QCOMPARE(svc->AlarmGetSubTypeList(ids), 0);
    // The list holds the known sub-types and not just group members: 100402 was put into no group
    // above and is still there.
    QCOMPARE(ids, (std::list<long long>{100102, 100401, 100402}));
    std::string name;
    QCOMPARE(svc->AlarmGetSubTypeName(100101, name), 8);
    svc->GetAlarmType(5005, ids);
    // The removal also took 100101 out of its group, so one of the two members set above is left.
    QCOMPARE(ids, std::list<long long>{100102});

    // A reset brings the demo's sub-types and group members back.
    QVERIFY(SimControl::ResetSite());
    svc->AlarmGetSubTypeList(ids);
    QCOMPARE(ids.size(), size_t(4));
    svc->GetAlarmType(5005, ids);
    // Without chosen sub-types the group holds the plain type, 701 for control panels and 801 for
    // doors.
    QCOMPARE(ids, std::list<long long>{701});
    svc->GetAlarmType(5006, ids);
    QCOMPARE(ids, std::list<long long>{801});

    // The demo recorder's two bells are of kinds 0 and 1.
    std::list<CChannelBean> bells;
    // Device 1, channel kind 9. BellOfKind and the bell row of stepSources depend on there being
    // one bell of each kind.
    QCOMPARE(svc->DevGetChannelList(1, 9, 0, bells), 0);
    QCOMPARE(bells.size(), size_t(2));
    QCOMPARE(bells.front().nBellKind, 0);
    QCOMPARE(bells.back().nBellKind, 1);
}

void TstAlarmPlanSources::subTypeTree_data()
{
    QTest::addColumn<bool>("panel");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<qlonglong>>("ticked");
    QTest::newRow("control panel") << true << QStringList{"Zone fire", "Zone intrusion"} << QList<qlonglong>{100102};
    QTest::newRow("door access") << false << QStringList{"Door forced", "Door held open"} << QList<qlonglong>{100401};
}

void TstAlarmPlanSources::subTypeTree()
{
    QFETCH(bool, panel);
    QFETCH(QStringList, names);
    QFETCH(QList<qlonglong>, ticked);
    // 701 is a member without a node in the dialog, so the panel row expects a tick on 100102
    // only.
    std::list<long long> panelMembers{100102, 701};
    std::list<long long> doorMembers{100401};
    QCOMPARE(CServiceManager::GetInstance()->InitAlarmSubType(panelMembers, doorMembers), 0);

    AlarmConfigSubType dialog(panel, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Alarm Type"));
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("btnOk")));
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("btnCancel")));
    QCOMPARE(TopNames(dialog.Tree()), names);
    QCOMPARE(Ticked(dialog.Tree()), ticked);
    // Searches for the last four letters in capitals, "SION" for "Zone intrusion" and "OPEN" for
    // "Door held open". Just one name of each pair contains them, and only if case is ignored.
    dialog.on_FilterAlarm(names.last().right(4).toUpper());
    QCOMPARE(Shown(&dialog), QStringList{names.last()});
}

void TstAlarmPlanSources::subTypeOk_data()
{
    QTest::addColumn<bool>("panel");
    QTest::addColumn<QList<qlonglong>>("panelMembers");
    QTest::addColumn<QList<qlonglong>>("doorMembers");
    QTest::addColumn<QList<qlonglong>>("tick");
    // The logged arguments: the panel members, a bar, then the door members, with a comma after
    // each id. The dialog changes one side and has to send the other back as it was.
    QTest::addColumn<QString>("sent");

    // 701 has no name and 100102 lies outside the door range: neither has a node.
    QTest::newRow("ticks in tree order, unnamed member kept")
        << true << QList<qlonglong>{701} << QList<qlonglong>{100401} << QList<qlonglong>{100102, 100101}
        << "100101,100102,701,|100401,";
    // An emptied group reads 801, which has no node either.
    QTest::newRow("nothing ticked") << false << QList<qlonglong>{100101} << QList<qlonglong>{100401}
                                    << QList<qlonglong>{} << "100101,|";
    // The empty door list reads back as 801. That id cannot be ticked or unticked here, so OK
    // sends it along, unlike the row above, where the group had a real member and ends up empty.
    QTest::newRow("emptied group") << false << QList<qlonglong>{100101} << QList<qlonglong>{} << QList<qlonglong>{}
                                   << "100101,|801,";
    // 100401 is ticked from the start because it is a member, and the test adds 100402. 100102 has
    // no node on the door side and is sent after the ticked ones.
    QTest::newRow("member outside the range kept")
        << false << QList<qlonglong>{100101} << QList<qlonglong>{100102, 100401} << QList<qlonglong>{100402}
        << "100101,|100401,100402,100102,";
}

void TstAlarmPlanSources::subTypeOk()
{
    QFETCH(bool, panel);
    QFETCH(QList<qlonglong>, panelMembers);
    QFETCH(QList<qlonglong>, doorMembers);
    QFETCH(QList<qlonglong>, tick);
    QFETCH(QString, sent);
    std::list<long long> p(panelMembers.begin(), panelMembers.end());
    std::list<long long> d(doorMembers.begin(), doorMembers.end());
    QCOMPARE(CServiceManager::GetInstance()->InitAlarmSubType(p, d), 0);

    AlarmConfigSubType dialog(panel, nullptr);
    // The dialog opens with the group's members ticked. A row that wants no ticks therefore has to
    // clear them, as leaving them alone would send the members again.
    if (!tick.isEmpty())
        dialog.Tree()->SetCheckItems(tick, kTypeNode, true);
    else
        dialog.Tree()->ClearCheck();
    // The set-up above called InitAlarmSubType as well. Clearing the log after it leaves the
    // dialog's own call as the only entry.
    SimControl::ClearCalls();
    dialog.on_btnOK_clicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(CallArgs("InitAlarmSubType"), QStringList{sent});
}

void TstAlarmPlanSources::subTypeRefusedOrCancelled()
{
    Notices notices;
    {
        AlarmConfigSubType dialog(true, nullptr);
        // Forced once the dialog is built and just before OK, so the refusal meets the call that
        // stores the members. The user gets the error text of the code, and the dialog is not
        // accepted.
        SimControl::ForceResult("InitAlarmSubType", 2026, 1);
        dialog.on_btnOK_clicked();
        notices.Settle(1);
        QCOMPARE(notices.types, QList<int>{0});
        QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2026)});
        QVERIFY(dialog.result() != QDialog::Accepted);
    }
    AlarmConfigSubType dialog(false, nullptr);
    // Cancelling must not reach the service at all, so the log has to be empty afterwards.
    SimControl::ClearCalls();
    dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(CallArgs("InitAlarmSubType").isEmpty());
}

void TstAlarmPlanSources::listKeys()
{
    AlarmConfigSrcList list;
    // The tester follows the model's signals and fails the test when a change breaks the rules of
    // Qt's item models, such as a row count that does not fit the announced inserts.
    QAbstractItemModelTester tester(list.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QList<CAlarmSrcBean> none;
    QList<CAlarmSrcBean> one{Src(501, MakeChnId(1, 1))};
    list.AddAlarmSrcList(none);
    QCOMPARE(list.GetAlarmSrcCount(), 0);
    list.AddAlarmSrcList(one);
    // An add to an empty list gives its first row key 1, while a set numbers its rows from 0, as
    // checked below.
    QCOMPARE(list.Rows().first().key, 1);

    QList<CAlarmSrcBean> three{Src(501, MakeChnId(1, 1)), Src(19, 1), Src(701, MakeChnId(13, 1), 100101)};
    list.SetAlarmSrcList(three);
    QList<int> keys;
    for (const AlarmSrcItem& row : list.Rows())
        keys << row.key;
    QCOMPARE(keys, (QList<int>{0, 1, 2}));
    // Listed already (the sub-type counts), new, and new twice in one call.
    QList<CAlarmSrcBean> more{Src(701, MakeChnId(13, 1), 100101), Src(701, MakeChnId(13, 1), 100102),
        Src(501, MakeChnId(1, 2)), Src(501, MakeChnId(1, 2))};
    list.AddAlarmSrcList(more);
    keys.clear();
    for (const AlarmSrcItem& row : list.Rows())
        keys << row.key;
    QCOMPARE(keys, (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(Sources(list).mid(3), (QList<CAlarmSrcBean>{more[1], more[2]}));
}

void TstAlarmPlanSources::listDeleteAndNumbers()
{
    Notices notices;
    AlarmConfigSrcList list;
    QAbstractItemModelTester tester(list.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QList<CAlarmSrcBean> three{Src(501, MakeChnId(1, 1)), Src(19, 1), Src(501, MakeChnId(1, 2))};
    list.SetAlarmSrcList(three);
    // With nothing ticked the button only shows a notice, and the three rows stay.
    list.on_btnDel_clicked();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Please select at least one item."});
    QCOMPARE(notices.types, QList<int>{0});
    QCOMPARE(list.GetAlarmSrcCount(), 3);

    // A row ticked twice (a press on the row ticks it again) counts once.
    QVERIFY(list.Model()->setData(list.Model()->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(list.Model()->setData(list.Model()->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    // Ticks are kept by row key and not by row. After a set the two are the same, so row 1 gives
    // key 1.
    QCOMPARE(list.Model()->Ticks().Ids(), QList<int>{1});
    list.on_btnDel_clicked();
    QCOMPARE(Sources(list), (QList<CAlarmSrcBean>{three[0], three[2]}));
    // The third source moves up to the second row and its shown number follows, while the name
    // still belongs to channel 2. The deleted row's tick must go with it.
    QCOMPARE(list.Model()->index(1, 1).data().toString(), QStringLiteral("2"));
    QCOMPARE(list.Model()->index(1, 2).data().toString(), QStringLiteral("NVR-A:NVR-A-CH02"));
    QVERIFY(list.Model()->Ticks().Ids().isEmpty());
}

void TstAlarmPlanSources::listAnnounces_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("announced");
    // A read-only list selects its first row by itself and announces it once, so whoever listens
    // has a source to show. With no rows there is nothing to announce, and an editable list waits
    // for a click.
    QTest::newRow("read-only, three") << false << 3 << 1;
    QTest::newRow("read-only, none") << false << 0 << 0;
    QTest::newRow("editable, three") << true << 3 << 0;
}

void TstAlarmPlanSources::listAnnounces()
{
    QFETCH(bool, editable);
    QFETCH(int, count);
    QFETCH(int, announced);
    AlarmConfigSrcList list;
    // Has to come before the sources are set, because it is the setting of the list that announces
    // the first row or leaves it out.
    list.SetEditable(editable);
    // Column 0 holds the tick boxes, which only an editable list shows.
    QCOMPARE(list.Form()->oAlarmSrcTable->isColumnHidden(0), !editable);
    QList<CAlarmSrcBean> heard;
    connect(&list, &AlarmConfigSrcList::click_alarm_src, this, [&heard](CAlarmSrcBean& source) { heard << source; });
    QList<CAlarmSrcBean> sources;
    for (int i = 1; i <= count; ++i)
        sources << Src(501, MakeChnId(1, i));
    list.SetAlarmSrcList(sources);
    QCOMPARE(heard.size(), announced);
    const QModelIndexList selected = list.Form()->oAlarmSrcTable->selectionModel()->selectedRows();
    // The expected number serves twice: one announcement goes with one selected row, none with no
    // selection.
    QCOMPARE(selected.size(), announced);
    if (announced) {
        QCOMPARE(heard.first(), sources.first());
        QCOMPARE(selected.first().row(), 0);
    }
    // A click announces the clicked row in either mode.
    if (count) {
        // Row 2 exists because the rows of this test that have sources have three of them.
        list.OnClickTable(list.Model()->index(2, 3));
        QCOMPARE(heard.last(), sources[2]);
    }
}

void TstAlarmPlanSources::listSearch_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("all") << int(ALARM_TYPE_ALL) << "" << QStringList{"1", "2", "3", "4"};
    // A group code matches the types that belong to the group: of the four sources only the
    // second, of type 19, is a Device alarm.
    QTest::newRow("group Device") << 5000 << "" << QStringList{"2"};
    QTest::newRow("one type") << 501 << "" << QStringList{"1", "4"};
    // The colon stands between the device and channel names, so the second source, which is the
    // device itself, drops out. Small letters still find "NVR-A".
    QTest::newRow("keyword, other case") << int(ALARM_TYPE_ALL) << "nvr-a:" << QStringList{"1", "3", "4"};
    QTest::newRow("keyword in the type text") << int(ALARM_TYPE_ALL) << "motion" << QStringList{"1", "4"};
    // Both conditions have to hold: the type leaves rows 1 and 4, and the keyword then leaves only
    // row 4.
    QTest::newRow("type and keyword") << 501 << "CH02" << QStringList{"4"};
}

void TstAlarmPlanSources::listSearch()
{
    QFETCH(int, code);
    QFETCH(QString, keyword);
    QFETCH(QStringList, shown);
    AlarmConfigSrcList list;
    // The expected numbers depend on this order: 1 is the first camera, 2 the device, 3 an alarm
    // input, 4 the second camera.
    QList<CAlarmSrcBean> sources{
        Src(501, MakeChnId(1, 1)), Src(19, 1), Src(601, ChannelsOf(1, 2).front()), Src(501, MakeChnId(1, 2))};
    list.SetAlarmSrcList(sources);
    QVERIFY(ChooseType(list, code));
    list.Form()->oKeyEdit->setText(keyword);
    list.on_btnSearch_clicked();
    QCOMPARE(ShownRows(list), shown);
}

void TstAlarmPlanSources::listHeaderAndSort()
{
    AlarmConfigSrcList list;
    QAbstractItemModelTester tester(list.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QList<CAlarmSrcBean> sources{Src(501, MakeChnId(1, 2)), Src(19, 1), Src(501, MakeChnId(1, 1))};
    list.SetAlarmSrcList(sources);
    list.Form()->oKeyEdit->setText(QStringLiteral("CH0"));
    // The return key in the keyword box searches like the button. "CH0" is in both channel names
    // but not in the device name of row 2.
    list.on_oKeyEdit_returnPressed();
    QCOMPARE(ShownRows(list), (QStringList{"1", "3"}));
    list.onTableViewHeaderClicked(0);
    // The header click ticks only the rows the search left, keys 0 and 2, and afterwards the
    // hidden row is shown again.
    QCOMPARE(list.Model()->Ticks().Ids(), (QList<int>{0, 2}));
    QCOMPARE(ShownRows(list), (QStringList{"1", "2", "3"}));

    // Ascending by source name: "NVR-A" first, then CH01, then CH02; ticks move along.
    list.Model()->sort(2, Qt::AscendingOrder);
    // The list was CH02, device, CH01 with keys 0, 1, 2 and is now in key order 1, 2, 0. The ticks
    // hang on keys 0 and 2, so the device in front is unticked and the two channels behind it are
    // ticked.
    QCOMPARE(Sources(list), (QList<CAlarmSrcBean>{sources[1], sources[2], sources[0]}));
    QCOMPARE(list.Model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(list.Model()->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(list.Model()->index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // Two of three ticked: all get ticked; all ticked: all get unticked.
    list.onTableViewHeaderClicked(0);
    QCOMPARE(list.Model()->Ticks().Ids().size(), 3);
    list.onTableViewHeaderClicked(0);
    QVERIFY(list.Model()->Ticks().Ids().isEmpty());
}

void TstAlarmPlanSources::stepTypeTree()
{
    CCustomizedInfo info;
    QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_CUSTOMIZED, &info), 0);
    AlarmConfigSource page;
    // Building the page alone loads no types; that happens when the rules are set.
    QCOMPARE(page.TypeTree()->rowCount(), 0);
    OpenPage(page);
    QStringList groups = TopNames(page.TypeTree());
    QStringList expected{"Device", QString::fromUtf8(info.strProductName.c_str()), "Video Channel", "VCA",
        "Alarm Input", "Alarm Control Panel", "Door Access Control", "External Alarm"};
    // One group bears the product name from the service's settings, so its place in the order is
    // known only at run time. The expected names are therefore sorted here, with case ignored as
    // in the tree.
    std::sort(expected.begin(), expected.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QCOMPARE(groups, expected);
    // Recovery types and the types of group 5008 have no node.
    QList<TreeItem*> all;
    page.TypeTree()->GetAllChildren(nullptr, all);
    for (TreeItem* node : all) {
        // Group nodes carry ids as well, and those are not alarm types, so the recovery check
        // counts only for type nodes.
        QVERIFY2(!CServiceManager::GetInstance()->IsRecoverAlarm(int(node->bean.IdValue()))
                || node->bean.nodeType != kTypeNode,
            qPrintable(node->bean.name));
        QVERIFY(node->bean.IdValue() != ALARM_TYPE_MANUAL);
    }
    QVERIFY(TypeIndex(page, 5002, 501).isValid());
    // 501 has a node in the group and 502 has none, so the tree leaves out single types and not
    // just whole groups.
    QVERIFY(!TypeIndex(page, 5002, 502).isValid());
    QCOMPARE(TypeIndex(page, 5007, 1).data().toString(), QStringLiteral("Hitec Emergency Bell"));
}

void TstAlarmPlanSources::stepNothingChosen()
{
    Notices notices;
    AlarmConfigSource page;
    OpenPage(page);
    AlarmSrcPanel* panel = page.Form()->oAlarmSrcPanel;
    QCOMPARE(Model(panel)->rowCount(), 0);
    // No type is chosen yet, so there is nothing to tick and the add ends in the notice about
    // channels.
    page.on_btnAdd_clicked();
    // Choosing a type fills the tree; a click on a group empties it again.
    ClickType(page, TypeIndex(page, 5002, 501));
    QVERIFY(Model(panel)->rowCount() > 0);
    ClickType(page, page.TypeTree()->FindIndex(QVariant(qlonglong(5002)), TREE_NODE_ANY));
    QCOMPARE(Model(panel)->rowCount(), 0);
    // A click on a group does not make that group the current one. The page goes to group 5009
    // with type -1, and the next add gives the channel notice again.
    QCOMPARE(page.CurrentGroup(), 5009);
    QCOMPARE(page.CurrentType(), -1LL);
    page.on_btnAdd_clicked();
    notices.Settle(2);
    QCOMPARE(notices.texts, (QStringList{kNoChannel, kNoChannel}));
    QCOMPARE(page.Form()->oSrcList->GetAlarmSrcCount(), 0);
}

void TstAlarmPlanSources::stepSources_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<qlonglong>("type");
    QTest::addColumn<QStringList>("lines"); // lines the source tree must hold
    QTest::addColumn<QStringList>("absent"); // lines it must not hold
    QTest::addColumn<qlonglong>("tick");
    // Where the tick is read in the test, where the site is up: "bell <kind>", "<device>/<kind>" or "".
    QTest::addColumn<QString>("tickOf");
    // The kind of node the tick belongs to, and the only kind allowed in the tree besides
    // organisations, device groups and devices.
    QTest::addColumn<int>("nodeType");
    // The stored type can differ from the clicked one. Sub-type 100101 is stored as type 701 with
    // the sub-type beside it, and the bell entry 1 becomes 601 with no sub-type.
    QTest::addColumn<int>("storedType");
    QTest::addColumn<qlonglong>("subType");

    QTest::newRow("Device: devices, no channels or counts")
        << 5000 << qlonglong(19) << QStringList{"NVR-A"} << QStringList{"NVR-A-CH01"} << qlonglong(1) << QString()
        << int(TREE_NODE_DEVICE) << 19 << qlonglong(0);
    // For channels the device line carries a count, so the bare "NVR-A" must be absent here, while
    // the Device row above expects just that bare name.
    QTest::newRow("Video Channel: video only")
        << 5002 << qlonglong(501) << QStringList{"NVR-A(15/16)", "NVR-A-CH16"} << QStringList{"NVR-A", "NVR-A-CH17"}
        << qlonglong(MakeChnId(1, 1)) << QString() << int(TREE_NODE_CHN_VIDEO) << 501 << qlonglong(0);
    QTest::newRow("External Alarm: bells of the kind")
        << 5007 << qlonglong(1) << QStringList{} << QStringList{} << qlonglong(0) << "bell 1" << int(TREE_NODE_CHN_ALARM_IN)
        << 601 << qlonglong(0);
    QTest::newRow("Alarm Control Panel: sub-type kept")
        << 5005 << qlonglong(100101) << QStringList{} << QStringList{} << qlonglong(0) << "13/6"
        << int(TREE_NODE_CHN_ALARM_POINT) << 701 << qlonglong(100101);
    QTest::newRow("Door Access Control: sub-type kept")
        << 5006 << qlonglong(100401) << QStringList{} << QStringList{} << qlonglong(0) << "14/7"
        << int(TREE_NODE_CHN_DOOR) << 801 << qlonglong(100401);
}

void TstAlarmPlanSources::stepSources()
{
    QFETCH(int, group);
    QFETCH(qlonglong, type);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, absent);
    QFETCH(qlonglong, tick);
    QFETCH(QString, tickOf);
    QFETCH(int, nodeType);
    QFETCH(int, storedType);
    QFETCH(qlonglong, subType);
    // "bell 1" gives the bell of kind 1, and "13/6" the first channel of kind 6 on device 13. With
    // an empty text the tick from the row is used as it is.
    if (tickOf.startsWith(QLatin1String("bell "))) {
        tick = BellOfKind(tickOf.mid(5).toInt());
    } else if (!tickOf.isEmpty()) {
        const std::list<long long> channels = ChannelsOf(tickOf.section('/', 0, 0).toLongLong(), tickOf.section('/', 1).toInt());
        QVERIFY(!channels.empty());
        tick = channels.front();
    }
    // Stops here if the row gave no id or the lookup found none, since 0 and -1 both fail, before
    // a missing node gives a less clear failure.
    QVERIFY(tick > 0);
    std::list<long long> panelMembers{100101};
    std::list<long long> doorMembers{100401};
    // Makes 100101 and 100401 members of their groups. This has to happen before the page opens,
    // as the type tree gets its sub-type nodes from the members when the rules are set.
    QCOMPARE(CServiceManager::GetInstance()->InitAlarmSubType(panelMembers, doorMembers), 0);

    Notices notices;
    AlarmConfigSource page;
    OpenPage(page);
    AlarmSrcPanel* panel = page.Form()->oAlarmSrcPanel;
    ClickType(page, TypeIndex(page, group, type));
    QCOMPARE(page.CurrentGroup(), group);
    QCOMPARE(page.CurrentType(), type);
    const QStringList tree = Trimmed(Dump(panel));
    for (const QString& line : lines)
        QVERIFY2(tree.contains(line), qPrintable(tree.join('|')));
    for (const QString& line : absent)
        QVERIFY2(!tree.contains(line), qPrintable(tree.join('|')));
    // Every ticked-in-kind node is of the expected type: bells of the other kind are gone.
    QList<TreeItem*> nodes;
    Model(panel)->GetAllChildren(nullptr, nodes);
    for (TreeItem* node : nodes)
        if (!(node->bean.nodeType & (TREE_NODE_ORG | TREE_NODE_DEV_GROUP | TREE_NODE_DEVICE)))
            QCOMPARE(node->bean.nodeType, nodeType);
    // The clicked entry is for bells of kind 1, so the demo's other bell, of kind 0, must not be
    // offered although its channel is of the same node type.
    if (group == 5007)
        QVERIFY(!Node(panel, BellOfKind(0), nodeType));

    page.on_btnAdd_clicked();
    notices.Settle(1);
    // The first add comes with nothing ticked. Only group 5000 picks devices, so only there does
    // the notice ask for a device.
    QCOMPARE(notices.texts, QStringList{group == 5000 ? kNoDevice : kNoChannel});
    QVERIFY(Node(panel, tick, nodeType));
    Tick(panel, tick, nodeType);
    page.on_btnAdd_clicked();
    QCOMPARE(Sources(*page.Form()->oSrcList), QList<CAlarmSrcBean>{Src(storedType, tick, subType)});
    QList<qlonglong> left;
    // Both calls return false when nothing is selected: a finished add clears the ticks, so the
    // next one starts afresh.
    QVERIFY(!panel->GetSelectChannels(left, false));
    QVERIFY(!panel->GetSelectDevices(left, false));
    // Adding it again changes nothing.
    Tick(panel, tick, nodeType);
    // The same source is offered a second time. The list drops it by type, source and sub-type,
    // and the ticks are cleared all the same.
    page.on_btnAdd_clicked();
    QCOMPARE(page.Form()->oSrcList->GetAlarmSrcCount(), 1);
    QVERIFY(!panel->GetSelectChannels(left, false) && !panel->GetSelectDevices(left, false));
    QList<CAlarmSrcBean> read;
    page.GetAlarmSrcList(read);
    QCOMPARE(read.size(), 1);
}

void TstAlarmPlanSources::stepLimit()
{
    Notices notices;
    AlarmConfigSource page;
    std::list<CAlarmLinkRule> rules;
    // 120 sources with different ids leave room for eight more below the limit of 128.
    for (int i = 0; i < 120; ++i) {
        CAlarmLinkRule rule;
        rule.stSrc = Src(19, 1000 + i);
        rules.push_back(rule);
    }
    rules.front().stSrc.lSubType = 100101;
    SimControl::ClearCalls();
    page.SetLinkRules(rules);
    // Only the first rule has a sub-type, so the service is asked about that one and not about the
    // other 119.
    QCOMPARE(CallArgs("CheckAlarmSubType"), QStringList{"100101"});
    ClickType(page, TypeIndex(page, 5002, 501));
    AlarmSrcPanel* panel = page.Form()->oAlarmSrcPanel;
    // Ticks count against the limit before they are added: 120 listed and eight ticked make 128,
    // so the ninth press brings the notice and leaves its box unticked.
    for (int number = 1; number <= 9; ++number)
        Press(panel, MakeChnId(1, number), TREE_NODE_CHN_VIDEO);
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>{1});
    QCOMPARE(notices.texts, QStringList{kLimit});
    QList<qlonglong> ticked;
    panel->GetSelectChannels(ticked, false);
    QCOMPARE(ticked.size(), 8);
    QVERIFY(!ticked.contains(MakeChnId(1, 9)));
    page.on_btnAdd_clicked();
    // The eight accepted ticks all go into the list, which is now exactly full.
    QCOMPARE(page.Form()->oSrcList->GetAlarmSrcCount(), 128);
}

void TstAlarmPlanSources::stepSubTypeButtons()
{
    std::list<long long> panelMembers{100101, 100102};
    std::list<long long> doorMembers{100401};
    QCOMPARE(CServiceManager::GetInstance()->InitAlarmSubType(panelMembers, doorMembers), 0);
    AlarmConfigSource page;
    std::list<CAlarmLinkRule> rules(1);
    // The plan already uses the sub-type that is deleted below, so the test can see what becomes
    // of its source.
    rules.front().stSrc = Src(701, ChannelsOf(13, 6).front(), 100101);
    page.SetLinkRules(rules);
    QCOMPARE(TopNames(page.TypeTree(), page.TypeTree()->FindIndex(QVariant(qlonglong(5005)), TREE_NODE_ANY)),
        (QStringList{"Zone fire", "Zone intrusion"}));

    // Delete: no question, the tree rebuilt half a second later, the source kept.
    SimControl::ClearCalls();
    ClickType(page, TypeIndex(page, 5005, 100101), 101);
    QCOMPARE(CallArgs("RemoveAlarmSubType"), QStringList{"100101"});
    // The sub-type is gone from the service but still in the tree, as the rebuild comes later.
    // Checking this first shows that the wait below sees a real change.
    QVERIFY(TypeIndex(page, 5005, 100101).isValid());
    QTRY_VERIFY_WITH_TIMEOUT(!TypeIndex(page, 5005, 100101).isValid(), kServiceWaitMs);
    // Deleting a sub-type does not touch the sources already chosen with it.
    QCOMPARE(page.Form()->oSrcList->GetAlarmSrcCount(), 1);

    // Add: the dialog of the group opens; once accepted the tree is rebuilt later.
    bool seen = false;
    // The click below opens a modal dialog and does not return until it closes. The timer has to
    // be set beforehand, so that the dialog's own event loop runs this code, which works the
    // dialog and closes it.
    QTimer::singleShot(0, this, [&seen] {
        auto* dialog = qobject_cast<AlarmConfigSubType*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        seen = true;
        QList<qlonglong> ids{100401, 100402};
        // 100401 is a member already, so the new one is 100402, the node looked for below.
        dialog->Tree()->SetCheckItems(ids, TREE_NODE_ALARM_TYPE, true);
        dialog->on_btnOK_clicked();
    });
    ClickType(page, page.TypeTree()->FindIndex(QVariant(qlonglong(5006)), TREE_NODE_ANY), 100);
    // A failed check inside the timer's function leaves only that function. The flag makes the
    // test itself notice that the right dialog never came up.
    QVERIFY(seen);
    QVERIFY(!TypeIndex(page, 5006, 100402).isValid());
    QTRY_VERIFY_WITH_TIMEOUT(TypeIndex(page, 5006, 100402).isValid(), kServiceWaitMs);
}

void TstAlarmPlanSources::stepInvalidAddButton()
{
    AlarmConfigSource page;
    OpenPage(page);
    ClickType(page, page.TypeTree()->FindIndex(QVariant(qlonglong(5000)), TREE_NODE_ANY), 100);
    // The Device group has no sub-types to add. The page logs the group and opens nothing, so the
    // click returns at once and no timer is needed to close a dialog.
    QVERIFY(TestSite::Logged(4, QStringLiteral("Invalid alarm group 5000")));
    QVERIFY(!QApplication::activeModalWidget());
}

HALVERN_TEST_MAIN(TstAlarmPlanSources)
#include "tst_alarm_plan_sources.moc"
} // namespace tst_alarm_plan_sources
