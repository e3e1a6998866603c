/*
 * Shows either the latest alarms or the messages in a frameless window that stays on top. The
 * stack index doubles as the page number, 0 for alarms and 1 for messages, and ShowPage() adapts
 * title and controls to it. The sound state is read from the system settings at the start and
 * later arrives through Update(), whose signal leads to the restyling of the button. The
 * subscription to the library lasts from constructor to destructor.
 */
#include "frame_pop.h"

#include "pop_alarm_list.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "ui_frame_pop.h"

namespace {
// The normal and hover pictures of the sound button, as one style sheet.
QString SoundStyle(bool on)
{
    const QString state = on ? QStringLiteral("on") : QStringLiteral("off");
    return QStringLiteral("QPushButton{background-image: url(:/pic/video/sound_%1_normal.png);border:0px;}").arg(state)
        + QString(37, QLatin1Char(' '))
        + QStringLiteral("QPushButton:hover{background-image: url(:/pic/video/sound_%1_active.png);}").arg(state);
}
} // namespace

const Qt::WindowFlags FramePop::kWindowFlags =
    Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;

FramePop::FramePop(QWidget* parent) : QDialog(parent), ui(new Ui::FramePop)
{
    ui->setupUi(this);
    ui->checkLinkView->SetText(tr("Display Link Video"));
    // Renamed only after setupUi(), which connects on_pushButton_clicked() by the button's
    // original name.
    ui->pushButton->setObjectName(QStringLiteral("CloseBtn1"));
    setWindowFlags(kWindowFlags);

    m_alarmList = new PopAlarmList(this);
    m_infoList = new PopInfoList(this);
    // Inserting at 0 and 1 fixes the page numbers used by ShowPage() and TogglePage(), ahead of
    // pages the form may bring along.
    ui->stackedWidget->insertWidget(0, m_alarmList);
    ui->stackedWidget->insertWidget(1, m_infoList);

    connect(PopInfo::GetInstance(), &PopInfo::show_history, this, &FramePop::OnShowHistoryMsg);
    connect(m_alarmList, &PopAlarmList::showAlarmRecSig, this, &FramePop::showAlarmRecord);
    connect(this, &FramePop::alarmSound_changed, this, &FramePop::UpdateAlarmSound);
    connect(ui->checkLinkView, &CustomCheck::toggled, this, &FramePop::showLinkView);
    // Set after the connection, so that a resulting toggle reaches showLinkView().
    ui->checkLinkView->SetChecked(true);

    CServiceManager* svc = CServiceManager::GetInstance();
    svc->AlarmSoundAttachEvent(this);
    CAlarmParam alarm;
    svc->GetSysConfig(SYS_CFG_ALARM, &alarm);
    m_sound = alarm.nSoundEnable != 0;
    UpdateAlarmSound();
}

FramePop::~FramePop()
{
    // Detached before the form is deleted, so that no later notice is sent to a window being
    // destroyed.
    CServiceManager::GetInstance()->AlarmSoundDetachEvent(this);
    delete ui;
}

int FramePop::CurrentPage() const { return ui->stackedWidget->currentIndex(); }

// A page number other than 0 or 1 hides the window. The sound button and the link video box belong
// to the alarm page only.
void FramePop::ShowPage(int page)
{
    if (page == 0 || page == 1) {
        ui->label->setText(page == 0 ? tr("Latest Alarm") : tr("Message"));
        ui->stackedWidget->setCurrentIndex(page);
        ui->btnAlarmSound->setVisible(page == 0);
        ui->checkLinkView->setVisible(page == 0);
        show();
        m_shown = true;
    } else {
        hide();
        m_shown = false;
    }
}

void FramePop::ClearAlarms() { m_alarmList->ClearAlarms(); }

void FramePop::SetMainFrame(QWidget* /*mainFrame*/) {}

void FramePop::Update(int& on)
{
    m_sound = on != 0;
    // The button is not touched here: when the call comes from another thread, the signal is
    // queued to the window's own thread.
    emit alarmSound_changed();
}

void FramePop::TogglePage(int page)
{
    // With page 0 showing, a request for 0 hides the window, while a request for 1 switches the
    // page.
    if (isVisible() && ui->stackedWidget->currentIndex() == page) {
        hide();
        m_shown = false;
    } else {
        ShowPage(page);
    }
}

void FramePop::showAlarmWin_slot() { TogglePage(0); }

void FramePop::showInfoWin_slot() { TogglePage(1); }

void FramePop::OnShowHistoryMsg()
{
    if (!(isVisible() && ui->stackedWidget->currentIndex() == 1))
        ShowPage(1);
}

// Leaves m_shown as it is, unlike the close button, so m_shown can be true while the window is
// hidden.
void FramePop::HiddenAlarmForm() { hide(); }

void FramePop::showAlarmRecord()
{
    hide();
    emit show_alarm_record();
}

void FramePop::on_pushButton_clicked()
{
    hide();
    m_shown = false;
}

void FramePop::on_btnAlarmSound_clicked()
{
    const bool on = !m_sound;
    m_sound = on;
    CServiceManager* svc = CServiceManager::GetInstance();
    CAlarmParam alarm;
    // Settings that cannot be read are not overwritten with defaults.
    if (svc->GetSysConfig(SYS_CFG_ALARM, &alarm) != 0)
        return;
    // Only this field changes; the others are written back as just read.
    alarm.nSoundEnable = on ? 1 : 0;
    svc->SetSysConfig(SYS_CFG_ALARM, &alarm);
}

void FramePop::UpdateAlarmSound() { ui->btnAlarmSound->setStyleSheet(SoundStyle(m_sound)); }

void FramePop::showLinkView(bool bShow)
{
    m_linkView = bShow;
    emit showViewSig(bShow);
}
