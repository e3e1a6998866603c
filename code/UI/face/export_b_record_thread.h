#pragma once
// Export of the blacklist alarm records: time, source, the matched member, snapshot, face picture and library photo.
//   tab->StartTask(new ExportBRecordThread(path, count));

#include "face_record_export_thread.h"

class ExportBRecordThread : public FaceRecordExportThread
{
    Q_OBJECT
public:
    ExportBRecordThread(const QString& path, int count);

protected:
    QStringList TextFields(const CFaceAlarmLogInfo& record) const override;
    QList<Picture> Pictures(const CFaceAlarmLogInfo& record) const override;
};
