// Cloud operations of the simulated site: the NAT type of the local network.

#include <atomic>

#include "service_private.h"
#include "sim_control.h"
#include "svc_manager.h"

namespace {

// Full cone NAT until a test says otherwise; kept across ResetSite.
std::atomic<int> g_natType{4};

}  // namespace

int CServiceManager::GetNatType(int serviceArea, int& type)
{
    SimCallScope call(d, "GetNatType", "area=" + std::to_string(serviceArea));
    if (call.Forced())
        return call.Result();
    type = g_natType.load();
    return call.Done(SVC_OK);
}

void SimControl::SetNatType(int type) { g_natType.store(type); }
