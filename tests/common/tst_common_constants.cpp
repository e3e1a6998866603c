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
    void colorTable();
    void speedTables_data();
    void speedTables();
    void fileNameChars();
};

// A sample of entries; equal colours under different indexes stay separate entries.
void TstCommonConstants::colors_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("color");
    QTest::newRow("0 first") << 0 << QColor("#344257");
    QTest::newRow("1 current row") << 1 << QColor("#4f6381");
    QTest::newRow("7 row text") << 7 << QColor("#ffffff");
    QTest::newRow("13") << 13 << QColor("#c33333");
    QTest::newRow("28") << 28 << QColor("#5e6a7a");
    QTest::newRow("37 same as 13") << 37 << QColor("#c33333");
    QTest::newRow("53 light grey") << 53 << QColor("#c0c0c0");
    QTest::newRow("59 transparent") << 59 << QColor(0, 0, 0, 0);
    QTest::newRow("62 same as 0") << 62 << QColor("#344257");
    QTest::newRow("77") << 77 << QColor("#00ff00");
    QTest::newRow("99") << 99 << QColor("#b6babd");
    QTest::newRow("103") << 103 << QColor("#0ef409");
    QTest::newRow("106 cell line") << 106 << QColor("#263040");
    QTest::newRow("108 last") << 108 << QColor("#ff0000");
}

void TstCommonConstants::colors()
{
    QFETCH(int, index);
    QFETCH(QColor, color);
    QCOMPARE(UI_COLOR_TABLE[index].rgba(), color.rgba());
}

// 109 entries, every one opaque RGB but the transparent entry 59.
void TstCommonConstants::colorTable()
{
    QCOMPARE(int(sizeof(UI_COLOR_TABLE) / sizeof(UI_COLOR_TABLE[0])), 109);
    for (int index = 0; index < 109; ++index) {
        QVERIFY2(UI_COLOR_TABLE[index].isValid(), qPrintable(QString::number(index)));
        QCOMPARE(UI_COLOR_TABLE[index].spec(), QColor::Rgb);
        QCOMPARE(UI_COLOR_TABLE[index].alpha(), index == 59 ? 0 : 255);
    }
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
