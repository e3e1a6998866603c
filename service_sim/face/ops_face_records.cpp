// Face records of the stand-in: the fixture's face data, pass-through and alarm records
// with their pictures (drawn when read), record queries and injected captures and alarms.
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSqlQuery>
#include <atomic>
#include <memory>

#include "service_private.h"
#include "sim_conditions.h"
#include "sim_face.h"
#include "sim_pictures.h"
#include "svc_events.h"
#include "svc_manager.h"

namespace {

const int kFaceSeedDays = 30;
const int kFaceSeedPassing = 300;
const int kFaceSeedAlarms = 60;
// The largest signed 32-bit value, given to the newest seeded alarm so that ids at the very top of
// the range occur in the data.
const long long kFaceTopId = 2147483647LL;

// Scenes in pass-through fetches: -1 in fetches of one record (as the export makes them,
// not in pages), 0 never, 1 always.
std::atomic<int> g_bigPicInQuery{-1};

// Each kind keeps its own result list. FaceAlarmQueryElement fills it and FaceAlarmGetElement
// pages through it, so a query for passing records leaves the alarm list as it was.
KeptAlarmQuery& KeptFaceQuery(int kind)
{
    static KeptAlarmQuery kept[2];
    return kept[kind == FACE_RECORD_ALARM ? 1 : 0];
}

// Maps the condition numbers of a query to columns of face_records. The flag is true for the
// columns that hold text and false for the numeric ones.
const SimCondColumns& FaceColumns()
{
    static const SimCondColumns columns{{1, {"secs", false}}, {2, {"type", false}}, {3, {"src_name", true}},
        {11, {"member_name", true}}, {12, {"member_idno", true}}, {13, {"member_gender", false}},
        {14, {"member_birth", true}}};
    return columns;
}

// The face a camera cut out: drawn from the record's id.
QImage FaceCut(long long seed)
{
    // Folds any record id into 1 to 997, so id 1000 uses seed 4. The cut-out and the scene both go
    // through here with the record's id and so show the same face.
    QImage face;
    face.loadFromData(SimFace::MemberPhoto(seed % 997 + 1, QByteArray()));
    return face;
}

// One row of face_records in memory. The member fields are copies taken when the alarm is made, so
// the record stays readable after the member is deleted. Passing records leave them at their
// defaults.
struct FaceRow {
    long long id = 0;
    int kind = 0;
    int type = 0;
    int libType = 0;
    int secs = 0;
    long long chn = 0;
    QString src;
    int similarity = 0;
    QString sceneName;
    QString faceName;
    QString libPicName;
    bool hasFace = true;
    QRect rect;  // left, top, right, bottom in ten-thousandths (corners)
    long long member = 0;
    QString memberName;
    QString memberIdNo;
    int memberGender = 0;
    QString memberBirth;
};

// Spreads the position by id while keeping the box inside the picture: right ends at 8099 at most
// and bottom at 7799, of 10000. Id 100 gives left 6200, top 3300, right 7800 and bottom 6100.
QRect FaceRect(long long seed)
{
    const int left = 2500 + int(seed * 37 % 4000);
    const int top = 1500 + int(seed * 53 % 3500);
    // Built from two corners because right() and bottom() then return exactly the values given;
    // the constructor taking a width and height would make them one less.
    return QRect(QPoint(left, top), QPoint(left + 1600, top + 2800));
}

bool InsertRow(SimStore& store, const FaceRow& r)
{
    // The bound values follow the column list by position, so a new column has to be added at the
    // same place in the list, the placeholders and the values, and in ReadRow as well.
    return store.Exec(QStringLiteral("INSERT INTO face_records (id, kind, type, libtype, secs, chn, src_name, similarity,"
                                     " scene_name, face_name, lib_pic_name, has_face, fleft, ftop, fright, fbottom,"
                                     " member, member_name, member_idno, member_gender, member_birth)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {r.id, r.kind, r.type, r.libType, r.secs, r.chn, r.src, r.similarity, r.sceneName, r.faceName, r.libPicName,
            r.hasFace ? 1 : 0, r.rect.left(), r.rect.top(), r.rect.right(), r.rect.bottom(), r.member, r.memberName,
            r.memberIdNo, r.memberGender, r.memberBirth});
}

// Returns false and leaves r untouched if the id has no row. The value indexes follow the order of
// the SELECT list.
bool ReadRow(SimStore& store, long long id, FaceRow& r)
{
    bool found = false;
    store.Read(QStringLiteral("SELECT id, kind, type, libtype, secs, chn, src_name, similarity, scene_name, face_name,"
                              " lib_pic_name, has_face, fleft, ftop, fright, fbottom, member, member_name,"
                              " member_idno, member_gender, member_birth FROM face_records WHERE id = ?"),
        {id}, [&](QSqlQuery& q) {
            if (!q.next())
                return;
            found = true;
            r.id = q.value(0).toLongLong();
            r.kind = q.value(1).toInt();
            r.type = q.value(2).toInt();
            r.libType = q.value(3).toInt();
            r.secs = q.value(4).toInt();
            r.chn = q.value(5).toLongLong();
            r.src = q.value(6).toString();
            r.similarity = q.value(7).toInt();
            r.sceneName = q.value(8).toString();
            r.faceName = q.value(9).toString();
            r.libPicName = q.value(10).toString();
            r.hasFace = q.value(11).toInt() != 0;
            r.rect = QRect(QPoint(q.value(12).toInt(), q.value(13).toInt()), QPoint(q.value(14).toInt(), q.value(15).toInt()));
            r.member = q.value(16).toLongLong();
            r.memberName = q.value(17).toString();
            r.memberIdNo = q.value(18).toString();
            r.memberGender = q.value(19).toInt();
            r.memberBirth = q.value(20).toString();
        });
    return found;
}

// The scene as a JPEG: the camera picture at the time with the face drawn in the rectangle.
QByteArray ScenePicture(const FaceRow& r)
{
    return SimSceneJpeg(SimCameraPicture(r.src, r.secs), [&r](QPainter& p, const QSize& size) {
        // The corners are scaled from ten-thousandths to pixels with integer division, rounding
        // down: at a width of 1920, left 6200 becomes 1190.
        const int w = size.width();
        const int h = size.height();
        const QRect box(QPoint(r.rect.left() * w / 10000, r.rect.top() * h / 10000),
            QPoint(r.rect.right() * w / 10000, r.rect.bottom() * h / 10000));
        p.drawImage(box, FaceCut(r.id));
        p.setPen(QPen(QColor(0, 220, 90), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
    });
}

// The record as the library hands it out; the scene only when asked for.
void FillRecord(SimStore& store, const FaceRow& r, bool withScene, CFaceAlarmLogInfo& out)
{
    // Starts from an empty record, so that nothing from an earlier use of out survives in fields
    // that are skipped below, such as the scene or the member.
    out = CFaceAlarmLogInfo();
    out.lId = r.id;
    out.nTime = r.secs;
    out.nLibType = r.libType;
    out.lChnId = r.chn;
    out.strAlarmSrc = r.src.toStdString();
    out.nSimilarity = unsigned(r.similarity);
    // Picture names are handed out in the local 8-bit encoding, matching how SetFacePicNames reads
    // them; the source name goes out as UTF-8.
    out.strBigPicName = r.sceneName.toLocal8Bit().toStdString();
    if (withScene)
        out.baBigPic = ScenePicture(r);
    out.strFacePicName = r.faceName.toLocal8Bit().toStdString();
    // A record without a face picture still carries its picture name, so callers meet a name with
    // no data behind it.
    if (r.hasFace)
        out.baFacePic = SimJpeg(FaceCut(r.id));
    out.nFaceLeft = r.rect.left();
    out.nFaceTop = r.rect.top();
    out.nFaceRight = r.rect.right();
    out.nFaceBottom = r.rect.bottom();
    // Only alarms that matched a member fill the member part; passing records and whitelist alarms
    // leave it empty.
    if (r.kind == FACE_RECORD_ALARM && r.member > 0) {
        CFaceInfo& m = out.stFaceInfo;
        if (!SimFace::ReadMember(store, r.member, m)) {
            // The member left its library: what the alarm recorded of it.
            m.lId = r.member;
            m.nGender = r.memberGender;
            m.strBirth = r.memberBirth.toStdString();
            m.strIdNo = r.memberIdNo.toStdString();
            m.baPic = SimFace::MemberPhoto(r.member, QByteArray());
        }
        // Name and picture name come from the alarm even when the member still exists, so a later
        // renaming of the member does not alter old alarms, and a picture name set by
        // SetFacePicNames shows up here.
        m.strName = r.memberName.toStdString();
        m.strPicName = r.libPicName.toLocal8Bit().toStdString();
    }
}

// Takes the highest ordinary id plus one, or 1 for an empty table, where MAX yields NULL. Ids from
// 2000000000 up are left out, because counting on from the seeded 2147483647 would leave the
// 32-bit range. After a full seed the highest ordinary id is 356, so the next record gets 357.
// Call it in the same transaction as the insert, or two callers could get the same id.
long long NextRecordId(SimStore& store)
{
    const QVariant top = store.Value(QStringLiteral("SELECT MAX(id) FROM face_records WHERE id < 2000000000"));
    return (top.isNull() || !top.isValid() ? 0 : top.toLongLong()) + 1;
}

QString ChannelName(SimStore& store, long long chn)
{
    const QVariant name = store.Value(QStringLiteral("SELECT name FROM channels WHERE id = ?"), {chn});
    // An unknown channel still gets a readable source, for example "Camera 7", so captures can be
    // injected on channels that are not in the table.
    return name.isValid() ? name.toString() : QStringLiteral("Camera %1").arg(chn);
}

// Fills the member fields of an alarm row from a stored member.
// The member's columns the record copies (not the photo, which the member's own read draws).
void TakeMember(SimStore& store, long long member, FaceRow& r)
{
    // Without a member, or if the id is not found, the row keeps its defaults, and FillRecord then
    // hands out no member data.
    if (member <= 0)
        return;
    store.Read(QStringLiteral("SELECT id, name, idno, gender, birth FROM face_members WHERE id = ?"), {member},
        [&r](QSqlQuery& q) {
            if (!q.next())
                return;
            r.member = q.value(0).toLongLong();
            r.memberName = q.value(1).toString();
            r.memberIdNo = q.value(2).toString();
            r.memberGender = q.value(3).toInt() != 0 ? 1 : 0;
            r.memberBirth = q.value(4).toString();
            // Built from the id, not read from the member's own picture name column.
            r.libPicName = QStringLiteral("%1.jpg").arg(r.member);
        });
}

// Needs the final r.id, so call it after the id is settled.
void NameRow(FaceRow& r)
{
    r.sceneName = QStringLiteral("%1_scene.jpg").arg(r.id);
    r.faceName = QStringLiteral("%1_face.jpg").arg(r.id);
}

const char* const kFirstNames[] = {"Wei", "Anna", "Jun", "Maria", "Lei", "Tom", "Xin", "Sara", "Hao", "Ivan"};
const char* const kLastNames[] = {"Zhang", "Smith", "Wang", "Garcia", "Li", "Brown", "Chen", "Novak"};
const char* const kProvinces[] = {"Guangdong", "Zhejiang", "Jiangsu", "Sichuan"};
const char* const kCities[] = {"Shenzhen", "Hangzhou", "Suzhou", "Chengdu"};

} // namespace

// Empties the five face tables and fills them again, so it can be called repeatedly. Every value
// is derived from a counter, the site and now, with no randomness: the same input gives the same
// rows.
void SeedFace(SimStore& store, const QJsonObject& site, int now)
{
    for (const char* table : {"face_libs", "face_members", "face_props", "face_tasks", "face_records"})
        store.Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    store.Exec(QStringLiteral("INSERT INTO face_libs (id, type, name) VALUES (1, 0, 'Blacklist A'),"
                              " (2, 0, 'Blacklist B'), (3, 1, 'Staff Whitelist')"));
    for (int i = 1; i <= 5; ++i)
        store.Exec(QStringLiteral("INSERT INTO face_props (id, enable, name) VALUES (?, 1, ?)"),
            {i, QStringLiteral("Attribute%1").arg(i)});
    // 40 members: 15 in library 1, 10 in library 2, 15 in library 3.
    for (int i = 1; i <= 40; ++i) {
        const int lib = i <= 15 ? 1 : (i <= 25 ? 2 : 3);
        QJsonObject props;
        // Leaves gaps in the attributes so that members with missing values occur: member 1 gets
        // attributes 1, 3 and 4 but not 2 and 5.
        for (int a = 1; a <= 5; ++a)
            if ((i + a) % 3 != 0)
                props[QString::number(a)] = QStringLiteral("Value %1-%2").arg(a).arg(i);
        store.Exec(QStringLiteral("INSERT INTO face_members (id, lib, name, gender, birth, country, province, city,"
                                  " idtype, idno, picname, pic, reserve, props)"
                                  " VALUES (?, ?, ?, ?, ?, 'China', ?, ?, ?, ?, ?, NULL, '', ?)"),
            {i, lib, QStringLiteral("%1 %2").arg(QLatin1String(kFirstNames[i % 10]), QLatin1String(kLastNames[i % 8])),
                i % 2, QStringLiteral("%1/%2/%3").arg(1960 + i).arg(1 + i % 12).arg(1 + i % 28),
                QLatin1String(kProvinces[i % 4]), QLatin1String(kCities[i % 4]), i % 4,
                QStringLiteral("44030%1").arg(19600000 + i * 7919), QStringLiteral("%1.jpg").arg(i),
                QString::fromUtf8(QJsonDocument(props).toJson(QJsonDocument::Compact))});
    }

    // Video channels of the devices that analyse faces, in device and number order.
    std::list<long long> faceChannels;
    for (const QJsonValue& v : site["devices"].toArray()) {
        const QJsonObject dev = v.toObject();
        // A device passes if either bit of the mask is set: 4, 8 or 12 pass, 3 does not.
        if ((dev["smartCap"].toInt() & 0x0C) == 0)
            continue;
        // At most two channels per device, taken by number, share the seeded records.
        store.Read(QStringLiteral("SELECT id FROM channels WHERE dev = ? AND kind = 0 ORDER BY number LIMIT 2"),
            {dev["id"].toInt()}, [&faceChannels](QSqlQuery& q) {
                while (q.next())
                    faceChannels.push_back(q.value(0).toLongLong());
            });
    }
    // The shift is done in 64 bits, since the id, here 4294967307, does not fit into an int. These
    // ids are fixed and do not depend on the channels found above.
    const long long taskChn1 = (1LL << 32) | 11;
    const long long taskChn2 = (2LL << 32) | 11;
    const long long whiteChn = (1LL << 32) | 12;
    // Only the first task is enabled, so ActiveTasks skips the second. The channels are stored as
    // a comma-separated list, the form ActiveTasks splits again.
    store.Exec(QStringLiteral("INSERT INTO face_tasks (id, enable, lib, libtype, name, remark, threshold, chns, start,"
                              " end) VALUES (1, 1, 1, 0, 'Gate watch', 'Both gate cameras', 90, ?, ?, ?),"
                              " (2, 0, 3, 1, 'Staff check', '', 60, ?, ?, ?)"),
        {QStringLiteral("%1,%2").arg(taskChn1).arg(taskChn2), now - kFaceSeedDays * 86400, now + 365 * 86400,
            QString::number(whiteChn), now - kFaceSeedDays * 86400, now + 365 * 86400});
    // Without a face channel there are no records, but libraries, members and tasks have been
    // written already.
    if (faceChannels.empty())
        return;
    std::vector<long long> chns(faceChannels.begin(), faceChannels.end());
    std::vector<QString> names;
    for (long long c : chns)
        names.push_back(ChannelName(store, c));

    const int span = kFaceSeedDays * 86400;
    const int total = kFaceSeedPassing + kFaceSeedAlarms;
    for (int i = 0; i < total; ++i) {
        FaceRow r;
        const bool alarm = i % 6 == 5;  // 60 alarms among 360 records
        // The position of the record within its own kind: i = 11 is alarm 1, and i = 12 is passing
        // record 10, as two alarms came before it.
        const int n = alarm ? i / 6 : i - i / 6;
        r.kind = alarm ? FACE_RECORD_ALARM : FACE_RECORD_PASSING;
        r.id = i + 1;
        // The last records of each kind sit just below 2^31.
        if (!alarm && n >= kFaceSeedPassing - 3)
            r.id = kFaceTopId - 10 - (kFaceSeedPassing - 1 - n);
        if (alarm && n >= kFaceSeedAlarms - 3)
            r.id = kFaceTopId - (kFaceSeedAlarms - 1 - n);
        // Records are 7200 seconds apart, plus a shift of 0 to 899 seconds that makes the times
        // uneven without changing their order. For i = 10 that is 72000 + 410 seconds after the
        // start of the span, and even the last record lies before now.
        r.secs = now - span + int(static_cast<long long>(i) * span / total) + (i * 131) % 900;
        const size_t c = size_t(i) % chns.size();
        r.chn = chns[c];
        r.src = names[c];
        // The rectangle and the names depend on the id, so they follow the replacement of the top
        // ids above.
        r.rect = FaceRect(r.id);
        NameRow(r);
        // Some records lack the face picture and others the scene name, so that readers meet both
        // gaps. The scene name has to be cleared after NameRow, which would set it again.
        if (i % 7 == 3)
            r.hasFace = false;
        if (i % 11 == 4)
            r.sceneName.clear();
        if (alarm) {
            // Every third alarm is a whitelist one. Blacklist similarities run from 91 to 99 and
            // whitelist ones from 30 to 54, which fits the seeded thresholds of 90 and 60.
            const bool white = n % 3 == 2;
            r.libType = white ? FACE_LIB_WHITE : FACE_LIB_BLACK;
            r.type = white ? kFaceAlarmTypeWhite : kFaceAlarmTypeBlack;
            r.similarity = white ? 30 + n % 25 : 91 + n % 9;
            // Members 1 to 25 are those of the two blacklists, so a blacklist alarm never names
            // somebody from the staff library.
            if (!white)
                TakeMember(store, 1 + n % 25, r);
        }
        InsertRow(store, r);
    }
}

namespace SimFace {

// Stores a passing record, then posts it with its pictures as a live event. Returns the new id, or
// -1 without any event if the transaction cannot be opened or committed.
long long Capture(CServiceManagerPrivate* d, long long chn, int secs)
{
    FaceRow r;
    {
        // Keeps reading the next id and inserting the row together. The block ends before the
        // pictures are drawn, so the transaction does not stay open for that work.
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return -1;
        r.id = NextRecordId(d->store);
        r.kind = FACE_RECORD_PASSING;
        r.secs = secs;
        r.chn = chn;
        r.src = ChannelName(d->store, chn);
        r.rect = FaceRect(r.id);
        NameRow(r);
        InsertRow(d->store, r);
        if (!tx.Commit())
            return -1;
    }
    CFaceAlarmLogInfo full;
    FillRecord(d->store, r, true, full);
    auto snap = std::make_shared<CFaceSnapLogInfo>(full);
    // The bean carries only the address, which owns nothing. The shared pointer is passed along
    // with it, as the snapshot would otherwise be destroyed when this function returns.
    d->notifier.PostEvent(SvcEvent::FaceLive::kGroup,
        CEventBean(SvcEvent::FaceLive::kCapture, 0, reinterpret_cast<long long>(snap.get()), 0), snap);
    return r.id;
}

// Works like Capture but posts the full alarm record. It does not look at tasks or thresholds;
// Generate decides that beforehand, and injected alarms skip the decision.
long long Alarm(CServiceManagerPrivate* d, long long chn, int secs, int libType, unsigned similarity, long long member)
{
    FaceRow r;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return -1;
        r.id = NextRecordId(d->store);
        r.kind = FACE_RECORD_ALARM;
        // Any library type other than white is stored as black, and the alarm type follows from
        // that.
        r.libType = libType == FACE_LIB_WHITE ? FACE_LIB_WHITE : FACE_LIB_BLACK;
        r.type = r.libType == FACE_LIB_WHITE ? kFaceAlarmTypeWhite : kFaceAlarmTypeBlack;
        r.secs = secs;
        r.chn = chn;
        r.src = ChannelName(d->store, chn);
        r.similarity = int(similarity);
        r.rect = FaceRect(r.id);
        NameRow(r);
        // A whitelist alarm means that nobody matched, so a member passed in is ignored.
        if (r.libType == FACE_LIB_BLACK)
            TakeMember(d->store, member, r);
        InsertRow(d->store, r);
        if (!tx.Commit())
            return -1;
    }
    auto full = std::make_shared<CFaceAlarmLogInfo>();
    FillRecord(d->store, r, true, *full);
    d->notifier.PostEvent(SvcEvent::FaceLive::kGroup,
        CEventBean(SvcEvent::FaceLive::kAlarm, 0, reinterpret_cast<long long>(full.get()), 0), full);
    return r.id;
}

// Resets only what is held in memory: the scene switch returns to its default and pages need a new
// query first. The rows of face_records stay.
void ClearRecords()
{
    g_bigPicInQuery = -1;
    KeptFaceQuery(0).Forget();
    KeptFaceQuery(1).Forget();
}

}  // namespace SimFace

// ---- queries -------------------------------------------------------------------------

int CServiceManager::FaceAlarmQueryElement(const CAlarmQueryCond& cond, const tagFaceRecordType& kind, int& count)
{
    SimCallScope call(d, "FaceAlarmQueryElement", std::to_string(int(kind)) + ";" + SimCondArgs(cond));
    if (call.Forced())
        return call.Result();
    if (kind != FACE_RECORD_PASSING && kind != FACE_RECORD_ALARM)
        return call.Done(SVC_ERR_INVALID_PARAM);
    if (!SimFace::HasRight(d, kind == FACE_RECORD_PASSING ? SimFace::kRightPassing : SimFace::kRightLive))
        return call.Done(kNoPermission);
    // The count and the kept list change only when matching succeeds, so after a failed query the
    // previous result can still be paged.
    std::vector<long long> ids;
    const int rc = SimMatchingIds(d->store, QStringLiteral("face_records"), FaceColumns(), cond,
        QStringLiteral("kind = ?"), {int(kind)}, ids);
    if (rc != SVC_OK)
        return call.Done(rc);
    count = int(ids.size());
    KeptFaceQuery(kind).Keep(ids);
    return call.Done(SVC_OK);
}

int CServiceManager::FaceAlarmGetElement(int start, int count, const tagFaceRecordType& kind,
    std::list<CFaceAlarmLogInfo>& records)
{
    SimCallScope call(d, "FaceAlarmGetElement", Args({start, count, int(kind)}));
    // Emptied before any check, so the caller gets no stale records whatever the result.
    records.clear();
    if (call.Forced())
        return call.Result();
    if (kind != FACE_RECORD_PASSING && kind != FACE_RECORD_ALARM)
        return call.Done(SVC_ERR_INVALID_PARAM);
    if (!SimFace::HasRight(d, kind == FACE_RECORD_PASSING ? SimFace::kRightPassing : SimFace::kRightLive))
        return call.Done(kNoPermission);
    int failed = 0;
    if (SimItemFails("FaceAlarmGetElement", start, &failed))
        return call.Done(failed);
    std::vector<long long> ids;
    // A query of the same kind must have come first. Negative values are refused here because the
    // conversion to size_t below would turn them into huge ones.
    if (!KeptFaceQuery(kind).Copy(ids) || start < 0 || count < 0)
        return call.Done(SVC_ERR_INVALID_PARAM);
    const int scenes = g_bigPicInQuery;
    // Alarms come with their scene every time. For passing records the default goes by the count
    // asked for, not the rows found: asking for 5 when one is left gives no scene.
    const bool withScene = kind == FACE_RECORD_ALARM || scenes == 1 || (scenes < 0 && count == 1);
    std::list<CFaceAlarmLogInfo> found;
    // Stops at whichever end comes first: with 10 ids, start 8 and count 5 read indexes 8 and 9. A
    // start past the end gives an empty list and still SVC_OK.
    for (size_t i = size_t(start); i < ids.size() && i < size_t(start) + size_t(count); ++i) {
        FaceRow r;
        if (!ReadRow(d->store, ids[i], r))
            continue;  // deleted since the count
        CFaceAlarmLogInfo rec;
        FillRecord(d->store, r, withScene, rec);
        found.push_back(rec);
    }
    records.swap(found);
    return call.Done(SVC_OK);
}

int CServiceManager::FaceGetBigPicSingle(CFaceAlarmLogInfo& record)
{
    SimCallScope call(d, "FaceGetBigPicSingle", std::to_string(record.lId));
    if (call.Forced())
        return call.Result();
    // The row is read before the right is checked because the right needed depends on the stored
    // kind. Only the id of the passed record is used, and only its scene is replaced.
    FaceRow r;
    if (!ReadRow(d->store, record.lId, r))
        return call.Done(SVC_ERR_NOT_FOUND);
    if (!SimFace::HasRight(d, r.kind == FACE_RECORD_PASSING ? SimFace::kRightPassing : SimFace::kRightLive))
        return call.Done(kNoPermission);
    record.baBigPic = ScenePicture(r);
    return call.Done(SVC_OK);
}

int CServiceManager::FaceGetAlarmDetial(long long alarmId, int type, CFaceAlarmLogInfo& alarm)
{
    SimCallScope call(d, "FaceGetAlarmDetial", Args({alarmId, type}));
    if (call.Forced())
        return call.Result();
    FaceRow r;
    // An id that exists but belongs to a passing record or to the other library type is reported
    // as not found. The caller's alarm is written only on success.
    if (!ReadRow(d->store, alarmId, r) || r.kind != FACE_RECORD_ALARM || r.libType != type)
        return call.Done(SVC_ERR_NOT_FOUND);
    if (!SimFace::HasRight(d, SimFace::kRightLive))
        return call.Done(kNoPermission);
    CFaceAlarmLogInfo full;
    FillRecord(d->store, r, true, full);
    alarm = full;
    return call.Done(SVC_OK);
}

// ---- test controls -------------------------------------------------------------------

long long SimControl::InjectFaceCapture(long long channel)
{
    CServiceManagerPrivate* d = SimPrivate();
    return SimFace::Capture(d, channel, d->clock.Now());
}

long long SimControl::InjectFaceAlarm(long long channel, int libType)
{
    CServiceManagerPrivate* d = SimPrivate();
    long long member = 0;
    if (libType != FACE_LIB_WHITE) {
        // Takes the lowest member id of any type 0 library, which is member 1 after seeding. MIN
        // over no rows gives NULL, and the alarm is then made without a member.
        const QVariant first = d->store.Value(QStringLiteral("SELECT MIN(m.id) FROM face_members m JOIN face_libs l"
                                                             " ON l.id = m.lib WHERE l.type = 0"));
        member = first.isNull() ? 0 : first.toLongLong();
    }
    return SimFace::Alarm(d, channel, d->clock.Now(), libType, libType == FACE_LIB_WHITE ? 40 : 95, member);
}

void SimControl::SetFaceBigPicInQuery(bool on)
{
    // Sets always or never; the default, by count, returns only through ClearRecords.
    g_bigPicInQuery = on ? 1 : 0;
}

bool SimControl::SetFacePicNames(long long recordId, const std::string& scene, const std::string& face,
    const std::string& library)
{
    SimStore& store = SimPrivate()->store;
    // Held across the check and the update so that the two belong together. The check is needed
    // because an UPDATE that matches no row is not an error in SQL, and an unknown id has to give
    // false.
    QMutexLocker lock(&store.Mutex());
    if (store.Value(QStringLiteral("SELECT COUNT(*) FROM face_records WHERE id = ?"), {recordId}).toInt() == 0)
        return false;
    return store.Exec(QStringLiteral("UPDATE face_records SET scene_name = ?, face_name = ?, lib_pic_name = ? WHERE id = ?"),
        {QString::fromLocal8Bit(scene.c_str()), QString::fromLocal8Bit(face.c_str()),
            QString::fromLocal8Bit(library.c_str()), recordId});
}
