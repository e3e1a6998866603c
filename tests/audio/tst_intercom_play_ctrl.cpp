// The audio control bar: its controls per mode and voice state, its signals, the
// sliders' rules, and a refused volume on the two-way audio screen.
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "audio_fixture.h"
#include "intercom_form.h"
#include "intercom_play_ctrl.h"
#include "notices.h"
#include "test_main.h"
#include "txt_err_code.h"
#include "ui_intercom_play_ctrl.h"

namespace tst_intercom_play_ctrl {

using namespace AudioFixture;

namespace {

// Each control as "name:enabled,ticked,visible" and the tooltips.
QStringList Describe(IntercomPlayCtrl& bar)
{
    QStringList out;
    const auto add = [&](const char* name, QWidget* w, bool ticked) {
        // isVisibleTo() tells whether the control would show if the bar did. states() never shows
        // the bar, so isVisible() would report every control as hidden.
        if (!w->isVisibleTo(&bar)) {
            out << QString("%1:hidden").arg(name);
            return;
        }
        // An enabled, ticked button gives "btnMic:ET Stop Two-way Audio". A slider's tooltip is
        // left out because it holds the volume, not a fixed text.
        out << QString("%1:%2%3%4")
                   .arg(name)
                   .arg(w->isEnabled() ? "E" : "-")
                   .arg(ticked ? "T" : "-")
                   .arg(w->toolTip().isEmpty() || qobject_cast<QSlider*>(w) ? QString() : " " + w->toolTip());
    };
    Ui::IntercomPlayCtrl* ui = bar.ui;
    // The order of these calls is the order of the expected lists in states_data().
    add("btnSpeakerVol", ui->btnSpeakerVol, ui->btnSpeakerVol->isChecked());
    add("sldSpeaker", ui->sldSpeaker, false);
    add("btnMicVol", ui->btnMicVol, ui->btnMicVol->isChecked());
    add("sldMic", ui->sldMic, false);
    add("btnMic", ui->btnMic, ui->btnMic->isChecked());
    add("btnSpeaker", ui->btnSpeaker, ui->btnSpeaker->isChecked());
    return out;
}

} // namespace

// Most tests feed the bar hand-made voice states and need no site; refusedVolume() builds its own
// because there the volume goes to the service.
class TstIntercomPlayCtrl : public QObject
{
    Q_OBJECT
private slots:
    void states_data();
    void states();
    void buttonSignals();
    void libraryVolume_data();
    void libraryVolume();
    void refusedVolume();
};

void TstIntercomPlayCtrl::states_data()
{
    QTest::addColumn<bool>("talkMode");
    QTest::addColumn<int>("situation"); // 0 idle, 1 running with the microphone closed, the speaker open
    QTest::addColumn<QStringList>("controls");
    // On the two volume buttons a tick means off, so it goes with "Turn Audio On". On btnMic and
    // btnSpeaker a tick means running.
    QTest::newRow("talk mode, no talk") << true << 0
                                        << QStringList{"btnSpeakerVol:-T Turn Audio On", "sldSpeaker:--",
                                               "btnMicVol:-T Turn MIC On", "sldMic:--", "btnMic:-- Start Two-way Audio",
                                               "btnSpeaker:hidden"};
    // With the microphone closed its slider stays disabled during the talk, while the button stays
    // enabled so that it can be opened.
    QTest::newRow("talk mode, talk running")
        << true << 1
        << QStringList{"btnSpeakerVol:E- Turn Audio Off", "sldSpeaker:E-", "btnMicVol:ET Turn MIC On", "sldMic:--",
               "btnMic:ET Stop Two-way Audio", "btnSpeaker:hidden"};
    // Unlike btnMic without a talk, btnSpeaker is enabled when idle, as a broadcast can be started
    // from the bar.
    QTest::newRow("broadcast mode, no broadcast")
        << false << 0
        << QStringList{"btnSpeakerVol:hidden", "sldSpeaker:hidden", "btnMicVol:-T Turn MIC On", "sldMic:--",
               "btnMic:hidden", "btnSpeaker:E- Start Voice Broadcast"};
    QTest::newRow("broadcast mode, broadcast running")
        << false << 1
        << QStringList{"btnSpeakerVol:hidden", "sldSpeaker:hidden", "btnMicVol:ET Turn MIC On", "sldMic:--",
               "btnMic:hidden", "btnSpeaker:ET Stop Voice Broadcast"};
}

void TstIntercomPlayCtrl::states()
{
    QFETCH(bool, talkMode);
    QFETCH(int, situation);
    QFETCH(QStringList, controls);
    IntercomPlayCtrl bar;
    bar.SetTalkMode(talkMode);
    CVoiceStateInfo state;
    if (situation == 1) {
        // Talk and broadcast are both set running, so each mode must show its own part and hide
        // the other's controls.
        state = TalkState(kGateAudio);
        state.nTalkSpeaker = 1;
        CBroadcastChn chn;
        chn.lChnId = kNvrAudio;
        state.lBroadcastActive = 1;
        state.lstBroadcast.push_back(chn);
    }
    bar.UpdateState(state);
    QCOMPARE(Describe(bar), controls);
}

void TstIntercomPlayCtrl::buttonSignals()
{
    IntercomPlayCtrl bar;
    QSignalSpy talk(&bar, &IntercomPlayCtrl::ctrl_intercom);
    QSignalSpy mute(&bar, &IntercomPlayCtrl::set_mute);
    QSignalSpy silent(&bar, &IntercomPlayCtrl::set_silent);
    QSignalSpy broadcast(&bar, &IntercomPlayCtrl::ctrl_broadcast);
    CVoiceStateInfo state = TalkState(kGateAudio);
    // Microphone and speaker start open, so a click on either volume button asks to close it and
    // both signals carry true.
    state.nTalkMic = 1;
    state.nTalkSpeaker = 1;
    bar.UpdateState(state);
    bar.show();
    QTest::mouseClick(bar.ui->btnMic, Qt::LeftButton);
    QCOMPARE(talk.count(), 1);
    // The leading false asks for a stop, as the talk is running; the broadcast button below sends
    // true from idle.
    QCOMPARE(talk.at(0), (QList<QVariant>{false, true}));
    QTest::mouseClick(bar.ui->btnMicVol, Qt::LeftButton);
    QTest::mouseClick(bar.ui->btnSpeakerVol, Qt::LeftButton);
    QCOMPARE(mute.at(0).at(0).toBool(), true);
    QCOMPARE(silent.at(0).at(0).toBool(), true);
    // Broadcast mode: the broadcast button can start one.
    bar.SetTalkMode(false);
    // An empty state ends the talk as well, so the broadcast button is tested from idle.
    bar.UpdateState(CVoiceStateInfo());
    QTest::mouseClick(bar.ui->btnSpeaker, Qt::LeftButton);
    QCOMPARE(broadcast.count(), 1);
    QCOMPARE(broadcast.at(0).at(0).toBool(), true);
}

void TstIntercomPlayCtrl::libraryVolume_data()
{
    QTest::addColumn<int>("speakerOpen");
    QTest::addColumn<int>("volume");
    QTest::addColumn<QList<int>>("sent");
    QTest::newRow("speaker on") << 1 << 60 << QList<int>{60};
    // A closed speaker gets no volume sent, yet the slider's tooltip still follows to 60.
    QTest::newRow("speaker off") << 0 << 60 << QList<int>();
    // 400 is cut to the slider's upper end, so 255 is both sent and shown.
    QTest::newRow("beyond the range") << 1 << 400 << QList<int>{255};
}

void TstIntercomPlayCtrl::libraryVolume()
{
    QFETCH(int, speakerOpen);
    QFETCH(int, volume);
    QFETCH(QList<int>, sent);
    IntercomPlayCtrl bar;
    CVoiceStateInfo state = TalkState(kGateAudio);
    state.nTalkSpeaker = 1;
    bar.UpdateState(state); // slider at 100
    // Attached after the first update so that a signal from the initial slider setting is not
    // counted.
    QSignalSpy speaker(&bar, &IntercomPlayCtrl::set_speaker_vol);
    state.nTalkSpeaker = speakerOpen;
    state.nSpeakerVol = volume;
    // A volume coming from the library moves the slider, and that move is sent out again through
    // set_speaker_vol: 100 to 60 gives one signal with 60.
    bar.UpdateState(state);
    QList<int> got;
    for (const QList<QVariant>& args : speaker)
        got << args.at(0).toInt();
    QCOMPARE(got, sent);
    // Told again with the same volume: nothing more.
    bar.UpdateState(state);
    // The slider already stands at this value, so the repeat must add no signal; otherwise each
    // state update would cause another volume call.
    QCOMPARE(speaker.count(), sent.size());
    QCOMPARE(bar.ui->sldSpeaker->toolTip(), QString::number(qBound(0, volume, 255)));
}

void TstIntercomPlayCtrl::refusedVolume()
{
    UseSmallMediaClips();
    // Declared before the form, so it is destroyed after it and the form never outlives the
    // service it talks to.
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login(), 0);
    Notices notices;
    IntercomForm form;
    CVoiceStateInfo state = TalkState(kGateAudio);
    state.nTalkSpeaker = 1;
    // The speaker must be open in this state, or the slider would be disabled and the check below
    // would fail.
    form.SetVoiceStatus(&state);
    QSlider* slider = form.findChild<IntercomPlayCtrl*>()->ui->sldSpeaker;
    QVERIFY(slider->isEnabled());
    SimControl::ClearCalls();
    // Set after the form has its state, so the refusal meets the volume change made by the test.
    SimControl::ForceResult("AvSetSpeakerVolume", SVC_ERR_FAILED, 1);
    slider->setValue(77);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_FAILED)});
    // A refusal is reported once, but the slider keeps 77 and does not jump back.
    QCOMPARE(slider->value(), 77);
    // One call in all: the refused volume is not retried, and showing the notice sends nothing
    // more.
    QCOMPARE(Calls("AvSetSpeakerVolume"), 1);
}

HALVERN_TEST_MAIN(TstIntercomPlayCtrl)
#include "tst_intercom_play_ctrl.moc"
} // namespace tst_intercom_play_ctrl
