// The face page built as its host builds it: the tabs by rights 21 and 23, the forms that
// stay hidden, the default attributes sent at every initialisation, and the page close.
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "face_config_form.h"
#include "face_form.h"
#include "face_lib_form.h"
#include "face_live_form.h"
#include "face_record_form.h"
#include "face_record_passing.h"
#include "live_video_manager.h"
#include "notices.h"
#include "test_main.h"
#include "test_site.h"
#include "ui_face_form.h"
#include "ui_face_live_form.h"
#include "ui_face_record_passing.h"
#include "video_play.h"
#include "video_types.h"
#include "zone_scope.h"

namespace tst_face_form {

namespace {

// Checks the page against two sources: its own widgets, and the calls that SimControl recorded.
// init() logs in to a new site with the clock frozen at kNow, and cleanup() takes everything down
// in reverse order. MakePage() then builds, initialises and shows the page, so rights have to be
// granted before it runs. Cases that count calls clear the record at the point where counting
// should begin: before MakePage() to include the constructor's call, or just before OnPageClose()
// to leave out the setup.
const CHN_ID kFace1 = MakeChnId(11, 1);
const int kNow = 1800000000;

QStringList TabTexts(QTabWidget* tabs)
{
    QStringList texts;
    // The bar's own count: a tab added twice shows there.
    for (int i = 0; i < tabs->tabBar()->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

// A null pane counts as not playing. The && binds tighter than the ?:, so the whole condition
// picks the 1 or the 0.
int PlayingPanes(LiveVideoManager* grid)
{
    int n = 0;
    for (VideoPlay* pane : grid->GetPanes())
        n += pane && pane->GetPlayState().nPlayType == VIDEO_PLAY_LIVE ? 1 : 0;
    return n;
}

// Compares the whole recorded argument text with "5", so calls made with other arguments do not
// change the totals in initTwiceResetsForms().
int InitPropertyCalls()
{
    int n = 0;
    for (const SimControl::Call& call : SimControl::CallsOf("InitCustomProperty"))
        n += call.args == "5" ? 1 : 0;
    return n;
}

} // namespace

class TstFaceForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterVideoTypes(); }
    void init();
    void cleanup();

    void tabsByRights_data();
    void tabsByRights();
    void initTwiceResetsForms();
    void pageCloseStopsMonitor_data();
    void pageCloseStopsMonitor();

private:
    void MakePage();

    // Declared in the order init() and MakePage() fill them. Members are destroyed backwards, so
    // the page would go first and the zone last even without cleanup().
    std::unique_ptr<ZoneScope> m_zone;
    std::unique_ptr<TestSite> m_site;
    std::unique_ptr<Notices> m_notices;
    std::unique_ptr<FaceForm> m_page;
};

void TstFaceForm::init()
{
    m_zone.reset(new ZoneScope("UTC"));
    m_site.reset(new TestSite);
    QVERIFY(m_site->IsValid());
    UseSmallMediaClips();
    // Frozen and set before the login, so that the login already takes place at kNow.
    SimControl::Freeze(true);
    SimControl::SetNow(kNow);
    QCOMPARE(m_site->Login(), 0);
    m_notices.reset(new Notices);
}

void TstFaceForm::cleanup()
{
    m_page.reset();
    // The service manager is a shared instance that the case does not own, so a subscription left
    // in it could reach the next case.
    CServiceManager::GetInstance()->SmartSubscribeClear();
    m_notices.reset();
    m_site.reset();
    m_zone.reset();
}

// As the host does: the page, its InitPage, shown.
void TstFaceForm::MakePage()
{
    m_page.reset(new FaceForm);
    m_page->resize(1400, 850);
    m_page->InitPage();
    // A check that fails in this helper returns from MakePage() alone; the calling case still runs
    // on.
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TstFaceForm::tabsByRights_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("passing");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("both") << true << true << QStringList{"Realtime Monitoring", "Pass-Thru Records"};
    QTest::newRow("live only") << true << false << QStringList{"Realtime Monitoring"};
    QTest::newRow("passing only") << false << true << QStringList{"Pass-Thru Records"};
    QTest::newRow("none") << false << false << QStringList{};
}

void TstFaceForm::tabsByRights()
{
    QFETCH(bool, live);
    QFETCH(bool, passing);
    QFETCH(QStringList, tabs);
    SimControl::Grant(21, live);
    SimControl::Grant(23, passing);
    MakePage();
    QTabWidget* tabWidget = m_page->Form()->tabWidget;
    QCOMPARE(TabTexts(tabWidget), tabs);
    // A QTabWidget without tabs reports -1. Otherwise the first tab is current, whichever right
    // produced it.
    QCOMPARE(tabWidget->currentIndex(), tabs.isEmpty() ? -1 : 0);
    if (live)
        QCOMPARE(tabWidget->widget(0), static_cast<QWidget*>(m_page->LiveForm()));
    // The form stands at index 1 behind the live tab, and at 0 when it is alone.
    if (passing)
        QCOMPARE(tabWidget->widget(live ? 1 : 0), static_cast<QWidget*>(m_page->PassingForm()));
    // Being hidden proves little, since the page of a tab that is not current is hidden too; the
    // index of -1 shows that it is no tab.
    if (!live)
        QVERIFY(m_page->LiveForm()->isHidden() && tabWidget->indexOf(m_page->LiveForm()) == -1);
    if (!passing)
        QVERIFY(m_page->PassingForm()->isHidden() && tabWidget->indexOf(m_page->PassingForm()) == -1);
    if (!tabs.isEmpty())
        QVERIFY(tabWidget->currentWidget()->isVisible());
    // Built, kept hidden, never a tab.
    QVERIFY(m_page->LibForm()->isHidden());
    QVERIFY(m_page->ConfigForm()->isHidden());
    QVERIFY(m_page->RecordForm()->isHidden());
    for (QWidget* form : {static_cast<QWidget*>(m_page->LibForm()), static_cast<QWidget*>(m_page->ConfigForm()),
             static_cast<QWidget*>(m_page->RecordForm())}) {
        QVERIFY(tabWidget->isAncestorOf(form));
        QCOMPARE(tabWidget->indexOf(form), -1);
    }
    // No page number of the main window's table.
    QCOMPARE(m_page->PageNumber(), TAB_PAGE_COUNT);
}

void TstFaceForm::initTwiceResetsForms()
{
    SimControl::ClearCalls();
    MakePage();
    // One at construction, one at the InitPage.
    QCOMPARE(InitPropertyCalls(), 2);
    QVERIFY(SimControl::InjectFaceCapture(kFace1) > 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_page->LiveForm()->ui->listWidget->count(), 1, kServiceWaitMs);
    m_page->PassingForm()->Form()->oAlarmSrcEdit->setText(QStringLiteral("Gate"));
    // Leaves the first tab, so that index 0 after the next InitPage() is a real reset.
    m_page->Form()->tabWidget->setCurrentIndex(1);

    m_page->InitPage();
    QCOMPARE(TabTexts(m_page->Form()->tabWidget), (QStringList{"Realtime Monitoring", "Pass-Thru Records"}));
    QCOMPARE(m_page->Form()->tabWidget->currentIndex(), 0);
    QCOMPARE(m_page->LiveForm()->ui->listWidget->count(), 0);
    QCOMPARE(m_page->PassingForm()->Form()->oAlarmSrcEdit->text(), QString());
    QCOMPARE(InitPropertyCalls(), 3);
    m_page->InitPage();
    QCOMPARE(m_page->Form()->tabWidget->tabBar()->count(), 2);
    QCOMPARE(InitPropertyCalls(), 4);
    // Rebuilt from scratch for the user's rights of now.
    SimControl::Grant(21, false);
    m_page->InitPage();
    QCOMPARE(TabTexts(m_page->Form()->tabWidget), QStringList{"Pass-Thru Records"});
    QVERIFY(m_page->LiveForm()->isHidden());
}

void TstFaceForm::pageCloseStopsMonitor_data()
{
    QTest::addColumn<bool>("playing");
    QTest::newRow("playing") << true;
    QTest::newRow("nothing plays") << false;
}

void TstFaceForm::pageCloseStopsMonitor()
{
    QFETCH(bool, playing);
    MakePage();
    LiveVideoManager* grid = m_page->LiveForm()->ui->oVideoPlay;
    // Moves the grid away from VIDEO_LAYOUT_0, the layout the page close has to bring back.
    m_page->LiveForm()->ui->btnLayout04->click();
    QCOMPARE(grid->GetCurLayout(), VIDEO_LAYOUT_3);
    if (playing) {
        grid->OnPlayStream(kFace1, 255);
        QTRY_COMPARE_WITH_TIMEOUT(m_page->LiveForm()->SubscribedChannels(), QList<CHN_ID>{kFace1}, kServiceWaitMs);
    }
    // Cleared once the stream is up, so the single SmartSubscribeClear below belongs to the close.
    // It is expected in the row where nothing plays as well.
    SimControl::ClearCalls();
    m_page->OnPageClose();
    QCOMPARE(int(SimControl::CallsOf("SmartSubscribeClear").size()), 1);
    QCOMPARE(grid->GetCurLayout(), VIDEO_LAYOUT_0);
    QTRY_COMPARE_WITH_TIMEOUT(PlayingPanes(grid), 0, kServiceWaitMs);
    std::list<long long> left;
    CServiceManager::GetInstance()->SmartSubscribeGetList(0, left);
    QVERIFY(left.empty());
    // The tabs stay.
    QCOMPARE(m_page->Form()->tabWidget->count(), 2);
}

HALVERN_TEST_MAIN(TstFaceForm)
#include "tst_face_form.moc"
} // namespace tst_face_form
