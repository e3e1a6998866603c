// The device configuration dialog against the stand-in and the media engine: channel
// choice, page loads, the Image page's sends and failures, closing and destruction.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>

#include "cfg_fixture.h"
#include "client_codes.h"
#include "dev_encode_cfg.h"
#include "next_dialog.h"
#include "notices.h"
#include "other_program.h"
#include "test_main.h"
#include "txt_err_code.h"

namespace tst_dev_encode_cfg {

using namespace CfgFixture;

namespace {

// Checks the configuration dialog by what it asks of the service: each test opens it for a device,
// works its widgets and compares the logged calls and the notices with what is expected. Site,
// notice recorder and call log start afresh for each test, and the log is cleared again wherever
// only later calls matter. Setting the device loads the first online channel, starting a preview
// and reading the image values; after that each change on the Image page sends all seven values
// together.
const long long kNvrA = 1;      // recorder: channels 1-13 status 0, then 2014, 5095, 2005
const long long kIpcGate = 3;   // camera, one video channel
const long long kNvrOld = 17;   // recorder, every channel offline
const char* const kNoConfig = "Failed to obtain configurations.";
const int kDefault = 128;
const char* const kGone = "This device has been deleted, possibly by another client. Nothing was saved.";
const char* const kGoneUnsaved = "This device has been deleted, possibly by another client.";

// "delete <device>".
OtherProgram::Commands Commands()
{
    return {
        {"delete", 1, [](const OtherProgram::Words& words) {
             // The word after the command is the device id, as in "delete 3"; the service's result
             // is the answer the test gets back.
             std::list<long long> gone{words.Id(0)};
             return OtherProgram::Answer(Svc()->DevDelElements(gone));
         }},
    };
}

unsigned int LogTotal()
{
    unsigned int total = 0;
    // A failed query gives the largest unsigned value rather than 0, which would pass for an empty
    // log.
    return Svc()->LogQueryElement("", &total) == 0 ? total : ~0u;
}

// Searches all descendants by object name and type, and gives null when either does not match.
// Renaming a widget in the form therefore breaks these tests at run time, not when they are built.
template <class T> T* Child(QWidget* dlg, const char* name)
{
    return dlg->findChild<T*>(QLatin1String(name));
}

QStringList TabTexts(QWidget* dlg)
{
    QTabWidget* tabs = Child<QTabWidget>(dlg, "tabWidget");
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        out << tabs->tabText(i);
    return out;
}

// In the order that Image and ImageArgs use: brightness, saturation, contrast, sharpness, 2D and
// 3D noise reduction, rotation.
QList<int> Defaults(int rotation = 0)
{
    return {kDefault, kDefault, kDefault, kDefault, kDefault, kDefault, rotation};
}

// A small site: a recorder whose channels have statuses 0, 2014, 0, a camera without
// channels and a recorder without online channels.
const char* const kSmallSite = R"({"orgs": [{"id": 100, "name": "Site"}],
    "devices": [{"id": 1, "org": 100, "name": "Rec", "type": 1, "channels": [{"kind": 0, "cap": 1, "count": 3, "statuses": [0, 2014, 0]}]},
                {"id": 2, "org": 100, "name": "Cam", "type": 2, "channels": []},
                {"id": 3, "org": 100, "name": "Off", "type": 36869, "channels": [{"kind": 0, "cap": 1, "count": 2, "statuses": [2005, 5095]}]}]})";

} // namespace

class TstDevEncodeCfg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opening_data();
    void opening();
    void recorderOffersOnlineChannels();
    void noChannel_data();
    void noChannel();
    void smartCodingName_data();
    void smartCodingName();
    void failedReadRetries();
    void channelSwitchOnEncodingTab();
    void failedPreviewStillReads();
    void dragSendsOnceAtRelease();
    void pageStepsAndRotation();
    void recorderKeepsHidden3D();
    void sendFailures_data();
    void sendFailures();
    void storedValuesOutsideRanges();
    void survivesRestart();
    void closeAndDestroy();
    void deviceDeletedElsewhere_data();
    void deviceDeletedElsewhere();

private:
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

void TstDevEncodeCfg::initTestCase()
{
    UseSmallMediaClips();
}

void TstDevEncodeCfg::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices = new Notices;
    // Last, so that the calls made by the login are not counted among those of the dialog.
    SimControl::ClearCalls();
}

void TstDevEncodeCfg::cleanup()
{
    // The result is kept and checked at the very end, because a failing check returns at once and
    // would skip the deletes, leaving the old site alive for the next test. Events are flushed
    // while the recorder and the site still exist.
    const bool dialogsCame = DisarmNextDialogs();
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_notices;
    m_notices = nullptr;
    delete m_site;
    m_site = nullptr;
    QVERIFY2(dialogsCame, "an awaited dialog never opened");
}

void TstDevEncodeCfg::opening_data()
{
    QTest::addColumn<long long>("device");
    QTest::addColumn<bool>("combo");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("sub");
    QTest::addColumn<QString>("third");
    QTest::newRow("camera") << kIpcGate << false << 0 << "Enable Sub Stream" << "Enable Third Stream";
    // Of the recorder's 16 channels only the 13 with status 0 are offered. A camera has no channel
    // list, and its stream groups carry other titles.
    QTest::newRow("recorder") << kNvrA << true << 13 << "Sub Stream" << "Third Stream";
}

void TstDevEncodeCfg::opening()
{
    QFETCH(long long, device);
    QFETCH(bool, combo);
    QFETCH(int, items);
    QFETCH(QString, sub);
    QFETCH(QString, third);
    CDevEncodeCfg dlg;
    dlg.SetDeviceInfo(Device(device));
    QCOMPARE(dlg.DeviceInfo().lId, device);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Configuration"));
    // 965 wide, wider only where the encoding columns' texts need it in the font.
    QCOMPARE(dlg.height(), 606);
    QVERIFY(dlg.width() >= 965);
    QVERIFY(dlg.findChild<QWidget*>("encodeColumn3")->geometry().right() < dlg.width());
    QCOMPARE(TabTexts(&dlg), QStringList({"Image", "Encoding"}));
    QCOMPARE(Child<QTabWidget>(&dlg, "tabWidget")->currentIndex(), 0);
    // The dialog is never shown here, so isVisible would be false for every child; isHidden tells
    // what was hidden on purpose. One flag covers two opposite cases: a recorder shows the channel
    // list and hides the 3D noise reduction.
    QCOMPARE(!Child<QComboBox>(&dlg, "oNvrChanlistcombo")->isHidden(), combo);
    QCOMPARE(Child<QComboBox>(&dlg, "oNvrChanlistcombo")->count(), items);
    QCOMPARE(Child<QSlider>(&dlg, "oReduction3DSlider")->isHidden(), combo);
    QCOMPARE(Child<QLabel>(&dlg, "oReduction3Dlabel")->isHidden(), combo);
    QCOMPARE(Child<QGroupBox>(&dlg, "oSubGroup")->title(), sub);
    QCOMPARE(Child<QGroupBox>(&dlg, "oThirdGroup")->title(), third);
    // One preview start on the Image page's frame, main stream, and one read, with the full id.
    const CHN_ID chn = Chn(device, 1);
    QCOMPARE(ArgsOf("AvPlayLive"),
        QStringList{QStringLiteral("chn=%1 %2 stream=0").arg(chn).arg(Wnd(Child<QWidget>(&dlg, "frame_image")))});
    QCOMPARE(ArgsOf("DevGetImageInfo"), QStringList{QStringLiteral("chn=%1").arg(chn)});
    QCOMPARE(Child<QSlider>(&dlg, "oBrightnessSlider")->value(), kDefault);
    // Filling the sliders from the device's values must not itself count as a change and send them
    // back.
    QVERIFY(ArgsOf("DevSetImageInfo").isEmpty());
    // Notices may come by a timer, so due timers run first; otherwise a late notice would slip
    // past the check.
    RunTimersDueWithin(10);
    QVERIFY(m_notices->texts.isEmpty());
}

void TstDevEncodeCfg::recorderOffersOnlineChannels()
{
    QVERIFY(LoadSite(*m_site, kSmallSite));
    CDevEncodeCfg dlg;
    dlg.SetDeviceInfo(Device(1));
    QComboBox* combo = Child<QComboBox>(&dlg, "oNvrChanlistcombo");
    // With statuses 0, 2014 and 0, only channels 1 and 3 are offered. The second item holds 1, its
    // place in the list, and yet stands for channel 3: taking the item's place plus one as the
    // channel number would wrongly open channel 2.
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QStringLiteral("Rec-CH03"));
    QCOMPARE(combo->itemData(1).toInt(), 1);
    QCOMPARE(ArgsOf("DevGetImageInfo"), QStringList{QStringLiteral("chn=%1").arg(Chn(1, 1))});
    // Leaves only the calls of the switch below, without those of the first channel.
    SimControl::ClearCalls();
    combo->setCurrentIndex(1);
    QCOMPARE(ArgsOf("DevGetImageInfo"), QStringList{QStringLiteral("chn=%1").arg(Chn(1, 3))});
    QCOMPARE(ArgsOf("AvPlayLive").size(), 1);
    QVERIFY(ArgsOf("AvPlayLive").first().startsWith(QStringLiteral("chn=%1 ").arg(Chn(1, 3))));
}

void TstDevEncodeCfg::noChannel_data()
{
    QTest::addColumn<bool>("small");
    QTest::addColumn<long long>("device");
    QTest::newRow("recorder without channels of status 0") << false << kNvrOld;
    QTest::newRow("camera without channels") << true << 2LL;
    // An offline channel and a channel with any other non-zero status both count as unusable.
    QTest::newRow("cloud recorder with statuses 2005 and 5095") << true << 3LL;
}

void TstDevEncodeCfg::noChannel()
{
    QFETCH(bool, small);
    QFETCH(long long, device);
    if (small)
        QVERIFY(LoadSite(*m_site, kSmallSite));
    CDevEncodeCfg dlg;
    dlg.SetDeviceInfo(Device(device));
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Failed to obtain channel info."});
    QCOMPARE(m_notices->types, QList<int>{0});
    // With no channel to work on, the pages are locked and neither a read nor a preview is tried,
    // so there is exactly one notice.
    QVERIFY(!Child<QTabWidget>(&dlg, "tabWidget")->isEnabled());
    QVERIFY(ArgsOf("DevGetImageInfo").isEmpty());
    QVERIFY(ArgsOf("AvPlayLive").isEmpty());
}

void TstDevEncodeCfg::smartCodingName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    // Only this exact name is taken over; a near match and an empty name both fall back to the
    // built-in label.
    QTest::newRow("smart encoding") << "Smart Encoding" << "Smart Encoding";
    QTest::newRow("other name") << "Smart Coding" << "U-Code";
    QTest::newRow("none") << "" << "U-Code";
}

void TstDevEncodeCfg::smartCodingName()
{
    QFETCH(QString, name);
    QFETCH(QString, label);
    CCustomizedInfo info;
    info.strSmartCodingName = name.toStdString();
    // Set before the dialog is built: no device is given to it here, so the labels must be right
    // after construction alone.
    SimControl::SetCustomisedInfo(info);
    CDevEncodeCfg dlg;
    for (const char* ucode : {"labelUcode", "labelUcode2", "labelUcode3"})
        QCOMPARE(Child<QLabel>(&dlg, ucode)->text(), label);
}

// A failed read leaves the page unloaded and unconnected; choosing it again reads again.
void TstDevEncodeCfg::failedReadRetries()
{
    // Forces result 1 for one call only; the second read, further down, succeeds.
    SimControl::ForceResult("DevGetImageInfo", 1, 1);
    CDevEncodeCfg dlg;
    dlg.SetDeviceInfo(Device(kIpcGate));
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{kNoConfig});
    QSlider* bright = Child<QSlider>(&dlg, "oBrightnessSlider");
    // The slider moves, but the page is not loaded, so nothing is sent. Sending here would
    // overwrite the device with values it never gave.
    bright->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QVERIFY(ArgsOf("DevSetImageInfo").isEmpty());

    QTabWidget* tabs = Child<QTabWidget>(&dlg, "tabWidget");
    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(0);
    QCOMPARE(ArgsOf("DevGetImageInfo").size(), 2);
    QCOMPARE(ArgsOf("AvPlayLive").size(), 2);
    QCOMPARE(bright->value(), kDefault);
    bright->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // The successful read put the slider back to 128, dropping the step made before it, so one
    // step gives 129. A single send also shows that the retry connected the slider once.
    QCOMPARE(ArgsOf("DevSetImageInfo"),
        QStringList{ImageArgs(Chn(kIpcGate, 1), {129, kDefault, kDefault, kDefault, kDefault, kDefault, 0})});
    // Away and back: loaded, so nothing is read again.
    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(0);
    QCOMPARE(ArgsOf("DevGetImageInfo").size(), 2);
}

void TstDevEncodeCfg::channelSwitchOnEncodingTab()
{
    CDevEncodeCfg dlg;
    dlg.SetDeviceInfo(Device(kNvrA));
    QTabWidget* tabs = Child<QTabWidget>(&dlg, "tabWidget");
    tabs->setCurrentIndex(1);
    SimControl::ClearCalls();
    Child<QComboBox>(&dlg, "oNvrChanlistcombo")->setCurrentIndex(1);
    // Changing the channel returns to the Image page, which is then loaded for the new channel at
    // once.
    QCOMPARE(tabs->currentIndex(), 0);
    const CHN_ID second = Chn(kNvrA, 2);
    QCOMPARE(ArgsOf("DevGetImageInfo"), QStringList{QStringLiteral("chn=%1").arg(second)});
    QCOMPARE(ArgsOf("AvPlayLive").size(), 1);
    // The first channel's connections went before the new ones were made.
    Child<QSlider>(&dlg, "oContrastSlider")->triggerAction(QAbstractSlider::SliderPageStepSub);
    // One step down from 128 gives 127, sent once and for the second channel. A connection left
    // from the first channel would show up as a further call.
    QCOMPARE(ArgsOf("DevSetImageInfo"),
        QStringList{ImageArgs(second, {kDefault, kDefault, 127, kDefault, kDefault, kDefault, 0})});
}

void TstDevEncodeCfg::failedPreviewStillReads()
{
    SimControl::ForceResult("AvPlayLive", 2020, 1);
    CDevEncodeCfg dlg;
    dlg.SetDeviceInfo(Device(kIpcGate));
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Media stream not ready."});
    QCOMPARE(m_notices->types, QList<int>{0});
    // Preview and configuration are independent: the values are still read and the sliders still
    // connected, as the send below shows.
    QCOMPARE(ArgsOf("DevGetImageInfo").size(), 1);
    Child<QSlider>(&dlg, "oSharpnessSlider")->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(ArgsOf("DevSetImageInfo").size(), 1);
}

void TstDevEncodeCfg::dragSendsOnceAtRelease()
{
    // Seven different values, so that one sent in the wrong place would be noticed.
    QVERIFY(SimControl::SetChannelConfig(Chn(kIpcGate, 1), Image({10, 20, 30, 40, 50, 60, 2})));
    CDevEncodeCfg dlg;
    dlg.SetDeviceInfo(Device(kIpcGate));
    QSlider* slider = Child<QSlider>(&dlg, "oSaturationSlider");
    QCOMPARE(slider->value(), 20);
    slider->setSliderDown(true);
    // Positions passed on the way must not reach the device; only the last one, 200, is sent when
    // the slider is let go.
    for (int v : {60, 120, 200})
        slider->setSliderPosition(v);
    QVERIFY(ArgsOf("DevSetImageInfo").isEmpty());
    slider->setSliderDown(false);
    QCOMPARE(ArgsOf("DevSetImageInfo"), QStringList{ImageArgs(Chn(kIpcGate, 1), {10, 200, 30, 40, 50, 60, 2})});
    // A second drag sends once again: the release connected the slider back once.
    slider->setSliderDown(true);
    slider->setSliderPosition(100);
    slider->setSliderDown(false);
    slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // One send for the first release, one for the second with 100, and one for the step to 101. A
    // slider connected twice by the releases would send the step twice and make it four.
    QCOMPARE(ArgsOf("DevSetImageInfo").size(), 3);
    QCOMPARE(ArgsOf("DevSetImageInfo").last(), ImageArgs(Chn(kIpcGate, 1), {10, 101, 30, 40, 50, 60, 2}));
}

void TstDevEncodeCfg::pageStepsAndRotation()
{
    CDevEncodeCfg dlg;
    dlg.SetDeviceInfo(Device(kIpcGate));
    QComboBox* rotation = Child<QComboBox>(&dlg, "oMirrorCombox");
    QStringList texts;
    for (int i = 0; i < rotation->count(); ++i) {
        texts << rotation->itemText(i);
        // The item's place is also its rotation code, so items can't be reordered without changing
        // what is sent.
        QCOMPARE(rotation->itemData(i).toInt(), i);
    }
    QCOMPARE(texts, QStringList({"Normal", "Flip Vertical", "Flip Horizontal", QString::fromUtf8("180\u00B0"),
                                 QString::fromUtf8("90\u00B0 Clockwise"), QString::fromUtf8("90\u00B0 Anti-clockwise")}));
    QSlider* slider = Child<QSlider>(&dlg, "oReduction2DSlider");
    // A single step of 0 makes the arrow keys do nothing, while a page step changes the value by
    // 1.
    QCOMPARE(slider->singleStep(), 0);
    QTest::keyClick(slider, Qt::Key_Right);
    QVERIFY(ArgsOf("DevSetImageInfo").isEmpty());
    slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    rotation->setCurrentIndex(4);
    const CHN_ID chn = Chn(kIpcGate, 1);
    // Each send carries the page's current state and not only the value changed: the third call
    // has rotation 4 together with the 130 reached by the two steps before it.
    QCOMPARE(ArgsOf("DevSetImageInfo"),
        QStringList({ImageArgs(chn, {kDefault, kDefault, kDefault, kDefault, 129, kDefault, 0}),
                     ImageArgs(chn, {kDefault, kDefault, kDefault, kDefault, 130, kDefault, 0}),
                     ImageArgs(chn, {kDefault, kDefault, kDefault, kDefault, 130, kDefault, 4})}));
}

void TstDevEncodeCfg::recorderKeepsHidden3D()
{
    const CHN_ID chn = Chn(kNvrA, 1);
    // The 77 differs from the default 128, so a hidden slider that was reset or left out would
    // show in the values sent.
    QVERIFY(SimControl::SetChannelConfig(chn, Image({1, 2, 3, 4, 5, 77, 1})));
    CDevEncodeCfg dlg;
    dlg.SetDeviceInfo(Device(kNvrA));
    QVERIFY(Child<QSlider>(&dlg, "oReduction3DSlider")->isHidden());
    Child<QSlider>(&dlg, "oBrightnessSlider")->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(ArgsOf("DevSetImageInfo"), QStringList{ImageArgs(chn, {2, 2, 3, 4, 5, 77, 1})});
}

void TstDevEncodeCfg::sendFailures_data()
{
    QTest::addColumn<bool>("pinned");
    QTest::addColumn<int>("code");
    QTest::newRow("forced failure") << false << 1;
    QTest::newRow("without the configuration right") << true << 2026;
}

// A refused send tells so and keeps the operator's values; nothing is read back.
void TstDevEncodeCfg::sendFailures()
{
    QFETCH(bool, pinned);
    QFETCH(int, code);
    const CHN_ID chn = Chn(kIpcGate, 1);
    // One row takes a right away from the channel, so the service itself refuses with 2026; the
    // other forces one failing call. Both must look the same to the operator, with only the logged
    // result telling them apart.
    if (pinned)
        SimControl::SetChannelRights(chn, 0x3);
    else
        SimControl::ForceResult("DevSetImageInfo", code, 1);
    CDevEncodeCfg dlg;
    dlg.SetDeviceInfo(Device(kIpcGate));
    QSlider* slider = Child<QSlider>(&dlg, "oBrightnessSlider");
    slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Configuration Failed."});
    QCOMPARE(m_notices->types, QList<int>{0});
    const std::vector<SimControl::Call> sent = SimControl::CallsOf("DevSetImageInfo");
    QCOMPARE(int(sent.size()), 1);
    QCOMPARE(sent.front().result, code);
    QCOMPARE(slider->value(), kDefault + 1);
    // Counted before the test's own read below, which is the same operation.
    QCOMPARE(ArgsOf("DevGetImageInfo").size(), 1);
    CImageBean stored;
    QCOMPARE(Svc()->DevGetImageInfo(chn, stored), 0);
    // The slider stays at 129 while the device still has 128, so the operator can try again
    // without setting the value anew.
    QCOMPARE(stored.brightness, kDefault);
}

// Values outside the sliders' range show and go at the bound; a rotation outside the
// codes leaves no item current and goes back as the device gave it.
void TstDevEncodeCfg::storedValuesOutsideRanges()
{
    const CHN_ID chn = Chn(kIpcGate, 1);
    // 300 and -5 lie beyond the sliders' bounds of 255 and 0, and 9 is none of the rotation codes
    // 0 to 5.
    QVERIFY(SimControl::SetChannelConfig(chn, Image({300, -5, 10, 10, 10, 10, 9})));
    CDevEncodeCfg dlg;
    dlg.SetDeviceInfo(Device(kIpcGate));
    QCOMPARE(Child<QSlider>(&dlg, "oBrightnessSlider")->value(), 255);
    QCOMPARE(Child<QSlider>(&dlg, "oSaturationSlider")->value(), 0);
    QCOMPARE(Child<QComboBox>(&dlg, "oMirrorCombox")->currentIndex(), -1);
    Child<QSlider>(&dlg, "oContrastSlider")->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // Changing only the contrast, 10 to 11, also sends the bounded 255 and 0 in place of 300 and
    // -5. The rotation has no item to be read from, so its 9 must be kept from the read.
    QCOMPARE(ArgsOf("DevSetImageInfo"), QStringList{ImageArgs(chn, {255, 0, 11, 10, 10, 10, 9})});
    CImageBean stored;
    QCOMPARE(Svc()->DevGetImageInfo(chn, stored), 0);
    QCOMPARE(stored.rotation, 9);
    QCOMPARE(stored.contrast, 11);
}

void TstDevEncodeCfg::survivesRestart()
{
    const CHN_ID chn = Chn(kNvrA, 2);
    {
        // The dialog lives in a block of its own, so it is gone, with its previews stopped, before
        // the service restarts.
        CDevEncodeCfg dlg;
        dlg.SetDeviceInfo(Device(kNvrA));
        Child<QComboBox>(&dlg, "oNvrChanlistcombo")->setCurrentIndex(1);
        Child<QComboBox>(&dlg, "oMirrorCombox")->setCurrentIndex(5);
    }
    SimControl::FlushEvents(kServiceWaitMs);
    QCOMPARE(RestartService(), 0);
    CImageBean stored;
    QCOMPARE(Svc()->DevGetImageInfo(chn, stored), 0);
    // Only the second channel was changed; the first is checked too, so that a value stored under
    // the wrong channel would be found.
    QCOMPARE(stored, Image(Defaults(5)));
    QCOMPARE(Svc()->DevGetImageInfo(Chn(kNvrA, 1), stored), 0);
    QCOMPARE(stored, Image(Defaults()));
    // The demo site again: every channel reads the defaults.
    QVERIFY(SimControl::SetChannelConfig(Chn(kNvrA, 1), Image({1, 1, 1, 1, 1, 1, 1})));
    // Channel 2 still has its rotation of 5 and channel 1 was just set to ones, so the reset has
    // something to undo on both.
    QVERIFY(SimControl::ResetSite());
    QCOMPARE(Svc()->DevGetImageInfo(chn, stored), 0);
    QCOMPARE(stored, Image(Defaults()));
    QCOMPARE(Svc()->DevGetImageInfo(Chn(kNvrA, 1), stored), 0);
    QCOMPARE(stored, Image(Defaults()));
}

// The title bar's close button ends exec(); destruction stops both previews, the OSD
// one although it never started; nothing is logged at level 3 or above.
void TstDevEncodeCfg::closeAndDestroy()
{
    QString imageWnd;
    QString osdWnd;
    {
        CDevEncodeCfg dlg;
        dlg.SetDeviceInfo(Device(kIpcGate));
        // The window ids are taken while the widgets exist, as the calls to compare come after the
        // dialog is gone.
        imageWnd = Wnd(Child<QWidget>(&dlg, "frame_image"));
        osdWnd = Wnd(Child<QWidget>(&dlg, "oLivePlayWidget"));
        bool closed = false;
        OnNextDialog([&closed](QDialog* shown) {
            closed = true;
            Child<QPushButton>(shown, "FrameClose")->click();
        });
        QCOMPARE(dlg.exec(), 0);
        QVERIFY(closed);
        QVERIFY(!TabTexts(&dlg).contains(QStringLiteral("OSD")));
        // The last statement of the block, so that what is logged afterwards comes from the
        // destructor alone.
        SimControl::ClearCalls();
    }
    QStringList stops;
    for (const SimControl::Call& call : SimControl::Calls()) {
        if (call.name == "AvStopPlay" || call.name == "AvSetGpuDraw")
            stops << QString::fromStdString(call.name + " " + call.args);
    }
    // Filtering for both names also proves that no drawing call is made during destruction, and
    // the list fixes the order: image preview first, then the other.
    QCOMPARE(stops, QStringList({"AvStopPlay " + imageWnd, "AvStopPlay " + osdWnd}));
    for (const QString& line : SimControl::LogLines())
        QVERIFY2(!QRegularExpression(QStringLiteral("^L[3-9] ")).match(line).hasMatch(), qPrintable(line));
}

void TstDevEncodeCfg::deviceDeletedElsewhere_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("text");
    // "Nothing was saved." only to an operator whose change was refused.
    QTest::newRow("no change") << "" << kGoneUnsaved;
    QTest::newRow("image slider") << "image" << kGone;
    QTest::newRow("encoding save") << "encoding" << kGone;
}

// The device deleted by another program while its dialog is open: the preview stops and
// the dialog says the device is gone once the deletion arrives, or at the change made
// before; nothing is sent and no change is logged.
void TstDevEncodeCfg::deviceDeletedElsewhere()
{
    QFETCH(QString, change);
    QFETCH(QString, text);
    CDevEncodeCfg dlg;
    dlg.SetDeviceInfo(Device(kIpcGate));
    QTabWidget* tabs = Child<QTabWidget>(&dlg, "tabWidget");
    // The encoding page is opened while the device still exists, so that it is loaded and its save
    // button can be tried after the deletion.
    if (change == QLatin1String("encoding"))
        tabs->setCurrentIndex(1);
    OtherProgram other(m_site->Path());
    QVERIFY(other.Ready());
    // Anything told while opening is let through and thrown away, leaving only notices about the
    // deletion.
    m_notices->Settle();
    m_notices->texts.clear();
    m_notices->types.clear();
    QCOMPARE(other.Make("delete " + QByteArray::number(kIpcGate)), 0LL);
    // Taken after the deletion, so that its own log entry is already included in the count.
    const unsigned int logged = LogTotal();
    SimControl::ClearCalls();
    if (change == QLatin1String("encoding"))
        Child<QPushButton>(&dlg, "oEncodeCfgBtn")->click();
    else if (change == QLatin1String("image"))
        Child<QSlider>(&dlg, "oSharpnessSlider")->triggerAction(QAbstractSlider::SliderPageStepAdd);
    const QString frame = Wnd(Child<QWidget>(&dlg, "frame_image"));
    // With no change made, the stop comes when the deletion's event arrives; with a change, it may
    // come from either, so all three rows wait for the same call.
    QTRY_VERIFY_WITH_TIMEOUT(ArgsOf("AvStopPlay").contains(frame), kServiceWaitMs);
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{QCoreApplication::translate("CDevEncodeCfg", text.toUtf8().constData())});
    QCOMPARE(m_notices->types, QList<int>{0});
    QVERIFY(!tabs->isEnabled());
    // The deletion's own event tells nothing more.
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    RunTimersDueWithin(10);
    // The change and the event both reveal the deletion, but the operator is told once. Events and
    // due timers are run first to give a second notice the chance to appear.
    QCOMPARE(m_notices->texts.size(), 1);
    QVERIFY(ArgsOf("DevSetImageInfo").isEmpty());
    QVERIFY(ArgsOf("DevSetEncodeInfo").isEmpty());
    // The preview's stop is the one entry, and it names the channel it played.
    unsigned int total = 0;
    QCOMPARE(Svc()->LogQueryElement("", &total), 0);
    // Exactly one more entry than before: a further one would mean that a refused change had been
    // logged as made.
    QCOMPARE(total, logged + 1);
    std::list<CLogBean> logs;
    QCOMPARE(Svc()->LogGetElement(0, 1, logs), 0);
    QCOMPARE(logs.size(), size_t(1));
    // The entry still names the channel, although its device no longer exists when the preview
    // stops.
    QCOMPARE(logs.front().strP1, std::string("IPC-Gate-CH01"));
}

// Both the tests and the commands for the second program go through this entry point, so a new
// command needs only a row in the table above.
static int RunDevEncodeCfg(int argc, char** argv)
{
    return OtherProgram::Main<TstDevEncodeCfg>(argc, argv, OtherProgram::Table(Commands()));
}

HALVERN_TEST_RUN(RunDevEncodeCfg)
#include "tst_dev_encode_cfg.moc"
} // namespace tst_dev_encode_cfg
