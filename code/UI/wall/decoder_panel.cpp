/*
 * Shows decoder devices and their output channels as a tree that follows the wall type.
 * LoadDevices fills the device map, and the combo and the tree builders read device records from
 * that map instead of asking the service again. Init reloads the map and then picks the path: the
 * combo and one device for a PZ wall, a scan over the map for the others. Service events come in
 * through Update, cross to the panel's thread by a queued signal and end in OnUpdate, which runs
 * Init again with the stored arguments. The search text is stored too, so it survives these
 * rebuilds.
 */
#include "decoder_panel.h"

#include <QCoreApplication>
#include <QListView>
#include <QThread>
#include <QtDebug>
#include <algorithm>

#include "client_codes.h"
#include "device_panel.h"
#include "svc_events.h"
#include "tree_item.h"
#include "tree_model.h"
#include "ui_decoder_panel.h"

namespace {

const char* const kDecPanelLogSource = "code/UI/decoder_panel";
// Equals the starting value of m_nResolution, so until SetResolution names another format the
// format test in BuildDcTree lets through any output that has formats.
const int kDecPanelAnyFormat = 27;
// Tested as a bit mask, 524 in total. Types 128 and 129 share no bit with it, so a KVJ device
// cannot pass as a DC decoder.
const int kDecPanelDcBits = 4 | 8 | 512;
const int kDecPanelCardType = 512;

bool IsKvjDevice(int type)
{
    return type == 128 || type == 129;
}

QString DecoderIcon(int wallType, int status)
{
    // The path is put together from base, state and extension: an offline device on a PZ wall
    // gives ":/pic/tree_node/dev_KVJ_offline.png".
    const char* base = wallType == VIDEO_WALL_PZ ? ":/pic/tree_node/dev_KVJ"
        : wallType == VIDEO_WALL_CARD            ? ":/pic/tree_node/dev_decard"
                                                 : ":/pic/tree_node/dev_dc";
    return QLatin1String(base) + (DevicePanel::IsOnline(status) ? QString() : QStringLiteral("_offline"))
        + QStringLiteral(".png");
}

} // namespace

DecoderPanel::DecoderPanel(QWidget* parent) : QWidget(parent), ui(new Ui::DecoderPanel)
{
    ui->setupUi(this);
    ui->cbxDevType->setView(new QListView(ui->cbxDevType));
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &DecoderPanel::on_Filter);
    // activated fires for a user's choice, not for setCurrentIndex, so code that selects a device
    // must build the tree itself.
    connect(ui->cbxDevType, QOverload<int>::of(&QComboBox::activated), this, &DecoderPanel::OnKvjChanged);
    connect(this, &DecoderPanel::update_signal, this, &DecoderPanel::OnUpdate, Qt::QueuedConnection);
    m_pModel = new TreeModel(ui->treeView, false, true, false, false, 0, nullptr);
    ui->treeView->setModel(m_pModel);
    ui->treeView->SetDragMode(true, false, false);
    LoadDevices();
    // Attached last: an event may arrive from here on, and by now the model and the queued
    // connection exist.
    Svc()->AttachServiceEvent(this, SvcEvent::Decoders::kGroup);
}

DecoderPanel::~DecoderPanel()
{
    Svc()->DetachServiceEvent(this, std::list<int>{SvcEvent::Decoders::kGroup});
    // The search box outlives this body; a focus change while it goes must not reach the model.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    delete m_pModel;
    delete ui;
}

void DecoderPanel::LoadDevices()
{
    // Cleared before the query, so a failed call leaves an empty map and not outdated devices. A
    // device whose record cannot be read is left out of the map.
    m_devices.clear();
    std::list<long long> ids;
    const int rc = Svc()->DevGetDeviceList(1, ids);
    if (rc != 0) {
        qDebug() << "DevGetDCDeviceList failed! " << rc;
        return;
    }
    for (long long id : ids) {
        CDeviceBean device;
        if (Svc()->DevGetElement(id, device) == 0)
            m_devices[id] = device;
    }
}

void DecoderPanel::Init(int wallType, bool checkLimit)
{
    // Both arguments are kept because OnUpdate repeats this call with them.
    m_nWallType = wallType;
    m_bCheckLimit = checkLimit;
    LoadDevices();
    const bool pz = wallType == VIDEO_WALL_PZ;
    ui->cbxDevType->setVisible(pz);
    ui->oSearchEdit->setVisible(!pz);
    if (pz)
        FillKvjCombo(checkLimit);
    else
        BuildDcTree(false);
}

DEV_ID DecoderPanel::CurrentKvj() const
{
    return ui->cbxDevType->currentIndex() < 0 ? 0 : ui->cbxDevType->currentData().toLongLong();
}

// Refills the combo and tries to keep the current device. If it is still listed, its tree is
// rebuilt without kvj_changed, since the choice is the same; otherwise a new current device is
// settled and announced.
void DecoderPanel::FillKvjCombo(bool checkLimit)
{
    const DEV_ID remembered = CurrentKvj();
    ui->cbxDevType->clear();
    for (const auto& entry : m_devices) {
        const CDeviceBean& device = entry.second;
        if (!IsKvjDevice(device.nType))
            continue;
        if (checkLimit) {
            CKVJCapability cap;
            Svc()->PzDevGetCap(entry.first, cap);
            // With a limit of 2, a device that already drives two walls is left out and one that
            // drives a single wall stays.
            if (Svc()->VideoWallGetDevWallNum(entry.first) >= cap.nWallLimit) {
                Svc()->SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 1, kDecPanelLogSource,
                    __LINE__, QStringLiteral("Kvj %1 reach max wall %2").arg(entry.first).arg(cap.nWallLimit));
                continue;
            }
        }
        ui->cbxDevType->addItem(QString::fromStdString(device.strName), qlonglong(entry.first));
    }
    if (remembered > 0) {
        // findData gives -1 for a device that is gone, which clears the selection. A combo locked
        // by SelectKvjDevice then stays without a selection instead of moving to another device.
        const int index = ui->cbxDevType->findData(qlonglong(remembered));
        ui->cbxDevType->setCurrentIndex(index);
        if (index >= 0) {
            BuildKvjTree(remembered, false);
            return;
        }
        if (ui->cbxDevType->isEnabled() && ui->cbxDevType->count() > 0)
            ui->cbxDevType->setCurrentIndex(0);
    }
    // With nothing remembered, Qt has already made the first item added to the empty combo
    // current, so this reads that device, or 0 if no item was added.
    const DEV_ID current = CurrentKvj();
    emit kvj_changed(current);
    BuildKvjTree(current, false);
}

TreeItem* DecoderPanel::AddDeviceNode(const CDeviceBean& device)
{
    TreeItem node(nullptr);
    node.bean.id = qlonglong(device.lId);
    node.bean.nodeType = TREE_NODE_DEVICE;
    node.bean.status = device.statusCode;
    node.bean.name = QString::fromStdString(device.strName);
    node.icon = DecoderIcon(m_nWallType, device.statusCode);
    return m_pModel->AddItem(&node);
}

void DecoderPanel::AddOutputNode(const CChannelBean& output, TreeItem* parent)
{
    TreeItem node(nullptr);
    node.bean.id = qlonglong(output.lId);
    node.bean.nodeType = TREE_NODE_CHN_DECODER;
    node.bean.status = 0;
    node.bean.number = output.nNumber;
    node.bean.name = QString::fromStdString(output.strName);
    node.icon = QStringLiteral(":/pic/tree_node/chn_dc.png");
    // The answer comes back through the reference while emit runs, so the slot must be connected
    // directly. If nobody answers, state stays 0 and the node gets no mark.
    qint32 state = 0;
    emit get_decchn_status(output.lId, state);
    if (state == 1)
        node.marks << QStringLiteral(":/pic/status/res_bind.png");
    m_pModel->AddItem(&node, parent);
}

void DecoderPanel::BuildKvjTree(DEV_ID lDevId, bool keepState)
{
    m_pModel->BeginResetTree(keepState);
    const auto found = m_devices.find(lDevId);
    // An id that is not in the map leaves the tree empty. An offline device keeps its node, but
    // its outputs are not queried.
    if (found != m_devices.end()) {
        TreeItem* parent = AddDeviceNode(found->second);
        std::list<CChannelBean> outputs;
        if (DevicePanel::IsOnline(found->second.statusCode)
            && Svc()->DevGetChannelList(lDevId, CHN_TYPE_DECODER_OUT, 0, outputs) == 0) {
            for (const CChannelBean& output : outputs)
                AddOutputNode(output, parent);
        }
    }
    m_pModel->EndResetTree(true, keepState);
    // The nodes were just built anew, so the stored search text is applied to them again.
    if (!m_strFilter.isEmpty())
        m_pModel->SetFilter(m_strFilter);
}

void DecoderPanel::BuildDcTree(bool keepState)
{
    m_pModel->BeginResetTree(keepState);
    for (const auto& entry : m_devices) {
        const CDeviceBean& device = entry.second;
        // For a DC wall, type 4 passes by the mask alone, while type 512 also needs a 0 from the
        // check against VIDEO_WALL_CARD. A card wall takes type 512 alone, with the check turned
        // round. Other wall types take no device.
        bool taken = false;
        if (m_nWallType == VIDEO_WALL_DC)
            taken = (device.nType & kDecPanelDcBits) != 0
                && (device.nType != kDecPanelCardType
                    || Svc()->CheckDecDevWallExist(entry.first, VIDEO_WALL_CARD) == 0);
        else if (m_nWallType == VIDEO_WALL_CARD)
            taken = device.nType == kDecPanelCardType && Svc()->CheckDecDevWallExist(entry.first, VIDEO_WALL_DC) == 0;
        if (!taken)
            continue;
        // Added before the online check, so an offline device, or one whose channel query fails,
        // still appears without outputs.
        TreeItem* parent = AddDeviceNode(device);
        std::list<CChannelBean> outputs;
        if (!DevicePanel::IsOnline(device.statusCode)
            || Svc()->DevGetChannelList(entry.first, CHN_TYPE_DECODER_OUT, 0, outputs) != 0)
            continue;
        for (const CChannelBean& output : outputs) {
            const auto& formats = output.lstOutFormat;
            // Outputs without formats are skipped even when the resolution is 27.
            if (formats.empty())
                continue;
            if (m_nResolution == kDecPanelAnyFormat
                || std::find(formats.begin(), formats.end(), m_nResolution) != formats.end())
                AddOutputNode(output, parent);
        }
    }
    m_pModel->EndResetTree(true, keepState);
    if (!m_strFilter.isEmpty())
        m_pModel->SetFilter(m_strFilter);
}

void DecoderPanel::Update(CEventBean* event)
{
    // Touches neither widgets nor the device map, as it may run outside the panel's thread; the
    // queued signal moves that work to OnUpdate. Null and other event types are dropped.
    if (event && (event->nType == SvcEvent::Decoders::kChanged || event->nType == SvcEvent::Decoders::kOutputsChanged))
        emit update_signal();
}

void DecoderPanel::OnUpdate()
{
    const bool pz = m_nWallType == VIDEO_WALL_PZ;
    const DEV_ID remembered = pz ? CurrentKvj() : 0;
    Init(m_nWallType, m_bCheckLimit);
    if (pz && remembered > 0) {
        const int index = ui->cbxDevType->findData(qlonglong(remembered));
        if (index >= 0)
            ui->cbxDevType->setCurrentIndex(index);
    }
}

void DecoderPanel::OnChnStatusChanged()
{
    // Works from the cached device map but asks again for outputs and their bound marks, and
    // passes keepState as true, unlike a full Init.
    if (m_nWallType == VIDEO_WALL_PZ)
        BuildKvjTree(CurrentKvj(), true);
    else
        BuildDcTree(true);
}

void DecoderPanel::OnKvjChanged(int index)
{
    Q_UNUSED(index)
    const DEV_ID device = ui->cbxDevType->currentIndex() < 0 ? -1 : ui->cbxDevType->currentData().toLongLong();
    // The device comes from the combo, not from index; with no selection it is -1, where
    // CurrentKvj gives 0. The tree is rebuilt before the signal, so a listener that calls
    // GetShownOutputs gets the new device's outputs.
    BuildKvjTree(device, false);
    emit kvj_changed(device);
}

void DecoderPanel::on_Filter(QString text)
{
    m_strFilter = text;
    m_pModel->SetFilter(text);
}

void DecoderPanel::SetResolution(int format)
{
    m_nResolution = format;
    // BuildKvjTree does not look at formats, so a PZ tree needs no rebuild here.
    if (m_nWallType != VIDEO_WALL_PZ)
        BuildDcTree(false);
}

void DecoderPanel::SelectKvjDevice(DEV_ID lDevId)
{
    // If the device is not in the combo, for instance because of the wall limit, nothing is
    // selected, yet the tree is still built from the id as long as the map holds the device.
    ui->cbxDevType->setCurrentIndex(ui->cbxDevType->findData(qlonglong(lDevId)));
    BuildKvjTree(lDevId, false);
    ui->cbxDevType->setEnabled(false);
}

void DecoderPanel::GetShownOutputs(std::list<CHN_ID>& outputs) const
{
    // The model fills a list of qlonglong, so the ids go through a temporary list; assign replaces
    // whatever outputs held before.
    std::list<qlonglong> ids;
    m_pModel->GetShownIds(TREE_NODE_CHN_DECODER, ids);
    outputs.assign(ids.begin(), ids.end());
}
