#pragma once
// Counts the events of the vehicle task group (25) by type; attaching is itself a
// load trigger of the stand-in.

#include <atomic>

#include "svc_events.h"
#include "svc_manager.h"

class VehicleTaskSink : public IObserver<CEventBean>
{
public:
    VehicleTaskSink() { CServiceManager::GetInstance()->AttachServiceEvent(this, SvcEvent::VehicleTasks::kGroup); }
    ~VehicleTaskSink() override
    {
        CServiceManager::GetInstance()->DetachServiceEvent(this, SvcEvent::VehicleTasks::kGroup);
    }

    void Update(CEventBean* event) override
    {
        if (event->nType == SvcEvent::VehicleTasks::kChanged)
            ++changed;
        else
            ++others;
    }

    std::atomic<int> changed{0};
    std::atomic<int> others{0};
};
