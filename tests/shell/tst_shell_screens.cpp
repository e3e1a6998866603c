// Screenshots under a real X server with the shipped style sheet: the title bar with
// several tabs and its overflow menu open, the system menu, the status bar with the
// download animation, and the About and customer-service dialogs. The pictures are
// kept in the build tree's artifacts folder.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "app_startup.h"
#include "about_dlg.h"
#include "custom_tab_widget.h"
#include "customer_service_dlg.h"
#include "frame_central.h"
#include "frame_statue.h"
#include "frame_title.h"
#include "page_form.h"
#include "task_reports.h"
#include "task_window.h"
#include "screen_shot.h"
#include "test_main.h"
#include "test_site.h"
#include "ui_frame_title.h"

namespace tst_shell_screens {

namespace {

// A page with nothing but its own name in the middle, so a picture tells which page is on top.
class Page : public PageForm
{
    Q_OBJECT
public:
    explicit Page(int id, QWidget* parent) : PageForm(parent)
    {
        SetPageNumber(static_cast<TAB_PAGE_E>(id));
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(PageName(id), this);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
        // A page starts as a child of the test window, outside any layout. Without the explicit
        // hide, showing the window would also show every page that is not yet in the stack, at the
        // window's top left corner.
        hide();
    }
    // Nothing is left to do here, as the constructor has already built the content.
    void InitPage() override {}
};

} // namespace

class TstShellScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void mainWindowStrips();
    void dialogs();

private:
    std::unique_ptr<TestSite> m_site;
};

void TstShellScreens::initTestCase()
{
    m_site = std::make_unique<TestSite>();
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    QVERIFY(ApplyShippedStyleSheet());
    // Switched on before either test builds its widgets, so that tabs and menus are created with
    // all of these capabilities present.
    for (int capability = 0; capability <= 16; ++capability)
        SimControl::SetUiCapability(capability, true);
}

void TstShellScreens::mainWindowStrips()
{
    QWidget window;
    window.setObjectName("CustomTabPane");
    window.setWindowFlags(Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(&window);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The three strips are created without a parent; adding them to the layout makes them children
    // of window, which deletes them at the end of the test.
    auto* title = new FrameTitle;
    auto* central = new FrameCentral;
    auto* status = new FrameStatue;
    layout->addWidget(title);
    // The stretch factor gives the middle part all the height that the title and the status bar
    // leave over.
    layout->addWidget(central, 1);
    layout->addWidget(status);
    PageForm* pages[TAB_PAGE_COUNT] = {};
    for (int id = 0; id < TAB_PAGE_COUNT; ++id)
        pages[id] = new Page(id, &window);
    CCustomTabWidget* bar = title->TabBar();
    // The order matters: the bar must know its stack before a page can be added to it, and the
    // home page is added before it is shown.
    bar->SetPageStack(central->PageStack());
    bar->SetMainWindow(&window);
    bar->InitTabs(pages, true);
    bar->InitMenuActions();
    bar->AddToStack(TAB_HOME, pages[TAB_HOME]);
    bar->ShowPage(TAB_HOME, false, true);
    title->BuildMenus();
    window.setGeometry(40, 40, 1100, 520);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Twelve more tabs beside the home tab are too many for a window 1100 pixels wide, which
    // pushes some into the overflow menu checked below. Handling events after each one lets the
    // bar lay out that tab before the next arrives.
    for (int id : {5, 6, 7, 9, 10, 12, 13, 14, 15, 16, 17, 1}) {
        bar->AddPage(static_cast<TAB_PAGE_E>(id), false, false);
        QCoreApplication::processEvents();
    }
    QVERIFY(!bar->OverflowTabs().isEmpty());
    QVERIFY(!bar->OverflowButton()->isHidden());
    // Starts the reported download that the status bar pictures need; the matching call with false
    // further down ends it before the idle picture.
    QVERIFY(ReportDownload(status->GetTaskWindow(), true));

    QImage plain = ShootScreen(&window, HALVERN_ARTIFACTS_DIR, "main_window_strips");
    QVERIFY(HasContent(plain));

    QMenu* overflow = bar->OverflowMenu();
    QPushButton* more = bar->OverflowButton();
    // popup() returns at once, whereas exec() would block before the picture is taken. The offset
    // lines up the right edges: for a button 30 wide and a menu 180 wide, x is 30 - 180 = -150,
    // and y puts the menu just below the button.
    overflow->popup(more->mapToGlobal(QPoint(more->width() - overflow->sizeHint().width(), more->height())));
    QVERIFY(QTest::qWaitForWindowExposed(overflow));
    // The menu is a top-level window of its own and can reach beyond the main window, so its
    // screen rectangle is passed along.
    QImage withMenu = ShootScreen(&window, HALVERN_ARTIFACTS_DIR, "title_bar_overflow_menu", overflow->geometry());
    QVERIFY(HasContent(withMenu));
    overflow->hide();

    QMenu* system = title->Form()->mainBtn_3->menu();
    system->popup(title->Form()->mainBtn_3->mapToGlobal(QPoint(0, title->Form()->mainBtn_3->height())));
    QVERIFY(QTest::qWaitForWindowExposed(system));
    ShootScreen(&window, HALVERN_ARTIFACTS_DIR, "title_bar_system_menu", system->geometry());
    system->hide();

    QImage bottom = ShootScreen(status, HALVERN_ARTIFACTS_DIR, "status_bar");
    QVERIFY(HasContent(bottom));
    QVERIFY(ReportDownload(status->GetTaskWindow(), false));
    ShootScreen(status, HALVERN_ARTIFACTS_DIR, "status_bar_idle");
}

void TstShellScreens::dialogs()
{
    CCustomizedInfo info;
    // The current settings are read first so that only the two fields set below change and the
    // rest is written back as it was.
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_CUSTOMIZED, &info);
    info.strLegalNotice = "Copyright Demo Systems";
    info.strNoticeUrl = "https://legal.example/terms";
    // Has to happen before the dialog is created, so that the notice and its link are there when
    // it reads the settings.
    SimControl::SetCustomisedInfo(info);
    AboutDlg about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Sent before the picture is taken, which therefore shows the dialog as it looks after a
    // double-click on this label.
    QTest::mouseDClick(about.findChild<QLabel*>("lblOutVer"), Qt::LeftButton);
    QVERIFY(HasContent(ShootScreen(&about, HALVERN_ARTIFACTS_DIR, "about_dialog")));

    CustomerServiceDlg service;
    service.show();
    QVERIFY(QTest::qWaitForWindowExposed(&service));
    QVERIFY(HasContent(ShootScreen(&service, HALVERN_ARTIFACTS_DIR, "customer_service_dialog")));
}

HALVERN_TEST_MAIN(TstShellScreens)
#include "tst_shell_screens.moc"
} // namespace tst_shell_screens
