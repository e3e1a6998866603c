// The main window under a real X server with the shipped style sheet: the home page,
// then pages opened from it, one dragged out to a window of its own and back. The
// screenshots are kept under the build tree.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "auxiliary_monitor_form.h"
#include "custom_form.h"
#include "custom_tab_widget.h"
#include "drop_frame.h"
#include "frame_fixture.h"
#include "live_video_manager.h"
#include "login_dlg.h"
#include "main_tab_button.h"
#include "my_messag_box.h"
#include "screen_shot.h"
#include "shot_checks.h"
#include "svc_events.h"
#include "test_main.h"
#include "txt_err_code.h"
#include "video_play.h"

namespace tst_frame_screens {

namespace {

// Runs the whole shell on a screen and checks both the pictures taken and what the widgets report:
// positions, open pages, texts. The style sheet is applied once before the tests, since measured
// places and heights depend on it. Each test then makes its own site and frame, calls
// InitAfterLogin and waits until the window is exposed before shooting it. The last test also
// plays live streams and ends them in two ways, by a withdrawn right and by a forced logout, where
// the order of stop, report and picture matters.
void Save(QWidget* w, const QString& name)
{
    // A failing QVERIFY leaves only this helper: the test is marked failed, but its caller runs
    // on.
    QVERIFY(HasContent(ShootScreen(w, HALVERN_ARTIFACTS_DIR, name)));
}

} // namespace

class TstFrameScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void homePageAndTabs();
    void operatorHome();
    void tabBarAfterPageSwitches();
    void panesEndedByTheLibrary();
};

// Qt Test calls this once before the other slots and runs none of them if it fails.
void TstFrameScreens::initTestCase()
{
    QVERIFY(ApplyShippedStyleSheet());
}

// An operator allowed few modules: his buttons stand side by side from the left of each
// area.
void TstFrameScreens::operatorHome()
{
    TestSite site;
    QVERIFY(site.IsValid());
    // Ids with 1 and 2 in the high 32 bits and 1 in the low: 4294967297 and 8589934593. The LL
    // suffix is needed, because shifting a 32-bit int by 32 is undefined.
    const long long first = (1LL << 32) | 1, second = (2LL << 32) | 1;
    QCOMPARE(site.LoginAsOperator("op-two", {{0, {first, second}}}), 0);
    // Declared after the site, so it is destroyed before it.
    Frame frame;
    frame.InitAfterLogin();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    Save(&frame, "frame_home_operator");
    auto* home = qobject_cast<CustomForm*>(frame.Page(TAB_HOME));
    QVERIFY(home);
    QVERIFY(!home->GetModuleBtn(BTN_LIVE)->isHidden());
    QVERIFY(home->GetModuleBtn(BTN_PLAYBACK)->isHidden());
    QWidget* live = home->GetModuleBtn(BTN_LIVE);
    QWidget* alarms = home->GetModuleBtn(BTN_ALARM_RECORD);
    QVERIFY(!alarms->isHidden());
    // Both corners are mapped to the home page, so the sum holds even if the buttons have
    // different parents. With the live button at x 50 and 200 wide, the alarm button must start at
    // 256; the hidden playback button may leave no gap.
    QCOMPARE(alarms->mapTo(home, QPoint()).x(), live->mapTo(home, QPoint()).x() + live->width() + 6);
    QWidget* log = home->GetIconBtn(BTN_OPERATION_LOG);
    QVERIFY(!log->isHidden());
    QCOMPARE(log->mapTo(home->BaseArea(), QPoint()).x(), 50);
}

void TstFrameScreens::homePageAndTabs()
{
    FrameFixture fx;
    QVERIFY(fx.IsValid());
    Frame& frame = *fx.frame;
    // Cleared here so that the log check at the end covers only what this test causes.
    SimControl::ClearLog();
    frame.InitAfterLogin();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    Save(&frame, "frame_home");

    // Every module the home page offers, by its buttons.
    auto* home = qobject_cast<CustomForm*>(frame.Page(TAB_HOME));
    QVERIFY(home);
    int clicked = 0;
    for (QButtonGroup* group : {home->ModuleGroup(), home->IconGroup()}) {
        for (QAbstractButton* button : group->buttons()) {
            if (group->id(button) == BTN_CLIENT_CONFIG) {
                // Armed before the click because a modal dialog keeps click() from returning until
                // it is closed. The timer fires inside the dialog's own event loop and closes it.
                QTimer::singleShot(100, [] {
                    if (QWidget* modal = QApplication::activeModalWidget())
                        modal->close();
                });
            }
            button->click();
            ++clicked;
        }
    }
    // The count includes disabled buttons, which ignore click(), so the number of pages actually
    // open is checked as well.
    QVERIFY(clicked >= 10);
    QVERIFY(frame.MainTabBar()->GetOpenPages().size() >= 10);
    frame.OpenPage(TAB_PLAYBACK);
    Save(&frame, "frame_tabs_playback");
    frame.OpenPage(TAB_EMAP);
    Save(&frame, "frame_tabs_emap");

    // Out to a window of its own and back.
    CCustomTabWidget* tabs = frame.MainTabBar();
    // A drag is imitated in its two steps: the tab leaves the bar, then the signal makes the frame
    // open a window for the page.
    tabs->ClosePage(TAB_EMAP, false);
    emit tabs->dragTab_out(TAB_EMAP);
    // value(0) gives null instead of failing when no window was made, so the next line can report
    // it.
    AuxiliaryMonitorForm* aux = frame.AuxWindows().value(0);
    QVERIFY(aux);
    QVERIFY(QTest::qWaitForWindowExposed(aux));
    Save(aux, "frame_aux_window");
    // QPointer turns null when the window is destroyed, which tells deletion from mere hiding. The
    // way back mirrors the way out: the page leaves the other bar, drops onto the main one, and
    // only then is the emptied window shut down.
    QPointer<AuxiliaryMonitorForm> gone = aux;
    aux->TabBar()->ClosePage(TAB_EMAP, false);
    tabs->OnDropEvent(TAB_EMAP);
    emit aux->TabBar()->shut_down_aux();
    QTRY_VERIFY_WITH_TIMEOUT(gone.isNull(), kServiceWaitMs);
    QVERIFY(tabs->GetOpenPages().contains(TAB_EMAP));
    frame.OpenPage(TAB_LIVE_1);
    Save(&frame, "frame_tabs_live");

    // A line beginning with L4 or L5 fails the test and is printed as the reason.
    for (const QString& line : SimControl::LogLines())
        QVERIFY2(!line.startsWith("L4") && !line.startsWith("L5"), qPrintable(line));
}

void TstFrameScreens::tabBarAfterPageSwitches()
{
    FrameFixture fx;
    QVERIFY(fx.IsValid());
    Frame& frame = *fx.frame;
    frame.InitAfterLogin();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    const TAB_PAGE_E pages[] = {TAB_PLAYBACK, TAB_EMAP, TAB_DEVICE, TAB_OPERATION_LOG, TAB_LIVE_1};
    // Opened beforehand, so that each page clicked below already has a tab.
    for (TAB_PAGE_E page : pages)
        frame.OpenPage(page);
    CCustomTabWidget* tabs = frame.MainTabBar();
    // Five switches by the tabs themselves, as the operator clicks them.
    for (TAB_PAGE_E page : {TAB_EMAP, TAB_PLAYBACK, TAB_OPERATION_LOG, TAB_DEVICE, TAB_EMAP}) {
        MainTabButton* tab = tabs->TabButton(page);
        QVERIFY(tab && tab->isVisible());
        QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, QPoint(tab->width() / 2, tab->height() / 2));
        QCOMPARE(tabs->CurrentPage(), static_cast<int>(page));
    }
    // Moves the pointer to 5 pixels above the frame's lower edge, so that no tab is drawn in its
    // hover state.
    QTest::mouseMove(&frame, QPoint(frame.width() / 2, frame.height() - 5));
    QVERIFY(HasContent(ShootScreen(tabs, HALVERN_ARTIFACTS_DIR, "frame_tab_bar_switched")));
    // Every tab as tall as it asks to be, its label inside it.
    for (MainTabButton* tab : tabs->VisibleTabs()) {
        auto* label = tab->findChild<QLabel*>(QStringLiteral("label"));
        QVERIFY(label);
        // The label's rectangle in the tab's own coordinates. A label at y 4 and 20 high needs a
        // tab at least 24 high, or its text is cut off.
        const QRect inTab(label->mapTo(tab, QPoint(0, 0)), label->size());
        QVERIFY2(tab->rect().contains(inTab), qPrintable(label->text()));
        QCOMPARE(tab->height(), tab->sizeHint().height());
    }
}

// op-live watches three cameras. The right to the third is withdrawn: its pane shows the
// refusal. Then his session ends: behind the forced re-login's message every pane shows
// its stopped state. The library stops each stream before it reports the end.
void TstFrameScreens::panesEndedByTheLibrary()
{
    FrameFixture fx("op-live", kDemoPassword);
    QVERIFY(fx.IsValid());
    Frame& frame = *fx.frame;
    frame.InitAfterLogin();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.OpenPage(TAB_LIVE_1);
    auto* grid = frame.Page(TAB_LIVE_1)->findChild<LiveVideoManager*>(QStringLiteral("oVideoPlay"));
    QVERIFY(grid);
    const QVector<VideoPlay*> panes = grid->GetPanes();
    QVERIFY(panes.size() >= 4);
    const CHN_ID channels[] = {MakeChnId(1, 1), MakeChnId(1, 3), MakeChnId(1, 4)};
    for (int i = 0; i < 3; ++i)
        panes[i]->PlayLive(channels[i], 1);
    // Waits until each stream has drawn at least one frame, so that what is checked later is a
    // stream that ended and not one that never began.
    for (int i = 0; i < 3; ++i)
        QTRY_VERIFY_WITH_TIMEOUT(SimControl::RenderedFrames(panes[i]->GetPlayWnd()) > 0, kServiceWaitMs);

    // The event names its pane by the window handle, passed as a number. If the stop fails,
    // QCOMPARE leaves the lambda and no event is raised.
    auto end = [](VideoPlay* pane, int code) {
        QCOMPARE(CServiceManager::GetInstance()->AvStopPlay(pane->GetPlayWnd()), 0);
        SimControl::RaiseEvent(SvcEvent::Panes::kGroup, SvcEvent::Panes::kError,
            static_cast<long long>(reinterpret_cast<quintptr>(pane->GetPlayWnd())), code);
    };
    // CH04's live view withdrawn by another program: its pane shows the refusal.
    {
        const QString other = QStringLiteral("another program");
        {
            // A connection name of its own keeps this apart from connections already open in the
            // process.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
            db.setDatabaseName(SimControl::StorePath());
            QVERIFY(db.open());
            // The new list keeps the first two channels and leaves out channels[2]. The test
            // raises no event for that pane: the refusal awaited below has to come from the
            // library finding the right gone.
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE users SET res_ids = '{\"0\":[\"%1\",\"%2\"]}'"
                                                      " WHERE name = 'op-live'")
                                           .arg(channels[0])
                                           .arg(channels[1])));
        }
        // Qt wants no QSqlDatabase object of a connection left when it is removed, which is why db
        // lives in the inner block.
        QSqlDatabase::removeDatabase(other);
    }
    // The channel's name, then the refusal as it reads alone, whole on the pane.
    const QString refusal = TxtErrCode::GetInstance()->GetNamedErrorText(QStringLiteral("NVR-A-CH04"), 2026);
    QVERIFY2(refusal.startsWith(QStringLiteral("NVR-A-CH04")) && refusal.endsWith(TxtErrCode::GetInstance()->GetErrorText(2026)),
        qPrintable(refusal));
    // The exact English wording is compared only when no shot language is set; the check above on
    // its two parts holds in any language.
    if (ShotLanguage().isEmpty())
        QCOMPARE(refusal, QStringLiteral("NVR-A-CH04: You do not have device or operate permission."));
    QTRY_COMPARE_WITH_TIMEOUT(panes[2]->GetErrText(), refusal, kServiceWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(panes[2]->findChild<QLabel*>(QStringLiteral("label"))->isVisible(), kServiceWaitMs);
    const QImage refused = ShootScreen(&frame, HALVERN_ARTIFACTS_DIR, "live_pane_right_withdrawn");
    QVERIFY(HasContent(refused));
    // MissingText gives back what it could not find in the picture, so an empty string means the
    // whole refusal can be read on the pane.
    QCOMPARE(MissingText(refused, panes[2], {refusal}), QString());

    for (int i = 0; i < 2; ++i)
        end(panes[i], 2023);
    QTRY_VERIFY_WITH_TIMEOUT(panes[0]->IsEndedByLibrary() && panes[1]->IsEndedByLibrary(), kServiceWaitMs);
    bool shot = false;
    // The message has to be answered while the test is still waiting for the frame to hide, so a
    // timer looks for it every 20 ms from the event loop. Its lambda captures locals by reference;
    // the timer is deleted before they go out of scope.
    auto* answer = new QTimer(&frame);
    connect(answer, &QTimer::timeout, [&] {
        MyMessagBox* box = MyMessagBox::GetInstance();
        if (!box->isVisible() || !QTest::qWaitForWindowExposed(box))
            return;
        // Stopped before the shot and the click, so that no later tick answers the message twice.
        answer->stop();
        // These counts were above 0 while the streams ran; 0 means nothing is still drawing into
        // the panes behind the message.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(SimControl::RenderedFrames(panes[i]->GetPlayWnd()), 0LL);
        // The smallest rectangle that holds both windows lying over the frame.
        const QRect over = box->frameGeometry().united(LoginDlg::GetInstance()->frameGeometry());
        QVERIFY(HasContent(ShootScreen(&frame, HALVERN_ARTIFACTS_DIR, "live_panes_session_ended", over)));
        shot = true;
        box->findChild<QPushButton*>("btnOk")->click();
    });
    answer->start(20);
    SimControl::RaiseForcedLogout(SvcEvent::Session::kGroup, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!frame.isVisible(), kServiceWaitMs);
    delete answer;
    // A hidden frame alone does not prove that the message appeared; shot is set only after the
    // checks in the timer have passed.
    QVERIFY(shot);
    // Confirmed, the login dialog offers the account whose session ended.
    LoginDlg* login = LoginDlg::GetInstance();
    QTRY_VERIFY_WITH_TIMEOUT(login->isVisible(), kServiceWaitMs);
    QCOMPARE(login->findChild<QLineEdit*>(QStringLiteral("lineEdit_UserName"))->text(), QStringLiteral("op-live"));
    const QImage relogin = ShootScreen(login, HALVERN_ARTIFACTS_DIR, "login_after_session_ended");
    QCOMPARE(MissingText(relogin, login, {QStringLiteral("op-live")}), QString());
    // The dialog is a singleton that outlives this test, so it is put back to its startup mode and
    // hidden.
    LoginDlg::GetInstance()->InitDialog(LoginDlg::ModeStartup);
    LoginDlg::GetInstance()->hide();
}

HALVERN_TEST_MAIN(TstFrameScreens)
#include "tst_frame_screens.moc"
} // namespace tst_frame_screens
