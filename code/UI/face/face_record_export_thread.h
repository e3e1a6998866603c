#pragma once
// The CSV export of a face record search, run behind the waiting overlay: one fetch per
// position of the count the tab made, one line per record, and the record's pictures in
// the folder "Image" beside the CSV file. The CSV file replaces an older one only when
// every line was written. The three record tabs derive their exports from it.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <string>

#include "svc_face.h"
#include "task_thread.h"

class FaceRecordExportThread : public TaskThread
{
    Q_OBJECT
public:
    // Results of the task besides 0 (written) and code 6 (a write failed).
    static const int kOpenFailed = 1;
    static const int kWriteFailed = 6;

    // Positions fetched and positions whose fetch failed; read after the task ended.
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
    // The full path of the file written for the picture, or empty.
    QString WritePicture(const QString& folder, const Picture& picture, QSet<QString>& taken) const;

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
// written and for positions that could not be fetched; finished otherwise.
void ReportFaceExportEnd(int result, const FaceRecordExportThread& thread, const QString& finished);
