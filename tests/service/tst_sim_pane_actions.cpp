// What a pane's actions find in the simulated site: processor load, voice requests,
// talk and broadcast, image settings, alarm outputs, the manual alarm and the window
// modes kept per window.
#include <QtTest>
#include <atomic>

#include "test_main.h"
#include "test_site.h"

namespace tst_sim_pane_actions {

namespace {
// Exercises the service calls a video pane makes, as QtTest slots that each build a TestSite of
// their own. Requests go through the CServiceManager singleton. SimControl stands beside it to set
// up conditions, such as a fixed load or a channel status, and to read the log of calls. Each test
// therefore needs its TestSite alive before the first service call, and nothing carries over from
// one slot to the next except through the singleton.
const CHN_ID kCamera = MakeChnId(1, 1);
const CHN_ID kUnknown = MakeChnId(98, 1);

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

// Counts only alarms whose source is kCamera and ignores a null alarm, so an event from another
// channel can't satisfy the test. The counter is atomic because Update may run on a different
// thread from the one polling it.
class AlarmCounter : public IObserver<CAlarmBean>
{
public:
    void Update(CAlarmBean* alarm) override
    {
        if (alarm && alarm->lSrcId == kCamera)
            ++count;
    }
    std::atomic<int> count{0};
};
}  // namespace

class TstSimPaneActions : public QObject
{
    Q_OBJECT
private slots:
    void cpuLoadIsTheMachinesUnlessSet();
    void voiceRequestsStayPendingForAWhile();
    void talkAndBroadcastInTheVoiceState();
    void imageSettingsPerChannel();
    void alarmOutputsSwitchAndReportOffline();
    void manualAlarmReachesAlarmObservers();
    void windowModesAreKeptPerWindow();
};

void TstSimPaneActions::cpuLoadIsTheMachinesUnlessSet()
{
    TestSite site;
    // Starts outside 0 to 100, so the range check also proves that the query wrote a value.
    int load = -1;
    QCOMPARE(Svc()->QueryCpuUtilization(load), 0);
    QVERIFY(load >= 0 && load <= 100);
    // The real load differs from run to run, so both readings are only held to the range; the
    // pause makes the second one a later reading.
    QTest::qWait(50);
    QCOMPARE(Svc()->QueryCpuUtilization(load), 0);
    QVERIFY(load >= 0 && load <= 100);
    // Once a load is set it replaces the machine's own, which is why an exact comparison is
    // possible from here on.
    SimControl::SetCpu(86);
    QCOMPARE(Svc()->QueryCpuUtilization(load), 0);
    QCOMPARE(load, 86);
}

void TstSimPaneActions::voiceRequestsStayPendingForAWhile()
{
    TestSite site;
    QCOMPARE(site.Login(), 0);
    // Long enough for the query right after the start to still find the request pending, and it
    // has to stay below kServiceWaitMs, or the wait further down would run out first.
    SimControl::SetVoicePendingMs(400);
    CVoiceOpenState state;
    QCOMPARE(Svc()->QueryVoiceStatus(state), 0);
    QCOMPARE(state.nState, 0);
    QCOMPARE(Svc()->AvStartIntercom(kCamera), 0);
    QCOMPARE(Svc()->QueryVoiceStatus(state), 0);
    QCOMPARE(state.nState, 1);
    QCOMPARE(state.lChnId, kCamera);
    // The comma expression repeats the query at every poll. Comparing state.nState alone would
    // look at the same old value until the timeout.
    QTRY_COMPARE_WITH_TIMEOUT((Svc()->QueryVoiceStatus(state), state.nState), 0, kServiceWaitMs);
    QCOMPARE(Svc()->AvStopIntercom(), 0);
    QCOMPARE(Svc()->QueryVoiceStatus(state), 0);
    // Stopping is a pending request too, told apart from starting by its state, 3 instead of 1,
    // and it still names the channel whose talk ended.
    QCOMPARE(state.nState, 3);
    QCOMPARE(state.lChnId, kCamera);
}

void TstSimPaneActions::talkAndBroadcastInTheVoiceState()
{
    TestSite site;
    QCOMPARE(site.Login(), 0);
    CVoiceStateInfo voice;
    QCOMPARE(Svc()->AvGetVoiceStatus(voice), 0);
    // Either zero or a negative channel counts as no talk, so the test doesn't depend on which one
    // is reported.
    QVERIFY(voice.lTalkChn <= 0 && !voice.lTalkActive && !voice.lBroadcastActive);
    QCOMPARE(Svc()->AvStartIntercom(kCamera), 0);
    QCOMPARE(Svc()->AvGetVoiceStatus(voice), 0);
    QCOMPARE(voice.lTalkChn, kCamera);
    QVERIFY(voice.lTalkActive);
    // A broadcast ends the talk.
    SimControl::StartBroadcast({MakeChnId(1, 2), MakeChnId(1, 3)});
    // Cleared first, so the flags checked next come from this query and not from the one made
    // during the talk.
    voice = CVoiceStateInfo();
    QCOMPARE(Svc()->AvGetVoiceStatus(voice), 0);
    QVERIFY(!voice.lTalkActive);
    QVERIFY(voice.lBroadcastActive);
    QCOMPARE(int(voice.lstBroadcast.size()), 2);
    // A channel's talk channel comes with its record.
    SimControl::SetTalkChannel(kCamera, MakeChnId(1, 17));
    CChannelBean ch;
    QCOMPARE(Svc()->GetChnInfo(kCamera, ch), 0);
    QCOMPARE(ch.lTalkChn, MakeChnId(1, 17));
    // A reset drops the assigned talk channel, and the record goes back to -1, meaning none.
    QVERIFY(SimControl::ResetSite());
    QCOMPARE(Svc()->GetChnInfo(kCamera, ch), 0);
    QCOMPARE(ch.lTalkChn, CHN_ID(-1));
}

void TstSimPaneActions::imageSettingsPerChannel()
{
    TestSite site;
    CImageEnhanceInfo info;
    // A value other than the default, so reading 128 afterwards shows that the call filled the
    // struct.
    info.nBrightness = 7;
    QCOMPARE(Svc()->GetImageEnhanceInfo(kCamera, info), 0);
    QCOMPARE(info.nBrightness, 128);
    QCOMPARE(info.nSharpness, 128);
    info.nBrightness = 10;
    info.nSharpness = 255;
    QCOMPARE(Svc()->SetImageEnhanceInfo(kCamera, info), 0);
    CImageEnhanceInfo back;
    QCOMPARE(Svc()->GetImageEnhanceInfo(kCamera, back), 0);
    QCOMPARE(back.nBrightness, 10);
    QCOMPARE(back.nSharpness, 255);
    // Camera 2 still has the default, so the change above was stored for camera 1 alone.
    QCOMPARE(Svc()->GetImageEnhanceInfo(MakeChnId(1, 2), back), 0);
    QCOMPARE(back.nBrightness, 128);
    // One past the top of the range: 255 was accepted for the sharpness above, 256 is refused.
    info.nContrast = 256;
    QCOMPARE(Svc()->SetImageEnhanceInfo(kCamera, info), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(Svc()->GetImageEnhanceInfo(kUnknown, back), int(SVC_ERR_NOT_FOUND));
    const auto sets = SimControl::CallsOf("SetImageEnhanceInfo");
    // The refused call is logged as well, so two entries are expected, the accepted one first.
    QCOMPARE(int(sets.size()), 2);
    // Brightness 10 and sharpness 255 enclose two values left at 128. The leading space keeps a
    // longer number ending in 10 from matching.
    QVERIFY(sets[0].args.find(" 10,128,128,255") != std::string::npos);
}

void TstSimPaneActions::alarmOutputsSwitchAndReportOffline()
{
    TestSite site;
    std::list<CChannelBean> outputs;
    // The 3 selects the related alarm outputs, as the nKind check below confirms. The two start in
    // opposite states, 0 and 1.
    QCOMPARE(Svc()->GetRelatedChnList(kCamera, 3, outputs), 0);
    QCOMPARE(int(outputs.size()), 2);
    QCOMPARE(outputs.front().nAlarmOutState, 0);
    QCOMPARE(outputs.back().nAlarmOutState, 1);
    const CHN_ID first = outputs.front().lId;
    const CHN_ID second = outputs.back().lId;
    QCOMPARE(outputs.front().nKind, int(CHN_TYPE_ALARM_OUT));
    std::list<CChannelBean> none;
    // A channel without outputs is a success with an empty list, not an error.
    QCOMPARE(Svc()->GetRelatedChnList(MakeChnId(4, 1), 3, none), 0);
    QVERIFY(none.empty());

    QVERIFY(SimControl::SetChannelStatus(second, 2005));
    // The results start at -1, so every entry shows whether it was processed. The batch mixes a
    // working output, an offline one and a camera, which is no output at all.
    std::list<CBatchTaskResult> batch{CBatchTaskResult(first, -1), CBatchTaskResult(second, -1),
                                      CBatchTaskResult(kCamera, -1)};
    // The call returns 0 although two entries fail; failures are reported per entry, in the order
    // of the batch. An offline output passes on its channel status, 2005.
    QCOMPARE(Svc()->AlarmOutTrigger(1, batch), 0);
    auto it = batch.begin();
    QCOMPARE((it++)->nResult, 0);
    QCOMPARE((it++)->nResult, 2005);
    QCOMPARE(it->nResult, int(SVC_ERR_INVALID_PARAM));
    // Querying again replaces the list, so front and back show the state after the switch: the
    // first output went from 0 to 1.
    QCOMPARE(Svc()->GetRelatedChnList(kCamera, 3, outputs), 0);
    QCOMPARE(outputs.front().nAlarmOutState, 1);
    QCOMPARE(outputs.back().nStatus, 2005);
    // Only the switch value differs from the accepted call. A bad value fails the whole call
    // instead of single entries.
    QCOMPARE(Svc()->AlarmOutTrigger(2, batch), int(SVC_ERR_INVALID_PARAM));
}

void TstSimPaneActions::manualAlarmReachesAlarmObservers()
{
    TestSite site;
    AlarmCounter alarms;
    Svc()->AlarmAttachEvent(&alarms);
    QCOMPARE(Svc()->AlarmTriggerEmergency(kCamera), 0);
    QVERIFY(SimControl::FlushEvents());
    // Polled even after the flush, since the notification may be delivered on another thread.
    QTRY_COMPARE_WITH_TIMEOUT(alarms.count.load(), 1, kServiceWaitMs);
    QCOMPARE(Svc()->AlarmTriggerEmergency(kUnknown), int(SVC_ERR_NOT_FOUND));
    Svc()->AlarmDetachEvent(&alarms);
}

void TstSimPaneActions::windowModesAreKeptPerWindow()
{
    TestSite site;
    int a = 0, b = 0;
    // Plain numbers used as window handles. They serve to tell two windows apart, and no real
    // window stands behind them.
    void* one = reinterpret_cast<void*>(0x1001);
    void* two = reinterpret_cast<void*>(0x1002);
    QCOMPARE(Svc()->AvGetAreaZoomStatus(one, a), 0);
    QCOMPARE(a, 0);
    SimControl::SetAreaZoom(one, true);
    QCOMPARE(Svc()->AvGetAreaZoomStatus(one, a), 0);
    QCOMPARE(a, 1);
    // The variable still holds 1 from the first window, so 0 here is a fresh answer for the
    // second.
    QCOMPARE(Svc()->AvGetAreaZoomStatus(two, a), 0);
    QCOMPARE(a, 0);
    QCOMPARE(Svc()->AvSetFishEyePtzFixMode(one, 7, 2), 0);
    QCOMPARE(Svc()->AvSetFishEyePtzFixMode(two, 5, 0), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(Svc()->AvGetFishEyePtzFixMode(one, a, b), 0);
    QCOMPARE(a, 7);
    QCOMPARE(b, 2);
    // The refused call for this window left nothing behind: it still reads 0, not the 5 that was
    // passed.
    QCOMPARE(Svc()->AvGetFishEyePtzFixMode(two, a, b), 0);
    QCOMPARE(a, 0);
    // The VCA overlay needs a window that plays.
    QCOMPARE(Svc()->AvSetIvaState(one, true), int(SVC_ERR_NOT_FOUND));
    // The refused request must not switch the overlay state on.
    QVERIFY(!SimControl::IvaState(one));
}

HALVERN_TEST_GUILESS_MAIN(TstSimPaneActions)
#include "tst_sim_pane_actions.moc"
} // namespace tst_sim_pane_actions
