/*
 * Keeps the channels of an audio broadcast in step between the tree's ticks, the table's rows and
 * m_lstChn. While no broadcast runs, a changed tick leads to OnModifyList, which rebuilds the rows
 * at once. While one runs, the same method sends the new list to the service, and rows and ticks
 * are set again when SetVoiceStatus receives a state. Deleting a row means unticking its channel
 * in the tree, so it takes the same path. Service events enter through Update and reach the
 * widgets by queued signals, and the play control's signals start, stop and adjust the broadcast.
 */
#include "broadcast_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListView>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include "broadcast_panel.h"
#include "client_codes.h"
#include "intercom_play_ctrl.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "svc_events.h"
#include "tree_item_bean.h"
#include "txt_err_code.h"
#include "ui_broadcast_form.h"
#include "voice_state.h"

namespace {

const char* const kBroadcastLogSource = "code/UI/broadcast_form";
const int kRefreshDelayMs = 500;
const int kListRowHeight = 36;
const int kAudioNodeTypes = TREE_NODE_CHN_AUDIO_NVR | TREE_NODE_CHN_AUDIO_CAM;
const int kRequestStarting = 1;
const int kRequestClosing = 3;
// The values are the table's column indexes, so their order must match the header labels and the
// widths in the constructor.
enum BroadcastColumn { kColTick, kColNo, kColName, kColType, kColStatus, kColAudio, kColDelete, kColCount };

void BroadcastLog(int level, int line, const QString& text)
{
    Svc()->SysLog(
        QCoreApplication::applicationPid(), QThread::currentThreadId(), level, kBroadcastLogSource, line, text);
}

void ShowBroadcastNotice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

} // namespace

BroadcastForm::BroadcastForm(QWidget* parent) : QWidget(parent), ui(new Ui::BroadcastForm)
{
    ui->setupUi(this);
    ui->btnGroup->setObjectName(QStringLiteral("PanelCtrl"));
    ui->btnList->setObjectName(QStringLiteral("PanelCtrl"));
    ui->oLeftframe->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->oRightPanel_2->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->liveGroupPanel->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->btnDel->SetIcons(
        QStringLiteral(":/pic/button/del_normal.png"), QStringLiteral(":/pic/button/del_active.png"), QString());
    ui->oPlayCtrl->SetTalkMode(false);

    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(kColCount);
    table->setHorizontalHeaderLabels(
        {QStringLiteral("√"), tr("No."), tr("Name"), tr("Type"), tr("Status"), tr("Audio"), tr("Delete")});
    // Six widths for the columns before kColDelete. The last column needs none because it
    // stretches over the remaining space.
    const int widths[] = {25, 50, 220, 95, 200, 150};
    for (int col = 0; col < kColDelete; ++col)
        table->setColumnWidth(col, widths[col]);
    table->setMouseTracking(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(kListRowHeight);

    connect(ui->oGroup, &BroadcastPanel::sel_changed, this, &BroadcastForm::OnSelChanged);
    connect(ui->oPlayCtrl, &IntercomPlayCtrl::set_mute, this, &BroadcastForm::OnSetMute);
    connect(ui->oPlayCtrl, &IntercomPlayCtrl::set_silent, this, &BroadcastForm::OnSetSilent);
    connect(ui->oPlayCtrl, &IntercomPlayCtrl::set_mic_vol, this, &BroadcastForm::OnSetMicVolTimer);
    connect(ui->oPlayCtrl, &IntercomPlayCtrl::set_speaker_vol, this, &BroadcastForm::OnSetSpeakerVol);
    connect(ui->oPlayCtrl, &IntercomPlayCtrl::ctrl_broadcast, this, &BroadcastForm::OnCtrlBroadcast);
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, &BroadcastForm::checkAll);
    connect(this, &BroadcastForm::report_event, this, &BroadcastForm::OnReportEvent, Qt::QueuedConnection);
    connect(this, &BroadcastForm::update_broadcast, this, &BroadcastForm::OnUpDateBroadCast, Qt::QueuedConnection);

    RefreshStatus();
    // 1 means a microphone volume change may start the timer, 0 that one is already waiting.
    m_nMicVolGate = 1;
    // Comes after the connections, so that an event arriving at once finds the slots its signals
    // need. The destructor detaches with the same group list before ui is deleted.
    Svc()->AttachServiceEvent(this, m_lstGroups);
}

BroadcastForm::~BroadcastForm()
{
    Svc()->DetachServiceEvent(this, m_lstGroups);
    delete ui;
}

// Touches no widget and only emits. Both signals are connected as queued, so their slots run later
// from this object's event loop, whichever thread delivers the event.
void BroadcastForm::Update(CEventBean& event)
{
    if (event.nType == SvcEvent::Broadcast::kChanged)
        emit report_event();
    if (event.w2 == 1 && !m_bBroadcasting)
        emit update_broadcast(event.w1);
}

void BroadcastForm::OnReportEvent()
{
    // Merges bursts of changes into one refresh. Events at 0, 100 and 400 ms lead to a single call
    // at about 500 ms, because later ones do not restart the timer; an event at 600 ms starts a
    // new wait.
    if (m_bRefreshPending)
        return;
    m_bRefreshPending = true;
    QTimer::singleShot(kRefreshDelayMs, this, &BroadcastForm::OnRefreshBroadcast);
}

void BroadcastForm::OnRefreshBroadcast()
{
    // Cleared before the call, so a change reported from now on gets a refresh of its own.
    m_bRefreshPending = false;
    Svc()->AvRefreshBroadcastStatus();
}

// Replaces the ticks in two steps, first with an empty list and then with the wanted ids. An empty
// ids is done after the first step.
void BroadcastForm::SetTreeTicks(const QList<CHN_ID>& ids)
{
    QList<qlonglong> none;
    ui->oGroup->SetCheckItems(none, kAudioNodeTypes, true);
    if (ids.isEmpty())
        return;
    QList<qlonglong> ticks = ids;
    ui->oGroup->SetCheckItems(ticks, kAudioNodeTypes, true);
}

// Changes the tree only and leaves the table to OnModifyList. The zero timer delays that until
// control is back in the event loop, so the rows are not rebuilt while a click on a button inside
// one of them is still being handled.
void BroadcastForm::UntickChannel(CHN_ID lChnId)
{
    QList<CHN_ID> ticked;
    ui->oGroup->GetSelectChannels(ticked, false);
    ticked.removeAll(lChnId);
    SetTreeTicks(ticked);
    QTimer::singleShot(0, this, &BroadcastForm::OnModifyList);
}

void BroadcastForm::OnUpDateBroadCast(CHN_ID lChnId)
{
    UntickChannel(lChnId);
}

void BroadcastForm::OnSelChanged()
{
    // Deferred like the call in UntickChannel, so the ticks are read after the tree has finished
    // its own handling of the change.
    QTimer::singleShot(0, this, &BroadcastForm::OnModifyList);
}

void BroadcastForm::ClearTable()
{
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
}

// Takes the tree's ticks as the new channel list, cut to kMaxChannels, and then either redraws the
// rows or asks the service to change the running broadcast.
void BroadcastForm::OnModifyList()
{
    QList<CHN_ID> ticked;
    ui->oGroup->GetSelectChannels(ticked, false);
    bool limited = false;
    if (ticked.size() > kMaxChannels) {
        // Channels already in the list keep their places, and new ticks fill what is left in tree
        // order. Were the limit 3, a list of 7, 8 with ticks 7, 8, 9, 10 would become 7, 8, 9, and
        // 10 would be dropped.
        for (CHN_ID id : ticked) {
            if (m_lstChn.size() >= kMaxChannels)
                break;
            if (!m_lstChn.contains(id))
                m_lstChn.append(id);
        }
        ShowBroadcastNotice(tr("Up to %1 channels are allowed.").arg(kMaxChannels));
        ticked = m_lstChn;
        limited = true;
    }
    m_lstChn = ticked;

    if (!IsBroadcastRunning(m_oVoice)) {
        ClearTable();
        for (CHN_ID id : m_lstChn)
            InsertRow(CBatchTaskResult(id, 0));
        // Takes back the ticks beyond the limit, so that the tree shows the same channels as the
        // rows.
        if (limited)
            SetTreeTicks(m_lstChn);
        return;
    }
    // The rows are left alone here, because with a broadcast running they show what the service
    // reports through SetVoiceStatus.
    std::list<long long> chns(m_lstChn.begin(), m_lstChn.end());
    const int ret = Svc()->AvModifyBroadcast(chns);
    if (ret != 0)
        ShowFailure(ret);
}

// Adds a row for the channel or updates the one it has, so a repeated id never gives two rows. The
// fixed cells are made once, while audio and status are set on each call from m_oVoice and the
// result passed in.
void BroadcastForm::InsertRow(CBatchTaskResult oBroadcastChn)
{
    QTableWidget* table = ui->tableWidget;
    const CHN_ID id = oBroadcastChn.lId;
    int row = -1;
    for (int r = 0; r < table->rowCount() && row < 0; ++r) {
        // The channel id kept under UserRole in the number column is the row's key. The delete
        // handlers read it there too, so each row must carry it.
        const QTableWidgetItem* item = table->item(r, kColNo);
        if (item && item->data(Qt::UserRole).toLongLong() == id)
            row = r;
    }
    CChannelBean chn;
    chn.nKind = kAudioChannelKind;
    if (row < 0) {
        row = table->rowCount();
        table->insertRow(row);
        // This box only marks the row for the delete button. It is separate from the channel's
        // tick in the tree.
        table->setCellWidget(row, kColTick, new QCheckBox(table));

        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setData(Qt::UserRole, qlonglong(id));
        table->setItem(row, kColNo, number);

        // The result is not checked, so a channel that cannot be looked up still gets its row.
        Svc()->GetChnInfo(id, chn);
        auto* name = new QTableWidgetItem(QString::fromStdString(chn.strName));
        name->setData(Qt::UserRole, qlonglong(id));
        table->setItem(row, kColName, name);
        table->setItem(row, kColType, new QTableWidgetItem(chn.nAudioSrc == 0 ? tr("NVR") : tr("IPC")));

        auto* status = new QTableWidgetItem;
        status->setData(Qt::UserRole, row);
        table->setItem(row, kColStatus, status);

        auto* audio = new QComboBox(table);
        audio->setView(new QListView(audio));
        audio->setEditable(false);
        audio->addItem(tr("On"), 1);
        audio->addItem(tr("Off"), 0);
        audio->setCurrentIndex(-1);
        // The operator does not switch a channel's audio here.
        audio->setEnabled(false);
        connect(audio, QOverload<int>::of(&QComboBox::activated), this, &BroadcastForm::OnComboxSelChanged);
        table->setCellWidget(row, kColAudio, audio);

        auto* holder = new QWidget(table);
        auto* layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* del = new QPushButton(holder);
        del->setObjectName(QStringLiteral("IconOperatorBtn_Del"));
        layout->addWidget(del, 0, Qt::AlignCenter);
        connect(del, &QPushButton::clicked, this, &BroadcastForm::OnDelChn);
        table->setCellWidget(row, kColDelete, holder);
    }

    // Starts from a fresh bean, so nothing from the lookup for a new row can pass for the answer
    // to this one.
    chn = CChannelBean();
    chn.nKind = kAudioChannelKind;
    const bool known = Svc()->GetChnInfo(id, chn) == 0;
    const bool running = IsBroadcastRunning(m_oVoice);
    auto* audio = qobject_cast<QComboBox*>(table->cellWidget(row, kColAudio));
    // "On" needs a running broadcast, result 0, a known channel and a non-zero nBroadcastCap;
    // otherwise -1 leaves the box blank. Setting the index in code does not emit activated, so
    // OnComboxSelChanged is not called.
    if (audio)
        audio->setCurrentIndex(
            running && oBroadcastChn.nResult == 0 && known && chn.nBroadcastCap != 0 ? audio->findData(1) : -1);

    // Stays empty while nothing is running, which also wipes an older text from the cell.
    QString status;
    if (running)
        status = oBroadcastChn.nResult == 0 ? tr("Broadcast in use")
                                            : TxtErrCode::GetInstance()->GetErrorTextInSentence(oBroadcastChn.nResult);
    table->item(row, kColStatus)->setText(status);
}

// Rebuilds the rows from the reported state and keeps a copy of it, so the caller may free pBean
// afterwards.
void BroadcastForm::SetVoiceStatus(CVoiceStateInfo* pBean)
{
    ClearTable();
    // Must be stored before the rows are made, since InsertRow asks m_oVoice whether a broadcast
    // is running.
    m_oVoice = *pBean;
    m_bBroadcasting = IsBroadcastRunning(m_oVoice);
    if (m_bBroadcasting) {
        QList<CHN_ID> ids;
        for (const CBroadcastChn& b : m_oVoice.lstBroadcast) {
            InsertRow(CBatchTaskResult(b.lChnId, b.nResult));
            ids.append(b.lChnId);
        }
        // The ticks follow the report, including channels whose result is an error, so a failed
        // channel stays ticked beside its error text.
        SetTreeTicks(ids);
    } else if (!m_oVoice.lstBroadcast.empty()) {
        // The broadcast is over but the report still lists channels. The rows then come from the
        // ticks, and InsertRow leaves their status blank.
        QList<CHN_ID> ticked;
        ui->oGroup->GetSelectChannels(ticked, false);
        for (CHN_ID id : ticked)
            InsertRow(CBatchTaskResult(id, 0));
    }
    RefreshStatus();
}

void BroadcastForm::RefreshStatus()
{
    ui->oPlayCtrl->UpdateState(m_oVoice);
}

// Returns false while an earlier audio request is still starting or closing. The user is told only
// if the channel can be looked up for its name; without it the refusal is silent.
bool BroadcastForm::CheckPendingRequest()
{
    CVoiceOpenState state;
    Svc()->QueryVoiceStatus(state);
    if (state.nState != kRequestStarting && state.nState != kRequestClosing)
        return true;
    CChannelBean chn;
    chn.nKind = kAudioChannelKind;
    if (Svc()->GetChnInfo(state.lChnId, chn) == 0) {
        const QString name = QString::fromStdString(chn.strName);
        MyMessagBox::ShowMessage(2,
            state.nState == kRequestStarting
                ? tr("Still processing the request to start audio from %1. Please wait.").arg(name)
                : tr("Still processing the request to close audio from %1. Please wait.").arg(name));
    }
    return false;
}

// Returns true when no talk is running, when the talk's channel cannot be looked up, or when the
// user agrees. It only asks and does not end the talk itself.
bool BroadcastForm::ConfirmTalkStop()
{
    if (!IsTalkRunning(m_oVoice))
        return true;
    CChannelBean chn;
    chn.nKind = kAudioChannelKind;
    if (Svc()->GetChnInfo(m_oVoice.lTalkChn, chn) != 0)
        return true;
    const QString text
        = tr("Two-way audio is in use with channel %1. Stop now?").arg(QString::fromStdString(chn.strName));
    return MyMessagBox::ShowMessage(1, text) == QDialog::Accepted;
}

void BroadcastForm::OnCtrlBroadcast(bool bStart)
{
    // Stopping skips the checks below, so ResetPage and the page's closing can call it without a
    // question to the user.
    if (!bStart) {
        const int ret = Svc()->AvStopBroadcast();
        if (ret != 0)
            ShowFailure(ret);
        return;
    }
    // The pending request is tested first, so the user is not asked to give up a talk for a start
    // that would be refused anyway.
    if (!CheckPendingRequest() || !ConfirmTalkStop())
        return;
    QList<CHN_ID> ticked;
    ui->oGroup->GetSelectChannels(ticked, false);
    if (ticked.isEmpty()) {
        // No request goes out, so no new state would follow. The play control is set back from the
        // stored one.
        RefreshStatus();
        ShowBroadcastNotice(tr("Please select at least one audio channel."));
        return;
    }
    std::list<long long> chns(ticked.begin(), ticked.end());
    // Success changes nothing here, as the rows and the running flag wait for SetVoiceStatus.
    const int ret = Svc()->AvStartBroadcast(chns);
    if (ret != 0)
        ShowFailure(ret);
}

// Finds the row from the widget's place in the table, which stays right when rows move, unlike a
// stored row number. cell must be the widget set on the cell itself, because its position is read
// in the table's viewport. The two line arguments are used only in the log entries.
int BroadcastForm::RowOfCell(QWidget* cell, int invalidLine, int nullLine)
{
    const int row = cell ? ui->tableWidget->indexAt(cell->pos()).row() : -1;
    if (row < 0) {
        BroadcastLog(4, invalidLine, QStringLiteral("Invalid row [%1]").arg(row));
        return -1;
    }
    if (!ui->tableWidget->item(row, kColNo)) {
        BroadcastLog(4, nullLine, QStringLiteral("pItem is null"));
        return -1;
    }
    return row;
}

void BroadcastForm::OnDelChn()
{
    auto* button = qobject_cast<QWidget*>(sender());
    // The button lies inside a holder widget, and the holder is what sits in the cell, so its
    // position is the one to look up.
    const int row = RowOfCell(button ? button->parentWidget() : nullptr, 219, 226);
    if (row < 0)
        return;
    UntickChannel(ui->tableWidget->item(row, kColNo)->data(Qt::UserRole).toLongLong());
}

// Qt connects this slot by its name in setupUi, so renaming it or the button would cut the link
// without a compile error.
void BroadcastForm::on_btnDel_clicked()
{
    QTableWidget* table = ui->tableWidget;
    if (table->rowCount() == 0)
        return;
    QList<CHN_ID> ticked;
    ui->oGroup->GetSelectChannels(ticked, false);
    bool any = false;
    // Rows are only read here. With 5, 6 and 7 ticked in the tree and the row of 6 marked, 5 and 7
    // are left for SetTreeTicks, and OnModifyList does the rest.
    for (int row = table->rowCount() - 1; row >= 0; --row) {
        auto* tick = qobject_cast<QCheckBox*>(table->cellWidget(row, kColTick));
        const QTableWidgetItem* item = table->item(row, kColNo);
        if (!tick || !tick->isChecked() || !item)
            continue;
        ticked.removeAll(item->data(Qt::UserRole).toLongLong());
        any = true;
    }
    if (!any) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select at least one record.")));
        return;
    }
    SetTreeTicks(ticked);
    QTimer::singleShot(0, this, &BroadcastForm::OnModifyList);
}

// An empty table counts as fully ticked, which does no harm in checkAll, where the loop then has
// no rows.
bool BroadcastForm::IsAllTicked() const
{
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        auto* tick = qobject_cast<QCheckBox*>(ui->tableWidget->cellWidget(row, kColTick));
        if (tick && !tick->isChecked())
            return false;
    }
    return true;
}

void BroadcastForm::checkAll(int nColumn)
{
    if (nColumn != kColTick)
        return;
    // A partly ticked table is completed first: with one of three rows ticked, a click ticks all
    // three, and the next click clears them.
    const bool tick = !IsAllTicked();
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        if (auto* box = qobject_cast<QCheckBox*>(ui->tableWidget->cellWidget(row, kColTick)))
            box->setChecked(tick);
    }
}

void BroadcastForm::OnComboxSelChanged(int nIndex)
{
    auto* audio = qobject_cast<QComboBox*>(sender());
    const int row = RowOfCell(audio, 250, 257);
    if (row < 0)
        return;
    const CHN_ID id = ui->tableWidget->item(row, kColNo)->data(Qt::UserRole).toLongLong();
    const int ret = Svc()->AvCtrlBroadcastVoice(id, audio->itemData(nIndex).toInt());
    if (ret != 0)
        ShowFailure(ret);
}

void BroadcastForm::OnSetMute(bool bMute)
{
    const int ret = bMute ? Svc()->AvMicClose() : Svc()->AvMicOpen();
    if (ret != 0)
        ShowFailure(ret);
}

void BroadcastForm::OnSetSilent(bool bSilent)
{
    const int ret = bSilent ? Svc()->AvSpeakerClose() : Svc()->AvSpeakerOpen();
    if (ret != 0)
        ShowFailure(ret);
}

// Limits how often the volume is sent while the slider moves. The first change starts the timer
// and later ones only replace m_nMicVol, so 10, 20 and 30 within one interval end in a single call
// with 30.
void BroadcastForm::OnSetMicVolTimer(int nVolume)
{
    m_nMicVol = nVolume;
    if (m_nMicVolGate != 1)
        return;
    m_nMicVolGate = 0;
    QTimer::singleShot(m_nMicVolIntervalMs, this, &BroadcastForm::OnSetMicVol);
}

void BroadcastForm::OnSetMicVol()
{
    const int ret = Svc()->AvSetMicVolume(m_nMicVol);
    // Opened again whatever the result, so one failed call does not block later volume changes.
    m_nMicVolGate = 1;
    if (ret != 0)
        ShowFailure(ret);
}

// There is no timer here, so every change goes straight to the service.
void BroadcastForm::OnSetSpeakerVol(int nVolume)
{
    const int ret = Svc()->AvSetSpeakerVolume(nVolume);
    if (ret != 0)
        ShowFailure(ret);
}

void BroadcastForm::ResetPage()
{
    OnCtrlBroadcast(false);
    ui->oGroup->ReloadTree();
    // OnModifyList keeps the channels of this list when the limit is exceeded, so leftovers from
    // an earlier login would otherwise return with the next large selection.
    m_lstChn.clear();
}
