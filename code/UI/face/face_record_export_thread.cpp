#include "face_record_export_thread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <list>

#include "csv_text.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "txt_err_code.h"
#include "svc_manager.h"

namespace {

void FailureNotice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, std::string(), -1, std::string()));
}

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

QString FaceRecordExportThread::WritePicture(const QString& folder, const Picture& picture, QSet<QString>& taken) const
{
    if (picture.bytes->isNull())
        return QString();
    const std::string& name = *picture.name;
    const QString file =
        DistinctFileName(SafeFileName(QString::fromLocal8Bit(name.c_str(), static_cast<int>(name.size()))), taken);
    if (file.isEmpty())
        return QString();
    const QString path = folder + file;
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        if (m_logPictureOpen)
            Log(__LINE__, QStringLiteral("Open file [%1] failed").arg(path));
        return QString();
    }
    if (!WriteAll(out, *picture.bytes) || !out.flush()) {
        out.close();
        out.remove();
        Log(__LINE__, QStringLiteral("Write file [%1] failed").arg(path));
        return QString();
    }
    return path;
}

int FaceRecordExportThread::RunTask()
{
    // A temporary file beside the target replaces it only when every write succeeded.
    QSaveFile csv(m_path);
    if (!csv.open(QIODevice::WriteOnly)) {
        Log(__LINE__, QStringLiteral("Open file [%1] failed").arg(m_path));
        return kOpenFailed;
    }
    const QString folder = QFileInfo(m_path).absolutePath() + QStringLiteral("/Image/");
    QDir().mkpath(folder);

    bool written = WriteAll(csv, CsvLine(m_headers));
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CFaceAlarmLogInfo> records;
    QSet<QString> taken;
    for (int position = 0; written && position < m_count; ++position) {
        if (svc->FaceAlarmGetElement(position, 1, m_kind, records) != 0) {
            ++m_failed;
            continue;
        }
        ++m_succeeded;
        for (const CFaceAlarmLogInfo& record : records) {
            QStringList fields = TextFields(record);
            for (const Picture& picture : Pictures(record))
                fields << WritePicture(folder, picture, taken);
            if (!WriteAll(csv, CsvLine(fields))) {
                written = false;
                break;
            }
        }
    }
    records.clear();
    // commit() ignores a failed last flush.
    if (!written || !csv.flush()) {
        csv.cancelWriting();
        Log(__LINE__, QStringLiteral("Write file [%1] failed").arg(m_path));
        return kWriteFailed;
    }
    if (!csv.commit()) {
        Log(__LINE__, QStringLiteral("Write file [%1] failed").arg(m_path));
        return kWriteFailed;
    }
    return 0;
}

void ReportFaceExportEnd(int result, const FaceRecordExportThread& thread, const QString& finished)
{
    if (result == FaceRecordExportThread::kOpenFailed) {
        FailureNotice(FaceRecordExportThread::tr("Failed to open file."));
    } else if (result != 0) {
        FailureNotice(TxtErrCode::GetInstance()->GetErrorText(result));
    } else if (thread.Failed() > 0) {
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
