/*
 * Supplies the alarm-record layout to the shared export base: headings in the constructor, then
 * texts and pictures for each record. The twelve headings match nine texts followed by three
 * pictures, so a new column needs changes in both places.
 */
#include "export_b_record_thread.h"

#include "face_lib_form.h"
#include "svc_common_util.h"

ExportBRecordThread::ExportBRecordThread(const QString& path, int count)
    : FaceRecordExportThread(path, count, FACE_RECORD_ALARM, "code/UI/face_recordblack",
          QStringList{tr("Alarm Time"), tr("Alarm Source"), tr("Name"), tr("Gender"), tr("Date of Birth"),
              tr("ID No."), tr("Country"), tr("Province"), tr("City"), tr("Snapshot Image"), tr("Face Image"),
              tr("Library Photo")}, true)
{
}

// The order follows the first nine headings, from the alarm time, given as local time, to the
// city.
QStringList ExportBRecordThread::TextFields(const CFaceAlarmLogInfo& record) const
{
    const CFaceInfo& member = record.stFaceInfo;
    return QStringList{QString::fromUtf8(CCommonUtil::GetLocalTimeString(record.nTime).c_str()),
        QString::fromStdString(record.strAlarmSrc),
        QString::fromStdString(member.strName), FaceLibForm::GetGenderText(member.nGender != 0),
        QString::fromStdString(member.strBirth), QString::fromStdString(member.strIdNo),
        QString::fromStdString(member.strCountry), QString::fromStdString(member.strProvince),
        QString::fromStdString(member.strCity)};
}

// Returns pointers into the record, not copies, so the record must outlive the list.
QList<FaceRecordExportThread::Picture> ExportBRecordThread::Pictures(const CFaceAlarmLogInfo& record) const
{
    return {{&record.strBigPicName, &record.baBigPic}, {&record.strFacePicName, &record.baFacePic},
        {&record.stFaceInfo.strPicName, &record.stFaceInfo.baPic}};
}
