// The pass-through record detail: the snapshot fetched into the record, reduced to the
// panel's width with the face framed in red and a grey border, the full-size framed
// snapshot, and what shows when the fetch fails.
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "face_pic_full_screen.h"
#include "face_pic_view.h"
#include "face_pictures.h"
#include "face_record_black_detail.h"
#include "face_record_passing_detial.h"
#include "heavy_pictures.h"
#include "settle_pictures.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_face_passing_detail {

namespace {

// Drives the pass-through detail panel against a simulated site and checks its pictures pixel by
// pixel. A record built here goes into SetAlarmInfo, the pictures are left to settle, and the
// result is read from the labelPic pixmap, from FramedSnapshot and from the viewer that btnOk
// opens. SimControl decides how FaceGetBigPicSingle ends, so a forced result has to be set before
// SetAlarmInfo. The face runs from 2500 to 7500 on both axes, in ten-thousandths of the picture's
// size: a width of 1920 gives 480 to 1440.
CFaceAlarmLogInfo Record(const QImage& snapshot)
{
    CFaceAlarmLogInfo r;
    r.lId = 987654;
    r.nTime = 1800000000;
    // The explicit length of 11 keeps the zero byte and the four letters after it in the string; a
    // plain literal would end at "Gate 1". The tests expect the line edit to show just the part
    // before the zero byte.
    r.strAlarmSrc = std::string("Gate 1\0tail", 11);
    // A null image leaves baBigPic empty, which is how a test gets a record without a snapshot of
    // its own.
    if (!snapshot.isNull())
        r.baBigPic = PngBytes(snapshot);
    r.nFaceLeft = 2500;
    r.nFaceTop = 2500;
    r.nFaceRight = 7500;
    r.nFaceBottom = 7500;
    return r;
}

// Red along the middle row and column only beside the rectangle's edges (a pixel either
// way for the pen's width), and on both sides.
void CheckRedFrame(const QImage& image, QRect rect)
{
    // Scanning through the centre crosses the two vertical edges in the row and the two horizontal
    // ones in the column, away from the corners.
    const QList<int> xs = RedAlongRow(image, rect.center().y());
    const QList<int> ys = RedAlongColumn(image, rect.center().x());
    auto near = [](int v, int a, int b) { return qAbs(v - a) <= 1 || qAbs(v - b) <= 1; };
    QVERIFY2(!xs.isEmpty() && !ys.isEmpty(), "no red frame");
    for (int x : xs)
        QVERIFY2(near(x, rect.left(), rect.right()), qPrintable(QStringLiteral("red at x %1").arg(x)));
    for (int y : ys)
        QVERIFY2(near(y, rect.top(), rect.bottom()), qPrintable(QStringLiteral("red at y %1").arg(y)));
    // The loops above would also pass with one edge missing. First and last must therefore lie at
    // opposite edges, which relies on the helpers returning positions in ascending order.
    QVERIFY(xs.first() <= rect.left() + 1 && xs.last() >= rect.right() - 1);
    QVERIFY(ys.first() <= rect.top() + 1 && ys.last() >= rect.bottom() - 1);
}

// The grey border of a display picture h rows high, 380 wide.
void CheckGreyBorder(const QImage& image, int h)
{
    for (QPoint p : {QPoint(0, 0), QPoint(0, h / 2), QPoint(190, 0), QPoint(379, h / 2), QPoint(190, h - 1),
                     QPoint(379, h - 1)})
        QVERIFY2(IsFrameGrey(image.pixelColor(p)),
                 qPrintable(QStringLiteral("(%1, %2) is %3").arg(p.x()).arg(p.y()).arg(image.pixelColor(p).name())));
    // Three pixels in from the left the picture itself must show, so the border may be at most
    // three pixels thick there.
    QVERIFY(!IsFrameGrey(image.pixelColor(3, h / 2)));
}

}  // namespace

class TstFacePassingDetail : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void snapshots_data();
    void snapshots();
    void fetchFails_data();
    void fetchFails();
    void fetchedIntoRecordEachTime();
    void largeSnapshotShownWhenReady();

private:
    // Created in init and deleted in cleanup, so each data row runs against its own site.
    TestSite* m_site = nullptr;
};

void TstFacePassingDetail::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstFacePassingDetail::cleanup()
{
    // Forced results are set through static calls, not through m_site, so they are cleared here
    // rather than left for the next test.
    SimControl::ClearForced();
    delete m_site;
    m_site = nullptr;
}

void TstFacePassingDetail::snapshots_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("shownHeight");
    QTest::addColumn<QRect>("shownRect");
    QTest::addColumn<QRect>("fullRect");
    // The display height is truncated: 1080 * 380 / 1920 = 213.75 gives 213. The face is then
    // placed on the reduced picture: 380 * 0.25 = 95 and 380 * 0.75 = 285 across, 213 * 0.25 = 53
    // and 213 * 0.75 = 159 down.
    QTest::newRow("landscape") << QSize(1920, 1080) << 213 << QRect(QPoint(95, 53), QPoint(285, 159))
                               << QRect(QPoint(480, 270), QPoint(1440, 810));
    // Here 1920 * 380 / 1080 gives 675 rows, far more than the label's 250, so this row covers a
    // picture that is cut off at the bottom.
    QTest::newRow("portrait") << QSize(1080, 1920) << 675 << QRect(QPoint(95, 168), QPoint(285, 506))
                              << QRect(QPoint(270, 480), QPoint(810, 1440));
}

void TstFacePassingDetail::snapshots()
{
    QFETCH(QSize, size);
    QFETCH(int, shownHeight);
    QFETCH(QRect, shownRect);
    QFETCH(QRect, fullRect);
    // The library succeeds without replacing the record's own snapshot.
    SimControl::ForceResult("FaceGetBigPicSingle", 0);
    FaceRecordPassingDetial panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    CFaceAlarmLogInfo record = Record(Filled(size.width(), size.height(), Qt::blue));
    panel.SetAlarmInfo(record);
    SettlePictures();

    auto* label = panel.findChild<QLabel*>(QStringLiteral("labelPic"));
    const QImage shown = label->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(shown.size(), QSize(380, shownHeight));
    CheckRedFrame(shown, shownRect);
    CheckGreyBorder(shown, shownHeight);

    const QImage full = panel.FramedSnapshot().toImage();
    QCOMPARE(full.size(), size);
    CheckRedFrame(full, fullRect);
    // The corner keeps the snapshot's own blue: the grey border belongs to the reduced picture and
    // is not drawn on the full-size one.
    QCOMPARE(full.pixelColor(0, 0), QColor(Qt::blue));

    // The label shows the picture's top rows only.
    QCOMPARE(label->size(), QSize(380, 250));
    QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    const QImage seen = label->grab().toImage();
    // Last picture row that the label can show: 212 for the landscape picture, which ends inside
    // the label, and 249 for the portrait one, which is cut off.
    const int lastRow = std::min(249, shownHeight - 1);
    QVERIFY(IsFrameGrey(seen.pixelColor(190, 0)));
    QCOMPARE(seen.pixelColor(100, lastRow), shown.pixelColor(100, lastRow));
    // Below a picture shorter than the label nothing grey may appear, so the border has to follow
    // the picture and not the label.
    if (shownHeight < 250)
        QVERIFY(!IsFrameGrey(seen.pixelColor(190, 249)));

    QPushButton* original = panel.findChild<QPushButton*>(QStringLiteral("btnOk"));
    QVERIFY(original && original->isVisible());
    // "Show Original Snapshot": the framed full-size snapshot in the viewer.
    QTest::mouseClick(original, Qt::LeftButton);
    QVERIFY(panel.Viewer()->isVisible());
    const QList<QGraphicsItem*> items = panel.Viewer()->View()->scene()->items();
    QCOMPARE(items.size(), 1);
    // The cast gives null for an item of another type, hence the check before its pixmap is read.
    auto* item = qgraphicsitem_cast<QGraphicsPixmapItem*>(items.front());
    QVERIFY(item);
    CheckRedFrame(item->pixmap().toImage(), fullRect);
    QCOMPARE(panel.findChild<QLineEdit*>(QStringLiteral("oAlarmSrc"))->text(), QStringLiteral("Gate 1"));
    // The expected text comes from the same conversion function, so the check holds in whatever
    // time zone the test runs.
    QCOMPARE(panel.findChild<QLineEdit*>(QStringLiteral("oTime"))->text(),
             QString::fromStdString(CCommonUtil::GetLocalTimeString(1800000000)));
}

void TstFacePassingDetail::fetchFails_data()
{
    QTest::addColumn<bool>("ownSnapshot");
    QTest::newRow("nothing to show") << false;
    QTest::newRow("the record's own snapshot") << true;
}

void TstFacePassingDetail::fetchFails()
{
    QFETCH(bool, ownSnapshot);
    // Any result other than 0 stands for a failed fetch here. The text fields must be filled all
    // the same, and the picture falls back to the record's own snapshot if it has one.
    SimControl::ForceResult("FaceGetBigPicSingle", 2005);
    SimControl::ClearLog();
    FaceRecordPassingDetial panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    CFaceAlarmLogInfo record = Record(ownSnapshot ? Filled(400, 300, Qt::blue) : QImage());
    panel.SetAlarmInfo(record);
    SettlePictures();
    QVERIFY(TestSite::Logged(2, QStringLiteral("Get face bigpic failed")));
    QCOMPARE(panel.findChild<QLineEdit*>(QStringLiteral("oAlarmSrc"))->text(), QStringLiteral("Gate 1"));
    QCOMPARE(panel.findChild<QLineEdit*>(QStringLiteral("oTime"))->text(),
             QString::fromStdString(CCommonUtil::GetLocalTimeString(1800000000)));
    QPushButton* original = panel.findChild<QPushButton*>(QStringLiteral("btnOk"));
    const QImage shown = panel.findChild<QLabel*>(QStringLiteral("labelPic"))->pixmap(Qt::ReturnByValue).toImage();
    if (ownSnapshot) {
        // 300 * 380 / 400 = 285, so the record's own snapshot is shown, not the failure picture.
        QCOMPARE(shown.size(), QSize(380, 285));
        QVERIFY(original->isVisible());
        return;
    }
    const QImage fail(QStringLiteral(":/pic/status/load_pic_fail_2.png"));
    QVERIFY(!fail.isNull());
    // The failure picture goes through the same reduction to 380 wide and gets the border, but no
    // red frame, as there is no face to mark.
    QCOMPARE(shown.size(), QSize(380, 380 * fail.height() / fail.width()));
    CheckGreyBorder(shown, shown.height());
    QCOMPARE(CountRed(shown), 0);
    // Without a snapshot there is nothing to open at full size, so the button is hidden and
    // FramedSnapshot stays null.
    QVERIFY(!original->isVisible());
    QVERIFY(panel.FramedSnapshot().isNull());
}

void TstFacePassingDetail::fetchedIntoRecordEachTime()
{
    // A stored pass-through record, as the tab's page holds it (without its snapshot).
    SimControl::SetFaceBigPicInQuery(false);
    CServiceManager* svc = CServiceManager::GetInstance();
    CAlarmQueryCond cond;
    CAlarmQueryCondItem closing;
    closing.nField = 1;
    closing.nOperator = 7;
    cond.lstCondItem.push_back(closing);
    int count = 0;
    std::list<CFaceAlarmLogInfo> list;
    QCOMPARE(svc->FaceAlarmQueryElement(cond, FACE_RECORD_PASSING, count), 0);
    QCOMPARE(svc->FaceAlarmGetElement(0, 1, FACE_RECORD_PASSING, list), 0);
    QCOMPARE(int(list.size()), 1);
    // A reference into the list, not a copy: SetAlarmInfo writes the fetched snapshot into the
    // caller's record, and the checks below read it there.
    CFaceAlarmLogInfo& record = list.front();
    QVERIFY(record.baBigPic.isEmpty());

    SimControl::ClearCalls();
    FaceRecordPassingDetial panel;
    panel.SetAlarmInfo(record);
    SettlePictures();
    QVERIFY(!record.baBigPic.isEmpty());
    QVERIFY(!panel.FramedSnapshot().isNull());
    // The record now holds its snapshot, yet showing it again must fetch again; the two calls
    // counted below prove that the stored bytes are not taken as a reason to skip the fetch.
    panel.SetAlarmInfo(record);
    SettlePictures();
    const auto calls = SimControl::CallsOf("FaceGetBigPicSingle");
    QCOMPARE(int(calls.size()), 2);
    for (const SimControl::Call& call : calls) {
        QCOMPARE(call.args, std::to_string(record.lId));
        QCOMPARE(call.result, 0);
    }
}

// A snapshot costly to decode is decoded on a worker: the panel shows none until it is
// ready, and a record shown after it wins over it. The same in the blacklist panel.
void TstFacePassingDetail::largeSnapshotShownWhenReady()
{
    SimControl::ForceResult("FaceGetBigPicSingle", 0);
    CFaceAlarmLogInfo large = Record(QImage());
    // The PNG bytes are put in directly; the forced result of 0 leaves them in place, so the panel
    // has to decode this picture.
    large.baBigPic = heavy_pictures::HeavyPng(3000, 2500, 8, false);
    CFaceAlarmLogInfo small = Record(Filled(400, 300, Qt::blue));
    FaceRecordPassingDetial panel;
    auto* label = panel.findChild<QLabel*>(QStringLiteral("labelPic"));
    auto* original = panel.findChild<QPushButton*>(QStringLiteral("btnOk"));
    // The small record comes first so that the panel has a picture to lose. The null checks below
    // then show that the old picture is removed at once and does not stay beside the new record's
    // data.
    panel.SetAlarmInfo(small);
    panel.SetAlarmInfo(large);
    QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
    // The panel itself is not shown in this test, so isVisible would be false in any case;
    // isHidden tells whether the button was hidden explicitly.
    QVERIFY(original->isHidden());
    QVERIFY(panel.FramedSnapshot().isNull());
    // 2500 * 380 / 3000 = 316.67, truncated to 316. The macro keeps processing events while it
    // waits, which lets the worker's result reach the panel.
    QTRY_COMPARE_WITH_TIMEOUT(label->pixmap(Qt::ReturnByValue).size(), QSize(380, 316), kServiceWaitMs);
    QCOMPARE(panel.FramedSnapshot().size(), QSize(3000, 2500));
    QVERIFY(!original->isHidden());
    // The large decode is still pending when the small record replaces it. After settling, the
    // late result must not have overwritten the small picture: 285 rows, not 316.
    panel.SetAlarmInfo(large);
    panel.SetAlarmInfo(small);
    SettlePictures();
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(380, 285));
    QCOMPARE(panel.FramedSnapshot().size(), QSize(400, 300));

    FaceRecordBlackDetail black;
    auto* blackLabel = black.findChild<QLabel*>(QStringLiteral("labelPic"));
    black.SetAlarmInfo(large);
    QVERIFY(blackLabel->pixmap(Qt::ReturnByValue).isNull());
    // This panel fills a fixed 380 by 250 instead of keeping the proportions, which would give 316
    // rows.
    QTRY_COMPARE_WITH_TIMEOUT(blackLabel->pixmap(Qt::ReturnByValue).size(), QSize(380, 250), kServiceWaitMs);
    black.SetAlarmInfo(large);
    // A record without a snapshot must also displace the pending decode, so the failure picture
    // has to remain after settling.
    black.SetAlarmInfo(Record(QImage()));
    SettlePictures();
    // QImage equality also depends on the pixel format, so both sides are converted to the same
    // one. The failure picture is expected at its own size.
    QCOMPARE(blackLabel->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32),
        QImage(QStringLiteral(":/pic/status/load_pic_fail_2.png")).convertToFormat(QImage::Format_ARGB32));
}

HALVERN_TEST_MAIN(TstFacePassingDetail)
#include "tst_face_passing_detail.moc"
} // namespace tst_face_passing_detail
