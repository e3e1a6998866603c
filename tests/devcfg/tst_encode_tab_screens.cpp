// The configuration dialog's Encoding tab for a camera and for a recorder on a real X
// server with the shipped style sheet, kept as PNGs (the Chinese run shoots them again).
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "cfg_fixture.h"
#include "dev_encode_cfg.h"
#include "notices.h"
#include "screen_shot.h"
#include "test_main.h"

namespace tst_encode_tab_screens {

using namespace CfgFixture;

namespace {

const long long kNvrA = 1;
const long long kIpcGate = 3;

// How many colours a part of the picture shows.
int Colours(const QImage& image, const QRect& area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

} // namespace

class TstEncodeTabScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void encodingTab_data();
    void encodingTab();
    void outOfRangeRefused();

private:
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

void TstEncodeTabScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    UseSmallMediaClips();
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices = new Notices;
}

void TstEncodeTabScreens::cleanupTestCase()
{
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_notices;
    delete m_site;
}

void TstEncodeTabScreens::encodingTab_data()
{
    QTest::addColumn<long long>("device");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("third");
    QTest::newRow("IPC-Gate") << kIpcGate << "dev_cfg_encoding_camera" << true;
    QTest::newRow("NVR-A") << kNvrA << "dev_cfg_encoding_recorder" << false;
}

// The camera shows three columns (its sub stream in U-Code basic mode, rows hidden);
// the recorder two, the third column's place empty.
void TstEncodeTabScreens::encodingTab()
{
    QFETCH(long long, device);
    QFETCH(QString, name);
    QFETCH(bool, third);
    CDevEncodeCfg dlg;
    dlg.SetDeviceInfo(Device(device));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* tabs = dlg.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    tabs->setCurrentIndex(1);
    auto* thirdGroup = dlg.findChild<QGroupBox*>(QStringLiteral("oThirdGroup"));
    QCOMPARE(thirdGroup->isVisible(), third);
    QVERIFY(!dlg.findChild<QComboBox*>(QStringLiteral("oResolutionCombo_1"))->currentText().isEmpty());
    const QImage shot = ShootScreen(&dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), name);
    QVERIFY(HasContent(shot));
    // The third column: filled for the camera, plain page for the recorder.
    QWidget* column = thirdGroup->parentWidget();
    const QRect area(column->mapTo(&dlg, QPoint(0, 0)) + QPoint(4, 4), QSize(column->width() - 8, 300));
    const int colours = Colours(shot, area.intersected(shot.rect()));
    if (third)
        QVERIFY2(colours > 10, qPrintable(QString::number(colours)));
    else
        QVERIFY2(colours <= 2, qPrintable(QString::number(colours)));
}

// A bit rate above the range stays as typed after Save, which names the range instead.
void TstEncodeTabScreens::outOfRangeRefused()
{
    CDevEncodeCfg dlg;
    dlg.SetDeviceInfo(Device(kNvrA));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
    auto* bitRate = dlg.findChild<QLineEdit*>(QStringLiteral("oBitRatioEdit_1"));
    QVERIFY(bitRate);
    bitRate->setText(QStringLiteral("99999"));
    emit bitRate->editingFinished();
    const int before = m_notices->texts.size();
    dlg.findChild<QPushButton*>(QStringLiteral("oEncodeCfgBtn"))->click();
    m_notices->Settle(before + 1);
    QCOMPARE(m_notices->texts.last(), QCoreApplication::translate("CDevEncodeCfg", "%1: %2 must be from %3 to %4.")
                                          .arg(QCoreApplication::translate("CDevEncodeCfg", "Main Stream"),
                                              QCoreApplication::translate("CDevEncodeCfg", "Bit Rate(Kbps)"))
                                          .arg(128)
                                          .arg(16384));
    QCOMPARE(bitRate->text(), QStringLiteral("99999"));
    QVERIFY(HasContent(ShootScreen(&dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("dev_cfg_encoding_out_of_range"))));
}

HALVERN_TEST_MAIN(TstEncodeTabScreens)
#include "tst_encode_tab_screens.moc"
} // namespace tst_encode_tab_screens
