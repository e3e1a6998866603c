// Module and page gates of the main window.
#include "frame.h"

#include "log_util.h"
#include "svc_manager.h"

namespace {

struct ModuleGate {
    int capability;  // -1: always allowed
    int right;       // -1: the capability alone decides
    int otherRight;  // -1: none; else either right grants
};

// Indexed by PAGE_BTN_E.
const ModuleGate kModuleGates[BTN_COUNT] = {
    {-1, -1, -1}, // control panel
    {0, 0, -1},   // live view
    {3, 1, -1},   // playback
    {14, 3, 4},   // e-map
    {6, 7, -1},   // video wall
    {2, 9, -1},   // view
    {7, 2, -1},   // alarm configuration
    {8, -1, -1},  // alarm records
    {12, 32, -1}, // client configuration
    {1, 11, -1},  // sequence resource
    {10, 5, 6},   // audio
    {11, 13, -1}, // people counting
    {4, 28, -1},  // device management
    {5, 29, -1},  // user management
    {15, 49, -1}, // recording schedule
    {16, -1, -1}, // operation log
};

void AskDevVersion()
{
    CDeviceVerInfo info;
    CServiceManager::GetInstance()->GetDevVersion(info);
}

bool CapabilityOnly(int capability)
{
    AskDevVersion();
    return CServiceManager::GetInstance()->GetUiCapability(capability) != 0;
}

} // namespace

bool Frame::IsModuleAllowed(PAGE_BTN_E module)
{
    AskDevVersion();
    if (module < 0 || module >= BTN_COUNT) {
        UI_LOG(4, QString("Invalid btn [%1]").arg(static_cast<int>(module)));
        return false;
    }
    const ModuleGate& gate = kModuleGates[module];
    if (gate.capability < 0)
        return true;
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->GetUiCapability(gate.capability) == 0)
        return false;
    if (gate.right < 0)
        return true;
    const bool first = svc->SessionQueryUserPermission(gate.right) != 0;
    if (gate.otherRight < 0)
        return first;
    // Both rights are asked; either grants.
    const bool second = svc->SessionQueryUserPermission(gate.otherRight) != 0;
    return first || second;
}

bool Frame::IsPageAllowed(TAB_PAGE_E page)
{
    switch (page) {
    case TAB_HOME:
        return true;
    case TAB_LIVE_1:
    case TAB_LIVE_2:
    case TAB_LIVE_3:
    case TAB_LIVE_4:
        return IsModuleAllowed(BTN_LIVE);
    case TAB_PLAYBACK:
    case TAB_EMAP:
    case TAB_WALL:
    case TAB_VIEW:
    case TAB_ALARM_CONFIG:
        return IsModuleAllowed(static_cast<PAGE_BTN_E>(BTN_PLAYBACK + (page - TAB_PLAYBACK)));
    case TAB_SEQUENCE:
    case TAB_AUDIO:
    case TAB_PASSENGER:
    case TAB_DEVICE:
    case TAB_USER:
        return IsModuleAllowed(static_cast<PAGE_BTN_E>(BTN_SEQUENCE + (page - TAB_SEQUENCE)));
    case TAB_ALARM_RECORD:
        return CapabilityOnly(8);
    case TAB_RECORD_SCHEDULE:
        return IsModuleAllowed(BTN_RECORD_SCHEDULE);
    case TAB_OPERATION_LOG:
        return CapabilityOnly(16);
    default:
        break;
    }
    UI_LOG(4, QString("Invalid tab page [%1]").arg(static_cast<int>(page)));
    return false;
}
