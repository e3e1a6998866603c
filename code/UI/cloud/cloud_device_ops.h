#pragma once
// What the four cloud list pages do to their ticked devices: the selection rules, the
// questions, the library calls and their notices. GUI thread only.

#include <QCoreApplication>
#include <QList>
#include <list>

#include "cloud_share_row.h"
#include "svc_devices.h"

class CloudTimeSyncThread;

class CloudDeviceOps
{
    Q_DECLARE_TR_FUNCTIONS(CloudDeviceOps)

public:
    // Exactly one ticked, else "Please select a device.".
    static bool One(const QList<long long>& checked);
    // At least one ticked, else "Please select one or more devices.".
    static bool Several(const QList<long long>& checked);
    static std::list<DEV_ID> ToList(const QList<long long>& ids);
    // The yes/no question; true for "Yes".
    static bool Confirm(const QString& text);
    static void Notice(int type, const QString& text);

    // Asks, naming how many devices it takes and how many of them the search hides, and
    // deletes; true when the devices were deleted (a failure is shown).
    static bool Delete(const QList<long long>& checked, int hidden);
    // Asks before Cancel takes the devices out of local management, as Delete asks; true
    // for "Yes". For TickedRows::AtAnswer.
    static bool AskRelease(int count, int hidden);
    // The one ticked id, found in a row or not: asks, restarts, shows a failure.
    static void Restart(const QList<long long>& checked);
    static void RemoteConfig(DEV_ID device);
    // The device configuration dialog, for an online device the user may configure.
    static void Config(const CDeviceBean& device);
    static bool ConfirmCancelShare();
    // Over the management limit: the notice, and true.
    static bool OverManageLimit(int managedCount, int adding);
    static bool OverRowLimit(int rows);

    // The ticked devices online and allowed to sync their clocks; asks and starts the
    // thread. The caller clears the ticks afterwards.
    static void TimeSync(const QList<long long>& checked, CloudTimeSyncThread* thread);
    // After a run: "Time sync completed." when every device answered 0, else the count.
    static void TimeSyncFinished(const CloudTimeSyncThread* thread);

    // The first row, in row order, of the device; null when none has it.
    template <class Row>
    static const CDeviceBean* FindRow(const QList<Row*>& rows, long long id)
    {
        for (const Row* row : rows)
            if (DeviceOf(row).lId == id)
                return &DeviceOf(row);
        return nullptr;
    }

private:
    static const CDeviceBean& DeviceOf(const CDeviceBean* row) { return *row; }
    static const CDeviceBean& DeviceOf(const CloudShareRow* row) { return row->device; }
};
