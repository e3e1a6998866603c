// The latest-alarm list: the cap of ten, refreshing only while visible, and the alarm
// mail built from device alarm traps and sent one letter a second.
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>
#include <climits>

#include "alarm_record_model_ex.h"
#include "pop_alarm_list.h"
#include "send_email_thread.h"
#include "svc_events.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_pop_alarm_list {

namespace {

const int kBadTime = INT_MIN;  // an offset that stands for an unreadable time text
const char kFormat[] = "yyyy-MM-dd hh:mm:ss";

CAlarmBean Alarm(int id, int offsetSecs, int level = 0)
{
    CAlarmBean a;
    a.lAlarmId = id;
    a.nLevel = level;
    a.strSrcName = "Cam " + std::to_string(id);
    a.strTime = offsetSecs == kBadTime
        ? std::string("not a time")
        : QDateTime::currentDateTime().addSecs(offsetSecs).toString(kFormat).toStdString();
    return a;
}

QList<int> Ids(const QList<CAlarmBean>& alarms)
{
    QList<int> ids;
    for (const CAlarmBean& a : alarms)
        ids << static_cast<int>(a.lAlarmId);
    return ids;
}

void MailSettings()
{
    CEmailParam mail;
    mail.strServer = "smtp.example.org";
    mail.strRecipient1 = "guard@example.org";
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_EMAIL, &mail), 0);
}

} // namespace

class TstPopAlarmList : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void keepsTen_data();
    void keepsTen();
    void alarmsArriveFromLibrary();
    void hiddenListRefreshesOnShow();
    void visibleBurstRefreshesOnce();
    void mailOfTrap_data();
    void mailOfTrap();
    void mailNameKeptAsIs();
    void lettersLeaveOneBySecond();
    void failedLetterIsDroppedAndLogged();
    void destroyWhileSending();

private:
    TestSite* m_site = nullptr;
};

void TstPopAlarmList::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstPopAlarmList::cleanup()
{
    SimControl::SetMailDelay(0);
    SimControl::ClearForced();
    delete m_site;
    m_site = nullptr;
}

void TstPopAlarmList::keepsTen_data()
{
    QTest::addColumn<QList<int>>("offsets");  // alarm i + 1 is dated now + offsets[i] seconds
    QTest::addColumn<QList<int>>("kept");

    QList<int> increasing;
    for (int i = 0; i < 11; ++i)
        increasing << -3600 * (11 - i);
    QTest::newRow("increasing times") << increasing << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // The oldest readable past alarm goes, even when it arrived after the others.
    QTest::newRow("future and unreadable stay")
        << QList<int>{3600, kBadTime, -60, -50, -40, -30, -20, -10, -5, -7200, -1}
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
    QTest::newRow("future never before an older one")
        << QList<int>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, -100000}
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // No alarm earlier than now: the earliest arrival goes and the list stays at ten.
    QTest::newRow("nothing earlier than now")
        << QList<int>{3600, kBadTime, 7200, kBadTime, 60, 120, 180, 240, 300, 360, 420}
        << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
}

void TstPopAlarmList::keepsTen()
{
    QFETCH(QList<int>, offsets);
    QFETCH(QList<int>, kept);
    PopAlarmList list(nullptr);
    for (int i = 0; i < offsets.size(); ++i)
        list.OnAlarmReport(new CAlarmBean(Alarm(i + 1, offsets.at(i))));
    QCOMPARE(Ids(list.Alarms()), kept);

    // Further arrivals with no past alarm left keep the list at ten.
    for (int i = 0; i < 5; ++i)
        list.OnAlarmReport(new CAlarmBean(Alarm(100 + i, 99999)));
    QCOMPARE(list.Alarms().size(), PopAlarmList::kMaxAlarms);
    list.OnAlarmReport(nullptr);
    QCOMPARE(list.Alarms().size(), PopAlarmList::kMaxAlarms);
}

// Alarms reach the list through the library's observer, on the GUI thread.
void TstPopAlarmList::alarmsArriveFromLibrary()
{
    PopAlarmList list(nullptr);
    for (int i = 1; i <= 3; ++i)
        SimControl::RaiseAlarm(Alarm(i, -i));
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(Ids(list.Alarms()), (QList<int>{1, 2, 3}), kServiceWaitMs);
    list.ClearAlarms();
    QVERIFY(list.Alarms().isEmpty());
    QCOMPARE(list.Model()->rowCount(), 0);
}

void TstPopAlarmList::hiddenListRefreshesOnShow()
{
    PopAlarmList list(nullptr);
    list.SetRefreshIntervalForTest(50);
    QSignalSpy resets(list.Model(), &QAbstractItemModel::modelReset);
    for (int i = 1; i <= 4; ++i)
        list.OnAlarmReport(new CAlarmBean(Alarm(i, -i)));
    RunTimersDueWithin(200);
    QCOMPARE(list.Alarms().size(), 4);
    QCOMPARE(resets.count(), 0);

    list.show();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(list.Model()->rowCount(), 4);
}

// A steady stream refreshes once per interval: neither on every arrival nor only
// after the stream ends.
void TstPopAlarmList::visibleBurstRefreshesOnce()
{
    PopAlarmList list(nullptr);
    list.SetRefreshIntervalForTest(400);
    list.show();
    QSignalSpy resets(list.Model(), &QAbstractItemModel::modelReset);
    QElapsedTimer clock;
    clock.start();
    for (int i = 1; i <= 12; ++i) {
        list.OnAlarmReport(new CAlarmBean(Alarm(i, -i)));
        RunTimersDueWithin(100);
    }
    const int during = resets.count();
    const qint64 took = clock.elapsed();
    QVERIFY2(during >= 1 && during <= took / 400 + 1, qPrintable(QString("%1 in %2 ms").arg(during).arg(took)));
    QTRY_COMPARE_WITH_TIMEOUT(list.Model()->rowCount(), PopAlarmList::kMaxAlarms, kServiceWaitMs);
    RunTimersDueWithin(500);
    QVERIFY(resets.count() <= during + 1);
}

void TstPopAlarmList::mailOfTrap_data()
{
    QTest::addColumn<long long>("device");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("levelText");

    QTest::newRow("demo camera") << 3LL << 0 << "IPC-Gate" << "Level 1";
    QTest::newRow("recorder, level 5") << 2LL << 4 << "NVR-B" << "Level 5";
    QTest::newRow("unknown device") << 999LL << 2 << "" << "Level 3";
}

void TstPopAlarmList::mailOfTrap()
{
    QFETCH(long long, device);
    QFETCH(int, level);
    QFETCH(QString, source);
    QFETCH(QString, levelText);
    MailSettings();
    PopAlarmList list(nullptr);
    SimControl::RaiseAlarmTrap(device, ALARM_TYPE_DEVICE_OFFLINE, level, "2026-12-14 10:20:30");
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(SimControl::Outbox().size(), size_t(1), kServiceWaitMs);
    const CEmailLetter letter = SimControl::Outbox().front();
    QCOMPARE(QString::fromStdString(letter.strSubject), QStringLiteral("Alarm Mail"));
    QCOMPARE(QString::fromStdString(letter.strContent),
        QStringLiteral("Alarm Time: 2026-12-14 10:20:30<br>Alarm Source: %1<br>Alarm Type: Device Offline<br>"
                       "Alarm Level: %2")
            .arg(source, levelText));
}

// Events other than traps make no mail; a device name is taken as it stands.
void TstPopAlarmList::mailNameKeptAsIs()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("site.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"orgs": [{"id": 100, "name": "Site"}],
        "devices": [{"id": 7, "org": 100, "name": "Gate %2 %1", "type": 1, "channels": []}]})");
    file.close();
    QVERIFY(SimControl::LoadSite(path));
    MailSettings();
    PopAlarmList list(nullptr);
    SimControl::RaiseEvent(SvcEvent::AlarmPopup::kGroup, SvcEvent::AlarmPopup::kTrap - 1, 0);
    SimControl::RaiseAlarmTrap(7, ALARM_TYPE_DEVICE_OFFLINE, 1, "%1");
    QVERIFY(SimControl::FlushEvents());
    // Letters leave in order: one made by the earlier event would have gone first.
    QTRY_COMPARE_WITH_TIMEOUT(SimControl::Outbox().size(), size_t(1), kServiceWaitMs);
    QCOMPARE(SimControl::CallsOf("SendMail").size(), size_t(1));
    QCOMPARE(QString::fromStdString(SimControl::Outbox().front().strContent),
        QStringLiteral("Alarm Time: %1<br>Alarm Source: Gate %2 %1<br>Alarm Type: Device Offline<br>"
                       "Alarm Level: Level 2"));
}

void TstPopAlarmList::lettersLeaveOneBySecond()
{
    MailSettings();
    PopAlarmList list(nullptr);
    for (int i = 1; i <= 3; ++i)
        SimControl::RaiseAlarmTrap(3, ALARM_TYPE_MOTION_START, 0, "2026-12-14 10:20:0" + std::to_string(i));
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(SimControl::Outbox().size(), size_t(3), kServiceWaitMs);
    const std::vector<CEmailLetter> out = SimControl::Outbox();
    for (int i = 0; i < 3; ++i)
        QVERIFY(QString::fromStdString(out[i].strContent).startsWith(QStringLiteral("Alarm Time: 2026-12-14 10:20:0%1<br>").arg(i + 1)));
    const std::vector<SimControl::Call> calls = SimControl::CallsOf("SendMail");
    QCOMPARE(calls.size(), size_t(3));
    for (int i = 1; i < 3; ++i)
        QVERIFY2(calls[i].time - calls[i - 1].time >= 950, qPrintable(QString::number(calls[i].time - calls[i - 1].time)));
}

// A letter the library fails to send is logged and not sent again; the queue goes on.
void TstPopAlarmList::failedLetterIsDroppedAndLogged()
{
    MailSettings();
    SimControl::ForceResult("SendMail", SVC_ERR_FAILED, 1);
    PopAlarmList list(nullptr);
    const auto trap = [](int second) {
        SimControl::RaiseAlarmTrap(3, ALARM_TYPE_MOTION_START, 0, "2026-12-14 10:20:0" + std::to_string(second));
    };
    for (int i = 1; i <= 3; ++i)
        trap(i);
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(SimControl::Outbox().size(), size_t(2), kServiceWaitMs);
    QVERIFY(TestSite::Logged(3, QStringLiteral("Failed to send alarm mail [%1]").arg(SVC_ERR_FAILED)));
    // A later letter follows those queued: a retry of the failed one would come before it.
    trap(4);
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(SimControl::Outbox().size(), size_t(3), kServiceWaitMs);
    QCOMPARE(SimControl::CallsOf("SendMail").size(), size_t(4));
    const std::vector<CEmailLetter> out = SimControl::Outbox();
    for (int i = 0; i < 3; ++i)
        QVERIFY(QString::fromStdString(out[i].strContent)
                    .startsWith(QStringLiteral("Alarm Time: 2026-12-14 10:20:0%1<br>").arg(i + 2)));
}

// The list waits at most about three seconds for a letter being sent; the mail thread
// then ends and deletes itself.
void TstPopAlarmList::destroyWhileSending()
{
    MailSettings();
    SimControl::SetMailDelay(5000);
    auto* list = new PopAlarmList(nullptr);
    QPointer<SendEmailThread> thread = list->MailThread();
    SimControl::RaiseAlarmTrap(3, ALARM_TYPE_MOTION_START, 0, "2026-12-14 10:20:00");
    QVERIFY(SimControl::FlushEvents());
    QTRY_COMPARE_WITH_TIMEOUT(SimControl::CallsOf("SendMail").size(), size_t(1), kServiceWaitMs);
    QElapsedTimer clock;
    clock.start();
    delete list;
    const qint64 took = clock.elapsed();
    QVERIFY2(took >= 2900, qPrintable(QString::number(took)));
    // The wait was cut short: the letter is still being sent.
    QVERIFY(thread);
    QVERIFY(thread->isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), kServiceWaitMs);
    QCOMPARE(SimControl::Outbox().size(), size_t(1));
}

HALVERN_TEST_MAIN(TstPopAlarmList)
#include "tst_pop_alarm_list.moc"
} // namespace tst_pop_alarm_list
