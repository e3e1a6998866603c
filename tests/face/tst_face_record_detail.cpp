// The live alarm detail: the face cut from the snapshot and the framed snapshot, the
// library photo, the member's fields and attribute rows, and the similarity label.
#include <QGraphicsPixmapItem>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include "face_live_record_detail.h"
#include "face_pic_full_screen.h"
#include "face_pic_view.h"
#include "face_pictures.h"
#include "heavy_pictures.h"
#include "settle_pictures.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_face_record_detail {

namespace {

const QColor kBlue(0, 0, 200);
const QColor kRing(Qt::yellow);

// A 40 x 20 scene with the face at (10, 5)-(30, 15) inclusive (rectangle 2500, 2500,
// 7500, 7500): its outermost ring yellow, inside green, the rest blue.
QImage Scene()
{
    // The corners are given in ten-thousandths of the picture: 2500 of width 40 is 10 and 7500 is
    // 30, and of height 20 they are 5 and 15. With both ends included the face is 21 x 11 pixels.
    QImage image = Filled(40, 20, kBlue, QRect(QPoint(10, 5), QPoint(30, 15)), kRing);
    // The loops stop one pixel short of every edge of the face, which leaves the yellow ring one
    // pixel wide.
    for (int y = 6; y <= 14; ++y)
        for (int x = 11; x <= 29; ++x)
            image.setPixelColor(x, y, Qt::green);
    return image;
}

CFaceAlarmLogInfo Alarm(bool snapshot, bool face, bool photo)
{
    CFaceAlarmLogInfo a;
    a.lId = 42;
    a.nTime = 1800000000;
    a.strAlarmSrc = "Gate 1";
    a.nSimilarity = 87;
    // A picture that is not asked for stays an empty byte array, which is how a record without it
    // looks to the dialog. The face rectangle is set in any case.
    if (snapshot)
        a.baBigPic = PngBytes(Scene());
    if (face)
        a.baFacePic = PngBytes(Filled(50, 60, Qt::cyan));
    a.nFaceLeft = 2500;
    a.nFaceTop = 2500;
    a.nFaceRight = 7500;
    a.nFaceBottom = 7500;
    CFaceInfo& m = a.stFaceInfo;
    // The length of 14 covers 9 letters and space, the NUL and 4 more letters. Without it the
    // string would end at the NUL and the cut in the dialog would go untested.
    m.strName = std::string("Zhang Wei\0tail", 14);
    m.nGender = 1;
    m.strBirth = "1990/5/17";
    m.strCountry = "China";
    m.strProvince = "";
    m.strCity = "Shenzhen";
    m.strIdNo = "440300199005170011";
    if (photo)
        m.baPic = PngBytes(Filled(30, 40, Qt::magenta));
    // Number 3 is left out on purpose: attributeRows needs an enabled attribute for which the
    // member has no value.
    m.mapProperty = {{1, "One"}, {2, "Two"}, {4, "Four"}, {5, "Five"}};
    return a;
}

QLabel* Label(const QWidget& w, const char* name)
{
    return w.findChild<QLabel*>(QLatin1String(name));
}

QImage Pic(const QWidget& w, const char* name)
{
    QLabel* label = Label(w, name);
    // A label that is not found gives a null image, so the comparison fails in the test instead of
    // crashing it.
    return label ? label->pixmap(Qt::ReturnByValue).toImage() : QImage();
}

QPushButton* Button(const QWidget& w, const QString& text)
{
    // Buttons are looked up by their visible text, and the first match wins. The result is null if
    // no button bears the text.
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// The face_props rows of the site, written straight into its store.
bool SetProps(const QList<std::tuple<int, int, QString>>& props)
{
    bool ok = true;
    {
        // The inner block ends the life of the query and the connection object before
        // removeDatabase, which must not be called while either is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("props"));
        db.setDatabaseName(SimControl::StorePath());
        ok = db.open();
        QSqlQuery q(db);
        // The table is emptied first, so each call sets the whole list and leaves no rows from an
        // earlier one.
        ok = ok && q.exec(QStringLiteral("DELETE FROM face_props"));
        for (const auto& [id, enable, name] : props) {
            q.prepare(QStringLiteral("INSERT INTO face_props (id, enable, name) VALUES (?, ?, ?)"));
            q.addBindValue(id);
            q.addBindValue(enable);
            q.addBindValue(name);
            // Once a step has failed, ok stays false and the later inserts are not run.
            ok = ok && q.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("props"));
    return ok;
}

}  // namespace

// QtTest calls init and cleanup around every test, so each one starts with a fresh site. The
// dialogs are local to the tests and are gone before cleanup deletes the site.
class TstFaceRecordDetail : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { delete m_site; }
    void cutOutAndFramedSnapshot();
    void missingPictures();
    void largeSnapshotShownWhenReady();
    void personalFields();
    void attributeRows();
    void similarityLabel();
    void buttons();

private:
    TestSite* m_site = nullptr;
};

void TstFaceRecordDetail::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
}

void TstFaceRecordDetail::cutOutAndFramedSnapshot()
{
    FaceLiveRecordDetail dialog(nullptr);
    // The record has no face picture of its own, so the dialog has to cut the face out of the
    // snapshot.
    dialog.SetAlarmInfo(Alarm(true, false, true));
    // 21 x 11 pixels scaled to 240 x 280: the ring on every edge, corners inclusive.
    const QImage face = Pic(dialog, "snapLabel");
    QCOMPARE(face.size(), QSize(240, 280));
    // The corners catch an error of one pixel: a cut that starts too early or ends too late shows
    // blue here, and one that is too tight shows green.
    QCOMPARE(face.pixelColor(0, 0), kRing);
    QCOMPARE(face.pixelColor(239, 279), kRing);
    QCOMPARE(face.pixelColor(239, 0), kRing);
    QCOMPARE(face.pixelColor(0, 279), kRing);
    // The centre falls on column 120 * 21 / 240 = 10 and row 140 * 11 / 280 = 5 of the cut, which
    // is pixel (20, 10) of the scene, well inside the green.
    QCOMPARE(face.pixelColor(120, 140), QColor(Qt::green));
    for (int x = 0; x < 240; ++x)
        QVERIFY(face.pixelColor(x, 140) != kBlue);
    QCOMPARE(Pic(dialog, "libLabel").size(), QSize(240, 280));
    QCOMPARE(Pic(dialog, "libLabel").pixelColor(120, 140), QColor(Qt::magenta));

    // The framed snapshot in the viewer: natural size, red on the face's corners.
    QPushButton* show = Button(dialog, QStringLiteral("Show Original Snapshot"));
    QVERIFY(show);
    QCOMPARE(show->objectName(), QStringLiteral("btnOk"));
    QVERIFY(!show->isHidden());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(show, Qt::LeftButton);
    auto* viewer = dialog.findChild<FacePicFullScreen*>();
    QVERIFY(viewer);
    QTRY_VERIFY_WITH_TIMEOUT(viewer->isVisible(), kServiceWaitMs);
    QVERIFY(viewer->isFullScreen());
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    // The window system may apply the full-screen geometry a little after the window is shown, so
    // this is waited for.
    QTRY_COMPARE_WITH_TIMEOUT(viewer->geometry(), viewer->screen()->geometry(), kServiceWaitMs);
    // The test expects to run on a screen of exactly 1920 x 1080.
    QCOMPARE(viewer->screen()->geometry().size(), QSize(1920, 1080));
    const QList<QGraphicsItem*> items = viewer->View()->scene()->items();
    QCOMPARE(items.size(), 1);
    const QImage framed = qgraphicsitem_cast<QGraphicsPixmapItem*>(items.first())->pixmap().toImage();
    QCOMPARE(framed.size(), QSize(40, 20));
    // Row 10 runs through the middle of the face, so it may meet the frame only at its left and
    // right sides, x = 10 and x = 30, with one pixel of play for the line.
    for (int x : RedAlongRow(framed, 10))
        QVERIFY2(qAbs(x - 10) <= 1 || qAbs(x - 30) <= 1, qPrintable(QString::number(x)));
    // The loop above would also pass with no red at all, so both sides of the frame are checked
    // for here.
    QVERIFY(IsRed(framed.pixelColor(10, 10)) || IsRed(framed.pixelColor(11, 10)));
    QVERIFY(IsRed(framed.pixelColor(30, 10)) || IsRed(framed.pixelColor(29, 10)));
    // The frame is an outline: the face inside it and the scene outside keep their colours.
    QCOMPARE(framed.pixelColor(20, 10), QColor(Qt::green));
    QCOMPARE(framed.pixelColor(2, 2), kBlue);
    QTest::keyRelease(viewer, Qt::Key_Escape);
    QVERIFY(!viewer->isVisible());
}

void TstFaceRecordDetail::missingPictures()
{
    FaceLiveRecordDetail dialog(nullptr);
    QPushButton* show = Button(dialog, QStringLiteral("Show Original Snapshot"));
    // Both sides are converted to RGB32 before they are compared, so a different pixel format
    // alone cannot make equal pictures differ.
    const QImage failure =
        QImage(QStringLiteral(":/pic/status/load_pic_fail_2.png")).scaled(240, 280).convertToFormat(QImage::Format_RGB32);
    dialog.SetAlarmInfo(Alarm(false, false, false));
    // isHidden tells what the dialog asked for and works although the dialog is never shown, when
    // isVisible would be false for every child.
    QVERIFY(show->isHidden());
    QCOMPARE(Pic(dialog, "snapLabel").convertToFormat(QImage::Format_RGB32), failure);
    QCOMPARE(Pic(dialog, "libLabel").convertToFormat(QImage::Format_RGB32), failure);
    // The face picture comes first; the snapshot brings the button back.
    dialog.SetAlarmInfo(Alarm(true, true, true));
    QVERIFY(!show->isHidden());
    // Cyan is the record's own face picture. A face cut out of the snapshot would be green at this
    // point.
    QCOMPARE(Pic(dialog, "snapLabel").pixelColor(120, 140), QColor(Qt::cyan));
    dialog.SetAlarmInfo(Alarm(false, true, false));
    QVERIFY(show->isHidden());
    QCOMPARE(Pic(dialog, "snapLabel").pixelColor(120, 140), QColor(Qt::cyan));
}

// A snapshot costly to decode is decoded on a worker: no face, snapshot or button until it
// is ready, the face then cut out of it; a record shown after it wins over it.
void TstFaceRecordDetail::largeSnapshotShownWhenReady()
{
    FaceLiveRecordDetail dialog(nullptr);
    QPushButton* show = Button(dialog, QStringLiteral("Show Original Snapshot"));
    CFaceAlarmLogInfo large = Alarm(false, false, true);
    large.baBigPic = heavy_pictures::HeavyPng(3000, 2500, 8, false);
    // A light record comes first so that there is a face and a visible button for the large one to
    // clear.
    dialog.SetAlarmInfo(Alarm(true, true, true));
    dialog.SetAlarmInfo(large);
    // This is checked right after the fill, before the test runs the event loop, so it sees the
    // dialog in its waiting state.
    QVERIFY(Label(dialog, "snapLabel")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(show->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(!show->isHidden(), kServiceWaitMs);
    SettlePictures();
    // The cut-out face: mid grey, as every pixel of the snapshot.
    QCOMPARE(Pic(dialog, "snapLabel").size(), QSize(240, 280));
    QCOMPARE(Pic(dialog, "snapLabel").pixelColor(120, 140), QColor(0x80, 0x80, 0x80));
    QCOMPARE(Pic(dialog, "libLabel").pixelColor(120, 140), QColor(Qt::magenta));
    dialog.SetAlarmInfo(large);
    // The light record follows at once, while the large one may still be decoding. Its result must
    // not bring back the button or replace the cyan face.
    dialog.SetAlarmInfo(Alarm(false, true, false));
    SettlePictures();
    QVERIFY(show->isHidden());
    QCOMPARE(Pic(dialog, "snapLabel").pixelColor(120, 140), QColor(Qt::cyan));
}

void TstFaceRecordDetail::personalFields()
{
    FaceLiveRecordDetail dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Details"));
    dialog.SetAlarmInfo(Alarm(true, true, true));
    QCOMPARE(Label(dialog, "cameraName")->text(), QStringLiteral("Gate 1"));
    // The expected text comes from the same helper with the same time, so the test does not depend
    // on the time zone of the machine.
    QCOMPARE(Label(dialog, "snapTime")->text(), QString::fromStdString(CCommonUtil::GetLocalTimeString(1800000000)));
    QCOMPARE(Label(dialog, "oName")->text(), QStringLiteral("Zhang Wei"));  // up to the NUL
    QCOMPARE(Label(dialog, "oGender")->text(), QStringLiteral("Male"));
    QCOMPARE(Label(dialog, "oBirth")->text(), QStringLiteral("1990/5/17"));
    // The empty province keeps its place between the two separators, hence the two spaces.
    QCOMPARE(Label(dialog, "oRegion")->text(), QStringLiteral("China  Shenzhen"));
    QCOMPARE(Label(dialog, "oIdNo")->text(), QStringLiteral("440300199005170011"));
    CFaceAlarmLogInfo female = Alarm(true, true, true);
    female.stFaceInfo.nGender = 0;
    dialog.SetAlarmInfo(female);
    QCOMPARE(Label(dialog, "oGender")->text(), QStringLiteral("Female"));
}

void TstFaceRecordDetail::attributeRows()
{
    FaceLiveRecordDetail dialog(nullptr);
    auto row = [&](int n) {
        QLabel* name = Label(dialog, qPrintable(QStringLiteral("labelProperty%1").arg(n)));
        QLabel* value = Label(dialog, qPrintable(QStringLiteral("oProperty%1").arg(n)));
        // The name and the value of a row must be shown or hidden together. A mismatch gets a text
        // of its own, so that it fails every comparison.
        if (name->isHidden() != value->isHidden())
            return QStringLiteral("half hidden");
        return name->isHidden() ? QStringLiteral("-") : name->text() + QLatin1Char('=') + value->text();
    };
    auto rows = [&] {
        QStringList all;
        for (int n = 1; n <= 5; ++n)
            all << row(n);
        return all;
    };
    // Before the first fill the rows show, empty.
    QCOMPARE(rows(), QStringList({"=", "=", "=", "=", "="}));
    // The member has 1, 2, 4 and 5; 2 is disabled; 3 has no value.
    QVERIFY(SetProps({{1, 1, "Height"}, {2, 0, "Weight"}, {3, 1, "Car"}, {4, 1, "Team"}, {5, 1, "Badge"}}));
    // The dialog was built before the attributes were written, so they have to be read at the fill
    // and not in the constructor.
    dialog.SetAlarmInfo(Alarm(true, true, true));
    QCOMPARE(rows(), QStringList({"Height=One", "-", "-", "Team=Four", "Badge=Five"}));

    // A shorter list keeps the rows it does not name; a number outside 1-5 is logged.
    QVERIFY(SetProps({{2, 1, "Weight"}, {7, 1, "Seventh"}}));
    CFaceAlarmLogInfo next = Alarm(true, true, true);
    // The new list names only 2 and 7. Row 2 comes back with its new value, rows 1, 4 and 5 keep
    // the old member's texts, row 3 stays hidden, and 7 has no row to go to.
    next.stFaceInfo.mapProperty = {{2, "Two b"}, {7, "Seven"}};
    dialog.SetAlarmInfo(next);
    QCOMPARE(rows(), QStringList({"Height=One", "Weight=Two b", "-", "Team=Four", "Badge=Five"}));
    QVERIFY(TestSite::Logged(3, QStringLiteral("Invalid face custom attribute [7]")));
    // A number within 1-5 must leave no such entry, which shows that the message is not written
    // for every attribute.
    QVERIFY(!TestSite::Logged(3, QStringLiteral("Invalid face custom attribute [2]")));
}

void TstFaceRecordDetail::similarityLabel()
{
    FaceLiveRecordDetail dialog(nullptr);
    auto* frame = dialog.findChild<QFrame*>(QStringLiteral("frame"));
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("SimilarLabel"));
    QVERIFY(frame && label);
    QCOMPARE(label->parentWidget(), frame);
    // The place is worked out anew at each call from the frame's present size: 11 pixels free on
    // the left and right, 20 high, ending one pixel above the bottom. A frame of 262 x 300 gives
    // (11, 279), 240 x 20.
    auto placed = [&] {
        return QRect(11, frame->height() - 21, frame->width() - 22, 20);
    };
    dialog.SetAlarmInfo(Alarm(true, true, true));
    QCOMPARE(label->text(), QStringLiteral("87%"));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(label->geometry(), placed());
    QVERIFY(label->isVisible());
    // A resize leaves it until the next fill or show.
    const QRect before = label->geometry();
    const QSize frameBefore = frame->size();
    // The larger minimum forces the frame itself to grow, as enlarging the dialog alone might give
    // the new room to other widgets.
    frame->setMinimumSize(frameBefore + QSize(60, 40));
    dialog.resize(dialog.width() + 200, dialog.height() + 100);
    QTRY_VERIFY_WITH_TIMEOUT(frame->size() != frameBefore, kServiceWaitMs);
    QCOMPARE(label->geometry(), before);
    CFaceAlarmLogInfo next = Alarm(true, true, true);
    // This value is above the signed 32-bit limit of 2147483647; read as signed it would show as
    // -294967296. The number is also printed as it is, without a cap at 100.
    next.nSimilarity = 4000000000u;
    dialog.SetAlarmInfo(next);
    QCOMPARE(label->text(), QStringLiteral("4000000000%"));
    QCOMPARE(label->geometry(), placed());
    // The size changes while the dialog is hidden and no fill follows, so only the show can put
    // the label in its new place.
    dialog.hide();
    frame->setMinimumSize(frameBefore);
    dialog.resize(dialog.minimumSizeHint());
    dialog.show();
    QTRY_COMPARE_WITH_TIMEOUT(label->geometry(), placed(), kServiceWaitMs);
}

void TstFaceRecordDetail::buttons()
{
    FaceLiveRecordDetail dialog(nullptr);
    dialog.SetAlarmInfo(Alarm(true, true, true));
    QSignalSpy pre(&dialog, &FaceLiveRecordDetail::show_pre);
    QSignalSpy next(&dialog, &FaceLiveRecordDetail::show_next);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // One click on Previous and two on Next give different counts, so signals wired to the wrong
    // button would be noticed.
    QTest::mouseClick(Button(dialog, QStringLiteral("Previous")), Qt::LeftButton);
    QTest::mouseClick(Button(dialog, QStringLiteral("Next")), Qt::LeftButton);
    QTest::mouseClick(Button(dialog, QStringLiteral("Next")), Qt::LeftButton);
    QCOMPARE(pre.count(), 1);
    QCOMPARE(next.count(), 2);
    QCOMPARE(Button(dialog, QStringLiteral("Previous"))->objectName(), QStringLiteral("btnStep"));
    // findChildren matches object names letter for letter, so the spelling here has to stay the
    // same as in the dialog.
    QCOMPARE(dialog.findChildren<QFrame*>(QStringLiteral("PanelBackgroud2_2")).size(), 2);
    QCOMPARE(dialog.findChildren<QPushButton*>(QStringLiteral("PanelCtrl")).size(), 2);
    QVERIFY(dialog.findChild<QFrame*>(QStringLiteral("PanelBackgroud2_4")));
    // Cancel has to end the dialog through reject, which both sends rejected and hides it.
    QTest::mouseClick(Button(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!dialog.isVisible());
}

HALVERN_TEST_MAIN(TstFaceRecordDetail)
#include "tst_face_record_detail.moc"
} // namespace tst_face_record_detail
