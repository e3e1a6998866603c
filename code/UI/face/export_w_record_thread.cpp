/*
 * Supplies the whitelist alarm export with its headings and, for one record, the two texts and two
 * pictures that fill those headings in the same order.
 */
#include "export_w_record_thread.h"

#include "svc_common_util.h"

ExportWRecordThread::ExportWRecordThread(const QString& path, int count)
    : FaceRecordExportThread(path, count, FACE_RECORD_ALARM, "code/UI/face_recordwhite",
          QStringList{tr("Alarm Time"), tr("Alarm Source"), tr("Snapshot Image"), tr("Face Image")}, false)
{
}

QStringList ExportWRecordThread::TextFields(const CFaceAlarmLogInfo& record) const
{
    return QStringList{QString::fromUtf8(CCommonUtil::GetLocalTimeString(record.nTime).c_str()),
        QString::fromStdString(record.strAlarmSrc)};
}

QList<FaceRecordExportThread::Picture> ExportWRecordThread::Pictures(const CFaceAlarmLogInfo& record) const
{
    // The pairs hold addresses of the record's own members, so they are good only while that
    // record lives.
    return {{&record.strBigPicName, &record.baBigPic}, {&record.strFacePicName, &record.baFacePic}};
}
