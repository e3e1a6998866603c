// The operation log: the demo's entries, the condition parser and the kept query.
// A condition is read piece by piece into SQL with bound values; its text never
// becomes SQL itself.
#include <QDateTime>
#include <QJsonArray>
#include <QMutex>
#include <QSqlQuery>
#include <QStringList>
#include <vector>

#include "service_private.h"
#include "sim_oplog.h"
#include "svc_events.h"
#include "svc_manager.h"
#include "svc_settings.h"

namespace {

// A text of a condition as the log keeps the texts it is compared with (SimLogSafeText).
QString LogKeptText(const QString& text)
{
    return QString::fromStdString(SimLogSafeText(text.toStdString()));
}

// Ids of the last log query of the session, newest first.
struct KeptLogQuery {
    // Guards the two members below; LogQueryElement fills them, LogGetElement reads them and
    // SimClearLogQuery empties them.
    QMutex mutex;
    // Tells "no query yet" from "a query that found nothing": LogGetElement refuses the first with
    // SVC_ERR_INVALID_PARAM and answers the second with an empty list.
    bool kept = false;
    std::vector<long long> ids;
};

// One instance serves the whole process, so a new query replaces the ids that pages were being
// read from.
KeptLogQuery& KeptQuery()
{
    static KeptLogQuery kept;
    return kept;
}

// Counted in UTF-8 bytes and checked before the condition is split, so a longer text is refused
// without being read.
const int kMaxConditionBytes = 64 * 1024;
// Pieces ANDed and names listed in one condition; more is the caller's fault (2).
const int kMaxConditionPieces = 32;
// The 1000th name is still accepted and the 1001st refused; likewise 32 pieces pass and a 33rd
// fails.
const int kMaxListedNames = 1000;

// The kind keeps a quoted 'AND' (Text) apart from the keyword AND (Word), since both carry the
// same text once the quotes are gone.
struct Token {
    enum Kind { Word, Number, Text, Symbol } kind;
    QString text;
};

// Splits a condition into words, numbers, quoted texts (doubled quotes read as one) and
// the symbols = != ( ) ,; false for anything else, such as an unclosed quote.
bool Tokenize(const QString& cond, std::vector<Token>& tokens)
{
    int i = 0;
    const int n = cond.size();
    while (i < n) {
        const QChar c = cond[i];
        // Only the plain space separates tokens; a tab or line break outside quotes falls through
        // to the last branch and refuses the condition.
        if (c == QLatin1Char(' ')) {
            ++i;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i;
            while (j < n && (cond[j].isLetterOrNumber() || cond[j] == QLatin1Char('_')))
                ++j;
            tokens.push_back({Token::Word, cond.mid(i, j - i)});
            // A minus belongs to the number only when a digit follows directly: "fl_log_type=-1"
            // gives a word, "=" and "-1", while "- 1" is refused.
            i = j;
        } else if (c.isDigit() || (c == QLatin1Char('-') && i + 1 < n && cond[i + 1].isDigit())) {
            int j = i + 1;
            while (j < n && cond[j].isDigit())
                ++j;
            tokens.push_back({Token::Number, cond.mid(i, j - i)});
            i = j;
        } else if (c == QLatin1Char('\'')) {
            QString text;
            int j = i + 1;
            bool closed = false;
            while (j < n) {
                if (cond[j] == QLatin1Char('\'')) {
                    // Inside quotes a doubled quote is one character of the text: 'it''s' reads as
                    // it's. A single quote ends the text, so this test must come before closing
                    // it.
                    if (j + 1 < n && cond[j + 1] == QLatin1Char('\'')) {
                        text += QLatin1Char('\'');
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                text += cond[j++];
            }
            if (!closed)
                return false;
            tokens.push_back({Token::Text, text});
            i = j;
        } else if (c == QLatin1Char('!') && i + 1 < n && cond[i + 1] == QLatin1Char('=')) {
            tokens.push_back({Token::Symbol, QStringLiteral("!=")});
            i += 2;
        } else if (c == QLatin1Char('=') || c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char(',')) {
            tokens.push_back({Token::Symbol, QString(c)});
            ++i;
        } else {
            return false;
        }
    }
    return true;
}

// Walks the tokens once from left to right. It keeps a reference to the vector, which therefore
// has to outlive the parser. After a false return, where and binds may hold the pieces read so
// far, so the caller must drop them.
class ConditionParser
{
public:
    explicit ConditionParser(const std::vector<Token>& tokens) : m_t(tokens) {}

    // Reads "piece (AND piece)*" or nothing into where clauses and binds.
    bool Parse(QStringList& where, QVariantList& binds)
    {
        // No tokens means no clause: the query then returns whatever the session's scope allows.
        if (m_t.empty())
            return true;
        // Each round reads one piece, then needs either the end or an AND. A trailing AND fails
        // because the next round finds no field name.
        for (;;) {
            if (!Piece(where, binds) || where.size() > kMaxConditionPieces)
                return false;
            if (m_i == m_t.size())
                return true;
            if (!Keyword("AND"))
                return false;
        }
    }

private:
    // Case matters here ("and" is no keyword). The position moves only on a match, so a caller can
    // try LIKE, then "=", then IN at the same place; Symbol and Take work the same way.
    bool Keyword(const char* word)
    {
        if (m_i < m_t.size() && m_t[m_i].kind == Token::Word && m_t[m_i].text == QLatin1String(word)) {
            ++m_i;
            return true;
        }
        return false;
    }
    bool Symbol(const char* symbol)
    {
        if (m_i < m_t.size() && m_t[m_i].kind == Token::Symbol && m_t[m_i].text == QLatin1String(symbol)) {
            ++m_i;
            return true;
        }
        return false;
    }
    bool Take(Token::Kind kind, QString& text)
    {
        if (m_i < m_t.size() && m_t[m_i].kind == kind) {
            text = m_t[m_i++].text;
            return true;
        }
        return false;
    }

    // Adds one clause to where and, in the same order, one bind for each "?" in it. The binds are
    // matched by position, so that order must hold. Column names come only from field names
    // compared with the fixed list here.
    bool Piece(QStringList& where, QVariantList& binds)
    {
        QString field;
        if (!Take(Token::Word, field))
            return false;
        if (field == QLatin1String("fl_log_type") || field == QLatin1String("fl_log_module")
            || field == QLatin1String("fl_log_result")) {
            // "=" is tried first, and "!=" only if that did not match, because a match consumes
            // the token.
            const bool equal = Symbol("=");
            if (!equal && !Symbol("!="))
                return false;
            QString number;
            if (!Take(Token::Number, number))
                return false;
            bool ok = false;
            // The tokenizer sets no limit on digits, so a number beyond int, such as 3000000000,
            // is caught here and refuses the condition.
            const int value = number.toInt(&ok);
            if (!ok)
                return false;
            where << QStringLiteral("%1 %2 ?").arg(field.mid(7), equal ? QStringLiteral("=") : QStringLiteral("!="));
            binds << value;
            return true;
        }
        if (field == QLatin1String("fl_log_user") || field == QLatin1String("fl_log_devname")) {
            // Drops the seven characters of "fl_log_", so fl_log_devname becomes the column
            // devname.
            const QString column = field.mid(7);
            QString text;
            // The outer percent signs are required and removed; what is left is searched for
            // literally. '%a_b%' looks for a_b, with no wildcard meaning for the underscore. A
            // lone '%' is too short and is refused.
            if (Keyword("LIKE")) {
                // '%text%': the text matches as a plain substring.
                if (!Take(Token::Text, text) || text.size() < 2 || !text.startsWith(QLatin1Char('%'))
                    || !text.endsWith(QLatin1Char('%')))
                    return false;
                // Against the texts as the log keeps them (escaped).
                where << QStringLiteral("instr(lower(%1), lower(?)) > 0").arg(column);
                binds << LogKeptText(text.mid(1, text.size() - 2));
                return true;
            }
            // A device name can only be searched with LIKE; "=" and IN are for the user.
            if (field != QLatin1String("fl_log_user"))
                return false;
            if (Symbol("=")) {
                if (!Take(Token::Text, text))
                    return false;
                where << QStringLiteral("user = ?");
                binds << LogKeptText(text);
                return true;
            }
            if (Keyword("IN")) {
                if (!Symbol("("))
                    return false;
                QStringList marks;
                // Every name adds one mark and one bind together. 'a','b' becomes user IN (?,?)
                // with two binds; an empty list or a trailing comma fails because Take finds no
                // text.
                do {
                    if (!Take(Token::Text, text) || marks.size() >= kMaxListedNames)
                        return false;
                    marks << QStringLiteral("?");
                    binds << LogKeptText(text);
                } while (Symbol(","));
                if (!Symbol(")"))
                    return false;
                where << QStringLiteral("user IN (%1)").arg(marks.join(','));
                return true;
            }
            return false;
        }
        if (field == QLatin1String("fl_log_time")) {
            QString from, to;
            // The AND between the two times is consumed here, so Parse does not take it for the
            // start of another piece. The bounds are inclusive and compared as text, which follows
            // time order for the log's "yyyy-MM-dd hh:mm:ss" format.
            if (!Keyword("BETWEEN") || !Take(Token::Text, from) || !Keyword("AND") || !Take(Token::Text, to))
                return false;
            where << QStringLiteral("time BETWEEN ? AND ?");
            binds << from << to;
            return true;
        }
        return false;
    }

    const std::vector<Token>& m_t;
    size_t m_i = 0;
};

struct LogSeed {
    int module;
    int code;
    int params;  // 0 none, 1 P1, 2 P1 and P2
};

// Entry kinds of the demo log, one row per module and a few codes each.
const LogSeed kSeeds[] = {
    {0, 42, 1}, {0, 45, 1}, {0, 46, 1},  {1, 3, 2},  {1, 4, 2},  {2, 36, 1}, {3, 20, 0},  {3, 19, 0},
    {4, 9, 2},  {4, 11, 2}, {5, 40, 2},  {5, 40, 0}, {6, 108, 0}, {7, 0, 1}, {7, 2, 1},   {8, 61, 2},
    {8, 63, 2}, {9, 84, 1}, {9, 89, 1},  {10, 92, 1}, {10, 95, 1},
};
const int kFailCodes[] = {2026, 2005, 5023};
const int kWrongPassword = 5013;

}  // namespace

// Replaces the whole log with demo entries. Every pick depends only on the index, the site and
// now, so the same input gives the same log. Without users or devices the log is left empty.
void SeedOpLog(SimStore& store, const QJsonObject& site, int now)
{
    store.Exec(QStringLiteral("DELETE FROM op_log"));
    QStringList users;
    QStringList levels;
    for (const QJsonValue& v : site["users"].toArray()) {
        users << v.toObject()["name"].toString();
        // Runs parallel to users, so one index gives a name and its level.
        levels << QString::number(v.toObject()["level"].toInt());
    }
    QStringList devices;
    for (const QJsonValue& v : site["devices"].toArray())
        devices << v.toObject()["name"].toString();
    if (users.isEmpty() || devices.isEmpty())
        return;
    const int count = 250;
    const int span = 30 * 24 * 3600;
    const int seeds = int(sizeof(kSeeds) / sizeof(kSeeds[0]));
    for (int i = 0; i < count; ++i) {
        // There are 21 seeds and 5 shares no factor with 21, so a pass of 21 entries uses each
        // seed once: index 0, 5, 10, 15, 20, 4 and so on.
        const LogSeed& seed = kSeeds[(i * 5) % seeds];
        // Entries lie 10368 s apart (30 days / 250) plus at most 599 s, so times rise with i. The
        // last one, i = 249, falls 10155 s before now.
        const int when = now - span + int((qint64(span) * i) / count) + (i * 37) % 600;
        const QString time = QDateTime::fromSecsSinceEpoch(when).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // The i / 21 shifts the choice by one user on each pass over the seeds. With seven users,
        // i * 7 alone would pick the first one every time.
        const QString user = users[(i * 7 + i / 21) % users.size()];
        const QString device = devices[(i * 3) % devices.size()];
        const int type = seed.module == 7 ? 0 : 1 + (i % 2);
        // Every ninth entry fails, starting at i = 4, and goes through the codes in turn: 4 gets
        // 2026, 13 gets 2005, 22 gets 5023, 31 gets 2026 again.
        int result = (i % 9 == 4) ? kFailCodes[(i / 9) % 3] : 0;
        int code = seed.code;
        QString p1, p2;
        // A failed login or logout reads as the failed login, with its code.
        if (type == 0 && result != 0) {
            code = 1;
            result = kWrongPassword;
            p2 = QString::number(result);
        }
        switch (code) {
        case 45:
            // Has the shape of the Playback form in sim_oplog.cpp: a name, then begin and end in
            // seconds, here an hour and half an hour before the entry.
            p1 = QStringLiteral("%1-CH01/S%2/E%3").arg(device).arg(when - 3600).arg(when - 1800);
            break;
        case 46:
            p1 = QStringLiteral("%1-CH01").arg(device);
            break;
        case 0:
        case 1:
        case 2:
            p1 = user;
            break;
        case 9:
        case 11:
            // Names the next user in the list with that user's own level; with a single user it is
            // the acting one.
            p1 = users[(i + 1) % users.size()];
            p2 = levels[(i + 1) % levels.size()];
            break;
        case 40:
            // A system-configuration entry with a second parameter shows its template
            // as it stands: one without placeholders.
            if (seed.params == 2) {
                p1 = QStringLiteral("Language");
                p2 = QStringLiteral("Eng");
            }
            break;
        case 61:
        case 63:
            p1 = device;
            p2 = QString::number(1 + i % 8);
            break;
        case 3:
        case 4:
            p1 = device;
            p2 = QStringLiteral("192.168.1.%1").arg(10 + i % 50);
            break;
        case 84:
        case 89:
            p1 = QStringLiteral("Wall %1").arg(1 + i % 2);
            break;
        default:
            // Seeds with no parameter leave both texts empty.
            if (seed.params > 0)
                p1 = device;
            break;
        }
        store.Exec(QStringLiteral("INSERT INTO op_log (id, type, module, result, time, user, code, p1, p2, devname)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {i + 1, type, seed.module, result, time, user, code, p1, p2, device});
    }
}

// False means the store failed while reading the setting or deleting. The change event is posted
// whenever raise is set, and with raiseOnPurge only if rows were really deleted.
bool SimApplyLogRetention(CServiceManagerPrivate* d, bool raise, bool raiseOnPurge)
{
    // Retention 0, 1, 2: 10, 30, 60 days; 3 (or anything else) keeps every entry.
    static const int kKeepDays[] = {10, 30, 60};
    CLogParam param;
    if (d->ReadSetting(SYS_CFG_LOG, &param) == kStoreFailed)
        return false;
    int purged = 0;
    if (param.nOperationLogKeep >= 0 && param.nOperationLogKeep < 3) {
        // For setting 0 the cut lies 10 * 24 * 3600 = 864000 s before the clock.
        const int oldest = d->clock.Now() - kKeepDays[param.nOperationLogKeep] * 24 * 3600;
        const QString cut = QDateTime::fromSecsSinceEpoch(oldest).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        QSqlQuery q;
        // Works as a text comparison because entries use the same date format. An entry exactly at
        // the cut stays.
        if (!d->store.Exec(QStringLiteral("DELETE FROM op_log WHERE time < ?"), {cut}, &q))
            return false;
        purged = q.numRowsAffected();
    }
    if ((purged > 0 && raiseOnPurge) || raise)
        d->notifier.PostEvent(SvcEvent::OperationLog::kGroup, CEventBean(SvcEvent::OperationLog::kChanged, 0, 0, 0));
    return true;
}

// After this, LogGetElement refuses until LogQueryElement has run again.
void SimClearLogQuery()
{
    KeptLogQuery& kept = KeptQuery();
    QMutexLocker lock(&kept.mutex);
    kept.kept = false;
    kept.ids.clear();
}

int CServiceManager::LogQueryElement(const char* conditionUtf8, unsigned int* total)
{
    // Building a std::string from a null pointer is undefined, so null becomes empty here and is
    // refused further down.
    const std::string text = conditionUtf8 ? std::string(conditionUtf8) : std::string();
    SimCallScope call(d, "LogQueryElement", text);
    if (call.Forced())
        return call.Result();
    if (!conditionUtf8 || !total || text.size() > size_t(kMaxConditionBytes))
        return call.Done(SVC_ERR_INVALID_PARAM);

    std::vector<Token> tokens;
    QStringList where;
    QVariantList binds;
    if (!Tokenize(QString::fromUtf8(conditionUtf8), tokens) || !ConditionParser(tokens).Parse(where, binds))
        return call.Done(SVC_ERR_INVALID_PARAM);

    // The scope comes from the session, whatever the condition says.
    // Without a session nothing is visible: an empty query (the log page queries once
    // before the first login).
    CUserBean user;
    bool loggedIn = false;
    {
        // Name and level are copied under one lock, so they belong to the same session, and the
        // lock is not held during the database work.
        QMutexLocker lock(&d->sessionMutex);
        loggedIn = d->loggedIn;
        user = d->user;
    }
    if (!loggedIn) {
        KeptLogQuery& kept = KeptQuery();
        QMutexLocker lock(&kept.mutex);
        // Still counts as a query, so a following LogGetElement returns an empty list instead of
        // an error.
        kept.kept = true;
        kept.ids.clear();
        *total = 0;
        return call.Done(SVC_OK);
    }
    // A new day of the clock purges first; the page asking is told nothing (it would ask again).
    SimLogWriteLater(d);
    // Comes before the SELECT, as does writing the queued entries, so the total includes those
    // entries and leaves out purged ones.
    SimLogRetentionDue(d, false);
    const QString own = QString::fromStdString(user.strName);
    // Level 2 sees its own entries, level 0 sees all, and other levels see their own plus those of
    // level 2 users. The clause is ANDed to the condition, which can therefore only narrow the
    // scope. The parentheses keep the OR from splitting that AND chain.
    if (user.nLevel == 2) {
        where << QStringLiteral("user = ?");
        binds << own;
    } else if (user.nLevel != 0) {
        where << QStringLiteral("(user = ? OR user IN (SELECT name FROM users WHERE level = 2))");
        binds << own;
    }

    QString sql = QStringLiteral("SELECT id FROM op_log");
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY time DESC, id DESC");
    std::vector<long long> ids;
    // On failure the previously kept ids and *total stay as they were.
    if (!d->store.Read(sql, binds, [&](QSqlQuery& q) {
            while (q.next())
                ids.push_back(q.value(0).toLongLong());
        }))
        return call.Done(kStoreFailed);

    KeptLogQuery& kept = KeptQuery();
    QMutexLocker lock(&kept.mutex);
    kept.kept = true;
    kept.ids.swap(ids);
    *total = static_cast<unsigned int>(kept.ids.size());
    return call.Done(SVC_OK);
}

// Reads a page of the kept ids. With 250 ids, start 240 and count 20 return the last ten; count 0
// means everything from start on, and a start past the end gives an empty list with SVC_OK.
int CServiceManager::LogGetElement(int start, unsigned int count, std::list<CLogBean>& logs)
{
    SimCallScope call(d, "LogGetElement", std::to_string(start) + "," + std::to_string(count));
    logs.clear();
    if (call.Forced())
        return call.Result();
    std::vector<long long> ids;
    {
        // The ids are copied so the lock is free again before the rows are read.
        KeptLogQuery& kept = KeptQuery();
        QMutexLocker lock(&kept.mutex);
        // The negative check has to precede the cast to size_t below, which would turn -1 into a
        // huge number.
        if (!kept.kept || start < 0)
            return call.Done(SVC_ERR_INVALID_PARAM);
        if (size_t(start) < kept.ids.size()) {
            const size_t end = count == 0 ? kept.ids.size() : qMin(kept.ids.size(), size_t(start) + count);
            ids.assign(kept.ids.begin() + start, kept.ids.begin() + long(end));
        }
    }
    // Collected apart and swapped in at the end, so a read that fails midway leaves logs empty
    // rather than half filled.
    std::list<CLogBean> found;
    for (long long id : ids) {
        CLogBean bean;
        bool ok = false;
        if (!d->store.Read(QStringLiteral("SELECT type, module, result, time, user, code, p1, p2 FROM op_log WHERE id = ?"),
                           {id}, [&](QSqlQuery& q) {
                               if (!q.next())
                                   return;
                               ok = true;
                               bean.nType = q.value(0).toInt();
                               bean.nModule = q.value(1).toInt();
                               bean.nResult = q.value(2).toInt();
                               bean.strTime = q.value(3).toString().toStdString();
                               bean.strUser = q.value(4).toString().toStdString();
                               bean.nTextCode = q.value(5).toInt();
                               bean.strP1 = q.value(6).toString().toStdString();
                               bean.strP2 = q.value(7).toString().toStdString();
                           }))
            return call.Done(kStoreFailed);
        if (ok)  // an entry gone since the query is skipped
            found.push_back(std::move(bean));
    }
    logs.swap(found);
    return call.Done(SVC_OK);
}

// Stores the texts as given, leaves the id to the table and posts no event.
bool SimControl::AddLogEntry(const CLogBean& log, const QString& deviceName)
{
    return SimPrivate()->store.Exec(
        QStringLiteral("INSERT INTO op_log (type, module, result, time, user, code, p1, p2, devname)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {log.nType, log.nModule, log.nResult, QString::fromUtf8(log.strTime.c_str()),
         QString::fromUtf8(log.strUser.c_str()), log.nTextCode, QString::fromUtf8(log.strP1.c_str()),
         QString::fromUtf8(log.strP2.c_str()), deviceName});
}

void SimControl::ClearOperationLog()
{
    // The kept query is not touched: its ids now find no rows, and LogGetElement skips them.
    CServiceManagerPrivate* d = SimPrivate();
    d->store.Exec(QStringLiteral("DELETE FROM op_log"));
    d->notifier.PostEvent(SvcEvent::OperationLog::kGroup, CEventBean(SvcEvent::OperationLog::kChanged, 0, 0, 0));
}
