// Pinyin readings: reading the table, readings of texts, and the comparisons.
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "pinyin_manager.h"
#include "test_main.h"
#include "test_site.h"

namespace tst_pinyin_manager {

namespace {

// U+4E01 appears only on a comment line; U+4E8C only after a code point above U+FFFF.
const char kFixture[] = "# Unihan readings\n"
                        "#U+4E01\tkMandarin\tdīng\n"
                        "U+4E2D\tkMandarin\tzhōng\n"
                        "U+4E0A\tkDefinition\tabove\n"
                        "U+56FD\tkMandarin\tguó\n"
                        "U+5927\tkMandarin\tdà\n"
                        "U+5B89\tkMandarin\tān\n"
                        "U+6309\tkMandarin\tàn\n"
                        "U+6B27\tkMandarin\tōu\n"
                        "U+7EFF\tkMandarin\tlǜ\n"
                        "U+5973\tkMandarin\tnǚ\n"
                        "U+5973\tkMandarin\tnǚe\n"
                        "kMandarin\tbad\n"
                        "U+4E00\tkMandarin\n"
                        "U+20000\tkMandarin\thē\n"
                        "U+4E8C\tkMandarin\tèr\n";

QString Zh(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Puts flag and text into one string, "+zhong" for a character with a reading and "-1" for one
// without, so one comparison checks both.
QStringList Texts(const QList<PinyinChar>& readings)
{
    QStringList texts;
    for (const PinyinChar& c : readings)
        texts << (c.found ? "+" : "-") + c.text;
    return texts;
}

} // namespace

class TstPinyinManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void readings_data();
    void readings();
    void caseAndCache();
    void compare_data();
    void compare();
    void compareReadings_data();
    void compareReadings();
    void missingFile();
    void generatedFile();
    void singleton();

private:
    TestSite m_site;
    QTemporaryDir m_dir;
    // Declared last and so destroyed first, while the site and the directory still exist.
    std::unique_ptr<PinyinManager> m_manager;
};

void TstPinyinManager::initTestCase()
{
    QVERIFY(m_site.IsValid());
    QVERIFY(m_dir.isValid());
    QFile file(m_dir.filePath("Unihan_Readings.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kFixture);
    // Closing writes out buffered data; the manager opens the file by name and could otherwise
    // read a shortened table.
    file.close();
    m_manager = std::make_unique<PinyinManager>(file.fileName());
}

void TstPinyinManager::readings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("readings");
    QTest::newRow("tone dropped") << Zh("中") << QStringList{"+zhong"};
    QTest::newRow("two characters") << Zh("中国") << QStringList{"+zhong", "+guo"};
    // Only the tone goes: lǜ becomes lü, not lu, so the two dots survive while the accent is
    // removed.
    QTest::newRow("u with umlaut") << Zh("绿") << QStringList{"+lü"};
    // The fixture gives this character first nǚ and then nǚe, and the second replaces the first.
    QTest::newRow("later line wins") << Zh("女") << QStringList{"+nüe"};
    // A character without a reading is returned as itself with the flag off, so the list still has
    // one entry per character.
    QTest::newRow("comment line skipped") << Zh("丁") << QStringList{"-" + Zh("丁")};
    // Its line is well formed but stands after the one for U+20000, where reading of the table
    // ends. The table must therefore be sorted by code point.
    QTest::newRow("after U+FFFF ignored") << Zh("二") << QStringList{"-" + Zh("二")};
    // The line for U+4E00 has the key but no third field, so it must not produce an empty reading.
    QTest::newRow("line without reading") << Zh("一") << QStringList{"-" + Zh("一")};
    // The fixture has a line that starts with the key and has no code point. If that were read as
    // code point 0, this character would get the reading "bad".
    QTest::newRow("line without code point") << QString(QChar(0)) << QStringList{"-" + QString(QChar(0))};
    // Characters without a reading are lower-cased too, which is what lets names differing only in
    // case share a result.
    QTest::newRow("mixed, lower-cased") << Zh("Cam中1") << QStringList{"-c", "-a", "-m", "+zhong", "-1"};
    QTest::newRow("empty") << QString() << QStringList();
}

void TstPinyinManager::readings()
{
    QFETCH(QString, text);
    QFETCH(QStringList, readings);
    // The list starts with a leftover entry to show that GetPinyin replaces the content and does
    // not append. The row with empty text shows that it is cleared even when there is nothing to
    // add.
    QList<PinyinChar> out{PinyinChar{true, "stale"}};
    m_manager->GetPinyin(text, out);
    QCOMPARE(Texts(out), readings);
}

// A name and the same name in other letter case share one cached reading list; a
// cleared cache computes a new one, with the same readings.
void TstPinyinManager::caseAndCache()
{
    QList<PinyinChar> upper;
    QList<PinyinChar> lower;
    m_manager->GetPinyin(Zh("GATE 中"), upper);
    m_manager->GetPinyin(Zh("gate 中"), lower);
    QCOMPARE(Texts(upper), (QStringList{"-g", "-a", "-t", "-e", "- ", "+zhong"}));
    QCOMPARE(Texts(upper), Texts(lower));
    // Equal addresses mean both lists share one buffer, thus one cache entry. constFirst is needed
    // because a non-const access would detach the list and give it a copy of its own.
    QCOMPARE(&upper.constFirst(), &lower.constFirst());

    m_manager->ClearCache();
    QList<PinyinChar> again;
    m_manager->GetPinyin(Zh("Gate 中"), again);
    QCOMPARE(Texts(again), Texts(lower));
    // lower still holds the old buffer, so its memory cannot have been reused and a different
    // address proves a new computation.
    QVERIFY(&again.constFirst() != &lower.constFirst());
}

// A character with a reading sorts after one without; two with readings compare by reading, two
// without by lower-cased code unit. The first difference decides, and if there is none the shorter
// text comes first.
void TstPinyinManager::compare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("result");
    QTest::newRow("digits before Chinese") << "12" << Zh("中") << -1;
    QTest::newRow("Chinese after digits") << Zh("中") << "12" << 1;
    QTest::newRow("Latin before Chinese") << "Zone" << Zh("大") << -1;
    QTest::newRow("no reading before reading") << Zh("丁") << Zh("安") << -1;
    // By code point the order would be the other way round, as U+5927 is above U+4E2D.
    QTest::newRow("by reading, not code point") << Zh("大") << Zh("中") << -1; // da < zhong
    QTest::newRow("by reading 2") << Zh("欧") << Zh("安") << 1; // ou > an
    // ān and àn both lose their tone and become "an", so two different characters compare as
    // equal.
    QTest::newRow("homophones equal") << Zh("安") << Zh("按") << 0;
    QTest::newRow("homophones, next decides") << Zh("安b") << Zh("按a") << 1;
    QTest::newRow("case ignored") << "Gate"
                                  << "gATE" << 0;
    // Unfolded, "a" (0x61) would come after "B" (0x42); with case ignored it comes before.
    QTest::newRow("code units") << "a"
                                << "B" << -1;
    QTest::newRow("shorter first") << Zh("中") << Zh("中国") << -1;
    QTest::newRow("longer last") << "Cam 1"
                                 << "Cam" << 1;
    QTest::newRow("both empty") << ""
                                << "" << 0;
}

void TstPinyinManager::compare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, result);
    // Tests the exact value, so Compare must return -1, 0 or 1 and not just a number of the right
    // sign.
    QCOMPARE(m_manager->Compare(a, b), result);
}

// Same rules as for Compare, but applied to finished reading lists, so the table is not consulted
// during the comparison.
void TstPinyinManager::compareReadings_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("result");
    QTest::newRow("found is greater") << Zh("中") << "z" << 1;
    QTest::newRow("not found is less") << "z" << Zh("中") << -1;
    QTest::newRow("by reading") << Zh("大") << Zh("中") << -1;
    QTest::newRow("homophones, next decides") << Zh("安1") << Zh("按2") << -1;
    QTest::newRow("shorter first") << Zh("中国") << Zh("中") << 1;
    // Equal because GetPinyin has already lower-cased the "A"; the lists themselves are the same.
    QTest::newRow("equal") << Zh("A中") << Zh("a中") << 0;
}

void TstPinyinManager::compareReadings()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, result);
    QList<PinyinChar> readingsA;
    QList<PinyinChar> readingsB;
    m_manager->GetPinyin(a, readingsA);
    m_manager->GetPinyin(b, readingsB);
    QCOMPARE(m_manager->CompareReadings(readingsA, readingsB), result);
}

// The folder "missing" is never created, so opening fails. The manager must stay usable:
// characters come back without a reading, and the order of 中 and 大 turns round compared with the
// rows above, since only their code units count.
void TstPinyinManager::missingFile()
{
    const QString path = m_dir.filePath("missing/Unihan_Readings.txt");
    PinyinManager empty(path);
    // Checked right after construction, which shows that the table is opened by the constructor
    // and not at the first request.
    QVERIFY(TestSite::Logged(4, QString("Open file [%1] failed").arg(path)));
    QList<PinyinChar> out;
    empty.GetPinyin(Zh("中"), out);
    QCOMPARE(Texts(out), QStringList{"-" + Zh("中")});
    // Every comparison falls back to code-unit order.
    QCOMPARE(empty.Compare(Zh("中"), Zh("大")), -1);
    QCOMPARE(empty.Compare("12", Zh("中")), -1);
}

void TstPinyinManager::generatedFile()
{
    // The file the build makes beside the program from the unicode-data package.
    PinyinManager real(HALVERN_READINGS_FILE);
    // Makes sure the file was really opened; otherwise the failures below would look like wrong
    // readings.
    QVERIFY(!TestSite::Logged(4, QString("Open file [%1] failed").arg(HALVERN_READINGS_FILE)));
    QList<PinyinChar> out;
    real.GetPinyin(Zh("中国更绿"), out);
    QCOMPARE(Texts(out), (QStringList{"+zhong", "+guo", "+geng", "+lü"}));
    // By code point 上 (U+4E0A) comes before 北 (U+5317), so -1 can only come from the readings.
    QCOMPARE(real.Compare(Zh("北京"), Zh("上海")), -1); // bei < shang
    // The digit has no reading and therefore sorts first; the characters after it no longer
    // matter.
    QCOMPARE(real.Compare(Zh("8号门"), Zh("北门")), -1);
}

void TstPinyinManager::singleton()
{
    PinyinManager* instance = PinyinManager::GetInstance();
    QVERIFY(instance);
    QCOMPARE(PinyinManager::GetInstance(), instance);
    PinyinManager::DestroyInstance();
    // Only checks that an instance exists again. Comparing it with the old pointer would prove
    // nothing, as the new object may get the same address.
    QVERIFY(PinyinManager::GetInstance());
    // Removes the instance created by the line above, so none is left behind at exit.
    PinyinManager::DestroyInstance();
}

HALVERN_TEST_GUILESS_MAIN(TstPinyinManager)
#include "tst_pinyin_manager.moc"
} // namespace tst_pinyin_manager
