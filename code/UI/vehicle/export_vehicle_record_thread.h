#pragma once
// The CSV export of a vehicle record search, run behind the waiting overlay: one fetch
// per position of the count the page made, one line per record, and the plate pictures
// in the folder "Image" beside the CSV file. The CSV file replaces an older one only
// when every line was written; a failed export takes back the pictures it wrote. A
// record whose fetch failed or whose picture could not be written counts as failed.
//   page->StartTask(new ExportAlarmRecordThread(path, count));

#include <QSet>
#include <QString>
#include <QStringList>
#include <string>

#include "task_thread.h"

class ExportVehicleRecordThread : public TaskThread
{
    Q_OBJECT
public:
    // Results of the task besides 0 (written) and code 6 (a write failed).
    static const int kOpenFailed = 1;
    static const int kWriteFailed = 6;

    // A name for a record's picture inside the picture folder: the file-name part of the
    // library's name (local 8-bit), characters a file name may not hold as "_",
    // "<record id>.jpg" for an empty name; ExportPictures numbers a name already taken.
    static QString PictureFileName(const std::string& name, int recordId);

    // Records written whole, and positions whose fetch or picture failed; read after the
    // task ended.
    int Succeeded() const { return m_succeeded; }
    int Failed() const { return m_failed; }

protected:
    // headers: the nine column titles, translated by the subclass on the GUI thread.
    ExportVehicleRecordThread(const QString& path, int count, int recordType, const char* logSource,
        const QStringList& headers);
    int RunTask() override;

private:
    void Log(int line, const QString& text) const;

    const QString m_path;
    const int m_count;
    const int m_recordType;
    const char* const m_logSource;
    const QStringList m_headers;
    int m_succeeded = 0;
    int m_failed = 0;
};
