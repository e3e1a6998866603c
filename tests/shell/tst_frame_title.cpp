// The main window's title bar: names, the system and user menus for the logged-in
// user, lock, the user manual, moving the window and the customer-service button.
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "custom_tab_widget.h"
#include "frame_title.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "test_main.h"
#include "test_site.h"
#include "ui_frame_title.h"

namespace tst_frame_title {

namespace {

// Records the addresses the desktop is asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public slots:
    // Has to be a slot taking a QUrl, because QDesktopServices calls its handler by name.
    void open(const QUrl& url) { urls << url; }

public:
    QList<QUrl> urls;
};

// Flattens a menu into comparable text, with "-" for a separator. A null menu gives an empty list,
// so a missing menu fails the comparison instead of crashing.
QStringList MenuTexts(const QMenu* menu)
{
    QStringList texts;
    if (!menu)
        return texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

void SetCapabilities(bool granted)
{
    for (int capability = 0; capability <= 16; ++capability)
        SimControl::SetUiCapability(capability, granted);
}

// Reads the startup settings first and changes one field, so the other fields keep their values. A
// title bar has to call BuildMenus() afterwards to pick up the change.
void SetLoginType(int type)
{
    CStartupParam startup;
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_STARTUP, &startup);
    startup.nLoginType = type;
    CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_STARTUP, &startup);
}

// Takes a global position because the window may move between events; the local one is worked out
// for each event. "buttons" is the state held during the event, so a release passes NoButton,
// while the button that caused the event is none for a move and the left one otherwise.
void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, widget->mapFromGlobal(global), global,
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

// Checks the title bar against simulated login, rights and customisation. The usual order is to
// set the simulator first, then build the title, then call BuildMenus(), which reads that state.
// Each test and each data row gets a new site with a fresh login, so changed capabilities or texts
// do not reach the next one.
class TstFrameTitle : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cleanupTestCase();
    void namesAndTabBar();
    void systemMenu_data();
    void systemMenu();
    void moduleActionsOpenTheirModule();
    void userButtonFollowsLoginKind();
    void lockWaitsForTheMenuToClose();
    void userManual_data();
    void userManual();
    void maximisedWindowDoesNotMove();
    void customerServiceButton_data();
    void customerServiceButton();
    void emptyCustomisedTexts();

private:
    TestSite* m_site = nullptr;
    // File names are appended directly, so the module path must end in a separator.
    QString m_manualFolder;
};

void TstFrameTitle::init()
{
    m_site = new TestSite;
    QVERIFY(m_site->IsValid());
    QCOMPARE(m_site->Login(), 0);
    m_manualFolder = QString::fromStdString(CCommonUtil::GetModulePath());
}

void TstFrameTitle::cleanup()
{
    // Removes the file userManual() may have created; otherwise the row that expects the English
    // fallback could find it.
    QFile::remove(m_manualFolder + "User_Manual_Chs.pdf");
    // The handler is a local object of userManual(). Unregistering it here also covers a check
    // that fails and leaves that test early.
    QDesktopServices::unsetUrlHandler("file");
    delete m_site;
    m_site = nullptr;
}

void TstFrameTitle::cleanupTestCase()
{
    PopInfo::ReleaseInstance();
}

void TstFrameTitle::namesAndTabBar()
{
    FrameTitle title;
    Ui::FrameTitle* ui = title.Form();
    // Pairs the form's member names with the object names set at run time, which differ:
    // mainBtn_3, for instance, is called "FrameMenu".
    const QPair<QWidget*, const char*> names[] = {
        {ui->titleFrame, "MainFrameTitle"},
        {ui->mainBtn_3, "FrameMenu"},
        {ui->lockBtn, "FrameLock"},
        {ui->changeBtn, "FrameUser"},
        {ui->sosBtn, "FrameManual"},
        {ui->serviceBtn, "FrameService"},
        {ui->minBtn, "FrameMin"},
        {ui->closeBtn, "FrameClose"},
        {ui->maxBtn, "FrameMaxRestore"},
    };
    for (const auto& n : names)
        QCOMPARE(n.first->objectName(), QString(n.second));
    QVERIFY(ui->maxBtn->isCheckable());
    QCOMPARE(ui->lblAppName->text(), QString("Demo VMS Video Management Software"));
    // The tab bar sits in the column below the button row.
    QCOMPARE(ui->verticalLayout_2->indexOf(title.TabBar()), ui->verticalLayout_2->count() - 1);

    // Window buttons become signals.
    QSignalSpy max(&title, &FrameTitle::showMax);
    QSignalSpy min(&title, &FrameTitle::showMin);
    QSignalSpy exit(&title, &FrameTitle::exit_signal);
    // The button is checkable, so the click checks it, and the new state travels as the signal's
    // argument and is what IsMaximized() reports.
    ui->maxBtn->click();
    QCOMPARE(max.takeFirst().at(0).toBool(), true);
    QVERIFY(title.IsMaximized());
    ui->minBtn->click();
    ui->closeBtn->click();
    QCOMPARE(min.count(), 1);
    QCOMPARE(exit.count(), 1);
    // The way back: the owner sets the state and the button follows, without a click.
    title.SetMaximized(false);
    QVERIFY(!ui->maxBtn->isChecked());
}

// Every expected menu is a fixed head, the module entries and a fixed tail. The separators between
// the module groups stay even when a group is empty, which is why the row without capabilities has
// two "-" in a row.
void TstFrameTitle::systemMenu_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("capabilities");
    QTest::addColumn<QStringList>("menu");
    const QStringList head = {"Lock", "Switch User", "-"};
    const QStringList tail = {"User Manual", "About Demo VMS", "-", "Exit"};
    QTest::newRow("allowed everything") << "admin" << true
                                        << head + QStringList{"Control Panel", "Live View", "Playback",
                                               "PZ Video Wall", "Alarm Records", "Audio", "People Counting", "-",
                                               "Alarm Configuration", "Sequence Resource", "View", "E-map",
                                               "Device Management", "User Management", "Recording Schedule",
                                               "Operation Log", "Client Configuration", "-"}
            + tail;
    QTest::newRow("allowed nothing") << "admin" << false << head + QStringList{"Control Panel", "-", "-"} + tail;
    // Capabilities without rights: only the capability-only modules.
    QTest::newRow("no rights") << "op-none" << true
                               << head + QStringList{"Control Panel", "Alarm Records", "-", "Operation Log", "-"}
            + tail;
}

void TstFrameTitle::systemMenu()
{
    QFETCH(QString, user);
    QFETCH(bool, capabilities);
    QFETCH(QStringList, menu);
    if (user != "admin") {
        CServiceManager::GetInstance()->SessionLogout();
        QCOMPARE(m_site->Login(user.toStdString(), kDemoPassword), 0);
        // The rights are withdrawn after the new login, so they apply to the user whose menu is
        // built. Capabilities stay on, which shows that most modules need both.
        for (int right = 0; right <= 40; ++right)
            SimControl::Grant(right, false);
    }
    SetCapabilities(capabilities);
    FrameTitle title;
    title.BuildMenus();
    QCOMPARE(MenuTexts(title.Form()->mainBtn_3->menu()), menu);
    // Rebuilt after a login, it follows the new rights.
    SetCapabilities(!capabilities);
    // Each row flips the capabilities, so the rebuilt menu must differ from the expected one. The
    // button is asked for its menu again, as the rebuild may have replaced it.
    title.BuildMenus();
    QVERIFY(MenuTexts(title.Form()->mainBtn_3->menu()) != menu);
}

void TstFrameTitle::moduleActionsOpenTheirModule()
{
    FrameTitle title;
    QSignalSpy open(&title, &FrameTitle::homeBtn_clicked);
    for (int module = 0; module < BTN_COUNT; ++module) {
        QCOMPARE(title.ModuleAction(module)->text(), ModuleName(module));
        title.ModuleAction(module)->trigger();
        // takeFirst() both checks the argument and empties the spy, so each pass sees only its own
        // signal and the final count starts from 0.
        QCOMPARE(open.takeFirst().at(0).toInt(), module);
    }
    // A call from no module action opens nothing.
    title.OnActionClick();
    QCOMPARE(open.count(), 0);
}

// With login type 1 the user button carries a menu of two entries; with type 0 it has none and a
// click asks to switch the user directly.
void TstFrameTitle::userButtonFollowsLoginKind()
{
    FrameTitle title;
    QPushButton* user = title.Form()->changeBtn;
    QSignalSpy switchUser(&title, &FrameTitle::switch_user);
    QSignalSpy switchDevice(&title, &FrameTitle::switch_device);

    SetLoginType(1);
    title.BuildMenus();
    QVERIFY(user->menu());
    QCOMPARE(MenuTexts(user->menu()), (QStringList{"Switch User", "Switch Device"}));
    // Entry 1 is "Switch Device", as the list compared above shows.
    user->menu()->actions().at(1)->trigger();
    // Queued: the menu handling finishes first.
    QCOMPARE(switchDevice.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(switchDevice.count(), 1, kServiceWaitMs);

    SetLoginType(0);
    title.BuildMenus();
    // The rebuild must also take away the menu set for the previous login type.
    QVERIFY(!user->menu());
    user->click();
    // This signal is queued as well: nothing arrives until the event loop runs in the next line.
    QCOMPARE(switchUser.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(switchUser.count(), 1, kServiceWaitMs);
}

// Locking from the menu is delayed by a timer, so the menu is gone before the lock takes effect;
// the lock button has no menu to wait for.
void TstFrameTitle::lockWaitsForTheMenuToClose()
{
    FrameTitle title;
    title.BuildMenus();
    QSignalSpy lock(&title, &FrameTitle::lock_user);
    QMenu* menu = title.Form()->mainBtn_3->menu();
    QCOMPARE(menu->actions().first(), title.LockAction());
    QElapsedTimer clock;
    clock.start();
    title.LockAction()->trigger();
    // Runs the events already pending. The count is still 0 afterwards, so the signal is really
    // timed and not merely queued.
    QCoreApplication::processEvents();
    QCOMPARE(lock.count(), 0);
    QVERIFY(lock.wait(2000));
    // The lower limit shows there was a real delay. The clock starts before the trigger, so it
    // covers the whole of it.
    QVERIFY(clock.elapsed() >= 90);
    QCOMPARE(lock.count(), 1);
    // The lock button locks at once.
    title.Form()->lockBtn->click();
    QCOMPARE(lock.count(), 2);
}

void TstFrameTitle::userManual_data()
{
    QTest::addColumn<bool>("ownManual");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("file");
    QTest::newRow("manual of the language") << true << false << "User_Manual_Chs.pdf";
    QTest::newRow("missing falls back to English") << false << false << "User_Manual_Eng.pdf";
    QTest::newRow("refused opening") << true << true << "User_Manual_Chs.pdf";
}

// Catches the address the title bar wants opened, so no PDF viewer starts. The language is always
// "Chs"; the rows vary whether that manual exists and whether opening it works.
void TstFrameTitle::userManual()
{
    QFETCH(bool, ownManual);
    QFETCH(bool, refused);
    QFETCH(QString, file);
    std::string language = "Chs";
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_LANGUAGE, &language), 0);
    if (ownManual) {
        // Opening for writing creates an empty file. That is enough, since only its existence
        // counts and nobody reads the content.
        QFile pdf(m_manualFolder + "User_Manual_Chs.pdf");
        QVERIFY(pdf.open(QIODevice::WriteOnly));
    }
    UrlRecorder recorder;
    // A handler without the named slot makes the opening fail.
    QDesktopServices::setUrlHandler("file", &recorder, refused ? "missing" : "open");
    QWidget mainWindow;
    // Gives the notices a main window to work with. It is a local object, so PopInfo has to be
    // released before it goes out of scope.
    PopInfo::GetInstance()->SetMainFrame(&mainWindow, 1920);

    FrameTitle title;
    if (refused)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("invokeMethod|No such method"));
    // The ignored warning has to be announced before this click. ignoreMessage() also fails the
    // test if the warning never comes, which confirms that the refused path was taken.
    title.Form()->sosBtn->click();
    // Cleaned so that doubled or redundant separators in the folder do not spoil the comparison.
    const QString expected = QDir::cleanPath(m_manualFolder + file);
    const QString notice = "Failed to open user manual. Please check PDF tools.";
    bool shown = false;
    // Looks through all notice labels, as several notices may exist and the order is not fixed.
    for (QLabel* label : PopInfo::GetInstance()->findChildren<QLabel*>("Infolabel"))
        shown = shown || label->text() == notice;
    if (refused) {
        QVERIFY(recorder.urls.isEmpty());
        QVERIFY(shown);
    } else {
        QCOMPARE(recorder.urls.size(), 1);
        QCOMPARE(recorder.urls.first(), QUrl::fromLocalFile(expected));
        QCOMPARE(recorder.urls.first().toLocalFile(), expected);
        QVERIFY(!shown);
    }
    PopInfo::ReleaseInstance();
}

void TstFrameTitle::maximisedWindowDoesNotMove()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // The title sits inside a separate window, because dragging it is meant to move the window
    // around it and not the title itself.
    auto* title = new FrameTitle;
    layout->addWidget(title);
    window.setGeometry(100, 100, 900, 200);
    window.show();
    // Positions are only dependable once the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy max(title, &FrameTitle::showMax);

    auto drag = [&](const QPoint& by) {
        // The start is worked out anew for each drag, since an earlier one may have moved the
        // window. All three events then use this fixed global point, so the distance stays exactly
        // "by".
        const QPoint start = title->mapToGlobal(QPoint(400, 5));
        SendMouse(title, QEvent::MouseButtonPress, start, Qt::LeftButton);
        SendMouse(title, QEvent::MouseMove, start + by, Qt::LeftButton);
        SendMouse(title, QEvent::MouseButtonRelease, start + by, Qt::NoButton);
    };
    // Only the title's own state is set and the window keeps its normal size, so any movement
    // would come from the drag code alone.
    title->SetMaximized(true);
    const QPoint before = window.pos();
    drag(QPoint(40, 30));
    QCOMPARE(window.pos(), before);

    // A double-click restores; now a drag moves the window.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPoint(400, 5), title->mapToGlobal(QPoint(400, 5)), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(title, &dbl);
    // One signal in all: SetMaximized(true) above sent none, and the double-click sent
    // showMax(false).
    QCOMPARE(max.count(), 1);
    QCOMPARE(max.takeFirst().at(0).toBool(), false);
    QVERIFY(!title->IsMaximized());
    drag(QPoint(40, 30));
    QCOMPARE(window.pos(), before + QPoint(40, 30));
}

// The button shows only when both values are 0; either one alone is enough to hide it.
void TstFrameTitle::customerServiceButton_data()
{
    QTest::addColumn<int>("service");
    QTest::addColumn<int>("versionFlag");
    QTest::addColumn<bool>("shown");
    QTest::newRow("both 0") << 0 << 0 << true;
    QTest::newRow("service off") << 1 << 0 << false;
    QTest::newRow("version flag set") << 0 << 1 << false;
    QTest::newRow("both set") << 1 << 1 << false;
}

void TstFrameTitle::customerServiceButton()
{
    QFETCH(int, service);
    QFETCH(int, versionFlag);
    QFETCH(bool, shown);
    CCustomizedInfo info;
    // Starts from the current record, so that only the customer-service field differs from the
    // defaults.
    CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_CUSTOMIZED, &info);
    info.nCustomerService = service;
    SimControl::SetCustomisedInfo(info);
    SimControl::SetDevVersionFlag(versionFlag);
    FrameTitle title;
    title.BuildMenus();
    // The title is never shown, so the button's own hidden flag is checked instead of its
    // visibility.
    QCOMPARE(!title.Form()->serviceBtn->isHidden(), shown);
}

// Uses a new record whose texts are empty. The fixed parts of the captions remain, including their
// spaces: " Video Management Software" and "About ". With nUserManual at 0, both the manual button
// and its menu entry go away.
void TstFrameTitle::emptyCustomisedTexts()
{
    CCustomizedInfo info;
    info.nUserManual = 0;
    SimControl::SetCustomisedInfo(info);
    FrameTitle title;
    title.BuildMenus();
    QCOMPARE(title.Form()->lblAppName->text(), QString(" Video Management Software"));
    QVERIFY(title.Form()->sosBtn->isHidden());
    const QStringList menu = MenuTexts(title.Form()->mainBtn_3->menu());
    QVERIFY(!menu.contains("User Manual"));
    // Only the last three entries are compared, so the check does not depend on which modules the
    // user may open.
    QCOMPARE(menu.mid(menu.size() - 3), (QStringList{"About ", "-", "Exit"}));
}

HALVERN_TEST_MAIN(TstFrameTitle)
#include "tst_frame_title.moc"
} // namespace tst_frame_title
