// The "Window Info" dialog of a wall sub-window on the demo site: the field formats,
// the split list by layout and sequence display, idle sub-windows, and Refresh with a
// failing and a succeeding query.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "client_codes.h"
#include "control/sim_control.h"
#include "notices.h"
#include "test_main.h"
#include "test_site.h"
#include "txt_err_code.h"
#include "wall_pane.h"
#include "wall_test_fixture.h"
#include "wall_wnd_info.h"

namespace tst_wall_wnd_info {

namespace {

// The value labels in form order (they share one style name).
enum Field {
    // Each enumerator is the position of its label in the list that Value() gets from
    // findChildren, so this order must follow the order in which the dialog creates its labels. A
    // field added to the dialog needs an entry at the same place here, before kFieldCount, which
    // stays last because it doubles as the expected number of labels.
    kWndId,
    kSplitId,
    kTaskId,
    kStreamState,
    kStreamSource,
    kSourcePort,
    kEncDevice,
    kEncChannel,
    kDecDevice,
    kAudio,
    kResolution,
    kVideo,
    kFrameRate,
    kStreamType,
    kLossRate,
    kFieldCount
};

// Finds a value label by position, as the labels share one object name. The size check comes
// first, so a dialog with more or fewer labels gives "<missing>" and fails the comparison instead
// of reading a wrong label or indexing past the list.
QString Value(WallWndInfo& dlg, Field f)
{
    const QList<QLabel*> labels = dlg.findChildren<QLabel*>(QStringLiteral("LabWndInfo"));
    return labels.size() == kFieldCount ? labels[f]->text() : QStringLiteral("<missing>");
}

// A record with every field used here filled, so a label that comes out empty was blanked by the
// dialog and not by missing data. Cases change single members: nTask 255 reads "0x000000FF", and
// with nTask -1 only the task label is expected to be empty.
CVideoWallWndDeCodeInfo FullInfo()
{
    CVideoWallWndDeCodeInfo info;
    info.nWndId = 3;
    info.nSubId = 1;
    info.nTask = 255;
    info.nSrcPort = 8000;
    info.strEncDev = "Lobby NVR";
    info.strStreamSrc = "10.0.0.5";
    info.strEncChn = "Gate 1";
    info.strDecDev = "Decoder A";
    info.strAudio = "G711";
    info.strVideo = "H264";
    info.strStreamType = "Main";
    info.nFrameRate = 25;
    info.nWidth = 704;
    info.nHeight = 576;
    info.nStreamState = 1;
    info.fLossRate = 0.5f;
    return info;
}

// The index counts from zero while the dialog shows splits from one, so Sub(1, ...) is the
// sub-window displayed as "2" when the record carries no split id.
CVideoWallSceneSubWndInfo Sub(int index, int state)
{
    CVideoWallSceneSubWndInfo sub;
    sub.nSubId = index;
    sub.nState = state;
    return sub;
}

} // namespace

// Qt Test runs init() and cleanup() around every case and every data row, so a row can overwrite
// decode records without affecting the next one. A slot ending in _data feeds the slot of the same
// name.
class TstWallWndInfo : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void formsAndNames();
    void fields_data();
    void fields();
    void idleReadsNoStream();
    void splitList_data();
    void splitList();
    void sequenceSplitChoiceQueries();
    void refreshFailureKeepsLabels();
    void refreshClearsFirst();
    void noWindowDoesNothing();
    void failedOpenShowsText();

private:
    TestSite* m_site = nullptr;
};

void TstWallWndInfo::init()
{
    UseSmallMediaClips();
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstWallWndInfo::cleanup()
{
    // Forced results are held outside the fixture objects, so they are cleared here, even when a
    // case stops early at a failed check.
    SimControl::ClearForced();
    delete m_site;
    m_site = nullptr;
}

void TstWallWndInfo::formsAndNames()
{
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    CVideoWallWndDeCodeInfo info;
    CVideoWallSceneSubWndInfo sub = Sub(0, WALL_SUBWND_LIVE);
    WallWndInfo dlg(sub, info, f.Pane(0));
    QCOMPARE(dlg.GetScreen(), f.screen.get());
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Window Info"));
    QCOMPARE(dlg.findChildren<QLabel*>(QStringLiteral("LabWndInfo")).size(), int(kFieldCount));
    // Titles and values must come in pairs, so both counts are tied to the same enum.
    QCOMPARE(dlg.findChildren<QLabel*>(QStringLiteral("LabWndInfoTitle")).size(), int(kFieldCount));
    QVERIFY(dlg.findChild<QPushButton*>(QStringLiteral("RefreshInfo")));
    QCOMPARE(dlg.findChildren<QFrame*>(QStringLiteral("lineWndInfoframe")).size(), 2);
    QVERIFY(dlg.findChild<QFrame*>(QStringLiteral("WdnInfoframe")));
    QVERIFY(dlg.findChild<QComboBox*>(QStringLiteral("combPublic")));
}

void TstWallWndInfo::fields_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("value"); // written into the record; -1 leaves the label empty
    QTest::addColumn<QString>("shown");
    QTest::newRow("task") << int(kTaskId) << 255 << "0x000000FF";
    QTest::newRow("task large") << int(kTaskId) << 0x7ABCDEF0 << "0x7ABCDEF0";
    QTest::newRow("task none") << int(kTaskId) << -1 << "";
    QTest::newRow("port") << int(kSourcePort) << 8000 << "8000";
    QTest::newRow("port none") << int(kSourcePort) << -1 << "";
    QTest::newRow("frame rate") << int(kFrameRate) << 25 << "25";
    QTest::newRow("frame rate none") << int(kFrameRate) << -1 << "";
    // Only the width is set by the row; the height 576 comes from FullInfo(). With width -1 the
    // whole label is empty although the height is still valid.
    QTest::newRow("width") << int(kResolution) << 704 << "704X576";
    QTest::newRow("width none") << int(kResolution) << -1 << "";
    // The column holds ints, so loss is given in hundredths: 50 becomes 0.5f and reads "0.50%",
    // which shows that the stored number is already a percentage and is not multiplied again.
    // Likewise -100 becomes -1.0, the unset value.
    QTest::newRow("loss") << int(kLossRate) << 50 << "0.50%";
    QTest::newRow("loss none") << int(kLossRate) << -100 << "";
    QTest::newRow("state established") << int(kStreamState) << 1 << "Established";
    QTest::newRow("state capacity") << int(kStreamState) << 5 << "Insufficient decoding capacity";
    QTest::newRow("state unknown") << int(kStreamState) << 6 << "";
    QTest::newRow("window id") << int(kWndId) << 7 << "7";
    // Without an id in the record the label falls back to the window the dialog was opened on,
    // here number 3.
    QTest::newRow("window id none") << int(kWndId) << -1 << "3";
    // The fallback for the split is the sub-window index plus one: fields() uses index 1, so "2"
    // is expected.
    QTest::newRow("split id none") << int(kSplitId) << -1 << "2";
    QTest::newRow("encoding device") << int(kEncDevice) << 0 << "Lobby NVR";
    QTest::newRow("stream type") << int(kStreamType) << 0 << "Main";
}

void TstWallWndInfo::fields()
{
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(QString, shown);
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    CVideoWallWndDeCodeInfo stored = FullInfo();
    // Puts the row's value into the one member under test. Text fields take the default branch:
    // their rows check what FullInfo() already holds, and their value column is unused.
    switch (field) {
    case kTaskId:
        stored.nTask = value;
        break;
    case kSourcePort:
        stored.nSrcPort = value;
        break;
    case kFrameRate:
        stored.nFrameRate = value;
        break;
    case kResolution:
        stored.nWidth = value;
        break;
    case kLossRate:
        stored.fLossRate = float(value) / 100.0f;
        break;
    case kStreamState:
        stored.nStreamState = value;
        break;
    case kWndId:
        stored.nWndId = value;
        break;
    case kSplitId:
        stored.nSubId = value;
        break;
    default:
        break;
    }
    // The record goes through the service and is read back before the dialog gets it, so the row
    // covers the query as well as the formatting.
    QVERIFY(SimControl::SetWndDecodeInfo(kDcWall, 3, 1, stored));
    CVideoWallWndDeCodeInfo info;
    QCOMPARE(Svc()->VideoWallGetWndDeCodeInfo(kDcWall, 3, 1, info), 0);
    // The stand-in reports its own window and split ids.
    if (field == kWndId)
        info.nWndId = value;
    if (field == kSplitId)
        info.nSubId = value;
    CVideoWallSceneSubWndInfo sub = Sub(1, WALL_SUBWND_LIVE);
    WallWndInfo dlg(sub, info, f.Pane(1));
    QCOMPARE(Value(dlg, Field(field)), shown);
}

// The idle state of the sub-window outweighs the decode record: both the record passed in and the
// stored one are full, yet stream fields stay empty and only the window id remains, before and
// after Refresh.
void TstWallWndInfo::idleReadsNoStream()
{
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    QVERIFY(SimControl::SetWndDecodeInfo(kDcWall, 3, 0, FullInfo()));
    CVideoWallWndDeCodeInfo info = FullInfo();
    CVideoWallSceneSubWndInfo sub = Sub(0, WALL_SUBWND_IDLE);
    WallWndInfo dlg(sub, info, f.Pane(0));
    QCOMPARE(Value(dlg, kStreamState), QStringLiteral("No Stream"));
    QCOMPARE(Value(dlg, kTaskId), QString());
    QCOMPARE(Value(dlg, kWndId), QStringLiteral("3"));
    dlg.OnRefresh();
    QCOMPARE(Value(dlg, kStreamState), QStringLiteral("No Stream"));
    QCOMPARE(Value(dlg, kAudio), QString());
}

void TstWallWndInfo::splitList_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("count");
    QTest::newRow("1") << int(VIDEO_LAYOUT_0) << 1;
    QTest::newRow("4") << 3 << 4;
    // Layout numbers are not split counts: 3 gives four splits and 18 gives thirty-two, while 5,
    // 17 and the out-of-range 20 all fall back to one.
    QTest::newRow("5 counts one") << 5 << 1;
    QTest::newRow("16") << 15 << 16;
    QTest::newRow("17 counts one") << 17 << 1;
    QTest::newRow("32") << 18 << 32;
    QTest::newRow("36") << 19 << 36;
    QTest::newRow("beyond") << 20 << 1;
}

void TstWallWndInfo::splitList()
{
    QFETCH(int, layout);
    QFETCH(int, count);
    QCOMPARE(WallWndInfo::SplitCount(layout), count);
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    // The layout is changed before the dialog is built, since the split list is checked straight
    // after construction.
    CVideoWallSceneWndBean rec = f.screen->GetWndInfo();
    rec.nLayout = layout;
    f.screen->SetWndInfo(rec);
    CVideoWallWndDeCodeInfo info;
    CVideoWallSceneSubWndInfo sub = Sub(0, WALL_SUBWND_LIVE);
    WallWndInfo dlg(sub, info, f.Pane(0));
    auto* combo = dlg.findChild<QComboBox*>(QStringLiteral("combPublic"));
    QCOMPARE(combo->count(), count);
    // Items are numbered from one, so the last of sixteen sits at index 15 and reads "16".
    QCOMPARE(combo->itemText(count - 1), QString::number(count));
    // Outside a sequence display the list stays hidden and the label shows the split.
    QVERIFY(combo->isHidden());
    QCOMPARE(Value(dlg, kSplitId), QStringLiteral("1"));
}

void TstWallWndInfo::sequenceSplitChoiceQueries()
{
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    CVideoWallSceneWndBean rec = f.screen->GetWndInfo();
    // A sequence id in the window record is what turns the window into a sequence display; the
    // check below confirms it before the dialog depends on it.
    rec.lSeqId = 1;
    f.screen->SetWndInfo(rec);
    QVERIFY(f.screen->IsSeqDisplay());
    CVideoWallWndDeCodeInfo third = FullInfo();
    third.nSubId = 3;
    third.strEncChn = "Third split";
    QVERIFY(SimControl::SetWndDecodeInfo(kDcWall, 3, 2, third));
    CVideoWallWndDeCodeInfo info;
    CVideoWallSceneSubWndInfo sub = Sub(0, WALL_SUBWND_LIVE);
    // Cleared before the constructor runs, so the later empty check proves that filling the list
    // and selecting its first entry sends no query.
    SimControl::ClearCalls();
    WallWndInfo dlg(sub, info, f.Pane(0));
    auto* combo = dlg.findChild<QComboBox*>(QStringLiteral("combPublic"));
    // isHidden() reads the list's own flag; isVisible() would be false in any case because the
    // dialog is never shown.
    QVERIFY(!combo->isHidden());
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->count(), WallWndInfo::SplitCount(f.screen->GetLayout()));
    QVERIFY(SimControl::CallsOf("VideoWallGetWndDeCodeInfo").empty());
    combo->setCurrentIndex(2);
    const auto calls = SimControl::CallsOf("VideoWallGetWndDeCodeInfo");
    QCOMPARE(int(calls.size()), 1);
    // The query takes the zero-based index: choosing the third entry sends 2, not the displayed 3.
    QVERIFY2(QString::fromStdString(calls[0].args).endsWith("2"), calls[0].args.c_str());
    QCOMPARE(Value(dlg, kEncChannel), QStringLiteral("Third split"));
}

void TstWallWndInfo::refreshFailureKeepsLabels()
{
    Notices notices;
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    CVideoWallWndDeCodeInfo info = FullInfo();
    CVideoWallSceneSubWndInfo sub = Sub(1, WALL_SUBWND_LIVE);
    WallWndInfo dlg(sub, info, f.Pane(1));
    SimControl::ForceResult("VideoWallGetWndDeCodeInfo", SVC_ERR_FAILED);
    dlg.findChild<QPushButton*>(QStringLiteral("RefreshInfo"))->click();
    notices.Settle(1);
    QCOMPARE(notices.types, QList<int>{0});
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_FAILED)});
    // The old values survive a failed query, so labels may be cleared only once a reply has
    // arrived.
    QCOMPARE(Value(dlg, kAudio), QStringLiteral("G711"));
    QCOMPARE(Value(dlg, kTaskId), QStringLiteral("0x000000FF"));
}

void TstWallWndInfo::refreshClearsFirst()
{
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    CVideoWallWndDeCodeInfo bare;
    bare.nStreamState = 2;
    bare.strAudio = "AAC";
    QVERIFY(SimControl::SetWndDecodeInfo(kDcWall, 3, 1, bare));
    CVideoWallWndDeCodeInfo info = FullInfo();
    CVideoWallSceneSubWndInfo sub = Sub(1, WALL_SUBWND_LIVE);
    WallWndInfo dlg(sub, info, f.Pane(1));
    // Confirms the label was filled, so that finding it empty after Refresh proves it was cleared.
    QCOMPARE(Value(dlg, kFrameRate), QStringLiteral("25"));
    dlg.OnRefresh();
    QCOMPARE(Value(dlg, kStreamState), QStringLiteral("Establishing"));
    QCOMPARE(Value(dlg, kAudio), QStringLiteral("AAC"));
    // These are members the bare record leaves at their defaults; any text here would be left over
    // from FullInfo().
    for (Field fld : {kTaskId, kSourcePort, kFrameRate, kResolution, kLossRate, kVideo, kEncDevice})
        QCOMPARE(Value(dlg, fld), QString());
    QCOMPARE(Value(dlg, kWndId), QStringLiteral("3"));
    // The fallback for index 1 would read "2", so "1" can only come from the reply.
    QCOMPARE(Value(dlg, kSplitId), QStringLiteral("1")); // the split id the stand-in reports
}

void TstWallWndInfo::noWindowDoesNothing()
{
    QWidget parent;
    CVideoWallWndDeCodeInfo info = FullInfo();
    CVideoWallSceneSubWndInfo sub = Sub(0, WALL_SUBWND_LIVE);
    // A plain widget as parent gives the dialog no wall window, so it has nothing to query or
    // list, but it still shows the record it was handed.
    WallWndInfo dlg(sub, info, &parent);
    QVERIFY(!dlg.GetScreen());
    QCOMPARE(Value(dlg, kWndId), QString());
    QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("combPublic"))->count(), 0);
    SimControl::ClearCalls();
    dlg.OnRefresh();
    // Called directly because the empty list has no entry whose selection could trigger it.
    dlg.OnCurIndexChanged(1);
    QVERIFY(SimControl::CallsOf("VideoWallGetWndDeCodeInfo").empty());
    QCOMPARE(Value(dlg, kAudio), QStringLiteral("G711"));
}

void TstWallWndInfo::failedOpenShowsText()
{
    Notices notices;
    WallFixture f;
    QVERIFY(f.Open(kDcWall, 3));
    SimControl::ForceResult("VideoWallGetWndDeCodeInfo", SVC_ERR_FAILED, 1);
    bool opened = false;
    // If the slot did open a modal dialog, its nested event loop would run this timer, which
    // records the fact and closes the dialog so the test cannot hang.
    QTimer::singleShot(0, f.screen.get(), [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            opened = true;
            w->close();
        }
    });
    QVERIFY(QMetaObject::invokeMethod(f.Pane(1), "OnWndInfo"));
    // Checked before Settle() so that only a dialog opened inside the slot call can have set the
    // flag.
    QVERIFY(!opened);
    notices.Settle(1);
    QCOMPARE(notices.texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_FAILED)});
}

HALVERN_TEST_MAIN(TstWallWndInfo)
#include "tst_wall_wnd_info.moc"
} // namespace tst_wall_wnd_info
