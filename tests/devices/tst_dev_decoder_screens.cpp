// The decoding-device page with decoders and discovery results, and the decoder dialog
// in both modes, on a real X server with the shipped style sheet.
#include <QAbstractItemView>
#include <QDir>
#include <QThreadPool>
#include <QtTest>

#include "client_codes.h"
#include "decoder_dev_model_ex.h"
#include "dev_decoder.h"
#include "dev_decoder_info.h"
#include "dev_fixture.h"
#include "dev_page_screens.h"
#include "dev_search_form.h"
#include "test_main.h"

namespace tst_dev_decoder_screens {

namespace {

// Drives the decoder page and its dialog against one simulated site and leaves a picture of each
// state. The page test puts two made-up decoders on the discovery network, waits until the search
// table lists at least two rows, then ticks a row and shoots. The dialog test needs no discovery:
// it shoots one dialog given no device and one given a device read from the site. Both tests rely
// on the login done in initTestCase.
CDiscoveryBean FoundDc(const char* address, const char* serial)
{
    CDiscoveryBean b;
    b.strAddress = address;
    b.strSerial = serial;
    b.strModel = "KD-9";
    b.strLineCode = "KVJ";
    b.nPort = 82;
    return b;
}

} // namespace

class TstDevDecoderScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void page();
    void dialog();

private:
    // Owned here: made once for the whole class, deleted in cleanupTestCase. It stays null if a
    // check before its creation fails, and deleting null does nothing.
    TestSite* m_site = nullptr;
};

void TstDevDecoderScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
}

void TstDevDecoderScreens::cleanupTestCase()
{
    // The order matters: pool work ends first, then the events it may have left are flushed, and
    // only then does the site go.
    QThreadPool::globalInstance()->waitForDone(kServiceWaitMs);
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_site;
}

void TstDevDecoderScreens::page()
{
    // Set before the page exists, so its first search can already find both decoders.
    SimControl::SetDiscoveryNetwork({FoundDc("10.30.0.11", "DCA"), FoundDc("10.30.0.12", "DCB")});
    DevDecoder page;
    DevSearchForm* search = page.findChild<DevSearchForm*>("oSearch");
    search->SetCycleInterval(3600000);
    page.InitPermission();
    page.resize(1240, 760);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    SettlePage();
    // Rows arrive asynchronously. The macro keeps events running and retries until the count is
    // reached or the time is up.
    QTRY_VERIFY_WITH_TIMEOUT(
        search->findChild<QAbstractItemView*>("oOnlineEnctableView")->model()->rowCount() >= 2, kServiceWaitMs);
    page.Model()->setData(page.Model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    ShootPage(&page, "dev_decoder_page", {"10.30.0.11"});
}

void TstDevDecoderScreens::dialog()
{
    DevDecoderInfo add;
    // A null device gives the add form; the second dialog below gets a device and becomes the edit
    // form.
    add.SetDeviceInfo(nullptr);
    add.show();
    QVERIFY(QTest::qWaitForWindowExposed(&add));
    ShootPage(&add, "dev_decoder_info_add", {"Device Info", "Add"});
    CDeviceBean dev;
    QCOMPARE(Svc()->DevGetElement(23, dev), 0);
    // Declared after dev, so it is destroyed first and the pointer it is given stays valid for its
    // whole life.
    DevDecoderInfo edit;
    edit.SetDeviceInfo(&dev);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    ShootPage(&edit, "dev_decoder_info_edit", {"Device Info", QString::fromStdString(dev.strName)});
}

HALVERN_TEST_MAIN(TstDevDecoderScreens)
#include "tst_dev_decoder_screens.moc"
} // namespace tst_dev_decoder_screens
