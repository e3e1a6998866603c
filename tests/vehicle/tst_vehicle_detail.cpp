// The live vehicle detail dialogs: pictures by the scaling rule with their substitutes and
// grey border, the rows each dialog shows, the picture fetch into the caller's record, and
// the step and close buttons.
#include <QBuffer>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "heavy_pictures.h"
#include "next_dialog.h"
#include "settle_pictures.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"
#include "vehicle_sim_fixture.h"
#include "vehicle_live_alarm_detail.h"
#include "vehicle_form.h"
#include "vehicle_live_snap_detail.h"

namespace tst_vehicle_detail {

namespace {

// Fills the two detail dialogs from hand-made and stored records and reads the result back from
// their labels by object name. Records with kUnknownId keep the test's own pictures, since the
// fetch made while filling finds nothing to replace them with; stored records exercise that fetch.
// Each test gets a new site with the clock set to the records' time, so times and the watch task
// fit together. The modal tests put their actions into a handler before exec() and check the
// outcome afterwards.
const char* const kLoadFail = ":/pic/status/load_pic_fail_2.png";
const char* const kUnidentified = ":/pic/status/vehicle_unidentified_details.png";
// No stored record has this id: the picture calls leave the test's pictures in place.
const int kUnknownId = 2000000000;
const QColor kSceneColour(0, 0, 200);
const QColor kPlateColour(230, 200, 0);
const QColor kPhotoColour(0, 160, 60);
const QColor kGrey(210, 210, 210);

// "" no bytes, "junk" bytes that do not decode, "palette WxH" an indexed PNG, "WxH" a PNG.
QByteArray Encoded(const QString& spec, const QColor& colour)
{
    // A size is scaled by the dialog to a fixed width, so the specs below choose the shape and
    // whether a picture shrinks or grows.
    if (spec.isEmpty())
        return QByteArray();
    // The bytes start with a real PNG signature, so a look at the first bytes would accept them
    // and the failure comes in decoding. The length is 8 signature bytes plus 22 of text.
    if (spec == QLatin1String("junk"))
        return QByteArray("\x89PNG\r\n\x1a\n this is not a picture", 30);
    QString dims = spec;
    const bool palette = dims.startsWith(QLatin1String("palette "));
    if (palette)
        dims = dims.mid(8);
    const QStringList wh = dims.split(QLatin1Char('x'));
    QImage image(wh[0].toInt(), wh[1].toInt(), QImage::Format_RGB32);
    image.fill(colour);
    // QPainter cannot draw on an indexed image, so a dialog that drew its border straight onto one
    // would fail these rows.
    if (palette)
        image = image.convertToFormat(QImage::Format_Indexed8);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A missing label and a label without a picture both give a null image. The common format lets
// images be compared whole with ==.
QImage Shown(const QWidget& dialog, const char* label)
{
    auto* l = dialog.findChild<QLabel*>(QLatin1String(label));
    return l ? l->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

// Every pixel along the picture's four edges is the border grey.
bool GreyEdges(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    // A null or one-pixel picture has no frame to speak of and counts as not bordered.
    if (w < 2 || h < 2)
        return false;
    for (int x = 0; x < w; ++x)
        if (image.pixelColor(x, 0) != kGrey || image.pixelColor(x, h - 1) != kGrey)
            return false;
    for (int y = 0; y < h; ++y)
        if (image.pixelColor(0, y) != kGrey || image.pixelColor(w - 1, y) != kGrey)
            return false;
    return true;
}

// The middle of the shown picture: the input's colour, or the substitute's middle pixel
// when the input gave none.
QColor ExpectedMiddle(const QString& spec, const QColor& colour, const char* substitute, QSize shown)
{
    // The substitute is scaled here the way the dialog is expected to do it, taking existing
    // pixels without blending them; smooth scaling in the dialog could give another middle colour.
    if (!spec.isEmpty() && spec != QLatin1String("junk"))
        return colour;
    const QImage sub = QImage(QLatin1String(substitute))
                           .scaled(shown, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                           .convertToFormat(QImage::Format_RGB32);
    return sub.pixelColor(shown.width() / 2, shown.height() / 2);
}

// Codes picked for the ends of the tables: plate colour 12 is shown as Transparent, plate type 23
// as the Hong Kong border vehicle, vehicle colour 99 as Other. The speed lies above 2147483647, so
// it would turn negative if it passed through a signed int.
CVehicleRecordLogInfo Record(int id)
{
    CVehicleRecordLogInfo rec;
    rec.nKind = 3;
    rec.nRecordId = id;
    rec.nTime = 1700000000;
    rec.strCamera = "\xe4\xb8\x9c\xe9\x97\xa8 Lane 2";   // UTF-8
    rec.strPlate = "\xe4\xba\xac" "A12345";
    rec.nPlateColor = 12;
    rec.nPlateType = 23;
    rec.nVehicleType = 2;
    rec.nVehicleColor = 99;
    rec.nCause = 4;
    rec.uSpeed = 4000000000u;
    rec.nSpeedUnit = 1;
    return rec;
}

// A missing label gives a text no record produces, so a test for an empty value cannot pass
// because the label is gone.
QString Text(const QWidget& dialog, const char* label)
{
    auto* l = dialog.findChild<QLabel*>(QLatin1String(label));
    return l ? l->text() : QStringLiteral("<missing %1>").arg(QLatin1String(label));
}

// The caption and value texts of the information grid, row by row: "caption=value".
QStringList Rows(const QWidget& dialog, int column)
{
    // The argument is the caption's column and the value stands in the next one, so the grid is
    // read with 0 for its left half and 2 for its right.
    QStringList rows;
    auto* frame = dialog.findChild<QFrame*>(QStringLiteral("PanelFrame5"));
    auto* grid = frame ? frame->findChild<QGridLayout*>() : nullptr;
    if (!grid)
        return {QStringLiteral("no grid")};
    for (int r = 0; r < grid->rowCount(); ++r) {
        QLayoutItem* caption = grid->itemAtPosition(r, column);
        QLayoutItem* value = grid->itemAtPosition(r, column + 1);
        // Grid rows without any item in this half are passed over; a half-filled one stays, with
        // "?" for the absent part.
        if (!caption && !value)
            continue;
        auto* c = caption ? qobject_cast<QLabel*>(caption->widget()) : nullptr;
        auto* v = value ? qobject_cast<QLabel*>(value->widget()) : nullptr;
        rows << QStringLiteral("%1=%2").arg(c ? c->text() : QStringLiteral("?"), v ? v->text() : QStringLiteral("?"));
    }
    return rows;
}

// Searched by caption because Previous and Next share the object name btnStep.
QPushButton* Button(QWidget* dialog, const QString& text)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Every stored record of a type (0 passing, 1 alarm), as the record pages fetch them.
std::vector<CVehicleRecordLogInfo> StoredRecords(int type)
{
    CAlarmQueryCond cond;
    int total = 0;
    std::list<CVehicleRecordLogInfo> list;
    // The query has to come first: it sets the total that the second call uses as its range. A
    // failed query gives an empty vector.
    if (CServiceManager::GetInstance()->VehicleRecordQueryElement(cond, type, total) == 0)
        CServiceManager::GetInstance()->VehicleRecordGetElement(0, total, type, list);
    return std::vector<CVehicleRecordLogInfo>(list.begin(), list.end());
}

}  // namespace

class TstVehicleDetail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pictures_data();
    void pictures();
    void largeSnapshotShownWhenReady();
    void formsAndRows();
    void speedText_data();
    void speedText();
    void fetchFillsCallersRecord();
    void closing_data();
    void closing();
    void stepsOnlySignal();
    void refillKeepsPlace();

private:
    TestSite* m_site = nullptr;
};

void TstVehicleDetail::initTestCase()
{
    // Set before any time is turned into text, so 1700000000 reads 2023-11-14 22:13:20 on every
    // machine.
    qputenv("TZ", "UTC");
    // The expected sizes rest on these two: 120 * 400 / 174 = 275 and 90 * 200 / 260 = 69, both
    // truncated.
    QCOMPARE(QImage(QLatin1String(kLoadFail)).size(), QSize(174, 120));
    QCOMPARE(QImage(QLatin1String(kUnidentified)).size(), QSize(260, 90));
}

void TstVehicleDetail::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    SimControl::Freeze(true);
    // The same second as in Record(); fetchFillsCallersRecord lays its watch task one hour to
    // either side of it.
    SimControl::SetNow(1700000000);
    QCOMPARE(m_site->Login(), 0);
}

void TstVehicleDetail::cleanup()
{
    QVERIFY(DisarmNextDialogs());
    delete m_site;
    m_site = nullptr;
}

void TstVehicleDetail::pictures_data()
{
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<QString>("scene");   // Picture()'s spec
    QTest::addColumn<QString>("plate");
    QTest::addColumn<QString>("photo");
    QTest::addColumn<QSize>("sceneShown");
    QTest::addColumn<QSize>("plateShown");
    QTest::addColumn<QSize>("photoShown");  // alarm only

    // Load failure 174 x 120 -> 400 x 275; unidentified plate 260 x 90 -> 200 x 69.
    QTest::newRow("passing without pictures") << false << "" << "" << "" << QSize(400, 275) << QSize(200, 69) << QSize();
    QTest::newRow("passing, bytes that do not decode")
        << false << "junk" << "junk" << "" << QSize(400, 275) << QSize(200, 69) << QSize();
    // The width is fixed whichever way the picture has to go: 1200 * 400 / 1600 = 300 when
    // shrinking, 30 * 200 / 100 = 60 when enlarging.
    QTest::newRow("passing, snapshot shrunk, plate enlarged")
        << false << "1600x1200" << "100x30" << "" << QSize(400, 300) << QSize(200, 60) << QSize();
    // 667 * 400 / 1000 = 266.8 and 3 * 200 / 7 = 85.7: truncated, not rounded.
    QTest::newRow("passing, heights truncated")
        << false << "1000x667" << "7x3" << "" << QSize(400, 266) << QSize(200, 85) << QSize();
    QTest::newRow("passing, palette pictures")
        << false << "palette 800x600" << "palette 260x90" << "" << QSize(400, 300) << QSize(200, 69) << QSize();
    // 1080 * 400 / 1920 = 225, 40 * 200 / 140 = 57 and 480 * 200 / 640 = 150.
    QTest::newRow("alarm with every picture")
        << true << "1920x1080" << "140x40" << "640x480" << QSize(400, 225) << QSize(200, 57) << QSize(200, 150);
    // Without a photo the load failure shows at its own size, unframed.
    QTest::newRow("alarm without photo")
        << true << "1920x1080" << "140x40" << "" << QSize(400, 225) << QSize(200, 57) << QSize(174, 120);
    QTest::newRow("alarm, photo that does not decode")
        << true << "" << "junk" << "junk" << QSize(400, 275) << QSize(200, 69) << QSize(174, 120);
    // 60 * 200 / 50 = 240: a picture taller than wide is not limited in height.
    QTest::newRow("alarm, palette photo enlarged")
        << true << "1600x1200" << "" << "palette 50x60" << QSize(400, 300) << QSize(200, 69) << QSize(200, 240);
}

void TstVehicleDetail::pictures()
{
    QFETCH(bool, alarm);
    QFETCH(QString, scene);
    QFETCH(QString, plate);
    QFETCH(QString, photo);
    QFETCH(QSize, sceneShown);
    QFETCH(QSize, plateShown);
    QFETCH(QSize, photoShown);

    CVehicleRecordLogInfo rec = Record(kUnknownId);
    rec.baScenePic = Encoded(scene, kSceneColour);
    rec.baPlatePic = Encoded(plate, kPlateColour);
    rec.baVehiclePhoto = Encoded(photo, kPhotoColour);
    QScopedPointer<QDialog> dialog;
    if (alarm) {
        auto* d = new VehicleLiveAlarmDetail(nullptr);
        // Owned from here on, so a failing check further down still frees the dialog when it
        // leaves the function.
        dialog.reset(d);
        d->SetAlarmInfo(rec);
        // The alarm dialog may hand its snapshot to a worker; without the wait the label could
        // still be empty when it is read.
        SettlePictures();
    } else {
        auto* d = new VehicleLiveSnapDetail(nullptr);
        dialog.reset(d);
        d->SetSnapInfo(rec);
    }

    const QImage shownScene = Shown(*dialog, "label_largePic");
    const QImage shownPlate = Shown(*dialog, "label_littlePic");
    QCOMPARE(shownScene.size(), sceneShown);
    QCOMPARE(shownPlate.size(), plateShown);
    QVERIFY(GreyEdges(shownScene));
    QVERIFY(GreyEdges(shownPlate));
    // The middle lies away from the grey border, and a flat input keeps its exact colour there
    // after scaling.
    QCOMPARE(shownScene.pixelColor(sceneShown.width() / 2, sceneShown.height() / 2),
             ExpectedMiddle(scene, kSceneColour, kLoadFail, sceneShown));
    QCOMPARE(shownPlate.pixelColor(plateShown.width() / 2, plateShown.height() / 2),
             ExpectedMiddle(plate, kPlateColour, kUnidentified, plateShown));
    if (!alarm) {
        // The passing dialog has no photo label, so the photo checks that follow are for alarms.
        QVERIFY(!dialog->findChild<QLabel*>(QStringLiteral("label_lConPic")));
        return;
    }
    const QImage shownPhoto = Shown(*dialog, "label_lConPic");
    QCOMPARE(shownPhoto.size(), photoShown);
    // Both picture blocks stay whatever the photo.
    dialog->show();
    // isVisible() is false for every child of a hidden dialog, which is why it was shown first.
    QVERIFY(dialog->findChild<QWidget*>(QStringLiteral("frameconPic"))->isVisible());
    QVERIFY(dialog->findChild<QWidget*>(QStringLiteral("label_lConPic"))->isVisible());
    // This size marks the substitute: a decoded photo is always expected 200 wide in the rows
    // above, so the two cannot be confused.
    if (photoShown == QSize(174, 120)) {
        QCOMPARE(shownPhoto, QImage(QLatin1String(kLoadFail)).convertToFormat(QImage::Format_RGB32));
        QVERIFY(!GreyEdges(shownPhoto));
    } else {
        QVERIFY(GreyEdges(shownPhoto));
        QCOMPARE(shownPhoto.pixelColor(photoShown.width() / 2, photoShown.height() / 2), kPhotoColour);
    }
}

// A snapshot costly to decode is decoded on a worker: none shows until it is ready, the
// plate and photo at once; the record after it wins over it.
void TstVehicleDetail::largeSnapshotShownWhenReady()
{
    CVehicleRecordLogInfo large = Record(kUnknownId);
    // The height ends up as 2500 * 400 / 3000 = 333, which tells this picture from the small one's
    // 300.
    large.baScenePic = heavy_pictures::HeavyPng(3000, 2500, 8, false);
    large.baPlatePic = Encoded("140x40", kPlateColour);
    large.baVehiclePhoto = Encoded("640x480", kPhotoColour);
    CVehicleRecordLogInfo small = large;
    small.baScenePic = Encoded("1600x1200", kSceneColour);
    VehicleLiveAlarmDetail detail(nullptr);
    // Filled with the small picture first, so the null check below also shows that the old
    // snapshot goes at once instead of standing beside the new record's texts.
    detail.SetAlarmInfo(small);
    detail.SetAlarmInfo(large);
    QVERIFY(Shown(detail, "label_largePic").isNull());
    QCOMPARE(Shown(detail, "label_littlePic").size(), QSize(200, 57));
    QCOMPARE(Shown(detail, "label_lConPic").size(), QSize(200, 150));
    QTRY_COMPARE_WITH_TIMEOUT(Shown(detail, "label_largePic").size(), QSize(400, 333), kServiceWaitMs);
    // The other order: the worker's result for the large picture may come after the small one was
    // shown and must be dropped.
    detail.SetAlarmInfo(large);
    detail.SetAlarmInfo(small);
    SettlePictures();
    QCOMPARE(Shown(detail, "label_largePic").size(), QSize(400, 300));
}

void TstVehicleDetail::formsAndRows()
{
    VehicleLiveSnapDetail snap(nullptr);
    VehicleLiveAlarmDetail alarm(nullptr);
    QCOMPARE(snap.size(), QSize(575, 482));
    QCOMPARE(alarm.size(), QSize(572, 481));
    // The casts give both addresses one type, which the braced list needs.
    for (QDialog* d : {static_cast<QDialog*>(&snap), static_cast<QDialog*>(&alarm)}) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Details"));
        QCOMPARE(d->objectName(), QStringLiteral("DialogBK"));
        // The style hooks: renamed frames, step buttons, captions; Cancel keeps its name.
        QVERIFY(d->findChild<QFrame*>(QStringLiteral("PanelBackgroud2_4")));
        QVERIFY(d->findChild<QFrame*>(QStringLiteral("PanelFrame5")));
        auto* strip = d->findChild<QFrame*>(QStringLiteral("PanelBackground8_1"));
        QVERIFY(strip);
        QVERIFY(strip->maximumHeight() <= 30);
        QCOMPARE(d->findChildren<QLabel*>(QStringLiteral("OptionLabel")).size(), 10);
        QCOMPARE(Button(d, QStringLiteral("Previous"))->objectName(), QStringLiteral("btnStep"));
        QCOMPARE(Button(d, QStringLiteral("Next"))->objectName(), QStringLiteral("btnStep"));
        QCOMPARE(Button(d, QStringLiteral("Cancel"))->objectName(), QStringLiteral("btnCancel"));
        QCOMPARE(strip->findChild<QLabel*>(QStringLiteral("OptionLabel"))->text(),
                 d == &snap ? QStringLiteral("Snapshot Info") : QStringLiteral("Alarm Info"));
    }
    // Every value starts empty.
    QCOMPARE(Rows(snap, 0), (QStringList{"Snapshot Time=", "Camera Name=", "Plate No.=", "Plate Color=", "Plate Type="}));
    // The single "=" is a row whose two labels exist without text; the alarm dialog has Cause in
    // this half, which moves Speed down to the fourth row.
    QCOMPARE(Rows(snap, 2), (QStringList{"Vehicle Type=", "Vehicle Color=", "Speed=", "="}));
    QCOMPARE(Rows(alarm, 2), (QStringList{"Vehicle Type=", "Vehicle Color=", "Cause=", "Speed="}));

    CVehicleRecordLogInfo rec = Record(kUnknownId);
    // Filling fetches pictures into the record it is given, so each dialog gets a record of its
    // own.
    CVehicleRecordLogInfo copy = rec;
    snap.SetSnapInfo(rec);
    alarm.SetAlarmInfo(copy);
    const QStringList left{QStringLiteral("Snapshot Time=2023-11-14 22:13:20"),
                           QString::fromUtf8("Camera Name=\xe4\xb8\x9c\xe9\x97\xa8 Lane 2"),
                           QString::fromUtf8("Plate No.=\xe4\xba\xac" "A12345"), QStringLiteral("Plate Color=Transparent"),
                           QStringLiteral("Plate Type=Border Crossing Vehicle (Hong Kong)")};
    QCOMPARE(Rows(snap, 0), left);
    QCOMPARE(Rows(alarm, 0), left);
    QCOMPARE(Rows(snap, 2),
             (QStringList{"Vehicle Type=Other", "Vehicle Color=Other", "Speed=4000000000mph", "="}));
    QCOMPARE(Rows(alarm, 2), (QStringList{"Vehicle Type=Other", "Vehicle Color=Other", "Cause=Emergency Control",
                                          "Speed=4000000000mph"}));
    QCOMPARE(Text(alarm, "labelCause"), QStringLiteral("Emergency Control"));
    QVERIFY(!snap.findChild<QLabel*>(QStringLiteral("labelCause")));

    // A cause outside its table and empty texts leave their values empty.
    rec = Record(kUnknownId);
    // The dialog still shows the earlier record, so the empty texts prove that old values are
    // cleared and not merely left unset.
    rec.nCause = 6;
    rec.strCamera.clear();
    rec.strPlate.clear();
    alarm.SetAlarmInfo(rec);
    QCOMPARE(Text(alarm, "labelCause"), QString());
    QCOMPARE(Text(alarm, "labelChnName"), QString());
    QCOMPARE(Text(alarm, "labelPlateNum"), QString());
}

void TstVehicleDetail::speedText_data()
{
    QTest::addColumn<uint>("speed");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::newRow("km/h") << 60u << 0 << "60km/h";
    QTest::newRow("mph") << 60u << 1 << "60mph";
    QTest::newRow("unit outside the table") << 60u << 2 << "60";
    // A unit below zero must not index the table, and a speed of 0 is still shown as a number.
    QTest::newRow("negative unit") << 0u << -1 << "0";
}

void TstVehicleDetail::speedText()
{
    QFETCH(uint, speed);
    QFETCH(int, unit);
    QFETCH(QString, text);
    CVehicleRecordLogInfo rec = Record(kUnknownId);
    rec.uSpeed = speed;
    rec.nSpeedUnit = unit;
    // Both dialogs must word the speed alike, so one row of data is run through each of them.
    CVehicleRecordLogInfo copy = rec;
    VehicleLiveSnapDetail snap(nullptr);
    VehicleLiveAlarmDetail alarm(nullptr);
    snap.SetSnapInfo(rec);
    alarm.SetAlarmInfo(copy);
    QCOMPARE(Text(snap, "labelSpeed"), text);
    QCOMPARE(Text(alarm, "labelSpeed"), text);
}

// The fills fetch into the caller's record (each dialog its own call) and show what came;
// a failed fetch leaves the record as it was and the substitutes show.
void TstVehicleDetail::fetchFillsCallersRecord()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const std::vector<CVehicleRecordLogInfo> passing = StoredRecords(0);
    const std::vector<CVehicleRecordLogInfo> alarms = StoredRecords(1);
    QVERIFY(!passing.empty() && !alarms.empty());

    // Passing: the record as the pages hold it, plate picture only.
    CVehicleRecordLogInfo rec = passing.front();
    QVERIFY(rec.baScenePic.isEmpty());
    // Emptied so that a plate found after the fill can only come from the fetch.
    rec.baPlatePic.clear();
    VehicleLiveSnapDetail snap(nullptr);
    SimControl::ClearCalls();
    snap.SetSnapInfo(rec);
    // One fetch brings the snapshot and the plate together, and a passing record asks for no
    // photo.
    QCOMPARE(SimControl::CallsOf("VehicleGetRecordPicSingle").size(), size_t(1));
    QCOMPARE(SimControl::CallsOf("VehicleGetRecordPicSingle").front().args, std::to_string(rec.nRecordId));
    QVERIFY(SimControl::CallsOf("VehicleGetConPicSingle").empty());
    const QImage scene = QImage::fromData(rec.baScenePic);
    const QImage plate = QImage::fromData(rec.baPlatePic);
    QVERIFY(!scene.isNull() && !plate.isNull());
    // The same truncating arithmetic as in pictures(), on whatever size the stored pictures have.
    QCOMPARE(Shown(snap, "label_largePic").size(), QSize(400, scene.height() * 400 / scene.width()));
    QCOMPARE(Shown(snap, "label_littlePic").size(), QSize(200, plate.height() * 200 / plate.width()));
    QCOMPARE(Text(snap, "labelPlateNum"), QString::fromStdString(rec.strPlate));

    // Alarm: a task with a photo of 300 x 400 raises one. The tab fetched the record's
    // pictures; the dialog fetches the task's photo.
    const QByteArray taskPhoto = Encoded(QStringLiteral("300x400"), kPhotoColour);
    // The task's plate is the one to watch for, and its two times enclose the clock's 1700000000,
    // so the injected vehicle falls inside it.
    QVERIFY(SetTasks({{1, 1, 1700000000 - 3600, 1700000000 + 3600, 2, QString::fromUtf8("\xe4\xba\xac" "B77777"), taskPhoto}}));
    const long long alarmId = SimControl::InjectVehicle(rec.uChannel, false, true);
    QVERIFY(alarmId > 0);
    CVehicleRecordLogInfo alarm;
    // If the id is not in the list, alarm stays a default record and the comparison below fails.
    for (const CVehicleRecordLogInfo& a : StoredRecords(1))
        if (a.nRecordId == alarmId)
            alarm = a;
    QCOMPARE(alarm.nRecordId, int(alarmId));
    // Called by the test in place of the tab, because the alarm dialog fetches nothing but the
    // photo.
    QCOMPARE(svc->VehicleGetRecordPicSingle(alarm), 0);
    QVERIFY(alarm.baVehiclePhoto.isEmpty());
    VehicleLiveAlarmDetail detail(nullptr);
    // After the test's own fetch, so that the check for no record picture call looks at the dialog
    // alone.
    SimControl::ClearCalls();
    detail.SetAlarmInfo(alarm);
    QCOMPARE(SimControl::CallsOf("VehicleGetConPicSingle").size(), size_t(1));
    QCOMPARE(SimControl::CallsOf("VehicleGetConPicSingle").front().args, std::to_string(alarm.nRecordId));
    QVERIFY(SimControl::CallsOf("VehicleGetRecordPicSingle").empty());
    QCOMPARE(alarm.baVehiclePhoto, taskPhoto);
    // 400 * 200 / 300 = 266; the pixel at (100, 133) below is the middle of that.
    QCOMPARE(Shown(detail, "label_lConPic").size(), QSize(200, 266));
    QVERIFY(GreyEdges(Shown(detail, "label_lConPic")));
    QCOMPARE(Shown(detail, "label_lConPic").pixelColor(100, 133), kPhotoColour);
    QCOMPARE(Text(detail, "labelCause"), QStringLiteral("Suspect Vehicle"));

    // Failed fetches: nothing written, substitutes shown.
    rec = passing.front();
    // The stored record already has a plate picture. Left in, it would be shown after the failed
    // fetch in place of the substitute.
    rec.baPlatePic.clear();
    SimControl::ForceResult("VehicleGetRecordPicSingle", 4, 1);
    snap.SetSnapInfo(rec);
    QVERIFY(rec.baScenePic.isEmpty() && rec.baPlatePic.isEmpty());
    QCOMPARE(Shown(snap, "label_largePic").size(), QSize(400, 275));
    QCOMPARE(Shown(snap, "label_littlePic").size(), QSize(200, 69));
    CVehicleRecordLogInfo copy = alarms.front();
    SimControl::ForceResult("VehicleGetConPicSingle", 4, 1);
    detail.SetAlarmInfo(copy);
    // The dialog showed the task's photo a moment ago, so the substitute below also proves that a
    // failed fetch does not leave the last photo standing.
    QVERIFY(copy.baVehiclePhoto.isEmpty());
    QCOMPARE(Shown(detail, "label_lConPic").size(), QSize(174, 120));
}

void TstVehicleDetail::closing_data()
{
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<QString>("how");
    for (bool alarm : {false, true}) {
        const char* kind = alarm ? "alarm" : "passing";
        // Four ways for two dialogs make eight rows; the test tells them apart by these texts, so
        // a changed text has to be changed there too.
        for (const char* how : {"Cancel", "Escape", "title bar close", "title bar close while maximised"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(kind), QLatin1String(how))))
                << alarm << QString::fromLatin1(how);
    }
}

// exec() ends rejected; a maximised dialog is restored before it closes.
void TstVehicleDetail::closing()
{
    QFETCH(bool, alarm);
    QFETCH(QString, how);
    QScopedPointer<DialogEx> dialog;
    CVehicleRecordLogInfo rec = Record(kUnknownId);
    if (alarm) {
        auto* d = new VehicleLiveAlarmDetail(nullptr);
        d->SetAlarmInfo(rec);
        dialog.reset(d);
    } else {
        auto* d = new VehicleLiveSnapDetail(nullptr);
        d->SetSnapInfo(rec);
        dialog.reset(d);
    }
    // Both are filled inside the handler while exec() is running and are compared after it has
    // returned.
    QRect normal;
    bool wasMaximised = false;
    // Has to be in place before exec(), which does not return until the dialog is closed.
    OnNextDialog([&](QDialog* d) {
        // Taken before the dialog is maximised, as the geometry it must have again at the end.
        normal = d->geometry();
        if (how == QLatin1String("Cancel")) {
            QTest::mouseClick(Button(d, QStringLiteral("Cancel")), Qt::LeftButton);
        } else if (how == QLatin1String("Escape")) {
            QTest::keyClick(d, Qt::Key_Escape);
        } else {
            if (how.endsWith(QLatin1String("maximised"))) {
                // Called through the outer pointer, because the handler's QDialog does not offer
                // this function.
                dialog->OnMaxWindow();
                wasMaximised = d->isMaximized();
            }
            // Without a close button nothing is clicked, and the check below ends the dialog so
            // that exec() cannot hang.
            if (auto* close = d->findChild<QPushButton*>(QStringLiteral("FrameClose")))
                QTest::mouseClick(close, Qt::LeftButton);
        }
        // A dialog still open after the action is ended with a code that fails below.
        if (d->isVisible())
            d->done(7);
    });
    QSignalSpy accepted(dialog.data(), &QDialog::accepted);
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    // The result code alone would not show an accepted signal sent on the way out.
    QCOMPARE(accepted.count(), 0);
    QVERIFY(!dialog->isVisible());
    if (how.endsWith(QLatin1String("maximised"))) {
        QVERIFY(wasMaximised);
        // The restore is part of closing: the dialog must have its old geometry again, not just be
        // hidden.
        QVERIFY(!dialog->isMaximized());
        QCOMPARE(dialog->geometry(), normal);
    }
}

// Previous and Next emit their signal and nothing else: the dialog stays open as filled.
void TstVehicleDetail::stepsOnlySignal()
{
    VehicleLiveAlarmDetail alarm(nullptr);
    VehicleLiveSnapDetail snap(nullptr);
    CVehicleRecordLogInfo rec = Record(kUnknownId);
    CVehicleRecordLogInfo copy = rec;
    alarm.SetAlarmInfo(rec);
    snap.SetSnapInfo(copy);
    for (DialogEx* d : {static_cast<DialogEx*>(&alarm), static_cast<DialogEx*>(&snap)}) {
        // The signals are looked up by name at run time, since each dialog class brings its own
        // and the loop holds plain DialogEx pointers.
        QSignalSpy pre(d, SIGNAL(show_pre()));
        QSignalSpy next(d, SIGNAL(show_next()));
        QSignalSpy finished(d, &QDialog::finished);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        // Filling has already fetched pictures; cleared here, the list shows what the clicks alone
        // cause.
        SimControl::ClearCalls();
        QTest::mouseClick(Button(d, QStringLiteral("Previous")), Qt::LeftButton);
        QCOMPARE(pre.count(), 1);
        QCOMPARE(next.count(), 0);
        QTest::mouseClick(Button(d, QStringLiteral("Next")), Qt::LeftButton);
        QTest::mouseClick(Button(d, QStringLiteral("Next")), Qt::LeftButton);
        // Checked again after the Next clicks, so a Next that also sent the other signal would be
        // noticed.
        QCOMPARE(pre.count(), 1);
        QCOMPARE(next.count(), 2);
        QVERIFY(d->isVisible());
        QCOMPARE(finished.count(), 0);
        // The values are still those of the fill, so a step does not blank the dialog while its
        // owner looks for the next record.
        QCOMPARE(Text(*d, "labelPlateType"), QStringLiteral("Border Crossing Vehicle (Hong Kong)"));
        // No picture fetched again by the dialog itself.
        QVERIFY(SimControl::CallsOf("VehicleGetRecordPicSingle").empty());
        QVERIFY(SimControl::CallsOf("VehicleGetConPicSingle").empty());
        d->hide();
    }
}

// The owner's answer to a step refills the open dialog, which stays where it is.
void TstVehicleDetail::refillKeepsPlace()
{
    VehicleLiveSnapDetail dialog(nullptr);
    QList<CVehicleRecordLogInfo> list;
    for (int n = 0; n < 3; ++n) {
        CVehicleRecordLogInfo rec = Record(kUnknownId);
        rec.strPlate = "A0000" + std::to_string(n);
        // The middle record has another shape, 300 high when shown against 360 * 400 / 640 = 225
        // for its neighbours, so a snapshot left over from the step before is noticed.
        rec.baScenePic = Encoded(n == 1 ? QStringLiteral("1600x1200") : QStringLiteral("640x360"), kSceneColour);
        list << rec;
    }
    int row = 0;
    connect(&dialog, &VehicleLiveSnapDetail::show_next, &dialog, [&] {
        // Next walks toward the front and wraps: from row 0 it is (3 + 0 - 1) % 3 = 2, then 1.
        // Adding the size first keeps the value from going negative.
        row = (list.size() + row - 1) % list.size();
        dialog.SetSnapInfo(list[row]);
    });
    connect(&dialog, &VehicleLiveSnapDetail::show_pre, &dialog, [&] {
        // Previous goes the opposite way, here from row 1 to (1 + 1) % 3 = 2.
        row = (row + 1) % list.size();
        dialog.SetSnapInfo(list[row]);
    });
    dialog.SetSnapInfo(list[0]);
    QList<QPoint> places;
    QList<bool> visible;
    QStringList plates;
    QList<QSize> scenes;
    OnNextDialog([&](QDialog* d) {
        // Moved away from where it opened, so a refill that centres or places the dialog anew
        // would change the position.
        d->move(137, 91);
        places << d->pos();
        for (const char* button : {"Next", "Next", "Previous"}) {
            QTest::mouseClick(Button(d, QLatin1String(button)), Qt::LeftButton);
            // Lets a move or layout put off by the refill happen before the position is read.
            QCoreApplication::processEvents();
            visible << d->isVisible();
            places << d->pos();
            plates << Text(*d, "labelPlateNum");
            scenes << Shown(*d, "label_largePic").size();
        }
        // Ends exec(); the steps themselves leave the dialog open.
        d->reject();
    });
    dialog.exec();
    QCOMPARE(visible, (QList<bool>{true, true, true}));
    // Four places for three clicks: the first was noted before any of them.
    QCOMPARE(places, (QList<QPoint>{QPoint(137, 91), QPoint(137, 91), QPoint(137, 91), QPoint(137, 91)}));
    QCOMPARE(plates, (QStringList{"A00002", "A00001", "A00002"}));
    QCOMPARE(scenes, (QList<QSize>{QSize(400, 225), QSize(400, 300), QSize(400, 225)}));
}

HALVERN_TEST_MAIN(TstVehicleDetail)
#include "tst_vehicle_detail.moc"
} // namespace tst_vehicle_detail
