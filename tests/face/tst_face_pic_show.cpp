// The comparison tile: pictures and similarity by alarm kind, the detail dialogs it runs
// and refreshes while they run, and the alarm-to-snapshot conversion.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "face_live_record_detail.h"
#include "face_live_snap_detail.h"
#include "face_pic_show.h"
#include "face_pictures.h"
#include "heavy_pictures.h"
#include "next_dialog.h"
#include "settle_pictures.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_face_pic_show {

namespace {

// Feeds alarms of different kinds to the comparison tile and reads back its labels and its two
// detail dialogs. Each source picture has its own plain colour, so a single pixel tells which one
// ended up where: blue for the snapshot, cyan or yellow for the face, magenta for the library
// photo. SetAlarmInfo updates the tile, and while a detail dialog runs it also refreshes the
// dialogs. The dialog tests arm a callback with OnNextDialog before they invoke the button's slot,
// since that slot does not return until the dialog closes.
CFaceAlarmLogInfo Alarm(int kind, const std::string& source, unsigned similarity = 87, bool photo = true)
{
    CFaceAlarmLogInfo a;
    // Needs more than 32 bits: cut to 32 it would become 1, and the comparison in alarmToSnapInfo
    // would fail.
    a.lId = 0x100000001LL;
    a.nTime = 1800000000;
    a.nLibType = kind;
    a.strAlarmSrc = source;
    a.nSimilarity = similarity;
    a.strBigPicName = "big.jpg";
    a.strFacePicName = "face.jpg";
    a.baBigPic = PngBytes(Filled(400, 200, Qt::blue));
    a.baFacePic = PngBytes(Filled(50, 60, kind == 0 ? Qt::cyan : Qt::yellow));
    // On the 400 by 200 snapshot this is x 40 to 120 and y 40 to 80. The snapshot is plain blue,
    // so a face cut from it is blue too.
    a.nFaceLeft = 1000;
    a.nFaceTop = 2000;
    a.nFaceRight = 3000;
    a.nFaceBottom = 4000;
    if (photo)
        a.stFaceInfo.baPic = PngBytes(Filled(30, 40, Qt::magenta));
    a.stFaceInfo.strName = "Member";
    return a;
}

// The null image stands both for a missing label and for a label without a pixmap; the size and
// colour checks fail on either.
QImage Pic(const QWidget& w, const char* name)
{
    auto* label = w.findChild<QLabel*>(QLatin1String(name));
    return label ? label->pixmap(Qt::ReturnByValue).toImage() : QImage();
}

// Scaled without keeping proportions, as the tile does, and converted to RGB32 because QImage
// equality needs the same format on both sides.
QImage Failure(int w, int h)
{
    return QImage(QStringLiteral(":/pic/status/load_pic_fail_2.png")).scaled(w, h).convertToFormat(QImage::Format_RGB32);
}

// The dialogs show the source in different widgets, so a line edit is tried first and then a
// label. The placeholder makes a misspelt name fail the comparison with a readable value.
QString Shown(const QWidget& dialog, const char* name)
{
    if (auto* edit = dialog.findChild<QLineEdit*>(QLatin1String(name)))
        return edit->text();
    auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<none>");
}

}  // namespace

class TstFacePicShow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void byKind();
    void largeSnapshotShownWhenReady();
    void otherKindOpensNothing();
    void refreshWhileAlarmDetailRuns();
    void refreshWhileSnapDetailRuns();
    void stepSignals();
    void alarmToSnapInfo();

private:
    TestSite* m_site = nullptr;
};

// There is no login here: the tile is filled from the alarms the tests build themselves.
void TstFacePicShow::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstFacePicShow::cleanup()
{
    // A callback still armed must not fire on a dialog of the next test, so it is removed before
    // the site goes.
    QVERIFY(DisarmNextDialogs());
    delete m_site;
}

void TstFacePicShow::byKind()
{
    FacePicShow tile;
    tile.resize(300, 220);
    tile.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    auto* similar = tile.findChild<QLabel*>(QStringLiteral("SimilarLabel"));
    QVERIFY(similar);
    QVERIFY(tile.findChild<QPushButton*>(QStringLiteral("ShowDetail")));
    // Reads the tile's size at each call, so it follows the resizes below: a tile 300 by 220 gives
    // x 10, y 190, width 280, height 20.
    auto placed = [&] { return QRect(10, tile.height() - 30, tile.width() - 20, 20); };

    tile.SetAlarmInfo(Alarm(0, "Gate", 87));
    // The 50 by 60 face and the 30 by 40 photo are both stretched to the same 154 by 186.
    QCOMPARE(Pic(tile, "labelSnapPic").size(), QSize(154, 186));
    QCOMPARE(Pic(tile, "labelSnapPic").pixelColor(70, 90), QColor(Qt::cyan));
    QCOMPARE(Pic(tile, "labelStandarPic").size(), QSize(154, 186));
    QCOMPARE(Pic(tile, "labelStandarPic").pixelColor(70, 90), QColor(Qt::magenta));
    QVERIFY(similar->isVisible());
    QCOMPARE(similar->text(), QStringLiteral("87%"));
    QCOMPARE(similar->geometry(), placed());

    // Whitelist: the full snapshot on the right, no similarity.
    tile.SetAlarmInfo(Alarm(1, "Door"));
    QCOMPARE(Pic(tile, "labelSnapPic").pixelColor(70, 90), QColor(Qt::yellow));
    // The right side is wider for this kind, and the 400 by 200 snapshot is stretched to fill it;
    // keeping its proportions would give 120 rows.
    QCOMPARE(Pic(tile, "labelStandarPic").size(), QSize(240, 186));
    QCOMPARE(Pic(tile, "labelStandarPic").pixelColor(120, 90), QColor(Qt::blue));
    QVERIFY(similar->isHidden());
    // Hidden, it is not placed again by a show.
    tile.hide();
    tile.resize(400, 300);
    tile.show();
    QVERIFY(similar->isHidden());

    // The next blacklist alarm shows it again, placed for the current size; without a
    // library photo the failure picture stands on the right.
    tile.SetAlarmInfo(Alarm(0, "Gate", 42, false));
    QVERIFY(!similar->isHidden());
    QCOMPARE(similar->text(), QStringLiteral("42%"));
    QCOMPARE(similar->geometry(), placed());
    QCOMPARE(Pic(tile, "labelStandarPic").convertToFormat(QImage::Format_RGB32), Failure(154, 186));
    const QRect before = similar->geometry();
    tile.hide();
    // Resized while hidden, so the new place has to be worked out when the tile is shown again.
    // The check that the geometry changed keeps the last comparison from passing on the old place.
    tile.resize(tile.width() + 30, 200);
    tile.show();
    QVERIFY(similar->geometry() != before);
    QCOMPARE(similar->geometry(), placed());

    // Another kind changes only the face.
    CFaceAlarmLogInfo other = Alarm(5, "Other", 9);
    other.baFacePic.clear();  // cut from the blue snapshot
    tile.SetAlarmInfo(other);
    QCOMPARE(Pic(tile, "labelSnapPic").pixelColor(70, 90), QColor(Qt::blue));
    QCOMPARE(Pic(tile, "labelStandarPic").convertToFormat(QImage::Format_RGB32), Failure(154, 186));
    QCOMPARE(similar->text(), QStringLiteral("42%"));
    QVERIFY(!similar->isHidden());
    // Neither picture: the failure picture on the left.
    CFaceAlarmLogInfo bare = Alarm(0, "Gate");
    bare.baFacePic.clear();
    bare.baBigPic.clear();
    tile.SetAlarmInfo(bare);
    QCOMPARE(Pic(tile, "labelSnapPic").convertToFormat(QImage::Format_RGB32), Failure(154, 186));
}

// A whitelist alarm's snapshot costly to decode is decoded on a worker: neither side
// shows a picture until it is ready; the alarm after it wins over it.
void TstFacePicShow::largeSnapshotShownWhenReady()
{
    FacePicShow tile;
    CFaceAlarmLogInfo large = Alarm(1, "Door");
    large.baBigPic = heavy_pictures::HeavyPng(3000, 2500, 8, false);
    // Without a face picture the face has to be cut out of the snapshot, so both sides depend on
    // the slow decode.
    large.baFacePic.clear();
    // Shown first so that the tile holds pictures; the null checks then prove they were cleared
    // when the large alarm came.
    tile.SetAlarmInfo(Alarm(0, "Gate"));
    tile.SetAlarmInfo(large);
    QVERIFY(Pic(tile, "labelSnapPic").isNull());
    QVERIFY(Pic(tile, "labelStandarPic").isNull());
    QTRY_COMPARE_WITH_TIMEOUT(Pic(tile, "labelStandarPic").size(), QSize(240, 186), kServiceWaitMs);
    // The wait above covers the right side only, so the face on the left is given time to arrive
    // before its pixel is read.
    SettlePictures();
    // The grey comes from the large snapshot, which shows that the face was cut from it.
    QCOMPARE(Pic(tile, "labelSnapPic").pixelColor(70, 90), QColor(0x80, 0x80, 0x80));
    // The decode is still pending when the next alarm arrives; its late result must replace
    // neither the cyan face nor the magenta photo.
    tile.SetAlarmInfo(large);
    tile.SetAlarmInfo(Alarm(0, "Gate"));
    SettlePictures();
    QCOMPARE(Pic(tile, "labelSnapPic").pixelColor(70, 90), QColor(Qt::cyan));
    QCOMPARE(Pic(tile, "labelStandarPic").pixelColor(70, 90), QColor(Qt::magenta));

    // The snapshot's detail: neither picture until the snapshot is ready, the face then cut out of it.
    FaceLiveSnapDetail detail(nullptr);
    CFaceSnapLogInfo snap;
    snap.baBigPic = large.baBigPic;
    snap.nFaceLeft = 2500;
    snap.nFaceTop = 2500;
    snap.nFaceRight = 7500;
    snap.nFaceBottom = 7500;
    detail.SetSnapInfo(snap);
    QVERIFY(Pic(detail, "label_largePic").isNull());
    QVERIFY(Pic(detail, "label_littlePic").isNull());
    // The face is the picture to wait for, because it is cut from the decoded snapshot; the large
    // picture is then expected to be there as well.
    QTRY_VERIFY_WITH_TIMEOUT(!Pic(detail, "label_littlePic").isNull(), kServiceWaitMs);
    QCOMPARE(Pic(detail, "label_largePic").width(), 618);
    QCOMPARE(Pic(detail, "label_littlePic").pixelColor(77, 60), QColor(0x80, 0x80, 0x80));
}

void TstFacePicShow::otherKindOpensNothing()
{
    FacePicShow tile;
    tile.SetAlarmInfo(Alarm(3, "Other"));
    QSignalSpy refresh(&tile, &FacePicShow::refreshDetail);
    // The slot is invoked by name and runs directly in this thread. Had it opened a dialog, the
    // call would block until that dialog closed.
    QMetaObject::invokeMethod(&tile, "on_btnAlarmDetail_clicked");  // returns at once
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(!tile.findChild<FaceLiveRecordDetail*>()->isVisible());
    QVERIFY(!tile.findChild<FaceLiveSnapDetail*>()->isVisible());
}

void TstFacePicShow::refreshWhileAlarmDetailRuns()
{
    FacePicShow tile;
    // Both dialogs are children of the tile and exist before the button is used, so the test can
    // hold on to them and read them while hidden.
    auto* alarmDetail = tile.findChild<FaceLiveRecordDetail*>();
    auto* snapDetail = tile.findChild<FaceLiveSnapDetail*>();
    tile.SetAlarmInfo(Alarm(0, "First"));
    bool ran = false;
    // The callback runs inside the invokeMethod call below, while the dialog is open, so capturing
    // the local variables by reference is valid. Comparing the pointer shows that a blacklist
    // alarm opens the alarm detail and not the snapshot one.
    OnNextDialog([&](QDialog* dialog) {
        ran = dialog == alarmDetail;
        QCOMPARE(Shown(*alarmDetail, "cameraName"), QStringLiteral("First"));
        tile.SetAlarmInfo(Alarm(0, "Second", 55));
        QCOMPARE(Shown(*alarmDetail, "cameraName"), QStringLiteral("Second"));
        // A whitelist alarm fills the hidden snapshot detail only.
        tile.SetAlarmInfo(Alarm(1, "White"));
        QCOMPARE(Shown(*alarmDetail, "cameraName"), QStringLiteral("Second"));
        QCOMPARE(Shown(*snapDetail, "label_SnapCameraData"), QStringLiteral("White"));
        QVERIFY(!snapDetail->isVisible());
        tile.SetAlarmInfo(Alarm(0, "Third"));
        // Ends the dialog, which lets the slot return; "Third" was set just before and must still
        // be there afterwards.
        dialog->reject();
    });
    QMetaObject::invokeMethod(&tile, "on_btnAlarmDetail_clicked");
    QVERIFY(ran);
    QCOMPARE(Shown(*alarmDetail, "cameraName"), QStringLiteral("Third"));
    // After the run the connection is gone.
    tile.SetAlarmInfo(Alarm(0, "Later"));
    tile.SetAlarmInfo(Alarm(1, "Later white"));
    QCOMPARE(Shown(*alarmDetail, "cameraName"), QStringLiteral("Third"));
    QCOMPARE(Shown(*snapDetail, "label_SnapCameraData"), QStringLiteral("White"));
}

void TstFacePicShow::refreshWhileSnapDetailRuns()
{
    FacePicShow tile;
    auto* snapDetail = tile.findChild<FaceLiveSnapDetail*>();
    // Kind 1 takes the other branch: the button must open the snapshot detail.
    tile.SetAlarmInfo(Alarm(1, "Door 1"));
    bool ran = false;
    OnNextDialog([&](QDialog* dialog) {
        ran = dialog == snapDetail;
        QCOMPARE(Shown(*snapDetail, "label_SnapCameraData"), QStringLiteral("Door 1"));
        tile.SetAlarmInfo(Alarm(1, "Door 2"));
        QCOMPARE(Shown(*snapDetail, "label_SnapCameraData"), QStringLiteral("Door 2"));
        dialog->reject();
    });
    QMetaObject::invokeMethod(&tile, "on_btnAlarmDetail_clicked");
    QVERIFY(ran);
    // Sent after the dialog has closed, so the detail must keep "Door 2", the last alarm that
    // arrived during the run.
    tile.SetAlarmInfo(Alarm(1, "Door 3"));
    QCOMPARE(Shown(*snapDetail, "label_SnapCameraData"), QStringLiteral("Door 2"));
}

void TstFacePicShow::stepSignals()
{
    FacePicShow tile;
    QSignalSpy pre(&tile, &FacePicShow::show_pre);
    QSignalSpy next(&tile, &FacePicShow::show_next);
    // Both dialogs emit both signals, and the tile must pass them on as its own. The totals differ
    // on purpose, 1 + 1 = 2 for show_pre and 1 + 2 = 3 for show_next, so swapped connections would
    // give 3 and 2 and fail.
    emit tile.findChild<FaceLiveRecordDetail*>()->show_pre();
    emit tile.findChild<FaceLiveSnapDetail*>()->show_pre();
    emit tile.findChild<FaceLiveSnapDetail*>()->show_next();
    emit tile.findChild<FaceLiveRecordDetail*>()->show_next();
    emit tile.findChild<FaceLiveRecordDetail*>()->show_next();
    QCOMPARE(pre.count(), 2);
    QCOMPARE(next.count(), 3);
}

void TstFacePicShow::alarmToSnapInfo()
{
    CFaceAlarmLogInfo alarm = Alarm(0, "Gate");
    alarm.nFaceLeft = -7;  // copied as it stands
    CFaceSnapLogInfo snap;
    snap.lReserve1 = 11;  // not the alarm's: left as they are
    snap.lReserve2 = 12;
    snap.nReserve = 13;
    // Called on the class, without a tile. The target is filled in place, so fields the conversion
    // does not write keep what the caller put there.
    FacePicShow::AlarmToSnapInfo(alarm, snap);
    QCOMPARE(snap.lId, alarm.lId);
    QCOMPARE(snap.nTime, alarm.nTime);
    QCOMPARE(snap.strAlarmSrc, alarm.strAlarmSrc);
    QCOMPARE(snap.strBigPicName, std::string("big.jpg"));
    QCOMPARE(snap.strFacePicName, std::string("face.jpg"));
    QCOMPARE(snap.baBigPic, alarm.baBigPic);
    QCOMPARE(snap.baFacePic, alarm.baFacePic);
    // The four edges are compared as one list, in the order left, top, right, bottom; -7 shows
    // that no clamping to the valid range takes place.
    QCOMPARE(QList<int>({snap.nFaceLeft, snap.nFaceTop, snap.nFaceRight, snap.nFaceBottom}),
             QList<int>({-7, 2000, 3000, 4000}));
    QCOMPARE(snap.lReserve1, 11LL);
    QCOMPARE(snap.lReserve2, 12LL);
    QCOMPARE(snap.nReserve, 13);
}

HALVERN_TEST_MAIN(TstFacePicShow)
#include "tst_face_pic_show.moc"
} // namespace tst_face_pic_show
