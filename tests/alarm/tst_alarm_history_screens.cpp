// The alarm records page on its "History" tab after a search of every demo alarm, the
// alarm details and the sub-type dialog, on a real X server with the shipped style
// sheet; the pictures are kept. Then the export's success notice and its history line
// with a path of 100 characters, the file name whole in both.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QLabel>
#include <QStyleFactory>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "alarm_history_model_ex.h"
#include "alarm_record_form.h"
#include "alarm_record_history.h"
#include "alarm_record_history_detail_info_dlg.h"
#include "alarm_sub_type.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "test_site.h"
#include "tree_model.h"

namespace tst_alarm_history_screens {

namespace {
const QString kShotDir = QStringLiteral(HALVERN_SCREENSHOT_DIR);
} // namespace

// initTestCase builds one TestSite and logs in, and all the test slots then share it, so what one
// slot leaves on the site is still there for the next. Qt Test runs the slots in the order they
// are declared here.
class TstAlarmHistoryScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void historyTab();
    void detailDialog();
    void subTypeDialog();
    void exportNotice();

private:
    // Empty until initTestCase fills it; nothing resets it later, so the site lives as long as the
    // test object.
    std::unique_ptr<TestSite> m_site;
};

void TstAlarmHistoryScreens::initTestCase()
{
    // A fixed style keeps the desktop's own theme from deciding how the widgets in the pictures
    // look.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(ApplyShippedStyleSheet());
    // mkpath also succeeds when the folder already exists, so a repeated run passes.
    QVERIFY(QDir().mkpath(kShotDir));
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

// The search slot is called directly and the record count is compared straight after it without
// waiting, so the records must be in place when queryBtn_slot returns.
void TstAlarmHistoryScreens::historyTab()
{
    AlarmRecordForm form(nullptr);
    form.resize(1200, 700);
    form.move(10, 10);
    form.InitPage();
    form.SetCurrentTab(1);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.History()->queryBtn_slot();
    QCOMPARE(form.History()->Records().size(), 20);
    // Ticks the second row only, so the picture holds a ticked box beside unticked ones.
    form.History()->Model()->setData(form.History()->Model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    QVERIFY(WaitPainted(&form));
    const QImage shot = ShootScreen(&form, kShotDir, QStringLiteral("alarm_history_tab"));
    QVERIFY(HasContent(shot));
    // An empty string means that nothing was missing; comparing strings instead of a flag makes a
    // failure print the text that came back.
    QCOMPARE(MissingText(shot, &form, {"Search", "Alarm Time", "Not Acknowledged"}), QString());
    QCOMPARE(FirstBlankButton(&form), QString());
}

// The alarm is filled in by hand, so the dialog's content does not depend on a search or on the
// demo records.
void TstAlarmHistoryScreens::detailDialog()
{
    CAlarmBean alarm;
    alarm.lAlarmId = 9;
    alarm.nType = ALARM_TYPE_MOTION_START;
    alarm.nLevel = 3;
    alarm.strSrcName = "NVR-A:Gate-CH01";
    alarm.strTime = "2026-03-04 05:06:07";
    alarm.nAck = 1;
    // "admin" is set in this field only, so finding it in the picture shows that the
    // acknowledgement was painted, not just the alarm itself.
    alarm.strAckUser = "admin";
    alarm.strAckTime = "2026-03-04 06:00:00";
    alarm.strRemarks = "Checked on site, a delivery van.";
    ALarmRecordHistoryDetailInfoDlg dlg(alarm, nullptr);
    dlg.move(10, 10);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QVERIFY(WaitPainted(&dlg));
    const QImage shot = ShootScreen(&dlg, kShotDir, QStringLiteral("alarm_history_details"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &dlg, {"admin", "2026-03-04 05:06:07"}), QString());
    QCOMPARE(FirstBlankButton(&dlg), QString());
}

// One sub-type is chosen through SetSelected and another by ticking its tree node, so both ways of
// selecting are in the same picture.
void TstAlarmHistoryScreens::subTypeDialog()
{
    AlarmSubType dlg(nullptr);
    dlg.SetSelected({100102});
    dlg.Tree()->setData(
        dlg.Tree()->FindIndex(qlonglong(100401), TREE_NODE_ALARM_TYPE), Qt::Checked, Qt::CheckStateRole);
    dlg.move(10, 10);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QVERIFY(WaitPainted(&dlg));
    const QImage shot = ShootScreen(&dlg, kShotDir, QStringLiteral("alarm_history_sub_type"));
    QVERIFY(HasContent(shot));
    QCOMPARE(MissingText(shot, &dlg, {"OK"}), QString());
    // The text check looks for the OK button only, so the tree's own area is checked separately.
    QVERIFY(ShotShowsWidget(shot, &dlg, dlg.findChild<QAbstractItemView*>()->viewport()));
    QCOMPARE(FirstBlankButton(&dlg), QString());
}

void TstAlarmHistoryScreens::exportNotice()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Fills the file name up to a path of 100 characters: if the path without padding has 40, pad
    // is 60. A temporary folder that is already long still gets one x, which is why the check
    // below is for at least 100 and not for exactly 100.
    const int pad = qMax(1, 100 - int(dir.filePath(QStringLiteral("alarms-.csv")).size()));
    const QString path = dir.filePath(QStringLiteral("alarms-") + QString(pad, QLatin1Char('x')) + ".csv");
    QVERIFY(path.size() >= 100);
    QString shown;
    // The notice is compared with the converted path and not with the raw one, so the file name is
    // cut from the converted form too. Without a slash lastIndexOf gives -1 and the whole string
    // is kept.
    CCommonUtil::ConvertFolderPath(path, shown);
    const QString fileName = shown.mid(shown.lastIndexOf(QLatin1Char('/')) + 1);

    QWidget frame;
    frame.resize(1280, 800);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // Drops an instance that may already exist, so the main frame below is set on a new one.
    PopInfo::ReleaseInstance();
    PopInfo* pop = PopInfo::GetInstance();
    pop->SetMainFrame(&frame, 1920);
    PopInfoList history(nullptr);
    history.resize(700, 300);
    history.move(20, 20);

    AlarmRecordHistory page;
    page.queryBtn_slot();
    // The chooser stands in for the file dialog, which would wait for an operator. It captures the
    // path by value and is set on the class, not on this page, so it has to be taken out again
    // once the notice is up.
    AlarmRecordHistory::SetFileChooser([path](QWidget*, const QString&, const QString&, const QString&) { return path; });
    page.exportFileBtn_slot();
    QTRY_VERIFY_WITH_TIMEOUT(pop->isVisible(), kServiceWaitMs);
    AlarmRecordHistory::SetFileChooser(nullptr);
    QLabel* label = nullptr;
    // Several labels may carry this object name; the one with word wrap holds the message. If none
    // wraps, label stays null and the check after the loop stops the test.
    for (QLabel* each : pop->findChildren<QLabel*>(QStringLiteral("Infolabel")))
        if (each->wordWrap())
            label = each;
    QVERIFY(label);
    // Zero-width spaces in the label are removed before comparing, as they are not part of the
    // path. text() returns a copy, so the label itself keeps them for the picture.
    QCOMPARE(label->text().remove(QChar(0x200B)), QCoreApplication::translate("AlarmRecordHistory", "Alarm record(s) exported successfully.") + "\n" + shown);
    QVERIFY(WaitPainted(pop));
    QImage shot = ShootScreen(pop, kShotDir, QStringLiteral("alarm_export_notice"));
    QCOMPARE(MissingText(shot, pop, {"Open Folder"}), QString());

    // The history line once the notice was closed: the path on its own line, its end kept.
    pop->on_btnClose_clicked();
    history.show();
    QVERIFY(QTest::qWaitForWindowExposed(&history));
    auto* table = history.findChild<QTableView*>();
    QVERIFY(table);
    QTRY_COMPARE_WITH_TIMEOUT(table->model()->rowCount(), 1, kServiceWaitMs);
    const QString line = table->model()->index(0, 2).data().toString();
    QVERIFY2(line.endsWith(fileName), qPrintable(line));
    // A row of at least two font heights has room for the message and the path below it: with a
    // font 15 pixels high, 30 or more.
    QVERIFY(table->rowHeight(0) >= 2 * table->fontMetrics().height());
    QVERIFY(WaitPainted(&history));
    shot = ShootScreen(&history, kShotDir, QStringLiteral("alarm_export_notice_history"));
    QVERIFY(HasContent(shot));
    // The instance was given a pointer to frame, a local of this test, so it is released before
    // frame goes out of scope.
    PopInfo::ReleaseInstance();
}

HALVERN_TEST_MAIN(TstAlarmHistoryScreens)
#include "tst_alarm_history_screens.moc"
} // namespace tst_alarm_history_screens
