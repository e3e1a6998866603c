// The alarm lists of an operator whose live view a second program on the same data folder
// narrows as "User Info" saves it: History and Latest drop the alarms of what he no
// longer sees, devices' and cameras' alike, at once and after a new login.
#include <QtTest>
#include <algorithm>
#include <set>

#include "alarm_record_history.h"
#include "alarm_record_latest.h"
#include "custom_check.h"
#include "other_program.h"
#include "test_main.h"
#include "test_site.h"
#include "ui_alarm_record_history.h"

namespace tst_alarm_rights_elsewhere {

namespace {

const DEV_ID kNvrA = 1;

// "narrow-op-live": his live view without Depot's cameras.
OtherProgram::Commands Commands()
{
    return {
        {"narrow-op-live", 0, [](const OtherProgram::Words&) { return OtherProgram::Answer(SetOpLiveLiveView(false)); }},
    };
}

// A device alarm and a camera alarm of the device, raised in this program.
void RaiseAlarmsOf(DEV_ID device)
{
    for (long long source : {(long long)device, (long long)MakeChnId(device, 1)}) {
        CAlarmBean alarm;
        alarm.nType = 19;
        alarm.lSrcId = source;
        SimControl::RaiseAlarm(alarm);
    }
}

int LatestOf(AlarmRecordLatest& latest, DEV_ID device)
{
    const QList<CAlarmBean>& alarms = latest.PendingAlarms();
    return int(std::count_if(alarms.begin(), alarms.end(),
                             [device](const CAlarmBean& a) { return ChnToDevId(a.lSrcId) == device; }));
}

// The history's count of alarms whose source is named like the device.
void SearchHistory(AlarmRecordHistory& history, const QString& name)
{
    Ui::AlarmRecordHistory* ui = history.Form();
    ui->devNameCheckBox->SetChecked(true);
    emit ui->devNameCheckBox->clicked();
    ui->devNameEdit->setText(name);
    history.QueryHistory(true);
}

} // namespace

class TstAlarmRightsElsewhere : public QObject
{
    Q_OBJECT
private slots:
    void listsFollowRightsChangedElsewhere_data();
    void listsFollowRightsChangedElsewhere();
};

void TstAlarmRightsElsewhere::listsFollowRightsChangedElsewhere_data()
{
    QTest::addColumn<int>("device");  // of Depot
    QTest::addColumn<QString>("name");
    QTest::newRow("IPC-Hall") << 5 << "IPC-Hall";
    QTest::newRow("Dome-R") << 6 << "Dome-R";
}

void TstAlarmRightsElsewhere::listsFollowRightsChangedElsewhere()
{
    QFETCH(int, device);
    QFETCH(QString, name);
    TestSite site;
    QVERIFY(site.IsValid());
    QCOMPARE(site.Login("op-live", kDemoPassword), 0);
    AlarmRecordLatest latest;
    AlarmRecordHistory history;
    latest.show();
    history.show();
    RaiseAlarmsOf(DEV_ID(device));
    RaiseAlarmsOf(kNvrA);
    QTRY_COMPARE_WITH_TIMEOUT(LatestOf(latest, DEV_ID(device)), 2, kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(LatestOf(latest, kNvrA), 2, kServiceWaitMs);
    SearchHistory(history, name);
    QVERIFY(history.TotalCount() >= 2);

    OtherProgram other(site.Path());
    QVERIFY(other.Ready());
    QCOMPARE(other.Make("narrow-op-live"), 0LL);
    // Both lists follow without a search by hand; what he still sees stays.
    QTRY_COMPARE_WITH_TIMEOUT(history.TotalCount(), 0, kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(LatestOf(latest, DEV_ID(device)), 0, kServiceWaitMs);
    QCOMPARE(LatestOf(latest, kNvrA), 2);
    QVERIFY(history.Records().isEmpty());

    // A new login: the lists start afresh, new alarms of Depot do not arrive, nor does the
    // history find the old ones.
    QCOMPARE(site.Login("op-live", kDemoPassword), 0);
    latest.ResetPage();
    history.ResetPage();
    RaiseAlarmsOf(DEV_ID(device));
    RaiseAlarmsOf(kNvrA);
    QTRY_COMPARE_WITH_TIMEOUT(LatestOf(latest, kNvrA), 2, kServiceWaitMs);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    QCoreApplication::processEvents();
    QCOMPARE(LatestOf(latest, DEV_ID(device)), 0);
    SearchHistory(history, name);
    QCOMPARE(history.TotalCount(), 0);
}

static int RunAlarmRightsElsewhere(int argc, char** argv)
{
    return OtherProgram::Main<TstAlarmRightsElsewhere>(argc, argv, OtherProgram::Table(Commands()));
}

HALVERN_TEST_RUN(RunAlarmRightsElsewhere)

#include "tst_alarm_rights_elsewhere.moc"
} // namespace tst_alarm_rights_elsewhere
