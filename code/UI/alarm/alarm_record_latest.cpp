/*
 * Keeps two lists of alarms: m_pending takes each change at once, while m_shown is the snapshot
 * that the model and the delegate read. A report goes from Update through a queued signal to
 * OnAlarmReport and Keep, which starts the timer; OnRefreshAllDelay then copies m_pending to
 * m_shown and refreshes the model. The checks live in the model's Ticks() by alarm id, so code
 * that takes an alarm off m_pending has to untick it as well. The lists belong to the GUI thread;
 * m_queued is shared with the reporting threads and guarded by its mutex.
 */
#include "alarm_record_latest.h"

#include <QEvent>
#include <QHeaderView>
#include <QTimer>
#include <list>

#include "alarm_delegate.h"
#include "alarm_level_check.h"
#include "alarm_record_confirm_dlg.h"
#include "alarm_record_link_action.h"
#include "alarm_record_model_ex.h"
#include "client_codes.h"
#include "custom_check.h"
#include "pop_info.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "svc_settings.h"
#include "ui_alarm_record_latest.h"

namespace {

const int kRowHeight = 36;
// Widths of columns 0 to 5; the first also serves as the header's minimum section size, so that a
// larger default minimum cannot widen that column.
const int kColumnWidths[] = {20, 150, 200, 200, 150, 150};

QString SoundStyle(bool on)
{
    const char* state = on ? "on" : "off";
    // One arg() call replaces both %1 markers: "on" gives sound_on_normal.png and
    // sound_on_active.png.
    return QStringLiteral("QPushButton{border:0px;border-image:url(:/pic/video/sound_%1_normal.png);}"
                          "QPushButton:hover{border-image:url(:/pic/video/sound_%1_active.png);}")
        .arg(QLatin1String(state));
}

} // namespace

AlarmRecordLatest::AlarmRecordLatest(QWidget* parent) : QWidget(parent), ui(new Ui::AlarmRecordLatest)
{
    // 1. Form and renamings.
    ui->setupUi(this);
    // These renames come after setupUi, which has by then connected on_btnDivider_clicked through
    // the old name; renaming earlier would lose that connection.
    ui->latestConfirmBTN->setObjectName(QStringLiteral("btnPublic"));
    ui->btnDivider->setObjectName(QStringLiteral("btnRightPanelCtrlLight"));
    ui->btnDivider->setCheckable(true);

    // 2. Model over the shown list, newest first; the delegate reads the same list.
    m_model = new ALarmRecordModelEx(ui->latestTableView, &m_shown);
    m_model->SetSort(ALarmRecordModelEx::ColTime, Qt::DescendingOrder);
    ui->latestTableView->setModel(m_model);
    ui->latestTableView->setItemDelegate(new AlarmDelegate(this, ui->latestTableView, &m_shown));

    // 3. Columns.
    ui->latestTableView->horizontalHeader()->setMinimumSectionSize(kColumnWidths[0]);
    for (int c = 0; c < int(sizeof(kColumnWidths) / sizeof(kColumnWidths[0])); ++c)
        ui->latestTableView->setColumnWidth(c, kColumnWidths[c]);
    ui->latestTableView->setColumnHidden(ALarmRecordModelEx::ColRemarks, true);
    QHeaderView* header = ui->latestTableView->horizontalHeader();
    // The time and the type keep their widths and widen to their longest texts shown (as
    // the source does); the level and the preview share the rest.
    for (int c : {4, 6})
        header->setSectionResizeMode(c, QHeaderView::Stretch);
    ui->latestTableView->verticalHeader()->setDefaultSectionSize(kRowHeight);

    // 4. Refresh timer.
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(kRefreshDelayMs);
    connect(m_refreshTimer, &QTimer::timeout, this, &AlarmRecordLatest::OnRefreshAllDelay);
    m_refreshPending = false;

    // 5. Level filter.
    m_selectAll = AlarmLevelCheck::AddLevelRow(this, ui->oAlarmLevelLayout, m_levelChecks);
    connect(m_selectAll, qOverload<>(&CustomCheck::clicked), this, &AlarmRecordLatest::OnSelectLevelAll);
    for (AlarmLevelCheck* check : m_levelChecks)
        connect(check, &AlarmLevelCheck::clicked, this, &AlarmRecordLatest::OnSelectLevel);
    // Starts with every level chosen. This needs the model and the level checks to exist, since
    // OnSelectLevelAll hands the levels to the model and refreshes it.
    m_selectAll->SetChecked(true);
    OnSelectLevelAll();

    // 6. Connections.
    connect(this, &AlarmRecordLatest::alarm_report, this, &AlarmRecordLatest::OnAlarmReport, Qt::QueuedConnection);
    connect(this, &AlarmRecordLatest::alarmSound_changed, this, &AlarmRecordLatest::OnAlarmSoundChanged);
    connect(this, &AlarmRecordLatest::ResetCtrlSignal, ui->oLinkAction, &AlarmRecordLinkAction::ResetCtrlSignal);
    connect(ui->btnAlarmSound, &QPushButton::clicked, this, &AlarmRecordLatest::OnClickAlarmSound);
    connect(ui->latestConfirmBTN, &QPushButton::clicked, this, &AlarmRecordLatest::latestConfirmBtn_slot);
    connect(header, &QHeaderView::sectionPressed, this, &AlarmRecordLatest::onLateViewHeaderClicked);
    connect(ui->latestTableView, &QTableView::doubleClicked, this, &AlarmRecordLatest::doubleClickedLatest_slot);
    connect(ui->latestTableView, &QTableView::entered, this, &AlarmRecordLatest::mouseEnterLatestTableView);
    connect(ui->latestTableView, &AlarmRecordViewEx::openPreviewSig, m_model, &ALarmRecordModelEx::openPreviewSlot);
    connect(ui->latestTableView, &AlarmRecordViewEx::hideViewSig, m_model, &ALarmRecordModelEx::hideViewSlot);
    // Lets eventFilter show and hide the spacer together with the link panel.
    ui->oLinkAction->installEventFilter(this);

    // 7. Observers, for the whole life of the tab.
    Svc()->AlarmAttachEvent(static_cast<IObserver<CAlarmBean>*>(this));
    Svc()->AlarmSoundAttachEvent(static_cast<IObserver<int>*>(this));
    connect(this, &AlarmRecordLatest::rights_changed, this, &AlarmRecordLatest::OnRightsChanged, Qt::QueuedConnection);
    Svc()->AttachServiceEvent(static_cast<IObserver<CEventBean>*>(this), SvcEvent::Emap::kGroup);

    // 8. Sound switch.
    CAlarmParam alarmParam;
    Svc()->GetSysConfig(SYS_CFG_ALARM, &alarmParam);
    m_soundOn = alarmParam.nSoundEnable != 0;
    UpdateAlarmSound();

    // 9. The link panel and its divider stay hidden in this tab.
    ui->frmLink->hide();
    ui->oLinkAction->hide();
    ui->frmDivider->hide();
    ui->oAlarmLevelSpacer->hide();
}

AlarmRecordLatest::~AlarmRecordLatest()
{
    // The observers are detached before anything is freed, because Update works with m_queued,
    // which is emptied at the end.
    Svc()->DetachServiceEvent(static_cast<IObserver<CEventBean>*>(this), SvcEvent::Emap::kGroup);
    Svc()->AlarmSoundDetachEvent(static_cast<IObserver<int>*>(this));
    Svc()->AlarmDetachEvent(static_cast<IObserver<CAlarmBean>*>(this));
    // The timer goes before the model, which its timeout slot uses.
    delete m_refreshTimer;
    m_refreshTimer = nullptr;
    // The view lets go of the model before the model is deleted; both steps need ui, so ui is
    // deleted after them.
    ui->latestTableView->setModel(nullptr);
    delete m_model;
    m_model = nullptr;
    delete ui;
    // Copies still queued to this tab are never delivered now.
    QMutexLocker lock(&m_queuedMutex);
    qDeleteAll(m_queued);
    m_queued.clear();
}

void AlarmRecordLatest::SetRefreshDelayForTest(int ms)
{
    m_refreshTimer->setInterval(ms);
}

AlarmRecordViewEx* AlarmRecordLatest::View() const
{
    return ui->latestTableView;
}

QPushButton* AlarmRecordLatest::AcknowledgeButton() const
{
    return ui->latestConfirmBTN;
}

QPushButton* AlarmRecordLatest::SoundButton() const
{
    return ui->btnAlarmSound;
}

AlarmLevelCheck* AlarmRecordLatest::LevelCheck(int level) const
{
    return level >= 0 && level < kLevels ? m_levelChecks[level] : nullptr;
}

AlarmRecordLinkAction* AlarmRecordLatest::LinkAction() const
{
    return ui->oLinkAction;
}

// ---- library threads -------------------------------------------------------------------

void AlarmRecordLatest::Update(CAlarmBean& alarm)
{
    auto* copy = new CAlarmBean(alarm);
    {
        // The copy is recorded before the signal is emitted. In the other order the GUI thread
        // could handle and free it first, and the set would then keep a dangling pointer for the
        // destructor to delete again.
        QMutexLocker lock(&m_queuedMutex);
        m_queued.insert(copy);
    }
    emit alarm_report(copy);
}

void AlarmRecordLatest::Update(int& soundOn)
{
    // Any nonzero value is sent on as 1.
    emit alarmSound_changed(soundOn != 0 ? 1 : 0);
}

void AlarmRecordLatest::Update(CEventBean& event)
{
    if (event.nType == SvcEvent::Emap::kRightsChanged)
        emit rights_changed();
}

// ---- GUI thread --------------------------------------------------------------------------

void AlarmRecordLatest::OnRightsChanged()
{
    QList<CAlarmBean> kept;
    for (const CAlarmBean& alarm : qAsConst(m_pending)) {
        CAlarmBean stored;
        // Only the answer "not found" removes an alarm; after any other result it stays, so a
        // failed query does not empty the list. Alarms with an id below 1 cannot be looked up and
        // are kept.
        if (alarm.lAlarmId >= 1 && Svc()->AlarmGetElement(alarm.lAlarmId, stored) == SVC_ERR_NOT_FOUND)
            m_model->Ticks().Tick(alarm.lAlarmId, false);
        else
            kept.append(alarm);
    }
    // kept is a subset of m_pending, so equal sizes mean that nothing was removed and no refresh
    // is needed.
    if (kept.size() == m_pending.size())
        return;
    m_pending = kept;
    m_shown = m_pending;
    m_model->RefreshModel();
}

void AlarmRecordLatest::OnAlarmReport(CAlarmBean* alarm)
{
    if (!alarm)
        return;
    {
        QMutexLocker lock(&m_queuedMutex);
        // Taking the copy off the set passes its ownership to this slot; left there, it would be
        // deleted a second time by the destructor.
        m_queued.remove(alarm);
    }
    Keep(*alarm);
    delete alarm;
}

void AlarmRecordLatest::Keep(const CAlarmBean& alarm)
{
    m_pending.prepend(alarm);
    // Alarms come in one at a time, so the list can exceed the limit by one at most and a single
    // removal is enough: 301 becomes 300.
    if (m_pending.size() > kMaxAlarms) {
        // A dropped alarm leaves the checks too: it must not be acknowledged unseen.
        m_model->Ticks().Tick(m_pending.last().lAlarmId, false);
        m_pending.removeLast();
    }
    // A running timer is not restarted, so a steady stream of alarms cannot put off the refresh:
    // with the 1000 ms delay, alarms at 0, 400 and 900 ms all appear at about 1000 ms. While the
    // tab is hidden no timer is started; showEvent catches up.
    if (isVisible() && !m_refreshPending) {
        m_refreshPending = true;
        m_refreshTimer->start();
    }
}

void AlarmRecordLatest::AddEarlier(const QList<CAlarmBean>& newestFirst)
{
    QSet<long long> known;
    {
        // The copies are read under the lock because reporting threads may be adding to the set at
        // the same time.
        QMutexLocker lock(&m_queuedMutex);
        for (const CAlarmBean* alarm : qAsConst(m_queued))
            known.insert(alarm->lAlarmId);
    }
    for (const CAlarmBean& alarm : qAsConst(m_pending))
        known.insert(alarm.lAlarmId);
    // Goes from oldest to newest because Keep puts each alarm in front: 9, 8, 7 is handed over as
    // 7, 8, 9 and ends up as 9, 8, 7 again. Ids below 1 do not identify an alarm and skip the
    // duplicate test.
    for (auto it = newestFirst.crbegin(); it != newestFirst.crend(); ++it) {
        if (it->lAlarmId < 1 || !known.contains(it->lAlarmId))
            Keep(*it);
    }
}

void AlarmRecordLatest::OnRefreshAllDelay()
{
    m_refreshPending = false;
    // After the assignment both lists share their data until one is changed. Still sharing
    // therefore means that m_pending has not changed since the last copy.
    if (!m_shown.isSharedWith(m_pending))
        m_shown = m_pending;
    m_model->RefreshModel();
}

void AlarmRecordLatest::OnAlarmSoundChanged(int soundOn)
{
    m_soundOn = soundOn != 0;
    UpdateAlarmSound();
}

void AlarmRecordLatest::UpdateAlarmSound()
{
    ui->btnAlarmSound->setStyleSheet(SoundStyle(m_soundOn));
}

void AlarmRecordLatest::OnClickAlarmSound()
{
    // Only the flag flips here; the button's picture is changed by UpdateAlarmSound, which
    // OnAlarmSoundChanged calls when a change is reported.
    m_soundOn = !m_soundOn;
    CAlarmParam alarmParam;
    // The stored settings are read first so that writing them back changes nSoundEnable and leaves
    // the other fields as they were.
    Svc()->GetSysConfig(SYS_CFG_ALARM, &alarmParam);
    alarmParam.nSoundEnable = m_soundOn ? 1 : 0;
    Svc()->SetSysConfig(SYS_CFG_ALARM, &alarmParam);
}

void AlarmRecordLatest::ResetPage()
{
    // Both lists are emptied before the levels are reset, since OnSelectLevelAll already refreshes
    // the model from m_shown.
    m_pending.clear();
    m_shown.clear();
    m_refreshPending = false;
    // Checks of a former list (and user) go with it.
    m_model->Ticks().Clear();
    m_selectAll->SetChecked(true);
    OnSelectLevelAll();
    // Only the answer 1 enables the button; any other value leaves it disabled.
    ui->latestConfirmBTN->setEnabled(Svc()->SessionQueryUserPermission(kRightAcknowledgeAlarm) == 1);
    m_model->RefreshModel();
    emit ResetCtrlSignal();
}

void AlarmRecordLatest::Acknowledge(const QList<long long>& ids)
{
    std::list<long long> alarmIds(ids.begin(), ids.end());
    AlarmRecordConfirmDlg dialog(nullptr);
    dialog.SetAlarmIds(alarmIds);
    // exec() runs its own event loop, so alarms may arrive and rows may move while the dialog is
    // open. Working with ids instead of rows keeps the removal on the right alarms. Any other
    // result leaves the list and the checks alone.
    if (dialog.exec() == QDialog::Accepted)
        removeData_slot(ids);
}

void AlarmRecordLatest::latestConfirmBtn_slot()
{
    const QList<long long> ids = m_model->Ticks().Ids();
    if (ids.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select at least one record.")));
        return;
    }
    Acknowledge(ids);
}

void AlarmRecordLatest::doubleClickedLatest_slot(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= m_shown.size())
        return;
    if (Svc()->SessionQueryUserPermission(kRightAcknowledgeAlarm) == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("You do not have permission for this operation.")));
        return;
    }
    Acknowledge({m_shown.at(index.row()).lAlarmId});
}

void AlarmRecordLatest::removeData_slot(const QList<long long>& ids)
{
    // Removes the first entry with each id. The check is cleared even if the id is no longer
    // listed, as the alarm may have been pushed out by newer ones while the dialog was open.
    for (long long id : ids) {
        for (int i = 0; i < m_pending.size(); ++i) {
            if (m_pending.at(i).lAlarmId == id) {
                m_pending.removeAt(i);
                break;
            }
        }
        m_model->Ticks().Tick(id, false);
    }
    if (!m_shown.isSharedWith(m_pending))
        m_shown = m_pending;
    m_model->RefreshModel();
}

void AlarmRecordLatest::onLateViewHeaderClicked(int column)
{
    if (column == ALarmRecordModelEx::ColCheck)
        m_model->CheckAllRows();
}

void AlarmRecordLatest::mouseEnterLatestTableView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

void AlarmRecordLatest::OnSelectLevelAll()
{
    // Gives every level the state of the "all" check, then lets OnSelectLevel apply the result
    // once.
    for (AlarmLevelCheck* check : m_levelChecks)
        check->SetChecked(m_selectAll->IsChecked());
    OnSelectLevel();
}

void AlarmRecordLatest::OnSelectLevel()
{
    QList<int> levels;
    for (int level = 0; level < kLevels; ++level)
        if (m_levelChecks[level]->IsChecked())
            levels.append(level);
    // The index of a check is its level. With level 2 unchecked the model gets 0, 1, 3, 4; that is
    // four of five, so the "all" check is cleared. With no level checked the list passed on is
    // empty.
    m_model->SetShownLevels(levels);
    m_selectAll->SetChecked(levels.size() == kLevels);
    m_model->RefreshModel();
}

void AlarmRecordLatest::on_btnDivider_clicked()
{
    // The button is checkable, so a click has already toggled it; setting the state here ties it
    // to the panel instead, checked meaning hidden.
    if (ui->frmLink->isVisible()) {
        ui->frmLink->hide();
        ui->btnDivider->setChecked(true);
    } else {
        ui->frmLink->show();
        ui->btnDivider->setChecked(false);
    }
}

bool AlarmRecordLatest::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->oLinkAction) {
        if (event->type() == QEvent::Show)
            ui->oAlarmLevelSpacer->show();
        else if (event->type() == QEvent::Hide)
            ui->oAlarmLevelSpacer->hide();
    }
    // The event is only observed, and passing it to the base class lets the panel still receive
    // it.
    return QWidget::eventFilter(watched, event);
}

void AlarmRecordLatest::showEvent(QShowEvent* event)
{
    // Brings in alarms that Keep stored while the tab was hidden, without waiting for the timer.
    OnRefreshAllDelay();
    QWidget::showEvent(event);
}
