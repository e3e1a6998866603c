// The alarm pop-up window: opening and closing its two pages, the alarm-sound switch
// and its picture, "Display Link Video", and a double-click on an alarm.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "alarm_record_view_ex.h"
#include "custom_check.h"
#include "frame_pop.h"
#include "pop_alarm_list.h"
#include "pop_info.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_frame_pop {

namespace {

// Each test drives a FramePop made without a parent, over a freshly logged-in TestSite; init
// builds both and cleanup takes them down in reverse. The tests act through the window's slots and
// buttons, one of which belongs to the PopInfo singleton, and check page, title and visibility.
// The sound tests compare two states that change at different moments: the stored setting, read
// back by StoredSound, and the button's style sheet, matched against SoundStyle. The picture
// follows the setting only once SimControl::FlushEvents has run and the report has reached the
// window, hence the waits after it.
QString SoundStyle(const QString& state)
{
    // Compared as a whole string, so the 37 spaces between the two rules must match the button's
    // sheet character for character. With "on" the rules name sound_on_normal.png and
    // sound_on_active.png.
    return QStringLiteral("QPushButton{background-image: url(:/pic/video/sound_%1_normal.png);border:0px;}").arg(state)
        + QString(37, QLatin1Char(' '))
        + QStringLiteral("QPushButton:hover{background-image: url(:/pic/video/sound_%1_active.png);}").arg(state);
}

// Asks the service, not the window, so a test can see the setting change while the picture still
// shows the old state.
int StoredSound()
{
    CAlarmParam p;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_ALARM, &p);
    return p.nSoundEnable;
}

} // namespace

class TstFramePop : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init before and cleanup after each test slot, so no test inherits the window or
    // settings of the one before.
    void init();
    void cleanup();
    void builtAsTheWindowIs();
    void alarmButtonToggles();
    void historyButtonOpensMessages();
    void closeButtonHides();
    void soundSwitch();
    void soundFollowsOtherChanges();
    void soundNotWrittenWhenUnread();
    void linkVideoCheck();
    void doubleClickOpensRecords();

private:
    // Searches the window's descendants by object name and gives null when none matches, so these
    // names must stay in step with the window's.
    QAbstractButton* Button(const char* name) { return m_pop->findChild<QAbstractButton*>(name); }
    QString Title() { return m_pop->findChild<QLabel*>("label")->text(); }
    // Uses isHidden, which reports the widget's own hiding, so the answer does not depend on
    // whether the window around it is shown.
    bool ExtrasShown()
    {
        return !Button("btnAlarmSound")->isHidden() && !m_pop->findChild<CustomCheck*>("checkLinkView")->isHidden();
    }

    // Both objects are owned by the test through plain pointers and live from init to cleanup.
    TestSite* m_site = nullptr;
    FramePop* m_pop = nullptr;
};

void TstFramePop::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_pop = new FramePop(nullptr);
}

void TstFramePop::cleanup()
{
    // The window goes first, then the PopInfo singleton whose button opens it, and the site last,
    // because the other two were made while it was running.
    delete m_pop;
    m_pop = nullptr;
    PopInfo::ReleaseInstance();
    delete m_site;
    m_site = nullptr;
}

void TstFramePop::builtAsTheWindowIs()
{
    // Masked, so that further flags Qt sets on a top-level window do not fail the comparison.
    QCOMPARE(m_pop->windowFlags() & FramePop::kWindowFlags, FramePop::kWindowFlags);
    QVERIFY(Button("CloseBtn1"));
    QCOMPARE(m_pop->height(), 200);
    QVERIFY(!m_pop->IsShown());
    QVERIFY(!m_pop->isVisible());
    QCOMPARE(m_pop->AlarmList()->parent() != nullptr, true);
    QCOMPARE(Button("btnAlarmSound")->styleSheet(), SoundStyle("on"));
}

void TstFramePop::alarmButtonToggles()
{
    // What the slot does depends on the state it finds: hidden, it opens page 0; open on page 0,
    // it closes; open on page 1, it changes to page 0 and stays open.
    m_pop->showAlarmWin_slot();
    QVERIFY(m_pop->isVisible());
    QVERIFY(m_pop->IsShown());
    QCOMPARE(Title(), QStringLiteral("Latest Alarm"));
    QCOMPARE(m_pop->CurrentPage(), 0);
    QVERIFY(ExtrasShown());

    m_pop->showAlarmWin_slot();
    QVERIFY(!m_pop->isVisible());
    QVERIFY(!m_pop->IsShown());

    // From "Message" the alarm button switches pages instead of closing.
    m_pop->showInfoWin_slot();
    QCOMPARE(Title(), QStringLiteral("Message"));
    m_pop->showAlarmWin_slot();
    QVERIFY(m_pop->isVisible());
    QCOMPARE(m_pop->CurrentPage(), 0);
    QCOMPARE(Title(), QStringLiteral("Latest Alarm"));

    // The pages are 0 and 1; asked for 2, the window closes and clears its shown state.
    m_pop->ShowPage(2);
    QVERIFY(!m_pop->isVisible());
    QVERIFY(!m_pop->IsShown());
}

void TstFramePop::historyButtonOpensMessages()
{
    // This button sits in PopInfo, not in the pop-up, so Button() would not find it.
    auto* history = PopInfo::GetInstance()->findChild<QAbstractButton*>("btnOk");
    QVERIFY(history);
    history->click();
    QVERIFY(m_pop->isVisible());
    QCOMPARE(m_pop->CurrentPage(), 1);
    QCOMPARE(Title(), QStringLiteral("Message"));
    QVERIFY(Button("btnAlarmSound")->isHidden());
    QVERIFY(m_pop->findChild<CustomCheck*>("checkLinkView")->isHidden());
    // Already on "Message": it stays open.
    history->click();
    QVERIFY(m_pop->isVisible());
}

void TstFramePop::closeButtonHides()
{
    m_pop->ShowPage(0);
    Button("CloseBtn1")->click();
    QVERIFY(!m_pop->isVisible());
    QVERIFY(!m_pop->IsShown());
}

// The switch writes settings 200; its picture waits for the library's report.
void TstFramePop::soundSwitch()
{
    m_pop->ShowPage(0);
    QCOMPARE(StoredSound(), 1);
    Button("btnAlarmSound")->click();
    QCOMPARE(StoredSound(), 0);
    // Checked before the events are flushed: the setting is already 0 while the picture still says
    // "on".
    QCOMPARE(Button("btnAlarmSound")->styleSheet(), SoundStyle("on"));
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(Button("btnAlarmSound")->styleSheet(), SoundStyle("off"), kServiceWaitMs);

    Button("btnAlarmSound")->click();
    QCOMPARE(StoredSound(), 1);
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(Button("btnAlarmSound")->styleSheet(), SoundStyle("on"), kServiceWaitMs);

    // A store that fails reports nothing: the picture stays.
    SimControl::ForceResult("SetSysConfig", 1, 1);
    Button("btnAlarmSound")->click();
    QVERIFY(SimControl::FlushEvents());
    // A waiting check would pass at once here, as the picture is already "on". Posted events are
    // delivered by hand first, so that a wrong change would show.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(StoredSound(), 1);
    QCOMPARE(Button("btnAlarmSound")->styleSheet(), SoundStyle("on"));
}

void TstFramePop::soundFollowsOtherChanges()
{
    QSignalSpy changed(m_pop, &FramePop::alarmSound_changed);
    CAlarmParam p;
    // Read first, so that only the sound value differs in what is written back.
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_ALARM, &p);
    p.nSoundEnable = 0;
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_ALARM, &p), 0);
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(Button("btnAlarmSound")->styleSheet(), SoundStyle("off"), kServiceWaitMs);
    QVERIFY(!m_pop->IsSoundOn());
    // The second way in: a report raised directly, without a write to the settings. Each way must
    // emit alarmSound_changed once, which makes the count 2.
    SimControl::RaiseAlarmSound(1);
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(Button("btnAlarmSound")->styleSheet(), SoundStyle("on"), kServiceWaitMs);
    QCOMPARE(changed.count(), 2);
}

// Alarm settings that cannot be read are not overwritten with defaults.
void TstFramePop::soundNotWrittenWhenUnread()
{
    SimControl::ClearCalls();
    // Forced after init has built the window, so it is the click's own read that fails. The calls
    // were cleared just before, so a SetSysConfig found below can only come from this click.
    SimControl::ForceResult("GetSysConfig", 1000, 1);
    Button("btnAlarmSound")->click();
    QVERIFY(SimControl::CallsOf("SetSysConfig").empty());
}

void TstFramePop::linkVideoCheck()
{
    QVERIFY(m_pop->IsLinkViewOn());
    QSignalSpy spy(m_pop, &FramePop::showViewSig);
    auto* check = m_pop->findChild<CustomCheck*>("checkLinkView");
    // CustomCheck wraps a real QCheckBox, and the click has to go to that inner box.
    auto* box = check->findChild<QCheckBox*>();
    QVERIFY(box);
    QVERIFY(box->isChecked());
    QCOMPARE(check->findChild<QLabel*>("label")->text(), QStringLiteral("Display Link Video"));
    box->click();
    QVERIFY(!m_pop->IsLinkViewOn());
    box->click();
    QVERIFY(m_pop->IsLinkViewOn());
    // One signal for each click, carrying the new state: false after the first, true after the
    // second.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QCOMPARE(spy.at(1).at(0).toBool(), true);
}

void TstFramePop::doubleClickOpensRecords()
{
    CAlarmBean alarm;
    alarm.lAlarmId = 1;
    alarm.strTime = "2026-12-14 10:00:00";
    // The list is given a heap copy and the test keeps no pointer to it.
    m_pop->AlarmList()->OnAlarmReport(new CAlarmBean(alarm));
    m_pop->ShowPage(0);
    QSignalSpy spy(m_pop, &FramePop::show_alarm_record);
    auto* view = m_pop->findChild<AlarmRecordViewEx*>();
    QVERIFY(view);
    QCOMPARE(view->model()->rowCount(), 1);
    // visualRect answers in viewport coordinates, so the double-click is sent to the viewport and
    // not to the view. The page is opened beforehand so that the row has been laid out.
    const QPoint at = view->visualRect(view->model()->index(0, 1)).center();
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(spy.count(), 1);
    QVERIFY(!m_pop->isVisible());
}

HALVERN_TEST_MAIN(TstFramePop)
#include "tst_frame_pop.moc"
} // namespace tst_frame_pop
