// The LED configuration dialog against the stand-in: filling from a stored LED (fonts by
// the version flag, values without an entry, colours, content, area), saving (refusals
// in order, the canvas's area check and automatic size, add or edit, a library refusal
// and retry) and the content limits.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTextDocument>
#include <QtTest>

#include "control/sim_control.h"
#include "custom_edit.h"
#include "notices.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"
#include "wall_led_info.h"

namespace tst_wall_led_info {

namespace {

// Drives one WallLedInfo dialog per case from a stored LED through to what the service holds
// afterwards. LedFixture connects Canvas to the dialog first and then fills it, because the dialog
// asks for conversions, the area check and automatic sizing through signals whose reference
// arguments Canvas writes before the emit returns. Tests edit the child widgets by object name,
// press OK and compare three records: the dialog's result, the calls SimControl logged and the LED
// read back by StoredLedOf. The site, the service and the call log are shared state, so init makes
// a new site and clears the log before each case or data row.
const WALL_ID kDcWall = 1; // 2 x 2 screens of 1920 x 1080, LEDs 1 and 2
const COMMON_ID kWelcomeLed = 1;

// The canvas's side of the signals: a 3840 x 2160 pixel wall of 20160 x 20160 units.
class Canvas : public QObject
{
public:
    // Canvas is the context object of the connections, so they end with it. The slots run directly
    // in the emitting thread, which is what lets a QRect& or bool& carry an answer back to the
    // dialog.
    explicit Canvas(WallLedInfo& dlg)
    {
        connect(&dlg, &WallLedInfo::sig_AreaChanged, this, [this](QRect& r) { areas << r; });
        connect(&dlg, &WallLedInfo::convert_pos_2_pixel, this, [](QRect pos, QRect& px) {
            // Corner points are scaled, not sizes, and right() is the stored corner itself. Left
            // 10080 gives 10080 * 3840 / 20160 = 1920 and right 20160 gives 3840, so the width the
            // dialog shows is 3840 - 1920 = 1920, whereas QRect::width() would say 1921.
            // Multiplying before dividing keeps the precision, and the largest product, 20160 *
            // 3840, still fits an int.
            px = QRect(QPoint(pos.left() * 3840 / 20160, pos.top() * 2160 / 20160),
                QPoint(pos.right() * 3840 / 20160, pos.bottom() * 2160 / 20160));
        });
        connect(&dlg, &WallLedInfo::convert_pixel_2_pos, this, [](QRect px, QRect& pos) {
            // The inverse of the mapping above: pixel 1920 across becomes 1920 * 20160 / 3840 =
            // 10080 units, and pixel 1080 down becomes 1080 * 20160 / 2160 = 10080. Integer
            // division truncates, so pixels that are no multiple of 4 across or 3 down do not land
            // on a whole unit.
            pos = QRect(QPoint(px.left() * 20160 / 3840, px.top() * 20160 / 2160),
                QPoint(px.right() * 20160 / 3840, px.bottom() * 20160 / 2160));
        });
        connect(&dlg, &WallLedInfo::sign_CheckLedArea, this, [this](COMMON_ID id, QRect& area, bool& ok) {
            // The request is recorded before the answer is given, so a refused area is still
            // visible in checks. The rectangle arrives in wall units, not pixels.
            checks << qMakePair(id, area);
            ok = allow;
        });
        connect(&dlg, &WallLedInfo::sign_CalcAutoSize, this, [this](CVideoWallLEDBean& led) {
            // Counting the add calls at this moment is how the order is proved: 0 here and 1 after
            // OK means the sizing ran before the save. The two changes to the LED below are marks
            // a test can look for in the stored LED.
            libraryCallsAtAutoSize = int(SimControl::CallsOf("VideoWallAddLED").size());
            led.stFont.nAutoSize = 4;
            led.nBottom += 1000;
        });
    }
    // The answer given to every area check; a test sets it to false before pressing OK to play a
    // canvas that refuses.
    bool allow = true;
    QList<QRect> areas;
    QList<QPair<COMMON_ID, QRect>> checks;
    // Stays -1 as long as the dialog has not asked for an automatic size, which keeps "not asked"
    // apart from "asked before any add call", which is 0.
    int libraryCallsAtAutoSize = -1;
};

// The defaults leave room for the ordinary cases; contentLimits passes tighter numbers to reach
// the line and length limits.
CKVJCapability LedCap(int lines = 3, int textLimit = 96)
{
    CKVJCapability cap;
    cap.nLedLimit = 8;
    cap.nLedLineLimit = lines;
    cap.nLedTextLimit = textLimit;
    return cap;
}

CVideoWallLEDBean StoredLed(COMMON_ID id)
{
    // The rectangle is the top right quarter of the wall, 1920 to 3840 by 0 to 1080 in pixels. An
    // id of -1 makes the dialog treat the LED as new, a positive id as an edit.
    CVideoWallLEDBean led;
    led.lLedId = id;
    led.nLeft = 10080;
    led.nTop = 0;
    led.nRight = 20160;
    led.nBottom = 10080;
    led.nBgColor = 0x0000ff;
    led.nAlpha = 40;
    led.stFont.nFamily = 2;
    led.stFont.nSize = 1;
    led.stFont.nColor = 0x00ff80;
    led.stFont.nSpacing = 2;
    led.stFont.nHAlign = 1;
    led.stFont.nVAlign = 2;
    led.nMoveMode = 3;
    led.nMoveSpeed = 6;
    // Stored text separates lines with a carriage return; the dialog shows a line feed instead and
    // turns it back on saving.
    led.strText = "a\rb";
    return led;
}

// A dialog filled for the LED on the demo DC wall, with its canvas connected first.
struct LedFixture {
    // canvas(dlg) relies on dlg being declared before canvas: members are built in declaration
    // order, whatever the initialiser list says. On the way out the canvas goes first and takes
    // its connections along.
    explicit LedFixture(const CVideoWallLEDBean& led, CKVJCapability cap = LedCap()) : canvas(dlg)
    {
        CVideoWallLEDBean copy = led;
        int width = 3840, height = 2160;
        // The fill happens in the constructor body, when the canvas is already connected; without
        // it the conversions asked for during the fill would go unanswered. The last two arguments
        // are the wall's size in pixels.
        dlg.SetLedInfo(kDcWall, copy, cap, width, height);
    }
    template <typename T> T* Find(const char* name) { return dlg.findChild<T*>(name); }
    CustomEdit* Edit(const char* name) { return Find<CustomEdit>(name); }
    QComboBox* Combo(const char* name) { return Find<QComboBox>(name); }
    QTextEdit* Text() { return Find<QTextEdit>("ledTxt"); }
    // click() runs the whole save before it returns, so a test can read the result and the call
    // log on the next line.
    void Ok() { Find<QPushButton>("btnOk")->click(); }

    WallLedInfo dlg;
    Canvas canvas;
};

// Reads the LED back through the service, not from the dialog. out is written only on a match, and
// the id is taken by value, so callers may pass led.lLedId together with led itself.
bool StoredLedOf(COMMON_ID id, CVideoWallLEDBean& out)
{
    std::list<CVideoWallLEDBean> leds;
    if (CServiceManager::GetInstance()->VideoWallGetLEDList(kDcWall, leds) != 0)
        return false;
    for (const CVideoWallLEDBean& led : leds) {
        if (led.lLedId == id) {
            out = led;
            return true;
        }
    }
    return false;
}

QStringList Texts(QComboBox* combo)
{
    QStringList out;
    // Each entry becomes "text=data", so one comparison covers order, wording and the value behind
    // each entry.
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i) + "=" + combo->itemData(i).toString();
    return out;
}

} // namespace

class TstWallLedInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fontListFollowsVersionFlag_data();
    void fontListFollowsVersionFlag();
    void listsAndValuesWithoutEntry();
    void fillShowsStoredLed();
    void colourButtons();
    void refusalsInOrder_data();
    void refusalsInOrder();
    void refusedAreaMakesNoCall();
    void autoSizeRunsBeforeSave();
    void saveAddsOrEdits_data();
    void saveAddsOrEdits();
    void libraryRefusalKeepsFieldsAndRetries();
    void contentLimits();

private:
    // Owned here: made in init and deleted in cleanup. Fixtures are locals of the test functions,
    // so their dialogs are gone before the site is.
    TestSite* m_site = nullptr;
};

void TstWallLedInfo::initTestCase()
{
    UseSmallMediaClips();
}

void TstWallLedInfo::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    // Login comes first and the log is cleared after it, so calls made while logging in do not
    // count in a test.
    SimControl::ClearCalls();
}

void TstWallLedInfo::cleanup()
{
    // The chooser is set on the class and not on one dialog, so one left behind would answer the
    // colour buttons of the following tests.
    WallLedInfo::SetColorChooser(nullptr);
    delete m_site;
    m_site = nullptr;
}

void TstWallLedInfo::fontListFollowsVersionFlag_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("isNew");
    QTest::addColumn<QStringList>("fonts");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("saved");
    const QStringList chinese{QStringLiteral("SimSun=0"), QStringLiteral("SimHei=1"), QStringLiteral("KaiTi=2")};
    // The stored LED carries font 2, yet a new LED is expected to start at the first entry, so
    // both the index and the saved family are 0.
    QTest::newRow("new LED") << 0 << true << chinese << 0 << 0;
    QTest::newRow("edited LED") << 0 << false << chinese << 2 << 2;
    QTest::newRow("version flag, new LED") << 1 << true << QStringList{"Arial=3"} << 0 << 3;
    // Font 2 has no entry in a list holding only value 3, so nothing is selected (-1) and the save
    // is expected to write family 0.
    QTest::newRow("version flag, stored font 2") << 1 << false << QStringList{"Arial=3"} << -1 << 0;
}

void TstWallLedInfo::fontListFollowsVersionFlag()
{
    QFETCH(int, flag);
    QFETCH(bool, isNew);
    QFETCH(QStringList, fonts);
    QFETCH(int, current);
    QFETCH(int, saved);
    // Set before the fixture exists, so the dialog meets the flag both when it is built and when
    // it is filled.
    SimControl::SetDevVersionFlag(flag);
    LedFixture f(StoredLed(isNew ? -1 : kWelcomeLed));
    QCOMPARE(Texts(f.Combo("cbxShowMode")), fonts);
    QCOMPARE(f.Combo("cbxShowMode")->currentIndex(), current);
    f.Ok();
    QCOMPARE(f.dlg.result(), int(QDialog::Accepted));
    CVideoWallLEDBean led;
    f.dlg.GetLedInfo(led);
    QCOMPARE(led.stFont.nFamily, saved);
    // The lookup overwrites led with the stored copy, so the same comparison is made twice on
    // different data: first the dialog's LED, then the service's.
    QVERIFY(StoredLedOf(led.lLedId, led));
    QCOMPARE(led.stFont.nFamily, saved);
}

void TstWallLedInfo::listsAndValuesWithoutEntry()
{
    CVideoWallLEDBean stored = StoredLed(kWelcomeLed);
    // The spacing list starts at 1, so 0 matches no entry. The combo shows no selection, and OK
    // must still write 0 instead of the first entry's 1.
    stored.stFont.nSpacing = 0;
    LedFixture f(stored);
    // The values do not follow the positions: stored mode 3 is the entry at index 4, "From Bottom
    // to Top". Using 3 as an index would pick "From Top to Bottom", whose value is 4.
    QCOMPARE(Texts(f.Combo("cbxMoveMode")),
        (QStringList{"Static=0", "From Left to Right=2", "From Right to Left=1", "From Top to Bottom=4",
            "From Bottom to Top=3"}));
    QCOMPARE(
        Texts(f.Combo("cbxFontSize")), (QStringList{"1x=0", "2x=1", "3x=2", "4x=3", "5x=4", "6x=5", "7x=6", "Auto=7"}));
    QCOMPARE(Texts(f.Combo("cbxFontCap")), (QStringList{"1x=1", "2x=2", "3x=3", "4x=4", "5x=5"}));
    QCOMPARE(Texts(f.Combo("cbxLeftRight")), (QStringList{"Align Left=0", "Align Center=1", "Align Right=2"}));
    QCOMPARE(Texts(f.Combo("cbxUpDown")), (QStringList{"Align Top=0", "Align Center=1", "Align Bottom=2"}));
    QCOMPARE(f.Combo("cbxMoveMode")->currentText(), QString("From Bottom to Top"));
    QCOMPARE(f.Combo("cbxFontSize")->currentIndex(), 1);
    QCOMPARE(f.Combo("cbxLeftRight")->currentIndex(), 1);
    QCOMPARE(f.Combo("cbxUpDown")->currentIndex(), 2);
    QCOMPARE(f.Combo("cbxFontCap")->currentIndex(), -1);
    f.Ok();
    CVideoWallLEDBean led;
    QVERIFY(StoredLedOf(kWelcomeLed, led));
    QCOMPARE(led.stFont.nSpacing, 0);
    QCOMPARE(led.nMoveMode, 3);
    QCOMPARE(led.stFont.nVAlign, 2);
}

void TstWallLedInfo::fillShowsStoredLed()
{
    LedFixture f(StoredLed(kWelcomeLed));
    QCOMPARE(f.Text()->toPlainText(), QString("a\nb"));
    QCOMPARE(f.Text()->document()->blockCount(), 2);
    QCOMPARE(f.Edit("leLeft")->text(), QString("1920"));
    QCOMPARE(f.Edit("leTop")->text(), QString("0"));
    QCOMPARE(f.Edit("leWidth")->text(), QString("1920"));
    QCOMPARE(f.Edit("leHeight")->text(), QString("1080"));
    // The fill reports the area four times, as many as there are position and size fields; the
    // last report holds the finished rectangle.
    QCOMPARE(f.canvas.areas.size(), 4);
    QCOMPARE(f.canvas.areas.last(), QRect(QPoint(1920, 0), QPoint(3840, 1080)));
    QCOMPARE(f.Find<QSlider>("WallLedSlider")->parent()->objectName(), QString("frameLedBackParency"));
    QCOMPARE(f.Find<QLabel>("label_BackParency")->text(), QString("40%"));
    QCOMPARE(f.Find<QLabel>("label_MovingSpeed")->text(), QString("6x"));
    QCOMPARE(f.dlg.windowTitle(), QString("LED Configuration"));
    // Clearing a field sends the empty outline; filling it sends the whole rectangle.
    f.Edit("leWidth")->clear();
    QCOMPARE(f.canvas.areas.last(), QRect(QPoint(0, 0), QPoint(0, 0)));
    f.Edit("leWidth")->setText("100");
    // The right corner is left plus width, 1920 + 100 = 2020, again without QRect's extra pixel.
    QCOMPARE(f.canvas.areas.last(), QRect(QPoint(1920, 0), QPoint(2020, 1080)));
}

void TstWallLedInfo::colourButtons()
{
    LedFixture f(StoredLed(kWelcomeLed));
    const QString style = "QPushButton{background-color: %1;border: 1px solid #b2b6b9;border-radius: 2px;}";
    QPushButton* font = f.Find<QPushButton>("btnFontColor");
    QPushButton* back = f.Find<QPushButton>("btnBackColor");
    QCOMPARE(font->styleSheet(), style.arg("#00ff80"));
    QCOMPARE(back->styleSheet(), style.arg("#0000ff"));

    // An invalid QColor stands for a chooser closed without a choice; the button must keep the
    // colour it had.
    WallLedInfo::SetColorChooser([] { return QColor(); });
    font->click();
    QCOMPARE(font->styleSheet(), style.arg("#00ff80"));
    WallLedInfo::SetColorChooser([] { return QColor(1, 2, 3); });
    font->click();
    // A chosen colour is written as rgb(...), a stored one as six hex digits, so the style text
    // differs by where the colour came from.
    QCOMPARE(font->styleSheet(), style.arg("rgb(1,2,3)"));
    QCOMPARE(back->styleSheet(), style.arg("#0000ff"));
    WallLedInfo::SetColorChooser([] { return QColor(200, 100, 50); });
    back->click();
    QCOMPARE(back->styleSheet(), style.arg("rgb(200,100,50)"));
    f.Ok();
    CVideoWallLEDBean led;
    QVERIFY(StoredLedOf(kWelcomeLed, led));
    // Red takes the high byte: 65536 + 512 + 3 = 66051. Swapped channels would show, since the
    // three parts differ.
    QCOMPARE(led.stFont.nColor, 1 * 65536 + 2 * 256 + 3);
    QCOMPARE(led.nBgColor, 200 * 65536 + 100 * 256 + 50);
}

void TstWallLedInfo::refusalsInOrder_data()
{
    QTest::addColumn<QString>("emptyField");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("notice");
    const QString complete = "Please complete the settings.";
    // This row breaks two rules at once, so the notice that appears shows which check comes first:
    // fields before content.
    QTest::newRow("empty X, no content") << "leLeft"
                                         << ""
                                         << "" << complete;
    QTest::newRow("empty height") << "leHeight"
                                  << "x"
                                  << "" << complete;
    QTest::newRow("no content") << ""
                                << ""
                                << ""
                                << "The content cannot be empty.";
    // 3000 + 1920 = 4920 exceeds 3840, but the text is empty too, and the content notice is
    // expected to win over the range notice.
    QTest::newRow("wider than the wall") << ""
                                         << ""
                                         << "3000"
                                         << "The content cannot be empty.";
    QTest::newRow("X at the wall's width") << ""
                                           << "x"
                                           << "3840"
                                           << "Width/height exceeds the range.";
    // Here X itself lies on the wall; the sum fails, since 2000 + 1920 = 3920 is more than 3840.
    QTest::newRow("too wide") << ""
                              << "x"
                              << "2000"
                              << "Width/height exceeds the range.";
}

void TstWallLedInfo::refusalsInOrder()
{
    QFETCH(QString, emptyField);
    QFETCH(QString, content);
    QFETCH(QString, left);
    QFETCH(QString, notice);
    Notices notices;
    LedFixture f(StoredLed(-1));
    f.Text()->setPlainText(content);
    if (!emptyField.isEmpty())
        f.Edit(emptyField.toLatin1())->clear();
    if (!left.isEmpty()) {
        f.Edit("leLeft")->setText(left);
        // setText does not emit editingFinished, so it is emitted by hand, as when a user leaves
        // the field.
        emit f.Edit("leLeft")->editingFinished();
    }
    f.Ok();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{notice});
    QCOMPARE(notices.types, QList<int>{0});
    // A QDialog starts with the result Rejected, so this shows that OK did not accept the dialog.
    QCOMPARE(f.dlg.result(), int(QDialog::Rejected));
    // Neither the canvas nor the library may be asked: the dialog's own checks have to stop the
    // save before both.
    QVERIFY(f.canvas.checks.isEmpty());
    QVERIFY(SimControl::CallsOf("VideoWallAddLED").empty());
}

void TstWallLedInfo::refusedAreaMakesNoCall()
{
    Notices notices;
    LedFixture f(StoredLed(kWelcomeLed));
    f.canvas.allow = false;
    f.Ok();
    QCOMPARE(f.canvas.checks.size(), 1);
    QCOMPARE(f.canvas.checks.at(0).first, kWelcomeLed);
    QCOMPARE(f.canvas.checks.at(0).second, QRect(QPoint(10080, 0), QPoint(20160, 10080)));
    QVERIFY(SimControl::CallsOf("VideoWallEditLED").empty());
    QCOMPARE(f.dlg.result(), int(QDialog::Rejected));
    // A refusal by the canvas brings no notice from the dialog, so the list must still be empty
    // after waiting.
    notices.Settle();
    QVERIFY(notices.texts.isEmpty());
}

void TstWallLedInfo::autoSizeRunsBeforeSave()
{
    LedFixture f(StoredLed(-1));
    f.Combo("cbxFontSize")->setCurrentIndex(f.Combo("cbxFontSize")->findData(7));
    f.Ok();
    QCOMPARE(f.canvas.libraryCallsAtAutoSize, 0);
    QCOMPARE(int(SimControl::CallsOf("VideoWallAddLED").size()), 1);
    CVideoWallLEDBean led;
    f.dlg.GetLedInfo(led);
    // The LED went in with id -1; a positive id shows that the dialog took over the one given by
    // the add call, and the lookup below depends on it.
    QVERIFY(led.lLedId > 0);
    QVERIFY(StoredLedOf(led.lLedId, led));
    QCOMPARE(led.stFont.nSize, 7);
    QCOMPARE(led.stFont.nAutoSize, 4);
    // 10080 plus the 1000 added by the canvas: the changed LED is the one saved.
    QCOMPARE(led.nBottom, 11080);
    // Without "Auto" the canvas is not asked.
    LedFixture plain(StoredLed(-1));
    plain.Ok();
    QCOMPARE(plain.canvas.libraryCallsAtAutoSize, -1);
}

void TstWallLedInfo::saveAddsOrEdits_data()
{
    QTest::addColumn<bool>("isNew");
    QTest::newRow("new LED") << true;
    QTest::newRow("stored LED") << false;
}

void TstWallLedInfo::saveAddsOrEdits()
{
    QFETCH(bool, isNew);
    LedFixture f(StoredLed(isNew ? -1 : kWelcomeLed));
    f.Text()->setPlainText(QStringLiteral("第一行\nline 2"));
    f.Edit("leLeft")->setText("0");
    // Moving the slider, like the edits above it, is done without typing or leaving a field, and
    // OK still has to accept.
    f.Find<QSlider>("WallLedSlider")->setValue(7);
    f.Ok();
    QCOMPARE(f.dlg.result(), int(QDialog::Accepted));
    QCOMPARE(int(SimControl::CallsOf("VideoWallAddLED").size()), isNew ? 1 : 0);
    QCOMPARE(int(SimControl::CallsOf("VideoWallEditLED").size()), isNew ? 0 : 1);
    CVideoWallLEDBean led;
    f.dlg.GetLedInfo(led);
    if (!isNew)
        QCOMPARE(led.lLedId, kWelcomeLed);
    QVERIFY(StoredLedOf(led.lLedId, led));
    // The text is stored as UTF-8, three bytes for each of the three Chinese characters, and the
    // line feed has become a carriage return.
    QCOMPARE(led.strText, std::string("\xe7\xac\xac\xe4\xb8\x80\xe8\xa1\x8c\rline 2"));
    QCOMPARE(led.nSaveFlag, 1);
    QCOMPARE(led.nLeft, 0);
    // Only X was changed, so the width of 1920 pixels is kept and the right edge moves along: (0 +
    // 1920) * 20160 / 3840 = 10080.
    QCOMPARE(led.nRight, 10080);
    QCOMPARE(led.nBottom, 10080);
}

void TstWallLedInfo::libraryRefusalKeepsFieldsAndRetries()
{
    Notices notices;
    // The forced result 14 applies to one call, so the first OK fails and the second reaches the
    // normal add path. The log counts both, hence 2 calls.
    SimControl::ForceResult("VideoWallAddLED", 14, 1);
    LedFixture f(StoredLed(-1));
    f.Text()->setPlainText("hello");
    f.Edit("leWidth")->setText("500");
    f.Ok();
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(14)});
    QCOMPARE(f.dlg.result(), int(QDialog::Rejected));
    QCOMPARE(f.Text()->toPlainText(), QString("hello"));
    QCOMPARE(f.Edit("leWidth")->text(), QString("500"));
    QCOMPARE(f.Combo("cbxMoveMode")->currentText(), QString("From Bottom to Top"));
    f.Ok();
    QCOMPARE(int(SimControl::CallsOf("VideoWallAddLED").size()), 2);
    QCOMPARE(f.dlg.result(), int(QDialog::Accepted));
}

void TstWallLedInfo::contentLimits()
{
    // Two lines and a text limit of 30 make both limits reachable with a few key strokes.
    LedFixture f(StoredLed(-1), LedCap(2, 30));
    QTextEdit* text = f.Text();
    // The dialog is shown and the editor focused because the limits are tried with key events, as
    // in real typing.
    f.dlg.show();
    text->setFocus();
    text->setPlainText("one");
    // setPlainText leaves the cursor at the start, where the first Return would split the text in
    // front of "one".
    text->moveCursor(QTextCursor::End);
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, "two");
    QCOMPARE(text->document()->blockCount(), 2);
    // With two lines present a further break must be swallowed, from the main Return key and from
    // the keypad's Enter alike.
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClick(text, Qt::Key_Enter);
    QCOMPARE(text->toPlainText(), QString("one\ntwo"));
    // 30 / 3 = 10 characters, the line break included.
    QTest::keyClicks(text, "abcdefgh");
    // "one\ntwo" already counts 7 characters, so a, b and c fill the 10 and the keys d to h are
    // dropped.
    QCOMPARE(text->toPlainText(), QString("one\ntwoabc"));
}

HALVERN_TEST_MAIN(TstWallLedInfo)
#include "tst_wall_led_info.moc"
} // namespace tst_wall_led_info
