// The client's audio output (speaker) and input (microphone): open flags and volumes,
// global to the client, reported with the voice state. Each change is a voice
// notification; setting a volume already held changes nothing.
#include <mutex>
#include <string>

#include "service_private.h"
#include "svc_manager.h"
#include "svc_result_codes.h"

namespace {

const int kStartVolume = 100;
const int kMaxVolume = 255;

struct AudioState {
    bool speakerOpen = false;
    bool micOpen = false;
    int speakerVolume = kStartVolume;
    int micVolume = kStartVolume;
    long long notifications = 0;
};

std::mutex g_audioMutex;
AudioState g_audio;

// Sets one field under the lock; a change is told to the voice observers after it.
template<class T>
void Change(T AudioState::*field, T value)
{
    {
        std::lock_guard<std::mutex> lock(g_audioMutex);
        if (g_audio.*field == value)
            return;
        g_audio.*field = value;
    }
    SimNotifyVoice();
}

} // namespace

void SimClearAudio()
{
    std::lock_guard<std::mutex> lock(g_audioMutex);
    g_audio = AudioState();
}

long long SimVoiceNotifications()
{
    std::lock_guard<std::mutex> lock(g_audioMutex);
    return g_audio.notifications;
}

void SimReadVoiceState(CVoiceStateInfo& state)
{
    {
        std::lock_guard<std::mutex> lock(g_audioMutex);
        state.nTalkSpeaker = g_audio.speakerOpen ? 1 : 0;
        state.nTalkMic = g_audio.micOpen ? 1 : 0;
        state.nBroadcastMic = state.nTalkMic;
        state.nSpeakerVol = g_audio.speakerVolume;
        state.nMicVol = g_audio.micVolume;
    }
    SimFillVoiceState(state);
}

void SimNotifyVoice()
{
    {
        std::lock_guard<std::mutex> lock(g_audioMutex);
        ++g_audio.notifications;
    }
    // The state is read when the notifier's turn comes, so the last notification
    // always tells the latest state.
    SimPrivate()->notifier.PostVoice([](CVoiceStateInfo& state) { SimReadVoiceState(state); });
}

int CServiceManager::AvGetVoiceStatus(CVoiceStateInfo& state)
{
    SimCallScope call(d, "AvGetVoiceStatus");
    if (call.Forced())
        return call.Result();
    SimReadVoiceState(state);
    return call.Done(SVC_OK);
}

int CServiceManager::AvAttachVoiceTalkManager(IObserver<CVoiceStateInfo>* observer)
{
    SimCallScope call(d, "AvAttachVoiceTalkManager");
    if (call.Forced())
        return call.Result();
    if (!observer)
        return call.Done(SVC_ERR_INVALID_PARAM);
    d->notifier.AttachVoice(observer);
    return call.Done(SVC_OK);
}

int CServiceManager::AvDetachVoiceTalkManager(IObserver<CVoiceStateInfo>* observer)
{
    SimCallScope call(d, "AvDetachVoiceTalkManager");
    // Detaching happens even when the call is forced to fail or the library was shut
    // down: the observer is about to die.
    d->notifier.DetachVoice(observer);
    if (call.Forced())
        return call.Result();
    return call.Done(SVC_OK);
}

int CServiceManager::AvSpeakerOpen()
{
    SimCallScope call(d, "AvSpeakerOpen");
    if (call.Forced())
        return call.Result();
    Change(&AudioState::speakerOpen, true);
    return call.Done(SVC_OK);
}

int CServiceManager::AvSpeakerClose()
{
    SimCallScope call(d, "AvSpeakerClose");
    if (call.Forced())
        return call.Result();
    Change(&AudioState::speakerOpen, false);
    return call.Done(SVC_OK);
}

int CServiceManager::AvMicOpen()
{
    SimCallScope call(d, "AvMicOpen");
    if (call.Forced())
        return call.Result();
    Change(&AudioState::micOpen, true);
    return call.Done(SVC_OK);
}

int CServiceManager::AvMicClose()
{
    SimCallScope call(d, "AvMicClose");
    if (call.Forced())
        return call.Result();
    Change(&AudioState::micOpen, false);
    return call.Done(SVC_OK);
}

int CServiceManager::AvSetSpeakerVolume(int volume)
{
    SimCallScope call(d, "AvSetSpeakerVolume", std::to_string(volume));
    if (call.Forced())
        return call.Result();
    if (volume < 0 || volume > kMaxVolume)
        return call.Done(SVC_ERR_INVALID_PARAM);
    Change(&AudioState::speakerVolume, volume);
    return call.Done(SVC_OK);
}

int CServiceManager::AvSetMicVolume(int volume)
{
    SimCallScope call(d, "AvSetMicVolume", std::to_string(volume));
    if (call.Forced())
        return call.Result();
    if (volume < 0 || volume > kMaxVolume)
        return call.Done(SVC_ERR_INVALID_PARAM);
    Change(&AudioState::micVolume, volume);
    return call.Done(SVC_OK);
}
