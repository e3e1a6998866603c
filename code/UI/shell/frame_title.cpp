/*
 * Builds the title strip and turns its buttons, menu entries and mouse actions into signals for
 * its owner. The constructor creates the actions once; BuildMenus then arranges them into fresh
 * menus according to the login type, the device version and the user's rights, so it has to be
 * called again after each login. Switching, locking, leaving and resizing are only announced by
 * signals, while the manual and the two dialogs are opened here. The maximized flag is shared by
 * the button, double click and dragging.
 */
#include "frame_title.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

#include "about_dlg.h"
#include "custom_tab_widget.h"
#include "customer_service_dlg.h"
#include "frame.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "svc_manager.h"
#include "ui_frame_title.h"

namespace {
// Delay in milliseconds between choosing Lock in the menu and the lock request.
const int kLockDelayMs = 100;
}

// The tab bar starts without a parent and gets one when it is added to the layout.
FrameTitle::FrameTitle(QWidget* parent) : QWidget(parent), ui(new Ui::FrameTitle), m_tabBar(new CCustomTabWidget)
{
    ui->setupUi(this);
    // Names the style sheet draws by; the by-name connections stay.
    ui->titleFrame->setObjectName(QStringLiteral("MainFrameTitle"));
    ui->mainBtn_3->setObjectName(QStringLiteral("FrameMenu"));
    // The lock button has no connect call below: setupUi links it to on_lockBtn_clicked by its
    // earlier name, so the renaming must come after setupUi.
    ui->lockBtn->setObjectName(QStringLiteral("FrameLock"));
    ui->changeBtn->setObjectName(QStringLiteral("FrameUser"));
    ui->sosBtn->setObjectName(QStringLiteral("FrameManual"));
    ui->serviceBtn->setObjectName(QStringLiteral("FrameService"));
    ui->minBtn->setObjectName(QStringLiteral("FrameMin"));
    ui->closeBtn->setObjectName(QStringLiteral("FrameClose"));
    ui->maxBtn->setObjectName(QStringLiteral("FrameMaxRestore"));
    // Being checkable makes clicked carry the new checked state, which OnSetMaxMized takes as its
    // argument.
    ui->maxBtn->setCheckable(true);
    ui->verticalLayout_2->addWidget(m_tabBar);

    CServiceManager* svc = CServiceManager::GetInstance();
    CCustomizedInfo info;
    svc->GetSysConfig(SYS_CFG_CUSTOMIZED, &info);
    svc->GetSysConfig(SYS_CFG_LANGUAGE, &m_language);
    const QString product = QString::fromStdString(info.strProductName);
    ui->lblAppName->setText(tr("%1 Video Management Software").arg(product));

    m_lockAction = new QAction(tr("Lock"), this);
    m_switchUserAction = new QAction(tr("Switch User"), this);
    m_switchDeviceAction = new QAction(tr("Switch Device"), this);
    m_exitAction = new QAction(tr("Exit"), this);
    m_manualAction = new QAction(tr("User Manual"), this);
    m_aboutAction = new QAction(tr("About %1").arg(product), this);
    // The array index is the module number; OnActionClick relies on this to translate an action
    // back.
    for (int module = 0; module < BTN_COUNT; ++module) {
        m_moduleActions[module] = new QAction(ModuleName(module), this);
        connect(m_moduleActions[module], &QAction::triggered, this, &FrameTitle::OnActionClick);
    }

    // Queued, so switching starts only after the click or menu handling has returned to the event
    // loop, not in the middle of it.
    connect(ui->changeBtn, &QPushButton::clicked, this, &FrameTitle::OnSwitchUserSlot, Qt::QueuedConnection);
    connect(m_switchUserAction, &QAction::triggered, this, &FrameTitle::OnSwitchUserSlot, Qt::QueuedConnection);
    connect(m_switchDeviceAction, &QAction::triggered, this, &FrameTitle::OnSwitchDeviceAction,
        Qt::QueuedConnection);
    connect(m_lockAction, &QAction::triggered, this, &FrameTitle::OnLockUIAction);
    connect(m_exitAction, &QAction::triggered, this, &FrameTitle::exit_signal);
    connect(ui->closeBtn, &QPushButton::clicked, this, &FrameTitle::exit_signal);
    connect(m_manualAction, &QAction::triggered, this, &FrameTitle::userManual_slots);
    connect(ui->sosBtn, &QPushButton::clicked, this, &FrameTitle::userManual_slots);
    connect(ui->serviceBtn, &QPushButton::clicked, this, &FrameTitle::custService_slots);
    connect(m_aboutAction, &QAction::triggered, this, &FrameTitle::aboutDlg_slots);
    connect(ui->maxBtn, &QPushButton::clicked, this, &FrameTitle::OnSetMaxMized);
    connect(ui->minBtn, &QPushButton::clicked, this, &FrameTitle::showMin);

    if (info.nUserManual == 0)
        ui->sosBtn->hide();
}

FrameTitle::~FrameTitle()
{
    // The menus are made without a parent and setMenu does not take ownership, so they are deleted
    // here, while ui still gives access to the buttons. The actions belong to this widget and are
    // not deleted with the menus.
    delete m_tabBar;
    delete ui->changeBtn->menu();
    delete ui->mainBtn_3->menu();
    delete ui;
}

// Gives null for a number outside 0 to BTN_COUNT - 1.
QAction* FrameTitle::ModuleAction(int module) const
{
    return module >= 0 && module < BTN_COUNT ? m_moduleActions[module] : nullptr;
}

void FrameTitle::BuildMenus()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CStartupParam startup;
    svc->GetSysConfig(SYS_CFG_STARTUP, &startup);
    CCustomizedInfo info;
    svc->GetSysConfig(SYS_CFG_CUSTOMIZED, &info);
    CDeviceVerInfo version;
    svc->GetDevVersion(version);

    ui->serviceBtn->setVisible(info.nCustomerService == 0 && version.nVersionFlag == 0);

    // The old menu is kept until the button has its replacement, then deleted, so the button does
    // not point to a deleted menu.
    QMenu* oldUserMenu = ui->changeBtn->menu();
    // Login type 1 offers a choice of user or device. Otherwise the button has no menu and a click
    // asks directly for a user switch.
    if (startup.nLoginType == 1) {
        auto* menu = new QMenu;
        menu->addAction(m_switchUserAction);
        menu->addAction(m_switchDeviceAction);
        ui->changeBtn->setMenu(menu);
    } else {
        ui->changeBtn->setMenu(nullptr);
    }
    delete oldUserMenu;

    QMenu* oldMenu = ui->mainBtn_3->menu();
    auto* menu = new QMenu;
    // Adds a module's entry only if the user may open it. It captures the local system menu, so it
    // must be used after that menu is made.
    auto gated = [&](PAGE_BTN_E module) {
        if (Frame::IsModuleAllowed(module))
            menu->addAction(m_moduleActions[module]);
    };
    menu->addAction(m_lockAction);
    menu->addAction(m_switchUserAction);
    menu->addSeparator();
    for (PAGE_BTN_E module :
        {BTN_CONTROL_PANEL, BTN_LIVE, BTN_PLAYBACK, BTN_WALL, BTN_ALARM_RECORD, BTN_AUDIO, BTN_PASSENGER})
        gated(module);
    menu->addSeparator();
    for (PAGE_BTN_E module : {BTN_ALARM_CONFIG, BTN_SEQUENCE, BTN_VIEW, BTN_EMAP, BTN_DEVICE, BTN_USER,
             BTN_RECORD_SCHEDULE, BTN_OPERATION_LOG, BTN_CLIENT_CONFIG})
        gated(module);
    // Separators are added even if a whole group was left out; QMenu by default merges
    // neighbouring ones when shown.
    menu->addSeparator();
    if (info.nUserManual == 1)
        menu->addAction(m_manualAction);
    menu->addAction(m_aboutAction);
    menu->addSeparator();
    menu->addAction(m_exitAction);
    ui->mainBtn_3->setMenu(menu);
    delete oldMenu;
}

// Takes over a state set elsewhere. setChecked does not emit clicked, so this does not lead back
// to OnSetMaxMized and another showMax.
void FrameTitle::SetMaximized(bool max)
{
    m_bMax = max;
    ui->maxBtn->setChecked(max);
}

void FrameTitle::OnSwitchUserSlot()
{
    emit switch_user();
}

void FrameTitle::OnSwitchDeviceAction()
{
    emit switch_device();
}

void FrameTitle::OnLockUIAction()
{
    // Lets the menu close before the window is locked.
    QTimer::singleShot(kLockDelayMs, this, &FrameTitle::on_lockBtn_clicked);
}

void FrameTitle::on_lockBtn_clicked()
{
    emit lock_user();
}

// Finds the module by comparing the sending action with the array, so it works only as a slot; a
// direct call has no sender and emits nothing.
void FrameTitle::OnActionClick()
{
    QObject* source = sender();
    for (int module = 0; module < BTN_COUNT; ++module) {
        if (m_moduleActions[module] == source) {
            emit homeBtn_clicked(module);
            return;
        }
    }
}

// The file name is appended directly, so folder must end with a separator: "C:/app/" and "Fra"
// give "C:/app/User_Manual_Fra.pdf". The English path is returned without checking that it exists.
QString FrameTitle::ManualPath(const QString& folder, const QString& language)
{
    const QString path = folder + QStringLiteral("User_Manual_%1.pdf").arg(language);
    if (QFileInfo::exists(path))
        return path;
    return folder + QStringLiteral("User_Manual_Eng.pdf");
}

void FrameTitle::userManual_slots()
{
    const QString folder = QString::fromStdString(CCommonUtil::GetModulePath());
    const QString path = ManualPath(folder, QString::fromStdString(m_language));
    // A false result means the desktop could not open the file, and the user is told so.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        PopMsg msg(0, tr("Failed to open user manual. Please check PDF tools."));
        PopInfo::GetInstance()->ShowMsg(msg);
    }
}

void FrameTitle::custService_slots()
{
    // exec blocks until the dialog is closed, so the dialog can live on the stack.
    CustomerServiceDlg dlg(nullptr);
    dlg.exec();
}

void FrameTitle::aboutDlg_slots()
{
    AboutDlg dlg(this);
    dlg.exec();
}

// The flag is set before the signal, so receivers that ask IsMaximized already see the new value.
void FrameTitle::OnSetMaxMized(bool bMax)
{
    m_bMax = bMax;
    emit showMax(bMax);
}

void FrameTitle::mousePressEvent(QMouseEvent* event)
{
    m_drag.Press(event);
    QWidget::mousePressEvent(event);
}

void FrameTitle::mouseMoveEvent(QMouseEvent* event)
{
    // Passes the top-level window, as that is what moves rather than this strip, along with the
    // maximized flag.
    m_drag.Move(event, window(), m_bMax);
    QWidget::mouseMoveEvent(event);
}

void FrameTitle::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.Release();
    QWidget::mouseReleaseEvent(event);
}

void FrameTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_bMax = !m_bMax;
    emit showMax(m_bMax);
    // The base handler forwards a double click to mousePressEvent, so the drag helper also gets a
    // press here, after the state has been toggled.
    QWidget::mouseDoubleClickEvent(event);
}
