// The alarm text window on the stand-in: the lines of a spot's alarms, padded to ten,
// the first ten of more, unreadable alarms left out, clearing, and the timer.
#include <QTimer>
#include <QtTest>
#include <memory>

#include "alarm_record_form.h"
#include "client_codes.h"
#include "emap_fixture.h"
#include "map_alarm_dlg.h"
#include "test_main.h"

namespace tst_map_alarm_dlg {

namespace {

const long long kSpot = (1LL << 32) + 10;

const QByteArray kDevices = R"("orgs": [{"id": 100, "name": "Site"}],
    "devices": [{"id": 1, "org": 100, "name": "NVR", "type": 1, "status": 0,
                 "channels": [{"kind": 0, "count": 1, "cap": 14343}]}])";

QString Time(int i)
{
    return QStringLiteral("2026-12-15 10:00:%1").arg(i, 2, 10, QLatin1Char('0'));
}

// Alarms of types 1 and 9 in turn on the spot's channel, at seconds 0, 1, ...
void RaiseAlarms(int count)
{
    for (int i = 0; i < count; ++i) {
        CAlarmBean alarm;
        alarm.nType = i % 2 ? 9 : 1;
        alarm.lSrcId = MakeChnId(1, 1);
        alarm.strTime = Time(i).toStdString();
        SimControl::RaiseAlarm(alarm);
    }
    SimControl::FlushEvents();
}

QString Line(int i)
{
    return Time(i) + "  " + AlarmRecordForm::GetAlarmTypeText(static_cast<ALARM_TYPE_E>(i % 2 ? 9 : 1), 0);
}

QTimer* RefreshTimer(MapAlarmDlg& dlg)
{
    return dlg.findChild<QTimer*>();
}

} // namespace

class TstMapAlarmDlg : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_site.reset(new TestSite());
        QVERIFY(m_site->IsValid());
        QCOMPARE(m_site->Login(), 0);
        SimControl::ClearAlarms();
        QVERIFY(LoadEmapSite(*m_site, PicJson(1, 320, 200),
            MapJson(1, 1) + "," + R"({"id": 4294967306, "parent": 1, "name": "Cam", "spot": true, "chn": [1, 1]})",
            kDevices));
    }
    void cleanup()
    {
        SimControl::ClearForced();
        SimControl::FlushEvents();
        m_site.reset();
    }
    void lines_data();
    void lines();
    void clearedAndTimer();

private:
    std::unique_ptr<TestSite> m_site;
};

// raised alarms, a failing read of the first, and the expected alarm lines (indexes).
void TstMapAlarmDlg::lines_data()
{
    QTest::addColumn<int>("raised");
    QTest::addColumn<bool>("firstUnreadable");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("none") << 0 << false << QList<int>{};
    QTest::newRow("three") << 3 << false << QList<int>{0, 1, 2};
    QTest::newRow("twelve") << 12 << false << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("unreadable") << 3 << true << QList<int>{1, 2};
}

void TstMapAlarmDlg::lines()
{
    QFETCH(int, raised);
    QFETCH(bool, firstUnreadable);
    QFETCH(QList<int>, shown);
    RaiseAlarms(raised);
    MapAlarmDlg dlg;
    dlg.ShowItemAlarms(kSpot);
    QCOMPARE(dlg.Text(), QString());
    // Two ticks: the second replaces the first's lines.
    dlg.setAlarmTxt();
    if (firstUnreadable)
        SimControl::ForceResult("AlarmGetElement", 8, 1);
    dlg.setAlarmTxt();
    QStringList expected;
    for (int i : shown)
        expected << Line(i);
    while (expected.size() < 10)
        expected << QString();
    // An empty text is empty however its blank paragraphs merge.
    if (shown.isEmpty())
        QVERIFY(dlg.Text().trimmed().isEmpty());
    else
        QCOMPARE(dlg.Text().split('\n'), expected);
}

// A cleared spot's text empties at the next tick; showing another spot starts empty;
// the timer runs at 500 ms while open and stops on close.
void TstMapAlarmDlg::clearedAndTimer()
{
    RaiseAlarms(2);
    MapAlarmDlg dlg;
    dlg.ShowItemAlarms(kSpot);
    QVERIFY(RefreshTimer(dlg)->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(dlg.Text().startsWith(Line(0)), kServiceWaitMs);

    SimControl::ClearAlarms();
    dlg.setAlarmTxt();
    QCOMPARE(dlg.Text(), QString(9, '\n'));

    dlg.ShowItemAlarms(kSpot + 1);
    QCOMPARE(dlg.Text(), QString());
    QCOMPARE(dlg.SpotId(), kSpot + 1);

    dlg.show();
    dlg.close();
    QVERIFY(!RefreshTimer(dlg)->isActive());
    dlg.ResumeTimer();
    QVERIFY(RefreshTimer(dlg)->isActive());
}

HALVERN_TEST_MAIN(TstMapAlarmDlg)
#include "tst_map_alarm_dlg.moc"
} // namespace tst_map_alarm_dlg
