#pragma once
// The CSV export of a face record search, run behind the waiting overlay: one fetch per
// position of the count the tab made, one line per record, and the record's pictures in
// the folder "Image" beside the CSV file. The CSV file replaces an older one only when
// every line was written; a failed export takes back the pictures it wrote. A record
// whose fetch failed or one of whose pictures could not be written counts as failed.
// The three record tabs derive their exports from it.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <string>

#include "svc_face.h"
#include "task_thread.h"

class ExportPictures;

class FaceRecordExportThread : public TaskThread
{
    Q_OBJECT
public:
    // Results of the task besides 0 (written) and code 6 (a write failed).
    static const int kOpenFailed = 1;
    static const int kWriteFailed = 6;

    // Records written whole, and positions whose fetch or pictures failed; read after the
    // task ended.
    int Succeeded() const { return m_succeeded; }
    int Failed() const { return m_failed; }

protected:
    struct Picture
    {
        const std::string* name;  // local 8-bit
        const QByteArray* bytes;
    };

    // headers: the column titles, translated by the subclass on the GUI thread.
    FaceRecordExportThread(const QString& path, int count, tagFaceRecordType kind, const char* logSource,
        const QStringList& headers, bool logPictureOpen);
    int RunTask() override;

    // The text cells of a record, before its picture cells.
    virtual QStringList TextFields(const CFaceAlarmLogInfo& record) const = 0;
    // The record's pictures in column order.
    virtual QList<Picture> Pictures(const CFaceAlarmLogInfo& record) const = 0;

private:
    void Log(int line, const QString& text) const;
    // cell: the full path of the file written for the picture, or empty. False when the
    // record has the picture but it could not be written.
    bool WritePicture(ExportPictures& pictures, const Picture& picture, QString& cell) const;

    const QString m_path;
    const int m_count;
    const tagFaceRecordType m_kind;
    const char* const m_logSource;
    const QStringList m_headers;
    const bool m_logPictureOpen;
    int m_succeeded = 0;
    int m_failed = 0;
};

class QWidget;

// The end of an export on its tab: a notice for a CSV that could not be opened or
// written, the batch result when records failed; finished otherwise.
void ReportFaceExportEnd(int result, const FaceRecordExportThread& thread, const QString& finished);
