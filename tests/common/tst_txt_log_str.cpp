// The operation-log text table and how callers fill its texts.
#include <QTranslator>
#include <QtTest>

#include "test_main.h"
#include "txt_log_str.h"

namespace tst_txt_log_str {

namespace {

// Codes 0 to 121 in order.
const char* const kTexts[] = {
    "User %1 login, result: succeeded",
    "User %1 login, result: failed, cause: incorrect password (%2)",
    "User %1 logout, result: succeeded",
    "add device(%1)(%2)",
    "edit device(%1)(%2)",
    "delete device(%1)(%2)",
    "add group(%1)",
    "modify group(%1)",
    "delete group(%1)",
    "add user(%1)(%2)",
    "delete user(%1)(%2)",
    "edit user(%1)(%2)",
    "alarm-triggered storage(%1)",
    "alarm-triggered live view",
    "alarm-triggered preset(%1)",
    "alarm-triggered alarm output(%1)",
    "alarm-triggered sending email(%1)",
    "add alarm-triggered recording",
    "delete alarm-triggered recording",
    "add alarm record",
    "acknowledge alarm",
    "add %1 alarm-triggered %2 live view configuration",
    "delete %1 alarm-triggered %2 live view configuration",
    "modify %1 alarm-triggered %2 live view configuration",
    "add %1 alarm-triggered %2 preset configuration",
    "delete %1 alarm-triggered %2 preset configuration",
    "modify %1 alarm-triggered %2 preset configuration",
    "add %1 alarm-triggered %2 record configuration",
    "delete %1 alarm-triggered %2 record configuration",
    "modify %1 alarm-triggered %2 record configuration",
    "add %1 alarm-triggered %2 alarm output configuration",
    "delete %1 alarm-triggered %2 alarm output configuration",
    "modify %1 alarm-triggered %2 alarm output configuration",
    "add %1 alarm-triggered sending email configuration",
    "delete %1 alarm-triggered sending email configuration",
    "modify %1 alarm-triggered sending email configuration",
    "add Storage Device(%1)",
    "delete Storage Device(%1)",
    "modify Storage Device(%1)",
    "modify the system configuration items(%1)(%2)",
    "save system configuration",
    "add video records(%1)",
    "start live view(%1)",
    "start reqMode(%1)",
    "stop live view(%1)",
    "start playback(%1)(start time: %2 %3, end time: %4 %5)",
    "stop playback(%1)",
    "play file(%1)",
    "stop playing file",
    "pause play",
    "start downloading recording(%1)",
    "stop downloading recording",
    "snapshot(%1)",
    "start local recording(%1)",
    "stop local recording(%1)",
    "start remote recording(%1)",
    "stop remote recording(%1)",
    "start voice broadcast(%1)",
    "stop voice broadcast(%1)",
    "start two-way audio(%1)",
    "stop two-way audio(%1)",
    "set preset(%2) for device[%1]",
    "delete preset(%2) for device[%1]",
    "activate preset (%2) for device [%1]",
    "set home position(%2) for device[%1] ",
    "cancel home position",
    "set patrol route(%2) for device[%1]",
    "delete patrol route(%2) for device[%1]",
    "start recording patrol route(%2) for device[%1] ",
    "stop recording patrol route(%2) for device[%1] ",
    "start patrol route(%2) for device[%1] ",
    "stop patrol route(%2) for device[%1] ",
    "set patrol plan of device[%1]",
    "start patrol plan of device[%1]",
    "stop patrol plan of device[%1]",
    "set System Time(%2) for device[%1]",
    "set NTP Server(%2) for device[%1] ",
    "configure storage resource(%1) for camera(%2)",
    "delete storage resource(%1) of camera(%2)",
    "configure recording plan(%1) of camera(%2)",
    "delete recording schedule(%1) of camera(%2)",
    "add schedule template(%1)",
    "modify schedule template(%1)",
    "delete schedule template(%1)",
    "add video wall(%1)",
    "delete video wall(%1)",
    "modify video wall(%1)",
    "bind video wall(%1) channel",
    "unbind video wall(%1) channel",
    "set layout of video wall(%1)",
    "start live view(%1)",
    "stop live view(%1)",
    "add e-map(%1)",
    "delete e-map(%1)",
    "modify e-map(%1)",
    "add hot spot (%1)",
    "delete hot spot(%1)",
    "modify hot spot(%1)",
    "clear hot spot(%1) alarm",
    "add hot zone(%1)",
    "delete hot zone(%1)",
    "modify hot zone(%1)",
    "modify the system configuration (Video)",
    "modify the system configuration (Audio)",
    "modify the system configuration (Picture)",
    "modify the system configuration (Recording)",
    "modify the system configuration (Startup)",
    "modify the system configuration (Serial Port)",
    "modify the system configuration (Log)",
    "modify the system configuration (Alarm)",
    "modify the system configuration (Service)",
    "modify the system configuration (Email)",
    "modify the system configuration (File Management)",
    "modify the system configuration (Language)",
    "add %1 alarm-triggered %2 playing on video wall configuration",
    "delete %1 alarm-triggered %2 playing on video wall configuration",
    "modify %1 alarm-triggered %2 playing on video wall configuration",
    "alarm triggered playing on video wall(%1)",
    "add %1 alarm-triggered %2 playing on video wall configuration",
    "delete %1 alarm-triggered %2 playing on video wall configuration",
    "modify %1 alarm-triggered %2 playing on video wall configuration",
    "alarm triggered playing on video wall(%1)",
};

// Changes whatever is looked up, whatever the context, so a single lookup made after it is
// installed would show as capitals.
class UpperTranslator : public QTranslator
{
public:
    QString translate(const char* /*context*/, const char* sourceText, const char* /*disambiguation*/ = nullptr,
                      int /*n*/ = -1) const override
    {
        return QString::fromUtf8(sourceText).toUpper();
    }
    // Without a loaded file the base class reports itself empty, and installTranslator() would
    // then return false without announcing a language change.
    bool isEmpty() const override { return false; }
};

}  // namespace

// The table is one shared instance that no test here releases, so the first test to use it builds
// it and the rest read the same one. UpperTranslator must therefore not be installed before that
// first use, or wholeTable() would compare against capitals.
class TstTxtLogStr : public QObject
{
    Q_OBJECT
private slots:
    void wholeTable();
    void codesOutsideTable();
    void languageOfFirstUse();
    void shownText_data();
    void shownText();
};

void TstTxtLogStr::wholeTable()
{
    TxtLogStr* table = TxtLogStr::GetInstance();
    QVERIFY(table);
    // Asking again must give the same object, not a second table.
    QCOMPARE(TxtLogStr::GetInstance(), table);
    // Guards the loop below, which runs to a fixed 122: with fewer entries in the array it would
    // read past the end. The division works because kTexts is an array here and not a pointer.
    QCOMPARE(int(sizeof(kTexts) / sizeof(kTexts[0])), 122);
    for (int code = 0; code < 122; ++code)
        QCOMPARE(table->GetLogText(code), QString::fromUtf8(kTexts[code]));

    // Both codes read "start live view(%1)", so a code can't be found back from its text. 44 and
    // 91 share a text in the same way.
    QCOMPARE(table->GetLogText(42), table->GetLogText(90));
    // Codes 118 to 121 repeat 114 to 117 in order, for example 118 has the text of 114 and 121
    // that of 117.
    for (int code = 114; code <= 117; ++code)
        QCOMPARE(table->GetLogText(code + 4), table->GetLogText(code));
    // These six texts end with a blank that is part of the entry, so trimming the table would
    // break them. The message names the code, which a bare QVERIFY in a loop would not tell.
    for (int code : {64, 68, 69, 70, 71, 76})
        QVERIFY2(table->GetLogText(code).endsWith(QLatin1Char(' ')), qPrintable(QString::number(code)));
    // The markers come back unfilled; putting values into them is left to the caller.
    QCOMPARE(table->GetLogText(0), QStringLiteral("User %1 login, result: succeeded"));
}

void TstTxtLogStr::codesOutsideTable()
{
    // 122 is the first code after the table and -1 the last before it; the two limits of int check
    // that the range test holds at the extremes. An empty string passes as well as a null one,
    // since QString compares them as equal.
    for (int code : {122, -1, 1000, INT_MIN, INT_MAX})
        QCOMPARE(TxtLogStr::GetInstance()->GetLogText(code), QString());
}

// The table keeps the language it was first built in.
void TstTxtLogStr::languageOfFirstUse()
{
    // Builds the table before the translator is there, so the test also holds when it is run alone
    // and no earlier test has built it.
    TxtLogStr::GetInstance();
    UpperTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // A lookup at this moment would give "STOP LIVE VIEW(%1)"; the small letters prove that the
    // stored text is returned.
    QCOMPARE(TxtLogStr::GetInstance()->GetLogText(44), QStringLiteral("stop live view(%1)"));
    // The tests after this one would otherwise run with capitals from any lookup they cause.
    QCoreApplication::removeTranslator(&translator);
}

void TstTxtLogStr::shownText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("line ends and tab") << QStringLiteral("a\r\nb\tc") << QStringLiteral("a\\r\\nb\\tc");
    // Only the control characters are replaced. The "[2J" after the escape character is ordinary
    // text and stays, and U+0085, a C1 control, takes the short form \x85.
    QTest::newRow("C0, DEL and C1 controls") << QStringLiteral("\x1b[2J\x7f\u0085") << QStringLiteral("\\x1b[2J\\x7f\\x85");
    QTest::newRow("zero-width space") << QStringLiteral("ad\u200bmin") << QStringLiteral("ad\\u200bmin");
    QTest::newRow("soft hyphen") << QStringLiteral("ad\u00admin") << QStringLiteral("ad\\u00admin");
    QTest::newRow("word joiner and invisible operators") << QStringLiteral("a\u2060\u2061\u2062\u2063\u2064b")
                                                         << QStringLiteral("a\\u2060\\u2061\\u2062\\u2063\\u2064b");
    // These reorder the text around them without showing anything themselves, so a line could read
    // differently from what it holds.
    QTest::newRow("bidi marks, overrides and isolates") << QStringLiteral("\u200e\u200f\u061c\u202a\u202e\u2066\u2069")
                                                        << QStringLiteral("\\u200e\\u200f\\u061c\\u202a\\u202e\\u2066\\u2069");
    QTest::newRow("joiners, byte-order mark") << QStringLiteral("\u200c\u200d\ufeff") << QStringLiteral("\\u200c\\u200d\\ufeff");
    QTest::newRow("line and paragraph separators") << QStringLiteral("\u2028\u2029") << QStringLiteral("\\u2028\\u2029");
    // Unicode classes these four as letters although they show as blank, so a test for control and
    // format characters alone would let them through.
    QTest::newRow("Hangul fillers") << QStringLiteral("ad\u115f\u1160\u3164\uffa0min")
                                    << QStringLiteral("ad\\u115f\\u1160\\u3164\\uffa0min");
    // These lie above U+FFFF and take two UTF-16 units each, and each unit is escaped on its own.
    // U+E0041 is U+10000 plus 0xD0041, which gives 0xD800 + 0x340 = 0xDB40 and 0xDC00 + 0x41 =
    // 0xDC41.
    QTest::newRow("tag characters") << QString::fromUcs4(U"ad\U000E0000\U000E0041\U000E007Fmin")
                                    << QStringLiteral("ad\\udb40\\udc00\\udb40\\udc41\\udb40\\udc7fmin");
    QTest::newRow("lone surrogate") << QString(QChar(0xd800)) + "x" << QStringLiteral("\\ud800x");
    // The emoji is a valid surrogate pair and must stay whole, so the units can't be judged one by
    // one: the same kind of unit is escaped when it stands alone.
    QTest::newRow("visible text unchanged") << QString::fromUcs4(U"Gate \u5317\u95e8 \U0001F600 \u00e9")
                                            << QString::fromUcs4(U"Gate \u5317\u95e8 \U0001F600 \u00e9");
    // What the service already escaped, its doubled backslash included.
    QTest::newRow("escaped by the service") << QStringLiteral("ad\\u200bmin\\\\n\\x1b") << QStringLiteral("ad\\u200bmin\\\\n\\x1b");
}

// A text of an entry as the page shows and exports it: nothing that shows nothing or
// breaks a line is left, and what is shown once is shown so again.
void TstTxtLogStr::shownText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(TxtLogStr::ShownText(text), shown);
    QCOMPARE(TxtLogStr::ShownText(shown), shown);
}

HALVERN_TEST_MAIN(TstTxtLogStr)
#include "tst_txt_log_str.moc"
} // namespace tst_txt_log_str
