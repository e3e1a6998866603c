/*
 * Puts commands on ticked devices through gates in a fixed order: the ticks are checked, the user
 * is asked, and then the service manager is called, so a refusal leaves the devices untouched.
 * Nonzero result codes go to ShowFailure, while selection and limit messages go through Notice.
 * Time sync is split in two because its calls run on a thread: TimeSync starts it, and
 * TimeSyncFinished reads the answers after the run.
 */
#include "cloud_device_ops.h"

#include "cloud_time_sync_thread.h"
#include "dev_encode_cfg.h"
#include "dev_ticks.h"
#include "my_messag_box.h"
#include "pop_info.h"
#include "svc_manager.h"
#include "svc_result_codes.h"
#include "txt_err_code.h"

namespace {

// Tested against uRights of the channel, while the mask below is tested against uCapability; the
// two are not interchangeable.
const unsigned int kCloudRightConfig = 1u << 15;
const unsigned int kCloudCapTimeSync = 1u << 16;
const int kCloudNoRight = 2026;
const int kCloudManageLimit = 64;
const int kCloudRowLimit = 1024;

CServiceManager* OpsSvc()
{
    return CServiceManager::GetInstance();
}

} // namespace

void CloudDeviceOps::Notice(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

bool CloudDeviceOps::One(const QList<long long>& checked)
{
    if (checked.size() == 1)
        return true;
    Notice(0, tr("Please select a device."));
    return false;
}

bool CloudDeviceOps::Several(const QList<long long>& checked)
{
    if (!checked.isEmpty())
        return true;
    Notice(0, tr("Please select one or more devices."));
    return false;
}

std::list<DEV_ID> CloudDeviceOps::ToList(const QList<long long>& ids)
{
    return std::list<DEV_ID>(ids.begin(), ids.end());
}

bool CloudDeviceOps::Confirm(const QString& text)
{
    return MyMessagBox::ShowMessage(1, text) == 1;
}

bool CloudDeviceOps::Delete(const QList<long long>& checked, int hidden)
{
    // Several comes first, so an empty selection gets its notice and no question. False stands
    // alike for no ticks, a "No" and a failed call.
    if (!Several(checked) || !Confirm(DevTicks::DeleteQuestion(checked.size(), hidden)))
        return false;
    std::list<long long> ids = ToList(checked);
    const int rc = OpsSvc()->DevDelElements(ids);
    if (rc != 0) {
        ShowFailure(rc);
        return false;
    }
    return true;
}

bool CloudDeviceOps::AskRelease(int count, int hidden)
{
    return Confirm(DevTicks::ReleaseQuestion(count, hidden));
}

void CloudDeviceOps::Restart(const QList<long long>& checked)
{
    if (!One(checked) || !Confirm(tr("Do you want to restart the device now?")))
        return;
    // One has made sure that the list holds exactly one id, so first() is valid here.
    std::list<long long> ids{checked.first()};
    const int rc = OpsSvc()->DevRebootSystem(ids);
    if (rc != 0)
        ShowFailure(rc);
}

void CloudDeviceOps::RemoteConfig(DEV_ID device)
{
    OpsSvc()->DevGotoRemoteConfig(device, 0);
}

void CloudDeviceOps::Config(const CDeviceBean& device)
{
    // The device configuration right first, as the encoding-device page asks it.
    CChannelBean channel;
    if (OpsSvc()->GetChnInfo(ChnToDevId(device.lId), channel) != 0 || !(channel.uRights & kCloudRightConfig)) {
        ShowFailure(kCloudNoRight);
        return;
    }
    // Checked after the right, so an offline device that may not be configured reports the missing
    // right.
    if (!SvcStatusOnline(device.statusCode)) {
        Notice(0, tr("The device is offline."));
        return;
    }
    CDevEncodeCfg dialog(nullptr);
    dialog.SetDeviceInfo(device);
    dialog.exec();
}

bool CloudDeviceOps::ConfirmCancelShare()
{
    return Confirm(tr("Do you want to cancel sharing the device?"));
}

bool CloudDeviceOps::OverManageLimit(int managedCount, int adding)
{
    // The limit itself is still allowed: 60 managed and 4 more make 64 and pass, 60 and 5 more are
    // refused.
    if (managedCount + adding <= kCloudManageLimit)
        return false;
    Notice(1, tr("The number of managed cloud devices reached the upper limit."));
    return true;
}

bool CloudDeviceOps::OverRowLimit(int rows)
{
    // Unlike the managed count, this refuses at the limit itself: 1023 rows pass, 1024 do not.
    if (rows < kCloudRowLimit)
        return false;
    Notice(1, tr("The number of cloud devices reached the upper limit."));
    return true;
}

void CloudDeviceOps::TimeSync(const QList<long long>& checked, CloudTimeSyncThread* thread)
{
    // Devices that cannot be fetched, lack the capability or are offline drop out without a
    // notice. When none is left, neither the question nor the thread follows.
    QList<DEV_ID> selected;
    for (long long id : checked) {
        CDeviceBean dev;
        if (OpsSvc()->DevGetElement(id, dev) != 0)
            continue;
        CChannelBean channel;
        // The channel id is the low 32 bits of the device id: 0x100000005 gives 5.
        OpsSvc()->GetChnInfo(CHN_ID(quint32(quint64(id) & 0xFFFFFFFFu)), channel);
        if ((channel.uCapability & kCloudCapTimeSync) && SvcStatusOnline(dev.statusCode))
            selected << id;
    }
    if (selected.isEmpty() || !Confirm(tr("The device time will sync with your PC. Continue?")))
        return;
    // The list must be set before the start, because run copies it once at its beginning.
    thread->SetDeviceList(selected);
    thread->start();
}

void CloudDeviceOps::TimeSyncFinished(const CloudTimeSyncThread* thread)
{
    // The results are read without a lock, so the run must have ended. An empty text means there
    // is no failure to show.
    const QString failures = TxtErrCode::GetInstance()->GetBatchResultText(thread->GetResults());
    if (!failures.isEmpty())
        Notice(0, failures);
    else
        Notice(1, tr("Time sync completed."));
}
