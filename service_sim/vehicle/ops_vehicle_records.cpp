// Vehicle records of the stand-in: the demo's passing and alarm records, their pictures
// (the demo's drawn when read), record queries, the province list and injected records.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QJsonObject>
#include <QPainter>
#include <QSqlQuery>
#include <atomic>
#include <memory>

#include "service_private.h"
#include "sim_conditions.h"
#include "sim_control.h"
#include "sim_face.h"
#include "sim_pictures.h"
#include "sim_vehicle.h"
#include "svc_events.h"
#include "svc_manager.h"

namespace {

// Span in days of the seeded history; SeedVehicleRecords spreads its rows evenly from this many
// days back up to shortly before now.
const int kVehicleSeedDays = 30;
const int kVehicleSeedRows = 225;  // 200 passing and 30 alarm records, 5 of them both
// Largest value a signed 32-bit int holds. Records hand their id out as an int, so no id may go
// above it.
const long long kVehicleTopId = 2147483647LL;
const char kSharedPlateName[] = "shared_plate.jpg";

// The one-character province prefixes of the plates, in the library's order.
const char* const kVehicleProvinces[] = {u8"\u4eac", u8"\u6d25", u8"\u6caa", u8"\u6e1d", u8"\u5180", u8"\u8c6b", u8"\u4e91", u8"\u8fbd",
    u8"\u9ed1", u8"\u6e58", u8"\u7696", u8"\u9c81", u8"\u65b0", u8"\u82cf", u8"\u6d59", u8"\u8d63",
    u8"\u9102", u8"\u6842", u8"\u7518", u8"\u664b", u8"\u8499", u8"\u9655", u8"\u5409", u8"\u95fd",
    u8"\u8d35", u8"\u7ca4", u8"\u9752", u8"\u85cf", u8"\u5ddd", u8"\u5b81", u8"\u743c"};
const int kVehicleProvinceCount = int(sizeof(kVehicleProvinces) / sizeof(kVehicleProvinces[0]));
const char kVehiclePlateLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";
const char kVehiclePlateSigns[] = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";

// Every code of the colour and type tables, with one outside them.
const int kVehicleColours[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 99};
// 28 entries, a length that Generated and SeedVehicleRecords repeat as a literal modulus, as they
// do 14 for the colours and 3 for the vehicle types.
const int kVehiclePlateTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
    23, 24, 25, 26, 99};
const int kVehicleTypes[] = {0, 1, 999};

// Holds the ids found by the last successful query of each type, so that the count and the later
// page fetches work on one fixed list. The slots are static and live as long as the process, until
// SimClearVehicle empties them.
KeptAlarmQuery& KeptVehicleQuery(int type)
{
    static KeptAlarmQuery kept[2];
    return kept[type == VEHICLE_RECORD_ALARM ? 1 : 0];
}

// Fields 0 camera, 1 time, 15 plate, 16 vehicle type, 17 plate colour, 18 vehicle colour,
// 19 cause ("5": every cause).
const SimCondColumns& VehicleColumns()
{
    static const SimCondColumns columns{{0, {"camera", true}}, {1, {"secs", false}}, {15, {"plate", true}},
        {16, {"vehicle_type", false}}, {17, {"plate_color", false}}, {18, {"vehicle_color", false}},
        {19, {"cause", false, "5"}}};
    return columns;
}

// Acts as an allow list: a code such as 1, 2 or 6 makes VehicleRecordQueryElement refuse the whole
// query before anything is searched.
bool VehicleOperatorKnown(int op)
{
    return op == 0 || op == 3 || op == 4 || op == 5 || op == 7;
}

// Takes a code of the plate colour table. The default branch catches those outside 0 to 12, such
// as the 99 that the seeded rows use, so a plate always gets a background.
QColor PlateBackground(int colour)
{
    switch (colour) {
    case 0: return QColor(20, 20, 20);
    case 1: return QColor(240, 240, 240);
    case 2: return QColor(128, 128, 128);
    case 3: return QColor(200, 30, 30);
    case 4: return QColor(20, 60, 190);
    case 5: return QColor(240, 200, 20);
    case 6: return QColor(240, 130, 20);
    case 7: return QColor(120, 70, 30);
    case 8: return QColor(30, 160, 70);
    case 9: return QColor(120, 50, 160);
    case 10: return QColor(30, 190, 200);
    case 11: return QColor(240, 150, 190);
    case 12: return QColor(210, 220, 225);
    default: return QColor(70, 80, 90);
    }
}

// The plate as the camera cut it out: its colour, a frame and its text.
QImage PlateImage(const QString& plate, int colour)
{
    QImage image(176, 56, QImage::Format_RGB32);
    const QColor back = PlateBackground(colour);
    image.fill(back);
    // Lightness is the mean of the strongest and weakest colour part. Code 1 gives 240 and gets
    // dark ink; code 5 gives (240 + 20) / 2 = 130 and gets light ink.
    const QColor ink = back.lightness() > 140 ? QColor(15, 15, 15) : QColor(245, 245, 245);
    QPainter p(&image);
    p.setPen(QPen(ink, 2));
    p.drawRect(QRect(3, 3, image.width() - 7, image.height() - 7));
    // Text needs a QGuiApplication, and a plain QCoreApplication fails this cast, so the same code
    // can run in a process without a GUI.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        // The largest size up to 30 pixels that fits inside the frame.
        for (int px = 30; px > 8; px -= 2) {
            font.setPixelSize(px);
            // The text may take 156 of the 176 pixels. If no size fits, the loop ends with 10
            // pixels set, and the text is drawn at that size.
            if (QFontMetrics(font).horizontalAdvance(plate) <= image.width() - 20)
                break;
        }
        p.setFont(font);
        p.drawText(image.rect(), Qt::AlignCenter, plate);
    } else {
        // No fonts without a GUI application: a bar per sign.
        const int n = qMax(1, plate.size());
        // Seven signs give bars 150 / 7 - 6 = 15 pixels wide, starting at 14, 35, 56 and so on.
        // The bars show how many signs the plate has, not which.
        for (int i = 0; i < n; ++i)
            p.fillRect(QRect(14 + i * 150 / n, 14, 150 / n - 6, 28), ink);
    }
    return image;
}

// The scene as a JPEG: the picture with the vehicle boxed and its plate drawn in.
QByteArray SceneWithPlate(const QImage& camera, const QImage& plate)
{
    // All sizes are shares of the picture, with lower limits for tiny ones. At 640 by 360 the
    // vehicle box is 256 by 216 at (192, 108), and the plate is 106 by 33, keeping the proportions
    // of the 176 by 56 plate image.
    return SimSceneJpeg(camera, [&plate](QPainter& p, const QSize& size) {
        const int w = size.width();
        const int h = size.height();
        const QRect car(w * 3 / 10, h * 3 / 10, w * 2 / 5, h * 3 / 5);
        const int plateW = qMax(8, w / 6);
        const int plateH = qMax(3, plateW * plate.height() / qMax(1, plate.width()));
        // Centred in the vehicle box and lifted a twentieth of the picture height above its lower
        // edge, so the plate stays inside the box.
        const QRect plateBox(car.center().x() - plateW / 2, car.bottom() - plateH - h / 20, plateW, plateH);
        p.setPen(QPen(QColor(0, 220, 90), qMax(2, w / 160)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(car);
        p.drawImage(plateBox, plate);
    });
}

// One row of vehicle_records in memory. For the picture fields a null array and an empty one
// differ: null means there is none or that it is drawn on reading, so code that fills them must
// keep null as null.
struct VehicleRow {
    long long id = 0;
    int kind = 0;
    long long chn = 0;
    int secs = 0;
    QString camera;
    int cause = 0;
    QString plate;
    int plateColor = 0;
    int plateType = 0;
    int vehicleType = 0;
    int vehicleColor = 0;
    unsigned speed = 0;
    int speedUnit = 0;
    QByteArray plateName;  // local 8-bit, as given
    QByteArray platePic;   // null: none, or drawn when plateDrawn
    bool plateDrawn = false;
    QString sceneName;
    QByteArray scene;      // null: drawn from the row
    QString photoName;
    QByteArray photo;      // null: none
    long long task = 0;
};

// A name bound as it is, never as NULL.
QByteArray NameBytes(const QByteArray& name)
{
    // A null QByteArray would be bound as SQL NULL, while an empty one is stored as an empty name.
    return name.isNull() ? QByteArray("") : name;
}

bool InsertVehicleRow(SimStore& store, const VehicleRow& r)
{
    // The values are bound by position, so the column list, the question marks and the value list
    // must stay in the same order and number, 21 of each.
    return store.Exec(QStringLiteral("INSERT INTO vehicle_records (id, kind, chn, secs, camera, cause, plate, plate_color,"
                                     " plate_type, vehicle_type, vehicle_color, speed, speed_unit, plate_pic_name,"
                                     " plate_pic, scene_name, scene, photo_name, photo, task, plate_drawn)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {r.id, r.kind, r.chn, r.secs, r.camera, r.cause, r.plate, r.plateColor, r.plateType, r.vehicleType,
            r.vehicleColor, qlonglong(r.speed), r.speedUnit, NameBytes(r.plateName), r.platePic, r.sceneName, r.scene,
            r.photoName, r.photo, r.task, r.plateDrawn ? 1 : 0});
}

// Returns false and leaves r as it was when no record has this id. Without withPictures the scene
// and photo come back null even if they are stored; the plate picture is read in either case.
bool ReadVehicleRow(SimStore& store, long long id, VehicleRow& r, bool withPictures)
{
    bool found = false;
    // The two NULLs stand in for the picture columns, so they keep positions 19 and 20 and the
    // reading code is the same for both forms.
    const QString pictures = withPictures ? QStringLiteral("scene, photo") : QStringLiteral("NULL, NULL");
    store.Read(QStringLiteral("SELECT id, kind, chn, secs, camera, cause, plate, plate_color, plate_type, vehicle_type,"
                              " vehicle_color, speed, speed_unit, plate_pic_name, plate_pic, plate_drawn, scene_name,"
                              " photo_name, task, %1 FROM vehicle_records WHERE id = ?").arg(pictures),
        {id}, [&](QSqlQuery& q) {
            if (!q.next())
                return;
            found = true;
            r.id = q.value(0).toLongLong();
            r.kind = q.value(1).toInt();
            r.chn = q.value(2).toLongLong();
            r.secs = q.value(3).toInt();
            r.camera = q.value(4).toString();
            r.cause = q.value(5).toInt();
            r.plate = q.value(6).toString();
            r.plateColor = q.value(7).toInt();
            r.plateType = q.value(8).toInt();
            r.vehicleType = q.value(9).toInt();
            r.vehicleColor = q.value(10).toInt();
            r.speed = unsigned(q.value(11).toLongLong());
            r.speedUnit = q.value(12).toInt();
            r.plateName = q.value(13).toByteArray();
            r.platePic = q.value(14).isNull() ? QByteArray() : q.value(14).toByteArray();
            r.plateDrawn = q.value(15).toInt() != 0;
            r.sceneName = q.value(16).toString();
            r.photoName = q.value(17).toString();
            r.task = q.value(18).toLongLong();
            r.scene = q.value(19).isNull() ? QByteArray() : q.value(19).toByteArray();
            r.photo = q.value(20).isNull() ? QByteArray() : q.value(20).toByteArray();
        });
    return found;
}

QByteArray PlatePicture(const VehicleRow& r)
{
    // The flag wins over stored bytes: a drawn plate is made anew from the plate text and colour
    // at each call. Without the flag the stored bytes are returned as they are, null if there are
    // none.
    if (r.plateDrawn)
        return SimJpeg(PlateImage(r.plate, r.plateColor));
    return r.platePic;
}

QByteArray ScenePicture(const VehicleRow& r)
{
    // A null scene is taken as one to be drawn, so r must have been read with its pictures;
    // otherwise a stored camera picture would be replaced by a drawn one.
    if (!r.scene.isNull())
        return r.scene;
    return SceneWithPlate(SimCameraPicture(r.camera, r.secs), PlateImage(r.plate, r.plateColor));
}

// The record as the fetches and events hand it out: the plate picture, no scene, no photo.
void FillVehicleRecord(const VehicleRow& r, CVehicleRecordLogInfo& out)
{
    // Clears whatever the caller's object held, so that the scene and photo, which are not filled
    // here, cannot remain from another record.
    out = CVehicleRecordLogInfo();
    out.nKind = r.kind;
    out.uChannel = r.chn;
    // The cast keeps the id only while it fits an int, which the id rules in NextVehicleId and the
    // seeding provide for.
    out.nRecordId = int(r.id);
    out.nTime = r.secs;
    out.strCamera = r.camera.toStdString();
    out.nCause = r.cause;
    out.strPlate = r.plate.toStdString();
    out.nPlateColor = r.plateColor;
    out.nPlateType = r.plateType;
    out.nVehicleType = r.vehicleType;
    out.nVehicleColor = r.vehicleColor;
    out.uSpeed = r.speed;
    out.nSpeedUnit = r.speedUnit;
    out.strPlatePicName = r.plateName.toStdString();
    out.baPlatePic = PlatePicture(r);
    out.strScenePicName = r.sceneName.toStdString();
    out.strVehiclePhotoName = r.photoName.toStdString();
}

QString VehicleChannelName(SimStore& store, long long chn)
{
    const QVariant name = store.Value(QStringLiteral("SELECT name FROM channels WHERE id = ?"), {chn});
    // Covers both a channel that is not in the table and one whose name is NULL; channel 7 then
    // becomes "Camera 7".
    return name.isValid() && !name.isNull() ? name.toString() : QStringLiteral("Camera %1").arg(chn);
}

// Works out the next id without reserving it, so the call and the insert belong in one
// transaction, as in Recognise.
long long NextVehicleId(SimStore& store)
{
    // The seeded ids just below 2^31 are left out, since counting on from them would overflow an
    // int. After seeding, the highest id counted is 222, so the next one is 223. An empty table
    // yields NULL, and the first id is 1.
    const QVariant top = store.Value(QStringLiteral("SELECT MAX(id) FROM vehicle_records WHERE id < 2000000000"));
    return (top.isNull() || !top.isValid() ? 0 : top.toLongLong()) + 1;
}

// Every type other than the alarm one falls to the passing right, so callers check the type first.
int RightOfType(int type)
{
    return type == VEHICLE_RECORD_ALARM ? SimVehicle::kRightAlarm : SimVehicle::kRightPassing;
}

// The pictures of a record go to whoever may see it live or in its record page.
bool MaySeeRecord(CServiceManagerPrivate* d, int kind)
{
    return SimFace::HasRight(d, SimVehicle::kRightLive)
        || ((kind & kVehicleKindPassing) && SimFace::HasRight(d, SimVehicle::kRightPassing))
        || ((kind & kVehicleKindAlarm) && SimFace::HasRight(d, SimVehicle::kRightAlarm));
}

// Sets only what a camera would read off the vehicle. It overwrites the plate, so a task's plate
// has to be put in afterwards, as the seeding does.
void ApplySighting(const SimVehicle::Sighting& s, VehicleRow& r)
{
    r.plate = s.plate;
    r.plateColor = s.plateColor;
    r.plateType = s.plateType;
    r.vehicleType = s.vehicleType;
    r.vehicleColor = s.vehicleColor;
    r.speed = s.speed;
    r.speedUnit = s.speedUnit;
}

} // namespace

// ---- shared with the analysis --------------------------------------------------------

namespace SimVehicle {

// Returns disabled tasks too; callers filter by Watches or enabled where that matters. The order
// by id decides which task wins when several match, because callers take the first.
std::vector<Task> Tasks(SimStore& store)
{
    std::vector<Task> tasks;
    store.Read(QStringLiteral("SELECT id, enable, start, end, cause, plate, photo_name, photo FROM vehicle_tasks"
                              " ORDER BY id"),
        {}, [&tasks](QSqlQuery& q) {
            while (q.next()) {
                Task t;
                t.id = q.value(0).toLongLong();
                t.enabled = q.value(1).toInt() == 1;
                t.start = q.value(2).toInt();
                t.end = q.value(3).toInt();
                t.cause = q.value(4).toInt();
                t.plate = q.value(5).toString();
                t.photoName = q.value(6).toString();
                t.photo = q.value(7).isNull() ? QByteArray() : q.value(7).toByteArray();
                tasks.push_back(t);
            }
        });
    return tasks;
}

// Makes a sighting from the seed alone, so the same seed gives the same vehicle on every run. Seed
// 7919 gives province 7919 % 31 = 14, letter 255 % 24 = 15, which is R, plate colour 9, speed unit
// 1 and speed 45.
Sighting Generated(unsigned seed)
{
    Sighting s;
    // Unsigned arithmetic wraps by definition, so large seeds are fine here. The mixing makes the
    // five signs of neighbouring seeds look unrelated.
    const unsigned mix = seed * 2654435761u;
    QString plate = QString::fromUtf8(kVehicleProvinces[seed % kVehicleProvinceCount]);
    plate += QLatin1Char(kVehiclePlateLetters[(seed / 31) % 24]);
    unsigned rest = mix ^ (seed * 40503u);
    for (int i = 0; i < 5; ++i) {
        // Takes the lowest base-34 digit each time. Five digits cover about 45 million values,
        // well within 32 bits.
        plate += QLatin1Char(kVehiclePlateSigns[rest % 34]);
        rest /= 34;
    }
    s.plate = plate;
    s.plateColor = kVehicleColours[seed % 14];
    s.plateType = kVehiclePlateTypes[(seed / 2) % 28];
    s.vehicleType = kVehicleTypes[seed % 3];
    s.vehicleColor = kVehicleColours[(seed / 3) % 14];
    s.speedUnit = int(seed % 2);
    // Unit 0 gives speeds from 30 to 120, unit 1 from 20 to 75.
    s.speed = s.speedUnit == 0 ? 30 + (seed * 37) % 91 : 20 + (seed * 23) % 56;
    return s;
}

// Stores one recognised vehicle with its pictures and then reports it as an event. Returns the new
// id, or -1 if nothing was committed, in which case no event is sent either. An alarm without a
// task is allowed and keeps cause 0, task 0 and no photo.
long long Recognise(CServiceManagerPrivate* d, long long chn, int kind, const Sighting& seen, const Task* task,
    const QImage& scene)
{
    VehicleRow r;
    r.kind = kind;
    r.chn = chn;
    r.secs = d->clock.Now();
    ApplySighting(seen, r);
    r.camera = VehicleChannelName(d->store, chn);
    const QImage plate = PlateImage(r.plate, r.plateColor);
    r.platePic = SimJpeg(plate);
    // A null scene means no window had a picture, so one is drawn for the camera and time. The
    // result is stored, unlike the scenes of the seeded records.
    r.scene = SceneWithPlate(scene.isNull() ? SimCameraPicture(r.camera, r.secs) : scene, plate);
    if ((kind & kVehicleKindAlarm) && task) {
        r.cause = task->cause;
        r.task = task->id;
        r.photoName = task->photoName;
        r.photo = task->photo.isEmpty() ? QByteArray() : task->photo;
    }
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return -1;
        // The picture names contain the id, so they can only be set once it is known, and the id
        // is taken inside the transaction that inserts the row.
        r.id = NextVehicleId(d->store);
        r.plateName = QStringLiteral("%1_plate.jpg").arg(r.id).toLocal8Bit();
        r.sceneName = QStringLiteral("%1_scene.jpg").arg(r.id);
        if (!InsertVehicleRow(d->store, r) || !tx.Commit())
            return -1;
    }
    // Reached only after the commit, so a receiver of the event can already fetch the record by
    // its id. The right governs the event alone; the record is stored without it.
    if (SimFace::HasRight(d, kRightLive)) {
        auto rec = std::make_shared<CVehicleRecordLogInfo>();
        FillVehicleRecord(r, *rec);
        // The bean carries the record as a bare address in an integer. The shared_ptr is handed
        // over with it, because the local one ends with this block.
        d->notifier.PostEvent(SvcEvent::VehicleRecords::kGroup,
            CEventBean(SvcEvent::VehicleRecords::kRecord, 0, reinterpret_cast<long long>(rec.get()), 0), rec);
    }
    return r.id;
}

}  // namespace SimVehicle

void SimClearVehicle()
{
    // The arguments pass through the type mapping of KeptVehicleQuery and are not slot numbers, so
    // emptying both slots relies on VEHICLE_RECORD_ALARM being 0 or 1. After this, a fetch is
    // refused until a new query has run.
    KeptVehicleQuery(0).Forget();
    KeptVehicleQuery(1).Forget();
}

// ---- the demo's records --------------------------------------------------------------

void SeedVehicleRecords(SimStore& store, const QJsonObject& site, int now)
{
    Q_UNUSED(site);
    // Runs before the channels are looked up, so a site without vehicle analysers ends up with no
    // records at all.
    store.Exec(QStringLiteral("DELETE FROM vehicle_records"));
    // The video channels of the vehicle analysers (category 5), in device and number order.
    std::vector<long long> chns;
    // Runs parallel to chns: the same index gives a channel and its name.
    std::vector<QString> names;
    store.Read(QStringLiteral("SELECT c.id, c.name FROM channels c JOIN devices d ON d.id = c.dev"
                              " WHERE d.category = 5 AND c.kind = 0 ORDER BY c.dev, c.number"),
        {}, [&](QSqlQuery& q) {
            while (q.next()) {
                chns.push_back(q.value(0).toLongLong());
                names.push_back(q.value(1).toString());
            }
        });
    if (chns.empty())
        return;
    // Read from the store, so the vehicle tasks must already be there for the alarms to refer to
    // them.
    const std::vector<SimVehicle::Task> tasks = SimVehicle::Tasks(store);
    const int span = kVehicleSeedDays * 86400;
    int alarms = 0;
    for (int i = 0; i < kVehicleSeedRows; ++i) {
        VehicleRow r;
        // Of each nine rows the fifth is an alarm only. Rows 30, 75, 120, 165 and 210 are both
        // kinds and are found by either query.
        r.kind = i % 9 == 4 ? kVehicleKindAlarm
                            : (i % 45 == 30 ? kVehicleKindPassing | kVehicleKindAlarm : kVehicleKindPassing);
        // The newest three sit just below 2^31.
        r.id = i >= kVehicleSeedRows - 3 ? kVehicleTopId - (kVehicleSeedRows - 1 - i) : i + 1;
        // Rows lie 11520 seconds apart with an offset below 900, so time rises with i and no
        // record lies in the future. Row 1 is at 11520 + 131 = 11651 seconds after the start; row
        // 224 is 10976 seconds before now.
        r.secs = now - span + int(static_cast<long long>(i) * span / kVehicleSeedRows) + (i * 131) % 900;
        const size_t c = size_t(i) % chns.size();
        r.chn = chns[c];
        r.camera = names[c];
        // Must come before the table codes and the task plate below, which replace parts of it.
        // The speed stays, and it still suits its unit because Generated also derives the unit
        // from i % 2.
        ApplySighting(SimVehicle::Generated(unsigned(i)), r);
        // Every code of the tables, in turn.
        r.plateColor = kVehicleColours[i % 14];
        // Moves on once every 14 rows while the plate colour moves on every row, so the two
        // colours are combined in many ways instead of always matching.
        r.vehicleColor = kVehicleColours[(i / 14) % 14];
        r.plateType = kVehiclePlateTypes[i % 28];
        r.vehicleType = kVehicleTypes[i % 3];
        r.speedUnit = i % 2;
        r.sceneName = QStringLiteral("%1_scene.jpg").arg(r.id);
        if (r.kind & kVehicleKindAlarm) {
            if (!tasks.empty()) {
                // Counts alarms rather than rows, so the tasks take turns without gaps.
                const SimVehicle::Task& t = tasks[size_t(alarms) % tasks.size()];
                r.plate = t.plate;
                r.cause = t.cause;
                r.task = t.id;
                r.photoName = t.photoName;
                r.photo = t.photo.isEmpty() ? QByteArray() : t.photo;
            } else {
                r.cause = alarms % 5;
            }
            ++alarms;
        }
        if (i % 17 == 8) {
            // No plate picture, no name.
        } else {
            r.plateDrawn = true;
            r.plateName = QStringLiteral("%1_plate.jpg").arg(r.id).toLocal8Bit();
        }
        // The fixture's odd ones: plates that do not decode, an empty name, a shared name.
        if (i == 223 || i == 211) {
            // The flag has to go off, or PlatePicture would draw a sound plate and never look at
            // these bytes.
            r.plateDrawn = false;
            r.platePic = QByteArray("\xff\xd8\xff\xe0 plate picture cut short", 29);
        }
        // The plate stays drawn here, which gives a record that has a picture but an empty name.
        if (i == 210)
            r.plateName = QByteArray("");
        if (i == 120 || i == 165)
            r.plateName = QByteArray(kSharedPlateName);
        InsertVehicleRow(store, r);
    }
}

// ---- queries -------------------------------------------------------------------------

int CServiceManager::VehicleRecordQueryElement(const CAlarmQueryCond& cond, int type, int& total)
{
    SimCallScope call(d, "VehicleRecordQueryElement", std::to_string(type) + ";" + SimCondArgs(cond));
    if (call.Forced())
        return call.Result();
    if (type != VEHICLE_RECORD_PASSING && type != VEHICLE_RECORD_ALARM)
        return call.Done(SVC_ERR_INVALID_PARAM);
    if (!SimFace::HasRight(d, RightOfType(type)))
        return call.Done(kNoPermission);
    for (const CAlarmQueryCondItem& item : cond.lstCondItem)
        if (!VehicleOperatorKnown(item.nOperator))
            return call.Done(SVC_ERR_INVALID_PARAM);
    std::vector<long long> ids;
    // The kind is a set of bits, so a record that is both passing and alarm matches under either
    // type.
    const int rc = SimMatchingIds(d->store, QStringLiteral("vehicle_records"), VehicleColumns(), cond,
        QStringLiteral("(kind & ?) <> 0"), {type == VEHICLE_RECORD_ALARM ? kVehicleKindAlarm : kVehicleKindPassing}, ids);
    if (rc != SVC_OK)
        return call.Done(rc);
    total = int(ids.size());
    // Kept per type, so a passing query does not disturb the paging of an alarm query.
    KeptVehicleQuery(type).Keep(ids);
    return call.Done(SVC_OK);
}

int CServiceManager::VehicleRecordGetElement(int start, int count, int type, std::list<CVehicleRecordLogInfo>& records)
{
    SimCallScope call(d, "VehicleRecordGetElement", Args({start, count, type}));
    // Cleared before any check, so a failed call leaves an empty list and not the previous page.
    records.clear();
    if (call.Forced())
        return call.Result();
    if (type != VEHICLE_RECORD_PASSING && type != VEHICLE_RECORD_ALARM)
        return call.Done(SVC_ERR_INVALID_PARAM);
    if (!SimFace::HasRight(d, RightOfType(type)))
        return call.Done(kNoPermission);
    int failed = 0;
    if (SimItemFails("VehicleRecordGetElement", start, &failed))
        return call.Done(failed);
    std::vector<long long> ids;
    // A fetch without an earlier successful query of the same type is refused like a bad range.
    if (!KeptVehicleQuery(type).Copy(ids) || start < 0 || count < 0)
        return call.Done(SVC_ERR_INVALID_PARAM);
    std::list<CVehicleRecordLogInfo> found;
    // start is a position in the kept list, not a record id. With 25 ids, start 20 and count 10
    // return positions 20 to 24; a start past the end returns an empty page and success. The sum
    // is made in size_t, so two large ints do not overflow.
    for (size_t i = size_t(start); i < ids.size() && i < size_t(start) + size_t(count); ++i) {
        VehicleRow r;
        // The page gets shorter and the positions of the other records stay, since the kept list
        // is not changed.
        if (!ReadVehicleRow(d->store, ids[i], r, false))
            continue;  // deleted since the count
        CVehicleRecordLogInfo rec;
        FillVehicleRecord(r, rec);
        found.push_back(rec);
    }
    records.swap(found);
    return call.Done(SVC_OK);
}

int CServiceManager::VehicleGetRecordPicSingle(CVehicleRecordLogInfo& record)
{
    SimCallScope call(d, "VehicleGetRecordPicSingle", std::to_string(record.nRecordId));
    if (call.Forced())
        return call.Result();
    VehicleRow r;
    // The right depends on the kind of the record, so the row is read first, and an unknown id is
    // reported as not found even to a user without rights.
    if (!ReadVehicleRow(d->store, record.nRecordId, r, true))
        return call.Done(SVC_ERR_NOT_FOUND);
    if (!MaySeeRecord(d, r.kind))
        return call.Done(kNoPermission);
    // Only the two pictures are replaced; the other fields stay as the caller passed them. The
    // plate picture is empty for a record that has none, and the call still succeeds.
    record.baPlatePic = PlatePicture(r);
    record.baScenePic = ScenePicture(r);
    return call.Done(SVC_OK);
}

int CServiceManager::VehicleGetConPicSingle(CVehicleRecordLogInfo& record)
{
    SimCallScope call(d, "VehicleGetConPicSingle", std::to_string(record.nRecordId));
    if (call.Forced())
        return call.Result();
    VehicleRow r;
    if (!ReadVehicleRow(d->store, record.nRecordId, r, true))
        return call.Done(SVC_ERR_NOT_FOUND);
    if (!MaySeeRecord(d, r.kind))
        return call.Done(kNoPermission);
    // A record that is only passing has no task photo to compare with, so it gets an empty one and
    // the call succeeds.
    record.baVehiclePhoto = (r.kind & kVehicleKindAlarm) ? r.photo : QByteArray();
    return call.Done(SVC_OK);
}

int CServiceManager::VehicleGetPlateProvince(std::list<std::string>& provinces)
{
    SimCallScope call(d, "VehicleGetPlateProvince");
    provinces.clear();
    if (call.Forced())
        return call.Result();
    // The entries are UTF-8 and keep the order of the table.
    provinces.assign(std::begin(kVehicleProvinces), std::end(kVehicleProvinces));
    return call.Done(SVC_OK);
}

// ---- test controls -------------------------------------------------------------------

long long SimControl::InjectVehicle(long long channel, bool passing, bool alarm)
{
    CServiceManagerPrivate* d = SimPrivate();
    if (!passing && !alarm)
        return -1;
    // Counts over the whole process, so each call gets a new seed, starting at 7919, even when
    // calls come from several threads.
    static std::atomic<unsigned> injected{0};
    SimVehicle::Sighting seen = SimVehicle::Generated(7919u + injected++);
    // An alarm is one of a task's plates: a task watching now first, else any enabled one,
    // else any.
    const std::vector<SimVehicle::Task> tasks = SimVehicle::Tasks(d->store);
    const SimVehicle::Task* task = nullptr;
    if (alarm) {
        const int now = d->clock.Now();
        // The test on task keeps the first hit, so the lowest id wins, and the later, weaker
        // choices run only while nothing has been found.
        for (const SimVehicle::Task& t : tasks)
            if (!task && t.Watches(now))
                task = &t;
        for (const SimVehicle::Task& t : tasks)
            if (!task && t.enabled)
                task = &t;
        if (!task && !tasks.empty())
            task = &tasks.front();
        // With no tasks at all the alarm keeps its generated plate.
        if (task)
            seen.plate = task->plate;
    }
    const auto windows = SimSmartWindows(SMART_SUBSCRIBE_VEHICLE);
    const auto subscribed = windows.find(channel);
    // A null image makes Recognise draw the scene.
    const QImage scene = subscribed == windows.end() ? QImage() : SimVehicle::WindowPicture(channel, subscribed->second);
    const int kind = (passing ? kVehicleKindPassing : 0) | (alarm ? kVehicleKindAlarm : 0);
    return SimVehicle::Recognise(d, channel, kind, seen, task, scene);
}

bool SimControl::SetVehiclePicName(long long recordId, const std::string& name)
{
    SimStore& store = SimPrivate()->store;
    // Held over both the check and the update, so the record cannot be removed in between by
    // another user of this lock.
    QMutexLocker lock(&store.Mutex());
    // An UPDATE that matches no row still succeeds, so the count is what tells an unknown id.
    if (store.Value(QStringLiteral("SELECT COUNT(*) FROM vehicle_records WHERE id = ?"), {recordId}).toInt() == 0)
        return false;
    return store.Exec(QStringLiteral("UPDATE vehicle_records SET plate_pic_name = ? WHERE id = ?"),
        {NameBytes(QByteArray(name.data(), int(name.size()))), recordId});
}
