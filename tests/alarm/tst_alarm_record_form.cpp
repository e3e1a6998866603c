// The alarm records page as the main window uses it, and the alarm texts: types (with
// the library's sub-type names), groups, levels with their colours, bells and
// acknowledge states.
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "alarm_history_model_ex.h"
#include "alarm_level_check.h"
#include "alarm_record_form.h"
#include "alarm_record_history.h"
#include "alarm_record_latest.h"
#include "custom_check.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_alarm_record_form {

// One site serves the whole class, because initTestCase and cleanupTestCase run once and not
// around each test. A test that changes a setting of the service has to put it back, as
// subTypeNamesFollowLanguage does with the language.
class TstAlarmRecordForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void typeText_data();
    void typeText();
    void subTypeNamesFollowLanguage();
    void levelText_data();
    void levelText();
    void groupText_data();
    void groupText();
    void twoValuedTexts();
    void sharedStaticText();
    void textPixelWidth();
    void currentTab();

private:
    // Owned by this class: made in initTestCase and deleted in cleanupTestCase. It starts as null,
    // and deleting null does nothing.
    TestSite* m_site = nullptr;
};

void TstAlarmRecordForm::initTestCase()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstAlarmRecordForm::cleanupTestCase()
{
    delete m_site;
}

// An empty text marks a type that has no name. typeText then also expects a line in the log.
void TstAlarmRecordForm::typeText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<qlonglong>("subType");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << 0LL << "Disk Offline";
    QTest::newRow("9") << 9 << 0LL << "Disk Abnormal";
    QTest::newRow("11") << 11 << 0LL << "Array Back to Normal";
    QTest::newRow("12") << 12 << 0LL << "Array Damaged";
    QTest::newRow("14") << 14 << 0LL << "Array Degraded";
    QTest::newRow("16") << 16 << 0LL << "Disk Online";
    QTest::newRow("18") << 18 << 0LL << "Device Online";
    QTest::newRow("19") << 19 << 0LL << "Device Offline";
    QTest::newRow("22") << 22 << 0LL << "High Temperature";
    QTest::newRow("23") << 23 << 0LL << "Low Temperature";
    QTest::newRow("24") << 24 << 0LL << "Temperature Alarm Cleared";
    QTest::newRow("300") << 300 << 0LL << "Illegal Access";
    QTest::newRow("301") << 301 << 0LL << "Network Disconnection";
    QTest::newRow("302") << 302 << 0LL << "Network Disconnection Cleared";
    QTest::newRow("303") << 303 << 0LL << "IP Conflict";
    QTest::newRow("501") << 501 << 0LL << "Motion Detection Started";
    QTest::newRow("502") << 502 << 0LL << "Motion Detection Ended";
    QTest::newRow("503") << 503 << 0LL << "Tampering Detection Started";
    QTest::newRow("504") << 504 << 0LL << "Tampering Detection Ended";
    QTest::newRow("505") << 505 << 0LL << "Video Lost Started";
    QTest::newRow("506") << 506 << 0LL << "Video Lost Ended";
    QTest::newRow("507") << 507 << 0LL << "IPC Online";
    QTest::newRow("508") << 508 << 0LL << "IPC Offline";
    QTest::newRow("601") << 601 << 0LL << "Alarm Input Started";
    QTest::newRow("602") << 602 << 0LL << "Alarm Input Ended";
    QTest::newRow("901") << 901 << 0LL << "Audio Detection Started";
    QTest::newRow("902") << 902 << 0LL << "Audio Detection Ended";
    QTest::newRow("903") << 903 << 0LL << "Face Detection";
    QTest::newRow("904") << 904 << 0LL << "Intrusion Detection";
    QTest::newRow("905") << 905 << 0LL << "Cross Line Detection";
    QTest::newRow("906") << 906 << 0LL << "Defocus Detection Started";
    QTest::newRow("907") << 907 << 0LL << "Defocus Detection Ended";
    QTest::newRow("908") << 908 << 0LL << "Scene Change Detection";
    QTest::newRow("909") << 909 << 0LL << "Face Recognition Blacklist";
    QTest::newRow("910") << 910 << 0LL << "Face Recognition Blacklist Cleared";
    QTest::newRow("911") << 911 << 0LL << "Face Recognition Whitelist";
    QTest::newRow("912") << 912 << 0LL << "Face Recognition Whitelist Cleared";
    QTest::newRow("913") << 913 << 0LL << "People Gathering";
    QTest::newRow("914") << 914 << 0LL << "Object Left Behind";
    QTest::newRow("915") << 915 << 0LL << "Auto Tracking";
    QTest::newRow("916") << 916 << 0LL << "Auto Tracking Alarm Cleared";
    QTest::newRow("917") << 917 << 0LL << "Loitering Detection";
    QTest::newRow("918") << 918 << 0LL << "Vehicle Recognition Blacklist";
    QTest::newRow("919") << 919 << 0LL << "Vehicle Recognition Blacklist Cleared";
    QTest::newRow("920") << 920 << 0LL << "Enter Area";
    QTest::newRow("921") << 921 << 0LL << "Leave Area";
    QTest::newRow("922") << 922 << 0LL << "Object Removed";
    QTest::newRow("1200") << 1200 << 0LL << "Manual Alarm";
    // For types 701 and 801 a known sub type replaces the general text with its own name. An
    // unknown one, 555 or -1, falls back to the text of the type.
    QTest::newRow("701 named") << 701 << 100102LL << "Zone intrusion";
    QTest::newRow("701 unknown") << 701 << 555LL << "Alarm Control Panel";
    QTest::newRow("801 named") << 801 << 100401LL << "Door forced";
    QTest::newRow("801 unknown") << 801 << -1LL << "Door Access Control";
    // 1202 has no text of its own and is treated like the invalid type 0.
    QTest::newRow("1202 all") << 1202 << 0LL << "";
    QTest::newRow("0") << 0 << 0LL << "";
}

void TstAlarmRecordForm::typeText()
{
    QFETCH(int, type);
    QFETCH(qlonglong, subType);
    QFETCH(QString, text);
    // The log is emptied for each row, so the count below covers only the calls made here.
    SimControl::ClearLog();
    // Leaves "Manual Alarm" in the string that all calls share. An invalid type must then return
    // an empty text and not this one.
    AlarmRecordForm::GetAlarmTypeText(ALARM_TYPE_MANUAL, 0);
    QCOMPARE(AlarmRecordForm::GetAlarmTypeText(static_cast<ALARM_TYPE_E>(type), subType), text);
    const QString line = QStringLiteral("L4 Invalid alarm type [%1]").arg(type);
    // An invalid type is logged exactly once and a valid one not at all. Type 0, for example, must
    // give one line ending in "[0]".
    QCOMPARE(SimControl::LogLines().count(line), text.isEmpty() ? 1 : 0);
}

// Switches the language while the service runs and reads sub-type names in both languages. The
// text must follow the setting at once, so a name may not be kept from an earlier call.
void TstAlarmRecordForm::subTypeNamesFollowLanguage()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::string language = "Chs";
    // The language setting is passed as a pointer to a std::string, so the variable has to be of
    // exactly that type.
    QCOMPARE(svc->SetSysConfig(SYS_CFG_LANGUAGE, &language), 0);
    QCOMPARE(AlarmRecordForm::GetAlarmTypeText(ALARM_TYPE_ALARM_PANEL, 100101), QString::fromUtf8("防区火警"));
    QCOMPARE(AlarmRecordForm::GetAlarmTypeText(ALARM_TYPE_DOOR_ACCESS, 100402), QString::fromUtf8("门长时间未关"));
    std::string name = "kept";
    // An unknown sub type returns 8 and leaves the output string as it was. A caller must look at
    // the result and not at whether the name is empty.
    QCOMPARE(svc->AlarmGetSubTypeName(100999, name), 8);
    QCOMPARE(name, std::string("kept"));
    // Back to English, which the later tests of this class expect. The same sub type 100402 then
    // gives its English name.
    language = "Eng";
    QCOMPARE(svc->SetSysConfig(SYS_CFG_LANGUAGE, &language), 0);
    QCOMPARE(AlarmRecordForm::GetAlarmTypeText(ALARM_TYPE_DOOR_ACCESS, 100402), QStringLiteral("Door held open"));
}

// Levels count from 0 in the code and from 1 in the text, so level 0 reads "Level 1" and level 4
// reads "Level 5". The values just outside, 5 and -1, have no text and the colour white.
void TstAlarmRecordForm::levelText_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("0") << 0 << "Level 1" << QColor(255, 0, 0);
    QTest::newRow("1") << 1 << "Level 2" << QColor(250, 66, 9);
    QTest::newRow("2") << 2 << "Level 3" << QColor(255, 120, 0);
    QTest::newRow("3") << 3 << "Level 4" << QColor(254, 173, 16);
    QTest::newRow("4") << 4 << "Level 5" << QColor(255, 206, 57);
    QTest::newRow("5") << 5 << "" << QColor(255, 255, 255);
    QTest::newRow("-1") << -1 << "" << QColor(255, 255, 255);
}

void TstAlarmRecordForm::levelText()
{
    QFETCH(int, level);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    SimControl::ClearLog();
    // A stale text of the previous call never shows through.
    AlarmRecordForm::GetAlarmLevelText(1);
    QCOMPARE(AlarmRecordForm::GetAlarmLevelText(level), text);
    // As with types, a level out of range writes one line with its number, for example "[-1]", and
    // a valid level writes none.
    QCOMPARE(
        SimControl::LogLines().count(QStringLiteral("L4 Invalid alarm level [%1]").arg(level)), text.isEmpty() ? 1 : 0);
    QCOMPARE(AlarmRecordForm::GetAlarmLevelColor(level), colour);
    // Checks opacity by itself, whatever alpha the expected colour of the row carries.
    QCOMPARE(AlarmRecordForm::GetAlarmLevelColor(level).alpha(), 255);
}

// Groups run from 5000 to 5008. 4999 and 5009 test both ends of the range from outside.
void TstAlarmRecordForm::groupText_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("text");
    QTest::newRow("5000") << 5000 << "Device";
    QTest::newRow("5001") << 5001 << "System";
    QTest::newRow("5002") << 5002 << "Video Channel";
    QTest::newRow("5003") << 5003 << "VCA";
    QTest::newRow("5004") << 5004 << "Alarm Input";
    QTest::newRow("5005") << 5005 << "Alarm Control Panel";
    QTest::newRow("5006") << 5006 << "Door Access Control";
    QTest::newRow("5007") << 5007 << "External Alarm";
    QTest::newRow("5008") << 5008 << "Event";
    QTest::newRow("4999") << 4999 << "";
    QTest::newRow("5009") << 5009 << "";
}

void TstAlarmRecordForm::groupText()
{
    QFETCH(int, group);
    QFETCH(QString, text);
    SimControl::ClearLog();
    // Fills the shared string with "VCA", so an unknown group that left it alone would return this
    // text.
    AlarmRecordForm::GetAlarmGroupText(5003);
    QCOMPARE(AlarmRecordForm::GetAlarmGroupText(group), text);
    // Unlike types and levels, an unknown group gives an empty text without any log line.
    QVERIFY(SimControl::LogLines().isEmpty());
}

// Covers the texts that choose between two values. The acknowledge state is a bool and always has
// a text, while the bell is a number, and anything but 0 and 1 gives an empty one.
void TstAlarmRecordForm::twoValuedTexts()
{
    QCOMPARE(AlarmRecordForm::GetAckStatusText(true), QStringLiteral("Acknowledged"));
    QCOMPARE(AlarmRecordForm::GetAckStatusText(false), QStringLiteral("Not Acknowledged"));
    QCOMPARE(AlarmRecordForm::GetEmergencyBellText(0), QStringLiteral("Seho Emergency Bell"));
    QCOMPARE(AlarmRecordForm::GetEmergencyBellText(1), QStringLiteral("Hitec Emergency Bell"));
    QCOMPARE(AlarmRecordForm::GetEmergencyBellText(2), QString());
    QCOMPARE(AlarmRecordForm::GetEmergencyBellText(-1), QString());
}

// The getters return a reference to one static string per operation, so the next call of the same
// getter changes what an earlier reference reads.
void TstAlarmRecordForm::sharedStaticText()
{
    // Callers that need two results of one operation copy the first.
    const QString& first = AlarmRecordForm::GetAlarmLevelText(0);
    // This call overwrites the text that the first reference points to, which is why it reads
    // "Level 4" and no longer "Level 1" below.
    const QString& second = AlarmRecordForm::GetAlarmLevelText(3);
    QCOMPARE(&first, &second);
    QCOMPARE(first, QStringLiteral("Level 4"));
    const QString& a = AlarmRecordForm::GetAlarmTypeText(ALARM_TYPE_MOTION_START, 0);
    const QString& b = AlarmRecordForm::GetAlarmTypeText(ALARM_TYPE_DEVICE_OFFLINE, 0);
    // Both references name the same string, so the earlier one shows the text of the later call
    // too.
    QCOMPARE(a, QStringLiteral("Device Offline"));
    QCOMPARE(b, QStringLiteral("Device Offline"));
}

void TstAlarmRecordForm::textPixelWidth()
{
    // Declared before the painter, so that the painter is destroyed first. A paint device has to
    // outlive the painter that is active on it.
    QPixmap pixmap(200, 50);
    QPainter painter(&pixmap);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(20);
    painter.setFont(font);
    // The system may substitute another font for the one asked for. The expected width is
    // therefore measured with the family and size the painter really uses, and no pixel number is
    // written down here.
    const QFont probe(painter.fontInfo().family(), painter.fontInfo().pointSize());
    const QString text = QStringLiteral("Level 5");
    QCOMPARE(AlarmRecordForm::GetTextPixelWidth(&painter, text), QFontMetrics(probe).boundingRect(text).width());
    QVERIFY(AlarmRecordForm::GetTextPixelWidth(&painter, text)
        > AlarmRecordForm::GetTextPixelWidth(&painter, QStringLiteral("L")));
}

// Follows one form through two page initialisations: the first must undo what was done on the
// history tab, the second must take up the rights of another user.
void TstAlarmRecordForm::currentTab()
{
    QCOMPARE(m_site->Login(), 0);
    AlarmRecordForm form(nullptr);
    QCOMPARE(form.Tabs()->count(), 2);
    QCOMPARE(form.Tabs()->tabText(0), QStringLiteral("Latest Alarm"));
    QCOMPARE(form.Tabs()->tabText(1), QStringLiteral("History"));
    // "History" until the first page initialisation, then "Latest Alarm".
    QCOMPARE(form.CurrentTab(), 1);
    // Loads records, so that the empty list after InitPage proves it was cleared and not merely
    // never filled.
    form.History()->QueryHistory(true);
    QVERIFY(!form.History()->Records().isEmpty());
    // Unticks one level, so the checks below can show that InitPage ticks every box again along
    // with "Select All".
    form.History()->LevelCheck(2)->SetChecked(false);
    form.History()->OnSelectLevel();
    form.InitPage();
    QCOMPARE(form.CurrentTab(), 0);
    QVERIFY(form.History()->Records().isEmpty());
    QCOMPARE(form.History()->Model()->rowCount(), 0);
    QVERIFY(form.History()->SelectAllCheck()->IsChecked());
    for (int level = 0; level < AlarmRecordHistory::kLevels; ++level)
        QVERIFY(form.History()->LevelCheck(level)->IsChecked());
    QVERIFY(form.Latest()->ShownAlarms().isEmpty());
    // The user of the default login may acknowledge, so the button is enabled here. The end of the
    // test shows the opposite case.
    QVERIFY(form.History()->findChild<QPushButton*>(QStringLiteral("historyConfirmBtn"))->isEnabled());
    form.SetCurrentTab(1);
    QCOMPARE(form.CurrentTab(), 1);
    // There are two tabs, so 2 and -1 are both out of range. Each is ignored, and tab 1 stays
    // current.
    form.SetCurrentTab(2);
    form.SetCurrentTab(-1);
    QCOMPARE(form.CurrentTab(), 1);
    form.SetCurrentTab(0);
    QCOMPARE(form.CurrentTab(), 0);

    // Acknowledging follows right 31 of the user logged in at the initialisation.
    QCOMPARE(m_site->Login("op-none", kDemoPassword), 0);
    // The page is initialised again after the login, because that is when the button is set for
    // the new user.
    form.InitPage();
    QVERIFY(!form.History()->findChild<QPushButton*>(QStringLiteral("historyConfirmBtn"))->isEnabled());
}

HALVERN_TEST_MAIN(TstAlarmRecordForm)
#include "tst_alarm_record_form.moc"
} // namespace tst_alarm_record_form
