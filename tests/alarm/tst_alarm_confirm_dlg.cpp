// The acknowledge dialog against the stand-in: the user shown, the remark limit, what
// reaches the library, refusals, cancelling, and the rights it asks for.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "alarm_record_confirm_dlg.h"
#include "client_codes.h"
#include "custom_edit.h"
#include "notices.h"
#include "svc_manager.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"

namespace tst_alarm_confirm_dlg {

namespace {

// Shows the acknowledge dialog for alarms that init puts in the store, then checks what the window
// displays, what AlarmCheck receives and what the store holds afterwards. Most tests use the
// Dialog helper, which shows the window without blocking, while closedWithoutAcknowledging runs
// exec and clicks from a timer. Notices collects the messages shown to the user; it is created
// after the login and released before the site.
const long long kFirst = (1LL << 31) + 11;
// The two ids are 2147483659 and 2147483660, just past the largest signed 32-bit value, so an id
// cut to an int would not find its alarm.
const long long kSecond = (1LL << 31) + 12;

void RaiseStored(long long id)
{
    CAlarmBean alarm;
    alarm.lAlarmId = id;
    alarm.nType = ALARM_TYPE_MOTION_START;
    alarm.lSrcId = (3LL << 32) | 1;
    alarm.strTime = "2026-03-04 05:06:07";
    SimControl::RaiseAlarm(alarm);
}

CAlarmBean Stored(long long id)
{
    CAlarmBean alarm;
    SimControl::StoredAlarm(id, alarm);
    return alarm;
}

// Finds the dialog's widgets by object name, so a widget renamed in the form must be renamed here
// too. show() returns at once, which lets a test click and compare in sequence.
struct Dialog {
    AlarmRecordConfirmDlg dlg;
    explicit Dialog(std::list<long long> ids)
    {
        dlg.SetAlarmIds(ids);
        dlg.show();
    }
    QPushButton* Button(const char* name) { return dlg.findChild<QPushButton*>(name); }
    MulitLineEdit* Remark() { return dlg.findChild<MulitLineEdit*>("descriptionEdit"); }
    QString User() { return dlg.findChild<QLineEdit*>("userEdit")->text(); }
    void Ok() { QTest::mouseClick(Button("btnOk"), Qt::LeftButton); }
};

} // namespace

class TstAlarmConfirmDlg : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void form();
    void remarkLimit();
    void accepted();
    void refusedThenRetried();
    void closedWithoutAcknowledging_data();
    void closedWithoutAcknowledging();
    void userQueryFails();
    void withoutRight();

private:
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<Notices> m_notices;
};

// The alarms are raised after the login, FlushEvents waits for their delivery, and the call log is
// emptied last so that a test counts only its own calls.
void TstAlarmConfirmDlg::init()
{
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices.reset(new Notices);
    RaiseStored(kFirst);
    RaiseStored(kSecond);
    QVERIFY(SimControl::FlushEvents(kServiceWaitMs));
    SimControl::ClearCalls();
}

void TstAlarmConfirmDlg::cleanup()
{
    m_notices.reset();
    m_site.reset();
}

void TstAlarmConfirmDlg::form()
{
    Dialog d({kFirst});
    // The trailing space is part of the title.
    QCOMPARE(d.dlg.windowTitle(), QStringLiteral("Acknowledge Alarm "));
    QCOMPARE(d.dlg.objectName(), QStringLiteral("DialogBK"));
    QCOMPARE(d.dlg.findChild<QLabel*>("label")->text(), QStringLiteral("Acknowledged By"));
    QCOMPARE(d.dlg.findChild<QLabel*>("label_2")->text(), QStringLiteral("Remarks"));
    QCOMPARE(d.User(), QStringLiteral("admin"));
    QVERIFY(!d.dlg.findChild<QLineEdit*>("userEdit")->isEnabled());
    QCOMPARE(d.Remark()->toolTip(), QStringLiteral("0 to 128 characters"));
    QCOMPARE(d.Button("btnOk")->text(), QStringLiteral("OK"));
    QCOMPARE(d.Button("btnCancel")->text(), QStringLiteral("Cancel"));
    QVERIFY(!(d.dlg.windowFlags() & Qt::WindowContextHelpButtonHint));
}

void TstAlarmConfirmDlg::remarkLimit()
{
    Dialog d({kFirst, kSecond});
    // 200 three-byte characters pasted: 128 stay, and 128 characters reach the library.
    const QString pasted(200, QChar(0x4f60));
    d.Remark()->insertPlainText(pasted);
    // 128 characters of three bytes make 384 bytes, so the limit counts characters and not bytes.
    QCOMPARE(d.Remark()->toPlainText().size(), 128);
    d.Ok();
    QCOMPARE(d.dlg.result(), int(QDialog::Accepted));
    const auto calls = SimControl::CallsOf("AlarmCheck");
    QCOMPARE(int(calls.size()), 1);
    const QString remark(128, QChar(0x4f60));
    // Both alarms go in one call, which carries the shortened remark whole.
    QCOMPARE(calls.front().args, "2," + remark.toStdString());
    QCOMPARE(Stored(kFirst).strRemarks, remark.toStdString());
    QCOMPARE(Stored(kSecond).strRemarks, remark.toStdString());
}

void TstAlarmConfirmDlg::accepted()
{
    SimControl::SetNow(1767225600);
    // With the clock frozen the acknowledge time can be compared to the second; the expected text
    // is formatted in local time, and the stored one has to match it.
    SimControl::Freeze(true);
    const std::string now = QDateTime::fromSecsSinceEpoch(1767225600).toString("yyyy-MM-dd hh:mm:ss").toStdString();
    {
        Dialog d({kFirst});
        QSignalSpy removed(&d.dlg, &AlarmRecordConfirmDlg::removeData_sig);
        QSignalSpy added(&d.dlg, &AlarmRecordConfirmDlg::addData_sig);
        QList<int> order;
        // Each signal adds its own number to the list, so {1, 2} means that removeData_sig came
        // before addData_sig.
        connect(&d.dlg, &AlarmRecordConfirmDlg::removeData_sig, this, [&order] { order << 1; });
        connect(&d.dlg, &AlarmRecordConfirmDlg::addData_sig, this, [&order] { order << 2; });
        d.Remark()->setPlainText("Door checked");
        d.Ok();
        QCOMPARE(d.dlg.result(), int(QDialog::Accepted));
        QVERIFY(!d.dlg.isVisible());
        QCOMPARE(order, QList<int>({1, 2}));
    }
    CAlarmBean stored = Stored(kFirst);
    QCOMPARE(stored.nAck, 1);
    QCOMPARE(stored.strAckUser, std::string("admin"));
    QCOMPARE(stored.strAckTime, now);
    QCOMPARE(stored.strRemarks, std::string("Door checked"));
    QCOMPARE(Stored(kSecond).nAck, 0);

    // A second acknowledgement later changes none of them.
    SimControl::Advance(300);
    // The clock has moved on by now, so an acknowledge time written a second time would differ
    // from the first.
    Dialog again({kFirst});
    again.Remark()->setPlainText("Other");
    again.Ok();
    QCOMPARE(again.dlg.result(), int(QDialog::Accepted));
    QCOMPARE(Stored(kFirst), stored);
}

void TstAlarmConfirmDlg::refusedThenRetried()
{
    // The last argument limits the refusal to one call, which is why the second OK goes through.
    SimControl::ForceResult("AlarmCheck", 5023, 1);
    Dialog d({kFirst, kSecond});
    d.Remark()->setPlainText("Retry");
    d.Ok();
    m_notices->Settle(1);
    QCOMPARE(m_notices->types, QList<int>({0}));
    QCOMPARE(m_notices->texts, QStringList(TxtErrCode::GetInstance()->GetErrorText(5023)));
    // Rejected is also what result() gives before a dialog is closed, so the visible window is the
    // proof that it is still open.
    QVERIFY(d.dlg.isVisible());
    QCOMPARE(d.dlg.result(), int(QDialog::Rejected));
    QCOMPARE(d.Remark()->toPlainText(), QStringLiteral("Retry"));
    QCOMPARE(Stored(kFirst).nAck, 0);
    d.Ok();
    QCOMPARE(d.dlg.result(), int(QDialog::Accepted));
    const auto calls = SimControl::CallsOf("AlarmCheck");
    QCOMPARE(int(calls.size()), 2);
    // The retry sends the same arguments, as the refusal left the form untouched.
    QCOMPARE(calls.back().args, calls.front().args);
    QCOMPARE(Stored(kFirst).strRemarks, std::string("Retry"));
    QCOMPARE(Stored(kSecond).strRemarks, std::string("Retry"));
}

void TstAlarmConfirmDlg::closedWithoutAcknowledging_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Cancel") << "btnCancel";
    QTest::newRow("title bar close") << "FrameClose";
}

void TstAlarmConfirmDlg::closedWithoutAcknowledging()
{
    QFETCH(QString, button);
    int result = -1;
    // exec() below blocks, so the click is queued first; the timer fires inside the dialog's own
    // event loop and waits there until the dialog is the active modal window.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<AlarmRecordConfirmDlg*>(QApplication::activeModalWidget()), kServiceWaitMs);
        auto* dlg = qobject_cast<AlarmRecordConfirmDlg*>(QApplication::activeModalWidget());
        dlg->findChild<MulitLineEdit*>("descriptionEdit")->setPlainText("Never sent");
        QTest::mouseClick(dlg->findChild<QPushButton*>(button), Qt::LeftButton);
    });
    AlarmRecordConfirmDlg dlg(nullptr);
    std::list<long long> ids{kFirst};
    dlg.SetAlarmIds(ids);
    result = dlg.exec();
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(SimControl::CallsOf("AlarmCheck").empty());
    QCOMPARE(Stored(kFirst).nAck, 0);
}

void TstAlarmConfirmDlg::userQueryFails()
{
    // Forced before the dialog is built, because the user name is queried while the dialog is
    // being set up.
    SimControl::ForceResult("SessionQueryUserInfo", 5023, 1);
    Dialog d({kFirst});
    m_notices->Settle(1);
    QCOMPARE(m_notices->types, QList<int>({0}));
    QCOMPARE(m_notices->texts, QStringList(TxtErrCode::GetInstance()->GetErrorText(5023)));
    QCOMPARE(d.User(), QString());
    // The ids are kept: OK acknowledges them.
    d.Ok();
    QCOMPARE(d.dlg.result(), int(QDialog::Accepted));
    QCOMPARE(Stored(kFirst).nAck, 1);
}

void TstAlarmConfirmDlg::withoutRight()
{
    QCOMPARE(Svc()->SessionLogout(), 0);
    QCOMPARE(m_site->Login("op-play", kDemoPassword), 0);
    SimControl::ClearCalls();
    Dialog d({kFirst});
    QCOMPARE(d.User(), QStringLiteral("op-play"));
    // The right is tested on OK and not on opening: the dialog comes up with the user's name, and
    // the refusal arrives before AlarmCheck is called.
    d.Ok();
    m_notices->Settle(1);
    QCOMPARE(m_notices->types, QList<int>({1}));
    QCOMPARE(m_notices->texts, QStringList("You do not have permission for this operation."));
    QVERIFY(d.dlg.isVisible());
    QVERIFY(SimControl::CallsOf("AlarmCheck").empty());
    QCOMPARE(Stored(kFirst).nAck, 0);
}

HALVERN_TEST_MAIN(TstAlarmConfirmDlg)
#include "tst_alarm_confirm_dlg.moc"
} // namespace tst_alarm_confirm_dlg
