// Version of the library's build.
#include "service_private.h"
#include "svc_manager.h"

// A forced call leaves info untouched; a stored value that is no number reads as 0, still with
// SVC_OK.
int CServiceManager::GetDevVersion(CDeviceVerInfo& info)
{
    SimCallScope call(d, "GetDevVersion");
    if (call.Forced())
        return call.Result();
    info.nVersionFlag =
        d->store.Value(QStringLiteral("SELECT value FROM site WHERE key = 'devVersionFlag'")).toInt();
    return call.Done(SVC_OK);
}
