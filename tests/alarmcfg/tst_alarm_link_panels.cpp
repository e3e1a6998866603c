// The plan's link action panels (live view, goto preset, alarm output) over a small
// site: the add limits per table and per plan, stored values, rows of unknown channels,
// ticks and deletion, and the devices and channels each tree lists.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "alarm_config_link_live.h"
#include "alarm_config_link_preset.h"
#include "alarm_config_link_switch.h"
#include "link_channel_panel.h"
#include "panel_fixture.h"
#include "preset_combo_box.h"
#include "test_main.h"
#include "txt_err_code.h"

namespace tst_alarm_link_panels {

using namespace PanelFixture;

namespace {

// Organisation "Site" (100):
//   1 "Rec"   recorder: video 1-20 (PTZ), alarm outputs 21-40
//   2 "Car"   class 5, one video channel without PTZ
//   3 "Face"  class 4, one PTZ channel
//   4 "Dec"   decoder (class 1, type 4) with one alarm output
//   5 "Odd"   class 0 with a type outside 0x3FFF: a PTZ channel and an alarm output
//   6 "Door"  door controller (class 7, type 8192) with one alarm output
//   7 "Plain" class 0, one video channel without PTZ
QByteArray LinkSite()
{
    // Channel numbers run on across kinds within a device, which puts the recorder's outputs at 21
    // to 40, after its 20 videos. Video channels with cap 9 are listed by the preset tree, those
    // with cap 1 only by the live tree; trees_data() relies on this split.
    return R"({"orgs": [{"id": 100, "name": "Site"}],
    "devices": [
      {"id": 1, "org": 100, "name": "Rec", "type": 1,
       "channels": [{"kind": 0, "count": 20, "cap": 9}, {"kind": 3, "count": 20, "cap": 64}]},
      {"id": 2, "org": 100, "name": "Car", "category": 5, "type": 2, "channels": [{"kind": 0, "count": 1, "cap": 1}]},
      {"id": 3, "org": 100, "name": "Face", "category": 4, "type": 2, "channels": [{"kind": 0, "count": 1, "cap": 9}]},
      {"id": 4, "org": 100, "name": "Dec", "category": 1, "type": 4, "channels": [{"kind": 3, "count": 1}]},
      {"id": 5, "org": 100, "name": "Odd", "type": 32768,
       "channels": [{"kind": 0, "count": 1, "cap": 9}, {"kind": 3, "count": 1}]},
      {"id": 6, "org": 100, "name": "Door", "category": 7, "type": 8192, "channels": [{"kind": 3, "count": 1}]},
      {"id": 7, "org": 100, "name": "Plain", "type": 2, "channels": [{"kind": 0, "count": 1, "cap": 1}]}]})";
}

const char* const kTableLimit = "Up to 16 triggered actions are allowed.";
const char* const kPlanLimit
    = "Up to 256 triggered actions of the same type (live view, goto preset, or alarm output) are allowed in one "
      "alarm plan.";

// One panel of a kind ("live", "preset", "switch") with its count signal answered.
struct Panel {
    QString kind;
    // Owns the widget behind the common base. Its concrete class is fixed by kind, and Set() and
    // Get() cast on that basis, so the two must change together.
    std::unique_ptr<LinkActionTable> widget;
    // The count handed back when the panel asks how many actions the rest of the plan holds. Tests
    // set it to bring the plan near 256.
    qint32 others = 0;
    // How often the panel raised its count signal, so that a test can tell one question from none
    // or several.
    int asked = 0;

    DevicePanel* Tree() const { return widget->findChild<DevicePanel*>(QStringLiteral("oTree")); }
    QTableWidget* Table() const { return widget->findChild<QTableWidget*>(QStringLiteral("oTable")); }
    // The k-th channel (from 1) of the recorder in this panel's tree.
    CHN_ID Channel(int k) const { return MakeChnId(1, kind == QLatin1String("switch") ? 20 + k : k); }
    // The tree node type that stands for a selectable channel of this kind, used both for ticking
    // nodes and for listing them.
    int NodeType() const { return kind == QLatin1String("switch") ? TREE_NODE_CHN_ALARM_OUT : TREE_NODE_CHN_VIDEO; }

    void Set(const QList<CHN_ID>& ids, int value = -1);
    QList<CHN_ID> Get(QList<int>* values = nullptr) const;
};

// Builds the widget for a kind and connects its count signal to one shared answer. A kind other
// than "live" or "preset" gets the alarm output panel.
std::unique_ptr<Panel> MakePanel(const QString& kind)
{
    auto panel = std::make_unique<Panel>();
    panel->kind = kind;
    Panel* p = panel.get();
    // The signal passes its count by reference, so the slot writes the answer straight into the
    // caller's variable. The lambda keeps a raw pointer to the Panel: handing on the unique_ptr is
    // fine because the object stays put, but copying or moving the Panel itself would leave the
    // pointer behind.
    auto answer = [p](qint32& count) {
        ++p->asked;
        count = p->others;
    };
    if (kind == QLatin1String("live")) {
        auto* live = new AlarmConfigLinkLive;
        QObject::connect(live, &AlarmConfigLinkLive::link_live_changed, answer);
        panel->widget.reset(live);
    } else if (kind == QLatin1String("preset")) {
        auto* preset = new AlarmConfigLinkPreset;
        QObject::connect(preset, &AlarmConfigLinkPreset::link_preset_changed, answer);
        panel->widget.reset(preset);
    } else {
        auto* outputs = new AlarmConfigLinkSwitch;
        QObject::connect(outputs, &AlarmConfigLinkSwitch::link_switch_changed, answer);
        panel->widget.reset(outputs);
    }
    return panel;
}

// Loads rows through the panel's own SetLinkActions(), one action per id and all with the same
// value. Live view passes the value on, even -1; preset raises a negative one to 0, meaning none;
// alarm outputs have no value and ignore it.
void Panel::Set(const QList<CHN_ID>& ids, int value)
{
    if (kind == QLatin1String("live")) {
        std::list<CLinkLiveBean> actions;
        for (CHN_ID id : ids)
            actions.emplace_back(id, value);
        static_cast<AlarmConfigLinkLive*>(widget.get())->SetLinkActions(actions);
    } else if (kind == QLatin1String("preset")) {
        // The list is created at full size and then filled through an iterator that advances with
        // the ids, so both have the same length by construction.
        std::list<CLinkPresetBean> actions(ids.size());
        auto action = actions.begin();
        for (CHN_ID id : ids) {
            action->lChnId = id;
            (action++)->nPreset = qMax(value, 0);
        }
        static_cast<AlarmConfigLinkPreset*>(widget.get())->SetLinkActions(actions);
    } else {
        std::list<CLinkSwitchBean> actions(ids.size());
        auto action = actions.begin();
        for (CHN_ID id : ids)
            (action++)->lOutChn = id;
        static_cast<AlarmConfigLinkSwitch*>(widget.get())->SetLinkActions(actions);
    }
}

// Reads the rows back as ids in the order the panel returns them. If values is given, it receives
// the play time or preset of each row; for alarm outputs it stays untouched.
QList<CHN_ID> Panel::Get(QList<int>* values) const
{
    QList<CHN_ID> ids;
    if (kind == QLatin1String("live")) {
        // Each branch hands over a list that already has an element. If GetLinkActions() appended
        // instead of replacing, that element would show up as an extra id.
        std::list<CLinkLiveBean> actions{CLinkLiveBean(99, 99)};
        static_cast<AlarmConfigLinkLive*>(widget.get())->GetLinkActions(actions);
        for (const CLinkLiveBean& a : actions) {
            ids << a.lChnId;
            if (values)
                *values << a.nPlayTime;
        }
    } else if (kind == QLatin1String("preset")) {
        std::list<CLinkPresetBean> actions(1);
        static_cast<AlarmConfigLinkPreset*>(widget.get())->GetLinkActions(actions);
        for (const CLinkPresetBean& a : actions) {
            ids << a.lChnId;
            if (values)
                *values << a.nPreset;
        }
    } else {
        std::list<CLinkSwitchBean> actions(1);
        static_cast<AlarmConfigLinkSwitch*>(widget.get())->GetLinkActions(actions);
        for (const CLinkSwitchBean& a : actions)
            ids << a.lOutChn;
    }
    return ids;
}

// Turns positions from 1 into channel ids of this panel's kind. Position 2 is channel 2 of the
// recorder for video and channel 22 for alarm outputs, which lets one data row serve all three
// kinds.
QList<CHN_ID> Channels(const Panel& panel, const QList<int>& numbers)
{
    QList<CHN_ID> out;
    for (int k : numbers)
        out << panel.Channel(k);
    return out;
}

// Both ends are included: Range(15, 19) gives five numbers. A first above last gives an empty
// list.
QList<int> Range(int first, int last)
{
    QList<int> out;
    for (int k = first; k <= last; ++k)
        out << k;
    return out;
}

// Column 0 holds the tick box. The result is null when the cell has no widget or one of another
// type, so callers either check it or rely on the row being filled.
QCheckBox* RowBox(QTableWidget* table, int row)
{
    return qobject_cast<QCheckBox*>(table->cellWidget(row, 0));
}

// Ids of the tree's nodes of a type, in ascending order.
QList<qlonglong> NodeIds(DevicePanel* tree, int nodeType)
{
    // Collects from the tree's model, starting at its root, and then keeps the nodes of the wanted
    // type.
    QList<TreeItem*> nodes;
    Model(tree)->GetAllChildren(nullptr, nodes);
    QList<qlonglong> out;
    for (const TreeItem* node : nodes) {
        if (node->bean.nodeType == nodeType)
            out << node->bean.IdValue();
    }
    // Sorted by id, so a comparison does not depend on the tree's own order. The expected list has
    // to be sorted too.
    std::sort(out.begin(), out.end());
    return out;
}

const QStringList kKinds = {"live", "preset", "switch"};

} // namespace

// Runs the same checks over the three panel kinds by way of Panel, which hides their different
// action types. Each test builds its own panel after init() has loaded LinkSite(), since the trees
// take their devices from the site in place at that time.
class TstAlarmLinkPanels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void add_data();
    void add();
    void addedRowsAndForm_data();
    void addedRowsAndForm();
    void storedValues_data();
    void storedValues();
    void unknownChannelTicksAndDelete_data();
    void unknownChannelTicksAndDelete();
    void presetKeptWhenListClosed();
    void trees_data();
    void trees();

private:
    // Declared outside the private slots section, because QtTest would run a slot as a test of its
    // own.
    void KindsData();

    TestSite* m_site = nullptr;
    // One directory for the whole run: init() passes it to LoadSite() again before each test.
    QTemporaryDir m_dir;
};

void TstAlarmLinkPanels::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    // Comes after the TestSite is up and puts LinkSite() in place of the demo site. A failed load
    // ends init() with a failure.
    QVERIFY(LoadSite(m_dir, LinkSite()));
}

void TstAlarmLinkPanels::cleanup()
{
    SimControl::ClearForced();
    delete m_site;
}

void TstAlarmLinkPanels::KindsData()
{
    QTest::addColumn<QString>("kind");
    for (const QString& kind : kKinds)
        QTest::newRow(qPrintable(kind)) << kind;
}

// Each row starts with channels 1 to rows in the table and others actions elsewhere in the plan,
// ticks some channels and presses the add button. The table allows 16 rows and the plan 256
// actions, this table's rows included.
void TstAlarmLinkPanels::add_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("others");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<QStringList>("notices");

    // As the notice window shows them.
    const QString table = PopMsg(0, QString::fromLatin1(kTableLimit)).strText;
    const QString plan = PopMsg(0, QString::fromLatin1(kPlanLimit)).strText;
    for (const QString& kind : kKinds) {
        const QByteArray k = kind.toLatin1();
        // 14 + 5 = 19 exceeds 16, so channels 15 and 16 go in, 17 to 19 are left out, and the
        // table notice appears once, not once per channel.
        QTest::addRow("%s: 14 rows, 5 new", k.data())
            << kind << 14 << 0 << Range(15, 19) << Range(1, 16) << QStringList{table};
        // 3 + 250 + 3 = 256 reaches the plan limit exactly, which is still allowed without a
        // notice.
        QTest::addRow("%s: 3 rows, 250 others, 3 new", k.data())
            << kind << 3 << 250 << Range(4, 6) << Range(1, 6) << QStringList();
        // One more than the row above: 3 + 250 + 4 = 257. Three channels fit and the fourth is
        // refused with the plan notice.
        QTest::addRow("%s: 3 rows, 250 others, 4 new", k.data())
            << kind << 3 << 250 << Range(4, 7) << Range(1, 6) << QStringList{plan};
        // The table has room for 6 and the plan for 256 - 244 - 10 = 2. Of the eight ticked
        // channels only 11 and 12 go in, and both notices appear, the table's first.
        QTest::addRow("%s: both limits, what fits is added", k.data())
            << kind << 10 << 244 << Range(11, 18) << Range(1, 12) << QStringList{table, plan};
        QTest::addRow("%s: all listed already", k.data())
            << kind << 3 << 0 << Range(1, 3) << Range(1, 3) << QStringList();
        // 3 + 254 = 257 is over the plan limit before anything is added. The plan notice appears
        // even though the ticked channels are all listed already.
        QTest::addRow("%s: all listed, plan over", k.data())
            << kind << 3 << 254 << Range(1, 3) << Range(1, 3) << QStringList{plan};
        // Channels 2 and 3 are skipped as listed. The new ones come out as 4, 5 although the ticks
        // name 5 first, so the order of the tick list does not decide the row order.
        QTest::addRow("%s: some listed", k.data())
            << kind << 3 << 0 << (QList<int>{2, 3, 5, 4}) << Range(1, 5) << QStringList();
    }
}

void TstAlarmLinkPanels::add()
{
    QFETCH(QString, kind);
    QFETCH(int, rows);
    QFETCH(int, others);
    QFETCH(QList<int>, ticked);
    QFETCH(QList<int>, expected);
    QFETCH(QStringList, notices);

    // Created before the panel, so it is already collecting when the click raises its notices.
    Notices seen;
    std::unique_ptr<Panel> panel = MakePanel(kind);
    panel->Set(Channels(*panel, Range(1, rows)));
    panel->others = others;
    QList<qlonglong> ticks;
    for (CHN_ID id : Channels(*panel, ticked))
        ticks << id;
    panel->Tree()->SetCheckItems(ticks, panel->NodeType(), true);

    panel->widget->findChild<QPushButton*>(QStringLiteral("btnStep1"))->click();
    // One click asks for the plan's count once, however many channels are ticked. Loading the rows
    // with Set() must not ask at all, or the total would be higher.
    QCOMPARE(panel->asked, 1);
    QCOMPARE(panel->Get(), Channels(*panel, expected));
    seen.Settle(notices.size());
    QCOMPARE(seen.texts, notices);
    for (int type : seen.types)
        QCOMPARE(type, 0);
    // The tree keeps its ticks.
    QList<CHN_ID> still;
    QVERIFY(panel->Tree()->GetSelectChannels(still, false));
    QCOMPARE(still.size(), ticked.size());
}

void TstAlarmLinkPanels::addedRowsAndForm_data()
{
    KindsData();
}

void TstAlarmLinkPanels::addedRowsAndForm()
{
    QFETCH(QString, kind);

    Notices seen;
    std::unique_ptr<Panel> panel = MakePanel(kind);
    QTableWidget* table = panel->Table();
    QStringList headers;
    // The header texts also fix the number of columns: alarm outputs have two, the other kinds a
    // third one for their value. The checks on column 2 below depend on that.
    for (int col = 0; col < table->columnCount(); ++col)
        headers << table->horizontalHeaderItem(col)->text();
    const QStringList expectedHeaders = kind == QLatin1String("live") ? QStringList{"√", "Channel", "Play Time"}
        : kind == QLatin1String("preset")                             ? QStringList{"√", "Channel", "Preset"}
                                                                      : QStringList{"√", "Alarm Output"};
    QCOMPARE(headers, expectedHeaders);
    QVERIFY(panel->widget->findChild<QPushButton*>(QStringLiteral("IconToolBtn_Del")));
    QVERIFY(panel->widget->findChild<QFrame*>(QStringLiteral("TableViewframe")));

    // Nothing ticked: the tree's notice, and nobody is asked for a count.
    QPushButton* add = panel->widget->findChild<QPushButton*>(QStringLiteral("btnStep1"));
    add->click();
    seen.Settle(1);
    QCOMPARE(seen.texts, QStringList{"Please select at least one channel."});
    QCOMPARE(panel->asked, 0);
    QCOMPARE(table->rowCount(), 0);

    // For alarm outputs this is channel 22, yet the row's text is "Rec-CH02" for all three kinds,
    // because the name counts within the kind of channel.
    QList<qlonglong> ticks{panel->Channel(2)};
    panel->Tree()->SetCheckItems(ticks, panel->NodeType(), true);
    add->click();
    QCOMPARE(table->rowCount(), 1);
    QVERIFY(RowBox(table, 0));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Rec-CH02"));
    // The whole channel id is kept in the item's user data, apart from the displayed name.
    QCOMPARE(table->item(0, 1)->data(Qt::UserRole).toLongLong(), panel->Channel(2));
    // Null for alarm outputs, which have no third column. The live and preset branches use it
    // without a further check for null.
    auto* box = qobject_cast<QComboBox*>(table->cellWidget(0, 2));
    if (kind == QLatin1String("live")) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i) + QLatin1Char('=') + box->itemData(i).toString();
        QCOMPARE(texts,
            (QStringList{"10 Second(s)=10", "30 Second(s)=30", "1 Minute(s)=60", "5 Minute(s)=300", "15 Minute(s)=900",
                "30 Minute(s)=1800", "60 Minute(s)=3600"}));
        // A new live view row starts at 30 seconds, not at the first entry of 10.
        QCOMPARE(box->currentData().toInt(), 30);
    } else if (kind == QLatin1String("preset")) {
        QVERIFY(qobject_cast<PresetComboBox*>(box));
        // A new preset row has a single blank entry with number 0, meaning no preset. The camera's
        // list is not read until the box is opened.
        QCOMPARE(box->count(), 1);
        QCOMPARE(box->currentText(), QStringLiteral(" "));
        QCOMPARE(box->currentData().toInt(), 0);
    } else {
        QVERIFY(!box);
    }
}

void TstAlarmLinkPanels::storedValues_data()
{
    // Gives the stored value, the text the box shows for it and the value read back. Alarm outputs
    // have no value column and so no rows here.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("back");

    QTest::newRow("play time unset") << "live" << -1 << "30 Second(s)" << 30;
    // 20 is not among the offered times, so the box shows nothing and the value reads back as the
    // default of 30. A stored play time outside the list is therefore not kept.
    QTest::newRow("play time 20, no entry") << "live" << 20 << "" << 30;
    QTest::newRow("play time 10") << "live" << 10 << "10 Second(s)" << 10;
    QTest::newRow("play time 300") << "live" << 300 << "5 Minute(s)" << 300;
    QTest::newRow("play time 3600") << "live" << 3600 << "60 Minute(s)" << 3600;
    QTest::newRow("preset none") << "preset" << 0 << " " << 0;
    // Unlike a play time, an unlisted preset survives: the box shows the bare number and returns
    // it.
    QTest::newRow("preset 7, not listed") << "preset" << 7 << "7" << 7;
}

void TstAlarmLinkPanels::storedValues()
{
    QFETCH(QString, kind);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, back);

    std::unique_ptr<Panel> panel = MakePanel(kind);
    panel->Set({panel->Channel(1)}, stored);
    auto* box = qobject_cast<QComboBox*>(panel->Table()->cellWidget(0, 2));
    QVERIFY(box);
    QCOMPARE(box->currentText(), shown);
    QList<int> values;
    QCOMPARE(panel->Get(&values), QList<CHN_ID>{panel->Channel(1)});
    QCOMPARE(values, QList<int>{back});
}

void TstAlarmLinkPanels::unknownChannelTicksAndDelete_data()
{
    KindsData();
}

void TstAlarmLinkPanels::unknownChannelTicksAndDelete()
{
    QFETCH(QString, kind);

    std::unique_ptr<Panel> panel = MakePanel(kind);
    QTableWidget* table = panel->Table();
    LinkActionTable* widget = panel->widget.get();
    // An empty table counts as all ticked; its header click changes nothing.
    QVERIFY(widget->IsAllChecked());
    widget->checkAll(0);

    // The recorder's channels end at 40, so number 99 resolves to nothing.
    const CHN_ID unknown = MakeChnId(1, 99);
    panel->Set({panel->Channel(1), unknown, panel->Channel(3)});
    QCOMPARE(table->rowCount(), 3);
    // The unknown channel still takes a row with a tick box, so it can be deleted, but it has no
    // name item and no value editor. Get() leaves it out, which is why the ids are 1 and 3 while
    // the table counts 3 rows.
    QVERIFY(RowBox(table, 1));
    QVERIFY(!table->item(1, 1));
    QVERIFY(!table->cellWidget(1, 2));
    QCOMPARE(panel->Get(), (QList<CHN_ID>{panel->Channel(1), panel->Channel(3)}));

    // Delete with nothing ticked removes nothing.
    QPushButton* del = widget->findChild<QPushButton*>(QStringLiteral("IconToolBtn_Del"));
    del->click();
    QCOMPARE(table->rowCount(), 3);

    // The "√" header ticks every row, then clears them; other headers do nothing.
    emit table->horizontalHeader()->sectionClicked(1);
    QVERIFY(!RowBox(table, 0)->isChecked());
    emit table->horizontalHeader()->sectionClicked(0);
    QVERIFY(widget->IsAllChecked());
    emit table->horizontalHeader()->sectionClicked(0);
    for (int row = 0; row < 3; ++row)
        QVERIFY(!RowBox(table, row)->isChecked());
    // With one of three rows ticked, the header ticks the rest; it clears only when all rows were
    // ticked before.
    RowBox(table, 2)->setChecked(true);
    emit table->horizontalHeader()->sectionClicked(0);
    QVERIFY(widget->IsAllChecked());

    // The unknown row goes like any other.
    for (int row : {0, 2})
        RowBox(table, row)->setChecked(false);
    del->click();
    // Only row 1, the unknown channel, was still ticked. Get() gives the same two ids before and
    // after, so the row count is what proves the deletion.
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(panel->Get(), (QList<CHN_ID>{panel->Channel(1), panel->Channel(3)}));
    // Rows have moved up after the deletion: row 0 is channel 1 and row 1 is channel 3.
    RowBox(table, 0)->setChecked(true);
    del->click();
    QCOMPARE(panel->Get(), QList<CHN_ID>{panel->Channel(3)});
}

void TstAlarmLinkPanels::presetKeptWhenListClosed()
{
    std::unique_ptr<Panel> panel = MakePanel(QStringLiteral("preset"));
    panel->Set({panel->Channel(1)}, 5);
    auto* box = qobject_cast<PresetComboBox*>(panel->Table()->cellWidget(0, 2));
    QVERIFY(box);
    QCOMPARE(box->count(), 1);
    // Opening the box reads the camera's presets, so the single stored entry grows to the blank
    // one plus five named ones.
    box->showPopup();
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    QCOMPARE(texts, (QStringList{" ", "1[Gate]", "2[Door]", "3[Yard]", "4[Hall]", "5[Lobby]"}));
    // Closing without a choice must return to the stored preset 5. Its text now carries the name
    // from the list, while the number read back stays the same.
    box->hidePopup();
    QCOMPARE(box->currentText(), QStringLiteral("5[Lobby]"));
    QList<int> values;
    panel->Get(&values);
    QCOMPARE(values, QList<int>{5});
}

void TstAlarmLinkPanels::trees_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<qlonglong>>("channels");

    QList<qlonglong> recorderVideo;
    QList<qlonglong> recorderOutputs;
    for (int k = 1; k <= 20; ++k) {
        recorderVideo << MakeChnId(1, k);
        recorderOutputs << MakeChnId(1, 20 + k);
    }
    // Devices with one channel show it in their place.
    QTest::newRow("live") << "live"
                          << recorderVideo
            + QList<qlonglong>{MakeChnId(2, 1), MakeChnId(3, 1), MakeChnId(5, 1), MakeChnId(7, 1)};
    // Devices 2 and 7 are missing because their video channels have cap 1.
    QTest::newRow("preset") << "preset" << recorderVideo + QList<qlonglong>{MakeChnId(3, 1), MakeChnId(5, 1)};
    // Device 5 is missing although it has an alarm output: its type 32768 has no bits within
    // 0x3FFF. The door controller's 8192 lies inside that mask and is listed.
    QTest::newRow("switch") << "switch" << recorderOutputs + QList<qlonglong>{MakeChnId(4, 1), MakeChnId(6, 1)};
}

void TstAlarmLinkPanels::trees()
{
    QFETCH(QString, kind);
    QFETCH(QList<qlonglong>, channels);

    // NodeIds() sorts by id, so the expected channels are brought into the same order.
    std::sort(channels.begin(), channels.end());
    std::unique_ptr<Panel> panel = MakePanel(kind);
    DevicePanel* tree = panel->Tree();
    // The recorder alone appears as a device node. The others have at most one channel of the
    // tree's kind and are represented by that channel.
    QCOMPARE(NodeIds(tree, TREE_NODE_DEVICE), QList<qlonglong>{1});
    QCOMPARE(NodeIds(tree, panel->NodeType()), channels);
    QList<CHN_ID> none;
    QVERIFY(!tree->GetSelectChannels(none, false));

    // A failing channel list: its text once, and the other devices still listed.
    Notices seen;
    // The failure strikes the recorder's channel list: its device node and channels disappear,
    // while the devices after it load normally.
    SimControl::ForceResult("DevGetChannelList", 2026, 1);
    tree->ReloadTree();
    seen.Settle(1);
    QCOMPARE(seen.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2026)});
    QCOMPARE(seen.types, QList<int>{0});
    QCOMPARE(NodeIds(tree, TREE_NODE_DEVICE), QList<qlonglong>());
    QList<qlonglong> others;
    for (qlonglong id : channels) {
        // The low 32 bits of a channel id hold the device id, so this drops the recorder's
        // channels and leaves the single channels of the other devices.
        if ((id & 0xFFFFFFFF) != 1)
            others << id;
    }
    QCOMPARE(NodeIds(tree, panel->NodeType()), others);
}

HALVERN_TEST_MAIN(TstAlarmLinkPanels)
#include "tst_alarm_link_panels.moc"
} // namespace tst_alarm_link_panels
