/*
 * Supplies the layout for passing records to the shared export base: four headings, filled by two
 * texts and then two pictures, with no member details.
 */
#include "export_record_passing_thread.h"

#include "svc_common_util.h"

ExportRecordPassingThread::ExportRecordPassingThread(const QString& path, int count)
    : FaceRecordExportThread(path, count, FACE_RECORD_PASSING, "code/UI/face_recordpassing",
          QStringList{tr("Alarm Time"), tr("Alarm Source"), tr("Snapshot Image"), tr("Face Image")}, true)
{
}

QStringList ExportRecordPassingThread::TextFields(const CFaceAlarmLogInfo& record) const
{
    return QStringList{QString::fromUtf8(CCommonUtil::GetLocalTimeString(record.nTime).c_str()),
        QString::fromStdString(record.strAlarmSrc)};
}

// The pairs of name and image bytes point into the record and hold only while it lives.
QList<FaceRecordExportThread::Picture> ExportRecordPassingThread::Pictures(const CFaceAlarmLogInfo& record) const
{
    return {{&record.strBigPicName, &record.baBigPic}, {&record.strFacePicName, &record.baFacePic}};
}
