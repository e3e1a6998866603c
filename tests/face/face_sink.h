/*
 * Collects service events for tests that look at them later. The constructor attaches the sink to
 * its event groups and the destructor detaches it from the same ones. In between, Update turns
 * each event into a FaceEventCopy, reading w1 or w2 as a pointer where the type calls for it, and
 * appends it under the mutex. Events and OfType hand out copies, so a test can go through them
 * while more events arrive.
 */
#pragma once
// An observer of the face event groups that copies each event and what it points to
// inside Update, as the client's observers must (the payload lives only that long).

#include <QImage>
#include <list>
#include <mutex>
#include <vector>

#include "svc_events.h"
#include "svc_manager.h"

struct FaceEventCopy {
    int type = 0;
    // For the types whose payload is copied, w1 or w2 is a pointer that is stale after Update;
    // compare it as a number only.
    long long w1 = 0;
    long long w2 = 0;
    std::list<long long> libs;        // 81
    CFaceSnapLogInfo snap;            // 83
    CFaceAlarmLogInfo alarm;          // 84
};

class FaceSink : public IObserver<CEventBean>
{
public:
    explicit FaceSink(std::list<int> groups = {SvcEvent::FaceLibs::kGroup, SvcEvent::FaceLive::kGroup,
                                                   SvcEvent::FaceTasks::kGroup}) : m_groups(std::move(groups))
    {
        // Done in the body, once all members exist, since events may arrive from here on.
        CServiceManager::GetInstance()->AttachServiceEvent(this, m_groups);
    }
    ~FaceSink() override { CServiceManager::GetInstance()->DetachServiceEvent(this, m_groups); }

    void Update(CEventBean* event) override
    {
        FaceEventCopy copy;
        copy.type = event->nType;
        copy.w1 = event->w1;
        copy.w2 = event->w2;
        // w1 is read as a list only when w2 is not 0.
        if (event->nType == SvcEvent::FaceLibs::kMembers && event->w2 != 0)
            copy.libs = *reinterpret_cast<std::list<long long>*>(event->w1);
        if (event->nType == SvcEvent::FaceLive::kCapture)
            copy.snap = *reinterpret_cast<CFaceSnapLogInfo*>(event->w2);
        if (event->nType == SvcEvent::FaceLive::kAlarm)
            copy.alarm = *reinterpret_cast<CFaceAlarmLogInfo*>(event->w2);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(copy);
    }

    std::vector<FaceEventCopy> Events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    std::vector<FaceEventCopy> OfType(int type)
    {
        std::vector<FaceEventCopy> out;
        for (const FaceEventCopy& e : Events())
            if (e.type == type)
                out.push_back(e);
        return out;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.clear();
    }

private:
    std::list<int> m_groups;
    std::mutex m_mutex;
    std::vector<FaceEventCopy> m_events;
};

inline CServiceManager* Svc() { return CServiceManager::GetInstance(); }

inline bool Decodes(const QByteArray& bytes)
{
    QImage image;
    return !bytes.isEmpty() && image.loadFromData(bytes);
}
