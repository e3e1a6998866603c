// The library's event groups and types have one definition, svc_events.h: no source
// defines one of their numbers again under a name of its own, or names one by its number
// where an observer attaches or an event is raised or matched; and every group and type
// named there is in its table.
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "svc_events.h"
#include "test_main.h"

namespace tst_event_codes {

namespace {

// Collects the distinct group numbers; a group with several types appears once. The values are
// long long so that numbers read from source text compare without being narrowed first.
QSet<long long> Groups()
{
    QSet<long long> out;
    for (const SvcEventInfo& e : SvcEvent::kCatalogue)
        out.insert(e.group);
    return out;
}

// Keeps the type numbers without their groups, so a number is matched whichever group it belongs
// to.
QSet<long long> Types()
{
    QSet<long long> out;
    for (const SvcEventInfo& e : SvcEvent::kCatalogue)
        out.insert(e.type);
    return out;
}

// The words of an identifier: kWallFormWndsEvent -> Wall, Form, Wnds, Event.
QStringList Words(QString name)
{
    // Drops the k only before a capital: kWall loses it, keyboard keeps it. The size check keeps
    // name[1] in range for a one-letter name.
    if (name.size() > 1 && name[0] == QLatin1Char('k') && name[1].isUpper())
        name.remove(0, 1);
    // The first choice takes a run of capitals but gives back one that starts a normal word, so
    // HTTPServer becomes HTTP and Server. Underscores match nothing and only separate:
    // EVENT_FAILURE gives EVENT and FAILURE.
    static const QRegularExpression word(QStringLiteral("[A-Z]+(?![a-z])|[A-Z]?[a-z]+|\\d+"));
    QStringList out;
    auto it = word.globalMatch(name);
    while (it.hasNext())
        out << it.next().captured(0);
    return out;
}

// Whether a name given this value defines an event's group or type again: a name ending in
// "Group(s)" with a group's number, any other name with "Event" or "Ev" in it with a type's.
// A variable or list at 0 is taken for a default, a named constant never.
bool DefinesEventCode(const QString& name, long long value, bool constant = true)
{
    if (value == 0 && !constant)
        return false;
    QStringList words = Words(name);
    // Lower case makes EVENT and Event the same word for the comparisons below.
    for (QString& w : words)
        w = w.toLower();
    // Static, so the table is read once and not again for each name in each source.
    static const QSet<long long> groups = Groups();
    static const QSet<long long> types = Types();
    // Compares whole words, so a name such as kPreventClose does not count as an event.
    const bool event = words.contains(QStringLiteral("event")) || words.contains(QStringLiteral("events"))
        || words.contains(QStringLiteral("ev"));
    // A name made only of underscores has no words, and last() on an empty list is not allowed.
    const QString last = words.isEmpty() ? QString() : words.last();
    const bool group = last == QLatin1String("group") || last == QLatin1String("groups");
    // The group ending decides first: m_nEventGroup also contains Event, but its value is checked
    // against the groups only.
    return group ? groups.contains(value) : event && types.contains(value);
}

int LineOf(const QString& text, int offset)
{
    return int(text.leftRef(offset).count(QLatin1Char('\n'))) + 1;
}

// What a source defines or names by number, one "file:line what" each.
QStringList Findings(const QString& file, const QString& text)
{
    QStringList out;
    // The matched text may run over several lines; simplified() makes it one. It is filled in
    // last, so a percent sign and digit in the source cannot be taken for a placeholder.
    auto note = [&](int offset, const QString& what) {
        out << QStringLiteral("%1:%2 %3").arg(file).arg(LineOf(text, offset)).arg(what.simplified());
    };
    // Only a decimal literal directly followed by a semicolon matches, so a value given by its
    // SvcEvent name passes. The first capture is filled only if const or constexpr stands before
    // the type, which tells a constant at 0 from a default.
    static const QRegularExpression constant(
        QStringLiteral("\\b(?:static\\s+)?(?:inline\\s+)?((?:const|constexpr)\\s+)?(?:int|long\\s+long|qint64|long)\\s+"
                       "(\\w+)\\s*=\\s*(-?\\d+)\\s*;"));
    for (auto it = constant.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        if (DefinesEventCode(m.captured(2), m.captured(3).toLongLong(), !m.captured(1).isEmpty()))
            note(m.capturedStart(), m.captured(0));
    }
    // The body ends at the first closing brace. A semicolon before the opening brace stops the
    // match, so a forward declaration does not run on into later code.
    static const QRegularExpression enumBody(QStringLiteral("\\benum\\b[^{;]*\\{([^}]*)\\}"));
    static const QRegularExpression entry(QStringLiteral("\\b(\\w+)\\s*=\\s*(-?\\d+)\\b"));
    for (auto it = enumBody.globalMatch(text); it.hasNext();) {
        const auto body = it.next();
        for (auto e = entry.globalMatch(body.captured(1)); e.hasNext();) {
            const auto m = e.next();
            // Enumerators count as constants, so one set to 0 is checked too.
            if (DefinesEventCode(m.captured(1), m.captured(2).toLongLong()))
                note(body.capturedStart(1) + m.capturedStart(), m.captured(0));
        }
    }
    // Lists of numbers: kEventGroups[] = {5, 22}, m_groups{9, 0}.
    static const QRegularExpression list(QStringLiteral("\\b(\\w+)\\s*(?:\\[\\s*\\]\\s*)?=?\\s*\\{([-\\d,\\s]+)\\}"));
    static const QRegularExpression item(QStringLiteral("-?\\d+"));
    for (auto it = list.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        for (auto i = item.globalMatch(m.captured(2)); i.hasNext();) {
            // Zeros are skipped as defaults, so in {9, 0} it is the 9 that has to give the list
            // away.
            if (DefinesEventCode(m.captured(1), i.next().captured(0).toLongLong(), false)) {
                note(m.capturedStart(), m.captured(0));
                // One finding is enough for a list, however many of its numbers match.
                break;
            }
        }
    }
    // A group or type as a bare number where it is attached, raised or matched.
    static const QRegularExpression number(QStringLiteral("^\\s*-?\\d+\\s*$"));
    // Digits inside an identifier, such as w2, or next to a decimal point do not count as a number
    // here.
    static const QRegularExpression anyNumber(QStringLiteral("(?<![\\w.])-?\\d+(?![\\w.])"));
    // Allows two levels of parentheses inside the call's own, so the capture ends at the call's
    // closing one. In QCOMPARE(svc->AttachServiceEvent(&o, ...), 0) the 0 therefore stays outside.
    static const QRegularExpression attach(QStringLiteral("\\b(?:Attach|Detach)ServiceEvent\\s*\\(((?:[^()]|\\((?:[^()]|\\([^()]*\\))*\\))*)\\)"));
    for (auto it = attach.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        if (anyNumber.match(m.captured(1)).hasMatch())
            note(m.capturedStart(), m.captured(0));
    }
    static const QRegularExpression raised(QStringLiteral(
        "\\b(?:RaiseEvent|PostEvent|RaiseForcedLogout|RaisePushLost)\\s*\\(\\s*([^,()]+)(?:,\\s*([^,()]+))?"));
    for (auto it = raised.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // Only RaiseEvent has its second argument checked as a type. For the other calls a bare
        // number there is let through.
        const bool typeToo = m.captured(0).contains(QLatin1String("RaiseEvent"));
        if (number.match(m.captured(1)).hasMatch() || (typeToo && number.match(m.captured(2)).hasMatch()))
            note(m.capturedStart(), m.captured(0));
    }
    // The word boundary makes this match a variable called exactly group, so bean.nGroup != 0 is
    // left alone. Numbers outside the table, such as 5007, pass as well.
    static const QRegularExpression groupMatched(QStringLiteral("\\bgroup\\s*[!=]=\\s*(-?\\d+)\\b"));
    static const QSet<long long> groups = Groups();
    for (auto it = groupMatched.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        if (groups.contains(m.captured(1).toLongLong()))
            note(m.capturedStart(), m.captured(0));
    }
    // Types 0 and 2 are also the kinds of many other records.
    static const QRegularExpression matched(
        QStringLiteral("\\bnType\\s*(?:[!=]=|,)\\s*(-?\\d+)\\b|\\bCEventBean\\s*\\(\\s*(-?\\d+)\\s*,"));
    static const QSet<long long> types = Types();
    for (auto it = matched.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // Only one of the two alternatives captures a number, and lastCapturedIndex() is the index
        // of the one that did.
        const long long type = m.captured(m.lastCapturedIndex()).toLongLong();
        // The limit leaves out everything up to 2, negative numbers included, so a small type
        // written as a bare number is not reported here.
        if (type > 2 && types.contains(type))
            note(m.capturedStart(), m.captured(0));
    }
    return out;
}

} // namespace

// The first test checks the scanner on short samples, the second runs it over the source tree, and
// the third compares the names in the header with the table at run time.
class TstEventCodes : public QObject
{
    Q_OBJECT
private slots:
    void findsCodes_data();
    void findsCodes();
    void oneDefinition();
    void everyNameCatalogued();
};

// The scan itself, on what it must and must not find.
void TstEventCodes::findsCodes_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("found");
    QTest::newRow("group constant") << "const int kWallGroup = 7;" << true;
    QTest::newRow("type constant") << "static constexpr int kEvWindows = 47;" << true;
    QTest::newRow("member constant") << "    static const int kKeyboardGroup = -1700;" << true;
    // A plain variable is reported as well, as long as its value is not 0.
    QTest::newRow("member") << "    int m_nEventGroup = 7;" << true;
    QTest::newRow("groups listed") << "const std::list<int> m_groups{9, 0};" << true;
    QTest::newRow("group array") << "const int kEventGroups[] = {5, 22, 3};" << true;
    QTest::newRow("enum entry") << "enum Kinds {\n    EVENT_FAILURE = 91,\n};" << true;
    QTest::newRow("bare attach") << "Svc()->AttachServiceEvent(this, std::list<int>{8, 23});" << true;
    QTest::newRow("bare raise") << "SimControl::RaiseEvent(SvcEvent::Walls::kGroup, 47, 0, 2);" << true;
    QTest::newRow("bare post") << "d->notifier.PostEvent(26, CEventBean(SvcEvent::OperationLog::kChanged, 0, 0, 0));"
                               << true;
    QTest::newRow("bare match") << "if (e.nType == 44)" << true;
    // The comma form catches a type passed to a comparison macro, where no == appears.
    QTest::newRow("bare compare") << "QCOMPARE(seen[0].nType, 39);" << true;
    QTest::newRow("bare group") << "if (group == 7 && event.nType == SvcEvent::Walls::kWalls)" << true;
    QTest::newRow("bare bean") << "CEventBean copy = CEventBean(85, 0, w2, 0);" << true;
    QTest::newRow("named") << "Svc()->AttachServiceEvent(this, SvcEvent::Walls::kGroup);\n"
                              "if (e.nType == SvcEvent::Walls::kWindows)\n"
                              "SimControl::RaiseEvent(SvcEvent::Walls::kGroup, SvcEvent::Walls::kLeds, 3, 2);"
                           << false;
    // The name ends in Group, so only the value keeps it out: 5000 must not become a group number.
    // The 1000 and 1 in the record rows below rely on the types in the same way.
    QTest::newRow("alarm type group") << "const int kDefaultTypeGroup = 5000;" << false;
    QTest::newRow("group name length") << "const int kGroupNameMin = 1;" << false;
    QTest::newRow("record type") << "const int kTypeEvent = 1000;" << false;
    QTest::newRow("no group") << "const long long kNoGroup = -1;" << false;
    QTest::newRow("defaults") << "int nGroup = 0;\nint m_nEventRefresh{0};\nint nEventCode = 0;" << false;
    QTest::newRow("attach checked") << "QCOMPARE(svc->AttachServiceEvent(&o, SvcEvent::Walls::kGroup), 0);" << false;
    QTest::newRow("other groups") << "if (group != -1 && bean.nGroup != 0 && group == 5007)" << false;
    QTest::newRow("record kind") << "enum { RECORD_TYPE_EVENT = 1 };" << false;
    QTest::newRow("other kinds") << "if (msg.nType == 2 || info.nType != 0)\n    CEventBean(0, id, 0, 0);" << false;
}

void TstEventCodes::findsCodes()
{
    QFETCH(QString, source);
    QFETCH(bool, found);
    const QStringList findings = Findings(QStringLiteral("x.cpp"), source);
    // Passes when having findings agrees with the expected flag. On a failure the message lists
    // what was found, and is empty if a sample was missed.
    QVERIFY2(findings.isEmpty() != found, qPrintable(findings.join(QLatin1Char('\n'))));
}

void TstEventCodes::oneDefinition()
{
    const QString root = QStringLiteral(HALVERN_SOURCE_DIR);
    int files = 0;
    QStringList findings;
    for (const QString& folder : {QStringLiteral("code"), QStringLiteral("service_sim"), QStringLiteral("service_api"),
             QStringLiteral("tests"), QStringLiteral("bench")}) {
        QDirIterator it(root + '/' + folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString name = QDir(root).relativeFilePath(path);
            // The header is where the numbers belong, and this test's own samples are full of bare
            // ones.
            if (name == QLatin1String("service_api/svc_events.h")
                || name == QLatin1String("tests/common/tst_event_codes.cpp"))
                continue;
            QFile source(path);
            // An unreadable file fails the test, since skipping it would hide whatever it
            // contains.
            QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(path));
            ++files;
            findings << Findings(name, QString::fromUtf8(source.readAll()));
        }
    }
    // Guards against a wrong root or a renamed folder, where an empty scan would have no findings
    // and pass.
    QVERIFY2(files > 500, qPrintable(QString::number(files)));
    QVERIFY2(findings.isEmpty(), qPrintable(QLatin1Char('\n') + findings.join(QLatin1Char('\n'))));
}

// Every constant of a group's namespace is a type of that group in the table.
void TstEventCodes::everyNameCatalogued()
{
    // Read as text, because the names of constants cannot be listed at run time.
    QFile header(QStringLiteral(HALVERN_SOURCE_DIR "/service_api/svc_events.h"));
    QVERIFY(header.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(header.readAll());
    // The body may hold no braces, so only innermost namespaces match; an outer one that contains
    // others is passed over and its inner ones are found.
    static const QRegularExpression space(QStringLiteral("\\bnamespace\\s+(\\w+)\\s*\\{([^{}]*)\\}"));
    static const QRegularExpression constant(
        QStringLiteral("inline\\s+constexpr\\s+int\\s+(\\w+)\\s*=\\s*(-?\\d+)\\s*;"));
    QStringList missing;
    int spaces = 0;
    for (auto it = space.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1) == QLatin1String("SvcEvent") || m.captured(1) == QLatin1String("detail"))
            continue;
        QList<int> groups;
        QList<QPair<QString, int>> types;
        for (auto c = constant.globalMatch(m.captured(2)); c.hasNext();) {
            const auto k = c.next();
            const QString name = k.captured(1);
            // These three names hold group numbers; every other constant in the namespace is taken
            // for a type. A new group constant under another name would be looked up as a type.
            if (name == QLatin1String("kGroup") || name == QLatin1String("kOtherGroup")
                || name == QLatin1String("kChannel"))
                groups << k.captured(2).toInt();
            else
                types << qMakePair(name, k.captured(2).toInt());
        }
        ++spaces;
        // A namespace with one of the lists empty would run the loops below zero times and pass
        // unnoticed, so it is reported here.
        if (groups.isEmpty() || types.isEmpty())
            missing << m.captured(1) + QStringLiteral(": no group or no type");
        // Each type must be known under each group number of its namespace: two groups and three
        // types make six lookups.
        for (int group : groups)
            for (const auto& type : types)
                if (!SvcEventKnown(group, type.second))
                    missing
                        << QStringLiteral("%1::%2 (%3/%4)").arg(m.captured(1), type.first).arg(group).arg(type.second);
    }
    // If the header's layout changed so that the pattern matched little or nothing, the list of
    // missing names would be empty; the count makes that fail.
    QVERIFY2(spaces > 20, qPrintable(QString::number(spaces)));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

HALVERN_TEST_GUILESS_MAIN(TstEventCodes)
#include "tst_event_codes.moc"
} // namespace tst_event_codes
