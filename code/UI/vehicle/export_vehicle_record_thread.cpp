/*
 * Walks the search result one position at a time and streams each record into a CSV file, writing
 * its plate picture first so that the line can name the picture's path. A failed fetch or picture
 * only adds to the failed count, while a failed CSV write ends the loop and the whole export. The
 * CSV goes through a QSaveFile, so the target changes only at commit(), and both exits after a CSV
 * failure also discard the pictures.
 */
#include "export_vehicle_record_thread.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <list>

#include "common_constants.h"
#include "csv_text.h"
#include "export_pictures.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "vehicle_form.h"
#include "vehicle_record_pictures.h"

namespace {

// A short write counts as a failure, like the -1 that write() returns on an error.
bool WriteAll(QIODevice& device, const QByteArray& bytes)
{
    return device.write(bytes) == bytes.size();
}

// Encoded in the system's local 8-bit code page, so characters that it cannot represent do not
// survive.
QByteArray CsvLine(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted << CsvField(field);
    return (quoted.join(QLatin1Char(',')) + QLatin1Char('\n')).toLocal8Bit();
}

} // namespace

ExportVehicleRecordThread::ExportVehicleRecordThread(const QString& path, int count, int recordType,
    const char* logSource, const QStringList& headers)
    : m_path(path), m_count(count), m_recordType(recordType), m_logSource(logSource), m_headers(headers)
{
}

QString ExportVehicleRecordThread::PictureFileName(const std::string& name, int recordId)
{
    const QString file = SafeFileName(QString::fromLocal8Bit(name.c_str(), static_cast<int>(name.size())));
    return file.isEmpty() ? QStringLiteral("%1.jpg").arg(recordId) : file;
}

void ExportVehicleRecordThread::Log(int line, const QString& text) const
{
    CServiceManager::GetInstance()->SysLog(
        QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, m_logSource, line, text);
}

int ExportVehicleRecordThread::RunTask()
{
    // A temporary file beside the target replaces it only when every write succeeded.
    QSaveFile csv(m_path);
    // Opened before the picture folder is made, so a target that cannot be opened ends the task
    // without creating that folder.
    if (!csv.open(QIODevice::WriteOnly)) {
        Log(__LINE__, QStringLiteral("Open file [%1] failed").arg(m_path));
        return kOpenFailed;
    }
    ExportPictures pictures(m_path);
    // A folder that cannot be made is only logged; the CSV export goes on.
    if (!pictures.MakeFolder())
        Log(__LINE__, QStringLiteral("Create folder [%1] failed").arg(pictures.Folder()));

    // If the title line fails, the loop is never entered and the failure path below runs.
    bool written = WriteAll(csv, CsvLine(m_headers));
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<CVehicleRecordLogInfo> records;
    for (int position = 0; written && position < m_count; ++position) {
        if (svc->VehicleRecordGetElement(position, 1, m_recordType, records) != 0) {
            ++m_failed;
            continue;
        }
        bool whole = true;
        for (const CVehicleRecordLogInfo& record : records) {
            QString picturePath;
            // A null picture is no failure: picturePath stays empty and so does the line's first
            // field.
            if (!record.baPlatePic.isNull()) {
                const QString file = PictureFileName(record.strPlatePicName, record.nRecordId);
                switch (pictures.Write(file, record.baPlatePic, picturePath)) {
                case ExportPictures::OpenFailed:
                    Log(__LINE__, QStringLiteral("Open file [%1] failed").arg(pictures.Folder() + file));
                    whole = false;
                    break;
                case ExportPictures::WriteFailed:
                    Log(__LINE__, QStringLiteral("Write file [%1] failed").arg(pictures.Folder() + file));
                    whole = false;
                    break;
                case ExportPictures::Written:
                    break;
                }
            }
            // These nine fields must stay in the order of the titles in m_headers.
            const QStringList fields{picturePath, RecordText(record.strPlate),
                VehicleForm::GetPlateColorText(record.nPlateColor), VehicleForm::GetPlateTypeText(record.nPlateType),
                VehicleForm::GetVehicleTypeText(record.nVehicleType),
                VehicleForm::GetVehicleColorText(record.nVehicleColor), RecordText(record.strCamera),
                RecordText(CCommonUtil::GetLocalTimeString(record.nTime)),
                VehicleForm::GetSpeedText(record.uSpeed, record.nSpeedUnit)};
            if (!WriteAll(csv, CsvLine(fields))) {
                written = false;
                break;
            }
        }
        // One count per position: a failed picture moves it to m_failed although its CSV line was
        // written.
        ++(whole ? m_succeeded : m_failed);
    }
    records.clear();
    // commit() ignores a failed last flush.
    if (!written || !csv.flush()) {
        // After cancelWriting() the temporary file is dropped, so an older file at m_path stays as
        // it was.
        csv.cancelWriting();
        pictures.Discard();
        Log(__LINE__, QStringLiteral("Write file [%1] failed").arg(m_path));
        return kWriteFailed;
    }
    if (!csv.commit()) {
        pictures.Discard();
        Log(__LINE__, QStringLiteral("Write file [%1] failed").arg(m_path));
        return kWriteFailed;
    }
    return 0;
}
