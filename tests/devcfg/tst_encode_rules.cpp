// The Encoding page's tables and arithmetic on their own: resolution labels, the
// frame-rate list and the bit-rate proposal.
#include <QtTest>

#include "encode_rules.h"
#include "test_main.h"

namespace tst_encode_rules {

using namespace EncodeRules;

// Checks pure functions against fixed expectations, with plain values in and out and no state
// shared between slots. Qt Test runs each slot ending in _data first, then calls its partner once
// per row, so a new case is normally just a new row. The proposal rows pin how a starting rate,
// taken from a base table or else from the current field, is scaled by frame rate, U-Code and
// format and rounded up to a multiple of 128. The last slot feeds results back in to show which
// starting points drift.
class TstEncodeRules : public QObject
{
    Q_OBJECT

private slots:
    void labels_data();
    void labels();
    void frameRates_data();
    void frameRates();
    void proposal_data();
    void proposal();
    void roundUp();
};

void TstEncodeRules::labels_data()
{
    QTest::addColumn<uint>("width");
    QTest::addColumn<uint>("height");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    const struct {
        uint w, h;
        const char* label;
        const char* value;
    } rows[] = {
        {352, 288, "CIF", "352*288"},
        {704, 288, "2CIF", "704*288"},
        {720, 576, "D1", "720*576"},
        {1280, 720, "720P", "1280*720"},
        {1280, 960, "960P", "1280*960"},
        {1280, 1024, "SXGA", "1280*1024"},
        {1600, 1200, "UXGA", "1600*1200"},
        {1920, 1080, "1080P", "1920*1080"},
        {2048, 1560, "3MP", "2048*1560"},
        {2592, 2048, "5MP", "2592*2048"},
        {3840, 2160, "8MP", "3840*2160"},
        // By pixel count: a portrait entry takes the landscape name and value.
        {1080, 1920, "1080P", "1920*1080"},
        {2160, 3840, "8MP", "3840*2160"},
        // Counts outside the table are named by their own size.
        {2048, 1536, "2048*1536", "2048*1536"},
        {1024, 768, "1024*768", "1024*768"},
        {4000, 3000, "4000*3000", "4000*3000"},
        {0, 0, "0*0", "0*0"},
    };
    // The row name is built from the size, so a failure names the resolution. Values must be
    // streamed in the order and types of the columns above; the C strings arrive as QString.
    for (const auto& r : rows)
        QTest::addRow("%ux%u", r.w, r.h) << r.w << r.h << r.label << r.value;
}

void TstEncodeRules::labels()
{
    QFETCH(uint, width);
    QFETCH(uint, height);
    QFETCH(QString, label);
    QFETCH(QString, value);
    const Resolution res = LabelResolution(width, height);
    QCOMPARE(res.label, label);
    QCOMPARE(res.value, value);
}

void TstEncodeRules::frameRates_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QList<int>>("rates");
    QTest::newRow("30") << 30 << QList<int>{1, 3, 5, 6, 8, 10, 12, 15, 20, 25, 30};
    // A limit that is not itself a listed rate cuts the list at the next lower one, so 7 ends at
    // 6.
    QTest::newRow("between rates") << 7 << QList<int>{1, 3, 5, 6};
    QTest::newRow("MJPEG default") << 5 << QList<int>{1, 3, 5};
    QTest::newRow("60") << 60 << QList<int>{1, 3, 5, 6, 8, 10, 12, 15, 20, 25, 30, 50, 60};
    QTest::newRow("above every rate") << 1000 << QList<int>{1, 3, 5, 6, 8, 10, 12, 15, 20, 25, 30, 50, 60};
    QTest::newRow("1") << 1 << QList<int>{1};
    // Zero and negative limits give an empty list, not a fallback rate.
    QTest::newRow("0") << 0 << QList<int>{};
    QTest::newRow("negative") << -3 << QList<int>{};
}

void TstEncodeRules::frameRates()
{
    QFETCH(int, limit);
    QFETCH(QList<int>, rates);
    QCOMPARE(FrameRates(limit), rates);
}

void TstEncodeRules::proposal_data()
{
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("ucode");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("expected");
    // Format: 0 MJPEG, 1 H.264, 2 H.265, -1 none; U-Code 0 off, 1 basic, 2 advanced, -1 none.
    QTest::newRow("1080P 25 fps") << "1920*1080" << 0 << 25 << 0 << 1 << 4096;
    QTest::newRow("1080P 15 fps") << "1920*1080" << 0 << 15 << 0 << 1 << 2048;
    QTest::newRow("1080P 50 fps") << "1920*1080" << 0 << 50 << 0 << 1 << 6144;
    QTest::newRow("1080P basic") << "1920*1080" << 0 << 25 << 1 << 1 << 3072;
    // D1 starts at 1024, whatever the field's 999 says. 50 fps makes it 1536, basic U-Code takes
    // three quarters, 1152, and H.265 halves that to 576, which rounds up to 640.
    QTest::newRow("worked example D1 50 fps basic H.265") << "720*576" << 999 << 50 << 1 << 2 << 640;
    QTest::newRow("CIF low rate basic H.265") << "352*288" << 5000 << 1 << 1 << 2 << 128;
    QTest::newRow("CIF high rate advanced") << "352*288" << 5000 << 60 << 2 << 1 << 128;
    QTest::newRow("CIF MJPEG") << "352*288" << 0 << 30 << -1 << 0 << 128;
    QTest::newRow("8MP basic keeps") << "3840*2160" << 0 << 25 << 1 << 1 << 8192;
    QTest::newRow("8MP advanced halves") << "3840*2160" << 0 << 25 << 2 << 1 << 4096;
    // Basic U-Code leaves this size unreduced, as it does 8MP: 1000 only rounds up to 1024. The
    // next row does take the three quarters, 750, and rounds to 768.
    QTest::newRow("4000*3000 basic keeps the field") << "4000*3000" << 1000 << 25 << 1 << 1 << 1024;
    QTest::newRow("outside the table basic") << "1024*768" << 1000 << 25 << 1 << 1 << 768;
    // This size has a label, 3MP, but no base rate, so the field's 3000 is the start and rounds up
    // to 3072.
    QTest::newRow("3MP from the field") << "2048*1560" << 3000 << 20 << 0 << 1 << 3072;
    // The reverse of the row above: no label, but a base rate. With the field at 0, the nonzero
    // result can only come from the table.
    QTest::newRow("2048*1536 in the base table") << "2048*1536" << 0 << 25 << 0 << 2 << 2560;
    // This row and the next six fix the frame-rate edges: below 20 halves, 20 to 30 keeps, 31 to
    // 60 adds half, and above 60 keeps again.
    QTest::newRow("no frame rate halves") << "1280*720" << 0 << 0 << 0 << 1 << 1024;
    QTest::newRow("19 fps halves") << "1280*960" << 0 << 19 << 0 << 1 << 1024;
    QTest::newRow("20 fps keeps") << "1280*960" << 0 << 20 << 0 << 1 << 2048;
    QTest::newRow("30 fps keeps") << "1280*1024" << 0 << 30 << -1 << -1 << 2048;
    QTest::newRow("31 fps raises") << "704*288" << 0 << 31 << 0 << 1 << 1536;
    QTest::newRow("60 fps raises") << "720*576" << 0 << 60 << 0 << 1 << 1536;
    QTest::newRow("above 60 keeps") << "720*576" << 0 << 61 << 0 << 1 << 1024;
    QTest::newRow("UXGA 12 fps advanced H.265") << "1600*1200" << 0 << 12 << 2 << 2 << 512;
    QTest::newRow("5MP 25 fps H.265") << "2592*2048" << 0 << 25 << 0 << 2 << 3072;
    QTest::newRow("outside the table rounds up") << "1000*1000" << 129 << 25 << 0 << 1 << 256;
    // Zero stays zero, since rounding up does not lift it to 128.
    QTest::newRow("outside the table empty field") << "1000*1000" << 0 << 25 << 0 << 1 << 0;
    QTest::newRow("no resolution") << "" << 700 << 10 << 0 << 1 << 384;
    // The lookup is by exact text, so a capital X misses the table and the field's 300 is used,
    // giving 384.
    QTest::newRow("case matters") << "1920X1080" << 300 << 25 << 0 << 1 << 384;
}

void TstEncodeRules::proposal()
{
    QFETCH(QString, resolution);
    QFETCH(int, current);
    QFETCH(int, fps);
    QFETCH(int, ucode);
    QFETCH(int, format);
    QFETCH(int, expected);
    QCOMPARE(ProposeBitRate(resolution, current, fps, ucode, format), expected);
    // A negative base rate means the resolution is not in the table. For those that are, a
    // different field value must not change the proposal.
    if (BaseBitRate(resolution) >= 0)
        QCOMPARE(ProposeBitRate(resolution, current + 777, fps, ucode, format), expected);
}

// A value outside the base table takes the factors again at each proposal.
void TstEncodeRules::roundUp()
{
    QCOMPARE(RoundUp128(0), 0);
    QCOMPARE(RoundUp128(1), 128);
    QCOMPARE(RoundUp128(128), 128);
    QCOMPARE(RoundUp128(129), 256);
    QCOMPARE(RoundUp128(16383), 16384);
    int b = 4000;
    QList<int> seen;
    // Each pass halves for 15 fps: 4000 gives 2000, rounded up to 2048, then 1024, then 512.
    for (int i = 0; i < 3; ++i) {
        b = ProposeBitRate(QStringLiteral("2048*1560"), b, 15, 0, 1);
        seen << b;
    }
    // The parentheses around the braces keep the macro from splitting the list at its commas.
    QCOMPARE(seen, QList<int>({2048, 1024, 512}));
    // With a base rate the same 4000 is ignored: 4096 halves to 2048, however often it is
    // proposed.
    QCOMPARE(ProposeBitRate(QStringLiteral("1920*1080"), 4000, 15, 0, 1), 2048);
}

HALVERN_TEST_APPLESS_MAIN(TstEncodeRules)
#include "tst_encode_rules.moc"
} // namespace tst_encode_rules
