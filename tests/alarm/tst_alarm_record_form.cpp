// The alarm records page as the main window uses it, and the alarm level texts.
#include <QtTest>

#include "alarm_record_form.h"
#include "test_site.h"

class TstAlarmRecordForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void levelText_data();
    void levelText();
    void currentTab();

private:
    TestSite* m_site = nullptr;
};

void TstAlarmRecordForm::initTestCase()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstAlarmRecordForm::cleanupTestCase() { delete m_site; }

void TstAlarmRecordForm::levelText_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "Level 1";
    QTest::newRow("2") << 2 << "Level 3";
    QTest::newRow("4") << 4 << "Level 5";
    QTest::newRow("5") << 5 << "";
    QTest::newRow("-1") << -1 << "";
}

void TstAlarmRecordForm::levelText()
{
    QFETCH(int, level);
    QFETCH(QString, text);
    SimControl::ClearLog();
    // A stale text of the previous call never shows through.
    AlarmRecordForm::GetAlarmLevelText(1);
    QCOMPARE(AlarmRecordForm::GetAlarmLevelText(level), text);
    QCOMPARE(TestSite::Logged(4, QStringLiteral("Invalid alarm level [%1]").arg(level)), text.isEmpty());
}

void TstAlarmRecordForm::currentTab()
{
    AlarmRecordForm form(nullptr);
    QCOMPARE(form.CurrentTab(), 0);
    form.SetCurrentTab(1);
    QCOMPARE(form.CurrentTab(), 1);
    form.SetCurrentTab(2);
    form.SetCurrentTab(-1);
    QCOMPARE(form.CurrentTab(), 1);
    form.SetCurrentTab(0);
    QCOMPARE(form.CurrentTab(), 0);
}

QTEST_MAIN(TstAlarmRecordForm)
#include "tst_alarm_record_form.moc"
