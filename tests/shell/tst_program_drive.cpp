// The real program under Xvfb on a fresh data folder, driven through the X server by
// pointer and keyboard as an operator would: log in to the demo site, open every
// module the home page offers, drag a tab out to a window of its own and back, and
// leave through the system menu's Exit. Every step is checked from outside: the X
// windows, screen grabs, the state file the program writes at exit, its log and its
// exit code. Screenshots of the home page, three pages, the device page's groups with
// its "Import Camera" dialog and the auxiliary window are kept under the build tree.
//
// Where a control sits is learned from the same windows built in this process with
// the program's style, style sheet and font, at the size the program's windows have
// on the X server; sizes are compared first, so a layout that differs fails plainly.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "app_startup.h"
#include "auxiliary_monitor_form.h"
#include "custom_form.h"
#include "custom_tab_widget.h"
#include "dev_manage_form.h"
#include "dev_manage_group.h"
#include "frame_fixture.h"
#include "group_import.h"
#include "icon_btn.h"
#include "login_dlg.h"
#include "main_tab_button.h"
#include "module_btn.h"
#include "my_messag_box.h"
#include "screen_shot.h"
#include "sys_config_dlg.h"
#include "tab_ctrl_widget.h"
#include "test_main.h"
#include "tree_model.h"
#include "tree_view_ex.h"
#include "wall_add_wall_btn.h"
#include "wall_area.h"
#include "wall_form.h"
#include "wall_operate_form.h"
#include "wall_video_wall.h"
#include "x_drive.h"

namespace tst_program_drive {

namespace {

const char* kMainTitle = "Demo VMS            ";

// Where the controls are, relative to the top-left corner of their window.
struct Layout {
    QSize loginSize;
    QPoint userEdit, passwordEdit, loginButton;

    QSize frameSize;
    QPoint homeTab;
    QRect pageArea;
    // The home page as drawn here.
    QImage homePage;
    // Module and button centre, in the order the home page shows them.
    QList<QPair<int, QPoint>> modules;

    QSize configSize;
    QPoint configClose;

    // The device page's tabs, the group "Gate", "Import Camera" and that dialog.
    QPoint deviceTab, groupTab, gateNode, importButton;
    QSize importSize;
    QPoint importClose;

    // The wall page: the "DC Wall" and "PZ Wall" buttons, its two tabs.
    QPoint wallDcButton, wallPzButton, wallOperateTab, wallControlTab;

    // The page dragged out, and the module that opened it.
    int dragPage = -1;
    int dragModule = -1;
    QPoint dragTab;
    int tabHeight = 0;
    QSize auxSize;
    QPoint auxTab;
    QRect tabRow;

    QPoint menuButton;
    QSize menuSize;
    QPoint exitItem;
    QSize boxSize;
    QPoint yesButton;

    // What the program writes at exit.
    QString lastOpenPage;
    QString currentPage;
};

QPoint Centre(const QWidget* widget, const QWidget* window)
{
    return widget->mapTo(window, widget->rect().center());
}

QRect RectIn(const QWidget* widget, const QWidget* window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// Shown for layout only: never mapped on the X server.
void ShowOffScreen(QWidget* widget)
{
    widget->setAttribute(Qt::WA_DontShowOnScreen);
    widget->show();
    QCoreApplication::processEvents();
}

// The largest strip of area that cover leaves free.
QRect Uncovered(const QRect& area, const QRect& cover)
{
    const QRect strips[] = {
        QRect(QPoint(cover.right() + 1, area.top()), area.bottomRight()),
        QRect(QPoint(area.left(), cover.bottom() + 1), area.bottomRight()),
        QRect(area.topLeft(), QPoint(cover.left() - 1, area.bottom())),
        QRect(area.topLeft(), QPoint(area.right(), cover.top() - 1)),
    };
    QRect best;
    for (const QRect& strip : strips) {
        const QRect free = strip.intersected(area);
        if (free.isValid() && free.width() * free.height() > best.width() * best.height())
            best = free;
    }
    return best;
}

bool Shoot(const QRect& area, const QString& name)
{
    // A window mapped on a busy machine can stay unpainted for a while: two equal
    // blank grabs are not a settled picture.
    PollUntil([&] { return HasContent(GrabScreen(area)); });
    const QImage image = SettledGrab(area);
    QDir().mkpath(HALVERN_ARTIFACTS_DIR);
    image.save(QDir(HALVERN_ARTIFACTS_DIR).filePath(name + QStringLiteral(".png")));
    return HasContent(image);
}

} // namespace

class TstProgramDrive : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void operatorSession();

private:
    void MeasureLayout(Layout& layout);
    bool HasWindow(unsigned long id);

    XDrive m_x;
};

void TstProgramDrive::initTestCase()
{
    QVERIFY2(m_x.IsValid(), "no X display with the XTest extension");
    QVERIFY(UseProgramLook());
}

bool TstProgramDrive::HasWindow(unsigned long id)
{
    for (const XTopLevel& window : m_x.Windows())
        if (window.id == id)
            return true;
    return false;
}

void TstProgramDrive::MeasureLayout(Layout& layout)
{
    FrameFixture fx;
    QVERIFY(fx.IsValid());

    // The start-up login dialog, before any login of its own.
    LoginDlg* login = LoginDlg::GetInstance();
    ShowOffScreen(login);
    layout.loginSize = login->size();
    for (auto* part : {login->findChild<QWidget*>("lineEdit_UserName"), login->findChild<QWidget*>("lineEdit_Pwd"),
             login->findChild<QWidget*>("btnLogin")})
        QVERIFY(part && part->isVisible());
    layout.userEdit = Centre(login->findChild<QWidget*>("lineEdit_UserName"), login);
    layout.passwordEdit = Centre(login->findChild<QWidget*>("lineEdit_Pwd"), login);
    layout.loginButton = Centre(login->findChild<QWidget*>("btnLogin"), login);
    login->hide();

    // The main window after the first login, as the program shows it.
    Frame& frame = *fx.frame;
    frame.setAttribute(Qt::WA_DontShowOnScreen);
    frame.InitAfterLogin();
    frame.show();
    QTest::qWait(200);
    layout.frameSize = frame.size();
    CCustomTabWidget* tabs = frame.MainTabBar();
    layout.homeTab = Centre(tabs->TabButton(TAB_HOME), &frame);
    auto* home = qobject_cast<CustomForm*>(frame.Page(TAB_HOME));
    QVERIFY(home);
    layout.pageArea = RectIn(home, &frame);
    layout.homePage = frame.grab(layout.pageArea).toImage();
    QList<QPair<int, QAbstractButton*>> buttons;
    for (PAGE_BTN_E module : home->CommonList())
        buttons << qMakePair(int(module), static_cast<QAbstractButton*>(home->GetModuleBtn(module)));
    for (PAGE_BTN_E module : home->BaseList())
        buttons << qMakePair(int(module), static_cast<QAbstractButton*>(home->GetIconBtn(module)));
    for (const auto& button : buttons)
        layout.modules << qMakePair(button.first, Centre(button.second, &frame));
    QVERIFY(layout.modules.size() >= 10);

    // Every module as the program will open it; the settings dialog opens no tab.
    for (const auto& button : buttons) {
        QVERIFY(button.second->isVisibleTo(home));
        if (button.first == BTN_CLIENT_CONFIG)
            continue;
        button.second->click();
        layout.dragModule = button.first;
    }
    SysConfigDlg config(0, &frame);
    ShowOffScreen(&config);
    layout.configSize = config.size();
    auto* close = config.findChild<QAbstractButton*>(QStringLiteral("btnCancel"));
    QVERIFY(close);
    layout.configClose = Centre(close, &config);

    // The device page as it fills the page area, on its "Group" tab.
    {
        DevManageForm devices;
        devices.resize(layout.pageArea.size());
        ShowOffScreen(&devices);
        QTabBar* bar = devices.Tabs()->tabBar();
        layout.deviceTab = layout.pageArea.topLeft() + bar->mapTo(&devices, bar->tabRect(0).center());
        layout.groupTab = layout.pageArea.topLeft() + bar->mapTo(&devices, bar->tabRect(1).center());
        devices.Tabs()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        auto* list = devices.findChild<DevManageGroup*>("oGroupWidget");
        auto* tree = list->findChild<TreeViewEx*>("treeView");
        const QModelIndex gate = list->Model()->FindIndex(QVariant(qlonglong(2)), TREE_NODE_ANY);
        QVERIFY(gate.isValid());
        const QRect node = tree->visualRect(gate);
        QVERIFY(node.isValid());
        layout.gateNode = layout.pageArea.topLeft()
            + tree->viewport()->mapTo(&devices, QPoint(node.left() + 40, node.center().y()));
        QWidget* importButton = devices.findChild<QWidget*>("oGroupAddBtn");
        QVERIFY(importButton);
        layout.importButton = layout.pageArea.topLeft() + Centre(importButton, &devices);
        GroupImport import;
        ShowOffScreen(&import);
        layout.importSize = import.size();
        QWidget* importClose = import.findChild<QWidget*>("FrameClose");
        QVERIFY(importClose && importClose->isVisible());
        layout.importClose = Centre(importClose, &import);
    }

    // The wall page as it fills the page area, on "DC Wall".
    {
        WallForm walls;
        walls.resize(layout.pageArea.size());
        walls.InitPage();
        ShowOffScreen(&walls);
        QMap<QString, WallAddWallBtn*> buttons;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                buttons.clear();
                for (WallAddWallBtn* button : walls.OperateForm()->findChildren<WallAddWallBtn*>())
                    if (button->isVisible())
                        buttons.insert(QString::fromStdString(button->WallInfo().strName), button);
                return buttons.contains(QStringLiteral("DC Wall")) && buttons.contains(QStringLiteral("PZ Wall"));
            }(),
            kServiceWaitMs);
        auto* area = walls.OperateForm()->findChild<WallArea*>(QStringLiteral("oWallArea"));
        QVERIFY(area && area->GetCurWall());
        QCOMPARE(QString::fromStdString(area->GetCurWall()->GetWallInfo().strName), QStringLiteral("DC Wall"));
        layout.wallDcButton = layout.pageArea.topLeft() + Centre(buttons.value(QStringLiteral("DC Wall")), &walls);
        layout.wallPzButton = layout.pageArea.topLeft() + Centre(buttons.value(QStringLiteral("PZ Wall")), &walls);
        auto* tabs = walls.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        QVERIFY(tabs && tabs->count() == 2);
        QTabBar* bar = tabs->tabBar();
        layout.wallOperateTab = layout.pageArea.topLeft() + bar->mapTo(&walls, bar->tabRect(0).center());
        layout.wallControlTab = layout.pageArea.topLeft() + bar->mapTo(&walls, bar->tabRect(1).center());
    }

    // The tab the program will drag out: the one opened last, next to the home tab.
    QTest::qWait(100);
    const QList<MainTabButton*> row = tabs->VisibleTabs();
    QVERIFY(row.size() > 2);
    layout.dragPage = row.at(1)->GetPage();
    QCOMPARE(tabs->CurrentPage(), layout.dragPage);
    layout.dragTab = Centre(row.at(1), &frame);
    layout.tabHeight = row.at(1)->height();
    const auto page = TAB_PAGE_E(layout.dragPage);
    tabs->ClosePage(page, false);
    {
        PageForm* pages[TAB_PAGE_COUNT];
        for (int i = 0; i < TAB_PAGE_COUNT; ++i)
            pages[i] = frame.Page(i);
        AuxiliaryMonitorForm aux(pages, &frame);
        aux.AddPage(page);
        ShowOffScreen(&aux);
        QTest::qWait(100);
        layout.auxSize = aux.size();
        layout.auxTab = Centre(aux.TabBar()->TabButton(page), &aux);
        layout.tabRow = RectIn(tabs->TabRow(), &frame);
        aux.TabBar()->ClosePage(page, false);
        tabs->OnDropEvent(page);
    }
    QStringList open;
    for (int id : tabs->GetOpenPages())
        open << QString::number(id);
    layout.lastOpenPage = open.join('_');
    layout.currentPage = QString::number(tabs->CurrentPage());

    // The system menu and its Exit, and the question it asks.
    auto* menuButton = frame.findChild<QPushButton*>("FrameMenu");
    QVERIFY(menuButton && menuButton->menu());
    layout.menuButton = Centre(menuButton, &frame);
    QMenu* menu = menuButton->menu();
    menu->ensurePolished();
    layout.menuSize = menu->sizeHint();
    QAction* exit = menu->actions().value(menu->actions().size() - 1);
    QVERIFY(exit);
    QCOMPARE(exit->text(), QCoreApplication::translate("FrameTitle", "Exit"));
    layout.exitItem = menu->actionGeometry(exit).center();
    MyMessagBox* box = MyMessagBox::GetInstance();
    box->SetMessage(1, QCoreApplication::translate("Frame", "Do you want to quit?"));
    ShowOffScreen(box);
    layout.boxSize = box->size();
    auto* yes = box->findChild<QWidget*>("btnOk");
    QVERIFY(yes && yes->isVisible());
    layout.yesButton = Centre(yes, box);
    box->hide();
}

void TstProgramDrive::operatorSession()
{
    Layout layout;
    MeasureLayout(layout);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_x.Windows().size(), 0);

    QTemporaryDir home;
    const QProcessEnvironment env = ProgramEnvironment(home.path(), "xcb");
    const QString svcHome = env.value("SVCSIM_HOME");
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    program.start(QStringLiteral(HALVERN_CLIENT_PATH), QStringList());
    QVERIFY(program.waitForStarted(10000));
    const auto stop = qScopeGuard([&] {
        if (QTest::currentTestFailed()) {
            // Named by display: runs side by side keep their own.
            const QString display = qEnvironmentVariable("DISPLAY").mid(1);
            Shoot(QGuiApplication::primaryScreen()->geometry(), QStringLiteral("program_drive_failed_") + display);
            QString windows;
            for (const XTopLevel& w : m_x.Windows())
                windows += QStringLiteral("  0x%1 \"%2\" %3x%4+%5+%6%7\n")
                               .arg(w.id, 0, 16)
                               .arg(w.name)
                               .arg(w.geometry.width())
                               .arg(w.geometry.height())
                               .arg(w.geometry.x())
                               .arg(w.geometry.y())
                               .arg(w.overrideRedirect ? " (override)" : "");
            QFile log(svcHome + QStringLiteral("/log/service.log"));
            log.open(QIODevice::ReadOnly);
            qInfo("after %lld ms; windows:\n%sprogram output:\n%s\nprogram log:\n%s", clock.elapsed(),
                qPrintable(windows), program.readAll().constData(), log.readAll().right(4000).constData());
        }
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(10000);
        }
    });

    // Log in through the start-up dialog: the demo site's address and port are filled in.
    const XTopLevel login = m_x.WaitForWindow(
        [&](const XTopLevel& w) { return w.geometry.size() == layout.loginSize && !w.overrideRedirect; });
    QVERIFY2(login.id, "no login dialog");
    qInfo("login dialog after %lld ms at %d,%d", clock.elapsed(), login.geometry.x(), login.geometry.y());
    // Keys typed before the program has given the dialog the keyboard go elsewhere.
    QVERIFY2(PollUntil([&] { return m_x.KeyboardFocus() == login.id; }), "the login dialog never takes the keyboard");
    m_x.Click(login.geometry.topLeft() + layout.userEdit);
    QVERIFY(m_x.Type(QStringLiteral("admin")));
    m_x.Click(login.geometry.topLeft() + layout.passwordEdit);
    QVERIFY(m_x.Type(QString::fromLatin1(kAdminPassword)));
    m_x.Click(login.geometry.topLeft() + layout.loginButton);

    // Maximised, at the size the window has here.
    const XTopLevel main = m_x.WaitForWindow(
        [&](const XTopLevel& w) { return w.name == kMainTitle && w.geometry.size() == layout.frameSize; });
    QVERIFY2(main.id, "no main window of the expected size");
    qInfo("main window after %lld ms", clock.elapsed());
    QVERIFY2(PollUntil([&] { return !HasWindow(login.id); }), "the login dialog stays");
    const QPoint origin = main.geometry.topLeft();
    const QRect pageArea = layout.pageArea.translated(origin);

    // The home page, the pointer on the window's title where nothing reacts to it.
    m_x.MoveTo(origin + QPoint(layout.frameSize.width() / 2, 2));
    QVERIFY(Shoot(main.geometry, QStringLiteral("program_home")));
    const QImage homePage = SettledGrab(pageArea);
    // The same page drawn here: else the places learned here are not the program's.
    QVERIFY2(ShareDiffering(homePage, layout.homePage) < 0.01, "the program lays its home page out otherwise");

    // Every module from its button; after each, back to the home page by its tab.
    const QMap<int, QString> shots = {{BTN_LIVE, QStringLiteral("program_live")},
        {BTN_PLAYBACK, QStringLiteral("program_playback")}, {BTN_EMAP, QStringLiteral("program_emap")}};
    QMap<int, QImage> pages;
    for (const auto& module : qAsConst(layout.modules)) {
        m_x.Click(origin + module.second);
        if (module.first == BTN_CLIENT_CONFIG) {
            const XTopLevel config = m_x.WaitForWindow([&](const XTopLevel& w) {
                return w.name == QCoreApplication::translate("SysConfigDlg", "Client Configuration")
                    && w.geometry.size() == layout.configSize;
            });
            QVERIFY2(config.id, "no settings dialog");
            m_x.Click(config.geometry.topLeft() + layout.configClose);
            QVERIFY2(PollUntil([&] { return !HasWindow(config.id); }), "the settings dialog stays");
            continue;
        }
        QVERIFY2(PollUntil([&] { return ShareDiffering(GrabScreen(pageArea), homePage) > 0.1; }),
            qPrintable(QStringLiteral("module %1 showed no page").arg(module.first)));
        // A page of its own, not one opened before.
        const QImage page = SettledGrab(pageArea);
        for (const QImage& other : qAsConst(pages))
            QVERIFY2(page != other, qPrintable(QStringLiteral("module %1 showed an earlier page").arg(module.first)));
        pages.insert(module.first, page);
        if (shots.contains(module.first))
            QVERIFY(Shoot(main.geometry, shots.value(module.first)));
        if (module.first == BTN_DEVICE) {
            // The "Group" tab, the cameras of "Gate" and "Import Camera"; back to "Device".
            QVERIFY(Shoot(main.geometry, QStringLiteral("program_devices")));
            m_x.Click(origin + layout.groupTab);
            QVERIFY2(PollUntil([&] { return ShareDiffering(GrabScreen(pageArea), page) > 0.1; }), "no Group tab");
            const QImage groups = SettledGrab(pageArea);
            m_x.Click(origin + layout.gateNode);
            QVERIFY2(PollUntil([&] { return ShareDiffering(GrabScreen(pageArea), groups) > 0; }), "no cameras of Gate");
            QVERIFY(Shoot(main.geometry, QStringLiteral("program_device_groups")));
            m_x.Click(origin + layout.importButton);
            const XTopLevel import = m_x.WaitForWindow([&](const XTopLevel& w) {
                return w.name == QCoreApplication::translate("GroupImport", "Import Camera")
                    && w.geometry.size() == layout.importSize;
            });
            QVERIFY2(import.id, "no Import Camera dialog");
            QVERIFY(Shoot(import.geometry, QStringLiteral("program_group_import")));
            m_x.Click(import.geometry.topLeft() + layout.importClose);
            QVERIFY2(PollUntil([&] { return !HasWindow(import.id); }), "the Import Camera dialog stays");
            m_x.Click(origin + layout.deviceTab);
            QVERIFY2(PollUntil([&] { return ShareDiffering(GrabScreen(pageArea), page) < 0.05; }), "no Device tab");
        }
        if (module.first == BTN_WALL) {
            // "DC Wall" with its windows, "PZ Wall", the Screen Control tab; then back.
            QVERIFY(Shoot(main.geometry, QStringLiteral("program_wall_dc")));
            m_x.Click(origin + layout.wallPzButton);
            QVERIFY2(PollUntil([&] { return ShareDiffering(GrabScreen(pageArea), page) > 0.02; }), "no PZ Wall");
            const QImage pz = SettledGrab(pageArea);
            QVERIFY(Shoot(main.geometry, QStringLiteral("program_wall_pz")));
            m_x.Click(origin + layout.wallControlTab);
            QVERIFY2(PollUntil([&] { return ShareDiffering(GrabScreen(pageArea), pz) > 0.1; }), "no Screen Control tab");
            QVERIFY(Shoot(main.geometry, QStringLiteral("program_wall_screen_control")));
            m_x.Click(origin + layout.wallOperateTab);
            QVERIFY2(PollUntil([&] { return ShareDiffering(GrabScreen(pageArea), pz) < 0.05; }), "no Operation tab");
            m_x.Click(origin + layout.wallDcButton);
            QVERIFY2(PollUntil([&] { return ShareDiffering(GrabScreen(pageArea), page) < 0.05; }), "no DC Wall again");
        }
        m_x.Click(origin + layout.homeTab);
        QVERIFY2(PollUntil([&] { return ShareDiffering(GrabScreen(pageArea), homePage) < 0.05; }),
            qPrintable(QStringLiteral("no home page after module %1").arg(module.first)));
    }

    // The tab opened last, dragged down out of the tab row into the page area: a window
    // of its own.
    QSet<unsigned long> before;
    for (const XTopLevel& w : m_x.Windows())
        before << w.id;
    const QPoint tab = origin + layout.dragTab;
    const QPoint below = tab + QPoint(0, layout.tabHeight);
    m_x.MoveTo(tab);
    m_x.Press();
    m_x.DragTo(tab, below, 4);
    m_x.DragTo(below, pageArea.center(), 8);
    m_x.Release();
    const XTopLevel aux = m_x.WaitForWindow([&](const XTopLevel& w) {
        return !before.contains(w.id) && !w.overrideRedirect && w.geometry.size() == layout.auxSize;
    });
    QVERIFY2(aux.id, "no auxiliary window");
    QVERIFY(Shoot(aux.geometry, QStringLiteral("program_aux_window")));
    // The main window shows its home page meanwhile, where the new window leaves it free.
    const QRect free = Uncovered(pageArea, aux.geometry);
    QVERIFY(free.width() > 100 && free.height() > 100);
    const QImage freeHome = homePage.copy(free.translated(-pageArea.topLeft()));
    QVERIFY2(PollUntil([&] { return ShareDiffering(GrabScreen(free), freeHome) < 0.05; }),
        "no home page in the main window");

    // Its tab, dragged back onto the main tab row where the window does not cover it.
    const QPoint auxTab = aux.geometry.topLeft() + layout.auxTab;
    const QRect row = layout.tabRow.translated(origin);
    QPoint drop(row.right() - 20, row.center().y());
    while (aux.geometry.contains(drop) && drop.x() > row.left())
        drop.rx() -= 20;
    QVERIFY2(!aux.geometry.contains(drop), "the auxiliary window covers the tab row");
    m_x.MoveTo(auxTab);
    m_x.Press();
    m_x.DragTo(auxTab, auxTab + QPoint(0, layout.tabHeight), 4);
    m_x.DragTo(auxTab + QPoint(0, layout.tabHeight), drop, 8);
    m_x.Release();
    QVERIFY2(PollUntil([&] { return !HasWindow(aux.id); }), "the auxiliary window stays");
    // The page is back in the main window, in front.
    QVERIFY2(PollUntil([&] { return ShareDiffering(GrabScreen(pageArea), pages.value(layout.dragModule)) < 0.01; }),
        "the dragged page is not back in the main window");

    // Exit from the system menu, and Yes to the question.
    before.clear();
    for (const XTopLevel& w : m_x.Windows())
        before << w.id;
    m_x.Click(origin + layout.menuButton);
    const XTopLevel menu = m_x.WaitForWindow([&](const XTopLevel& w) {
        return !before.contains(w.id) && w.overrideRedirect && w.geometry.size() == layout.menuSize;
    });
    QVERIFY2(menu.id, "no system menu");
    m_x.Click(menu.geometry.topLeft() + layout.exitItem);
    const XTopLevel box = m_x.WaitForWindow([&](const XTopLevel& w) {
        return !before.contains(w.id) && !w.overrideRedirect && w.geometry.size() == layout.boxSize;
    });
    QVERIFY2(box.id, "no question");
    m_x.Click(box.geometry.topLeft() + layout.yesButton);
    QVERIFY(program.waitForFinished(60000));
    qInfo("ended after %lld ms", clock.elapsed());
    // Nothing on its outputs in the whole session: no warning, no message of Qt's.
    const QByteArray output = program.readAll();
    QVERIFY2(output.isEmpty(), output.constData());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    // The pages as left at exit: every module's page in the main window, the dragged one
    // back at the front and current, no auxiliary window.
    QSettings state(svcHome + QStringLiteral("/client/config.ini"), QSettings::IniFormat);
    state.beginGroup(QStringLiteral("127.0.0.1_admin"));
    QCOMPARE(state.value("LastOpenPage").toString(), layout.lastOpenPage);
    QCOMPARE(state.value("CurrentPage").toString(), layout.currentPage);

    // The session's end is logged once, as a logout.
    const QStringList sessions = SessionLogEntries(svcHome + QStringLiteral("/store.sqlite"));
    QCOMPARE(sessions.mid(sessions.lastIndexOf(QStringLiteral("0 admin"))), (QStringList{"0 admin", "2 admin"}));

    // Nothing went wrong on the way.
    QFile log(svcHome + QStringLiteral("/log/service.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    const QRegularExpression error(QStringLiteral("\\] L[345] "));
    QStringList errors = lines.filter(error);
    // The playback page logs every reset of its results at level 3.
    errors = errors.filter(QRegularExpression(QStringLiteral("^(?!.*PlayBackForm::ClearRecordData$)")));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
}

HALVERN_TEST_MAIN(TstProgramDrive)
#include "tst_program_drive.moc"
} // namespace tst_program_drive
