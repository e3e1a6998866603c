/*
 * Shows one locked range in a modal dialog and, for a new one, checks the edited times before
 * giving them back. SetLockInfo copies the range into m_lock and fills the fields; OK writes the
 * fields back into m_lock and closes with success when the length passes. Call SetLockInfo before
 * exec(), and read m_lock only after success, since a refused OK has already overwritten it.
 */
#include "playback_lock_detail.h"

#include <QDateTime>

#include "custom_edit.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "ui_playback_lock_detail.h"

namespace {
const int kMaxRemarks = 20;
const int kMinLength = 10; // seconds
const int kMaxLength = 86400;
} // namespace

PlaybackLockDetail::PlaybackLockDetail(QWidget* parent)
    : DialogEx(parent),
      ui(new Ui::PlaybackLockDetail)
{
    ui->setupUi(this);
    ui->lineEditChannel->setReadOnly(true);
    ui->oTextDescribe->SetTextLength(kMaxRemarks, 0);
    // Renaming has to follow setupUi, which connects on_btnOK_clicked by the button's name in the
    // form.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
}

PlaybackLockDetail::~PlaybackLockDetail()
{
    delete ui;
}

void PlaybackLockDetail::SetLockInfo(CPlaybackLockInfo* lock)
{
    if (!lock)
        return;
    m_lock = *lock;
    ui->oBeginDateTime->setDateTime(QDateTime::fromSecsSinceEpoch(m_lock.nBegin));
    ui->oEndDateTime->setDateTime(QDateTime::fromSecsSinceEpoch(m_lock.nEnd));
    CChannelBean channel;
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc && svc->GetChnInfo(m_lock.lChnId, channel) == 0)
        ui->lineEditChannel->setText(QString::fromStdString(channel.strName));
    else
        ui->lineEditChannel->clear();
    ui->oTextDescribe->setPlainText(QString::fromStdString(m_lock.strRemarks));
    // An identifier marks a stored range: it can be looked at but not changed, so OK goes away.
    if (!m_lock.strId.empty()) {
        ui->oBeginDateTime->setReadOnly(true);
        ui->oEndDateTime->setReadOnly(true);
        ui->oTextDescribe->setReadOnly(true);
        ui->btnOK->hide();
        ui->btnCancel->setText(tr("Close"));
    }
}

void PlaybackLockDetail::on_btnOK_clicked()
{
    m_lock.nBegin = N_TIME_T(ui->oBeginDateTime->dateTime().toSecsSinceEpoch());
    m_lock.nEnd = N_TIME_T(ui->oEndDateTime->dateTime().toSecsSinceEpoch());
    m_lock.strRemarks = ui->oTextDescribe->toPlainText().toStdString();
    // Begin 1000 and end 1010 give 10, which is accepted; swapped, they give -10 and the first
    // notice. Exactly 86400 passes too.
    const qint32 length = qint32(quint32(m_lock.nEnd) - quint32(m_lock.nBegin));
    QString notice;
    if (length <= 0)
        notice = tr("The start time should be earlier than the end time.");
    else if (length > kMaxLength)
        notice = tr("A maximum of 24 hours is allowed.");
    else if (length < kMinLength)
        notice = tr("The minimum recording length is 10 seconds.");
    if (!notice.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, notice));
        return;
    }
    accept();
}

void PlaybackLockDetail::on_btnCancel_clicked()
{
    reject();
}
