// A pane's mouse input, pane drags and drops against the stand-in and its media engine,
// on an X screen: which clicks select and where presses go, when a drag starts and
// what it carries, which drags a pane takes and what each drop does.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "smart_search.h"
#include "svc_settings.h"
#include "test_main.h"
#include "tst_pane_mouse_support.h"
#include "tst_playback_mgr_ts.h"
#include "ui_video_play_ctrl.h"
#include "video_play_ctrl.h"
#include "video_play_status_bean.h"
#include "video_ptz_manager.h"
#include "video_seq_display.h"

namespace tst_pane_mouse_drop {

using namespace panemouse;

namespace {

// The payloads of the drags a pane may meet, by name.
QMimeData* Payload(const QString& kind, int screen = 0, int id = 2)
{
    // The caller owns the returned object, which is why the tests hold it in a unique_ptr. The
    // screen argument matters to the pane kind alone, and the other kinds ignore both numbers.
    auto* data = new QMimeData;
    if (kind == "pane") {
        data->setProperty("type", 1001);
        data->setProperty("screenId", screen);
        data->setProperty("id", id);
    } else if (kind == "urls") {
        data->setUrls({QUrl::fromLocalFile("/tmp/a.ts")});
    } else if (kind == "checked") {
        // The payload carries the list as a plain address in its id property, so the list is
        // static and stays valid after this function returns.
        static QList<qlonglong> ids{1, 2};
        data->setProperty("type", 1004);
        data->setProperty("id", qlonglong(reinterpret_cast<quintptr>(&ids)));
        data->setProperty("nCount", 2);
        data->setProperty("lNodeType", 0x10000000);
    } else if (kind == "module") {
        data->setProperty("type", QStringLiteral("NormalCentralFrameBg"));
        data->setProperty("id", 1);
    } else {
        data->setProperty("type", 1002);
        // Base 0 lets the kind be written in decimal or hex: "8" gives 8 and "0x4000" gives 16384.
        // A kind that is no number would become node type 0.
        data->setProperty("lNodeType", kind.toInt(nullptr, 0));
        data->setProperty("id", qlonglong(MakeChnId(3, 1)));
        data->setProperty("nCount", 0);
    }
    return data;
}

// Enter then, when taken, drop; returns whether the enter was accepted.
bool DragOnto(QWidget* pane, QMimeData* data, bool drop = true)
{
    // The event lives on the stack and sendEvent delivers it synchronously, so the pane's answer
    // can be read from it straight away.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &enter);
    // An enter counts as taken only if the pane leaves the drop action at Move. Accepting with
    // Copy is reported as a refusal.
    if (enter.dropAction() != Qt::MoveAction)
        return false;
    if (!enter.isAccepted() || !drop)
        return enter.isAccepted();
    // The drop's own outcome is not returned. True only says that the enter was taken, so callers
    // check signals or library calls to see what the drop did.
    QDropEvent dropped(QPointF(20, 20), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &dropped);
    return true;
}

// Stands in for the real drag while it lives, so a drag start is recorded and no drag loop runs in
// the test.
struct DragCatcher {
    DragCatcher()
    {
        // The runner is set on the class, not on one pane, and the lambda captures this catcher.
        // The destructor must therefore replace it before the catcher is gone.
        VideoPlay::SetDragRunner([this](VideoPlay*, QMimeData* data) {
            QVariantList props;
            // The values are read during the call and kept in this order, so a recorded drag reads
            // as type, screen, pane id, and the payload itself need not outlive the call.
            for (const char* name : {"type", "screenId", "id"})
                props << data->property(name);
            drags << props;
        });
    }
    ~DragCatcher() { VideoPlay::SetDragRunner(VideoPlay::DragRunner()); }
    QList<QVariantList> drags;
};

} // namespace

// Qt Test runs init and cleanup around each test function, and around each row of those with a
// data table, so no row sees the calls or settings of the one before.
class TstPaneMouseDrop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();
    void dragPayload();
    void rightButtonOnlySelects();
    void pressesGoToGridOrPtz_data();
    void pressesGoToGridOrPtz();
    void doubleClick();
    void dragStart_data();
    void dragStart();
    void dragEnter_data();
    void dragEnter();
    void dropPane_data();
    void dropPane();
    void dropNodes();
    void dropUrls_data();
    void dropUrls();
    void droppedTsShowsFrames();

private:
    // Outlives the panes, which are locals of the test functions and are destroyed before cleanup
    // resets the site.
    std::unique_ptr<TestSite> m_site;
};

// A failed check here makes Qt Test skip the test body, so the tests can rely on a valid site with
// a completed login.
void TstPaneMouseDrop::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstPaneMouseDrop::cleanup()
{
    // Flushing comes before the reset, so that what is still pending is handled while the site
    // exists.
    SimControl::FlushEvents();
    m_site.reset();
}

void TstPaneMouseDrop::dragPayload()
{
    // The screen comes first and the pane id second; two different numbers would expose a swap.
    std::unique_ptr<QMimeData> data(VideoPlay::BuildDragData(10, 7));
    QCOMPARE(data->property("type").toInt(), 1001);
    QCOMPARE(data->property("screenId").toInt(), 10);
    QCOMPARE(data->property("id").toInt(), 7);
    // The payload has dynamic properties only. With no MIME format on it, the values cannot be
    // read through the usual format calls.
    QVERIFY(data->formats().isEmpty());
}

// A right click must select the pane once, on the press, without reaching the PTZ manager. The
// left press afterwards shows that the same position does reach it.
void TstPaneMouseDrop::rightButtonOnlySelects()
{
    VideoPlay pane(true, 3, 0);
    QSignalSpy clicked(&pane, &VideoPlay::click_pane);
    SendMouse(&pane, QEvent::MouseButtonPress, QPoint(30, 40), Qt::RightButton, Qt::RightButton);
    SendMouse(&pane, QEvent::MouseButtonRelease, QPoint(30, 40), Qt::RightButton, Qt::NoButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 3);
    // A default QPoint is (0, 0), so the click at (30, 40) would show up here if the manager had
    // been told of it.
    QCOMPARE(pane.GetPtzManager()->GetPressPoint(), QPoint());
    QCOMPARE(pane.GetPtzManager()->GetReleasePoint(), QPoint());

    SendMouse(&pane, QEvent::MouseButtonPress, QPoint(30, 40), Qt::LeftButton, Qt::LeftButton);
    // The count goes from 1 to 2: the right release added nothing, and a left press selects as
    // well.
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(pane.GetPtzManager()->GetPressPoint(), QPoint(30, 40));
}

// Presses go to the grid only when one is attached and drawing is on. An attached grid that is not
// drawing leaves them to the PTZ manager.
void TstPaneMouseDrop::pressesGoToGridOrPtz_data()
{
    QTest::addColumn<bool>("attach");
    QTest::addColumn<bool>("drawing");
    QTest::addColumn<bool>("toGrid");
    QTest::newRow("no grid") << false << false << false;
    QTest::newRow("grid not drawing") << true << false << false;
    QTest::newRow("drawing grid") << true << true << true;
}

void TstPaneMouseDrop::pressesGoToGridOrPtz()
{
    QFETCH(bool, attach);
    QFETCH(bool, drawing);
    QFETCH(bool, toGrid);
    VideoPlay pane(false, 0, 1);
    pane.resize(440, 360);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QVERIFY(PlayRecording(pane));
    CSmartSearch grid;
    if (attach)
        pane.AttachSmartSearch(true, &grid);
    if (drawing)
        pane.SetSmartAreaDrawing(true);
    // Playing and attaching have already made library calls, and only those caused by the mouse
    // should be counted.
    SimControl::ClearCalls();
    SendMouse(&pane, QEvent::MouseButtonPress, QPoint(50, 60), Qt::LeftButton, Qt::LeftButton);
    // Released at another point than the press, so that the two stored points can be told apart
    // below.
    SendMouse(&pane, QEvent::MouseButtonRelease, QPoint(70, 80), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(CountOf("AvMouseLBtnDown", pane), toGrid ? 1 : 0);
    QCOMPARE(CountOf("AvMouseLBtnUp", pane), toGrid ? 1 : 0);
    // The two receivers exclude each other: when the grid gets the press, the PTZ manager's point
    // stays at its default (0, 0).
    QCOMPARE(pane.GetPtzManager()->GetPressPoint(), toGrid ? QPoint() : QPoint(50, 60));
    QCOMPARE(pane.GetPtzManager()->GetReleasePoint(), toGrid ? QPoint() : QPoint(70, 80));
}

void TstPaneMouseDrop::doubleClick()
{
    VideoPlay pane(true, 5, 0);
    QSignalSpy doubled(&pane, &VideoPlay::double_click_pane);
    // The right button goes first, while the double-click flag is still clear. After the left
    // double click the flag would be set and prove nothing.
    SendMouse(&pane, QEvent::MouseButtonDblClick, QPoint(10, 10), Qt::RightButton, Qt::RightButton);
    QCOMPARE(doubled.count(), 0);
    QVERIFY(!pane.GetPtzManager()->IsDoubleClicked());
    SimControl::ClearCalls();
    SendMouse(&pane, QEvent::MouseButtonDblClick, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(doubled.count(), 1);
    QCOMPARE(doubled.at(0).at(0).toInt(), 5);
    QVERIFY(pane.GetPtzManager()->IsDoubleClicked());
    QCOMPARE(CountOf("AvRefreshDisplay", pane), 1);
    // The next press clears the PTZ manager's double-click flag.
    SendMouse(&pane, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!pane.GetPtzManager()->IsDoubleClicked());
}

// The distance is measured as horizontal plus vertical travel. With a start distance of 10, the
// first row moves (5, 4), a sum of 9, and the second (5, 5), a sum of 10, which starts the drag.
// Subtracting d / 2 keeps the sums exact for odd distances too.
void TstPaneMouseDrop::dragStart_data()
{
    const int d = QApplication::startDragDistance();
    QTest::addColumn<bool>("play");
    QTest::addColumn<bool>("zoom");
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<bool>("drags");
    QTest::newRow("idle, short of the distance") << false << false << QPoint(d / 2, d - d / 2 - 1) << false;
    QTest::newRow("idle, horizontal plus vertical reach it") << false << false << QPoint(d / 2, d - d / 2) << true;
    QTest::newRow("playing, straight down") << true << false << QPoint(0, d) << true;
    // Three times the distance on both axes, so that only digital zoom can be the reason why no
    // drag starts.
    QTest::newRow("playing, digital zoom takes the move") << true << true << QPoint(d * 3, d * 3) << false;
}

void TstPaneMouseDrop::dragStart()
{
    QFETCH(bool, play);
    QFETCH(bool, zoom);
    QFETCH(QPoint, move);
    QFETCH(bool, drags);
    VideoPlay pane(true, 6, 3);
    pane.resize(400, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    if (play)
        QVERIFY(PlayLive(pane, kGate));
    if (zoom) {
        // The slot is called by name, and invokeMethod returns false if the pane has no such slot,
        // so a renamed slot fails here.
        QVERIFY(QMetaObject::invokeMethod(&pane, "onClickZoom"));
        QCOMPARE(pane.GetPlayState().nDigitalZoom, 1);
    }
    // Installed before the press, so that no move can start a real drag, and declared after the
    // pane, so the runner is cleared before the pane is destroyed.
    DragCatcher catcher;
    const QPoint press(100, 100);
    SendMouse(&pane, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    // A move without the left button never drags.
    SendMouse(&pane, QEvent::MouseMove, press + move, Qt::NoButton, Qt::NoButton);
    QVERIFY(catcher.drags.isEmpty());
    // Same position as the move before; only the held left button differs.
    SendMouse(&pane, QEvent::MouseMove, press + move, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(catcher.drags.size(), drags ? 1 : 0);
    if (drags)
        QCOMPARE(catcher.drags.at(0), (QVariantList{1001, 3, 6}));
}

void TstPaneMouseDrop::dragEnter_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("pane of the same screen") << "pane" << 0 << true;
    QTest::newRow("pane of another screen") << "pane" << 2 << false;
    QTest::newRow("files") << "urls" << 0 << true;
    for (const char* node : {"1", "4", "8", "1024", "2048", "0x4000", "0x100000"})
        QTest::newRow(qPrintable(QString("node %1").arg(node))) << node << 0 << true;
    // Node types which the pane must turn away at the enter, so that no drop follows.
    for (const char* node : {"16", "32", "64", "2"})
        QTest::newRow(qPrintable(QString("node %1").arg(node))) << node << 0 << false;
    QTest::newRow("checked channels") << "checked" << 0 << false;
    QTest::newRow("module button") << "module" << 0 << false;
}

void TstPaneMouseDrop::dragEnter()
{
    QFETCH(QString, kind);
    QFETCH(int, screen);
    QFETCH(bool, accepted);
    // The pane sits on screen 0, so a pane payload with screen 0 matches and one with screen 2
    // does not.
    VideoPlay pane(true, 0, 0);
    std::unique_ptr<QMimeData> data(Payload(kind, screen));
    QCOMPARE(DragOnto(&pane, data.get(), false), accepted);
}

// The target is pane 1, so a dragged id of 1 means the pane was dropped onto itself.
void TstPaneMouseDrop::dropPane_data()
{
    QTest::addColumn<int>("dragged");
    QTest::addColumn<bool>("zoomChecked");
    QTest::addColumn<bool>("swaps");
    QTest::newRow("another pane") << 2 << false << true;
    QTest::newRow("the pane itself") << 1 << false << false;
    QTest::newRow("onto a zooming pane") << 2 << true << false;
}

void TstPaneMouseDrop::dropPane()
{
    QFETCH(int, dragged);
    QFETCH(bool, zoomChecked);
    QFETCH(bool, swaps);
    VideoPlay pane(true, 1, 0);
    // Only the button's checked state is set; nothing plays and no zoom runs in the library. That
    // state alone has to stop the swap.
    pane.GetCtrl()->ui->btnZoom->setChecked(zoomChecked);
    QSignalSpy swapped(&pane, &VideoPlay::swap_wnd);
    std::unique_ptr<QMimeData> data(Payload("pane", 0, dragged));
    // The enter is taken in all three rows. Where no swap is due, it is the drop that does
    // nothing.
    QVERIFY(DragOnto(&pane, data.get()));
    QCOMPARE(swapped.count(), swaps ? 1 : 0);
    if (swaps)
        QCOMPARE(swapped.at(0), (QVariantList{dragged, 1}));
}

void TstPaneMouseDrop::dropNodes()
{
    VideoPlay pane(true, 4, 0);
    QList<std::list<CHN_ID>> groups;
    // The signal passes its list by reference, so the lambda stores a copy to compare later.
    connect(&pane, &VideoPlay::play_group, this, [&](std::list<CHN_ID>& chns) { groups << chns; });
    QSignalSpy video(&pane, &VideoPlay::play_videochn);
    QSignalSpy audio(&pane, &VideoPlay::play_audio);
    const qlonglong big = MakeChnId(7, 1);

    // Organisations, devices and device groups play their channel list as 64-bit ids.
    for (int type : {0x1, 0x4, 0x100000}) {
        std::unique_ptr<QMimeData> data(Payload(QString::number(type)));
        // The list mixes a 64-bit number, a numeric string and plain text. They should arrive as
        // big, 12 and 0: text that is no number becomes 0 and keeps its place in the list.
        data->setProperty("chnList", QVariantList{big, QString("12"), QString("not an id")});
        QVERIFY(DragOnto(&pane, data.get()));
    }
    QCOMPARE(groups.size(), 3);
    for (const std::list<CHN_ID>& chns : groups)
        QCOMPARE(chns, (std::list<CHN_ID>{big, 12, 0}));

    std::unique_ptr<QMimeData> channel(Payload("8"));
    // Replaces the id that Payload filled in, so the value checked below can only come from this
    // drop.
    channel->setProperty("id", big);
    QVERIFY(DragOnto(&pane, channel.get()));
    QCOMPARE(video.count(), 1);
    QCOMPARE(video.at(0).at(0).toInt(), 4);
    QCOMPARE(video.at(0).at(1).value<CHN_ID>(), big);

    // Both node types end in the same audio signal, one for each drop.
    for (int type : {1024, 2048}) {
        std::unique_ptr<QMimeData> data(Payload(QString::number(type)));
        data->setProperty("id", big);
        QVERIFY(DragOnto(&pane, data.get()));
    }
    QCOMPARE(audio.count(), 2);
    QCOMPARE(audio.at(1).at(0).value<CHN_ID>(), big);

    std::unique_ptr<QMimeData> sequence(Payload("0x4000"));
    sequence->setProperty("id", 2);
    QVERIFY(DragOnto(&pane, sequence.get()));
    // The sequence id is awaited, not read at once, because it may be set some time after the drop
    // returns.
    QTRY_COMPARE_WITH_TIMEOUT(pane.GetSeqDisplay()->GetSeqId(), COMMON_ID(2), kServiceWaitMs);
    // Unchanged from the earlier drops: a sequence starts neither a channel group nor a single
    // channel through these signals.
    QCOMPARE(groups.size(), 3);
    QCOMPARE(video.count(), 1);
    pane.GetSeqDisplay()->Stop();
}

// An empty played name means that no file may be played, and the logged text is then the reason
// expected in the log.
void TstPaneMouseDrop::dropUrls_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("played");
    QTest::addColumn<QString>("logged");
    QTest::newRow("capital suffix") << QStringList{"clip.TS"} << "clip.TS" << QString();
    QTest::newRow("only the first of several") << QStringList{"first.ts", "second.ts"} << "first.ts" << QString();
    // Only the first file is looked at. The playable second one must not be picked in its place.
    QTest::newRow("another suffix first") << QStringList{"clip.mp4", "second.ts"} << QString()
                                          << "File suffix [mp4] is not ts";
    QTest::newRow("not a local file") << QStringList{"http://example.invalid/clip.ts"} << QString()
                                      << "File name is empty";
}

void TstPaneMouseDrop::dropUrls()
{
    QFETCH(QStringList, files);
    QFETCH(QString, played);
    QFETCH(QString, logged);
    QTemporaryDir dir;
    VideoPlay pane(true, 0, 0);
    QList<QUrl> urls;
    // Names with a scheme are used as they are; the others become paths inside the temporary
    // directory. The files are never created, since only the path handed to the library is
    // checked.
    for (const QString& f : files)
        urls << (f.contains("://") ? QUrl(f) : QUrl::fromLocalFile(dir.filePath(f)));
    auto* data = new QMimeData;
    std::unique_ptr<QMimeData> owner(data);
    data->setUrls(urls);
    // A URL list counts whatever else the drag carries, unless it is a pane.
    data->setProperty("type", 1002);
    // Node type 8 alone would play a channel, as in dropNodes, so the empty play_videochn spy
    // proves that the URL list won.
    data->setProperty("lNodeType", 8);
    QSignalSpy video(&pane, &VideoPlay::play_videochn);
    SimControl::ClearCalls();
    // Enter and drop go through in all rows, even when nothing can be played; the file is judged
    // at the drop.
    QVERIFY(DragOnto(&pane, data));
    QCOMPARE(video.count(), 0);
    const auto calls = CallsWith("AvFilePlay", Wnd(pane));
    if (played.isEmpty()) {
        QVERIFY(calls.empty());
        QVERIFY(TestSite::Logged(3, logged));
    } else {
        QCOMPARE(int(calls.size()), 1);
        // The call's arguments are the window, a space and the full path, with the case of the
        // file name kept.
        QCOMPARE(QString::fromStdString(calls.front().args), QString::fromStdString(Wnd(pane)) + " " + dir.filePath(played));
    }
}

// Unlike dropUrls, this drops a real file and follows it through to rendered frames, so the pane
// has to be on screen.
void TstPaneMouseDrop::droppedTsShowsFrames()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("dropped.ts");
    QVERIFY(pbmgr::WriteTestTs(file, 20));
    VideoPlay pane(true, 0, 0);
    pane.resize(320, 240);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    auto* data = new QMimeData;
    std::unique_ptr<QMimeData> owner(data);
    data->setUrls({QUrl::fromLocalFile(file)});
    QVERIFY(DragOnto(&pane, data));
    // Waits for more than two frames, so a single first picture is not enough to pass.
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(pane.GetPlayWnd()) > 2, kServiceWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(pane.GetPlayState().nPlayType, int(VIDEO_PLAY_SPEED_OR_FILE), kServiceWaitMs);
}

HALVERN_TEST_MAIN(TstPaneMouseDrop)
#include "tst_pane_mouse_drop.moc"
} // namespace tst_pane_mouse_drop
