/*
 * Exports alarm records to a CSV file and their pictures through ExportPictures, then reports how
 * it went. RunTask fetches one position at a time, joins the columns from TextFields with a cell
 * for each of Pictures, and counts positions as succeeded or failed. A failed fetch or picture is
 * counted and the run goes on, while a failed write of the CSV gives up the whole export. The
 * matching query must have been made before the task starts, because the fetch passes only
 * position and kind.
 */
#include "face_record_export_thread.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <list>

#include "csv_text.h"
#include "export_pictures.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "txt_err_code.h"
#include "svc_manager.h"

namespace {

void FailureNotice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, std::string(), -1, std::string()));
}

// A short write counts as a failure, as does the -1 that write() returns on an error.
bool WriteAll(QIODevice& device, const QByteArray& bytes)
{
    return device.write(bytes) == bytes.size();
}

QByteArray CsvLine(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted << CsvField(field);
    return (quoted.join(QLatin1Char(',')) + QLatin1Char('\n')).toLocal8Bit();
}

}  // namespace

FaceRecordExportThread::FaceRecordExportThread(const QString& path, int count, tagFaceRecordType kind,
    const char* logSource, const QStringList& headers, bool logPictureOpen)
    : m_path(path), m_count(count), m_kind(kind), m_logSource(logSource), m_headers(headers),
      m_logPictureOpen(logPictureOpen)
{
}

void FaceRecordExportThread::Log(int line, const QString& text) const
{
    CServiceManager::GetInstance()->SysLog(
        QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, m_logSource, line, text);
}

// Returns false only when a picture could not be opened or written. A record without a picture, or
// without a usable name for it, gives an empty cell and still counts as whole.
bool FaceRecordExportThread::WritePicture(
    ExportPictures& pictures, const Picture& picture, QString& cell) const
{
    cell.clear();
    if (picture.bytes->isNull())
        return true;
    const std::string& name = *picture.name;
    const QString file = SafeFileName(QString::fromLocal8Bit(name.c_str(), static_cast<int>(name.size())));
    if (file.isEmpty())
        return true;
    switch (pictures.Write(file, *picture.bytes, cell)) {
    case ExportPictures::OpenFailed:
        // Failures to open are logged only if the constructor was told so; failures to write are
        // logged in any case.
        if (m_logPictureOpen)
            Log(__LINE__, QStringLiteral("Open file [%1] failed").arg(pictures.Folder() + file));
        return false;
    case ExportPictures::WriteFailed:
        Log(__LINE__, QStringLiteral("Write file [%1] failed").arg(pictures.Folder() + file));
        return false;
    case ExportPictures::Written:
        break;
    }
    return true;
}

int FaceRecordExportThread::RunTask()
{
    // A temporary file beside the target replaces it only when every write succeeded.
    QSaveFile csv(m_path);
    if (!csv.open(QIODevice::WriteOnly)) {
        Log(__LINE__, QStringLiteral("Open file [%1] failed").arg(m_path));
        return kOpenFailed;
    }
    ExportPictures pictures(m_path);
    // Not fatal: the texts can still be exported, and each picture write reports its own result.
    if (!pictures.MakeFolder())
        Log(__LINE__, QStringLiteral("Create folder [%1] failed").arg(pictures.Folder()));

    bool written = WriteAll(csv, CsvLine(m_headers));
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CFaceAlarmLogInfo> records;
    for (int position = 0; written && position < m_count; ++position) {
        if (svc->FaceAlarmGetElement(position, 1, m_kind, records) != 0) {
            ++m_failed;
            continue;
        }
        bool whole = true;
        for (const CFaceAlarmLogInfo& record : records) {
            QStringList fields = TextFields(record);
            for (const Picture& picture : Pictures(record)) {
                QString cell;
                // WritePicture stands first in the condition, so the remaining pictures are still
                // tried after one has failed.
                whole = WritePicture(pictures, picture, cell) && whole;
                fields << cell;
            }
            // Clearing written ends the outer loop as well as this one.
            if (!WriteAll(csv, CsvLine(fields))) {
                written = false;
                break;
            }
        }
        // Counts the position, not its pictures. Of 10 single records, one not fetched and one
        // with a failed picture give 8 succeeded and 2 failed, yet the file has 9 record lines.
        ++(whole ? m_succeeded : m_failed);
    }
    records.clear();
    // commit() ignores a failed last flush.
    if (!written || !csv.flush()) {
        // A file already at the path stays as it was, and the pictures are discarded because no
        // list would name them.
        csv.cancelWriting();
        pictures.Discard();
        Log(__LINE__, QStringLiteral("Write file [%1] failed").arg(m_path));
        return kWriteFailed;
    }
    // The target is replaced only here, and this step can still fail after all the writes went
    // well.
    if (!csv.commit()) {
        pictures.Discard();
        Log(__LINE__, QStringLiteral("Write file [%1] failed").arg(m_path));
        return kWriteFailed;
    }
    return 0;
}

// The open failure is tested first because it has its own text; other non-zero results are looked
// up as error codes. The counts matter only when the result is 0.
void ReportFaceExportEnd(int result, const FaceRecordExportThread& thread, const QString& finished)
{
    if (result == FaceRecordExportThread::kOpenFailed) {
        FailureNotice(FaceRecordExportThread::tr("Failed to open file."));
    } else if (result != 0) {
        FailureNotice(TxtErrCode::GetInstance()->GetErrorText(result));
    } else if (thread.Failed() > 0) {
        // The text is made from a list of single results, so the counts are spread out again: 8
        // and 2 give ten entries, the last two with nResult 1.
        std::list<CBatchTaskResult> results;
        for (int i = 0; i < thread.Succeeded(); ++i)
            results.push_back(CBatchTaskResult());
        for (int i = 0; i < thread.Failed(); ++i) {
            CBatchTaskResult failed;
            failed.nResult = 1;
            results.push_back(failed);
        }
        FailureNotice(TxtErrCode::GetInstance()->GetBatchResultText(results));
    } else {
        MyMessagBox::ShowMessage(2, finished);
    }
}
