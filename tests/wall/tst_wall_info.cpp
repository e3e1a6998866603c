// The wall size dialog: when the LED pitch option is open, what checking it fills, the
// special sizes following the rows and columns, OK's refusals and what it hands back.
#include <QPushButton>
#include <QtTest>

#include "custom_check.h"
#include "custom_edit.h"
#include "notices.h"
#include "test_main.h"
#include "wall_info.h"

namespace tst_wall_info {

namespace {

// Builds the dialog from hand-made wall records and capabilities, with no site or login, and works
// it through its named child widgets without showing it. PzWall and LedCap give a plain starting
// point that each test adjusts before constructing WallInfo, because the constructor is what
// copies the record into the fields. Results are read from the field texts, from the dialog's
// result code after OK, or from the record that GetWallInfo fills. The 1920 x 1080 output format
// is the source of the sizes that checking the LED box fills in.
CVideoWallInfo PzWall(int rows, int cols)
{
    CVideoWallInfo wall;
    wall.nWallType = VIDEO_WALL_PZ;
    wall.nRows = rows;
    wall.nCols = cols;
    wall.nOutFormat = VIDEO_FMT_1080P60; // 1920 x 1080
    return wall;
}

// The limits of 8 are above every row and column count used here, so they do not come into play.
// Pass 0 to take LED pitch support away.
CKVJCapability LedCap(int support = 1)
{
    CKVJCapability cap;
    cap.nMaxRows = 8;
    cap.nMaxCols = 8;
    cap.nLedPitchSupport = support;
    return cap;
}

// Gives null for an unknown name, and the callers use the result directly, so the names have to
// match the dialog's object names.
CustomEdit* Edit(WallInfo& dlg, const char* name)
{
    return dlg.findChild<CustomEdit*>(name);
}

CustomCheck* LedBox(WallInfo& dlg)
{
    return dlg.findChild<CustomCheck*>("cbLed");
}

} // namespace

class TstWallInfo : public QObject
{
    Q_OBJECT
private slots:
    void ledOptionOpenOnlyOnPzWithSupport_data();
    void ledOptionOpenOnlyOnPzWithSupport();
    void checkingFillsOutputPixels_data();
    void checkingFillsOutputPixels();
    void editingRowsOrColumnsClearsSpecialSize();
    void okRefusals_data();
    void okRefusals();
    void emptyOrZeroSpecialSizeStoresScreenSize_data();
    void emptyOrZeroSpecialSizeStoresScreenSize();
};

void TstWallInfo::ledOptionOpenOnlyOnPzWithSupport_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("support");
    QTest::addColumn<int>("ledFlag");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("PZ with support") << int(VIDEO_WALL_PZ) << 1 << 0 << true;
    // The flag is 1 although the option is closed: the box must still show the record's value
    // while it cannot be changed. The DC row does the same for the wall type.
    QTest::newRow("PZ without support") << int(VIDEO_WALL_PZ) << 0 << 1 << false;
    QTest::newRow("DC wall") << int(VIDEO_WALL_DC) << 1 << 1 << false;
    QTest::newRow("card wall") << int(VIDEO_WALL_CARD) << 1 << 0 << false;
}

void TstWallInfo::ledOptionOpenOnlyOnPzWithSupport()
{
    QFETCH(int, type);
    QFETCH(int, support);
    QFETCH(int, ledFlag);
    QFETCH(bool, enabled);
    CVideoWallInfo wall = PzWall(2, 3);
    wall.nWallType = type;
    wall.nLedPitch = ledFlag;
    // 1000 x 600 differs from the 1920 x 1080 of the output format, so the field texts tell which
    // of the two was used.
    wall.nLedWidth = 1000;
    wall.nLedHeight = 600;
    CKVJCapability cap = LedCap(support);
    WallInfo dlg(wall, cap);
    QCOMPARE(LedBox(dlg)->isEnabled(), enabled);
    QCOMPARE(LedBox(dlg)->IsChecked(), ledFlag != 0);
    QCOMPARE(Edit(dlg, "oRow")->text(), QString("2"));
    QCOMPARE(Edit(dlg, "oCol")->text(), QString("3"));
    // The record's sizes replace what the check filled in.
    QCOMPARE(Edit(dlg, "oLedWidth")->text(), QString("1000"));
    QCOMPARE(Edit(dlg, "oLedHeight")->text(), QString("600"));
    // The last column's width is not set in this record, and the field has to show that as 0, not
    // as the screen's width.
    QCOMPARE(Edit(dlg, "oSpecWidth")->text(), QString("0"));
    // Whether the size fields are open follows the check mark and not the box's own state, so a
    // closed but checked box leaves them open.
    QCOMPARE(Edit(dlg, "oLedWidth")->isEnabled(), ledFlag != 0);
    const QList<QPushButton*> stars = dlg.findChildren<QPushButton*>("Star");
    QCOMPARE(stars.size(), 4);
    int shown = 0;
    // isVisibleTo asks whether a marker would show if the dialog did, which works although the
    // dialog is never opened. Two markers show without the LED option and all four with it.
    for (QPushButton* star : stars)
        shown += star->isVisibleTo(&dlg) ? 1 : 0;
    QCOMPARE(shown, ledFlag != 0 ? 4 : 2);
}

void TstWallInfo::checkingFillsOutputPixels_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::newRow("3 x 3") << 3 << 3;
    // With a single column there is no separate last column, so the special width stays closed and
    // keeps the record's 500, while the special height is filled with 1080. The next row is the
    // same case for height, which keeps 400.
    QTest::newRow("one column") << 3 << 1;
    QTest::newRow("one row") << 1 << 4;
}

void TstWallInfo::checkingFillsOutputPixels()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    CVideoWallInfo wall = PzWall(rows, cols);
    // 500 and 400 match neither side of the output format, so a kept value cannot be mistaken for
    // a filled one.
    wall.nLastColWidth = 500;
    wall.nLastRowHeight = 400;
    CKVJCapability cap = LedCap();
    WallInfo dlg(wall, cap);
    LedBox(dlg)->SetChecked(true);
    QCOMPARE(Edit(dlg, "oLedWidth")->text(), QString("1920"));
    QCOMPARE(Edit(dlg, "oLedHeight")->text(), QString("1080"));
    QCOMPARE(Edit(dlg, "oLedWidth")->isEnabled(), true);
    QCOMPARE(Edit(dlg, "oSpecWidth")->isEnabled(), cols != 1);
    QCOMPARE(Edit(dlg, "oSpecHeight")->isEnabled(), rows != 1);
    QCOMPARE(Edit(dlg, "oSpecWidth")->text(), QString(cols != 1 ? "1920" : "500"));
    QCOMPARE(Edit(dlg, "oSpecHeight")->text(), QString(rows != 1 ? "1080" : "400"));
    // Unchecking closes the fields and keeps their texts.
    LedBox(dlg)->SetChecked(false);
    QVERIFY(!Edit(dlg, "oLedWidth")->isEnabled());
    QVERIFY(!Edit(dlg, "oSpecHeight")->isEnabled());
    QCOMPARE(Edit(dlg, "oLedWidth")->text(), QString("1920"));
}

void TstWallInfo::editingRowsOrColumnsClearsSpecialSize()
{
    CVideoWallInfo wall = PzWall(3, 3);
    wall.nLedPitch = 1;
    wall.nLedWidth = wall.nLastColWidth = 1920;
    wall.nLedHeight = wall.nLastRowHeight = 1080;
    CKVJCapability cap = LedCap();
    WallInfo dlg(wall, cap);
    Edit(dlg, "oRow")->setText("1");
    // Text set from code does not raise editingFinished in Qt, so the test emits it as if the user
    // had left the field.
    emit Edit(dlg, "oRow")->editingFinished();
    QCOMPARE(Edit(dlg, "oSpecHeight")->text(), QString());
    QVERIFY(!Edit(dlg, "oSpecHeight")->isEnabled());
    // A change of rows touches only the special height; the width keeps its text until the columns
    // are edited.
    QCOMPARE(Edit(dlg, "oSpecWidth")->text(), QString("1920"));
    Edit(dlg, "oCol")->setText("5");
    emit Edit(dlg, "oCol")->editingFinished();
    QCOMPARE(Edit(dlg, "oSpecWidth")->text(), QString());
    // Five columns still have a last one, so the field is emptied but stays open, unlike the
    // height after going down to one row.
    QVERIFY(Edit(dlg, "oSpecWidth")->isEnabled());
    // Without the check the fields are left alone.
    LedBox(dlg)->SetChecked(false);
    Edit(dlg, "oSpecWidth")->setText("800");
    emit Edit(dlg, "oCol")->editingFinished();
    QCOMPARE(Edit(dlg, "oSpecWidth")->text(), QString("800"));
}

void TstWallInfo::okRefusals_data()
{
    QTest::addColumn<bool>("led");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("notice"); // empty: accepted
    // These texts are compared with the notices word for word, so a change of wording in the
    // dialog has to be made here too.
    const QString rowCol = "The row or column cannot be empty.";
    const QString ledEmpty = "Special LED width and height cannot be empty.";
    const QString even = "Please enter an even number.";
    QTest::newRow("empty row") << false << "oRow"
                               << "" << rowCol;
    QTest::newRow("empty column, LED") << true << "oCol"
                                       << "" << rowCol;
    // The size is odd, but sizes are not checked while the LED option is off, so OK accepts it.
    QTest::newRow("no LED, odd size ignored") << false << "oLedWidth"
                                              << "1001"
                                              << "";
    QTest::newRow("empty LED width") << true << "oLedWidth"
                                     << "" << ledEmpty;
    QTest::newRow("empty LED height") << true << "oLedHeight"
                                      << "" << ledEmpty;
    QTest::newRow("odd LED width") << true << "oLedWidth"
                                   << "1001" << even;
    QTest::newRow("odd LED height") << true << "oLedHeight"
                                    << "601" << even;
    QTest::newRow("odd special width") << true << "oSpecWidth"
                                       << "801" << even;
    QTest::newRow("odd special height") << true << "oSpecHeight"
                                        << "401" << even;
    // An empty special size is accepted, unlike an empty LED size, because GetWallInfo then stores
    // the screen's size in its place.
    QTest::newRow("empty special width") << true << "oSpecWidth"
                                         << ""
                                         << "";
    QTest::newRow("all even") << true << "oLedWidth"
                              << "1000"
                              << "";
}

void TstWallInfo::okRefusals()
{
    QFETCH(bool, led);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, notice);
    // Created before OK is clicked, so that the notice raised by the click is caught.
    Notices notices;
    CVideoWallInfo wall = PzWall(3, 3);
    wall.nLedPitch = led ? 1 : 0;
    // The sizes start out valid and even, and only the one field named by the row is overwritten,
    // so a refusal can come from nothing else.
    wall.nLedWidth = wall.nLastColWidth = 1920;
    wall.nLedHeight = wall.nLastRowHeight = 1080;
    CKVJCapability cap = LedCap();
    WallInfo dlg(wall, cap);
    dlg.findChild<CustomEdit*>(field)->setText(text);
    dlg.findChild<QPushButton*>("btnOk")->click();
    // Waits for the number of notices the row expects, so an unexpected one shows up in the
    // comparison below.
    notices.Settle(notice.isEmpty() ? 0 : 1);
    QCOMPARE(notices.texts, notice.isEmpty() ? QStringList() : QStringList{notice});
    // Rejected is also the result a QDialog has before it is closed, so this shows that OK did not
    // accept the dialog, not that it was closed.
    QCOMPARE(dlg.result(), int(notice.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
}

void TstWallInfo::emptyOrZeroSpecialSizeStoresScreenSize_data()
{
    QTest::addColumn<QString>("special");
    // The width expected in the record: 1000 when the special size is empty or zero and the LED
    // width takes its place, 800 when the user gave a size.
    QTest::addColumn<int>("stored");
    QTest::newRow("empty") << "" << 1000;
    QTest::newRow("zero") << "0" << 1000;
    QTest::newRow("own size") << "800" << 800;
}

void TstWallInfo::emptyOrZeroSpecialSizeStoresScreenSize()
{
    QFETCH(QString, special);
    QFETCH(int, stored);
    CVideoWallInfo wall = PzWall(3, 3);
    wall.nLedPitch = 1;
    // The dialog has no field for the name in this test, so finding it unchanged later shows that
    // GetWallInfo leaves the rest of the record alone.
    wall.strName = "kept";
    CKVJCapability cap = LedCap();
    WallInfo dlg(wall, cap);
    Edit(dlg, "oRow")->setText("4");
    Edit(dlg, "oCol")->setText("5");
    Edit(dlg, "oLedWidth")->setText("1000");
    Edit(dlg, "oLedHeight")->setText("600");
    Edit(dlg, "oSpecWidth")->setText(special);
    Edit(dlg, "oSpecHeight")->setText(special);
    // Starts as a copy of the original record, since name and output format are expected to come
    // through the call as they were.
    CVideoWallInfo out = wall;
    dlg.GetWallInfo(out);
    QCOMPARE(out.nRows, 4);
    QCOMPARE(out.nCols, 5);
    QCOMPARE(out.nLedPitch, 1);
    QCOMPARE(out.nLedWidth, 1000);
    QCOMPARE(out.nLedHeight, 600);
    QCOMPARE(out.nLastColWidth, stored);
    // The same text goes into both special fields, but the fallback differs: a stored width of
    // 1000 means the screen size was used, so the height must be the LED height of 600. With "800"
    // both are 800.
    QCOMPARE(out.nLastRowHeight, stored == 1000 ? 600 : stored);
    QCOMPARE(out.strName, std::string("kept"));
    QCOMPARE(out.nOutFormat, int(VIDEO_FMT_1080P60));
    // Only the flag is checked after unchecking; nothing is asserted about the sizes that remain
    // in the record.
    LedBox(dlg)->SetChecked(false);
    dlg.GetWallInfo(out);
    QCOMPARE(out.nLedPitch, 0);
}

HALVERN_TEST_MAIN(TstWallInfo)
#include "tst_wall_info.moc"
} // namespace tst_wall_info
