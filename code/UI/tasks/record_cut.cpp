/*
 * Lets the user correct a clip's time range and starts its download, then stores the speed that
 * was chosen. The constructor fills the editors and reads the recording settings, keeping the
 * result in m_nParamRead for the later write. OK checks the range and makes the request; once that
 * is accepted, the speed is written back and the dialog closes, while a bad range or a refusal
 * leaves it open for another try.
 */
#include "record_cut.h"

#include <QDateTime>

#include "client_codes.h"
#include "dialog_title.h"
#include "download_speed.h"
#include "pane_page_hooks.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "ui_record_cut.h"

namespace {

const int kClipSettings = 3;

// Goes through text, so the format has to match what GetLocalTimeString returns; otherwise the
// result is an invalid QDateTime, which a date-time editor ignores.
QDateTime LocalTimeOf(int secs)
{
    return QDateTime::fromString(
        QString::fromStdString(CCommonUtil::GetLocalTimeString(secs)), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace

RecordCut::RecordCut(CHN_ID lChnId, int nBegin, int nEnd, int nSrc, int nType, QWidget* parent)
    : DialogEx(parent), ui(new Ui::RecordCut), m_lChnId(lChnId), m_nSrc(nSrc), m_nType(nType)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pTitle->GetMaxButton()->hide();

    CChannelBean bean;
    if (Svc()->GetChnInfo(lChnId, bean) == 0)
        ui->oCameraName->setText(QString::fromStdString(bean.strName));
    ui->oStartTime->setDateTime(LocalTimeOf(nBegin));
    ui->oEndTime->setDateTime(LocalTimeOf(nEnd));

    ui->oStartTime->setObjectName(QStringLiteral("PopupDateTimeEdit"));
    ui->oEndTime->setObjectName(QStringLiteral("PopupDateTimeEdit"));
    ui->btnDownloadCut->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(ui->btnDownloadCut, &QPushButton::clicked, this, &RecordCut::onBtnOkClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &RecordCut::onBtnCancelClicked);

    LoadDownloadSpeed();
}

RecordCut::~RecordCut()
{
    delete ui;
}

void RecordCut::InstallPaneOpener()
{
    PanePageHooks::InstallClipDialog([](QWidget* pane, CHN_ID chn, N_TIME_T begin, N_TIME_T end, int src, int type) {
        RecordCut dialog(chn, int(begin), int(end), src, type, pane);
        dialog.exec();
    });
}

int RecordCut::GetBegin() const
{
    return int(ui->oStartTime->dateTime().toTime_t());
}

int RecordCut::GetEnd() const
{
    return int(ui->oEndTime->dateTime().toTime_t());
}

void RecordCut::LoadDownloadSpeed()
{
    m_nParamRead = Svc()->GetSysConfig(kClipSettings, &m_recordParam);
    ShowDownloadSpeed(m_recordParam.nDownloadSpeed, ui->oLow, ui->oHigh, ui->oInstant);
}

int RecordCut::GetDownloadSpeed() const
{
    return ChosenDownloadSpeed(ui->oLow, ui->oInstant);
}

void RecordCut::SaveDownloadSpeed(int speed)
{
    if (m_nParamRead != 0) {
        // The record holds only defaults: writing it would replace the stored settings.
        ShowFailure(m_nParamRead);
        return;
    }
    // Just this field changes in the record read at construction, so the other settings go back
    // with the values they had then.
    m_recordParam.nDownloadSpeed = speed;
    const int written = Svc()->SetSysConfig(kClipSettings, &m_recordParam);
    if (written != 0)
        ShowFailure(written);
}

void RecordCut::onBtnOkClicked()
{
    const int speed = GetDownloadSpeed();
    const int begin = GetBegin();
    const int end = GetEnd();
    // Equal times are refused too: 10:00:00 to 10:00:00 would be an empty clip.
    if (begin >= end) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("The start time should be earlier than the end time.")));
        return;
    }
    const int rc = Svc()->AvRecordStartDownload(m_lChnId, m_nSrc, m_nType, begin, end, speed);
    if (rc != 0) {
        ShowFailure(rc);
        return;
    }
    // A failed write is reported, but the dialog still closes, as the download has already been
    // accepted.
    SaveDownloadSpeed(speed);
    accept();
}

void RecordCut::onBtnCancelClicked()
{
    reject();
}
