// The snapshot detail: scene and face pictures by the scaling rule, the red face frame and
// the grey picture frames, the read-only fields and the step buttons.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "face_live_snap_detail.h"
#include "face_pictures.h"
#include "face_rect.h"
#include "svc_common_util.h"
#include "settle_pictures.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_face_snap_detail {

} // namespace tst_face_snap_detail
// The macro specialises a Qt template and has to stand at global scope, so the namespace is closed
// before it and opened again after it.
Q_DECLARE_METATYPE(QRect)
namespace tst_face_snap_detail {

namespace {

// The fill has no red component, and neither has the green block painted on it, so red found in
// the shown scene comes from what the dialog draws.
const QColor kSceneBlue(0, 0, 200);

// A missing label gives a null image instead of a crash. Its size is 0 x 0, so the size comparison
// in pictures() then fails.
QImage LabelImage(const QWidget& dialog, const char* name)
{
    auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
    return label ? label->pixmap(Qt::ReturnByValue).toImage() : QImage();
}

// Searches by visible text because the two step buttons share the object name btnStep. The match
// is exact, and the result is null when no button has that text, so callers test it before use.
QPushButton* Button(const QWidget& dialog, const QString& text)
{
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Red only beside the computed lines along the rectangle's middle row and column.
void CheckRedFrame(const QImage& scene, QRect rect)
{
    // The probe row and column must lie inside the picture, so the rectangle is clipped first. For
    // (123, 92) to (370, 247) on 618 x 309 the centre is x 246, y 169.
    const QRect inside = rect & scene.rect();
    const int midY = inside.center().y();
    const int midX = inside.center().x();
    const QList<int> xs = RedAlongRow(scene, midY);
    const QList<int> ys = RedAlongColumn(scene, midX);
    // Without this check a scene with no red at all would pass both loops below, as they would
    // have nothing to visit.
    QVERIFY2(!xs.isEmpty() && !ys.isEmpty(), "no red frame");
    auto nearEdge = [](int v, int a, int b) { return qAbs(v - a) <= 1 || qAbs(v - b) <= 1; };
    for (int x : xs)
        QVERIFY2(nearEdge(x, rect.left(), rect.right()), qPrintable(QStringLiteral("red at x %1").arg(x)));
    for (int y : ys)
        QVERIFY2(nearEdge(y, rect.top(), rect.bottom()), qPrintable(QStringLiteral("red at y %1").arg(y)));
    // A side has to show its line when it is more than a pixel clear of the border. Left 123 needs
    // red at 123 or 124; right 370 is below 616 and needs red at 370 or 369. A side on the border
    // may be hidden by the grey frame.
    if (rect.left() > 1)
        QVERIFY(xs.contains(rect.left()) || xs.contains(rect.left() + 1));
    if (rect.right() < scene.width() - 2)
        QVERIFY(xs.contains(rect.right()) || xs.contains(rect.right() - 1));
}

// Samples the middle of the four sides and two opposite corners. For 618 x 309 the side points are
// (0, 154), (617, 154), (309, 0) and (309, 308). The image must not be empty, so pictures()
// compares the sizes before it calls this.
void CheckGreyFrame(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    for (QPoint p : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, 0),
                     QPoint(w - 1, h - 1)})
        QVERIFY2(IsFrameGrey(image.pixelColor(p)), qPrintable(QStringLiteral("no frame at %1,%2").arg(p.x()).arg(p.y())));
}

}  // namespace

// faceRect() tests the scaling arithmetic on plain images, without the dialog. pictures() feeds
// encoded pictures through the dialog and reads back what its two labels show, using the same
// FaceRect rule to place the test block. fieldsAndButtons() covers the rest of the dialog. The
// dialogs are locals of the test functions, so they are gone before cleanup() deletes the site.
class TstFaceSnapDetail : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row, not just around each test function,
    // so no row sees a site used by another.
    void init();
    void cleanup() { delete m_site; }
    void faceRect_data();
    void faceRect();
    void pictures_data();
    void pictures();
    void fieldsAndButtons();

private:
    TestSite* m_site = nullptr;
};

void TstFaceSnapDetail::init()
{
    m_site = new TestSite;
    // When this fails, Qt Test does not run the test body for the row.
    QVERIFY(m_site->IsValid());
}

// The rule every face view cuts and frames by, values clamped to 0..10000.
void TstFaceSnapDetail::faceRect_data()
{
    QTest::addColumn<QList<int>>("ltrb");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<QSize>("cut");
    // 1920 x 2500 / 10000 = 480 and 1920 x 7500 / 10000 = 1440. Both corners belong to a QRect, so
    // the cut is 1440 - 480 + 1 = 961 wide and, likewise, 541 high.
    QTest::newRow("quarter of full HD") << QList<int>{2500, 2500, 7500, 7500} << QSize(1920, 1080)
                                        << QRect(QPoint(480, 270), QPoint(1440, 810)) << QSize(961, 541);
    // 10000 maps to 1000, one past the last column 999. The rectangle keeps that value and the cut
    // stops at the picture's edge, giving 1000 and not 1001.
    QTest::newRow("whole picture") << QList<int>{0, 0, 10000, 10000} << QSize(1000, 500)
                                   << QRect(QPoint(0, 0), QPoint(1000, 500)) << QSize(1000, 500);
    QTest::newRow("negative and huge") << QList<int>{-5000, -1, 30000, 2000000000} << QSize(1000, 500)
                                       << QRect(QPoint(0, 0), QPoint(1000, 500)) << QSize(1000, 500);
    // Unclamped, 900000 x 5000 is 4,500,000,000, more than 32 bits hold. Clamped to 10000 it gives
    // 5000, and the cut covers pixels 4500 to 4999.
    QTest::newRow("products past 32 bits") << QList<int>{9000, 9000, 900000, 900000} << QSize(5000, 5000)
                                           << QRect(QPoint(4500, 4500), QPoint(5000, 5000)) << QSize(500, 500);
    // Right 20 lies before left 60, so the rectangle is invalid and nothing is cut. The default
    // QSize stands for that result.
    QTest::newRow("inverted") << QList<int>{6000, 6000, 2000, 2000} << QSize(100, 100)
                              << QRect(QPoint(60, 60), QPoint(20, 20)) << QSize();
}

void TstFaceSnapDetail::faceRect()
{
    QFETCH(QList<int>, ltrb);
    QFETCH(QSize, picture);
    QFETCH(QRect, pixels);
    QFETCH(QSize, cut);
    const QRect rect = FaceRect::InPixels(ltrb[0], ltrb[1], ltrb[2], ltrb[3], picture.width(), picture.height());
    QCOMPARE(rect, pixels);
    const QImage image = Filled(picture.width(), picture.height(), Qt::blue);
    const QImage out = FaceRect::CutOut(image, rect);
    // A default QSize is -1 x -1 while a null image reports 0 x 0, so the marker is translated
    // before comparing.
    QCOMPARE(out.size(), cut.isValid() ? cut : QSize(0, 0));
    QCOMPARE(out.isNull(), !cut.isValid());
}

void TstFaceSnapDetail::pictures_data()
{
    QTest::addColumn<bool>("hasScene");
    QTest::addColumn<bool>("hasFace");
    QTest::addColumn<QList<int>>("ltrb");
    // Shown heights follow from the fixed widths 618 and 154 with the fraction dropped: 120 x 154
    // / 100 = 184.8 gives 184.
    QTest::addColumn<QSize>("sceneSize");  // shown
    QTest::addColumn<QSize>("faceSize");
    // Computed on the shown size, not on the 1000 x 500 original: 2000 x 618 / 10000 = 123.6 gives
    // left 123, and 8000 x 309 / 10000 = 247.2 gives bottom 247.
    QTest::addColumn<QRect>("red");  // on the shown scene; invalid: no red at all
    QTest::addColumn<bool>("faceIsCut");

    // Scene 1000 x 500 -> 618 x 309; face picture 100 x 120 -> 154 x 184; failure picture
    // 174 x 120 -> 618 x 426 and 154 x 106.
    QTest::newRow("both pictures") << true << true << QList<int>{2000, 3000, 6000, 8000} << QSize(618, 309)
                                   << QSize(154, 184) << QRect(QPoint(123, 92), QPoint(370, 247)) << false;
    // The rectangle is still set here, yet no red may be drawn on the failure picture.
    QTest::newRow("scene missing") << false << true << QList<int>{2000, 3000, 6000, 8000} << QSize(618, 426)
                                   << QSize(154, 184) << QRect() << false;
    // The cut-out is 401 x 251 -> 154 x 96.
    QTest::newRow("face missing") << true << false << QList<int>{2000, 3000, 6000, 8000} << QSize(618, 309)
                                  << QSize(154, 96) << QRect(QPoint(123, 92), QPoint(370, 247)) << true;
    QTest::newRow("both missing") << false << false << QList<int>{2000, 3000, 6000, 8000} << QSize(618, 426)
                                  << QSize(154, 106) << QRect() << false;
    // The cut-out is the whole scene, 1000 x 500 -> 154 x 77.
    // The red frame runs from (0, 0) to (618, 309): along the edges, under the grey frame
    // or past the picture, so no red shows.
    QTest::newRow("whole scene") << true << false << QList<int>{0, 0, 10000, 10000} << QSize(618, 309)
                                 << QSize(154, 77) << QRect() << true;
    QTest::newRow("values outside 0-10000") << true << false << QList<int>{-4000, -1, 25000, 2000000000}
                                            << QSize(618, 309) << QSize(154, 77) << QRect() << true;
    // Near the edges without touching them (cut-out 981 x 481 -> 154 x 75): the red lines show inside the grey frame.
    QTest::newRow("near the edges") << true << false << QList<int>{100, 200, 9900, 9800} << QSize(618, 309)
                                    << QSize(154, 75) << QRect(QPoint(6, 6), QPoint(611, 302)) << true;
}

void TstFaceSnapDetail::pictures()
{
    QFETCH(bool, hasScene);
    QFETCH(bool, hasFace);
    QFETCH(QList<int>, ltrb);
    QFETCH(QSize, sceneSize);
    QFETCH(QSize, faceSize);
    QFETCH(QRect, red);
    QFETCH(bool, faceIsCut);

    // The expected heights 426 and 106 are derived from this size. If the resource changes, the
    // test stops here instead of at a puzzling size mismatch.
    QCOMPARE(QImage(QStringLiteral(":/pic/status/load_pic_fail_2.png")).size(), QSize(174, 120));
    CFaceSnapLogInfo snap;
    snap.nTime = 1800000000;
    snap.strAlarmSrc = "Gate 1";
    // The face block of the scene, exactly where the rectangle selects.
    const QRect block = FaceRect::InPixels(ltrb[0], ltrb[1], ltrb[2], ltrb[3], 1000, 500) & QRect(0, 0, 1000, 500);
    // A missing picture is expressed by leaving its byte array empty.
    if (hasScene)
        snap.baBigPic = PngBytes(Filled(1000, 500, kSceneBlue, block, Qt::green));
    if (hasFace)
        snap.baFacePic = PngBytes(Filled(100, 120, Qt::yellow));
    snap.nFaceLeft = ltrb[0];
    snap.nFaceTop = ltrb[1];
    snap.nFaceRight = ltrb[2];
    snap.nFaceBottom = ltrb[3];

    FaceLiveSnapDetail dialog(nullptr);
    dialog.SetSnapInfo(snap);
    // The labels are read after the pictures have settled; read earlier, they might not hold the
    // final images.
    QVERIFY(SettlePictures());
    const QImage scene = LabelImage(dialog, "label_largePic");
    const QImage face = LabelImage(dialog, "label_littlePic");
    QCOMPARE(scene.size(), sceneSize);
    QCOMPARE(face.size(), faceSize);
    // A failed QVERIFY in a helper returns from the helper alone. The failure is recorded, but
    // this function carries on with the checks below.
    CheckGreyFrame(scene);
    CheckGreyFrame(face);
    if (red.isValid())
        CheckRedFrame(scene, red);
    else
        QCOMPARE(CountRed(scene), 0);
    QCOMPARE(CountRed(face), 0);
    // Inside its frame the face shows only the block, or only the face picture.
    const QColor expected = faceIsCut ? QColor(Qt::green) : hasFace ? QColor(Qt::yellow) : QColor();
    if (expected.isValid()) {
        // Two pixels on each side are left to the grey frame. The comparison is exact, so a cut
        // one pixel too wide, which would let the scene's blue in, can fail here.
        for (int y = 2; y < face.height() - 2; ++y)
            for (int x = 2; x < face.width() - 2; ++x)
                QVERIFY2(face.pixelColor(x, y) == expected, qPrintable(QStringLiteral("face %1,%2").arg(x).arg(y)));
    }
}

void TstFaceSnapDetail::fieldsAndButtons()
{
    FaceLiveSnapDetail dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Snapshot Details"));
    QCOMPARE(dialog.size(), QSize(1074, 616));
    CFaceSnapLogInfo snap;
    snap.nTime = 1800000000;
    // The space after the last escape ends it; a hex digit there would be read as part of the
    // byte. The comparison below decodes as UTF-8, so a dialog using another encoding would fail.
    snap.strAlarmSrc = "\xe5\xa4\xa7\xe9\x97\xa8 Gate";  // UTF-8
    dialog.SetSnapInfo(snap);
    auto* camera = dialog.findChild<QLineEdit*>(QStringLiteral("label_SnapCameraData"));
    auto* time = dialog.findChild<QLineEdit*>(QStringLiteral("label_SnapTimeData"));
    // findChild() matches type and name together, so a field that is no longer a QLineEdit also
    // ends the test here, before it is dereferenced.
    QVERIFY(camera && time);
    QCOMPARE(camera->text(), QString::fromUtf8("\xe5\xa4\xa7\xe9\x97\xa8 Gate"));
    // The expected text comes from the same conversion function, which keeps the test independent
    // of the machine's time zone.
    QCOMPARE(time->text(), QString::fromStdString(CCommonUtil::GetLocalTimeString(1800000000)));
    QVERIFY(!camera->isEnabled());
    QVERIFY(!time->isEnabled());
    // Renamed for the style sheet; the step buttons and Cancel still work.
    QVERIFY(dialog.findChild<QFrame*>(QStringLiteral("PanelFrame5")));
    QVERIFY(dialog.findChild<QFrame*>(QStringLiteral("PanelBackground8_1")));
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("OptionLabel")));
    QVERIFY(dialog.findChild<QFrame*>(QStringLiteral("PanelBackgroud2_4")));
    QPushButton* pre = Button(dialog, QStringLiteral("Previous"));
    QPushButton* next = Button(dialog, QStringLiteral("Next"));
    QPushButton* cancel = Button(dialog, QStringLiteral("Cancel"));
    QVERIFY(pre && next && cancel);
    QCOMPARE(pre->objectName(), QStringLiteral("btnStep"));
    QCOMPARE(next->objectName(), QStringLiteral("btnStep"));
    // The spies count from here on, so after both clicks each must stand at 1: neither button may
    // emit the other's signal.
    QSignalSpy preSpy(&dialog, &FaceLiveSnapDetail::show_pre);
    QSignalSpy nextSpy(&dialog, &FaceLiveSnapDetail::show_next);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(pre, Qt::LeftButton);
    QCOMPARE(preSpy.count(), 1);
    QCOMPARE(nextSpy.count(), 0);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(nextSpy.count(), 1);
    QCOMPARE(preSpy.count(), 1);
    // The dialog was opened with show() and not exec(), so the rejected signal and the hidden
    // window are what prove that Cancel closed it.
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!dialog.isVisible());
}

HALVERN_TEST_MAIN(TstFaceSnapDetail)
#include "tst_face_snap_detail.moc"
} // namespace tst_face_snap_detail
