// The OSD page of a camera on a real X server with the shipped style sheet: its areas
// drawn on the moving preview, one dragged with the mouse, and a picture of the page.
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QThreadPool>
#include <QtTest>

#include "cfg_fixture.h"
#include "client_codes.h"
#include "dev_encode_cfg.h"
#include "notices.h"
#include "screen_shot.h"
#include "test_main.h"
#include "video_widget.h"

namespace tst_dev_osd_screens {

using namespace CfgFixture;

namespace {

const long long kIpcGate = 3;

void Mouse(QWidget* w, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

class TstDevOsdScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cameraOsdPage();

private:
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

void TstDevOsdScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    UseSmallMediaClips();
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices = new Notices;
}

void TstDevOsdScreens::cleanupTestCase()
{
    QThreadPool::globalInstance()->waitForDone(kServiceWaitMs);
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_notices;
    delete m_site;
}

void TstDevOsdScreens::cameraOsdPage()
{
    auto* dlg = new CDevEncodeCfg;
    dlg->SetDeviceInfo(Device(kIpcGate));
    dlg->OfferOsdPageForTest();
    dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    dlg->findChild<QTabWidget*>("tabWidget")->setCurrentIndex(2);
    auto* preview = dlg->findChild<CVideoWidget*>("oLivePlayWidget");
    void* wnd = reinterpret_cast<void*>(preview->winId());
    // The surface draws the shown areas on the moving picture and gives them their extent.
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(wnd) > 2 && preview->Area(0).right > preview->Area(0).left
            && preview->Area(1).right > preview->Area(1).left, kServiceWaitMs);
    QCOMPARE(preview->Area(0).text, QCoreApplication::translate("CDevEncodeCfg", "Area%1").arg(1));
    QCOMPARE(preview->Area(2).right, preview->Area(2).left - 1);

    auto* table = dlg->findChild<QTableWidget*>("tableWidget");
    // Row 0 is selected by the fill, without the area group: another row, then row 0.
    table->selectRow(1);
    table->selectRow(0);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QCoreApplication::translate("CDevEncodeCfg", "No."));
    if (!ShotLanguage().isEmpty())
        QVERIFY(table->horizontalHeaderItem(2)->text() != QStringLiteral("Overlay OSD Content"));

    // A drag of area 1 with the mouse sends its new place once and shows it in X and Y.
    SimControl::ClearCalls();
    const QPoint inside(preview->Area(0).left + 2, preview->Area(0).top + 2);
    Mouse(preview, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    Mouse(preview, QEvent::MouseMove, inside + QPoint(60, 40), Qt::NoButton, Qt::LeftButton);
    Mouse(preview, QEvent::MouseButtonRelease, inside + QPoint(60, 40), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(ArgsOf("DevSetOsdContentInfo").size(), 1);
    const QPoint moved = preview->DevicePosition(0);
    QCOMPARE(dlg->findChild<QLineEdit*>("XAxisEdit")->text(), QString::number(moved.x()));
    QCOMPARE(dlg->findChild<QLineEdit*>("YAxisEdit")->text(), QString::number(moved.y()));
    tagOsdContent stored{};
    QCOMPARE(Svc()->DevGetOsdContentInfo(Chn(kIpcGate, 1), stored), 0);
    QCOMPARE(QPoint(int(stored.areas[0].x), int(stored.areas[0].y)), moved);

    const int frames = int(SimControl::RenderedFrames(wnd));
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(wnd) > frames + 2, kServiceWaitMs);
    const QImage shot = ShootScreen(dlg, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("dev_cfg_osd_page"));
    QVERIFY(HasContent(shot));
    QVERIFY(dlg->findChild<QGroupBox*>("areaGroup")->isVisible());
    delete dlg;
    QVERIFY(!SimControl::HasOsdAreas(wnd));
    SimControl::FlushEvents(kServiceWaitMs);
}

HALVERN_TEST_MAIN(TstDevOsdScreens)
#include "tst_dev_osd_screens.moc"
} // namespace tst_dev_osd_screens
