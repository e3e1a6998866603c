#pragma once
// The demo site's audio channels and what the audio tests commonly ask of the stand-in.

#include <QMutex>
#include <QThread>
#include <string>
#include <vector>

#include "control/sim_control.h"
#include "svc_manager.h"
#include "test_site.h"

namespace AudioFixture {

// Recorder audio of "NVR-A" (after its 16 video channels) and the camera audio of
// "IPC-Gate" with the camera's video channel.
const CHN_ID kNvrAudio = MakeChnId(1, 17);
const CHN_ID kNvrAudio2 = MakeChnId(1, 18);
const CHN_ID kGateAudio = MakeChnId(3, 2);
const CHN_ID kGateVideo = MakeChnId(3, 1);

inline CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

inline int Calls(const std::string& op)
{
    return int(SimControl::CallsOf(op).size());
}

inline std::string ChnName(CHN_ID chn)
{
    CChannelBean bean;
    Svc()->GetChnInfo(chn, bean);
    return bean.strName;
}

// The voice state with a talk on chn.
inline CVoiceStateInfo TalkState(CHN_ID chn, long long active = 1)
{
    CVoiceStateInfo state;
    state.lTalkChn = chn;
    state.lTalkActive = active;
    return state;
}

// A voice observer that keeps what it was told and on which thread.
class VoiceLog : public IObserver<CVoiceStateInfo>
{
public:
    VoiceLog() { Svc()->AvAttachVoiceTalkManager(this); }
    ~VoiceLog() override { Svc()->AvDetachVoiceTalkManager(this); }
    void Update(CVoiceStateInfo& state) override
    {
        QMutexLocker lock(&mutex);
        states.push_back(state);
        thread = QThread::currentThreadId();
    }
    int Count()
    {
        QMutexLocker lock(&mutex);
        return int(states.size());
    }
    CVoiceStateInfo Last()
    {
        QMutexLocker lock(&mutex);
        return states.empty() ? CVoiceStateInfo() : states.back();
    }
    void* Thread()
    {
        QMutexLocker lock(&mutex);
        return thread;
    }

    QMutex mutex;
    std::vector<CVoiceStateInfo> states;
    void* thread = nullptr;
};

} // namespace AudioFixture
