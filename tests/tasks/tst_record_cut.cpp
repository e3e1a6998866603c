// The "Clip" dialog against the stand-in: what it shows, the request of "OK", the speed
// it stores, and what it does when the times, the request or the settings fail.
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "download_fixture.h"
#include "record_cut.h"
#include "test_main.h"
#include "txt_err_code.h"

namespace tst_record_cut {

using namespace download_test;

namespace {
const CHN_ID kChn = MakeChnId(1, 1);

std::string Args(int source, int type, int begin, int end, int speed)
{
    // The qualified name is needed: the function above hides the six-argument one, so a plain call
    // would not compile.
    return download_test::Args(kChn, source, type, begin, end, speed);
}

QDateTimeEdit* Editor(QDialog* d, int index)
{
    // Both editors share one object name and are told apart by position, 0 for the start and 1 for
    // the end. An index past the last one gives null.
    return d->findChildren<QDateTimeEdit*>(QStringLiteral("PopupDateTimeEdit")).value(index);
}

QRadioButton* Radio(QDialog* d, const char* name)
{
    return d->findChild<QRadioButton*>(QLatin1String(name));
}
} // namespace

// Qt runs init() and cleanup() around every test function and every data row, so each dialog
// starts from a newly started case. The exact request lists compared below depend on no request
// being left from the row before.
class TstRecordCut : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsAndRequests_data();
    void showsAndRequests();
    void equalTimesRequestNothing();
    void cancelStoresNothing();
    void refusedRequestKeepsOpen();
    void failedSettingsReadWritesNothing();

private:
    DownloadCase m_case;
};

void TstRecordCut::initTestCase()
{
    UseTestZone();
}

void TstRecordCut::init()
{
    m_case.Start();
}

void TstRecordCut::cleanup()
{
    m_case.Stop();
}

void TstRecordCut::showsAndRequests_data()
{
    // "stored" is the speed saved before the dialog opens and "checked" the button it must then
    // select. "choose" is the button to switch to, empty for no switch, and "speed" is expected
    // both in the request and in the settings afterwards.
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<int>("speed");
    // The button for 2 is hidden but still checked, so pressing OK without a choice keeps 2 and
    // does not lower it to 1.
    QTest::newRow("top stays top") << 2 << "oInstant" << QString() << 2;
    QTest::newRow("high") << 1 << "oHigh" << QString() << 1;
    // A stored 9 matches no button and falls back to "oHigh", so OK requests and saves 1.
    QTest::newRow("other value") << 9 << "oHigh" << QString() << 1;
    QTest::newRow("normal chosen") << 2 << "oInstant"
                                   << "oLow" << 0;
}

void TstRecordCut::showsAndRequests()
{
    QFETCH(int, stored);
    QFETCH(QString, checked);
    QFETCH(QString, choose);
    QFETCH(int, speed);
    StoreSpeed(stored);
    RecordCut d(kChn, At(8, 0, 10), At(8, 2, 30), 2, 1, nullptr);
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("Clip"));
    CChannelBean bean;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(kChn, bean), 0);
    QCOMPARE(d.findChild<QLineEdit*>("oCameraName")->text(), QString::fromStdString(bean.strName));
    QCOMPARE(Editor(&d, 0)->dateTime(), QDateTime(kToday, QTime(8, 0, 10)));
    QCOMPARE(Editor(&d, 1)->dateTime(), QDateTime(kToday, QTime(8, 2, 30)));
    QVERIFY(Radio(&d, "oInstant")->isHidden());
    QVERIFY(d.findChild<QRadioButton*>(checked)->isChecked());
    if (!choose.isEmpty())
        d.findChild<QRadioButton*>(choose)->setChecked(true);
    // The corrected end is what is requested.
    Editor(&d, 1)->setDateTime(QDateTime(kToday, QTime(8, 3, 0)));
    QCOMPARE(d.GetEnd(), At(8, 3));
    d.findChild<QPushButton*>("btnOk")->click();
    QCOMPARE(Requests(), std::vector<std::string>{Args(2, 1, At(8, 0, 10), At(8, 3), speed)});
    QCOMPARE(Stored().nDownloadSpeed, speed);
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void TstRecordCut::equalTimesRequestNothing()
{
    StoreSpeed(0);
    // Start and end are both 8:00, the boundary case: a clip of zero length counts as a wrong
    // order.
    RecordCut d(kChn, At(8), At(8), 1, 18, nullptr);
    d.show();
    Radio(&d, "oHigh")->setChecked(true);
    d.findChild<QPushButton*>("btnOk")->click();
    m_case.notices()->Settle(1);
    QCOMPARE(m_case.notices()->texts, QStringList{"The start time should be earlier than the end time."});
    QCOMPARE(m_case.notices()->types, QList<int>{1});
    QVERIFY(Requests().empty());
    // "High" was chosen, yet 0 is still stored: the times are checked before the speed is saved.
    QCOMPARE(Stored().nDownloadSpeed, 0);
    QVERIFY(d.isVisible());
}

void TstRecordCut::cancelStoresNothing()
{
    StoreSpeed(0);
    RecordCut d(kChn, At(8), At(9), 1, 18, nullptr);
    d.show();
    Radio(&d, "oHigh")->setChecked(true);
    // Opening the dialog may call the service too. Clearing here leaves only the calls made by
    // Cancel to be checked.
    SimControl::ClearCalls();
    d.findChild<QPushButton*>("btnCancel")->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(SimControl::CallsOf("SetSysConfig").empty());
    QVERIFY(Requests().empty());
    QCOMPARE(Stored().nDownloadSpeed, 0);
}

void TstRecordCut::refusedRequestKeepsOpen()
{
    StoreSpeed(0);
    RecordCut d(kChn, At(8), At(9), 1, 18, nullptr);
    d.show();
    Radio(&d, "oHigh")->setChecked(true);
    // Only one request is refused, which lets the second press below succeed on the same dialog.
    SimControl::ForceResult("AvRecordStartDownload", 2026, 1);
    d.findChild<QPushButton*>("btnOk")->click();
    m_case.notices()->Settle(1);
    QCOMPARE(m_case.notices()->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(2026)});
    QCOMPARE(m_case.notices()->types, QList<int>{0});
    QCOMPARE(Stored().nDownloadSpeed, 0);
    QVERIFY(d.isVisible());
    // Pressed again, the request goes through.
    d.findChild<QPushButton*>("btnOk")->click();
    // The refused request is recorded as well, so two presses give two entries although one
    // download started.
    QCOMPARE(int(Requests().size()), 2);
    QCOMPARE(Stored().nDownloadSpeed, 1);
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void TstRecordCut::failedSettingsReadWritesNothing()
{
    StoreSpeed(2);
    const CRecordParam before = Stored();
    // Forced before the dialog is built, so the first settings read after this line is the one
    // that fails.
    SimControl::ForceResult("GetSysConfig", 1000, 1);
    RecordCut d(kChn, At(8), At(9), 1, 18, nullptr);
    d.show();
    SimControl::ClearCalls();
    Radio(&d, "oLow")->setChecked(true);
    d.findChild<QPushButton*>("btnOk")->click();
    m_case.notices()->Settle(1);
    QCOMPARE(m_case.notices()->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(1000)});
    QCOMPARE(int(Requests().size()), 1);
    QVERIFY(SimControl::CallsOf("SetSysConfig").empty());
    // The whole record is compared, not just the speed: saving a record that was never read would
    // overwrite the other settings as well.
    QVERIFY(Stored() == before);
    // The download itself was requested, so the dialog closes as accepted despite the settings
    // error.
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

HALVERN_TEST_MAIN(TstRecordCut)
#include "tst_record_cut.moc"
} // namespace tst_record_cut
