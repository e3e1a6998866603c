/*
 * Assembles the device management page from a stack of device-kind pages and a pair of group
 * widgets, and puts both on tabs. The kind list drives the stack through a page index stored in
 * each entry, and a click in the group list drives the camera view through sendGroupId. The cloud
 * page comes from CloudPageHook, so another area can supply its own. InitPage hands the user's
 * rights on to the parts and needs BuildPage to have run.
 */
#include "dev_manage_form.h"

#include <QListWidget>
#include <QStackedWidget>
#include <QTabWidget>

#include "client_codes.h"
#include "text_fit.h"
#include "dev_cloud_hook.h"
#include "ui_dev_manage_form.h"

namespace {

// The values are indices into the page stack, so their order has to match the order of its pages.
enum DevKindPage { KindEncode, KindDecode, KindCloud, KindKeyboard };

CloudPageHook::Maker g_cloudPageMaker = nullptr;

// The entry has no list yet: the caller owns it until addItem takes it over.
QListWidgetItem* KindEntry(const QString& icon, const QString& text, int page)
{
    QListWidgetItem* item = new QListWidgetItem(QIcon(icon), text);
    item->setData(Qt::UserRole, page);
    return item;
}

} // namespace

// Has an effect only on pages built afterwards. A null maker brings back the plain
// CloudDevicePage.
void CloudPageHook::Install(Maker maker)
{
    g_cloudPageMaker = maker;
}

CloudDevicePage* CloudPageHook::Make(QWidget* parent)
{
    return g_cloudPageMaker ? g_cloudPageMaker(parent) : new CloudDevicePage(parent);
}

DevManageForm::DevManageForm(QWidget* parent) : PageForm(parent), ui(new Ui::DevManageForm)
{
    // Called here and not in the base constructor, where the virtual BuildPage of this class could
    // not be reached yet.
    BuildNowOrLater();
}

void DevManageForm::BuildPage()
{
    ui->setupUi(this);
    // The cloud page is the cloud area's.
    CloudDevicePage* cloud = CloudPageHook::Make(nullptr);
    cloud->setObjectName(QStringLiteral("oPageCloud"));
    // removeWidget takes the page out of the stack without deleting it, hence the delete. The
    // pointer in ui is then replaced, because InitPage uses it, and inserting at index 2 keeps the
    // keyboard page at 3.
    ui->oDevList->removeWidget(ui->oPageCloud);
    delete ui->oPageCloud;
    ui->oPageCloud = cloud;
    ui->oDevList->insertWidget(KindCloud, cloud);

    m_pTabs = new QTabWidget(this);
    ui->verticalLayout->addWidget(m_pTabs);
    m_pTabs->addTab(ui->DeviceSplitter, tr("Device"));
    m_pTabs->addTab(ui->GroupSplitter, tr("Group"));
    for (QSplitter* splitter : {ui->DeviceSplitter, ui->GroupSplitter}) {
        splitter->setStretchFactor(0, 0);
        splitter->setStretchFactor(1, 1);
    }
    m_pTabs->setCurrentWidget(ui->DeviceSplitter);
    ui->oDevList->setCurrentIndex(KindEncode);

    connect(ui->oDevType, &QListWidget::currentRowChanged, this, [this](int row) {
        // The stored page is used, not the row: without the cloud entry the keyboard is row 2 but
        // page 3. The item is null when the row is -1, with nothing selected.
        if (QListWidgetItem* item = ui->oDevType->item(row))
            ui->oDevList->setCurrentIndex(item->data(Qt::UserRole).toInt());
    });
    connect(ui->oGroupWidget, &DevManageGroup::sendGroupId, ui->oGroupWidgetView, &GroupShowDev::showCamera);

    QListWidgetItem* encode
        = KindEntry(QStringLiteral(":/pic/tree_node/encode_device.png"), tr("Encoding Device"), KindEncode);
    QListWidgetItem* decode
        = KindEntry(QStringLiteral(":/pic/tree_node/decoder.png"), tr("Decoding Device"), KindDecode);
    QListWidgetItem* cloudEntry
        = KindEntry(QStringLiteral(":/pic/tree_node/cloud_dev.png"), tr("Cloud Device"), KindCloud);
    QListWidgetItem* keyboard
        = KindEntry(QStringLiteral(":/pic/tree_node/keyboard.png"), tr("Network Keyboard"), KindKeyboard);
    ui->oDevType->addItem(encode);
    ui->oDevType->addItem(decode);
    ui->oDevType->setIconSize(QSize(24, 24));
    CCustomizedInfo info;
    Svc()->GetSysConfig(SYS_CFG_CUSTOMIZED, &info);
    // An entry that is not added belongs to no list and has to be deleted here.
    if (info.nCloudPage == 1)
        ui->oDevType->addItem(cloudEntry);
    else
        delete cloudEntry;
    if (info.nKeyboardPage == 1)
        ui->oDevType->addItem(keyboard);
    else
        delete keyboard;
    // Each kind's name whole, whatever the font.
    KeepWideForItems(ui->oDevType, ui->oDevType->minimumWidth());
}

DevManageForm::~DevManageForm()
{
    delete ui;
}

QListWidget* DevManageForm::KindList() const
{
    return ui->oDevType;
}

QStackedWidget* DevManageForm::PageStack() const
{
    return ui->oDevList;
}

void DevManageForm::InitPage()
{
    ui->oPageDecord->InitPermission();
    ui->oPageEncode->InitPermission();
    ui->oPageCloud->InitPermission();
    ui->oGroupWidgetView->InitPermission();
    ui->oGroupWidget->InitRights();
}
