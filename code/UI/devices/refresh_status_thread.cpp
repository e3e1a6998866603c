/*
 * Polls each row once per run, comparing its recording state with the one stored by SetRows and
 * emitting a signal only on a difference. Disk results are sent for each NVR row, changed or not.
 */
#include "refresh_status_thread.h"

#include <QDateTime>

#include "client_codes.h"

bool RefreshStatusThread::IsRecording(const std::string& code)
{
    // Starts at 0, so a call that leaves it untouched reads as not recording.
    int recording = 0;
    Svc()->AvIsRecording(code, static_cast<int>(QDateTime::currentDateTime().toTime_t()), recording);
    return recording != 0;
}

int RefreshStatusThread::RunTask()
{
    // The stop flag is tested between rows only, so a row already begun is finished.
    for (int i = 0; i < m_rows.size() && !m_stop; ++i) {
        const CDevStatusBean row = m_rows.at(i);
        const bool device = row.nKind != DevStatus::kKindCamera;
        const std::string& code = device ? row.devInfo.strCode : row.cameraInfo.strCode;
        const bool recording = IsRecording(code);
        if (recording != (row.nRecording != 0))
            emit rec_status_changed(QString::fromStdString(code), recording);
        if (device && DevStatus::IsNvrType(row.devInfo.nType)) {
            auto* disks = new CDiskListInfo;
            // A failed query is still reported, marked by status -1.
            if (Svc()->DevGetDiskStatus(row.devInfo.lId, *disks) != 0)
                disks->nStatus = -1;
            emit disk_status_changed(static_cast<long>(row.devInfo.lId), reinterpret_cast<quintptr>(disks));
        }
    }
    return 0;
}
