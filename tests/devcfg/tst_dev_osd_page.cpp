// The configuration dialog's OSD page against the stand-in and the media engine: the
// fill from the channel's three records, the rows, positions, style, failures, reloads,
// and the stand-in's stored OSD records.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <cstring>

#include "cfg_fixture.h"
#include "client_codes.h"
#include "custom_combo_box.h"
#include "dev_encode_cfg.h"
#include "notices.h"
#include "test_main.h"
#include "video_widget.h"

namespace tst_dev_osd_page {

using namespace CfgFixture;

namespace {

const long long kNvrA = 1;     // recorder, channels 1-13 of status 0
const long long kIpcGate = 3;  // camera, one video channel
// The OSD page is the third tab, after Image and Encoding. The index is valid only once
// OfferOsdPageForTest has added that tab, so tests call it before selecting.
const int kOsdTab = 2;

// findChild searches all descendants by object name and gives null when the name or the type does
// not fit. Callers use the result unchecked, so a widget renamed in the dialog has to be renamed
// here too.
template <class T> T* Child(QWidget* dlg, const char* name)
{
    return dlg->findChild<T*>(QLatin1String(name));
}

QTableWidget* Table(QWidget* dlg)
{
    return Child<QTableWidget>(dlg, "tableWidget");
}

// Column 0 holds the row number as a plain item; columns 1 and 2 hold selectors as cell widgets,
// so they are reached by cellWidget and not by item. Rows count from 0 here, while the table shows
// 1 upwards.
CustomComboBox* AreaSel(QWidget* dlg, int row)
{
    return qobject_cast<CustomComboBox*>(Table(dlg)->cellWidget(row, 1));
}

CustomComboBox* ContentSel(QWidget* dlg, int row)
{
    return qobject_cast<CustomComboBox*>(Table(dlg)->cellWidget(row, 2));
}

// The texts come in item order, so comparing with an expected list checks order, gaps and extra
// items in one step.
QStringList Items(QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

QStringList TabTexts(QWidget* dlg)
{
    QTabWidget* tabs = Child<QTabWidget>(dlg, "tabWidget");
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        out << tabs->tabText(i);
    return out;
}

// Selecting the tab is what makes the page read its records, so a test must store its channel
// records before calling this. The call log is cleared first because ReadCaps and its siblings use
// the same service operations that the tests count afterwards.
void OpenOsd(CDevEncodeCfg& dlg, long long device)
{
    SimControl::ClearCalls();
    dlg.SetDeviceInfo(Device(device));
    dlg.OfferOsdPageForTest();
    Child<QTabWidget>(&dlg, "tabWidget")->setCurrentIndex(kOsdTab);
}

tagOsdCapabilities ReadCaps(CHN_ID chn)
{
    tagOsdCapabilities caps{};
    Svc()->DecGetOsdCapability(chn, caps);
    return caps;
}

// Reads the stored record straight from the service, past the dialog, so a check on it shows what
// a send really left there.
tagOsdContent ReadContent(CHN_ID chn)
{
    tagOsdContent content{};
    Svc()->DevGetOsdContentInfo(chn, content);
    return content;
}

tagOsdContentStyle ReadStyle(CHN_ID chn)
{
    tagOsdContentStyle style{};
    Svc()->DevGetOsdContentStyleInfo(chn, style);
    return style;
}

// The text may fill its array without a terminating zero, so strnlen stops at the array's size.
// The count is in bytes and is decoded as UTF-8, so "é" is two bytes but one character.
QString Text(const tagOsdLine& line)
{
    return QString::fromUtf8(line.text, int(strnlen(line.text, sizeof(line.text))));
}

// Resetting the whole line first removes an earlier text and leaves zeros behind a shorter new
// one. Text as long as the array is copied in full and then has no terminating zero.
void SetLine(tagOsdLine& line, unsigned int type, const QByteArray& text = QByteArray())
{
    line = tagOsdLine{};
    line.type = type;
    std::memcpy(line.text, text.constData(), size_t(qMin(text.size(), int(sizeof(line.text)))));
}

// Area 0 (100, 200): a custom "Front door" and date & time; area 1 (6000, 300): time;
// areas 2-7 off with two empty slots each.
tagOsdContent CameraContent()
{
    tagOsdContent c{};
    c.areaCount = 8;
    // The reserved value and position differ from area to area, so a send that mixes areas up or
    // zeroes unknown fields shows: area 5 must come back with 0xB5. The lines stay zeroed, and
    // type 0 is an empty slot.
    for (unsigned k = 0; k < 8; ++k) {
        c.areas[k].reserved = 0xB0 + k;
        c.areas[k].lineCount = 2;
        c.areas[k].x = 1000 * k;
        c.areas[k].y = 1000 * k;
    }
    c.areas[0].enabled = 1;
    c.areas[0].x = 100;
    c.areas[0].y = 200;
    // Line types used in these tests, as the page names them: 1 custom text, 2 date & time, 5
    // patrol, 6 zoom, 12 name, 14 people counting, 16 time, 17 date.
    SetLine(c.areas[0].lines[0], 1, "Front door");
    SetLine(c.areas[0].lines[1], 2);
    c.areas[1].enabled = 1;
    // With two lines in area 0 and one here, the fill gives rows 0 and 1 to area 0 and row 2 to
    // area 1. Tests address the rows by these numbers, so another used line here would shift them.
    c.areas[1].lineCount = 1;
    c.areas[1].x = 6000;
    c.areas[1].y = 300;
    SetLine(c.areas[1].lines[0], 16);
    return c;
}

// setText replaces the content without the checks a validator makes on typing, and Return then
// ends the editing. Where refusing a keystroke matters, use QTest::keyClicks instead.
void PressEnter(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Sends the press straight to the given widget, with no release after it. sendEvent returns only
// when the event has been handled, so the selection can be checked on the next line.
void Press(QWidget* w)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

} // namespace

class TstDevOsdPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fillFromRecords();
    void unusablePage_data();
    void unusablePage();
    void noLineTable();
    void noFontSize();
    void failedRead_data();
    void failedRead();
    void customText();
    void typedKindName();
    void cutAtWholeCharacters_data();
    void cutAtWholeCharacters();
    void cameraRowsShareArea();
    void kindNotOffered();
    void recorderFixedRows();
    void peopleCounting();
    void pressSelectsRow();
    void areasPastTheEighth();
    void fewerRowsThanLines();
    void draggedPositions();
    void typedPositions();
    void alignmentAndRestart();
    void sendFailures_data();
    void sendFailures();
    void previewFailure();
    void channelSwitchReloads();
    void refillsAndDestroy();
    void standInRecords_data();
    void standInRecords();

private:
    // Created in init and deleted in cleanup; the class owns both objects.
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

void TstDevOsdPage::initTestCase()
{
    UseSmallMediaClips();
}

// A failed check returns from init at once, and QtTest then skips the test body, so tests may take
// a valid, logged-in site for granted.
void TstDevOsdPage::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices = new Notices;
    // Drops what the login logged. Tests that open the page without OpenOsd count from here.
    SimControl::ClearCalls();
}

void TstDevOsdPage::cleanup()
{
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_notices;
    m_notices = nullptr;
    delete m_site;
    m_site = nullptr;
}

// Offered codes only, in the device's order; ten lines give eight rows; loading sends nothing.
void TstDevOsdPage::fillFromRecords()
{
    const CHN_ID chn = Chn(kIpcGate, 1);
    tagOsdCapabilities caps = ReadCaps(chn);
    // Code 108 has no item on the page, so four offered formats give three items. The others keep
    // the device's order 0, 5, 100 and are not sorted by the page's own order.
    const unsigned dates[] = {0, 5, 108, 100};
    // Code 4 has no item either, so only 6 and 0 remain. The style below stores 4 all the same,
    // which leaves the time selector without a current item.
    const unsigned times[] = {4, 6, 0};
    caps.dateFormatCount = 4;
    std::memcpy(caps.dateFormats, dates, sizeof(dates));
    caps.timeFormatCount = 3;
    std::memcpy(caps.timeFormats, times, sizeof(times));
    caps.lineCount = 10;
    for (unsigned i = 0; i < 26; ++i)
        caps.contentTypes[i] = i + 1; // 25 and 26 have no item
    // The page must stop at the end of the array and not trust the count, or it would read past
    // the record.
    caps.contentTypeCount = 40;       // more than the array holds
    QVERIFY(SimControl::SetChannelConfig(chn, caps));
    QVERIFY(SimControl::SetChannelConfig(chn, CameraContent()));
    tagOsdContentStyle style = ReadStyle(chn);
    style.dateFormat = 100;
    style.timeFormat = 4;
    style.fontSize = 1;
    QVERIFY(SimControl::SetChannelConfig(chn, style));

    CDevEncodeCfg dlg;
    OpenOsd(dlg, kIpcGate);
    // Comparing the whole list checks two things: the capability was read exactly once, and for
    // this channel.
    QCOMPARE(ArgsOf("DecGetOsdCapability"), QStringList{QStringLiteral("chn=%1").arg(chn)});
    QComboBox* date = Child<QComboBox>(&dlg, "oDateFmtCombo");
    QComboBox* time = Child<QComboBox>(&dlg, "oTimeFmtCombo");
    QComboBox* font = Child<QComboBox>(&dlg, "oFontSizecombo");
    QCOMPARE(Items(date), QStringList({"yyyy-MM-dd", "dddd, yy, MM dd", "dd/MM/yyyy"}));
    QCOMPARE(date->currentText(), QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(Items(time), QStringList({"hh:mm:ss.xxx tt", "HH:mm:ss"}));
    QCOMPARE(time->currentIndex(), -1);
    QCOMPARE(Items(font), QStringList({"X-large", "Large", "Medium", "Small"}));
    // The stored size is the item's index: 0 X-large, 1 Large, 2 Medium, 3 Small.
    QCOMPARE(font->currentText(), QStringLiteral("Large"));
    QCOMPARE(Items(Child<QComboBox>(&dlg, "oAlignCombo")), QStringList({"Left", "Right"}));

    QTableWidget* table = Table(&dlg);
    QVERIFY(!table->isHidden());
    QCOMPARE(table->rowCount(), 8);
    QStringList headers;
    for (int c = 0; c < table->columnCount(); ++c)
        headers << table->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, QStringList({"No.", "Position", "Overlay OSD Content"}));
    QCOMPARE(table->item(7, 0)->text(), QStringLiteral("8"));
    // The first item is the empty choice with data -1; after it the data is the area's index while
    // the text counts from 1. So findData(3) finds "Area4".
    QCOMPARE(Items(AreaSel(&dlg, 0)), QStringList({"", "Area1", "Area2", "Area3", "Area4", "Area5", "Area6",
                                                   "Area7", "Area8"}));
    // Types 1 to 24 have items and 25 and 26 are skipped. Item 0 is type 1 and item 23 is type 24,
    // so with this list the index is the type less one.
    QCOMPARE(ContentSel(&dlg, 0)->count(), 24);
    QCOMPARE(ContentSel(&dlg, 0)->itemText(0), QStringLiteral("<Custom>"));
    QCOMPARE(ContentSel(&dlg, 0)->itemText(23), QStringLiteral("<Pedestrian Flow>"));
    // The lines in rows: area 0's two, then area 1's.
    QCOMPARE(AreaSel(&dlg, 0)->currentText(), QStringLiteral("Area1"));
    QCOMPARE(ContentSel(&dlg, 0)->currentText(), QStringLiteral("Front door"));
    QCOMPARE(ContentSel(&dlg, 1)->currentText(), QStringLiteral("<Date & Time>"));
    QCOMPARE(AreaSel(&dlg, 2)->currentText(), QStringLiteral("Area2"));
    QCOMPARE(ContentSel(&dlg, 2)->currentText(), QStringLiteral("<Time>"));
    // A row without a line stands on the empty choice. The -1 is real item data: a missing value
    // would convert to 0 and be taken for the first area.
    QCOMPARE(AreaSel(&dlg, 3)->currentData().toInt(), -1);
    QCOMPARE(table->currentRow(), 0);
    // The fill makes row 0 current but leaves the position group hidden until a row is selected
    // afterwards.
    QVERIFY(Child<QGroupBox>(&dlg, "areaGroup")->isHidden());
    // The preview's areas: named, placed and shown as the device has them.
    auto* preview = Child<CVideoWidget>(&dlg, "oLivePlayWidget");
    QCOMPARE(preview->Area(1).text, QStringLiteral("Area2"));
    // Positions are compared in the device's coordinates, not in the preview's pixels.
    QCOMPARE(preview->DevicePosition(1), QPoint(6000, 300));
    QCOMPARE(preview->Area(1).enabled, 1);
    QCOMPARE(preview->Area(2).enabled, 0);
    QVERIFY(ArgsOf("DevSetOsdContentInfo").isEmpty());
    QVERIFY(ArgsOf("DevSetOsdContentStyleInfo").isEmpty());

    // The time code not offered goes as 0.
    font->setCurrentIndex(2);
    QStringList sent = ArgsOf("DevSetOsdContentStyleInfo");
    QCOMPARE(sent.size(), 1);
    // The whole style goes out, so the date must still carry its stored code 100 and not its item
    // index 2. The spaces around the expected text keep "time=0" from matching part of a longer
    // number.
    QVERIFY2(sent[0].contains(" font=2 date=100 time=0 "), qPrintable(sent[0]));
}

void TstDevOsdPage::unusablePage_data()
{
    QTest::addColumn<long long>("device");
    QTest::addColumn<int>("field"); // 0 osdSupport, 1 areaCount, 2 lineCount
    QTest::addColumn<unsigned>("value");
    // A support value of 2 counts as no support, just like 0 in the last row.
    QTest::newRow("camera, osdSupport 2") << kIpcGate << 0 << 2u;
    QTest::newRow("camera, no areas") << kIpcGate << 1 << 0u;
    QTest::newRow("recorder, no lines") << kNvrA << 2 << 0u;
    QTest::newRow("recorder, osdSupport 0") << kNvrA << 0 << 0u;
}

// Opens the page by hand instead of through OpenOsd, because the channel group has to be checked
// between setting the device and choosing the page.
void TstDevOsdPage::unusablePage()
{
    QFETCH(long long, device);
    QFETCH(int, field);
    QFETCH(unsigned, value);
    const CHN_ID chn = Chn(device, 1);
    tagOsdCapabilities caps = ReadCaps(chn);
    // Maps the data row's field number to the member to overwrite; the order must match the
    // numbers given at the "field" column.
    unsigned* fields[] = {&caps.osdSupport, &caps.areaCount, &caps.lineCount};
    *fields[field] = value;
    QVERIFY(SimControl::SetChannelConfig(chn, caps));
    SimControl::ClearCalls();
    CDevEncodeCfg dlg;
    dlg.SetDeviceInfo(Device(device));
    // Up to here the channel group follows the device: shown for a recorder, hidden for a camera.
    // Once the unusable page is chosen it is hidden for both.
    QCOMPARE(Child<QGroupBox>(&dlg, "oNvrChanelgroup")->isHidden(), device == kIpcGate);
    dlg.OfferOsdPageForTest();
    Child<QTabWidget>(&dlg, "tabWidget")->setCurrentIndex(kOsdTab);
    // The style is still read once, so the page hides its parts as a result of the records and not
    // because loading stopped early.
    QCOMPARE(ArgsOf("DevGetOsdContentStyleInfo").size(), 1);
    QVERIFY(Table(&dlg)->isHidden());
    QVERIFY(Child<QGroupBox>(&dlg, "styleGroup")->isHidden());
    QVERIFY(Child<QGroupBox>(&dlg, "oNvrChanelgroup")->isHidden());
}

// Without a line table the style shows the device's choices, and changing it sends nothing.
void TstDevOsdPage::noLineTable()
{
    const CHN_ID chn = Chn(kIpcGate, 1);
    tagOsdCapabilities caps = ReadCaps(chn);
    // Only the line table is withdrawn. The line count stays as read, so the zero rows checked
    // below come from this flag alone.
    caps.lineTableSupport = 0;
    QVERIFY(SimControl::SetChannelConfig(chn, caps));
    tagOsdContentStyle style = ReadStyle(chn);
    style.dateFormat = 1;
    style.timeFormat = 2;
    QVERIFY(SimControl::SetChannelConfig(chn, style));
    CDevEncodeCfg dlg;
    OpenOsd(dlg, kIpcGate);
    QComboBox* date = Child<QComboBox>(&dlg, "oDateFmtCombo");
    QCOMPARE(date->currentText(), QStringLiteral("MM-dd-yyyy"));
    QCOMPARE(Child<QComboBox>(&dlg, "oTimeFmtCombo")->currentText(), QStringLiteral("hh:mm:ss tt"));
    QCOMPARE(Table(&dlg)->rowCount(), 0);
    // These changes would send a style on a page with a line table, as fillFromRecords shows for
    // the font.
    date->setCurrentIndex(0);
    Child<QComboBox>(&dlg, "oFontSizecombo")->setCurrentIndex(0);
    QVERIFY(ArgsOf("DevSetOsdContentStyleInfo").isEmpty());
    QVERIFY(ArgsOf("DevSetOsdContentInfo").isEmpty());
}

// A hidden size selector must not lose the size: the style is sent whole, so the stored 3 has to
// go back out with each date or time change.
void TstDevOsdPage::noFontSize()
{
    const CHN_ID chn = Chn(kIpcGate, 1);
    tagOsdCapabilities caps = ReadCaps(chn);
    caps.fontSizeSupport = 0;
    QVERIFY(SimControl::SetChannelConfig(chn, caps));
    tagOsdContentStyle style = ReadStyle(chn);
    style.fontSize = 3;
    QVERIFY(SimControl::SetChannelConfig(chn, style));
    CDevEncodeCfg dlg;
    OpenOsd(dlg, kIpcGate);
    QVERIFY(Child<QComboBox>(&dlg, "oFontSizecombo")->isHidden());
    QVERIFY(!Child<QWidget>(&dlg, "label_14")->isHidden());
    // Index 3 of the offered dates is code 101, so the send must translate the index to the
    // device's code.
    Child<QComboBox>(&dlg, "oDateFmtCombo")->setCurrentIndex(3);
    Child<QComboBox>(&dlg, "oTimeFmtCombo")->setCurrentIndex(1);
    const QStringList sent = ArgsOf("DevSetOsdContentStyleInfo");
    QCOMPARE(sent.size(), 2);
    QVERIFY2(sent[0].contains(" font=3 date=101 time=0 "), qPrintable(sent[0]));
    // The second send still carries date 101, so the page builds on its last change and not on the
    // record first read.
    QVERIFY2(sent[1].contains(" font=3 date=101 time=1 "), qPrintable(sent[1]));
}

void TstDevOsdPage::failedRead_data()
{
    QTest::addColumn<long long>("device");
    QTest::addColumn<QString>("operation");
    // One row for each of the three reads a load makes, so a failure is tried at each of them.
    QTest::newRow("capability, camera") << kIpcGate << "DecGetOsdCapability";
    QTest::newRow("content, recorder") << kNvrA << "DevGetOsdContentInfo";
    QTest::newRow("style, recorder") << kNvrA << "DevGetOsdContentStyleInfo";
}

// A failed read hides the table and the style; choosing the page again loads it.
void TstDevOsdPage::failedRead()
{
    QFETCH(long long, device);
    QFETCH(QString, operation);
    CDevEncodeCfg dlg;
    dlg.SetDeviceInfo(Device(device));
    dlg.OfferOsdPageForTest();
    // Only the next call of this operation is made to fail with code 1; the second load below
    // therefore succeeds.
    SimControl::ForceResult(operation.toStdString(), 1, 1);
    QTabWidget* tabs = Child<QTabWidget>(&dlg, "tabWidget");
    tabs->setCurrentIndex(kOsdTab);
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Failed to obtain configurations."});
    // Type 0 is used for failures here and in sendFailures; the preview's notice, told as
    // information, has type 1.
    QCOMPARE(m_notices->types, QList<int>{0});
    QVERIFY(Table(&dlg)->isHidden());
    QVERIFY(Child<QGroupBox>(&dlg, "styleGroup")->isHidden());
    QVERIFY(Child<QGroupBox>(&dlg, "oNvrChanelgroup")->isHidden());
    // A change sends the whole style record. After a failed load there is no complete record to
    // build on, so nothing may go out, even when the selector is moved from code.
    Child<QComboBox>(&dlg, "oDateFmtCombo")->setCurrentIndex(1);
    QVERIFY(ArgsOf("DevSetOsdContentStyleInfo").isEmpty());

    tabs->setCurrentIndex(0);
    tabs->setCurrentIndex(kOsdTab);
    // The load starts again from the capability, even when that read had succeeded and a later one
    // failed: one read per attempt gives two.
    QCOMPARE(ArgsOf("DecGetOsdCapability").size(), 2);
    QVERIFY(!Table(&dlg)->isHidden());
    QCOMPARE(Table(&dlg)->rowCount(), 8);
    QCOMPARE(Child<QGroupBox>(&dlg, "oNvrChanelgroup")->isHidden(), device == kIpcGate);
    // Loaded now: away and back reads nothing more.
    tabs->setCurrentIndex(0);
    tabs->setCurrentIndex(kOsdTab);
    QCOMPARE(ArgsOf("DecGetOsdCapability").size(), 2);
}

// "<Custom>" clears the selector and offers the row's custom text; it goes when editing ends.
void TstDevOsdPage::customText()
{
    const CHN_ID chn = Chn(kIpcGate, 1);
    QVERIFY(SimControl::SetChannelConfig(chn, CameraContent()));
    CDevEncodeCfg dlg;
    OpenOsd(dlg, kIpcGate);
    CustomComboBox* content = ContentSel(&dlg, 0);
    // Choosing type 1 only opens the row's text for editing. The index drops to -1 because a
    // custom text is no item in the list, and nothing is sent until the text is confirmed.
    content->setCurrentIndex(content->findData(1));
    QCOMPARE(content->currentIndex(), -1);
    QCOMPARE(content->currentText(), QStringLiteral("Front door"));
    QVERIFY(ArgsOf("DevSetOsdContentInfo").isEmpty());
    PressEnter(content->lineEdit(), QStringLiteral("Back door"));
    QCOMPARE(ArgsOf("DevSetOsdContentInfo").size(), 1);
    // The content record is sent whole, so one changed text must leave the other lines, the
    // positions and the reserved fields as they were read, also in an area that is off, such as
    // area 5.
    const tagOsdContent stored = ReadContent(chn);
    QCOMPARE(stored.areas[0].lines[0].type, 1u);
    QCOMPARE(Text(stored.areas[0].lines[0]), QStringLiteral("Back door"));
    QCOMPARE(stored.areas[0].lines[1].type, 2u);
    QCOMPARE(stored.areas[1].lines[0].type, 16u);
    QCOMPARE(stored.areas[0].reserved, 0xB0u);
    QCOMPARE(stored.areas[5].reserved, 0xB5u);
    QCOMPARE(stored.areas[1].x, 6000u);
    // Confirming the same text again sends nothing.
    PressEnter(content->lineEdit(), QStringLiteral("Back door"));
    QCOMPARE(ArgsOf("DevSetOsdContentInfo").size(), 1);
}

// A typed kind name is that kind, not a custom text.
void TstDevOsdPage::typedKindName()
{
    const CHN_ID chn = Chn(kIpcGate, 1);
    QVERIFY(SimControl::SetChannelConfig(chn, CameraContent()));
    CDevEncodeCfg dlg;
    OpenOsd(dlg, kIpcGate);
    // Row 2 is area 1's only line, stored as type 16. The typed name turns it into type 17 with an
    // empty text; as a custom text it would have been type 1 holding "<Date>".
    PressEnter(ContentSel(&dlg, 2)->lineEdit(), QStringLiteral("<Date>"));
    QCOMPARE(ArgsOf("DevSetOsdContentInfo").size(), 1);
    const tagOsdContent stored = ReadContent(chn);
    QCOMPARE(stored.areas[1].lines[0].type, 17u);
    QCOMPARE(Text(stored.areas[1].lines[0]), QString());
}

void TstDevOsdPage::cutAtWholeCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    const QString e = QString::fromUtf8("\u00E9");
    const QString han = QString::fromUtf8("\u4E2D");
    // This character takes two UTF-16 units in a QString but four bytes in UTF-8, so a cut that
    // counts QString units would get both the length and the boundary wrong.
    const QString clef = QString::fromUtf8("\U0001D11E");
    // A line holds 67 bytes of text and its terminating zero. With one byte per character the cut
    // falls exactly at 67.
    QTest::newRow("80 one-byte characters") << QString(80, 'x') << QString(67, 'x');
    // 34 characters are 68 bytes, one too many. Cutting at byte 67 would split the last one, so 33
    // characters, 66 bytes, remain.
    QTest::newRow("34 two-byte characters") << e.repeated(34) << e.repeated(33);
    // 22 characters are 66 bytes and fit. In the next row 23 make 69 bytes, and the cut goes back
    // to 66.
    QTest::newRow("22 three-byte characters fit") << han.repeated(22) << han.repeated(22);
    QTest::newRow("23 three-byte characters") << han.repeated(23) << han.repeated(22);
    // 17 characters are 68 bytes. The nearest whole-character length below the limit is 16
    // characters, 64 bytes, leaving three bytes unused.
    QTest::newRow("17 four-byte characters") << clef.repeated(17) << clef.repeated(16);
}

void TstDevOsdPage::cutAtWholeCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const CHN_ID chn = Chn(kIpcGate, 1);
    QVERIFY(SimControl::SetChannelConfig(chn, CameraContent()));
    CDevEncodeCfg dlg;
    OpenOsd(dlg, kIpcGate);
    PressEnter(ContentSel(&dlg, 0)->lineEdit(), typed);
    const std::vector<SimControl::Call> sent = SimControl::CallsOf("DevSetOsdContentInfo");
    QCOMPARE(int(sent.size()), 1);
    QCOMPARE(sent.front().result, 0);
    QCOMPARE(Text(ReadContent(chn).areas[0].lines[0]), stored);
}

// On a camera two rows of one area fill two slots in row order; an area without rows goes off.
void TstDevOsdPage::cameraRowsShareArea()
{
    const CHN_ID chn = Chn(kIpcGate, 1);
    QVERIFY(SimControl::SetChannelConfig(chn, CameraContent()));
    CDevEncodeCfg dlg;
    OpenOsd(dlg, kIpcGate);
    // The first pass moves date & time from area 0 to area 3, the second adds the time from area
    // 1. Each change of area is a send of its own, hence two.
    for (int row : {1, 2}) {
        Table(&dlg)->selectRow(row);
        AreaSel(&dlg, row)->setCurrentIndex(AreaSel(&dlg, row)->findData(3));
    }
    QCOMPARE(ArgsOf("DevSetOsdContentInfo").size(), 2);
    QCOMPARE(Child<QGroupBox>(&dlg, "areaGroup")->title(), QStringLiteral("Overlay Area4"));
    const tagOsdContent stored = ReadContent(chn);
    QCOMPARE(stored.areas[3].enabled, 1u);
    // Row 1 comes before row 2, so type 2 takes slot 0 and type 16 slot 1. Area 0 keeps its custom
    // text with slot 1 emptied, and area 1, left without rows, is switched off.
    QCOMPARE(stored.areas[3].lines[0].type, 2u);
    QCOMPARE(stored.areas[3].lines[1].type, 16u);
    QCOMPARE(stored.areas[0].lines[0].type, 1u);
    QCOMPARE(stored.areas[0].lines[1].type, 0u);
    QCOMPARE(stored.areas[1].enabled, 0u);
    QCOMPARE(stored.areas[1].lines[0].type, 0u);
    // The preview follows what was sent.
    auto* preview = Child<CVideoWidget>(&dlg, "oLivePlayWidget");
    QCOMPARE(preview->Area(3).enabled, 1);
    QCOMPARE(preview->Area(1).enabled, 0);
}

// A kind the device does not offer shows an empty cell, and a camera's next send drops it.
void TstDevOsdPage::kindNotOffered()
{
    const CHN_ID chn = Chn(kIpcGate, 1);
    tagOsdCapabilities caps = ReadCaps(chn);
    // Three offered types give items 0, 1 and 2, so index 2 below is type 6.
    const unsigned kinds[] = {1, 2, 6};
    caps.contentTypeCount = 3;
    std::memcpy(caps.contentTypes, kinds, sizeof(kinds));
    QVERIFY(SimControl::SetChannelConfig(chn, caps));
    QVERIFY(SimControl::SetChannelConfig(chn, CameraContent())); // area 1 holds kind 16
    CDevEncodeCfg dlg;
    OpenOsd(dlg, kIpcGate);
    QCOMPARE(ContentSel(&dlg, 2)->currentText(), QString());
    // Only the content cell is empty; the row still names its area.
    QCOMPARE(AreaSel(&dlg, 2)->currentText(), QStringLiteral("Area2"));
    ContentSel(&dlg, 1)->setCurrentIndex(2); // <Zoom>
    QCOMPARE(ArgsOf("DevSetOsdContentInfo").size(), 1);
    const tagOsdContent stored = ReadContent(chn);
    QCOMPARE(stored.areas[0].lines[1].type, 6u);
    // Row 2 has an area but no type, so it adds no line. Area 1 then has none left and goes off,
    // though the operator changed only row 1.
    QCOMPARE(stored.areas[1].enabled, 0u);
    QCOMPARE(stored.areas[1].lines[0].type, 0u);
}

// On a recorder the name and time rows are fixed; the switches show and hide their areas.
void TstDevOsdPage::recorderFixedRows()
{
    const CHN_ID chn = Chn(kNvrA, 1);
    tagOsdContent c = CameraContent();
    // One used line each in areas 0, 1 and 3 gives rows 0, 1 and 2. The name and time rows are
    // locked, while the patrol row stays editable.
    c.areas[0].lineCount = 1;
    SetLine(c.areas[0].lines[0], 12, "Lobby");
    SetLine(c.areas[0].lines[1], 0);
    c.areas[3].enabled = 1;
    c.areas[3].lineCount = 1;
    SetLine(c.areas[3].lines[0], 5);
    QVERIFY(SimControl::SetChannelConfig(chn, c));
    CDevEncodeCfg dlg;
    OpenOsd(dlg, kNvrA);
    QVERIFY(!Child<QGroupBox>(&dlg, "oNvrChanelgroup")->isHidden());
    QVERIFY(Child<QCheckBox>(&dlg, "oPeocountCbx")->isHidden());
    QCOMPARE(ContentSel(&dlg, 0)->currentText(), QStringLiteral("<Name>"));
    QCOMPARE(ContentSel(&dlg, 1)->currentText(), QStringLiteral("<Time>"));
    QCOMPARE(ContentSel(&dlg, 2)->currentText(), QStringLiteral("<Patrol>"));
    for (int row : {0, 1}) {
        QVERIFY(!AreaSel(&dlg, row)->isEnabled());
        QVERIFY(!ContentSel(&dlg, row)->isEnabled());
    }
    QVERIFY(AreaSel(&dlg, 2)->isEnabled());
    auto* showName = Child<QCheckBox>(&dlg, "oShowNameCbx");
    auto* name = Child<QLineEdit>(&dlg, "oNvrCamnameEdit");
    QVERIFY(showName->isChecked());
    QVERIFY(Child<QCheckBox>(&dlg, "oTimeCbx")->isChecked());
    // The name field is filled from the text stored with the name line.
    QCOMPARE(name->text(), QStringLiteral("Lobby"));

    showName->click();
    QCOMPARE(ArgsOf("DevSetOsdContentInfo").size(), 1);
    tagOsdContent stored = ReadContent(chn);
    // Only area 0 is switched off. The time and patrol areas must stay on, since the same record
    // carries them too.
    QCOMPARE(stored.areas[0].enabled, 0u);
    QCOMPARE(stored.areas[1].enabled, 1u);
    QCOMPARE(stored.areas[3].enabled, 1u);
    QCOMPARE(stored.areas[3].lines[0].type, 5u);
    QCOMPARE(Child<CVideoWidget>(&dlg, "oLivePlayWidget")->Area(0).enabled, 0);
    // The name goes only while it is shown.
    PressEnter(name, QStringLiteral("Hall"));
    // Still one send: a name typed while the name is hidden waits.
    QCOMPARE(ArgsOf("DevSetOsdContentInfo").size(), 1);
    showName->click();
    PressEnter(name, QStringLiteral("Main hall"));
    // Three sends in all: hiding the name, showing it again, and confirming "Main hall".
    QCOMPARE(ArgsOf("DevSetOsdContentInfo").size(), 3);
    stored = ReadContent(chn);
    QCOMPARE(stored.areas[0].enabled, 1u);
    QCOMPARE(stored.areas[0].lines[0].type, 12u);
    QCOMPARE(Text(stored.areas[0].lines[0]), QStringLiteral("Main hall"));
    Child<QCheckBox>(&dlg, "oTimeCbx")->click();
    QCOMPARE(ReadContent(chn).areas[1].enabled, 0u);
    // Two rows of one area go to its first used line, the later row winning; empty slots stay.
    Table(&dlg)->selectRow(3);
    // Row 3 was empty, so it gets its type first and its area second. Row 2 already puts type 5
    // into area 3.
    ContentSel(&dlg, 3)->setCurrentIndex(ContentSel(&dlg, 3)->findData(6));
    AreaSel(&dlg, 3)->setCurrentIndex(AreaSel(&dlg, 3)->findData(3));
    stored = ReadContent(chn);
    // A camera would store types 5 and 6 in two slots, as in cameraRowsShareArea. Here area 3 has
    // one used line, so row 3 replaces row 2's type and slot 1 stays empty.
    QCOMPARE(stored.areas[3].lines[0].type, 6u);
    QCOMPARE(stored.areas[3].lines[1].type, 0u);
}

// A recorder offering people counting among its first eight kinds gets its switch and fixed row.
void TstDevOsdPage::peopleCounting()
{
    const CHN_ID chn = Chn(kNvrA, 1);
    tagOsdCapabilities caps = ReadCaps(chn);
    // Type 14 stands fifth in the offered list, inside the first eight that decide whether the
    // switch appears.
    const unsigned kinds[] = {1, 2, 12, 16, 14};
    caps.contentTypeCount = 5;
    std::memcpy(caps.contentTypes, kinds, sizeof(kinds));
    QVERIFY(SimControl::SetChannelConfig(chn, caps));
    tagOsdContent c = CameraContent();
    // Area 0 has two lines and area 1 has one, so this line becomes row 3.
    c.areas[2].enabled = 1;
    c.areas[2].lineCount = 1;
    SetLine(c.areas[2].lines[0], 14);
    QVERIFY(SimControl::SetChannelConfig(chn, c));
    CDevEncodeCfg dlg;
    OpenOsd(dlg, kNvrA);
    auto* count = Child<QCheckBox>(&dlg, "oPeocountCbx");
    QVERIFY(!count->isHidden());
    QVERIFY(count->isChecked());
    QCOMPARE(ContentSel(&dlg, 3)->currentText(), QStringLiteral("<People Counting>"));
    QVERIFY(!ContentSel(&dlg, 3)->isEnabled());
    // The switch starts ticked because area 2 is on; the click clears it and turns the area off
    // with one send.
    count->click();
    QCOMPARE(ArgsOf("DevSetOsdContentInfo").size(), 1);
    QCOMPARE(ReadContent(chn).areas[2].enabled, 0u);
}

// Pressing a selector of another row selects that row first; the area group follows it.
void TstDevOsdPage::pressSelectsRow()
{
    QVERIFY(SimControl::SetChannelConfig(Chn(kIpcGate, 1), CameraContent()));
    CDevEncodeCfg dlg;
    OpenOsd(dlg, kIpcGate);
    auto* group = Child<QGroupBox>(&dlg, "areaGroup");
    Press(AreaSel(&dlg, 2));
    // The press opens the selector's list. It is closed again so that the open popup does not take
    // the presses that follow.
    AreaSel(&dlg, 2)->hidePopup();
    QCOMPARE(Table(&dlg)->currentRow(), 2);
    QVERIFY(!group->isHidden());
    QCOMPARE(group->title(), QStringLiteral("Overlay Area2"));
    QCOMPARE(Child<QLineEdit>(&dlg, "XAxisEdit")->text(), QStringLiteral("6000"));
    QCOMPARE(Child<QLineEdit>(&dlg, "YAxisEdit")->text(), QStringLiteral("300"));
    // In an editable combo box the text field is a widget of its own and gets the press itself, so
    // row selection has to work from there as well.
    Press(ContentSel(&dlg, 0)->lineEdit());
    QCOMPARE(Table(&dlg)->currentRow(), 0);
    QCOMPARE(group->title(), QStringLiteral("Overlay Area1"));
    QTest::mousePress(ContentSel(&dlg, 4)->lineEdit(), Qt::LeftButton);
    QCOMPARE(Table(&dlg)->currentRow(), 4);
    // Row 4 has no area, so there is no position to show and the group is hidden.
    QVERIFY(group->isHidden());
    QVERIFY(ArgsOf("DevSetOsdContentInfo").isEmpty());
    // The wheel changes no selector.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(AreaSel(&dlg, 2), &wheel);
    QCOMPARE(AreaSel(&dlg, 2)->currentText(), QStringLiteral("Area2"));
}

// Areas past the eighth can be chosen; they keep their stored places, and their position
// and alignment cannot be edited here.
void TstDevOsdPage::areasPastTheEighth()
{
    const CHN_ID chn = Chn(kIpcGate, 1);
    tagOsdCapabilities caps = ReadCaps(chn);
    caps.areaCount = 40; // more than a content record holds
    QVERIFY(SimControl::SetChannelConfig(chn, caps));
    tagOsdContent c = CameraContent();
    // Ten areas are in use. Area 9 therefore exists for the device though it lies past the eighth,
    // while area 20, used below, does not.
    c.areaCount = 10;
    c.areas[9].lineCount = 1;
    c.areas[9].x = 1234;
    c.areas[9].y = 4321;
    QVERIFY(SimControl::SetChannelConfig(chn, c));
    CDevEncodeCfg dlg;
    OpenOsd(dlg, kIpcGate);
    // The empty choice and 32 areas: the list stops at what a content record holds, not at the 40
    // the capability names.
    QCOMPARE(AreaSel(&dlg, 3)->count(), 33);
    Table(&dlg)->selectRow(1);
    AreaSel(&dlg, 1)->setCurrentIndex(AreaSel(&dlg, 1)->findData(9));
    QCOMPARE(Child<QGroupBox>(&dlg, "areaGroup")->title(), QStringLiteral("Overlay Area10"));
    QVERIFY(!Child<QLineEdit>(&dlg, "XAxisEdit")->isEnabled());
    // The stored position is still shown, but the field is disabled.
    QCOMPARE(Child<QLineEdit>(&dlg, "XAxisEdit")->text(), QStringLiteral("1234"));
    QCOMPARE(ArgsOf("DevSetOsdContentInfo").size(), 1);
    const tagOsdContent stored = ReadContent(chn);
    QCOMPARE(stored.areas[9].enabled, 1u);
    QCOMPARE(stored.areas[9].lines[0].type, 2u);
    QCOMPARE(QPoint(int(stored.areas[9].x), int(stored.areas[9].y)), QPoint(1234, 4321));
    // A row naming an area the content record does not have counts for nothing.
    Table(&dlg)->selectRow(2);
    AreaSel(&dlg, 2)->setCurrentIndex(AreaSel(&dlg, 2)->findData(20));
    // The choice is still sent, but area 20 lies beyond the ten areas of the content record and is
    // not switched on.
    QCOMPARE(ArgsOf("DevSetOsdContentInfo").size(), 2);
    QCOMPARE(ReadContent(chn).areas[20].enabled, 0u);
    // Row 2 is current and names area 20. The style carries alignments for eight areas, so this
    // change has nowhere to go and sends nothing.
    Child<QComboBox>(&dlg, "oAlignCombo")->setCurrentIndex(1);
    QVERIFY(ArgsOf("DevSetOsdContentStyleInfo").isEmpty());
}

// A channel offering fewer lines than its areas hold shows only as many rows.
void TstDevOsdPage::fewerRowsThanLines()
{
    const CHN_ID chn = Chn(kIpcGate, 1);
    tagOsdCapabilities caps = ReadCaps(chn);
    // The three stored lines meet two rows: area 0's fill both, and area 1's time gets none.
    caps.lineCount = 2;
    QVERIFY(SimControl::SetChannelConfig(chn, caps));
    QVERIFY(SimControl::SetChannelConfig(chn, CameraContent()));
    CDevEncodeCfg dlg;
    OpenOsd(dlg, kIpcGate);
    QCOMPARE(Table(&dlg)->rowCount(), 2);
    QCOMPARE(ContentSel(&dlg, 1)->currentText(), QStringLiteral("<Date & Time>"));
    ContentSel(&dlg, 1)->setCurrentIndex(ContentSel(&dlg, 1)->findData(17));
    const tagOsdContent stored = ReadContent(chn);
    QCOMPARE(stored.areas[0].lines[1].type, 17u);
    // A send is built from the rows, so area 1, which has no row here, is switched off by a change
    // made to row 1.
    QCOMPARE(stored.areas[1].enabled, 0u);
}

void TstDevOsdPage::draggedPositions()
{
    const CHN_ID chn = Chn(kIpcGate, 1);
    QVERIFY(SimControl::SetChannelConfig(chn, CameraContent()));
    CDevEncodeCfg dlg;
    OpenOsd(dlg, kIpcGate);
    auto* preview = Child<CVideoWidget>(&dlg, "oLivePlayWidget");
    // Row 0 is selected by the fill, without the area group: another row, then row 0.
    Table(&dlg)->selectRow(1);
    Table(&dlg)->selectRow(0);
    // Emitting the preview's signal stands for a finished drag. This position equals the stored
    // one, so nothing is sent.
    emit preview->sigAreaPosChanged(0, QPoint(100, 200));
    QVERIFY(ArgsOf("DevSetOsdContentInfo").isEmpty());
    emit preview->sigAreaPosChanged(0, QPoint(2732, 2427));
    QCOMPARE(ArgsOf("DevSetOsdContentInfo").size(), 1);
    QCOMPARE(Child<QLineEdit>(&dlg, "XAxisEdit")->text(), QStringLiteral("2732"));
    QCOMPARE(Child<QLineEdit>(&dlg, "YAxisEdit")->text(), QStringLiteral("2427"));
    // Area 1 is not the selected row's area: its new position is sent, but the fields go on
    // showing area 0's.
    emit preview->sigAreaPosChanged(1, QPoint(500, 9999));
    QCOMPARE(ArgsOf("DevSetOsdContentInfo").size(), 2);
    QCOMPARE(Child<QLineEdit>(&dlg, "XAxisEdit")->text(), QStringLiteral("2732"));
    const tagOsdContent stored = ReadContent(chn);
    QCOMPARE(QPoint(int(stored.areas[0].x), int(stored.areas[0].y)), QPoint(2732, 2427));
    QCOMPARE(QPoint(int(stored.areas[1].x), int(stored.areas[1].y)), QPoint(500, 9999));
}

void TstDevOsdPage::typedPositions()
{
    const CHN_ID chn = Chn(kIpcGate, 1);
    QVERIFY(SimControl::SetChannelConfig(chn, CameraContent()));
    CDevEncodeCfg dlg;
    OpenOsd(dlg, kIpcGate);
    // Row 2 holds area 1's line, so the fields show area 1's position, 6000 and 300.
    Table(&dlg)->selectRow(2);
    auto* x = Child<QLineEdit>(&dlg, "XAxisEdit");
    QCOMPARE(x->text(), QStringLiteral("6000"));
    // Return without an edit ends the editing with the same value and must not send.
    QTest::keyClick(x, Qt::Key_Return);
    QVERIFY(ArgsOf("DevSetOsdContentInfo").isEmpty());
    PressEnter(x, QStringLiteral("7000"));
    QCOMPARE(ArgsOf("DevSetOsdContentInfo").size(), 1);
    QCOMPARE(ReadContent(chn).areas[1].x, 7000u);
    // A typed position moves the area in the preview too; the y value stays at 300.
    QCOMPARE(Child<CVideoWidget>(&dlg, "oLivePlayWidget")->DevicePosition(1), QPoint(7000, 300));
    x->clear();
    // Typed key by key, because setText would pass by a validator. The first four digits give
    // 1000, and the fifth is refused.
    QTest::keyClicks(x, QStringLiteral("10000"));
    QCOMPARE(x->text(), QStringLiteral("1000"));
}

// An alignment sends the whole style with the reserved fields as read; what was sent
// is read back after the stand-in restarts.
void TstDevOsdPage::alignmentAndRestart()
{
    const CHN_ID chn = Chn(kIpcGate, 1);
    QVERIFY(SimControl::SetChannelConfig(chn, CameraContent()));
    tagOsdContentStyle style = ReadStyle(chn);
    style.reserved0 = 0x7001;
    style.reserved1 = 0x7002;
    style.reserved2 = 0x7003;
    // Area 1 starts with alignment 1, Right, so selecting its row must show a value that differs
    // from area 0's Left.
    style.areaAlign[1] = 1;
    QVERIFY(SimControl::SetChannelConfig(chn, style));
    {
        // The inner block ends the dialog before the service restarts, so the checks after it see
        // the stored records and nothing the page still holds.
        CDevEncodeCfg dlg;
        OpenOsd(dlg, kIpcGate);
        Table(&dlg)->selectRow(2);
        auto* align = Child<QComboBox>(&dlg, "oAlignCombo");
        QCOMPARE(align->currentText(), QStringLiteral("Right"));
        // Selecting a row moves the alignment selector from code. That must not pass for the
        // operator's change, or merely looking at a row would send.
        QVERIFY(ArgsOf("DevSetOsdContentStyleInfo").isEmpty());
        Table(&dlg)->selectRow(0);
        QCOMPARE(align->currentText(), QStringLiteral("Left"));
        align->setCurrentIndex(1);
        const QStringList sent = ArgsOf("DevSetOsdContentStyleInfo");
        QCOMPARE(sent.size(), 1);
        // Area 0 becomes 1 and area 1 keeps its own 1. The reserved values 0x7001 to 0x7003 appear
        // in decimal as 28673 to 28675.
        QVERIFY2(sent[0].endsWith(" align=1,1,0,0,0,0,0,0 reserved=28673,28674,28675"), qPrintable(sent[0]));
        PressEnter(Child<QLineEdit>(&dlg, "YAxisEdit"), QStringLiteral("4321"));
    }
    SimControl::FlushEvents(kServiceWaitMs);
    QCOMPARE(RestartService(), 0);
    const tagOsdContentStyle read = ReadStyle(chn);
    QCOMPARE(read.areaAlign[0], 1u);
    QCOMPARE(read.reserved2, 0x7003u);
    const tagOsdContent content = ReadContent(chn);
    QCOMPARE(content.areas[0].y, 4321u);
    QCOMPARE(Text(content.areas[0].lines[0]), QStringLiteral("Front door"));
    // The demo's records again after a reset.
    QVERIFY(SimControl::ResetSite());
    // The reset brings back 0x5A in place of the test's 0x7001. The y value of 300 differs from
    // both the 200 stored at the start and the 4321 typed later, so it can only be the demo's.
    QCOMPARE(ReadStyle(chn).reserved0, 0x5Au);
    QCOMPARE(ReadContent(chn).areas[0].y, 300u);
}

void TstDevOsdPage::sendFailures_data()
{
    QTest::addColumn<bool>("style");
    QTest::addColumn<bool>("pinned");
    QTest::addColumn<int>("code");
    QTest::newRow("content forced") << false << false << 1;
    QTest::newRow("style forced") << true << false << 1;
    QTest::newRow("content without the configuration right") << false << true << 2026;
    QTest::newRow("style without the configuration right") << true << true << 2026;
}

// A refused send tells so and keeps what the operator chose.
void TstDevOsdPage::sendFailures()
{
    QFETCH(bool, style);
    QFETCH(bool, pinned);
    QFETCH(int, code);
    const CHN_ID chn = Chn(kIpcGate, 1);
    QVERIFY(SimControl::SetChannelConfig(chn, CameraContent()));
    const char* operation = style ? "DevSetOsdContentStyleInfo" : "DevSetOsdContentInfo";
    // Either way the reads still work, so the page loads normally and the refusal meets only the
    // send. With these rights both kinds of send are refused.
    if (pinned)
        SimControl::SetChannelRights(chn, 0x3);
    else
        SimControl::ForceResult(operation, code, 1);
    CDevEncodeCfg dlg;
    OpenOsd(dlg, kIpcGate);
    // The style case edits the date format, the content case the type in row 1; item 3 differs
    // from what either selector shows after the fill.
    QComboBox* edited = style ? static_cast<QComboBox*>(Child<QComboBox>(&dlg, "oDateFmtCombo")) : ContentSel(&dlg, 1);
    edited->setCurrentIndex(3);
    const QString chosen = edited->currentText();
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Configuration Failed."});
    QCOMPARE(m_notices->types, QList<int>{0});
    const std::vector<SimControl::Call> sent = SimControl::CallsOf(operation);
    QCOMPARE(int(sent.size()), 1);
    QCOMPARE(sent.front().result, code);
    // The page and the device now differ on purpose: the selector keeps the choice, while the
    // stored type is still 2 and the stored date format still 0.
    QCOMPARE(edited->currentText(), chosen);
    QCOMPARE(ReadContent(chn).areas[0].lines[1].type, 2u);
    QCOMPARE(ReadStyle(chn).dateFormat, 0u);
}

// A preview that cannot start is told as information; the page loads all the same.
void TstDevOsdPage::previewFailure()
{
    CDevEncodeCfg dlg;
    dlg.SetDeviceInfo(Device(kIpcGate));
    dlg.OfferOsdPageForTest();
    // Forced before the page is chosen, because choosing it starts the preview.
    SimControl::ForceResult("AvPlayLive", 2020, 1);
    Child<QTabWidget>(&dlg, "tabWidget")->setCurrentIndex(kOsdTab);
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{"Media stream not ready."});
    QCOMPARE(m_notices->types, QList<int>{1});
    // The areas are handed to the media engine even though the stream did not start.
    QCOMPARE(ArgsOf("AvSetOSDAreaRect").size(), 1);
    QCOMPARE(Table(&dlg)->rowCount(), 8);
    QVERIFY(!Table(&dlg)->isHidden());
}

// The production dialog has no OSD tab; after a channel switch the page loads again
// when chosen, and every change sends exactly once.
void TstDevOsdPage::channelSwitchReloads()
{
    CDevEncodeCfg dlg;
    dlg.SetDeviceInfo(Device(kNvrA));
    // Checked before OfferOsdPageForTest, which is what adds the third tab.
    QCOMPARE(TabTexts(&dlg), QStringList({"Image", "Encoding"}));
    dlg.OfferOsdPageForTest();
    QCOMPARE(TabTexts(&dlg), QStringList({"Image", "Encoding", "OSD"}));
    QTabWidget* tabs = Child<QTabWidget>(&dlg, "tabWidget");
    tabs->setCurrentIndex(kOsdTab);
    Child<QComboBox>(&dlg, "oNvrChanlistcombo")->setCurrentIndex(1);
    // The switch goes back to the first tab and reads nothing yet, so the capability count stays
    // at 1 until the page is chosen again.
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(ArgsOf("DecGetOsdCapability").size(), 1);
    tabs->setCurrentIndex(kOsdTab);
    const CHN_ID second = Chn(kNvrA, 2);
    QCOMPARE(ArgsOf("DecGetOsdCapability").last(), QStringLiteral("chn=%1").arg(second));
    // The page has now been filled twice. If a fill connected its widgets anew, each change below
    // would be sent twice, so the counts start from zero here.
    SimControl::ClearCalls();

    Child<QComboBox>(&dlg, "oDateFmtCombo")->setCurrentIndex(2);
    QCOMPARE(ArgsOf("DevSetOsdContentStyleInfo").size(), 1);
    Table(&dlg)->selectRow(1);
    Child<QComboBox>(&dlg, "oAlignCombo")->setCurrentIndex(1);
    QCOMPARE(ArgsOf("DevSetOsdContentStyleInfo").size(), 2);
    PressEnter(Child<QLineEdit>(&dlg, "XAxisEdit"), QStringLiteral("1234"));
    QCOMPARE(ArgsOf("DevSetOsdContentInfo").size(), 1);
    Child<QCheckBox>(&dlg, "oTimeCbx")->click();
    QCOMPARE(ArgsOf("DevSetOsdContentInfo").size(), 2);
    Table(&dlg)->selectRow(2);
    ContentSel(&dlg, 2)->setCurrentIndex(ContentSel(&dlg, 2)->findData(6));
    QCOMPARE(ArgsOf("DevSetOsdContentInfo").size(), 3);
    // Index 5 is area index 4, since the empty choice is item 0. The drag below moves that same
    // area.
    AreaSel(&dlg, 2)->setCurrentIndex(5);
    QCOMPARE(ArgsOf("DevSetOsdContentInfo").size(), 4);
    emit Child<CVideoWidget>(&dlg, "oLivePlayWidget")->sigAreaPosChanged(4, QPoint(10, 10));
    QCOMPARE(ArgsOf("DevSetOsdContentInfo").size(), 5);
    // No send may name the first channel, which the page showed before the switch.
    for (const QString& args : ArgsOf("DevSetOsdContentInfo"))
        QVERIFY(args.startsWith(QStringLiteral("chn=%1 ").arg(second)));
}

// Many fills leave no row behind (a sanitized run checks for leaks), and the dialog's
// end stops the OSD preview.
void TstDevOsdPage::refillsAndDestroy()
{
    QString osdWnd;
    {
        CDevEncodeCfg dlg;
        dlg.SetDeviceInfo(Device(kNvrA));
        dlg.OfferOsdPageForTest();
        // The window's text is taken while the widget exists; it is needed after the dialog is
        // gone.
        osdWnd = Wnd(Child<QWidget>(&dlg, "oLivePlayWidget"));
        QTabWidget* tabs = Child<QTabWidget>(&dlg, "tabWidget");
        QComboBox* channels = Child<QComboBox>(&dlg, "oNvrChanlistcombo");
        // The first pass selects the channel that is already current and loads a page not loaded
        // yet. The later ones switch between two channels, which makes the page load again, so
        // twelve passes give twelve capability reads.
        for (int i = 0; i < 12; ++i) {
            channels->setCurrentIndex(i % 2);
            tabs->setCurrentIndex(kOsdTab);
            // No event loop runs between the passes, so widgets given up with deleteLater are
            // removed here and not left to pile up.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(ArgsOf("DecGetOsdCapability").size(), 12);
        QCOMPARE(Table(&dlg)->rowCount(), 8);
        ContentSel(&dlg, 3)->setCurrentIndex(4);
        // After twelve fills one change is still one send.
        QCOMPARE(ArgsOf("DevSetOsdContentInfo").size(), 1);
        // Cleared just before the dialog ends, so the stops collected below come from its
        // destruction.
        SimControl::ClearCalls();
    }
    QStringList stops;
    for (const SimControl::Call& call : SimControl::Calls()) {
        if (call.name == "AvStopPlay")
            stops << QString::fromStdString(call.args);
    }
    QVERIFY2(stops.contains(osdWnd), qPrintable(stops.join(' ')));
    // mid(4) drops the four characters before the number, and the number is turned back into the
    // handle the media engine knows. No areas may stay registered for a window that is gone.
    QVERIFY(!SimControl::HasOsdAreas(reinterpret_cast<void*>(osdWnd.mid(4).toULongLong())));
}

void TstDevOsdPage::standInRecords_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("terminated");
    QTest::addColumn<bool>("pinned");
    QTest::addColumn<int>("code");
    QTest::newRow("valid UTF-8") << QByteArray("Caf\xC3\xA9") << true << false << 0;
    QTest::newRow("67 bytes") << QByteArray(67, 'a') << true << false << 0;
    // Together with the row above this marks the limit: 67 bytes leave room for the terminating
    // zero, 68 do not.
    QTest::newRow("no terminating zero") << QByteArray(68, 'a') << false << false << 2;
    QTest::newRow("broken sequence") << QByteArray("ab\xC3(") << true << false << 2;
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << true << false << 2;
    QTest::newRow("cut in a character") << QByteArray("\xE4\xB8") << true << false << 2;
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << true << false << 2;
    // The text itself is valid, so the refusal can come only from the rights.
    QTest::newRow("without the configuration right") << QByteArray("ok") << true << true << 2026;
}

// Writes are checked and kept as sent, reserved fields included; reads of another
// channel are untouched.
void TstDevOsdPage::standInRecords()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, terminated);
    QFETCH(bool, pinned);
    QFETCH(int, code);
    const CHN_ID chn = Chn(kIpcGate, 1);
    const tagOsdCapabilities caps = ReadCaps(chn);
    QCOMPARE(caps.osdSupport, 1u);
    QCOMPARE(caps.lineCount, 8u);
    tagOsdContent content = ReadContent(chn);
    for (unsigned k = 0; k < content.areaCount; ++k) {
        QVERIFY(content.areas[k].x <= 9999);
        QVERIFY(content.areas[k].y <= 9999);
    }
    content.areas[4].reserved = 0xDEAD;
    // The line lies deep in the record, the eighth slot of the seventh area, so a check that
    // stopped at the first areas would miss a bad text.
    tagOsdLine& line = content.areas[6].lines[7];
    line.type = 1;
    // Filling with 'z' leaves no zero behind the copied text, so the line is really unterminated.
    // The copy below has no bound of its own: a test text must not be longer than the array.
    std::memset(line.text, terminated ? 0 : 'z', sizeof(line.text));
    std::memcpy(line.text, text.constData(), size_t(text.size()));
    if (pinned)
        SimControl::SetChannelRights(chn, 0x3);
    QCOMPARE(Svc()->DevSetOsdContentInfo(chn, content), code);
    const tagOsdContent read = ReadContent(chn);
    // The reserved value travels in the same write as the text, so it shows whether a refused
    // write was dropped whole and not stored in part.
    QCOMPARE(read.areas[4].reserved == 0xDEADu, code == 0);
    if (code == 0)
        QCOMPARE(std::memcmp(&read, &content, sizeof(read)), 0);
    // The style holds no text to check, so it is accepted in the rows with a broken text too and
    // refused only for missing rights.
    tagOsdContentStyle style = ReadStyle(chn);
    style.reserved1 = 0xBEEF;
    QCOMPARE(Svc()->DevSetOsdContentStyleInfo(chn, style), pinned ? 2026 : 0);
    QCOMPARE(ReadStyle(chn).reserved1 == 0xBEEFu, !pinned);
}

// The class is declared in this source file, so moc's output is included right after this line;
// without it the definitions behind Q_OBJECT would be missing when linking.
HALVERN_TEST_MAIN(TstDevOsdPage)
#include "tst_dev_osd_page.moc"
} // namespace tst_dev_osd_page
