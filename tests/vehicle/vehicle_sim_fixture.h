#pragma once
// What the stand-in's vehicle tests share: queries, fetches, tasks written straight into
// the site's store, and an observer of group 24 copying each record inside Update.

#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>
#include <list>
#include <mutex>
#include <vector>

#include "client_codes.h"
#include "control/sim_control.h"
#include "svc_events.h"
#include "svc_manager.h"

inline CAlarmQueryCondItem Item(int field, int op, const std::string& value)
{
    CAlarmQueryCondItem i;
    i.nField = field;
    i.nOperator = op;
    i.strValue = value;
    return i;
}

// The items, closed by "newest first".
inline CAlarmQueryCond Cond(std::initializer_list<CAlarmQueryCondItem> items, int pageSize = 20)
{
    CAlarmQueryCond cond;
    cond.nPageSize = pageSize;
    for (const CAlarmQueryCondItem& i : items)
        cond.lstCondItem.push_back(i);
    cond.lstCondItem.push_back(Item(1, 7, ""));
    return cond;
}

// The count, or minus the refusal's code.
inline int Count(const CAlarmQueryCond& cond, int type)
{
    int count = -1;
    const int rc = Svc()->VehicleRecordQueryElement(cond, type, count);
    return rc == 0 ? count : -rc;
}

// Every record of the last count of the type.
inline std::vector<CVehicleRecordLogInfo> All(int type)
{
    std::list<CVehicleRecordLogInfo> list;
    Svc()->VehicleRecordGetElement(0, 100000, type, list);
    return std::vector<CVehicleRecordLogInfo>(list.begin(), list.end());
}

inline bool Decodes(const QByteArray& bytes)
{
    QImage image;
    return !bytes.isEmpty() && image.loadFromData(bytes);
}

inline QImage Picture(const QByteArray& bytes)
{
    QImage image;
    image.loadFromData(bytes);
    return image;
}

// Statements run straight on the site's store (tasks, odd record values).
inline bool StoreExec(const QString& sql, const QVariantList& binds = {})
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("vehicle_fixture"));
        db.setDatabaseName(SimControl::StorePath());
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.prepare(sql);
            for (int i = 0; i < binds.size(); ++i)
                q.bindValue(i, binds[i]);
            ok = ok && q.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("vehicle_fixture"));
    return ok;
}

// The site's tasks replaced by these (id, enable, start, end, cause, plate, photo).
struct FixtureTask {
    int id;
    int enable;
    int start;
    int end;
    int cause;
    QString plate;
    QByteArray photo;
};
inline bool SetTasks(const std::vector<FixtureTask>& tasks)
{
    bool ok = StoreExec(QStringLiteral("DELETE FROM vehicle_tasks"));
    for (const FixtureTask& t : tasks)
        ok = ok && StoreExec(QStringLiteral("INSERT INTO vehicle_tasks (id, enable, name, start, end, cause, remarks,"
                                            " photo_name, photo, plate) VALUES (?, ?, ?, ?, ?, ?, '', ?, ?, ?)"),
                       {t.id, t.enable, QStringLiteral("Task %1").arg(t.id), t.start, t.end, t.cause,
                           t.photo.isNull() ? QStringLiteral("") : QStringLiteral("%1.jpg").arg(t.id),
                           t.photo.isNull() ? QVariant(QVariant::ByteArray) : QVariant(t.photo), t.plate});
    return ok;
}

struct VehicleEventCopy {
    int type = 0;
    long long w1 = 0;
    CVehicleRecordLogInfo record;
    Qt::HANDLE thread = nullptr;
};

// Copies every group-24 event and its record inside Update.
class VehicleSink : public IObserver<CEventBean>
{
public:
    VehicleSink() { Svc()->AttachServiceEvent(this, SvcEvent::VehicleRecords::kGroup); }
    ~VehicleSink() override { Svc()->DetachServiceEvent(this, SvcEvent::VehicleRecords::kGroup); }

    void Update(CEventBean* event) override
    {
        VehicleEventCopy copy;
        copy.type = event->nType;
        copy.w1 = event->w1;
        copy.thread = QThread::currentThreadId();
        if (event->nType == SvcEvent::VehicleRecords::kRecord && event->w2 != 0)
            copy.record = *reinterpret_cast<CVehicleRecordLogInfo*>(event->w2);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(copy);
    }

    std::vector<VehicleEventCopy> Events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

private:
    std::mutex m_mutex;
    std::vector<VehicleEventCopy> m_events;
};
