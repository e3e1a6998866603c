// The shared constant tables: colours, playback-speed labels and codes, file-name characters.
#include <QColor>
#include <QtTest>

#include "color_table.h"
#include "common_constants.h"

namespace {

QStringList Labels(const QString* table, int size)
{
    QStringList labels;
    for (int i = 0; i < size; ++i)
        labels << table[i];
    return labels;
}

QList<int> Codes(const int* table, int size)
{
    QList<int> codes;
    for (int i = 0; i < size; ++i)
        codes << table[i];
    return codes;
}

} // namespace

Q_DECLARE_METATYPE(QList<int>)

class TstCommonConstants : public QObject
{
    Q_OBJECT
private slots:
    void colors_data();
    void colors();
    void speedTables_data();
    void speedTables();
    void fileNameChars();
};

void TstCommonConstants::colors_data()
{
    QCOMPARE(int(sizeof(UI_COLOR_TABLE) / sizeof(UI_COLOR_TABLE[0])), 109);
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("color");
    QTest::newRow("0") << 0 << QColor("#344257");
    QTest::newRow("1") << 1 << QColor("#4f6381");
    QTest::newRow("2") << 2 << QColor("#5a7091");
    QTest::newRow("3") << 3 << QColor("#404d61");
    QTest::newRow("4") << 4 << QColor("#339cff");
    QTest::newRow("5") << 5 << QColor("#4cafff");
    QTest::newRow("6") << 6 << QColor("#252f3f");
    QTest::newRow("7") << 7 << QColor("#ffffff");
    QTest::newRow("8") << 8 << QColor("#939fb1");
    QTest::newRow("9") << 9 << QColor("#c8c8c8");
    QTest::newRow("10") << 10 << QColor("#ffffff");
    QTest::newRow("11") << 11 << QColor("#ffb94b");
    QTest::newRow("12") << 12 << QColor("#192433");
    QTest::newRow("13") << 13 << QColor("#c33333");
    QTest::newRow("14") << 14 << QColor("#339cff");
    QTest::newRow("15") << 15 << QColor("#646464");
    QTest::newRow("16") << 16 << QColor("#1b2738");
    QTest::newRow("17") << 17 << QColor("#000000");
    QTest::newRow("18") << 18 << QColor("#000000");
    QTest::newRow("19") << 19 << QColor("#374457");
    QTest::newRow("20") << 20 << QColor("#000000");
    QTest::newRow("21") << 21 << QColor("#6f7b8c");
    QTest::newRow("22") << 22 << QColor("#ffffff");
    QTest::newRow("23") << 23 << QColor("#ffffff");
    QTest::newRow("24") << 24 << QColor("#233f62");
    QTest::newRow("25") << 25 << QColor("#000000");
    QTest::newRow("26") << 26 << QColor("#000000");
    QTest::newRow("27") << 27 << QColor("#5e6a7a");
    QTest::newRow("28") << 28 << QColor("#5e6a7a");
    QTest::newRow("29") << 29 << QColor("#263040");
    QTest::newRow("30") << 30 << QColor("#ffd493");
    QTest::newRow("31") << 31 << QColor("#000000");
    QTest::newRow("32") << 32 << QColor("#ffd493");
    QTest::newRow("33") << 33 << QColor("#7a5ae0");
    QTest::newRow("34") << 34 << QColor("#4d97e4");
    QTest::newRow("35") << 35 << QColor("#4d97e4");
    QTest::newRow("36") << 36 << QColor("#263040");
    QTest::newRow("37") << 37 << QColor("#c33333");
    QTest::newRow("38") << 38 << QColor("#cc5050");
    QTest::newRow("39") << 39 << QColor("#8bd86d");
    QTest::newRow("40") << 40 << QColor("#ffb94b");
    QTest::newRow("41") << 41 << QColor("#c0c0c0");
    QTest::newRow("42") << 42 << QColor("#ff6600");
    QTest::newRow("43") << 43 << QColor("#0a7ea2");
    QTest::newRow("44") << 44 << QColor("#263040");
    QTest::newRow("45") << 45 << QColor("#0f1721");
    QTest::newRow("46") << 46 << QColor("#152132");
    QTest::newRow("47") << 47 << QColor("#080808");
    QTest::newRow("48") << 48 << QColor("#0c0c0c");
    QTest::newRow("49") << 49 << QColor("#1c1c1c");
    QTest::newRow("50") << 50 << QColor("#ffffff");
    QTest::newRow("51") << 51 << QColor("#ff0000");
    QTest::newRow("52") << 52 << QColor("#f7ff57");
    QTest::newRow("53") << 53 << QColor("#c0c0c0");
    QTest::newRow("54") << 54 << QColor("#344257");
    QTest::newRow("55") << 55 << QColor("#7ec036");
    QTest::newRow("56") << 56 << QColor("#ffb94b");
    QTest::newRow("57") << 57 << QColor("#ffffff");
    QTest::newRow("58") << 58 << QColor("#939fb1");
    QTest::newRow("59") << 59 << QColor(0, 0, 0, 0);
    QTest::newRow("60") << 60 << QColor("#438de0");
    QTest::newRow("61") << 61 << QColor("#344257");
    QTest::newRow("62") << 62 << QColor("#344257");
    QTest::newRow("63") << 63 << QColor("#263040");
    QTest::newRow("64") << 64 << QColor("#3597e8");
    QTest::newRow("65") << 65 << QColor("#81a2c9");
    QTest::newRow("66") << 66 << QColor("#81a2c9");
    QTest::newRow("67") << 67 << QColor("#293a4c");
    QTest::newRow("68") << 68 << QColor("#0f1721");
    QTest::newRow("69") << 69 << QColor("#0f1721");
    QTest::newRow("70") << 70 << QColor("#293a4c");
    QTest::newRow("71") << 71 << QColor("#282828");
    QTest::newRow("72") << 72 << QColor("#93a0b1");
    QTest::newRow("73") << 73 << QColor("#eeeeee");
    QTest::newRow("74") << 74 << QColor("#ff0000");
    QTest::newRow("75") << 75 << QColor("#3366cc");
    QTest::newRow("76") << 76 << QColor("#ff0000");
    QTest::newRow("77") << 77 << QColor("#00ff00");
    QTest::newRow("78") << 78 << QColor("#e1e1e1");
    QTest::newRow("79") << 79 << QColor("#0000ff");
    QTest::newRow("80") << 80 << QColor("#000000");
    QTest::newRow("81") << 81 << QColor("#b6d9e9");
    QTest::newRow("82") << 82 << QColor("#d4eaf4");
    QTest::newRow("83") << 83 << QColor("#f4f5f7");
    QTest::newRow("84") << 84 << QColor("#d5d9dc");
    QTest::newRow("85") << 85 << QColor("#000000");
    QTest::newRow("86") << 86 << QColor("#dce1e4");
    QTest::newRow("87") << 87 << QColor("#3f4447");
    QTest::newRow("88") << 88 << QColor("#b2b6b9");
    QTest::newRow("89") << 89 << QColor("#ffffff");
    QTest::newRow("90") << 90 << QColor("#c9e2fe");
    QTest::newRow("91") << 91 << QColor("#999999");
    QTest::newRow("92") << 92 << QColor("#4d5766");
    QTest::newRow("93") << 93 << QColor("#ffffff");
    QTest::newRow("94") << 94 << QColor("#152132");
    QTest::newRow("95") << 95 << QColor("#8ac9e5");
    QTest::newRow("96") << 96 << QColor("#b6d9e9");
    QTest::newRow("97") << 97 << QColor("#d4eaf4");
    QTest::newRow("98") << 98 << QColor("#ffffff");
    QTest::newRow("99") << 99 << QColor("#b6babd");
    QTest::newRow("100") << 100 << QColor("#282828");
    QTest::newRow("101") << 101 << QColor("#192433");
    QTest::newRow("102") << 102 << QColor("#0ef409");
    QTest::newRow("103") << 103 << QColor("#0ef409");
    QTest::newRow("104") << 104 << QColor("#ffffff");
    QTest::newRow("105") << 105 << QColor("#0f1721");
    QTest::newRow("106") << 106 << QColor("#263040");
    QTest::newRow("107") << 107 << QColor("#3e3e3e");
    QTest::newRow("108") << 108 << QColor("#ff0000");
}

void TstCommonConstants::colors()
{
    QFETCH(int, index);
    QFETCH(QColor, color);
    QCOMPARE(UI_COLOR_TABLE[index].spec(), QColor::Rgb);
    QCOMPARE(UI_COLOR_TABLE[index].rgba(), color.rgba());
    QCOMPARE(UI_COLOR_TABLE[index].alpha(), index == 59 ? 0 : 255);
}

void TstCommonConstants::speedTables_data()
{
    const QStringList twelve{"-16", "-8", "-4", "-2", "-1", "1/4", "1/2", "1", "2", "4", "8", "16"};
    const QList<int> playbackCodes{304, 303, 105, 104, 103, 1, 2, 3, 4, 5, 203, 204};

    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QStringList>("expectedLabels");
    QTest::addColumn<QList<int>>("expectedCodes");
    QTest::addColumn<int>("normalPosition");

    QTest::newRow("playback") << Labels(PLAYBACK_SPEED_TEXT, 12) << Codes(PLAYBACK_SPEED_VALUE, 12) << twelve
                              << playbackCodes << 7;
    QTest::newRow("sync") << Labels(SYNC_PLAYBACK_SPEED_TEXT, 12) << Codes(SYNC_PLAYBACK_SPEED_VALUE, 12) << twelve
                          << playbackCodes << 7;
    QTest::newRow("wall") << Labels(WALL_PLAYBACK_SPEED_TEXT, 12) << Codes(WALL_PLAYBACK_SPEED_VALUE, 12) << twelve
                          << QList<int>{304, 303, 302, 104, 103, 1, 2, 3, 4, 202, 203, 204} << 7;
    QTest::newRow("forward") << Labels(FORWARD_SPEED_TEXT, 5) << Codes(FORWARD_SPEED_VALUE, 5)
                             << QStringList{"1", "2", "4", "8", "16"} << QList<int>{3, 4, 5, 6, 7} << 0;
}

void TstCommonConstants::speedTables()
{
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, codes);
    QFETCH(QStringList, expectedLabels);
    QFETCH(QList<int>, expectedCodes);
    QFETCH(int, normalPosition);
    QCOMPARE(labels, expectedLabels);
    QCOMPARE(codes, expectedCodes);
    // Code 3 (normal speed) sits under label "1".
    QCOMPARE(codes.indexOf(3), normalPosition);
    QCOMPARE(labels.at(normalPosition), QString("1"));
}

void TstCommonConstants::fileNameChars()
{
    QCOMPARE(QString::fromStdString(INVALID_FILENAME_CHARS), QString("\\/:*?\"<>|"));
    QCOMPARE(INVALID_FILENAME_CHARS.size(), size_t(9));
}

QTEST_GUILESS_MAIN(TstCommonConstants)
#include "tst_common_constants.moc"
