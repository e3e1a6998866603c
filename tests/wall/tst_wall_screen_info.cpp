// The window position dialog: the four ranges from the minimum window and the wall
// size, narrowing by X and Y, the outline rectangle on every change, and OK's refusals.
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "custom_edit.h"
#include "notices.h"
#include "test_main.h"
#include "wall_screen_info.h"

namespace tst_wall_screen_info {

namespace {

// Gives null for an unknown name, and callers use the result at once, so the names must match the
// dialog's object names.
CustomEdit* Edit(WallScreenInfo& dlg, const char* name)
{
    return dlg.findChild<CustomEdit*>(name);
}

// What the edit keeps of text once its editing finished (its own clamping runs first).
QString Finish(CustomEdit* edit, const QString& text)
{
    // setText does not raise editingFinished, so the signal is emitted by hand. Its handlers run
    // before the text is read back, which makes the return value the clamped one.
    edit->setText(text);
    emit edit->editingFinished();
    return edit->text();
}

// Builds the rectangle from its corners. QRect counts both corners as inside, so Rect(0, 0, 0, 0)
// has width 1, and QRect::width() is one more than the right - left the dialog works with.
QRect Rect(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

// Each test builds its own dialog and edits it through Finish or SetArea. Typing alone updates the
// outline; finishing an edit clamps it, and X and Y also limit the sizes OK will accept.
class TstWallScreenInfo : public QObject
{
    Q_OBJECT
private slots:
    void rangesFollowWallAndMinimum_data();
    void rangesFollowWallAndMinimum();
    void finishingXOrYNarrowsSizeRange();
    void clearingAFieldSendsEmptyArea_data();
    void clearingAFieldSendsEmptyArea();
    void setAreaFillsAndReportsEachChange();
    void okAcceptsAreaInsideWall();
};

void TstWallScreenInfo::rangesFollowWallAndMinimum_data()
{
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("wall");
    QTest::addColumn<QStringList>("highest"); // X, Y, width, height for a value above every range
    QTest::addColumn<QStringList>("lowest"); // the same for 0
    // X ends where a minimum window still fits: 3840 - 100 = 3740, and Y at 2160 - 100 = 2060.
    // Sizes run from the minimum 100 to the whole wall.
    QTest::newRow("4K wall") << QSize(100, 100) << QSize(3840, 2160) << QStringList{"3740", "2060", "3840", "2160"}
                             << QStringList{"0", "0", "100", "100"};
    // 200 - 320 and 100 - 240 are negative, so X and Y are held at 0, and the size ranges shrink
    // to the single values 320 and 240.
    QTest::newRow("wall smaller than a window")
        << QSize(320, 240) << QSize(200, 100) << QStringList{"0", "0", "320", "240"}
        << QStringList{"0", "0", "320", "240"};
}

void TstWallScreenInfo::rangesFollowWallAndMinimum()
{
    QFETCH(QSize, minimum);
    QFETCH(QSize, wall);
    QFETCH(QStringList, highest);
    QFETCH(QStringList, lowest);
    int minW = minimum.width(), minH = minimum.height(), wallW = wall.width(), wallH = wall.height();
    WallScreenInfo dlg(minW, minH, wallW, wallH);
    // The order must match the string lists of the data rows.
    const char* names[] = {"edit_X", "edit_Y", "edit_Width", "edit_Height"};
    for (int i = 0; i < 4; ++i) {
        CustomEdit* edit = Edit(dlg, names[i]);
        QCOMPARE(Finish(edit, "99999"), highest.at(i));
        // Finishing with 0 also puts X and Y back to 0, so they do not narrow the width and height
        // tested after them.
        QCOMPARE(Finish(edit, "0"), lowest.at(i));
    }
}

void TstWallScreenInfo::finishingXOrYNarrowsSizeRange()
{
    Notices notices;
    int minW = 100, minH = 100, wallW = 3840, wallH = 2160;
    WallScreenInfo dlg(minW, minH, wallW, wallH);
    // Width and height typed first keep their text when X and Y narrow the ranges.
    Finish(Edit(dlg, "edit_Width"), "900");
    Finish(Edit(dlg, "edit_Height"), "300");
    QCOMPARE(Finish(Edit(dlg, "edit_X"), "3000"), QString("3000"));
    QCOMPARE(Finish(Edit(dlg, "edit_Y"), "2000"), QString("2000"));
    QCOMPARE(Edit(dlg, "edit_Width")->text(), QString("900"));
    // X 3000 leaves 3840 - 3000 = 840 for the width, so the kept 900 is refused here and not
    // silently changed.
    dlg.findChild<QPushButton*>("btnOk")->click();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Width/height exceeds the range."});
    QCOMPARE(notices.types, QList<int>{0});
    QCOMPARE(dlg.result(), int(QDialog::Rejected));

    // Their own editing then keeps them within the narrowed ranges.
    QCOMPARE(Finish(Edit(dlg, "edit_Width"), "900"), QString("840"));
    // The lower limit stays at the minimum window: 50 becomes 100. For the height, 2160 - 2000
    // leaves 160, so 300 becomes 160.
    QCOMPARE(Finish(Edit(dlg, "edit_Width"), "50"), QString("100"));
    QCOMPARE(Finish(Edit(dlg, "edit_Height"), "300"), QString("160"));
}

void TstWallScreenInfo::clearingAFieldSendsEmptyArea_data()
{
    QTest::addColumn<QString>("field");
    for (const char* name : {"edit_X", "edit_Y", "edit_Width", "edit_Height"})
        QTest::newRow(name) << QString(name);
}

void TstWallScreenInfo::clearingAFieldSendsEmptyArea()
{
    QFETCH(QString, field);
    Notices notices;
    int minW = 100, minH = 100, wallW = 3840, wallH = 2160;
    WallScreenInfo dlg(minW, minH, wallW, wallH);
    QRect area = Rect(10, 20, 110, 220);
    // Called before the signal is connected, so the list below holds nothing from filling the
    // fields.
    dlg.SetArea(area);
    QList<QRect> sent;
    connect(&dlg, &WallScreenInfo::sig_AreaChanged, this, [&](QRect& r) { sent << r; });
    dlg.findChild<CustomEdit*>(field)->clear();
    // One empty field is enough: the other three still hold numbers, yet a zero rectangle is sent
    // once.
    QCOMPARE(sent, QList<QRect>{Rect(0, 0, 0, 0)});
    dlg.findChild<QPushButton*>("btnOk")->click();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{"Please complete the settings."});
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
}

void TstWallScreenInfo::setAreaFillsAndReportsEachChange()
{
    int minW = 100, minH = 100, wallW = 3840, wallH = 2160;
    WallScreenInfo dlg(minW, minH, wallW, wallH);
    QList<QRect> sent;
    // Connected before SetArea this time, since its own signals are what is tested.
    connect(&dlg, &WallScreenInfo::sig_AreaChanged, this, [&](QRect& r) { sent << r; });
    QRect area = Rect(10, 20, 110, 220);
    dlg.SetArea(area);
    QCOMPARE(Edit(dlg, "edit_X")->text(), QString("10"));
    QCOMPARE(Edit(dlg, "edit_Y")->text(), QString("20"));
    QCOMPARE(Edit(dlg, "edit_Width")->text(), QString("100"));
    QCOMPARE(Edit(dlg, "edit_Height")->text(), QString("200"));
    // One signal for each field filled. The first three find a field still empty and send zeros;
    // the fourth has all values, with width 110 - 10 = 100 and height 220 - 20 = 200.
    QCOMPARE(sent, (QList<QRect>{Rect(0, 0, 0, 0), Rect(0, 0, 0, 0), Rect(0, 0, 0, 0), Rect(10, 20, 110, 220)}));
    QRect back;
    dlg.GetArea(back);
    QCOMPARE(back, area);
    // SetArea leaves the ranges: the width still reaches the whole wall.
    QCOMPARE(Finish(Edit(dlg, "edit_Width"), "99999"), QString("3840"));
}

void TstWallScreenInfo::okAcceptsAreaInsideWall()
{
    Notices notices;
    int minW = 100, minH = 100, wallW = 3840, wallH = 2160;
    WallScreenInfo dlg(minW, minH, wallW, wallH);
    // The largest size allowed at this position: 3000 + 840 = 3840 and 2000 + 160 = 2160, so the
    // area touches the wall's edge and is still accepted.
    QRect area = Rect(3000, 2000, 3840, 2160);
    dlg.SetArea(area);
    dlg.findChild<QPushButton*>("btnOk")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    WallScreenInfo other(minW, minH, wallW, wallH);
    other.findChild<QPushButton*>("btnCancel")->click();
    QCOMPARE(other.result(), int(QDialog::Rejected));
    // Gives a late notice the chance to arrive before the list is checked to be empty.
    notices.Settle();
    QVERIFY(notices.texts.isEmpty());
}

HALVERN_TEST_MAIN(TstWallScreenInfo)
#include "tst_wall_screen_info.moc"
} // namespace tst_wall_screen_info
