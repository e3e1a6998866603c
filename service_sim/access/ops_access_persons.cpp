// Access control: persons, their cards and the entry/exit records, all kept in the store.
// Query conditions are read into SQL with bound values; their texts never become SQL.
#include <QSqlQuery>
#include <QStringList>
#include <memory>

#include "service_private.h"
#include "sim_text.h"
#include "svc_events.h"
#include "svc_manager.h"

namespace {

// Answers the calls about persons, cards and door logs from the tables acs_persons, acs_cards and
// acs_logs. Each service call first opens a SimCallScope, which may force a result, and otherwise
// returns through its Done. Reads gather into locals and reach the caller's arguments only once
// the store has answered, while edits check and change rows inside one SimTransaction. Edits of
// persons and cards are announced through PostAcsEvent after their transaction has committed; log
// rows change without an event. SeedAccessControl refills the three tables with a fixed data set
// placed relative to a given time.
const int kCardExists = 2086;
// Limits of a log query, as the alarm query's: conditions, bytes of a value, rows a page.
const size_t kMaxAcsConds = 32;
// Applied twice in FindACSLogs: it cuts a value in the argument text, and later refuses the whole
// query if a value is longer.
const size_t kMaxAcsCondBytes = 1024;
const int kMaxAcsPage = 1000;
// Caps the argument text that FindACSLogs builds before it has checked the query's size.
const size_t kMaxAcsLoggedArgs = 4096;


// One event of group 17 whose list names the person; the list lives until every Update returned.
void PostAcsEvent(CServiceManagerPrivate* d, int type, long long person, int subKind)
{
    // The event carries the list only as an integer address, so the shared pointer travels beside
    // it as the owner. Without it the list would be freed on return and the address would dangle.
    auto ids = std::make_shared<std::list<long long>>(1, person);
    // The callers pass sub-kind 0 for an addition, 1 for a deletion and 2 for a modified person.
    d->notifier.PostEvent(SvcEvent::AccessPersons::kGroup,
        CEventBean(type, static_cast<long long>(reinterpret_cast<quintptr>(ids.get())), subKind, 0), ids);
}

// The order is a contract: ReadPerson takes these columns by position, so a column added here must
// be added there at the same place.
const char* const kPersonColumns = "id, name, gender, id_no, phone, company, department, remarks";

// Needs q to be on a row already, selected with kPersonColumns; it does not advance the query.
void ReadPerson(QSqlQuery& q, CAcsPerson& p)
{
    p.lId = q.value(0).toLongLong();
    p.strName = Utf8(q.value(1));
    p.nGender = q.value(2).toInt();
    p.strIdNo = Utf8(q.value(3));
    p.strPhone = Utf8(q.value(4));
    p.strCompany = Utf8(q.value(5));
    p.strDepartment = Utf8(q.value(6));
    p.strRemarks = Utf8(q.value(7));
}

// Gives the columns from name to remarks without the id, because an insert puts the id in front
// and an update puts it last. A gender other than 0 is stored as 1, so 2 reads back as 1.
QVariantList PersonValues(const CAcsPerson& p)
{
    return {Text(p.strName), p.nGender ? 1 : 0, Text(p.strIdNo), Text(p.strPhone), Text(p.strCompany),
        Text(p.strDepartment), Text(p.strRemarks)};
}

// Holds only what cannot be computed; SeedAccessControl derives id, id number, phone and remarks
// from the position in the array.
struct AcsSeedPerson {
    const char* name;
    int gender;
    const char* company;
    const char* department;
};

// Position decides the role: entry i becomes person i + 1, and only the first ten get cards and
// regular log records. Inserting an entry in the middle shifts the ids of those behind it.
const AcsSeedPerson kAcsPersons[] = {
    {"Alice Brown", 0, "Halvern Ltd", "Finance"},
    {"Bob Carter", 1, "Halvern Ltd", "Security"},
    {"Chen Wei", 1, "Halvern Ltd", "Engineering"},
    {"Dana Evans", 0, "Northgate", "Sales"},
    {"Emil Fischer", 1, "Northgate", "Logistics"},
    {"Fatima Khan", 0, "Halvern Ltd", "Engineering"},
    {"George Hall", 1, "Riverside", "Facilities"},
    {"Hana Ito", 0, "Riverside", "Reception"},
    {"Ivan Petrov", 1, "Halvern Ltd", "Security"},
    {"Julia Lopez", 0, "Northgate", "Finance"},
    {"Kofi Mensah", 1, "Riverside", "Visitors"},
    {"Lena Novak", 0, "Halvern Ltd", "Visitors"},
};

// Pairs of door name and door number. The seeding picks one with i % 4, so that divisor has to
// follow the length of this array.
const char* const kAcsDoors[][2] = {
    {"Door-Ctrl-CH01", "1"},
    {"Door-Ctrl-CH02", "2"},
    {"Door-Ctrl-CH03", "3"},
    {"Access-Panel-CH01", "1"},
};

}  // namespace

// Rows are written with fixed ids from 1, which is why the old rows are deleted first. The
// parameter now is in seconds and is the end of the seeded log period.
void SeedAccessControl(SimStore& store, int now)
{
    // A table name cannot be a bound value, so it is put into the text; the names come from this
    // fixed list alone.
    for (const char* table : {"acs_persons", "acs_cards", "acs_logs"})
        store.Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    const int persons = int(sizeof(kAcsPersons) / sizeof(kAcsPersons[0]));
    // Persons 1 to 10 hold two cards each; 11 and 12 none.
    const int withCards = 10;
    // For i = 4 this gives id 5, id number ID410148, a phone ending in 0128 and remarks "Shift 2".
    // Every third person, starting with the first, gets empty remarks.
    for (int i = 0; i < persons; ++i) {
        const AcsSeedPerson& p = kAcsPersons[i];
        store.Exec(QStringLiteral("INSERT INTO acs_persons (id, name, gender, id_no, phone, company, department, remarks)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {i + 1, QString::fromUtf8(p.name), p.gender, QStringLiteral("ID%1").arg(410000 + i * 37),
                QStringLiteral("+44 20 7946 %1").arg(100 + i * 7, 4, 10, QLatin1Char('0')), QString::fromUtf8(p.company),
                QString::fromUtf8(p.department), i % 3 == 0 ? QString() : QStringLiteral("Shift %1").arg(1 + i % 3)});
    }
    // Two consecutive cards go to one person: c = 0 and 1 belong to person 1, c = 18 and 19 to
    // person 10. Card numbers rise by 13, so c = 19 is C70001247.
    for (int c = 0; c < withCards * 2; ++c)
        store.Exec(QStringLiteral("INSERT INTO acs_cards (id, person, card_no) VALUES (?, ?, ?)"),
            {c + 1, c / 2 + 1, QStringLiteral("C%1").arg(70001000 + c * 13)});

    const int count = 500;
    const int span = 30 * 24 * 3600;
    for (int i = 0; i < count; ++i) {
        // As 7 and 10 share no factor, ten consecutive records name ten different persons,
        // starting with indexes 0, 7, 4, 1.
        const int person = (i * 7) % withCards;
        const AcsSeedPerson& p = kAcsPersons[person];
        const char* const* door = kAcsDoors[i % 4];
        // Records lie 5184 seconds apart plus an offset below 900, so times rise with i. The last
        // one, i = 499, falls 4837 seconds before now, which leaves the extra record at now - 3600
        // as the newest.
        const int when = now - span + int((qint64(span) * i) / count) + (i * 53) % 900;
        const QString period = i % 5 == 0 ? QString() : QStringLiteral("Weekdays 08:00-18:00");
        // Empty on every fifth and every seventh record, so a record may have a period and yet no
        // lock, as at i = 7.
        const QString locks = i % 5 == 0 || i % 7 == 0 ? QString() : QStringLiteral("Lock %1").arg(1 + i % 2);
        // The card number repeats the formula of the cards above, so that the record shows a card
        // its person holds: i = 1 gives person index 7 and c = 15, hence C70001195, a card of
        // person 8.
        store.Exec(QStringLiteral("INSERT INTO acs_logs (id, code, time, door, door_no, card, person, phone,"
                                  " department, company, period, locks) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {i + 1, i % 3 == 0 ? 100402 : 100401, when, QString::fromUtf8(door[0]), QString::fromUtf8(door[1]),
                QStringLiteral("C%1").arg(70001000 + (person * 2 + i % 2) * 13), QString::fromUtf8(p.name),
                QStringLiteral("+44 20 7946 %1").arg(100 + person * 7, 4, 10, QLatin1Char('0')),
                QString::fromUtf8(p.department), QString::fromUtf8(p.company), period, locks});
    }
    // A code the library has no sub-type name for.
    store.Exec(QStringLiteral("INSERT INTO acs_logs (id, code, time, door, door_no, card, person, phone,"
                              " department, company, period, locks) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {count + 1, 100499, now - 3600, QStringLiteral("Access-Panel-CH01"), QStringLiteral("1"), QStringLiteral("C70001000"),
            QString::fromUtf8(kAcsPersons[0].name), QStringLiteral("+44 20 7946 0100"),
            QString::fromUtf8(kAcsPersons[0].department), QString::fromUtf8(kAcsPersons[0].company), QString(), QString()});
}

// An empty table counts as success and empties the caller's list; only the result tells that apart
// from a failed read.
int CServiceManager::GetACSPersonlist(std::list<CAcsPerson>& persons)
{
    SimCallScope call(d, "GetACSPersonlist");
    if (call.Forced())
        return call.Result();
    std::list<CAcsPerson> read;
    if (!d->store.Read(QStringLiteral("SELECT %1 FROM acs_persons ORDER BY id").arg(QLatin1String(kPersonColumns)), {},
            [&](QSqlQuery& q) {
                while (q.next()) {
                    CAcsPerson p;
                    ReadPerson(q, p);
                    read.push_back(p);
                }
            }))
        return call.Done(kStoreFailed);
    persons = read;
    return call.Done(SVC_OK);
}

// The argument person is input and output, depending on type. A read needs only lId and fills the
// rest; an addition ignores lId and sets the new one; a modification overwrites every column, so
// the caller must pass the full record and not just the changed fields.
int CServiceManager::ACSPersonCtrl(int type, CAcsPerson& person)
{
    SimCallScope call(d, "ACSPersonCtrl", std::to_string(type) + "," + std::to_string(person.lId) + "," + person.strName);
    if (call.Forced())
        return call.Result();
    if (type == ACS_PERSON_READ) {
        CAcsPerson read;
        // Kept apart from the result of Read, so that a missing id and a failing store give
        // different codes.
        bool found = false;
        if (!d->store.Read(QStringLiteral("SELECT %1 FROM acs_persons WHERE id = ?").arg(QLatin1String(kPersonColumns)),
                {person.lId}, [&](QSqlQuery& q) {
                    if (q.next()) {
                        ReadPerson(q, read);
                        found = true;
                    }
                }))
            return call.Done(kStoreFailed);
        if (!found)
            return call.Done(SVC_ERR_NOT_FOUND);
        person = read;
        return call.Done(SVC_OK);
    }
    // Checked before a transaction is opened. A read is left out because it uses no text of the
    // person.
    if ((type == ACS_PERSON_ADD || type == ACS_PERSON_MODIFY)
        && !SimValidUtf8({&person.strName, &person.strIdNo, &person.strPhone, &person.strCompany,
            &person.strDepartment, &person.strRemarks}))
        return call.Done(SVC_ERR_INVALID_PARAM);
    if (type == ACS_PERSON_ADD) {
        // Declared outside the block because the event needs it after the transaction object is
        // gone.
        long long id = 0;
        {
            SimTransaction tx(d->store);
            if (!tx.IsOpen())
                return call.Done(kStoreFailed);
            // An empty table gives 1. An id can return: if the highest person, say 13, is deleted,
            // the next addition is 13 again.
            id = d->store.Value(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM acs_persons")).toLongLong();
            QVariantList values{id};
            values << PersonValues(person);
            d->store.Exec(QStringLiteral("INSERT INTO acs_persons (id, name, gender, id_no, phone, company, department,"
                                         " remarks) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                values);
            if (!tx.Commit())
                return call.Done(kStoreFailed);
        }
        // Set only after the commit, so a failed addition leaves the caller's id as it was.
        person.lId = id;
        PostAcsEvent(d, SvcEvent::AccessPersons::kPersons, id, 0);
        return call.Done(SVC_OK);
    }
    if (type == ACS_PERSON_MODIFY) {
        {
            SimTransaction tx(d->store);
            if (!tx.IsOpen())
                return call.Done(kStoreFailed);
            // An UPDATE that matches no row is not an error in SQL, so an unknown id has to be
            // detected beforehand.
            if (!d->store.Value(QStringLiteral("SELECT 1 FROM acs_persons WHERE id = ?"), {person.lId}).isValid())
                return call.Done(SVC_ERR_NOT_FOUND);
            QVariantList values = PersonValues(person);
            // The id goes last because its placeholder is the one in the WHERE clause.
            values << person.lId;
            d->store.Exec(QStringLiteral("UPDATE acs_persons SET name = ?, gender = ?, id_no = ?, phone = ?, company = ?,"
                                         " department = ?, remarks = ? WHERE id = ?"),
                values);
            if (!tx.Commit())
                return call.Done(kStoreFailed);
        }
        PostAcsEvent(d, SvcEvent::AccessPersons::kPersons, person.lId, 2);
        return call.Done(SVC_OK);
    }
    return call.Done(SVC_ERR_INVALID_PARAM);
}

// The returned code speaks for the batch as a whole: SVC_OK means that the transaction was
// committed, however many ids SimRunBatch reports as deleted.
int CServiceManager::BatchDeleteACSPerson(std::list<CBatchTaskResult>& persons)
{
    std::string args;
    for (const CBatchTaskResult& item : persons)
        args += (args.empty() ? "" : ",") + std::to_string(item.lId);
    SimCallScope call(d, "BatchDeleteACSPerson", args);
    if (call.Forced())
        return call.Result();
    if (persons.empty())
        return call.Done(SVC_ERR_INVALID_PARAM);
    // Outlives the transaction, since the events are posted from it after the commit.
    std::list<long long> deleted;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        // The first function tells whether an id exists, the second removes it; both work within
        // the transaction opened above.
        deleted = SimRunBatch("BatchDeleteACSPerson", persons,
            [this](long long id) {
                return d->store.Value(QStringLiteral("SELECT 1 FROM acs_persons WHERE id = ?"), {id}).isValid();
            },
            [this](long long id) {
                // Cards are removed along with their person, so none keeps pointing at a deleted
                // id. Log records stay, as they hold copies of name and card number and no person
                // id.
                d->store.Exec(QStringLiteral("DELETE FROM acs_cards WHERE person = ?"), {id});
                d->store.Exec(QStringLiteral("DELETE FROM acs_persons WHERE id = ?"), {id});
            });
        if (!tx.Commit())
            return call.Done(kStoreFailed);
    }
    // One event for each deleted person; the cards that went with them get no event of their own.
    for (long long id : deleted)
        PostAcsEvent(d, SvcEvent::AccessPersons::kPersons, id, 1);
    return call.Done(SVC_OK);
}

// Only acs_cards is asked, so an unknown person gives SVC_OK and an empty list, just like a person
// without cards.
int CServiceManager::GetACSPersonCardList(long long person, std::list<CAcsPersonCard>& cards)
{
    SimCallScope call(d, "GetACSPersonCardList", std::to_string(person));
    if (call.Forced())
        return call.Result();
    std::list<CAcsPersonCard> read;
    if (!d->store.Read(QStringLiteral("SELECT id, card_no FROM acs_cards WHERE person = ? ORDER BY id"), {person},
            [&](QSqlQuery& q) {
                while (q.next()) {
                    CAcsPersonCard card;
                    card.lId = q.value(0).toLongLong();
                    card.strCardNo = Utf8(q.value(1));
                    read.push_back(card);
                }
            }))
        return call.Done(kStoreFailed);
    cards = read;
    return call.Done(SVC_OK);
}

// The id in card is ignored on input and set after the commit. An unknown person is reported
// before a duplicate number.
int CServiceManager::AddACSPersonCardInfo(long long person, CAcsPersonCard& card)
{
    SimCallScope call(d, "AddACSPersonCardInfo", std::to_string(person) + "," + card.strCardNo);
    if (call.Forced())
        return call.Result();
    if (card.strCardNo.empty())
        return call.Done(SVC_ERR_INVALID_PARAM);
    long long id = 0;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        if (!d->store.Value(QStringLiteral("SELECT 1 FROM acs_persons WHERE id = ?"), {person}).isValid())
            return call.Done(SVC_ERR_NOT_FOUND);
        // A number may exist once among all persons, so a card already held by the same person is
        // refused as well.
        if (d->store.Value(QStringLiteral("SELECT 1 FROM acs_cards WHERE card_no = ?"), {Text(card.strCardNo)}).isValid())
            return call.Done(kCardExists);
        id = d->store.Value(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM acs_cards")).toLongLong();
        d->store.Exec(QStringLiteral("INSERT INTO acs_cards (id, person, card_no) VALUES (?, ?, ?)"),
            {id, person, Text(card.strCardNo)});
        if (!tx.Commit())
            return call.Done(kStoreFailed);
    }
    card.lId = id;
    // Card events name the person whose cards changed, not the card.
    PostAcsEvent(d, SvcEvent::AccessPersons::kCards, person, 0);
    return call.Done(SVC_OK);
}

// Takes the card's id as the card list gives it, not the printed card number.
int CServiceManager::DeleteACSPersonCardInfo(long long card)
{
    SimCallScope call(d, "DeleteACSPersonCardInfo", std::to_string(card));
    if (call.Forced())
        return call.Result();
    long long person = 0;
    {
        SimTransaction tx(d->store);
        if (!tx.IsOpen())
            return call.Done(kStoreFailed);
        // The owner must be read before the row is deleted, because the event names the person. An
        // invalid value means that no such card exists.
        const QVariant owner = d->store.Value(QStringLiteral("SELECT person FROM acs_cards WHERE id = ?"), {card});
        if (!owner.isValid())
            return call.Done(SVC_ERR_NOT_FOUND);
        person = owner.toLongLong();
        d->store.Exec(QStringLiteral("DELETE FROM acs_cards WHERE id = ?"), {card});
        if (!tx.Commit())
            return call.Done(kStoreFailed);
    }
    PostAcsEvent(d, SvcEvent::AccessPersons::kCards, person, 1);
    return call.Done(SVC_OK);
}

// Gives one page of the records that meet all conditions, oldest first, and in total the number of
// all matches regardless of the page. With nCount 0 the page is empty but the total is still
// counted.
int CServiceManager::FindACSLogs(CAcsLogQueryInfo& query, std::list<CAcsLog>& logs, int* total)
{
    std::string args = std::to_string(query.nStart) + "," + std::to_string(query.nCount);
    for (const CAcsLogQueryCond& cond : query.lstCond) {
        // Tested before appending, so the text can pass the limit by one condition; the cut in the
        // SimCallScope line trims that.
        if (args.size() > kMaxAcsLoggedArgs)
            break;
        // Start 0, count 50 and one condition on field 0 with operator 5 and value "ann" read
        // "0,50;0,5,ann".
        args += ";" + std::to_string(cond.nField) + "," + std::to_string(cond.nOperator) + ","
            + cond.strValue.substr(0, kMaxAcsCondBytes);
    }
    SimCallScope call(d, "FindACSLogs", args.substr(0, kMaxAcsLoggedArgs));
    if (call.Forced())
        return call.Result();
    if (!total || query.nStart < 0 || query.nCount < 0)
        return call.Done(SVC_ERR_INVALID_PARAM);
    // Bounded as the alarm query is: more is refused before the store is touched.
    if (query.lstCond.size() > kMaxAcsConds || query.nCount > kMaxAcsPage)
        return call.Done(SVC_ERR_INVALID_PARAM);
    // Length is counted in bytes of UTF-8, so text outside ASCII reaches the limit with fewer
    // characters.
    for (const CAcsLogQueryCond& cond : query.lstCond)
        if (cond.strValue.size() > kMaxAcsCondBytes || !SimValidUtf8(cond.strValue))
            return call.Done(SVC_ERR_INVALID_PARAM);
    int code = 0;
    // The start offset is passed as the item, so a failure is looked up for each page.
    if (SimItemFails("FindACSLogs", query.nStart, &code))
        return call.Done(code);

    // Indexed by nField. Entry 2 is blank because that field is the time, which is compared as a
    // number in its own branch.
    static const char* const kTextColumns[] = {"person", "door", "", "card"};
    QStringList where;
    // Grows in step with where, so that each placeholder meets its own value.
    QVariantList binds;
    for (const CAcsLogQueryCond& cond : query.lstCond) {
        // Also keeps the index into kTextColumns in range; a further field needs an entry there
        // and a wider check here.
        if (cond.nField < 0 || cond.nField > 3)
            return call.Done(SVC_ERR_INVALID_PARAM);
        const QString value = Text(cond.strValue);
        if (cond.nField == 2) {
            bool ok = false;
            // Text that is not entirely a number, the empty one included, clears ok and the query
            // is refused.
            const qlonglong secs = value.toLongLong(&ok);
            if (!ok || (cond.nOperator != 3 && cond.nOperator != 4))
                return call.Done(SVC_ERR_INVALID_PARAM);
            where << (cond.nOperator == 3 ? QStringLiteral("time >= ?") : QStringLiteral("time <= ?"));
            // Two time conditions make a range with both ends included: operator 3 with 1000 and
            // operator 4 with 2000 match times from 1000 to 2000.
            binds << secs;
        } else {
            if (cond.nOperator != 5)
                return call.Done(SVC_ERR_INVALID_PARAM);
            // instr() matches the value as it stands: "%" and "_" are plain characters.
            where << QStringLiteral("instr(lower(%1), lower(?)) > 0").arg(QLatin1String(kTextColumns[cond.nField]));
            binds << value;
        }
    }
    // Without conditions there is no WHERE and every record matches. Count and page share this
    // text, so they speak of the same records.
    const QString filter = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // COUNT yields a row even when nothing matches, so an invalid value can only mean failure.
    const QVariant matches = d->store.Value(QStringLiteral("SELECT COUNT(*) FROM acs_logs") + filter, binds);
    if (!matches.isValid())
        return call.Done(kStoreFailed);
    std::list<CAcsLog> read;
    QVariantList pageBinds = binds;
    // These fill LIMIT and OFFSET, which come after the filter's placeholders: count 50 and start
    // 100 return matches 101 to 150.
    pageBinds << query.nCount << query.nStart;
    // The id settles the order of records with equal times; without it neighbouring pages could
    // repeat or skip some of them.
    if (!d->store.Read(QStringLiteral("SELECT code, time, door, door_no, card, person, phone, department, company, period,"
                                      " locks FROM acs_logs")
                + filter + QStringLiteral(" ORDER BY time ASC, id ASC LIMIT ? OFFSET ?"),
            pageBinds, [&](QSqlQuery& q) {
                while (q.next()) {
                    CAcsLog log;
                    log.nEventCode = q.value(0).toInt();
                    log.nTime = q.value(1).toInt();
                    log.strDoorName = Utf8(q.value(2));
                    log.strDoorNo = Utf8(q.value(3));
                    log.strCardNo = Utf8(q.value(4));
                    log.strPerson = Utf8(q.value(5));
                    log.strPhone = Utf8(q.value(6));
                    log.strDepartment = Utf8(q.value(7));
                    log.strCompany = Utf8(q.value(8));
                    log.strPeriod = Utf8(q.value(9));
                    log.strLocks = Utf8(q.value(10));
                    read.push_back(log);
                }
            }))
        return call.Done(kStoreFailed);
    logs = read;
    *total = matches.toInt();
    return call.Done(SVC_OK);
}

// Stores the record with the time and code given, so one with an old time appears among the old
// records of FindACSLogs. False means that the transaction did not open or did not commit.
bool SimControl::AddAcsLog(const CAcsLog& log)
{
    CServiceManagerPrivate* d = SimPrivate();
    SimTransaction tx(d->store);
    if (!tx.IsOpen())
        return false;
    const long long id = d->store.Value(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM acs_logs")).toLongLong();
    d->store.Exec(QStringLiteral("INSERT INTO acs_logs (id, code, time, door, door_no, card, person, phone,"
                                 " department, company, period, locks) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {id, log.nEventCode, log.nTime, Text(log.strDoorName), Text(log.strDoorNo), Text(log.strCardNo),
            Text(log.strPerson), Text(log.strPhone), Text(log.strDepartment), Text(log.strCompany), Text(log.strPeriod),
            Text(log.strLocks)});
    return tx.Commit();
}

// Numbering restarts as well, since AddAcsLog gives id 1 when the table is empty.
void SimControl::ClearAcsLogs()
{
    SimPrivate()->store.Exec(QStringLiteral("DELETE FROM acs_logs"));
}
