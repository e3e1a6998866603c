#pragma once
// Export of the pass-through records: time, source, snapshot and face picture.
//   tab->StartTask(new ExportRecordPassingThread(path, count));

#include "face_record_export_thread.h"

class ExportRecordPassingThread : public FaceRecordExportThread
{
    Q_OBJECT
public:
    ExportRecordPassingThread(const QString& path, int count);

protected:
    QStringList TextFields(const CFaceAlarmLogInfo& record) const override;
    QList<Picture> Pictures(const CFaceAlarmLogInfo& record) const override;
};
