/*
 * Runs a repeating discovery cycle and keeps a table of the devices that answer. A pool task sends
 * the probes, the library delivers answers to Update on its own threads, and a queued signal
 * carries each one to the GUI thread, where the lists are changed. m_lstShown backs the table and
 * m_lstCycle gathers the current cycle's answers; when the timer fires, the first is brought in
 * line with the second and a new probe starts. Ticked rows become device records with login data
 * and leave through add_to_group. SetMode should run before the form is first shown, since the
 * mode selects the settings group and the answers to keep.
 */
#include "dev_search_form.h"

#include <QAction>
#include <QDesktopServices>
#include <QHeaderView>
#include <QHostAddress>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>

#include "client_codes.h"
#include "data_config_ini.h"
#include "dev_add_encode_info.h"
#include "dev_modify_ip_address_dlg.h"
#include "dev_search_config.h"
#include "dev_select_group_dlg.h"
#include "pop_info.h"
#include "svc_common_util.h"
#include "txt_err_code.h"
#include "txt_rc.h"
#include "ui_dev_search_form.h"

namespace DevSearchFormRules {

const int kRightDevices = 28;
// The DevCheckExist result that marks a row as added; other results leave it unmarked.
const int kExists = 7;
const int kNoticeFailure = 0;
const int kNoticeInfo = 1;
// Sent with add_to_group when the operator was not asked for a group. DevSelectGroupDlg reports
// its own default group as 1 instead.
const ORG_ID kDefaultGroup = -1;
const int kDecoderMode = 1;
const int kDecoderType = 130;
const int kNameKind = 1;
const char* const kDecoderLine = "KVJ";
// Column 3 is wide enough for its header text.
const int kColumnWidths[] = {25, 100, 200, 160, 180, 250};

void Notice(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text, std::string(), -1, std::string()));
}

// Pool thread: runs the probes the record asks for and frees it.
void RunProbe(DevSearchParam* param)
{
    // The two probes are independent: with both flags set they run one after the other, and with
    // neither set the task only frees its record.
    if (param->nAuto == 1)
        Svc()->DevOnvifDiscovery();
    if (param->nSection == 1)
        Svc()->DevOnvifDiscovery(CCommonUtil::ToULongIp(param->strStart.toUtf8().constData()),
            CCommonUtil::ToULongIp(param->strEnd.toUtf8().constData()));
    delete param;
}

// First-octet classes: A gets 255.0.0.0, B 255.255.0.0, anything else 255.255.255.0.
QString ProposedMask(const QString& address)
{
    bool ok = false;
    const int first = address.section(QLatin1Char('.'), 0, 0).toInt(&ok);
    if (ok && first >= 2 && first <= 125)
        return QStringLiteral("255.0.0.0");
    if (ok && first >= 129 && first <= 190)
        return QStringLiteral("255.255.0.0");
    return QStringLiteral("255.255.255.0");
}

} // namespace DevSearchFormRules

DevSearchForm::DevSearchForm(QWidget* parent) : WaitTaskWidget(parent, true, false), ui(new Ui::DevSearchForm)
{
    ui->setupUi(this);
    ui->btnAdd->SetIcons(QStringLiteral(":/pic/button/add_normal.png"), QString(), QString());
    ui->btnRefresh->SetIcons(QStringLiteral(":/pic/button/refresh_normal.png"), QString(), QString());
    ui->btnConfig->SetIcons(QStringLiteral(":/pic/button/config.png"), QString(), QString());
    // Lets eventFilter turn a mouse press on the panel into click_title.
    ui->ToolPanel->installEventFilter(this);
    // Room for the menu arrow beside the text.
    ui->btnAdd->setMinimumWidth(ui->btnAdd->sizeHint().width() + 16);

    // The model works on m_lstShown through its address, so a change to the list has to be
    // followed by RefreshModel before the table shows it properly.
    m_pModel = new OnLineDevModelEx(ui->oOnlineEnctableView, &m_lstShown);
    ui->oOnlineEnctableView->setModel(m_pModel);
    for (int column = 0; column < 6; ++column)
        if (DevSearchFormRules::kColumnWidths[column] > 0)
            ui->oOnlineEnctableView->setColumnWidth(column, DevSearchFormRules::kColumnWidths[column]);
    ui->oOnlineEnctableView->horizontalHeader()->setStretchLastSection(true);

    connect(ui->oOnlineEnctableView, &QAbstractItemView::entered, this, &DevSearchForm::mouseEnterOnlineView);
    connect(ui->oOnlineEnctableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
        &DevSearchForm::onOnlineTableViewHeaderClicked);
    connect(ui->oOnlineSearchWidget, &SearchEdit::input_changed, this, &DevSearchForm::onLineDevFilter);
    // Needed for the connection below: Update emits on a library thread, and Qt can queue an
    // argument to the GUI thread only if its type is registered.
    qRegisterMetaType<CDiscoveryBean>("CDiscoveryBean");
    connect(this, &DevSearchForm::updateDate_sig, this, &DevSearchForm::onLineDevUpdate_slot);
    m_pWebAction = new QAction(tr("Access Web Page"), this);
    connect(m_pWebAction, &QAction::triggered, this, &DevSearchForm::doBrowseWebPage);
    ui->oOnlineEnctableView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->oOnlineEnctableView, &QWidget::customContextMenuRequested, this,
        &DevSearchForm::show_OnlineViewContextMenu);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &DevSearchForm::OnTimeOut);

    // Attached last, so the model, the timer and the signal connections exist before the first
    // answer can arrive.
    Svc()->DevOnvifAttachEvent(this);
}

DevSearchForm::~DevSearchForm()
{
    // The children outlive this body: what they signal while being destroyed (the search
    // box shows its placeholder when it loses the focus) must not reach the deleted model.
    disconnect(ui->oOnlineSearchWidget, nullptr, this, nullptr);
    disconnect(ui->oOnlineEnctableView, nullptr, this, nullptr);
    disconnect(ui->oOnlineEnctableView->horizontalHeader(), nullptr, this, nullptr);
    // Stopped before the lists go, since OnTimeOut works on the model and both lists.
    m_pTimer->stop();
    delete m_pTimer;
    // Returns only when no answer is being delivered here; none arrives afterwards.
    Svc()->DevOnvifDetachEvent(this);
    delete ui;
    delete m_pWebAction;
    // The model holds the address of m_lstShown, so it goes before the rows are freed. Answers
    // still queued for this object are discarded by Qt when the object is destroyed.
    delete m_pModel;
    ClearList(m_lstShown);
    ClearList(m_lstCycle);
}

void DevSearchForm::SetCycleInterval(int ms)
{
    // An active timer starts a full new period with the new length. An inactive one is left
    // stopped, and the next StartSearch picks the value up.
    m_nInterval = ms;
    if (m_pTimer->isActive())
        m_pTimer->start(m_nInterval);
}

QString DevSearchForm::SearchGroup() const
{
    return m_nMode == DevSearchFormRules::kDecoderMode ? QStringLiteral("DevDcSearch") : QStringLiteral("DevSearch");
}

QString DevSearchForm::UserGroup() const
{
    return m_nMode == DevSearchFormRules::kDecoderMode ? QStringLiteral("DecoderUserInfo")
                                                       : QStringLiteral("EncoderUserInfo");
}

void DevSearchForm::SetMode(int mode)
{
    // Set first, because InitSearchConfig chooses the settings group by the mode.
    m_nMode = mode;
    InitSearchConfig();
    QAction* add = new QAction(tr("Add"), this);
    connect(add, &QAction::triggered, this, &DevSearchForm::addToDefaultGroup_slot);
    QAction* addToGroup = new QAction(tr("Add to Group..."), this);
    connect(addToGroup, &QAction::triggered, this, &DevSearchForm::addToGroup_slot);
    QMenu* menu = new QMenu(this);
    menu->addAction(add);
    // Decoders can only be added without a choice of group, so their menu has the single entry.
    if (m_nMode != DevSearchFormRules::kDecoderMode)
        menu->addAction(addToGroup);
    ui->btnAdd->setMenu(menu);
}

void DevSearchForm::InitSearchConfig()
{
    const QString group = SearchGroup();
    const QVariantMap values {
        {QStringLiteral("EnableAuto"), DataConfigIni::Read(group, QStringLiteral("EnableAuto"), true).toBool()},
        {QStringLiteral("EnableSection"), DataConfigIni::Read(group, QStringLiteral("EnableSection"), false).toBool()},
        {QStringLiteral("StartAddress"),
            DataConfigIni::Read(group, QStringLiteral("StartAddress"), QStringLiteral("192.168.0.1")).toString()},
        {QStringLiteral("EndAddress"),
            DataConfigIni::Read(group, QStringLiteral("EndAddress"), QStringLiteral("192.168.0.255")).toString()}};
    DataConfigIni::Write(group, values);
}

void DevSearchForm::InitPermission()
{
    // Only the result 1 counts as granted. The state given to btnAdd also decides whether the
    // table's context menu opens.
    const bool granted = Svc()->SessionQueryUserPermission(DevSearchFormRules::kRightDevices) == 1;
    TxtRc::SetEnabledByRight(ui->btnAdd, granted);
    TxtRc::SetEnabledByRight(ui->btnRefresh, granted);
    TxtRc::SetEnabledByRight(ui->btnConfig, granted);
}

void DevSearchForm::SetListVisible(bool visible)
{
    ui->oOnlineEnctableView->setVisible(visible);
}

bool DevSearchForm::IsListVisible() const
{
    // isVisible is also false while a parent is hidden, even if the list itself was last set
    // visible.
    return ui->oOnlineEnctableView->isVisible();
}

QString DevSearchForm::DividerStyleSheet(bool listShown)
{
    // One arg() call replaces all three %1 markers, so the normal, hover and pressed images always
    // point the same way.
    return QStringLiteral("QPushButton{background-image: url(:/pic/widget/divider_%1_normal.png);border:0px;}"
                          "QPushButton:hover{background-image: url(:/pic/widget/divider_%1_active.png);}"
                          "QPushButton:pressed{background-image: url(:/pic/widget/divider_%1_pressed.png);}")
        .arg(listShown ? QStringLiteral("down") : QStringLiteral("up"));
}

void DevSearchForm::showEvent(QShowEvent* event)
{
    WaitTaskWidget::showEvent(event);
    // Set before the search starts, since Update drops answers while the flag is false.
    m_bActive = true;
    StartSearch(true);
}

void DevSearchForm::hideEvent(QHideEvent* event)
{
    WaitTaskWidget::hideEvent(event);
    // A probe that is already running is not cancelled; its later answers are dropped in Update.
    m_bActive = false;
    m_pTimer->stop();
}

void DevSearchForm::StartSearch(bool fromShow)
{
    Q_UNUSED(fromShow);
    // Starting an active timer resets it, so a manual refresh gets a full cycle before the first
    // comparison in OnTimeOut.
    m_pTimer->start(m_nInterval);
    // In the first cycle answers go straight into the table. OnTimeOut clears the flag, and from
    // then on new devices wait for the end of their cycle.
    m_bShowNow = true;
    ClearList(m_lstShown);
    m_pModel->Ticks().Clear();
    ClearList(m_lstCycle);
    RefreshTitle();
    StartProbe();
}

void DevSearchForm::StartProbe()
{
    const QString group = SearchGroup();
    DevSearchParam* param = new DevSearchParam;
    // The settings are copied on the GUI thread into a record that the task owns, so the task uses
    // neither the form nor its widgets and may outlive both. Changed settings take effect with the
    // next probe.
    param->nAuto = DataConfigIni::Read(group, QStringLiteral("EnableAuto")).toBool() ? 1 : 0;
    param->nSection = DataConfigIni::Read(group, QStringLiteral("EnableSection")).toBool() ? 1 : 0;
    param->strStart = DataConfigIni::Read(group, QStringLiteral("StartAddress")).toString();
    param->strEnd = DataConfigIni::Read(group, QStringLiteral("EndAddress")).toString();
    QtConcurrent::run(QThreadPool::globalInstance(), DevSearchFormRules::RunProbe, param);
}

void DevSearchForm::Update(CDiscoveryBean& bean)
{
    // Runs on a library thread, so it touches only the atomic flag and the signal. The queued
    // connection copies the bean, and the lists stay with the GUI thread.
    if (!m_bActive)
        return;
    emit updateDate_sig(bean);
}

bool DevSearchForm::Contains(const QList<OnLineDevItem*>& list, const CDiscoveryBean& bean)
{
    for (const OnLineDevItem* item : list)
        if (item->bean == bean)
            return true;
    return false;
}

void DevSearchForm::ClearList(QList<OnLineDevItem*>& list)
{
    QList<OnLineDevItem*> old;
    // Emptied before the items are deleted, so the list, which the model also reads, never holds a
    // freed pointer.
    old.swap(list);
    qDeleteAll(old);
}

void DevSearchForm::onLineDevUpdate_slot(CDiscoveryBean bean)
{
    // An answer is kept only if its kind fits the mode: mode 1 takes the line "KVJ" alone, and
    // other modes take everything else.
    const bool decoder = bean.strLineCode == DevSearchFormRules::kDecoderLine;
    if (decoder != (m_nMode == DevSearchFormRules::kDecoderMode))
        return;
    if (m_bShowNow && !Contains(m_lstShown, bean)) {
        m_lstShown.append(new OnLineDevItem {bean, false});
        // Answers that arrived together share one title refresh: each refresh asks the
        // library about every row.
        if (!m_bTitlePending) {
            m_bTitlePending = true;
            // Queued so that it runs after the answers already waiting: if twenty arrive together,
            // the first schedules the refresh and the other nineteen find the flag set. Passing
            // this as context drops the call if the form is destroyed first.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_bTitlePending = false;
                    RefreshTitle();
                },
                Qt::QueuedConnection);
        }
    }
    // Recorded in the first cycle too, otherwise OnTimeOut would remove the rows just shown. Each
    // list owns its own copy, so either can be cleared alone.
    if (!Contains(m_lstCycle, bean))
        m_lstCycle.append(new OnLineDevItem {bean, false});
}

void DevSearchForm::OnTimeOut()
{
    m_bShowNow = false;
    // With A, B and C shown and B, C and D answering in this cycle, A is removed, B and C keep
    // their places and D is appended. One silent cycle is enough to lose a row. The loop runs
    // backwards because takeAt shifts the rows behind it.
    for (int row = m_lstShown.size() - 1; row >= 0; --row) {
        if (!Contains(m_lstCycle, m_lstShown.at(row)->bean))
            delete m_lstShown.takeAt(row);
    }
    // Copied rather than moved, because m_lstCycle still owns its items and frees them below.
    for (const OnLineDevItem* item : qAsConst(m_lstCycle))
        if (!Contains(m_lstShown, item->bean))
            m_lstShown.append(new OnLineDevItem(*item));
    m_pModel->Ticks().KeepListed();
    RefreshTitle();
    // Emptied before the next probe, so the next comparison counts only answers that arrive after
    // this point.
    ClearList(m_lstCycle);
    StartProbe();
}

void DevSearchForm::RefreshTitle()
{
    ui->lblOnlineInfo->setText(tr("Online Device ") + QStringLiteral("(%1)").arg(m_lstShown.size()));
    RefreshAddedFlags();
}

void DevSearchForm::RefreshAddedFlags()
{
    // The lookup record carries just an address and type -1, so a row is judged by its address and
    // not by its model or serial. This costs one library call per row on the GUI thread.
    CDeviceBean probe;
    probe.nType = -1;
    for (OnLineDevItem* item : qAsConst(m_lstShown)) {
        probe.strAddress = item->bean.strAddress;
        item->added = Svc()->DevCheckExist(probe) == DevSearchFormRules::kExists;
    }
    m_pModel->RefreshModel();
}

void DevSearchForm::mouseEnterOnlineView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

void DevSearchForm::onOnlineTableViewHeaderClicked(int column)
{
    // The header of column 0 serves as the check-all control; presses on other headers do nothing.
    if (column == 0)
        m_pModel->CheckAllRows();
}

void DevSearchForm::onLineDevFilter(const QString& keyword)
{
    m_pModel->FilterRows(keyword);
}

void DevSearchForm::show_OnlineViewContextMenu(const QPoint& pos)
{
    Q_UNUSED(pos);
    // The menu acts on the current row and not on the position passed in. Without the right to add
    // devices it stays closed.
    if (!ui->btnAdd->isEnabled() || !ui->oOnlineEnctableView->currentIndex().isValid())
        return;
    // The action belongs to the form, so deleting the menu leaves it alive for the next time.
    QMenu* menu = new QMenu;
    menu->addAction(m_pWebAction);
    menu->exec(QCursor::pos());
    delete menu;
}

void DevSearchForm::doBrowseWebPage()
{
    const QModelIndex current = ui->oOnlineEnctableView->currentIndex();
    // Rows index m_lstShown directly, and the list may have changed while the menu was open, so
    // the row is checked again here.
    if (!current.isValid() || current.row() >= m_lstShown.size())
        return;
    const CDiscoveryBean& bean = m_lstShown.at(current.row())->bean;
    // The answer is unauthenticated: open only a plain IPv4 host on a valid port.
    const QString address = QString::fromStdString(bean.strAddress);
    // The dot count demands the full four-part form: a short form such as 10.1 is refused.
    QHostAddress host;
    if (!host.setAddress(address) || host.protocol() != QAbstractSocket::IPv4Protocol
        || address.count(QLatin1Char('.')) != 3 || bean.nPort < 1 || bean.nPort > 65535)
        return;
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host.toString());
    url.setPort(bean.nPort);
    QDesktopServices::openUrl(url);
}

void DevSearchForm::doEditNetworkAddress()
{
    const QModelIndex current = ui->oOnlineEnctableView->currentIndex();
    if (!current.isValid() || current.row() >= m_lstShown.size())
        return;
    // Copied, not referenced: the dialog runs its own event loop, in which OnTimeOut may delete
    // this row's item.
    const CDiscoveryBean bean = m_lstShown.at(current.row())->bean;
    CDeviceMarker marker;
    marker.strSerial = bean.strSerial;
    marker.strMarker = bean.strMarker;
    marker.strAddress = bean.strAddress;
    marker.nPort = bean.nPort;
    const QString address = QString::fromStdString(bean.strAddress);
    DevModifyIpAddressDlg dlg(this);
    dlg.SetAddress(address, DevSearchFormRules::ProposedMask(address), QStringLiteral("0.0.0.0"));
    if (dlg.exec() != QDialog::Accepted)
        return;
    CDeviceAddrBean addr;
    addr.strIp = dlg.GetIpAddress().toUtf8().toStdString();
    addr.strMask = dlg.GetSubnetMask().toUtf8().toStdString();
    addr.strGateway = dlg.GetGateway().toUtf8().toStdString();
    // The temporary byte arrays live until the call has returned, so the pointers into them stay
    // valid for its duration.
    const int rc = Svc()->DevOnvifModifyIpAddr(marker, dlg.GetUserName().toUtf8().constData(),
        dlg.GetPassword().toUtf8().constData(), addr);
    if (rc != 0) {
        DevSearchFormRules::Notice(DevSearchFormRules::kNoticeFailure, TxtErrCode::GetInstance()->GetErrorText(rc));
        return;
    }
    // The row still shows the old address, so the list is built anew instead of being corrected in
    // place.
    StartSearch(false);
    DevSearchFormRules::Notice(DevSearchFormRules::kNoticeInfo, tr("Configuration succeeded"));
}

void DevSearchForm::GetCheckedDevices(QList<CDeviceBean>& devices)
{
    // An empty list on return tells the callers that there is nothing to add, whether no row was
    // ticked or the login prompt was cancelled.
    devices.clear();
    QList<OnLineDevItem*> handed;
    const bool decoder = m_nMode == DevSearchFormRules::kDecoderMode;
    for (OnLineDevItem* item : qAsConst(m_lstShown)) {
        if (!m_pModel->Ticks().IsTicked(item->bean))
            continue;
        CDeviceBean dev;
        dev.strName = Svc()->MakeupDevCamName(DevSearchFormRules::kNameKind, item->bean.strModel.c_str(), item->bean.strAddress.c_str());
        dev.strAddress = item->bean.strAddress;
        dev.nPort = item->bean.nPort;
        dev.strModel = item->bean.strModel;
        dev.deviceConfig = item->bean.strConfig;
        dev.strVersion = item->bean.strVersion;
        dev.nCategory = decoder ? 1 : 0;
        dev.nType = decoder ? DevSearchFormRules::kDecoderType : -1;
        devices.append(dev);
        handed.append(item);
    }
    if (handed.isEmpty()) {
        DevSearchFormRules::Notice(DevSearchFormRules::kNoticeInfo, tr("Please select the desired device to add."));
        return;
    }
    const QString group = UserGroup();
    QString user = DataConfigIni::Read(group, QStringLiteral("User")).toString();
    QString sealed = DataConfigIni::Read(group, QStringLiteral("Password")).toString();
    // The login is asked for only while no user name is stored for this mode; later additions
    // reuse the stored one without a prompt.
    if (user.isEmpty()) {
        Dev_AddEncodeInfo prompt(this);
        if (prompt.exec() != QDialog::Accepted) {
            // The records are already filled in at this point, so they are cleared to make a
            // cancelled prompt look like an empty choice.
            devices.clear();
            return;
        }
        user = prompt.GetUserName();
        sealed = DataConfigIni::SealPassword(prompt.GetPassword());
        DataConfigIni::Write(group, {{QStringLiteral("User"), user}, {QStringLiteral("Password"), sealed}});
    }
    const QString plain = DataConfigIni::ReadPassword(group, QStringLiteral("Password"));
    // Every device in one batch gets the same user name and password.
    for (CDeviceBean& dev : devices) {
        dev.strUser = user.toUtf8().toStdString();
        dev.strPassword = plain.toUtf8().toStdString();
    }
    DataConfigIni::Write(group, {{QStringLiteral("Password"), DataConfigIni::SealPassword(plain)}});
    for (OnLineDevItem* item : qAsConst(handed))
        m_pModel->Ticks().Tick(item->bean, false);
    m_pModel->RefreshModel();
}

void DevSearchForm::addToDefaultGroup_slot()
{
    QList<CDeviceBean> devices;
    GetCheckedDevices(devices);
    // The signal passes a reference to this local list, so a receiver has to copy whatever it
    // keeps beyond the call.
    if (!devices.isEmpty())
        emit add_to_group(DevSearchFormRules::kDefaultGroup, devices);
}

void DevSearchForm::addToGroup_slot()
{
    QList<CDeviceBean> devices;
    GetCheckedDevices(devices);
    if (devices.isEmpty())
        return;
    DevSelectGroupDlg dlg(this);
    if (dlg.exec() == QDialog::Accepted)
        emit add_to_group(dlg.GetGroupId(), devices);
}

void DevSearchForm::on_btnRefresh_clicked()
{
    StartSearch(false);
}

void DevSearchForm::on_btnConfig_clicked()
{
    DevSearchConfig dlg(this);
    dlg.SetMode(m_nMode);
    // Only OK stores settings, so only then is a new search worthwhile; it applies them at once
    // instead of at the next cycle.
    if (dlg.exec() == QDialog::Accepted)
        StartSearch(false);
}

bool DevSearchForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->ToolPanel && event->type() == QEvent::MouseButtonPress)
        emit click_title();
    // The press is only observed, and the event goes on to the base class as usual.
    return WaitTaskWidget::eventFilter(watched, event);
}
