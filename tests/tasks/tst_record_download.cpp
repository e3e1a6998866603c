// The "Download Recording" dialog against the stand-in: its pages by search type, the
// rows and what each page requests, the By Time rows and editors, the download speed
// and the failures of requests and of the recording settings.
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

#include "custom_table_wdt.h"
#include "download_fixture.h"
#include "record_download.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "txt_err_code.h"

namespace tst_record_download {

using namespace download_test;

namespace {
const CHN_ID kChnA = MakeChnId(1, 1);
const CHN_ID kChnB = MakeChnId(1, 2);
const QString kSelect = QStringLiteral("Please select at least one item.");
const QString kEarlier = QStringLiteral("The start time should be earlier than the end time.");

// Channel B's device recording inserted first; rows still come A before B, centre before device.
QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> Records()
{
    // QMap sorts by key, so the order of insertion is lost, but each list keeps its own order and
    // is not sorted by time. The By File rows are therefore 0: A 8:00 centre, 1: A 7:00 centre, 2:
    // A 10:00 device, 3: B 9:00 device. The tests tick rows by these numbers.
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> m;
    m[kChnB][RECORD_SRC_E(2)] = {Rec(kChnB, At(9), At(9, 30), 2, 1)};
    m[kChnA][RECORD_SRC_E(2)] = {Rec(kChnA, At(10), At(10, 5), 2, 10)};
    m[kChnA][RECORD_SRC_E(1)] = {Rec(kChnA, At(8), At(8, 10), 1, 0), Rec(kChnA, At(7), At(7, 1), 1, 1)};
    return m;
}

CRecordBean Range()
{
    // The searched range is the whole day on channel A with record type 1. The By Time page takes
    // its default times, its channel and its record type from here, but not the source, which is 0
    // here and 2 in its requests.
    return Rec(kChnA, At(0), At(23, 59, 59), 0, 1);
}

std::map<CHN_ID, RECORDTAG_LIST> Tags()
{
    // One tag at 8:05 on channel A. The tag page turns this single moment into a span by adding
    // seconds before and after it.
    CPlaybackTagInfo tag;
    tag.lChnId = kChnA;
    tag.nTime = At(8, 5);
    tag.strName = "Door";
    return {{kChnA, {tag}}};
}

std::map<CHN_ID, RECORDLOCK_LIST> Locks()
{
    // The lock is on channel B and the tag on channel A, so a request built from the wrong list
    // would show the wrong channel.
    CPlaybackLockInfo lock;
    lock.lChnId = kChnB;
    lock.nBegin = At(9);
    lock.nEnd = At(9, 2);
    lock.strRemarks = "kept";
    return {{kChnB, {lock}}};
}

int StoredSpeed()
{
    return Stored().nDownloadSpeed;
}

// The tab buttons share one object name, so the text is what tells them apart. Returns null when
// no button has that text.
QPushButton* Tab(QDialog* d, const QString& text)
{
    for (QPushButton* b : d->findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2")))
        if (b->text() == text)
            return b;
    return nullptr;
}

CustomTableWdt* Table(QDialog* d, const char* name)
{
    return d->findChild<CustomTableWdt*>(QLatin1String(name));
}

// The tick is a check box placed in the cell as a widget, not the check state of an item, so it
// has to be set through the box.
void Tick(CustomTableWdt* table, int row)
{
    qobject_cast<QCheckBox*>(table->cellWidget(row, 0))->setChecked(true);
}

// Gives null when the cell does not exist or holds something other than a date and time editor.
QDateTimeEdit* Editor(CustomTableWdt* table, int row, int column)
{
    return qobject_cast<QDateTimeEdit*>(table->cellWidget(row, column));
}

QStringList Headers(QTableWidget* table)
{
    QStringList out;
    for (int c = 0; c < table->columnCount(); ++c)
        out << table->horizontalHeaderItem(c)->text();
    return out;
}

QStringList RowTexts(QTableWidget* table, int row)
{
    QStringList out;
    // Column 0 holds the tick box and is left out, so entry 0 of the result is column 1. A cell
    // without an item, such as one holding an editor, gives an empty string and keeps the later
    // entries in place.
    for (int c = 1; c < table->columnCount(); ++c)
        out << (table->item(row, c) ? table->item(row, c)->text() : QString());
    return out;
}

QString Name(CHN_ID chn)
{
    CChannelBean bean;
    CServiceManager::GetInstance()->GetChnInfo(chn, bean);
    return QString::fromStdString(bean.strName);
}

QString TimeText(int t)
{
    return QString::fromStdString(CCommonUtil::GetLocalTimeString(t));
}

void Press(QDialog* d)
{
    // The tests read the requests and the dialog's result right after this call, so the dialog has
    // to finish its work before click() returns.
    d->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
}
} // namespace

// Each test builds its own dialog, and the fifth constructor argument, the search type, decides
// which tabs are shown. 0 gives By File and By Time, 1000 and 3000 give By File alone, 100 gives
// By Tag and 200 By Lock, while 300 shows all four with none selected. init() and cleanup() run
// around every data row, so requests and notices are counted per row.
class TstRecordDownload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fileRowsAndDownload();
    void pressStartingNothingKeepsOpen_data();
    void pressStartingNothingKeepsOpen();
    void failedSettingsReadWritesNothing();
    void timeRows();
    void timeRequests_data();
    void timeRequests();
    void timeEditorsRange();
    void tagPage_data();
    void tagPage();
    void lockPage();
    void eventAndVcaTypes_data();
    void eventAndVcaTypes();
    void otherTypeShowsEveryTab();
    void speed_data();
    void speed();

private:
    DownloadCase m_case;
};

void TstRecordDownload::initTestCase()
{
    UseTestZone();
}

void TstRecordDownload::init()
{
    m_case.Start();
}

void TstRecordDownload::cleanup()
{
    m_case.Stop();
}

void TstRecordDownload::fileRowsAndDownload()
{
    StoreSpeed(0);
    RecordDownload d(Records(), Range(), Tags(), Locks(), 0, nullptr);
    d.show();
    // isHidden() tells whether the widget itself was hidden, whatever the state of its parents,
    // which is what matters for a tab left out by the search type.
    QVERIFY(!Tab(&d, "By File")->isHidden());
    QVERIFY(!Tab(&d, "By Time")->isHidden());
    QVERIFY(Tab(&d, "By Tag")->isHidden());
    QVERIFY(Tab(&d, "By Lock")->isHidden());
    QVERIFY(Tab(&d, "By File")->isChecked());
    QCOMPARE(d.findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 0);

    CustomTableWdt* files = Table(&d, "FileTableWdt");
    // The first header is the single character U+221A, a root sign that serves as a tick mark.
    QCOMPARE(Headers(files),
        (QStringList{QString(QChar(0x221A)), "Video Channel", "Start Time", "End Time", "Total Length",
            "Recording Type", "Source"}));
    QCOMPARE(files->rowCount(), 4);
    QCOMPARE(RowTexts(files, 0),
        (QStringList{Name(kChnA), TimeText(At(8)), TimeText(At(8, 10)), "00:10:00", "Normal", "Center"}));
    // RowTexts() starts at column 1, so mid(1, 2) picks the start and end times of the row. The
    // 7:00 recording stays below the 8:00 one, as in the list.
    QCOMPARE(RowTexts(files, 1).mid(1, 2), (QStringList{TimeText(At(7)), TimeText(At(7, 1))}));
    // mid(4) leaves the recording type and the source, columns 5 and 6.
    QCOMPARE(RowTexts(files, 2).mid(4), (QStringList{"VCA", "Device"}));
    QCOMPARE(RowTexts(files, 3),
        (QStringList{Name(kChnB), TimeText(At(9)), TimeText(At(9, 30)), "00:30:00", "Event", "Device"}));
    // The text cells are neither selectable nor editable; a row is chosen through its box in
    // column 0.
    QCOMPARE(files->item(0, 1)->flags(), Qt::NoItemFlags);

    // The two rows differ in channel, source and type, so the requests below show that each row
    // sends its own values: source 1 and type 0 for A, source 2 and type 1 for B.
    Tick(files, 0);
    Tick(files, 3);
    d.findChild<QRadioButton*>("radio_high")->setChecked(true);
    Press(&d);
    QCOMPARE(Requests(),
        (std::vector<std::string>{Args(kChnA, 1, 0, At(8), At(8, 10), 1), Args(kChnB, 2, 1, At(9), At(9, 30), 1)}));
    QCOMPARE(StoredSpeed(), 1);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(d.isHidden());
}

void TstRecordDownload::pressStartingNothingKeepsOpen_data()
{
    // "ticked" lists the rows to tick, "started" is the number of requests that get through, and
    // "notices" holds the expected messages in order.
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<int>("refused"); // requests refused with 2026, first ones first
    QTest::addColumn<int>("started");
    QTest::addColumn<QStringList>("notices");
    const QString noRight = TxtErrCode::GetInstance()->GetErrorText(2026);
    QTest::newRow("nothing ticked") << QList<int>{} << 0 << 0 << QStringList{kSelect};
    QTest::newRow("the only request refused") << QList<int>{1} << 1 << 0 << QStringList{noRight};
    // Row 0 is refused and row 1 still goes out: one refusal does not stop the rest, and one
    // started download is enough to close the dialog and save the speed.
    QTest::newRow("one of two refused") << QList<int>{0, 1} << 1 << 1 << QStringList{noRight};
}

void TstRecordDownload::pressStartingNothingKeepsOpen()
{
    QFETCH(QList<int>, ticked);
    QFETCH(int, refused);
    QFETCH(int, started);
    QFETCH(QStringList, notices);
    StoreSpeed(0);
    RecordDownload d(Records(), Range(), {}, {}, 0, nullptr);
    d.show();
    for (int row : ticked)
        Tick(Table(&d, "FileTableWdt"), row);
    d.findChild<QRadioButton*>("radio_high")->setChecked(true);
    if (refused)
        SimControl::ForceResult("AvRecordStartDownload", 2026, refused);
    Press(&d);
    m_case.notices()->Settle(notices.size());
    QCOMPARE(m_case.notices()->texts, notices);
    // Builds a list of as many zeros as there are notices, so that each of them must have type 0.
    // The notice about wrong times has type 1 instead.
    QCOMPARE(m_case.notices()->types, QVector<int>(notices.size(), 0).toList());
    // Refused requests are recorded too, so the count follows the ticked rows and not the started
    // ones.
    QCOMPARE(int(Requests().size()), ticked.size());
    QCOMPARE(d.result(), started ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(d.isVisible(), !started);
    // The speed is stored only when something started.
    QCOMPARE(StoredSpeed(), started ? 1 : 0);
}

void TstRecordDownload::failedSettingsReadWritesNothing()
{
    // The stored 2 differs from the 0 that "radio_low" stands for, so an unwanted save would show
    // in the comparison at the end.
    StoreSpeed(2);
    CRecordParam before;
    CServiceManager::GetInstance()->GetSysConfig(3, &before);
    RecordDownload d(Records(), Range(), {}, {}, 0, nullptr);
    d.show();
    Tick(Table(&d, "FileTableWdt"), 0);
    d.findChild<QRadioButton*>("radio_low")->setChecked(true);
    SimControl::ClearCalls();
    // Forced only after the dialog is open, so its own first read of the settings has succeeded
    // and the failure hits the read made while saving.
    SimControl::ForceResult("GetSysConfig", 1000);
    Press(&d);
    // The forced failure must be lifted before the settings are read again below, or the test's
    // own read would fail as well.
    SimControl::ClearForced();
    m_case.notices()->Settle(1);
    QCOMPARE(m_case.notices()->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(1000)});
    QCOMPARE(int(Requests().size()), 1);
    QVERIFY(SimControl::CallsOf("SetSysConfig").empty());
    CRecordParam after;
    CServiceManager::GetInstance()->GetSysConfig(3, &after);
    QVERIFY(after == before);
    // The failed settings cost only the stored speed: the request went out, so the dialog still
    // closes as accepted.
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void TstRecordDownload::timeRows()
{
    RecordDownload d(Records(), Range(), {}, {}, 0, nullptr);
    d.show();
    Tab(&d, "By Time")->click();
    QCOMPARE(d.findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 1);
    CustomTableWdt* times = Table(&d, "TimeTableWdt");
    QCOMPARE(Headers(times), (QStringList{QString(QChar(0x221A)), "Start Time", "End Time", "Operation"}));
    // The page opens with one row already filled with the searched range, so the two presses of
    // "Add" below make three.
    QCOMPARE(times->rowCount(), 1);
    QCOMPARE(int(Editor(times, 0, 1)->dateTime().toSecsSinceEpoch()), At(0));
    QCOMPARE(int(Editor(times, 0, 2)->dateTime().toSecsSinceEpoch()), At(23, 59, 59));
    QCOMPARE(Editor(times, 0, 1)->displayFormat(), QStringLiteral("yyyy/MM/dd HH:mm:ss"));

    QPushButton* add = d.findChild<QPushButton*>("btn_Add");
    add->click();
    add->click();
    // Start times of 1:00, 2:00 and 3:00 mark the rows, so that the checks can tell which one was
    // removed.
    for (int row = 0; row < 3; ++row)
        Editor(times, row, 1)->setDateTime(QDateTime(kToday, QTime(row + 1, 0)));
    // The button is looked up by row number at each call, because rows move up after a removal.
    auto del = [&](int row) { times->cellWidget(row, 3)->findChild<QPushButton*>("IconOperatorBtn_Del")->click(); };
    // Removing the middle row leaves 1:00 and 3:00, which shows that a button removes its own row
    // and not the first or the last.
    del(1);
    QCOMPARE(times->rowCount(), 2);
    QCOMPARE(Editor(times, 0, 1)->time(), QTime(1, 0));
    QCOMPARE(Editor(times, 1, 1)->time(), QTime(3, 0));
    // The lower row has to go first: after del(0) only row 0 would be left, and del(1) would find
    // no button.
    del(1);
    del(0);
    QCOMPARE(times->rowCount(), 0);
    // With no row left to copy from, a new one must still get the times of the searched range.
    add->click();
    QCOMPARE(times->rowCount(), 1);
    QCOMPARE(int(Editor(times, 0, 1)->dateTime().toSecsSinceEpoch()), At(0));
    QCOMPARE(int(Editor(times, 0, 2)->dateTime().toSecsSinceEpoch()), At(23, 59, 59));
}

void TstRecordDownload::timeRequests_data()
{
    QTest::addColumn<bool>("firstGood");
    QTest::newRow("good row, then an empty one") << true;
    QTest::newRow("only an empty row") << false;
}

void TstRecordDownload::timeRequests()
{
    QFETCH(bool, firstGood);
    StoreSpeed(0);
    RecordDownload d(Records(), Range(), {}, {}, 0, nullptr);
    d.show();
    Tab(&d, "By Time")->click();
    CustomTableWdt* times = Table(&d, "TimeTableWdt");
    d.findChild<QPushButton*>("btn_Add")->click();
    Editor(times, 0, 1)->setDateTime(QDateTime(kToday, QTime(8, 0)));
    // With firstGood the first row runs from 8:00 to 8:01, otherwise backwards from 8:00 to 7:00.
    // The second row is 9:00 to 9:00 in both cases.
    Editor(times, 0, 2)->setDateTime(QDateTime(kToday, QTime(firstGood ? 8 : 7, firstGood ? 1 : 0)));
    Editor(times, 1, 1)->setDateTime(QDateTime(kToday, QTime(9, 0)));
    Editor(times, 1, 2)->setDateTime(QDateTime(kToday, QTime(9, 0)));
    Tick(times, 0);
    Tick(times, 1);
    d.findChild<QRadioButton*>("radio_high")->setChecked(true);
    Press(&d);
    if (firstGood) {
        // The bad second row is reported and skipped, while the good first one is still requested,
        // so the dialog closes.
        m_case.notices()->Settle(1);
        QCOMPARE(m_case.notices()->texts, QStringList{kEarlier});
        QCOMPARE(m_case.notices()->types, QList<int>{1});
        // The range's channel, the device source and the range's record type.
        QCOMPARE(Requests(), std::vector<std::string>{Args(kChnA, 2, 1, At(8), At(8, 1), 1)});
        QCOMPARE(StoredSpeed(), 1);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    } else {
        // Both rows are unusable, one running backwards and one of zero length, yet the notice
        // about the times comes once. The notice that nothing is selected follows it, since no row
        // was left to request.
        m_case.notices()->Settle(2);
        QCOMPARE(m_case.notices()->texts, (QStringList{kEarlier, kSelect}));
        QCOMPARE(m_case.notices()->types, (QList<int>{1, 0}));
        QVERIFY(Requests().empty());
        QCOMPARE(StoredSpeed(), 0);
        QVERIFY(d.isVisible());
    }
}

void TstRecordDownload::timeEditorsRange()
{
    RecordDownload d(Records(), Range(), {}, {}, 0, nullptr);
    // The editor and its limits are there once the dialog is built, so it need not be shown.
    QDateTimeEdit* edit = Editor(Table(&d, "TimeTableWdt"), 0, 1);
    // A date outside the limits is moved to the nearer one and not ignored: 1969 becomes the first
    // second of 2001, and 2040 below becomes the last second of 2036.
    edit->setDateTime(QDateTime(QDate(1969, 12, 31), QTime(23, 0)));
    QCOMPARE(edit->dateTime(), QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
    edit->setDateTime(QDateTime(QDate(2040, 1, 1), QTime(0, 0)));
    QCOMPARE(edit->dateTime(), QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
}

void TstRecordDownload::tagPage_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("end");
    // The null strings leave both editors untouched, so the default 30 seconds on each side turn
    // 8:05:00 into 8:04:30 to 8:05:30.
    QTest::newRow("defaults") << QString() << QString() << At(8, 5) - 30 << At(8, 5) + 30;
    // 2 is raised to 5 and 999 lowered to 600, which gives 8:04:55 to 8:15:00.
    QTest::newRow("below and above the range") << "2"
                                               << "999" << At(8, 5) - 5 << At(8, 5) + 600;
    // An emptied field counts as 0 and is not raised to 5, so the download starts exactly at the
    // tag, 8:05:00, and ends at 8:05:45.
    QTest::newRow("emptied") << ""
                             << "45" << At(8, 5) << At(8, 5) + 45;
}

void TstRecordDownload::tagPage()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, begin);
    QFETCH(int, end);
    StoreSpeed(1);
    RecordDownload d(Records(), Range(), Tags(), Locks(), 100, nullptr);
    d.show();
    for (const char* tab : {"By File", "By Time", "By Lock"})
        QVERIFY(Tab(&d, tab)->isHidden());
    QVERIFY(Tab(&d, "By Tag")->isChecked());
    QCOMPARE(d.findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 2);
    CustomTableWdt* tags = Table(&d, "TagTableWdt");
    QCOMPARE(Headers(tags).mid(1),
        (QStringList{"Channel Name", "Tag Name", "Tag Time", "Start Before(s)", "Stop After(s)"}));
    QCOMPARE(tags->rowCount(), 1);
    QCOMPARE(RowTexts(tags, 0).mid(0, 3), (QStringList{Name(kChnA), "Door", TimeText(At(8, 5))}));
    // The seconds before and after sit in columns 4 and 5 as line edits, which is why only the
    // first three texts of the row are compared above.
    auto* beforeEdit = qobject_cast<QLineEdit*>(tags->cellWidget(0, 4));
    auto* afterEdit = qobject_cast<QLineEdit*>(tags->cellWidget(0, 5));
    QCOMPARE(beforeEdit->text(), QStringLiteral("30"));
    // isNull() and not isEmpty(): the "defaults" row must leave the editors alone, while the
    // "emptied" row must still clear the field.
    if (!before.isNull()) {
        beforeEdit->setText(before);
        // setText() does not emit editingFinished, which Qt sends on Enter or when the focus
        // leaves. It is emitted by hand so that the entry counts as finished.
        emit beforeEdit->editingFinished();
        afterEdit->setText(after);
        emit afterEdit->editingFinished();
    }
    Tick(tags, 0);
    Press(&d);
    // A tag carries no source or record type of its own; its request goes out with source 1 and
    // type 18, as a lock's does.
    QCOMPARE(Requests(), std::vector<std::string>{Args(kChnA, 1, 18, begin, end, 1)});
}

void TstRecordDownload::lockPage()
{
    StoreSpeed(1);
    RecordDownload d(Records(), Range(), Tags(), Locks(), 200, nullptr);
    d.show();
    for (const char* tab : {"By File", "By Time", "By Tag"})
        QVERIFY(Tab(&d, tab)->isHidden());
    QVERIFY(Tab(&d, "By Lock")->isChecked());
    QCOMPARE(d.findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 3);
    CustomTableWdt* locks = Table(&d, "LockTableWdt");
    QCOMPARE(
        Headers(locks).mid(1), (QStringList{"Channel Name", "Start Time", "End Time", "Total Length", "Description"}));
    QCOMPARE(RowTexts(locks, 0), (QStringList{Name(kChnB), TimeText(At(9)), TimeText(At(9, 2)), "00:02:00", "kept"}));
    // The header's first column ticks every row.
    emit locks->horizontalHeader()->sectionClicked(0);
    Press(&d);
    // The lock's own times are requested unchanged, without the extra seconds a tag gets.
    QCOMPARE(Requests(), std::vector<std::string>{Args(kChnB, 1, 18, At(9), At(9, 2), 1)});
}

void TstRecordDownload::eventAndVcaTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("event") << 1000;
    QTest::newRow("VCA") << 3000;
}

void TstRecordDownload::eventAndVcaTypes()
{
    QFETCH(int, type);
    StoreSpeed(1);
    RecordDownload d(Records(), Range(), Tags(), Locks(), type, nullptr);
    d.show();
    for (const char* tab : {"By Time", "By Tag", "By Lock"})
        QVERIFY(Tab(&d, tab)->isHidden());
    QVERIFY(Tab(&d, "By File")->isChecked());
    CustomTableWdt* files = Table(&d, "FileTableWdt");
    // Rows 2 and 3 are still the VCA and the event recording for both search types, so the page
    // lists all the records it is given and does not filter them by type.
    Tick(files, 2);
    Tick(files, 3);
    Press(&d);
    const int speed = 1; // "High", as stored before
    QCOMPARE(Requests(),
        (std::vector<std::string>{
            Args(kChnA, 2, 10, At(10), At(10, 5), speed), Args(kChnB, 2, 1, At(9), At(9, 30), speed)}));
}

void TstRecordDownload::otherTypeShowsEveryTab()
{
    RecordDownload d(Records(), Range(), Tags(), Locks(), 300, nullptr);
    d.show();
    // Every tab is visible but none is checked, so no page counts as the chosen one for this type.
    for (const char* tab : {"By File", "By Time", "By Tag", "By Lock"}) {
        QVERIFY(!Tab(&d, tab)->isHidden());
        QVERIFY(!Tab(&d, tab)->isChecked());
    }
    // The By File table gets its seven headers even without rows, while the other three tables
    // stay without columns.
    QCOMPARE(Table(&d, "FileTableWdt")->columnCount(), 7);
    QCOMPARE(Table(&d, "FileTableWdt")->rowCount(), 0);
    for (const char* name : {"TimeTableWdt", "TagTableWdt", "LockTableWdt"}) {
        QCOMPARE(Table(&d, name)->columnCount(), 0);
        QCOMPARE(Table(&d, name)->rowCount(), 0);
    }
    // A row "Add" puts on the bare By Time page is never requested.
    Tab(&d, "By Time")->click();
    // On a table without columns the new row has no tick box, so the press ends with the notice
    // that nothing is selected.
    d.findChild<QPushButton*>("btn_Add")->click();
    Press(&d);
    m_case.notices()->Settle(1);
    QCOMPARE(m_case.notices()->texts, QStringList{kSelect});
    QVERIFY(Requests().empty());
}

void TstRecordDownload::speed_data()
{
    // "saved" is checked twice, as the speed in the request and as the stored setting after the
    // press.
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<int>("saved");
    // The hidden button stays checked, so a stored 2 survives a press without a new choice.
    QTest::newRow("top stays top") << 2 << "radio_instant" << QString() << 2;
    QTest::newRow("high") << 1 << "radio_high" << QString() << 1;
    // A stored 7 matches no button: "radio_high" is checked instead, and the press replaces the 7
    // with 1.
    QTest::newRow("other value") << 7 << "radio_high" << QString() << 1;
    QTest::newRow("normal chosen") << 1 << "radio_high"
                                   << "radio_low" << 0;
}

void TstRecordDownload::speed()
{
    QFETCH(int, stored);
    QFETCH(QString, checked);
    QFETCH(QString, choose);
    QFETCH(int, saved);
    StoreSpeed(stored);
    RecordDownload d(Records(), Range(), {}, {}, 0, nullptr);
    d.show();
    QVERIFY(d.findChild<QRadioButton*>("radio_instant")->isHidden());
    QVERIFY(d.findChild<QRadioButton*>(checked)->isChecked());
    if (!choose.isEmpty())
        d.findChild<QRadioButton*>(choose)->setChecked(true);
    // One row has to be ticked, because the speed is saved only when a download starts.
    Tick(Table(&d, "FileTableWdt"), 0);
    Press(&d);
    QCOMPARE(Requests(), std::vector<std::string>{Args(kChnA, 1, 0, At(8), At(8, 10), saved)});
    QCOMPARE(StoredSpeed(), saved);
}

HALVERN_TEST_MAIN(TstRecordDownload)
#include "tst_record_download.moc"
} // namespace tst_record_download
