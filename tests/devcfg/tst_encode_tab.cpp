// The configuration dialog's Encoding tab against the stand-in: loading, the fill from
// capability and stream records, the rules between a column's controls, the sub and
// third stream groups, Save, and the stand-in's encoding records and refusals.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>
#include <cstring>
#include <functional>

#include "cfg_fixture.h"
#include "client_codes.h"
#include "dev_encode_cfg.h"
#include "my_messag_box.h"
#include "notices.h"
#include "test_main.h"

namespace tst_encode_tab {

using namespace CfgFixture;

namespace {

const long long kNvrA = 1;     // recorder: channels 1-13 status 0; channel 2 stores 1024*768, 3 offers no GOP
const long long kIpcGate = 3;  // camera, one video channel with three streams
const char* const kNoConfig = "Failed to obtain configurations.";
const char* const kSucceeded = "Configuration succeeded";
const char* const kFailed = "Configuration Failed.";
const char* const kQuestion = "This operation will also disable the third stream. Continue?";
// Qt's default maximum height, which means no limit. A group that is open has this value and a
// collapsed one has 15, so the tests read a group's open or closed state from maximumHeight().
const int kLifted = QWIDGETSIZE_MAX;

// Searches all descendants of the given widget and returns the first match, so the root matters
// where names repeat: HiddenCount passes the column's group instead of the dialog. On a wrong name
// or type the result is null, and the warning names the widget before a caller such as HiddenCount
// uses the pointer.
template <class T> T* Child(QWidget* dlg, const QString& name)
{
    T* w = dlg->findChild<T*>(name);
    if (!w)
        qWarning("No widget %s", qPrintable(name));
    return w;
}

QComboBox* Combo(QWidget* dlg, const QString& name) { return Child<QComboBox>(dlg, name); }

// Widget names per column: main, sub, third.
const char* const kFormat[] = {"oEncodeFormCombo_1", "oEncodeFormCombo_2", "oEncodeFormCombo_3"};
const char* const kResolution[] = {"oResolutionCombo_1", "oResolutionCombo_2", "oResolutionCombo_3"};
const char* const kRate[] = {"oFrameRateCombo_1", "oFrameRateCombo_2", "oFrameRateCombo_3"};
const char* const kMode[] = {"oEncodeModeCombo_1", "oEncodeModeCombo_2", "oEncodeModeCombo_3"};
const char* const kGop[] = {"oGopCombo_1", "oGopCombo_2", "oGopCombo_3"};
// These names follow no common pattern: the first has no number and the others have no underscore.
// That is why the tables spell out each name and no test builds one from the column index.
const char* const kUcode[] = {"oUcodeCombo", "oUcodeCombo2", "oUcodeCombo3"};
const char* const kBitRate[] = {"oBitRatioEdit_1", "oBitRatioEdit_2", "oBitRatioEdit_3"};
const char* const kIFrame[] = {"oIFrameGapEdit_1", "oIFrameGapEdit_2", "oIFrameGapEdit_3"};
const char* const kQuality[] = {"oPicQualitySlider_1", "oPicQualitySlider_2", "oPicQualitySlider_3"};
const char* const kSmoothing[] = {"oSmoothingSlider_1", "oSmoothingSlider_2", "oSmoothingSlider_3"};
// The widgets of each column that disappear while Basic or Advanced Mode is chosen. Each row has
// nine names, which is where the 9 expected from HiddenCount() comes from; a widget added to a row
// changes that number in the tests too.
const QStringList kUcodeRows[] = {
    {"label_109", "oIFrameGapEdit_1", "label_110", "labelGop", "oGopCombo_1", "labelSmoothing", "oSmoothingSlider_1",
     "label_7", "label_9"},
    {"label_120", "oIFrameGapEdit_2", "label_121", "label", "oGopCombo_2", "label_3", "oSmoothingSlider_2", "label_10",
     "label_11"},
    {"label_131", "oIFrameGapEdit_3", "label_132", "label_4", "oGopCombo_3", "label_5", "oSmoothingSlider_3", "label_12",
     "label_13"},
};

QStringList Items(QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// Reads the data behind the items, which can differ from the text: the resolution item shown as
// "1080P" carries "1920*1080". Items() returns the shown half.
QStringList Values(QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemData(i).toString();
    return out;
}

const char* const kGroup[] = {"oMainGroup", "oSubGroup", "oThirdGroup"};

// How many of a column's widgets are hidden (looked up in its group: names repeat).
int HiddenCount(QWidget* dlg, int column)
{
    // The lookup starts at the column's group, so a label name that also occurs elsewhere in the
    // dialog cannot be counted for the wrong column.
    QWidget* group = Child<QWidget>(dlg, kGroup[column]);
    // isHidden() tells whether the widget itself was hidden, and does not depend on the dialog
    // being on screen. isVisible() would be false for every child of a dialog that was not shown.
    int n = 0;
    for (const QString& name : kUcodeRows[column])
        n += Child<QWidget>(group, name)->isHidden() ? 1 : 0;
    return n;
}

// Chooses an item by its exact text, as a change made from code. The combo signals a change only
// if the index really moves, so selecting the current item runs no rule. The verify returns from
// this helper alone: the failure is recorded, but the calling test carries on.
void Select(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
}

// The frame rates expected in a combo under a given limit, the limit included. Rates(12) gives
// 1,3,5,6,8,10,12 and Rates(5) gives 1,3,5.
QStringList Rates(int top)
{
    QStringList out;
    for (int rate : {1, 3, 5, 6, 8, 10, 12, 15, 20, 25, 30, 50, 60}) {
        if (rate <= top)
            out << QString::number(rate);
    }
    return out;
}

// Asks the service directly, past the dialog, for what is stored now. Tests change the copy and
// write it back with SimControl::SetChannelConfig before the dialog reads it.
tagVideoCapabilityInfo CapOf(CHN_ID chn)
{
    tagVideoCapabilityInfo cap;
    Svc()->DecGetEncodeCapability(chn, cap);
    return cap;
}

// Uses the same DevGetEncodeInfo call that some tests count for the dialog. Such a test has to
// clear the call log after using this helper, or count before using it; save() does both.
tagVideoStreamInfoList StreamsOf(CHN_ID chn)
{
    tagVideoStreamInfoList list;
    Svc()->DevGetEncodeInfo(chn, list);
    return list;
}

// Compares every byte of the two lists, so the reserved fields and the records beyond streamCount
// count as well. It is stricter than comparing the fields that the dialog shows.
bool Same(const tagVideoStreamInfoList& a, const tagVideoStreamInfoList& b)
{
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

QTabWidget* Tabs(QWidget* dlg) { return Child<QTabWidget>(dlg, "tabWidget"); }

// Opens the dialog on a device and makes the Encoding tab current.
void OpenEncoding(CDevEncodeCfg& dlg, long long device)
{
    // The device has to be set before the tab is chosen. Setting it reads no encoding records;
    // making tab 1 current does, as loadsOncePerChannel() checks. Tab 0 is the Image page.
    dlg.SetDeviceInfo(Device(device));
    Tabs(&dlg)->setCurrentIndex(1);
}

// The operator's click on a group box's check box.
void ClickGroup(QGroupBox* group)
{
    // The space key toggles a checkable group box and makes it emit clicked(), as a mouse click on
    // the check box does. setChecked() emits toggled() but not clicked(), so it cannot stand for
    // the operator here.
    QTest::keyClick(group, Qt::Key_Space);
}

// The label of the shared message box keeps its last text after a question is answered. Tests that
// must show that no question came therefore clear it or put a marker text into it first.
QLabel* MessageLabel()
{
    return MyMessagBox::GetInstance()->findChild<QLabel*>(QStringLiteral("Poplabel"));
}

QString MessageText()
{
    return MessageLabel()->text();
}

// Fixtures of the fill table, written onto IPC-Gate's channel over its demo records.
enum FillFixture {
    NoGop,
    NoLimits,
    Limits,
    Resolutions,
    UcodeSupport,
    MjpegLoaded,
    LoadedValues,
    SubOff,
};

// Changes the caller's copies and stores nothing itself. Fields that a case does not touch keep
// their demo values, and the rows of fill_data() rely on those: the stored frame rates are 25 for
// main, 15 for sub and 10 for third.
void ApplyFixture(int fixture, tagVideoCapabilityInfo& cap, tagVideoStreamInfoList& list)
{
    tagStreamCapability* c = cap.streamCaps;
    tagVideoStreamInfo* s = list.streams;
    switch (fixture) {
    case NoGop:
        // With no GOP type offered the combos still list IP. The sub stream gets type 1, which is
        // not IP, so its combo must end up with no current item instead of falling back to the one
        // it has.
        cap.gopCount = 0;
        s[1].gopType = 1;
        break;
    case NoLimits:
        // A limit of 0 means that none is given, not that no rate is allowed: the expected lists
        // then run up to 30.
        for (int i = 0; i < 3; ++i)
            c[i].maxFrameRate = 0;
        break;
    case Limits:
        // One limit below the stored rate, one far above it and one very low. The stored 25 is
        // missing from a list that ends at 12, and the stored 10 from one that ends at 5, so both
        // combos show no current item; the sub stream's 15 is within 60 and stays selected.
        c[0].maxFrameRate = 12;
        c[1].maxFrameRate = 60;
        c[2].maxFrameRate = 5;
        break;
    case Resolutions:
        // Four resolution cases in one list. 1080 by 1920 is offered upright and must appear as
        // 1080P with the data 1920*1080; 1000*1000 has no name and is shown as numbers; 720 by 576
        // becomes D1; the stored 1024 by 768 is not offered and must be added at the end as the
        // current item.
        c[0].resolutionCount = 3;
        c[0].resolutions[0].width = 1080;
        c[0].resolutions[0].height = 1920;
        c[0].resolutions[1].width = 1000;
        c[0].resolutions[1].height = 1000;
        c[0].resolutions[2].width = 720;
        c[0].resolutions[2].height = 576;
        s[0].width = 1024;
        s[0].height = 768;
        break;
    case UcodeSupport:
        // Support 0 hides the U-Code row of the main column, 1 offers just "off", and 5 stands for
        // any higher number and must offer all three modes. The sub's stored mode 2 is then not in
        // its list, so nothing is selected and its rows stay visible, while the third's mode 1 is
        // Basic Mode and hides its rows.
        c[0].uCodeSupport = 0;
        c[1].uCodeSupport = 1;
        s[1].uCodeMode = 2;
        c[2].uCodeSupport = 5;
        s[2].uCodeMode = 1;
        break;
    case MjpegLoaded:
        // Format 0 is MJPEG. The point of this case is that loading it disables nothing, unlike
        // choosing it by hand in formatRule().
        s[0].encodeFormat = 0;
        break;
    case LoadedValues:
        // The quality slider runs against the stored number: the value shown is 10 minus the
        // record's, so 3 appears as 7. Smoothing is shown as stored. Bit rate type 0 is CBR, which
        // disables the quality slider of the third column, and its frame rate 7 is not in the
        // list, so no item is current.
        s[0].bitRate = 3000;
        s[0].imageQuality = 3;
        s[0].smoothing = 6;
        s[0].iFrameInterval = 77;
        s[1].bitRate = 700;
        s[2].bitRateType = 0;
        s[2].frameRate = 7;
        break;
    case SubOff:
        s[1].enabled = 0;
        break;
    default:
        break;
    }
}

// "object:what=expected" against the dialog; what: items, values, current (text, "" for
// none), hidden, enabled, text, value (slider), checked, maxh.
void Check(QWidget* dlg, const QString& expectation)
{
    // Splits at the first colon and at the first equals sign after it, so the expected part may
    // itself contain either. "oGopCombo_2:current=" gives the widget oGopCombo_2, the word
    // "current" and an empty expectation, which stands for no current item.
    const int colon = expectation.indexOf(QLatin1Char(':'));
    const int equals = expectation.indexOf(QLatin1Char('='), colon);
    const QString name = expectation.left(colon);
    const QString what = expectation.mid(colon + 1, equals - colon - 1);
    const QString expected = expectation.mid(equals + 1);
    QWidget* w = Child<QWidget>(dlg, name);
    QVERIFY2(w, qPrintable(name));
    QString actual;
    if (what == QLatin1String("items"))
        actual = Items(qobject_cast<QComboBox*>(w)).join(',');
    else if (what == QLatin1String("values"))
        actual = Values(qobject_cast<QComboBox*>(w)).join(',');
    else if (what == QLatin1String("current"))
        actual = qobject_cast<QComboBox*>(w)->currentIndex() < 0 ? QString() : qobject_cast<QComboBox*>(w)->currentText();
    else if (what == QLatin1String("hidden"))
        actual = QString::number(w->isHidden());
    else if (what == QLatin1String("enabled"))
        actual = QString::number(w->isEnabled());
    else if (what == QLatin1String("text"))
        actual = qobject_cast<QLineEdit*>(w)->text();
    else if (what == QLatin1String("value"))
        actual = QString::number(qobject_cast<QSlider*>(w)->value());
    else if (what == QLatin1String("checked"))
        actual = QString::number(qobject_cast<QGroupBox*>(w)->isChecked());
    else if (what == QLatin1String("maxh"))
        actual = QString::number(w->maximumHeight());
    // The message carries the whole expectation and the value found, because one fill row runs
    // many checks through this single line. The failure returns from Check() alone, so the
    // remaining checks of the row still run and report.
    QVERIFY2(actual == expected, qPrintable(QStringLiteral("%1: \"%2\"").arg(expectation, actual)));
}

} // namespace

class TstEncodeTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadsOncePerChannel();
    void failedLoad_data();
    void failedLoad();
    void eachChangeRunsOnce();
    void fill_data();
    void fill();
    void limitsLiveWithTheDialog();
    void nextChannelStartsClean();
    void formatRule_data();
    void formatRule();
    void ucodeAndBitrateType_data();
    void ucodeAndBitrateType();
    void subAndThird();
    void recorderSubStream();
    void save_data();
    void save();
    void savedRecords();
    void emptyField_data();
    void emptyField();
    void switchAsksForEdits_data();
    void switchAsksForEdits();
    void standInDemo();
    void standInRefusals_data();
    void standInRefusals();

private:
    // Created in init() and deleted in cleanup(), once for every data row; null between runs.
    TestSite* m_site = nullptr;
    // Collects the texts and types of the notices shown during one run. In these tests type 1 goes
    // with a success and 0 with a failure or a refused field.
    Notices* m_notices = nullptr;
};

void TstEncodeTab::initTestCase()
{
    UseSmallMediaClips();
}

void TstEncodeTab::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices = new Notices;
    // Answers and recorded calls from before this point are dropped, so that a test sees just its
    // own. The login above would otherwise be part of the call log.
    MyMessagBox::ClearTestAnswers();
    SimControl::ClearCalls();
}

void TstEncodeTab::cleanup()
{
    MyMessagBox::ClearTestAnswers();
    // Pending events are flushed while the notice collector and the site still exist; deleting
    // those first would take away the objects that the events may still concern.
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_notices;
    // Both pointers go back to null so that, when init() stops at a failed check before creating
    // its objects again, the next cleanup() deletes null and not an object that is already gone.
    m_notices = nullptr;
    delete m_site;
    m_site = nullptr;
}

// Encoding, Image, Encoding reads once; a channel switch reads the new channel once.
void TstEncodeTab::loadsOncePerChannel()
{
    {
        // The inner block destroys this dialog before the second part starts, so the calls
        // recorded after the clear belong to the recorder's dialog alone.
        CDevEncodeCfg dlg;
        dlg.SetDeviceInfo(Device(kIpcGate));
        // Nothing of the encoding page is read until its tab is chosen.
        QVERIFY(ArgsOf("DevGetEncodeInfo").isEmpty());
        for (int tab : {1, 0, 1})
            Tabs(&dlg)->setCurrentIndex(tab);
        const QString chn = QStringLiteral("chn=%1").arg(Chn(kIpcGate, 1));
        QCOMPARE(ArgsOf("DecGetEncodeCapability"), QStringList{chn});
        QCOMPARE(ArgsOf("DevGetEncodeInfo"), QStringList{chn});
        QCOMPARE(Items(Combo(&dlg, kFormat[0])), QStringList({"H.264", "H.265", "MJPEG"}));
    }
    SimControl::ClearCalls();
    CDevEncodeCfg dlg;
    OpenEncoding(dlg, kNvrA);
    QCOMPARE(ArgsOf("DevGetEncodeInfo"), QStringList{QStringLiteral("chn=%1").arg(Chn(kNvrA, 1))});
    // A channel switch returns to the Image tab and by itself reads no encoding records: the count
    // stays at 1 until the Encoding tab is chosen again.
    Combo(&dlg, "oNvrChanlistcombo")->setCurrentIndex(1);
    QCOMPARE(Tabs(&dlg)->currentIndex(), 0);
    QCOMPARE(ArgsOf("DevGetEncodeInfo").size(), 1);
    for (int tab : {1, 0, 1})
        Tabs(&dlg)->setCurrentIndex(tab);
    const QString second = QStringLiteral("chn=%1").arg(Chn(kNvrA, 2));
    // mid(1) leaves out the first channel's read. What remains has to be exactly one entry,
    // although the tab was chosen twice on the second channel.
    QCOMPARE(ArgsOf("DevGetEncodeInfo").mid(1), QStringList{second});
    QCOMPARE(ArgsOf("DecGetEncodeCapability").mid(1), QStringList{second});
    QCOMPARE(Combo(&dlg, kResolution[0])->currentText(), QStringLiteral("1024*768"));
    // Gives timers that are about to fire the chance to do so, so that a late notice would be seen
    // before the list is checked.
    RunTimersDueWithin(10);
    QVERIFY(m_notices->texts.isEmpty());
}

void TstEncodeTab::failedLoad_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("capability") << "DecGetEncodeCapability";
    QTest::newRow("streams") << "DevGetEncodeInfo";
}

// A failed read: the notice, empty combos, no connection; Save sends the empty list and
// is refused; choosing the tab again loads.
void TstEncodeTab::failedLoad()
{
    QFETCH(QString, operation);
    // Makes just the first call of the named operation return 1. The retry at the end of the test
    // depends on the second call going through.
    SimControl::ForceResult(operation.toStdString(), 1, 1);
    CDevEncodeCfg dlg;
    OpenEncoding(dlg, kIpcGate);
    m_notices->Settle(1);
    QCOMPARE(m_notices->texts, QStringList{kNoConfig});
    QCOMPARE(m_notices->types, QList<int>{0});
    // After a failed read the page must show no leftovers: every combo of every column is empty
    // and the sliders stand at 1.
    for (int c = 0; c < 3; ++c) {
        for (const char* const* names : {kFormat, kResolution, kRate, kMode, kGop, kUcode})
            QCOMPARE(Combo(&dlg, names[c])->count(), 0);
        QCOMPARE(Child<QSlider>(&dlg, kQuality[c])->value(), 1);
        QCOMPARE(Child<QSlider>(&dlg, kSmoothing[c])->value(), 1);
    }
    QGroupBox* sub = Child<QGroupBox>(&dlg, "oSubGroup");
    QGroupBox* third = Child<QGroupBox>(&dlg, "oThirdGroup");
    // Sets the two groups up by hand, since nothing was loaded into them. The click then unchecks
    // the sub group, but its height stays unlimited: without a load, no rule is connected that
    // would collapse it or ask about the third stream.
    sub->show();
    sub->setChecked(true);
    third->setChecked(false);
    ClickGroup(sub);
    QVERIFY(!sub->isChecked());
    QCOMPARE(sub->maximumHeight(), kLifted);

    Child<QPushButton>(&dlg, "oEncodeCfgBtn")->click();
    const std::vector<SimControl::Call> sent = SimControl::CallsOf("DevSetEncodeInfo");
    QCOMPARE(int(sent.size()), 1);
    // The dialog sends the list it has, which is empty after the failed read, and leaves the
    // refusal to the service. Result 2 is the same code that standInRefusals() gets for a count of
    // 0.
    QCOMPARE(QString::fromStdString(sent.front().args), QStringLiteral("chn=%1 n=0").arg(Chn(kIpcGate, 1)));
    QCOMPARE(sent.front().result, 2);
    m_notices->Settle(2);
    QCOMPARE(m_notices->texts, QStringList({kNoConfig, kFailed}));

    Tabs(&dlg)->setCurrentIndex(0);
    Tabs(&dlg)->setCurrentIndex(1);
    // A failed load does not mark the channel as read, so coming back to the tab asks again. One
    // failed and one successful call make two.
    QCOMPARE(ArgsOf(operation.toStdString()).size(), 2);
    QCOMPARE(Combo(&dlg, kResolution[0])->currentText(), QStringLiteral("1080P"));
    QVERIFY(sub->isChecked());
    // The counterpart of the earlier click on the sub group: after a successful load the rules are
    // connected, and switching the third group off collapses it to 15.
    ClickGroup(Child<QGroupBox>(&dlg, "oThirdGroup"));
    QCOMPARE(third->maximumHeight(), 15);
    RunTimersDueWithin(10);
    QCOMPARE(m_notices->texts.size(), 2);
}

// After loads on three channels every change runs its rule once: a resolution outside
// the base table takes each factor once per change.
void TstEncodeTab::eachChangeRunsOnce()
{
    CDevEncodeCfg dlg;
    OpenEncoding(dlg, kNvrA);
    QComboBox* channels = Combo(&dlg, "oNvrChanlistcombo");
    // With the first load this makes four loads over channels 1, 2, 3 and 2. If each load
    // connected the controls once more, a single change would run its rule several times, and the
    // bit rates below would show it.
    for (int index : {1, 2, 1}) {
        channels->setCurrentIndex(index);
        Tabs(&dlg)->setCurrentIndex(1);
    }
    QLineEdit* bitRate = Child<QLineEdit>(&dlg, kBitRate[0]);
    QCOMPARE(Combo(&dlg, kResolution[0])->currentData().toString(), QStringLiteral("1024*768"));
    QCOMPARE(bitRate->text(), QStringLiteral("2048"));
    // 15 fps halves the proposal: 2048 becomes 1024. A rule that ran twice would leave 512. This
    // resolution is not in the base table, so the factor applies to the number in the field and
    // repeated runs add up.
    Select(Combo(&dlg, kRate[0]), "15");
    QCOMPARE(bitRate->text(), QStringLiteral("1024"));
    // The rebuilt frame-rate list proposes nothing by itself: H.265 halves once.
    Select(Combo(&dlg, kFormat[0]), "H.265");
    QCOMPARE(Combo(&dlg, kRate[0])->currentText(), QStringLiteral("25"));
    QCOMPARE(bitRate->text(), QStringLiteral("512"));
    // 1080P is in the base table, so the proposal starts afresh and does not build on the 512 in
    // the field: 4096 at 25 fps, halved for H.265, gives 2048.
    Select(Combo(&dlg, kResolution[0]), "1080P");
    QCOMPARE(bitRate->text(), QStringLiteral("2048"));
    // CBR takes away the quality setting but proposes no new bit rate.
    Select(Combo(&dlg, kMode[0]), "CBR");
    QVERIFY(!Child<QSlider>(&dlg, kQuality[0])->isEnabled());
    QCOMPARE(bitRate->text(), QStringLiteral("2048"));

    QPushButton* save = Child<QPushButton>(&dlg, "oEncodeCfgBtn");
    save->click();
    // Two clicks must give exactly two writes, which shows that the button too is connected once
    // after four loads.
    save->click();
    QCOMPARE(ArgsOf("DevSetEncodeInfo").size(), 2);
    m_notices->Settle(2);
    QCOMPARE(m_notices->texts, QStringList({kSucceeded, kSucceeded}));
    QCOMPARE(m_notices->types, QList<int>({1, 1}));
    const tagVideoStreamInfo main = StreamsOf(Chn(kNvrA, 2)).streams[0];
    // What the records hold after the edits: format 2 is H.265 and bit rate type 0 is CBR.
    QCOMPARE(main.encodeFormat, 2u);
    QCOMPARE(main.width, 1920u);
    QCOMPARE(main.bitRate, 2048u);
    QCOMPARE(main.bitRateType, 0u);
    // The recorder's sub group has no check box: its stream stays on.
    QCOMPARE(StreamsOf(Chn(kNvrA, 2)).streams[1].enabled, 1u);
}

void TstEncodeTab::fill_data()
{
    QTest::addColumn<int>("fixture");
    QTest::addColumn<QStringList>("checks");
    const QString r30 = Rates(30).join(',');
    // Only the main combo has a current item: IP is what its demo record holds, while the sub and
    // third columns stay empty and do not take the single item offered.
    QTest::newRow("gopCount 0") << int(NoGop)
                                << QStringList{"oGopCombo_1:items=IP", "oGopCombo_2:items=IP", "oGopCombo_3:items=IP",
                                               "oGopCombo_1:current=IP", "oGopCombo_2:current=", "oGopCombo_3:current="};
    QTest::newRow("no frame-rate limits")
        << int(NoLimits)
        << QStringList{"oFrameRateCombo_1:items=" + r30, "oFrameRateCombo_2:items=" + r30,
                       "oFrameRateCombo_3:items=" + r30, "oFrameRateCombo_1:current=25",
                       "oFrameRateCombo_2:current=15", "oFrameRateCombo_3:current=10"};
    QTest::newRow("limits per column")
        << int(Limits)
        << QStringList{"oFrameRateCombo_1:items=" + Rates(12).join(','), "oFrameRateCombo_2:items=" + Rates(60).join(','),
                       "oFrameRateCombo_3:items=1,3,5", "oFrameRateCombo_1:current=", "oFrameRateCombo_2:current=15",
                       "oFrameRateCombo_3:current="};
    QTest::newRow("resolutions")
        << int(Resolutions)
        << QStringList{"oResolutionCombo_1:items=1080P,1000*1000,D1,1024*768",
                       "oResolutionCombo_1:values=1920*1080,1000*1000,720*576,1024*768",
                       "oResolutionCombo_1:current=1024*768", "oResolutionCombo_2:items=720P,D1,2CIF,CIF",
                       "oResolutionCombo_2:current=D1", "oResolutionCombo_3:current=CIF"};
    QTest::newRow("U-Code support 0, 1 and more")
        << int(UcodeSupport)
        << QStringList{"oUcodeCombo:hidden=1", "labelUcode:hidden=1", "oUcodeCombo2:items=off",
                       "oUcodeCombo2:current=", "label_120:hidden=0", "oEncodeModeCombo_2:enabled=1",
                       "oUcodeCombo3:items=off,Basic Mode,Advanced Mode", "oUcodeCombo3:current=Basic Mode",
                       "label_131:hidden=1", "oSmoothingSlider_3:hidden=1", "oEncodeModeCombo_3:current=VBR",
                       "oEncodeModeCombo_3:enabled=0"};
    // The frame-rate list also stays at the normal limit of 30 with 25 selected. The MJPEG limit
    // of 10 applies when the operator changes the format, not when a record is loaded.
    QTest::newRow("MJPEG loaded")
        << int(MjpegLoaded)
        << QStringList{"oEncodeFormCombo_1:current=MJPEG", "oBitRatioEdit_1:enabled=1", "oEncodeModeCombo_1:enabled=1",
                       "oIFrameGapEdit_1:enabled=1", "oUcodeCombo:enabled=1", "oSmoothingSlider_1:enabled=1",
                       "oFrameRateCombo_1:items=" + r30, "oFrameRateCombo_1:current=25"};
    QTest::newRow("loaded values")
        << int(LoadedValues)
        << QStringList{"oBitRatioEdit_1:text=3000", "oBitRatioEdit_2:text=700", "oPicQualitySlider_1:value=7",
                       "oSmoothingSlider_1:value=6", "oIFrameGapEdit_1:text=77", "oEncodeModeCombo_3:current=CBR",
                       "oPicQualitySlider_3:enabled=0", "oPicQualitySlider_1:enabled=1",
                       "oFrameRateCombo_3:current=", "oBitRatioEdit_3:text=256"};
    // Loading a sub stream that is off collapses and unchecks its group, and Qt disables the
    // children of an unchecked group. The third group is disabled but keeps its own check, unlike
    // after a click with the answer Yes in subAndThird().
    QTest::newRow("sub stream off")
        << int(SubOff)
        << QStringList{"oSubGroup:checked=0", "oSubGroup:maxh=15", "oThirdGroup:enabled=0", "oThirdGroup:checked=1",
                       "oEncodeFormCombo_2:enabled=0", "oMainGroup:hidden=0"};
}

void TstEncodeTab::fill()
{
    QFETCH(int, fixture);
    QFETCH(QStringList, checks);
    const CHN_ID chn = Chn(kIpcGate, 1);
    // The fixture starts from the demo records, so a row states just the fields it is about.
    tagVideoCapabilityInfo cap = CapOf(chn);
    tagVideoStreamInfoList list = StreamsOf(chn);
    ApplyFixture(fixture, cap, list);
    // Both records have to be stored before the dialog is opened, because it reads them when the
    // tab is chosen.
    QVERIFY(SimControl::SetChannelConfig(chn, cap));
    QVERIFY(SimControl::SetChannelConfig(chn, list));
    CDevEncodeCfg dlg;
    OpenEncoding(dlg, kIpcGate);
    for (const QString& check : checks)
        Check(&dlg, check);
    // Filling the controls must not count as an operator's action that writes anything.
    QVERIFY(ArgsOf("DevSetEncodeInfo").isEmpty());
}

// Limits given by one channel stay for the next channel whose capability gives none;
// without any, MJPEG keeps 1, 3 and 5.
void TstEncodeTab::limitsLiveWithTheDialog()
{
    const CHN_ID first = Chn(kNvrA, 1);
    const CHN_ID second = Chn(kNvrA, 2);
    for (CHN_ID chn : {first, second}) {
        tagVideoCapabilityInfo cap = CapOf(chn);
        cap.formatCount = 3;
        cap.formats[2] = 0;
        // The first channel gives limits of 12 and, for MJPEG, 3; the second gives 0 for both,
        // which means none. MJPEG is added to both channels' formats so that the format rule can
        // be tried on either.
        cap.streamCaps[0].maxFrameRate = chn == first ? 12 : 0;
        cap.streamCaps[0].maxMjpegFrameRate = chn == first ? 3 : 0;
        QVERIFY(SimControl::SetChannelConfig(chn, cap));
    }
    {
        CDevEncodeCfg dlg;
        OpenEncoding(dlg, kNvrA);
        QCOMPARE(Items(Combo(&dlg, kRate[0])), Rates(12));
        Combo(&dlg, "oNvrChanlistcombo")->setCurrentIndex(1);
        Tabs(&dlg)->setCurrentIndex(1);
        QComboBox* rates = Combo(&dlg, kRate[0]);
        // Loading the second channel uses its own capability, which has no limit, so the list runs
        // to 30. The remembered 12 comes in below, when a format change rebuilds the list.
        QCOMPARE(Items(rates), Rates(30));
        QCOMPARE(rates->currentText(), QStringLiteral("25"));
        Select(Combo(&dlg, kFormat[0]), "H.265");
        QCOMPARE(Items(rates), Rates(12));
        // A rebuilt list selects its highest rate, here 12, and does not try to keep the 25 shown
        // before.
        QCOMPARE(rates->currentText(), QStringLiteral("12"));
        Select(Combo(&dlg, kFormat[0]), "MJPEG");
        QCOMPARE(Items(rates), QStringList({"1", "3"}));
        QCOMPARE(rates->currentText(), QStringLiteral("3"));
    }
    // The same second channel in a new dialog. The channel is chosen before the Encoding tab, so
    // the first channel's limits are never read and cannot be remembered; MJPEG then stops at 5
    // and H.264 at 30.
    CDevEncodeCfg dlg;
    dlg.SetDeviceInfo(Device(kNvrA));
    Combo(&dlg, "oNvrChanlistcombo")->setCurrentIndex(1);
    Tabs(&dlg)->setCurrentIndex(1);
    QComboBox* rates = Combo(&dlg, kRate[0]);
    Select(Combo(&dlg, kFormat[0]), "MJPEG");
    QCOMPARE(Items(rates), QStringList({"1", "3", "5"}));
    QCOMPARE(rates->currentText(), QStringLiteral("5"));
    Select(Combo(&dlg, kFormat[0]), "H.264");
    QCOMPARE(Items(rates), Rates(30));
    QCOMPARE(rates->currentText(), QStringLiteral("30"));
}

// What one channel's edits disabled or hid is not carried to the next channel: an MJPEG
// choice, a sub stream off that disabled the third group.
void TstEncodeTab::nextChannelStartsClean()
{
    const CHN_ID first = Chn(kNvrA, 1);
    const CHN_ID second = Chn(kNvrA, 2);
    tagVideoCapabilityInfo cap = CapOf(first);
    cap.formatCount = 3;
    cap.formats[2] = 0;
    QVERIFY(SimControl::SetChannelConfig(first, cap));
    tagVideoStreamInfoList list = StreamsOf(first);
    list.streams[1].enabled = 0;
    QVERIFY(SimControl::SetChannelConfig(first, list));
    // The second channel: three streams, all on.
    cap = CapOf(second);
    // The recorder has just two streams, so the third is made from the sub stream's capability and
    // record with the type set to 2. Both counts have to be raised as well, or the third group
    // would have nothing to show.
    cap.streamCaps[2] = cap.streamCaps[1];
    cap.streamCaps[2].streamType = 2;
    cap.streamCapCount = 3;
    QVERIFY(SimControl::SetChannelConfig(second, cap));
    list = StreamsOf(second);
    list.streams[2] = list.streams[1];
    list.streams[2].streamType = 2;
    list.streamCount = 3;
    QVERIFY(SimControl::SetChannelConfig(second, list));

    CDevEncodeCfg dlg;
    OpenEncoding(dlg, kNvrA);
    QGroupBox* third = Child<QGroupBox>(&dlg, "oThirdGroup");
    QVERIFY(!third->isEnabled());
    Select(Combo(&dlg, kFormat[0]), "MJPEG");
    QVERIFY(!Child<QWidget>(&dlg, kBitRate[0])->isEnabled());
    // The MJPEG choice is an unsaved edit, so the switch asks whether to discard it. Answer 1 is
    // Yes; without it the dialog would stay on the first channel.
    MyMessagBox::QueueTestAnswer(1);
    Combo(&dlg, "oNvrChanlistcombo")->setCurrentIndex(1);
    Tabs(&dlg)->setCurrentIndex(1);
    QCOMPARE(Combo(&dlg, kFormat[0])->currentText(), QStringLiteral("H.264"));
    // The five controls that an MJPEG choice disables. They must all be usable again, although the
    // operator never went back to another format on the first channel.
    for (const char* const* names : {kBitRate, kMode, kIFrame, kUcode, kSmoothing})
        QVERIFY2(Child<QWidget>(&dlg, names[0])->isEnabled(), names[0]);
    QVERIFY(!third->isHidden());
    QVERIFY(third->isEnabled() && third->isChecked());
    QCOMPARE(Child<QGroupBox>(&dlg, "oSubGroup")->maximumHeight(), kLifted);
}

void TstEncodeTab::formatRule_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("mjpegTop");
    QTest::addColumn<QString>("mjpegBitRate");
    QTest::addColumn<int>("normalTop");
    QTest::addColumn<QString>("normalBitRate");
    // IPC-Gate: main 1080P (limits 30 and 10), sub D1 (25 and 8), third CIF (15, no MJPEG limit).
    QTest::newRow("main") << 0 << 10 << "2048" << 30 << "4096";
    // The bit rates follow from the rate that each format change selects. D1 gives 1024 at 25 fps
    // and half of that at 8. For the third column both 5 and 15 fps count as low, so CIF's 256 is
    // halved to 128 under either format.
    QTest::newRow("sub") << 1 << 8 << "512" << 25 << "1024";
    QTest::newRow("third") << 2 << 5 << "128" << 15 << "128";
}

// MJPEG while U-Code is basic, then H.264.
void TstEncodeTab::formatRule()
{
    QFETCH(int, column);
    QFETCH(int, mjpegTop);
    QFETCH(QString, mjpegBitRate);
    QFETCH(int, normalTop);
    QFETCH(QString, normalBitRate);
    CDevEncodeCfg dlg;
    OpenEncoding(dlg, kIpcGate);
    QComboBox* ucode = Combo(&dlg, kUcode[column]);
    QComboBox* mode = Combo(&dlg, kMode[column]);
    QComboBox* rates = Combo(&dlg, kRate[column]);
    QWidget* five[] = {Child<QWidget>(&dlg, kBitRate[column]), mode, Child<QWidget>(&dlg, kIFrame[column]), ucode,
                       Child<QWidget>(&dlg, kSmoothing[column])};
    // Basic Mode disables the bit rate type, but a disabled combo still takes a change from code.
    // CBR is set so that the return to VBR below is visibly the work of the MJPEG rule.
    Select(ucode, "Basic Mode");
    Select(mode, "CBR");
    QCOMPARE(HiddenCount(&dlg, column), 9);

    Select(Combo(&dlg, kFormat[column]), "MJPEG");
    // Choosing MJPEG resets as well as disables: U-Code goes off, which brings its nine hidden
    // widgets back, and the bit rate type goes to VBR, which makes the quality slider usable.
    QCOMPARE(ucode->currentText(), QStringLiteral("off"));
    QCOMPARE(mode->currentText(), QStringLiteral("VBR"));
    QVERIFY(Child<QSlider>(&dlg, kQuality[column])->isEnabled());
    QCOMPARE(HiddenCount(&dlg, column), 0);
    for (QWidget* w : five)
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QVERIFY(Combo(&dlg, kGop[column])->isEnabled());
    QCOMPARE(Items(rates), Rates(mjpegTop));
    // The highest rate of the new list is selected, and the bit rate below is proposed for that
    // rate.
    QCOMPARE(rates->currentText(), QString::number(mjpegTop));
    QCOMPARE(Child<QLineEdit>(&dlg, kBitRate[column])->text(), mjpegBitRate);

    Select(Combo(&dlg, kFormat[column]), "H.264");
    for (QWidget* w : five)
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    // Going back to H.264 enables the controls but does not bring back the earlier CBR or Basic
    // Mode.
    QCOMPARE(mode->currentText(), QStringLiteral("VBR"));
    QCOMPARE(Items(rates), Rates(normalTop));
    QCOMPARE(rates->currentText(), QString::number(normalTop));
    QCOMPARE(Child<QLineEdit>(&dlg, kBitRate[column])->text(), normalBitRate);
}

void TstEncodeTab::ucodeAndBitrateType_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<bool>("modeEnabled");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("quality");
    QTest::addColumn<QString>("bitRate");
    // Main column of IPC-Gate: 1080P at 25 fps, H.264, VBR.
    QTest::newRow("basic") << QStringList{"oEncodeModeCombo_1=CBR", "oUcodeCombo=Basic Mode"} << 9 << false << "VBR"
                           << true << "3072";
    // Advanced Mode halves the proposal of 4096 to 2048, while Basic Mode above takes a quarter
    // off and gives 3072.
    QTest::newRow("advanced") << QStringList{"oUcodeCombo=Advanced Mode"} << 9 << false << "VBR" << true << "2048";
    // Switching U-Code off brings back 4096 exactly, since 1080P is worked out from the base table
    // and not from the reduced number in the field.
    QTest::newRow("off again") << QStringList{"oUcodeCombo=Advanced Mode", "oUcodeCombo=off"} << 0 << true << "VBR"
                               << true << "4096";
    QTest::newRow("CBR") << QStringList{"oEncodeModeCombo_1=CBR"} << 0 << true << "CBR" << false << "4096";
    QTest::newRow("VBR after CBR") << QStringList{"oEncodeModeCombo_1=CBR", "oEncodeModeCombo_1=VBR"} << 0 << true
                                   << "VBR" << true << "4096";
}

void TstEncodeTab::ucodeAndBitrateType()
{
    QFETCH(QStringList, choices);
    QFETCH(int, hidden);
    QFETCH(bool, modeEnabled);
    QFETCH(QString, mode);
    QFETCH(bool, quality);
    QFETCH(QString, bitRate);
    CDevEncodeCfg dlg;
    OpenEncoding(dlg, kIpcGate);
    QCOMPARE(Child<QLineEdit>(&dlg, kBitRate[0])->text(), QStringLiteral("4096"));
    // Each choice is "combo=item". The order matters in the basic row: CBR is chosen first, and
    // the U-Code choice then has to turn it back to VBR.
    for (const QString& choice : choices)
        Select(Combo(&dlg, choice.section('=', 0, 0)), choice.section('=', 1));
    QCOMPARE(HiddenCount(&dlg, 0), hidden);
    QCOMPARE(Combo(&dlg, kMode[0])->isEnabled(), modeEnabled);
    QCOMPARE(Combo(&dlg, kMode[0])->currentText(), mode);
    QCOMPARE(Child<QSlider>(&dlg, kQuality[0])->isEnabled(), quality);
    QCOMPARE(Child<QLineEdit>(&dlg, kBitRate[0])->text(), bitRate);
    // The other columns are left alone.
    QCOMPARE(HiddenCount(&dlg, 2), 0);
    QCOMPARE(Child<QLineEdit>(&dlg, kBitRate[2])->text(), QStringLiteral("256"));
}

void TstEncodeTab::subAndThird()
{
    CDevEncodeCfg dlg;
    OpenEncoding(dlg, kIpcGate);
    QGroupBox* sub = Child<QGroupBox>(&dlg, "oSubGroup");
    QGroupBox* third = Child<QGroupBox>(&dlg, "oThirdGroup");
    QVERIFY(sub->isCheckable() && sub->isChecked() && third->isChecked());

    // Answer 0 is No: the click has to be undone completely, with both groups checked, enabled and
    // open.
    MyMessagBox::QueueTestAnswer(0);
    ClickGroup(sub);
    QCOMPARE(MessageText(), QString(kQuestion));
    QVERIFY(sub->isChecked());
    QCOMPARE(sub->maximumHeight(), kLifted);
    QVERIFY(third->isChecked() && third->isEnabled());
    QCOMPARE(third->maximumHeight(), kLifted);

    // Answer 1 is Yes: both groups collapse, and the third is also unchecked and disabled, so it
    // does not come back by itself when the sub stream is switched on.
    MyMessagBox::QueueTestAnswer(1);
    ClickGroup(sub);
    QVERIFY(!sub->isChecked());
    QCOMPARE(sub->maximumHeight(), 15);
    QCOMPARE(third->maximumHeight(), 15);
    QVERIFY(!third->isChecked());
    QVERIFY(!third->isEnabled());

    // On again: only the sub group opens; the third can be switched on.
    ClickGroup(sub);
    QVERIFY(sub->isChecked());
    QCOMPARE(sub->maximumHeight(), kLifted);
    QVERIFY(third->isEnabled() && !third->isChecked());
    ClickGroup(third);
    QCOMPARE(third->maximumHeight(), kLifted);
    ClickGroup(third);
    QCOMPARE(third->maximumHeight(), 15);
    // Off while the third is off: no question.
    MessageLabel()->setText(QStringLiteral("unasked"));
    // An answer is ready in case a question does come; the marker text would then be replaced and
    // the comparison would fail. The answer is expected to stay unused, so it is removed at once
    // and cannot serve a later question.
    MyMessagBox::QueueTestAnswer(1);
    ClickGroup(sub);
    MyMessagBox::ClearTestAnswers();
    QCOMPARE(MessageText(), QStringLiteral("unasked"));
    QCOMPARE(sub->maximumHeight(), 15);
    QVERIFY(!third->isEnabled());

    Child<QPushButton>(&dlg, "oEncodeCfgBtn")->click();
    const tagVideoStreamInfoList stored = StreamsOf(Chn(kIpcGate, 1));
    QCOMPARE(stored.streams[0].enabled, 1u);
    // The check states of the groups are what Save writes as enabled.
    QCOMPARE(stored.streams[1].enabled, 0u);
    QCOMPARE(stored.streams[2].enabled, 0u);
}

// A recorder's sub group has no check box; a sub stream loaded off shows collapsed,
// its third group disabled, and goes back off.
void TstEncodeTab::recorderSubStream()
{
    const CHN_ID chn = Chn(kNvrA, 1);
    tagVideoStreamInfoList list = StreamsOf(chn);
    // The sub stream is switched off in the stored record, because without a check box it cannot
    // be done in the dialog.
    list.streams[1].enabled = 0;
    QVERIFY(SimControl::SetChannelConfig(chn, list));
    CDevEncodeCfg dlg;
    OpenEncoding(dlg, kNvrA);
    QGroupBox* sub = Child<QGroupBox>(&dlg, "oSubGroup");
    QCOMPARE(sub->title(), QStringLiteral("Sub Stream"));
    QVERIFY(!sub->isCheckable());
    QVERIFY(!sub->isHidden());
    QCOMPARE(sub->maximumHeight(), 15);
    // The group is collapsed but not unchecked, so its controls stay enabled. That allows the
    // frame rate to be changed below and shows that the other fields of a stream that is off are
    // still written.
    QVERIFY(Combo(&dlg, kFormat[1])->isEnabled());
    QVERIFY(Child<QGroupBox>(&dlg, "oThirdGroup")->isHidden());
    QVERIFY(!Child<QGroupBox>(&dlg, "oThirdGroup")->isEnabled());
    Select(Combo(&dlg, kRate[1]), "15");
    Child<QPushButton>(&dlg, "oEncodeCfgBtn")->click();
    const tagVideoStreamInfoList stored = StreamsOf(chn);
    // With no check box to ask, Save must hand back the loaded 0 and not assume that the stream is
    // on.
    QCOMPARE(stored.streams[1].enabled, 0u);
    QCOMPARE(stored.streams[1].frameRate, 15u);
    QCOMPARE(stored.streams[0].enabled, 1u);
}

void TstEncodeTab::save_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("code");
    QTest::newRow("written") << "" << 0;
    QTest::newRow("forced failure") << "forced" << 1;
    QTest::newRow("without the configuration right") << "right" << 2026;
    QTest::newRow("frame rate above the limit") << "rate" << 2;
}

// One write; the notice; the edits stay in the controls; a refused write stores nothing.
void TstEncodeTab::save()
{
    QFETCH(QString, how);
    QFETCH(int, code);
    const CHN_ID chn = Chn(kIpcGate, 1);
    if (how == QLatin1String("forced")) {
        SimControl::ForceResult("DevSetEncodeInfo", code, 1);
    } else if (how == QLatin1String("right")) {
        SimControl::SetChannelRights(chn, 0x3);
    } else if (how == QLatin1String("rate")) {
        // 60 fps stored above a limit of 25: not offered, so it goes back as it was.
        tagVideoCapabilityInfo cap = CapOf(chn);
        cap.streamCaps[0].maxFrameRate = 25;
        tagVideoStreamInfoList list = StreamsOf(chn);
        list.streams[0].frameRate = 60;
        QVERIFY(SimControl::SetChannelConfig(chn, cap));
        QVERIFY(SimControl::SetChannelConfig(chn, list));
    }
    // Read before the log is cleared, so that the count of one DevGetEncodeInfo below is the
    // dialog's load alone.
    const tagVideoStreamInfoList before = StreamsOf(chn);
    SimControl::ClearCalls();
    CDevEncodeCfg dlg;
    OpenEncoding(dlg, kIpcGate);
    QLineEdit* bitRate = Child<QLineEdit>(&dlg, kBitRate[0]);
    // 5000 is a number that none of the bit-rate rules here proposes, so finding it in the field
    // and in the record shows that the typed value was kept.
    bitRate->setText(QStringLiteral("5000"));
    Child<QSlider>(&dlg, kQuality[0])->setValue(2);
    Child<QPushButton>(&dlg, "oEncodeCfgBtn")->click();
    const std::vector<SimControl::Call> sent = SimControl::CallsOf("DevSetEncodeInfo");
    QCOMPARE(int(sent.size()), 1);
    QCOMPARE(sent.front().result, code);
    m_notices->Settle(1);
    // The operator sees the same failure text whether the service answers 1, 2 or 2026; the code
    // itself is checked on the recorded call.
    QCOMPARE(m_notices->texts, QStringList{code == 0 ? kSucceeded : kFailed});
    QCOMPARE(m_notices->types, QList<int>{code == 0 ? 1 : 0});
    QCOMPARE(bitRate->text(), QStringLiteral("5000"));
    QCOMPARE(Child<QSlider>(&dlg, kQuality[0])->value(), 2);
    // Nothing is read back.
    QCOMPARE(ArgsOf("DevGetEncodeInfo").size(), 1);
    // Ends the narrowed rights of the "right" row before the stored list is read again. The other
    // rows do not need it.
    SimControl::SetChannelRights(chn, -1);
    const tagVideoStreamInfoList after = StreamsOf(chn);
    if (code != 0) {
        QVERIFY(Same(before, after));
        return;
    }
    QCOMPARE(after.streams[0].bitRate, 5000u);
    // The slider stands at 2 and the record takes 10 minus that, so 8; the fill test checks the
    // same rule in the other direction.
    QCOMPARE(after.streams[0].imageQuality, 8u);
}

void TstEncodeTab::emptyField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("notice");
    QTest::newRow("main bit rate") << kBitRate[0] << ""
                                   << "Main Stream: Bit Rate(Kbps) is empty. Enter a number from 128 to 16384.";
    QTest::newRow("main interval") << kIFrame[0] << ""
                                   << "Main Stream: I Frame Interval is empty. Enter a number from 5 to 250.";
    QTest::newRow("sub bit rate") << kBitRate[1] << ""
                                  << "Sub Stream: Bit Rate(Kbps) is empty. Enter a number from 128 to 16384.";
    QTest::newRow("third bit rate") << kBitRate[2] << ""
                                    << "Third Stream: Bit Rate(Kbps) is empty. Enter a number from 128 to 16384.";
    // Out of range: kept as typed and refused, never cut to the limit in silence.
    QTest::newRow("main bit rate above") << kBitRate[0] << "99999"
        << "Main Stream: Bit Rate(Kbps) must be from 128 to 16384.";
    QTest::newRow("sub bit rate below") << kBitRate[1] << "127"
        << "Sub Stream: Bit Rate(Kbps) must be from 128 to 16384.";
    QTest::newRow("main interval above") << kIFrame[0] << "251"
        << "Main Stream: I Frame Interval must be from 5 to 250.";
    QTest::newRow("third interval below") << kIFrame[2] << "4"
        << "Third Stream: I Frame Interval must be from 5 to 250.";
    // The limits themselves are valid. An empty notice in a row means that Save is expected to
    // write and to report success.
    QTest::newRow("main bit rate at the top") << kBitRate[0] << "16384" << "";
    QTest::newRow("main interval at the bottom") << kIFrame[0] << "5" << "";
    // Hidden by an active U-Code: the operator cannot fill it; written as it stands.
    QTest::newRow("hidden interval") << "ucode" << "" << "";
}

// An emptied or out-of-range number field is named and nothing is written; one the
// operator cannot reach does not hold Save back.
void TstEncodeTab::emptyField()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, notice);
    CDevEncodeCfg dlg;
    OpenEncoding(dlg, kIpcGate);
    if (field == QLatin1String("ucode")) {
        // The field is emptied while it can still be reached and hidden afterwards. This is how an
        // operator could leave an empty value behind a U-Code mode.
        Child<QLineEdit>(&dlg, kIFrame[0])->clear();
        Select(Combo(&dlg, kUcode[0]), "Basic Mode");
        QVERIFY(Child<QWidget>(&dlg, kIFrame[0])->isHidden());
    } else {
        QLineEdit* edit = Child<QLineEdit>(&dlg, field);
        QVERIFY(edit->isEnabled() && !edit->isHidden());
        edit->setText(typed);
        // Save takes the focus: editing ends first.
        emit edit->editingFinished();
        // Ending the edit must not correct the text: 99999 has to stay 99999 so that Save can
        // refuse it by name.
        QCOMPARE(edit->text(), typed);
    }
    Child<QPushButton>(&dlg, "oEncodeCfgBtn")->click();
    m_notices->Settle(1);
    // The field check comes before the write, so a refused value leaves no call at all in the log,
    // not a failed one.
    QCOMPARE(ArgsOf("DevSetEncodeInfo").size(), notice.isEmpty() ? 1 : 0);
    QCOMPARE(m_notices->texts, QStringList{notice.isEmpty() ? QString(kSucceeded) : notice});
    QCOMPARE(m_notices->types, QList<int>{notice.isEmpty() ? 1 : 0});
    // The row with the hidden interval typed nothing, so it has no number to compare with the
    // record.
    if (notice.isEmpty() && !typed.isEmpty()) {
        const tagVideoStreamInfo& main = StreamsOf(Chn(kIpcGate, 1)).streams[0];
        QCOMPARE(field == kBitRate[0] ? main.bitRate : main.iFrameInterval, typed.toUInt());
    }
}

void TstEncodeTab::switchAsksForEdits_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    // The rows that expect no question still queue the answer No. If one were asked by mistake,
    // the channel would stay where it is and the index check would fail as well as the text check.
    QTest::newRow("nothing edited") << "" << 0 << false;
    QTest::newRow("edited, saved") << "save" << 0 << false;
    QTest::newRow("bit rate, No") << "bitrate" << 0 << true;
    QTest::newRow("bit rate, Yes") << "bitrate" << 1 << true;
    QTest::newRow("frame rate, No") << "rate" << 0 << true;
    QTest::newRow("slider, No") << "slider" << 0 << true;
}

// A channel switch over unsaved Encoding edits asks first; No keeps the channel, the
// page and the edits.
void TstEncodeTab::switchAsksForEdits()
{
    QFETCH(QString, edit);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    CDevEncodeCfg dlg;
    OpenEncoding(dlg, kNvrA);
    QLineEdit* bitRate = Child<QLineEdit>(&dlg, kBitRate[0]);
    // Setting the values from code counts as an edit. The slider goes to value % 9 + 1, which
    // differs from the value it had and stays from 1 to 9: 4 becomes 5 and 9 becomes 1.
    if (edit == QLatin1String("bitrate") || edit == QLatin1String("save"))
        bitRate->setText(QStringLiteral("3000"));
    else if (edit == QLatin1String("rate"))
        Select(Combo(&dlg, kRate[0]), "15");
    else if (edit == QLatin1String("slider"))
        Child<QSlider>(&dlg, kSmoothing[0])->setValue(Child<QSlider>(&dlg, kSmoothing[0])->value() % 9 + 1);
    // After a successful Save the page counts as unedited, so this row expects no question
    // although the bit rate was changed.
    if (edit == QLatin1String("save"))
        Child<QPushButton>(&dlg, "oEncodeCfgBtn")->click();
    const QString shownRate = bitRate->text();
    MessageLabel()->clear();
    MyMessagBox::QueueTestAnswer(answer);
    // From here on the log holds just the calls of the switch. A real switch shows the Image page
    // and reads it once; a refused one reads nothing.
    SimControl::ClearCalls();
    QComboBox* channels = Combo(&dlg, "oNvrChanlistcombo");
    channels->setCurrentIndex(1);
    QCOMPARE(MessageText(),
        asked ? QStringLiteral(
            "The Encoding settings of this channel have not been saved. Discard them and switch the channel?")
              : QString());
    // The dialog stays when the question came and the answer was anything but Yes.
    const bool stayed = asked && answer != 1;
    QCOMPARE(channels->currentIndex(), stayed ? 0 : 1);
    QCOMPARE(Tabs(&dlg)->currentIndex(), stayed ? 1 : 0);
    QCOMPARE(ArgsOf("DevGetImageInfo").size(), stayed ? 0 : 1);
    if (stayed) {
        QCOMPARE(bitRate->text(), shownRate);
        // Asked again at the next try.
        MyMessagBox::QueueTestAnswer(1);
        MessageLabel()->clear();
        // A second try with Yes. It shows that an earlier No neither clears the edits nor silences
        // the question.
        channels->setCurrentIndex(2);
        QVERIFY(!MessageText().isEmpty());
        QCOMPARE(channels->currentIndex(), 2);
    }
    // The new channel's page starts unedited.
    Tabs(&dlg)->setCurrentIndex(1);
    MessageLabel()->clear();
    // The answer No would hold the channel if a question came, so reaching index 0 shows that the
    // fresh page was not taken as edited by its own loading.
    MyMessagBox::QueueTestAnswer(0);
    channels->setCurrentIndex(0);
    QCOMPARE(MessageText(), QString());
    QCOMPARE(channels->currentIndex(), 0);
}

// What Save writes into each kind of record, read back also after a restart.
void TstEncodeTab::savedRecords()
{
    const CHN_ID chn = Chn(kIpcGate, 1);
    tagVideoStreamInfoList list = StreamsOf(chn);
    tagVideoStreamInfo& main = list.streams[0];
    // The main group has no check box, and Save is expected to write the main stream as on even
    // though it was loaded off.
    main.enabled = 0;
    main.frameRate = 7;  // not offered: no current item
    main.gopType = 2;    // IBBP is not offered either
    main.uCodeMode = 9;
    list.streams[1].width = 1024;  // stored, not offered: added and kept
    list.streams[1].height = 768;
    // A record of type 3 belongs to none of the three columns. It carries values that would be
    // refused in a main stream, such as frame rate 0, and must come back byte for byte.
    list.streams[3] = list.streams[2];
    list.streams[3].streamType = 3;
    list.streams[3].frameRate = 0;
    list.streams[3].bitRate = 99999;
    list.streams[3].reserved1 = 0xABCDEF;
    // A second record of the main type with another variant. It takes the values of the main
    // column too, so its bit rate of 9000 must give way to the one shown. Its frame rate is 20 and
    // the first record's is 7, so that writing one over the other would be noticed.
    list.streams[4] = main;
    list.streams[4].streamVariant = 1;
    list.streams[4].bitRate = 9000;
    list.streams[4].frameRate = 20;
    list.streams[4].reserved1 = 0x123456;
    list.streamCount = 5;
    QVERIFY(SimControl::SetChannelConfig(chn, list));
    const tagVideoStreamInfoList loaded = StreamsOf(chn);
    {
        CDevEncodeCfg dlg;
        OpenEncoding(dlg, kIpcGate);
        QCOMPARE(Combo(&dlg, kRate[0])->currentIndex(), -1);
        QCOMPARE(Combo(&dlg, kGop[0])->currentIndex(), -1);
        QCOMPARE(Combo(&dlg, kUcode[0])->currentIndex(), -1);
        QCOMPARE(Combo(&dlg, kResolution[1])->currentText(), QStringLiteral("1024*768"));
        // Position 6 is stored as 4, that is 10 minus the slider.
        Child<QSlider>(&dlg, kQuality[0])->setValue(6);
        Child<QSlider>(&dlg, kSmoothing[2])->setValue(9);
        // One choice in the main column has to reach both main records, 0 and 4, as 1280 by 720.
        Select(Combo(&dlg, kResolution[0]), "720P");
        Child<QLineEdit>(&dlg, kIFrame[1])->setText(QStringLiteral("120"));
        Child<QPushButton>(&dlg, "oEncodeCfgBtn")->click();
        m_notices->Settle(1);
        QCOMPARE(m_notices->texts, QStringList{kSucceeded});
    }
    // Run once right after Save and once after the service restart. A failed comparison returns
    // from the lambda alone, which is why the test asks currentTestFailed() after each run.
    const auto verify = [&loaded](const tagVideoStreamInfoList& s) {
        QCOMPARE(s.streamCount, 5u);
        for (int i : {0, 4}) {
            const tagVideoStreamInfo& r = s.streams[i];
            QCOMPARE(r.enabled, 1u);
            QCOMPARE(r.width, 1280u);
            QCOMPARE(r.height, 720u);
            QCOMPARE(r.imageQuality, 4u);
            QCOMPARE(r.encodeFormat, 1u);
            // Combos without a current item leave each record's own value.
            QCOMPARE(r.frameRate, loaded.streams[i].frameRate);
            QCOMPARE(r.gopType, 2u);
            QCOMPARE(r.uCodeMode, 9u);
            QCOMPARE(r.streamVariant, loaded.streams[i].streamVariant);
        }
        QCOMPARE(s.streams[0].bitRate, s.streams[4].bitRate);
        QCOMPARE(s.streams[1].width, 1024u);
        QCOMPARE(s.streams[1].height, 768u);
        QCOMPARE(s.streams[1].iFrameInterval, 120u);
        QCOMPARE(s.streams[2].smoothing, 9u);
        QVERIFY(std::memcmp(&s.streams[3], &loaded.streams[3], sizeof(tagVideoStreamInfo)) == 0);
        // Goes over all slots of the list, not just the five in use, so the reserved values of
        // unused records must survive as well.
        for (int i = 0; i < kMaxVideoStreams; ++i)
            QCOMPARE(s.streams[i].reserved1, loaded.streams[i].reserved1);
    };
    verify(StreamsOf(chn));
    if (QTest::currentTestFailed())
        return;
    // Lets pending events finish before the service goes down for the restart.
    SimControl::FlushEvents(kServiceWaitMs);
    QCOMPARE(RestartService(), 0);
    verify(StreamsOf(chn));
    if (QTest::currentTestFailed())
        return;
    // After a reset the demo records must be back, with three streams and none of the values saved
    // above.
    QVERIFY(SimControl::ResetSite());
    const tagVideoStreamInfoList demo = StreamsOf(chn);
    QCOMPARE(demo.streamCount, 3u);
    QCOMPARE(demo.streams[0].enabled, 1u);
    QCOMPARE(demo.streams[0].width, 1920u);
    QCOMPARE(demo.streams[0].frameRate, 25u);
}

// The demo's records: cameras three streams with U-Code, recorders two with U-Code off
// only or none; one stored resolution not offered, one capability without GOP.
void TstEncodeTab::standInDemo()
{
    const tagVideoCapabilityInfo camera = CapOf(Chn(kIpcGate, 1));
    const tagVideoStreamInfoList cameraStreams = StreamsOf(Chn(kIpcGate, 1));
    QCOMPARE(camera.streamCapCount, 3u);
    QCOMPARE(cameraStreams.streamCount, 3u);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(camera.streamCaps[i].streamType, unsigned(i));
        QCOMPARE(cameraStreams.streams[i].streamType, unsigned(i));
        QCOMPARE(camera.streamCaps[i].uCodeSupport, 2u);
    }
    // A set, because what matters is that the two channels cover both cases, no support and "off"
    // alone, and not which channel has which.
    QSet<unsigned int> support;
    for (int number : {1, 2}) {
        const tagVideoCapabilityInfo rec = CapOf(Chn(kNvrA, number));
        QCOMPARE(rec.streamCapCount, 2u);
        QCOMPARE(StreamsOf(Chn(kNvrA, number)).streamCount, 2u);
        support << rec.streamCaps[0].uCodeSupport;
    }
    QCOMPARE(support, QSet<unsigned int>({0u, 1u}));
    const tagVideoStreamInfo odd = StreamsOf(Chn(kNvrA, 2)).streams[0];
    QCOMPARE(odd.width, 1024u);
    QCOMPARE(odd.height, 768u);
    QCOMPARE(CapOf(Chn(kNvrA, 3)).gopCount, 0u);
    QVERIFY(CapOf(Chn(kNvrA, 1)).gopCount > 0);
    // Not a video channel: refused, the record zeroed.
    tagVideoCapabilityInfo cap;
    // Filled with a pattern first, so that a 0 afterwards can only come from the call clearing the
    // record.
    std::memset(&cap, 0x5A, sizeof(cap));
    // The device's own number is passed in place of a channel number.
    QVERIFY(Svc()->DecGetEncodeCapability(kNvrA, cap) != 0);
    QCOMPARE(cap.streamCapCount, 0u);
}

void TstEncodeTab::standInRefusals_data()
{
    QTest::addColumn<long long>("device");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("code");
    QTest::newRow("no records") << kIpcGate << 1 << "count=0" << 2;
    QTest::newRow("frame rate 0") << kIpcGate << 1 << "fps=0" << 2;
    QTest::newRow("above the H.264 limit") << kIpcGate << 1 << "fps=31" << 2;
    QTest::newRow("at the H.264 limit") << kIpcGate << 1 << "fps=30" << 0;
    QTest::newRow("above the MJPEG limit") << kIpcGate << 1 << "mjpeg=12" << 2;
    QTest::newRow("at the MJPEG limit") << kIpcGate << 1 << "mjpeg=10" << 0;
    // Without an MJPEG limit in the capability no upper bound applies, so even 60 fps is accepted
    // for the third stream.
    QTest::newRow("no MJPEG limit given") << kIpcGate << 3 << "mjpeg=60" << 0;
    QTest::newRow("resolution not offered") << kIpcGate << 1 << "size=1024x768" << 2;
    QTest::newRow("resolution offered") << kIpcGate << 1 << "size=3840x2160" << 0;
    QTest::newRow("bit rate 127") << kIpcGate << 1 << "rate=127" << 2;
    QTest::newRow("bit rate 128") << kIpcGate << 1 << "rate=128" << 0;
    QTest::newRow("bit rate 16384") << kIpcGate << 1 << "rate=16384" << 0;
    QTest::newRow("bit rate 16385") << kIpcGate << 1 << "rate=16385" << 2;
    QTest::newRow("stored resolution kept") << kNvrA << 2 << "" << 0;
    // The exception for a resolution that is not offered covers just the one already stored, 1024
    // by 768. Changing the height to 600 makes it a new value, and that is refused.
    QTest::newRow("stored resolution changed") << kNvrA << 2 << "size=1024x600" << 2;
    QTest::newRow("without the configuration right") << kIpcGate << 1 << "right" << 2026;
}

// Refusals store nothing; an accepted list is stored whole, reserved bytes included.
void TstEncodeTab::standInRefusals()
{
    QFETCH(long long, device);
    QFETCH(int, number);
    QFETCH(QString, change);
    QFETCH(int, code);
    // number: the recorder's channel; on the camera 1 its main stream, 3 its third.
    const CHN_ID target = Chn(device, device == kNvrA ? number : 1);
    tagVideoStreamInfoList list = StreamsOf(target);
    tagVideoStreamInfo& r = list.streams[number == 3 ? 2 : 0];
    // An entry is "key=value"; "right" has no value, and an empty entry leaves the list as read
    // apart from the reserved field below.
    const QString key = change.section('=', 0, 0);
    const QString value = change.section('=', 1);
    if (key == QLatin1String("count"))
        list.streamCount = value.toUInt();
    else if (key == QLatin1String("fps"))
        r.frameRate = value.toUInt();
    else if (key == QLatin1String("mjpeg")) {
        r.encodeFormat = 0;
        r.frameRate = value.toUInt();
    } else if (key == QLatin1String("size")) {
        r.width = value.section('x', 0, 0).toUInt();
        r.height = value.section('x', 1).toUInt();
    } else if (key == QLatin1String("rate"))
        r.bitRate = value.toUInt();
    else if (key == QLatin1String("right"))
        SimControl::SetChannelRights(target, 0x3);
    // Changed in every row, so the list sent differs from the stored one even where the row
    // changes nothing else. An accepted write must then show it and a refused one must not.
    r.reserved1 = 0xFEED;
    const tagVideoStreamInfoList stored = StreamsOf(target);
    QCOMPARE(Svc()->DevSetEncodeInfo(target, list), code);
    SimControl::SetChannelRights(target, -1);
    const tagVideoStreamInfoList after = StreamsOf(target);
    // On a refusal the records must equal the state read just before the call; on success they
    // must equal the list as sent, byte for byte.
    if (code != 0)
        QVERIFY(Same(stored, after));
    else
        QVERIFY(Same(list, after));
}

HALVERN_TEST_MAIN(TstEncodeTab)
#include "tst_encode_tab.moc"
} // namespace tst_encode_tab
