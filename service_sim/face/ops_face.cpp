// Face libraries, members, custom attributes and monitoring tasks of the stand-in.
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSqlQuery>
#include <QStringList>
#include <memory>

#include "service_private.h"
#include "sim_face.h"
#include "sim_pictures.h"
#include "sim_text.h"
#include "svc_common_util.h"
#include "svc_events.h"
#include "svc_manager.h"

namespace {

// Keeps the face libraries, their members, the custom attributes and the monitoring tasks in the
// store. A call opens a SimCallScope, returns a forced result if there is one, and then works on
// the tables. Writers test the stored rows, make the change and post its event inside one
// SimTransaction, so a refused call returns before Commit. Tasks depend on libraries: CheckTask
// demands an existing library of the same type, and FaceDeleteLib refuses one that a task uses.
// FaceProcessPic hands a checked photo to FaceImport through a thread-local copy.
const int kFaceLibLimit = 8;
// Custom attributes have the ids 1 to 5: ParseProps fills these in, and InitCustomProperty skips
// others.
const int kFacePropCount = 5;
// 512 KiB; a photo of exactly this size still passes CheckPhoto.
const int kMaxFacePhotoBytes = 524288;
const int kFaceNameExists = 7;
const int kFaceLibsFull = 2100;
const int kFaceLibInUse = 2106;
const int kFacePhotoTooLarge = 2097;
const int kFaceEmptyIdNo = 2103;
// For an id number already used in the same library; another library may hold it too.
const int kFaceIdNoExists = 2104;
const int kLibAdded = 0;
const int kLibGone = 1;
const int kLibChanged = 2;

bool ValidLibType(int type)
{
    return type == FACE_LIB_BLACK || type == FACE_LIB_WHITE;
}

// type is written only when the library exists; on a miss the caller's value stays.
bool LibExists(SimStore& store, long long lib, int* type = nullptr)
{
    const QVariant t = store.Value(QStringLiteral("SELECT type FROM face_libs WHERE id = ?"), {lib});
    if (t.isValid() && type)
        *type = t.toInt();
    return t.isValid();
}

// JSON keys are text, so the ids become strings: 1 = A and 3 = B give {"1":"A","3":"B"}.
// ParseProps reads this form back.
QString PropsJson(const std::map<long long, std::string>& props)
{
    QJsonObject o;
    for (const auto& p : props)
        o[QString::number(p.first)] = QString::fromStdString(p.second);
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// The result has ids 1 to 5 even when the text lacks them, so text that is not a JSON object gives
// five empty values. A key that is no number is skipped, while a number outside 1 to 5 is kept.
std::map<long long, std::string> ParseProps(const QString& json)
{
    std::map<long long, std::string> props;
    for (long long id = 1; id <= kFacePropCount; ++id)
        props[id] = std::string();
    const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        bool ok = false;
        const long long id = it.key().toLongLong(&ok);
        if (ok)
            props[id] = it.value().toString().toStdString();
    }
    return props;
}

// 0 for a photo the library takes, else the code.
int CheckPhoto(const QByteArray& photo)
{
    if (photo.isEmpty())
        return SVC_ERR_INVALID_PARAM;
    // Tested before the decoding, so an oversized photo is not decoded and gets a code of its own.
    if (photo.size() > kMaxFacePhotoBytes)
        return kFacePhotoTooLarge;
    QImage image;
    if (CCommonUtil::DecodePicture(photo, image, nullptr, CCommonUtil::PictureFace) != CCommonUtil::PictureOk)
        return SVC_ERR_INVALID_PARAM;
    return SVC_OK;
}

// The photo FaceProcessPic last passed on this thread: the FaceImport that follows it
// with the same bytes does not decode them again. Each FaceImport uses it up.
thread_local QByteArray t_processedPhoto;

// A member's name: not empty, and no control character (the member dialog's rule).
bool MemberNameValid(const std::string& name)
{
    if (name.empty())
        return false;
    // Passing the size lets a zero byte inside the name be seen and refused, like a tab or a line
    // break.
    for (const QChar c : QString::fromUtf8(name.data(), int(name.size())))
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

// Covers the texts and attribute values that FaceEditInfo and FaceImport write; both call it
// before they open their transaction.
bool MemberTextsValid(const CFaceInfo& m)
{
    if (!SimValidUtf8({&m.strName, &m.strBirth, &m.strCountry, &m.strProvince, &m.strCity, &m.strIdNo,
            &m.strPicName, &m.strReserve}))
        return false;
    for (const auto& p : m.mapProperty)
        if (!SimValidUtf8(p.second))
            return false;
    return true;
}

// A new id of a table: one above the largest, in 1 ... 2^31-1.
long long NextFaceId(SimStore& store, const char* table)
{
    // Ids from 2000000000 up are left out of the search: with 5 and 2000000001 stored, the next id
    // is 6. MAX over no rows is null, which leads to 1.
    const QVariant top = store.Value(
        QStringLiteral("SELECT MAX(id) FROM %1 WHERE id < 2000000000").arg(QLatin1String(table)));
    return (top.isNull() || !top.isValid() ? 0 : top.toLongLong()) + 1;
}

// Takes the writer's open transaction, so call it before Commit. op is one of kLibAdded, kLibGone
// and kLibChanged.
void RaiseLib(CServiceManagerPrivate* d, SimTransaction& tx, long long lib, int op)
{
    SimPostSiteEvent(
        d, tx, SvcEvent::FaceLibs::kGroup, CEventBean(SvcEvent::FaceLibs::kLibs, lib, op, 0), SimSubject::FaceLib, {lib});
}

void RaiseTasks(CServiceManagerPrivate* d, SimTransaction& tx)
{
    SimPostSiteEvent(d, tx, SvcEvent::FaceTasks::kGroup, CEventBean(SvcEvent::FaceTasks::kChanged, 0, 0, 0));
}

void RaiseProps(CServiceManagerPrivate* d, SimTransaction& tx)
{
    SimPostSiteEvent(d, tx, SvcEvent::FaceLibs::kGroup, CEventBean(SvcEvent::FaceLibs::kProperties, 0, 0, 0));
}


// Reads by position, so the order here has to follow kTaskColumns.
void ReadTask(QSqlQuery& q, CFaceTaskInfo& t)
{
    t.lId = q.value(0).toLongLong();
    t.nEnable = q.value(1).toInt();
    t.lLibId = q.value(2).toLongLong();
    t.nLibType = q.value(3).toInt();
    t.strName = Utf8(q.value(4));
    t.strRemark = Utf8(q.value(5));
    t.nThreshold = q.value(6).toInt();
    t.lstChnId = SimSplitIds(q.value(7).toString());
    t.nStartTime = q.value(8).toUInt();
    t.nEndTime = q.value(9).toUInt();
}

// Both task queries select this list. chns holds the channel ids joined into one text by
// TaskValues, which ReadTask splits again.
const char* const kTaskColumns = "id, enable, lib, libtype, name, remark, threshold, chns, start, end";

// 0 for a task the library takes, else 2.
int CheckTask(SimStore& store, const CFaceTaskInfo& t)
{
    // Filled by LibExists inside the condition below, so that call has to stand before the
    // comparison with nLibType.
    int type = -1;
    // The threshold range includes its ends: 1 and 100 pass, 0 and 101 do not. A start equal to
    // the end is refused, and so is a FACE_LIB_WHITE task on a FACE_LIB_BLACK library.
    if (t.strName.empty() || !SimValidUtf8({&t.strName, &t.strRemark}) || t.lstChnId.empty()
        || t.nStartTime >= t.nEndTime || !ValidLibType(t.nLibType)
        || t.nThreshold < 1 || t.nThreshold > 100 || !LibExists(store, t.lLibId, &type) || type != t.nLibType)
        return SVC_ERR_INVALID_PARAM;
    return SVC_OK;
}

// The nine columns after id, in the order of both statements that bind them. FaceAddTaskInfo puts
// the id in front; FaceModifyTaskInfo puts it behind, for the WHERE.
QVariantList TaskValues(const CFaceTaskInfo& t)
{
    return {t.nEnable, t.lLibId, t.nLibType, Text(t.strName), Text(t.strRemark), t.nThreshold, SimJoinIds(t.lstChnId),
        qint64(t.nStartTime), qint64(t.nEndTime)};
}

// Log text of a batch: first = 7 with entries 3 and 4 gives 7,3,4. FaceDelete passes the library
// id as first, FaceDeleteTaskInfoList the number of entries.
std::string BatchArgs(long long first, const std::list<CBatchTaskResult>& items)
{
    std::string args = std::to_string(first);
    for (const CBatchTaskResult& r : items)
        args += "," + std::to_string(r.lId);
    return args;
}

} // namespace

namespace SimFace {

bool HasRight(CServiceManagerPrivate* d, int right)
{
    // The login state, the level and the rights are read under one lock. Level 0 passes without
    // the right being listed, but still has to be logged in.
    QMutexLocker lock(&d->sessionMutex);
    return d->loggedIn && (d->user.nLevel == 0 || d->rights.count(right) > 0);
}

// Returns a stored photo unchanged, else draws a 120 x 150 JPEG. The drawing depends on the id
// alone, so a member keeps its look from read to read without a stored picture.
QByteArray MemberPhoto(long long memberId, const QByteArray& stored)
{
    if (!stored.isEmpty())
        return stored;
    // A face of its own per member: skin, hair and clothes from the id.
    static const QColor kSkins[] = {QColor(241, 194, 125), QColor(224, 172, 105), QColor(198, 134, 66),
        QColor(141, 85, 36), QColor(255, 219, 172)};
    static const QColor kHair[] = {QColor(40, 30, 20), QColor(90, 60, 30), QColor(20, 20, 20), QColor(160, 120, 60)};
    // Remainders of n choose the look. Id 1007 gives n = 7: skin 7 % 5 = 2, hair 7 % 4 = 3,
    // background red 200 - 2 * 20 = 160, clothes red 60 + 0 * 25 = 60. The id must not be
    // negative, as n indexes the colour tables.
    const int n = int(memberId % 1000);
    QImage image(120, 150, QImage::Format_RGB32);
    image.fill(QColor(200 - n % 5 * 20, 210, 225));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60 + n % 7 * 25, 80, 120));
    p.drawEllipse(QRect(10, 115, 100, 80));
    p.setBrush(kHair[n % 4]);
    // Hair comes before the face, which then covers its middle and leaves the top and sides
    // visible.
    p.drawEllipse(QRect(27, 18, 66, 70));
    p.setBrush(kSkins[n % 5]);
    p.drawEllipse(QRect(32, 30, 56, 74));
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QRect(45, 56, 8, 6));
    p.drawEllipse(QRect(67, 56, 8, 6));
    p.setPen(QPen(QColor(150, 60, 60), 2));
    // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock. The arc
    // runs from 200 through 270 to 340 degrees, the lower part of the ellipse, which makes a
    // smile.
    p.drawArc(QRect(50, 78, 20, 10), 200 * 16, 140 * 16);
    p.end();
    return SimJpeg(image);
}

// Fills member from its row, with a drawn face in baPic if no photo is stored. A missing row gives
// false and leaves member and lib untouched. Pass lib to learn which library the member is in;
// FaceEditInfo needs it, FaceQueryLib does not.
bool ReadMember(SimStore& store, long long memberId, CFaceInfo& member, long long* lib)
{
    bool found = false;
    store.Read(QStringLiteral("SELECT id, name, gender, birth, country, province, city, idtype, idno, picname, pic,"
                              " reserve, props, lib FROM face_members WHERE id = ?"),
        {memberId}, [&](QSqlQuery& q) {
            if (!q.next())
                return;
            found = true;
            member.lId = q.value(0).toLongLong();
            member.strName = Utf8(q.value(1));
            member.nGender = q.value(2).toInt();
            member.strBirth = Utf8(q.value(3));
            member.strCountry = Utf8(q.value(4));
            member.strProvince = Utf8(q.value(5));
            member.strCity = Utf8(q.value(6));
            member.nIdType = q.value(7).toInt();
            member.strIdNo = Utf8(q.value(8));
            member.strPicName = Utf8(q.value(9));
            member.baPic = MemberPhoto(member.lId, q.value(10).toByteArray());
            member.strReserve = Utf8(q.value(11));
            member.mapProperty = ParseProps(q.value(12).toString());
            if (lib)
                *lib = q.value(13).toLongLong();
        });
    return found;
}

// Reports changes by library, not by member: the library ids go out as the subject and again as
// the payload.
void RaiseMembers(CServiceManagerPrivate* d, SimTransaction& tx, const std::list<long long>& libs)
{
    SimSiteEvent e;
    e.group = SvcEvent::FaceLibs::kGroup;
    e.event = CEventBean(SvcEvent::FaceLibs::kMembers, 0, 1, 0);
    e.subject = SimSubject::FaceLib;
    e.ids.assign(libs.begin(), libs.end());
    e.payload = SimPayload::Ids;
    e.data = e.ids;
    SimPostSiteEvent(d, tx, e);
}

}  // namespace SimFace

// ---- libraries -----------------------------------------------------------------------

int CServiceManager::FaceGetLib(int type, std::list<CFaceLibInfo>& libs)
{
    SimCallScope call(d, "FaceGetLib", std::to_string(type));
    if (call.Forced())
        return call.Result();
    if (!ValidLibType(type))
        return call.Done(SVC_ERR_INVALID_PARAM);
    // Collected apart and swapped in at the end, so a failed read leaves the caller's list as it
    // was. A type without libraries gives SVC_OK and an empty list.
    std::list<CFaceLibInfo> found;
    if (!d->store.Read(QStringLiteral("SELECT id, type, name FROM face_libs WHERE type = ? ORDER BY id"), {type},
            [&found](QSqlQuery& q) {
                while (q.next()) {
                    CFaceLibInfo lib;
                    lib.lId = q.value(0).toLongLong();
                    lib.nType = q.value(1).toInt();
                    lib.strName = Utf8(q.value(2));
                    found.push_back(lib);
                }
            }))
        return call.Done(kStoreFailed);
    libs.swap(found);
    return call.Done(SVC_OK);
}

// Tells a failed read from a missing library: kStoreFailed for the one, SVC_ERR_NOT_FOUND for the
// other. lib is written on success alone.
int CServiceManager::FaceGetLibInfo(long long libId, CFaceLibInfo& lib)
{
    SimCallScope call(d, "FaceGetLibInfo", std::to_string(libId));
    if (call.Forced())
        return call.Result();
    bool found = false;
    CFaceLibInfo read;
    if (!d->store.Read(QStringLiteral("SELECT id, type, name FROM face_libs WHERE id = ?"), {libId},
            [&](QSqlQuery& q) {
                if (!q.next())
                    return;
                found = true;
                read.lId = q.value(0).toLongLong();
                read.nType = q.value(1).toInt();
                read.strName = Utf8(q.value(2));
            }))
        return call.Done(kStoreFailed);
    if (!found)
        return call.Done(SVC_ERR_NOT_FOUND);
    lib = read;
    return call.Done(SVC_OK);
}

int CServiceManager::FaceAddLib(CFaceLibInfo& lib)
{
    SimCallScope call(d, "FaceAddLib", std::to_string(lib.nType) + "," + lib.strName);
    if (call.Forced())
        return call.Result();
    // A bean that already carries a positive id is refused; renaming a stored library is done by
    // FaceEditLib.
    if (lib.lId > 0 || !ValidLibType(lib.nType) || lib.strName.empty() || !SimValidUtf8(lib.strName))
        return call.Done(SVC_ERR_INVALID_PARAM);
    long long id = 0;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        // Neither this test nor the limit looks at the type: a black and a white library cannot
        // share a name, and the 8 places are for both together. A taken name gives kFaceNameExists
        // even when the table is full.
        if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM face_libs WHERE name = ?"), {Text(lib.strName)}).toInt() > 0)
            return call.Done(kFaceNameExists);
        if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM face_libs")).toInt() >= kFaceLibLimit)
            return call.Done(kFaceLibsFull);
        id = NextFaceId(d->store, "face_libs");
        d->store.Exec(QStringLiteral("INSERT INTO face_libs (id, type, name) VALUES (?, ?, ?)"),
            {id, lib.nType, Text(lib.strName)});
        RaiseLib(d, tx, id, kLibAdded);
        if (!tx.Commit())
            return call.Done(kStoreFailed);
    }
    lib.lId = id;
    return call.Done(SVC_OK);
}

// Renames the library; the type in the bean is not read.
int CServiceManager::FaceEditLib(CFaceLibInfo& lib)
{
    SimCallScope call(d, "FaceEditLib", std::to_string(lib.lId) + "," + lib.strName);
    if (call.Forced())
        return call.Result();
    if (lib.strName.empty() || !SimValidUtf8(lib.strName))
        return call.Done(SVC_ERR_INVALID_PARAM);
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        if (!LibExists(d->store, lib.lId))
            return call.Done(SVC_ERR_NOT_FOUND);
        // The library's own row is left out, so saving it under its present name is no clash.
        if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM face_libs WHERE name = ? AND id <> ?"),
                {Text(lib.strName), lib.lId}).toInt() > 0)
            return call.Done(kFaceNameExists);
        d->store.Exec(QStringLiteral("UPDATE face_libs SET name = ? WHERE id = ?"), {Text(lib.strName), lib.lId});
        RaiseLib(d, tx, lib.lId, kLibChanged);
        if (!tx.Commit())
            return call.Done(kStoreFailed);
    }
    return call.Done(SVC_OK);
}

// Deletes the library with its members. A task on it blocks this even when disabled, so such tasks
// have to be deleted or moved to another library first.
int CServiceManager::FaceDeleteLib(long long libId)
{
    SimCallScope call(d, "FaceDeleteLib", std::to_string(libId));
    if (call.Forced())
        return call.Result();
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        if (!LibExists(d->store, libId))
            return call.Done(SVC_ERR_NOT_FOUND);
        if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM face_tasks WHERE lib = ?"), {libId}).toInt() > 0)
            return call.Done(kFaceLibInUse);
        d->store.Exec(QStringLiteral("DELETE FROM face_members WHERE lib = ?"), {libId});
        d->store.Exec(QStringLiteral("DELETE FROM face_libs WHERE id = ?"), {libId});
        RaiseLib(d, tx, libId, kLibGone);
        if (!tx.Commit())
            return call.Done(kStoreFailed);
    }
    return call.Done(SVC_OK);
}

// The answer is the return value itself: 1 if a task uses the library, 0 if none does. Disabled
// tasks count too.
int CServiceManager::isFaceLibMonitor(long long libId)
{
    SimCallScope call(d, "isFaceLibMonitor", std::to_string(libId));
    if (call.Forced())
        return call.Result();
    const int used = d->store.Value(QStringLiteral("SELECT COUNT(*) FROM face_tasks WHERE lib = ?"), {libId}).toInt();
    return call.Done(used > 0 ? 1 : 0);
}

// ---- members -------------------------------------------------------------------------

int CServiceManager::FaceQueryLib(long long libId, const CFaceMemberQueryCond& cond, int& total,
    std::list<CFaceInfo>& members)
{
    SimCallScope call(d, "FaceQueryLib", Args({libId, cond.nStartIndex, cond.nPageSize}));
    if (call.Forced())
        return call.Result();
    if (!LibExists(d->store, libId))
        return call.Done(SVC_ERR_NOT_FOUND);
    // Zero is allowed: a page size of 0 returns no members but still the total.
    if (cond.nStartIndex < 0 || cond.nPageSize < 0)
        return call.Done(SVC_ERR_INVALID_PARAM);
    std::vector<long long> ids;
    int count = 0;
    {
        SimTransaction tx(d->store);  // one view of the library: count and page agree
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        count = d->store.Value(QStringLiteral("SELECT COUNT(*) FROM face_members WHERE lib = ?"), {libId}).toInt();
        // Pages follow the id order: start 20 and size 10 give the 21st to the 30th member.
        d->store.Read(QStringLiteral("SELECT id FROM face_members WHERE lib = ? ORDER BY id LIMIT ? OFFSET ?"),
            {libId, cond.nPageSize, cond.nStartIndex}, [&ids](QSqlQuery& q) {
                while (q.next())
                    ids.push_back(q.value(0).toLongLong());
            });
        std::list<CFaceInfo> page;
        // The ids are read out first because ReadMember runs a query of its own for each.
        for (long long id : ids) {
            CFaceInfo m;
            if (SimFace::ReadMember(d->store, id, m))
                page.push_back(m);
        }
        // Nothing was written; this ends the shared view, and the outputs are set only after it
        // succeeds.
        if (!tx.Commit())
            return call.Done(kStoreFailed);
        members.swap(page);
    }
    total = count;
    return call.Done(SVC_OK);
}

// Overwrites the member's fields but merges its attributes. An empty baPic means that the photo
// and its name stay, so a new strPicName without a photo is not stored. A member of another
// library counts as not found.
int CServiceManager::FaceEditInfo(long long libId, const CFaceInfo& member)
{
    SimCallScope call(d, "FaceEditInfo", Args({libId, member.lId}));
    if (call.Forced())
        return call.Result();
    if (!MemberTextsValid(member))
        return call.Done(SVC_ERR_INVALID_PARAM);
    if (!member.baPic.isEmpty()) {
        const int photo = CheckPhoto(member.baPic);
        if (photo != SVC_OK)
            return call.Done(photo);
    }
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        CFaceInfo stored;
        long long lib = 0;
        if (!SimFace::ReadMember(d->store, member.lId, stored, &lib) || lib != libId)
            return call.Done(SVC_ERR_NOT_FOUND);
        // Attributes the caller leaves out keep their value: stored 1 = A, 2 = B and incoming 2 =
        // C give 1 = A, 2 = C.
        std::map<long long, std::string> props = stored.mapProperty;
        for (const auto& p : member.mapProperty)
            props[p.first] = p.second;
        d->store.Exec(QStringLiteral("UPDATE face_members SET name = ?, gender = ?, birth = ?, country = ?,"
                                     " province = ?, city = ?, idtype = ?, idno = ?, reserve = ?, props = ?"
                                     " WHERE id = ?"),
            {Text(member.strName), member.nGender, Text(member.strBirth), Text(member.strCountry),
                Text(member.strProvince), Text(member.strCity), member.nIdType, Text(member.strIdNo),
                Text(member.strReserve), PropsJson(props), member.lId});
        // Apart from the first UPDATE, so that an empty photo does not wipe the stored one. A
        // drawn face that a caller read and sends back is stored like a photo.
        if (!member.baPic.isEmpty())
            d->store.Exec(QStringLiteral("UPDATE face_members SET pic = ?, picname = ? WHERE id = ?"),
                {member.baPic, Text(member.strPicName), member.lId});
        SimFace::RaiseMembers(d, tx, {libId});
        if (!tx.Commit())
            return call.Done(kStoreFailed);
    }
    return call.Done(SVC_OK);
}

// Returns SVC_OK even if no id matched. The library event is posted only when the batch deleted
// something.
int CServiceManager::FaceDelete(long long libId, std::list<CBatchTaskResult>& results)
{
    SimCallScope call(d, "FaceDelete", BatchArgs(libId, results));
    if (call.Forced())
        return call.Result();
    bool deleted = false;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        if (!LibExists(d->store, libId))
            return call.Done(SVC_ERR_NOT_FOUND);
        // The first function says whether an id is a member of this library, the second deletes
        // it; an empty return counts as nothing deleted.
        deleted = !SimRunBatch("FaceDelete", results,
            [this, libId](long long id) {
                return d->store.Value(QStringLiteral("SELECT COUNT(*) FROM face_members WHERE id = ? AND lib = ?"),
                    {id, libId}).toInt() > 0;
            },
            [this](long long id) { d->store.Exec(QStringLiteral("DELETE FROM face_members WHERE id = ?"), {id}); })
                       .empty();
        if (deleted)
            SimFace::RaiseMembers(d, tx, {libId});
        if (!tx.Commit())
            return call.Done(kStoreFailed);
    }
    return call.Done(SVC_OK);
}

// Checks the photo and keeps it for the FaceImport that follows. That works when both calls run on
// one thread; otherwise FaceImport checks the photo again.
int CServiceManager::FaceProcessPic(CFaceInfo& member)
{
    SimCallScope call(d, "FaceProcessPic", std::to_string(member.baPic.size()));
    if (call.Forced())
        return call.Result();
    const int rc = CheckPhoto(member.baPic);
    // A refused photo clears the copy, so an earlier one does not stay behind.
    t_processedPhoto = rc == SVC_OK ? member.baPic : QByteArray();
    return call.Done(rc);
}

// The first failing test decides the code: photo, texts and name, empty id number, missing
// library, number already used. member gets its id after the commit.
int CServiceManager::FaceImport(long long libId, CFaceInfo& member)
{
    SimCallScope call(d, "FaceImport", std::to_string(libId) + "," + member.strName);
    if (call.Forced())
        return call.Result();
    QByteArray processed;
    // Taken out at once, so the error returns below use it up as well.
    processed.swap(t_processedPhoto);
    // The bytes themselves are compared, so a photo changed after FaceProcessPic goes through
    // CheckPhoto.
    const int photo = !processed.isEmpty() && processed == member.baPic ? SVC_OK : CheckPhoto(member.baPic);
    if (photo != SVC_OK)
        return call.Done(photo);
    if (!MemberTextsValid(member) || !MemberNameValid(member.strName))
        return call.Done(SVC_ERR_INVALID_PARAM);
    if (member.strIdNo.empty())
        return call.Done(kFaceEmptyIdNo);
    long long id = 0;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        if (!LibExists(d->store, libId))
            return call.Done(SVC_ERR_NOT_FOUND);
        if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM face_members WHERE lib = ? AND idno = ?"),
                {libId, Text(member.strIdNo)}).toInt() > 0)
            return call.Done(kFaceIdNoExists);
        // Taken in the transaction of the insert, after the tests, so a refused import uses up no
        // id.
        id = NextFaceId(d->store, "face_members");
        d->store.Exec(QStringLiteral("INSERT INTO face_members (id, lib, name, gender, birth, country, province, city,"
                                     " idtype, idno, picname, pic, reserve, props)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {id, libId, Text(member.strName), member.nGender, Text(member.strBirth), Text(member.strCountry),
                Text(member.strProvince), Text(member.strCity), member.nIdType, Text(member.strIdNo),
                Text(member.strPicName), member.baPic, Text(member.strReserve), PropsJson(member.mapProperty)});
        SimFace::RaiseMembers(d, tx, {libId});
        if (!tx.Commit())
            return call.Done(kStoreFailed);
    }
    member.lId = id;
    return call.Done(SVC_OK);
}

// ---- custom attributes ---------------------------------------------------------------

int CServiceManager::GetAllCustomProperty(std::list<CCustomProperty>& props)
{
    SimCallScope call(d, "GetAllCustomProperty");
    if (call.Forced())
        return call.Result();
    std::list<CCustomProperty> found;
    if (!d->store.Read(QStringLiteral("SELECT id, enable, name FROM face_props ORDER BY id"), {},
            [&found](QSqlQuery& q) {
                while (q.next()) {
                    CCustomProperty p;
                    p.lId = q.value(0).toLongLong();
                    p.nEnable = q.value(1).toInt();
                    p.strName = Utf8(q.value(2));
                    found.push_back(p);
                }
            }))
        return call.Done(kStoreFailed);
    props.swap(found);
    return call.Done(SVC_OK);
}

int CServiceManager::FaceGetPropertyInfo(long long id, CCustomProperty& prop)
{
    SimCallScope call(d, "FaceGetPropertyInfo", std::to_string(id));
    if (call.Forced())
        return call.Result();
    bool found = false;
    CCustomProperty read;
    d->store.Read(QStringLiteral("SELECT id, enable, name FROM face_props WHERE id = ?"), {id}, [&](QSqlQuery& q) {
        if (!q.next())
            return;
        found = true;
        read.lId = q.value(0).toLongLong();
        read.nEnable = q.value(1).toInt();
        read.strName = Utf8(q.value(2));
    });
    if (!found)
        return call.Done(SVC_ERR_NOT_FOUND);
    prop = read;
    return call.Done(SVC_OK);
}

// Changes the switch and the name of a stored attribute; new rows come from InitCustomProperty.
// Members hold their values by attribute id, so a new name leaves those values in place.
int CServiceManager::FaceEditProperty(CCustomProperty& prop)
{
    SimCallScope call(d, "FaceEditProperty", Args({prop.lId, prop.nEnable}) + "," + prop.strName);
    if (call.Forced())
        return call.Result();
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM face_props WHERE id = ?"), {prop.lId}).toInt() == 0)
            return call.Done(SVC_ERR_NOT_FOUND);
        d->store.Exec(QStringLiteral("UPDATE face_props SET enable = ?, name = ? WHERE id = ?"),
            {prop.nEnable, Text(prop.strName), prop.lId});
        RaiseProps(d, tx);
        if (!tx.Commit())
            return call.Done(kStoreFailed);
    }
    return call.Done(SVC_OK);
}

// Adds missing attributes and leaves stored ones alone, so a repeated call does not undo
// FaceEditProperty. With 1 and 2 stored, a list of 1, 2, 3 and 9 adds just 3, as 9 lies outside 1
// to 5.
int CServiceManager::InitCustomProperty(const std::list<CCustomProperty>& props)
{
    SimCallScope call(d, "InitCustomProperty", std::to_string(props.size()));
    if (call.Forced())
        return call.Result();
    bool seeded = false;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        for (const CCustomProperty& p : props) {
            if (p.lId < 1 || p.lId > kFacePropCount)
                continue;
            // Also sees rows added earlier in this loop, so of two entries with the same id the
            // first wins.
            if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM face_props WHERE id = ?"), {p.lId}).toInt() > 0)
                continue;
            d->store.Exec(QStringLiteral("INSERT INTO face_props (id, enable, name) VALUES (?, ?, ?)"),
                {p.lId, p.nEnable, Text(p.strName)});
            seeded = true;
        }
        if (seeded)
            RaiseProps(d, tx);
        if (!tx.Commit())
            return call.Done(kStoreFailed);
    }
    return call.Done(SVC_OK);
}

// ---- monitoring tasks ----------------------------------------------------------------

int CServiceManager::FaceGetTaskList(int type, std::list<CFaceTaskInfo>& tasks)
{
    SimCallScope call(d, "FaceGetTaskList", std::to_string(type));
    if (call.Forced())
        return call.Result();
    if (!ValidLibType(type))
        return call.Done(SVC_ERR_INVALID_PARAM);
    std::list<CFaceTaskInfo> found;
    // Only the fixed column list is put into the text; the type is bound as a value.
    if (!d->store.Read(QStringLiteral("SELECT %1 FROM face_tasks WHERE libtype = ? ORDER BY id").arg(QLatin1String(kTaskColumns)),
            {type}, [&found](QSqlQuery& q) {
                while (q.next()) {
                    CFaceTaskInfo t;
                    ReadTask(q, t);
                    found.push_back(t);
                }
            }))
        return call.Done(kStoreFailed);
    tasks.swap(found);
    return call.Done(SVC_OK);
}

// Asks by id alone, so it finds a task of either type. task is written only when the row exists.
int CServiceManager::FaceGetTaskInfo(long long taskId, CFaceTaskInfo& task)
{
    SimCallScope call(d, "FaceGetTaskInfo", std::to_string(taskId));
    if (call.Forced())
        return call.Result();
    bool found = false;
    CFaceTaskInfo read;
    d->store.Read(QStringLiteral("SELECT %1 FROM face_tasks WHERE id = ?").arg(QLatin1String(kTaskColumns)), {taskId},
        [&](QSqlQuery& q) {
            if (!q.next())
                return;
            found = true;
            ReadTask(q, read);
        });
    if (!found)
        return call.Done(SVC_ERR_NOT_FOUND);
    task = read;
    return call.Done(SVC_OK);
}

int CServiceManager::FaceAddTaskInfo(CFaceTaskInfo& task)
{
    SimCallScope call(d, "FaceAddTaskInfo", std::to_string(task.lLibId) + "," + task.strName);
    if (call.Forced())
        return call.Result();
    long long id = 0;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        // Inside the transaction, so the library that CheckTask finds is looked up together with
        // the insert that refers to it.
        const int check = CheckTask(d->store, task);
        if (check != SVC_OK)
            return call.Done(check);
        id = NextFaceId(d->store, "face_tasks");
        d->store.Exec(QStringLiteral("INSERT INTO face_tasks (id, enable, lib, libtype, name, remark, threshold, chns,"
                                     " start, end) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            QVariantList{id} + TaskValues(task));
        RaiseTasks(d, tx);
        if (!tx.Commit())
            return call.Done(kStoreFailed);
    }
    task.lId = id;
    return call.Done(SVC_OK);
}

// Replaces the whole task except its id, so the caller has to pass the fields it wants to keep as
// well.
int CServiceManager::FaceModifyTaskInfo(CFaceTaskInfo& task)
{
    SimCallScope call(d, "FaceModifyTaskInfo", std::to_string(task.lId) + "," + task.strName);
    if (call.Forced())
        return call.Result();
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        // Asked first, so an unknown id gives SVC_ERR_NOT_FOUND even if the fields are wrong too.
        if (d->store.Value(QStringLiteral("SELECT COUNT(*) FROM face_tasks WHERE id = ?"), {task.lId}).toInt() == 0)
            return call.Done(SVC_ERR_NOT_FOUND);
        const int check = CheckTask(d->store, task);
        if (check != SVC_OK)
            return call.Done(check);
        d->store.Exec(QStringLiteral("UPDATE face_tasks SET enable = ?, lib = ?, libtype = ?, name = ?, remark = ?,"
                                     " threshold = ?, chns = ?, start = ?, end = ? WHERE id = ?"),
            TaskValues(task) + QVariantList{task.lId});
        RaiseTasks(d, tx);
        if (!tx.Commit())
            return call.Done(kStoreFailed);
    }
    return call.Done(SVC_OK);
}

// Takes tasks of either type. Once the last task of a library is gone, FaceDeleteLib accepts that
// library.
int CServiceManager::FaceDeleteTaskInfoList(std::list<CBatchTaskResult>& results)
{
    SimCallScope call(d, "FaceDeleteTaskInfoList", BatchArgs(results.size(), results));
    if (call.Forced())
        return call.Result();
    bool deleted = false;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        deleted = !SimRunBatch("FaceDeleteTaskInfoList", results,
            [this](long long id) {
                return d->store.Value(QStringLiteral("SELECT COUNT(*) FROM face_tasks WHERE id = ?"), {id}).toInt() > 0;
            },
            [this](long long id) { d->store.Exec(QStringLiteral("DELETE FROM face_tasks WHERE id = ?"), {id}); })
                       .empty();
        if (deleted)
            RaiseTasks(d, tx);
        if (!tx.Commit())
            return call.Done(kStoreFailed);
    }
    return call.Done(SVC_OK);
}

// Looks through the tasks in code because chns holds several ids in one text. Comparing the split
// numbers keeps channel 1 from matching a task on channels 12 and 13. Returns 1 or 0 as the
// answer, and disabled tasks count.
int CServiceManager::isFaceChnMonitor(long long chn)
{
    SimCallScope call(d, "isFaceChnMonitor", std::to_string(chn));
    if (call.Forced())
        return call.Result();
    bool used = false;
    d->store.Read(QStringLiteral("SELECT chns FROM face_tasks"), {}, [&](QSqlQuery& q) {
        while (q.next() && !used)
            for (long long id : SimSplitIds(q.value(0).toString()))
                used = used || id == chn;
    });
    return call.Done(used ? 1 : 0);
}
