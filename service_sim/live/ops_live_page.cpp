// Device refreshes started from the live pages, and the names of local recordings.
#include "service_private.h"
#include "sim_due_clock.h"
#include "svc_common_util.h"
#include "svc_manager.h"

namespace {

const int kDefaultRefreshMs = 2000;

// Running refreshes, ended when they are due.
SimDueClock& Refreshes()
{
    static SimDueClock clock(
        [](long long device, int) { SimSetRefreshState(SimPrivate(), device, 0); }, kDefaultRefreshMs);
    return clock;
}

} // namespace

bool SimSetRefreshState(CServiceManagerPrivate* d, long long device, int state)
{
    SimTransaction tx(d->store);
    if (!tx.IsOpen() || !d->store.Exec(QStringLiteral("UPDATE devices SET refresh = ? WHERE id = ?"), {state, device}))
        return false;
    SimPostDevicesChanged(d, tx, SimDeviceSubject(d->store, device));
    return tx.Commit();
}

int CServiceManager::DevRefreshElements(DEV_ID device)
{
    SimCallScope call(d, "DevRefreshElements", std::to_string(device));
    if (call.Forced())
        return call.Result();
    {
        QMutexLocker lock(&d->sessionMutex);
        if (!d->loggedIn)
            return call.Done(SVC_ERR_FAILED);
    }
    if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM devices WHERE id = ?"), {qint64(device)}).toInt() == 0)
        return call.Done(SVC_ERR_NOT_FOUND);
    if (!SimSetRefreshState(d, device, 1))
        return call.Done(kStoreFailed);
    Refreshes().Schedule(device, 0);
    return call.Done(SVC_OK);
}

void SimClearRefreshes()
{
    Refreshes().Reset();
}

void SimControl::SetRefreshDelay(int ms)
{
    Refreshes().SetDelay(ms);
}

// The engine writes a recording under the name it reports; the value changes nothing.
std::string CCommonUtil::GetRecordFileRealName(const std::string& folder, const std::string& name, int value)
{
    (void)value;
    if (folder.empty())
        return name;
    if (folder.back() == '/' || folder.back() == '\\')
        return folder + name;
    return folder + "/" + name;
}
