/*
 * Turns log entries into the three text columns of the table. data() reads the caller's list
 * through a pointer at each call, so a cell shows what the list holds at that moment. The
 * description starts as a template chosen by text code, takes the entry's parameters through Fill,
 * and for types 1 and 2 goes through Fill again inside a sentence with the user and the result.
 * Stored texts pass ShownText before they are put into a template.
 */
#include "log_model.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

#include "txt_err_code.h"
#include "txt_log_str.h"
#include "user_info.h"

namespace {

enum LogColumn { ColTime = 0, ColUser, ColText, ColCount };

const int kModuleUsers = 4;
const int kModuleSystem = 5;
const int kCodePlayback = 45;
const int kCodeLoginFailed = 1;
const int kUserLocked = 2061;

} // namespace

// The rank of a marker's number among the distinct numbers picks the value, not the number itself.
// With "%3 by %1" and {a, b} the sorted numbers are 1 and 3, so %1 takes a, %3 takes b and the
// result is "b by a". A repeated marker gets the same value each time.
QString LogModel::Fill(const QString& text, const QStringList& values)
{
    // One or two digits without a leading zero: "%0" is plain text, and "%123" is marker 12
    // followed by a 3.
    static const QRegularExpression marker(QStringLiteral("%([1-9][0-9]?)"));
    QList<int> numbers;
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        const int n = it.next().captured(1).toInt();
        if (!numbers.contains(n))
            numbers << n;
    }
    // Markers are collected in text order, which a translation may change; sorting makes the slots
    // independent of it.
    std::sort(numbers.begin(), numbers.end());
    QString out;
    int from = 0;
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int slot = numbers.indexOf(m.captured(1).toInt());
        out += text.midRef(from, m.capturedStart() - from);
        // A marker with no value left stays in the text as written.
        out += slot < values.size() ? values[slot] : m.captured(0);
        from = m.capturedEnd();
    }
    out += text.midRef(from);
    return out;
}

namespace {

// "name/X<start>/X<end>": the name and the local date and time of both ends; parts
// missing or unreadable read as empty texts.
QString PlaybackText(const QString& text, const QString& p1)
{
    // value(i) gives an empty text for a missing part and mid(1) drops the letter before the
    // number. An empty rest fails the conversion, so that end's date and time stay empty.
    const QStringList parts = p1.split(QLatin1Char('/'));
    QString dates[4];
    for (int i = 1; i <= 2; ++i) {
        bool ok = false;
        const qint64 secs = parts.value(i).mid(1).toLongLong(&ok);
        if (!ok)
            continue;
        // Local time in the form of the page's time column.
        const QDateTime when = QDateTime::fromSecsSinceEpoch(secs).toLocalTime();
        // The start (i = 1) fills slots 0 and 1, the end (i = 2) slots 2 and 3, matching the order
        // handed to Fill.
        dates[(i - 1) * 2] = when.toString(QStringLiteral("yyyy-MM-dd"));
        dates[(i - 1) * 2 + 1] = when.toString(QStringLiteral("hh:mm:ss"));
    }
    return LogModel::Fill(text, {parts.value(0), dates[0], dates[1], dates[2], dates[3]});
}

} // namespace

// The list is kept by pointer and must stay valid as long as the model is used.
LogModel::LogModel(TableViewEx* view, QList<CLogBean>* logs, QObject* parent) : ModelEx(view, parent), m_logs(logs)
{
    SetCheckColumn(false);
    m_headerLabels << tr("Log Time") << tr("Username") << tr("Log Description");
    connect(this, &ModelEx::changePos, this, &LogModel::OnChangePos);
}

int LogModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children, and a null list counts as empty.
    return parent.isValid() || !m_logs ? 0 : m_logs->size();
}

int LogModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QVariant LogModel::data(const QModelIndex& index, int role) const
{
    // The row is checked against the list's present size, because an index made before the list
    // shrank could point past its end.
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    const CLogBean& log = m_logs->at(index.row());
    switch (index.column()) {
    case ColTime:
        return TimeText(log);
    case ColUser:
        return UserText(log);
    case ColText:
        return EntryText(log);
    default:
        return QVariant();
    }
}

bool LogModel::setData(const QModelIndex& index, const QVariant& /*value*/, int /*role*/)
{
    // Nothing is stored and no change is signalled; the return value tells only whether the index
    // was valid.
    return index.isValid();
}

QString LogModel::ExportText(const CLogBean& log)
{
    return EntryText(log);
}

QString LogModel::TimeText(const CLogBean& log)
{
    return TxtLogStr::ShownText(QString::fromUtf8(log.strTime.c_str()));
}

QString LogModel::UserText(const CLogBean& log)
{
    return TxtLogStr::ShownText(QString::fromUtf8(log.strUser.c_str()));
}

QString LogModel::EntryText(const CLogBean& log)
{
    // A login the account's lock refused gives the lock as its cause, not the password.
    const QString templ = log.nTextCode == kCodeLoginFailed && log.nResult == kUserLocked
                              ? tr("User %1 login, result: failed, cause: user has been locked (%2)")
                              : TxtLogStr::GetInstance()->GetLogText(log.nTextCode);
    const QString p1 = TxtLogStr::ShownText(QString::fromUtf8(log.strP1.c_str()));
    const QString p2 = TxtLogStr::ShownText(QString::fromUtf8(log.strP2.c_str()));
    QString text;
    // The order of the cases matters. Module 4 comes first because its second parameter is a level
    // number that must become text; one that is no number converts to 0. Module 5 with a second
    // parameter shows its template unfilled. The playback case is reached only when the second
    // parameter is empty, since its first one packs name, start and end together.
    if (log.nModule == kModuleUsers)
        text = Fill(templ, {p1, UserInfo::GetLevelText(p2.toInt())});
    else if (log.nModule == kModuleSystem && !p2.isEmpty())
        text = templ;
    else if (!p2.isEmpty())
        text = Fill(templ, {p1, p2});
    else if (log.nTextCode == kCodePlayback)
        text = PlaybackText(templ, p1);
    else if (!p1.isEmpty())
        text = Fill(templ, {p1});
    else
        text = templ;

    const QString user = UserText(log);
    // Other types show the bare text, without user or result.
    if (log.nType != 1 && log.nType != 2)
        return text;
    if (log.nResult == 0)
        return Fill(tr("User %1 %2, operation result: succeeded"), {user, text});
    // The finished text goes in as a value, so a marker still left in it is not filled by the user
    // or the reason.
    return Fill(tr("User %1 %2, operation result: failed, reason: %3 (%4)"),
                {user, text, TxtErrCode::GetInstance()->GetErrorTextInSentence(log.nResult), QString::number(log.nResult)});
}

void LogModel::OnChangePos(int a, int b)
{
    // Positions outside the list are ignored, since swapItemsAt requires both to be valid.
    if (m_logs && a >= 0 && b >= 0 && a < m_logs->size() && b < m_logs->size())
        m_logs->swapItemsAt(a, b);
}
