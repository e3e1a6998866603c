// The alarm record detail panels and the pictures of the alarm record grids, over
// synthetic records: the framed snapshot, the failure picture, the member's fields and
// attribute rows, the face fallback and the library photo's caption strip.
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <time.h>

#include "face_alarm_pics.h"
#include "face_pictures.h"
#include "face_rect.h"
#include "face_record_black_detail.h"
#include "face_record_white_detail.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_face_alarm_panels {

namespace {

const QColor kBlue(0, 0, 200);

// Builds a record in which each flag set to false leaves that picture empty. The face corners are
// in 1/10000 of the snapshot's width and height.
CFaceAlarmLogInfo Alarm(bool snapshot, bool face, bool photo)
{
    CFaceAlarmLogInfo a;
    a.lId = 42;
    a.nTime = 1800000000;
    // The text has 8 characters, with a zero after Gate 1 and an x behind it. The panels must stop
    // at the zero and show Gate 1; the member's name below is built the same way.
    a.strAlarmSrc = std::string("Gate 1\0x", 8);
    a.nSimilarity = 87;
    // On 40 by 20 pixels, 2500 and 7500 give (10, 5) and (30, 15). The green block ends at (29,
    // 14), one pixel short of the far corner, which lets facePicture tell whether the cut includes
    // that last column and row.
    if (snapshot)
        a.baBigPic = PngBytes(Filled(40, 20, kBlue, QRect(QPoint(10, 5), QPoint(29, 14)), Qt::green));
    if (face)
        a.baFacePic = PngBytes(Filled(50, 60, Qt::cyan));
    a.nFaceLeft = 2500;
    a.nFaceTop = 2500;
    a.nFaceRight = 7500;
    a.nFaceBottom = 7500;
    CFaceInfo& m = a.stFaceInfo;
    m.strName = std::string("Zhang Wei\0tail", 14);
    m.nGender = 1;
    m.strBirth = "1990/5/17";
    m.strCountry = "China";
    m.strCity = "Shenzhen";
    m.strIdNo = "440300199005170011";
    if (photo)
        m.baPic = PngBytes(Filled(30, 40, Qt::magenta));
    m.mapProperty = {{1, "One"}, {2, "Two"}, {4, "Four"}, {5, "Five"}};
    return a;
}

QLabel* Label(const QWidget& w, const char* name)
{
    return w.findChild<QLabel*>(QLatin1String(name));
}

QImage Pic(const QWidget& w)
{
    return Label(w, "labelPic")->pixmap(Qt::ReturnByValue).toImage();
}

// The face_props rows of the site, written straight into its store.
bool SetProps(const QList<std::tuple<int, int, QString>>& props)
{
    bool ok = true;
    {
        // The inner block ends the lives of db and q before removeDatabase, which Qt wants called
        // only when nothing uses the connection any more.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("props"));
        db.setDatabaseName(SimControl::StorePath());
        ok = db.open();
        QSqlQuery q(db);
        // Each call replaces the whole table, so rows of an earlier call do not linger.
        ok = ok && q.exec(QStringLiteral("DELETE FROM face_props"));
        for (const auto& [id, enable, name] : props) {
            q.prepare(QStringLiteral("INSERT INTO face_props (id, enable, name) VALUES (?, ?, ?)"));
            q.addBindValue(id);
            q.addBindValue(enable);
            q.addBindValue(name);
            ok = ok && q.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("props"));
    return ok;
}

}  // namespace

class TstFaceAlarmPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { m_site.reset(); }

    void framedSnapshot_data();
    void framedSnapshot();
    void undecodableSnapshot();
    void blackTexts();
    void attributeRows();
    void facePicture_data();
    void facePicture();
    void libraryPhoto();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstFaceAlarmPanels::initTestCase()
{
    // Fixes the zone for times turned into local text, before the first site is made. tzset makes
    // the C library read the variable.
    qputenv("TZ", "UTC");
    tzset();
}

void TstFaceAlarmPanels::init()
{
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
}

void TstFaceAlarmPanels::framedSnapshot_data()
{
    QTest::addColumn<QSize>("snapshot");
    QTest::addColumn<QRect>("rect");  // left, top, right, bottom in 1/10000
    // In the first two rows, row 120 crosses the two upright sides of the frame and column 200 the
    // two level ones, so each list holds two pairs of neighbouring pixels.
    QTest::addColumn<QList<int>>("redOnRow");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("redOnColumn");
    QTest::addColumn<int>("column");
    // Corners (95, 62) and (285, 187); a 2-pixel pen covers the line and the pixel before.
    QTest::newRow("inside, wide snapshot") << QSize(40, 20) << QRect(QPoint(2500, 2500), QPoint(7500, 7500))
                                           << QList<int>{94, 95, 284, 285} << 120 << QList<int>{61, 62, 186, 187}
                                           << 200;
    // The same pixels as for the wide snapshot: the corners are taken on the 380 by 250 picture
    // the snapshot is stretched to, so the shape of the original plays no part.
    QTest::newRow("inside, tall snapshot") << QSize(100, 300) << QRect(QPoint(2500, 2500), QPoint(7500, 7500))
                                           << QList<int>{94, 95, 284, 285} << 120 << QList<int>{61, 62, 186, 187}
                                           << 200;
    // (190, 125) to (380, 250): the far edges fall outside, only their inner pixel shows.
    QTest::newRow("to the far edges") << QSize(40, 20) << QRect(QPoint(5000, 5000), QPoint(10000, 10000))
                                      << QList<int>{189, 190, 379} << 200 << QList<int>{124, 125, 249} << 300;
}

void TstFaceAlarmPanels::framedSnapshot()
{
    QFETCH(QSize, snapshot);
    QFETCH(QRect, rect);
    QFETCH(QList<int>, redOnRow);
    QFETCH(int, row);
    QFETCH(QList<int>, redOnColumn);
    QFETCH(int, column);
    CFaceAlarmLogInfo alarm = Alarm(false, true, true);
    alarm.baBigPic = PngBytes(Filled(snapshot.width(), snapshot.height(), kBlue));
    // The QRect only carries four numbers; built from two points, it returns them unchanged from
    // left, top, right and bottom.
    alarm.nFaceLeft = rect.left();
    alarm.nFaceTop = rect.top();
    alarm.nFaceRight = rect.right();
    alarm.nFaceBottom = rect.bottom();
    FaceRecordBlackDetail black;
    FaceRecordWhiteDetail white;
    black.SetAlarmInfo(alarm);
    white.SetAlarmInfo(alarm);
    for (const QImage& pic : {Pic(black), Pic(white)}) {
        QCOMPARE(pic.size(), QSize(380, 250));
        QCOMPARE(RedAlongRow(pic, row), redOnRow);
        QCOMPARE(RedAlongColumn(pic, column), redOnColumn);
        QCOMPARE(pic.pixelColor(10, 10), kBlue);
    }
    QCOMPARE(Label(white, "oAlarmSrc")->text(), QStringLiteral("Gate 1"));
    QCOMPARE(Label(white, "oTime")->text(), QString::fromStdString(CCommonUtil::GetLocalTimeString(1800000000)));
}

void TstFaceAlarmPanels::undecodableSnapshot()
{
    const QImage fail{QLatin1String(kFaceLoadFailPic)};
    QVERIFY(!fail.isNull());
    // Without this the size check below could not tell the failure picture from a scaled snapshot.
    QVERIFY(fail.size() != QSize(380, 250));
    for (const QByteArray& bytes : {QByteArray(), QByteArray("not a picture")}) {
        CFaceAlarmLogInfo alarm = Alarm(false, true, true);
        alarm.baBigPic = bytes;
        FaceRecordBlackDetail black;
        FaceRecordWhiteDetail white;
        black.SetAlarmInfo(alarm);
        white.SetAlarmInfo(alarm);
        for (const QImage& pic : {Pic(black), Pic(white)}) {
            QCOMPARE(pic.size(), fail.size());
            // An equal count means no red frame was drawn over the failure picture, although the
            // record has face corners.
            QCOMPARE(CountRed(pic), CountRed(fail));
        }
        // The two panels differ here: the white one centres the failure picture, the black one
        // keeps the usual alignment of a QLabel.
        QCOMPARE(Label(white, "labelPic")->alignment(), Qt::AlignCenter);
        QCOMPARE(Label(black, "labelPic")->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void TstFaceAlarmPanels::blackTexts()
{
    FaceRecordBlackDetail black;
    QCOMPARE(black.size(), QSize(398, 554));
    CFaceAlarmLogInfo alarm = Alarm(true, true, true);
    black.SetAlarmInfo(alarm);
    const QStringList names{"oName", "oGender", "oBirth", "oOrigo", "oId", "oAlarmSrc", "oTime", "oSimilar"};
    QStringList texts;
    for (const QString& n : names)
        texts << Label(black, qPrintable(n))->text();
    QCOMPARE(texts, (QStringList{"Zhang Wei", "Male", "1990/5/17", "China  Shenzhen", "440300199005170011", "Gate 1",
                                 QString::fromStdString(CCommonUtil::GetLocalTimeString(1800000000)), "87%"}));
    alarm.stFaceInfo.nGender = 0;
    // The largest unsigned 32-bit value; read as signed it would show as -1%.
    alarm.nSimilarity = 4294967295u;
    black.SetAlarmInfo(alarm);
    QCOMPARE(Label(black, "oGender")->text(), QStringLiteral("Female"));
    QCOMPARE(Label(black, "oSimilar")->text(), QStringLiteral("4294967295%"));
    // Of the values tried, 0 alone reads Female; 1 and -1 both read Male.
    alarm.stFaceInfo.nGender = -1;
    black.SetAlarmInfo(alarm);
    QCOMPARE(Label(black, "oGender")->text(), QStringLiteral("Male"));
}

void TstFaceAlarmPanels::attributeRows()
{
    FaceRecordBlackDetail black;
    // Gives one text for each row: a dash when hidden, name=value when shown, and half hidden when
    // the name and value labels disagree. isHidden works although the panel is never shown.
    auto rows = [&] {
        QStringList all;
        for (int n = 1; n <= 5; ++n) {
            QLabel* name = Label(black, qPrintable(QStringLiteral("labelProperty%1").arg(n)));
            QLabel* value = Label(black, qPrintable(QStringLiteral("oProperty%1").arg(n)));
            if (name->isHidden() != value->isHidden())
                all << QStringLiteral("half hidden");
            else
                all << (name->isHidden() ? QStringLiteral("-") : name->text() + QLatin1Char('=') + value->text());
        }
        return all;
    };
    // Before the first fill the rows show, empty.
    QCOMPARE(rows(), QStringList({"=", "=", "=", "=", "="}));
    // The member has 1, 2, 4 and 5; 2 is disabled; 3 has no value.
    QVERIFY(SetProps({{1, 1, "Height"}, {2, 0, "Weight"}, {3, 1, "Car"}, {4, 1, "Team"}, {5, 1, "Badge"}}));
    // The rows are decided anew at each SetAlarmInfo, from the table as it is then. Among the
    // attributes the table names, a row shows when its attribute is enabled and the member has a
    // value for it.
    black.SetAlarmInfo(Alarm(true, true, true));
    QCOMPARE(rows(), QStringList({"Height=One", "-", "-", "Team=Four", "Badge=Five"}));

    // Numbers outside 1-5 are logged and skipped; rows the list does not name keep their state.
    QVERIFY(SetProps({{0, 1, "Zero"}, {2, 1, "Weight"}, {6, 1, "Sixth"}}));
    CFaceAlarmLogInfo next = Alarm(true, true, true);
    // The member has no value for 1, 4 and 5, yet those rows keep the texts of the earlier fill,
    // because the table no longer names them. Row 2 was hidden and comes back.
    next.stFaceInfo.mapProperty = {{0, "Nought"}, {2, "Two b"}, {6, "Six"}};
    black.SetAlarmInfo(next);
    QCOMPARE(rows(), QStringList({"Height=One", "Weight=Two b", "-", "Team=Four", "Badge=Five"}));
    QVERIFY(TestSite::Logged(3, QStringLiteral("Invalid face custom attribute [0]")));
    QVERIFY(TestSite::Logged(3, QStringLiteral("Invalid face custom attribute [6]")));
    QVERIFY(!TestSite::Logged(3, QStringLiteral("Invalid face custom attribute [2]")));
}

void TstFaceAlarmPanels::facePicture_data()
{
    QTest::addColumn<bool>("face");
    QTest::addColumn<bool>("snapshot");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("shows");
    const QRect inside(QPoint(2500, 2500), QPoint(7500, 7500));
    // With both pictures present the face picture wins over the cut.
    QTest::newRow("face") << true << true << inside << "cyan";
    QTest::newRow("cut from the snapshot") << false << true << inside << "cut";
    // Device values beyond 0..10000 are clamped: the whole snapshot.
    QTest::newRow("rectangle past the snapshot") << false << true << QRect(QPoint(-5000, -3), QPoint(20000, 99999))
                                                 << "whole";
    // Left 7500 is past right 2500, so there is nothing to cut and the failure picture is shown
    // even though a snapshot exists.
    QTest::newRow("inverted rectangle") << false << true << QRect(QPoint(7500, 2500), QPoint(2500, 7500)) << "fail";
    QTest::newRow("neither") << false << false << inside << "fail";
}

void TstFaceAlarmPanels::facePicture()
{
    QFETCH(bool, face);
    QFETCH(bool, snapshot);
    QFETCH(QRect, rect);
    QFETCH(QString, shows);
    CFaceAlarmLogInfo alarm = Alarm(snapshot, face, true);
    alarm.nFaceLeft = rect.left();
    alarm.nFaceTop = rect.top();
    alarm.nFaceRight = rect.right();
    alarm.nFaceBottom = rect.bottom();
    const QImage pic = FaceAlarmPics::FacePicture(alarm).toImage();
    QCOMPARE(pic.size(), QSize(154, 186));
    // (77, 93) is the centre of 154 by 186. For the whole snapshot it falls on (20, 10), inside
    // the green block, while the corner point falls on blue.
    const QColor middle = pic.pixelColor(77, 93);
    const QColor corner = pic.pixelColor(2, 2);
    if (shows == QLatin1String("cyan")) {
        QCOMPARE(middle, QColor(Qt::cyan));
        QCOMPARE(corner, QColor(Qt::cyan));
    } else if (shows == QLatin1String("cut")) {
        // The cut (10, 5)-(30, 15) is green up to its last row and column.
        QCOMPARE(middle, QColor(Qt::green));
        QCOMPARE(corner, QColor(Qt::green));
        // The cut takes columns 10 to 30 and rows 5 to 15, 21 by 11 pixels. Scaled to 154 wide,
        // column 30 starts near 147, so x 152 shows it, in the blue just beyond the green block.
        QCOMPARE(pic.pixelColor(152, 184), kBlue);
    } else if (shows == QLatin1String("whole")) {
        QCOMPARE(middle, QColor(Qt::green));
        QCOMPARE(corner, kBlue);
    } else {
        // Scaled in the same way and brought to the same format, since QImage counts images of
        // different formats as unequal.
        const QImage fail = QImage(QLatin1String(kFaceLoadFailPic))
                                .scaled(154, 186, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                .convertToFormat(pic.format());
        QCOMPARE(pic, fail);
    }
}

void TstFaceAlarmPanels::libraryPhoto()
{
    CFaceAlarmLogInfo alarm = Alarm(true, true, true);
    QCOMPARE(FaceAlarmPics::LibraryCaption(alarm), QStringLiteral("Zhang Wei (Male) 87%"));
    alarm.stFaceInfo.nGender = 0;
    alarm.nSimilarity = 100;
    QCOMPARE(FaceAlarmPics::LibraryCaption(alarm), QStringLiteral("Zhang Wei (Female) 100%"));

    const QImage pic = FaceAlarmPics::LibraryPhoto(alarm).toImage();
    QCOMPARE(pic.size(), QSize(154, 186));
    QCOMPARE(pic.pixelColor(3, 150), QColor(Qt::magenta));
    // The strip over the last 31 rows: magenta darkened to about 41 %, white text in its
    // upper 21 rows only.
    const QColor strip = pic.pixelColor(3, 183);
    // 186 less 31 puts the first strip row at 155. Magenta's 255 at 41 % is about 105, within the
    // limits; the sample at row 183 is clear of the text.
    QVERIFY2(strip.red() > 90 && strip.red() < 115 && strip.green() == 0, qPrintable(strip.name()));
    QCOMPARE(pic.pixelColor(3, 155), strip);
    // Counts bright pixels in rows top to bottom, both included. Pure magenta has a lightness of
    // about 127 and the strip about 52, so only the text passes 200.
    auto whiteIn = [&](int top, int bottom) {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = 0; x < pic.width(); ++x)
                n += pic.pixelColor(x, y).lightness() > 200 ? 1 : 0;
        return n;
    };
    QVERIFY(whiteIn(155, 175) > 20);
    QCOMPARE(whiteIn(176, 185), 0);
    QCOMPARE(whiteIn(0, 154), 0);

    // Without a photo: the failure picture under the strip.
    alarm.stFaceInfo.baPic = QByteArray("broken");
    const QImage fallback = FaceAlarmPics::LibraryPhoto(alarm).toImage();
    const QImage fail = QImage(QLatin1String(kFaceLoadFailPic))
                            .scaled(154, 186, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                            .convertToFormat(fallback.format());
    // Only the first 150 rows are compared, as the strip covers the picture from row 155.
    QCOMPARE(fallback.copy(0, 0, 154, 150), fail.copy(0, 0, 154, 150));
}

HALVERN_TEST_MAIN(TstFaceAlarmPanels)
#include "tst_face_alarm_panels.moc"
} // namespace tst_face_alarm_panels
