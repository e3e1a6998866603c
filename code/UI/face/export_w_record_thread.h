#pragma once
// Export of the whitelist alarm records: time, source, snapshot and face picture; a picture that cannot be opened is left out without a log line.
//   tab->StartTask(new ExportWRecordThread(path, count));

#include "face_record_export_thread.h"

class ExportWRecordThread : public FaceRecordExportThread
{
    Q_OBJECT
public:
    ExportWRecordThread(const QString& path, int count);

protected:
    QStringList TextFields(const CFaceAlarmLogInfo& record) const override;
    QList<Picture> Pictures(const CFaceAlarmLogInfo& record) const override;
};
