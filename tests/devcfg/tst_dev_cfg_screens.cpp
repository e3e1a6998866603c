// The configuration dialog opened from the encoding-device page by the configuration
// icon, its preview playing, in English and Chinese; and the preview widget's display
// areas on the media engine's real surface; the notice of the dialog's device deleted by
// another program. Real X server, shipped style sheet.
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QThreadPool>
#include <QTranslator>
#include <QtTest>

#include "cfg_fixture.h"
#include "decode_manager_view_ex.h"
#include "dev_encode.h"
#include "dev_encode_cfg.h"
#include "dev_search_form.h"
#include "encode_dev_model_ex.h"
#include "next_dialog.h"
#include "notices.h"
#include "other_program.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "test_main.h"
#include "video_widget.h"

namespace tst_dev_cfg_screens {

using namespace CfgFixture;

namespace {

// Drives the configuration dialog and its video widget as an operator would, by clicks and drags,
// and takes pictures of the results. One site and one notice recorder serve the whole run, so what
// a test does to the site is seen by those after it. The deletion comes from a second program that
// is sent a text command, and the entry point at the end hands over the command table for it.
// Previews and notices arrive asynchronously, so the tests wait for frames or text before each
// picture.
const long long kNvrA = 1;
const long long kIpcGate = 3;

// "delete <device>".
OtherProgram::Commands Commands()
{
    return {
        {"delete", 1, [](const OtherProgram::Words& words) {
             // Id(0) is the first word after the command name: "delete 3" removes device 3. The
             // service's result goes back as the answer, 0 for success.
             std::list<long long> gone{words.Id(0)};
             return OtherProgram::Answer(CServiceManager::GetInstance()->DevDelElements(gone));
         }},
    };
}

// The text of the notice on screen, as the operator reads it.
QString NoticeOnScreen()
{
    // Only the label with word wrap counts among those of this name. Zero-width spaces are taken
    // out of a copy of its text, so that it compares equal to the plain translation; with no such
    // label the result is empty and a waiting caller goes on waiting.
    for (QLabel* label : PopInfo::GetInstance()->findChildren<QLabel*>(QStringLiteral("Infolabel")))
        if (label->wordWrap())
            return label->text().remove(QChar(0x200B));
    return QString();
}

void Mouse(QWidget* w, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The event goes straight to the widget and is handled before this returns. A drag needs the
    // move sent with no button as its cause but the left one among those held, which is why both
    // are parameters.
    QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

class TstDevCfgScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void imageTabFromDevicePage_data();
    void imageTabFromDevicePage();
    void areasOnTheRealSurface();
    // Has to stay last: tests run in the order declared and share the site, and this one deletes
    // device 3, whose channel the area test plays.
    void deletedElsewhereNotice();

private:
    TestSite* m_site = nullptr;
    Notices* m_notices = nullptr;
};

void TstDevCfgScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
    QVERIFY(QDir().mkpath(QStringLiteral(HALVERN_SCREENSHOT_DIR)));
    UseSmallMediaClips();
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_notices = new Notices;
}

void TstDevCfgScreens::cleanupTestCase()
{
    // Background work and queued events are finished first, while the notice recorder and the site
    // they may reach still exist.
    QThreadPool::globalInstance()->waitForDone(kServiceWaitMs);
    SimControl::FlushEvents(kServiceWaitMs);
    delete m_notices;
    delete m_site;
}

void TstDevCfgScreens::cleanup()
{
    QVERIFY2(DisarmNextDialogs(), "an awaited dialog never opened");
}

void TstDevCfgScreens::imageTabFromDevicePage_data()
{
    QTest::addColumn<QString>("language");
    // The empty language installs no translator, so the texts of the source code show.
    QTest::newRow("English") << "";
    QTest::newRow("Chinese") << "Chs";
}

void TstDevCfgScreens::imageTabFromDevicePage()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QCoreApplication::applicationDirPath() + "/../lang/lang_" + language + ".qm"));
        // Installed before the page is built, so that texts translated during construction are
        // covered as well. The translator is declared before the page and therefore outlives it.
        QCoreApplication::installTranslator(&translator);
    }
    DevEncode page;
    page.findChild<DevSearchForm*>("oSearch")->SetCycleInterval(3600000);
    page.InitPermission();
    page.resize(1240, 760);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const int row = page.Devices().indexOf(Device(kNvrA));
    QVERIFY(row >= 0);

    bool shown = false;
    int frames = 0;
    QImage shot;
    // The click below returns only after the dialog has closed, so everything done with the dialog
    // open has to happen in this callback. It only collects results and closes the dialog; the
    // checks follow after the click, because a failing check in here would return early and leave
    // the dialog open.
    OnNextDialog([&](QDialog* dlg) {
        auto* cfg = qobject_cast<CDevEncodeCfg*>(dlg);
        if (!cfg)
            return;
        shown = true;
        QWidget* frame = cfg->findChild<QWidget*>("frame_image");
        void* wnd = reinterpret_cast<void*>(frame->winId());
        // A timeout only warns, so the picture is still taken and the dialog still closed; the
        // frame count checked after the click then fails the test.
        if (!QTest::qWaitFor([wnd] { return SimControl::RenderedFrames(wnd) > 2; }, kServiceWaitMs))
            qWarning("The preview painted no frames");
        frames = int(SimControl::RenderedFrames(wnd));
        QTest::qWait(200);
        const QString name = language.isEmpty() ? QStringLiteral("dev_cfg_image") : "dev_cfg_image_" + language;
        shot = ShootScreen(cfg, QStringLiteral(HALVERN_SCREENSHOT_DIR), name);
        cfg->findChild<QPushButton*>("FrameClose")->click();
    });
    // The configuration icon of the recorder's row.
    DecodeManagerViewEx* view = page.findChild<DecodeManagerViewEx*>("oEncTableView");
    view->viewport()->repaint();
    // The cell is found by the recorder's row in the model, and the icon lies 44 pixels from the
    // left edge of column 7. A change to the column order or the icons' layout needs a new
    // position here.
    const QRect cell = view->visualRect(page.Model()->index(row, 7));
    const QPoint at(cell.left() + 44, cell.center().y());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(shown);
    QVERIFY2(frames > 2, qPrintable(QString::number(frames)));
    QVERIFY(HasContent(shot));
    if (!language.isEmpty())
        QCoreApplication::removeTranslator(&translator);
}

// An area handed to the real surface gets its extent there and can then be dragged;
// the widget's end takes the address back while it plays.
void TstDevCfgScreens::areasOnTheRealSurface()
{
    // On the heap because its destruction is part of the test: the areas must be gone from the
    // window once it is deleted.
    auto* w = new CVideoWidget;
    w->resize(366, 206);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    void* wnd = reinterpret_cast<void*>(w->winId());
    QCOMPARE(w->StartPreview(Chn(3, 1), wnd), 0);
    w->SetArea(0, QPoint(2000, 3000), QStringLiteral("Gate 1"), 1);
    w->SetArea(1, QPoint(6000, 6000), QStringLiteral("Hidden"), 0);
    // The areas are set as positions only; their right and bottom edges are filled in later, while
    // frames are drawn, so both conditions are awaited together.
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(wnd) > 2 && w->Area(0).right > w->Area(0).left, kServiceWaitMs);
    QVERIFY(w->Area(0).bottom > w->Area(0).top);
    // A hidden area keeps an empty extent, with its right edge one less than its left.
    QCOMPARE(w->Area(1).right, w->Area(1).left - 1);
    // Two pixels in from the corner, so that the press hits the area and not its edge.
    const QPoint inside(w->Area(0).left + 2, w->Area(0).top + 2);
    QSignalSpy reported(w, &CVideoWidget::sigAreaPosChanged);
    Mouse(w, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseMove, inside + QPoint(40, 20), Qt::NoButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, inside + QPoint(40, 20), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(reported.size(), 1);
    // The whole drag gives one report, whose second argument is the new top left corner, converted
    // from pixels to the device's coordinates for this widget size.
    QCOMPARE(reported[0][1].toPoint(), CVideoWidget::DeviceFromPixels(QPoint(w->Area(0).left, w->Area(0).top), w->size()));
    ShootScreen(w, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("dev_cfg_osd_areas"));
    delete w;
    QVERIFY(!SimControl::HasOsdAreas(wnd));
    SimControl::FlushEvents(kServiceWaitMs);
}

// The dialog open and its device deleted by another program before any change: the notice
// on screen says the device is gone, not that nothing was saved.
void TstDevCfgScreens::deletedElsewhereNotice()
{
    // Notices of earlier tests are let through and closed first, so that the text read below can
    // only be the one for the deletion.
    m_notices->Settle();
    Notices::Close();
    PopInfo* pop = PopInfo::GetInstance();
    pop->SetIntervalForTest(kServiceWaitMs);  // on screen until shot
    CDevEncodeCfg dlg;
    dlg.SetDeviceInfo(Device(kIpcGate));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    OtherProgram other(m_site->Path());
    QVERIFY(other.Ready());
    QCOMPARE(other.Make("delete " + QByteArray::number(kIpcGate)), 0LL);
    const QString gone = QCoreApplication::translate("DeviceGone", "This device has been deleted, possibly by another client.");
    QTRY_VERIFY_WITH_TIMEOUT(pop->isVisible() && !NoticeOnScreen().isEmpty(), kServiceWaitMs);
    QCOMPARE(NoticeOnScreen(), gone);
    QVERIFY(WaitPainted(pop));
    const QImage shot = ShootScreen(pop, QStringLiteral(HALVERN_SCREENSHOT_DIR), QStringLiteral("dev_cfg_deleted_elsewhere"));
    QCOMPARE(MissingText(shot, pop, {gone}), QString());
    Notices::Close();
    // The notice window is a single shared instance, so the long interval must not stay set.
    pop->SetIntervalForTest(1);
}

static int RunDevCfgScreens(int argc, char** argv)
{
    return OtherProgram::Main<TstDevCfgScreens>(argc, argv, OtherProgram::Table(Commands()));
}

HALVERN_TEST_RUN(RunDevCfgScreens)
#include "tst_dev_cfg_screens.moc"
} // namespace tst_dev_cfg_screens
