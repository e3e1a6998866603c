// Result-code texts: the table, unknown codes, texts inside sentences, batch summaries.
#include <QSet>
#include <QTranslator>
#include <QtTest>
#include <climits>

#include "test_main.h"
#include "txt_err_code.h"

namespace tst_txt_err_code {

namespace {

// Marks the fallback text. KnownCodes() relies on it to tell a code with an entry from one
// without.
const QString kUnknownPrefix = QStringLiteral("Unknown error(");

// Codes of the table: the six ranges without their gaps.
QSet<int> ExpectedCodes()
{
    // The sizes without gaps are 19, 4, 93, 83, 19 and 7, together 225, the number wholeTable()
    // expects. For example, 2000 to 2107 are 108 codes less 15 gaps.
    const struct {
        int first;
        int last;
        QList<int> gaps;
    } ranges[] = {
        {1, 19, {}},
        {1000, 1003, {}},
        {2000, 2107, {2002, 2006, 2011, 2012, 2017, 2018, 2024, 2046, 2047, 2048, 2058, 2066, 2067, 2072, 2098}},
        {5000, 5113, {5017, 5033, 5036, 5039, 5046, 5047, 5048, 5050, 5052, 5059, 5073, 5094, 5095, 5112}},
        {8000, 8020, {8005, 8014}},
        {11000, 11006, {}},
    };
    QSet<int> codes;
    for (const auto& range : ranges) {
        for (int code = range.first; code <= range.last; ++code) {
            // The run 5075 to 5091 is tested here instead of being listed as 17 separate gaps. No
            // other range reaches these numbers, so the test can apply to all of them.
            const bool inGap = range.gaps.contains(code) || (code >= 5075 && code <= 5091);
            if (!inGap)
                codes.insert(code);
        }
    }
    return codes;
}

// Every code from -10 to 20000 that has an entry.
QSet<int> KnownCodes()
{
    QSet<int> codes;
    TxtErrCode* texts = TxtErrCode::GetInstance();
    // The scan starts below zero and goes well past 11006, so a stray entry between or beyond the
    // ranges shows up as a difference from ExpectedCodes().
    for (int code = -10; code <= 20000; ++code) {
        // GetErrorText() answers an unknown code with a text too, so the prefix is what gives it
        // away. This holds only while the fallback is English: with FakeTranslator's texts
        // installed, each code scanned would count as known.
        if (!texts->GetErrorText(code).startsWith(kUnknownPrefix))
            codes.insert(code);
    }
    return codes;
}

std::list<CBatchTaskResult> Batch(const QList<int>& results)
{
    std::list<CBatchTaskResult> batch;
    // The ids just have to differ; the summaries expected in batch_data() depend on the results
    // alone.
    long long id = 100;
    for (int result : results)
        batch.emplace_back(id++, result);
    return batch;
}

// Stands in for a loaded translation file.
class FakeTranslator : public QTranslator
{
public:
    // Keyed by the English source text. A source without an entry yields a null string, on which
    // Qt falls back to the source itself.
    QMap<QString, QString> texts;
    // A QTranslator that has loaded no file reports itself empty, and installTranslator() then
    // returns false and announces no language change.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // Texts looked up under another context stay untranslated, so a wrong context in the table
        // would show in followsTranslation().
        if (QLatin1String(context) != QLatin1String("TxtErrCode"))
            return QString();
        return texts.value(QString::fromUtf8(sourceText));
    }
};

} // namespace

// All tests work on the one shared TxtErrCode instance, whose table keeps the language it was
// built in. Releasing it after each test and each data row makes the next one build its own, so no
// test depends on the order of the others.
class TstTxtErrCode : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void wholeTable();
    void messages_data();
    void messages();
    void sharedMessages();
    void unknownCodes_data();
    void unknownCodes();
    void inSentence_data();
    void inSentence();
    void named_data();
    void named();
    void batch_data();
    void batch();
    void releaseRebuilds();
    void followsTranslation();
};

void TstTxtErrCode::cleanup()
{
    // Matters most after followsTranslation(), which leaves a table built from the fake
    // translations. The other tests compare English texts and would fail on it.
    TxtErrCode::ReleaseInstance();
}

void TstTxtErrCode::wholeTable()
{
    const QSet<int> known = KnownCodes();
    // Compared before the sets, so that a missing or extra entry is first reported as a plain
    // number.
    QCOMPARE(known.size(), 225);
    QCOMPARE(known, ExpectedCodes());

    // Exactly two messages serve two codes each.
    QSet<QString> messages;
    for (int code : known)
        messages.insert(TxtErrCode::GetInstance()->GetErrorText(code));
    // The set keeps equal texts once: 225 codes less one for each of the two shared messages gives
    // 223. Any further pair of equal texts, or a shared one that is split, changes the number.
    QCOMPARE(messages.size(), 223);
}

// The rows hold the first and last code of each of the six ranges, plus some from inside them.
void TstTxtErrCode::messages_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << "Failed.";
    QTest::newRow("6") << 6 << "I/O failed.";
    QTest::newRow("15")
        << 15 << "Storage in MJPEG and JPEG format is not supported. Please check the video compression format.";
    QTest::newRow("19") << 19 << "No more devices are allowed.";
    QTest::newRow("1000") << 1000 << "Failed to connect to database.";
    QTest::newRow("1003") << 1003 << "Database operation exception.";
    QTest::newRow("2000") << 2000 << "SDK initialization failed.";
    QTest::newRow("2004") << 2004 << "Connecting...";
    QTest::newRow("2042") << 2042 << "Failed to send the email. Please check the recipient's address.";
    // The blank at the end belongs to the message. inSentence_data() uses the same code, because
    // the blank changes how the closing period is treated.
    QTest::newRow("2056 trailing blank") << 2056 << "Invalid window number. ";
    QTest::newRow("2094") << 2094 << "Failure. Too may windows overlap.";
    QTest::newRow("2107") << 2107 << "The camera is in use by a monitoring task.";
    QTest::newRow("5000") << 5000 << "Operation failed.";
    QTest::newRow("5092") << 5092 << "Incorrect Username or Password.";
    QTest::newRow("5113") << 5113 << "P2P access failed. Please contact technical support.";
    QTest::newRow("8000") << 8000 << "Failed to initialize player.";
    QTest::newRow("8020") << 8020 << "Capacity is full.";
    QTest::newRow("11000") << 11000 << "The storage stopped abnormally.";
    QTest::newRow("11006") << 11006
                           << "The system detected that slot 1 disk has been removed. Please insert the disk first.";
}

void TstTxtErrCode::messages()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(TxtErrCode::GetInstance()->GetErrorText(code), text);
}

// These are the two pairs that make wholeTable() count 223 texts for 225 codes: 7 with 2033, and
// 5011 with 5071.
void TstTxtErrCode::sharedMessages()
{
    TxtErrCode* texts = TxtErrCode::GetInstance();
    QCOMPARE(texts->GetErrorText(7), QString("The name already exists."));
    QCOMPARE(texts->GetErrorText(2033), texts->GetErrorText(7));
    QCOMPARE(texts->GetErrorText(5011), QString("The number of users reached the upper limit."));
    QCOMPARE(texts->GetErrorText(5071), texts->GetErrorText(5011));
}

void TstTxtErrCode::unknownCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Code 0 has no entry although a batch counts it as success, so asking for its text gives the
    // fallback.
    QTest::newRow("0") << 0 << "Unknown error(0).";
    QTest::newRow("-1") << -1 << "Unknown error(-1).";
    QTest::newRow("gap 2002") << 2002 << "Unknown error(2002).";
    // 5075 and 5091 are the two ends of the long gap, so a run that is off by one at either end is
    // noticed.
    QTest::newRow("gap 5075") << 5075 << "Unknown error(5075).";
    QTest::newRow("gap 5091") << 5091 << "Unknown error(5091).";
    QTest::newRow("after 11006") << 11007 << "Unknown error(11007).";
    // The most negative int has no positive counterpart; its digits must still come out whole.
    QTest::newRow("INT_MIN") << INT_MIN << "Unknown error(-2147483648).";
}

void TstTxtErrCode::unknownCodes()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(TxtErrCode::GetInstance()->GetErrorText(code), text);
}

// The rule the rows pin down: a message of one sentence gets a small first letter and loses its
// closing period, while a message of several sentences is returned unchanged.
void TstTxtErrCode::inSentence_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Only the very first letter changes: "I/O failed." becomes "i/O failed", with the capital O
    // kept.
    QTest::newRow("6 first letter only") << 6 << "i/O failed";
    QTest::newRow("2 plain") << 2 << "invalid parameter";
    QTest::newRow("2004 ellipsis kept") << 2004 << "connecting...";
    QTest::newRow("5092 inner capitals") << 5092 << "incorrect Username or Password";
    // The last character is a blank, not a period, so nothing is cut. The blank after the period
    // doesn't make it a second sentence either, as the first letter is still lowered.
    QTest::newRow("2056 ends with blank") << 2056 << "invalid window number. ";
    QTest::newRow("15 two sentences")
        << 15 << "Storage in MJPEG and JPEG format is not supported. Please check the video compression format.";
    QTest::newRow("2063 two sentences")
        << 2063 << "Login failed. Please change the password into a strong one locally and try again.";
    QTest::newRow("2094 two sentences") << 2094 << "Failure. Too may windows overlap.";
    QTest::newRow("11006 two sentences")
        << 11006 << "The system detected that slot 1 disk has been removed. Please insert the disk first.";
    // The fallback text follows the same rule as the table entries.
    QTest::newRow("0 unknown") << 0 << "unknown error(0)";
    QTest::newRow("-1 unknown") << -1 << "unknown error(-1)";
}

void TstTxtErrCode::inSentence()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(TxtErrCode::GetInstance()->GetErrorTextInSentence(code), text);
}

void TstTxtErrCode::named_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("refusal") << "IPC-Hall-CH01" << 2026 << "IPC-Hall-CH01: You do not have device or operate permission.";
    QTest::newRow("ellipsis") << "NVR-A-CH01" << 2004 << "NVR-A-CH01: Connecting...";
    QTest::newRow("unknown") << "NVR-A-CH01" << 0 << "NVR-A-CH01: Unknown error(0).";
    // Without a name the separator goes too, so the text doesn't start with ": ".
    QTest::newRow("no name") << "" << 2026 << "You do not have device or operate permission.";
}

// A message after the name of what it is about reads as it does alone.
void TstTxtErrCode::named()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(TxtErrCode::GetInstance()->GetNamedErrorText(name, code), text);
}

void TstTxtErrCode::batch_data()
{
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<QString>("text");
    // A summary appears only when something failed; an empty batch and a fully successful one both
    // give an empty text.
    QTest::newRow("empty") << QList<int>() << "";
    QTest::newRow("all succeeded") << QList<int>{0, 0, 0} << "";
    // Only 0 counts as success, so 5000 and the negative -1 are the two failures.
    QTest::newRow("mixed") << QList<int>{0, 0, 0, 5000, -1} << "Result: 3 succeeded, 2 failed.";
    // 2002 has no entry in the table but still counts as failed.
    QTest::newRow("all failed") << QList<int>{7, 2002} << "Result: 0 succeeded, 2 failed.";
}

void TstTxtErrCode::batch()
{
    QFETCH(QList<int>, results);
    QFETCH(QString, text);
    QCOMPARE(TxtErrCode::GetInstance()->GetBatchResultText(Batch(results)), text);
}

void TstTxtErrCode::releaseRebuilds()
{
    TxtErrCode::ReleaseInstance(); // none yet: nothing happens
    TxtErrCode* first = TxtErrCode::GetInstance();
    QCOMPARE(TxtErrCode::GetInstance(), first);
    TxtErrCode::ReleaseInstance();
    // A second release in a row must do nothing, like the one before the first use.
    TxtErrCode::ReleaseInstance();
    // KnownCodes() calls GetInstance() and so builds a new table. The check goes by content, not
    // by comparing with the first pointer, since a new table may lie at the same address.
    QCOMPARE(KnownCodes().size(), 225);
    QCOMPARE(TxtErrCode::GetInstance()->GetErrorText(1), QString("Failed."));
}

void TstTxtErrCode::followsTranslation()
{
    FakeTranslator translator;
    translator.texts.insert("Failed.", QString::fromUtf8("失败。"));
    // Two sentences ended by the ideographic full stop, to show that this mark separates sentences
    // as the period does.
    translator.texts.insert("Invalid parameter.", QString::fromUtf8("参数无效。请检查。"));
    // This and the next text begin with a letter outside ASCII, so lowering the first letter has
    // to work on Unicode.
    translator.texts.insert("System failed.", QString::fromUtf8("Échec du système."));
    translator.texts.insert("Function not supported.", QString::fromUtf8("Ωmega."));
    translator.texts.insert("Unknown error(%1).", QString::fromUtf8("未知错误(%1)。"));
    translator.texts.insert("Result: %1 succeeded, %2 failed.", QString::fromUtf8("结果：成功%1，失败%2。"));
    translator.texts.insert("%1: %2", QString::fromUtf8("%1：%2"));

    TxtErrCode* texts = TxtErrCode::GetInstance(); // built before the language changes
    QCoreApplication::installTranslator(&translator);

    // The table keeps the language it was built in; the rest follows at once.
    QCOMPARE(texts->GetErrorText(1), QString("Failed."));
    // The fallback, the summary and the name pattern are looked up at each call, so they change
    // even on a table built earlier.
    QCOMPARE(texts->GetErrorText(0), QString::fromUtf8("未知错误(0)。"));
    QCOMPARE(texts->GetBatchResultText(Batch({0, 1})), QString::fromUtf8("结果：成功1，失败1。"));
    QCOMPARE(texts->GetNamedErrorText(QStringLiteral("CH01"), 0), QString::fromUtf8("CH01：未知错误(0)。"));

    // Only a release and a new build bring the table entries into the new language.
    TxtErrCode::ReleaseInstance();
    texts = TxtErrCode::GetInstance();
    QCOMPARE(texts->GetErrorText(1), QString::fromUtf8("失败。"));
    // The ideographic full stop is dropped like a period.
    QCOMPARE(texts->GetErrorTextInSentence(1), QString::fromUtf8("失败"));
    QCOMPARE(texts->GetErrorTextInSentence(2), QString::fromUtf8("参数无效。请检查。"));
    QCOMPARE(texts->GetErrorTextInSentence(3), QString::fromUtf8("échec du système"));
    QCOMPARE(texts->GetErrorTextInSentence(4), QString::fromUtf8("ωmega"));
    QCOMPARE(texts->GetErrorTextInSentence(-5), QString::fromUtf8("未知错误(-5)"));
    // Code 5 has no entry in the fake translations, so its English source comes through.
    QVERIFY(texts->GetErrorText(5).endsWith('.')); // untranslated messages stay English

    // The translator is a local object and must not stay installed past this function. A failed
    // QCOMPARE returns before this line; the QTranslator destructor then uninstalls it.
    QCoreApplication::removeTranslator(&translator);
}

HALVERN_TEST_GUILESS_MAIN(TstTxtErrCode)
#include "tst_txt_err_code.moc"
} // namespace tst_txt_err_code
