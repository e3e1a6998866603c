// The broadcast screen over a small site of the stand-in: the list without a broadcast
// and its channel limit, removing and ticking rows, starting and stopping with their
// refusals, the list during a broadcast, library events, the audio switches and the
// microphone-volume delay, and its lifetime under a stream of events and voice states.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <thread>

#include "../trees/panel_fixture.h"
#include "audio_fixture.h"
#include "audio_form.h"
#include "broadcast_form.h"
#include "broadcast_panel.h"
#include "intercom_play_ctrl.h"
#include "my_messag_box.h"
#include "svc_events.h"
#include "test_main.h"
#include "txt_err_code.h"
#include "ui_broadcast_form.h"
#include "ui_intercom_play_ctrl.h"
#include "video_types.h"

namespace tst_broadcast_form {

using namespace PanelFixture;
using AudioFixture::Calls;
using AudioFixture::Svc;

namespace {

// "Enc" has three recorder audio channels, "Cam" one camera audio channel, "Talk" one
// audio channel without the broadcast capability (not in the tree).
const char* const kSite = R"({"orgs": [{"id": 100, "name": "Site"}],
    "devices": [
        {"id": 1, "org": 100, "name": "Enc", "category": 0, "type": 1,
         "channels": [{"kind": 4, "count": 3, "cap": 48}]},
        {"id": 2, "org": 100, "name": "Cam", "category": 5, "type": 2,
         "channels": [{"kind": 4, "count": 1, "cap": 48, "audioSrc": 1}]},
        {"id": 3, "org": 100, "name": "Talk", "category": 0, "type": 1,
         "channels": [{"kind": 4, "count": 1, "cap": 16}]}]})";

// One recorder with more broadcast channels than the list takes.
const char* const kBigSite = R"({"orgs": [{"id": 100, "name": "Site"}],
    "devices": [{"id": 1, "org": 100, "name": "Big", "category": 0, "type": 1,
         "channels": [{"kind": 4, "count": 130, "cap": 48}]}]})";

// "Enc" and "Cam" have audio channels only, so their numbers start at 1.
const CHN_ID kEnc1 = MakeChnId(1, 1);
const CHN_ID kEnc2 = MakeChnId(1, 2);
const CHN_ID kEnc3 = MakeChnId(1, 3);
const CHN_ID kCam = MakeChnId(2, 1);
// Its cap is 16 and lacks the 32 of the broadcast mask, so the tree has no node for it, but the
// library can still put it into a broadcast.
const CHN_ID kNoCap = MakeChnId(3, 1);
const int kAudioNodes = TREE_NODE_CHN_AUDIO_NVR | TREE_NODE_CHN_AUDIO_CAM;
// The result of an offline channel in the broadcast list, not the status 2005 that the tests set
// on the channel.
const int kOffline = 2020;

BroadcastPanel* Tree(BroadcastForm& form)
{
    return form.ui->oGroup;
}

// Columns as the tests use them: 0 tick, 1 row number with the channel id as user data, 2 name, 3
// type, 4 status, 5 Audio box, 6 row buttons.
QTableWidget* Table(BroadcastForm& form)
{
    return form.ui->tableWidget;
}

IntercomPlayCtrl* Bar(BroadcastForm& form)
{
    return form.ui->oPlayCtrl;
}

// Looks the id up under each node type in the mask and ticks the first node found. The device type
// is tried only if the caller names it, as ids of devices and channels are separate. A failing
// check here leaves only this helper; the test marks itself failed but runs on.
void Tick(BroadcastForm& form, qlonglong id, bool on, int nodeType = kAudioNodes)
{
    QModelIndex index;
    for (int type : {int(TREE_NODE_CHN_AUDIO_NVR), int(TREE_NODE_CHN_AUDIO_CAM), int(TREE_NODE_DEVICE)})
        if ((type & nodeType) && !index.isValid())
            index = IndexOf(Tree(form), id, type);
    QVERIFY(index.isValid());
    QVERIFY(Model(Tree(form))->setData(index, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
}

QList<CHN_ID> TreeTicks(BroadcastForm& form)
{
    QList<CHN_ID> ids;
    Tree(form)->GetSelectChannels(ids, false);
    return ids;
}

// The channels of the list, top to bottom.
QList<CHN_ID> Rows(BroadcastForm& form)
{
    QList<CHN_ID> ids;
    for (int row = 0; row < Table(form)->rowCount(); ++row)
        ids << Table(form)->item(row, 1)->data(Qt::UserRole).toLongLong();
    return ids;
}

QString Cell(BroadcastForm& form, int row, int col)
{
    return Table(form)->item(row, col)->text();
}

// Valid only for a row whose Audio box exists. An empty text means the channel has no Audio value.
QString AudioValue(BroadcastForm& form, int row)
{
    return qobject_cast<QComboBox*>(Table(form)->cellWidget(row, 5))->currentText();
}

// Row buttons are clicked on a shown screen.
bool Shown(BroadcastForm& form)
{
    form.resize(1000, 500);
    form.show();
    return QTest::qWaitForWindowExposed(&form, kServiceWaitMs);
}

// The view has laid out the cell's widget (it does so after the rows were added).
bool CellPlaced(BroadcastForm& form, int row, int col)
{
    QTableWidget* table = Table(form);
    // A null cell gives false, so this can be polled while the rows are still being built.
    QWidget* cell = table->cellWidget(row, col);
    return cell && cell->isVisible() && cell->pos() == table->visualRect(table->model()->index(row, col)).topLeft();
}

QCheckBox* RowTick(BroadcastForm& form, int row)
{
    return qobject_cast<QCheckBox*>(Table(form)->cellWidget(row, 0));
}

// The box is a single shared object and its label still holds the message after the queued answer
// has closed it.
QString BoxText()
{
    return MyMessagBox::GetInstance()->findChild<QLabel*>("Poplabel")->text();
}

std::string ChnArgs(const QList<CHN_ID>& ids)
{
    std::string args;
    for (CHN_ID id : ids)
        args += (args.empty() ? "" : " ") + std::to_string(id);
    return args;
}

std::string LastArgs(const std::string& op)
{
    const auto calls = SimControl::CallsOf(op);
    return calls.empty() ? std::string("<none>") : calls.back().args;
}

QString InSentence(int code)
{
    return TxtErrCode::GetInstance()->GetErrorTextInSentence(code);
}

} // namespace

class TstBroadcastForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();
    void listWithoutBroadcast();
    void channelLimit_data();
    void channelLimit();
    void removingRows();
    void headerTicks();
    void rowActions();
    void startRefusals_data();
    void startRefusals();
    void startAndStop();
    void duringBroadcast();
    void refreshPerBurst();
    void channelLeftEvents_data();
    void channelLeftEvents();
    void audioSwitches_data();
    void audioSwitches();
    void micVolumeDelay();
    void lifetimeUnderLoad();

private:
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstBroadcastForm::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite);
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_site->IsValid());
    QVERIFY(LoadSite(*m_dir, kSite));
    SimControl::ClearCalls();
    // An answer left in the queue would silently close the next test's box.
    MyMessagBox::ClearTestAnswers();
}

void TstBroadcastForm::cleanup()
{
    // Repeated here because a test that fails early may not have used up its answers.
    MyMessagBox::ClearTestAnswers();
    SimControl::ClearForced();
    m_dir.reset();
    m_site.reset();
}

void TstBroadcastForm::listWithoutBroadcast()
{
    BroadcastForm form;
    // Ticked out of order: the list follows the tree.
    Tick(form, kCam, true);
    Tick(form, kEnc3, true);
    Tick(form, kEnc1, true);
    // The table is filled some time after the ticks, so the rows are polled.
    QTRY_COMPARE_WITH_TIMEOUT(Rows(form), (QList<CHN_ID>{kEnc1, kEnc3, kCam}), kServiceWaitMs);
    const QStringList names{"Enc-CH01", "Enc-CH03", "Cam-CH01"};
    const QStringList types{"NVR", "NVR", "IPC"};
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(Cell(form, row, 0 + 1), QString::number(row + 1));
        QCOMPARE(Cell(form, row, 2), names[row]);
        QCOMPARE(Cell(form, row, 3), types[row]);
        QCOMPARE(Cell(form, row, 4), QString());
        QCOMPARE(AudioValue(form, row), QString());
        // Without a broadcast there is no voice to switch, so the box is empty and disabled.
        QVERIFY(!Table(form)->cellWidget(row, 5)->isEnabled());
        QVERIFY(Table(form)->cellWidget(row, 6)->findChild<QPushButton*>("IconOperatorBtn_Del"));
    }

    // A state without a broadcast but with channels lists the ticks; an empty one none.
    CVoiceStateInfo state;
    // kEnc2 is not ticked, so a row for it would show that the list was taken from the state
    // instead of the tree.
    state.lstBroadcast.push_back(CBroadcastChn{kEnc2, 0});
    form.SetVoiceStatus(&state);
    QCOMPARE(Rows(form), (QList<CHN_ID>{kEnc1, kEnc3, kCam}));
    QCOMPARE(Cell(form, 0, 4), QString());
    CVoiceStateInfo idle;
    form.SetVoiceStatus(&idle);
    // A state with no channels empties the table, although the ticks were made before and not
    // taken back.
    QCOMPARE(Table(form)->rowCount(), 0);
}

void TstBroadcastForm::channelLimit_data()
{
    QTest::addColumn<int>("first"); // channel number ticked on its own first, 0: none
    QTest::newRow("all at once") << 0;
    QTest::newRow("a listed channel stays first") << 130;
}

void TstBroadcastForm::channelLimit()
{
    QFETCH(int, first);
    // Replaces the site loaded by init: this one has 130 channels, two more than the limit.
    QVERIFY(LoadSite(*m_dir, kBigSite));
    Notices notices;
    BroadcastForm form;
    QList<CHN_ID> expected;
    if (first) {
        Tick(form, MakeChnId(1, first), true);
        QTRY_COMPARE_WITH_TIMEOUT(Table(form)->rowCount(), 1, kServiceWaitMs);
        expected << MakeChnId(1, first);
    }
    // Fills up to 128 entries: channels 1 to 128 if nothing was ticked before, otherwise 130
    // followed by 1 to 127.
    for (int c = 1; expected.size() < BroadcastForm::kMaxChannels; ++c)
        if (c != first)
            expected << MakeChnId(1, c);
    // Ticking the device ticks all its channels in one go, which exceeds the limit.
    Tick(form, 1, true, TREE_NODE_DEVICE);
    QTRY_COMPARE_WITH_TIMEOUT(Table(form)->rowCount(), BroadcastForm::kMaxChannels, kServiceWaitMs);
    notices.Settle(1);
    // One notice for the whole batch, not one for each channel left out.
    QCOMPARE(notices.texts, QStringList{"Up to 128 channels are allowed."});
    QCOMPARE(Rows(form), expected);
    QList<CHN_ID> ticks = TreeTicks(form);
    // The list shows 130 first and the tree puts it last, so both are sorted. The comparison
    // proves that the channels beyond the limit lost their ticks too.
    std::sort(ticks.begin(), ticks.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(ticks, expected);
}

void TstBroadcastForm::removingRows()
{
    Notices notices;
    BroadcastForm form;
    QVERIFY(Shown(form));

    // Empty list: nothing at all.
    form.ui->btnDel->click();
    QCOMPARE(TreeTicks(form), QList<CHN_ID>());

    for (CHN_ID chn : {kEnc1, kEnc2, kEnc3, kCam})
        Tick(form, chn, true);
    QTRY_COMPARE_WITH_TIMEOUT(Table(form)->rowCount(), 4, kServiceWaitMs);
    form.ui->btnDel->click();
    notices.Settle(1);
    // Exactly one notice so far, which also proves that the click on the empty list gave none.
    QCOMPARE(notices.types, QList<int>{1});
    QCOMPARE(notices.texts, QStringList{"Please select at least one record."});
    QCOMPARE(Rows(form).size(), 4);

    // Rows 1 and 3 are kEnc2 and kCam, so kEnc1 and kEnc3 remain.
    RowTick(form, 1)->setChecked(true);
    RowTick(form, 3)->setChecked(true);
    form.ui->btnDel->click();
    QTRY_COMPARE_WITH_TIMEOUT(Rows(form), (QList<CHN_ID>{kEnc1, kEnc3}), kServiceWaitMs);
    // Deleting rows works through the tree: the channels are unticked as well, or they would
    // return with the next rebuild.
    QCOMPARE(TreeTicks(form), (QList<CHN_ID>{kEnc1, kEnc3}));

    // A row's own button removes its channel.
    QTRY_VERIFY_WITH_TIMEOUT(CellPlaced(form, 1, 6), kServiceWaitMs);
    // Row 1 is kEnc3 by now. The button acts on its own row and needs no tick, so no further
    // notice appears.
    Table(form)->cellWidget(1, 6)->findChild<QPushButton*>("IconOperatorBtn_Del")->click();
    QTRY_COMPARE_WITH_TIMEOUT(Rows(form), QList<CHN_ID>{kEnc1}, kServiceWaitMs);
    QCOMPARE(TreeTicks(form), QList<CHN_ID>{kEnc1});
    QCOMPARE(notices.texts.size(), 1);
}

void TstBroadcastForm::headerTicks()
{
    BroadcastForm form;
    QVERIFY(Shown(form));
    for (CHN_ID chn : {kEnc1, kEnc2, kCam})
        Tick(form, chn, true);
    QTRY_COMPARE_WITH_TIMEOUT(Table(form)->rowCount(), 3, kServiceWaitMs);
    QHeaderView* header = Table(form)->horizontalHeader();
    auto click = [&](int col) {
        // The header receives mouse events on its viewport. Five pixels past the section's start
        // lies inside the section and not on its edge.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(col) + 5, 5));
    };
    auto ticks = [&] {
        QList<bool> out;
        for (int row = 0; row < 3; ++row)
            out << RowTick(form, row)->isChecked();
        return out;
    };
    // Starts from a mixed state, so that any header click that changes ticks would show.
    RowTick(form, 1)->setChecked(true);
    for (int col = 1; col < 7; ++col)
        click(col);
    QCOMPARE(ticks(), (QList<bool>{false, true, false}));
    // With only some rows ticked the first click ticks all; with all ticked the second clears
    // them.
    click(0);
    QCOMPARE(ticks(), (QList<bool>{true, true, true}));
    click(0);
    QCOMPARE(ticks(), (QList<bool>{false, false, false}));
}

void TstBroadcastForm::rowActions()
{
    Notices notices;
    BroadcastForm form;
    QVERIFY(Shown(form));
    SimControl::StartBroadcast({kEnc1, kEnc2});
    CVoiceStateInfo state;
    QTRY_VERIFY_WITH_TIMEOUT(Svc()->AvGetVoiceStatus(state) == 0 && state.lstBroadcast.size() == 2, kServiceWaitMs);
    form.SetVoiceStatus(&state);
    QTRY_VERIFY_WITH_TIMEOUT(CellPlaced(form, 1, 5), kServiceWaitMs);
    // The Audio box of the second row picks "Off", then a refused "On".
    auto* audio = qobject_cast<QComboBox*>(Table(form)->cellWidget(1, 5));
    // Setting the index from code does not emit activated, so the signal is invoked directly.
    // Index 1 is "Off" and 0 is "On", which gives on=0 here.
    QVERIFY(QMetaObject::invokeMethod(audio, "activated", Q_ARG(int, 1)));
    QCOMPARE(QString::fromStdString(LastArgs("AvCtrlBroadcastVoice")), QString("chn=%1 on=0").arg(kEnc2));
    SimControl::ForceResult("AvCtrlBroadcastVoice", SVC_ERR_FAILED);
    QVERIFY(QMetaObject::invokeMethod(audio, "activated", Q_ARG(int, 0)));
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_FAILED)});
    // A row action from nowhere is logged and does nothing else.
    form.OnDelChn();
    form.OnComboxSelChanged(0);
    // Called without a sending widget, the handlers find no row and get -1.
    QVERIFY(TestSite::Logged(4, "Invalid row [-1]"));
    // Still the two calls made through the box; the handler without a row added none.
    QCOMPARE(Calls("AvCtrlBroadcastVoice"), 2);
    // Gives a delayed removal the chance to run before the rows are compared.
    RunTimersDueWithin(10);
    QCOMPARE(Rows(form), (QList<CHN_ID>{kEnc1, kEnc2}));
}

void TstBroadcastForm::startRefusals_data()
{
    QTest::addColumn<int>("kind"); // 0 nothing ticked, 1 pending start, 2 pending close, 3 talk kept, 4 refused
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing ticked") << 0 << "Please select at least one audio channel.";
    QTest::newRow("start pending") << 1 << "Still processing the request to start audio from Enc-CH02. Please wait.";
    QTest::newRow("close pending") << 2 << "Still processing the request to close audio from Enc-CH02. Please wait.";
    QTest::newRow("talk kept") << 3 << "Two-way audio is in use with channel Cam-CH01. Stop now?";
    QTest::newRow("refused") << 4 << "Operation failed.";
}

void TstBroadcastForm::startRefusals()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    Notices notices;
    BroadcastForm form;
    if (kind != 0) {
        Tick(form, kEnc1, true);
        QTRY_COMPARE_WITH_TIMEOUT(Table(form)->rowCount(), 1, kServiceWaitMs);
    }
    // Keeps talk requests unfinished for longer than the test needs, so the form meets them while
    // they are pending.
    SimControl::SetVoicePendingMs(kServiceWaitMs);
    if (kind == 1 || kind == 2) {
        QCOMPARE(Svc()->AvStartIntercom(kEnc2), 0);
        if (kind == 2)
            QCOMPARE(Svc()->AvStopIntercom(), 0);
        // Even an accepted box must not start the broadcast while a request is pending.
        MyMessagBox::QueueTestAnswer(QDialog::Accepted);
    }
    if (kind == 3) {
        CVoiceStateInfo talk = AudioFixture::TalkState(kCam);
        form.SetVoiceStatus(&talk);
        // "No" to the question keeps the talk, so the start must be given up.
        MyMessagBox::QueueTestAnswer(QDialog::Rejected);
    }
    if (kind == 4)
        SimControl::ForceResult("AvStartBroadcast", SVC_ERR_FAILED);
    SimControl::ClearCalls();
    // Taken after the setup, because handing over a voice state may itself change the table, as
    // listWithoutBroadcast shows.
    const QList<CHN_ID> rows = Rows(form);

    Bar(form)->ui->btnSpeaker->click();
    if (kind == 0 || kind == 4) {
        notices.Settle(1);
        QCOMPARE(
            notices.texts, QStringList{kind == 4 ? TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_FAILED) : message});
    } else {
        QCOMPARE(BoxText(), message);
        QCOMPARE(notices.texts, QStringList());
    }
    // Only the refused start reaches the library; in the other cases the form stops before the
    // call.
    QCOMPARE(Calls("AvStartBroadcast"), kind == 4 ? 1 : 0);
    QCOMPARE(Calls("AvStopIntercom"), 0);
    // The click had checked the button; with nothing to start, it must not stay checked.
    if (kind == 0)
        QVERIFY(!Bar(form)->ui->btnSpeaker->isChecked());
    QCOMPARE(Rows(form), rows);
    QCOMPARE(TreeTicks(form), kind == 0 ? QList<CHN_ID>() : QList<CHN_ID>{kEnc1});
}

void TstBroadcastForm::startAndStop()
{
    BroadcastForm form;
    // Yes to the talk question: the start goes on, with no stop of the talk from here.
    CVoiceStateInfo talk = AudioFixture::TalkState(kCam);
    form.SetVoiceStatus(&talk);
    Tick(form, kCam, true);
    Tick(form, kEnc2, true);
    MyMessagBox::QueueTestAnswer(QDialog::Accepted);
    SimControl::ClearCalls();
    // Follows the ticks at once, without waiting for the table, so the channels must come from the
    // tree. They are passed in tree order, kEnc2 before kCam, not in the order of ticking.
    form.OnCtrlBroadcast(true);
    QCOMPARE(BoxText(), QString("Two-way audio is in use with channel Cam-CH01. Stop now?"));
    QCOMPARE(LastArgs("AvStartBroadcast"), ChnArgs({kEnc2, kCam}));
    // The library ends the talk itself when a broadcast starts, so a separate stop would be one
    // call too many.
    QCOMPARE(Calls("AvStopIntercom"), 0);
    // Checked first without a click, so that the click then unchecks it, which means stop.
    Bar(form)->ui->btnSpeaker->setChecked(true);
    Bar(form)->ui->btnSpeaker->click();
    QCOMPARE(Calls("AvStopBroadcast"), 1);

    Notices notices;
    SimControl::ForceResult("AvStopBroadcast", SVC_ERR_FAILED);
    form.OnCtrlBroadcast(false);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_FAILED)});
}

void TstBroadcastForm::duringBroadcast()
{
    // The whole page is needed here, because it passes the library's voice states on to the form,
    // which stays owned by the page.
    AudioForm page;
    page.InitPage();
    BroadcastForm& form = *page.Broadcast();
    // Offline before the start: the channel is still sent with the others and its row then shows
    // the reason.
    QVERIFY(SimControl::SetChannelStatus(kEnc2, 2005));
    for (CHN_ID chn : {kEnc1, kEnc2, kCam})
        Tick(form, chn, true);
    QTRY_COMPARE_WITH_TIMEOUT(Table(form)->rowCount(), 3, kServiceWaitMs);
    SimControl::ClearCalls();
    Bar(form)->ui->btnSpeaker->click();
    QCOMPARE(LastArgs("AvStartBroadcast"), ChnArgs({kEnc1, kEnc2, kCam}));
    QTRY_COMPARE_WITH_TIMEOUT(Cell(form, 0, 4), QString("Broadcast in use"), kServiceWaitMs);
    QCOMPARE(Rows(form), (QList<CHN_ID>{kEnc1, kEnc2, kCam}));
    QCOMPARE(Cell(form, 1, 4), InSentence(kOffline));
    QCOMPARE(Cell(form, 2, 4), QString("Broadcast in use"));
    QCOMPARE(AudioValue(form, 0), QString("On"));
    // A channel that takes no part has no voice to switch, so its Audio value is empty.
    QCOMPARE(AudioValue(form, 1), QString());
    QCOMPARE(Bar(form)->ui->btnSpeaker->toolTip(), QString("Stop Voice Broadcast"));

    // A channel taken offline meanwhile: its row tells why.
    QVERIFY(SimControl::SetChannelStatus(kCam, 2005));
    QTRY_COMPARE_WITH_TIMEOUT(Cell(form, 2, 4), InSentence(kOffline), kServiceWaitMs);
    // Going offline changes the row's status but not the tick; the channel still belongs to the
    // broadcast.
    QCOMPARE(TreeTicks(form), (QList<CHN_ID>{kEnc1, kEnc2, kCam}));

    // A channel the library lists without the capability gets no Audio value; the tree
    // is ticked to exactly the broadcast's channels.
    SimControl::StartBroadcast({kEnc3, kNoCap});
    QTRY_COMPARE_WITH_TIMEOUT(Rows(form), (QList<CHN_ID>{kEnc3, kNoCap}), kServiceWaitMs);
    QCOMPARE(AudioValue(form, 0), QString("On"));
    QCOMPARE(AudioValue(form, 1), QString());
    // kNoCap has a row but no tree node, so only kEnc3 can be ticked.
    QCOMPARE(TreeTicks(form), QList<CHN_ID>{kEnc3});

    // Ticks become the complete new list; the table waits for the voice state.
    SimControl::ClearCalls();
    Tick(form, kEnc1, true);
    QTRY_COMPARE_WITH_TIMEOUT(Calls("AvModifyBroadcast"), 1, kServiceWaitMs);
    // The new list is read from the ticks, so kEnc1 joins kEnc3 while kNoCap, which has no node,
    // drops out.
    QCOMPARE(LastArgs("AvModifyBroadcast"), ChnArgs({kEnc1, kEnc3}));
    QTRY_COMPARE_WITH_TIMEOUT(Rows(form), (QList<CHN_ID>{kEnc1, kEnc3}), kServiceWaitMs);

    Notices notices;
    SimControl::ForceResult("AvModifyBroadcast", SVC_ERR_FAILED);
    Tick(form, kEnc1, false);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_FAILED)});
    // The modify was refused, so the broadcast is unchanged and the table must still show kEnc1,
    // although its tick was taken away.
    QCOMPARE(Rows(form), (QList<CHN_ID>{kEnc1, kEnc3}));

    // The button was checked by the running broadcast, so this click stops it. Its tool tip
    // changes back only when the new voice state arrives.
    Bar(form)->ui->btnSpeaker->click();
    QCOMPARE(Calls("AvStopBroadcast"), 1);
    QTRY_COMPARE_WITH_TIMEOUT(Bar(form)->ui->btnSpeaker->toolTip(), QString("Start Voice Broadcast"), kServiceWaitMs);
}

void TstBroadcastForm::refreshPerBurst()
{
    BroadcastForm form;
    // The second round shows that the delay can be started again after it has run out.
    for (int round = 1; round <= 2; ++round) {
        for (int i = 0; i < 5; ++i)
            SimControl::RaiseEvent(SvcEvent::Broadcast::kGroup, SvcEvent::Broadcast::kChanged);
        QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
        QTRY_COMPARE_WITH_TIMEOUT(Calls("AvRefreshBroadcastStatus"), round, kServiceWaitMs);
        RunTimersDueWithin(600);
        // Five events gave one call, and running the timers due within 600 ms brings no second
        // one.
        QCOMPARE(Calls("AvRefreshBroadcastStatus"), round);
    }
    // Other types of the groups ask for nothing.
    SimControl::RaiseEvent(SvcEvent::Broadcast::kGroup, SvcEvent::Broadcast::kChanged - 1);
    SimControl::RaiseEvent(SvcEvent::Devices::kGroup, SvcEvent::Broadcast::kChanged);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // The refresh timer starts when the posted event is handled, after this thread's own.
    QTRY_COMPARE_WITH_TIMEOUT(Calls("AvRefreshBroadcastStatus"), 3, kServiceWaitMs);
    RunTimersDueWithin(600);
    // The two events above add a single refresh between them: 2 after the rounds, 3 now.
    QCOMPARE(Calls("AvRefreshBroadcastStatus"), 3);
}

void TstBroadcastForm::channelLeftEvents_data()
{
    QTest::addColumn<int>("group");
    // Only a value of 1 takes the channel off the list; the event with 0 is ignored. Both event
    // groups are accepted.
    QTest::addColumn<int>("w2");
    QTest::addColumn<bool>("broadcast");
    QTest::addColumn<bool>("unticks");
    QTest::newRow("group 1, no broadcast") << SvcEvent::Broadcast::kGroup << 1 << false << true;
    QTest::newRow("group 0, no broadcast") << SvcEvent::Devices::kGroup << 1 << false << true;
    QTest::newRow("w2 0") << SvcEvent::Broadcast::kGroup << 0 << false << false;
    QTest::newRow("during a broadcast") << SvcEvent::Broadcast::kGroup << 1 << true << false;
}

void TstBroadcastForm::channelLeftEvents()
{
    QFETCH(int, group);
    QFETCH(int, w2);
    QFETCH(bool, broadcast);
    QFETCH(bool, unticks);
    BroadcastForm form;
    Tick(form, kEnc1, true);
    Tick(form, kEnc2, true);
    QTRY_COMPARE_WITH_TIMEOUT(Table(form)->rowCount(), 2, kServiceWaitMs);
    if (broadcast) {
        CVoiceStateInfo state;
        state.lBroadcastActive = 1;
        state.lstBroadcast = {CBroadcastChn{kEnc1, 0}, CBroadcastChn{kEnc2, 0}};
        form.SetVoiceStatus(&state);
    }
    SimControl::ClearCalls();
    SimControl::RaiseEvent(group, SvcEvent::Broadcast::kLeft, kEnc1, w2);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    // Runs short timers, so that a wrong removal would have happened before the rows expected to
    // stay are compared.
    RunTimersDueWithin(10);
    const QList<CHN_ID> left = unticks ? QList<CHN_ID>{kEnc2} : QList<CHN_ID>{kEnc1, kEnc2};
    QTRY_COMPARE_WITH_TIMEOUT(Rows(form), left, kServiceWaitMs);
    QCOMPARE(TreeTicks(form), left);
    // During a broadcast the library manages its own list, so the event must not make the form
    // send a new one.
    QCOMPARE(Calls("AvModifyBroadcast"), 0);
}

void TstBroadcastForm::audioSwitches_data()
{
    QTest::addColumn<int>("which"); // 0 mute, 1 silent, 2 speaker volume
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("op");
    QTest::newRow("microphone off") << 0 << true << "AvMicClose";
    QTest::newRow("microphone on") << 0 << false << "AvMicOpen";
    QTest::newRow("loudspeaker off") << 1 << true << "AvSpeakerClose";
    QTest::newRow("loudspeaker on") << 1 << false << "AvSpeakerOpen";
    QTest::newRow("loudspeaker volume") << 2 << true << "AvSetSpeakerVolume";
}

void TstBroadcastForm::audioSwitches()
{
    QFETCH(int, which);
    QFETCH(bool, on);
    QFETCH(QString, op);
    Notices notices;
    BroadcastForm form;
    auto act = [&] {
        if (which == 0)
            form.OnSetMute(on);
        else if (which == 1)
            form.OnSetSilent(on);
        else
            form.OnSetSpeakerVol(42);
    };
    act();
    QCOMPARE(Calls(op.toStdString()), 1);
    SimControl::ForceResult(op.toStdString(), SVC_ERR_NOT_SUPPORTED);
    // The same action is refused this time. Exactly one notice in all shows that the accepted call
    // before it gave none.
    act();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_NOT_SUPPORTED)});
}

void TstBroadcastForm::micVolumeDelay()
{
    Notices notices;
    BroadcastForm form;
    // Shortens the delay so that the test need not wait for the real one.
    form.SetMicVolIntervalForTest(50);
    for (int round = 0; round < 2; ++round) {
        for (int v = 10; v <= 50; v += 10)
            form.OnSetMicVolTimer(v + round);
        QCOMPARE(Calls("AvSetMicVolume"), round);
        RunTimersDueWithin(50);
        QCOMPARE(Calls("AvSetMicVolume"), round + 1);
        // Only the last value of the burst is sent: 50, then 51. Without the delay each step would
        // be a call to the library.
        QCOMPARE(LastArgs("AvSetMicVolume"), std::to_string(50 + round));
    }
    // Refuses one call only, so the value set after it can go through.
    SimControl::ForceResult("AvSetMicVolume", SVC_ERR_FAILED, 1);
    form.OnSetMicVolTimer(70);
    RunTimersDueWithin(50);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_FAILED)});
    // The gate opened again after the refusal.
    form.OnSetMicVolTimer(80);
    RunTimersDueWithin(50);
    QCOMPARE(LastArgs("AvSetMicVolume"), std::string("80"));
}

void TstBroadcastForm::lifetimeUnderLoad()
{
    // What the raiser does, and its pauses, follow a fixed seed; only thread timing varies.
    const unsigned int seed = 106;
    qInfo("raiser seed %u", seed);
    // Baselines for both event groups, taken before a form exists; each destroyed page must bring
    // the counts back to them.
    const int attached0 = SimControl::AttachedCount(0);
    const int attached1 = SimControl::AttachedCount(1);
    // Results are collected here and checked after the join. A QVERIFY inside the loop would
    // return while the raiser still runs, and destroying the unjoined thread would end the
    // program.
    bool detached = true;
    std::atomic<bool> stop{false};
    std::thread raiser([&] {
        std::mt19937 pick(seed);
        while (!stop) {
            switch (pick() % 4) {
            case 0:
                SimControl::RaiseEvent(SvcEvent::Broadcast::kGroup, SvcEvent::Broadcast::kChanged);
                break;
            case 1:
                SimControl::RaiseEvent(int(pick() % 2), 37, pick() % 3 ? kEnc1 : kEnc2, 1);
                break;
            case 2:
                Svc()->AvMicOpen();
                break;
            default:
                Svc()->AvMicClose();
                break;
            }
            // Paced so that the GUI thread keeps up with the copies it is sent.
            std::this_thread::sleep_for(std::chrono::milliseconds(1 + pick() % 3));
        }
    });
    for (int round = 0; round < 6; ++round) {
        std::unique_ptr<AudioForm> page(new AudioForm);
        BroadcastForm& form = *page->Broadcast();
        // Even steps tick kCam and kEnc2 and start a broadcast; odd steps tick kEnc1, untick kEnc2
        // and stop it, so the ticks also change while one is running.
        for (int step = 0; step < 4; ++step) {
            Tick(form, step % 2 ? kEnc1 : kCam, true);
            Tick(form, kEnc2, step % 2 == 0);
            // Runs the event loop briefly, so that some states and timers are handled between the
            // steps and others are still waiting.
            QTest::qWait(1);
            form.OnCtrlBroadcast(step % 2 == 0);
            QCoreApplication::processEvents();
        }
        // Destroyed with states, events and timers still on their way; no event reaches it.
        page.reset();
        detached = detached && SimControl::AttachedCount(0) == attached0 && SimControl::AttachedCount(1) == attached1;
        // Handles what is left in the queue after the page is gone; a call to the destroyed form
        // would show here.
        QCoreApplication::processEvents();
    }
    stop = true;
    raiser.join();
    QVERIFY(detached);
    // The raiser has ended, so this empties the notifier before the site is taken down in cleanup.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCoreApplication::processEvents();
}

HALVERN_TEST_MAIN(TstBroadcastForm)
#include "tst_broadcast_form.moc"
} // namespace tst_broadcast_form
