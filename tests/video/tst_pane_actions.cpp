// A live pane's actions on the simulated site and its media engine: snapshots, local
// and central recording, sound and talk, manual alarm and VCA rule.
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <memory>

#include "manual_snap.h"
#include "manual_snap_item.h"
#include "test_main.h"
#include "ui_manual_snap_item.h"
#include "my_messag_box.h"
#include "notices.h"
#include "pane_worker.h"
#include "test_site.h"
#include "txt_err_code.h"
#include "ui_video_play_ctrl.h"
#include "video_play.h"
#include "video_play_ctrl.h"
#include "video_play_status_bean.h"

namespace tst_pane_actions {

namespace {
// The four ids share the first argument and differ in the second. kCamera and kFisheye are played
// in panes. kTalk is tied to kCamera through SimControl::SetTalkChannel where a test needs it, and
// kOtherTalk stands for a talk or broadcast that runs elsewhere.
const CHN_ID kCamera = MakeChnId(1, 1);
const CHN_ID kFisheye = MakeChnId(1, 3);
const CHN_ID kTalk = MakeChnId(1, 17);  // the recorder's audio channel
const CHN_ID kOtherTalk = MakeChnId(1, 18);

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

// ffprobe's codec and size of a file's first video stream; empty when it cannot read it.
QJsonObject ProbeVideo(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                        "stream=codec_name,width,height", "-of", "json", path});
    // waitForFinished also returns false when ffprobe cannot be started, so a machine without it
    // gives an empty object and the caller's codec comparison fails, instead of the test hanging.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QJsonObject();
    // ffprobe wraps its answer as {"streams": [...]}. Output without that key turns into an empty
    // array here, which the next line maps to an empty object.
    const QJsonArray streams = QJsonDocument::fromJson(p.readAllStandardOutput()).object().value("streams").toArray();
    return streams.isEmpty() ? QJsonObject() : streams.first().toObject();
}

// Reads the stored parameters first, so the fields not set here keep their values. Mode 0 makes a
// pane save its pictures directly, mode 1 opens the ManualSnap dialog. Format 1 is JPEG, and the
// interval is in seconds: 2 becomes a timer of 2000 ms.
void SetSnapshotSettings(int mode, int format = 1, int count = 3, int interval = 2)
{
    CSnapshotParam p;
    Svc()->GetSysConfig(SYS_CFG_SNAPSHOT, &p);
    p.nSnapMode = mode;
    p.nPicFormat = format;
    p.nContinuousCount = count;
    p.nInterval = interval;
    QCOMPARE(Svc()->SetSysConfig(SYS_CFG_SNAPSHOT, &p), 0);
}

// Reads the stored settings afresh at each call, so a test can see the pane change them while a
// dialog is open and put them back afterwards.
CSnapshotParam SnapshotSettings()
{
    CSnapshotParam p;
    Svc()->GetSysConfig(SYS_CFG_SNAPSHOT, &p);
    return p;
}

// Counts what the simulation has recorded under this name, including calls made by a test's own
// setup; use SimControl::ClearCalls() after the setup where that matters. The cast lets QCOMPARE
// take a plain int on the other side, as it needs equal types.
int Calls(const std::string& op) { return int(SimControl::CallsOf(op).size()); }

// The label keeps its text after the box has been answered, so this is read once the pane's call
// has returned. Queue an answer with QueueTestAnswer before that call.
QString BoxText() { return MyMessagBox::GetInstance()->findChild<QLabel*>("Poplabel")->text(); }

// A pane on screen playing one channel live through its worker.
struct LivePane {
    // Asks for play through the pane's own signal and waits for three rendered frames, so that
    // there is a picture to snap or record. Then the status is refreshed and must name the
    // channel, and the engine's capability bits are copied into the status bean.
    explicit LivePane(CHN_ID chn)
    {
        pane.resize(320, 240);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        emit pane.play_live(pane.GetPlayWnd(), chn, 0);
        QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(pane.GetPlayWnd()) >= 3, kServiceWaitMs);
        pane.RefreshPlayStatus();
        QCOMPARE(pane.GetStatusBean()->status.lChnId, chn);
        unsigned int caps = 0;
        QCOMPARE(Svc()->AvPlayGetCapability(pane.GetPlayWnd(), caps), 0);
        pane.GetStatusBean()->RefreshCapability(caps, true, 0);
    }
    // The picture size as the engine reports it. Saved pictures and recordings are compared with
    // this, so the tests do not depend on a fixed resolution.
    QSize FrameSize()
    {
        int w = 0, h = 0;
        Svc()->AvVideoGetPictureSize(pane.GetPlayWnd(), w, h);
        return QSize(w, h);
    }
    // Built before the constructor's body runs and destroyed with the LivePane. As a local of a
    // test function it is gone before cleanup() takes the site down; a pane kept in a member would
    // outlive its site.
    VideoPlay pane{true, 0, 0};
};
} // namespace

// QtTest runs init() and cleanup() around each test function and around each row of those with a
// _data function, so no test starts with the site, the notices or the login of the one before.
class TstPaneActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void composeZoomSnapshot();
    void snapshotWithoutCapabilityDoesNothing();
    void snapshotWritesPictureAndNotice();
    void fisheyeAndAreaZoomSnapshots();
    void continuousSeriesTakesItsTotal_data();
    void continuousSeriesTakesItsTotal();
    void manualModeKeepsFormatZeroWhileOpen_data();
    void manualModeKeepsFormatZeroWhileOpen();

    void localRecordingCpuGate_data();
    void localRecordingCpuGate();
    void localRecordingFailsOrWritesTs();
    void centralRecording();

    void voiceRequestPendingLeavesButtonOff_data();
    void voiceRequestPendingLeavesButtonOff();
    void talkConflicts_data();
    void talkConflicts();
    void talkAndSoundResults();
    void manualAlarmAndVcaRule();
    void actionsNeedTheChannelsRight_data();
    void actionsNeedTheChannelsRight();

private:
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<Notices> m_notices;
    // Whole messages as PopInfo announces them, for the checks on folder, file and task type; the
    // other tests read texts and types from m_notices.
    QList<PopMsg> m_msgs;
};

void TstPaneActions::initTestCase()
{
    RegisterVideoTypes();
}

void TstPaneActions::init()
{
    // The site comes first and the login next, because the panes, settings and notices of a test
    // all work on a logged-in service.
    m_site.reset(new TestSite());
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices.reset(new Notices());
    m_msgs.clear();
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_msgs << msg; });
    // Queued answers and the voice delay are static state outside the site. A check that fails
    // returns from its test at once and may leave some behind, which would otherwise answer a box
    // of the next test.
    MyMessagBox::ClearTestAnswers();
    SimControl::SetVoicePendingMs(0);
}

void TstPaneActions::cleanup()
{
    MyMessagBox::ClearTestAnswers();
    // The notices go before the simulation's events are flushed, so what the flush brings up no
    // longer lands in this test's record. The site goes last because the flush still works on the
    // simulation.
    m_notices.reset();
    SimControl::FlushEvents();
    m_site.reset();
}

// Needs no pane: ComposeZoomSnapshot is static and rewrites the file in place. The result has the
// old picture with a frame on its left and the enlarged zoom area on its right.
void TstPaneActions::composeZoomSnapshot()
{
    QTemporaryDir dir;
    // PNG loses nothing, so the exact pixel comparisons below hold; with JPEG the colours near the
    // block edges would shift.
    const QString file = dir.filePath("zoom.png");
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // A red block inside the zoom area, a green one outside.
    for (int y = 60; y < 80; ++y)
        for (int x = 110; x < 130; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    // The green block lies at x 300 to 319 and y 150 to 169, beyond the zoom area, to show that
    // the left part keeps the whole picture at its old place and scale.
    for (int y = 150; y < 170; ++y)
        for (int x = 300; x < 320; ++x)
            picture.setPixel(x, y, qRgb(0, 255, 0));
    QVERIFY(picture.save(file));

    // The area (50, 25, 50, 25) of a 200 x 100 video rectangle is (100, 50)-(199, 99) of the picture.
    QVERIFY(VideoPlay::ComposeZoomSnapshot(file, QRect(0, 0, 200, 100), QRectF(50, 25, 50, 25)));
    const QImage out(file);
    // The cut-out is 100 x 50, enlarged to the picture's height: 400 wide.
    QCOMPARE(out.size(), QSize(800, 200));
    // The left part starts at x 0 and is not scaled, so coordinates below 400 are those of the
    // original picture.
    QCOMPARE(out.pixel(0, 0), qRgb(0, 0, 255));
    QCOMPARE(out.pixel(310, 160), qRgb(0, 255, 0));
    // The yellow frame around the area, and the inside left as it was.
    QCOMPARE(out.pixel(150, 50), qRgb(255, 255, 0));
    // The frame runs on the area's own border: x 100 is its left edge and y 50, one line up, its
    // top edge. The point (120, 70) below is inside it and still shows the red block.
    QCOMPARE(out.pixel(100, 75), qRgb(255, 255, 0));
    QCOMPARE(out.pixel(120, 70), qRgb(255, 0, 0));
    QCOMPARE(out.pixel(150, 75), qRgb(0, 0, 255));
    QVERIFY(out.pixel(250, 100) != qRgb(255, 255, 0));
    // The enlarged cut-out: the red block (10..29, 10..29 of the cut-out) times 4.
    QCOMPARE(out.pixel(400 + 80, 80), qRgb(255, 0, 0));
    // 30 / 4 is 7 in the cut-out, short of the red block that starts at 10, so this is blue. The
    // check above it, 80 / 4 = 20, falls within the block.
    QCOMPARE(out.pixel(400 + 30, 30), qRgb(0, 0, 255));
    // The last pixel comes from the area's bottom right corner, (199, 99) in the picture. It is
    // blue and not yellow, so the frame is not part of the enlarged cut-out.
    QCOMPARE(out.pixel(799, 199), qRgb(0, 0, 255));

    // No area: the file stays as it is.
    QVERIFY(!VideoPlay::ComposeZoomSnapshot(file, QRect(0, 0, 200, 100), QRectF()));
    // 800 x 200 is what the first call left. A second composition would have changed the size.
    QCOMPARE(QImage(file).size(), QSize(800, 200));
}

void TstPaneActions::snapshotWithoutCapabilityDoesNothing()
{
    LivePane live(kCamera);
    SetSnapshotSettings(0);
    // Set after LivePane, whose constructor asks for the capabilities itself. No count is given,
    // unlike the forced results elsewhere that end in 1, since four ways to a snapshot follow.
    SimControl::ForceResult("AvPlayGetCapability", 0); // answers no bits
    QStringList snaps;
    QObject::connect(&live.pane, &VideoPlay::snap_finished, &live.pane, [&snaps](QString& f) { snaps << f; });
    live.pane.Snap();
    live.pane.onClickSnap();
    live.pane.ClickContinuousSnap();
    // ClickConSnap is the series timer's step, called by name through the meta-object. It has to
    // stay an invokable slot under this name: a rename would still compile and only show up at run
    // time.
    QMetaObject::invokeMethod(&live.pane, "ClickConSnap");
    QCOMPARE(Calls("AvSnapshot"), 0);
    QCOMPARE(snaps.count(), 0);
    // Settling first gives a late notice the time to arrive; an empty list checked at once would
    // prove little.
    m_notices->Settle();
    QVERIFY(m_notices->texts.isEmpty());
}

void TstPaneActions::snapshotWritesPictureAndNotice()
{
    // A "$" in the name is shown with a space before it.
    CDeviceBean camera;
    QCOMPARE(Svc()->DevGetElement(kCamera, camera), 0);
    // The name is set before the pane plays the camera because file name and notice are both built
    // from it. The file keeps "Gate$A$_..." as it is, while the notice shows "Gate $A $_...".
    camera.strName = "Gate$A$";
    QCOMPARE(Svc()->GroupSetCamera(kCamera, camera), 0);
    LivePane live(kCamera);
    SetSnapshotSettings(0, 1);
    QStringList snaps;
    QObject::connect(&live.pane, &VideoPlay::snap_finished, &live.pane, [&snaps](QString& f) { snaps << f; });
    // A real click on the pane's button, so the wiring between control bar and pane is covered
    // too. The next line checks without waiting: picture and signal must be done when the click
    // returns.
    QTest::mouseClick(live.pane.GetCtrl()->ui->btnSnap, Qt::LeftButton);
    QCOMPARE(snaps.count(), 1);
    const QString file = snaps[0];
    QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
    QVERIFY(QFileInfo(file).fileName().startsWith("Gate$A$_"));
    QCOMPARE(QImageReader(file).size(), live.FrameSize());
    // JPEG chosen: the one picture, as JPEG.
    QCOMPARE(QFileInfo(file).suffix(), QString("jpg"));
    QCOMPARE(QImageReader(file).format(), QByteArray("jpeg"));
    // A picture in another format left beside the JPEG, or a second copy, would make this list
    // longer than one.
    QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()});
    QVERIFY(SimControl::CallsOf("AvSnapshot")[0].args.find("manual=0") != std::string::npos);
    m_notices->Settle();
    QCOMPARE(m_msgs.size(), 1);
    // The types seen in these tests: 2 for a notice that carries a folder and file to open, 1 for
    // plain information or a warning, 0 for an error.
    QCOMPARE(m_msgs[0].nType, 2);
    QCOMPARE(m_msgs[0].strText,
        QString("Snapshot succeeded (%1).").arg(QFileInfo(file).fileName().replace("$", " $")));
    QVERIFY(m_msgs[0].strText.startsWith("Snapshot succeeded (Gate $A $_"));
    QCOMPARE(QString::fromStdString(m_msgs[0].strFolder), QFileInfo(file).absolutePath());
    QCOMPARE(QString::fromStdString(m_msgs[0].strFile), QDir::cleanPath(file));
    QCOMPARE(m_msgs[0].nTaskType, -1);

    // A failing snapshot shows its code's text.
    m_msgs.clear();
    // The trailing 1 limits the forced failure to the next AvSnapshot call.
    SimControl::ForceResult("AvSnapshot", SVC_ERR_IO, 1);
    live.pane.Snap();
    m_notices->Settle();
    QCOMPARE(m_msgs.size(), 1);
    QCOMPARE(m_msgs[0].nType, 0);
    QCOMPARE(m_msgs[0].strText, TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_IO));
}

void TstPaneActions::fisheyeAndAreaZoomSnapshots()
{
    LivePane live(kFisheye);
    SetSnapshotSettings(0, 1);
    QStringList snaps;
    QObject::connect(&live.pane, &VideoPlay::snap_finished, &live.pane, [&snaps](QString& f) { snaps << f; });
    live.pane.Snap();
    QCOMPARE(snaps.count(), 1); // fisheye mode 0: one name
    // With mode 2 set, one Snap() announces two files, so the count goes from 1 to 3.
    QCOMPARE(Svc()->AvSetFishEyePtzFixMode(live.pane.GetPlayWnd(), 2, 0), 0);
    live.pane.Snap();
    QCOMPARE(snaps.count(), 3);
    const QString first = snaps[1];
    const QString twin = snaps[2];
    // The twin's name has "_fisheye" before the extension: "a.jpg" gives "a_fisheye.jpg".
    // Splitting at the last dot keeps earlier dots in the name where they are.
    QCOMPARE(twin, first.left(first.lastIndexOf('.')) + "_fisheye" + first.mid(first.lastIndexOf('.')));

    // Area zoom on: the pane hands its video rectangle and zoom area (none yet) over,
    // and a picture without a zoom area stays the frame.
    SimControl::SetAreaZoom(live.pane.GetPlayWnd(), true);
    // Back to mode 0, so that the next snapshot adds a single name and the count of 4 speaks for
    // the area zoom alone.
    QCOMPARE(Svc()->AvSetFishEyePtzFixMode(live.pane.GetPlayWnd(), 0, 0), 0);
    live.pane.Snap();
    QCOMPARE(snaps.count(), 4);
    QCOMPARE(QImageReader(snaps[3]).size(), live.FrameSize());
    // A failing area-zoom query ends the snapshot with its text.
    SimControl::ForceResult("AvGetAreaZoomStatus", SVC_ERR_FAILED, 1);
    live.pane.Snap();
    QCOMPARE(snaps.count(), 4);
}

void TstPaneActions::continuousSeriesTakesItsTotal_data()
{
    QTest::addColumn<int>("total");
    // The number of timer ticks after which the series must have stopped its timer. The first
    // picture is taken at the click, so a total of 3 needs 2 ticks.
    QTest::addColumn<int>("ticksToStop");
    QTest::newRow("3 at 2 s") << 3 << 2;
    QTest::newRow("2") << 2 << 1;
    // The click already takes the one picture, yet the timer starts. Its first tick finds the
    // total reached, takes nothing and stops the timer.
    QTest::newRow("a stored total of 1") << 1 << 1;
}

void TstPaneActions::continuousSeriesTakesItsTotal()
{
    QFETCH(int, total);
    QFETCH(int, ticksToStop);
    LivePane live(kCamera);
    SetSnapshotSettings(0, 1, total, 2);
    // The series timer is not reachable by name. It is looked for among the pane's direct
    // children, collected before the series starts, and recognised below as the active one with an
    // interval of 2000 ms.
    QList<QTimer*> timers = live.pane.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    live.pane.onClickContinuousSnap();
    QCOMPARE(Calls("AvSnapshot"), 1); // the first at once
    QTimer* snapTimer = nullptr;
    for (QTimer* t : timers)
        if (t->isActive() && t->interval() == 2000)
            snapTimer = t;
    QVERIFY(snapTimer);
    // The ticks are made by hand instead of waiting two seconds for each. The timer has to be
    // active before each tick and stopped after the last.
    for (int tick = 1; tick <= ticksToStop; ++tick) {
        QVERIFY(snapTimer->isActive());
        QMetaObject::invokeMethod(&live.pane, "ClickConSnap");
    }
    QVERIFY(!snapTimer->isActive());
    QCOMPARE(Calls("AvSnapshot"), total);
    // Ticks that still arrive after the series has ended must not take another picture or begin a
    // new series.
    QMetaObject::invokeMethod(&live.pane, "ClickConSnap");
    QMetaObject::invokeMethod(&live.pane, "ClickConSnap");
    QCOMPARE(Calls("AvSnapshot"), total);
}

void TstPaneActions::manualModeKeepsFormatZeroWhileOpen_data()
{
    QTest::addColumn<bool>("continuous");
    QTest::newRow("single") << false;
    QTest::newRow("continuous") << true;
}

void TstPaneActions::manualModeKeepsFormatZeroWhileOpen()
{
    QFETCH(bool, continuous);
    LivePane live(kCamera);
    // JPEG is stored on purpose: the test needs a format other than 0 to see it replaced while the
    // dialog is open and restored afterwards. The series has 2 pictures.
    SetSnapshotSettings(1, 1, 2, 1);
    int formatWhileOpen = -1;
    int tiles = -1;
    QStringList captures;
    QString captureFolder;
    QString tileLabel;
    // Queued before the click because the click does not return while the modal dialog is open;
    // the lambda runs inside the dialog's event loop. Without a dialog it leaves the -1 values,
    // and the comparisons after the click fail.
    QTimer::singleShot(0, this, [&]() {
        auto* dlg = qobject_cast<ManualSnap*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        formatWhileOpen = SnapshotSettings().nPicFormat;
        // The first picture came with the click. This tick takes the second one while the dialog
        // is up, which makes two tiles.
        if (continuous)
            QMetaObject::invokeMethod(&live.pane, "ClickConSnap");
        tiles = dlg->Items().size();
        captures = QDir(dlg->CaptureFolder()).entryList(QDir::Files);
        captureFolder = dlg->CaptureFolder();
        tileLabel = dlg->Items().isEmpty() ? QString() : dlg->Items()[0]->GetForm()->label->text();
        // Closing the dialog lets the pane's call return. What the checks need has been copied
        // before this, as the dialog is not available afterwards.
        dlg->reject();
    });
    if (continuous)
        live.pane.onClickContinuousSnap();
    else
        live.pane.onClickSnap();
    QCOMPARE(formatWhileOpen, 0);
    QCOMPARE(tiles, continuous ? 2 : 1);
    QVERIFY(!captures.isEmpty());
    QCOMPARE(SnapshotSettings().nPicFormat, 1);
    QCOMPARE(SnapshotSettings().nSnapMode, 1);
    // Both pictures of a series must carry the flag, the one from the click and the one from the
    // tick.
    for (const SimControl::Call& call : SimControl::CallsOf("AvSnapshot"))
        QVERIFY(call.args.find("manual=1") != std::string::npos);
    // The captures and their copies went with the dialog.
    for (const QString& name : captures)
        QVERIFY2(!QFileInfo::exists(QDir(captureFolder).filePath(name)), qPrintable(name));
    // Each tile is captioned with its channel.
    CChannelBean channel;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(kCamera, channel), 0);
    QCOMPARE(tileLabel, QString::fromStdString(channel.strName));
    // A capture held by the dialog is no saved snapshot: no notice names it.
    m_notices->Settle();
    for (const PopMsg& msg : m_msgs)
        QVERIFY2(!msg.strText.startsWith("Snapshot succeeded"), qPrintable(msg.strText));
    // The next snapshot outside the dialog is taken as a normal one again.
    SetSnapshotSettings(0, 1);
    // The manual flag and the format belong to the open dialog only. If the pane kept its manual
    // state, this call would again say manual=1.
    live.pane.Snap();
    QVERIFY(SimControl::CallsOf("AvSnapshot").back().args.find("manual=0") != std::string::npos);
}

void TstPaneActions::localRecordingCpuGate_data()
{
    QTest::addColumn<int>("load");
    QTest::addColumn<bool>("starts");
    QTest::newRow("0") << 0 << true;
    // The limit lies between these two rows: a load of 85 still records, 86 is refused.
    QTest::newRow("85") << 85 << true;
    QTest::newRow("86") << 86 << false;
    QTest::newRow("100") << 100 << false;
}

void TstPaneActions::localRecordingCpuGate()
{
    QFETCH(int, load);
    QFETCH(bool, starts);
    LivePane live(kCamera);
    SimControl::SetCpu(load);
    QPushButton* rec = live.pane.GetCtrl()->ui->btnRec;
    // Shown explicitly, so that the click does not depend on whether the control bar offers the
    // button at this moment.
    rec->show();
    QTest::mouseClick(rec, Qt::LeftButton);
    QCOMPARE(Calls("AvStartRecord"), starts ? 1 : 0);
    // The click alone toggles a checkable button; after a refusal the pane has to set it back to
    // off.
    QCOMPARE(rec->isChecked(), starts);
    m_notices->Settle();
    const QString text = QString("CPU rate too high (rate: %1)").arg(load);
    // Checks both directions: the log line must be there when recording is refused and absent when
    // it starts.
    QCOMPARE(TestSite::Logged(3, text), !starts);
    if (starts) {
        QVERIFY(m_notices->texts.isEmpty());
        live.pane.OnRec(); // stops it
        QCOMPARE(Calls("AvStopRecord"), 1);
        QVERIFY(!rec->isChecked());
    } else {
        QCOMPARE(m_notices->texts,
            QStringList{"Failed to start local recording due to insufficient CPU resources."});
        QCOMPARE(m_notices->types, QList<int>{1});
    }
}

void TstPaneActions::localRecordingFailsOrWritesTs()
{
    LivePane live(kCamera);
    SimControl::SetCpu(10);
    QPushButton* rec = live.pane.GetCtrl()->ui->btnRec;
    rec->show();
    // Fails the first start only. The second click below reaches the engine and records, which
    // also shows that a failure leaves the button usable.
    SimControl::ForceResult("AvStartRecord", SVC_ERR_IO, 1);
    QTest::mouseClick(rec, Qt::LeftButton);
    QVERIFY(!rec->isChecked());
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_IO)});
    QCOMPARE(m_notices->types, QList<int>{0});

    CRecordParam recParam;
    Svc()->GetSysConfig(SYS_CFG_RECORD, &recParam);
    const QDir folder(QString::fromStdString(recParam.strLocalRecPath));
    // The recording's name is not known beforehand, so the new file is found as the difference
    // between the listings before and after.
    const QStringList before = folder.entryList({"*.ts"}, QDir::Files);
    QTest::mouseClick(rec, Qt::LeftButton);
    QVERIFY(rec->isChecked());
    // More than two key-frame periods (50 pictures each) pass through the pane, so the
    // file holds a key frame however slowly a loaded machine plays.
    const long long shown = SimControl::RenderedFrames(live.pane.GetPlayWnd());
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(live.pane.GetPlayWnd()) >= shown + 110, kServiceWaitMs);
    QTest::mouseClick(rec, Qt::LeftButton);
    QVERIFY(!rec->isChecked());
    QCOMPARE(Calls("AvStopRecord"), 1);
    QStringList after;
    // The file may appear some time after the stop. The assignment inside the condition lists the
    // folder again on each poll, and the last listing stays in after for the loop below.
    QTRY_VERIFY_WITH_TIMEOUT(
        (after = folder.entryList({"*.ts"}, QDir::Files)).size() == before.size() + 1, kServiceWaitMs);
    QString written;
    for (const QString& name : after)
        if (!before.contains(name))
            written = folder.filePath(name);
    const QJsonObject probe = ProbeVideo(written);
    QCOMPARE(probe.value("codec_name").toString(), QString("h264"));
    QCOMPARE(QSize(probe.value("width").toInt(), probe.value("height").toInt()), live.FrameSize());

    // Stopping again fails with its code's text.
    m_notices->texts.clear();
    live.pane.onClickRec(false);
    m_notices->Settle();
    QCOMPARE(m_notices->texts.size(), 1);
}

void TstPaneActions::centralRecording()
{
    LivePane live(kCamera);
    // OnManualRec is a toggle: the first call starts, the second stops, the third would start
    // again but is made to fail.
    live.pane.OnManualRec();
    QCOMPARE(Calls("AvStartManualRec"), 1);
    live.pane.OnManualRec();
    QCOMPARE(Calls("AvStopManualRec"), 1);
    SimControl::ForceResult("AvStartManualRec", SVC_ERR_DISCONNECTED, 1);
    live.pane.OnManualRec();
    m_notices->Settle();
    QCOMPARE(m_notices->texts, (QStringList{"Central recording started.", "Central recording stopped.",
                                    TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_DISCONNECTED)}));
    QCOMPARE(m_notices->types, (QList<int>{1, 1, 0}));
    // A failed start leaves the state at 0, so the next press tries to start again and does not
    // send a stop.
    QCOMPARE(live.pane.GetStatusBean()->status.nCentralRec, 0);
}

void TstPaneActions::voiceRequestPendingLeavesButtonOff_data()
{
    QTest::addColumn<bool>("closing");
    QTest::addColumn<bool>("talk");
    QTest::newRow("start, talk") << false << true;
    QTest::newRow("start, sound") << false << false;
    QTest::newRow("close, talk") << true << true;
}

void TstPaneActions::voiceRequestPendingLeavesButtonOff()
{
    QFETCH(bool, closing);
    QFETCH(bool, talk);
    SimControl::SetTalkChannel(kCamera, kTalk);
    LivePane live(kCamera);
    // Long enough for the request to be still pending when the pane is asked. Set after LivePane,
    // just before the request it applies to.
    SimControl::SetVoicePendingMs(kServiceWaitMs);
    // Returns 0 once the request is accepted, while its outcome is still open. In the closing row
    // a stop follows at once, and the pane's message must then speak of closing.
    QCOMPARE(Svc()->AvStartIntercom(kTalk), 0);
    if (closing)
        QCOMPARE(Svc()->AvStopIntercom(), 0);
    CChannelBean ch;
    QCOMPARE(Svc()->GetChnInfo(kTalk, ch), 0);
    // The setup has itself called AvStartIntercom. Clearing here makes the sum below count the
    // pane's requests alone.
    SimControl::ClearCalls();
    QPushButton* button = talk ? live.pane.GetCtrl()->ui->btnIntercom : live.pane.GetCtrl()->ui->btnSound;
    // Puts the button into the state a click leaves it in before the pane's slot runs; the pane
    // has to take it back.
    button->setChecked(true);
    MyMessagBox::QueueTestAnswer(1);
    if (talk)
        live.pane.OnSetIntercom(true);
    else
        live.pane.OnSetSound(true);
    QCOMPARE(BoxText(),
        QString(closing ? "Still processing the request to close audio from %1. Please wait."
                        : "Still processing the request to start audio from %1. Please wait.")
            .arg(QString::fromStdString(ch.strName)));
    QVERIFY(!button->isChecked());
    // Voice requests go through the pane's worker. Waiting until it is done makes the zero below
    // mean that none was sent, not that one is still on its way.
    WaitPaneWorker(live.pane);
    QCOMPARE(Calls("AvStartIntercom") + Calls("AvStartSound"), 0);
    // StartIntercomByChn is refused the same way.
    MyMessagBox::QueueTestAnswer(1);
    QSignalSpy started(&live.pane, qOverload<CHN_ID>(&VideoPlay::start_intercom));
    live.pane.StartIntercomByChn(kTalk);
    QCOMPARE(started.count(), 0);
}

void TstPaneActions::talkConflicts_data()
{
    QTest::addColumn<int>("situation"); // 0 own talk channel, 1 another talk, 2 broadcast
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("goesOn");
    // The answer is 1 here too, but this box only informs: whatever is answered, the sound must
    // not start.
    QTest::newRow("own talk channel") << 0 << 1 << "Two-way audio is in use with channel %1. Please stop it first."
                                      << false;
    QTest::newRow("other talk, No") << 1 << 0 << "Two-way audio is in use with channel %1. Stop now?" << false;
    QTest::newRow("other talk, Yes") << 1 << 1 << "Two-way audio is in use with channel %1. Stop now?" << true;
    QTest::newRow("broadcast, No") << 2 << 0 << "Broadcast is in use. Stop now?" << false;
    QTest::newRow("broadcast, Yes") << 2 << 1 << "Broadcast is in use. Stop now?" << true;
}

void TstPaneActions::talkConflicts()
{
    QFETCH(int, situation);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(bool, goesOn);
    SimControl::SetTalkChannel(kCamera, kTalk);
    LivePane live(kCamera);
    // In the broadcast rows the channel looked up below is not used, as that question has no %1 to
    // fill.
    const CHN_ID running = situation == 0 ? kTalk : kOtherTalk;
    if (situation == 2)
        SimControl::StartBroadcast({kOtherTalk});
    else
        QCOMPARE(Svc()->AvStartIntercom(running), 0);
    CChannelBean ch;
    QCOMPARE(Svc()->GetChnInfo(running, ch), 0);
    SimControl::ClearCalls();
    QPushButton* sound = live.pane.GetCtrl()->ui->btnSound;
    sound->setChecked(true);
    MyMessagBox::QueueTestAnswer(answer);
    live.pane.OnSetSound(true);
    // The text is filled only where it has a %1, because QString::arg warns when there is no place
    // for its argument.
    QCOMPARE(BoxText(), question.contains("%1") ? question.arg(QString::fromStdString(ch.strName)) : question);
    QCOMPARE(sound->isChecked(), goesOn);
    // The start is made by the worker, so it is waited for. Once the worker has finished, the
    // count below would also show a second start or one that should not have happened.
    if (goesOn)
        QTRY_COMPARE_WITH_TIMEOUT(Calls("AvStartSound"), 1, kServiceWaitMs);
    WaitPaneWorker(live.pane);
    QCOMPARE(Calls("AvStartSound"), goesOn ? 1 : 0);
}

void TstPaneActions::talkAndSoundResults()
{
    SimControl::SetTalkChannel(kCamera, kTalk);
    LivePane live(kCamera);
    // A sound start reports nothing, even when it fails.
    SimControl::ForceResult("AvStartSound", SVC_ERR_FAILED, 1);
    live.pane.OnSetSound(true);
    // Each step waits for its call before the next result is forced, so a forced failure cannot
    // meet the wrong request.
    QTRY_COMPARE_WITH_TIMEOUT(Calls("AvStartSound"), 1, kServiceWaitMs);
    // A failed talk start and a failed stop each show their notice.
    SimControl::ForceResult("AvStartIntercom", SVC_ERR_DISCONNECTED, 1);
    live.pane.OnSetIntercom(true);
    QTRY_COMPARE_WITH_TIMEOUT(Calls("AvStartIntercom"), 1, kServiceWaitMs);
    SimControl::ForceResult("AvStopIntercom", SVC_ERR_FAILED, 1);
    live.pane.OnSetIntercom(false);
    QTRY_COMPARE_WITH_TIMEOUT(Calls("AvStopIntercom"), 1, kServiceWaitMs);
    WaitPaneAnswers(live.pane);
    // Two notices are expected out of three failures; the sound's would make the list one longer.
    m_notices->Settle(2);
    QCOMPARE(m_notices->texts, (QStringList{TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_DISCONNECTED),
                                    TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_FAILED)}));
    // A talk that starts reports nothing.
    live.pane.OnSetIntercom(true);
    QTRY_COMPARE_WITH_TIMEOUT(Calls("AvStartIntercom"), 2, kServiceWaitMs);
    CVoiceStateInfo voice;
    // The comma expression asks for the voice state again on each poll. The talk runs on kTalk,
    // the channel tied to the camera, not on the camera itself.
    QTRY_COMPARE_WITH_TIMEOUT((Svc()->AvGetVoiceStatus(voice), voice.lTalkChn), kTalk, kServiceWaitMs);
    WaitPaneAnswers(live.pane);
    m_notices->Settle();
    QCOMPARE(m_notices->texts.size(), 2);
}

namespace {
// Counts alarms whose source is kCamera and ignores others the simulation may send. The counter is
// atomic because Update may be called on another thread than the test's.
class AlarmCounter : public IObserver<CAlarmBean>
{
public:
    void Update(CAlarmBean* alarm) override
    {
        if (alarm && alarm->lSrcId == kCamera)
            ++count;
    }
    std::atomic<int> count{0};
};
} // namespace

void TstPaneActions::manualAlarmAndVcaRule()
{
    LivePane live(kCamera);
    AlarmCounter alarms;
    Svc()->AlarmAttachEvent(&alarms);
    live.pane.onClickAlarm();
    QTRY_COMPARE_WITH_TIMEOUT(alarms.count.load(), 1, kServiceWaitMs);
    SimControl::ForceResult("AlarmTriggerEmergency", SVC_ERR_DISCONNECTED, 1);
    live.pane.onClickAlarm();
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_DISCONNECTED)});
    // The counter is a local variable and must be detached before it goes out of scope. The count
    // still stands at 1: the failed trigger raised no alarm.
    Svc()->AlarmDetachEvent(&alarms);
    QCOMPARE(alarms.count.load(), 1);

    VideoPlayStatusBean* bean = live.pane.GetStatusBean();
    live.pane.OnClickIva();
    QVERIFY(bean->vcaRuleShown);
    QVERIFY(SimControl::IvaState(live.pane.GetPlayWnd()));
    live.pane.OnClickIva();
    QVERIFY(!bean->vcaRuleShown);
    QVERIFY(!SimControl::IvaState(live.pane.GetPlayWnd()));
    live.pane.OnClickIva();
    QVERIFY(bean->vcaRuleShown);
    m_notices->texts.clear();
    // The rule is shown at this point. The pane's flag goes to off although the call returns an
    // error, and the notice reports the failure.
    SimControl::ForceResult("AvSetIvaState", SVC_ERR_FAILED, 1);
    live.pane.OnClickIva();
    QVERIFY(!bean->vcaRuleShown);
    m_notices->Settle();
    QCOMPARE(m_notices->texts, QStringList{TxtErrCode::GetInstance()->GetErrorText(SVC_ERR_FAILED)});
}

// The moc output needs no more than the class declaration above, so the two member functions that
// follow can be defined after it.
HALVERN_TEST_MAIN(TstPaneActions)
#include "tst_pane_actions.moc"

void TstPaneActions::actionsNeedTheChannelsRight_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("manager");
    const std::pair<const char*, const char*> actions[] = {{"snapshot", "AvSnapshot"},
        {"continuous", "AvSnapshot"}, {"record", "AvStartRecord"}, {"central", "AvStartManualRec"},
        {"alarm", "AlarmTriggerEmergency"}};
    // Five actions for two kinds of user make ten rows, named like "record, manager". QtTest
    // copies the name, so the temporary string may go.
    for (bool manager : {false, true})
        for (const auto& a : actions)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(a.first, manager ? "manager" : "operator")))
                << QString::fromLatin1(a.first) << QString::fromLatin1(a.second) << manager;
}

// An operator with live view of two channels, snapshots, local recording and alarm
// configuration of the fisheye only, or a manager holding them all but on the camera (an
// exclusion list): on the camera each action shows the notice and asks nothing.
void TstPaneActions::actionsNeedTheChannelsRight()
{
    QFETCH(QString, action);
    QFETCH(QString, call);
    QFETCH(bool, manager);
    // init() has logged in with the default account; that session has to end before another user
    // can take over.
    Svc()->SessionLogout();
    const std::list<long long> both{kCamera, kFisheye};
    const std::list<long long> fisheye{kFisheye};
    if (manager) {
        QCOMPARE(m_site->Login(), 0);
        std::list<CUserBean> users;
        QCOMPARE(Svc()->UserQueryElement(users), 0);
        auto it = std::find_if(users.begin(), users.end(), [](const CUserBean& u) { return u.strName == "manager2"; });
        QVERIFY(it != users.end());
        for (int right : {35, 36, 2}) {
            // For a manager the list names the channels left out of a right, for the operator
            // below those it holds. kCamera here and kFisheye there lead to the same outcome in
            // the loop.
            it->mapResRight[right].nRight = right;
            it->mapResRight[right].lstIds = {kCamera};
        }
        QCOMPARE(Svc()->UserModifyElement(*it), 0);
        Svc()->SessionLogout();
        QCOMPARE(m_site->Login("manager2", kDemoPassword), 0);
    } else {
        // The first entry covers both channels, so LivePane can play the camera as well; the
        // refusal then comes from the action and not from the playing.
        QCOMPARE(m_site->LoginAsOperator("two-channels", {{0, both}, {35, fisheye}, {36, fisheye}, {2, fisheye}}), 0);
    }
    SetSnapshotSettings(0, 1, 2, 1);
    SimControl::SetCpu(10);

    // One session plays both channels, first the one without the right, then the one with it. A
    // refusal therefore cannot come from the login as such.
    for (CHN_ID chn : {kCamera, kFisheye}) {
        const bool held = chn == kFisheye;
        LivePane live(chn);
        SimControl::ClearCalls();
        m_notices->texts.clear();
        QPushButton* rec = live.pane.GetCtrl()->ui->btnRec;
        rec->show();
        if (action == "snapshot") {
            live.pane.onClickSnap();
        } else if (action == "continuous") {
            live.pane.onClickContinuousSnap();
        } else if (action == "central") {
            live.pane.OnManualRec();
        } else if (action == "alarm") {
            live.pane.onClickAlarm();
        } else {
            QTest::mouseClick(rec, Qt::LeftButton);
        }
        // A refused action is given time for its one notice. With the right held there need not be
        // one.
        m_notices->Settle(held ? 0 : 1);
        const QStringList refused{"You do not have permission for this operation."};
        // Looks for the refusal among the texts instead of comparing the list, because a permitted
        // action may show a notice of its own, such as "Central recording started.".
        QCOMPARE(m_notices->texts.contains(refused[0]), !held);
        QCOMPARE(Calls(call.toStdString()) > 0, held);
        if (action == "record") {
            QCOMPARE(rec->isChecked(), held);
            QCOMPARE(live.pane.GetStatusBean()->status.nLocalRec, held ? 1 : 0);
            // Stops the recording before the pane is destroyed at the end of this pass; central
            // recording is stopped below in the same way.
            if (held)
                live.pane.OnRec();
        }
        if (action == "central") {
            QCOMPARE(live.pane.GetStatusBean()->status.nCentralRec, held ? 1 : 0);
            if (held)
                live.pane.OnManualRec();
        }
    }
}

} // namespace tst_pane_actions
