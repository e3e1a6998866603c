// The output format dialog on the stand-in: the format texts, the channel's formats in
// ascending order, a preselected format the channel lacks, OK and a failed channel read.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "decoder_chnconfig.h"
#include "test_main.h"
#include "wall_config_fixture.h"

namespace tst_decoder_chnconfig {

using namespace WallConfigFixture;

// Drives the dialog through its public calls and its child widgets, which are found by object
// name. init() gives each test a new logged-in site with one loaded decoder, device 20 "Dec". A
// test then builds its own dialog, passes a channel and a format number to SetChannel(), and
// checks the combo box against GetResolution(), which can differ when the channel lacks the format
// or has none.
class TstDecoderChnConfig : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void formatTexts_data();
    void formatTexts();
    void sortedFormats();
    void formatNotListed();
    void emptyListOk();
    void failedRead();

private:
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstDecoderChnConfig::init()
{
    m_site = std::make_unique<TestSite>();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    // Output 1 lists its formats out of order (20, 2, 13), so sortedFormats() can tell sorting
    // from plain copying. Output 2 has an empty list for emptyListOk() and failedRead().
    QVERIFY(LoadDecoders(*m_dir, {Decoder(20, "Dec", 4, 0, {"[20, 2, 13]x1", "[]x1"})}));
}

void TstDecoderChnConfig::cleanup()
{
    // Runs after a failed test too. A failing check leaves failedRead() early, before its own
    // ClearForced(), and the forced result would otherwise reach the next test.
    SimControl::ClearForced();
    m_dir.reset();
    m_site.reset();
}

void TstDecoderChnConfig::formatTexts_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");
    const char* texts[] = {"720*486/30Hz", "720*576/25Hz", "1024*768/60Hz", "1280*720/24Hz", "1280*720/25Hz",
        "1280*720/30Hz", "1280*720/50Hz", "1280*720/60Hz", "1280*1024/60Hz", "1360*768/60Hz", "1400*1050/60Hz",
        "1440*900/60Hz", "1600*1200/60Hz", "1920*1080/24Hz(1080P)", "1920*1080/25Hz(1080P)", "1920*1080/30Hz(1080P)",
        "1920*1080/48Hz(1080I)", "1920*1080/50Hz(1080I)", "1920*1080/50Hz(1080P)", "1920*1080/60Hz(1080I)",
        "1920*1080/60Hz(1080P)", "1920*1200/60Hz", "2048*1536/60Hz", "2560*1600/60Hz", "2560*1440/60Hz",
        "3840*2160/30Hz", "3840*2160/60Hz"};
    // The position in the table is the format number, so the order of the texts matters: index 2
    // is "1024*768/60Hz", index 13 "1920*1080/24Hz(1080P)", index 20 "1920*1080/60Hz(1080P)".
    // sortedFormats() relies on the same numbers.
    for (int f = 0; f < 27; ++f)
        QTest::addRow("%d", f) << f << QString::fromLatin1(texts[f]);
    // The first number past the table (0 to 26). It is also what GetResolution() returns before a
    // channel is set, see formatNotListed().
    QTest::newRow("27") << 27 << QString();
    QTest::newRow("-1") << -1 << QString();
    QTest::newRow("large") << 1000 << QString();
}

void TstDecoderChnConfig::formatTexts()
{
    QFETCH(int, format);
    QFETCH(QString, text);
    DecoderChnConfig::GetResolutionText(0); // a previous text must not survive
    const QString logLine = QStringLiteral("Invalid video fmt [%1]").arg(format);
    // Counted before and after the call, so lines already in the log do not disturb the result.
    const int before = LogCount(logLine);
    QCOMPARE(DecoderChnConfig::GetResolutionText(format), text);
    // The empty text doubles as the mark of an unknown format: such a number must add exactly one
    // log line, a known one none.
    QCOMPARE(LogCount(logLine) - before, text.isEmpty() ? 1 : 0);
}

void TstDecoderChnConfig::sortedFormats()
{
    DecoderChnConfig dlg;
    dlg.SetChannel(MakeChnId(20, 1), 13);
    auto* combo = dlg.findChild<QComboBox*>(QStringLiteral("cbxReso"));
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    // Formats 2, 13 and 20 in ascending number; the order of the loaded list would have put 20
    // first.
    QCOMPARE(items, QStringList({"1024*768/60Hz", "1920*1080/24Hz(1080P)", "1920*1080/60Hz(1080P)"}));
    // The item data carries the format number, so the preselected 13 is found by number, here at
    // index 1.
    QCOMPARE(combo->currentData().toInt(), 13);
    QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("decoder"))->text(), QStringLiteral("Dec"));
    QVERIFY(!dlg.findChild<QLineEdit*>(QStringLiteral("channel"))->text().isEmpty());
    QCOMPARE(dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->text(), QStringLiteral("OK"));
    // OK takes the current item.
    combo->setCurrentIndex(2);
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // Index 2 holds format 20, which replaces the 13 passed to SetChannel().
    QCOMPARE(dlg.GetResolution(), 20);
}

void TstDecoderChnConfig::formatNotListed()
{
    DecoderChnConfig dlg;
    QCOMPARE(dlg.GetResolution(), 27);
    dlg.SetChannel(MakeChnId(20, 1), 8);
    // Format 8 is not among 20, 2 and 13, so no item is current. GetResolution() still reports the
    // 8 it was given, and Cancel leaves it untouched.
    QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("cbxReso"))->currentIndex(), -1);
    QCOMPARE(dlg.GetResolution(), 8);
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(dlg.GetResolution(), 8);
}

void TstDecoderChnConfig::emptyListOk()
{
    DecoderChnConfig dlg;
    dlg.SetChannel(MakeChnId(20, 2), 20);
    QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("cbxReso"))->count(), 0);
    QCOMPARE(dlg.GetResolution(), 20);
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    // There is no current item to take, so OK replaces the preset 20 with 0.
    QCOMPARE(dlg.GetResolution(), 0);
}

void TstDecoderChnConfig::failedRead()
{
    DecoderChnConfig dlg;
    // This successful read sets the state that the two refused ones below must leave alone: three
    // items, format 2 current.
    dlg.SetChannel(MakeChnId(20, 1), 2);
    SimControl::ForceResult("GetChnInfo", 8);
    dlg.SetChannel(MakeChnId(20, 2), 13);
    // Output 2 would have emptied the list and 13 would be the new format. Three items and format
    // 2 show that neither half of the refused call was applied.
    QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("cbxReso"))->count(), 3);
    QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("cbxReso"))->currentData().toInt(), 2);
    QCOMPARE(dlg.GetResolution(), 2);
    // An unknown channel is refused by the library the same way.
    SimControl::ClearForced();
    // The loaded decoder has two outputs, so number 9 does not exist. The forced result is cleared
    // first, so that the refusal is the library's own.
    dlg.SetChannel(MakeChnId(20, 9), 13);
    QCOMPARE(dlg.GetResolution(), 2);
}

HALVERN_TEST_MAIN(TstDecoderChnConfig)
#include "tst_decoder_chnconfig.moc"
} // namespace tst_decoder_chnconfig
