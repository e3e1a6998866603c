// The alarm store of the stand-in: stored alarms, acknowledgements and the snapshot
// pictures of alarms.
#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QSqlQuery>
#include <deque>

#include "media_clip.h"
#include "media_engine.h"
#include "service_private.h"
#include "sim_control.h"
#include "sim_files.h"
#include "sim_pictures.h"
#include "svc_manager.h"

namespace {

// Alarms live in the table alarms and their snapshot addresses in alarm_snaps, which is tied to
// them by source, second and type, not by alarm id. The code here seeds both with demo data,
// stores, reads and acknowledges alarms, and draws pictures for snapshots. No image is kept in the
// store: AlarmSaveSnapshotFile finds the source and second of an address and draws the picture
// afresh. Each alarm holds its time twice, as local text and as seconds, and SimStoreAlarm derives
// the seconds from the text.
const int kNoSnapshot = 2057;
const int kDemoAlarms = 600;
const int kDemoDays = 30;
// Every kSnapEvery-th demo alarm, from kSnapFirst on, lists snapshots: 20 alarms.
const int kSnapEvery = 30;
const int kSnapFirst = 5;
// Used both to write and to parse times, so stored texts and TimeSecs have to change together.
const char* const kTimeFormat = "yyyy-MM-dd hh:mm:ss";

QString TimeText(int secs)
{
    return QDateTime::fromSecsSinceEpoch(secs).toString(QLatin1String(kTimeFormat));
}

// Seconds of a stored time text; -1 when it is no time.
int TimeSecs(const std::string& text)
{
    const QDateTime at = QDateTime::fromString(QString::fromStdString(text), QLatin1String(kTimeFormat));
    return at.isValid() ? static_cast<int>(at.toSecsSinceEpoch()) : -1;
}

// An id of 0 or less takes the next free one (result's last insert id).
bool InsertAlarm(SimStore& store, const CAlarmBean& a, int secs, QSqlQuery* result = nullptr)
{
    // An alarm whose id is already stored replaces the whole old row, acknowledgement included.
    return store.Exec(QStringLiteral("INSERT OR REPLACE INTO alarms (id, type, subtype, level, src, time, secs, text1,"
                                     " text2, src_name, ack, ack_user, ack_time, remarks)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {a.lAlarmId > 0 ? QVariant(a.lAlarmId) : QVariant(), a.nType, a.lSubType, a.nLevel, a.lSrcId, QString::fromStdString(a.strTime), secs,
            QString::fromStdString(a.strText1), QString::fromStdString(a.strText2),
            QString::fromStdString(a.strSrcName), a.nAck, QString::fromStdString(a.strAckUser),
            QString::fromStdString(a.strAckTime), QString::fromStdString(a.strRemarks)},
        result);
}

// Replaces the list for this source, second and type; an empty list just removes it. pos counts
// from 0 and keeps the order of urls for later reading. As this takes several statements,
// SetAlarmSnapshots wraps it in a transaction.
void SetSnapshots(SimStore& store, long long source, int time, int type, const std::list<std::string>& urls)
{
    store.Exec(QStringLiteral("DELETE FROM alarm_snaps WHERE src = ? AND secs = ? AND type = ?"), {source, time, type});
    int pos = 0;
    for (const std::string& url : urls)
        store.Exec(QStringLiteral("INSERT INTO alarm_snaps (src, secs, type, pos, url) VALUES (?, ?, ?, ?, ?)"),
            {source, time, type, pos++, QString::fromStdString(url)});
}

struct Source {
    long long id;
    QString name;
};

// The query must select the id first and the name second. A failed query gives an empty list, the
// same as no rows.
QList<Source> Sources(SimStore& store, const QString& sql)
{
    QList<Source> found;
    QSqlQuery q;
    if (store.Exec(sql, {}, &q))
        while (q.next())
            found.append({q.value(0).toLongLong(), q.value(1).toString()});
    return found;
}

// A card with a device's name, for an alarm of a device.
QImage DeviceCard(const QString& name)
{
    QImage image(320, 180, QImage::Format_RGB32);
    image.fill(QColor(38, 52, 70));
    QPainter p(&image);
    p.setPen(QPen(QColor(200, 210, 225), 3));
    // drawRect reaches one pixel beyond the rectangle's width and height, hence 7 against 6: the
    // line runs from x 6 to x 313 of 0 to 319, leaving the same margin on both sides.
    p.drawRect(image.rect().adjusted(6, 6, -7, -7));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(24);
    font.setBold(true);
    p.setFont(font);
    p.drawText(image.rect(), Qt::AlignCenter, name);
    return image;
}

} // namespace

QImage SimCameraPicture(const QString& name, int secs)
{
    MediaEngine& engine = MediaEngine::Instance();
    MediaClipFormat format;
    const QSize size = engine.StreamSize(0);
    format.width = size.width();
    format.height = size.height();
    format.seconds = engine.ClipSeconds();
    format.label = name;
    // The clip repeats, so the second is taken modulo its length: with a 60-second clip, second
    // 125 shows the frame at second 5. A negative time, such as the -1 of an unreadable one,
    // counts as 0, and a clip length of 0 is raised to 1 to avoid a division by zero.
    const int frame = (qMax(0, secs) % qMax(1, format.seconds)) * format.fps;
    // A page of records asks for the same few frames again and again, each a full-size
    // picture to fill and letter: the last ones drawn are kept (shared, so a caller that
    // draws on one draws on its own copy).
    struct Drawn {
        QString label;
        QSize size;
        int frame;
        QImage picture;
    };
    static QMutex mutex;
    static std::deque<Drawn> drawn;
    constexpr size_t kKept = 4;
    {
        // The mutex is held for the look-up and again for the insertion, not while drawing, so
        // other threads need not wait for a picture. Two threads may therefore draw the same frame
        // at once, which costs time but gives equal pictures.
        QMutexLocker lock(&mutex);
        for (const Drawn& d : drawn)
            if (d.frame == frame && d.size == size && d.label == name)
                return d.picture;
    }
    const QImage picture = MediaClip::Picture(format, frame);
    QMutexLocker lock(&mutex);
    // The newest drawing goes in front and the oldest falls out at the back. A hit does not move
    // its entry, so age since drawing decides, not use.
    drawn.push_front({name, size, frame, picture});
    if (drawn.size() > kKept)
        drawn.pop_back();
    return picture;
}

QByteArray SimJpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // If the JPEG writer fails, the buffer is emptied and rewound so that no partial data precedes
    // the PNG. Callers can therefore receive PNG bytes despite the name.
    if (!image.save(&buffer, "JPG", 85)) {
        bytes.clear();
        buffer.seek(0);
        image.save(&buffer, "PNG");
    }
    return bytes;
}

QByteArray SimSceneJpeg(const QImage& camera, const std::function<void(QPainter&, const QSize&)>& draw)
{
    // The copy is a picture the thread keeps: a page of records would otherwise take, fill
    // and give back a full-size picture for each record.
    thread_local QImage scene;
    const QSize size = camera.isNull() ? QSize(320, 180) : camera.size();
    // A new image is made when the size or format differs or when another QImage still shares the
    // pixels; painting on shared pixels would force a copy anyway. On a thread's first call the
    // image is null, so it is made here as well.
    if (scene.size() != size || scene.format() != QImage::Format_RGB32 || !scene.isDetached())
        scene = QImage(size, QImage::Format_RGB32);
    // Without a camera picture nothing else covers the reused pixels, so the last scene has to be
    // painted over.
    if (camera.isNull())
        scene.fill(QColor(60, 70, 80));
    {
        // The inner scope ends the painter before the scene is encoded.
        QPainter p(&scene);
        if (!camera.isNull()) {
            // Source mode replaces the pixels instead of blending, so nothing of the previous
            // scene shows through a camera picture with transparency. The normal mode is restored
            // before draw adds its part.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, camera);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        draw(p, size);
    }
    return SimJpeg(scene);
}

void SeedAlarms(SimStore& store, int now)
{
    store.Exec(QStringLiteral("DELETE FROM alarms"));
    store.Exec(QStringLiteral("DELETE FROM alarm_snaps"));
    const QList<Source> channels
        = Sources(store, QStringLiteral("SELECT id, name FROM channels WHERE kind = 0 ORDER BY dev, number"));
    const QList<Source> devices = Sources(store, QStringLiteral("SELECT id, name FROM devices ORDER BY id"));
    // The tables have been emptied by now, so without channels or devices they stay empty.
    if (channels.isEmpty() || devices.isEmpty())
        return;
    // Device alarms (groups 5000 and 5001) on devices, the others on channels.
    static const int kDeviceTypes[] = {1, 9, 11, 12, 14, 16, 18, 19, 22, 23, 24, 300, 301, 302, 303};
    static const int kChannelTypes[] = {501, 502, 503, 504, 505, 506, 507, 508, 601, 602, 701, 801, 901, 902, 903, 904,
        905, 906, 907, 908, 909, 910, 911, 912, 913, 914, 915, 916, 917, 918, 919, 920, 921, 922, 1200};
    const int deviceTypes = int(sizeof(kDeviceTypes) / sizeof(kDeviceTypes[0]));
    const int channelTypes = int(sizeof(kChannelTypes) / sizeof(kChannelTypes[0]));
    const int span = kDemoDays * 86400;
    for (int i = 0; i < kDemoAlarms; ++i) {
        CAlarmBean a;
        a.lAlarmId = i + 1;
        // Alarms 3, 7, 11 and so on by i fall on devices, which makes 150 of the 600; the others
        // fall on channels.
        const bool onDevice = i % 4 == 3;
        // Dividing by 4 numbers the device alarms 0, 1, 2 and so on, so that devices and device
        // types are taken in turn. For i = 7 that gives index 1 and type 9.
        const Source& src = onDevice ? devices[(i / 4) % devices.size()] : channels[(i * 7) % channels.size()];
        a.nType = onDevice ? kDeviceTypes[(i / 4) % deviceTypes] : kChannelTypes[i % channelTypes];
        // Types 701 and 801 carry a sub-type that alternates with i: i = 10 gives type 701 with
        // 100101, and i = 45 gives 701 with 100102.
        if (a.nType == 701)
            a.lSubType = 100101 + i % 2;
        else if (a.nType == 801)
            a.lSubType = 100401 + i % 2;
        a.nLevel = i % 5;
        a.lSrcId = src.id;
        a.strSrcName = src.name.toStdString();
        a.strText1 = a.strSrcName;
        a.strText2 = "Alarm " + std::to_string(a.nType);
        // Alarms lie 4320 seconds apart (30 days over 600) plus a shift below 600, so times rise
        // with the id and no two are equal. For i = 1 that is 4357 seconds after the start; the
        // last, i = 599, falls 3757 seconds before now, so acknowledgements 600 seconds later are
        // in the past too.
        const int secs = now - span + int((long long)i * span / kDemoAlarms) + (i * 37) % 600;
        a.strTime = TimeText(secs).toStdString();
        if (i % 3 == 0) {
            a.nAck = 1;
            a.strAckUser = i % 2 ? "manager1" : "admin";
            a.strAckTime = TimeText(secs + 600).toStdString();
            a.strRemarks = "Checked on site";
        }
        InsertAlarm(store, a, secs);
        if (i % kSnapEvery == kSnapFirst) {
            std::list<std::string> urls;
            // The count runs through 1 to 4: i = 5 gets one picture, 35 two, 65 three, 95 four and
            // 125 one again. Each address is made from the alarm's id and the picture's number,
            // which keeps them distinct.
            for (int k = 0; k < 1 + (i / kSnapEvery) % 4; ++k)
                urls.push_back("sim://snapshot/" + std::to_string(a.lAlarmId) + "/" + std::to_string(k));
            SetSnapshots(store, a.lSrcId, secs, a.nType, urls);
        }
    }
}

bool SimStoreAlarm(CServiceManagerPrivate* d, CAlarmBean& alarm)
{
    // An alarm without a time gets the current one from the service's clock, and the caller's
    // object is changed as well.
    if (alarm.strTime.empty())
        alarm.strTime = TimeText(d->clock.Now()).toStdString();
    // The store gives the id in the insert itself: two programs never take the same one.
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    // A time text that can't be parsed is still stored, with -1 as its seconds.
    if (!InsertAlarm(d->store, alarm, TimeSecs(alarm.strTime), &q))
        return false;
    // The new id is read from the same query while the lock is held. An alarm sent with a positive
    // id keeps it.
    if (alarm.lAlarmId <= 0)
        alarm.lAlarmId = q.lastInsertId().toLongLong();
    return true;
}

bool SimControl::StoreAlarms(const std::list<CAlarmBean>& alarms)
{
    CServiceManagerPrivate* d = SimPrivate();
    SimTransaction transaction(d->store);
    if (!transaction.IsOpen())
        return false;
    // Taken by value because SimStoreAlarm writes the time and id into it; the ids given are thus
    // not returned to the caller.
    for (CAlarmBean alarm : alarms)
        SimStoreAlarm(d, alarm);
    return transaction.Commit();
}

void SimControl::ClearAlarms()
{
    // Snapshot rows stay in place; SeedAlarms empties both tables.
    SimPrivate()->store.Exec(QStringLiteral("DELETE FROM alarms"));
}

bool SimControl::StoredAlarm(long long id, CAlarmBean& alarm)
{
    CServiceManagerPrivate* d = SimPrivate();
    // Reads straight from the store, without the session filter that the queries apply. False
    // covers both a failed read and an unknown id, and the alarm is then left unchanged.
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(QStringLiteral("SELECT type, subtype, level, src, time, text1, text2, src_name, ack, ack_user,"
                                      " ack_time, remarks FROM alarms WHERE id = ?"),
            {id}, &q)
        || !q.next())
        return false;
    alarm.lAlarmId = id;
    alarm.nType = q.value(0).toInt();
    alarm.lSubType = q.value(1).toLongLong();
    alarm.nLevel = q.value(2).toInt();
    alarm.lSrcId = q.value(3).toLongLong();
    alarm.strTime = q.value(4).toString().toStdString();
    alarm.strText1 = q.value(5).toString().toStdString();
    alarm.strText2 = q.value(6).toString().toStdString();
    alarm.strSrcName = q.value(7).toString().toStdString();
    alarm.nAck = q.value(8).toInt();
    alarm.strAckUser = q.value(9).toString().toStdString();
    alarm.strAckTime = q.value(10).toString().toStdString();
    alarm.strRemarks = q.value(11).toString().toStdString();
    return true;
}

void SimControl::SetAlarmSnapshots(long long source, int time, int type, const std::list<std::string>& urls)
{
    CServiceManagerPrivate* d = SimPrivate();
    // Joins the removal of the old list and the insertion of the new one in one commit.
    SimTransaction tx(d->store);
    if (!tx.IsOpen())
        return;
    SetSnapshots(d->store, source, time, type, urls);
    tx.Commit();
}

int CServiceManager::AlarmCheck(std::list<long long>& ids, const char* remarkUtf8)
{
    SimCallScope call(d, "AlarmCheck", std::to_string(ids.size()) + "," + (remarkUtf8 ? remarkUtf8 : ""));
    if (call.Forced())
        return call.Result();
    std::string user;
    {
        // The name is copied under the session mutex, which is given back before any work on the
        // store.
        QMutexLocker lock(&d->sessionMutex);
        user = d->user.strName;
    }
    if (ids.empty())
        return call.Done(SVC_ERR_INVALID_PARAM);
    // Taken once, so all alarms of the call get the same acknowledgement time.
    const QString now = TimeText(d->clock.Now());
    const QString remark = QString::fromUtf8(remarkUtf8 ? remarkUtf8 : "");
    SimTransaction tx(d->store);
    if (!tx.IsOpen())
        return call.Done(kStoreFailed);
    // An acknowledged alarm keeps its first acknowledgement; unknown ids match nothing.
    for (long long id : ids)
        d->store.Exec(QStringLiteral("UPDATE alarms SET ack = 1, ack_user = ?, ack_time = ?, remarks = ?"
                                     " WHERE id = ? AND ack = 0"),
            {QString::fromStdString(user), now, remark, id});
    // SVC_OK says that the change was committed, not that every id was matched; ids passed over
    // are not reported.
    return call.Done(tx.Commit() ? SVC_OK : kStoreFailed);
}

int CServiceManager::AlarmFindAlarmSnapShotURL(
    long long source, int time, int alarmType, std::list<CAlarmSnapshotPic>& pictures)
{
    SimCallScope call(d, "AlarmFindAlarmSnapShotURL",
        std::to_string(source) + "," + std::to_string(time) + "," + std::to_string(alarmType));
    if (call.Forced())
        return call.Result();
    QMutexLocker lock(&d->store.Mutex());
    QSqlQuery q;
    if (!d->store.Exec(
            QStringLiteral("SELECT url FROM alarm_snaps WHERE src = ? AND secs = ? AND type = ? ORDER BY pos"),
            {source, time, alarmType}, &q))
        return call.Done(kStoreFailed);
    std::list<CAlarmSnapshotPic> found;
    while (q.next()) {
        CAlarmSnapshotPic pic;
        pic.strUrl = q.value(0).toString().toStdString();
        found.push_back(pic);
    }
    // No row for exactly this source, second and type gives kNoSnapshot, and pictures keeps what
    // it held.
    if (found.empty())
        return call.Done(kNoSnapshot);
    pictures.swap(found);
    return call.Done(SVC_OK);
}

int CServiceManager::AlarmSaveSnapshotFile(std::string url, std::string basePath)
{
    SimCallScope call(d, "AlarmSaveSnapshotFile", url + "," + basePath);
    if (call.Forced())
        return call.Result();
    long long source = -1;
    int secs = 0;
    QString name;
    {
        // The lock covers the look-ups alone; drawing and writing the file happen after it is
        // released.
        QMutexLocker lock(&d->store.Mutex());
        QSqlQuery q;
        if (!d->store.Exec(QStringLiteral("SELECT src, secs FROM alarm_snaps WHERE url = ? LIMIT 1"),
                {QString::fromStdString(url)}, &q))
            return call.Done(kStoreFailed);
        if (!q.next())
            return call.Done(SVC_ERR_NOT_FOUND);
        source = q.value(0).toLongLong();
        secs = q.value(1).toInt();
        // An id with bits above the lower 32 is looked up as a channel, a smaller one as a device:
        // 2^32 + 5 is a channel, 5 a device.
        const bool channel = (source >> 32) != 0;
        const QVariant n = channel ? d->store.Value(QStringLiteral("SELECT name FROM channels WHERE id = ?"), {source})
                                   : d->store.Value(QStringLiteral("SELECT name FROM devices WHERE id = ?"), {source});
        // If the source is no longer in its table, its number is drawn in place of the name.
        name = n.isValid() ? n.toString() : QString::number(source);
    }
    const QImage image = (source >> 32) != 0 ? SimCameraPicture(name, secs) : DeviceCard(name);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    const QString path = QString::fromLocal8Bit(basePath.c_str()) + QStringLiteral(".jpg");
    // The picture is encoded in memory first, so a failed encoding writes no file. Unlike SimJpeg
    // there is no PNG fallback, because the path ends in .jpg. An empty base path is refused here,
    // after the look-up, so an unknown address is reported first.
    if (basePath.empty() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPG")
        || !SimFiles::WritePrivateFile(path, bytes, true))
        return call.Done(SVC_ERR_IO);
    return call.Done(SVC_OK);
}
