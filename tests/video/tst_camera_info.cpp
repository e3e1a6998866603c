// The camera information panel against the stand-in: its form, the title and the five
// values for playing, idle and failing panes, the loss reset, the refresh while shown,
// and the grid opening it centred and re-binding it to the selected pane.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "svc_devices.h"
#include "test_main.h"
#include "tst_video_manager_fixture.h"
#include "ui_video_camera_info.h"
#include "video_camera_info.h"
#include "widget_title.h"
#include "test_site.h"

namespace tst_camera_info {

using namespace grid_test;

namespace {

// Opens the grid's information panel on panes in different states and compares its texts with
// pinned figures or with what the service reports. A typical test builds a Grid, starts a pane
// with PlayAndWait, prepares results through SimControl and calls OnViewCameraInfo, which binds
// the panel to a pane index and starts its timer. Refresh ticks are mostly fired by calling
// OnUpdateTimeout directly, so the tests need not wait for the interval. A shown panel stores and
// displays what UpdateInfo gives it, while a hidden one ignores the update and lets its timer run
// out.
QString ChannelName(CHN_ID chn)
{
    CChannelBean channel;
    CServiceManager::GetInstance()->GetChnInfo(chn, channel);
    return QString::fromStdString(channel.strName);
}

// The title and the five values as the panel shows them.
QStringList Shown(VideoCameraInfo& info)
{
    Ui::VideoCameraInfo* ui = info.GetForm();
    // The order is title, frame rate, resolution, bit rate, encoding, loss; the expected lists in
    // values_data depend on it.
    return {ui->widgetTitle->GetTitle(), ui->labFrameRate->text(), ui->labResolution->text(), ui->labBitRate->text(),
        ui->labEncForm->text(), ui->labPLR->text()};
}

} // namespace

// Qt Test runs init and cleanup around every data row, so each row logs in to its own site. A
// function ending in _data supplies the rows for the function of the same name.
class TstCameraInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();
    void form();
    void values_data();
    void values();
    void liveFigures();
    void followsTheConfiguredEncoding_data();
    void followsTheConfiguredEncoding();
    void nothingPlaysForAKnownChannel();
    void resetLoss_data();
    void resetLoss();
    void resetLossOfAPlayingWindow();
    void hiddenPanelStoresNothing();
    void refreshWhileShown();
    void closing();
    void gridOpensCentred();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstCameraInfo::init()
{
    UseSmallMediaClips();
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstCameraInfo::cleanup()
{
    SimControl::FlushEvents();
    m_site.reset();
}

// Checks a panel straight from its constructor, without a grid: hidden, values empty, timer idle.
// Opening it is what fills the texts and starts the refresh.
void TstCameraInfo::form()
{
    VideoCameraInfo info;
    QCOMPARE(info.objectName(), QStringLiteral("WidgetBK"));
    QCOMPARE(info.size(), QSize(360, 210));
    // The width is fixed at 360 because both limits agree on it; the height may shrink from 210 to
    // 180.
    QCOMPARE(info.minimumSize(), QSize(360, 180));
    QCOMPARE(info.maximumSize(), QSize(360, 210));
    // The mask cuts the window type out of the flags. Without it the frameless hint, checked next,
    // would make the comparison fail.
    QCOMPARE(info.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(info.windowFlags() & Qt::FramelessWindowHint);
    Ui::VideoCameraInfo* ui = info.GetForm();
    // The object names differ from the member names of the form, so findChild with a member name
    // such as btnCloseDlg would not find the button. Code reaches it through the form's pointer
    // instead.
    QCOMPARE(ui->widget->objectName(), QStringLiteral("PanelBackgroud5"));
    QCOMPARE(ui->btnResetPLR->objectName(), QStringLiteral("CommandLinkBtn"));
    QCOMPARE(ui->btnCloseDlg->objectName(), QStringLiteral("btnOk"));
    QCOMPARE(ui->btnResetPLR->text(), QStringLiteral("Reset"));
    QCOMPARE(ui->btnCloseDlg->text(), QStringLiteral("Close"));
    QCOMPARE(ui->btnResetPLR->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(ui->frame->frameShape(), QFrame::NoFrame);
    QVERIFY(ui->widgetTitle->GetMaxButton()->isHidden());
    const QList<QPair<QLabel*, QString>> captions = {{ui->label, "Frame Rate"}, {ui->label_2, "Resolution"},
        {ui->label_3, "Bit Rate"}, {ui->label_5, "Video Compression"}, {ui->label_7, "Packet Loss Rate"}};
    for (const auto& caption : captions)
        QCOMPARE(caption.first->text(), caption.second);
    for (QLabel* value : {ui->labFrameRate, ui->labResolution, ui->labBitRate, ui->labEncForm, ui->labPLR}) {
        QVERIFY(value->text().isEmpty());
        QCOMPARE(value->maximumSize(), QSize(100, 22));
    }
    QVERIFY(info.isHidden());
    QVERIFY(!info.GetTimer()->isActive());
}

void TstCameraInfo::values_data()
{
    QTest::addColumn<QString>("fault"); // operation forced to fail
    QTest::addColumn<int>("loss");
    QTest::addColumn<bool>("idle");
    QTest::addColumn<QStringList>("expected"); // "<name>": the channel's name; "<enc>": the engine's
    // Loss is counted in hundredths of a percent, so 25 reads 0.25%; 2000000 bits per second read
    // 2.00Mbps.
    QTest::newRow("playing") << "" << 25 << false
                             << QStringList{"<name>", "25fps", "1920x1080", "2.00Mbps", "<enc>", "0.25%"};
    QTest::newRow("no loss") << "" << 0 << false
                             << QStringList{"<name>", "25fps", "1920x1080", "2.00Mbps", "<enc>", "0.00%"};
    // A loss of -1 stands for unknown and gives dashes, while 0 is a real figure and gives 0.00%.
    QTest::newRow("loss unknown") << "" << -1 << false
                                  << QStringList{"<name>", "25fps", "1920x1080", "2.00Mbps", "<enc>", "--"};
    // The pane index is 2 and the title counts from 1, hence Window 3. Figures are pinned for this
    // window too, but an idle pane must not show them.
    QTest::newRow("idle pane") << "" << 25 << true << QStringList{"Window 3", "--", "--", "--", "--", "--"};
    // Without channel information the panel falls back to the idle display, although the pane is
    // playing.
    QTest::newRow("channel unknown")
        << "GetChnInfo" << 25 << false << QStringList{"Window 3", "--", "--", "--", "--", "--"};
    // Failing statistics blank all five values, including resolution and encoding, which have
    // calls of their own. The title stays.
    QTest::newRow("statistics fail")
        << "AvVideoGetStatistics" << 25 << false << QStringList{"<name>", "--", "--", "--", "--", "--"};
    // The two single failures differ in what they leave behind: an unknown encoding gives an empty
    // text, an unknown picture size gives dashes. The other values are unaffected.
    QTest::newRow("encode type fails")
        << "AvVideoGetEncodeType" << 25 << false
        << QStringList{"<name>", "25fps", "1920x1080", "2.00Mbps", "", "0.25%"};
    QTest::newRow("picture size fails")
        << "AvVideoGetPictureSize" << 25 << false
        << QStringList{"<name>", "25fps", "--", "2.00Mbps", "<enc>", "0.25%"};
}

// The order of steps matters: play, pin the figures, resolve the placeholders, force the fault,
// and open the panel last, so that its first update already meets the fault.
void TstCameraInfo::values()
{
    QFETCH(QString, fault);
    QFETCH(int, loss);
    QFETCH(bool, idle);
    QFETCH(QStringList, expected);
    Grid g;
    VideoPlay* pane = g.Pane(2);
    if (!idle)
        QVERIFY(PlayAndWait(pane, kPlainCamera));
    SimControl::PinStatistics(pane->GetPlayWnd(), 2000000, 25, loss, 1920, 1080);
    // Rows for an idle pane contain no "<enc>", so the value left here when nothing plays does not
    // affect them.
    int encode = 3;
    CServiceManager::GetInstance()->AvVideoGetEncodeType(pane->GetPlayWnd(), encode);
    // The placeholders are replaced before the fault is forced, because these lookups use
    // GetChnInfo and AvVideoGetEncodeType, which some rows make fail.
    for (QString& text : expected) {
        text.replace("<name>", ChannelName(kPlainCamera));
        text.replace("<enc>", VideoCameraInfo::GetEncodeTypeText(encode));
    }
    if (!fault.isEmpty())
        SimControl::ForceResult(fault.toStdString(), 5);
    VideoCameraInfo& info = *g.grid->GetCameraInfoPanel();
    g.grid->OnViewCameraInfo(2);
    QCOMPARE(Shown(info), expected);
    // The panel keeps the pane's channel even where the title fell back to the window number.
    QCOMPARE(info.GetChnId(), pane->GetPlayState().lChnId);
    QCOMPARE(info.GetPlayWnd(), pane->GetPlayWnd());
    QCOMPARE(info.GetWndId(), 2);
    QCOMPARE(info.GetPlayType(), pane->GetPlayState().nPlayType);
    QVERIFY(info.GetTimer()->isActive());
    QCOMPARE(info.GetTimer()->interval(), 2000);
}

void TstCameraInfo::liveFigures()
{
    // Without pinned figures the texts are those the pane toolbar's functions give.
    Grid g;
    VideoPlay* pane = g.Pane(0);
    QVERIFY(PlayAndWait(pane, kPlainCamera));
    VideoCameraInfo& info = *g.grid->GetCameraInfoPanel();
    g.grid->OnViewCameraInfo(0);
    QString resolution;
    QCOMPARE(VideoCameraInfo::GetResolutionText(pane->GetPlayWnd(), resolution), 0);
    QCOMPARE(info.GetForm()->labResolution->text(), resolution);
    // The bit rate is not pinned here and may vary, so only its unit is checked.
    QVERIFY(info.GetForm()->labBitRate->text().endsWith("kbps") || info.GetForm()->labBitRate->text().endsWith("Mbps"));
    QVERIFY(info.GetForm()->labFrameRate->text().endsWith("fps"));
    QCOMPARE(info.GetForm()->widgetTitle->GetTitle(), ChannelName(kPlainCamera));
}

void TstCameraInfo::followsTheConfiguredEncoding_data()
{
    QTest::addColumn<int>("stream");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("encode");
    QTest::addColumn<QStringList>("shown");
    // Stream 0 is the main stream and 1 the sub stream; encodings 1 and 2 read H.264 and H.265.
    QTest::newRow("main 1080P H.264") << 0 << QSize(1920, 1080) << 1 << QStringList{"1920x1080", "H.264"};
    QTest::newRow("sub CIF H.265") << 1 << QSize(352, 288) << 2 << QStringList{"352x288", "H.265"};
}

// After the channel's encoding is saved, the panel shows what the camera now sends.
void TstCameraInfo::followsTheConfiguredEncoding()
{
    QFETCH(int, stream);
    QFETCH(QSize, size);
    QFETCH(int, encode);
    QFETCH(QStringList, shown);
    CServiceManager* svc = CServiceManager::GetInstance();
    tagVideoStreamInfoList list;
    QCOMPARE(svc->DevGetEncodeInfo(kPtzCamera, list), 0);
    // Both streams are changed whichever one the row plays, so a panel reading the wrong stream
    // would show the other row's values. Working on the list just read keeps its remaining fields
    // as they were.
    for (unsigned int i = 0; i < list.streamCount; ++i) {
        tagVideoStreamInfo& r = list.streams[i];
        if (int(r.streamType) == 0) {
            r.width = 1920;
            r.height = 1080;
            r.encodeFormat = 1;
        } else if (int(r.streamType) == 1) {
            r.width = 352;
            r.height = 288;
            r.encodeFormat = 2;
        }
    }
    QCOMPARE(svc->DevSetEncodeInfo(kPtzCamera, list), 0);
    SimControl::SetMediaStreamSize(stream, 0, 0);
    Grid g;
    VideoPlay* pane = g.Pane(0);
    QVERIFY(PlayAndWait(pane, kPtzCamera, stream));
    VideoCameraInfo& info = *g.grid->GetCameraInfoPanel();
    g.grid->OnViewCameraInfo(0);
    // The wait runs the event loop, so the panel's timer can refresh the text until the size
    // matches. The encoding is then read without a further wait.
    QTRY_COMPARE_WITH_TIMEOUT(info.GetForm()->labResolution->text(), shown[0], kServiceWaitMs);
    QCOMPARE(info.GetForm()->labEncForm->text(), shown[1]);
    // The start values match no expected result, so outputs left unwritten cannot pass.
    int w = 0, h = 0, e = -1;
    QCOMPARE(svc->AvVideoGetPictureSize(pane->GetPlayWnd(), w, h), 0);
    QCOMPARE(QSize(w, h), size);
    QCOMPARE(svc->AvVideoGetEncodeType(pane->GetPlayWnd(), e), 0);
    QCOMPARE(e, encode);
}

void TstCameraInfo::nothingPlaysForAKnownChannel()
{
    // Play type 0 asks the library nothing, even for a known channel on a playing window.
    Grid g;
    QVERIFY(PlayAndWait(g.Pane(0), kPlainCamera));
    VideoCameraInfo& info = *g.grid->GetCameraInfoPanel();
    // The panel has to be visible, because UpdateInfo stores nothing in a hidden one.
    info.show();
    // Cleared after the play has started, so that calls made while starting it are not counted
    // against the panel.
    SimControl::ClearCalls();
    // Window index 5 gives the title Window 6. The play type overrides the valid channel and the
    // playing window passed with it.
    info.UpdateInfo(kPlainCamera, g.Pane(0)->GetPlayWnd(), 5, VIDEO_PLAY_NONE);
    QCOMPARE(Shown(info), (QStringList{"Window 6", "--", "--", "--", "--", "--"}));
    // The sum is 0 only if neither operation was called.
    QCOMPARE(CallCount("GetChnInfo") + CallCount("AvVideoGetStatistics"), size_t(0));
    QCOMPARE(info.GetChnId(), kPlainCamera);
}

void TstCameraInfo::resetLoss_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("after");
    QTest::newRow("reset") << 0 << "0.00%";
    QTest::newRow("refused") << 5 << "0.25%";
}

void TstCameraInfo::resetLoss()
{
    QFETCH(int, code);
    QFETCH(QString, after);
    Grid g;
    VideoPlay* pane = g.Pane(1);
    QVERIFY(PlayAndWait(pane, kPlainCamera));
    // Pinning a loss of 25 gives a known text before the reset. The expected 0.00% after the later
    // refresh shows that the reset also clears the pinned loss.
    SimControl::PinStatistics(pane->GetPlayWnd(), 2000000, 25, 25, 1920, 1080);
    VideoCameraInfo& info = *g.grid->GetCameraInfoPanel();
    g.grid->OnViewCameraInfo(1);
    QCOMPARE(info.GetForm()->labPLR->text(), QStringLiteral("0.25%"));
    if (code != 0)
        SimControl::ForceResult("AvVideoResetLostPacketRate", code);
    SimControl::ClearCalls();
    info.GetForm()->btnResetPLR->click();
    QCOMPARE(CallCount("AvVideoResetLostPacketRate", pane->GetPlayWnd()), size_t(1));
    // Read before OnUpdateTimeout is called, so the click itself must have changed the label, or
    // left it alone when refused.
    QCOMPARE(info.GetForm()->labPLR->text(), after);
    // The next refresh shows what the library now reports.
    info.OnUpdateTimeout();
    QCOMPARE(info.GetForm()->labPLR->text(), after);
}

// Works on the service without the panel and without pinned figures, so the loss is the one the
// playing source reports.
void TstCameraInfo::resetLossOfAPlayingWindow()
{
    Grid g;
    VideoPlay* pane = g.Pane(0);
    QVERIFY(PlayAndWait(pane, kPlainCamera));
    CServiceManager* svc = CServiceManager::GetInstance();
    CStreamStatBean stat;
    QCOMPARE(svc->AvVideoGetStatistics(pane->GetPlayWnd(), stat), 0);
    QVERIFY(stat.nLossRate > 0);
    QCOMPARE(svc->AvVideoResetLostPacketRate(pane->GetPlayWnd()), 0);
    QCOMPARE(svc->AvVideoGetStatistics(pane->GetPlayWnd(), stat), 0);
    QCOMPARE(stat.nLossRate, 0);
    // A new play reports the source's loss again; a window playing nothing has none to reset.
    QVERIFY(StopAndWait(pane));
    // With nothing playing the reset answers 8 instead of 0.
    QCOMPARE(svc->AvVideoResetLostPacketRate(pane->GetPlayWnd()), 8);
    QVERIFY(PlayAndWait(pane, kPlainCamera));
    QCOMPARE(svc->AvVideoGetStatistics(pane->GetPlayWnd(), stat), 0);
    QVERIFY(stat.nLossRate > 0);
}

void TstCameraInfo::hiddenPanelStoresNothing()
{
    Grid g;
    QVERIFY(PlayAndWait(g.Pane(1), kPlainCamera));
    VideoCameraInfo& info = *g.grid->GetCameraInfoPanel();
    // Pane 0 is idle, so the panel is bound to window 0 and channel -1. The later checks look for
    // exactly these values to show that nothing was replaced.
    g.grid->OnViewCameraInfo(0);
    QCOMPARE(info.GetWndId(), 0);
    info.close();
    // The armed tick finds the panel hidden and stops the refresh.
    QVERIFY(info.GetTimer()->isActive());
    info.OnUpdateTimeout();
    QVERIFY(!info.GetTimer()->isActive());
    SimControl::ClearCalls();
    // The arguments describe a pane that really plays, so being hidden is the one reason for
    // ignoring them. The empty call list shows that the service is not asked either.
    info.UpdateInfo(kPlainCamera, g.Pane(1)->GetPlayWnd(), 1, VIDEO_PLAY_LIVE);
    QCOMPARE(info.GetWndId(), 0);
    QCOMPARE(info.GetChnId(), -1LL);
    QCOMPARE(info.GetPlayWnd(), g.Pane(0)->GetPlayWnd());
    QVERIFY(!info.GetTimer()->isActive());
    QVERIFY(SimControl::Calls().empty());
    // The grid's selection does not re-bind a hidden panel either.
    g.grid->SetSelPane(1);
    QCOMPARE(info.GetWndId(), 0);
}

void TstCameraInfo::refreshWhileShown()
{
    Grid g;
    VideoPlay* pane = g.Pane(0);
    QVERIFY(PlayAndWait(pane, kPlainCamera));
    SimControl::PinStatistics(pane->GetPlayWnd(), 500000, 12, 0, 640, 480);
    VideoCameraInfo& info = *g.grid->GetCameraInfoPanel();
    g.grid->OnViewCameraInfo(0);
    QCOMPARE(info.GetForm()->labBitRate->text(), QStringLiteral("500kbps"));
    // A tick refreshes with what the library reports now, and arms the next one.
    SimControl::PinStatistics(pane->GetPlayWnd(), 1000999, 30, 0, 640, 480);
    info.OnUpdateTimeout();
    // Kilobits are cut, not rounded: 1000999 / 1000 gives 1000. The value also still reads in
    // kbps, whereas 2000000 reads in Mbps.
    QCOMPARE(info.GetForm()->labBitRate->text(), QStringLiteral("1000kbps"));
    QCOMPARE(info.GetForm()->labFrameRate->text(), QStringLiteral("30fps"));
    QVERIFY(info.GetTimer()->isActive());
    // The selection moves: the panel follows.
    g.grid->SetSelPane(0);
    g.grid->SetSelPane(3);
    QCOMPARE(info.GetWndId(), 3);
    QCOMPARE(info.GetForm()->widgetTitle->GetTitle(), QStringLiteral("Window 4"));
    // Once hidden, a tick stops the refresh for good.
    info.hide();
    info.OnUpdateTimeout();
    QVERIFY(!info.GetTimer()->isActive());
    // The last binding survives hiding; the late tick stops the timer without touching it.
    QCOMPARE(info.GetWndId(), 3);
}

void TstCameraInfo::closing()
{
    Grid g;
    VideoCameraInfo& info = *g.grid->GetCameraInfoPanel();
    for (const char* how : {"close button", "title bar"}) {
        // Opened again on every pass, because the previous way of closing has hidden the panel.
        g.grid->OnViewCameraInfo(0);
        QVERIFY(info.isVisible());
        // Created anew after opening, so the count of 1 belongs to this one closing.
        QSignalSpy closed(&info, &VideoCameraInfo::wdtClosed);
        // QByteArray compares the text; comparing two char pointers would compare addresses.
        if (QByteArray(how) == "close button")
            info.GetForm()->btnCloseDlg->click();
        else
            emit info.GetForm()->widgetTitle->closeWdtSig();
        QVERIFY2(info.isHidden(), how);
        QCOMPARE(closed.count(), 1);
    }
}

void TstCameraInfo::gridOpensCentred()
{
    Grid g;
    // Away from the screen origin, global and grid coordinates differ, so a position computed
    // without mapToGlobal would fail.
    g.host.move(37, 21);
    g.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g.host));
    // Odd sizes fix the rounding: 803 / 2 = 401 and 599 / 2 = 299. A panel of 360x210 then starts
    // at (221, 194) inside the grid.
    g.host.resize(803, 599);
    QTRY_COMPARE_WITH_TIMEOUT(g.grid->size(), QSize(803, 599), kServiceWaitMs);
    VideoCameraInfo& info = *g.grid->GetCameraInfoPanel();
    // The pane's signal is emitted instead of calling the grid's slot, so the connection between
    // them is tested as well.
    emit g.Pane(1)->view_CameraInfo(1);
    QVERIFY(info.isVisible());
    const QPoint centre = g.grid->mapToGlobal(QPoint(803 / 2, 599 / 2));
    QCOMPARE(info.pos(), centre - QPoint(info.width() / 2, info.height() / 2));
    QCOMPARE(info.GetWndId(), 1);
    QCOMPARE(info.GetForm()->widgetTitle->GetTitle(), QStringLiteral("Window 2"));
}

HALVERN_TEST_MAIN(TstCameraInfo)
#include "tst_camera_info.moc"
} // namespace tst_camera_info
