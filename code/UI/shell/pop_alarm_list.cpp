/*
 * Takes alarms and device traps from library threads and brings them to the GUI thread as heap
 * copies carried by queued signals; the receiving slot owns and deletes each copy. An alarm goes
 * into m_alarms, which the model and the delegate reach by pointer, and the view is then refreshed
 * at once on showing or after a delay that groups bursts. A trap becomes a letter for the mail
 * thread and does not touch the list.
 */
#include "pop_alarm_list.h"

#include <QDateTime>
#include <QHeaderView>
#include <QTimer>

#include "alarm_delegate.h"
#include "alarm_record_form.h"
#include "alarm_record_model_ex.h"
#include "send_email_thread.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "ui_pop_alarm_list.h"

namespace {
const int kMailWaitMs = 3000;
const char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
} // namespace

PopAlarmList::PopAlarmList(QWidget* parent) : QWidget(parent), ui(new Ui::PopAlarmList)
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("FramePop"));
    AlarmRecordViewEx* view = ui->alarmList;
    m_model = new ALarmRecordModelEx(view, &m_alarms);
    m_model->SetShownLevels({0, 1, 2, 3, 4});
    view->setModel(m_model);
    view->setItemDelegate(new AlarmDelegate(this, view, &m_alarms));
    view->setColumnHidden(ALarmRecordModelEx::ColCheck, true);
    view->setColumnWidth(ALarmRecordModelEx::ColTime, 180);
    view->setColumnWidth(ALarmRecordModelEx::ColSource, 200);
    view->setColumnWidth(ALarmRecordModelEx::ColType, 200);
    view->setColumnWidth(ALarmRecordModelEx::ColRemarks, 150);
    view->setColumnHidden(ALarmRecordModelEx::ColRemarks, true);
    view->verticalHeader()->setDefaultSectionSize(36);
    view->setSortingEnabled(false);

    // The signals are emitted in library threads; the queued connection makes the slots run in
    // this widget's thread, so m_alarms needs no lock.
    connect(this, &PopAlarmList::alarm_report, this, &PopAlarmList::OnAlarmReport, Qt::QueuedConnection);
    connect(this, &PopAlarmList::event_report, this, &PopAlarmList::OnEventReport, Qt::QueuedConnection);
    connect(view, &AlarmRecordViewEx::hiddenAlarmList, this, &PopAlarmList::showAlarmRecSig);
    connect(view, &AlarmRecordViewEx::hideViewSig, m_model, &ALarmRecordModelEx::hideViewSlot);
    connect(view->horizontalHeader(), &QHeaderView::sectionPressed, this, &PopAlarmList::onHeaderClicked);
    connect(view, &QAbstractItemView::entered, this, &PopAlarmList::mouseEnterListView);
    connect(view, &AlarmRecordViewEx::openPreviewSig, m_model, &ALarmRecordModelEx::openPreviewSlot);

    m_refreshTimer = new QTimer();
    m_refreshTimer->setSingleShot(true);
    connect(m_refreshTimer, &QTimer::timeout, this, &PopAlarmList::OnRefreshAllDelay);

    m_mailThread = new SendEmailThread();
    m_mailThread->start();

    // Attached last, because reports may arrive from here on, and one emitted before the
    // connections exist would be lost and its copy never freed.
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->AlarmAttachEvent(this);
    // The class has two observer bases, and the cast picks the event one; the destructor must
    // detach with the same pointer and group.
    svc->AttachServiceEvent(static_cast<IObserver<CEventBean>*>(this), SvcEvent::AlarmPopup::kGroup);
}

PopAlarmList::~PopAlarmList()
{
    // Detaching comes before the timer, mail thread and model it feeds are destroyed.
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->AlarmDetachEvent(this);
    svc->DetachServiceEvent(static_cast<IObserver<CEventBean>*>(this), SvcEvent::AlarmPopup::kGroup);
    delete m_refreshTimer;
    // Can hold up the GUI thread for up to 3 seconds. The thread may outlive this call and delete
    // itself later, so the pointer is dropped.
    SendEmailThread::Release(m_mailThread, kMailWaitMs);
    m_mailThread = nullptr;
    delete ui;
    // setModel does not take ownership. The model goes here, while the list it points to still
    // exists.
    delete m_model;
}

void PopAlarmList::ClearAlarms()
{
    m_alarms.clear();
    // A timer already running is not stopped; it just causes one more refresh, and a new alarm
    // would restart it.
    m_refreshPending = false;
    m_model->RefreshModel();
}

void PopAlarmList::Update(CAlarmBean& alarm) { emit alarm_report(new CAlarmBean(alarm)); }

void PopAlarmList::Update(CEventBean& event)
{
    if (event.nType != SvcEvent::AlarmPopup::kTrap)
        return;
    auto* copy = new CEventBean(event);
    // w1 carries the address of the trap as an integer, so copying the event alone would leave it
    // pointing at the caller's object. The trap is copied too; a null one becomes 0.
    const auto* trap = reinterpret_cast<const CAlarmTrapBean*>(static_cast<quintptr>(event.w1));
    copy->w1 = static_cast<long long>(reinterpret_cast<quintptr>(trap ? new CAlarmTrapBean(*trap) : nullptr));
    emit event_report(copy);
}

void PopAlarmList::OnAlarmReport(CAlarmBean* alarm)
{
    if (!alarm)
        return;
    m_alarms.append(*alarm);
    delete alarm;
    // Alarms arrive singly, so the size here is at most 11 and one removal restores the cap of 10.
    if (m_alarms.size() > kMaxAlarms)
        RemoveOldest();
    // The first alarm starts the 1000 ms delay, and alarms 200 and 900 ms later share its refresh.
    // While hidden nothing is scheduled, since showEvent refreshes.
    if (isVisible() && !m_refreshPending) {
        m_refreshPending = true;
        m_refreshTimer->start(m_refreshMs);
    }
}

void PopAlarmList::RemoveOldest()
{
    // The earliest alarm before now goes. When none is earlier than now (future or
    // unreadable times), the earliest arrival goes, so the list never grows past the cap.
    QDateTime oldest = QDateTime::currentDateTime();
    int chosen = -1;
    for (int i = 0; i < m_alarms.size(); ++i) {
        const QDateTime t = QDateTime::fromString(QString::fromStdString(m_alarms.at(i).strTime), kTimeFormat);
        // The comparison is strict, so of equal times the earlier arrival goes: with 11:58, 11:55
        // and 11:55 at noon, index 1 is removed.
        if (t.isValid() && t < oldest) {
            oldest = t;
            chosen = i;
        }
    }
    m_alarms.removeAt(chosen >= 0 ? chosen : 0);
}

void PopAlarmList::OnEventReport(CEventBean* event)
{
    if (!event)
        return;
    auto* trap = reinterpret_cast<CAlarmTrapBean*>(static_cast<quintptr>(event->w1));
    if (trap) {
        CDeviceBean device;
        CServiceManager::GetInstance()->DevGetElement(trap->lDevId, device);
        const QString type = AlarmRecordForm::GetAlarmTypeText(static_cast<ALARM_TYPE_E>(trap->nType), 0);
        const QString level = AlarmRecordForm::GetAlarmLevelText(trap->nLevel);
        // One pass over all four parts: a name holding "%1" stays as it is.
        const QString content = QStringLiteral("%1<br>%2<br>%3<br>%4")
                                    .arg(tr("Alarm Time: %1").arg(QString::fromStdString(trap->strTime)),
                                         tr("Alarm Source: %1").arg(QString::fromStdString(device.strName)),
                                         tr("Alarm Type: %1").arg(type), tr("Alarm Level: %1").arg(level));
        CEmailLetter letter(QStringLiteral("Alarm Mail").toStdString(), content.toStdString());
        // Queues a copy; the sending happens in the mail thread, so a slow server does not hold up
        // the GUI.
        m_mailThread->AddLetter(letter);
    }
    // Both were allocated in Update, and the event does not free what w1 points to, so each needs
    // its own delete. A null trap is fine.
    delete trap;
    delete event;
}

void PopAlarmList::RefreshNow()
{
    // Cleared so that the next alarm can start the timer again.
    m_refreshPending = false;
    m_model->RefreshModel();
}

void PopAlarmList::OnRefreshAllDelay() { RefreshNow(); }

void PopAlarmList::showEvent(QShowEvent* event)
{
    // Brings in the alarms that arrived while the page was hidden.
    RefreshNow();
    QWidget::showEvent(event);
}

void PopAlarmList::onHeaderClicked(int /*section*/) { ui->alarmList->horizontalHeader()->setSortIndicatorShown(false); }

// Qt emits entered only while the view tracks the mouse or a button is held.
void PopAlarmList::mouseEnterListView(QModelIndex index) { m_model->SetHoverRow(index.row()); }

void PopAlarmList::showAlarmRecFromView() { emit showAlarmRecSig(); }
