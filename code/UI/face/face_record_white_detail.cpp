/*
 * Fills the detail panel from one alarm record: the framed picture is drawn by the function shared
 * with FaceRecordBlackDetail, the source is decoded from UTF-8 and the time is shown as local
 * time.
 */
#include "face_record_white_detail.h"

#include "face_record_black_detail.h"
#include "svc_common_util.h"
#include "ui_face_record_white_detail.h"

FaceRecordWhiteDetail::FaceRecordWhiteDetail(QWidget* parent) : QWidget(parent), ui(new Ui::FaceRecordWhiteDetail)
{
    ui->setupUi(this);
}

FaceRecordWhiteDetail::~FaceRecordWhiteDetail()
{
    delete ui;
}

void FaceRecordWhiteDetail::SetAlarmInfo(const CFaceAlarmLogInfo& alarm)
{
    FaceRecordBlackDetail::ShowFramedSnapshot(ui->labelPic, alarm);
    ui->oAlarmSrc->setText(QString::fromUtf8(alarm.strAlarmSrc.c_str()));
    ui->oTime->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(alarm.nTime)));
}
