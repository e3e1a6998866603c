// The alarm history page over the stand-in's alarm store: the query condition of the
// filters, paging, the time check, details, acknowledging and the CSV export.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include "alarm_history_model_ex.h"
#include "alarm_level_check.h"
#include "alarm_record_confirm_dlg.h"
#include "alarm_record_history.h"
#include "alarm_record_history_detail_info_dlg.h"
#include "alarm_type_combo_box.h"
#include "control/sim_control.h"
#include "custom_check.h"
#include "custom_edit.h"
#include "fault_injection.h"
#include "notices.h"
#include "progress_bar_dialog.h"
#include "recent_folder.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"
#include "ui_alarm_record_history.h"

namespace tst_alarm_history {

namespace {

// Fills the alarm store with made-up records, runs the history page against it and compares both
// what the page shows and the text of the calls it sent. Ids rise with the alarm time and lists
// come newest first, so a row's id can be worked out from its position. init empties the store and
// removes any file chooser, and RunExport puts in a chooser that answers without a window. Dialogs
// that block are answered by a timer started beforehand, and notices are read from m_notices after
// Settle.
const long long kSource = (3LL << 32) | 1;

// The alarm time is midnight plus id % 100000 seconds: id 212 gives 00:03:32, and id 4294967303
// gives 67303 seconds, 18:41:43. Ids sort like their times only while this remainder grows with
// the id.
CAlarmBean MakeAlarm(long long id, int level = 2, int ack = 0, const std::string& remark = std::string())
{
    CAlarmBean alarm;
    alarm.lAlarmId = id;
    alarm.nType = ALARM_TYPE_MOTION_START;
    alarm.nLevel = level;
    alarm.lSrcId = kSource;
    alarm.strSrcName = "Gate " + std::to_string(id);
    // Newest first gives the ids in falling order.
    alarm.strTime
        = QDateTime(QDate(2026, 3, 4), QTime(0, 0)).addSecs(id % 100000).toString("yyyy-MM-dd HH:mm:ss").toStdString();
    alarm.nAck = ack;
    if (ack) {
        alarm.strAckUser = "admin";
        alarm.strAckTime = "2026-03-05 00:00:00";
    }
    alarm.strRemarks = remark;
    return alarm;
}

// Makes the ids firstId to firstId + count - 1, so (203, 10) gives 10 to 212; a count of 0 raises
// nothing.
void RaiseAlarms(int count, long long firstId = 1)
{
    for (long long id = firstId; id < firstId + count; ++id)
        SimControl::RaiseAlarm(MakeAlarm(id));
}

// Writes each item as field, operator and value, with semicolons between items, in the order of
// the list. Commas inside a value are not marked: "2,9,501,502" is field 2, operator 9 and the
// value "501,502".
QString ItemsText(const CAlarmQueryCond& cond)
{
    QStringList items;
    for (const CAlarmQueryCondItem& item : cond.lstCondItem)
        items << QStringLiteral("%1,%2,%3")
                     .arg(item.nField)
                     .arg(item.nOperator)
                     .arg(QString::fromStdString(item.strValue));
    return items.join(';');
}

void Check(AlarmRecordHistory& page, int row)
{
    QVERIFY(page.Model()->setData(page.Model()->index(row, 0), Qt::Checked, Qt::CheckStateRole));
}

// SetChecked sets the state, and the emitted clicked stands for the user's click, so that the
// page's handlers run too.
void TurnOn(CustomCheck* check)
{
    check->SetChecked(true);
    emit check->clicked();
}

std::string LastArgs(const char* operation)
{
    const auto calls = SimControl::CallsOf(operation);
    // An operation that was never called gives an empty text, since back() on an empty list is
    // undefined.
    return calls.empty() ? std::string() : calls.back().args;
}

// Answers the acknowledge dialog when it shows; tells the ids it was given.
void AnswerAcknowledge(bool ok, std::list<long long>* ids)
{
    // Must be called before the slot that opens the dialog: the slot blocks, and the timer fires
    // in the dialog's event loop. ids has to stay alive until then.
    QTimer::singleShot(0, [ok, ids] {
        QTRY_VERIFY_WITH_TIMEOUT(
            qobject_cast<AlarmRecordConfirmDlg*>(QApplication::activeModalWidget()), kServiceWaitMs);
        auto* dlg = qobject_cast<AlarmRecordConfirmDlg*>(QApplication::activeModalWidget());
        *ids = dlg->AlarmIds();
        QTest::mouseClick(dlg->findChild<QPushButton*>(ok ? "btnOk" : "btnCancel"), Qt::LeftButton);
    });
}

// Minimal RFC 4180 reader: records of fields, quotes doubled inside quoted fields.
QList<QStringList> ReadCsv(const QString& text)
{
    QList<QStringList> records;
    QStringList fields;
    QString field;
    // Inside quotes, commas and line breaks belong to the field; outside they end it.
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // The doubled quote must be tested before the single one: in "a""b" the pair adds one
            // quote and ++i skips its second half, which leaves a"b instead of ending the field
            // early.
            if (c == '"' && i + 1 < text.size() && text.at(i + 1) == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields << field;
            field.clear();
        } else if (c == '\n') {
            // A record is stored only at a line feed, so text after the last one is dropped;
            // exportCsv checks first that the file ends with one.
            fields << field;
            records << fields;
            fields.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    return records;
}

} // namespace

class TstAlarmHistory : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void queryCondition_data();
    void queryCondition();
    void paging_data();
    void paging();
    void pageField();
    void timeCheck();
    void details();
    void acknowledgeRefused();
    void acknowledgeSkipsAcknowledged();
    void acknowledgeLastPage();
    void acknowledgeWholeIds();
    void exportCsv();
    void exportNoticeKeepsWholePath();
    void exportFailures_data();
    void exportFailures();
    void exportNothing();
    void exportStartsInHomeThenLastFolder();
    void firstClickOnTickBoxTicks();

private:
    void Search(AlarmRecordHistory& page);
    QString RunExport(AlarmRecordHistory& page, const QString& name);

    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<Notices> m_notices;
    // QtTest runs every function on one object, so the folder and its files last across the tests,
    // unlike the site, which init makes anew.
    QTemporaryDir m_dir;
};

void TstAlarmHistory::init()
{
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices.reset(new Notices);
    // Removes any alarms the site starts with, so that totals such as 41 or 205 are exact.
    SimControl::ClearAlarms();
    AlarmRecordHistory::SetFileChooser(nullptr);
}

// The chooser is static and the tests' lambdas capture locals by reference, so it must not outlive
// the test that set it.
void TstAlarmHistory::cleanup()
{
    AlarmRecordHistory::SetFileChooser(nullptr);
    m_notices.reset();
    m_site.reset();
}

void TstAlarmHistory::Search(AlarmRecordHistory& page)
{
    page.QueryHistory(true);
}

void TstAlarmHistory::queryCondition_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("items");
    // Worked out at run time because the date is taken as local time, so the number depends on the
    // machine's time zone.
    const uint start = QDateTime(QDate(2020, 1, 1), QTime(0, 0, 0)).toSecsSinceEpoch();
    const uint end = QDateTime(QDate(2020, 1, 1), QTime(23, 59, 59)).toSecsSinceEpoch();
    QTest::newRow("no filter") << 0 << "1,7,";
    QTest::newRow("time range") << 1 << QStringLiteral("1,3,%1;1,4,%2;1,7,").arg(start).arg(end);
    // One group entry becomes its eight types, 501 to 508, in a single item.
    QTest::newRow("type group") << 2 << "2,9,501,502,503,504,505,506,507,508;1,7,";
    QTest::newRow("single type") << 3 << "2,9,904;1,7,";
    QTest::newRow("levels 0 and 3") << 4 << "4,9,0,3;1,7,";
    // With no level ticked the item stays, with an empty value; an empty source text, in the next
    // row, drops its item.
    QTest::newRow("no level") << 5 << "4,9,;1,7,";
    QTest::newRow("empty source") << 6 << "1,7,";
    QTest::newRow("source") << 7 << "3,5,50%_'x;1,7,";
    QTest::newRow("acknowledged") << 8 << "5,0,1;1,7,";
    QTest::newRow("user") << 9 << "6,0,admin;1,7,";
    // The items follow the page's own order, not the order in which case 10 switches the filters
    // on, which begins with the user.
    QTest::newRow("all in order")
        << 10 << QStringLiteral("3,5,Gate;2,9,904;5,0,0;4,9,1,2,3,4;1,3,%1;1,4,%2;6,0,admin;1,7,").arg(start).arg(end);
    QTest::newRow("checks off ignore editors") << 11 << "1,7,";
}

void TstAlarmHistory::queryCondition()
{
    QFETCH(int, setup);
    QFETCH(QString, items);
    AlarmRecordHistory page;
    Ui::AlarmRecordHistory* ui = page.Form();
    auto time = [&] {
        TurnOn(ui->timeCheckBox);
        ui->startDateTimeEdit->setDateTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0, 0)));
        ui->endDateTimeEdit->setDateTime(QDateTime(QDate(2020, 1, 1), QTime(23, 59, 59)));
    };
    auto type904 = [&] {
        TurnOn(ui->alarmTypeCheckBox);
        QTreeWidget* tree = ui->alarmTypeCombo->Tree();
        for (int g = 0; g < tree->topLevelItemCount(); ++g)
            for (int t = 0; t < tree->topLevelItem(g)->childCount(); ++t)
                if (tree->topLevelItem(g)->child(t)->data(0, Qt::UserRole).toInt() == 904) {
                    // The combo box shows one level of the tree at a time, and setCurrentIndex
                    // counts rows below the root index, so the group must become the root before
                    // row t is picked.
                    ui->alarmTypeCombo->setRootModelIndex(tree->model()->index(g, 0));
                    ui->alarmTypeCombo->setCurrentIndex(t);
                }
    };
    auto levelsOff = [&](QList<int> off) {
        for (int level : off) {
            page.LevelCheck(level)->SetChecked(false);
            page.OnSelectLevel();
        }
    };
    auto user = [&] {
        TurnOn(ui->configUserCheckBox);
        // The users have to be loaded first: findText gives -1 when the name is not in the list,
        // and that would leave no user chosen.
        QVERIFY(ui->configUserCombo->FillUsers());
        ui->configUserCombo->setCurrentIndex(ui->configUserCombo->findText("admin"));
    };
    switch (setup) {
    case 1:
        time();
        break;
    case 2:
        TurnOn(ui->alarmTypeCheckBox);
        ui->alarmTypeCombo->setCurrentIndex(ui->alarmTypeCombo->findData(5002));
        break;
    case 3:
        type904();
        break;
    case 4:
        levelsOff({1, 2, 4});
        break;
    case 5:
        levelsOff({0, 1, 2, 3, 4});
        break;
    case 6:
        TurnOn(ui->devNameCheckBox);
        break;
    case 7:
        TurnOn(ui->devNameCheckBox);
        ui->devNameEdit->setText("50%_'x");
        break;
    case 8:
        TurnOn(ui->alarmStatusCheckBox);
        ui->alarmStatusCombo->setCurrentIndex(1);
        break;
    case 9:
        user();
        break;
    case 10:
        user();
        time();
        levelsOff({0});
        TurnOn(ui->alarmStatusCheckBox);
        type904();
        TurnOn(ui->devNameCheckBox);
        ui->devNameEdit->setText("Gate");
        break;
    case 11:
        ui->devNameEdit->setText("Gate");
        ui->alarmStatusCombo->setCurrentIndex(1);
        break;
    }
    CAlarmQueryCond cond;
    page.BuildQueryCond(30, cond);
    QCOMPARE(ItemsText(cond), items);
    QCOMPARE(cond.nPageSize, 30);
    QCOMPARE(cond.nOffset, 0);
    // The stand-in reads every condition the page builds.
    int count = -1;
    QCOMPARE(CServiceManager::GetInstance()->AlarmQueryElement(cond, count), 0);
}

void TstAlarmHistory::paging_data()
{
    QTest::addColumn<int>("total");
    // An index into the per-page box, not a count: 0 stands for 20 rows, 1 for 30 and 2 for 50.
    QTest::addColumn<int>("perPage");
    QTest::addColumn<bool>("toLast");
    QTest::addColumn<QString>("label");
    // The offset and number of rows asked for: 41 alarms at 20 per page make three pages, and the
    // last one asks for "40,1".
    QTest::addColumn<QString>("fetch");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("backEnabled");
    QTest::addColumn<bool>("forwardEnabled");
    // No alarms still make one page, and the page still sends a fetch, for 0 rows.
    QTest::newRow("empty") << 0 << 0 << false << "/1"
                           << "0,0" << 0 << false << false;
    QTest::newRow("one full page") << 20 << 0 << false << "/1"
                                   << "0,20" << 20 << false << false;
    QTest::newRow("first of three") << 41 << 0 << false << "/3"
                                    << "0,20" << 20 << false << true;
    QTest::newRow("short last page") << 41 << 0 << true << "/3"
                                     << "40,1" << 1 << true << false;
    QTest::newRow("thirty per page") << 41 << 1 << true << "/2"
                                     << "30,11" << 11 << true << false;
    QTest::newRow("fifty per page") << 41 << 2 << false << "/1"
                                    << "0,41" << 41 << false << false;
}

void TstAlarmHistory::paging()
{
    QFETCH(int, total);
    QFETCH(int, perPage);
    QFETCH(bool, toLast);
    QFETCH(QString, label);
    QFETCH(QString, fetch);
    QFETCH(int, rows);
    QFETCH(bool, backEnabled);
    QFETCH(bool, forwardEnabled);
    RaiseAlarms(total);
    AlarmRecordHistory page;
    Ui::AlarmRecordHistory* ui = page.Form();
    ui->perPageNumberCombo->setCurrentIndex(perPage);
    Search(page);
    QCOMPARE(page.TotalCount(), total);
    if (toLast)
        page.lastBtnClicked();
    QCOMPARE(ui->totalNumberLable->text(), label);
    QCOMPARE(QString::fromStdString(LastArgs("AlarmGetElement")), fetch);
    QCOMPARE(page.Records().size(), rows);
    QCOMPARE(page.Model()->rowCount(), rows);
    QCOMPARE(ui->homeBtn->isEnabled(), backEnabled);
    QCOMPARE(ui->prevBtn->isEnabled(), backEnabled);
    QCOMPARE(ui->nextBtn->isEnabled(), forwardEnabled);
    QCOMPARE(ui->lastBtn->isEnabled(), forwardEnabled);
    // Ids run from 1 to total, newest first, so the first row's id is total minus the offset: 41 -
    // 40 = 1 on the last page of three, 41 - 30 = 11 at thirty per page. Without rows the check is
    // skipped, as first() needs one.
    if (rows > 0)
        QCOMPARE(page.Records().first().lAlarmId, static_cast<long long>(total - fetch.section(',', 0, 0).toInt()));
}

void TstAlarmHistory::pageField()
{
    RaiseAlarms(41);
    AlarmRecordHistory page;
    Ui::AlarmRecordHistory* ui = page.Form();
    Search(page);
    ui->pageEdit->setText("2");
    QCOMPARE(LastArgs("AlarmGetElement"), std::string("20,20"));
    for (const char* text : {"0", ""}) {
        // Goes back to page 2 first, so that the fetch of page 1 checked below is a real move and
        // not the one left from the previous round.
        ui->pageEdit->setText("2");
        ui->pageEdit->setText(text);
        QCOMPARE(ui->pageEdit->text(), QStringLiteral("1"));
        QCOMPARE(LastArgs("AlarmGetElement"), std::string("0,20"));
    }
    ui->pageEdit->setText("99");
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("3"));
    QCOMPARE(LastArgs("AlarmGetElement"), std::string("40,1"));
    page.prevBtnClicked();
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("2"));
    page.nextBtnClicked();
    // The call before has already reached page 3, so this one goes nowhere.
    page.nextBtnClicked();
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("3"));
    // Another per-page count: page 1 again, from the old count.
    const size_t counts = SimControl::CallsOf("AlarmQueryElement").size();
    // 41 alarms at 30 per page make two pages, worked out without a new count query; only the
    // fetch is repeated.
    ui->perPageNumberCombo->setCurrentIndex(1);
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("1"));
    QCOMPARE(LastArgs("AlarmGetElement"), std::string("0,30"));
    QCOMPARE(ui->totalNumberLable->text(), QStringLiteral("/2"));
    QCOMPARE(SimControl::CallsOf("AlarmQueryElement").size(), counts);
    // Home on page 1 fetches page 1 again.
    const size_t fetches = SimControl::CallsOf("AlarmGetElement").size();
    page.homBtnClicked();
    QCOMPARE(SimControl::CallsOf("AlarmGetElement").size(), fetches + 1);
}

void TstAlarmHistory::timeCheck()
{
    RaiseAlarms(3);
    AlarmRecordHistory page;
    Ui::AlarmRecordHistory* ui = page.Form();
    // One moment serves as both start and end, so equal times count as wrong too.
    const QDateTime at(QDate(2026, 3, 4), QTime(12, 0));
    ui->startDateTimeEdit->setDateTime(at);
    ui->endDateTimeEdit->setDateTime(at);
    TurnOn(ui->timeCheckBox);
    page.queryBtn_slot();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"The start time should be earlier than the end time."});
    QCOMPARE(m_notices->types, QList<int>{0});
    QVERIFY(SimControl::CallsOf("AlarmQueryElement").empty());
    // With the filter off the dates are ignored, even the wrong way round.
    ui->startDateTimeEdit->setDateTime(at.addDays(1));
    ui->timeCheckBox->SetChecked(false);
    emit ui->timeCheckBox->clicked();
    QVERIFY(!ui->startDateTimeEdit->isEnabled());
    page.queryBtn_slot();
    QCOMPARE(page.TotalCount(), 3);
}

void TstAlarmHistory::details()
{
    CAlarmBean panel = MakeAlarm(5);
    panel.nType = ALARM_TYPE_ALARM_PANEL;
    // The table shows the name of the sub type, "Zone fire", while the details dialog shows the
    // main type, "Alarm Control Panel".
    panel.lSubType = 100101;
    panel.strRemarks = "note";
    SimControl::RaiseAlarm(panel);
    AlarmRecordHistory page;
    Search(page);
    page.historyDetailBtn_slot();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Please select one record."});
    QCOMPARE(m_notices->types, QList<int>{1});
    QCOMPARE(page.Model()->data(page.Model()->index(0, ALarmHistoryModelEx::ColType)).toString(),
        QStringLiteral("Zone fire"));

    bool seen = false;
    // Started before the double click, whose slot does not return until the dialog is closed; seen
    // proves that the checks in here ran to the end.
    QTimer::singleShot(0, [&seen] {
        QTRY_VERIFY_WITH_TIMEOUT(
            qobject_cast<ALarmRecordHistoryDetailInfoDlg*>(QApplication::activeModalWidget()), kServiceWaitMs);
        auto* dlg = qobject_cast<ALarmRecordHistoryDetailInfoDlg*>(QApplication::activeModalWidget());
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Alarm Details"));
        QCOMPARE(dlg->findChild<QLineEdit*>("alarmTypeEdit")->text(), QStringLiteral("Alarm Control Panel"));
        QCOMPARE(dlg->findChild<QLineEdit*>("alarmStatusEdit")->text(), QStringLiteral("Not Acknowledged"));
        QCOMPARE(dlg->findChild<QLineEdit*>("deviceNameEdit")->text(), QStringLiteral("Gate 5"));
        QCOMPARE(dlg->findChild<QTextEdit*>("confirmDescTextEdit")->toPlainText(), QStringLiteral("note"));
        for (QLineEdit* edit : dlg->findChildren<QLineEdit*>())
            QVERIFY(!edit->isEnabled());
        QVERIFY(!dlg->findChild<QTextEdit*>()->isEnabled());
        seen = true;
        QTest::mouseClick(dlg->findChild<QPushButton*>("btnOk"), Qt::LeftButton);
    });
    page.doubleClickedHistory_slot(page.Model()->index(0, 2));
    QVERIFY(seen);
    // The double click also ticks its row, which is why alarm 5 is held although nothing was
    // ticked before.
    QCOMPARE(page.Model()->Ticks().Ids(), QList<long long>{5});
}

void TstAlarmHistory::acknowledgeRefused()
{
    // One acknowledged alarm has a remark and the other has none; both are refused, so the remark
    // does not matter.
    SimControl::RaiseAlarm(MakeAlarm(1, 2, 1, "done"));
    SimControl::RaiseAlarm(MakeAlarm(2, 2, 1));
    AlarmRecordHistory page;
    Search(page);
    page.historyConfirmBtn_slot();
    Check(page, 0);
    Check(page, 1);
    // No dialog may open; one that does is closed and told.
    bool opened = false;
    QTimer::singleShot(0, [&opened] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    page.historyConfirmBtn_slot();
    QVERIFY(!opened);
    m_notices->Settle(2);
    QCOMPARE(m_notices->texts,
        (QStringList{"Please select at least one record.", "The selected alarm record(s) have been acknowledged."}));
    QCOMPARE(m_notices->types, (QList<int>{1, 1}));
    QVERIFY(SimControl::CallsOf("AlarmCheck").empty());
}

void TstAlarmHistory::acknowledgeSkipsAcknowledged()
{
    // Newest first: 3 (open), 2 (acknowledged with a remark), 1 (open), 0... none;
    // 4 is acknowledged without a remark.
    SimControl::RaiseAlarm(MakeAlarm(1));
    SimControl::RaiseAlarm(MakeAlarm(2, 2, 1, "seen"));
    SimControl::RaiseAlarm(MakeAlarm(3));
    SimControl::RaiseAlarm(MakeAlarm(4, 2, 1));
    AlarmRecordHistory page;
    Search(page);
    for (int row = 0; row < 4; ++row)
        Check(page, row);
    // Checked twice, held once.
    Check(page, 1);
    QCOMPARE(page.Model()->Ticks().Ids().size(), 4);
    std::list<long long> sent;
    AnswerAcknowledge(true, &sent);
    const size_t counts = SimControl::CallsOf("AlarmQueryElement").size();
    page.historyConfirmBtn_slot();
    // Newest first the rows are 4, 3, 2, 1; only 3 and 1 are open, and they are sent in that
    // order.
    QCOMPARE(sent, (std::list<long long>{3, 1}));
    // The notices number the table's rows from 1: alarm 4 is No. 1 and alarm 2 is No. 3.
    m_notices->Settle(2);
    QCOMPARE(m_notices->texts,
        (QStringList{"Failed to acknowledge alarm (the No. 1 alarm record has been acknowledged).",
            "Failed to acknowledge alarm (the No. 3 alarm record has been acknowledged)."}));
    // The same page read again.
    QCOMPARE(SimControl::CallsOf("AlarmQueryElement").size(), counts + 1);
    for (const CAlarmBean& alarm : page.Records())
        QCOMPARE(alarm.nAck, 1);
    QVERIFY(page.Model()->Ticks().Ids().isEmpty());
}

void TstAlarmHistory::acknowledgeLastPage()
{
    // With 21 open alarms and 20 per page, page 2 holds one row. Acknowledging it takes it out of
    // the filter, 20 remain, and the page has to fall back to page 1 instead of showing an empty
    // page 2.
    RaiseAlarms(21);
    AlarmRecordHistory page;
    Ui::AlarmRecordHistory* ui = page.Form();
    TurnOn(ui->alarmStatusCheckBox);
    ui->alarmStatusCombo->setCurrentIndex(0);
    Search(page);
    page.lastBtnClicked();
    QCOMPARE(page.Records().size(), 1);
    Check(page, 0);
    std::list<long long> sent;
    AnswerAcknowledge(true, &sent);
    page.historyConfirmBtn_slot();
    QCOMPARE(sent.size(), size_t(1));
    QCOMPARE(page.TotalCount(), 20);
    QCOMPARE(ui->pageEdit->text(), QStringLiteral("1"));
    QCOMPARE(ui->totalNumberLable->text(), QStringLiteral("/1"));
    QCOMPARE(page.Records().size(), 20);
}

void TstAlarmHistory::acknowledgeWholeIds()
{
    const long long low = 7;
    // 4294967303 has the same low 32 bits as 7, so ticks or calls that cut ids to 32 bits would
    // confuse the two alarms.
    const long long high = (1LL << 32) + 7;
    SimControl::RaiseAlarm(MakeAlarm(low));
    SimControl::RaiseAlarm(MakeAlarm(high));
    AlarmRecordHistory page;
    Search(page);
    QCOMPARE(page.Records().size(), 2);
    Check(page, 0);
    QCOMPARE(page.Model()->data(page.Model()->index(1, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    Check(page, 1);
    QCOMPARE(page.Model()->Ticks().Ids().size(), 2);
    std::list<long long> sent;
    AnswerAcknowledge(true, &sent);
    page.historyConfirmBtn_slot();
    // The high id has the later time and so the first row; sorting lets the comparison ignore the
    // order.
    sent.sort();
    QCOMPARE(sent, (std::list<long long>{low, high}));
    CAlarmBean stored;
    QVERIFY(SimControl::StoredAlarm(high, stored));
    QCOMPARE(stored.nAck, 1);
}

QString TstAlarmHistory::RunExport(AlarmRecordHistory& page, const QString& name)
{
    const QString path = m_dir.filePath(name);
    QString caption;
    // Answers the file dialog with a fixed path. The lambda refers to caption, a local, so it must
    // be replaced before anything exports again after this function returns.
    AlarmRecordHistory::SetFileChooser([&caption, path](QWidget*, const QString& c, const QString&, const QString&) {
        caption = c;
        return path;
    });
    page.exportFileBtn_slot();
    // QCOMPARE returns without a value when it fails, which a function returning QString does not
    // allow; the lambda gives it a void function to leave.
    [&] { QCOMPARE(caption, QStringLiteral("Export Alarm")); }();
    // The page adds .csv to a name without it, and the returned path follows suit: "alarms"
    // becomes "alarms.csv".
    return path.endsWith(".csv") ? path : path + ".csv";
}

void TstAlarmHistory::exportCsv()
{
    RaiseAlarms(203, 10);
    // A remark a spreadsheet would run as a formula, with a comma, quotes and a line break.
    SimControl::RaiseAlarm(MakeAlarm(1, 4, 1, "@a, \"b\"\nc"));
    SimControl::RaiseAlarm(MakeAlarm(2, 4, 0, "x\ry"));
    AlarmRecordHistory page;
    Ui::AlarmRecordHistory* ui = page.Form();
    page.LevelCheck(4)->SetChecked(false);
    page.OnSelectLevel();
    page.LevelCheck(4)->SetChecked(true);
    page.LevelCheck(2)->SetChecked(false);
    page.OnSelectLevel();
    Search(page);
    QCOMPARE(page.TotalCount(), 2);
    // Back to every level: the export keeps the search's condition.
    page.LevelCheck(2)->SetChecked(true);
    page.OnSelectLevel();
    ui->perPageNumberCombo->setCurrentIndex(0);
    Search(page);
    QCOMPARE(page.TotalCount(), 205);
    TurnOn(ui->devNameCheckBox);
    ui->devNameEdit->setText("nothing like it");
    // Drops the search calls so that the log holds only the export's queries.
    SimControl::ClearCalls();
    const QString path = RunExport(page, "alarms");
    QVERIFY(!page.IsExporting());
    const auto chunks = SimControl::CallsOf("AlarmQueryElement");
    // 205 records are read 200 at a time, at offsets 0 and 200. The condition is still that of the
    // last search, "1,7,", without the source filter switched on after it.
    QCOMPARE(chunks.size(), size_t(2));
    QCOMPARE(chunks.at(0).args, std::string("200,0;1,7,"));
    QCOMPARE(chunks.at(1).args, std::string("200,200;1,7,"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.endsWith('\n'));
    const QList<QStringList> records = ReadCsv(text);
    // The header plus 205 alarms, newest first: index 1 is id 212, index 204 is id 2 and the last
    // one is id 1.
    QCOMPARE(records.size(), 206);
    QCOMPARE(records.first(),
        (QStringList{"Alarm Time", "Alarm Source", "Alarm Type", "Alarm Level", "Alarm Status", "Acknowledged By",
            "Acknowledged At", "Remarks"}));
    for (const QStringList& record : records)
        QCOMPARE(record.size(), 8);
    QCOMPARE(records.at(1).at(1), QStringLiteral("Gate 212"));
    QCOMPARE(records.at(1).at(2), QStringLiteral("Motion Detection Started"));
    // Levels are stored from 0 and written from 1, so level 2 reads "Level 3".
    QCOMPARE(records.at(1).at(3), QStringLiteral("Level 3"));
    QCOMPARE(records.at(1).at(4), QStringLiteral("Not Acknowledged"));
    QCOMPARE(records.last().at(1), QStringLiteral("Gate 1"));
    QCOMPARE(records.last().at(4), QStringLiteral("Acknowledged"));
    // The apostrophe in front keeps a spreadsheet from running text that starts with @; the comma,
    // quotes and line break come through unchanged.
    QCOMPARE(records.last().at(7), QStringLiteral("'@a, \"b\"\nc"));
    QCOMPARE(records.at(204).at(7), QStringLiteral("x\ry"));
    m_notices->Settle(1);
    QString shown;
    CCommonUtil::ConvertFolderPath(path, shown);
    QCOMPARE(m_notices->texts, QStringList{"Alarm record(s) exported successfully.\n" + shown});
    QCOMPARE(m_notices->types, QList<int>{2});
}

// The success notice names the file whole, in the notice and in its history line, however
// long the path (100 characters here, whatever the temporary folder).
void TstAlarmHistory::exportNoticeKeepsWholePath()
{
    RaiseAlarms(203, 2);
    AlarmRecordHistory page;
    Search(page);
    // Pads the name up to a full path of 100 characters: a base path of 40, extension included,
    // gets 60 x's. qMax keeps one x when the base is already that long, and the path then stays
    // above 100.
    const int pad = qMax(1, 100 - int(m_dir.filePath(QStringLiteral("alarms-.csv")).size()));
    const QString path = RunExport(page, QStringLiteral("alarms-") + QString(pad, QLatin1Char('x')));
    QVERIFY(path.size() >= 100);
    QVERIFY(QFile::exists(path));
    m_notices->Settle(1);
    QString shown;
    CCommonUtil::ConvertFolderPath(path, shown);
    const QString whole = "Alarm record(s) exported successfully.\n" + shown;
    QCOMPARE(m_notices->wholeTexts, QStringList{whole});
    QCOMPARE(m_notices->texts, QStringList{whole});
}

void TstAlarmHistory::exportFailures_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QStringList>("texts");
    const QString failed = QStringLiteral("Failed to export alarm record(s).");
    // A failed query has a notice of its own ahead of the general one; the other faults give only
    // the general one.
    QTest::newRow("chunk query fails") << 0 << QStringList{"Failed to connect to database.", failed};
    QTest::newRow("disk full") << 1 << QStringList{failed};
    QTest::newRow("stopped") << 2 << QStringList{failed};
    QTest::newRow("disk full, small file") << 3 << QStringList{failed};
}

void TstAlarmHistory::exportFailures()
{
    QFETCH(int, fault);
    QFETCH(QStringList, texts);
    // 450 alarms take three chunks of 200, 200 and 50, so the export can be stopped on the way;
    // the small-file case has just 2.
    RaiseAlarms(fault == 3 ? 2 : 450);
    AlarmRecordHistory page;
    Search(page);
    std::unique_ptr<FullDisk> disk;
    if (fault == 3)
        disk.reset(new FullDisk(50));
    // Forced after Search, which calls AlarmQueryElement itself and would use up the single
    // failure.
    if (fault == 0)
        SimControl::ForceResult("AlarmQueryElement", 1000, 1);
    if (fault == 1)
        disk.reset(new FullDisk(300));
    // The export is stopped from its own progress signal, through the button of the progress
    // window, so the stop falls while it is running.
    if (fault == 2)
        connect(page.Export(), &RequestExport::update_progress, this,
            [&page] { QTest::mouseClick(page.ExportProgress()->findChild<QPushButton*>("btnOk"), Qt::LeftButton); });
    const QString path = RunExport(page, "broken.csv");
    disk.reset();
    QVERIFY(!page.IsExporting());
    QTRY_VERIFY_WITH_TIMEOUT(!page.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly), kServiceWaitMs);
    QVERIFY(!QFile::exists(path));
    m_notices->Settle(texts.size());
    QCOMPARE(m_notices->texts, texts);
    QCOMPARE(m_notices->types.last(), 1);
    // A later export runs again.
    m_notices->texts.clear();
    m_notices->types.clear();
    // Without this the next export would be stopped by the same progress click.
    disconnect(page.Export(), nullptr, this, nullptr);
    RunExport(page, "again");
    QVERIFY(QFile::exists(m_dir.filePath("again.csv")));
}

void TstAlarmHistory::exportNothing()
{
    AlarmRecordHistory page;
    Search(page);
    QCOMPARE(page.TotalCount(), 0);
    bool asked = false;
    AlarmRecordHistory::SetFileChooser([&asked](QWidget*, const QString&, const QString&, const QString&) {
        asked = true;
        return QString();
    });
    page.exportFileBtn_slot();
    QVERIFY(!asked);
    RaiseAlarms(2);
    Search(page);
    page.exportFileBtn_slot();
    QVERIFY(asked);
    // A file that cannot be opened.
    AlarmRecordHistory::SetFileChooser([this](QWidget*, const QString&, const QString&, const QString&) {
        return m_dir.filePath("no/such/folder/alarms.csv");
    });
    page.exportFileBtn_slot();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Failed to open file."});
    QCOMPARE(m_notices->types, QList<int>{0});
    // These are the two searches, so neither the cancelled export nor the one whose file could not
    // be opened read any records.
    QVERIFY(SimControl::CallsOf("AlarmQueryElement").size() == 2);
}

void TstAlarmHistory::exportStartsInHomeThenLastFolder()
{
    // The last folder is kept statically, so exports of earlier tests would otherwise change the
    // first proposal.
    RecentFolder::Clear();
    RaiseAlarms(2);
    AlarmRecordHistory page;
    Search(page);
    QStringList proposed;
    const QString sub = m_dir.filePath("picked");
    QVERIFY(QDir().mkpath(sub));
    AlarmRecordHistory::SetFileChooser([&](QWidget*, const QString&, const QString& name, const QString&) {
        proposed << name;
        // Only the first call picks a file; the second cancels, because by then the proposed name
        // is all that matters.
        return proposed.size() == 1 ? sub + "/first.csv" : QString();
    });
    page.exportFileBtn_slot();
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsExporting(), kServiceWaitMs);
    page.exportFileBtn_slot();
    QCOMPARE(proposed, (QStringList{QDir::home().filePath("Alarm File"), QDir(sub).filePath("Alarm File")}));
}

// A click on a row's tick box ticks it at once, also when the row was not selected.
void TstAlarmHistory::firstClickOnTickBoxTicks()
{
    RaiseAlarms(3);
    AlarmRecordHistory page;
    page.resize(1400, 700);
    page.show();
    // The row rectangles used for the clicks are reliable only once the window is laid out and
    // shown.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    Search(page);
    auto* view = page.findChild<QTableView*>(QStringLiteral("hitoryTableView"));
    QVERIFY(view);
    // As a hand clicks: the pointer moves there, and events run between press and release.
    const auto click = [view](int row) {
        const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
        QTest::mouseMove(view->viewport(), at);
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(50);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    click(1);
    QCOMPARE(page.Model()->Ticks().Ids(), QList<long long>{page.Records().at(1).lAlarmId});
    click(2);
    QCOMPARE(page.Model()->Ticks().Ids().size(), 2);
    // Clicking row 1 again unticks it, so only the alarm of row 2 is left.
    click(1);
    QCOMPARE(page.Model()->Ticks().Ids(), QList<long long>{page.Records().at(2).lAlarmId});
}

HALVERN_TEST_MAIN(TstAlarmHistory)
#include "tst_alarm_history.moc"
} // namespace tst_alarm_history
